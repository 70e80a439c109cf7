/*
 * Implements reference counting and interface lookup for a base object with extensions and
 * adapters hung on it. A piece that has an owner passes counting and queries on to it, so the
 * whole lives on one count. QueryObject looks for a dictionary row, makes or reuses the extension
 * and adapter it calls for, and keeps them in Attached until the base object goes away.
 */
#include "ZOVBaseUnknown.h"

#include <vector>

#include "ZOVDictionary.h"
#include "ZOVWeakRef.h"

struct ZOVBaseUnknown::Attached {
  struct Adapter {
    IID iid;
    ZOVMetaClass* implementation;
    ZOVBaseUnknown* object;
    // False when the creator returned the implementation itself, which is then the base object or
    // a listed extension; deleting it as an adapter too would destroy it twice.
    bool owned;
  };
  std::vector<std::pair<ZOVMetaClass*, ZOVBaseUnknown*>> extensions;  // creation order
  std::vector<Adapter> adapters;
};

ZOVBaseUnknown::ZOVBaseUnknown() = default;

ZOVBaseUnknown::~ZOVBaseUnknown() {
  if (!_owner) ZOVWeakRef::ObjectGone(this);
  DestroyAttached();
}

ZOVMetaClass* ZOVBaseUnknown::MetaObject() {
  static ZOVMetaClass* meta = [] {
    static const IID id = IID::FromString("{00000000-0000-0000-C000-000000000046}");
    ZOVMetaClass* m = new ZOVMetaClass(&id, "ZOVBaseUnknown", nullptr, nullptr, ZOVKindInterface);
    m->SetFWname("System");
    m->SetInterfaceCaster([](ZOVBaseUnknown* o) -> void* { return o; });
    return fct_RegisterMetaObject(m);
  }();
  return meta;
}

const IID& ZOVBaseUnknown::ClassId() { return MetaObject()->GetClassId(); }
ZOVMetaClass* ZOVBaseUnknown::GetMetaObject() const { return MetaObject(); }
const char* ZOVBaseUnknown::IsA() const { return GetMetaObject()->IsA(); }
int ZOVBaseUnknown::IsAKindOf(const char* iClassName) const { return GetMetaObject()->IsAKindOf(iClassName); }

ULONG ZOVBaseUnknown::AddRef() {
  if (_owner) return _owner->AddRef();
  return ++_cRef;
}

ULONG ZOVBaseUnknown::Release() {
  if (_owner) return _owner->Release();
  if (_cRef == 0) return 0;
  ULONG n = --_cRef;
  if (n == 0) {
    _cRef = 0x40000000;  // shields the object while what hangs on it goes away
    ZOVWeakRef::ObjectGone(this);
    // Done before the delete so that the attached pieces still see the complete derived object; in
    // the base destructor the derived part is already gone.
    DestroyAttached();
    delete this;
  }
  return n;
}

ZOVBaseUnknown* ZOVBaseUnknown::GetImpl(int) { return _owner ? _owner : this; }

int ZOVBaseUnknown::IsEqual(ZOVBaseUnknown* iOther) {
  if (!iOther) return 0;
  // Compares base objects, so two adapters of the same object are equal although their pointers
  // differ.
  return iOther->GetImpl() == nullptr ? 0 : (iOther->GetBaseObject() == GetBaseObject() ? 1 : 0);
}

HRESULT ZOVBaseUnknown::QueryInterface(const IID& iIID, void** oPPV) {
  if (!oPPV) return E_INVALIDARG;
  *oPPV = nullptr;
  ZOVBaseUnknown* obj = QueryObject(iIID);
  if (!obj) return E_NOINTERFACE;
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iIID);
  // The caster turns the object into the address of its interface part, which can differ from the
  // object's own address when a class has several bases.
  void* p = (itf && itf->GetInterfaceCaster()) ? itf->GetInterfaceCaster()(obj) : static_cast<void*>(obj);
  if (!p) {
    // QueryObject has already added a reference, which must be given back when no pointer is
    // handed out.
    obj->Release();
    return E_NOINTERFACE;
  }
  *oPPV = p;
  return S_OK;
}

