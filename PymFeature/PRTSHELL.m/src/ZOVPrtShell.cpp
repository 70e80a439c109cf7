// The shell's feature object: the body before it hollowed by the shell operator, its faces removed
// (openings), its skins' faces with thicknesses of their own.
#include <cmath>
#include <memory>

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtShell.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIShell.h"
#include "ZOVIShellSkin.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtSkinServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVShellOperatorPlus.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopology.h"

// Holds no data members of its own: settings are read from and written to the feature's attributes
// through Access() at each call. Build checks the main thicknesses and hands the incoming body to
// BuildShell, which turns the attributes into operator settings.
class ZOVPrtShell : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtShell() = default;
  ~ZOVPrtShell() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }
  // Fast run is offered from the running software's shell level 110.
  int IsFastRunActivable() override {
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifShellId) >= 110 ? 1 : 0;
  }
  HRESULT GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) override {
    return GetInputBodiesFastRunInitContext(oActive, oContextMode, oOperatorMode);
  }

  // --- ZOVIShell
  void SetInsideThickness(double iValue) { SetStored(ZOVKeySetPym::GetKeyShellIntOffset(), iValue); }
  void SetOutsideThickness(double iValue) { SetStored(ZOVKeySetPym::GetKeyShellExtOffset(), iValue); }
  double GetInsideThickness() { return Stored(ZOVKeySetPym::GetKeyShellIntOffset()); }
  double GetOutsideThickness() { return Stored(ZOVKeySetPym::GetKeyShellExtOffset()); }
  // The face is both listed as an opening and aggregated under the shell; RemoveFace undoes the
  // two in the same order.
  void AddFace(ZOVISpecObject_var iFace) {
    if (!iFace) return;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return;
    access->SetSpecObject(ZOVKeySetPym::GetKeyShellFaceList(), iFace.get(), 0);
    ZOVIDescendants_var children(GetSpecObject().get());
    if (children) children->AddChild(iFace);
  }
  void RemoveFace(ZOVISpecObject_var iFace) {
    if (!iFace) return;
    ZOVISpecAttrAccess_var access = Access();
    if (access) access->RemoveValue(ZOVKeySetPym::GetKeyShellFaceList(), iFace.get());
    // By now the reference has left the list. A ZOVError raised while detaching the child is
    // flushed, so the caller does not see it.
    ZOVTry {
      ZOVIDescendants_var children(GetSpecObject().get());
      if (children && children->GetPosition(iFace)) children->RemoveChild(iFace);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  // The list is newly allocated at each call and belongs to the caller; BuildShell takes it in a
  // unique_ptr.
  ZOVListValZOVISpecObject_var* GetFaces() { return ListOf(ZOVKeySetPym::GetKeyShellFaceList()); }
  void AddShellSkin(ZOVISpecObject_var iFace, double iInside, double iOutside);
  void RemoveShellSkin(ZOVISpecObject_var iFace);
  // Skins without a face are left out, so a position in this list may differ from the skin index
  // that GetOffsetFaceAndParms expects. The caller owns the list.
  ZOVListValZOVISpecObject_var* GetShellSkinFaces() {
    auto* faces = new ZOVListValZOVISpecObject_var;
    std::unique_ptr<ZOVListValZOVISpecObject_var> skins(ListOf(ZOVKeySetPym::GetKeyShellShellSkin()));
    for (const ZOVISpecObject_var& s : *skins) {
      ZOVIShellSkin_var skin(s.get());
      ZOVISpecObject_var face = skin ? skin->GetInitFace() : ZOVISpecObject_var();
      if (face) faces->Append(face);
    }
    return faces;
  }
  void GetOffsetFaceAndParms(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oInside, ZOVISpecObject_var& oOutside);
  void GetOffsetFaceAndKnowledgeParms(int iIndex, ZOVISpecObject_var& oFace, ZOVIVogParm_var& oInside,
                                      ZOVIVogParm_var& oOutside) {
    ZOVISpecObject_var inside, outside;
    GetOffsetFaceAndParms(iIndex, oFace, inside, outside);
    oInside = ZOVIVogParm_var(inside.get());
    oOutside = ZOVIVogParm_var(outside.get());
  }
  // Side 1 selects the inside list and any other value the outside one. The caller owns the
  // returned list.
  ZOVListValZOVISpecObject_var* GetNonOffsetFaces(int iSide) { return ListOf(NonOffsetKey(iSide)); }
  void RemoveNonOffsetFace(ZOVISpecObject_var iFace, int iSide) {
    RemoveAndUnaggregateSpec(Access(), ZOVIDescendants_var(GetSpecObject().get()), iFace, NonOffsetKey(iSide));
  }
  int GetFaceCount() { return Count(ZOVKeySetPym::GetKeyShellFaceList()); }
  int GetShellSkinCount() { return Count(ZOVKeySetPym::GetKeyShellShellSkin()); }
  int GetNonOffsetFaceCount(int iSide) { return Count(NonOffsetKey(iSide)); }
  // Stored values other than 1 and 2 are reported as 0, so a stored 3 reads as no smoothing.
  // E_FAIL is returned only without attribute access.
  HRESULT GetSmoothingMode(int& oMode) {
    oMode = 0;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    int value = Integer(access, ZOVKeySetPym::GetKeyShellSmoothing(), 0);
    oMode = value == 1 || value == 2 ? value : 0;
    return 0;
  }
  // An unknown mode is stored as 0 and still succeeds, unlike SetConstantThicknessMode, which
  // refuses values other than 0 and 1 and stores nothing.
  HRESULT SetSmoothingMode(int iMode) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    access->SetInteger(ZOVKeySetPym::GetKeyShellSmoothing(), iMode == 1 || iMode == 2 ? iMode : 0);
    return 0;
  }
  HRESULT GetConstantThicknessMode(int& oMode) {
    oMode = 0;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    oMode = Integer(access, ZOVKeySetPym::GetKeyShellConstantThickness(), 0);
    return 0;
  }
  HRESULT SetConstantThicknessMode(int iMode) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || (iMode != 0 && iMode != 1)) return E_FAIL;
    access->SetInteger(ZOVKeySetPym::GetKeyShellConstantThickness(), iMode);
    return 0;
  }
  HRESULT GetMaxDeviation(double& oDeviation) {
    return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyShellMaxDeviation(), oDeviation);
  }
  HRESULT GetMaxDeviationParm(ZOVIVogParm_var& oParm) {
    return GetHeldParm(Access(), ZOVKeySetPym::GetKeyShellMaxDeviation(), oParm);
  }
  HRESULT SetMaxDeviation(double iDeviation) {
    return ValuateHeldParmStored(Access(), ZOVKeySetPym::GetKeyShellMaxDeviation(), iDeviation);
  }
  HRESULT SetTangencyPropagation(int iValue) { return SetInteger(ZOVKeySetPym::GetKeyShellTanProp(), iValue); }
  HRESULT GetTangencyPropagation(int& oValue) {
    oValue = 0;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    oValue = Integer(access, ZOVKeySetPym::GetKeyShellTanProp(), 0);
    return 0;
  }
  HRESULT SetLocalRegularization(int iValue);
  // Three states: 1 for true, 2 for false, and E_FAIL with 0 when the attribute is missing or
  // unset. BuildShell relies on that 0 to leave the operator's setting alone.
  HRESULT GetLocalRegularization(int& oValue) {
    oValue = 0;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyShellLocalRegularization();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
    oValue = access->GetBoolean(key) ? 1 : 2;
    return 0;
  }
  // Here -1 stands for an unset value, so it cannot be told from a stored -1. On failure oValue is
  // not written, unlike in GetTangencyPropagation, which reads unset as 0 and succeeds.
  HRESULT GetOtherFacesTangencyPropagation(int& oValue) {
    ZOVISpecAttrAccess_var access = Access();
    int value = access ? Integer(access, ZOVKeySetPym::GetKeyShellOtherFaceTanProp(), -1) : -1;
    if (value == -1) return E_FAIL;
    oValue = value;
    return 0;
  }
  HRESULT SetOtherFacesTangencyPropagation(int iValue) {
    return SetInteger(ZOVKeySetPym::GetKeyShellOtherFaceTanProp(), iValue);
  }

  // The body hollowed, or null without operator; its topological data goes to the caller.
  ZOVBody* BuildShell(ZOVBody* iBody, ZOVTopData** oTopData);
  // iSide follows the operator's numbering, 0 inside and 1 outside, the reverse of
  // GetNonOffsetFaces.
  void AddNonOffsetFaces(short iSide, const ZOVListPtrZOVFace& iFaces);

 private:
  ZOVISpecObject_var Object(ZOVISpecAttrKey* iKey) { return GetHeldObject(Access(), iKey); }
  double Stored(ZOVISpecAttrKey* iKey) { return GetHeldParmStoredValue(Access(), iKey); }
  void SetStored(ZOVISpecAttrKey* iKey, double iValue) { SetHeldParmStoredValue(Access(), iKey, iValue); }
  // iAccess must not be null. A missing attribute and one without a value both give iDefault,
  // which lets callers choose what unset means.
  static int Integer(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, int iDefault) {
    if (!iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return iDefault;
    return iAccess->GetInteger(iKey);
  }
  HRESULT SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    access->SetInteger(iKey, iValue);
    return 0;
  }
  // Returns a list object even when there is nothing to put in it, so callers can iterate without
  // a null test, but they must delete it.
  ZOVListValZOVISpecObject_var* ListOf(ZOVISpecAttrKey* iKey) {
    auto* list = new ZOVListValZOVISpecObject_var;
    GetSpecListFromAttribute(Access(), *list, iKey);
    return list;
  }
  int Count(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access = Access();
    return access ? access->GetListSize(iKey) : 0;
  }
  // The thickness parameters of the last shell skin; both null without skins.
  void GetLastShellSkinParms(ZOVIVogParm_var& oInside, ZOVIVogParm_var& oOutside) {
    std::vector<ZOVIVogParm_var> last = ZOVPrtLastSkinParms(Access(), ZOVKeySetPym::GetKeyShellShellSkin(), SkinParmKeys());
    oInside = last[0];
    oOutside = last[1];
  }
  // The order matters: inside first, outside second, as GetLastShellSkinParms reads them by
  // position.
  static std::vector<ZOVISpecAttrKey*> SkinParmKeys() {
    return {ZOVKeySetPym::GetKeyShellSkinIntOffset(), ZOVKeySetPym::GetKeyShellSkinExtOffset()};
  }
  // Attribute-side numbering: 1 is inside, anything else outside. Code that starts from the
  // operator's sides must swap 0 and 1 before calling.
  static ZOVISpecAttrKey* NonOffsetKey(int iSide) {
    return iSide == 1 ? ZOVKeySetPym::GetKeyShellNonOffsetIn() : ZOVKeySetPym::GetKeyShellNonOffsetOut();
  }
};

