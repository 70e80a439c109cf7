#ifndef ZOVIShellSkin_h
#define ZOVIShellSkin_h
// A shell skin: one face of a shell with an inside and an outside thickness of its own (stored
// values of its two length parameters).
#include "ZOVSpecTypes.h"

#define ZOVIShellSkin_OPS(X)                                                      \
  X(void, SetInsideThickness, (double iThickness), (iThickness))                  \
  X(void, SetOutsideThickness, (double iThickness), (iThickness))                 \
  X(double, GetInsideThickness, (), ())                                           \
  X(double, GetOutsideThickness, (), ())                                          \
  X(void, SetInitFace, (ZOVISpecObject_var iFace), (iFace))                       \
  X(void, RemoveInitFace, (ZOVISpecObject_var iFace), (iFace))                    \
  X(ZOVISpecObject_var, GetInitFace, (), ())
#define ZOVIShellSkin_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShellSkin_OPS(X)
ZOVDeclareInterface(ZOVIShellSkin, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShellSkin_OPS, "")

#endif
