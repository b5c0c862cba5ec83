#pragma once
// Cards as small integers for the evaluator and the equity enumeration.
// A card is 4 * rank + suit, with rank 0 the deuce up to 12 the ace (the
// evaluator's order, the reverse of the HandClass grid) and suits c, d, h, s.
#include "HandClass.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Card = std::uint8_t;

inline constexpr int kDeckSize = 52;
inline constexpr int kSuits = 4;
inline constexpr std::string_view kCardRankChars = "23456789TJQKA";
inline constexpr std::string_view kSuitChars = "cdhs";

constexpr Card makeCard(int rank, int suit) { return static_cast<Card>(rank * kSuits + suit); }
constexpr int rankOf(Card c) { return c / kSuits; }
constexpr int suitOf(Card c) { return c % kSuits; }

// The grid of HandClass counts ranks from the ace down.
constexpr int rankFromGridRank(int gridRank) { return kRanks - 1 - gridRank; }

// Parses "As", "Td", "2c"; -1 when the text is not a card.
inline int cardFromText(std::string_view text) {
    if (text.size() != 2) return -1;
    const auto r = kCardRankChars.find(text[0]);
    const auto s = kSuitChars.find(text[1]);
    if (r == std::string_view::npos || s == std::string_view::npos) return -1;
    return makeCard(static_cast<int>(r), static_cast<int>(s));
}

inline std::string cardText(Card c) { return {kCardRankChars[rankOf(c)], kSuitChars[suitOf(c)]}; }

struct HoleCards {
    Card first = 0;
    Card second = 0;
    constexpr bool overlaps(const HoleCards& o) const {
        return first == o.first || first == o.second || second == o.first || second == o.second;
    }
};

// Every combo of a class (6 for a pair, 4 suited, 12 offsuit), higher card first.
inline std::vector<HoleCards> combosOf(const HandClass& hc) {
    std::vector<HoleCards> out;
    out.reserve(hc.combos());
    const int hi = rankFromGridRank(hc.high), lo = rankFromGridRank(hc.low);
    for (int s1 = 0; s1 < kSuits; ++s1)
        for (int s2 = 0; s2 < kSuits; ++s2) {
            const bool keep = hc.pair() ? s1 < s2 : (hc.suited ? s1 == s2 : s1 != s2);
            if (keep) out.push_back({makeCard(hi, s1), makeCard(lo, s2)});
        }
    return out;
}

}  // namespace engine
