#include "ClassRows.h"

#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Four classes in double precision: one AVX2 register (two SSE2 ones).
typedef double Doubles __attribute__((vector_size(32)));
// Eight: one AVX-512 register.
typedef double Doubles8 __attribute__((vector_size(64)));
typedef float Floats8 __attribute__((vector_size(32)));

// Inlined, so the vectors never cross a call (whose convention would differ between the clones).
[[gnu::always_inline]] inline void loadRow(Doubles& d, const float* row) { d = Doubles{row[0], row[1], row[2], row[3]}; }
[[gnu::always_inline]] inline void loadRow(Doubles8& d, const float* row) {
    Floats8 f;
    std::memcpy(&f, row, sizeof f);
    d = __builtin_convertvector(f, Doubles8);
}
template <typename V>
[[gnu::always_inline]] inline void loadOut(V& d, const double* out) { std::memcpy(&d, out, sizeof d); }
template <typename V>
[[gnu::always_inline]] inline void storeOut(double* out, const V& d) { std::memcpy(out, &d, sizeof d); }

// A tile is `width` vectors `V` of classes from c0 (four or eight classes
// each, or the last class alone) in `rows` output rows k0 ... k0 + rows - 1,
// held in registers across every pair of the chunk: each pair's row values
// are converted to double once and serve all of the tile's output rows, and
// rows x width independent sums keep the adder busy. Inlined into each
// clone of the kernel, so it is compiled for that clone's instructions.
template <typename V, int rows, int width>
[[gnu::always_inline]] inline void addTile(int c0, int k0, int pairs, int count, const double* __restrict w,
                                           const float* const* __restrict rowsA,
                                           const float* const* __restrict rowsB, double* __restrict outA,
                                           double* __restrict outB) {
    constexpr bool vector = sizeof(V) > sizeof(double);
    constexpr int step = sizeof(V) / sizeof(double);
    V accA[rows][width], accB[rows][width];
    for (int r = 0; r < rows; ++r)
        for (int u = 0; u < width; ++u) {
            const std::size_t at = std::size_t(k0 + r) * kClasses + c0 + u * step;
            if constexpr (vector) {
                loadOut(accA[r][u], outA + at);
                loadOut(accB[r][u], outB + at);
            } else {
                accA[r][u] = outA[at];
                accB[r][u] = outB[at];
            }
        }
    for (int p = 0; p < pairs; ++p) {
        V ra[width], rb[width];
        for (int u = 0; u < width; ++u) {
            if constexpr (vector) {
                loadRow(ra[u], rowsA[p] + c0 + u * step);
                loadRow(rb[u], rowsB[p] + c0 + u * step);
            } else {
                ra[u] = rowsA[p][c0 + u];
                rb[u] = rowsB[p][c0 + u];
            }
        }
        if constexpr (vector) {
            // The tiles jump from row to row, which the hardware does not
            // foresee: ask for each row's line after next (a prefetch past
            // a row's end is harmless).
            __builtin_prefetch(rowsA[p] + c0 + 32);
            __builtin_prefetch(rowsB[p] + c0 + 32);
        }
        const double* __restrict wp = w + std::size_t(p) * count + k0;
        for (int r = 0; r < rows; ++r)
            for (int u = 0; u < width; ++u) {
                accA[r][u] += wp[r] * ra[u];
                accB[r][u] += wp[r] * rb[u];
            }
    }
    for (int r = 0; r < rows; ++r)
        for (int u = 0; u < width; ++u) {
            const std::size_t at = std::size_t(k0 + r) * kClasses + c0 + u * step;
            if constexpr (vector) {
                storeOut(outA + at, accA[r][u]);
                storeOut(outB + at, accB[r][u]);
            } else {
                outA[at] = accA[r][u];
                outB[at] = accB[r][u];
            }
        }
}

// All 169 classes of `rows` output rows from k0: tiles of `width` vectors
// while they fit, then single vectors, then the last class.
template <typename V, int rows, int width>
[[gnu::always_inline]] inline void addRows(int k0, int pairs, int count, const double* __restrict w,
                                           const float* const* __restrict rowsA,
                                           const float* const* __restrict rowsB, double* __restrict outA,
                                           double* __restrict outB) {
    constexpr int step = sizeof(V) / sizeof(double);
    constexpr int full = kClasses / step * step;
    static_assert(kClasses - full == 1);
    int c0 = 0;
    for (; c0 + step * width <= full; c0 += step * width)
        addTile<V, rows, width>(c0, k0, pairs, count, w, rowsA, rowsB, outA, outB);
    for (; c0 < full; c0 += step) addTile<V, rows, 1>(c0, k0, pairs, count, w, rowsA, rowsB, outA, outB);
    addTile<double, rows, 1>(full, k0, pairs, count, w, rowsA, rowsB, outA, outB);
}

// Rows r < count, in order, streamed along the classes: each output value
// is loaded and stored once for all of them.
template <int count>
[[gnu::always_inline]] inline void streamRows(const double* __restrict w, const float* const* __restrict rowsA,
                                              const float* const* __restrict rowsB, double* __restrict outA,
                                              double* __restrict outB) {
    const float* __restrict a[count];
    const float* __restrict b[count];
    for (int r = 0; r < count; ++r) {
        a[r] = rowsA[r];
        b[r] = rowsB[r];
    }
    for (int c = 0; c < kClasses; ++c) {
        double sumA = outA[c], sumB = outB[c];
        for (int r = 0; r < count; ++r) {
            sumA += w[r] * a[r][c];
            sumB += w[r] * b[r][c];
        }
        outA[c] = sumA;
        outB[c] = sumB;
    }
}

