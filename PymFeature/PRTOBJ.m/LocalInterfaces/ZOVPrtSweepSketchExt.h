#ifndef ZOVPrtSweepSketchExt_h
#define ZOVPrtSweepSketchExt_h
// The rib and slot check of a sketch (ZOVIPrtSweepSketch). A sketch without ZOVIPrtSketch passes.
#include "ZOVClassMacros.h"
#include "ZOVPrtSketchExtBase.h"

class ZOVPrtSweepSketchExt : public ZOVPrtSketchExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtSweepSketchExt();
  ~ZOVPrtSweepSketchExt() override;
  virtual int CheckSketch(int iFlag, int& oCode);
};

#endif
