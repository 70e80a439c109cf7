/*
 * Turns a body into a copy made of flat triangles, and tells later whether a body is such a copy.
 * The faces of a topological copy are meshed, the triangles are collected with their face's
 * orientation, and TriangleShell joins them through shared vertices and edges. That sharing lets
 * the shell be recognised as closed and made a solid. The resulting shape is recorded in the
 * factory's polyhedral set, which is all that IsAPolyhedralBody consults.
 */
#include "ZOVPolyhedralServices.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "ZOVOccAccess.h"

// The answer comes from the shape recorded in the body's own factory, not from its geometry: a box
// built of planar faces answers 0 unless its shape was recorded.
int IsAPolyhedralBody(const ZOVBody* iBody) {
  if (!iBody || !iBody->GetFactory()) return 0;
  const TopoDS_Shape& s = ZOVOccShape(iBody);
  return !s.IsNull() && iBody->GetFactory()->GetData()->polyhedral.Contains(s) ? 1 : 0;
}

namespace {
// A triangle of the mesh: its three corners, oriented as its face.
struct Triangle {
  gp_Pnt a, b, c;
};

// The planar triangles of the meshed faces, oriented as their faces; degenerate ones are skipped.
bool CollectTriangles(const TopoDS_Shape& iShape, double iTolerance, std::vector<Triangle>& oTriangles) {
  for (TopExp_Explorer ex(iShape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& face = TopoDS::Face(ex.Current());
    TopLoc_Location loc;
    Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, loc);
    // One face without a mesh fails the whole collection, since leaving it out would open a hole
    // in the result.
    if (mesh.IsNull()) return false;
    const gp_Trsf t = loc.Transformation();
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (int i = 1; i <= mesh->NbTriangles(); ++i) {
      int n1, n2, n3;
      mesh->Triangle(i).Get(n1, n2, n3);
      // Mesh nodes follow the surface, not the face, so a reversed face needs its winding turned:
      // 1, 2, 3 becomes 1, 3, 2 and the normal flips.
      if (reversed) std::swap(n2, n3);
      Triangle tri{mesh->Node(n1).Transformed(t), mesh->Node(n2).Transformed(t), mesh->Node(n3).Transformed(t)};
      // The cross product's length is twice the triangle's area. With a tolerance of 0.001 the
      // bound is 1e-6, so a right triangle with sides 1 and 5e-7 is dropped. It also keeps null
      // normals away from the gp_Dir in Add, which throws on them.
      if (gp_Vec(tri.a, tri.b).Crossed(gp_Vec(tri.a, tri.c)).Magnitude() <= iTolerance * iTolerance) continue;
      oTriangles.push_back(tri);
    }
  }
  return !oTriangles.empty();
}

// The triangles as faces sharing their vertices and edges (corners closer than the tolerance are
// one vertex): a shell, closed when every edge bounds two triangles.
class TriangleShell {
 public:
  explicit TriangleShell(double iTolerance) : _tol(iTolerance) { _builder.MakeShell(_shell); }

  bool Add(const Triangle& iTriangle) {
    const int v[3] = {Vertex(iTriangle.a), Vertex(iTriangle.b), Vertex(iTriangle.c)};
    // Corners merged into one vertex leave no triangle to build; false tells the caller not to
    // count it.
    if (v[0] == v[1] || v[1] == v[2] || v[2] == v[0]) return false;
    TopoDS_Wire wire;
    _builder.MakeWire(wire);
    for (int k = 0; k < 3; ++k) _builder.Add(wire, Edge(v[k], v[(k + 1) % 3]));
    wire.Closed(Standard_True);
    gp_Vec normal = gp_Vec(iTriangle.a, iTriangle.b).Crossed(gp_Vec(iTriangle.a, iTriangle.c));
    BRepBuilderAPI_MakeFace face(gp_Pln(iTriangle.a, gp_Dir(normal)), wire, Standard_True);
    if (!face.IsDone()) return false;
    _builder.Add(_shell, face.Face());
    return true;
  }
  const TopoDS_Shell& Shell() const { return _shell; }

