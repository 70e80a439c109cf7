#ifndef ZOVPrtSweep_h
#define ZOVPrtSweep_h
// Builder of the rib and the slot: the sweep operations of their interface (ZOVISweep) on the
// feature's attributes, and the sweep's shape computation in the contour-shape template build.
//
// The builder holds no state: every operation reads and writes the attributes of its owner anew
// (the profile and center-curve sub-features, the older direct attributes read as a fallback and
// retired by SetProfile and SetCenterCurve, the reference surface, the limits, the pulling
// direction, the thin-solid values and the twist options). It never reuses an earlier run.
//
// Shape computation (ComputeShape): checks the thin-solid values, the profile (closed contours
// unless thin), the center curve (one wire) and the limits (none, or up to the next face of the body
// before the sweep), lays the curve onto a support that is not one infinite plane, then runs the
// platform's sweep (ZOVTopSweep) of the profile along the curve, with the pulling direction as
// binormal when one is defined, and the switches of the twist level the feature was made at. With the
// profile moved to the path, each wire of the path is swept from a copy of the profile placed at
// its start (ZOVIPrtSweep's positioning), and the sweeps are united in one boolean. Swept once over
// a body (switch prt_no_both_mode_sweep 0), the operator combines the sweep with the body itself and
// hands both to the build manager (both mode).
// Input errors (catalog "ZOVPrtErrorMsg"), from the profile's and the center curve's check statuses:
//   PrtPrismInp7 (0x20007)    thin solid of null, negative or undefined thickness
//   PrtSketchInp10 (0x20010)  an open profile, not thin (also over a body: it is not closed against it)
//   PrtSketchInp8 (0x20008)   several contours, one of them open, not thin
//   PrtSketchInp6 (0x20006)   a profile or center curve holding a point
//   PrtSketchInp5 (0x20005)   another refused profile, or a center curve that is not one wire (not
//                             moved to the path), its message naming the sketch element
//   PrtSketchInp1 (0x20001)   the same without an element
//   PrtInt3 (0x20003)         a profile or center curve object that is none
//   PrtSweepInp6 (0x20006)    a support reference that selects a cell but gives no surface
//   PrtSweepInp2 (0x20002)    a profile lying in the plane of the path, not moved to the path
//   PrtSweepInp9 (0x20009)    a center curve that cannot be laid onto its support
//   PrtSweepInp8 (0x20008)    a preview whose section turns over itself (shown without the check);
//                             in a build, the diagnostic of TopOpInSweepTwisted (7027)
//   PrtSweepInp11 (0x200011)  a start limit up to next without a body before the sweep
//   PrtInt2 (0x20002)         a limit other than none or up to next
//   PrtSweepInp10 (0x200010)  a wire of the path starting along the anchor (profile moved to it)
//   PrtInp1 (0x20001)         a path that cannot be split into its wires (profile moved to it)
//   PrtSweepInp1 (0x20001)    GetDirection without a pulling direction
// A failure in a build becomes a ZOVMfErrUpdate set on the feature (the previous result stays).
#include "ZOVGeoFactory.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVISweep.h"
#include "ZOVPrtContourShape.h"

struct ZOVPrtSweepRun;
class ZOVTopData;
class ZOVTopSweep;
class ZOVRoxJournalList;

class ZOVPrtSweep : public ZOVPrtContourShape {
 public:
  explicit ZOVPrtSweep(ZOVBaseUnknown* iOwner);
  ~ZOVPrtSweep() override;

  int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;
  // The sweep of the profile along the center curve between the limits (either may be null), stored
  // through the procedural report or handed to the build manager; the swept body (held by the part's
  // factory iFactory, on which the operators run), null when nothing was made. Throws on failure.
  ZOVBody* ComputeSweepShape(ZOVGeoFactory_var& iFactory, ZOVISpecObject_var& iProfile, ZOVISpecObject_var& iCenterCurve,
                             ZOVIPrtSimpleLimit_var& iStartLimit, ZOVIPrtSimpleLimit_var& iEndLimit,
                             ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration);

  // --- sweep operations (ZOVISweep), in slot order
  ZOVISweep_OPS(ZOV_DECLARE_METHOD)

  // The older direct attributes, attached to the part's tool and unset.
  void DetachOldProfile();
  void DetachOldCenterCurve();
  // The pulling-direction axis, made (CreateAxis1FromPointAndVector, zero) when the feature has none.
  ZOVISpecObject_var EnsureDirection();
  // The ends of the path (or of its iPiece-th wire, from 1; 0 for the whole path) reported into the
  // journal: each end vertex created (information 1 at the start, 2 at the end; for a piece, a
  // merged information numbered by the piece, named "piece-end") and deleted; then every creation
  // of the journal without information gets information 0, and those of the path's ends forget
  // their construction objects (below twist level 5: every creation numbered 1 or 2).
  void ReportPathEnds(ZOVRoxJournalList* iJournal, ZOVBody* iPath, int iPiece);

 private:
  void ReadInputs(ZOVPrtSweepRun& r, ZOVDynBooleanType iType);
  void CheckProfileAndPath(ZOVPrtSweepRun& r, const ZOVISpecObject_var& iProfile, const ZOVISpecObject_var& iCenterCurve);
  void ReadLimits(ZOVPrtSweepRun& r, ZOVIPrtSimpleLimit_var* iLimits[2]);
  void ReadPullingDirection(ZOVPrtSweepRun& r);
  void ChooseBothMode(ZOVPrtSweepRun& r);
  void CreateSweepReport(ZOVPrtSweepRun& r);
  void RunSweepOperator(ZOVPrtSweepRun& r);
  void StoreSweepResult(ZOVPrtSweepRun& r);
  ZOVBody* MoveBody(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody* iBody);
  void LayPathOnSupport(ZOVPrtSweepRun& r, ZOVTopData* iTopData);
  void GiveLimits(ZOVPrtSweepRun& r, ZOVTopSweep* iOperator);
  void GiveTwistSettings(ZOVPrtSweepRun& r, ZOVTopSweep* iOperator);
  ZOVBody* SweepOnce(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody* iProfile, ZOVBody* iPath, int iPiece);
  ZOVBody* UniteBodies(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody* iFirst, ZOVListPtrZOVBody& iOthers, bool iRemove);
  ZOVBody* SweepAlongEachWire(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody_var& iProfile);
};

#endif
