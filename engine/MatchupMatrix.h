#pragma once
// The equity table rearranged for the solver's inner loop: for every ordered
// pair of classes (a, b), the probability that one player holds a and another
// holds b (card removal included), and that probability times b's equity
// against a. Rows are padded so that each row starts on a fresh cache line.
#include <array>
#include <vector>

#include "HandClass.h"

namespace engine {

class EquityTable;

using ClassVector = std::array<double, kClasses>;

class MatchupMatrix {
public:
    explicit MatchupMatrix(const EquityTable& table);

    // Probability that a given player is dealt class a: combos(a) / 1326.
    double dealt(int a) const { return dealt_[a]; }
    double pairProbability(int a, int b) const { return pairs_[a * kStride + b]; }
    // pairProbability(a, b) times b's equity against a.
    double equityWeight(int a, int b) const { return beats_[a * kStride + b]; }

    // For every b: together[b] = sum over a of v[a] * pairProbability(a, b),
    // equity[b] = sum over a of v[a] * equityWeight(a, b). Rows whose v[a] is
    // zero are skipped, which makes narrow ranges cheap.
    void accumulate(const ClassVector& v, ClassVector& together, ClassVector& equity) const;

    // The rows over b for fixed a of pairProbability, equityWeight and
    // 1 / pairProbability (0 where a and b cannot be dealt together).
    const double* pairRow(int a) const { return pairs_.data() + a * kStride; }
    const double* equityRow(int a) const { return beats_.data() + a * kStride; }
    const double* inversePairRow(int a) const { return inversePairs_.data() + a * kStride; }
    // pairProbability(a, b) times the chance that a and b split the pot:
    // chip values never need it (a split is the average of winning and
    // losing), tournament equity does.
    const double* tieRow(int a) const { return ties_.data() + a * kStride; }

private:
    static constexpr int kStride = 176;
    std::vector<double> pairs_, beats_, inversePairs_, ties_;
    ClassVector dealt_{};
};

}  // namespace engine
