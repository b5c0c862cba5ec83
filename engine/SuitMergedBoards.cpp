/*
 * Tallies the live cards by rank and suit once the hands are dealt, for the board walks to take
 * their counts from.
 */
#include "SuitMergedBoards.h"

#include <stdexcept>

namespace engine {

SuitMergedBoards::SuitMergedBoards(std::span<const HoleCards> hands) {
    std::uint64_t dead = 0;
    for (const HoleCards& h : hands) {
        const std::uint64_t cards = std::uint64_t{1} << h.first | std::uint64_t{1} << h.second;
        // Two equal cards in one hand collapse to a single bit, so they need their own test.
        if ((dead & cards) != 0 || h.first == h.second) throw std::invalid_argument("suit-merged boards: a card is dealt twice");
        dead |= cards;
        for (int s = 0; s < kSuits; ++s)
            mostHeld_[s] = std::max(mostHeld_[s], (suitOf(h.first) == s) + (suitOf(h.second) == s));
    }
    for (int c = 0; c < kDeckSize; ++c) {
        if (dead >> c & 1) continue;
        const Card card = static_cast<Card>(c);
        ++liveOfRank_[rankOf(card)];
        liveRanksOfSuit_[suitOf(card)] |= 1u << rankOf(card);
        ++live_;
    }
}

std::uint64_t SuitMergedBoards::boards() const {
    std::uint64_t n = 1;
    // Each step leaves C(live_, i + 1), so the division is exact: 48 live cards give 48, 1128,
    // 17296, 194580, 1712304.
    for (int i = 0; i < 5; ++i) n = n * static_cast<std::uint64_t>(live_ - i) / static_cast<std::uint64_t>(i + 1);
    return n;
}

std::span<const std::uint16_t> SuitMergedBoards::rankMasks(int bits) {
    // Built once, on the first call, and kept, so returned spans stay valid; sizes below 3 stay
    // empty.
    static const auto masks = [] {
        std::array<std::vector<std::uint16_t>, 6> bySize;
        for (unsigned m = 0; m < (1u << kRanks); ++m)
            if (const int n = std::popcount(m); n >= 3 && n <= 5) bySize[n].push_back(static_cast<std::uint16_t>(m));
        return bySize;
    }();
    return masks[bits];
}

}  // namespace engine
