// Update-data collector of the sew surface: a basic analysis.
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEMbiUpdateDataCollectorPrtSewing : public ZOVPrtSuSplitCollector {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEMbiUpdateDataCollectorPrtSewing, DataExtension, ZOVEMbiUpdateDataCollectorAdpt, "SewSurface");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, ZOVEMbiUpdateDataCollectorPrtSewing);
