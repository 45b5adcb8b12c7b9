// The vector width the text scans use, chosen once at run time: 32 bytes
// where the processor has AVX2, 16 bytes otherwise.
#pragma once

namespace edge {

enum class VectorWidth { k16, k32 };

// The widest width this processor runs.
VectorWidth BestVectorWidth();

}  // namespace edge

// Code between these two lines is built for processors with AVX2 and may
// only run after BestVectorWidth() gave VectorWidth::k32. On other targets
// both expand to nothing and the code between them is left out by its user.
#if defined(__x86_64__)
#define EDGE_HAS_WIDE_VECTORS 1
#if defined(__clang__)
#define EDGE_WIDE_VECTORS_BEGIN \
  _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define EDGE_WIDE_VECTORS_END _Pragma("clang attribute pop")
#else
#define EDGE_WIDE_VECTORS_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define EDGE_WIDE_VECTORS_END _Pragma("GCC pop_options")
#endif
#else
#define EDGE_HAS_WIDE_VECTORS 0
#endif
