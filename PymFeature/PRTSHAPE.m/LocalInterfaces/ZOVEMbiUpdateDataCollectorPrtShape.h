#ifndef ZOVEMbiUpdateDataCollectorPrtShape_h
#define ZOVEMbiUpdateDataCollectorPrtShape_h
// Update-data collector of the trim, thick-surface, shell, remove-face and face-fillet features:
// the host's collector with the basic analysis.
#include "ZOVMfInOutBases.h"

class ZOVEMbiUpdateDataCollectorPrtShape : public ZOVEMbiUpdateDataCollectorAdpt {
  ZOVDeclareClass;

 public:
  ZOVEMbiUpdateDataCollectorPrtShape();
  ~ZOVEMbiUpdateDataCollectorPrtShape() override;
  // ZOVMbiUpdateDataCollector_Analyze_Basic.
  int GetAnalyzeMode() override;
};

#endif
