// Children of a thread in the specification tree: B-rep references and its support depth and
// diameter shown, its other parameters and its support, limit and bottom limit hidden.
#include "ZOVIMfBRep.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtKnowledgeServices.h"

// Decides whether a child is shown (code 1) or hidden (code 0) by a chain of tests: B-rep
// reference, parameter, then the thread's own inputs. The first test that matches settles the
// code, and a child that matches none is left to the adapter base.
class ZOVPrtThreadSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, S_OK;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (ZOVIVogParm_var parm{iChild.get()}) {
      oCode = 0;
      for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyThreadSupportDepth(), ZOVKeySetPym::GetKeyThreadSupportDiameter()}) {
        ZOVIVogParm_var shown;
        // Compared by implementation object, since two handles on one parameter need not be the
        // same pointer. A key whose parameter cannot be read leaves the code at 0.
        if (access && SUCCEEDED(GetHeldParm(access, key, shown)) && shown && shown->GetImpl() == parm->GetImpl()) oCode = 1;
      }
      return S_OK;
    }
    ZOVListValZOVISpecObject_var inputs;
    if (ZOVIThread_var thread{GetImpl()}) {
      ZOVISpecObject_var support, limit, bottom;
      thread->GetSupport(support);
      thread->GetLimit(limit);
      thread->GetBottomLimit(bottom);
      // Unset inputs stay out of the list, so the child is compared with real ones.
      for (const ZOVISpecObject_var& s : {support, limit, bottom})
        if (s) inputs.Append(s);
    }
    if (IsAmong(iChild, inputs)) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtThreadSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Thread");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtThreadSVChild);
