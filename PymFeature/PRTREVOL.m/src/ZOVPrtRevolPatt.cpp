// What a pattern asks of a shaft or groove.
#include "ZOVClassMacros.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVIRevol.h"
#include "ZOVPrtRevolUpToGate.h"

class ZOVPrtRevolPatt : public virtual ZOVIPrtToPattern {
  ZOVDeclareClass;

 public:
  // 1 only with the limits held in the limit sub-features (switch prt_revol_upto, limits valued,
  // level granted) and a limit up to an element or an open contour in the profile.
  int IsDesignIntentNeeded() override {
    ZOVIRevol_var revol(GetImpl());
    if (!revol || !ZOVPrtRevolUpToGateOpen(GetImpl())) return 0;
    if (revol->GetEndLimitType() != 0 || revol->GetStartLimitType() != 0) return 1;
    ZOVIPrtProfile_var profile(revol->GetProfile().get());
    const int n = profile ? profile->GetNbContours() : 0;
    for (int i = 1; i <= n; ++i) {
      ZOVIPrtContour_var contour;
      profile->GetContour(i, contour);
      if (contour && !contour->IsClosed()) return 1;
    }
    return 0;
  }
  bool IsPatternable() override { return true; }
};

ZOVImplementClass(ZOVPrtRevolPatt, BOAImplementation, ZOVIPrtToPattern, "Revol");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtRevolPatt);
