// Equity figures: the heads-up table's full enumeration on all threads, one
// class pair and one three-way class triple computed alone on one thread,
// and loading the stored tables.
//   bench_equity [--threads N] [--skip-table]
#include "EquityTable.h"
#include "EquityTable3.h"
#include "HandClass.h"
#include "ThreeWayEquity.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
// Fractional seconds since a moment read from the steady clock, which never runs backwards, so a
// change to the system time can't spoil a figure. Callers pass it as an argument to printf or
// store it first, so printing isn't timed.
double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

}  // namespace

int main(int argc, char** argv) {
    // hardware_concurrency may return 0 when the count can't be told, hence the floor of one
    // thread.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    bool table = true;
    for (int i = 1; i < argc; ++i) {
        // A --threads with nothing after it fails the i + 1 test and ends in the usage message
        // with exit code 2. atoi gives 0 for text that isn't a number, which the floor turns into
        // one thread.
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
    // The clock spans all 200 loads and the print divides by that count, so 0.01 s in total would
    // show as 50 us a load.
    for (int i = 0; i < kLoads; ++i) (void)engine::EquityTable::load(path);
    std::printf("load %s: %.0f us\n", path.c_str(), 1e6 * seconds(start) / kLoads);

    const engine::EquityTable stored = engine::EquityTable::load(path);
    const int aa = engine::classIndexFromName("AA"), kk = engine::classIndexFromName("KK");
    (void)engine::EquityTable::computeMatchup(aa, kk);  // builds the evaluator's tables
    // Starts above any real time, so the first run replaces it. Taking the least of five runs
    // drops those that other work on the machine slowed down.
    double bestPair = 1e30;
    engine::MatchupCounts c;
    for (int run = 0; run < 5; ++run) {
        start = Clock::now();
        c = engine::EquityTable::computeMatchup(aa, kk);
        bestPair = std::min(bestPair, seconds(start));
    }
    // A mismatch here is only printed; it doesn't change the exit code, unlike one in the full
    // table.
    std::printf("AA v KK alone: %.3f ms (%llu boards, %s the stored table)\n", 1e3 * bestPair,
                static_cast<unsigned long long>(c.total()), c == stored.counts(aa, kk) ? "equal to" : "DIFFERENT FROM");

    // The three-way triples with the most deals (1,728) or the fewest
    // patterns of suits, each the best of a few runs.
    const engine::EquityTable3 stored3 = engine::EquityTable3::load(engine::EquityTable3::defaultPath());
    // This times a second load of the same path, after the untimed one that gave stored3, so the
    // file has been read just before.
    start = Clock::now();
    (void)engine::EquityTable3::load(engine::EquityTable3::defaultPath());
    std::printf("load %s: %.1f ms\n", engine::EquityTable3::defaultPath().c_str(), 1e3 * seconds(start));
    for (const auto& names : {std::array<const char*, 3>{"AKo", "QJo", "T9o"}, std::array<const char*, 3>{"AA", "KK", "QQ"},
                              std::array<const char*, 3>{"AKs", "QJs", "T9s"}}) {
        const int x = engine::classIndexFromName(names[0]), y = engine::classIndexFromName(names[1]),
                  z = engine::classIndexFromName(names[2]);
        // Reset for each triple, or a fast triple's time would carry over to the slower ones after
        // it.
        double best = 1e30;
        engine::ThreeWayCounts t;
        for (int run = 0; run < 5; ++run) {
            start = Clock::now();
            t = engine::ThreeWayEquity::compute(x, y, z);
            best = std::min(best, seconds(start));
        }
        std::printf("%s v %s v %s alone: %.2f ms (%llu deals; %.3f%% %.3f%% %.3f%%; %s the stored table)\n", names[0], names[1],
                    names[2], 1e3 * best, static_cast<unsigned long long>(t.deals), 100 * t.equity(0), 100 * t.equity(1),
                    100 * t.equity(2), t == stored3.counts(x, y, z) ? "equal to" : "DIFFERENT FROM");
    }

    if (table) {
        start = Clock::now();
        const engine::EquityTable fresh = engine::EquityTable::compute(threads);
        // The wall time is taken before the comparison below, which would otherwise count as part
        // of the computation.
        const double wall = seconds(start);
        bool same = true;
        // Compares every ordered pair, a class against itself included. Once same is false the &&
        // skips the remaining look-ups.
        for (int a = 0; a < engine::kClasses; ++a)
            for (int b = 0; b < engine::kClasses; ++b) same = same && fresh.counts(a, b) == stored.counts(a, b);
        std::printf("full table: %.2f s wall on %u threads (%s the stored table)\n", wall, threads,
                    same ? "equal to" : "DIFFERENT FROM");
        if (!same) return 1;
    }
    return 0;
}
