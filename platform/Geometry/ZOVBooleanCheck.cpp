#define ZOV_FRAMEWORK_NAME "Geometry"
#include "ZOVBooleanCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <cmath>
#include <sstream>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Edge.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Vertex.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

namespace {

long g_refusals = 0;

int CountSolids(const TopoDS_Shape& iShape) {
  int n = 0;
  for (TopExp_Explorer ex(iShape, TopAbs_SOLID); ex.More(); ex.Next()) ++n;
  return n;
}

double Volume(const TopoDS_Shape& iShape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(iShape, props);
  return props.Mass();
}

// Shares of faces about a point near the change (so that they are of the change's size, and their
// rounding too). A face placed by a rigid motion (a copy of a pattern) takes its share from the
// unplaced face's: about the origin, share(x -> R x + t) = share + t . R A / 3, A the face's vector
// area, and about P, share - P . R A / 3; copies of one face cost one integration.
class Shares {
 public:
  explicit Shares(const gp_Pnt& iAbout) : _about(iAbout) {}
  double Of(const TopoDS_Face& iFace) {
    const gp_Trsf& move = iFace.Location().Transformation();
    if (iFace.Location().IsIdentity()) {
      // One integration a face.
      double share = 0.0;
      if (Integrated(iFace, share)) return share;
      Known k;
      k.face = iFace;
      k.share = ShareAbout(iFace, _about);
      return _unplaced.emplace(Key{iFace.TShape().get(), int(iFace.Orientation())}, k).first->second.share;
    }
    if (std::fabs(move.ScaleFactor() - 1.0) > 1e-12 || move.IsNegative()) return ShareAbout(iFace, _about);
    const Key key{iFace.TShape().get(), int(iFace.Orientation())};
    auto known = _known.find(key);
    if (known == _known.end()) {
      const TopoDS_Face unplaced = TopoDS::Face(iFace.Located(TopLoc_Location()));
      Known k;
      k.face = unplaced;
      k.share = ShareAbout(unplaced, gp_Pnt(0, 0, 0));
      // About a point P the integral is share - P . A / 3.
      for (int c = 0; c < 3; ++c) k.area.SetCoord(c + 1, 3.0 * (k.share - ShareAbout(unplaced, gp_Pnt(c == 0, c == 1, c == 2))));
      known = _known.emplace(key, k).first;
    }
    gp_XYZ area = known->second.area;
    area.Multiply(move.VectorialPart());
    return known->second.share + (move.TranslationPart() - _about.XYZ()).Dot(area) / 3.0;
  }

  // For a bound only (within about 1e-7 of the integrated share): a share already integrated, or a
  // polygon's, or integrated.
  double Rough(const TopoDS_Face& iFace) {
    double share = 0.0;
    if (iFace.Location().IsIdentity() && (Integrated(iFace, share) || PolygonShare(iFace, _about, share))) return share;
    return Of(iFace);
  }

