// The hole filter: holes chosen by diameter (the operator takes radii) and, at the newer level, by
// depth.
#include <memory>

#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {
// The hole filter's parameter restore uses the same name for this range.
const ZOVUnicodeString kDepth("Depth");
}  // namespace

// Combines the base class's diameter range with a depth range that takes part only at the level of
// the new filter parameters. Below that level, initialization, default values, checks, description
// and operator all pass over the depth. InternalValuateOperator converts the diameters and sends
// them through the run options or a selection filter, depending on the API switch.
class ZOVEPrtDefeaturingHoleFilter : public ZOVEPrtDefeaturingBaseFilterWithRange {
  ZOVDeclareClass;

 public:
  HRESULT InitializeNewParameterValues() override {
    return IsRightLevelForNewFilterParameters() ? InitializeValuesForRange(&kDepth) : 0;
  }
  HRESULT StoreDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    // The diameter range alone decides the result; a failure on the depth is not passed on.
    HRESULT rc = StoreDefaultValuesForRange(iDefeaturing, nullptr);
    if (IsRightLevelForNewFilterParameters()) StoreDefaultValuesForRange(iDefeaturing, &kDepth);
    return rc;
  }
  HRESULT UseDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    HRESULT rc = UseDefaultValuesForRange(iDefeaturing, nullptr);
    if (IsRightLevelForNewFilterParameters()) UseDefaultValuesForRange(iDefeaturing, &kDepth);
    return rc;
  }

 protected:
  // Every bound starts at 0, at the model's scale.
  double InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString*, unsigned char& ioScaled) override {
    ioScaled = 0;
    return 0.0;
  }
  HRESULT CheckAdditionalOperatorInputs() override {
    // Below the level the check succeeds without looking at the depth.
    return IsRightLevelForNewFilterParameters() ? CheckMinAndMaxValues(&kDepth) : 0;
  }
  ZOVUnicodeString GetAdditionalDescriptions() override {
    return IsRightLevelForNewFilterParameters() ? AddDescription(And, &kDepth) : ZOVUnicodeString();
  }
  HRESULT InternalValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                                  ZOVSoftwareConfiguration*& iConfiguration, ZOVError*&) override {
    iConfiguration->AddModification(ModifDefeaturingHoleFilter);
    const int level = iConfiguration->GetModificationLevel(ModifDefeaturingHoleFilter);
    double min = 0.0, max = 0.0;
    unsigned char minOn = 0, maxOn = 0;
    // The inputs are read before the hole switches are set, so a failure here leaves the run
    // options untouched.
    if (FAILED(GetInputsForOperator(nullptr, min, minOn, max, maxOn))) return E_FAIL;
    iOptions->SetHoleSwitches(true, true);
    // Below level 1 an inactive range is still sent; from level 1 on, one active bound is needed,
    // and both values are then sent.
    const bool radii = level < 1 || minOn || maxOn;
    if (ZOVPrtSwitch(ZOVSwitch_prt_defeaturing_new_api) == 0) {
      // Halving turns diameters into radii: a range of 6 to 10 is sent as 3 to 5. This path ends
      // without a filter and without the depth.
      if (radii) iOptions->SetHoleRadiusRange(min * 0.5, max * 0.5);
      return 0;
    }
    ZOVVebbDefeatureHoleSelectionFilter* filter = ZOVVebbCreateDefeatureHoleSelectionFilter();
    if (!filter) return E_FAIL;
    std::unique_ptr<ZOVVebbDefeatureHoleSelectionFilter> held(filter);
    // The same halving as on the options path; the two must stay alike, or the API switch would
    // change which holes are chosen.
    if (radii) filter->SetRadiusRange(min * 0.5, max * 0.5);
    if (IsRightLevelForNewFilterParameters()) {
      if (FAILED(GetInputsForOperator(&kDepth, min, minOn, max, maxOn))) return E_FAIL;
      // Depths are passed as they are, without halving. The flags now belong to the depth range,
      // as the read above replaced those of the diameter.
      if (minOn || maxOn) filter->SetDepthRange(min, max);
    }
    iOperator->AddSelectionFilter(held.release());
    return 0;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingHoleFilter, BOAImplementation, ZOVEPrtDefeaturingBaseFilterWithRange,
                  "DefeaturingHoleFilter");
ZOVImplementBOA(ZOVIPrtDefeaturingFilterWithRange, ZOVEPrtDefeaturingHoleFilter);
