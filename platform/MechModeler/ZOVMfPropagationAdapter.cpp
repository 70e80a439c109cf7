#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfPropagationAdapter.h"

#include "ZOVIMfBRep.h"
#include "ZOVISpecObject.h"


ZOVImplementAbstractClass(ZOVMfPropagationAdapter, DataExtension, ZOVBaseUnknown, nullptr);

ZOVMfPropagationAdapter::ZOVMfPropagationAdapter() = default;
ZOVMfPropagationAdapter::~ZOVMfPropagationAdapter() = default;

HRESULT ZOVMfPropagationAdapter::Init(const ZOVBaseUnknown_var& iInitialBRep) {
  if (!iInitialBRep) return E_INVALIDARG;
  _initial = iInitialBRep;
  return S_OK;
}

int ZOVMfPropagationAdapter::GetNbInits() { return _initial ? 1 : 0; }

HRESULT ZOVMfPropagationAdapter::GetCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells,
                                          ZOVMfResolution iResolution) {
  ResolveCells(iScope, ioCells, iResolution);
  return S_OK;
}

ZOVBody* ZOVMfPropagationAdapter::GetBody(ZOVBrpScope*) {
  ZOVIMfBRep_var brep(_initial);
  return brep ? brep->GetBody(NULL_var) : nullptr;
}

int ZOVMfPropagationAdapter::ResolveInitialCells(ZOVBrpScope*, ZOVListValZOVBaseUnknown_var& ioCells, ZOVMfResolution) {
  ZOVIMfBRep_var brep(_initial);
  if (!brep) return 0;
  ZOVListPtrZOVCell cells;
  brep->ListCells(NULL_var, cells);
  for (ZOVCell* c : cells) {
    ioCells.Append(ZOVBaseUnknown_var(c));
    c->Release();
  }
  return cells.Size();
}

ZOVBaseUnknown_var ZOVMfPropagationAdapter::GetInitialBRep() { return _initial; }
int ZOVMfPropagationAdapter::CanPropagate() { return 0; }

void ZOVMfPropagationAdapter::ResolveCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells,
                                           ZOVMfResolution iResolution) {
  ResolveInitialCells(iScope, ioCells, iResolution);
}

ZOVBaseUnknown_var ZOVMfPropagationAdapter::GetNamingReference() { return _initial; }
ZOVUnicodeString ZOVMfPropagationAdapter::GetPropagationType() { return ZOVUnicodeString(); }
void ZOVMfPropagationAdapter::Dump() {}
HRESULT ZOVMfPropagationAdapter::ResolveSecours(ZOVBrpScope*, ZOVListValZOVBaseUnknown_var&) { return S_OK; }
HRESULT ZOVMfPropagationAdapter::ResolveSecondaryInits(ZOVBrpScope*, ZOVListValZOVBaseUnknown_var&) { return S_OK; }

int ZOVMfPropagationAdapter::IsSame(ZOVBaseUnknown* iOther) {
  ZOVIMfPropagation_var other(iOther);
  if (!other) return 0;
  return other->GetInitialBRep() == _initial && other->GetPropagationType() == GetPropagationType() ? 1 : 0;
}
