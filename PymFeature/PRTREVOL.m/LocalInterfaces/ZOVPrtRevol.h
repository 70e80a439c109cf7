#ifndef ZOVPrtRevol_h
#define ZOVPrtRevol_h
// Builder of the shaft and the groove: the revolution operations of their interface (ZOVIRevol)
// on the feature's attributes, and the revolution's shape computation in the contour-shape template
// build.
//
// The builder holds no state: every operation reads and writes the attributes of its owner anew.
// The angles live in the two angle parameters (EndAngle, StartAngle); the limits' operations act
// on the limit sub-features when the feature holds them.
//
// Shape computation (ComputeShape): reads the thin-solid values, checks the angles and the profile,
// resolves the axis (the axis sub-feature, else the sketch's own axis) and runs the platform's
// revolution (ZOVTopRevol) from -StartAngle to EndAngle with its own boolean with the body in. With
// the limits held (HoldsLimits), a limit up to an element (a plane through the axis) is handed to the
// operator as an angular limit, which finds the angle; the other limit keeps its angle.
// Input errors (catalog "ZOVPrtErrorMsg"):
//   PrtPrismInp7 (0x20007)   thin solid of null, negative or undefined thickness
//   PrtRevolInp1 (0x20001)   no angle; PrtRevolInp4 (0x20004) more than a turn, or a negative turn
//   PrtRevolInp2 (0x20002)   no usable axis
//   PrtRevolInp3 (0x20003)   an open profile ending off the axis (not thin, no input feature; over
//                            a body such an end is extended along the axis: through all for a groove
//                            from level 3, up to next otherwise)
//   PrtRevolInp5 (0x20005)   a profile that cannot be revolved (contours on both sides of the axis)
//   PrtSketchInp10 (0x20010) an open profile where a closed one is needed
//   PrtRevolInp7 (0x20007)   a preview on the limits' road whose profile crosses the axis (the axis
//                            element is cleared; a build reports the operator's error)
//   PrtRevolInp10 (0x200010) an open profile off the axis kept on one side (SetSide) with a limit up
//                            to an element
//   PrtProfileInp1..4 (0x30001..4)  profile check failures
// A failure in a build becomes a ZOVMfErrUpdate set on the feature (the previous result stays).
// With the switch optim_update the feature's build manager holds an operator manager: a preview
// keeps its inputs and result, and the next computation with identical inputs takes that result
// back instead of running the operator; a build keeps no reference.
#include "ZOVIRevol.h"
#include "ZOVMathLine.h"
#include "ZOVPrtContourShape.h"

struct ZOVPrtRevolRun;
class ZOVTopRevol;

class ZOVPrtRevol : public ZOVPrtContourShape {
 public:
  explicit ZOVPrtRevol(ZOVBaseUnknown* iOwner);
  ~ZOVPrtRevol() override;

  int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;
  int IsBuildShapeResultReused() override;

  // --- revolution operations (ZOVIRevol), in slot order
  ZOVIRevol_OPS(ZOV_DECLARE_METHOD)

  // The axis sub-feature, made (CreateAxis1 of the container's factory) when the feature has none.
  void EnsureAxis();
  HRESULT ReverseAxis();
  int GetAxisReversed();
  // A feature holding its sketch directly gets a profile holding that sketch.
  void MigrateSketchToProfile();
  // The side and outer flags written without notification, their attributes added when missing.
  HRESULT WriteSide(int iSide);
  HRESULT WriteOuter(int iOuter);
  // Whether the angles and limiting elements live in the limit sub-features: the switch
  // prt_revol_upto is set and the feature holds both limits.
  bool HoldsLimits();

 private:
  // With the switch optim_update, gives the feature's build manager an operator manager (once).
  void RegisterOperatorManager();
  bool ReuseEarlierRun(ZOVPrtRevolRun& r);
  void ValidateProfile();
  void ReadInputs(ZOVPrtRevolRun& r, ZOVDynBooleanType iType);
  void CheckProfileAndAxis(ZOVPrtRevolRun& r);
  void ReadLimits(ZOVPrtRevolRun& r);
  void ChooseOpenEndLimit(const ZOVPrtRevolRun& r, int& oType, bool& oMerge);
  void GiveOpenEndLimits(const ZOVPrtRevolRun& r, ZOVTopRevol* iOperator);
  void CreateRevolReport(ZOVPrtRevolRun& r);
  void RunRevolOperator(ZOVPrtRevolRun& r);
  void StoreRevolResult(ZOVPrtRevolRun& r);
  [[noreturn]] void ThrowPreviewError(const ZOVPrtRevolRun& r, ZOVError* iCaught);
  bool _managerRegistered = false;
};

#endif
