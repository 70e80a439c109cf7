/*
 * Answers the sketch queries that builds and checks rely on: contours, plane, support, bounding
 * box, profiles pointing at it and geometry per domain, plus its refresh and its visibility.
 * Contour queries take the sketch's body, list its wires through ZOVPrtProfileBase and release
 * them before returning. Plane and support queries ask the ZOVISketch of the same object and
 * reduce the element found to a ZOVPlane. No state is kept between calls, so each query reads the
 * body or the sketch again.
 */
#include "ZOVPrtSketchExt.h"

#include <memory>

#include "ZOVI2DWFFactory.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMfGeom.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVSkmTopologicalAnalysis.h"

ZOVImplementClass(ZOVPrtSketchExt, CodeExtension, ZOVBaseUnknown, "PRTSketch");
ZOVImplementTIE(ZOVIPrtSketch, ZOVPrtSketchExt);

namespace {
// The plane geometry of an element (its ZOVIMfGeom body result, else a ZOVPlane among its results).
ZOVPlane_var PlaneGeometryOf(ZOVBaseUnknown* iElement) {
  ZOVPlane_var plane;
  if (!iElement) return plane;
  if (ZOVIMfGeom_var geom = ZOVIMfGeom_var(iElement)) {
    ZOVBaseUnknown_var g = geom->GetBodyResult();
    // A body result that is not a ZOVPlane does not end the search; the element's implementation
    // values are tried next.
    if (auto* p = dynamic_cast<ZOVPlane*>(g.get())) return ZOVPlane_var(p);
  }
  ZOVISpecObject_var spec(iElement);
  if (!spec) return plane;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> results(spec->GetImplementationValue(ZOVPlane::ClassName()));
  for (int i = 1; results && i <= results->Size(); ++i)
    if (auto* p = dynamic_cast<ZOVPlane*>((*results)[i].get())) return ZOVPlane_var(p);
  return plane;
}
}  // namespace

ZOVPrtSketchExt::ZOVPrtSketchExt() = default;
ZOVPrtSketchExt::~ZOVPrtSketchExt() = default;

// The wires added here must be given back with ReleaseAll, as both callers below do once they have
// counted or used them.
void ZOVPrtSketchExt::GetWires(ZOVListPtrZOVDomain& oWires) {
  ZOVBody_var body;
  GetBody(body);
  ZOVPrtProfileBase::AppendWiresOf(body, oWires);
}

int ZOVPrtSketchExt::GetNbContours() {
  ZOVListPtrZOVDomain wires;
  GetWires(wires);
  int n = wires.Size();
  ZOVPrtProfileBase::ReleaseAll(wires);
  return n;
}

HRESULT ZOVPrtSketchExt::GetContour(int iIndex, ZOVIPrtContour_var& oContour) {
  ZOVListPtrZOVDomain wires;
  GetWires(wires);
  ZOVPrtProfileBase::ContourOfWires(GetImpl(), wires, iIndex, oContour);
  ZOVPrtProfileBase::ReleaseAll(wires);
  return S_OK;
}

// S_OK with a null oPlane means that no plane was found, so callers test the pointer; GetMathPlane
// turns that case into E_FAIL.
HRESULT ZOVPrtSketchExt::GetPlane(ZOVPlane_var& oPlane) {
  oPlane = nullptr;
  ZOVISketch_var sketch(GetImpl());
  if (!sketch) return S_OK;
  ZOVISpecObject_var element;
  sketch->GetPlaneElement(element);
  oPlane = PlaneGeometryOf(element);
  return S_OK;
}

HRESULT ZOVPrtSketchExt::GetMathPlane(ZOVMathPlane& oPlane) {
  ZOVPlane_var plane;
  GetPlane(plane);
  if (!plane) return E_FAIL;
  oPlane = plane->GetMathPlane();
  return S_OK;
}

// The support is returned only when it yields a plane itself; otherwise the sketch's plane element
// takes its place. Without a ZOVISketch, oSupport stays as the caller passed it.
HRESULT ZOVPrtSketchExt::GetSupport(ZOVBaseUnknown_var& oSupport) {
  ZOVISketch_var sketch(GetImpl());
  if (!sketch) return S_OK;
  ZOVISpecObject_var support;
  sketch->GetSupport(support);
  if (support && PlaneGeometryOf(support)) {
    oSupport = ZOVBaseUnknown_var(support.get());
    return S_OK;
  }
  ZOVISpecObject_var element;
  sketch->GetPlaneElement(element);
  oSupport = ZOVBaseUnknown_var(element.get());
  return S_OK;
}

HRESULT ZOVPrtSketchExt::GetBoundingBox(ZOVMathBox& oBox) {
  // Emptied first, so a sketch without a body gives an empty box and not the caller's old values.
  oBox.SetToEmpty();
  ZOVBody_var body;
  GetBody(body);
  if (body) body->GetBoundingBox(oBox);
  return S_OK;
}

