/*
 * Runs the build common to the fillets and keeps their limiting elements, modes and limiting
 * geometry. Build() drives the steps in a fixed order: check the inputs, clean the context,
 * compute the result through the derived class, then store it. Limiting elements live either in a
 * newer list of sub-features, each holding an element and its orientation, or in two older
 * parallel lists, and the accessors have to choose the right storage. ComputeLimitingBodies reads
 * them back and turns each into bodies with orientations or into points with directions, trying
 * plane, point and skin limits before the general shape utilities. Positions in the lists start at
 * 1.
 */
#include "ZOVPrtFillet.h"

#include <cmath>
#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtLimitingElement.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVGeoFactory.h"
#include "ZOVTopCleanCurve.h"
#include "ZOVTopPropagation.h"
#include "ZOVTopSkin.h"
#include "ZOVIMfBRep.h"
#include "ZOVISpecAttribute.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVILudPoint.h"
#include "ZOVILudPointOnCurve.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVIMfPlane.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVTopology.h"
#include "ZOVTopLayDown.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournalList.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIntersectionCrvSur.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopRibbonHomotopy.h"
#include "ZOVITritangentFillet.h"
#include "ZOVKeySetPym.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopIntersect.h"

ZOVImplementAbstractClass(ZOVPrtFillet, DataExtension, ZOVPrtContextualShapeImpl, nullptr);

ZOVPrtFillet::ZOVPrtFillet() = default;
ZOVPrtFillet::~ZOVPrtFillet() = default;

// The warning manager is reached from the part that owns the feature's container. The result is
// null as soon as one link of that chain is absent, so callers test it before adding a warning.
ZOVIMfSynchroFailureReportMng_var ZOVPrtFillet::Warnings() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVISpecObject_var part = container ? container->GetPart() : ZOVISpecObject_var();
  return ZOVIMfSynchroFailureReportMng_var(part.get());
}

// Errors go to the father instead of the fillet only when the workshop is 5 and that father is a
// functional one. The workshop starts at 0 because GetFilletWorkShop leaves its argument untouched
// without attribute access.
ZOVISpecObject_var ZOVPrtFillet::ErrorTarget() {
  ZOVISpecObject_var spec = GetSpecObject();
  int workShop = 0;
  GetFilletWorkShop(workShop);
  if (workShop != 5 || !spec) return spec;
  ZOVISpecObject_var father = spec->GetFather();
  return IsFunctionalFather(father) ? father : spec;
}

int ZOVPrtFillet::RunPreview() {
  Build();
  return S_OK;
}

// One sequence serves both the feature's own build and a contextual one; forItself tells them
// apart. The steps are handed to build.Run as a function together with a translator, so an error
// raised inside them goes through BuildErrorOf.
int ZOVPrtFillet::Build() {
  ZOVPrtContextualBuild build(this, ErrorTarget());
  const bool forItself = build.IsRegular();
  StartBuild();
  OpenBuild(forItself);
  auto steps = [&] {
    // The check comes before CleanContext, so an unfit input stops the build while nothing has
    // been cleaned, computed or stored.
    if (!CheckBuildInputs(forItself)) return;
    ZOVListValZOVBaseUnknown_var elements;
    ZOVListValZOVUnicodeString names;
    // Elements are named for cleaning only in the feature's own build; a contextual build passes
    // two empty lists.
    if (forItself) CleanElements(elements, names);
    ZOVBody* input = build.CleanContext(elements, names);
    ZOVBody* result = input ? ComputeResult(build.GetFactory(), input, build.TopData(), forItself) : nullptr;
    // EndCompute is called with or without a result, and before the store, so a derived class can
    // finish its configuration work in both cases.
    EndCompute(build.GetConfiguration());
    // A computation without a body gets a second chance only in the feature's own build and only
    // when there was an input body to fall back on.
    if (forItself && !result && input) result = ResultWithoutBody(input);
    ZOVListValZOVBaseUnknown_var stored;
    ZOVListValZOVUnicodeString storedNames;
    // StoreElements runs only for the feature's own build, because && stops at a false forItself.
    // When it declines, or in a contextual build, the result is stored with the trim mode as 1 or
    // 0 instead.
    if (forItself && StoreElements(stored, storedNames)) build.Store(result, stored, storedNames);
    else build.Store(result, TrimSupportMode() == 1 ? 1 : 0);
    // Comes after the store on purpose: a derived class is told of a result that has already been
    // stored.
    if (forItself) ResultStored(build.GetConfiguration(), result);
  };
  return build.Run(steps, [this, forItself](ZOVError* e, ZOVBaseUnknown*) { return BuildErrorOf(e, forItself); });
}

// Modes other than 0 and 1 are refused with E_FAIL. A fillet whose start-up lacks the attribute
// still answers S_OK although nothing is written.
HRESULT ZOVPrtFillet::SetTrimSupportMode(int iMode) {
  if (iMode < 0 || iMode > 1) return E_FAIL;
  // Without attribute access the smart pointer raises the null-pointer error.
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletTrimSupportMode();
  if (access->HasAttribute(key)) access->SetInteger(key, iMode);
  return S_OK;
}

// Only a stored 0 gives 0; a missing attribute, a failed read or any other value gives 1. A stored
// 4, for example, reads as 1, so callers see no third mode.
HRESULT ZOVPrtFillet::GetTrimSupportMode(int& oMode) {
  oMode = 1;
  ZOVISpecAttrAccess_var access = Access();
  int stored = 1;
  if (SUCCEEDED(access->GetIntegerValue(ZOVKeySetPym::GetKeyFilletTrimSupportMode(), stored)) && stored == 0)
    oMode = 0;
  return S_OK;
}

int ZOVPrtFillet::TrimSupportMode() {
  int mode = 1;
  GetTrimSupportMode(mode);
  return mode;
}

namespace {
ZOVISpecAttrKey* NewerList() { return ZOVKeySetPym::GetKeyFilletFilletLimitingElementList(); }
ZOVISpecAttrKey* OlderList() { return ZOVKeySetPym::GetKeyFilletLimitingList(); }
ZOVISpecAttrKey* OlderOrientations() { return ZOVKeySetPym::GetKeyFilletOrientationList(); }
// Entries of a list attribute, 0 when the fillet has no such list.
int SizeOf(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey) {
  return iAccess->HasAttribute(iKey) ? iAccess->GetListSize(iKey) : 0;
}
// The limiting-element sub-feature at the position of the newer list, or null.
ZOVIPrtLimitingElement_var SubFeatureAt(ZOVISpecAttrAccess* iAccess, int iPosition) {
  if (iPosition < 1 || iPosition > SizeOf(iAccess, NewerList())) return ZOVIPrtLimitingElement_var();
  ZOVISpecObject_var sub = iAccess->GetSpecObject(NewerList(), iPosition);
  return ZOVIPrtLimitingElement_var(sub.get());
}
}  // namespace

// The older orientations count only while the newer list is empty. Once one sub-feature exists,
// orientations are read from the sub-features, even if older entries remain.
bool ZOVPrtFillet::UsesOlderOrientations(ZOVISpecAttrAccess* iAccess) {
  return SizeOf(iAccess, OlderOrientations()) > 0 && SizeOf(iAccess, NewerList()) == 0;
}

// The caller owns the returned list and must delete it. Null means no attribute access, whereas a
// fillet without limits gives an empty list.
ZOVListValZOVISpecObject_var* ZOVPrtFillet::GetLimitingElements() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return nullptr;
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
  for (int i = 1; i <= SizeOf(access.get(), NewerList()); ++i) {
    ZOVIPrtLimitingElement_var sub = SubFeatureAt(access.get(), i);
    ZOVISpecObject_var element = sub ? sub->GetElement() : ZOVISpecObject_var();
    if (element) list->Append(element);
  }
  // The older storage only when no sub-feature gives an element; its empty entries kept.
  if (!list->Size())
    for (int i = 1; i <= SizeOf(access.get(), OlderList()); ++i) list->Append(access->GetSpecObject(OlderList(), i));
  return list.release();
}

