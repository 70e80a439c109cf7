#ifndef ZOVPrtFSetBack_h
#define ZOVPrtFSetBack_h
// Creation of a setback with its value parameter (the value given) and the orientation 1, in no
// blend vertex.
#include "ZOVPrtFBase.h"

class ZOVPrtFSetBack : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateSetBack(const ZOVIContainer_var& iContainer, double iValue);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
