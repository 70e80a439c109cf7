#ifndef ZOVMfGeometricalElement_h
#define ZOVMfGeometricalElement_h
// Services of the mechanical modeler's geometrical elements on the naming graph.
#include "ZOVIMfProcReport.h"
#include "ZOVSpecTypes.h"

class ZOVBrpGraph;
class ZOVBrpScope;
class ZOVGeoFactory;

class ZOV_EXPORT ZOVMfGeometricalElement {
 public:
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
};

#endif
