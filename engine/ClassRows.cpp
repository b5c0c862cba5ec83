#include "ClassRows.h"

namespace engine {

#if defined(__x86_64__) && defined(__GNUC__)
#define JAMLET_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define JAMLET_ROW_CLONES
#endif

JAMLET_ROW_CLONES
void ClassRows::addScaled(double w, const double* __restrict row, double* __restrict out) {
    for (int c = 0; c < kClasses; ++c) out[c] += w * row[c];
}

JAMLET_ROW_CLONES
void ClassRows::addScaled2(double w, const double* __restrict rowA, const double* __restrict rowB,
                           double* __restrict outA, double* __restrict outB) {
    for (int c = 0; c < kClasses; ++c) {
        outA[c] += w * rowA[c];
        outB[c] += w * rowB[c];
    }
}

}  // namespace engine
