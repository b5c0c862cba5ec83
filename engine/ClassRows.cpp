#include "ClassRows.h"

#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Four classes in double precision and the same four as stored.
typedef double Doubles __attribute__((vector_size(32)));

// Inlined, so the vectors never cross a call (whose convention would differ between the clones).
[[gnu::always_inline]] inline void loadRow(Doubles& d, const float* row) { d = Doubles{row[0], row[1], row[2], row[3]}; }
[[gnu::always_inline]] inline void loadOut(Doubles& d, const double* out) { std::memcpy(&d, out, sizeof d); }
[[gnu::always_inline]] inline void storeOut(double* out, const Doubles& d) { std::memcpy(out, &d, sizeof d); }

// A tile is `V`'s classes (four, or the last one alone) of `rows` output
// rows k0 ... k0 + rows - 1, held in registers across every pair of the
// batch: each pair's row values are converted to double once and serve all
// of the tile's output rows. Inlined into each clone of the kernel, so it
// is compiled for that clone's instructions.
template <typename V, int rows>
[[gnu::always_inline]] inline void addTile(int c0, int k0, int pairs, int count, const double* __restrict w,
                                           const float* const* __restrict rowsA,
                                           const float* const* __restrict rowsB, double* __restrict outA,
                                           double* __restrict outB) {
    constexpr bool vector = sizeof(V) > sizeof(double);
    V accA[rows], accB[rows];
    for (int r = 0; r < rows; ++r) {
        const std::size_t at = std::size_t(k0 + r) * kClasses + c0;
        if constexpr (vector) {
            loadOut(accA[r], outA + at);
            loadOut(accB[r], outB + at);
        } else {
            accA[r] = outA[at];
            accB[r] = outB[at];
        }
    }
    for (int p = 0; p < pairs; ++p) {
        V ra, rb;
        if constexpr (vector) {
            loadRow(ra, rowsA[p] + c0);
            loadRow(rb, rowsB[p] + c0);
            // The tiles jump from row to row, which the hardware does not
            // foresee: ask for each row's line after next (a prefetch past
            // a row's end is harmless).
            __builtin_prefetch(rowsA[p] + c0 + 32);
            __builtin_prefetch(rowsB[p] + c0 + 32);
        } else {
            ra = rowsA[p][c0];
            rb = rowsB[p][c0];
        }
        const double* __restrict wp = w + std::size_t(p) * count + k0;
        for (int r = 0; r < rows; ++r) {
            accA[r] += wp[r] * ra;
            accB[r] += wp[r] * rb;
        }
    }
    for (int r = 0; r < rows; ++r) {
        const std::size_t at = std::size_t(k0 + r) * kClasses + c0;
        if constexpr (vector) {
            storeOut(outA + at, accA[r]);
            storeOut(outB + at, accB[r]);
        } else {
            outA[at] = accA[r];
            outB[at] = accB[r];
        }
    }
}

// Up to four output rows at a time: 2 x 4 accumulators of four classes, in
// AVX2's 16 vector registers with room for the row values and weights.
constexpr int kRows = 4;

template <typename V>
[[gnu::always_inline]] inline void addColumns(int c0, int pairs, int count, const double* __restrict w,
                                              const float* const* __restrict rowsA,
                                              const float* const* __restrict rowsB, double* __restrict outA,
                                              double* __restrict outB) {
    int k0 = 0;
    for (; k0 + kRows <= count; k0 += kRows) addTile<V, kRows>(c0, k0, pairs, count, w, rowsA, rowsB, outA, outB);
    switch (count - k0) {
    case 3: addTile<V, 3>(c0, k0, pairs, count, w, rowsA, rowsB, outA, outB); break;
    case 2: addTile<V, 2>(c0, k0, pairs, count, w, rowsA, rowsB, outA, outB); break;
    case 1: addTile<V, 1>(c0, k0, pairs, count, w, rowsA, rowsB, outA, outB); break;
    default: break;
    }
}

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
#define JAMLET_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define JAMLET_ROW_CLONES
#endif

JAMLET_ROW_CLONES
void ClassRows::addScaledBatch(int pairs, int count, const double* __restrict w, const float* const* __restrict rowsA,
                               const float* const* __restrict rowsB, double* __restrict outA,
                               double* __restrict outB) {
    constexpr int full = kClasses / 4 * 4;
    static_assert(kClasses - full == 1);
    // A chunk of pairs at a time, so that the lines of their rows stay in
    // the first-level cache from one tile to the next.
    constexpr int chunk = 16;
    for (int p0 = 0; p0 < pairs; p0 += chunk) {
        const int n = pairs - p0 < chunk ? pairs - p0 : chunk;
        const double* wp = w + std::size_t(p0) * count;
        // The tiles below ask for the lines after next of every row; the
        // next chunk's first two lines are asked for here.
        for (int p = p0 + chunk; p < pairs && p < p0 + 2 * chunk; ++p)
            for (int c = 0; c < 32; c += 16) {
                __builtin_prefetch(rowsA[p] + c);
                __builtin_prefetch(rowsB[p] + c);
            }
        for (int c0 = 0; c0 < full; c0 += 4)
            addColumns<Doubles>(c0, n, count, wp, rowsA + p0, rowsB + p0, outA, outB);
        addColumns<double>(full, n, count, wp, rowsA + p0, rowsB + p0, outA, outB);
    }
}

ClassRows::Batch::Batch(int count, double* outA, double* outB)
    : count_(count), outA_(outA), outB_(outB), weights_(std::size_t(kPairs) * count) {}

void ClassRows::Batch::flush() {
    if (size_ > 0) addScaledBatch(size_, count_, weights_.data(), rowsA_, rowsB_, outA_, outB_);
    size_ = 0;
}

}  // namespace engine
