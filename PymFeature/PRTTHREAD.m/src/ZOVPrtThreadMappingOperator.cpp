/*
 * Gives the points of a threaded face their texture coordinates: u is the turn about the thread's
 * axis from a seam line, as a fraction of a full turn, and v the fraction of the threaded length
 * from its start. Initialize reads a thread or a threaded hole into the members and must come
 * first, since BuildFrame refuses while _ready is false. On each request BuildFrame lays the zone
 * out as a frame of two axis points and two seam points, and moves it when the face belongs to a
 * patterned or mirrored copy. SeamSide and Coordinates then measure the points against that frame.
 */
#include "ZOVPrtThreadMappingOperator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZOVElementarySurface.h"
#include "ZOVICircPatt.h"
#include "ZOVIDescendants.h"
#include "ZOVIMirror.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtThread.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVMathLine.h"
#include "ZOVPrtThreadTextureData.h"
#include "ZOVToleranceServices.h"

namespace {

const double kPi = std::acos(-1.0);
const double kDegree = kPi / 180.0;

// A null vector comes back unchanged, so callers that need a real direction test the norm of the
// result.
ZOVMathVector Unit(ZOVMathVector iVector) {
  if (iVector.Norm() > 0.0) iVector.Normalize();
  return iVector;
}

// The angle is in radians from 0 to pi and carries no sign. The cosine is clamped because rounding
// can push it just past 1, where acos gives no number.
double Angle(const ZOVMathVector& iA, const ZOVMathVector& iB) {
  double na = iA.Norm(), nb = iB.Norm();
  if (na == 0.0 || nb == 0.0) return 0.0;
  return std::acos(std::max(-1.0, std::min(1.0, (iA * iB) / (na * nb))));
}

// The points of a face's vertices.
void VerticesOf(const ZOVFace* iFace, std::vector<ZOVMathPoint>& ioPoints) {
  // Nothing is filtered here: a vertex that bounds two edges is added once for each. SnapSeam
  // groups such repeats by distance.
  ZOVListPtrZOVCell edges;
  iFace->GetBorderCells(edges);
  for (int e = 1; e <= edges.Size(); ++e) {
    ZOVListPtrZOVCell vertices;
    edges[e]->GetBorderCells(vertices);
    for (int v = 1; v <= vertices.Size(); ++v)
      if (auto* vertex = dynamic_cast<ZOVVertex*>(vertices[v])) ioPoints.push_back(vertex->GetMathPoint());
  }
}

// The point of a face: its surface's at the middle of the face's limits.
ZOVMathPoint FacePoint(const ZOVFace* iFace) {
  ZOVSurLimits limits;
  iFace->GetLimits(limits);
  return iFace->EvalPoint(limits.GetLocalParam(0.5, 0.5));
}

// Relative position of two lines of unit directions: 2 when parallel, else 0 with the nearest
// points' parameters on each (from their origins); the distance of the lines in both cases.
int RelativePosition(const ZOVMathLine& iA, const ZOVMathLine& iB, double iSinTolerance, double& oDistance,
                     double& oParamA, double& oParamB) {
  const ZOVMathVector a = Unit(iA.GetDirection()), b = Unit(iB.GetDirection());
  const ZOVMathVector w = iA.GetOrigin() - iB.GetOrigin();
  const ZOVMathVector n = a ^ b;
  oParamA = oParamB = 0.0;
  // The cross product of unit vectors has the sine of their angle as its length. Leaving here for
  // near-parallel lines also keeps den below from vanishing.
  if (n.Norm() <= iSinTolerance) {
    oDistance = (w - (w * b) * b).Norm();
    return 2;
  }
  // Solves for the two parameters whose joining segment is perpendicular to both lines. For a line
  // along x from the origin and one along y from (3, -2, 0), ab is 0, d is -3 and e is 2, so the
  // parameters are 3 and 2, both at (3, 0, 0), and the distance is 0.
  const double ab = a * b, d = a * w, e = b * w, den = 1.0 - ab * ab;
  oParamA = (ab * e - d) / den;
  oParamB = (e - ab * d) / den;
  oDistance = iA.EvalPoint(oParamA).DistanceTo(iB.EvalPoint(oParamB));
  return 0;
}

// True when the point lies between the two: its vectors to them point opposite ways, or one vanishes.
bool Between(const ZOVMathPoint& iPoint, const ZOVMathPoint& iFirst, const ZOVMathPoint& iSecond, double iLength,
             double iSinAngle) {
  // The sine test also holds the point to the line through the two ends, so a point level with the
  // segment but well beside it is refused. The length test comes first because a nearly null
  // vector has no reliable direction.
  const ZOVMathVector t0 = iFirst - iPoint, t1 = iSecond - iPoint;
  if (t0.Norm() <= iLength || t1.Norm() <= iLength) return true;
  return t0 * t1 < 0.0 && (Unit(t0) ^ Unit(t1)).Norm() <= iSinAngle;
}

// The hole's head above its threaded zone, what is cut at its far end and its counterdrill cone.
void HoleZone(const ZOVPrtHoleTextureData& iHole, double& oHead, double& oTail, double& oCone) {
  oHead = oTail = oCone = 0.0;
  if (iHole.type == 2) {
    (iHole.anchor == 0 ? oHead : oTail) = iHole.counterboreDepth;
  } else if (iHole.type == 3) {
    // Modes 0 and 1 give the head's depth directly; mode 2 has it worked out from the two
    // diameters and the angle. In other modes the head stays 0.
    if (iHole.sinkMode < 2) {
      oHead = iHole.sinkDepth;
    } else if (iHole.sinkMode == 2) {
      ZOVPrtConeHeight(iHole.sinkDiameter, iHole.diameter, iHole.sinkAngle, oHead);
    }
  } else if (iHole.type == 4 && iHole.drilled) {
    ZOVPrtConeHeight(iHole.drillMode == 0 ? iHole.drillDiameter : iHole.drillSinkDiameter, iHole.diameter,
                     iHole.drillAngle, oCone);
    // With anchor 0 the drilled depth and its cone both lie before the thread. Otherwise only the
    // cone does, and the drilled depth is taken off the far end.
    if (iHole.anchor == 0) {
      oHead = iHole.drillDepth + oCone;
    } else {
      oHead = oCone;
      oTail = iHole.drillDepth;
    }
  }
}

}  // namespace

