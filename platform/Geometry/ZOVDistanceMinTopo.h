#ifndef ZOVDistanceMinTopo_h
#define ZOVDistanceMinTopo_h
// The point of a body nearest a point, and the normal there of the face it lies on (as the face is
// oriented in the body; on an edge or a vertex, of the first face found there). false, outputs
// untouched, when the body has no face or the modeller finds no nearest point.
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVTopology.h"

ZOV_EXPORT bool ZOVDistanceMinTopo(ZOVBody* iBody, const ZOVMathPoint& iPoint, ZOVMathPoint& oNearest,
                                   ZOVMathDirection& oNormal);

#endif
