// The fillet filter: fillets chosen by radius (and, under its switch, by ribbon length and angle).
#include <memory>

#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {
// These names are also spelled out in the fillet filter's parameter restore and must match it. The
// wall name differs from the draft filter's "MaxWallThickness".
const ZOVUnicodeString kRibbonLength("RibbonLength"), kRibbonAngle("RibbonAngle"), kWall("WallMaxThickness");
// Ribbon angles are multiplied by this on their way to the operator's filter: 90 degrees become
// about 1.5708.
const double kDegreeToRadian = 3.14159265358979323846 / 180.0;
// The switch is read anew at each call, and initialization, default values, checks, description
// and operator all depend on it.
bool Ribbons() { return ZOVPrtSwitch(ZOVSwitch_prt_defeaturing_fillet_angleandlength) != 0; }
}  // namespace

// Extends the base class's radius range with two optional groups: the ribbon ranges, governed by a
// switch, and the wall thickness, governed by the level of the new filter parameters. Each step
// below repeats the same two tests, so a parameter added to one group has to be added in every
// step.
class ZOVEPrtDefeaturingFilletFilter : public ZOVEPrtDefeaturingBaseFilterWithRange {
  ZOVDeclareClass;

 public:
  void SetIndustryContext(int iContext, ZOVSoftwareConfiguration* iConfiguration, ZOVGeoFactory* iFactory) override {
    ZOVEPrtDefeaturingBaseFilterWithRange::SetIndustryContext(iContext, iConfiguration, iFactory);
    ApplyIndustryLimits(false);
  }
  HRESULT GetMinMaxValuesForIndustryContext(double& oMin, double& oMax) override {
    oMin = _dFilletMinRadius;
    oMax = _dFilletMaxRadius;
    return 0;
  }
  HRESULT InitializeValues() override {
    HRESULT rc = ZOVEPrtDefeaturingBaseFilterWithRange::InitializeValues();
    if (Ribbons()) {
      // A failure is noted in rc without stopping, so the remaining ranges still get their initial
      // values.
      if (FAILED(InitializeValuesForRange(&kRibbonAngle))) rc = E_FAIL;
      if (FAILED(InitializeValuesForRange(&kRibbonLength))) rc = E_FAIL;
    }
    return FAILED(rc) ? E_FAIL : 0;
  }
  HRESULT InitializeNewParameterValues() override {
    // Below the required level the wall parameter is left alone and the call counts as a success.
    return IsRightLevelForNewFilterParameters() ? InitializeValueForSingleParameter(kWall) : 0;
  }
  HRESULT StoreDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    // The returned result is that of the radius range alone; the calls for ribbons and wall
    // thickness do not change it.
    HRESULT rc = StoreDefaultValuesForRange(iDefeaturing, nullptr);
    if (Ribbons()) {
      StoreDefaultValuesForRange(iDefeaturing, &kRibbonAngle);
      StoreDefaultValuesForRange(iDefeaturing, &kRibbonLength);
    }
    if (IsRightLevelForNewFilterParameters()) StoreDefaultValuesForSingleParameter(iDefeaturing, kWall);
    return rc;
  }
  HRESULT UseDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    // As when storing, the radius range alone decides the result.
    HRESULT rc = UseDefaultValuesForRange(iDefeaturing, nullptr);
    if (Ribbons()) {
      UseDefaultValuesForRange(iDefeaturing, &kRibbonAngle);
      UseDefaultValuesForRange(iDefeaturing, &kRibbonLength);
    }
    if (IsRightLevelForNewFilterParameters()) UseDefaultValuesForSingleParameter(iDefeaturing, kWall);
    return rc;
  }

 protected:
  // Every bound starts at 0, at the model's scale.
  double InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString*, unsigned char& ioScaled) override {
    ioScaled = 0;
    return 0.0;
  }
  HRESULT CheckAdditionalOperatorInputs() override {
    // With the ribbons off neither range is checked, so their stored values cannot make the filter
    // fail.
    if (Ribbons() && (FAILED(CheckMinAndMaxValues(&kRibbonLength)) || FAILED(CheckMinAndMaxValues(&kRibbonAngle))))
      return E_FAIL;
    if (IsRightLevelForNewFilterParameters() && FAILED(CheckSingleParamterValue(kWall))) return E_FAIL;
    return 0;
  }
  ZOVUnicodeString GetAdditionalDescriptions() override {
    std::string text;
    // The pieces are joined as std::string; with ribbons off and below the new level the text
    // stays empty.
    if (Ribbons()) text += AddDescription(And, &kRibbonLength).str() + AddDescription(And, &kRibbonAngle).str();
    if (IsRightLevelForNewFilterParameters()) text += AddDescription(And, &kWall).str();
    return ZOVUnicodeString(text.c_str());
  }
  HRESULT InternalValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                                  ZOVSoftwareConfiguration*& iConfiguration, ZOVError*&) override {
    // The modification is added to the configuration before its level is read on the next line;
    // that level decides below how inactive bounds are treated.
    iConfiguration->AddModification(ModifDefeaturingFilletFilter);
    const int level = iConfiguration->GetModificationLevel(ModifDefeaturingFilletFilter);
    double min = 0.0, max = 0.0;
    unsigned char minOn = 0, maxOn = 0;
    if (FAILED(GetInputsForOperator(nullptr, min, minOn, max, maxOn))) return E_FAIL;
    iOptions->SetFilletSwitches(true, true);
    // Below level 1 the radius range is passed on even with both bounds off; from level 1 on, at
    // least one bound must be on. With both off, level 0 still sends min and max, while level 1
    // sends no range.
    const bool radii = level < 1 || minOn || maxOn;
    // With the new API switched off, the radii travel in the run options and no selection filter
    // is created, so ribbon and wall values have no effect on this path.
    if (ZOVPrtSwitch(ZOVSwitch_prt_defeaturing_new_api) == 0) {
      if (radii) iOptions->SetFilletRadiusRange(min, max);
      return 0;
    }
    ZOVVebbDefeatureFilletSelectionFilter* filter = ZOVVebbCreateDefeatureFilletSelectionFilter();
    if (!filter) return E_FAIL;
    // Frees the filter on the failing returns below, until it is released to the operator.
    std::unique_ptr<ZOVVebbDefeatureFilletSelectionFilter> held(filter);
    if (radii) filter->SetRadiusRange(min, max);
    if (Ribbons()) {
      // The four variables are used again for each range. This is possible because the radius
      // range has already been handed over, and each later range tests its flags right after its
      // own read.
      if (FAILED(GetInputsForOperator(&kRibbonLength, min, minOn, max, maxOn))) return E_FAIL;
      if (minOn || maxOn) filter->SetRibbonLengthRange(min, max);
      if (FAILED(GetInputsForOperator(&kRibbonAngle, min, minOn, max, maxOn))) return E_FAIL;
      if (minOn || maxOn) filter->SetRibbonAngleRange(min * kDegreeToRadian, max * kDegreeToRadian);
    }
    if (IsRightLevelForNewFilterParameters()) {
      double wall = 0.0;
      unsigned char on = 0;
      if (FAILED(GetSingleParameterInputForOperator(kWall, wall, on))) return E_FAIL;
      // A value of -1 is passed as a null pointer, not as a thickness; with the parameter off, the
      // filter is not told anything.
      if (on) filter->SetMaxWallThickness(wall == -1.0 ? nullptr : &wall);
    }
    iOperator->AddSelectionFilter(held.release());
    return 0;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingFilletFilter, BOAImplementation, ZOVEPrtDefeaturingBaseFilterWithRange,
                  "DefeaturingFilletFilter");
ZOVImplementBOA(ZOVIPrtDefeaturingFilterWithRange, ZOVEPrtDefeaturingFilletFilter);
