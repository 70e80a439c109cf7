/*
 * Declares the thick surface's interface from one macro list, in which each row describes one
 * operation. The list is joined to the rows inherited from ZOVIShape and handed to
 * ZOVDeclareInterface, so an operation is added or changed in its row alone. Values travel either
 * as direct returns or, in the HRESULT getters, through reference arguments beside the status.
 */
#ifndef ZOVIOffset_h
#define ZOVIOffset_h
// The thick surface: the build operations, then its offsets, its surface element (a surface feature
// or a face reference), its side, and its smoothing settings.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"

// The last column repeats the parameter names in order, so both must change together. Every row
// but the last needs its backslash, and a // comment inside would swallow the rows after it.
// SetLocalRegularization takes a non-const reference, so callers pass an int variable, not a
// literal.
#define ZOVIOffset_OPS(X)                                                          \
  X(void, SetTopOffset, (double iOffset), (iOffset))                               \
  X(void, SetBotOffset, (double iOffset), (iOffset))                               \
  X(double, GetTopOffset, (), ())                                                  \
  X(double, GetBotOffset, (), ())                                                  \
  X(ZOVISpecObject_var, GetSurface, (), ())                                        \
  X(void, SetSurface, (ZOVISpecObject_var iSurface), (iSurface))                   \
  X(int, GetIsensOffset, (), ())                                                   \
  X(void, InvertIsensOffset, (), ())                                               \
  X(ZOVIVogParm_var, GetBotOffsetParm, (), ())                                     \
  X(ZOVIVogParm_var, GetTopOffsetParm, (), ())                                     \
  X(HRESULT, GetSmoothingMode, (int& oMode), (oMode))                              \
  X(HRESULT, SetSmoothingMode, (int iMode), (iMode))                               \
  X(HRESULT, GetConstantThicknessMode, (int& oMode), (oMode))                      \
  X(HRESULT, SetConstantThicknessMode, (int iMode), (iMode))                       \
  X(HRESULT, GetMaxDeviation, (double& oDeviation), (oDeviation))                  \
  X(HRESULT, GetMaxDeviationParm, (ZOVIVogParm_var& oParm), (oParm))               \
  X(HRESULT, SetMaxDeviation, (double iDeviation), (iDeviation))                   \
  X(HRESULT, GetTangencyContinuityMode, (int& oMode), (oMode))                     \
  X(HRESULT, SetTangencyContinuityMode, (int iMode), (iMode))                      \
  X(HRESULT, SetLocalRegularization, (int& iValue), (iValue))                      \
  X(HRESULT, GetLocalRegularization, (int& oValue), (oValue))
// Inherited rows come first; a derived interface would pass this full list as its base list.
#define ZOVIOffset_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIOffset_OPS(X)
ZOVDeclareInterface(ZOVIOffset, ZOVIShape, ZOVIShape_ALLOPS, ZOVIOffset_OPS, "")

#endif
