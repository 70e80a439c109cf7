// The mirror's feature object: the body before it (or the result of the one feature it lists)
// reflected through its plane and united with the body before it. With design intent, each listed
// pad or pocket is rebuilt reflected on the body before the mirror and combined with it as its
// source is.
#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMirror.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVDynTransformation.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVPlane.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtExplodeServices.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtOwnBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVReportMergeInfo.h"
#include "ZOVTopData.h"
#include "ZOVTopPattern.h"

class ZOVPrtMirror : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtMirror() = default;
  ~ZOVPrtMirror() override = default;

  int Build() override;
  int BuildShape() override {
    Build();
    return 1;
  }

  // --- ZOVIMirror
  void SetSymPlane(ZOVISpecObject_var iPlane) {
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVISpecAttrAccess_var access(spec.get());
    if (!access) return;
    ZOVIDescendants_var children(spec.get());
    ZOVISpecObject_var old = GetSymPlane();
    if (old && ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old)) children->RemoveChild(old);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorSymPlane();
    if (old) access->UnsetAttributeValue(key);
    if (!iPlane) return;
    access->SetSpecObject(key, iPlane.get(), 0);
    if (ZOVIMfBRep_var(iPlane.get()) && children) children->AddChild(iPlane);
  }
  ZOVISpecObject_var GetSymPlane() {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorSymPlane();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
    return access->GetSpecObject(key);
  }
  ZOVListValZOVISpecObject_var* GetListSpec() {
    auto* list = new ZOVListValZOVISpecObject_var;
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (access) GetSpecListFromAttribute(access, *list, ZOVKeySetPym::GetKeyMirrorListSpec());
    return list;
  }
  int AddToListSpec(ZOVISpecObject_var iFeature) {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (!access) return 1;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorListSpec();
    if (iFeature)
      access->SetSpecObject(key, iFeature.get(), 0);
    else
      access->UnsetAttributeValue(key);
    return 1;
  }
  int GetIfDesignIntent() {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (!access) return 0;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorDesignIntent();
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) return access->GetInteger(key);
    ZOVISpecAttrKey* tool = ZOVKeySetPym::GetKeyPatternGenerTool();
    return access->HasAttribute(tool) && access->TestAttributeValue(tool) && access->GetSpecObject(tool) ? 1 : 0;
  }
  // Writes the design intent; the generating tool, if any, stays.
  int SetDesignIntent(int iDesignIntent) {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorDesignIntent();
    if (!access || !access->HasAttribute(key)) return 0;
    access->SetInteger(key, iDesignIntent);
    return 1;
  }
};

ZOVImplementClass(ZOVPrtMirror, DataExtension, ZOVBaseUnknown, "Mirror");
ZOVImplementTIE(ZOVIMirror, ZOVPrtMirror);

namespace {

// What one build holds, released on every exit.
struct MirrorRun {
  ZOVSoftwareConfiguration* config = nullptr;
  std::unique_ptr<ZOVTopData> shapeData, resultData;
  ~MirrorRun() {
    if (config) config->Release();
  }
};

// The result of a listed feature: its result-out body.
ZOVBody* ResultOf(const ZOVISpecObject_var& iFeature) { return ZOVMfNaming::GetBody(iFeature.get(), MfResultReport); }

}  // namespace

