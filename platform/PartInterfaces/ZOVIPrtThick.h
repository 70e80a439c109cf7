#ifndef ZOVIPrtThick_h
#define ZOVIPrtThick_h
// The thickness's data of the part library: the automatic non-offset mode (1: after an operator
// input error, the faces the operator could not offset join the non-offset faces), the thickness
// parameter, and the smoothing attributes made when missing.
#include "ZOVSpecTypes.h"
#include "ZOVIVogParm.h"

#define ZOVIPrtThick_OPS(X)                                               \
  X(int, GetAutomaticNonOffsetMode, (int& oMode), (oMode))                \
  X(int, SetAutomaticNonOffsetMode, (int& iMode), (iMode))                \
  X(HRESULT, GetThicknessParm, (ZOVIVogParm_var& oParm), (oParm))         \
  X(HRESULT, InitSmoothingAttributes, (), ())
#define ZOVIPrtThick_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThick_OPS(X)
ZOVDeclareInterface(ZOVIPrtThick, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtThick_OPS, "")

#endif
