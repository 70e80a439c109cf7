#ifndef ZOVExtensionAdapter_h
#define ZOVExtensionAdapter_h
// The base of data extensions: an object kept with the object it extends (its GetImpl) for as long
// as that object lives; it holds no state of its own.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"

class ZOV_EXPORT ZOVExtensionAdapter : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVExtensionAdapter();
  ~ZOVExtensionAdapter() override;
};

#endif
