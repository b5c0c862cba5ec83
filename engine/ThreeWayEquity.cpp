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
        return std::array<int, 3>{v[0] == best ? share : 0, v[1] == best ? share : 0, v[2] == best ? share : 0};
    });
    ThreeWayCounts out;
    out.deals = sum.deals;
    for (int i = 0; i < 3; ++i) out.sixths[i] = static_cast<std::uint64_t>(sum.tally[i]);
    return out;
}

}  // namespace engine
