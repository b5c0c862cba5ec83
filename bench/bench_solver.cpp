// One solve's wall time and iterations for 3, 6 and 10 players (2, 6 and 10
// with --max-in-pot 2: both models), from a cold start and warm-started from the
// neighbouring stack's ranges as the full build does, with the
// exploitability of the equilibrium and of the shipped pure ranges, and how
// much of the time the pure ranges' search took (run once more, alone, from
// the same start). The full build's wall time and worst exploitabilities are
// printed by `rangegen build-db`. With --busy-memory N, N more threads copy
// large buffers round and round while it runs: the full build's other
// threads compete for memory the same way, and a solve that reads the
// three-way table from memory more often than it needs to slows down most.
//   bench_solver [--stack S] [--ante A] [--max-in-pot 2|3] [--busy-memory N]   (A in percent of the big blind)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EquityTable.h"
#include "EquityTable3.h"
#include "MatchupMatrix.h"
#include "PureRangeSearch.h"
#include "PushFoldGame.h"
#include "Situations.h"
#include "Solver.h"
#include "TripleMatchups.h"

using namespace engine;

int main(int argc, char** argv) {
    double stack = 10.0;
    std::string ante = "12.5";
    int maxInPot = 3;
    int busyMemory = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--stack")) stack = std::stod(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--busy-memory")) busyMemory = std::stoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--ante")) ante = argv[i + 1];
        else if (!std::strcmp(argv[i], "--max-in-pot")) maxInPot = std::stoi(argv[i + 1]);
    }
    const EquityTable table = EquityTable::load(EquityTable::defaultPath());
    const MatchupMatrix matchups(table);
    std::unique_ptr<TripleMatchups> triples;
    if (maxInPot == 3) triples = std::make_unique<TripleMatchups>(EquityTable3::load(EquityTable3::defaultPath()));
    const double a = Situations::anteBigBlinds(ante);
    std::vector<std::jthread> busy;
    for (int k = 0; k < busyMemory; ++k)
        busy.emplace_back([](std::stop_token stop) {
            // Far larger than the machine's caches.
            std::vector<char> from(std::size_t{256} << 20, 1), to(from.size());
            while (!stop.stop_requested()) {
                std::memcpy(to.data(), from.data(), from.size());
                from[0] = to.back();
            }
        });
    std::printf("stack %g BB, ante %s%%, at most %d players in a pot; warm: started from the ranges at %g BB; %d threads "
                "copying memory meanwhile\n",
                stack, ante.c_str(), triples ? 3 : 2, stack - 0.1, busyMemory);
    std::printf("%-8s %-5s %10s %10s %10s %14s %14s %14s\n", "players", "start", "iterations", "seconds", "search s",
                "expl mBB/hand", "pure mBB/hand", "pure spot mBB");
    for (int players : triples ? std::vector<int>{3, 6, 10} : std::vector<int>{2, 6, 10}) {
        const PushFoldGame below(matchups, players, a, stack - 0.1, triples.get()),
            game(matchups, players, a, stack, triples.get());
        const SolveResult neighbour = Solver(below).solve();
        for (bool warm : {false, true}) {
            const auto start = std::chrono::steady_clock::now();
            const SolveResult r = Solver(game).solve(warm ? &neighbour.ranges : nullptr);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            StrategyProfile ranges = r.byValue;
            const auto searchStart = std::chrono::steady_clock::now();
            for (int i = 0; i + 1 < players; ++i) PureRangeSearch(game, i).improve(ranges, &r.average);
            const double search =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - searchStart).count();
            std::printf("%-8d %-5s %10d %10.4f %10.4f %14.4f %14.4f %14.4f%s\n", players, warm ? "warm" : "cold",
                        r.iterations, s, search, r.mixed.seat * 1000, r.pure.seat * 1000, r.pure.spot * 1000,
                        r.converged ? "" : "  NOT CONVERGED");
        }
    }
    return 0;
}
