// Update-data collector of the align: a basic analysis.
#include "ZOVPrtSuSplitAdapters.h"

class ZOVEMbiUpdateDataCollectorPrtAlign : public ZOVPrtSuSplitCollector {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEMbiUpdateDataCollectorPrtAlign, DataExtension, ZOVEMbiUpdateDataCollectorAdpt, "Align");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, ZOVEMbiUpdateDataCollectorPrtAlign);
