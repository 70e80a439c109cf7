// Ranges and single values of the defeaturing filters, their checks, defaults and descriptions.
#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"

#include <cmath>
#include <limits>
#include <string>

#include "ZOVDeclarativeContext.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVIShape.h"
#include "ZOVISpecObject.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMsgCatalog.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVRscCatalog.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"

double ZOVEPrtDefeaturingBaseFilterWithRange::_dFilletMinRadius = 0.0;
double ZOVEPrtDefeaturingBaseFilterWithRange::_dFilletMaxRadius = 100.0;
double ZOVEPrtDefeaturingBaseFilterWithRange::_dChamferMinChordalLength = 0.0;
double ZOVEPrtDefeaturingBaseFilterWithRange::_dChamferMaxChordalLength = 100.0;
double ZOVEPrtDefeaturingBaseFilterWithRange::_dDraftMinAngle = 0.5;
double ZOVEPrtDefeaturingBaseFilterWithRange::_dDraftMaxAngle = 45.0;

namespace {

const char kCatalog[] = "ZOVEPrtDefeaturingBaseFilterWithRange";

ZOVUnicodeString Message(const char* iKey, std::initializer_list<std::string> iParams) {
  ZOVListVal<ZOVUnicodeString> params;
  for (const std::string& p : iParams) params.Append(ZOVUnicodeString(p.c_str()));
  return ZOVMsgCatalog::BuildMessage(kCatalog, iKey, params, "");
}

std::string Number(double iValue) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", iValue);
  return text;
}

}  // namespace

int ZOVEPrtDefeaturingBaseFilterWithRange::CompareValues(Type iType, double iA, double iB) {
  ZOVToleranceServices tolerances(GetImpl());
  if (iType == Length && tolerances.CompareLengthes(iA, iB, ZOVToleranceApplication(2)) == 0) return 0;
  if (iType == Angle && !tolerances.CheckDegAngleValidity(iB - iA, ZOVToleranceApplication(1))) return 0;
  if (iA == iB) return 0;
  return iB > iA ? 1 : -1;
}

bool ZOVEPrtDefeaturingBaseFilterWithRange::IsDefaultRange(const ZOVUnicodeString* iRange) {
  return !iRange || *iRange == ZOVUnicodeString("Default") || *iRange == GetDefaultRangeExternalName();
}

double ZOVEPrtDefeaturingBaseFilterWithRange::GetScaledAbsoluteMinimum(const ZOVUnicodeString* iRange) {
  int scaled = 0;
  const double value = InitializeManipulators_GetAbsoluteMinimum(iRange, scaled);
  return scaled ? value : ZOVExtremeScaleServices::ScaleTheValue(value, GetImpl());
}

double ZOVEPrtDefeaturingBaseFilterWithRange::GetScaledAbsoluteMaximum(const ZOVUnicodeString* iRange) {
  int scaled = 0;
  const double value = InitializeManipulators_GetAbsoluteMaximum(iRange, scaled);
  return scaled ? value : ZOVExtremeScaleServices::ScaleTheValue(value, GetImpl());
}

ZOVEPrtDefeaturingBaseFilterWithRange::Type ZOVEPrtDefeaturingBaseFilterWithRange::GetRangeValueType(const ZOVUnicodeString* iRange) {
  ZOVISpecObject_var spec(GetImpl());
  if (!spec) return NoType;
  if (!IsDefaultRange(iRange)) {
    const std::string type = ReadFromRsc(ZOVUnicodeString(TypeName().c_str()), ZOVUnicodeString((iRange->str() + ".ValueType").c_str())).str();
    return type == "Length" ? Length : type == "Angle" ? Angle : NoType;
  }
  if (spec->IsSubTypeOf(strDefeaturingBaseFilterWithLengthRange)) return Length;
  if (spec->IsSubTypeOf(strDefeaturingBaseFilterWithAngleRange)) return Angle;
  return NoType;
}

