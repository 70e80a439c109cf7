#ifndef ZOVIPrtCDSHoleManagement_h
#define ZOVIPrtCDSHoleManagement_h
// The countersink of a counterdrilled hole: the hole's operations, then its mode (0 the cone reaches
// the counterdrill diameter, 1 a separate countersink diameter below a flat step) and that
// diameter. E_FAIL when the hole has no type adapter.
#include "ZOVINewHole.h"

#define ZOVIPrtCDSHoleManagement_OPS(X)                                                 \
  X(HRESULT, SetCounterDrilledMode, (const int& iMode), (iMode))                        \
  X(HRESULT, SetCounterDrilledSinkDiameter, (const double& iDiameter), (iDiameter))     \
  X(HRESULT, GetCounterDrilledMode, (int& oMode), (oMode))                              \
  X(HRESULT, GetCounterDrilledSinkDiameter, (double& oDiameter), (oDiameter))           \
  X(HRESULT, GetCounterDrilledSinkDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))
#define ZOVIPrtCDSHoleManagement_ALLOPS(X) ZOVINewHole_ALLOPS(X) ZOVIPrtCDSHoleManagement_OPS(X)
ZOVDeclareInterface(ZOVIPrtCDSHoleManagement, ZOVINewHole, ZOVINewHole_ALLOPS, ZOVIPrtCDSHoleManagement_OPS, "")

#endif
