// Answers the navigation, relation and update calls of mechanical features by working on the
// native object behind the extension; the native objects it finds are handed out through
// ZOVSpecObject::Dispatch. Fathers are found by climbing GetFatherObject, parents by following
// inputs until they reach a feature, and children by following pointing objects and then checking
// each candidate against its own parents. A change of father also replugs the tools concerned
// through ZOVMfModel, so that the chain of results follows the new order. Separate extensions
// publish the parent and child relation and the tree's children.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfMechanicalFeature.h"

#include <algorithm>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVINavigateObject.h"
#include "ZOVIParentChildrenList.h"
#include "ZOVMechModNames.h"
#include "ZOVMfModel.h"

ZOVImplementAbstractClass(ZOVMfMechanicalFeature, DataExtension, ZOVSpecObjectExt, nullptr);
ZOVImplementClass(ZOVMfSolidGeom, DataExtension, ZOVMfGeometricalElement, "MechanicalFeature");
// The host answers the navigation interfaces of every mechanical feature; ZOVISpecObject stays
// native unless a library registers an extension for the type.
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVMfSolidGeom);
ZOVImplementTIE(ZOVIMechanicalFeature, ZOVMfSolidGeom);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVMfSolidGeom);

ZOVMfMechanicalFeature::ZOVMfMechanicalFeature() = default;
ZOVMfMechanicalFeature::~ZOVMfMechanicalFeature() = default;
ZOVMfSolidGeom::ZOVMfSolidGeom() = default;
ZOVMfSolidGeom::~ZOVMfSolidGeom() = default;

int ZOVMfMechanicalFeature::Update(const ZOVBaseUnknown_var& iDomain) { return GetNative()->UpdateNative(iDomain); }
// A feature found in iHeldBack is skipped with 0, the value a successful update also gives, so the
// return code alone does not tell the two apart. The comparison is on native objects because the
// list may hold another interface pointer of the same feature.
int ZOVMfMechanicalFeature::UpdateFeature(const ZOVListValZOVISpecObject_var& iHeldBack) {
  ZOVSpecObject* self = GetNative();
  for (const ZOVISpecObject_var& s : iHeldBack)
    if (s && ZOVSpecObject::NativeOf(s.get()) == self) return 0;
  // Through the object the dictionary hands out, so that the type's own update is reached.
  ZOVISpecObject_var spec = ZOVSpecObject::Dispatch(static_cast<ZOVISpecObject*>(self));
  return spec ? spec->Update(ZOVBaseUnknown_var()) : 0;
}

int ZOVMfMechanicalFeature::Build() { return 0; }
int ZOVMfMechanicalFeature::BuildShape() { return 0; }

ZOVISpecObject_var ZOVMfMechanicalFeature::Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer,
                                                       int iFlag) {
  return GetNative()->Instanciate(iName, iContainer, iFlag);
}

ZOVISpecObject_var ZOVMfMechanicalFeature::GetMechanicalPart() { return ZOVSpecObject::Dispatch(ZOVMfModel::PartOf(GetNative())); }
ZOVISpecObject_var ZOVMfMechanicalFeature::GetPart() { return GetMechanicalPart(); }

// The climb starts at the father, so a tool is never its own mechanical father. Fathers that are
// neither a mechanical set nor a part are passed over.
ZOVISpecObject_var ZOVMfMechanicalFeature::GetMechanicalFather() {
  ZOVSpecObject* f = GetNative()->GetFatherObject();
  for (; f; f = f->GetFatherObject())
    if (ZOVMfModel::IsTool(f) || f->IsSubTypeOf(MfPart)) break;
  return ZOVSpecObject::Dispatch(f);
}

