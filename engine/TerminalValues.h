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
// ten players that is 985 rows, 77 KB: the rows of one spot lie together, and
// an outcome's values for every seat share one or two cache lines.
//
// How the solver reads it (PushFoldGame::playHeadsUpPots and
// playThreeWayPots, where chip values are formed today):
//   - An all-in seat's value in a heads-up pot is now pot * share - S *
//     together: the chance of meeting the other hand times what losing
//     leaves, plus the chance-weighted share won times what winning adds.
//     With tournament equity the split is no longer the average of winning
//     and losing, so a third term enters: headsUpTerms() gives lose * together
//     + perShare * share + perTie * tie, where tie is the chance of a split
//     (the heads-up equity table counts ties; the matchup rows would carry
//     them beside the share). For chips, and for every model heads-up,
//     perTie is 0 and the form is today's. A three-way pot's value needs the
//     chances of the seven patterns of winners for the three hands (an
//     all-in seat who loses is out alone when the other two split, and
//     shares the last two places when one of them wins alone), where the
//     three-way table holds only sixths of the pot won: those counts would
//     have to be added to it.
//   - A folded seat's value is no longer its posts lost: it depends on who
//     busts behind it, since every player out below it lifts it a place.
//     Within a pot its value is the same whichever single player wins (the
//     stacks are the same up to who holds them), so a seat outside pot (i,
//     j) is worth the single-winner row plus the chance of a split times the
//     split's difference. A seat that folds facing shove i is worth what the
//     rest of spot i gives it after its fold; a seat that folded before (the
//     shover of an earlier spot) is worth what the later spots give it,
//     weighted by the chances of reaching them. Since no seat's hand weights
//     the hands of the seats after it once it has folded, those values are
//     numbers per seat, not per hand: solving the spots from the last shove
//     seat backwards gives each shover its fold value from the spots already
//     solved, and the spots stay games of their own.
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

    // Every seat's equity, as a fraction of the prize pool, after `outcome`.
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
