// Volume behaviour of the thickness: a volume in context 4.

#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtThickBehavior2Impl : public ZOVPrtContextBehavior2<ZOVKeySetPym::GetKeyThicknessThickContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtThickBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "Thickness");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtThickBehavior2Impl);

