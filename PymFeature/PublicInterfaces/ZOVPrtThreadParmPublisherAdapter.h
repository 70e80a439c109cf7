#ifndef ZOVPrtThreadParmPublisherAdapter_h
#define ZOVPrtThreadParmPublisherAdapter_h
// Base of the knowledge publisher of a feature with technological results (thread, hole): an
// object published or withdrawn makes the feature's technological results out of date, and its
// technological results start or stop watching it; the children are the mechanical feature's.
#include "ZOVMfOtherParmPublisherExt.h"

class ZOV_EXPORT ZOVPrtThreadParmPublisherAdapter : public ZOVMfOtherParmPublisherExt {
  ZOVDeclareClass;

 public:
  ZOVPrtThreadParmPublisherAdapter();
  ~ZOVPrtThreadParmPublisherAdapter() override;
  HRESULT Append(ZOVBaseUnknown* iChild) override;
  HRESULT RemoveChild(ZOVBaseUnknown* iChild) override;

 private:
  void Inform(ZOVBaseUnknown* iChild, bool iAdded);
};

#endif
