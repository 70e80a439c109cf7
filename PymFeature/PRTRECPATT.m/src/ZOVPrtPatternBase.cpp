/*
 * Builds the shape of a pattern by repeating an item, or a list of features, over a grid of
 * positions, and looks after the attributes that steer this build. The build reads the grid from
 * the pattern and the state of each position from the site, keeps the active positions that move,
 * and combines the copies with the incoming body. It does so with one grid operator per feature,
 * instance by instance, or through real copies held in a generating tool. The anchor point is
 * cached behind a flag that a new build raises again, and _buildInProgress silences the test for a
 * changed tool mode. Site caches opened through OpenSite are released by the method that opened
 * them.
 */
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternChain.h"
#include "ZOVPrtPatternNumbering.h"
#include "ZOVPrtPatternOperatorGrid.h"
#include "ZOVPrtPatternReportStrategy.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVGeoFactory.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVMecModServices.h"
#include "ZOVI3DGeometricalElement.h"
#include "ZOVILudTool.h"
#include "ZOVIDescendants.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVElementarySurface.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVMfProceduralServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVReportConnexityError.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVICircPatt.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIRectPatt.h"
#include "ZOVIPrtSite.h"
#include "ZOVSpecObject.h"
#include "ZOVIRevol.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVMfBRepReroute.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVIUpdateError.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathBox.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVNamingPrintable.h"
#include "ZOVPrtErrors.h"
#include "ZOVIUserPatt.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIBuildShape.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVPrtExplodeServices.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtPattern.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPatternGenerTool.h"
#include "ZOVIPattern.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVReportMergeInfo.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVDynTransformation.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVDynBoolean.h"
#include "ZOVRoxJournalList.h"
#include "ZOVIPatternAnchorPoint.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopPattern.h"
#include "ZOVDynMassProperties3D.h"

ZOVISpecAttrAccess_var ZOVPrtPatternBase::Access() { return ZOVISpecAttrAccess_var(GetSpecObject().get()); }

ZOVISpecObject_var ZOVPrtPatternBase::GetSite() { return ZOVPrtPattern::SiteOf(GetSpecObject()); }

// A failed read answers 0, just like a stored context 0. The overload with a return code tells the
// two apart.
int ZOVPrtPatternBase::GetContext() {
  int context = 0;
  return SUCCEEDED(GetContext(context)) ? context : 0;
}

HRESULT ZOVPrtPatternBase::GetContext(int& oContext) { return ZOVPrtPattern::ContextOf(GetSpecObject(), oContext); }

HRESULT ZOVPrtPatternBase::ModifyContext(int iContext) { return ZOVPrtPattern::ModifyContextOf(GetSpecObject(), iContext); }

HRESULT ZOVPrtPatternBase::QuickSortOfSpec(ZOVListValZOVISpecObject_var& iInput, ZOVListValZOVISpecObject_var& ioOutput) {
  return ZOVPrtPattern::QuickSortOfSpecOf(GetSpecObject(), iInput, ioOutput);
}

// Success says nothing about a tool being there, so callers test the output for null.
HRESULT ZOVPrtPatternBase::GetGenerTool(ZOVISpecObject_var& oTool) {
  oTool = GetHeldObject(Access(), ZOVKeySetPym::GetKeyPatternGenerTool());
  return S_OK;
}

// The output is emptied first, and an empty list counts as failure. Success therefore means at
// least one entry, which GetIfPatternOfList relies on.
HRESULT ZOVPrtPatternBase::GetListSpec(ZOVListValZOVISpecObject_var& ioList) {
  ioList.RemoveAll();
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  GetSpecListFromAttribute(access, ioList, ListSpecKey());
  return ioList.Size() ? S_OK : E_FAIL;
}

// The entries are appended in list order without emptying the output. A pattern without a list is
// treated as a list of one, its item, and that entry is null when there is no item.
void ZOVPrtPatternBase::GetGridItemList(ZOVListValZOVISpecObject_var& ioItems) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ListSpecKey();
  const int n = access && access->HasAttribute(key) ? access->GetListSize(key) : 0;
  if (n == 0) {
    ioItems.Append(GetItem());
    return;
  }
  for (int k = 1; k <= n; ++k) ioItems.Append(access->GetSpecObject(key, k));
}

// -1 stands for an attribute that is missing or has no value, so it can be told from a stored mode
// 0.
int ZOVPrtPatternBase::SpacingMode(const char* iName) {
  ZOVISpecAttrAccess_var access(GetSpecObject().get());
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(iName) : nullptr;
  return key && access->TestAttributeValue(key) ? access->GetInteger(key) : -1;
}

void ZOVPrtPatternBase::SetSpacingMode(const char* iName, int iMode) {
  ZOVISpecAttrAccess_var access(GetSpecObject().get());
  if (ZOVISpecAttrKey* key = access ? access->GetAttrKey(iName) : nullptr) access->SetInteger(key, iMode);
}

ZOVISpecAttrKey* ZOVPrtPatternBase::ListSpecKey() { return ZOVKeySetPym::GetKeyPatternListSpec(); }

HRESULT ZOVPrtPatternBase::SetListSpec(const ZOVBaseUnknown_var& iFeature) {
  // One feature appended to the rectangular or circular list; other patterns have none to append to.
  ZOVISpecAttrAccess_var access = iFeature ? Access() : ZOVISpecAttrAccess_var();
  // A null feature leaves the access null as well, so this one test refuses both cases.
  if (!access) return E_FAIL;
  ZOVISpecObject_var spec = GetSpecObject();
  if (ZOVIRectPatt_var(spec.get()))
    return access->SetSpecObject(ZOVKeySetPym::GetKeyRectPatternListSpec(), iFeature.get(), 0);
  if (ZOVICircPatt_var(spec.get()))
    return access->SetSpecObject(ZOVKeySetPym::GetKeyCircPatternListSpec(), iFeature.get(), 0);
  return E_FAIL;
}

// The base knows no counts. Callers such as LinearToPlaneIdentification and CheckCounts test the
// return code and leave early.
HRESULT ZOVPrtPatternBase::GetNumberOfInstances(int&, int&) { return E_NOTIMPL; }

// 1 means one pattern operator for the grid, 0 means instance by instance. The first needs level 2
// or more, context 0 and a design intent other than 1. Asking for the design intent may add the
// missing attribute to the pattern.
int ZOVPrtPatternBase::CheckPatternMode() {
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetSpecObject());
  if (!config) return 0;
  const int level = config->GetModificationLevel(NewPolarity1);
  config->Release();
  return level >= 2 && GetContext() == 0 && GetIfDesignIntent() != 1 ? 1 : 0;
}

int ZOVPrtPatternBase::LinearNumber(int, int) { return 0; }

// Reverses LinearNumber by trying the positions row by row until one gives the number sought. When
// the counts cannot be read or no position matches, the outputs keep their old values, so callers
// should set them beforehand.
void ZOVPrtPatternBase::LinearToPlaneIdentification(int k, int& oI, int& oJ) {
  int count1 = 0, count2 = 0;
  if (FAILED(GetNumberOfInstances(count1, count2))) return;
  for (int j = 0; j < count2; ++j)
    for (int i = 0; i < count1; ++i)
      if (LinearNumber(i, j) == k) {
        oI = i;
        oJ = j;
        return;
      }
}

// Computes the point once and then answers from the cache until a build or CheckInstances raises
// the flag. Contexts 3 and 5 go round the cache and give the origin when the anchor interface is
// absent.
ZOVMathPoint ZOVPrtPatternBase::GetAnchorPoint() {
  ZOVMathPoint anchor(0, 0, 0);
  const int context = GetContext();
  if (context == 3 || context == 5) {
    // Placed by another library: the point it gives, never cached.
    ZOVIPatternAnchorPoint_var given(GetSpecObject().get());
    if (given) given->GetAnchorPoint(anchor);
    return anchor;
  }
  unsigned char flag = _anchorToCompute;
  // A flag of 0 means the cached point still holds.
  if (!UpdateAnchorPointToCompute(flag)) return _anchor;
  anchor = ComputeAnchorPoint();
  _anchor = anchor;
  unsigned char off = 0;
  // The flag goes down after the computation, so an error raised in it leaves the point to be
  // computed again next time.
  SetAnchorPointToCompute(off);
  return anchor;
}

// Any value other than 1 is stored as 0, and the stored value is returned.
unsigned char ZOVPrtPatternBase::SetAnchorPointToCompute(unsigned char& ioValue) {
  _anchorToCompute = ioValue == 1 ? 1 : 0;
  return _anchorToCompute;
}

unsigned char ZOVPrtPatternBase::UpdateAnchorPointToCompute(unsigned char& ioValue) { return SetAnchorPointToCompute(ioValue); }

namespace {

// A free-form item's own answer (0 without ZOVIPrtToPattern); -1 for another item.
int ItemDesignIntent(const ZOVISpecObject_var& iItem) {
  // An item without these properties also gives -1, so the caller can tell "does not apply" from
  // an answer of 0.
  ZOVIShapeFeatureProperties_var properties(iItem.get());
  if (!properties || !properties->IsAFreeFormFeature()) return -1;
  ZOVIPrtToPattern_var toPattern(iItem.get());
  return toPattern ? toPattern->IsDesignIntentNeeded() : 0;
}

}  // namespace

HRESULT ZOVPrtPatternBase::UpdateDesignIntentAttribute() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternDesignIntent();
  // Made and valued once, when missing; an attribute without value is left to the name road.
  if (!access || access->HasAttribute(key)) return 0;
  GetSpecObject()->AddAttribute(StrDesignIntent, tk_integer, 1);
  if (!access->HasAttribute(key)) return 0;
  // With an item, the -1 of an item that is not free-form is raised to 0, so what gets stored is
  // not negative. Without one, the value is asked for under a name made of the defaults prefix, an
  // underscore and the attribute name.
  int value = 0;
  if (ZOVISpecObject_var item = GetItem())
    value = std::max(0, ItemDesignIntent(item));
  else
    GetIntegerAttribute(ZOVUnicodeString(std::string(DefaultsPrefix()) + "_" + StrDesignIntent), value);
  access->SetInteger(key, value);
  return 0;
}

// Two kinds are refused: a mechanical tool that is not a geometrical element, and a geometrical
// element that is a contextual feature and no tool. An item that is both tool and geometrical
// element passes, and so does one that is neither.
bool ZOVPrtPatternBase::IsAShapeLikeItem(const ZOVISpecObject_var& iItem) {
  const bool tool = ZOVIMechanicalTool_var(iItem.get()) != nullptr;
  const bool geometrical = ZOVIGeometricalElement_var(iItem.get()) != nullptr;
  ZOVIShapeFeatureProperties_var properties(iItem.get());
  const bool contextual = properties && !properties->IsAFreeFormFeature();
  return !(tool && !geometrical) && !(!tool && geometrical && contextual);
}

bool ZOVPrtPatternBase::DesignIntentByNames(const ZOVISpecObject_var& iItem) {
  return IsAShapeLikeItem(iItem) && !ZOVIPrtPattern_var(iItem.get());
}

// The stored value wins. Failing that, the item's own answer is used, or the cell names are read
// when the item is shape-like, is no pattern, and the pattern already has elements. Without value
// and item the answer is -1, which callers comparing with 0 or 1 must allow for.
int ZOVPrtPatternBase::GetIfDesignIntent() {
  UpdateDesignIntentAttribute();
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternDesignIntent();
  if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) return access->GetInteger(key);
  ZOVISpecObject_var item = GetItem();
  if (!item) return -1;
  // Real copies name their cells after the pattern: "<pattern>_".
  ZOVISpecObject_var self = GetSpecObject();
  ZOVListValZOVBaseUnknown_var elements;
  if (ZOVIMfGeometryAccess_var geometry = ZOVIMfGeometryAccess_var(self.get())) geometry->GetBReps(0, elements);
  if (!DesignIntentByNames(item) || elements.Size() == 0) return ItemDesignIntent(item);
  // A pattern named Pattern.1 is looked for as "Pattern.1_" in the printable cell names. One name
  // holding it settles the answer as 0; if none does, the answer is 1.
  const std::string mark = self->GetName().str() + "_";
  for (const ZOVBaseUnknown_var& element : elements) {
    ZOVNamingEtiquette name;
    // An element whose name cannot be read ends the search at once with 1, before the later
    // elements are looked at.
    if (!ZOVNamingPrintable::GetEtiquette(element.get(), name)) return 1;
    if (ZOVNamingPrintable::GetPrintable(name).str().find(mark) != std::string::npos) return 0;
  }
  return 1;
}