// The same for rows already in double precision, with or without a scale
// per class.
template <int count, bool scaled>
[[gnu::always_inline]] inline void streamRows(const double* __restrict w, const double* const* __restrict rows,
                                              const double* __restrict scale, double* __restrict out) {
    const double* __restrict r[count];
    for (int k = 0; k < count; ++k) r[k] = rows[k];
    for (int c = 0; c < kClasses; ++c) {
        double sum = out[c];
        for (int k = 0; k < count; ++k) {
            if constexpr (scaled)
                sum += scale[c] * w[k] * r[k][c];
            else
                sum += w[k] * r[k][c];
        }
        out[c] = sum;
    }
}

template <bool scaled>
[[gnu::always_inline]] inline void addRowSums(int count, const double* w, const double* const* rows,
                                              const double* scale, double* out) {
    int r = 0;
    for (; r + 4 <= count; r += 4) streamRows<4, scaled>(w + r, rows + r, scale, out);
    switch (count - r) {
    case 3: streamRows<3, scaled>(w + r, rows + r, scale, out); break;
    case 2: streamRows<2, scaled>(w + r, rows + r, scale, out); break;
    case 1: streamRows<1, scaled>(w + r, rows + r, scale, out); break;
    default: break;
    }
}

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
#define JAMLET_ROW_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define JAMLET_ROW_CLONES
#endif

JAMLET_ROW_CLONES
void ClassRows::addScaledRows(int count, const double* __restrict w, const float* const* __restrict rowsA,
                              const float* const* __restrict rowsB, double* __restrict outA,
                              double* __restrict outB) {
    int r = 0;
    for (; r + 4 <= count; r += 4) streamRows<4>(w + r, rowsA + r, rowsB + r, outA, outB);
    switch (count - r) {
    case 3: streamRows<3>(w + r, rowsA + r, rowsB + r, outA, outB); break;
    case 2: streamRows<2>(w + r, rowsA + r, rowsB + r, outA, outB); break;
    case 1: streamRows<1>(w + r, rowsA + r, rowsB + r, outA, outB); break;
    default: break;
    }
}

JAMLET_ROW_CLONES
void ClassRows::addScaled(int count, const double* w, const double* const* rows, double* out) {
    addRowSums<false>(count, w, rows, nullptr, out);
}

JAMLET_ROW_CLONES
void ClassRows::addScaled(int count, const double* w, const double* const* rows, const double* scale, double* out) {
    addRowSums<true>(count, w, rows, scale, out);
}

namespace {

template <typename V>
[[gnu::always_inline]] inline void addBatch(int pairs, int count, const double* __restrict w,
                                            const float* const* __restrict rowsA,
                                            const float* const* __restrict rowsB, double* __restrict outA,
                                            double* __restrict outB) {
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
        // Four output rows at a time (2 x 4 vectors of sums in AVX2's 16
        // registers, with room for the row values and weights; AVX-512 takes
        // the same tiles of twice the classes, wider tiles measured no
        // faster); fewer rows take wider tiles.
        const float* const* a = rowsA + p0;
        const float* const* b = rowsB + p0;
        int k0 = 0;
        for (; k0 + 4 <= count; k0 += 4) addRows<V, 4, 1>(k0, n, count, wp, a, b, outA, outB);
        switch (count - k0) {
        case 3: addRows<V, 3, 1>(k0, n, count, wp, a, b, outA, outB); break;
        case 2: addRows<V, 2, 2>(k0, n, count, wp, a, b, outA, outB); break;
        case 1: addRows<V, 1, 4>(k0, n, count, wp, a, b, outA, outB); break;
        default: break;
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// One version per instruction set, picked when the program loads: the
// AVX-512 one with vectors of eight classes, which target_clones cannot give.
[[gnu::target("avx512f")]] void addBatchFor(int pairs, int count, const double* w, const float* const* rowsA,
                                            const float* const* rowsB, double* outA, double* outB) {
    addBatch<Doubles8>(pairs, count, w, rowsA, rowsB, outA, outB);
}
[[gnu::target("avx2")]] void addBatchFor(int pairs, int count, const double* w, const float* const* rowsA,
                                         const float* const* rowsB, double* outA, double* outB) {
    addBatch<Doubles>(pairs, count, w, rowsA, rowsB, outA, outB);
}
[[gnu::target("default")]] void addBatchFor(int pairs, int count, const double* w, const float* const* rowsA,
                                            const float* const* rowsB, double* outA, double* outB) {
    addBatch<Doubles>(pairs, count, w, rowsA, rowsB, outA, outB);
}
#else
void addBatchFor(int pairs, int count, const double* w, const float* const* rowsA, const float* const* rowsB,
                 double* outA, double* outB) {
    addBatch<Doubles>(pairs, count, w, rowsA, rowsB, outA, outB);
}
#endif

}  // namespace

void ClassRows::addScaledBatch(int pairs, int count, const double* w, const float* const* rowsA,
                               const float* const* rowsB, double* outA, double* outB) {
    addBatchFor(pairs, count, w, rowsA, rowsB, outA, outB);
}

ClassRows::Batch::Batch(int count, double* outA, double* outB)
    : count_(count), outA_(outA), outB_(outB), weights_(std::size_t(kPairs) * count) {}

void ClassRows::Batch::flush() {
    if (size_ > 0) addScaledBatch(size_, count_, weights_.data(), rowsA_, rowsB_, outA_, outB_);
    size_ = 0;
}

}  // namespace engine
