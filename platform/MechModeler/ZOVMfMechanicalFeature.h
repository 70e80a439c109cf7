#ifndef ZOVMfMechanicalFeature_h
#define ZOVMfMechanicalFeature_h
// Host implementation bases of mechanical features, for extensions of feature types.
//
// ZOVMfMechanicalFeature answers every ZOVISpecObject and ZOVISpecAttrAccess operation by
// forwarding to the extended spec object (ZOVSpecObjectExt), and the mechanical navigation
// interfaces. Its Update is the host's mechanical-feature update: the feature's inputs are updated
// first (each through the ZOVISpecObject the dictionary hands out for it), then, when the feature
// is out of date, Build is called through the ZOVISpecObject the dictionary hands out for the
// feature itself - the extension registered for its type when there is one. A subclass that
// overrides Update calls ZOVMfMechanicalFeature::Update for that work; a subclass that
// overrides Build is reached by it. A build error is set on the feature as a ZOVMfErrUpdate
// (ZOVIUpdateError) and thrown; the feature stays out of date and its result is left as it was.
#include "ZOVClassMacros.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVSpecObjectExt.h"

class ZOV_EXPORT ZOVMfMechanicalFeature : public ZOVSpecObjectExt,
                                          public virtual ZOVIMmiMechanicalFeature,
                                          public virtual ZOVIMechanicalFeature,
                                          public virtual ZOVISlaveGeometry {
  ZOVDeclareClass;

 public:
  ZOVMfMechanicalFeature();
  ~ZOVMfMechanicalFeature() override;

  // The host's mechanical-feature update (see above). 0 when the feature is up to date after it.
  int Update(const ZOVBaseUnknown_var& iDomain) override;
  // Nothing to compute at this level: 0.
  int Build() override;
  int BuildShape() override;
  // The host instantiation: a new feature of the start-up's type with its attributes.
  ZOVISpecObject_var Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag) override;

  // ZOVIMmiMechanicalFeature
  ZOVISpecObject_var GetMechanicalPart() override;
  ZOVISpecObject_var GetMechanicalFather() override;
  HRESULT ChangeMechanicalFather(const ZOVIMmiMechanicalFeature_var& iNewFather) override;
  ZOVIContainer_var GetPrtContainer() override;
  // ZOVIMechanicalFeature
  ZOVISpecObject_var GetPart() override;
  HRESULT ChangeMechanicalFather(ZOVISpecObject* iNewFather) override;
  HRESULT GetFamily(ZOVListValZOVISpecObject_var& ioFamily) override;
  HRESULT GetExternalSpecifications(ZOVListValZOVISpecObject_var& ioInternal,
                                    ZOVListValZOVISpecObject_var& ioExternal) override;
  // The features the feature is made from: the objects its inputs and those of the objects
  // aggregated under it (B-rep references, limits) point at, each given as the feature it stands for
  // (a result as the feature producing it), less the feature itself and what it aggregates; each
  // once, in the order of the inputs.
  HRESULT GetParents(ZOVListValZOVISpecObject_var& ioParents) override;
  HRESULT ListMechanicalFathers(ZOVListValZOVISpecObject_var& ioFathers) override;
  ZOVISpecObject_var GetPrevious() override;
  ZOVISpecObject_var GetNext() override;
  int UpdateFeature(const ZOVListValZOVISpecObject_var& iHeldBack) override;
  // iLeaveOut: an input not to follow (its features count only when reached otherwise).
  static void ListParents(ZOVSpecObject* iFeature, ZOVListValZOVISpecObject_var& ioParents,
                          ZOVSpecObject* iLeaveOut = nullptr);
  // The features that have the feature among their parents, each once, in the order of the objects
  // pointing at the feature or at its result.
  static void ListChildren(ZOVSpecObject* iFeature, ZOVListValZOVISpecObject_var& ioChildren);
  // ZOVISlaveGeometry: no master.
  int IsSlave(ZOVISpecObject_var& oMaster) override;
  int IsSlaveTo(ZOVISpecObject* iMaster) override;
};

class ZOVBrpGraph;
class ZOVGeoFactory;

// Host implementation base of geometrical elements: a mechanical feature with a result body and a
// naming scope (the names its procedural report gave the body it holds). It answers every
// ZOVIGeometricalElement operation and the geometry queries of ZOVIMmiUseGeometricalElement; a
// derived class overrides what it decides itself. Also the graph services of geometrical elements.
class ZOV_EXPORT ZOVMfGeometricalElement : public ZOVMfMechanicalFeature {
  ZOVDeclareClass;

 public:
  ZOVMfGeometricalElement();
  ~ZOVMfGeometricalElement() override;

