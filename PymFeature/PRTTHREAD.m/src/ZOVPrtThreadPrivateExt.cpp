// The thread's private services: its placement read from its support and limit (thread type,
// position point and support extent cached), its own parameters and attributes, and the bodies that
// stand for its threaded zone, kept between calls.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVGeometry.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeom.h"
#include "ZOVPrtErrors.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtModifyThreadPositionNotification.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVMathBox.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVVogTypes.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadPlacement.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopData.h"
#include "ZOVTopSkin.h"
#include "ZOVDirBodyExtremum.h"
#include "ZOVTopProject.h"
#include "ZOVPrtThreadProfileWire.h"
#include "ZOVTopRevol.h"
#include "ZOVDynTransformation.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopLayDown.h"
#include "ZOVTopAssemble.h"
#include "ZOVVogLiterals.h"

// Works out where a thread lies on its support and turns that into bodies, skins and view edges,
// alongside services on the thread's parameters. Most geometric queries go through Placement,
// which recomputes from the current support and limit, while the thread type, position point and
// support extent are cached in members. The display build is a sequence: CreateThreadBody fills
// the journal, the two profile edges and the end points, RelimitByTool adds the tool's solid, then
// ComputePatternSymbolicRep and CreateExternalSkin use them. CreateExternalSkin ends by releasing
// that state, so a new build has to start from CreateThreadBody. View edges also need a plane
// stored beforehand by CheckViewPlane.
class ZOVPrtThreadPrivateExt : public ZOVBaseUnknown, public ZOVPrtAttrAccess<ZOVPrtThreadPrivateExt> {
  ZOVDeclareClass;

 public:
  ZOVPrtThreadPrivateExt() = default;
  // The journal is a raw pointer owned by this object. CreateThreadBody allocates it, and it is
  // deleted either here or in ReleaseTemporaryGeometry, which also nulls the pointer so that it is
  // not deleted twice.
  ~ZOVPrtThreadPrivateExt() override { delete _journal; }

