// Volume behaviour of the shell: a volume in context 4.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"


class ZOVPrtShellBehavior2Impl : public ZOVPrtContextBehavior2<ZOVKeySetPym::GetKeyShellShellContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtShellBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "Shell");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtShellBehavior2Impl);

