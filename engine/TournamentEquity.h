#pragma once
// Tournament equity by the Malmuth-Harville model: a player finishes first
// with the chance of his share of the chips, and each next place goes the
// same way among the players not yet placed, by their share of the chips
// those players hold. A player's equity is his expected prize.
//
// Players with no chips are out. A player who busts takes the lowest place
// left, so the players out take the last places; all the players at one
// table started the hand with the same stack, so the ones who bust in it
// share equally the prizes of the places they take between them (the usual
// rule: of players busting in one hand, the one who started it with more
// chips finishes higher, and equal stacks split the places' prize money).
//
// Exact: the chance of every set of players still unplaced is worked out
// once, from the whole table down (2^N sets, N <= 10), stopping at the
// places that pay nothing; one pass gives every player's equity.
#include <span>

#include "Payouts.h"

namespace engine {

class TournamentEquity {
public:
    explicit TournamentEquity(const Payouts& payouts) : payouts_(payouts) {}

    const Payouts& payouts() const { return payouts_; }

    // Every player's equity (fraction of the prize pool) for the stacks after
    // a hand. Both spans hold payouts().players() entries; stacks are >= 0,
    // at least one above 0. Throws std::invalid_argument otherwise.
    void equities(std::span<const double> stacks, std::span<double> out) const;

private:
    Payouts payouts_;
};

}  // namespace engine
