// Intersection of two curves within their limits.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <IntTools_SequenceOfCommonPrts.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "ZOVIntersection.h"
#include "ZOVOccAccess.h"

namespace {
// Turns a curve into an edge trimmed to its current limits, so that the edge intersector only sees
// that piece. A null edge comes back both when there is no geometric curve and when the edge
// cannot be built; RunOperator reports either case as NullInput.
TopoDS_Edge EdgeOf(const ZOVCurve* iCurve) {
  double f = 0.0, l = 0.0;
  Handle(Geom_Curve) c = ZOVOccCurve(iCurve, &f, &l);
  if (c.IsNull()) return TopoDS_Edge();
  // Limits can arrive in descending order: 5 to 2 becomes 2 to 5, and the edge covers the same
  // piece of the curve.
  if (f > l) std::swap(f, l);
  BRepBuilderAPI_MakeEdge me(c, f, l);
  return me.IsDone() ? me.Edge() : TopoDS_Edge();
}
}  // namespace

ZOVIntersectionCrvCrv::ZOVIntersectionCrvCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                             ZOVCurve* iCurve1, ZOVCurve* iCurve2)
    : ZOVGeoOperator(iFactory, iConfiguration), _c1(iCurve1), _c2(iCurve2) {}

ZOVIntersectionCrvCrv::~ZOVIntersectionCrvCrv() = default;

HRESULT ZOVIntersectionCrvCrv::GetPoint(int iPosition, ZOVMathPoint& oPoint, ZOVCrvParam& o1, ZOVCrvParam& o2) const {
  if (iPosition < 1 || iPosition > (int)_points.size()) return E_FAIL;
  const Pt& p = _points[iPosition - 1];
  oPoint = p.p;
  o1.SetParam(p.t1);
  o2.SetParam(p.t2);
  return S_OK;
}

// Positions count from 1 and the vector from 0, so position 1 reads _points[0]. A curve number
// other than 1 or 2 fails like a bad position, and oParam is then left untouched.
HRESULT ZOVIntersectionCrvCrv::GetParam(int iPosition, int iCurve, ZOVCrvParam& oParam) const {
  if (iPosition < 1 || iPosition > (int)_points.size() || (iCurve != 1 && iCurve != 2)) return E_FAIL;
  oParam.SetParam(iCurve == 1 ? _points[iPosition - 1].t1 : _points[iPosition - 1].t2);
  return S_OK;
}

HRESULT ZOVIntersectionCrvCrv::GetOverlap(int iPosition, ZOVCrvLimits& oOnFirst) const {
  if (iPosition < 1 || iPosition > (int)_overlaps.size()) return E_FAIL;
  oOnFirst = _overlaps[iPosition - 1];
  return S_OK;
}

// Sorts the common parts of the two trimmed edges into isolated points and overlaps. Both lists
// are emptied first, so a second run replaces the earlier results, and a run that throws leaves
// them empty.
void ZOVIntersectionCrvCrv::RunOperator() {
  _points.clear();
  _overlaps.clear();
  TopoDS_Edge e1 = _c1 ? EdgeOf(_c1) : TopoDS_Edge(), e2 = _c2 ? EdgeOf(_c2) : TopoDS_Edge();
  if (e1.IsNull() || e2.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  IntTools_EdgeEdge ee(e1, e2);
  ee.Perform();
  if (!ee.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "curve intersection"));
  // Cannot be null here: e1 was built from this same curve.
  Handle(Geom_Curve) c1 = ZOVOccCurve(_c1);
  const IntTools_SequenceOfCommonPrts& parts = ee.CommonParts();
  for (int i = 1; i <= parts.Length(); ++i) {
    const IntTools_CommonPrt& cp = parts(i);
    // A part of vertex type is an isolated meeting point with one parameter on each curve; a part
    // of edge type is a stretch the curves share.
    if (cp.Type() == TopAbs_VERTEX) {
      Pt p;
      p.t1 = cp.VertexParameter1();
      p.t2 = cp.VertexParameter2();
      // The point is evaluated on the first curve, so it matches t1 exactly but agrees with the
      // second curve at t2 only within the intersector's tolerance.
      p.p = ZOVMathOf(c1->Value(p.t1));
      _points.push_back(p);
    } else if (cp.Type() == TopAbs_EDGE) {
      double a = 0.0, b = 0.0;
      // Range1 is the range on the first edge. The matching range on the second curve is not kept,
      // which is why GetOverlap has a single output.
      cp.Range1(a, b);
      _overlaps.emplace_back(a, b);
    }
  }
}

ZOVIntersectionCrvCrv* ZOVCreateIntersection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                             ZOVCurve* iCurve1, ZOVCurve* iCurve2, int) {
  if (!iFactory || !iCurve1 || !iCurve2) return nullptr;
  return new ZOVIntersectionCrvCrv(iFactory, iConfiguration, iCurve1, iCurve2);
}
