// Parameter restore of the defeaturing's fillet filter: the default range, the ribbon ranges while they are
// filtered, and at the newer level the single "WallMaxThickness".
#include "ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore.h"
#include "ZOVPrtSwitches.h"

class ZOVEPrtDefeaturingFilletFilterParmRestore : public ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore {
  ZOVDeclareClass;

 public:
  void RestoreParameters() override {
    ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RestoreParameters();
    if (ZOVPrtSwitch(ZOVSwitch_prt_defeaturing_fillet_angleandlength) != 0) {
      RestoreRange(ZOVUnicodeString("RibbonAngle"));
      RestoreRange(ZOVUnicodeString("RibbonLength"));
    }
    if (IsNewLevel()) RestoreSingleParameter(ZOVUnicodeString("WallMaxThickness"));
  }
};

ZOVImplementClassExtending(ZOVEPrtDefeaturingFilletFilterParmRestore, BOAImplementation,
                           ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore, "DefeaturingFilletFilter");
ZOVImplementBOA(ZOVIParmRestore, ZOVEPrtDefeaturingFilletFilterParmRestore);
