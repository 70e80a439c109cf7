// The exported pattern base and the bodies it shares with the library's own pattern base.
#include "ZOVPrtPattern.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ZOVBody.h"
#include "ZOVI3DGeometricalElement.h"
#include "ZOVIDescendants.h"
#include "ZOVILudTool.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVMecModServices.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVMfProcReport.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtPatternGenerTool.h"
#include "ZOVPrtPatternNumbering.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"

ZOVImplementClass(ZOVPrtPattern, Implementation, ZOVPrtFormShapeImpl, "ZOVNull");

// The site is made on first demand and then found again through the "Site" attribute. The answer
// is null when the pattern gives no attribute access, or when its container has no factory or the
// factory makes no site, so callers must test it.
ZOVISpecObject_var ZOVPrtPattern::SiteOf(const ZOVISpecObject_var& iPattern) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  if (!access) return ZOVISpecObject_var();
  ZOVISpecAttrKey* key = access->GetAttrKey("Site");
  if (key && access->HasAttribute(key) && access->TestAttributeValue(key)) return access->GetSpecObject(key, 0);
  ZOVIPrtFactory_var factory(iPattern->GetFeatContainer().get());
  ZOVISpecObject_var site = factory ? factory->CreateSite() : ZOVISpecObject_var();
  if (!site) return site;
  // A pattern that has the attribute without a value skips this step and goes straight to the
  // valuing below.
  if (!key || !access->HasAttribute(key)) iPattern->AddAttribute("Site", tk_specobject, sp_NEUTRAL);
  // The key is read again because it may have been null before the attribute was added.
  if (!(key = access->GetAttrKey("Site"))) return ZOVISpecObject_var();
  access->SetSpecObject(key, site.get(), 0);
  // The attribute makes the site findable, and the child link gives it a place under the pattern.
  // A pattern without children access still gets its site.
  if (ZOVIDescendants_var children = ZOVIDescendants_var(iPattern.get())) children->AddChild(site);
  return site;
}

// The output is set to 0 before anything can fail, so a caller that ignores the return code, as
// UpdateResultInOf does, works with context 0.
HRESULT ZOVPrtPattern::ContextOf(const ZOVISpecObject_var& iPattern, int& oContext) {
  oContext = 0;
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternCtxt();
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
  oContext = access->GetInteger(key);
  return S_OK;
}

// An existing attribute is valued and a missing one is not added: the call then fails and the
// pattern is unchanged.
HRESULT ZOVPrtPattern::ModifyContextOf(const ZOVISpecObject_var& iPattern, int iContext) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternCtxt();
  if (!access || !access->HasAttribute(key)) return E_FAIL;
  access->SetInteger(key, iContext);
  return S_OK;
}

namespace {

// The place of an element under its father: -99 for a sketch; among a user feature's components
// from level 7; else among the father's children (0 without).
int PlaceKey(const ZOVISpecObject_var& iElement, int iLevel) {
  if (ZOVISketch_var(iElement.get())) return -99;
  // An element that has a reference is placed by that reference, so copies sort in the order of
  // what they were copied from.
  ZOVISpecObject_var reference = iElement->GetReference();
  if (!reference) reference = iElement;
  ZOVISpecObject_var father = reference->GetFather();
  if (!father) return 0;
  if (iLevel >= 7)
    if (ZOVIUdfFeatureInstancePrivate_var udf = ZOVIUdfFeatureInstancePrivate_var(father.get())) {
      ZOVListValZOVISpecObject_var* components = nullptr;
      udf->GetComponents(components);
      // GetComponents hands over the list through the pointer, and this holder frees it on both
      // ways out. A component that is not found gets 0, the same key as an element without a
      // father.
      std::unique_ptr<ZOVListValZOVISpecObject_var> owned(components);
      for (int k = 1; owned && k <= owned->Size(); ++k)
        if ((*owned)[k] && (*owned)[k]->IsEqual(reference.get())) return k;
      return 0;
    }
  ZOVIDescendants_var children(father.get());
  return children ? children->GetPosition(reference) : 0;
}

}  // namespace

