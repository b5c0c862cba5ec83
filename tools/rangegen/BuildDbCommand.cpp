#include "BuildDbCommand.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <stdexcept>
#include <thread>

#include "CommandLine.h"
#include "DatabaseOptions.h"
#include "DominanceRules.h"
#include "EquityTable.h"
#include "IniConfig.h"
#include "MatchupMatrix.h"
#include "ProjectFiles.h"
#include "ProgressBar.h"
#include "PureRangeSearch.h"
#include "PushFoldGame.h"
#include "RangeDatabaseReader.h"
#include "RangeDatabaseWriter.h"
#include "SituationRows.h"
#include "StackChains.h"
#include "Situations.h"
#include "Solver.h"
#include "SolverFlags.h"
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

const std::vector<std::string> kOptions{"out",        "config",  "equity", "equity3", "threads", "target",
                                        "max-in-pot", "players", "ante",   "payouts", "chip-db"};

// `args` with the option `name` set to `value`, added when it is not there.
std::vector<std::string> withOption(std::vector<std::string> args, const std::string& name, const std::string& value) {
    const auto at = std::find(args.begin(), args.end(), "--" + name);
    if (at == args.end()) {
        args.push_back("--" + name);
        args.push_back(value);
    } else {
        *std::next(at) = value;
    }
    return args;
}

// `--payouts all`: chip EV into its file, then each payout model into the
// file beside it that the app looks for, each reading the chip file just
// built for its heads-up rows.
int buildEveryModel(const std::vector<std::string>& args) {
    const CommandLine cl(args, kOptions);
    if (cl.value("chip-db")) throw std::invalid_argument("--payouts all builds the chip database it reads: no --chip-db");
    const std::string chip = cl.value("out", modelDatabaseFile(std::nullopt));
    // A model's file is written even where some situation is past the
    // bound (its report lists them, and the status says so): the others
    // are built all the same, and the status is the worst of them.
    int status = runBuildDbCommand(withOption(withOption(args, "payouts", "chip"), "out", chip));
    for (PayoutModel model : kPayoutModels) {
        if (model == PayoutModel::Chip) continue;
        std::printf("\n");
        std::vector<std::string> modelArgs = withOption(args, "payouts", std::string(payoutModelName(model)));
        modelArgs = withOption(withOption(modelArgs, "out", modelFileBeside(chip, model)), "chip-db", chip);
        status = std::max(status, runBuildDbCommand(modelArgs));
    }
    return status;
}

}  // namespace

int runBuildDbCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args, kOptions);
    if (cl.value("payouts") == "all") return buildEveryModel(args);
    const std::optional<PayoutModel> model = payoutsOption(cl);
    const std::string out = cl.value("out", modelDatabaseFile(model));
    const std::string configPath = cl.value("config", IniConfig::defaultPath());
    const auto key = IniConfig::load(configPath).value("database", "key");
    if (!key) throw std::runtime_error("no [database] key in " + configPath);
    // A payout model's file holds every row in compact storage, behind views with the chip file's names.
    RangeDatabaseWriter writer(*key, model ? RangeDatabaseWriter::Form::Model : RangeDatabaseWriter::Form::Chip);

    unsigned threads = unsigned(cl.number("threads", 0));
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    const SolverOptions options = solverOptions(cl);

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
            // Under payouts the prizes depend on the table size and a folded
            // seat climbs as others bust: no spot is another table's.
            const bool noAnte = Situations::anteBigBlinds(c.ante) == 0 && !model;
            if (noAnte && c.players != largest) continue;
            SpotChain& sc = spotChains.emplace_back(SpotChain{&c, shover, spotCost(behind, maxInPot == 3), {}});
            if (noAnte)
                for (int players = behind + 1; players < largest; ++players)
                    if (hasChain(players, c.ante)) sc.copies.emplace_back(&chainOf(players, c.ante), players - 1 - behind);
        }
    // The heaviest first, so that the last chains to finish are short ones.
    // Under payouts a spot's shover folds into the later spots, which must
    // be solved first at each stack: the tables go heaviest first, each
    // from its last shover to its first, and a spot's chain waits for the
    // next one's at each stack. A chain waits only for chains taken from
    // the list before it, so every wait ends.
    const auto tableCost = [&](const Chain& c) { return spotCost(c.players - 1, maxInPot == 3); };
    if (model)
        std::stable_sort(spotChains.begin(), spotChains.end(), [&](const SpotChain& a, const SpotChain& b) {
            if (a.chain != b.chain) return tableCost(*a.chain) > tableCost(*b.chain);
            return a.shover > b.shover;
        });
    else
        std::stable_sort(spotChains.begin(), spotChains.end(),
                         [](const SpotChain& a, const SpotChain& b) { return a.cost > b.cost; });
    // By spot chain: the stacks solved so far, and the chain of the next shover at its table.
    std::vector<std::atomic<int>> stacksDone(spotChains.size());
    std::vector<int> nextSpot(spotChains.size(), -1);
    for (std::size_t k = 0; k < spotChains.size(); ++k)
        for (std::size_t l = 0; l < spotChains.size(); ++l)
            if (spotChains[l].chain == spotChains[k].chain && spotChains[l].shover == spotChains[k].shover + 1)
                nextSpot[k] = int(l);
    double totalWork = 0;
    for (const SpotChain& sc : spotChains) totalWork += double(sc.cost) * Situations::kStacks;

    std::atomic<long> spotsDone{0};
    std::atomic<long> workDone{0};
    // Under payouts, with the shovers' fold values the solve found (see Solver).
    const auto game = [&](const Chain& c, int s) {
        PushFoldGame g(matchups, c.players, Situations::anteBigBlinds(c.ante),
                       Situations::stackBigBlinds(Situations::kMinStackTenths + s),
                       c.players >= 3 ? triples.get() : nullptr, model);
        g.setSplitValues(PushFoldGame::SplitValues::ByShare);
        if (model) g.setFoldValues(c.results[s].foldValues);
        return g;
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
                if (model && nextSpot[k] >= 0)
                    while (stacksDone[std::size_t(nextSpot[k])].load() <= s)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const StrategyProfile* warm = s > 0 ? &c.results[s - 1].ranges : nullptr;
                // The solve sets this spot's fold value itself, from the later spots.
                PushFoldGame g(matchups, c.players, Situations::anteBigBlinds(c.ante),
                               Situations::stackBigBlinds(Situations::kMinStackTenths + s),
                               c.players >= 3 ? triples.get() : nullptr, model);
                g.setSplitValues(PushFoldGame::SplitValues::ByShare);
                Solver(g, options).solveSpot(sc.shover, warm, c.results[s]);
                ++stacksDone[k];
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
    const auto copyOut = [](const SpotChain& sc, int s) {
        for (const auto& [table, shover] : sc.copies) table->results[s].copySpot(shover, sc.chain->results[s], sc.shover);
    };
    // Still along the stacks: each decision's mixed hands chosen along its
    // whole chain (StackChains::steady), then each spot's gains with the
    // ranges it now ships.
    // One decision of a spot along the stacks: its ranges, the equilibrium's
    // frequencies, the clear threshold of each stack and the hands whose
    // choice there can matter.
    struct DecisionChain {
        Decision d;
        std::vector<HandSet> ranges, matters;
        std::vector<ClassVector> mixed;
        std::vector<double> clear;
    };
    // By spot chain and decision, the hands that matter at each stack: the
    // equilibrium's values tell, and the later passes change no frequency
    // of a hand that matters.
    std::vector<std::vector<std::vector<HandSet>>> mattering(spotChains.size()), aboveNoise(spotChains.size());
    const auto decisionChains = [&](std::size_t k) {
        const SpotChain& sc = spotChains[k];
        const Chain& c = *sc.chain;
        const std::vector<Decision> rows = StrategyProfile::spotRows(c.players, sc.shover);
        if (mattering[k].empty()) {
            mattering[k].assign(rows.size(), std::vector<HandSet>(Situations::kStacks));
            aboveNoise[k] = mattering[k];
            for (int s = 0; s < Situations::kStacks; ++s) {
                const PushFoldGame g = game(c, s);
                const SpotValues v = g.values(sc.shover, c.results[s].average);
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    HandSet& matters = mattering[k][i][s];
                    HandSet& noise = aboveNoise[k][i][s];
                    if (g.decides(sc.shover, rows[i].seat)) {
                        for (int h = 0; h < kClasses; ++h) {
                            matters[h] = v.at(rows[i]).matters(h);
                            noise[h] = v.at(rows[i]).aboveNoise(h);
                        }
                    } else {
                        matters.set();  // all in from the posts: every hand plays, and clearly
                        noise.set();
                    }
                }
            }
        }
        std::vector<DecisionChain> out;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            DecisionChain& dc = out.emplace_back(DecisionChain{rows[i], {}, mattering[k][i], {}, {}});
            for (const SolveResult& r : c.results) {
                dc.ranges.push_back(r.ranges.range(sc.shover, rows[i]));
                dc.mixed.push_back(r.average.at(sc.shover, rows[i]));
                dc.clear.push_back(r.bySpot[sc.shover].clear);
            }
        }
        return out;
    };
    const auto refreshGains = [&](const SpotChain& sc, int s) {
        const std::vector<double> g = game(*sc.chain, s).spotGains(sc.shover, sc.chain->results[s].ranges);
        SpotRecord& record = sc.chain->results[s].bySpot[sc.shover];
        record.gain = *std::max_element(g.begin(), g.end());
        record.equilibrium = record.gain < 1e-12;
    };
    const auto steadyStart = std::chrono::steady_clock::now();
    runPool(
        spotChains.size(),
        [&](std::size_t k) {
            const SpotChain& sc = spotChains[k];
            Chain& c = *sc.chain;
            const std::vector<DecisionChain> decisions = decisionChains(k);
            for (const DecisionChain& dc : decisions) {
                const std::vector<HandSet> steady = StackChains::steady(dc.ranges, dc.mixed, dc.clear, dc.matters);
                for (int s = 0; s < Situations::kStacks; ++s) {
                    c.results[s].ranges.setRange(sc.shover, dc.d, steady[s]);
                    // Where a hand's values are rounding noise any frequency
                    // is the equilibrium's: the one kept is the side shipped.
                    // A frequency within 0.01 of the side shipped is the
                    // iterations' tail, not a mix: it is kept as that side.
                    ClassVector& eq = c.results[s].average.at(sc.shover, dc.d);
                    const HandSet& noise = aboveNoise[k][std::size_t(&dc - decisions.data())][s];
                    for (int h = 0; h < kClasses; ++h) {
                        const bool in = steady[s][h];
                        if (!noise[h] || (in && eq[h] > 0.99) || (!in && eq[h] < 0.01)) eq[h] = in ? 1.0 : 0.0;
                    }
                }
            }
            for (int s = 0; s < Situations::kStacks; ++s) {
                refreshGains(sc, s);
                copyOut(sc, s);
            }
        },
        [] {});
    const double steadySeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - steadyStart).count();
    // A seat's gains add up over the spots it plays, which only the whole
    // table shows: once every spot is in, each table solved (with no ante
    // the ten-player one, for every table size) is rebalanced stack by
    // stack, among the mixed hands only.
    std::vector<std::pair<Chain*, std::vector<const SpotChain*>>> solvedTables;
    for (const SpotChain& sc : spotChains) {
        auto it = std::find_if(solvedTables.begin(), solvedTables.end(),
                               [&](const auto& t) { return t.first == sc.chain; });
        if (it == solvedTables.end()) it = solvedTables.insert(solvedTables.end(), {sc.chain, {}});
        it->second.push_back(&sc);
    }
    // Runs task(table, stack) over the threads for every solved table and
    // stack: each stack's spots and their copies are its own.
    const auto runStacks = [&](const std::function<void(std::size_t, int)>& task) {
        runPool(
            solvedTables.size() * Situations::kStacks,
            [&](std::size_t w) { task(w / Situations::kStacks, int(w % Situations::kStacks)); }, [] {});
    };
    std::atomic<long> rebalanced{0};
    const auto rebalanceStart = std::chrono::steady_clock::now();
    runStacks([&](std::size_t k, int s) {
        Chain& c = *solvedTables[k].first;
        if (Solver(game(c, s), options).rebalance(c.results[s])) {
            ++rebalanced;
            for (const SpotChain* sc : solvedTables[k].second) copyOut(*sc, s);
        }
    });
    const double rebalanceSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - rebalanceStart).count();
    const auto summariseAll = [&] {
        runPool(
            std::size_t(situations),
            [&](std::size_t k) {
                Chain& c = chains[k / Situations::kStacks];
                const int s = int(k % Situations::kStacks);
                Solver(game(c, s), options).summarise(c.results[s]);
            },
            [] {});
    };
    summariseAll();
    // Where a stack still leaves a seat more than the bound, its spots are
    // searched again with fewer hands held as clear, step by step.
    constexpr double kWider[] = {0.99, 0.999, 0.9995};
    const auto overBound = [&](const Chain& c, const std::vector<const SpotChain*>& spots, int s) {
        if (c.results[s].pure.seat > options.bound) return true;
        for (const SpotChain* sc : spots)
            for (const auto& copy : sc->copies)
                if (copy.first->results[s].pure.seat > options.bound) return true;
        return false;
    };
    std::vector<std::pair<std::size_t, int>> toWiden;
    for (std::size_t k = 0; k < solvedTables.size(); ++k)
        for (int s = 0; s < Situations::kStacks; ++s)
            if (overBound(*solvedTables[k].first, solvedTables[k].second, s)) toWiden.emplace_back(k, s);
    std::vector<std::string> widened(toWiden.size());
    runPool(
        toWiden.size(),
        [&](std::size_t w) {
            const auto [k, s] = toWiden[w];
            Chain& c = *solvedTables[k].first;
            const PushFoldGame g = game(c, s);
            // The worst seat at any table the stack's spots are played at.
            const auto worst = [&] {
                double w = c.results[s].pure.seat;
                for (const SpotChain* sc : solvedTables[k].second)
                    for (const auto& copy : sc->copies) w = std::max(w, copy.first->results[s].pure.seat);
                return w;
            };
            const SolveResult start = c.results[s];
            SolveResult best = start;
            double bestWorst = worst();
            std::string bestLine;
            for (double clear : kWider) {
                SolverOptions wider = options;
                wider.pure.clear = clear;
                SolveResult& r = c.results[s];
                for (const SpotChain* sc : solvedTables[k].second) {
                    const PureRangeSearch::Result p =
                        PureRangeSearch(g, sc->shover, wider.pure).improve(r.ranges, &r.average);
                    SpotRecord& record = r.bySpot[sc->shover];
                    record.equilibrium = p.equilibrium;
                    record.gain = p.gain;
                    record.clear = clear;
                }
                const Solver solver(g, wider);
                solver.rebalance(r);
                solver.summarise(r);
                for (const SpotChain* sc : solvedTables[k].second)
                    for (const auto& [table, shover] : sc->copies) {
                        table->results[s].copySpot(shover, r, sc->shover);
                        Solver(game(*table, s), wider).summarise(table->results[s]);
                    }
                char line[200];
                std::snprintf(line, sizeof line, "%d players, ante %s, stack %s: clear at %g / %g, %.4f mBB/hand",
                              c.players, c.ante.c_str(), Situations::stackText(Situations::kMinStackTenths + s).c_str(),
                              clear, 1 - clear, r.pure.seat * 1000);
                if (const double now = worst(); now < bestWorst) {
                    bestWorst = now;
                    best = r;
                    bestLine = line;
                }
                if (!overBound(c, solvedTables[k].second, s)) break;
            }
            widened[w] = bestLine;
            if (!(c.results[s].ranges == best.ranges)) {
                c.results[s] = best;
                for (const SpotChain* sc : solvedTables[k].second)
                    for (const auto& [table, shover] : sc->copies) {
                        table->results[s].copySpot(shover, best, sc->shover);
                        Solver(game(*table, s), options).summarise(table->results[s]);
                    }
            }
            if (bestLine.empty()) {
                char line[200];
                std::snprintf(line, sizeof line, "%d players, ante %s, stack %s: no widening helped, %.4f mBB/hand",
                              c.players, c.ante.c_str(), Situations::stackText(Situations::kMinStackTenths + s).c_str(),
                              bestWorst * 1000);
                widened[w] = line;
            }
        },
        [] {});
    // The rebalancing and the widening search single stacks: put back what
    // they left blinking, unless that takes a stack past twice the bound.
    // Then the same for the clear hands that blink, and for short runs of
    // them: there the solver found another of the stack's equilibria than
    // its neighbours'.
    std::atomic<long> mended{0}, unmended{0}, mendedClear{0}, unmendedClear{0};
    const auto mendPass = [&](bool clearToo, int longestRun) {
        // By table and stack: the (shover, decision, range) it mends. The
        // chains along the stacks are read first, every table at once, then
        // the stacks are mended one by one.
        using Change = std::tuple<int, Decision, HandSet>;
        std::vector<std::vector<std::vector<Change>>> changes(solvedTables.size(),
                                                              std::vector<std::vector<Change>>(Situations::kStacks));
        runPool(
            solvedTables.size(),
            [&](std::size_t k) {
                for (const SpotChain* sc : solvedTables[k].second)
                    for (DecisionChain& dc : decisionChains(std::size_t(sc - spotChains.data()))) {
                        const std::vector<bool> moved =
                            StackChains::mend(dc.ranges, dc.mixed, dc.clear, dc.matters, clearToo, longestRun);
                        for (int s = 0; s < Situations::kStacks; ++s)
                            if (moved[s]) changes[k][s].emplace_back(sc->shover, dc.d, dc.ranges[s]);
                    }
            },
            [] {});
        runStacks([&](std::size_t k, int s) {
            Chain& c = *solvedTables[k].first;
            const std::vector<const SpotChain*>& spots = solvedTables[k].second;
            if (changes[k][s].empty()) return;
            const SolveResult before = c.results[s];
            for (const auto& [shover, d, range] : changes[k][s]) c.results[s].ranges.setRange(shover, d, range);
            for (const SpotChain* sc : spots) refreshGains(*sc, s);
            // Holding still comes before the bound, up to twice the bound.
            const double bound = std::max(2 * options.bound, before.pure.seat);
            Solver(game(c, s), options).summarise(c.results[s]);
            bool within = c.results[s].pure.seat <= bound;
            for (const SpotChain* sc : spots)
                for (const auto& [table, shover] : sc->copies) {
                    SolveResult copy = table->results[s];
                    copy.copySpot(shover, c.results[s], sc->shover);
                    Solver(game(*table, s), options).summarise(copy);
                    within = within && copy.pure.seat <= std::max(2 * options.bound, table->results[s].pure.seat);
                }
            if (!within) {
                c.results[s] = before;
                ++(clearToo ? unmendedClear : unmended);
                return;
            }
            ++(clearToo ? mendedClear : mended);
            for (const SpotChain* sc : spots)
                for (const auto& [table, shover] : sc->copies) {
                    table->results[s].copySpot(shover, c.results[s], sc->shover);
                    Solver(game(*table, s), options).summarise(table->results[s]);
                }
        });
    };
    mendPass(false, 1);
    // Runs of up to three stacks first (they make a hand change side three
    // times or more), then whatever single stacks a refused run left.
    mendPass(true, 3);
    mendPass(true, 1);
    // The passes since the solve moved shipped ranges away from the
    // equilibrium they were chosen from: under payouts, where that leaves
    // the equilibrium past the bound, it is settled on them again.
    std::atomic<long> settled{0};
    if (model)
        runStacks([&](std::size_t k, int s) {
            Chain& c = *solvedTables[k].first;
            settled += Solver(game(c, s), options).settle(c.results[s]);
        });
    // Where the shipped ranges are still past twice the bound, no pure
    // ranges come within it: there they mix a few hands.
    std::atomic<long> mixedRanges{0};
    if (model)
        runStacks([&](std::size_t k, int s) {
            Chain& c = *solvedTables[k].first;
            mixedRanges += Solver(game(c, s), options).mixRanges(c.results[s]);
        });
    // Every pass so far valued a split three-way pot by its share, which
    // keeps the solve's sums at two rows of the three-way table and moves no
    // figure by more than about 0.01 mBB. What is shipped is measured with
    // every split valued exactly, the fold values worked out again from the
    // equilibrium; where that leaves the equilibrium past the bound or the
    // shipped ranges past the cap, they are settled and mixed again so.
    std::atomic<long> settledExactly{0}, mixedExactly{0};
    if (model)
        runStacks([&](std::size_t k, int s) {
            Chain& c = *solvedTables[k].first;
            SolveResult& r = c.results[s];
            PushFoldGame exact = game(c, s);
            exact.setSplitValues(PushFoldGame::SplitValues::Exact);
            r.foldValues = exact.foldValues(r.average);
            exact.setFoldValues(r.foldValues);
            const Solver solver(exact, options);
            solver.summarise(r);
            settledExactly += solver.settle(r);
            mixedExactly += solver.mixRanges(r);
        });
    const double solveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Worst mixedSeat, mixedSpot, pureSeat, pureSpot, rangeLoss, iterations;
    long capped = 0, outOfBound = 0, farOutOfBound = 0, emptyRanges = 0, pureSituations = 0, cycledSituations = 0;
    long long totalIterations = 0;
    long hiddenMixes = 0;
    long mixedHands = 0;  // hands the shipped strategy mixes, over every row
    std::pair<long, std::string> mostMixed{0, ""};
    std::vector<std::string> violations, outside;
    // Per seat code: the largest change of any of its ranges from one stack to the next.
    struct Jump {
        double points = -1;
        std::string where;
    };
    std::map<std::string, Jump> jumps;
    // With two players left tournament equity is linear in chips, so every
    // model's heads-up game is chip EV's up to a unit: its rows are the chip
    // database's, exactly (the model's own solve stops sooner in the smaller
    // unit, and without the chip build's shared no-ante spot).
    std::vector<RangeRow> chipHeadsUp;
    long headsUpDiffering = 0;
    if (model && std::find(tableSizes.begin(), tableSizes.end(), 2) != tableSizes.end()) {
        const std::string chipFile = cl.value("chip-db", modelDatabaseFile(std::nullopt));
        for (const RangeRow& row : RangeDatabaseReader(chipFile, *key).table(2))
            if (std::find(antes.begin(), antes.end(), row.ante) != antes.end()) chipHeadsUp.push_back(row);
        if (chipHeadsUp.empty()) throw std::runtime_error("no heads-up rows in " + chipFile);
    }
    const auto chipRowOf = [&](const RangeRow& row) -> const RangeRow* {
        for (const RangeRow& c : chipHeadsUp)
            if (c.ante == row.ante && c.blinds == row.blinds && c.action == row.action &&
                c.shovePosition == row.shovePosition && c.callPosition == row.callPosition)
                return &c;
        return nullptr;
    };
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
                farOutOfBound += r.mixed.seat > options.bound || r.pure.seat > 2 * options.bound;
                if (r.mixed.seat > options.bound || r.pure.seat > options.bound) {
                    ++outOfBound;
                    char line[160];
                    std::snprintf(line, sizeof line, "%d players, ante %s, stack %s: %.4f mBB/hand (equilibrium %.4f)",
                                  players, chain.ante.c_str(), Situations::stackText(tenths).c_str(),
                                  r.pure.seat * 1000, r.mixed.seat * 1000);
                    outside.push_back(line);
                }
                const std::string blinds = Situations::stackText(tenths);
                // The stored mix lists every class that does not play as the
                // range does: a clear hand the rules overrode is kept at
                // 0.999 or 0.001, not at a rounding that would hide it.
                StrategyProfile stored = r.average;
                for (int i = 0; i + 1 < players; ++i)
                    for (const Decision& d : StrategyProfile::spotRows(players, i)) {
                        ClassVector& f = stored.at(i, d);
                        const HandSet in = r.ranges.range(i, d);
                        for (int h = 0; h < kClasses; ++h) {
                            if (!in[h] && f[h] >= 0.9995) f[h] = 0.999, ++hiddenMixes;
                            if (in[h] && f[h] < 0.0005) f[h] = 0.001, ++hiddenMixes;
                        }
                    }
                const StrategyProfile* played = r.played ? &*r.played : nullptr;
                const std::vector<RangeRow> rows =
                    SituationRows::rows(players, chain.ante, blinds, r.ranges, &stored, played);
                const std::vector<RangeRow> overcalls =
                    SituationRows::overcallRows(players, chain.ante, blinds, r.ranges, &stored, played);
                const auto check = [&](const RangeRow& row) {
                    emptyRanges += row.hands.none();
                    for (const std::string& v : DominanceRules::violations(row.hands))
                        violations.push_back(std::to_string(players) + " players, ante " + row.ante + ", stack " +
                                             row.blinds + ", " + row.action + " " + row.shovePosition +
                                             (row.callPosition.empty() ? "" : " " + row.callPosition) +
                                             (row.overcallPosition.empty() ? "" : " " + row.overcallPosition) + ": " +
                                             v);
                    if (chipHeadsUp.empty() || players != 2) return writer.add(players, row);
                    const RangeRow* chip = chipRowOf(row);
                    if (!chip) throw std::runtime_error("the chip database lacks a heads-up row of " + row.blinds);
                    headsUpDiffering += !(chip->hands == row.hands);
                    writer.add(players, *chip);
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
                long mixedHere = 0;
                for (const std::vector<RangeRow>* some : {&rows, &overcalls})
                    for (const RangeRow& row : *some) mixedHere += std::count(row.play.begin(), row.play.end(), ':');
                mixedHands += mixedHere;
                if (mixedHere > mostMixed.first)
                    mostMixed = {mixedHere, std::to_string(players) + " players, ante " + chain.ante + ", " + blinds + " BB"};
                below = rows;
            }
        }
    // Clear hands overridden, among the hands that can matter, over the spots
    // solved, in all and by table, ante and stack for the report's list.
    long clearOverridden = 0, clearAgainstDefault = 0;
    std::map<std::tuple<int, std::string, int>, long> overriddenAt;
    for (std::size_t k = 0; k < spotChains.size(); ++k)
        for (const DecisionChain& dc : decisionChains(k)) {
            clearOverridden += StackChains::count(dc.ranges, dc.mixed, dc.clear, &dc.matters).clearOverridden;
            for (int s = 0; s < Situations::kStacks; ++s) {
                const std::vector<HandSet> matters{dc.matters[s]};
                if (const long n =
                        StackChains::count({dc.ranges[s]}, {dc.mixed[s]}, {dc.clear[s]}, &matters).clearOverridden)
                    overriddenAt[{spotChains[k].chain->players, spotChains[k].chain->ante, s}] += n;
            }
            const std::vector<double> byDefault(dc.clear.size(), PureRangeOptions{}.clear);
            clearAgainstDefault += StackChains::count(dc.ranges, dc.mixed, byDefault, &dc.matters).clearOverridden;
        }
    // Every decision along its stacks, copies included.
    ChainCounts still, shoveCall;
    std::string mostChangesWhere;
    double headsUpDistance = 0;
    std::string headsUpWhere;
    for (const Chain& c : chains) {
        const std::vector<std::string> seats = Situations::seats(c.players);
        for (int i = 0; i + 1 < c.players; ++i)
            for (const Decision& d : StrategyProfile::spotRows(c.players, i)) {
                std::vector<HandSet> ranges;
                std::vector<ClassVector> mixed;
                std::vector<double> clear;
                for (const SolveResult& r : c.results) {
                    ranges.push_back(r.ranges.range(i, d));
                    mixed.push_back(r.average.at(i, d));
                    clear.push_back(r.bySpot[i].clear);
                }
                const ChainCounts counts = StackChains::count(ranges, mixed, clear);
                const std::string row = std::to_string(c.players) + " players, ante " + c.ante + ", " +
                                        (d.seat == i ? "Shove " + seats[i]
                                                     : (d.caller < 0 ? "Call " + seats[i] + " " + seats[d.seat]
                                                                     : "Overcall " + seats[i] + " " + seats[d.caller] +
                                                                           " " + seats[d.seat]));
                if (counts.mostChanges > still.mostChanges)
                    mostChangesWhere = HandClass::fromIndex(counts.mostChangesHand).name() + ", " + row;
                still.add(counts);
                if (d.caller < 0) shoveCall.add(counts);
                if (c.players != 2) continue;
                // How far each shipped side lies from the stacks where the equilibrium plays the hand that way.
                for (int h = 0; h < kClasses; ++h)
                    for (int s = 0; s < Situations::kStacks; ++s) {
                        const bool side = ranges[s][h];
                        if ((mixed[s][h] >= 0.5) == side) continue;
                        int dist = Situations::kStacks;
                        for (int t = 0; t < Situations::kStacks; ++t)
                            if ((mixed[t][h] >= 0.5) == side) dist = std::min(dist, std::abs(t - s));
                        if (dist / 10.0 > headsUpDistance) {
                            headsUpDistance = dist / 10.0;
                            headsUpWhere = HandClass::fromIndex(h).name() + ", " + row + ", " +
                                           Situations::stackText(Situations::kMinStackTenths + s) + " BB";
                        }
                    }
            }
    }
    writer.write(out);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("situations: %ld on %u threads, at most %d players in a pot%s, solved in %s; database written, "
                "wall time %s (%.1f s)\n",
                situations, threads, maxInPot, model ? (", " + payoutsText(model)).c_str() : "",
                ProgressBar::duration(solveSeconds).c_str(), ProgressBar::duration(wall).c_str(), wall);
    if (model)
        std::printf("every figure in mBB is tournament equity at each table's average chip value (the prize money "
                    "left over the chips in play): 0.5 mBB/hand is that value times 0.0005 of the prize pool\n");
    std::printf("iterations: %lld in all, most %.0f (%s)\n", totalIterations, iterations.value, iterations.where.c_str());
    std::printf("worst exploitability, equilibrium: %.4f mBB/hand (%s); worst spot %.4f mBB (%s)\n",
                mixedSeat.value * 1000, mixedSeat.where.c_str(), mixedSpot.value * 1000, mixedSpot.where.c_str());
    std::printf("worst exploitability, shipped ranges: %.4f mBB/hand (%s); worst spot %.4f mBB (%s)\n",
                pureSeat.value * 1000, pureSeat.where.c_str(), pureSpot.value * 1000, pureSpot.where.c_str());
    std::printf("situations whose shipped ranges are a pure equilibrium: %ld of %ld; with a best-response cycle: %ld\n",
                pureSituations, situations, cycledSituations);
    std::printf("worst loss of a seat playing its shipped ranges against the equilibrium: %.4f mBB/hand (%s)\n",
                rangeLoss.value * 1000, rangeLoss.where.c_str());
    std::printf("hands chosen along the stacks in %.1f s; stacks rebalanced across their spots: %ld, in %.1f s\n",
                steadySeconds, long(rebalanced), rebalanceSeconds);
    std::printf("along the stacks: %ld single-stack holes and islands (%ld where the equilibrium's clear hands blink "
                "too); %ld of %ld hand-chains change three times or more (%ld of them as their clear stacks do), %ld "
                "of the %ld shove and call hand-chains; most changes %d (%s)\n",
                still.blinks, still.forcedBlinks, still.changingOften, still.hands, still.forcedOften,
                shoveCall.changingOften, shoveCall.hands, still.mostChanges, mostChangesWhere.c_str());
    std::printf("clear hands overridden, in the spots solved: %ld (%ld against %.2f / %.2f, counting the stacks "
                "widened)\n",
                clearOverridden, clearAgainstDefault, PureRangeOptions{}.clear, 1 - PureRangeOptions{}.clear);
    std::printf("stacks mended where a hand blinked: %ld (%ld left as they were, to keep within twice the bound)\n", long(mended),
                long(unmended));
    std::printf("stacks mended where a clear hand or a short run blinked: %ld (%ld left as they were, to keep within "
                "twice the bound)\n",
                long(mendedClear), long(unmendedClear));
    if (model) {
        std::printf("equilibria settled again on their shipped ranges, past the bound after the passes: %ld\n",
                    long(settled));
        std::printf("situations whose shipped ranges mix a hand, past twice the bound as pure ranges: %ld; hands "
                    "mixed %ld, most in one situation %ld (%s)\n",
                    long(mixedRanges), mixedHands, mostMixed.first, mostMixed.second.c_str());
        std::printf("with every three-way split valued exactly (the figures above and below): equilibria settled "
                    "again %ld, shipped ranges mixed again %ld\n",
                    long(settledExactly), long(mixedExactly));
    }
    std::printf("stacks whose clear hands were overridden (by the dominance rules or to hold still): %zu\n",
                overriddenAt.size());
    for (const auto& [where, n] : overriddenAt) {
        const auto& [players, ante, s] = where;
        std::printf("  %d players, ante %s, stack %s: %ld, %.4f mBB/hand\n", players, ante.c_str(),
                    Situations::stackText(Situations::kMinStackTenths + s).c_str(), n,
                    chainOf(players, ante).results[s].pure.seat * 1000);
    }
    std::printf("stored frequencies that round to the side a range does not take, kept at 0.999 or 0.001: %ld\n",
                hiddenMixes);
    std::printf("stacks whose clear hands were widened to meet the bound: %zu\n", widened.size());
    for (const std::string& w : widened) std::printf("  %s\n", w.c_str());
    std::printf("heads-up: a shipped side lies at most %.1f BB from where the equilibrium plays the hand that way (%s)\n",
                headsUpDistance, headsUpWhere.c_str());
    const auto mbb = [](double bigBlinds) { return std::to_string(bigBlinds * 1000).substr(0, 6); };
    const std::string target = model ? mbb(options.payoutTarget) + " mBB target (" + mbb(options.target) + " heads-up)"
                                     : mbb(options.target) + " mBB target";
    std::printf("stopped short of the %s: %ld; above %.1f mBB: %ld; empty ranges: %ld\n", target.c_str(), capped,
                options.bound * 1000, outOfBound, emptyRanges);
    for (const std::string& o : outside) std::printf("  %s\n", o.c_str());
    std::printf("largest change of a range between neighbouring stacks, by seat:\n");
    for (const std::string& seat : Situations::seats(Situations::kMaxPlayers))
        if (const auto it = jumps.find(seat); it != jumps.end())
            std::printf("  %-5s %5.1f points (%s)\n", seat.c_str(), it->second.points, it->second.where.c_str());
    if (!chipHeadsUp.empty())
        std::printf("heads-up rows: %zu written from the chip database; the model's own solve gave %ld of them "
                    "another range\n",
                    chipHeadsUp.size(), headsUpDiffering);
    std::printf("dominance violations: %zu\n", violations.size());
    for (const std::string& v : violations) std::printf("  %s\n", v.c_str());
    std::printf("%s: %zu rows, %zu distinct ranges, %.1f MB\n", out.c_str(), writer.rowCount(), writer.rangeCount(),
                std::filesystem::file_size(out) / 1e6);
    return farOutOfBound == 0 && violations.empty() ? 0 : 1;
}
