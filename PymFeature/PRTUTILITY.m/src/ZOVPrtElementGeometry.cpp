/*
 * Turns a model element into plain geometry: a plane, a line, a point or a face orientation.
 * ZOVPrtListElementGeometries is the common source: it reads a B-rep reference through its decoded
 * cells and another element through its implementation value, and the getters built on it work
 * from the first usable object. ZOVPrtGetPlaneFeaturePlane goes another way, through the plane
 * feature's geometry access. Failure shows as a null handle, false or 0, and the output arguments
 * are written only on success.
 */
#include "ZOVPrtElementGeometry.h"

#include <cstring>
#include <memory>

#include "ZOVI2DLine.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIMfPlane.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVTopology.h"

namespace {

// The first geometric object of the element (borrowed from the list it keeps alive).
ZOVGeometry_var FirstGeometry(ZOVBaseUnknown* iElement) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(ZOVPrtListElementGeometries(iElement, "ZOVGeometry"));
  for (int i = 1; list && i <= list->Size(); ++i) {
    ZOVGeometry_var g((*list)[i].get());
    if (g) return g;
  }
  return NULL_var;
}

// The single cell of that dimension a body is made of, or null.
ZOVCell* OnlyCell(ZOVBody* iBody, int iDimension) {
  // Several faces have no single plane and several edges no single line, so exactly one cell of
  // the highest dimension is required. A one-face skin passes with 2; a solid fails, its highest
  // dimension being 3.
  if (!iBody || iBody->GetHighestDimension() != iDimension || iBody->GetNbCells(iDimension) != 1) return nullptr;
  return iBody->GetCell(iDimension, 1);
}

}  // namespace

int ZOVPrtAnswers(ZOVBaseUnknown* iObject, const char* iInterfaceName) {
  if (!iObject || !iInterfaceName) return 0;
  // Classes (geometry) by their meta-class; interfaces known by name once declared.
  if (iObject->IsAKindOf(iInterfaceName)) return 1;
  void* p = nullptr;
  if (FAILED(iObject->QueryInterface(iInterfaceName, &p)) || !p) return 0;
  iObject->Release();  // the interface counts on the same base object
  return 1;
}

// The caller owns the returned list and must delete it. It is never null: an element that is no
// spec object, or has no such geometry, gives an empty list.
ZOVListValZOVBaseUnknown_var* ZOVPrtListElementGeometries(ZOVBaseUnknown* iElement, const char* iClassName) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(new ZOVListValZOVBaseUnknown_var);
  ZOVISpecObject_var spec(iElement);
  if (!spec) return list.release();
  if (ZOVIMfBRep_var(iElement)) {
    // A face reference's body is its own (a skin of its faces).
    if (iClassName && std::strcmp(iClassName, "ZOVBody") == 0) {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> own(spec->GetImplementationValue(iClassName));
      if (own) list->Append(*own);
      return list.release();
    }
    // A reference's implementation is its decoded cells (edges in pieces raise the connexity error).
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> cells(spec->GetImplementationValue("ZOVCell"));
    // A null or empty class name lets every cell through; otherwise a cell must be of that class
    // or answer that interface.
    for (int i = 1; cells && i <= cells->Size(); ++i)
      if (!iClassName || !*iClassName || ZOVPrtAnswers((*cells)[i].get(), iClassName)) list->Append((*cells)[i]);
    return list.release();
  }
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> values(spec->GetImplementationValue(iClassName));
  if (values) list->Append(*values);
  return list.release();
}

// Tries the element itself, then its first geometry as a plane, as a face, and as a body of one
// face. A face on a curved surface ends in a null plane, since the cast of its surface fails.
ZOVPlane_var ZOVPrtGetElementPlane(ZOVBaseUnknown* iElement) {
  if (!iElement) return NULL_var;
  ZOVPlane_var plane(iElement);
  if (plane) return plane;
  ZOVGeometry_var g = FirstGeometry(iElement);
  if (!g) return NULL_var;
  if (auto* p = dynamic_cast<ZOVPlane*>(g.get())) return p;
  ZOVFace* face = dynamic_cast<ZOVFace*>(g.get());
  if (!face) face = dynamic_cast<ZOVFace*>(OnlyCell(dynamic_cast<ZOVBody*>(g.get()), 2));
  return face ? ZOVPlane_var(dynamic_cast<ZOVPlane*>(face->GetSurface())) : ZOVPlane_var();
}

