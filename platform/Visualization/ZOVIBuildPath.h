#ifndef ZOVIBuildPath_h
#define ZOVIBuildPath_h
// The path of an object within a context path: the objects from the context's root down to the
// object, through the object's fathers.
#include "ZOVPathElement.h"
#include "ZOVSpecTypes.h"

#define ZOVIBuildPath_OPS(X)                                                                     \
  /* A new path (one reference for the caller) from the root of iContext down to the object;    \
     E_FAIL, and no path, when the object does not lie under that root or iContext is empty. */ \
  X(HRESULT, ExtractPathElement, (ZOVPathElement * iContext, ZOVPathElement * *oPath), (iContext, oPath))
#define ZOVIBuildPath_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBuildPath_OPS(X)
ZOVDeclareInterface(ZOVIBuildPath, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBuildPath_OPS, "")

#endif
