#include "ZOVPrtThreadMappingOperator.h"

#include <algorithm>
#include <cmath>

#include "ZOVElementarySurface.h"
#include "ZOVIShape.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVPrtThreadTextureData.h"

namespace {

const double kPi = std::acos(-1.0);
const double kDegree = kPi / 180.0;

ZOVMathVector Unit(ZOVMathVector iVector) {
  if (iVector.Norm() > 0.0) iVector.Normalize();
  return iVector;
}

double Angle(const ZOVMathVector& iA, const ZOVMathVector& iB) {
  double na = iA.Norm(), nb = iB.Norm();
  if (na == 0.0 || nb == 0.0) return 0.0;
  return std::acos(std::max(-1.0, std::min(1.0, (iA * iB) / (na * nb))));
}

// The points of a face's vertices.
void VerticesOf(const ZOVFace* iFace, std::vector<ZOVMathPoint>& ioPoints) {
  ZOVListPtrZOVCell edges;
  iFace->GetBorderCells(edges);
  for (int e = 1; e <= edges.Size(); ++e) {
    ZOVListPtrZOVCell vertices;
    edges[e]->GetBorderCells(vertices);
    for (int v = 1; v <= vertices.Size(); ++v)
      if (auto* vertex = dynamic_cast<ZOVVertex*>(vertices[v])) ioPoints.push_back(vertex->GetMathPoint());
  }
}

// The hole's head above its threaded zone, what is cut at its far end and its counterdrill cone.
void HoleZone(const ZOVPrtHoleTextureData& iHole, double& oHead, double& oTail, double& oCone) {
  oHead = oTail = oCone = 0.0;
  if (iHole.type == 2) {
    (iHole.anchor == 0 ? oHead : oTail) = iHole.counterboreDepth;
  } else if (iHole.type == 3) {
    if (iHole.sinkMode < 2) {
      oHead = iHole.sinkDepth;
    } else if (iHole.sinkMode == 2) {
      ZOVPrtConeHeight(iHole.sinkDiameter, iHole.diameter, iHole.sinkAngle, oHead);
    }
  } else if (iHole.type == 4 && iHole.drilled) {
    ZOVPrtConeHeight(iHole.drillMode == 0 ? iHole.drillDiameter : iHole.drillSinkDiameter, iHole.diameter,
                     iHole.drillAngle, oCone);
    if (iHole.anchor == 0) {
      oHead = iHole.drillDepth + oCone;
    } else {
      oHead = oCone;
      oTail = iHole.drillDepth;
    }
  }
}

}  // namespace

int ZOVPrtThreadMappingOperator::Initialize(const ZOVISpecObject_var& iFeature) {
  _ready = false;
  _vertices.clear();
  _ownFaces.clear();
  if (!iFeature) return 0;
  double diameter = 0.0;
  if (ZOVIThread_var(iFeature.get())) {
    ZOVPrtThreadZone zone;
    if (!ZOVPrtReadThreadZone(iFeature, zone)) return 0;
    _thread = true;
    _start = zone.origin;
    _direction = Unit(zone.direction);
    _length = zone.length;
    _radius = zone.radius;
    _seam = zone.seam;
    _radiusChange = zone.coneSlope * zone.length;
    diameter = 2.0 * zone.radius;
  } else {
    ZOVPrtHoleTextureData hole;
    if (!ZOVPrtReadHoleTextureData(iFeature, hole) || hole.threading == 0) return 0;
    _thread = false;
    double head = 0.0, tail = 0.0, cone = 0.0;
    HoleZone(hole, head, tail, cone);
    _direction = Unit(hole.direction);
    double shift = hole.type == 2 ? (hole.anchor == 0 ? head : 0.0)
                   : hole.type == 3 ? head
                   : hole.type == 4 ? (hole.anchor == 0 ? head : cone)
                                    : 0.0;
    _start = hole.origin + shift * _direction;
    _length = hole.depth - head - tail;
    _radius = 0.5 * hole.diameter;
    _radiusChange = hole.type == 1 ? -std::tan(hole.taperAngle * kDegree * 0.5) * (hole.depth - head) : 0.0;
    diameter = hole.diameter;
  }
  ZOVListPtrZOVFace faces;
  std::vector<ZOVCell_var> held;
  ZOVPrtThreadedFaceCells(iFeature, faces, held);
  for (int i = 1; i <= faces.Size(); ++i) {
    VerticesOf(faces[i], _vertices);
    _ownFaces.push_back(faces[i]->GetPersistentTag());
  }
  if (!_thread && faces.Size() > 0) {
    // The seam of the hole's drill cylinder stands for its sketch's first axis.
    if (auto* surface = dynamic_cast<ZOVElementarySurface*>(faces[1]->GetSurface())) {
      ZOVMathVector seam = surface->GetAxis().GetFirstDirection();
      seam = seam - (seam * _direction) * _direction;
      if (seam.Norm() > 1e-12) _seam = Unit(seam);
    }
  }
  ZOVIShape_var shape(iFeature.get());
  if (shape && shape->GetLengthTolerance() > 0.0) _lengthTolerance = shape->GetLengthTolerance();
  _circleTolerance = diameter > 2.0 * _lengthTolerance ? 2.0 * std::asin(_lengthTolerance / diameter) : 0.0;
  _ready = _length > 0.0 && _radius > 0.0;
  return 0;
}

