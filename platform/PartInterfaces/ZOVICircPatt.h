#ifndef ZOVICircPatt_h
#define ZOVICircPatt_h
// A circular pattern: its item repeated AngularNumber times around an axis (a line, a straight
// edge, or a plane's normal through its origin; turned around by a false axial sense), AngularStep
// degrees apart (a complete crown shares the turn evenly), on RadialNumber crowns RadialStep apart,
// the item's own place at (RadialPosition, AngularPosition) counted from 1; AngleXY turns the
// copies' places about the axis. With instance rotation each copy turns with its place.
// Its first operations are those of ZOVIPrtPattern.
#include "ZOVIPrtPattern.h"
#include "ZOVIVogParm.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathLine.h"
#include "ZOVMathTransformation.h"

#define ZOVICircPatt_OPS(X)                                                                        \
  /* The axis; false when the direction element gives none. */                                    \
  X(bool, ComputeAxis, (ZOVMathLine & oAxis), (oAxis))                                             \
  X(ZOVISpecObject_var, GetDirection, (), ())                                                      \
  X(void, SetDirection, (const ZOVISpecObject_var& iDirection), (iDirection))                      \
  X(bool, GetAxialSens, (), ())                                                                    \
  X(void, SetAxialSens, (bool iSens), (iSens))                                                     \
  X(int, GetRadialNumber, (), ())                                                                  \
  X(int, GetAngularNumber, (), ())                                                                 \
  X(double, GetRadialStep, (), ())                                                                 \
  X(double, GetAngularStep, (), ())                                                                \
  X(int, GetRadialPosition, (), ())                                                                \
  X(int, GetAngularPosition, (), ())                                                               \
  X(double, GetAngleXY, (), ())                                                                    \
  X(void, GetRadialNumberParm, (ZOVISpecObject_var & oParm), (oParm))                              \
  X(void, GetAngularNumberParm, (ZOVISpecObject_var & oParm), (oParm))                             \
  X(void, GetRadialStepParm, (ZOVISpecObject_var & oParm), (oParm))                                \
  X(void, GetAngularStepParm, (ZOVISpecObject_var & oParm), (oParm))                               \
  X(void, GetRadialPositionParm, (ZOVISpecObject_var & oParm), (oParm))                            \
  X(void, GetAngularPositionParm, (ZOVISpecObject_var & oParm), (oParm))                           \
  X(void, GetAngleXYParm, (ZOVISpecObject_var & oParm), (oParm))                                   \
  X(bool, GetInstanceRotation, (), ())                                                             \
  X(void, SetInstanceRotation, (bool iOn), (iOn))                                                  \
  X(bool, GetCompleteCrown, (), ())                                                                \
  X(void, SetCompleteCrown, (bool iOn), (iOn))                                                     \
  /* The spacing modes "Combo1" (angular) and "Combo2" (radial), -1 without attribute; mode 3     \
     of the first is the complete crown (the flag follows it), 4 spaces each place on its own. */  \
  X(void, SetFirstSpacingMode, (int iMode), (iMode))                                               \
  X(void, SetSecondSpacingMode, (int iMode), (iMode))                                              \
  X(int, GetFirstSpacingMode, (), ())                                                              \
  X(int, GetSecondSpacingMode, (), ())                                                             \
  /* The direction an axis taken from a cylindrical or conical face is turned towards ("Dir");      \
     unchanged without one. */                                                                      \
  X(void, GetReferenceDirection, (ZOVMathDirection & ioDirection), (ioDirection))                  \
  X(void, SetReferenceDirection, (const ZOVMathDirection& iDirection), (iDirection))               \
  /* The foot of the perpendicular from the anchor point to the axis (the anchor point on the axis; \
     the origin without axis or anchor). */                                                         \
  X(ZOVMathPoint, GetRotationCenter, (), ())                                                       \
  /* The in-plane directions of the copies' places: R1 towards the item turned by AngleXY about    \
     the axis, R2 across it; (1, 0, 0) and (0, 1, 0) without axis or anchor point. */             \
  X(ZOVMathVector, GetFirstDirection, (), ())                                                      \
  X(ZOVMathVector, GetSecondDirection, (), ())                                                     \
  /* The origin point element; null when none is held (a null point empties the attribute). */     \
  X(ZOVISpecObject_var, GetOriginPoint, (), ())                                                    \
  X(void, SetOriginPoint, (const ZOVISpecObject_var& iPoint), (iPoint))                            \
  /* The lengths along the crowns and around the axis, as stored (0 without parameter). */         \
  X(double, GetRadialLength, (), ())                                                               \
  X(double, GetAngularLength, (), ())                                                              \
  X(ZOVIVogParm_var, GetRadialLengthParm, (), ())                                                  \
  X(ZOVIVogParm_var, GetAngularLengthParm, (), ())                                                  \
  /* Staggered crowns (under the switch prt_pattern_stagger): the item's place is (0, 0), the odd  \
     crowns turned further by the stagger step (degrees, against a negative angular step). The     \
     stagger pattern is only kept. E_FAIL without attribute access; the half-step tie answers      \
     E_FAIL while the switch prt_pattern_stagger_half is off. */                                   \
  X(ZOVIVogParm_var, GetStaggerStepParm, (), ())                                                   \
  X(double, GetStaggerStep, (), ())                                                                \
  X(HRESULT, GetStaggerPatt, (int& oPattern), (oPattern))                                          \
  X(HRESULT, SetStaggerPatt, (int iPattern), (iPattern))                                           \
  X(HRESULT, GetStaggerChoice, (unsigned char& oOn), (oOn))                                        \
  X(HRESULT, SetStaggerChoice, (unsigned char iOn), (iOn))                                         \
  /* 1: the stagger step follows half the angular step ("a1*0.5"); 0 unties it; reads 0 once the   \
     formula no longer drives the step. Other values E_FAIL (the attribute still written). */      \
  X(HRESULT, GetStaggerHalf, (int& oOn), (oOn))                                                    \
  X(HRESULT, SetStaggerHalf, (int iOn), (iOn))                                                     \
  X(HRESULT, SetStaggerStepParm, (const ZOVIVogParm_var& iParm), (iParm))
#define ZOVICircPatt_ALLOPS(X) ZOVIPrtPattern_ALLOPS(X) ZOVICircPatt_OPS(X)
ZOVDeclareInterface(ZOVICircPatt, ZOVIPrtPattern, ZOVIPrtPattern_ALLOPS, ZOVICircPatt_OPS, "")

#endif
