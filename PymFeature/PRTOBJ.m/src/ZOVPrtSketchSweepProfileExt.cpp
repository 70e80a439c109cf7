/*
 * Lets a PRTSketch serve as a sweep profile by handing its check, flag included, to the object's
 * own ZOVIPrtSweepSketch.
 */
#include "ZOVPrtSketchSweepProfileExt.h"

#include "ZOVIPrtSweepSketch.h"

ZOVImplementClass(ZOVPrtSketchSweepProfileExt, BOAImplementation, ZOVIPrtSweepProfile, "PRTSketch");
ZOVImplementBOA(ZOVIPrtSweepProfile, ZOVPrtSketchSweepProfileExt);

ZOVPrtSketchSweepProfileExt::ZOVPrtSketchSweepProfileExt() = default;
ZOVPrtSketchSweepProfileExt::~ZOVPrtSketchSweepProfileExt() = default;

int ZOVPrtSketchSweepProfileExt::GetPointAndDirection(const ZOVBaseUnknown_var&, ZOVMathPoint&, ZOVMathDirection&, int&) { return 0; }

int ZOVPrtSketchSweepProfileExt::CheckProfile(int iFlag, int& oCode) {
  ZOVIPrtSweepSketch_var sketch(GetImpl());
  if (sketch) return sketch->CheckSketch(iFlag, oCode);
  // Reached only without that interface, so the caller still gets a code with the 0.
  oCode = 0x20001;
  return 0;
}
