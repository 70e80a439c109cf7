// The defeaturing's feature object: its list of filters (each also a child), its context and its
// input body. It builds nothing itself: the host's defeaturing build makes the geometry.
#include "LifeCycleObject.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVIParmRestore.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"

class ZOVEPrtDefeaturing : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  int Build() override { return 0; }
  int BuildShape() override { return 0; }

  HRESULT AddFilter(const ZOVIPrtDefeaturingFilter_var& iFilter);
  HRESULT CreateFilter(const ZOVUnicodeString& iType, int iWithDefaults);
  HRESULT RemoveFilter(const ZOVIPrtDefeaturingFilter_var& iFilter);
  HRESULT RemoveFilterAt(int iPosition) {
    ZOVIPrtDefeaturingFilter_var filter;
    if (FAILED(GetFilter(iPosition, filter)) || !filter) return E_FAIL;
    return RemoveFilter(filter);
  }
  HRESULT RemoveAllFilters() {
    // Runs from the last position down, so a removal never shifts a position still to come: with
    // three filters the order is 3, 2, 1. A filter that can't be removed does not stop the others.
    for (int i = GetNumberOfFilters(); i >= 1; --i) RemoveFilterAt(i);
    return 0;
  }
  HRESULT GetFilters(ZOVListValZOVIPrtDefeaturingFilter_var& oFilters) {
    // Emptied before any check, so a caller gets an empty list on failure and never leftovers.
    // Entries that are no filter are kept as empty handles, which is why StoreFiltersDefaultValues
    // tests each one.
    oFilters.RemoveAll();
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey_var key = Key(access);
    if (!key) return E_FAIL;
    for (int i = 1, n = access->GetListSize(key.get()); i <= n; ++i)
      oFilters.Append(ZOVIPrtDefeaturingFilter_var(access->GetSpecObject(key.get(), i).get()));
    return 0;
  }
  HRESULT GetFilter(int iPosition, ZOVIPrtDefeaturingFilter_var& oFilter) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey_var key = Key(access);
    // Key gives an empty holder when the access is empty, so this test also covers a missing
    // access before it is used. Valid positions run from 1 to the list size.
    if (!key || iPosition < 1 || iPosition > access->GetListSize(key.get())) return E_FAIL;
    ZOVISpecObject_var o = access->GetSpecObject(key.get(), iPosition);
    if (!o) return E_FAIL;
    oFilter = ZOVIPrtDefeaturingFilter_var(o.get());
    return 0;
  }
  int GetNumberOfFilters() {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey_var key = Key(access);
    return key ? access->GetListSize(key.get()) : 0;
  }
  // Each filter writes its own values onto the defeaturing. The names are built from the filter's
  // type, so of two filters of the same type the later one in the list overwrites the earlier
  // one's values.
  HRESULT StoreFiltersDefaultValues() {
    ZOVListValZOVIPrtDefeaturingFilter_var filters;
    if (FAILED(GetFilters(filters))) return E_FAIL;
    ZOVIPrtDefeaturing_var self(GetSpecObject().get());
    for (const ZOVIPrtDefeaturingFilter_var& f : filters)
      if (f) f->StoreDefaultValues(self);
    return 0;
  }
  HRESULT SetDefeaturingContext(int iContext) {
    if (ZOVISpecAttrAccess_var access = Access()) access->SetInteger(ZOVKeySetPym::GetKeyDefeaturingContext(), iContext);
    return 0;
  }
  HRESULT GetDefeaturingContext(int& oContext) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyDefeaturingContext();
    // An unset context leaves oContext as the caller had it while 0 is still returned, so
    // initialise it before the call.
    if (access && access->TestAttributeValue(key)) oContext = access->GetInteger(key);
    return 0;
  }
  HRESULT SetInputBody(const ZOVBaseUnknown_var&) { return 0; }
  HRESULT ReservedOperation() { return 0; }

 private:
  // The filter list's key, found on the defeaturing by its name; the holder gives it back.
  static ZOVISpecAttrKey_var Key(const ZOVISpecAttrAccess_var& iAccess) {
    ZOVISpecAttrKey_var key;
    if (iAccess) key.Attach(iAccess->FindAttrKey(strDefeaturingFilters));
    return key;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturing, DataExtension, ZOVBaseUnknown, "Defeaturing");
ZOVImplementTIE(ZOVIPrtDefeaturing, ZOVEPrtDefeaturing);

