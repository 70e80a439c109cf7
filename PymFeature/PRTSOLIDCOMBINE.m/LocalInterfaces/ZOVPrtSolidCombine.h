#ifndef ZOVPrtSolidCombine_h
#define ZOVPrtSolidCombine_h
// Builder of the solid combine: the common volume of the two components' profiles, each extruded
// both ways along its own direction by a length beyond the part's extent (the geometry factory's
// GetLengthBeyondExtent), added to the solid by the template build.
// Input errors (catalog "ZOVPrtErrorMsg"):
//   PrtPrismInp4 (0x20004)    a component's direction is null
//   PrtSolCombInp5/6          the first / second direction lies in its profile's plane
//   PrtSolCombInp8/9          the first / second profile holds more than one element
//   PrtSketchInp1 (0x20001)   a profile holds no element
//   PrtPrismInp10 (0x20010)   a surface component cannot be extruded along its direction
//   PrtSolCombInp1 (0x20001)  the two directions are parallel
//   PrtInt4 (0x20004)         the two extrusions have no common volume (the operator's empty result)
// A failure in a build becomes a ZOVMfErrUpdate set on the feature (the previous result stays).
#include "ZOVPrtContourShape.h"

struct ZOVPrtSolidCombineRun;

class ZOVPrtSolidCombine : public ZOVPrtContourShape {
 public:
  explicit ZOVPrtSolidCombine(ZOVBaseUnknown* iOwner);
  ~ZOVPrtSolidCombine() override;

  int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;

 private:
  void ReadAndCheckInputs(ZOVPrtSolidCombineRun& r);
  void CreateCombineReport(ZOVPrtSolidCombineRun& r);
  // With an operator manager and an input identical to its reference, the kept body and copies of
  // its journals instead of the extrusions (a preview's result taken by the next build).
  bool ReuseEarlierRun(ZOVPrtSolidCombineRun& r);
  void RunExtrusions(ZOVPrtSolidCombineRun& r);
  // The extrusions' result kept with the input as the operator manager's reference.
  void KeepRun(ZOVPrtSolidCombineRun& r);
  void StoreCombineResult(ZOVPrtSolidCombineRun& r);
};

#endif