// The sub-feature is made a child of the fillet as well as an entry of the newer list;
// RemoveLimitingElement undoes both. Null comes back without a factory or when the creation fails,
// and the list is then unchanged.
ZOVISpecObject_var ZOVPrtFillet::NewLimitingElement(ZOVIPrtFactory* iFactory, ZOVISpecAttrAccess* iAccess) {
  ZOVISpecObject_var sub = iFactory ? iFactory->CreateLimitingElement() : ZOVISpecObject_var();
  if (!sub) return sub;
  if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(sub.get());
  iAccess->SetSpecObject(NewerList(), sub.get(), 0);
  return sub;
}

ZOVIPrtFactory_var ZOVPrtFillet::Factory() {
  ZOVISpecObject_var spec = GetSpecObject();
  return ZOVIPrtFactory_var(spec ? spec->GetFeatContainer().get() : nullptr);
}

// Moves the two older lists into sub-features, pairing element i with orientation i. For instance,
// elements A, B with orientations 0, 1 become two sub-features, A with 0 and B with 1, and both
// older lists end up empty.
void ZOVPrtFillet::MigrateLimitingElements() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  ZOVListValZOVISpecObject_var elements;
  // Both lists are copied out first, so the checks and the creation work on values that the later
  // removals cannot shift.
  for (int i = 1; i <= SizeOf(access.get(), OlderList()); ++i) elements.Append(access->GetSpecObject(OlderList(), i));
  ZOVRawCollint orientations;
  for (int i = 1; i <= SizeOf(access.get(), OlderOrientations()); ++i)
    orientations.Append(access->GetInteger(OlderOrientations(), i));
  const int n = elements.Size();
  // Older lists of different lengths are kept as they are: no element is paired with another's side.
  if (n < 1 || n != orientations.Size()) return;
  ZOVIPrtFactory_var factory = Factory();
  for (int i = 1; i <= n; ++i) {
    ZOVIPrtLimitingElement_var sub(NewLimitingElement(factory.get(), access.get()).get());
    if (!sub) continue;
    sub->SetOrientation(orientations[i]);
    sub->SetElement(elements[i]);
  }
  // Removal goes from the last position to the first. Going upwards would shift the remaining
  // entries: after removing position 1 of 3, the old second entry would sit at 1 and be missed at
  // 2.
  for (int k = n; k >= 1; --k) {
    access->RemovePosition(OlderList(), k);
    access->RemovePosition(OlderOrientations(), k);
  }
}

void ZOVPrtFillet::AddLimitingElement(ZOVISpecObject_var iElement) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !iElement) return;
  // Migration must come before the new sub-feature is added. GetLimitingElements ignores the older
  // list as soon as one sub-feature gives an element, so entries still there would no longer be
  // returned.
  MigrateLimitingElements();
  ZOVIPrtLimitingElement_var sub(NewLimitingElement(Factory().get(), access.get()).get());
  if (!sub) return;
  sub->SetElement(iElement);
  sub->SetOrientation(0);
}

// The caller owns the returned array, and null means no attribute access. The storage is chosen by
// UsesOlderOrientations, so the values come from one storage or the other and are never mixed.
ZOVRawCollint* ZOVPrtFillet::GetOrientations() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return nullptr;
  std::unique_ptr<ZOVRawCollint> orientations(new ZOVRawCollint);
  if (UsesOlderOrientations(access.get())) {
    for (int i = 1; i <= SizeOf(access.get(), OlderOrientations()); ++i)
      orientations->Append(access->GetInteger(OlderOrientations(), i));
    return orientations.release();
  }
  for (int i = 1; i <= SizeOf(access.get(), NewerList()); ++i)
    if (ZOVIPrtLimitingElement_var sub = SubFeatureAt(access.get(), i)) orientations->Append(sub->GetOrientation());
  return orientations.release();
}

// The older element list decides where the value goes: while it holds entries, the sub-features
// are not touched. Positions below 1 or past the end are ignored in both storages.
void ZOVPrtFillet::SetLimitingElementOrientation(int iPosition, int iOrientation) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || iPosition < 1) return;
  if (SizeOf(access.get(), OlderList()) > 0) {
    // A position past the older orientations would append, not replace.
    if (iPosition <= SizeOf(access.get(), OlderOrientations()))
      access->SetInteger(OlderOrientations(), iOrientation, iPosition);
    return;
  }
  if (ZOVIPrtLimitingElement_var sub = SubFeatureAt(access.get(), iPosition)) sub->SetOrientation(iOrientation);
}

// Removes the limit at a position counted from 1 and ignores positions outside the list. In the
// older storage RemoveOrientation must be called as well; in the newer one the orientation goes
// with its sub-feature.
void ZOVPrtFillet::RemoveLimitingElement(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  // Nothing on a fillet whose start-up has no older list.
  if (!access || iPosition < 1 || !access->HasAttribute(OlderList())) return;
  ZOVIDescendants_var children(GetImpl());
  // The older storage: its entry goes, the orientation stays for RemoveOrientation.
  if (SizeOf(access.get(), OlderList()) > 0) {
    if (iPosition > SizeOf(access.get(), OlderList())) return;
    ZOVISpecObject_var element = access->GetSpecObject(OlderList(), iPosition);
    access->RemovePosition(OlderList(), iPosition);
    // The child link is removed only for an element that is a BRep reference and is really among
    // the children.
    if (element && children && ZOVIMfBRep_var(element.get()) && children->GetPosition(element.get()) > 0)
      children->RemoveChild(element.get());
    return;
  }
  if (iPosition > SizeOf(access.get(), NewerList())) return;
  ZOVISpecObject_var sub = access->GetSpecObject(NewerList(), iPosition);
  if (!sub) return;
  ZOVIPrtLimitingElement_var limiting(sub.get());
  ZOVISpecObject_var element = limiting ? limiting->GetElement() : ZOVISpecObject_var();
  ZOVIDescendants_var subChildren(sub.get());
  // The element is unlinked from its sub-feature, not from the fillet, because in the newer
  // storage the sub-feature is its parent.
  if (element && subChildren && ZOVIMfBRep_var(element.get()) && subChildren->GetPosition(element.get()) > 0)
    subChildren->RemoveChild(element.get());
  // The list entry goes before the child link. The smart pointer taken above keeps the sub-feature
  // reachable for the last step, when the list no longer gives it.
  access->RemovePosition(NewerList(), iPosition);
  if (children && children->GetPosition(sub.get()) > 0) children->RemoveChild(sub.get());
}

HRESULT ZOVPrtFillet::SetFilletWorkShop(int iWorkShop) {
  if (ZOVISpecAttrAccess_var access = Access()) access->SetInteger(ZOVKeySetPym::GetKeyFilletFilletWorkShop(), iWorkShop);
  return S_OK;
}

// Without attribute access the answer is S_OK and oWorkShop keeps the caller's value, so it must
// be initialised before the call. With access, an attribute that cannot be read gives 0.
HRESULT ZOVPrtFillet::GetFilletWorkShop(int& oWorkShop) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return S_OK;
  oWorkShop = 0;
  access->GetIntegerValue(ZOVKeySetPym::GetKeyFilletFilletWorkShop(), oWorkShop);
  return S_OK;
}

