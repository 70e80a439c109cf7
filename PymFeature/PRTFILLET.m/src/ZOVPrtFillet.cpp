#include "ZOVPrtFillet.h"

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtLimitingElement.h"
#include "ZOVMecModServices.h"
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
#include "ZOVIShapeUtilities.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVTopology.h"
#include "ZOVTopLayDown.h"

ZOVImplementAbstractClass(ZOVPrtFillet, DataExtension, ZOVPrtContextualShapeImpl, nullptr);

ZOVPrtFillet::ZOVPrtFillet() = default;
ZOVPrtFillet::~ZOVPrtFillet() = default;

ZOVIMfSynchroFailureReportMng_var ZOVPrtFillet::Warnings() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVISpecObject_var part = container ? container->GetPart() : ZOVISpecObject_var();
  return ZOVIMfSynchroFailureReportMng_var(part.get());
}

ZOVISpecObject_var ZOVPrtFillet::ErrorTarget() {
  ZOVISpecObject_var spec = GetSpecObject();
  int workShop = 0;
  GetFilletWorkShop(workShop);
  if (workShop != 5 || !spec) return spec;
  ZOVISpecObject_var father = spec->GetFather();
  return IsFunctionalFather(father) ? father : spec;
}

int ZOVPrtFillet::ComputePreview() {
  Build();
  return 0;
}

int ZOVPrtFillet::Build() {
  ZOVPrtContextualBuild build(this, ErrorTarget());
  const bool forItself = build.IsRegular();
  StartBuild();
  OpenBuild(forItself);
  auto steps = [&] {
    if (!CheckBuildInputs(forItself)) return;
    ZOVListValZOVBaseUnknown_var elements;
    ZOVListValZOVUnicodeString names;
    if (forItself) CleanElements(elements, names);
    ZOVBody* input = build.CleanContext(elements, names);
    ZOVBody* result = input ? ComputeResult(build.GetFactory(), input, build.TopData(), forItself) : nullptr;
    EndCompute(build.GetConfiguration());
    build.Store(result, GetTrimSupportMode() == 1 ? 1 : 0);
    if (forItself && result) ResultStored(build.GetConfiguration(), result);
  };
  return build.Run(steps, [this, forItself](ZOVError* e, ZOVBaseUnknown*) { return BuildErrorOf(e, forItself); });
}

HRESULT ZOVPrtFillet::SetTrimSupportMode(int iMode) {
  if (iMode < 0 || iMode > 1) return E_FAIL;
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletTrimSupportMode();
  if (access->HasAttribute(key)) access->SetInteger(key, iMode);
  return S_OK;
}

int ZOVPrtFillet::GetTrimSupportMode() {
  ZOVISpecAttrAccess_var access = Access();
  int mode = 1;
  if (SUCCEEDED(access->GetIntegerValue(ZOVKeySetPym::GetKeyFilletTrimSupportMode(), mode)) && mode == 0) return 0;
  return 1;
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

bool ZOVPrtFillet::UsesOlderOrientations(ZOVISpecAttrAccess* iAccess) {
  return SizeOf(iAccess, OlderOrientations()) > 0 && SizeOf(iAccess, NewerList()) == 0;
}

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

void ZOVPrtFillet::MigrateLimitingElements() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  ZOVListValZOVISpecObject_var elements;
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
  for (int k = n; k >= 1; --k) {
    access->RemovePosition(OlderList(), k);
    access->RemovePosition(OlderOrientations(), k);
  }
}

HRESULT ZOVPrtFillet::AddLimitingElement(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !iElement) return E_FAIL;
  MigrateLimitingElements();
  ZOVIPrtLimitingElement_var sub(NewLimitingElement(Factory().get(), access.get()).get());
  if (!sub) return E_FAIL;
  sub->SetElement(iElement);
  sub->SetOrientation(0);
  return S_OK;
}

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

HRESULT ZOVPrtFillet::SetLimitingElementOrientation(int iPosition, int iOrientation) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || iPosition < 1) return E_FAIL;
  if (SizeOf(access.get(), OlderList()) > 0) {
    if (iPosition > SizeOf(access.get(), OlderOrientations())) return E_FAIL;
    return access->SetInteger(OlderOrientations(), iOrientation, iPosition);
  }
  ZOVIPrtLimitingElement_var sub = SubFeatureAt(access.get(), iPosition);
  return sub ? sub->SetOrientation(iOrientation) : E_FAIL;
}

