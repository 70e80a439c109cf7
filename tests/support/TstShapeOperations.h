#ifndef TstShapeOperations_h
#define TstShapeOperations_h
// Build operations that do nothing, for a test class deriving from an interface (or an adapter)
// whose ZOVIShape head it does not use: write TstShapeOperations in the class body.
#include "ZOVIShape.h"

#define TST_SHAPE_NO_OP(ret, name, params, args) \
  ret name params override { return ret(); }
#define TstShapeOperations ZOVIShape_OPS(TST_SHAPE_NO_OP)

#endif
