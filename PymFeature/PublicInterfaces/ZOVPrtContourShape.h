#ifndef ZOVPrtContourShape_h
#define ZOVPrtContourShape_h
// Template builder of the profile-based solid features (prism, multi-prism, hole, revolution,
// sweep, stiffener, solid combine). The subclass supplies its own shape computation
// (ComputeShape) and, where it needs them, the hooks below; Build does the rest:
//
//   operator-run transaction on the owner; previous update error cleared; a deactivated feature
//   passes result-in through (Build answers 1); scale availability; configuration read; old scope
//   deleted; ComputeShape through BuildShape; when the build manager (ZOVIPrtManageFeatBuild) says a
//   shape was built: a copy of it as result-out for the first solid feature of a body, else its
//   boolean with body-in (types 1 and 3 exchanged in a body of polarity PrtRemove) unless the
//   feature's operator did it; a build warning added to the part's synchronisation-failure report;
//   dimensions, configuration and thread texture refreshed. Every caught error reaches the host as
//   a ZOVMfErrUpdate set on the feature; the previous result-out stays as it was.
//
// What ComputeShape must do: compute the feature's own shape (without result-in) and store it as
// the feature's shape (StoreOwnShape does both steps below); tell the build manager that a shape
// was built, and, when its operator already made the boolean with body-in, give the manager that
// result and its journal (RequestOperatorBoolean(1), SetBooleanResult, SetBooleanJournal);
// SetWarning(1) when a warning is due. Failures are thrown (input errors as the family's
// ZOVPrtInputError classes, operator errors as they come). A computation's state and shared steps
// are those of ZOVPrtProfileRun (ZOVPrtProfileRun.h), from which the family's run derives.
#include <initializer_list>

#include "ZOVLists.h"
#include "ZOVPrtShapeBuilder.h"

class ZOVBaseUnknown;
class ZOVBody;
class ZOVIPrtManageFeatBuild;
class ZOVMfErrUpdate;
class ZOVPrtBuildRun;
class ZOVRoxJournalList;
struct ZOVPrtProfileRun;
class ZOVTopData;

class ZOV_EXPORT ZOVPrtContourShape : public ZOVPrtShapeBuilder {
 public:
  // The owner is the feature object creating the builder (no reference held).
  explicit ZOVPrtContourShape(ZOVBaseUnknown* iOwner);
  ZOVPrtContourShape();
  ZOVPrtContourShape(const ZOVPrtContourShape& iOther);
  ~ZOVPrtContourShape() override;

  // The template build: 0 after a complete build, 1 for a deactivated feature. Throws ZOVMfErrUpdate.
  int Build(ZOVDynBooleanType iType) override;
  // Runs ComputeShape (with iFlag set: between the build manager's BeginBuildShape/EndBuildShape,
  // and inside a transaction when IsBuildShapeResultReused answers non-zero); its result.
  int BuildShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;
  int IsFastRunActivableForTheFeatureImplicitBoolean(const ZOVUnicodeString& iTypeName) override;

  // oType = iType, exchanged 1 <-> 3 when the body holding the feature has the polarity PrtRemove;
  // 1 when exchanged, else 0.
  virtual int GetInternalBooleanType(ZOVDynBooleanType iType, ZOVDynBooleanType& oType);
  // Post-processing of a build journal (may be null): edges created or modified become inactive
  // items, construction objects of faces made from the start or end cap are forgotten.
  virtual void ProcessJournalList(ZOVRoxJournalList* iJournal);
  // Scale availability handed to ZOVExtremeScaleServices::ManageBuildAvailability: 15.
  virtual unsigned long long GetScaleAvailability();
  // The feature's own shape computation (boolean type, partial-run flag, configuration in/out).
  virtual int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) = 0;
  // 1 when the computation may reuse a result kept from an earlier run (its flagged runs are then
  // bracketed by a transaction of their own): 0.
  virtual int IsBuildShapeResultReused();
  virtual int DoesTheFeatureUseFactorizedImplicitBoolean();

  // True when the feature was created by a release that needs the old-shape behaviour (its
  // part-level integer "CreationRelease" is 0, 1 or 2); read once, then cached.
  bool OldShapeNecessity();

  ZOVBaseUnknown* GetOwner() const { return _owner; }

 protected:
  friend struct ZOVPrtProfileRun;
  // Who carries the build's update error: the feature (a hole of context 5: its functional hole father).
  ZOVISpecObject_var UpdateErrorTarget();
  // Sets the build's update error on the one who carries it; nothing when none does.
  void _UpdateError(ZOVMfErrUpdate* iError);
  // Journal clean-up before a result is named: after the inserted lists are lifted, items that
  // modify or subdivide cells into edges only (or into nothing) and creations of edges are
  // deactivated; created faces of the start and end caps forget their construction objects when
  // asked. A new empty list is appended to the journal.
  static void CleanBuildJournal(ZOVRoxJournalList* iJournal, bool iForgetCapConstructions);
  // For ComputeShape: stores the body as the feature's own shape (through the procedural report,
  // with the topological data's journal when given) and tells the build manager a shape was built.
  HRESULT StoreOwnShape(ZOVBody* iShape, ZOVTopData* iTopData = nullptr);
  // For ComputeShape: hands the operator's shape to the build manager. With iStore (a complete
  // build that stores its report) the shape is stored as the feature's own (its boolean with body-in
  // left to the operator when iBoolean says it made one; "PrtInt1" when it cannot be stored), else
  // the manager keeps the shape and the report journal. The operator's boolean result and journal
  // (the run's until then) go to the manager when iBoolean is set; the invariance in every case.
  void HandOperatorResult(ZOVPrtBuildRun& ioRun, ZOVIPrtManageFeatBuild* iManager, int iStore, ZOVBody* iShape,
                          ZOVRoxJournalList* iJournal, int iBoolean, ZOVBody* iBooleanBody,
                          ZOVRoxJournalList* iBooleanJournal, int iInvariant);
  // For ComputeShape in a build: the feature's procedural report of the objects under their keys
  // (scope iScope), opened on the run; its journal, or null when the feature keeps no report.
  ZOVRoxJournalList* OpenShapeReport(ZOVPrtBuildRun& ioRun, const ZOVListValZOVBaseUnknown_var& iObjects,
                                     const ZOVListValZOVUnicodeString& iKeys, int iScope);
  // For ComputeShape: the operators' journals (the run's; emptied) inserted into the report journal
  // (deleted without one) and the journal cleaned; with iStore (a build with a report) the shape
  // stored as the feature's own ("PrtInt1" when it cannot be) and the report closed, else the shape
  // and the report journal handed to the build manager. The run keeps its bodies.
  void StoreShapeAndJournals(ZOVPrtBuildRun& ioRun, ZOVIPrtManageFeatBuild* iManager, int iStore, ZOVBody* iShape,
                             ZOVRoxJournalList* iReportJournal, std::initializer_list<ZOVRoxJournalList**> ioJournals);

 private:
  // The steps of Build: the build inside its transaction; result-out from the built shape (and the
  // build warning); the result-out of that shape with body-in.
  int BuildInTransaction(ZOVDynBooleanType iType);
  void RequireBodyInForRemoval(ZOVDynBooleanType iType);
  void StoreResultOut(ZOVDynBooleanType iType, ZOVSoftwareConfiguration* iConfiguration);
  void CombineWithBodyIn(ZOVDynBooleanType iType, ZOVBody* iOwnShape, ZOVSoftwareConfiguration* iConfiguration);

  ZOVBaseUnknown* _owner = nullptr;
  int _oldShapeCache = -1;
};

#endif
