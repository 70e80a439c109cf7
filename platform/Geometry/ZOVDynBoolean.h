#ifndef ZOVDynBoolean_h
#define ZOVDynBoolean_h
// Boolean of a body with one or several tool bodies, in one modeller run (several tools are combined
// together: never one boolean per tool). The result is checked before it is stored (ZOVBooleanCheck.h):
// when the modeller fails or the check refuses the one run's result, the tools are taken one by one,
// then in one run with the modeller's fuzzy option (the distance tolerance); when no road holds, the
// run throws ZOVTopOpIntError InvalidResult (ModellerFailure when the modeller failed every road).
//
// Journal (ZOVRoxJournal.h): a cell of an input kept as it was keeps its tag and gets no item; an input
// cell replaced by one cell gives a 23 item, by several a 24 item; cells made by the intersection of
// input cells (section edges and vertices) give 21 items with those input cells as construction objects
// (information number ZOVRoxInfoSection); input cells that disappear give a 26 item.
#include <memory>

#include "ZOVTopOperator.h"

class ZOVOccDeferredBoolean;

// 0 none, 1 union, 2 intersection, 3 removal (the tools are removed from the first body).
typedef int ZOVDynBooleanType;
enum { ZOVBooleanNone = 0, ZOVBooleanUnion = 1, ZOVBooleanIntersection = 2, ZOVBooleanRemoval = 3 };

class ZOV_EXPORT ZOVDynBoolean : public ZOVTopOperator {
 public:
  ZOVDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                const ZOVListPtrZOVBody& iTools);
  ~ZOVDynBoolean() override;
  ZOVDynBooleanType GetType() const { return _type; }
  void SetType(ZOVDynBooleanType iType) { _type = iType; }
  // 1 when the result has exactly the cells of the first body (the tools changed nothing). A result
  // made on first access is made first.
  int IsResultInvariant() const;
  // Result simplification (1: faces and edges of one underlying surface or curve that the boolean
  // left split are merged; the journal reports the merged cells as images of their inputs).
  void SetResultSimplification(int iOn) { _simplify = iOn != 0; }
  int GetResultSimplification() const { return _simplify ? 1 : 0; }

  // Test hooks: the next iRuns runs of any dynamic boolean throw a ZOVTopObInError of the code
  // (MixPolyExactInputs by default) before computing; runs counted since the start.
  static void SetTestFailures(int iRuns, const ZOVTopErrorCode& iCode = ZOVTopErrors::MixPolyExactInputs);
  static long GetRunCount();
  // Results refused by the check before they were stored (ZOVBooleanCheck.h), since the start.
  static long GetRefusalCount();
  // Test hook: the next iRuns runs of any dynamic boolean answer no result and no error.
  static void SetTestNoResults(int iRuns);

  // Results made on first access (the raise, ZOVBooleanRaise.h). While a deferral scope is open (the
  // mechanical modeller opens one for each update of a part) and deferral is on, a union or removal of
  // one tool that fills an empty journal answers a body whose shape, and the journal's items, are
  // made when first read. Its input errors are thrown by the run as always; the modeller's own
  // failures come when the result is made. On by default.
  static void SetDeferral(int iOn);
  static int GetDeferral();
  static void EnterDeferralScope();
  static void LeaveDeferralScope();
  // Test hooks: the raises made since the start (runs of two booleans or more, each made by one
  // multi-tool boolean), and the booleans they took in.
  static long GetRaiseCount();
  static long GetRaisedBooleanCount();
  // Results left for the end of a run of updates (a host replaying many features): while on, an
  // update of a part whose one deferred result is a boolean on a made body, or on a result left
  // before, leaves that result deferred (LeaveResult, from the update pass). Read on the way, such
  // a result is made by its own boolean. MakeResultsLeft makes the last of each run left by the
  // raise; the results before it stay deferred, with the measures they will have when made
  // (GetRaisedMeasures). Turning it off forgets what was left.
  static void SetResultsLeft(int iOn);
  static int GetResultsLeft();
  static bool LeaveResult(ZOVBody* iBody);
  static void MakeResultsLeft();
  // 1: iBody is a result of a raised run, not made, with the volume and face count it will have
  // (oBound: what the volume's rounding may differ by from the body's measure once made); 2: iBody
  // was made by a raise while results were left, with its measures likewise (its volume measured
  // may differ by oBound from the one the booleans one by one would give); 0 otherwise.
  static int GetRaisedMeasures(const ZOVBody* iBody, double& oVolume, int& oFaces, double& oBound);
  // The body a deferred result's making gives its shape to (instead of a new body).
  void SetTarget(ZOVBody* iBody) { _target = iBody; }

 protected:
  void RunOperator() override;

 private:
  ZOVDynBooleanType _type;
  ZOVBody_var _body;
  ZOVListValZOVBody_var _tools;
  bool _invariant = false;
  bool _simplify = false;
  ZOVBody* _target = nullptr;
  std::shared_ptr<ZOVOccDeferredBoolean> _deferred;
  bool Defers() const;
  void Defer();
  // The road one by one: each tool's boolean on the result of the one before, the journal written
  // as the one boolean would. False when a boolean of the road fails.
  bool RunOneByOne();
  bool IsInvariant(bool iBodyKept, ZOVBody* iResult) const;
};

// Null when the factory or a body is missing.
ZOV_EXPORT ZOVDynBoolean* ZOVCreateDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType,
                                              ZOVBody* iBody1, ZOVBody* iBody2);
ZOV_EXPORT ZOVDynBoolean* ZOVCreateDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType,
                                              ZOVBody* iBody, const ZOVListPtrZOVBody& iTools);
// The same creation under the name the boolean features' runners use.
inline ZOVDynBoolean* ZOVVebbCreateDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType,
                                              ZOVBody* iBody1, ZOVBody* iBody2) {
  return ZOVCreateDynBoolean(iFactory, iTopData, iType, iBody1, iBody2);
}

#endif
