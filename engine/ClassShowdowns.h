#pragma once
// Sums over every deal of a few starting-hand classes: each way to give the
// hands combos of their classes with no card twice, and each board of five
// from the cards left, through suit-merged boards.
//
// All deals of the classes hold the same ranks, so they share their rank
// boards: those are walked once and counted once per deal. A suit's flush
// boards depend only on which of the hands' cards are of that suit (given
// the classes), so each such pattern is walked once and counted as often as
// it occurs over the deals and the four suits.
#include "Cards.h"
#include "Evaluator.h"
#include "HandClass.h"
#include "SuitMergedBoards.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <std::size_t K>
struct ShowdownSum {
    std::array<std::int64_t, K> tally{};  // a board's score, summed over the deals and boards
    std::uint64_t deals = 0;              // compatible combos of the classes, one for each hand
};

template <std::size_t N>
class ClassShowdowns {
public:
    using Values = std::array<Evaluator::Value, N>;
    using Deal = std::array<HoleCards, N>;

    // score(const Values&) -> std::array<int, K>: what one board adds, given
    // every hand's value, in the order of `classes`.
    template <typename Score>
    static auto sum(const std::array<int, N>& classes, Score&& score);

private:
    using Hand = Evaluator::Hand;
    // Two bits a hand: whether its first and its second card are of the suit
    // (one bit for a pair, whose two cards hold the same rank).
    static constexpr std::size_t kPatterns = std::size_t{1} << (2 * N);

    static std::array<Hand, N> handsOf(const Deal& deal) {
        std::array<Hand, N> h{};
        for (std::size_t i = 0; i < N; ++i) h[i] = Hand{} + deal[i].first + deal[i].second;
        return h;
    }
};

template <std::size_t N>
template <typename Score>
auto ClassShowdowns<N>::sum(const std::array<int, N>& classes, Score&& score) {
    constexpr std::size_t K = std::tuple_size_v<decltype(score(Values{}))>;
    ShowdownSum<K> out;

    std::array<std::vector<HoleCards>, N> combos;
    std::array<bool, N> pair{};
    for (std::size_t i = 0; i < N; ++i) {
        const HandClass hc = HandClass::fromIndex(classes[i]);
        combos[i] = combosOf(hc);
        pair[i] = hc.pair();
    }
    std::array<std::uint64_t, kPatterns> occurs{};
    std::array<Deal, kPatterns> dealOf{};
    std::array<int, kPatterns> suitOfPattern{};
    Deal deal{}, anyDeal{};
    auto visit = [&](auto& self, std::size_t i, std::uint64_t used) -> void {
        if (i == N) {
            if (out.deals++ == 0) anyDeal = deal;
            for (int s = 0; s < kSuits; ++s) {
                std::size_t code = 0;
                for (std::size_t h = 0; h < N; ++h) {
                    const std::size_t first = suitOf(deal[h].first) == s, second = suitOf(deal[h].second) == s;
                    code |= (pair[h] ? (first | second) : (first | second << 1)) << (2 * h);
                }
                if (occurs[code]++ == 0) {
                    dealOf[code] = deal;
                    suitOfPattern[code] = s;
                }
            }
            return;
        }
        for (const HoleCards& c : combos[i]) {
            const std::uint64_t cards = std::uint64_t{1} << c.first | std::uint64_t{1} << c.second;
            if ((used & cards) != 0) continue;
            deal[i] = c;
            self(self, i + 1, used | cards);
        }
    };
    visit(visit, 0, 0);
    if (out.deals == 0) return out;

    const Evaluator& ev = Evaluator::shared();
    {
        const std::array<Hand, N> hands = handsOf(anyDeal);
        std::array<std::int64_t, K> ranks{};
        SuitMergedBoards(anyDeal).forEachRankBoard([&](std::uint32_t key, std::uint32_t boards) {
            Values v;
            for (std::size_t i = 0; i < N; ++i) v[i] = ev.rankValue(Hand{hands[i].key + key, 0});
            const auto t = score(v);
            for (std::size_t k = 0; k < K; ++k) ranks[k] += std::int64_t{t[k]} * boards;
        });
        for (std::size_t k = 0; k < K; ++k) out.tally[k] = ranks[k] * static_cast<std::int64_t>(out.deals);
    }
    for (std::size_t code = 0; code < kPatterns; ++code) {
        if (occurs[code] == 0) continue;
        const std::array<Hand, N> hands = handsOf(dealOf[code]);
        std::array<std::int64_t, K> flush{};
        SuitMergedBoards(dealOf[code]).forEachFlushBoard(suitOfPattern[code], [&](const Hand& board, std::uint32_t boards) {
            Values withFlush, ranksAlone;
            for (std::size_t i = 0; i < N; ++i) {
                const Hand h = hands[i] + board;
                ranksAlone[i] = ev.rankValue(h);
                withFlush[i] = Evaluator::suitHasAtLeast(h, 5) ? ev.flushValue(h) : ranksAlone[i];
            }
            const auto a = score(withFlush), r = score(ranksAlone);
            for (std::size_t k = 0; k < K; ++k) flush[k] += std::int64_t{a[k] - r[k]} * boards;
        });
        for (std::size_t k = 0; k < K; ++k) out.tally[k] += flush[k] * static_cast<std::int64_t>(occurs[code]);
    }
    return out;
}

}  // namespace engine
