// The mirror's feature object: the body before it (or the result of the one feature it lists)
// reflected through its plane and united with the body before it. With design intent, each listed
// pad or pocket is rebuilt reflected on the body before the mirror and combined with it as its
// source is. A list mirrored as result (prt_patternlist_asresult, no design intent) reflects each
// listed feature's own contribution and combines it with the body in turn. A listed pattern mirrored
// as result (prt_mirror_as_result) reflects what its chain adds or removes.
#include <memory>
#include <string>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMirror.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtMirror.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVIThread.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtSwitches.h"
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
#include "ZOVPrtMirrorGenerTool.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtMirrorPatternChain.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVReportMergeInfo.h"
#include "ZOVTopData.h"
#include "ZOVTopOperatorErrors.h"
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
  // Outside the as-result regime nothing changes (0). Else -1 for a value other than 0 and 1; the
  // value is written where the "DesignIntent" key exists (0), and 0 drops the generating tool while
  // 1 makes a new one with new copies of the list (failures swallowed); -1 without the key.
  int SetDesignIntent(int iDesignIntent) {
    if (!InAsResultRegime()) return 0;
    if (iDesignIntent != 0 && iDesignIntent != 1) return -1;
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorDesignIntent();
    int result = -1;
    if (access && access->HasAttribute(key)) {
      access->SetInteger(key, iDesignIntent);
      result = 0;
    }
    if (iDesignIntent == 0) {
      RemoveGenerTool();
      return result;
    }
    ZOVTry {
      std::unique_ptr<ZOVListValZOVISpecObject_var> list(GetListSpec());
      RemoveGenerTool();
      SetListInput(*list);
    }
    ZOVCatch(ZOVError, err) { err->Flush(); }
    ZOVEndTry;
    return result;
  }
  // Whether this host's level services call the mirror compatible across generations: never.
  virtual int IsCrossGenerationCompatible() { return 0; }
  // prt_mirror_as_result set, no cross-generation compatibility and a stored level from 3 (a mirror
  // without stored configuration counts 0).
  bool InAsResultRegime() {
    if (!ZOVPrtSwitch(ZOVSwitch_prt_mirror_as_result) || IsCrossGenerationCompatible()) return false;
    return ZOVMfAlgoConfigServices::GetLevel(GetSpecObject().get(), ModifMirrorID) >= 3;
  }

  // --- ZOVIPrtPattern, as the pattern engine asks a mirror: one instance, the plane's symmetry.
  ZOVMathGridOfVectors* GetTransfo();
  int GetRotation(ZOVMathTransformation& ioRotation, int, int) { return GetGeneralTransformation(ioRotation); }
  int GetGeneralTransformation(ZOVMathTransformation& ioTransformation);
  // The feature entering the mirror.
  ZOVISpecObject_var GetItem();
  // The listed features, else the item.
  void GetItemList(ZOVListValZOVISpecObject_var& ioItems);
  HRESULT ModifyItem(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  ZOVMathPoint GetAnchorPoint() { return ZOVMathPoint(0, 0, 0); }
  void LinearToPlaneIdentification(int, int&, int&) {}
  void PlaneToLinearIdentification(int, int, int&) {}
  int GetScopeIdentification(int, int&, int&) { return 0; }
  int GetTransfoIdentification(int, int, int&) { return 0; }
  ZOVISpecObject_var GetSite() { return ZOVISpecObject_var(); }
  unsigned char GetIfSimpleGeometry() { return 0; }
  void SetSimpleGeometry(unsigned char) {}
  // prt_patternlist_asresult: more than one copied feature; else whether a generating tool is held.
  unsigned char GetIfPatternOfList();
  HRESULT ModifyContext(int) { return E_FAIL; }
  int GetContext() { return 0; }
  HRESULT GetContext(int&) { return E_FAIL; }
  HRESULT GetNumberOfInstances(int& oCount1, int& oCount2) {
    oCount1 = oCount2 = 1;
    return S_OK;
  }
  unsigned char GetIfPatternOfBody();
  // The copies of the list brought in line with their sketches; always 0.
  HRESULT UpdateCoherence(ZOVListValZOVISpecObject_var, int& oChanged) {
    ZOVPrtMirrorGenerTool::UpdateCoherence(GetSpecObject(), oChanged);
    return S_OK;
  }
  HRESULT GetIfPatternOfCurrentSolid(unsigned char& oYes);
  HRESULT UpdateDesignIntentAttribute() { return E_NOTIMPL; }
  HRESULT IsInstanceAtLocationDeactivated(int&, int&, unsigned char&) { return E_NOTIMPL; }

  // --- ZOVIPrtMirror
  HRESULT SetListInput(const ZOVListValZOVISpecObject_var& iList) {
    HRESULT rc = E_FAIL;
    ZOVTry { rc = ZOVPrtMirrorGenerTool::SetListInput(GetSpecObject(), iList); }
    ZOVCatch(ZOVError, err) {
      err->Flush();
      rc = E_FAIL;
    }
    ZOVEndTry;
    return rc;
  }
  HRESULT RemoveGenerTool() { return ZOVPrtMirrorGenerTool::RemoveGenerTool(GetSpecObject()); }
  // The generating tool, null without; "PrtInt5" without attribute access.
  ZOVISpecObject_var GetGenerTool();
  // 1 for a mirror stamped below level 3 under prt_mirror_as_result (no cross-generation
  // compatibility, attribute access); else 0.
  int IsOldMirrorAsResult();
  int BuildGenerTool() {
    ZOVISpecObject_var spec = GetSpecObject();
    if (!spec || !ZOVPrtMirrorGenerTool::GetGenerTool(spec)) return 0;
    spec->Update(NULL_var);
    return IsDeactivated() ? 1 : 0;
  }
};

