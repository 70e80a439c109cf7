/*
 * Keeps the process-wide registry of meta-classes and answers kind-of questions by walking their
 * base links. Lookups by name go through fct_LookupMetaObject; the creating functions call it
 * first and pass a new meta-class to Enter, which indexes it and advances the generation counter.
 * A name that is already registered keeps its first meta-class, so callers must go on with the
 * pointer returned, not the one they offered. Late types may be named before they are declared: a
 * placeholder stands in, and ZOVDeclareLateType links it to its parent afterwards.
 */
#include "ZOVMetaClass.h"

#include <cstdio>
#include <map>
#include <memory>

namespace {
struct MetaRegistry {
  std::map<std::string, ZOVMetaClass*> byName;
  std::map<IID, ZOVMetaClass*> byId;
  std::vector<ZOVMetaClass*> ordered;
  // Owns the meta-classes created in this file. As the registry is never destroyed, their
  // addresses stay valid until the process ends.
  std::vector<std::unique_ptr<ZOVMetaClass>> owned;
};
MetaRegistry& Registry() {
  static MetaRegistry* r = new MetaRegistry;  // lives until the process ends, like the host's
  return *r;
}
unsigned long g_generation = 0;

// Callers look the name up first: a second entry under one name would take over byName while the
// earlier one stayed in ordered.
void Enter(ZOVMetaClass* m, bool owned) {
  ++g_generation;
  MetaRegistry& r = Registry();
  r.byName[m->IsA()] = m;
  if (!m->GetClassId().IsNull()) r.byId[m->GetClassId()] = m;
  r.ordered.push_back(m);
  if (owned) r.owned.emplace_back(m);
}
}  // namespace

ZOVMetaClass::ZOVMetaClass(const IID* iClassId, const char* iName, ZOVMetaClass* iBase, ZOVMetaClass* iSecondBase,
                           int iKind)
    : _name(iName ? iName : ""), _base(iBase), _secondBase(iSecondBase), _kind(iKind) {
  // Without an explicit id, the id is derived from the name.
  _iid = iClassId ? *iClassId : IID::FromName(_name.c_str());
}

ZOVMetaClass::ZOVMetaClass(const char* iName, int iKind, ZOVMetaClass* iBase, const char* iLateType,
                           const char* iFramework, size_t iSize)
    : _name(iName ? iName : ""), _base(iBase), _kind(iKind), _framework(iFramework ? iFramework : ""), _size(iSize) {
  _iid = IID::FromName(_name.c_str());
  // May create a placeholder, so the late type can enter the registry before the class being built
  // here does.
  if (iLateType && *iLateType) _lateTypes.push_back(fct_FindMetaObject(iLateType));
}

const char* ZOVMetaClass::GetFirstLateType() const {
  return _lateTypes.empty() ? "" : _lateTypes.front()->IsA();
}

// Grows with every meta-class entered and every link between them set here (bases of late types,
// late types extended): what the dictionary derives from them is kept while it stays the same.
unsigned long fct_MetaObjectsGeneration() { return g_generation; }

void ZOVMetaClass::SetExtensionOf(ZOVMetaClass* iLateType) {
  if (!iLateType) return;
  // A repeated link returns early and leaves the generation alone, so data derived from the links
  // is not rebuilt for nothing.
  for (ZOVMetaClass* m : _lateTypes)
    if (m == iLateType) return;
  _lateTypes.push_back(iLateType);
  ++g_generation;
}

bool ZOVMetaClass::Extends(const ZOVMetaClass* iLateType) const {
  for (ZOVMetaClass* m : _lateTypes)
    if (m == iLateType) return true;
  return false;
}

// Depth first: own name, then the first base with all its ancestors, then the second base. The
// test against this stops a class that is its own base from recursing forever.
int ZOVMetaClass::IsAKindOf(const char* iName) const {
  if (!iName) return 0;
  if (_name == iName) return 1;
  if (_base && _base != this && _base->IsAKindOf(iName)) return 1;
  if (_secondBase && _secondBase->IsAKindOf(iName)) return 1;
  return 0;
}

// Compares names, not addresses, so another binary's copy of the same declaration matches too.
int ZOVMetaClass::IsAKindOf(const ZOVMetaClass* iMeta) const {
  return iMeta ? IsAKindOf(iMeta->IsA()) : 0;
}