// Brings the list back in step when a feature now uses another sketch than the one listed after
// it. Features with no sketch or with several are left alone. The output tells that a difference
// was found, even when the list attribute could not be edited.
HRESULT ZOVPrtPatternBase::UpdateCoherence(ZOVListValZOVISpecObject_var iFeatures, int& oChanged) {
  oChanged = 0;
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* listKey = ListSpecKey();
  auto isSketch = [](const ZOVISpecObject_var& iFeature) { return iFeature && ZOVISketch_var(iFeature.get()); };
  for (const ZOVISpecObject_var& f : iFeatures) {
    if (!f || isSketch(f) || !ZOVIShapeFeatureProperties_var(f.get())) continue;
    ZOVListValZOVISpecObject_var sketches;
    ZOVPrtPatternServices::GetSketchesOfFeature(f, sketches);
    if (sketches.Size() != 1) continue;
    bool found = false;
    // The sketch may stand at any place in the given list, and then nothing is changed for this
    // feature.
    for (const ZOVISpecObject_var& e : iFeatures) found = found || (isSketch(e) && e->IsEqual(sketches[1].get()));
    if (found) continue;
    oChanged = 1;
    if (!access || !access->HasAttribute(listKey) || !access->TestAttributeValue(listKey)) continue;
    // A feature is followed by its sketch, so the loop stops one short of the end to read the next
    // entry. In F1, S1, F2, S2, where F1 now uses S3, the match is at 1, and entry 2 is removed
    // and replaced by S3.
    for (int k = 1; k < access->GetListSize(listKey); ++k) {
      ZOVISpecObject_var listed = access->GetSpecObject(listKey, k);
      if (!listed || !listed->IsEqual(f.get()) || !isSketch(access->GetSpecObject(listKey, k + 1))) continue;
      access->RemovePosition(listKey, k + 1);
      access->InsertSpecObject(listKey, sketches[1].get(), k + 1);
      break;
    }
  }
  return 0;
}

int ZOVPrtPatternBase::SetDesignIntent(int iDesignIntent) {
  return ZOVPrtPattern::SetDesignIntentOf(GetSpecObject(), iDesignIntent);
}

// Gives 20 or 21 as soon as the design intent is not 0, which includes -1. Otherwise the code is
// 10, 11 for a body or 12 for the current solid, plus 3 when one operator does the grid: a pattern
// of a body in mode 1 gives 11 + 3 = 14.
HRESULT ZOVPrtPatternBase::GetPatternKind(int& oCode) {
  if (GetIfDesignIntent() != 0) {
    oCode = GetIfPatternOfList() ? 21 : 20;
    return S_OK;
  }
  const int mode = CheckPatternMode() ? 3 : 0;
  unsigned char current = 0;
  if (SUCCEEDED(GetIfPatternOfCurrentSolid(current)) && current)
    oCode = 12 + mode;
  else
    oCode = (GetIfPatternOfBody() ? 11 : 10) + mode;
  return S_OK;
}

// Succeeds also when the feature is not the item, and then nothing is changed. Failure means a
// null feature, or a pattern lacking its attributes or its interface.
HRESULT ZOVPrtPatternBase::RemoveItem(const ZOVISpecObject_var& iFeature) {
  ZOVISpecAttrAccess_var access = Access();
  if (!iFeature || !access || !ZOVIPrtPattern_var(GetSpecObject().get())) return E_FAIL;
  ZOVISpecObject_var item;
  if (SUCCEEDED(GetItemAttribute(item)) && item && item->IsEqual(iFeature.get()))
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyPatternItem());
  return S_OK;
}

HRESULT ZOVPrtPatternBase::RemoveItemAndListSpec(const ZOVISpecObject_var& iFeature) {
  if (FAILED(RemoveItem(iFeature))) return E_FAIL;
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ListSpecKey();
  // The walk goes from the end to the start, so removing an entry does not shift those still to be
  // visited, and a feature listed twice goes twice.
  if (key && access->HasAttribute(key))
    for (int k = access->GetListSize(key); k >= 1; --k) {
      ZOVISpecObject_var listed = access->GetSpecObject(key, k);
      if (listed && listed->IsEqual(iFeature.get())) access->RemovePosition(key, k);
    }
  return S_OK;
}

unsigned char ZOVPrtPatternBase::GetIfSimpleGeometry() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = access ? access->GetAttrKey("SimpleGeom") : nullptr;
  return key && access->TestAttributeValue(key) && access->GetBoolean(key) ? 1 : 0;
}

void ZOVPrtPatternBase::SetSimpleGeometry(unsigned char iSimple) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = access ? access->GetAttrKey("SimpleGeom") : nullptr;
  if (key) access->SetBoolean(key, iSimple ? 1 : 0);
  // Turning simple geometry on leaves the site as it is; the reset below belongs to turning it
  // off.
  if (iSimple) return;
  // Without simple geometry the instance editions kept by the site no longer apply.
  ZOVIPrtSite_var site(GetSite().get());
  int count1 = 0, count2 = 0;
  if (site && SUCCEEDED(GetNumberOfInstances(count1, count2))) site->ResetValues(count1, count2);
}

// The switch decides what counts as evidence, a filled list or a generating tool. Whichever it is,
// a pattern of surfaces can still answer yes through its own list test at the end.
unsigned char ZOVPrtPatternBase::GetIfPatternOfList() {
  ZOVListValZOVISpecObject_var list;
  if (ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult)) {
    if (SUCCEEDED(GetListSpec(list))) return 1;
  } else {
    ZOVISpecObject_var tool;
    GetGenerTool(tool);
    if (tool) return 1;
  }
  return IsPatternOfSurfacicList();
}

unsigned char ZOVPrtPatternBase::GetIfPatternOfBody() { return ZOVPrtPattern::PatternOfBodyOf(GetSpecObject(), GetItem()); }

HRESULT ZOVPrtPatternBase::GetIfPatternOfCurrentSolid(unsigned char& oYes) {
  return ZOVPrtPattern::PatternOfCurrentSolidOf(GetSpecObject(), oYes);
}

HRESULT ZOVPrtPatternBase::GetItemAttribute(ZOVISpecObject_var& oItem) {
  oItem = GetHeldObject(Access(), ZOVKeySetPym::GetKeyPatternItem());
  return oItem ? S_OK : E_FAIL;
}

HRESULT ZOVPrtPatternBase::SetItemAttribute(const ZOVISpecObject_var& iItem) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternItem();
  // A null item clears the attribute and answers E_FAIL.
  if (!iItem) {
    access->UnsetAttributeValue(key);
    return E_FAIL;
  }
  return SUCCEEDED(access->SetSpecObject(key, iItem.get(), 0)) ? S_OK : E_FAIL;
}

ZOVISpecObject_var ZOVPrtPatternBase::GetItem() {
  ZOVISpecObject_var item;
  GetItemAttribute(item);
  return item;
}

// No rotation by default: 0 is returned and the transformation is left untouched, so callers start
// from an identity.
int ZOVPrtPatternBase::GetRotation(ZOVMathTransformation&, int, int) { return 0; }

int ZOVPrtPatternBase::GetLevel() { return LevelOf(GetSpecObject().get()); }

// From level 140 positions are numbered row by row from 1: with 4 in a row, place (1, 1) is 5 + 1
// = 6. Below 140 a non-zero reference splits the row: up to it the number is n + 1, after it n.
// The same place gives 6 for reference 6 and 5 for reference 3.
int ZOVPrtPatternBase::GridNumber(int i, int j, int iCount1, int iReference) {
  const int n = j * iCount1 + i;
  if (GetLevel() >= 140) return n + 1;
  return iReference != 0 && n <= iReference ? n + 1 : n;
}

// Turns a GridNumber back into a place and must follow the same two conventions. With 4 in a row
// and level 140, number 6 gives m = 5, hence j = 1 and i = 1. Below 140, number 5 with reference 3
// lies after the reference, so m is 5 and the place is the same.
void ZOVPrtPatternBase::GridPlace(int n, int iCount1, int iReference, int& oI, int& oJ) {
  // Without a row length there is nothing to divide by, and the outputs stay as they were.
  if (iCount1 <= 0) return;
  int m = n - 1;
  if (GetLevel() < 140 && (iReference == 0 || n > iReference)) m = n;
  oJ = m / iCount1;
  oI = m - oJ * iCount1;
}

// A null feature or one without configuration gets level 0, so the tests of the form "from level 7
// on" treat it as the oldest. The configuration is released here, and callers just get the number.
int ZOVPrtPatternBase::LevelOf(ZOVBaseUnknown* iFeature) {
  ZOVSoftwareConfiguration* config = iFeature ? ZOVMfAlgoConfigServices::GetConfiguration(iFeature) : nullptr;
  if (!config) return 0;
  const int level = config->GetModificationLevel(NewPolarity1);
  config->Release();
  return level;
}

double ZOVPrtPatternBase::GetLengthTolerance() { return ZOVPrtShapeImpl::GetLengthTolerance(); }

// Whoever gets a site from here must call ReleaseCache on it when done, on the failing paths too.
// The answer is null when the pattern has no site.
ZOVIPrtSite_var ZOVPrtPatternBase::OpenSite() {
  ZOVIPrtSite_var site(GetSite().get());
  if (!site) return site;
  site->Load();
  // A table made for other counts follows the grid, each value kept at its position.
  site->Resize();
  return site;
}

// Opens and releases the site for a single value. Code that reads a whole grid opens it once
// itself, as BuildShapeOnGrid does. Without a site the answer is -1, a state that counts as active
// in the build.
int ZOVPrtPatternBase::SiteValue(int i, int j) {
  ZOVIPrtSite_var site = OpenSite();
  if (!site) return -1;
  const int value = site->GetValue(i, j);
  site->ReleaseCache(1);
  return value;
}

// A missing parameter reads as 0, so 0 does not prove that a value is stored.
int ZOVPrtPatternBase::HeldInteger(ZOVISpecAttrKey* iKey) {
  ZOVIVogParm_var parm(GetHeldObject(Access(), iKey).get());
  int value = 0;
  if (parm) parm->GetValueAsInteger(value);
  return value;
}

double ZOVPrtPatternBase::HeldReal(ZOVISpecAttrKey* iKey) { return GetHeldParmStoredValue(Access(), iKey); }

// The caller must know that the attribute holds a parameter: there is no fallback to 0 as in
// HeldInteger.
int ZOVPrtPatternBase::RequiredInteger(ZOVISpecAttrKey* iKey) {
  ZOVIVogParm_var parm(GetHeldObject(Access(), iKey).get());
  int value = 0;
  parm->GetValueAsInteger(value);
  return value;
}

bool ZOVPrtPatternBase::HeldBoolean(ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access = Access();
  return access && access->TestAttributeValue(iKey) && access->GetBoolean(iKey);
}

void ZOVPrtPatternBase::SetHeldBoolean(ZOVISpecAttrKey* iKey, bool iValue) {
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetBoolean(iKey, iValue ? 1 : 0);
}

// A vector that cannot be normalised, such as a null one, is replaced by the X axis, so the result
// has length 1 in each case.
ZOVMathVector ZOVPrtPatternBase::Unit(const ZOVMathVector& iVector) {
  ZOVMathVector v = iVector;
  return v.Normalize() == 0 ? v : ZOVMathVector(1, 0, 0);
}

// Replaces the reference under a key and keeps the pattern's children in step with it. B-rep
// references become children of the pattern, while other objects are just pointed at and stay
// where they are in the tree.
void ZOVPrtPatternBase::SetReference(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iReference,
                                     ZOVISpecAttrKey* iSharedKey) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  if (!access) return;
  ZOVIDescendants_var children(spec.get());
  ZOVISpecObject_var old = GetHeldObject(access, iKey);
  // The old reference is taken out just when it is a B-rep reference and indeed a child here. This
  // happens before the null case, so clearing the key also removes it.
  if (old && ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old)) children->RemoveChild(old);
  if (!iReference) {
    access->UnsetAttributeValue(iKey);
    return;
  }
  access->SetSpecObject(iKey, iReference.get(), 0);
  // Two keys may hold the same reference. If the other key has it already, it is not added as a
  // child a second time.
  ZOVISpecObject_var other = iSharedKey ? GetHeldObject(access, iSharedKey) : ZOVISpecObject_var();
  const bool shared = other && other->IsEqual(iReference.get());
  if (!shared && ZOVIMfBRep_var(iReference.get()) && children) children->AddChild(iReference);
}

HRESULT ZOVPrtPatternBase::ListPatternedElements(ZOVListValZOVISpecObject_var& ioElements) {
  ZOVISpecObject_var item = GetItem();
  if (!item) return E_FAIL;
  ioElements.Append(item);
  return S_OK;
}

int ZOVPrtPatternBase::MovesAt(const ZOVMathGridOfVectors& iGrid, int i, int j, ZOVMathTransformation& oRotation) {
  return MovesAt(iGrid, i, j, oRotation, GetLengthTolerance());
}

int ZOVPrtPatternBase::MovesAt(const ZOVMathGridOfVectors& iGrid, int i, int j, ZOVMathTransformation& oRotation,
                               double iTolerance) {
  // The rotation is reset because GetRotation may leave it untouched, as the default here does.
  // Without this the caller would see the previous position's rotation.
  oRotation = ZOVMathTransformation();
  ZOVIPrtPattern_var pattern(GetSpecObject().get());
  if (pattern) pattern->GetRotation(oRotation, i, j);
  return Moves(iGrid.GetVector(i, j), oRotation, iTolerance) ? 1 : 0;
}

int ZOVPrtPatternBase::GetListOfJournalInfos(ZOVIPrtPattern_var iPattern, ZOVListPtrZOVRoxJournalInfo& ioInfos,
                                             ZOVListPtrZOVMathTransformation& ioTransformations) {
  return ZOVPrtPatternNumbering::JournalInfosOf(GetSpecObject(), iPattern, ioInfos, ioTransformations);
}

