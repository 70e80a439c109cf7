// The defeaturing's knowledge publisher: the host's, with nothing of its own.
#include "ZOVIVogCheck.h"
#include "ZOVMfOtherParmPublisherExt.h"

class ZOVEPrtDefeaturingParmPublisher : public ZOVMfOtherParmPublisherExt {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtDefeaturingParmPublisher, CodeExtension, ZOVMfOtherParmPublisherExt, "Defeaturing");
ZOVImplementTIE(ZOVIAllowUserInfo, ZOVEPrtDefeaturingParmPublisher);
ZOVImplementTIE(ZOVIParmPublisher, ZOVEPrtDefeaturingParmPublisher);