// Null entries and sketches are dropped, and the others are appended to the output in the order of
// their places; the output is not emptied first. Elements with keys 5, 2 and 9 come out as the
// second, the first and the third.
HRESULT ZOVPrtPattern::QuickSortOfSpecOf(const ZOVISpecObject_var& iPattern, const ZOVListValZOVISpecObject_var& iInput,
                                         ZOVListValZOVISpecObject_var& ioOutput) {
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iPattern)) {
    config->AddModification(NewPolarity1);
    // The configuration is released once its level is read. Without a configuration the level
    // stays 0, and PlaceKey then uses the plain child position.
    level = config->GetModificationLevel(NewPolarity1);
    config->Release();
  }
  // Each sorted key takes the first element of that key not taken yet (elements of one list share
  // their father, so their keys differ).
  ZOVRawCollint keys;
  // Skipped entries make the key list shorter than the input, so this keeps the input index of
  // each key. With input A, null, B the places are 1 and 3.
  std::vector<int> places;
  for (int k = 1; k <= iInput.Size(); ++k)
    if (iInput[k] && !ZOVISketch_var(iInput[k].get())) {
      keys.Append(PlaceKey(iInput[k], level));
      places.push_back(k);
    }
  ZOVRawCollint sorted = keys;
  sorted.QuickSort();
  std::vector<bool> taken(places.size(), false);
  for (int key : sorted)
    for (size_t e = 0; e < places.size(); ++e)
      if (!taken[e] && keys[(int)e + 1] == key) {
        // The mark makes a repeated key move on to the next element that has it, so no element is
        // output twice. Keys count from 1 and the places from 0, which explains the shift by one
        // in the test above.
        taken[e] = true;
        ioOutput.Append(iInput[places[e]]);
        break;
      }
  return S_OK;
}

// With in and out access the question is whether the item is what enters the pattern in its
// current context. Without that access, the item merely has to be a mechanical tool.
unsigned char ZOVPrtPattern::PatternOfBodyOf(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iItem) {
  if (!iItem) return 0;
  ZOVIShapeInOutAccess_var inOut(iPattern.get());
  if (!inOut) return ZOVIMechanicalTool_var(iItem.get()) ? 1 : 0;
  return Enters(inOut->GetFeatureInOnCurrentContext(), iItem) ? 1 : 0;
}

// Two objects also match when they belong to the same feature, for example a feature and its own
// result. A null on either side is a plain no, so callers may pass a missing input feature.
bool ZOVPrtPattern::Enters(const ZOVISpecObject_var& iIn, const ZOVISpecObject_var& iFeature) {
  if (!iIn || !iFeature) return false;
  return iIn->IsEqual(iFeature.get()) || ZOVMfNaming::FeatureOf(iIn.get()) == ZOVMfNaming::FeatureOf(iFeature.get());
}

ZOVISpecObject_var ZOVPrtPattern::GetSite() { return SiteOf(GetSpecObject()); }

HRESULT ZOVPrtPattern::QuickSortOfSpec(ZOVListValZOVISpecObject_var& iInput, ZOVListValZOVISpecObject_var& ioOutput) {
  return QuickSortOfSpecOf(GetSpecObject(), iInput, ioOutput);
}

HRESULT ZOVPrtPattern::ModifyContext(int iContext) { return ModifyContextOf(GetSpecObject(), iContext); }

int ZOVPrtPattern::GetContext() {
  int context = 0;
  return SUCCEEDED(GetContext(context)) ? context : 0;
}

HRESULT ZOVPrtPattern::GetContext(int& oContext) { return ContextOf(GetSpecObject(), oContext); }

// One switch chooses the evidence: with it, a list that has entries; without it, a generating tool
// held by the pattern. A list alone is not enough on the second road.
unsigned char ZOVPrtPattern::GetIfPatternOfList() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult)) {
    ZOVIPrtPatternObj_var object(spec.get());
    ZOVListValZOVISpecObject_var list;
    if (object) object->GetListSpec(list);
    return list.Size() ? 1 : 0;
  }
  ZOVISpecAttrAccess_var access(spec.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  return access && access->HasAttribute(key) && access->TestAttributeValue(key) && access->GetSpecObject(key, 0) ? 1 : 0;
}

