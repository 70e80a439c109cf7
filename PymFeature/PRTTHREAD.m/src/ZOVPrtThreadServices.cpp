// The revolved bodies of threaded zones.
#include "ZOVPrtThreadServices.h"

#include <cmath>
#include <memory>

#include "ZOVElementarySurface.h"
#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMathPlane.h"
#include "ZOVToleranceServices.h"
#include "ZOVDynTransformation.h"
#include "ZOVRoxJournal.h"
#include "ZOVPrtThreadProfileWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopData.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopRevol.h"
#include "ZOVTopSimplify.h"

// Builds the revolved body of a threaded zone and, once that body has been used in a modelling
// operation, the faces that stand for the thread as a symbol. The diameters feed a profile of
// (radius, height) corners, which is placed in space and turned about the axis; the same step
// hands back the profile's thread and run-out edges and two end points. The symbolic
// representation needs these again: it follows the edges through a journal to their last faces and
// closes the gap between the two points with a ring. Edges, points and journal must therefore come
// from the same profile.
ZOVPrtThreadServices::~ZOVPrtThreadServices() = default;

// Fills oPoints with (radius, distance along the axis) corners, the first two being the thread's
// flank. Flag 2 closes the polygon on the support radius and so gives a ring; other flags close it
// on the axis and give a full body. With iD6 10, iD7 8, both lengths 20, flag 0 and no cone, the
// corners are (5, 0), (5, 20), (0, 20) and (0, 0), and oCount is 4.
void ZOVPrtThreadServices::ComputeProfile(double iLength, double iD6, double iD7, double iSupportLength, int iBuildFlag,
                                          double iTolerance, double oPoints[5][2], int& oCount, double iHalfAngle,
                                          int iSense, double* oSupportEndRadius) {
  const double r6 = iD6 / 2.0, r7 = iD7 / 2.0, L = iLength, L8 = iSupportLength;
  const bool cone = iHalfAngle != 0.0;
  // The taper is the change of radius per unit of length, negative when the cone's axis runs
  // against the thread's. A half angle of zero stands for a support that is not conical.
  const double s = iSense < 0 ? -1.0 : 1.0, taper = cone ? std::tan(iHalfAngle) * s : 0.0;
  // The radii at the thread's end, on a cone the support's taper carried along the length.
  const double R6 = r6 + taper * L, R7 = r7 + taper * L;
  if (oSupportEndRadius) *oSupportEndRadius = R7;
  // A run-out needs a thread that stops short of its support by more than the tolerance. Flag 4
  // suppresses it, and flag 1 keeps it as a flat step at the thread's end.
  const bool runOut = iBuildFlag != 4 && std::fabs(L) < std::fabs(L8) && std::fabs(L - L8) > iTolerance;
  auto set = [&](int i, double u, double v) {
    oPoints[i][0] = u;
    oPoints[i][1] = v;
  };
  set(0, r6, 0.0);
  set(1, R6, L);
  if (runOut) {
    double end = L;
    if (cone) {
      const double pi = std::acos(-1.0), a = iHalfAngle, d = R6 - R7;
      // The run-out meets the cone's wall at 30 degrees to that wall, not to the axis, so its
      // axial length depends on whether the wall leans towards the thread's end radius or away
      // from it. Both forms tend to the gap times the square root of 3 as the half angle nears
      // zero, which is the cylindrical case below.
      const double e = (d > 0.0 && s > 0.0) || (d <= 0.0 && s < 0.0)
                           ? std::fabs(d) * std::cos(a) * std::cos(pi / 6.0 - a) / std::cos(pi / 3.0)
                           : std::fabs(d) * std::cos(a) * std::sin(pi / 3.0 - a) / std::sin(pi / 6.0);
      if (iBuildFlag != 1) end = L + e;
      if (end - L8 > iTolerance && L8 > L) end = L8;
      set(2, R7 + taper * e, end);
    } else {
      // On a cylinder the run-out slopes at 30 degrees to the axis, so its length is the radial
      // gap times the square root of 3. Radii 5 and 4 with a length of 20 end at about 21.73.
      if (iBuildFlag != 1) end = L + std::fabs(r6 - r7) * std::sqrt(3.0);
      // A run-out that would pass the support's end is cut back to it: with a support length of
      // 21, the 21.73 above becomes 21.
      if (end - L8 > iTolerance && L8 + iTolerance > L) end = L8;
      set(2, r7, end);
    }
    if (iBuildFlag == 2) {
      set(3, r7, 0.0);
      oCount = 4;
    } else {
      set(3, 0.0, end);
      set(4, 0.0, 0.0);
      oCount = 5;
    }
    return;
  }
  if (iBuildFlag == 2) {
    set(2, R7, L);
    set(3, r7, 0.0);
  } else {
    set(2, 0.0, L);
    set(3, 0.0, 0.0);
  }
  oCount = 4;
}