ZOVImplementClass(ZOVPrtMirror, DataExtension, ZOVBaseUnknown, "Mirror");
ZOVImplementTIE(ZOVIMirror, ZOVPrtMirror);
ZOVImplementTIE(ZOVIPrtMirror, ZOVPrtMirror);

ZOVISpecObject_var ZOVPrtMirror::GetGenerTool() {
  if (!ZOVISpecAttrAccess_var(GetSpecObject().get())) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return ZOVPrtMirrorGenerTool::GetGenerTool(GetSpecObject());
}

int ZOVPrtMirror::IsOldMirrorAsResult() {
  if (!ZOVPrtSwitch(ZOVSwitch_prt_mirror_as_result) || IsCrossGenerationCompatible()) return 0;
  if (!ZOVISpecAttrAccess_var(GetSpecObject().get())) return 0;
  return ZOVMfAlgoConfigServices::GetLevel(GetSpecObject().get(), ModifMirrorID) < 3 ? 1 : 0;
}

ZOVMathGridOfVectors* ZOVPrtMirror::GetTransfo() {
  ZOVISpecObject_var element = GetSymPlane();
  ZOVPlane_var plane = element ? ZOVPrtGetElementPlane(element.get()) : ZOVPlane_var();
  const ZOVMathTransformation symmetry = ZOVMathTransformation::Mirror(plane ? plane->GetMathPlane() : ZOVMathPlane());
  auto* grid = new ZOVMathGridOfVectors(1, 1);
  grid->SetVector(0, 0, symmetry.GetVector());
  return grid;
}

int ZOVPrtMirror::GetGeneralTransformation(ZOVMathTransformation& ioTransformation) {
  ZOVISpecObject_var element = GetSymPlane();
  ZOVPlane_var plane = element ? ZOVPrtGetElementPlane(element.get()) : ZOVPlane_var();
  if (!plane) return 0;
  ioTransformation = ZOVMathTransformation::Mirror(plane->GetMathPlane());
  return 1;
}

ZOVISpecObject_var ZOVPrtMirror::GetItem() {
  ZOVIShapeInOutAccess_var inOut(GetSpecObject().get());
  return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

void ZOVPrtMirror::GetItemList(ZOVListValZOVISpecObject_var& ioItems) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> listed(GetListSpec());
  for (const ZOVISpecObject_var& f : *listed)
    if (f) ioItems.Append(f);
  if (!listed->Size())
    if (ZOVISpecObject_var item = GetItem()) ioItems.Append(item);
}

