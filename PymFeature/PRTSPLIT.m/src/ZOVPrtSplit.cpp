// The split's feature object: the body before it cut by its splitting element (a surface, a plane or
// faces of a result), the side its type names kept; in partition mode (split mode 6) every piece is
// kept, each a solid of its own.
#include <cstring>
#include <memory>

#include "ZOVDynSplit.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVISplit.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPolyhedralServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtErrors.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVRoxJournal.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtOwnBuild.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

class ZOVPrtSplit : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtSplit() = default;
  ~ZOVPrtSplit() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }
  int IsImplicitBooleanFastRunActivableWithoutBuilder() override {
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifSplit1) >= 20 ? 1 : 0;
  }

  // --- ZOVISplit
  void SetSplitPlane(ZOVISpecObject_var iElement) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySplitSplitPlane();
    ZOVISpecObject_var old = GetSplitPlane();
    ZOVIDescendants_var children(GetSpecObject().get());
    if (old && ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old.get())) children->RemoveChild(old.get());
    access->SetSpecObject(key, iElement.get(), 0);
    if (iElement && ZOVIMfBRep_var(iElement.get()) && children) children->AddChild(iElement.get());
  }
  void SetSplitType(int iType) { SetInteger(ZOVKeySetPym::GetKeySplitSplitType(), iType); }
  ZOVISpecObject_var GetSplitPlane() { return GetHeldObject(Access(), ZOVKeySetPym::GetKeySplitSplitPlane()); }
  int GetSplitType() { return Integer(ZOVKeySetPym::GetKeySplitSplitType(), 0); }
  int GetSplitExtrapolation() { return Integer(ZOVKeySetPym::GetKeySplitSplitExtrapolation(), 0); }
  void SetSplitExtrapolation(int iMode) { SetInteger(ZOVKeySetPym::GetKeySplitSplitExtrapolation(), iMode); }

 private:
  ZOVISpecAttrAccess_var Access() { return ZOVISpecAttrAccess_var(GetSpecObject().get()); }
  int Integer(ZOVISpecAttrKey* iKey, int iDefault) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return iDefault;
    return access->GetInteger(iKey);
  }
  void SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (access) access->SetInteger(iKey, iValue);
  }
  ZOVBody* BuildSplit(ZOVBody* iInput, ZOVTopData** oTopData);
  unsigned char _twinRetry = 0, _retryAllowed = 1;
};

ZOVImplementClass(ZOVPrtSplit, DataExtension, ZOVBaseUnknown, "Split");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtSplit);
ZOVImplementTIE(ZOVISplit, ZOVPrtSplit);

// A split whose operator meets mixed polyhedral and exact inputs is built once more in the same
// update, on the twin of its body when there is one; the second pass's status is the build's, and
// neither flag outlives the build.
int ZOVPrtSplit::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto onError = [&](ZOVError* e) -> ZOVError* {
    if (_retryAllowed && !std::strcmp(e->GetMsgId(), PrtMixPolyExactInputs)) {
      _twinRetry = 1;
      e->Flush();
      return nullptr;
    }
    return e;
  };
  int code = ZOVPrtOwnBuild::RunOnBodyIn(
      this, spec, [&](ZOVBody* iBody, ZOVTopData** oTopData) { return BuildSplit(iBody, oTopData); }, onError);
  if (_twinRetry && _retryAllowed) {
    _retryAllowed = 0;
    try {
      code = Build();
    } catch (...) {
      _retryAllowed = 1;
      _twinRetry = 0;
      throw;
    }
    _retryAllowed = 1;
  }
  _twinRetry = 0;
  return code;
}

ZOVBody* ZOVPrtSplit::BuildSplit(ZOVBody* iInput, ZOVTopData** oTopData) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVBody_var body(iInput);
  if (_twinRetry && !IsAPolyhedralBody(iInput)) {
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVBody_var twin;
    ZOVRoxJournalList* twinJournal = nullptr;
    if (inOut) CreateOrRetrieveTwinComponent(inOut->GetFeatureInOnCurrentContext().get(), twin, twinJournal);
    delete twinJournal;
    if (twin) body = twin;
  }
  const bool partition = Integer(ZOVKeySetPym::GetKeySplitSplitWSType(), 0) == 6;
  const int side = GetSplitType();
  // Only the two sides are split types.
  if (!partition && side != 0 && side != 1) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVISpecObject_var element = GetSplitPlane();
  if (!element) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVPrtOwnBuildData run;
  int store = 0;
  run.config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
  if (run.config && store) run.config->AddModification(ModifSplit1);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVIMfProcReport_var report(spec.get());
  run.topData.reset(new ZOVTopData(run.config, report ? report->GetJournal() : nullptr));

  // The splitter: the referenced faces, or the element's geometry.
  ZOVTopData skinData(run.config);
  ZOVBody_var splitter(GetBodyOfElement(element, factory, &skinData));
  if (!splitter) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  std::unique_ptr<ZOVDynSplit> split(ZOVCreateDynSplit(factory, run.topData.get(), body, splitter, partition ? 0 : side));
  if (!split) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  split->SetPartitionMode(partition ? 1 : 0);
  ZOVTry { split->Run(); }
  ZOVCatch(ZOVTopOpInError, e) {
    // A splitter that leaves the solid whole, or nothing on the side kept: no result.
    if (e->GetId() != ZOVTopErrors::EmptyResult.id) ZOVRethrow;
    e->Flush();
    ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
  }
  ZOVEndTry;
  if (store && run.config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, run.config, store);
  ZOVBody* result = split->GetResult();
  *oTopData = run.topData.release();
  return result;
}
