#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfPropagationAdapter.h"

#include "ZOVIMfBRep.h"
#include "ZOVISpecObject.h"


ZOVImplementAbstractClass(ZOVMfPropagationAdapter, DataExtension, ZOVBaseUnknown, nullptr);

ZOVMfPropagationAdapter::ZOVMfPropagationAdapter() = default;
ZOVMfPropagationAdapter::~ZOVMfPropagationAdapter() = default;

HRESULT ZOVMfPropagationAdapter::Init(const ZOVBaseUnknown_var& iInitialBRep) {
  if (!iInitialBRep) return E_INVALIDARG;
  // A propagation that is its own initial B-rep (a super B-rep) holds no reference on itself.
  _initialIsSelf = iInitialBRep->IsEqual(GetImpl()) != 0;
  _initial = _initialIsSelf ? ZOVBaseUnknown_var() : iInitialBRep;
  return S_OK;
}

int ZOVMfPropagationAdapter::GetNbInits() { return GetInitialBRep() ? 1 : 0; }

HRESULT ZOVMfPropagationAdapter::GetCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells,
                                          ZOVMfResolution iResolution) {
  ResolveCells(iScope, ioCells, iResolution);
  return S_OK;
}

ZOVBody* ZOVMfPropagationAdapter::GetBody(ZOVBrpScope*) {
  ZOVIMfBRep_var brep(GetInitialBRep());
  return brep ? brep->GetBRepBody(NULL_var) : nullptr;
}

int ZOVMfPropagationAdapter::ResolveInitialCells(ZOVBrpScope*, ZOVListValZOVBaseUnknown_var& ioCells, ZOVMfResolution) {
  ZOVIMfBRep_var brep(GetInitialBRep());
  if (!brep) return 0;
  ZOVListPtrZOVCell cells;
  brep->ListCells(NULL_var, cells);
  for (ZOVCell* c : cells) {
    ioCells.Append(ZOVBaseUnknown_var(c));
    c->Release();
  }
  return cells.Size();
}

ZOVBaseUnknown_var ZOVMfPropagationAdapter::GetInitialBRep() {
  return _initialIsSelf ? ZOVBaseUnknown_var(GetImpl()) : _initial;
}
int ZOVMfPropagationAdapter::CanPropagate() { return 0; }

void ZOVMfPropagationAdapter::ResolveCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells,
                                           ZOVMfResolution iResolution) {
  ResolveInitialCells(iScope, ioCells, iResolution);
}

ZOVBaseUnknown_var ZOVMfPropagationAdapter::GetNamingReference() { return GetInitialBRep(); }
ZOVUnicodeString ZOVMfPropagationAdapter::GetPropagationType() { return ZOVUnicodeString(); }
void ZOVMfPropagationAdapter::Dump() {}
HRESULT ZOVMfPropagationAdapter::ResolveSecours(ZOVBrpScope*, ZOVListValZOVBaseUnknown_var&) { return S_OK; }
HRESULT ZOVMfPropagationAdapter::ResolveSecondaryInits(ZOVBrpScope*, ZOVListValZOVBaseUnknown_var&) { return S_OK; }

int ZOVMfPropagationAdapter::IsSame(ZOVBaseUnknown* iOther) {
  ZOVIMfPropagation_var other(iOther);
  if (!other) return 0;
  return other->GetInitialBRep() == GetInitialBRep() && other->GetPropagationType() == GetPropagationType() ? 1 : 0;
}