HRESULT ZOVMfMechanicalFeature::ChangeMechanicalFather(ZOVISpecObject* iNewFather) {
  ZOVSpecObject* father = ZOVSpecObject::NativeOf(iNewFather);
  ZOVSpecObject* self = GetNative();
  if (!father) return E_INVALIDARG;
  // The old tool has to be read before AddChild: ToolOf climbs the fathers, and after the move it
  // would find the new one.
  ZOVSpecObject* oldTool = ZOVMfModel::ToolOf(self);
  HRESULT rc = father->AddChild(static_cast<ZOVISpecObject*>(self), 0);
  if (FAILED(rc)) return rc;
  // Both chains change: the old tool must close the gap the feature leaves, and the new one must
  // take it in. A move within the same tool is replugged once only, by the next call.
  if (oldTool && oldTool != father) ZOVMfModel::Replug(oldTool);
  ZOVMfModel::Replug(father);
  return S_OK;
}

HRESULT ZOVMfMechanicalFeature::ChangeMechanicalFather(const ZOVIMmiMechanicalFeature_var& iNewFather) {
  if (!iNewFather) return E_INVALIDARG;
  ZOVISpecObject_var f = ZOVSpecObject::Dispatch(iNewFather);
  // The cast selects the pointer overload, which does the move and the replugging for both
  // signatures.
  return ChangeMechanicalFather(static_cast<ZOVISpecObject*>(f));
}

ZOVIContainer_var ZOVMfMechanicalFeature::GetPrtContainer() { return GetNative()->GetFeatContainer(); }

HRESULT ZOVMfMechanicalFeature::GetFamily(ZOVListValZOVISpecObject_var& ioFamily) {
  return GetNative()->GetDirectChildren(nullptr, ioFamily);
}

HRESULT ZOVMfMechanicalFeature::GetExternalSpecifications(ZOVListValZOVISpecObject_var& ioInternal,
                                                          ZOVListValZOVISpecObject_var& ioExternal) {
  ZOVSpecObject* self = GetNative();
  std::vector<ZOVSpecObject*> inputs;
  self->ListInputs(inputs);
  for (ZOVSpecObject* in : inputs) {
    ZOVISpecObject_var s = ZOVSpecObject::Dispatch(in);
    if (!s) continue;
    bool internal = false;
    // An input is internal when this feature is one of its fathers at any depth, not just the
    // direct one.
    for (ZOVSpecObject* f = in->GetFatherObject(); f; f = f->GetFatherObject())
      if (f == self) internal = true;
    (internal ? ioInternal : ioExternal).Append(s);
  }
  return S_OK;
}

namespace {

// Results are kept out here because the relation replaces them by their producer; they must not
// count as parents or children themselves.
bool IsFeature(ZOVSpecObject* iObject) {
  return iObject->IsSubTypeOf(MfMechanicalFeature) && !iObject->IsSubTypeOf(MfSolidGeom) &&
         !iObject->IsSubTypeOf("MechanicalResult");
}

// True when iObject is iAncestor or lies under it.
bool IsUnder(ZOVSpecObject* iObject, ZOVSpecObject* iAncestor) {
  for (ZOVSpecObject* f = iObject; f; f = f->GetFatherObject())
    if (f == iAncestor) return true;
  return false;
}

void AppendOnce(ZOVListValZOVISpecObject_var& ioList, ZOVSpecObject* iObject) {
  ZOVISpecObject_var s = ZOVSpecObject::Dispatch(static_cast<ZOVISpecObject*>(iObject));
  if (s && !ioList.Locate(s)) ioList.Append(s);
}

// The features the inputs of iObject stand for: a feature itself, a result its producer, any other
// object (a B-rep reference, a limit, a parameter) the features its own inputs stand for.
void CollectParents(ZOVSpecObject* iFeature, ZOVSpecObject* iObject, std::vector<ZOVSpecObject*>& ioSeen,
                    ZOVListValZOVISpecObject_var& ioParents) {
  std::vector<ZOVSpecObject*> inputs;
  iObject->ListInputs(inputs);
  for (ZOVSpecObject* in : inputs) {
    // ioSeen is shared by the whole recursion. It ends cycles among the inputs and keeps an object
    // reached by two ways from being followed twice.
    if (!in || std::find(ioSeen.begin(), ioSeen.end(), in) != ioSeen.end()) continue;
    ioSeen.push_back(in);
    // It stays null for a reference or parameter, for a result without producer and for a feature
    // aggregated under iFeature; the inputs of these are followed instead. For example, if F has a
    // reference R as input and R points at a result produced by G, R is followed, the result
    // stands for G, and G becomes a parent of F.
    ZOVSpecObject* standsFor = nullptr;
    if (in->IsSubTypeOf(MfSolidGeom) || in->IsSubTypeOf("MechanicalResult"))
      standsFor = in->GetProducer();
    else if (IsFeature(in) && !IsUnder(in, iFeature))
      standsFor = in;
    if (standsFor) {
      // A producer lying under iFeature is dropped, and the walk does not go on behind it.
      if (!IsUnder(standsFor, iFeature)) AppendOnce(ioParents, standsFor);
      continue;
    }
    CollectParents(iFeature, in, ioSeen, ioParents);
  }
}

}  // namespace

