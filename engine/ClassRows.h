#pragma once
// The solver's innermost loops: weighted sums of rows of 169 classes. The
// kernels are built for AVX-512, AVX2 and any x86-64, and the processor picks
// one when the program loads.
// Both do the same element-wise operations in the same order, and the file
// is compiled without fused multiply-adds (engine/CMakeLists.txt), so every
// result is the same bit for bit on any machine.
#include <array>
#include <vector>

#include "HandClass.h"

namespace engine {

struct ClassRows {
    // The three-way table's five row sets (chances, shares, and the three
    // kinds of split), summed together under payouts.
    static constexpr int kTables = 5;

    // For r < count in order: outA[c] += w[r] * rowsA[r][c], and the same
    // for B. The rows stream along the classes, a few at a time, so each
    // output value is loaded and stored once per few rows.
    static void addScaledRows(int count, const double* w, const float* const* rowsA, const float* const* rowsB,
                              double* outA, double* outB);
    // The same over kTables sets of rows: out[t][c] += w[r] * rows[t][r][c].
    static void addScaledRows(int count, const double* w, const std::array<const float* const*, kTables>& rows,
                              const std::array<double*, kTables>& out);

    // For r < count in order: out[c] += w[r] * rows[r][c], and with a
    // scale, out[c] += scale[c] * w[r] * rows[r][c].
    static void addScaled(int count, const double* w, const double* const* rows, double* out);
    static void addScaled(int count, const double* w, const double* const* rows, const double* scale, double* out);

    // For every pair p < pairs in order, and k < count:
    //   outA[k * 169 + c] += w[p * count + k] * rowsA[p][c], and the same for B.
    // Each output element gets exactly the additions of adding the pairs one
    // by one, in the same order, but stays in a register across the pairs:
    // the rows are loaded once per tile and the outputs once per batch.
    static void addScaledBatch(int pairs, int count, const double* w, const float* const* rowsA,
                               const float* const* rowsB, double* outA, double* outB);

    // Collects pairs of rows with their weights for addScaledBatch and adds
    // them, in the order given, whenever the batch is full and at flush().
    class Batch {
    public:
        // count weights per pair; outA and outB hold count rows of 169.
        Batch(int count, double* outA, double* outB);
        // The pair's count weights, to be filled in before the next add() or flush().
        double* add(const float* rowA, const float* rowB) {
            if (size_ == kPairs) flush();
            rowsA_[size_] = rowA;
            rowsB_[size_] = rowB;
            return weights_.data() + std::size_t(size_++) * count_;
        }
        void flush();

    private:
        // Enough pairs that loading and storing the outputs is a small part
        // of the work, few enough that their rows stay in the core's caches
        // from one tile to the next.
        static constexpr int kPairs = 16;
        int count_, size_ = 0;
        double *outA_, *outB_;
        const float* rowsA_[kPairs];
        const float* rowsB_[kPairs];
        std::vector<double> weights_;
    };

    // The same over kTables row sets at once: each pair brings a row of
    // every table and count + extra weights. The first count weight every
    // table's rows into count output rows of `out[t]`; the extra ones weight
    // the first table's rows again, into extra output rows of `extraOut`.
    class TableBatch {
    public:
        TableBatch(int count, int extra, const std::array<double*, kTables>& out, double* extraOut);
        // The pair's count + extra weights, to be filled in before the next add() or flush().
        double* add(const std::array<const float*, kTables>& rows) {
            if (size_ == kPairs) flush();
            for (int t = 0; t < kTables; ++t) rows_[t][size_] = rows[std::size_t(t)];
            return weights_.data() + std::size_t(size_++) * (count_ + extra_);
        }
        void flush();

    private:
        static constexpr int kPairs = 16;
        int count_, extra_, size_ = 0;
        std::array<double*, kTables> out_;
        double* extraOut_;
        const float* rows_[kTables][kPairs];
        std::vector<double> weights_;
    };
};

}  // namespace engine
