// Children of an align in the specification tree: its element classified as a B-rep child.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVPrtAlignSVChild : public ZOVPrtSuSplitSVChild<ZOVKeySetPym::GetKeyAlignSplitPlane, false> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtAlignSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Align");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtAlignSVChild);
