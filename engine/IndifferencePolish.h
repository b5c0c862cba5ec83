#pragma once
// Settles a spot whose regrets cycle by solving its mixed hands for
// indifference. Under payouts a spot's regrets can circle an equilibrium
// without reaching it; there the gain sits in the shove (the callers, held
// to any one shove, settle within a few hundred iterations) and the shove
// finds no rest against them. At an equilibrium every hand a decision
// mixes is indifferent, so the mixed hands of the shove and the calls are
// solved for it: with x a mixed hand's frequency and m its margin (acting
// over folding, big blinds per hand at the decision), the projected margin
// x - clamp(x + kappa m, 0, 1) is zero exactly where the hand is
// indifferent, or kept at the side its margin favours. Damped Newton steps
// (Levenberg-Marquardt) on it, from one Jacobian of the margins worked out
// by playing the spot once for each mixed hand and then updated from each
// step (Broyden), so a step costs one play. The overcalls keep their
// strategies: their reach is small, and they move with the calls.
#include "PushFoldGame.h"
#include "StrategyProfile.h"

namespace engine {

struct IndifferencePolishOptions {
    // A hand is mixed, and solved for, where its frequency is between this
    // and one minus this.
    double mixed = 0.005;
    // Frequency per big blind per hand of margin: a hand whose margin is
    // above 1 / kappa either way goes to that side, the rest are solved for
    // indifference. On the 9-player bubble at ante 16.666 % (241 situations)
    // 200 took the equilibria above 0.5 mBB from 31 to 9, and the holes
    // and islands along the stacks from 26 to 10; 20 took the first to 4
    // and the second to 62, 1,000 to 11 and 12. Too gentle a slope leaves
    // a hand set between its sides inside the projection, where its own
    // frequency does not enter its margin, and there it never moves.
    double kappa = 200;
    int steps = 16;
    // Also solve for the hands played on the side their margin opposes: a
    // pure profile standing for an equilibrium mixes nothing, and the hands
    // it plays against their margin are where an equilibrium near it mixes.
    bool againstMargin = false;
};

class IndifferencePolish {
public:
    struct Result {
        double gain = 0;  // the spot's largest seat gain, as if reached, of the profile written
        int plays = 0;    // plays of the spot it took
        bool improved = false;
    };

    IndifferencePolish(const PushFoldGame& game, int shover, IndifferencePolishOptions options = {});

    // Starts from `profile`'s spot, whose largest seat gain is `gain`; where
    // a profile with a smaller gain turns up, the lowest one is written into
    // `profile` (only this spot's rows).
    Result improve(StrategyProfile& profile, double gain) const;

private:
    const PushFoldGame& game_;
    int shover_;
    IndifferencePolishOptions options_;
};

}  // namespace engine
