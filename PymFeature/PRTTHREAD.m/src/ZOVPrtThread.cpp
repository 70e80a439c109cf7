// The thread's feature object: a cosmetic thread or tap on a cylindrical support of the body before
// it; its result is a copy of that body, its values are checked against the support and
// written back, and the part keeps the values of the last thread built.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIThread.h"
#include "ZOVIParmRestore.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtOwnBuild.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadPlacement.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVThreadStandardTable.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopData.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopLayDown.h"

class ZOVPrtThread : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtThread() = default;
  ~ZOVPrtThread() override;

  int Build() override;
  int BuildShape() override { return Build(); }

  // --- ZOVIThread
  HRESULT SetSupport(const ZOVISpecObject_var& iFace) { return SetFace(ZOVKeySetPym::GetKeyThreadSupport(), iFace); }
  HRESULT GetSupport(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadSupport(), oFace); }
  HRESULT SetLimit(const ZOVISpecObject_var& iFace) { return SetFace(ZOVKeySetPym::GetKeyThreadLimit(), iFace); }
  HRESULT GetLimit(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadLimit(), oFace); }
  HRESULT SetBottomType(int iType) {
    if (iType < 0 || iType > 2) return E_FAIL;
    if (iType < 2) SetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), ZOVISpecObject_var());
    return SetInteger(ZOVKeySetPym::GetKeyThreadThdBottomType(), iType);
  }
  HRESULT GetBottomType(int& oType) { return GetInteger(ZOVKeySetPym::GetKeyThreadThdBottomType(), oType); }
  HRESULT SetBottomLimit(const ZOVISpecObject_var& iFace) {
    return SetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), iFace);
  }
  HRESULT GetBottomLimit(ZOVISpecObject_var& oFace) { return GetFace(ZOVKeySetPym::GetKeyThreadThdBottomLimit(), oFace); }
  HRESULT SetDiameter(double iValue) { return SetLength(ZOVKeySetPym::GetKeyThreadDiameter(), iValue); }
  HRESULT GetDiameter(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadDiameter(), oValue); }
  HRESULT SetDepth(double iValue) { return SetLength(ZOVKeySetPym::GetKeyThreadDepth(), iValue); }
  HRESULT GetDepth(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadDepth(), oValue); }
  HRESULT SetPitch(double iValue) { return SetLength(ZOVKeySetPym::GetKeyThreadPitch(), iValue); }
  HRESULT GetPitch(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadPitch(), oValue); }
  HRESULT SetSide(int iSide) { return iSide == 0 || iSide == 1 ? SetInteger(ZOVKeySetPym::GetKeyThreadSide(), iSide) : E_FAIL; }
  HRESULT GetSide(int& oSide) { return GetInteger(ZOVKeySetPym::GetKeyThreadSide(), oSide); }
  HRESULT SetReverse(int iReverse) { return SetInteger(ZOVKeySetPym::GetKeyThreadReverse(), iReverse ? 1 : 0); }
  HRESULT GetReverse(int& oReverse) { return GetInteger(ZOVKeySetPym::GetKeyThreadReverse(), oReverse); }
  HRESULT SetThreadType(int iType) {
    return iType == 0 || iType == 1 ? SetInteger(ZOVKeySetPym::GetKeyThreadPolarity(), iType) : E_FAIL;
  }
  HRESULT GetThreadType(int& oType) { return GetInteger(ZOVKeySetPym::GetKeyThreadPolarity(), oType); }
  HRESULT SetStandard(const ZOVUnicodeString& iName) { return SetText(ZOVKeySetPym::GetKeyThreadStandard(), iName); }
  HRESULT GetStandard(ZOVUnicodeString& oName) { return GetText(ZOVKeySetPym::GetKeyThreadStandard(), oName); }
  HRESULT SetDescription(const ZOVUnicodeString& iText) {
    return SetText(ZOVKeySetPym::GetKeyThreadThreadDescription(), iText);
  }
  HRESULT GetDescription(ZOVUnicodeString& oText) {
    return GetText(ZOVKeySetPym::GetKeyThreadThreadDescription(), oText);
  }
  HRESULT GetSupportDiameter(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadSupportDiameter(), oValue); }
  HRESULT GetSupportDepth(double& oValue) { return GetLength(ZOVKeySetPym::GetKeyThreadSupportDepth(), oValue); }
  HRESULT GetInternalDiameter(double& oValue) {
    return GetLength(ZOVKeySetPym::GetKeyThreadInternalDiameter(), oValue);
  }
  HRESULT GetWarning(ZOVUnicodeString& oKey) {
    oKey = _warning;
    return S_OK;
  }
  ZOVBody_var CreateThreadBody();

  // --- ZOVIPrtThread
  void CreateThreadBody(ZOVBody_var& oBody, int iBuildFlag);
  int SetKeepLocal(int& iKeepLocal) { return _keepLocal = iKeepLocal; }
  void SetLocalTransformation(const ZOVMathTransformation& iTransformation) { _localTransformation = iTransformation; }
  HRESULT GetFeatureTransformation(ZOVMathTransformation& oTransformation);
  HRESULT SetPatternMode(int iMode) {
    _patternMode = iMode;
    return S_OK;
  }
  ZOVRoxJournalList* GetJournal() { return _journal; }
  void SetPatternTransformation(const ZOVMathTransformation& iTransformation) { _patternTransformation = iTransformation; }
  void ComputePatternSymbolicRep(ZOVBody_var& oBody, ZOVFace_var& oFace);
  void ReleaseTemporaryGeometry();
  void RelimitByTool(const ZOVBody_var& iBody, ZOVBody_var& oRelimited);
  void CreateSectionBody(const ZOVBody_var& iBody, ZOVBody_var& oSection);
  HRESULT GetFirstEdges(ZOVListPtrZOVEdge* oEdges) { return AppendEdge(_firstEdge, oEdges); }
  HRESULT GetSecondEdges(ZOVListPtrZOVEdge* oEdges) { return AppendEdge(_secondEdge, oEdges); }
  HRESULT CheckViewPlanes(ZOVRawCollPV* iPlanes, const ZOVMathTransformation* iExtra);
  HRESULT CreateMissingParameters();
  void CleanDefaultStandard();
  void UpdateParametersAccess();

  friend HRESULT ZOVPrtGetThreadPlacement(const ZOVISpecObject_var&, ZOVMathPoint&, ZOVMathVector&);
  friend HRESULT ZOVPrtGetThreadResult(const ZOVISpecObject_var&, ZOVPrtThreadResult&);

 private:
  ZOVISpecAttrAccess_var Access() { return ZOVISpecAttrAccess_var(GetSpecObject().get()); }
  HRESULT SetFace(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace);
  HRESULT GetFace(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oFace) {
    oFace = GetHeldObject(Access(), iKey);
    return S_OK;
  }
  HRESULT SetLength(ZOVISpecAttrKey* iKey, double iValue) {
    if (!GetHeldObject(Access(), iKey)) return E_FAIL;
    SetHeldParmStoredValue(Access(), iKey, iValue);
    return S_OK;
  }
  HRESULT GetLength(ZOVISpecAttrKey* iKey, double& oValue) {
    oValue = GetHeldParmStoredValue(Access(), iKey);
    return GetHeldObject(Access(), iKey) ? S_OK : E_FAIL;
  }
  HRESULT SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    access->SetInteger(iKey, iValue);
    return S_OK;
  }
  HRESULT GetInteger(ZOVISpecAttrKey* iKey, int& oValue) {
    oValue = 0;
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return E_FAIL;
    oValue = access->GetInteger(iKey);
    return S_OK;
  }
  HRESULT SetText(ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iText) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    access->SetString(iKey, iText);
    return S_OK;
  }
  HRESULT GetText(ZOVISpecAttrKey* iKey, ZOVUnicodeString& oText) {
    oText = ZOVUnicodeString();
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return E_FAIL;
    oText = access->GetString(iKey);
    return S_OK;
  }
  // Writes the values of the thread built into the part's attribute holder.
  void UpdatePartThreadData();

  static HRESULT AppendEdge(const ZOVEdge_var& iEdge, ZOVListPtrZOVEdge* oEdges) {
    if (!oEdges) return E_FAIL;
    if (iEdge) oEdges->Append(iEdge.get());
    return S_OK;
  }

  ZOVPrtThreadResult _last;  // what the last successful build found
  bool _built = false;
  ZOVUnicodeString _warning;
  // The thread body kept for patterns and drawings, its history and profile edges.
  ZOVBody_var _threadBody, _relimitedBody, _sectionBody;
  ZOVRoxJournalList* _journal = nullptr;
  ZOVEdge_var _firstEdge, _secondEdge;
  ZOVMathPoint _threadEnd, _supportEnd;
  int _keepLocal = 0, _patternMode = 0;
  bool _featureTransformationRead = false;
  ZOVMathTransformation _featureTransformation, _localTransformation, _patternTransformation;
};

