#pragma once
// Finds the push/fold equilibrium of one game by discounted counterfactual
// regret minimisation (DCFR, alpha 1.5, beta 0, gamma 2) with alternating
// updates, spot by spot, then the pure ranges shipped from it: by value (a
// hand is in a range when, against everyone else's equilibrium strategies,
// acting is worth more than folding; ties fold), then improved spot by spot
// by PureRangeSearch. Every spot is solved on its own and stops on its own
// gains, so a spot that is the same game at two tables (with no ante, the
// small blind against the big blind at every table size) gets the same
// ranges at both. Only where a seat's gains over the spots it plays add up
// past the bound does rebalance() search a spot again for the whole table
// (with no ante, for the largest table and every smaller one at once: the
// build solves such a spot once and copies it). Every step is a fixed
// sequence of floating-point operations: the same game and warm start give
// the same result bit for bit.
//
// Under payouts (PushFoldGame::byPayouts) a shover's fold value depends on
// the spots after his: solve() solves the spots from the last shove seat
// backwards, each with its shover's fold value from the equilibrium of the
// spots already solved, and no spot is shared between table sizes (the
// prizes depend on the table size, and a folded seat climbs as others bust).
// From three players up its regret matching is predictive (see
// SpotSolver), a spot stops at a looser target or once its gain stalls
// (see SolverOptions), and where its average stays far from an equilibrium
// its mixed hands are solved for indifference (IndifferencePolish) or, when
// nearer one, its pure ranges stand for it; settle() mends what the passes
// after the solve leave of it. Every figure is in big blinds at the table's
// average chip value: the bound is the chip game's, and times
// PushFoldGame::chipValue() the figures are fractions of the prize pool.
#include <optional>
#include <vector>

#include "PureRangeSearch.h"
#include "PushFoldGame.h"
#include "StrategyProfile.h"

namespace engine {

struct SolverOptions {
    // Big blinds a seat may gain by a best response within one spot, as if
    // the spot were always reached. A seat decides in at most nine spots,
    // so its whole-hand gain stays below nine times this.
    double target = 0.000005;
    // The same under payouts from three players up, where regrets cycle
    // (see SpotSolver): nine spots at it leave a seat 0.18 mBB per hand,
    // within the bound. On the 6-player bubble grid the last factor of
    // four of the chip target took a fifth of the iterations, and the
    // equilibria above 0.5 mBB were 145 with it and 148 without.
    double payoutTarget = 0.00002;
    int checkEvery = 8;
    // A spot still short of the target by then has stalled just above it
    // (the slowest seen, 9 players, ante 10 %, 2.5 BB, three in a pot: a
    // spot gain of 0.0117 mBB after 500 iterations, 0.0095 after 2,000):
    // more iterations buy next to nothing and cost minutes in a dense
    // three-way spot.
    int maxIterations = 3000;
    // Under payouts, from three players up, a spot still short by then
    // cycles, and more iterations buy little: on the 6-player bubble grid
    // (regrets predicted once) 455 situations were above 0.5 mBB with this
    // cap and 445 with 3,000, which took 75 % longer.
    int payoutMaxIterations = 1000;
    // Under payouts, from three players up, a spot whose gain has not
    // fallen by a tenth in this many iterations stops there, with the
    // average of lowest gain met kept. On the 6-player bubble grid that
    // took 163,392 iterations where running to the cap took 377,480, with
    // 134 equilibria above 0.5 mBB instead of 145.
    int payoutStall = 100;
    // Under payouts, from three players up, a warm-started spot still above
    // this gain when it stops is solved again from a cold start, and the
    // better of the two kept: the warm start can hold a spot in a cycle
    // that even strategies escape. On the 6-player bubble grid the
    // equilibria above 0.5 mBB fell from 134 to 54 for a quarter more
    // iterations (203,416). A spot still above it after both starts has its
    // mixed hands solved for indifference.
    double restartGain = 0.0001;
    // How many iterations' worth of regret a warm start's hands get for the
    // action they take. A pure warm start is right for nearly every hand,
    // and the few it has wrong (where the equilibrium mixes) must outgrow
    // that regret before they move: with 8, spots took four to five times
    // as many iterations to the target as with 1. With none, the first
    // iteration's best response swings every hand and it is slower still.
    int warmIterations = 1;
    // The most a seat may gain per hand, over every spot it plays, against
    // the others' shipped ranges.
    double bound = 0.0005;
    PureRangeOptions pure;
};

// How one shover's spot was solved.
struct SpotRecord {
    int iterations = 0;
    bool converged = false;    // target met within maxIterations
    bool equilibrium = false;  // its shipped ranges are a pure equilibrium
    bool cycled = false;       // its best-response passes repeated a range set
    double gain = 0;           // the largest gain of a seat against its shipped ranges, as if reached
    double clear = 0.95;       // the clear hands its ranges keep (PureRangeOptions::clear)
};

struct SolveResult {
    explicit SolveResult(int players = 2);

