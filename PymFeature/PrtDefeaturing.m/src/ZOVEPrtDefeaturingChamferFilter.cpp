// The chamfer filter: chamfers chosen by width.
#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVVebbDefeatureOpe.h"

// Turns the stored width range into a chamfer selection filter on the operator. The industry
// limits reported for that range are the chamfer chordal lengths, applied once the base class has
// taken the context.
class ZOVEPrtDefeaturingChamferFilter : public ZOVEPrtDefeaturingBaseFilterWithRange {
  ZOVDeclareClass;

 public:
  void SetIndustryContext(int iContext, ZOVSoftwareConfiguration* iConfiguration, ZOVGeoFactory* iFactory) override {
    ZOVEPrtDefeaturingBaseFilterWithRange::SetIndustryContext(iContext, iConfiguration, iFactory);
    ApplyIndustryLimits(false);
  }
  HRESULT GetMinMaxValuesForIndustryContext(double& oMin, double& oMax) override {
    oMin = _dChamferMinChordalLength;
    oMax = _dChamferMaxChordalLength;
    return 0;
  }

 protected:
  // Every bound starts at 0, at the model's scale.
  double InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString*, unsigned char& ioScaled) override {
    ioScaled = 0;
    return 0.0;
  }
  HRESULT InternalValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                                  ZOVSoftwareConfiguration*&, ZOVError*&) override {
    iOptions->SetChamferSwitches(true, true);
    double min = 0.0, max = 0.0;
    unsigned char minOn = 0, maxOn = 0;
    if (FAILED(GetInputsForOperator(nullptr, min, minOn, max, maxOn))) return E_FAIL;
    ZOVVebbDefeatureChamferSelectionFilter* filter = ZOVVebbCreateDefeatureChamferSelectionFilter();
    if (!filter) return E_FAIL;
    // With neither bound on, no width range is set, but the filter is still added. With a single
    // bound on, both values are passed, the other one as GetInputsForOperator left it.
    if (minOn || maxOn) filter->SetWidthRange(min, max);
    // The filter is not deleted here: the operator holds it from this call on.
    iOperator->AddSelectionFilter(filter);
    return 0;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingChamferFilter, BOAImplementation, ZOVEPrtDefeaturingBaseFilterWithRange,
                  "DefeaturingChamferFilter");
ZOVImplementBOA(ZOVIPrtDefeaturingFilterWithRange, ZOVEPrtDefeaturingChamferFilter);