ZOVImplementClass(ZOVPrtThread, DataExtension, ZOVBaseUnknown, "Thread");
ZOVImplementTIE(ZOVIThread, ZOVPrtThread);
ZOVImplementTIE(ZOVIPrtThread, ZOVPrtThread);

namespace {

// The first face a face reference selects in the feature-in's result; null when none.
ZOVFace* ResolveFace(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn,
                     std::vector<ZOVCell_var>& ioHeld) {
  ZOVListPtrZOVFace faces;
  GetFacesOfReference(iReference, iFeatureIn, faces, ioHeld);
  return faces.Size() > 0 ? faces[1] : nullptr;
}

ZOVGeoFactory* FactoryOf(const ZOVISpecObject_var& iSpec) {
  ZOVIPrtContainer_var container(iSpec ? iSpec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

}  // namespace

HRESULT ZOVPrtThread::SetFace(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  ZOVIDescendants_var children(GetSpecObject().get());
  ZOVISpecObject_var old = GetHeldObject(access, iKey);
  if (old && children && ZOVIMfBRep_var(old.get())) {
    ZOVTry {
      if (children->GetPosition(old)) children->RemoveChild(old);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  if (!iFace) {
    if (access->HasAttribute(iKey)) access->UnsetAttributeValue(iKey);
    return S_OK;
  }
  access->SetSpecObject(iKey, iFace.get(), 0);
  if (children && ZOVIMfBRep_var(iFace.get())) children->AddChild(iFace);
  return S_OK;
}

int ZOVPrtThread::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  CreateMissingParameters();
  auto body = [&]() {
    _warning = ZOVUnicodeString();
    _featureTransformationRead = false;
    ZOVISpecObject_var support, limit, bottom;
    GetSupport(support);
    GetLimit(limit);
    GetBottomLimit(bottom);
    if (!limit) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp8"));
    if (!support) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp9"));
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVBody_var bodyIn(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if (!bodyIn || !featureIn) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));

    std::vector<ZOVCell_var> held;
    ZOVPrtThreadInput in;
    in.body = bodyIn.get();
    in.support = ResolveFace(support, featureIn, held);
    // A support that selects no face of the body before the thread belongs to another body.
    if (!in.support) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp7"));
    in.limit = ResolveFace(limit, featureIn, held);
    if (!in.limit) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    GetBottomType(in.bottomType);
    if (in.bottomType == 2 && bottom) {
      in.bottomLimit = ResolveFace(bottom, featureIn, held);
      if (!in.bottomLimit) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp18"));
    }
    GetDiameter(in.diameter);
    GetDepth(in.depth);
    GetPitch(in.pitch);
    GetReverse(in.reverse);
    // A named standard: the part's design table of it, whose sizes give the values.
    ZOVUnicodeString standardName;
    GetStandard(standardName);
    ZOVThreadStandardTable standard;
    ZOVIPrtThreadStandard_var tables(spec.get());
    ZOVISpecObject_var table = ZOVPrtUseThreadStandard(tables.get(), ZOVPrtTableOfStandardType(standardName));
    if (table && ZOVPrtReadThreadTable(table, standard)) in.standard = &standard;
    if (in.standard) GetDescription(in.designation);

    ZOVPrtThreadResult r;
    ZOVPrtThreadGeometry::Compute(in, GetLengthTolerance(), r);

    // The values found go back into the thread.
    SetDepth(r.depth);
    SetDiameter(r.diameter);
    SetPitch(r.pitch);
    SetLength(ZOVKeySetPym::GetKeyThreadSupportDiameter(), r.supportDiameter);
    SetLength(ZOVKeySetPym::GetKeyThreadSupportDepth(), r.maximalDepth);
    SetLength(ZOVKeySetPym::GetKeyThreadInternalDiameter(), r.internalDiameter);
    SetThreadType(r.supportKind);
    if (in.standard && !r.description.IsNull()) SetDescription(r.description);
    if (!in.standard) SetDescription(ZOVUnicodeString());
    UpdateParametersAccess();

    // The result: a copy of the body before the thread.
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    objects.Append(ZOVBaseUnknown_var(featureIn.get()));
    keys.Append(MfKeyNone);
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
    ZOVIMfProcReport_var report(spec.get());
    int store = 0;
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
    if (config && store) config->AddModification(ModifThreadCreateNode);
    std::unique_ptr<ZOVTopData> topData(new ZOVTopData(config, report ? report->GetJournal() : nullptr));
    std::unique_ptr<ZOVTopCopy> copy(ZOVCreateTopCopy(FactoryOf(spec), topData.get(), bodyIn.get()));
    if (!copy) {
      if (config) config->Release();
      ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
    }
    // The copy shares the cells of the body before it, so references made before the thread
    // still select their faces after it.
    copy->Run();
    ZOVBody_var result(copy->GetResult());
    if (store && config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, config, store);
    if (config) config->Release();
    if (!result) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
    ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, topData.get());
    _last = r;
    _built = true;
    _warning = r.warning.c_str();
    UpdatePartThreadData();
    ZOVPrtRefreshThreadTexture(spec);
  };
  return ZOVPrtOwnBuild::Run(this, spec, {1}, body, [](ZOVError* e) { return e; });
}

ZOVBody_var ZOVPrtThread::CreateThreadBody() {
  if (!_built) return ZOVBody_var();
  return ZOVPrtThreadGeometry::CreateThreadVolume(FactoryOf(GetSpecObject()), _last);
}

ZOVPrtThread::~ZOVPrtThread() { delete _journal; }

HRESULT ZOVPrtThread::GetFeatureTransformation(ZOVMathTransformation& oTransformation) {
  if (!_featureTransformationRead) {
    ZOVIPrtThreadStandard_var standard(GetSpecObject().get());
    ZOVIMechanicalTool_var tool;
    _featureTransformation = ZOVMathTransformation();
    if (standard) standard->RetrieveFeatureTransformationAndTool(_featureTransformation, tool);
    _featureTransformationRead = true;
  }
  oTransformation = _featureTransformation;
  return E_FAIL;
}

void ZOVPrtThread::ReleaseTemporaryGeometry() {
  ZOVGeoFactory* factory = FactoryOf(GetSpecObject());
  for (ZOVBody_var* body : {&_threadBody, &_relimitedBody, &_sectionBody}) {
    if (*body && factory) factory->Remove(body->get());
    *body = nullptr;
  }
  delete _journal;
  _journal = nullptr;
  _firstEdge = nullptr;
  _secondEdge = nullptr;
}

void ZOVPrtThread::CreateThreadBody(ZOVBody_var& oBody, int iBuildFlag) {
  oBody = nullptr;
  ReleaseTemporaryGeometry();
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVGeoFactory* factory = FactoryOf(spec);
  if (!_built || !factory) return;
  ZOVIPrtThreadStandard_var standard(spec.get());
  ZOVISpecObject_var table;
  if (standard) standard->GetStandardTable(table);
  double nominal = _last.diameter, d6 = 0.0, d7 = 0.0;
  if (!ZOVPrtThreadServices::ComputeDiametersFromThreadType(_last.supportKind, nominal, _last.depth, table, standard.get(),
                                                            _last.supportRadius, d6, d7) ||
      _last.depth <= 0.0 || d6 <= 0.0)
    return;
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(spec);
  _journal = new ZOVRoxJournalList(config);
  ZOVTopData data(config, _journal);
  if (config) config->Release();
  ZOVPrtThreadServices::CreateProfileAndRevol(factory, _last.direction, _last.origin, _last.radial, _last.depth, d6, d7,
                                              _last.maximalDepth, iBuildFlag, &data, _threadBody, &_threadEnd,
                                              &_supportEnd, &_firstEdge, &_secondEdge);
  // Features after the thread move it, unless it is kept where it was built or a pattern places it.
  ZOVMathTransformation t;
  GetFeatureTransformation(t);
  if (_threadBody && !_keepLocal && !_patternMode && !t.IsIdentity()) {
    try {
      _threadBody = ZOVPrtThreadServices::MoveBody(factory, &data, _threadBody, t);
    } catch (ZOVError* e) {
      e->Flush();
      ReleaseTemporaryGeometry();
    }
  }
  oBody = _threadBody;
}

void ZOVPrtThread::ComputePatternSymbolicRep(ZOVBody_var& oBody, ZOVFace_var& oFace) {
  oBody = nullptr;
  oFace = nullptr;
  ZOVGeoFactory* factory = FactoryOf(GetSpecObject());
  if (!factory || !_journal) return;
  ZOVMathTransformation feature;
  GetFeatureTransformation(feature);
  const ZOVMathTransformation* move = _patternMode ? &_patternTransformation
                                      : _keepLocal ? &_localTransformation
                                      : feature.IsIdentity() ? nullptr : &feature;
  // The end ring lies in the material of the thread's own result.
  ZOVIShapeInOutAccess_var inOut(GetSpecObject().get());
  ZOVBody* solid = inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyOutOnCurrentContext().get()) : nullptr;
  ZOVPrtThreadServices::CreateSymbolicRepresentation(factory, _journal, _firstEdge.get(), _secondEdge.get(),
                                                     _last.origin, ZOVMathDirection(_last.direction), _threadEnd,
                                                     _supportEnd, move, solid, 0, oBody, oFace);
}

