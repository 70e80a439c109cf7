// The split's feature object: the body before it cut by its splitting element (a surface, a plane or
// faces of a result), the side its type names kept; in partition mode (split mode 6) every piece is
// kept, each a solid of its own (only the volumes listed when there are), or, in automatic mode,
// the volumes listed divided at their concave edges.
#include <cstring>
#include <memory>

#include "ZOVDynSplit.h"
#include "ZOVVebbDynSplit.h"
#include "ZOVSplitBySkin.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVILudPlane.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIOrientation.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtSplit.h"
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
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSuSplit.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopLayDown.h"

class ZOVPrtSplit : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtSplit() : _builder(this) {}
  ~ZOVPrtSplit() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }
  int IsFastRunActivable() override {
    return ZOVPrtSuSplit::IsFastRunActivableForTheFeature(strSplit);
  }
  HRESULT GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) override {
    return GetInputBodiesFastRunInitContext(oActive, oContextMode, oOperatorMode);
  }

  // --- ZOVISplit: the element and the side through the builder
  void SetSplitPlane(ZOVISpecObject_var iElement) { _builder.SetSplitPlane(iElement); }
  void SetSplitType(int iType) { _builder.SetSplitType(iType); }
  ZOVISpecObject_var GetSplitPlane() { return _builder.GetSplitPlane(); }
  int GetSplitType() { return _builder.GetSplitType(); }
  HRESULT GetSewingIntersectMode(int& oMode) { return _builder.GetSewingIntersectMode(oMode); }
  HRESULT SetSewingIntersectMode(int iMode) { return _builder.SetSewingIntersectMode(iMode); }
  HRESULT GetSewingSimplifyMode(int& oMode) { return _builder.GetSewingSimplifyMode(oMode); }
  HRESULT SetSewingSimplifyMode(int iMode) { return _builder.SetSewingSimplifyMode(iMode); }
  int GetSplitExtrapolation() { return Integer(ZOVKeySetPym::GetKeySplitSplitExtrapolation(), 0); }
  void SetSplitExtrapolation(int iMode) { SetInteger(ZOVKeySetPym::GetKeySplitSplitExtrapolation(), iMode); }

 private:
  int Integer(ZOVISpecAttrKey* iKey, int iDefault) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return iDefault;
    return access->GetInteger(iKey);
  }
  void SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (access) access->SetInteger(iKey, iValue);
  }
  // An integer option attribute read by its name; 0 when absent.
  int NamedInteger(const char* iName) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(iName) : nullptr;
    return key ? GetAttributeInteger(access, key) : 0;
  }
  ZOVBody* BuildSplit(ZOVBody* iInput, ZOVTopData** oTopData);
  ZOVBody* SplitBy(ZOVPrtSuSplit& ioBuilder, ZOVGeoFactory* iFactory, ZOVPrtContextualBuildData& ioRun, ZOVBody* iBody,
                   ZOVBody* iSplitter, int iSide);
  ZOVBody* SplitOnce(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSplitter, int iSide);
  ZOVBody* SplitByPlane(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVPlane* iPlane, int iSide);
  // A face reference as an internal body of its faces (all of them from split level 35, else the first).
  ZOVBody* ElementBody(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                       int iSplitLevel);
  // The element taken as a plane: the plane of a face reference's first face, when planar, or a datum
  // plane's (a new plane of the factory, removed by the caller: oTemporary); its orientation (from
  // split level 3) in oOrientation.
  // The skin of a copy of the plane within the copy's limits (the copy is removed after).
  ZOVBody* PlaneSkin(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVPlane* iPlane);
  ZOVPlane* ElementPlane(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory, int iSplitLevel, int& oOrientation,
                         bool& oTemporary);
  // The side the split type keeps, turned by the element's orientation: 1 along the cutter's normal, 2 against.
  static int SideOf(int iSplitType, int iOrientation) {
    if (iSplitType == 0) return iOrientation == -1 ? 2 : 1;
    return iOrientation == -1 ? 1 : 2;
  }
  int GetExtrapolationOrDefault() {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySplitSplitExtrapolation();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return 1;
    return GetSplitExtrapolation();
  }
  ZOVBody* SplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVGeometry* iSplitter, int iSide);
  unsigned char _twinRetry = 0, _retryAllowed = 1;
  ZOVPrtSuSplit _builder;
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
  int code = ZOVPrtContextualBuild::RunOnBodyIn(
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
  const int automatic = NamedInteger("AutoPartitioningMode");
  ZOVISpecObject_var element = GetSplitPlane();
  if (!element && automatic == 0) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  run.AddModification(ModifSplit1, true);
  run.AddModification(ModifPartitioning, true);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVIMfProcReport_var report(spec.get());
  run.OpenTopData(spec);
  ZOVPrtSuSplit builder(this);
  ZOVBody* result = nullptr;

  // The splitter: the plane of a planar face reference, else the referenced faces, or the element's geometry.
  const int splitLevel = run.config ? run.config->GetModificationLevel(ModifSplit1) : 0;
  int orientation = 0;
  bool temporaryPlane = false;
  // A partition from partition level 20 keeps the element's body.
  const int partitionLevel = run.config ? run.config->GetModificationLevel(ModifPartitioning) : 0;
  ZOVPlane_var plane(element && (!partition || partitionLevel < 20)
                         ? ElementPlane(element, factory, splitLevel, orientation, temporaryPlane)
                         : nullptr);
  struct RemovePlane {
    ZOVGeoFactory* factory;
    ZOVPlane* plane;
    ~RemovePlane() {
      if (factory && plane) factory->Remove(plane);
    }
  } removePlane{temporaryPlane ? factory : nullptr, plane.get()};
  ZOVTopData skinData(run.config);
  ZOVBody_var splitter;
  if (element && !plane) splitter = ZOVIMfRsur_var(element.get()) ? ElementBody(element, factory, run.config, splitLevel)
                                                                   : GetBodyOfElement(element, factory, &skinData);
  // With partition elements a plane is the skin of a copy of it, as far as the copy reaches.
  ZOVListValZOVISpecObject_var volumes;
  if (ZOVIPrtSplit_var data = ZOVIPrtSplit_var(spec.get())) data->GetSplitVolumes(volumes);
  if (plane && volumes.Size() > 0) {
    splitter = PlaneSkin(factory, run.config, plane);
    plane = nullptr;
  }
  if (plane && partition) {
    // The plane is no body: nothing to divide it by.
    result = builder.ComputePartition(factory, run.topData.get(), body, nullptr);
  } else if (plane) {
    result = SplitByPlane(factory, run.topData.get(), body, plane, SideOf(side, orientation));
  } else if (partition && automatic == 1) {
    result = builder.ComputeAutoPartitioning(factory, run.topData.get(), body);
  } else if (partition) {
    if (automatic != 0 || !splitter) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    result = builder.ComputePartition(factory, run.topData.get(), body, splitter);
  } else {
    if (!splitter) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    result = SplitBy(builder, factory, run, body, splitter, side);
  }
  if (plane && !partition && !result) ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
  run.StoreConfiguration(spec);
  *oTopData = run.topData.release();
  return result;
}

