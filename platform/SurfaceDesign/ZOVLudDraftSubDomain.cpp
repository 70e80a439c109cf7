// Keeps a draft sub-domain's data in the attributes of its feature, so the extension has no state
// of its own. Readers fetch the native object and dispatch what the attribute holds. Writers store
// the element first and then make it a child of the sub-domain if it is a B-rep element.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// A draft sub-domain: its element under "Element", its faces under "Elements"; a B-rep element is
// aggregated to it.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtDraftSubDomain.h"
#include "ZOVSpecObject.h"

class ZOVLudDraftSubDomainExt : public virtual ZOVIPrtDraftSubDomain {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetElement() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf("Element");
    // An attribute that exists but was never set also gives an empty answer.
    if (!self || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
  }
  HRESULT SetElement(const ZOVISpecObject_var& iElement) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    // The former element is read before the write, since afterwards the attribute no longer leads
    // to it.
    ZOVISpecObject_var old = GetElement();
    if (old) Aggregate(old, false);
    HRESULT rc = self->SetSpecObject(ZOVSpecAttrKeyOf("Element"), iElement.get(), 0, 0);
    if (SUCCEEDED(rc) && iElement) Aggregate(iElement, true);
    return rc;
  }
  ZOVListValZOVISpecObject_var* GetElements() override {
    // The list is made before the tests, so a caller gets an empty list, not null, when there is
    // nothing to read.
    auto* list = new ZOVListValZOVISpecObject_var;
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf("Elements");
    if (!self || !self->HasAttribute(key)) return list;
    // List positions count from 1; index 0 is what GetElement uses for a single value.
    for (int i = 1; i <= self->GetListSize(key); ++i)
      if (ZOVISpecObject_var e = ZOVSpecObject::Dispatch(self->GetObject(key, i).get())) list->Append(e);
    return list;
  }
  HRESULT AddElement(const ZOVISpecObject_var& iElement) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self || !iElement) return E_FAIL;
    HRESULT rc = self->SetSpecObject(ZOVSpecAttrKeyOf("Elements"), iElement.get(), 0);
    if (SUCCEEDED(rc)) Aggregate(iElement, true);
    return rc;
  }

 private:
  void Aggregate(const ZOVISpecObject_var& iElement, bool iAdd) {
    ZOVIDescendants_var children(GetImpl());
    // Elements that are not B-rep stay where they are and are only referenced.
    if (!children || !ZOVIMfBRep_var(iElement.get())) return;
    if (iAdd) children->AddChild(iElement.get());
    else if (children->GetPosition(iElement.get()) > 0) children->RemoveChild(iElement.get());
  }
};

ZOVImplementClass(ZOVLudDraftSubDomainExt, DataExtension, ZOVBaseUnknown, "DraftSubDomain");
ZOVImplementBOA(ZOVIPrtDraftSubDomain, ZOVLudDraftSubDomainExt);