// Lists the moving positions that are active, with their transformation and their two indices. The
// three outputs grow together, so entry n of each belongs to the same position, and the caller
// deletes the transformations.
HRESULT ZOVPrtPatternBase::GetListOfTransformationsWithRef(ZOVListPtrZOVMathTransformation& ioTransformations,
                                                           ZOVRawCollint& ioFirsts, ZOVRawCollint& ioSeconds) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtPattern_var pattern(spec.get());
  if (!pattern) return E_FAIL;
  ZOVIPrtSite_var site = OpenSite();
  if (!site) return E_FAIL;
  std::unique_ptr<ZOVMathGridOfVectors> grid(pattern->GetTransfo());
  if (!grid) {
    // The site is open by now, so its cache is released on this way out as well.
    site->ReleaseCache(0);
    return E_FAIL;
  }
  const int level = GetLevel();

  // A user pattern: the stable number of each moving position, its orientations, and whether its
  // positions are axis systems placed from an axis system (then every position but the first moves).
  ZOVIUserPatt_var user(spec.get());
  ZOVRawCollint numbers;
  int reference = 0;
  ZOVListPtrZOVMathTransformation orientations;
  bool axes = false;
  if (user) {
    ZOVListValZOVBaseUnknown_var positions;
    user->GetPositions(positions, reference);
    if (ZOVIPrtPatternObj_var object = ZOVIPrtPatternObj_var(spec.get()))
      object->ComputeInstanceNumbers(positions, spec, &numbers, reference);
    ZOVRawCollPV owned;
    // The raw pointers are kept in a typed list and deleted at the end of the method.
    if (SUCCEEDED(user->GetAxisSystemTransformations(owned)))
      for (int k = 1; k <= owned.Size(); ++k) orientations.Append(static_cast<ZOVMathTransformation*>(owned[k]));
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(user->GetPositioningElements());
    if (elements && elements->Size() > 0) {
      ZOVISpecObject_var anchor = user->GetAnchorPointElement();
      axes = ZOVIMf3DAxisSystem_var((*elements)[1].get()) && ZOVIMf3DAxisSystem_var(anchor.get());
    }
  }

  const double tolerance = GetLengthTolerance();
  const bool simple = GetIfSimpleGeometry() != 0;
  // Counts the moving positions whether active or not, because the numbers of a user pattern are
  // indexed in that way. It must therefore grow before the state is tested.
  int k = 0;
  for (int j = 0; j < grid->GetSecondSize(); ++j)
    for (int i = 0; i < grid->GetFirstSize(); ++i) {
      const ZOVMathVector v = grid->GetVector(i, j);
      ZOVMathTransformation rotation;
      const int r = pattern->GetRotation(rotation, i, j);
      // Below level 4 any component other than 0 counts as a move; from level 4 it must exceed the
      // tolerance. With a tolerance of 0.001, a shift of 0.0005 moves at level 3 and not at level
      // 4. The axis system rule applies from level 4 on.
      const bool moves =
          r != 0 || (level < 4 ? v.GetX() != 0.0 || v.GetY() != 0.0 || v.GetZ() != 0.0
                               : std::fabs(v.GetX()) > tolerance || std::fabs(v.GetY()) > tolerance ||
                                     std::fabs(v.GetZ()) > tolerance || (axes && i != 0));
      if (!moves) continue;
      ++k;
      ZOVMathTransformation move(v);
      // In this product the rotation acts first and the translation after it.
      if (r != 0) move = move * rotation;
      const int value = site->GetValue(i, j);
      // Simple geometry lists the states -1 and 2, while other patterns list all but 0, 1 and 5.
      // State 3 is thus listed without simple geometry and left out with it.
      const bool listed = value != 1 && (simple ? value == -1 || value == 2 : value != 0 && value != 5);
      if (!listed) continue;
      int first = i;
      if (user) {
        // A user pattern reports the stable number of the position in place of its index. The
        // index stays when there is no number for it.
        if (k >= 1 && k <= numbers.Size()) first = numbers[k];
        ZOVPrtPatternServices::AffectTransfoWithOrientation(i, reference, orientations, &move);
      }
      ioTransformations.Append(new ZOVMathTransformation(move));
      ioFirsts.Append(first);
      ioSeconds.Append(j);
    }
  for (ZOVMathTransformation* t : orientations) delete t;
  site->ReleaseCache(0);
  return S_OK;
}

int ZOVPrtPatternBase::GetListOfTransformations(ZOVListPtrZOVMathTransformation& ioTransformations) {
  ZOVRawCollint firsts, seconds;
  return GetListOfTransformationsWithRef(ioTransformations, firsts, seconds);
}

// Below level 5 the tolerance is 0, so the smallest shift already makes a position a copy.
double ZOVPrtPatternBase::IdentityTolerance() { return GetLevel() >= 5 ? GetLengthTolerance() : 0.0; }

int ZOVPrtPatternBase::GetScopeIdentificationGeneric(int iNumber, int& oI, int& oJ) {
  return ZOVPrtPatternNumbering::ScopeOf(GetSpecObject(), iNumber, oI, oJ);
}

int ZOVPrtPatternBase::GetTransfoIdentificationGeneric(int iI, int iJ, int& oNumber) {
  return ZOVPrtPatternNumbering::NumberOf(GetSpecObject(), iI, iJ, oNumber);
}

bool ZOVPrtPatternBase::Moves(const ZOVMathVector& iVector, const ZOVMathTransformation& iRotation,
                              double iTolerance) const {
  // The angle stays 0 when the transformation is not a rotation. The identity test at the end then
  // catches the other kinds of move.
  double angle = 0.0;
  iRotation.IsRotation(angle);
  return std::fabs(iVector.GetX()) > iTolerance || std::fabs(iVector.GetY()) > iTolerance ||
         std::fabs(iVector.GetZ()) > iTolerance || angle != 0.0 || !iRotation.IsIdentity();
}

// Runs before the grid is asked for, so a pattern with too many positions is stopped by its counts
// alone.
void ZOVPrtPatternBase::CheckCounts() {
  int count1 = 0, count2 = 0;
  HRESULT rc = E_FAIL;
  ZOVTry { rc = GetNumberOfInstances(count1, count2); }
  ZOVCatch(ZOVError, err) { err->Flush(); }  // unreadable counts fail later, with the grid
  ZOVEndTry;
  if (FAILED(rc) || !TooManyPositions(count1, count2)) return;
  auto* error = new ZOVPrtPatternInputError("PrtPattInp40");
  // The product is made in long long because the two counts are int: 100000 by 100000 gives
  // 10000000000, beyond the range of a 32-bit int.
  const ZOVUnicodeString params[2] = {ZOVUnicodeString(std::to_string((long long)count1 * count2)),
                                      ZOVUnicodeString(std::to_string(kMaxPositions))};
  error->SetNLSParameters(2, params);
  ZOVThrow(error);
}

// The caller owns the grid it receives. With a null pointer for the grid the call still checks and
// returns the counts, and the grid is deleted here.
int ZOVPrtPatternBase::GetVectorGrid(ZOVMathGridOfVectors** oGrid, int& oCount2, int& oCount1) {
  if (oGrid) *oGrid = nullptr;
  CheckCounts();
  ZOVMathGridOfVectors* grid = nullptr;
  const int rc = ZOVPrtPattern::GetVectorGridOf(GetSpecObject(), grid, oCount2, oCount1);
  if (oGrid)
    *oGrid = grid;
  else
    delete grid;
  return rc;
}

// Gives back a real grid or raises an error, so callers need no test. They own the grid and wrap
// it in a unique_ptr.
ZOVMathGridOfVectors* ZOVPrtPatternBase::CheckedGrid(int& oCount2, int& oCount1) {
  ZOVMathGridOfVectors* grid = nullptr;
  GetVectorGrid(&grid, oCount2, oCount1);
  // An empty grid the error service could not record still stops the build.
  if (!grid) ZOVThrow(new ZOVPrtInputError("PrtPattInp12"));
  return grid;
}

// Looks for at least one active copy. Null means there is one; otherwise the error is set on the
// pattern and also returned, not thrown. The anchor point is marked for computing again in both
// cases.
ZOVMfErrUpdate* ZOVPrtPatternBase::CheckInstances() {
  _anchorToCompute = 1;
  CheckCounts();
  ZOVIPrtPattern_var pattern(GetSpecObject().get());
  std::unique_ptr<ZOVMathGridOfVectors> grid(pattern ? pattern->GetTransfo() : nullptr);
  bool real = false;
  if (grid) {
    ZOVIPrtSite_var site = OpenSite();
    bool moved = false;
    for (int j = 0; j < grid->GetSecondSize() && !real; ++j)
      for (int i = 0; i < grid->GetFirstSize() && !real; ++i) {
        // Moving: a component beyond the length tolerance, or a rotation by a non-zero angle.
        ZOVMathTransformation rotation;
        pattern->GetRotation(rotation, i, j);
        double angle = 0.0;
        rotation.IsRotation(angle);
        const ZOVMathVector v = grid->GetVector(i, j);
        const double tolerance = GetLengthTolerance();
        if (std::fabs(v.GetX()) > tolerance || std::fabs(v.GetY()) > tolerance || std::fabs(v.GetZ()) > tolerance ||
            angle != 0.0)
          moved = true;
        if (!moved) continue;
        // Without a site the state reads as 0, so no position counts as active and the error below
        // is given.
        const int value = site ? site->GetValue(i, j) : 0;
        real = value != 0 && value != 5;
      }
    if (site) site->ReleaseCache(1);
  }
  if (real) return nullptr;
  ZOVMfErrUpdate* error = new ZOVPrtPatternInputError("PrtInt6");
  ZOVPrtSetUpdateError(GetSpecObject().get(), error);
  return error;
}

// The body must be consumed by an operation that stands before the pattern among the same father's
// children. With the operation at position 5 and the pattern at 3 the error is PrtInp4; with no
// such operation at all it is PrtInp2.
void ZOVPrtPatternBase::CheckSolidTool(const ZOVISpecObject_var& iBody) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var father = spec->GetFather();
  ZOVIDescendants_var children(father.get());
  ZOVISpecObject_var operation = GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(iBody.get()));
  // Up from the operation consuming the body to the one among the pattern's neighbours.
  while (operation && !(operation->GetFather() && father && operation->GetFather()->IsEqual(father.get()))) {
    ZOVIMechanicalTool_var holder(operation->GetFather().get());
    // When the father is no mechanical tool the climb ends with a null operation, which the test
    // below turns into an error.
    operation = holder ? GetBooleanOperationOfSolidTool(holder) : ZOVISpecObject_var();
  }
  if (!operation || !children) ZOVThrow(new ZOVPrtInputError("PrtInp2"));
  if (children->GetPosition(operation) > children->GetPosition(spec)) ZOVThrow(new ZOVPrtInputError("PrtInp4"));
}

void ZOVPrtPatternBase::ThrowConnexityError(const ZOVISpecObject_var& iItem) {
  ZOVListValZOVBaseUnknown_var atFault;
  atFault.Append(ZOVBaseUnknown_var(GetSpecObject().get()));
  if (iItem) atFault.Append(ZOVBaseUnknown_var(iItem.get()));
  ZOVReportConnexityError::ThrowNoGeometry(atFault);
}

// Finds the body to replicate for an item or raises an error, so the result is not null. A body
// item gives the output of its last feature; another gives the body it contributes by itself, or
// failing that its reported shape.
ZOVBody* ZOVPrtPatternBase::ItemBody(const ZOVISpecObject_var& iItem) {
  // A body: the result of its last shape feature.
  if (ZOVIMechanicalTool_var tool = ZOVIMechanicalTool_var(iItem.get())) {
    ZOVISpecObject_var feature = tool->GetShapeFeature();
    ZOVIShapeInOutAccess_var io(feature.get());
    ZOVIGeometricalElement_var element(io ? nullptr : feature.get());
    ZOVBody* body = io        ? dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get())
                    : element ? dynamic_cast<ZOVBody*>(element->GetBodyResult().get())
                              : nullptr;
    if (!body) ZOVThrow(new ZOVPrtPatternInputError("PrtPattInp19"));
    return body;
  }
  ZOVBody* body = ZOVMfNaming::GetBody(iItem.get(), MfShapeReport);
  if (!body) ThrowConnexityError(iItem);
  // A patternable item or a user feature gives the body it contributes (held by its own feature),
  // unless the pattern replicates the current solid.
  unsigned char current = 0;
  GetIfPatternOfCurrentSolid(current);
  ZOVBody_var contributed;
  // For a pattern of the current solid the contributed body is not asked for, because the whole
  // reported body is what gets copied.
  if (!current && ZOVPrtPatternServices::GetBodyFromUDF(ZOVBaseUnknown_var(iItem.get()), contributed) == 0 && contributed)
    return contributed.get();
  return body;
}

