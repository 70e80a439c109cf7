#ifndef ZOVPrtThreadProfileWire_h
#define ZOVPrtThreadProfileWire_h
// The profiles that the symbolic threads of holes and shafts turn about their axes: a polygon of
// lines joined by the older wire operator, and its filling on its plane.
#include <vector>

#include "ZOVGeoExport.h"
#include "ZOVMathPlane.h"
#include "ZOVMathPoint.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVTopData;

class ZOV_EXPORT ZOVPrtThreadProfileWire {
 public:
  // The lines from each point to the next and from the last back to the first (oLines, held by the
  // factory) joined into a wire body by ZOVCreateTopOldWire (no limits, no orientations), the
  // operator's setting called first when iSetting is not 0. Throws the operator's error.
  static ZOVBody_var MakeClosed(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const std::vector<ZOVMathPoint>& iPoints,
                                int iSetting, std::vector<ZOVCurve*>& oLines);
  // One line from iFrom to iTo as a one-curve wire (the operator run without its setting call).
  static ZOVBody_var MakeSegment(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathPoint& iFrom,
                                 const ZOVMathPoint& iTo, ZOVCurve*& oLine);

  // The planar face that fills a closed wire lying on iPlane: a plane surface with its limits, its
  // skin, the wire laid down on the skin and filled. The plane, skin and laid-down wire made on the
  // way are handed out (each may be null) for the caller to remove. The plane is made in iPlaneFactory
  // (iFactory when null), the skin, laid-down wire and face in iFactory. Throws the operators' errors.
  struct Filling {
    ZOVPlane* plane = nullptr;
    ZOVBody* skin = nullptr;
    ZOVBody* laidDown = nullptr;
    ZOVBody* face = nullptr;
  };
  static Filling FillOnPlane(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathPlane& iPlane, ZOVBody* iWire,
                             ZOVGeoFactory* iPlaneFactory = nullptr);
};

#endif
