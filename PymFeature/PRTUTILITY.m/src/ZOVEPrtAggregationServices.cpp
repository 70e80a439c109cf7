/*
 * Tells where a feature sits in the specification tree and moves elements into or out of the
 * feature that uses them. ChangeAggregation toggles one element: it consults IsAggregatedIn,
 * HaveSameFather and GetRelativePosition, then either reorders the element under the feature or
 * hands it back to the feature's father. ReleaseUnusedElements and RemoveUnusedElements share
 * ProcessUnusedElements, which looks for aggregated sketches and wireframe that the feature no
 * longer needs. ChangeAggregation marks the element itself, with contextual state 2 on the way in
 * and 1 on the way out, and the deletion test later reads that mark.
 */
#include "ZOVEPrtAggregationServices.h"

#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMmiContextualManager.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPrtFunctionalShape.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVSpecObject.h"
#include "ZOVLudSettings.h"
#include "ZOVMecModServices.h"
#include "ZOVMmSpecRelations.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPrtSwitches.h"
#include "LifeCycleObject.h"

ZOVImplementClass(ZOVEPrtAggregationServices, Implementation, ZOVBaseUnknown, "ZOVNull");
ZOVImplementBOA(ZOVIPrtAggregationServices, ZOVEPrtAggregationServices);
ZOVImplementCreationByName(ZOVEPrtAggregationServices);

namespace {
bool Answers(ZOVBaseUnknown* iObject, const char* iInterfaceName) { return ZOVSpecObject::Answers(iObject, iInterfaceName); }

bool IsOfType(ZOVISpecObject* iObject, const char* iType) { return iObject && iObject->IsSubTypeOf(iType); }

// A geometrical set, ordered or not (what the mechanical modeler calls a surface-design tool).
bool IsAGeometricalSet(ZOVBaseUnknown* iObject) {
  return iObject && (ZOVMecModServices::IsAGS(iObject) || ZOVMecModServices::IsAnOGS(iObject));
}

// A tool of the surface-design library: a geometrical set or a hybrid body.
bool IsASurfaceDesignTool(ZOVBaseUnknown* iObject) {
  return IsAGeometricalSet(iObject) || (iObject && ZOVMecModServices::IsAnHybridTool(iObject));
}

// Position of the feature among its father's children (0 when it has no father).
int PositionOf(ZOVISpecObject* iFeature, ZOVISpecObject* iFather) {
  ZOVIDescendants_var children(iFather);
  return children ? children->GetPosition(iFeature) : 0;
}

// Positions in these lists start at 1, so a Locate result of 0 means the object is absent.
void AddOnce(ZOVListValZOVISpecObject_var& ioList, const ZOVISpecObject_var& iObject) {
  if (iObject && ioList.Locate(iObject) == 0) ioList.Append(iObject);
}

// The mechanical features pointing at the object, directly and through its users' sub-objects.
void ListMechanicalUsers(ZOVISpecObject* iObject, ZOVListValZOVISpecObject_var& oUsers) {
  for (int kind : {ZOVMmSpecRelations::DirectLinks, ZOVMmSpecRelations::ThroughSubObjects}) {
    // The returned list belongs to this function and may be null; the loop condition covers that
    // case, and deleting a null pointer does nothing.
    ZOVListValZOVISpecObject_var* pointing =
        ZOVMmSpecRelations::GetPointingElements(iObject, "ZOVIMechanicalFeature", kind);
    for (int i = 1; pointing && i <= pointing->Size(); ++i) AddOnce(oUsers, (*pointing)[i]);
    delete pointing;
  }
}

// An object holding the child as its output or as an aggregated component keeps it in place.
bool KeptByInverseLinks(ZOVISpecObject* iChild) {
  ZOVListValZOVBaseUnknown_var* holders = iChild->InverseAttrLink("ZOVISpecObject", "");
  bool kept = false;
  ZOVBaseUnknown_var child(iChild);
  for (int i = 1; holders && i <= holders->Size() && !kept; ++i) {
    ZOVISpecAttrAccess_var access((*holders)[i].get());
    if (!access) continue;
    ZOVListValZOVUnicodeString names;
    access->ListAttrKeys(names);
    for (int n = 1; n <= names.Size() && !kept; ++n) {
      ZOVISpecAttrKey* key = access->GetAttrKey(names[n].ConvertToChar());
      ZOVListValZOVBaseUnknown_var values;
      // A holder can refer to the child through several attributes, so each name is tried until
      // one of them keeps it; attributes that do not contain the child are passed over.
      if (!key || FAILED(access->ListObjects(key, values)) || values.Locate(child) == 0) continue;
      int kind = access->GetAttrKind(key);
      int element = access->GetListElementKind(key);
      int role = access->GetAttrQuality(key);
      // A single object or a list of objects counts when its role is output. Components count
      // whatever their role, except a component list named _FtrList, which does not keep the child
      // by itself.
      if (kind == tk_specobject && role == sp_OUT) kept = true;
      if (kind == tk_list && element == tk_specobject && role == sp_OUT) kept = true;
      if (kind == tk_list && element == tk_component && names[n] != "_FtrList") kept = true;
      if (kind == tk_component) kept = true;
    }
  }
  delete holders;
  return kept;
}

// The aggregated elements a feature may give back: sketches, and the surface-design library's
// wireframe ("LudGeom") that is neither a local inverse nor a fillet ribbon track.
bool IsAReleasableElement(ZOVISpecObject* iChild) {
  if (Answers(iChild, "ZOVISketch")) return true;
  return IsOfType(iChild, "LudGeom") && !Answers(iChild, "ZOVILudInverseLocal") &&
         !Answers(iChild, "ZOVIPrtFilletRibbonTrack");
}

// An object without a contextual manager reads as 0, which cannot match the 2 that
// ProcessUnusedElements requires before it deletes.
int ContextualState(ZOVBaseUnknown* iObject) {
  ZOVIMmiContextualManager_var manager(iObject);
  int state = 0;
  if (manager) manager->GetContextualState(state);
  return state;
}

void SetContextualState(ZOVBaseUnknown* iObject, int iState) {
  ZOVIMmiContextualManager_var manager(iObject);
  if (manager) manager->SetContextualState(iState);
}
}  // namespace

