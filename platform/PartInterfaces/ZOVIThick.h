#ifndef ZOVIThick_h
#define ZOVIThick_h
// The thickness: the build operations, then its default thickness, the faces it offsets, its
// thickness skins (faces with an offset of their own), the faces kept out of the offset, and its
// smoothing, assembly and propagation settings. Lists returned are new lists the caller deletes.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"

#define ZOVIThick_OPS(X)                                                                                   \
  X(void, SetThickness, (double iThickness), (iThickness))                                                 \
  X(double, GetThickness, (), ())                                                                          \
  X(void, AddFace, (ZOVISpecObject_var iFace), (iFace))                                                    \
  X(void, RemoveFace, (ZOVISpecObject_var iFace), (iFace))                                                 \
  X(ZOVListValZOVISpecObject_var*, GetFaces, (), ())                                                       \
  X(void, AddThickSkin, (ZOVISpecObject_var iFace, double iOffset), (iFace, iOffset))                      \
  X(void, AddThickSkinWithoutAggregation, (ZOVISpecObject_var iFace, double iOffset), (iFace, iOffset))    \
  X(void, RemoveThickSkin, (ZOVISpecObject_var iFace), (iFace))                                            \
  X(ZOVListValZOVISpecObject_var*, GetThickSkinFaces, (), ())                                              \
  X(void, GetOffsetFaceAndParm, (int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oParm),        \
    (iIndex, oFace, oParm))                                                                                \
  X(void, GetOffsetFaceAndKnowledgeParm, (int iIndex, ZOVISpecObject_var& oFace, ZOVIVogParm_var& oParm),  \
    (iIndex, oFace, oParm))                                                                                \
  X(ZOVListValZOVISpecObject_var*, GetNonOffsetFaces, (), ())                                              \
  X(void, RemoveNonOffsetFace, (ZOVISpecObject_var iFace), (iFace))                                        \
  X(int, GetFaceCount, (), ())                                                                             \
  X(int, GetThickSkinCount, (), ())                                                                        \
  X(int, GetNonOffsetFaceCount, (), ())                                                                    \
  X(HRESULT, GetSmoothingMode, (int& oMode), (oMode))                                                      \
  X(HRESULT, SetSmoothingMode, (int iMode), (iMode))                                                       \
  X(HRESULT, GetMaxDeviation, (double& oDeviation), (oDeviation))                                          \
  X(HRESULT, GetMaxDeviationParm, (ZOVIVogParm_var& oParm), (oParm))                                       \
  X(HRESULT, SetMaxDeviation, (double iDeviation), (iDeviation))                                           \
  X(HRESULT, SetLocalRegularization, (int& iValue), (iValue))                                              \
  X(HRESULT, GetLocalRegularization, (int& oValue), (oValue))                                              \
  X(HRESULT, GetAssembleResult, (int& oValue), (oValue))                                                   \
  X(HRESULT, SetAssembleResult, (int iValue), (iValue))                                                    \
  X(int, GetTangencyPropagation, (), ())                                                                   \
  X(void, SetTangencyPropagation, (int iValue), (iValue))                                                  \
  X(void, SetOffset, (ZOVISpecObject_var iFace, double iOffset), (iFace, iOffset))                         \
  X(double, GetOffset, (ZOVISpecObject_var iFace), (iFace))
#define ZOVIThick_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIThick_OPS(X)
ZOVDeclareInterface(ZOVIThick, ZOVIShape, ZOVIShape_ALLOPS, ZOVIThick_OPS, "")

#endif
