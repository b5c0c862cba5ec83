#include "SolveCommand.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "CommandLine.h"
#include "EquityTable.h"
#include "MatchupMatrix.h"
#include "PushFoldGame.h"
#include "RangeNotation.h"
#include "Situations.h"
#include "Solver.h"
#include "TripleSource.h"

using namespace engine;

int runSolveCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args, {"players", "ante", "stack", "equity", "equity3", "target", "max-in-pot"});
    const int players = int(cl.number("players", 2));
    const std::string anteText = cl.value("ante", "0");
    const double ante = Situations::anteBigBlinds(anteText);
    const double stack = cl.number("stack", 10);
    const int maxInPot = int(cl.number("max-in-pot", 3));
    if (maxInPot != 2 && maxInPot != 3) throw std::invalid_argument("--max-in-pot is 2 or 3");
    const std::vector<std::string> seats = Situations::seats(players);

    const EquityTable table = EquityTable::load(cl.value("equity", EquityTable::defaultPath()));
    const MatchupMatrix matchups(table);
    std::unique_ptr<TripleMatchups> triples;
    if (maxInPot == 3 && players >= 3) triples = loadTripleMatchups(cl.value("equity3"));
    const PushFoldGame game(matchups, players, ante, stack, triples.get());
    SolverOptions options;
    options.target = cl.number("target", options.target * 1000) / 1000.0;

    const auto start = std::chrono::steady_clock::now();
    const SolveResult r = Solver(game, options).solve();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%d players, ante %s%% of the big blind, stack %g BB, at most %d players in a pot\n", players,
                anteText.c_str(), stack, maxInPot);
    std::printf("%s after %d iterations in %.3f s\n", r.converged ? "solved" : "NOT CONVERGED", r.iterations, seconds);
    std::printf("exploitability: %.4f mBB/hand (worst spot %.4f mBB); shipped pure ranges %.4f mBB/hand (worst spot %.4f mBB)\n",
                r.mixed.seat * 1000, r.mixed.spot * 1000, r.pure.seat * 1000, r.pure.spot * 1000);
    std::printf("pure equilibrium in %d of %d spots (%d cycled)\n", r.pureSpots, r.spots, r.cycledSpots);
    std::printf("a seat playing its shipped ranges against the equilibrium loses at most %.4f mBB/hand\n",
                r.rangeLoss * 1000);
    const auto line = [](const char* what, const std::string& who, const HandSet& h) {
        std::printf("%-34s %6s  %s\n", (what + who).c_str(), RangeNotation::percentage(h).c_str(),
                    RangeNotation::format(h).c_str());
    };
    for (int i = 0; i + 1 < players; ++i) line("Shove ", seats[i], r.ranges.pushRange(i));
    for (int i = 0; i + 1 < players; ++i)
        for (int j = i + 1; j < players; ++j) line("Call ", seats[j] + " vs " + seats[i], r.ranges.callRange(i, j));
    if (game.maxInPot() == 3)
        for (int i = 0; i + 1 < players; ++i)
            for (int j = i + 1; j < players; ++j)
                for (int k = j + 1; k < players; ++k)
                    if (game.decides(i, k))
                        line("Overcall ", seats[k] + " vs " + seats[i] + " " + seats[j], r.ranges.overcallRange(i, j, k));
    return r.converged ? 0 : 1;
}
