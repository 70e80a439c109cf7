// Children of a shell in the specification tree: faces shown, parameters hidden, skins under code 2.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"


class ZOVPrtShellSVChild : public ZOVPrtSkinFamilySVChild<ZOVKeySetPym::GetKeyShellShellSkin> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtShellSVChild, BOAImplementation, ZOVISpecVisibleChild, "Shell");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtShellSVChild);

