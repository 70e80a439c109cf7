// 3D behaviour of the shell: a shape and not a solid exactly when it works on a volume.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"


class ZOVPrtShellBehaviorImpl : public ZOVPrtContextBehavior<ZOVKeySetPym::GetKeyShellShellContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtShellBehaviorImpl, BOAImplementation, ZOVMf3DBehaviorImpl, "Shell");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtShellBehaviorImpl);