unsigned char ZOVPrtPattern::GetIfPatternOfBody() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtPattern_var pattern(spec.get());
  return PatternOfBodyOf(spec, pattern ? pattern->GetItem() : ZOVISpecObject_var());
}

// The answer says that the pattern is deactivated and has a report. It stays true when a
// validation raises an error, which is flushed here, and an error in the first validation skips
// the second.
bool ZOVPrtPattern::ValidateInactiveResult() {
  ZOVIMfProcReport_var report(GetSpecObject().get());
  if (!report || !IsDeactivated()) return false;
  ZOVTry {
    report->ValidateInactiveResult(0);
    report->ValidateInactiveResult(1);
  }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  return true;
}

namespace {

// The first child from iFrom up to iTo (iStep 1) or down to iTo (iStep -1) answering
// ZOVIShapeFeatureBodyPro, sketches left out (they answer it but stand outside the result chain).
ZOVISpecObject_var ShapeFeatureBetween(const ZOVIDescendants_var& iChildren, int iFrom, int iTo, int iStep) {
  // The count is read once, so the children must not change during the search.
  int count = iChildren->GetChildrenCount();
  for (int k = iFrom; iStep > 0 ? k <= iTo : k >= iTo; k += iStep) {
    // Positions outside the list are passed over, so callers may start one step beyond either end.
    // Going back from 0 to 1, the loop does not run at all and the answer is null.
    if (k < 1 || k > count) continue;
    ZOVISpecObject_var child = iChildren->GetChildAt(k);
    if (child && ZOVIShapeFeatureBodyPro_var(child.get()) && !ZOVISketch_var(child.get())) return child;
  }
  return ZOVISpecObject_var();
}

// The next feature plugged on the previous one: on what its first body-out attribute belongs to
// (its result-out), else on the feature itself.
HRESULT PlugOn(const ZOVISpecObject_var& iPrevious, const ZOVISpecObject_var& iNext) {
  // The next feature is used without a test, which holds because ReplugAround takes it from
  // ShapeFeatureBetween, and that returns just children answering this interface.
  ZOVIShapeFeatureBodyPro_var previous(iPrevious.get()), next(iNext.get());
  ZOVListValZOVISpecAttribute_var outs;
  if (previous) previous->GetBodyOUTAttributes(outs);
  // Lists count from 1, so this is the first attribute. An attribute without owner leads to the
  // same fallback as an empty list.
  ZOVISpecObject_var holder = outs.Size() && outs[1] ? outs[1]->GetOwner() : ZOVISpecObject_var();
  if (!holder) holder = iPrevious;
  next->SetBodyIN(ZOVBaseUnknown_var(holder.get()));
  return S_OK;
}

// The nearest chain features on both sides are searched outward from the two positions. If either
// is missing, the call fails before any plug is touched.
HRESULT ReplugAround(const ZOVIDescendants_var& iChildren, int iPrevious, int iNext, int iCount) {
  ZOVISpecObject_var previous = ShapeFeatureBetween(iChildren, iPrevious, 1, -1);
  ZOVISpecObject_var next = ShapeFeatureBetween(iChildren, iNext, iCount, 1);
  if (!previous || !next) return E_FAIL;
  return PlugOn(previous, next);
}

// The last child at or before iPosition that stands in the chain (no sketch).
ZOVISpecObject_var LastInChainUpTo(const ZOVIDescendants_var& iChildren, int iPosition) {
  // The position is first cut down to the number of children: asked for 7 among 4 children, the
  // search starts at 4 and goes back. A position below 1 gives null.
  for (int k = std::min(iPosition, iChildren->GetChildrenCount()); k >= 1; --k) {
    ZOVISpecObject_var child = iChildren->GetChildAt(k);
    if (child && !ZOVISketch_var(child.get()) && ZOVIPrtProceduralView_var(child.get())) return child;
  }
  return ZOVISpecObject_var();
}

}  // namespace