  // --- ZOVIGeometricalElement
  // The naming view of the result (MfResultReport) or own shape (MfShapeReport), made when missing:
  // S_OK; E_INVALIDARG for another type; E_FAIL for an object that keeps no procedural report.
  virtual HRESULT CreateScope(int iReportType);
  // The scope with one node for each cell of the body held: a body held without names is named now
  // (from its neighbours, by position where nothing else names a cell). S_OK; E_FAIL without body.
  virtual HRESULT CreateScopeAndNodes(int iReportType);
  // Drops the names of the bodies the element no longer holds, of both report types (the names of
  // the held body stay: a failed rebuild keeps its previous result decodable).
  virtual HRESULT DeleteScope();
  // The highest dimension of the result body (3 solid, 2 surface, 1 wire, 0 points); -1 without.
  virtual int GetGeometricalType();
  // The first body of the result: the body out on the current context for an element with in/out
  // access, else the body the element or its result-out holds; null without.
  virtual ZOVBaseUnknown_var GetBodyResult();
  // The spec object holding the result body: the result-out when the element has one, else the
  // element itself; null without result body.
  virtual ZOVISpecObject_var GetGeometryResult();
  // The vertices of the result body, in its order (appended); the count added.
  virtual int GetCharacteristicPoints(ZOVListValZOVMathPoint& ioPoints);
  // The directions of the straight edges, then the normals of the plane faces, of the result body,
  // each direction once (an opposite one is the same); appended; the count added.
  virtual int GetCharacteristicDirections(ZOVListValZOVMathDirection& ioDirections);
  // The element's result becomes a copy of the other element's result body (cells of its own, named
  // by this element). E_INVALIDARG for a null element or one without result body; E_FAIL when this
  // element cannot hold a result.
  virtual HRESULT CopyBodyResultOf(ZOVBaseUnknown* iElement);
  // The element holds the other element's very result body (no copy), named by this element.
  virtual HRESULT CopyGeometryResultOf(ZOVBaseUnknown* iElement);
  // The naming view of the result, or null while the result was stored without names.
  virtual ZOVBrpScope* GetScope();
  // Scopes are the procedural report's: nothing to set (S_OK).
  virtual HRESULT SetScope(ZOVBrpScope* iScope);
  // B-rep features answering the interface (null: ZOVIMfBRep) that reference the element's result,
  // in the document's graph: a new list the caller deletes.
  virtual ZOVListValZOVISpecObject_var* GetBRepFeatures(const char* iInterfaceName);
  // --- ZOVIMfScopeAccess
  HRESULT CreateScopeAndNodes(ZOVBaseUnknown* iBody) { return CreateScopeAndNodes(iBody, 0); }
  HRESULT CreateScopeAndNodes(ZOVBaseUnknown* iBody, int iScope);
  HRESULT CreateScopeAndNodesFromGeom(ZOVBaseUnknown* iElement) { return CopyGeometryResultOf(iElement); }
  // --- ZOVIMmiUseGeometricalElement
  int GetGeomCharacteristicPoints(ZOVListValZOVMathPoint& ioPoints) { return GetCharacteristicPoints(ioPoints); }
  int GetGeomCharacteristicDirections(ZOVListValZOVMathDirection& ioDirections) {
    return GetCharacteristicDirections(ioDirections);
  }

  // --- graph services
  // The naming graph of the object's document: the object's ZOVILinkableObject gives its document's
  // container, one of whose containers answers ZOVIMfBrepContainer, which holds the graph. 0 with a
  // graph, 1 when the document has none, E_FAIL for a null object or graph pointer, or the failing
  // status of a query. With a graph and a factory pointer, the document's geometric container as
  // ZOVGeoFactory (one reference for the caller) and that query's status.
  static HRESULT GetGraph(ZOVBaseUnknown* iObject, ZOVBrpGraph** oGraph, ZOVGeoFactory** oFactory = nullptr);
  // The graph alone (null when there is none).
  static ZOVBrpGraph* GetGraph(ZOVBaseUnknown* iObject);
  // The object's scope in its document's graph (ZOVBrpGraph::FindScopeOf); null without graph.
  static ZOVBrpScope* FindScope(ZOVBaseUnknown* iObject, int iReportType = MfResultReport);
  // The result body of any geometrical element (through its ZOVIGeometricalElement), or null.
  static ZOVBody* ResultBodyOf(ZOVBaseUnknown* iElement);

 protected:
  ZOVBaseUnknown* Self() { return static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(this)); }
};

// The solid-feature base (the base meta-class of the library's spec-object extensions).
class ZOV_EXPORT ZOVMfSolidGeom : public ZOVMfGeometricalElement {
  ZOVDeclareClass;

 public:
  ZOVMfSolidGeom();
  ~ZOVMfSolidGeom() override;
};

#endif
