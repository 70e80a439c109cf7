/*
 * Reads a wire as an ordered contour and finds on which side of it a limiting element lies. Edges
 * and curves are listed in wire order with their orientations, and the extremities and tangents
 * are taken in the contour's sense. Both side searches combine the normal of the profile's plane
 * with these tangents: one compares an open contour with an axis or probes a body from its middle,
 * the other probes a body from the ends of successive edges. Each answers with the middle point, a
 * direction across the contour and a sign.
 */
#include "ZOVPrtContour.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ZOVDynIntersectionCrvBody.h"
#include "ZOVError.h"
#include "ZOVIPrtProfile.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

ZOVImplementClass(ZOVPrtContour, Implementation, ZOVBaseUnknown, "ZOVNull");

namespace {

// The contour's edges for the time of one operation; released at the end of the scope.
struct EdgeChain {
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  // Balances the AddRef that GetEdges makes for each edge, on early returns and exceptions as
  // well.
  ~EdgeChain() {
    for (ZOVEdge* e : edges)
      if (e) e->Release();
  }
  int Size() const { return edges.Size(); }
  ZOVEdge* Edge(int i) const { return edges[i]; }
  int Orientation(int i) const { return i <= orientations.Size() ? orientations[i] : 0; }
};

// Parameter of the contour-side start (iAtStart) or end of an edge.
ZOVCrvParam ContourSideParam(const ZOVEdge* iEdge, int iOrientation, bool iAtStart) {
  ZOVCrvParam start, end;
  iEdge->GetVerticesParams(start, end);
  bool along = iOrientation == 1;
  // With orientation 1 the contour start is the edge's start; with -1 the contour runs backwards
  // and its start is the edge's end.
  return (iAtStart == along) ? start : end;
}

// The edge's unit tangent at a parameter, along the contour.
ZOVMathVector Tangent(const ZOVEdge* iEdge, int iOrientation, const ZOVCrvParam& iParam) {
  ZOVMathVector t(1.0, 0.0, 0.0);
  t = iEdge->EvalFirstDeriv(iParam, 1);
  return t * (double)iOrientation;
}

ZOVCrvParam MiddleParam(const ZOVEdge* iEdge) {
  ZOVCrvParam start, end, mid;
  iEdge->GetVerticesParams(start, end);
  mid.SetParam(0.5, start, end);
  return mid;
}

// Point of the edge's curve halfway between its vertices; ioPoint is left as it is without curve.
void MiddlePoint(const ZOVEdge* iEdge, ZOVMathPoint& ioPoint) {
  if (ZOVCurve* curve = iEdge->GetCurve()) ioPoint = curve->EvalPoint(MiddleParam(iEdge));
}

// Edges are counted from 1 and an even count takes the lower middle: 3 gives 2, 4 gives 2, 5 gives
// 3.
int MiddleEdge(int n) { return (n + 1) / 2; }

int SignOf(double v) { return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0); }

// Truncation toward zero of a triple product, kept inside the integers.
int Truncate(double v) {
  // Written as a negated test so that NaN is caught too and gives 0. Casting a value beyond the
  // int range would be undefined, hence the clamp to 2000000000 with the sign kept.
  if (!(std::fabs(v) < 2.0e9)) return v > 0.0 ? 2000000000 : (v < 0.0 ? -2000000000 : 0);
  return (int)v;
}

// The normal of the profile's plane; (1, 0, 0) when the profile gives none.
ZOVMathVector PlaneNormal(ZOVBaseUnknown* iProfile) {
  ZOVMathVector n(1.0, 0.0, 0.0);
  ZOVIPrtProfile_var profile(iProfile);
  ZOVMathPlane plane;
  if (profile && SUCCEEDED(profile->GetSketchMathPlane(plane))) n = plane.GetNormal();
  return n;
}

// Topological data of the probes: a new default configuration, no journal.
struct ProbeData {
  ZOVSoftwareConfiguration* configuration = new ZOVSoftwareConfiguration();
  std::unique_ptr<ZOVTopData> topData{new ZOVTopData(configuration, nullptr)};
  ~ProbeData() {
    // The topological data was built on the configuration, so it must go before the configuration
    // is released.
    topData.reset();
    configuration->Release();
  }
};

