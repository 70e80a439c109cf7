#ifndef ZOVPrtMultiPrismSketchExt_h
#define ZOVPrtMultiPrismSketchExt_h
// The multi-pad and multi-pocket check of a sketch (ZOVIPrtMultiPrismSketch): an isolated point
// gives 0x20006; no edge or a wire that crosses itself 0x20001; with a limit other than 0, more
// regions than the limit 0x50001. Regions are counted on the sketch's regularised body.
#include "ZOVClassMacros.h"
#include "ZOVPrtSketchExtBase.h"

class ZOVPrtMultiPrismSketchExt : public ZOVPrtSketchExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtMultiPrismSketchExt();
  ~ZOVPrtMultiPrismSketchExt() override;
  virtual int CheckSketch(int iLimit, int& oCode);
};

#endif