ZOVImplementClass(ZOVPrtShell, DataExtension, ZOVBaseUnknown, "Shell");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtShell);
ZOVImplementTIE(ZOVIShell, ZOVPrtShell);

namespace {

[[noreturn]] void ThrowShell(const char* iKey) { ZOVThrow(new ZOVPrtShellInputError(iKey)); }

}  // namespace

int ZOVPrtShell::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  return ZOVPrtContextualBuild::RunOnBodyIn(
      this, spec,
      [&](ZOVBody* iBody, ZOVTopData** oTopData) -> ZOVBody* {
        // The thicknesses' sum is checked exactly before anything is built; nothing before the
        // shell leaves its result empty.
        const double sum = GetInsideThickness() + GetOutsideThickness();
        // Inside 2 with outside -2 stops here, and 1 with -3 on the next line. A tiny positive sum
        // passes, whereas the skins' sums are compared with the length tolerance.
        if (sum == 0.0) ThrowShell("PrtShellInp2");
        if (sum < 0.0) ThrowShell("PrtShellInp8");
        return iBody ? BuildShell(iBody, oTopData) : nullptr;
      },
      nullptr, ZOVPrtContextualBuild::kStoreEmpty);
}

// Configuration and topological data are opened first, then the operator is created, receives its
// openings, special offsets and modes, and runs last. The configuration is stored and the
// topological data handed over only once the run has succeeded.
ZOVBody* ZOVPrtShell::BuildShell(ZOVBody* iBody, ZOVTopData** oTopData) {
  ZOVISpecObject_var spec = GetSpecObject();
  const double inside = GetInsideThickness(), outside = GetOutsideThickness();
  ZOVIMfProcReport_var report(spec.get());
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  // This level gates the later calls: simplification and opening propagation need 101, the
  // propagation of special offsets 120. At 110, for example, the first two are possible and the
  // third is skipped.
  const int level = run.AddModification(ModifShellId, true);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  run.OpenTopData(spec);
  // The inside thickness is passed as a negative offset: inside 2 and outside 1 become -2 and 1,
  // which lie 3 apart, the sum checked in Build.
  std::unique_ptr<ZOVShellOperatorPlus> shell(
      ZOVCreateShellOperatorPlus(factory, run.topData.get(), iBody, -inside, outside));
  if (!shell) return nullptr;
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVISpecAttrAccess_var access = Access();
  // Passed to each GetFacesOfReference call and declared outside the loops, so that cell
  // references put in it last beyond Run; the face lists themselves hold only pointers.
  std::vector<ZOVCell_var> held;

  std::unique_ptr<ZOVListValZOVISpecObject_var> openings(GetFaces());
  for (const ZOVISpecObject_var& o : *openings) {
    ZOVListPtrZOVFace faces;
    // An opening whose faces are not found is skipped, and the shell is built without it.
    if (!GetFacesOfReference(o, featureIn, faces, held)) continue;
    shell->AppendOpening(faces);
    // Set inside the loop, so the operator receives this option only if at least one opening was
    // resolved. An unset attribute means no propagation.
    if (ZOVPrtSwitch(ZOVSwitch_prt_shell_limited_opening) && level >= 101) {
      int propagation = access ? Integer(access, ZOVKeySetPym::GetKeyShellTanProp(), 0) : 0;
      shell->SetOpeningFacesPropagation(propagation != 0);
    }
  }
  if (level >= 120) {
    // Unlike for the openings, an unset attribute means propagation here; only a stored 0 turns it
    // off.
    int propagation = 1;
    if (access) {
      int value = Integer(access, ZOVKeySetPym::GetKeyShellOtherFaceTanProp(), -1);
      if (value != -1) propagation = value;
    }
    shell->SetSpecialOffsetFacesPropagation(propagation != 0);
  }
  std::unique_ptr<ZOVListValZOVISpecObject_var> skins(ListOf(ZOVKeySetPym::GetKeyShellShellSkin()));
  const double tolerance = GetLengthTolerance();
  // A face given again as a skin keeps its first skin's thicknesses.
  ZOVListValZOVISpecObject_var skinFaces;
  for (const ZOVISpecObject_var& s : *skins) {
    ZOVIShellSkin_var skin(s.get());
    // A skin without a face still adds a null entry. This keeps both lists aligned, so that
    // position i below names the same skin in each.
    skinFaces.Append(skin ? skin->GetInitFace() : ZOVISpecObject_var());
  }
  for (int i : ZOVPrtDistinctPositions(skinFaces)) {
    ZOVIShellSkin_var skin((*skins)[i].get());
    ZOVISpecObject_var face = skinFaces[i];
    // A non-null face also proves that the skin pointer is valid, since only a valid skin could
    // supply one; the thickness calls below depend on this test.
    if (!face || !ZOVIMfRsur_var(face.get())) continue;
    const double skinInside = skin->GetInsideThickness(), skinOutside = skin->GetOutsideThickness();
    const double skinSum = skinInside + skinOutside;
    // The magnitude is tested first, so a sum slightly below zero but within tolerance is reported
    // as zero thickness, not as negative. A skin of 1 and -3 gets past this line and fails on the
    // next.
    if (std::abs(skinSum) <= tolerance) ThrowShell("PrtShellInp2");
    if (skinSum < 0.0) ThrowShell("PrtShellInp8");
    ZOVListPtrZOVFace faces;
    GetFacesOfReference(face, featureIn, faces, held);
    // Same sign convention as for the main thicknesses: the inside value is negated.
    shell->AppendSpecialOffset(faces, -skinInside, skinOutside);
  }
  int smoothing = 0, constant = 0;
  if (access) {
    smoothing = Integer(access, ZOVKeySetPym::GetKeyShellSmoothing(), 0);
    // Same reduction as in GetSmoothingMode: anything but 1 or 2 counts as no smoothing, which
    // then selects the non-offset branch below.
    if (smoothing != 1 && smoothing != 2) smoothing = 0;
    constant = Integer(access, ZOVKeySetPym::GetKeyShellConstantThickness(), 0);
  }
  // Both smoothing modes switch on the mixed offset; only mode 1 also limits the deviation, with
  // the value of the stored parameter.
  if (smoothing == 1) {
    double deviation = 0.0;
    GetMaxDeviation(deviation);
    shell->SetOffsetMixte(1);
    shell->SetDeviationMode(1);
    shell->SetDeviationAllowed(deviation);
  } else if (smoothing == 2) {
    shell->SetOffsetMixte(1);
  }
  if (smoothing) {
    // Only 0 is passed on; for any other value the operator keeps its own setting.
    if (constant == 0) shell->SetConstantThickness(0);
    int regularization = 0;
    // The return code can be ignored because a failure leaves 0, which matches neither value
    // tested on the next line.
    GetLocalRegularization(regularization);
    if (regularization == 1 || regularization == 2) shell->SetLocalRegularization(regularization == 1);
  } else {
    // Non-offset faces are used only without smoothing. The operator's side 0 is inside, which the
    // attributes number 1, hence the swap in the call below.
    for (int side = 0; side < 2; ++side) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> nonOffset(GetNonOffsetFaces(side == 0 ? 1 : 0));
      ZOVListPtrZOVFace faces;
      for (const ZOVISpecObject_var& o : *nonOffset) {
        // A reference that throws is dropped and the loop goes on, so one lost face does not keep
        // the others of its side from the operator.
        ZOVTry { GetFacesOfReference(o, featureIn, faces, held); }
        ZOVCatch(ZOVError, e) { e->Flush(); }
        ZOVEndTry;
      }
      shell->SetMandatoryFacesToRemove(faces, static_cast<short>(side));
    }
  }
  if (level >= 101) shell->SetSimplificationLevel(1);
  ZOVTry { shell->Run(); }
  ZOVCatch(ZOVTopOpInError, e) {
    // On request, the faces the operator ignored join the non-offset faces of their side, for the
    // next update.
    int mode = 0;
    ZOVIPrtShell_var ext(spec.get());
    // The mode stays 0, and nothing is added, when smoothing is on or the extension is absent.
    if (smoothing == 0 && ext) ext->GetAutomaticNonOffsetMode(mode);
    if (mode == 1)
      for (short side = 0; side < 2; ++side) {
        ZOVListPtrZOVFace ignored;
        shell->GetFacesToIgnore(ignored, side);
        AddNonOffsetFaces(side, ignored);
      }
    // The current update still fails. The references just added are read back through
    // GetNonOffsetFaces when the shell is next built.
    ZOVRethrow;
  }
  ZOVEndTry;
  // Reached only if Run did not throw, so a failed run does not store its configuration.
  run.StoreConfiguration(spec);
  // After this, release gives the topological data to the caller. On the earlier exits *oTopData
  // is not written and the data stays with run.
  ZOVBody* result = shell->GetResult();
  *oTopData = run.topData.release();
  return result;
}

