#include "SolveCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "CommandLine.h"
#include "DatabaseOptions.h"
#include "EquityTable.h"
#include "MatchupMatrix.h"
#include "MixNotation.h"
#include "PushFoldGame.h"
#include "RangeDatabaseReader.h"
#include "RangeNotation.h"
#include "Situations.h"
#include "Solver.h"
#include "SolverFlags.h"
#include "TripleSource.h"

using namespace engine;

namespace {

// A decision's name as the range lines give it ("Call BB vs BTN").
std::string decisionName(const PushFoldGame& game, int shover, Decision d) {
    const std::vector<std::string> seats = Situations::seats(game.players());
    if (d.seat == shover) return "Shove " + seats[shover];
    if (d.caller < 0) return "Call " + seats[d.seat] + " vs " + seats[shover];
    return "Overcall " + seats[d.seat] + " vs " + seats[shover] + " " + seats[d.caller];
}

// Each decision's range; with `played`, followed by the hands it mixes.
void printRanges(const PushFoldGame& game, const StrategyProfile& ranges, const StrategyProfile* played = nullptr) {
    const int players = game.players();
    const auto line = [&](int shover, Decision d) {
        const HandSet h = ranges.range(shover, d);
        const std::string mixes = played ? MixNotation::format(played->at(shover, d), h) : std::string();
        std::printf("%-34s %6s  %s%s\n", decisionName(game, shover, d).c_str(), RangeNotation::percentage(h).c_str(),
                    RangeNotation::format(h).c_str(), mixes.empty() ? "" : ("  mixing " + mixes).c_str());
    };
    for (int i = 0; i + 1 < players; ++i) line(i, {i, -1});
    for (int i = 0; i + 1 < players; ++i)
        for (int j = i + 1; j < players; ++j) line(i, {j, -1});
    if (game.maxInPot() == 3)
        for (int i = 0; i + 1 < players; ++i)
            for (int j = i + 1; j < players; ++j)
                for (int k = j + 1; k < players; ++k)
                    if (game.decides(i, k)) line(i, {k, j});
}

// The largest gain of a seat in one spot, as if it were reached, and the
// decision of that seat's where most of it sits.
std::string largestGain(const PushFoldGame& game, int shover, const StrategyProfile& profile) {
    const SpotValues v = game.values(shover, profile);
    const std::vector<double> gains = game.spotGains(shover, profile, v);
    const int seat = shover + int(std::max_element(gains.begin(), gains.end()) - gains.begin());
    double most = -1;
    Decision where{seat, -1};
    for (const Decision& d : game.decisions(shover))
        if (const double g = v.at(d).gain(profile.at(shover, d)); d.seat == seat && g > most) {
            most = g;
            where = d;
        }
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.4f", gains[seat - shover] * 1000);
    return std::string(figure) + " (" + decisionName(game, shover, where) + ")";
}

// Where a situation's gains sit: spot by spot, the equilibrium's and the
// shipped ranges' largest gain, in mBB per hand as if the spot were reached
// (the whole hand's figure weights each spot by its reach, given first).
void printSpots(const PushFoldGame& game, const StrategyProfile& equilibrium, const StrategyProfile& ranges,
                const std::vector<SpotRecord>* records) {
    const std::vector<std::string> seats = Situations::seats(game.players());
    std::printf("by spot (its reach under the shipped ranges; gains in mBB per hand as if it were reached): the "
                "largest gain of a seat, and the decision it sits in\n");
    for (int i = 0; i + 1 < game.players(); ++i) {
        std::printf("  %-6s reach %.3f  equilibrium %-36s shipped %s", seats[i].c_str(), game.reach(i, ranges),
                    largestGain(game, i, equilibrium).c_str(), largestGain(game, i, ranges).c_str());
        if (records) {
            const SpotRecord& r = (*records)[i];
            std::printf("  (%d iterations%s)", r.iterations, r.converged ? "" : ", short of the target");
        }
        std::printf("\n");
    }
}

}  // namespace

