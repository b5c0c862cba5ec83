#pragma once
// The three-way matchups rangegen solves with, from the three-way equity
// table file (`path`, or the default one).
#include <memory>
#include <optional>
#include <string>

#include "TripleMatchups.h"

std::unique_ptr<engine::TripleMatchups> loadTripleMatchups(const std::optional<std::string>& path);
