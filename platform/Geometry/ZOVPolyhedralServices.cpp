#include "ZOVPolyhedralServices.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <cmath>

#include "ZOVOccAccess.h"

int IsAPolyhedralBody(const ZOVBody* iBody) {
  if (!iBody || !iBody->GetFactory()) return 0;
  const TopoDS_Shape& s = ZOVOccShape(iBody);
  return !s.IsNull() && iBody->GetFactory()->GetData()->polyhedral.Contains(s) ? 1 : 0;
}

namespace {
// The planar triangles of the meshed faces, oriented as their faces; degenerate ones are skipped.
bool AddTriangles(const TopoDS_Shape& iShape, double iTolerance, BRepBuilderAPI_Sewing& ioSewing) {
  int faces = 0;
  for (TopExp_Explorer ex(iShape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& face = TopoDS::Face(ex.Current());
    TopLoc_Location loc;
    Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, loc);
    if (mesh.IsNull()) return false;
    const gp_Trsf t = loc.Transformation();
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (int i = 1; i <= mesh->NbTriangles(); ++i) {
      int n1, n2, n3;
      mesh->Triangle(i).Get(n1, n2, n3);
      if (reversed) std::swap(n2, n3);
      gp_Pnt a = mesh->Node(n1).Transformed(t), b = mesh->Node(n2).Transformed(t), c = mesh->Node(n3).Transformed(t);
      if (gp_Vec(a, b).Crossed(gp_Vec(a, c)).Magnitude() <= iTolerance * iTolerance) continue;
      BRepBuilderAPI_MakePolygon polygon(a, b, c, Standard_True);
      if (!polygon.IsDone()) continue;
      BRepBuilderAPI_MakeFace triangle(polygon.Wire(), Standard_True);
      if (!triangle.IsDone()) continue;
      ioSewing.Add(triangle.Face());
      ++faces;
    }
  }
  return faces > 0;
}
}  // namespace

ZOVBody* ZOVCreatePolyhedralCopy(ZOVGeoFactory* iFactory, const ZOVBody* iBody, double iDeflection, double iAngleDeg) {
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
    BRepBuilderAPI_Sewing sewing(tol);
    if (!AddTriangles(shape, tol, sewing)) return nullptr;
    sewing.Perform();
    TopoDS_Shape sewn = sewing.SewedShape();
    if (sewn.IsNull()) return nullptr;
    TopoDS_Shape result = sewn;
    if (sewn.ShapeType() == TopAbs_SHELL && BRep_Tool::IsClosed(sewn)) {
      BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(sewn));
      if (solid.IsDone()) {
        TopoDS_Solid s = solid.Solid();
        BRepLib::OrientClosedSolid(s);
        result = s;
      }
    }
    ZOVBody* body = ZOVOccCreateBody(iFactory, result);
    if (!body) return nullptr;
    iFactory->GetData()->polyhedral.Add(result);
    ZOVOccMarkSolidsSound(iFactory, result);
    return body;
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

HRESULT CreateOrRetrieveTwinComponent(ZOVBaseUnknown*, ZOVBody_var& oTwin, ZOVRoxJournalList*& oJournal) {
  oTwin = nullptr;
  oJournal = nullptr;
  return E_FAIL;
}
