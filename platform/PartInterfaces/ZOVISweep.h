#ifndef ZOVISweep_h
#define ZOVISweep_h
// A sweep feature (rib or slot): the ZOVIShape head, then the operations on its specification: the
// profile swept, the center curve it follows, the reference surface, the two limits (number 2 the
// start, any other the end; type names strNone and strUpToNext), the pulling direction, the thin-solid
// values and the twist options. ZOVIRib and ZOVISlot have this layout.
//
// Getters answer their default (null, empty, false, 0) for a missing attribute or sub-feature and
// leave out-arguments as said; setters then do nothing. GetDirection throws ZOVPrtSweepInputError
// "PrtSweepInp1" when the feature holds no pulling direction.
#include "ZOVISpecObject.h"
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVMathVector.h"

#define ZOVISweep_OPS(X)                                                                       \
  X(HRESULT, SetProfile, (const ZOVISpecObject_var& iElement), (iElement))                     \
  X(HRESULT, SetCenterCurve, (const ZOVISpecObject_var& iElement), (iElement))                 \
  X(HRESULT, SetSupport, (const ZOVISpecObject_var& iSurface), (iSurface))                     \
  X(HRESULT, SetLimitType, (int iLimit, const ZOVUnicodeString& iType), (iLimit, iType))       \
  X(HRESULT, SetDirectionElement, (const ZOVISpecObject_var& iElement), (iElement))            \
  X(HRESULT, SetDirection, (ZOVMathVector iDirection), (iDirection))                           \
  X(HRESULT, ResetDirection, (), ())                                                           \
  X(ZOVISpecObject_var, GetProfile, (), ())                                                    \
  X(ZOVISpecObject_var, GetCenterCurve, (), ())                                                \
  X(ZOVISpecObject_var, GetSupport, (), ())                                                    \
  X(ZOVUnicodeString, GetLimitType, (int iLimit), (iLimit))                                    \
  X(HRESULT, GetDirectionElement, (ZOVISpecObject_var & oElement), (oElement))                 \
  X(HRESULT, GetDirection, (ZOVMathVector & oDirection), (oDirection))                         \
  X(bool, IsDirectionDefined, (), ())                                                          \
  X(HRESULT, GetThickThin1, (double& oThickness), (oThickness))                                \
  X(HRESULT, GetThickThin1Parm, (ZOVIVogParm_var & oParm), (oParm))                            \
  X(HRESULT, SetThickThin1, (double iThickness), (iThickness))                                 \
  X(HRESULT, GetThickThin2, (double& oThickness), (oThickness))                                \
  X(HRESULT, GetThickThin2Parm, (ZOVIVogParm_var & oParm), (oParm))                            \
  X(HRESULT, SetThickThin2, (double iThickness), (iThickness))                                 \
  X(HRESULT, GetNeutralFiber, (int& oNeutralFiber), (oNeutralFiber))                           \
  X(HRESULT, SetNeutralFiber, (int iNeutralFiber), (iNeutralFiber))                            \
  X(HRESULT, GetMergeThin, (int& oMergeThin), (oMergeThin))                                    \
  X(HRESULT, SetMergeThin, (int iMergeThin), (iMergeThin))                                     \
  X(HRESULT, GetThin, (int& oThin), (oThin))                                                   \
  X(HRESULT, SetThin, (int iThin), (iThin))                                                    \
  X(HRESULT, GetTwistReduction, (bool& oReduction), (oReduction))                              \
  X(HRESULT, SetTwistReduction, (bool iReduction), (iReduction))                               \
  X(HRESULT, GetTwistOffset, (double& oOffset), (oOffset))                                     \
  X(HRESULT, GetTwistOffsetParm, (ZOVIVogParm_var & oParm), (oParm))                           \
  X(HRESULT, SetTwistOffset, (double iOffset), (iOffset))
#define ZOVISweep_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVISweep_OPS(X)
ZOVDeclareInterface(ZOVISweep, ZOVIShape, ZOVIShape_ALLOPS, ZOVISweep_OPS, "")

#endif