// The body split by each splitting body in turn: with "SplitWithClosedSurfaces", a closed shell of
// the splitter cuts as the volume it bounds, its open shells as one skin.
ZOVBody* ZOVPrtSplit::SplitBy(ZOVPrtSuSplit& ioBuilder, ZOVGeoFactory* iFactory, ZOVPrtContextualBuildData& ioRun, ZOVBody* iBody,
                              ZOVBody* iSplitter, int iSide) {
  ZOVISpecObject_var spec = GetSpecObject();
  const bool closed = spec && spec->GetAttribute("SplitWithClosedSurfaces");
  ZOVListPtrZOVBody splitters, temporary;
  if (closed)
    ioBuilder.SeparateClosedDomains(iFactory, iSplitter, splitters, temporary);
  else
    splitters.Append(iSplitter);
  ZOVBody_var working(iBody);
  ZOVBody* result = nullptr;
  for (ZOVBody* s : splitters) {
    ZOVShell* shell = s->GetNbDomains() == 1 ? dynamic_cast<ZOVShell*>(s->GetDomain(1)) : nullptr;
    if (closed && shell && shell->IsClosed()) {
      result = ioBuilder.SplitByClosedSurface(iFactory, ioRun.config, working, s, ioRun.topData->GetJournal(), iSide);
      if (!result) ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
      working = result;
      continue;
    }
    // An empty body of open shells cuts nothing.
    if (closed && s->GetNbCells(2) == 0) continue;
    result = SplitOnce(iFactory, ioRun.topData.get(), working, s, iSide);
    working = result;
  }
  if (!result) ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
  return result;
}

