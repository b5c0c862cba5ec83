#include "BuildDbCommand.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "CommandLine.h"
#include "DominanceRules.h"
#include "EquityTable.h"
#include "IniConfig.h"
#include "MatchupMatrix.h"
#include "ProgressBar.h"
#include "PushFoldGame.h"
#include "RangeDatabaseWriter.h"
#include "SituationRows.h"
#include "Situations.h"
#include "Solver.h"
#include "TripleSource.h"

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
    const CommandLine cl(args, {"out", "config", "equity", "equity3", "threads", "target", "max-in-pot"});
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
    const int maxInPot = int(cl.number("max-in-pot", 2));
    if (maxInPot != 2 && maxInPot != 3) throw std::invalid_argument("--max-in-pot is 2 or 3");
    std::unique_ptr<TripleMatchups> triples;
    if (maxInPot == 3) triples = loadTripleMatchups(cl.value("equity3"));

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
                    const PushFoldGame game(matchups, chain.players, ante, Situations::stackBigBlinds(tenths),
                                            chain.players >= 3 ? triples.get() : nullptr);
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
    long capped = 0, outOfBound = 0, emptyRanges = 0, pureSituations = 0, cycledSituations = 0;
    long long totalIterations = 0;
    std::vector<std::string> violations, outside;
    // Per seat code: the largest change of any of its ranges from one stack to the next.
    struct Jump {
        double points = -1;
        std::string where;
    };
    std::map<std::string, Jump> jumps;
    for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players)
        for (std::string_view ante : Situations::kAnteTexts) {
            const Chain& chain = *std::find_if(chains.begin(), chains.end(),
                                               [&](const Chain& c) { return c.players == players && c.ante == ante; });
            std::vector<RangeRow> below;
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
                pureSituations += r.pureEquilibrium();
                cycledSituations += r.cycledSpots > 0;
                if (r.mixed.seat > kRequired || r.pure.seat > kRequired) {
                    ++outOfBound;
                    char line[160];
                    std::snprintf(line, sizeof line, "%d players, ante %s, stack %s: %.4f mBB/hand (equilibrium %.4f)",
                                  players, chain.ante.c_str(), Situations::stackText(tenths).c_str(),
                                  r.pure.seat * 1000, r.mixed.seat * 1000);
                    outside.push_back(line);
                }
                const std::vector<RangeRow> rows =
                    SituationRows::rows(players, chain.ante, Situations::stackText(tenths), r.ranges);
                for (std::size_t k = 0; k < rows.size(); ++k) {
                    const RangeRow& row = rows[k];
                    emptyRanges += row.hands.none();
                    for (const std::string& v : DominanceRules::violations(row.hands))
                        violations.push_back(std::to_string(players) + " players, ante " + row.ante + ", stack " +
                                             row.blinds + ", " + row.action + " " + row.shovePosition +
                                             (row.callPosition.empty() ? "" : " " + row.callPosition) + ": " + v);
                    if (!below.empty()) {
                        const double change = std::abs(RangeNotation::combos(row.hands) -
                                                       RangeNotation::combos(below[k].hands)) * 100.0 / kCombos;
                        Jump& j = jumps[row.action == "Shove" ? row.shovePosition : row.callPosition];
                        if (change > j.points)
                            j = {change, std::to_string(players) + " players, ante " + row.ante + ", " + row.action +
                                             " " + row.shovePosition +
                                             (row.callPosition.empty() ? "" : " " + row.callPosition) + ", " +
                                             below[k].blinds + " -> " + row.blinds + " BB: " +
                                             RangeNotation::percentage(below[k].hands) + " -> " +
                                             RangeNotation::percentage(row.hands)};
                    }
                    writer.add(players, row);
                }
                below = rows;
            }
        }
    writer.write(out);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("situations: %ld on %u threads, at most %d players in a pot, solved in %s; database written, wall "
                "time %s (%.1f s)\n",
                situations, threads, maxInPot, ProgressBar::duration(solveSeconds).c_str(),
                ProgressBar::duration(wall).c_str(), wall);
    std::printf("iterations: %lld in all, most %.0f (%s)\n", totalIterations, iterations.value, iterations.where.c_str());
    std::printf("worst exploitability, equilibrium: %.4f mBB/hand (%s); worst spot %.4f mBB (%s)\n",
                mixedSeat.value * 1000, mixedSeat.where.c_str(), mixedSpot.value * 1000, mixedSpot.where.c_str());
    std::printf("worst exploitability, shipped pure ranges: %.4f mBB/hand (%s); worst spot %.4f mBB (%s)\n",
                pureSeat.value * 1000, pureSeat.where.c_str(), pureSpot.value * 1000, pureSpot.where.c_str());
    std::printf("situations whose shipped ranges are a pure equilibrium: %ld of %ld; with a best-response cycle: %ld\n",
                pureSituations, situations, cycledSituations);
    std::printf("worst loss of a seat playing its shipped ranges against the equilibrium: %.4f mBB/hand (%s)\n",
                rangeLoss.value * 1000, rangeLoss.where.c_str());
    std::printf("stopped at the iteration cap short of the %.4f mBB target: %ld; above %.1f mBB: %ld; empty ranges: %ld\n",
                options.target * 1000, capped, kRequired * 1000, outOfBound, emptyRanges);
    for (const std::string& o : outside) std::printf("  %s\n", o.c_str());
    std::printf("largest change of a range between neighbouring stacks, by seat:\n");
    for (const std::string& seat : Situations::seats(Situations::kMaxPlayers))
        if (const auto it = jumps.find(seat); it != jumps.end())
            std::printf("  %-5s %5.1f points (%s)\n", seat.c_str(), it->second.points, it->second.where.c_str());
    std::printf("dominance violations: %zu\n", violations.size());
    for (const std::string& v : violations) std::printf("  %s\n", v.c_str());
    std::printf("%s: %zu rows, %zu distinct ranges, %.1f MB\n", out.c_str(), writer.rowCount(), writer.rangeCount(),
                std::filesystem::file_size(out) / 1e6);
    return outOfBound == 0 && violations.empty() ? 0 : 1;
}
