// Volume behaviour of the split: a volume in context 4.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEPrtSplitBehavior2 : public ZOVPrtVolumeContextBehavior2<ZOVPrtSplitContext> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtSplitBehavior2, BOAImplementation, ZOVIMf3DBehavior2, "Split");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVEPrtSplitBehavior2);
