// Gives the fallback answers that a ranged filter inherits for the operations it does not
// override. Calls that end here read no argument, write no out parameter and keep no state, so
// their order does not matter. The framework name is defined ahead of the include so that the
// headers can see it.
#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIPrtDefeaturingFilterWithRangeAdapter.h"

ZOVIPrtDefeaturingFilterWithRangeAdapter::ZOVIPrtDefeaturingFilterWithRangeAdapter() = default;
ZOVIPrtDefeaturingFilterWithRangeAdapter::~ZOVIPrtDefeaturingFilterWithRangeAdapter() = default;

HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::InitializeValues() { return E_NOTIMPL; }
// Both pointer references come back as the caller passed them, so a null oError after this call
// does not mean success; the status has to be tested.
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::ValuateOperator(ZOVIVebbDefeatureOpe*, ZOVVebbDefeatureRunOptions*,
                                                                  ZOVSoftwareConfiguration*&, ZOVError*&) {
  return E_NOTIMPL;
}
ZOVUnicodeString ZOVIPrtDefeaturingFilterWithRangeAdapter::GetDescription() { return ZOVUnicodeString(); }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::UseDefaultValues(const ZOVIPrtDefeaturing_var&) { return E_NOTIMPL; }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::StoreDefaultValues(const ZOVIPrtDefeaturing_var&) { return E_NOTIMPL; }
// With no status to return, the caller cannot tell that the context was ignored.
void ZOVIPrtDefeaturingFilterWithRangeAdapter::SetIndustryContext(int, ZOVSoftwareConfiguration*, ZOVGeoFactory*) {}

// The range name is neither dereferenced nor checked, so null, "Default" and an unknown name get
// the same answer.
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::SetMinimumValue(double, const ZOVUnicodeString*) { return E_NOTIMPL; }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::SetMaximumValue(double, const ZOVUnicodeString*) { return E_NOTIMPL; }
// A handle that already held a parameter still holds it afterwards; test the status before using
// oValue.
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::GetMinimumValue(ZOVIVogParm_var&, const ZOVUnicodeString*) { return E_NOTIMPL; }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::GetMaximumValue(ZOVIVogParm_var&, const ZOVUnicodeString*) { return E_NOTIMPL; }
// The failure code is distinct from 1, which the interface reserves for a value already in the
// requested state.
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::ActivateMinimumValue(const ZOVUnicodeString*) { return E_NOTIMPL; }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::ActivateMaximumValue(const ZOVUnicodeString*) { return E_NOTIMPL; }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::DeactivateMinimumValue(const ZOVUnicodeString*) { return E_NOTIMPL; }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::DeactivateMaximumValue(const ZOVUnicodeString*) { return E_NOTIMPL; }
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::SetSingleParameterValue(double, const ZOVUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::GetSingleParameterValue(ZOVIVogParm_var&, const ZOVUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::ActivateSingleParameterValue(const ZOVUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::DeactivateSingleParameterValue(const ZOVUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::InitializeNewParameterValues() { return E_NOTIMPL; }
// A caller entering with 0.0 and 5.0 leaves with 0.0 and 5.0, which are then not limits.
HRESULT ZOVIPrtDefeaturingFilterWithRangeAdapter::GetMinMaxValuesForIndustryContext(double&, double&) { return E_NOTIMPL; }

ZOVImplementAbstractClass(ZOVIPrtDefeaturingFilterWithRangeAdapter, BOAImplementation, ZOVIPrtDefeaturingFilterWithRange,
                          nullptr);
