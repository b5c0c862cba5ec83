#include "Evaluator.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

// A comparable strength used only while building: category, then up to five
// ranks (deciding ranks first) in 4-bit fields.
using Code = std::uint32_t;

// Highest rank topping five ranks in a row (the wheel tops at the five), or -1.
int topOfStraight(unsigned mask) {
    for (int hi = 12; hi >= 4; --hi) {
        const unsigned run = 0x1fu << (hi - 4);
        if ((mask & run) == run) return hi;
    }
    const unsigned wheel = (1u << 12) | 0xfu;
    return (mask & wheel) == wheel ? 3 : -1;
}

// The n highest ranks of mask, skipping the ranks in `except`.
std::vector<int> topRanks(unsigned mask, int n, unsigned except = 0) {
    std::vector<int> out;
    for (int r = 12; r >= 0 && static_cast<int>(out.size()) < n; --r)
        if ((mask >> r & 1) && !(except >> r & 1)) out.push_back(r);
    return out;
}

// The made ranks, then the best `kickers` other ranks of mask.
Code withKickers(int category, std::vector<int> made, unsigned mask = 0, int kickers = 0) {
    unsigned used = 0;
    for (int r : made) used |= 1u << r;
    for (int k : topRanks(mask, kickers, used)) made.push_back(k);
    Code code = static_cast<Code>(category);
    for (int r : made) code = code << 4 | static_cast<Code>(r);
    for (std::size_t f = made.size(); f < 5; ++f) code <<= 4;
    return code;
}

// Best five of five to seven cards holding no five of one suit.
Code rankCode(const std::array<int, kRanks>& count) {
    unsigned mask = 0;
    std::vector<int> quads, trips, pairs;
    for (int r = 12; r >= 0; --r) {
        if (count[r] > 0) mask |= 1u << r;
        if (count[r] == 4) quads.push_back(r);
        if (count[r] == 3) trips.push_back(r);
        if (count[r] == 2) pairs.push_back(r);
    }
    if (!quads.empty()) return withKickers(Evaluator::FourOfAKind, {quads[0]}, mask, 1);
    if (!trips.empty() && (trips.size() > 1 || !pairs.empty())) {
        const int pair = std::max(trips.size() > 1 ? trips[1] : -1, pairs.empty() ? -1 : pairs[0]);
        return withKickers(Evaluator::FullHouse, {trips[0], pair});
    }
    if (const int top = topOfStraight(mask); top >= 0) return withKickers(Evaluator::Straight, {top});
    if (!trips.empty()) return withKickers(Evaluator::ThreeOfAKind, {trips[0]}, mask, 2);
    if (pairs.size() >= 2) return withKickers(Evaluator::TwoPair, {pairs[0], pairs[1]}, mask, 1);
    if (pairs.size() == 1) return withKickers(Evaluator::OnePair, {pairs[0]}, mask, 3);
    return withKickers(Evaluator::HighCard, {}, mask, 5);
}

// Best five of the five to seven ranks of one suit.
Code flushCode(unsigned mask) {
    if (const int top = topOfStraight(mask); top >= 0) return withKickers(Evaluator::StraightFlush, {top});
    return withKickers(Evaluator::Flush, {}, mask, 5);
}

// Calls f(count) for every multiset of `size` ranks with at most four of each.
template <typename F>
void forEachRankMultiset(int size, F&& f) {
    std::array<int, kRanks> count{};
    auto rec = [&](auto& self, int rank, int left) -> void {
        if (rank == kRanks - 1) {
            if (left <= 4) {
                count[rank] = left;
                f(count);
            }
            return;
        }
        for (int c = 0; c <= std::min(4, left); ++c) {
            count[rank] = c;
            self(self, rank + 1, left - c);
        }
        count[rank] = 0;
    };
    rec(rec, 0, size);
}

// Every distinct five-card strength in order; a strength's value is its
// category and its place among the strengths of that category.
class ValueScale {
public:
    ValueScale() {
        forEachRankMultiset(5, [&](const std::array<int, kRanks>& c) { codes_.push_back(rankCode(c)); });
        for (unsigned m = 0; m < 8192; ++m)
            if (std::popcount(m) == 5) codes_.push_back(flushCode(m));
        std::sort(codes_.begin(), codes_.end());
        codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
        for (std::size_t i = codes_.size(); i-- > 0;) firstOfCategory_[codes_[i] >> 20] = static_cast<int>(i);
    }
    Evaluator::Value valueOf(Code code) const {
        const auto it = std::lower_bound(codes_.begin(), codes_.end(), code);
        if (it == codes_.end() || *it != code) throw std::logic_error("evaluator: strength outside the scale");
        const int category = static_cast<int>(code >> 20);
        const int place = static_cast<int>(it - codes_.begin()) - firstOfCategory_[category];
        return static_cast<Evaluator::Value>(category << 12 | place);
    }

private:
    std::vector<Code> codes_;
    std::array<int, Evaluator::kCategories> firstOfCategory_{};
};

}  // namespace