// Translates the operator's side into the attribute's: 0 becomes 1 for inside, 1 becomes 0 for
// outside.
void ZOVPrtShell::AddNonOffsetFaces(short iSide, const ZOVListPtrZOVFace& iFaces) {
  AppendFaceReferences(GetSpecObject(), NonOffsetKey(iSide == 0 ? 1 : 0), iFaces);
}

// Index 0 means the shell itself, with its first opening face and main thickness parameters; 1 up
// to the skin count means a skin. With two skins, index 3 returns without touching the outputs, so
// callers should pass them in null.
void ZOVPrtShell::GetOffsetFaceAndParms(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oInside,
                                        ZOVISpecObject_var& oOutside) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  if (iIndex == 0) {
    if (GetFaceCount() > 0) oFace = access->GetSpecObject(ZOVKeySetPym::GetKeyShellFaceList(), 1);
    oInside = Object(ZOVKeySetPym::GetKeyShellIntOffset());
    oOutside = Object(ZOVKeySetPym::GetKeyShellExtOffset());
    return;
  }
  if (iIndex < 1 || iIndex > GetShellSkinCount()) return;
  ZOVISpecObject_var skinObject = access->GetSpecObject(ZOVKeySetPym::GetKeyShellShellSkin(), iIndex);
  ZOVIShellSkin_var skin(skinObject.get());
  // The face comes from the skin interface and the parameters from the skin's attributes, so the
  // parameters can be returned even when no face is.
  if (skin) oFace = skin->GetInitFace();
  ZOVISpecAttrAccess_var skinAccess(skinObject.get());
  if (!skinAccess) return;
  oInside = skinAccess->GetSpecObject(ZOVKeySetPym::GetKeyShellSkinIntOffset());
  oOutside = skinAccess->GetSpecObject(ZOVKeySetPym::GetKeyShellSkinExtOffset());
}