void ZOVPrtThread::RelimitByTool(const ZOVBody_var& iBody, ZOVBody_var& oRelimited) {
  oRelimited = nullptr;
  ZOVGeoFactory* factory = FactoryOf(GetSpecObject());
  ZOVMathTransformation t;
  ZOVIMechanicalTool_var tool;
  if (ZOVIPrtThreadStandard_var standard{GetSpecObject().get()}) standard->RetrieveFeatureTransformationAndTool(t, tool);
  // The body's result: that of its shape feature, else the first body it gives out.
  ZOVIShapeInOutAccess_var toolOut(tool ? tool->GetShapeFeature().get() : nullptr);
  ZOVBody* solid = toolOut ? dynamic_cast<ZOVBody*>(toolOut->GetBodyOutOnCurrentContext().get()) : nullptr;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies;
  if (!solid && ZOVIShapeFeatureBody_var(tool.get())) {
    bodies.reset(ZOVIShapeFeatureBody_var(tool.get())->GetBodyOUT("ZOVBody"));
    if (bodies && bodies->Size() > 0) solid = dynamic_cast<ZOVBody*>((*bodies)[1].get());
  }
  if (factory && solid && iBody) {
    try {
      ZOVBody_var inside = ZOVTopBooleanOperator::RelimitBody(factory, nullptr, solid, iBody.get(), 1);
      if (_relimitedBody) factory->Remove(_relimitedBody.get());
      _relimitedBody = inside;
    } catch (ZOVError* e) {
      e->Flush();
    }
  }
  oRelimited = _relimitedBody;
}