unsigned char ZOVPrtMirror::GetIfPatternOfList() {
  if (ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult)) {
    ZOVListValZOVISpecObject_var items;
    GetItemList(items);
    return items.Size() > 1 ? 1 : 0;
  }
  return ZOVPrtMirrorGenerTool::GetGenerTool(GetSpecObject()) ? 1 : 0;
}

unsigned char ZOVPrtMirror::GetIfPatternOfBody() {
  ZOVISpecObject_var item = GetItem();
  if (!item) return 0;
  ZOVIShapeInOutAccess_var inOut(GetSpecObject().get());
  if (!inOut) return ZOVIMechanicalTool_var(item.get()) ? 1 : 0;
  ZOVISpecObject_var in = inOut->GetFeatureInOnCurrentContext();
  return in && in->IsEqual(item.get()) ? 1 : 0;
}

HRESULT ZOVPrtMirror::GetIfPatternOfCurrentSolid(unsigned char& oYes) {
  oYes = 0;
  ZOVISpecObject_var spec = GetSpecObject();
  if (ZOVMfAlgoConfigServices::GetLevel(spec.get(), ModifMirrorID) >= 3) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> listed(GetListSpec());
    if (GetIfPatternOfList() || listed->Size() == 1) return E_FAIL;
  }
  ZOVISpecObject_var item = GetItem();
  ZOVIShapeInOutAccess_var inOut(spec.get());
  if (!item || !inOut) return E_FAIL;
  ZOVISpecObject_var in = inOut->GetFeatureInOnCurrentContext();
  oYes = in && in->IsEqual(item.get()) ? 1 : 0;
  return S_OK;
}

namespace {

// What one build holds, released on every exit.
struct MirrorRun {
  ZOVPrtConfigurationHolder config;  // first made, last released: the data below use it
  std::unique_ptr<ZOVTopData> shapeData, resultData;
};

// The result of a listed feature: its result-out body.
ZOVBody* ResultOf(const ZOVISpecObject_var& iFeature) { return ZOVMfNaming::GetBody(iFeature.get(), MfResultReport); }

// A report of the build listing the objects (null ones left out), each with the key "None", in that
// scope; the topological data on its journal.
std::unique_ptr<ZOVTopData> OpenReport(const ZOVISpecObject_var& iSpec, const std::vector<ZOVBaseUnknown*>& iObjects,
                                       int iScope, ZOVSoftwareConfiguration* iConfig) {
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  for (ZOVBaseUnknown* o : iObjects)
    if (o) {
      objects.Append(ZOVBaseUnknown_var(o));
      keys.Append(MfKeyNone);
    }
  ZOVPrtGeneralBuildServices::CreateProcReport(iSpec, objects, keys, iScope);
  ZOVIMfProcReport_var report(iSpec.get());
  return std::unique_ptr<ZOVTopData>(new ZOVTopData(iConfig, report ? report->GetJournal() : nullptr));
}

// The listed features mirrored one by one, each once, in tree order: no sketch, and no thread (a
// thread has no material of its own).
ZOVListValZOVISpecObject_var ListedFeatures(const ZOVListValZOVISpecObject_var& iList) {
  ZOVListValZOVISpecObject_var ordered, features;
  ZOVPrtPatternServices::ManageListInput(iList, ordered);
  for (const ZOVISpecObject_var& f : ordered)
    if (f && !ZOVISketch_var(f.get()) && !ZOVIThread_var(f.get())) features.Append(f);
  return features;
}

ZOVUnicodeString PolarityOf(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  return properties ? properties->GetPolarity() : ZOVUnicodeString(PrtAdd);
}

// Union for a feature of its father's polarity, removal otherwise.
ZOVDynBooleanType BooleanTypeOf(const ZOVISpecObject_var& iFeature) {
  ZOVIMechanicalFeature_var mechanical(iFeature.get());
  ZOVISpecObject_var father = mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
  const ZOVUnicodeString fatherPolarity = father ? PolarityOf(father) : ZOVUnicodeString(PrtAdd);
  return PolarityOf(iFeature) == fatherPolarity ? ZOVBooleanUnion : ZOVBooleanRemoval;
}

// The boolean of two bodies; null when it leaves no solid (any other failure is thrown).
ZOVBody_var Combined(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                     ZOVBody* iTool) {
  ZOVBody_var result;
  ZOVTry { result = ZOVPrtPatternBase::Boolean(iFactory, iTopData, iType, iBody, iTool); }
  ZOVCatch(ZOVError, err) {
    if (std::string(err->GetNLSMessageId()) != ZOVTopErrors::EmptyResult.key) ZOVRethrow;
    err->Flush();
  }
  ZOVEndTry;
  return result && result->GetNbCells(3) ? result : ZOVBody_var();
}

// iAccumulated with the reflection of iBody through the plane combined by iType. A reflection or
// boolean that fails throws: no uncombined body is ever kept.
ZOVBody_var MirrorAndCombine(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathPlane& iPlane, ZOVBody* iBody,
                             ZOVBody* iAccumulated, ZOVDynBooleanType iType) {
  std::unique_ptr<ZOVDynTransformation> reflection(ZOVCreateDynTransformation(iFactory, iTopData, iBody));
  if (!reflection) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  reflection->SetAffinity(iPlane, -1.0);
  reflection->SetMode(1);
  reflection->Run();
  ZOVBody_var image(reflection->GetResult());
  if (!image) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return iAccumulated ? ZOVPrtPatternBase::Boolean(iFactory, iTopData, iType, iAccumulated, image.get()) : image;
}

// What one build of the mirror reads and holds.
struct MirrorBuild {
  ZOVISpecObject_var spec;
  ZOVISpecAttrAccess_var access;
  ZOVISpecObject_var featureIn, source;
  ZOVBody_var bodyIn, reflected;
  std::unique_ptr<ZOVListValZOVISpecObject_var> list;
  ZOVPlane_var plane;
  ZOVGeoFactory* factory = nullptr;
  MirrorRun run;
  int store = 0;