// Adds the copies of one feature to the body and returns the new body. Instance by instance, or
// when rebuilt copies are given, the instances are first built as one tool body and combined in a
// single boolean; otherwise the grid operator does both.
ZOVBody_var ZOVPrtPatternBase::CombineCopies(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVISpecObject_var& iFeature,
                                             ZOVBody* iOwn, ZOVBody* iBody, const ZOVListPtrZOVMathTransformation& iMoves,
                                             const ZOVListPtrZOVRoxJournalInfo& iInfos,
                                             const std::vector<ZOVPrtRebuiltCopy>& iRebuilt, bool iInstanceRoad,
                                             ZOVDynBooleanType iType, const ZOVPrtPatternOperatorGrid* iGrid) {
  ZOVDynBooleanType type = iType;
  // Just union and removal can be carried out here. Another type is replaced by the polarity
  // worked out from the feature.
  if (type != ZOVBooleanUnion && type != ZOVBooleanRemoval)
    ZOVPrtPatternServices::ComputePolarityOf(iFeature, LevelOf(iFeature.get()), 0, type);
  if (iInstanceRoad || iRebuilt.size()) {
    ZOVBody_var instances = BuildShapeGeneric(iFactory, iTopData, iOwn, iMoves, iInfos, iRebuilt);
    return Boolean(iFactory, iTopData, type, iBody, instances.get());
  }
  return RunGridOperator(iFactory, iTopData, iOwn, iBody, iMoves, iInfos, type, iGrid);
}

// Runs one pattern operator over the transformations. With a solid the copies are combined into it
// using the given type; without one the result is made of the copies alone, and the type plays no
// part. A missing operator or result raises an error.
ZOVBody_var ZOVPrtPatternBase::RunGridOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iOwn,
                                               ZOVBody* iSolid, const ZOVListPtrZOVMathTransformation& iMoves,
                                               const ZOVListPtrZOVRoxJournalInfo& iInfos, ZOVDynBooleanType iType,
                                               const ZOVPrtPatternOperatorGrid* iGrid) {
  ZOVPlane* plane = iGrid ? iGrid->GetPlane() : nullptr;
  std::unique_ptr<ZOVTopPattern> pattern(
      iSolid ? ZOVCreateTopPattern(iFactory, iTopData, iType, iOwn, plane, iSolid, iMoves, &iInfos)
             : ZOVCreateTopPattern(iFactory, iTopData, iOwn, plane, ZOVListPtrZOVFace(), iMoves, &iInfos));
  if (!pattern) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  if (iGrid) iGrid->Apply(*pattern);
  if (!iSolid) pattern->SetResultWithoutSolid(1);
  pattern->Run();
  ZOVBody_var result(pattern->GetResult());
  if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return result;
}

// The body goes in as the element to copy and comes out as the result, and the faces are emptied
// at the end. If the operator cannot be made, the given transformations are deleted and the plane
// is removed from the factory before the error, so the caller must pass copies it can spare.
ZOVBody_var ZOVPrtPatternBase::RunPatternOperator(ZOVSoftwareConfiguration* iConfig, ZOVGeoFactory_var& iFactory,
                                                  ZOVListPtrZOVMathTransformation* iTransformations,
                                                  ZOVMathTransformation* iStep1, ZOVMathTransformation* iStep2,
                                                  ZOVPlane* iPlane, ZOVBody_var& ioBody, ZOVBody_var& iSolid,
                                                  ZOVDynBooleanType iType, ZOVListPtrZOVFace& ioFaces,
                                                  unsigned char iWithInfos) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtPattern_var hPrtPattern(spec.get());
  ZOVICircPatt_var circ(spec.get());
  ZOVIRectPatt_var rect(spec.get());
  ZOVIMfProcReport_var report(spec.get());
  ZOVAssert(!!hPrtPattern);

  // The records of the instances, when the copies are combined or asked to carry them.
  ZOVListPtrZOVRoxJournalInfo infos;
  ZOVListPtrZOVMathTransformation own;
  if (iSolid || iWithInfos == 1) GetListOfJournalInfos(hPrtPattern, infos, own);
  // The records and their transformations are raw pointers owned here, so this runs before each
  // way out, including the error raised by the operator.
  auto release = [&] {
    for (ZOVRoxJournalInfo* info : infos) delete info;
    for (ZOVMathTransformation* t : own) delete t;
  };

  // The grid's counts, a direction of one instance counting as none.
  std::unique_ptr<ZOVMathGridOfVectors> grid(hPrtPattern->GetTransfo());
  int first = grid ? grid->GetFirstSize() : 0, second = grid ? grid->GetSecondSize() : 0;
  // A grid of 5 by 1 is described as 5 and 0.
  if (first == 1) first = 0;
  if (second == 1) second = 0;

  std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(iConfig));
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(iConfig, journal.get()));
  const ZOVListPtrZOVMathTransformation none;
  const ZOVListPtrZOVMathTransformation& moves = iTransformations ? *iTransformations : none;
  std::unique_ptr<ZOVTopPattern> pattern(
      iSolid ? ZOVCreateTopPattern(iFactory.get(), topData.get(), iType, ioBody.get(), iPlane, iSolid.get(), moves, &infos)
             : ZOVCreateTopPattern(iFactory.get(), topData.get(), ioBody.get(), iPlane, ioFaces, moves,
                                   infos.Size() ? &infos : nullptr));
  if (!pattern) {
    if (iTransformations) {
      for (int k = 1; k <= iTransformations->Size(); ++k) {
        // The pointer is cleared after its deletion because BuildSurfaces deletes the same list
        // again once the error reaches it, and deleting a null does nothing.
        delete (*iTransformations)[k];
        (*iTransformations)[k] = nullptr;
      }
    }
    if (iPlane && iFactory) iFactory->Remove(iPlane);
    topData.reset();
    release();
    ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  }
  // The regular grid is described just when there is at least one step. Without it the operator
  // works from the list of transformations.
  if (iStep1 || iStep2) {
    if (circ)
      pattern->SetCircularGrid(first, iStep1, second, iStep2);
    else if (rect)
      pattern->SetRectangularGrid(first, iStep1, second, iStep2);
  }
  // One spacing-list option for both types; the rectangular test first.
  if (rect ? rect->GetFirstSpacingMode() == 3 || rect->GetSecondSpacingMode() == 3
           : circ && circ->GetFirstSpacingMode() == 4)
    pattern->SetSpacingList(1);
  if (!iSolid) pattern->SetResultWithoutSolid(1);
  if (GetContext() != 1 && !GetIfPatternOfBody()) pattern->SetPartialBody(1);
  ZOVTry { pattern->Run(); }
  // The records are freed before the error goes on to the caller.
  ZOVCatch(ZOVError, error) {
    release();
    ZOVRethrow;
  }
  ZOVEndTry;
  // The result is read while the operator still exists, since the operator is destroyed further
  // down.
  ioBody = pattern->GetResult();
  release();
  // The operator's journal goes to the report (into the journal being built when there is one).
  ZOVRoxJournalList* reportJournal = report ? report->GetJournal() : nullptr;
  // The top data points to the journal, so it goes before the journal is handed over. The
  // journal's ownership passes to the report's journal, or to the report if it accepts it;
  // otherwise it is freed here.
  topData.reset();
  if (reportJournal)
    reportJournal->InsertJournal(journal.release());
  else if (report && SUCCEEDED(report->SetJournal(journal.get())))
    journal.release();
  pattern.reset();
  ioFaces.RemoveAll();
  if (!ioBody) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return ZOVBody_var(ioBody.get());
}

// A single boolean between two bodies. Failure to make the operation or to get a result is raised
// as an error, so the returned body need not be tested.
ZOVBody_var ZOVPrtPatternBase::Boolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType,
                                       ZOVBody* iBody, ZOVBody* iTool) {
  std::unique_ptr<ZOVDynBoolean> boolean(ZOVCreateDynBoolean(iFactory, iTopData, iType, iBody, iTool));
  if (!boolean) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  boolean->Run();
  ZOVBody_var result(boolean->GetResult());
  if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return result;
}

// Makes one body holding all the instances. The copies are moved or taken ready-made, those whose
// boxes meet are united, and the rest are put beside them without a boolean. This spares the
// costly operation for instances that stand apart.
ZOVBody_var ZOVPrtPatternBase::BuildShapeGeneric(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iOwn,
                                             const ZOVListPtrZOVMathTransformation& iMoves,
                                             const ZOVListPtrZOVRoxJournalInfo& iInfos,
                                             const std::vector<ZOVPrtRebuiltCopy>& iRebuilt) {
  // Rebuilt copies take the place of the moves, and then the item's own body is not needed.
  const int count = iRebuilt.size() ? (int)iRebuilt.size() : iMoves.Size();
  if (!iFactory || count == 0 || (!iRebuilt.size() && !iOwn)) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVRoxJournalList* journal = iTopData ? iTopData->GetJournal() : nullptr;
  ZOVSoftwareConfiguration* config = iTopData ? iTopData->GetSoftwareConfiguration() : nullptr;
  // Each use gets its own record: a clone of the instance's, or a plain copy record when the list
  // is too short or has a gap.
  auto record = [&](int k) -> ZOVRoxJournalInfo* {
    return k <= iInfos.Size() && iInfos[k] ? iInfos[k]->Clone() : new ZOVRoxJournalInfo(ZOVRoxInfoCopy);
  };

  std::vector<ZOVBody_var> bodies;
  bodies.reserve(count);
  for (int k = 1; k <= count; ++k) {
    if (iRebuilt.size()) {
      const ZOVPrtRebuiltCopy& copy = iRebuilt[k - 1];
      if (!copy.body) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
      bodies.push_back(copy.body);
      if (!journal) continue;
      for (const auto& origin : copy.origins) {
        ZOVListPtrZOVGeometry from;
        if (origin.second) from.Append(origin.second);
        journal->ReportCreation(from, origin.first, record(k));
      }
      continue;
    }
    // A new instance beside the item; its creations carry the instance's record.
    ZOVRoxJournalList moved(config);
    ZOVTopData data(config, journal ? &moved : nullptr);
    std::unique_ptr<ZOVDynTransformation> move(ZOVCreateDynTransformation(iFactory, &data, iOwn));
    if (!move || !iMoves[k]) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    move->SetMode(1);
    move->SetTransformation(*iMoves[k]);
    move->Run();
    ZOVBody_var body(move->GetResult());
    if (!body) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    bodies.push_back(body);
    if (!journal) continue;
    ZOVListPtrZOVRoxJournalItem items;
    moved.GetItems(items);
    for (ZOVRoxJournalItem* it : items)
      if (it->GetType() == ZOVRoxCreation) journal->Report(ZOVRoxCreation, *it->GetFirstObjs(), *it->GetLastObjs(), record(k));
  }

  // Every pair of instances is looked at: neighbours along the grid are not the only ones that may
  // meet (turned or irregular positions).
  const double tolerance = ZOVToleranceServices(iFactory).GetToleranceForLengthes(2);
  std::vector<ZOVMathBox> boxes;
  boxes.reserve(bodies.size());
  for (const ZOVBody_var& b : bodies) boxes.push_back(b->GetBoundingBox());
  std::vector<size_t> order(bodies.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  // The boxes are sorted by their low X so that the search can stop early. With X ranges 0 to 2, 1
  // to 3 and 10 to 12, the first two are compared, and the third ends the inner loop.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].GetLow().GetX() < boxes[b].GetLow().GetX(); });
  std::vector<char> meets(bodies.size(), 0);
  for (size_t a = 0; a < order.size(); ++a)
    for (size_t b = a + 1; b < order.size(); ++b) {
      // The boxes that follow start at least as far along X, so none of them can meet this one
      // either.
      if (boxes[order[b]].GetLow().GetX() > boxes[order[a]].GetHigh().GetX() + tolerance) break;
      if (boxes[order[a]].IsIntersecting(boxes[order[b]], tolerance)) meets[order[a]] = meets[order[b]] = 1;
    }
  ZOVListPtrZOVBody joined, pieces;
  for (size_t k = 0; k < bodies.size(); ++k) (meets[k] ? joined : pieces).Append(bodies[k].get());
  ZOVBody_var united;
  // Boxes are marked in pairs, so this list has either no body or at least two. The first serves
  // as base and the others are united with it in one operation.
  if (joined.Size()) {
    ZOVListPtrZOVBody others;
    for (int k = 2; k <= joined.Size(); ++k) others.Append(joined[k]);
    std::unique_ptr<ZOVDynBoolean> unite(ZOVCreateDynBoolean(iFactory, iTopData, ZOVBooleanUnion, joined[1], others));
    if (!unite) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    unite->Run();
    united = unite->GetResult();
    if (!united) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    pieces.Append(united.get());
  }
  // A single body needs no assembling, for example when all instances meet and were united.
  if (pieces.Size() == 1) return ZOVBody_var(pieces[1]);
  std::unique_ptr<ZOVTopAssemble> gather(ZOVCreateTopAssemble(iFactory, iTopData, pieces));
  if (!gather) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  gather->Run();
  ZOVBody_var all(gather->GetResult());
  if (!all) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return all;
}

// Fills one rebuilt copy for each move, at the same rank, so copy k - 1 belongs to move k. The
// copies are built against what enters the pattern, hence the error when that is missing.
void ZOVPrtPatternBase::RebuildCopies(const ZOVISpecObject_var& iItem, const ZOVListPtrZOVMathTransformation& iMoves,
                                      std::vector<ZOVPrtRebuiltCopy>& oCopies) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* inKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN();
  ZOVISpecObject_var resultIn = access && access->HasAttribute(inKey) ? access->GetSpecObject(inKey, 0) : ZOVISpecObject_var();
  if (!resultIn) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
  oCopies.resize(iMoves.Size());
  for (int k = 1; k <= iMoves.Size(); ++k) ZOVPrtExplodeServices::RebuildCopy(iItem, *iMoves[k], resultIn, oCopies[k - 1]);
}

