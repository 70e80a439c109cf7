// An edge fillet in a template copy: a fillet on one intersection edge resolved by its features
// (modes 2 and 10) takes that edge along with the components it duplicates, unless
// "Fillet_CCV_Murnfax_No" is set.
#include <memory>

#include "ZOVEnvironment.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVISpecObject.h"
#include "ZOVIUdfExternalView.h"
#include "ZOVMfIntersectionEdgeServices.h"

// Adds at most one object, the fillet's intersection edge, to the duplicated components, then lets
// the base adapter do the general work on the same lists. The adapter is called in every case, so
// a fillet that does not qualify gets its plain answer.
class ZOVPrtFilletUdfExternalView : public ZOVMmrUdfExternalViewAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetDuplicateComponentsAndExtParent(const ZOVListValZOVISpecObject_var& iComponents,
                                             ZOVListValZOVISpecObject_var*& ioDuplicated,
                                             ZOVListValZOVISpecObject_var*& ioParents, int iMode, int iOptions,
                                             ZOVListValZOVISpecObject_var*& ioObjects) override {
    ZOVUnicodeString unused;
    ZOVIEdgeFillet_var fillet(GetImpl());
    if (!ZOVGetEnvValue("Fillet_CCV_Murnfax_No", unused) && fillet) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> edges(fillet->GetObjectsToFillet());
      // Exactly one object must be filleted: with two, the edge is empty and nothing is added.
      ZOVIMfIntersectionEdge_var edge(edges && edges->Size() == 1 ? (*edges)[1].get() : nullptr);
      // Starting at 1, a value that does not qualify.
      int mode = 1;
      if (edge && SUCCEEDED(GetIntersectionResolveMode(edge, mode)) && (mode == 2 || mode == 10)) {
        // A list is allocated only if the caller passed none; otherwise the edge is appended to
        // the caller's own list, after what it already holds.
        if (!ioDuplicated) ioDuplicated = new ZOVListValZOVISpecObject_var;
        ioDuplicated->Append((*edges)[1]);
      }
    }
    return ZOVMmrUdfExternalViewAdapter::GetDuplicateComponentsAndExtParent(iComponents, ioDuplicated, ioParents,
                                                                            iMode, iOptions, ioObjects);
  }
};

ZOVImplementClass(ZOVPrtFilletUdfExternalView, DataExtension, ZOVMmrUdfExternalViewAdapter, "EdgeFillet");
ZOVImplementTIE(ZOVIUdfExternalView, ZOVPrtFilletUdfExternalView);