// The feature that follows the item in the chain loses its input. The search starts just after the
// item and passes over sketches, and the call fails when nothing follows.
HRESULT ZOVPrtPattern::DeplugNext(ZOVISpecObject_var& ioItem) {
  if (!ioItem) return E_FAIL;
  ZOVISpecObject_var father = ioItem->GetFather();
  ZOVIDescendants_var children(father.get());
  if (!children) return E_FAIL;
  int count = children->GetChildrenCount();
  ZOVISpecObject_var next = ShapeFeatureBetween(children, children->GetPosition(ioItem.get()) + 1, count, 1);
  if (!next) return E_FAIL;
  ZOVIShapeFeatureBodyPro_var(next.get())->SetBodyIN(ZOVBaseUnknown_var());
  return S_OK;
}

// Bridges over the item: for an item at position 3, the chain feature at or before 2 is plugged
// into the one at or after 4. The item stays a child of its father.
HRESULT ZOVPrtPattern::ReplugPreviousAndNext(ZOVISpecObject_var& ioItem) {
  if (!ioItem) return E_INVALIDARG;
  ZOVISpecObject_var father = ioItem->GetFather();
  ZOVIDescendants_var children(father.get());
  if (!children) return E_FAIL;
  int position = children->GetPosition(ioItem.get()), count = children->GetChildrenCount();
  if (position - 1 < 0 && position + 1 > count) return E_FAIL;
  return ReplugAround(children, position - 1, position + 1, count);
}

// Here the position names a gap and not an item: for position 3 of 5, the previous feature is
// searched from 2 down and the next from 3 up. InsertListOf uses it to settle a place before a
// feature goes in.
HRESULT ZOVPrtPattern::ReplugPreviousAndNext(ZOVISpecObject_var& ioParent, int iPosition, int iCount) {
  ZOVIDescendants_var children(ioParent.get());
  if (!children) return E_FAIL;
  if (iPosition - 1 < 0 && iPosition > iCount) return E_FAIL;
  return ReplugAround(children, iPosition - 1, iPosition, iCount);
}

// The unnamed third argument has no effect on the insertion.
int ZOVPrtPattern::InsertList(int iInstance, int iPerInstance, int, ZOVListValZOVISpecObject_var& iFeatures,
                              ZOVListValZOVBaseUnknown_var& oInserted, unsigned char iDuplicate) {
  return InsertListOf(GetSpecObject(), iInstance, iPerInstance, iFeatures, oInserted, iDuplicate);
}

// Puts the features of one instance into the generating tool at the place its number gives, so
// that the chain keeps the instances in order. The features themselves are inserted, or copies of
// them when asked for.
int ZOVPrtPattern::InsertListOf(const ZOVISpecObject_var& iPattern, int iInstance, int iPerInstance,
                                const ZOVListValZOVISpecObject_var& iFeatures, ZOVListValZOVBaseUnknown_var& oInserted,
                                unsigned char iDuplicate) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> copies(
      iDuplicate ? ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(iFeatures, nullptr) : nullptr);
  // When copies were asked for but could not be made, the list is empty, and each feature then
  // reports a null in the output instead of being moved itself.
  ZOVListValZOVISpecObject_var elements = iDuplicate ? (copies ? *copies : ZOVListValZOVISpecObject_var()) : iFeatures;
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  ZOVISpecObject_var tool = access && access->HasAttribute(key) && access->TestAttributeValue(key)
                                ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
  ZOVIDescendants_var children(tool.get());
  ZOVIShapeInOutAccess_var patternInOut(iPattern.get());
  ZOVISpecAttribute_var patternIn = patternInOut ? patternInOut->GetAttributeInOnCurrentContext() : ZOVISpecAttribute_var();
  // This counts the chain features that stand before the instance. Instance 3 with 2 features each
  // gives 4, so its first feature goes after the fourth.
  int q = (iInstance - 1) * iPerInstance;
  for (int n = 1; n <= iFeatures.Size(); ++n) {
    ZOVISpecObject_var e = n <= elements.Size() ? elements[n] : ZOVISpecObject_var();
    // Nulls are reported as well, so the entries added to the output match the input features one
    // for one.
    oInserted.Append(ZOVBaseUnknown_var(e.get()));
    if (!e) continue;
    // A sketch stands outside the tool's chain, after it.
    ZOVIPrtProceduralView_var view(ZOVISketch_var(e.get()) ? nullptr : e.get());
    // An element without a procedural view goes to the end of the tool and does not advance the
    // chain position, so the features after it keep their computed places.
    if (!view && children) {
      children->AddChild(e.get());
      continue;
    }
    // Read again for each feature, because the insertions before this one add children.
    int count = children ? children->GetChildrenCount() : 0;
    ZOVISpecObject_var previous;
    if (q > 0 && children) {
      // Within the chain: beyond its end, after its last copy (never outside the tool).
      previous = LastInChainUpTo(children, q);
      if (!previous) previous = tool;
    } else {
      // At the head of the chain there is no earlier copy, so the feature takes in what enters the
      // pattern itself.
      previous = tool;
      if (ZOVIShapeFeatureBodyPro_var in = ZOVIShapeFeatureBodyPro_var(e.get()))
        in->SetBodyIN(patternIn ? patternIn->GetObject(0) : ZOVBaseUnknown_var());
      if (count > 0 && children) {
        // The tool already has children, so the feature is added and then moved to the front.
        // Advancing the position lets the next feature of the instance follow it.
        children->AddChild(e.get());
        children->SetPosition(e.get(), 1);
        ++q;
        continue;
      }
    }
    ++q;
    // The neighbours of the place are settled before the insertion, with the child count taken
    // before it. After it, the following feature loses its input, since that plug dates from
    // before the new feature stood there.
    ReplugPreviousAndNext(tool, q, count);
    if (view) view->InsertInProceduralView(previous);
    DeplugNext(e);
  }
  return 0;
}

