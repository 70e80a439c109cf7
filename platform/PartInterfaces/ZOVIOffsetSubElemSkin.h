#ifndef ZOVIOffsetSubElemSkin_h
#define ZOVIOffsetSubElemSkin_h
// A sub-element skin of a thick surface: one face of its surface element with a top and a bottom
// offset of its own (the stored values of its two length parameters) and a tangency propagation.
#include "ZOVSpecTypes.h"

#define ZOVIOffsetSubElemSkin_OPS(X)                                               \
  X(void, SetTopOffset, (double iOffset), (iOffset))                               \
  X(void, SetBotOffset, (double iOffset), (iOffset))                               \
  X(double, GetTopOffset, (), ())                                                  \
  X(double, GetBotOffset, (), ())                                                  \
  X(void, SetInitFace, (ZOVISpecObject_var iFace), (iFace))                        \
  X(void, RemoveInitFace, (ZOVISpecObject_var iFace), (iFace))                     \
  X(ZOVISpecObject_var, GetInitFace, (), ())                                       \
  X(HRESULT, SetTangencyPropagation, (int iValue), (iValue))                       \
  X(HRESULT, GetTangencyPropagation, (int& oValue), (oValue))
#define ZOVIOffsetSubElemSkin_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIOffsetSubElemSkin_OPS(X)
ZOVDeclareInterface(ZOVIOffsetSubElemSkin, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIOffsetSubElemSkin_OPS, "")

#endif
