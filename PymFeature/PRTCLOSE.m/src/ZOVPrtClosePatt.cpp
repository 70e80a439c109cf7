// Patternability of the close surface: it is not offered to patterns.
#include "ZOVClassMacros.h"
#include "ZOVIPrtToPattern.h"

class ZOVPrtClosePatt : public virtual ZOVIPrtToPattern {
  ZOVDeclareClass;

 public:
  int IsDesignIntentNeeded() override { return 0; }
  bool IsPatternable() override { return false; }
};

ZOVImplementClass(ZOVPrtClosePatt, BOAImplementation, ZOVIPrtToPattern, "CloseSurface");
ZOVImplementBOA(ZOVIPrtToPattern, ZOVPrtClosePatt);