 private:
  // The share of an unplaced face integrated before; the face turned over has the opposite share.
  bool Integrated(const TopoDS_Face& iFace, double& oShare) const {
    const Key key{iFace.TShape().get(), int(iFace.Orientation())};
    auto known = _unplaced.find(key);
    if (known != _unplaced.end()) return oShare = known->second.share, true;
    if (key.orientation != TopAbs_FORWARD && key.orientation != TopAbs_REVERSED) return false;
    auto turned = _unplaced.find(Key{key.face, int(TopAbs::Reverse(iFace.Orientation()))});
    if (turned == _unplaced.end()) return false;
    oShare = -turned->second.share;
    return true;
  }
  static double ShareAbout(const TopoDS_Face& iFace, const gp_Pnt& iAbout) {
    BRepGProp_Face surface(iFace);
    if (surface.NaturalRestriction()) return BRepGProp_Vinert(surface, iAbout).Mass();
    BRepGProp_Domain domain(iFace);
    return BRepGProp_Vinert(surface, domain, iAbout).Mass();
  }
  // A plane face bounded by segments: a third of its signed area (half the sum of its oriented
  // edges' end cross products, along the plane's normal) times the plane's offset from iAbout.
  static bool PolygonShare(const TopoDS_Face& iFace, const gp_Pnt& iAbout, double& oShare) {
    const BRepAdaptor_Surface surface(iFace, Standard_False);
    if (surface.GetType() != GeomAbs_Plane) return false;
    const gp_Ax3 plane = surface.Plane().Position();
    const gp_XYZ normal = plane.Direction().XYZ();
    gp_XYZ area(0, 0, 0);
    bool first = true;
    for (TopExp_Explorer ex(iFace, TopAbs_EDGE); ex.More(); ex.Next()) {
      const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
      if (e.Orientation() != TopAbs_FORWARD && e.Orientation() != TopAbs_REVERSED) return false;
      if (BRep_Tool::Degenerated(e) || BRepAdaptor_Curve(e).GetType() != GeomAbs_Line) return false;
      const TopoDS_Vertex from = TopExp::FirstVertex(e, Standard_True), to = TopExp::LastVertex(e, Standard_True);
      if (from.IsNull() || to.IsNull()) return false;
      const gp_XYZ a = BRep_Tool::Pnt(from).XYZ() - iAbout.XYZ(), b = BRep_Tool::Pnt(to).XYZ() - iAbout.XYZ();
      first = false;
      area += a.Crossed(b);
    }
    if (first) return false;
    // The plane's offset from iAbout along its normal times the area along it.
    oShare = (plane.Location().XYZ() - iAbout.XYZ()).Dot(normal) * area.Dot(normal) / 6.0;
    return true;
  }
  struct Key {
    const void* face;
    int orientation;
    bool operator<(const Key& o) const { return face != o.face ? face < o.face : orientation < o.orientation; }
  };
  struct Known {
    TopoDS_Face face;  // holds the face, so that its address names it
    double share = 0.0;
    gp_XYZ area;
  };
  gp_Pnt _about;
  std::map<Key, Known> _known, _unplaced;
};

// The faces of iFrom that iOther does not hold as they stand in iFrom (same face, same orientation).
std::vector<TopoDS_Face> ChangedFaces(const TopoDS_Shape& iFrom, const TopTools_IndexedMapOfShape& iOther) {
  std::vector<TopoDS_Face> changed;
  for (TopExp_Explorer ex(iFrom, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Shape& f = ex.Current();
    const int at = iOther.FindIndex(f);
    if (!at || iOther(at).Orientation() != f.Orientation()) changed.push_back(TopoDS::Face(f));
  }
  return changed;
}

// Their shares added to ioChange with iSign, their magnitudes to ioScale.
void AddShares(Shares& ioShares, const std::vector<TopoDS_Face>& iFaces, double iSign, double& ioChange, double& ioScale) {
  for (const TopoDS_Face& f : iFaces) {
    const double share = ioShares.Of(f);
    ioChange += iSign * share;
    ioScale += std::fabs(share);
  }
}

// A tool's volume, for the bounds, from its faces' shares (those the result kept are known already)
// when its faces all bound closed shells of its solids; otherwise measured as a whole.
double ToolVolume(Shares& ioShares, const TopoDS_Shape& iTool) {
  int inSolids = 0, faces = 0;
  for (TopExp_Explorer ex(iTool, TopAbs_FACE); ex.More(); ex.Next()) ++faces;
  for (TopExp_Explorer solid(iTool, TopAbs_SOLID); solid.More(); solid.Next())
    for (TopExp_Explorer shell(solid.Current(), TopAbs_SHELL); shell.More(); shell.Next()) {
      if (!BRep_Tool::IsClosed(shell.Current())) return Volume(iTool);
      for (TopExp_Explorer ex(shell.Current(), TopAbs_FACE); ex.More(); ex.Next()) ++inSolids;
    }
  if (!faces || inSolids != faces) return Volume(iTool);
  double volume = 0.0;
  for (TopExp_Explorer ex(iTool, TopAbs_FACE); ex.More(); ex.Next()) volume += ioShares.Rough(TopoDS::Face(ex.Current()));
  return volume;
}

std::string Text(const char* iWhat, double iValue, const char* iBound, double iLimit) {
  std::ostringstream s;
  s << iWhat << " " << iValue << " " << iBound << " " << iLimit;
  return s.str();
}

// Every solid valid and bounding a volume thicker, on average over its boundary, than the
// modeller's resolution.
bool SolidsHold(const TopoDS_Shape& iResult, std::string& oWhy) {
  if (!BRepCheck_Analyzer(iResult).IsValid()) {
    oWhy = "the result is not a valid solid";
    return false;
  }
  const double resolution = 1e-6;
  for (TopExp_Explorer ex(iResult, TopAbs_SOLID); ex.More(); ex.Next()) {
    GProp_GProps volume, area;
    BRepGProp::VolumeProperties(ex.Current(), volume);
    BRepGProp::SurfaceProperties(ex.Current(), area);
    if (volume.Mass() <= resolution * area.Mass()) {
      oWhy = Text("a solid of the result has volume", volume.Mass(), "for an area of", area.Mass());
      return false;
    }
  }
  return true;
}

bool Clear(const BRepCheck_ListOfStatus& iStatuses) {
  for (BRepCheck_ListOfStatus::Iterator it(iStatuses); it.More(); it.Next())
    if (it.Value() != BRepCheck_NoError) return false;
  return true;
}

// From this many loops on, a face is checked by its new edges (each on the face, its vertices on it)
// instead of as a whole: the check of a face's loops against each other grows with their square,
// and a face with many holes is cut once more at each boolean.
const int kLoopsByEdges = 3;

// The changed faces valid: faces with few loops wholly, the others by the edges the body lacks; a
// tool's face kept whole (turned or placed) once for all its copies.
bool ChangedFacesHold(const std::vector<TopoDS_Face>& iFaces, const TopoDS_Shape& iBody, const std::vector<TopoDS_Shape>& iTools) {
  TopoDS_Compound whole;
  BRep_Builder builder;
  builder.MakeCompound(whole);
  TopTools_IndexedMapOfShape bodyEdges;
  std::set<const void*> toolFaces, checkedToolFaces;
  for (const TopoDS_Shape& t : iTools)
    for (TopExp_Explorer ex(t, TopAbs_FACE); ex.More(); ex.Next()) toolFaces.insert(ex.Current().TShape().get());
  for (const TopoDS_Face& face : iFaces) {
    if (toolFaces.count(face.TShape().get())) {
      // A tool's face kept whole: checked once, wherever its copies stand.
      if (checkedToolFaces.insert(face.TShape().get()).second) builder.Add(whole, face.Located(TopLoc_Location()));
      continue;
    }
    int loops = 0;
    for (TopoDS_Iterator w(face); w.More(); w.Next()) ++loops;
    if (loops < kLoopsByEdges) {
      builder.Add(whole, face);
      continue;
    }
    if (bodyEdges.IsEmpty()) TopExp::MapShapes(iBody, TopAbs_EDGE, bodyEdges);
    for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
      if (bodyEdges.Contains(edge)) continue;
      Handle(BRepCheck_Edge) check = new BRepCheck_Edge(edge);
      check->InContext(face);
      if (!Clear(check->Status()) || !Clear(check->StatusOnShape(face))) return false;
      for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More(); v.Next()) {
        Handle(BRepCheck_Vertex) vertex = new BRepCheck_Vertex(TopoDS::Vertex(v.Current()));
        vertex->InContext(edge);
        if (!Clear(vertex->Status()) || !Clear(vertex->StatusOnShape(edge))) return false;
      }
    }
  }
  return BRepCheck_Analyzer(whole).IsValid();
}

