// After a copy: a thread or threaded hole whose standard table belongs to another part takes this
// part's table of the same standard, and an old metric description is upgraded.
#include "ZOVIMechanicalInstanciate.h"
#include "ZOVIPrtContainer.h"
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
    if (!ts || threaded == 0) return;
    ZOVISpecObject_var table;
    ts->GetStandardTable(table);
    if (!table) return;
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
    ZOVISpecObject_var home = part ? part->GetAttributeHolder() : ZOVISpecObject_var();
    ZOVISpecObject_var owner = table->GetFather();
    if (home && owner.get() == home.get()) return;
    ts->RerouteThreadStandardInNewPart(table);
    ts->RerouteMetricStandardCreatedBeforeYorl();
  }
};

ZOVImplementClassExtending(ZOVPrtThreadInstanciate, DataExtension, ZOVBaseUnknown, "Hole", "Thread");
ZOVImplementTIE(ZOVIMechanicalInstanciate, ZOVPrtThreadInstanciate);