void ZOVPrtThread::CreateSectionBody(const ZOVBody_var& iBody, ZOVBody_var& oSection) {
  oSection = nullptr;
  ZOVGeoFactory* factory = FactoryOf(GetSpecObject());
  if (!factory || !iBody || !_built || !_last.onCylinder) return;
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(_last.origin, _last.radial, ZOVMathDirection(_last.direction)));
  ZOVSurLimits limits;
  plane->GetLimits(limits);
  ZOVBody* skin = nullptr;
  try {
    std::unique_ptr<ZOVTopSurfaceSkin> skinOp(ZOVCreateTopSkin(factory, nullptr, plane, limits));
    skinOp->Run();
    skin = skinOp->GetResult();
    std::unique_ptr<ZOVTopIntersect> section(ZOVCreateTopIntersect(factory, nullptr, skin, iBody.get()));
    section->Run();
    if (_sectionBody) factory->Remove(_sectionBody.get());
    _sectionBody = section->GetResult();
  } catch (ZOVError* e) {
    e->Flush();
  }
  if (skin) factory->Remove(skin);
  factory->Remove(plane);
  oSection = _sectionBody;
}

HRESULT ZOVPrtThread::CheckViewPlanes(ZOVRawCollPV* iPlanes, const ZOVMathTransformation* iExtra) {
  if (!_built) return E_FAIL;
  if (!iPlanes || iPlanes->Size() == 0) return S_OK;
  const double tol = ZOVToleranceServices(FactoryOf(GetSpecObject())).GetToleranceForDegAngles(2);
  ZOVMathVector axis = iExtra ? *iExtra * _last.direction : _last.direction;
  if (axis.Norm() > 0.0) axis = axis / axis.Norm();
  for (int i = 1; i <= iPlanes->Size(); ++i) {
    const ZOVMathPlane* plane = static_cast<const ZOVMathPlane*>((*iPlanes)[i]);
    if (plane && std::fabs(90.0 - axis.GetAngleTo(ZOVMathVector(plane->GetNormal())) * 180.0 / M_PI) < tol) return S_OK;
  }
  return E_FAIL;
}