// Returns 1 when the diameters can be used and 0 otherwise; a 0 does not mean that the outputs
// were left untouched. Type 1 puts the nominal in oD6 and the support's diameter in oD7, and needs
// the nominal to be the larger: nominal 12 on a support of radius 5 gives 12 and 10. Type 0 puts
// the nominal in oD7 and finds a smaller oD6 from the table or by a fixed ratio.
int ZOVPrtThreadServices::ComputeDiametersFromThreadType(int iType, double& ioNominal, double iLength,
                                                         const ZOVISpecObject_var& iTable,
                                                         ZOVIPrtThreadStandard* iStandard, double iSupportRadius,
                                                         double& oD6, double& oD7) {
  if (iType == 1) {
    oD6 = ioNominal;
    oD7 = 2.0 * iSupportRadius;
    return ioNominal != 0.0 && iLength != 0.0 && ioNominal > oD7 ? 1 : 0;
  }
  if (iType != 0) return 0;
  if (!iTable) {
    oD7 = ioNominal;
    // Without a table the minor diameter is taken as nine tenths of the nominal, so 10 gives 9.
    oD6 = ioNominal - ioNominal * 0.1;
  } else {
    // A table nobody reads leaves no diameter to use.
    if (!iStandard) return 0;
    ZOVUnicodeString description;
    iStandard->GetThreadDescription(description);
    // Starts at the nominal, so a lookup that leaves it alone yields two equal diameters.
    double minor = ioNominal, pitch = 0.0;
    int row = 0;
    iStandard->FindValueInDesignTable(iTable, 0, description, ioNominal, minor, pitch, row);
    // Read after the lookup, the one step here that could change ioNominal.
    oD7 = ioNominal;
    oD6 = minor;
  }
  return ioNominal != 0.0 && iLength != 0.0 ? 1 : 0;
}

// Short form for callers that need neither topology data nor the profile's edges. The result code
// is dropped, so a failure shows as a null body.
ZOVBody_var ZOVPrtThreadServices::CreateProfileAndRevol(ZOVGeoFactory* iFactory, const ZOVMathVector& iAxis,
                                                        const ZOVMathPoint& iOrigin, const ZOVMathDirection& iRadial,
                                                        double iLength, double iD6, double iD7, double iSupportLength,
                                                        int iBuildFlag, ZOVMathPoint* oThreadEnd,
                                                        ZOVMathPoint* oSupportEnd, ZOVBaseUnknown* iSupport) {
  ZOVBody_var body;
  CreateProfileAndRevol(iFactory, iAxis, iOrigin, iRadial, iLength, iD6, iD7, iSupportLength, iBuildFlag, nullptr, body,
                        oThreadEnd, oSupportEnd, nullptr, nullptr, iSupport);
  return body;
}

