/*
 * Lets a PRTSketch serve as a revolution profile by handing its check, flag included, to the
 * object's own ZOVIPrtRevolSketch.
 */
#include "ZOVPrtSketchRevolProfileExt.h"

#include "ZOVIPrtRevolSketch.h"

ZOVImplementClass(ZOVPrtSketchRevolProfileExt, BOAImplementation, ZOVIPrtRevolProfile, "PRTSketch");
ZOVImplementBOA(ZOVIPrtRevolProfile, ZOVPrtSketchRevolProfileExt);

ZOVPrtSketchRevolProfileExt::ZOVPrtSketchRevolProfileExt() = default;
ZOVPrtSketchRevolProfileExt::~ZOVPrtSketchRevolProfileExt() = default;

int ZOVPrtSketchRevolProfileExt::GetPointAndDirection(const ZOVBaseUnknown_var&, ZOVMathPoint&, ZOVMathDirection&, int&) { return 0; }

int ZOVPrtSketchRevolProfileExt::CheckProfile(int iFlag, int& oCode) {
  ZOVIPrtRevolSketch_var sketch(GetImpl());
  if (sketch) return sketch->CheckSketch(iFlag, oCode);
  // Set only when that interface is missing; otherwise the code is the one CheckSketch gives.
  oCode = 0x20001;
  return 0;
}

// Accepts each open profile without looking at it.
HRESULT ZOVPrtSketchRevolProfileExt::CheckOpenProfileForRevolution() { return S_OK; }
