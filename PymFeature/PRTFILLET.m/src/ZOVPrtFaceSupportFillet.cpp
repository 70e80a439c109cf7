// The build shared by the fillets between face supports.
#include "ZOVPrtFaceSupportFillet.h"

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIMbiDebugServices.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVVebbDynAdvancedFillet.h"
#include "ZOVMecModServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVTeskApplicativeFastRunServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopOperatorErrors.h"

ZOVImplementAbstractClass(ZOVPrtFaceSupportFillet, DataExtension, ZOVPrtFillet, nullptr);

ZOVPrtFaceSupportFillet::ZOVPrtFaceSupportFillet() = default;
ZOVPrtFaceSupportFillet::~ZOVPrtFaceSupportFillet() = default;

// Returns 0 whatever Build() reported, so a caller cannot tell a failed preview from the return
// value.
int ZOVPrtFaceSupportFillet::BuildForPreview() {
  Build();
  return 0;
}

// Null stands for no attribute access, for a feature without this attribute and for an empty value
// alike. HasAttribute is asked first, so a fillet that lacks one of the support attributes simply
// reads as having no such support.
ZOVISpecObject_var ZOVPrtFaceSupportFillet::GetSupportObject(ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !access->HasAttribute(iKey)) return ZOVISpecObject_var();
  return access->GetSpecObject(iKey);
}

ZOVIMfBRep_var ZOVPrtFaceSupportFillet::GetSupport(ZOVISpecAttrKey* iKey) {
  return ZOVIMfBRep_var(GetSupportObject(iKey).get());
}

// The duplicate test runs before anything changes: a face already held under one of iKeys throws
// and leaves the old support and its child link as they were. The old support is read before the
// attribute is overwritten, because its child link has to be removed too. A null iFace clears the
// attribute.
void ZOVPrtFaceSupportFillet::SetSupportObject(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace,
                                               const std::vector<ZOVISpecAttrKey*>& iKeys) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  ZOVISpecObject_var old = GetSupportObject(iKey);
  const ZOVISpecObject_var& face = iFace;
  if (face)
    for (ZOVISpecAttrKey* key : iKeys)
      if (ZOVISpecObject_var held = GetSupportObject(key))
        if (ZOVPrtFilletAttributes::SameReference(held, face)) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp12"));
  ZOVIDescendants_var children(GetImpl());
  if (old && children) children->RemoveChild(old.get());
  if (!face) {
    access->UnsetAttributeValue(iKey);
    return;
  }
  access->SetSpecObject(iKey, face.get(), 0);
  if (children && ZOVIMfBRep_var(face.get())) children->AddChild(face.get());
}

// Looks the selection up in iInputBody and keeps the cells of the asked dimension, for instance 2
// for faces or 1 for edges. The list is empty when nothing matches.
ZOVListPtrZOVCell ZOVPrtFaceSupportFillet::CellsOf(const ZOVIMfBRep_var& iSelection, ZOVBody* iInputBody,
                                                   int iDimension) {
  ZOVListPtrZOVCell cells, kept;
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVPrtCellsInBody(ZOVISpecObject_var(iSelection.get()), featureIn, iInputBody, cells);
  for (ZOVCell* c : cells)
    if (c && c->GetDimension() == iDimension) kept.Append(c);
  return kept;
}

// GetConfiguration receives the address of _store while _configuration is being initialised, so
// the order in which the class declares the two members matters. Modifications are added only when
// both the configuration and its store were obtained.
ZOVPrtFaceSupportFillet::BuildConfiguration::BuildConfiguration(
    const ZOVISpecObject_var& iFeature, std::initializer_list<ZOVSoftwareModification> iModifications)
    : _configuration(ZOVMfAlgoConfigServices::GetConfiguration(iFeature, &_store)) {
  if (_configuration && _store)
    for (ZOVSoftwareModification m : iModifications) _configuration->AddModification(m);
}

// Without a configuration each modification reads as level 0, so callers comparing levels take
// their lowest branch.
int ZOVPrtFaceSupportFillet::BuildConfiguration::Level(ZOVSoftwareModification iModification) const {
  return _configuration ? _configuration->GetModificationLevel(iModification) : 0;
}

void ZOVPrtFaceSupportFillet::BuildConfiguration::Store(const ZOVISpecObject_var& iFeature) {
  if (_configuration && _store) ZOVMfAlgoConfigServices::StoreConfiguration(iFeature, _configuration, _store);
}

