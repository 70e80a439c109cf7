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
#include "ZOVTeskApplicativeFastRunServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtBuildRun.h"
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

ZOVISpecObject_var ZOVPrtFaceSupportFillet::GetSupportObject(ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !access->HasAttribute(iKey)) return ZOVISpecObject_var();
  return access->GetSpecObject(iKey);
}

ZOVIMfBRep_var ZOVPrtFaceSupportFillet::GetSupport(ZOVISpecAttrKey* iKey) {
  return ZOVIMfBRep_var(GetSupportObject(iKey).get());
}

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

ZOVListPtrZOVCell ZOVPrtFaceSupportFillet::FacesOf(const ZOVIMfBRep_var& iSupport, ZOVBody* iInputBody) {
  ZOVListPtrZOVCell cells, faces;
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVPrtCellsInBody(ZOVISpecObject_var(iSupport.get()), featureIn, iInputBody, cells);
  for (ZOVCell* c : cells)
    if (c && c->GetDimension() == 2) faces.Append(c);
  return faces;
}

ZOVPrtFaceSupportFillet::BuildConfiguration::BuildConfiguration(
    const ZOVISpecObject_var& iFeature, std::initializer_list<ZOVSoftwareModification> iModifications)
    : _configuration(ZOVMfAlgoConfigServices::GetConfiguration(iFeature, &_store)) {
  if (_configuration && _store)
    for (ZOVSoftwareModification m : iModifications) _configuration->AddModification(m);
}

int ZOVPrtFaceSupportFillet::BuildConfiguration::Level(ZOVSoftwareModification iModification) const {
  return _configuration ? _configuration->GetModificationLevel(iModification) : 0;
}

void ZOVPrtFaceSupportFillet::BuildConfiguration::Store(const ZOVISpecObject_var& iFeature) {
  if (_configuration && _store) ZOVMfAlgoConfigServices::StoreConfiguration(iFeature, _configuration, _store);
}

int ZOVPrtFaceSupportFillet::SetRibbonModes(ZOVDynFilletRibbon& ioRibbon, bool iForItself) {
  // Trim-support mode 0 segments by 0, mode 1 by 2; another mode leaves the ribbon's.
  const int trim = iForItself ? TrimSupportMode() : -1;
  if (trim == 0 || trim == 1) ioRibbon.SetSegmentationMode(trim == 1 ? 2 : 0);
  const int mode =
      ZOVPrtFilletAttributes::Integer(Access().get(), ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode(), 1);
  if (mode == 4) ioRibbon.SetRelimitationMode(1);
  return mode;
}

void ZOVPrtFaceSupportFillet::ReportRun(ZOVBody* iInputBody, const ZOVListPtrZOVBody& iLimits, const char* iName,
                                        ZOVBody* iResult, ZOVTopData* iTopData) {
  ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) {
    ZOVListValZOVBaseUnknown_var inputs;
    if (iInputBody) inputs.Append(ZOVBaseUnknown_var(iInputBody));
    for (ZOVBody* b : iLimits)
      if (b) inputs.Append(ZOVBaseUnknown_var(b));
    d->ReportOperation(inputs, iName, iResult, iTopData);
  });
}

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

ZOVError* ZOVPrtFaceSupportFillet::BuildErrorOf(ZOVError* iError, bool iForItself) {
  // Preview: an internal failure of the operator or of an object, on supports out of date, is reported as such.
  if (iForItself || (!dynamic_cast<ZOVTopOpIntError*>(iError) && !dynamic_cast<ZOVTopObjInternalError*>(iError)))
    return nullptr;
  for (const ZOVIMfBRep_var& support : Supports()) {
    ZOVISpecObject_var s(support.get());
    if (s && !s->IsUpToDate(ZOVBaseUnknown_var())) return new ZOVPrtInternalError("PrtInt1");
  }
  return nullptr;
}

bool ZOVPrtFaceSupportFillet::CheckBuildInputs(bool iForItself) {
  for (const ZOVIMfBRep_var& support : Supports()) {
    if (support) continue;
    if (iForItself) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    return false;
  }
  return true;
}

void ZOVPrtFaceSupportFillet::CleanElements(ZOVListValZOVBaseUnknown_var& ioElements,
                                            ZOVListValZOVUnicodeString& ioNames) {
  ioElements.Append(ZOVBaseUnknown_var(Supports().front().get()));
  ioNames.Append("None");
}
