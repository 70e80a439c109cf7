// Children of a thickness skin: its face shown, its offset hidden.

#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtThickSkinSVChild : public ZOVPrtSkinOwnSVChild {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtThickSkinSVChild, BOAImplementation, ZOVISpecVisibleChild, "ThickSkin");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtThickSkinSVChild);

