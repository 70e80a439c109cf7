// The stiffener's computations of the part library (ZOVIPrtStiffener): the thickness parameter, the
// depth direction from the geometry, the extrusion direction, the thickness check, the thicknesses
// kept as part-level defaults and the upgrade of stiffeners stored without mode and thickness top.
#include <cmath>
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVDynIntersectionCrvBody.h"
#include "ZOVGeoFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtStiffener.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIStiffener.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVLine.h"
#include "ZOVMathPlane.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVIPrtContainer.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopData.h"

namespace {

// SaveThicknesses writes under these two names and RestoreThicknesses reads them back, so changing
// how they are composed cuts off values already stored.
const ZOVUnicodeString kThicknessDefault = ZOVUnicodeString(strStiffener) + "_" + strThickValue;
const ZOVUnicodeString kTopDefault = ZOVUnicodeString(strStiffener) + "_" + strThicknessTop;

// The body entering the feature; null without a feature in.
ZOVBody_var BodyIn(ZOVBaseUnknown* iFeature) {
  // The feature in is tested before its body is asked for; a result that is not a ZOVBody also
  // comes back as null through the cast.
  ZOVIShapeInOutAccess_var inOut(iFeature);
  if (!inOut || !inOut->GetFeatureInOnCurrentContext()) return ZOVBody_var();
  return ZOVBody_var(dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()));
}

// The part's geometric container, and the factory it is (null without one).
ZOVBaseUnknown_var GeometricContainer(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  return container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
}

}  // namespace

// Works on the same object as ZOVIStiffener, which each computation fetches through GetImpl.
// Missing interfaces or inputs mostly end a method quietly with S_OK, so that code does not prove
// that anything was updated; only CheckThickness returns E_FAIL. Mode 0 uses the thickness value
// alone, mode 1 uses it together with the thickness top.
class ZOVPrtStiffenerExt : public virtual ZOVIPrtStiffener, public ZOVPrtAttrAccess<ZOVPrtStiffenerExt> {
  ZOVDeclareClass;

 public:
  // Leaves oParm untouched when no parameter is held and returns S_OK all the same, so callers
  // must pass an empty handle and test it afterwards.
  HRESULT GetThicknessValueParm(ZOVIVogParm_var& oParm) override {
    ZOVISpecObject_var parm = GetHeldObject(Access(), ZOVKeySetPym::GetKeyStiffenerThicknessValue());
    if (parm) oParm = ZOVIVogParm_var(parm.get());
    return S_OK;
  }
  HRESULT UpdateDepthDirectionFromContour() override;
  ZOVMathVector GetExtrusionDirection() override;
  HRESULT UpdateDepthDirectionFromBody() override;
  HRESULT SaveThicknesses() override;
  HRESULT RestoreThicknesses() override;
  HRESULT CreateMissingParameters() override;
  HRESULT ComputeAnchorPoint(ZOVMathPoint& oPoint) override;
  HRESULT CheckThickness() override;

 private:
  ZOVIPrtProfile_var Profile(const ZOVIStiffener_var& iStiffener) {
    return ZOVIPrtProfile_var(iStiffener->GetProfile().get());
  }
  double Tolerance() { return ZOVToleranceServices(GetImpl()).GetToleranceForLengthes(2); }
  // The side k found (1, -1 or 0 undecided) written as the depth direction: undecided keeps the
  // current one, 1 when there is none.
  // Where the body lies along the line: 1 only ahead of its origin, -1 only behind, else 0.
  static int SideAlongLine(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iLine, ZOVBody* iBody);
  // SetDepthDirection ignores 0, so a side still undecided after reading the current direction has
  // to become 1 for anything to be written.
  static void WriteDepthDirection(const ZOVIStiffener_var& iStiffener, int iSide) {
    if (iSide == 0) iSide = iStiffener->GetDepthDirection();
    iStiffener->SetDepthDirection(iSide == 0 ? 1 : iSide);
  }
};

ZOVImplementClass(ZOVPrtStiffenerExt, DataExtension, ZOVIPrtStiffener, "Stiffener");
ZOVImplementBOA(ZOVIPrtStiffener, ZOVPrtStiffenerExt);

