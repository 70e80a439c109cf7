// Removal of a hole: a default standard table only it uses goes with it, its thread standard's
// table when it holds one, else its geometric standard's.
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtStandardLifeCycleAdapter.h"

class ZOVPrtHoleLifeCycleObject : public ZOVPrtStandardLifeCycleAdapter {
  ZOVDeclareClass;

 protected:
  ZOVISpecObject_var StandardTable() override {
    if (!ZOVIPrtHole_var(GetImpl())) return ZOVISpecObject_var();
    return ThreadStandardTable();
  }
  void CleanDefaultStandard(ZOVISpecObject_var& ioTable, unsigned char& oDetached) override {
    ZOVPrtStandardLifeCycleAdapter::CleanDefaultStandard(ioTable, oDetached);
    if (ioTable) return;
    ZOVIPrtHoleManagement_var management(GetImpl());
    ZOVISpecObject_var hole(GetImpl());
    if (management) management->GetGeometricStandard(ioTable);
    if (ioTable && hole) CleanDefaultGeomStandardInPart(hole, ioTable, oDetached);
  }
};

ZOVImplementClass(ZOVPrtHoleLifeCycleObject, BOAImplementation, ZOVPrtStandardLifeCycleAdapter, "Hole");
ZOVImplementBOA(LifeCycleObject, ZOVPrtHoleLifeCycleObject);
