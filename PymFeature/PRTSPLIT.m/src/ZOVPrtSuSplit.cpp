// Attributes and sewing road of the sew surface and the align.
#include "ZOVPrtSuSplit.h"

#include <memory>
#include <vector>

#include "ZOVDynTrimSew.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtSewing.h"
#include "ZOVISewing.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtOwnBuild.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

namespace {

int StoredSwitch(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return 1;
  return iAccess->GetInteger(iKey) == 0 ? 0 : 1;
}

// The cells of the body that a cell of an earlier body became, through the journal's items.
void ImagesIn(ZOVRoxJournalList* iJournal, ZOVBody* iBody, ZOVCell* iCell, ZOVListPtrZOVCell& ioImages, int iDepth = 0) {
  if (!iJournal || !iCell || iDepth > 16) return;
  for (int i = 1; i <= iBody->GetNbCells(2); ++i)
    if (iBody->GetCell(2, i) == iCell) {
      if (!ioImages.Locate(iCell)) ioImages.Append(iCell);
      return;
    }
  ZOVListPtrZOVGeometry lasts;
  iJournal->FindLasts(iCell, lasts);
  for (ZOVGeometry* g : lasts)
    if (ZOVCell* c = dynamic_cast<ZOVCell*>(g); c && c != iCell) ImagesIn(iJournal, iBody, c, ioImages, iDepth + 1);
}

}  // namespace

ZOVISpecObject_var ZOVPrtSuSplit::Spec() {
  ZOVPrtShapeImpl* impl = dynamic_cast<ZOVPrtShapeImpl*>(_owner);
  return impl ? impl->GetSpecObject() : ZOVISpecObject_var();
}

ZOVISpecAttrAccess_var ZOVPrtSuSplit::Access() { return ZOVISpecAttrAccess_var(Spec().get()); }

bool ZOVPrtSuSplit::IsSewing() { return _owner && ZOVISewing_var(_owner); }

void ZOVPrtSuSplit::SetSplitPlane(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  ZOVISpecAttrKey* key = IsSewing() ? ZOVKeySetPym::GetKeySewSurfaceSplitPlane() : ZOVKeySetPym::GetKeyAlignSplitPlane();
  ZOVISpecObject_var old = GetHeldObject(access, key);
  ZOVIDescendants_var children(Spec().get());
  if (old && ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old.get())) children->RemoveChild(old.get());
  if (!iElement && old)
    access->UnsetAttributeValue(key);
  else
    access->SetSpecObject(key, iElement.get(), 0);
  if (iElement && ZOVIMfBRep_var(iElement.get()) && children && !iElement->GetFather()) children->AddChild(iElement.get());
}

void ZOVPrtSuSplit::SetSplitType(int iType) {
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetInteger(IsSewing() ? ZOVKeySetPym::GetKeySewSurfaceSplitType() : ZOVKeySetPym::GetKeyAlignSplitType(), iType);
}

ZOVISpecObject_var ZOVPrtSuSplit::GetSplitPlane() {
  return GetHeldObject(Access(), IsSewing() ? ZOVKeySetPym::GetKeySewSurfaceSplitPlane() : ZOVKeySetPym::GetKeyAlignSplitPlane());
}

int ZOVPrtSuSplit::GetSplitType() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = IsSewing() ? ZOVKeySetPym::GetKeySewSurfaceSplitType() : ZOVKeySetPym::GetKeyAlignSplitType();
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return 0;
  return access->GetInteger(key);
}

HRESULT ZOVPrtSuSplit::GetSewingIntersectMode(int& oMode) {
  oMode = StoredSwitch(Access(), ZOVKeySetPym::GetKeySewSurfaceSewingIntersectMode());
  return S_OK;
}

HRESULT ZOVPrtSuSplit::SetSewingIntersectMode(int iMode) {
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingIntersectMode(), iMode == 1 ? 1 : 0);
  return S_OK;
}

HRESULT ZOVPrtSuSplit::GetSewingSimplifyMode(int& oMode) {
  oMode = StoredSwitch(Access(), ZOVKeySetPym::GetKeySewSurfaceSewingSimplifyMode());
  return S_OK;
}

