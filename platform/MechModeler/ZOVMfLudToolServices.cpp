// Finds or creates the tool that surface features go into and checks whether a feature may be
// inserted. Small extensions, registered by late type, give the kind and features of a set; the
// static services then recognise a tool by asking it for ZOVILudTool, so the registrations decide
// what they accept. Lookups start from a container or an object in it, reach the part, and try its
// current tool before its other tools. Tools marked private are passed over in the searches, but
// not when they are current.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Geometrical sets for the surface-design commands: their kind, their features (and those of ordered
// sets and functional bodies), the current and valid set for an
// insertion, public tool fathers, and the insertion checks of shape bodies.
#include "ZOVClassMacros.h"
#include "ZOVGmoInsertProceduralView.h"
#include "ZOVIDescendants.h"
#include "ZOVILudTool.h"
#include "ZOVIFunctionalBody.h"
#include "ZOVIMmiGeometricalSet.h"
#include "ZOVIMmiOrderedGeometricalSet.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVMecModServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfModel.h"
#include "ZOVSpecObject.h"

namespace {

// The direct features of a set or body, in their order; E_FAIL for an object without children.
HRESULT DirectFeatures(ZOVBaseUnknown* iSet, ZOVListValZOVISpecObject_var& ioFeatures) {
  // The query for ZOVIDescendants is the only test made: an object that answers it but has no
  // children gives S_OK with nothing found.
  ZOVIDescendants_var set(iSet);
  if (!set) return E_FAIL;
  set->GetDirectChildren(nullptr, ioFeatures);
  return S_OK;
}

class ZOVMfLudToolExt : public virtual ZOVILudTool {
  ZOVDeclareClass;

 public:
  HRESULT GetToolKind(int& ioKind) override {
    ZOVSpecObject* tool = ZOVSpecObject::NativeOf(GetImpl());
    if (!tool) return E_FAIL;
    // Kind 1 covers subtypes of both names, and whatever else this extension serves gets 0. On
    // E_FAIL above, ioKind keeps the caller's value.
    ioKind = (tool->IsSubTypeOf(MfOrderedGeometricalSet) || tool->IsSubTypeOf(MfHybridBody)) ? 1 : 0;
    return S_OK;
  }
};

// A geometrical set: its direct features.
class ZOVMfGeometricalSetExt : public virtual ZOVIMmiGeometricalSet {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatures(ZOVListValZOVISpecObject_var& ioFeatures) override { return DirectFeatures(GetImpl(), ioFeatures); }
};

// An ordered geometrical set: its direct features, in their order.
class ZOVMfOrderedGeometricalSetExt : public virtual ZOVIMmiOrderedGeometricalSet {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatures(ZOVListValZOVISpecObject_var& ioFeatures) override { return DirectFeatures(GetImpl(), ioFeatures); }
};

// A functional body: its direct features, in their order.
class ZOVMfFunctionalBodyExt : public virtual ZOVIFunctionalBody {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatures(ZOVListValZOVISpecObject_var& ioFeatures) override { return DirectFeatures(GetImpl(), ioFeatures); }
};

// Only an unordered set is a geometrical set.
int IsUnorderedSet(ZOVBaseUnknown* iSet) { return ZOVMecModServices::IsAGS(iSet); }

// Accepts the container itself or an object stored in one: the container interface is tried first,
// then the object's feature container. The result is empty when neither leads to a part, so
// callers test it before use.
ZOVIPrtPart_var PartOfContainer(ZOVBaseUnknown* iContainerOrObject) {
  ZOVIPrtContainer_var container(iContainerOrObject);
  if (!container) {
    ZOVISpecObject_var spec(iContainerOrObject);
    ZOVIContainer_var c = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
    container = ZOVIPrtContainer_var(c.get());
  }
  return ZOVIPrtPart_var(container ? container->GetPart().get() : nullptr);
}

}  // namespace

ZOVImplementClassExtending(ZOVMfLudToolExt, BOAImplementation, ZOVILudTool, "GeometricalSet", "HybridBody");
ZOVImplementBOA(ZOVILudTool, ZOVMfLudToolExt);
ZOVImplementClass(ZOVMfGeometricalSetExt, BOAImplementation, ZOVIMmiGeometricalSet, "GeometricalSet");
ZOVImplementBOA(ZOVIMmiGeometricalSet, ZOVMfGeometricalSetExt);
// The late type alone does not settle this interface: IsUnorderedSet is asked about the object as
// well.
ZOVImplementConditional("ZOVMfGeometricalSetExt", ZOVIMmiGeometricalSet, IsUnorderedSet);
ZOVImplementClass(ZOVMfOrderedGeometricalSetExt, BOAImplementation, ZOVIMmiOrderedGeometricalSet, "OrderedGeometricalSet");
ZOVImplementBOA(ZOVIMmiOrderedGeometricalSet, ZOVMfOrderedGeometricalSetExt);
ZOVImplementClass(ZOVMfFunctionalBodyExt, BOAImplementation, ZOVIFunctionalBody, "FunctionalBody");
ZOVImplementBOA(ZOVIFunctionalBody, ZOVMfFunctionalBodyExt);