// Lets the single contour decide the side against the entering body. With several contours or none
// there is no one side to take, and the depth direction stays as it is.
HRESULT ZOVPrtStiffenerExt::UpdateDepthDirectionFromContour() {
  ZOVIStiffener_var stiffener(GetImpl());
  if (!stiffener) return S_OK;
  ZOVIPrtProfile_var profile = Profile(stiffener);
  if (!profile || profile->GetNbContours() != 1) return S_OK;
  ZOVIPrtContour_var contour;
  profile->GetContour(1, contour);
  if (!contour) return S_OK;
  ZOVBody_var body = BodyIn(GetImpl());
  ZOVMathPoint point;
  ZOVMathDirection direction(1, 0, 0);
  int side = 0;
  contour->GetPointAndDirection(ZOVBaseUnknown_var(body.get()), point, direction, side);
  WriteDepthDirection(stiffener, side);
  return S_OK;
}

// The sketch normal times a sign, (1, 0, 0) standing in when the profile gives no plane. For a
// normal (0, 0, 1) in mode 1 with depth direction -1 the result is (0, 0, -1). A zero vector means
// that the stiffener or its profile is not available.
ZOVMathVector ZOVPrtStiffenerExt::GetExtrusionDirection() {
  ZOVIStiffener_var stiffener(GetImpl());
  if (!stiffener) return ZOVMathVector(0, 0, 0);
  ZOVIPrtProfile_var profile = Profile(stiffener);
  if (!profile) return ZOVMathVector(0, 0, 0);
  int mode = 0;
  stiffener->GetStiffenerMode(mode);
  // The two attributes are coded differently: the thickness direction is a flag, nonzero meaning
  // reversed, while the depth direction is itself the factor, so a 0 there gives a zero vector.
  const double f = mode == 0 ? (stiffener->GetThicknessDirection() != 0 ? -1.0 : 1.0) : stiffener->GetDepthDirection();
  ZOVMathPlane plane;
  ZOVMathVector normal(1, 0, 0);
  if (profile->GetSketchMathPlane(plane) == S_OK) normal = plane.GetNormal();
  return normal * f;
}

// Shoots a line through the center of the profile's box along the sketch normal and takes the side
// on which the entering body is met.
HRESULT ZOVPrtStiffenerExt::UpdateDepthDirectionFromBody() {
  ZOVIStiffener_var stiffener(GetImpl());
  if (!stiffener) return S_OK;
  ZOVIPrtProfile_var profile = Profile(stiffener);
  if (!profile) return S_OK;
  ZOVBaseUnknown_var container = GeometricContainer(GetImpl());
  // A plain pointer into the container, whose handle above stays in scope for as long as the
  // factory is used.
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(container.get());
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  // Without a feature before the stiffener, or a factory, the depth direction stays as it is.
  if (!factory || !inOut || !inOut->GetFeatureInOnCurrentContext()) return S_OK;
  ZOVBody_var body = BodyIn(GetImpl());
  ZOVMathPlane plane;
  ZOVMathVector normal(1, 0, 0);
  if (profile->GetSketchMathPlane(plane) == S_OK) normal = plane.GetNormal();
  double x = 0, y = 0, z = 0;
  profile->GetBoxCenter(x, y, z);
  const double reach = factory->GetLengthBeyondExtent();
  // The origin is the box center, so the sign of a parameter on the line tells the side of the
  // sketch; the limits reach beyond the model's extent both ways.
  ZOVLine* line = factory->CreateLine(ZOVMathPoint(x, y, z), ZOVMathDirection(normal), -reach, reach);
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  // A failed intersection leaves the depth direction as it is.
  try {
    WriteDepthDirection(stiffener, SideAlongLine(factory, config, line, body));
  } catch (ZOVError* e) {
    e->Flush();
  }
  // Outside the try block, so the temporary line is removed after a flushed error too. By then the
  // operator using it has been destroyed, as it lives only inside SideAlongLine.
  if (line) factory->Remove(line, 1);
  return S_OK;
}