// Applies the features one after another to the incoming body. The result of one is the input of
// the next, so their order in the list shapes the outcome.
ZOVBody_var ZOVPrtPatternBase::CombineFeatures(const ZOVListValZOVISpecObject_var& iFeatures, const ZOVISpecObject_var& iItem,
                                               const ZOVISpecObject_var& iInnermost, ZOVBody* iItemBody, ZOVBody* iBodyIn,
                                               ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                               const ZOVListPtrZOVMathTransformation& iMoves,
                                               const ZOVListPtrZOVRoxJournalInfo& iInfos, bool iRebuild, bool iInstanceRoad,
                                               ZOVDynBooleanType iPolarity, const ZOVPrtPatternOperatorGrid* iGrid) {
  // The item's copies take the pattern's polarity, another listed feature's its own.
  const ZOVDynBooleanType polarity = iPolarity;
  unsigned char current = 0;
  GetIfPatternOfCurrentSolid(current);
  const int level = GetLevel();
  ZOVBody_var result(iBodyIn);
  for (const ZOVISpecObject_var& f : iFeatures) {
    // Instance by instance, a revolution is always rebuilt by a copy of itself.
    std::vector<ZOVPrtRebuiltCopy> rebuilt;
    if (iRebuild || (iInstanceRoad && ZOVIRevol_var(f.get()))) RebuildCopies(f, iMoves, rebuilt);
    const bool isItem = f->IsEqual(iInnermost.get());
    ZOVIShapeFeatureProperties_var properties(f.get());
    // A contextual feature that reports no body of its own cannot be copied directly. What it
    // changed between its input and its output is copied instead.
    if (!isItem && !iRebuild && !iInstanceRoad && !ZOVMfNaming::GetBody(f.get(), MfShapeReport) &&
        !ZOVIMechanicalTool_var(f.get()) && properties && properties->IsAContextualFeature()) {
      result = PatternListContribution(f, result, iFactory, iTopData, iMoves, iInfos, iGrid);
      continue;
    }
    // The item's body was found by the caller and is used as given; the other features are asked
    // for theirs.
    ZOVBody_var own(isItem ? iItemBody : ItemBody(f));
    ZOVDynBooleanType type = polarity;
    if (!isItem && !f->IsEqual(iItem.get())) ZOVPrtPatternServices::ComputePolarityOf(f, level, current, type);
    result = CombineCopies(iFactory, iTopData, f, own, result, iMoves, iInfos, rebuilt, iInstanceRoad, type, iGrid);
  }
  return result;
}

// Splits a feature's effect into what it took away (input minus output) and what it added (output
// minus input), and repeats each part over the grid. For a hole the first difference is the hole's
// volume and the second is empty.
ZOVBody_var ZOVPrtPatternBase::PatternListContribution(const ZOVISpecObject_var& iFeature, ZOVBody* iResult,
                                                       ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                       const ZOVListPtrZOVMathTransformation& iMoves,
                                                       const ZOVListPtrZOVRoxJournalInfo& iInfos,
                                                       const ZOVPrtPatternOperatorGrid* iGrid) {
  ZOVIShapeInOutAccess_var io(iFeature.get());
  ZOVBody_var in(io ? dynamic_cast<ZOVBody*>(io->GetBodyInOnCurrentContext().get()) : nullptr);
  ZOVBody_var out(io ? dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get()) : nullptr);
  if (!in || !out) ZOVThrow(new ZOVPrtPatternInputError("PrtPattInp19"));
  ZOVGeoFactory_var factory(iFactory);
  ZOVSoftwareConfiguration* config = iTopData ? iTopData->GetSoftwareConfiguration() : nullptr;
  ZOVBody_var result(iResult), none;
  struct Side {
    ZOVBody_var& from;
    ZOVBody_var& less;
    ZOVDynBooleanType type;
  } sides[2] = {{in, out, ZOVBooleanRemoval}, {out, in, ZOVBooleanUnion}};
  // The removal is done first and its result goes into the union, so the added material is laid
  // over the hollowed body.
  for (Side& side : sides) {
    ZOVDynBooleanType difference = ZOVBooleanRemoval;
    ZOVBody_var piece = ZOVPrtPatternServices::GetContextualBodyforPattList(config, factory, side.from, side.less,
                                                                           difference, none, nullptr, nullptr);
    // A difference without a volume cell has nothing to repeat and is passed over.
    if (!piece || !piece->GetNbCells(3)) continue;
    result = RunGridOperator(iFactory, iTopData, piece.get(), result.get(), iMoves, iInfos, side.type, iGrid);
  }
  return result;
}

// Matters below level 120 only. There the inactive result of the report is validated when one
// operator does the grid or the pattern replicates the current solid.
void ZOVPrtPatternBase::AdjustProcReport() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(spec);
  const bool recent = config && config->GetModificationLevel(NewPolarity1) >= 120;
  if (config) config->Release();
  ZOVIMfProcReport_var report(spec.get());
  if (recent || !report || !ZOVIPrtPattern_var(spec.get())) return;
  unsigned char current = 0;
  GetIfPatternOfCurrentSolid(current);
  if (CheckPatternMode() != 0 || current) report->ValidateInactiveResult(0);
}

// Builds the item once more just to learn the inputs of its report, and answers whether that build
// succeeded. The outputs are filled on success alone.
bool ZOVPrtPatternBase::ItemBuildInputs(const ZOVISpecObject_var& iItem, ZOVListValZOVBaseUnknown_var& ioObjects,
                                        ZOVListValZOVUnicodeString& ioKeys, ZOVBody* iItemBody) {
  ZOVIPrtManageFeatBuild_var manager(iItem.get());
  ZOVIBuildShape_var build(iItem.get());
  if (!manager || !build) return false;
  // The item's own result and report stay: a deferred build hands its result to the manager.
  const int deferred = manager->IsDeferredResult();
  if (iItemBody) manager->SetResult(iItemBody);
  manager->SetDeferredResult(1);
  // Starting from 1 makes a build that raises an error count as failed.
  int rc = 1;
  ZOVTry { rc = build->BuildShape(); }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  // The inputs are collected while the managed build is still open.
  if (rc == 0) manager->GetReportInputs(ioObjects, ioKeys);
  manager->SetDeferredResult(deferred);
  manager->EndManagedBuild();
  return rc == 0;
}

// Opens the report under which the build names its cells and returns the polarity of the copies.
// Inputs taken from the item's own build are used when given; otherwise the strategy collects
// them, followed by the copied features and the patterns of the chain.
ZOVDynBooleanType ZOVPrtPatternBase::OpenGridReport(const ZOVListValZOVISpecObject_var& iFeatures,
                                                    const ZOVListValZOVISpecObject_var& iChain,
                                                    const ZOVISpecObject_var& iFeatureIn, bool iDeferred, int iMode,
                                                    const ZOVListValZOVBaseUnknown_var& iItemInputs,
                                                    const ZOVListValZOVUnicodeString& iItemKeys) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtPattern_var pattern(spec.get());
  std::unique_ptr<ZOVPrtPatternReportStrategy> strategy(MakeReportInputs(pattern));
  ZOVListValZOVBaseUnknown_var objects(iItemInputs);
  ZOVListValZOVUnicodeString keys(iItemKeys);
  // Objects and keys go in pairs, so lists of different length are dropped and collected afresh.
  if (!objects.Size() || objects.Size() != keys.Size()) {
    objects.RemoveAll();
    keys.RemoveAll();
    if (strategy) strategy->CollectInputs(keys, objects);
    auto declare = [&](const ZOVISpecObject_var& iObject) {
      objects.Append(ZOVBaseUnknown_var(iObject.get()));
      keys.Append(MfKeyNone);
    };
    for (const ZOVISpecObject_var& f : iFeatures) declare(f);
    for (const ZOVISpecObject_var& p : iChain) declare(p);
    if (!strategy) declare(iFeatureIn);
  }
  ZOVDynBooleanType polarity = ZOVBooleanUnion;
  // A strategy makes its report whatever the mode. Without one, a report is made just for a build
  // that is stored and uses one operator.
  if (strategy) {
    strategy->CreateReport(keys, objects, 1);
    strategy->GetPolarity(polarity);
  } else if (!iDeferred && iMode == 1) {
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
  }
  // In mode 1 the polarity computed here takes precedence over the one the strategy gave.
  if (ZOVIMfProcReport_var(spec.get()) && iMode == 1) ZOVPrtPatternServices::ComputePolarity(pattern, polarity);
  return polarity;
}

