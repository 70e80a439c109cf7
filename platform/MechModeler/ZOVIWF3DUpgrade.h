#ifndef ZOVIWF3DUpgrade_h
#define ZOVIWF3DUpgrade_h
// Upgrade of a wireframe element's stored data: whether the element needs one (0: none).
#include "ZOVInterface.h"

#define ZOVIWF3DUpgrade_OPS(X) X(int, NeedsUpgrade, (), ())
#define ZOVIWF3DUpgrade_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIWF3DUpgrade_OPS(X)
ZOVDeclareInterface(ZOVIWF3DUpgrade, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIWF3DUpgrade_OPS, "")

#endif
