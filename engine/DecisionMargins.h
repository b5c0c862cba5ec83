#pragma once
// What each hand class gains by acting rather than folding at one decision of
// the push/fold game, against everyone else's strategies: the shove of a seat
// the action folds round to, the call of a seat facing one shove, or the
// overcall of a seat facing a shove and a call. The numbers are the game's
// own values of that decision, the ones the solver's regrets and best
// responses read (the same three-player model and card removal), divided by
// the chance of holding the hand there: a hand's margin is what acting is
// worth over folding, in big blinds, when that hand meets the decision.
//
// Against a situation's equilibrium, a hand the equilibrium always plays has
// a margin above zero, one it never plays a margin below zero, and a hand it
// mixes a margin of about zero, unless the hand meets the decision so rarely
// that it adds next to nothing to what a best response gains there: the
// solver stops on that gain, and leaves such a hand's mix where it drifted.
#include <memory>
#include <optional>
#include <string>

#include "MatchupMatrix.h"
#include "PushFoldGame.h"
#include "StrategyProfile.h"
#include "TripleMatchups.h"

namespace engine {

class EquityTable;
class EquityTable3;

struct ClassMargins {
    // Big blinds, acting less folding; 0 for a hand that cannot meet the decision.
    ClassVector margin{};
    // The chance of holding the hand and meeting the decision, given that
    // the action folds round to the shover.
    ClassVector reach{};

    bool reached(int h) const { return reach[h] > 0; }
};

class DecisionMargins {
public:
    // Builds the matchups from the tables once (on `threads` threads, 0:
    // every core); every question after that reuses them.
    DecisionMargins(const EquityTable& pairs, const EquityTable3& triples, unsigned threads = 0);
    // The same from the tables' files; throws std::runtime_error when one
    // cannot be read.
    static std::unique_ptr<DecisionMargins> load(const std::string& equityPath, const std::string& equity3Path,
                                                 unsigned threads = 0);

    // The margins of decision `d` in `shover`'s spot (`d.seat == shover`: his
    // shove; `d.caller < 0`: seat `d.seat` calls; else `d.seat` overcalls
    // the call of `d.caller`) for `players` seats, ante and stack in big
    // blinds, against `profile`. Throws std::invalid_argument for a
    // decision the table does not have or a stack that cannot cover the posts.
    // With `payouts` the values are that model's tournament equity in big
    // blinds at the average chip value, a shover's fold worth what the later
    // spots of `profile` give him.
    ClassMargins margins(int players, double ante, double stack, const StrategyProfile& profile, int shover,
                         Decision d, std::optional<PayoutModel> payouts = std::nullopt) const;

    // The same in a game already made.
    static ClassMargins of(const PushFoldGame& game, const StrategyProfile& profile, int shover, Decision d);

    const MatchupMatrix& matchups() const { return matchups_; }
    const TripleMatchups& triples() const { return *triples_; }

private:
    MatchupMatrix matchups_;
    std::unique_ptr<TripleMatchups> triples_;
};

}  // namespace engine
