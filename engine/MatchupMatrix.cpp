/*
 * Precomputes the products of probability and equity that the solver sums, so that accumulate()
 * only multiplies and adds along contiguous rows.
 */
#include "MatchupMatrix.h"

#include "EquityTable.h"

namespace engine {

// The other tables take their size from pairs_, which must stay declared first. Padding at the end
// of each row stays 0.
MatchupMatrix::MatchupMatrix(const EquityTable& table)
    : pairs_(std::size_t(kClasses) * kStride, 0.0), beats_(pairs_.size(), 0.0), inversePairs_(pairs_.size(), 0.0),
      ties_(pairs_.size(), 0.0) {
    // Two given players hold one of 1326 * 1225 ordered pairs of disjoint combos.
    constexpr double kDeals = double(kCombos) * 1225.0;
    for (int a = 0; a < kClasses; ++a) {
        dealt_[a] = HandClass::fromIndex(a).combos() / double(kCombos);
        for (int b = 0; b < kClasses; ++b) {
            const double p = table.comboPairs(a, b) / kDeals;
            pairs_[a * kStride + b] = p;
            // The table is asked with b first, since the weight is b's equity against a, the class
            // of the row.
            beats_[a * kStride + b] = p * table.equity(b, a);
            inversePairs_[a * kStride + b] = p > 0 ? 1.0 / p : 0.0;
            const MatchupCounts& c = table.counts(b, a);
            ties_[a * kStride + b] = c.total() > 0 ? p * double(c.tie) / double(c.total()) : 0.0;
        }
    }
}

void MatchupMatrix::accumulate(const ClassVector& v, ClassVector& together, ClassVector& equity) const {
    // The outputs are cleared before v is read, so v must be neither of them, and they must be two
    // different arrays.
    together.fill(0.0);
    equity.fill(0.0);
    double* __restrict t = together.data();
    double* __restrict e = equity.data();
    for (int a = 0; a < kClasses; ++a) {
        const double w = v[a];
        if (w == 0.0) continue;
        const double* __restrict pr = pairs_.data() + a * kStride;
        const double* __restrict br = beats_.data() + a * kStride;
        for (int b = 0; b < kClasses; ++b) {
            t[b] += w * pr[b];
            e[b] += w * br[b];
        }
    }
}

}  // namespace engine
