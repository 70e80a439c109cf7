// A bag of recorded 3D representations.
#include "ZOV3DBagRep.h"

#include "ZOVDynMassProperties3D.h"

ZOV3DBagRep::~ZOV3DBagRep() = default;

HRESULT ZOV3DBagRep::AddEdge(const ZOVEdge* iEdge, const ZOVGraphicAttributeSet& iAttributes) {
  if (!iEdge) return E_FAIL;
  ZOVDynMassProperties1DOnEdge measure(iEdge);
  EdgeRep rep;
  rep.length = measure.GetLength();
  rep.centre = measure.GetCenterOfGravity();
  rep.attributes = iAttributes;
  _edges.push_back(rep);
  return S_OK;
}