  // The adapter stores the table and shows its type; without a table the internal diameter goes too.
  void SetStandardTable(const ZOVISpecObject_var& iTable) {
    ZOVIPrtThreadStandard_var standard = Standard();
    if (!standard) return;
    standard->SetStandardTable(iTable);
    // Clearing the table passes through SetStandardType, whose "No_Std" branch writes 0 into the
    // internal diameter. With a real table the type and diameter are left to the adapter and to
    // UpdateInternalDiameter.
    if (!iTable) SetStandardType(ZOVPrtThreadStandardTypeText("No_Std"));
  }
  void GetStandardTable(ZOVISpecObject_var& oTable) {
    if (ZOVIPrtThreadStandard_var standard = Standard()) standard->GetStandardTable(oTable);
  }
  // The value -1 means both "not computed yet" and "neither shaft nor hole", so a thread whose
  // type can't be decided is computed again at each call. A found 0 or 1 stays cached. The type is
  // returned as well as written to oType.
  int GetThreadType(int& oType) {
    if (_threadType == -1) ComputeThreadType();
    return oType = _threadType;
  }
  void ComputeThreadType();
  void GetPositionPoint(ZOVMathPoint& oPoint) {
    // A cached point within tolerance of the default-made point counts as not computed. A thread
    // that really starts there is therefore placed again at each call, which costs time but gives
    // the same kind of result.
    if (_positionPoint.DistanceTo(ZOVMathPoint()) <= Tolerance()) ComputePositionPoint();
    oPoint = _positionPoint;
  }
  // A limit that is neither a face reference nor a geometric feature is refused.
  void ComputePositionPoint() {
    // The cache is cleared first, so a missing support or limit, or a failed placement, leaves the
    // default point instead of a position from an earlier support.
    _positionPoint = ZOVMathPoint();
    ZOVISpecObject_var support, limit;
    if (ZOVIThread_var thread{GetImpl()}) {
      thread->GetSupport(support);
      thread->GetLimit(limit);
    }
    if (!support || !limit) return;
    // This throws out of the method, and so out of GetPositionPoint when the cache is empty.
    // Callers that must go on after a bad limit need their own catch, as CreateExternalSkin has
    // around its build.
    if (!ZOVIMfBRep_var(limit.get()) && !ZOVIMfGeom_var(limit.get())) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    ZOVPrtThreadResult place;
    if (Placement(place)) _positionPoint = place.origin;
  }
  // Without a placement ioAxis keeps the value it came with, which is why callers set it to (1, 0,
  // 0) before the call.
  void GetAxisDirection(ZOVMathVector& ioAxis) {
    ZOVPrtThreadResult place;
    if (Placement(place)) ioAxis = place.supportAxis.GetThirdDirection();
  }
  void GetRadialDirection(ZOVMathVector& oRadial) {
    ZOVPrtThreadResult place;
    if (!Placement(place)) return;
    oRadial = place.supportAxis.GetFirstDirection();
    // A null first direction can't be normalized, so X stands in for it. Any other vector leaves
    // here with length 1: (0, 3, 0) has square norm 9 and becomes (0, 1, 0).
    if (oRadial.SquareNorm() == 0.0) oRadial = ZOVMathVector(1.0, 0.0, 0.0);
    else if (oRadial.SquareNorm() != 1.0) oRadial.Normalize();
  }
  void GetSupportRadiusAtPosition(double& oRadius) {
    oRadius = 0.0;
    ZOVPrtThreadResult place;
    if (Placement(place)) oRadius = place.supportRadius;
  }
  void GetSupportHeight(double& oHeight) {
    // A height of 0 stands for "not measured". The call also fills _supportMin and _supportMax,
    // which GetSupportLength reads straight after asking for the height.
    if (_supportHeight == 0.0) ComputeHeightAndMinAndMax();
    oHeight = _supportHeight;
  }
  void ComputeHeightAndMinAndMax();
  void GetSupportLength(double& oLength);
  void CheckThreadOnSupport(int& oOnSupport);
  void GetThreadDirection(ZOVMathVector& oDirection) {
    ZOVPrtThreadResult place;
    if (Placement(place)) oDirection = place.direction;
  }
  void GetSupportDepth(double& oDepth) { oDepth = GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThreadSupportDepth()); }
  void GetSupportDepth(ZOVIVogParm_var& oDepth) { GetHeldParm(Access(), ZOVKeySetPym::GetKeyThreadSupportDepth(), oDepth); }
  // Writes through SetStored, which does nothing when the attribute holds no parameter object, so
  // setting a depth on a thread without that parameter is silently ignored.
  void SetSupportDepth(double iDepth) { SetStored(ZOVKeySetPym::GetKeyThreadSupportDepth(), iDepth); }
  void GetSupportDiameter(double& oDiameter) {
    oDiameter = GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThreadSupportDiameter());
  }
  void GetSupportDiameter(ZOVIVogParm_var& oDiameter) {
    GetHeldParm(Access(), ZOVKeySetPym::GetKeyThreadSupportDiameter(), oDiameter);
  }
  void SetSupportDiameter(double iDiameter);
  void CreateThreadBody(ZOVBody_var& oBody, int iBuildFlag);
  void RelimitByTool(const ZOVBody_var& iBody, ZOVBody_var& oRelimited);
  void CreateExternalSkin(const ZOVBody_var& iUnused, ZOVBody_var& oSkin, ZOVFace_var& oFirstFace, int iNoFaces);
  void CreateSectionBody(const ZOVBody_var& iBody, ZOVBody_var& oSection);
  HRESULT CheckViewPlane(ZOVRawCollPV* iPlanes, const ZOVMathTransformation* iExtra);
  // The edges handed out belong to bodies kept in _viewBodies. They are raw pointers, valid until
  // ReleaseViewEdges removes those bodies at the start of the next view computation.
  HRESULT GetFirstEdges(ZOVListPtrZOVEdge* oEdges) { return AppendEdges(_firstEdges, oEdges); }
  ZOVRoxJournalList* GetJournal() { return _journal; }
  int SetKeepLocal(int& iKeepLocal) { return _keepLocal = iKeepLocal; }
  // Used by SkinMove, ViewBox, the end ring and the view volume when keep-local is set.
  // CreateSupportZoneBody ignores it and places its body with the feature's transformation.
  void SetLocalTransformation(const ZOVMathTransformation& iTransformation) { _localTransformation = iTransformation; }
  void ReleaseTemporaryGeometry();
  HRESULT GetSkinFaces(ZOVListPtrZOVFace* oFaces) {
    if (!oFaces) return E_FAIL;
    for (const ZOVFace_var& f : _skinFaces)
      if (f) oFaces->Append(f.get());
    return S_OK;
  }
  HRESULT CreateMissingParameters();
  HRESULT GetFeatureTransformation(ZOVMathTransformation& oTransformation);
  // Gives 1 only for an attribute that exists, has a value and is not 0; an absent or unset
  // attribute counts as not explicit. ComputeThreadType then takes the stored type without looking
  // at the geometry.
  void GetExplicitPolarity(unsigned char& oExplicit) {
    int value = 0;
    oExplicit = SUCCEEDED(GetInteger(ZOVKeySetPym::GetKeyThreadThreadExplicitPolarity(), value)) && value ? 1 : 0;
  }
  HRESULT CreateSupportZoneBody(ZOVBody_var& oBody);
  HRESULT GetStandardType(ZOVUnicodeString& oType) {
    ZOVIVogParm_var parm;
    GetStandardType(parm);
    if (parm) parm->GetValueAsString(oType);
    return S_OK;
  }
  HRESULT GetStandardType(ZOVIVogParm_var& oType) {
    oType = ParmOf(ZOVKeySetPym::GetKeyThreadStandardType());
    return S_OK;
  }
  HRESULT SetStandardType(ZOVUnicodeString iType);
  // When no parameter is held, oDiameter is left untouched and S_OK is still returned, so the
  // caller has to preset the variable to tell the two cases apart.
  HRESULT GetInternalDiameter(double& oDiameter) {
    if (GetHeldObject(Access(), ZOVKeySetPym::GetKeyThreadInternalDiameter()))
      oDiameter = GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThreadInternalDiameter());
    return S_OK;
  }
  HRESULT GetInternalDiameter(ZOVIVogParm_var& oDiameter) {
    GetHeldParm(Access(), ZOVKeySetPym::GetKeyThreadInternalDiameter(), oDiameter);
    return S_OK;
  }
  HRESULT UpdateInternalDiameter(const ZOVISpecObject_var& iTable, double iNominal);
  HRESULT SetInternalDiameter(double iDiameter) {
    SetStored(ZOVKeySetPym::GetKeyThreadInternalDiameter(), iDiameter);
    return S_OK;
  }
  // Leaves oLeft as it came when the parameter is absent or can't be read as an integer.
  // SetRotationSide relies on this by presetting its variable to false.
  HRESULT GetRotationSide(bool& oLeft) {
    int value = 0;
    if (ZOVIVogParm_var side = ParmOf(ZOVKeySetPym::GetKeyThreadRotationSide()))
      if (SUCCEEDED(side->GetValueAsInteger(value))) oLeft = value != 0;
    return S_OK;
  }
  HRESULT GetRotationSide(ZOVIVogParm_var& oSide) {
    oSide = ParmOf(ZOVKeySetPym::GetKeyThreadRotationSide());
    return S_OK;
  }
  HRESULT SetThreadSideParameter(bool iLeft) { return SetRotationSide(iLeft); }
  // A rotation side that is not a boolean parameter takes 2 for true, 1 for false.
  HRESULT SetRotationSide(bool iLeft) {
    bool current = false;
    GetRotationSide(current);
    ZOVIVogParm_var side = ParmOf(ZOVKeySetPym::GetKeyThreadRotationSide());
    ZOVIVogType_var type = side ? side->GetKnowledgeType() : ZOVIVogType_var();
    // The type decides the coding of the value. The numeric branch writes at each call, while the
    // boolean branch below writes just when the side differs, so an unchanged boolean parameter is
    // not valuated again.
    if (type && type.get() != ZOVParmDictionary::BooleanType())
      side->Valuate(iLeft ? 2 : 1);
    else if (side && current != iLeft)
      side->Valuate(iLeft ? 1 : 0);
    return S_OK;
  }
  void CleanDefaultStandard();
  void UpdateParametersAccess();
  HRESULT ComputeDepthFromBottomLimit();
  HRESULT CheckBottomLimitPlane(ZOVPlane* iPlane);
  HRESULT GetSecondEdges(ZOVListPtrZOVEdge* oEdges) { return AppendEdges(_secondEdges, oEdges); }
  // The edges showing a shaft thread in the stored view plane, appended to ioCells: the two
  // minor-diameter lines (first edges) and the end line (second edges) of the plane through the axis,
  // projected along the view's normal onto the thread's volume relimited by the tool; only what lies
  // on the viewer's side is kept.
  void ComputeViewEdges(ZOVListPtrZOVCell& ioCells);
  // The box of the support and the limit, where the feature lies.
  ZOVMathBox ViewBox(ZOVIThread& iThread, const ZOVMathTransformation& iFeature);
  HRESULT SetVisuUuid(ZOVUuid* iIdentifier) {
    ZOVIPrtThreadStandard_var standard = Standard();
    return standard && iIdentifier ? standard->SetUuid(iIdentifier) : E_FAIL;
  }
  ZOVUuid* GetVisuUuid() {
    ZOVIPrtThreadStandard_var standard = Standard();
    return standard ? standard->GetUuid() : nullptr;
  }
  HRESULT RemoveVisuUuid() {
    ZOVIPrtThreadStandard_var standard = Standard();
    return standard ? standard->ResetUuid() : E_FAIL;
  }
  // Dropping the tool is what invalidates the cached feature transformation:
  // GetFeatureTransformation reads both again when _tool is null. Call it after anything that
  // moves the thread or changes the features after it.
  HRESULT ResetTool() {
    _tool = nullptr;
    return S_OK;
  }
  // The level is used in ComputeViewEdges, where it decides whether the reference points of the
  // viewer-side test follow the thread's move.
  HRESULT SetReleaseLevel(int iLevel) {
    _releaseLevel = iLevel;
    return S_OK;
  }
  void GetContext(int& oContext) { GetInteger(ZOVKeySetPym::GetKeyThreadContext(), oContext); }
  void SetContext(int iContext) {
    if (ZOVISpecAttrAccess_var access = Access()) access->SetInteger(ZOVKeySetPym::GetKeyThreadContext(), iContext);
  }
  HRESULT SetPatternMode(int iMode) {
    _patternMode = iMode;
    return S_OK;
  }
  void SetPatternTransformation(const ZOVMathTransformation& iTransformation) { _patternTransformation = iTransformation; }
  void ComputePatternSymbolicRep(ZOVBody_var& oBody, ZOVFace_var& oFace);
  HRESULT ComputeToolSpec(ZOVBaseUnknown_var& oToolSpec, int iMode);
  HRESULT GetToolBody(const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody);

 private:
  ZOVIPrtThreadStandard_var Standard() { return ZOVIPrtThreadStandard_var(GetImpl()); }
  // Gives null as soon as one link is absent: no feature, no container, no geometric container, or
  // one that is not a geometry factory. Methods that build geometry test this result before they
  // create anything.
  ZOVGeoFactory* Factory() {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    return dynamic_cast<ZOVGeoFactory*>(geometric.get());
  }
  double Tolerance() { return ZOVToleranceServices(Factory()).GetToleranceForLengthes(2); }
  // Returns a null handle when access or key is null or the feature has no such attribute, so
  // callers can test one result instead of three conditions. The parameter looked up is the
  // literal one of the attribute, not an object held by it.
  ZOVIVogParm_var ParmOf(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access = Access();
    return access && iKey && access->HasAttribute(iKey) ? ZOVVog_GetParm(access.get(), iKey, 0) : ZOVIVogParm_var();
  }
  void SetStored(ZOVISpecAttrKey* iKey, double iValue) {
    if (GetHeldObject(Access(), iKey)) SetHeldParmStoredValue(Access(), iKey, iValue);
  }
  // An attribute that exists but has no value is a failure too, and oValue is then untouched. This
  // keeps an unset integer from being read as a real 0.
  HRESULT GetInteger(ZOVISpecAttrKey* iKey, int& oValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return E_FAIL;
    oValue = access->GetInteger(iKey);
    return S_OK;
  }
  // The faces the thread's reference selects in the result before the thread; null when none.
  ZOVFace* FaceOf(const ZOVISpecObject_var& iReference, std::vector<ZOVCell_var>& ioHeld);
  // The support body: the first ZOVBody of the support's own objects (a face reference's own body,
  // held by the reference); null when it has none.
  ZOVBody_var SupportBody();
  // The planar geometry of an element: a face reference's first geometry (the surface of the first
  // face it selects, decoded with no context), else a geometric feature's geometry; null when that is
  // no plane or the element is neither. Geometry errors count as no geometry.
  static ZOVPlane_var ElementPlane(const ZOVISpecObject_var& iElement);
  // The element's plane (origin and directions) into oPlane: 0 when the element is planar, else E_FAIL.
  HRESULT GetPlaneOfElement(const ZOVISpecObject_var& iElement, ZOVMathPlane& oPlane);
  // True when the first body above the thread (a pattern's own body aside) removes material.
  bool IsInRemovingTool();
  // The placement from the support and limit as they are now; false when they give none.
  bool Placement(ZOVPrtThreadResult& oPlace);
  // The move of the skins: the local transformation when kept local, else the feature's.
  const ZOVMathTransformation* SkinMove(ZOVMathTransformation& ioFeature) {
    GetFeatureTransformation(ioFeature);
    // Pattern mode is tested first, so it wins over keep-local when both are set. The result
    // points into this object or into ioFeature, so the caller's variable must live as long as the
    // pointer is used. An identity feature move gives null, meaning no move at all.
    if (_patternMode) return &_patternTransformation;
    if (_keepLocal) return &_localTransformation;
    return ioFeature.IsIdentity() ? nullptr : &ioFeature;
  }

  // The edges of the last view, each that is set.
  static HRESULT AppendEdges(const std::vector<ZOVEdge_var>& iView, ZOVListPtrZOVEdge* oEdges) {
    if (!oEdges) return E_FAIL;
    for (const ZOVEdge_var& e : iView)
      if (e) oEdges->Append(e.get());
    return S_OK;
  }
  // The view edges and the bodies holding them leave the factory.
  void ReleaseViewEdges() {
    // The bodies are removed before the lists are cleared, since the edges in both lists belong to
    // these bodies. Clearing all three lists together keeps GetFirstEdges and GetSecondEdges from
    // handing out edges of removed bodies.
    ZOVGeoFactory* factory = Factory();
    for (const ZOVBody_var& body : _viewBodies)
      if (body && factory) factory->Remove(body.get());
    _viewBodies.clear();
    _firstEdges.clear();
    _secondEdges.clear();
  }
  // The edges of the segment's projection along iNormal onto iTarget, less those along iNormal (on
  // faces parallel to it). The segment's line and wire go to iSecond, the projection to iFactory.
  void ProjectSegment(ZOVGeoFactory* iFactory, ZOVGeoFactory* iSecond, const ZOVMathPoint& iFrom, const ZOVMathPoint& iTo,
                      const ZOVMathVector& iNormal, const ZOVMathTransformation* iMove, ZOVBody* iTarget,
                      ZOVListPtrZOVEdge& oEdges);

  // -1 until ComputeThreadType decides; then 0 for a shaft and 1 for a hole, as seen from the part
  // and not from the support's own body.
  int _threadType = -1;
  ZOVMathPoint _positionPoint;
  // Extent of the support along the thread direction, measured from the origin of the support
  // axis. The three values are set together by ComputeHeightAndMinAndMax, and a height of 0 asks
  // for a new measure.
  double _supportMin = 0.0, _supportMax = 0.0, _supportHeight = 0.0;
  // Copy of the first plane given to CheckViewPlane. ComputeViewEdges later moves its origin to
  // the thread start and turns its directions, so after a view it no longer holds the plane as
  // received.
  std::unique_ptr<ZOVMathPlane> _viewPlane;
  // The first three are temporary results, removed from the factory by ReleaseTemporaryGeometry.
  // _toolBody is the tool's solid recorded by RelimitByTool; it is not built here, so the cleanup
  // loops take care not to remove it.
  ZOVBody_var _threadBody, _relimitedBody, _sectionBody, _toolBody;
  std::vector<ZOVFace_var> _skinFaces;
  // Non-null from CreateThreadBody until the next release. ComputePatternSymbolicRep and
  // CreateExternalSkin use it as the sign that a thread body has been built.
  ZOVRoxJournalList* _journal = nullptr;
  ZOVEdge_var _firstEdge, _secondEdge;
  std::vector<ZOVEdge_var> _firstEdges, _secondEdges;
  std::vector<ZOVBody_var> _viewBodies;
  ZOVMathPoint _threadEnd, _supportEnd;
  int _keepLocal = 0, _patternMode = 0, _releaseLevel = 0;
  // Doubles as the validity mark of _featureTransformation: null means the transformation must be
  // read again.
  ZOVIMechanicalTool_var _tool;
  ZOVMathTransformation _featureTransformation, _localTransformation, _patternTransformation;
};