int ZOVPrtPattern::GetOldPositions(int iRead, int iNew1, int iNew2, int& oOld1, int& oOld2, int& oStored1,
                                   int& oStored2) {
  return GetOldPositionsOf(GetSpecObject(), iRead, iNew1, iNew2, oOld1, oOld2, oStored1, oStored2);
}

// Gives the grid size of the last build, or a usable start when none was stored. With 0 and 0
// stored, a new 1 by 5 grid starts from 1 and 2, and a 5 by 1 grid from 2 and 1.
int ZOVPrtPattern::GetOldPositionsOf(const ZOVISpecObject_var& iPattern, int iRead, int iNew1, int iNew2, int& oOld1,
                                     int& oOld2, int& oStored1, int& oStored2) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  // A missing attribute, or one without value, reads as 0, which is what the default below looks
  // for.
  auto stored = [&](ZOVISpecAttrKey* iKey) {
    return access && access->HasAttribute(iKey) && access->TestAttributeValue(iKey) ? access->GetInteger(iKey, 0) : 0;
  };
  // With the switch on and no reading asked for, both old positions stay 1 and the attributes are
  // not consulted.
  const bool oneToN = ZOVPrtSwitch(ZOVSwitch_prt_pattern_1n) == 1;
  oOld1 = oOld2 = 1;
  if (!oneToN || iRead) {
    oOld1 = stored(ZOVKeySetPym::GetKeyPatternOldPosi());
    oOld2 = stored(ZOVKeySetPym::GetKeyPatternOldPosj());
  }
  // The stored values are kept before the defaults replace them, so the caller can still see that
  // 0 and 0 were stored.
  oStored1 = oOld1;
  oStored2 = oOld2;
  if (oOld1 == 0 && oOld2 == 0) {
    const bool column = iNew1 == 1 && iNew2 > 1;
    oOld1 = column ? 1 : 2;
    oOld2 = column ? 2 : 1;
  }
  return 0;
}

int ZOVPrtPattern::SynchronizeOldAndNewInfo(int iOld1, int iOld2, int iNew1, int iNew2, int iPerInstance,
                                            ZOVIDescendants_var& iToolChildren) {
  return ZOVPrtPatternGenerTool::RemoveDroppedInstances(iOld1, iOld2, iNew1, iNew2, iPerInstance, iToolChildren);
}

