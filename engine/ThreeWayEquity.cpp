/*
 * Tallies three-way showdowns in whole numbers, leaving division to the moment a chance is asked
 * for. compute turns each showdown into seven counters that ClassShowdowns adds up, and winChance
 * later recovers the wins alone from those sums.
 */
#include "ThreeWayEquity.h"

#include "ClassShowdowns.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ThreeWayCounts ThreeWayEquity::compute(int a, int b, int c) {
    for (const int x : {a, b, c})
        if (x < 0 || x >= kClasses) throw std::out_of_range("three-way equity: no such hand class");
    const auto sum = ClassShowdowns<3>::sum({a, b, c}, [](const ClassShowdowns<3>::Values& v) {
        const auto best = std::max({v[0], v[1], v[2]});
        const int winners = (v[0] == best) + (v[1] == best) + (v[2] == best);
        const int share = static_cast<int>(ThreeWayCounts::kPot) / winners;
        const bool w0 = v[0] == best, w1 = v[1] == best, w2 = v[2] == best;
        // Slots 3 to 5 hold the pairs (0,1), (0,2), (1,2) in that order, which is what makes i + j
        // - 1 the right index into splits.
        return std::array<int, 7>{w0 ? share : 0,         w1 ? share : 0,         w2 ? share : 0,
                                  w0 && w1 && !w2,        w0 && w2 && !w1,        w1 && w2 && !w0,
                                  winners == 3};
    });
    ThreeWayCounts out;
    out.deals = sum.deals;
    for (int i = 0; i < 3; ++i) out.sixths[i] = static_cast<std::uint64_t>(sum.tally[i]);
    for (int i = 0; i < 4; ++i) out.splits[i] = static_cast<std::uint64_t>(sum.tally[3 + i]);
    return out;
}

double ThreeWayCounts::winChance(int i) const {
    if (deals == 0) return 0.0;
    // sixths = 6 * alone + 3 * (two-way splits) + 2 * (three-way splits).
    std::uint64_t twoWay = 0;
    for (int j = 0; j < 3; ++j)
        if (j != i) twoWay += splits[std::size_t(i + j - 1)];
    // Four wins alone, two two-way splits and one three-way split make 24 + 6 + 2 = 32 sixths;
    // taking off 6 and 2 leaves 24, or four pots.
    const std::uint64_t alone6 = sixths[std::size_t(i)] - 3 * twoWay - 2 * splits[3];
    return static_cast<double>(alone6) / static_cast<double>(kPot * boards());
}

}  // namespace engine
