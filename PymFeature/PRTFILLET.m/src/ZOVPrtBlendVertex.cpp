// Blend vertices of an edge fillet: a corner where filleted edges meet, with one setback per edge.
#include "ZOVClassMacros.h"
#include "ZOVPrtCornerSetbacks.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

class ZOVPrtBlendVertex : public ZOVPrtCornerSetbacks {
  ZOVDeclareClass;

 public:
  // One setback per edge, each at the length; the first that cannot be set up stops the others
  // (E_FAIL). Then the default offsets.
  HRESULT Initialize(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges, double& iLength, ZOVISpecObject_var) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    if (!factory) return E_FAIL;
    if (CreateSetbacks(iVertex, iEdges, iLength, [&] { return factory->CreateSetBack(); }, true) == E_FAIL && iEdges.Size())
      return E_FAIL;
    return ComputeDefaultSetbacks();
  }

  // Setbacks are absolute here (no operator computes relative ones): every offset back to 0 and
  // every value placed again.
  int ComputeDefaultSetbacks() {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      if (!setback) continue;
      if (ZOVISpecAttribute_var offset = setbacks[i]->GetAttribute("OffsetValue")) offset->SetDouble(0.0);
      double value = setback->GetValue();
      setback->SetValue(value, 1, 0);
    }
    return S_OK;
  }

 protected:
  ZOVISpecAttrKey* SetbackKey() override { return ZOVKeySetPym::GetKeyBlendVertexSetBackList(); }
};

ZOVImplementClass(ZOVPrtBlendVertex, BOAImplementation, ZOVPrtCornerSetbacks, "BlendVertex");
ZOVImplementBOA(ZOVIPrtBlendVertex, ZOVPrtBlendVertex);
