// The close surface's feature object: its close element (a skin) closed into a solid, united with
// the shape before it (by the close operator's own boolean, or with "NoSimplifBoolClose" by a
// separate one that merges the faces of one surface); in an empty body the solid itself.
#include <memory>

#include "ZOVCloseOperator.h"
#include "ZOVDynTransformation.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiGenerCopyBehavior.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVMfReportColour.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtSwitches.h"
#include "ZOVIClose.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfTopoServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

class ZOVPrtClose : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtClose() = default;
  ~ZOVPrtClose() override = default;

  int Build() override;
  int BuildShape() override {
    Build();
    return 1;
  }

  void SetCloseElement(ZOVISpecObject_var iElement) {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (!access) return;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCloseSurfaceCloseElement();
    if (GetCloseElement()) access->UnsetAttributeValue(key);
    if (iElement) access->SetSpecObject(key, iElement, 0);
  }
  ZOVISpecObject_var GetCloseElement() {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCloseSurfaceCloseElement();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
    return access->GetSpecObject(key);
  }
  void SetCloseTolerance(double iTolerance) {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (access) access->SetDouble(ZOVKeySetPym::GetKeyCloseSurfaceCloseTolerance(), iTolerance);
  }
  double GetCloseTolerance();

 private:
  static void RewriteJournal(ZOVRoxJournalList* ioJournal, ZOVBody* iSkin);
  static void ColourReport(const ZOVISpecObject_var& iSpec, int iLevel);
};

double ZOVPrtClose::GetCloseTolerance() {
  ZOVISpecAttrAccess_var access(GetSpecObject().get());
  double tolerance = 0.0;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCloseSurfaceCloseTolerance();
  if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetDoubleValue(key, tolerance);
  return tolerance;
}

ZOVImplementClass(ZOVPrtClose, DataExtension, ZOVBaseUnknown, "CloseSurface");
ZOVImplementTIE(ZOVIClose, ZOVPrtClose);

namespace {

[[noreturn]] void ThrowCloseInput() { ZOVThrow(new ZOVPrtCloseInputError("PrtCloseInp1")); }

// Objects of one build, released on every exit.
struct CloseRun : ZOVPrtContextualBuildData {
  std::unique_ptr<ZOVTopData> booleanData;
  std::unique_ptr<ZOVCloseOperator> close;
  std::unique_ptr<ZOVRoxJournalList> booleanJournal;
  ~CloseRun() {
    close.reset();
  }
};

}  // namespace

// The report's journal told that the closed solid's faces are made of the skin's faces: an input
// face it reports as modified is created instead, and every skin face is created from itself.
void ZOVPrtClose::RewriteJournal(ZOVRoxJournalList* ioJournal, ZOVBody* iSkin) {
  if (!ioJournal || !iSkin) return;
  for (ZOVRoxJournal* entry = ioJournal->Next(); entry; entry = ioJournal->Next(entry)) {
    ZOVRoxJournalItem* item = entry->CastToReportItem();
    if (!item || item->GetType() != ZOVRoxModification) continue;
    const ZOVListPtrZOVGeometry* firsts = item->GetFirstObjs();
    if (firsts->Size() && (*firsts)[1] && (*firsts)[1]->IsATypeOf(ZOVFaceType)) item->ChangeType(ZOVRoxCreation);
  }
  for (int i = 1; i <= iSkin->GetNbCells(2); ++i) {
    ZOVListPtrZOVGeometry face;
    face.Append(iSkin->GetCell(2, i));
    ioJournal->Report(ZOVRoxCreation, face, face);
  }
}

// With the switch on, from level 101: the report just created colours its cells as the feature,
// unless the feature's generative copies do not keep colours (or cannot say).
void ZOVPrtClose::ColourReport(const ZOVISpecObject_var& iSpec, int iLevel) {
  if (!ZOVPrtSwitch(ZOVSwitch_prt_color_feature) || iLevel < 101) return;
  ZOVIMmiGenerCopyBehavior_var copy(iSpec.get());
  int mode = 0;
  if (copy && (FAILED(copy->GetCopyColorBehavior(mode)) || mode != 1)) return;
  ZOVMfReportColour::Apply(iSpec.get(), 0);
}

