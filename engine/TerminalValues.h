#pragma once
// Every seat's tournament equity at every way a hand of the push/fold game
// can end, for one situation (table size, ante, stack) and one payout model:
// the values the solver reads in place of chip values.
//
// The outcomes, as PushFoldGame plays them (seats in the order they act, the
// big blind last):
//   uncontested(w)        w shoves and nobody calls: w takes the blinds and
//                         antes. uncontested(big blind) is everyone folding
//                         to the big blind.
//   pot(i, j, winners)    i shoves, j calls, nobody else comes in; winners
//                         is a set of bits over (i, j): kShover, kCaller or
//                         both (a split).
//   pot(i, j, k, winners) i shoves, j calls, k overcalls; winners over
//                         (i, j, k) adds kOvercaller: seven patterns, three
//                         single winners, three splits of two, one of three.
// The stacks after the hand: a seat outside the pot loses only its posts (a
// big blind whose posts were his whole stack is then out, his chips dead
// money in the pot); the players in the pot put in their whole stacks, equal
// stacks leave no side pot, and the winners share the pot equally; the
// others in it are out. Each stack vector is valued by TournamentEquity, so
// the players out together share the prizes of the last places.
//
// Layout: one row of N values (one per seat, in seat order) per outcome, all
// rows in one array: the N uncontested rows, then 3 rows per pair i < j, then
// 7 rows per triple i < j < k, pairs and triples in lexicographic order. At
// ten players that is 985 rows, 77 KB: a spot's pots lie in two runs (its
// pairs, its triples), and an outcome's values for every seat share one or
// two cache lines.
//
// Rows the game never reaches (a shove nobody calls while the big blind is
// all in from his posts: he is in every pot that reaches him) are filled all
// the same.
//
// How the solver reads it. PushFoldGame::playHeadsUpPots and
// playThreeWayPots form every chip value today: an all-in seat's act value
// is pot * share - S * together (share: the chance-weighted share of the
// pot won; together: the chance of meeting the other hands), a folding
// seat's -post * together, and a shove nobody calls is worth uncontested().
// With a table, given to the game as the three-way matchups are:
//   - In a heads-up pot the split is no longer the average of winning and
//     losing, so a third term enters: headsUpTerms() gives lose * together
//     + perShare * share + perTie * tie, with tie the chance of a split (the
//     heads-up equity table counts ties; the matchup rows would carry them
//     beside the shares). For chips, and for every model heads-up, perTie
//     is 0 and the form is today's. A three-way pot needs the chances of the
//     seven patterns of winners of the three hands (an all-in seat who
//     loses is out alone when the other two split, and shares the last two
//     places when one of them wins alone): the three-way table counts them
//     beside the sixths of the pot won.
//   - A folded seat's value is no longer its posts lost: every player out
//     below it lifts it a place. Outside a pot it is worth the same
//     whichever single player wins (the stacks are the same up to who holds
//     them), so it is the single-winner row plus the chance of a split times
//     the split's difference. A seat that folds facing shove i is worth what
//     the rest of spot i gives it after the fold; that depends on the shove
//     hand (who calls it behind, how it fares) but not on the folded hand,
//     which weights nobody's, so the fold values become a sum over the shove
//     hands as the act values are (and over the pairs of shove and call
//     hands for an overcall folded). A shover who folds is worth what the
//     later spots give him, weighted by the chances of reaching them: one
//     number per seat and spot. Solving the spots from the last shove seat
//     backwards gives each shover that number from spots already solved,
//     and every spot stays a game of its own.
#include <vector>

#include "Payouts.h"

namespace engine {

class PushFoldGame;

class TerminalValues {
public:
    static constexpr unsigned kShover = 1, kCaller = 2, kOvercaller = 4;

    // `posts` holds each seat's posts (ante and blinds, capped by the stack)
    // in big blinds, as PushFoldGame posts them; the table size is its size.
    TerminalValues(PayoutModel model, double stack, std::vector<double> posts);
    // The posts of `game`.
    static TerminalValues of(const PushFoldGame& game, PayoutModel model);

    const Payouts& payouts() const { return payouts_; }
    int players() const { return players_; }
    double stack() const { return stack_; }
    int outcomes() const { return int(values_.size()) / players_; }

    // Outcome numbers, the seats in the order they act (shover < caller < overcaller).
    int uncontested(int winner) const { return winner; }
    int pot(int shover, int caller, unsigned winners) const {
        return players_ + 3 * pairs_[shover * players_ + caller] + int(winners) - 1;
    }
    int pot(int shover, int caller, int overcaller, unsigned winners) const {
        return tripleStart_ + 7 * triples_[(shover * players_ + caller) * players_ + overcaller] + int(winners) - 1;
    }

    // Every seat's equity, as a fraction of the prize pool, after `outcome`:
    // what the seat holds after the hand, not what it won in it (chip values
    // count from the start of the hand; the difference is one number per
    // seat, the same for all its actions, and changes no decision).
    const double* row(int outcome) const { return values_.data() + std::size_t(outcome) * players_; }
    double value(int outcome, int seat) const { return row(outcome)[seat]; }

    // Prize money per big blind in play: the table's average chip value.
    double chipValue() const { return chipValue_; }
    // An equity in big blinds at the average chip value, counted from the
    // start of the hand (where every seat holds 1 / N of the prize money
    // left). In the chip model this is the chip value itself.
    double inBigBlinds(double equity) const { return equity / chipValue_ - stack_; }

    // An all-in seat's value in the heads-up pot of `shover` and `caller`,
    // for a hand that meets the other's with chance `together`, wins the
    // share `share` of the pot (wins plus half the splits) and splits with
    // chance `tie`: lose * together + perShare * share + perTie * tie.
    struct PotTerms {
        double lose = 0, perShare = 0, perTie = 0;
    };
    PotTerms headsUpTerms(int shover, int caller, int seat) const;

private:
    Payouts payouts_;
    int players_;
    double stack_;
    std::vector<double> posts_;
    double deadMoney_ = 0;
    double chipValue_ = 0;
    std::vector<int> pairs_, triples_;  // index of each pair i < j, each triple i < j < k
    int tripleStart_ = 0;
    std::vector<double> values_;
};

}  // namespace engine