// Line from the point along the direction, intersected with the body: -1 when every point met lies
// behind, 1 when every one lies ahead, 0 when none or both. The line is removed afterwards.
int Probe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathPoint& iPoint, const ZOVMathDirection& iDirection,
          ZOVBody* iBody) {
  if (!iFactory) ZOVThrow(new ZOVErrNullPointer());
  ZOVLine* line = iFactory->CreateLine(iPoint, iDirection);
  // Locals die in reverse order: first the operator, then the guard that removes the line, and
  // last this handle, so the line is still held while the guard looks it up.
  ZOVGeometry_var keep(line);
  struct LineGuard {
    ZOVGeoFactory* f;
    ZOVLine* l;
    ~LineGuard() {
      if (f && l && f->Contains(l)) f->Remove(l);
    }
  } guard{iFactory, line};
  std::unique_ptr<ZOVDynIntersectionCrvBody> op(ZOVDynCreateIntersectionCrvBody(iFactory, iTopData, line, iBody));
  if (!op) return 0;
  op->Run();
  int behind = 0, ahead = 0;
  for (int i = 1; i <= op->GetNumberOfPoints(); ++i) {
    ZOVCrvParam t;
    if (FAILED(op->GetParamOnCurve(i, t))) continue;
    // The parameter is taken as 0 at the starting point, and 0 itself counts as ahead. Parameters
    // -3 and -1 give -1; -3 and 4 give 0.
    if (t.GetParam() < 0.0)
      ++behind;
    else
      ++ahead;
  }
  if (behind && !ahead) return -1;
  if (ahead && !behind) return 1;
  return 0;
}

}  // namespace

ZOVPrtContour::ZOVPrtContour() = default;

ZOVPrtContour::ZOVPrtContour(const ZOVBaseUnknown_var& iProfile, const ZOVBaseUnknown_var& iWire)
    : _profile(iProfile), _wire(iWire) {}

ZOVPrtContour::~ZOVPrtContour() = default;

// Null when the stored object is missing or no wire; the methods below then leave their lists
// empty or use defaults.
ZOVWire* ZOVPrtContour::Wire() const { return dynamic_cast<ZOVWire*>(_wire.get()); }

// Appends to both lists in step, so equal indexes belong together. Each edge gets an AddRef that
// the caller must release, as EdgeChain does.
void ZOVPrtContour::GetEdges(ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oOrientations) {
  ZOVWire* wire = Wire();
  if (!wire) return;
  int n = wire->GetNbEdges();
  for (int i = 1; i <= n; ++i) {
    short orientation = 1;
    ZOVEdge* edge = wire->GetEdge(i, &orientation);
    if (!edge) continue;
    edge->AddRef();
    oEdges.Append(edge);
    oOrientations.Append(orientation);
  }
}

void ZOVPrtContour::GetCurves(ZOVListPtrZOVCurve& oCurves, ZOVRawCollint& oOrientations) {
  EdgeChain chain;
  GetEdges(chain.edges, chain.orientations);
  for (int i = 1; i <= chain.Size(); ++i) {
    short sense = 1;
    ZOVCurve* curve = chain.Edge(i)->GetCurve(&sense);
    if (!curve) continue;
    // The chain releases its edges on return, so the curve needs a reference of its own, which
    // passes to the caller.
    curve->AddRef();
    oCurves.Append(curve);
    // The curve's sense on the edge and the edge's sense in the wire multiply: -1 and -1 give 1, a
    // curve running along the contour.
    if (i <= chain.orientations.Size()) oOrientations.Append(sense * chain.orientations[i]);
  }
}

bool ZOVPrtContour::IsClosed() {
  ZOVWire* wire = Wire();
  return wire && wire->IsClosed();
}

void ZOVPrtContour::GetBoundingBox(ZOVMathBox& ioBox) {
  if (ZOVWire* wire = Wire()) wire->GetBoundingBox(ioBox);
}

void ZOVPrtContour::GetBoxCenter(ZOVMathPoint& oCenter) {
  ZOVMathBox box;
  if (ZOVWire* wire = Wire()) wire->GetBoundingBox(box);
  oCenter = (box.GetLow() + box.GetHigh()) * 0.5;
}