void ZOVPrtShell::AddShellSkin(ZOVISpecObject_var iFace, double iInside, double iOutside) {
  if (!iFace) return;
  ZOVPrtAddNumberedSkin(
      GetSpecObject(), ZOVKeySetPym::GetKeyShellShellSkin(), SkinParmKeys(),
      [](ZOVIPrtFactory* iFactory) { return iFactory->CreateShellSkin(); },
      [&](const ZOVISpecObject_var& iSkin) {
        // The new skin is filled through its own interface: the face first, then both thicknesses.
        // An object that does not answer ZOVIShellSkin is left unfilled.
        if (ZOVIShellSkin_var skin = ZOVIShellSkin_var(iSkin.get())) {
          skin->SetInitFace(iFace);
          skin->SetInsideThickness(iInside);
          skin->SetOutsideThickness(iOutside);
        }
      });
}

void ZOVPrtShell::RemoveShellSkin(ZOVISpecObject_var iFace) {
  ZOVPrtRemoveSkinOfFace<ZOVIShellSkin_var>(GetSpecObject(), ZOVKeySetPym::GetKeyShellShellSkin(), iFace);
}

HRESULT ZOVPrtShell::SetLocalRegularization(int iValue) {
  return SetOptionalBoolean(Access(), ZOVKeySetPym::GetKeyShellLocalRegularization(), iValue);
}