HRESULT ZOVPrtSketchExt::GetBoxCenter(double& oX, double& oY, double& oZ) {
  ZOVMathBox box;
  GetBoundingBox(box);
  return ZOVPrtProfileBase::BoxCenterOf(box, oX, oY, oZ);
}

// Brings projected geometry up to date inside an edition, then updates the feature if it is still
// out of date. Each LogForbidden needs its LogAuthorized, so both the normal end and the rethrow
// restore it. A ZOVError is flushed and S_OK still returned.
HRESULT ZOVPrtSketchExt::UpdateForProfile() {
  ZOVIExecLogEnv::LogForbidden();
  ZOVISketch_var sketch(GetImpl());
  try {
    if (sketch) {
      sketch->OpenEdition(0);
      if (ZOVI2DWFFactory_var factory = ZOVI2DWFFactory_var(sketch.get())) {
        ZOVListValZOVI2DWFGeometry_var updated;
        factory->UpdateProjections(updated, ZOVI2DCurve_var(), 255, 1);
      }
      sketch->CloseEdition(0, 0);
      ZOVISpecObject_var spec(sketch.get());
      if (spec && !spec->IsUpToDate(NULL_var)) spec->Update(NULL_var);
    }
  } catch (ZOVError* e) {
    e->Flush();
    // An error between OpenEdition and CloseEdition would otherwise leave the sketch in edition.
    if (sketch && sketch->IsEditionOpen()) sketch->CloseEdition(0, 0);
  } catch (...) {
    ZOVIExecLogEnv::LogAuthorized();
    throw;
  }
  ZOVIExecLogEnv::LogAuthorized();
  return S_OK;
}

// Follows the links backwards, from the sketch to the objects that refer to it, and counts those
// that answer ZOVIPrtProfile.
int ZOVPrtSketchExt::GetNbPointingProfiles() {
  ZOVISpecObject_var spec(GetImpl());
  if (!spec) return 0;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> owners(spec->InverseAttrLink("ZOVISpecObject", nullptr));
  int n = 0;
  for (int i = 1; owners && i <= owners->Size(); ++i)
    if (ZOVIPrtProfile_var((*owners)[i].get())) ++n;
  return n;
}

HRESULT ZOVPrtSketchExt::ShowSketch(int iShow) {
  ZOVIGraphicProperties_var graphics(GetImpl());
  ZOVIMMNotifier_var notifier(GetImpl());
  if (iShow == 1) {
    // A sketch still used by a profile stays as it is: with one pointing profile, ShowSketch(1)
    // changes nothing, while ShowSketch(0) hides it in any case.
    if (GetNbPointingProfiles() != 0) return S_OK;
    if (graphics) graphics->SetShowState(1);
    if (notifier) notifier->SendNotification(0);
  } else {
    if (graphics) graphics->SetShowState(0);
    if (notifier) notifier->SendNotification(1);
  }
  return S_OK;
}

// Returns 1 when valid, else 0 with the reason in oCode. A single contour may be open, but several
// must all be closed: one open contour with edges passes, two contours of which one is open give
// 0x20001.
int ZOVPrtSketchExt::CheckSketch(int, int& oCode) {
  oCode = 0;
  if (GetNbIsolatedPoints() != 0) return oCode = 0x20006, 0;
  ZOVIPrtSketch_var self = Sketch();
  int n = GetNbContours();
  if (n == 0) return oCode = 0x20001, 0;
  for (int i = 1; i <= n; ++i)
    if ((n > 1 && !IsContourClosed(self, i)) || ContourEdgeCount(self, i) == 0) return oCode = 0x20001, 0;
  return 1;
}

// Flattens the domains into one list, with one count per domain that gave geometry: domains of 3,
// 0 and 2 geometries add 5 elements and the counts 3 and 2. A count's position is therefore not a
// domain number.
HRESULT ZOVPrtSketchExt::GetDomainsGeometry(ZOVListValZOVISpecObject_var& oElements, ZOVRawCollint& oCounts) {
  ZOVISketch_var sketch(GetImpl());
  ZOVSkmTopologicalAnalysis analysis(sketch, 1, 0);
  for (int d = 1; d <= analysis.GetNbDomains(); ++d) {
    ZOVRawCollint indexes;
    if (FAILED(analysis.GetDomainElements(d, indexes)) || indexes.Size() == 0) continue;
    int count = 0;
    for (int index : indexes) {
      ZOVListValZOVI2DWFGeometry_var geometry;
      if (FAILED(analysis.GetElementGeometry(index, geometry))) continue;
      for (const ZOVI2DWFGeometry_var& g : geometry) {
        oElements.Append(ZOVISpecObject_var(g.get()));
        ++count;
      }
    }
    if (count) oCounts.Append(count);
  }
  return S_OK;
}
