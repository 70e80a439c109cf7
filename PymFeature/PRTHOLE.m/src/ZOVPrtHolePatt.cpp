// Patternability of a hole: patterns copy it, asking for its design intent unless its depth is a
// length.
#include "ZOVClassMacros.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtToPattern.h"

class ZOVPrtHolePatt : public virtual ZOVIPrtToPattern {
  ZOVDeclareClass;

 public:
  int IsDesignIntentNeeded() override {
    ZOVINewHole_var hole(GetImpl());
    ZOVISpecObject_var limitObject;
    if (hole) hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    return limit && limit->GetLimitType() != 0 ? 1 : 0;
  }
  bool IsPatternable() override { return true; }
};

ZOVImplementClass(ZOVPrtHolePatt, BOAImplementation, ZOVIPrtToPattern, "Hole");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtHolePatt);
