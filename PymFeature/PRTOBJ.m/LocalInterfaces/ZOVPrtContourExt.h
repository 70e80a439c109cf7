#ifndef ZOVPrtContourExt_h
#define ZOVPrtContourExt_h
// ZOVIPrtContour of a contour: the seven contour queries, passed on to the contour. The side of a
// body that the single probe leaves undecided comes from the probes along the contour's edges.
#include "ZOVClassMacros.h"
#include "ZOVPrtContourExtBase.h"

class ZOVPrtContourExt : public ZOVPrtContourExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtContourExt();
  ~ZOVPrtContourExt() override;
};

#endif
