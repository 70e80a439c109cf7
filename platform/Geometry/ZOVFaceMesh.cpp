/*
 * Triangulates a copy of one face and flattens the result into float coordinates and zero-based
 * indices; the output is emptied first, so a failed call leaves it empty.
 */
#include "ZOVFaceMesh.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <utility>

#include "ZOVOccAccess.h"

HRESULT ZOVMeshFace(const ZOVFace* iFace, double iSag, double iAngleDegrees, ZOVFaceMesh& oMesh) {
  oMesh = ZOVFaceMesh();
  // Written as a negation so that a NaN sag is refused too.
  if (!iFace || !(iSag > 0.0)) return E_FAIL;
  const TopoDS_Shape& shape = ZOVOccShape(iFace);
  if (shape.IsNull() || shape.ShapeType() != TopAbs_FACE) return E_FAIL;
  // The mesh is made on a copy: the body's own face is left as it is.
  BRepBuilderAPI_Copy copier(shape, Standard_True, Standard_False);
  if (!copier.IsDone()) return E_FAIL;
  TopoDS_Face face = TopoDS::Face(copier.Shape());
  BRepMesh_IncrementalMesh mesher(face, iSag, Standard_False, iAngleDegrees * std::acos(-1.0) / 180.0, Standard_False);
  TopLoc_Location location;
  Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
  if (mesh.IsNull() || mesh->NbTriangles() == 0) return E_FAIL;
  // Node coordinates are relative to the face's location, so each is moved by it.
  const gp_Trsf& placement = location.Transformation();
  for (int i = 1; i <= mesh->NbNodes(); ++i) {
    gp_Pnt p = mesh->Node(i).Transformed(placement);
    oMesh.points.push_back((float)p.X());
    oMesh.points.push_back((float)p.Y());
    oMesh.points.push_back((float)p.Z());
  }
  const bool reversed = face.Orientation() == TopAbs_REVERSED;
  for (int t = 1; t <= mesh->NbTriangles(); ++t) {
    int a, b, c;
    mesh->Triangle(t).Get(a, b, c);
    // Swapping two corners turns the winding so that triangle normals follow the reversed face:
    // (1, 2, 3) is stored as 0, 2, 1.
    if (reversed) std::swap(b, c);
    oMesh.triangles.push_back(a - 1);
    oMesh.triangles.push_back(b - 1);
    oMesh.triangles.push_back(c - 1);
  }
  return S_OK;
}
