#ifndef ZOVTopBooleanOperator_h
#define ZOVTopBooleanOperator_h
// Boolean services on bodies of any dimension.
#include "ZOVDynBoolean.h"

class ZOV_EXPORT ZOVTopBooleanOperator {
 public:
  // The part of a body (volume, skin or wire) inside the solid (iInside 1) or outside it (0): a new
  // body of the factory, its journal in the ZOVTopData's. Throws as ZOVDynBoolean (EmptyResult when
  // nothing is left).
  static ZOVBody* RelimitBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSolid, ZOVBody* iBody, int iInside);
  // The common part of two bodies: a new body of the factory, its journal in the ZOVTopData's.
  // Throws as ZOVDynBoolean (EmptyResult when they share no volume).
  static ZOVBody* IntersectBodies(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1, ZOVBody* iBody2);
};

#endif
