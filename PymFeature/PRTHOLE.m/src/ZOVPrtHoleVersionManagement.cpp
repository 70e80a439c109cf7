// Version of a hole: the level of ModifHoleRelimit it was stored with. The interface's first two
// operations are the hole's GetVersionLevel and IsRecentVersion.
#include "ZOVClassMacros.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVMfAlgoConfigServices.h"

class ZOVPrtHoleVersionManagement : public virtual ZOVIPrtVersionManagement {
  ZOVDeclareClass;

 public:
  // 0 without configuration.
  HRESULT GetVersionLevel(short& oLevel) {
    oLevel = 0;
    if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetImpl())) {
      oLevel = (short)config->GetModificationLevel(ModifHoleRelimit);
      config->Release();
    }
    return S_OK;
  }
  // Recent: levels 8 to 99, and 104 on.
  HRESULT IsRecentVersion(short& oRecent) {
    short level = 0;
    GetVersion(level);
    oRecent = (level >= 8 && level <= 99) || level >= 104 ? 1 : 0;
    return S_OK;
  }
  HRESULT GetVersion(short& oLevel) override { return GetVersionLevel(oLevel); }
  HRESULT IsLatestVersion(short& oRecent) override { return IsRecentVersion(oRecent); }
  HRESULT UpgradeVersion() override { return E_FAIL; }
};

ZOVImplementClass(ZOVPrtHoleVersionManagement, BOAImplementation, ZOVIPrtVersionManagement, "Hole");
ZOVImplementBOA(ZOVIPrtVersionManagement, ZOVPrtHoleVersionManagement);