// The whole build: checks on the item, selection of the active positions, then one of three roads.
// Surfaces are built and stored at once, a generating tool supplies its own result under design
// intent, and otherwise the features are combined with the incoming body. On failure an error is
// raised, and nothing is returned.
void ZOVPrtPatternBase::BuildShapeOnGrid() {
  // The item may have changed since the last build, so the cached anchor point is no longer used.
  _anchorToCompute = 1;
  _buildInProgress = 0;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  if (!access) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVISpecObject_var item = GetItem();
  if (!item) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
  const int context = GetContext();
  // A pattern of patterns replicates the innermost item over the whole chain, without design intent.
  ZOVListValZOVISpecObject_var chain;
  ZOVISpecObject_var innermost = item;
  // In contexts 1 and 4 a pattern as item is treated like another item, through its surface body,
  // so the chain stays empty.
  if (ZOVIPrtPattern_var(item.get()) && context != 1 && context != 4) {
    ZOVPrtPatternChain::Walk(spec, chain, innermost);
    if (!innermost) ThrowConnexityError(item);
    if (GetIfDesignIntent() != 0) SetDesignIntent(0);
  }

  int count2 = 0, count1 = 0;
  // Held in a unique_ptr because the checks below may raise errors.
  std::unique_ptr<ZOVMathGridOfVectors> grid(CheckedGrid(count2, count1));

  ZOVPrtContextualBuildData run;
  run.Read(spec);
  run.AddModification(NewPolarity1);

  // A deactivated item has nothing to replicate.
  ZOVIMechanicalProperties_var activity(item.get());
  if (activity && activity->IsInactive()) ZOVThrow(new ZOVPrtPatternInputError("PrtPattInp5"));
  // A body is replicated where its operation takes it in, before the pattern.
  if (ZOVIMechanicalTool_var(item.get()) && GetLevel() >= 7) CheckSolidTool(item);
  // From level 101 the item must lie in the pattern's tool, unless the pattern takes it in.
  unsigned char ofCurrentSolid = 0;
  GetIfPatternOfCurrentSolid(ofCurrentSolid);
  if (GetLevel() >= 101 && !ZOVIMechanicalTool_var(item.get()) && !ofCurrentSolid &&
      !ZOVMfProceduralServices::IsSameTools(spec.get(), item.get()) && spec->GetFather() &&
      !(item->GetFather() && item->GetFather()->IsEqual(spec->GetFather().get())))
    ZOVThrow(new ZOVPrtInputError("PrtInp3"));

  const bool surfaces = context == 1 || context == 4;
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
  // A solid pattern needs both a feature and a body coming in, while a pattern of surfaces can do
  // without.
  if (!surfaces && (!featureIn || !bodyIn)) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
  ZOVBody_var itemBody = surfaces ? SurfaceBody(item) : ZOVBody_var(ItemBody(innermost));

  // The active moving positions, in the site's scan order. Built instance by instance, a simple
  // geometry keeps the states -1 and 2 only; another pattern counts a state 1 as 0 (for this build).
  ZOVPrtPatternInstances instances;
  ZOVIPrtSite_var site = OpenSite();
  const bool byInstance = CheckPatternMode() == 0 && !surfaces;
  const bool simple = byInstance && GetIfSimpleGeometry();
  ZOVPrtUserOrientations orientations(spec, false);
  for (int j = 0; j < count2; ++j)
    for (int i = 0; i < count1; ++i) {
      ZOVMathTransformation rotation;
      if (!MovesAt(*grid, i, j, rotation, IdentityTolerance())) continue;
      // Without a site each moving position counts as active through the state -1.
      int value = site ? site->GetValue(i, j) : -1;
      if (byInstance && !simple && value == 1) value = 0;
      // State 1 shows the difference between the roads: with one operator it is built, instance by
      // instance it is skipped. State 3 is built unless the geometry is simple, and states 0 and 5
      // are skipped in all cases.
      if (simple ? value != -1 && value != 2 : value == 0 || value == 5) continue;
      // The copy is turned first and then shifted to its place in the grid.
      ZOVMathTransformation move = ZOVMathTransformation(grid->GetVector(i, j)) * rotation;
      orientations.Apply(i, move);
      instances.Add(move, new ZOVReportMergeInfo(InstanceLabel(i, j), j));
    }
  // The cache is released before the error for an empty selection can leave the method.
  if (site) site->ReleaseCache(1);
  if (instances.Size() == 0) ZOVThrow(new ZOVPrtPatternInputError("PrtInt6"));
  // Runs after the selection, so just the active positions of this pattern are composed with those
  // of the patterns below it.
  ZOVPrtPatternChain::Compose(chain, GetLengthTolerance(), instances);

  if (surfaces) {
    const ZOVPrtPatternOperatorGrid operatorGrid(*this, CheckPatternMode(), context, GetAnchorPoint(), item,
                                                 ZOVPrtPatternServices::GetGeometryFactory(spec));
    BuildSurfaces(run, itemBody, bodyIn, instances.transformations, instances.infos, context, &operatorGrid);
    run.StoreConfiguration(spec);
    return;
  }

  // The features copied: the list, in its order, else the item (the innermost one).
  ZOVListValZOVISpecObject_var features;
  ZOVListValZOVISpecObject_var listed;
  // A pattern of patterns does not use the list: its innermost item is the one feature copied.
  if (!chain.Size()) GetListSpec(listed);
  for (const ZOVISpecObject_var& f : listed)
    if (f && !ZOVISketch_var(f.get())) features.Append(f);
  if (!features.Size()) features.Append(innermost);
  const bool rebuild = GetIfDesignIntent() == 1;
  // Design intent 1 makes CheckPatternMode answer 0, and surfaces have already returned, so a
  // rebuild is also instance by instance here.
  const bool instanceRoad = CheckPatternMode() == 0 && context != 1 && context != 4;

  ZOVGeoFactory* factory = ZOVPrtPatternServices::GetGeometryFactory(spec);

  // With design intent a generating tool holds the instances as real copies; without, a pattern
  // drops its tool, unless its list is patterned as result.
  if (ZOVISpecObject_var tool = ZOVPrtGenerToolServices::GetGenerTool(spec)) {
    // Copies out of step with the design intent may take other cells: their references may reroute.
    if ((rebuild || ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult)) && IsGeomRerouteNeeded(rebuild ? 1 : 0))
      AllowGeomReroute();
    if (rebuild) {
      // The copies in step with the grid, then the tool's result named from the tool.
      ManageListInputs();
      // The management may have made the tool again.
      tool = ZOVPrtGenerToolServices::GetGenerTool(spec);
      // The report names the tool as its single input, so the cells of the result are named from
      // the tool and not from the item.
      ZOVListValZOVBaseUnknown_var inputs;
      ZOVListValZOVUnicodeString names;
      inputs.Append(ZOVBaseUnknown_var(tool.get()));
      names.Append(MfKeyNone);
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, inputs, names, 3);
      run.OpenTopData(spec);
      ZOVBody_var result = ZOVPrtGenerToolServices::ResultOf(ZOVPrtGenerToolServices::Chain(tool), run.topData.get());
      run.StoreConfiguration(spec);
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, run.topData.get());
      return;
    }
    if (!ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult))
      if (ZOVIPattern_var query = ZOVIPattern_var(spec.get())) query->RemoveGenerToolAttr();
  }

  // A build whose result its manager takes (a pattern shape on request) names and stores nothing.
  ZOVIPrtManageFeatBuild_var manager(spec.get());
  // Set when ComputePatternShape asked for the shape. From here on the flag keeps the build from
  // clearing names, making a report or storing its result.
  const bool deferred = manager && manager->IsDeferredResult();
  const int mode = CheckPatternMode();
  // One pattern operator in update mode: the names of bodies the pattern no longer holds go.
  if (!deferred && mode == 1) {
    ZOVTry { ZOVPrtGeneralBuildServices::DeleteScope(spec.get(), -1, 0, nullptr); }
    ZOVCatch(ZOVError, error) { error->Flush(); }
    ZOVEndTry;
  }
  AdjustProcReport();
  // Instance by instance, an item that is not a pattern nor a body is built again for its build
  // manager, given the body replicated; the inputs of that build name the report of an item rebuilt
  // by its copies (alone).
  ZOVListValZOVBaseUnknown_var itemInputs;
  ZOVListValZOVUnicodeString itemKeys;
  if ((instanceRoad || rebuild) && !chain.Size() && !ZOVIMechanicalTool_var(item.get())) {
    // The inputs are kept just when the item is the one feature and is itself rebuilt. In the
    // other cases they are dropped and OpenGridReport collects its own.
    const bool built = ItemBuildInputs(item, itemInputs, itemKeys, itemBody.get());
    const bool rebuiltAlone = features.Size() == 1 && features[1]->IsEqual(innermost.get()) &&
                              (rebuild || (instanceRoad && ZOVIRevol_var(innermost.get())));
    if (!built || !rebuiltAlone) {
      itemInputs.RemoveAll();
      itemKeys.RemoveAll();
    }
  }
  const ZOVDynBooleanType polarity = OpenGridReport(features, chain, featureIn, deferred, mode, itemInputs, itemKeys);
  run.OpenTopData(spec, !deferred);
  // One pattern operator per feature: the grid it describes and its support plane.
  std::unique_ptr<ZOVPrtPatternOperatorGrid> operatorGrid;
  if (!instanceRoad && !rebuild)
    operatorGrid.reset(new ZOVPrtPatternOperatorGrid(*this, mode, context, mode == 1 ? GetAnchorPoint() : ZOVMathPoint(0, 0, 0),
                                                     innermost, factory));
  ZOVBody_var result = CombineFeatures(features, item, innermost, itemBody, bodyIn, factory, run.topData.get(),
                                       instances.transformations, instances.infos, rebuild, instanceRoad, polarity,
                                       operatorGrid.get());
  // The result goes to the manager, from which ComputePatternShape reads it, and the stored shape
  // and report are left as they were.
  if (deferred) {
    manager->SetResult(result.get());
    return;
  }
  run.StoreConfiguration(spec);
  ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, run.topData.get());
  ZOVPrtPatternServices::ReportAttributeOnPatternFace(item, spec);
}

HRESULT ZOVPrtPatternBase::UpdateResultIn(const ZOVISpecObject_var& iItem) {
  return ZOVPrtPattern::UpdateResultInOf(GetSpecObject(), iItem);
}

// The first argument is ignored. While _buildInProgress is set the answer is 0, so a reroute that
// was just allowed is not asked for again.
unsigned char ZOVPrtPatternBase::IsGenerToolModeChanged(int, int iDesignIntent) {
  return !_buildInProgress && ZOVPrtGenerToolServices::IsModeChanged(GetSpecObject(), iDesignIntent) ? 1 : 0;
}

unsigned char ZOVPrtPatternBase::IsGeomRerouteNeeded(int iDesignIntent) { return IsGenerToolModeChanged(1, iDesignIntent); }

// Raising the flag makes IsGenerToolModeChanged answer 0 until ManageListInputs or a build lowers
// it.
void ZOVPrtPatternBase::AllowGeomReroute() {
  ZOVMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(GetSpecObject().get());
  _buildInProgress = 1;
}

// Brings the real copies in the tool in step with the current grid. The flag is lowered after the
// work, so it stays raised if an error leaves the method.
void ZOVPrtPatternBase::ManageListInputs() {
  int count2 = 0, count1 = 0;
  std::unique_ptr<ZOVMathGridOfVectors> grid(CheckedGrid(count2, count1));
  ZOVPrtPatternGenerTool::BuildWithDesignIntent(*this, *grid);
  _buildInProgress = 0;
}

namespace {
// The site is the pattern's own table of instance states: what the build wrote into it is the
// build's bookkeeping, not a change of its input, so the site is left up to date (an edit made
// before the update was taken in by the site's own update, which came first).
void KeepSiteBuilt(const ZOVISpecObject_var& iSite) {
  ZOVSpecObject* site = ZOVSpecObject::NativeOf(iSite.get());
  // A site that was never built, or was built after its last change, needs nothing. Just a change
  // more recent than the build is considered.
  if (!site || site->GetBuildStamp() == 0 || site->GetBuildStamp() >= site->GetSpecStamp()) return;
  // An input changed after the site's build is a real reason to update, so the site is left alone.
  // With build 5 and site change 8, an input changed at 4 lets the site be marked up to date, and
  // one changed at 6 does not.
  for (ZOVSpecObject* in : site->Inputs())
    if (in->GetChangeStamp() > site->GetBuildStamp() || !in->IsUpToDate(NULL_var)) return;
  site->SetUpToDate(1);
}
}  // namespace

// Passes the status through unchanged. For status 1 in contexts 1 and 4 the scope is deleted too,
// unless the switch forbids it.
int ZOVPrtPatternBase::EndInactiveBuild(int iStatus) {
  KeepSiteBuilt(GetSite());
  const int context = GetContext();
  if (iStatus == 1 && (context == 1 || context == 4) && !ZOVPrtSwitch(ZOVSwitch_patt_nodeletescope))
    ZOVPrtGeneralBuildServices::DeleteScope(GetSpecObject().get(), 0, 1, nullptr);
  return iStatus;
}

// Prepares the generating tool for the current design intent and then runs the grid build. Without
// design intent the old copies are removed first, unless the switch has lists patterned as result.
int ZOVPrtPatternBase::BuildShapeFromGenerTool() {
  const int designIntent = GetIfDesignIntent();
  if (designIntent != 0 || !ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult)) {
    // Copies out of step with the design intent may take other cells: their references may reroute.
    if (IsGeomRerouteNeeded(designIntent)) AllowGeomReroute();
    ZOVIUpdateError_var error(GetSpecObject().get());
    // An error left by an earlier update is cleared, so that one found afterwards comes from this
    // build.
    if (error && error->GetUpdateError()) error->UnsetUpdateError();
    ZOVISpecObject_var item;
    GetItemAttribute(item);
    if (designIntent != 0 && !item) {
      // The throw goes past the lowering of the flag at the end of the method, so it is done here.
      _buildInProgress = 0;
      ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    }
    // Without design intent the copies go before anything is built.
    if (designIntent == 0)
      if (ZOVIPattern_var query = ZOVIPattern_var(GetSpecObject().get())) query->RemoveGenerToolAttr();
  }
  BuildShapeOnGrid();
  _buildInProgress = 0;
  return 0;
}

// Positions count from 1. A missing list or a position outside it gives null, which lets the other
// spacing methods pass positions without checking them.
ZOVISpecObject_var ZOVPrtPatternBase::SpacingAt(ZOVISpecAttrKey* iList, int k) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !iList || !access->HasAttribute(iList) || k < 1 || k > access->GetListSize(iList))
    return ZOVISpecObject_var();
  return access->GetSpecObject(iList, k);
}

// The list holds spacing objects, and the parameter with the distance or angle is one level
// deeper, inside each of them.
ZOVISpecObject_var ZOVPrtPatternBase::SpacingParmAt(ZOVISpecAttrKey* iList, int k) {
  ZOVISpecObject_var spacing = SpacingAt(iList, k);
  return spacing ? GetHeldObject(ZOVISpecAttrAccess_var(spacing.get()), ZOVKeySetPym::GetKeyPatternSpacingInstanceSpacing())
                 : ZOVISpecObject_var();
}

int ZOVPrtPatternBase::SpacingCount(ZOVISpecAttrKey* iList) {
  ZOVISpecAttrAccess_var access = Access();
  return access && iList && access->HasAttribute(iList) ? access->GetListSize(iList) : 0;
}

void ZOVPrtPatternBase::ListSpacings(ZOVISpecAttrKey* iList, ZOVListValZOVISpecObject_var& ioList) {
  ZOVISpecAttrAccess_var access = Access();
  for (int k = 1, n = SpacingCount(iList); k <= n; ++k) ioList.Append(access->GetSpecObject(iList, k));
}

// Both ends are included: with 10, 20 and 30 stored, the sum from 2 to 3 is 50. Missing spacings
// add nothing, and a first position beyond the last gives 0.
double ZOVPrtPatternBase::SpacingSum(ZOVISpecAttrKey* iList, int iFirst, int iLast) {
  double sum = 0.0;
  for (int k = iFirst; k <= iLast; ++k) {
    ZOVIParmAsStored_var stored(SpacingParmAt(iList, k).get());
    if (stored) sum += stored->ValueStored();
  }
  return sum;
}

// Lengthens the list to n entries and never shortens it. With 2 entries and n = 4, the spacings 3
// and 4 are made and carry those instance numbers. The flag chooses between spacings for lengths
// and the general kind.
void ZOVPrtPatternBase::AddSpacings(ZOVISpecAttrKey* iList, int n, bool iLengths) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  ZOVIPrtFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
  if (!access || !iList || !access->HasAttribute(iList) || !factory) return;
  ZOVIDescendants_var children(spec.get());
  for (int k = access->GetListSize(iList) + 1; k <= n; ++k) {
    ZOVISpecObject_var spacing = iLengths ? factory->CreateRectPattSpacing() : factory->CreatePatternSpacing();
    if (!spacing) return;
    ZOVISpecObject_var number =
        GetHeldObject(ZOVISpecAttrAccess_var(spacing.get()), ZOVKeySetPym::GetKeyPatternSpacingInstanceNumber());
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(number.get())) stored->ValuateStored(k);
    // Position 0 appends, as in SetListSpec, so the order in the list follows the instance
    // numbers.
    access->SetSpecObject(iList, spacing.get(), 0);
    if (children) children->AddChild(spacing.get());
  }
}

// Searches from the end, so the last spacing holding the parameter is found. A null parameter or
// one not found gives -1.
int ZOVPrtPatternBase::FindSpacing(ZOVISpecAttrKey* iList, const ZOVISpecObject_var& iParm) {
  for (int k = SpacingCount(iList); k >= 1 && iParm; --k) {
    ZOVISpecObject_var parm = SpacingParmAt(iList, k);
    if (parm && parm->IsEqual(iParm.get())) return k;
  }
  return -1;
}

// The spacing leaves both the list and the pattern's children. It is fetched first, because its
// position no longer leads to it after the removal.
void ZOVPrtPatternBase::RemoveSpacing(ZOVISpecAttrKey* iList, int k) {
  ZOVISpecObject_var spacing = SpacingAt(iList, k);
  if (!spacing) return;
  Access()->RemovePosition(iList, k);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(GetSpecObject().get())) children->RemoveChild(spacing.get());
}

