#pragma once
// The 169 starting-hand classes of hold'em, laid out as the usual 13x13 grid:
// row and column are ranks from ace (0) down to deuce (12); the diagonal holds
// the pairs, above it the suited hands, below it the offsuit hands.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

inline constexpr int kRanks = 13;
inline constexpr int kClasses = 169;
inline constexpr int kCombos = 1326;
inline constexpr std::string_view kRankChars = "AKQJT98765432";  // grid order

// Grid index of a rank character ('A' -> 0 ... '2' -> 12), -1 if none.
constexpr int gridRank(char c) {
    for (int i = 0; i < kRanks; ++i)
        if (kRankChars[i] == c) return i;
    return -1;
}

struct HandClass {
    int high = 0;  // grid rank of the higher card (0 = ace)
    int low = 0;   // grid rank of the lower card; equal to high for a pair
    bool suited = false;

    constexpr bool pair() const { return high == low; }
    constexpr int combos() const { return pair() ? 6 : (suited ? 4 : 12); }
    // Row-major grid index: suited above the diagonal, offsuit below.
    constexpr int index() const {
        return pair() ? high * kRanks + high : (suited ? high * kRanks + low : low * kRanks + high);
    }
    static constexpr HandClass fromIndex(int idx) {
        const int r = idx / kRanks, c = idx % kRanks;
        if (r == c) return {r, r, false};
        if (r < c) return {r, c, true};
        return {c, r, false};
    }
    std::string name() const {
        std::string s{kRankChars[high], kRankChars[low]};
        if (!pair()) s += suited ? 's' : 'o';
        return s;
    }
};

// Parses "AA", "AKs", "KAo" (either rank order), "T9o"; returns -1 if malformed.
inline int classIndexFromName(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return -1;
    int a = gridRank(name[0]), b = gridRank(name[1]);
    if (a < 0 || b < 0) return -1;
    if (a > b) std::swap(a, b);
    if (a == b) return name.size() == 2 ? HandClass{a, a, false}.index() : -1;
    if (name.size() != 3 || (name[2] != 's' && name[2] != 'o')) return -1;
    return HandClass{a, b, name[2] == 's'}.index();
}

}  // namespace engine
