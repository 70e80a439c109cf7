// Variable radius laws of the modeller's fillet and the chordal radius.
#include "ZOVOccFilletLaws.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

namespace {

const int kSamplesPerInterval = 16;

// Curve parameter at an arc-length ratio from the edge's first vertex.
double ParameterAt(const TopoDS_Edge& iEdge, double iRatio) {
  BRepAdaptor_Curve curve(iEdge);
  double length = GCPnts_AbscissaPoint::Length(curve);
  if (length <= 0.0) return curve.FirstParameter();
  GCPnts_AbscissaPoint at(curve, iRatio * length, curve.FirstParameter());
  return at.IsDone() ? at.Parameter() : curve.FirstParameter() + iRatio * (curve.LastParameter() - curve.FirstParameter());
}

}  // namespace

bool ZOVOccAddVariableContour(BRepFilletAPI_MakeFillet& ioFillet, const ZOVOccFilletContour& iContour,
                              std::string& oMessage) {
  if (iContour.radii.empty() || iContour.seed.IsNull()) {
    oMessage = "a variable contour has no radius";
    return false;
  }
  const TopoDS_Edge seed = TopoDS::Edge(iContour.seed);
  ioFillet.Add(iContour.radii.front().radius, seed);
  const int contour = ioFillet.Contour(seed);
  if (contour == 0) {
    oMessage = "the seed edge makes no contour";
    return false;
  }
  const double length = ioFillet.Length(contour);
  // Each point at its relative abscissa on the contour.
  std::vector<std::pair<double, double>> points;
  for (const ZOVOccFilletRadiusAt& r : iContour.radii) {
    const TopoDS_Edge edge = TopoDS::Edge(r.edge);
    if (edge.IsNull() || ioFillet.Contour(edge) != contour || length <= 0.0) {
      oMessage = "a radius point lies on no edge of its contour";
      return false;
    }
    TopoDS_Vertex first, last;
    TopExp::Vertices(edge, first, last);
    double a = ioFillet.Abscissa(contour, first), b = ioFillet.Abscissa(contour, last);
    points.emplace_back((a + r.ratio * (b - a)) / length, r.radius);
  }
  std::sort(points.begin(), points.end());
  std::vector<std::pair<double, double>> law;
  for (const auto& p : points)
    if (law.empty() || p.first - law.back().first > 1e-9) law.push_back(p);
  bool constant = true;
  for (const auto& p : law) constant &= std::fabs(p.second - law.front().second) <= 1e-12;
  if (constant) return true;  // the contour's radius as added
  if (law.front().first > 1e-9) law.insert(law.begin(), {0.0, law.front().second});
  if (law.back().first < 1.0 - 1e-9) law.push_back({1.0, law.back().second});
  std::vector<std::pair<double, double>> samples;
  if (iContour.linear) {
    for (size_t i = 0; i + 1 < law.size(); ++i)
      for (int k = 0; k < kSamplesPerInterval; ++k) {
        double t = double(k) / kSamplesPerInterval;
        samples.emplace_back(law[i].first + t * (law[i + 1].first - law[i].first),
                             law[i].second + t * (law[i + 1].second - law[i].second));
      }
    samples.push_back(law.back());
  } else {
    samples = law;
  }
  TColgp_Array1OfPnt2d uandr(1, int(samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) uandr(int(i) + 1) = gp_Pnt2d(samples[i].first, samples[i].second);
  ioFillet.SetRadius(uandr, contour, 1);
  return true;
}

bool ZOVOccChordToRadius(const TopoDS_Shape& iShape, const TopoDS_Shape& iEdge, double iRatio, double iChord,
                         double& oRadius) {
  TopTools_IndexedDataMapOfShapeListOfShape faces;
  TopExp::MapShapesAndAncestors(iShape, TopAbs_EDGE, TopAbs_FACE, faces);
  if (!faces.Contains(iEdge)) return false;
  const TopTools_ListOfShape& around = faces.FindFromKey(iEdge);
  std::vector<gp_Dir> normals;
  const TopoDS_Edge edge = TopoDS::Edge(iEdge);
  double f, l;
  Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
  if (curve.IsNull()) return false;
  const gp_Pnt at = curve->Value(ParameterAt(edge, iRatio));
  for (const TopoDS_Shape& s : around) {
    const TopoDS_Face face = TopoDS::Face(s);
    GeomAPI_ProjectPointOnSurf projection(at, BRep_Tool::Surface(face));
    if (!projection.NbPoints()) return false;
    double u, v;
    projection.LowerDistanceParameters(u, v);
    BRepAdaptor_Surface surface(face);
    BRepLProp_SLProps props(surface, u, v, 1, 1e-7);
    if (!props.IsNormalDefined()) return false;
    gp_Dir n = props.Normal();
    if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
    normals.push_back(n);
  }
  if (normals.size() != 2) return false;
  const double angle = normals[0].Angle(normals[1]);
  if (std::sin(angle / 2.0) < 1e-6) return false;
  oRadius = iChord / (2.0 * std::sin(angle / 2.0));
  return true;
}
