#ifndef ZOVIOrientation_h
#define ZOVIOrientation_h
// The orientation of a planar or surface element against its geometry's normal: 1 when the
// element's outer side is along its surface's normal, -1 against it, 0 when it is unknown.
// Answered by the face references ("MfRsur", "MfFsur": the first face they select, in the
// context's result, or in the referenced feature's without context).
#include "ZOVSpecTypes.h"

class ZOVBody;

// GetOrientationInBody: the orientation of the first face selected (in the referenced feature's
// result) as that face lies in the body; as GetOrientation without context for a null body. A face
// the body does not hold raises ZOVError "MfFaceNotInBody".
#define ZOVIOrientation_OPS(X)                                                  \
  X(int, GetOrientation, (const ZOVISpecObject_var& iContext), (iContext))      \
  X(int, GetOrientationInBody, (ZOVBody * iBody), (iBody))
#define ZOVIOrientation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIOrientation_OPS(X)
ZOVDeclareInterface(ZOVIOrientation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIOrientation_OPS, "")

#endif