HRESULT ZOVPrtThread::CreateMissingParameters() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  ZOVIPrtThreadStandard_var standard(GetSpecObject().get());
  // Each parameter is the literal parameter of its attribute: the value stays where the build reads it.
  auto missing = [&](ZOVISpecAttrKey* iKey) { return iKey && access->HasAttribute(iKey) && !ZOVVog_GetParm(access.get(), iKey, 0); };
  HRESULT rc = E_FAIL;
  ZOVISpecAttrKey* description = ZOVKeySetPym::GetKeyThreadThreadDescription(access);
  if (description && access->HasAttribute(description)) {
    if (missing(description)) {
      ZOVUnicodeString text;
      if (standard) standard->GetThreadDescription(text);
      if (text.GetLengthInChar() > 0) {
        SetDescription(text);
        for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyThreadDiameter(), ZOVKeySetPym::GetKeyThreadPitch()}) {
          ZOVIVogParm_var parm;
          if (SUCCEEDED(GetHeldParm(access, key, parm)) && parm) parm->SetAccessLevel(ZOVVogAccessReadOnly);
        }
      }
      ZOVVog_MakeParm(strThreadDescription, access.get(), description, ZOVParmDictionary::StringType());
    }
    if (ZOVVog_GetParm(access.get(), description, 0)) rc = S_OK;
  }
  ZOVISpecAttrKey* type = ZOVKeySetPym::GetKeyThreadStandard(access);
  if (missing(type)) {
    ZOVUnicodeString text;
    if (FAILED(GetStandard(text)) || text.GetLengthInChar() == 0) {
      ZOVISpecObject_var table;
      if (standard) standard->GetStandardTable(table);
      SetStandard(ZOVPrtStandardTypeOfTable(table ? table->GetName() : ZOVUnicodeString()));
    }
    ZOVVog_MakeParm(strStandardType, access.get(), type, ZOVParmDictionary::StringType());
  }
  ZOVISpecAttrKey* side = ZOVKeySetPym::GetKeyThreadSide(access);
  if (missing(side)) {
    int value = 0;
    if (FAILED(GetSide(value))) SetSide(0);
    ZOVVog_MakeParm(strRotationSide, access.get(), side, ZOVParmDictionary::BooleanType());
  }
  if (ZOVIParmRestore_var restore{GetSpecObject().get()}) restore->RestoreParameters();
  return rc;
}

