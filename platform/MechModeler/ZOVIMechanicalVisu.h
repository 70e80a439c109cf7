#ifndef ZOVIMechanicalVisu_h
#define ZOVIMechanicalVisu_h
// Show state of a body or set: 1 shown (the default), 0 hidden.
#include "ZOVSpecTypes.h"

#define ZOVIMechanicalVisu_OPS(X)                               \
  X(int, GetShowState, (), ())                                  \
  X(HRESULT, SetShowState, (int iState), (iState))
#define ZOVIMechanicalVisu_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalVisu_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalVisu, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalVisu_OPS, "")

#endif