// Points and both ends of each segment are sorted by the sign of their parameter, 0 counting as
// ahead. A segment from 2 to 6 gives 1; points at -3 and 4 set both flags and give 0, as does a
// line that meets nothing.
int ZOVPrtStiffenerExt::SideAlongLine(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iLine,
                                      ZOVBody* iBody) {
  ZOVTopData topData(iConfig, nullptr);
  // Declared after topData, so the operator is destroyed before the data it was given.
  std::unique_ptr<ZOVDynIntersectionCrvBody> op(ZOVDynCreateIntersectionCrvBody(iFactory, &topData, iLine, iBody));
  if (!op) return 0;
  op->Run();
  bool ahead = false, behind = false;
  for (int i = 1; i <= op->GetNumberOfPoints(); ++i) {
    ZOVCrvParam t;
    op->GetParamOnCurve(i, t);
    (t.GetParam() >= 0.0 ? ahead : behind) = true;
  }
  for (int i = 1; i <= op->GetNumberOfSegments(); ++i) {
    ZOVCrvLimits l;
    op->GetSegment(i, l);
    (l.GetStart() >= 0.0 ? ahead : behind) = true;
    (l.GetEnd() >= 0.0 ? ahead : behind) = true;
  }
  return ahead == behind ? 0 : (ahead ? 1 : -1);
}

// Mode stays 0 for a stiffener without a thickness top parameter, so only its thickness is kept.
// In mode 1 the pair is kept only when its sum is not null within tolerance: 5 and -5 leave the
// earlier defaults in place. Other modes store nothing.
HRESULT ZOVPrtStiffenerExt::SaveThicknesses() {
  ZOVIStiffener_var stiffener(GetImpl());
  ZOVIShape_var shape(GetImpl());
  if (!stiffener || !shape) return S_OK;
  const double t = stiffener->GetThickness();
  ZOVIVogParm_var topParm;
  stiffener->GetThicknessTopParm(topParm);
  int mode = 0;
  double top = 0.0;
  if (topParm) {
    stiffener->GetStiffenerMode(mode);
    stiffener->GetThicknessTop(top);
  }
  if (mode == 0) {
    shape->SetDoubleAttribute(kThicknessDefault, t);
  } else if (mode == 1 && std::fabs(top + t) > Tolerance()) {
    shape->SetDoubleAttribute(kThicknessDefault, t);
    shape->SetDoubleAttribute(kTopDefault, top);
  }
  return S_OK;
}

HRESULT ZOVPrtStiffenerExt::RestoreThicknesses() {
  ZOVIStiffener_var stiffener(GetImpl());
  ZOVIShape_var shape(GetImpl());
  if (!stiffener || !shape) return S_OK;
  ZOVIVogParm_var topParm;
  stiffener->GetThicknessTopParm(topParm);
  double t = 0.0, top = 0.0;
  shape->GetDoubleAttribute(kThicknessDefault, t);
  if (topParm) {
    shape->GetDoubleAttribute(kTopDefault, top);
    if (std::fabs(t + top) > Tolerance()) {
      stiffener->SetThickness(t);
      stiffener->SetThicknessTop(top);
    }
  } else if (t != 0.0) {
    stiffener->SetThickness(t);
  }
  return S_OK;
}

