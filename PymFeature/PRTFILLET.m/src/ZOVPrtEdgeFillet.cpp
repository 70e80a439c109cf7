// The edge fillet: ribbons of edges and faces rounded at their radius along their tangent chains.
#include "ZOVPrtEdgeFillet.h"

#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIFillet.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtFunctionalFillet.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVVebbDynAdvancedFillet.h"

ZOVImplementClass(ZOVPrtEdgeFillet, DataExtension, ZOVBaseUnknown, "EdgeFillet");
ZOVImplementTIE(ZOVIEdgeFillet, ZOVPrtEdgeFillet);
ZOVImplementTIE(ZOVIFillet, ZOVPrtEdgeFillet);
ZOVImplementTIE(ZOVIShape, ZOVPrtEdgeFillet);

namespace {

const char kMsgCatalog[] = "ZOVPrtErrorMsg";

// The edges a decoded object stands for: an edge itself, the edges of a face.
void EdgesOf(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioEdges) {
  for (ZOVCell* c : iCells) {
    if (c->GetDimension() == 1) {
      if (!ioEdges.Locate(c)) ioEdges.Append(c);
    } else if (c->GetDimension() == 2) {
      ZOVListPtrZOVCell border;
      c->GetBorderCells(border);
      for (ZOVCell* e : border) {
        ZOVCell* own = c->GetBody() ? c->GetBody()->FindSameCell(e) : e;
        if (own && !ioEdges.Locate(own)) ioEdges.Append(own);
      }
    }
  }
}

double StoredValue(const ZOVISpecObject_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : 0.0;
}

int IntegerAttribute(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iDefault) {
  int value = iDefault;
  if (iAccess && iKey && iAccess->HasAttribute(iKey) && SUCCEEDED(iAccess->GetIntegerValue(iKey, value))) return value;
  return iDefault;
}

}  // namespace

ZOVPrtEdgeFillet::ZOVPrtEdgeFillet() = default;
ZOVPrtEdgeFillet::~ZOVPrtEdgeFillet() = default;

// ---------------------------------------------------------------------------------------------
// Ribbons and queries

ZOVListValZOVISpecObject_var ZOVPrtEdgeFillet::Ribbons() {
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
  if (!access || !access->HasAttribute(key)) return ribbons;
  int n = access->GetListSize(key);
  for (int i = 1; i <= n; ++i)
    if (ZOVISpecObject_var r = access->GetSpecObject(key, i)) ribbons.Append(r);
  return ribbons;
}

ZOVISpecObject_var ZOVPrtEdgeFillet::FeatureIn() {
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

ZOVListValZOVISpecObject_var* ZOVPrtEdgeFillet::GetObjectsToFillet() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    if (!ribbon) continue;
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    for (int j = 1; objects && j <= objects->Size(); ++j) list->Append((*objects)[j]);
  }
  return list.release();
}

HRESULT ZOVPrtEdgeFillet::GetEdges(ZOVListValZOVISpecObject_var& ioEdges) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  for (int i = 1; i <= objects->Size(); ++i) ioEdges.Append((*objects)[i]);
  return S_OK;
}

ZOVISpecObject_var ZOVPrtEdgeFillet::GetFirstEdge() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  return objects->Size() ? (*objects)[1] : ZOVISpecObject_var();
}

int ZOVPrtEdgeFillet::GetFilletType() {
  ZOVISpecAttrAccess_var access = Access();
  int keep = IntegerAttribute(access.get(), ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), 0);
  if (keep & 16) return 1;
  if (keep & 8) return 0;
  if (keep & 32) return 2;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtEdgeRibbon_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
  if (!first) return 1;
  int type = first->GetFilletType();
  return type == 0 || type == 2 ? type : 1;
}

int ZOVPrtEdgeFillet::GetCommonPropagation() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  int common = -1;
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    if (!ribbon) continue;
    int p = ribbon->GetPropagation();
    if (common >= 0 && p != common) return 0;
    common = p;
  }
  return common < 0 ? 0 : common;
}