ZOVImplementClass(ZOVPrtThreadPrivateExt, DataExtension, ZOVBaseUnknown, "Thread");
ZOVImplementTIE(ZOVIPrtThread, ZOVPrtThreadPrivateExt);

namespace {
// A thread's tool for a use (mode 2: its thread material).
class ZOVPrtThreadToolSpec : public ZOVBaseUnknown {
 public:
  // Keeps a plain pointer to the thread, without holding it, so the specification must not be used
  // after the thread's extension is gone. GetToolBody compares this pointer with itself before
  // building.
  ZOVPrtThreadToolSpec(ZOVPrtThreadPrivateExt* iThread, int iMode) : thread(iThread), mode(iMode) {}
  ZOVPrtThreadPrivateExt* thread;
  int mode;
};
}  // namespace

// Mode 2 is the one use supported; any other mode fails with a null specification. Nothing is
// built here, the body being made when GetToolBody receives the specification.
HRESULT ZOVPrtThreadPrivateExt::ComputeToolSpec(ZOVBaseUnknown_var& oToolSpec, int iMode) {
  oToolSpec = NULL_var;
  if (iMode != 2) return E_FAIL;
  oToolSpec.Attach(new ZOVPrtThreadToolSpec(this, iMode));
  return S_OK;
}

HRESULT ZOVPrtThreadPrivateExt::GetToolBody(const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody) {
  oBody = nullptr;
  auto* tool = dynamic_cast<ZOVPrtThreadToolSpec*>(iToolSpec.get());
  // A specification made by another thread is refused, because the build below uses this object's
  // members and would give the wrong thread's body.
  if (!tool || tool->thread != this || tool->mode != 2) return E_FAIL;
  ZOVBody_var body;
  // CreateThreadBody has to come first: it releases the previous bodies, so _relimitedBody is null
  // before RelimitByTool runs. A failed relimitation then gives a null body and E_FAIL, not the
  // result of an earlier call.
  CreateThreadBody(body, 2);
  if (body) RelimitByTool(body, oBody);
  return oBody ? S_OK : E_FAIL;
}

// The reference is resolved against the body as it was before the thread, so faces made by the
// thread itself don't disturb the choice. The first selected face is taken (the list counts from
// 1). The result is a raw pointer; keep ioHeld alive while using it.
ZOVFace* ZOVPrtThreadPrivateExt::FaceOf(const ZOVISpecObject_var& iReference, std::vector<ZOVCell_var>& ioHeld) {
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  if (!iReference || !featureIn) return nullptr;
  ZOVListPtrZOVFace faces;
  GetFacesOfReference(iReference, featureIn, faces, ioHeld);
  return faces.Size() > 0 ? faces[1] : nullptr;
}

bool ZOVPrtThreadPrivateExt::Placement(ZOVPrtThreadResult& oPlace) {
  ZOVIThread_var thread(GetImpl());
  if (!thread) return false;
  ZOVISpecObject_var support, limit;
  thread->GetSupport(support);
  thread->GetLimit(limit);
  int reverse = 0;
  // The direction flag is handed to Place, which needs it to choose the side of the limit towards
  // which the thread runs.
  thread->GetDirection(reverse);
  bool placed = false;
  ZOVTry {
    std::vector<ZOVCell_var> held;
    ZOVFace* supportFace = FaceOf(support, held);
    // The limit's plane: its face's in the thread's input, else a plane feature's own.
    ZOVFace* limitFace = FaceOf(limit, held);
    ZOVPlane_var limitPlane = limitFace ? ZOVPlane_var(dynamic_cast<ZOVPlane*>(limitFace->GetSurface())) : ElementPlane(limit);
    placed = ZOVPrtThreadGeometry::Place(supportFace, limitPlane.get(), reverse, Tolerance(), oPlace);
  }
  // Errors from resolving the references or placing are consumed here and leave placed at false.
  // Callers thus have one test for a missing support, a support of the wrong shape and a geometry
  // error.
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return placed;
}

void ZOVPrtThreadPrivateExt::ComputeThreadType() {
  ZOVIThread_var thread(GetImpl());
  if (!thread) return;
  int stored = -1;
  const bool hasStored = SUCCEEDED(thread->GetThreadType(stored));
  unsigned char explicitType = 0;
  GetExplicitPolarity(explicitType);
  if (explicitType) {
    // With an explicit type the geometry and the removing-body inversion are both skipped, so a
    // stored 1 stays 1 whatever the support looks like. Nothing is written back.
    _threadType = hasStored ? stored : -1;
    return;
  }
  _threadType = -1;
  ZOVPrtThreadResult place;
  if (!Placement(place)) return;  // the support is no cylinder or cone
  // The side of the support's matter at the middle of its face, seen from the axis origin: the
  // oriented normal points out of the matter, away from the axis on a shaft (0), towards it in a
  // hole (1); square to it, neither (-1).
  ZOVBody_var support = SupportBody();
  if (!support) return;
  if (auto* face = support->GetNbCells(2) > 0 ? dynamic_cast<ZOVFace*>(support->GetCell(2, 1)) : nullptr) {
    ZOVSurLimits limits;
    face->GetLimits(limits);
    const ZOVSurParam middle = limits.GetLocalParam(0.5, 0.5);
    short orientation = 1;
    // The surface normal alone does not tell where the matter is; the shell's orientation of the
    // face gives the sign. Without this factor a reversed face would give the opposite type.
    ZOVTopTools::GetShell(support, face, orientation);
    ZOVMathVector v = face->EvalPoint(middle) - place.supportAxis.GetOrigin();
    if (v.Norm() > 0.0) v.Normalize();
    // For a middle point at (5, 0, 0) from the axis origin, v is (1, 0, 0). An oriented normal of
    // (1, 0, 0) gives d = 1 and type 0; a normal of (-1, 0, 0) gives d = -1 and type 1.
    const double d = v * (double(orientation) * ZOVMathVector(face->EvalNormal(middle, 0)));
    _threadType = d < 0.0 ? 1 : d > 0.0 ? 0 : -1;
  }
  // The support's side inverts in a removing body: its shaft is a hole of the part.
  if (_threadType != -1 && IsInRemovingTool()) _threadType = 1 - _threadType;
  // The result is written back to the feature just when no type was stored or it differs, so
  // reading the type of an up-to-date thread does not modify it.
  if (!hasStored || stored != _threadType) thread->SetThreadType(_threadType);
}

bool ZOVPrtThreadPrivateExt::IsInRemovingTool() {
  ZOVISpecObject_var self(GetImpl());
  // Climbs from the thread's father until the part or the top of the tree. The thread itself is
  // not examined, and reaching the part without meeting a body gives false.
  for (ZOVISpecObject_var o = self ? self->GetFather() : ZOVISpecObject_var(); o && !ZOVIPrtPart_var(o.get());
       o = o->GetFather()) {
    ZOVIMechanicalTool_var tool(o.get());
    ZOVISpecObject_var father = o->GetFather();
    // A father that is no mechanical tool is passed over, as is a body directly under a pattern,
    // since neither decides whether the thread's matter is added or removed. The first body left
    // decides alone, and bodies above it are not looked at.
    if (!tool || (father && ZOVIPrtPattern_var(father.get()))) continue;
    ZOVUnicodeString polarity(PrtAdd);
    // The polarity in the shape feature's properties takes precedence over the tool's own; the
    // latter is asked when the body has no such properties.
    if (ZOVIShapeFeatureProperties_var properties{o.get()}) polarity = properties->GetPolarity();
    else polarity = tool->GetPolarity();
    return polarity == ZOVUnicodeString(PrtRemove);
  }
  return false;
}

