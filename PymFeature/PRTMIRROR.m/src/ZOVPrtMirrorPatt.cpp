// The mirror's pattern object: the pattern base's answers of ZOVIPrtPatternObj (the sketches of a
// feature, the removal of the generating tool's copy of a sketch) for the mirror's code.
#include "ZOVIPrtPatternObj.h"
#include "ZOVPrtPatternBase.h"

class ZOVPrtMirrorPatt : public ZOVPrtPatternBase {
  ZOVDeclareClass;

 public:
  ZOVPrtMirrorPatt() = default;
  ~ZOVPrtMirrorPatt() override = default;

  // The mirror's grid is its feature object's; this object has none.
  ZOVMathGridOfVectors* GetTransfo() override { return nullptr; }
  const char* DefaultsPrefix() override { return "Mirror"; }
};

ZOVImplementClass(ZOVPrtMirrorPatt, BOAImplementation, ZOVBaseUnknown, "Mirror");
ZOVImplementTIE(ZOVIPrtPatternObj, ZOVPrtMirrorPatt);
