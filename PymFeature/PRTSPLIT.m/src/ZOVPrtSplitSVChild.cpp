// Children of a split in the specification tree: topology references shown, its splitting element
// classified as a B-rep child.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVPrtSplitSVChild : public ZOVPrtSuSplitSVChild<ZOVKeySetPym::GetKeySplitSplitPlane, true> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtSplitSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Split");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtSplitSVChild);