int runSolveCommand(const std::vector<std::string>& args) {
    const CommandLine cl(args,
                         {"players", "ante", "stack", "equity", "equity3", "target", "max-in-pot", "db", "config", "payouts"},
                         {"cold", "spots"});
    const std::optional<PayoutModel> model = payoutsOption(cl);
    const int players = int(cl.number("players", 2));
    const std::string anteText = cl.value("ante", "0");
    const double ante = Situations::anteBigBlinds(anteText);
    const double stack = cl.number("stack", 10);
    const int maxInPot = int(cl.number("max-in-pot", 3));
    if (maxInPot != 2 && maxInPot != 3) throw std::invalid_argument("--max-in-pot is 2 or 3");
    bool cold = cl.flag("cold");
    // A model's database may not be built yet: then the situation is solved alone.
    const bool noModelFile = model && !cl.value("db") && !std::filesystem::exists(databasePath(cl));
    if (!cold && noModelFile) cold = true;
    if (!cold && (maxInPot != 3 || cl.value("target")))
        throw std::invalid_argument("the database holds the three-player model at the default target: add --cold");

    const EquityTable table = EquityTable::load(cl.value("equity", EquityTable::defaultPath()));
    const MatchupMatrix matchups(table);
    std::unique_ptr<TripleMatchups> triples;
    if (maxInPot == 3 && players >= 3) triples = loadTripleMatchups(cl.value("equity3"));
    PushFoldGame game(matchups, players, ante, stack, triples.get(), model);
    std::printf("%d players, ante %s%% of the big blind, stack %g BB, at most %d players in a pot%s\n", players,
                anteText.c_str(), stack, maxInPot, model ? (", " + payoutsText(model)).c_str() : "");
    if (model)
        std::printf("values: tournament equity in BB at the table's average chip value, %.6g of the prize pool a "
                    "BB (the bound of 0.5 mBB/hand is %.3g of the pool)\n",
                    game.chipValue(), game.chipValue() * 0.0005);
    if (noModelFile && !cl.flag("cold"))
        std::printf("no database of %s at %s: a cold solve\n", payoutsText(model).c_str(), databasePath(cl).c_str());

    if (!cold) {
        // The database's ranges come from the whole build (each stack warm
        // from the one below, the hands chosen along the stacks, the spots
        // rebalanced), which one situation alone does not repeat: they are
        // read back, and measured here on the game.
        const int tenths = int(std::lround(stack * 10));
        if (std::abs(stack * 10 - tenths) > 1e-9 || tenths < Situations::kMinStackTenths ||
            tenths > Situations::kMaxStackTenths)
            throw std::invalid_argument("the database holds stacks of 1 to 25 BB in steps of 0.1: add --cold");
        const std::string path = databasePath(cl);
        const RangeDatabaseReader reader(path, databaseKey(cl));
        const auto stored = reader.situation(players, anteText, Situations::stackText(tenths));
        if (!stored) throw std::runtime_error("no rows for this situation in " + path);
        // Under payouts a shover's fold is worth what the later spots give him, as the build found them.
        game.setFoldValues(game.foldValues(stored->equilibrium));
        const Exploitability pure = game.exploitability(stored->played);
        const Exploitability mixed = game.exploitability(stored->equilibrium);
        std::printf("the shipped ranges, read from %s\n", path.c_str());
        std::printf("exploitability: %.4f mBB/hand (worst spot %.4f mBB); its equilibrium, as stored to three "
                    "decimals, %.4f mBB/hand\n",
                    pure.seat * 1000, pure.spot * 1000, mixed.seat * 1000);
        if (cl.flag("spots")) printSpots(game, stored->equilibrium, stored->played, nullptr);
        printRanges(game, stored->ranges, &stored->played);
        return 0;
    }

    const SolverOptions options = solverOptions(cl);
    const auto start = std::chrono::steady_clock::now();
    const SolveResult r = Solver(game, options).solve();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("a cold solve of this situation alone, not the database's ranges (the build solves each stack from "
                "the one below and chooses the hands along the stacks)\n");
    std::printf("%s after %d iterations in %.3f s\n", r.converged ? "solved" : "NOT CONVERGED", r.iterations, seconds);
    std::printf("exploitability: %.4f mBB/hand (worst spot %.4f mBB); pure ranges %.4f mBB/hand (worst spot %.4f mBB)\n",
                r.mixed.seat * 1000, r.mixed.spot * 1000, r.pure.seat * 1000, r.pure.spot * 1000);
    std::printf("pure equilibrium in %d of %d spots (%d cycled)\n", r.pureSpots, r.spots, r.cycledSpots);
    std::printf("a seat playing these pure ranges against the equilibrium loses at most %.4f mBB/hand\n",
                r.rangeLoss * 1000);
    // Under payouts a shover's fold is worth what the later spots give him, as the solve found them.
    if (cl.flag("spots")) printSpots(Solver::withFoldValues(game, r), r.average, r.ranges, &r.bySpot);
    printRanges(game, r.ranges);
    return r.converged ? 0 : 1;
}
