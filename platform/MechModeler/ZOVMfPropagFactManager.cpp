#define ZOV_FRAMEWORK_NAME "MechModeler"
// The propagation-factory manager of a feature container: a data extension of the container (it
// lives and dies with it) holding one reference on each registered factory.
#include "ZOVClassMacros.h"
#include "ZOVIContainer.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPropagationFactory.h"
#include "ZOVIMfSuperBRep.h"
#include "ZOVISpecObject.h"
#include "LifeCycleObject.h"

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

  ZOVISpecObject_var CreatePropagatedBRep(const ZOVUnicodeString& iType, const ZOVISpecObject_var& iInitial,
                                          int iFlags) override {
    if (!ZOVIMfBRep_var(iInitial.get())) return NULL_var;
    ZOVIContainer_var container(GetImpl());
    for (int i = 1; i <= _factories.Size(); ++i) {
      ZOVListValZOVUnicodeString types;
      _factories[i]->ListPropagationTypes(types);
      bool listed = false;
      for (int t = 1; t <= types.Size() && !listed; ++t) listed = types[t] == iType;
      if (!listed) continue;
      ZOVIMfPropagation_var propagation = _factories[i]->CreatePropagation(container, iType);
      if (!propagation) return NULL_var;
      ZOVIMfSuperBRep_var super(propagation.get());
      if (!super || FAILED(super->AddElement(ZOVBaseUnknown_var(iInitial.get())))) {
        if (LifeCycleObject_var life = LifeCycleObject_var(propagation.get())) life->remove(0);
        return NULL_var;
      }
      super->SetFlags(iFlags);
      propagation->Init(ZOVBaseUnknown_var(propagation.get()));
      return ZOVISpecObject_var(propagation.get());
    }
    return NULL_var;
  }

 private:
  ZOVListValZOVIMfPropagationFactory_var _factories;
};

ZOVImplementClass(ZOVMfPropagFactManagerExt, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementBOA(ZOVIMfPropagFactManager, ZOVMfPropagFactManagerExt);
