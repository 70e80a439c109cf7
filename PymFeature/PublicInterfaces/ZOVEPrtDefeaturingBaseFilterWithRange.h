#ifndef ZOVEPrtDefeaturingBaseFilterWithRange_h
#define ZOVEPrtDefeaturingBaseFilterWithRange_h
// Base of the defeaturing filters: named ranges (a minimum and a maximum) and single values, each a
// real attribute of the filter with a boolean activity attribute.
//   default range (null name or "Default"): "DefeaturingFilterMinValue", "DefeaturingFilterMaxValue",
//     and their activities "DefeaturingFilterMinValueSet", "DefeaturingFilterMaxValueSet";
//   range r and single value v: the resources r + ".AttributeMinStr", ".AttributeMaxStr",
//     ".AttributeActivityMinStr", ".AttributeActivityMaxStr", v + ".AttributeValStr",
//     ".AttributeActivityValStr" of the filter's resource catalog (its type name), their type the
//     resource ".ValueType".
// A value outside the range's absolute bounds is refused, and so is a bound at or across the other
// bound of its range while that one is active. When a bound is activated across the other
// one, it is moved back (a minimum to max / 1.5, a maximum to min x 1.6, within the absolute
// bounds). ValuateOperator checks the ranges ("InvalidMinMaxInputs" of the catalog
// "ZOVEPrtDefeaturingBaseFilterWithRange" as the update error) and hands the filter's criteria to the
// defeaturing operator. Stored defaults are part attributes named after the filter's type and range;
// a part without stored defaults leaves the values as they are.
#include "ZOVClassMacros.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtDefeaturingFilter.h"
#include "ZOVIPrtDefeaturingFilterWithRangeAdapter.h"
#include "ZOVIVogParm.h"

class ZOVIVebbDefeatureOpe;
class ZOVVebbDefeatureRunOptions;

class ZOV_EXPORT ZOVEPrtDefeaturingBaseFilterWithRange : public ZOVIPrtDefeaturingFilterWithRangeAdapter {
  ZOVDeclareClass;

 public:
  enum ValueKind { NoValue = 0, Minimum = 1, Maximum = 2, Single = 3 };
  enum Type { NoType = 0, Length = 1, Angle = 2 };

  ZOVEPrtDefeaturingBaseFilterWithRange() = default;
  ~ZOVEPrtDefeaturingBaseFilterWithRange() override = default;

