// What the thread texture reads of threads and holes.
#include "ZOVPrtThreadTextureData.h"

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVElementarySurface.h"
#include "ZOVError.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtHole.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIThread.h"
#include "ZOVITaperedHole.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtThreadPlacement.h"

// The data is reset first, so a value left by an earlier feature cannot survive, and a feature
// that is not a hole leaves the defaults and false.
bool ZOVPrtReadHoleTextureData(const ZOVISpecObject_var& iFeature, ZOVPrtHoleTextureData& oData) {
  oData = ZOVPrtHoleTextureData();
  ZOVINewHole_var hole(iFeature.get());
  if (!hole) return false;
  hole->GetThreadType(oData.threading);
  hole->GetType(oData.type);
  hole->GetAnchorType(oData.anchor);
  hole->GetDiameter(oData.diameter);
  ZOVISpecObject_var limit;
  hole->GetLimit(limit);
  if (ZOVIHoleLimit_var start{limit.get()}) oData.depth = start->GetLength();
  ZOVMathVector direction;
  // A zero vector cannot be normalized, so the default direction stays in that case.
  if (SUCCEEDED(hole->GetOriginAndDirection(oData.origin, direction)) && direction.Norm() > 0.0) {
    direction.Normalize();
    oData.direction = direction;
  }
  if (ZOVICounterBoredHole_var bored{iFeature.get()}) bored->GetCounterBoredDepth(oData.counterboreDepth);
  if (ZOVICounterSunkHole_var sunk{iFeature.get()}) {
    sunk->GetCounterSunkMode(oData.sinkMode);
    sunk->GetCounterSunkDepth(oData.sinkDepth);
    sunk->GetCounterSunkDiameter(oData.sinkDiameter);
    sunk->GetCounterSunkAngle(oData.sinkAngle);
  }
  ZOVICounterDrilledHole_var drilled(iFeature.get());
  ZOVIPrtCDSHoleManagement_var cds(iFeature.get());
  // Both interfaces are needed: the mode and the sink diameter come from the second one.
  // HoleHeadAndCut tests the drilled flag before it uses these values.
  if (drilled && cds) {
    oData.drilled = true;
    drilled->GetCounterDrilledDiameter(oData.drillDiameter);
    drilled->GetCounterDrilledAngle(oData.drillAngle);
    drilled->GetCounterDrilledDepth(oData.drillDepth);
    cds->GetCounterDrilledMode(oData.drillMode);
    cds->GetCounterDrilledSinkDiameter(oData.drillSinkDiameter);
  }
  if (ZOVITaperedHole_var tapered{iFeature.get()}) tapered->GetTaperedAngle(oData.taperAngle);
  return true;
}

// The angle is the full cone angle in degrees, hence the half. From 20 down to 10 at 90 degrees,
// the height is 5 / tan(45), which is 5. An angle of 0 gives false and leaves oHeight unwritten.
bool ZOVPrtConeHeight(double iWide, double iDiameter, double iAngle, double& oHeight) {
  const double t = std::tan(iAngle * (std::acos(-1.0) / 180.0) * 0.5);
  if (t == 0.0) return false;
  oHeight = (iWide - iDiameter) * 0.5 / t;
  return true;
}

// A false return can leave the zone partly filled, as it does when the first face lies on a
// surface that is not elementary, so callers must not use it then.
bool ZOVPrtReadThreadZone(const ZOVISpecObject_var& iFeature, ZOVPrtThreadZone& oZone) {
  oZone = ZOVPrtThreadZone();
  ZOVPrtThreadResult last;
  if (FAILED(ZOVPrtGetThreadResult(iFeature, last))) return false;
  ZOVListPtrZOVFace faces;
  std::vector<ZOVCell_var> held;
  if (FAILED(ZOVPrtThreadedFaceCells(iFeature, faces, held)) || faces.Size() == 0) return false;
  oZone.origin = last.origin;
  oZone.direction = last.direction;
  // The projection of the seam and the sign of the cone slope both need a unit direction, so this
  // comes before them.
  oZone.direction.Normalize();
  oZone.length = last.maximalDepth;
  oZone.radius = last.supportRadius;
  auto* surface = dynamic_cast<ZOVElementarySurface*>(faces[1]->GetSurface());
  if (!surface) return false;
  const ZOVMathAxis axis = surface->GetAxis();
  ZOVMathVector seam = axis.GetFirstDirection();
  // Takes away the part along the zone's direction, which leaves the seam square to it. For
  // direction (0, 0, 1) and first axis (0.8, 0, 0.6) the rest is (0.8, 0, 0), normalized to (1, 0,
  // 0). A rest of almost no length keeps the default seam.
  seam = seam - (seam * oZone.direction) * oZone.direction;
  if (seam.Norm() > 1e-12) {
    seam.Normalize();
    oZone.seam = seam;
  }
  if (auto* cone = dynamic_cast<ZOVCone*>(surface)) {
    double slope = std::tan(cone->GetSemiAngle());
    // The slope is the change of radius per unit of length along the zone's direction, so it
    // changes sign when the cone's own axis points the other way.
    oZone.coneSlope = axis.GetThirdDirection() * oZone.direction > 0.0 ? slope : -slope;
  }
  return true;
}

