#ifndef ZOVPrtChamfer_h
#define ZOVPrtChamfer_h
// The chamfer's feature object: its elements held in ribbons (ZOVIPrtChamferRibbon) and its build,
// which bevels the body entering the chamfer with the advanced chamfer operator (one run, the dynamic
// ribbons of every ribbon), or, with corner vertices, cuts each corner with a vertex chamfer (its edges
// bevelled with it) and then bevels what is left of the other edges. It has no builder: it builds
// itself.
#include <vector>

#include "ZOVDynChamferRibbon.h"
#include "ZOVGeoFactory.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVMathPoint.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVTopology.h"

class ZOVTopData;

class ZOVPrtChamfer : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtChamfer();
  ~ZOVPrtChamfer() override;

  int Build() override;
  int BuildShape() override { return 0; }
  // --- ZOVIPrtPreview: the same build.
  int BuildForPreview();
  int ComputePreview() { return BuildForPreview(); }

  // --- ZOVIChamfer
  void AddElements(ZOVListValZOVISpecObject_var iElements);
  void RemoveObjects(ZOVListValZOVISpecObject_var iObjects);
  double GetFirstValue();
  void SetFirstValue(double iValue);
  double GetSecondValue();
  void SetSecondValue(double iValue);
  ZOVIVogParm_var GetLength1Parm();
  ZOVIVogParm_var GetLength2Parm();
  ZOVIVogParm_var GetAngleParm();
  HRESULT GetChordalLengthParm(ZOVIVogParm_var& oParm);
  HRESULT GetHeightParm(ZOVIVogParm_var& oParm);
  int GetPropagation();
  void SetPropagation(int iPropagation);
  int GetMode();
  void SetMode(int iMode);
  int GetReferenceFace();
  void SetReferenceFace(int iChoice);
  void SetReferenceFace(int iChoice, ZOVISpecObject_var iRibbon);
  ZOVListValZOVISpecObject_var* GetChamferEdges();
  void GetChamferEdgesAndReferenceFaces(ZOVListValZOVISpecObject_var& ioObjects, ZOVListVal<int>& ioFaces);
  void GetChamferContext(int& oContext);
  void SetChamferContext(int& iContext);
  HRESULT GetTrimSupportMode(int& oMode);
  HRESULT SetTrimSupportMode(int iMode);
  HRESULT GetExtremities(int& oExtremities);
  HRESULT SetExtremities(int iExtremities);
  HRESULT GetChamferSupport(ZOVISpecObject_var& oSupport);
  HRESULT SetChamferSupport(ZOVISpecObject_var& iSupport);
  HRESULT GetCornerCapMode(bool& ioCornerCap);
  HRESULT SetCornerCapMode(bool& iCornerCap);
  HRESULT SetSymmetric(bool& iSymmetric);
  HRESULT IsSymmetric(bool& oSymmetric);
  HRESULT SetHoldCurve(ZOVISpecObject_var iCurve);
  HRESULT GetHoldCurves(ZOVListValZOVISpecObject_var& oCurves);
  HRESULT RemoveHoldCurve(ZOVISpecObject_var iCurve);

  // The first body among the feature's implementation bodies, or null.
  void GetFirstBodyOfResult(ZOVBody_var& oBody, const ZOVISpecObject_var& iFeature);
  // 1 when the edge element can be bevelled: an edge reference whose edges in the body are all sharp;
  // an intersection edge through its initial edge, else by its first edge on the support's body.
  int IsChamferableEdge(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iFeatureIn, ZOVBody* iBody,
                        ZOVTopData& iTopData);

 private:
  ZOVListValZOVISpecObject_var Ribbons();
  ZOVISpecObject_var FeatureIn();
  // The feature whose result the edits select on: the previous shape's result-out, else the
  // support (contexts 1 and 4) or the input.
  ZOVISpecObject_var EditedFeatureIn();
  // True when a limit of the face, its tangent faces included, is a chamferable edge; the limits made
  // for the test are removed.
  bool HasChamferableLimit(const ZOVISpecObject_var& iFace, const ZOVISpecObject_var& iFeatureIn, ZOVBody* iBody,
                           ZOVTopData& iTopData);
  // The key refusing the first element that cannot be chamfered or is held already, or null.
  const char* RefusedElement(const ZOVListValZOVISpecObject_var& iElements, const ZOVISpecObject_var& iFeatureIn,
                             ZOVBody* iBody);
  ZOVISpecObject_var ErrorTarget(int iContext);
  // Single-axis editing of the sides and grouping of tangent edges: from level 120 of the chamfer's
  // configuration, with the host's record, unless a replay recorded it off (iUnrecorded is the level
  // taken when the replay recorded none).
  bool IsSingleAxis(int iUnrecorded);
  // The first ribbon holding an edge of the edge's tangent chain other than its own, or null.
  ZOVIPrtChamferRibbon_var TangentRibbon(const ZOVISpecObject_var& iEdge, const ZOVISpecObject_var& iFeatureIn, ZOVBody* iBody);
  // The two faces beside an edge object: those it bounds when they are two, else (iSides) the first
  // face of each side; false for an object that is no edge or lies beside fewer faces. An object the
  // report cannot decode counts as no edge; other decoding errors are thrown on with iSides, and
  // without it only the report's connexity error is.
  bool FacesBeside(const ZOVISpecObject_var& iObject, bool iSides, ZOVCell*& oA, ZOVCell*& oB);
  // The reference face that keeps an edge between faces A and B on the side of the first edge object
  // of ribbons 1 to iLast sharing a face with it (inverted when the shared face changes side);
  // iDefault when none does.
  int SideBeside(const ZOVListValZOVISpecObject_var& iRibbons, int iLast, ZOVCell* iA, ZOVCell* iB, bool iSides,
                 int iDefault);
  // The dynamic ribbons of one chamfer ribbon, in the order its objects and their edges are met (a new
  // list; the caller deletes it and its ribbons). A regular build leaves each ribbon unsegmented. The
  // bodies of hold curves laid down for the ribbon join _laidCurves, removed after the operator's run.
  ZOVListPtrZOVDynChamferRibbon* BuildDynamicRibbons(const ZOVISpecObject_var& iRibbon, const ZOVBody_var& iBody);
  // The dynamic ribbons of a face object (its faces in the body): reference 0, its sharp edges measured
  // on it; reference 1, the sharp limits of its smoothly propagated faces measured on the face beside.
  void FaceDynamicRibbons(const ZOVISpecObject_var& iRibbon, const ZOVISpecObject_var& iFace,
                          const ZOVListPtrZOVFace& iFaces, int iReference, ZOVBody* iBody, ZOVTopData& iTopData,
                          bool iRegular, ZOVListPtrZOVDynChamferRibbon& ioRibbons);
  // Modes 4 and 5 take the hold edges in place of one value when there are any.
  ZOVDynChamferRibbon* CreateDynamicRibbon(const ZOVISpecObject_var& iRibbon, const ZOVListPtrZOVEdge& iEdges,
                                           const ZOVListPtrZOVFace& iFaces, const ZOVListPtrZOVEdge& iHoldEdges);
  // The chamfered body: with corner vertices, one vertex chamfer per corner (each bevelling the edges
  // meeting there), then the advanced chamfer of what is left of the ribbons' edges; else the advanced
  // chamfer of every ribbon ("PrtFilletInp2" when none gives a dynamic ribbon).
  ZOVBody* RunChamferOperator(const ZOVGeoFactory_var& iFactory, const ZOVBody_var& iBody, int iTrimSupportMode,
                              int iExtremities, int iChamferContext);
  struct EdgeRoadOptions {
    int trimSupportMode, extremities, context, level;
  };
  int CornerVertexCount();
  // Segmentation, relimitation and maximum option of a dynamic ribbon from the chamfer's context.
  static void SetRibbonModes(ZOVDynChamferRibbon* ioRibbon, const EdgeRoadOptions& iOptions);
  // iManaged: a caller builds the chamfer; iRegular: it builds for itself (neither without manager).
  // With iCornersCut (the corners' result), the ribbons made on iBody bevel what the corners left of
  // their edges on it; none leaves it as it is.
  ZOVBody* RunEdgeChamfer(ZOVGeoFactory* iFactory, ZOVBody* iBody, const EdgeRoadOptions& iOptions,
                          ZOVTopData* iTopData, bool iRegular, bool iManaged, ZOVBody* iCornersCut = nullptr);
  // The corners chamfered one after the other from the input body, each by a vertex chamfer.
  ZOVBody* RunCornerChamfers(ZOVGeoFactory* iFactory, ZOVBody* iBody, ZOVTopData* iTopData);
  // Removes the laid-down hold curves' bodies from the factory.
  void RemoveLaidCurves(ZOVGeoFactory* iFactory);
  // The chamfer's reading of an operator error: the edges that are not sharp, as "PrtFilletInp1";
  // null when all are.
  ZOVError* SmoothEdgesError(ZOVError* iError);
  // The update error of a regular build for a failed operator or report: the smooth-edge error; for
  // the report's internal error a new update error naming the elements and hold curves that no
  // longer resolve; for an operator input error the operator's topology kept first; else null (the
  // common reading).
  ZOVError* UpdateErrorOf(ZOVError* iError);
  // The error a caller building the chamfer gets for a failed operator: the smooth-edge error, else
  // for an internal error "PrtInt1" when an element is not up to date, else null (the error itself).
  ZOVError* CallerErrorOf(ZOVError* iError);
  // The edge of a setback's selection that reaches the corner within the tolerance (its only edge when
  // it has one; a new reference), and the corner's vertex on it when still unknown.
  ZOVEdge* CornerEdge(const ZOVISpecObject_var& iEdge, const ZOVMathPoint& iCorner, double iTolerance,
                      ZOVVertex*& ioVertex);

  ZOVListPtrZOVBody _laidCurves;
};

#endif