// Upgrades a stiffener that has no thickness top parameter; the early return makes repeated calls
// harmless to one already upgraded.
HRESULT ZOVPrtStiffenerExt::CreateMissingParameters() {
  ZOVIStiffener_var stiffener(GetImpl());
  if (!stiffener) return S_OK;
  ZOVIVogParm_var topParm;
  stiffener->GetThicknessTopParm(topParm);
  if (topParm) return S_OK;
  ZOVISpecObject_var feature(GetImpl());
  ZOVIVogParmFactory_var parms(feature ? feature->GetFeatContainer().get() : nullptr);
  ZOVIDescendants_var children(GetImpl());
  ZOVISpecAttrAccess_var access = Access();
  if (!feature || !parms || !children || !access) return S_OK;
  // A key may be missing or may exist without its attribute on this feature; both cases add it,
  // and the key is fetched again before writing. The added mode starts at 0, in which the
  // thickness top plays no part.
  ZOVISpecAttrKey* modeKey = access->GetAttrKey(strStiffenerMode);
  if (!modeKey || !access->HasAttribute(modeKey)) {
    feature->AddAttribute(strStiffenerMode, 28, 1);
    modeKey = access->GetAttrKey(strStiffenerMode);
    if (modeKey) access->SetInteger(modeKey, 0);
  }
  ZOVISpecAttrKey* topKey = access->GetAttrKey(strThicknessTop);
  // An attribute that already refers to an object is left alone. One that exists without an object
  // is filled below, and only a missing one is added first.
  if (topKey && access->TestAttributeValue(topKey)) {
    if (access->GetSpecObject(topKey)) return S_OK;
  } else if (!topKey || !access->HasAttribute(topKey)) {
    if (!feature->AddAttribute(strThicknessTop, 23, 1)) return S_OK;
    topKey = access->GetAttrKey(strThicknessTop);
  }
  ZOVIVogParm_var parm = parms->CreateLength(strThicknessTop, 0.0);
  ZOVIParmAsStored_var stored(parm.get());
  if (!stored || !topKey) return S_OK;
  // The length is created at 0.0 and then set to 1.0 through the stored-value interface.
  stored->ValuateStored(1.0);
  // The parameter is both referenced by the attribute, where GetThicknessTopParm looks, and made a
  // child of the feature.
  access->SetSpecObject(topKey, parm.get(), 0);
  children->AddChild(ZOVISpecObject_var(parm.get()));
  return S_OK;
}

// The anchor is the mid-parameter point of the middle edge of the first contour. For a closed
// contour, a missing one or a failed evaluation oPoint keeps the caller's value.
HRESULT ZOVPrtStiffenerExt::ComputeAnchorPoint(ZOVMathPoint& oPoint) {
  ZOVIStiffener_var stiffener(GetImpl());
  if (!stiffener) return S_OK;
  ZOVIPrtProfile_var profile = Profile(stiffener);
  if (!profile || profile->GetNbContours() < 1) return S_OK;
  ZOVIPrtContour_var contour;
  profile->GetContour(1, contour);
  if (!contour) return S_OK;
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  contour->GetEdges(edges, orientations);
  const int n = edges.Size();
  if (!contour->IsClosed() && n >= 1) {
    try {
      // Counts from 1 and rounds up: 1 edge gives 1, 4 edges give 2, 5 edges give 3.
      const ZOVEdge* middle = edges[n / 2 + n % 2];
      ZOVCrvParam start, end, half;
      middle->GetVerticesParams(start, end);
      half.SetParam(0.5, start, end);
      oPoint = middle->EvalPoint(half);
    } catch (ZOVError* e) {
      e->Flush();
    }
  }
  // GetEdges hands over references that must be released here, also for a closed contour and after
  // a flushed error, hence the loop outside both blocks.
  for (ZOVEdge* e : edges)
    if (e) e->Release();
  return S_OK;
}

// Refuses a total that is negative or null within tolerance. In mode 1 without symmetry the total
// is the sum, so top -2 with thickness 5 gives 3 and passes, while top -6 gives -1 and fails. With
// symmetry 1, or in mode 0, the thickness counts alone; other modes are not checked.
HRESULT ZOVPrtStiffenerExt::CheckThickness() {
  ZOVIStiffener_var stiffener(GetImpl());
  if (!stiffener) return S_OK;
  int mode = 0;
  stiffener->GetStiffenerMode(mode);
  const double t = stiffener->GetThickness();
  double x = t;
  if (mode == 1) {
    double top = 0.0;
    stiffener->GetThicknessTop(top);
    if (stiffener->GetSym() != 1) x = top + t;
  } else if (mode != 0) {
    return S_OK;
  }
  if (Tolerance() > std::fabs(x) || x < 0.0) return E_FAIL;
  return S_OK;
}