void ZOVPrtThread::CleanDefaultStandard() {
  ZOVIPrtThreadStandard_var standard(GetSpecObject().get());
  ZOVISpecObject_var table;
  if (standard) standard->GetStandardTable(table);
  unsigned char single = 0;
  if (!table) return;
  standard->CleanDefaultStandardInPart(table, single);
  if (single) standard->RemoveDesignTableWithOutCheck(table);
}

void ZOVPrtThread::UpdateParametersAccess() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVIPrtThreadStandard_var standard(GetSpecObject().get());
  if (!access || !standard) return;
  ZOVISpecObject_var table;
  standard->GetStandardTable(table);
  const int values = table ? ZOVVogAccessReadOnly : ZOVVogAccessReadWrite;
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyThreadDiameter(), ZOVKeySetPym::GetKeyThreadPitch()}) {
    ZOVIVogParm_var parm;
    if (SUCCEEDED(GetHeldParm(access, key, parm)) && parm) parm->SetAccessLevel(values);
  }
  ZOVIVogParm_var description;
  standard->GetThreadDescription(description);
  if (description) description->SetAccessLevel(table ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly);
}

void ZOVPrtThread::UpdatePartThreadData() {
  double depth = 0.0, diameter = 0.0, pitch = 0.0;
  int side = 0;
  GetDepth(depth);
  GetDiameter(diameter);
  GetPitch(pitch);
  GetSide(side);
  SetDoubleAttribute(strThread_Thdepth, depth);
  SetDoubleAttribute(strThread_Thdiameter, diameter);
  SetDoubleAttribute(strThread_Thpas, pitch);
  SetIntegerAttribute(strThread_Thsens, side);
}

HRESULT ZOVPrtGetThreadPlacement(const ZOVISpecObject_var& iThread, ZOVMathPoint& oPoint, ZOVMathVector& oDirection) {
  ZOVIThread_var itf(iThread.get());
  ZOVPrtThread* thread = itf ? dynamic_cast<ZOVPrtThread*>(itf->GetImpl()) : nullptr;
  if (!thread || !thread->_built) return E_FAIL;
  oPoint = thread->_last.origin;
  oDirection = thread->_last.direction;
  return S_OK;
}

HRESULT ZOVPrtGetThreadResult(const ZOVISpecObject_var& iThread, ZOVPrtThreadResult& oResult) {
  ZOVIThread_var itf(iThread.get());
  ZOVPrtThread* thread = itf ? dynamic_cast<ZOVPrtThread*>(itf->GetImpl()) : nullptr;
  if (!thread || !thread->_built) return E_FAIL;
  oResult = thread->_last;
  return S_OK;
}
