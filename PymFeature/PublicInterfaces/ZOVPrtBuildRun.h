#ifndef ZOVPrtBuildRun_h
#define ZOVPrtBuildRun_h
// One run of a builder's shape computation (ComputeShape of a ZOVPrtContourShape subclass): what the
// run made and has not handed over yet, undone all at once when the run fails, and the one error
// policy of the builders.
//
//   ZOVPrtBuildRun run(GetOwner(), iFlag);
//   run.Run([&] {
//     run.Start();
//     ...  // steps: hold what must be undone, hand it over once it is kept elsewhere
//   });
//
// Held until handed over: one reference of the software configuration, journal lists (deleted),
// temporary bodies (removed from the part's factory), the operator manager's records of this run
// (given to the manager and cleared), open procedural reports (deleted). On success the destructor
// releases the configuration and deletes the journals still held; bodies and reports stay.
//
// Error policy of Run, after the undo:
//   build (partial-run flag 0): the family rule's update error when it gives one; otherwise
//     ZOVPrtInputError, ZOVPrtInternalError -> a new ZOVMfErrUpdate with the caught error's key,
//       catalog, identifier and message, the feature's B-rep specifications at fault added;
//     ZOVReportInternalError -> the same with the message of "PrtInt3", features at fault added;
//     ZOVTopOpInError, ZOVTopOpIntError -> the same (those of "TopOpInAllTopo_ERR_7505" as
//       ZOVPrtInternalError 0x20008 "PrtInt8"), the topology the operator located kept with it
//       (BuildTopoBody);
//   set on the feature, the caught error flushed; any other error passes unchanged.
//   partial run: ZOVReportInternalError -> ZOVPrtInternalError "PrtInt3", ZOVTopOpIntError ->
//     "PrtInt4", ZOVTopOpInError "TopOpInAllTopo_ERR_7505" -> "PrtInt8"; others pass unchanged.
//   contextual run (SetErrorTarget): the family rule's error in place of the caught one; then
//     ZOVPrtInputError and operator errors -> the update error the target carries already, if any;
//     ZOVTopOpInError "TopOpInAllTopo_ERR_7505" -> "PrtInt8"; an update error stays itself, any
//     other error becomes one with its key; set once on the target (none: only thrown). A preview
//     (no report) throws the rule's error or the caught one unchanged.
#include <functional>
#include <vector>

#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVISpecObject.h"
#include "ZOVLists.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVTopology.h"

class ZOVError;
class ZOVGeoFactory;
class ZOVIPrtProfile;
class ZOVMfErrUpdate;
class ZOVPrtOperatorManager;
class ZOVPrtOpMngmentInput;
class ZOVPrtOpMngmentResult;
class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;
class ZOVTopData;
class ZOVTopExtrude;
class ZOVUnicodeString;

// The update errors a feature reports itself (a family rule of the policy, or a feature whose own
// check names the features at fault): a new one of a key of "ZOVPrtErrorMsg" (the key's identifier,
// its catalog message the diagnostic), or of a diagnostic alone.
ZOV_EXPORT ZOVMfErrUpdate* ZOVPrtNewUpdateErrorOfKey(const char* iKey);
ZOV_EXPORT ZOVMfErrUpdate* ZOVPrtNewUpdateErrorOfDiagnostic(const ZOVUnicodeString& iDiagnostic);
// The update error set on the feature (S_OK), when it answers update errors (else E_FAIL).
ZOV_EXPORT HRESULT ZOVPrtSetUpdateError(ZOVBaseUnknown* iFeature, ZOVMfErrUpdate* iUpdate);
// The update error set on the feature, when it answers update errors, and thrown.
[[noreturn]] ZOV_EXPORT void ZOVPrtThrowUpdateError(ZOVBaseUnknown* iFeature, ZOVMfErrUpdate* iUpdate);
// The catalog message of the key of "ZOVPrtErrorMsg", its line breaks made blanks (warnings).
ZOV_EXPORT ZOVUnicodeString ZOVPrtOneLineMessage(const char* iKey);
// Appends the profile's elements to the objects of a procedural report, each under the key.
ZOV_EXPORT void ZOVPrtAppendProfileElements(ZOVIPrtProfile* iProfile, const char* iKey,
                                            ZOVListValZOVBaseUnknown_var& ioObjects,
                                            ZOVListValZOVUnicodeString& ioKeys);

// The elements of a profile sub-feature (none for an object that is none), at most iMax of them
// when iMax is positive.
ZOV_EXPORT ZOVListValZOVISpecObject_var ZOVPrtElementsOfProfile(const ZOVISpecObject_var& iProfile, int iMax = 0);
// Gives the thin-solid mode to the operator: the two thicknesses, or half the first on both sides
// about the neutral fibre.
ZOV_EXPORT void ZOVPrtGiveThinSolid(ZOVTopExtrude* iOperator, double iThickness1, double iThickness2, int iNeutralFiber);

class ZOV_EXPORT ZOVPrtBuildRun {
 public:
  // A family's own reading of a caught error in a build: the error to report in its place (an
  // update error in a profile build), or null for the common policy.
  using ErrorRule = std::function<ZOVError*(ZOVError* iCaught, ZOVBaseUnknown* iOwner)>;

  // The owner is the feature object (not held); iPartial the computation's flag.
  ZOVPrtBuildRun(ZOVBaseUnknown* iOwner, int iPartial);
  ~ZOVPrtBuildRun();
  ZOVPrtBuildRun(const ZOVPrtBuildRun&) = delete;
  ZOVPrtBuildRun& operator=(const ZOVPrtBuildRun&) = delete;

