// Version of a pattern: the level of NewPolarity1 of its configuration; a new configuration gets
// that modification stamped.
#include "ZOVClassMacros.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"

class ZOVPrtPatternVersionManagement : public virtual ZOVIPrtVersionManagement {
  ZOVDeclareClass;

 public:
  HRESULT GetVersion(short& oLevel) override {
    oLevel = 0;
    if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetImpl())) {
      oLevel = (short)config->GetModificationLevel(NewPolarity1);
      config->Release();
    }
    return S_OK;
  }
  HRESULT IsLatestVersion(short&) override { return E_FAIL; }
  HRESULT UpgradeVersion() override {
    int created = 0;
    if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetImpl(), &created)) {
      if (created) config->AddModification(NewPolarity1);
      config->Release();
    }
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVPrtPatternVersionManagement, BOAImplementation, ZOVIPrtVersionManagement, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIPrtVersionManagement, ZOVPrtPatternVersionManagement);