void ZOVPrtFaceSupportFillet::ReportRun(const ZOVListValZOVBaseUnknown_var& iInputs, const ZOVListPtrZOVBody& iLimits,
                                        const char* iName, ZOVBody* iResult, ZOVTopData* iTopData) {
  ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) {
    // The inputs are copied because the limiting bodies are appended for the report only; the
    // caller's list stays unchanged.
    ZOVListValZOVBaseUnknown_var inputs = iInputs;
    for (ZOVBody* b : iLimits)
      if (b) inputs.Append(ZOVBaseUnknown_var(b));
    d->ReportOperation(inputs, iName, iResult, iTopData);
  });
}

// True only for exactly S_OK. Another success code, such as S_FALSE, counts as not prepared, which
// a SUCCEEDED test would let through.
bool ZOVPrtFaceSupportFillet::PrepareFastUpdate(ZOVTopOperator& ioOperator, ZOVUnicodeString& oTrace) {
  // The feature object's own fast-run flag, set when its fast run began.
  int active = 0;
  if (FAILED(IsInFastRun(active))) active = 0;
  return ZOVTeskApplicativeFastRunServices::InitializeRoxOperatorForFastUpdate(
             GetSpecObject().get(), ioOperator.GetTopData(), &ioOperator, oTrace, active != 0) == S_OK;
}

void ZOVPrtFaceSupportFillet::ReportFastRun(const char* iName, const ZOVUnicodeString& iTrace) {
  ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->ReportFastRunContext(iName, iTrace); });
}

void ZOVPrtFaceSupportFillet::AddDraftWarning() {
  if (ZOVIMfSynchroFailureReportMng_var report = Warnings())
    report->AddWarning(GetSpecObject().get(), ZOVPrtOneLineMessage("PrtDraftInp3"));
}

bool ZOVPrtFaceSupportFillet::IsResolved(const ZOVISpecObject_var& iReference) {
  ZOVIMfBRep_var brep(iReference.get());
  return brep && brep->GetStatus(ZOVISpecObject_var()) == MfBRepValid;
}

// Null means that no replacement for iError is offered. In a contextual build, an internal error
// of the topological operators is replaced by PrtInt1 only when some support is not up to date;
// with up-to-date supports the answer is null.
ZOVError* ZOVPrtFaceSupportFillet::BuildErrorOf(ZOVError* iError, bool iForItself) {
  if (iForItself) {
    // An operator's input error: its fault locations to the update error the feature carries, then
    // the target's update error made of it (whatever its name).
    if (dynamic_cast<ZOVTopOpInError*>(iError)) {
      BuildTopoBody(GetSpecObject().get(), iError);
      return CreateTopoInputError(ErrorTarget().get(), iError);
    }
    if (!dynamic_cast<ZOVReportInternalError*>(iError)) return nullptr;
    ZOVMfErrUpdate* update = ZOVMfNewUpdateErrorFrom(iError);
    // Only face references that still resolve are marked as sick; a support whose reference is
    // already broken is left out.
    for (const ZOVIMfBRep_var& support : Supports()) {
      ZOVISpecObject_var s(support.get());
      if (ZOVIMfRsur_var(s.get()) && IsResolved(s)) update->AddSickFeature(s.get());
    }
    AddFurtherSickFeatures(*update);
    return update;
  }
  if (!dynamic_cast<ZOVTopOpIntError*>(iError) && !dynamic_cast<ZOVTopObjInternalError*>(iError)) return nullptr;
  for (const ZOVIMfBRep_var& support : Supports()) {
    ZOVISpecObject_var s(support.get());
    if (s && !s->IsUpToDate(ZOVBaseUnknown_var())) return new ZOVPrtInternalError("PrtInt1");
  }
  return nullptr;
}

// The same missing support ends the two kinds of build differently: the feature's own build throws
// PrtInp1, while a contextual one gets false, on which Build() leaves its steps without computing
// or storing anything.
bool ZOVPrtFaceSupportFillet::CheckBuildInputs(bool iForItself) {
  for (const ZOVIMfBRep_var& support : Supports()) {
    if (support) continue;
    if (iForItself) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    return false;
  }
  return true;
}

// The two lists are parallel, so an element and its name must be appended together. Supports()
// must hold at least one entry here, since front() of an empty list is undefined.
void ZOVPrtFaceSupportFillet::CleanElements(ZOVListValZOVBaseUnknown_var& ioElements,
                                            ZOVListValZOVUnicodeString& ioNames) {
  ioElements.Append(ZOVBaseUnknown_var(Supports().front().get()));
  ioNames.Append("None");
}
