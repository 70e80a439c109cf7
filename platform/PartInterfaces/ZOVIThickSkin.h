#ifndef ZOVIThickSkin_h
#define ZOVIThickSkin_h
// A thickness skin: one face of a thickness with an offset of its own (the stored value of its
// length parameter).
#include "ZOVSpecTypes.h"

#define ZOVIThickSkin_OPS(X)                                                       \
  X(void, SetOffset, (double iOffset), (iOffset))                                  \
  X(double, GetOffset, (), ())                                                     \
  X(void, SetInitFace, (ZOVISpecObject_var iFace), (iFace))                        \
  X(void, SetInitFaceWithoutAggregation, (ZOVISpecObject_var iFace), (iFace))      \
  X(void, RemoveInitFace, (ZOVISpecObject_var iFace), (iFace))                     \
  X(ZOVISpecObject_var, GetInitFace, (), ())
#define ZOVIThickSkin_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIThickSkin_OPS(X)
ZOVDeclareInterface(ZOVIThickSkin, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIThickSkin_OPS, "")

#endif
