#pragma once
// Finds the push/fold equilibrium of one game by discounted counterfactual
// regret minimisation (DCFR, alpha 1.5, beta 0, gamma 2) with alternating
// updates, spot by spot. A spot stops once no seat in it gains more than the
// target by a best response (counted as if the spot were always reached) and
// the spot's share of every seat's whole-hand gain is within its part of the
// target, so that no seat gains more than the target per hand dealt. Every
// step is a fixed sequence of floating-point operations: the same game and
// warm start give the same result bit for bit.
#include "PushFoldGame.h"
#include "StrategyProfile.h"

namespace engine {

struct SolverOptions {
    // Big blinds per hand. The shipped ranges are rounded from the mixed
    // equilibrium, and an equilibrium solved only to 0.5 mBB leaves marginal
    // hands on either side of one half depending on where the solve started;
    // solving fifty times tighter costs seconds and settles them.
    double target = 0.00001;
    int checkEvery = 8;
    int maxIterations = 200000;
    int warmIterations = 8;  // how many iterations' worth of trust a warm start gets
};

struct SolveResult {
    StrategyProfile average;  // the equilibrium's mixed strategies
    StrategyProfile ranges;   // the shipped pure ranges: frequency at least one half
    int iterations = 0;       // most iterations any spot took
    bool converged = false;  // target met within maxIterations
    Exploitability mixed;     // of `average`
    Exploitability pure;      // of `ranges`
    // The most any one seat loses per hand by playing its shipped ranges
    // instead of its equilibrium strategies while everyone else plays the
    // equilibrium: what following the shipped ranges costs a player.
    double rangeLoss = 0;
};

class Solver {
public:
    explicit Solver(const PushFoldGame& game, SolverOptions options = {});

    // Starts from `warmStart` (typically the ranges of the neighbouring stack) when given.
    SolveResult solve(const StrategyProfile* warmStart = nullptr) const;

private:
    const PushFoldGame& game_;
    SolverOptions options_;
};

}  // namespace engine
