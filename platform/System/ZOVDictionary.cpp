#include "ZOVDictionary.h"

#include <map>

namespace {
struct DictionaryData {
  std::vector<ZOVDictionaryRow> rows;
  std::multimap<IID, size_t> rowsByInterface;
  std::vector<ZOVConditionalRow> conditionals;
  struct Creation {
    std::string name;
    ZOVCreationFunction function;
    ZOVBaseUnknown* object;
  };
  std::vector<Creation> creations;
  std::vector<ZOVMetaClass*> foreign;
};
DictionaryData& Data() {
  static DictionaryData* d = new DictionaryData;
  return *d;
}

// Preconditions of the conditional rows restricting (class or type name, interface).
bool Withheld(const char* iName, ZOVMetaClass* iInterface, ZOVBaseUnknown* iObject) {
  for (const ZOVConditionalRow& c : Data().conditionals)
    if (c.implementationOrType == iName && c.interfaceName == iInterface->IsA() && c.precondition &&
        c.precondition(iObject) == 0)
      return true;
  return false;
}
}  // namespace

ZOVFillDictionary::ZOVFillDictionary(ZOVMetaClass* iImplementation, ZOVMetaClass* iInterface, ZOVCreator iCreator,
                                     ZOVPrecondition iPrecondition, int iFlag, const char* iCreatorName) {
  if (!iImplementation || !iInterface) return;
  DictionaryData& d = Data();
  ZOVDictionaryRow row;
  row.implementation = iImplementation;
  row.interfaceMeta = iInterface;
  row.creator = iCreator;
  row.creatorName = iCreatorName ? iCreatorName : "";
  row.flag = iFlag;
  d.rows.push_back(row);
  // A row answers its interface and every interface that one derives from.
  for (ZOVMetaClass* itf = iInterface; itf && itf != ZOVBaseUnknown::MetaObject(); itf = itf->GetBaseMetaObject())
    d.rowsByInterface.emplace(itf->GetClassId(), d.rows.size() - 1);
  if (iPrecondition) {
    ZOVConditionalRow c;
    c.implementationOrType = iImplementation->IsA();
    c.interfaceName = iInterface->IsA();
    c.precondition = iPrecondition;
    d.conditionals.push_back(c);
  }
}

ZOVFillDictionary::ZOVFillDictionary(const char* iImplementationOrType, const char* iInterfaceName, ZOVCreator,
                                     ZOVPrecondition iPrecondition, const char* iPreconditionName) {
  if (!iImplementationOrType || !iInterfaceName) return;
  ZOVConditionalRow c;
  c.implementationOrType = iImplementationOrType;
  c.interfaceName = iInterfaceName;
  c.precondition = iPrecondition;
  c.preconditionName = iPreconditionName ? iPreconditionName : "";
  Data().conditionals.push_back(c);
}

ZOVFillDictionary::ZOVFillDictionary(const IID& iInterfaceId, const IID& iMetaClassId) {
  ZOVMetaClass* m = fct_FindMetaObjectById(iMetaClassId);
  if (!m) m = fct_FindMetaObjectById(iInterfaceId);
  if (!m) return;
  for (ZOVMetaClass* f : Data().foreign)
    if (f == m) return;
  Data().foreign.push_back(m);
}

void ZOVFillDictionary::RegisterFunctionCreation(const char* iClassName, ZOVCreationFunction iFunction) {
  if (!iClassName || !iFunction) return;
  Data().creations.push_back({iClassName, iFunction, nullptr});
}

void AddDictionary(const IID&, ZOVMetaClass* iMeta, const char*) { fct_RegisterMetaObject(iMeta); }

ZOVBaseUnknown* ToCreateBOA(ZOVMetaClass*, const IID& iInterface, ZOVBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iInterface);
  if (itf && itf->GetInterfaceCaster() && !itf->GetInterfaceCaster()(iObject)) return nullptr;
  return iObject;
}

