#ifndef ZOVIPrtAlign_h
#define ZOVIPrtAlign_h
// The align: the build operations, then the element the faces are aligned on (its splitting
// element), the side (0 keeps the material the element's normal points to, 1 the other), the faces
// to align (B-rep references, also children of the feature; each is aligned in turn), the context it
// was created for (0 in the procedural view, 4 a volume in a geometrical set) and its body-in.
#include "ZOVISuSplit.h"

#define ZOVIPrtAlign_OPS(X)                                                         \
  X(void, AddRemoveFace, (ZOVISpecObject_var iFace), (iFace))                       \
  X(void, RemoveRemoveFace, (ZOVISpecObject_var iFace), (iFace))                    \
  X(void, GetRemoveFaces, (ZOVListValZOVISpecObject_var& ioFaces), (ioFaces))       \
  X(void, SetAlignContext, (int iContext), (iContext))                              \
  X(void, GetAlignContext, (int& oContext), (oContext))                             \
  X(HRESULT, SetBodyIN, (ZOVISpecObject_var iFeature), (iFeature))
#define ZOVIPrtAlign_ALLOPS(X) ZOVISuSplit_ALLOPS(X) ZOVIPrtAlign_OPS(X)
ZOVDeclareInterface(ZOVIPrtAlign, ZOVISuSplit, ZOVISuSplit_ALLOPS, ZOVIPrtAlign_OPS, "")

#endif
