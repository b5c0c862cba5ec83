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
// Under tournament payouts (a game made with a PayoutModel) every outcome is
// valued by TerminalValues instead: each seat's tournament equity after the
// hand, in big blinds at the table's average chip value (prize money left
// over the chips in play), so that every figure of the solver keeps its
// unit and its bounds. Three things change. A split heads-up pot is no
// longer the average of winning and losing, so a pot's value takes the
// chance of a split as a third term. A seat that folds is no longer worth
// its posts lost: players busting behind him lift him a place, so a caller
// or overcaller who folds is worth what the rest of the spot gives him
// (summed over the shove hands, and over the call hands, as the act values
// are). And a shover who folds is worth what the later spots give him: one
// number per seat, its fold value, which the game takes as given
// (setFoldValues) and foldValue() works out from a profile's later spots,
// so the spots are solved from the last shove seat backwards and each
// stays a game of its own. In a three-way pot the three-way table gives the
// shares of the pot won and not how they split: a three-way pot is valued
// as if the shares were won outright (a split counted at its share of
// winning and losing, a player who loses to two who split as one who
// loses to a single winner), an approximation the heads-up pots do not need.
//
// A caller's hand is weighted by the shover's hand, an overcaller's by the
// shover's and the caller's (card removal), but nobody's by the hands of the
// seats that folded, so each shove seat's spot (its shove and the calls
// behind it) is a game of its own.
#include <functional>
#include <optional>
#include <vector>

#include "AfterCallCache.h"
#include "MatchupMatrix.h"
#include "Payouts.h"
#include "StrategyProfile.h"
#include "TerminalValues.h"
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

    // Whether hand h meets the decision at all (its values are not both nil).
    bool reached(int h) const;
    // Whether what hand h does here can matter: its values are above 1e-8
    // BB per hand, far below any figure the solver and the build report.
    // Below that (a decision that is all but never reached, such as the big
    // blind's overcall behind a small blind who overcalls with nearly every
    // hand) the values are at the scale of their rounding errors (aces can
    // come out worth less than folding) and the equilibrium's frequency of
    // the hand is noise.
    bool matters(int h) const;
    // Whether hand h's values are above rounding noise (1e-10 BB per hand):
    // below it, any strategy of the hand is as good as any other.
    bool aboveNoise(int h) const;
    // What a best response gains over `strategy` (probabilities of acting).
    double gain(const ClassVector& strategy) const;
    // The pure best response among the ranges that obey the dominance rules
    // (pairs one run down from aces, a suited hand wherever its offsuit hand
    // is): by the hands' worth of acting over folding, ties fold. A hand that
    // never meets the decision keeps what `current` does with it.
    HandSet bestResponse(const ClassVector& current) const;
    // The same among the ranges that also hold every hand of `in` and none of
    // `out` (where the rules allow both).
    HandSet bestResponse(const ClassVector& current, const HandSet& in, const HandSet& out) const;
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
    // small blind. With `triples` the game is the three-player model. With
    // `payouts` outcomes are valued by that model's tournament equity (the
    // chip model too: the same values as chip EV up to rounding, by the
    // other path); without, by chip EV.
    PushFoldGame(const MatchupMatrix& matchups, int players, double ante, double stack,
                 const TripleMatchups* triples = nullptr, std::optional<PayoutModel> payouts = std::nullopt);

    // How the game values a three-way pot that is split, under payouts.
    // Exactly, by default: each set of winners by what it leaves every
    // player. By share, the faster form the build's solve iterates with: a
    // split counts as its share of the pot won outright, and a player who
    // loses to two who split as one who loses to a single winner, so the
    // sums read two of the three-way table's five rows (TripleMatchups).
    // Chip EV values every split by its share, which is exact there.
    enum class SplitValues { Exact, ByShare };
    void setSplitValues(SplitValues values) { splitValues_ = values; }
    SplitValues splitValues() const { return splitValues_; }

    // Tournament equity at every outcome, or none for chip EV.
    const TerminalValues* terminalValues() const { return terminal_ ? &*terminal_ : nullptr; }
    bool byPayouts() const { return terminal_.has_value(); }
    // Prize-pool units per big blind of the game's values: the table's
    // average chip value under payouts, 1 / (players x stack) of the pool for chip EV.
    double chipValue() const;
    // Under payouts: what `shover` is worth, in big blinds per hand dealt to
    // him, when he folds and the later spots are played as in `profile`
    // (only their rows are read); for chip EV, -post(shover).
    double foldValue(int shover, const StrategyProfile& profile) const;
    // Every shover's fold value from `profile`'s later spots.
    std::vector<double> foldValues(const StrategyProfile& profile) const;
    // The fold values the game plays with (under payouts; each starts at
    // what folding leaves when everyone after folds too).
    void setFoldValues(const std::vector<double>& values);
    void setFoldValue(int shover, double value);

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
    // The shove's and every call's values, the same as values() gives for
    // them, with the overcalls' left empty (their sums are most of a play's
    // work once the sums after each call are kept).
    SpotValues callValues(int shover, const StrategyProfile& profile) const;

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
    struct PayoutSums;
    struct PayoutAfterCall;
    // A seat's value of an outcome, in big blinds at the average chip value.
    double worth(int outcome, int seat) const { return terminal_->inBigBlinds(terminal_->value(outcome, seat)); }
    // Readies the sums after every call of `shover`'s spot under payouts,
    // with the values of the seats from `outsideFrom` on that are outside
    // the pot; afterCall() works out one call's rows for one fixed hand of
    // an all-in player when first asked (a shove or call that takes in a
    // hand during a play asks for rows no hand asked for before).
    void preparePayoutSums(int shover, const std::function<const ClassVector&(Decision)>& strategy, int outsideFrom,
                           PayoutSums& out) const;
    const PayoutAfterCall& afterCall(PayoutSums& sums, int caller, int fixed) const;
    // A folded seat's value, per shove hand reaching `firstCaller` uncalled
    // and given that hand, from the callers from `firstCaller` on.
    void foldTails(int shover, int seat, int firstCaller, const std::function<const ClassVector&(Decision)>& strategy,
                   PayoutSums& sums, const std::vector<int>& shoves, ClassVector& tail) const;
    SpotValues playUnderPayouts(int shover, StrategyProfile& profile, const Update& update, bool overcalls = true) const;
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
    std::optional<TerminalValues> terminal_;
    PayoutModel model_ = PayoutModel::Chip;
    SplitValues splitValues_ = SplitValues::Exact;
    std::vector<double> foldValues_;
};

}  // namespace engine
