// Update-data collector of the draft: the host's collector with the basic analysis.
#include "ZOVMfInOutBases.h"

class ZOVEMbiUpdateDataCollectorPrtDraft : public ZOVEMbiUpdateDataCollectorAdpt {
  ZOVDeclareClass;

 public:
  int GetAnalyzeMode() override { return ZOVMbiUpdateDataCollector_Analyze_Basic; }
};

ZOVImplementClassExtending(ZOVEMbiUpdateDataCollectorPrtDraft, DataExtension, ZOVEMbiUpdateDataCollectorAdpt, "Draft",
                           "LudDraft");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, ZOVEMbiUpdateDataCollectorPrtDraft);
