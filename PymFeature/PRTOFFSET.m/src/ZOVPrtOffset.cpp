// The thick surface's feature object: its surface element (a surface feature, or faces of a result)
// thickened between its bottom and top offsets, united with the shape before it; in an empty body the
// thick solid itself. The top offset goes along the element's normal, the bottom one against it; the
// side flag swaps them.
#include <cmath>
#include <memory>

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIOffset.h"
#include "ZOVIOffsetSubElemSkin.h"
#include "ZOVIPrtOffset.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfTopoServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVThickSurfacePlus.h"
#include "ZOVThickenOp.h"
#include "ZOVTopData.h"

class ZOVPrtOffset : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtOffset() = default;
  ~ZOVPrtOffset() override = default;

  int Build() override { return BuildThickSurface(0); }
  int BuildShape() override {
    BuildThickSurface(0);
    return 1;
  }
  int IsFastRunActivableForTheFeature() override {
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifFastUpdateThickSurface) >= 10 ? 1 : 0;
  }
  HRESULT GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) override {
    return GetInputBodiesFastRunInitContext(oActive, oContextMode, oOperatorMode);
  }
  // A preview builds the same way; every error is dropped.
  int ComputePreview() {
    BuildThickSurface(1);
    return 1;
  }

  // --- ZOVIOffset
  void SetTopOffset(double iValue) { SetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceTopOffset(), iValue); }
  void SetBotOffset(double iValue) { SetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceBotOffset(), iValue); }
  double GetTopOffset() { return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceTopOffset()); }
  double GetBotOffset() { return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceBotOffset()); }
  ZOVISpecObject_var GetSurface() { return GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSurfaceSurface()); }
  void SetSurface(ZOVISpecObject_var iSurface);
  int GetIsensOffset() { return Integer(ZOVKeySetPym::GetKeyThickSurfaceIsensOffset(), 0); }
  void InvertIsensOffset() {
    const int side = GetIsensOffset();
    if (side == 0 || side == 1) Access()->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceIsensOffset(), 1 - side);
  }
  ZOVIVogParm_var GetBotOffsetParm() {
    return ZOVIVogParm_var(GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSurfaceBotOffset()).get());
  }
  ZOVIVogParm_var GetTopOffsetParm() {
    return ZOVIVogParm_var(GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSurfaceTopOffset()).get());
  }
  HRESULT GetSmoothingMode(int& oMode) { return Read(ZOVKeySetPym::GetKeyThickSurfaceSmoothing(), oMode); }
  HRESULT SetSmoothingMode(int iMode) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || iMode < 0 || iMode > 2) return E_FAIL;
    access->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceSmoothing(), iMode);
    ZOVIVogParm_var deviation;
    if (SUCCEEDED(GetMaxDeviationParm(deviation)) && deviation) deviation->SetSecondaryState(iMode == 1 ? 3 : 0);
    return 0;
  }
  HRESULT GetConstantThicknessMode(int& oMode) { return Read(ZOVKeySetPym::GetKeyThickSurfaceConstantThickness(), oMode); }
  HRESULT SetConstantThicknessMode(int iMode) { return WriteFlag(ZOVKeySetPym::GetKeyThickSurfaceConstantThickness(), iMode); }
  HRESULT GetMaxDeviation(double& oDeviation) {
    oDeviation = 0.0;
    ZOVIParmAsStored_var stored(GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSurfaceMaxDeviation()).get());
    if (!stored) return E_FAIL;
    oDeviation = stored->ValueStored();
    return 0;
  }
  HRESULT GetMaxDeviationParm(ZOVIVogParm_var& oParm) {
    ZOVISpecObject_var parm = GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSurfaceMaxDeviation());
    if (!parm) return E_FAIL;
    oParm = ZOVIVogParm_var(parm.get());
    return 0;
  }
  HRESULT SetMaxDeviation(double iDeviation) {
    ZOVIParmAsStored_var stored(GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSurfaceMaxDeviation()).get());
    if (!stored) return E_FAIL;
    stored->ValuateStored(iDeviation);
    return 0;
  }
  HRESULT GetTangencyContinuityMode(int& oMode) {
    return Read(ZOVKeySetPym::GetKeyThickSurfaceTangencyContinuityMode(), oMode);
  }
  HRESULT SetTangencyContinuityMode(int iMode) {
    return WriteFlag(ZOVKeySetPym::GetKeyThickSurfaceTangencyContinuityMode(), iMode);
  }
  HRESULT SetLocalRegularization(int& iValue) {
    return SetOptionalBoolean(Access(), ZOVKeySetPym::GetKeyThickSurfaceLocalRegularization(), iValue);
  }
  HRESULT GetLocalRegularization(int& oValue) {
    oValue = 0;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThickSurfaceLocalRegularization();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
    oValue = access->GetBoolean(key) ? 1 : 2;
    return 0;
  }

  int BuildThickSurface(int iPreview);

 private:
  void AppendSubElemSkins(ZOVThickSurfacePlus* iThick, const ZOVISpecObject_var& iElement, ZOVBody* iSkin);
  // The smoothing, healing and sub-element-skin settings of the newer operator.
  void NewerSettings(ZOVThickSurfacePlus* iThick, const ZOVISpecObject_var& iElement, ZOVBody* iSkin, double iFirst,
                     double iSecond, int iLevel);

 public:

 private:
  int Integer(ZOVISpecAttrKey* iKey, int iDefault) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return iDefault;
    return access->GetInteger(iKey);
  }
  HRESULT Read(ZOVISpecAttrKey* iKey, int& oValue) {
    oValue = 0;
    if (!Access()) return E_FAIL;
    oValue = Integer(iKey, 0);
    return 0;
  }
  HRESULT WriteFlag(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !iKey || (iValue != 0 && iValue != 1)) return E_FAIL;
    access->SetInteger(iKey, iValue);
    return 0;
  }
};

