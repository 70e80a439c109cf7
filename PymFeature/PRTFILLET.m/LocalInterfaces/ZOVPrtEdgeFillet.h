#ifndef ZOVPrtEdgeFillet_h
#define ZOVPrtEdgeFillet_h
// The edge fillet's feature object: its objects to fillet held in ribbons, and its build, which rounds
// the body entering the fillet with the advanced fillet operator (one run, one operator ribbon per ribbon
// feature) and stores the result with its procedural report. It has no builder: it builds itself.
#include <memory>

#include "ZOVString.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtVariableEdgeFilletRibbon.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtFillet.h"
#include <functional>
#include <vector>

#include "ZOVTopology.h"

#include "ZOVGeoFactory.h"
#include "ZOVVebbDynAdvancedFillet.h"
class ZOVSoftwareConfiguration;
class ZOVTopData;
class ZOVIVebbDynAdvancedFillet;
class ZOVDynFilletRibbon;
class ZOVDynEdgeFilletRibbon;
class ZOVDynFilletRadius;

class ZOVRoxJournalList;

class ZOVPrtEdgeFilletExt;

// The extension's operator ribbon of a variable ribbon (ZOVPrtEdgeFilletExt::CreateVariableDynRibbons,
// with the automatic keep-edge mode) for the feature's object, or null. iVariable 1: one radius per
// radius point even when they are all equal.
ZOVDynFilletRibbon* ZOVPrtCreateVariableDynRibbon(ZOVBaseUnknown* iFeature, const ZOVISpecObject_var& iRibbon,
                                                  ZOVBody* iInputBody, const ZOVListPtrZOVCell& iKeep, bool& oNoRadius,
                                                  int iVariable = 0);

class ZOVPrtEdgeFillet : public ZOVPrtFillet {
  ZOVDeclareClass;