void ZOVPrtContour::GetExtremities(ZOVMathPoint& oStart, ZOVMathPoint& oEnd) {
  EdgeChain chain;
  GetEdges(chain.edges, chain.orientations);
  int n = chain.Size();
  if (n == 0) return;
  // An edge with negative orientation is walked from vertex 1 to vertex 0, so the contour starts
  // at its vertex 1. At the end of the contour the choice is the opposite.
  ZOVVertex* start = chain.Edge(1)->GetVertex(chain.Orientation(1) < 0 ? 1 : 0);
  ZOVVertex* end = chain.Edge(n)->GetVertex(chain.Orientation(n) < 0 ? 0 : 1);
  if (start) oStart = start->GetMathPoint();
  if (end) oEnd = end->GetMathPoint();
}

int ZOVPrtContour::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                        ZOVMathDirection& oDirection, int& oSide) {
  oSide = 0;
  int result = 0;
  if (!_profile) return 0;

  bool closed = IsClosed();
  ZOVGeoFactory_var factory = ZOVPrtProfileBase::FactoryOf(_profile.get());
  double tol = ZOVToleranceServices(factory.get()).GetToleranceForLengthes(2);
  EdgeChain chain;
  GetEdges(chain.edges, chain.orientations);
  int n = chain.Size();
  ZOVMathVector N = PlaneNormal(_profile.get());
  // Returns before oPoint and oDirection are written, so they are usable only after a search that
  // got further.
  if (closed || n == 0) return 0;

  try {
    ZOVLine_var line(iElement.get());
    if (line) {
      // Against an axis.
      ZOVMathPoint P, Q;
      GetExtremities(P, Q);
      ZOVMathLine L(line->GetOrigin(), line->GetDirection());
      ZOVMathVector T(1.0, 0.0, 0.0);
      // T points from the axis to the contour's start. A start within tolerance of the axis gives
      // no usable vector, so the first tangent stands in for it.
      if (L.DistanceTo(P) > tol)
        T = P - L.Project(P);
      else
        T = Tangent(chain.Edge(1), chain.Orientation(1), ContourSideParam(chain.Edge(1), chain.Orientation(1), true));
      int k = MiddleEdge(n);
      ZOVMathPoint M;
      MiddlePoint(chain.Edge(k), M);
      // The sign tells the side of the axis. With N = (0, 0, 1), the X axis, P = (0, 2, 0) and Q =
      // (4, 2, 0), T is (0, 2, 0) and t is -8. For a straight edge N ^ V is (0, 1, 0), so W is (0,
      // -8, 0), towards the axis, and oSide is -1.
      int t = Truncate((T ^ (Q - P)) * N);
      ZOVMathVector V = Tangent(chain.Edge(k), chain.Orientation(k), MiddleParam(chain.Edge(k)));
      // When no side is found the direction is still N ^ V and oSide is then 1, so only the return
      // value tells a found side from this default.
      double s = t != 0 ? (double)t : 1.0;
      ZOVMathVector W = (N ^ V) * s;
      oPoint = M;
      oDirection = ZOVMathDirection(W);
      oSide = SignOf((N ^ V) * W);
      if (t != 0) result = 1;
    } else {
      // Against a body.
      ZOVEdge* first = chain.Edge(1);
      ZOVEdge* last = chain.Edge(n);
      ZOVMathVector T1 = Tangent(first, chain.Orientation(1), ContourSideParam(first, chain.Orientation(1), true));
      ZOVMathVector T2 = Tangent(last, chain.Orientation(n), ContourSideParam(last, chain.Orientation(n), false));
      ZOVMathVector S = ZOVMathDirection(N ^ T1) + ZOVMathDirection(N ^ T2);
      // The normals at the two ends cancel on a U shape: with N = (0, 0, 1), T1 = (0, -1, 0) and
      // T2 = (0, 1, 0) they are (1, 0, 0) and (-1, 0, 0). The probe then goes along (0, -1, 0),
      // against the last tangent.
      if (S.IsNull()) S = ZOVMathDirection(-T2);
      int k = MiddleEdge(n);
      ZOVMathPoint M;
      MiddlePoint(chain.Edge(k), M);
      int side = 0;
      if (ZOVBody* body = dynamic_cast<ZOVBody*>(iElement.get())) {
        // Caught here and not by the outer handler, so that a failed probe still lets the default
        // point and direction be set.
        try {
          ProbeData probe;
          side = Probe(factory.get(), probe.topData.get(), M, ZOVMathDirection(S), body);
        } catch (ZOVError* e) {
          e->Flush();
        }
      }
      ZOVMathVector V = Tangent(chain.Edge(k), chain.Orientation(k), MiddleParam(chain.Edge(k)));
      double s = side != 0 ? (double)side : 1.0;
      ZOVMathVector W = (N ^ V) * s;
      oPoint = M;
      oDirection = ZOVMathDirection(W);
      oSide = SignOf((N ^ V) * W);
      if (side != 0) result = 1;
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
  return result;
}

int ZOVPrtContour::GetPointAndDirectionAlongEdges(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                                  ZOVMathDirection& oDirection, int& oSide) {
  oSide = 0;
  int result = 0;
  ZOVBody* body = dynamic_cast<ZOVBody*>(iElement.get());
  if (!_profile || !body || body->GetNbDomains() == 0) return 0;

  EdgeChain chain;
  GetEdges(chain.edges, chain.orientations);
  int n = chain.Size();
  ZOVMathVector N = PlaneNormal(_profile.get());
  ZOVGeoFactory_var factory = ZOVPrtProfileBase::FactoryOf(_profile.get());
  double angle = ZOVToleranceServices(factory.get()).GetToleranceForDegAngles(1);
  if (n == 0) return 0;

  // Errors pass on to the caller; the entries and the probes' data are freed on the way.
  ProbeData probe;
  // Two entries for each edge, its contour start and its contour end, so index 2j - 1 and index 2j
  // meet at the same joint.
  std::vector<ZOVCrvParam> params(2 * n);
  std::vector<ZOVMathPoint> points(2 * n);
  std::vector<ZOVMathDirection> directions(2 * n);
  std::vector<bool> filled(2 * n, false);
  int lastFilled = -1;
  auto fill = [&](int j) {  // edge j, 1-based: entries 2j - 2 (start) and 2j - 1 (end)
    ZOVEdge* edge = chain.Edge(j);
    int o = chain.Orientation(j);
    for (int end = 0; end < 2; ++end) {
      int e = 2 * j - 2 + end;
      params[e] = ContourSideParam(edge, o, end == 0);
      if (ZOVCurve* curve = edge->GetCurve()) points[e] = curve->EvalPoint(params[e]);
      directions[e] = ZOVMathDirection(N ^ Tangent(edge, o, params[e]));
      filled[e] = true;
      lastFilled = e;
    }
  };
  // Two directions count as continuous when their angle is below the tolerance plus two degrees; a
  // tolerance of 1 gives a limit of cos 3, about 0.9986.
  const double continuity = std::cos((angle + 2.0) * 3.14159265358979323846 / 180.0);
  int side = 0;
  ZOVMathPoint M;
  for (int i = 0; i < n && side == 0; ++i) {
    if (i == 0) fill(1);
    // Edges are evaluated one ahead of the current one, so the end of an edge can be compared with
    // the start of the next, and an early answer spares the rest.
    if (i + 2 <= n) fill(i + 2);
    int e = 2 * i;
    while (e <= lastFilled) {
      M = points[e];
      int answer = Probe(factory.get(), probe.topData.get(), points[e], directions[e], body);
      if (answer == 1 || answer == -1) {
        side = answer;
        break;
      }
      // At a smooth joint the next start has nearly the same point and direction as this end, so
      // it is skipped: from entry 1 the search goes to entry 3.
      if ((e % 2) == 1 && e + 1 <= lastFilled && filled[e + 1] && (directions[e] * directions[e + 1]) > continuity)
        e += 2;
      else
        e += 1;
    }
  }
  int k = MiddleEdge(n);
  // The probed points served only to find the side; the reported point is the middle of the
  // contour. If the middle edge has no curve, M keeps the last probed point.
  MiddlePoint(chain.Edge(k), M);
  ZOVMathVector V = Tangent(chain.Edge(k), chain.Orientation(k), MiddleParam(chain.Edge(k)));
  ZOVMathDirection W0(N ^ V);
  double s = side != 0 ? (double)side : 1.0;
  ZOVMathVector W = W0 * s;
  oPoint = M;
  oDirection = ZOVMathDirection(W);
  oSide = SignOf((N ^ V) * W);
  if (side != 0) result = 1;
  return result;
}
