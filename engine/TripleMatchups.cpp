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
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int a = next++; a < kClasses; a = next++)
            for (int b = 0; b < kClasses; ++b)
                for (int c = 0; c < kClasses; ++c) {
                    const std::size_t at = row(a, b) + c;
                    const double p = table.deals(a, b, c) / kDeals;
                    probability_[at] = float(p);
                    third_[at] = float(p * table.equities(a, b, c)[2]);
                    probabilityTotal_[std::size_t(a) * kStride + c] += probability_[at];
                    thirdTotal_[std::size_t(a) * kStride + c] += third_[at];
                }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
}

}  // namespace engine
