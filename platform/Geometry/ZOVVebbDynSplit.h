#ifndef ZOVVebbDynSplit_h
#define ZOVVebbDynSplit_h
// A solid split by one cutting element, given after construction: a plane, a body (a skin) or a
// surface. Side 1 keeps the material the cutter's normal points to, side 2 the other.
// Options:
//   SetCutterOption        0 the cutter as given (a plane within its own limits, a surface within its
//                          limits, a body as it is); 2 the cutter extended across the solid: a plane,
//                          and a body of one planar face, are then their plane across the whole solid;
//                          for any other body or surface the option is recorded as not honoured.
//   SetExtrapolationOption 1 (tangent) or 2 (curvature) extension of a surface or skin beyond its
//                          border: recorded as not honoured (the cutter used as far as it reaches);
//                          any other value is ignored.
// Journal and errors as ZOVDynSplit; Run throws ZOVTopOpInError NullInput without a cutter.
#include <string>
#include <vector>

#include "ZOVDynSplit.h"

class ZOV_EXPORT ZOVVebbDynSplit : public ZOVDynSplit {
 public:
  ZOVVebbDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, int iSide);
  ~ZOVVebbDynSplit() override;
  void SetCuttingPlane(ZOVPlane* iPlane);
  void SetCuttingBody(ZOVBody* iBody);
  void SetCuttingSurface(ZOVSurface* iSurface);
  void SetCutterOption(int iOption);
  void SetExtrapolationOption(int iOption);
  void Release() { delete this; }
  // The settings given, in their order ("plane", "body", "surface", "cutter 2", "extrapolation 1").
  const std::vector<std::string>& GetSettings() const { return _settings; }
  // The settings of the last such split that ran (tests).
  static std::vector<std::string> GetLastSettings();

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body, _cutter;
  ZOVSurface_var _surface;  // a plane or surface cutter
  bool _isPlane = false;
  int _cutterOption = 0;
  std::vector<std::string> _settings;
};

// Null without factory or body, or for a side other than 1 and 2.
ZOV_EXPORT ZOVVebbDynSplit* ZOVVebbCreateDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                  int iSide);

#endif
