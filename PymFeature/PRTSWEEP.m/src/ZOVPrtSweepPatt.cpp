// What a pattern asks of a rib or slot: each instance is rebuilt when a limit runs up to the next
// face; the specification is not carried into the instances.
#include "ZOVClassMacros.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVISweep.h"
#include "ZOVPrtStartUpNames.h"

class ZOVPrtSweepPatt : public virtual ZOVIPrtToPattern {
  ZOVDeclareClass;

 public:
  // A missing sweep raises the null-pointer error.
  int IsDesignIntentNeeded() override {
    ZOVISweep_var sweep(GetImpl());
    return sweep->GetLimitType(2) == strUpToNext || sweep->GetLimitType(1) == strUpToNext ? 1 : 0;
  }
  bool IsPatternable() override { return false; }
};

ZOVImplementClass(ZOVPrtSweepPatt, BOAImplementation, ZOVIPrtToPattern, "Sweep");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtSweepPatt);
