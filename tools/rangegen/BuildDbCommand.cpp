#include "BuildDbCommand.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "CommandLine.h"
#include "EquityTable.h"
#include "IniConfig.h"
#include "MatchupMatrix.h"
#include "ProgressBar.h"
#include "PushFoldGame.h"
#include "RangeDatabaseWriter.h"
#include "SituationRows.h"
#include "Situations.h"
#include "Solver.h"

using namespace engine;

namespace {

// One table size and ante: its stacks are solved in order, each warm-started
// from the ranges of the stack below, so a chain runs on one thread and its
// results do not depend on how the chains are spread over the cores.
struct Chain {
    int players;
    std::string ante;
    std::vector<SolveResult> results;  // by stack, from 1 BB up
};

// No seat may gain more than this by deviating from a shipped equilibrium;
// the solver aims far lower (SolverOptions::target).
constexpr double kRequired = 0.0005;

struct Worst {
    double value = -1;
    std::string where;
    void see(double v, const Chain& c, int stack) {
        if (v <= value) return;
        value = v;
        where = std::to_string(c.players) + " players, ante " + c.ante + ", stack " + Situations::stackText(stack);
    }
};

}  // namespace

int runBuildDbCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args, {"out", "config", "equity", "threads", "target"});
    const std::string out = cl.value("out", JAMLET_ENGINE_DATA_DIR "/../../db/jamletssecure.sqlite");
    const std::string configPath = cl.value("config", IniConfig::defaultPath());
    const auto key = IniConfig::load(configPath).value("database", "key");
    if (!key) throw std::runtime_error("no [database] key in " + configPath);
    RangeDatabaseWriter writer(*key);

    unsigned threads = unsigned(cl.number("threads", 0));
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    SolverOptions options;
    options.target = cl.number("target", options.target * 1000) / 1000.0;

    const auto start = std::chrono::steady_clock::now();
    const EquityTable table = EquityTable::load(cl.value("equity", EquityTable::defaultPath()));
    const MatchupMatrix matchups(table);

    std::vector<Chain> chains;
    for (int players = Situations::kMaxPlayers; players >= Situations::kMinPlayers; --players)
        for (std::string_view ante : Situations::kAnteTexts) chains.push_back({players, std::string(ante), {}});
    const auto cost = [](int players) { return double(players) * (players - 1) / 2; };
    double totalWork = 0;
    for (const Chain& c : chains) totalWork += cost(c.players) * Situations::kStacks;

    std::atomic<std::size_t> nextChain{0};
    std::atomic<long> situationsDone{0};
    std::atomic<long> workDone{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (std::size_t c = nextChain++; c < chains.size(); c = nextChain++) {
                Chain& chain = chains[c];
                const double ante = Situations::anteBigBlinds(chain.ante);
                for (int tenths = Situations::kMinStackTenths; tenths <= Situations::kMaxStackTenths; ++tenths) {
                    const PushFoldGame game(matchups, chain.players, ante, Situations::stackBigBlinds(tenths));
                    const StrategyProfile* warm = chain.results.empty() ? nullptr : &chain.results.back().ranges;
                    chain.results.push_back(Solver(game, options).solve(warm));
                    ++situationsDone;
                    workDone += long(cost(chain.players));
                }
            }
        });
    const long situations = long(chains.size()) * Situations::kStacks;
    ProgressBar bar(totalWork, situations);
    while (situationsDone < situations) {
        bar.show(double(workDone), situationsDone);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    for (std::thread& t : pool) t.join();
    bar.finish();
    const double solveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Worst mixedSeat, mixedSpot, pureSeat, pureSpot, rangeLoss, iterations;
    long capped = 0, outOfBound = 0, emptyRanges = 0;
    long long totalIterations = 0;
    for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players)
        for (std::string_view ante : Situations::kAnteTexts) {
            const Chain& chain = *std::find_if(chains.begin(), chains.end(),
                                               [&](const Chain& c) { return c.players == players && c.ante == ante; });
            for (int s = 0; s < Situations::kStacks; ++s) {
                const int tenths = Situations::kMinStackTenths + s;
                const SolveResult& r = chain.results[s];
                mixedSeat.see(r.mixed.seat, chain, tenths);
                mixedSpot.see(r.mixed.spot, chain, tenths);
                pureSeat.see(r.pure.seat, chain, tenths);
                pureSpot.see(r.pure.spot, chain, tenths);
                rangeLoss.see(r.rangeLoss, chain, tenths);
                iterations.see(r.iterations, chain, tenths);
                totalIterations += r.iterations;
                capped += !r.converged;
                outOfBound += r.mixed.seat > kRequired || r.mixed.spot > kRequired;
                for (const RangeRow& row :
                     SituationRows::rows(players, chain.ante, Situations::stackText(tenths), r.ranges)) {
                    emptyRanges += row.hands.none();
                    writer.add(players, row);
                }
            }
        }
    writer.write(out);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("situations: %ld on %u threads, solved in %s; database written, wall time %s (%.1f s)\n", situations,
                threads, ProgressBar::duration(solveSeconds).c_str(), ProgressBar::duration(wall).c_str(), wall);
    std::printf("iterations: %lld in all, most %.0f (%s)\n", totalIterations, iterations.value, iterations.where.c_str());
    std::printf("worst exploitability, equilibrium: %.3f mBB/hand (%s); worst spot %.3f mBB (%s)\n",
                mixedSeat.value * 1000, mixedSeat.where.c_str(), mixedSpot.value * 1000, mixedSpot.where.c_str());
    std::printf("worst exploitability, shipped pure ranges: %.3f mBB/hand (%s); worst spot %.3f mBB (%s)\n",
                pureSeat.value * 1000, pureSeat.where.c_str(), pureSpot.value * 1000, pureSpot.where.c_str());
    std::printf("worst loss of a seat playing its shipped ranges against the equilibrium: %.4f mBB/hand (%s)\n",
                rangeLoss.value * 1000, rangeLoss.where.c_str());
    std::printf("stopped at the iteration cap short of the %.3f mBB target: %ld; above %.1f mBB: %ld; empty ranges: %ld\n",
                options.target * 1000, capped, kRequired * 1000, outOfBound, emptyRanges);
    std::printf("%s: %zu rows, %zu distinct ranges, %.1f MB\n", out.c_str(), writer.rowCount(), writer.rangeCount(),
                std::filesystem::file_size(out) / 1e6);
    return outOfBound == 0 ? 0 : 1;
}