// Values outside 0 to 5 are dropped silently, and so is the call on a fillet whose start-up lacks
// the attribute.
void ZOVPrtFillet::SetBoundariesRelimitationMode(int iMode) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode();
  if (iMode < 0 || iMode > 5 || !access->HasAttribute(key)) return;
  access->SetInteger(key, iMode);
}

// The range is checked again on reading, so a stored value outside it, such as 7, reads as the
// default 1, and so does a failed read.
int ZOVPrtFillet::GetBoundariesRelimitationMode() {
  ZOVISpecAttrAccess_var access = Access();
  int mode = 1;
  if (FAILED(access->GetIntegerValue(ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode(), mode))) return 1;
  return mode >= 0 && mode <= 5 ? mode : 1;
}

// The attribute is looked up by its name on the feature, not through a key; values outside 0 to 3
// are ignored.
void ZOVPrtFillet::SetTransitionalCornerMode(int iMode) {
  ZOVISpecObject_var spec(GetImpl());
  if (iMode < 0 || iMode > 3 || !spec) return;
  if (ZOVISpecAttribute_var attribute = spec->GetAttribute(strTransitionalCornerMode)) attribute->SetInteger(iMode);
}

int ZOVPrtFillet::GetTransitionalCornerMode() {
  ZOVISpecObject_var spec(GetImpl());
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttribute_var attribute = spec ? spec->GetAttribute(strTransitionalCornerMode) : ZOVISpecAttribute_var();
  // The default 1 covers a missing attribute, a failed read and a stored value outside 0 to 3.
  int mode = 1;
  if (!attribute || !access || FAILED(access->GetIntegerValue(attribute.get(), mode))) return 1;
  return mode >= 0 && mode <= 3 ? mode : 1;
}

// Only the older storage keeps orientations apart from their elements.
void ZOVPrtFillet::AddOrientation(int iOrientation) {
  ZOVISpecAttrAccess_var access = Access();
  if (access && UsesOlderOrientations(access.get())) access->SetInteger(OlderOrientations(), iOrientation, 0);
}

// The counterpart of RemoveLimitingElement for the older storage. With sub-features it does
// nothing, since each orientation was removed along with its sub-feature.
void ZOVPrtFillet::RemoveOrientation(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !UsesOlderOrientations(access.get())) return;
  if (iPosition >= 1 && iPosition <= SizeOf(access.get(), OlderOrientations()))
    access->RemovePosition(OlderOrientations(), iPosition);
}

// Gives the wire as a body of one edge, or of two edges when it is a single closed wire; anything
// else gives null. A wire that already has one edge is returned as it is, so the result may be the
// element's own body and not a new one.
ZOVBody_var ZOVPrtFillet::CleanWire(ZOVGeoFactory* iFactory, const ZOVISpecObject_var& iWire,
                                    ZOVSoftwareConfiguration* iConfiguration) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iWire ? iWire->GetImplementationValue("ZOVBody") : nullptr);
  ZOVBody_var wire(bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr);
  if (!wire || !iFactory) return ZOVBody_var();
  if (wire->GetNbCells(1) == 1) return wire;
  // The clean operator runs without a journal, so the merging of edges leaves no trace in the
  // feature's own journal.
  ZOVTopData data(iConfiguration, nullptr);
  ZOVBody_var result;
  ZOVTry {
    std::unique_ptr<ZOVTopCleanCurve> clean(ZOVCreateTopCleanCrvOperator(iFactory, &data, wire.get()));
    if (clean) {
      clean->SetMergeMode(1);
      clean->SetLengthTolerance(iFactory->GetToleranceForLengthes(2));
      clean->SetCorrectionMode(0);
      clean->SetAngleTolerance(iFactory->GetToleranceForDegAngles(2));
      clean->SetContinuity(2);
      clean->SetCurvatureRatio(0.01);
      clean->SetSmallEdgeRemoval(true);
      clean->Run();
      result = clean->GetResult();
    }
  }
  // An operator error is not passed on: it is flushed and the wire counts as one that could not be
  // cleaned.
  ZOVCatch(ZOVError, e) {
    e->Flush();
    result = ZOVBody_var();
  }
  ZOVEndTry;
  if (!result) return result;
  const int edges = result->GetNbCells(1);
  ZOVWire* domain = result->GetNbDomains() == 1 ? dynamic_cast<ZOVWire*>(result->GetDomain(1)) : nullptr;
  // A closed wire may keep two edges, an open one may not. An open wire cleaned down to 2 edges is
  // therefore rejected like one of 3, and the rejected body is removed from the factory so that it
  // does not stay behind.
  if (edges == 1 || (edges == 2 && domain && domain->IsClosed())) return result;
  iFactory->Remove(result.get());
  return ZOVBody_var();
}

