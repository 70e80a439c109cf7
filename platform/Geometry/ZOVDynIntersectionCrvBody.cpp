// Intersection of a curve with a body: points on edges and faces, pieces along them.
#include "ZOVDynIntersectionCrvBody.h"

#include <algorithm>
#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <IntTools_EdgeFace.hxx>
#include <IntTools_SequenceOfCommonPrts.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "ZOVOccAccess.h"
#include "ZOVToleranceServices.h"

// Finds where a curve meets a body by turning the curve into one probe edge and intersecting it
// with the body's edges, then its faces, and last measuring the vertices that lie on no edge. Raw
// parameters and ranges from these passes are gathered first; the ranges are then merged into
// pieces, and the parameters are thinned against those pieces and against each other. The pieces
// must be finished before the points, since a point inside a piece is dropped. The getters read
// the two lists the last run filled.
ZOVDynIntersectionCrvBody::ZOVDynIntersectionCrvBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVCurve* iCurve,
                                                     ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _curve(iCurve), _body(iBody) {}

ZOVDynIntersectionCrvBody::~ZOVDynIntersectionCrvBody() = default;

// Positions start at 1 while the vector starts at 0, hence the shift; on E_FAIL both outputs are
// left as they were.
HRESULT ZOVDynIntersectionCrvBody::GetPoint(int iPosition, ZOVMathPoint& oPoint, ZOVCrvParam& oParam) const {
  if (iPosition < 1 || iPosition > (int)_points.size()) return E_FAIL;
  oPoint = _points[iPosition - 1].p;
  oParam.SetParam(_points[iPosition - 1].t);
  return S_OK;
}

HRESULT ZOVDynIntersectionCrvBody::GetParamOnCurve(int iPosition, ZOVCrvParam& oParam) const {
  if (iPosition < 1 || iPosition > (int)_points.size()) return E_FAIL;
  oParam.SetParam(_points[iPosition - 1].t);
  return S_OK;
}

HRESULT ZOVDynIntersectionCrvBody::GetSegment(int iPosition, ZOVCrvLimits& oOnCurve) const {
  if (iPosition < 1 || iPosition > (int)_segments.size()) return E_FAIL;
  oOnCurve = _segments[iPosition - 1];
  return S_OK;
}

