#include "TripleMatchups.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "EquityTable3.h"

namespace engine {

TripleMatchups::TripleMatchups(const EquityTable3& table, unsigned threads)
    : probability_(std::size_t(kClasses) * kClasses * kStride, 0.0f), third_(probability_.size(), 0.0f),
      probabilityTotal_(std::size_t(kClasses) * kStride, 0.0), thirdTotal_(probabilityTotal_.size(), 0.0) {
    // Three given players hold one of 1326 * 1225 * 1128 ordered triples of disjoint combos.
    constexpr double kDeals = double(kCombos) * 1225.0 * 1128.0;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const auto inParallel = [threads](const auto& work) {
        std::atomic<int> next{0};
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                for (int a = next++; a < kClasses; a = next++) work(a);
            });
        for (std::thread& t : pool) t.join();
    };
    // Each unordered triple, looked up once, fills the six orders it is
    // read in (a thread writes the triples whose smallest class is its a).
    inParallel([&](int a) {
        for (int b = a; b < kClasses; ++b)
            for (int c = b; c < kClasses; ++c) {
                const ThreeWayCounts t = table.counts(a, b, c);
                const double p = double(t.deals) / kDeals;
                const auto set = [&](int x, int y, int z, int third) {
                    probability_[row(x, y) + z] = float(p);
                    third_[row(x, y) + z] = float(p * t.equity(third));
                };
                set(a, b, c, 2), set(b, a, c, 2), set(a, c, b, 1), set(c, a, b, 1), set(b, c, a, 0), set(c, b, a, 0);
            }
    });
    inParallel([&](int a) {
        double* __restrict chance = probabilityTotal_.data() + std::size_t(a) * kStride;
        double* __restrict third = thirdTotal_.data() + std::size_t(a) * kStride;
        for (int b = 0; b < kClasses; ++b)
            for (int c = 0; c < kClasses; ++c) {
                chance[c] += probability_[row(a, b) + c];
                third[c] += third_[row(a, b) + c];
            }
    });
}

}  // namespace engine
