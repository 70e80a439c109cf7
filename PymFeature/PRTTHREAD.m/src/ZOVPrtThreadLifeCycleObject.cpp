// Removal of a thread: a default standard table only it uses goes with it.
#include "ZOVIPrtThread.h"
#include "ZOVPrtStandardLifeCycleAdapter.h"

class ZOVPrtThreadLifeCycleObject : public ZOVPrtStandardLifeCycleAdapter {
  ZOVDeclareClass;

 protected:
  ZOVISpecObject_var StandardTable() override {
    if (!ZOVIPrtThread_var(GetImpl())) return ZOVISpecObject_var();
    return ThreadStandardTable();
  }
};

ZOVImplementClass(ZOVPrtThreadLifeCycleObject, BOAImplementation, ZOVPrtStandardLifeCycleAdapter, "Thread");
ZOVImplementBOA(LifeCycleObject, ZOVPrtThreadLifeCycleObject);
