#include "StrategyProfile.h"

#include <stdexcept>

namespace engine {

StrategyProfile::StrategyProfile(int players) : players_(players) {
    if (players < 2) throw std::invalid_argument("a push/fold game needs at least two players");
    rows_.assign(std::size_t(players) * players, ClassVector{});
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
    StrategyProfile out(players_);
    for (int i = 0; i + 1 < players_; ++i) {
        out.setPushRange(i, pushRange(i));
        for (int j = i + 1; j < players_; ++j) out.setCallRange(i, j, callRange(i, j));
    }
    return out;
}

}  // namespace engine
