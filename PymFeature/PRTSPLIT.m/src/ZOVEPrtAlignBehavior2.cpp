// Volume behaviour of the align: a volume in context 4.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEPrtAlignBehavior2 : public ZOVPrtVolumeContextBehavior2<ZOVPrtAlignContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtAlignBehavior2, BOAImplementation, ZOVIMf3DBehavior2, "Align");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVEPrtAlignBehavior2);
