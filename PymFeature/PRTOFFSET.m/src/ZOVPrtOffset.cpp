// The thick surface's feature object: its surface element (a surface feature, or faces of a result)
// thickened between its bottom and top offsets, united with the shape before it; in an empty body the
// thick solid itself. The top offset goes along the element's normal, the bottom one against it; the
// side flag swaps them.
#include <cmath>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVDynTransformation.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVTopAssemble.h"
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

// Holds both the parameter access of the thick surface and its build. Values live in attributes
// reached through Access() under ZOVKeySetPym keys, so the object itself keeps no state between
// calls. Build, BuildShape and ComputePreview all end in BuildThickSurface, which takes the
// surface body from SkinBody, runs one of two thickening operators chosen by the modification
// level, and stores the solid or hands it to the build manager.
class ZOVPrtOffset : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtOffset() = default;
  ~ZOVPrtOffset() override = default;

  int Build() override { return BuildThickSurface(0); }
  // Reports 1 whatever BuildThickSurface returns, unlike Build, which passes its result on.
  int BuildShape() override {
    BuildThickSurface(0);
    return 1;
  }
  int IsFastRunActivable() override {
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
  // Swaps 0 and 1, so the build exchanges the directions of the two offsets. Any other stored
  // value is left alone.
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
  // Accepts modes 0 to 2; any other value is refused before anything is written. Only mode 1 reads
  // the maximum deviation in NewerSettings, so the secondary state of that parameter follows the
  // mode.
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
    // Zeroed first, so the caller that ignores the result code, NewerSettings, gets 0 when the
    // parameter is missing.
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
  // Tells three states apart: 1 for true, 2 for false, and E_FAIL with 0 when the attribute has
  // never been valued. NewerSettings relies on that 0 to leave the operator's own setting in
  // place.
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
  // The body to thicken: the referenced faces as an internal body of their feature's body, or a
  // surface feature's first body assembled alone; without faces, the element's first geometry.
  ZOVBody* SkinBody(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig);
  // The counts the journal renaming reads, from the element's first body: its faces (oFaces, for
  // the older road), or its faces and the names its first face decodes into.
  void RenamingCounts(const ZOVISpecObject_var& iElement, ZOVBaseUnknown* iContainer, int iLevel, int& oFaces,
                      int& oBodyFaces, int& oBReps);

 public:

 private:
  // Reads an attribute that may be absent or without a value; both give iDefault, as does a
  // missing access.
  int Integer(ZOVISpecAttrKey* iKey, int iDefault) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return iDefault;
    return access->GetInteger(iKey);
  }
  // Fails only without access to the attributes. An unset one is a success with 0, so callers
  // cannot tell it from a stored 0.
  HRESULT Read(ZOVISpecAttrKey* iKey, int& oValue) {
    oValue = 0;
    if (!Access()) return E_FAIL;
    oValue = Integer(iKey, 0);
    return 0;
  }
  // Accepts 0 and 1 only; with 2, for example, the attribute keeps its value and E_FAIL comes
  // back.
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

// One error for each way of having nothing to thicken: no surface element, no body from it, or no
// operator for that body.
[[noreturn]] void ThrowNoSkin() { ZOVThrow(new ZOVPrtCloseInputError("PrtCloseInp1")); }

// Objects of one build, released on every exit.
struct OffsetRun : ZOVPrtContextualBuildData {
  std::unique_ptr<ZOVThickSurfacePlus> thick;
  std::unique_ptr<ZOVRoxJournalList> booleanJournal;
  ~OffsetRun() {
    // Members are destroyed in reverse order, which would free booleanJournal ahead of the
    // operator that was given its pointer. Resetting the operator here makes it go first, also
    // before the top data held by the base.
    thick.reset();
  }
};

}  // namespace

// Replaces the surface and keeps the feature's children in step. A face reference becomes a child
// of this feature and is removed when replaced; a surface feature is only linked to and keeps its
// own place.
void ZOVPrtOffset::SetSurface(ZOVISpecObject_var iSurface) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThickSurfaceSurface();
  ZOVISpecObject_var old = GetSurface();
  // A reference designating the cells the current one designates changes nothing.
  if (ZOVIMfBRep_var(old.get()) && ZOVPrtSameBRep(old, iSurface)) return;
  ZOVIDescendants_var children(GetSpecObject().get());
  if (old) {
    access->UnsetAttributeValue(key);
    // The position test skips a reference that is not among the children, and the attribute no
    // longer points to it when it is removed.
    if (ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old.get())) children->RemoveChild(old.get());
  }
  access->SetSpecObject(key, iSurface.get(), 0);
  if (iSurface && ZOVIMfBRep_var(iSurface.get()) && children) children->AddChild(iSurface.get());
}

