// The knowledge publisher of the ranged defeaturing filters: the host's, with nothing of its own.
#include "ZOVIVogCheck.h"
#include "ZOVMfOtherParmPublisherExt.h"

class ZOVEPrtDefeaturingBaseFilterWithRangeParmPublisher : public ZOVMfOtherParmPublisherExt {
  ZOVDeclareClass;
};

ZOVImplementClassExtending(ZOVEPrtDefeaturingBaseFilterWithRangeParmPublisher, CodeExtension,
                           ZOVMfOtherParmPublisherExt, "DefeaturingBaseFilterWithLengthRange",
                           "DefeaturingBaseFilterWithAngleRange");
ZOVImplementTIE(ZOVIAllowUserInfo, ZOVEPrtDefeaturingBaseFilterWithRangeParmPublisher);
ZOVImplementTIE(ZOVIParmPublisher, ZOVEPrtDefeaturingBaseFilterWithRangeParmPublisher);
