// Relimitation of a body by a solid.
#include "ZOVTopBooleanOperator.h"

ZOVBody* ZOVTopBooleanOperator::RelimitBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSolid, ZOVBody* iBody,
                                            int iInside) {
  if (!iFactory || !iSolid || !iBody) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVListPtrZOVBody tools;
  tools.Append(iSolid);
  ZOVDynBoolean b(iFactory, iTopData, iInside ? ZOVBooleanIntersection : ZOVBooleanRemoval, iBody, tools);
  b.Run();
  return b.GetResult();
}