// The outcome is told by _ready and not by the return value, which is 0 on every path. State from
// an earlier feature is dropped first, so a failed read leaves the operator refusing to build a
// frame.
int ZOVPrtThreadMappingOperator::Initialize(const ZOVISpecObject_var& iFeature) {
  _ready = false;
  _vertices.clear();
  _ownFaces.clear();
  _feature = iFeature;
  if (!iFeature) return 0;
  double diameter = 0.0;
  ZOVMathTransformation placement;
  if (ZOVIThread_var(iFeature.get())) {
    ZOVPrtThreadZone zone;
    if (!ZOVPrtReadThreadZone(iFeature, zone)) return 0;
    _thread = true;
    if (ZOVIPrtThread_var thread{iFeature.get()}) thread->GetFeatureTransformation(placement);
    _start = zone.origin;
    _axisOrigin = zone.origin;
    _direction = Unit(zone.direction);
    _length = zone.length;
    _radius = zone.radius;
    _seam = zone.seam;
    // The radius at the far end minus the radius at the start: a slope of 0.1 over a length of 20
    // gives 2. BuildFrame and Resnap apply it to the far seam point only.
    _radiusChange = zone.coneSlope * zone.length;
    diameter = 2.0 * zone.radius;
  } else {
    ZOVPrtHoleTextureData hole;
    if (!ZOVPrtReadHoleTextureData(iFeature, hole) || hole.threading == 0) return 0;
    _thread = false;
    double head = 0.0, tail = 0.0, cone = 0.0;
    HoleZone(hole, head, tail, cone);
    _direction = Unit(hole.direction);
    // How far the thread's start lies from the hole's origin along its direction. _axisOrigin
    // stays at the unshifted origin, since it serves only to fix the axis line.
    double shift = hole.type == 2 ? (hole.anchor == 0 ? head : 0.0)
                   : hole.type == 3 ? head
                   : hole.type == 4 ? (hole.anchor == 0 ? head : cone)
                                    : 0.0;
    _start = hole.origin + shift * _direction;
    _axisOrigin = hole.origin;
    if (ZOVIPrtHole_var prtHole{iFeature.get()}) prtHole->GetHoleFeatureTransformation(placement);
    // A hole 30 deep with a counterbore of 5 keeps a threaded length of 25. With anchor 0 it
    // starts 5 below the origin, otherwise at the origin with the 5 removed from the far end.
    _length = hole.depth - head - tail;
    _radius = 0.5 * hole.diameter;
    // Half the taper angle leans on each side of the axis, and a positive angle narrows the hole
    // with depth: 2 degrees over a depth of 10 changes the radius by about -0.175.
    _radiusChange = hole.type == 1 ? -std::tan(hole.taperAngle * kDegree * 0.5) * (hole.depth - head) : 0.0;
    diameter = hole.diameter;
  }
  ZOVListPtrZOVFace faces;
  std::vector<ZOVCell_var> held;
  ZOVPrtThreadedFaceCells(iFeature, faces, held);
  // Only the fact that the feature has been placed is kept, not the transformation.
  // InstanceTransformation uses it to choose the move for skew axes.
  _placed = !placement.IsIdentity();
  for (int i = 1; i <= faces.Size(); ++i) {
    VerticesOf(faces[i], _vertices);
    // These tags let InstanceTransformation recognise the feature's own faces and leave their
    // frame where it is.
    _ownFaces.push_back(faces[i]->GetPersistentTag());
  }
  _reference = faces.Size() > 0 ? FacePoint(faces[1]) : _start;
  if (!_thread && faces.Size() > 0) {
    // The seam of the hole's drill cylinder stands for its sketch's first axis.
    if (auto* surface = dynamic_cast<ZOVElementarySurface*>(faces[1]->GetSurface())) {
      ZOVMathVector seam = surface->GetAxis().GetFirstDirection();
      // Only the part perpendicular to the axis is kept, so that the seam point built from it lies
      // in the start plane. A direction that nearly runs along the axis leaves nothing usable and
      // _seam is not changed.
      seam = seam - (seam * _direction) * _direction;
      if (seam.Norm() > 1e-12) _seam = Unit(seam);
    }
  }
  ZOVIShape_var shape(iFeature.get());
  if (shape && shape->GetLengthTolerance() > 0.0) _lengthTolerance = shape->GetLengthTolerance();
  // The angle whose chord on the thread's circle equals the length tolerance. For a tolerance of
  // 0.001 and a diameter of 10 it is about 0.0002 radians; a diameter within twice the tolerance
  // gives 0.
  _circleTolerance = diameter > 2.0 * _lengthTolerance ? 2.0 * std::asin(_lengthTolerance / diameter) : 0.0;
  _angleTolerance = ZOVToleranceServices(iFeature.get()).GetToleranceForRadAngles(1);
  // A head and tail that use up the whole depth leave no positive length, and no coordinates are
  // then computed.
  _ready = _length > 0.0 && _radius > 0.0;
  return 0;
}