HRESULT ZOVPrtFillet::RemoveLimitingElement(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || iPosition < 1) return E_FAIL;
  ZOVIDescendants_var children(GetImpl());
  // The older storage: its entry goes, the orientation stays for RemoveOrientation.
  if (SizeOf(access.get(), OlderList()) > 0) {
    if (iPosition > SizeOf(access.get(), OlderList())) return E_FAIL;
    ZOVISpecObject_var element = access->GetSpecObject(OlderList(), iPosition);
    access->RemovePosition(OlderList(), iPosition);
    if (element && children && ZOVIMfBRep_var(element.get()) && children->GetPosition(element.get()) > 0)
      children->RemoveChild(element.get());
    return S_OK;
  }
  if (iPosition > SizeOf(access.get(), NewerList())) return E_FAIL;
  ZOVISpecObject_var sub = access->GetSpecObject(NewerList(), iPosition);
  if (!sub) return E_FAIL;
  ZOVIPrtLimitingElement_var limiting(sub.get());
  ZOVISpecObject_var element = limiting ? limiting->GetElement() : ZOVISpecObject_var();
  ZOVIDescendants_var subChildren(sub.get());
  if (element && subChildren && ZOVIMfBRep_var(element.get()) && subChildren->GetPosition(element.get()) > 0)
    subChildren->RemoveChild(element.get());
  access->RemovePosition(NewerList(), iPosition);
  if (children && children->GetPosition(sub.get()) > 0) children->RemoveChild(sub.get());
  return S_OK;
}

HRESULT ZOVPrtFillet::SetFilletWorkShop(int iWorkShop) {
  ZOVISpecAttrAccess_var access = Access();
  return access ? access->SetInteger(ZOVKeySetPym::GetKeyFilletFilletWorkShop(), iWorkShop) : E_FAIL;
}

HRESULT ZOVPrtFillet::GetFilletWorkShop(int& oWorkShop) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  oWorkShop = 0;
  access->GetIntegerValue(ZOVKeySetPym::GetKeyFilletFilletWorkShop(), oWorkShop);
  return S_OK;
}

void ZOVPrtFillet::SetBoundariesRelimitationMode(int iMode) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode();
  if (iMode < 0 || iMode > 5 || !access || !access->HasAttribute(key)) return;
  access->SetInteger(key, iMode);
}

int ZOVPrtFillet::GetBoundariesRelimitationMode() {
  ZOVISpecAttrAccess_var access = Access();
  int mode = 1;
  if (!access || FAILED(access->GetIntegerValue(ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode(), mode))) return 1;
  return mode >= 0 && mode <= 5 ? mode : 1;
}

void ZOVPrtFillet::SetTransitionalCornerMode(int iMode) {
  ZOVISpecObject_var spec(GetImpl());
  if (iMode < 0 || iMode > 3 || !spec) return;
  if (ZOVISpecAttribute_var attribute = spec->GetAttribute(strTransitionalCornerMode)) attribute->SetInteger(iMode);
}

int ZOVPrtFillet::GetTransitionalCornerMode() {
  ZOVISpecObject_var spec(GetImpl());
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttribute_var attribute = spec ? spec->GetAttribute(strTransitionalCornerMode) : ZOVISpecAttribute_var();
  int mode = 1;
  if (!attribute || !access || FAILED(access->GetIntegerValue(attribute.get(), mode))) return 1;
  return mode >= 0 && mode <= 3 ? mode : 1;
}

// Only the older storage keeps orientations apart from their elements.
HRESULT ZOVPrtFillet::AddOrientation(int iOrientation) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !UsesOlderOrientations(access.get())) return E_FAIL;
  return access->SetInteger(OlderOrientations(), iOrientation, 0);
}

HRESULT ZOVPrtFillet::RemoveOrientation(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !UsesOlderOrientations(access.get())) return E_FAIL;
  if (iPosition < 1 || iPosition > SizeOf(access.get(), OlderOrientations())) return E_FAIL;
  return access->RemovePosition(OlderOrientations(), iPosition);
}

