// An edge's recorded representation.
#include "ZOV3DEdgeRep.h"

#include "ZOVDynMassProperties3D.h"

ZOV3DEdgeRep::ZOV3DEdgeRep(const ZOVEdge& iEdge) {
  ZOVDynMassProperties1DOnEdge measure(&iEdge);
  _length = measure.GetLength();
  _centre = measure.GetCenterOfGravity();
}

ZOV3DEdgeRep::~ZOV3DEdgeRep() = default;
