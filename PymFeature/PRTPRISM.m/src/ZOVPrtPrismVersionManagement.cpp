// Version of a pad or pocket: the level of ModifPrismRelimit it was stored with.
#include "ZOVClassMacros.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVMfAlgoConfigServices.h"

class ZOVPrtPrismVersionManagement : public virtual ZOVIPrtVersionManagement {
  ZOVDeclareClass;

 public:
  HRESULT GetVersion(short& oLevel) override {
    // Without a configuration the level stays 0 and the status is still S_OK, so IsLatestVersion
    // then answers 0.
    oLevel = 0;
    if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetImpl())) {
      oLevel = (short)config->GetModificationLevel(ModifPrismRelimit);
      // The reference obtained from GetConfiguration is given back once the level is read.
      config->Release();
    }
    return S_OK;
  }
  HRESULT IsLatestVersion(short& oLatest) override {
    short level = 0;
    GetVersion(level);
    // Level 5 gives 0, while 6 and above give 1.
    oLatest = level >= 6 ? 1 : 0;
    return S_OK;
  }
  HRESULT UpgradeVersion() override { return E_FAIL; }
};

ZOVImplementClass(ZOVPrtPrismVersionManagement, BOAImplementation, ZOVIPrtVersionManagement, "Prism");
ZOVImplementBOA(ZOVIPrtVersionManagement, ZOVPrtPrismVersionManagement);
