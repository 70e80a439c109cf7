#ifndef ZOVIPrtDefeaturingFilter_h
#define ZOVIPrtDefeaturingFilter_h
// A defeaturing filter: it selects the small features of one kind that its defeaturing removes, and
// hands its criteria to the defeaturing operator (ValuateOperator: oError receives the update error
// of invalid criteria; E_FAIL and the operator untouched when an error is set). Its values are
// ranges (a minimum and a maximum) and single values, each with an activity: an inactive bound does
// not restrict the selection. Range names: null or "Default" for the default range.
#include "ZOVSpecTypes.h"
#include "ZOVVogTypes.h"

class ZOVIVebbDefeatureOpe;
class ZOVVebbDefeatureRunOptions;
class ZOVSoftwareConfiguration;
class ZOVGeoFactory;
class ZOVIPrtDefeaturing;
typedef ZOVVar<ZOVIPrtDefeaturing> ZOVIPrtDefeaturing_var;

#define ZOVIPrtDefeaturingFilter_OPS(X)                                                                      \
  X(HRESULT, InitializeValues, (), ())                                                                       \
  X(HRESULT, ValuateOperator,                                                                                \
    (ZOVIVebbDefeatureOpe * iOperator, ZOVVebbDefeatureRunOptions * iOptions,                                 \
     ZOVSoftwareConfiguration * &ioConfiguration, ZOVError * &oError),                                       \
    (iOperator, iOptions, ioConfiguration, oError))                                                          \
  X(ZOVUnicodeString, GetDescription, (), ())                                                                \
  X(HRESULT, UseDefaultValues, (const ZOVIPrtDefeaturing_var& iDefeaturing), (iDefeaturing))                 \
  X(HRESULT, StoreDefaultValues, (const ZOVIPrtDefeaturing_var& iDefeaturing), (iDefeaturing))               \
  X(void, SetIndustryContext, (int iContext, ZOVSoftwareConfiguration * iConfiguration, ZOVGeoFactory * iFactory), \
    (iContext, iConfiguration, iFactory))
#define ZOVIPrtDefeaturingFilter_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtDefeaturingFilter_OPS(X)
ZOVDeclareInterface(ZOVIPrtDefeaturingFilter, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtDefeaturingFilter_OPS, "")

// The filter's values, each a knowledge parameter held by an attribute of the filter. Getters hand
// the parameter back and answer 0 for an active value, 1 for an inactive one, E_FAIL without the
// value; setters activate the value they set (E_FAIL for a number the parameter's range refuses);
// Activate/Deactivate answer 1 when the value already had that state. The industry limits of the
// default range: E_FAIL for a filter without them.
#define ZOVIPrtDefeaturingFilterWithRange_OPS(X)                                                              \
  X(HRESULT, SetMinimumValue, (double iValue, const ZOVUnicodeString* iRange), (iValue, iRange))              \
  X(HRESULT, ActivateMinimumValue, (const ZOVUnicodeString* iRange), (iRange))                                \
  X(HRESULT, DeactivateMinimumValue, (const ZOVUnicodeString* iRange), (iRange))                              \
  X(HRESULT, SetMaximumValue, (double iValue, const ZOVUnicodeString* iRange), (iValue, iRange))              \
  X(HRESULT, ActivateMaximumValue, (const ZOVUnicodeString* iRange), (iRange))                                \
  X(HRESULT, DeactivateMaximumValue, (const ZOVUnicodeString* iRange), (iRange))                              \
  X(HRESULT, GetMinimumValue, (ZOVIVogParm_var & oValue, const ZOVUnicodeString* iRange), (oValue, iRange))   \
  X(HRESULT, GetMaximumValue, (ZOVIVogParm_var & oValue, const ZOVUnicodeString* iRange), (oValue, iRange))   \
  X(HRESULT, GetSingleParameterValue, (ZOVIVogParm_var & oValue, const ZOVUnicodeString* iName), (oValue, iName)) \
  X(HRESULT, SetSingleParameterValue, (double iValue, const ZOVUnicodeString* iName), (iValue, iName))        \
  X(HRESULT, ActivateSingleParameterValue, (const ZOVUnicodeString* iName), (iName))                          \
  X(HRESULT, DeactivateSingleParameterValue, (const ZOVUnicodeString* iName), (iName))                        \
  X(HRESULT, InitializeNewParameterValues, (), ())                                                            \
  X(HRESULT, GetMinMaxValuesForIndustryContext, (double& oMin, double& oMax), (oMin, oMax))
#define ZOVIPrtDefeaturingFilterWithRange_ALLOPS(X) ZOVIPrtDefeaturingFilter_ALLOPS(X) ZOVIPrtDefeaturingFilterWithRange_OPS(X)
ZOVDeclareInterface(ZOVIPrtDefeaturingFilterWithRange, ZOVIPrtDefeaturingFilter, ZOVIPrtDefeaturingFilter_ALLOPS,
                    ZOVIPrtDefeaturingFilterWithRange_OPS, "")

#endif
