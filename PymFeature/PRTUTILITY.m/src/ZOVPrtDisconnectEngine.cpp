// Regions of a planar wire body.
#include "ZOVPrtDisconnectEngine.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVIRoxContainer.h"
#include "ZOVIntersection.h"
#include "ZOVMathBox.h"
#include "ZOVMathLine.h"
#include "ZOVPrtPropagationManager.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"

namespace {
// Client ids are the implementation pointers given to AddSkinCell. An id that is null or not an
// edge gives null, which callers have to test.
ZOVEdge* EdgeOf(ZOVDisconnectClientId iId) { return iId ? dynamic_cast<ZOVEdge*>(iId) : nullptr; }

ZOVMathVector Unit(ZOVMathVector v) {
  // A vector that cannot be normalized becomes the X direction, so callers get a unit vector in
  // either case.
  if (v.Normalize() != 0) return ZOVMathVector(1.0, 0.0, 0.0);
  return v;
}

// The curve of an edge limited to the edge's range.
void LimitToEdge(ZOVEdge* iEdge, ZOVCurve* iCurve) {
  ZOVCrvParam a, b;
  iEdge->GetVerticesParams(a, b);
  ZOVCrvLimits l;
  l.SetStartParam(a);
  l.SetEndParam(b);
  // The limits are set on the curve object passed in, so later GetLimits calls on that object read
  // the edge's range.
  iCurve->SetLimits(l);
}

// The ray's points on a circle of its plane and their parameters on the line, solved analytically.
// False where the intersector must answer: a ray near tangency, out of the circle's plane, a point
// near the curve's ends or at a grazing angle, so that every rule of the ray test reads values away
// from its bounds by far more than the intersector's precision.
bool CircleHits(ZOVCircle* iCircle, ZOVLine* iLine, const ZOVMathPoint& iOrigin, const ZOVMathVector& iDir,
                double iLengthTol, double iMargin, std::vector<std::pair<ZOVMathPoint, double>>& oHits) {
  const ZOVMathAxis axis = iCircle->GetAxis();
  const ZOVMathVector x(axis.GetFirstDirection()), y(axis.GetSecondDirection()), z(axis.GetThirdDirection());
  const ZOVMathPoint c = iCircle->GetCenter();
  const double r = iCircle->GetRadius();
  const ZOVMathVector w = iOrigin - c;
  // The formulas below hold only in the circle's plane: the ray must be parallel to it and start
  // within iMargin of it.
  if (std::fabs(iDir * z) > 1e-9 || std::fabs(w * z) > iMargin) return false;
  const double along = w * iDir;
  // Squared distance from the centre to the ray's line. With w = (3, 4, 0), iDir = (1, 0, 0) and r
  // = 5, along is 3, h2 is 25 - 9 = 16 and h is 4. Then half is 3, and t takes the values -6 and
  // 0.
  const double h2 = w.SquareNorm() - along * along;
  const double h = std::sqrt(h2 > 0.0 ? h2 : 0.0);
  if (std::fabs(h - r) <= iMargin) return false;
  // A clear miss is a sure answer too: true, with no hits.
  if (h > r) return true;
  ZOVCrvLimits cl;
  iCircle->GetLimits(cl);
  const double a = cl.GetStart(), b = cl.GetEnd();
  const ZOVMathPoint c0 = iCircle->EvalPoint(ZOVCrvParam(a)), c1 = iCircle->EvalPoint(ZOVCrvParam(b));
  const double half = std::sqrt(r * r - h2);
  for (double t : {-along - half, -along + half}) {
    const ZOVMathPoint p = iOrigin + t * iDir;
    // Whether a point this close to an end counts as passing through a vertex is left to the
    // intersector.
    if (p.DistanceTo(c0) <= iLengthTol + iMargin || p.DistanceTo(c1) <= iLengthTol + iMargin) return false;
    // atan2 answers between -pi and pi, while the arc may start anywhere, so the angle is moved
    // into the turn that begins at a. For an arc from 4.71 to 7.85, an angle of 0.5 becomes 6.78
    // and is on the arc. An angle of 2 becomes 8.28 and is skipped.
    double angle = std::atan2((p - c) * y, (p - c) * x);
    while (angle < a) angle += 2.0 * M_PI;
    while (angle >= a + 2.0 * M_PI) angle -= 2.0 * M_PI;
    if (angle > b) continue;
    ZOVMathVector tangent = iCircle->GetDerivative(ZOVCrvParam(angle));
    // Both vectors have unit length, so the norm is the sine of the angle between them. The bound
    // of 1e-2 is about 0.57 degrees.
    if (tangent.Normalize() != 0 || (iDir ^ tangent).Norm() < 1e-2) return false;
    // The line's own parameter is stored, not t, so these hits can be compared with those the
    // intersector gives.
    oHits.emplace_back(p, iLine->GetParam(p).GetParam());
  }
  return true;
}
}  // namespace

