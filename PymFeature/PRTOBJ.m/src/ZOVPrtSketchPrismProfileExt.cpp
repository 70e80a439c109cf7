/*
 * Lets a PRTSketch serve as a prism profile by handing its check, flag included, to the object's
 * own ZOVIPrtPrismSketch.
 */
#include "ZOVPrtSketchPrismProfileExt.h"

#include "ZOVIPrtPrismSketch.h"

ZOVImplementClass(ZOVPrtSketchPrismProfileExt, BOAImplementation, ZOVIPrtPrismProfile, "PRTSketch");
ZOVImplementBOA(ZOVIPrtPrismProfile, ZOVPrtSketchPrismProfileExt);

ZOVPrtSketchPrismProfileExt::ZOVPrtSketchPrismProfileExt() = default;
ZOVPrtSketchPrismProfileExt::~ZOVPrtSketchPrismProfileExt() = default;

int ZOVPrtSketchPrismProfileExt::GetPointAndDirection(const ZOVBaseUnknown_var&, ZOVMathPoint&, ZOVMathDirection&, int&) { return 0; }

int ZOVPrtSketchPrismProfileExt::CheckProfile(int iFlag, int& oCode) {
  ZOVIPrtPrismSketch_var sketch(GetImpl());
  if (sketch) return sketch->CheckSketch(iFlag, oCode);
  // An object without that interface is reported with the code of a sketch without contours.
  oCode = 0x20001;
  return 0;
}
