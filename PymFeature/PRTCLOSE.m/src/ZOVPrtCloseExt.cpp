// The close surface's private extension: the flag of a skin that bounded no volume, kept with the
// extension object, and the feature's colour mode.
#include "ZOVClassMacros.h"
#include "ZOVIClose.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtBooleanNames.h"

class ZOVPrtCloseExt : public virtual ZOVIPrtClose {
  ZOVDeclareClass;

 public:
  void SetBuildErrorFlag(int iFlag) override { _buildError = iFlag; }
  int GetBuildErrorFlag() override { return _buildError; }

  HRESULT GetColorMode(unsigned char& oMode) override {
    oMode = 0;
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(PrtColorMode) : nullptr;
    if (!key || !access->HasAttribute(key)) return E_FAIL;
    int value = 0;
    if (access->TestAttributeValue(key)) access->GetIntegerValue(key, value);
    oMode = value ? 1 : 0;
    return S_OK;
  }
  HRESULT SetColorMode(unsigned char& iMode) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(PrtColorMode) : nullptr;
    if (!key || !access->HasAttribute(key)) return E_FAIL;
    return access->SetInteger(key, iMode ? 1 : 0);
  }

 private:
  int _buildError = 0;
};

ZOVImplementClass(ZOVPrtCloseExt, DataExtension, ZOVIPrtClose, "CloseSurface");
ZOVImplementBOA(ZOVIPrtClose, ZOVPrtCloseExt);