ZOVEPrtAggregationServices::ZOVEPrtAggregationServices() = default;
ZOVEPrtAggregationServices::~ZOVEPrtAggregationServices() = default;

// The HRESULT serves as a yes or no: a null feature and a feature without a father both give the
// same E_FAIL as a plain "no". The direct father alone is examined, not its ancestors.
HRESULT ZOVEPrtAggregationServices::IsInHybridBody(ZOVISpecObject_var& iFeature) {
  if (!iFeature) return E_FAIL;
  ZOVISpecObject_var father = iFeature->GetFather();
  return father && ZOVMecModServices::IsAnHybridTool(father) ? S_OK : E_FAIL;
}

HRESULT ZOVEPrtAggregationServices::IsInGeometricalSet(ZOVISpecObject_var& iFeature) {
  if (!iFeature) return E_FAIL;
  ZOVISpecObject_var father = iFeature->GetFather();
  return father && IsAGeometricalSet(father) ? S_OK : E_FAIL;
}

// Two features that both lack a father do not count as siblings, because fatherA must exist before
// the comparison.
HRESULT ZOVEPrtAggregationServices::HaveSameFather(ZOVISpecObject_var& iFeatureA, ZOVISpecObject_var& iFeatureB) {
  if (!iFeatureA || !iFeatureB) return E_FAIL;
  ZOVISpecObject_var fatherA = iFeatureA->GetFather();
  ZOVISpecObject_var fatherB = iFeatureB->GetFather();
  return fatherA && fatherA == fatherB ? S_OK : E_FAIL;
}

HRESULT ZOVEPrtAggregationServices::IsInNeitherSet(ZOVISpecObject_var& iFeature) {
  ZOVIPrtAggregationServices* self = this;
  return FAILED(self->IsInHybridBody(iFeature)) && FAILED(self->IsInGeometricalSet(iFeature)) ? S_OK : E_FAIL;
}