// The gathered shape of the list comes first and the item's first result second; an error is
// raised when neither gives a body.
ZOVBody_var ZOVPrtPatternBase::SurfaceBody(const ZOVISpecObject_var& iItem) {
  ZOVBody_var body;
  if (SUCCEEDED(GetShapeOfPatternList(body))) return body;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> results(iItem ? iItem->GetImplementationValue("ZOVBody") : nullptr);
  // Assigned in each case, because a list that failed may have left an empty body here.
  body = results && results->Size() ? dynamic_cast<ZOVBody*>((*results)[1].get()) : nullptr;
  if (!body) ZOVThrow(new ZOVPrtPatternInputError("PrtPattInp19"));
  return body;
}

// The caller owns the strategy and must be ready for null, which stands for a pattern without one.
ZOVPrtPatternReportStrategy* ZOVPrtPatternBase::MakeReportInputs(ZOVIPrtPattern_var iPattern) {
  ZOVPrtPatternReportStrategy* strategy = nullptr;
  ZOVPrtPatternReportStrategy::Create(&iPattern, &strategy);
  return strategy;
}

// Builds and stores a pattern in context 1 or 4 with one operator over the whole list of moves.
// The report is opened before the operator runs, and the polarity comes from the strategy, with
// union as default.
void ZOVPrtPatternBase::BuildSurfaces(ZOVPrtContextualBuildData& ioRun, ZOVBody* iElement, ZOVBody* iBodyIn,
                                      const ZOVListPtrZOVMathTransformation& iMoves,
                                      const ZOVListPtrZOVRoxJournalInfo& iInfos, int iContext,
                                      const ZOVPrtPatternOperatorGrid* iGrid) {
  ZOVISpecObject_var spec = GetSpecObject();
  // The inputs, the report's scope and the copies' polarity of a pattern of surfaces or volumes.
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  std::unique_ptr<ZOVPrtPatternReportStrategy> strategy(MakeReportInputs(ZOVIPrtPattern_var(spec.get())));
  int polarity = ZOVBooleanUnion;
  if (strategy) {
    strategy->CollectInputs(keys, objects);
    strategy->CreateReport(keys, objects, 1);
    strategy->GetPolarity(polarity);
  }
  ioRun.OpenTopData(spec);
  ZOVGeoFactory_var factory(ZOVPrtPatternServices::GetGeometryFactory(spec));
  // In context 4 the copies are combined with the incoming body, or with the element itself when
  // nothing comes in. In context 1 there is no solid and the copies form the result.
  ZOVBody_var solid(iContext == 4 ? (iBodyIn ? iBodyIn : iElement) : nullptr);
  ZOVListPtrZOVMathTransformation moves;
  // The operator may delete its transformations when it fails, so it gets copies and the caller's
  // list stays intact.
  for (ZOVMathTransformation* t : iMoves) moves.Append(t ? new ZOVMathTransformation(*t) : nullptr);
  ZOVBody_var result(iElement);
  ZOVListPtrZOVFace faces;
  ZOVTry {
    RunPatternOperator(ioRun.config, factory, &moves, iGrid ? iGrid->step1.get() : nullptr,
                       iGrid ? iGrid->step2.get() : nullptr, iGrid ? iGrid->GetPlane() : nullptr, result, solid,
                       polarity, faces, 1);
  }
  ZOVCatch(ZOVError, error) {
    for (ZOVMathTransformation* t : moves) delete t;
    // The failing operator may have removed the plane from the factory. The grid description then
    // has to forget it, so that it does not handle a plane that is gone.
    if (iGrid && factory && !factory->Contains(iGrid->GetPlane())) iGrid->ForgetPlane();
    ZOVRethrow;
  }
  ZOVEndTry;
  for (ZOVMathTransformation* t : moves) delete t;
  ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, iContext == 1 ? 0 : 1, ioRun.topData.get());
}

// Builds the pattern for its shape alone, without storing anything on it. The answer is a null
// body without an item or when the pattern is built instance by instance.
ZOVBody_var ZOVPrtPatternBase::ComputePatternShape(int) {
  if (!CheckPatternMode() || !GetItem()) return ZOVBody_var();
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtManageFeatBuild_var manager(spec.get());
  if (!manager) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  manager->StartBuild();
  // This is what makes BuildShapeOnGrid hand its result to the manager, so it must be set before
  // the build.
  manager->SetDeferredResult(1);
  ZOVTry { spec->Build(); }
  ZOVCatch(ZOVError, err) {
    // The managed build is closed before the error goes on; otherwise the next normal build would
    // still be deferred.
    manager->SetDeferredResult(0);
    manager->EndManagedBuild();
    ZOVRethrow;
  }
  ZOVEndTry;
  // The result is fetched before the deferral is lifted and the managed build ended.
  ZOVBody_var body(manager->GetResult(0));
  manager->SetDeferredResult(0);
  manager->EndManagedBuild();
  return body;
}

// The sketches are collected in both cases; the return code just tells whether the feature has
// shape feature properties.
HRESULT ZOVPrtPatternBase::GetSketchesOfFeature(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches) {
  ZOVPrtPatternServices::GetSketchesOfFeature(iFeature, ioSketches);
  return ZOVIShapeFeatureProperties_var(iFeature.get()) ? S_OK : E_FAIL;
}

// A null tool clears the attribute. Success is answered even when the attributes cannot be
// reached.
HRESULT ZOVPrtPatternBase::SetGenerTool(const ZOVISpecObject_var& iTool) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return S_OK;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  iTool ? access->SetSpecObject(key, iTool.get(), 0) : access->UnsetAttributeValue(key);
  return S_OK;
}

// A pattern of a list is answered with 0, whatever its item is.
HRESULT ZOVPrtPatternBase::IsItemAUserFeature(unsigned char& oYes) {
  oYes = 0;
  if (GetIfPatternOfList()) return S_OK;
  ZOVISpecObject_var item;
  GetItemAttribute(item);
  oYes = ZOVMmiUdfServices::IsAUserFeature(item.get()) ? 1 : 0;
  return S_OK;
}

// The output is null when there is no such attribute or it holds nothing, and the return code is
// S_OK all the same.
HRESULT ZOVPrtPatternBase::GetShapeAttribute(ZOVISpecObject_var& oShape) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(strShape) : nullptr;
  oShape = key ? GetHeldObject(access, key) : ZOVISpecObject_var();
  return S_OK;
}

// Finds the copy of the given sketch by its reference and removes the first one. Leaving the loop
// at once matters, because the removal shifts the children behind it. Failure means no tool, no
// sketch or no such copy.
HRESULT ZOVPrtPatternBase::RemoveSketchCopy(const ZOVISpecObject_var& iSketch) {
  ZOVISpecObject_var tool;
  GetGenerTool(tool);
  ZOVIDescendants_var children(tool.get());
  if (!children || !iSketch) return E_FAIL;
  // The tool's own sketch copies: a copy's own sketch stays with it.
  for (int k = 1; k <= children->GetChildrenCount(); ++k) {
    ZOVISpecObject_var child = children->GetChildAt(k);
    ZOVISpecObject_var reference = child && ZOVISketch_var(child.get()) ? child->GetReference() : ZOVISpecObject_var();
    if (!reference || !reference->IsEqual(iSketch.get())) continue;
    return children->RemoveChild(child.get());
  }
  return E_FAIL;
}

// Turns the indices in brackets into a suffix: "Hole(2,3)" becomes "-2-3", and what stands before
// the bracket is dropped. A label without a full pair of brackets is left as it is, and the call
// still succeeds.
HRESULT ZOVPrtPatternBase::ConvertInstanceLabel(ZOVUnicodeString& ioLabel) {
  const std::string label = ioLabel.ConvertToChar();
  const size_t open = label.find('(');
  if (open == std::string::npos) return S_OK;
  const size_t close = label.find(')', open + 1);
  if (close == std::string::npos) return S_OK;
  std::string inside = label.substr(open + 1, close - open - 1);
  std::replace(inside.begin(), inside.end(), ',', '-');
  ioLabel = ZOVUnicodeString(("-" + inside).c_str());
  return S_OK;
}

HRESULT ZOVPrtPatternBase::SetCurrentInstance(const ZOVUnicodeString& iLabel) {
  const std::string label = iLabel.ConvertToChar();
  const size_t open = label.find('(');
  // The brackets are tested here because the conversion does not report their absence. A refused
  // label leaves the current instance unchanged.
  if (open == std::string::npos || label.find(')', open + 1) == std::string::npos) return E_FAIL;
  ZOVUnicodeString indices(iLabel);
  ConvertInstanceLabel(indices);
  _currentInstance = indices;
  return S_OK;
}

namespace {

// Whether the decoded cell's name holds the text and, for a diameter beyond the tolerance, its first
// face lies on a cylinder of that diameter.
bool NamedLike(const ZOVBaseUnknown_var& iElement, const std::string& iText, double iDiameter, double iTolerance,
               ZOVIBRepAccess_var& oAccess) {
  oAccess = ZOVIBRepAccess_var(iElement.get());
  if (!oAccess || std::string(oAccess->GetCellName().ConvertToChar()).find(iText) == std::string::npos) return false;
  // Without a real diameter the name alone decides, and the cells are not fetched.
  if (iDiameter <= iTolerance) return true;
  ZOVListPtrZOVCell cells;
  if (FAILED(oAccess->GetCells(cells))) return false;
  bool match = false;
  for (ZOVCell* c : cells) {
    ZOVFace* face = dynamic_cast<ZOVFace*>(c);
    auto* cylinder = face && !match ? dynamic_cast<ZOVCylinder*>(face->GetSurface()) : nullptr;
    // The diameter is compared with twice the radius: a cylinder of radius 5 matches a request for
    // 10.
    if (cylinder) match = std::fabs(2 * cylinder->GetRadius() - iDiameter) <= iTolerance;
    if (face) break;
  }
  // Each cell obtained above is released here, after the search has stopped using them.
  for (ZOVCell* c : cells) c->Release();
  return match;
}

}  // namespace

// Stops at the first element that matches. The call succeeds without a match too, so the caller
// tests the output for null.
HRESULT ZOVPrtPatternBase::FindBRepByName(const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText,
                                          ZOVIBRepAccess_var& oFound, double iDiameter) {
  oFound = nullptr;
  const double tolerance = GetLengthTolerance();
  for (const ZOVBaseUnknown_var& e : iElements) {
    ZOVIBRepAccess_var access;
    if (!NamedLike(e, iText.ConvertToChar(), iDiameter, tolerance, access)) continue;
    oFound = access;
    break;
  }
  return S_OK;
}

// Uses the same match as FindBRepByName but goes through the whole list, which shows whether a
// name is ambiguous.
HRESULT ZOVPrtPatternBase::CountBRepByName(const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText,
                                           int& oCount, double iDiameter) {
  oCount = 0;
  const double tolerance = GetLengthTolerance();
  for (const ZOVBaseUnknown_var& e : iElements) {
    ZOVIBRepAccess_var access;
    if (NamedLike(e, iText.ConvertToChar(), iDiameter, tolerance, access)) ++oCount;
  }
  return S_OK;
}

// Gathers the domains of the listed features' bodies in one new body. Success needs at least one
// domain added; on failure the output may already hold the new, empty body, as SurfaceBody allows
// for.
HRESULT ZOVPrtPatternBase::GetShapeOfPatternList(ZOVBody_var& oBody) {
  ZOVListValZOVISpecObject_var listed;
  if (FAILED(GetListSpec(listed)) || !listed.Size()) return E_FAIL;
  ZOVGeoFactory* factory = ZOVPrtPatternServices::GetGeometryFactory(GetSpecObject());
  ZOVBody_var gathered(factory ? factory->CreateBody(1, "Unknown") : nullptr);
  if (!gathered) return E_FAIL;
  oBody = gathered;
  HRESULT rc = E_FAIL;
  for (const ZOVISpecObject_var& f : listed) {
    ZOVSoftAssert(!!f, "NULL POINTER ");
    if (!f) continue;
    // A feature whose results cannot be read is left out.
    ZOVBody_var body(ZOVPrtContextualBuild::FirstBodyOf(f));
    for (int k = 1; body && k <= body->GetNbDomains(); ++k)
      if (SUCCEEDED(gathered->AddDomain(body->GetDomain(k), 3))) rc = S_OK;
  }
  return rc;
}

// Outside contexts 1 and 4, or without a list, the answer is 0; otherwise the kind of the listed
// features decides.
unsigned char ZOVPrtPatternBase::IsPatternOfSurfacicList() {
  const int context = GetContext();
  ZOVListValZOVISpecObject_var listed;
  if ((context != 1 && context != 4) || FAILED(GetListSpec(listed))) return 0;
  return ZOVPrtPatternServices::IsNotAMixedYubList(listed);
}