std::string ZOVEPrtDefeaturingBaseFilterWithRange::TypeName() {
  ZOVISpecObject_var spec(GetImpl());
  return spec ? spec->GetType().str() : std::string();
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::ReadFromRsc(const ZOVUnicodeString& iCatalog,
                                                                    const ZOVUnicodeString& iKey) {
  if (!GetImpl() || iCatalog.GetLengthInByte() == 0) return ZOVUnicodeString();
  return ZOVRscCatalog::BuildResource(iCatalog.str().c_str(), iKey.str().c_str());
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::ReadFromNls(const ZOVUnicodeString& iCatalog,
                                                                    const ZOVUnicodeString& iKey,
                                                                    const ZOVListVal<ZOVUnicodeString>& iParameters) {
  return ZOVMsgCatalog::BuildMessage(iCatalog.str().c_str(), iKey.str().c_str(), iParameters, "");
}

void ZOVEPrtDefeaturingBaseFilterWithRange::RedrawNode() {
  if (ZOVIRedrawEvent_var redraw = ZOVIRedrawEvent_var(GetImpl())) redraw->Redraw();
}

std::string ZOVEPrtDefeaturingBaseFilterWithRange::GetAttributeValueStr(const ZOVUnicodeString* iRange, ValueKind iKind) {
  return ValueName(iRange, iKind, false);
}

std::string ZOVEPrtDefeaturingBaseFilterWithRange::GetAttributeActivityStr(const ZOVUnicodeString* iRange,
                                                                           ValueKind iKind) {
  return ValueName(iRange, iKind, true);
}

std::string ZOVEPrtDefeaturingBaseFilterWithRange::ValueName(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                             bool iActivity) {
  if (iKind == NoValue) return std::string();
  // A single value (of the default range too) by its own name.
  if (iKind == Single && !iRange) return std::string();
  if (iKind != Single && IsDefaultRange(iRange)) {
    if (GetRangeValueType(iRange) == NoType) return std::string();
    if (iKind == Minimum) return iActivity ? strDefeaturingFilterMinValueSet : strDefeaturingFilterMinValue;
    return iActivity ? strDefeaturingFilterMaxValueSet : strDefeaturingFilterMaxValue;
  }
  const char* suffix = iKind == Single   ? (iActivity ? ".AttributeActivityValStr" : ".AttributeValStr")
                       : iKind == Minimum ? (iActivity ? ".AttributeActivityMinStr" : ".AttributeMinStr")
                                          : (iActivity ? ".AttributeActivityMaxStr" : ".AttributeMaxStr");
  return ReadFromRsc(ZOVUnicodeString(TypeName().c_str()), ZOVUnicodeString((iRange->str() + suffix).c_str())).str();
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double& oValue) {
  ZOVISpecAttrAccess_var access(GetImpl());
  const std::string name = GetAttributeValueStr(iRange, iKind);
  ZOVISpecAttrKey* key = access && !name.empty() ? access->GetAttrKey(name.c_str()) : nullptr;
  if (!key || !access->HasAttribute(key)) return E_FAIL;
  oValue = access->TestAttributeValue(key) ? access->GetDouble(key) : 0.0;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                                bool& oActive) {
  oActive = false;
  ZOVISpecAttrAccess_var access(GetImpl());
  const std::string name = GetAttributeActivityStr(iRange, iKind);
  ZOVISpecAttrKey* key = access && !name.empty() ? access->GetAttrKey(name.c_str()) : nullptr;
  if (!key || !access->HasAttribute(key)) return E_FAIL;
  oActive = access->TestAttributeValue(key) && access->GetBoolean(key);
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::Get(const ZOVUnicodeString* iRange, ValueKind iKind, double& oValue) {
  bool active = false;
  if (FAILED(GetValue(iRange, iKind, oValue)) || FAILED(GetValueActivity(iRange, iKind, active))) return E_FAIL;
  return active ? 0 : 1;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double iValue) {
  double current = 0.0;
  if (FAILED(GetValue(iRange, iKind, current)) || !std::isfinite(iValue)) return E_FAIL;
  const Type type = GetRangeValueType(iRange);
  if (CompareValues(type, current, iValue) == 0) return 1;
  // The absolute bounds: the minimum's lower and the maximum's upper one reachable.
  const double lo = GetScaledAbsoluteMinimum(iRange), hi = GetScaledAbsoluteMaximum(iRange);
  if (CompareValues(type, lo, iValue) < 0 || CompareValues(type, hi, iValue) > 0) return E_FAIL;
  // The range the value accepts ends strictly at the other bound of the range while that one is
  // active: a minimum must stay below an active maximum, a maximum above an active minimum.
  if (iKind == Minimum || iKind == Maximum) {
    const ValueKind other = iKind == Minimum ? Maximum : Minimum;
    bool otherActive = false;
    double bound = 0.0;
    if (SUCCEEDED(GetValueActivity(iRange, other, otherActive)) && otherActive &&
        SUCCEEDED(GetValue(iRange, other, bound)) &&
        (iKind == Minimum ? CompareValues(type, iValue, bound) : CompareValues(type, bound, iValue)) != 1)
      return E_FAIL;
  }
  ZOVISpecAttrAccess_var access(GetImpl());
  return FAILED(access->SetDouble(access->GetAttrKey(GetAttributeValueStr(iRange, iKind).c_str()), iValue)) ? E_FAIL : 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetAndActivate(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                              double iValue) {
  if (FAILED(SetValue(iRange, iKind, iValue))) return E_FAIL;
  return SetValueActivity(iRange, iKind, true);
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                                bool iActive) {
  bool current = false;
  if (iKind == NoValue || FAILED(GetValueActivity(iRange, iKind, current))) return E_FAIL;
  if (current == iActive) return 1;
  ZOVISpecAttrAccess_var access(GetImpl());
  const HRESULT written = access->SetBoolean(access->GetAttrKey(GetAttributeActivityStr(iRange, iKind).c_str()), iActive ? 1 : 0);
  if (FAILED(written)) return written;
  UpdateAccess(iRange, iKind);
  if (iKind == Single || ChangeValueIfInvalid(iRange, iKind)) return 0;
  // The other value's accepted range follows this one's activity; a range the platform finds
  // empty (a value at the far absolute bound) keeps the previous one and the write stands.
  UpdateRange(iRange, iKind == Minimum ? Maximum : Minimum);
  return 0;
}

int ZOVEPrtDefeaturingBaseFilterWithRange::ChangeValueIfInvalid(const ZOVUnicodeString* iRange, ValueKind iKind) {
  if (iKind != Minimum && iKind != Maximum) return 0;
  const ValueKind other = iKind == Minimum ? Maximum : Minimum;
  bool otherActive = false;
  double min = 0.0, max = 0.0;
  if (FAILED(GetValueActivity(iRange, other, otherActive)) || !otherActive || FAILED(GetValue(iRange, Minimum, min)) ||
      FAILED(GetValue(iRange, Maximum, max)))
    return 0;
  if (CompareValues(GetRangeValueType(iRange), min, max) == 1) return 0;
  // Computed in double precision: a bound beyond 32 bits keeps its magnitude.
  const double value = iKind == Minimum ? std::max(GetScaledAbsoluteMinimum(iRange), std::floor(max / 1.5))
                                        : std::min(GetScaledAbsoluteMaximum(iRange), std::floor(min * 1.6 + 0.5));
  return FAILED(SetValue(iRange, iKind, value)) ? 0 : 1;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::CheckMinAndMaxValues(const ZOVUnicodeString* iRange) {
  double min = 0.0, max = 0.0;
  bool minActive = false, maxActive = false;
  if (FAILED(GetValue(iRange, Minimum, min)) || FAILED(GetValue(iRange, Maximum, max)) ||
      FAILED(GetValueActivity(iRange, Minimum, minActive)) || FAILED(GetValueActivity(iRange, Maximum, maxActive)))
    return E_FAIL;
  const double lo = GetScaledAbsoluteMinimum(iRange), hi = GetScaledAbsoluteMaximum(iRange);
  const Type type = GetRangeValueType(iRange);
  if (minActive && (CompareValues(type, lo, min) < 0 || CompareValues(type, min, hi) != 1)) return E_FAIL;
  if (maxActive && (CompareValues(type, hi, max) > 0 || CompareValues(type, lo, max) != 1)) return E_FAIL;
  if (minActive && maxActive && CompareValues(type, min, max) != 1) return E_FAIL;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetInputsForOperator(const ZOVUnicodeString* iRange, double& oMin,
                                                                    unsigned char& oMinActive, double& oMax,
                                                                    unsigned char& oMaxActive) {
  bool minActive = false, maxActive = false;
  if (FAILED(GetValue(iRange, Minimum, oMin)) || FAILED(GetValue(iRange, Maximum, oMax)) ||
      FAILED(GetValueActivity(iRange, Minimum, minActive)) || FAILED(GetValueActivity(iRange, Maximum, maxActive)))
    return E_FAIL;
  oMinActive = minActive;
  oMaxActive = maxActive;
  if (!minActive) oMin = GetScaledAbsoluteMinimum(iRange);
  if (!maxActive) oMax = GetScaledAbsoluteMaximum(iRange);
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::CheckSingleParamterValue(const ZOVUnicodeString& iName) {
  double value = 0.0;
  bool active = false;
  return FAILED(GetValue(&iName, Single, value)) || FAILED(GetValueActivity(&iName, Single, active)) ? E_FAIL : 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetSingleParameterInputForOperator(const ZOVUnicodeString& iName,
                                                                                  double& oValue,
                                                                                  unsigned char& oActive) {
  bool active = false;
  if (FAILED(GetValue(&iName, Single, oValue)) || FAILED(GetValueActivity(&iName, Single, active))) return E_FAIL;
  oActive = active;
  if (!active) oValue = -1.0;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::InitializeValuesForRange(const ZOVUnicodeString* iRange) {
  const double min = InitializeValues_GetUnscaledMinimum(iRange), max = InitializeValues_GetUnscaledMaximum(iRange);
  if (!(GetScaledAbsoluteMaximum(iRange) > GetScaledAbsoluteMinimum(iRange)) || !(max > min)) return E_FAIL;
  // Both written, both left inactive.
  if (FAILED(SetValue(iRange, Minimum, min)) || FAILED(SetValue(iRange, Maximum, max)) ||
      FAILED(SetValueActivity(iRange, Minimum, false)) || FAILED(SetValueActivity(iRange, Maximum, false)))
    return E_FAIL;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::InitializeValueForSingleParameter(const ZOVUnicodeString& iName) {
  if (FAILED(SetValue(&iName, Single, 10.0)) || FAILED(SetValueActivity(&iName, Single, false))) return E_FAIL;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::ValuateOperator(ZOVIVebbDefeatureOpe* iOperator,
                                                               ZOVVebbDefeatureRunOptions* iOptions,
                                                               ZOVSoftwareConfiguration*& ioConfiguration,
                                                               ZOVError*& oError) {
  if (FAILED(CheckMinAndMaxValues(nullptr)) || FAILED(CheckAdditionalOperatorInputs())) {
    oError = ZOVPrtNewUpdateErrorOfDiagnostic(ZOVMsgCatalog::BuildMessage(kCatalog, "InvalidMinMaxInputs"));
  }
  if (oError) return E_FAIL;
  if (!iOperator || !iOptions || !ioConfiguration) return E_FAIL;
  return InternalValuateOperator(iOperator, iOptions, ioConfiguration, oError);
}

void ZOVEPrtDefeaturingBaseFilterWithRange::SetIndustryContext(int iContext, ZOVSoftwareConfiguration* iConfiguration,
                                                               ZOVGeoFactory* iFactory) {
  double values[12];
  if (FAILED(ZOVDeclarativeContext::GetContextIndustryValues(iContext, iConfiguration, iFactory, values))) return;
  _dFilletMinRadius = values[0];
  _dFilletMaxRadius = values[1];
  _dChamferMinChordalLength = values[5];
  _dChamferMaxChordalLength = values[6];
  _dDraftMinAngle = values[9] * ZOVRadianToDegree;
  _dDraftMaxAngle = values[10] * ZOVRadianToDegree;
  // The limits widened a little, a minimum only when it is not about 0.
  for (double* minimum : {&_dFilletMinRadius, &_dChamferMinChordalLength, &_dDraftMinAngle})
    if (*minimum >= 0.001) *minimum -= 0.001;
  for (double* maximum : {&_dFilletMaxRadius, &_dChamferMaxChordalLength, &_dDraftMaxAngle}) *maximum += 0.001;
}

void ZOVEPrtDefeaturingBaseFilterWithRange::ApplyIndustryLimits(bool iMinimumToo) {
  double low = 0.0, high = 0.0;
  if (FAILED(GetMinMaxValuesForIndustryContext(low, high))) return;
  ZOVISpecAttrAccess_var access(GetImpl());
  for (ValueKind kind : {Maximum, Minimum}) {
    if (kind == Minimum && !iMinimumToo) break;
    ZOVIVogParm_var parm = GetParameter(nullptr, kind);
    ZOVIParmManipulator_var manipulator(parm.get());
    if (manipulator) manipulator->SetBounds(low, 4, high, 4);
    double value = 0.0;
    if (!access || FAILED(GetValue(nullptr, kind, value))) continue;
    ZOVISpecAttrKey* key = access->GetAttrKey(GetAttributeValueStr(nullptr, kind).c_str());
    if (kind == Maximum && value > high - 0.001) access->SetDouble(key, high - 0.001);
    if (kind == Minimum && value < low + 0.001) access->SetDouble(key, low + 0.001);
  }
}

int ZOVEPrtDefeaturingBaseFilterWithRange::IsRightLevelForNewFilterParameters() {
  ZOVISpecObject_var spec(GetImpl());
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  return father && ZOVMfAlgoConfigServices::GetLevel(father, ModifDefeaturing) >= 10 ? 1 : 0;
}

// --- parameters

ZOVIVogParm_var ZOVEPrtDefeaturingBaseFilterWithRange::GetParameter(const ZOVUnicodeString* iRange, ValueKind iKind) {
  ZOVISpecAttrAccess_var access(GetImpl());
  const std::string name = GetAttributeValueStr(iRange, iKind);
  ZOVISpecAttrKey* key = access && !name.empty() ? access->GetAttrKey(name.c_str()) : nullptr;
  if (!key || !access->HasAttribute(key)) return ZOVIVogParm_var();
  return ZOVVog_GetParm(access.get(), key, 1);
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::UpdateAccess(const ZOVUnicodeString* iRange, ValueKind iKind) {
  ZOVIVogParm_var parm = iKind == NoValue ? ZOVIVogParm_var() : GetParameter(iRange, iKind);
  bool active = false;
  if (!parm || FAILED(GetValueActivity(iRange, iKind, active))) return E_FAIL;
  int level = active ? ZOVVogAccessReadWrite : ZOVVogAccessLocked;
  if (active && iKind == Single && parm->GetAccessLevel() == ZOVVogAccessReadOnly) level = ZOVVogAccessReadOnly;
  if (FAILED(parm->SetAccessLevel(level))) return E_FAIL;
  RedrawNode();
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::UpdateRange(const ZOVUnicodeString* iRange, ValueKind iKind) {
  if (iKind != Minimum && iKind != Maximum) return E_FAIL;
  ZOVIVogParm_var parm = GetParameter(iRange, iKind);
  if (!parm) return E_FAIL;
  ZOVIParmManipulator_var manipulator = parm->GetManipulator();
  if (!manipulator) {
    // A value's parameter gets its manipulator on the first range it is given.
    ZOVISpecObject_var spec(GetImpl());
    ZOVIVogParmFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    manipulator = factory ? factory->CreateParmManipulator() : ZOVIParmManipulator_var();
    if (!manipulator || FAILED(parm->SetManipulator(manipulator.get()))) return E_FAIL;
  }
  const ValueKind other = iKind == Minimum ? Maximum : Minimum;
  bool otherActive = false;
  double otherValue = 0.0;
  if (FAILED(GetValueActivity(iRange, other, otherActive)) || FAILED(GetValue(iRange, other, otherValue)))
    return E_FAIL;
  double lower = GetScaledAbsoluteMinimum(iRange), upper = GetScaledAbsoluteMaximum(iRange);
  // The absolute bound is reachable; the one the other value gives, or the far absolute bound, is not.
  int lowerKind = iKind == Minimum ? ZOVVogBoundInclusiveSoft : ZOVVogBoundStrictSoft;
  int upperKind = iKind == Minimum ? ZOVVogBoundStrictSoft : ZOVVogBoundInclusiveSoft;
  double industryMin = 0.0, industryMax = 0.0;
  if (ZOVPrtSwitch(ZOVSwitch_prt_defeaturing_draft_angle_filter) == 1 && iRange &&
      *iRange == ZOVUnicodeString("Default") && GetMinMaxValuesForIndustryContext(industryMin, industryMax) == 0) {
    if (iKind == Minimum) {
      lower = industryMin;
      lowerKind = industryMin == 0.0 ? ZOVVogBoundInclusiveSoft : ZOVVogBoundStrictSoft;
    } else {
      upper = industryMax;
      upperKind = ZOVVogBoundStrictSoft;
    }
  }
  if (otherActive) (iKind == Minimum ? upper : lower) = otherValue;
  if (FAILED(manipulator->SetBounds(lower, lowerKind, upper, upperKind))) return E_FAIL;
  return 0;
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDefaultRangeExternalName() {
  const std::string type = TypeName();
  ZOVUnicodeString name = ReadFromRsc(ZOVUnicodeString(type.c_str()), ZOVUnicodeString("DefaultRange.ExternalName"));
  return name.GetLengthInByte() == 0 ? ZOVUnicodeString("Default") : name;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::InitCkeAlias(const ZOVUnicodeString* iRange, ValueKind iKind) {
  if (iKind == NoValue) return E_FAIL;
  ZOVIVogParm_var parm = GetParameter(iRange, iKind);
  const std::string type = TypeName();
  if (!parm || !GetImpl() || type.empty()) return E_FAIL;
  std::string name = IsDefaultRange(iRange) ? GetDefaultRangeExternalName().str() : iRange->str();
  name += iKind == Minimum ? ".MinParameterName" : iKind == Maximum ? ".MaxParameterName" : ".SingleValueParameterName";
  return ZOVVogSetNLSNamingInfos(parm.get(), type.c_str(), name.c_str());
}

// --- defaults

std::string ZOVEPrtDefeaturingBaseFilterWithRange::StoredName(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                              bool iActivity) {
  std::string prefix = TypeName();
  if (!IsDefaultRange(iRange)) prefix += "_" + iRange->str();
  if (iKind == Single) return iActivity ? prefix + "_Set" : prefix;
  const std::string name = iKind == Minimum ? strDefeaturingFilterMinValue : strDefeaturingFilterMaxValue;
  return prefix + "_" + name + (iActivity ? "Set" : "");
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::StoreDefaultValuesForRange(const ZOVIPrtDefeaturing_var& iDefeaturing,
                                                                          const ZOVUnicodeString* iRange) {
  if (!iDefeaturing || !GetImpl()) return E_FAIL;
  for (ValueKind k : {Minimum, Maximum}) {
    double value = 0.0;
    bool active = false;
    ZOVTry {
      if (SUCCEEDED(GetValue(iRange, k, value)))
        iDefeaturing->SetDoubleAttribute(StoredName(iRange, k, false).c_str(), value);
      if (SUCCEEDED(GetValueActivity(iRange, k, active)))
        iDefeaturing->SetIntegerAttribute(StoredName(iRange, k, true).c_str(), active ? 1 : 0);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::UseDefaultValuesForRange(const ZOVIPrtDefeaturing_var& iDefeaturing,
                                                                        const ZOVUnicodeString* iRange) {
  if (!iDefeaturing || !GetImpl()) return E_FAIL;
  // Nothing stored reads 0.0 and inactive.
  DeactivateMinimumValue(iRange);
  DeactivateMaximumValue(iRange);
  ZOVTry {
    for (ValueKind k : {Minimum, Maximum}) {
      double value = 0.0;
      iDefeaturing->GetDoubleAttribute(StoredName(iRange, k, false).c_str(), value);
      SetValue(iRange, k, value);
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  ZOVTry {
    for (ValueKind k : {Minimum, Maximum}) {
      int active = 0;
      iDefeaturing->GetIntegerAttribute(StoredName(iRange, k, true).c_str(), active);
      SetValueActivity(iRange, k, (active & 0xFF) != 0);
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::StoreDefaultValuesForSingleParameter(
    const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString& iName) {
  if (!iDefeaturing || !GetImpl()) return E_FAIL;
  double value = 0.0;
  bool active = false;
  ZOVTry {
    if (SUCCEEDED(GetValue(&iName, Single, value)))
      iDefeaturing->SetDoubleAttribute(StoredName(&iName, Single, false).c_str(), value);
    if (SUCCEEDED(GetValueActivity(&iName, Single, active)))
      iDefeaturing->SetIntegerAttribute(StoredName(&iName, Single, true).c_str(), active ? 1 : 0);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::UseDefaultValuesForSingleParameter(
    const ZOVIPrtDefeaturing_var& iDefeaturing, const ZOVUnicodeString& iName) {
  if (!iDefeaturing || !GetImpl()) return E_FAIL;
  DeactivateSingleParameterValue(&iName);
  double value = 0.0;
  int active = 0;
  ZOVTry {
    iDefeaturing->GetDoubleAttribute(StoredName(&iName, Single, false).c_str(), value);
    SetValue(&iName, Single, value);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  ZOVTry {
    iDefeaturing->GetIntegerAttribute(StoredName(&iName, Single, true).c_str(), active);
    SetValueActivity(&iName, Single, (active & 0xFF) != 0);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return 0;
}

// --- descriptions

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription(const ZOVUnicodeString* iRange, ValueKind iKind) {
  const ZOVUnicodeString none;
  if (iKind == Single) {
    double value = 0.0;
    const HRESULT state = iRange ? Get(iRange, Single, value) : E_FAIL;
    ZOVIVogParm_var parm = state == 0 ? GetParameter(iRange, Single) : ZOVIVogParm_var();
    if (!parm) return none;
    const ZOVUnicodeString quantity = GetTheTypeOfFilteredValue(iRange);
    // A value that applies to all values (read-only) takes them all.
    if (parm->GetAccessLevel() == ZOVVogAccessReadOnly) return GetDescription_AllValuesCriteria(quantity);
    if (parm->GetAccessLevel() == ZOVVogAccessReadWrite)
      return GetDescription_SmallerThanCriteria(quantity, ZOVUnicodeString(Number(value).c_str()));
    return none;
  }
  double min = 0.0, max = 0.0;
  const HRESULT minState = Get(iRange, Minimum, min), maxState = Get(iRange, Maximum, max);
  if (FAILED(minState) || FAILED(maxState)) return none;
  const ZOVUnicodeString quantity = GetTheTypeOfFilteredValue(iRange);
  const ZOVUnicodeString low(Number(min).c_str()), high(Number(max).c_str());
  ZOVUnicodeString text;
  if (minState == 0 && maxState == 0)
    text = GetDescription_BetweenCriteria(quantity, low, high);
  else if (minState == 0)
    text = GetDescription_BiggerThanCriteria(quantity, low);
  else if (maxState == 0)
    text = GetDescription_SmallerThanCriteria(quantity, high);
  else
    text = GetDescription_AllValuesCriteria(quantity);
  if (text.GetLengthInByte() == 0) text = ZOVUnicodeString(("???" + quantity.str() + "???").c_str());
  return text;
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::AddDescription(CriteriaLogicSeparator iSeparator,
                                                                      const ZOVUnicodeString* iName) {
  if (!iName) return ZOVUnicodeString();
  const bool single = *iName == ZOVUnicodeString("WallMaxThickness") || *iName == ZOVUnicodeString("MaxWallThickness");
  const ZOVUnicodeString text = GetDescription(iName, single ? Single : NoValue);
  if (text.GetLengthInByte() == 0) return text;
  return GetDescription_CriteriaLogicSeparator(iSeparator) + text;
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_Header() { return GetTheTypeOfFilteredElements(); }

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_CriteriaLogicSeparator(int iSeparator) {
  if (iSeparator == And) return ZOVUnicodeString((" " + Message("criteria_logic_key_AND", {}).str() + " ").c_str());
  if (iSeparator == Or) return ZOVUnicodeString((" " + Message("criteria_logic_key_OR", {}).str() + " ").c_str());
  return ZOVUnicodeString(" ??? ");
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_AllValuesCriteria(const ZOVUnicodeString& iQuantity) {
  return Message("all_criteria_key", {iQuantity.str()});
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_BiggerThanCriteria(const ZOVUnicodeString& iQuantity,
                                                                                         const ZOVUnicodeString& iMin) {
  return Message("bigger_criteria_key", {iQuantity.str(), iMin.str()});
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_SmallerThanCriteria(const ZOVUnicodeString& iQuantity,
                                                                                          const ZOVUnicodeString& iMax) {
  return Message("smaller_criteria_key", {iQuantity.str(), iMax.str()});
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_BetweenCriteria(const ZOVUnicodeString& iQuantity,
                                                                                      const ZOVUnicodeString& iMin,
                                                                                      const ZOVUnicodeString& iMax) {
  return Message("between_criteria_key", {iQuantity.str(), iMin.str(), iMax.str()});
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_MoreCriteria(const ZOVUnicodeString&,
                                                                                    const ZOVUnicodeString&) {
  return Message("criteria_more_key", {});
}

// The message "FilteredElementsType" of the filter's own catalog (its type name).
ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetTheTypeOfFilteredElements() {
  const std::string type = TypeName();
  if (type.empty()) return ZOVUnicodeString();
  return ZOVMsgCatalog::BuildMessage(type.c_str(), "FilteredElementsType", ZOVListVal<ZOVUnicodeString>(), "");
}

// The message n + ".NameOfRangedValues" of the filter's catalog, n the range (the default range's
// external name for none).
ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetTheTypeOfFilteredValue(const ZOVUnicodeString* iRange) {
  const std::string type = TypeName();
  if (type.empty()) return ZOVUnicodeString();
  const std::string key = (IsDefaultRange(iRange) ? GetDefaultRangeExternalName().str() : iRange->str()) + ".NameOfRangedValues";
  return ZOVMsgCatalog::BuildMessage(type.c_str(), key.c_str(), ZOVListVal<ZOVUnicodeString>(), "");
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription() {
  const std::string header = GetDescription_Header().str();
  std::string text = header.empty() ? std::string() : header + ": ";
  const ZOVUnicodeString defaultRange("Default");
  text += GetDescription(&defaultRange, NoValue).str() + GetAdditionalDescriptions().str();
  if (text.empty()) text = TypeName().empty() ? "Unknown fiter description" : TypeName();
  return ZOVUnicodeString(text.c_str());
}

ZOVImplementClassExtending(ZOVEPrtDefeaturingBaseFilterWithRange, BOAImplementation, ZOVIPrtDefeaturingFilterWithRange,
                           "DefeaturingBaseFilterWithLengthRange", "DefeaturingBaseFilterWithAngleRange");
ZOVImplementBOA(ZOVIPrtDefeaturingFilterWithRange, ZOVEPrtDefeaturingBaseFilterWithRange);