// Gives single faces of the surface their own pair of offsets, read from the list of sub-element
// skins. Entries without a face reference are skipped. The build must pass the same iSkin the
// operator works on, because the faces are matched against its cells.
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
    // Same signs as for the whole surface: bottom 1 and top 3 give -1 and 3, and with the side
    // turned 1 and -3. Both places must change together, or these faces would grow to the other
    // side.
    double first = -skin->GetBotOffset(), second = skin->GetTopOffset();
    if (turned) first = -first, second = -second;
    // The face's cells in the surface: a surface feature's result, or the result of the feature a
    // face reference selects. An error of the decoding fails the build.
    ZOVISpecObject_var context = iElement;
    if (ZOVIMfRsur_var(iElement.get())) {
      ZOVIMfBRepFeature_var selecting(iElement.get());
      context = selecting ? selecting->GetSelectingFeature() : ZOVISpecObject_var();
    }
    ZOVIMfBRepFeature_var reference(face.get());
    std::unique_ptr<ZOVListPtrZOVCell> cells;
    ZOVTry {
      if (reference) cells.reset(reference->GetCells(context));
    }
    // Rethrown and not flushed: a face that cannot be found must not silently take the general
    // offsets.
    ZOVCatch(ZOVError, e) { ZOVRethrow; }
    ZOVEndTry;
    for (ZOVCell* c : cells ? *cells : ZOVListPtrZOVCell()) {
      ZOVFace* f = dynamic_cast<ZOVFace*>(c);
      // The skin's own face where it holds one (an internal body keeps the faces' tags).
      ZOVFace* own = f && iSkin ? dynamic_cast<ZOVFace*>(iSkin->FindSameCell(f)) : nullptr;
      // Falls back to the decoded face when the skin has no matching cell; a cell that is not a
      // face is passed over.
      if (f) iThick->Append(own ? own : f, first, second);
    }
    // The list holds plain pointers, so deleting it would not drop the references; they are
    // released only after the operator has received the faces.
    if (cells)
      for (ZOVCell* c : *cells)
        if (c) c->Release();
  }
  if (propagation == 1) iThick->SetSpecialOffsetFacesPropagation(1);
}

// Passes the stored options to the operator before it runs. Used from level 4 on, and most options
// are set only when they differ from the operator's own behaviour.
void ZOVPrtOffset::NewerSettings(ZOVThickSurfacePlus* iThick, const ZOVISpecObject_var& iElement, ZOVBody* iSkin,
                                 double iFirst, double iSecond, int iLevel) {
  const double tolerance = GetLengthTolerance();
  int smoothing = 0, constant = 0;
  GetSmoothingMode(smoothing);
  GetConstantThicknessMode(constant);
  if (smoothing == 1) {
    double deviation = 0.0;
    GetMaxDeviation(deviation);
    // Refuses a deviation as large as the whole thickness when the surface is thickened to one
    // side only. With offsets 0 and 2, a deviation of 2 gives PrtOffsetInp4, while 1.5 goes on.
    // The test is skipped for constant thickness.
    if (constant == 0 && ((std::abs(iSecond) <= tolerance && deviation >= std::abs(iFirst)) ||
                          (std::abs(iFirst) <= tolerance && deviation >= std::abs(iSecond))))
      ZOVThrow(new ZOVPrtOffsetInputError("PrtOffsetInp4"));
    iThick->SetOffsetMixte(1);
    iThick->SetDeviationMode(1);
    iThick->SetDeviationAllowed(deviation);
  } else if (smoothing == 2) {
    // Mode 2 shares the mixed offset with mode 1 but sets no deviation limit.
    iThick->SetOffsetMixte(1);
  }
  if (smoothing == 1 || smoothing == 2) {
    // Thickness and regularization are looked at only in the two smoothing modes; in mode 0 their
    // stored values have no effect.
    if (constant == 0) iThick->SetConstantThickness(0);
    int regularization = 0;
    GetLocalRegularization(regularization);
    // 1 passes true and 2 passes false; 0 means unset and makes no call.
    if (regularization == 1 || regularization == 2) iThick->SetLocalRegularization(regularization == 1);
  }
  int continuity = 0;
  if (ZOVPrtSwitch(ZOVSwitch_prt_thick_tangency_prop) && SUCCEEDED(GetTangencyContinuityMode(continuity)) &&
      continuity == 1)
    iThick->SetG1HealingMode(0);
  // Sub-element skins: faces of the element with offsets of their own.
  if (iLevel >= 15) AppendSubElemSkins(iThick, iElement, iSkin);
}

