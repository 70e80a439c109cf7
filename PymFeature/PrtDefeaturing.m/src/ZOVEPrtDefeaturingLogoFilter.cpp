// The logo filter: logos chosen by size (the default range) and height.
#include <memory>

#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {
// The logo filter's parameter restore uses the same name and has to follow a change here.
const ZOVUnicodeString kHeight("Height");
}  // namespace

// Pairs the base class's size range with a height range that is always present: no switch or level
// governs it, unlike the extra ranges of the fillet and hole filters. Both ranges go through
// initialization, default values, checks and description, and end in one selection filter.
class ZOVEPrtDefeaturingLogoFilter : public ZOVEPrtDefeaturingBaseFilterWithRange {
  ZOVDeclareClass;

 public:
  HRESULT InitializeValues() override {
    // Both initializations run before the results are tested, so the height gets its values even
    // when the size fails.
    HRESULT a = ZOVEPrtDefeaturingBaseFilterWithRange::InitializeValues(), b = InitializeValuesForRange(&kHeight);
    return FAILED(a) || FAILED(b) ? E_FAIL : 0;
  }
  HRESULT StoreDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    // Unlike the fillet and hole filters, a failure on the second range also makes the result
    // E_FAIL.
    HRESULT a = StoreDefaultValuesForRange(iDefeaturing, nullptr), b = StoreDefaultValuesForRange(iDefeaturing, &kHeight);
    return FAILED(a) || FAILED(b) ? E_FAIL : 0;
  }
  HRESULT UseDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    HRESULT a = UseDefaultValuesForRange(iDefeaturing, nullptr), b = UseDefaultValuesForRange(iDefeaturing, &kHeight);
    return FAILED(a) || FAILED(b) ? E_FAIL : 0;
  }

 protected:
  // Every bound starts at 0, at the model's scale.
  double InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString*, unsigned char& ioScaled) override {
    ioScaled = 0;
    return 0.0;
  }
  HRESULT CheckAdditionalOperatorInputs() override { return CheckMinAndMaxValues(&kHeight); }
  ZOVUnicodeString GetAdditionalDescriptions() override { return AddDescription(And, &kHeight); }
  HRESULT InternalValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                                  ZOVSoftwareConfiguration*&, ZOVError*&) override {
    iOptions->SetLogoSwitches(true, true);
    std::unique_ptr<ZOVVebbDefeatureLogoSelectionFilter> filter(ZOVVebbCreateDefeatureLogoSelectionFilter());
    if (!filter) return E_FAIL;
    double min = 0.0, max = 0.0;
    unsigned char minOn = 0, maxOn = 0;
    // An early return from here on destroys the filter through the unique_ptr, so the operator
    // never receives one that is only partly set.
    if (FAILED(GetInputsForOperator(nullptr, min, minOn, max, maxOn))) return E_FAIL;
    // Each range is set only if one of its own bounds is on; with size off and height on, the
    // filter limits the height alone.
    if (minOn || maxOn) filter->SetSizeRange(min, max);
    // This read replaces the size's values and flags, so the size range has to be set before it.
    if (FAILED(GetInputsForOperator(&kHeight, min, minOn, max, maxOn))) return E_FAIL;
    if (minOn || maxOn) filter->SetHeightRange(min, max);
    // The operator takes the filter over here, even when neither range was set.
    iOperator->AddSelectionFilter(filter.release());
    return 0;
  }
};

ZOVImplementClass(ZOVEPrtDefeaturingLogoFilter, BOAImplementation, ZOVEPrtDefeaturingBaseFilterWithRange,
                  "DefeaturingLogoFilter");
ZOVImplementBOA(ZOVIPrtDefeaturingFilterWithRange, ZOVEPrtDefeaturingLogoFilter);
