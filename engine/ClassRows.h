#pragma once
// The solver's innermost loops: weighted sums of rows of 169 classes. Each
// is built for AVX2 and for any x86-64 (AVX-512 measured slower on rows
// this short), and the processor picks one when the program loads. Both do
// the same element-wise operations in the same order, and the file is
// compiled without fused multiply-adds (engine/CMakeLists.txt), so every
// result is the same bit for bit on any machine.
#include "HandClass.h"

namespace engine {

struct ClassRows {
    // outA[c] += w * rowA[c], outB[c] += w * rowB[c]
    static void addScaled2(double w, const float* rowA, const float* rowB, double* outA, double* outB);
    // For k < count: outA[k * 169 + c] += w[k] * rowA[c], and the same for B:
    // one pass over two rows for many weights.
    static void addScaledMany(int count, const double* w, const float* rowA, const float* rowB, double* outA,
                              double* outB);
};

}  // namespace engine
