// Blend vertices of an edge fillet: a corner where filleted edges meet, with one setback per edge.
#include "ZOVClassMacros.h"
#include "ZOVPrtCornerSetbacks.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIPrtFilletCst.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

class ZOVPrtBlendVertex : public ZOVPrtCornerSetbacks {
  ZOVDeclareClass;

 public:
  // One setback per edge, each at the length; the first that cannot be set up stops the others. Then
  // the default offsets, whose answer is the answer.
  HRESULT Initialize(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges, double& iLength, ZOVISpecObject_var) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    if (!factory) return E_FAIL;
    CreateSetbacks(iVertex, iEdges, iLength, [&] { return factory->CreateSetBack(); }, true);
    return ComputeDefaultSetbacks();
  }

  // No operator computes relative defaults here: every offset is 0 and every value placed again with
  // the setback's stored orientation.
  int ComputeDefaultSetbacks() {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      if (!setback) continue;
      double value = setback->GetValue(), offset = 0.0;
      setback->SetOffsetValue(nullptr, offset);
      setback->SetValue(value, 1, 0);
    }
    return S_OK;
  }

  // The value parameters of the setbacks the user sets: those whose constraint takes no input element,
  // up to the first setback without constraint or value.
  HRESULT GetSetbackParms(ZOVListValZOVISpecObject_var& ioParms) override {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      ZOVISpecObject_var point, parm;
      if (!setback || setback->GetEdgeAndParm(point, parm) == E_FAIL) break;
      if (!DrivenByAnElement(setbacks[i])) ioParms.Append(parm);
    }
    return S_OK;
  }

 protected:
  ZOVISpecAttrKey* SetbackKey() override { return ZOVKeySetPym::GetKeyBlendVertexSetBackList(); }

 private:
  static bool DrivenByAnElement(const ZOVISpecObject_var& iSetback) {
    ZOVISpecAttrAccess_var access(iSetback.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySetBackFilletCst();
    ZOVIPrtFilletCst_var cst(access && access->TestAttributeValue(key) ? access->GetSpecObject(key).get() : nullptr);
    ZOVISpecObject_var element, edge, point, radius;
    return cst && SUCCEEDED(cst->GetInputs(element, edge, point, radius)) && element;
  }
};

ZOVImplementClass(ZOVPrtBlendVertex, BOAImplementation, ZOVPrtCornerSetbacks, "BlendVertex");
ZOVImplementBOA(ZOVIPrtBlendVertex, ZOVPrtBlendVertex);
