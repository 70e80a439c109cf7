#ifndef ZOVPrtProfileRun_h
#define ZOVPrtProfileRun_h
// What one shape computation of a profile-based feature (prism, revolution, sweep, hole, stiffener,
// multi-prism, solid combine) reads, decides and makes, and the steps the families share. Each
// family's run derives from it and adds its own fields:
//
//   struct ZOVPrtPadRun : ZOVPrtProfileRun { ... };
//   ZOVPrtPadRun r(GetOwner(), iFlag);
//   r.run.Run([&] {
//     r.run.Start();
//     r.ReadSettings(*this, iType, ModifPrismRelimit);  // manager, deferral, configuration, level, boolean
//     ... thin values; r.CheckThin();
//     r.ReadBodyIn();
//     r.AskOperatorBoolean(ZOVSwitch_prt_no_both_mode_prism, plain);
//     auto* input = r.BeginRecord<ZOVPrtPrismOpMngmentInput>();  // null: no record
//     ... input filled ...
//     if (!r.TakeBackRecord()) {
//       std::unique_ptr<ZOVTopData> data(new ZOVTopData(r.run.GetConfiguration(), r.OpenOperatorJournal()));
//       ... operator made on r.ProfileBody(profile, r.ProfileBodyMode()); r.GiveThin(op); r.GiveBodyIn(op);
//       r.RunOperator(op);
//       r.KeepRecord();
//     }
//     r.StoreOperatorResult(*this, true, true);
//     r.run.HandConfiguration(ioConfiguration);
//     r.DropReference();
//   });
//
// The boolean with body-in may be left to the update (the raise): when the platform defers booleans,
// a complete build of a plain shape (the family says so) over body-in hands body-in to the operator
// uncounted and asks for no operator boolean; the update then makes the boolean, possibly with other
// features' ones.
#include "ZOVBody.h"
#include "ZOVDynBoolean.h"
#include "ZOVIMfProcReport.h"
#include "ZOVISpecObject.h"
#include "ZOVMathVector.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecTypes.h"

class ZOVIPrtManageFeatBuild;
class ZOVIPrtProfile;
class ZOVPrtContourShape;
class ZOVPrtOperatorManager;
class ZOVPrtOpMngmentInput;
class ZOVRoxJournalList;
class ZOVTopExtrude;

// The unit vector of a direction; (1, 0, 0) for a null one.
ZOV_EXPORT ZOVMathVector ZOVPrtUnitDirection(const ZOVMathVector& iVector);

struct ZOV_EXPORT ZOVPrtProfileRun {
  // The owner is the feature object (not held); iFlag the computation's partial-run flag.
  ZOVPrtProfileRun(ZOVBaseUnknown* iOwner, int iFlag);
  virtual ~ZOVPrtProfileRun();
  ZOVPrtProfileRun(const ZOVPrtProfileRun&) = delete;
  ZOVPrtProfileRun& operator=(const ZOVPrtProfileRun&) = delete;

  ZOVPrtBuildRun run;
  int flag = 0;
  ZOVIMfProcReport_var procReport;
  ZOVIPrtManageFeatBuild* manager = nullptr;
  int deferred = 0;  // the result handed to the build manager, which names it
  int level = 0;     // of the family's modification; 0 without configuration
  ZOVDynBooleanType booleanType = ZOVBooleanUnion;
  int exchanged = 0;  // the boolean type exchanged in a body of polarity PrtRemove

  // Thin solid.
  double thickness1 = 0.0, thickness2 = 0.0;
  int neutralFiber = 0, thin = 0, mergeThin = 0;

  ZOVISpecObject_var featureIn;
  ZOVBody_var bodyIn;
  int operatorBoolean = 0;  // the operator makes the boolean with body-in (the manager's both mode)

  ZOVPrtOperatorManager* opManager = nullptr;
  ZOVPrtOpMngmentInput* input = nullptr;  // the run's until handed to the operator manager

  ZOVRoxJournalList* reportJournal = nullptr;   // the report's
  ZOVRoxJournalList* opJournal = nullptr;       // the run's until inserted into the report journal
  ZOVRoxJournalList* booleanJournal = nullptr;  // the run's until handed to the build manager
  ZOVBody* shape = nullptr;                     // the operator's result
  ZOVBody* booleanBody = nullptr;
  int invariant = 0;