namespace {

// The hole's own result; null when it has none.
ZOVBody* HoleResult(const ZOVISpecObject_var& iHole) {
  ZOVIShapeInOutAccess_var inOut(iHole.get());
  return inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyOutOnCurrentContext().get()) : nullptr;
}

// The cylinders of the hole's result on its axis at its drill's radius.
void HoleDrillFaces(const ZOVISpecObject_var& iHole, ZOVListPtrZOVFace& ioFaces, std::vector<ZOVCell_var>& ioHeld) {
  ZOVPrtHoleTextureData hole;
  ZOVBody* body = HoleResult(iHole);
  if (!body || !ZOVPrtReadHoleTextureData(iHole, hole) || !(hole.diameter > 0.0)) return;
  // Relative for large holes, with a floor for small ones: a diameter of 200 gives 0.0002, one of
  // 0.5 gives 0.000001.
  const double tolerance = 1e-6 * std::max(1.0, hole.diameter);
  ZOVListPtrZOVCell cells;
  body->GetAllCells(cells, 2);
  for (int i = 1; i <= cells.Size(); ++i) {
    auto* face = dynamic_cast<ZOVFace*>(cells[i]);
    auto* cylinder = face ? dynamic_cast<ZOVCylinder*>(face->GetSurface()) : nullptr;
    // The radius keeps out coaxial cylinders of another size, such as the wall of a counterbore.
    if (!cylinder || std::fabs(cylinder->GetRadius() - 0.5 * hole.diameter) > tolerance) continue;
    const ZOVMathAxis axis = cylinder->GetAxis();
    ZOVMathVector along = axis.GetThirdDirection();
    // The inner absolute value accepts a cylinder axis that runs against the hole.
    if (std::fabs(std::fabs(along * hole.direction) - 1.0) > 1e-9) continue;
    ZOVMathVector offset = axis.GetOrigin() - hole.origin;
    // Only the distance across the axis matters, as the cylinder's origin may lie anywhere along
    // it.
    offset = offset - (offset * hole.direction) * hole.direction;
    if (offset.Norm() > tolerance) continue;
    ioFaces.Append(face);
    // ioFaces holds plain pointers, so the handles in ioHeld have to live as long as the faces are
    // used.
    ioHeld.push_back(ZOVCell_var(face));
  }
}

}  // namespace

HRESULT ZOVPrtThreadedFaceCells(const ZOVISpecObject_var& iFeature, ZOVListPtrZOVFace& ioFaces,
                                std::vector<ZOVCell_var>& ioHeld) {
  if (ZOVIThread_var thread{iFeature.get()}) {
    ZOVISpecObject_var support;
    thread->GetSupport(support);
    // The thread's result shares the cells of the body before it: its support selects them there.
    return GetFacesOfReference(support, iFeature, ioFaces, ioHeld) ? S_OK : E_FAIL;
  }
  if (!ZOVIPrtHole_var(iFeature.get()) || !ZOVINewHole_var(iFeature.get()) || !HoleResult(iFeature)) return E_FAIL;
  // A hole in which no cylinder matches still gives S_OK with nothing added, so callers check the
  // size of the list.
  HoleDrillFaces(iFeature, ioFaces, ioHeld);
  return S_OK;
}

HRESULT ZOVPrtThreadedFaces(const ZOVISpecObject_var& iFeature, ZOVListValZOVBaseUnknown_var& ioFaces) {
  ZOVListPtrZOVFace faces;
  std::vector<ZOVCell_var> held;
  HRESULT rc = ZOVPrtThreadedFaceCells(iFeature, faces, held);
  for (int i = 1; i <= faces.Size(); ++i) {
    // The error is caught for one face at a time, so a face that cannot be decoded is left out and
    // the others still come through. The return code reports only the search for the cells.
    ZOVTry {
      ZOVIBRepAccess_var access = ZOVBRepDecode(faces[i], iFeature.get());
      if (access) ioFaces.Append(ZOVBaseUnknown_var(access.get()));
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  return rc;
}