// Walks back from the feature through GetPrevious, counting one step down each time. With the
// order Sketch, PadA, PadB and PadB as the feature, the sketch gets offset -2. An element that
// comes after the feature, or is not in the chain, ends in E_FAIL, and oOffset then holds just the
// length of the walk.
HRESULT ZOVEPrtAggregationServices::GetRelativePosition(ZOVISpecObject_var& iElement, ZOVISpecObject_var& iFeature,
                                                        int& oOffset) {
  oOffset = 0;
  ZOVIMechanicalFeature_var mechanical(iFeature.get());
  if (!mechanical) return E_FAIL;
  for (ZOVISpecObject_var previous = mechanical->GetPrevious(); previous;) {
    --oOffset;
    if (previous == iElement) return S_OK;
    ZOVIMechanicalFeature_var before(previous.get());
    previous = before ? before->GetPrevious() : ZOVISpecObject_var();
  }
  return E_FAIL;
}

HRESULT ZOVEPrtAggregationServices::IsAggregatedIn(ZOVISpecObject_var& iElement, ZOVISpecObject_var& iFeature) {
  if (!iElement || !iFeature) return E_FAIL;
  ZOVISpecObject_var father = iElement->GetFather();
  return father && father == iFeature ? S_OK : E_FAIL;
}

// Moves the element under the feature, or back out if it is already there. The offset limit
// applies on the way in: with iMinimalOffset -1 the immediate predecessor (offset -1) is accepted,
// while an element two steps back (offset -2) is refused.
HRESULT ZOVEPrtAggregationServices::ChangeAggregation(ZOVISpecObject_var& iElement, ZOVISpecObject_var& iFeature,
                                                      int iMinimalOffset) {
  ZOVIMechanicalFeature_var element(iElement.get());
  if (!iFeature || !iElement || !element) return E_FAIL;
  ZOVIPrtAggregationServices* self = this;
  bool aggregate = FAILED(self->IsAggregatedIn(iElement, iFeature));
  if (aggregate) {
    int offset = 0;
    if (FAILED(self->HaveSameFather(iElement, iFeature))) return E_FAIL;
    if (FAILED(self->GetRelativePosition(iElement, iFeature, offset)) || offset < iMinimalOffset) return E_FAIL;
  }
  // A geometrical set cannot take or give back elements here, in either direction.
  if (IsAGeometricalSet(iFeature)) return E_FAIL;

  // Kept from before the move, since the final test compares against it.
  ZOVISpecObject_var formerFather = iElement->GetFather();
  ZOVISpecObject_var featureFather = iFeature->GetFather();
  // The display drops the element from its old place.
  if (ZOVIModelEvents_var events = featureFather ? ZOVIModelEvents_var(featureFather->GetImpl()) : ZOVIModelEvents_var())
    events->DispatchDelete(iElement->GetImpl());
  if (aggregate) {
    // The element is reordered under the feature by the modeler's ordering services.
    ZOVMmiOrderingServices* ordering = nullptr;
    if (FAILED(ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ordering)) || !ordering) return E_FAIL;
    HRESULT reordered = ordering->Reorder(iElement->GetImpl(), iFeature->GetImpl(),
                                          ZOVMmiOrderingServices::ReorderInside, false, nullptr);
    // Released before the result is tested, so that the early return on failure does not leave the
    // object behind.
    ordering->Release();
    // A success code other than S_OK is refused as well.
    if (reordered != S_OK) return E_FAIL;
    if (FAILED(element->ChangeMechanicalFather(iFeature))) return E_FAIL;
    SetContextualState(iElement, 2);
  } else {
    if (!featureFather) return E_FAIL;
    // The feature's place is read before the element joins the same father. If the feature is
    // third, the element is then set to position 3; a position of 0 means no place was found and
    // the order is left alone.
    int position = PositionOf(iFeature, featureFather);
    SetContextualState(iElement, 1);
    if (FAILED(element->ChangeMechanicalFather(featureFather))) return E_FAIL;
    ZOVIDescendants_var children(featureFather.get());
    if (position != 0 && children) children->SetPosition(iElement, position);
  }
  // The father is read again rather than trusting the return codes: E_FAIL means that the element
  // still hangs where it was.
  ZOVISpecObject_var father = iElement->GetFather();
  return father == formerFather ? E_FAIL : S_OK;
}

HRESULT ZOVEPrtAggregationServices::ReleaseUnusedElements(ZOVISpecObject_var& iFeature) {
  return ProcessUnusedElements(iFeature, false);
}

