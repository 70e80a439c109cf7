// Holds a geometrical element's result as a list of bodies on the feature, and finds cells of it
// again by text label. SetResultBody writes the list that GetBodyResult reads, while GetScope
// looks the labels up in the naming graph. GetCellsOfLabel joins the two and answers only while
// the scope belongs to the body now held.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMf3DGeometricalElement.h"

#include "ZOVBrpGraph.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfModel.h"

ZOVImplementAbstractClass(ZOVMf3DGeometricalElement, DataExtension, ZOVMfGeometricalElement, nullptr);

ZOVMf3DGeometricalElement::ZOVMf3DGeometricalElement() = default;
ZOVMf3DGeometricalElement::~ZOVMf3DGeometricalElement() = default;

ZOVBaseUnknown_var ZOVMf3DGeometricalElement::GetBodyResult() {
  ZOVListValZOVBaseUnknown_var bodies;
  ZOVMfModel::ListBodies(GetNative(), "ZOVBody", bodies);
  return bodies.Size() ? bodies[1] : ZOVBaseUnknown_var();
}

ZOVBrpScope* ZOVMf3DGeometricalElement::GetScope() {
  ZOVBaseUnknown* self = GetNative();
  ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(self);
  ZOVBrpScope* scope = graph ? graph->FindScope(ZOVMfGetDiezele(self)) : nullptr;
  // A scope of another sort under the same tag counts as none.
  return scope && scope->IsLabelScope() ? scope : nullptr;
}

HRESULT ZOVMf3DGeometricalElement::GetBRepFeatures(ZOVListValZOVIMmiUseMfBRep_var&) { return S_OK; }

HRESULT ZOVMf3DGeometricalElement::SetResultBody(ZOVBody* iBody) {
  ZOVListValZOVBaseUnknown_var bodies;
  if (iBody) bodies.Append(ZOVBaseUnknown_var(iBody));
  return ZOVMfModel::SetBodies(GetNative(), &bodies);
}

int ZOVMf3DGeometricalElement::GetCellsOfLabel(const char* iLabel, ZOVListPtrZOVCell& ioCells) {
  ZOVBody* body = dynamic_cast<ZOVBody*>(GetBodyResult().get());
  ZOVBrpScope* scope = iLabel && body ? GetScope() : nullptr;
  // Compared by object: labels given to a former body are not read against a body that has since
  // taken its place.
  if (!scope || scope->GetAssociatedBody() != body) return 0;
  int found = 0;
  for (const ZOVBrpObject& node : ZOVBrpGraph::GetNodes(scope)) {
    if (node.GetLabel() != iLabel) continue;
    // A label may outlive its cell; such a node is passed over and not counted.
    ZOVCell* cell = node.GetFirstCell();
    if (!cell) continue;
    cell->AddRef();
    ioCells.Append(cell);
    ++found;
  }
  return found;
}

ZOVMf3DGeometricalElement* ZOVMf3DGeometricalElement::Of(ZOVBaseUnknown* iObject) {
  ZOVIGeometricalElement_var element(iObject);
  return element ? dynamic_cast<ZOVMf3DGeometricalElement*>(element->GetImpl()) : nullptr;
}
