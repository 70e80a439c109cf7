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
#include "ZOVIParmManipulator.h"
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
  HRESULT SetMinimumValue(double iValue, const ZOVUnicodeString* iRange) override;
  HRESULT ActivateMinimumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Minimum, 1); }
  HRESULT DeactivateMinimumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Minimum, 0); }
  HRESULT SetMaximumValue(double iValue, const ZOVUnicodeString* iRange) override;
  HRESULT ActivateMaximumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Maximum, 1); }
  HRESULT DeactivateMaximumValue(const ZOVUnicodeString* iRange) override { return SetValueActivity(iRange, Maximum, 0); }
  HRESULT GetMinimumValue(ZOVIVogParm_var& oValue, const ZOVUnicodeString* iRange) override {
    return GetValueAndActivity(iRange, Minimum, oValue);
  }
  HRESULT GetMaximumValue(ZOVIVogParm_var& oValue, const ZOVUnicodeString* iRange) override {
    return GetValueAndActivity(iRange, Maximum, oValue);
  }
  HRESULT GetSingleParameterValue(ZOVIVogParm_var& oValue, const ZOVUnicodeString* iName) override {
    return GetValueAndActivity(iName, Single, oValue);
  }
  HRESULT SetSingleParameterValue(double iValue, const ZOVUnicodeString* iName) override;
  HRESULT ActivateSingleParameterValue(const ZOVUnicodeString* iName) override { return SetValueActivity(iName, Single, 1); }
  HRESULT DeactivateSingleParameterValue(const ZOVUnicodeString* iName) override {
    return SetValueActivity(iName, Single, 0);
  }
  HRESULT InitializeNewParameterValues() override { return 0; }
  // The industry limits of the filter's default range: E_FAIL for a filter without them.
  HRESULT GetMinMaxValuesForIndustryContext(double& oMin, double& oMax) override { return E_FAIL; }

  // A single value's check and operator input (-1.0 when inactive).
  HRESULT CheckSingleParamterValue(const ZOVUnicodeString& iName);
  HRESULT GetSingleParameterInputForOperator(const ZOVUnicodeString& iName, double& oValue, unsigned char& oActive);
  HRESULT InitializeValueForSingleParameter(const ZOVUnicodeString& iName);
  HRESULT StoreDefaultValuesForSingleParameter(const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString& iName);
  HRESULT UseDefaultValuesForSingleParameter(const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString& iName);

  // The industry limits shared by the filters.
  static double _dFilletMinRadius, _dFilletMaxRadius, _dChamferMinChordalLength, _dChamferMaxChordalLength,
      _dDraftMinAngle, _dDraftMaxAngle;

 protected:
  // What the concrete filter hands the operator (E_NOTIMPL here).
  virtual HRESULT InternalValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                                          ZOVSoftwareConfiguration*& ioConfiguration, ZOVError*& oError) {
    return E_NOTIMPL;
  }
  // The message "FilteredElementsType" of the filter's catalog.
  virtual ZOVUnicodeString GetTheTypeOfFilteredElements();
  // The message n + ".NameOfRangedValues" of the filter's catalog, n the range (the default range's
  // external name for the default range).
  virtual ZOVUnicodeString GetTheTypeOfFilteredValue(const ZOVUnicodeString* iRange);
  // Initial numbers of a range, multiplied by the scale factor: 0, and 180 for an angle range, else 10.
  virtual double InitializeValues_GetUnscaledMinimum(const ZOVUnicodeString* iRange) { return 0.0; }
  virtual double InitializeValues_GetUnscaledMaximum(const ZOVUnicodeString* iRange) {
    return GetRangeValueType(iRange) == Angle ? 180.0 : 10.0;
  }
  // Absolute bounds of a range: multiplied by the scale factor unless ioScaled is set. A length
  // range lies within the opposite bounds of the part's tolerance, an angle range within -360 and
  // 360; any other range within 0 and 10 (both scaled).
  virtual double InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString* iRange, unsigned char& ioScaled);
  virtual double InitializeManipulators_GetAbsoluteMaximum(const ZOVUnicodeString* iRange, unsigned char& ioScaled);
  virtual ZOVUnicodeString GetAdditionalDescriptions() { return ZOVUnicodeString(); }

 private:
  // The filter's own checks of its other values, run by ValuateOperator after the default range's.
  virtual HRESULT CheckAdditionalOperatorInputs() { return 0; }

 protected:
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

 private:
  // The parameter restore names the values' parameters and keeps their accepted ranges and access.
  friend class ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore;

  // The knowledge parameter of a value's attribute (made on first use); NULL_var without attribute
  // name or attribute access.
  ZOVIVogParm_var GetValue(const ZOVUnicodeString* iRange, ValueKind iKind);
  // The stored number of a value: 0, or E_FAIL without its parameter.
  HRESULT GetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double& oValue);
  HRESULT GetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind, unsigned char& oActive);
  // 1 for a number equal to the stored one (nothing written), E_FAIL for one the parameter's range
  // refuses, else 0 with the number stored.
  HRESULT SetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double iValue);
  HRESULT SetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind, const unsigned char& iActive);
  // The default type for the default range; for a named range r, the resource r + ".ValueType"
  // ("Length" 1, "Angle" 2, anything else 0).
  Type GetRangeValueType(const ZOVUnicodeString* iRange);
  // 0 when a and b are equal for the part's tolerances (lengths within the length tolerance, angles
  // whose difference is no valid angle), 1 when b is the greater, -1 when b is the smaller.
  int CompareValues(Type iType, double iA, double iB);
  // Access state of a value's parameter: 0 while inactive, 3 while active; an active single value
  // that applies to all values (state 1) keeps it.
  HRESULT UpdateAccess(const ZOVUnicodeString* iRange, ValueKind iKind);
  // Accepted range of a minimum (kind 1) or maximum (kind 2) from the range's absolute bounds, the
  // other value taking the place of one of them while active.
  HRESULT UpdateRange(const ZOVUnicodeString* iRange, ValueKind iKind);
  // The displayed name of a value's parameter: the message r + ".MinParameterName",
  // ".MaxParameterName" or ".SingleValueParameterName" of the filter's catalog, else that key.
  HRESULT InitCkeAlias(const ZOVUnicodeString* iRange, ValueKind iKind);
  int ChangeValueIfInvalid(const ZOVUnicodeString* iRange, ValueKind iKind);
  // The names of a value's attribute and of its activity attribute (empty for no value).
  ZOVUnicodeString GetAttributeValueStr(const ZOVUnicodeString* iRange, ValueKind iKind);
  ZOVUnicodeString GetAttributeActivityStr(const ZOVUnicodeString* iRange, ValueKind iKind);
  // The resource "DefaultRange.ExternalName" of the filter's catalog, else "Default".
  ZOVUnicodeString GetDefaultRangeExternalName();

  // The value's parameter with its activity: 0 active, 1 inactive, E_FAIL without either.
  HRESULT GetValueAndActivity(const ZOVUnicodeString* iRange, ValueKind iKind, ZOVIVogParm_var& oValue);
  // The stored number with its activity, as GetValueAndActivity answers.
  HRESULT GetNumberAndActivity(const ZOVUnicodeString* iRange, ValueKind iKind, double& oValue);
  // The manipulator of a value's parameter, given one on first use.
  ZOVIParmManipulator_var ManipulatorOf(const ZOVIVogParm_var& iParm);
  // The manipulator's range from the absolute bounds, or from the industry limits for the default range.
  HRESULT SetInitialRange(const ZOVUnicodeString* iRange, ValueKind iKind, const ZOVIParmManipulator_var& iManipulator,
                          double iLower, double iUpper);
  std::string ValueName(const ZOVUnicodeString* iRange, ValueKind iKind, bool iActivity);
  std::string StoredName(const ZOVUnicodeString* iRange, ValueKind iKind, bool iActivity);
  // A value-change event raised by UpdateRange does not start another one.
  int _updatingRange = 0;
};

#endif
