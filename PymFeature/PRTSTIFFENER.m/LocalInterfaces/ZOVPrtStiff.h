#ifndef ZOVPrtStiff_h
#define ZOVPrtStiff_h
// Builder of the stiffener: the profile extruded by the platform's prism with the body in as
// operand and limiting body, added to the solid by the template build.
//   mode 0 (from side): the open profile closed against the body on the depth side, extruded along
//     the sketch's normal by half the thickness each way (symmetric), else by the thickness top
//     backward and the thickness forward;
//   mode 1 (from top): the profile extruded along the normal (times the depth direction) up to the
//     body, as a thin solid of the thickness and the thickness top (half the thickness each side
//     when symmetric).
// The builder holds no data: every input is read from the feature (ZOVIStiffener, ZOVIPrtStiffener).
// Input errors (catalog "ZOVPrtErrorMsg"):
//   PrtStiffInp1 (0x20001)   a thickness ZOVIPrtStiffener::CheckThickness refuses
//   PrtSketchInp3/4/6        the profile fails the stiffener check (mode 0): closed, several
//                            contours, an isolated point; PrtSketchInp1 or PrtProfileInp3 otherwise
//   PrtInt1 (0x20001)        a preview of a feature with a feature in but no body in
// The build manager's placement moves the profile and turns the direction, for one computation.
// A failure in a build becomes a ZOVMfErrUpdate set on the feature (the previous result stays).
// With the switch optim_update the feature's build manager holds an operator manager: a preview
// keeps its inputs and result, the next computation with identical inputs takes it back instead of
// running the prism; a build keeps no reference.
#include "ZOVIPrtProfile.h"
#include "ZOVPrtContourShape.h"

struct ZOVPrtStiffRun;
class ZOVGeoFactory;
class ZOVTopData;

class ZOVPrtStiff : public ZOVPrtContourShape {
 public:
  explicit ZOVPrtStiff(ZOVBaseUnknown* iOwner);
  ~ZOVPrtStiff() override;

  int ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) override;
  int IsBuildShapeResultReused() override;

  // The stiffener's extrusion of the profile, made in iFactory: the feature's shape (stored through
  // the procedural report or handed to the build manager), null without the feature's interfaces,
  // build manager or profile. A failure undoes what it made and throws the error on unchanged.
  ZOVBody* ComputeStiffenerShape(ZOVGeoFactory* iFactory, const ZOVIPrtProfile_var& iProfile, ZOVDynBooleanType iType,
                                 int iFlag, ZOVSoftwareConfiguration** ioConfiguration);

 private:
  void ReadAndCheckInputs(ZOVPrtStiffRun& r, ZOVDynBooleanType iType);
  void CreateStiffenerReport(ZOVPrtStiffRun& r);
  bool ReuseEarlierRun(ZOVPrtStiffRun& r);
  void RunExtrusion(ZOVPrtStiffRun& r);
  ZOVBody* PlaceProfile(ZOVPrtStiffRun& r, ZOVTopData* iTopData, ZOVBody* iProfile);
  bool _managerRegistered = false;
};

#endif