 public:
  // --- Fast run: the fillet's own answers to the framework's tests. Activable from the current level
  // 120 of ModifFillet1; a fast run starts from the input bodies, its operator in fast-run mode.
  int IsFastRunActivable() override;
  HRESULT GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) override;
  ZOVPrtEdgeFillet();
  ~ZOVPrtEdgeFillet() override;
  // The feature object of an edge fillet (no reference added), or null.
  static ZOVPrtEdgeFillet* Of(ZOVBaseUnknown* iFeature);

  // --- Operator ribbons, one spec ribbon at a time (owned by the caller)
  // A variable ribbon's one ribbon, or a constant ribbon's ribbons at its radius, the kept edges
  // given to them; the objects of a variable ribbon without radius appended to ioUnfilleted.
  // A constant ribbon's come from the extension's CreateDynRibbons with the sort-borders flag; a
  // variable ribbon's get one radius per radius point when iVariable is 1.
  void DynRibbonsOf(const ZOVISpecObject_var& iRibbon, ZOVBody* iInputBody, const ZOVListPtrZOVCell& iKeep,
                    std::vector<ZOVDynFilletRibbon*>& ioRibbons, ZOVListValZOVISpecObject_var* ioUnfilleted,
                    int iSortBorders = 0, int iVariable = 0);
  // Whether every operator ribbon of a variable fillet is made variable: with more than one ribbon,
  // a transitional corner mode 1 or an unvalidated fillet, radii differing along one tangent chain.
  int VariableRibbonsFlag(ZOVBody* iInputBody);
  // A constant ribbon's radius: the fillet's for the first ribbon and for one without its own.
  double ConstantRadiusOf(const ZOVISpecObject_var& iRibbon);
  // The fillet's automatic keep edge ("AutoKeepEdge") is set.
  bool AutomaticKeepEdge();
  // The resolve mode of the intersection edges among the objects, from the common propagation
  // (3 gives 4, 4 gives 3, 5 and 6 give 10, 7 gives 2, any other 1); S_OK once set.
  HRESULT UpdateIntersectionResolveMode();
  // The intersection edge's resolution mode for a propagation type (3: all faces, 4: meeting faces,
  // 5 and 6: functional, 7: meeting line 2); iOtherwise for any other type.
  static ZOVMfResolutionMode ResolutionModeOf(int iPropagation, ZOVMfResolutionMode iOtherwise);


  // --- ZOVIEdgeFillet
  HRESULT GetEdges(ZOVListValZOVISpecObject_var& ioEdges);
  ZOVISpecObject_var GetFirstEdge();
  int GetFilletType();
  double GetRadius() { return GetRadiusValue(); }
  // The radius of the radius object at the point, else the fillet's radius.
  double GetRadiusValueAtPoint(const ZOVISpecObject_var& iPoint);
  // The points of the radius objects of every ribbon (a new list).
  ZOVListValZOVISpecObject_var* GetRadiusPoints();
  ZOVISpecObject_var GetVariableRibbonOfPoint(const ZOVISpecObject_var& iPoint);
  HRESULT UpdateObjectsOnFeature(const ZOVISpecObject_var& iFeature);
  HRESULT SetRadius(double iRadius);
  HRESULT SetPropagation(int iPropagation);
  HRESULT AddObjectsToFillet(const ZOVListValZOVISpecObject_var& iObjects);
  HRESULT RemoveEdges(const ZOVListValZOVISpecObject_var& iObjects);
  // The objects become the fillet's elements: the ribbons' objects removed, the new ones added.
  HRESULT SetObjectsToFillet(ZOVListValZOVISpecObject_var iObjects);
  // Removes the radius point from the first variable ribbon holding it.
  void RemoveRadiusPoint(const ZOVISpecObject_var& iPoint);
  // Removes kept edges from the first ribbon.
  void RemoveKeepEdges(const ZOVListValZOVISpecObject_var& iEdges);
  HRESULT AddKeepEdges(const ZOVListValZOVISpecObject_var& iEdges);
  ZOVListValZOVISpecObject_var* GetKeepEdges();
  double GetRadiusValue();
  ZOVISpecObject_var GetRadiusParameter();
  int GetCommonPropagation();
  int GetPropagationType();
  ZOVListValZOVISpecObject_var* GetObjectsToFillet();
  int IsRadiusConstant();
  // A radius entry at the object, by its kind: a geometric point or plane, a B-rep reference, else a
  // point on an edge or a point or plane feature. An empty object does nothing.
  void AddRadiusPoint(const ZOVBaseUnknown_var& iPoint, double iValue, ZOVISpecObject_var& ioFormer);
  // The placements: each finds the ribbon carrying the object ("PrtFilletInp3" when none) and lets it
  // create the entry. A vertex or an edge of the input goes to the variable ribbon whose tangent chain
  // passes it. A point on an edge goes to the ribbon whose chain holds its edge, else its edge joins
  // the first variable ribbon; a point, a plane or their features to the ribbon whose propagated edges
  // come nearest, the nearest edge added when the ribbon reaches it only by propagation (a feature on
  // none of them goes to the first ribbon without a place). A geometric point or plane, which a radius
  // entry cannot hold, is held as the point on the edge where it was located ("PrtFilletInp10" when it
  // lies on none); the geometry placement throws its error once everything is released. The feature
  // and geometry placements do nothing on a fillet of fillet type 0.
  void AddRadiusPointOnBRep(const ZOVBaseUnknown_var& iObject, double iValue, ZOVISpecObject_var& ioFormer);
  void AddRadiusPointOnFeature(const ZOVBaseUnknown_var& iObject, double iValue);
  void AddRadiusPointOnGeometry(const ZOVBaseUnknown_var& iObject, double iValue, ZOVISpecObject_var& ioFormer);
  // The edge of the fillet's input carrying a point specification, its curve and the point on it
  // (ZOVIPrtEdgeFillet::LocatePointOnEdge); iEdge is the edge specification other points are
  // located on the propagation of. Empty when none.
  ZOVEdge_var GetPointOnFilletEdge(ZOVISpecObject_var iPoint, ZOVISpecObject_var iEdge, ZOVPointOnCurve_var& oPoint,
                                   ZOVCurve_var& oCurve);
  // A radius point (a vertex reference) placed on the edges iEdge propagates to (as the extension's
  // LocatePointOnEdge places a position); "PrtFilletInp10" when it lies on none.
  ZOVEdge_var LocateRadiusPoint(const ZOVISpecObject_var& iPoint, const ZOVISpecObject_var& iEdge,
                                ZOVPointOnCurve_var& oPoint, ZOVCurve_var& oCurve);
  // The radius parameter at a radius point (the last variable ribbon holding it), or empty.
  ZOVIVogParm_var GetRadiusParameterAtPoint(const ZOVISpecObject_var& iPoint);
  // The last radius point's parameter, else the first constant ribbon's radius; the count of radius points.
  void GetCurrentRadiusParameter(ZOVIVogParm_var& oParameter, int& oCount);
  void SetRadiusValueAtPoint(const ZOVISpecObject_var& iPoint, double iValue);
  void SetVariation(int iVariation);
  int GetCommonVariation();
  HRESULT SetKeepEdges(const ZOVListValZOVISpecObject_var& iEdges);
  HRESULT SetSpine(const ZOVISpecObject_var& iSpine);
  HRESULT GetSpine(ZOVISpecObject_var& oSpine);
  HRESULT SetBitangencyType(int iType);
  HRESULT GetBitangencyType(int& oType);
  HRESULT SetTrimRibbonMode(int iMode);
  HRESULT GetTrimRibbonMode(int& oMode);
  // The first ribbon one of whose objects shares a cell with the object; E_FAIL when the object is
  // empty, has no cell or lies in no ribbon.
  HRESULT FindRibbonOfObject(const ZOVIMfBRepFeature_var& iObject, ZOVIPrtEdgeRibbon_var& oRibbon);
  HRESULT SetCliffEdgeMode(int iMode);
  HRESULT GetCliffEdgeMode(int& oMode);
  HRESULT ComputePreviewRibbons(ZOVIVebbDynAdvancedFillet** ioOperator, ZOVListPtr<ZOVDynFilletRibbon>& ioRibbons);
  HRESULT GetBlendVertices(ZOVListValZOVISpecObject_var& ioVertices);
  int GetBlendVertexCount();
  HRESULT RemoveBlendVertex(const ZOVISpecObject_var& iVertex);
  HRESULT AddBlendVerticesAtCorners(double* iSetback);

  // 0 when an edge reference to fillet no longer designates an edge of the input.
  int AreObjectsToFilletValid();
  // For a fillet neither on a volume nor on a solid, the one plane face of a limiting element's
  // result: mode 1 that of the element tagged iNumber (appended to the limiting cells), mode 0 the
  // (count - iNumber + 1)-th of the elements holding one; E_FAIL otherwise.
  HRESULT GetLimitingFace(int iNumber, ZOVFace*& oFace, int iMode);
  const ZOVListPtrZOVCell& LimitingCells() const { return _limitingCells; }
  // After a run (prt_plane_fillet, level 130 on): each numbered creation whose number gives a limiting
  // face (GetLimitingFace in iMode) is reported again as created from that face, the old item
  // deactivated.
  void RepairPlaneLimitJournal(ZOVRoxJournalList& ioJournal, int iMode);
  // The filleted body (held by the factory), or null when no operator ribbon came out of the spec
  // ribbons (warning "PrtInt6"; "PrtFilletInp2" for the tangency and minimal propagations). On an
  // error the topological data is deleted and *ioTopData set to null.
  ZOVBody* ComputeFilletBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData** ioTopData);

  // --- Ribbon tracks: the wires where the fillet faces meet the faces that replace their supports,
  // one per side, published as the sub-features held by "Track1" and "Track2". Wanted when the
  // fillet's "TrackActivation" is set (or the switch KipTracksForce).
  // A new track feature of the start-up "FilletRibbonTrack"; E_FAIL when none could be made.
  HRESULT CreateRibbonTrack(ZOVBaseUnknown_var& iContainer, ZOVISpecObject_var& oTrack);
  // The held tracks' results emptied; the tracks stay. 0.
  int ResetRibbonTracks();
  // The held tracks removed: children of the fillet from its children, others deleted.
  void DeleteRibbonTracks();
  // The track cells of both sides from the operator's journal and result (warnings "PrtFilletInp61" to
  // 65, 67 and 68 when they cannot be found). The run along what replaced the first object's face on
  // iSide is side 1; nothing is stored when neither run meets it, and the next call runs again.
  void ComputeRibbonTracks(int iSide, ZOVTopData* iTopData, ZOVBody* iInputBody, ZOVBody* iResult);
  // From the run's journal (after Tass): the faces created at a limiting cell, the created faces, the
  // input's faces the creations come from less the deleted ones, and the deleted faces.
  void ClassifyJournalFaces(ZOVTopData* iTopData, ZOVListPtrZOVFace& oLimitFaces, ZOVListPtrZOVFace& oCreatedFaces,
                            ZOVListPtrZOVFace& oSupportFaces, ZOVListPtrZOVFace& oDeletedFaces,
                            const ZOVListPtrZOVCell& iLimitingCells, ZOVBody* iInputBody);
  // The result's faces that replaced the supports (new objects of modifications and subdivisions); with
  // one chain end, only those of the supports, plus the faces beside them meeting a created face smoothly.
  void ComputeTrackSupportFaces(ZOVTopData* iTopData, ZOVListPtrZOVFace& oReplacingFaces,
                                const ZOVListPtrZOVFace& iSupportFaces, const ZOVListPtrZOVFace& iCreatedFaces,
                                ZOVBody* iResult, int iNbEnds);
  // The faces of the limiting elements' results, then the limiting cells of the last build.
  void GetLimitingCells(ZOVListPtrZOVCell& oCells);
  // The chain from one free end to the other, and its end vertices; a closed chain as it is, without
  // ends; a chain that does not connect comes out shorter.
  void OrderEdgeChain(const ZOVListPtrZOVCell& iChain, ZOVListPtrZOVCell& oOrdered, ZOVListPtrZOVVertex& oEnds);
  // Each side's cells as the body of its track, its cells and end vertices reported created from the
  // faces they come from; more than two wires on a side refuse both ("PrtFilletInp66").
  void BuildRibbonTracks(ZOVSoftwareConfiguration* iConfig, const ZOVBody_var& iResult);
  // The build's publication of the tracks after its result is stored.
  void PublishRibbonTracks(ZOVSoftwareConfiguration* iConfig, const ZOVBody_var& iResult) {
    BuildRibbonTracks(iConfig, iResult);
  }

 private:
  friend class ZOVPrtEdgeFilletExt;
  // The edge removal's two modes: constant fillets search from the last ribbon, variable ones from the
  // first and take the radius points on the edge along.
  void RemoveConstantEdges(const ZOVListValZOVISpecObject_var& iEdges);
  void RemoveVariableEdges(const ZOVListValZOVISpecObject_var& iEdges);
  ZOVListValZOVISpecObject_var Ribbons();
  ZOVISpecObject_var FeatureIn();
  ZOVIPrtEdgeRibbon_var FirstRibbon();
  ZOVISpecObject_var PartingElement();
  // An integer option read 0 unless 1 is stored; written as 0 or 1 only.
  HRESULT GetFlag(ZOVISpecAttrKey* iKey, int& oValue);
  // An integer option written unchecked when it holds a value (or was never written); S_OK.
  HRESULT WriteHeldOption(ZOVISpecAttrKey* iKey, int iValue);
  // The checks of the fillet's inputs before the operator runs: inactive limiting and parting
  // elements, radius points of a variable fillet. False when a build for a caller has nothing to do.
  bool CheckInputs(bool iForItself);
  // The checks after the operator run: a spine for a bitangent fillet; at level 101 and more the
  // inputs in the body and history of the fillet's input for propagations 4 and 7.
  void CheckSpineAndBody(int iLevel);
  // The ribbon already holding an edge of the object's tangent chain (other than its own), or empty.
  ZOVISpecObject_var RibbonOfChain(const ZOVISpecObject_var& iObject, ZOVBody* iBody);
  // An element's edges in the input body (appended, each once): an intersection edge's resolution,
  // otherwise its implementation value of "ZOVEdge" decoded in the fillet's input (for a face
  // reference, the edges bounding its faces). An edge
  // reference in pieces touching nowhere throws its connexity error; any other error of the host
  // leaves the element without edges.
  void ImplementationEdges(const ZOVISpecObject_var& iElement, ZOVBody* iInputBody, ZOVListPtrZOVCell& ioEdges);
  // Operator ribbons of one constant spec ribbon (appended; owned by the caller): the extension's
  // CreateDynRibbons on the input body with the sort-borders flag.
  void ComputeConstantRibbons(const ZOVISpecObject_var& iRibbon, ZOVBody* iInputBody, int iSortBorders,
                              std::vector<ZOVDynFilletRibbon*>& ioRibbons);
  // The sort-borders flag: 1 from level 11 when every object is a face reference (none counts as all).
  static int AllFaceReferences(const ZOVListValZOVISpecObject_var* iObjects, int iLevel);
  // --- Steps of ComputeFilletBody.
  struct FilletOptions {
    int conicMode = 0;
    bool chordal = false;
    double conicRatio = 0.0;
    short roxLevel = 0;  // the geometric modeller's level of the build's configuration
  };
  // What the operator is given and the build deletes after its run.
  struct OperatorInputs {
    std::vector<ZOVDynFilletRibbon*> ribbons;
    ZOVListPtrZOVDynFilletBlendVertex corners;
    ZOVBody_var cleanedSpine;  // made for this build
    bool cleaned = false;      // the spine cleaned already
    ZOVListPtrZOVBody limitingSkins;  // made for this build's limits
    ZOVListValZOVISpecObject_var unfilleted;  // objects of variable ribbons without usable radius
    void Release(ZOVGeoFactory* iFactory);
  };
  // "PrtFilletInp44" for an object that is no edge of the input any more (level 11), "PrtFilletInp49"
  // for a conic ratio outside ]0, 1[.
  FilletOptions CheckFilletOptions(int iLevel);
  // Propagation and setback options, the limits; "PrtFilletInp32" for a variable fillet removing sharp
  // edges without its cliff-edge mode.
  void SetUpOperator(ZOVIVebbDynAdvancedFillet& ioOperator, int iLevel, ZOVSoftwareConfiguration* iConfiguration,
                     ZOVTopData* iTopData, ZOVListPtrZOVBody& ioCreated);
  // The operator ribbons of every spec ribbon in list order, then of the ribbons the setbacks lie on
  // (below level 125), each made variable and rolled along the spine as the fillet asks, handed to the
  // operator, then given its fill, propagation and keep-edge settings.
  void CollectOperatorRibbons(ZOVIVebbDynAdvancedFillet& ioOperator, ZOVGeoFactory* iFactory,
                              ZOVSoftwareConfiguration* iConfig, ZOVBody* iInputBody, int iLevel,
                              OperatorInputs& ioInputs);
  // After a run for itself: the journal's operands made cells of the input body when edges are kept or,
  // from level 3, when a round was made from a face and an edge.
  void RewriteJournalOperands(ZOVRoxJournalList* iJournal, ZOVBody* iInputBody, int iKeptCount, int iLevel);
  // A constant fillet's ribbons of at least two objects holding the edge of a setback, once each, in
  // the order of the blend vertices and their setbacks: empty from level 125, for a variable fillet or
  // when "FeatureKeep" records no fillet type.
  ZOVListValZOVISpecObject_var SetbackRibbons(int iLevel);
  // The body an operator ribbon rolls along: from ribbon level 11 the spine cleaned into one curve (made
  // once a build, "PrtInt3" when it cannot be), below it the spine's own body; empty without one.
  ZOVBody_var SpineBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, const ZOVISpecObject_var& iSpine,
                        int iRibbonLevel, OperatorInputs& ioInputs);
  void ThrowOnUnfilleted(const ZOVListValZOVISpecObject_var& iUnfilleted, bool iForItself);
  // Warning "PrtInt6"; "PrtFilletInp2" for the tangency and minimal propagations.
  void FailOrWarnWithoutRibbon(bool iForItself);
  // The operator run on the ribbons and corners; for itself the ribbon tracks and the cliff-edge warning.
  ZOVBody* RunOperator(ZOVIVebbDynAdvancedFillet& ioOperator, ZOVBody* iInputBody, OperatorInputs& ioInputs,
                       const FilletOptions& iOptions, int iLevel, bool iForItself, ZOVTopData* iTopData);
  // The run itself: the last options, the run and the plane-limit journal repair; the kept edges read.
  ZOVBody* RunPrepared(ZOVIVebbDynAdvancedFillet& ioOperator, ZOVBody* iInputBody, const FilletOptions& iOptions,
                       int iLevel, ZOVTopData* iTopData, std::unique_ptr<ZOVListValZOVISpecObject_var>& oKept);
  // A point made for a placement, removed from its factory.
  static void RemovePoint(ZOVPointOnCurve_var& ioPoint);
  // The first of a variable ribbon's references that spans several edges of the input: a loop of two
  // edges with a point on an edge among the ribbon's radius points ("PrtFilletInp9"), otherwise a
  // reference older than the current version ("PrtFilletInp13"); oFaulty: the spanning reference, once
  // refused.
  void CheckSpanningReference(const ZOVISpecObject_var& iRibbon, const ZOVListValZOVISpecObject_var& iReferences,
                              const ZOVISpecObject_var& iFeatureIn, ZOVBody* iInputBody, ZOVISpecObject_var& oFaulty);
  // The fillet's blend vertices as the operator's corners (appended to ioCorners, owned by the caller):
  // each setback re-placed by its value, one request per setback with cells, the requests sorted along
  // the edges' propagations. iOperator is not read.
  void CreateBlendVertices(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                           ZOVIVebbDynAdvancedFillet* iOperator, ZOVBody* iInputBody,
                           ZOVListPtrZOVDynFilletBlendVertex& ioCorners);
  // Orientation of a setback's edge at its blend vertex (iIndex its 1-based place in the fillet's list):
  // 1 when the edge starts there (within the distance tolerance), -1 otherwise.
  void ComputeSetBackOrientation(ZOVIPrtBlendVertex_var iBlendVertex, int* iIndex, ZOVISpecObject_var iEdge,
                                 int& oOrientation);
  // The limiting elements as the operator's limits (ComputeLimitingBodies: point limits, limiting
  // bodies with their domains), their faces kept as the limiting cells, then the parting element's
  // body ("PrtInp1" when it gives none, "PrtFilletInp26" when it is not of one domain).
  void AddLimits(ZOVIVebbDynAdvancedFillet& ioOperator, int iLevel, ZOVSoftwareConfiguration* iConfiguration,
                 ZOVTopData* iTopData, ZOVListPtrZOVBody& ioCreated);
  // The key's message of "ZOVPrtErrorMsg": with iThrow 0 filed on one line as the feature's warning,
  // otherwise set on the feature as its update error and thrown.
  void ReportDiagnostic(const ZOVString& iKey, int iThrow);
  // The objects to fillet whose decoding in the input fails.
  ZOVListValZOVISpecObject_var BadEdges();
  // "PrtInt1" when an object to fillet is not up to date, else null.
  ZOVError* StaleObjectError();
  ZOVError* UnresolvedInputsError(ZOVError* iError);
  ZOVError* CallerErrorOf(bool iInputError);
  // The point on an edge's placement (AddRadiusPointOnFeature).
  void AddRadiusPointOnItsEdge(const ZOVISpecObject_var& iPoint, double iValue);
  // The feature and geometry placements of other objects: the ribbon whose propagated edges come nearest.
  void AddRadiusPointNearest(const ZOVBaseUnknown_var& iObject, double iValue, const ZOVISpecObject_var& iFormer,
                             bool iGeometry);
  bool WantsContinuity(int iCliff, int iKeepCount, const FilletOptions& iOptions);
  // --- Steps of the build: the functional father is a functional fillet; the objects to fillet are
  // the inputs; the spine and the body checked after the result.
  bool IsFunctionalFather(const ZOVISpecObject_var& iFather) override;
  void StartBuild() override;
  bool CheckBuildInputs(bool iForItself) override;
  ZOVBody* ComputeResult(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData*& ioTopData,
                         bool iForItself) override {
    return ComputeFilletBody(iFactory, iInputBody, &ioTopData);
  }
  void EndCompute(ZOVSoftwareConfiguration* iConfiguration) override;
  // From level 2 the limiting elements other than face references and points on edges, the parting
  // element and the spine enter the report; the limiting elements (with result-in when the support is
  // trimmed) are stored with the result.
  void CleanElements(ZOVListValZOVBaseUnknown_var& ioElements, ZOVListValZOVUnicodeString& ioNames) override;
  bool StoreElements(ZOVListValZOVBaseUnknown_var& ioElements, ZOVListValZOVUnicodeString& ioNames) override;
  // A propagated fillet (other than 0, 1, 8, 9) that made no body keeps a copy of its input.
  ZOVBody* ResultWithoutBody(ZOVBody* iInputBody) override;
  int FilletLevel();
  ZOVError* BuildErrorOf(ZOVError* iError, bool iForItself) override;
  // A vertex-blend failure of the operator: recorded as failure reason 1, or, when reason 2 asked for
  // it, its location bodies kept as the fillet's failure geometry (reason back to 0). The number of
  // bodies kept.
  int ExtractFailureGeometry(ZOVError* iError);
  // The conic ratio parameter's value, 0.5 without one.
  double StoredConicRatio();
  // Tracks are reset when a build for itself opens, and made from the stored result.
  void OpenBuild(bool iForItself) override;
  void ResultStored(ZOVSoftwareConfiguration* iConfiguration, ZOVBody* iResult) override;
  // The track held by "Track1" (1) or "Track2" (2), or empty.
  ZOVISpecObject_var HeldTrack(int iSide);
  // Tracks wanted for this fillet: "TrackActivation" set, or forced by the switch.
  bool TracksWanted();
  void GiveUpTracks(const char* iKey);

  struct Track {
    ZOVListPtrZOVCell cells;              // result edges, ordered from one free end to the other
    ZOVListPtrZOVCell supports, fillets;  // per edge, the support face and the fillet face it bounds
    ZOVListPtrZOVVertex ends;             // end vertices
  };
  Track _tracks[2];
  // The faces of the limiting bodies of the last build.
  ZOVListPtrZOVCell _limitingCells;
  bool _tracksRequested = false;
  int _tracksRefused = 0;
  int _trackState = 0;
};

#endif
