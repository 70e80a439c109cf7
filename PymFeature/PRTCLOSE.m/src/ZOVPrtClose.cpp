// The close surface's feature object: its close element (a skin) closed into a solid, united with
// the shape before it (by the close operator's own boolean, or with "NoSimplifBoolClose" by a
// separate one that merges the faces of one surface); in an empty body the solid itself.
#include <memory>

#include "ZOVCloseOperator.h"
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
#include "ZOVPrtOwnBuild.h"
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
  double GetCloseTolerance() {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    double tolerance = 0.0;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCloseSurfaceCloseTolerance();
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetDoubleValue(key, tolerance);
    return tolerance;
  }
};

ZOVImplementClass(ZOVPrtClose, DataExtension, ZOVBaseUnknown, "CloseSurface");
ZOVImplementTIE(ZOVIClose, ZOVPrtClose);

namespace {

[[noreturn]] void ThrowCloseInput() { ZOVThrow(new ZOVPrtCloseInputError("PrtCloseInp1")); }

// Objects of one build, released on every exit.
struct CloseRun {
  ZOVSoftwareConfiguration* config = nullptr;
  std::unique_ptr<ZOVTopData> topData, booleanData;
  std::unique_ptr<ZOVCloseOperator> close;
  std::unique_ptr<ZOVRoxJournalList> booleanJournal;
  ~CloseRun() {
    close.reset();
    if (config) config->Release();
  }
};

}  // namespace

int ZOVPrtClose::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVISpecAttribute_var option = spec->GetAttribute(PrtNoSimplifBoolClose);
  bool noSimplification = option != NULL_var;
  option = nullptr;
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  auto body = [&]() {
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();

    ZOVISpecObject_var element = GetCloseElement();
    if (!element) ThrowCloseInput();
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(element->GetImplementationValue("ZOVGeometry"));
    ZOVBody_var skin(geometry && geometry->Size() ? dynamic_cast<ZOVBody*>((*geometry)[1].get()) : nullptr);
    if (!skin) ThrowCloseInput();

    CloseRun run;
    int justCreated = 0;
    run.config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &justCreated);
    if (run.config) run.config->AddModification(ModifCloseSurface1);

    // The closed solid, as the feature's own shape, from the close element.
    ZOVIMfProcReport_var report(spec.get());
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(element.get()));
    keys.Append(MfKeyNone);
    if (report) ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 2);
    run.topData.reset(new ZOVTopData(run.config, report ? report->GetJournal() : nullptr));
    run.close.reset(ZOVCreateCloseOperator(factory, skin, run.topData.get()));
    if (!run.close) ThrowCloseInput();
    run.booleanJournal.reset(new ZOVRoxJournalList(run.config));
    if (bodyIn && !noSimplification) run.close->SetBooleanOperation(ZOVBooleanUnion, bodyIn, run.booleanJournal.get());
    double tolerance = GetCloseTolerance();
    if (tolerance != -1.0) run.close->SetTolerance(tolerance);
    run.close->Run();
    ZOVBody_var closed(run.close->GetResult());
    if (justCreated && run.config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, run.config, justCreated);
    // An operator that closed nothing is a failure, not a result: the previous one stays.
    if (!closed) ThrowCloseInput();
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, closed, MfShapeReport, 2, run.topData.get());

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
    ZOVBody_var combined;
    if (bodyIn && noSimplification) {
      run.booleanData.reset(new ZOVTopData(run.config, run.booleanJournal.get()));
      std::unique_ptr<ZOVDynBoolean> boolean(
          ZOVCreateDynBoolean(factory, run.booleanData.get(), ZOVBooleanUnion, bodyIn, closed));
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
  return ZOVPrtOwnBuild::Run(this, spec, {0, 1}, body, onError);
}
