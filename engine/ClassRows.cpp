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
// each, or the last class alone) in `rows` output rows k0 ... k0 + rows - 1
// of each of the S tables, held in registers across every pair of the
// chunk: each pair's row values are converted to double once and serve all
// of the tile's output rows, and S x rows x width independent sums keep the
// adder busy. Pair p weights output row k by w[p * stride + k] in every
// table. Inlined into each clone of the kernel, so it is compiled for that
// clone's instructions.
template <typename V, int rows, int width, int S>
[[gnu::always_inline]] inline void addTile(int c0, int k0, int pairs, int stride, const double* __restrict w,
                                           const float* const* const* __restrict rowsOf,
                                           double* const* __restrict outOf) {
    constexpr bool vector = sizeof(V) > sizeof(double);
    constexpr int step = sizeof(V) / sizeof(double);
    V acc[S][rows][width];
    for (int t = 0; t < S; ++t)
        for (int r = 0; r < rows; ++r)
            for (int u = 0; u < width; ++u) {
                const double* at = outOf[t] + std::size_t(k0 + r) * kClasses + c0 + u * step;
                if constexpr (vector)
                    loadOut(acc[t][r][u], at);
                else
                    acc[t][r][u] = *at;
            }
    for (int p = 0; p < pairs; ++p) {
        V rv[S][width];
        for (int t = 0; t < S; ++t) {
            const float* row = rowsOf[t][p] + c0;
            for (int u = 0; u < width; ++u) {
                if constexpr (vector)
                    loadRow(rv[t][u], row + u * step);
                else
                    rv[t][u] = row[u];
            }
            // The tiles jump from row to row, which the hardware does not
            // foresee: ask for each row's line after next (a prefetch past
            // a row's end is harmless).
            if constexpr (vector) __builtin_prefetch(row + 32);
        }
        const double* __restrict wp = w + std::size_t(p) * stride + k0;
        for (int t = 0; t < S; ++t)
            for (int r = 0; r < rows; ++r)
                for (int u = 0; u < width; ++u) acc[t][r][u] += wp[r] * rv[t][u];
    }
    for (int t = 0; t < S; ++t)
        for (int r = 0; r < rows; ++r)
            for (int u = 0; u < width; ++u) {
                double* at = outOf[t] + std::size_t(k0 + r) * kClasses + c0 + u * step;
                if constexpr (vector)
                    storeOut(at, acc[t][r][u]);
                else
                    *at = acc[t][r][u];
            }
}

// All 169 classes of `rows` output rows from k0: tiles of `width` vectors
// while they fit, then single vectors, then the last class.
template <typename V, int rows, int width, int S>
[[gnu::always_inline]] inline void addRows(int k0, int pairs, int stride, const double* __restrict w,
                                           const float* const* const* __restrict rowsOf,
                                           double* const* __restrict outOf) {
    constexpr int step = sizeof(V) / sizeof(double);
    constexpr int full = kClasses / step * step;
    static_assert(kClasses - full == 1);
    int c0 = 0;
    for (; c0 + step * width <= full; c0 += step * width)
        addTile<V, rows, width, S>(c0, k0, pairs, stride, w, rowsOf, outOf);
    for (; c0 < full; c0 += step) addTile<V, rows, 1, S>(c0, k0, pairs, stride, w, rowsOf, outOf);
    addTile<double, rows, 1, S>(full, k0, pairs, stride, w, rowsOf, outOf);
}

// Rows r < count, in order, streamed along the classes, in each of S
// tables: each output value is loaded and stored once for all of them.
template <int count, int S>
[[gnu::always_inline]] inline void streamRows(const double* __restrict w, const float* const* const* rowsOf,
                                              double* const* outOf) {
    const float* __restrict a[S][count];
    double* __restrict out[S];
    for (int t = 0; t < S; ++t) {
        out[t] = outOf[t];
        for (int r = 0; r < count; ++r) a[t][r] = rowsOf[t][r];
    }
    for (int c = 0; c < kClasses; ++c) {
        double sum[S];
        for (int t = 0; t < S; ++t) sum[t] = out[t][c];
        for (int r = 0; r < count; ++r)
            for (int t = 0; t < S; ++t) sum[t] += w[r] * a[t][r][c];
        for (int t = 0; t < S; ++t) out[t][c] = sum[t];
    }
}