ZOVISpecObject_var ZOVPrtEdgeFillet::GetRadiusParameter() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVIPrtCstEdgeRibbon_var ribbon = ZOVIPrtCstEdgeRibbon_var(ribbons[i].get())) return ribbon->GetRadius();
  return ZOVISpecObject_var();
}

double ZOVPrtEdgeFillet::GetRadiusValue() { return StoredValue(GetRadiusParameter()); }

int ZOVPrtEdgeFillet::IsRadiusConstant() { return GetFilletType() != 1 ? 1 : 0; }

ZOVListValZOVISpecObject_var* ZOVPrtEdgeFillet::GetKeepEdges() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtEdgeRibbon_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
  return first ? first->GetKeepEdges() : nullptr;
}

int ZOVPrtEdgeFillet::AreObjectsToFilletValid() {
  ZOVISpecObject_var featureIn = FeatureIn();
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  for (int i = 1; i <= objects->Size(); ++i) {
    ZOVIMfRedge_var edge((*objects)[i].get());
    if (edge && edge->IsValid(featureIn) != 1) return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Edits

HRESULT ZOVPrtEdgeFillet::SetRadius(double iRadius) {
  if (!(iRadius > 0.0)) return S_OK;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVIPrtCstEdgeRibbon_var ribbon = ZOVIPrtCstEdgeRibbon_var(ribbons[i].get())) ribbon->SetRadius(iRadius);
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::SetPropagation(int iPropagation) {
  if (iPropagation < 0 || iPropagation > 9) return S_OK;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVIPrtEdgeRibbon_var ribbon = ZOVIPrtEdgeRibbon_var(ribbons[i].get())) ribbon->SetPropagation(iPropagation);
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::AddObjectsToFillet(const ZOVListValZOVISpecObject_var& iObjects) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  if (!spec || !access) return E_FAIL;
  ZOVISpecObject_var featureIn = FeatureIn();
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVBody* body = inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr;

  // Nothing already filleted or kept is filleted again.
  std::unique_ptr<ZOVListValZOVISpecObject_var> current(GetObjectsToFillet());
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
  if (!kept) kept.reset(new ZOVListValZOVISpecObject_var);
  if (current->Size() || kept->Size()) {
    for (int i = 1; i <= iObjects.Size(); ++i) {
      const ZOVISpecObject_var& object = iObjects[i];
      ZOVIMfRedge_var edge(object.get());
      if (body && edge && edge->IsValid(featureIn) != 1) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp1"));
      if (!ZOVIMfBRepFeature_var(object.get())) continue;
      for (int j = 1; j <= current->Size(); ++j)
        if (ZOVPrtSameBRep(object, (*current)[j])) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp12"));
      for (int j = 1; j <= kept->Size(); ++j)
        if (ZOVPrtSameBRep(object, (*kept)[j])) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp17"));
    }
  }

  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtEdgeRibbon_var first(ribbons.Size() == 1 ? ribbons[1].get() : nullptr);
  std::unique_ptr<ZOVListValZOVISpecObject_var> firstObjects(first ? first->GetObjects() : nullptr);
  bool singleEmpty = first && ZOVIPrtCstEdgeRibbon_var(first.get()) && firstObjects->Size() == 0;
  int propagation = GetCommonPropagation();
  double radius = GetRadiusValue();
  ZOVIPrtFactory_var factory(spec->GetFeatContainer().get());
  ZOVIDescendants_var children(spec.get());

  for (int i = 1; i <= iObjects.Size(); ++i) {
    const ZOVISpecObject_var& object = iObjects[i];
    ZOVIPrtEdgeRibbon_var found;
    if (singleEmpty && i == 1) {
      found = first;
    } else if (body && ZOVIMfRedge_var(object.get()) && propagation <= 1) {
      // The ribbon already holding an edge of the object's tangent chain.
      ZOVListPtrZOVCell own;
      ZOVPrtCellsInBody(object, featureIn, body, own);
      std::unique_ptr<ZOVListPtrZOVEdge> chain;
      try {
        chain.reset(GetPropagation(ZOVIPrtContainer_var(spec->GetFeatContainer().get()), object, ZOVPrtFilletTangency,
                                   ZOVBody_var(body), 0, spec));
      } catch (ZOVError* e) {
        e->Flush();
      }
      ZOVListValZOVISpecObject_var all = Ribbons();
      for (int r = 1; chain && !found && r <= all.Size(); ++r) {
        ZOVIPrtEdgeRibbon_var ribbon(all[r].get());
        std::unique_ptr<ZOVListValZOVISpecObject_var> held(ribbon ? ribbon->GetObjects() : nullptr);
        for (int k = 1; held && !found && k <= held->Size(); ++k) {
          ZOVListPtrZOVCell cells;
          ZOVPrtCellsInBody((*held)[k], featureIn, body, cells);
          for (ZOVEdge* e : *chain) {
            bool ownEdge = own.Size() && own[1]->IsSameCell(e);
            for (ZOVCell* c : cells)
              if (!ownEdge && c->IsSameCell(e)) found = ribbon;
          }
        }
      }
    }
    if (!found) {
      ZOVISpecObject_var ribbon = factory ? factory->CreateCstEdgeRibbon() : ZOVISpecObject_var();
      if (!ribbon) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
      if (children) children->AddChild(ribbon.get());
      access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbon.get(), 0);
      found = ZOVIPrtEdgeRibbon_var(ribbon.get());
      ZOVIPrtCstEdgeRibbon_var cst(ribbon.get());
      if (cst) cst->SetRadius(radius);
    }
    if (!found) continue;
    found->SetPropagation(propagation);
    ZOVListValZOVISpecObject_var one;
    one.Append(object);
    found->AddObjects(one);
  }
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::RemoveEdges(const ZOVListValZOVISpecObject_var& iObjects) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  if (!spec || !access) return E_FAIL;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int r = 1; r <= ribbons.Size(); ++r) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[r].get());
    if (!ribbon) continue;
    std::unique_ptr<ZOVListValZOVISpecObject_var> held(ribbon->GetObjects());
    for (int k = held->Size(); k >= 1; --k)
      for (int i = 1; i <= iObjects.Size(); ++i)
        if (ZOVPrtSameBRep((*held)[k], iObjects[i])) {
          ribbon->RemoveObject(k);
          break;
        }
  }
  // Ribbons left empty go, the last one stays (a fillet keeps one ribbon).
  ribbons = Ribbons();
  ZOVIDescendants_var children(spec.get());
  for (int r = ribbons.Size(); r >= 1 && Ribbons().Size() > 1; --r) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[r].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> held(ribbon ? ribbon->GetObjects() : nullptr);
    if (!held || held->Size()) continue;
    // The kept edges live in the first ribbon: they move to the next one.
    std::unique_ptr<ZOVListValZOVISpecObject_var> keep(r == 1 ? ribbon->GetKeepEdges() : nullptr);
    access->RemoveValue(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons[r].get());
    if (children) children->RemoveChild(ribbons[r].get());
    ZOVListValZOVISpecObject_var now = Ribbons();
    if (keep && keep->Size() && now.Size())
      if (ZOVIPrtEdgeRibbon_var next = ZOVIPrtEdgeRibbon_var(now[1].get())) next->AddKeepEdges(*keep);
  }
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::AddKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> current(GetObjectsToFillet());
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
  if (!kept) kept.reset(new ZOVListValZOVISpecObject_var);
  for (int i = 1; i <= iEdges.Size(); ++i) {
    for (int j = 1; j <= current->Size(); ++j)
      if (ZOVPrtSameBRep(iEdges[i], (*current)[j])) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp12"));
    for (int j = 1; j <= kept->Size(); ++j)
      if (ZOVPrtSameBRep(iEdges[i], (*kept)[j])) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp17"));
  }
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtEdgeRibbon_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
  return first ? first->AddKeepEdges(iEdges) : S_OK;
}

