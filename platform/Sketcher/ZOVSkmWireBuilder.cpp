// The sketch's wire body, made with OpenCASCADE: lines and circles on the sketch's plane, edges
// sharing their merged vertices, wires in chain order, isolated vertices.
#include "ZOVSkmWireBuilder.h"

#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Circle.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>

#include "ZOVOccAccess.h"

namespace {

gp_Pnt At(const ZOVSkmSketchData& iData, const double iUV[2]) { return ZOVOccPnt(iData.To3D(iUV)); }

}  // namespace

// Works in two passes: the shapes are built first, each noted with the index of its sketch
// element, and once the body exists those notes are turned into pairs of cell tag and element
// index in oOrigins. A build failure returns null with oFaultKey set, and oFaultElement names the
// curve being built when there is one.
ZOVBody* ZOVSkmBuildBody(ZOVGeoFactory* iFactory, const ZOVSkmSketchData& iData, const ZOVSkmTopology& iTopology,
                         std::string& oFaultKey, std::string& oFaultElement,
                         std::vector<std::pair<unsigned int, int>>& oOrigins) {
  oOrigins.clear();
  oFaultKey.clear();
  oFaultElement.clear();
  if (!iFactory) {
    oFaultKey = "SketchNoGeometryFactory";
    return nullptr;
  }
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  // h is the zero direction of both the plane and every circle below, so arc angles are measured
  // from it.
  const gp_Dir h = ZOVOccDir(iData.h), n = ZOVOccDir(iData.normal);
  // Every edge also lies on the sketch's plane as a curve of its parameters (its p-curve there).
  Handle(Geom_Plane) plane = new Geom_Plane(gp_Ax3(ZOVOccPnt(iData.origin), n, h));
  auto onPlane = [&](const TopoDS_Edge& iEdge) {
    double first = 0, last = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(iEdge, first, last);
    if (curve.IsNull()) return;
    Handle(Geom2d_Curve) uv = GeomAPI::To2d(curve, plane->Pln());
    if (!uv.IsNull()) builder.UpdateEdge(iEdge, uv, plane, TopLoc_Location(), BRep_Tool::Tolerance(iEdge));
  };

  // One vertex per merged end, its tolerance covering the ends merged into it.
  std::vector<TopoDS_Vertex> vertices(iTopology.nodes.size());
  // Index of the point element each merged vertex comes from, -1 while none is known.
  std::vector<int> vertexOrigin(iTopology.nodes.size(), -1);
  std::vector<std::pair<TopoDS_Shape, int>> made;  // edges and vertices with their elements
  for (size_t k = 0; k < iTopology.nodes.size(); ++k) {
    // The 1% margin keeps the merged ends strictly inside the vertex's tolerance: a deviation of
    // 0.001 gives 0.00101, while 0 falls back to Precision::Confusion().
    double tol = std::max(Precision::Confusion(), iTopology.nodes[k].deviation * 1.01);
    builder.MakeVertex(vertices[k], At(iData, iTopology.nodes[k].uv), tol);
  }

  // Declared outside the try so that the catch can still name the curve that failed.
  const ZOVSkmElement* current = nullptr;
  try {
    for (const ZOVSkmDomain& dom : iTopology.domains) {
      if (dom.point >= 0) {
        TopoDS_Vertex v;
        builder.MakeVertex(v, At(iData, iData.elements[dom.point].a), Precision::Confusion());
        builder.Add(compound, v);
        made.emplace_back(v, dom.point);
        continue;
      }
      TopoDS_Wire wire;
      builder.MakeWire(wire);
      for (const auto& [index, orientation] : dom.curves) {
        const ZOVSkmElement& e = iData.elements[index];
        current = &e;
        TopoDS_Edge edge;
        if (e.type == ZOVSkmLineType) {
          // Neighbouring curves take the same vertex objects from the array, which is what
          // connects them in the wire. The line therefore runs between the merged positions.
          const TopoDS_Vertex& v1 = vertices[iTopology.startNode[index]];
          const TopoDS_Vertex& v2 = vertices[iTopology.endNode[index]];
          BRepBuilderAPI_MakeEdge make(v1, v2);
          if (!make.IsDone()) break;
          edge = make.Edge();
        } else {
          gp_Ax2 axis(ZOVOccPnt(iData.To3D(e.a)), n, h);
          Handle(Geom_Circle) circle = new Geom_Circle(gp_Circ(axis, e.radius));
          if (e.full) {
            BRepBuilderAPI_MakeEdge make(circle);
            if (!make.IsDone()) break;
            edge = make.Edge();
            // A full circle has no merged ends, so the vertex closing it is attributed to the
            // circle itself.
            made.emplace_back(make.Vertex1(), index);
          } else {
            // Degrees become the circle's parameters in radians, so 90 gives pi/2. The points at
            // p1 and p2 must lie within the tolerance of their vertices or the edge is not made.
            const double p1 = e.startAngle * M_PI / 180.0, p2 = e.endAngle * M_PI / 180.0;
            BRepBuilderAPI_MakeEdge make(circle, vertices[iTopology.startNode[index]],
                                         vertices[iTopology.endNode[index]], p1, p2);
            if (!make.IsDone()) break;
            edge = make.Edge();
          }
        }
        onPlane(edge);
        // A curve run backwards in the chain is added reversed, its geometry unchanged.
        builder.Add(wire, orientation > 0 ? edge : TopoDS::Edge(edge.Reversed()));
        made.emplace_back(edge, index);
        if (e.IsOpenCurve()) {
          int& startOrigin = vertexOrigin[iTopology.startNode[index]];
          int& endOrigin = vertexOrigin[iTopology.endNode[index]];
          // The first curve that has a point element at this end decides the origin; a negative
          // index leaves the place open for the next curve.
          if (startOrigin < 0) startOrigin = e.startPoint;
          if (endOrigin < 0) endOrigin = e.endPoint;
        }
      }
      // A break above leaves the wire short: if the third of four curves fails, it has 2 children
      // instead of 4, and current is that third curve.
      if (current && wire.NbChildren() != (int)dom.curves.size()) {
        oFaultKey = "SketchBuildFailed";
        oFaultElement = current->object ? current->object->GetNameAsChar() : "";
        return nullptr;
      }
      // The builder does not work out closure itself, so the flag comes from the topology.
      wire.Closed(dom.closed);
      builder.Add(compound, wire);
    }
  } catch (Standard_Failure&) {
    oFaultKey = "SketchBuildFailed";
    if (current && current->object) oFaultElement = current->object->GetNameAsChar();
    return nullptr;
  }
  // Done after all the wires, so a vertex shared by several curves is noted once.
  for (size_t k = 0; k < vertices.size(); ++k)
    if (vertexOrigin[k] >= 0) made.emplace_back(vertices[k], vertexOrigin[k]);
  ZOVBody* body = ZOVOccCreateBody(iFactory, compound);
  if (body)
    for (const auto& [shape, element] : made)
      if (ZOVCell* cell = ZOVOccFindCell(body, shape)) oOrigins.emplace_back(cell->GetPersistentTag(), element);
  return body;
}
