// Update-data collector of the boolean operations between bodies: the host's collector with the
// basic analysis.
#include "ZOVMfInOutBases.h"

class ZOVEMbiUpdateDataCollectorPrtBooleanOperation : public ZOVEMbiUpdateDataCollectorAdpt {
  ZOVDeclareClass;

 public:
  int GetAnalyzeMode() override { return ZOVMbiUpdateDataCollector_Analyze_Basic; }
};

ZOVImplementClassExtending(ZOVEMbiUpdateDataCollectorPrtBooleanOperation, DataExtension, ZOVIMbiUpdateDataCollector,
                           "Assemble", "Add", "Remove", "Intersect");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, ZOVEMbiUpdateDataCollectorPrtBooleanOperation);
