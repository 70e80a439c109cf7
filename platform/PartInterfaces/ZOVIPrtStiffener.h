#ifndef ZOVIPrtStiffener_h
#define ZOVIPrtStiffener_h
// The part library's computations on a stiffener's parameters (ZOVIStiffener): the thickness
// parameter, the depth direction found from the geometry, the extrusion direction and the
// thickness check the build uses, the thicknesses kept as part-level defaults, the upgrade of
// stiffeners stored without mode and thickness top, an anchor point on the profile.
#include "ZOVIVogParm.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"

#define ZOVIPrtStiffener_OPS(X)                                                                    \
  X(HRESULT, GetThicknessValueParm, (ZOVIVogParm_var & oParm), (oParm))                            \
  /* The side of the body seen from the single contour of the profile (kept when undecided). */    \
  X(HRESULT, UpdateDepthDirectionFromContour, (), ())                                              \
  /* The profile plane's normal, reversed by the thickness direction (mode 0) or times the depth   \
     direction (mode 1): the zero vector there while the depth direction is 0. */                  \
  X(ZOVMathVector, GetExtrusionDirection, (), ())                                                  \
  /* The side of the body along the profile's normal through its box centre (kept when both or    \
     neither side is met). */                                                                       \
  X(HRESULT, UpdateDepthDirectionFromBody, (), ())                                                 \
  X(HRESULT, SaveThicknesses, (), ())                                                              \
  X(HRESULT, RestoreThicknesses, (), ())                                                           \
  X(HRESULT, CreateMissingParameters, (), ())                                                      \
  /* The middle of the middle edge of an open profile (unchanged otherwise). */                    \
  X(HRESULT, ComputeAnchorPoint, (ZOVMathPoint & oPoint), (oPoint))                                \
  /* 0 when the thickness is usable, else E_FAIL. */                                               \
  X(HRESULT, CheckThickness, (), ())
#define ZOVIPrtStiffener_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtStiffener_OPS(X)
ZOVDeclareInterface(ZOVIPrtStiffener, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtStiffener_OPS, "")

#endif
