#ifndef ZOVMf3DGeometricalElement_h
#define ZOVMf3DGeometricalElement_h
// Host implementation base of 3D geometrical elements: a mechanical feature whose result is a body
// held by the feature itself (its "Body" attribute, see ZOVMfModel::SetBodies), named by a label
// scope its build creates in the document's naming graph under the element's tag
// (ZOVBrpGraph::CreateScope): text labels given to the cells of that body.
//
// It answers the geometrical-element interfaces (ZOVIGeometricalElement, ZOVI3DGeometricalElement,
// ZOVIMfGeom, ZOVIMfScopeAccess, ZOVIMmiUseGeometricalElement) besides the mechanical-feature ones;
// a derived class registers the adapters under its own late type and fills the scope in its Build.
#include <string>
#include <vector>

#include "ZOVIMmiUseMfBRep.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVTopology.h"

class ZOVBrpScope;

class ZOV_EXPORT ZOVMf3DGeometricalElement : public ZOVMfGeometricalElement {
  ZOVDeclareClass;

 public:
  ZOVMf3DGeometricalElement();
  ~ZOVMf3DGeometricalElement() override;

  // ZOVIGeometricalElement, ZOVIMfGeom, ZOVIMmiUseGeometricalElement: the first body the feature
  // holds, or null.
  ZOVBaseUnknown_var GetBodyResult() override;
  // The label scope the graph holds under the element's tag, or null.
  ZOVBrpScope* GetScope() override;
  // B-rep features selecting a cell of the element's result: none are made on a geometrical element.
  using ZOVMfGeometricalElement::GetBRepFeatures;
  HRESULT GetBRepFeatures(ZOVListValZOVIMmiUseMfBRep_var& ioBReps);

  // The label scope: whether the graph holds one, and the cells of the held body carrying the label
  // (each appended with one reference). 0 cells without scope or when the scope names another body.
  bool HasLabelScope() { return GetScope() != nullptr; }
  int GetCellsOfLabel(const char* iLabel, ZOVListPtrZOVCell& ioCells);
  // The element of a spec object (through its geometrical-element adapter), or null.
  static ZOVMf3DGeometricalElement* Of(ZOVBaseUnknown* iObject);

 protected:
  // Holds the body as the feature's result (null: none).
  HRESULT SetResultBody(ZOVBody* iBody);
};

#endif