// Sets up a frame at iOrigin from the axis and the radial direction, lets ComputeProfile give the
// corners in it and has RevolvePolygon turn them. The two end points are written before the sweep,
// so they are filled even when no body results.
HRESULT ZOVPrtThreadServices::CreateProfileAndRevol(ZOVGeoFactory* iFactory, const ZOVMathVector& iAxis,
                                                    const ZOVMathPoint& iOrigin, const ZOVMathDirection& iRadial,
                                                    double iLength, double iD6, double iD7, double iSupportLength,
                                                    int iBuildFlag, ZOVTopData* iTopData, ZOVBody_var& oBody,
                                                    ZOVMathPoint* oThreadEnd, ZOVMathPoint* oSupportEnd,
                                                    ZOVEdge_var* oFirst, ZOVEdge_var* oSecond, ZOVBaseUnknown* iSupport) {
  oBody = ZOVBody_var();
  if (!iFactory) return E_INVALIDARG;
  ZOVMathVector v = iAxis;
  // An axis that cannot be normalised is replaced by the X direction.
  if (v.Normalize() != 0) v = ZOVMathVector(1.0, 0.0, 0.0);
  // A conical support: its half angle, and whether its axis runs with the thread's.
  double halfAngle = 0.0;
  int sense = 1;
  // A null support or one of another shape fails the cast and leaves the half angle at 0, which
  // ComputeProfile treats as a straight wall.
  if (auto* cone = dynamic_cast<ZOVCone*>(iSupport)) {
    ZOVMathVector a = cone->GetAxis().GetThirdDirection();
    a.Normalize();
    // A negative dot product means opposed axes, and ComputeProfile then reverses the taper.
    sense = a * v < 0.0 ? -1 : 1;
    halfAngle = cone->GetSemiAngle();
  }
  // The radial direction made perpendicular to the axis.
  ZOVMathVector u = ZOVMathVector(iRadial) - (ZOVMathVector(iRadial) * v) * v;
  // A radial direction parallel to the axis leaves nothing after the projection, so a direction of
  // the plane normal to the axis takes its place.
  if (u.Normalize() != 0) u = ZOVMathPlane(iOrigin, v).GetFirstDirection();
  const double tol = ZOVToleranceServices(iFactory).GetToleranceForLengthes(2);
  double points[5][2];
  int count = 0;
  double supportEnd = iD7 / 2.0;
  ComputeProfile(iLength, iD6, iD7, iSupportLength, iBuildFlag, tol, points, count, halfAngle, sense, &supportEnd);
  // Corner 1 is the thread's end at radius R6. The support's end is set at the same height, so the
  // two points differ in radius alone and the segment between them sweeps the flat end ring in
  // CreateExternalSkinFaceRevol.
  if (oThreadEnd) *oThreadEnd = iOrigin + points[1][0] * u + points[1][1] * v;
  if (oSupportEnd) *oSupportEnd = iOrigin + supportEnd * u + iLength * v;
  std::vector<std::pair<double, double>> corners;
  for (int i = 0; i < count; ++i) corners.emplace_back(points[i][0], points[i][1]);
  // The cross product is taken as v ^ u so that u, v ^ u and v form a right-handed frame.
  return RevolvePolygon(iFactory, iTopData, ZOVMathAxis(iOrigin, u, v ^ u, v), corners, oBody, oFirst, oSecond);
}

// Closes the corners into a wire and turns it through 360 degrees, reading each pair as distances
// along the frame's first and third directions. A ZOVError raised while the wire or body is made
// is flushed and becomes E_FAIL with a null body, so the caller has to test the result, not catch.
HRESULT ZOVPrtThreadServices::RevolvePolygon(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathAxis& iFrame,
                                             const std::vector<std::pair<double, double>>& iPoints, ZOVBody_var& oBody,
                                             ZOVEdge_var* oFirst, ZOVEdge_var* oSecond) {
  oBody = ZOVBody_var();
  if (oFirst) *oFirst = ZOVEdge_var();
  if (oSecond) *oSecond = ZOVEdge_var();
  if (!iFactory) return E_INVALIDARG;
  const ZOVMathVector u = iFrame.GetFirstDirection(), v = iFrame.GetThirdDirection();
  const ZOVMathPoint o = iFrame.GetOrigin();
  const size_t n = iPoints.size();
  // The index wraps, so the last side runs back to the first corner. An empty list never reaches
  // the division by n: the loop below does not run and the edge search asks for three corners.
  auto at = [&](size_t i) { return o + iPoints[i % n].first * u + iPoints[i % n].second * v; };
  const double tol = ZOVToleranceServices(iFactory).GetToleranceForLengthes(2);
  ZOVListPtrZOVCurve sides;
  // Sides no longer than the tolerance are dropped, as the coincident corners of a degenerate
  // profile would give them.
  for (size_t i = 0; i < n; ++i)
    if (at(i).DistanceTo(at(i + 1)) > tol) sides.Append(iFactory->CreateLine(at(i), at(i + 1)));
  ZOVBody* wire = nullptr;
  try {
    // Fewer than three sides enclose no area: no wire is made and the method ends with E_FAIL.
    if (sides.Size() >= 3) {
      std::unique_ptr<ZOVTopWire> wireOp(ZOVCreateTopWire(iFactory, nullptr, sides));
      wireOp->Run();
      wire = wireOp->GetResult();
      if (wire && n >= 3 && (oFirst || oSecond)) {
        // A four-corner profile has a run-out edge too when its third corner lies off the axis
        // beyond the thread's end: it is looked for as in a five-corner one.
        const bool runOut = n >= 5 || (iPoints[2].first > tol && std::fabs(iPoints[2].second - iPoints[1].second) > tol);
        ZOVEdge_var first, second;
        // A count of 5 makes the search go on to the run-out edge, while 4 or less stops it at the
        // thread's flank. It reads the wire's edges, so it has to run before the wire is removed.
        FindEdgesFromProfile(iFactory, wire, runOut ? 5 : (int)n, first, second, at(0), at(1), at(2));
        if (oFirst) *oFirst = first;
        if (oSecond) *oSecond = second;
      }
      std::unique_ptr<ZOVTopRevol> revol(
          ZOVVebbCreateTopRevol(iFactory, iTopData, wire, ZOVMathAxis(o, iFrame.GetFirstDirection(), iFrame.GetSecondDirection(), v), 0.0, 360.0));
      if (revol) {
        revol->Run();
        oBody = revol->GetResult();
      }
    }
  } catch (ZOVError* e) {
    e->Flush();
    oBody = ZOVBody_var();
  }
  // The wire and its lines are construction geometry and go on success and failure alike, the wire
  // before the lines it was built on.
  if (wire) iFactory->Remove(wire);
  for (ZOVCurve* side : sides) iFactory->Remove(side);
  return oBody ? S_OK : E_FAIL;
}

