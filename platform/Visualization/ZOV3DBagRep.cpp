// A bag of recorded 3D representations.
#include "ZOV3DBagRep.h"

#include "ZOV3DEdgeRep.h"

ZOV3DBagRep::ZOV3DBagRep() = default;
ZOV3DBagRep::~ZOV3DBagRep() = default;

HRESULT ZOV3DBagRep::AddChild(ZOVRep* iChild) {
  if (!iChild || iChild == this) return E_FAIL;
  _children.emplace_back(iChild);
  return S_OK;
}

const ZOVRep* ZOV3DBagRep::GetChild(int iPosition) const {
  return iPosition >= 1 && iPosition <= (int)_children.size() ? _children[iPosition - 1].get() : nullptr;
}

std::vector<ZOV3DBagRep::EdgeRep> ZOV3DBagRep::GetEdges() const {
  std::vector<EdgeRep> edges;
  for (const auto& child : _children)
    if (const auto* edge = dynamic_cast<const ZOV3DEdgeRep*>(child.get()))
      edges.push_back({edge->GetLength(), edge->GetCentre(), edge->GetGraphicAttributeSet()});
  return edges;
}
