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
    // Boards, summed over every deal, on which the best hand is shared by
    // hands 0 and 1 alone, 0 and 2, 1 and 2, and by all three. Tournament
    // equity tells these apart where the sixths do not: a player who loses
    // to two who split is out alone, one who loses to a single winner goes
    // out beside the other loser.
    std::array<std::uint64_t, 4> splits{};
    // Deals of the three classes: the card-removal weight.
    std::uint64_t deals = 0;

    std::uint64_t boards() const { return deals * kBoardsPerDeal; }
    // Hand i's share of the pot, 0 to 1; 0 when the classes cannot be dealt together.
    double equity(int i) const {
        return deals == 0 ? 0.0 : static_cast<double>(sixths[i]) / static_cast<double>(kPot * boards());
    }
    // The chance that hands i and j (i != j) split the pot between them, the
    // third losing; and that all three split it.
    double splitChance(int i, int j) const { return chance(splits[std::size_t(i + j - 1)]); }
    double threeWaySplitChance() const { return chance(splits[3]); }
    // Hand i's chance of winning the pot alone, from its sixths less the splits.
    double winChance(int i) const;
    bool operator==(const ThreeWayCounts&) const = default;

private:
    double chance(std::uint64_t count) const {
        return deals == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(boards());
    }
};

class ThreeWayEquity {
public:
    // Shares in the order of the classes given; throws std::out_of_range on
    // a class index outside 0..168.
    static ThreeWayCounts compute(int a, int b, int c);
};

}  // namespace engine
