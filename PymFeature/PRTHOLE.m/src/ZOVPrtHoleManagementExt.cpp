// The hole's hole-management answer: the adapter's, on the hole.
#include "ZOVPrtAdapterHoleManagement.h"

class ZOVPrtHoleManagementExt : public ZOVPrtAdapterHoleManagement {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtHoleManagementExt, BOAImplementation, ZOVPrtAdapterHoleManagement, "Hole");
ZOVImplementBOA(ZOVIPrtHoleManagement, ZOVPrtHoleManagementExt);