// ---------------------------------------------------------------------------------------------
// Build

ZOVIMfSynchroFailureReportMng_var ZOVPrtEdgeFillet::Warnings() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVISpecObject_var part = container ? container->GetPart() : ZOVISpecObject_var();
  return ZOVIMfSynchroFailureReportMng_var(part.get());
}

void ZOVPrtEdgeFillet::AddWarning(const char* iKey, bool iKeepNewLines) {
  ZOVIMfSynchroFailureReportMng_var report = Warnings();
  if (!report) return;
  report->AddWarning(GetSpecObject().get(),
                     iKeepNewLines ? ZOVMsgCatalog::BuildMessage(kMsgCatalog, iKey) : ZOVPrtOneLineMessage(iKey));
}

ZOVListValZOVISpecObject_var ZOVPrtEdgeFillet::BadEdges() {
  ZOVListValZOVISpecObject_var bad;
  ZOVISpecObject_var featureIn = FeatureIn();
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  for (int i = 1; i <= objects->Size(); ++i) {
    ZOVIMfRedge_var edge((*objects)[i].get());
    if (edge && edge->GetStatus(featureIn) != MfBRepValid) bad.Append((*objects)[i]);
  }
  return bad;
}

void ZOVPrtEdgeFillet::ComputeConstantRibbons(const ZOVISpecObject_var& iRibbon, ZOVBody* iInputBody,
                                              double iFilletRadius, ZOVListPtrZOVCell& ioKeep,
                                              std::vector<ZOVDynFilletRibbon*>& ioRibbons) {
  ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
  if (!ribbon) return;
  ZOVISpecObject_var featureIn = FeatureIn();
  ZOVIPrtCstEdgeRibbon_var cst(iRibbon.get());
  double radius = cst ? cst->GetRadiusValue() : 0.0;
  if (!(radius > 0.0)) radius = iFilletRadius;
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
  ZOVListPtrZOVCell cells, edges;
  for (int i = 1; i <= objects->Size(); ++i) ZOVPrtCellsInBody((*objects)[i], featureIn, iInputBody, cells);
  EdgesOf(cells, edges);
  if (edges.Size() == 0) return;
  auto* op = new ZOVDynEdgeFilletRibbon(edges, new ZOVDynFilletRadius(radius));
  op->SetPropagation(ribbon->GetPropagation() == ZOVPrtFilletMinimal ? 0 : 1);
  if (ioKeep.Size()) op->SetKeepEdges(ioKeep);
  ioRibbons.push_back(op);
}

