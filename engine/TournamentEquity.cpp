#include "TournamentEquity.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace engine {

void TournamentEquity::equities(std::span<const double> stacks, std::span<double> out) const {
    const int n = payouts_.players();
    if (int(stacks.size()) != n || int(out.size()) != n)
        throw std::invalid_argument("tournament equity needs one stack and one result per player");

    std::array<int, Payouts::kMaxPlayers> live{};
    std::array<double, Payouts::kMaxPlayers> chips{};
    int alive = 0;
    for (int p = 0; p < n; ++p) {
        if (!(stacks[p] >= 0.0)) throw std::invalid_argument("a stack cannot be negative");
        out[p] = 0.0;
        if (stacks[p] > 0.0) {
            live[alive] = p;
            chips[alive++] = stacks[p];
        }
    }
    if (alive == 0) throw std::invalid_argument("somebody must have chips");

    // The players out share the last places' prizes.
    if (alive < n) {
        double bottom = 0;
        for (int place = alive; place < n; ++place) bottom += payouts_.prize(place);
        bottom /= n - alive;
        for (int p = 0; p < n; ++p)
            if (!(stacks[p] > 0.0)) out[p] = bottom;
    }

    // reached[m]: the chance that the players of set m (bits over `live`) are
    // the ones still unplaced. A set loses a player to the next place, so
    // every set is reached only from larger numbers: walk them downwards.
    const unsigned full = (1u << alive) - 1;
    std::array<double, 1u << Payouts::kMaxPlayers> reached, total;
    total[0] = 0.0;
    for (unsigned m = 1; m <= full; ++m) total[m] = total[m & (m - 1)] + chips[std::countr_zero(m)];
    std::fill_n(reached.begin(), full, 0.0);
    reached[full] = 1.0;
    const int paid = payouts_.paidPlaces();
    for (unsigned m = full; m > 0; --m) {
        const int place = alive - std::popcount(m);
        if (place >= paid || reached[m] == 0.0) continue;
        const double prize = payouts_.prize(place);
        const double perChip = reached[m] / total[m];
        for (unsigned rest = m; rest; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            const double next = perChip * chips[k];  // k takes this place
            out[live[k]] += next * prize;
            reached[m & ~(1u << k)] += next;
        }
    }
}

}  // namespace engine
