#ifndef ZOVIParmManipulator_h
#define ZOVIParmManipulator_h
// Range-and-step object of a parameter: a lower and an upper bound, each with a bound kind
// (ZOVVogBoundKind), a step, proposed values and a default value. Numbers are stored values
// (mm for lengths, degrees for angles). A parameter refuses a value outside its range.
#include "ZOVVogTypes.h"

#define ZOVIParmManipulator_OPS(X)                                                                   \
  /* S_OK; E_INVALIDARG for a kind outside 0..4, a bound that is not finite, or two active bounds  \
     that leave no value (nothing changes then). */                                                \
  X(HRESULT, SetBounds, (double iLower, int iLowerKind, double iUpper, int iUpperKind),            \
    (iLower, iLowerKind, iUpper, iUpperKind))                                                      \
  X(void, GetBounds, (double& oLower, int& oLowerKind, double& oUpper, int& oUpperKind),           \
    (oLower, oLowerKind, oUpper, oUpperKind))                                                      \
  /* A bound given True is active and inclusive, one given False is no bound. */                   \
  X(HRESULT, SetRange, (double iLower, ZOVVog::Boolean iLowerOn, double iUpper, ZOVVog::Boolean iUpperOn), \
    (iLower, iLowerOn, iUpper, iUpperOn))                                                          \
  /* S_OK; E_INVALIDARG for a step that is not finite and positive. */                             \
  X(HRESULT, SetStep, (double iStep), (iStep))                                                     \
  /* 0 when no step was set. */                                                                    \
  X(double, GetStep, (), ())                                                                       \
  /* Proposed value; E_INVALIDARG when not finite. */                                              \
  X(HRESULT, AddValue, (double iValue), (iValue))                                                  \
  X(void, GetValues, (ZOVRawColldouble & oValues), (oValues))                                      \
  X(HRESULT, SetDefaultValue, (double iValue), (iValue))                                           \
  /* E_FAIL when no default value was set. */                                                      \
  X(HRESULT, GetDefaultValue, (double& oValue), (oValue))                                          \
  /* ZOVVogCheck answer for a stored value. */                                                     \
  X(int, CheckValue, (double iStoredValue), (iStoredValue))
#define ZOVIParmManipulator_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmManipulator_OPS(X)
ZOVDeclareInterface(ZOVIParmManipulator, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmManipulator_OPS, "")

#endif
