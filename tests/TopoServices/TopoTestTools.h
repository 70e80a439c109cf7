// Bodies for the topology-service tests: boxes, filleted boxes, wire bodies from segments.
#ifndef TopoTestTools_h
#define TopoTestTools_h
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../Geometry/GeoTestTools.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopEdgeFillet.h"
#include "ZOVTopPropagation.h"

namespace topotest {
using namespace geotest;

struct Seg {
  double x0, y0, x1, y1;
};

// One wire body per segment list (segments joined where they meet); several lists are assembled into
// one body whose wires have their own vertices.
inline ZOVBody* Wires(ZOVGeoFactory* f, const std::vector<std::vector<Seg>>& groups) {
  ZOVListPtrZOVBody bodies;
  for (const auto& g : groups) {
    ZOVListPtrZOVCurve curves;
    for (const Seg& s : g) curves.Append(f->CreateLine(ZOVMathPoint(s.x0, s.y0, 0), ZOVMathPoint(s.x1, s.y1, 0)));
    bodies.Append(RunAndTake(ZOVCreateTopWire(f, nullptr, curves)));
  }
  if (bodies.Size() == 1) return bodies[1];
  return RunAndTake(ZOVCreateTopAssemble(f, nullptr, bodies));
}

// All edges of a body, in its order.
inline std::vector<ZOVEdge*> Edges(const ZOVBody* b) {
  std::vector<ZOVEdge*> v;
  for (int i = 1; i <= b->GetNbCells(1); ++i) v.push_back(static_cast<ZOVEdge*>(b->GetCell(1, i)));
  return v;
}

// The edge of a body nearest to a point (by its middle).
inline ZOVEdge* EdgeNear(const ZOVBody* b, double x, double y, double z) {
  ZOVEdge* best = nullptr;
  double d = 1e300;
  for (ZOVEdge* e : Edges(b)) {
    ZOVCrvParam p0, p1, m;
    e->GetVerticesParams(p0, p1);
    m.SetParam(0.5, p0, p1);
    double dd = e->EvalPoint(m).DistanceTo(ZOVMathPoint(x, y, z));
    if (dd < d) {
      d = dd;
      best = e;
    }
  }
  return best;
}

// The face of a body whose inner point is nearest to a point.
inline ZOVFace* FaceNear(const ZOVBody* b, double x, double y, double z) {
  ZOVFace* best = nullptr;
  double d = 1e300;
  for (int i = 1; i <= b->GetNbCells(2); ++i) {
    ZOVFace* f = static_cast<ZOVFace*>(b->GetCell(2, i));
    ZOVMathPoint p;
    if (f->GetInnerPoint(p) != S_OK) continue;
    double dd = p.DistanceTo(ZOVMathPoint(x, y, z));
    if (dd < d) {
      d = dd;
      best = f;
    }
  }
  return best;
}

// Box [0,10]x[0,20]x[0,5] with its vertical edge at (10, 20) filleted (radius r).
inline ZOVBody* FilletedBox(ZOVGeoFactory* f, double r = 2.0) {
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVListPtrZOVCell edges;
  edges.Append(EdgeNear(box, 10, 20, 2.5));
  return RunAndTake(ZOVCreateTopEdgeFillet(f, nullptr, box, edges, r));
}

}  // namespace topotest

#endif
