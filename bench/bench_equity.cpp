// Heads-up equity table figures: the full enumeration's wall time, one
// class pair computed alone, and loading the stored table.
//   bench_equity [--threads N] [--skip-table]
#include "EquityTable.h"
#include "HandClass.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    bool table = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else if (!std::strcmp(argv[i], "--skip-table")) table = false;
        else {
            std::fprintf(stderr, "usage: bench_equity [--threads N] [--skip-table]\n");
            return 2;
        }
    }

    const std::string path = engine::EquityTable::defaultPath();
    constexpr int kLoads = 200;
    auto start = Clock::now();
    for (int i = 0; i < kLoads; ++i) (void)engine::EquityTable::load(path);
    std::printf("load %s: %.0f us\n", path.c_str(), 1e6 * seconds(start) / kLoads);

    const engine::EquityTable stored = engine::EquityTable::load(path);
    const int aa = engine::classIndexFromName("AA"), kk = engine::classIndexFromName("KK");
    (void)engine::EquityTable::computeMatchup(aa, kk);  // builds the evaluator's tables
    start = Clock::now();
    const engine::MatchupCounts c = engine::EquityTable::computeMatchup(aa, kk);
    std::printf("AA v KK alone: %.1f ms (%llu boards, %s the stored table)\n", 1e3 * seconds(start),
                static_cast<unsigned long long>(c.total()), c == stored.counts(aa, kk) ? "equal to" : "DIFFERENT FROM");

    if (table) {
        start = Clock::now();
        const engine::EquityTable fresh = engine::EquityTable::compute(threads);
        const double wall = seconds(start);
        bool same = true;
        for (int a = 0; a < engine::kClasses; ++a)
            for (int b = 0; b < engine::kClasses; ++b) same = same && fresh.counts(a, b) == stored.counts(a, b);
        std::printf("full table: %.2f s wall on %u threads (%s the stored table)\n", wall, threads,
                    same ? "equal to" : "DIFFERENT FROM");
        if (!same) return 1;
    }
    return 0;
}