// Moves the seam point to the nearest of the feature's vertices that lie in the start plane, so
// that the texture's seam falls on a real vertex. Without such a vertex the point stays as it is.
void ZOVPrtThreadMappingOperator::SnapSeam(ZOVMathPoint& ioSeam, const ZOVMathPoint& iStart, ZOVMathVector iAxis) const {
  if (iAxis.Norm() == 0.0) iAxis = ZOVMathVector(1.0, 0.0, 0.0);
  iAxis = Unit(iAxis);
  std::vector<ZOVMathPoint> representatives;
  for (const ZOVMathPoint& q : _vertices) {
    // The product is the sine of the angle by which the vertex rises from the start plane as seen
    // from the centre, so it compares with an angular tolerance and not with a length.
    if (std::fabs(Unit(q - iStart) * iAxis) > _circleTolerance) continue;
    bool grouped = false;
    for (const ZOVMathPoint& r : representatives)
      if (r.DistanceTo(q) < _lengthTolerance) grouped = true;
    if (!grouped) representatives.push_back(q);
  }
  const ZOVMathPoint* nearest = nullptr;
  for (const ZOVMathPoint& r : representatives)
    if (!nearest || r.DistanceTo(ioSeam) < nearest->DistanceTo(ioSeam)) nearest = &r;
  if (nearest) ioSeam = *nearest;
}