void ZOVPrtThreadPrivateExt::GetSupportLength(double& oLength) {
  oLength = 0.0;
  ZOVPrtThreadResult place;
  if (!Placement(place)) return;
  double height = 0.0;
  // Needed for its side effect as well as its value: it makes sure that _supportMin and
  // _supportMax are filled before they are compared with t.
  GetSupportHeight(height);
  const ZOVMathVector d = place.direction;
  const double tol = Tolerance();
  if (std::fabs(d.GetX()) < tol && std::fabs(d.GetY()) < tol && std::fabs(d.GetZ()) < tol) return;
  ZOVMathPoint p;
  GetPositionPoint(p);
  const ZOVMathVector unit = d / d.Norm();
  const double t = (p - place.supportAxis.GetOrigin()) * unit;
  // The length left from the thread start to the support's far end. With an extent of 0 to 30, a
  // start at t = 10 gives 30 - 10 = 20, and a start before the support at t = -5 gives 5 + 30 =
  // 35.
  oLength = t >= _supportMin && t <= _supportMax ? std::fabs(_supportMax - t) : std::fabs(t - _supportMin) + height;
}

// The list returned by GetImplementationValue is owned and freed here, so the body found is
// wrapped in a handle before the method returns. The list counts from 1, and entries that are no
// body are skipped.
ZOVBody_var ZOVPrtThreadPrivateExt::SupportBody() {
  ZOVIThread_var thread(GetImpl());
  if (!thread) return ZOVBody_var();
  ZOVISpecObject_var support;
  thread->GetSupport(support);
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(support ? support->GetImplementationValue("ZOVBody") : nullptr);
  for (int i = 1; bodies && i <= bodies->Size(); ++i)
    if (auto* body = dynamic_cast<ZOVBody*>((*bodies)[i].get())) return ZOVBody_var(body);
  return ZOVBody_var();
}

ZOVPlane_var ZOVPrtThreadPrivateExt::ElementPlane(const ZOVISpecObject_var& iElement) {
  ZOVSurface_var surface;
  if (ZOVIMfBRep_var(iElement.get())) {
    ZOVTry {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> faces(ZOVPrtListElementGeometries(iElement.get(), "ZOVFace"));
      ZOVFace* face = faces && faces->Size() ? dynamic_cast<ZOVFace*>((*faces)[1].get()) : nullptr;
      if (face) surface = face->GetSurface();
    }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      surface = nullptr;
    }
    ZOVEndTry;
  } else if (ZOVIMfGeom_var geom = ZOVIMfGeom_var(iElement.get())) {
    ZOVBaseUnknown_var geometry = geom->GetBodyResult();
    surface = dynamic_cast<ZOVSurface*>(geometry.get());
  }
  // The last cast is what refuses a non-planar element: a cylinder or cone has a surface but gives
  // a null plane here, the same answer as an element without geometry.
  return ZOVPlane_var(dynamic_cast<ZOVPlane*>(surface.get()));
}

// oPlane is written on success only. ComputeDepthFromBottomLimit depends on this, as it goes on
// with the default plane when an element is not planar.
HRESULT ZOVPrtThreadPrivateExt::GetPlaneOfElement(const ZOVISpecObject_var& iElement, ZOVMathPlane& oPlane) {
  ZOVPlane_var plane = ElementPlane(iElement);
  if (!plane) return E_FAIL;
  const ZOVMathPlane p = plane->GetMathPlane();
  oPlane = ZOVMathPlane(p.GetOrigin(), ZOVMathVector(p.GetFirstDirection()), ZOVMathVector(p.GetSecondDirection()));
  return S_OK;
}

void ZOVPrtThreadPrivateExt::ComputeHeightAndMinAndMax() {
  ZOVPrtThreadResult place;
  // Temporary results go to the factory the part's factory hands out for them.
  ZOVGeoFactory* factory = Factory() ? Factory()->GetGeoFactory() : nullptr;
  if (!factory || !Placement(place)) return;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl())));
  ZOVTopData data(config, nullptr);
  ZOVBody_var support = SupportBody();
  if (!support) return;
  const ZOVMathPoint origin = place.supportAxis.GetOrigin();
  // Runs one extremum search per end, both along the thread direction and from the axis origin, so
  // the two values share one scale. Ends at -5 and 25 give a height of 30. A search that fails
  // keeps the value that end had before.
  for (int end : {ZOVMin, ZOVMax}) {
    std::unique_ptr<ZOVDirBodyExtremumCoord> extremum(
        ZOVCreateDirBodyExtremumCoord(factory, &data, support, place.direction, origin, end));
    if (!extremum) continue;
    ZOVTry {
      extremum->Run();
      (end == ZOVMin ? _supportMin : _supportMax) = extremum->GetValue();
      if (ZOVBody* result = extremum->GetResult()) factory->Remove(result, 1);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  _supportHeight = _supportMax - _supportMin;
}

void ZOVPrtThreadPrivateExt::CheckThreadOnSupport(int& oOnSupport) {
  // The answer is "on the support" unless both tests below miss it. An early return, for instance
  // without a placement or with a bottom type other than 0, therefore reports 1 and raises no
  // objection.
  oOnSupport = 1;
  ZOVIThread_var thread(GetImpl());
  int bottom = 0;
  if (!thread || (thread->GetBottomType(bottom), bottom != 0)) return;
  ZOVGeoFactory* factory = Factory() ? Factory()->GetGeoFactory() : nullptr;
  ZOVPrtThreadResult place;
  if (!factory || !Placement(place)) return;
  double depth = 0.0;
  thread->GetDepth(depth);
  const double tol = Tolerance();
  ZOVMathVector d = place.direction;
  // A unit vector is needed because depth and tolerance are multiplied by d to give real distances
  // along the axis.
  d.Normalize();
  ZOVMathPoint p;
  GetPositionPoint(p);
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl())));
  ZOVTopData data(config, nullptr);
  ZOVBody_var support = SupportBody();
  // A plane across the axis meets the support when its skin and the support have a common part.
  auto meets = [&](const ZOVMathPoint& iOrigin) {
    if (!support) return false;
    bool met = false;
    ZOVPlane* plane = factory->CreatePlane(iOrigin, d);
    ZOVSurLimits limits;
    plane->GetLimits(limits);
    // The skin body is kept outside the try block so that it can be removed after either outcome.
    // An intersection that raises an error leaves met at false, as if the plane missed the
    // support.
    ZOVBody* skinBody = nullptr;
    ZOVTry {
      std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(factory, &data, plane, limits));
      skin->Run();
      skinBody = skin->GetResult();
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    if (skinBody) {
      ZOVTry {
        std::unique_ptr<ZOVTopIntersect> common(ZOVCreateTopIntersect(factory, &data, skinBody, support));
        common->Run();
        if (ZOVBody* result = common->GetResult()) {
          met = true;
          factory->Remove(result, 1);
        }
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
      factory->Remove(skinBody, 1);
    }
    factory->Remove(plane, 1);
    return met;
  };
  // Both planes are pulled inside the thread by the tolerance, so that a plane lying exactly on an
  // end face of the support is not tested. With a depth of 20 and a tolerance of 0.001 they lie at
  // 19.999 and 0.001.
  const bool end = meets(p + (depth - tol) * d);
  bool start = meets(p + tol * d);
  const bool level102 = config && config->GetModificationLevel(ModifThreadCreateNode) >= 102;
  const bool direction = std::fabs(d.GetX()) >= tol || std::fabs(d.GetY()) >= tol || std::fabs(d.GetZ()) >= tol;
  // A start at the support's far end, turned away from it, is off the support.
  if (start && !end && level102 && direction && (p - place.supportAxis.GetOrigin()) * d == _supportMax) start = false;
  // One end on the support is enough: a thread that starts on it and runs past its far end is
  // still accepted here.
  if (!start && !end) oOnSupport = 0;
}

void ZOVPrtThreadPrivateExt::SetSupportDiameter(double iDiameter) {
  SetStored(ZOVKeySetPym::GetKeyThreadSupportDiameter(), iDiameter);
  ZOVPrtThreadResult place;
  // Where the placement is not on a cylinder the radius varies along the axis, so a new diameter
  // also concerns the position. The dependants are then told of a position change in addition to
  // the stored value.
  if (Placement(place) && !place.onCylinder) {
    ZOVPrtModifyThreadPositionNotification notification;
    ZOVPrtDispatchModifyNotification(GetImpl(), notification);
  }
}

HRESULT ZOVPrtThreadPrivateExt::GetFeatureTransformation(ZOVMathTransformation& oTransformation) {
  // The transformation is read again only while no tool is known. It is first set to identity, so
  // a thread without an adapter gets no move. If the adapter finds no tool, the reading is
  // repeated at the next call.
  if (!_tool) {
    ZOVIPrtThreadStandard_var standard = Standard();
    _featureTransformation = ZOVMathTransformation();
    _tool = nullptr;
    if (standard) standard->RetrieveFeatureTransformationAndTool(_featureTransformation, _tool);
  }
  oTransformation = _featureTransformation;
  return E_FAIL;
}

// Removes the three temporary bodies and forgets everything that goes with them: journal and
// profile edges. _toolBody, the skin faces and the view bodies are not touched, since they serve
// beyond this build.
void ZOVPrtThreadPrivateExt::ReleaseTemporaryGeometry() {
  ZOVGeoFactory* factory = Factory();
  for (ZOVBody_var* body : {&_threadBody, &_relimitedBody, &_sectionBody}) {
    if (*body && factory) factory->Remove(body->get());
    *body = nullptr;
  }
  delete _journal;
  _journal = nullptr;
  _firstEdge = nullptr;
  _secondEdge = nullptr;
}