// Extends the given faces by propagation in iBody and makes one body of them all. Empty input, a
// missing factory or an operator error gives null; errors are flushed and not passed on.
ZOVBody_var ZOVPrtFillet::CreatePropagatedFacesBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                    const ZOVListPtrZOVFace* iFaces, ZOVBody* iBody) {
  if (!iFaces || !iFaces->Size() || !iFactory) return ZOVBody_var();
  ZOVTopData data(iConfiguration, nullptr);
  ZOVBody_var result;
  ZOVTry {
    std::unique_ptr<ZOVPropagationFace> propagation(ZOVCreatePropagationFace(iFactory, &data, iBody, *iFaces));
    if (propagation) {
      propagation->Run();
      ZOVListPtrZOVFace reached;
      propagation->GetResult(reached);
      // The faces reached beyond the given ones, then the given ones, each once.
      ZOVListPtrZOVCell cells;
      for (ZOVFace* f : reached)
        if (f && !iFaces->Locate(f)) cells.Append(f);
      for (ZOVFace* f : *iFaces)
        if (f) cells.Append(f);
      // Needed because iFaces itself may name a face twice; the filter above only keeps the
      // reached faces from repeating the given ones.
      cells.RemoveDuplicates();
      std::unique_ptr<ZOVTopCreateDomains> domains(ZOVCreateTopCreateDomains(iFactory, &data, cells));
      if (domains) {
        domains->Run();
        result = domains->GetResult();
      }
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    result = ZOVBody_var();
  }
  ZOVEndTry;
  return result;
}

// Removes the collected bodies from the factory when the holder goes out of scope, including when
// an error leaves the build early. A body that must survive may not be left in the list.
ZOVPrtFillet::CreatedBodies::~CreatedBodies() {
  for (ZOVBody* b : bodies)
    if (factory && b) factory->Remove(b);
}

// False means that the element is not a point on an edge and that the output lists are unchanged,
// so the caller can try another kind of limit. Otherwise the point, its unit direction and the tag
// 0 are appended, each to its list when that is given.
bool ZOVPrtFillet::AddPointOnEdgeLimit(const ZOVISpecObject_var& iElement, int iOrientation, ZOVGeoFactory* iFactory,
                                       ZOVListPtrZOVMathPoint* ioPoints, ZOVListPtrZOVMathDirection* ioDirections,
                                       ZOVRawCollint* ioTags) {
  ZOVIMfPointOnEdge_var onEdge(iElement.get());
  if (!onEdge) return false;
  ZOVMathVector d(1, 0, 0);
  ZOVMathPoint p(0, 0, 0);
  short o2 = 0;
  // A point of a curve too: its point, and the direction of its support there.
  if (ZOVILudPointOnCurve_var onCurve = ZOVILudPointOnCurve_var(iElement.get())) {
    // The direction found in this block matters when GetPointOnCurve below gives no curve to
    // differentiate; with a curve, its derivative replaces it.
    ZOVILudPoint_var ludPoint(iElement.get());
    ZOVPoint_var geometry = ludPoint ? ludPoint->GetPointGeometry() : ZOVPoint_var();
    if (geometry) p = geometry->GetMathPoint();
    ZOVGeoFactory_var factory(iFactory);
    ZOVISpecObject_var support = onCurve->GetCurve();
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVMathDirection along(d.GetX(), d.GetY(), d.GetZ());
    ZOVCell* cell = nullptr;
    GetSupportCell(factory, support, geometry, cell, spec, &along);
    if (cell) cell->Release();
    d = ZOVMathVector(along.GetX(), along.GetY(), along.GetZ());
  }
  ZOVPointOnCurve_var point;
  ZOVCurve_var curve;
  ZOVEdge_var edge;
  onEdge->GetPointOnCurve(point, curve, edge, o2);
  // A point on no edge would limit the round at the origin: refused.
  if (!point) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp26"));
  // The parameter and the coordinates are copied out now because the point object is removed from
  // its factory a few lines further down.
  const ZOVCrvParam at = point->GetParam();
  p = point->GetMathPoint();
  short o3 = 1;
  onEdge->GetEdgeOrientation(o3);
  if (curve) d = curve->GetDerivative(at);
  if (ZOVGeoFactory* own = point->GetFactory()) own->Remove(point.get());
  // The two orientation signs combine by product: 1 and -1 reverse the derivative, while -1 and -1
  // leave it as it is.
  d = d * double(o3 * o2);
  // A nonzero return means that the vector had no usable length; the X axis then stands in, so a
  // valid direction is still appended.
  if (d.Normalize() != 0) d = ZOVMathVector(1, 0, 0);
  if (iOrientation == 1) d = ZOVMathVector(-d.GetX(), -d.GetY(), -d.GetZ());
  // The points and directions are allocated here and not deleted by this method; whoever holds the
  // lists has to free them.
  if (ioPoints) ioPoints->Append(new ZOVMathPoint(p));
  if (ioDirections) ioDirections->Append(new ZOVMathDirection(d.GetX(), d.GetY(), d.GetZ()));
  if (ioTags) ioTags->Append(0);
  return true;
}

// Null means that no skin applies and that the element has to be limited in another way. An
// operator error is not caught here and reaches the caller.
ZOVBody_var ZOVPrtFillet::LimitingSkin(const ZOVISpecObject_var& iElement) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  if (!factory || !iElement) return ZOVBody_var();
  std::unique_ptr<ZOVTopOperator> skin;
  if (!ZOVIMfBRep_var(iElement.get())) {
    // A plane element without a body of its own (none, or an empty one: a sketch of nothing).
    ZOVPlane_var plane = ZOVPrtGetElementPlane(iElement.get());
    if (!plane) return ZOVBody_var();
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iElement.get(), "ZOVBody"));
    // One body with at least one domain is enough to give up the skin: the element then has
    // geometry of its own for the shape utilities to work with.
    for (int i = 1; bodies && i <= bodies->Size(); ++i)
      if (auto* body = dynamic_cast<ZOVBody*>((*bodies)[i].get()))
        if (body->GetNbDomains() > 0) return ZOVBody_var();
    // The skin covers the plane within the plane's own limits, not an area fitted to the fillet.
    ZOVSurLimits limits;
    plane->GetLimits(limits);
    skin.reset(ZOVCreateTopSkin(factory, nullptr, plane.get(), limits));
  } else if (ZOVIMfRsur_var(iElement.get())) {
    // A curved face reference.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> faces(ZOVPrtListElementGeometries(iElement.get(), "ZOVFace"));
    ZOVListPtrZOVCell cells;
    for (int i = 1; faces && i <= faces->Size(); ++i)
      if (auto* face = dynamic_cast<ZOVFace*>((*faces)[i].get())) cells.Append(face);
    // Only the first face is tested: if its surface is a plane, or if there is no face at all, no
    // skin is made.
    if (cells.Size() == 0 || dynamic_cast<ZOVPlane*>(static_cast<ZOVFace*>(cells[1])->GetSurface()))
      return ZOVBody_var();
    skin.reset(ZOVCreateTopSkin(factory, nullptr, cells));
  }
  if (!skin) return ZOVBody_var();
  skin->Run();
  return ZOVBody_var(skin->GetResult());
}

namespace {
// The single face of the first body an element holds when that body has one domain and the face
// covers a whole plane; null otherwise (an error of the face's queries is flushed).
ZOVFace* InfinitePlaneFace(const ZOVISpecObject_var& iSpec, ZOVBody_var& oBody) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iSpec.get(), "ZOVBody"));
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  if (!body || body->GetNbDomains() != 1) return nullptr;
  ZOVListPtrZOVCell faces;
  body->GetAllCells(faces, 2);
  ZOVFace* face = faces.Size() == 1 ? dynamic_cast<ZOVFace*>(faces[1]) : nullptr;
  bool infinite = false;
  ZOVTry { infinite = face && dynamic_cast<ZOVPlane*>(face->GetSurface()) && face->IsInfinite(); }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    infinite = false;
  }
  ZOVEndTry;
  if (!infinite) return nullptr;
  // The body is handed out only on success, so oBody keeps its old value whenever the result is
  // null. The caller needs it to find the side of the face in its shell.
  oBody = body;
  return face;
}

// A fillet on a surface: a shape that is not a volume.
bool WorksOnASurface(ZOVBaseUnknown* iFillet) {
  ZOVIMf3DBehavior_var shape(iFillet);
  ZOVIMf3DBehavior2_var volume(iFillet);
  // Both questions are asked through their return codes. An object without the volume interface
  // counts as not being a volume.
  return shape && SUCCEEDED(shape->IsAShape()) && !(volume && SUCCEEDED(volume->IsAVolume()));
}

// Two crossing points are one when every coordinate matches within the default tolerance, relative
// to the coordinate's size.
bool SamePoint(const ZOVMathPoint& iA, const ZOVMathPoint& iB) {
  const double t1 = ZOVGetDefaultTolerance(), t2 = 1.0e-6;
  // The allowance grows with the first value. Around 1000 it is about 0.001, so 1000.0005 matches
  // 1000 and 1000.002 does not. The added t1 terms keep it above zero at 0, where a purely
  // relative test would reject even equal values.
  auto matches = [&](double a, double b) { return std::fabs(a - b) < std::fabs(a + t1) * t2 + t1 * t2; };
  return matches(iA.GetX(), iB.GetX()) && matches(iA.GetY(), iB.GetY()) && matches(iA.GetZ(), iB.GetZ());
}

// The faces of a body as journal geometries (none for no body).
void FacesOf(ZOVBody* iBody, ZOVListPtrZOVGeometry& ioFaces) {
  if (!iBody) return;
  ZOVListPtrZOVCell faces;
  iBody->GetAllCells(faces, 2);
  for (ZOVCell* f : faces) ioFaces.Append(f);
}
}  // namespace

