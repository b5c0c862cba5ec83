/*
 * Sizes the strategy tables and converts between frequencies and pure ranges. The constructor
 * fixes where each overcall block starts, which overIndex() relies on; rounding passes rows
 * through a hand set, leaving only zeros and ones.
 */
#include "StrategyProfile.h"

#include <stdexcept>

namespace engine {

StrategyProfile::StrategyProfile(int players) : players_(players) {
    if (players < 2) throw std::invalid_argument("a push/fold game needs at least two players");
    rows_.assign(std::size_t(players) * players, ClassVector{});
    overStart_.assign(std::size_t(players) * players, 0);
    int rows = 0;
    for (int i = 0; i < players; ++i)
        for (int j = i + 1; j < players; ++j) {
            // With 4 players, pairs (0,1), (0,2), (0,3), (1,2) start at 0, 2, 3, 3: a caller in
            // the last seat owns no row.
            overStart_[i * players + j] = rows;
            rows += players - 1 - j;
        }
    overRows_.assign(rows, ClassVector{});
}

HandSet StrategyProfile::range(const ClassVector& row) {
    HandSet hands;
    for (int h = 0; h < kClasses; ++h)
        if (row[h] >= 0.5) hands.set(h);
    return hands;
}

void StrategyProfile::fill(ClassVector& row, const HandSet& hands) {
    for (int h = 0; h < kClasses; ++h) row[h] = hands.test(h) ? 1.0 : 0.0;
}

StrategyProfile StrategyProfile::rounded() const {
    // The last seat has nobody behind it, so its push row stays zero whatever the source holds.
    StrategyProfile out(players_);
    for (int i = 0; i + 1 < players_; ++i) {
        out.setPushRange(i, pushRange(i));
        for (int j = i + 1; j < players_; ++j) {
            out.setCallRange(i, j, callRange(i, j));
            for (int k = j + 1; k < players_; ++k) fill(out.overcall(i, j, k), overcallRange(i, j, k));
        }
    }
    return out;
}

std::vector<Decision> StrategyProfile::spotRows(int players, int shover) {
    std::vector<Decision> out{{shover, -1}};
    for (int seat = shover + 1; seat < players; ++seat) {
        out.push_back({seat, -1});
        for (int caller = shover + 1; caller < seat; ++caller) out.push_back({seat, caller});
    }
    return out;
}

}  // namespace engine
