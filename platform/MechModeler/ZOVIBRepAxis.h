#ifndef ZOVIBRepAxis_h
#define ZOVIBRepAxis_h
// The axis of a B-rep support (ZOVBRepDecodeAxis): the axis of a cylindrical or conical face, the line
// of a straight edge or the axis of a circular one, read from the support's current cell each time,
// so that it follows its support when the result is rebuilt.
#include "ZOVILinkableObject.h"
#include "ZOVMathLine.h"

#define ZOVIBRepAxis_OPS(X)                                                                         \
  /* The reference or access the axis runs through. */                                             \
  X(ZOVILinkableObject_var, GetSupport, (), ())                                                     \
  /* The axis as a line; E_FAIL when the support decodes to no cell with an axis. */                \
  X(HRESULT, GetLine, (ZOVMathLine & oLine), (oLine))
#define ZOVIBRepAxis_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBRepAxis_OPS(X)
ZOVDeclareInterface(ZOVIBRepAxis, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBRepAxis_OPS, "")

#endif
