#pragma once
// The range database a rangegen command reads: --db FILE (default the
// shipped db/jamletssecure.sqlite) and its key from --config FILE.
#include <string>

#include "CommandLine.h"

std::string databasePath(const CommandLine& cl);
std::string databaseKey(const CommandLine& cl);
