#include "BuildDbCommand.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <functional>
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

// One table size and ante, by stack from 1 BB up.
struct Chain {
    int players;
    std::string ante;
    std::vector<SolveResult> results;
};

// One shover's spot along the stacks 1 BB up, each stack warm-started from
// the spot's own ranges at the stack below, so a chain runs on one thread
// and its results do not depend on how the chains are spread over the
// cores. With no ante the spot is the same game at every table with as many
// seats behind the shover: it is solved once, at the largest table, and
// copied to the others.
struct SpotChain {
    Chain* chain;
    int shover;
    long cost;  // work units of one stack
    std::vector<std::pair<Chain*, int>> copies;  // (table, shover there)
};

// What one stack of a spot costs: a decision for every seat behind the
// shover, each weighed by the seats before it, and with three players in a
// pot an overcall for every caller a seat sits behind.
long spotCost(int behind, bool threeWay) {
    const long m = behind;
    return m * (m + 1) / 2 + (threeWay ? m * (m - 1) * (m + 1) / 6 : 0);
}

struct Worst {
    double value = -1;
    std::string where;
    void see(double v, const Chain& c, int stack) {
        if (v <= value) return;
        value = v;
        where = std::to_string(c.players) + " players, ante " + c.ante + ", stack " + Situations::stackText(stack);
    }
};

