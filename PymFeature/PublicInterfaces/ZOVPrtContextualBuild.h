#ifndef ZOVPrtContextualBuild_h
#define ZOVPrtContextualBuild_h
// The build of a feature object that makes its result itself from the body before it (dress-ups,
// shell, thickness, scaling, split, remove face, booleans between bodies, patterns...):
//
//   start reported to the build-debug services;
//   outer block: the operator-run transaction opened on the feature object, the update errors of
//     the feature and of its error target cleared, a deactivated feature's result-in passed
//     through, or the family's steps in one ZOVPrtBuildRun (the inner block), whose policy turns a
//     caught error into the target's update error;
//   the transaction closed (once: by the inner handler with the failure flag when the frame says
//     so, else after the inner block, or by the outer block before an error is thrown on);
//   the end and its code reported after the outer block (when an error leaves the build, its end
//     with -1 unless the frame says otherwise).
//
// The inner handler, for a caught error: the transaction closed with the failure flag (Frame),
// the steps' locals released (Frame), the report being built dropped, the error's history printed
// (Frame), the bodies cleaned (DeleteTopoBody), the error reported to the debug services, then the
// family's handler and the conversion.
//
//   ZOVPrtContextualBuild build(this, ErrorTarget());
//   return build.Run([&] {
//     ZOVBody* input = build.CleanContext(elements, names);  // configuration, topological data
//     build.Store(input ? RunOperator(build.GetFactory(), input, build.GetTopData()) : nullptr);
//   });
//
// A build is an update (result-out stored through the contextual build services) or, when the
// feature's build manager asks for no trim-support, a preview (the result handed to the manager,
// nothing stored, errors thrown on unchanged). A failed update drops the report being built and
// keeps the previous result.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "ZOVError.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

class ZOVBody;
class ZOVGeoFactory;

// The configuration (one reference) and topological data a build makes its operator with, for the
// builds that hold their own (those that write their own procedural report: booleans, trim, close,
// mirror, offset, thread, the patterns; and the dress-ups' operator runs):
//
//   ZOVPrtContextualBuildData run;
//   run.Read(spec);
//   const int level = run.AddModification(ModifCloseSurface1);
//   run.OpenTopData(spec);                         // on the feature's report journal
//   ... operator run on run.topData ...
//   run.StoreConfiguration(spec);
// New topological data on the configuration and the feature's report journal; without journal when
// the feature has no report or iOnReport is false.
ZOV_EXPORT ZOVTopData* ZOVPrtNewReportTopData(const ZOVISpecObject_var& iFeature, ZOVSoftwareConfiguration* iConfiguration,
                                              bool iOnReport = true);

struct ZOV_EXPORT ZOVPrtContextualBuildData : ZOVPrtConfigurationHolder {
  std::unique_ptr<ZOVTopData> topData;
  int store = 0;  // the configuration may be stored back on the feature after the build

  // The feature's configuration (the one held before released); store set.
  ZOVSoftwareConfiguration* Read(const ZOVISpecObject_var& iFeature);
  // The modification added to the configuration (iOnlyToStore: only to one that may be stored
  // back); its level, 0 without configuration.
  int AddModification(ZOVSoftwareModification iModification, bool iOnlyToStore = false);
  // New topological data on the report journal (ZOVPrtNewReportTopData), the one held before deleted.
  ZOVTopData* OpenTopData(const ZOVISpecObject_var& iFeature, bool iOnReport = true);
  // The configuration stored back on the feature, when it may be.
  void StoreConfiguration(const ZOVISpecObject_var& iFeature) const;
};

class ZOV_EXPORT ZOVPrtContextualBuild {
 public:
  // A family's reading of one of its operator's errors: the error to report in its place (an
  // update error with the family's key), or null for the common policy (ZOVPrtBuildRun.h).
  using ErrorRule = ZOVPrtBuildRun::ErrorRule;

  // The owner is the feature object (not held); the errors go to iTarget, by default the feature.
  explicit ZOVPrtContextualBuild(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iTarget = ZOVISpecObject_var());
  ~ZOVPrtContextualBuild();
  ZOVPrtContextualBuild(const ZOVPrtContextualBuild&) = delete;
  ZOVPrtContextualBuild& operator=(const ZOVPrtContextualBuild&) = delete;

  // Runs the steps in the frame above; answers 0 (1 for a deactivated own-report feature).
  int Run(const std::function<void()>& iSteps, const ErrorRule& iRule = nullptr);

  // Before Run, the frame of a feature object that stores its own procedural report: every build is
  // an update and keeps the last build's warning; a deactivated feature keeps its result-in by
  // validating the given steps' inactive result and the build answers 1; a failure drops the report
  // being built (result-in passed on only when the steps cleaned the context), then goes to
  // iOnError, which releases what the steps held and answers the error to report (the one given or
  // a replacement), or null when it handled it (the build answers 0).
  void OwnReport(std::initializer_list<int> iInactiveSteps,
                 const std::function<ZOVError*(ZOVError*)>& iOnError = nullptr);

