#ifndef ZOVIPrtThread_h
#define ZOVIPrtThread_h
// The part library's private thread services: the thread's placement read from its support and
// limit (cached: thread type, position point, support extent), its own parameters and attributes,
// and the bodies that stand for its threaded zone, kept between calls.
//
// Thread types: -1 not known, 0 a thread on a shaft, 1 a tap in a hole. Directions: the axis is the
// support's; the thread direction runs from the limit into the support. The support extent is the
// support's range along the thread direction, measured from the origin of its axis frame.
//
// The thread body is a revolution of the thread's profile about its axis (build flag 2: the solid
// between the thread and support diameters; other flags: the zone filled up to the thread
// diameter), with its history in the thread's journal and its two profile edges kept until
// ReleaseTemporaryGeometry. It is moved by the feature transformation (the transformations that
// features after the thread apply to its body) unless keep-local is set or the pattern mode is on.
#include "ZOVClassMacros.h"
#include "ZOVIVogParm.h"
#include "ZOVLists.h"
#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

class ZOVPlane;
class ZOVRoxJournalList;
class ZOVUuid;

#define ZOVIPrtThread_OPS(X)                                                                             \
  /* The standard table, as the thread standard keeps it (the standard type follows the table). */      \
  X(void, SetStandardTable, (const ZOVISpecObject_var& iTable), (iTable))                               \
  X(void, GetStandardTable, (ZOVISpecObject_var & oTable), (oTable))                                    \
  /* The cached type, computed while it is -1; the value. */                                             \
  X(int, GetThreadType, (int& oType), (oType))                                                          \
  /* The type from the support's material side, unless it is explicit (then the stored type); stored   \
     under the thread's type attribute when it changes. */                                              \
  X(void, ComputeThreadType, (), ())                                                                    \
  /* The point where the support's axis crosses the limit plane; recomputed while it is the origin. */ \
  X(void, GetPositionPoint, (ZOVMathPoint & oPoint), (oPoint))                                          \
  X(void, ComputePositionPoint, (), ())                                                                 \
  /* The support's axis; the argument unchanged without a cylinder or cone. */                         \
  X(void, GetAxisDirection, (ZOVMathVector & ioAxis), (ioAxis))                                         \
  /* The first direction of the support's axis frame, normalized ((1, 0, 0) when it is zero). */        \
  X(void, GetRadialDirection, (ZOVMathVector & oRadial), (oRadial))                                     \
  X(void, GetSupportRadiusAtPosition, (double& oRadius), (oRadius))                                     \
  /* The support's extent along the thread direction, computed while it is 0. */                       \
  X(void, GetSupportHeight, (double& oHeight), (oHeight))                                               \
  X(void, ComputeHeightAndMinAndMax, (), ())                                                            \
  /* The length of support beyond the position point along the thread direction. */                     \
  X(void, GetSupportLength, (double& oLength), (oLength))                                               \
  /* 0 when neither the thread's start nor its end (a depth given) lies on the support, else 1. */     \
  X(void, CheckThreadOnSupport, (int& oOnSupport), (oOnSupport))                                        \
  /* The argument unchanged when there is no placement. */                                              \
  X(void, GetThreadDirection, (ZOVMathVector & oDirection), (oDirection))                               \
  X(void, GetSupportDepth, (double& oDepth), (oDepth))                                                  \
  X(void, GetSupportDepth, (ZOVIVogParm_var & oDepth), (oDepth))                                        \
  X(void, SetSupportDepth, (double iDepth), (iDepth))                                                   \
  X(void, GetSupportDiameter, (double& oDiameter), (oDiameter))                                         \
  X(void, GetSupportDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))                               \
  /* On a cone the thread's position notification follows. */                                          \
  X(void, SetSupportDiameter, (double iDiameter), (iDiameter))                                          \
  /* Empty before a successful build or when the profile cannot be turned. */                           \
  X(void, CreateThreadBody, (ZOVBody_var & oBody, int iBuildFlag), (oBody, iBuildFlag))                 \
  /* The part of the body inside the result of the body the thread lies in (the last one when none     \
     is found), kept until ReleaseTemporaryGeometry; that result is kept as the tool body. */           \
  X(void, RelimitByTool, (const ZOVBody_var& iBody, ZOVBody_var& oRelimited), (iBody, oRelimited))      \
  /* The skin of the last thread body: the faces its profile edges became and its end ring, moved by   \
     the local transformation (keep-local) or the feature transformation, the ring relimited by the    \
     tool body unless the skins meet in a closed wire; oFirstFace the ring's first face (its faces are \
     the skin faces unless iNoFaces). The first argument is not read. ReleaseTemporaryGeometry runs    \
     after; null outputs without thread body. */                                                        \
  X(void, CreateExternalSkin, (const ZOVBody_var& iUnused, ZOVBody_var& oSkin, ZOVFace_var& oFirstFace, int iNoFaces), \
    (iUnused, oSkin, oFirstFace, iNoFaces))                                                             \
  /* The section of the body by the plane through the thread's axis and its radial direction (a         \
     cylindrical support only), kept until ReleaseTemporaryGeometry; null when they do not meet. */      \
  X(void, CreateSectionBody, (const ZOVBody_var& iBody, ZOVBody_var& oSection), (iBody, oSection))      \
  /* S_OK for no plane or when the thread's axis (moved by iExtra when given, then by the feature       \
     transformation) lies in one of the planes (a list of ZOVMathPlane pointers), E_FAIL otherwise or  \
     before a build. The first plane is kept as the view plane. */                                      \
  X(HRESULT, CheckViewPlane, (ZOVRawCollPV * iPlanes, const ZOVMathTransformation* iExtra), (iPlanes, iExtra)) \
  /* The first profile edge of the last thread body; appended; E_FAIL for a null list. */                \
  X(HRESULT, GetFirstEdges, (ZOVListPtrZOVEdge * oEdges), (oEdges))                                     \
  /* The journal of the last thread body (null after ReleaseTemporaryGeometry). */                      \
  X(ZOVRoxJournalList*, GetJournal, (), ())                                                             \
  /* While not 0 the thread body stays where it was built (the setting stays); the value. */           \
  X(int, SetKeepLocal, (int& iKeepLocal), (iKeepLocal))                                                 \
  X(void, SetLocalTransformation, (const ZOVMathTransformation& iTransformation), (iTransformation))   \
  /* Removes the kept bodies from the factory, deletes the journal, releases the profile edges. */     \
  X(void, ReleaseTemporaryGeometry, (), ())                                                             \
  /* The faces of the last external skin's end ring; appended; E_FAIL for a null list. */               \
  X(HRESULT, GetSkinFaces, (ZOVListPtrZOVFace * oFaces), (oFaces))                                      \
  /* The parameters of the description, standard type and rotation side (literal parameters of their \
     attributes) made when missing, then the parameter restore run. S_OK when the description has its \
     parameter; E_FAIL without it or without attribute access. */                                      \
  X(HRESULT, CreateMissingParameters, (), ())                                                          \
  /* The feature transformation, read once from the thread standard with the tool and kept until      \
     ResetTool; E_FAIL always: callers read the transformation. */                                      \
  X(HRESULT, GetFeatureTransformation, (ZOVMathTransformation & oTransformation), (oTransformation))    \
  X(void, GetExplicitPolarity, (unsigned char& oExplicit), (oExplicit))                                 \
  /* The solid of the support's radius at the position over the thread depth (a cone keeps its angle), \
     moved by the feature transformation; E_FAIL for a tap or without placement. */                     \
  X(HRESULT, CreateSupportZoneBody, (ZOVBody_var & oBody), (oBody))                                     \
  /* The standard type: the text of its parameter. A text is taken only when it names the thin or      \
     thick standard, another standard file, a user table of the part or none (which zeroes the         \
     internal diameter). */                                                                            \
  X(HRESULT, GetStandardType, (ZOVUnicodeString & oType), (oType))                                      \
  X(HRESULT, GetStandardType, (ZOVIVogParm_var & oType), (oType))                                       \
  X(HRESULT, SetStandardType, (ZOVUnicodeString iType), (iType))                                        \
  X(HRESULT, GetInternalDiameter, (double& oDiameter), (oDiameter))                                     \
  X(HRESULT, GetInternalDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))                           \
  /* The minor diameter of the description's size in the table (0 when it has none). */                \
  X(HRESULT, UpdateInternalDiameter, (const ZOVISpecObject_var& iTable, double iNominal), (iTable, iNominal)) \
  X(HRESULT, SetInternalDiameter, (double iDiameter), (iDiameter))                                      \
  /* The rotation side: the boolean parameter of the side (true: left). */                              \
  X(HRESULT, GetRotationSide, (bool& oLeft), (oLeft))                                                   \
  X(HRESULT, GetRotationSide, (ZOVIVogParm_var & oSide), (oSide))                                       \
  X(HRESULT, SetRotationSide, (bool iLeft), (iLeft))                                                    \
  /* The side parameter set to the boolean, as SetRotationSide. */                                         \
  X(HRESULT, SetThreadSideParameter, (bool iLeft), (iLeft))                                             \
  /* A default standard table this thread alone uses leaves the part. */                               \
  X(void, CleanDefaultStandard, (), ())                                                                 \
  /* With a standard table diameter and pitch are read-only and the description read-write; without  \
     one the other way round. */                                                                        \
  X(void, UpdateParametersAccess, (), ())                                                               \
  /* The depth from the bottom type: the support length (1), the bottom plane's distance to the limit \
     plane (2), 0 for another type; 1 and nothing changed for type 0. */                                \
  X(HRESULT, ComputeDepthFromBottomLimit, (), ())                                                       \
  /* For bottom type 2: S_OK when the plane (the bottom limit's when null) is normal to the axis (to    \
     the limit's normal without support), E_FAIL otherwise; 1 for another bottom type. */               \
  X(HRESULT, CheckBottomLimitPlane, (ZOVPlane * iPlane), (iPlane))                                      \
  X(HRESULT, GetSecondEdges, (ZOVListPtrZOVEdge * oEdges), (oEdges))                                    \
  /* The texture identifier; E_FAIL for a null one. GetVisuUuid: a new identifier, or null. */          \
  X(HRESULT, SetVisuUuid, (ZOVUuid * iIdentifier), (iIdentifier))                                       \
  X(ZOVUuid*, GetVisuUuid, (), ())                                                                      \
  X(HRESULT, RemoveVisuUuid, (), ())                                                                    \
  /* Forgets the tool and the feature transformation read with it. */                                   \
  X(HRESULT, ResetTool, (), ())                                                                         \
  X(HRESULT, SetReleaseLevel, (int iLevel), (iLevel))                                                   \
  /* The thread's context integer; unchanged when it has none. */                                       \
  X(void, GetContext, (int& oContext), (oContext))                                                      \
  X(void, SetContext, (int iContext), (iContext))                                                       \
  /* Pattern instances: the mode and the instance transformation the symbolic representation is made \
     for. */                                                                                            \
  X(HRESULT, SetPatternMode, (int iMode), (iMode))                                                      \
  X(void, SetPatternTransformation, (const ZOVMathTransformation& iTransformation), (iTransformation)) \
  /* The symbolic representation of the last thread body, whatever moved it since (the journal follows  \
     it): its skins and its end ring moved by the pattern transformation (pattern mode) or the feature  \
     transformation; oFace the ring's first face. Null outputs when the body has no skin. */           \
  X(void, ComputePatternSymbolicRep, (ZOVBody_var & oBody, ZOVFace_var & oFace), (oBody, oFace))   \
  /* The thread's tool for a use: mode 2 its thread material; E_FAIL and null for another mode. */     \
  X(HRESULT, ComputeToolSpec, (ZOVBaseUnknown_var & oToolSpec, int iMode), (oToolSpec, iMode))         \
  /* The body of this thread's tool: the solid between the thread and support diameters relimited by \
     the solid the thread lies in (RelimitByTool), kept until ReleaseTemporaryGeometry; E_FAIL and     \
     null for another tool or when it cannot be made. */                                               \
  X(HRESULT, GetToolBody, (const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody), (iToolSpec, oBody))
#define ZOVIPrtThread_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThread_OPS(X)
ZOVDeclareInterface(ZOVIPrtThread, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtThread_OPS, "")

#endif
