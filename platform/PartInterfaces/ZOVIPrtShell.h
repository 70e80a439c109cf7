#ifndef ZOVIPrtShell_h
#define ZOVIPrtShell_h
// The shell's data of the part library: the automatic non-offset mode (1: after an operator input
// error, the faces the operator ignored on each side join that side's non-offset faces), the inside
// and outside thickness parameters, and the smoothing attributes made when missing.
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtShell_OPS(X)                                                  \
  X(int, GetAutomaticNonOffsetMode, (int& oMode), (oMode))                   \
  X(int, SetAutomaticNonOffsetMode, (int& iMode), (iMode))                   \
  X(HRESULT, GetInsideThicknessParm, (ZOVIVogParm_var& oParm), (oParm))      \
  X(HRESULT, GetOutsideThicknessParm, (ZOVIVogParm_var& oParm), (oParm))     \
  X(HRESULT, InitSmoothingAttributes, (), ())
#define ZOVIPrtShell_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtShell_OPS(X)
ZOVDeclareInterface(ZOVIPrtShell, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtShell_OPS, "")

#endif
