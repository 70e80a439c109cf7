// Children of a thickness in the specification tree: faces shown, parameters hidden, skins under
// code 2.

#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtThickSVChild : public ZOVPrtSkinFamilySVChild<ZOVKeySetPym::GetKeyThicknessThickSkin> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtThickSVChild, BOAImplementation, ZOVISpecVisibleChild, "Thickness");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtThickSVChild);