// Returns null whenever no usable body is found, which the build turns into ThrowNoSkin. The
// element's faces decide the road: none at all takes the first geometry if that is a body, a face
// reference restricts the body to its faces, and a surface feature gives its whole first body.
ZOVBody* ZOVPrtOffset::SkinBody(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory,
                                ZOVSoftwareConfiguration* iConfig) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(iElement->GetImplementationValue("ZOVFace"));
  // No list at all is a failure, whereas an empty list below still tries the other geometry.
  if (!geometry) return nullptr;
  if (geometry->Size() == 0) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> any(iElement->GetImplementationValue("ZOVGeometry"));
    return any && any->Size() ? dynamic_cast<ZOVBody*>((*any)[1].get()) : nullptr;
  }
  ZOVListPtrZOVFace faces;
  for (const ZOVBaseUnknown_var& g : *geometry)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(g.get())) faces.Append(f);
  // Results were listed but none is really a ZOVFace, so there is nothing to thicken.
  if (faces.Size() == 0) return nullptr;
  // A face reference: exactly its faces, in the first body of the feature it designates.
  if (ZOVIMfRsur_var(iElement.get())) {
    ZOVIMfBRep_var reference(iElement.get());
    ZOVISpecObject_var feature = reference ? reference->GetSelectingFeature() : ZOVISpecObject_var();
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(feature ? feature->GetImplementationValue("ZOVBody") : nullptr);
    if (!bodies || bodies->Size() == 0) return nullptr;
    // Only the referenced faces enter the new body, so the rest of the designated feature's body
    // is not thickened.
    return ZOVMfTopoServices::CreateInternalBody(iFactory, dynamic_cast<ZOVBody*>((*bodies)[1].get()), faces, nullptr);
  }
  // A surface feature: its first body assembled alone.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iElement->GetImplementationValue("ZOVBody"));
  ZOVBody* first = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  if (!first) return nullptr;
  ZOVListPtrZOVBody alone;
  alone.Append(first);
  // A journal of its own, so the assembly leaves no entries in the report of the feature.
  ZOVRoxJournalList journal(iConfig);
  ZOVTopData data(iConfig, &journal);
  std::unique_ptr<ZOVTopAssemble> assemble(ZOVCreateTopAssemble(iFactory, &data, alone));
  if (!assemble) return nullptr;
  assemble->Run();
  return assemble->GetResult();
}

// The two roads fill different outputs and the others stay 0: the older one only oFaces, the newer
// one oBodyFaces and oBReps. The build must pick its rename test by the same condition, switch and
// level, or it would compare counts that were never filled.
void ZOVPrtOffset::RenamingCounts(const ZOVISpecObject_var& iElement, ZOVBaseUnknown* iContainer, int iLevel,
                                  int& oFaces, int& oBodyFaces, int& oBReps) {
  oFaces = oBodyFaces = oBReps = 0;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iElement->GetImplementationValue("ZOVBody"));
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  if (!body) return;
  if (ZOVPrtSwitch(ZOVSwitch_federation) == 0 && iLevel < 2) {
    // Cells of dimension 2 are the faces.
    oFaces = body->GetNbCells(2);
    return;
  }
  oBodyFaces = body->GetNbCells(2);
  // Without a face there is no first cell to decode.
  if (oBodyFaces == 0) return;
  ZOVTry {
    ZOVIBRepAccess_var access = ZOVBRepDecode(iContainer, body->GetCell(2, 1), body, 0, 0);
    if (access) {
      ZOVListPtrZOVIBRepAccess elements;
      access->GetElementaryAccesses(elements);
      oBReps = elements.Size();
      // Each elementary access came with a reference of its own, to be released after counting.
      for (ZOVIBRepAccess* e : elements)
        if (e) e->Release();
    }
  }
  // A decoding error does not stop the build: oBReps keeps its 0, which turns the renaming off.
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
}

