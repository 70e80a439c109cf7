/*
 * Builds one macro list of creation operations and hands it to the interface declaration at the
 * end, so names, parameters and forwarded arguments all come from a single table. Callers go
 * through the resulting handle, pick an overload by argument types and count, and get back a spec
 * object or, for the limit operations, a typed limit handle. The table groups sketch-based
 * features, holes, limits, fillets, drafts, surface-based features, patterns and transformations.
 * Sub-feature operations such as those for limits, axes, profiles and sites sit beside the
 * operations for the features themselves. The base operations stay in a separate list, which is
 * placed before this one when the full set is needed.
 */
#ifndef ZOVIPrtFactory_h
#define ZOVIPrtFactory_h
// The part library's public feature factory, answered by the part's feature container
// ("ZOVFeatCont"). Every creating operation opens the catalog "Pym.feat", makes sure the edge
// propagation factory is registered, makes the feature from its start-up (inserted in the tree
// when it is a feature of the tree, bare when it is a sub-feature) and returns it; NULL_var when
// nothing could be made. Errors thrown by the host while a feature is made pass through unchanged
// and what was made before them stays in the part.
//
// Elements are spec objects of the part (sketches, profiles, B-rep references, features); lengths
// are stored values in the model's length unit, angles in degrees. Default lengths are multiples
// of the container's scale factor. Contexts: 0 the procedural view of the current body, 1 a
// geometrical set, 4 a volume, 5 no placement.
//
// Operations of feature types the library does not make yet answer NULL_var and create nothing.
#include "ZOVIHoleLimit.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrismLimit.h"
#include "ZOVIRevolLimit.h"
#include "ZOVISweepLimit.h"
#include "ZOVIVogParm.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

// Shorthand for an input element: a handle passed by const reference, so the operation cannot
// rebind the caller's handle, though the object behind it is not made const by this. The name is
// plain text inside the operation list and is replaced only where that list is expanded, so it has
// to stay defined for every file that expands the list; an #undef after the list would break those
// expansions. Parameters that an operation may write back are spelled out instead:
// CreateVolumeAlign takes ioElement as a non-const reference, so a temporary handle cannot be
// passed there.
#define ZOVIPrtFactory_SO const ZOVISpecObject_var&
// Shorthand for an input list passed as a pointer to a const list, so a caller hands over an
// address and the type itself admits null. Not every list parameter uses it: the list form of
// CreateCircPatt takes iFeatures this way, while the list form of CreateRectPatt, CreateUserPatt
// and CreateMirror take a const reference, so the call is written with &features for the first and
// features for the others. One form of CreateRemoveFaceFeature also takes pointers, but to lists
// of ZOVBaseUnknown_var, a different type. As with the element shorthand, it must remain defined
// wherever the operation list is expanded.
#define ZOVIPrtFactory_LIST const ZOVListValZOVISpecObject_var*

