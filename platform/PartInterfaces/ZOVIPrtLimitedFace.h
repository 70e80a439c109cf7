#ifndef ZOVIPrtLimitedFace_h
#define ZOVIPrtLimitedFace_h
// A limited face of a remove face: the face to limit (a B-rep reference, aggregated), the limiting
// support (a feature or a B-rep reference, aggregated only when a reference) and the orientation.
#include "ZOVSpecTypes.h"

#define ZOVIPrtLimitedFace_OPS(X)                                                 \
  X(HRESULT, GetFaceToLimit, (ZOVISpecObject_var & oFace), (oFace))               \
  X(HRESULT, GetLimitingSupport, (ZOVISpecObject_var & oSupport), (oSupport))     \
  X(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                 \
  X(HRESULT, SetFaceToLimit, (ZOVISpecObject_var iFace), (iFace))                 \
  X(HRESULT, SetLimitingSupport, (ZOVISpecObject_var iSupport), (iSupport))       \
  X(HRESULT, SetOrientation, (int iOrientation), (iOrientation))
#define ZOVIPrtLimitedFace_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtLimitedFace_OPS(X)
ZOVDeclareInterface(ZOVIPrtLimitedFace, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtLimitedFace_OPS, "")

#endif
