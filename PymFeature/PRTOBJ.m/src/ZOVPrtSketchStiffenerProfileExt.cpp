/*
 * Lets a PRTSketch serve as a stiffener profile by handing its check to the object's own
 * ZOVIPrtStiffenerSketch.
 */
#include "ZOVPrtSketchStiffenerProfileExt.h"

#include "ZOVIPrtStiffenerSketch.h"

ZOVImplementClass(ZOVPrtSketchStiffenerProfileExt, BOAImplementation, ZOVIPrtStiffenerProfile, "PRTSketch");
ZOVImplementBOA(ZOVIPrtStiffenerProfile, ZOVPrtSketchStiffenerProfileExt);

ZOVPrtSketchStiffenerProfileExt::ZOVPrtSketchStiffenerProfileExt() = default;
ZOVPrtSketchStiffenerProfileExt::~ZOVPrtSketchStiffenerProfileExt() = default;

int ZOVPrtSketchStiffenerProfileExt::GetPointAndDirection(const ZOVBaseUnknown_var&, ZOVMathPoint&, ZOVMathDirection&, int&) { return 0; }

int ZOVPrtSketchStiffenerProfileExt::CheckProfile(int iFlag, int& oCode) {
  ZOVIPrtStiffenerSketch_var sketch(GetImpl());
  // Both the verdict and oCode then come from that check; 0x20001 below stands for an object
  // without the interface.
  if (sketch) return sketch->CheckSketch(iFlag, oCode);
  oCode = 0x20001;
  return 0;
}
