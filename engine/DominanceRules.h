#pragma once
// Two things every sensible range obeys, since the better hand does at least
// as well against anything: its pairs form one run down from aces (a higher
// pair beats a lower one and blocks more of the calls), and a suited hand is
// in whenever the offsuit hand of the same ranks is.
#include <array>
#include <string>
#include <vector>

#include "RangeNotation.h"

namespace engine {

class DominanceRules {
public:
    // One text per broken rule, e.g. "66 without 77" or "KTo without KTs"; empty when none is.
    static std::vector<std::string> violations(const HandSet& hands);
    static bool hold(const HandSet& hands);
    // The same for a strategy that may mix a hand: each pair is played at
    // least as often as the pair below it, each suited hand at least as
    // often as its offsuit hand.
    static bool hold(const std::array<double, kClasses>& frequencies);
    // The nearest frequencies that obey them, pulling down whichever lower
    // pair, or offsuit hand, is played more often than the hand it must not
    // outplay.
    static void pullDown(std::array<double, kClasses>& frequencies);

    // The range that obeys both rules and has the largest total `worth`
    // (what holding each hand in the range adds); on a tie, the smaller one.
    static HandSet best(const std::array<double, kClasses>& worth);
};

}  // namespace engine