// Finds the edge P1-P2 and the edge P2-P3 by comparing end points in both directions, since the
// wire may hold an edge reversed. It returns S_OK even when nothing matches, so callers must test
// the edges. A handle already set on entry is kept, so pass empty ones.
HRESULT ZOVPrtThreadServices::FindEdgesFromProfile(ZOVGeoFactory* iFactory, ZOVBody* iProfile, int iNbPoints,
                                                   ZOVEdge_var& oFirst, ZOVEdge_var& oSecond, const ZOVMathPoint& iP1,
                                                   const ZOVMathPoint& iP2, const ZOVMathPoint& iP3) {
  if (!iFactory || !iProfile) return E_INVALIDARG;
  const double tol = ZOVToleranceServices(iFactory).GetToleranceForLengthes(2);
  auto same = [&](const ZOVMathPoint& a, const ZOVMathPoint& b) { return a.SquareDistanceTo(b) < tol * tol; };
  ZOVListPtrZOVCell edges;
  iProfile->GetAllCells(edges, 1);
  for (ZOVCell* cell : edges) {
    ZOVEdge* edge = dynamic_cast<ZOVEdge*>(cell);
    ZOVVertex *start = nullptr, *end = nullptr;
    if (edge) edge->GetVertices(start, end);
    // An edge that lacks a vertex or closes on itself cannot be a side of the polygon.
    if (!start || !end || start == end) continue;
    const ZOVMathPoint q1 = start->GetMathPoint(), q2 = end->GetMathPoint();
    if (!oFirst && ((same(q1, iP1) && same(q2, iP2)) || (same(q2, iP1) && same(q1, iP2)))) {
      oFirst = edge;
      if (iNbPoints <= 4) break;
    } else if (!oSecond && ((same(q1, iP2) && same(q2, iP3)) || (same(q1, iP3) && same(q2, iP2)))) {
      oSecond = edge;
    }
    if (oFirst && oSecond) break;
  }
  return S_OK;
}

