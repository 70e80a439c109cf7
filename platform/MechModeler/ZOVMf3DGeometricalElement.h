#ifndef ZOVMf3DGeometricalElement_h
#define ZOVMf3DGeometricalElement_h
// Host implementation base of 3D geometrical elements: a mechanical feature whose result is a body
// held by the feature itself (its "Body" attribute, see ZOVMfModel::SetBodies), with a naming scope
// of its own: text labels given to the cells of that body when it is built.
//
// It answers the geometrical-element interfaces (ZOVIGeometricalElement, ZOVI3DGeometricalElement,
// ZOVIMfGeom, ZOVIMfScopeAccess, ZOVIMmiUseGeometricalElement) besides the mechanical-feature ones;
// a derived class registers the adapters under its own late type and fills the scope in its Build.
#include <string>
#include <vector>

#include "ZOVIMmiUseMfBRep.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVTopology.h"

// The labels of one body's cells (a cell by its persistent tag); a new scope per built body.
class ZOVBrpScope;

struct ZOV_EXPORT ZOVMfLabelScope {
  struct Node {
    unsigned int tag = 0;
    int dimension = 0;
    std::string label;
  };
  unsigned int bodyTag = 0;  // the body the scope names (0: none)
  std::vector<Node> nodes;
};

class ZOV_EXPORT ZOVMf3DGeometricalElement : public ZOVMfGeometricalElement {
  ZOVDeclareClass;

 public:
  ZOVMf3DGeometricalElement();
  ~ZOVMf3DGeometricalElement() override;

  // ZOVIGeometricalElement, ZOVIMfGeom, ZOVIMmiUseGeometricalElement: the first body the feature
  // holds, or null.
  ZOVBaseUnknown_var GetBodyResult() override;
  // No procedural-report scope: null (its cells carry the labels below).
  ZOVBrpScope* GetScope() override;
  // B-rep features selecting a cell of the element's result: none are made on a geometrical element.
  using ZOVMfGeometricalElement::GetBRepFeatures;
  HRESULT GetBRepFeatures(ZOVListValZOVIMmiUseMfBRep_var& ioBReps);

  // The label scope: whether one is held, and the cells of the held body carrying the label (each
  // appended with one reference). 0 cells without scope or when the scope names another body.
  bool HasLabelScope() const { return _scope.bodyTag != 0; }
  int GetCellsOfLabel(const char* iLabel, ZOVListPtrZOVCell& ioCells);
  // The element of a spec object (through its geometrical-element adapter), or null.
  static ZOVMf3DGeometricalElement* Of(ZOVBaseUnknown* iObject);

 protected:
  // Holds the body as the feature's result (null: none); the scope is emptied.
  HRESULT SetResultBody(ZOVBody* iBody);
  // Drops the scope; a new one for the held body; a node for a cell of that body.
  void DeleteLabelScope();
  bool CreateLabelScope();
  void AddLabel(ZOVCell* iCell, const std::string& iLabel);

 private:
  ZOVMfLabelScope _scope;
};

#endif
