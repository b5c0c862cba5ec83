/*
 * Runs the heads-up equity subcommand: the parsed options lead either to printing one matchup from
 * a stored table or to computing the whole table and saving it. Bad options and unknown hand names
 * print the usage and return 2, while exceptions from loading, computing or saving return 1.
 * Results go to stdout; progress and errors go to stderr.
 */
#include "EquityCommand.h"

#include "EquityOptions.h"
#include "EquityTable.h"
#include "HandClass.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: rangegen equity [--threads N] [--out PATH]\n"
    "       rangegen equity --show HAND HAND [--table PATH]\n"
    "HAND is a class such as AA, AKs, T9o.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "rangegen equity: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

int show(const std::string& path, std::string_view first, std::string_view second) {
    const int a = engine::classIndexFromName(first), b = engine::classIndexFromName(second);
    // A negative index means the name is no hand class. This is checked before the table is
    // loaded, and when both names are bad only the first is reported.
    if (a < 0 || b < 0) return usage("not a hand class: " + std::string(a < 0 ? first : second));
    const engine::EquityTable table = engine::EquityTable::load(path);
    const engine::MatchupCounts& c = table.counts(a, b);
    const std::string na = engine::HandClass::fromIndex(a).name(), nb = engine::HandClass::fromIndex(b).name();
    std::printf("%s v %s: %d combo pairs x %llu boards = %llu\n", na.c_str(), nb.c_str(), table.comboPairs(a, b),
                static_cast<unsigned long long>(engine::EquityTable::kBoardsPerComboPair),
                static_cast<unsigned long long>(c.total()));
    std::printf("win  %llu\ntie  %llu\nlose %llu\n", static_cast<unsigned long long>(c.win),
                static_cast<unsigned long long>(c.tie), static_cast<unsigned long long>(c.lose));
    std::printf("equity %s %.6f, %s %.6f\n", na.c_str(), table.equity(a, b), nb.c_str(), table.equity(b, a));
    return 0;
}

int build(const std::string& path, unsigned threads) {
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    const engine::EquityTable table = engine::EquityTable::compute(threads, [&](double done) {
        const double t = elapsed();
        // Assumes a steady pace: 10 s spent at done = 0.25 gives 10 * 0.75 / 0.25 = 30 s left. At
        // 0 there is no pace yet, and the test avoids dividing by zero.
        const double eta = done > 0.0 ? t * (1.0 - done) / done : 0.0;
        std::fprintf(stderr, "\rEquity table on %u threads: %5.1f%%  %6.1f s  ETA %6.1f s ", threads, 100.0 * done, t, eta);
        std::fflush(stderr);
    });
    std::fprintf(stderr, "\n");
    table.save(path);
    std::printf("equity table: %.2f s on %u threads, written to %s\n", elapsed(), threads, path.c_str());
    return 0;
}

}  // namespace

int runEquityCommand(int argc, char** argv) {
    EquityOptions options;
    // Parsing has its own try so that only option errors bring up the usage text.
    try {
        options = EquityOptions::parse(argc, argv, 2, engine::EquityTable::defaultPath());
    } catch (const std::invalid_argument& e) {
        return usage(e.what());
    }
    try {
        // parse was told 2 hands, so a non-empty shown holds exactly two entries.
        return options.shown.empty() ? build(options.out, options.threads)
                                     : show(options.table, options.shown[0], options.shown[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rangegen equity: %s\n", e.what());
        return 1;
    }
}
