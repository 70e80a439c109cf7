#ifndef ZOVPrtExtrusionDomain_h
#define ZOVPrtExtrusionDomain_h
// Read access to an extrusion domain's attributes ("ExtrusionDomain"): its profile, its two limits
// and the feature holding its result.
#include "ZOVClassMacros.h"
#include "ZOVIPrtExtrusionDomain.h"

class ZOV_EXPORT ZOVPrtExtrusionDomain : public virtual ZOVIPrtExtrusionDomain {
  ZOVDeclareClass;

 public:
  ZOVPrtExtrusionDomain();
  ~ZOVPrtExtrusionDomain() override;

  HRESULT GetProfile(ZOVISpecObject_var& oProfile) override;
  HRESULT GetEndLimit(ZOVISpecObject_var& oLimit) override;
  HRESULT GetStartLimit(ZOVISpecObject_var& oLimit) override;
  HRESULT GetResult(ZOVISpecObject_var& oResult) override;

 private:
  HRESULT Read(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oObject);
};

#endif