  // The build manager ("PrtInt5" without), its deferral, the configuration (iShared, when given,
  // shared, else the feature's own) with the level of iModification (added; none when null), and
  // the boolean type as the body's polarity makes it.
  void ReadSettings(ZOVPrtContourShape& iBuilder, ZOVDynBooleanType iType, ZOVSoftwareModification iModification,
                    ZOVSoftwareConfiguration* iShared = nullptr);

  // The thin values of a feature that reads them as GetThickThin1/2, GetNeutralFiber and GetThin
  // (revolutions, sweeps), checked.
  template <class Feature>
  void ReadThin(Feature& iFeature) {
    iFeature.GetThickThin1(thickness1);
    iFeature.GetThickThin2(thickness2);
    iFeature.GetNeutralFiber(neutralFiber);
    iFeature.GetThin(thin);
    CheckThin();
  }
  // The thin values checked: with a feature check given (the feature's CheckThinThickness), its
  // verdict; else the same rule on numbers (the wall t1 about the neutral fibre, else t1 + t2, a
  // negative side moving across the profile, positive). "PrtPrismInp7" when they make no wall.
  void CheckThin(const HRESULT* iFeatureCheck = nullptr);
  // The thin mode given to the operator (nothing unless thin).
  void GiveThin(ZOVTopExtrude* iOperator) const;

  // The feature entering this one and its body (none without); whether there is a feature in.
  bool ReadBodyIn();
  // A deferred build hands the inputs and keys of its report to the build manager, which names
  // the result; true when handed.
  bool HandReportInputs(const ZOVListValZOVBaseUnknown_var& iObjects, const ZOVListValZOVUnicodeString& iKeys);
  // The operator's own boolean with body-in requested (unless deferred, without body-in, or the
  // switch iNoBothSwitch is set), or, for a plain shape (iPlain) of a complete build, left to the
  // update when the platform defers booleans.
  void AskOperatorBoolean(ZOVPrtSwitchId iNoBothSwitch, bool iPlain = false);
  // Body-in handed to the operator as its operand: when it has a domain, or, left to the update,
  // without counting its domains.
  void GiveBodyIn(ZOVTopExtrude* iOperator) const;

  // The operator's journal, held by the run (new each call).
  ZOVRoxJournalList* OpenOperatorJournal();
  // The profile's body of the mode (the usual mode: 0 thin, else 7 in a partial run, 5 in a build),
  // its cells journaled in the operator's journal.
  ZOVBody_var ProfileBody(ZOVIPrtProfile* iProfile, int iMode);
  int ProfileBodyMode() const { return thin ? 0 : (flag ? 7 : 5); }
  // The operator run; its result, and its boolean result and journal when it makes the boolean.
  void RunOperator(ZOVTopExtrude* iOperator);
  // The operator's check before its run: the last of its input errors is thrown, the others flushed.
  static void CheckOperatorInputs(ZOVTopExtrude* iOperator);

  // The operator manager's record of this computation: a new input record held by the run (null
  // when deferred or without operator manager), to be filled by the family.
  template <class Input>
  Input* BeginRecord() {
    if (!OpensRecord()) return nullptr;
    auto* record = new Input;
    HoldInput(record);
    return record;
  }
  // With a filled record identical to the kept one, the kept result taken back (shape, journals,
  // boolean result, invariance); false otherwise (the operator runs).
  bool TakeBackRecord();
  // The operator's new result kept with the input record for the next computation.
  void KeepRecord();
  // A complete build keeps no reference for the next one.
  void DropReference();

  // The operator's journal inserted into the report's (deleted without report) and the report's
  // cleaned (iClean: created faces of the caps forget their construction with iForgetCaps); the
  // shape handed to the build manager, or, with a report of a complete build, stored as the feature's
  // own; the operator's boolean result with it.
  void StoreOperatorResult(ZOVPrtContourShape& iBuilder, bool iClean, bool iForgetCaps);

 private:
  bool OpensRecord();
  void HoldInput(ZOVPrtOpMngmentInput* iInput);
  bool bodyInUncounted = false;
};

#endif
