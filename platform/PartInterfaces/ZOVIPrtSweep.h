#ifndef ZOVIPrtSweep_h
#define ZOVIPrtSweep_h
// Sweep services of a rib or slot beyond its attributes: its limits, the checks its build runs
// (pulling direction, profile plane against the center curve, thin thickness), the thin thicknesses
// remembered on the part and the thin data of an old sweep, the sweep tolerance, and the profile
// positioning flags (move to the path, anchor direction and profile normal reversed).
#include "ZOVISweepLimit.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtSweep_OPS(X)                                                                         \
  /* 2 the start limit, any other the end limit; null when it is no sweep limit. */                \
  X(void, GetLimit, (int iWhich, ZOVISweepLimit_var & oLimit), (iWhich, oLimit))                    \
  /* Throws ZOVPrtSweepInputError "PrtSweepInp1" (no pulling direction, no center curve) or        \
     "PrtSweepInp5" (a null direction on a B-rep reference that resolves). */                      \
  X(void, CheckDirection, (), ())                                                                   \
  /* 0 when the center curve lies in a plane parallel to the profile's (or is one straight edge    \
     parallel to it), else 1. */                                                                    \
  X(int, IsProfilePlaneValid, (), ())                                                               \
  X(void, InitDimensionVisualization, (), ())                                                       \
  X(HRESULT, CheckThinThickness, (), ())                                                            \
  X(void, SaveThinThicknesses, (), ())                                                              \
  X(void, RestoreThinThicknesses, (), ())                                                           \
  X(void, CreateThinParameters, (), ())                                                             \
  /* Written only over a tolerance already held; -1 when none is held. */                          \
  X(void, SetSweepTolerance, (double iTolerance), (iTolerance))                                     \
  X(double, GetSweepTolerance, (), ())                                                              \
  X(HRESULT, SetMoveProfileToPath, (bool iMove), (iMove))                                           \
  X(HRESULT, GetMoveProfileToPath, (bool& oMove), (oMove))                                          \
  X(HRESULT, InvertAnchorDirection, (), ())                                                         \
  X(HRESULT, GetAnchorDirReversed, (bool& oReversed), (oReversed))                                  \
  X(HRESULT, InvertProfileNormal, (), ())                                                           \
  X(HRESULT, GetProfileNormalReversed, (bool& oReversed), (oReversed))                              \
  /* The out handle is set only when the limit attribute holds an object. */                       \
  X(void, GetEndLimit, (ZOVISpecObject_var & oLimit), (oLimit))                                     \
  X(void, GetStartLimit, (ZOVISpecObject_var & oLimit), (oLimit))
#define ZOVIPrtSweep_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSweep_OPS(X)
ZOVDeclareInterface(ZOVIPrtSweep, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSweep_OPS, "")

#endif
