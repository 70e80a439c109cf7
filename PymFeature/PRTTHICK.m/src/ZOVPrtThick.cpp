// The thickness's feature object: faces of the body before it offset, by the default thickness or
// by their skin's offset, the non-offset faces kept where they are.
#include <cmath>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtThick.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIThick.h"
#include "ZOVIThickSkin.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtRecordServices.h"
#include "ZOVPrtSkinServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopology.h"
#include "ZOVVebbThickPlus.h"

// Offsets chosen faces of a body by a common thickness or by a per-face offset, and holds the
// settings that steer this. The accessors read and write the attributes of the specification
// object, so the settings live there and not in this object. Build reads the modification level,
// then hands BuildThickness as a callback to the contextual build, which supplies the body.
// BuildThickness gives the operator the plain faces first, then the skins' faces, then the
// options, and runs it. When the run fails in automatic mode, the faces it could not offset are
// stored as non-offset faces and the error still goes out.
class ZOVPrtThick : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtThick() = default;
  ~ZOVPrtThick() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }

  // --- ZOVIThick
  void SetThickness(double iValue) { SetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThicknessThickness(), iValue); }
  double GetThickness() { return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThicknessThickness()); }
  // The face is both referenced in the face list and made a child of the thickness; RemoveFace is
  // handed the access and the children so that both links can be undone. A null face changes
  // nothing.
  void AddFace(ZOVISpecObject_var iFace) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    access->SetSpecObject(ZOVKeySetPym::GetKeyThicknessFaceList(), iFace.get(), 0);
    ZOVIDescendants_var children(GetSpecObject().get());
    if (children) children->AddChild(iFace);
  }
  void RemoveFace(ZOVISpecObject_var iFace) {
    if (iFace) RemoveAndUnaggregateSpec(Access(), Children(), iFace, ZOVKeySetPym::GetKeyThicknessFaceList());
  }
  ZOVListValZOVISpecObject_var* GetFaces() { return ListOf(ZOVKeySetPym::GetKeyThicknessFaceList()); }
  void AddThickSkin(ZOVISpecObject_var iFace, double iOffset) { MakeThickSkin(iFace, iOffset, true); }
  void AddThickSkinWithoutAggregation(ZOVISpecObject_var iFace, double iOffset) { MakeThickSkin(iFace, iOffset, false); }
  void RemoveThickSkin(ZOVISpecObject_var iFace);
  // The caller owns the returned list. Skins without a face are left out, so three skins of which
  // one has no face give two entries; a position in this list is therefore no index for
  // GetOffsetFaceAndParm.
  ZOVListValZOVISpecObject_var* GetThickSkinFaces() {
    auto* faces = new ZOVListValZOVISpecObject_var;
    std::unique_ptr<ZOVListValZOVISpecObject_var> skins(ListOf(ZOVKeySetPym::GetKeyThicknessThickSkin()));
    for (const ZOVISpecObject_var& s : *skins) {
      ZOVIThickSkin_var skin(s.get());
      ZOVISpecObject_var face = skin ? skin->GetInitFace() : ZOVISpecObject_var();
      if (face) faces->Append(face);
    }
    return faces;
  }
  void GetOffsetFaceAndParm(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oParm);
  // The parameter starts null here, so an index out of range clears oParm but leaves oFace as the
  // caller passed it.
  void GetOffsetFaceAndKnowledgeParm(int iIndex, ZOVISpecObject_var& oFace, ZOVIVogParm_var& oParm) {
    ZOVISpecObject_var parm;
    GetOffsetFaceAndParm(iIndex, oFace, parm);
    oParm = ZOVIVogParm_var(parm.get());
  }
  ZOVListValZOVISpecObject_var* GetNonOffsetFaces() { return ListOf(ZOVKeySetPym::GetKeyThicknessNonOffset()); }
  void RemoveNonOffsetFace(ZOVISpecObject_var iFace) {
    if (iFace) RemoveAndUnaggregateSpec(Access(), Children(), iFace, ZOVKeySetPym::GetKeyThicknessNonOffset());
  }
  int GetFaceCount() { return Count(ZOVKeySetPym::GetKeyThicknessFaceList()); }
  int GetThickSkinCount() { return Count(ZOVKeySetPym::GetKeyThicknessThickSkin()); }
  int GetNonOffsetFaceCount() { return Count(ZOVKeySetPym::GetKeyThicknessNonOffset()); }
  HRESULT GetSmoothingMode(int& oMode) {
    oMode = 0;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    oMode = Smoothing(access);
    return 0;
  }
  HRESULT SetSmoothingMode(int iMode);
  HRESULT GetMaxDeviation(double& oDeviation) {
    return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThicknessMaxDeviation(), oDeviation);
  }
  HRESULT GetMaxDeviationParm(ZOVIVogParm_var& oParm) {
    return GetHeldParm(Access(), ZOVKeySetPym::GetKeyThicknessMaxDeviation(), oParm);
  }
  HRESULT SetMaxDeviation(double iDeviation) {
    // 0 whenever the thickness holds the parameter, whatever the valuation answers.
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThicknessMaxDeviation();
    if (!Object(key)) return E_FAIL;
    ValuateHeldParmStored(Access(), key, iDeviation);
    return 0;
  }
  HRESULT SetLocalRegularization(int& iValue);
  // Three states come out: 1 for true, 2 for false, and 0 with E_FAIL when no value is set.
  // BuildThickness relies on the 0 to leave the operator's own setting alone.
  HRESULT GetLocalRegularization(int& oValue) {
    oValue = 0;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThicknessLocalRegularization();
    if (!access || !HasValue(access, key)) return E_FAIL;
    oValue = access->GetBoolean(key) ? 1 : 2;
    return 0;
  }
  // On failure oValue is not touched, so a caller can preload its default: BuildThickness starts
  // from 1 and keeps the result assembled when the attribute has no value.
  HRESULT GetAssembleResult(int& oValue) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThicknessAssembleResult();
    if (!access || !HasValue(access, key)) return E_FAIL;
    oValue = access->GetInteger(key) ? 1 : 0;
    return 0;
  }
  HRESULT SetAssembleResult(int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThicknessAssembleResult();
    if (!access || !HasValue(access, key)) return E_FAIL;
    access->SetInteger(key, iValue ? 1 : 0);
    return 0;
  }
  // A thickness without this attribute value counts as propagating, hence the 1.
  int GetTangencyPropagation() {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThicknessTanProp();
    return access && HasValue(access, key) ? access->GetInteger(key) : 1;
  }
  // Only a value that already exists is overwritten; otherwise the call does nothing and the
  // getter goes on answering 1.
  void SetTangencyPropagation(int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThicknessTanProp();
    if (access && HasValue(access, key)) access->SetInteger(key, iValue);
  }
  void SetOffset(ZOVISpecObject_var iFace, double iOffset) {
    ZOVIThickSkin_var skin = SkinOf(iFace);
    if (skin) skin->SetOffset(iOffset);
  }
  // A face without a skin answers 0.0, which cannot be told from a skin whose offset is zero.
  double GetOffset(ZOVISpecObject_var iFace) {
    ZOVIThickSkin_var skin = SkinOf(iFace);
    return skin ? skin->GetOffset() : 0.0;
  }

  // The body with its faces offset; null without operator. Its topological data goes to the caller.
  ZOVBody* BuildThickness(ZOVBody* iBody, ZOVTopData** oTopData);
  // Faces the operator could not offset, made non-offset faces of the feature.
  void AddNonOffsetFaces(const ZOVListPtrZOVFace& iFaces);
  // The offset parameter of the last thickness skin; null without skins.
  void GetLastThickSkinOffsetParm(ZOVIVogParm_var& oParm) {
    oParm = ZOVPrtLastSkinParms(Access(), ZOVKeySetPym::GetKeyThicknessThickSkin(), {ZOVKeySetPym::GetKeyThickSkinOffset()})[0];
  }

 private:
  ZOVIDescendants_var Children() { return ZOVIDescendants_var(GetSpecObject().get()); }
  ZOVISpecObject_var Object(ZOVISpecAttrKey* iKey) { return GetHeldObject(Access(), iKey); }
  // The access is dereferenced untested, so callers check it first. An attribute that exists but
  // has no value counts as absent.
  static bool HasValue(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
    return iKey && iAccess->HasAttribute(iKey) && iAccess->TestAttributeValue(iKey);
  }
  // Any stored value other than 1 or 2 reads as 0, the same folding that SetSmoothingMode applies
  // when writing.
  static int Smoothing(const ZOVISpecAttrAccess_var& iAccess) {
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThicknessSmoothing();
    const int value = HasValue(iAccess, key) ? iAccess->GetInteger(key) : 0;
    return value == 1 || value == 2 ? value : 0;
  }
  // Returns a new list that the caller must delete, never null; callers in this class that only
  // walk it put it in a unique_ptr.
  ZOVListValZOVISpecObject_var* ListOf(ZOVISpecAttrKey* iKey) {
    auto* list = new ZOVListValZOVISpecObject_var;
    GetSpecListFromAttribute(Access(), *list, iKey);
    return list;
  }
  int Count(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access = Access();
    return access ? access->GetListSize(iKey) : 0;
  }
  // The first skin whose face is the face given.
  ZOVIThickSkin_var SkinOf(const ZOVISpecObject_var& iFace) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> skins(ListOf(ZOVKeySetPym::GetKeyThicknessThickSkin()));
    for (const ZOVISpecObject_var& s : *skins) {
      ZOVIThickSkin_var skin(s.get());
      // A null face matches no skin, not even a skin that has no face yet.
      if (skin && iFace && skin->GetInitFace() == iFace) return skin;
    }
    return ZOVIThickSkin_var();
  }
  void MakeThickSkin(const ZOVISpecObject_var& iFace, double iOffset, bool iAggregate);

  // Modification level read by Build for the BuildThickness call that follows; 0 when there is no
  // configuration, which selects the older behaviour.
  short _level = 0;
};

