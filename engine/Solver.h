#pragma once
// Finds the push/fold equilibrium of one game by discounted counterfactual
// regret minimisation (DCFR, alpha 1.5, beta 0, gamma 2) with alternating
// updates, spot by spot, then the pure ranges shipped from it: by value (a
// hand is in a range when, against everyone else's equilibrium strategies,
// acting is worth more than folding; ties fold), then improved spot by spot
// by PureRangeSearch. Every spot is solved on its own and stops on its own
// gains, so a spot that is the same game at two tables (with no ante, the
// small blind against the big blind at every table size) gets the same
// ranges at both. Every step is a fixed sequence of floating-point
// operations: the same game and warm start give the same result bit for bit.
#include "PureRangeSearch.h"
#include "PushFoldGame.h"
#include "StrategyProfile.h"

namespace engine {

struct SolverOptions {
    // Big blinds a seat may gain by a best response within one spot, as if
    // the spot were always reached. A seat decides in at most nine spots,
    // so its whole-hand gain stays below nine times this.
    double target = 0.000005;
    int checkEvery = 8;
    int maxIterations = 200000;
    int warmIterations = 8;  // how many iterations' worth of trust a warm start gets
    PureRangeOptions pure;
};

struct SolveResult {
    StrategyProfile average;  // the equilibrium's mixed strategies
    StrategyProfile byValue;  // the pure ranges by value against `average`
    StrategyProfile ranges;   // the shipped pure ranges
    int iterations = 0;       // most iterations any spot took
    bool converged = false;   // target met within maxIterations
    int spots = 0;
    int pureSpots = 0;        // spots whose shipped ranges are a pure equilibrium
    int cycledSpots = 0;      // spots whose best-response passes repeated a range set
    Exploitability mixed;     // of `average`
    Exploitability pure;      // of `ranges`
    // The most any one seat loses per hand by playing its shipped ranges
    // instead of its equilibrium strategies while everyone else plays the
    // equilibrium: what following the shipped ranges costs a player.
    double rangeLoss = 0;

    bool pureEquilibrium() const { return pureSpots == spots; }
};

class Solver {
public:
    explicit Solver(const PushFoldGame& game, SolverOptions options = {});

    // Starts from `warmStart` (typically the ranges of the neighbouring
    // stack) when given. Only its shove and call strategies are read, since
    // those are what the database keeps; an overcall starts from the same
    // seat's call of the same shove.
    SolveResult solve(const StrategyProfile* warmStart = nullptr) const;

private:
    const PushFoldGame& game_;
    SolverOptions options_;
};

}  // namespace engine
