#ifndef ZOVImplementationAdapter_h
#define ZOVImplementationAdapter_h
// The base of standalone implementations: an object that is its own implementation (no object it
// extends); it holds no state of its own.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"

class ZOV_EXPORT ZOVImplementationAdapter : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVImplementationAdapter();
  ~ZOVImplementationAdapter() override;
};

#endif