ZOVMetaClass* fct_LookupMetaObject(const char* iName) {
  if (!iName) return nullptr;
  MetaRegistry& r = Registry();
  auto it = r.byName.find(iName);
  return it == r.byName.end() ? nullptr : it->second;
}

ZOVMetaClass* fct_FindMetaObject(const char* iName) {
  if (!iName || !*iName) return nullptr;
  if (ZOVMetaClass* m = fct_LookupMetaObject(iName)) return m;
  // The placeholder has no base and keeps its late-type kind. A later fct_RetrieveMetaObject for
  // this name gets it back as it is.
  ZOVMetaClass* m = new ZOVMetaClass(nullptr, iName, nullptr, nullptr, ZOVKindLateType);
  Enter(m, true);
  return m;
}

ZOVMetaClass* fct_FindMetaObjectById(const IID& iId) {
  MetaRegistry& r = Registry();
  auto it = r.byId.find(iId);
  return it == r.byId.end() ? nullptr : it->second;
}

// For a known name the other arguments are ignored, and a different kind is only reported on
// stderr.
ZOVMetaClass* fct_RetrieveMetaObject(const char* iName, int iKind, ZOVMetaClass* iBase, const char* iLateType,
                                     const char* iFramework, size_t iSize) {
  if (!iName || !*iName) return nullptr;
  if (ZOVMetaClass* m = fct_LookupMetaObject(iName)) {
    // A class named like a start-up type (or an interface) would silently share its meta-class.
    if (m->GetTypeOfClass() != iKind)
      std::fprintf(stderr, "ZOVMetaClass: class %s already names a meta-class of kind %d; its rows will not apply\n",
                   iName, m->GetTypeOfClass());
    return m;
  }
  ZOVMetaClass* m = new ZOVMetaClass(iName, iKind, iBase, iLateType, iFramework, iSize);
  Enter(m, true);
  return m;
}

// iMeta must come from new, and the caller must not touch it after the call unless it is the
// pointer returned.
ZOVMetaClass* fct_RegisterMetaObject(ZOVMetaClass* iMeta) {
  if (!iMeta) return nullptr;
  if (ZOVMetaClass* m = fct_LookupMetaObject(iMeta->IsA())) {
    // Another binary's copy of the same declaration came first: the newcomer is not kept. An
    // interface published by name before its declaration was seen takes the declaration's cast.
    if (m != iMeta) {
      if (!m->GetInterfaceCaster() && iMeta->GetInterfaceCaster()) m->SetInterfaceCaster(iMeta->GetInterfaceCaster());
      delete iMeta;
    }
    return m;
  }
  Enter(iMeta, false);
  return iMeta;
}

// Parent and child can be declared in either order, since both are found or created by name.
// Declaring again replaces the parent, and a null or empty parent name makes the type a root.
ZOVMetaClass* ZOVDeclareLateType(const char* iName, const char* iParentName) {
  ZOVMetaClass* m = fct_FindMetaObject(iName);
  if (!m) return nullptr;
  ZOVMetaClass* parent = (iParentName && *iParentName) ? fct_FindMetaObject(iParentName) : nullptr;
  if (parent == m) parent = nullptr;
  // Refuse a parent that would close a cycle in the type tree.
  for (ZOVMetaClass* p = parent; p; p = p->GetBaseMetaObject())
    if (p == m) return m;
  if (m->GetTypeOfClass() == ZOVKindLateType && m->GetBaseMetaObject() != parent) {
    m->SetBaseMetaObject(parent);
    ++g_generation;
  }
  return m;
}

// The type counts as its own ancestor, and unknown names create nothing. The walk follows first
// bases only and gives up after 256 levels.
bool ZOVIsLateTypeKindOf(const char* iType, const char* iAncestor) {
  ZOVMetaClass* m = fct_LookupMetaObject(iType);
  if (!m || !iAncestor) return false;
  int guard = 0;
  for (; m && guard < 256; m = m->GetBaseMetaObject(), ++guard)
    if (std::string(m->IsA()) == iAncestor) return true;
  return false;
}

// Returns a copy, so entering new meta-classes does not disturb a caller that is iterating.
std::vector<ZOVMetaClass*> ZOVAllMetaObjects() { return Registry().ordered; }
