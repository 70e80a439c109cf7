// Self-intersection of the wire part of a body.
#include "ZOVWireIntersectionChecker.h"

#include <BRep_Tool.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <IntTools_SequenceOfCommonPrts.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "ZOVOccAccess.h"
#include "ZOVToleranceServices.h"

namespace {
// A point where two edges meet at a vertex of both.
bool AtSharedVertex(const TopoDS_Edge& a, const TopoDS_Edge& b, const gp_Pnt& p, double tol) {
  // The vertex must be the same one in both edges; two distinct vertices at one place do not
  // count. The point may lie up to ten tolerances from it: with a tolerance of 0.001, a point
  // 0.008 away is accepted and one 0.02 away is not.
  for (TopExp_Explorer va(a, TopAbs_VERTEX); va.More(); va.Next())
    for (TopExp_Explorer vb(b, TopAbs_VERTEX); vb.More(); vb.Next())
      if (va.Current().IsSame(vb.Current()) && BRep_Tool::Pnt(TopoDS::Vertex(va.Current())).Distance(p) <= 10.0 * tol)
        return true;
  return false;
}

bool EdgesCrossInSpace(const std::vector<TopoDS_Shape>& iWires, double tol) {
  // One map for all wires holds an edge once even when several wires use it, so it is not compared
  // with itself. Starting j after i takes each pair once: 4 edges give 6 pairs.
  TopTools_IndexedMapOfShape edges;
  for (const TopoDS_Shape& w : iWires) TopExp::MapShapes(w, TopAbs_EDGE, edges);
  for (int i = 1; i <= edges.Extent(); ++i)
    for (int j = i + 1; j <= edges.Extent(); ++j) {
      const TopoDS_Edge& a = TopoDS::Edge(edges(i));
      const TopoDS_Edge& b = TopoDS::Edge(edges(j));
      IntTools_EdgeEdge ee(a, b);
      ee.SetFuzzyValue(tol * 0.1);
      ee.Perform();
      if (!ee.IsDone()) continue;
      const IntTools_SequenceOfCommonPrts& parts = ee.CommonParts();
      for (int k = 1; k <= parts.Length(); ++k) {
        // A common part of edge type is an overlap along a length, which a shared vertex cannot
        // excuse.
        if (parts(k).Type() == TopAbs_EDGE) return true;
        double f, l;
        // VertexParameter1 is a parameter on the first edge given to the intersector, so the point
        // must be evaluated on the curve of a, not of b.
        Handle(Geom_Curve) c = BRep_Tool::Curve(a, f, l);
        if (c.IsNull()) continue;
        if (!AtSharedVertex(a, b, c->Value(parts(k).VertexParameter1()), tol)) return true;
      }
    }
  return false;
}
}  // namespace

ZOVWireIntersectionChecker::ZOVWireIntersectionChecker(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVChecker(iFactory, iTopData), _body(iBody) {}

void ZOVWireIntersectionChecker::RunOperator() {
  // Reset first, so a run that throws or finds no wire answers 0 and not the previous result.
  SetLogicalResult(false);
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  std::vector<TopoDS_Shape> wires;
  ZOVOccCollectWires(ZOVOccShape(_body), wires);
  if (wires.empty()) return;
  gp_Pln plane;
  // The plane is filled by the test itself and used only when the wires share one.
  if (ZOVOccWiresPlane(wires, nullptr, tol, plane))
    SetLogicalResult(ZOVOccWiresCross(wires, plane, tol) != 0);
  else
    SetLogicalResult(EdgesCrossInSpace(wires, tol));
}

ZOVWireIntersectionChecker* ZOVCreateWireIntersectionChecker(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVWireIntersectionChecker(iFactory, iTopData, iBody);
}