// A result of the body's volume is right only when no tool reaches inside the body (a removal) or
// outside it (a union): the tools' vertices and edge middles are classified.
bool UnchangedHolds(ZOVDynBooleanType iType, const TopoDS_Shape& iBody, const std::vector<TopoDS_Shape>& iTools,
                    std::string& oWhy) {
  if (iType != ZOVBooleanRemoval && iType != ZOVBooleanUnion) return true;
  Bnd_Box bodyBox;
  BRepBndLib::Add(iBody, bodyBox);
  BRepClass3d_SolidClassifier classifier(iBody);
  const double tolerance = 1e-6;
  const TopAbs_State wrong = iType == ZOVBooleanRemoval ? TopAbs_IN : TopAbs_OUT;
  for (const TopoDS_Shape& t : iTools) {
    Bnd_Box toolBox;
    BRepBndLib::Add(t, toolBox);
    if (toolBox.IsOut(bodyBox)) {
      if (iType == ZOVBooleanRemoval) continue;
      oWhy = "a union left out a tool apart from the body";
      return false;
    }
    std::vector<gp_Pnt> points;
    for (TopExp_Explorer ex(t, TopAbs_VERTEX); ex.More(); ex.Next()) points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(ex.Current())));
    for (TopExp_Explorer ex(t, TopAbs_EDGE); ex.More(); ex.Next()) {
      const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
      if (BRep_Tool::Degenerated(e)) continue;
      BRepAdaptor_Curve curve(e);
      points.push_back(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2));
    }
    for (const gp_Pnt& p : points) {
      classifier.Perform(p, tolerance);
      if (classifier.State() == wrong) {
        oWhy = iType == ZOVBooleanRemoval ? "a removal kept the body's volume where a tool reaches inside it"
                                          : "a union kept the body's volume where a tool reaches outside it";
        return false;
      }
    }
  }
  return true;
}

}  // namespace


namespace {
bool ResultHolds(ZOVDynBooleanType iType, const TopoDS_Shape& iBody, const std::vector<TopoDS_Shape>& iTools,
                 const TopoDS_Shape& iResult, std::string& oWhy);
}  // namespace