 private:
  using Cell = std::tuple<long long, long long, long long>;
  // Cells are cubes one tolerance wide; floor, unlike a cast alone, keeps negative coordinates in
  // cells of the same width.
  Cell CellOf(const gp_Pnt& p, int dx = 0, int dy = 0, int dz = 0) const {
    return {static_cast<long long>(std::floor(p.X() / _tol)) + dx, static_cast<long long>(std::floor(p.Y() / _tol)) + dy,
            static_cast<long long>(std::floor(p.Z() / _tol)) + dz};
  }
  int Vertex(const gp_Pnt& p) {
    // Points within the tolerance may lie in adjacent cells: with 0.001, x = 0.0009 is in cell 0
    // and 0.0011 in cell 1. They are never further than one cell apart on an axis, so 27 cells
    // suffice.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dz = -1; dz <= 1; ++dz) {
          auto it = _grid.find(CellOf(p, dx, dy, dz));
          if (it == _grid.end()) continue;
          for (int index : it->second)
            if (_points[index].Distance(p) <= _tol) return index;
        }
    const int index = static_cast<int>(_vertices.size());
    TopoDS_Vertex v;
    // Kept vertices are more than _tol apart, so with half of it as tolerance their spheres do not
    // overlap.
    _builder.MakeVertex(v, p, _tol / 2);
    _vertices.push_back(v);
    _points.push_back(p);
    _grid[CellOf(p)].push_back(index);
    return index;
  }
  // The edge from vertex i to vertex j, made once and given in the direction asked.
  TopoDS_Edge Edge(int i, int j) {
    // Both directions share one key: Edge(5, 2) finds the edge stored under (2, 5) and returns it
    // reversed. Neighbouring triangles thus use the same edge in opposite senses, which the closed
    // test relies on.
    const std::pair<int, int> key(std::min(i, j), std::max(i, j));
    auto it = _edges.find(key);
    if (it == _edges.end())
      it = _edges.emplace(key, BRepBuilderAPI_MakeEdge(_vertices[key.first], _vertices[key.second]).Edge()).first;
    TopoDS_Edge e = it->second;
    return i < j ? e : TopoDS::Edge(e.Reversed());
  }

  double _tol;
  BRep_Builder _builder;
  TopoDS_Shell _shell;
  std::vector<TopoDS_Vertex> _vertices;
  std::vector<gp_Pnt> _points;
  std::map<Cell, std::vector<int>> _grid;
  std::map<std::pair<int, int>, TopoDS_Edge> _edges;
};
}  // namespace

ZOVBody* ZOVCreatePolyhedralCopy(ZOVGeoFactory* iFactory, const ZOVBody* iBody, double iDeflection, double iAngleDeg) {
  // Written as !(x > 0.0) so that NaN is refused too; isfinite then refuses infinity.
  if (!iFactory || !iBody || !(iDeflection > 0.0) || !(iAngleDeg > 0.0) || !std::isfinite(iDeflection) ||
      !std::isfinite(iAngleDeg))
    return nullptr;
  const TopoDS_Shape& source = ZOVOccShape(iBody);
  if (source.IsNull()) return nullptr;
  try {
    // The mesh is put on a copy, so the source keeps no triangulation of ours.
    BRepBuilderAPI_Copy copier(source, Standard_False, Standard_False);
    TopoDS_Shape shape = copier.Shape();
    BRepMesh_IncrementalMesh mesher(shape, iDeflection, Standard_False, iAngleDeg * M_PI / 180.0, Standard_True);
    if (!mesher.IsDone()) return nullptr;
    const double tol = iFactory->GetToleranceForDistances(2) > 0.0 ? iFactory->GetToleranceForDistances(2) : 1e-3;
    std::vector<Triangle> triangles;
    if (!CollectTriangles(shape, tol, triangles)) return nullptr;
    TriangleShell shell(tol);
    int made = 0;
    for (const Triangle& t : triangles) made += shell.Add(t) ? 1 : 0;
    if (!made) return nullptr;
    TopoDS_Shape sewn = shell.Shell();
    // The builder does not set the flag itself, so it is set from the actual sharing of edges.
    sewn.Closed(BRep_Tool::IsClosed(sewn));
    TopoDS_Shape result = sewn;
    if (sewn.ShapeType() == TopAbs_SHELL && BRep_Tool::IsClosed(sewn)) {
      BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(sewn));
      if (solid.IsDone()) {
        TopoDS_Solid s = solid.Solid();
        // Turns the solid inside out if needed, so that its matter is the bounded side.
        BRepLib::OrientClosedSolid(s);
        result = s;
      }
    }
    ZOVBody* body = ZOVOccCreateBody(iFactory, result);
    if (!body) return nullptr;
    // Must be the same shape the body was created on, or IsAPolyhedralBody would not recognise it.
    iFactory->GetData()->polyhedral.Add(result);
    ZOVOccMarkSolidsSound(iFactory, result);
    return body;
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

// The feature is not read, and a journal that oJournal pointed to is dropped without being
// released.
HRESULT CreateOrRetrieveTwinComponent(ZOVBaseUnknown*, ZOVBody_var& oTwin, ZOVRoxJournalList*& oJournal) {
  oTwin = nullptr;
  oJournal = nullptr;
  return E_FAIL;
}
