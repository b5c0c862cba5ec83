#pragma once
// What the game and solver tests play with: the equity tables and their
// matchups, loaded once per test program, and seeded mixed strategies for
// checking the game's sums.
#include <random>

#include "EquityTable.h"
#include "EquityTable3.h"
#include "MatchupMatrix.h"
#include "StrategyProfile.h"
#include "TripleMatchups.h"

namespace gametables {

inline const engine::EquityTable& table() {
    static const engine::EquityTable t = engine::EquityTable::load(engine::EquityTable::defaultPath());
    return t;
}
inline const engine::MatchupMatrix& matchups() {
    static const engine::MatchupMatrix m(table());
    return m;
}
inline const engine::EquityTable3& table3() {
    static const engine::EquityTable3 t = engine::EquityTable3::load(engine::EquityTable3::defaultPath());
    return t;
}
inline const engine::TripleMatchups& triples() {
    static const engine::TripleMatchups m(table3());
    return m;
}

// With `wideOvercalls` most overcall entries are exactly 1 (and a few exactly
// 0), as in the wide ranges of short stacks, which the game sums from the
// other end.
inline engine::StrategyProfile randomProfile(int players, unsigned seed, bool wideOvercalls = false) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    engine::StrategyProfile p(players);
    for (int i = 0; i + 1 < players; ++i) {
        for (double& x : p.push(i)) x = u(rng);
        for (int j = i + 1; j < players; ++j) {
            for (double& y : p.call(i, j)) y = u(rng);
            for (int k = j + 1; k < players; ++k)
                for (double& z : p.overcall(i, j, k)) {
                    z = u(rng);
                    if (wideOvercalls) z = z > 0.25 ? 1.0 : z < 0.05 ? 0.0 : z;
                }
        }
    }
    return p;
}

}  // namespace gametables
