#ifndef ZOVILudFactory_h
#define ZOVILudFactory_h
// The surface-design library's factory of wireframe features, lofts and transformations, answered
// on a part's feature container by that library. Features are made in the container, not inserted
// in the tree; the output is NULL_var when nothing could be made. A transformation works on the
// body it is inserted in (its element is kept for the record); its length, angle and ratios are
// knowledge parameters read at each build (lengths in mm, angles in degrees).
#include "ZOVIVogParm.h"
#include "ZOVIPrtDraft.h"
#include "ZOVILudDirection.h"
#include "ZOVMathVector.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"
#define ZOVILudFactory_OPS(X)                                                                      \
  /* A plane feature through the point along the two directions (its geometry a ZOVPlane). */      \
  X(HRESULT, CreatePlane,                                                                          \
    (const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond,         \
     ZOVISpecObject_var& oPlane),                                                                  \
    (iOrigin, iFirst, iSecond, oPlane))                                                            \
  /* A plane feature touching the support face at the point nearest the element, or the point    \
     when the element is null (ZOVILudPlaneOnSurface); NULL_var for a missing support. */         \
  X(ZOVISpecObject_var, CreatePlaneOnSurface,                                                      \
    (const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iElement, const ZOVMathPoint& iPoint), \
    (iSupport, iElement, iPoint))                                                                  \
  /* A loft without sections, type 2 (adds). */                                                    \
  X(ZOVISpecObject_var, CreateLoft, (), ())                                                        \
  /* About a point (uniform) or a plane (along its normal). */                                     \
  X(ZOVISpecObject_var, CreateScaling,                                                             \
    (const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iReference, const ZOVIVogParm_var& iRatio), \
    (iElement, iReference, iRatio))                                                                \
  X(ZOVISpecObject_var, CreateRotate,                                                              \
    (const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iAxis, const ZOVIVogParm_var& iAngle), \
    (iElement, iAxis, iAngle))                                                                     \
  /* About a point, a line or a plane. */                                                          \
  X(ZOVISpecObject_var, CreateSymmetry, (const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iReference), \
    (iElement, iReference))                                                                        \
  X(ZOVISpecObject_var, CreateTranslate,                                                           \
    (const ZOVISpecObject_var& iElement, const ZOVILudDirection_var& iDirection, const ZOVIVogParm_var& iLength), \
    (iElement, iDirection, iLength))                                                               \
  /* The placement of the first axis system onto the second. */                                  \
  X(ZOVISpecObject_var, CreateAxisToAxis,                                                          \
    (const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iFrom, const ZOVISpecObject_var& iTo), \
    (iElement, iFrom, iTo))                                                                        \
  /* Ratios along the axes of the system given by an origin and two directions. */               \
  X(ZOVISpecObject_var, CreateAffinity,                                                            \
    (const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iOrigin, const ZOVISpecObject_var& iXAxis, \
     const ZOVISpecObject_var& iYAxis, const ZOVIVogParm_var& iRatio1, const ZOVIVogParm_var& iRatio2,      \
     const ZOVIVogParm_var& iRatio3),                                                              \
    (iElement, iOrigin, iXAxis, iYAxis, iRatio1, iRatio2, iRatio3))                                \
  /* A reference element (ZOVILudDirection.h) of the kind, its values given. */                    \
  X(ZOVISpecObject_var, CreateReference,                                                           \
    (int iKind, const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond), \
    (iKind, iOrigin, iFirst, iSecond))                                                             \
  /* An axis system (a reference of kind 3) whose origin is the point feature's point. */         \
  X(ZOVISpecObject_var, CreateAxisSystemOnPoint,                                                   \
    (const ZOVISpecObject_var& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond), \
    (iOrigin, iFirst, iSecond))                                                                    \
  /* iCount points spaced evenly along the curve (a sketch, a curve feature or an edge reference; \
     ZOVILudPointsRepetition.h), made once; NULL_var when the curve gives none. */                \
  X(ZOVISpecObject_var, CreatePointsRepetition, (const ZOVISpecObject_var& iCurve, int iCount), (iCurve, iCount)) \
  /* The intersection of two elements (features or B-rep references; ZOVILudIntersect.h), made   \
     once; NULL_var when they have nothing in common. */                                          \
  X(ZOVISpecObject_var, CreateIntersection, (const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond), \
    (iFirst, iSecond))                                                                             \
  /* A direction whose components are the three length parameters, read at each use (a          \
     reference of kind 1 through the origin; "LudDirectionByComponents"). */                      \
  X(ZOVISpecObject_var, CreateDirection,                                                           \
    (const ZOVIVogParm_var& iX, const ZOVIVogParm_var& iY, const ZOVIVogParm_var& iZ), (iX, iY, iZ)) \
  /* A point feature at the coordinates (a reference of kind 0). */                                \
  X(ZOVISpecObject_var, CreatePoint, (const ZOVMathPoint& iPoint), (iPoint))                       \
  /* A point on the support face, made again at each build: from the point element's point       \
     projected on the face, the length (a length parameter) walked on the face along the          \
     direction ("LudPointOnSurface"; ZOVILudPointOnSurface.h). */                                  \
  X(ZOVISpecObject_var, CreatePointOnSurface,                                                      \
    (const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iPoint, const ZOVISpecObject_var& iDirection, \
     const ZOVIVogParm_var& iLength),                                                              \
    (iSupport, iPoint, iDirection, iLength))                                                       \
  /* A plane feature touching the support face at the point nearest the element               \
     (ZOVILudPlaneOnSurface); NULL_var for a missing support or element. */                       \
  X(ZOVISpecObject_var, CreatePlaneTangent, (const ZOVISpecObject_var& iSurface, const ZOVISpecObject_var& iElement), \
    (iSurface, iElement))                                                                           \
  /* A datum feature holding no geometry yet: its body is given through its ZOVIMfScopeAccess      \
     (CreateScopeAndNodes with the body); drawn and shown as any feature. */                      \
  X(ZOVISpecObject_var, CreateDatum, (), ())
