// After a copy: a hole whose geometric standard, or a thread or threaded hole whose standard table,
// belongs to another part takes this part's table of the same standard, and an old metric
// description is upgraded.
#include "ZOVIMechanicalInstanciate.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISpecObject.h"

class ZOVPrtThreadInstanciate : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  void PostInstanciate(ZOVBaseUnknown*) {
    ZOVIPrtThreadStandard_var ts(GetImpl());
    int threaded = -1;
    if (ts) ts->IsElementThreaded(threaded);
    ZOVIPrtHoleManagement_var management(GetImpl());
    ZOVISpecObject_var geometric, table;
    if (management) management->GetGeometricStandard(geometric);
    if (threaded == 0 && !geometric) return;
    table = geometric;
    if (!table && ts) ts->GetStandardTable(table);
    if (!table) return;
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
    ZOVISpecObject_var home = part ? part->GetAttributeHolder() : ZOVISpecObject_var();
    ZOVISpecObject_var owner = table->GetFather();
    // Thread tables hang on the part's hole data, geometric ones on the part feature.
    ZOVISpecObject_var partFeature = container ? container->GetPart() : ZOVISpecObject_var();
    if (owner && ((home && owner.get() == home.get()) || (geometric && partFeature && owner.get() == partFeature.get())))
      return;
    if (geometric) {
      management->RerouteGeometricStandardInNewPart(geometric);
      return;
    }
    if (!ts) return;
    ts->RerouteThreadStandardInNewPart(table);
    ts->RerouteMetricStandardCreatedBeforeYorl();
  }
};

ZOVImplementClassExtending(ZOVPrtThreadInstanciate, DataExtension, ZOVBaseUnknown, "Hole", "Thread");
ZOVImplementTIE(ZOVIMechanicalInstanciate, ZOVPrtThreadInstanciate);