int ZOVPrtPattern::ManageIndividualInstances(int iOld1, int iOld2, int iCount1, int iCount2, int iStored1, int iStored2,
                                             int iRef1, int iRef2, int iUserRef, ZOVMathGridOfVectors* iGrid,
                                             ZOVISpecObject_var iTool, int iPositionCount,
                                             ZOVIDescendants_var iToolChildren, int iFeatureCount,
                                             ZOVListValZOVISpecObject_var iItems, int iBlockSize, int iSketchCount) {
  return ZOVPrtPatternGenerTool::ManageIndividualInstances(GetSpecObject(), iOld1, iOld2, iCount1, iCount2, iStored1,
                                                           iStored2, iRef1, iRef2, iUserRef, iGrid, iTool, iPositionCount,
                                                           iToolChildren, iFeatureCount, iItems, iBlockSize, iSketchCount);
}

int ZOVPrtPattern::GetPatternInfo(int& ioFeatures, int& oListed, int& ioSketches, int& oToolChildren,
                                  ZOVISpecObject_var& oTool, ZOVListValZOVISpecObject_var& ioList) {
  return GetPatternInfoOf(GetSpecObject(), ioFeatures, oListed, ioSketches, oToolChildren, oTool, ioList);
}

// Counts the listed features and sketches and finds the generating tool with its number of
// children. The two counters are added to and not reset, so the caller sets their start values. A
// pattern without a usable tool raises an error.
int ZOVPrtPattern::GetPatternInfoOf(const ZOVISpecObject_var& iPattern, int& ioFeatures, int& oListed, int& ioSketches,
                                    int& oToolChildren, ZOVISpecObject_var& oTool, ZOVListValZOVISpecObject_var& ioList) {
  // This is the raw size, with sketches and null entries counted.
  oListed = ioList.Size();
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iPattern)) {
    level = config->GetModificationLevel(NewPolarity1);
    config->Release();
  }
  const ZOVISpecObject_var father = iPattern ? iPattern->GetFather() : ZOVISpecObject_var();
  // The walk uses a copy, so emptying the caller's list before the error below cannot disturb it.
  for (const ZOVISpecObject_var& e : ZOVListValZOVISpecObject_var(ioList)) {
    if (ZOVISketch_var(e.get())) {
      ++ioSketches;
      continue;
    }
    ++ioFeatures;
    const ZOVISpecObject_var own = e ? e->GetFather() : ZOVISpecObject_var();
    // From level 7 a listed feature must have the same father as the pattern. A null entry has no
    // father and is refused in the same way, while below level 7 it is merely counted.
    if (level >= 7 && !(own && father && own->IsEqual(father.get()))) {
      ioList.RemoveAll();
      ZOVThrow(new ZOVPrtInputError("PrtInp3"));
    }
  }
  ZOVISpecAttrAccess_var access(iPattern.get());
  if (!access) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  oTool = access->HasAttribute(key) && access->TestAttributeValue(key) ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
  ZOVIDescendants_var children(oTool.get());
  // A null tool also ends here, because it gives no children access.
  if (!children) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  oToolChildren = children->GetChildrenCount();
  return 0;
}

int ZOVPrtPattern::SetDesignIntent(int iDesignIntent) { return SetDesignIntentOf(GetSpecObject(), iDesignIntent); }

// Answers 1 when the value is stored, 0 when the attribute cannot be reached or made, and -1 when
// the value is refused: anything but 0 and 1, or 1 for a user feature.
int ZOVPrtPattern::SetDesignIntentOf(const ZOVISpecObject_var& iPattern, int iDesignIntent) {
  if (iDesignIntent != 0 && iDesignIntent != 1) return -1;
  // A user feature is copied as a result only.
  unsigned char userFeature = 0;
  ZOVIPrtPatternObj_var object(iPattern.get());
  if (iDesignIntent == 1 && object && SUCCEEDED(object->IsItemAUserFeature(userFeature)) && userFeature) return -1;
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternDesignIntent();
  if (!access) return 0;
  if (!access->HasAttribute(key)) iPattern->AddAttribute("DesignIntent", tk_integer, 1);
  // Checked again, since adding the attribute may have had no effect.
  if (!access->HasAttribute(key)) return 0;
  access->SetInteger(key, iDesignIntent);
  return 1;
}

HRESULT ZOVPrtPattern::GetIfPatternOfCurrentSolid(unsigned char& oYes) { return PatternOfCurrentSolidOf(GetSpecObject(), oYes); }