int ZOVPrtMirror::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto body = [&]() {
    ZOVISpecAttrAccess_var access(spec.get());
    if (!access) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    std::unique_ptr<ZOVListValZOVISpecObject_var> list(GetListSpec());
    // A mirror of the body needs a body before it.
    if (list->Size() == 0 && (!featureIn || !bodyIn)) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));

    MirrorRun run;
    int store = 0;
    run.config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
    if (run.config) run.config->AddModification(ModifMirrorID);

    // What to reflect: the body before the mirror, or the result of the listed feature; a list
    // must hold something that can be replicated.
    ZOVISpecObject_var source = featureIn;
    ZOVBody_var reflected = bodyIn;
    if (list->Size()) {
      bool patternable = false;
      for (const ZOVISpecObject_var& f : *list) {
        ZOVIShapeFeatureProperties_var properties(f.get());
        if (properties && properties->CanBePatterned() == 1) patternable = true;
      }
      if (!patternable) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
      source = (*list)[1];
      reflected = ResultOf(source);
      if (!reflected) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    }
    ZOVISpecObject_var planeElement = GetSymPlane();
    if (!planeElement) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    ZOVPlane_var plane = ZOVPrtGetElementPlane(planeElement.get());
    if (!plane) ZOVThrow(new ZOVPrtInputError("PrtInt3"));

    ZOVGeoFactory* factory = ZOVPrtPatternServices::GetGeometryFactory(spec);
    ZOVIMfProcReport_var report(spec.get());

    if (list->Size() && GetIfDesignIntent() == 1) {
      if (!featureIn || !bodyIn) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
      ZOVISpecAttrKey* inKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN();
      ZOVISpecObject_var resultIn = access->HasAttribute(inKey) ? access->GetSpecObject(inKey, 0) : ZOVISpecObject_var();
      const ZOVMathTransformation symmetry = ZOVMathTransformation::Mirror(plane->GetMathPlane());
      ZOVListValZOVBaseUnknown_var objects;
      ZOVListValZOVUnicodeString keys;
      objects.Append(ZOVBaseUnknown_var(spec.get()));
      keys.Append(MfKeyNone);
      objects.Append(ZOVBaseUnknown_var(featureIn.get()));
      keys.Append(MfKeyNone);
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
      run.resultData.reset(new ZOVTopData(run.config, report ? report->GetJournal() : nullptr));
      ZOVBody_var result = bodyIn;
      ZOVListPtrZOVMathTransformation moves;
      int n = 0;
      for (const ZOVISpecObject_var& f : *list) {
        if (ZOVISketch_var(f.get())) continue;
        std::vector<ZOVPrtRebuiltCopy> copy(1);
        ZOVPrtExplodeServices::RebuildCopy(f, symmetry, resultIn, copy[0]);
        ZOVReportMergeInfo record(++n, 0);
        ZOVListPtrZOVRoxJournalInfo infos;
        infos.Append(&record);
        result = ZOVPrtPatternBase::CombineCopies(factory, run.resultData.get(), f, copy[0].body, result, moves, infos, copy);
      }
      if (store && run.config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, run.config, store);
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, run.resultData.get());
      return;
    }

    // The reflection, as the mirror's own shape.
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(source.get()));
    keys.Append(MfKeyNone);
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 2);
    run.shapeData.reset(new ZOVTopData(run.config, report ? report->GetJournal() : nullptr));
    std::unique_ptr<ZOVDynTransformation> reflection(ZOVCreateDynTransformation(factory, run.shapeData.get(), reflected));
    if (!reflection) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    reflection->SetAffinity(plane->GetMathPlane(), -1.0);
    reflection->SetMode(1);
    reflection->Run();
    ZOVBody_var image(reflection->GetResult());
    if (!image) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, image, MfShapeReport, 2, run.shapeData.get());

    // The result: the reflection united with the body before the mirror.
    objects.RemoveAll();
    keys.RemoveAll();
    objects.Append(ZOVBaseUnknown_var(spec.get()));
    keys.Append(MfKeyNone);
    if (featureIn) {
      objects.Append(ZOVBaseUnknown_var(featureIn.get()));
      keys.Append(MfKeyNone);
    }
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
    ZOVBody_var result = image;
    if (bodyIn) {
      run.resultData.reset(new ZOVTopData(run.config, report ? report->GetJournal() : nullptr));
      std::unique_ptr<ZOVDynBoolean> boolean(
          ZOVCreateDynBoolean(factory, run.resultData.get(), ZOVBooleanUnion, bodyIn, image));
      if (!boolean) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
      boolean->Run();
      result = boolean->GetResult();
      if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    }
    if (store && run.config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, run.config, store);
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, run.resultData.get());
    if (list->Size() == 1) ZOVPrtPatternServices::ReportAttributeOnPatternFace((*list)[1], spec);
  };
  return ZOVPrtOwnBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; });
}