ZOVPlane_var ZOVPrtGetPlaneFeaturePlane(ZOVBaseUnknown* iElement) {
  ZOVIMfGeometryAccess_var access(ZOVIMfPlane_var(iElement) ? iElement : nullptr);
  if (!access) return NULL_var;
  ZOVListValZOVBaseUnknown_var geometries;
  access->GetBReps(3, geometries);
  for (int i = 1; i <= geometries.Size(); ++i) {
    if (auto* plane = dynamic_cast<ZOVPlane*>(geometries[i].get())) return plane;
    ZOVIBRepAccess_var face(geometries[i].get());
    if (!face) continue;
    ZOVListPtrZOVCell cells;
    face->GetCells(cells);
    ZOVPlane_var found;
    for (ZOVCell* c : cells) {
      auto* f = dynamic_cast<ZOVFace*>(c);
      // The loop runs on after a plane is found because each cell still has to be released; the
      // test on found keeps the first plane.
      if (!found && f) found = ZOVPlane_var(dynamic_cast<ZOVPlane*>(f->GetSurface()));
      c->Release();
    }
    if (found) return found;
  }
  return NULL_var;
}

int ZOVPrtGetElementFaceOrientation(ZOVBaseUnknown* iElement) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> faces(ZOVPrtListElementGeometries(iElement, "ZOVFace"));
  ZOVFace* face = faces && faces->Size() > 0 ? dynamic_cast<ZOVFace*>((*faces)[1].get()) : nullptr;
  if (!face) return 0;
  short orientation = 1;
  face->GetSurface(&orientation);
  // Reduces the surface's orientation to a sign, so that 0 is left to mean that the element has no
  // face.
  return orientation < 0 ? -1 : 1;
}

ZOVLine_var ZOVPrtGetElementLine(ZOVBaseUnknown* iElement) {
  if (!iElement) return NULL_var;
  ZOVLine_var line(iElement);
  if (line) return line;
  ZOVGeometry_var g = FirstGeometry(iElement);
  if (!g) return NULL_var;
  if (auto* l = dynamic_cast<ZOVLine*>(g.get())) return l;
  ZOVEdge* edge = dynamic_cast<ZOVEdge*>(g.get());
  if (!edge) edge = dynamic_cast<ZOVEdge*>(OnlyCell(dynamic_cast<ZOVBody*>(g.get()), 1));
  return edge ? ZOVLine_var(dynamic_cast<ZOVLine*>(edge->GetCurve())) : ZOVLine_var();
}

bool ZOVPrtGetElementMathLine(ZOVBaseUnknown* iElement, ZOVMathLine& oLine) {
  if (!iElement) return false;
  if (ZOVI2DLine_var line2D = ZOVI2DLine_var(iElement)) {
    // The sketch holding the line: the first father that is a sketch.
    ZOVISpecObject_var father = ZOVISpecObject_var(iElement);
    ZOVISketch_var sketch;
    // The climb stops after eight fathers, which bounds it whatever the tree looks like; a line
    // with no sketch within that reach gives false.
    for (int depth = 0; father && !sketch && depth < 8; ++depth) {
      father = father->GetFather();
      sketch = ZOVISketch_var(father.get());
    }
    double o[2] = {0, 0}, d[2] = {0, 0};
    ZOVMathPoint origin;
    ZOVMathDirection h, v;
    if (!sketch || FAILED(line2D->GetLineData(o, d)) || FAILED(sketch->GetAbsoluteAxis(origin, h, v))) return false;
    // The line's data are sketch coordinates, carried into space along the sketch's axes h and v.
    // With h along x and v along y, d = (3, 4) becomes (3, 4, 0).
    const ZOVMathVector direction = ZOVMathVector(h) * d[0] + ZOVMathVector(v) * d[1];
    // A null vector cannot direct a line, so it is refused before the line is built.
    if (direction.SquareNorm() == 0.0) return false;
    oLine = ZOVMathLine(origin + ZOVMathVector(h) * o[0] + ZOVMathVector(v) * o[1], direction);
    return true;
  }
  ZOVLine_var line = ZOVPrtGetElementLine(iElement);
  if (!line) return false;
  oLine = line->GetMathLine();
  return true;
}

bool ZOVPrtGetElementPoint(ZOVBaseUnknown* iElement, ZOVMathPoint& oPoint) {
  if (!iElement) return false;
  // Points are asked for first and vertices only when there is none, because a reference to a
  // vertex decodes to a cell, not to a point.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> points(ZOVPrtListElementGeometries(iElement, "ZOVPoint"));
  if (auto* point = points && points->Size() ? dynamic_cast<ZOVPoint*>((*points)[1].get()) : nullptr) {
    oPoint = point->GetMathPoint();
    return true;
  }
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> vertices(ZOVPrtListElementGeometries(iElement, "ZOVVertex"));
  auto* vertex = vertices && vertices->Size() ? dynamic_cast<ZOVVertex*>((*vertices)[1].get()) : nullptr;
  if (vertex) oPoint = vertex->GetMathPoint();
  return vertex != nullptr;
}
