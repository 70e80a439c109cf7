#ifndef ZOVPrtFGenerativeTool_h
#define ZOVPrtFGenerativeTool_h
// Creation of a generating tool ("GenerativeTool"): the body a pattern or a mirror keeps its
// copies of features in; inserted nowhere, the caller aggregates it.
#include "ZOVPrtFBase.h"

class ZOVPrtFGenerativeTool : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateGenerativeTool(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
