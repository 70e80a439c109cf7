#ifndef ZOVIPrtManageFeatBuild_h
#define ZOVIPrtManageFeatBuild_h
// The build management of a solid feature: what the feature's shape computation tells the template
// build that follows it (ZOVPrtContourShape::Build), kept with the feature for one build.
//
// A build starts with StartBuild (every flag cleared, results and journals dropped). The shape
// computation then says that it built a shape (SetShapeBuilt), whether its operator also made the
// boolean with the body entering the feature (RequestOperatorBoolean, then SetBooleanResult and
// SetBooleanJournal), and whether a warning is due (SetWarning). EndManagedBuild closes the build
// (results and journals dropped, flags kept for inspection until the next StartBuild).
//
// Answered for every "MechanicalFeature" by the platform. Bodies are held with one reference;
// journals handed over are owned by the manager until someone takes them.
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;
class ZOVPrtOperatorManager;

#define ZOVIPrtManageFeatBuild_OPS(X)                                                               \
  /* Start of a build: every flag cleared, held results and journals dropped. */                   \
  X(HRESULT, StartBuild, (), ())                                                                    \
  /* Bracket of a shape computation run outside the template build (previews); nested calls count. */ \
  X(HRESULT, BeginBuildShape, (), ())                                                               \
  X(HRESULT, EndBuildShape, (), ())                                                                 \
  /* 1 between BeginBuildShape and the matching EndBuildShape. */                                   \
  X(int, IsInBuildShape, (), ())                                                                    \
  /* The shape computation built the feature's own shape (stored as the feature's shape). */       \
  X(HRESULT, SetShapeBuilt, (int iBuilt), (iBuilt))                                                 \
  X(int, IsShapeBuilt, (), ())                                                                      \
  /* Deferred result: the computation hands its result to the manager instead of storing it. */    \
  X(HRESULT, SetDeferredResult, (int iDeferred), (iDeferred))                                       \
  X(int, IsDeferredResult, (), ())                                                                  \
  /* The operator itself combines the shape with the body entering the feature (1), or not (0). */ \
  X(HRESULT, RequestOperatorBoolean, (int iOn), (iOn))                                              \
  X(int, IsOperatorBoolean, (), ())                                                                 \
  /* Result of the operator's boolean (one reference held; null: none). */                         \
  X(HRESULT, SetBooleanResult, (ZOVBody * iBody), (iBody))                                          \
  X(ZOVBody*, GetBooleanResult, (), ())                                                             \
  /* Journal of the operator's boolean: taken over (a former one is deleted; null drops it).       \
     GetBooleanJournal hands it out: the caller owns it and later calls give null. */              \
  X(HRESULT, SetBooleanJournal, (ZOVRoxJournalList * iJournal), (iJournal))                         \
  X(ZOVRoxJournalList*, GetBooleanJournal, (), ())                                                  \
  /* The feature's own result handed over in a deferred build (one reference held), and its read  \
     back (iFlag 1: the body to store). */                                                          \
  X(HRESULT, SetResult, (ZOVBody * iBody), (iBody))                                                 \
  X(ZOVBody*, GetResult, (int iFlag), (iFlag))                                                      \
  /* Journal the computation fills while it runs (not owned: handed over for others to read, null  \
     withdraws it). */                                                                              \
  X(HRESULT, SetJournal, (ZOVRoxJournalList * iJournal), (iJournal))                                \
  X(ZOVRoxJournalList*, GetJournal, (), ())                                                         \
  /* The operator found its result identical to its input body. */                                  \
  X(HRESULT, SetInvariance, (int iInvariant), (iInvariant))                                         \
  X(int, GetInvariance, (), ())                                                                     \
  /* A build warning is due (the template build reports it); 0 clears it. */                       \
  X(HRESULT, SetWarning, (int iWarning), (iWarning))                                                \
  X(int, IsWarningDue, (), ())                                                                      \
  /* End of the build: held results and journals dropped. */                                        \
  X(HRESULT, EndManagedBuild, (), ())                                                               \
  /* Operator management of the feature's builder: taken over and kept for the feature's life (a   \
     former one is deleted); not touched by StartBuild or EndManagedBuild. */                       \
  X(HRESULT, SetOperatorManager, (ZOVPrtOperatorManager * iManager), (iManager))                    \
  X(ZOVPrtOperatorManager*, GetOperatorManager, (), ())                                               \
  /* The build-management query: 1 when the feature builds for itself (stores its result, reports its \
     errors and warnings), 0 when a caller builds it and takes the bodies (a deferred result). */       \
  X(int, IsTrimSupportApplicable, (), ())                                                             \
  /* Placement applied to the feature's input before its operator runs (identity: none); kept until   \
     set again, not touched by StartBuild or EndManagedBuild. */                                        \
  X(HRESULT, SetTransformation, (const ZOVMathTransformation& iTransformation), (iTransformation))      \
  X(ZOVMathTransformation, GetTransformation, (), ())                                                 \
  /* Inputs of the report of a deferred build (objects with their naming keys), handed over for the   \
     caller to name the result it builds; replaced by each call, dropped with the held results. */             \
  X(HRESULT, SetReportInputs, (const ZOVListValZOVBaseUnknown_var& iObjects, const ZOVListValZOVUnicodeString& iKeys), \
    (iObjects, iKeys))                                                                                   \
  X(HRESULT, GetReportInputs, (ZOVListValZOVBaseUnknown_var & ioObjects, ZOVListValZOVUnicodeString & ioKeys), \
    (ioObjects, ioKeys))
#define ZOVIPrtManageFeatBuild_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtManageFeatBuild_OPS(X)
ZOVDeclareInterface(ZOVIPrtManageFeatBuild, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtManageFeatBuild_OPS, "")

#endif