// Answers whether the pattern replicates the solid that reaches it. The output is 0 from the
// start, so each early return with S_OK means no.
HRESULT ZOVPrtPattern::PatternOfCurrentSolidOf(const ZOVISpecObject_var& iPattern, unsigned char& oYes) {
  oYes = 0;
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (pattern && pattern->GetIfPatternOfList()) return S_OK;
  if (!pattern) return E_FAIL;
  ZOVISpecObject_var item;
  if (ZOVIPrtPatternObj_var object = ZOVIPrtPatternObj_var(iPattern.get())) object->GetItemAttribute(item);
  ZOVIShapeInOutAccess_var inOut(iPattern.get());
  ZOVISpecObject_var in = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  // Without an item there is nothing to compare, so a feature entering the pattern is enough.
  if (!item) {
    oYes = in ? 1 : 0;
    return S_OK;
  }
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iPattern)) {
    level = config->GetModificationLevel(NewPolarity1);
    config->Release();
  }
  int context = 0;
  if (FAILED(pattern->GetContext(context))) context = 0;
  // An item that does not enter the pattern can still pass, but just in context 1 from level 8 on,
  // levels 100 and 101 excepted. At level 9 in context 1 the checks go on; at level 100 the answer
  // is 0.
  if (!Enters(in, item) && (level < 8 || level == 100 || level == 101 || context != 1)) return S_OK;
  // Not a user feature, nor an item that is a solid and a datum.
  if (ZOVMmiUdfServices::IsAUserFeature(item.get())) return S_OK;
  ZOVIMf3DBehavior_var behaviour(item.get());
  if (behaviour && SUCCEEDED(behaviour->IsASolid()) && SUCCEEDED(behaviour->IsADatum())) return S_OK;
  oYes = 1;
  return S_OK;
}

HRESULT ZOVPrtPattern::UpdateResultIn(const ZOVISpecObject_var& iItem) { return UpdateResultInOf(GetSpecObject(), iItem); }

// Plugs the pattern on its item, or in context 4 on the last feature that modifies the item, so
// that the pattern takes in the item's latest state.
HRESULT ZOVPrtPattern::UpdateResultInOf(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iItem) {
  int context = 0;
  // A failed read leaves 0 here, which the test below refuses.
  ContextOf(iPattern, context);
  ZOVISpecObject_var father = iItem ? iItem->GetFather() : ZOVISpecObject_var();
  if ((context != 1 && context != 4) || !father || !ZOVILudTool_var(father.get()) ||
      !ZOVI3DGeometricalElement_var(iItem.get()))
    return E_FAIL;
  ZOVISpecObject_var in = iItem;
  if (context == 4) {
    // The modifiers of the modifiers, this pattern left out: the last one found.
    auto modifiers = [&](const ZOVISpecObject_var& iOf) {
      ZOVListValZOVISpecObject_var list, others;
      ZOVMecModServices::GetInverseModified(iOf.get(), list);
      for (const ZOVISpecObject_var& m : list)
        if (m && !m->IsEqual(iPattern.get())) others.Append(m);
      return others;
    };
    ZOVListValZOVISpecObject_var list = modifiers(iItem);
    // The first modifier found is followed each time, and the limit of 1000 steps ends the walk
    // even if modifiers refer to one another in a ring.
    for (int guard = 0; list.Size() && guard < 1000; ++guard) {
      in = list[1];
      list = modifiers(in);
    }
  }
  ZOVIShapeFeatureBodyPro_var body(iPattern.get());
  return body && SUCCEEDED(body->SetBodyIN(ZOVBaseUnknown_var(in.get()))) ? 0 : E_FAIL;
}

