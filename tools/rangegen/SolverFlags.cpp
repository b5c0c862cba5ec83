/*
 * Converts --target from milli big blinds: 5 becomes 0.005.
 */
#include "SolverFlags.h"

engine::SolverOptions solverOptions(const CommandLine& cl) {
    engine::SolverOptions options;
    if (cl.value("target")) options.target = options.payoutTarget = cl.number("target", 0) / 1000.0;
    return options;
}