long ZOVOccBooleanRefusals() { return g_refusals; }

bool ZOVOccCheckBooleanResult(ZOVDynBooleanType iType, const TopoDS_Shape& iBody, const std::vector<TopoDS_Shape>& iTools,
                              const TopoDS_Shape& iResult, std::string& oWhy) {
  oWhy.clear();
  const bool holds = ResultHolds(iType, iBody, iTools, iResult, oWhy);
  if (!holds) ++g_refusals;
  return holds;
}

namespace {
bool ResultHolds(ZOVDynBooleanType iType, const TopoDS_Shape& iBody, const std::vector<TopoDS_Shape>& iTools,
                 const TopoDS_Shape& iResult, std::string& oWhy) {
  const int bodySolids = CountSolids(iBody), resultSolids = CountSolids(iResult);
  int toolSolids = 0;
  for (const TopoDS_Shape& t : iTools) toolSolids += CountSolids(t);
  // Without solids in the body (a skin or wire relimited by a solid) there is no volume to hold.
  if (!bodySolids) return true;

  // The change of volume, by the faces that changed.
  TopTools_IndexedMapOfShape bodyFaces, resultFaces;
  TopExp::MapShapes(iBody, TopAbs_FACE, bodyFaces);
  TopExp::MapShapes(iResult, TopAbs_FACE, resultFaces);
  const std::vector<TopoDS_Face> made = ChangedFaces(iResult, bodyFaces), lost = ChangedFaces(iBody, resultFaces);
  // The faces the boolean made, with their edges and vertices, are valid.
  if (!made.empty() && !ChangedFacesHold(made, iBody, iTools)) {
    oWhy = "a face of the result is not valid";
    return false;
  }
  // About the centre of a made face's box: the change lies about it.
  Bnd_Box near;
  if (!made.empty()) BRepBndLib::Add(made.front(), near);
  Shares shares(near.IsVoid() ? gp_Pnt(0, 0, 0) : gp_Pnt((near.CornerMin().XYZ() + near.CornerMax().XYZ()) / 2));
  double change = 0.0, scale = 0.0;
  AddShares(shares, made, 1.0, change, scale);
  AddShares(shares, lost, -1.0, change, scale);
  const double tolerance = 1e-6 + 1e-5 * scale;
  // The tools' volumes (copies moved without change of size share one).
  double tools = 0.0, smallestTool = -1.0;
  std::vector<std::pair<const void*, double>> measured;
  for (const TopoDS_Shape& t : iTools) {
    const void* key = t.TShape().get();
    auto known = std::find_if(measured.begin(), measured.end(), [&](const auto& m) { return m.first == key; });
    const double v = known != measured.end() && std::fabs(t.Location().Transformation().ScaleFactor() - 1.0) < 1e-12
                         ? known->second
                         : ToolVolume(shares, t);
    if (known == measured.end()) measured.emplace_back(key, v);
    tools += v;
    smallestTool = smallestTool < 0 ? v : std::min(smallestTool, v);
  }

  switch (iType) {
    case ZOVBooleanRemoval:
      if (change > tolerance) oWhy = Text("a removal adds volume", change, "above", 0.0);
      else if (change < -tools - tolerance) oWhy = Text("a removal takes volume", -change, "beyond its tools'", tools);
      break;
    case ZOVBooleanUnion:
      if (change < -tolerance) oWhy = Text("a union takes volume", -change, "from the body, at most", 0.0);
      else if (change > tools + tolerance) oWhy = Text("a union adds volume", change, "beyond its tools'", tools);
      break;
    case ZOVBooleanIntersection: {
      const double result = Volume(iResult);
      if (result < -tolerance) oWhy = Text("an intersection has volume", result, "below", 0.0);
      else if (change > tolerance) oWhy = Text("an intersection adds volume", change, "above", 0.0);
      else if (smallestTool >= 0 && result > smallestTool + tolerance)
        oWhy = Text("an intersection has volume", result, "beyond its smallest tool's", smallestTool);
      break;
    }
    default:
      break;
  }
  if (!oWhy.empty()) return false;
  // A change of volume within rounding of none: the tools must lie outside the body (inside it for a union).
  if (std::fabs(change) <= 1e-9 * (1.0 + scale) && !UnchangedHolds(iType, iBody, iTools, oWhy)) return false;
  // More solids than the operation can make of its inputs: only a valid split holds.
  const int most = iType == ZOVBooleanUnion ? bodySolids + toolSolids : bodySolids;
  if (resultSolids > most && !SolidsHold(iResult, oWhy)) return false;
  return true;
}
}  // namespace
