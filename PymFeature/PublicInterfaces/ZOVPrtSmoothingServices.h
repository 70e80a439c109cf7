#ifndef ZOVPrtSmoothingServices_h
#define ZOVPrtSmoothingServices_h
// The smoothing attributes of an offset feature (shell, thickness), made when missing: the smoothing
// mode (0), the maximum-deviation parameter (0.1, range from 0, step 0.01; a child of the feature)
// and, when asked, the constant-thickness flag (0). E_FAIL without the feature's container
// parameter factory, children or attribute access; 0 otherwise.
#include "ZOVISpecObject.h"
#include "ZOVISpecAttrAccess.h"

ZOV_EXPORT HRESULT ZOVPrtInitSmoothingAttributes(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iSmoothingKey,
                                                 ZOVISpecAttrKey* iMaxDeviationKey, ZOVISpecAttrKey* iConstantKey);

#endif
