#pragma once
// The range texts the app reads: comma-separated tokens without blanks, pairs
// first, then suited hands by high card, then offsuit hands by high card.
// A pair run that reaches AA is one "XX+" token, a suited or offsuit run whose
// kicker reaches just below the high card is one "XYs+" / "XYo+" token, and
// every other hand is its own token. A run of a single hand ("AA", "KQs") is
// written without the "+". The app reads no dash ranges, so none are written.
#include <bitset>
#include <string>
#include <string_view>

#include "HandClass.h"

namespace engine {

using HandSet = std::bitset<kClasses>;  // bit = HandClass index

class RangeNotation {
public:
    // The empty set is the empty text.
    static std::string format(const HandSet& hands);
    // Accepts what format writes, tokens in any order and either rank order;
    // throws std::invalid_argument on a malformed or empty token.
    static HandSet parse(std::string_view text);

    static int combos(const HandSet& hands);
    // combos / 1326 as a percentage with one decimal, e.g. "58.4%".
    static std::string percentage(const HandSet& hands);
};

}  // namespace engine
