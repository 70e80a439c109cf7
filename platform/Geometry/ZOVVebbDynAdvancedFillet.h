#ifndef ZOVVebbDynAdvancedFillet_h
#define ZOVVebbDynAdvancedFillet_h
// Advanced fillet operator: ribbons of edges of a solid rounded in one run of the modeller, which
// follows every edge's tangent chain. A ribbon has one radius (constant), or radii at points of edges
// of its chain (variable: linear or smooth between them, constant before the first and after the last;
// equal radii make it constant). A chordal ribbon's values are chords, each turned into the radius of
// the circular section with that chord between the two faces there. An edge given in several constant
// ribbons at one radius is filleted once; at two radii the run fails.
//
// Every setting is kept and can be read back. What the modeller cannot honour (a ribbon's minimal propagation,
// kept edges, conic sections, segmentation, relimitation, fill and automatic modes, the reconfiguration
// fill function, zero setback, continuity, corner setbacks, limiting domains bounding nothing) is listed
// by GetUnhonouredOptions; the result is the round that was computed.
//
// Point limits cut the fillet off at planes: the fillet is kept on one side of each, the input on the
// other (the two joined in one solid, coplanar pieces merged). Limiting bodies cut it off alike at the
// boundary of their domains.
//
// Journal: as ZOVTopEdgeFillet (fillet faces created, 21, from the edges they replace; trimmed faces
// modified; filleted edges deleted).
//
// Errors: no ribbon, a ribbon without edge or radius, an edge that is no edge of the body, a radius
// point on no edge of the body, a chord on an edge without two faces at an angle: ZOVTopOpInError 6103; an edge at two radii: ZOVTopOpInError 6102; a contour the modeller cannot round (a radius too
// large, ...): ZOVTopOpInError 6101 located on that contour's edges; a corner where fillets meet that
// the modeller cannot blend: ZOVTopOpInError 6131 (6130 when a fillet also stops short of it), located
// by a point body and the body's vertex at each such corner; a modeller exception or an invalid
// result: ZOVTopOpIntError 28.
#include "ZOVDynRibbonOptions.h"
#include <utility>
#include <vector>

#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVTopOperator.h"
#include "ZOVContextForFastRun.h"

typedef ZOVListPtr<ZOVMathPoint> ZOVListPtrZOVMathPoint;
typedef ZOVListPtr<ZOVMathDirection> ZOVListPtrZOVMathDirection;

// A radius of a ribbon: a value (constant ribbon), or a value at a point of an edge of the ribbon's
// chain, the arc-length ratio from the edge's first vertex (variable ribbon), with an optional further
// real (kept, not used by the modeller).
class ZOV_EXPORT ZOVDynFilletRadius {
 public:
  explicit ZOVDynFilletRadius(double iValue) : _value(iValue) {}
  ZOVDynFilletRadius(double iValue, ZOVCell* iEdge, const double* iRatio, const double* iAdditional)
      : _value(iValue), _edge(iEdge), _hasRatio(iRatio != nullptr), _ratio(iRatio ? *iRatio : 0.0),
        _hasAdditional(iAdditional != nullptr), _additional(iAdditional ? *iAdditional : 0.0) {}
  double GetValue() const { return _value; }
  void SetValue(double iValue) { _value = iValue; }
  ZOVCell* GetEdge() const { return _edge; }
  // False without ratio.
  bool GetRatio(double& oRatio) const {
    oRatio = _ratio;
    return _hasRatio;
  }
  bool GetAdditional(double& oValue) const {
    oValue = _additional;
    return _hasAdditional;
  }

 private:
  double _value;
  ZOVCell* _edge = nullptr;
  bool _hasRatio = false;
  double _ratio = 0.0;
  bool _hasAdditional = false;
  double _additional = 0.0;
};
typedef ZOVListPtr<ZOVDynFilletRadius> ZOVListPtrZOVDynFilletRadius;

