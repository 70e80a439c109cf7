// What a pattern asks of a pad or pocket.
#include "ZOVClassMacros.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtToPattern.h"

class ZOVPrtPrismPatt : public virtual ZOVIPrtToPattern {
  ZOVDeclareClass;

 public:
  // 0 only for a prism between two length limits over closed contours: each instance can then be
  // a copy. A missing profile or contour with two length limits raises the null-pointer error.
  int IsDesignIntentNeeded() override {
    ZOVIPrism_var prism(GetImpl());
    if (prism->GetEndType() != 0 || prism->GetStartType() != 0) return 1;
    ZOVIPrtProfile_var profile(prism->GetProfile().get());
    int n = profile->GetNbContours();
    for (int i = 1; i <= n; ++i) {
      ZOVIPrtContour_var contour;
      profile->GetContour(i, contour);
      if (!contour->IsClosed()) return 1;
    }
    return 0;
  }
  bool IsPatternable() override { return true; }
};

ZOVImplementClass(ZOVPrtPrismPatt, BOAImplementation, ZOVIPrtToPattern, "Prism");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtPrismPatt);
