#pragma once
// The reference the equity tests compare with: every board dealt plainly
// from the cards a few hands leave, each hand valued from its seven cards.
#include "Cards.h"
#include "Evaluator.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace plain {

// What one board adds for each hand: its share of the pot in sixths and
// whether it won alone; and the boards won by each set of hands (a bit a
// hand), alone or split.
struct Showdowns {
    std::vector<std::uint64_t> sixths, wins;
    std::uint64_t boards = 0;
    std::vector<std::uint64_t> winners;
    bool operator==(const Showdowns&) const = default;
};

inline void score(std::span<const engine::Evaluator::Value> values, std::vector<std::int64_t>& sixths,
                  std::vector<std::int64_t>& wins, std::int64_t times) {
    engine::Evaluator::Value best = 0;
    int winners = 0;
    for (const auto v : values) best = std::max(best, v);
    for (const auto v : values) winners += v == best;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != best) continue;
        sixths[i] += times * (6 / winners);
        if (winners == 1) wins[i] += times;
    }
}

inline std::size_t winnerSet(std::span<const engine::Evaluator::Value> values) {
    engine::Evaluator::Value best = 0;
    for (const auto v : values) best = std::max(best, v);
    std::size_t set = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == best) set |= std::size_t{1} << i;
    return set;
}

inline Showdowns deal(std::span<const engine::HoleCards> hands) {
    const engine::Evaluator& ev = engine::Evaluator::shared();
    std::vector<engine::Card> live;
    for (int c = 0; c < engine::kDeckSize; ++c) {
        bool dead = false;
        for (const auto& h : hands) dead = dead || h.first == c || h.second == c;
        if (!dead) live.push_back(static_cast<engine::Card>(c));
    }
    const std::size_t n = hands.size(), cards = live.size();
    std::vector<std::int64_t> sixths(n), wins(n);
    std::vector<std::uint64_t> winners(std::size_t{1} << n);
    std::vector<engine::Evaluator::Value> values(n);
    std::uint64_t boards = 0;
    std::array<engine::Card, 7> seven{};
    for (std::size_t i = 0; i < cards; ++i)
        for (std::size_t j = i + 1; j < cards; ++j)
            for (std::size_t k = j + 1; k < cards; ++k)
                for (std::size_t l = k + 1; l < cards; ++l)
                    for (std::size_t m = l + 1; m < cards; ++m) {
                        for (std::size_t h = 0; h < n; ++h) {
                            seven = {hands[h].first, hands[h].second, live[i], live[j], live[k], live[l], live[m]};
                            values[h] = ev.evaluate(std::span<const engine::Card, 7>(seven));
                        }
                        score(values, sixths, wins, 1);
                        ++winners[winnerSet(values)];
                        ++boards;
                    }
    return {{sixths.begin(), sixths.end()}, {wins.begin(), wins.end()}, boards, winners};
}

}  // namespace plain