int ZOVMecModServices::IsALudTool(ZOVBaseUnknown* iTool) { return iTool && ZOVILudTool_var(iTool) ? 1 : 0; }

// The current tool wins when it answers ZOVILudTool, even if it is private. Otherwise the last
// public one in the part's list is taken, and the result is empty when there is none.
ZOVISpecObject_var ZOVGmoInsertProceduralView::GetCurrentLudTool(ZOVBaseUnknown* iContainer, int, int, int) {
  ZOVIPrtPart_var part = PartOfContainer(iContainer);
  if (!part) return ZOVISpecObject_var();
  ZOVISpecObject_var current = part->GetCurrentTool();
  if (ZOVILudTool_var(current.get())) return current;
  ZOVListValZOVISpecObject_var tools;
  part->ListTools(tools);
  // The list counts from 1 and is walked backwards. With a public set, a body that is no
  // ZOVILudTool and a private set, in that order, 3 and 2 are skipped and 1 is returned.
  for (int i = tools.Size(); i >= 1; --i)
    if (ZOVILudTool_var(tools[i].get()) && !ZOVMecModServices::IsPrivateLudTool(tools[i])) return tools[i];
  return ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVGmoInsertProceduralView::CreateLudTool(ZOVBaseUnknown* iContainer, int iOrdered,
                                                             const ZOVUnicodeString& iName, int) {
  ZOVIPrtPart_var part = PartOfContainer(iContainer);
  if (!part) return ZOVISpecObject_var();
  ZOVISpecObject_var set = part->CreateTool(iOrdered ? MfOrderedGeometricalSet : MfGeometricalSet);
  // An empty name leaves the new set with whatever name CreateTool gave it.
  if (set && !iName.str().empty()) set->SetName(iName);
  return set;
}

ZOVISpecObject_var ZOVGmoInsertProceduralView::GetValidToolForInsertion(ZOVBaseUnknown* iFeature, int,
                                                                        const ZOVISpecObject_var&) {
  ZOVIPrtPart_var part = PartOfContainer(iFeature);
  if (!part) return ZOVISpecObject_var();
  ZOVISpecObject_var current = part->GetCurrentTool();
  if (ZOVILudTool_var(current.get())) return current;
  ZOVISpecObject_var spec(iFeature);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  // The current tool was already refused above, so what this call adds is its backward search
  // through the part's tools.
  return GetCurrentLudTool(container);
}

// The climb starts at the father, so a tool passed in is never its own answer. A private tool does
// not stop it: for a feature in a private set inside a public body, the body is returned.
ZOVISpecObject_var ZOVMfGraphServices::GetFirstPublicToolFather(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iObject);
  for (ZOVSpecObject* f = o ? o->GetFatherObject() : nullptr; f; f = f->GetFatherObject())
    if (ZOVMfModel::IsTool(f) && !ZOVMecModServices::IsPrivateLudTool(static_cast<ZOVISpecObject*>(f)))
      return ZOVSpecObject::Dispatch(f);
  return ZOVISpecObject_var();
}

int ZOVMecModServices::IsPrivateLudTool(ZOVBaseUnknown* iTool) {
  ZOVSpecObject* tool = ZOVSpecObject::NativeOf(iTool);
  if (!tool || !ZOVMfModel::IsTool(tool)) return 0;
  int value = 0;
  ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf("_Private");
  // The attribute's presence is tested before it is read, and a failed read counts as not private.
  // Only a nonzero value gives 1.
  return (tool->HasAttribute(key) && SUCCEEDED(tool->GetIntegerValue(key, value)) && value) ? 1 : 0;
}

// A feature that reports itself a shape or a volume is accepted at once, without looking at
// iInput. Any other feature must share its tool with the input.
HRESULT ZOVMecModServices::ValidateInsertInShapeBody(ZOVBaseUnknown* iFeature, ZOVBaseUnknown* iInput,
                                                     ZOVListValZOVBaseUnknown_var*) {
  if (!iFeature) return E_INVALIDARG;
  ZOVIMf3DBehavior_var behavior(iFeature);
  if (behavior && SUCCEEDED(behavior->IsAShape())) return S_OK;
  ZOVIMf3DBehavior2_var behavior2(iFeature);
  if (behavior2 && SUCCEEDED(behavior2->IsAVolume())) return S_OK;
  ZOVSpecObject* featureTool = ZOVMfModel::ToolOf(iFeature);
  ZOVSpecObject* input = ZOVSpecObject::NativeOf(iInput);
  // An input that is itself a tool stands for itself, so a feature can be checked against the body
  // or set holding it as well as against a neighbour in it.
  ZOVSpecObject* inputTool = input && ZOVMfModel::IsTool(input) ? input : ZOVMfModel::ToolOf(input);
  // Testing featureTool first keeps two missing tools from comparing equal: null on both sides
  // gives E_FAIL.
  return (featureTool && featureTool == inputTool) ? S_OK : E_FAIL;
}
