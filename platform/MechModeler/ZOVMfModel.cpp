/*
 * Keeps the chain of results between the shape features of a solid tool and the bodies each result
 * holds. Every shape feature reads the result-out of the shape feature before it as its result-in;
 * Replug restores this after the order of the children changed, making missing results through
 * EnsureResultOut. SetBodies replaces the bodies of a result, marks it as touched and retires the
 * bodies no longer used. The other functions find the part, the tool and the neighbouring shape
 * features that these steps rely on.
 */
#include "ZOVMfModel.h"

#include <algorithm>

#include "ZOVBody.h"
#include "ZOVGeoFactory.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"
#include "ZOVMfPrtContainer.h"

namespace {

// A missing attribute and an unset one both give null, so callers need not test for the attribute
// first.
ZOVSpecObject* HeldObject(ZOVSpecObject* iOwner, ZOVISpecAttrKey* iKey) {
  if (!iOwner || !iOwner->HasAttribute(iKey) || !iOwner->TestAttributeValue(iKey)) return nullptr;
  ZOVBaseUnknown_var v = iOwner->GetObject(iKey, 0);
  return ZOVSpecObject::NativeOf(v);
}

void AddIfMissing(ZOVSpecObject* iObject, const char* iName, int iKind, int iElementKind, int iQuality) {
  if (!iObject->HasAttribute(ZOVSpecAttrKeyOf(iName))) iObject->AddAttribute(iName, iKind, iElementKind, iQuality);
}

}  // namespace

bool ZOVMfModel::Matches(ZOVBaseUnknown* iObject, const char* iClassName) {
  return ZOVSpecObject::Answers(iObject, iClassName);
}

ZOVSpecObject* ZOVMfModel::PartOf(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iObject);
  if (!o) return nullptr;
  // The climb includes the object itself, so a part answers itself. Only an object with no part
  // above it is resolved through its container, whose first listed part is the last resort.
  for (ZOVSpecObject* f = o; f; f = f->GetFatherObject())
    if (f->IsSubTypeOf(MfPart)) return f;
  ZOVSpecContainer* c = o->GetContainer();
  if (!c) return nullptr;
  if (auto* pc = dynamic_cast<ZOVMfPrtContainer*>(c)) return pc->GetPartObject();
  ZOVListValZOVISpecObject_var parts;
  c->ListMembersHere(MfPart, parts);
  return parts.Size() ? ZOVSpecObject::NativeOf(parts[1]) : nullptr;
}

ZOVSpecObject* ZOVMfModel::MainToolOf(ZOVSpecObject* iPart) {
  if (!iPart) return nullptr;
  for (ZOVSpecObject* c : iPart->GetChildObjects())
    if (c->IsSubTypeOf(MfTool)) return c;
  return nullptr;
}

bool ZOVMfModel::IsTool(ZOVSpecObject* iObject) { return iObject && iObject->IsSubTypeOf("MechanicalSet"); }
bool ZOVMfModel::IsSolidTool(ZOVSpecObject* iObject) { return iObject && iObject->IsSubTypeOf(MfTool); }
bool ZOVMfModel::IsShapeFeature(ZOVSpecObject* iObject) { return iObject && iObject->IsSubTypeOf(MfShapeFeature); }

ZOVSpecObject* ZOVMfModel::ToolOf(ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iFeature);
  // Starts at the father, so a tool inside another tool answers the outer one.
  for (ZOVSpecObject* f = o ? o->GetFatherObject() : nullptr; f; f = f->GetFatherObject())
    if (IsTool(f)) return f;
  return nullptr;
}

ZOVSpecObject* ZOVMfModel::ResultOutOf(ZOVSpecObject* iFeature) {
  return HeldObject(iFeature, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT());
}

ZOVSpecObject* ZOVMfModel::ResultInOf(ZOVSpecObject* iFeature) {
  return HeldObject(iFeature, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN());
}