  // --- ZOVIPrtDefeaturingFilter
  HRESULT InitializeValues() override { return InitializeValuesForRange(nullptr); }
  HRESULT ValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                          ZOVSoftwareConfiguration*& ioConfiguration, ZOVError*& oError) override;
  ZOVUnicodeString GetDescription() override;
  HRESULT UseDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    return UseDefaultValuesForRange(iDefeaturing, nullptr);
  }
  HRESULT StoreDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override {
    return StoreDefaultValuesForRange(iDefeaturing, nullptr);
  }
  void SetIndustryContext(int iContext, ZOVSoftwareConfiguration* iConfiguration, ZOVGeoFactory* iFactory) override;

  // --- ZOVIPrtDefeaturingFilterWithRange
  HRESULT SetMinimumValue(double iValue, const ZOVUnicodeString* iRange) override { return SetAndActivate(iRange, Minimum, iValue); }
  HRESULT SetMaximumValue(double iValue, const ZOVUnicodeString* iRange) override { return SetAndActivate(iRange, Maximum, iValue); }
  HRESULT GetMinimumValue(double& oValue, const ZOVUnicodeString* iRange) override { return Get(iRange, Minimum, oValue); }
  HRESULT GetMaximumValue(double& oValue, const ZOVUnicodeString* iRange) override { return Get(iRange, Maximum, oValue); }
  HRESULT ActivateMinimumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Minimum, true); }
  HRESULT ActivateMaximumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Maximum, true); }
  HRESULT DeactivateMinimumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Minimum, false); }
  HRESULT DeactivateMaximumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Maximum, false); }
  HRESULT SetSingleParameterValue(double iValue, const ZOVUnicodeString* iName) override {
    return iName ? SetAndActivate(iName, Single, iValue) : E_FAIL;
  }
  HRESULT GetSingleParameterValue(double& oValue, const ZOVUnicodeString* iName) override {
    return iName ? Get(iName, Single, oValue) : E_FAIL;
  }
  HRESULT ActivateSingleParameterValue(const ZOVUnicodeString* iName) override {
    return iName ? SetValueActivity(iName, Single, true) : E_FAIL;
  }
  HRESULT DeactivateSingleParameterValue(const ZOVUnicodeString* iName) override {
    return iName ? SetValueActivity(iName, Single, false) : E_FAIL;
  }
  HRESULT InitializeNewParameterValues() override { return 0; }

  // A single value's check and operator input (-1.0 when inactive).
  HRESULT CheckSingleParamterValue(const ZOVUnicodeString& iName);
  HRESULT GetSingleParameterInputForOperator(const ZOVUnicodeString& iName, double& oValue, unsigned char& oActive);
  HRESULT InitializeValueForSingleParameter(const ZOVUnicodeString& iName);
  HRESULT StoreDefaultValuesForSingleParameter(const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString& iName);
  HRESULT UseDefaultValuesForSingleParameter(const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString& iName);

  // The industry limits of the filter's default range: E_FAIL for a filter without them.
  virtual HRESULT GetMinMaxValuesForIndustryContext(double& oMin, double& oMax) { return E_FAIL; }

  // The industry limits shared by the filters.
  static double _dFilletMinRadius, _dFilletMaxRadius, _dChamferMinChordalLength, _dChamferMaxChordalLength,
      _dDraftMinAngle, _dDraftMaxAngle;

 protected:
  // What the concrete filter hands the operator (E_NOTIMPL here).
  virtual HRESULT InternalValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                                          ZOVSoftwareConfiguration*& ioConfiguration, ZOVError*& oError) {
    return E_NOTIMPL;
  }
  virtual HRESULT CheckAdditionalOperatorInputs() { return 0; }
  virtual ZOVUnicodeString GetAdditionalDescriptions() { return ZOVUnicodeString(); }
  // Absolute bounds of a range: numbers at the model's unit scale, multiplied by its scale factor
  // unless the filter sets ioScaled (angles, in degrees, are never scaled).
  virtual double InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString* iRange, int& ioScaled) {
    ioScaled = GetRangeValueType(iRange) == Angle ? 1 : ioScaled;
    return 0.0;
  }
  virtual double InitializeManipulators_GetAbsoluteMaximum(const ZOVUnicodeString* iRange, int& ioScaled) {
    ioScaled = GetRangeValueType(iRange) == Angle ? 1 : ioScaled;
    return GetRangeValueType(iRange) == Angle ? 90.0 : 1000.0;
  }
  // Initial values of a range at the model's unit scale.
  virtual double InitializeValues_GetUnscaledMinimum(const ZOVUnicodeString* iRange) {
    return GetRangeValueType(iRange) == Angle ? 0.5 : 1.0;
  }
  virtual double InitializeValues_GetUnscaledMaximum(const ZOVUnicodeString* iRange) { return 5.0; }
  // The default type for the default range; for a named range r, the resource r + ".ValueType"
  // ("Length" 1, "Angle" 2, anything else 0).
  Type GetRangeValueType(const ZOVUnicodeString* iRange);
  // 0 when a and b are equal for the tolerance services of the filter (lengths within the length
  // tolerance, angles whose difference is no valid angle), 1 when b is the greater, -1 when b is the
  // smaller.
  int CompareValues(Type iType, double iA, double iB);
  // The default range by any of its names: none, "Default" or its external name.
  bool IsDefaultRange(const ZOVUnicodeString* iRange);
  // The industry limits (GetMinMaxValuesForIndustryContext) as the accepted range of the default
  // range's maximum, and of its minimum too when asked: a stored maximum above the upper limit less
  // 0.001 becomes that number, a stored minimum below the lower limit plus 0.001 that one.
  void ApplyIndustryLimits(bool iMinimumToo);
  // The absolute bounds in model units.
  double GetScaledAbsoluteMinimum(const ZOVUnicodeString* iRange);
  double GetScaledAbsoluteMaximum(const ZOVUnicodeString* iRange);

  HRESULT CheckMinAndMaxValues(const ZOVUnicodeString* iRange);
  // The bounds handed to the operator: an inactive one is the absolute bound.
  HRESULT GetInputsForOperator(const ZOVUnicodeString* iRange, double& oMin, unsigned char& oMinActive, double& oMax,
                               unsigned char& oMaxActive);
  HRESULT InitializeValuesForRange(const ZOVUnicodeString* iRange);
  HRESULT StoreDefaultValuesForRange(const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString* iRange);
  HRESULT UseDefaultValuesForRange(const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString* iRange);
  enum CriteriaLogicSeparator { And = 0, Or = 1 };
  // The criteria of a range (kinds 0 to 2) or of a single value (kind 3: by its access, the values
  // smaller than it, or all values); empty without value, "???" + quantity + "???" without text.
  ZOVUnicodeString GetDescription(const ZOVUnicodeString* iRange, ValueKind iKind);
  // The criteria of a range or of a single value ("WallMaxThickness", "MaxWallThickness") with the
  // separator's text before them; empty without value.
  ZOVUnicodeString AddDescription(CriteriaLogicSeparator iSeparator, const ZOVUnicodeString* iName);
  ZOVUnicodeString GetDescription_Header();
  ZOVUnicodeString GetDescription_CriteriaLogicSeparator(int iSeparator);
  ZOVUnicodeString GetDescription_AllValuesCriteria(const ZOVUnicodeString& iQuantity);
  ZOVUnicodeString GetDescription_BiggerThanCriteria(const ZOVUnicodeString& iQuantity, const ZOVUnicodeString& iMin);
  ZOVUnicodeString GetDescription_SmallerThanCriteria(const ZOVUnicodeString& iQuantity, const ZOVUnicodeString& iMax);
  ZOVUnicodeString GetDescription_BetweenCriteria(const ZOVUnicodeString& iQuantity, const ZOVUnicodeString& iMin,
                                                  const ZOVUnicodeString& iMax);
  // Offered to the filters; none uses it.
  ZOVUnicodeString GetDescription_MoreCriteria(const ZOVUnicodeString& iFirst, const ZOVUnicodeString& iSecond);
  // The configuration of the defeaturing holding the filter is at the level of the newer values.
  int IsRightLevelForNewFilterParameters();
  std::string TypeName();
  // A resource of the filter's resource catalog (empty when missing), a message of its message
  // catalog with its parameters; the catalog is the filter's type name.
  ZOVUnicodeString ReadFromRsc(const ZOVUnicodeString& iCatalog, const ZOVUnicodeString& iKey);
  ZOVUnicodeString ReadFromNls(const ZOVUnicodeString& iCatalog, const ZOVUnicodeString& iKey,
                               const ZOVListVal<ZOVUnicodeString>& iParameters);
  // Asks the filter's node to be redrawn (when it answers ZOVIRedrawEvent).
  void RedrawNode();
  // The names of a value's attribute and of its activity attribute (empty for no value).
  std::string GetAttributeValueStr(const ZOVUnicodeString* iRange, ValueKind iKind);
  std::string GetAttributeActivityStr(const ZOVUnicodeString* iRange, ValueKind iKind);
  ZOVUnicodeString GetTheTypeOfFilteredElements();
  ZOVUnicodeString GetTheTypeOfFilteredValue(const ZOVUnicodeString* iRange);

  HRESULT SetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double iValue);
  HRESULT GetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double& oValue);
  HRESULT GetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind, bool& oActive);
  HRESULT SetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind, bool iActive);

 private:
  // The parameter restore names the values' parameters and keeps their accepted ranges and access.
  friend class ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore;

  // The knowledge parameter of a value's attribute (made on first use); NULL_var without attribute.
  ZOVIVogParm_var GetParameter(const ZOVUnicodeString* iRange, ValueKind iKind);
  // Access of a value's parameter: locked while inactive, read-write while active; an active
  // single value that applies to all values stays read-only.
  HRESULT UpdateAccess(const ZOVUnicodeString* iRange, ValueKind iKind);
  // Accepted range of a minimum (kind 1) or maximum (kind 2) from the range's absolute bounds,
  // the other value taking the place of one of them while active (that bound strict).
  HRESULT UpdateRange(const ZOVUnicodeString* iRange, ValueKind iKind);
  // The displayed name of a value's parameter: the message r + ".MinParameterName",
  // ".MaxParameterName" or ".SingleValueParameterName" of the filter's catalog, else that key.
  HRESULT InitCkeAlias(const ZOVUnicodeString* iRange, ValueKind iKind);
  // The resource "DefaultRange.ExternalName" of the filter's catalog, else "Default".
  ZOVUnicodeString GetDefaultRangeExternalName();
  HRESULT SetAndActivate(const ZOVUnicodeString* iRange, ValueKind iKind, double iValue);
  HRESULT Get(const ZOVUnicodeString* iRange, ValueKind iKind, double& oValue);
  int ChangeValueIfInvalid(const ZOVUnicodeString* iRange, ValueKind iKind);
  std::string ValueName(const ZOVUnicodeString* iRange, ValueKind iKind, bool iActivity);
  std::string StoredName(const ZOVUnicodeString* iRange, ValueKind iKind, bool iActivity);
};

#endif
