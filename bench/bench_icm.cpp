// How long the tournament-equity terminal values of a situation take to
// build: every table size in the final-table model (every place paid, the
// most work), ten players in each model, and the whole grid of situations
// in the three tournament models, on one thread. Each figure is the best of
// three rounds. Then how far tournament equity moves a hand's values from
// the chip form, in big blinds at the average chip value: the largest split
// term of a heads-up pot (what a split is worth above the average of winning
// and losing it) and the largest climb of a folded seat when a pot busts a
// player, against the same seat when nobody calls.
//   bench_icm [--repeat N]   (N builds a round for the per-situation figures; default 200)
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "EquityTable.h"
#include "MatchupMatrix.h"
#include "PushFoldGame.h"
#include "Situations.h"
#include "TerminalValues.h"

using namespace engine;

namespace {

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Best of three rounds of `repeat` builds, in seconds a build. The checksum
// keeps the builds from being optimised away.
double timeBuild(const PushFoldGame& game, PayoutModel model, int repeat, double& checksum) {
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < repeat; ++r) checksum += TerminalValues::of(game, model).value(0, 0);
        best = std::min(best, seconds(start) / repeat);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 200;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--repeat")) repeat = std::stoi(argv[i + 1]);
    const EquityTable table = EquityTable::load(EquityTable::defaultPath());
    const MatchupMatrix matchups(table);
    const double ante = Situations::anteBigBlinds("12.5");
    double checksum = 0;

    std::printf("terminal values of one situation, ante 12.5 %%, 10 BB, one thread\n");
    std::printf("%-8s %-10s %9s %12s %14s\n", "players", "payouts", "outcomes", "ms a build", "us an outcome");
    const auto row = [&](int players, PayoutModel model) {
        const PushFoldGame game(matchups, players, ante, 10.0);
        const int outcomes = TerminalValues::of(game, model).outcomes();
        const double s = timeBuild(game, model, repeat, checksum);
        std::printf("%-8d %-10s %9d %12.4f %14.3f\n", players, std::string(payoutModelName(model)).c_str(), outcomes,
                    s * 1e3, s * 1e6 / outcomes);
    };
    for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players)
        row(players, PayoutModel::FinalTable);
    for (PayoutModel model : kPayoutModels)
        if (model != PayoutModel::FinalTable) row(10, model);

    std::printf("\nthe whole grid (%d table sizes, %zu antes, %d stacks), one thread\n",
                Situations::kMaxPlayers - Situations::kMinPlayers + 1, Situations::kAnteTexts.size(),
                Situations::kStacks);
    for (PayoutModel model : kPayoutModels) {
        if (model == PayoutModel::Chip) continue;
        double best = 1e300;
        int situations = 0;
        for (int round = 0; round < 3; ++round) {
            situations = 0;
            const auto start = std::chrono::steady_clock::now();
            for (int players = Situations::kMinPlayers; players <= Situations::kMaxPlayers; ++players)
                for (std::string_view a : Situations::kAnteTexts)
                    for (int tenths = Situations::kMinStackTenths; tenths <= Situations::kMaxStackTenths; ++tenths) {
                        const PushFoldGame game(matchups, players, Situations::anteBigBlinds(a),
                                                Situations::stackBigBlinds(tenths));
                        checksum += TerminalValues::of(game, model).value(0, 0);
                        ++situations;
                    }
            best = std::min(best, seconds(start));
        }
        std::printf("%-10s %6d situations %8.2f s\n", std::string(payoutModelName(model)).c_str(), situations, best);
    }

    std::printf("\nwhat tournament equity changes, ante 12.5 %%, in BB at the average chip value\n");
    std::printf("%-8s %-6s %-10s %18s %18s\n", "players", "stack", "payouts", "largest split term", "largest climb");
    for (int players : {3, 6, 10})
        for (double stack : {3.0, 10.0, 20.0})
            for (PayoutModel model : kPayoutModels) {
                if (model == PayoutModel::Chip) continue;
                const PushFoldGame game(matchups, players, ante, stack);
                const TerminalValues t = TerminalValues::of(game, model);
                double split = 0, climb = 0;
                for (int i = 0; i + 1 < players; ++i)
                    for (int j = i + 1; j < players; ++j)
                        for (int seat = 0; seat < players; ++seat) {
                            if (seat == i || seat == j) {
                                split = std::max(split, std::abs(t.headsUpTerms(i, j, seat).perTie) / t.chipValue());
                                continue;
                            }
                            const double busted = t.value(t.pot(i, j, TerminalValues::kShover), seat);
                            climb = std::max(climb, (busted - t.value(t.uncontested(i), seat)) / t.chipValue());
                        }
                std::printf("%-8d %-6g %-10s %18.4f %18.4f\n", players, stack,
                            std::string(payoutModelName(model)).c_str(), split, climb);
            }
    std::printf("(checksum %.6f)\n", checksum);
    return 0;
}