void ZOVMfMechanicalFeature::ListParents(ZOVSpecObject* iFeature, ZOVListValZOVISpecObject_var& ioParents,
                                         ZOVSpecObject* iLeaveOut) {
  if (!iFeature) return;
  // Starting with the feature itself as seen keeps an input that leads back to it from being
  // followed. iLeaveOut is blocked the same way, so what lies behind it counts only when another
  // input reaches it.
  std::vector<ZOVSpecObject*> seen{iFeature};
  if (iLeaveOut) seen.push_back(iLeaveOut);
  CollectParents(iFeature, iFeature, seen, ioParents);
}

void ZOVMfMechanicalFeature::ListChildren(ZOVSpecObject* iFeature, ZOVListValZOVISpecObject_var& ioChildren) {
  if (!iFeature) return;
  // Candidates: the features holding, or being, an object that points at the feature or its result,
  // also through objects that are no feature of their own (B-rep references, parameters).
  std::vector<ZOVSpecObject*> pointed{iFeature}, candidates;
  if (ZOVSpecObject* out = ZOVMfModel::ResultOutOf(iFeature)) pointed.push_back(out);
  // The list grows while it is walked, hence the index and the size read again on each turn. The
  // limit of 256 bounds the number of objects whose pointers are followed.
  for (size_t k = 0; k < pointed.size() && k < 256; ++k) {
    ZOVListValZOVISpecObject_var pointing;
    pointed[k]->ListPointingObjects(pointing);
    for (int i = 1; i <= pointing.Size(); ++i) {
      ZOVSpecObject* p = ZOVSpecObject::NativeOf(pointing[i].get());
      if (!p || IsUnder(iFeature, p) || IsUnder(p, iFeature)) continue;  // its fathers, its own objects
      ZOVSpecObject* holder = p;
      while (holder && !IsFeature(holder)) holder = holder->GetFatherObject();
      // An object held by a feature makes that feature a candidate. One with no feature above it
      // is queued in its turn, so that whoever points at it is found too. A holder that contains
      // iFeature itself is neither.
      if (holder && !IsUnder(iFeature, holder)) {
        if (std::find(candidates.begin(), candidates.end(), holder) == candidates.end()) candidates.push_back(holder);
      } else if (!holder && std::find(pointed.begin(), pointed.end(), p) == pointed.end()) {
        pointed.push_back(p);
      }
    }
  }
  // Pointing at the feature is not enough, since ListParents may drop or replace an input. Asking
  // each candidate for its parents keeps both directions in agreement: C is listed as a child of F
  // only when F is listed as a parent of C.
  for (ZOVSpecObject* c : candidates) {
    ZOVListValZOVISpecObject_var parents;
    ListParents(c, parents);
    for (int i = 1; i <= parents.Size(); ++i)
      if (ZOVSpecObject::NativeOf(parents[i].get()) == iFeature) {
        AppendOnce(ioChildren, c);
        break;
      }
  }
}