ZOVPrtDisconnectEngine::ZOVPrtDisconnectEngine(ZOVBody* iBody, ZOVPlane* iPlane, ZOVSoftwareConfiguration* iConfiguration)
    : ZOVDisconnectEngine(nullptr), _body(iBody), _plane(iPlane), _configuration(iConfiguration) {
  // This reference keeps the configuration alive for the intersections made in RayTest. The
  // destructor gives it back.
  if (_configuration) _configuration->AddRef();
  SetOptimisationMode(1);
  if (_body) LoadWorkSet();
}

ZOVPrtDisconnectEngine::~ZOVPrtDisconnectEngine() {
  _body = nullptr;
  _plane = nullptr;
  if (_configuration) _configuration->Release();
  _configuration = nullptr;
}

// Turns the body's wires into the base engine's input: one skin cell for an edge, then one
// connection for each group of edges that the propagation manager reports. Must run before
// Disconnect.
void ZOVPrtDisconnectEngine::LoadWorkSet() {
  ZOVRawCollint valences, codes;
  ZOVListPtrZOVEdge groupEdges;
  {
    ZOVListPtrZOVEdge none;
    ZOVPrtPropagationManager manager(_body, none);
    manager.GetWorkSet(valences, groupEdges, codes);
  }
  // The first skin cell registered for each edge.
  std::unordered_map<ZOVDisconnectClientId, ZOVDisconnectSkinCell*> skins;
  int nbDomains = _body->GetNbDomains();
  for (int d = 1; d <= nbDomains; ++d) {
    ZOVWire* wire = dynamic_cast<ZOVWire*>(_body->GetDomain(d));
    if (!wire) continue;
    int nbCells = wire->GetNbCells();
    // AddSkinCell is called before emplace looks for the key, so an edge met twice is added twice
    // while the map keeps its first skin cell.
    for (int e = 1; e <= nbCells; ++e)
      if (ZOVEdge* edge = wire->GetEdge(e)) skins.emplace(edge->GetImpl(), AddSkinCell(edge->GetImpl()));
  }
  // groupEdges and codes are flat lists that share this index, and valences cuts them into groups.
  // Valences of 2 and 3 give positions 1 to 2 to the first group and 3 to 5 to the second.
  int position = 1;
  for (int g = 1; g <= valences.Size(); ++g) {
    int n = valences[g];
    std::unique_ptr<ZOVDisconnectSkinCell*[]> cells(new ZOVDisconnectSkinCell*[n > 0 ? n : 1]);
    std::unique_ptr<int[]> endCodes(new int[n > 0 ? n : 1]);
    for (int k = 0; k < n; ++k, ++position) {
      auto skin = skins.find(groupEdges[position]->GetImpl());
      // An edge of a group that was not found in a wire enters the connection as a null cell.
      cells[k] = skin == skins.end() ? nullptr : skin->second;
      endCodes[k] = codes[position];
      // Counted over all the groups. GetResult returns this total.
      if (endCodes[k] == -1) ++_minusOneCount;
    }
    AddConnection(n, cells.get(), endCodes.get());
  }
}

void ZOVPrtDisconnectEngine::Run() {
  if (_body) Disconnect();
}

// The edges of all cells go into one flat list, and oCounts tells how to cut it: counts of 4 and 2
// mean edges 1 to 4, then 5 to 6. Both lists are appended to, so pass them empty. The return value
// is the number of -1 codes, not the number of cells. Call after Run.
int ZOVPrtDisconnectEngine::GetResult(ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oCounts) {
  int nb = GetNumberOfDisconnectCells();
  for (int i = 0; i < nb; ++i) {
    ZOVDisconnectCell* cell = GetDisconnectCell(i);
    int n = cell->GetNumberOfSkinCells();
    oCounts.Append(n);
    for (int k = 0; k < n; ++k) {
      int code = 0, loop = 0;
      ZOVDisconnectSkinCell* skin = cell->GetSkinCell(k, code, loop);
      oEdges.Append(EdgeOf(skin->GetClientId()));
    }
  }
  return _minusOneCount;
}

