// Blend vertices of an edge fillet: a corner where filleted edges meet, with one setback per edge.
#include <memory>
#include <vector>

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
#include "ZOVIEdgeFillet.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVVebbDynAdvancedFillet.h"
#include "ZOVTopData.h"

class ZOVPrtBlendVertex : public ZOVPrtCornerSetbacks {
  ZOVDeclareClass;

 public:
  // One setback per edge, each at the length; the first that cannot be set up stops the others. Then
  // the default offsets, whose answer is the answer.
  HRESULT CreateSetBacks(ZOVVertex** iVertex, const ZOVListValZOVISpecObject_var& iEdges, double* iParameter,
                         ZOVBaseUnknown_var* iFillet) {
    if (iEdges.Size()) {
      ZOVISpecObject_var spec(GetImpl());
      ZOVIPrtFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
      if (!factory || !iVertex || !iParameter) return E_FAIL;
      // Every setback reads the length through the caller's pointer.
      MakeSetBacks(*iVertex, iEdges, iParameter, [&] { return factory->CreateSetBack(); }, true);
    }
    return ComputeDefaultSetBacks(iFillet);
  }

  // Offsets of relative setbacks (the fillet's relative setback activation set): the distance along
  // each setback's edge where the fillet's round of that edge ends at the corner, less the setback's
  // value; 0 without relative setbacks or beyond the defaults found. Every value is then placed again
  // with the setback's stored orientation. E_FAIL, nothing changed, when the defaults do not answer
  // every ribbon.
  HRESULT ComputeDefaultSetBacks(ZOVBaseUnknown_var* iFillet) {
    ZOVMathPoint corner(0, 0, 0);
    GetVertexPosition(corner);
    ZOVListValZOVISpecObject_var setbacks;
    GetSetBacks(setbacks);
    std::vector<double> values;
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      values.push_back(setback ? setback->GetSetBackValue() : 0.0);
    }
    ZOVRawColldouble defaults;
    ZOVListPtrZOVEdge edges;
    if (FAILED(RelativeDefaults(iFillet, setbacks, values, corner, defaults, edges))) return E_FAIL;
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      if (!setback) continue;
      double value = values[i - 1], offset = 0.0;
      if (i > defaults.Size()) setback->SetOffsetValue(nullptr, &offset);
      else {
        ZOVListPtrZOVCell cells = EdgeCells(setbacks[i]);
        for (int k = 1; k <= defaults.Size() && k <= edges.Size(); ++k)
          if (cells.Locate(edges[k])) {
            offset = defaults[k] - value;
            setback->SetOffsetValue(nullptr, &offset);
            break;
          }
      }
      setback->SetSetBackValue(&value, 1, 0);
    }
    return S_OK;
  }

  // The corner the setbacks' edges all meet at, nearest the last setback's point when several do;
  // the point left as it was when none does.
  HRESULT GetVertexPosition(ZOVMathPoint& oPoint) override {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetBacks(setbacks);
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
  HRESULT GetSetBackValueParameters(ZOVListValZOVISpecObject_var& ioParms) override {
    ZOVListValZOVISpecObject_var setbacks;
    if (GetSetBacks(setbacks) == E_FAIL) return E_FAIL;
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      ZOVISpecObject_var constraint, parm;
      if (!setback || setback->GetFilletCstAndValue(constraint, parm) == E_FAIL) break;
      ZOVIPrtFilletCst_var cst(constraint.get());
      ZOVISpecObject_var element, edge, point, radius;
      if (cst) cst->GetInputs(element, edge, point, radius);
      if (cst && !element) ioParms.Append(parm);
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
  // The fillet's default setbacks at the corner, from an operator set up from its ribbons: one ribbon
  // per setback whose edge one of them holds. Nothing without relative setbacks; E_FAIL when the
  // operator answers for another number of ribbons.
  HRESULT RelativeDefaults(ZOVBaseUnknown_var* iFillet, const ZOVListValZOVISpecObject_var& iSetbacks, const std::vector<double>& iValues,
                           const ZOVMathPoint& iCorner, ZOVRawColldouble& oDefaults, ZOVListPtrZOVEdge& oEdges) {
    ZOVIPrtEdgeFillet_var ext(iFillet ? iFillet->get() : nullptr);
    int relative = 0;
    if (!ext || FAILED(ext->GetRelativeSetbackActivation(relative)) || !relative) return S_OK;
    ZOVIVebbDynAdvancedFillet* op = nullptr;
    ZOVListPtrZOVDynEdgeFilletRibbon* made = nullptr;
    ext->GetPreviewRibbons(&op, &made);
    // The operator's top data is ours with it (released after it).
    std::unique_ptr<ZOVTopData> data(op ? op->GetTopData() : nullptr);
    std::unique_ptr<ZOVIVebbDynAdvancedFillet> owned(op);
    std::unique_ptr<ZOVListPtrZOVDynEdgeFilletRibbon> ribbons(made);
    if (!op || !ribbons) return S_OK;
    ZOVListPtrZOVDynFilletRibbon chosen;
    for (int i = 1; i <= iSetbacks.Size(); ++i) {
      ZOVListPtrZOVCell cells = EdgeCells(iSetbacks[i]);
      for (ZOVDynEdgeFilletRibbon* r : *ribbons) {
        bool holds = false;
        for (ZOVCell* c : cells) holds = holds || (r && r->GetSupport().Locate(c));
        if (holds) {
          chosen.Append(r);
          break;
        }
      }
    }
    ZOVRawColldouble values, other;
    for (double v : iValues) values.Append(v);
    ZOVRawCollint flags;
    // The count is checked only on an answer: a failed computation leaves the defaults empty.
    bool answered = false;
    ZOVTry {
      op->ComputeDefaultSetbacks(chosen, values, oDefaults, oEdges, other, flags, iCorner);
      answered = true;
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    if (answered && oEdges.Size() != chosen.Size()) return E_FAIL;
    return S_OK;
  }
  // The cells of the setback's edge in the fillet's input (the body keeps them).
  ZOVListPtrZOVCell EdgeCells(const ZOVISpecObject_var& iSetback) {
    ZOVListPtrZOVCell cells;
    ZOVISpecAttrAccess_var access(iSetback.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySetBackFilletCst();
    ZOVIPrtFilletCst_var cst(access && access->TestAttributeValue(key) ? access->GetSpecObject(key).get() : nullptr);
    ZOVISpecObject_var element, edge, point, radius;
    if (!cst || FAILED(cst->GetInputs(element, edge, point, radius)) || !edge) return cells;
    ZOVISpecObject_var self(GetImpl());
    ZOVIShapeInOutAccess_var inOut(self ? self->GetFather().get() : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVBaseUnknown_var bodyIn = inOut ? inOut->GetBodyInOnCurrentContext() : ZOVBaseUnknown_var();
    ZOVPrtCellsInBody(edge, featureIn, dynamic_cast<ZOVBody*>(bodyIn.get()), cells);
    return cells;
  }
};

ZOVImplementClass(ZOVPrtBlendVertex, BOAImplementation, ZOVPrtCornerSetbacks, "BlendVertex");
ZOVImplementBOA(ZOVIPrtBlendVertex, ZOVPrtBlendVertex);
