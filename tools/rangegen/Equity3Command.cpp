/*
 * Either computes the three-way equity table and saves it, or loads a saved one and prints the
 * result for three hand classes. Naming hands on the command line selects printing; otherwise the
 * table is built. The exit code is 0 on success, 2 for a faulty command line or hand name, and 1
 * for failures while running.
 */
#include "Equity3Command.h"

#include "EquityOptions.h"
#include "EquityTable3.h"
#include "HandClass.h"
#include "ProgressBar.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: rangegen equity3 [--threads N] [--out PATH]\n"
    "       rangegen equity3 --show HAND HAND HAND [--table PATH]\n"
    "HAND is a class such as AA, AKs, T9o; a class may be given more than once.\n";

// Returns the exit code so that callers can report and leave in one statement.
int usage(const std::string& problem) {
    std::fprintf(stderr, "rangegen equity3: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

int show(const std::string& path, const std::vector<std::string>& names) {
    // `names` must hold at least three entries, as the loop reads indices 0 to 2. Names are
    // checked before the table is loaded, so a typing error costs no file access.
    std::array<int, 3> classes{};
    for (int i = 0; i < 3; ++i) {
        classes[i] = engine::classIndexFromName(names[i]);
        if (classes[i] < 0) return usage("not a hand class: " + names[i]);
    }
    const engine::EquityTable3 table = engine::EquityTable3::load(path);
    // Some triples have no deal at all: AA three times would need six aces. Testing this first
    // avoids printing percentages for a matchup that cannot occur.
    if (table.deals(classes[0], classes[1], classes[2]) == 0) {
        std::fprintf(stderr, "rangegen equity3: %s, %s and %s cannot be dealt together\n", names[0].c_str(), names[1].c_str(),
                     names[2].c_str());
        return 1;
    }
    const engine::ThreeWayCounts t = table.counts(classes[0], classes[1], classes[2]);
    const auto name = [&](int i) { return engine::HandClass::fromIndex(classes[i]).name(); };
    // Each hand's share of the pot and the pots it wins alone; then the pots split.
    for (int i = 0; i < 3; ++i)
        std::printf("%-4s %7.3f%%  alone %7.3f%%\n", name(i).c_str(), 100.0 * t.equity(i), 100.0 * t.winChance(i));
    // Starting j at i + 1 visits each pair once: 0-1, 0-2, 1-2.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            std::printf("split %s %s %7.3f%%\n", name(i).c_str(), name(j).c_str(), 100.0 * t.splitChance(i, j));
    std::printf("split by all three %7.3f%%\n", 100.0 * t.threeWaySplitChance());
    return 0;
}

int build(const std::string& path, unsigned threads) {
    // Zero means one thread per hardware thread. hardware_concurrency() may itself return 0 when
    // it cannot tell, hence the minimum of 1.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const auto start = std::chrono::steady_clock::now();
    constexpr auto kTriples = static_cast<long>(engine::EquityTable3::kTriples);
    std::fprintf(stderr, "Three-way equity of %ld class triples on %u threads\n", kTriples, threads);
    // Progress arrives as a fraction of 1, and the triple count is derived from it: 0.5 shows half
    // of kTriples.
    ProgressBar bar(1.0, kTriples);
    const engine::EquityTable3 table =
        engine::EquityTable3::compute(threads, [&](double done) { bar.show(done, static_cast<long>(done * kTriples)); });
    bar.finish();
    table.save(path);
    // Taken after save(), so the reported time includes writing the file.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("three-way equity table: %s (%.1f s) on %u threads, written to %s\n", ProgressBar::duration(wall).c_str(),
                wall, threads, path.c_str());
    return 0;
}

}  // namespace

int runEquity3Command(int argc, char** argv) {
    EquityOptions options;
    try {
        // Parsing has its own try block so that a bad option prints the usage text and returns 2,
        // while an exception from building or showing prints only its message and returns 1.
        options = EquityOptions::parse(argc, argv, 3, engine::EquityTable3::defaultPath());
    } catch (const std::invalid_argument& e) {
        return usage(e.what());
    }
    try {
        return options.shown.empty() ? build(options.out, options.threads) : show(options.table, options.shown);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rangegen equity3: %s\n", e.what());
        return 1;
    }
}