    // The equilibrium's mixed strategies (where a spot's average stays far
    // from an equilibrium and its pure ranges are nearer one, those).
    StrategyProfile average;
    StrategyProfile byValue;  // the pure ranges by value against `average`
    StrategyProfile ranges;   // the shipped pure ranges
    // Where mixRanges() mixed a few hands, what is shipped: `ranges` but for
    // the frequencies of those hands; none where nothing is mixed.
    std::optional<StrategyProfile> played;
    std::vector<SpotRecord> bySpot;  // by shover
    // Under payouts, by shover: what folding is worth to him (big blinds at
    // the average chip value, per hand dealt), from the equilibrium of the
    // later spots as solveSpot() found it; the game plays every spot with
    // these (PushFoldGame::setFoldValues). Unused for chip EV.
    std::vector<double> foldValues;
    // The figures below are the whole situation's, set by Solver::summarise.
    int iterations = 0;       // most iterations any spot took
    bool converged = false;   // target met within maxIterations
    int spots = 0;
    int pureSpots = 0;        // spots whose shipped ranges are a pure equilibrium
    int cycledSpots = 0;      // spots whose best-response passes repeated a range set
    Exploitability mixed;     // of `average`
    Exploitability pure;      // of shipped()
    // The most any one seat loses per hand by playing its shipped ranges
    // instead of its equilibrium strategies while everyone else plays the
    // equilibrium: what following the shipped ranges costs a player.
    double rangeLoss = 0;

    bool pureEquilibrium() const { return pureSpots == spots; }
    const StrategyProfile& shipped() const { return played ? *played : ranges; }

    // Copies one spot's rows and record from a result with as many seats
    // behind its shover, seats shifted: the same spot at another table size.
    void copySpot(int shover, const SolveResult& from, int fromShover);
};

class Solver {
public:
    explicit Solver(const PushFoldGame& game, SolverOptions options = {});

    // Starts from `warmStart` (typically the ranges of the neighbouring
    // stack) when given, and its pure ranges are searched from there too.
    // Only its shove and call strategies are read, since those are what the
    // database keeps; an overcall starts from the same seat's call of the
    // same shove.
    SolveResult solve(const StrategyProfile* warmStart = nullptr) const;

    // Solves one shover's spot alone, as solve() does, writing only that
    // spot's rows of `into` (sized for this game) and its record; the
    // whole-situation figures wait for summarise(). Under payouts the
    // shover's fold value comes from the later spots of `into.average`,
    // which must be solved already: solve() goes from the last shove seat
    // backwards, and so must any caller that solves spots one by one.
    void solveSpot(int shover, const StrategyProfile* warmStart, SolveResult& into) const;
    // Where a seat's gains over the spots it plays add up past the bound,
    // searches single spots again against what their seats lose in the
    // other spots, while that lowers the largest such gain. With no ante a
    // spot is also every smaller table's spot with as many seats behind, so
    // those tables' seats count too, and the last spot, a heads-up table on
    // its own, keeps its ranges. True when it changed a range.
    bool rebalance(SolveResult& r) const;
    // The whole-situation figures of `r` once every spot is in it.
    void summarise(SolveResult& r) const;
    // Under payouts, from three players up, where the equilibrium of a
    // summarised `r` is past the bound: the passes after a spot's solve (the
    // rebalancing; in a build, the choice along the stacks and the mending)
    // leave its shipped ranges where its stored equilibrium no longer
    // reflects them. From the last spot back, each spot's equilibrium is
    // replaced by its shipped ranges where they are nearer one, and then by
    // the spot solved again from its shipped ranges, the earlier shovers'
    // fold values worked out again each time, wherever that lowers the
    // situation's equilibrium figure. Where it is still past the bound, the
    // spots are solved again from the last back with more ways to an
    // equilibrium (see Solver.cpp), and the situation is kept where its
    // figure is lowest on the way. The shipped ranges stay as they are
    // (their figure moves with the fold values). True when it changed a
    // spot.
    bool settle(SolveResult& r) const;
    // Under payouts, from three players up, where the shipped ranges of a
    // summarised `r` are past the cap (twice the bound) once every pass is
    // done: there no pure ranges come within it (a class is 4 to 12 of
    // 1,326 combinations, and one class more or less in a call moves a
    // shover's flat margins over dozens of hands). From the last spot back,
    // the hands each spot's ranges play against their margin are solved for
    // indifference (IndifferencePolish) and rounded to whole percents, and
    // a spot takes them wherever that lowers the situation's figure. What is
    // shipped there (`played`) mixes a few hands; `ranges`, the range texts,
    // stay as they are, and a hand solved to play always or never plays as
    // its text does. The dominance rules hold for the frequencies too. True
    // when it mixed a hand.
    bool mixRanges(SolveResult& r) const;

    // The game with `r`'s fold values (the game itself for chip EV).
    static PushFoldGame withFoldValues(const PushFoldGame& game, const SolveResult& r);

private:
    const PushFoldGame& game_;
    SolverOptions options_;
};

}  // namespace engine