void ZOVPrtThreadPrivateExt::CreateThreadBody(ZOVBody_var& oBody, int iBuildFlag) {
  oBody = nullptr;
  // The release comes before any test, so each call, even one that gives up early, leaves no body
  // or journal of the previous build for the methods that follow.
  ReleaseTemporaryGeometry();
  ZOVISpecObject_var spec(GetImpl());
  ZOVGeoFactory* factory = Factory();
  ZOVPrtThreadResult last;
  // The build uses the result recorded for the thread, not a new Placement. A thread without a
  // recorded result gives a null body.
  if (!factory || FAILED(ZOVPrtGetThreadResult(spec, last))) return;
  ZOVIPrtThreadStandard_var standard = Standard();
  ZOVISpecObject_var table;
  if (standard) standard->GetStandardTable(table);
  double nominal = last.diameter, d6 = 0.0, d7 = 0.0;
  // Turns the nominal diameter and the standard into the two diameters the profile needs. A
  // refused computation, a depth of 0 or less, or a first diameter of 0 or less stops the build
  // while the journal is still null.
  if (!ZOVPrtThreadServices::ComputeDiametersFromThreadType(last.supportKind, nominal, last.depth, table, standard.get(),
                                                            last.supportRadius, d6, d7) ||
      last.depth <= 0.0 || d6 <= 0.0)
    return;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec));
  // The journal must exist before the data object, which receives it, so that the build operations
  // are recorded in it. CreateExternalSkin passes the same journal on to find the faces of the
  // skins.
  _journal = new ZOVRoxJournalList(config);
  ZOVTopData data(config, _journal);
  ZOVPrtThreadServices::CreateProfileAndRevol(factory, last.direction, last.origin, last.radial, last.depth, d6, d7,
                                              last.maximalDepth, iBuildFlag, &data, _threadBody, &_threadEnd,
                                              &_supportEnd, &_firstEdge, &_secondEdge, last.supportSurface.get());
  // The tool and the transformations after the thread are read again; they move the body unless it
  // is kept where it was built or a pattern places it.
  ResetTool();
  ZOVMathTransformation t;
  GetFeatureTransformation(t);
  if (_threadBody && !_keepLocal && !_patternMode && !t.IsIdentity()) {
    try {
      // MoveBody takes the unmoved body and its result replaces it in the member. If the move
      // fails, all temporary geometry is released, so the caller gets null and not a thread drawn
      // in the wrong place.
      _threadBody = ZOVPrtThreadServices::MoveBody(factory, &data, _threadBody, t);
    } catch (ZOVError* e) {
      e->Flush();
      ReleaseTemporaryGeometry();
    }
  }
  oBody = _threadBody;
}

void ZOVPrtThreadPrivateExt::ComputePatternSymbolicRep(ZOVBody_var& oBody, ZOVFace_var& oFace) {
  oBody = nullptr;
  oFace = nullptr;
  ZOVGeoFactory* factory = Factory();
  ZOVPrtThreadResult last;
  // A null journal means that CreateThreadBody has not run, or that its state has been released.
  // The edges and end points used below would then be unset, so this must be called between the
  // build and CreateExternalSkin.
  if (!factory || !_journal || FAILED(ZOVPrtGetThreadResult(ZOVISpecObject_var(GetImpl()), last))) return;
  ZOVMathTransformation feature;
  const ZOVMathTransformation* move = SkinMove(feature);
  // The end ring lies in the material of the thread's own result.
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  ZOVBody* solid = inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyOutOnCurrentContext().get()) : nullptr;
  ZOVPrtThreadServices::CreateSymbolicRepresentation(factory, _journal, _firstEdge.get(), _secondEdge.get(), last.origin,
                                                     ZOVMathDirection(last.direction), _threadEnd, _supportEnd, move,
                                                     solid, 0, oBody, oFace);
}

void ZOVPrtThreadPrivateExt::RelimitByTool(const ZOVBody_var& iBody, ZOVBody_var& oRelimited) {
  oRelimited = nullptr;
  ZOVGeoFactory* factory = Factory();
  ZOVMathTransformation t;
  // Called to load _tool, which the next line needs; the transformation itself is not used here.
  GetFeatureTransformation(t);
  ZOVBody_var held = ZOVPrtThreadServices::SolidOfTool(_tool);
  ZOVBody* solid = held.get();
  if (factory && solid && iBody) {
    _toolBody = solid;
    try {
      ZOVBody_var inside = ZOVTopBooleanOperator::RelimitBody(factory, nullptr, solid, iBody.get(), 1);
      // The old body is removed after the new one has been computed, so an error in the Boolean
      // operation leaves _relimitedBody as it was.
      if (_relimitedBody) factory->Remove(_relimitedBody.get());
      _relimitedBody = inside;
    } catch (ZOVError* e) {
      e->Flush();
    }
  }
  oRelimited = _relimitedBody;
}

void ZOVPrtThreadPrivateExt::CreateExternalSkin(const ZOVBody_var&, ZOVBody_var& oSkin, ZOVFace_var& oFirstFace,
                                                int iNoFaces) {
  oSkin = nullptr;
  oFirstFace = nullptr;
  ZOVGeoFactory* factory = Factory();
  // Without a journal there is no thread body to take skins from. The release on this path leaves
  // the same empty state as the normal end of the method.
  if (!factory || !_journal) {
    ReleaseTemporaryGeometry();
    return;
  }
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl())));
  ZOVTopData data(config, nullptr);
  ZOVListPtrZOVCell cells;
  ZOVBody_var ring;
  ZOVTry {
    _journal->Tass();
    ZOVMathVector axis(1.0, 0.0, 0.0);
    GetAxisDirection(axis);
    ZOVMathPoint position;
    GetPositionPoint(position);
    int wire = 0;
    ZOVPrtThreadServices::CreateExternalSkinTopBottomAndRevol(factory, position, ZOVMathDirection(axis), iNoFaces,
                                                              _journal, &data, _firstEdge.get(), _secondEdge.get(),
                                                              _threadEnd, _supportEnd, cells, ring, wire);
    if (ring) {
      // The end ring where the thread body is shown, cut by the tool's solid unless the skins close
      // on it (never when the thread runs beyond its support).
      ZOVMathTransformation feature;
      GetFeatureTransformation(feature);
      // The ring is built where the thread was built, so it needs the same move as the displayed
      // body. The local transformation is preferred over the feature's when keep-local is set. The
      // unmoved ring is removed once its copy exists.
      if (_keepLocal || !feature.IsIdentity()) {
        ZOVBody_var moved =
            ZOVPrtThreadServices::MoveBody(factory, nullptr, ring, _keepLocal ? _localTransformation : feature);
        factory->Remove(ring.get(), 1);
        ring = moved;
      }
      double depth = 0.0, length = 0.0;
      if (ZOVIThread_var thread{GetImpl()}) {
        thread->GetDepth(depth);
        GetSupportLength(length);
      }
      // Setting wire to 0 forces the cut below. With a depth of 25 on a support length of 20 the
      // thread passes the end of its support, so the ring has to be limited by the solid even if
      // the skins were reported to close on it.
      if (depth > length) wire = 0;
      // _toolBody is set by RelimitByTool. If that has not been called, or the tool had no solid,
      // the ring stays uncut.
      if (!wire && ring && _toolBody) {
        ZOVBody_var inside = ZOVTopBooleanOperator::RelimitBody(factory, nullptr, _toolBody.get(), ring.get(), 1);
        factory->Remove(ring.get(), 1);
        ring = inside;
      }
    }
    // The ring's faces join the skin (alone with iNoFaces); without iNoFaces they are the skin
    // faces kept, the first one given.
    if (!iNoFaces) _skinFaces.clear();
    ZOVListPtrZOVCell ringFaces;
    if (ring) ring->GetAllCells(ringFaces, 2);
    for (ZOVCell* c : ringFaces) {
      ZOVFace* face = dynamic_cast<ZOVFace*>(c);
      if (!face) continue;
      cells.Append(face);
      if (iNoFaces) continue;
      if (!oFirstFace) oFirstFace = face;
      _skinFaces.push_back(ZOVFace_var(face));
    }
    int type = 1;
    GetThreadType(type);
    if (!iNoFaces && type == 0 && _viewPlane) ComputeViewEdges(cells);
    if (cells.Size() > 0) {
      // Groups the collected skin cells, ring faces and view edges into one body. With no cells at
      // all oSkin stays null and no operator is run.
      std::unique_ptr<ZOVTopCreateDomains> domains(ZOVCreateTopCreateDomains(factory, &data, cells));
      domains->Run();
      oSkin = domains->GetResult();
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    oSkin = nullptr;
    oFirstFace = nullptr;
  }
  ZOVEndTry;
  if (ring) factory->Remove(ring.get(), 0);
  // The journal and profile edges are used up here. A second call without a new CreateThreadBody
  // takes the early return and gives a null skin.
  ReleaseTemporaryGeometry();
}

void ZOVPrtThreadPrivateExt::CreateSectionBody(const ZOVBody_var& iBody, ZOVBody_var& oSection) {
  oSection = nullptr;
  ZOVGeoFactory* factory = Factory();
  ZOVPrtThreadResult last;
  if (!factory || !iBody || FAILED(ZOVPrtGetThreadResult(ZOVISpecObject_var(GetImpl()), last)) || !last.onCylinder)
    return;
  // The plane holds both the radial direction and the thread direction, so it contains the axis
  // and cuts the body lengthwise.
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(last.origin, last.radial, ZOVMathDirection(last.direction)));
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

