#define ZOV_FRAMEWORK_NAME "Knowledge"
// Knowledge types of feature kinds, made from the class tree of late types, and features as their
// instances.
#include <map>
#include <string>

#include "ZOVClassMacros.h"
#include "ZOVIInstance.h"
#include "ZOVMetaClass.h"
#include "ZOVVogImpl.h"

namespace {

ZOVIType* TypeOfClass(ZOVMetaClass* iClass);

// A type stands for a class of the tree; its super type follows the class's base as it is now (a
// catalog opened later places start-ups under their bases).
class KnwType : public ZOVIType {
 public:
  explicit KnwType(const std::string& iName) : _name(iName) {}
  ZOVUnicodeString GetName() override { return _name.c_str(); }
  ZOVIType_var GetSuperType() override {
    ZOVMetaClass* m = fct_LookupMetaObject(_name.c_str());
    return TypeOfClass(m ? m->GetBaseMetaObject() : nullptr);
  }
  int IsSubTypeOf(ZOVIType* iType) override {
    if (!iType) return 0;
    return ZOVIsLateTypeKindOf(_name.c_str(), iType->GetName().ConvertToChar()) ? 1 : 0;
  }

 private:
  std::string _name;
};

// The types made so far, by name (they live with the process, as the dictionary).
std::map<std::string, ZOVIType_var>& Types() {
  static auto* types = new std::map<std::string, ZOVIType_var>;
  return *types;
}

ZOVIType* TypeOfClass(ZOVMetaClass* iClass) {
  if (!iClass) return nullptr;
  ZOVIType_var& type = Types()[iClass->IsA()];
  if (!type) type.Attach(new KnwType(iClass->IsA()));
  return type.get();
}

}  // namespace

ZOVIType_var ZOVKnwFindType(const ZOVUnicodeString& iName) {
  if (iName.IsNull()) return ZOVIType_var();
  return TypeOfClass(fct_LookupMetaObject(iName.ConvertToChar()));
}

// A mechanical feature as an instance: its types from its late type; the declared one kept here.
class ZOVKnwFeatureInstance : public virtual ZOVIInstance {
  ZOVDeclareClass;

 public:
  HRESULT GetTypes(ZOVListValZOVIType_var& ioTypes) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVIType* type = self ? TypeOfClass(fct_LookupMetaObject(self->GetLateType())) : nullptr;
    if (!type) return E_FAIL;
    for (ZOVIType_var t(type); t; t = t->GetSuperType()) ioTypes.Append(t);
    return S_OK;
  }
  ZOVIType_var GetDeclaredType() override { return _declared; }
  void Declare(ZOVIType* iType) { _declared = iType; }

 private:
  ZOVIType_var _declared;
};
ZOVImplementClass(ZOVKnwFeatureInstance, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIInstance, ZOVKnwFeatureInstance);

HRESULT ZOVKnwDeclareInstance(ZOVIType* iType, ZOVBaseUnknown* iInstance) {
  ZOVIInstance_var instance(iInstance);
  auto* known = dynamic_cast<ZOVKnwFeatureInstance*>(instance.get());
  if (!iType || !known) return E_INVALIDARG;
  ZOVListValZOVIType_var types;
  if (FAILED(instance->GetTypes(types))) return E_INVALIDARG;
  for (int i = 1; i <= types.Size(); ++i)
    if (types[i].get() == iType) {
      known->Declare(iType);
      return S_OK;
    }
  return E_INVALIDARG;
}
