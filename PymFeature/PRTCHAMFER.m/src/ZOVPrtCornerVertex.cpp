// Corner vertices of a chamfer: the corner where three chamfered edges meet, one setback per edge.
#include "ZOVClassMacros.h"
#include "ZOVPrtCornerSetbacks.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

class ZOVPrtCornerVertex : public ZOVPrtCornerSetbacks {
  ZOVDeclareClass;

 public:
  HRESULT CreateSetBacks(ZOVVertex** iVertex, const ZOVListValZOVISpecObject_var& iEdges, double* iLength,
                         ZOVBaseUnknown_var*) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtPrivateFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    if (!factory || !iEdges.Size() || !iVertex || !iLength) return E_FAIL;
    return MakeSetBacks(*iVertex, iEdges, *iLength, [&] { return factory->CreateCornerSetback(); }, false);
  }

  HRESULT ComputeDefaultSetBacks(ZOVBaseUnknown_var*) { return 0; }

 protected:
  ZOVISpecAttrKey* SetbackKey() override { return ZOVKeySetPym::GetKeyCornerVertexCornerSetbackList(); }
};

ZOVImplementClass(ZOVPrtCornerVertex, BOAImplementation, ZOVPrtCornerSetbacks, "CornerVertex");
ZOVImplementBOA(ZOVIPrtBlendVertex, ZOVPrtCornerVertex);