// Casts lines through the curve's midpoint, turning one degree at a time, until one crosses the
// loop without doubt. It then returns 1 and sets oBehind to the number of distinct crossings
// behind the midpoint. It returns 0 when no angle gives such a line. Angles are measured from the
// tangent towards the side chosen by iSideSign.
int ZOVPrtDisconnectEngine::RayTest(ZOVCurve* iCurve, const ZOVMathVector& iTangent, double iSideSign, int iNb,
                                    const ZOVDisconnectClientId* iLoop, bool iLimitLoopCurves, double iStartDeg,
                                    double iStopDeg, int iMinimum, int& oBehind) const {
  ZOVGeoFactory* factory = _body->GetFactory();
  ZOVCrvLimits limits;
  iCurve->GetLimits(limits);
  ZOVCrvParam lo, hi, mid;
  limits.GetStartParam(lo);
  limits.GetEndParam(hi);
  mid.SetParam(0.5, lo, hi);
  ZOVMathPoint point = iCurve->EvalPoint(mid);
  ZOVMathVector tangent = Unit(iTangent);
  ZOVMathVector normal(1.0, 0.0, 0.0);
  // For a plane normal along Z and a tangent along X this is Y, the left side of the tangent.
  if (_plane) normal = Unit(ZOVMathVector(_plane->GetNormal()) ^ tangent);
  ZOVToleranceServices tolerances(factory);
  double lengthTol = tolerances.GetToleranceForLengthes(1);
  double angleTol = tolerances.GetToleranceForMathDirectionsNorms();
  const double margin = 0.01 * lengthTol;  // far above the intersector's precision
  // The rays run across the whole body.
  ZOVMathBox box = _body->GetBoundingBox();
  // Twice the box diagonal reaches past the body from a point within it. The added 1 keeps the
  // length positive for a box without extent.
  double reach = 2.0 * box.GetLow().DistanceTo(box.GetHigh()) + 1.0;
  const double degree = M_PI / 180.0;
  // The stop angle itself is left out, and the small term keeps rounding from letting it in. From
  // 90 to 0 the rays are at 90, 89 and so on down to 1 degree.
  for (double a = iStartDeg * degree; a > iStopDeg * degree + 1e-12; a -= degree) {
    ZOVMathVector d = Unit(std::sin(a) * iSideSign * normal + std::cos(a) * tangent);
    ZOVLine* line = factory->CreateLine(point, point + d);
    ZOVCrvLimits lineLimits;
    line->GetLimits(lineLimits);
    // The line's parameter at the start point, read before the line is extended both ways.
    // Crossings below it lie behind the point.
    double low = lineLimits.GetStart();
    line->SetLimits(ZOVCrvLimits(low - reach, lineLimits.GetEnd() + reach));
    std::vector<double> params;
    bool givenUp = false;
    const ZOVMathLine ray(point, d);
    // Circles first solved analytically; where that leaves any doubt the ray is cast again through
    // the intersector alone.
    for (int pass = 0; pass < 2; ++pass) {
      const bool analytic = pass == 0;
      bool certain = true;
      params.clear();
      givenUp = false;
      for (int k = 0; k < iNb && !givenUp; ++k) {
        ZOVEdge* edge = EdgeOf(iLoop[k]);
        ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
        if (!curve) continue;
        if (iLimitLoopCurves) {
          // A curve limited to its edge lies in the edge's box: a ray that misses the box misses it.
          ZOVMathBox edgeBox;
          edge->GetBoundingBox(edgeBox);
          if (!edgeBox.IsEmpty() && !edgeBox.IsIntersecting(ray, lengthTol)) continue;
          LimitToEdge(edge, curve);
        }
        if (ZOVCircle* circle = analytic ? dynamic_cast<ZOVCircle*>(curve) : nullptr) {
          std::vector<std::pair<ZOVMathPoint, double>> hits;
          if (CircleHits(circle, line, point, d, lengthTol, margin, hits)) {
            for (const auto& hit : hits) params.push_back(hit.second);
            continue;
          }
          // One doubtful circle makes the whole pass void. The second pass clears params and sends
          // every curve to the intersector.
          certain = false;
          break;
        }
        std::unique_ptr<ZOVIntersectionCrvCrv> inter(ZOVCreateIntersection(factory, _configuration, line, curve, 0));
        inter->Run();
        // The line runs along the curve, so there is no single crossing to count.
        if (inter->GetNumberOfCurves() > 0) givenUp = true;
        ZOVCrvLimits cl;
        curve->GetLimits(cl);
        ZOVMathPoint c0 = curve->EvalPoint(ZOVCrvParam(cl.GetStart())), c1 = curve->EvalPoint(ZOVCrvParam(cl.GetEnd()));
        for (int i = 1; i <= inter->GetNumberOfPoints() && !givenUp; ++i) {
          ZOVMathPoint p;
          ZOVCrvParam onLine, onCurve;
          inter->GetPoint(i, p, onLine, onCurve);
          // At a vertex, two edges can report the same crossing, or the line can touch the loop
          // without crossing it. Either would spoil the parity that the callers use.
          if (p.DistanceTo(c0) <= lengthTol || p.DistanceTo(c1) <= lengthTol) {
            givenUp = true;  // through a vertex
            break;
          }
          ZOVMathVector t = Unit(curve->GetDerivative(onCurve));
          if ((d ^ t).Norm() < angleTol) {
            givenUp = true;  // grazing
            break;
          }
          params.push_back(onLine.GetParam());
        }
      }
      if (analytic && certain && !givenUp)
        for (size_t i = 0; i < params.size() && certain; ++i) {
          // A value near the limit used to count crossings behind the point, or two values too
          // close together, could be judged differently by the intersector. With a tolerance of
          // 0.001 and a margin of 0.00001, two hits must be more than 0.00101 apart to be accepted
          // here.
          certain = std::fabs(params[i] - (low - lengthTol)) > margin;
          for (size_t j = 0; j < i && certain; ++j) certain = std::fabs(params[i] - params[j]) > lengthTol + margin;
        }
      if (certain) break;
    }
    // The line was created in the factory's container. Removing it before the tests below keeps
    // each tried angle from leaving one there.
    if (ZOVIRoxContainer_var container = ZOVIRoxContainer_var(factory)) container->Remove(line, ZOVRoxRemoveWithDependencies);
    if (givenUp) continue;
    std::vector<double> distinct;
    for (double p : params) {
      bool dup = false;
      for (double q : distinct) dup = dup || std::fabs(p - q) <= lengthTol;
      if (!dup) distinct.push_back(p);
    }
    // Too few crossings for the caller's question, so the next angle is tried.
    if ((int)distinct.size() < iMinimum) continue;
    // A crossing at the start point itself is not counted, since it is not below low by more than
    // the tolerance.
    oBehind = 0;
    for (double p : distinct)
      if (p < low - lengthTol) ++oBehind;
    return 1;
  }
  return 0;
}