// Every row, `chunk` at a time (few enough that their pointers stay in registers).
template <int S, int chunk>
[[gnu::always_inline]] inline void streamAll(int count, const double* w, const float* const* const* rowsOf,
                                             double* const* outOf) {
    const float* const* at[S];
    const auto from = [&](int r) {
        for (int t = 0; t < S; ++t) at[t] = rowsOf[t] + r;
        return at;
    };
    int r = 0;
    for (; r + chunk <= count; r += chunk) streamRows<chunk, S>(w + r, from(r), outOf);
    if constexpr (chunk > 1) {
        if (count - r > 0) streamAll<S, chunk / 2>(count - r, w + r, from(r), outOf);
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
    const float* const* rowsOf[2] = {rowsA, rowsB};
    double* outOf[2] = {outA, outB};
    streamAll<2, 4>(count, w, rowsOf, outOf);
}

JAMLET_ROW_CLONES
void ClassRows::addScaledRows(int count, const double* w, const std::array<const float* const*, kTables>& rows,
                              const std::array<double*, kTables>& out) {
    streamAll<kTables, 2>(count, w, rows.data(), out.data());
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

// Output rows per tile for S tables: about twenty vectors of sums at once,
// with room for the row values and weights (AVX2 has 16 registers, AVX-512
// 32; four rows of two tables measured best, and wider tiles no faster).
template <typename V, int S>
constexpr int kTileRows = S == 1 ? 8 : S == 2 ? 4 : sizeof(V) == 64 ? 4 : 2;

// Output rows k0 ... count - 1, fewer than a tile's: the tiles grow wider
// as they lose rows.
template <typename V, int S, int rows>
[[gnu::always_inline]] inline void addLastRows(int k0, int left, int pairs, int stride, const double* w,
                                               const float* const* const* rowsOf, double* const* outOf) {
    if constexpr (rows > 0) {
        if (left == rows)
            addRows<V, rows, kTileRows<V, S> / rows, S>(k0, pairs, stride, w, rowsOf, outOf);
        else
            addLastRows<V, S, rows - 1>(k0, left, pairs, stride, w, rowsOf, outOf);
    }
}

template <typename V, int S>
[[gnu::always_inline]] inline void addBatch(int pairs, int count, int stride, const double* __restrict w,
                                            const float* const* const* rowsOf, double* const* outOf) {
    constexpr int tile = kTileRows<V, S>;
    // A chunk of pairs at a time, so that the lines of their rows stay in
    // the first-level cache from one tile to the next.
    constexpr int chunk = 16;
    const float* const* chunkRows[S];
    for (int p0 = 0; p0 < pairs; p0 += chunk) {
        const int n = pairs - p0 < chunk ? pairs - p0 : chunk;
        const double* wp = w + std::size_t(p0) * stride;
        // The tiles below ask for the lines after next of every row; the
        // next chunk's first two lines are asked for here.
        for (int t = 0; t < S; ++t) {
            for (int p = p0 + chunk; p < pairs && p < p0 + 2 * chunk; ++p)
                for (int c = 0; c < 32; c += 16) __builtin_prefetch(rowsOf[t][p] + c);
            chunkRows[t] = rowsOf[t] + p0;
        }
        int k0 = 0;
        for (; k0 + tile <= count; k0 += tile) addRows<V, tile, 1, S>(k0, n, stride, wp, chunkRows, outOf);
        addLastRows<V, S, tile - 1>(k0, count - k0, n, stride, wp, chunkRows, outOf);
    }
}

template <typename V>
[[gnu::always_inline]] inline void addBatchOf(int tables, int pairs, int count, int stride, const double* w,
                                              const float* const* const* rowsOf, double* const* outOf) {
    switch (tables) {
    case 1: addBatch<V, 1>(pairs, count, stride, w, rowsOf, outOf); break;
    case 2: addBatch<V, 2>(pairs, count, stride, w, rowsOf, outOf); break;
    case ClassRows::kTables: addBatch<V, ClassRows::kTables>(pairs, count, stride, w, rowsOf, outOf); break;
    default: break;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// One version per instruction set, picked when the program loads: the
// AVX-512 one with vectors of eight classes, which target_clones cannot give.
[[gnu::target("avx512f")]] void addBatchFor(int tables, int pairs, int count, int stride, const double* w,
                                            const float* const* const* rowsOf, double* const* outOf) {
    addBatchOf<Doubles8>(tables, pairs, count, stride, w, rowsOf, outOf);
}
[[gnu::target("avx2")]] void addBatchFor(int tables, int pairs, int count, int stride, const double* w,
                                         const float* const* const* rowsOf, double* const* outOf) {
    addBatchOf<Doubles>(tables, pairs, count, stride, w, rowsOf, outOf);
}
[[gnu::target("default")]] void addBatchFor(int tables, int pairs, int count, int stride, const double* w,
                                            const float* const* const* rowsOf, double* const* outOf) {
    addBatchOf<Doubles>(tables, pairs, count, stride, w, rowsOf, outOf);
}
#else
void addBatchFor(int tables, int pairs, int count, int stride, const double* w, const float* const* const* rowsOf,
                 double* const* outOf) {
    addBatchOf<Doubles>(tables, pairs, count, stride, w, rowsOf, outOf);
}
#endif

}  // namespace

void ClassRows::addScaledBatch(int pairs, int count, const double* w, const float* const* rowsA,
                               const float* const* rowsB, double* outA, double* outB) {
    const float* const* rowsOf[2] = {rowsA, rowsB};
    double* outOf[2] = {outA, outB};
    addBatchFor(2, pairs, count, count, w, rowsOf, outOf);
}

ClassRows::Batch::Batch(int count, double* outA, double* outB)
    : count_(count), outA_(outA), outB_(outB), weights_(std::size_t(kPairs) * count) {}

void ClassRows::Batch::flush() {
    if (size_ > 0) addScaledBatch(size_, count_, weights_.data(), rowsA_, rowsB_, outA_, outB_);
    size_ = 0;
}

ClassRows::TableBatch::TableBatch(int count, int extra, const std::array<double*, kTables>& out, double* extraOut)
    : count_(count), extra_(extra), out_(out), extraOut_(extraOut), weights_(std::size_t(kPairs) * (count + extra)) {}

void ClassRows::TableBatch::flush() {
    if (size_ == 0) return;
    const float* const* rowsOf[kTables];
    for (int t = 0; t < kTables; ++t) rowsOf[t] = rows_[t];
    const int stride = count_ + extra_;
    addBatchFor(kTables, size_, count_, stride, weights_.data(), rowsOf, out_.data());
    if (extra_ > 0) addBatchFor(1, size_, extra_, stride, weights_.data() + count_, rowsOf, &extraOut_);
    size_ = 0;
}

}  // namespace engine