HRESULT ZOVPrtThreadPrivateExt::CheckViewPlane(ZOVRawCollPV* iPlanes, const ZOVMathTransformation* iExtra) {
  // An empty list is accepted without a check and leaves the previously stored view plane in
  // place.
  if (!iPlanes || iPlanes->Size() == 0) return S_OK;
  const double tol = ZOVToleranceServices(Factory()).GetToleranceForDegAngles(2);
  const ZOVMathPlane* first = static_cast<const ZOVMathPlane*>((*iPlanes)[1]);
  // The first plane is stored before the test, whatever the answer. A null first entry clears the
  // stored plane, and CreateExternalSkin then makes no view edges.
  _viewPlane.reset(first ? new ZOVMathPlane(*first) : nullptr);
  // A vector that can't be normalized is replaced by X, so the angle test below has a usable
  // direction. The vector is passed by value because Normalize changes it.
  auto normalized = [](ZOVMathVector v) { return v.Normalize() != 0 ? ZOVMathVector(1.0, 0.0, 0.0) : v; };
  for (int i = 1; i <= iPlanes->Size(); ++i) {
    const ZOVMathPlane* plane = static_cast<const ZOVMathPlane*>((*iPlanes)[i]);
    // The axis as the thread's placement gives it, moved as the thread is drawn.
    ZOVMathVector axis(1.0, 0.0, 0.0);
    GetAxisDirection(axis);
    ZOVMathTransformation feature;
    GetFeatureTransformation(feature);
    if (iExtra) axis = normalized(*iExtra * axis);
    axis = normalized(feature * axis);
    // The view shows the thread lengthwise when its plane is parallel to the axis, that is when
    // the normal is at 90 degrees to it. Axis (0, 0, 1) with normal (1, 0, 0) gives |90 - 90| = 0
    // and passes; normal (0, 0, 1) gives 90 and is refused. One matching plane is enough.
    if (plane && std::fabs(90.0 - axis.GetAngleTo(ZOVMathVector(plane->GetNormal())) * ZOVRadianToDegree) < tol)
      return S_OK;
  }
  return E_FAIL;
}

HRESULT ZOVPrtThreadPrivateExt::CreateMissingParameters() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVIThread_var thread(GetImpl());
  if (!access || !thread) return E_FAIL;
  ZOVIPrtThreadStandard_var standard = Standard();
  // Each parameter is the literal parameter of its attribute: the value stays where the build reads it.
  auto missing = [&](ZOVISpecAttrKey* iKey) { return iKey && access->HasAttribute(iKey) && !ZOVVog_GetParm(access.get(), iKey, 0); };
  // The return value follows the description parameter alone. The standard type, internal diameter
  // and rotation side below are completed all the same, and their outcome does not change it.
  HRESULT rc = E_FAIL;
  ZOVISpecAttrKey* description = ZOVKeySetPym::GetKeyThreadThreadDescription(access);
  if (description && access->HasAttribute(description)) {
    if (missing(description)) {
      ZOVUnicodeString text;
      if (standard) standard->GetThreadDescription(text);
      if (text.GetLengthInChar() > 0) {
        // The text is stored before the parameter is made on the same attribute, so the parameter
        // starts with it. A description taken from the standard also fixes the diameter and pitch,
        // which become read only.
        thread->SetDescription(text);
        for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyThreadDiameter(), ZOVKeySetPym::GetKeyThreadPitch()}) {
          ZOVIVogParm_var parm;
          if (SUCCEEDED(GetHeldParm(access, key, parm)) && parm) parm->SetAccessLevel(ZOVVogAccessReadOnly);
        }
      }
      ZOVVog_MakeParm(strThreadDescription, access.get(), description, ZOVParmDictionary::StringType());
    }
    if (ZOVVog_GetParm(access.get(), description, 0)) rc = S_OK;
  }
  ZOVISpecAttrKey* type = ZOVKeySetPym::GetKeyThreadStandardType(access);
  if (missing(type)) {
    ZOVUnicodeString text;
    if (FAILED(thread->GetStandard(text)) || text.GetLengthInChar() == 0) {
      ZOVISpecObject_var table;
      if (standard) standard->GetStandardTable(table);
      // A type is derived from the table's name only when the thread has none stored. Without a
      // table the name passed is empty.
      thread->SetStandard(ZOVPrtStandardTypeOfTable(table ? table->GetName() : ZOVUnicodeString()));
    }
    ZOVVog_MakeParm(strStandardType, access.get(), type, ZOVParmDictionary::StringType());
  }
  // An older thread gets its internal diameter: 0, then its standard's minor diameter, read only.
  ZOVIVogParm_var internal;
  GetInternalDiameter(internal);
  ZOVISpecObject_var spec(GetImpl());
  ZOVIVogParmFactory_var parms(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVIDescendants_var children(GetImpl());
  if (!internal && parms && children) {
    ZOVIVogParm_var made = parms->CreateLength(strInternalDiameter, 0.0);
    // The order matters: the parameter must be held by the attribute before UpdateInternalDiameter
    // is called, because that method returns at once when nothing is held. Read-only access is set
    // last, after the value has been written.
    if (made && SUCCEEDED(access->SetSpecObject(ZOVKeySetPym::GetKeyThreadInternalDiameter(), made.get(), 0))) {
      children->AddChild(ZOVISpecObject_var(made.get()));
      ZOVISpecObject_var table;
      if (standard) standard->GetStandardTable(table);
      double diameter = 0.0;
      thread->GetDiameter(diameter);
      UpdateInternalDiameter(table, diameter);
      made->SetAccessLevel(ZOVVogAccessReadOnly);
    }
  }
  ZOVISpecAttrKey* side = ZOVKeySetPym::GetKeyThreadRotationSide(access);
  if (missing(side)) {
    // True when the thread's side is not 0.
    int value = 0;
    thread->GetSide(value);
    // The side is copied into the attribute before the parameter is made on it. Any side other
    // than 0 becomes 1, so the boolean parameter gets a proper 0 or 1.
    access->SetInteger(side, value != 0 ? 1 : 0);
    ZOVVog_MakeParm(strRotationSide, access.get(), side, ZOVParmDictionary::BooleanType());
  }
  if (ZOVIParmRestore_var restore{GetImpl()}) restore->RestoreParameters();
  return rc;
}

HRESULT ZOVPrtThreadPrivateExt::CreateSupportZoneBody(ZOVBody_var& oBody) {
  oBody = nullptr;
  ZOVIThread_var thread(GetImpl());
  int type = -1;
  // A hole has no support zone of this kind and fails at once; a type of -1 is let through to the
  // placement test below. The call to GetThreadType also computes the type if needed.
  if (!thread || GetThreadType(type) == 1) return E_FAIL;
  // Lines, wire, plane, revolution and move go to the second factory (temporary results); the skin,
  // the laid-down wire and the face to the part's.
  ZOVGeoFactory* factory = Factory();
  ZOVGeoFactory* second = factory ? factory->GetGeoFactory() : nullptr;
  if (!factory || !second) return E_FAIL;
  ZOVPrtThreadResult place;
  if (!Placement(place)) return E_FAIL;
  double depth = 0.0;
  thread->GetDepth(depth);
  ZOVMathPoint p;
  GetPositionPoint(p);
  // The radius at the far end follows the slope of the support. With r = 5, a depth of 20 and a
  // slope of 0.1, far is 5 + 20 * 0.1 = 7; on a support with slope 0 both radii are equal.
  const double r = place.supportRadius, far = r + depth * place.radiusSlope;
  ZOVMathVector v = place.direction, u = place.supportAxis.GetFirstDirection(), a(1.0, 0.0, 0.0);
  v.Normalize();
  if (u.SquareNorm() == 0.0) u = ZOVMathVector(1.0, 0.0, 0.0);
  u.Normalize();
  GetAxisDirection(a);
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl())));
  ZOVTopData data(config, nullptr);
  // The profile's quadrilateral in the plane (P, U1, V), filled and turned a full turn about A.
  const ZOVMathPlane plane(p, u, v);
  // Two corners lie on the axis, so the full turn gives a solid without a bore. With the radii 5
  // and 7 above, the corners are (0, 20), (7, 20), (5, 0) and (0, 0) in the plane's coordinates.
  const std::vector<ZOVMathPoint> corners = {plane.EvalPoint(0.0, depth), plane.EvalPoint(far, depth),
                                             plane.EvalPoint(r, 0.0), plane.EvalPoint(0.0, 0.0)};
  std::vector<ZOVCurve*> lines;
  ZOVBody_var wire, zone;
  ZOVPrtThreadProfileWire::Filling filling;
  HRESULT rc = E_FAIL;
  try {
    wire = ZOVPrtThreadProfileWire::MakeClosed(second, &data, corners, 1, lines);
    if (wire) filling = ZOVPrtThreadProfileWire::FillOnPlane(factory, &data, plane, wire.get(), second);
    if (filling.face) {
      const ZOVMathPlane across(p, a);
      std::unique_ptr<ZOVTopRevol> revol(ZOVCreateTopRevol(
          second, &data, filling.face, ZOVMathAxis(p, across.GetFirstDirection(), across.GetSecondDirection(), a), 0.0, 360.0));
      revol->Run();
      zone = revol->GetResult();
    }
    if (zone) {
      // Placed where the feature lies in the part, whatever keep-local says.
      ZOVMathTransformation t;
      GetFeatureTransformation(t);
      std::unique_ptr<ZOVDynTransformation> move(ZOVCreateDynTransformation(second, &data, zone.get()));
      move->SetMode(0);
      move->SetTransformation(t);
      move->Run();
      oBody = move->GetResult();
      rc = oBody ? S_OK : E_FAIL;
    }
  } catch (ZOVError* e) {
    e->Flush();
    oBody = nullptr;
    if (zone) second->Remove(zone.get(), 0);
    // Nulling the handle after the removal keeps the cleanup loop below from removing the zone a
    // second time.
    zone = nullptr;
  }
  // The intermediate pieces stay with the factory that made them until it lets them go.
  for (ZOVBody* body : {wire.get(), zone.get()})
    if (body && body != oBody.get()) second->Remove(body, 0);
  for (ZOVBody* body : {filling.laidDown, filling.skin, filling.face})
    if (body && body != oBody.get()) factory->Remove(body, 0);
  if (filling.plane) second->Remove(filling.plane, 0);
  // The lines go last, after the wire and the faces built on them. The caller receives oBody,
  // which lives in the second factory and is excluded from the loops above.
  for (ZOVCurve* line : lines) second->Remove(line, 1);
  return rc;
}