// Fill functions of a ribbon's reconfiguration.
enum ZOVDynFillFunction { ZOVDynC1SingleFaceFilling = 1 };
// A ribbon's automatic propagation, its kept edges and their convexity (see the setters).
enum ZOVDynPropagAutoMode { ZOVDynPropagAutoOff = 0, ZOVDynPropagAutoOn = 1 };
enum ZOVDynKeepEdgeMode { ZOVDynKeepEdgeOff = 0, ZOVDynKeepEdgeOn = 1 };
enum ZOVDynKeepEdgeSameConvexityMode { ZOVDynKeepEdgeAnyConvexity = 0, ZOVDynKeepEdgeSameConvexity = 1 };

// Settings common to the ribbons of the advanced fillet. The radii are the caller's (not deleted here).
class ZOV_EXPORT ZOVDynFilletRibbon {
 public:
  virtual ~ZOVDynFilletRibbon();
  ZOVListPtrZOVDynFilletRadius& GetRadii() { return _radii; }
  const ZOVListPtrZOVDynFilletRadius& GetRadii() const { return _radii; }
  // 1 tangency propagation (the modeller's), 0 minimal.
  void SetPropagation(int iMode) { _propagation = iMode; }
  int GetPropagation() const { return _propagation; }
  void SetVariable(int iVariable) { _variable = iVariable; }
  int IsVariable() const { return _variable; }
  void SetKeepEdgeMode(ZOVDynKeepEdgeMode iMode) { _keepEdgeMode = iMode; }
  int GetKeepEdgeMode() const { return _keepEdgeMode; }
  void SetKeepEdges(const ZOVListPtrZOVCell& iEdges) { _keepEdges = iEdges; }
  const ZOVListPtrZOVCell& GetKeepEdges() const { return _keepEdges; }
  // Conic section parameter (0: circular).
  void SetConicParameter(double iParameter) { _conic = iParameter; }
  double GetConicParameter() const { return _conic; }
  // Section type: circular, or conic of that parameter (the conic parameter).
  void SetFilletSectionType(ZOVFilletSectionType iType, double iParameter) {
    SetConicParameter(iType == ZOVFilletConicSection ? iParameter : 0.0);
  }
  // Segmentation, relimitation and maximum option; the second argument is the operator's and kept
  // with none of them.
  void SetSegmentationMode(ZOVDynSegmentationMode iMode, int = 0) { _segmentation = iMode; }
  int GetSegmentationMode() const { return _segmentation; }
  void SetRelimitationMode(ZOVDynRelimitationMode iMode, int = 0) { _relimitation = iMode; }
  int GetRelimitationMode() const { return _relimitation; }
  void SetMaxOption(ZOVDynMaxRelimitationOption iOption, int = 0) { _maxOption = iOption; }
  int GetMaxOption() const { return _maxOption; }
  void SetFillMode(int iMode) { _fill = iMode; }
  int GetFillMode() const { return _fill; }
  void SetPropagAutoMode(ZOVDynPropagAutoMode iMode) { _auto = iMode; }
  int GetPropagAutoMode() const { return _auto; }
  // Kept edges limited to those of the convexity of the filleted edge (1) or of any convexity (0);
  // moot while no edge is kept (see KeepEdges).
  void SetKeepEdgeSameConvexityMode(ZOVDynKeepEdgeSameConvexityMode iMode) { _sameConvexity = iMode; }
  int GetKeepEdgeSameConvexityMode() const { return _sameConvexity; }
  // Edges the round would consume kept by the modeller on its own (1); recorded with the kept edges.
  void SetAutomaticKeepEdgeMode(int iMode) { _autoKeep = iMode; }
  int GetAutomaticKeepEdgeMode() const { return _autoKeep; }
  // Radius type: 0 radius, 1 chordal (each value is the chord of the section).
  void SetFilletRadiusType(ZOVFilletRadiusType iType) { _radiusType = iType; }
  int GetFilletRadiusType() const { return _radiusType; }
  // Law between the radius points of a variable ribbon: 1 linear in arc length, 0 smooth.
  void SetRadiusVariation(int iVariation) { _variation = iVariation; }
  int GetRadiusVariation() const { return _variation; }
  // Fillet tool: 0 the rolling ball, 1 a section held bitangent to the faces along the spine (a wire
  // body, held by the ribbon). The modeller rolls the ball whatever the tool: a spine is listed as not
  // honoured.
  void SetFilletTool(int iTool) { _tool = iTool; }
  int GetFilletTool() const { return _tool; }
  void SetSpine(ZOVBody* iSpine) { _spine = iSpine; }
  ZOVBody* GetSpine() const { return _spine.get(); }
  // The fill function of a round the modeller has to reconfigure (ZOVDynC1SingleFaceFilling: one
  // face tangent to both sides), on or off. The modeller fails such a round instead: listed as not
  // honoured.
  void SetReconfigFillFunction(int iFunction, bool iOn) { _reconfigFill = iOn ? iFunction : 0; }
  int GetReconfigFillFunction() const { return _reconfigFill; }

