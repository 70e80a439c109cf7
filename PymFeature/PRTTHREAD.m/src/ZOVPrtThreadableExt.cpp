// Threads and threaded holes answer ZOVIPrtThreadable; a hole that is not threaded does not.
#include "ZOVINewHole.h"
#include "ZOVIPrtThreadable.h"
#include "ZOVClassMacros.h"

class ZOVPrtThreadableExt : public virtual ZOVIPrtThreadable {
  ZOVDeclareClass;
};

// 0 for a hole whose thread type is 0, else 1.
extern "C" ZOV_EXPORT int ZOVPrtThreadableCond(ZOVBaseUnknown* iObject) {
  ZOVINewHole_var hole(iObject);
  if (!hole) return 1;
  int type = 0;
  hole->GetThreadType(type);
  return type == 0 ? 0 : 1;
}

ZOVImplementClassExtending(ZOVPrtThreadableExt, BOAImplementation, ZOVBaseUnknown, "Thread", "Hole");
ZOVImplementBOA(ZOVIPrtThreadable, ZOVPrtThreadableExt);
ZOVImplementConditional("ZOVPrtThreadableExt", ZOVIPrtThreadable, ZOVPrtThreadableCond);