  // The body before the mirror is needed.
  void RequireBodyIn() const {
    if (!featureIn || !bodyIn) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
  }
  // The result stored with the configuration.
  void StoreResult(const ZOVBody_var& iResult, ZOVTopData* iData) {
    if (store && run.config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, run.config, store);
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, iResult, MfResultReport, 1, iData);
  }
};

// The inputs: the body before the mirror (or the result of the first listed feature, a list holding
// something that can be replicated), the plane, the configuration.
void ReadInputs(MirrorBuild& b, ZOVListValZOVISpecObject_var* iList, const ZOVISpecObject_var& iPlaneElement) {
  b.access = ZOVISpecAttrAccess_var(b.spec.get());
  if (!b.access) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVIShapeInOutAccess_var inOut(b.spec.get());
  b.featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  b.bodyIn = ZOVBody_var(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
  b.list.reset(iList);
  // A mirror of the body needs a body before it.
  if (b.list->Size() == 0 && (!b.featureIn || !b.bodyIn)) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
  b.run.config.Adopt(ZOVMfAlgoConfigServices::GetConfiguration(b.spec, &b.store));
  if (b.run.config) b.run.config->AddModification(ModifMirrorID);
  b.source = b.featureIn;
  b.reflected = b.bodyIn;
  if (b.list->Size()) {
    bool patternable = false;
    for (const ZOVISpecObject_var& f : *b.list) {
      ZOVIShapeFeatureProperties_var properties(f.get());
      if (properties && properties->CanBePatterned() == 1) patternable = true;
    }
    if (!patternable) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    b.source = (*b.list)[1];
    b.reflected = ResultOf(b.source);
    if (!b.reflected) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  }
  if (!iPlaneElement) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  b.plane = ZOVPrtGetElementPlane(iPlaneElement.get());
  if (!b.plane) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  b.factory = ZOVPrtPatternServices::GetGeometryFactory(b.spec);
}

// The generating tool's copies rebuilt reflected on the body before the mirror.
void BuildFromGenerTool(MirrorBuild& b, const ZOVISpecObject_var& iTool) {
  b.RequireBodyIn();
  ZOVIMechanicalTool_var mechanical(iTool.get());
  ZOVISpecObject_var last = mechanical ? mechanical->GetShapeFeature() : ZOVISpecObject_var();
  b.run.resultData = OpenReport(b.spec, {b.spec.get(), b.featureIn.get(), last.get()}, 1, b.run.config);
  ZOVBody_var result = ZOVPrtMirrorGenerTool::Build(b.spec, b.plane->GetMathPlane(), b.run.resultData.get());
  b.StoreResult(result, b.run.resultData.get());
}

// Without a tool, each listed feature rebuilt reflected and combined with the body as its source is.
void BuildRebuiltCopies(MirrorBuild& b) {
  b.RequireBodyIn();
  ZOVISpecAttrKey* inKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN();
  ZOVISpecObject_var resultIn = b.access->HasAttribute(inKey) ? b.access->GetSpecObject(inKey, 0) : ZOVISpecObject_var();
  const ZOVMathTransformation symmetry = ZOVMathTransformation::Mirror(b.plane->GetMathPlane());
  b.run.resultData = OpenReport(b.spec, {b.spec.get(), b.featureIn.get()}, 1, b.run.config);
  ZOVBody_var result = b.bodyIn;
  ZOVListPtrZOVMathTransformation moves;
  int n = 0;
  for (const ZOVISpecObject_var& f : *b.list) {
    if (ZOVISketch_var(f.get())) continue;
    std::vector<ZOVPrtRebuiltCopy> copy(1);
    ZOVPrtExplodeServices::RebuildCopy(f, symmetry, resultIn, copy[0]);
    ZOVReportMergeInfo record(++n, 0);
    ZOVListPtrZOVRoxJournalInfo infos;
    infos.Append(&record);
    result = ZOVPrtPatternBase::CombineCopies(b.factory, b.run.resultData.get(), f, copy[0].body, result, moves, infos, copy);
  }
  b.StoreResult(result, b.run.resultData.get());
}

// A list mirrored as result: each listed feature's contribution reflected and combined in turn with
// the body before the mirror, which then is the result.
void BuildListAsResult(MirrorBuild& b, const ZOVListValZOVISpecObject_var& iListed) {
  b.RequireBodyIn();
  const ZOVMathPlane mathPlane = b.plane->GetMathPlane();
  std::vector<ZOVBaseUnknown*> inputs;
  for (const ZOVISpecObject_var& f : iListed) inputs.push_back(f.get());
  inputs.push_back(b.featureIn.get());
  b.run.resultData = OpenReport(b.spec, inputs, 1, b.run.config);
  ZOVTopData* data = b.run.resultData.get();
  ZOVGeoFactory* factory = b.factory;
  ZOVBody_var result = b.bodyIn;
  for (const ZOVISpecObject_var& f : iListed) {
    ZOVIShapeFeatureProperties_var properties(f.get());
    ZOVBody* own = ZOVMfNaming::GetBody(f.get(), MfShapeReport);
    if ((properties && properties->IsAContextualFeature()) || !own) {
      // What a feature changing the body in place (without shape of its own) removes and adds: its
      // body before and after against what they share.
      ZOVIShapeInOutAccess_var io(f.get());
      ZOVBody* in = io ? dynamic_cast<ZOVBody*>(io->GetBodyInOnCurrentContext().get()) : nullptr;
      ZOVBody* out = io ? dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get()) : nullptr;
      if (!in || !out) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
      ZOVBody_var common = Combined(factory, nullptr, ZOVBooleanIntersection, in, out);
      if (!common) continue;
      ZOVBody_var removed = Combined(factory, nullptr, ZOVBooleanRemoval, in, common.get());
      ZOVBody_var added = Combined(factory, nullptr, ZOVBooleanRemoval, out, common.get());
      if (removed) result = MirrorAndCombine(factory, data, mathPlane, removed.get(), result.get(), ZOVBooleanRemoval);
      if (added) result = MirrorAndCombine(factory, data, mathPlane, added.get(), result.get(), ZOVBooleanUnion);
      continue;
    }
    result = MirrorAndCombine(factory, data, mathPlane, own, result.get(), BooleanTypeOf(f));
  }
  b.StoreResult(result, data);
}

