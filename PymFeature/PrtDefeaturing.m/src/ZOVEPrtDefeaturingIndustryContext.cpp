// The industry a defeaturing works for, kept in its industry-type attribute.
#include "ZOVISpecAttrAccess.h"
#include "ZOVISurfacicIndustryContext.h"
#include "ZOVKeySetPym.h"

class ZOVEPrtDefeaturingIndustryContext : public virtual ZOVISurfacicIndustryContext {
  ZOVDeclareClass;

 public:
  HRESULT GetIndustryType(int& oType) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyDefeaturingIndustryType();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
    oType = access->GetInteger(key);
    return 0;
  }
  HRESULT SetIndustryType(int iType) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyDefeaturingIndustryType();
    if (!access || !access->HasAttribute(key)) return E_FAIL;
    if (access->TestAttributeValue(key) && access->GetInteger(key) == iType) return E_FAIL;
    access->SetInteger(key, iType);
    return 0;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingIndustryContext, BOAImplementation, ZOVISurfacicIndustryContext, "Defeaturing");
ZOVImplementBOA(ZOVISurfacicIndustryContext, ZOVEPrtDefeaturingIndustryContext);
