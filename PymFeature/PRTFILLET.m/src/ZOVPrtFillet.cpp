#include "ZOVPrtFillet.h"

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIPrtContainer.h"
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

int ZOVPrtFillet::Preview() {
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

ZOVListValZOVISpecObject_var* ZOVPrtFillet::GetLimitingElements() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return nullptr;
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyFilletLimitingList(), ZOVKeySetPym::GetKeyFilletFilletLimitingElementList()}) {
    if (!access->HasAttribute(key)) continue;
    int n = access->GetListSize(key);
    for (int i = 1; i <= n; ++i) list->Append(access->GetSpecObject(key, i));
  }
  return list.release();
}

HRESULT ZOVPrtFillet::AddLimitingElement(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !iElement) return E_FAIL;
  access->SetSpecObject(ZOVKeySetPym::GetKeyFilletFilletLimitingElementList(), iElement.get(), 0);
  ZOVIDescendants_var children(GetImpl());
  if (children && ZOVIMfBRepFeature_var(iElement.get())) children->AddChild(iElement.get());
  return S_OK;
}

ZOVRawCollint* ZOVPrtFillet::GetOrientations() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return nullptr;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetLimitingElements());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletOrientationList();
  int stored = access->HasAttribute(key) ? access->GetListSize(key) : 0;
  std::unique_ptr<ZOVRawCollint> orientations(new ZOVRawCollint);
  for (int i = 1; i <= elements->Size(); ++i) orientations->Append(i <= stored ? access->GetInteger(key, i) : 0);
  return orientations.release();
}

HRESULT ZOVPrtFillet::SetLimitingElementOrientation(int iPosition, int iOrientation) {
  ZOVISpecAttrAccess_var access = Access();
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetLimitingElements());
  if (!access || iPosition < 1 || iPosition > elements->Size()) return E_FAIL;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletOrientationList();
  while ((access->HasAttribute(key) ? access->GetListSize(key) : 0) < iPosition) access->SetInteger(key, 0, 0);
  return access->SetInteger(key, iOrientation, iPosition);
}

HRESULT ZOVPrtFillet::RemoveLimitingElement(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || iPosition < 1) return E_FAIL;
  // The element's orientation goes with it.
  ZOVISpecAttrKey* orientations = ZOVKeySetPym::GetKeyFilletOrientationList();
  if (access->HasAttribute(orientations) && access->GetListSize(orientations) >= iPosition) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetLimitingElements());
    if (iPosition <= elements->Size()) access->RemovePosition(orientations, iPosition);
  }
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyFilletLimitingList(), ZOVKeySetPym::GetKeyFilletFilletLimitingElementList()}) {
    int n = access->HasAttribute(key) ? access->GetListSize(key) : 0;
    if (iPosition > n) {
      iPosition -= n;
      continue;
    }
    ZOVISpecObject_var element = access->GetSpecObject(key, iPosition);
    access->RemovePosition(key, iPosition);
    ZOVIDescendants_var children(GetImpl());
    if (element && children && children->GetPosition(element.get()) > 0) children->RemoveChild(element.get());
    return S_OK;
  }
  return E_FAIL;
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

HRESULT ZOVPrtFillet::AddOrientation(int iOrientation) {
  ZOVISpecAttrAccess_var access = Access();
  return access ? access->SetInteger(ZOVKeySetPym::GetKeyFilletOrientationList(), iOrientation, 0) : E_FAIL;
}

HRESULT ZOVPrtFillet::RemoveOrientation(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletOrientationList();
  if (!access || !access->HasAttribute(key) || iPosition < 1 || iPosition > access->GetListSize(key)) return E_FAIL;
  return access->RemovePosition(key, iPosition);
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