ZOVImplementClass(ZOVPrtThick, DataExtension, ZOVBaseUnknown, "Thickness");
ZOVImplementTIE(ZOVIThick, ZOVPrtThick);

namespace {

const char* const kRecordKey = "PartThickness_WofVersion";

[[noreturn]] void ThrowThickness(const char* iKey) { ZOVThrow(new ZOVPrtThicknessInputError(iKey)); }

}  // namespace

int ZOVPrtThick::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  // Reset first, so that a level from an earlier build does not survive when no configuration is
  // found.
  _level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(spec)) {
    _level = static_cast<short>(config->GetModificationLevel(ModifThicknessID));
    config->Release();
  }
  return ZOVPrtContextualBuild::RunOnBodyIn(
      this, spec, [&](ZOVBody* iBody, ZOVTopData** oTopData) { return BuildThickness(iBody, oTopData); });
}

ZOVBody* ZOVPrtThick::BuildThickness(ZOVBody* iBody, ZOVTopData** oTopData) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  // This variable is reused: it starts as the default thickness, takes each usable skin's offset
  // in turn, and its last value is what the deviation is checked against.
  double offset = GetThickness();
  ZOVIMfProcReport_var report(spec.get());
  // The operator type is noted only when each link of the report chain exists; otherwise the build
  // goes on without it.
  if (report)
    if (ZOVProcReport* procReport = report->GetProcReport())
      if (ZOVTopReport* topReport = procReport->GetTopReport()) topReport->SetOperatorType(23, 7);
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  run.AddModification(ModifThicknessID, true);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  // The topological data must be open before the operator is created, because the operator is
  // built on it.
  run.OpenTopData(spec);
  std::unique_ptr<ZOVIVebbThickPlus> thick(ZOVVebbCreateThickPlus(factory, run.topData.get(), iBody));
  if (!thick) return nullptr;
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();

  // Outside record mode the level counts as granted. In record mode it is first set and then asked
  // for under the same key, and a refusal brings back the older behaviour.
  bool recorded = true;
  if (ZOVPrtRecordServices::IsInRecordMode()) {
    ZOVPrtRecordServices::SetRecordLevel(kRecordKey, 3);
    recorded = ZOVPrtRecordServices::IsLevelGranted(kRecordKey, 3) != 0;
  }
  const bool newer = _level >= 110 && recorded;
  // Before level 110 an empty face list is an error even when there are skins. From 110 on, if
  // granted, a thickness made only of skins may be built: level 109 throws, level 110 goes on.
  if (GetFaceCount() == 0 && !newer) ThrowThickness("PrtCloseInp1");

  // One holder serves the plain, skin and non-offset faces and lives until the function returns,
  // so past Run, while the face lists themselves carry bare pointers.
  std::vector<ZOVCell_var> held;
  std::unique_ptr<ZOVListValZOVISpecObject_var> faces(GetFaces());
  for (const ZOVISpecObject_var& f : *faces) {
    ZOVListPtrZOVFace cells;
    if (!GetFacesOfReference(f, featureIn, cells, held)) continue;
    thick->AppendOffsetFaces(cells, offset);
  }
  std::unique_ptr<ZOVListValZOVISpecObject_var> skins(ListOf(ZOVKeySetPym::GetKeyThicknessThickSkin()));
  for (const ZOVISpecObject_var& s : *skins) {
    ZOVIThickSkin_var skin(s.get());
    ZOVISpecObject_var face = skin ? skin->GetInitFace() : ZOVISpecObject_var();
    // A skin skipped here does not change the running offset, so it has no say in the deviation
    // check either.
    if (!face || !ZOVIMfRsur_var(face.get())) continue;
    offset = skin->GetOffset();
    ZOVListPtrZOVFace cells;
    GetFacesOfReference(face, featureIn, cells, held);
    thick->AppendOffsetFaces(cells, offset);
  }
  const int smoothing = access ? Smoothing(access) : 0;
  if (smoothing == 1) {
    // With a thickness of 2 and a last usable skin at -0.5, the limit is 0.5: a deviation of 0.1
    // passes, 0.5 throws. The absolute value makes inward and outward offsets follow the same
    // rule.
    double deviation = 0.0;
    GetMaxDeviation(deviation);
    // The deviation stays below the current offset: the last skin's, else the thickness.
    if (deviation >= std::abs(offset)) ThrowThickness("PrtThicknessInp4");
    thick->SetOffsetMixte(1, 0);
    thick->SetDeviationMode(1);
    thick->SetDeviationAllowed(deviation);
  } else if (smoothing == 2) {
    thick->SetOffsetMixte(1, 0);
  } else {
    // Non-offset faces are passed on only without smoothing; in modes 1 and 2 the stored list
    // stays on the feature but has no effect on the run.
    std::unique_ptr<ZOVListValZOVISpecObject_var> nonOffset(GetNonOffsetFaces());
    ZOVListPtrZOVFace cells;
    for (const ZOVISpecObject_var& o : *nonOffset) {
      // An error on one non-offset face is flushed and the loop goes on, so a lost reference does
      // not stop the build. Offset faces have no such guard: their errors leave the function.
      ZOVTry { GetFacesOfReference(o, featureIn, cells, held); }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
    }
    thick->SetNonOffsetFaces(cells, 0);
  }
  if (smoothing) {
    int regularization = 0;
    GetLocalRegularization(regularization);
    if (regularization == 1 || regularization == 2) thick->SetLocalRegularization(regularization == 1);
  }
  ZOVIMf3DBehavior_var behavior(spec.get());
  if (behavior && SUCCEEDED(behavior->IsAShape())) {
    // Only a thickness that behaves as a shape may leave its result unassembled; for others the
    // attribute is not even read.
    int assemble = 1;
    GetAssembleResult(assemble);
    if (assemble == 0) thick->SetNoAssembleMode(1);
  }
  // Below level 110 the operator's propagation setting is not touched at all, so older features do
  // not change when rebuilt.
  if (newer) {
    if (GetTangencyPropagation() == 0)
      thick->SetTangencyPropagationOff();
    else
      thick->SetTangencyPropagationOn();
  }
  ZOVTry { thick->Run(); }
  ZOVCatch(ZOVError, e) {
    // The failed faces must be fetched while the operator still exists. Storing them does not
    // rescue this run, since the error is rethrown; the next build without smoothing reads them
    // back through GetNonOffsetFaces.
    if (smoothing == 0) {
      int mode = 0;
      ZOVIPrtThick_var ext(spec.get());
      if (ext) ext->GetAutomaticNonOffsetMode(mode);
      if (mode == 1) {
        ZOVListPtrZOVFace failed;
        thick->GetNonOffsetableFaces(failed);
        AddNonOffsetFaces(failed);
      }
    }
    ZOVRethrow;
  }
  ZOVEndTry;
  // Reached only after a successful run, so a failed one stores no configuration.
  if (run.store && run.config)
    if (ZOVSoftwareConfiguration* used = thick->GetOperatorConfiguration())
      ZOVMfAlgoConfigServices::StoreConfiguration(spec, used, run.store);
  // From here the caller owns the topological data. On the null return and on errors it is not
  // released to the caller and stays with the run data.
  ZOVBody* result = thick->GetResult();
  *oTopData = run.topData.release();
  return result;
}

