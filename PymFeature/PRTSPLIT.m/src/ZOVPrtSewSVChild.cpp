// Children of a sew surface in the specification tree: topology references shown, its surface
// classified as a B-rep child.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVPrtSewSVChild : public ZOVPrtSuSplitSVChild<ZOVKeySetPym::GetKeySewSurfaceSplitPlane, true> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtSewSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "SewSurface");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtSewSVChild);
