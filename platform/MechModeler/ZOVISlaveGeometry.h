#ifndef ZOVISlaveGeometry_h
#define ZOVISlaveGeometry_h
// Slave geometry: a feature whose geometry follows a master feature (none by default).
#include "ZOVSpecTypes.h"

#define ZOVISlaveGeometry_OPS(X)                                           \
  X(int, IsSlave, (ZOVISpecObject_var & oMaster), (oMaster))               \
  X(int, IsSlaveTo, (ZOVISpecObject * iMaster), (iMaster))
#define ZOVISlaveGeometry_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISlaveGeometry_OPS(X)
ZOVDeclareInterface(ZOVISlaveGeometry, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISlaveGeometry_OPS, "")

#endif