ZOVBody* ZOVPrtSplit::SplitOnce(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSplitter, int iSide) {
  ZOVSoftwareConfiguration* config = iTopData ? iTopData->GetSoftwareConfiguration() : nullptr;
  const int splitLevel = config ? config->GetModificationLevel(ModifSplit1) : 0;
  if (splitLevel == 4 || splitLevel == 5) return SplitBySkin(iFactory, iTopData, iBody, iSplitter, iSide);
  if (splitLevel < 4) {
    std::unique_ptr<ZOVDynSplit> split(ZOVCreateDynSplit(iFactory, iTopData, iBody, iSplitter, iSide));
    if (!split) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    // A splitter that leaves the solid whole, or nothing on the side kept: no result.
    return ZOVPrtSuSplit::RunDividing(*split, iBody, true);
  }
  std::unique_ptr<ZOVVebbDynSplit, void (*)(ZOVVebbDynSplit*)> split(
      ZOVVebbCreateDynSplit(iFactory, iTopData, iBody, iSide + 1), [](ZOVVebbDynSplit* s) { s->Release(); });
  if (!split) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  split->SetCuttingBody(iSplitter);
  const int extrapolation = GetExtrapolationOrDefault();
  if (extrapolation == 1 || extrapolation == 2) split->SetExtrapolationOption(extrapolation);
  split->SetCutterOption(0);
  return ZOVPrtSuSplit::RunDividing(*split, iBody, true);
}

// A planar element cuts across the solid: below split level 4 as the split's plane, at levels 4 and
// 5 through the split by skin's plane overload, from 6 as the cutting plane.
ZOVBody* ZOVPrtSplit::SplitByPlane(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVPlane* iPlane,
                                   int iSide) {
  ZOVSoftwareConfiguration* config = iTopData ? iTopData->GetSoftwareConfiguration() : nullptr;
  const int splitLevel = config ? config->GetModificationLevel(ModifSplit1) : 0;
  if (splitLevel < 4) {
    std::unique_ptr<ZOVDynSplit> split(ZOVCreateDynSplit(iFactory, iTopData, iBody, iSide - 1));
    if (!split) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    split->SetSplittingPlane(iPlane);
    return ZOVPrtSuSplit::RunDividing(*split, iBody, true);
  }
  if (splitLevel < 6) return SplitBySkin(iFactory, iTopData, iBody, iPlane, iSide - 1);
  std::unique_ptr<ZOVVebbDynSplit, void (*)(ZOVVebbDynSplit*)> split(
      ZOVVebbCreateDynSplit(iFactory, iTopData, iBody, iSide), [](ZOVVebbDynSplit* s) { s->Release(); });
  if (!split) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  split->SetCuttingPlane(iPlane);
  split->SetCutterOption(2);
  return ZOVPrtSuSplit::RunDividing(*split, iBody, true);
}