// Each entry gives X the return type, name, parenthesised parameters and the same parameters'
// names in the same order; the parentheses keep inner commas from splitting the macro arguments.
// Notes inside must be block comments, because a line comment would swallow the lines joined by
// backslashes. Overloads can differ only by a numeric type: CreateFillet(&edges, 0, 5,
// destination, 0) matches iVariation and makes a variable fillet, while 5.0 matches iRadius and
// makes a constant one. Likewise a thirteenth argument to the value form of CreateRectPatt is a
// context when int and a feature list when a list.
#define ZOVIPrtFactory_OPS(X)                                                                                          \
  /* Opens "Pym.feat" through the container's catalog manager and registers the propagation factory through the      \
     private factory; either step is skipped when the container does not answer its interface. */                   \
  X(void, OpenCatalog, (), ())                                                                                         \
  /* A pad ("Pad") of the profile or sketch (null: an empty profile) between the first (end) and second (start)      \
     length, along the direction; a null direction follows the profile's normal. The short form: 20 and 0 times the   \
     scale factor, direction null. Pockets ("Pocket") alike, their length parameters named as depths and their        \
     direction following the profile reversed. */                                                                    \
  X(ZOVISpecObject_var, CreatePad,                                                                                     \
    (ZOVIPrtFactory_SO iProfile, double iFirstLength, double iSecondLength, double iDirX, double iDirY, double iDirZ), \
    (iProfile, iFirstLength, iSecondLength, iDirX, iDirY, iDirZ))                                                      \
  X(ZOVISpecObject_var, CreatePad, (ZOVIPrtFactory_SO iProfile), (iProfile))                                           \
  X(ZOVISpecObject_var, CreatePocket,                                                                                  \
    (ZOVIPrtFactory_SO iProfile, double iFirstLength, double iSecondLength, double iDirX, double iDirY, double iDirZ), \
    (iProfile, iFirstLength, iSecondLength, iDirX, iDirY, iDirZ))                                                      \
  X(ZOVISpecObject_var, CreatePocket, (ZOVIPrtFactory_SO iProfile), (iProfile))                                        \
  /* A multi-pad or multi-pocket of a sketch or a planar result (NULL_var for any other element); its extrusion      \
     domains are computed by the new feature. */                                                                     \
  X(ZOVISpecObject_var, CreateMultiPad, (ZOVIPrtFactory_SO iElement), (iElement))                                      \
  X(ZOVISpecObject_var, CreateMultiPocket, (ZOVIPrtFactory_SO iElement), (iElement))                                   \
  X(ZOVISpecObject_var, CreateShaft, (ZOVIPrtFactory_SO iProfile), (iProfile))                                         \
  X(ZOVISpecObject_var, CreateGroove, (ZOVIPrtFactory_SO iProfile), (iProfile))                                        \
  X(ZOVISpecObject_var, CreateStiffener, (ZOVIPrtFactory_SO iProfile), (iProfile))                                     \
  X(ZOVISpecObject_var, CreateRib, (ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve),                       \
    (iProfile, iCenterCurve))                                                                                          \
  X(ZOVISpecObject_var, CreateRib, (), ())                                                                             \
  X(ZOVISpecObject_var, CreateSlot, (ZOVIPrtFactory_SO iProfile, ZOVIPrtFactory_SO iCenterCurve),                      \
    (iProfile, iCenterCurve))                                                                                          \
  X(ZOVISpecObject_var, CreateSlot, (), ())                                                                            \
  X(ZOVISpecObject_var, CreateLoft, (), ())                                                                            \
  X(ZOVISpecObject_var, CreateRemoveLoft, (), ())                                                                      \
  /* Holes: five forms with a trailing top element, then the same five without it. */                               \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference,               \
     ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, const ZOVISpecObject* iTopElement),                    \
    (iPoint, iFirstReference, iSecondReference, iSupport, iDirection, iTopElement))                                    \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport,        \
     const ZOVISpecObject* iTopElement),                                                                               \
    (iPointElement, iSupport, iDirection, iOnSupport, iTopElement))                                                    \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport,            \
     const ZOVISpecObject* iTopElement),                                                                               \
    (iPoint, iSupport, iDirection, iOnSupport, iTopElement))                                                           \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, const ZOVISpecObject* iTopElement),                     \
    (iSupport, iDirection, iTopElement))                                                                               \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSketch, ZOVIPrtFactory_SO iDirection,                         \
     const ZOVISpecObject* iTopElement),                                                                               \
    (iFirstElement, iSketch, iDirection, iTopElement))                                                                 \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference,               \
     ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection),                                                        \
    (iPoint, iFirstReference, iSecondReference, iSupport, iDirection))                                                 \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (ZOVIPrtFactory_SO iPointElement, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport),       \
    (iPointElement, iSupport, iDirection, iOnSupport))                                                                 \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (const ZOVMathPoint& iPoint, ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection, int iOnSupport),           \
    (iPoint, iSupport, iDirection, iOnSupport))                                                                        \
  X(ZOVISpecObject_var, CreateHole, (ZOVIPrtFactory_SO iSupport, ZOVIPrtFactory_SO iDirection),                        \
    (iSupport, iDirection))                                                                                            \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSketch, ZOVIPrtFactory_SO iDirection),                        \
    (iFirstElement, iSketch, iDirection))                                                                              \
  X(ZOVISpecObject_var, CreateHoleType, (int iHoleType), (iHoleType))                                                  \
  /* A limit of a pad or pocket ("Limit"): type parameter "PrismLimitType" at "Dimension", length parameter named    \
     iParmName ("Length" when empty) with the stored value iLength. */                                               \
  X(ZOVIPrismLimit_var, CreatePrismLimit, (double iLength, const ZOVUnicodeString& iParmName), (iLength, iParmName))   \
  /* A limit of a rib or slot ("SimpleLimit"): type parameter "SweepLimitType" only. */                              \
  X(ZOVISweepLimit_var, CreateSweepLimit, (), ())                                                                      \
  /* A hole limit ("HoleLimit"): type "HoleLimitType", depth 0 (step 1 x scale), bottom angle 120 (0 to 180, step    \
     10). */                                                                                                         \
  X(ZOVIHoleLimit_var, CreateHoleLimit, (), ())                                                                        \
  /* An axis ("Axis1") of that origin; a direction sub-feature of those components unless the direction is null.     \
     The form without input: a bare axis. */                                                                         \
  X(ZOVISpecObject_var, CreateAxis1, (double iOX, double iOY, double iOZ, double iDX, double iDY, double iDZ),        \
    (iOX, iOY, iOZ, iDX, iDY, iDZ))                                                                                    \
  X(ZOVISpecObject_var, CreateAxis1, (), ())                                                                           \
  /* An empty profile ("Profile"), in no tree. */                                                                    \
  X(ZOVISpecObject_var, CreateProfile, (), ())                                                                         \
  X(ZOVISpecObject_var, CreateExtrusionDomain, (const ZOVUnicodeString& iTypeName), (iTypeName))                       \
  X(ZOVISpecObject_var, CreateCenterCrv, (ZOVIPrtFactory_SO iCurve), (iCurve))                                         \
  /* Fillets: variable (two forms), constant (two forms), tritangent, face-face; with the caller's context, then     \
     the same six in context 0 (solid) and in context 1 (surface). */                                                \
  X(ZOVISpecObject_var, CreateFillet,                                                                                  \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep,                \
     ZOVIPrtFactory_SO iDestination, int iContext),                                                                    \
    (iElements, iPropagation, iVariation, iEdgesToKeep, iDestination, iContext))                                       \
  X(ZOVISpecObject_var, CreateFillet,                                                                                  \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination, int iContext),   \
    (iElements, iPropagation, iVariation, iDestination, iContext))                                                     \
  X(ZOVISpecObject_var, CreateFillet,                                                                                  \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_LIST iEdgesToKeep,                \
     ZOVIPrtFactory_SO iDestination, int iContext),                                                                    \
    (iElements, iPropagation, iRadius, iEdgesToKeep, iDestination, iContext))                                          \
  X(ZOVISpecObject_var, CreateFillet,                                                                                  \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_SO iDestination, int iContext),   \
    (iElements, iPropagation, iRadius, iDestination, iContext))                                                        \
  X(ZOVISpecObject_var, CreateFillet,                                                                                  \
    (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace,                                \
     const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination, int iContext),                        \
    (iFirstFace, iSecondFace, iFaceToRemove, iDestination, iContext))                                                  \
  X(ZOVISpecObject_var, CreateFillet,                                                                                  \
    (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius,                \
     ZOVIPrtFactory_SO iDestination, int iContext),                                                                    \
    (iFirstFace, iSecondFace, iRadius, iDestination, iContext))                                                        \
  X(ZOVISpecObject_var, CreateSolidFillet,                                                                             \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep,                \
     ZOVIPrtFactory_SO iDestination),                                                                                  \
    (iElements, iPropagation, iVariation, iEdgesToKeep, iDestination))                                                 \
  X(ZOVISpecObject_var, CreateSolidFillet,                                                                             \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination),                 \
    (iElements, iPropagation, iVariation, iDestination))                                                               \
  X(ZOVISpecObject_var, CreateSolidFillet,                                                                             \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_LIST iEdgesToKeep,                \
     ZOVIPrtFactory_SO iDestination),                                                                                  \
    (iElements, iPropagation, iRadius, iEdgesToKeep, iDestination))                                                    \
  X(ZOVISpecObject_var, CreateSolidFillet,                                                                             \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_SO iDestination),                 \
    (iElements, iPropagation, iRadius, iDestination))                                                                  \
  X(ZOVISpecObject_var, CreateSolidFillet,                                                                             \
    (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace,                                \
     const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination),                                      \
    (iFirstFace, iSecondFace, iFaceToRemove, iDestination))                                                            \
  X(ZOVISpecObject_var, CreateSolidFillet,                                                                             \
    (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius,                \
     ZOVIPrtFactory_SO iDestination),                                                                                  \
    (iFirstFace, iSecondFace, iRadius, iDestination))                                                                  \
  X(ZOVISpecObject_var, CreateSurfaceFillet,                                                                           \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_LIST iEdgesToKeep,                \
     ZOVIPrtFactory_SO iDestination),                                                                                  \
    (iElements, iPropagation, iVariation, iEdgesToKeep, iDestination))                                                 \
  X(ZOVISpecObject_var, CreateSurfaceFillet,                                                                           \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, int iVariation, ZOVIPrtFactory_SO iDestination),                 \
    (iElements, iPropagation, iVariation, iDestination))                                                               \
  X(ZOVISpecObject_var, CreateSurfaceFillet,                                                                           \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_LIST iEdgesToKeep,                \
     ZOVIPrtFactory_SO iDestination),                                                                                  \
    (iElements, iPropagation, iRadius, iEdgesToKeep, iDestination))                                                    \
  X(ZOVISpecObject_var, CreateSurfaceFillet,                                                                           \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, double iRadius, ZOVIPrtFactory_SO iDestination),                 \
    (iElements, iPropagation, iRadius, iDestination))                                                                  \
  X(ZOVISpecObject_var, CreateSurfaceFillet,                                                                           \
    (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace,                                \
     const ZOVIMfBRepFeature_var& iFaceToRemove, ZOVIPrtFactory_SO iDestination),                                      \
    (iFirstFace, iSecondFace, iFaceToRemove, iDestination))                                                            \
  X(ZOVISpecObject_var, CreateSurfaceFillet,                                                                           \
    (const ZOVIMfBRepFeature_var& iFirstFace, const ZOVIMfBRepFeature_var& iSecondFace, double iRadius,                \
     ZOVIPrtFactory_SO iDestination),                                                                                  \
    (iFirstFace, iSecondFace, iRadius, iDestination))                                                                  \
  X(ZOVISpecObject_var, CreateEdgeRibbon, (), ())                                                                      \
  X(ZOVISpecObject_var, CreateCstEdgeRibbon, (), ())                                                                   \
  X(ZOVISpecObject_var, CreateVarEdgeRibbon, (), ())                                                                   \
  X(ZOVISpecObject_var, CreateFilletRadius, (), ())                                                                    \
  X(ZOVISpecObject_var, CreateFaceFillet, (int iContext), (iContext))                                                  \
  X(ZOVISpecObject_var, CreateConstantEdgeFillet, (int iContext), (iContext))                                          \
  X(ZOVISpecObject_var, CreateVariableEdgeFillet, (int iContext), (iContext))                                          \
  X(ZOVISpecObject_var, CreateBlendVertex, (), ())                                                                     \
  X(ZOVISpecObject_var, CreateSetBack, (), ())                                                                         \
  X(ZOVISpecObject_var, CreateFilletCst, (), ())                                                                       \
  /* Drafts: a mode and eleven items; ten items; nine items; the ten items in context 4 at a destination; the ten    \
     items in the caller's context at a destination. Pulling directions are three doubles (may be null). */         \
  X(ZOVISpecObject_var, CreateDraft,                                                                                   \
    (int iMode, ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_LIST iSecondFaces, int iIndexedOption,   \
     ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement,            \
     int iDraftForm, double iAngle, int iFirstOption, int iFormSwitch),                                                \
    (iMode, iFaces, iSecondOption, iSecondFaces, iIndexedOption, iThirdElement, iPullingDirection, iReferenceElement,  \
     iDraftForm, iAngle, iFirstOption, iFormSwitch))                                                                   \
  X(ZOVISpecObject_var, CreateDraft,                                                                                   \
    (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption,              \
     ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement,            \
     int iDraftForm, double iAngle, int iFirstOption),                                                                 \
    (iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iPullingDirection, iReferenceElement,       \
     iDraftForm, iAngle, iFirstOption))                                                                                \
  X(ZOVISpecObject_var, CreateDraft,                                                                                   \
    (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption,              \
     ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, const void* iUnused, int iDraftForm,            \
     double iAngle),                                                                                                   \
    (iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iPullingDirection, iUnused, iDraftForm,     \
     iAngle))                                                                                                          \
  X(ZOVISpecObject_var, CreateVolumeDraft,                                                                             \
    (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption,              \
     ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement,            \
     int iDraftForm, double iAngle, int iFirstOption, ZOVIPrtFactory_SO iDestination),                                 \
    (iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iPullingDirection, iReferenceElement,       \
     iDraftForm, iAngle, iFirstOption, iDestination))                                                                  \
  X(ZOVISpecObject_var, CreateVolumeDraft,                                                                             \
    (ZOVIPrtFactory_LIST iFaces, int iSecondOption, ZOVIPrtFactory_SO iSecondElement, int iIndexedOption,              \
     ZOVIPrtFactory_SO iThirdElement, const double* iPullingDirection, ZOVIPrtFactory_SO iReferenceElement,            \
     int iDraftForm, double iAngle, int iFirstOption, int iContext, ZOVIPrtFactory_SO iDestination),                   \
    (iFaces, iSecondOption, iSecondElement, iIndexedOption, iThirdElement, iPullingDirection, iReferenceElement,       \
     iDraftForm, iAngle, iFirstOption, iContext, iDestination))                                                        \
  X(ZOVISpecObject_var, CreateDraftDefault, (), ())                                                                    \
  X(ZOVISpecObject_var, CreateVolumeDraftDefault, (), ())                                                              \
  X(ZOVISpecObject_var, CreateVolumeDraftDefault, (int& ioContext), (ioContext))                                       \
  X(ZOVISpecObject_var, CreateDraftSubDomain, (), ())                                                                  \
  X(ZOVISpecObject_var, CreateDraftParam, (), ())                                                                      \
  X(ZOVISpecObject_var, CreateDraftResultingCurve, (), ())                                                             \
  X(ZOVISpecObject_var, CreateMirror, (ZOVIPrtFactory_SO iPlane, const ZOVListValZOVISpecObject_var& iElements),       \
    (iPlane, iElements))                                                                                               \
  X(ZOVISpecObject_var, CreateMirror, (ZOVIPrtFactory_SO iPlane), (iPlane))                                            \
  X(ZOVISpecObject_var, CreateSplit, (ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration),            \
    (iElement, iSplitType, iStampConfiguration))                                                                       \
  X(ZOVISpecObject_var, CreateSplit, (ZOVIPrtFactory_SO iElement, int iSplitType), (iElement, iSplitType))             \
  X(ZOVISpecObject_var, CreateVolumeSplit, (ZOVIPrtFactory_SO iElement, int iSplitType, int iStampConfiguration),      \
    (iElement, iSplitType, iStampConfiguration))                                                                       \
  X(ZOVISpecObject_var, CreateSplit, (const ZOVBaseUnknown_var& iElement, int iSplitType), (iElement, iSplitType))     \
  X(ZOVISpecObject_var, CreateSewSurface, (ZOVIPrtFactory_SO iSurface, int iSplitType), (iSurface, iSplitType))        \
  X(ZOVISpecObject_var, CreateVolumeSewSurface,                                                                        \
    (int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface, int iSplitType),                        \
    (iContext, iDestination, iSurface, iSplitType))                                                                    \
  X(ZOVISpecObject_var, CreateAlign, (ZOVIPrtFactory_SO iElement, int iSplitType), (iElement, iSplitType))             \
  X(ZOVISpecObject_var, CreateVolumeAlign, (ZOVISpecObject_var & ioElement, int& ioSplitType),                        \
    (ioElement, ioSplitType))                                                                                          \
  X(ZOVISpecObject_var, CreateThickSurface,                                                                            \
    (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset, int iStampConfiguration),  \
    (iSurface, iOffsetSense, iTopOffset, iBottomOffset, iStampConfiguration))                                          \
  X(ZOVISpecObject_var, CreateThickSurface,                                                                            \
    (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset),                           \
    (iSurface, iOffsetSense, iTopOffset, iBottomOffset))                                                               \
  X(ZOVISpecObject_var, CreateSolidThickSurface,                                                                       \
    (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset),                           \
    (iSurface, iOffsetSense, iTopOffset, iBottomOffset))                                                               \
  X(ZOVISpecObject_var, CreateInContextThickSurface,                                                                   \
    (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset, int iContext),             \
    (iSurface, iOffsetSense, iTopOffset, iBottomOffset, iContext))                                                     \
  X(ZOVISpecObject_var, CreateVolumeThickSurface,                                                                      \
    (ZOVIPrtFactory_SO iSurface, int iOffsetSense, double iTopOffset, double iBottomOffset),                           \
    (iSurface, iOffsetSense, iTopOffset, iBottomOffset))                                                               \
  X(ZOVISpecObject_var, CreateShell, (ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset, double iOuterOffset),   \
    (iFacesToRemove, iInnerOffset, iOuterOffset))                                                                      \
  X(ZOVISpecObject_var, CreateVolumeShell,                                                                             \
    (ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset, double iOuterOffset),    \
    (iDestination, iFacesToRemove, iInnerOffset, iOuterOffset))                                                        \
  X(ZOVISpecObject_var, CreateVolumeShell,                                                                             \
    (int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_LIST iFacesToRemove, double iInnerOffset,            \
     double iOuterOffset),                                                                                             \
    (iContext, iDestination, iFacesToRemove, iInnerOffset, iOuterOffset))                                              \
  X(ZOVISpecObject_var, CreateShellSkin, (), ())                                                                       \
  X(ZOVISpecObject_var, CreateCloseSurface, (ZOVIPrtFactory_SO iElement, unsigned char iStampConfiguration),           \
    (iElement, iStampConfiguration))                                                                                   \
  X(ZOVISpecObject_var, CreateCloseSurface, (ZOVIPrtFactory_SO iElement), (iElement))                                  \
  X(ZOVISpecObject_var, CreateCloseSurfaceSolid, (ZOVIPrtFactory_SO iElement), (iElement))                             \
  X(ZOVISpecObject_var, CreateInContextCloseSurface, (ZOVIPrtFactory_SO iElement, int iContext), (iElement, iContext)) \
  X(ZOVISpecObject_var, CreateVolumeCloseSurface, (ZOVIPrtFactory_SO iElement), (iElement))                            \
  X(ZOVISpecObject_var, CreateThread, (), ())                                                                          \
  X(ZOVISpecObject_var, CreateThread, (ZOVIPrtFactory_SO iSupportFace, ZOVIPrtFactory_SO iLimitFace),                  \
    (iSupportFace, iLimitFace))                                                                                        \
  X(ZOVISpecObject_var, CreateThick, (ZOVIPrtFactory_LIST iFaces, double iThickness), (iFaces, iThickness))            \
  X(ZOVISpecObject_var, CreateVolumeThick, (ZOVIPrtFactory_LIST iFaces, double iThickness, ZOVIPrtFactory_SO iDestination), \
    (iFaces, iThickness, iDestination))                                                                                \
  X(ZOVISpecObject_var, CreateThickSkin, (), ())                                                                       \
  X(ZOVISpecObject_var, CreateChamfer,                                                                                 \
    (ZOVIPrtFactory_LIST iElements, int iPropagation, int iChamferMode, double iFirstValue, double iSecondValue,       \
     int iOrientation, ZOVIPrtFactory_SO iDestination, int iContext),                                                  \
    (iElements, iPropagation, iChamferMode, iFirstValue, iSecondValue, iOrientation, iDestination, iContext))          \
  X(ZOVISpecObject_var, CreateChamfer, (int iContext), (iContext))                                                     \
  X(ZOVISpecObject_var, CreateChamferRibbon, (), ())                                                                   \
  /* Rectangular patterns: seventeen elements (parameters in places 6, 7, 9, 10, 12, 13, 15, read in double         \
     precision); seventeen values (the same places; reals in double precision); the list form; the value form; the  \
     value form with a context. */                                                                                  \
  X(ZOVISpecObject_var, CreateRectPatt,                                                                                \
    (ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO i2, ZOVIPrtFactory_SO i3, ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO i5,     \
     ZOVIPrtFactory_SO i6, ZOVIPrtFactory_SO i7, ZOVIPrtFactory_SO i8, ZOVIPrtFactory_SO i9, ZOVIPrtFactory_SO i10,    \
     ZOVIPrtFactory_SO i11, ZOVIPrtFactory_SO i12, ZOVIPrtFactory_SO i13, ZOVIPrtFactory_SO i14,                       \
     ZOVIPrtFactory_SO i15, ZOVIPrtFactory_SO i16, ZOVIPrtFactory_SO i17),                                             \
    (i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15, i16, i17))                                      \
  X(ZOVISpecObject_var, CreateRectPatt,                                                                                \
    (ZOVIPrtFactory_SO i1, ZOVIPrtFactory_SO i2, ZOVIPrtFactory_SO i3, ZOVIPrtFactory_SO i4, ZOVIPrtFactory_SO i5,     \
     int i6, int i7, int i8, double i9, double i10, double i11, int i12, int i13, int i14, double i15, double i16,    \
     double i17),                                                                                                      \
    (i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15, i16, i17))                                      \
  X(ZOVISpecObject_var, CreateRectPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2,          \
     int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle,                                \
     const ZOVListValZOVISpecObject_var& iFeatures),                                                                   \
    (iItem, iLine1, iLine2, iSense1, iSense2, iNb1, iNb2, iStep1, iStep2, iNu, iNv, iAngle, iFeatures))                \
  X(ZOVISpecObject_var, CreateRectPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2,          \
     int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle),                               \
    (iItem, iLine1, iLine2, iSense1, iSense2, iNb1, iNb2, iStep1, iStep2, iNu, iNv, iAngle))                           \
  X(ZOVISpecObject_var, CreateRectPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2,          \
     int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle, int iContext),                 \
    (iItem, iLine1, iLine2, iSense1, iSense2, iNb1, iNb2, iStep1, iStep2, iNu, iNv, iAngle, iContext))                 \
  X(ZOVISpecObject_var, CreateSurfacicRectPatt,                                                                        \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iLine1, ZOVIPrtFactory_SO iLine2, bool iSense1, bool iSense2,          \
     int iNb1, int iNb2, double iStep1, double iStep2, int iNu, int iNv, double iAngle),                               \
    (iItem, iLine1, iLine2, iSense1, iSense2, iNb1, iNb2, iStep1, iStep2, iNu, iNv, iAngle))                           \
  /* Circular patterns: three elements and eight parameters; the value form without complete crown; the list form;   \
     the value form; the value form with a context. */                                                              \
  X(ZOVISpecObject_var, CreateCircPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, ZOVIPrtFactory_SO iNbr,         \
     ZOVIPrtFactory_SO iNba, ZOVIPrtFactory_SO iStepr, ZOVIPrtFactory_SO iStepa, ZOVIPrtFactory_SO iNr,                \
     ZOVIPrtFactory_SO iNa, ZOVIPrtFactory_SO iAngle, ZOVIPrtFactory_SO iUnused),                                      \
    (iItem, iDirection, iOrigin, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle, iUnused))                               \
  X(ZOVISpecObject_var, CreateCircPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr,     \
     int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation),                 \
    (iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle, iInstanceRotation))        \
  X(ZOVISpecObject_var, CreateCircPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr,     \
     int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation,                  \
     bool iCompleteCrown, ZOVIPrtFactory_LIST iFeatures),                                                              \
    (iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle, iInstanceRotation,         \
     iCompleteCrown, iFeatures))                                                                                       \
  X(ZOVISpecObject_var, CreateCircPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr,     \
     int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation,                  \
     bool iCompleteCrown),                                                                                             \
    (iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle, iInstanceRotation,         \
     iCompleteCrown))                                                                                                  \
  X(ZOVISpecObject_var, CreateCircPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr,     \
     int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation,                  \
     bool iCompleteCrown, int iContext),                                                                               \
    (iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle, iInstanceRotation,         \
     iCompleteCrown, iContext))                                                                                        \
  X(ZOVISpecObject_var, CreateSurfacicCircPatt,                                                                        \
    (ZOVIPrtFactory_SO iItem, ZOVIPrtFactory_SO iDirection, ZOVIPrtFactory_SO iOrigin, bool iAxialSense, int iNbr,     \
     int iNba, double iStepr, double iStepa, int iNr, int iNa, double iAngle, bool iInstanceRotation,                  \
     bool iCompleteCrown),                                                                                             \
    (iItem, iDirection, iOrigin, iAxialSense, iNbr, iNba, iStepr, iStepa, iNr, iNa, iAngle, iInstanceRotation,         \
     iCompleteCrown))                                                                                                  \
  /* A pattern site ("Site"), in no tree. */                                                                         \
  X(ZOVISpecObject_var, CreateSite, (), ())                                                                            \
  X(ZOVISpecObject_var, CreateGenerativeTool, (), ())                                                                  \
  X(ZOVISpecObject_var, CreatePatternSpacing, (), ())                                                                  \
  X(ZOVISpecObject_var, CreateRectPattSpacing, (), ())                                                                 \
  X(ZOVISpecObject_var, CreateUserPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep,     \
     const ZOVListValZOVISpecObject_var& iFeatures),                                                                   \
    (iItem, iCount, iPositions, iStep, iFeatures))                                                                     \
  X(ZOVISpecObject_var, CreateUserPatt,                                                                                \
    (ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep),    \
    (iItem, iCount, iPositions, iStep))                                                                                \
  X(ZOVISpecObject_var, CreateSurfacicUserPatt,                                                                        \
    (ZOVIPrtFactory_SO iItem, int iCount, const ZOVListValZOVISpecObject_var& iPositions, ZOVIPrtFactory_SO iStep),    \
    (iItem, iCount, iPositions, iStep))                                                                                \
  X(ZOVISpecObject_var, CreateScaling, (ZOVIPrtFactory_SO iReference, double iFactor), (iReference, iFactor))          \
  X(ZOVISpecObject_var, CreateScalingTransformation,                                                                   \
    (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference, const ZOVIVogParm_var& iRatio),                         \
    (iElement, iReference, iRatio))                                                                                    \
  X(ZOVISpecObject_var, CreateScaling2, (ZOVIPrtFactory_SO iReference, double iFactor), (iReference, iFactor))         \
  X(ZOVISpecObject_var, CreateRemoveFaceFeature,                                                                       \
    (const ZOVListValZOVBaseUnknown_var* iFacesToKeep, const ZOVListValZOVBaseUnknown_var* iFacesToRemove,             \
     const ZOVBaseUnknown_var& iDestination, int iContext),                                                            \
    (iFacesToKeep, iFacesToRemove, iDestination, iContext))                                                            \
  X(ZOVISpecObject_var, CreateRemoveFaceFeature, (ZOVIPrtFactory_LIST iFacesToKeep, ZOVIPrtFactory_LIST iFacesToRemove), \
    (iFacesToKeep, iFacesToRemove))                                                                                    \
  /* Open the catalog and return NULL_var. */                                                                        \
  X(ZOVISpecObject_var, CreateBlankFeature, (), ())                                                                    \
  X(ZOVISpecObject_var, CreateBlankFeature2, (), ())                                                                   \
  X(ZOVISpecObject_var, CreateRotate, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iAxis, const ZOVIVogParm_var& iAngle), \
    (iElement, iAxis, iAngle))                                                                                         \
  X(ZOVISpecObject_var, CreateSymmetry, (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iReference),                    \
    (iElement, iReference))                                                                                            \
  X(ZOVISpecObject_var, CreateTranslate,                                                                               \
    (ZOVIPrtFactory_SO iElement, const ZOVBaseUnknown_var& iDirection, const ZOVIVogParm_var& iLength),                \
    (iElement, iDirection, iLength))                                                                                   \
  X(ZOVISpecObject_var, CreateSharedElement, (), ())                                                                   \
  X(ZOVISpecObject_var, CreateSolidCombine, (ZOVIPrtFactory_SO iFirstElement, ZOVIPrtFactory_SO iSecondElement),       \
    (iFirstElement, iSecondElement))                                                                                   \
  X(ZOVISpecObject_var, CreateAxisToAxis,                                                                              \
    (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstAxisSystem, ZOVIPrtFactory_SO iSecondAxisSystem),             \
    (iElement, iFirstAxisSystem, iSecondAxisSystem))                                                                   \
  X(ZOVISpecObject_var, CreateAffinity,                                                                                \
    (ZOVIPrtFactory_SO iElement, ZOVIPrtFactory_SO iFirstReference, ZOVIPrtFactory_SO iSecondReference,               \
     ZOVIPrtFactory_SO iThirdReference, const ZOVIVogParm_var& iFirstRatio, const ZOVIVogParm_var& iSecondRatio,      \
     const ZOVIVogParm_var& iThirdRatio),                                                                              \
    (iElement, iFirstReference, iSecondReference, iThirdReference, iFirstRatio, iSecondRatio, iThirdRatio))            \
  X(ZOVISpecObject_var, CreateLimitedFaceFeature,                                                                      \
    (ZOVIPrtFactory_SO iFaceToLimit, ZOVIPrtFactory_SO iLimitingSupport, int iOrientation),                            \
    (iFaceToLimit, iLimitingSupport, iOrientation))                                                                    \
  X(ZOVISpecObject_var, CreateSurfacicSewSurface,                                                                      \
    (int iContext, ZOVIPrtFactory_SO iDestination, ZOVIPrtFactory_SO iSurface, int iSplitType),                        \
    (iContext, iDestination, iSurface, iSplitType))                                                                    \
  X(ZOVIRevolLimit_var, CreateRevolLimit, (double iAngle, const ZOVUnicodeString& iParmName), (iAngle, iParmName))     \
  X(ZOVISpecObject_var, CreateOffsetSubElemSkin, (), ())                                                             \
  /* A fillet's limiting-element sub-feature, its element empty and its orientation unset; in no fillet. */          \
  X(ZOVISpecObject_var, CreateLimitingElement, (), ())
#define ZOVIPrtFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFactory_OPS(X)
// Passes the lists by macro name, not expanded, with the inherited operations kept apart from this
// interface's own. A new operation therefore goes into ZOVIPrtFactory_OPS alone: this declaration
// and ZOVIPrtFactory_ALLOPS, which puts the base operations first, both pick it up from there. An
// entry appended after CreateLimitingElement needs a backslash added to the line that is now last,
// otherwise the macro ends before the new entry. A changed signature reaches everything that
// expands the list, so the parameter list and the argument list of an entry have to be edited
// together.
ZOVDeclareInterface(ZOVIPrtFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFactory_OPS, "")

#endif