  // Runs the steps; a caught ZOVError undoes the run and is thrown as the policy says.
  template <class Steps>
  void Run(Steps&& iSteps, const ErrorRule& iRule = nullptr) {
    try {
      iSteps();
    } catch (ZOVError* e) {
      Undo();
      ThrowFailure(e, iRule);
    }
  }

  // Inside a handler: throws the caught error as the policy says (nothing undone).
  [[noreturn]] void ThrowError(ZOVError* iCaught, const ErrorRule& iRule = nullptr) { ThrowFailure(iCaught, iRule); }

  // The run of a feature that modifies result-in, or the template build around a run: its errors
  // are reported on the target (the feature, or the father that carries its errors), or, with
  // iReport 0 (a preview), thrown on. A setter, when given, sets the error in place of the target's
  // own update-error interface.
  using ErrorSetter = std::function<void(ZOVMfErrUpdate* iUpdate)>;
  void SetErrorTarget(const ZOVISpecObject_var& iTarget, bool iReport, const ErrorSetter& iSetter = nullptr);
  // The feature on which a build sets its update errors in place of the owner (none: they are only
  // thrown), as the hole of a functional hole reports on its father.
  void SetErrorHolder(ZOVBaseUnknown* iHolder);

  // First step. A build: the feature's warning of the last build removed (the template's Build has
  // cleared the update error and started the build). A partial run: the update error cleared and the
  // build manager's build started.
  void Start();

  ZOVBaseUnknown* GetOwner() const { return _owner; }
  const ZOVISpecObject_var& GetSpec() const { return _spec; }
  bool IsPartial() const { return _partial; }
  // The part's geometric factory; null without a part container.
  ZOVGeoFactory* GetFactory() const { return _factory; }
  // The owner's build manager (may be null).
  const ZOVIPrtManageFeatBuild_var& GetManager() const { return _manager; }
  // The part's synchronisation-failure report (may be null).
  const ZOVIMfSynchroFailureReportMng_var& GetWarnings() const { return _warnings; }

  // The configuration the run holds a reference of (may be null).
  ZOVSoftwareConfiguration* GetConfiguration() const { return _configuration.config; }
  // Takes over one reference; Share adds one of its own. The previous one is released.
  void AdoptConfiguration(ZOVSoftwareConfiguration* iConfiguration) { _configuration.Adopt(iConfiguration); }
  void ShareConfiguration(ZOVSoftwareConfiguration* iConfiguration);
  // *ioConfiguration (released when set) becomes a new reference of the run's configuration.
  void HandConfiguration(ZOVSoftwareConfiguration** ioConfiguration) const;

  // A journal list held by the run (deleted unless handed over); returns it.
  ZOVRoxJournalList* HoldJournal(ZOVRoxJournalList* iJournal);
  // The run forgets the journal (its new owner deletes it); returns it.
  ZOVRoxJournalList* HandJournal(ZOVRoxJournalList* iJournal);

  // A temporary body, removed from the factory if the run fails.
  void HoldBody(ZOVBody* iBody);
  // Removes the body from the factory now.
  void RemoveBody(ZOVBody* iBody);
  // The temporary bodies so far stay (the result was kept).
  void KeepBodies() { _bodies.clear(); }

  // The build manager's placement (a copy rebuilt at a pattern instance, a moved set), taken once:
  // the manager holds the identity afterwards. The identity without a manager.
  ZOVMathTransformation TakePlacement();
  // A copy of the body moved by iMove, held by the run: each of its cells a modification of the one
  // it moves (in iTopData's journal). Throws "PrtInt4" when the move makes nothing.
  ZOVBody* MoveBody(ZOVTopData* iTopData, ZOVBody* iBody, const ZOVMathTransformation& iMove);

  // The operator manager's records of this run: the input is the run's until handed, the result
  // may be the manager's reference already.
  void HoldRecords(ZOVPrtOperatorManager* iManager, ZOVPrtOpMngmentInput* iInput, ZOVPrtOpMngmentResult* iResult);
  // The records become the manager's reference.
  void HandRecords();

  // A procedural report being built for the feature, deleted if the run fails before it is closed.
  void OpenReport(const ZOVISpecObject_var& iFeature);
  void CloseReport(const ZOVISpecObject_var& iFeature);

  // Undoes everything held (Run does it on failure).
  void Undo();

 private:
  [[noreturn]] void ThrowFailure(ZOVError* iCaught, const ErrorRule& iRule);
  [[noreturn]] void ThrowContextualFailure(ZOVError* iCaught, const ErrorRule& iRule);
  ZOVMfErrUpdate* BuildError(ZOVError* iCaught);
  // The update error set on the owner, or on the holder when one is set (null: nothing).
  void SetOnOwner(ZOVMfErrUpdate* iUpdate);
  ZOVMfErrUpdate* ContextualError(ZOVError* iError);

  ZOVBaseUnknown* _owner = nullptr;
  ZOVISpecObject_var _spec;
  ZOVISpecObject_var _target;
  ZOVBaseUnknown_var _holder;
  bool _held = false;
  ErrorSetter _setter;
  bool _contextual = false;
  bool _report = true;
  bool _partial = false;
  ZOVBaseUnknown_var _geometricContainer;
  ZOVGeoFactory* _factory = nullptr;
  ZOVIPrtManageFeatBuild_var _manager;
  ZOVIMfSynchroFailureReportMng_var _warnings;
  ZOVPrtConfigurationHolder _configuration;
  std::vector<ZOVRoxJournalList*> _journals;
  std::vector<ZOVBody_var> _bodies;
  ZOVPrtOperatorManager* _operatorManager = nullptr;
  ZOVPrtOpMngmentInput* _input = nullptr;
  ZOVPrtOpMngmentResult* _result = nullptr;
  bool _recordsHeld = false;
  ZOVListValZOVISpecObject_var _openReports;
};

#endif
