#ifndef ZOVPrtStiffenerSketchExt_h
#define ZOVPrtStiffenerSketchExt_h
// The stiffener check of a sketch (ZOVIPrtStiffenerSketch); the flag is not used.
#include "ZOVClassMacros.h"
#include "ZOVPrtSketchExtBase.h"

class ZOVPrtStiffenerSketchExt : public ZOVPrtSketchExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtStiffenerSketchExt();
  ~ZOVPrtStiffenerSketchExt() override;
  virtual int CheckSketch(int iFlag, int& oCode);
};

#endif
