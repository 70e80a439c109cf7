#ifndef ZOVIPrtRevol_h
#define ZOVIPrtRevol_h
// Revolution services of a shaft or groove beyond its attributes: the axis as a line and its tests,
// the thin-thickness check and the thin data of an old revolution, the profile's surface and domain
// tests, the values remembered on the part for the next revolution (thin thicknesses, end angle, a
// groove's end-limit type), the limit an angle belongs to, and the record level of the up-to limits.
// A feature that does not answer ZOVIRevol gets the neutral answers.
#include "ZOVMathLine.h"
#include "ZOVMathPlane.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtRevol_OPS(X)                                                                         \
  X(int, IsAxisDefined, (), ())                                                                     \
  X(ZOVMathLine, GetAxisLine, (), ())                                                               \
  X(bool, IsParallelToProfilePlane, (const ZOVMathLine& iLine), (iLine))                            \
  X(void, SaveThinThicknesses, (), ())                                                              \
  X(void, RestoreThinThicknesses, (), ())                                                           \
  X(void, CreateThinParameters, (), ())                                                             \
  /* 0, or E_FAIL for a thin revolution of null or negative thickness. */                         \
  X(HRESULT, CheckThinThickness, (), ())                                                            \
  /* 0 when the profile's first element is a surface, else E_FAIL. */                              \
  X(HRESULT, IsProfileASurface, (), ())                                                             \
  /* E_FAIL when the profile's body has two or more domains. */                                    \
  X(HRESULT, CheckProfileDomains, (), ())                                                           \
  X(ZOVISpecObject_var, GetProfileSurface, (), ())                                                  \
  X(bool, IsAxisNotNormalToPlane, (const ZOVMathPlane& iPlane), (iPlane))                           \
  /* 1 for the end limit's angle parameter, 2 for the start limit's, else 0. */                    \
  X(int, GetLimitOfElement, (const ZOVBaseUnknown_var& iElement), (iElement))                       \
  X(void, SaveEndOffset, (), ())                                                                    \
  X(void, RestoreEndOffset, (), ())                                                                 \
  X(void, SaveEndLimitType, (), ())                                                                 \
  X(void, RestoreEndLimitType, (), ())                                                              \
  /* E_FAIL when both limit attributes exist and hold nothing. */                                  \
  X(HRESULT, HasLimits, (), ())                                                                     \
  X(int, IsUpToLevelGranted, (int iLevel), (iLevel))
#define ZOVIPrtRevol_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtRevol_OPS(X)
ZOVDeclareInterface(ZOVIPrtRevol, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtRevol_OPS, "")

#endif