HRESULT ZOVPrtThreadPrivateExt::SetStandardType(ZOVUnicodeString iType) {
  ZOVIThread_var thread(GetImpl());
  if (!thread || !ParmOf(ZOVKeySetPym::GetKeyThreadStandardType())) return S_OK;
  const ZOVUnicodeString none = ZOVPrtThreadStandardTypeText("No_Std");
  ZOVIPrtThreadStandard_var standard = Standard();
  // A type the standard does not offer is ignored and S_OK is returned, so callers can't learn
  // from the result that nothing changed. "No_Std" is accepted even without an adapter.
  if (iType != none && !(standard && ZOVPrtIsStandardTypeChoice(standard.get(), iType))) return S_OK;
  thread->SetStandard(iType);
  if (iType == none) SetInternalDiameter(0.0);
  return S_OK;
}

// Looks up the minor diameter of the nominal one, using the thread's description, and stores it.
// Without a held parameter nothing happens; without an adapter the value written is 0.
HRESULT ZOVPrtThreadPrivateExt::UpdateInternalDiameter(const ZOVISpecObject_var& iTable, double iNominal) {
  if (!GetHeldObject(Access(), ZOVKeySetPym::GetKeyThreadInternalDiameter())) return S_OK;
  double minor = 0.0, pitch = 0.0;
  if (ZOVIPrtThreadStandard_var standard = Standard()) {
    ZOVUnicodeString description;
    standard->GetThreadDescription(description);
    int row = 0, found = 0;
    standard->FindValueInDesignTable(iTable, row, description, iNominal, minor, pitch, found);
  }
  SetInternalDiameter(minor);
  return S_OK;
}

void ZOVPrtThreadPrivateExt::CleanDefaultStandard() {
  ZOVIPrtThreadStandard_var standard = Standard();
  ZOVISpecObject_var table;
  if (standard) standard->GetStandardTable(table);
  unsigned char single = 0;
  // A non-null table can only have come through the adapter, so this one test also guarantees that
  // standard can be used below.
  if (!table) return;
  standard->CleanDefaultStandardInPart(table, single);
  // The flag is filled by the cleaning call just before, and decides whether this thread's table
  // is then removed as well. The two calls can't be swapped.
  if (single) standard->RemoveDesignTableWithOutCheck(table);
}

void ZOVPrtThreadPrivateExt::UpdateParametersAccess() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVIPrtThreadStandard_var standard = Standard();
  if (!access || !standard) return;
  ZOVISpecObject_var table;
  standard->GetStandardTable(table);
  // The accesses are opposite: with a table the description is chosen and the diameter and pitch
  // follow, so these two are read only. Without a table the user gives the diameter and pitch, and
  // the description is locked.
  const int values = table ? ZOVVogAccessReadOnly : ZOVVogAccessReadWrite;
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyThreadDiameter(), ZOVKeySetPym::GetKeyThreadPitch()}) {
    ZOVIVogParm_var parm;
    if (SUCCEEDED(GetHeldParm(access, key, parm)) && parm) parm->SetAccessLevel(values);
  }
  ZOVIVogParm_var description;
  standard->GetThreadDescription(description);
  if (description) description->SetAccessLevel(table ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly);
}

HRESULT ZOVPrtThreadPrivateExt::ComputeDepthFromBottomLimit() {
  ZOVIThread_var thread(GetImpl());
  int bottom = -99;
  if (thread) thread->GetBottomType(bottom);
  // With bottom type 0 the depth is the user's own value and is not overwritten. The result 1 is
  // no failure code, but it differs from S_OK and tells that nothing was computed.
  if (bottom == 0) return 1;
  double depth = 0.0;
  if (bottom == 1) GetSupportLength(depth);
  if (bottom == 2) {
    ZOVISpecObject_var limit, bottomLimit;
    thread->GetLimit(limit);
    thread->GetBottomLimit(bottomLimit);
    // An element that is not planar keeps its plane as made by default.
    ZOVMathPlane a, b;
    GetPlaneOfElement(limit, a);
    GetPlaneOfElement(bottomLimit, b);
    // The distance is measured along the bottom limit's normal, so a sideways shift between the
    // origins does not count. Origins (0, 0, 30) and (5, 0, 10) with normal (0, 0, 1) give 20. The
    // absolute value makes the normal's sense irrelevant.
    depth = std::fabs((a.GetOrigin() - b.GetOrigin()) * ZOVMathVector(b.GetNormal()));
  }
  if (thread) thread->SetDepth(depth);
  return S_OK;
}

HRESULT ZOVPrtThreadPrivateExt::CheckBottomLimitPlane(ZOVPlane* iPlane) {
  ZOVIThread_var thread(GetImpl());
  if (!thread) return E_FAIL;
  int bottom = 0;
  thread->GetBottomType(bottom);
  // The check concerns bottom type 2 alone, the one limited by a plane; other types return 1,
  // neither accepted nor refused.
  if (bottom != 2) return 1;
  ZOVISpecObject_var bottomLimit, support, limit;
  thread->GetBottomLimit(bottomLimit);
  thread->GetSupport(support);
  thread->GetLimit(limit);
  // A plane given by the caller is tested in place of the stored bottom limit, so a candidate can
  // be checked before it is set. If neither gives a plane, X is used as the normal.
  ZOVPlane_var plane = iPlane ? ZOVPlane_var(iPlane) : ElementPlane(bottomLimit);
  const ZOVMathVector n1 = plane ? ZOVMathVector(plane->GetNormal()) : ZOVMathVector(1.0, 0.0, 0.0);
  const double angle = ZOVToleranceServices(Factory()).GetToleranceForRadAngles(1);
  // Without a support there is no axis to compare with, so the bottom limit only has to be
  // parallel to the limit plane. With a support its normal must be parallel to the axis, in either
  // sense.
  if (!support) {
    ZOVPlane_var limitPlane = ElementPlane(limit);
    const ZOVMathVector n2 = limitPlane ? ZOVMathVector(limitPlane->GetNormal()) : ZOVMathVector(1.0, 0.0, 0.0);
    return n2.IsParallel(n1, angle) ? S_OK : E_FAIL;
  }
  ZOVMathVector axis(1.0, 0.0, 0.0);
  GetAxisDirection(axis);
  return axis.IsParallel(n1, angle) ? S_OK : E_FAIL;
}

void ZOVPrtThreadPrivateExt::ProjectSegment(ZOVGeoFactory* iFactory, ZOVGeoFactory* iSecond, const ZOVMathPoint& iFrom, const ZOVMathPoint& iTo,
                                            const ZOVMathVector& iNormal, const ZOVMathTransformation* iMove,
                                            ZOVBody* iTarget, ZOVListPtrZOVEdge& oEdges) {
  // The points and the projection normal get the same move as the target. Moving the points alone
  // would project them in the wrong direction on a turned thread.
  const ZOVMathPoint from = iMove ? *iMove * iFrom : iFrom, to = iMove ? *iMove * iTo : iTo;
  const ZOVMathVector normal = iMove ? *iMove * iNormal : iNormal;
  ZOVCurve* line = nullptr;
  ZOVBody_var wire, section;
  try {
    wire = ZOVPrtThreadProfileWire::MakeSegment(iSecond, nullptr, from, to, line);
    std::unique_ptr<ZOVTopProject> projection(ZOVCreateTopProject(iFactory, nullptr, wire.get(), iTarget, normal));
    projection->Run();
    section = projection->GetResult();
  } catch (ZOVError* e) {
    e->Flush();
  }
  // The wire and its line are only input to the projection and are removed even when it fails. The
  // section must stay: its edges are handed out, so it goes to _viewBodies until the next
  // ReleaseViewEdges.
  if (wire) iSecond->Remove(wire.get(), 1);
  if (line) iSecond->Remove(line, 1);
  if (!section) return;
  _viewBodies.push_back(section);
  const double angle = ZOVToleranceServices(iFactory).GetToleranceForRadAngles(1);
  ZOVListPtrZOVCell cells;
  section->GetAllCells(cells, 1);
  for (int i = 1; i <= cells.Size(); ++i) {
    ZOVEdge* edge = dynamic_cast<ZOVEdge*>(cells[i]);
    ZOVVertex *v1 = edge ? edge->GetVertex(0) : nullptr, *v2 = edge ? edge->GetVertex(1) : nullptr;
    // Edges without two vertices that have points are dropped. ComputeViewEdges relies on this
    // when it reads the points of the edges it gets back.
    if (!v1 || !v2 || !v1->GetPoint() || !v2->GetPoint()) continue;
    const ZOVMathVector chord = v2->GetPoint()->GetMathPoint() - v1->GetPoint()->GetMathPoint();
    // The projection is the section of the segment swept along the normal with the target's faces: on
    // a face that holds the normal (the volume's end caps) that section runs along the normal. Such an
    // edge is no image of the segment; in the view it is a single point.
    if (chord.Norm() > 0.0 && chord.IsParallel(normal, angle)) continue;
    oEdges.Append(edge);
  }
}

ZOVMathBox ZOVPrtThreadPrivateExt::ViewBox(ZOVIThread& iThread, const ZOVMathTransformation& iFeature) {
  ZOVMathBox box;
  ZOVISpecObject_var support, limit;
  iThread.GetSupport(support);
  iThread.GetLimit(limit);
  std::vector<ZOVCell_var> held;
  ZOVFace* supportFace = FaceOf(support, held);
  // Without a support face the box stays empty as made, while a missing limit face merely leaves
  // the box of the support alone.
  if (!supportFace) return box;
  supportFace->GetBoundingBox(box);
  if (ZOVFace* limitFace = FaceOf(limit, held)) {
    ZOVMathBox limitBox;
    limitFace->GetBoundingBox(limitBox);
    box.AddInside(limitBox);
  }
  // Where the feature lies: its own transformation, or the local one when it is kept local.
  const ZOVMathTransformation* move = _keepLocal ? &_localTransformation : iFeature.IsIdentity() ? nullptr : &iFeature;
  if (!move) return box;
  ZOVMathBox moved;
  moved.AddInside(*move * box.GetLow());
  moved.AddInside(*move * box.GetHigh());
  return moved;
}