// Goes down through patterns by their first item until it meets something that is not a pattern,
// then takes its first body. Success does not mean a body was found: the output is left as it was
// when there is none, so the caller must test it.
HRESULT ZOVPrtPattern::GetShapeForPatternOfPattern(ZOVISpecObject* iSpec, ZOVBody_var& oBody) {
  if (!iSpec) return E_FAIL;
  if (ZOVIPrtPattern_var pattern = ZOVIPrtPattern_var(iSpec)) {
    ZOVListValZOVISpecObject_var items;
    pattern->GetItemList(items);
    if (!items.Size() || !items[1]) return E_FAIL;
    return GetShapeForPatternOfPattern(items[1].get(), oBody) == E_FAIL ? E_FAIL : 0;
  }
  // The list of values is handed over and freed here, while the body found in it is kept by the
  // output's own handle.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> values(iSpec->GetImplementationValue("ZOVBody"));
  for (int k = 1; values && k <= values->Size(); ++k)
    if (ZOVBody* body = dynamic_cast<ZOVBody*>((*values)[k].get())) {
      oBody = ZOVBody_var(body);
      break;
    }
  return 0;
}

int ZOVPrtPattern::GetVectorGrid(ZOVMathGridOfVectors*& oGrid, int& oCount2, int& oCount1) {
  return GetVectorGridOf(GetSpecObject(), oGrid, oCount2, oCount1);
}

// On success the caller owns the grid and must delete it. The second count comes before the first
// in the argument list, which is easy to swap by mistake.
int ZOVPrtPattern::GetVectorGridOf(const ZOVISpecObject_var& iPattern, ZOVMathGridOfVectors*& oGrid, int& oCount2,
                                   int& oCount1) {
  oGrid = nullptr;
  ZOVIPrtPattern_var pattern(iPattern.get());
  std::unique_ptr<ZOVMathGridOfVectors> grid(pattern ? pattern->GetTransfo() : nullptr);
  if (!grid) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  oCount1 = grid->GetFirstSize();
  oCount2 = grid->GetSecondSize();
  // An empty grid does not throw from this line itself: the service's code is returned and the
  // grid stays null, so callers must test the pointer.
  if (oCount1 == 0 || oCount2 == 0) return __CatchPrtError_Free_Leak(iPattern.get(), new ZOVPrtInputError("PrtPattInp12"));
  // A grid of 1 by 1 holds just one position, so there would be nothing to copy.
  if (oCount1 == 1 && oCount2 == 1) ZOVThrow(new ZOVPrtInputError("PrtPattInp6"));
  // Ownership passes on after the checks, so an error raised above still frees the grid.
  oGrid = grid.release();
  return 0;
}

int ZOVPrtPattern::GetScopeIdentificationGeneric(int iNumber, int& oI, int& oJ) {
  return ScopeIdentificationOf(GetSpecObject(), iNumber, oI, oJ);
}

int ZOVPrtPattern::GetTransfoIdentificationGeneric(int iI, int iJ, int& oNumber) {
  return TransfoIdentificationOf(GetSpecObject(), iI, iJ, oNumber);
}

int ZOVPrtPattern::GetListOfJournalInfos(ZOVIPrtPattern_var iPattern, ZOVListPtrZOVRoxJournalInfo& ioInfos,
                                         ZOVListPtrZOVMathTransformation& ioTransformations) {
  return ListOfJournalInfosOf(GetSpecObject(), iPattern, ioInfos, ioTransformations);
}

int ZOVPrtPattern::ScopeIdentificationOf(const ZOVISpecObject_var& iPattern, int iNumber, int& oI, int& oJ) {
  return ZOVPrtPatternNumbering::ScopeOf(iPattern, iNumber, oI, oJ);
}

int ZOVPrtPattern::TransfoIdentificationOf(const ZOVISpecObject_var& iPattern, int iI, int iJ, int& oNumber) {
  return ZOVPrtPatternNumbering::NumberOf(iPattern, iI, iJ, oNumber);
}

int ZOVPrtPattern::ListOfJournalInfosOf(const ZOVISpecObject_var& iFeature, const ZOVIPrtPattern_var& iPattern,
                                        ZOVListPtrZOVRoxJournalInfo& ioInfos,
                                        ZOVListPtrZOVMathTransformation& ioTransformations) {
  return ZOVPrtPatternNumbering::JournalInfosOf(iFeature, iPattern, ioInfos, ioTransformations);
}

HRESULT ZOVPrtPattern::GetGraph(ZOVISpecObject* iSpec, ZOVBrpGraph** oGraph, ZOVGeoFactory** oFactory) {
  return ZOVMfGeometricalElement::GetGraph(iSpec, oGraph, oFactory);
}
