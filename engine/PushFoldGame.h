#pragma once
// The push/fold game at one table: `players` seats with the same stack, all
// posting the ante, then the small and the big blind (a player who cannot
// cover a post posts what he has). The first player to act shoves or folds;
// facing a shove each later seat calls or folds in turn, and the first call
// ends the betting: everyone behind folds, so an all-in pot has two players.
// A big blind whose posts took his whole stack is in every pot and decides
// nothing; when someone calls before him, his posts stay in that pot as dead
// money. Values are chip EV in big blinds, counted from the start of the hand.
//
// A caller's hand is weighted by the shover's hand (card removal) but not by
// the hands of the seats that folded, so each shove seat's spot (its shove
// and the calls behind it) is a game of its own.
#include <functional>
#include <vector>

#include "MatchupMatrix.h"
#include "StrategyProfile.h"

namespace engine {

// Counterfactual values of one seat's two actions for every class: the
// probability of holding that class and reaching the decision (given that
// the spot is reached) times the EV of shoving or calling, and of folding.
struct ActionValues {
    ClassVector act{};
    ClassVector fold{};

    // What a best response gains over `strategy` (probabilities of acting).
    double gain(const ClassVector& strategy) const;
};

// Best-response gains in big blinds per hand dealt: `seat` is the largest
// gain of any one seat over the whole hand, `spot` the largest gain of a
// seat within one shover's spot, counted as if that spot were always reached.
struct Exploitability {
    double seat = 0;
    double spot = 0;
};

struct SpotValues {
    ActionValues shover;
    std::vector<ActionValues> callers;  // seat shover + 1 + k
};

class PushFoldGame {
public:
    // ante and stack in big blinds; the stack must cover the ante and the small blind.
    PushFoldGame(const MatchupMatrix& matchups, int players, double ante, double stack);

    int players() const { return players_; }
    double ante() const { return ante_; }
    double stack() const { return stack_; }
    double post(int seat) const { return posts_[seat]; }
    // The big blind's posts took his whole stack: he decides nothing.
    bool bigBlindAllIn() const { return bigBlindAllIn_; }
    bool decides(int shover, int seat) const;
    // Chips in the middle when `caller` calls `shover`'s all-in.
    double pot(int shover, int caller) const;
    // The shover's gain when nobody calls.
    double uncontested(int shover) const { return deadMoney_ - posts_[shover]; }

    // Plays one spot in acting order; `update`, when given, may change a
    // seat's strategy right after its values are known, and the seats after
    // it then meet the changed strategy (alternating updates).
    using Update = std::function<void(int seat, const ActionValues& values, ClassVector& strategy)>;
    SpotValues play(int shover, StrategyProfile& profile, const Update& update) const;
    SpotValues values(int shover, const StrategyProfile& profile) const;

    // Probability that the action folds round to `shover`.
    double reach(int shover, const StrategyProfile& profile) const;
    // Best-response gain of each seat in one spot, given the spot is reached
    // (index 0: the shover, then the callers in order; 0 for a seat that decides nothing).
    std::vector<double> spotGains(int shover, const StrategyProfile& profile) const;

    Exploitability exploitability(const StrategyProfile& profile) const;

    const MatchupMatrix& matchups() const { return matchups_; }

private:
    const MatchupMatrix& matchups_;
    int players_;
    double ante_, stack_;
    std::vector<double> posts_;
    double deadMoney_ = 0;
    bool bigBlindAllIn_ = false;
};

}  // namespace engine
