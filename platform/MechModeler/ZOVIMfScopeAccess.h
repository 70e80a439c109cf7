#ifndef ZOVIMfScopeAccess_h
#define ZOVIMfScopeAccess_h
// Access to a feature's scope in the naming graph, and its making from a body.
#include "ZOVIGeometricalElement.h"

#define ZOVIMfScopeAccess_OPS(X)                                                                   \
  X(ZOVBrpScope*, GetScope, (), ())                                                                \
  /* The scope of a report type with a node for each cell of the body held (see                    \
     ZOVIGeometricalElement); the body given becomes the element's result first, its cells named    \
     by the element (E_INVALIDARG for no body; in the last form, scope is the scope number kept). */ \
  X(HRESULT, CreateScopeAndNodes, (int iReportType), (iReportType))                                \
  X(HRESULT, CreateScopeAndNodes, (ZOVBaseUnknown * iBody), (iBody))                               \
  X(HRESULT, CreateScopeAndNodes, (ZOVBaseUnknown * iBody, int iScope), (iBody, iScope))           \
  X(HRESULT, DeleteScope, (), ())                                                                  \
  /* The scope and nodes of another element's very result body, held by this one. */                \
  X(HRESULT, CreateScopeAndNodesFromGeom, (ZOVBaseUnknown * iElement), (iElement))
#define ZOVIMfScopeAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfScopeAccess_OPS(X)
ZOVDeclareInterface(ZOVIMfScopeAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfScopeAccess_OPS, "")

#endif
