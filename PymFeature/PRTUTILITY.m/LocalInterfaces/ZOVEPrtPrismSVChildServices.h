#ifndef ZOVEPrtPrismSVChildServices_h
#define ZOVEPrtPrismSVChildServices_h
// Which children of a pad or pocket the specification tree shows: B-rep references yes,
// parameters no, the prism's own inputs (profile and its elements, direction, limits and their
// limiting elements) no, anything else yes. Created by class name (no state).
#include "ZOVClassMacros.h"
#include "ZOVIPrtPrismSVChildServices.h"

class ZOVEPrtPrismSVChildServices : public virtual ZOVIPrtPrismSVChildServices {
  ZOVDeclareClass;

 public:
  ZOVEPrtPrismSVChildServices();
  ~ZOVEPrtPrismSVChildServices() override;

  HRESULT GetChildVisibility(ZOVISpecObject_var& iPrism, int iUnused, ZOVBaseUnknown* iChild, int& oCode) override;
};

#endif
