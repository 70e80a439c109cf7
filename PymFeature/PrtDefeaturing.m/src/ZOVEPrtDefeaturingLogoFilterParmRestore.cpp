// Parameter restore of the defeaturing's logo filter: the default range, then the range "Height".
#include "ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore.h"

class ZOVEPrtDefeaturingLogoFilterParmRestore : public ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore {
  ZOVDeclareClass;

 public:
  void RestoreParameters() override {
    ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RestoreParameters();
    RestoreRange(ZOVUnicodeString("Height"));
  }
};

ZOVImplementClassExtending(ZOVEPrtDefeaturingLogoFilterParmRestore, BOAImplementation,
                           ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore, "DefeaturingLogoFilter");
ZOVImplementBOA(ZOVIParmRestore, ZOVEPrtDefeaturingLogoFilterParmRestore);