// Finds what may have copied the feature onto this face. Patterns linked to the feature are asked
// first and only the first link counts; without one, the first pattern among the feature's later
// siblings is taken. Both oPattern and oMirror can come back true, for a pattern that was itself
// mirrored, and callers test the mirror first.
void ZOVPrtThreadMappingOperator::FindCopy(const ZOVFace* iFace, bool& oCircular, bool& oPattern, bool& oMirror,
                                           ZOVMathTransformation& oMirrorTransformation) const {
  oCircular = oPattern = oMirror = false;
  auto takeMirror = [&](const ZOVBaseUnknown_var& iMirror) {
    oMirror = true;
    if (ZOVIPrtPattern_var asPattern{iMirror.get()}) asPattern->GetGeneralTransformation(oMirrorTransformation);
  };
  auto currentSolid = [](const ZOVBaseUnknown_var& iPattern) {
    unsigned char yes = 0;
    ZOVIPrtPattern_var pattern(iPattern.get());
    return pattern && SUCCEEDED(pattern->GetIfPatternOfCurrentSolid(yes)) && yes;
  };
  // The patterns after an object among its father's children.
  auto after = [](const ZOVISpecObject_var& iObject) {
    ZOVListValZOVISpecObject_var out;
    ZOVISpecObject_var father = iObject ? iObject->GetFather() : ZOVISpecObject_var();
    ZOVIDescendants_var children(father.get());
    if (!children) return out;
    const int own = children->GetPosition(iObject.get());
    for (int k = own + 1; own > 0 && k <= children->GetChildrenCount(); ++k)
      if (ZOVISpecObject_var child = children->GetChildAt(k); ZOVIPrtPattern_var(child.get())) out.Append(child);
    return out;
  };
  ZOVBaseUnknown_var copying;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> pointing(_feature->InverseAttrLink("ZOVIPrtPattern", ""));
  if (pointing && pointing->Size() > 0) {
    copying = (*pointing)[1];
    if (ZOVIMirror_var(copying.get())) {
      takeMirror(copying);
    } else {
      oPattern = true;
      oCircular = ZOVICircPatt_var(copying.get()) != NULL_var;
    }
  } else {
    ZOVListValZOVISpecObject_var later = after(_feature);
    if (later.Size() > 0) {
      copying = ZOVBaseUnknown_var(later[1].get());
      const bool current = currentSolid(copying);
      if (ZOVIMirror_var(copying.get())) {
        // A mirror that merely follows the feature concerns it only when it copies the current
        // solid. Another kind of pattern is accepted either way, but counts as circular only under
        // that condition.
        if (current) takeMirror(copying);
      } else {
        oPattern = true;
        oCircular = ZOVICircPatt_var(copying.get()) && current;
      }
    }
  }
  if (!oPattern) return;
  ZOVISpecObject_var pattern(copying.get());
  bool found = false;
  // If the pattern's own result holds the face, the pattern alone accounts for it. Otherwise a
  // mirror of the pattern is looked for, by link first and then among the pattern's later
  // siblings, where the last match prevails.
  if (ZOVIShapeInOutAccess_var inOut{pattern.get()}) {
    if (auto* result = dynamic_cast<ZOVBody*>(inOut->GetBodyOutOnCurrentContext().get())) {
      ZOVListPtrZOVCell faces;
      result->GetAllCells(faces, 2);
      for (ZOVCell* f : faces)
        if (f->GetPersistentTag() == iFace->GetPersistentTag()) found = true;
    }
  }
  if (oMirror || found || !pattern) return;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> mirrors(pattern->InverseAttrLink("ZOVIMirror", ""));
  if (mirrors && mirrors->Size() > 0) {
    takeMirror((*mirrors)[1]);
    return;
  }
  for (const ZOVISpecObject_var& later : after(pattern))
    if (ZOVIMirror_var(later.get()) && currentSolid(ZOVBaseUnknown_var(later.get()))) takeMirror(ZOVBaseUnknown_var(later.get()));
}

