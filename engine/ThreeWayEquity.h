#pragma once
// Exact all-in equity of three starting-hand classes against each other:
// every deal of the three (combos with no card twice) and every board of
// five from the 46 cards left, each board's pot going to the best hands,
// split evenly on a tie.
#include "HandClass.h"

#include <array>
#include <cstdint>

namespace engine {

struct ThreeWayCounts {
    // Boards dealt from the 46 cards left once three hands are out: C(46, 5).
    static constexpr std::uint64_t kBoardsPerDeal = 1370754;
    // A pot in sixths, so that splits two and three ways stay whole.
    static constexpr std::uint64_t kPot = 6;

    // Pots won by each hand, in sixths, summed over every deal and board.
    std::array<std::uint64_t, 3> sixths{};
    // Deals of the three classes: the card-removal weight.
    std::uint64_t deals = 0;

    std::uint64_t boards() const { return deals * kBoardsPerDeal; }
    // Hand i's share of the pot, 0 to 1; 0 when the classes cannot be dealt together.
    double equity(int i) const {
        return deals == 0 ? 0.0 : static_cast<double>(sixths[i]) / static_cast<double>(kPot * boards());
    }
    bool operator==(const ThreeWayCounts&) const = default;
};

class ThreeWayEquity {
public:
    // Shares in the order of the classes given; throws std::out_of_range on
    // a class index outside 0..168.
    static ThreeWayCounts compute(int a, int b, int c);
};

}  // namespace engine