HRESULT ZOVMfMechanicalFeature::ListMechanicalFathers(ZOVListValZOVISpecObject_var& ioFathers) {
  ZOVSpecObject* self = GetNative();
  int guard = 0;
  // The fathers come nearest first, with at most 1024 of them.
  for (ZOVSpecObject* f = self ? self->GetFatherObject() : nullptr; f && guard < 1024; f = f->GetFatherObject(), ++guard)
    ioFathers.Append(ZOVSpecObject::Dispatch(f));
  return S_OK;
}

// Child positions count from 1, so the first child has no previous one, and neither has an object
// whose position is below 1. The neighbour is whatever comes before it under the father, shape
// feature or not.
ZOVISpecObject_var ZOVMfMechanicalFeature::GetPrevious() {
  ZOVSpecObject* self = GetNative();
  ZOVSpecObject* father = self ? self->GetFatherObject() : nullptr;
  ZOVIDescendants_var children(father ? ZOVSpecObject::Dispatch(father).get() : nullptr);
  if (!children) return ZOVISpecObject_var();
  const int position = children->GetPosition(ZOVSpecObject::Dispatch(self).get());
  return position > 1 ? children->GetChildAt(position - 1) : ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVMfMechanicalFeature::GetNext() {
  ZOVSpecObject* self = GetNative();
  ZOVSpecObject* father = self ? self->GetFatherObject() : nullptr;
  ZOVIDescendants_var children(father ? ZOVSpecObject::Dispatch(father).get() : nullptr);
  if (!children) return ZOVISpecObject_var();
  const int position = children->GetPosition(ZOVSpecObject::Dispatch(self).get());
  // The lower bound is needed here: with a position of 0 the call would otherwise answer the first
  // child. Among three children, position 2 gives the third and position 3 gives null.
  return position >= 1 && position < children->GetChildrenCount() ? children->GetChildAt(position + 1)
                                                                    : ZOVISpecObject_var();
}

HRESULT ZOVMfMechanicalFeature::GetParents(ZOVListValZOVISpecObject_var& ioParents) {
  ListParents(GetNative(), ioParents);
  return S_OK;
}

// The relation for every mechanical feature.
class ZOVMfParentChildrenList : public virtual ZOVIParentChildrenList {
  ZOVDeclareClass;

 public:
  HRESULT GetParents(ZOVListValZOVISpecObject_var& ioParents) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    ZOVMfMechanicalFeature::ListParents(self, ioParents);
    return S_OK;
  }
  HRESULT GetChildren(ZOVListValZOVISpecObject_var& ioChildren) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    ZOVMfMechanicalFeature::ListChildren(self, ioChildren);
    return S_OK;
  }
};
ZOVImplementClass(ZOVMfParentChildrenList, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIParentChildrenList, ZOVMfParentChildrenList);

// The tree's navigation for every spec object: its children in the tree.
class ZOVMfNavigateObject : public virtual ZOVINavigateObject {
  ZOVDeclareClass;

 public:
  // No children is answered by null, not by an empty list, so callers test the pointer first. A
  // list that is returned was made with new and belongs to the caller. Null children are left out,
  // so it can be shorter than the count.
  ZOVListValZOVBaseUnknown_var* GetChildren() override {
    ZOVIDescendants_var node(GetImpl());
    const int count = node ? node->GetChildrenCount() : 0;
    if (count == 0) return nullptr;
    auto* children = new ZOVListValZOVBaseUnknown_var;
    for (int i = 1; i <= count; ++i) {
      ZOVISpecObject_var child = node->GetChildAt(i);
      if (child) children->Append(ZOVBaseUnknown_var(child.get()));
    }
    return children;
  }
};
ZOVImplementClass(ZOVMfNavigateObject, DataExtension, ZOVBaseUnknown, "ZOVSpecObject");
ZOVImplementBOA(ZOVINavigateObject, ZOVMfNavigateObject);

// Answering 0 with a cleared master is what makes GetMasterFeature return the feature itself; a
// type that has a master overrides this.
int ZOVMfMechanicalFeature::IsSlave(ZOVISpecObject_var& oMaster) {
  oMaster = nullptr;
  return 0;
}

int ZOVMfMechanicalFeature::IsSlaveTo(ZOVISpecObject*) { return 0; }