HRESULT ZOVEPrtDefeaturing::AddFilter(const ZOVIPrtDefeaturingFilter_var& iFilter) {
  ZOVISpecObject_var filter(iFilter.get());
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  ZOVIDescendants_var children(spec.get());
  // Everything is checked before the list is written: a refused filter leaves no trace.
  if (!filter || !spec || !access || !children) return E_FAIL;
  ZOVISpecObject_var father = filter->GetFather();
  // A filter that already has a defeaturing as father is refused, whether that is this one or
  // another: a filter belongs to one defeaturing at a time.
  if (father && ZOVIPrtDefeaturing_var(father.get())) return E_FAIL;
  if (!filter->IsSubTypeOf(strDefeaturingBaseFilter)) return E_FAIL;
  ZOVISpecAttrKey_var key = Key(access);
  if (!key) return E_FAIL;
  for (int i = 1, n = access->GetListSize(key.get()); i <= n; ++i) {
    ZOVISpecObject_var held = access->GetSpecObject(key.get(), i);
    if (held == filter) return E_FAIL;
    // Without the switch a defeaturing holds at most one filter of each type; with it, only the
    // very same filter is refused.
    if (!ZOVPrtSwitch(ZOVSwitch_prt_defeaturing_new_api) && held && held->GetType() == filter->GetType()) return E_FAIL;
  }
  // The list is written first and the child added only when that succeeded, so a failed write does
  // not leave a child that the list doesn't know.
  const HRESULT written = access->SetSpecObject(key.get(), filter.get(), 0);
  if (FAILED(written)) return written;
  children->AddChild(filter);
  return 0;
}

// Creates, fills and adds a filter, and removes the created object again if its defaults or its
// adding fail, so no unattached filter stays in the container.
HRESULT ZOVEPrtDefeaturing::CreateFilter(const ZOVUnicodeString& iType, int iWithDefaults) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtPrivateFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVISpecObject_var made = factory ? factory->CreateDefeaturingFilter(iType) : ZOVISpecObject_var();
  ZOVIPrtDefeaturingFilter_var filter(made.get());
  if (!filter) {
    // The factory may have made an object that is not a filter; it is removed as well.
    if (made)
      if (LifeCycleObject_var life = LifeCycleObject_var(made.get())) life->remove(0);
    return E_FAIL;
  }
  const bool defaults = !iWithDefaults || SUCCEEDED(filter->UseDefaultValues(ZOVIPrtDefeaturing_var(spec.get())));
  // When the defaults failed, AddFilter is not called at all.
  const bool ok = defaults && SUCCEEDED(AddFilter(filter));
  // From level 10, the newer values, then the filter's parameters named, ranged and their access set.
  if (defaults && ZOVMfAlgoConfigServices::GetLevel(spec, ModifDefeaturing) >= 10) {
    if (ZOVIPrtDefeaturingFilterWithRange_var ranged = ZOVIPrtDefeaturingFilterWithRange_var(filter.get()))
      ranged->InitializeNewParameterValues();
    if (ZOVIParmRestore_var restore = ZOVIParmRestore_var(filter.get())) restore->RestoreParameters();
  }
  if (!ok) {
    if (LifeCycleObject_var life = LifeCycleObject_var(made.get())) life->remove(0);
    return E_FAIL;
  }
  return 0;
}

// Undoes AddFilter and then deletes the filter: the list entry goes first, then the child link,
// then the object. A failure on the list returns before the tree is touched.
HRESULT ZOVEPrtDefeaturing::RemoveFilter(const ZOVIPrtDefeaturingFilter_var& iFilter) {
  ZOVISpecObject_var filter(iFilter.get());
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !filter) return E_FAIL;
  ZOVISpecAttrKey_var key = Key(access);
  if (!key) return E_FAIL;
  const HRESULT removed = access->RemoveValue(key.get(), filter.get());
  if (FAILED(removed)) return removed;
  ZOVIDescendants_var children(GetSpecObject().get());
  if (!children) return E_FAIL;
  // Position 0 means that the filter is not a child here, and then there is no link to cut.
  if (children->GetPosition(filter)) children->RemoveChild(filter);
  LifeCycleObject_var life(filter.get());
  if (!life) return E_FAIL;
  // The filter is deleted, so handles the caller still holds on it must not be used afterwards.
  life->remove(0);
  return 0;
}