 protected:
  ZOVDynFilletRibbon() = default;

 private:
  ZOVListPtrZOVDynFilletRadius _radii;
  ZOVListPtrZOVCell _keepEdges;
  int _propagation = 1, _variable = 0, _keepEdgeMode = 0, _segmentation = 0, _relimitation = 0, _fill = 0, _auto = 0,
      _radiusType = 0, _variation = 1, _tool = 0, _reconfigFill = 0, _sameConvexity = 0, _autoKeep = 0, _maxOption = 0;
  double _conic = 0.0;
  ZOVBody_var _spine;
};
typedef ZOVListPtr<ZOVDynFilletRibbon> ZOVListPtrZOVDynFilletRibbon;

// A ribbon of edges of the operator's body and its radius (the first of its radii).
class ZOV_EXPORT ZOVDynEdgeFilletRibbon : public ZOVDynFilletRibbon {
 public:
  ZOVDynEdgeFilletRibbon(const ZOVListPtrZOVCell& iEdges, ZOVDynFilletRadius* iRadius,
                         ZOVDynEdgeCrossing iEdgeCrossing = ZOVDynEdgeCrossingOff);
  ~ZOVDynEdgeFilletRibbon() override;
  // The edges the ribbon rounds.
  const ZOVListPtrZOVCell& GetSupport() const { return _edges; }
  // Whether the round may run across the edges of its supports (the modeller's round stops at them).
  int GetEdgeCrossing() const { return _edgeCrossing; }

 private:
  ZOVListPtrZOVCell _edges;
  ZOVDynEdgeCrossing _edgeCrossing;
};
typedef ZOVListPtr<ZOVDynEdgeFilletRibbon> ZOVListPtrZOVDynEdgeFilletRibbon;

// A corner of the fillet where several of its edges meet: the vertex and, per edge, the setback (the
// length along the edge from the vertex where the corner blend starts).
class ZOV_EXPORT ZOVDynFilletBlendVertex {
 public:
  explicit ZOVDynFilletBlendVertex(ZOVCell* iVertex) : _vertex(iVertex) {}
  ZOVCell* GetVertex() const { return _vertex; }
  void AddSetback(ZOVCell* iEdge, double iLength) { _setbacks.push_back({iEdge, iLength}); }
  const std::vector<std::pair<ZOVCell*, double>>& GetSetbacks() const { return _setbacks; }
  // The request mode of a corner made from setback requests (ZOVCreateDynFilletBlendVertex); 0 otherwise.
  void SetSpecMode(int iMode) { _specMode = iMode; }
  int GetSpecMode() const { return _specMode; }
  // The modeller's two corner options, on until switched off: a cap closing the corner, and the check
  // of the setbacks against the edges' lengths.
  void SetCapOption(bool iOn) { _cap = iOn; }
  bool GetCapOption() const { return _cap; }
  void SetSetbackCheck(bool iOn) { _setbackCheck = iOn; }
  bool GetSetbackCheck() const { return _setbackCheck; }

 private:
  ZOVCell* _vertex;
  std::vector<std::pair<ZOVCell*, double>> _setbacks;
  int _specMode = 0;
  bool _cap = true;
  bool _setbackCheck = true;
};

// The blend vertices handed to the operator, in their order.
typedef ZOVListPtr<ZOVDynFilletBlendVertex> ZOVListPtrZOVDynFilletBlendVertex;

