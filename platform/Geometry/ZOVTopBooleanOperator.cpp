// Relimitation of a body by a solid.
#include "ZOVTopBooleanOperator.h"

ZOVBody* ZOVTopBooleanOperator::RelimitBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSolid, ZOVBody* iBody,
                                            int iInside) {
  if (!iFactory || !iSolid || !iBody) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVListPtrZOVBody tools;
  tools.Append(iSolid);
  // The body is the operand and the solid the tool, an order that removal depends on: iInside 0
  // gives the body minus the solid, not the reverse, and a nonzero iInside gives the intersection.
  ZOVDynBoolean b(iFactory, iTopData, iInside ? ZOVBooleanIntersection : ZOVBooleanRemoval, iBody, tools);
  b.Run();
  return b.GetResult();
}

ZOVBody* ZOVTopBooleanOperator::IntersectBodies(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1,
                                                ZOVBody* iBody2) {
  if (!iFactory || !iBody1 || !iBody2) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVListPtrZOVBody tools;
  tools.Append(iBody2);
  // iBody1 is the operand and iBody2 the single tool; iTopData is passed on as given.
  ZOVDynBoolean b(iFactory, iTopData, ZOVBooleanIntersection, iBody1, tools);
  b.Run();
  return b.GetResult();
}
