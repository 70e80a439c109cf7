// The draft filter: drafts chosen by angle (degrees), with a maximum wall thickness and a pulling
// direction.
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVGeometry.h"
#include "ZOVPlane.h"
#include "ZOVTopology.h"
#include "ZOVIPrtDefeaturingDraftSpecificFilter.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtElementDirection.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {
// The filter's parameter restore spells out the same name, so both places must change together.
const ZOVUnicodeString kWall("MaxWallThickness");
}  // namespace

// Adds a single parameter and a pulling direction to the base class's angle range. The parameter
// follows the range through initialization, default values, checks and description, while the
// direction is held by ZOVIPrtDefeaturingDraftSpecificFilter on the same object.
// InternalValuateOperator gathers all three into one selection filter for the operator.
class ZOVEPrtDefeaturingDraftFilter : public ZOVEPrtDefeaturingBaseFilterWithRange {
  ZOVDeclareClass;

 public:
  void SetIndustryContext(int iContext, ZOVSoftwareConfiguration* iConfiguration, ZOVGeoFactory* iFactory) override {
    ZOVEPrtDefeaturingBaseFilterWithRange::SetIndustryContext(iContext, iConfiguration, iFactory);
    ApplyIndustryLimits(true);
  }
  HRESULT GetMinMaxValuesForIndustryContext(double& oMin, double& oMax) override {
    oMin = _dDraftMinAngle;
    oMax = _dDraftMaxAngle;
    return 0;
  }
  HRESULT InitializeNewParameterValues() override { return InitializeValueForSingleParameter(kWall); }
  HRESULT StoreDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    // Both calls run before either result is tested, so a failure on the range does not keep the
    // wall thickness from being stored; one failure is enough for E_FAIL.
    HRESULT a = StoreDefaultValuesForRange(iDefeaturing, nullptr), b = StoreDefaultValuesForSingleParameter(iDefeaturing, kWall);
    return FAILED(a) || FAILED(b) ? E_FAIL : 0;
  }
  HRESULT UseDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    // As when storing, the wall thickness is still handled after the range has failed.
    HRESULT a = UseDefaultValuesForRange(iDefeaturing, nullptr), b = UseDefaultValuesForSingleParameter(iDefeaturing, kWall);
    return FAILED(a) || FAILED(b) ? E_FAIL : 0;
  }

 protected:
  // Every bound starts at 0, at the model's scale.
  double InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString*, unsigned char& ioScaled) override {
    ioScaled = 0;
    return 0.0;
  }
  HRESULT CheckAdditionalOperatorInputs() override { return CheckSingleParamterValue(kWall); }
  ZOVUnicodeString GetAdditionalDescriptions() override { return AddDescription(And, &kWall); }
  // The stored tolerance angle of the pulling direction (degrees; 0 without value).
  double PullingToleranceAngle() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyDefeaturingDraftFilterPullingDirToleranceAng();
    double angle = 0.0;
    if (access && key && access->HasAttribute(key) && access->TestAttributeValue(key)) access->GetDoubleValue(key, angle);
    return angle;
  }
  // The element's first cell is a straight edge or a planar face.
  static bool IsLineOrPlane(const ZOVISpecObject_var& iElement) {
    ZOVListPtrZOVCell cells;
    if (FAILED(ZOVBRepDecode(iElement.get(), nullptr, cells))) return false;
    bool straight = false;
    // The list counts from 1, so cells[1] is the first cell and the ones after it have no say. An
    // empty list leaves the answer false.
    if (cells.Size()) {
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(cells[1])) straight = dynamic_cast<ZOVLine*>(e->GetCurve()) != nullptr;
      // A cell that is an edge fails this cast, so the answer found for its curve is not
      // overwritten.
      if (ZOVFace* f = dynamic_cast<ZOVFace*>(cells[1])) straight = dynamic_cast<ZOVPlane*>(f->GetSurface()) != nullptr;
    }
    // The decoded cells are released here, after the curve or surface has been looked at; no cell
    // pointer may be used past this loop.
    for (ZOVCell* c : cells) c->Release();
    return straight;
  }
  HRESULT InternalValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                                  ZOVSoftwareConfiguration*&, ZOVError*&) override {
    iOptions->SetDraftSwitches(true, true);
    double min = 0.0, max = 0.0;
    unsigned char minOn = 0, maxOn = 0;
    if (FAILED(GetInputsForOperator(nullptr, min, minOn, max, maxOn))) return E_FAIL;
    std::unique_ptr<ZOVVebbDefeatureDraftSelectionFilter> filter(ZOVVebbCreateDefeatureDraftSelectionFilter());
    if (!filter) return E_FAIL;
    // Without an active bound the filter gets no angle range at all, rather than a range of 0 to
    // 0.
    if (minOn || maxOn) filter->SetAngleRange(min, max);
    double wall = 0.0;
    unsigned char on = 0;
    if (FAILED(GetSingleParameterInputForOperator(kWall, wall, on))) return E_FAIL;
    // Three cases: parameter off, no call; value -1, a null pointer; another value, such as 2.5, a
    // pointer to it. The -1 must not reach the filter as a thickness.
    if (on) filter->SetMaxWallThickness(wall == -1.0 ? nullptr : &wall);
    ZOVIPrtDefeaturingDraftSpecificFilter_var specific(GetImpl());
    ZOVISpecObject_var element;
    if (specific) specific->GetPullingDirection(element);
    // A line pulls along itself, a plane along its normal (both as the element is oriented), any
    // other element along (1, 0, 0).
    if (element) {
      ZOVMathVector direction(1.0, 0.0, 0.0);
      // The type test comes first, so an element that is neither line nor plane skips the
      // computation and keeps (1, 0, 0). A zero return means no direction was found; the default
      // is then written again, since the call receives the variable itself.
      if (IsLineOrPlane(element) && !ZOVPrtDirectionOfElement(element, ZOVISpecObject_var(), direction))
        direction = ZOVMathVector(1.0, 0.0, 0.0);
      filter->SetPullingDirection(direction, PullingToleranceAngle());
    }
    // Ownership passes to the operator only here; until then the unique_ptr frees the filter on
    // each early return.
    iOperator->AddSelectionFilter(filter.release());
    // Success also requires the specific interface; without it the filter has been added with no
    // pulling direction, and the caller gets E_FAIL.
    return specific ? 0 : E_FAIL;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingDraftFilter, BOAImplementation, ZOVEPrtDefeaturingBaseFilterWithRange,
                  "DefeaturingDraftFilter");
ZOVImplementBOA(ZOVIPrtDefeaturingFilterWithRange, ZOVEPrtDefeaturingDraftFilter);
