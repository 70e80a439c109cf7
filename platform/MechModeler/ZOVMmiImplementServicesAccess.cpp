/*
 * Answers ordering and kind questions about tools, moves features in the specification tree and
 * hands out the service objects that do so. Each test first turns its argument into the
 * ZOVSpecObject behind it and leaves the kind of set or body to ZOVMecModServices. Both creation
 * methods read one flag, gUnavailable, at the moment of the call, so services already handed out
 * keep working when it changes. The climb to the outermost public tool also lives here because it
 * shares IsTool.
 */
#include "ZOVMmiImplementServicesAccess.h"

#include "ZOVIMechanicalFeature.h"
#include "ZOVMecModServices.h"
#include "ZOVSpecObject.h"

namespace {
int gUnavailable = 0;

bool IsTool(ZOVSpecObject* iObject) { return iObject && iObject->IsSubTypeOf("MechanicalSet"); }
}  // namespace

HRESULT ZOVMmiOrderingServices::CheckLinearity(ZOVBaseUnknown* iTool, int iRecursive, int, int) {
  ZOVSpecObject* tool = ZOVSpecObject::NativeOf(iTool);
  if (!IsTool(tool)) return E_FAIL;
  // The second test lets an ordered set through even when IsAGS accepts it too.
  if (ZOVMecModServices::IsAGS(iTool) && !ZOVMecModServices::IsAnOGS(iTool)) return E_FAIL;
  // Only direct children that are tools are visited; the recursive call takes care of deeper
  // levels, and the first failure ends the walk.
  if (iRecursive)
    for (ZOVSpecObject* child : tool->GetChildObjects())
      if (IsTool(child) && FAILED(CheckLinearity(ZOVSpecObject::Dispatch(child).get(), 1, 0, 0))) return E_FAIL;
  return S_OK;
}

HRESULT ZOVMmiOrderingServices::Reorder(ZOVBaseUnknown* iElement, ZOVBaseUnknown* iTarget, int iCode, bool,
                                        ZOVBaseUnknown*) {
  ZOVSpecObject* element = ZOVSpecObject::NativeOf(iElement);
  ZOVSpecObject* target = ZOVSpecObject::NativeOf(iTarget);
  if (!element || !target || (iCode != ReorderBefore && iCode != ReorderAfter && iCode != ReorderInside))
    return E_INVALIDARG;
  ZOVSpecObject* father = iCode == ReorderInside ? target : target->GetFatherObject();
  if (!father || element == target) return E_FAIL;
  // Climbs from the new father to the root: meeting the element there means it would end up
  // beneath itself, which would close the tree into a loop.
  for (ZOVSpecObject* f = father; f; f = f->GetFatherObject())
    if (f == element) return E_FAIL;
  ZOVIMechanicalFeature_var mechanical(static_cast<ZOVISpecObject*>(element));
  ZOVISpecObject* newFather = static_cast<ZOVISpecObject*>(father);
  if (element->GetFatherObject() != father) {
    HRESULT rc = mechanical ? mechanical->ChangeMechanicalFather(newFather) : father->AddChild(static_cast<ZOVISpecObject*>(element), 0);
    if (FAILED(rc)) return E_FAIL;
  }
  if (iCode == ReorderInside) {
    // The count is read after the element has joined the father, so it already includes it and
    // names the last place.
    father->SetPosition(static_cast<ZOVISpecObject*>(element), father->GetChildrenCount());
    return S_OK;
  }
  // Both positions are read after any change of father, since that change can renumber the
  // children.
  int at = father->GetPosition(static_cast<ZOVISpecObject*>(target));
  int from = father->GetPosition(static_cast<ZOVISpecObject*>(element));
  if (at <= 0 || from <= 0) return E_FAIL;
  // Taking the element out first shifts the target when it came after the element.
  int position = iCode == ReorderBefore ? at : at + 1;
  // With children A, B, C, D, moving A before D gives 4, then 3 (B, C, A, D); moving D before B
  // keeps 2.
  if (from < at) --position;
  father->SetPosition(static_cast<ZOVISpecObject*>(element), position);
  return S_OK;
}

HRESULT ZOVIMmiSetServices::IsASolidBodyKind(ZOVBaseUnknown* iTool) {
  return iTool && ZOVMecModServices::IsASolidTool(iTool) && !ZOVMecModServices::IsAnHybridTool(iTool) ? S_OK : E_FAIL;
}

HRESULT ZOVIMmiSetServices::IsAnHybridBodyKind(ZOVBaseUnknown* iTool) {
  return iTool && ZOVMecModServices::IsAnHybridTool(iTool) ? S_OK : E_FAIL;
}

HRESULT ZOVIMmiSetServices::IsARootTool(ZOVBaseUnknown* iTool) {
  ZOVSpecObject* tool = ZOVSpecObject::NativeOf(iTool);
  ZOVSpecObject* father = IsTool(tool) ? tool->GetFatherObject() : nullptr;
  return father && father->IsSubTypeOf("MechanicalPart") ? S_OK : E_FAIL;
}

HRESULT ZOVIMmiSetServices::IsAGeometricalSetKind(ZOVBaseUnknown* iTool) {
  if (!IsTool(ZOVSpecObject::NativeOf(iTool))) return E_FAIL;
  // S_FALSE is a success code, so callers must compare with S_OK rather than use SUCCEEDED.
  return ZOVMecModServices::IsAGS(iTool) ? S_OK : S_FALSE;
}

HRESULT ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ZOVMmiOrderingServices*& oServices) {
  oServices = gUnavailable ? nullptr : new ZOVMmiOrderingServices;
  return oServices ? S_OK : E_FAIL;
}

HRESULT ZOVMmiImplementServicesAccess::CreateMmiSetServices(ZOVIMmiSetServices*& oServices) {
  oServices = gUnavailable ? nullptr : new ZOVIMmiSetServices;
  return oServices ? S_OK : E_FAIL;
}

void ZOVMmiImplementServicesAccess::SetTestUnavailable(int iOn) { gUnavailable = iOn; }

// The outermost public tool holding the object below the part (the object itself when it is such a
// tool and nothing holds it); private sets are skipped.
ZOVISpecObject_var ZOVMecModServices::GetHighestPublicTool(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* object = ZOVSpecObject::NativeOf(iObject);
  ZOVSpecObject* highest = nullptr;
  // The climb keeps overwriting its candidate, so the last public tool met below the part wins.
  for (ZOVSpecObject* o = object; o && !o->IsSubTypeOf("MechanicalPart"); o = o->GetFatherObject()) {
    ZOVISpecObject_var dispatched = ZOVSpecObject::Dispatch(o);
    if (IsTool(o) && !IsPrivateLudTool(dispatched.get())) highest = o;
  }
  return highest ? ZOVSpecObject::Dispatch(highest) : ZOVISpecObject_var();
}