// Corrects a transformation that put the zone on the right axis but at the wrong place along it.
// With the moved ends at 0 and 20, a face point at 10 gives a product of -100 and nothing changes;
// one at 50 gives 1500, so the reference is brought onto it. The translation is multiplied on the
// left because it acts after ioT2.
void ZOVPrtThreadMappingOperator::AlignAlongAxis(ZOVMathTransformation& ioT2, const Frame& iFrame,
                                                 const ZOVMathPoint& iReference, const ZOVMathPoint& iFaceOnAxis) const {
  const ZOVMathVector t0 = iFaceOnAxis - ioT2 * iFrame.c0, t1 = iFaceOnAxis - ioT2 * iFrame.c1;
  const bool outside = t0.Norm() <= _lengthTolerance || t1.Norm() <= _lengthTolerance || t0 * t1 > 0.0;
  if (!outside) return;
  const ZOVMathVector move = iFaceOnAxis - ioT2 * iReference;
  if (move.Norm() > _lengthTolerance) ioT2 = ZOVMathTransformation::Translation(move) * ioT2;
}

// Returns the move from the feature onto the copy that owns the face, or the identity for the
// feature's own faces, surfaces other than cylinders and cones, and faces with no copying pattern
// on a parallel axis. The cases are tried by how the two axes lie: meeting, parallel, then skew.
ZOVMathTransformation ZOVPrtThreadMappingOperator::InstanceTransformation(const ZOVFace* iFace, const Frame& iFrame) const {
  const ZOVMathTransformation identity;
  if (!iFace || !_feature) return identity;
  if (std::find(_ownFaces.begin(), _ownFaces.end(), iFace->GetPersistentTag()) != _ownFaces.end()) return identity;
  auto* surface = dynamic_cast<ZOVElementarySurface*>(iFace->GetSurface());
  if (!surface || !(dynamic_cast<ZOVCylinder*>(surface) || dynamic_cast<ZOVCone*>(surface))) return identity;
  const ZOVMathAxis axis = surface->GetAxis();
  const ZOVMathVector d2 = Unit(axis.GetThirdDirection());
  if (d2.Norm() == 0.0 || iFrame.axis.Norm() == 0.0) return identity;
  ZOVSurLimits limits;
  iFace->GetLimits(limits);
  const ZOVMathLine a1(_axisOrigin, Unit(iFrame.axis)), a2(axis.GetOrigin(), d2);
  const ZOVMathPoint f = a2.Project(FacePoint(iFace));
  // The limits' opposite corners, projected on the axis, give the two ends of the face along it.
  // Their order follows the surface's parameters and may run against the thread.
  const ZOVMathPoint e1 = a2.Project(iFace->EvalPoint(limits.GetLocalParam(0.0, 0.0)));
  const ZOVMathPoint e2 = a2.Project(iFace->EvalPoint(limits.GetLocalParam(1.0, 1.0)));
  const ZOVMathPoint m = a2.Project(iFace->EvalPoint(limits.GetLocalParam(0.5, 0.5)));
  const ZOVMathPoint r = a1.Project(_reference);
  const double sinTolerance = std::sin(_angleTolerance);
  double distance = 0.0, p1 = 0.0, p2 = 0.0;
  const int kind = RelativePosition(a1, a2, sinTolerance, distance, p1, p2);
  // Secant axes: the turn about their common point taking the feature's axis onto the copy's.
  if (kind == 0 && distance <= _lengthTolerance && std::fabs(p1) <= 1000.0 && std::fabs(p2) <= 1000.0) {
    const ZOVMathPoint i = a2.EvalPoint(p2);
    const ZOVMathVector from = a1.GetOrigin() - i, to = f - i;
    ZOVMathTransformation t2;
    const ZOVMathVector normal = from ^ to;
    // When the two arms are in line their cross product is null and gives no turning axis. The
    // turn is then left out and the alignment along the axis does the rest.
    if (normal.Norm() > 0.0) t2 = ZOVMathTransformation::Rotation(ZOVMathLine(i, Unit(normal)), Angle(from, to));
    AlignAlongAxis(t2, iFrame, r, f);
    return t2;
  }
  bool circular = false, pattern = false, mirror = false;
  ZOVMathTransformation reflection;
  auto copyTransformation = [&]() {
    ZOVMathTransformation t2;
    if (circular) {
      // A half turn about the midpoint carries the reference to the face and reverses radial
      // directions: from (0,0,0) to (40,0,0) about z, a seam point at (5,0,0) lands at (35,0,0). A
      // plain translation would leave the seam facing as before.
      const ZOVMathPoint middle = r + 0.5 * (m - r);
      t2 = ZOVMathTransformation::Rotation(ZOVMathLine(middle, d2), kPi);
      AlignAlongAxis(t2, iFrame, r, f);
    } else {
      t2 = ZOVMathTransformation::Translation(m - r);
    }
    return t2;
  };
  if (kind == 2 || (kind == 0 && distance <= _lengthTolerance)) {
    // A face on the feature's own axis, inside its zone or starting where it starts.
    if (Between(e2, iFrame.c0, iFrame.c1, _lengthTolerance, sinTolerance) &&
        Between(e1, iFrame.c0, iFrame.c1, _lengthTolerance, sinTolerance))
      return identity;
    // The sign tells which end of the face answers to the thread's start: e1 when both run the
    // same way, e2 when they are opposed.
    const double fg = Unit(e2 - e1) * Unit(iFrame.c1 - iFrame.c0);
    if (fg >= 0.0 && e1.DistanceTo(iFrame.c0) <= _lengthTolerance) return identity;
    if (fg < 0.0 && e2.DistanceTo(iFrame.c0) <= _lengthTolerance) return identity;
    FindCopy(iFace, circular, pattern, mirror, reflection);
    if (mirror) return reflection;
    return pattern ? copyTransformation() : identity;
  }
  if (kind == 0) {
    FindCopy(iFace, circular, pattern, mirror, reflection);
    if (mirror) return reflection;
    ZOVMathTransformation t2 = pattern ? copyTransformation() : identity;
    const ZOVMathVector move = _placed ? ZOVMathVector(f - r) : ZOVMathVector(a2.Project(iFrame.c0) - iFrame.c0);
    // A move longer than the tolerance replaces the pattern's transformation instead of being
    // added to it.
    if (move.Norm() > _lengthTolerance) t2 = ZOVMathTransformation::Translation(move);
    AlignAlongAxis(t2, iFrame, r, f);
    return t2;
  }
  return identity;
}

