#pragma once

#include "RangeNotation.h"

#include <random>

// A random set of hand classes, shaped like the ranges the database holds
// (pairs down from aces, kickers down from the top) or scattered at random.
engine::HandSet randomHands(std::mt19937_64 &random);