// Lets references to the copies find their cells again, feature by feature. The flag is raised at
// the end even when nothing was rerouted, so the test for a changed mode stays silent afterwards.
HRESULT ZOVPrtPatternBase::AllowGenerToolReroute() {
  ZOVISpecObject_var tool, item;
  const HRESULT rc = GetGenerTool(tool);
  GetItemAttribute(item);
  // The references selecting a copy's result, the pattern's or what leaves it may find their cell
  // again by its place; not for a user feature's instance.
  if (SUCCEEDED(rc) && !(item && ZOVIUdfFeatureInstancePrivate_var(item.get()))) {
    if (ZOVIDescendants_var children = ZOVIDescendants_var(tool.get()))
      for (int k = 1; k <= children->GetChildrenCount(); ++k) {
        ZOVISpecObject_var child = children->GetChildAt(k);
        if (child && ZOVIShapeFeatureProperties_var(child.get()))
          ZOVMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(child.get());
      }
    ZOVISpecObject_var spec = GetSpecObject();
    if (ZOVIShapeInOutAccess_var inOut = ZOVIShapeInOutAccess_var(spec.get())) {
      ZOVMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(spec.get());
      if (ZOVISpecObject_var out = inOut->GetFeatureOutOnCurrentContext())
        ZOVMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(out.get());
    }
  }
  _buildInProgress = 1;
  return rc;
}

// Tries several centres in turn: the centre of gravity from level 108, the mean of the edge ends,
// the first vertex, and the origin when the body is null or has none of these.
ZOVMathPoint ZOVPrtPatternBase::ComputeBodyCenter(ZOVBody_var iBody, ZOVISpecObject_var iFeature) {
  ZOVMathPoint centre(0, 0, 0);
  if (!iBody) return centre;
  // The mass road for a body that has cells.
  const int measurable = iBody->IsEmpty() ? 0 : 1;
  if (LevelOf(iFeature.get()) >= 108 && measurable) {
    ZOVTry {
      std::unique_ptr<ZOVDynMassProperties3D> mass(ZOVDynCreateMassProperties3D(nullptr, iBody.get()));
      return mass ? mass->GetCenterOfGravity() : centre;
    }
    // A failed mass computation is not fatal: its error is flushed and the edges are used below.
    ZOVCatch(ZOVError, error) { error->Flush(); }
    ZOVEndTry;
  }
  ZOVListPtrZOVCell edges;
  iBody->GetAllCells(edges, 1);
  if (edges.Size()) {
    ZOVMathVector sum(0, 0, 0);
    for (int k = 1; k <= edges.Size(); ++k) {
      ZOVEdge* edge = dynamic_cast<ZOVEdge*>(edges[k]);
      for (int side = 0; side < 2; ++side)
        if (ZOVVertex* vertex = edge ? edge->GetVertex(side) : nullptr) sum = sum + (vertex->GetMathPoint() - centre);
    }
    // Both ends of each edge are summed, hence the division by twice the number of edges. One edge
    // from 0 to 10 along X gives 10 / 2 = 5. A corner shared by three edges weighs three times.
    return centre + sum / (2.0 * edges.Size());
  }
  ZOVVertex* first = dynamic_cast<ZOVVertex*>(iBody->GetCell(0, 1));
  return first ? first->GetMathPoint() : centre;
}

namespace {
// The first body of a list that the caller hands over (deleted here).
ZOVBody* FirstBody(ZOVListValZOVBaseUnknown_var* iList) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(iList);
  for (int k = 1; list && k <= list->Size(); ++k)
    if (ZOVBody* body = dynamic_cast<ZOVBody*>((*list)[k].get())) return body;
  return nullptr;
}
}  // namespace

// Looks for a body on the item and then, if it is a tool, on the result of its shape feature. The
// depth limits how many such steps are taken, and the output is left untouched when nothing is
// found.
void ZOVPrtPatternBase::GetBodyOfItem(ZOVISpecObject_var iItem, ZOVBody_var& oBody, int iContext,
                                      unsigned char* oFromTool, int iDepth) {
  unsigned char fromTool = 0;
  for (ZOVISpecObject_var item = iItem; item;) {
    // A feature's own shape; a tool's result-out (outside context 3) its result bodies.
    ZOVBody* first = nullptr;
    if (ZOVIShapeFeatureBody_var shaped = ZOVIShapeFeatureBody_var(item.get()))
      first = FirstBody(shaped->GetShape(ZOVBody::ClassName()));
    // A second look, for an object reached through a tool and outside context 3: its results are
    // asked for when it has no shape of its own.
    if (!first && fromTool && iContext != 3) first = FirstBody(item->GetImplementationValue(ZOVBody::ClassName()));
    if (first) {
      oBody = first;
      unsigned char current = 0;
      GetIfPatternOfCurrentSolid(current);
      // As in ItemBody, the body contributed by the feature replaces the one found, unless the
      // pattern replicates the current solid.
      ZOVBody_var contributed;
      if (!current && ZOVPrtPatternServices::GetBodyFromUDF(ZOVBaseUnknown_var(item.get()), contributed) == 0 && contributed)
        oBody = contributed;
      if (oFromTool) *oFromTool = fromTool;
      return;
    }
    // A tool without body of its own: its shape feature's result-out, one level down.
    fromTool = 0;
    ZOVIMechanicalTool_var tool(item.get());
    // With a depth of 1, the item itself and one step into a tool are tried. With 0, a tool
    // without a body of its own gives nothing.
    ZOVIShapeFeatureBody_var feature(iDepth >= 1 && tool ? tool->GetShapeFeature().get() : nullptr);
    ZOVIMmiMechanicalFeature_var result;
    item = feature && SUCCEEDED(feature->GetResultOUT(result)) ? ZOVISpecObject_var(result.get()) : nullptr;
    if (item) fromTool = 1;
    --iDepth;
  }
  if (oFromTool) *oFromTool = 0;
}

// Numbers the positions of a user pattern. Another pattern gets a plain failure, while a user
// pattern whose attributes cannot be reached raises an error.
HRESULT ZOVPrtPatternBase::ComputeVertexIndexes(ZOVListValZOVBaseUnknown_var& ioPositions,
                                                const ZOVISpecObject_var& iPattern, ZOVRawCollint* ioIndexes, int iSkip) {
  if (!ZOVIUserPatt_var(iPattern.get())) return E_FAIL;
  if (!ZOVISpecAttrAccess_var(iPattern.get())) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  // The type's numbering takes the sketch road for a pattern positioned by a sketch.
  return ComputeInstanceNumbers(ioPositions, iPattern, ioIndexes, iSkip);
}

// Gives the same numbers as ComputeVertexIndexes, for patterns positioned by a sketch too.
HRESULT ZOVPrtPatternBase::ComputeVertexIndexesNoSketch(ZOVListValZOVBaseUnknown_var& ioPositions,
                                                        const ZOVISpecObject_var& iPattern, ZOVRawCollint* ioIndexes,
                                                        int iSkip) {
  return ComputeVertexIndexes(ioPositions, iPattern, ioIndexes, iSkip);
}

// Plugs the pattern directly on its item, without following the features that modify it as
// UpdateResultIn does in context 4. The item must be a geometrical element under a father that
// passes the ZOVILudTool test.
HRESULT ZOVPrtPatternBase::ManageSurfacicItem(const ZOVISpecObject_var& iItem) {
  const int context = GetContext();
  if ((context != 1 && context != 4) || !iItem) return E_FAIL;
  ZOVISpecObject_var father = iItem->GetFather();
  if (!father || !ZOVILudTool_var(father.get()) || !ZOVI3DGeometricalElement_var(iItem.get())) return E_FAIL;
  ZOVIShapeFeatureBodyPro_var body(GetSpecObject().get());
  if (body) body->SetBodyIN(ZOVBaseUnknown_var(iItem.get()));
  return S_OK;
}

// Takes the centre of the body that is repeated, or the origin without an item. GetAnchorPoint
// keeps the result, so this is not run for each request.
ZOVMathPoint ZOVPrtPatternBase::ComputeAnchorPoint() {
  ZOVISpecObject_var item = GetItem();
  if (!item) return ZOVMathPoint(0, 0, 0);
  int context = 0;
  if (FAILED(GetContext(context))) context = 0;
  if (ZOVIPrtPattern_var(item.get()) && CheckPatternMode() == 1) {
    // The innermost item's centre over every instance of the chain.
    ZOVListValZOVISpecObject_var chain;
    ZOVISpecObject_var innermost;
    ZOVPrtPatternChain::Walk(GetSpecObject(), chain, innermost);
    ZOVBody_var body;
    // The depth of 1 lets an item that is a tool give the result of its shape feature.
    GetBodyOfItem(innermost, body, context, nullptr, 1);
    const ZOVMathPoint centre = ComputeBodyCenter(body, GetSpecObject());
    return ZOVPrtPatternChain::Centroid(chain, centre, !!body, GetLevel(), GetLengthTolerance());
  }
  ZOVBody_var body = GetShapeForPatternOfPattern(nullptr);
  // The call above gives null for an item that is not a pattern, so a plain item gets its body
  // here.
  if (!body) GetBodyOfItem(item, body, context, nullptr, 1);
  return ComputeBodyCenter(body, GetSpecObject());
}

namespace {
// The first result body of a feature: in context 3 among its shapes, else among its results; a
// tool stands for its shape feature.
ZOVBody* FirstResultBody(const ZOVISpecObject_var& iFeature, int iContext) {
  ZOVISpecObject_var feature = iFeature;
  if (ZOVIMechanicalTool_var tool = ZOVIMechanicalTool_var(iFeature.get())) feature = tool->GetShapeFeature();
  if (!feature) return nullptr;
  if (iContext == 3) {
    ZOVIShapeFeatureBody_var shaped(feature.get());
    return shaped ? FirstBody(shaped->GetShape(ZOVBody::ClassName())) : nullptr;
  }
  return FirstBody(feature->GetImplementationValue(ZOVBody::ClassName()));
}
}  // namespace

// Joins the body of the item, itself a pattern, with those of the items below it, going down one
// level at a time. In context 3 the bodies are assembled side by side, elsewhere they are united.
// An item that is no pattern gives null.
ZOVBody_var ZOVPrtPatternBase::GetShapeForPatternOfPattern(ZOVRoxJournalList* iJournal) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVGeoFactory* factory = ZOVPrtPatternServices::GetGeometryFactory(spec);
  ZOVISpecObject_var item = GetItem();
  int context = 0;
  if (FAILED(GetContext(context))) context = 0;
  if (!factory || !item || !ZOVIPrtPattern_var(item.get())) return ZOVBody_var();
  ZOVBody_var own(FirstResultBody(item, context));
  // The item's own body is the starting point and also the answer to fall back on, so without it
  // there is nothing to join.
  if (!own) return own;
  ZOVBody_var body = own;
  std::vector<ZOVBody_var> intermediates;
  ZOVTry {
    std::unique_ptr<ZOVSoftwareConfiguration, void (*)(ZOVSoftwareConfiguration*)> config(
        iJournal ? nullptr : ZOVMfAlgoConfigServices::GetConfiguration(spec),
        [](ZOVSoftwareConfiguration* c) { if (c) c->Release(); });
    for (ZOVISpecObject_var p = ZOVIPrtPattern_var(item.get())->GetItem(); p;) {
      ZOVBody_var next(FirstResultBody(p, context));
      // Two levels may give the same body, which must not be combined with itself.
      if (next && next.get() != body.get()) {
        std::unique_ptr<ZOVRoxJournalList> journal(iJournal ? nullptr : new ZOVRoxJournalList(config.get()));
        // With a journal from the caller its configuration is used too. Otherwise a local journal
        // serves this one operation and is then dropped.
        ZOVTopData data(iJournal ? iJournal->GetConfiguration() : config.get(), iJournal ? iJournal : journal.get());
        ZOVListPtrZOVBody pair;
        pair.Append(body.get());
        pair.Append(next.get());
        ZOVBody_var combined;
        if (context != 3) {
          combined = Boolean(factory, &data, ZOVBooleanUnion, body.get(), next.get());
        } else {
          std::unique_ptr<ZOVTopAssemble> assemble(ZOVCreateTopAssemble(factory, &data, pair));
          if (!assemble) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
          assemble->Run();
          combined = assemble->GetResult();
          if (!combined) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
          // Just bodies made in this loop are noted for removal. The item's own body belongs to
          // its feature and must survive.
          if (combined.get() != body.get() && body.get() != own.get()) intermediates.push_back(body);
        }
        body = combined;
      }
      ZOVIPrtPattern_var pattern(p.get());
      p = pattern ? pattern->GetItem() : ZOVISpecObject_var();
    }
  }
  // A failure anywhere in the chain gives up the joining as a whole: the error is flushed and the
  // item's own body is returned.
  ZOVCatch(ZOVError, error) {
    error->Flush();
    body = own;
  }
  ZOVEndTry;
  // In context 3 the bodies assembled on the way are no longer wanted.
  for (const ZOVBody_var& b : intermediates)
    if (b.get() != body.get()) factory->Retire(b.get());
  return body;
}

// Gives the rank in the list, counting from 1, of the first element that matches, and 0 when there
// is none. The return code does not tell the two apart.
HRESULT ZOVPrtPatternBase::FindVertexIndexByName(const ZOVListValZOVBaseUnknown_var& iElements,
                                                 const ZOVUnicodeString& iText, int& oIndex, double iDiameter) {
  oIndex = 0;
  const double tolerance = GetLengthTolerance();
  for (int k = 1; k <= iElements.Size() && !oIndex; ++k) {
    ZOVIBRepAccess_var access;
    if (NamedLike(iElements[k], iText.ConvertToChar(), iDiameter, tolerance, access)) oIndex = k;
  }
  return S_OK;
}