namespace {
// A body of the given cells of another body (made by the create-domains operator), intersected with
// a body; true when the intersection gives a result, with its first vertex's point when it has one.
// The temporary bodies are removed from the factory.
bool Crosses(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVCell* iCell, ZOVBody* iLimit, bool iNeedVertex,
             ZOVMathPoint* oPoint) {
  if (!iCell || !iLimit) return false;
  ZOVListPtrZOVCell one;
  one.Append(iCell);
  bool crossed = false;
  ZOVBody* single = nullptr;
  ZOVBody* common = nullptr;
  ZOVTry {
    std::unique_ptr<ZOVTopCreateDomains> domains(ZOVVebbCreateTopCreateDomains(iFactory, iTopData, one));
    if (domains) {
      domains->Run();
      single = domains->GetResult();
    }
    std::unique_ptr<ZOVTopIntersect> meet(single ? ZOVCreateTopIntersect(iFactory, iTopData, single, iLimit) : nullptr);
    if (meet) {
      meet->Run();
      common = meet->GetResult();
    }
    if (common && iNeedVertex) {
      // With iNeedVertex, an intersection without a vertex does not count, because the caller
      // needs a point. Without it, the mere existence of a result is enough.
      crossed = common->GetNbCells(0) > 0;
      if (crossed && oPoint) *oPoint = static_cast<ZOVVertex*>(common->GetCell(0, 1))->GetMathPoint();
    } else {
      crossed = common != nullptr;
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    crossed = false;
  }
  ZOVEndTry;
  // The removal comes after the guarded block, so both temporary bodies go after an error as well,
  // and the operators that made them are already destroyed.
  if (common) iFactory->Remove(common, 1);
  if (single) iFactory->Remove(single, 1);
  return crossed;
}

// The faces reached by tangency from the given ones, followed by the given ones (the operator's error
// flushed: the given ones alone).
ZOVListPtrZOVFace Propagated(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVFace& iFaces) {
  ZOVListPtrZOVFace side;
  ZOVTry {
    std::unique_ptr<ZOVPropagationFace> propagation(iFaces.Size() ? ZOVCreatePropagationFace(iFactory, iTopData, iBody, iFaces) : nullptr);
    if (propagation) {
      propagation->Run();
      propagation->GetResult(side);
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    side.RemoveAll();
  }
  ZOVEndTry;
  // Since the given faces are always appended, the list is empty only when iFaces is, even after a
  // failed propagation.
  for (ZOVFace* f : iFaces) side.Append(f);
  return side;
}

ZOVListPtrZOVCell BorderEdges(const ZOVListPtrZOVFace& iFaces) {
  ZOVListPtrZOVCell edges;
  for (ZOVFace* f : iFaces)
    if (f) f->GetBorderCells(edges);
  return edges;
}

bool Bounds(ZOVFace* iFace, ZOVCell* iEdge) {
  ZOVListPtrZOVCell borders;
  if (iFace) iFace->GetBorderCells(borders);
  // Edges are compared with IsSameCell and not by address.
  for (ZOVCell* c : borders)
    if (c && c->IsSameCell(iEdge)) return true;
  return false;
}
}  // namespace

// Builds the section of a tritangent round where the limiting element crosses it. It finds an edge
// shared by the second support and the face to remove, takes the faces beside that edge and one
// face of the first support, and runs a ribbon homotopy at the crossing point.
HRESULT ZOVPrtFillet::ComputeTritangentLimitingBody(ZOVISpecObject_var* iElement, int*,
                                                    ZOVSoftwareConfiguration* iConfiguration, ZOVBody** oBody) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  if (!factory) return 1;
  if (oBody) *oBody = nullptr;
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVBaseUnknown_var in = inOut ? inOut->GetBodyInOnCurrentContext() : ZOVBaseUnknown_var();
  ZOVBody* body = dynamic_cast<ZOVBody*>(in.get());
  const ZOVISpecObject_var element = iElement ? *iElement : ZOVISpecObject_var();
  ZOVMathVector n(0, 0, 0);
  if (ZOVPlane_var plane = ZOVPlane_var(element.get())) {
    ZOVMathDirection d = plane->GetNormal();
    n = ZOVMathVector(d.GetX(), d.GetY(), d.GetZ());
  }
  // The plane's normal orients the section; an element that is not a plane leaves the vector at
  // zero, and the X axis is used instead.
  if (n.Normalize() != 0) n = ZOVMathVector(1, 0, 0);
  const ZOVMathDirection direction(n.GetX(), n.GetY(), n.GetZ());
  if (!ZOVITritangentFillet_var(spec.get()) || !body || !oBody) return E_FAIL;
  // The three faces in the body entering the fillet, each list from its last cell to its first.
  ZOVISpecAttrAccess_var access(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVListPtrZOVFace lists[3];
  ZOVISpecAttrKey* keys[3] = {ZOVKeySetPym::GetKeyTritangentFilletFace1(), ZOVKeySetPym::GetKeyTritangentFilletFace2(),
                              ZOVKeySetPym::GetKeyTritangentFilletRemoveFace()};
  for (int k = 0; k < 3; ++k) {
    // The attribute is tested before it is read, so an unset face leaves its list empty instead of
    // failing.
    ZOVISpecObject_var face = access && access->TestAttributeValue(keys[k]) ? access->GetSpecObject(keys[k]) : ZOVISpecObject_var();
    if (!ZOVIMfBRep_var(face.get())) continue;
    ZOVListPtrZOVCell cells;
    ZOVTry { ZOVPrtCellsInBody(face, featureIn, body, cells); }
    ZOVCatch(ZOVError, e) {
      // A face that cannot be found in the body leaves its list empty; the missing face then shows
      // up in the test before the homotopy.
      e->Flush();
      cells.RemoveAll();
    }
    ZOVEndTry;
    for (int c = cells.Size(); c >= 1; --c)
      if (auto* f = dynamic_cast<ZOVFace*>(cells[c])) lists[k].Append(f);
  }
  // The journal is declared before the data that points to it, so it is destroyed after it.
  ZOVRoxJournalList journal(iConfiguration);
  ZOVTopData topData(iConfiguration, &journal);
  const ZOVListPtrZOVFace sideA = Propagated(factory, &topData, body, lists[0]);
  ZOVListPtrZOVFace sideB = Propagated(factory, &topData, body, lists[1]);
  for (ZOVFace* f : lists[1]) sideB.Append(f);
  const ZOVListPtrZOVFace sideC = Propagated(factory, &topData, body, lists[2]);
  const ZOVListPtrZOVCell bordersC = BorderEdges(sideC), bordersB = BorderEdges(sideB);
  ZOVListPtrZOVCell candidates;
  // Keeps the border edges of the second side that also border the faces to remove, because the
  // section must start from an edge common to both.
  for (ZOVCell* e : bordersB) {
    bool shared = false;
    for (ZOVCell* c : bordersC) shared = shared || (c && c->IsSameCell(e));
    if (shared) candidates.Append(e);
  }
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held(ZOVPrtListElementGeometries(element.get(), "ZOVBody"));
  ZOVBody* limit = held && held->Size() ? dynamic_cast<ZOVBody*>((*held)[1].get()) : nullptr;
  // The border edge that crosses the element, and where.
  ZOVCell* crossing = nullptr;
  ZOVMathPoint at(0, 0, 0);
  // The first candidate that meets the element with a vertex wins; the loop stops there, so the
  // point belongs to the chosen edge.
  for (ZOVCell* e : candidates)
    if (Crosses(factory, &topData, e, limit, true, &at)) {
      crossing = e;
      break;
    }
  if (!crossing && candidates.Size()) crossing = candidates[candidates.Size()];
  ZOVFace *f1 = nullptr, *f2 = nullptr, *f3 = nullptr;
  for (ZOVFace* f : sideB)
    if (!f2 && Bounds(f, crossing)) f2 = f;
  for (ZOVFace* f : sideC)
    if (!f3 && Bounds(f, crossing)) f3 = f;
  // The first side shares no edge with the search above, so its face is found by crossing the
  // limit directly. No point is needed, only the fact of crossing.
  for (ZOVFace* f : sideA)
    if (Crosses(factory, &topData, f, limit, false, nullptr)) {
      f1 = f;
      break;
    }
  // When no face crosses the limit, the last one is taken. Propagated puts the given faces at the
  // end, so this is a selected face and not one reached by tangency.
  if (!f1 && sideA.Size()) f1 = sideA[sideA.Size()];
  if (f1 && f2 && f3) {
    ZOVTritangentFilletTool tool(iConfiguration);
    ZOVTry {
      std::unique_ptr<ZOVTopRibbonHomotopy> homotopy(
          ZOVTopCreateRibbonHomotopy(factory, &topData, body, f1, f2, f3, &direction, at, &tool));
      if (homotopy) {
        homotopy->Run();
        *oBody = homotopy->GetResult();
      }
    }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      *oBody = nullptr;
    }
    ZOVEndTry;
  }
  return *oBody ? S_OK : E_FAIL;
}

// A fillet of type 0 has a single radius. For the others the largest value at the radius points
// counts: 3, 5 and 4 give 5. An object that is not an edge fillet gives 0.
double ZOVPrtFillet::LargestRadius() {
  ZOVIEdgeFillet_var fillet(GetSpecObject().get());
  if (!fillet) return 0.0;
  if (fillet->GetFilletType() == 0) return fillet->GetRadiusValue();
  double radius = 0.0;
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(fillet->GetRadiusPoints());
  for (int i = 1; points && i <= points->Size(); ++i) {
    const double value = fillet->GetRadiusValueAtPoint((*points)[i]);
    if (value > radius) radius = value;
  }
  return radius;
}

// Limits the fillet wherever the infinite plane crosses one of its edges, either by a point with a
// direction or by a disc cut from the plane. True means that the plane is dealt with; on false the
// caller goes on to the other kinds of limit.
bool ZOVPrtFillet::LimitByPlane(const ZOVISpecObject_var& iElement, int iPosition, const ZOVRawCollint* iOrientations,
                                ZOVPlane* iPlane, int iTag, ZOVFace* iPlaneFace, ZOVBody* iPlaneBody,
                                ZOVBody* iBodyIn, ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                ZOVTopData* iTopData, int iLevel, ZOVListPtrZOVBody& ioBodies,
                                ZOVRawCollint& ioOrientations, ZOVListPtrZOVBody& ioCreatedBodies,
                                ZOVListPtrZOVMathPoint* ioPoints, ZOVListPtrZOVMathDirection* ioDirections,
                                ZOVRawCollint* ioTags, ZOVListPtrZOVCell& ioCells) {
  bool resolved = false;
  const double radius = LargestRadius();
  // A position without a stored orientation counts as 0, the side that is not reversed.
  const int stored = iOrientations && iPosition <= iOrientations->Size() ? (*iOrientations)[iPosition] : 0;
  ZOVListPtrZOVEdge* filleted = nullptr;
  GetFilletedEdges(filleted);
  // GetFilletedEdges allocates the list, so it is taken over here to be freed on each way out,
  // errors included.
  std::unique_ptr<ZOVListPtrZOVEdge> edges(filleted);
  // Shared by all the edges, not reset for each one: a plane through the common vertex of two
  // edges meets both there, and must limit only once.
  std::vector<ZOVMathPoint> used;
  const bool pointLimits = ZOVPrtSwitch(ZOVSwitch_prt_plane_fillet) && iLevel >= 130;
  const double tolerance = ZOVToleranceServices(iFactory).GetToleranceForLengthes(1);
  // A missing vertex leaves its parameter at the value passed in, so the caller must set both
  // before the call.
  auto ends = [](ZOVEdge* iEdge, double& oP1, double& oP2) {
    ZOVVertex *start = nullptr, *end = nullptr;
    iEdge->GetVertices(start, end);
    ZOVCrvParam p1(oP1), p2(oP2);
    if (start) start->GetParamOnEdge(iEdge, p1);
    if (end) end->GetParamOnEdge(iEdge, p2);
    oP1 = p1.GetParam();
    oP2 = p2.GetParam();
  };
  for (ZOVEdge* edge : *edges) {
    if (!edge) continue;
    double p1 = 0.0, p2 = 0.0;
    ends(edge, p1, p2);
    ZOVCurve* curve = edge->GetCurve();
    if (curve && ZOVPrtSwitch(ZOVSwitch_prt_test_plane_fillet)) {
      ZOVCrvLimits limits;
      curve->GetLimits(limits);
      limits.SetEndParam(ZOVCrvParam(p2));
      limits.SetStartParam(ZOVCrvParam(p1));
      curve->SetLimits(limits);
    }
    std::unique_ptr<ZOVIntersectionCrvSur> crossing;
    // An edge whose intersection cannot be computed is skipped, and the remaining edges are still
    // tried.
    ZOVTry { crossing.reset(curve ? ZOVCreateIntersection(iFactory, iConfiguration, curve, iPlane, 0) : nullptr); }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      crossing.reset();
    }
    ZOVEndTry;
    if (!crossing) continue;
    bool more = false;
    ZOVTry { more = crossing->NextPoint(); }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      more = false;
    }
    ZOVEndTry;
    for (; more; more = crossing->NextPoint()) {
      auto* point = dynamic_cast<ZOVPointOnCurve*>(crossing->GetPoint());
      if (!point) continue;
      const ZOVMathPoint at = point->GetMathPoint();
      bool fresh = true;
      for (const ZOVMathPoint& u : used) fresh = fresh && !SamePoint(at, u);
      const double pp = point->GetParam().GetParam();
      // The end parameters are read again for each crossing, for the comparison with the
      // crossing's own parameter below.
      ends(edge, p1, p2);
      ZOVMathPoint origin;
      ZOVMathDirection normal;
      iPlane->GetOriginAndNormal(origin, normal);
      ZOVMathVector n(normal.GetX(), normal.GetY(), normal.GetZ());
      if (n.Normalize() != 0) n = ZOVMathVector(1, 0, 0);
      // Beyond both ends of the edge: the plane limits nothing of it.
      if ((pp - p1 > tolerance && pp - p2 > tolerance) || (p1 - pp > tolerance && p2 - pp > tolerance)) {
        // For an edge from 0 to 10 and a tolerance of 0.001, a crossing at 12 lies past both ends
        // and one at 10.0005 still counts. Testing against both ends makes their order irrelevant.
        // The plane counts as resolved although it adds no limit.
        resolved = true;
        break;
      }
      if (pointLimits && fresh) {
        used.push_back(at);
        // The direction follows the plane's normal, and a stored orientation of 1 reverses it.
        if (stored == 1) n = ZOVMathVector(-n.GetX(), -n.GetY(), -n.GetZ());
        if (ioPoints) ioPoints->Append(new ZOVMathPoint(at));
        if (ioDirections) ioDirections->Append(new ZOVMathDirection(n.GetX(), n.GetY(), n.GetZ()));
        if (ioTags) ioTags->Append(iTag);
        resolved = true;
      }
      // A point limit and a disc exclude each other: once the caller's list holds a point, no disc
      // is made. A caller that passes no list still gets its limit as a disc.
      if ((ioPoints && ioPoints->Size()) || !fresh) continue;

      // A disc of the plane around the point, wide enough for the fillet's section there.
      used.push_back(at);
      // Starting value for when the section below gives no arc: a radius of 5 makes it 10.
      double reach = 2.0 * radius;
      {
        ZOVConstantFilletTool tool(iConfiguration, radius);
        ZOVRoxJournalList journal(iConfiguration);
        ZOVTopData data(iConfiguration, &journal);
        ZOVRibbonHomotopy section(iFactory, &data, iBodyIn, edge, at, &tool, nullptr);
        ZOVTry { section.Run(); }
        ZOVCatch(ZOVError, e) { e->Flush(); }
        ZOVEndTry;
        if (section.GetDiagnostic())
          if (auto* arc = dynamic_cast<ZOVCircle*>(section.GetCurve())) {
            ZOVCrvParam start, end;
            arc->GetStartParam(start);
            arc->GetEndParam(end);
            // The farther end of the section's arc sets the size. If the ends lie 5 and 7 from the
            // crossing point, the reach is 7, so a disc of that size covers both.
            reach = std::max(at.DistanceTo(arc->EvalPoint(start)), at.DistanceTo(arc->EvalPoint(end)));
            // The arc served only for measuring, and is removed from the factory once both its
            // ends have been evaluated.
            iFactory->Remove(arc);
          }
      }
      ZOVConstantFilletTool wide(iConfiguration, reach);
      ZOVMathVector tangent = curve ? curve->GetDerivative(ZOVCrvParam(pp)) : ZOVMathVector(1, 0, 0);
      short surfaceSense = 1, shellSense = 1;
      ZOVPlane* planeSurface = dynamic_cast<ZOVPlane*>(iPlaneFace->GetSurface(&surfaceSense));
      ZOVTopTools::GetShell(iPlaneBody, iPlaneFace, shellSense);
      // The face's side depends on its orientation in the shell and on that of its surface, so the
      // signs multiply: -1 and 1 give -1.
      const int sense = shellSense * surfaceSense;
      ZOVMathVector n0(0, 1, 0);
      if (planeSurface) {
        ZOVMathPoint o;
        ZOVMathDirection d;
        planeSurface->GetOriginAndNormal(o, d);
        n0 = ZOVMathVector(d.GetX(), d.GetY(), d.GetZ());
      }
      // An oblique plane needs a larger disc to cover the same section, hence the division by this
      // cosine. With a reach of 7 and an angle of 60 degrees the size is 2 * 7 / 0.5 = 28. A
      // cosine of 0 makes no disc, which ends in the error below.
      const double cosA = std::cos(n0.GetAngleTo(tangent));
      ZOVBody* circular = nullptr;
      {
        ZOVRoxJournalList journal(iConfiguration);
        ZOVTopData data(iConfiguration, &journal);
        std::unique_ptr<ZOVTopRibbonHomotopy> homotopy;
        ZOVTry { homotopy.reset(ZOVTopCreateRibbonHomotopy(iFactory, &data, iBodyIn, edge, at, &wide)); }
        ZOVCatch(ZOVError, e) {
          e->Flush();
          homotopy.reset();
        }
        ZOVEndTry;
        if (homotopy) {
          ZOVTry {
            if (cosA != 0.0) circular = homotopy->CreateCircularBody(at, planeSurface, std::fabs(2.0 * reach / cosA), &data);
          }
          ZOVCatch(ZOVError, e) {
            e->Flush();
            circular = nullptr;
          }
          ZOVEndTry;
          homotopy.reset();
          ZOVListPtrZOVGeometry olds, news;
          ZOVIGeometricalElement_var element(iElement.get());
          ZOVBaseUnknown_var result = element ? element->GetBodyResult() : ZOVBaseUnknown_var();
          // The journal links the faces of the element's own result to the faces made from it
          // here, so both sets are gathered before the report.
          FacesOf(dynamic_cast<ZOVBody*>(result.get()), olds);
          FacesOf(circular, news);
          for (ZOVGeometry* g : news) ioCells.Append(static_cast<ZOVCell*>(g));
          if (iTopData && iTopData->GetJournal()) iTopData->GetJournal()->Report(21, olds, news);
        }
      }
      if (!circular) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
      ZOVGeoFactory_var factory(iFactory);
      ZOVISpecObject_var spec = GetSpecObject();
      ZOVMathPoint centre = at;
      // The raw disc is split against the body entering the fillet; it is this split disc, not the
      // raw one, that limits the fillet.
      ZOVBody* disc = GetSplitLimitingDisc(factory, iConfiguration, circular, iBodyIn, spec, centre,
                                           iTopData ? iTopData->GetJournal() : nullptr);
      ioBodies.Append(disc);
      ioCreatedBodies.Append(disc);
      // The stored orientation and the face's sense combine by sign: stored 1 with a sense of -1
      // gives 1, stored 0 with the same sense gives -1.
      ioOrientations.Append(static_cast<short>((stored == 0 ? 1 : -1) * sense));
      resolved = true;
      iFactory->Remove(circular, 1);
    }
  }
  return resolved;
}

