#ifndef ZOVMfFeatureTags_h
#define ZOVMfFeatureTags_h
// The decimal tag of a feature (the "#N" its cells' names begin with) and the feature of a tag: what
// etiquettes of pattern instances are written with.
#include "ZOVSpecTypes.h"

// The feature's tag, given on first use and kept for its life; 0 for an object without procedural
// report.
ZOV_EXPORT int ZOVMfGetDiezele(ZOVBaseUnknown* iFeature);
// The member of that tag in the container of iContext (any of its members, or the container itself);
// null when there is none.
ZOV_EXPORT ZOVISpecObject_var ZOVMfFindSpecObject(int iTag, ZOVBaseUnknown* iContext);

#endif
