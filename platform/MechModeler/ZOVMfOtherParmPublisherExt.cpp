// Collects the objects a feature publishes to the knowledge engine and walks them for visitors.
// GetDirectChildren gathers its candidates afresh from the spec object on each call; only the
// appended list is stored here. The recursive calls go through VisitAll, which asks each object
// for its own publisher, so a derived class that overrides GetDirectChildren also changes what
// GetAllChildren and VisitChildren find. Objects are compared by base object, because one object
// can be reached through several interface pointers.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfOtherParmPublisherExt.h"

#include <vector>

#include "ZOVSpecObject.h"

namespace {
bool Contains(const std::vector<ZOVBaseUnknown*>& iSeen, ZOVBaseUnknown* iObject) {
  for (ZOVBaseUnknown* s : iSeen)
    if (s == iObject) return true;
  return false;
}

// Every candidate child of the publisher's object, base objects, each once, in order.
void ListCandidates(ZOVSpecObject* iOwner, const ZOVListValZOVBaseUnknown_var& iAppended,
                    std::vector<ZOVBaseUnknown*>& oCandidates) {
  auto add = [&](ZOVBaseUnknown* o) {
    if (!o) return;
    ZOVBaseUnknown* base = o->GetBaseObject();
    // The owner is left out of its own children. An object held by two attributes and also
    // aggregated is listed once, at the place where it was first met.
    if (base != static_cast<ZOVISpecObject*>(iOwner)->GetBaseObject() && !Contains(oCandidates, base))
      oCandidates.push_back(base);
  };
  if (iOwner) {
    for (const ZOVSpecObject::Attr& a : iOwner->GetAttrs()) {
      if (a.quality == sp_OUT) continue;
      for (const ZOVSpecObject::Value& v : a.values) add(v.o.get());
    }
    for (ZOVSpecObject* c : iOwner->GetChildObjects()) add(static_cast<ZOVISpecObject*>(c));
  }
  for (int i = 1; i <= iAppended.Size(); ++i) add(iAppended[i].get());
}

// An object that does not answer the interface is skipped without an error, and so is every object
// when the name is not in the dictionary.
void AppendMatching(ZOVBaseUnknown* iObject, const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) {
  if (!iInterfaceName || !*iInterfaceName) {
    ioList.Append(ZOVBaseUnknown_var(iObject));
    return;
  }
  ZOVMetaClass* itf = ZOVDictionary::FindInterface(iInterfaceName);
  if (ZOVBaseUnknown* answer = itf ? iObject->QueryObject(itf->GetClassId()) : nullptr) {
    ZOVBaseUnknown_var v;
    // Attach takes over the reference QueryObject returned; plain assignment would count a second
    // one.
    v.Attach(answer);
    ioList.Append(v);
  }
}

HRESULT VisitAll(ZOVBaseUnknown* iPublisherObject, ZOVIVisitor* iVisitor, int iRecursive,
                 std::vector<ZOVBaseUnknown*>& ioSeen) {
  ZOVIParmPublisher_var publisher(iPublisherObject);
  if (!publisher) return S_OK;
  ZOVListValZOVBaseUnknown_var direct;
  publisher->GetDirectChildren(nullptr, direct);
  for (int i = 1; i <= direct.Size(); ++i) {
    ZOVBaseUnknown* child = direct[i] ? direct[i]->GetBaseObject() : nullptr;
    if (!child || Contains(ioSeen, child)) continue;
    // Marked before the visit and the descent, so two objects that publish each other do not
    // recurse for ever. If A publishes B and C, and B publishes C, the order is B, then C under B,
    // and C is not visited again under A.
    ioSeen.push_back(child);
    HRESULT rc = iVisitor->Visit(direct[i].get());
    if (SUCCEEDED(rc) && iRecursive) rc = VisitAll(child, iVisitor, iRecursive, ioSeen);
    if (FAILED(rc)) return rc;
  }
  return S_OK;
}

// Collects the objects visited that answer an interface.
class Collector : public virtual ZOVIVisitor {
 public:
  Collector(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) : _name(iInterfaceName), _list(ioList) {}
  HRESULT Visit(ZOVBaseUnknown* iObject) override {
    AppendMatching(iObject->GetBaseObject(), _name, _list);
    return S_OK;
  }

 private:
  const char* _name;
  ZOVListValZOVBaseUnknown_var& _list;
};
}  // namespace

ZOVImplementClass(ZOVMfOtherParmPublisherExt, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIParmPublisher, ZOVMfOtherParmPublisherExt);

ZOVMfOtherParmPublisherExt::ZOVMfOtherParmPublisherExt() = default;
ZOVMfOtherParmPublisherExt::~ZOVMfOtherParmPublisherExt() = default;

HRESULT ZOVMfOtherParmPublisherExt::GetDirectChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) {
  std::vector<ZOVBaseUnknown*> candidates;
  ListCandidates(ZOVSpecObject::NativeOf(GetImpl()), _appended, candidates);
  for (ZOVBaseUnknown* c : candidates) AppendMatching(c, iInterfaceName, ioList);
  return S_OK;
}

HRESULT ZOVMfOtherParmPublisherExt::GetAllChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) {
  std::vector<ZOVBaseUnknown*> seen{GetImpl()->GetBaseObject()};
  Collector collector(iInterfaceName, ioList);
  // The walk is unfiltered and the collector filters, so a match below a non-matching child is
  // still found. The result can be ignored because Collector::Visit does not fail.
  VisitAll(GetImpl(), &collector, 1, seen);
  return S_OK;
}

HRESULT ZOVMfOtherParmPublisherExt::VisitChildren(ZOVIVisitor* iVisitor, int iRecursive) {
  if (!iVisitor) return E_INVALIDARG;
  std::vector<ZOVBaseUnknown*> seen{GetImpl()->GetBaseObject()};
  return VisitAll(GetImpl(), iVisitor, iRecursive, seen);
}

HRESULT ZOVMfOtherParmPublisherExt::Append(ZOVBaseUnknown* iChild) {
  if (!iChild) return E_INVALIDARG;
  // Only the appended list is checked here; an object the feature also holds by attribute is
  // accepted, and ListCandidates drops the repeat.
  for (int i = 1; i <= _appended.Size(); ++i)
    if (_appended[i] == ZOVBaseUnknown_var(iChild)) return S_FALSE;
  _appended.Append(ZOVBaseUnknown_var(iChild));
  return S_OK;
}

// Only appended objects can be removed; a child that comes solely from an attribute or from
// aggregation gives E_FAIL.
HRESULT ZOVMfOtherParmPublisherExt::RemoveChild(ZOVBaseUnknown* iChild) {
  for (int i = 1; i <= _appended.Size(); ++i)
    if (iChild && _appended[i] == ZOVBaseUnknown_var(iChild)) {
      _appended.RemovePosition(i);
      return S_OK;
    }
  return E_FAIL;
}

HRESULT ZOVMfOtherParmPublisherExt::AppendElement(ZOVBaseUnknown* iElement) { return Append(iElement); }

HRESULT ZOVMfOtherParmPublisherExt::RemoveElement(ZOVBaseUnknown* iElement) { return RemoveChild(iElement); }

ZOVBoolean ZOVMfOtherParmPublisherExt::AllowUserAppend() { return 1; }

ZOVIVogParmFactory_var ZOVMfOtherParmPublisherExt::GetFactory() {
  ZOVISpecObject_var spec(GetImpl());
  return ZOVIVogParmFactory_var(spec ? spec->GetFeatContainer().get() : nullptr);
}
