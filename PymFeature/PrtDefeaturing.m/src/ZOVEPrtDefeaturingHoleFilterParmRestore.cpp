// Parameter restore of the defeaturing's hole filter: the default range, and at the newer level the range "Depth".
#include "ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore.h"

class ZOVEPrtDefeaturingHoleFilterParmRestore : public ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore {
  ZOVDeclareClass;

 public:
  void RestoreParameters() override {
    ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RestoreParameters();
    if (IsNewLevel()) RestoreRange(ZOVUnicodeString("Depth"));
  }
};

ZOVImplementClassExtending(ZOVEPrtDefeaturingHoleFilterParmRestore, BOAImplementation,
                           ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore, "DefeaturingHoleFilter");
ZOVImplementBOA(ZOVIParmRestore, ZOVEPrtDefeaturingHoleFilterParmRestore);