class ZOV_EXPORT ZOVIVebbDynAdvancedFillet : public ZOVTopOperator {
 public:
  // Test hook: when set, every run raises the error this function makes (one reference) instead of
  // running the modeller. Null restores the modeller.
  typedef ZOVError* (*RunFailure)();
  static void SetRunFailureForTests(RunFailure iFailure);
  // Test hook: 1 makes ZOVVebbCreateDynAdvancedFillet refuse every body (as one not of exact topology).
  static void SetInputRefusedForTests(int iRefused);
  // Test hook: when set, called with the operator as every run starts, before the run-failure hook.
  typedef void (*RunObserver)(const ZOVIVebbDynAdvancedFillet& iOperator);
  static void SetRunObserverForTests(RunObserver iObserver);

  ZOVIVebbDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVIVebbDynAdvancedFillet() override;
  ZOVBody* GetInputBody() const { return _body; }
  // Before the run: the context of a run set up for a fast update (its input body), null otherwise or
  // without iWithInputs. The caller releases it.
  ZOVContextForFastRun* GetContextForFastRun(bool iWithInputs) const {
    return iWithInputs && IsFastUpdatePrepared() && _body ? new ZOVContextForFastRun(_body.get()) : nullptr;
  }

  // Ribbons are the caller's and must outlive the run; settings made on a ribbon after it was
  // appended are those the run sees.
  void AppendRibbon(ZOVDynFilletRibbon* iRibbon);
  // A ribbon the operator owns: deleted with it, its radii too.
  void AppendOwned(ZOVDynFilletRibbon* iRibbon);
  const ZOVListPtrZOVDynFilletRibbon& GetRibbons() const { return _ribbons; }

