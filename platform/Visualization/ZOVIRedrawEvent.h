#ifndef ZOVIRedrawEvent_h
#define ZOVIRedrawEvent_h
// Asks the viewers to redraw a feature (its tree node and its display). Answered for every
// "MechanicalFeature" by the platform, which counts the requests (tests read it back).
#include "ZOVSpecTypes.h"

#define ZOVIRedrawEvent_OPS(X)          \
  X(HRESULT, Redraw, (), ())            \
  X(int, GetNbRedraws, (), ())
#define ZOVIRedrawEvent_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIRedrawEvent_OPS(X)
ZOVDeclareInterface(ZOVIRedrawEvent, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIRedrawEvent_OPS, "")

#endif
