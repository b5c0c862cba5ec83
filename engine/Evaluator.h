#pragma once
// Seven-card hand evaluator. A hand is a running sum of per-card keys, so a
// loop that deals cards one at a time pays one addition per card; the value
// comes from two table look-ups (a perfect hash over rank multisets) or, for
// the few hands holding five cards of one suit, one look-up by that suit's
// ranks. Tables are built once, in a few tens of milliseconds.
#include "Cards.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

namespace evaluator_keys {

// Rank multipliers whose sums tell apart every multiset of up to seven ranks
// with at most four of each (found by a greedy search; the deuce needs none,
// as seven cards fix its count). The table build checks this.
inline constexpr std::array<std::uint32_t, kRanks> kRankMultipliers = {
    0, 1, 5, 24, 112, 521, 2247, 9244, 30823, 103066, 250154, 667453, 1526359};

// Low 32 bits: the rank multiplier; from bit 32 one 4-bit counter per suit.
constexpr std::array<std::uint64_t, kDeckSize> makeCardKeys() {
    std::array<std::uint64_t, kDeckSize> t{};
    for (int c = 0; c < kDeckSize; ++c) {
        const Card card = static_cast<Card>(c);
        t[c] = kRankMultipliers[rankOf(card)] | (std::uint64_t{1} << (32 + 4 * suitOf(card)));
    }
    return t;
}
// 16 bits of ranks per suit.
constexpr std::array<std::uint64_t, kDeckSize> makeCardBits() {
    std::array<std::uint64_t, kDeckSize> t{};
    for (int c = 0; c < kDeckSize; ++c) {
        const Card card = static_cast<Card>(c);
        t[c] = std::uint64_t{1} << (16 * suitOf(card) + rankOf(card));
    }
    return t;
}
inline constexpr std::array<std::uint64_t, kDeckSize> kCardKeys = makeCardKeys();
inline constexpr std::array<std::uint64_t, kDeckSize> kCardBits = makeCardBits();

}  // namespace evaluator_keys

class Evaluator {
public:
    // Higher is better; the category sits in the top four bits and the
    // order within it in the low twelve, counted from 0 without gaps.
    using Value = std::uint16_t;
    enum Category : int {
        HighCard, OnePair, TwoPair, ThreeOfAKind, Straight, Flush, FullHouse, FourOfAKind, StraightFlush
    };
    static constexpr int kCategories = 9;
    static constexpr int categoryOf(Value v) { return v >> 12; }

    // Cards dealt so far: summed card keys and OR-ed rank bits per suit.
    struct Hand {
        std::uint64_t key = 0;
        std::uint64_t suitRanks = 0;

        constexpr Hand operator+(Card c) const {
            return {key + evaluator_keys::kCardKeys[c], suitRanks | evaluator_keys::kCardBits[c]};
        }
        // Both hands must hold different cards.
        constexpr Hand operator+(const Hand& o) const { return {key + o.key, suitRanks | o.suitRanks}; }
    };

    // True when some suit holds at least n cards (1 <= n <= 8).
    static constexpr bool suitHasAtLeast(const Hand& h, int n) {
        return ((h.key + (std::uint64_t(8 - n) * 0x1111 << 32)) & kSuitTopBits) != 0;
    }

    // The tables live in the object (about 400 KB): share one, as shared()
    // does, rather than building one per use.
    Evaluator();
    static const Evaluator& shared();

    // Exactly seven cards.
    Value evaluate(const Hand& h) const {
        const std::uint64_t fives = (h.key + kFiveOfASuitBias) & kSuitTopBits;
        if (fives != 0) [[unlikely]] return flushValue(h.suitRanks, fives);
        return rankValue(h);
    }
    // Exactly seven cards, five or more of them of one suit.
    Value flushValue(const Hand& h) const { return flushValue(h.suitRanks, (h.key + kFiveOfASuitBias) & kSuitTopBits); }
    // Exactly seven cards, no five of them of one suit.
    Value rankValue(const Hand& h) const {
        const auto r = static_cast<std::uint32_t>(h.key);
        return rankValues_[rankRowOffsets_[r >> kRowShift] + (r & kRowMask)];
    }
    // Seven cards in any order. The suits' ranks are gathered only for the
    // few hands with a flush, inline and without a branch on each card's
    // suit, so a flush costs one mispredicted branch, not one per card.
    Value evaluate(std::span<const Card, 7> cards) const {
        std::uint64_t key = 0;
        for (Card c : cards) key += evaluator_keys::kCardKeys[c];
        const std::uint64_t fives = (key + kFiveOfASuitBias) & kSuitTopBits;
        if (fives != 0) [[unlikely]] {
            std::uint64_t suitRanks = 0;
            for (Card c : cards) suitRanks |= evaluator_keys::kCardBits[c];
            return flushValue(suitRanks, fives);
        }
        return rankValue(Hand{key, 0});
    }

    std::size_t rankTableSize() const { return rankTableSize_; }

private:
    using RowOffset = std::uint16_t;
    static constexpr std::uint64_t kSuitTopBits = std::uint64_t{0x8888} << 32;
    static constexpr std::uint64_t kFiveOfASuitBias = std::uint64_t{0x3333} << 32;
    static constexpr int kRowShift = 6;
    static constexpr std::uint32_t kRowMask = (1u << kRowShift) - 1;
    // The largest rank key of seven cards: four aces and three kings.
    static constexpr std::uint32_t kMaxRankKey = 4 * evaluator_keys::kRankMultipliers[12] + 3 * evaluator_keys::kRankMultipliers[11];
    static constexpr std::size_t kRows = (kMaxRankKey >> kRowShift) + 1;

    // The flush suit is the one whose counter reached five (its top bit is set in `fives`).
    Value flushValue(std::uint64_t suitRanks, std::uint64_t fives) const {
        const int shift = (std::countr_zero(fives) - 35) * 4;
        return flushValues_[(suitRanks >> shift) & 0x1fff];
    }
    void buildTables();

    // Arrays held in the object, not behind pointers: a loop over hands then
    // finds them at fixed offsets from the evaluator instead of loading two
    // pointers for every hand.
    std::array<RowOffset, kRows> rankRowOffsets_{};
    std::array<Value, std::size_t{std::numeric_limits<RowOffset>::max()} + 1> rankValues_{};
    std::size_t rankTableSize_ = 0;
    std::array<Value, 8192> flushValues_{};
};

}  // namespace engine
