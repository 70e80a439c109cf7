/*
 * Decides whether features can be moved or replicated as one block, by checking that what they are
 * built on belongs to the block too. CheckInputValidity chooses the reference list, the pattern's
 * items or else the inputs themselves, and sends each input through the free-form and contextual
 * rules. Those rules trace B-rep references and sketches back to features and look them up in that
 * list; the first refusal ends the check with 0. CheckSketchValidity and the two level queries at
 * the end stand apart from this path, and no state is kept between calls.
 */
#include "ZOVPrtMoveValidityServices.h"

#include "ZOVError.h"
#include "ZOVI3DSketchedGeometry.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtElementToMove.h"
#include "ZOVIPrtImplement.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVKeySetPym.h"
#include "ZOVIPrtHole.h"
#include "ZOVIRevol.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISketch.h"
#include "ZOVISketchPositioning.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtPatternAccess.h"
#include "ZOVPrtRecordServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSketcherNames.h"
#include "ZOVSkmRestrictedServices.h"

namespace {

// Compares with IsEqual, not by handle address, so two handles on the same feature match. A null
// object is never contained, and null entries are skipped.
bool Contains(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iObject) {
  if (!iObject) return false;
  for (int k = 1; k <= iList.Size(); ++k)
    if (iList[k] && iList[k]->IsEqual(iObject.get())) return true;
  return false;
}

// A failed query counts as not a datum.
bool IsDatum(const ZOVISketch_var& iSketch) {
  int datum = 0;
  return SUCCEEDED(ZOVSkmRestrictedServices::IsADatum(iSketch, datum)) && datum;
}

// The feature whose result a B-rep reference selects; false when reading it raised an error of
// this system (the input then refuses). Other errors pass on.
bool SelectedFeature(const ZOVIMfBRep_var& iBRep, ZOVISpecObject_var& oFeature) {
  ZOVTry { oFeature = iBRep->GetSelectingFeature(); }
  ZOVCatch(ZOVError, err) {
    err->Flush();
    return false;
  }
  ZOVEndTry;
  return true;
}

// The feature's B-rep specifications that answer ZOVIMfBRep. The references of this platform
// answer no ZOVIMmiUseMfBRep, so the properties' own list of them serves when the interface's
// list is empty.
std::vector<ZOVIMfBRep_var> BReps(const ZOVIShapeFeatureProperties_var& iProperties) {
  std::vector<ZOVIMfBRep_var> out;
  ZOVListValZOVIMmiUseMfBRep_var breps;
  iProperties->GiveMeYourBRepSpecifications(breps);
  for (int k = 1; k <= breps.Size(); ++k)
    if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(breps[k].get())) out.push_back(brep);
  auto* adapter = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(iProperties.get());
  if (out.empty() && adapter) {
    const ZOVListValZOVISpecObject_var own = adapter->GiveMeYourBRepSpecifications();
    for (int k = 1; k <= own.Size(); ++k)
      if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(own[k].get())) out.push_back(brep);
  }
  return out;
}

// Favourites that do not answer ZOVISketch are dropped, so an empty result can also mean the
// feature has favourites but none is a sketch. FreeFormAccepts looks into that case separately.
std::vector<ZOVISketch_var> FavouriteSketches(const ZOVIShapeFeatureProperties_var& iProperties) {
  ZOVListValZOVIMmiMechanicalFeature_var favourite;
  iProperties->GiveMeYourFavoriteSketches(favourite);
  std::vector<ZOVISketch_var> sketches;
  for (int k = 1; k <= favourite.Size(); ++k)
    if (ZOVISketch_var sketch = ZOVISketch_var(favourite[k].get())) sketches.push_back(sketch);
  return sketches;
}

// Accepts when each B-rep reference selects a sketch of the reference list, and each sketch of the
// feature is positioned in a way that can follow and is no datum. A reference that cannot be read
// refuses.
bool FreeFormAccepts(const ZOVISpecObject_var& iInput, const ZOVIShapeFeatureProperties_var& iProperties,
                     const ZOVListValZOVISpecObject_var& iReference) {
  for (const ZOVIMfBRep_var& brep : BReps(iProperties)) {
    ZOVISpecObject_var feature;
    if (!SelectedFeature(brep, feature) || !ZOVISketch_var(feature.get()) || !Contains(iReference, feature)) return false;
  }
  std::vector<ZOVISketch_var> sketches = FavouriteSketches(iProperties);
  const bool hole = ZOVIPrtHole_var(iInput.get()) != NULL_var;
  // A hole may hold its sketch under its own key without listing it as a favourite; fetching it
  // here puts it under the positioning rules below.
  if (sketches.empty() && hole) {
    ZOVISpecAttrAccess_var access(iInput.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleSketch();
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key))
      if (ZOVISketch_var sketch = ZOVISketch_var(access->GetSpecObject(key, 0).get())) sketches.push_back(sketch);
  }
  if (sketches.empty()) {
    // 3D geometry drawn as a sketch is but that is no sketch cannot follow the block. The favourite
    // specifications are the feature's cut and copy rules'.
    ZOVIPrtImplement_var implement(iInput.get());
    // Stays empty when the input has no ZOVIPrtImplement, and the feature is then accepted.
    ZOVListValZOVISpecObject_var specifications;
    if (implement) specifications = implement->GiveMeYourFavoriteSpecifications();
    for (const ZOVISpecObject_var& s : specifications)
      if (ZOVI3DSketchedGeometry_var(s.get()) && !ZOVISketch_var(s.get())) return false;
  }
  for (const ZOVISketch_var& sketch : sketches) {
    ZOVISketchPositioning_var positioning(sketch.get());
    int type = 0;
    if (positioning && SUCCEEDED(positioning->GetPositioningType(type))) {
      // Sliding sketches pass for all features, absolute-axis ones for all but holes, and other
      // types refuse. So an absolute-axis sketch is fine under a pad but not under a hole. If the
      // type cannot be read, only the datum test decides.
      if (type != ZOVSkmSlidingOnSupport && (hole || type != ZOVSkmAbsoluteAxis)) return false;
    }
    if (IsDatum(sketch)) return false;
  }
  return true;
}

