#ifndef ZOVMfFeatureTags_h
#define ZOVMfFeatureTags_h
// The decimal tag of a feature (the "#N" its cells' names begin with) and the feature of a tag: what
// etiquettes of pattern instances are written with.
#include "ZOVINamingContext.h"
#include "ZOVSpecTypes.h"

// The feature's tag, given on first use and kept for its life; 0 for an object without procedural
// report.
ZOV_EXPORT int ZOVMfGetDiezele(ZOVBaseUnknown* iFeature);
// The feature of that tag in the naming context; null when it names none or without context. iScope
// 0 (the only one there is): the context's own members.
ZOV_EXPORT ZOVISpecObject_var ZOVMfFindSpecObject(int iTag, ZOVINamingContext* iContext, int iScope);
// The naming context of the container of iObject (any of its members, or the container itself);
// null when that container has none.
ZOV_EXPORT ZOVINamingContext_var ZOVMfGetNamingContext(ZOVBaseUnknown* iObject);
// The same search in the naming context of iObject's container.
ZOV_EXPORT ZOVISpecObject_var ZOVMfFindSpecObject(int iTag, ZOVBaseUnknown* iObject);

#endif
