#ifndef ZOVPrtRevolSketchExt_h
#define ZOVPrtRevolSketchExt_h
// The shaft and groove check of a sketch (ZOVIPrtRevolSketch); the flag is not used.
#include "ZOVClassMacros.h"
#include "ZOVPrtSketchExtBase.h"

class ZOVPrtRevolSketchExt : public ZOVPrtSketchExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtRevolSketchExt();
  ~ZOVPrtRevolSketchExt() override;
  virtual int CheckSketch(int iFlag, int& oCode);
};

#endif
