#ifndef ZOVIPrtSweep_h
#define ZOVIPrtSweep_h
// Sweep services of a rib or slot beyond its attributes: its limits, the checks its build runs
// (pulling direction, profile plane against the center curve, thin thickness), the thin thicknesses
// remembered on the part and the thin data of an old sweep, the sweep tolerance, and the profile
// positioning flags (move to the path, anchor direction and profile normal reversed), and the
// placing of a profile on a path: the path split into its wires, the motion taking the profile's
// plane onto a frame of the path, the support's normal, the profile moved by that motion; and
// references to the faces and edges of its result.
#include "ZOVISweepLimit.h"
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVTopData;
typedef ZOVListVal<ZOVMathPoint> ZOVListValZOVMathPoint;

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
  /* Per wire of iWire (only the first when iMode is not 0): with iMode 0 a new body holding it,   \
     and, at the start of its first edge (iMode 0) or halfway along it, a point and the unit       \
     tangent along the wire (a new double[3] the caller frees). E_FAIL when a wire's body cannot   \
     be made: the lists then hold the wires before it. Nothing and S_OK for a null body. */        \
  X(HRESULT, ExplodeWireBody, (ZOVBody_var & iWire, ZOVListPtrZOVBody & oBodies,                    \
                               ZOVListValZOVMathPoint & oPoints, ZOVRawCollPV & oTangents, int iMode), \
    (iWire, oBodies, oPoints, oTangents, iMode))                                                    \
  /* iBody moved by iExtra x ComputeProfileTransformation into a new body of its factory. E_FAIL   \
     when the motion is the identity (oBody is then iBody) or when the move fails (oBody null). */ \
  X(HRESULT, PositionProfileOnPath, (ZOVMathPoint iPoint, ZOVMathVector iTangent, ZOVBody_var & iBody, \
                                     ZOVBody_var & oBody, ZOVMathTransformation & iExtra, ZOVTopData * iTopData), \
    (iPoint, iTangent, iBody, oBody, iExtra, iTopData))                                             \
  /* The normal of the support's first face at the point's projection; oNormal untouched without   \
     a support face. */                                                                             \
  X(HRESULT, ComputeSupportNormal, (ZOVMathPoint iPoint, ZOVMathVector & oNormal), (iPoint, oNormal)) \
  /* The motion taking the profile's plane (x, y, normal, origin) onto (A, W, A x W, iPoint): W the \
     anchor (pulling direction, or support normal at iPoint; reversed by the anchor flag), A the   \
     unit W x iTangent (reversed by the profile-normal flag). Throws "PrtSweepInp1" as GetDirection. */ \
  X(HRESULT, ComputeProfileTransformation, (ZOVMathPoint iPoint, ZOVMathVector iTangent,            \
                                            ZOVMathTransformation & oTransfo, ZOVMathVector & oThirdAxis, \
                                            ZOVMathVector & oAnchor),                              \
    (iPoint, iTangent, oTransfo, oThirdAxis, oAnchor))                                              \
  /* Appends a reference to each face and edge of the sweep's named result. E_FAIL when nothing is \
     appended (no naming scope, no node). */                                                        \
  X(HRESULT, ListResultFeatures, (ZOVListValZOVISpecObject_var & oList), (oList))                   \
  /* The out handle is set only when the limit attribute holds an object. */                       \
  X(void, GetEndLimit, (ZOVISpecObject_var & oLimit), (oLimit))                                     \
  X(void, GetStartLimit, (ZOVISpecObject_var & oLimit), (oLimit))
#define ZOVIPrtSweep_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSweep_OPS(X)
ZOVDeclareInterface(ZOVIPrtSweep, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSweep_OPS, "")

#endif
