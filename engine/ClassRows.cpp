#include "ClassRows.h"

#include <cstddef>

namespace engine {

#if defined(__x86_64__) && defined(__GNUC__)
#define JAMLET_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define JAMLET_ROW_CLONES
#endif

JAMLET_ROW_CLONES
void ClassRows::addScaled2(double w, const float* __restrict rowA, const float* __restrict rowB,
                           double* __restrict outA, double* __restrict outB) {
    for (int c = 0; c < kClasses; ++c) {
        outA[c] += w * rowA[c];
        outB[c] += w * rowB[c];
    }
}

JAMLET_ROW_CLONES
void ClassRows::addScaledMany(int count, const double* __restrict w, const float* __restrict rowA,
                              const float* __restrict rowB, double* __restrict outA, double* __restrict outB) {
    for (int k = 0; k < count; ++k) {
        const double wk = w[k];
        double* __restrict a = outA + std::size_t(k) * kClasses;
        double* __restrict b = outB + std::size_t(k) * kClasses;
        for (int c = 0; c < kClasses; ++c) {
            a[c] += wk * rowA[c];
            b[c] += wk * rowB[c];
        }
    }
}

}  // namespace engine