namespace {

// The faces a cell finally became: the journal's last images followed to the end.
void LastFaces(ZOVRoxJournalList* iJournal, ZOVGeometry* iCell, ZOVListPtrZOVCell& oFaces) {
  // Walks the journal one generation per pass, following faces only and queueing each once. A face
  // without further images is final and is kept. The starting cell is excluded from that test, so
  // an edge the journal does not know gives an empty result. The limit of 32 passes ends the walk
  // even if the images form a loop.
  ZOVListPtrZOVGeometry front;
  front.Append(iCell);
  for (int depth = 0; depth < 32 && front.Size() > 0; ++depth) {
    ZOVListPtrZOVGeometry next;
    for (ZOVGeometry* g : front) {
      ZOVListPtrZOVGeometry lasts;
      iJournal->FindLasts(g, lasts);
      if (lasts.Size() == 0 && g != iCell) {
        ZOVFace* face = dynamic_cast<ZOVFace*>(g);
        if (face && !oFaces.Locate(face)) oFaces.Append(face);
      }
      for (ZOVGeometry* l : lasts)
        if (dynamic_cast<ZOVFace*>(l) && !next.Locate(l)) next.Append(l);
    }
    front = next;
  }
}

// A body whose domains are the cells themselves: shells of the faces, wires of the edges.
ZOVBody* SkinOf(ZOVGeoFactory* iFactory, const ZOVListPtrZOVCell& iCells) {
  std::unique_ptr<ZOVTopCreateDomains> domains(ZOVCreateTopCreateDomains(iFactory, nullptr, iCells));
  if (!domains) return nullptr;
  domains->Run();
  return domains->GetResult();
}

}  // namespace

// Removes the original from the factory once the moved copy exists, so the caller must replace its
// old handle with the result. If the operator cannot be made, iBody itself comes back, unmoved and
// not removed.
ZOVBody_var ZOVPrtThreadServices::MoveBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVBody_var& iBody,
                                           const ZOVMathTransformation& iTransformation) {
  std::unique_ptr<ZOVDynTransformation> move(ZOVCreateDynTransformation(iFactory, iTopData, iBody.get()));
  if (!move) return iBody;
  move->SetMode(0);
  move->SetTransformation(iTransformation);
  move->Run();
  ZOVBody_var moved = move->GetResult();
  iFactory->Remove(iBody.get());
  return moved;
}

// Skin 1 stands for the faces swept by the thread's edge, any other value for those of the run-out
// edge. A profile without that edge, or an edge with no final face, gives E_FAIL and a null skin.
HRESULT ZOVPrtThreadServices::CreateExternalSkinBody(ZOVGeoFactory* iFactory, int iSkin, ZOVRoxJournalList* iJournal,
                                                     ZOVEdge* iFirst, ZOVEdge* iSecond, ZOVListPtrZOVCell& ioFaces,
                                                     ZOVBody_var& oSkin) {
  oSkin = ZOVBody_var();
  if (!iFactory || !iJournal) return E_INVALIDARG;
  ZOVEdge* edge = iSkin == 1 ? iFirst : iSecond;
  if (!edge) return E_FAIL;
  ZOVListPtrZOVCell faces;
  LastFaces(iJournal, edge, faces);
  // Added to the caller's list before the skin is built, so the faces remain available even if
  // that fails.
  for (ZOVCell* f : faces) ioFaces.Append(f);
  if (faces.Size() > 0) oSkin = SkinOf(iFactory, faces);
  return oSkin ? S_OK : E_FAIL;
}

HRESULT ZOVPrtThreadServices::CreateExternalSkinTopBody(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal,
                                                        ZOVEdge* iFirst, ZOVEdge* iSecond, ZOVListPtrZOVCell& ioFaces,
                                                        ZOVBody_var& oSkin) {
  return CreateExternalSkinBody(iFactory, 1, iJournal, iFirst, iSecond, ioFaces, oSkin);
}

HRESULT ZOVPrtThreadServices::CreateExternalSkinBottomBody(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal,
                                                           ZOVEdge* iFirst, ZOVEdge* iSecond, ZOVListPtrZOVCell& ioFaces,
                                                           ZOVBody_var& oSkin) {
  return CreateExternalSkinBody(iFactory, 2, iJournal, iFirst, iSecond, ioFaces, oSkin);
}

