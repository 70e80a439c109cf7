#ifndef ZOVIChamfer_h
#define ZOVIChamfer_h
// A chamfer feature: its mode (1 and 4 chamfer a reference element rather than the feature's input)
// and that reference element.
#include "ZOVSpecTypes.h"

#define ZOVIChamfer_OPS(X)                \
  X(int, GetMode, (), ())                 \
  X(HRESULT, SetMode, (int iMode), (iMode)) \
  X(ZOVISpecObject_var, GetElement, (), ())
#define ZOVIChamfer_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIChamfer_OPS(X)
ZOVDeclareInterface(ZOVIChamfer, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIChamfer_OPS, "")

#endif