// After a move onto a copy: the seam kept on one of the face's vertices, else brought to the copy's
// start plane.
void ZOVPrtThreadMappingOperator::Resnap(const ZOVFace* iFace, Frame& ioFrame) const {
  std::vector<ZOVMathPoint> vertices;
  VerticesOf(iFace, vertices);
  const ZOVMathPoint* nearest = nullptr;
  for (const ZOVMathPoint& v : vertices) {
    // A seam point already on a vertex needs nothing more, and the frame keeps both its seam
    // points.
    if (v.DistanceTo(ioFrame.s0) <= _lengthTolerance) return;
    if (!nearest || v.DistanceTo(ioFrame.s0) < nearest->DistanceTo(ioFrame.s0)) nearest = &v;
  }
  if (!nearest) return;
  const ZOVMathVector d = Unit(ioFrame.axis);
  const double off = (*nearest - ioFrame.c0) * d;
  // A vertex off the start plane is slid along the axis into it: one 3 above the plane is brought
  // back by 3. The far seam point is then rebuilt from the new one, or the two would no longer lie
  // at the same turn.
  ioFrame.s0 = std::fabs(off) <= _lengthTolerance ? *nearest : *nearest - off * d;
  const ZOVMathVector radial = Unit(ioFrame.s0 - ioFrame.c0);
  ioFrame.s1 = ioFrame.s0 + ioFrame.length * d + _radiusChange * radial;
}

