// Blend vertices of an edge fillet: a corner where filleted edges meet, with one setback per edge.
#include <memory>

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
#include "ZOVToleranceServices.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIMfPointOnEdge.h"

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

  // The corner the setbacks' edges all meet at, nearest the last setback's point when several do;
  // the point left as it was when none does.
  HRESULT GetVertexPoint(ZOVMathPoint& oPoint) override {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    ZOVMathPoint last(0, 0, 0);
    if (setbacks.Size()) LastPoint(setbacks[setbacks.Size()], last);
    ZOVISpecObject_var spec(GetImpl());
    ZOVPrtSetbackCorners corners;
    ZOVPrtConnectSetbackEdges(setbacks, ZOVIPrtContainer_var(spec ? spec->GetFeatContainer().get() : nullptr), corners);
    ZOVListPtrZOVVertex* vertices = corners.vertices.get();
    const ZOVRawCollint& counts = corners.counts;
    ZOVVertex* nearest = nullptr;
    for (int k = 1; vertices && k <= vertices->Size() && k <= counts.Size(); ++k) {
      ZOVVertex* v = (*vertices)[k];
      if (counts[k] != setbacks.Size() || !v) continue;
      if (!nearest || v->GetMathPoint().DistanceTo(last) < nearest->GetMathPoint().DistanceTo(last)) nearest = v;
    }
    if (nearest) oPoint = nearest->GetMathPoint();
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
  // Where the setback's constraint point stands; an error reading it leaves the point.
  static void LastPoint(const ZOVISpecObject_var& iSetback, ZOVMathPoint& ioPoint) {
    ZOVISpecAttrAccess_var access(iSetback.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySetBackFilletCst();
    ZOVIPrtFilletCst_var cst(access && access->TestAttributeValue(key) ? access->GetSpecObject(key).get() : nullptr);
    ZOVISpecObject_var element, edge, point, radius;
    if (!cst || FAILED(cst->GetInputs(element, edge, point, radius))) return;
    ZOVIMfPointOnEdge_var onEdge(point.get());
    ZOVEdge* at = nullptr;
    double parameter = 0.0;
    try {
      if (onEdge) onEdge->GetPointOnEdge(ioPoint, at, parameter);
    } catch (ZOVError* e) {
      e->Flush();
    }
  }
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
