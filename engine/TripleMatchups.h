#pragma once
// The three-way equity table rearranged for the solver's inner loops: for
// every ordered triple of classes (a, b, c), the probability that three
// given players hold a, b and c (card removal among the three hands), and
// that probability times a's share of the pot against b and c. Rows over c
// are contiguous and padded like MatchupMatrix's.
#include <vector>

#include "HandClass.h"

namespace engine {

class EquityTable3;

class TripleMatchups {
public:
    // Spread over `threads` threads (0: every core).
    explicit TripleMatchups(const EquityTable3& table, unsigned threads = 0);

    double probability(int a, int b, int c) const { return probability_[row(a, b) + c]; }
    // probability(a, b, c) times a's share against b and c.
    double firstShare(int a, int b, int c) const { return first_[row(a, b) + c]; }
    // The rows over c for fixed (a, b).
    const double* probabilities(int a, int b) const { return probability_.data() + row(a, b); }
    const double* firstShares(int a, int b) const { return first_.data() + row(a, b); }

private:
    static constexpr int kStride = 176;
    static std::size_t row(int a, int b) { return (std::size_t(a) * kClasses + b) * kStride; }
    std::vector<double> probability_, first_;
};

}  // namespace engine
