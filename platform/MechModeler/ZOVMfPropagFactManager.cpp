#define ZOV_FRAMEWORK_NAME "MechModeler"
// The propagation-factory manager of a feature container: a data extension of the container (it
// lives and dies with it) holding one reference on each registered factory.
#include "ZOVClassMacros.h"
#include "ZOVIMfPropagationFactory.h"

class ZOVMfPropagFactManagerExt : public virtual ZOVIMfPropagFactManager {
  ZOVDeclareClass;

 public:
  ZOVIMfPropagationFactory_var GetFactory(const ZOVUnicodeString& iName) override {
    for (int i = 1; i <= _factories.Size(); ++i) {
      ZOVUnicodeString name;
      _factories[i]->GetFactoryName(name);
      if (name == iName) return _factories[i];
    }
    return NULL_var;
  }
  HRESULT RegisterFactory(ZOVIMfPropagationFactory* iFactory) override {
    if (!iFactory) return E_INVALIDARG;
    ZOVUnicodeString name;
    iFactory->GetFactoryName(name);
    if (name.GetLengthInChar() == 0) return E_INVALIDARG;
    if (GetFactory(name)) return E_FAIL;
    _factories.Append(ZOVIMfPropagationFactory_var(iFactory));
    return S_OK;
  }
  int GetFactoryCount() override { return _factories.Size(); }

 private:
  ZOVListValZOVIMfPropagationFactory_var _factories;
};

ZOVImplementClass(ZOVMfPropagFactManagerExt, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementBOA(ZOVIMfPropagFactManager, ZOVMfPropagFactManagerExt);