HRESULT ZOVPrtSuSplit::SetSewingSimplifyMode(int iMode) {
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingSimplifyMode(), iMode == 1 ? 1 : 0);
  return S_OK;
}

ZOVBody* ZOVPrtSuSplit::Sew(ZOVBody* iBody, ZOVTopData** oTopData, bool iAlign) {
  ZOVISpecObject_var spec = Spec();
  ZOVPrtOwnBuildData run;
  int store = 0;
  run.config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
  if (run.config && store) run.config->AddModification(iAlign ? ModifAlign : ModifSewing1);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  if (!factory) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVIMfProcReport_var report(spec.get());
  run.topData.reset(new ZOVTopData(run.config, report ? report->GetJournal() : nullptr));
  ZOVRoxJournalList* journal = run.topData->GetJournal();

  // The skin, turned by the side.
  ZOVISpecObject_var element = GetSplitPlane();
  if (!element) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVTopData skinData(run.config);
  ZOVBody_var skin(GetBodyOfElement(element, factory, &skinData));
  if (!skin) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  const short orientation = GetSplitType() == 0 ? 1 : -1;

  // The elements: every face at once for a sew surface, one element a pass for an align.
  ZOVListValZOVISpecObject_var elements;
  if (ZOVIPrtSewing_var sewing = ZOVIPrtSewing_var(_owner))
    sewing->GetRemoveFaces(elements);
  else if (ZOVIPrtAlign_var align = ZOVIPrtAlign_var(_owner))
    align->GetRemoveFaces(elements);
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  std::vector<ZOVListPtrZOVCell> passes;
  std::vector<ZOVCell_var> held;
  for (int i = 1; i <= elements.Size(); ++i) {
    ZOVListPtrZOVFace faces;
    if (!GetFacesOfReference(elements[i], featureIn, faces, held) || faces.Size() == 0)
      ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    if (iAlign || passes.empty()) passes.emplace_back();
    for (ZOVFace* f : faces) passes.back().Append(f);
  }

  ZOVBody_var working(iBody);
  ZOVBody* result = nullptr;
  auto runSew = [&](ZOVDynTrimSew* iSew) {
    std::unique_ptr<ZOVDynTrimSew> sew(iSew);
    if (!sew) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    ZOVTry { sew->Run(); }
    ZOVCatch(ZOVTopOpInError, e) {
      const long id = e->GetId();
      if (id == ZOVTopErrors::TrimSewFaceToReplaceInResult.id || id == ZOVTopErrors::SewSkinDoesNotCut.id) {
        e->Flush();
        ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp5"));
      }
      if (id == ZOVTopErrors::EmptyResult.id) {
        e->Flush();
        ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
      }
      ZOVRethrow;
    }
    ZOVEndTry;
    result = sew->GetResult();
  };
  if (passes.empty()) {
    ZOVDynTrimSew* sew = ZOVCreateSewSkin(factory, run.topData.get(), working, skin);
    if (sew) {
      sew->SetOrientation(orientation > 0);
      int simplify = 1;
      GetSewingSimplifyMode(simplify);
      sew->SetSimplification(simplify);
      ZOVIPrtSewing_var sewing(_owner);
      ZOVIVogParm_var deviation;
      int mode = 2;
      if (sewing && SUCCEEDED(sewing->GetDeviation(deviation)) && deviation) {
        sewing->GetDeviationMode(mode);
        ZOVIParmAsStored_var stored(deviation.get());
        if (mode == 3 && stored) sew->SetDeviation(stored->ValueStored());
        // Mode 2: the modeller's own tolerance (100 times the factory's resolution is its default).
      }
    }
    runSew(sew);
  }
  for (size_t k = 0; k < passes.size(); ++k) {
    ZOVListPtrZOVCell cells;
    if (k == 0) {
      cells = passes[k];
    } else {
      for (ZOVCell* c : passes[k]) ImagesIn(journal, working, c, cells);
    }
    if (cells.Size() == 0) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    ZOVDynTrimSew* sew = ZOVCreateDynTrimSew(factory, run.topData.get(), working);
    if (sew) sew->SetInputs(cells, working, nullptr, skin, nullptr, orientation);
    runSew(sew);
    working = result;
  }
  if (store && run.config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, run.config, store);
  if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  *oTopData = run.topData.release();
  return result;
}
