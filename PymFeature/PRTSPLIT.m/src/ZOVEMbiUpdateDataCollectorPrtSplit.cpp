// Update-data collector of the split: a basic analysis.
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEMbiUpdateDataCollectorPrtSplit : public ZOVPrtSuSplitCollector {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEMbiUpdateDataCollectorPrtSplit, DataExtension, ZOVEMbiUpdateDataCollectorAdpt, "Split");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, ZOVEMbiUpdateDataCollectorPrtSplit);
