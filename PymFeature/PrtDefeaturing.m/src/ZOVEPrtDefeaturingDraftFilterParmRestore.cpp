// Parameter restore of the defeaturing's draft filter: the default range, then the single "MaxWallThickness".
#include "ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore.h"

class ZOVEPrtDefeaturingDraftFilterParmRestore : public ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore {
  ZOVDeclareClass;

 public:
  void RestoreParameters() override {
    ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RestoreParameters();
    RestoreSingleParameter(ZOVUnicodeString("MaxWallThickness"));
  }
};

ZOVImplementClassExtending(ZOVEPrtDefeaturingDraftFilterParmRestore, BOAImplementation,
                           ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore, "DefeaturingDraftFilter");
ZOVImplementBOA(ZOVIParmRestore, ZOVEPrtDefeaturingDraftFilterParmRestore);
