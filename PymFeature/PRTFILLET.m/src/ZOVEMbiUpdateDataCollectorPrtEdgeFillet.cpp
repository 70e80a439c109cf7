// Update-data collector of the edge fillet: the host's collector, analysing input handles,
// parameters and relations and B-rep references besides the basic analysis.
#include "ZOVMfInOutBases.h"

class ZOVEMbiUpdateDataCollectorPrtEdgeFillet : public ZOVEMbiUpdateDataCollectorAdpt {
  ZOVDeclareClass;

 public:
  int GetAnalyzeMode() override {
    return ZOVMbiUpdateDataCollector_Analyze_InputHandle | ZOVMbiUpdateDataCollector_Analyze_ParamAndRelation |
           ZOVMbiUpdateDataCollector_Analyze_BREP | ZOVMbiUpdateDataCollector_Analyze_Basic;
  }
};

ZOVImplementClass(ZOVEMbiUpdateDataCollectorPrtEdgeFillet, DataExtension, ZOVEMbiUpdateDataCollectorAdpt, "EdgeFillet");
ZOVImplementBOA(ZOVIMbiUpdateDataCollector, ZOVEMbiUpdateDataCollectorPrtEdgeFillet);
