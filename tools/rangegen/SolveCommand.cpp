#include "SolveCommand.h"

#include <chrono>
#include <cstdio>

#include "CommandLine.h"
#include "EquityTable.h"
#include "MatchupMatrix.h"
#include "PushFoldGame.h"
#include "RangeNotation.h"
#include "Situations.h"
#include "Solver.h"

using namespace engine;

int runSolveCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args, {"players", "ante", "stack", "equity", "target"});
    const int players = int(cl.number("players", 2));
    const std::string anteText = cl.value("ante", "0");
    const double ante = Situations::anteBigBlinds(anteText);
    const double stack = cl.number("stack", 10);
    const std::vector<std::string> seats = Situations::seats(players);

    const EquityTable table = EquityTable::load(cl.value("equity", EquityTable::defaultPath()));
    const MatchupMatrix matchups(table);
    const PushFoldGame game(matchups, players, ante, stack);
    SolverOptions options;
    options.target = cl.number("target", options.target * 1000) / 1000.0;

    const auto start = std::chrono::steady_clock::now();
    const SolveResult r = Solver(game, options).solve();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%d players, ante %s%% of the big blind, stack %g BB\n", players, anteText.c_str(), stack);
    std::printf("%s after %d iterations in %.3f s\n", r.converged ? "solved" : "NOT CONVERGED", r.iterations, seconds);
    std::printf("exploitability: %.3f mBB/hand (worst spot %.3f mBB); shipped pure ranges %.3f mBB/hand (worst spot %.3f mBB)\n",
                r.mixed.seat * 1000, r.mixed.spot * 1000, r.pure.seat * 1000, r.pure.spot * 1000);
    std::printf("a seat playing its shipped ranges against the equilibrium loses at most %.4f mBB/hand\n",
                r.rangeLoss * 1000);
    for (int i = 0; i + 1 < players; ++i) {
        const HandSet h = r.ranges.pushRange(i);
        std::printf("Shove %-5s          %6s  %s\n", seats[i].c_str(), RangeNotation::percentage(h).c_str(),
                    RangeNotation::format(h).c_str());
    }
    for (int i = 0; i + 1 < players; ++i)
        for (int j = i + 1; j < players; ++j) {
            const HandSet h = r.ranges.callRange(i, j);
            std::printf("Call  %-5s vs %-5s %6s  %s\n", seats[j].c_str(), seats[i].c_str(),
                        RangeNotation::percentage(h).c_str(), RangeNotation::format(h).c_str());
        }
    return r.converged ? 0 : 1;
}
