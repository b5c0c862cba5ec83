#pragma once
// The solver's innermost loops: weighted sums of rows of 169 classes. Each
// is built twice, for AVX2 and for any x86-64, and the processor picks one
// when the program loads. Both do the same element-wise operations in the
// same order (no fused multiply-add), so every result is the same bit for
// bit on any machine.
#include "HandClass.h"

namespace engine {

struct ClassRows {
    // out[c] += w * row[c]
    static void addScaled(double w, const double* row, double* out);
    // outA[c] += w * rowA[c], outB[c] += w * rowB[c]
    static void addScaled2(double w, const double* rowA, const double* rowB, double* outA, double* outB);
};

}  // namespace engine
