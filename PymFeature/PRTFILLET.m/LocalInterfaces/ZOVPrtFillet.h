#ifndef ZOVPrtFillet_h
#define ZOVPrtFillet_h
// Feature-object base of the fillets: what every fillet shares (trim-support mode, limiting elements),
// read and written through the fillet's attributes.
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIMbiFastRunContextMode.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVPrtErrors.h"
#include "ZOVTopology.h"
#include "ZOVVebbDynAdvancedFillet.h"

class ZOVBody;
class ZOVError;
class ZOVGeoFactory;
class ZOVSoftwareConfiguration;
class ZOVTopData;

class ZOVPrtFillet : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtFillet();
  ~ZOVPrtFillet() override;

  // One build of the fillet: update errors reset, a deactivated fillet passes its input on, the
  // inputs checked, the body entering the fillet rounded and stored with its procedural report
  // (update) or handed to the build manager (preview); BuildErrorOf reads a caught error first.
  int Build() override;
  int BuildShape() override { return 0; }
  // --- ZOVIPrtPreview: the same build (an error passes through), else 0.
  int ComputePreview() { return RunPreview(); }
  int RunPreview();
  // The fast-run context of the edge and face fillets (their GetFastRunInitContext): a fast run starts
  // from the input bodies, its operator in fast-run mode; S_OK.
  static HRESULT GetFilletFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) {
    oActive = 1;
    oContextMode = ZOVMbiInitFastRunContext_OnlyInputBodies;
    oOperatorMode = ZOVMbiTopoOperatorMode_FastRun;
    return S_OK;
  }

  // --- ZOVIFillet
  HRESULT SetTrimSupportMode(int iMode);
  HRESULT GetTrimSupportMode(int& oMode);
  // The trim-support mode as GetTrimSupportMode reads it.
  int TrimSupportMode();
  // Limiting elements are kept as sub-features (element and orientation); fillets stored before hold
  // two parallel lists (elements, orientations), moved into sub-features on the first AddLimitingElement.
  // The sub-features' elements, else the older list's entries (empty ones included).
  ZOVListValZOVISpecObject_var* GetLimitingElements();
  void AddLimitingElement(ZOVISpecObject_var iElement);
  // The older list's entry while it has entries (its orientation left to RemoveOrientation), else the
  // sub-feature with its aggregated element.
  void RemoveLimitingElement(int iPosition);
  // The older orientations while only they are stored, else one per sub-feature.
  ZOVRawCollint* GetOrientations();
  void SetLimitingElementOrientation(int iPosition, int iOrientation);
  // Older elements and orientations into sub-features, when both lists have the same length.
  void MigrateLimitingElements();
  HRESULT SetFilletWorkShop(int iWorkShop);
  // 0 when unset (the out value untouched without attribute access); both answer S_OK.
  HRESULT GetFilletWorkShop(int& oWorkShop);
  void SetBoundariesRelimitationMode(int iMode);
  int GetBoundariesRelimitationMode();
  virtual void SetTransitionalCornerMode(int iMode);
  virtual int GetTransitionalCornerMode();
  // The fillet's limiting elements as the operators take them: a point on an edge, from level 160 of
  // ModifFillet1 on and when the point and direction lists are given, as a point limit (its point,
  // the edge's direction there, against it for orientation 1, tag 0); a plane without a body of its
  // own or a curved face as a skin of it (also in ioCreatedBodies: the caller removes them after the
  // run), orientation 1 for a stored 0, else -1; every other element through the shape utilities'
  // BuildLimitingBodies (mode 2 from level 7, 1 at level 6, 0 below), its bodies and orientations
  // appended. Answers the faces of every limiting body from level 7 on. "PrtInp1" when the bodies
  // cannot be built (also without configuration), "PrtFilletInp26" for a point on no edge. iTopData
  // is not used.
  ZOVListPtrZOVCell ComputeLimitingBodies(ZOVListPtrZOVBody& ioBodies, ZOVRawCollint& ioOrientations,
                                          ZOVListPtrZOVBody& ioCreatedBodies, ZOVSoftwareConfiguration* iConfiguration,
                                          ZOVTopData* iTopData, ZOVListPtrZOVMathPoint* ioPoints,
                                          ZOVListPtrZOVMathDirection* ioDirections, ZOVRawCollint* ioTags);
  // The edges of the body entering an edge fillet that its ribbons designate: per ribbon its first
  // reference propagated in mode 0 on that body (an intersection edge, read first under
  // prt_blend_corner or prt_Hul, by its initial edge for kinds 1 and 2 under prt_blend_corner, else
  // by its own oriented edges for kind 0; a face by its sharp edges only), the fillet's stored
  // configuration from ModifFillet1 level 13 on; duplicates removed. oEdges is a new list the caller
  // deletes (never null).
  void GetFilletedEdges(ZOVListPtrZOVEdge*& oEdges);
  // Change the older orientation list only (nothing once sub-features hold the limiting elements).
  void AddOrientation(int iOrientation);
  void RemoveOrientation(int iPosition);

 protected:
  // A skin of the part's factory standing for a plane element without a body of its own (none, or
  // one without domain: its plane) or for a curved face reference (its faces); empty otherwise.
  ZOVBody_var LimitingSkin(const ZOVISpecObject_var& iElement);
  // The point limit of a point on an edge (false for another element): the point and the edge's
  // direction there, turned by the point's orientations and, for the stored orientation 1, reversed.
  // "PrtFilletInp26" when the point lies on no edge.
  bool AddPointOnEdgeLimit(const ZOVISpecObject_var& iElement, int iOrientation, ZOVGeoFactory* iFactory,
                           ZOVListPtrZOVMathPoint* ioPoints, ZOVListPtrZOVMathDirection* ioDirections,
                           ZOVRawCollint* ioTags);
  // The older orientation list has entries and no sub-feature exists.
  static bool UsesOlderOrientations(ZOVISpecAttrAccess* iAccess);
  // The plane road of an edge fillet on a surface, for limiting element iPosition, an infinite plane
  // (its face iPlaneFace in iPlaneBody): at each new point where a filleted edge crosses the plane, a
  // point limit (prt_plane_fillet, level 130 on) or a disc of the plane around the point, split by the
  // surface filleted. True when the element is resolved. "PrtInp1" when a disc cannot be made.
  bool LimitByPlane(const ZOVISpecObject_var& iElement, int iPosition, const ZOVRawCollint* iOrientations,
                    ZOVPlane* iPlane, int iTag, ZOVFace* iPlaneFace, ZOVBody* iPlaneBody, ZOVBody* iBodyIn,
                    ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVTopData* iTopData,
                    int iLevel, ZOVListPtrZOVBody& ioBodies, ZOVRawCollint& ioOrientations,
                    ZOVListPtrZOVBody& ioCreatedBodies, ZOVListPtrZOVMathPoint* ioPoints,
                    ZOVListPtrZOVMathDirection* ioDirections, ZOVRawCollint* ioTags, ZOVListPtrZOVCell& ioCells);
  // The limiting body of a tritangent fillet at a limiting element: the section of its round, between
  // the first face, the second and the face removed, where the removed face's border meets the element.
  // S_OK with *oBody, E_FAIL without (a fillet that is not tritangent, missing faces, an operator's
  // error flushed), 1 without geometry factory (*oBody untouched). The orientation is not read.
  HRESULT ComputeTritangentLimitingBody(ZOVISpecObject_var* iElement, int* iOrientation,
                                        ZOVSoftwareConfiguration* iConfiguration, ZOVBody** oBody);
  // The largest radius of the edge fillet: its constant radius, or the largest at its radius points.
  double LargestRadius();
  ZOVIPrtFactory_var Factory();
  // A limiting-element sub-feature aggregated under the fillet and listed; null without factory.
  ZOVISpecObject_var NewLimitingElement(ZOVIPrtFactory* iFactory, ZOVISpecAttrAccess* iAccess);
  // The part's report of build warnings.
  ZOVIMfSynchroFailureReportMng_var Warnings();
  // The object a failed build's update error goes to: the fillet, or for workshop 5 its father when
  // IsFunctionalFather accepts it.
  ZOVISpecObject_var ErrorTarget();

  // The wire body of a curve feature as one curve: a body of one edge as it is, else cleaned (tangent
  // runs joined, edges below the length tolerance dropped) into one edge or a closed wire of two;
  // null otherwise (the operator's error flushed).
  static ZOVBody_var CleanWire(ZOVGeoFactory* iFactory, const ZOVISpecObject_var& iWire,
                               ZOVSoftwareConfiguration* iConfiguration);
  // A body in the factory holding the faces of iBody tangent to the given ones (face propagation), then
  // the given faces (create-domains: the same cells, faces sharing edges in one shell); null for no
  // face or when the propagation or the domains fail (the error flushed).
  static ZOVBody_var CreatePropagatedFacesBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                               const ZOVListPtrZOVFace* iFaces, ZOVBody* iBody);
  // Bodies made for one build, removed from the factory with the holder.
  struct CreatedBodies {
    explicit CreatedBodies(ZOVGeoFactory* iFactory) : factory(iFactory) {}
    ~CreatedBodies();
    ZOVGeoFactory* factory;
    ZOVListPtrZOVBody bodies;
  };
  // Hands each limiting body to the operator with its one domain; "PrtFilletInp26" for a body of
  // another number of domains. Empty entries are passed over.
  template <class Operator>
  static void AddLimitingBodies(Operator& ioOperator, const ZOVListPtrZOVBody& iBodies,
                                const ZOVRawCollint& iOrientations) {
    for (int i = 1; i <= iBodies.Size(); ++i) {
      ZOVBody* body = iBodies[i];
      if (!body) continue;
      if (body->GetNbDomains() != 1) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp26"));
      const short orientation = static_cast<short>(i <= iOrientations.Size() ? iOrientations[i] : 1);
      ioOperator.AddLimitingBody(body, body->GetDomain(1), orientation);
    }
  }

  // --- Steps of Build
  virtual bool IsFunctionalFather(const ZOVISpecObject_var& iFather) = 0;
  virtual void StartBuild() {}
  // False ends the build silently (a preview missing an input); in update mode a missing input
  // throws its error.
  virtual bool CheckBuildInputs(bool iForItself) = 0;
  // The features the body entering the fillet is cleaned against, with their names.
  virtual void CleanElements(ZOVListValZOVBaseUnknown_var& ioElements, ZOVListValZOVUnicodeString& ioNames) {}
  // The features stored with the result, with their names; false stores by store type alone.
  virtual bool StoreElements(ZOVListValZOVBaseUnknown_var& ioElements, ZOVListValZOVUnicodeString& ioNames) {
    return false;
  }
  // The body stored when the operator made none (null: result-in passed on).
  virtual ZOVBody* ResultWithoutBody(ZOVBody* iInputBody) { return nullptr; }
  // The rounded body, or null; the operator may replace the build's data.
  virtual ZOVBody* ComputeResult(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData*& ioTopData,
                                 bool iForItself) = 0;
  // After the result, before it is stored: checks that still fail the build.
  virtual void EndCompute(ZOVSoftwareConfiguration* iConfiguration) {}
  // Just after the build opens (before the deactivation test), and after a build for itself stored
  // its result.
  virtual void OpenBuild(bool iForItself) {}
  virtual void ResultStored(ZOVSoftwareConfiguration* iConfiguration, ZOVBody* iResult) {}
  // The family's reading of a caught error: the error to report in its place, or null for the
  // framework's policy.
  virtual ZOVError* BuildErrorOf(ZOVError* iError, bool iForItself) = 0;
};

#endif
