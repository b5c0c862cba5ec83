#pragma once
// The texts the database keeps an equilibrium's mixed strategy in: only the
// classes whose frequency, rounded to three decimals, lies strictly between
// 0 and 1, as "CLASS:FREQ" in grid order separated by single spaces
// ("A5s:0.402 K9o:0.125"); the empty text when no class is mixed. Every class
// left out plays as the shipped range does: in when its frequency rounds to
// 1, out when it rounds to 0. Where the range leaves the equilibrium's side,
// the class is listed at "1.000" or "0.000".
#include <string>
#include <string_view>

#include "MatchupMatrix.h"
#include "RangeNotation.h"

namespace engine {

class MixNotation {
public:
    static std::string format(const ClassVector& frequencies);
    // The same for a row whose range is `hands`, listing also the classes
    // whose frequency rounds to 1 outside the range or to 0 inside it (as
    // "K9s:1.000"): the pure ranges leave the equilibrium's rounding where
    // the search found a better pure hand, and read back without them such
    // a class would take the range's side.
    static std::string format(const ClassVector& frequencies, const HandSet& hands);
    // The frequencies a row describes: the listed classes' values, 1 for the
    // others in `hands`, 0 for the rest. Throws std::invalid_argument on a
    // malformed entry.
    static ClassVector frequencies(std::string_view mix, const HandSet& hands);
};

}  // namespace engine
