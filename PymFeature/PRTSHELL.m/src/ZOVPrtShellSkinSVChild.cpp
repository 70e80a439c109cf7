// Children of a shell skin: its face shown, its thicknesses hidden.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"


class ZOVPrtShellSkinSVChild : public ZOVPrtSkinOwnSVChild {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtShellSkinSVChild, BOAImplementation, ZOVISpecVisibleChild, "ShellSkin");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtShellSkinSVChild);

