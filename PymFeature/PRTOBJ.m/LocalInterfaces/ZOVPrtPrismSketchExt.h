#ifndef ZOVPrtPrismSketchExt_h
#define ZOVPrtPrismSketchExt_h
// The pad and pocket check of a sketch (ZOVIPrtPrismSketch).
#include "ZOVClassMacros.h"
#include "ZOVPrtSketchExtBase.h"

class ZOVPrtPrismSketchExt : public ZOVPrtSketchExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtPrismSketchExt();
  ~ZOVPrtPrismSketchExt() override;
  virtual int CheckSketch(int iFlag, int& oCode);
};

#endif
