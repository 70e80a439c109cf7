#ifndef ZOVIRevol_h
#define ZOVIRevol_h
// A revolution feature (shaft or groove): the ZOVIShape head, then the operations on its
// specification: the profile, the axis, the two angles (end and start, degrees), the thin-solid
// values and the two limits. ZOVIShaft and ZOVIGroove have this layout.
//
// Getters answer their default (null, 0, 0.0, -1 for a limit type) for a missing attribute or
// sub-feature; setters then do nothing. SetProfile, SetThin and SetMergeThin validate the profile
// and throw ZOVPrtRevolInputError "PrtRevolInp5" when it cannot be revolved; CheckAngles throws
// "PrtRevolInp1" (no angle) or "PrtRevolInp4" (more than a turn, or a negative turn).
#include "ZOVISpecObject.h"
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"

#define ZOVIRevol_OPS(X)                                                                        \
  X(HRESULT, SetProfile, (const ZOVISpecObject_var& iElement), (iElement))                      \
  X(HRESULT, SetSide, (int iSide), (iSide))                                                     \
  X(HRESULT, SetOuter, (int iOuter), (iOuter))                                                  \
  X(HRESULT, SetAxisElement, (const ZOVISpecObject_var& iElement), (iElement))                  \
  X(HRESULT, SetEndAngle, (double iAngle), (iAngle))                                            \
  X(HRESULT, SetStartAngle, (double iAngle), (iAngle))                                          \
  X(ZOVISpecObject_var, GetSketch, (), ())                                                      \
  X(ZOVISpecObject_var, GetProfile, (), ())                                                     \
  X(int, GetSide, (), ())                                                                       \
  X(int, GetOuter, (), ())                                                                      \
  X(ZOVISpecObject_var, GetAxis, (), ())                                                        \
  X(ZOVISpecObject_var, GetAxisElement, (), ())                                                 \
  X(ZOVIVogParm_var, GetEndAngleParm, (), ())                                                   \
  X(ZOVIVogParm_var, GetStartAngleParm, (), ())                                                 \
  X(double, GetEndAngle, (), ())                                                                \
  X(double, GetStartAngle, (), ())                                                              \
  X(void, CheckAngles, (), ())                                                                  \
  X(HRESULT, GetThickThin1, (double& oThickness), (oThickness))                                 \
  X(HRESULT, GetThickThin1Parm, (ZOVIVogParm_var & oParm), (oParm))                             \
  X(HRESULT, SetThickThin1, (double iThickness), (iThickness))                                  \
  X(HRESULT, GetThickThin2, (double& oThickness), (oThickness))                                 \
  X(HRESULT, GetThickThin2Parm, (ZOVIVogParm_var & oParm), (oParm))                             \
  X(HRESULT, SetThickThin2, (double iThickness), (iThickness))                                  \
  X(HRESULT, GetNeutralFiber, (int& oNeutralFiber), (oNeutralFiber))                            \
  X(HRESULT, SetNeutralFiber, (int iNeutralFiber), (iNeutralFiber))                             \
  X(HRESULT, GetMergeThin, (int& oMergeThin), (oMergeThin))                                     \
  X(HRESULT, SetMergeThin, (int iMergeThin), (iMergeThin))                                      \
  X(HRESULT, GetThin, (int& oThin), (oThin))                                                    \
  X(HRESULT, SetThin, (int iThin), (iThin))                                                     \
  X(HRESULT, SetEndLimitType, (int iType), (iType))                                             \
  X(HRESULT, SetEndLimitElement, (const ZOVISpecObject_var& iElement), (iElement))              \
  X(HRESULT, SetEndOffset, (double iOffset), (iOffset))                                         \
  X(HRESULT, SetStartLimitType, (int iType), (iType))                                           \
  X(HRESULT, SetStartLimitElement, (const ZOVISpecObject_var& iElement), (iElement))            \
  X(HRESULT, SetStartOffset, (double iOffset), (iOffset))                                       \
  X(ZOVISpecObject_var, GetEndLimit, (), ())                                                    \
  X(int, GetEndLimitType, (), ())                                                               \
  X(ZOVISpecObject_var, GetEndLimitElement, (), ())                                             \
  X(double, GetEndOffset, (), ())                                                               \
  X(ZOVISpecObject_var, GetStartLimit, (), ())                                                  \
  X(int, GetStartLimitType, (), ())                                                             \
  X(ZOVISpecObject_var, GetStartLimitElement, (), ())                                           \
  X(double, GetStartOffset, (), ())                                                             \
  X(HRESULT, UpgradeToLimits, (), ())
#define ZOVIRevol_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIRevol_OPS(X)
ZOVDeclareInterface(ZOVIRevol, ZOVIShape, ZOVIShape_ALLOPS, ZOVIRevol_OPS, "")

#endif
