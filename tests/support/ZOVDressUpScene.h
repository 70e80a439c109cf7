#ifndef ZOVDressUpScene_h
#define ZOVDressUpScene_h
// One part for dress-up tests: box pads, then references to the cells of their results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShape.h"
#include "ZOVPadFixture.h"

namespace padfix {

struct P {
  double x, y, z;
};

class DressUpScene {
 public:
  PadPart _part;

  // A pad of the rectangle [x0,x1] x [y0,y1] at z = 0, iHeight high.
  ZOVISpecObject_var Box(double x0, double y0, double x1, double y1, double iHeight) {
    ZOVISpecObject_var pad = _part.Pad(_part.RectangleSketch(x0, y0, x1, y1), iHeight);
    EXPECT_EQ("", UpdateFailure(pad).key);
    return pad;
  }
  // References to the cells of that dimension of the feature's result nearest the points.
  static ZOVListValZOVISpecObject_var Select(const ZOVISpecObject_var& iFeature, const std::vector<P>& iPoints,
                                             int iDimension = 1) {
    ZOVListValZOVISpecObject_var list;
    for (const P& p : iPoints) {
      ZOVISpecObject_var r = ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(p.x, p.y, p.z), iDimension);
      EXPECT_TRUE(r != NULL_var);
      list.Append(r);
    }
    return list;
  }
};

// The feature built for a caller (a deferred result): the key of the error it throws ("" for none),
// its identifier, and the volume of the body it hands over (-1 for none).
inline std::string ManagedBuildKey(const ZOVISpecObject_var& iFeature, double& oHanded, long* oId = nullptr) {
  ZOVIPrtManageFeatBuild_var manage(iFeature.get());
  manage->StartBuild();
  manage->SetDeferredResult(1);
  std::string key;
  try {
    ZOVIShape_var(iFeature.get())->Build();
  } catch (ZOVError* e) {
    key = e->GetNLSMessageId();
    if (oId) *oId = e->GetId();
    e->Flush();
  }
  ZOVBody* handed = manage->GetResult(0);
  oHanded = handed ? Volume(handed) : -1.0;
  manage->EndManagedBuild();
  manage->SetDeferredResult(0);
  return key;
}

}  // namespace padfix

#endif
