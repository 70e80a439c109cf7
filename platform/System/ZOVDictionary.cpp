/*
 * Records which class answers which interface and finds the row that serves a given object. The
 * ZOVFillDictionary constructors append rows and conditions to one process-wide store, usually
 * from static objects at load time. FindRow asks SearchRow for the row, keeps the result per
 * class, start-up type and interface, and then tests the row's preconditions on the object at
 * every call. Rows and conditions are appended and never removed, so their counts are enough to
 * show that the kept results are out of date. Creation by name uses a separate list and does not
 * involve the rows.
 */
#include "ZOVDictionary.h"

#include <cstring>
#include <map>
#include <unordered_map>

// The meta-classes' generation (ZOVMetaClass.cpp).
unsigned long fct_MetaObjectsGeneration();

namespace {
struct DictionaryData {
  std::vector<ZOVDictionaryRow> rows;
  // Holds indexes into rows, which stay valid when the vector grows and moves its elements.
  std::multimap<IID, size_t> rowsByInterface;
  std::vector<ZOVConditionalRow> conditionals;
  struct Creation {
    std::string name;
    ZOVCreationFunction function;
    ZOVBaseUnknown* object;
  };
  std::vector<Creation> creations;
  std::vector<ZOVMetaClass*> foreign;
  // What FindRow found for (class, start-up type, interface), kept while the rows, the conditional
  // rows and the meta-classes stay as they were; a found row's preconditions are still asked of
  // each object.
  struct Key {
    const ZOVMetaClass* meta;
    const ZOVMetaClass* late;
    // Tells an object whose start-up type has no known meta-class from one with no start-up type.
    // Both have a null late, but only the first may be served by a ZOVSpecObject row.
    bool hasLate;
    IID iid;
    bool operator==(const Key& o) const { return meta == o.meta && late == o.late && hasLate == o.hasLate && iid == o.iid; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      size_t h = std::hash<const void*>()(k.meta) * 31 + std::hash<const void*>()(k.late) * 7 + k.hasLate;
      unsigned char bytes[sizeof(IID)];
      std::memcpy(bytes, &k.iid, sizeof(IID));
      for (unsigned char b : bytes) h = h * 131 + b;
      return h;
    }
  };
  struct Found {
    // Points into rows, so it would dangle once a row is added; FindRow clears the map when the
    // count changes, before reading it.
    const ZOVDictionaryRow* row = nullptr;
    std::vector<size_t> conditions;  // the conditional rows that may withhold it
  };
  std::unordered_map<Key, Found, KeyHash> found;
  size_t foundRows = 0, foundConditionals = 0;
  unsigned long foundGeneration = 0;
};
// Built on first use, so static rows in any source can register whatever the start-up order, and
// never deleted, so it can still be used at exit.
DictionaryData& Data() {
  static DictionaryData* d = new DictionaryData;
  return *d;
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

// Adds a condition but no row, and the creator argument is ignored. The condition has an effect
// only where a plain row exists.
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

// Returns the same object, with no reference added here. Where the interface has a caster, a null
// result from it means the object does not implement the interface.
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

namespace {
// The row of the interface for the object's class and start-up type, and the type name its
// preconditions are read under (null for the class's own row); null when none.
const ZOVDictionaryRow* SearchRow(const ZOVBaseUnknown* iObject, const IID& iInterface, const char** oTypeName) {
  *oTypeName = nullptr;
  DictionaryData& d = Data();
  auto range = d.rowsByInterface.equal_range(iInterface);
  if (range.first == range.second) return nullptr;
  auto found = [&](const ZOVDictionaryRow& row, const char* iTypeName) -> const ZOVDictionaryRow* {
    *oTypeName = iTypeName;
    return &row;
  };
  // At one level a row of the asked interface itself comes before a row of a derived one.
  auto best = [&](auto matches) -> const ZOVDictionaryRow* {
    // Rows are visited in registration order, so the first derived row is kept as a fallback. If B
    // derives from A, a query for A prefers a row of A over one of B at the same level, but a B
    // row on a more derived class still wins over an A row on its base.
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
  // Bounds the walk to 256 types, so it ends even if the chain of ancestors loops.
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

}  // namespace

const ZOVDictionaryRow* ZOVDictionary::FindRow(const ZOVBaseUnknown* iObject, const IID& iInterface,
                                               bool* oWithheld) {
  if (oWithheld) *oWithheld = false;
  if (!iObject) return nullptr;
  DictionaryData& d = Data();
  // Must come before the lookup, as new rows or meta-classes can change which row is found,
  // including an earlier result of none.
  if (d.foundRows != d.rows.size() || d.foundConditionals != d.conditionals.size() ||
      d.foundGeneration != fct_MetaObjectsGeneration()) {
    d.found.clear();
    d.foundRows = d.rows.size();
    d.foundConditionals = d.conditionals.size();
    d.foundGeneration = fct_MetaObjectsGeneration();
  }
  const char* late = iObject->GetLateType();
  const DictionaryData::Key key{iObject->GetMetaObject(), late ? fct_LookupMetaObject(late) : nullptr, late && *late,
                                iInterface};
  auto at = d.found.find(key);
  if (at == d.found.end()) {
    DictionaryData::Found f;
    const char* typeName = nullptr;
    f.row = SearchRow(iObject, iInterface, &typeName);
    if (f.row)
      for (size_t i = 0; i < d.conditionals.size(); ++i) {
        // A condition is compared with the row's own interface, not the one asked for, and with
        // either the implementation's name or the type at which the row was found. If a class
        // extends both "Pad" and "Hole", a condition naming "Pad" withholds its row from a Pad
        // object but not from a Hole one.
        const ZOVConditionalRow& c = d.conditionals[i];
        if (c.interfaceName == f.row->interfaceMeta->IsA() && c.precondition &&
            ((typeName && c.implementationOrType == typeName) || c.implementationOrType == f.row->implementation->IsA()))
          f.conditions.push_back(i);
      }
    at = d.found.emplace(key, std::move(f)).first;
  }
  const DictionaryData::Found& f = at->second;
  ZOVBaseUnknown* obj = const_cast<ZOVBaseUnknown*>(iObject);
  // One refusal withholds the row, and the search does not go on to a less specific one. oWithheld
  // lets the caller tell this from having no row.
  for (size_t i : f.conditions)
    if (d.conditionals[i].precondition(obj) == 0) {
      if (oWithheld) *oWithheld = true;
      return nullptr;
    }
  return f.row;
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
      // A null result is not remembered, so the next call tries again. A new object starts with a
      // count of 1, which stays with this list; the AddRef below makes it 2 for the caller, whose
      // Release brings it back to 1.
      if (!c.object) c.object = c.function();  // made once, kept for the life of the process
      if (c.object) c.object->AddRef();
      return c.object;
    }
  return nullptr;
}