ZOVBody* ZOVPrtEdgeFillet::ComputeFilletBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData** ioTopData) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtManageFeatBuild_var manage(spec.get());
  bool forItself = !manage || manage->IsTrimSupportApplicable();
  int store = 0, level = 0;
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
  if (config) {
    config->AddModification(ModifFillet1);
    config->AddModification(ModifLocalModifier);
    level = config->GetModificationLevel(ModifFillet1);
  }
  std::vector<ZOVDynFilletRibbon*> ribbons;
  std::unique_ptr<ZOVIVebbDynAdvancedFillet> op;
  auto release = [&]() {
    for (ZOVDynFilletRibbon* r : ribbons) {
      for (ZOVDynFilletRadius* radius : r->GetRadii()) delete radius;
      delete r;
    }
    ribbons.clear();
    op.reset();
    if (config) config->Release();
    config = nullptr;
  };
  ZOVBody* result = nullptr;
  try {
    if (level >= 11 && !AreObjectsToFilletValid()) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp44"));
    ZOVIPrtEdgeFillet_var ext(spec.get());
    int conicMode = 0;
    if (ext) ext->GetConicMode(conicMode);
    if (conicMode) {
      double v = 0.5, t = 1e-05;
      ZOVISpecAttrAccess_var access = Access();
      ZOVISpecAttrKey* ratio = ZOVKeySetPym::GetKeyEdgeFilletConicRatio();
      if (access->HasAttribute(ratio) && access->GetSpecObject(ratio)) v = StoredValue(access->GetSpecObject(ratio));
      if (v + t > 1.0 || v - t < 0) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp49"));
    }
    op.reset(ZOVVebbCreateDynAdvancedFillet(iFactory, *ioTopData, iInputBody));
    if (!op) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    if (level >= 20) {
      int p = GetCommonPropagation();
      if (p == 0) op->SetFilletLongPropagation();
      else if (level >= 21 && p >= 3 && p <= 7) op->SetPropagationOption(true);
    }
    op->SetZeroSetbackActivation(false);

    // Kept edges found in the input (one that no longer designates an edge is passed over).
    ZOVListPtrZOVCell keep;
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
    for (int i = 1; kept && i <= kept->Size(); ++i) ZOVPrtCellsInBody((*kept)[i], FeatureIn(), iInputBody, keep);
    double filletRadius = GetRadiusValue();
    ZOVListValZOVISpecObject_var specRibbons = Ribbons();
    ZOVListPtrZOVCell none;
    for (int i = 1; i <= specRibbons.Size(); ++i)
      ComputeConstantRibbons(specRibbons[i], iInputBody, filletRadius, i == 1 ? keep : none, ribbons);

    if (ribbons.empty()) {
      AddWarning("PrtInt6", true);
      int p = GetCommonPropagation();
      if (p == ZOVPrtFilletTangency || p == ZOVPrtFilletMinimal) {
        ZOVPrtFilletInputError* error = new ZOVPrtFilletInputError("PrtFilletInp2");
        if (forItself) {
          std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
          for (int i = 1; i <= objects->Size(); ++i) {
            ZOVIMfBRep_var brep((*objects)[i].get());
            if (brep && brep->GetStatus(FeatureIn()) != MfBRepValid) error->AddSickFeature((*objects)[i].get());
          }
          ZOVIUpdateError_var target(spec.get());
          if (target) target->SetUpdateError(error);
        }
        ZOVThrow(error);
      }
    } else {
      for (ZOVDynFilletRibbon* r : ribbons) op->Append(r);
      if (!forItself) op->SetCallerBuildMode();
      if (conicMode) op->SetContinuityLevel(1, 0.0);
      if (level >= 11) op->SetLevel11Option(1);
      op->Run();
      result = op->GetResult();
      if (forItself) {
        int cliff = IntegerAttribute(Access().get(), ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), 0);
        if (cliff == 0 && level >= 8) AddWarning("PrtFilletInp28");
      }
    }
    if (store && forItself && config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, config, store);
    release();
  } catch (ZOVError*) {
    release();
    delete *ioTopData;
    *ioTopData = nullptr;
    throw;
  }
  return result;
}

