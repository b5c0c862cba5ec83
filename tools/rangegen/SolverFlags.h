#pragma once
// The solver's settings a rangegen command takes from its command line.
#include "CommandLine.h"
#include "Solver.h"

// --target MBB: one target for every spot, chip EV's and the cycling
// payout spots' alike; without it each keeps its default.
engine::SolverOptions solverOptions(const CommandLine& cl);
