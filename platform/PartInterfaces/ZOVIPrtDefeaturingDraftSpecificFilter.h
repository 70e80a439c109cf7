#ifndef ZOVIPrtDefeaturingDraftSpecificFilter_h
#define ZOVIPrtDefeaturingDraftSpecificFilter_h
// The pulling direction of a defeaturing draft filter: an element (a B-rep reference to a planar face
// or a line edge, aggregated under the filter) and a tolerance angle.
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtDefeaturingDraftSpecificFilter_OPS(X)                                     \
  X(HRESULT, SetPullingDirection, (const ZOVISpecObject_var& iElement), (iElement))     \
  X(void, GetPullingDirection, (ZOVISpecObject_var & oElement), (oElement))            \
  X(void, GetPullingDirToleranceAngle, (ZOVIVogParm_var & oAngle), (oAngle))
#define ZOVIPrtDefeaturingDraftSpecificFilter_ALLOPS(X) \
  ZOVBaseUnknown_ALLOPS(X) ZOVIPrtDefeaturingDraftSpecificFilter_OPS(X)
ZOVDeclareInterface(ZOVIPrtDefeaturingDraftSpecificFilter, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtDefeaturingDraftSpecificFilter_OPS, "")

#endif
