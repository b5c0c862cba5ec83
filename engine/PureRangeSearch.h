#pragma once
// The pure ranges shipped for one shover's spot, improved from a start
// (typically the ranges by value against the equilibrium):
//  1. pure best responses: each decision in turn, in acting order, takes the
//     pure best response to the others' pure ranges, until a whole pass
//     changes nothing (a pure equilibrium of the class game), a set of ranges
//     repeats (a cycle) or the pass bound is hit;
//  2. without a pure equilibrium, unless the best ranges seen are already
//     good enough, a local search flips single hands while that lowers the
//     spot's exploitability; where no single flip does, a profitable flip
//     together with another seat's best answer to it. It keeps the best end.
//     It starts from the best ranges seen, and only where that stays stuck
//     also from the equilibrium rounded hand by hand and seat after seat,
//     and from the shove and call ranges of the neighbouring stack.
// Every range it tries obeys the dominance rules. The spot alone decides, so
// a spot that is the same game at two tables gets the same ranges at both;
// only rebalance() also weighs what the spot's seats lose in other spots.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "PushFoldGame.h"
#include "StrategyProfile.h"

namespace engine {

struct PureRangeOptions {
    int maxPasses = 40;  // bound on the best-response passes
    int maxFlips = 40;   // bound on the search's steps from each start
    // Ranges whose largest gain (big blinds per hand, as if the spot were
    // reached) is at most this are good enough and searched no further. A
    // seat plays at most nine spots, so this costs it at most 0.18 mBB per
    // hand, and far less where the spots are rarely reached.
    double enough = 0.00002;
    // Clear hands: given the equilibrium, a hand it plays at least this
    // often is in every range the search tries, and one it plays at most
    // 1 - this often is out, so the search chooses among the mixed hands
    // only (as far as the dominance rules let it). 1 or more: none is clear.
    double clear = 0.95;
};

// What the seats of one spot already lose in the other spots they play, at
// every table the spot is played at: a seat's whole-hand gain there is what
// it gains in this spot, times the spot's reach at that table, plus this.
struct SeatLoads {
    struct Table {
        double reach = 1;                // of the spot, at this table
        std::vector<double> elsewhere;   // by seat of the spot (0: the shover)
    };
    std::vector<Table> tables;
    double goal = 0;  // whole-hand gains at most this are good enough
};

class PureRangeSearch {
public:
    struct Result {
        bool equilibrium = false;  // a pass changed nothing
        bool cycled = false;
        int passes = 0;
        double gain = 0;  // largest best-response gain of a seat in the spot, as if reached
    };

    PureRangeSearch(const PushFoldGame& game, int shover, PureRangeOptions options = {});

    // Replaces the spot's ranges in `ranges` (rounded at one half first).
    // With `mixed` (the equilibrium) the search also starts from it rounded
    // at one half, and rounded seat after seat with each seat's rounding
    // error carried to the next seat that meets the same kind of decision,
    // each moved to the nearest ranges that obey the rules. With `neighbour`
    // (the ranges of the stack next to this one) it also starts from its
    // shove and call ranges, the only ones the database keeps.
    // With `mixed` the clear hands are held as they are (see
    // PureRangeOptions::clear).
    Result improve(StrategyProfile& ranges, const StrategyProfile* mixed = nullptr,
                   const StrategyProfile* neighbour = nullptr) const;
    // Searches the spot's ranges in `ranges` again, from where they stand,
    // for the lowest largest whole-hand gain of any seat at any table in
    // `loads`: a seat that already loses much in other spots should lose
    // little here, even if another seat then loses more. With `mixed` it
    // flips no clear hand.
    void rebalance(StrategyProfile& ranges, const SeatLoads& loads, const StrategyProfile* mixed = nullptr) const;

    // The hands of one strategy that `clear` holds in and out.
    static std::pair<HandSet, HandSet> clearHands(const ClassVector& mixed, double clear);

private:
    // (largest gain plus `weight` times the sum of the gains, largest gain)
    using Score = std::pair<double, double>;
    struct RangesHash {
        std::size_t operator()(const std::vector<HandSet>& r) const;
    };
    // The spot's gains (PushFoldGame::spotGains) for `p`, looked up by its
    // ranges first: the descents from two weights and several starts try
    // the same ranges again and again, and every try is a play of the spot.
    const std::vector<double>& gains(const StrategyProfile& p) const;
    Score score(const StrategyProfile& p, double weight, const SeatLoads* loads = nullptr) const;
    double largestGain(const StrategyProfile& p) const;
    std::vector<HandSet> spotRanges(const StrategyProfile& p) const;
    // Replaces the spot's strategies in `p` by the ranges that obey the rules
    // and hold the most of what is above one half (a hand at exactly one
    // half, as one that never meets the decision is, stays out).
    void obeyRules(StrategyProfile& p) const;
    // Takes the clear hands of `mixed` (none without it) for the decisions'
    // locks, and holds the hands whose choice cannot matter as in `start`.
    void lock(const StrategyProfile* mixed, const StrategyProfile& start) const;
    bool locked(std::size_t k, int h) const { return !locks_.empty() && (locks_[k].first[h] || locks_[k].second[h]); }
    std::size_t indexOf(Decision d) const;
    void roundTogether(const StrategyProfile& mixed, StrategyProfile& pure) const;
    // Best-response passes on `ranges`; `best` gets the lowest largest gain seen.
    void bestResponses(StrategyProfile& ranges, StrategyProfile& best, Result& out) const;
    void descend(StrategyProfile& ranges, double weight, const SeatLoads* loads = nullptr) const;

    const PushFoldGame& game_;
    int shover_;
    PureRangeOptions options_;
    std::vector<Decision> decisions_;
    // By decision: the hands held in and held out; empty when none is.
    mutable std::vector<std::pair<HandSet, HandSet>> locks_;
    mutable std::unordered_map<std::vector<HandSet>, std::vector<double>, RangesHash> gains_;
    // Every try changes a hand or two, so most of the sums after a call are those of the try before.
    mutable AfterCallCache sums_;
};

}  // namespace engine
