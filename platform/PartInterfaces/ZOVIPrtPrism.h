#ifndef ZOVIPrtPrism_h
#define ZOVIPrtPrism_h
// Prism services of a pad or pocket beyond its attributes: the validity checks its build runs
// (direction against the profile plane, lengths, thin thickness, surface profile), the profile's
// normal, the values remembered on the part for the next feature (end length, a pocket's end type,
// the thin thicknesses), and the upgrade of a prism stored before thin solids. A feature that does
// not answer ZOVIPrism gets the neutral answers (checks valid, 0, empty).
#include "ZOVMathDirection.h"
#include "ZOVMathPlane.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtPrism_OPS(X)                                                                        \
  /* 1 when the direction element is the profile itself. */                                        \
  X(int, IsDirectionFromProfile, (), ())                                                            \
  /* Unit normal of the profile's plane ((1, 0, 0) for a null normal). */                           \
  X(ZOVMathDirection, GetSketchNormal, (), ())                                                      \
  /* The profile becomes the direction element, reversed when the direction pointed against the    \
     normal; answers the normal. */                                                                \
  X(ZOVMathDirection, SetDirectionNormalToSketch, (), ())                                           \
  /* 1 for the end limit's length parameter, 2 for the start limit's, else 0. */                   \
  X(int, GetLimitIndexOfLength, (const ZOVBaseUnknown_var& iParm), (iParm))                         \
  X(void, StoreEndLimitLength, (), ())                                                              \
  X(void, RestoreEndLimitLength, (), ())                                                            \
  X(void, StorePocketEndLimitType, (), ())                                                          \
  X(void, RestorePocketEndLimitType, (), ())                                                        \
  /* 0 when the direction lies in the profile plane; else 1, oReversed telling whether it points   \
     against the reference (the direction, or the normal when the direction lies in the plane). */ \
  X(int, CheckDirection, (const ZOVMathDirection& iDirection, int& oReversed), (iDirection, oReversed)) \
  X(int, IsDirectionNotInPlane, (const ZOVMathPlane& iPlane), (iPlane))                             \
  /* 0 when two length limits cancel out. */                                                        \
  X(int, CheckLengths, (), ())                                                                      \
  X(void, StoreThinThicknesses, (), ())                                                             \
  X(void, RestoreThinThicknesses, (), ())                                                           \
  X(void, CreateThinParameters, (), ())                                                             \
  /* 0, or E_FAIL for a thin solid whose thickness is null or negative. */                         \
  X(HRESULT, CheckThinThickness, (), ())                                                            \
  /* 1 when the profile's first element is a surface (a face, or a result other than a plane). */  \
  X(int, IsProfileASurface, (), ())                                                                 \
  X(ZOVBaseUnknown_var&, GetFirstProfileElement, (ZOVBaseUnknown_var & oElement), (oElement))       \
  X(HRESULT, GetSymmetryRelation, (ZOVISpecObject_var & oRelation), (oRelation))
#define ZOVIPrtPrism_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrism_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrism, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPrism_OPS, "")

#endif
