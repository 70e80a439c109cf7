// Gives a mechanical feature its interfaces to the chain of its body: the results it consumes and
// gives, its shapes, and its insertion, extraction and reordering. The extension classes read the
// same two attributes, result-in and result-out, so a link changed through one is seen through the
// others. Methods that move a feature in its tool or give it a first result-out finish with
// ZOVMfModel::Replug, which renews the links of the chain. Apart from this, an adapter keeps the
// state of an update transaction.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfInOutBases.h"

#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtPart.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"
#include "ZOVMfModel.h"
#include "ZOVSpecAttribute.h"

// The classes extending "MechanicalFeature" are tied below to one or two interfaces each; an
// interface without its tie would not be reachable on the feature.
ZOVImplementClass(ZOVMfShapeBodyImpl, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementTIE(ZOVIShapeFeatureBody, ZOVMfShapeBodyImpl);
ZOVImplementTIE(ZOVIShapeFeatureBodyPro, ZOVMfShapeBodyImpl);
ZOVImplementClass(ZOVMfInOutAccessImpl, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementTIE(ZOVIShapeInOutAccess, ZOVMfInOutAccessImpl);
ZOVImplementClass(ZOVMfInOutPlugsImpl, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementTIE(ZOVIShapeInOutPlugs, ZOVMfInOutPlugsImpl);
ZOVImplementClass(ZOVMfProcViewImpl, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementTIE(ZOVIPrtProceduralView, ZOVMfProcViewImpl);
ZOVImplementTIE(ZOVIMfProcView, ZOVMfProcViewImpl);
ZOVImplementClass(ZOVMf3DBehaviorImpl, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementTIE(ZOVIMf3DBehavior, ZOVMf3DBehaviorImpl);
// Abstract and bound to no object type: it serves as a base to derive from.
ZOVImplementAbstractClass(ZOVEMbiUpdateDataCollectorAdpt, DataExtension, ZOVBaseUnknown, nullptr);

// ---------------------------------------------------------------------------------------------
// Keys

ZOVISpecAttrKey* ZOVMfResultKeys::GetResultInKey() { return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN(); }
ZOVISpecAttrKey* ZOVMfResultKeys::GetResultOutKey() { return ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT(); }
ZOVSpecObject* ZOVMfResultKeys::Feature() { return ZOVSpecObject::NativeOf(Self()->GetImpl()); }

// Null covers every way of having no link: no feature, no key, no such attribute, an attribute
// without value, or a value that is no spec object. Callers therefore need a single test.
ZOVSpecObject* ZOVMfResultKeys::HeldUnder(ZOVISpecAttrKey* iKey) {
  ZOVSpecObject* f = Feature();
  if (!f || !iKey || !f->HasAttribute(iKey) || !f->TestAttributeValue(iKey)) return nullptr;
  ZOVBaseUnknown_var v = f->GetObject(iKey, 0);
  return ZOVSpecObject::NativeOf(v);
}

namespace {

// The list is allocated before anything is looked up, so the caller gets a list of its own,
// perhaps empty, never a null pointer.
ZOVListValZOVBaseUnknown_var* BodiesOf(ZOVSpecObject* iResult, const char* iClassName) {
  auto* list = new ZOVListValZOVBaseUnknown_var;
  ZOVMfModel::ListBodies(iResult, iClassName, *list);
  return list;
}

// An absent owner, key or attribute adds nothing and reports nothing, which is why the list
// methods built on this return S_OK with an unchanged list.
void AppendAttribute(ZOVSpecObject* iOwner, ZOVISpecAttrKey* iKey, ZOVListValZOVISpecAttribute_var& ioList) {
  if (!iOwner || !iKey || !iOwner->HasAttribute(iKey)) return;
  ZOVISpecAttribute_var a = iOwner->GetAttribute(iKey->GetName());
  if (a) ioList.Append(a);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shape body

ZOVMfShapeBodyImpl::ZOVMfShapeBodyImpl() = default;
ZOVMfShapeBodyImpl::~ZOVMfShapeBodyImpl() = default;

// A solid body's result-out is that of its shape feature.
ZOVSpecObject* ZOVMfShapeBodyImpl::ResultOut() {
  ZOVSpecObject* f = Feature();
  if (!ZOVMfModel::IsSolidTool(f)) return HeldUnder(GetResultOutKey());
  // The path runs from the tool to its shape feature and from there to the result-out. If either
  // is missing, the result is null.
  ZOVIMechanicalTool_var tool(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(f)));
  ZOVSpecObject* shape = tool ? ZOVSpecObject::NativeOf(tool->GetShapeFeature()) : nullptr;
  return shape ? ZOVMfModel::ResultOutOf(shape) : nullptr;
}

ZOVISpecObject_var ZOVMfShapeBodyImpl::GetResultOUT() { return ZOVSpecObject::Dispatch(ResultOut()); }

// Returns S_OK even without a result, so the caller must test oResult and not the return code.
HRESULT ZOVMfShapeBodyImpl::GetResultOUT(ZOVIMmiMechanicalFeature_var& oResult) {
  oResult = nullptr;
  ZOVSpecObject* r = ResultOut();
  if (r) oResult = ZOVIMmiMechanicalFeature_var(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(r)));
  return S_OK;
}

ZOVListValZOVBaseUnknown_var* ZOVMfShapeBodyImpl::GetBodyOUT(const char* iClassName) {
  return BodiesOf(ResultOut(), iClassName);
}

// Reads the bodies of the result this feature consumes, which is the output of something before it
// and not its own work.
ZOVListValZOVBaseUnknown_var* ZOVMfShapeBodyImpl::GetBodyIN(const char* iClassName) {
  return BodiesOf(HeldUnder(GetResultInKey()), iClassName);
}

// Gives the feature's own shapes, as opposed to the results of the chain, filtered by class name.
// Without the attribute the list is empty but still allocated.
ZOVListValZOVBaseUnknown_var* ZOVMfShapeBodyImpl::GetShape(const char* iClassName) {
  auto* list = new ZOVListValZOVBaseUnknown_var;
  ZOVSpecObject* f = Feature();
  ZOVISpecAttrKey* k = ZOVKeySetMechMod::GetKeyMechanicalShapeFeature_Shape();
  if (f && f->HasAttribute(k)) {
    ZOVListValZOVBaseUnknown_var all;
    f->ListObjects(k, all);
    for (int i = 1; i <= all.Size(); ++i)
      if (ZOVMfModel::Matches(all[i], iClassName)) list->Append(all[i]);
  }
  return list;
}

// The attribute listed belongs to the result object, not to this feature. E_FAIL means there is no
// result; a result without the attribute gives S_OK and adds nothing.
HRESULT ZOVMfShapeBodyImpl::GetBodyINAttributes(ZOVListValZOVISpecAttribute_var& ioList) {
  ZOVSpecObject* in = HeldUnder(GetResultInKey());
  if (!in) return E_FAIL;
  AppendAttribute(in, ZOVKeySetMechMod::GetKeyMfSolidGeomBody(), ioList);
  return S_OK;
}

HRESULT ZOVMfShapeBodyImpl::GetBodyOUTAttributes(ZOVListValZOVISpecAttribute_var& ioList) {
  ZOVSpecObject* out = HeldUnder(GetResultOutKey());
  if (!out) return E_FAIL;
  AppendAttribute(out, ZOVKeySetMechMod::GetKeyMfSolidGeomBody(), ioList);
  return S_OK;
}

ZOVISpecObject_var ZOVMfShapeBodyImpl::GetNextShape() { return ZOVSpecObject::Dispatch(ZOVMfModel::NextShapeFeature(Feature())); }
ZOVISpecObject_var ZOVMfShapeBodyImpl::GetPreviousShape() {
  return ZOVSpecObject::Dispatch(ZOVMfModel::PreviousShapeFeature(Feature()));
}

// The walk goes backwards and meets the nearest feature first. For D in the chain A, B, C, D it
// gathers C, B, A, and the second loop appends A, B, C.
HRESULT ZOVMfShapeBodyImpl::ListPreviousShapeFeatures(ZOVListValZOVISpecObject_var& ioList) {
  ZOVListValZOVISpecObject_var reversed;
  for (ZOVSpecObject* p = ZOVMfModel::PreviousShapeFeature(Feature()); p; p = ZOVMfModel::PreviousShapeFeature(p))
    reversed.Append(ZOVSpecObject::Dispatch(p));
  for (int i = reversed.Size(); i >= 1; --i) ioList.Append(reversed[i]);
  return S_OK;
}

// This walk already follows the order of the chain, so it appends directly.
HRESULT ZOVMfShapeBodyImpl::ListNextShapeFeatures(ZOVListValZOVISpecObject_var& ioList) {
  for (ZOVSpecObject* n = ZOVMfModel::NextShapeFeature(Feature()); n; n = ZOVMfModel::NextShapeFeature(n))
    ioList.Append(ZOVSpecObject::Dispatch(n));
  return S_OK;
}

ZOVISpecObject_var ZOVMfShapeBodyImpl::GetResultIN() { return ZOVSpecObject::Dispatch(HeldUnder(GetResultInKey())); }

// A null body makes an empty list, which the list form passes on as no bodies at all.
HRESULT ZOVMfShapeBodyImpl::SetBodyOUT(const ZOVBaseUnknown_var& iBody) {
  ZOVListValZOVBaseUnknown_var list;
  if (iBody) list.Append(iBody);
  return SetBodyOUT(&list);
}

HRESULT ZOVMfShapeBodyImpl::SetBodyOUT(ZOVListValZOVBaseUnknown_var* iBodies) {
  ZOVSpecObject* f = Feature();
  if (!f) return E_FAIL;
  // Must be read before EnsureResultOut, which creates a missing result-out; afterwards the answer
  // would be true in both cases and the tool would never be replugged.
  bool had = ZOVMfModel::ResultOutOf(f) != nullptr;
  ZOVSpecObject* r = ZOVMfModel::EnsureResultOut(f);
  if (!r) return E_FAIL;
  // An empty list is handed on as null, so both ways of saying "no body" take the same path. The
  // code returned is the one from here, whatever the replugging does.
  HRESULT rc = ZOVMfModel::SetBodies(r, (iBodies && iBodies->Size()) ? iBodies : nullptr);
  // A new result-out: the features after this one now consume it.
  if (!had) ZOVMfModel::Replug(ZOVMfModel::ToolOf(f));
  return rc;
}

HRESULT ZOVMfShapeBodyImpl::SetShape(const ZOVBaseUnknown_var& iShape) {
  ZOVListValZOVBaseUnknown_var list;
  if (iShape) list.Append(iShape);
  return SetShape(&list);
}

// Replaces the whole list of shapes; a null or empty list leaves the feature without any.
HRESULT ZOVMfShapeBodyImpl::SetShape(ZOVListValZOVBaseUnknown_var* iShapes) {
  ZOVSpecObject* f = Feature();
  if (!f) return E_FAIL;
  ZOVISpecAttrKey* k = ZOVKeySetMechMod::GetKeyMechanicalShapeFeature_Shape();
  // The list attribute is added to the feature on first use, as an output.
  if (!f->HasAttribute(k)) f->AddAttribute(k->GetNameAsChar(), tk_list, tk_specobject, sp_OUT);
  ZOVListValZOVBaseUnknown_var previous;
  // The old shapes are saved before the value is unset, because they could not be listed from the
  // attribute afterwards. They are needed once more for RetireReplaced.
  if (f->TestAttributeValue(k)) f->ListObjects(k, previous);
  f->UnsetAttributeValue(k);
  if (iShapes)
    for (int i = 1; i <= iShapes->Size(); ++i)
      if ((*iShapes)[i]) f->SetSpecObject(k, (*iShapes)[i], 0, 0);
  // Comes last, when the new shapes are in place, and gets both lists, so what is replaced can be
  // told from what stays.
  ZOVMfModel::RetireReplaced(previous, iShapes);
  return S_OK;
}

// A result from outside the feature's tool enters it: the feature keeps it while it opens its tool
// (replugging leaves it); a null result gives the feature back to its tool's chain.
HRESULT ZOVMfShapeBodyImpl::SetBodyIN(const ZOVBaseUnknown_var& iResult) {
  ZOVSpecObject* f = Feature();
  ZOVSpecObject* result = ZOVSpecObject::NativeOf(iResult.get());
  // Three cases are refused: no feature, an object that is no spec object, and the feature itself,
  // which would consume its own output. A null result passes, as it is the way to undo an earlier
  // call.
  if (!f || (iResult && !result) || result == f) return E_INVALIDARG;
  ZOVISpecAttrKey* inKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN();
  if (!f->HasAttribute(inKey)) f->AddAttribute(MaResultIN, tk_specobject, tk_unknown, sp_IN);
  // The model is told of the entering result as well as the attribute; both must agree, since
  // replugging relies on knowing which link to leave alone.
  ZOVMfModel::SetEnteringResult(f, result);
  return result ? f->SetSpecObject(inKey, iResult.get(), 0, 0) : f->UnsetAttributeValue(inKey);
}
// The list form is refused outright: a result-in holds one object.
HRESULT ZOVMfShapeBodyImpl::SetBodyIN(ZOVListValZOVBaseUnknown_var*) { return E_NOTIMPL; }

// ---------------------------------------------------------------------------------------------
// In/out access

ZOVMfInOutAccessImpl::ZOVMfInOutAccessImpl() = default;
ZOVMfInOutAccessImpl::~ZOVMfInOutAccessImpl() = default;

ZOVISpecObject_var ZOVMfInOutAccessImpl::GetFeatureInOnCurrentContext() {
  return ZOVSpecObject::Dispatch(HeldUnder(GetResultInKey()));
}
// Reads the link of this very feature. For a solid tool it does not go on to the shape feature, as
// ZOVMfShapeBodyImpl::ResultOut does.
ZOVISpecObject_var ZOVMfInOutAccessImpl::GetFeatureOutOnCurrentContext() {
  return ZOVSpecObject::Dispatch(HeldUnder(GetResultOutKey()));
}

ZOVBaseUnknown_var ZOVMfInOutAccessImpl::GetBodyInOnCurrentContext() {
  ZOVListValZOVBaseUnknown_var bodies;
  ZOVMfModel::ListBodies(HeldUnder(GetResultInKey()), nullptr, bodies);
  // These lists count from 1, so this is the first body. Further bodies of the result are not
  // given, and without any the answer is null.
  return bodies.Size() ? bodies[1] : ZOVBaseUnknown_var();
}

ZOVBaseUnknown_var ZOVMfInOutAccessImpl::GetBodyOutOnCurrentContext() {
  ZOVListValZOVBaseUnknown_var bodies;
  ZOVMfModel::ListBodies(HeldUnder(GetResultOutKey()), nullptr, bodies);
  return bodies.Size() ? bodies[1] : ZOVBaseUnknown_var();
}

// The attribute is returned even when it holds no value; HeldUnder, in contrast, gives null then.
ZOVISpecAttribute_var ZOVMfInOutAccessImpl::GetAttributeInOnCurrentContext() {
  ZOVSpecObject* f = Feature();
  ZOVISpecAttrKey* k = GetResultInKey();
  return (f && k && f->HasAttribute(k)) ? f->GetAttribute(k->GetName()) : ZOVISpecAttribute_var();
}

ZOVISpecAttribute_var ZOVMfInOutAccessImpl::GetAttributeOutOnCurrentContext() {
  ZOVSpecObject* f = Feature();
  ZOVISpecAttrKey* k = GetResultOutKey();
  return (f && k && f->HasAttribute(k)) ? f->GetAttribute(k->GetName()) : ZOVISpecAttribute_var();
}

// S_OK says nothing about the list: a feature without the attribute leaves it as it was.
HRESULT ZOVMfInOutAccessImpl::GetAttributesInOnCurrentContext(ZOVListValZOVISpecAttribute_var& ioList) {
  AppendAttribute(Feature(), GetResultInKey(), ioList);
  return S_OK;
}

HRESULT ZOVMfInOutAccessImpl::GetAttributesOutOnCurrentContext(ZOVListValZOVISpecAttribute_var& ioList) {
  AppendAttribute(Feature(), GetResultOutKey(), ioList);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Plugs

ZOVMfInOutPlugsImpl::ZOVMfInOutPlugsImpl() = default;
ZOVMfInOutPlugsImpl::~ZOVMfInOutPlugsImpl() = default;

// The plug of a feature is its result attribute, so at most one entry is added.
HRESULT ZOVMfInOutPlugsImpl::GetInPlugs(ZOVListValZOVISpecAttribute_var& ioList) {
  AppendAttribute(Feature(), GetResultInKey(), ioList);
  return S_OK;
}

HRESULT ZOVMfInOutPlugsImpl::GetOutPlugs(ZOVListValZOVISpecAttribute_var& ioList) {
  AppendAttribute(Feature(), GetResultOutKey(), ioList);
  return S_OK;
}

HRESULT ZOVMfInOutPlugsImpl::GetInOutPlugs(ZOVListValZOVISpecAttribute_var& ioIn, ZOVListValZOVISpecAttribute_var& ioOut) {
  // The return value can be dropped, because GetInPlugs has no failing path.
  GetInPlugs(ioIn);
  return GetOutPlugs(ioOut);
}

// Lists a plug when its present value is iObject, so the answer tells on which side the two are
// connected. An unconnected object gives S_OK and no entry.
HRESULT ZOVMfInOutPlugsImpl::GetInOutPlugsWith(ZOVBaseUnknown* iObject, ZOVListValZOVISpecAttribute_var& ioIn,
                                               ZOVListValZOVISpecAttribute_var& ioOut) {
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iObject);
  if (!o) return E_INVALIDARG;
  if (HeldUnder(GetResultInKey()) == o) AppendAttribute(Feature(), GetResultInKey(), ioIn);
  if (HeldUnder(GetResultOutKey()) == o) AppendAttribute(Feature(), GetResultOutKey(), ioOut);
  return S_OK;
}

// Replugs the whole tool and not just this feature, since an insertion also changes what the next
// feature consumes.
HRESULT ZOVMfInOutPlugsImpl::UpdateAfterInsertion() {
  ZOVSpecObject* tool = ZOVMfModel::ToolOf(Feature());
  if (!tool) return E_FAIL;
  ZOVMfModel::Replug(tool);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Procedural view

ZOVMfProcViewImpl::ZOVMfProcViewImpl() = default;
ZOVMfProcViewImpl::~ZOVMfProcViewImpl() = default;
// The base is named explicitly; an unqualified call would find this same method and recurse
// without end.
ZOVISpecAttrKey* ZOVMfProcViewImpl::GetResultInKey() { return ZOVMfResultKeys::GetResultInKey(); }
ZOVISpecAttrKey* ZOVMfProcViewImpl::GetResultOutKey() { return ZOVMfResultKeys::GetResultOutKey(); }

// Inputs from outside, as a user would see them. Left out are objects below the feature at any
// depth, which belong to it, and the result-in, which is a link of the chain and not a
// specification.
HRESULT ZOVMfProcViewImpl::GetExternalSpecificationsForView(ZOVListValZOVISpecObject_var& ioList) {
  ZOVSpecObject* self = Feature();
  if (!self) return E_FAIL;
  std::vector<ZOVSpecObject*> inputs;
  self->ListInputs(inputs);
  for (ZOVSpecObject* in : inputs) {
    bool internal = false;
    for (ZOVSpecObject* f = in->GetFatherObject(); f; f = f->GetFatherObject())
      if (f == self) internal = true;
    if (!internal && in->GetFatherObject() != self && in != ZOVMfModel::ResultInOf(self))
      ioList.Append(ZOVSpecObject::Dispatch(in));
  }
  return S_OK;
}

namespace {

// Goes up to the part of the object; an object without part gives an empty interface, which
// callers test.
ZOVIPrtPart_var PartInterface(ZOVSpecObject* iObject) {
  ZOVSpecObject* part = ZOVMfModel::PartOf(iObject);
  return ZOVIPrtPart_var(part ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)) : nullptr);
}

ZOVIMechanicalTool_var ToolInterface(ZOVSpecObject* iTool) {
  return ZOVIMechanicalTool_var(iTool ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(iTool)) : nullptr);
}

}  // namespace

// Turns a destination into the tool to enter and the feature to follow there. A tool or a part
// means the end of that tool or of the part's main tool, another feature means just after it, and
// no destination means the current place. An empty tool gives a null oPrevious, meaning the first
// position.
HRESULT ZOVMfProcViewImpl::GetEffectiveDestination(const ZOVISpecObject_var& iDestination, ZOVISpecObject_var& oTool,
                                                   ZOVISpecObject_var& oPrevious) {
  // Both outputs are cleared first and filled at the very end, so a failing call leaves them null.
  oTool = nullptr;
  oPrevious = nullptr;
  ZOVSpecObject* self = Feature();
  if (!self) return E_FAIL;
  ZOVSpecObject* dest = ZOVSpecObject::NativeOf(iDestination);
  // A feature cannot be placed relative to itself.
  if (dest == self) return E_INVALIDARG;
  ZOVSpecObject* tool = nullptr;
  ZOVSpecObject* previous = nullptr;
  if (!dest) {
    ZOVIPrtPart_var part = PartInterface(self);
    if (!part) return E_FAIL;
    // The part supplies the current tool and the tool its own current feature; the part's current
    // feature is not asked for here.
    tool = ZOVSpecObject::NativeOf(part->GetCurrentTool());
    ZOVIMechanicalTool_var t = ToolInterface(tool);
    previous = t ? ZOVSpecObject::NativeOf(t->GetCurrentFeature()) : nullptr;
    // No current feature: at the end of the tool.
    if (!previous && tool && tool->GetChildrenCount())
      previous = ZOVSpecObject::NativeOf(tool->GetChildAt(tool->GetChildrenCount()));
  } else if (ZOVMfModel::IsTool(dest)) {
    tool = dest;
    int n = tool->GetChildrenCount();
    previous = n ? ZOVSpecObject::NativeOf(tool->GetChildAt(n)) : nullptr;
  } else if (dest->IsSubTypeOf(MfPart)) {
    tool = ZOVMfModel::MainToolOf(dest);
    int n = tool ? tool->GetChildrenCount() : 0;
    previous = n ? ZOVSpecObject::NativeOf(tool->GetChildAt(n)) : nullptr;
  } else {
    tool = dest->GetFatherObject();
    // The father is used when it is a tool itself; for a destination that sits deeper, ToolOf
    // finds the tool that contains it.
    if (!ZOVMfModel::IsTool(tool)) tool = ZOVMfModel::ToolOf(dest);
    previous = dest;
    // The destination may sit deeper than the tool (a sub-feature): insert after its top feature.
    while (previous && previous->GetFatherObject() != tool) previous = previous->GetFatherObject();
  }
  if (!tool) return E_FAIL;
  // The feature may already be the last or current one, and it cannot follow itself. Its neighbour
  // before it takes its place: at position 3, the child at position 2.
  if (previous == self) previous = ZOVSpecObject::NativeOf(tool->GetChildAt(tool->GetPosition(self) - 1));
  oTool = ZOVSpecObject::Dispatch(tool);
  oPrevious = ZOVSpecObject::Dispatch(previous);
  return S_OK;
}

// Passes no destination, so the answer is the place after the current feature of the current tool,
// where a plain insertion would go.
HRESULT ZOVMfProcViewImpl::GetInsertionParameters(ZOVISpecObject_var& oFather, ZOVISpecObject_var& oPrevious) {
  return GetEffectiveDestination(ZOVISpecObject_var(), oFather, oPrevious);
}

// The order of steps matters: find the place, detach, compute the position, attach, move the
// current feature, then replug. Replugging earlier would link the chain in its former order.
HRESULT ZOVMfProcViewImpl::InsertInProceduralView(const ZOVISpecObject_var& iDestination) {
  ZOVSpecObject* self = Feature();
  if (!self) return E_FAIL;
  ZOVISpecObject_var toolVar, previousVar;
  HRESULT rc = GetEffectiveDestination(iDestination, toolVar, previousVar);
  if (FAILED(rc)) return rc;
  ZOVSpecObject* tool = ZOVSpecObject::NativeOf(toolVar);
  ZOVSpecObject* previous = ZOVSpecObject::NativeOf(previousVar);
  // Asked for while the feature still has its father; once it is detached its former tool could
  // not be found and would not be replugged.
  ZOVSpecObject* oldTool = ZOVMfModel::ToolOf(self);
  // Holds a reference while the feature has no father, so that removing it from the old one cannot
  // destroy it.
  ZOVBaseUnknown_var hold(static_cast<ZOVISpecObject*>(self));
  if (self->GetFatherObject()) self->GetFatherObject()->RemoveChild(self);
  // Computed after the removal, which shifts the positions. Moving A behind C in A, B, C leaves B,
  // C, so C is at 2 and A goes to 3; counted before the removal, the result would be 4.
  int position = previous ? tool->GetPosition(previous) + 1 : 1;
  rc = tool->AddChild(self, position);
  if (FAILED(rc)) return rc;
  ZOVIMechanicalTool_var t = ToolInterface(tool);
  // The inserted feature becomes current in both tool and part, so the next insertion without
  // destination follows it.
  if (t) t->SetCurrentFeature(self);
  ZOVIPrtPart_var part = PartInterface(self);
  if (part) part->SetCurrentFeature(self);
  // A feature that came from another tool leaves a gap there, which is closed first. Within one
  // tool a single replug is enough.
  if (oldTool && oldTool != tool) ZOVMfModel::Replug(oldTool);
  // The feature is named to Replug when it is new to this tool, and not when it merely moved
  // inside it.
  ZOVMfModel::Replug(tool, oldTool == tool ? nullptr : self);
  return S_OK;
}

// The reverse of insertion: the neighbours are joined again and the feature is left without father
// and without result-in. It can be put back later with InsertInProceduralView.
HRESULT ZOVMfProcViewImpl::ExtractFromProceduralView() {
  ZOVSpecObject* self = Feature();
  ZOVSpecObject* tool = ZOVMfModel::ToolOf(self);
  // A sub-feature, whose father is not the tool itself, cannot be extracted by itself.
  if (!self || !tool || self->GetFatherObject() != tool) return E_FAIL;
  // Keeps the feature alive after RemoveChild, as its attributes are still touched below.
  ZOVBaseUnknown_var hold(static_cast<ZOVISpecObject*>(self));
  int pos = tool->GetPosition(self);
  ZOVSpecObject* previous = pos > 1 ? ZOVSpecObject::NativeOf(tool->GetChildAt(pos - 1)) : nullptr;
  ZOVIMechanicalTool_var t = ToolInterface(tool);
  // The current feature must not stay on one that leaves the tool. It steps back to the previous
  // one, or to null when the first feature goes.
  if (t && ZOVSpecObject::NativeOf(t->GetCurrentFeature()) == self) t->SetCurrentFeature(previous);
  ZOVIPrtPart_var part = PartInterface(self);
  if (part && ZOVSpecObject::NativeOf(part->GetCurrentFeature()) == self) part->SetCurrentFeature(previous);
  // Positions count from 1 but this list from 0, so index pos is the following child: for position
  // 2 of 3, index 2 is the third. It has to be taken before the removal shifts the list.
  ZOVSpecObject* next = pos < tool->GetChildrenCount() ? tool->GetChildObjects()[pos] : nullptr;
  tool->RemoveChild(self);
  ZOVMfModel::Replug(tool, next);
  ZOVISpecAttrKey* inKey = GetResultInKey();
  // Done after replugging. Otherwise the detached feature would go on consuming a result of the
  // chain it left.
  if (self->HasAttribute(inKey)) self->UnsetAttributeValue(inKey);
  return S_OK;
}

HRESULT ZOVMfProcViewImpl::Reorder(const ZOVISpecObject_var& iDestination) {
  // InsertInProceduralView reads a null destination as the current place, so without this test a
  // reorder with no target would still move the feature.
  if (!iDestination) return E_INVALIDARG;
  return InsertInProceduralView(iDestination);
}

// The limits are the first and last children of the tool, either of which may be the feature
// itself. An empty tool has none and gives E_FAIL.
HRESULT ZOVMfProcViewImpl::GetLimitPositionsForReorder(ZOVISpecObject_var& oFirst, ZOVISpecObject_var& oLast) {
  oFirst = nullptr;
  oLast = nullptr;
  ZOVSpecObject* tool = ZOVMfModel::ToolOf(Feature());
  if (!tool || tool->GetChildrenCount() == 0) return E_FAIL;
  oFirst = tool->GetChildAt(1);
  oLast = tool->GetChildAt(tool->GetChildrenCount());
  return S_OK;
}

// One feature's input depends on its neighbours, so the links of the whole tool are renewed.
HRESULT ZOVMfProcViewImpl::PlugIns() {
  ZOVSpecObject* tool = ZOVMfModel::ToolOf(Feature());
  if (!tool) return E_FAIL;
  ZOVMfModel::Replug(tool);
  return S_OK;
}

// An output of one feature is the input of the next, so the same replug covers both sides.
HRESULT ZOVMfProcViewImpl::PlugOuts() { return PlugIns(); }

// Places the feature below a father without replugging a chain or changing the current feature,
// unlike InsertInProceduralView.
HRESULT ZOVMfProcViewImpl::Aggregate(const ZOVISpecObject_var& iFather) {
  ZOVSpecObject* father = ZOVSpecObject::NativeOf(iFather);
  ZOVSpecObject* self = Feature();
  if (!father || !self) return E_INVALIDARG;
  return father->AddChild(self, 0);
}

// ---------------------------------------------------------------------------------------------
// 3D behaviour

ZOVMf3DBehaviorImpl::ZOVMf3DBehaviorImpl() = default;
ZOVMf3DBehaviorImpl::~ZOVMf3DBehaviorImpl() = default;

// S_OK stands for yes and E_FAIL for no in these tests. Two conditions must hold: a shape feature,
// and a solid tool around it.
HRESULT ZOVMf3DBehaviorImpl::IsASolid() {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(GetImpl());
  return (ZOVMfModel::IsShapeFeature(f) && ZOVMfModel::IsSolidTool(ZOVMfModel::ToolOf(f))) ? S_OK : E_FAIL;
}

// Not the plain opposite of IsASolid: a feature outside any tool answers no to both.
HRESULT ZOVMf3DBehaviorImpl::IsAShape() {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(GetImpl());
  ZOVSpecObject* tool = ZOVMfModel::ToolOf(f);
  return (tool && !ZOVMfModel::IsSolidTool(tool)) ? S_OK : E_FAIL;
}

// The answer is no for every feature that uses this implementation.
HRESULT ZOVMf3DBehaviorImpl::IsADatum() { return E_FAIL; }
HRESULT ZOVMf3DBehaviorImpl::IsAVolume() { return E_FAIL; }

// ---------------------------------------------------------------------------------------------
// Update-data collector

ZOVEMbiUpdateDataCollectorAdpt::ZOVEMbiUpdateDataCollectorAdpt() = default;
ZOVEMbiUpdateDataCollectorAdpt::~ZOVEMbiUpdateDataCollectorAdpt() = default;

// Transactions do not nest. A second start is refused and not counted, and the one already open
// stays open.
HRESULT ZOVEMbiUpdateDataCollectorAdpt::StartUpdateTransaction() {
  if (_inTransaction) return E_FAIL;
  _inTransaction = true;
  ++_transactions;
  return S_OK;
}

// Ending fails when nothing is open, so starts and ends have to come in pairs.
HRESULT ZOVEMbiUpdateDataCollectorAdpt::EndUpdateTransaction() {
  if (!_inTransaction) return E_FAIL;
  _inTransaction = false;
  return S_OK;
}

// Ends the transaction just as the plain form does and also counts the error, keeping the key of
// the latest one. A null error is counted too.
HRESULT ZOVEMbiUpdateDataCollectorAdpt::EndUpdateTransactionWithError(ZOVError* iError) {
  if (!_inTransaction) return E_FAIL;
  _inTransaction = false;
  ++_errors;
  _lastErrorKey = iError ? iError->GetNLSMessageId() : "";
  return S_OK;
}

int ZOVEMbiUpdateDataCollectorAdpt::IsInUpdateTransaction() { return _inTransaction ? 1 : 0; }
// Fixed default: no modification is offered for the fast update unless a derived class says
// otherwise.
int ZOVEMbiUpdateDataCollectorAdpt::IsModificationCandidateForFastUpdate() { return 0; }
// Succeeds without touching the list, so the caller sees its own content unchanged.
HRESULT ZOVEMbiUpdateDataCollectorAdpt::GetListOfUpdateDataCollectorElem(ZOVListValZOVBaseUnknown_var&) { return S_OK; }
int ZOVEMbiUpdateDataCollectorAdpt::GetAnalyzeMode() { return ZOVMbiUpdateDataCollector_Analyze_None; }
HRESULT ZOVEMbiUpdateDataCollectorAdpt::InitWithProcReportInfos(ZOVBaseUnknown*) { return S_OK; }
ZOVBaseUnknown_var ZOVEMbiUpdateDataCollectorAdpt::GetTopContextForFastRun() { return _topContext; }

// The context stays until it is unset or replaced; starting or ending a transaction does not clear
// it.
HRESULT ZOVEMbiUpdateDataCollectorAdpt::SetTopContextForFastRun(ZOVBaseUnknown* iContext) {
  _topContext = iContext;
  return S_OK;
}

HRESULT ZOVEMbiUpdateDataCollectorAdpt::UnsetTopContextForFastRun() {
  _topContext = nullptr;
  return S_OK;
}

ZOVBaseUnknown_var ZOVEMbiUpdateDataCollectorAdpt::GetCalledBy() { return ZOVBaseUnknown_var(_calledBy); }

HRESULT ZOVEMbiUpdateDataCollectorAdpt::SetCalledBy(ZOVBaseUnknown* iCaller) {
  _calledBy = iCaller;
  return S_OK;
}

// The excluded inputs are accepted and not kept, so they have no effect on later calls here.
HRESULT ZOVEMbiUpdateDataCollectorAdpt::InitWithExcludedInputs(ZOVListValZOVBaseUnknown_var*) { return S_OK; }
int ZOVEMbiUpdateDataCollectorAdpt::GetUpdateUpdateDataCollectorBehavior() { return 0; }