  // Propagation along the whole tangent chain of every ribbon (what the modeller does).
  void SetFilletLongPropagation();
  int IsFilletLongPropagation() const { return _longPropagation; }
  void SetPropagationOption(bool iOn) { _propagationOption = iOn; }
  bool GetPropagationOption() const { return _propagationOption; }
  void SetZeroSetbackActivation(bool iOn) { _zeroSetback = iOn; }
  bool GetZeroSetbackActivation() const { return _zeroSetback; }
  void SetContinuityLevel(int iLevel, double iTolerance);
  int GetContinuityLevel() const { return _continuity; }
  void SetCallerBuildMode() { _callerBuild = 1; }
  int IsCallerBuildMode() const { return _callerBuild; }
  void SetLevel11Option(int iOption) { _level11 = iOption; }
  int GetLevel11Option() const { return _level11; }
  // Tangent continuity between the rounds and the faces they meet: what the modeller's rolling ball
  // makes anyway, so it is honoured.
  void SetG1Activation() { _g1 = 1; }
  int GetG1Activation() const { return _g1; }
  // After a run that gave a result: the operator lets go of its limits and blend vertices; S_OK once,
  // E_FAIL without a result or when done already.
  HRESULT CompleteRun();
  int IsRunCompleted() const { return _completed; }
  // A limit: the fillet kept on the side of the plane through the point that the direction points
  // to, the input elsewhere.
  void AddPointLimit(const ZOVMathPoint& iPoint, const ZOVMathDirection& iDirection);
  int GetPointLimitCount() const { return int(_limits.size()); }
  // A curved surface limiting the fillet: the face's surface (a cylinder, a sphere or a torus) as a
  // whole, the side the face's normal points to kept (the other for iFlip 1). Another surface fails
  // the run.
  void AddLimitingSurface(ZOVFace* iFace, int iFlip);
  // Default setbacks at the vertex iVertex for the ribbons given (of this operator, with constant
  // radii): for each ribbon, its edge ending at the vertex (oEdges) and how far along it from the
  // vertex the ribbon's round ends there when the ribbons are filleted together (oDefaults). A ribbon
  // without such an edge gives none. oOther and oFlags get nothing. The modeller's error when the
  // ribbons cannot be filleted. iValues, the setbacks' values, are not read.
  void ComputeDefaultSetbacks(const ZOVListPtrZOVDynFilletRibbon& iRibbons, const ZOVRawColldouble& iValues,
                              ZOVRawColldouble& oDefaults, ZOVListPtrZOVEdge& oEdges, ZOVRawColldouble& oOther,
                              ZOVRawCollint& oFlags, const ZOVMathPoint& iVertex);
  // Point limits (as AddPointLimit), one per point with the direction at the same position; nothing
  // when the lists differ in size. The tags (may be absent) are kept.
  void SetLimitingPoints(const ZOVListPtrZOVMathPoint& iPoints, const ZOVListPtrZOVMathDirection& iDirections,
                         const ZOVRawCollint* iTags);
  const ZOVRawCollint& GetLimitingPointTags() const { return _limitTags; }
  // A domain of a body limiting the fillet: orientation 1 keeps it on the side the domain's faces'
  // normals point to (outside a solid), any other value on the other side (inside). The solids of the
  // domains given of one body, on one side, limit it together (their union). A solid or a closed
  // shell limits by the solid; a domain of one face by the face's whole surface (a plane, cylinder,
  // sphere or torus, or another surface). Another domain (a wire, a point, an open shell of several
  // faces) limits nothing and fails the run (6101), as does a solid that meets no edge the fillet
  // rounds.
  void AddLimitingBody(ZOVBody* iBody, ZOVDomain* iDomain, short iOrientation);
  // The parting body: a limit keeping the fillet on the side the domain's normals point to (a domain
  // that limits nothing fails the run as for AddLimitingBody); the mode and side are kept.
  void SetPartingBody(ZOVBody* iBody, ZOVDomain* iDomain, int iMode, int iSide);
  struct BodyLimit {
    ZOVBody_var body;
    ZOVDomain* domain;
    short orientation;
    bool parting = false;
  };
  // The limiting bodies, the parting body last.
  std::vector<BodyLimit> GetBodyLimits() const;
  int HasPartingBody() const { return _parting.body ? 1 : 0; }
  const std::vector<std::pair<ZOVMathPoint, ZOVMathDirection>>& GetPointLimits() const { return _limits; }
  const std::vector<std::pair<ZOVBaseUnknown_var, int>>& GetSurfaceLimits() const { return _surfaceLimits; }
  // Corners shaped by setbacks: kept (the caller's, they must outlive the run); the modeller blends
  // every corner itself, so they are recorded as not honoured.
  void SetBlendVertices(const ZOVListPtrZOVDynFilletBlendVertex& iVertices) { _blendVertices = iVertices; }
  const ZOVListPtrZOVDynFilletBlendVertex& GetBlendVertices() const { return _blendVertices; }
  // The point near the wanted round where several are possible (face-face ribbons).
  void SetNearPoint(const ZOVMathPoint& iPoint);
  // The near point given, false when none was.
  bool GetNearPoint(ZOVMathPoint& oPoint) const {
    if (_hasNear) oPoint = _near;
    return _hasNear;
  }
  // A preview run computes the same result.
  void SetPreviewOption(int iPreview) { _preview = iPreview; }
  int GetPreviewOption() const { return _preview; }
  // After a run: 1 when a face had to be drafted to make the round (never with this modeller).
  int HasDraftedFaces() const { return 0; }

 protected:
  void RunOperator() override;

 private:
  void RecordRibbonSettings();
  // The run of a face-face ribbon (ZOVDynFaceFaceFilletRibbon.h); false when there is none.
  bool RunFaceFaceRibbons();
  ZOVBody_var _body;
  ZOVListPtrZOVDynFilletRibbon _ribbons;
  std::vector<ZOVDynFilletRibbon*> _owned;
  int _longPropagation = 0, _continuity = 0, _callerBuild = 0, _level11 = 0, _g1 = 0, _completed = 0;
  bool _propagationOption = false, _zeroSetback = false;
  std::vector<std::pair<ZOVMathPoint, ZOVMathDirection>> _limits;
  std::vector<std::pair<ZOVBaseUnknown_var, int>> _surfaceLimits;
  ZOVRawCollint _limitTags;
  std::vector<BodyLimit> _bodyLimits;
  BodyLimit _parting{ZOVBody_var(), nullptr, 1, true};
  int _partingMode = 0, _partingSide = 0;
  ZOVListPtrZOVDynFilletBlendVertex _blendVertices;
  ZOVMathPoint _near;
  bool _hasNear = false;
  int _preview = 0;
};

// Null without factory or body, or when the body is not of exact topology.
ZOV_EXPORT ZOVIVebbDynAdvancedFillet* ZOVVebbCreateDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                    ZOVBody* iBody);

#endif
