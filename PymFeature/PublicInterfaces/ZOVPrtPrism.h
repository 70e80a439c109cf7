#ifndef ZOVPrtPrism_h
#define ZOVPrtPrism_h
// Builder of the pad and the pocket: the prism operations of their interfaces (ZOVIPrism) on the
// feature's attributes, and the prism's own shape computation in the contour-shape template build.
//
// The builder holds no state: every operation reads and writes the attributes of its owner (the
// feature object that made it) anew. Getters answer their default for a missing attribute,
// interface or sub-feature; setters then do nothing. Setters send the modification notification of
// what they changed through the feature's callback manager.
//
// Shape computation (ComputeShape): reads and checks the thin-solid values, the direction, the
// profile and the two limits; throws the prism family's input errors (catalog "ZOVPrtErrorMsg"):
//   PrtPrismInp7 (0x20007)  thin solid of null or negative thickness
//   PrtInt5 (0x20005)       no attribute access, or no direction axis, or no build manager
//   PrtSketchInp10 (0x20010) open profile where a closed one is needed (not for a thin solid)
//   PrtProfileInp1..4 (0x30001..4), PrtSketchInp11 (0x20011)  profile check failures
//   PrtPrismInp4 (0x20004)  null direction; PrtPrismInp3 (0x20003) direction in the profile plane
//   PrtPrismInp8 (0x20008)  null direction of a surface profile
//   PrtPrismInp1 (0x20001)  two length limits that cancel out
//   PrtProfileInp7 (0x30007) a surface profile of several domains
// then runs the platform's prism (ZOVTopPrism), or reuses the result of an earlier run whose
// inputs were identical (ZOVPrtPrismOpMngmentInput), names the result through the procedural
// report (the profile's elements under MfKeyExtrudedFrom, the limits' features under MfKeyBottom /
// MfKeyTop or their Geometry forms) and stores it as the feature's own shape. A failure in a build
// becomes a ZOVMfErrUpdate set on the feature (the template build keeps the previous result).
#include "ZOVIPrism.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVMathDirection.h"
#include "ZOVPrtContourShape.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;
class ZOVTopPrism;
struct ZOVPrtPrismRun;

class ZOV_EXPORT ZOVPrtPrism : public ZOVPrtContourShape {
 public:
  // The owner is the pad's or pocket's feature object. With the switch optim_update set, an
  // operator manager is registered with the feature's build manager (RegisterOperatorManager).
  explicit ZOVPrtPrism(ZOVBaseUnknown* iOwner);
  ~ZOVPrtPrism() override;

  // Completion of a feature instantiated without its sub-features, with the container's feature
  // factory (ZOVIPrtFactory): two limits ("Length" parameters for a pad, "Depth" otherwise), an
  // empty profile, a direction axis following it (reversed for a pocket), the inactive symmetry
  // relation, the two thin-solid thicknesses, all held and aggregated, and the configuration
  // stamped. A feature that has a direction axis, or a container without factory, is left as it is.
  void InitSpecification(const ZOVUnicodeString& iTypeName) override;
  int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;
  // 1: a preview's result is kept for the build that follows.
  int IsBuildShapeResultReused() override;

  // --- prism operations (the ZOVIPrism operations of the pad and pocket), in slot order
  ZOVIPrism_OPS(ZOV_DECLARE_METHOD)

  // Activates (1) or deactivates (0) the symmetry relation; activation throws
  // ZOVPrtPrismInputError "PrtPrismInp12" (0x20012) when the start length parameter refuses the end
  // length or the relation stays inactive.
  void SetSymmetryActive(int iActive);
  // 0 when the start length parameter's magnitude refuses the end length, else 1.
  int CheckSymmetryValue();
  // A feature holding its sketch directly (GetKeyPrismSketch) gets a profile holding that sketch.
  void MigrateSketchToProfile();

  // Journal clean-up before a prism result is named: after the inserted lists are lifted, items
  // that modify or subdivide cells into edges only (or into nothing) and creations of edges are
  // deactivated; unless iSurfaceProfile, created faces of the start and end caps forget their
  // construction objects. A new empty list is appended to the journal. iObject is not used.
  static void CleanJournal(ZOVBaseUnknown* iObject, ZOVRoxJournalList* iJournal, int iSurfaceProfile);

 private:
  // With the switch optim_update set, gives the feature's build manager an operator manager (once;
  // a feature object that is not yet tied to its feature registers at its first computation).
  void RegisterOperatorManager();
  // The steps of ComputeShape, in order.
  void ReadThinAndBuildSettings(ZOVPrtPrismRun& r, ZOVDynBooleanType iType);
  void ReadDirectionAndProfile(ZOVPrtPrismRun& r);
  void ReadLimitsAndBodyIn(ZOVPrtPrismRun& r);
  void CreatePrismReport(ZOVPrtPrismRun& r);
  void ChooseOperatorModes(ZOVPrtPrismRun& r);
  bool ReuseEarlierRun(ZOVPrtPrismRun& r);
  void RunPrismOperator(ZOVPrtPrismRun& r);
  // The profile body, its journal recorded with the operator's; oDimension its first domain's
  // lowest dimension (-1 without one).
  ZOVBody_var PrismProfileBody(ZOVPrtPrismRun& r, int& oDimension);
  void ConfigurePrismOperator(ZOVPrtPrismRun& r, ZOVTopPrism& op, int iProfileDimension);
  void StorePrismResult(ZOVPrtPrismRun& r);
  bool _managerRegistered = false;
};

#endif
