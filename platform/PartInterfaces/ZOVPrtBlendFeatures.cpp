// Edge fillets and chamfers are the blends whose corners make typed intersection edges.
#include "ZOVISpecObject.h"
#include "ZOVIChamfer.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVMfIntersectionEdgeServices.h"

namespace {
bool IsBlend(ZOVBaseUnknown* iFeature) { return ZOVIEdgeFillet_var(iFeature) || ZOVIChamfer_var(iFeature); }
const bool kBlendTest = (ZOVMfSetBlendFeatureTest(&IsBlend), true);
}  // namespace