// Parity test for the midpoint of an edge against a loop. With the midpoint at parameter 0,
// crossings at -2 and 5 give one behind, hence inside. Crossings at 3 and 5 give none, hence
// outside. When no ray decides, the answer is 0 as well.
int ZOVPrtDisconnectEngine::IsContainedCB(ZOVDisconnectClientId iClientId, int iNb, const ZOVDisconnectClientId* iLoop) const {
  ZOVEdge* edge = EdgeOf(iClientId);
  if (!edge || !_body) return 0;
  ZOVCurve* curve = edge->GetCurve();
  if (!curve) return 0;
  LimitToEdge(edge, curve);
  ZOVCrvLimits l;
  curve->GetLimits(l);
  ZOVCrvParam mid;
  mid.SetParam(0.5, ZOVCrvParam(l.GetStart()), ZOVCrvParam(l.GetEnd()));
  // A point outside the loop's box is outside the loop.
  ZOVMathBox loopBox;
  for (int k = 0; k < iNb; ++k)
    if (ZOVEdge* e = EdgeOf(iLoop[k])) {
      ZOVMathBox b;
      e->GetBoundingBox(b);
      loopBox.AddInside(b);
    }
  const double lengthTol = ZOVToleranceServices(_body->GetFactory()).GetToleranceForLengthes(1);
  if (!loopBox.IsEmpty() && !loopBox.IsContaining(curve->EvalPoint(mid), lengthTol)) return 0;
  int behind = 0;
  if (!RayTest(curve, curve->GetDerivative(mid), 1.0, iNb, iLoop, true, 90.0, -90.0, 2, behind)) return 0;
  return behind % 2 == 1 ? 1 : 0;
}

// Tells from the loop's first edge whether the side chosen by its code is inside the loop. Take a
// square of side 10 with a plane normal along Z and a bottom edge running along X. A nonzero code
// sends the ray up, with crossings at 0 and 10, none behind, so 1. A zero code sends it down, the
// top edge lies at -10, so 0.
int ZOVPrtDisconnectEngine::IsMatterInsideCB(int iNb, const ZOVDisconnectClientId* iLoop, const int* iCodes) const {
  if (iNb < 1 || !iLoop || !iCodes || !_body) return 0;
  ZOVEdge* edge = EdgeOf(iLoop[0]);
  if (!edge) return 0;
  short sense = 0;
  ZOVCurve* curve = edge->GetCurve(&sense);
  if (!curve || (sense != 1 && sense != -1)) return 0;
  ZOVCrvLimits l;
  curve->GetLimits(l);
  ZOVCrvParam mid;
  mid.SetParam(0.5, ZOVCrvParam(l.GetStart()), ZOVCrvParam(l.GetEnd()));
  // The sense flips the curve's tangent where the edge runs against its curve. The left and right
  // of the codes then refer to the edge.
  ZOVMathVector tangent = Unit(curve->GetDerivative(mid)) * (double)sense;
  int behind = 0;
  // One crossing is enough here, because the ray starts on an edge of the loop itself. The loop's
  // curves are used with the limits they already carry.
  if (!RayTest(curve, tangent, iCodes[0] != 0 ? 1.0 : -1.0, iNb, iLoop, false, 90.0, 0.0, 1, behind)) return 0;
  return behind % 2 == 0 ? 1 : 0;
}