void ZOVPrtThick::AddNonOffsetFaces(const ZOVListPtrZOVFace& iFaces) {
  AppendFaceReferences(GetSpecObject(), ZOVKeySetPym::GetKeyThicknessNonOffset(), iFaces);
}

void ZOVPrtThick::GetOffsetFaceAndParm(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oParm) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  // Index 0 stands for the default thickness with the first listed face, and 1 to n for the skins.
  // With two skins, 0, 1 and 2 are valid and 3 leaves both outputs unchanged. With no listed face,
  // index 0 still gives the parameter.
  if (iIndex == 0) {
    if (GetFaceCount() > 0) oFace = access->GetSpecObject(ZOVKeySetPym::GetKeyThicknessFaceList(), 1);
    oParm = Object(ZOVKeySetPym::GetKeyThicknessThickness());
    return;
  }
  if (iIndex < 1 || iIndex > GetThickSkinCount()) return;
  ZOVISpecObject_var skinObject = access->GetSpecObject(ZOVKeySetPym::GetKeyThicknessThickSkin(), iIndex);
  ZOVIThickSkin_var skin(skinObject.get());
  if (skin) oFace = skin->GetInitFace();
  oParm = GetHeldObject(ZOVISpecAttrAccess_var(skinObject.get()), ZOVKeySetPym::GetKeyThickSkinOffset());
}