bool ZOVPrtThreadMappingOperator::BuildFrame(ZOVBaseUnknown* iOwner, Frame& oFrame) const {
  if (!_ready) return false;
  oFrame.axis = _direction;
  oFrame.length = _length;
  oFrame.c0 = _start;
  oFrame.s0 = _start + _radius * _seam;
  // The snap must come before any move onto a copy, because the stored vertices are those of the
  // feature in its own place. Resnap does the same work afterwards with the vertices of the copy's
  // face.
  SnapSeam(oFrame.s0, oFrame.c0, oFrame.axis);
  oFrame.c1 = oFrame.c0 + _length * _direction;
  oFrame.s1 = oFrame.s0 + _length * _direction;
  // The far seam point moves along its own radius, outward for a positive change and inward for a
  // negative one. A straight thread skips this.
  if (_radiusChange != 0.0) oFrame.s1 = oFrame.s1 + _radiusChange * Unit(oFrame.s1 - oFrame.c1);
  // An owner that is not a face gives null here, and the frame stays on the feature itself.
  auto* face = dynamic_cast<ZOVFace*>(iOwner);
  const ZOVMathTransformation t2 = InstanceTransformation(face, oFrame);
  if (!t2.IsIdentity()) {
    oFrame.c0 = t2 * oFrame.c0;
    oFrame.c1 = t2 * oFrame.c1;
    oFrame.s0 = t2 * oFrame.s0;
    oFrame.s1 = t2 * oFrame.s1;
    oFrame.axis = Unit(t2 * oFrame.axis);
    if (oFrame.axis.Norm() == 0.0) oFrame.axis = ZOVMathVector(1.0, 0.0, 0.0);
    Resnap(face, oFrame);
  }
  return true;
}

// Tells from which side the points reach the seam, since a point on the seam can be either u 0 or
// u 1. Points at 350 degrees give -1, so a seam point beside them gets 1 and not 0; otherwise the
// texture would run back across the whole facet. Points on the seam or right opposite it decide
// nothing, and the last other point prevails.
int ZOVPrtThreadMappingOperator::SeamSide(const Frame& iFrame, const std::vector<ZOVMathPoint>& iPoints) const {
  int side = 1;
  const ZOVMathVector x = Unit(iFrame.axis);
  const ZOVMathVector c = Unit(Unit(iFrame.s0 - iFrame.c0) ^ x);
  for (const ZOVMathPoint& q : iPoints) {
    ZOVMathVector radial = q - iFrame.c0;
    radial = Unit(radial - (radial * x) * x);
    double t = c * radial;
    if (t < -_circleTolerance) side = -1;
    if (t > _circleTolerance) side = 1;
  }
  return side;
}