ZOVSpecObject* ZOVMfModel::EnsureResultOut(ZOVSpecObject* iFeature) {
  if (!iFeature) return nullptr;
  // A result that exists is returned as it is, which makes repeated calls harmless and keeps the
  // objects that consume it plugged.
  if (ZOVSpecObject* r = ResultOutOf(iFeature)) return r;
  ZOVISpecAttrKey* outKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT();
  ZOVISpecAttrKey* listKey = ZOVKeySetMechMod::GetKeyMechanicalFeature_FtrList();
  AddIfMissing(iFeature, MaResultOUT, tk_component, tk_unknown, sp_OUT);
  AddIfMissing(iFeature, MaFtrList, tk_list, tk_component, sp_OUT);
  ZOVSpecContainer* c = iFeature->GetContainer();
  ZOVISpecObject_var result;
  // The container's start-up is preferred; a plain object is created only when there is none or it
  // gives nothing.
  if (c && c->FindStartUp(MfSolidGeom)) result = c->InstanciateStartUp(MfSolidGeom, "");
  ZOVSpecObject* r = ZOVSpecObject::NativeOf(result);
  if (!r) {
    ZOVSpecObject* made = ZOVSpecObject::Create(MfSolidGeom, c);
    result = ZOVSpecObject::Dispatch(made);
    // The reference from Create is released only after result holds the object, otherwise it could
    // be gone before it is attached.
    static_cast<ZOVISpecObject*>(made)->Release();
    r = ZOVSpecObject::NativeOf(result);
  }
  if (!r) return nullptr;
  AddIfMissing(r, MaBody, tk_list, tk_specobject, sp_OUT);
  if (FAILED(iFeature->SetSpecObject(outKey, result, 0, 0))) return nullptr;
  iFeature->SetSpecObject(listKey, result, 0, 0);
  return r;
}

ZOVSpecObject* ZOVMfModel::PreviousShapeFeature(ZOVSpecObject* iFeature) {
  ZOVSpecObject* tool = iFeature ? iFeature->GetFatherObject() : nullptr;
  if (!tool) return nullptr;
  const std::vector<ZOVSpecObject*>& children = tool->GetChildObjects();
  int pos = tool->GetPosition(iFeature);
  // Positions count from 1 while the vector counts from 0. At position 3 the walk starts with
  // children[1], the second child; at position 1 or 0 it does not run and the answer is null.
  for (int i = pos - 1; i >= 1; --i)
    if (IsShapeFeature(children[i - 1])) return children[i - 1];
  return nullptr;
}

ZOVSpecObject* ZOVMfModel::NextShapeFeature(ZOVSpecObject* iFeature) {
  ZOVSpecObject* tool = iFeature ? iFeature->GetFatherObject() : nullptr;
  if (!tool) return nullptr;
  const std::vector<ZOVSpecObject*>& children = tool->GetChildObjects();
  int pos = tool->GetPosition(iFeature);
  // Position 0 has to end here, because the loop would otherwise start at the first child. For a
  // real position no shift is needed: position 3 is already the index of the fourth child.
  if (pos == 0) return nullptr;
  for (size_t i = pos; i < children.size(); ++i)
    if (IsShapeFeature(children[i])) return children[i];
  return nullptr;
}

namespace {
const char kEnteringResult[] = "_EnteringResult";
}

void ZOVMfModel::SetEnteringResult(ZOVSpecObject* iFeature, bool iEntering) {
  if (!iFeature) return;
  ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(kEnteringResult);
  if (!iFeature->HasAttribute(k)) {
    // A feature without the attribute already reads as not entering, so clearing the flag adds
    // nothing to it.
    if (!iEntering) return;
    iFeature->AddAttribute(kEnteringResult, tk_integer, tk_unknown, sp_NEUTRAL);
  }
  iFeature->SetInteger(k, iEntering ? 1 : 0, 0);
}

// The flag counts only together with a result-in that is set; a flagged feature without one is
// treated like any other.
bool ZOVMfModel::TakesEnteringResult(ZOVSpecObject* iFeature) {
  ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(kEnteringResult);
  int entering = 0;
  return iFeature && iFeature->HasAttribute(k) && iFeature->TestAttributeValue(k) &&
         SUCCEEDED(iFeature->GetIntegerValue(k, entering, 0)) && entering && ResultInOf(iFeature);
}

