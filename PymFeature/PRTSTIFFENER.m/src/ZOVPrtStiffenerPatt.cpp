// What a pattern asks of a stiffener: its web closes against the part, so each instance is rebuilt;
// the specification is not carried into the instances.
#include "ZOVClassMacros.h"
#include "ZOVIPrtToPattern.h"

class ZOVPrtStiffenerPatt : public virtual ZOVIPrtToPattern {
  ZOVDeclareClass;

 public:
  int IsDesignIntentNeeded() override { return 1; }
  bool IsPatternable() override { return false; }
};

ZOVImplementClass(ZOVPrtStiffenerPatt, BOAImplementation, ZOVIPrtToPattern, "Stiffener");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtStiffenerPatt);