void ZOVPrtThick::MakeThickSkin(const ZOVISpecObject_var& iFace, double iOffset, bool iAggregate) {
  if (!iFace) return;
  ZOVPrtAddNumberedSkin(
      GetSpecObject(), ZOVKeySetPym::GetKeyThicknessThickSkin(), {ZOVKeySetPym::GetKeyThickSkinOffset()},
      [](ZOVIPrtFactory* iFactory) { return iFactory->CreateThickSkin(); },
      [&](const ZOVISpecObject_var& iSkin) {
        ZOVIThickSkin_var skin(iSkin.get());
        if (!skin) return;
        // Both ways store the reference; aggregation also makes the face a child of the skin.
        if (iAggregate)
          skin->SetInitFace(iFace);
        else
          skin->SetInitFaceWithoutAggregation(iFace);
        skin->SetOffset(iOffset);
      });
}

void ZOVPrtThick::RemoveThickSkin(ZOVISpecObject_var iFace) {
  ZOVPrtRemoveSkinOfFace<ZOVIThickSkin_var>(GetSpecObject(), ZOVKeySetPym::GetKeyThicknessThickSkin(), iFace);
}

HRESULT ZOVPrtThick::SetSmoothingMode(int iMode) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  // A request for mode 5 is stored as 0. The deviation parameter's secondary state follows the
  // stored mode, 3 for mode 1 and 0 otherwise, and a missing parameter is no failure.
  const int mode = iMode == 1 || iMode == 2 ? iMode : 0;
  access->SetInteger(ZOVKeySetPym::GetKeyThicknessSmoothing(), mode);
  ZOVIVogParm_var deviation;
  if (SUCCEEDED(GetMaxDeviationParm(deviation)) && deviation) deviation->SetSecondaryState(mode == 1 ? 3 : 0);
  return 0;
}

HRESULT ZOVPrtThick::SetLocalRegularization(int& iValue) {
  return SetOptionalBoolean(Access(), ZOVKeySetPym::GetKeyThicknessLocalRegularization(), iValue);
}