HRESULT ZOVBaseUnknown::QueryInterface(const char* iInterfaceName, void** oPPV) {
  if (oPPV) *oPPV = nullptr;
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iInterfaceName);
  if (!itf) return E_NOINTERFACE;
  return QueryInterface(itf->GetClassId(), oPPV);
}

ZOVBaseUnknown* ZOVBaseUnknown::QueryNative(const IID& iIID) {
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iIID);
  if (itf && itf->GetInterfaceCaster() && itf->GetInterfaceCaster()(this)) return this;
  return nullptr;
}

ZOVBaseUnknown* ZOVBaseUnknown::QueryObject(const IID& iIID) {
  if (_owner) return _owner->QueryObject(iIID);
  if (iIID == ZOVBaseUnknown::ClassId()) {
    AddRef();
    return this;
  }
  bool withheld = false;
  const ZOVDictionaryRow* row = ZOVDictionary::FindRow(this, iIID, &withheld);
  // A withheld interface ends the search here, before the native fallback could still provide it.
  if (withheld) return nullptr;
  if (row) {
    // The row's class is either the object's own class or one of its bases, or else an extension,
    // created at the first request.
    ZOVBaseUnknown* impl = GetMetaObject()->IsAKindOf(row->implementation) ? this : GetExtension(row->implementation);
    if (!impl) return nullptr;
    if (!_attached) _attached = new Attached;
    // Repeated queries find the adapter made before, so one interface keeps one pointer for the
    // object's life.
    for (auto& a : _attached->adapters)
      if (a.iid == iIID && a.implementation == row->implementation) {
        AddRef();
        return a.object;
      }
    ZOVBaseUnknown* obj = row->creator ? row->creator(impl) : nullptr;
    if (!obj) return nullptr;
    bool owned = obj != impl;
    if (owned) obj->SetOwner(this);
    _attached->adapters.push_back({iIID, row->implementation, obj, owned});
    // The count is raised on the base object, where an owned adapter's Release also ends up.
    AddRef();
    return obj;
  }
  if (ZOVBaseUnknown* native = QueryNative(iIID)) {
    AddRef();
    return native;
  }
  return nullptr;
}

ZOVBaseUnknown* ZOVBaseUnknown::GetExtension(ZOVMetaClass* iClass) {
  if (_owner) return _owner->GetExtension(iClass);
  if (!iClass) return nullptr;
  if (!_attached) _attached = new Attached;
  for (auto& e : _attached->extensions)
    if (e.first == iClass) return e.second;
  ZOVConstructorFunction ctor = iClass->GetConstructor();
  ZOVBaseUnknown* ext = ctor ? ctor() : nullptr;
  if (!ext) return nullptr;
  ext->SetOwner(this);
  _attached->extensions.emplace_back(iClass, ext);
  return ext;
}

// Only looks: unlike GetExtension, it never creates the extension.
ZOVBaseUnknown* ZOVBaseUnknown::FindExtension(const char* iClassName) const {
  const ZOVBaseUnknown* base = GetBaseObject();
  if (!base->_attached || !iClassName) return nullptr;
  for (auto& e : base->_attached->extensions)
    if (std::string(e.first->IsA()) == iClassName) return e.second;
  return nullptr;
}

void ZOVBaseUnknown::DestroyAttached() {
  // An extension going away may attach something new to its owner: repeat until nothing is left.
  while (_attached) DestroyAttachedOnce();
}

void ZOVBaseUnknown::DestroyAttachedOnce() {
  Attached* att = _attached;
  if (!att) return;
  // Cleared before anything is deleted, so that a piece attached during the teardown goes into a
  // new set, which the loop in DestroyAttached then takes down.
  _attached = nullptr;
  _cRef = 0x40000000;  // adapters and extensions may still touch the base object while they go
  // Adapters go before the extensions they were created on, and both in reverse order of creation.
  for (auto it = att->adapters.rbegin(); it != att->adapters.rend(); ++it)
    if (it->owned) delete it->object;
  for (auto it = att->extensions.rbegin(); it != att->extensions.rend(); ++it) delete it->second;
  delete att;
}
