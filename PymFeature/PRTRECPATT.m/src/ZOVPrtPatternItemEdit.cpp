/*
 * Changes what a pattern repeats. ModifyItem aligns the pattern's context with a volume or surface
 * item, then edits an existing list, turns a single item into a list or replaces the single item,
 * and finally asks for the anchor point to be computed. The state lives in the pattern's
 * attributes: one list attribute holds features and their sketches side by side, so the helpers
 * filter sketches out when they look for features. Additions go through SetItemList, which sorts
 * them and skips what is present, so callers empty the attribute before a new feature joins.
 */
#include "ZOVPrtPatternItemEdit.h"

#include <algorithm>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"

namespace {

bool IsSketch(const ZOVISpecObject_var& iElement) { return iElement && ZOVISketch_var(iElement.get()); }

// Compares with IsEqual, not by handle. A null element is never found, so a null item given to
// ModifyListedItem takes the joining branch.
bool Holds(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iElement) {
  for (const ZOVISpecObject_var& e : iList)
    if (iElement && e && e->IsEqual(iElement.get())) return true;
  return false;
}

// Empty when the feature lacks ZOVIShapeFeatureProperties or the call fails. The entries are not
// tested with IsSketch here; SetItemList does that before it writes them.
ZOVListValZOVISpecObject_var FavouriteSketches(const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVISpecObject_var sketches;
  ZOVListValZOVIMmiMechanicalFeature_var favourites;
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  if (properties && SUCCEEDED(properties->GiveMeYourFavoriteSketches(favourites)))
    for (const ZOVIMmiMechanicalFeature_var& s : favourites)
      if (ZOVISpecObject_var sketch = ZOVISpecObject_var(s.get())) sketches.Append(sketch);
  return sketches;
}

// The listed entries that are features (neither null nor sketches), in order.
ZOVListValZOVISpecObject_var ListedFeatures(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  ZOVListValZOVISpecObject_var listed, features;
  GetSpecListFromAttribute(iAccess, listed, iKey);
  for (const ZOVISpecObject_var& f : listed)
    if (f && !IsSketch(f)) features.Append(f);
  return features;
}

// A pattern of a list: the item leaves the list when it is in it (the first feature left becomes
// the item; the last one gone, a single-item pattern again under prt_pattern_1n), else joins it.
void ModifyListedItem(ZOVPrtPatternBase& ioPattern, const ZOVISpecAttrAccess_var& iAccess,
                      const ZOVISpecObject_var& iItem, ZOVPrtPatternItemEdit::Type iType) {
  ZOVISpecAttrKey* key = ioPattern.ListSpecKey();
  ZOVListValZOVISpecObject_var features = ListedFeatures(iAccess, key);
  if (!Holds(features, iItem)) {
    // Emptied first because SetItemList leaves present entries where they are, and the new feature
    // could not be sorted in among them. A null item adds nothing; the features already listed are
    // written back.
    iAccess->UnsetAttributeValue(key);
    if (iItem) features.Append(iItem);
    ZOVISpecObject_var held;
    // An item already held stays; the new one fills the slot only when it is empty.
    if (iItem && (FAILED(ioPattern.GetItemAttribute(held)) || !held)) ioPattern.SetItemAttribute(iItem);
    ZOVPrtPatternItemEdit::SetItemList(ioPattern, features, iType);
    return;
  }
  ZOVListValZOVISpecObject_var leaving = FavouriteSketches(iItem);
  leaving.Append(iItem);
  // Runs from the end, so a removal does not shift the positions still to be visited. The item's
  // favourite sketches leave with it.
  for (int k = iAccess->GetListSize(key); k >= 1; --k)
    if (Holds(leaving, iAccess->GetSpecObject(key, k))) iAccess->RemovePosition(key, k);
  ZOVListValZOVISpecObject_var rest;
  if (SUCCEEDED(ioPattern.RemoveItem(iItem)) && SUCCEEDED(ioPattern.GetListSpec(rest)) && rest.Size() && rest[1])
    ioPattern.SetItemAttribute(rest[1]);
  // Only an emptied list under switch value 1 goes further. Sketches may still be listed then, so
  // the whole attribute is unset, and the tool and the item are cleared with it.
  if (ZOVPrtSwitch(ZOVSwitch_prt_pattern_1n) != 1 || ListedFeatures(iAccess, key).Size()) return;
  iAccess->UnsetAttributeValue(key);
  ZOVISpecObject_var tool;
  ioPattern.GetGenerTool(tool);
  // A position of 0 means the tool is not among the children, and the removal is skipped.
  ZOVIDescendants_var children(ioPattern.GetSpecObject().get());
  if (tool && children && children->GetPosition(tool)) children->RemoveChild(tool);
  iAccess->UnsetAttributeValue(ZOVKeySetPym::GetKeyPatternGenerTool());
  ioPattern.SetItemAttribute(ZOVISpecObject_var());
}

// A second item under prt_pattern_1n: the pattern copies a list through its generating tool.
void TurnIntoList(ZOVPrtPatternBase& ioPattern, const ZOVISpecAttrAccess_var& iAccess, const ZOVISpecObject_var& iItem,
                  ZOVPrtPatternItemEdit::Type iType) {
  ZOVISpecAttrKey* key = ioPattern.ListSpecKey();
  ioPattern.SetDesignIntent(1);
  ZOVISpecObject_var present;
  // The item held so far joins the list before the features are read back, so it is among those
  // rewritten when the attribute is emptied below.
  if (SUCCEEDED(ioPattern.GetItemAttribute(present)) && present) iAccess->SetSpecObject(key, present.get(), 0);
  ZOVListValZOVISpecObject_var features = ListedFeatures(iAccess, key);
  if (!Holds(features, iItem)) {
    iAccess->UnsetAttributeValue(key);
    features.Append(iItem);
  }
  ZOVISpecObject_var spec = ioPattern.GetSpecObject();
  if (!ZOVPrtGenerToolServices::GetGenerTool(spec)) ZOVPrtGenerToolServices::NewGenerTool(spec);
  ZOVPrtPatternItemEdit::SetItemList(ioPattern, features, iType);
}

// Whether a new single item sets the design intent to 0.
bool ClearsDesignIntent(const ZOVISpecObject_var& iItem, ZOVPrtPatternItemEdit::Type iType, bool iOneToN) {
  // A plain feature, with none of the three flags, gives true for Rectangular and false for the
  // other types. A user feature alone gives true for those others only when iOneToN is set.
  const bool tool = ZOVIMechanicalTool_var(iItem.get()) != NULL_var;
  const bool pattern = ZOVIPrtPattern_var(iItem.get()) != NULL_var;
  const bool user = ZOVMmiUdfServices::IsAUserFeature(iItem.get()) != 0;
  // A body that is itself a pattern keeps it.
  if (iType == ZOVPrtPatternItemEdit::Rectangular) return !(tool && pattern && !user);
  return tool || pattern || (iOneToN && user);
}

}  // namespace

