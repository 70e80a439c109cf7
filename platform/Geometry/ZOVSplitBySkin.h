#ifndef ZOVSplitBySkin_h
#define ZOVSplitBySkin_h
// A solid split by a skin (a skin body, or the skin of a plane or of a surface within its own
// limits), the pieces of one side kept; the cut itself is ZOVDynSplit's. Settings, in the order a
// caller gives them:
//   SetSide          0 keeps the material the skin's normals point to, 1 the other (0 by default);
//   SetExtrapolation 0 uses the skin as it is; 2 asks for the skin extended across the solid: a
//                    plane then cuts the whole solid, any other skin is used as far as it reaches
//                    (recorded as not honoured);
//   SetSingleFace    the skin is one face; recorded as not honoured for a skin of several faces.
// Journal and errors as ZOVDynSplit; Run throws ZOVTopOpInError NullInput for a side other than 0
// and 1.
#include <string>
#include <vector>

#include "ZOVDynSplit.h"

class ZOV_EXPORT ZOVSplitBySkin : public ZOVDynSplit {
 public:
  ZOVSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin, ZOVSurface* iSurface);
  ~ZOVSplitBySkin() override;
  void SetSide(int iSide);
  void SetExtrapolation(int iMode);
  void SetSingleFace(bool iOn);
  // The settings given, in their order ("side 0", "extrapolation 2", "single face 1").
  const std::vector<std::string>& GetSettings() const { return _settings; }
  // The settings of the last split by skin that ran (tests).
  static std::vector<std::string> GetLastSettings();

 protected:
  void RunOperator() override;

 private:
  ZOVSurface_var _surface;
  int _sideKept = 0, _extrapolation = 0;
  bool _singleFace = false;
  std::vector<std::string> _settings;
};

// Null without factory, body or splitting element.
ZOV_EXPORT ZOVSplitBySkin* ZOVCreateSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                ZOVPlane* iPlane);
ZOV_EXPORT ZOVSplitBySkin* ZOVCreateSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                ZOVBody* iSkin);
ZOV_EXPORT ZOVSplitBySkin* ZOVCreateSplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                ZOVSurface* iSurface);

#endif