// Tries the special limits in order for each element and leaves the rest to the shape utilities.
// ioBodies and ioOrientations are parallel, so each branch appends to both. ioCreatedBodies
// receives the bodies made here, so the caller can tell them from those the utilities add.
ZOVListPtrZOVCell ZOVPrtFillet::ComputeLimitingBodies(ZOVListPtrZOVBody& ioBodies, ZOVRawCollint& ioOrientations,
                                                      ZOVListPtrZOVBody& ioCreatedBodies,
                                                      ZOVSoftwareConfiguration* iConfiguration,
                                                      ZOVTopData* iTopData,
                                                      ZOVListPtrZOVMathPoint* ioPoints,
                                                      ZOVListPtrZOVMathDirection* ioDirections, ZOVRawCollint* ioTags) {
  ZOVListPtrZOVCell cells;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  const bool edgeFilletOnSurface = ZOVIEdgeFillet_var(spec.get()) && WorksOnASurface(spec.get());
  const bool tritangentOnSurface = ZOVITritangentFillet_var(spec.get()) && WorksOnASurface(spec.get());
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVBaseUnknown_var in = inOut ? inOut->GetBodyInOnCurrentContext() : ZOVBaseUnknown_var();
  ZOVBody* bodyIn = dynamic_cast<ZOVBody*>(in.get());
  ZOVListValZOVISpecObject_var remaining;
  ZOVRawCollint remainingOrientations;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetLimitingElements());
  std::unique_ptr<ZOVRawCollint> orientations(GetOrientations());
  // Without a configuration the level is 0, which turns off the branches below that ask for a
  // minimum level.
  const int level = iConfiguration ? iConfiguration->GetModificationLevel(ModifFillet1) : 0;
  // A limit given again (the same element on the same side) limits once.
  for (int i : elements ? ZOVPrtDistinctPositions(*elements, orientations.get()) : std::vector<int>()) {
    const ZOVISpecObject_var& element = (*elements)[i];
    const bool hasOrientation = orientations && i <= orientations->Size();
    // A point on an edge, from level 160 on, is a point limit for a caller taking them (another
    // gives it to the shape utilities rather than lose it); a plane without a body of its own limits
    // by a skin of its plane at every level (the shape utilities find no body in it); every other
    // element goes to the shape utilities.
    const int orientation = hasOrientation ? (*orientations)[i] : 0;
    // The element's plane: the element as a geometric plane (its spec object then the plane's), or,
    // from level 9 on, a plane feature's plane among its faces (its spec object the element).
    ZOVPlane_var plane(element.get());
    ZOVISpecObject_var planeSpec(plane.get());
    if (!plane && level >= 9 && ZOVIMfPlane_var(element.get())) {
      plane = ZOVPrtGetPlaneFeaturePlane(element.get());
      if (plane) planeSpec = element;
    }
    // An infinite plane limits an edge fillet on a surface at the points its edges cross it.
    if (level >= 6 && edgeFilletOnSurface && factory && plane && planeSpec) {
      ZOVBody_var planeBody;
      ZOVFace* face = InfinitePlaneFace(planeSpec, planeBody);
      // When LimitByPlane returns false, the element is not lost: control goes on to the later
      // branches and, at the end, to the shape utilities.
      if (face && LimitByPlane(element, i, orientations.get(), plane.get(), ZOVMfBRepServices::GetDiezele(planeSpec.get()),
                               face, planeBody.get(), bodyIn, factory, iConfiguration, iTopData, level, ioBodies,
                               ioOrientations, ioCreatedBodies, ioPoints, ioDirections, ioTags, cells))
        continue;
    }
    // An infinite plane limits a tritangent fillet on a surface by the section of its round there.
    if (level >= 6 && tritangentOnSurface && ZOVPrtSwitch(ZOVSwitch_prt_plane_tritangent) && plane && planeSpec) {
      ZOVBody_var planeBody;
      ZOVFace* face = InfinitePlaneFace(planeSpec, planeBody);
      ZOVBody* limit = nullptr;
      int stored = orientation;
      ZOVISpecObject_var given = element;
      if (face && ComputeTritangentLimitingBody(&given, &stored, iConfiguration, &limit) >= 0) {
        if (iTopData && iTopData->GetJournal()) {
          ZOVListPtrZOVGeometry olds, news;
          ZOVIGeometricalElement_var geometrical(element.get());
          ZOVBaseUnknown_var result = geometrical ? geometrical->GetBodyResult() : ZOVBaseUnknown_var();
          FacesOf(dynamic_cast<ZOVBody*>(result.get()), olds);
          FacesOf(limit, news);
          iTopData->GetJournal()->Report(21, olds, news);
        }
        ioBodies.Append(limit);
        ioCreatedBodies.Append(limit);
        short surfaceSense = 1, shellSense = 1;
        face->GetSurface(&surfaceSense);
        ZOVTopTools::GetShell(planeBody.get(), face, shellSense);
        // As with the discs, the orientation is the element's side times the sense of the plane's
        // face: 0 with signs -1 and -1 gives 1.
        ioOrientations.Append(static_cast<short>((orientation == 0 ? 1 : -1) * shellSense * surfaceSense));
        continue;
      }
    }
    if (level >= 160 && ioPoints && ioDirections && !plane &&
        AddPointOnEdgeLimit(element, orientation, factory, ioPoints, ioDirections, ioTags))
      continue;
    // BRep references are kept away from LimitingSkin and go on to the shape utilities.
    if (ZOVBody_var skin = ZOVIMfBRep_var(element.get()) ? ZOVBody_var() : LimitingSkin(element)) {
      ioBodies.Append(skin.get());
      ioCreatedBodies.Append(skin.get());
      // A skin is a fresh body, so no shell or surface sense enters: only the element's own
      // orientation sets the sign.
      ioOrientations.Append(orientation == 0 ? 1 : -1);
      continue;
    }
    remaining.Append(element);
    // Appended along with its element, so that the two lists stay paired after the elements
    // handled above have dropped out.
    if (hasOrientation) remainingOrientations.Append((*orientations)[i]);
  }
  ZOVIShapeUtilities_var utilities(GetImpl());
  if (utilities) {
    // Level 5 gives mode 0, level 6 gives 1, and 7 or more gives 2.
    const int mode = level >= 7 ? 2 : level == 6 ? 1 : 0;
    const HRESULT rc = utilities->BuildLimitingBodies(remaining, remainingOrientations, iConfiguration, 1, ioBodies,
                                                      ioOrientations, mode, nullptr, nullptr);
    // From level 7 on, the faces of all limiting bodies in the list are returned, including those
    // that the branches above put there.
    if (level >= 7)
      for (ZOVBody* body : ioBodies)
        if (body) body->GetAllCells(cells, 2);
    // Thrown after the lists are filled, so the caller still knows the bodies created so far and
    // can remove them.
    if (FAILED(rc)) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  }
  return cells;
}