void ZOVPrtThreadMappingOperator::SnapSeam(ZOVMathPoint& ioSeam, const ZOVMathPoint& iStart, ZOVMathVector iAxis) const {
  if (iAxis.Norm() == 0.0) iAxis = ZOVMathVector(1.0, 0.0, 0.0);
  iAxis = Unit(iAxis);
  std::vector<ZOVMathPoint> representatives;
  for (const ZOVMathPoint& q : _vertices) {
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

// A face that is not one of the feature's own, on a cylinder or cone whose axis is parallel to the
// feature's: the frame moved onto that axis, its seam snapped onto the face's start circle.
void ZOVPrtThreadMappingOperator::MoveToCopy(const ZOVFace* iFace, Frame& ioFrame) const {
  if (!iFace || std::find(_ownFaces.begin(), _ownFaces.end(), iFace->GetPersistentTag()) != _ownFaces.end()) return;
  auto* surface = dynamic_cast<ZOVElementarySurface*>(iFace->GetSurface());
  if (!surface) return;
  const ZOVMathAxis axis = surface->GetAxis();
  const ZOVMathVector d2 = Unit(axis.GetThirdDirection());
  if (std::fabs(std::fabs(d2 * ioFrame.axis) - 1.0) > 1e-9) return;
  ZOVMathVector offset = axis.GetOrigin() - ioFrame.c0;
  offset = offset - (offset * d2) * d2;
  if (offset.Norm() <= _lengthTolerance) return;
  ioFrame.c0 = ioFrame.c0 + offset;
  ioFrame.c1 = ioFrame.c1 + offset;
  ioFrame.s0 = ioFrame.s0 + offset;
  ioFrame.s1 = ioFrame.s1 + offset;
  std::vector<ZOVMathPoint> vertices;
  VerticesOf(iFace, vertices);
  const ZOVMathPoint* nearest = nullptr;
  for (const ZOVMathPoint& v : vertices) {
    if (v.DistanceTo(ioFrame.s0) <= _lengthTolerance) return;
    if (!nearest || v.DistanceTo(ioFrame.s0) < nearest->DistanceTo(ioFrame.s0)) nearest = &v;
  }
  if (!nearest) return;
  const ZOVMathVector d = ioFrame.axis;
  const double off = (*nearest - ioFrame.c0) * d;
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
  SnapSeam(oFrame.s0, oFrame.c0, oFrame.axis);
  oFrame.c1 = oFrame.c0 + _length * _direction;
  oFrame.s1 = oFrame.s0 + _length * _direction;
  if (_radiusChange != 0.0) oFrame.s1 = oFrame.s1 + _radiusChange * Unit(oFrame.s1 - oFrame.c1);
  MoveToCopy(dynamic_cast<ZOVFace*>(iOwner), oFrame);
  return true;
}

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
  if (sigma < 0.0 && std::fabs(sigma) > _circleTolerance) {
    phi = 2.0 * kPi - phi;
  } else if (std::fabs(sigma) <= _circleTolerance) {
    if (iPoint.DistanceTo(reference) > _lengthTolerance)
      phi = kPi;
    else
      phi = iSide >= 0 ? 0.0 : 2.0 * kPi;
  }
  oU = (float)(phi / (2.0 * kPi));
  oV = (float)v;
}

void ZOVPrtThreadMappingOperator::ComputeTextureCoordinates(const float* iVertices, int iCount, const float*, int, int,
                                                            int, float* oTexture, ZOVBaseUnknown* iOwner) {
  Frame frame;
  if (iCount < 1 || !iVertices || !oTexture || !BuildFrame(iOwner, frame)) return;
  std::vector<ZOVMathPoint> points;
  for (int i = 0; i < iCount; ++i) points.emplace_back(iVertices[3 * i], iVertices[3 * i + 1], iVertices[3 * i + 2]);
  const int side = SeamSide(frame, points);
  for (int i = 0; i < iCount; ++i) {
    Coordinates(frame, points[i], side, oTexture[3 * i], oTexture[3 * i + 1]);
    oTexture[3 * i + 2] = 0.0f;
  }
}