// Sweeps the segment between the two end points into the ring that closes the thread's end.
// oWireFlag tells whether the two skins already meet in one closed wire; it does not stop the ring
// from being made, but lets CreateSymbolicRepresentation leave out the trimming. With iSkip the
// test is not done and the flag stays 0.
HRESULT ZOVPrtThreadServices::CreateExternalSkinFaceRevol(ZOVGeoFactory* iFactory, const ZOVBody_var& iTop,
                                                          const ZOVBody_var& iBottom, const ZOVMathPoint& iOrigin,
                                                          const ZOVMathDirection& iAxis, int iSkip,
                                                          const ZOVMathPoint& iThreadEnd, const ZOVMathPoint& iSupportEnd,
                                                          ZOVBody_var& oEndFace, int& oWireFlag) {
  if (!iFactory || !iTop || !iBottom) return E_INVALIDARG;
  oWireFlag = 0;
  oEndFace = ZOVBody_var();
  if (!iSkip) {
    // Skins that meet in one closed wire bound the ring themselves.
    std::unique_ptr<ZOVTopIntersect> meet(ZOVCreateTopIntersect(iFactory, nullptr, iTop.get(), iBottom.get()));
    try {
      meet->Run();
      ZOVBody* common = meet->GetResult();
      ZOVWire* wire = common && common->GetNbDomains() == 1 ? dynamic_cast<ZOVWire*>(common->GetDomain(1)) : nullptr;
      oWireFlag = wire && wire->IsClosed() ? 1 : 0;
      if (common) iFactory->Remove(common, 1);
    } catch (ZOVError* e) {
      // A failed intersection is no obstacle, as the ring is built all the same.
      e->Flush();
    }
  }
  // The segment between the two thread ends, as a one-curve wire, turned about the axis.
  if (iThreadEnd.DistanceTo(iSupportEnd) <= ZOVToleranceServices(iFactory).GetToleranceForLengthes(2)) return E_FAIL;
  ZOVCurve* line = nullptr;
  ZOVBody_var wire;
  try {
    wire = ZOVPrtThreadProfileWire::MakeSegment(iFactory, nullptr, iThreadEnd, iSupportEnd, line);
    ZOVMathVector a(iAxis);
    if (wire && a.Normalize() == 0) {
      // The frame's first direction, normal to the axis, through whichever end lies off it.
      const ZOVMathVector f = iThreadEnd - iOrigin, t = iSupportEnd - iOrigin;
      ZOVMathVector u = f - (f * a) * a;
      if (u.Norm() < (t - (t * a) * a).Norm()) u = t - (t * a) * a;
      if (u.Normalize() == 0) {
        std::unique_ptr<ZOVTopRevol> revol(
            ZOVVebbCreateTopRevol(iFactory, nullptr, wire.get(), ZOVMathAxis(iOrigin, u, a ^ u, a), 0.0, 360.0));
        // A lone segment bounds no area, so the sweep is asked for a surface.
        revol->SetSurfaceMode();
        revol->Run();
        oEndFace = revol->GetResult();
      }
    }
  } catch (ZOVError* e) {
    // Here the error is passed on after the wire is removed, unlike in RevolvePolygon.
    if (wire) iFactory->Remove(wire.get(), 1);
    throw;
  }
  if (wire) iFactory->Remove(wire.get(), 1);
  return oEndFace ? S_OK : E_FAIL;
}

// Makes the top skin, the bottom skin and the ring in turn, each step depending on the success of
// the one before. The skins serve only to test how they meet and are removed on every path, while
// the faces gathered in ioFaces stay even when a later step fails.
HRESULT ZOVPrtThreadServices::CreateExternalSkinTopBottomAndRevol(
    ZOVGeoFactory* iFactory, const ZOVMathPoint& iOrigin, const ZOVMathDirection& iAxis, int iSkip,
    ZOVRoxJournalList* iJournal, ZOVTopData*, ZOVEdge* iFirst, ZOVEdge* iSecond, const ZOVMathPoint& iThreadEnd,
    const ZOVMathPoint& iSupportEnd, ZOVListPtrZOVCell& ioFaces, ZOVBody_var& oEndFace, int& oWireFlag) {
  oEndFace = ZOVBody_var();
  oWireFlag = 0;
  if (!iFactory) return E_INVALIDARG;
  ZOVBody_var top, bottom;
  HRESULT rc = E_FAIL;
  try {
    rc = CreateExternalSkinTopBody(iFactory, iJournal, iFirst, iSecond, ioFaces, top);
    if (SUCCEEDED(rc)) rc = CreateExternalSkinBottomBody(iFactory, iJournal, iFirst, iSecond, ioFaces, bottom);
    if (SUCCEEDED(rc))
      rc = CreateExternalSkinFaceRevol(iFactory, top, bottom, iOrigin, iAxis, iSkip, iThreadEnd, iSupportEnd, oEndFace,
                                       oWireFlag);
  } catch (ZOVError* e) {
    if (top) iFactory->Remove(top.get());
    if (bottom) iFactory->Remove(bottom.get());
    throw;
  }
  if (top) iFactory->Remove(top.get());
  if (bottom) iFactory->Remove(bottom.get());
  return rc;
}

