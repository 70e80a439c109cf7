// Version of a hole: the level of ModifHoleRelimit it was stored with.
#include "ZOVClassMacros.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVMfAlgoConfigServices.h"

class ZOVPrtHoleVersionManagement : public virtual ZOVIPrtVersionManagement {
  ZOVDeclareClass;

 public:
  HRESULT GetVersion(short& oLevel) override {
    oLevel = 0;
    if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetImpl())) {
      oLevel = (short)config->GetModificationLevel(ModifHoleRelimit);
      config->Release();
    }
    return S_OK;
  }
  // Recent: levels 8 to 99, and 104 on.
  HRESULT IsLatestVersion(short& oRecent) override {
    short level = 0;
    GetVersion(level);
    oRecent = (level >= 8 && level <= 99) || level >= 104 ? 1 : 0;
    return S_OK;
  }
  HRESULT UpgradeVersion() override { return E_FAIL; }
};

ZOVImplementClass(ZOVPrtHoleVersionManagement, BOAImplementation, ZOVIPrtVersionManagement, "Hole");
ZOVImplementBOA(ZOVIPrtVersionManagement, ZOVPrtHoleVersionManagement);
