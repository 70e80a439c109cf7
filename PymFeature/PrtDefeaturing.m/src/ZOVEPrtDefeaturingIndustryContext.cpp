// The industry a defeaturing works for, kept in its industry-type attribute.
#include "ZOVISpecAttrAccess.h"
#include "ZOVISurfacicIndustryContext.h"
#include "ZOVPrtStartUpNames.h"

// Reads and writes one integer attribute, whose key both methods look up by name at each call. A
// null access gives a null key, so testing the key also protects the access pointer used after it.
class ZOVEPrtDefeaturingIndustryContext : public virtual ZOVISurfacicIndustryContext {
  ZOVDeclareClass;

 public:
  HRESULT GetIndustryType(int& oType) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey_var key = Key(access);
    // On failure oType is left as the caller set it.
    if (!key || !access->HasAttribute(key.get()) || !access->TestAttributeValue(key.get())) return E_FAIL;
    oType = access->GetInteger(key.get());
    return 0;
  }
  HRESULT SetIndustryType(int iType) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey_var key = Key(access);
    if (!key || !access->HasAttribute(key.get())) return E_FAIL;
    // Writing the value already held returns E_FAIL and leaves the attribute alone: with 2 stored,
    // setting 2 fails and setting 3 succeeds. An attribute without value accepts whatever it is
    // given.
    if (access->TestAttributeValue(key.get()) && access->GetInteger(key.get()) == iType) return E_FAIL;
    access->SetInteger(key.get(), iType);
    return 0;
  }

 private:
  // The industry-type attribute's key, found by its name; the holder gives it back.
  static ZOVISpecAttrKey_var Key(const ZOVISpecAttrAccess_var& iAccess) {
    ZOVISpecAttrKey_var key;
    // Attach takes over the pointer FindAttrKey returns.
    if (iAccess) key.Attach(iAccess->FindAttrKey(strIndustryType));
    return key;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingIndustryContext, BOAImplementation, ZOVISurfacicIndustryContext, "Defeaturing");
ZOVImplementBOA(ZOVISurfacicIndustryContext, ZOVEPrtDefeaturingIndustryContext);
