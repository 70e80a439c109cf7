// Nearest point of a body and its normal.
#include "ZOVDistanceMinTopo.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include "ZOVOccAccess.h"

// Finds the point of a body nearest a given point, then a face carrying it, and evaluates that
// face's normal there. Both outputs are written only after the last check, so each return of false
// leaves them untouched.
bool ZOVDistanceMinTopo(ZOVBody* iBody, const ZOVMathPoint& iPoint, ZOVMathPoint& oNearest, ZOVMathDirection& oNormal) {
  if (!iBody) return false;
  const TopoDS_Shape& s = ZOVOccShape(iBody);
  if (!TopExp_Explorer(s, TopAbs_FACE).More()) return false;
  const gp_Pnt p(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(p).Vertex(), s);
  if (!distance.IsDone() || distance.NbSolution() == 0) return false;
  const gp_Pnt q = distance.PointOnShape2(1);
  // The face the nearest point lies on.
  TopoDS_Face face;
  const TopoDS_Shape support = distance.SupportOnShape2(1);
  if (distance.SupportTypeShape2(1) == BRepExtrema_IsInFace) {
    face = TopoDS::Face(support);
  } else {
    TopTools_IndexedDataMapOfShapeListOfShape faces;
    // The support is an edge or a vertex here, so its own type selects the map from which the
    // faces around it are read.
    TopExp::MapShapesAndAncestors(s, support.ShapeType(), TopAbs_FACE, faces);
    const int i = faces.FindIndex(support);
    if (i == 0 || faces(i).IsEmpty()) return false;
    face = TopoDS::Face(faces(i).First());
  }
  // Projecting the point back onto the face's surface yields u and v in the same way for face,
  // edge and vertex supports.
  GeomAPI_ProjectPointOnSurf projection(q, BRep_Tool::Surface(face));
  if (projection.NbPoints() == 0) return false;
  double u, v;
  projection.LowerDistanceParameters(u, v);
  gp_Pnt at;
  gp_Vec n;
  // This normal follows the face's orientation, so it is reversed on a reversed face. Its length
  // is not 1.
  BRepGProp_Face(face).Normal(u, v, at, n);
  // Where the surface degenerates, as at the apex of a cone, the vector vanishes and cannot be
  // normalized.
  if (n.Magnitude() < gp::Resolution()) return false;
  n.Normalize();
  oNearest = ZOVMathPoint(q.X(), q.Y(), q.Z());
  oNormal = ZOVMathDirection(n.X(), n.Y(), n.Z());
  return true;
}