// Looser than the free-form rule: a reference that selects no slave geometry is ignored rather
// than refused.
bool ContextualAccepts(const ZOVIShapeFeatureProperties_var& iProperties, const ZOVListValZOVISpecObject_var& iReference,
                       const ZOVListValZOVISpecObject_var* iPatternItems) {
  for (const ZOVIMfBRep_var& brep : BReps(iProperties)) {
    ZOVISpecObject_var feature;
    if (!SelectedFeature(brep, feature)) return false;
    ZOVISlaveGeometry_var slave(feature.get());
    if (!slave) continue;
    ZOVISpecObject_var master;
    // IsSlave fills master, and a slave is judged by that master: if an edge E is slave to M, M
    // has to be in the reference list, not E.
    ZOVISpecObject_var referenced = slave->IsSlave(master) ? master : feature;
    if (!Contains(iReference, referenced)) return false;
    // The axis test is for patterns only. It is reached only after a reference to slave geometry
    // has passed, and refuses when a revolved item turns about an axis that is itself a B-rep
    // reference.
    if (!iPatternItems) continue;
    for (int k = 1; k <= iPatternItems->Size(); ++k) {
      ZOVIRevol_var revol((*iPatternItems)[k].get());
      if (revol && ZOVIMfBRep_var(revol->GetAxis().get())) return false;
    }
  }
  return true;
}

HRESULT IsWofLevelGranted(const char* iKey, int& ioLevel, unsigned char& oGranted) {
  // Outside record mode the answer stays 1 and ioLevel is not touched. In record mode it drops to
  // 0, and only IsLevelGranted, asked after the record level is set for the key, can raise it
  // again.
  oGranted = 1;
  if (ZOVPrtRecordServices::IsInRecordMode()) {
    oGranted = 0;
    ZOVPrtRecordServices::SetRecordLevel(iKey, 10);
    if (ZOVPrtRecordServices::IsLevelGranted(iKey, ioLevel)) oGranted = 1;
  }
  return E_FAIL;
}

}  // namespace

unsigned char ZOVPrtMoveValidityServices::CheckInputValidity(const ZOVListValZOVISpecObject_var& iInputs,
                                                            const ZOVISpecObject_var& iPattern) {
  // With this switch on, all inputs pass unread.
  if (ZOVPrtSwitch("mirror_no_inputvalidity_check")) return 1;
  ZOVPrtPatternAccess pattern(iPattern);
  const ZOVListValZOVISpecObject_var items = pattern.Items();
  // For a pattern with items P and Q and inputs P and R, P is skipped and R is judged against P
  // and Q. Without a pattern, inputs are judged against one another, so a feature can pass because
  // the sketch it needs is also in the list.
  const ZOVListValZOVISpecObject_var& reference = pattern.IsPattern() ? items : iInputs;
  const ZOVListValZOVISpecObject_var* patternItems = pattern.IsPattern() ? &items : nullptr;
  for (int k = 1; k <= iInputs.Size(); ++k) {
    const ZOVISpecObject_var& input = iInputs[k];
    if (!input || ZOVISketch_var(input.get()) || (patternItems && Contains(items, input))) continue;
    if (ZOVIShapeFeatureProperties_var properties = ZOVIShapeFeatureProperties_var(input.get())) {
      // A user feature without sketches of its own has nothing that could follow the block.
      if (ZOVIUdfFeatureUser_var(input.get()) && FavouriteSketches(properties).empty()) return 0;
      // The two rules are independent: a feature that is both free-form and contextual has to pass
      // both.
      if (properties->IsAFreeFormFeature() && !FreeFormAccepts(input, properties, reference)) return 0;
      if (properties->IsAContextualFeature() && !ContextualAccepts(properties, reference, patternItems)) return 0;
    }
    // Asked of inputs without shape properties too. One element that would have to move along is
    // enough to refuse.
    if (ZOVIPrtElementToMove_var toMove = ZOVIPrtElementToMove_var(input.get())) {
      ZOVListValZOVISpecObject_var along;
      toMove->ListElementsToMoveWith(along);
      if (along.Size()) return 0;
    }
  }
  return 1;
}

unsigned char ZOVPrtMoveValidityServices::CheckSketchValidity(const ZOVISpecObject_var& iFeature) {
  return IsDatum(ZOVISketch_var(iFeature.get())) ? 0 : 1;
}

HRESULT IsWofLevelForHoleGranted(int& ioLevel, unsigned char& oGranted) {
  return IsWofLevelGranted("_StrKeyHoleForWof_Versionning", ioLevel, oGranted);
}

HRESULT IsWofLevelForThreadGranted(int& ioLevel, unsigned char& oGranted) {
  return IsWofLevelGranted("_StrKeyThreadForWof_Versionning", ioLevel, oGranted);
}
