#ifndef ZOVIPrtSewing_h
#define ZOVIPrtSewing_h
// The sew surface's part-library data: the faces of the body the surface replaces (B-rep references,
// also children of the feature), the sewing context (0 the body before the feature; 1 the result
// of the support; 4 a volume) and the deviation with its mode.
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtSewing_OPS(X)                                                        \
  X(void, AddRemoveFace, (ZOVISpecObject_var iFace), (iFace))                       \
  X(void, RemoveRemoveFace, (ZOVISpecObject_var iFace), (iFace))                    \
  X(void, GetRemoveFaces, (ZOVListValZOVISpecObject_var& ioFaces), (ioFaces))       \
  X(HRESULT, SetSewingContext, (int iContext), (iContext))                          \
  X(HRESULT, GetSewingContext, (int& oContext), (oContext))                         \
  X(HRESULT, SetDeviation, (ZOVIVogParm_var iDeviation), (iDeviation))              \
  X(HRESULT, GetDeviation, (ZOVIVogParm_var& oDeviation), (oDeviation))             \
  X(HRESULT, SetDeviationMode, (int iMode), (iMode))                                \
  X(HRESULT, GetDeviationMode, (int& oMode), (oMode))
#define ZOVIPrtSewing_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSewing_OPS(X)
ZOVDeclareInterface(ZOVIPrtSewing, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSewing_OPS, "")

#endif