void ZOVPrtThreadPrivateExt::ComputeViewEdges(ZOVListPtrZOVCell& ioCells) {
  if (!_viewPlane) return;
  // The edges and bodies of the previous view go first, before any other test, so a view that
  // can't be computed leaves empty edge lists and not those of the old view.
  ReleaseViewEdges();
  ZOVGeoFactory* factory = Factory();
  ZOVGeoFactory* second = factory ? factory->GetGeoFactory() : nullptr;
  ZOVIThread_var thread(GetImpl());
  ZOVPrtThreadResult place;
  if (!factory || !second || !thread || !Placement(place)) return;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl())));
  ZOVTopData data(config, nullptr);
  const double tol = Tolerance();
  ZOVMathTransformation feature;
  GetFeatureTransformation(feature);
  // The view plane through the thread start, its second direction the thread's.
  ZOVMathPoint p;
  GetPositionPoint(p);
  // The normal is copied before the plane is turned further down. The projection and the
  // viewer-side test must use the view as it was given.
  ZOVMathVector n(_viewPlane->GetNormal()), v(0.0, 0.0, 0.0);
  GetThreadDirection(v);
  if (v.SquareNorm() == 0.0) return;
  const double angle = ZOVToleranceServices(factory).GetToleranceForRadAngles(1);
  // The product is square to both the thread direction and the view normal, so it runs across the
  // thread within the view. For v = (0, 0, 1) and n = (1, 0, 0) it is (0, 1, 0).
  ZOVMathVector u = v ^ n;
  if (!feature.IsIdentity() && v.IsParallel(n, angle)) {
    const ZOVMathVector f1(_viewPlane->GetFirstDirection()), f2(_viewPlane->GetSecondDirection());
    u = (feature * v).IsParallel(f1, angle) ? f2 : f1;
  }
  _viewPlane->SetOrigin(p);
  _viewPlane->SetDirections(u, v);
  // Diameters: the minor one from the standard, else nine tenths of the nominal one.
  double nominal = 0.0, depth = 0.0;
  thread->GetDiameter(nominal);
  thread->GetDepth(depth);
  // Without a table a nominal diameter of 10 gives a minor one of 10 - 1 = 9, the usual drawing
  // convention for threads.
  double minor = nominal - nominal * 0.1;
  ZOVISpecObject_var table;
  GetStandardTable(table);
  if (table) {
    minor = 0.0;
    if (ZOVIPrtThreadStandard_var standard = Standard()) {
      ZOVUnicodeString description;
      standard->GetThreadDescription(description);
      double pitch = 0.0;
      int row = 0;
      // Starts from the nominal diameter, so if the lookup leaves the value alone the minor lines
      // fall on the nominal ones and not on the axis.
      minor = nominal;
      standard->FindValueInDesignTable(table, 0, description, nominal, minor, pitch, row);
    }
  }
  // The growth of the radius over the depth: 20 with a slope of 0.1 gives 2. With diameters 9 and
  // 10, the minor line then runs from 4.5 at the start to 6.5 at the end, and the end line from 7
  // to -7.
  const double e = depth * place.radiusSlope;
  const ZOVMathPlane& plane = *_viewPlane;
  const ZOVMathPoint a = plane.EvalPoint(minor / 2, 0), b = plane.EvalPoint(e + minor / 2, depth);
  const ZOVMathPoint c = plane.EvalPoint(-minor / 2, 0), g1 = plane.EvalPoint(-(e + minor / 2), depth);
  const ZOVMathPoint f = plane.EvalPoint(e + nominal / 2, depth), g2 = plane.EvalPoint(-(e + nominal / 2), depth);
  // The thread's volume, relimited by the tool's body.
  const ZOVMathTransformation* move = _keepLocal ? &_localTransformation : feature.IsIdentity() ? nullptr : &feature;
  ZOVMathVector radial = place.supportAxis.GetFirstDirection(), w = v;
  if (radial.SquareNorm() == 0.0) radial = ZOVMathVector(1.0, 0.0, 0.0);
  radial.Normalize();
  w.Normalize();
  ZOVBody_var volume, relimited;
  {
    // The quadrilateral q1 q3 q4 q2 on the plane (P, U1, V), filled and turned about A.
    ZOVMathVector axis(1.0, 0.0, 0.0);
    GetAxisDirection(axis);
    const ZOVMathPlane skinPlane(p, radial, w), across(p, axis);
    // The volume is made slightly thinner than the nominal diameter and a tolerance longer at both
    // ends, so its faces do not coincide with those of the solid it is cut with. For 10, 20 and
    // 0.001 the radius is 4.9995 and the length runs from -0.001 to 20.001.
    const std::vector<ZOVMathPoint> corners = {
        skinPlane.EvalPoint((nominal - tol) / 2, -tol), skinPlane.EvalPoint(0.0, -tol),
        skinPlane.EvalPoint(0.0, depth + tol), skinPlane.EvalPoint((2 * e + nominal - tol) / 2, depth + tol)};
    std::vector<ZOVCurve*> lines;
    ZOVBody_var wire;
    ZOVPrtThreadProfileWire::Filling filling;
    try {
      wire = ZOVPrtThreadProfileWire::MakeClosed(second, &data, corners, 1, lines);
      if (wire) filling = ZOVPrtThreadProfileWire::FillOnPlane(factory, &data, skinPlane, wire.get(), second);
      if (filling.face) {
        std::unique_ptr<ZOVTopRevol> revol(ZOVCreateTopRevol(
            second, &data, filling.face,
            ZOVMathAxis(p, across.GetFirstDirection(), across.GetSecondDirection(), axis), 0.0, 360.0));
        revol->Run();
        volume = revol->GetResult();
      }
      if (volume && move) volume = ZOVPrtThreadServices::MoveBody(second, &data, volume, *move);
      // The cut comes after the move, because the tool's solid is already in its final place.
      if (volume && _toolBody) relimited = ZOVTopBooleanOperator::RelimitBody(second, nullptr, _toolBody.get(), volume.get(), 1);
    } catch (ZOVError* err) {
      err->Flush();
      if (volume) second->Remove(volume.get(), 1);
      volume = nullptr;
      relimited = nullptr;
    }
    if (wire) second->Remove(wire.get(), 1);
    for (ZOVBody* body : {filling.skin, filling.laidDown, filling.face})
      if (body) factory->Remove(body, 1);
    if (filling.plane) second->Remove(filling.plane, 1);
    for (ZOVCurve* line : lines) second->Remove(line, 1);
  }
  // If no relimited volume could be made, the segments are projected onto the tool's whole solid.
  // If that is missing too, the loop below does not run and no edge is added.
  ZOVBody* target = relimited ? relimited.get() : _toolBody.get();
  const ZOVMathBox box = ViewBox(*thread, feature);
  // The end line is recorded in the second edges only when the relimited thread body has exactly
  // six faces in one domain. Otherwise its edges are still drawn through ioCells, but
  // GetSecondEdges gives nothing.
  const bool ring = _relimitedBody && _relimitedBody->GetNbCells(2) == 6 && _relimitedBody->GetNbDomains() == 1;
  // This equals the sine of the angular tolerance, a small positive number: for 0.01 rad it is
  // about 0.01. Points level with the reference have a cosine near 0 and so do not count as lying
  // on the viewer's side.
  const double k = std::cos(M_PI / 2 - angle);
  const ZOVMathPoint ends[3][2] = {{a, b}, {c, g1}, {f, g2}};
  // The two minor lines are compared with their own start points. The end line uses its middle,
  // which lies on the axis since f and g2 are at opposite distances from it.
  const ZOVMathPoint references[3] = {a, c, ZOVMathPoint((f.GetX() + g2.GetX()) / 2, (f.GetY() + g2.GetY()) / 2,
                                                         (f.GetZ() + g2.GetZ()) / 2)};
  // The lower bounds are included and the upper one is not: 5023000 and 6214000 move the
  // references, 6000000 and 6213999 do not.
  const bool movedReference = (_releaseLevel >= 5023000 && _releaseLevel < 6000000) || _releaseLevel >= 6214000;
  for (int i = 0; i < 3 && target; ++i) {
    ZOVMathPoint reference = references[i];
    if (movedReference && move) reference = *move * reference;
    ZOVListPtrZOVEdge edges;
    ProjectSegment(factory, second, ends[i][0], ends[i][1], n, move, target, edges);
    for (int j = 1; j <= edges.Size(); ++j) {
      ZOVEdge* edge = edges[j];
      ZOVVertex *v1 = edge->GetVertex(0), *v2 = edge->GetVertex(1);
      if (!v1 || !v2) continue;
      const ZOVMathPoint p1 = v1->GetPoint()->GetMathPoint(), p2 = v2->GetPoint()->GetMathPoint();
      // Only edges over the support and the limit.
      if (!box.IsSegmentIntersecting(p1, p2) && !(box.IsContaining(p1) && box.IsContaining(p2))) continue;
      auto side = [&](const ZOVMathPoint& q) {
        ZOVMathVector d = q - reference;
        return d.Norm() > 0.0 ? (n * d) / d.Norm() : 0.0;
      };
      double cosine = side(p1);
      // The second end is tried when the first does not clear the limit, so one end on the
      // viewer's side is enough to keep the edge. A point equal to the reference counts as 0.
      if (cosine <= k) cosine = side(p2);
      if (cosine < k) continue;
      ioCells.Append(edge);
      if (i < 2) _firstEdges.push_back(edge);
      else if (ring) _secondEdges.push_back(edge);
    }
  }
  // The volumes were just projection targets and can go now; the edges kept belong to the bodies
  // in _viewBodies. The test against _toolBody protects the tool's solid in case an operation
  // handed it back as its result.
  for (ZOVBody_var* body : {&relimited, &volume})
    if (*body && body->get() != _toolBody.get()) second->Remove(body->get());
}
