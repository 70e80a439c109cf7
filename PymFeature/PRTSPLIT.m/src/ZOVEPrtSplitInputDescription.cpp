// Input description of the split: it modifies its main input, unless it has none or is a shape kept apart.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEPrtSplitInputDescription : public ZOVPrtMainInputDescription {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtSplitInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "Split");
ZOVImplementBOA(ZOVIInputDescription, ZOVEPrtSplitInputDescription);