// A listed pattern mirrored as result: the material its chain adds or removes, reflected and combined
// with the body before the mirror by the pattern's polarity.
void BuildPatternAsResult(MirrorBuild& b, int iLevel) {
  b.RequireBodyIn();
  std::vector<ZOVBaseUnknown*> inputs{b.source.get()};
  ZOVTopData chainData(b.run.config, nullptr);
  ZOVBody_var contribution = ZOVPrtMirrorPatternChain::Body(b.factory, &chainData, b.source, iLevel, inputs);
  if (!contribution) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  inputs.push_back(b.featureIn.get());
  b.run.resultData = OpenReport(b.spec, inputs, 1, b.run.config);
  ZOVBody_var result = MirrorAndCombine(b.factory, b.run.resultData.get(), b.plane->GetMathPlane(), contribution,
                                        b.bodyIn, ZOVPrtMirrorPatternChain::ComputeBooleanType(b.source));
  b.StoreResult(result, b.run.resultData.get());
}

// The reflection as the mirror's own shape, united with the body before the mirror.
void BuildReflection(MirrorBuild& b) {
  b.run.shapeData = OpenReport(b.spec, {b.source.get()}, 2, b.run.config);
  std::unique_ptr<ZOVDynTransformation> reflection(ZOVCreateDynTransformation(b.factory, b.run.shapeData.get(), b.reflected));
  if (!reflection) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  reflection->SetAffinity(b.plane->GetMathPlane(), -1.0);
  reflection->SetMode(1);
  reflection->Run();
  ZOVBody_var image(reflection->GetResult());
  if (!image) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVPrtGeneralBuildServices::StoreProcReport(b.spec, image, MfShapeReport, 2, b.run.shapeData.get());

  std::unique_ptr<ZOVTopData> resultData = OpenReport(b.spec, {b.spec.get(), b.featureIn.get()}, 1, b.run.config);
  ZOVBody_var result = image;
  if (b.bodyIn) {
    b.run.resultData = std::move(resultData);
    std::unique_ptr<ZOVDynBoolean> boolean(
        ZOVCreateDynBoolean(b.factory, b.run.resultData.get(), ZOVBooleanUnion, b.bodyIn, image));
    if (!boolean) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    boolean->Run();
    result = boolean->GetResult();
    if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  }
  b.StoreResult(result, b.run.resultData.get());
  if (b.list->Size() == 1) ZOVPrtPatternServices::ReportAttributeOnPatternFace((*b.list)[1], b.spec);
}

}  // namespace

int ZOVPrtMirror::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto body = [&]() {
    MirrorBuild b;
    b.spec = spec;
    ReadInputs(b, GetListSpec(), GetSymPlane());
    const bool listed = b.list->Size() > 0;
    ZOVISpecObject_var tool = ZOVPrtMirrorGenerTool::GetGenerTool(spec);
    if (listed && GetIfDesignIntent() == 1) return tool ? BuildFromGenerTool(b, tool) : BuildRebuiltCopies(b);
    // A list of one feature takes the road of one listed feature.
    ZOVListValZOVISpecObject_var features = ListedFeatures(*b.list);
    if (ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult) && GetIfDesignIntent() == 0 && features.Size() >= 2)
      return BuildListAsResult(b, features);
    const int level = b.run.config ? b.run.config->GetModificationLevel(ModifMirrorID) : 0;
    if (b.list->Size() == 1 && ZOVPrtSwitch(ZOVSwitch_prt_mirror_as_result) && level >= 3 && GetIfDesignIntent() == 0 &&
        ZOVIPrtPattern_var(b.source.get()))
      return BuildPatternAsResult(b, level);
    BuildReflection(b);
  };
  return ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; });
}
