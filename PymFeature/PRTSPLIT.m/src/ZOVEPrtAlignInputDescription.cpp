// Input description of the align: it modifies its main input, unless it has none or is a shape kept apart.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEPrtAlignInputDescription : public ZOVPrtMainInputDescription {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtAlignInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "Align");
ZOVImplementBOA(ZOVIInputDescription, ZOVEPrtAlignInputDescription);