void ZOVPrtThreadMappingOperator::Coordinates(const Frame& iFrame, const ZOVMathPoint& iPoint, int iSide, float& oU,
                                              float& oV) const {
  const ZOVMathVector a = Unit(iFrame.s0 - iFrame.c0), b = Unit(iFrame.s1 - iFrame.c1), x = Unit(iFrame.axis);
  const ZOVMathVector p0 = Unit(iPoint - iFrame.c0), p1 = Unit(iPoint - iFrame.c1);
  double phi = 0.0, sigma = 0.0, v = 0.0;
  ZOVMathPoint reference;
  // The product is the sine of the point's rise from the start plane. The two end planes are
  // handled apart so that v is exactly 0 or 1 there, without rounding.
  if (std::fabs(p0 * x) <= _circleTolerance) {
    phi = Angle(a, p0);
    sigma = Unit(a ^ x) * p0;
    reference = iFrame.s0;
    v = 0.0;
  } else if (std::fabs(p1 * x) <= _circleTolerance) {
    phi = Angle(b, p1);
    sigma = Unit(b ^ x) * p1;
    reference = iFrame.s1;
    v = 1.0;
  } else {
    const ZOVMathVector r = Unit(iFrame.c1 - iFrame.c0);
    // A height of 5 on a length of 20 gives v 0.25. The value is not capped, so a height of 25
    // gives 1.25.
    const double h = (iPoint - iFrame.c0) * r;
    v = std::fabs(h / iFrame.length);
    const ZOVMathPoint c = iFrame.c0 + std::fabs(h) * r;
    // The seam point at that height, on the line from S0 to S1 (a cone or a taper included).
    reference = iFrame.s0 + (std::fabs(h) / iFrame.length) * (iFrame.s1 - iFrame.s0);
    ZOVMathVector e = reference - c;
    e = Unit(e - (e * x) * x);
    const ZOVMathVector w = Unit(iPoint - c);
    phi = Angle(e, w);
    sigma = Unit(e ^ x) * w;
  }
  // Angle covers only half a turn, and the sign of sigma supplies the other half: a quarter turn
  // on the negative side becomes 270 degrees and u 0.75.
  if (sigma < 0.0 && std::fabs(sigma) > _circleTolerance) {
    phi = 2.0 * kPi - phi;
  } else if (std::fabs(sigma) <= _circleTolerance) {
    // A null sine means on the seam or opposite it. The distance to the seam point at that height
    // separates the two: far from it, u is 0.5.
    if (iPoint.DistanceTo(reference) > _lengthTolerance)
      phi = kPi;
    else
      phi = iSide >= 0 ? 0.0 : 2.0 * kPi;
  }
  oU = (float)(phi / (2.0 * kPi));
  oV = (float)v;
}

// Vertices and results are both packed three floats to a point. If the frame cannot be built the
// results are left untouched, so the caller's values stay.
void ZOVPrtThreadMappingOperator::ComputeTextureCoordinates(const float* iVertices, int iCount, const float*, int, int,
                                                            int, float* oTexture, ZOVBaseUnknown* iOwner) {
  Frame frame;
  if (iCount < 1 || !iVertices || !oTexture || !BuildFrame(iOwner, frame)) return;
  std::vector<ZOVMathPoint> points;
  for (int i = 0; i < iCount; ++i) points.emplace_back(iVertices[3 * i], iVertices[3 * i + 1], iVertices[3 * i + 2]);
  // One side is found from all the points of the call, so every seam point in it gets the same u.
  const int side = SeamSide(frame, points);
  for (int i = 0; i < iCount; ++i) {
    Coordinates(frame, points[i], side, oTexture[3 * i], oTexture[3 * i + 1]);
    oTexture[3 * i + 2] = 0.0f;
  }
}