#define ZOVILudFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudFactory_OPS(X)
ZOVDeclareInterface(ZOVILudFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudFactory_OPS, "")

// The draft's internal parts: plain spec objects of the draft start-ups ("ZOVLudDraft.feat").
#define ZOVILudDraftInternalFactory_OPS(X)                 \
  X(ZOVISpecObject_var, CreateDraftSubDomain, (), ())      \
  X(ZOVISpecObject_var, CreateDraftParam, (), ())          \
  X(ZOVISpecObject_var, CreateDraftResultingCurve, (), ())
#define ZOVILudDraftInternalFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudDraftInternalFactory_OPS(X)
ZOVDeclareInterface(ZOVILudDraftInternalFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudDraftInternalFactory_OPS, "")

// Elements shared between bodies ("LudSharedElement").
#define ZOVILudSharedElementsFactory_OPS(X) X(ZOVISpecObject_var, CreateSharedElement, (), ())
#define ZOVILudSharedElementsFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudSharedElementsFactory_OPS(X)
ZOVDeclareInterface(ZOVILudSharedElementsFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudSharedElementsFactory_OPS, "")
// The surface-design library's own making of drafts: a "LudDraft" of the container, without
// pulling-direction sub-features. The first integer is the context, or the draft mode, the draft is
// made for: a draft is placed in the procedural view unless it is 5 (a functional feature places
// it). With iDefault 1 it gets the default definition (forms 1 and angles of 5 degrees on both
// sides, third option 3, fourth option 1). E_FAIL and an empty draft when none could be made.
#define ZOVILudPrivateFactory_OPS(X) \
  X(HRESULT, CreateDraft, (ZOVIPrtDraft_var & oDraft, int iContext, int iDefault), (oDraft, iContext, iDefault))
#define ZOVILudPrivateFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudPrivateFactory_OPS(X)
ZOVDeclareInterface(ZOVILudPrivateFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudPrivateFactory_OPS, "")

// Test hook: while withheld, the part's container answers none of the four factories.
ZOV_EXPORT void ZOVLudWithholdFactories(int iWithheld);
#endif