// Builds the thick solid and, outside a preview, its union with the input shape. A preview flushes
// errors and returns 1; a real build runs the same steps under ZOVPrtContextualBuild, which
// receives the errors. Without a feature object it returns 0 at once.
int ZOVPrtOffset::BuildThickSurface(int iPreview) {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ZOVIPrtManageFeatBuild_var manager(spec.get());
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  auto body = [&]() {
    ZOVISpecObject_var element = GetSurface();
    if (!element) ThrowNoSkin();
    // Owns the configuration, top data, operator and boolean journal, so that the throws and early
    // returns below free them.
    OffsetRun run;
    run.Read(spec);
    run.AddModification(ModifThickSurface1, true);
    run.AddModification(ModifFastUpdateThickSurface, true);
    // The level decides which operator runs and which settings it gets, so an existing feature
    // keeps the behaviour of its level. Without a configuration it is 0.
    const int level = run.config ? static_cast<short>(run.config->GetModificationLevel(ModifThickSurface1)) : 0;

    ZOVIShapeFeatureBodyPro_var featureBody(spec.get());
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVIMfProcReport_var report(spec.get());
    if (manager) manager->StartBuild();
    // A collecting caller takes result and journal itself: no boolean, scope, configuration or result here.
    const bool collecting = manager && manager->IsDeferredResult();
    // False only when a manager exists and says so; the branch that hands the result over can
    // therefore use manager without a test.
    const bool store = !manager || manager->IsTrimSupportApplicable();
    // Null when no body comes in, and then the thick solid alone becomes the result.
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    if (!iPreview && !collecting) ZOVPrtGeneralBuildServices::DeleteScope(spec.get(), 1, 0);

    ZOVBody_var skin(SkinBody(element, factory, run.config));
    if (!skin) ThrowNoSkin();
    // The bottom offset counts against the normal, hence its sign: bottom 1 and top 3 give -1 and
    // 3, a thickness of 4. The turned side gives 1 and -3, the same thickness on the other side.
    double first = -GetBotOffset(), second = GetTopOffset();
    if (GetIsensOffset() == 1) first = -first, second = -second;
    const double tolerance = GetLengthTolerance();
    // The difference is the sum of the two offsets, which may be negative: top 2 with bottom -2
    // gives 2 and 2, no thickness, and is refused, though neither offset is 0.
    if (std::abs(second - first) <= tolerance) ZOVThrow(new ZOVPrtShellInputError("PrtShellInp2"));
    int faceCount = 0, bodyFaceCount = 0, brepCount = 0;
    RenamingCounts(element, container.get(), level, faceCount, bodyFaceCount, brepCount);

    // The thick solid, as the feature's own shape, from the surface element.
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(element.get()));
    keys.Append(MfKeyNone);
    if (!iPreview) {
      // The report must exist before its journal is fetched below, since the operator writes into
      // that journal through the top data.
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 0, collecting ? 0 : store ? 1 : 0);
      if (collecting) manager->SetReportInputs(objects, keys);
    }
    // Null in a preview, which therefore records no naming.
    ZOVRoxJournalList* journal = !iPreview && report ? report->GetJournal() : nullptr;
    run.topData.reset(new ZOVTopData(run.config, journal));

    // The skin placed where the build manager says (a pattern instance, a transformed set).
    const ZOVMathTransformation placement = manager ? manager->GetTransformation() : ZOVMathTransformation();
    if (!placement.IsIdentity() && skin) {
      std::unique_ptr<ZOVDynTransformation> move(ZOVDynCreateTransformation(factory, run.topData.get(), skin));
      if (move) {
        move->SetMode(0);
        move->SetTransformation(placement);
        move->Run();
        skin = move->GetResult();
      }
    }
    // The placement is used once: the manager goes back to a default transformation so that a
    // later build does not move its skin again.
    if (!placement.IsIdentity()) manager->SetTransformation(ZOVMathTransformation());
    if (!skin) return;

    // Stored at thick-surface level 4 or more, the newer operator with its smoothing and skins.
    if (level >= 4) {
      run.thick.reset(ZOVCreateThickSurfacePlus(factory, run.topData.get(), skin, first, second));
    } else if (ZOVThickenOp* older = ZOVCreateThickenOp(factory, skin, first, second, run.topData.get())) {
      run.thick.reset(older);
    }
    if (!run.thick) ThrowNoSkin();
    if (manager && !iPreview && !collecting && run.store && manager->IsTrimSupportApplicable())
      run.StoreConfiguration(spec);
    if (level < 4) {
      // The cast holds because below level 4 only ZOVCreateThickenOp fills run.thick; both tests
      // on the level must stay the same.
      ZOVThickenOp* older = static_cast<ZOVThickenOp*>(run.thick.get());
      // The older operator's options come in by level: sharp borders from 1, no simplification
      // from 3.
      older->SetSharpBorderMode(level >= 1 ? 1 : 0);
      if (level >= 3) older->SetNoSimplify();
    } else {
      NewerSettings(run.thick.get(), element, skin, first, second, level);
    }

    if (!iPreview) {
      run.booleanJournal.reset(new ZOVRoxJournalList(run.config));
      // Set before Run so that the same run yields both the thick solid and its union with the
      // input body. The union has its own journal, apart from the one that names the solid's
      // cells.
      if (bodyIn && !collecting) run.thick->SetBooleanOperation(ZOVBooleanUnion, bodyIn, run.booleanJournal.get());
    }
    run.thick->Run();
    ZOVBody_var solid(run.thick->GetResult());
    if (!solid) ZOVThrow(new ZOVPrtInputError("PrtInp5"));

    // Cells named from the surface's faces are named as created when the surface is one face of its
    // own (or, on the older road, of fewer than two faces).
    if (!iPreview && run.config && journal && level >= 1) {
      const bool older = ZOVPrtSwitch(ZOVSwitch_federation) == 0 && level < 2;
      // One name per face is asked for on the newer road: a body of 1 face decoding into 1 name is
      // renamed, one of 3 faces whose first gives 1 name is not. The older road accepts 0 or 1
      // face.
      const bool rename = older ? faceCount < 2 : brepCount != 0 && brepCount == bodyFaceCount;
      // Items are gathered first because ReportCreation below adds to the journal that this loop
      // walks.
      std::vector<ZOVRoxJournalItem*> named;
      for (ZOVRoxJournal* j = journal->Next(); j && rename; j = journal->Next(j))
        if (ZOVRoxJournalItem* item = j->CastToReportItem(); item && item->GetAssociatedInfo()) named.push_back(item);
      for (ZOVRoxJournalItem* item : named) {
        // The old item is switched off and a creation without parents is reported for the same
        // object. It keeps the number of the old item, so the cell stays recognisable by it.
        item->SetActiveMode(0);
        journal->ReportCreation(ZOVListPtrZOVGeometry(), item->GetConstructedObject(),
                                new ZOVRoxJournalInfo(item->GetAssociatedInfo()->GetNumber()));
      }
    }

    // Ends here for a preview or a collecting caller: the manager gets the solid, and the journal
    // too when collecting, while the feature itself stores nothing.
    if (collecting || iPreview) {
      if (manager) {
        manager->SetResult(solid);
        if (collecting) manager->SetJournal(journal);
      }
      return;
    }
    if (store) {
      if (featureBody) featureBody->SetShape(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(solid.get())));
      // The top data goes along only when no boolean follows.
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, solid, MfShapeReport, 0, bodyIn ? nullptr : run.topData.get());
    } else {
      manager->SetResult(solid);
      if (journal) {
        journal->Tass();
        manager->SetJournal(journal);
      }
    }

    // The result: the thick solid united with the shape before the feature, or a copy of it alone.
    ZOVTopData booleanData(run.config, run.booleanJournal.get());
    if (bodyIn) {
      ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
      ZOVISpecObject_var featureOut = inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
      // The lists served the first report with the surface as input; the result's report takes
      // this feature and, if there is one, the feature before it.
      objects.RemoveAll();
      keys.RemoveAll();
      objects.Append(ZOVBaseUnknown_var(spec.get()));
      keys.Append(MfKeyNone);
      if (featureIn) {
        objects.Append(ZOVBaseUnknown_var(featureIn.get()));
        keys.Append(MfKeyNone);
      }
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1, 0);
      ZOVBody_var combined(run.thick->GetBooleanResult());
      // A boolean that gave nothing is a failure, not a result: the previous one stays.
      if (!combined) ZOVThrow(new ZOVPrtInputError("PrtInp5"));
      // Released because a report that accepts the journal takes it over; OffsetRun must then not
      // delete it again.
      ZOVRoxJournalList* booleanJournal = run.booleanJournal.release();
      if (!report || FAILED(report->SetJournal(booleanJournal))) delete booleanJournal;
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, combined, MfResultReport, 1, &booleanData);
      // The next feature was built on the former shape, so it is marked for update.
      if (featureOut) featureOut->SetUpToDate(false);
    } else if (report) {
      objects.RemoveAll();
      keys.RemoveAll();
      objects.Append(ZOVBaseUnknown_var(spec.get()));
      keys.Append(MfKeyNone);
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1, 0);
      // The copy keeps the result a separate body from the solid stored as the feature's shape.
      ZOVBody_var copy(ZOVMfTopoServices::CopyBody(solid));
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, copy, MfResultReport, 1);
    }
  };
  if (iPreview) {
    ZOVTry { body(); }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    return 1;
  }
  // The last argument hands each error back unchanged, so the codes thrown above reach the
  // caller's handling as they are.
  return ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; });
}
