// Ranges and single values of the defeaturing filters, their checks, defaults and descriptions.
#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"

#include <cmath>
#include <limits>
#include <string>

#include "ZOVDeclarativeContext.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVIPrtContainer.h"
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
#include "ZOVGeoFactory.h"
#include "ZOVToleranceServices.h"

// These limits are shared by all filters, not kept per filter or part, and SetIndustryContext
// overwrites them. The two angles are in degrees.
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

// For display only: %g keeps six significant digits and drops trailing zeros, so 100.0 reads
// "100", 12.3456789 reads "12.3457" and 1000000 reads "1e+06".
std::string Number(double iValue) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", iValue);
  return text;
}

}  // namespace

namespace {

// The geometry factory of the part that holds the object.
ZOVGeoFactory* PartFactoryOf(ZOVBaseUnknown* iObject) {
  ZOVISpecObject_var spec(iObject);
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  // Null when the object has no part container or its geometric container is of another class.
  return container ? dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()) : nullptr;
}

// 32-bit integer part of a bound, saturated.
double Floor32(double iValue) {
  const double f = std::floor(iValue);
  // Saturation comes before the cast, since converting a double outside the int range is
  // undefined. The comparisons are negated so that a NaN is caught too and gives the lowest value.
  // Examples: 66.67 gives 66, -0.5 gives -1, 3e9 gives 2147483647.
  if (!(f > -2147483648.0)) return -2147483648.0;
  if (!(f < 2147483647.0)) return 2147483647.0;
  return static_cast<double>(static_cast<int>(f));
}

}  // namespace

// The sign is that of B minus A, the reverse of strcmp: 1 when B is greater, -1 when it is
// smaller, 0 when they are equal within tolerance. For lengths 5 and 20 it gives 1, so "== 1"
// reads as "A is strictly below B" throughout this code.
int ZOVEPrtDefeaturingBaseFilterWithRange::CompareValues(Type iType, double iA, double iB) {
  ZOVToleranceServices tolerances(PartFactoryOf(GetImpl()));
  if (iType == Length && tolerances.CompareLengthes(iA, iB, ZOVToleranceApplication(2)) == 0) return 0;
  // Two angles count as equal when their difference in degrees is not accepted as a valid angle.
  // Values that are neither lengths nor angles reach the exact comparison below.
  if (iType == Angle && !tolerances.CheckDegAngleValidity(iB - iA, ZOVToleranceApplication(1))) return 0;
  if (iA == iB) return 0;
  return iB > iA ? 1 : -1;
}

// The default range goes by three names: a null pointer, "Default", and the external name from the
// filter's resources. Use this test rather than comparing with one of them.
bool ZOVEPrtDefeaturingBaseFilterWithRange::IsDefaultRange(const ZOVUnicodeString* iRange) {
  return !iRange || *iRange == ZOVUnicodeString("Default") || *iRange == GetDefaultRangeExternalName();
}

double ZOVEPrtDefeaturingBaseFilterWithRange::InitializeManipulators_GetAbsoluteMinimum(const ZOVUnicodeString* iRange,
                                                                                      unsigned char& ioScaled) {
  const Type type = GetRangeValueType(iRange);
  // 1 tells the caller that the value is final. With 0, GetScaledAbsoluteMinimum and
  // GetScaledAbsoluteMaximum would multiply it by the scale factor.
  ioScaled = 1;
  if (type == Angle) return -360.0;
  // A range of no known type runs from 0 to 10, the 10 coming from the matching maximum.
  if (type != Length) return 0.0;
  ZOVToleranceServices tolerances(PartFactoryOf(GetImpl()));
  ZOVToleranceError(tolerances.GetTolerance(), "ZOVEPrtDefeaturingBaseFilterWithRange");
  // Lengths may go below zero down to the negated bound, which is taken from the tolerances of the
  // part holding the filter.
  return -tolerances.GetTolerance().GetLengthBound();
}

double ZOVEPrtDefeaturingBaseFilterWithRange::InitializeManipulators_GetAbsoluteMaximum(const ZOVUnicodeString* iRange,
                                                                                      unsigned char& ioScaled) {
  const Type type = GetRangeValueType(iRange);
  ioScaled = 1;
  if (type == Angle) return 360.0;
  if (type != Length) return 10.0;
  ZOVToleranceServices tolerances(PartFactoryOf(GetImpl()));
  ZOVToleranceError(tolerances.GetTolerance(), "ZOVEPrtDefeaturingBaseFilterWithRange");
  return tolerances.GetTolerance().GetLengthBound();
}

double ZOVEPrtDefeaturingBaseFilterWithRange::GetScaledAbsoluteMinimum(const ZOVUnicodeString* iRange) {
  unsigned char scaled = 0;
  const double value = InitializeManipulators_GetAbsoluteMinimum(iRange, scaled);
  // Angles must not follow the model's scale, and the length bound is already given for the part,
  // so a value flagged as scaled is returned unchanged.
  return scaled ? value : value * ZOVExtremeScaleServices::GetScaleFactor(GetImpl());
}