  // What the frame does besides its common steps, as the family's build says.
  struct Frame {
    bool debugReports = true;    // the start, a caught error and the end to the build-debug services
    bool endAfterError = true;   // an error leaving the build is reported as its end (code -1)
    bool printHistory = false;   // a caught error prints its history
    bool closeOnError = false;   // the inner handler closes the transaction first, failure flag set
    bool deleteScope = false;    // a failed own-report build deletes scope 1 with its report
    std::function<void()> release;  // the steps' locals, released first by the inner handler
  };
  void SetFrame(const Frame& iFrame) { _frame = iFrame; }
  const Frame& GetFrame() const { return _frame; }

  bool IsRegular() const { return _regular; }
  const ZOVISpecObject_var& GetSpec() const { return _run.GetSpec(); }
  ZOVPrtBuildRun& GetRun() { return _run; }
  ZOVGeoFactory* GetFactory() const { return _run.GetFactory(); }

  // The feature's configuration and a topological data without journal (cleaning gives it the
  // report's), made on first use. A step may delete the data and leave the slot null.
  ZOVSoftwareConfiguration* GetConfiguration();
  ZOVTopData* GetTopData() { return TopData(); }
  ZOVTopData*& TopData();
  // The steps' own topological data in place of the build's (deleted); the build deletes it.
  void AdoptTopData(ZOVTopData* iTopData);

  // The body to work on: the contextual feature cleaned with the elements, each under its name
  // (an update), or the body its build manager gives (a preview). May be null.
  ZOVBody* CleanContext(const ZOVListValZOVBaseUnknown_var& iElements, const ZOVListValZOVUnicodeString& iNames);
  // The body of a support feature in place of result-in: the report lists the support; its first
  // result body, else ZOVPrtInputError "PrtInp10" (an update) or null (a preview).
  ZOVBody* TakeBodyOf(const ZOVISpecObject_var& iSupport);
  // The first body among the feature's implementation values (null for none).
  static ZOVBody* FirstBodyOf(const ZOVISpecObject_var& iFeature);
  // Stores the result: result-out of an update (store type as the contextual build services take
  // it), the manager's result in a preview.
  void Store(ZOVBody* iResult, int iStoreType = 0);
  // Stores the result of an update with the elements it keeps, each under its name (a preview: the
  // manager's result).
  void Store(ZOVBody* iResult, const ZOVListValZOVBaseUnknown_var& iElements, const ZOVListValZOVUnicodeString& iNames);

  // One run of the body in the own-report frame (OwnReport); the error reaches the host through
  // the common policy.
  static int Run(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec, std::initializer_list<int> iInactiveSteps,
                 const std::function<void()>& iBody, const std::function<ZOVError*(ZOVError*)>& iOnError);
  static int Run(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec, std::initializer_list<int> iInactiveSteps,
                 const std::function<void()>& iBody, const std::function<ZOVError*(ZOVError*)>& iOnError,
                 const Frame& iFrame);
  // The frame of a feature that changes the body before it in place (shell, thickness): inside Run,
  // the build's body-in and feature-in, a report listing the feature-in, then iMake's body (made
  // from the body-in; its topological data handed over) stored as result-out. No body-in, no
  // feature-in or no body made fails with "PrtInt4" and the previous result stays; with
  // kStoreEmpty, no body-in runs iMake with a null body, and no body made is stored through the
  // contextual build services (result-in passed on, none without result-in).
  // iOnError, when given, sees each error first, as in Run.
  enum NoBody { kFails, kStoreEmpty };
  static int RunOnBodyIn(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec,
                         const std::function<ZOVBody*(ZOVBody*, ZOVTopData**)>& iMake,
                         const std::function<ZOVError*(ZOVError*)>& iOnError = nullptr, NoBody iNoBody = kFails);

 private:
  // The inner handler's steps before the family's handler (see above).
  void Fail(ZOVError* iCaught);
  // Closes the transaction when it is still open.
  void Close(int iFailure);
  // A deactivated feature's result-in kept; answers the build's code.
  int KeepResultIn();
  // A failed update's report dropped, the previous result kept (a preview's result cleared).
  void Drop();

  ZOVBaseUnknown* _owner = nullptr;
  ZOVPrtBuildRun _run;
  ZOVISpecObject_var _target;
  bool _regular = true;
  ZOVTopData* _topData = nullptr;
  Frame _frame;
  bool _open = false;
  // Own-report frame (OwnReport).
  bool _ownReport = false;
  bool _cleaned = false;
  std::vector<int> _inactiveSteps;
  std::function<ZOVError*(ZOVError*)> _onError;
};

#endif
