#pragma once
// The push/fold game at one table: `players` seats with the same stack, all
// posting the ante, then the small and the big blind (a player who cannot
// cover a post posts what he has). The first player to act shoves or folds;
// facing a shove each later seat calls or folds in turn. In the two-player
// model the first call ends the betting. In the three-player model each seat
// behind the first caller may overcall, and the first overcall ends it: a pot
// holds at most three players, and equal stacks leave no side pot.
// A big blind whose posts took his whole stack is in every pot that reaches
// him and decides nothing (he calls, or overcalls, whatever he holds); when
// the betting ended before him, his posts stay in the pot as dead money.
// Values are chip EV in big blinds, counted from the start of the hand.
//
// A caller's hand is weighted by the shover's hand, an overcaller's by the
// shover's and the caller's (card removal), but nobody's by the hands of the
// seats that folded, so each shove seat's spot (its shove and the calls
// behind it) is a game of its own.
#include <functional>
#include <vector>

#include "AfterCallCache.h"
#include "MatchupMatrix.h"
#include "StrategyProfile.h"
#include "TripleMatchups.h"

namespace engine {

// Counterfactual values of one decision's two actions for every class: the
// probability of holding that class and reaching the decision (given that
// the spot is reached) times the EV of acting (shove, call or overcall) and
// of folding. `reach` is that probability alone, which turns a value back
// into the EV of a hand that meets the decision.
struct ActionValues {
    ClassVector act{};
    ClassVector fold{};
    ClassVector reach{};

    // What a best response gains over `strategy` (probabilities of acting).
    double gain(const ClassVector& strategy) const;
    // The pure best response among the ranges that obey the dominance rules
    // (pairs one run down from aces, a suited hand wherever its offsuit hand
    // is): by the hands' worth of acting over folding, ties fold. A hand that
    // never meets the decision keeps what `current` does with it.
    HandSet bestResponse(const ClassVector& current) const;
};

// Best-response gains in big blinds per hand dealt: `seat` is the largest
// gain of any one seat over the whole hand, `spot` the largest gain of a
// seat within one shover's spot, counted as if that spot were always reached.
struct Exploitability {
    double seat = 0;
    double spot = 0;
};

struct SpotValues {
    int shoverSeat = 0;
    int players = 2;
    ActionValues shover;
    std::vector<ActionValues> callers;     // seat shoverSeat + 1 + k
    std::vector<ActionValues> overcalls;   // three-player model: see overcall()

    ActionValues& overcall(int caller, int seat) { return overcalls[overSlot(caller, seat)]; }
    const ActionValues& overcall(int caller, int seat) const { return overcalls[overSlot(caller, seat)]; }
    const ActionValues& at(Decision d) const {
        if (d.seat == shoverSeat) return shover;
        return d.caller >= 0 ? overcall(d.caller, d.seat) : callers[d.seat - shoverSeat - 1];
    }

private:
    int overSlot(int caller, int seat) const { return (caller - shoverSeat - 1) * players + seat; }
};

class PushFoldGame {
public:
    // ante and stack in big blinds; the stack must cover the ante and the
    // small blind. With `triples` the game is the three-player model.
    PushFoldGame(const MatchupMatrix& matchups, int players, double ante, double stack,
                 const TripleMatchups* triples = nullptr);

    int players() const { return players_; }
    double ante() const { return ante_; }
    double stack() const { return stack_; }
    double post(int seat) const { return posts_[seat]; }
    int maxInPot() const { return triples_ ? 3 : 2; }
    // The big blind's posts took his whole stack: he decides nothing.
    bool bigBlindAllIn() const { return bigBlindAllIn_; }
    bool decides(int shover, int seat) const;
    // Every decision a player makes in one spot, in the order play() updates
    // them: the shove, then seat by seat its call followed by the overcalls
    // of that call by the seats behind.
    std::vector<Decision> decisions(int shover) const;
    // Chips in the middle when `caller` calls `shover`'s all-in (and `overcaller` overcalls).
    double pot(int shover, int caller) const;
    double pot(int shover, int caller, int overcaller) const;
    // The shover's gain when nobody calls.
    double uncontested(int shover) const { return deadMoney_ - posts_[shover]; }

    // Plays one spot in the order of decisions(); `update`, when given, may
    // change a decision's strategy right after its values are known, and the
    // decisions after it then meet the changed strategy (alternating
    // updates). The overcalls of one call are the exception: their values
    // are all worked out before any of them is updated. With `cache`, sums
    // worked out in earlier plays of the same spot for the same overcall
    // strategies are read from it (the values are the same bit for bit).
    using Update = std::function<void(Decision d, const ActionValues& values, ClassVector& strategy)>;
    SpotValues play(int shover, StrategyProfile& profile, const Update& update, AfterCallCache* cache = nullptr) const;
    SpotValues values(int shover, const StrategyProfile& profile, AfterCallCache* cache = nullptr) const;
    // The values of one decision of the spot, the same as values() gives for
    // it, without the sums of the overcalls behind any other caller (a third
    // of a wide spot's work, and none of what the shove or a call reads).
    ActionValues values(int shover, Decision d, const StrategyProfile& profile) const;

    // Probability that `shover` shoves when the action reaches him.
    double shoveRate(int shover, const StrategyProfile& profile) const;
    // Probability that the action folds round to `shover`.
    double reach(int shover, const StrategyProfile& profile) const;
    // Best-response gain of each seat in one spot, given the spot is reached
    // (index 0: the shover, then the callers in order; 0 for a seat that decides nothing).
    std::vector<double> spotGains(int shover, const StrategyProfile& profile, AfterCallCache* cache = nullptr) const;
    // The same from the spot's values against `profile`, already worked out.
    std::vector<double> spotGains(int shover, const StrategyProfile& profile, const SpotValues& values) const;

    Exploitability exploitability(const StrategyProfile& profile) const;

    const MatchupMatrix& matchups() const { return matchups_; }

private:
    SpotValues playHeadsUpPots(int shover, StrategyProfile& profile, const Update& update) const;
    static constexpr int kEveryCaller = -2;
    // Every caller's overcalls are summed, or only those of `overcallsOf` (none when it is -1).
    SpotValues playThreeWayPots(int shover, StrategyProfile& profile, const Update& update, AfterCallCache* cache,
                                int overcallsOf = kEveryCaller) const;

    const MatchupMatrix& matchups_;
    const TripleMatchups* triples_;
    int players_;
    double ante_, stack_;
    std::vector<double> posts_;
    double deadMoney_ = 0;
    bool bigBlindAllIn_ = false;
};

}  // namespace engine
