// Corner vertices of a chamfer: the corner where three chamfered edges meet, one setback per edge.
#include "ZOVClassMacros.h"
#include "ZOVPrtCornerSetbacks.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtTopologyServices.h"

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

  // The last of the vertices that the edges of all the setbacks reach; the point left as it was when
  // none does.
  HRESULT GetVertexPosition(ZOVMathPoint& oPoint) {
    const int n = GetSetBackCount();
    ZOVListValZOVISpecObject_var setbacks;
    GetSetBacks(setbacks);
    ZOVISpecObject_var spec(GetImpl());
    ZOVPrtSetbackCorners corners;
    ZOVPrtConnectSetbackEdges(setbacks, ZOVIPrtContainer_var(spec ? spec->GetFeatContainer().get() : nullptr), corners,
                              false);
    ZOVListPtrZOVVertex* vertices = corners.vertices.get();
    for (int k = 1; vertices && k <= vertices->Size() && k <= corners.counts.Size(); ++k)
      if (corners.counts[k] == n && (*vertices)[k]) oPoint = (*vertices)[k]->GetMathPoint();
    return S_OK;
  }

 protected:
  ZOVISpecAttrKey* SetbackKey() override { return ZOVKeySetPym::GetKeyCornerVertexCornerSetbackList(); }
};

ZOVImplementClass(ZOVPrtCornerVertex, BOAImplementation, ZOVPrtCornerSetbacks, "CornerVertex");
ZOVImplementBOA(ZOVIPrtBlendVertex, ZOVPrtCornerVertex);
