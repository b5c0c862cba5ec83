#pragma once
// The five-card boards left once a few hands are dealt, in groups whose
// boards give every hand the same value, each group visited once with the
// number of boards in it.
//
// A hand's value depends on the board's ranks, and on a suit only when five
// cards of that suit are among the hand's and the board's. With two hole
// cards that takes three or more board cards of the suit, so at most one suit
// matters on any board, and only when some hand holds the rest of a flush in
// it. The boards are therefore visited in two walks:
// - rank boards: every multiset of five ranks the live cards can make, with
//   the number of boards of those ranks, valued as if no suit made a flush;
// - flush boards, one suit at a time: the boards with k >= 3 cards of the
//   suit on which some hand holds at least 5 - k of it, grouped by the suit's
//   ranks on the board and the ranks of its other cards (whose suits cannot
//   make a flush for anyone). Each of these boards also lies in its rank
//   board, so a caller adds the group's boards times the difference between
//   the values with the flush and those of the ranks alone.
// Summed that way every board counts once with its own values, so the sums
// equal those of dealing every board.
#include "Cards.h"
#include "Evaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class SuitMergedBoards {
public:
    using Hand = Evaluator::Hand;

    // The hands must hold different cards.
    explicit SuitMergedBoards(std::span<const HoleCards> hands);

    // Boards of five from the live cards: C(52 - dead, 5).
    std::uint64_t boards() const;

    // f(std::uint32_t rankKey, std::uint32_t boards) for every multiset of
    // five ranks with at least one live board; rankKey is the board's part
    // of Evaluator::Hand::key, so Evaluator::rankValue(Hand{hand.key + rankKey})
    // values a hand on it.
    template <typename F>
    void forEachRankBoard(F&& f) const {
        rankBoards(f, 0, 5, 0, 1);
    }

    // f(const Hand& board, std::uint32_t boards) for every group of flush
    // boards in `suit`; `board` is a group's stand-in: the board's ranks,
    // and the suit's count and ranks as the board holds them, so
    // Evaluator::evaluate(hand + board) values a hand on any board of the
    // group and Evaluator::rankValue(hand + board) values its ranks alone.
    template <typename F>
    void forEachFlushBoard(int suit, F&& f) const;

    // The largest number of cards of `suit` one hand holds.
    int mostHeld(int suit) const { return mostHeld_[suit]; }

private:
    template <typename F>
    void rankBoards(F& f, int rank, int left, std::uint32_t key, std::uint32_t boards) const;

    // Live cards of `rank` that are not of `suit`.
    int otherLive(int rank, int suit) const { return liveOfRank_[rank] - static_cast<int>(liveRanksOfSuit_[suit] >> rank & 1); }

    static std::uint32_t rankKey(unsigned rankMask) {
        std::uint32_t key = 0;
        for (; rankMask != 0; rankMask &= rankMask - 1) key += evaluator_keys::kRankMultipliers[std::countr_zero(rankMask)];
        return key;
    }
    // Every 13-bit rank mask with `bits` bits set, 3 <= bits <= 5, in increasing order.
    static std::span<const std::uint16_t> rankMasks(int bits);

    std::array<int, kRanks> liveOfRank_{};
    std::array<unsigned, kSuits> liveRanksOfSuit_{};
    std::array<int, kSuits> mostHeld_{};
    int live_ = 0;
};

template <typename F>
void SuitMergedBoards::rankBoards(F& f, int rank, int left, std::uint32_t key, std::uint32_t boards) const {
    if (left == 0) {
        f(key, boards);
        return;
    }
    if (rank == kRanks) return;
    rankBoards(f, rank + 1, left, key, boards);
    const int live = liveOfRank_[rank];
    std::uint32_t ways = 1;  // C(live, m), built one factor at a time
    for (int m = 1; m <= std::min(left, live); ++m) {
        ways = ways * static_cast<std::uint32_t>(live - m + 1) / static_cast<std::uint32_t>(m);
        rankBoards(f, rank + 1, left - m, key + static_cast<std::uint32_t>(m) * evaluator_keys::kRankMultipliers[rank],
                   boards * ways);
    }
}

template <typename F>
void SuitMergedBoards::forEachFlushBoard(int suit, F&& f) const {
    const unsigned live = liveRanksOfSuit_[suit];
    for (int k = std::max(3, 5 - mostHeld_[suit]); k <= 5; ++k) {
        for (const std::uint16_t mask : rankMasks(k)) {
            if ((mask & ~live) != 0) continue;
            const Hand board{rankKey(mask) + (std::uint64_t(k) << (32 + 4 * suit)), std::uint64_t{mask} << (16 * suit)};
            if (k == 5) {
                f(board, 1u);
                continue;
            }
            // The other cards: one or two of the other suits, any ranks.
            for (int r = 0; r < kRanks; ++r) {
                const int n = otherLive(r, suit);
                if (n == 0) continue;
                const Hand one{board.key + evaluator_keys::kRankMultipliers[r], board.suitRanks};
                if (k == 4) {
                    f(one, static_cast<std::uint32_t>(n));
                    continue;
                }
                if (n >= 2) f(Hand{one.key + evaluator_keys::kRankMultipliers[r], one.suitRanks}, static_cast<std::uint32_t>(n * (n - 1) / 2));
                for (int r2 = r + 1; r2 < kRanks; ++r2) {
                    const int n2 = otherLive(r2, suit);
                    if (n2 != 0)
                        f(Hand{one.key + evaluator_keys::kRankMultipliers[r2], one.suitRanks}, static_cast<std::uint32_t>(n * n2));
                }
            }
        }
    }
}

}  // namespace engine
