// A pattern converts to a datum as any surface-design feature.
#include "ZOVGmoDatumAdapter.h"

class ZOVPrtPattDatum : public ZOVGmoDatumAdapter {
  ZOVDeclareClass;
};

ZOVImplementClassExtending(ZOVPrtPattDatum, BOAImplementation, ZOVGmoDatumAdapter, "RectPattern", "CircPattern",
                           "UserPattern");
ZOVImplementBOA(ZOVILudDatum, ZOVPrtPattDatum);