HRESULT ZOVPrtThreadServices::CreateSymbolicRepresentation(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal,
                                                           ZOVEdge* iFirst, ZOVEdge* iSecond, const ZOVMathPoint& iOrigin,
                                                           const ZOVMathDirection& iAxis, const ZOVMathPoint& iThreadEnd,
                                                           const ZOVMathPoint& iSupportEnd,
                                                           const ZOVMathTransformation* iMove, ZOVBody* iSolid, int iSkip,
                                                           ZOVBody_var& oBody, ZOVFace_var& oFace) {
  oBody = ZOVBody_var();
  oFace = ZOVFace_var();
  if (!iFactory || !iJournal) return E_INVALIDARG;
  iJournal->Tass();
  ZOVListPtrZOVCell faces;
  ZOVBody_var ring, gathered;
  try {
    int closed = 0;
    // The return code is not tested. A profile without a run-out edge gives no ring, yet the
    // thread's own faces are already in the list and still make a body.
    CreateExternalSkinTopBottomAndRevol(iFactory, iOrigin, iAxis, iSkip, iJournal, nullptr, iFirst, iSecond, iThreadEnd,
                                        iSupportEnd, faces, ring, closed);
    // Only the ring is moved, since it is built from the profile's points; the journal's faces are
    // used where they lie.
    if (ring && iMove && !iMove->IsIdentity()) ring = MoveBody(iFactory, nullptr, ring, *iMove);
    // The ring is cut against the solid unless the skins close on each other. The cut may leave
    // nothing, which is why the ring is tested again afterwards.
    if (ring && iSolid && !closed) {
      ZOVBody_var inside = ZOVTopBooleanOperator::RelimitBody(iFactory, nullptr, iSolid, ring.get(), 1);
      iFactory->Remove(ring.get());
      ring = inside;
    }
    if (ring) {
      ZOVListPtrZOVCell ringFaces;
      ring->GetAllCells(ringFaces, 2);
      for (ZOVCell* f : ringFaces) faces.Append(f);
    }
    if (faces.Size() > 0) {
      gathered = SkinOf(iFactory, faces);
      std::unique_ptr<ZOVTopSimplify> simplify(ZOVCreateTopSimplify(iFactory, nullptr, gathered.get(), faces));
      simplify->Run();
      oBody = simplify->GetResult();
    }
    // The ring's first face as the simplified body holds it.
    if (oBody && ring && ring->GetNbCells(2) > 0) {
      ZOVListPtrZOVCell result;
      oBody->GetAllCells(result, 2);
      // The match is by cell identity. If simplifying has replaced this face, nothing matches and
      // oFace stays null although the method returns S_OK.
      ZOVCell* first = ring->GetCell(2, 1);
      for (ZOVCell* f : result)
        if (!oFace && f->IsSameCell(first)) oFace = dynamic_cast<ZOVFace*>(f);
    }
  } catch (ZOVError* e) {
    // Errors rethrown by the steps below end here and turn into E_FAIL with both outputs cleared.
    // The removals that follow run in either case.
    e->Flush();
    oBody = ZOVBody_var();
    oFace = ZOVFace_var();
  }
  // Simplifying may hand back the body it was given, which is then the result and must not be
  // removed.
  if (gathered && gathered.get() != oBody.get()) iFactory->Remove(gathered.get());
  if (ring) iFactory->Remove(ring.get());
  return oBody ? S_OK : E_FAIL;
}

// Prefers the body its shape feature yields on the current context and falls back on the tool's
// own output bodies. Null when there is no tool or neither source holds a body.
ZOVBody_var ZOVPrtThreadServices::SolidOfTool(const ZOVIMechanicalTool_var& iTool) {
  if (!iTool) return ZOVBody_var();
  ZOVIShapeInOutAccess_var out(iTool->GetShapeFeature().get());
  ZOVBody_var solid(out ? dynamic_cast<ZOVBody*>(out->GetBodyOutOnCurrentContext().get()) : nullptr);
  ZOVIShapeFeatureBody_var body(iTool.get());
  if (!solid && body) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(body->GetBodyOUT("ZOVBody"));
    // The list counts from 1, so this is its first entry.
    if (bodies && bodies->Size() > 0) solid = dynamic_cast<ZOVBody*>((*bodies)[1].get());
  }
  return solid;
}
