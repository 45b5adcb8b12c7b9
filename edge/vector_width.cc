// The run-time choice of the vector width.
#include "edge/vector_width.h"

namespace edge {

VectorWidth BestVectorWidth() {
#if EDGE_HAS_WIDE_VECTORS
  // The compiler's test also checks that the system saves the wide
  // registers, not only that the processor has them.
  if (__builtin_cpu_supports("avx2")) return VectorWidth::k32;
#endif
  return VectorWidth::k16;
}

}  // namespace edge
