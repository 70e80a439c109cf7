#ifndef ZOVIPrism_h
#define ZOVIPrism_h
// A prism feature (pad or pocket): the ZOVIShape head, then the prism operations on its
// specification: profile, symmetry, side and outer of an open or closed profile, direction, the
// end and start limits, and the thin-solid values. ZOVIPad and ZOVIPocket have this layout.
//
// Setters do nothing for a feature without the sub-feature they touch; getters then answer their
// default (types -1, lengths and offsets 0, the direction (1, 0, 0), empty objects). Out-argument
// getters answer S_OK, E_FAIL when there is nothing to read. Setters that take a restricted range
// (side -1 or 1, symmetric 0 or 1, start type 0 to 5, thin flags 0 or 1) ignore other values.
#include "ZOVISpecObject.h"
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVMathDirection.h"

#define ZOVIPrism_OPS(X)                                                                            \
  /* The element becomes the profile's only element (a sketch held directly is first moved into a \
     profile); a sketch whose support orientation is -1 reverses the direction. */                \
  X(HRESULT, SetProfileElement, (const ZOVISpecObject_var& iElement), (iElement))                   \
  X(HRESULT, SetSymmetric, (int iSymmetric), (iSymmetric))                                          \
  X(HRESULT, SetSide, (int iSide), (iSide))                                                         \
  X(HRESULT, SetOuter, (int iOuter), (iOuter))                                                      \
  X(HRESULT, SetDirectionElement, (const ZOVISpecObject_var& iElement), (iElement))                 \
  X(HRESULT, SetDirection, (const ZOVMathDirection& iDirection), (iDirection))                      \
  X(HRESULT, Reverse, (), ())                                                                       \
  X(HRESULT, SetEndType, (int iType), (iType))                                                      \
  /* Also the start length while the feature is symmetric (and the reverse for SetStartLength). */ \
  X(HRESULT, SetEndLength, (double iLength), (iLength))                                             \
  X(HRESULT, SetEndElement, (const ZOVISpecObject_var& iElement), (iElement))                       \
  X(HRESULT, SetEndOffset, (double iOffset), (iOffset))                                             \
  X(HRESULT, SetStartType, (int iType), (iType))                                                    \
  X(HRESULT, SetStartLength, (double iLength), (iLength))                                           \
  X(HRESULT, SetStartElement, (const ZOVISpecObject_var& iElement), (iElement))                     \
  X(HRESULT, SetStartOffset, (double iOffset), (iOffset))                                           \
  /* The sketch held directly, else the first sketch among the profile's elements. */              \
  X(ZOVISpecObject_var, GetSketch, (), ())                                                          \
  /* The profile sub-feature, else GetSketch. */                                                    \
  X(ZOVISpecObject_var, GetProfile, (), ())                                                         \
  X(int, IsSymmetric, (), ())                                                                       \
  X(int, GetSide, (), ())                                                                           \
  X(int, GetOuter, (), ())                                                                          \
  X(ZOVISpecObject_var, GetDirectionFeature, (), ())                                                \
  /* Unit direction of the direction axis. */                                                       \
  X(ZOVMathDirection, GetDirection, (), ())                                                         \
  X(ZOVISpecObject_var, GetDirectionElement, (), ())                                                \
  X(int, IsReversed, (), ())                                                                        \
  X(ZOVISpecObject_var, GetEndLimit, (), ())                                                        \
  X(int, GetEndType, (), ())                                                                        \
  X(double, GetEndLength, (), ())                                                                   \
  X(ZOVISpecObject_var, GetEndElement, (), ())                                                      \
  X(double, GetEndOffset, (), ())                                                                   \
  X(ZOVISpecObject_var, GetStartLimit, (), ())                                                      \
  X(int, GetStartType, (), ())                                                                      \
  X(double, GetStartLength, (), ())                                                                 \
  X(ZOVISpecObject_var, GetStartElement, (), ())                                                    \
  X(double, GetStartOffset, (), ())                                                                 \
  /* Thin solid: the two thicknesses (stored values), their parameters, and three flags. */       \
  X(HRESULT, GetThickness1, (double& oThickness), (oThickness))                                     \
  X(HRESULT, GetThickness1Parm, (ZOVIVogParm_var & oParm), (oParm))                                 \
  X(HRESULT, SetThickness1, (double iThickness), (iThickness))                                      \
  X(HRESULT, GetThickness2, (double& oThickness), (oThickness))                                     \
  X(HRESULT, GetThickness2Parm, (ZOVIVogParm_var & oParm), (oParm))                                 \
  X(HRESULT, SetThickness2, (double iThickness), (iThickness))                                      \
  X(HRESULT, GetNeutralFiber, (int& oNeutralFiber), (oNeutralFiber))                                \
  X(HRESULT, SetNeutralFiber, (int iNeutralFiber), (iNeutralFiber))                                 \
  X(HRESULT, GetMergeThin, (int& oMergeThin), (oMergeThin))                                         \
  X(HRESULT, SetMergeThin, (int iMergeThin), (iMergeThin))                                          \
  X(HRESULT, GetThin, (int& oThin), (oThin))                                                        \
  X(HRESULT, SetThin, (int iThin), (iThin))
#define ZOVIPrism_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIPrism_OPS(X)
ZOVDeclareInterface(ZOVIPrism, ZOVIShape, ZOVIShape_ALLOPS, ZOVIPrism_OPS, "")

#endif