ZOVISpecObject_var ZOVPrtEdgeFillet::ErrorTarget() {
  ZOVISpecObject_var spec = GetSpecObject();
  int workShop = 0;
  GetFilletWorkShop(workShop);
  if (workShop != 5 || !spec) return spec;
  ZOVISpecObject_var father = spec->GetFather();
  return ZOVIPrtFunctionalFillet_var(father.get()) ? father : spec;
}

void ZOVPrtEdgeFillet::ThrowBuildError(ZOVError* iError, bool iForItself) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var errorTarget = ErrorTarget();
  ZOVIPrtManageFeatBuild_var manage(spec.get());
  if (manage && !iForItself) manage->SetResult(nullptr);
  if (!iForItself) ZOVThrow(iError);
  ZOVPrtContextualBuildServices::UpdateLightContextualFeature(spec);
  ZOVIUpdateError_var target(errorTarget.get());
  // Without a place for the update error, the error itself goes on: a failed build never passes.
  if (!target) ZOVThrow(iError);
  DeleteTopoBody(spec, target->GetUpdateError(), iError);

  auto constantFailure = [&](long iId) {
    ZOVIPrtEdgeFillet_var ext(spec.get());
    int conic = 0;
    if (ext) ext->GetConicMode(conic);
    if (iError->GetId() == iId && IsRadiusConstant() && conic == 0 && ext) {
      int reason = 3;
      ext->SetFailureReason(&reason);
    }
  };
  if (dynamic_cast<ZOVPrtInputError*>(iError)) {
    if (ZOVMfErrUpdate* carried = target->GetUpdateError()) {
      if (carried != iError) {
        carried->AddRef();
        iError->Flush();
        ZOVThrow(carried);
      }
    }
    __CatchPrtError_Free_Leak(errorTarget, iError);
    ZOVThrow(iError);
  }
  bool inError = dynamic_cast<ZOVTopOpInError*>(iError) != nullptr;
  bool intError = dynamic_cast<ZOVTopOpIntError*>(iError) != nullptr;
  if (inError || intError) {
    ZOVListValZOVISpecObject_var bad = BadEdges();
    if (bad.Size()) {
      iError->Flush();
      ZOVPrtFilletInputError* error = new ZOVPrtFilletInputError("PrtFilletInp1");
      for (int i = 1; i <= bad.Size(); ++i) error->AddSickFeature(bad[i].get());
      target->SetUpdateError(error);
      ZOVThrow(error);
    }
    constantFailure(inError ? ZOVTopErrors::FilletNotMade.id : ZOVTopErrors::FilletFailure.id);
    if (inError) {
      __CatchPrtError_Free_Leak(errorTarget, iError);
      ZOVThrow(iError);
    }
    ZOVMfErrUpdate* update = CreateTopoInternalError(errorTarget, iError);
    iError->Flush();
    ZOVThrow(update);
  }
  if (iError->GetId() == 4600) {
    ZOVMfErrUpdate* update = new ZOVMfErrUpdate("PrtFilletInp39", kMsgCatalog, 0x20039);
    update->SetDiagnostic(ZOVMsgCatalog::BuildMessage(kMsgCatalog, "PrtFilletInp39"));
    target->SetUpdateError(update);
    iError->Flush();
    ZOVThrow(update);
  }
  __CatchPrtError_Free_Leak(errorTarget, iError);
  ZOVThrow(iError);
}