double ZOVEPrtDefeaturingBaseFilterWithRange::GetScaledAbsoluteMaximum(const ZOVUnicodeString* iRange) {
  unsigned char scaled = 0;
  const double value = InitializeManipulators_GetAbsoluteMaximum(iRange, scaled);
  return scaled ? value : value * ZOVExtremeScaleServices::GetScaleFactor(GetImpl());
}

ZOVEPrtDefeaturingBaseFilterWithRange::Type ZOVEPrtDefeaturingBaseFilterWithRange::GetRangeValueType(const ZOVUnicodeString* iRange) {
  ZOVISpecObject_var spec(GetImpl());
  if (!spec) return NoType;
  if (!IsDefaultRange(iRange)) {
    // A further range R gets its type from the key "R.ValueType" in the resource catalog named
    // after the filter's type. Any text other than "Length" or "Angle" gives NoType.
    const std::string type = ReadFromRsc(ZOVUnicodeString(TypeName().c_str()), ZOVUnicodeString((iRange->str() + ".ValueType").c_str())).str();
    return type == "Length" ? Length : type == "Angle" ? Angle : NoType;
  }
  // For the default range the type follows from the filter's base type, without reading its value
  // type from the resources.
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
  // An empty catalog name, as TypeName gives without a feature, yields an empty text instead of a
  // lookup.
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

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetAttributeValueStr(const ZOVUnicodeString* iRange,
                                                                            ValueKind iKind) {
  return ZOVUnicodeString(ValueName(iRange, iKind, false).c_str());
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetAttributeActivityStr(const ZOVUnicodeString* iRange,
                                                                               ValueKind iKind) {
  return ZOVUnicodeString(ValueName(iRange, iKind, true).c_str());
}

// Finds the attribute that stores a value or, with iActivity, its on/off flag. An empty name means
// that the filter has no such value, and the getters turn it into a failure.
std::string ZOVEPrtDefeaturingBaseFilterWithRange::ValueName(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                             bool iActivity) {
  if (iKind == NoValue) return std::string();
  // A single value (of the default range too) by its own name.
  if (iKind == Single && !iRange) return std::string();
  // Only the minimum and maximum of the default range use fixed attribute names. A single value
  // goes on to the resources even when its name is that of the default range.
  if (iKind != Single && IsDefaultRange(iRange)) {
    if (GetRangeValueType(iRange) == NoType) return std::string();
    if (iKind == Minimum) return iActivity ? strDefeaturingFilterMinValueSet : strDefeaturingFilterMinValue;
    return iActivity ? strDefeaturingFilterMaxValueSet : strDefeaturingFilterMaxValue;
  }
  const char* suffix = iKind == Single   ? (iActivity ? ".AttributeActivityValStr" : ".AttributeValStr")
                       : iKind == Minimum ? (iActivity ? ".AttributeActivityMinStr" : ".AttributeMinStr")
                                          : (iActivity ? ".AttributeActivityMaxStr" : ".AttributeMaxStr");
  // iRange can't be null here: a null single value and a null range have both returned above. For
  // the single value "WallMaxThickness" the key read is "WallMaxThickness.AttributeValStr".
  return ReadFromRsc(ZOVUnicodeString(TypeName().c_str()), ZOVUnicodeString((iRange->str() + suffix).c_str())).str();
}

// --- values

ZOVIVogParm_var ZOVEPrtDefeaturingBaseFilterWithRange::GetValue(const ZOVUnicodeString* iRange, ValueKind iKind) {
  ZOVISpecAttrAccess_var access(GetImpl());
  const std::string name = ValueName(iRange, iKind, false);
  // Both a missing name and an unknown attribute give an empty parameter, which callers must test
  // before use.
  ZOVISpecAttrKey* key = access && !name.empty() ? access->GetAttrKey(name.c_str()) : nullptr;
  if (!key) return ZOVIVogParm_var();
  return ZOVVog_GetParm(access.get(), key, 1);
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double& oValue) {
  ZOVIParmAsStored_var stored(GetValue(iRange, iKind).get());
  // On failure oValue keeps what the caller put there.
  if (!stored) return E_FAIL;
  oValue = stored->ValueStored();
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                                unsigned char& oActive) {
  oActive = 0;
  const std::string name = ValueName(iRange, iKind, true);
  if (name.empty()) return E_FAIL;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return E_NOINTERFACE;
  ZOVISpecAttrKey* key = access->GetAttrKey(name.c_str());
  // An attribute that the feature does not have is a failure, whereas one that exists but was
  // never set reads as inactive with success.
  if (!key || !access->HasAttribute(key)) return E_FAIL;
  oActive = access->TestAttributeValue(key) && access->GetBoolean(key) ? 1 : 0;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetValueAndActivity(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                                   ZOVIVogParm_var& oValue) {
  ZOVIVogParm_var parm = GetValue(iRange, iKind);
  unsigned char active = 0;
  if (!parm || FAILED(GetValueActivity(iRange, iKind, active))) return E_FAIL;
  oValue = parm;
  // Three outcomes: 0 for an active value, 1 for an inactive one, negative for a failure. FAILED
  // lets 1 pass, so compare with 0 to ask whether the value is active.
  return active ? 0 : 1;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetNumberAndActivity(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                                    double& oValue) {
  unsigned char active = 0;
  if (FAILED(GetValue(iRange, iKind, oValue)) || FAILED(GetValueActivity(iRange, iKind, active))) return E_FAIL;
  // Same three outcomes as GetValueAndActivity; oValue is filled for an inactive value too.
  return active ? 0 : 1;
}

// Returns the parameter's manipulator, making one in the part's container when it has none.
ZOVIParmManipulator_var ZOVEPrtDefeaturingBaseFilterWithRange::ManipulatorOf(const ZOVIVogParm_var& iParm) {
  if (!iParm) return ZOVIParmManipulator_var();
  ZOVIParmManipulator_var manipulator = iParm->GetManipulator();
  if (manipulator) return manipulator;
  ZOVISpecObject_var spec(GetImpl());
  ZOVIVogParmFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
  manipulator = factory ? factory->CreateParmManipulator() : ZOVIParmManipulator_var();
  // The new manipulator counts only once it is set on the parameter; the next call then finds it
  // there instead of creating another.
  if (!manipulator || FAILED(iParm->SetManipulator(manipulator.get()))) return ZOVIParmManipulator_var();
  return manipulator;
}

// Returns 0 when written, 1 when the value already equals the stored one within tolerance and
// nothing is written, and negative on failure.
HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetValue(const ZOVUnicodeString* iRange, ValueKind iKind, double iValue) {
  ZOVIVogParm_var parm = GetValue(iRange, iKind);
  ZOVIParmAsStored_var stored(parm.get());
  if (!stored) return E_FAIL;
  if (CompareValues(GetRangeValueType(iRange), stored->ValueStored(), iValue) == 0) return 1;
  // No manipulator is created here, so the bounds must have been set up before the first changed
  // value, as InitializeValuesForRange does.
  ZOVIParmManipulator_var manipulator = parm->GetManipulator();
  // A value outside the current bounds is refused, not clipped. With an active maximum of 20 as
  // strict upper bound, a minimum of 25 or of 20 fails and the old one stays.
  if (!manipulator || manipulator->CheckValue(iValue) != ZOVVogCheckOK) return E_FAIL;
  return FAILED(stored->ValuateStored(iValue)) ? E_FAIL : 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetMinimumValue(double iValue, const ZOVUnicodeString* iRange) {
  // Tested with "< 0" because 1 (value unchanged) is no failure: the minimum must still be
  // activated then.
  if (SetValue(iRange, Minimum, iValue) < 0) return E_FAIL;
  return ActivateMinimumValue(iRange);
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetMaximumValue(double iValue, const ZOVUnicodeString* iRange) {
  if (SetValue(iRange, Maximum, iValue) < 0) return E_FAIL;
  return ActivateMaximumValue(iRange);
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetSingleParameterValue(double iValue, const ZOVUnicodeString* iName) {
  // Here too an unchanged value goes on to its activation.
  if (SetValue(iName, Single, iValue) < 0) return E_FAIL;
  return ActivateSingleParameterValue(iName);
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetValueActivity(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                                const unsigned char& iActive) {
  unsigned char current = 0;
  const std::string name = ValueName(iRange, iKind, true);
  if (name.empty() || (iKind != Minimum && iKind != Maximum && iKind != Single) ||
      FAILED(GetValueActivity(iRange, iKind, current)))
    return E_FAIL;
  // Nothing to switch: 1 is returned without touching the access or the ranges.
  if ((current != 0) == (iActive != 0)) return 1;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return E_NOINTERFACE;
  // The flag is written before the steps below because UpdateAccess and UpdateRange read it back
  // from the feature.
  const HRESULT written = access->SetBoolean(access->GetAttrKey(name.c_str()), iActive ? 1 : 0);
  if (FAILED(written)) return written;
  UpdateAccess(iRange, iKind);
  // A single value has no counterpart whose range could depend on it.
  if (iKind == Single) return written;
  if (ChangeValueIfInvalid(iRange, iKind)) return written;
  // The opposite value's bounds now take this value in, or go back to the absolute limit when it
  // was switched off. This step is left out when ChangeValueIfInvalid has set a new value.
  return UpdateRange(iRange, iKind == Minimum ? Maximum : Minimum);
}

// Moves one value of a range when it no longer lies on its side of the other. Returns 1 when a
// replacement was accepted, and 0 when nothing was needed or possible.
int ZOVEPrtDefeaturingBaseFilterWithRange::ChangeValueIfInvalid(const ZOVUnicodeString* iRange, ValueKind iKind) {
  if (iKind != Minimum && iKind != Maximum) return 0;
  const ValueKind other = iKind == Minimum ? Maximum : Minimum;
  unsigned char otherActive = 0;
  double min = 0.0, max = 0.0;
  // An inactive counterpart sets no limit, so the value may stay. The activity of the value itself
  // is not considered.
  if (FAILED(GetValueActivity(iRange, other, otherActive)) || !otherActive || FAILED(GetValue(iRange, Minimum, min)) ||
      FAILED(GetValue(iRange, Maximum, max)))
    return 0;
  if (CompareValues(GetRangeValueType(iRange), min, max) == 1) return 0;
  // The replacement is a whole number on the right side of the other value, kept within the
  // absolute limits. A minimum of 120 against a maximum of 100 becomes 100 / 1.5 = 66.67, so 66; a
  // maximum of 40 against a minimum of 50 becomes 50 * 1.6 + 0.5 = 80.5, so 80.
  const double value = iKind == Minimum ? std::max(GetScaledAbsoluteMinimum(iRange), Floor32(max / 1.5))
                                        : std::min(GetScaledAbsoluteMaximum(iRange), Floor32(min * 1.6 + 0.5));
  // SetValue still checks the manipulator's bounds, so the replacement itself can be refused.
  return FAILED(SetValue(iRange, iKind, value)) ? 0 : 1;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::UpdateAccess(const ZOVUnicodeString* iRange, ValueKind iKind) {
  ZOVIVogParm_var parm = iKind == NoValue ? ZOVIVogParm_var() : GetValue(iRange, iKind);
  unsigned char active = 0;
  if (!parm || FAILED(GetValueActivity(iRange, iKind, active))) return E_FAIL;
  // An inactive value is locked, so the user can edit it only after activating it.
  int state = active ? ZOVVogAccessReadWrite : ZOVVogAccessLocked;
  // Read-only on an active single value has a meaning of its own, that it applies to all values,
  // and so it must not be turned into read-write here.
  if (active && iKind == Single && parm->GetAccessLevel() == ZOVVogAccessReadOnly) state = ZOVVogAccessReadOnly;
  parm->SetAccessLevel(state);
  RedrawNode();
  return 0;
}

// The manipulator bounds: the minimum's lower and the maximum's upper bound reachable, the others
// strict.
HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::SetInitialRange(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                               const ZOVIParmManipulator_var& iManipulator,
                                                               double iLower, double iUpper) {
  double lower = iLower, upper = iUpper;
  int lowerKind = iKind == Minimum ? ZOVVogBoundInclusiveSoft : ZOVVogBoundStrictSoft;
  int upperKind = iKind == Minimum ? ZOVVogBoundStrictSoft : ZOVVogBoundInclusiveSoft;
  double a = 0.0, b = 0.0;
  // The industry limits apply only when the range is passed by the name "Default"; a null pointer,
  // though it stands for the same range elsewhere, keeps the limits given.
  if (ZOVPrtSwitch(ZOVSwitch_prt_defeaturing_draft_angle_filter) == 1 && iRange &&
      *iRange == ZOVUnicodeString("Default") && GetMinMaxValuesForIndustryContext(a, b) == 0) {
    if (iKind == Minimum) {
      lower = a;
      // A limit of exactly 0 stays reachable, while one such as 0.499 is only approached.
      lowerKind = a == 0.0 ? ZOVVogBoundInclusiveSoft : ZOVVogBoundStrictSoft;
    } else {
      // Only the outer bound is replaced. The inner one, which may be the other value of the
      // range, stays as given.
      upper = b;
      upperKind = ZOVVogBoundStrictSoft;
    }
  }
  // The manipulator can refuse the bounds. InitializeValuesForRange stops on that, whereas
  // UpdateRange goes on.
  return FAILED(iManipulator->SetBounds(lower, lowerKind, upper, upperKind)) ? E_FAIL : 0;
}

// Recomputes the bounds of one value from the current state of the other, so call it with the
// value whose range should change, not the one just edited.
HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::UpdateRange(const ZOVUnicodeString* iRange, ValueKind iKind) {
  if (iKind != Minimum && iKind != Maximum) return E_FAIL;
  ZOVIVogParm_var parm = GetValue(iRange, iKind);
  ZOVIParmManipulator_var manipulator = ManipulatorOf(parm);
  if (!manipulator) return E_FAIL;
  const ValueKind other = iKind == Minimum ? Maximum : Minimum;
  unsigned char otherActive = 0;
  double otherValue = 0.0;
  if (FAILED(GetValueActivity(iRange, other, otherActive)) || FAILED(GetValue(iRange, other, otherValue)))
    return E_FAIL;
  double lower = GetScaledAbsoluteMinimum(iRange), upper = GetScaledAbsoluteMaximum(iRange);
  // With an active maximum of 20, the minimum may run from the absolute minimum up to, but not
  // including, 20. With the maximum inactive, its number is ignored and the absolute maximum is
  // the bound.
  if (otherActive) (iKind == Minimum ? upper : lower) = otherValue;
  // A range the manipulator finds empty keeps the previous one.
  SetInitialRange(iRange, iKind, manipulator, lower, upper);
  // The event's listeners recompute the other value's range; their own call raises none.
  if (!_updatingRange) {
    ++_updatingRange;
    if (ZOVIParmEvents_var events = ZOVIParmEvents_var(parm.get())) events->NotifyValueChanged(ZOVVog::False);
    --_updatingRange;
  }
  return 0;
}

// --- checks and operator inputs

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::CheckMinAndMaxValues(const ZOVUnicodeString* iRange) {
  double min = 0.0, max = 0.0;
  unsigned char minActive = 0, maxActive = 0;
  if (FAILED(GetValue(iRange, Minimum, min)) || FAILED(GetValue(iRange, Maximum, max)) ||
      FAILED(GetValueActivity(iRange, Minimum, minActive)) || FAILED(GetValueActivity(iRange, Maximum, maxActive)))
    return E_FAIL;
  const double lo = GetScaledAbsoluteMinimum(iRange), hi = GetScaledAbsoluteMaximum(iRange);
  // An inactive value is replaced by the absolute limit, so its stored number can't make the check
  // fail.
  if (!minActive) min = lo;
  if (!maxActive) max = hi;
  const Type type = GetRangeValueType(iRange);
  // The minimum may equal the lower limit but must stay strictly below the upper one, as in the
  // bounds set by SetInitialRange.
  if (minActive && (CompareValues(type, lo, min) < 0 || CompareValues(type, min, hi) != 1)) return E_FAIL;
  // The mirror rule: the maximum may equal the upper limit but must lie strictly above the lower
  // one.
  if (maxActive && (CompareValues(type, hi, max) > 0 || CompareValues(type, lo, max) != 1)) return E_FAIL;
  // Equal values are refused: 5 and 5 compare as 0, and so do two values that differ by less than
  // the tolerance.
  if (minActive && maxActive && CompareValues(type, min, max) != 1) return E_FAIL;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetInputsForOperator(const ZOVUnicodeString* iRange, double& oMin,
                                                                    unsigned char& oMinActive, double& oMax,
                                                                    unsigned char& oMaxActive) {
  if (FAILED(GetValue(iRange, Minimum, oMin)) || FAILED(GetValue(iRange, Maximum, oMax)) ||
      FAILED(GetValueActivity(iRange, Minimum, oMinActive)) || FAILED(GetValueActivity(iRange, Maximum, oMaxActive)))
    return E_FAIL;
  // The operator gets a usable number on both sides even when a value is off: the absolute limit
  // stands in for it, and the flag still tells that it was inactive.
  if (!oMinActive) oMin = GetScaledAbsoluteMinimum(iRange);
  if (!oMaxActive) oMax = GetScaledAbsoluteMaximum(iRange);
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::CheckSingleParamterValue(const ZOVUnicodeString& iName) {
  ZOVIVogParm_var parm;
  // Tests only that the parameter can be fetched; its number is not compared with any limit.
  return FAILED(GetSingleParameterValue(parm, &iName)) ? E_FAIL : 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::GetSingleParameterInputForOperator(const ZOVUnicodeString& iName,
                                                                                  double& oValue,
                                                                                  unsigned char& oActive) {
  if (FAILED(GetValue(&iName, Single, oValue)) || FAILED(GetValueActivity(&iName, Single, oActive))) return E_FAIL;
  ZOVIVogParm_var parm = GetValue(&iName, Single);
  // An inactive value, or one that applies to all values, sets no limit.
  if (!oActive || (parm && parm->GetAccessLevel() == ZOVVogAccessReadOnly)) oValue = -1.0;
  return 0;
}

// --- initial values

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::InitializeValuesForRange(const ZOVUnicodeString* iRange) {
  const Type type = GetRangeValueType(iRange);
  ZOVIVogParm_var minimum, maximum;
  if (FAILED(GetMinimumValue(minimum, iRange))) return E_FAIL;
  ZOVIParmManipulator_var minimumRange = ManipulatorOf(minimum);
  if (!minimumRange) return E_FAIL;
  const double lo = GetScaledAbsoluteMinimum(iRange), hi = GetScaledAbsoluteMaximum(iRange);
  // Checked before any bound is set: an empty or reversed interval would leave no value to accept.
  if (CompareValues(type, lo, hi) != 1) return E_FAIL;
  // Both manipulators get their bounds before any value is set, because SetValue refuses a value
  // whose parameter has no manipulator.
  if (FAILED(SetInitialRange(iRange, Minimum, minimumRange, lo, hi))) return E_FAIL;
  if (FAILED(GetMaximumValue(maximum, iRange))) return E_FAIL;
  ZOVIParmManipulator_var maximumRange = ManipulatorOf(maximum);
  if (!maximumRange || FAILED(SetInitialRange(iRange, Maximum, maximumRange, lo, hi))) return E_FAIL;
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(GetImpl());
  // The starting values are given without scale and multiplied here, so they fit the absolute
  // limits, which are already scaled.
  const double min = InitializeValues_GetUnscaledMinimum(iRange) * scale;
  const double max = InitializeValues_GetUnscaledMaximum(iRange) * scale;
  if (CompareValues(type, min, max) != 1) return E_FAIL;
  // Setting a value also activates it, so each is switched off right after. The minimum is off
  // before the maximum is set, and so does not limit it. The range ends up inactive and locked,
  // with its starting numbers stored; the "< 0" tests let "unchanged" pass.
  if (SetMinimumValue(min, iRange) < 0 || DeactivateMinimumValue(iRange) < 0 || SetMaximumValue(max, iRange) < 0 ||
      DeactivateMaximumValue(iRange) < 0 || UpdateAccess(iRange, Minimum) < 0 || UpdateAccess(iRange, Maximum) < 0)
    return E_FAIL;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::InitializeValueForSingleParameter(const ZOVUnicodeString& iName) {
  ZOVIVogParm_var single;
  if (FAILED(GetSingleParameterValue(single, &iName))) return E_FAIL;
  ZOVIParmManipulator_var range = ManipulatorOf(single);
  if (!range) return E_FAIL;
  const double lo = GetScaledAbsoluteMinimum(&iName), hi = GetScaledAbsoluteMaximum(&iName);
  if (CompareValues(GetRangeValueType(&iName), lo, hi) != 1) return E_FAIL;
  // The upper bound has to be reachable: for a value of no known type the limits here are 0 and
  // 10, and at scale 1 the starting value of 10 lies exactly on the upper one.
  if (FAILED(range->SetBounds(lo, ZOVVogBoundStrictSoft, hi, ZOVVogBoundInclusiveSoft))) return E_FAIL;
  const double value = 10.0 * ZOVExtremeScaleServices::GetScaleFactor(GetImpl());
  // As with the ranges, the starting value is stored but left inactive, so it filters nothing
  // until it is switched on.
  if (SetSingleParameterValue(value, &iName) < 0 || DeactivateSingleParameterValue(&iName) < 0 ||
      UpdateAccess(&iName, Single) < 0)
    return E_FAIL;
  return 0;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::ValuateOperator(ZOVIVebbDefeatureOpe* iOperator,
                                                               ZOVVebbDefeatureRunOptions* iOptions,
                                                               ZOVSoftwareConfiguration*& ioConfiguration,
                                                               ZOVError*& oError) {
  // The checks come before the test of the pointers, so wrong values get their diagnostic in any
  // case. A null range means the default one; a filter's further values are covered by the
  // additional check.
  if (FAILED(CheckMinAndMaxValues(nullptr)) || FAILED(CheckAdditionalOperatorInputs())) {
    oError = ZOVPrtNewUpdateErrorOfDiagnostic(ZOVMsgCatalog::BuildMessage(kCatalog, "InvalidMinMaxInputs"));
  }
  // This also stops on an error that the caller passed in.
  if (oError) return E_FAIL;
  if (!iOperator || !iOptions || !ioConfiguration) return E_FAIL;
  return InternalValuateOperator(iOperator, iOptions, ioConfiguration, oError);
}

void ZOVEPrtDefeaturingBaseFilterWithRange::SetIndustryContext(int iContext, ZOVSoftwareConfiguration* iConfiguration,
                                                               ZOVGeoFactory* iFactory) {
  double values[12];
  // When the values can't be read, the shared limits keep their previous state.
  if (FAILED(ZOVDeclarativeContext::GetContextIndustryValues(iContext, iConfiguration, iFactory, values))) return;
  _dFilletMinRadius = values[0];
  _dFilletMaxRadius = values[1];
  _dChamferMinChordalLength = values[5];
  _dChamferMaxChordalLength = values[6];
  // The context gives angles in radians, while the filters' limits are in degrees.
  _dDraftMinAngle = values[9] * ZOVRadianToDegree;
  _dDraftMaxAngle = values[10] * ZOVRadianToDegree;
  // The limits widened a little, a minimum only when it is not about 0.
  for (double* minimum : {&_dFilletMinRadius, &_dChamferMinChordalLength, &_dDraftMinAngle})
    if (*minimum >= 0.001) *minimum -= 0.001;
  // Against a strict bound the nominal limit would itself be refused; widened, it fits. A maximum
  // of 45 becomes 45.001, so 45 is accepted, and a minimum of 0.5 becomes 0.499. A minimum under
  // 0.001 is left alone so that it can't turn negative.
  for (double* maximum : {&_dFilletMaxRadius, &_dChamferMaxChordalLength, &_dDraftMaxAngle}) *maximum += 0.001;
}

void ZOVEPrtDefeaturingBaseFilterWithRange::ApplyIndustryLimits(bool iMinimumToo) {
  double low = 0.0, high = 0.0;
  if (FAILED(GetMinMaxValuesForIndustryContext(low, high))) return;
  // The maximum comes first so that the break below can leave the minimum out when it is not
  // wanted.
  for (ValueKind kind : {Maximum, Minimum}) {
    if (kind == Minimum && !iMinimumToo) break;
    ZOVIVogParm_var parm = GetValue(nullptr, kind);
    ZOVIParmManipulator_var manipulator = ManipulatorOf(parm);
    // Both bounds are strict, and a bound of 0 is no exception here, unlike in SetInitialRange.
    if (manipulator) manipulator->SetBounds(low, ZOVVogBoundStrictSoft, high, ZOVVogBoundStrictSoft);
    ZOVIParmAsStored_var stored(parm.get());
    if (!stored) continue;
    const double value = stored->ValueStored();
    // A stored number outside the new bounds is pulled just inside them: with a high limit of
    // 45.001, a maximum of 50 becomes 45.
    if (kind == Maximum && value > high - 0.001) stored->ValuateStored(high - 0.001);
    // Likewise a minimum of 0.2 against a low limit of 0.499 becomes 0.5. Against a low limit of 0
    // the smallest minimum kept is 0.001.
    if (kind == Minimum && value < low + 0.001) stored->ValuateStored(low + 0.001);
  }
}

int ZOVEPrtDefeaturingBaseFilterWithRange::IsRightLevelForNewFilterParameters() {
  ZOVISpecObject_var spec(GetImpl());
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  // A filter that is not yet under a father answers 0. The threshold is the same as in
  // CreateFilter, so change the two together.
  return father && ZOVMfAlgoConfigServices::GetLevel(father, ModifDefeaturing) >= 10 ? 1 : 0;
}

// --- names

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDefaultRangeExternalName() {
  const std::string type = TypeName();
  ZOVUnicodeString name = ReadFromRsc(ZOVUnicodeString(type.c_str()), ZOVUnicodeString("DefaultRange.ExternalName"));
  // IsDefaultRange relies on this name, so this method must not call IsDefaultRange in turn.
  // Without a resource the name is simply "Default".
  return name.GetLengthInByte() == 0 ? ZOVUnicodeString("Default") : name;
}

HRESULT ZOVEPrtDefeaturingBaseFilterWithRange::InitCkeAlias(const ZOVUnicodeString* iRange, ValueKind iKind) {
  if (iKind == NoValue) return E_FAIL;
  ZOVIVogParm_var parm = GetValue(iRange, iKind);
  const std::string type = TypeName();
  if (!parm || !GetImpl() || type.empty()) return E_FAIL;
  std::string name = IsDefaultRange(iRange) ? GetDefaultRangeExternalName().str() : iRange->str();
  // The default range uses its external name in the key: where the resources give none, its
  // minimum is looked up as "Default.MinParameterName".
  name += iKind == Minimum ? ".MinParameterName" : iKind == Maximum ? ".MaxParameterName" : ".SingleValueParameterName";
  return ZOVVogSetNLSNamingInfos(parm.get(), type.c_str(), name.c_str());
}


// --- defaults

std::string ZOVEPrtDefeaturingBaseFilterWithRange::StoredName(const ZOVUnicodeString* iRange, ValueKind iKind,
                                                              bool iActivity) {
  // For a filter of type T and a further range R, the names start with "T_R"; the default range
  // leaves out "_R". A single value is stored under "T_R" and its flag under "T_R_Set". Storing
  // and reading back both use these names, so values stored under an older scheme would no longer
  // be found.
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
    unsigned char active = 0;
    // Each value has its own try block, so an error on the minimum does not keep the maximum from
    // being stored. The method still returns 0 after such an error.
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
  // Both values are switched off first, so neither limits the other while the stored numbers are
  // set one by one.
  DeactivateMaximumValue(iRange);
  ZOVTry {
    for (ValueKind k : {Minimum, Maximum}) {
      double value = 0.0;
      iDefeaturing->GetDoubleAttribute(StoredName(iRange, k, false).c_str(), value);
      // The result is not checked: a number outside the bounds, perhaps the 0.0 of a missing
      // attribute, is refused and the filter keeps its own.
      SetValue(iRange, k, value);
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  // A separate block, so the activities are still restored after an error on the numbers. They
  // come last because switching a value on can change it when it conflicts with the other, and
  // that needs both numbers in place.
  ZOVTry {
    for (ValueKind k : {Minimum, Maximum}) {
      int active = 0;
      iDefeaturing->GetIntegerAttribute(StoredName(iRange, k, true).c_str(), active);
      // Only the low byte of the stored integer counts: 1 switches the value on, 256 would not.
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
  unsigned char active = 0;
  // Number and flag share one block: if writing the number raises an error, the flag is not stored
  // either.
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
  // Switched off before anything is read, so a single value with nothing stored ends up inactive.
  DeactivateSingleParameterValue(&iName);
  double value = 0.0;
  int active = 0;
  ZOVTry {
    iDefeaturing->GetDoubleAttribute(StoredName(&iName, Single, false).c_str(), value);
    SetValue(&iName, Single, value);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  // The flag is read in a block of its own, so it is restored even when the number raised an
  // error.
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
    // Only state 0, an active value, goes on; an inactive or unnamed single value has no
    // description.
    const HRESULT state = iRange ? GetNumberAndActivity(iRange, Single, value) : E_FAIL;
    ZOVIVogParm_var parm = state == 0 ? GetValue(iRange, Single) : ZOVIVogParm_var();
    if (!parm) return none;
    const ZOVUnicodeString quantity = GetTheTypeOfFilteredValue(iRange);
    // A value that applies to all values (read-only) takes them all.
    if (parm->GetAccessLevel() == ZOVVogAccessReadOnly) return GetDescription_AllValuesCriteria(quantity);
    if (parm->GetAccessLevel() == ZOVVogAccessReadWrite)
      return GetDescription_SmallerThanCriteria(quantity, ZOVUnicodeString(Number(value).c_str()));
    return none;
  }
  double min = 0.0, max = 0.0;
  const HRESULT minState = GetNumberAndActivity(iRange, Minimum, min), maxState = GetNumberAndActivity(iRange, Maximum, max);
  if (FAILED(minState) || FAILED(maxState)) return none;
  const ZOVUnicodeString quantity = GetTheTypeOfFilteredValue(iRange);
  const ZOVUnicodeString low(Number(min).c_str()), high(Number(max).c_str());
  ZOVUnicodeString text;
  // State 0 means active and 1 inactive. With a minimum of 2 and a maximum of 10, both active give
  // the "between" text, the minimum alone "bigger than 2", the maximum alone "smaller than 10",
  // and neither the text for all values.
  if (minState == 0 && maxState == 0)
    text = GetDescription_BetweenCriteria(quantity, low, high);
  else if (minState == 0)
    text = GetDescription_BiggerThanCriteria(quantity, low);
  else if (maxState == 0)
    text = GetDescription_SmallerThanCriteria(quantity, high);
  else
    text = GetDescription_AllValuesCriteria(quantity);
  // A text missing from the catalog stays visible: the quantity is shown between question marks
  // instead of an empty description.
  if (text.GetLengthInByte() == 0) text = ZOVUnicodeString(("???" + quantity.str() + "???").c_str());
  return text;
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::AddDescription(CriteriaLogicSeparator iSeparator,
                                                                      const ZOVUnicodeString* iName) {
  if (!iName) return ZOVUnicodeString();
  // These two names denote single values; any other name is described as a range. A new single
  // value must be added here, or it would be looked up as a minimum and a maximum.
  const bool single = *iName == ZOVUnicodeString("WallMaxThickness") || *iName == ZOVUnicodeString("MaxWallThickness");
  const ZOVUnicodeString text = GetDescription(iName, single ? Single : NoValue);
  // Returned without a separator, so an inactive value leaves no dangling "and" or "or" in the
  // description.
  if (text.GetLengthInByte() == 0) return text;
  return GetDescription_CriteriaLogicSeparator(iSeparator) + text;
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_Header() { return GetTheTypeOfFilteredElements(); }

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription_CriteriaLogicSeparator(int iSeparator) {
  if (iSeparator == And) return ZOVUnicodeString((" " + Message("criteria_logic_key_AND", {}).str() + " ").c_str());
  if (iSeparator == Or) return ZOVUnicodeString((" " + Message("criteria_logic_key_OR", {}).str() + " ").c_str());
  // A separator that is neither And nor Or shows as question marks, so the mistake can be seen in
  // the text.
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
  // A null range counts as the default one and takes the first branch, so iRange is not
  // dereferenced then.
  const std::string key = (IsDefaultRange(iRange) ? GetDefaultRangeExternalName().str() : iRange->str()) + ".NameOfRangedValues";
  return ZOVMsgCatalog::BuildMessage(type.c_str(), key.c_str(), ZOVListVal<ZOVUnicodeString>(), "");
}

ZOVUnicodeString ZOVEPrtDefeaturingBaseFilterWithRange::GetDescription() {
  const std::string header = GetDescription_Header().str();
  std::string text = header.empty() ? std::string() : header + ": ";
  const ZOVUnicodeString defaultRange("Default");
  // The further values come right after the default range without a separator, so their texts must
  // bring their own, as those of AddDescription do.
  text += GetDescription(&defaultRange, NoValue).str() + GetAdditionalDescriptions().str();
  // Reached only when header, default range and further values are all empty; the type name then
  // stands in.
  if (text.empty()) text = TypeName().empty() ? "Unknown fiter description" : TypeName();
  return ZOVUnicodeString(text.c_str());
}

// Filter types get this implementation through the two base types named here, one for length
// ranges and one for angle ranges.
ZOVImplementClassExtending(ZOVEPrtDefeaturingBaseFilterWithRange, BOAImplementation, ZOVIPrtDefeaturingFilterWithRange,
                           "DefeaturingBaseFilterWithLengthRange", "DefeaturingBaseFilterWithAngleRange");
ZOVImplementBOA(ZOVIPrtDefeaturingFilterWithRange, ZOVEPrtDefeaturingBaseFilterWithRange);
