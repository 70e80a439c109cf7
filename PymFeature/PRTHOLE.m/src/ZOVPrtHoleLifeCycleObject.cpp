// Removal of a hole: a default thread-standard table only it uses goes with it. Geometric
// standards are held by name, never as a table of the part, so they leave nothing to detach.
#include "ZOVIPrtHole.h"
#include "ZOVPrtStandardLifeCycleAdapter.h"

class ZOVPrtHoleLifeCycleObject : public ZOVPrtStandardLifeCycleAdapter {
  ZOVDeclareClass;

 protected:
  ZOVISpecObject_var StandardTable() override {
    if (!ZOVIPrtHole_var(GetImpl())) return ZOVISpecObject_var();
    return ThreadStandardTable();
  }
};

ZOVImplementClass(ZOVPrtHoleLifeCycleObject, BOAImplementation, ZOVPrtStandardLifeCycleAdapter, "Hole");
ZOVImplementBOA(LifeCycleObject, ZOVPrtHoleLifeCycleObject);