int ZOVPrtEdgeFillet::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVIUpdateError_var updateError(spec.get());
  if (updateError) updateError->UnsetUpdateError();
  ZOVISpecObject_var errorTarget = ErrorTarget();
  if (errorTarget.get() != spec.get())
    if (ZOVIUpdateError_var functional = ZOVIUpdateError_var(errorTarget.get())) functional->UnsetUpdateError();
  ZOVIPrtEdgeFillet_var ext(spec.get());
  int noReason = 0;
  if (ext) ext->SetFailureReason(&noReason);
  ZOVIPrtManageFeatBuild_var manage(spec.get());
  bool forItself = !manage || manage->IsTrimSupportApplicable();
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  // The warnings of a former build go: this one files its own.
  if (forItself)
    if (ZOVIMfSynchroFailureReportMng_var report = Warnings()) report->RemoveWarning(spec.get());
  OpenTransaction(this, nullptr, 1);
  ZOVSoftwareConfiguration* config = nullptr;
  ZOVTopData* topData = nullptr;
  ZOVBody* result = nullptr;
  try {
    if (IsDeactivated()) {
      ZOVPrtContextualBuildServices::PassResultInOn(spec);
      CloseTransaction(this, nullptr, 1, 0);
      return 0;
    }
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
    if (objects->Size() == 0) {
      if (forItself) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
      CloseTransaction(this, nullptr, 1, 0);
      return 0;
    }
    std::unique_ptr<ZOVListValZOVISpecObject_var> limits(GetLimitingElements());
    for (int i = 1; limits && i <= limits->Size(); ++i) {
      ZOVIMechanicalProperties_var properties((*limits)[i].get());
      if (properties && properties->IsInactive()) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    }
    config = ZOVMfAlgoConfigServices::GetConfiguration(spec);
    topData = new ZOVTopData(config, nullptr);
    ZOVBody* input = nullptr;
    if (forItself) {
      ZOVListValZOVBaseUnknown_var elements;
      ZOVListValZOVUnicodeString names;
      input = ZOVPrtContextualBuildServices::CleanContextualFeature(spec, elements, names, topData);
    } else {
      input = ZOVPrtContextualBuildServices::GetBodyforContextualFeature(spec);
    }
    if (input) result = ComputeFilletBody(factory, input, &topData);
    if (updateError) DeleteTopoBody(spec, updateError->GetUpdateError(), nullptr);
  } catch (ZOVError* e) {
    delete topData;
    if (config) config->Release();
    CloseTransaction(this, nullptr, 1, 1);
    ThrowBuildError(e, forItself);
  }
  if (forItself)
    ZOVPrtContextualBuildServices::UpdateContextualFeature(spec, result, GetTrimSupportMode() == 1 ? 1 : 0, topData);
  else if (manage)
    manage->SetResult(result);
  delete topData;
  if (config) config->Release();
  CloseTransaction(this, nullptr, 1, 0);
  return 0;
}
