#ifndef ZOVIPrtHole_h
#define ZOVIPrtHole_h
// The part library's private hole services: checks of the hole's direction and counter
// dimensions, the thread's bottom, levels and upgrades of older holes, the depth of the counter
// part, and the state the builder keeps between two builds (profile state, cached up-to depth,
// old-hole up-to flag). Checks that throw raise the hole family's input errors.
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVLists.h"
#include "ZOVMathDirection.h"
#include "ZOVMathPlane.h"
#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"
#include "ZOVMathVector.h"
#include "ZOVSketcherTypes.h"
#include "ZOVTopology.h"

class ZOVIBRepAccess;
class ZOVRoxJournalList;
class ZOVUuid;
typedef ZOVListPtr<ZOVIBRepAccess> ZOVListPtrZOVIBRepAccess;

#define ZOVIPrtHole_OPS(X)                                                                                  \
  /* "PrtPrismInp3" for a direction in the sketch plane; iStoreSense writes the sense (1 or -1). */       \
  X(void, CheckDirectionWithSketch, (const ZOVMathVector& iDirection, int iStoreSense), (iDirection, iStoreSense)) \
  /* "PrtHoleInp15" when the hole would run parallel to the plane. */                                     \
  X(void, CheckDirectionWithPlane, (const ZOVMathPlane* iPlane), (iPlane))                                 \
  X(int, IsDirectionValid, (const ZOVMathVector& iDirection), (iDirection))                                \
  X(int, GetThreadSide, (), ())                                                                            \
  X(HRESULT, SetPatternMode, (int iMode), (iMode))                                                         \
  X(double, GetNullValue, (), ())                                                                          \
  /* Counter dimensions against the hole's: E_FAIL when the counter part is wider or deeper. */          \
  X(HRESULT, CheckCounterSunkDepth, (), ())                                                                \
  /* Gives an older countersunk hole its countersink diameter, rounded up, and mode 0. */               \
  X(void, UpgradeCounterSunkDiameter, (), ())                                                              \
  X(HRESULT, GetTypeObject, (ZOVISpecObject_var & oTypeObject), (oTypeObject))                             \
  X(HRESULT, CheckCounterSunkDiameter, (), ())                                                             \
  X(HRESULT, CheckCounterBoredDiameter, (), ())                                                            \
  X(HRESULT, CheckCounterBoredDepth, (), ())                                                               \
  X(HRESULT, CheckCounterDrilledDiameter, (), ())                                                          \
  X(HRESULT, CheckCounterDrilledDepth, (), ())                                                             \
  X(void, StoreHoleDefaults, (), ())                                                                       \
  /* Who may edit the diameter, the thread diameter and pitch, and the thread description: read-only   \
     what a standard gives, read-write what the user gives. */                                         \
  X(void, UpdateParameterAccess, (), ())                                                                   \
  /* The first link component of a parameter (ZOVIVogLink, a new reference); E_FAIL for a null or     \
     unlinked parameter, one without attributes, or a link that lies in a clip source. */             \
  X(HRESULT, GetParameterLink, (ZOVBaseUnknown * iParameter, ZOVBaseUnknown * &oLink), (iParameter, oLink)) \
  /* Hands the object to the hole's manager (ZOVIHoleManager) with the value: S_OK once the manager   \
     can take it, whatever it answers then; E_FAIL for a null object or without manager. */          \
  X(HRESULT, AttachToHoleManager, (ZOVBaseUnknown * iObject, int iValue), (iObject, iValue))          \
  X(void, SetProfileState, (int iState), (iState))                                                         \
  X(int, GetProfileState, (), ())                                                                          \
  X(void, ResetProfileState, (), ())                                                                       \
  /* The depth to a plane or surface limit along the axis, less a V bottom; kept while cached. */       \
  X(HRESULT, ComputeUpToDepth, (int iLimitType, int iBottomType, double& oDepth), (iLimitType, iBottomType, oDepth)) \
  /* 1 when an old hole with an element limit got the trimmed bottom. */                                 \
  X(int, UpgradeBottomType, (), ())                                                                        \
  /* The stored relimitation level (raised to the current one) and the reference level 3. */            \
  X(void, GetRelimitLevels, (short& oStored, short& oReference), (oStored, oReference))                    \
  X(unsigned char, GetOldUpToFlag, (), ())                                                                 \
  X(void, SetOldUpToFlag, (unsigned char iFlag), (iFlag))                                                  \
  /* Set by the build: a tapered hole limited otherwise than by a length keeps its top rim at the    \
     drill's radius. 0 until set. */                                                                     \
  X(int, GetTopRadiusFlag, (), ())                                                                         \
  X(void, SetTopRadiusFlag, (int iFlag), (iFlag))                                                          \
  X(int, IsOldHole, (), ())                                                                                \
  /* 1 when the diameter, else the counterbore diameter, else the counterdrill diameter has a link. */   \
  X(void, IsAnyDiameterLinked, (unsigned char& oLinked), (oLinked))                                        \
  X(unsigned char, IsDepthCached, (), ())                                                                  \
  X(void, SetDepthCached, (unsigned char iCached), (iCached))                                              \
  X(HRESULT, GetCachedDepth, (double& oDepth), (oDepth))                                                   \
  /* Writes the thread depth its bottom gives; "PrtThreadInp22" through the knowledge error manager      \
     for a depth formula fed by the thread depth (deactivated). 1 for a free thread bottom. */          \
  X(int, CheckThreadBottom, (), ())                                                                        \
  /* S_OK for a thread bottom plane normal to the hole, 1 when the bottom is not a plane limit. */        \
  X(HRESULT, GetThreadBottomPlane, (const ZOVBaseUnknown_var& iElement), (iElement))                       \
  X(HRESULT, ComputeCounterDepth, (double& ioDepth), (ioDepth))                                            \
  X(HRESULT, GetHoleRelimitLevel, (short& oLevel), (oLevel))                                              \
  /* The symbolic thread of a threaded hole, a body of the part's factory kept until                    \
     CleanSymbolicData (mode 1 no run-out, 4 always the four-point section); null when the hole has     \
     no thread, a thread no wider than the drill, or a counter part of no angle. */                     \
  X(void, ComputeThreadSymbolicBody, (ZOVBody_var & oBody, const ZOVBaseUnknown_var& iElement, int iMode), \
    (oBody, iElement, iMode))                                                                          \
  /* Removes the symbolic, section and relimited bodies from the factory. */                           \
  X(void, CleanSymbolicData, (), ())                                                                     \
  /* The section of the body by the plane through the hole's origin spanned by the sketch's axes, kept  \
     until CleanSymbolicData; null when they do not meet. */                                             \
  X(void, ComputeSketchPlaneSection, (const ZOVBody_var& iBody, ZOVBody_var& oSection), (iBody, oSection)) \
  /* The part of the body inside the solid the hole lies in: the results of the boolean operations that \
     consume the hole's body, else that body's result; kept until CleanSymbolicData (null when nothing  \
     is inside). A drawing view, when given, is not read. */                                            \
  X(void, RelimitBySolid, (const ZOVBody_var& iBody, ZOVBody_var& oRelimited, ZOVBaseUnknown* iView),      \
    (iBody, oRelimited, iView))                                                                          \
  /* The hole's elements under their attributes (null when not valued); E_FAIL from GetSupport and    \
     GetReferencePlane without attributes. */                                                          \
  X(void, GetSketch, (ZOVISpecObject_var & oSketch), (oSketch))                                          \
  X(HRESULT, GetSupport, (ZOVISpecObject_var & oSupport), (oSupport))                                    \
  X(HRESULT, GetHoleProfile, (ZOVISpecObject_var & oProfile), (oProfile))                                \
  /* The thread standard table the hole holds (null when none); a null table unsets it. E_FAIL       \
     without the attribute. */                                                                        \
  X(HRESULT, GetHoleStandardTable, (ZOVISpecObject_var & oTable), (oTable))                              \
  X(HRESULT, SetHoleStandardTable, (const ZOVISpecObject_var& iTable), (iTable))                         \
  X(HRESULT, GetReferencePlane, (ZOVISpecObject_var & oPlane), (oPlane))                                 \
  /* Replaces the reference plane: S_OK; a null plane unsets it and answers E_FAIL. */                  \
  X(HRESULT, SetReferencePlane, (ZOVISpecObject_var & iPlane), (iPlane))                                 \
  /* The sense of the direction (1 or -1; 0 without attributes). */                                     \
  X(int, GetDirectionSense, (), ())                                                                      \
  X(void, SetDirectionSense, (int iSense), (iSense))                                                     \
  /* The hole's origin in model space: its sketch's positioning point (the sketch's origin without     \
     one); unchanged without a sketch. */                                                              \
  X(void, ComputeOrigin, (ZOVMathPoint & oOrigin), (oOrigin))                                            \
  /* The origin and direction ((0, 0, 0) and (1, 0, 0) without a sketch) and the sketch's first axis    \
     (unchanged without a sketch). */                                                                  \
  X(void, GetOriginAndSketchAxes, (ZOVMathPoint & oOrigin, ZOVMathDirection & oDirection, ZOVMathVector & oFirstAxis), \
    (oOrigin, oDirection, oFirstAxis))                                                                 \
  /* Sets the direction element (a line or a plane, else "PrtInt3"), keeping the hole on its side of \
     the sketch plane: the sense flips when the new direction lies across the sketch plane from the    \
     old one (the sketch normal without an old element). A B-rep element becomes a child of the hole. */ \
  X(void, SetDirection, (ZOVISpecObject_var & iElement), (iElement))                                     \
  /* The top limit's type and limiting element, a face reference duplicated; "PrtInp1" for an element  \
     without surface unless the type is 3 (the support), "PrtInt3" for a face that gives no reference;  \
     the limit is left as it was then. */                                                                \
  X(void, SetEndLimit, (int iType, ZOVBaseUnknown_var & iElement), (iType, iElement))                    \
  /* The top limit's type and its init element (a null element unsets it). */                          \
  X(void, SetEndLimitInit, (int iType, ZOVBaseUnknown_var & iElement), (iType, iElement))                \
  /* The top limit's relimitation: mode 1 and flag 0 for the support from level 2 on (the geometry      \
     untouched), else the mode, support type and geometry the limit computes. Nothing without a top   \
     limit. */                                                                                          \
  X(void, GetEndLimitData, (int& oMode, int& oFlag, ZOVBaseUnknown_var& oGeometry), (oMode, oFlag, oGeometry)) \
  /* The top limit's type and element (null element without top limit). */                             \
  X(void, GetEndLimitElement, (int& oType, ZOVISpecObject_var& oElement), (oType, oElement))             \
  /* A top limit of type 0 becomes 1. */                                                                 \
  X(void, InitEndLimitType, (), ())                                                                      \
  /* The top limit's type from the hole's body: 3 (the support) in a body that removes material or      \
     without shape before the hole, 1 in a body that adds, 0 at levels below 2 where the hole removes;  \
     S_OK. */                                                                                            \
  X(HRESULT, UpdateEndLimitType, (), ())                                                                 \
  /* S_OK when a threaded hole's axis (moved by iExtra when given) lies in one of the planes (a list of  \
     ZOVMathPlane pointers) or when none is given; E_FAIL otherwise or without thread. */              \
  X(HRESULT, CheckViewPlanes, (ZOVRawCollPV * iPlanes, const ZOVMathTransformation* iExtra), (iPlanes, iExtra)) \
  /* The thread's display identifier: a new one from the text stored (the caller owns it), null when  \
     none is stored or the text is no identifier; stored as text (E_FAIL for a null one or without     \
     the attribute); unset. */                                                                        \
  X(ZOVUuid*, GetUuid, (), ())                                                                          \
  X(HRESULT, SetUuid, (ZOVUuid * iIdentifier), (iIdentifier))                                           \
  X(HRESULT, ResetUuid, (), ()) \
  /* S_OK when the relation driving the parameter reads iInput; E_FAIL otherwise. */                    \
  X(HRESULT, IsOffsetDrivenByLength, (ZOVIVogParm_var & iDriven, ZOVBaseUnknown_var & iInput), (iDriven, iInput)) \
  /* The journal of the last symbolic thread (its revolution, and the moves made with it since); null  \
     after CleanSymbolicData. */                                                                       \
  X(ZOVRoxJournalList*, GetJournal, (), ())                                                            \
  /* The transformation of the pattern instance the representation is made for. */                    \
  X(void, SetPatternTransformation, (const ZOVMathTransformation& iTransformation), (iTransformation)) \
  /* The symbolic representation of a pattern instance of the last symbolic thread: the faces its      \
     profile edges became and its end ring (moved by the pattern transformation in pattern mode,       \
     relimited by the solid of the last RelimitBySolid unless the skins meet in a closed wire, which is  \
     not looked for when *iSkipIntersection is not 0), simplified into oBody; oFace the ring's first face. Null outputs when the  \
     symbolic thread has no skin. The first argument is not read; CleanSymbolicData runs after. */     \
  X(void, ComputePatternSymbolicRep,                                                                   \
    (const ZOVBody_var& iRelimited, ZOVBody_var& oBody, ZOVFace_var& oFace, int* iSkipIntersection),   \
    (iRelimited, oBody, oFace, iSkipIntersection)) \
  /* The thread body of a threaded hole, as a thread's (mode 2: the solid between the thread and drill  \
     diameters over the thread, with its run-out; others: the zone filled to the thread diameter), a  \
     body of the part's factory the caller removes; moved by the hole's feature transformation unless  \
     keep-local is set. Empty for a hole not threaded or tapered. iFace is not read. */                \
  X(void, ComputeHoleThreadBody, (ZOVBody_var & oBody, const ZOVBaseUnknown_var& iFace, int iMode),      \
    (oBody, iFace, iMode))                                                                             \
  X(int, SetHoleKeepLocal, (int& iKeepLocal), (iKeepLocal))                                            \
  /* The transformations the features after the hole apply to its body; E_FAIL always. */            \
  X(HRESULT, GetHoleFeatureTransformation, (ZOVMathTransformation & oTransformation), (oTransformation)) \
  /* Moves the sketch's positioning point to (u, v) of the sketch plane and notifies the origin's      \
     change; nothing without a sketch or a point. */                                                   \
  X(void, SetOriginPoint, (const double iPosition[2]), (iPosition))                                    \
  /* The projection of the point on the element's faces (a face reference's, in the feature's context \
     unless iWithoutContext, else the faces and surfaces of its geometry): the first within the       \
     distance tolerance of the container's factory, else the nearest (from level 107; before, the     \
     nearer than the last examined), with the surface normal there when asked. E_FAIL without factory \
     or candidate; "PrtInt3" for an element with neither. */                                           \
  X(HRESULT, FindSupportPoint,                                                                         \
    (ZOVBaseUnknown_var & iContainer, const ZOVMathPoint& iPoint, ZOVBaseUnknown_var& iElement,        \
     ZOVMathPoint& oProjection, ZOVISpecObject_var& iFeature, ZOVMathVector* oNormal, int iWithoutContext), \
    (iContainer, iPoint, iElement, oProjection, iFeature, oNormal, iWithoutContext))                   \
  /* From level 101 on, the faces of the hole's result swept by its profile, decoded, each once         \
     (appended, one reference each); E_FAIL below or when the hole has no named result. */             \
  X(HRESULT, GetProfileFaces, (ZOVListPtrZOVIBRepAccess & ioFaces), (ioFaces))                        \
  /* The standard (not construction) curves of a profile that is a sketch, in its order; appended.     \
     Nothing for another profile. */                                                                   \
  X(void, GetProfileCurves, (ZOVListValZOVI2DWFGeometry_var & ioCurves), (ioCurves))                  \
  /* Gives an older hole the thread diameter (1.1 x its diameter) and pitch (1) it lacks, parameters  \
     of the part held by the hole, and its thread side (0); a thread ending at the hole's bottom (1)  \
     becomes one of its own depth (0). A thread parameter the hole has in either form stays. */      \
  X(void, CreateThreadParameters, (), ())                                                             \
  /* The face of the last pattern representation, appended; E_FAIL for no list. */                   \
  X(HRESULT, GetPatternFaces, (ZOVListVal<ZOVFace_var> * ioFaces), (ioFaces))                           \
  /* The plane of the hole's profile: the hole's origin, its direction, and its sketch's first axis   \
     made normal to the direction; E_FAIL (nothing written) when the two are parallel. */             \
  X(HRESULT, GetProfilePlane, (double oOrigin[3], double oFirst[3], double oSecond[3]), (oOrigin, oFirst, oSecond)) \
  /* The hole's tool for a use (mode 2: its thread material, a threaded hole only) and a second      \
     object of it (none); E_FAIL and nulls for another mode or an unthreaded hole. */                 \
  X(HRESULT, ComputeToolSpec, (ZOVBaseUnknown_var & oToolSpec, ZOVISpecObject_var & oSecond, int iMode), \
    (oToolSpec, oSecond, iMode))                                                                      \
  /* The body of a tool of this hole, new in the part's geometry factory (the caller removes it);     \
     null and E_FAIL when it cannot be made. */                                                      \
  X(HRESULT, GetToolBody, (const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody, int iFlag),        \
    (iToolSpec, oBody, iFlag))                                                                         \
  /* The transformation the features after the hole apply to it and the body they lie in, read at   \
     each call (the body is not kept: it holds the hole). */                                         \
  X(HRESULT, GetFeatureTransformationAndTool, (ZOVMathTransformation & oTransformation,               \
    ZOVIMechanicalTool_var & oTool), (oTransformation, oTool))                                        \
  /* Forgets the last transformation read. */                                                         \
  X(void, ResetThreadTool, (), ())                                                                     \
  /* The depth limit's length attribute reset when the limit's type is not 0 and it has a value. */   \
  X(void, ResetLimitLength, (), ())
#define ZOVIPrtHole_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtHole_OPS(X)
ZOVDeclareInterface(ZOVIPrtHole, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtHole_OPS, "")

#endif