// Allocates the list in each case, even when it stays empty, and the caller must delete it. The
// edges come from the ribbons as found in the body entering the fillet, so the result depends on
// the current build context.
void ZOVPrtFillet::GetFilletedEdges(ZOVListPtrZOVEdge*& oEdges) {
  oEdges = new ZOVListPtrZOVEdge;
  ZOVISpecObject_var self = GetSpecObject();
  ZOVISpecAttrAccess_var access(self.get());
  if (!self || !access) return;
  const ZOVListValZOVISpecObject_var ribbons =
      ZOVPrtFilletAttributes::List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList());
  ZOVIPrtContainer_var container(self->GetFeatContainer().get());
  ZOVIShapeInOutAccess_var inOut(self.get());
  ZOVBody_var body(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
  // With either switch on, a reference is first tried as an intersection edge; otherwise it can
  // only be taken as an edge or a face.
  const bool intersectionFirst = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) || ZOVPrtSwitch(ZOVSwitch_prt_Hul);
  for (const ZOVISpecObject_var& entry : ribbons) {
    ZOVIPrtEdgeRibbon_var ribbon(entry.get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> references(ribbon ? ribbon->GetObjects() : nullptr);
    // Only the first reference of a ribbon is looked at, and a ribbon without one adds no edge.
    const ZOVISpecObject_var first = references && references->Size() ? (*references)[1] : ZOVISpecObject_var();
    if (!first) continue;
    ZOVIMfIntersectionEdge_var intersection = intersectionFirst ? ZOVIMfIntersectionEdge_var(first.get())
                                                                : ZOVIMfIntersectionEdge_var();
    ZOVISpecObject_var edgeReference = !intersection && ZOVIMfRedge_var(first.get()) ? first : ZOVISpecObject_var();
    const bool face = !intersection && !edgeReference && ZOVIMfRsur_var(first.get());
    if (!body) continue;
    const int level = ZOVMfAlgoConfigServices::GetLevel(self.get(), ModifFillet1);
    const unsigned char stored = level >= 13 ? 1 : 0;
    bool initFound = false;
    int kind = 0;
    if (intersection) {
      intersection->GetIntersectionEdgeType(kind);
      ZOVISpecObject_var init;
      // For kinds 1 and 2 the edge from which the intersection started is looked up; if it is an
      // edge reference, it is propagated in place of the intersection.
      if (ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) && (kind == 1 || kind == 2) &&
          SUCCEEDED(GetIntersectionEdgeInit(intersection, init)) && init) {
        initFound = true;
        if (ZOVIMfRedge_var(init.get())) edgeReference = init;
      }
    }
    std::unique_ptr<ZOVListPtrZOVEdge> found;
    // An edge reference takes precedence over a face. Null here leaves only intersections of kind
    // 0, whose own edges are taken without propagation.
    const ZOVISpecObject_var propagated = edgeReference ? edgeReference : !initFound && face ? first : ZOVISpecObject_var();
    if (propagated) {
      ZOVTry { found.reset(GetPropagation(container, propagated, ZOVPrtFilletTangency, body, stored, self)); }
      ZOVCatch(ZOVError, e) {
        // A failed propagation drops this ribbon only; the edges of the others are still
        // collected.
        e->Flush();
        found.reset();
      }
      ZOVEndTry;
    } else if (intersection && kind == 0) {
      found.reset(new ZOVListPtrZOVEdge);
      ZOVPrtFilletAttributes::AppendOrientedEdges(intersection.get(), *found);
    }
    if (!found) continue;
    if (!face) {
      for (ZOVEdge* e : *found) oEdges->Append(e);
    } else {
      // Starting from a face, the propagation can bring edges that are not to be filleted, so each
      // one is kept only if SearchForSharpness answers 1. Edges from an edge reference are taken
      // without this test.
      ZOVPrtConfigurationHolder configuration(ZOVMfAlgoConfigServices::GetConfiguration(self.get()));
      ZOVRoxJournalList journal;
      ZOVTopData topData(configuration, &journal);
      for (ZOVEdge* e : *found)
        if (e && SearchForSharpness(e, body.get(), topData) == 1) oEdges->Append(e);
    }
    // Two ribbons can reach the same edge by tangency, and LimitByPlane would otherwise intersect
    // it twice.
    oEdges->RemoveDuplicates();
  }
}
