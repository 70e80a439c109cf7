#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMf3DGeometricalElement.h"

#include "ZOVIGeometricalElement.h"
#include "ZOVMfModel.h"

ZOVImplementAbstractClass(ZOVMf3DGeometricalElement, DataExtension, ZOVMfGeometricalElement, nullptr);

ZOVMf3DGeometricalElement::ZOVMf3DGeometricalElement() = default;
ZOVMf3DGeometricalElement::~ZOVMf3DGeometricalElement() = default;

ZOVBaseUnknown_var ZOVMf3DGeometricalElement::GetBodyResult() {
  ZOVListValZOVBaseUnknown_var bodies;
  ZOVMfModel::ListBodies(GetNative(), "ZOVBody", bodies);
  return bodies.Size() ? bodies[1] : ZOVBaseUnknown_var();
}

ZOVBrpScope* ZOVMf3DGeometricalElement::GetScope() { return nullptr; }

HRESULT ZOVMf3DGeometricalElement::GetBRepFeatures(ZOVListValZOVIMmiUseMfBRep_var&) { return S_OK; }

HRESULT ZOVMf3DGeometricalElement::SetResultBody(ZOVBody* iBody) {
  _scope = ZOVMfLabelScope();
  ZOVListValZOVBaseUnknown_var bodies;
  if (iBody) bodies.Append(ZOVBaseUnknown_var(iBody));
  return ZOVMfModel::SetBodies(GetNative(), &bodies);
}

void ZOVMf3DGeometricalElement::DeleteLabelScope() { _scope = ZOVMfLabelScope(); }

bool ZOVMf3DGeometricalElement::CreateLabelScope() {
  _scope = ZOVMfLabelScope();
  ZOVBody* body = dynamic_cast<ZOVBody*>(GetBodyResult().get());
  if (!body) return false;
  _scope.bodyTag = body->GetPersistentTag();
  return true;
}

void ZOVMf3DGeometricalElement::AddLabel(ZOVCell* iCell, const std::string& iLabel) {
  if (!iCell || !_scope.bodyTag) return;
  _scope.nodes.push_back({iCell->GetPersistentTag(), iCell->GetDimension(), iLabel});
}

int ZOVMf3DGeometricalElement::GetCellsOfLabel(const char* iLabel, ZOVListPtrZOVCell& ioCells) {
  ZOVBody* body = dynamic_cast<ZOVBody*>(GetBodyResult().get());
  if (!iLabel || !body || !_scope.bodyTag || body->GetPersistentTag() != _scope.bodyTag) return 0;
  int found = 0;
  for (const ZOVMfLabelScope::Node& node : _scope.nodes) {
    if (node.label != iLabel) continue;
    for (int p = 1; p <= body->GetNbCells(node.dimension); ++p) {
      ZOVCell* cell = body->GetCell(node.dimension, p);
      if (!cell || cell->GetPersistentTag() != node.tag) continue;
      cell->AddRef();
      ioCells.Append(cell);
      ++found;
      break;
    }
  }
  return found;
}

ZOVMf3DGeometricalElement* ZOVMf3DGeometricalElement::Of(ZOVBaseUnknown* iObject) {
  ZOVIGeometricalElement_var element(iObject);
  return element ? dynamic_cast<ZOVMf3DGeometricalElement*>(element->GetImpl()) : nullptr;
}