ZOVBody_var ZOVPrtFillet::CleanWire(ZOVGeoFactory* iFactory, const ZOVISpecObject_var& iWire,
                                    ZOVSoftwareConfiguration* iConfiguration) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iWire ? iWire->GetImplementationValue("ZOVBody") : nullptr);
  ZOVBody_var wire(bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr);
  if (!wire || !iFactory) return ZOVBody_var();
  if (wire->GetNbCells(1) == 1) return wire;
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
  ZOVCatch(ZOVError, e) {
    e->Flush();
    result = ZOVBody_var();
  }
  ZOVEndTry;
  if (!result) return result;
  const int edges = result->GetNbCells(1);
  ZOVWire* domain = result->GetNbDomains() == 1 ? dynamic_cast<ZOVWire*>(result->GetDomain(1)) : nullptr;
  if (edges == 1 || (edges == 2 && domain && domain->IsClosed())) return result;
  iFactory->Remove(result.get());
  return ZOVBody_var();
}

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
      ZOVListPtrZOVCell cells;
      for (ZOVFace* f : reached) cells.Append(f);
      std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(iFactory, &data, cells));
      if (skin) {
        skin->Run();
        result = skin->GetResult();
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

ZOVPrtFillet::CreatedBodies::~CreatedBodies() {
  for (ZOVBody* b : bodies)
    if (factory && b) factory->Remove(b);
}

bool ZOVPrtFillet::AddPointOnEdgeLimit(const ZOVISpecObject_var& iElement, int iOrientation,
                                       ZOVListPtrZOVMathPoint* ioPoints, ZOVListPtrZOVMathDirection* ioDirections,
                                       ZOVRawCollint* ioTags) {
  ZOVIMfPointOnEdge_var onEdge(iElement.get());
  if (!onEdge) return false;
  // Across the edge at the point, kept on the side the edge runs to (orientation 1: the other).
  ZOVMathPoint at;
  ZOVEdge* edge = nullptr;
  double parameter = 0.0;
  if (FAILED(onEdge->GetPointOnEdge(at, edge, parameter)) || !edge)
    ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp26"));
  ZOVMathVector d = edge->EvalFirstDeriv(ZOVCrvParam(parameter));
  if (iOrientation == 1) d = ZOVMathVector(-d.GetX(), -d.GetY(), -d.GetZ());
  if (ioPoints) ioPoints->Append(new ZOVMathPoint(at));
  if (ioDirections) ioDirections->Append(new ZOVMathDirection(d.GetX(), d.GetY(), d.GetZ()));
  if (ioTags) ioTags->Append(0);
  return true;
}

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
    for (int i = 1; bodies && i <= bodies->Size(); ++i)
      if (auto* body = dynamic_cast<ZOVBody*>((*bodies)[i].get()))
        if (body->GetNbDomains() > 0) return ZOVBody_var();
    ZOVSurLimits limits;
    plane->GetLimits(limits);
    skin.reset(ZOVCreateTopSkin(factory, nullptr, plane.get(), limits));
  } else if (ZOVIMfRsur_var(iElement.get())) {
    // A curved face reference.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> faces(ZOVPrtListElementGeometries(iElement.get(), "ZOVFace"));
    ZOVListPtrZOVCell cells;
    for (int i = 1; faces && i <= faces->Size(); ++i)
      if (auto* face = dynamic_cast<ZOVFace*>((*faces)[i].get())) cells.Append(face);
    if (cells.Size() == 0 || dynamic_cast<ZOVPlane*>(static_cast<ZOVFace*>(cells[1])->GetSurface()))
      return ZOVBody_var();
    skin.reset(ZOVCreateTopSkin(factory, nullptr, cells));
  }
  if (!skin) return ZOVBody_var();
  skin->Run();
  return ZOVBody_var(skin->GetResult());
}

ZOVListPtrZOVCell ZOVPrtFillet::ComputeLimitingBodies(ZOVListPtrZOVBody& ioBodies, ZOVRawCollint& ioOrientations,
                                                      ZOVListPtrZOVBody& ioCreatedBodies,
                                                      ZOVSoftwareConfiguration* iConfiguration,
                                                      ZOVTopData*,
                                                      ZOVListPtrZOVMathPoint* ioPoints,
                                                      ZOVListPtrZOVMathDirection* ioDirections, ZOVRawCollint* ioTags) {
  ZOVListPtrZOVCell cells;
  ZOVListValZOVISpecObject_var remaining;
  ZOVRawCollint remainingOrientations;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetLimitingElements());
  std::unique_ptr<ZOVRawCollint> orientations(GetOrientations());
  const int level = iConfiguration ? iConfiguration->GetModificationLevel(ModifFillet1) : 0;
  const int n = elements ? elements->Size() : 0;
  for (int i = 1; i <= n; ++i) {
    const ZOVISpecObject_var& element = (*elements)[i];
    const bool hasOrientation = orientations && i <= orientations->Size();
    // A point on an edge, from level 160 on, is a point limit for a caller taking them (another
    // gives it to the shape utilities rather than lose it); a plane without a body of its own, or a
    // curved face, limits by a skin of it at every level (the body the shape utilities would take);
    // every other element goes to the shape utilities.
    const int orientation = hasOrientation ? (*orientations)[i] : 0;
    if (level >= 160 && ioPoints && ioDirections && !ZOVPrtGetElementPlane(element.get()) &&
        AddPointOnEdgeLimit(element, orientation, ioPoints, ioDirections, ioTags))
      continue;
    if (ZOVBody_var skin = LimitingSkin(element)) {
      ioBodies.Append(skin.get());
      ioCreatedBodies.Append(skin.get());
      ioOrientations.Append(orientation == 0 ? 1 : -1);
      continue;
    }
    remaining.Append(element);
    if (hasOrientation) remainingOrientations.Append((*orientations)[i]);
  }
  ZOVIShapeUtilities_var utilities(GetImpl());
  if (utilities) {
    const int mode = level >= 7 ? 2 : level == 6 ? 1 : 0;
    const HRESULT rc = utilities->BuildLimitingBodies(remaining, remainingOrientations, iConfiguration, 1, ioBodies,
                                                      ioOrientations, mode, nullptr, nullptr);
    if (level >= 7)
      for (ZOVBody* body : ioBodies)
        if (body) body->GetAllCells(cells, 2);
    if (FAILED(rc)) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  }
  return cells;
}