const std::vector<ZOVDictionaryRow>& ZOVDictionary::Rows() { return Data().rows; }
const std::vector<ZOVConditionalRow>& ZOVDictionary::ConditionalRows() { return Data().conditionals; }
std::vector<ZOVMetaClass*> ZOVDictionary::ForeignMetaClasses() { return Data().foreign; }

std::vector<std::string> ZOVDictionary::CreationNames() {
  std::vector<std::string> names;
  for (auto& c : Data().creations) names.push_back(c.name);
  return names;
}

const ZOVDictionaryRow* ZOVDictionary::FindRow(const ZOVBaseUnknown* iObject, const IID& iInterface,
                                               bool* oWithheld) {
  if (oWithheld) *oWithheld = false;
  if (!iObject) return nullptr;
  DictionaryData& d = Data();
  auto range = d.rowsByInterface.equal_range(iInterface);
  if (range.first == range.second) return nullptr;
  ZOVBaseUnknown* obj = const_cast<ZOVBaseUnknown*>(iObject);
  auto found = [&](const ZOVDictionaryRow& row, const char* iTypeName) -> const ZOVDictionaryRow* {
    if ((iTypeName && Withheld(iTypeName, row.interfaceMeta, obj)) ||
        Withheld(row.implementation->IsA(), row.interfaceMeta, obj)) {
      if (oWithheld) *oWithheld = true;
      return nullptr;
    }
    return &row;
  };
  // At one level a row of the asked interface itself comes before a row of a derived one.
  auto best = [&](auto matches) -> const ZOVDictionaryRow* {
    const ZOVDictionaryRow* derived = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
      const ZOVDictionaryRow& row = d.rows[it->second];
      if (!matches(row)) continue;
      if (row.interfaceMeta->GetClassId() == iInterface) return &row;
      if (!derived) derived = &row;
    }
    return derived;
  };
  // The object's own class chain (stand-alone implementations), most derived first.
  for (ZOVMetaClass* m = iObject->GetMetaObject(); m; m = m->GetBaseMetaObject())
    if (const ZOVDictionaryRow* row = best([m](const ZOVDictionaryRow& r) { return r.implementation == m; }))
      return found(*row, nullptr);
  // Then its start-up type and that type's ancestors.
  const char* late = iObject->GetLateType();
  int guard = 0;
  for (ZOVMetaClass* t = late ? fct_LookupMetaObject(late) : nullptr; t && guard < 256;
       t = t->GetBaseMetaObject(), ++guard)
    if (const ZOVDictionaryRow* row = best([t](const ZOVDictionaryRow& r) { return r.implementation->Extends(t); }))
      return found(*row, t->IsA());
  // Last, the late type every object with a start-up type extends.
  static ZOVMetaClass* const root = fct_FindMetaObject("ZOVSpecObject");
  if (late && *late && root && root->GetTypeOfClass() == ZOVKindLateType)
    if (const ZOVDictionaryRow* row = best([](const ZOVDictionaryRow& r) { return r.implementation->Extends(root); }))
      return found(*row, root->IsA());
  return nullptr;
}

ZOVMetaClass* ZOVDictionary::FindInterface(const IID& iInterface) {
  ZOVMetaClass* m = fct_FindMetaObjectById(iInterface);
  return (m && m->GetTypeOfClass() == ZOVKindInterface) ? m : nullptr;
}

ZOVMetaClass* ZOVDictionary::FindInterface(const char* iName) {
  ZOVMetaClass* m = fct_LookupMetaObject(iName);
  return (m && m->GetTypeOfClass() == ZOVKindInterface) ? m : nullptr;
}

ZOVBaseUnknown* ZOVDictionary::CreateByName(const char* iClassName) {
  if (!iClassName) return nullptr;
  for (auto& c : Data().creations)
    if (c.name == iClassName) {
      if (!c.object) c.object = c.function();  // made once, kept for the life of the process
      if (c.object) c.object->AddRef();
      return c.object;
    }
  return nullptr;
}