// The comma-separated values of an option, none when it is not given.
std::vector<std::string> listOption(const CommandLine& cl, const std::string& name) {
    std::vector<std::string> out;
    const std::optional<std::string> v = cl.value(name);
    if (!v) return out;
    std::size_t from = 0;
    while (from <= v->size()) {
        const std::size_t comma = std::min(v->find(',', from), v->size());
        out.push_back(v->substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}

}  // namespace

int runBuildDbCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args,
                         {"out", "config", "equity", "equity3", "threads", "target", "max-in-pot", "players", "ante"});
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
    const int maxInPot = int(cl.number("max-in-pot", 3));
    if (maxInPot != 2 && maxInPot != 3) throw std::invalid_argument("--max-in-pot is 2 or 3");
    std::unique_ptr<TripleMatchups> triples;
    if (maxInPot == 3) triples = loadTripleMatchups(cl.value("equity3"));

    // A part of the grid, to check a change quickly: some table sizes and
    // antes (with no ante, the largest table size chosen stands in for ten).
    std::vector<int> tableSizes;
    for (const std::string& p : listOption(cl, "players")) {
        const int n = std::stoi(p);
        if (n < Situations::kMinPlayers || n > Situations::kMaxPlayers || std::to_string(n) != p)
            throw std::invalid_argument("--players takes table sizes 2 to 10");
        tableSizes.push_back(n);
    }
    std::vector<std::string> antes = listOption(cl, "ante");
    for (const std::string& a : antes)
        if (std::find(Situations::kAnteTexts.begin(), Situations::kAnteTexts.end(), a) == Situations::kAnteTexts.end())
            throw std::invalid_argument("--ante takes 0, 10, 12.5, 16.666 or 25");
    if (antes.empty()) antes.assign(Situations::kAnteTexts.begin(), Situations::kAnteTexts.end());
    if (tableSizes.empty())
        for (int n = Situations::kMinPlayers; n <= Situations::kMaxPlayers; ++n) tableSizes.push_back(n);
    std::sort(tableSizes.rbegin(), tableSizes.rend());
    tableSizes.erase(std::unique(tableSizes.begin(), tableSizes.end()), tableSizes.end());
    const int largest = tableSizes.front();

    std::vector<Chain> chains;
    chains.reserve(tableSizes.size() * antes.size());
    for (int players : tableSizes)
        for (const std::string& ante : antes) {
            Chain& c = chains.emplace_back(Chain{players, ante, {}});
            c.results.assign(Situations::kStacks, SolveResult(players));
        }
    const auto hasChain = [&](int players, std::string_view ante) {
        return std::any_of(chains.begin(), chains.end(),
                           [&](const Chain& c) { return c.players == players && c.ante == ante; });
    };
    const auto chainOf = [&](int players, std::string_view ante) -> Chain& {
        return *std::find_if(chains.begin(), chains.end(),
                             [&](const Chain& c) { return c.players == players && c.ante == ante; });
    };
    std::vector<SpotChain> spotChains;
    for (Chain& c : chains)
        for (int shover = 0; shover + 1 < c.players; ++shover) {
            const int behind = c.players - 1 - shover;
            const bool noAnte = Situations::anteBigBlinds(c.ante) == 0;
            if (noAnte && c.players != largest) continue;
            SpotChain& sc = spotChains.emplace_back(SpotChain{&c, shover, spotCost(behind, maxInPot == 3), {}});
            if (noAnte)
                for (int players = behind + 1; players < largest; ++players)
                    if (hasChain(players, c.ante)) sc.copies.emplace_back(&chainOf(players, c.ante), players - 1 - behind);
        }
    // The heaviest first, so that the last chains to finish are short ones.
    std::stable_sort(spotChains.begin(), spotChains.end(),
                     [](const SpotChain& a, const SpotChain& b) { return a.cost > b.cost; });
    double totalWork = 0;
    for (const SpotChain& sc : spotChains) totalWork += double(sc.cost) * Situations::kStacks;

    std::atomic<long> spotsDone{0};
    std::atomic<long> workDone{0};
    const auto game = [&](const Chain& c, int s) {
        return PushFoldGame(matchups, c.players, Situations::anteBigBlinds(c.ante),
                            Situations::stackBigBlinds(Situations::kMinStackTenths + s),
                            c.players >= 3 ? triples.get() : nullptr);
    };
    // Runs tasks 0..count-1 over the threads while `meanwhile` runs here.
    const auto runPool = [&](std::size_t count, const std::function<void(std::size_t)>& task,
                             const std::function<void()>& meanwhile) {
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                for (std::size_t k = next++; k < count; k = next++) task(k);
            });
        meanwhile();
        for (std::thread& t : pool) t.join();
    };
    const long situations = long(chains.size()) * Situations::kStacks;
    const long spots = long(spotChains.size()) * Situations::kStacks;
    ProgressBar bar(totalWork, spots);
    runPool(
        spotChains.size(),
        [&](std::size_t k) {
            const SpotChain& sc = spotChains[k];
            Chain& c = *sc.chain;
            for (int s = 0; s < Situations::kStacks; ++s) {
                const StrategyProfile* warm = s > 0 ? &c.results[s - 1].ranges : nullptr;
                Solver(game(c, s), options).solveSpot(sc.shover, warm, c.results[s]);
                for (const auto& [table, shover] : sc.copies) table->results[s].copySpot(shover, c.results[s], sc.shover);
                ++spotsDone;
                workDone += sc.cost;
            }
        },
        [&] {
            while (spotsDone < spots) {
                bar.show(double(workDone), spotsDone);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
    bar.finish();
    // A seat's gains add up over the spots it plays, which only the whole
    // table shows: once every spot is in, each table solved (with no ante
    // the ten-player one, for every table size) is rebalanced stack by
    // stack, and a stack that changed is the warm start of the one above,
    // which is solved again, until a stack comes out as it was.
    std::vector<std::pair<Chain*, std::vector<const SpotChain*>>> solvedTables;
    for (const SpotChain& sc : spotChains) {
        auto it = std::find_if(solvedTables.begin(), solvedTables.end(),
                               [&](const auto& t) { return t.first == sc.chain; });
        if (it == solvedTables.end()) it = solvedTables.insert(solvedTables.end(), {sc.chain, {}});
        it->second.push_back(&sc);
    }
    std::atomic<long> rebalanced{0}, solvedAgain{0};
    const auto rebalanceStart = std::chrono::steady_clock::now();
    runPool(
        solvedTables.size(),
        [&](std::size_t k) {
            Chain& c = *solvedTables[k].first;
            bool moved = false;  // the stack below holds other ranges than its spots were solved from
            for (int s = 0; s < Situations::kStacks; ++s) {
                const PushFoldGame g = game(c, s);
                const Solver solver(g, options);
                const bool again = moved;
                if (again) {
                    const StrategyProfile first = c.results[s].ranges;
                    // The last tables to settle run here alone, so their spots share the idle cores.
                    std::vector<std::thread> team;
                    for (const SpotChain* sc : solvedTables[k].second)
                        team.emplace_back(
                            [&, sc] { solver.solveSpot(sc->shover, &c.results[s - 1].ranges, c.results[s]); });
                    for (std::thread& t : team) t.join();
                    solver.rebalance(c.results[s]);
                    moved = !(c.results[s].ranges == first);
                } else {
                    moved = solver.rebalance(c.results[s]);
                }
                rebalanced += moved && !again;
                solvedAgain += again;
                if (again || moved)
                    for (const SpotChain* sc : solvedTables[k].second)
                        for (const auto& [table, shover] : sc->copies)
                            table->results[s].copySpot(shover, c.results[s], sc->shover);
            }
        },
        [] {});
    const double rebalanceSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - rebalanceStart).count();
    runPool(
        std::size_t(situations),
        [&](std::size_t k) {
            Chain& c = chains[k / Situations::kStacks];
            const int s = int(k % Situations::kStacks);
            Solver(game(c, s), options).summarise(c.results[s]);
        },
        [] {});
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
    for (auto size = tableSizes.rbegin(); size != tableSizes.rend(); ++size)
        for (const std::string& ante : antes) {
            const int players = *size;
            const Chain& chain = chainOf(players, ante);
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
                if (r.mixed.seat > options.bound || r.pure.seat > options.bound) {
                    ++outOfBound;
                    char line[160];
                    std::snprintf(line, sizeof line, "%d players, ante %s, stack %s: %.4f mBB/hand (equilibrium %.4f)",
                                  players, chain.ante.c_str(), Situations::stackText(tenths).c_str(),
                                  r.pure.seat * 1000, r.mixed.seat * 1000);
                    outside.push_back(line);
                }
                const std::string blinds = Situations::stackText(tenths);
                const std::vector<RangeRow> rows = SituationRows::rows(players, chain.ante, blinds, r.ranges, &r.average);
                const std::vector<RangeRow> overcalls =
                    SituationRows::overcallRows(players, chain.ante, blinds, r.ranges, &r.average);
                const auto check = [&](const RangeRow& row) {
                    emptyRanges += row.hands.none();
                    for (const std::string& v : DominanceRules::violations(row.hands))
                        violations.push_back(std::to_string(players) + " players, ante " + row.ante + ", stack " +
                                             row.blinds + ", " + row.action + " " + row.shovePosition +
                                             (row.callPosition.empty() ? "" : " " + row.callPosition) +
                                             (row.overcallPosition.empty() ? "" : " " + row.overcallPosition) + ": " +
                                             v);
                    writer.add(players, row);
                };
                for (std::size_t k = 0; k < rows.size(); ++k) {
                    const RangeRow& row = rows[k];
                    check(row);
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
                }
                for (const RangeRow& row : overcalls) check(row);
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
    std::printf("stacks rebalanced across their spots: %ld; stacks above them solved again: %ld; in %.1f s\n",
                long(rebalanced), long(solvedAgain), rebalanceSeconds);
    std::printf("stopped at the iteration cap short of the %.4f mBB target: %ld; above %.1f mBB: %ld; empty ranges: %ld\n",
                options.target * 1000, capped, options.bound * 1000, outOfBound, emptyRanges);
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