Evaluator::Evaluator() { buildTables(); }

const Evaluator& Evaluator::shared() {
    static const Evaluator evaluator;
    return evaluator;
}

void Evaluator::buildTables() {
    const ValueScale scale;

    for (unsigned m = 0; m < flushValues_.size(); ++m)
        if (std::popcount(m) >= 5) flushValues_[m] = scale.valueOf(flushCode(m));

    // Rank sums of all seven-card multisets, hashed without collisions by
    // row displacement: a key's row (its high bits) is shifted by a
    // per-row offset so that the rows interleave in one short array.
    struct Entry { std::uint32_t key; Value value; };
    std::vector<Entry> entries;
    forEachRankMultiset(7, [&](const std::array<int, kRanks>& c) {
        std::uint32_t key = 0;
        for (int r = 0; r < kRanks; ++r) key += static_cast<std::uint32_t>(c[r]) * evaluator_keys::kRankMultipliers[r];
        entries.push_back({key, scale.valueOf(rankCode(c))});
    });
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].key == entries[i - 1].key) throw std::logic_error("evaluator: rank multipliers collide");

    const std::size_t rows = (entries.back().key >> kRowShift) + 1;
    std::vector<std::vector<Entry>> byRow(rows);
    for (const Entry& e : entries) byRow[e.key >> kRowShift].push_back(e);
    std::vector<std::size_t> order(rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return byRow[a].size() > byRow[b].size(); });

    // First fit, fullest rows first, testing a row's columns as a bit
    // pattern against the same stretch of the occupancy bitmap.
    constexpr std::size_t kSearchSpan = 2048;
    constexpr std::size_t kWords = (std::size_t{1} << kRowShift) / 64;
    std::vector<std::uint64_t> taken;
    auto window = [&](std::size_t bit) {
        std::array<std::uint64_t, kWords + 1> w{};
        const std::size_t word = bit / 64, shift = bit % 64;
        for (std::size_t i = 0; i <= kWords; ++i) {
            const std::uint64_t lo = word + i < taken.size() ? taken[word + i] : 0;
            const std::uint64_t hi = word + i + 1 < taken.size() ? taken[word + i + 1] : 0;
            w[i] = shift == 0 ? lo : (lo >> shift | hi << (64 - shift));
        }
        return w;
    };
    if (rows != kRows) throw std::logic_error("evaluator: rank keys outside the row table");
    std::size_t firstFree = 0, used = 0;
    for (std::size_t row : order) {
        const auto& items = byRow[row];
        if (items.empty()) break;
        std::array<std::uint64_t, kWords + 1> pattern{};
        for (const Entry& e : items) pattern[(e.key & kRowMask) / 64] |= std::uint64_t{1} << (e.key & 63);
        const std::uint32_t firstCol = items.front().key & kRowMask;
        // Rows of one key take the first hole; longer rows look for room
        // only near the end, which costs a few holes and keeps the build fast.
        const std::size_t from = items.size() == 1 || used < kSearchSpan ? firstFree : std::max(firstFree, used - kSearchSpan);
        std::size_t offset = from > firstCol ? from - firstCol : 0;
        auto nextFree = [&](std::size_t bit) {
            for (std::size_t word = bit / 64; word < taken.size(); ++word) {
                const std::uint64_t freeBits = ~taken[word] & (~std::uint64_t{0} << (word == bit / 64 ? bit % 64 : 0));
                if (freeBits != 0) return word * 64 + static_cast<std::size_t>(std::countr_zero(freeBits));
            }
            return std::max(bit, taken.size() * 64);
        };
        for (;; ++offset) {
            offset = nextFree(offset + firstCol) - firstCol;
            const auto w = window(offset);
            bool fits = true;
            for (std::size_t i = 0; i < kWords && fits; ++i) fits = (w[i] & pattern[i]) == 0;
            if (fits) break;
        }
        for (const Entry& e : items) {
            const std::size_t slot = offset + (e.key & kRowMask);
            if (slot / 64 >= taken.size()) taken.resize(slot / 64 + 1, 0);
            taken[slot / 64] |= std::uint64_t{1} << (slot % 64);
            used = std::max(used, slot + 1);
        }
        while (firstFree / 64 < taken.size() && (taken[firstFree / 64] >> (firstFree % 64) & 1)) ++firstFree;
        rankRowOffsets_[row] = static_cast<RowOffset>(offset);
    }
    if (used > std::numeric_limits<RowOffset>::max()) throw std::logic_error("evaluator: rank table too long");
    rankTableSize_ = used;
    for (const Entry& e : entries) rankValues_[rankRowOffsets_[e.key >> kRowShift] + (e.key & kRowMask)] = e.value;
}

}  // namespace engine
