/*
 * Expands the three-way equity table into dense rows weighted by the chance of the deal. A first
 * parallel pass looks up each unordered triple and writes its orderings; a second adds the
 * finished rows over b into the totals. The second needs the first complete, which the joins in
 * inParallel ensure.
 */
#include "TripleMatchups.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "EquityTable3.h"

namespace engine {

// The other arrays take their sizes from probability_ and probabilityTotal_, so those two must
// stay declared ahead of them in the class.
TripleMatchups::TripleMatchups(const EquityTable3& table, unsigned threads)
    : probability_(std::size_t(kClasses) * kClasses * kStride, 0.0f), third_(probability_.size(), 0.0f),
      thirdSplit_(probability_.size(), 0.0f), othersSplit_(probability_.size(), 0.0f),
      allSplit_(probability_.size(), 0.0f), probabilityTotal_(std::size_t(kClasses) * kStride, 0.0),
      thirdTotal_(probabilityTotal_.size(), 0.0), thirdSplitTotal_(probabilityTotal_.size(), 0.0),
      othersSplitTotal_(probabilityTotal_.size(), 0.0), allSplitTotal_(probabilityTotal_.size(), 0.0) {
    // Three given players hold one of 1326 * 1225 * 1128 ordered triples of disjoint combos.
    constexpr double kDeals = double(kCombos) * 1225.0 * 1128.0;
    // hardware_concurrency may return 0 when the count is unknown; max then still gives one
    // worker.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const auto inParallel = [threads](const auto& work) {
        std::atomic<int> next{0};
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                // Each thread draws the next class from the shared counter, so each a is handled
                // once. In the first pass a small a has far more triples than a large one, and
                // drawing them singly evens out the load.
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
                const float all = float(p * t.threeWaySplitChance());
                // x and y (places in the triple) hold the first two classes, z the third.
                const auto set = [&](int x, int y, int z, int cx, int cy, int cz) {
                    // When classes repeat, several of the six orders name the same cell. Values
                    // are assigned, not added, so a triple such as (a, a, c) is not counted twice.
                    const std::size_t at = row(cx, cy) + cz;
                    probability_[at] = float(p);
                    third_[at] = float(p * t.equity(z));
                    thirdSplit_[at] = float(p * (t.splitChance(x, z) + t.splitChance(y, z)));
                    othersSplit_[at] = float(p * t.splitChance(x, y));
                    allSplit_[at] = all;
                };
                set(0, 1, 2, a, b, c), set(1, 0, 2, b, a, c), set(0, 2, 1, a, c, b), set(2, 0, 1, c, a, b),
                    set(1, 2, 0, b, c, a), set(2, 1, 0, c, b, a);
            }
    });
    // Each a owns its own stretch of every totals array, so the threads need no lock.
    inParallel([&](int a) {
        const auto total = [&](const auto& rows, std::vector<double>& totals) {
            // The sums are promised not to overlap the rows, which lets the compiler add several
            // columns at once.
            double* __restrict sum = totals.data() + std::size_t(a) * kStride;
            for (int b = 0; b < kClasses; ++b)
                for (int c = 0; c < kClasses; ++c) sum[c] += rows[row(a, b) + c];
        };
        total(probability_, probabilityTotal_);
        total(third_, thirdTotal_);
        total(thirdSplit_, thirdSplitTotal_);
        total(othersSplit_, othersSplitTotal_);
        total(allSplit_, allSplitTotal_);
    });
}

}  // namespace engine
