#ifndef ZOVI2DWFFactory_h
#define ZOVI2DWFFactory_h
// Drawing in a sketch: answered by the sketch. Every creation returns the new element (its
// ZOVISpecObject; query ZOVI2DPoint, ZOVI2DLine, ZOVI2DCircle on it), held by the sketch, or
// NULL_var for bad input (null arrays, values that are not finite, an empty radius). Coordinates
// are sketch coordinates (u, v); angles are in degrees from H toward V.
#include "ZOVInterface.h"
#include "ZOVI2DCurve.h"
#include "ZOVSketcherTypes.h"

// Kinds of 2D geometry (masks of UpdateProjections).
enum ZOVSkmKindMask { ZOVSkmKindPoint = 1, ZOVSkmKindLine = 2, ZOVSkmKindCircle = 4, ZOVSkmKindAll = 255 };

#define ZOVI2DWFFactory_OPS(X)                                                                     \
  /* A point of its own: a standard point is an isolated vertex of the result. */                 \
  X(ZOVISpecObject_var, CreatePoint, (const double iPoint[2]), (iPoint))                           \
  /* A line and its two end points. */                                                            \
  X(ZOVISpecObject_var, CreateLine, (const double iStart[2], const double iEnd[2]), (iStart, iEnd)) \
  /* A full circle and its centre point. */                                                       \
  X(ZOVISpecObject_var, CreateCircle, (const double iCenter[2], double iRadius), (iCenter, iRadius)) \
  /* An arc counter-clockwise from iStartAngle to iEndAngle (an end angle not above the start     \
     gets 360 added); its centre and end points. A span of 360 or more gives a full circle. */    \
  X(ZOVISpecObject_var, CreateCircle, (const double iCenter[2], double iRadius, double iStartAngle, \
                                       double iEndAngle),                                          \
    (iCenter, iRadius, iStartAngle, iEndAngle))                                                    \
  /* A constraint of type iType between up to three elements (2D elements of this sketch or 3D    \
     elements), with two options; recorded, not solved (ZOVI2DConstraint). NULL_var without a    \
     first element. */                                                                             \
  X(ZOVISpecObject_var, CreateConstraint, (const ZOVBaseUnknown_var& iFirst, const ZOVBaseUnknown_var& iSecond, \
                                           const ZOVBaseUnknown_var& iThird, int iType, int iFirstOption, \
                                           int iSecondOption),                                     \
    (iFirst, iSecond, iThird, iType, iFirstOption, iSecondOption))                                 \
  /* The sketch geometry of a 3D element, projected along the sketch's normal: a point element or  \
     a straight line (or a line's direction seen end-on) gives a 2D point, a line a 2D line        \
     between the projections of its limits. The elements made are appended to ioGeometry and the   \
     first one is returned. iKind 0 (projection) only; limits are not supported (must be null);    \
     iMode is the 2D property of what is made; iAssociative 1 keeps it following the 3D element    \
     (UpdateProjections, and every build). NULL_var and nothing made for an element without point \
     or line geometry, another kind or a limit. iReserved is not used. */                         \
  X(ZOVISpecObject_var, CreateProjection, (const ZOVBaseUnknown_var& iElement, ZOVListValZOVI2DWFGeometry_var& ioGeometry, \
                                           int iKind, ZOVBaseUnknown* iFirstLimit, ZOVBaseUnknown* iSecondLimit, \
                                           int iMode, int iAssociative, int iReserved),            \
    (iElement, ioGeometry, iKind, iFirstLimit, iSecondLimit, iMode, iAssociative, iReserved))      \
  /* Brings the associative projections in line with their 3D elements: all of them when iCurve is \
     empty, else that one; only the kinds of iKinds (ZOVSkmKindMask). The elements that moved (all \
     those looked at when iForce is 1) are appended to ioUpdated. */                               \
  X(HRESULT, UpdateProjections, (ZOVListValZOVI2DWFGeometry_var& ioUpdated, const ZOVI2DCurve_var& iCurve, \
                                 int iKinds, int iForce),                                          \
    (ioUpdated, iCurve, iKinds, iForce))                                                           \
  /* A 2D profile (ZOVI2DProfile) of curves of this sketch; NULL_var for an empty list or an       \
     element of another sketch. */                                                                 \
  X(ZOVISpecObject_var, CreateProfile, (const ZOVListValZOVI2DWFGeometry_var& iCurves), (iCurves)) \
  /* Removes an element from the sketch; a curve's end and centre points go with it unless another \
     curve uses them. E_INVALIDARG for an element of another sketch. */                           \
  X(HRESULT, RemoveGeometry, (const ZOVBaseUnknown_var& iElement), (iElement))
#define ZOVI2DWFFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DWFFactory_OPS(X)
ZOVDeclareInterface(ZOVI2DWFFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DWFFactory_OPS, "")

#endif
