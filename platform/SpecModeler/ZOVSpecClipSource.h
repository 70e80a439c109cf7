#ifndef ZOVSpecClipSource_h
#define ZOVSpecClipSource_h
// Clip sources: the containers that hold what a cut or copy took, until it is pasted. A
// container is one when its late type is ZOVSpecClipSourceType or a sub-type of it
// (ZOVSpecContainer::Create(name, ZOVSpecClipSourceType)); it is a feature container all the same.
#include "ZOVBaseUnknown.h"

#define ZOVSpecClipSourceType "ZOVClipSourceCont"

// 1 when the object is a clip source; 0 otherwise (null included).
ZOV_EXPORT int ZOVSpecIsClipSource(ZOVBaseUnknown* iContainer);

#endif