HRESULT ZOVPrtPatternItemEdit::ModifyItem(ZOVPrtPatternBase& ioPattern, const ZOVISpecObject_var& iItem, Type iType) {
  // The context follows a volume or surface item.
  const int context = ioPattern.GetContext();
  if (ZOVIMf3DBehavior2_var behaviour = ZOVIMf3DBehavior2_var(iItem.get())) {
    const bool volume = SUCCEEDED(behaviour->IsAVolume());
    // The tests use the context read before any change. A surface on a pattern in context 4 moves
    // it to 1 and still reaches ManageSurfacicItem. Contexts other than 1 and 4 stay as they are.
    if (!volume && context == 4) ioPattern.ModifyContext(1);
    if (volume && context == 1) ioPattern.ModifyContext(4);
    if (context == 1 || context == 4) ioPattern.ManageSurfacicItem(iItem);
  }
  const int oneToN = ZOVPrtSwitch(ZOVSwitch_prt_pattern_1n);
  unsigned char current = 0;
  if (oneToN == 1) ioPattern.GetIfPatternOfCurrentSolid(current);
  ZOVISpecAttrAccess_var access(ioPattern.GetSpecObject().get());
  if (access && ioPattern.GetIfPatternOfList()) {
    ModifyListedItem(ioPattern, access, iItem, iType);
  } else if (access && (oneToN == 0 || oneToN == 1)) {
    // Read again because the block above may have changed the context; a failed call counts as 0.
    // Only 0 and 5 lead to a list, so a pattern in context 1 or 4 keeps a single item.
    int now = 0;
    if (oneToN == 1 && FAILED(ioPattern.GetContext(now))) now = 0;
    if (!iItem) {
      ioPattern.SetItemAttribute(iItem);
      ioPattern.SetDesignIntent(0);
    } else if (oneToN == 1 && (now == 0 || now == 5) && !current) {
      TurnIntoList(ioPattern, access, iItem, iType);
    } else {
      ioPattern.SetItemAttribute(iItem);
      if (ClearsDesignIntent(iItem, iType, oneToN == 1)) ioPattern.SetDesignIntent(0);
    }
  }
  unsigned char compute = 1;
  ioPattern.SetAnchorPointToCompute(compute);
  return S_OK;
}

// Writes features by their position among their father's children, not in the order given. With
// features at places 7 and 3 and a sketch between them, places is {7, -99, 3} and sorted is {3,
// 7}; 3 is found at index 2 and read as iFeatures[3], since the list counts from 1.
void ZOVPrtPatternItemEdit::SetItemList(ZOVPrtPatternBase& ioPattern, const ZOVListValZOVISpecObject_var& iFeatures,
                                        Type iType) {
  ZOVISpecAttrAccess_var access(ioPattern.GetSpecObject().get());
  if (!access) return;
  // Places among the fathers' children: -99 for a sketch, -1 without father.
  std::vector<int> places, sorted;
  for (const ZOVISpecObject_var& f : iFeatures) {
    int place = -99;
    if (f && !IsSketch(f)) {
      ZOVIDescendants_var children(f->GetFather().get());
      place = children ? children->GetPosition(f.get()) : -1;
      sorted.push_back(place);
    }
    places.push_back(place);
  }
  std::sort(sorted.begin(), sorted.end());
  ZOVISpecAttrKey* key = ioPattern.ListSpecKey();
  ZOVListValZOVISpecObject_var present;
  GetSpecListFromAttribute(access, present, key);
  for (int place : sorted) {
    const size_t k = std::find(places.begin(), places.end(), place) - places.begin();
    const ZOVISpecObject_var& f = iFeatures[(int)k + 1];
    // A feature already present is passed over together with its sketches.
    if (Holds(present, f)) continue;
    present.Append(f);
    access->SetSpecObject(key, f.get(), 0);
    ZOVListValZOVISpecObject_var sketches;
    if (iType == User)
      ZOVPrtPatternServices::GetSketchesOfFeature(f, sketches);
    else
      sketches = FavouriteSketches(f);
    for (const ZOVISpecObject_var& s : sketches) {
      if (!IsSketch(s)) continue;
      ZOVISpecObject_var father = s->GetFather();
      const bool own = father && father->IsEqual(f.get());
      // For every type but Circular, a sketch joins when its father is the feature itself. For
      // Circular the test is reversed: a sketch under another father, or with none, joins, and the
      // feature's own sketch is left out.
      if (own == (iType != Circular)) access->SetSpecObject(key, s.get(), 0);
    }
  }
}