ZOVBody* ZOVPrtSplit::PlaneSkin(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVPlane* iPlane) {
  if (!iFactory || !iPlane) return nullptr;
  ZOVPlane* copy = iFactory->CreatePlane(iPlane->GetMathPlane());
  if (!copy) return nullptr;
  ZOVSurLimits limits;
  copy->GetLimits(limits);
  ZOVTopData data(iConfig);
  std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(iFactory, &data, copy, limits));
  ZOVBody* result = nullptr;
  if (skin) {
    skin->Run();
    result = skin->GetResult();
  }
  iFactory->Remove(copy, 1);
  return result;
}

ZOVBody* ZOVPrtSplit::ElementBody(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory,
                                  ZOVSoftwareConfiguration* iConfig, int iSplitLevel) {
  return GetInternalBodyOfReference(iElement, iFactory, iConfig, iSplitLevel >= 35);
}

ZOVPlane* ZOVPrtSplit::ElementPlane(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory, int iSplitLevel,
                                     int& oOrientation, bool& oTemporary) {
  oOrientation = 0;
  oTemporary = false;
  if (iSplitLevel < 1) return nullptr;
  ZOVPlane* plane = nullptr;
  ZOVMathPlane datum;
  if (ZOVIMfRsur_var(iElement.get())) {
    ZOVListPtrZOVFace faces;
    std::vector<ZOVCell_var> held;
    GetFacesOfReference(iElement, ZOVISpecObject_var(), faces, held);
    plane = faces.Size() ? dynamic_cast<ZOVPlane*>(faces[1]->GetSurface(nullptr)) : nullptr;
  } else if (ZOVILudPlane_var lud = ZOVILudPlane_var(iElement.get()); lud && iFactory && SUCCEEDED(lud->GetPlane(datum))) {
    plane = iFactory->CreatePlane(datum);
    oTemporary = plane != nullptr;
  }
  if (!plane) return nullptr;
  if (iSplitLevel >= 3) {
    ZOVIOrientation_var orientation(iElement.get());
    if (orientation) oOrientation = orientation->GetOrientation(ZOVISpecObject_var());
  } else {
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVIMfSynchroFailureReportMng_var warnings(container ? container->GetPart().get() : nullptr);
    if (warnings) warnings->AddWarning(spec, ZOVPrtOneLineMessage("PrtSplitInp2"));
  }
  return plane;
}

// Split levels 4 and 5: the split by skin, by the kind of the splitting object. The split type t
// keeps side t + 1 (the element's orientation is carried by the skin itself).
ZOVBody* ZOVPrtSplit::SplitBySkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVGeometry* iSplitter,
                                  int iSide) {
  const int side = iSide + 1;
  ZOVPlane* plane = dynamic_cast<ZOVPlane*>(iSplitter);
  ZOVBody* skin = dynamic_cast<ZOVBody*>(iSplitter);
  ZOVSurface* surface = dynamic_cast<ZOVSurface*>(iSplitter);
  std::unique_ptr<ZOVSplitBySkin> split(plane  ? ZOVCreateSplitBySkin(iFactory, iTopData, iBody, plane)
                                        : skin ? ZOVCreateSplitBySkin(iFactory, iTopData, iBody, skin)
                                               : ZOVCreateSplitBySkin(iFactory, iTopData, iBody, surface));
  if (!split) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  split->SetSide(side == 1 ? 0 : 1);
  // A skin of one planar face: the single-face case.
  ZOVFace* face = skin && skin->GetNbCells(2) == 1 ? dynamic_cast<ZOVFace*>(skin->GetCell(2, 1)) : nullptr;
  const bool singleFace = face && dynamic_cast<ZOVPlane*>(face->GetSurface(nullptr));
  if (plane) {
    split->SetExtrapolation(2);
  } else if (skin && singleFace) {
    split->SetSingleFace(true);
    split->SetExtrapolation(2);
  } else {
    split->SetExtrapolation(0);
  }
  ZOVIMfProcReport_var report(GetSpecObject().get());
  ZOVPrtSuSplit::RunDividing(*split, iBody, true);
  return split->GetResult(report ? report->GetJournal() : nullptr);
}
