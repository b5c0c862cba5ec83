#pragma once
// The three-way equity table rearranged for the solver's inner loops: for
// every ordered triple of classes (a, b, c), the probability that three
// given players hold a, b and c (card removal among the three hands), and
// that probability times c's share of the pot against a and b. Both are
// symmetric in a and b (the probability in all three), so a row over c for
// fixed (a, b) also serves as the row over any one of the three classes:
// the shover's share against a caller b and an overcaller x is
// thirdShare(b, x, a). Rows are contiguous and padded like MatchupMatrix's,
// and held in single precision (seven digits, far finer than any range
// decision needs): the solver's sums stream these rows, and half the bytes
// is nearly half the time.
//
// Beside them, for tournament equity, three rows of the same shape count how
// the pot is split: the probability times the chance that c splits it with
// one of a and b, that a and b split it and c loses, and that all three
// split it. Chips need only the shares; a payout model values these
// outcomes apart.
#include <vector>

#include "HandClass.h"
#include "HugePageAllocator.h"

namespace engine {

class EquityTable3;

class TripleMatchups {
public:
    // Spread over `threads` threads (0: every core).
    explicit TripleMatchups(const EquityTable3& table, unsigned threads = 0);

    double probability(int a, int b, int c) const { return probability_[row(a, b) + c]; }
    // probability(a, b, c) times c's share against a and b.
    double thirdShare(int a, int b, int c) const { return third_[row(a, b) + c]; }
    double thirdSplit(int a, int b, int c) const { return thirdSplit_[row(a, b) + c]; }
    double othersSplit(int a, int b, int c) const { return othersSplit_[row(a, b) + c]; }
    double allSplit(int a, int b, int c) const { return allSplit_[row(a, b) + c]; }
    // The rows over c for fixed (a, b).
    const float* probabilities(int a, int b) const { return probability_.data() + row(a, b); }
    const float* thirdShares(int a, int b) const { return third_.data() + row(a, b); }
    const float* thirdSplits(int a, int b) const { return thirdSplit_.data() + row(a, b); }
    const float* othersSplits(int a, int b) const { return othersSplit_.data() + row(a, b); }
    const float* allSplits(int a, int b) const { return allSplit_.data() + row(a, b); }
    // The sums of those rows over b, in double precision, as rows over c for
    // fixed a: what a sum over a wide range of b comes to, less its few
    // missing classes.
    const double* probabilityTotals(int a) const { return probabilityTotal_.data() + std::size_t(a) * kStride; }
    const double* thirdShareTotals(int a) const { return thirdTotal_.data() + std::size_t(a) * kStride; }
    const double* thirdSplitTotals(int a) const { return thirdSplitTotal_.data() + std::size_t(a) * kStride; }
    const double* othersSplitTotals(int a) const { return othersSplitTotal_.data() + std::size_t(a) * kStride; }
    const double* allSplitTotals(int a) const { return allSplitTotal_.data() + std::size_t(a) * kStride; }

private:
    static constexpr int kStride = 176;
    static std::size_t row(int a, int b) { return (std::size_t(a) * kClasses + b) * kStride; }
    // 20 MB each: on huge pages, so that a row read from anywhere finds its address quickly.
    std::vector<float, HugePageAllocator<float>> probability_, third_, thirdSplit_, othersSplit_, allSplit_;
    std::vector<double> probabilityTotal_, thirdTotal_, thirdSplitTotal_, othersSplitTotal_, allSplitTotal_;
};

}  // namespace engine