// Deletion still depends on the settings and on the element's contextual state; unused elements
// that do not qualify are handed to the father, as in ReleaseUnusedElements.
HRESULT ZOVEPrtAggregationServices::RemoveUnusedElements(ZOVISpecObject_var& iFeature) {
  return ProcessUnusedElements(iFeature, true);
}

// Returns S_OK on every path, including when the switch is off or a single element could not be
// moved, so callers cannot tell from the result whether anything changed.
HRESULT ZOVEPrtAggregationServices::ProcessUnusedElements(ZOVISpecObject_var& iFeature, bool iDeletionAllowed) {
  if (!ZOVPrtSwitch(ZOVSwitch_auto_agreg_onfly) || !iFeature) return S_OK;
  ZOVISpecObject_var father = iFeature->GetFather();
  bool functional = Answers(iFeature, "ZOVIFunctionalSpecification");
  // A feature directly under a hybrid body qualifies at once; elsewhere it has to be a shape or a
  // functional specification.
  if (!(father && ZOVMecModServices::IsAnHybridTool(father))) {
    ZOVIMf3DBehavior_var behavior(iFeature.get());
    bool shape = behavior && behavior->IsAShape() == S_OK;
    if (!shape && !functional) return S_OK;
  }

  // The holder of the aggregated elements: the feature, or the object a functional shape claims.
  ZOVISpecObject_var holder = iFeature;
  ZOVIPrtFunctionalShape_var functionalShape(iFeature.get());
  if (functional && functionalShape) {
    ZOVISpecObject_var claimed(functionalShape->GetClaimedFeature().get());
    if (claimed) holder = claimed;
  }
  ZOVIDescendants_var holderChildren(holder.get());
  if (!holderChildren) return S_OK;
  ZOVListValZOVISpecObject_var children;
  holderChildren->GetDirectChildren(nullptr, children);
  // Runs from the end because RemovePosition shifts the later entries, which have then been
  // visited already.
  for (int i = children.Size(); i >= 1; --i)
    if (!children[i] || !IsAReleasableElement(children[i])) children.RemovePosition(i);

  // Stays 0 when there are no settings, which rules deletion out, since that needs mode 1.
  int removalMode = 0;
  if (ZOVLudSettings* settings = ZOVLudSettings::GetLudSettings()) settings->GetUnusedCtxFeatsRemovalMode(removalMode);

  for (int i = children.Size(); i >= 1; --i) {
    ZOVISpecObject_var child = children[i];
    ZOVListValZOVISpecObject_var users;
    ListMechanicalUsers(child, users);
    bool candidate;
    // Without mechanical users, the attributes that point at the child decide. With users, the
    // child is a candidate unless the feature or its father is one of them: used by PadB alone it
    // leaves PadA, used by both it stays in PadA.
    if (users.Size() == 0) {
      candidate = !KeptByInverseLinks(child);
    } else {
      candidate = true;
      for (int u = 1; u <= users.Size(); ++u)
        if (users[u] == iFeature || (father && users[u] == father)) candidate = false;
    }
    ZOVIMechanicalFeature_var mechanical(child.get());
    if (!candidate || !mechanical) continue;

    // Deletion requires that no mechanical feature uses the child; an element that another feature
    // still uses can be moved but not removed. The child must also carry state 2, the one
    // ChangeAggregation sets when it aggregates.
    if (iDeletionAllowed && users.Size() == 0 && removalMode == 1 && ContextualState(child) == 2) {
      LifeCycleObject_var life(child.get());
      if (life) life->remove(0);
      continue;
    }
    if (!father) continue;
    // Looked up on each pass, because a child handed over earlier may have changed the order under
    // the father.
    int position = PositionOf(iFeature, father);
    if (FAILED(mechanical->ChangeMechanicalFather(father))) continue;
    ZOVIDescendants_var fatherChildren(father.get());
    // An explicit place next to the feature is given under geometrical sets and hybrid bodies;
    // under another father the child stays where ChangeMechanicalFather put it.
    if (IsASurfaceDesignTool(father) && position != 0 && fatherChildren) fatherChildren->SetPosition(child, position);
  }
  return S_OK;
}