ZOVImplementClass(ZOVPrtOffset, DataExtension, ZOVBaseUnknown, "ThickSurface");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtOffset);
ZOVImplementTIE(ZOVIOffset, ZOVPrtOffset);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtOffset);

namespace {

[[noreturn]] void ThrowNoSkin() { ZOVThrow(new ZOVPrtCloseInputError("PrtCloseInp1")); }

// Objects of one build, released on every exit.
struct OffsetRun : ZOVPrtContextualBuildData {
  std::unique_ptr<ZOVThickSurfacePlus> thick;
  std::unique_ptr<ZOVRoxJournalList> booleanJournal;
  ~OffsetRun() {
    thick.reset();
  }
};

}  // namespace

void ZOVPrtOffset::SetSurface(ZOVISpecObject_var iSurface) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThickSurfaceSurface();
  ZOVISpecObject_var old = GetSurface();
  // A reference designating the cells the current one designates changes nothing.
  if (ZOVIMfBRep_var(old.get()) && ZOVPrtSameBRep(old, iSurface)) return;
  ZOVIDescendants_var children(GetSpecObject().get());
  if (old) {
    access->UnsetAttributeValue(key);
    if (ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old.get())) children->RemoveChild(old.get());
  }
  access->SetSpecObject(key, iSurface.get(), 0);
  if (iSurface && ZOVIMfBRep_var(iSurface.get()) && children) children->AddChild(iSurface.get());
}

void ZOVPrtOffset::AppendSubElemSkins(ZOVThickSurfacePlus* iThick, const ZOVISpecObject_var& iElement, ZOVBody* iSkin) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVIPrtOffset_var data(GetSpecObject().get());
  int propagation = 0;
  if (data) data->GetSubElemSkinTangencyPropagation(propagation);
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThickSurfaceThickSurfaceSubElemSkin();
  const bool turned = GetIsensOffset() == 1;
  for (int i = 1; access && i <= access->GetListSize(key); ++i) {
    ZOVIOffsetSubElemSkin_var skin(access->GetSpecObject(key, i).get());
    ZOVISpecObject_var face = skin ? skin->GetInitFace() : ZOVISpecObject_var();
    if (!face || !ZOVIMfRsur_var(face.get())) continue;
    double first = -skin->GetBotOffset(), second = skin->GetTopOffset();
    if (turned) first = -first, second = -second;
    // A face reference as element decodes in its own result.
    ZOVListPtrZOVCell cells;
    ZOVPrtCellsInBody(face, ZOVIMfRsur_var(iElement.get()) ? ZOVISpecObject_var() : iElement, iSkin, cells);
    for (ZOVCell* c : cells)
      if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) iThick->Append(f, first, second);
  }
  if (propagation == 1) iThick->SetSpecialOffsetFacesPropagation(1);
}