void ZOVDynIntersectionCrvBody::RunOperator() {
  // Both lists are emptied before the input checks, so a run that throws leaves no results of an
  // earlier run behind.
  _points.clear();
  _segments.clear();
  if (!_curve || !_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  double f = 0.0, l = 0.0;
  Handle(Geom_Curve) c = ZOVOccCurve(_curve, &f, &l);
  if (c.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // The later steps take f as the lower end of the range, so limits given in descending order are
  // exchanged.
  if (f > l) std::swap(f, l);
  BRepBuilderAPI_MakeEdge me(c, f, l);
  if (!me.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "edge on the curve"));
  const TopoDS_Edge probe = me.Edge();
  // One length serves three purposes: the fuzzy value of the intersections, the reach of an
  // isolated vertex, and the distance under which two points count as one.
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  const TopoDS_Shape& shape = ZOVOccShape(_body);

  std::vector<double> params;
  std::vector<std::pair<double, double>> pieces;
  // The curve is the first shape of an edge-face intersection, the second of an edge-edge one (the
  // modeller reads overlaps of a long first edge with a short second one wrongly).
  auto collect = [&](const IntTools_SequenceOfCommonPrts& parts, bool iCurveFirst) {
    for (int i = 1; i <= parts.Length(); ++i) {
      const IntTools_CommonPrt& cp = parts(i);
      // A common part of vertex type is a single meeting point and gives one parameter; one of
      // edge type is an overlap and gives a range.
      if (cp.Type() == TopAbs_VERTEX) {
        params.push_back(iCurveFirst ? cp.VertexParameter1() : cp.VertexParameter2());
      } else if (cp.Type() == TopAbs_EDGE) {
        if (iCurveFirst) {
          double a = 0.0, b = 0.0;
          cp.Range1(a, b);
          pieces.emplace_back(std::min(a, b), std::max(a, b));
        } else {
          // One stretch of the body's edge can match several ranges on the probe, so the second
          // shape's ranges come as a sequence and each becomes a piece.
          for (int k = 1; k <= cp.Ranges2().Length(); ++k) {
            double a = cp.Ranges2()(k).First(), b = cp.Ranges2()(k).Last();
            pieces.emplace_back(std::min(a, b), std::max(a, b));
          }
        }
      }
    }
  };
  // The maps hold a shared edge or vertex once, so an edge between two faces is intersected once
  // rather than once per face.
  TopTools_IndexedMapOfShape edges, faces, vertices;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  for (int i = 1; i <= edges.Extent(); ++i) {
    const TopoDS_Edge& e = TopoDS::Edge(edges(i));
    // A degenerated edge has no 3D curve to intersect, such as the one at the pole of a sphere.
    if (BRep_Tool::Degenerated(e)) continue;
    IntTools_EdgeEdge ee(e, probe);
    ee.SetFuzzyValue(tol);
    ee.Perform();
    if (ee.IsDone()) collect(ee.CommonParts(), false);
  }
  for (int i = 1; i <= faces.Extent(); ++i) {
    IntTools_EdgeFace ef;
    ef.SetEdge(probe);
    ef.SetFace(TopoDS::Face(faces(i)));
    ef.SetRange(f, l);
    ef.SetFuzzyValue(tol);
    ef.Perform();
    if (ef.IsDone()) collect(ef.CommonParts(), true);
  }
  // Vertices on no edge (isolated points).
  TopTools_IndexedDataMapOfShapeListOfShape vertexEdges;
  TopExp::MapShapesAndAncestors(shape, TopAbs_VERTEX, TopAbs_EDGE, vertexEdges);
  GeomAdaptor_Curve ac(c, f, l);
  for (int i = 1; i <= vertices.Extent(); ++i) {
    // A vertex with an edge is left to the edge pass above, which covers its end points.
    if (vertexEdges.Contains(vertices(i)) && !vertexEdges.FindFromKey(vertices(i)).IsEmpty()) continue;
    Extrema_ExtPC ext(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))), ac, f, l);
    if (!ext.IsDone()) continue;
    for (int k = 1; k <= ext.NbExt(); ++k)
      if (ext.SquareDistance(k) <= tol * tol) {
        params.push_back(ext.Point(k).Parameter());
        break;
      }
  }

  // Sorting by start lets each range be compared with the last merged piece alone. Ranges (0,4),
  // (3,6), (8,9) give 0 to 6 and 8 to 9; the maximum below keeps 0 to 10 when (2,5) follows
  // (0,10).
  std::sort(pieces.begin(), pieces.end());
  for (const auto& p : pieces) {
    if (!_segments.empty() && p.first <= _segments.back().GetEnd()) {
      _segments.back() = ZOVCrvLimits(_segments.back().GetStart(), std::max(_segments.back().GetEnd(), p.second));
      continue;
    }
    _segments.emplace_back(p.first, p.second);
  }
  // Sorting gives the order the getters promise and brings parameters of the same meeting point
  // next to each other.
  std::sort(params.begin(), params.end());
  for (double t : params) {
    // The test is made in space as well as in the parameter: a face crossing found just before a
    // piece's start, within the tolerance of it, is the same contact and is not listed again.
    gp_Pnt p = c->Value(t);
    bool inPiece = false;
    for (const ZOVCrvLimits& s : _segments)
      if ((t >= s.GetStart() && t <= s.GetEnd()) || p.Distance(c->Value(s.GetStart())) <= tol ||
          p.Distance(c->Value(s.GetEnd())) <= tol)
        inPiece = true;
    if (inPiece) continue;
    // An edge and its two faces can each report the same crossing; the first parameter is kept and
    // the following ones within the tolerance of that point are dropped.
    if (!_points.empty() && ZOVOccPnt(_points.back().p).Distance(p) <= tol) continue;
    _points.push_back(Pt{ZOVMathOf(p), t});
  }
}

ZOVDynIntersectionCrvBody* ZOVDynCreateIntersectionCrvBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVCurve* iCurve,
                                                           ZOVBody* iBody) {
  if (!iFactory || !iCurve || !iBody) return nullptr;
  return new ZOVDynIntersectionCrvBody(iFactory, iTopData, iCurve, iBody);
}