int ZOVPrtClose::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVISpecAttribute_var option = spec->GetAttribute(PrtNoSimplifBoolClose);
  bool noSimplification = option != NULL_var;
  option = nullptr;
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVIPrtManageFeatBuild_var manager(spec.get());
  auto body = [&]() {
    // A managed build hands its results to the build manager and stores nothing itself.
    int managed = 0;
    if (manager) {
      manager->StartBuild();
      managed = manager->IsDeferredResult();
    }
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVISpecObject_var resultOut = inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
    if (resultOut && ZOVIGeometricalElement_var(resultOut.get()) && !managed)
      ZOVPrtGeneralBuildServices::DeleteScope(spec.get(), 1, 0);

    ZOVISpecObject_var element = GetCloseElement();
    if (!element) ThrowCloseInput();
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(element->GetImplementationValue("ZOVGeometry"));
    ZOVBody_var skin(geometry && geometry->Size() ? dynamic_cast<ZOVBody*>((*geometry)[1].get()) : nullptr);
    if (!skin) ThrowCloseInput();

    CloseRun run;
    run.Read(spec);
    const int level = run.AddModification(ModifCloseSurface1);

    // The closed solid, as the feature's own shape, from the close element.
    ZOVIMfProcReport_var report(spec.get());
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(element.get()));
    keys.Append(MfKeyNone);
    if (report) {
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 2);
      ColourReport(spec, level);
    }
    if (managed && manager) manager->SetReportInputs(objects, keys);
    run.OpenTopData(spec);

    // The skin placed where the build manager says (a pattern instance, a transformed set).
    ZOVMathTransformation placement = manager ? manager->GetTransformation() : ZOVMathTransformation();
    if (!placement.IsIdentity()) {
      std::unique_ptr<ZOVDynTransformation> move(ZOVDynCreateTransformation(factory, run.topData.get(), skin));
      if (move) {
        move->SetMode(0);
        move->SetTransformation(placement);
        move->Run();
        skin = move->GetResult();
      }
      manager->SetTransformation(ZOVMathTransformation());
    }
    if (!skin) ThrowCloseInput();

    run.close.reset(ZOVCreateCloseOperator(factory, skin, run.topData.get()));
    if (!run.close) ThrowCloseInput();
    run.booleanJournal.reset(new ZOVRoxJournalList(run.config));
    if (bodyIn && !managed && !noSimplification)
      run.close->SetBooleanOperation(ZOVBooleanUnion, bodyIn, run.booleanJournal.get());
    double tolerance = GetCloseTolerance();
    if (tolerance != -1.0) run.close->SetTolerance(tolerance);
    run.close->Run();
    ZOVBody_var closed(run.close->GetResult());
    run.StoreConfiguration(spec);
    ZOVRoxJournalList* reportJournal = report ? report->GetJournal() : nullptr;
    if (level >= 1) RewriteJournal(reportJournal, skin);
    // An operator that closed nothing is a failure, not a result: the previous one stays.
    if (!closed) ThrowCloseInput();

    if (managed) {
      if (manager) {
        manager->SetResult(closed);
        manager->SetJournal(reportJournal);
      }
      return;
    }
    // The closed solid as the feature's own shape, in the feature's first scope.
    if (!manager || manager->IsTrimSupportApplicable()) {
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, closed, level >= 1 ? MfShapeReport : MfResultReport, 0,
                                                  run.topData.get());
    } else {
      manager->SetResult(closed);
      if (reportJournal) reportJournal->Tass();
      manager->SetJournal(reportJournal);
    }

    // The result: the solid combined with the shape before the feature, or the solid alone.
    objects.RemoveAll();
    keys.RemoveAll();
    objects.Append(ZOVBaseUnknown_var(spec.get()));
    keys.Append(MfKeyNone);
    if (bodyIn && featureIn) {
      objects.Append(ZOVBaseUnknown_var(featureIn.get()));
      keys.Append(MfKeyNone);
    }
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
    ColourReport(spec, level);
    ZOVBody_var combined;
    if (bodyIn && noSimplification) {
      run.booleanData.reset(new ZOVTopData(run.config, run.booleanJournal.get()));
      std::unique_ptr<ZOVDynBoolean> boolean(
          ZOVVebbCreateDynBoolean(factory, run.booleanData.get(), ZOVBooleanUnion, bodyIn, closed));
      if (boolean) {
        boolean->SetResultSimplification(1);
        try {
          boolean->Run();
          combined = boolean->GetResult();
        } catch (ZOVError* e) {
          e->Flush();
        }
      }
      if (!combined) ThrowCloseInput();
    } else if (bodyIn) {
      combined = run.close->GetBooleanResult();
    } else {
      combined = ZOVMfTopoServices::CopyBody(closed);
    }
    if (!combined) ThrowCloseInput();
    ZOVRoxJournalList* journal = bodyIn ? run.booleanJournal.release() : nullptr;
    if (journal && (!report || FAILED(report->SetJournal(journal)))) delete journal;
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, combined, MfResultReport, 1);
  };
  auto onError = [&](ZOVError* e) -> ZOVError* {
    if (e->GetId() == ZOVTopErrors::NotClosedSkin.id) {
      ZOVIPrtClose_var close(spec.get());
      if (close) close->SetBuildErrorFlag(1);
    }
    return e;
  };
  ZOVPrtContextualBuild::Frame frame;
  frame.debugReports = false;
  return ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, onError, frame);
}
