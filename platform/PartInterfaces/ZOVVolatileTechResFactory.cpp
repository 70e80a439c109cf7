// Makes factories that, once given a body, list those of its children that answer
// ZOVITerTechResToPropagateBase. SetBody has to come first, since the listing fails without a
// body. A switch shared by the whole process makes creation fail.
#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIVolatileTechResFactory.h"

#include "ZOVIDescendants.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVISpecObject.h"

namespace {

int gUnavailable = 0;

class ZOVVolatileTechResFactory : public ZOVIVolatileTechResFactory {
 public:
  HRESULT SetBody(const ZOVISpecObject_var& iBody) override {
    _body = iBody;
    return S_OK;
  }
  HRESULT GetTechResultsToPropagate(int iMode, ZOVIListZOVITerTechResToPropagate*& ioList) override {
    if (!_body) return E_FAIL;
    // A list passed in is kept and added to, not emptied.
    if (!ioList) ZOVCreateZOVIListZOVITerTechResToPropagate(ioList);
    auto* list = dynamic_cast<ZOVListZOVITerTechResToPropagate*>(ioList);
    ZOVIDescendants_var descendants(_body.get());
    // A mode other than 1 still succeeds, but adds nothing to the list.
    if (iMode != 1 || !list || !descendants) return S_OK;
    ZOVListValZOVISpecObject_var all;
    descendants->GetAllChildren(nullptr, all);
    for (const ZOVISpecObject_var& o : all)
      if (ZOVITerTechResToPropagateBase_var(o.get())) list->Append(ZOVBaseUnknown_var(o.get()));
    return S_OK;
  }

 private:
  ZOVISpecObject_var _body;
};

}  // namespace

HRESULT ZOVCreateZOVIVolatileTechResFactory(ZOVIVolatileTechResFactory*& oFactory) {
  // The switch is read at creation only, so factories already made keep working.
  oFactory = gUnavailable ? nullptr : new ZOVVolatileTechResFactory;
  return oFactory ? S_OK : E_FAIL;
}

void ZOVSetVolatileTechResFactoryUnavailable(int iOn) { gUnavailable = iOn; }