// With iFrom, only the part of the chain that changed is walked; without it, all of it. Example: X
// is put between A and B in A, B, C, and iFrom is X. X takes the result of A, B is moved from the
// result of A to that of X, and C still reads the result of B, so the walk stops there.
void ZOVMfModel::Replug(ZOVSpecObject* iTool, ZOVSpecObject* iFrom, ZOVSpecObject* iTo) {
  if (!IsSolidTool(iTool)) return;
  ZOVISpecAttrKey* inKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN();
  // A copy of the child list, so the walk does not depend on the tool's own list while results are
  // made and attributes set.
  const std::vector<ZOVSpecObject*> children(iTool->GetChildObjects());
  size_t start = 0;
  ZOVSpecObject* previousResult = nullptr;
  if (iFrom) {
    auto it = std::find(children.begin(), children.end(), iFrom);
    if (it != children.end()) {
      start = it - children.begin();
      // Starting in the middle, the walk needs the result that the shape feature before iFrom
      // gives, made now if it is missing.
      if (ZOVSpecObject* p = PreviousShapeFeature(iFrom)) previousResult = EnsureResultOut(p);
    }
  }
  for (size_t i = start; i < children.size(); ++i) {
    ZOVSpecObject* f = children[i];
    if (!IsShapeFeature(f)) continue;
    AddIfMissing(f, MaResultIN, tk_specobject, tk_unknown, sp_IN);
    // The tool's first shape feature may take a result from outside the tool.
    if (!previousResult && !PreviousShapeFeature(f) && TakesEnteringResult(f)) previousResult = ResultInOf(f);
    // Two nulls also count as plugged: the first shape feature is right when it has no result-in.
    bool plugged = ResultInOf(f) == previousResult;
    if (!plugged) {
      if (previousResult)
        f->SetSpecObject(inKey, static_cast<ZOVISpecObject*>(previousResult), 0, 0);
      else
        f->UnsetAttributeValue(inKey);
    }
    ZOVSpecObject* out = EnsureResultOut(f);
    // Past the changed place, a feature already plugged right ends the change: those after it
    // consume results that did not move.
    if (plugged && iFrom && f != iFrom && ResultOutOf(f) == out) break;
    // iTo is itself plugged and given a result before the walk ends; the features after it are
    // left alone.
    if (f == iTo) break;
    previousResult = out;
  }
}

void ZOVMfModel::ListBodies(ZOVSpecObject* iResult, const char* iClassName, ZOVListValZOVBaseUnknown_var& ioList) {
  if (!iResult) return;
  ZOVISpecAttrKey* k = ZOVKeySetMechMod::GetKeyMfSolidGeomBody();
  if (!iResult->HasAttribute(k)) return;
  ZOVListValZOVBaseUnknown_var all;
  iResult->ListObjects(k, all);
  for (int i = 1; i <= all.Size(); ++i)
    if (Matches(all[i], iClassName)) ioList.Append(all[i]);
}

HRESULT ZOVMfModel::SetBodies(ZOVSpecObject* iResult, ZOVListValZOVBaseUnknown_var* iBodies) {
  if (!iResult) return E_FAIL;
  AddIfMissing(iResult, MaBody, tk_list, tk_specobject, sp_OUT);
  ZOVISpecAttrKey* k = ZOVKeySetMechMod::GetKeyMfSolidGeomBody();
  ZOVListValZOVBaseUnknown_var previous;
  ListBodies(iResult, nullptr, previous);
  // The same bodies again (a result taken back as it was): nothing changes for those who read them.
  ZOVListValZOVBaseUnknown_var now;
  if (iBodies)
    for (int i = 1; i <= iBodies->Size(); ++i)
      if ((*iBodies)[i]) now.Append((*iBodies)[i]);
  // Bodies are compared by identity and in order, after null entries are dropped. A result holding
  // B1, B2 and given B1, null, B2 is therefore unchanged and is not touched.
  bool same = previous.Size() == now.Size() && iResult->TestAttributeValue(k);
  for (int i = 1; same && i <= now.Size(); ++i) same = previous[i].get() == now[i].get();
  // An empty list never takes this way out; it goes on to clear the value and touch the result.
  if (same && now.Size()) return S_OK;
  // The bodies are put into the list attribute one at a time, so the old ones have to be cleared
  // first.
  iResult->UnsetAttributeValue(k);
  if (iBodies)
    for (int i = 1; i <= iBodies->Size(); ++i)
      if ((*iBodies)[i]) iResult->SetSpecObject(k, (*iBodies)[i], 0, 0);
  iResult->TouchResult();
  // Comes last, when the result no longer lists the replaced bodies.
  RetireReplaced(previous, iBodies);
  return S_OK;
}

// Only a ZOVBody that has a factory is retired, and only when the same object is not in iNow. With
// B1, B2 before and B2, B3 now, B1 goes and B2 stays. A null iNow keeps none of them.
void ZOVMfModel::RetireReplaced(const ZOVListValZOVBaseUnknown_var& iPrevious, const ZOVListValZOVBaseUnknown_var* iNow) {
  for (int i = 1; i <= iPrevious.Size(); ++i) {
    auto* old = dynamic_cast<ZOVBody*>(iPrevious[i].get());
    if (!old || !old->GetFactory()) continue;
    bool kept = false;
    for (int j = 1; iNow && !kept && j <= iNow->Size(); ++j) kept = (*iNow)[j].get() == iPrevious[i].get();
    if (!kept) old->GetFactory()->Retire(old);
  }
}
