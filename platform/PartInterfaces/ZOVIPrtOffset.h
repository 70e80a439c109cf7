#ifndef ZOVIPrtOffset_h
#define ZOVIPrtOffset_h
// The thick surface's data of the part library: the smoothing attributes made when missing, and its
// sub-element skins (faces of the surface element with offsets of their own). Index 0 of
// GetOffsetFaceAndParms is the feature's own offsets, 1 to the skin count the skins.
#include "ZOVSpecTypes.h"

#define ZOVIPrtOffset_OPS(X)                                                                           \
  X(HRESULT, InitSmoothingAttributes, (), ())                                                          \
  X(void, AddSubElemSkin, (ZOVISpecObject_var& iFace, double iTop, double iBottom), (iFace, iTop, iBottom)) \
  X(void, RemoveSubElemSkin, (ZOVISpecObject_var iFace), (iFace))                                      \
  X(ZOVListValZOVISpecObject_var*, GetSubElemSkinFaces, (), ())                                        \
  X(int, GetSubElemSkinCount, (), ())                                                                  \
  X(void, GetOffsetFaceAndParms,                                                                       \
    (int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oTop, ZOVISpecObject_var& oBottom),    \
    (iIndex, oFace, oTop, oBottom))                                                                    \
  X(HRESULT, SetSubElemSkinTangencyPropagation, (int iValue), (iValue))                                \
  X(HRESULT, GetSubElemSkinTangencyPropagation, (int& oValue), (oValue))
#define ZOVIPrtOffset_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtOffset_OPS(X)
ZOVDeclareInterface(ZOVIPrtOffset, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtOffset_OPS, "")

#endif