void ZOVPrtOffset::NewerSettings(ZOVThickSurfacePlus* iThick, const ZOVISpecObject_var& iElement, ZOVBody* iSkin,
                                 double iFirst, double iSecond, int iLevel) {
  const double tolerance = GetLengthTolerance();
  int smoothing = 0, constant = 0;
  GetSmoothingMode(smoothing);
  GetConstantThicknessMode(constant);
  if (smoothing == 1) {
    double deviation = 0.0;
    GetMaxDeviation(deviation);
    if (constant == 0 && ((std::abs(iSecond) <= tolerance && deviation >= std::abs(iFirst)) ||
                          (std::abs(iFirst) <= tolerance && deviation >= std::abs(iSecond))))
      ZOVThrow(new ZOVPrtOffsetInputError("PrtOffsetInp4"));
    iThick->SetOffsetMixte(1);
    iThick->SetDeviationMode(1);
    iThick->SetDeviationAllowed(deviation);
  } else if (smoothing == 2) {
    iThick->SetOffsetMixte(1);
  }
  if (smoothing == 1 || smoothing == 2) {
    if (constant == 0) iThick->SetConstantThickness(0);
    int regularization = 0;
    GetLocalRegularization(regularization);
    if (regularization == 1 || regularization == 2) iThick->SetLocalRegularization(regularization == 1);
  }
  int continuity = 0;
  if (ZOVPrtSwitch(ZOVSwitch_prt_thick_tangency_prop) && SUCCEEDED(GetTangencyContinuityMode(continuity)) &&
      continuity == 1)
    iThick->SetG1HealingMode(0);
  // Sub-element skins: faces of the element with offsets of their own.
  if (iLevel >= 15) AppendSubElemSkins(iThick, iElement, iSkin);
}

int ZOVPrtOffset::BuildThickSurface(int iPreview) {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  auto body = [&]() {
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVISpecObject_var element = GetSurface();
    if (!element) ThrowNoSkin();

    OffsetRun run;
    run.Read(spec);
    run.AddModification(ModifThickSurface1, true);
    run.AddModification(ModifFastUpdateThickSurface, true);
    double first = -GetBotOffset(), second = GetTopOffset();
    if (GetIsensOffset() == 1) first = -first, second = -second;
    const double tolerance = GetLengthTolerance();
    if (std::abs(second - first) <= tolerance) ZOVThrow(new ZOVPrtShellInputError("PrtShellInp2"));

    // The thick solid, as the feature's own shape, from the surface element.
    ZOVIMfProcReport_var report(spec.get());
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(element.get()));
    keys.Append(MfKeyNone);
    if (report && !iPreview) ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 0);
    run.OpenTopData(spec, !iPreview);
    ZOVBody_var skin(GetBodyOfElement(element, factory, run.topData.get()));
    if (!skin) ThrowNoSkin();
    // Stored at thick-surface level 4 or more, the newer operator with its smoothing and skins.
    const int level = run.config ? run.config->GetModificationLevel(ModifThickSurface1) : 0;
    if (level >= 4) {
      run.thick.reset(ZOVCreateThickSurfacePlus(factory, run.topData.get(), skin, first, second));
    } else if (ZOVThickenOp* older = ZOVCreateThickenOp(factory, skin, first, second, run.topData.get())) {
      run.thick.reset(older);
      older->SetSharpBorderMode(level >= 1 ? 1 : 0);
      if (level >= 3) older->SetNoSimplify();
    }
    if (!run.thick) ThrowNoSkin();
    if (level >= 4) NewerSettings(run.thick.get(), element, skin, first, second, level);

    if (!iPreview) {
      run.booleanJournal.reset(new ZOVRoxJournalList(run.config));
      if (bodyIn) run.thick->SetBooleanOperation(ZOVBooleanUnion, bodyIn, run.booleanJournal.get());
    }
    run.thick->Run();
    ZOVBody_var solid(run.thick->GetResult());
    if (!solid) ZOVThrow(new ZOVPrtInputError("PrtInp5"));
    if (iPreview) return;
    run.StoreConfiguration(spec);
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, solid, MfShapeReport, 0, run.topData.get());

    // The result: the thick solid united with the shape before the feature, or the solid alone.
    objects.RemoveAll();
    keys.RemoveAll();
    objects.Append(ZOVBaseUnknown_var(spec.get()));
    keys.Append(MfKeyNone);
    if (bodyIn && featureIn) {
      objects.Append(ZOVBaseUnknown_var(featureIn.get()));
      keys.Append(MfKeyNone);
    }
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
    ZOVBody_var combined(bodyIn ? run.thick->GetBooleanResult() : ZOVMfTopoServices::CopyBody(solid));
    // A boolean that gave nothing is a failure, not a result: the previous one stays.
    if (!combined) ZOVThrow(new ZOVPrtInputError("PrtInp5"));
    ZOVRoxJournalList* journal = bodyIn ? run.booleanJournal.release() : nullptr;
    if (journal && (!report || FAILED(report->SetJournal(journal)))) delete journal;
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, combined, MfResultReport, 1);
  };
  if (iPreview) {
    ZOVTry { body(); }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    return 1;
  }
  return ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; });
}
