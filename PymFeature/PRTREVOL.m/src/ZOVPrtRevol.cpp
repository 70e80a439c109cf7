// The revolution builder: construction and the revolution operations on the shaft's or groove's
// attributes. The shape computation is in ZOVPrtRevolShape.cpp.
#include "ZOVPrtRevol.h"

#include <cmath>
#include <utility>

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtAngularLimit.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtRevolProfile.h"
#include "ZOVISketch.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtModifyAxisNotification.h"
#include "ZOVPrtModifyEndInitNotification.h"
#include "ZOVPrtModifyOuterNotification.h"
#include "ZOVPrtModifySideNotification.h"
#include "ZOVPrtModifyStartInitNotification.h"
#include "ZOVPrtModifyTypeNotification.h"
#include "ZOVPrtModifyUpgradeRevolNotification.h"
#include "ZOVPrtOperatorReuse.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVToleranceServices.h"
#include "ZOVVogTypes.h"

namespace {

// The object held under the key with a value, or empty.
ZOVISpecObject_var Held(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  // An attribute that exists without a value answers like a missing one. Code that needs the
  // difference, as LimitTypeOf and UpgradeToLimits do to find empty limits, asks the attribute
  // access itself.
  ZOVISpecAttrAccess_var access(iOwner);
  if (!access || !iKey || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return access->GetSpecObject(iKey);
}

ZOVIPrtAngularLimit_var LimitUnder(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  return ZOVIPrtAngularLimit_var(Held(iOwner, iKey).get());
}

// The integer attribute of the name; added (an integer) when the feature lacks it and iAdd is set.
ZOVISpecAttrKey* NamedInteger(ZOVBaseUnknown* iOwner, const char* iName, bool iAdd) {
  // The getters pass iAdd false, so reading a flag leaves the feature's attributes as they are;
  // the writers pass true. The key is asked for again after AddAttribute, since the lookup before
  // it found nothing usable. Null is answered when the attribute is missing or could not be added.
  ZOVISpecAttrAccess_var access(iOwner);
  if (!access) return nullptr;
  ZOVISpecAttrKey* key = access->GetAttrKey(iName);
  if (key && access->HasAttribute(key)) return key;
  ZOVISpecObject_var spec(iOwner);
  if (!iAdd || !spec || !spec->AddAttribute(iName, tk_integer, sp_NEUTRAL)) return nullptr;
  key = access->GetAttrKey(iName);
  return key && access->HasAttribute(key) ? key : nullptr;
}

int IntegerOf(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) { return GetAttributeInteger(ZOVISpecAttrAccess_var(iOwner), iKey); }

HRESULT SetIntegerOf(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey, int iValue) {
  return SetAttributeInteger(ZOVISpecAttrAccess_var(iOwner), iKey, iValue);
}

// Gives 0.0 for an empty parameter or one without stored-value access, so a result of 0.0 does not
// tell a missing parameter from a zero one.
double StoredOf(const ZOVIVogParm_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : 0.0;
}

HRESULT StoreIn(const ZOVIVogParm_var& iParm, double iValue) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValuateStored(iValue) : E_FAIL;
}

}  // namespace

ZOVPrtRevol::ZOVPrtRevol(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) { RegisterOperatorManager(); }

void ZOVPrtRevol::RegisterOperatorManager() { ZOVPrtRegisterPrismOperatorManager(GetOwner(), _managerRegistered); }
ZOVPrtRevol::~ZOVPrtRevol() = default;

int ZOVPrtRevol::IsBuildShapeResultReused() { return 1; }

// --- profile ---------------------------------------------------------------------------------

ZOVISpecObject_var ZOVPrtRevol::GetSketch() {
  // A sketch held directly wins over the profile. Otherwise the profile's elements are searched
  // from index 1 and the first that is a sketch is taken: with a surface first and a sketch
  // second, the second is the answer. A profile of surfaces alone gives empty.
  ZOVISpecObject_var sketch = Held(GetOwner(), ZOVKeySetPym::GetKeyRevolSketch());
  if (sketch) return sketch;
  ZOVIPrtProfile_var profile(Held(GetOwner(), ZOVKeySetPym::GetKeyRevolProfile()).get());
  if (!profile) return ZOVISpecObject_var();
  for (int i = 1; i <= profile->GetNbElements(); ++i) {
    ZOVISpecObject_var element;
    profile->GetElement(i, element);
    if (element && ZOVISketch_var(element.get())) return element;
  }
  return ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVPrtRevol::GetProfile() {
  ZOVISpecObject_var profile = Held(GetOwner(), ZOVKeySetPym::GetKeyRevolProfile());
  // The fallback serves a feature that has not gone through MigrateSketchToProfile, so callers may
  // receive a sketch where they expect a profile and must test the interface they need.
  return profile ? profile : GetSketch();
}

void ZOVPrtRevol::MigrateSketchToProfile() {
  ZOVISpecObject_var sketch = Held(GetOwner(), ZOVKeySetPym::GetKeyRevolSketch());
  if (!sketch) return;
  ZOVISpecObject_var spec(GetOwner());
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  if (!prtContainer) return;
  ZOVIPrtPart_var part(prtContainer->GetPart().get());
  ZOVISpecObject_var place = part ? part->GetCurrentTool() : ZOVISpecObject_var();
  if (!place && part) place = part->GetMainTool();
  ZOVIMechanicalFeature_var mechanical(sketch.get());
  if (mechanical && place) mechanical->ChangeMechanicalFather(place);
  ZOVISpecAttrAccess_var access(GetOwner());
  // The direct sketch link is emptied before the profile is stored: Held then no longer finds a
  // sketch under this key, so GetSketch reaches the sketch through the new profile's elements.
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyRevolSketch());
  ZOVIPrtFactory_var factory(container.get());
  ZOVISpecObject_var profile = factory ? factory->CreateProfile() : ZOVISpecObject_var();
  access->SetSpecObject(ZOVKeySetPym::GetKeyRevolProfile(), profile.get(), 0);
  ZOVIDescendants_var children(GetOwner());
  if (children && profile) children->AddChild(profile);
  ZOVIPrtProfile_var prtProfile(profile.get());
  if (prtProfile) prtProfile->AddElement(sketch);
}

void ZOVPrtRevol::ValidateProfile() {
  ZOVIPrtRevolProfile_var profile(ZOVIPrtProfile_var(GetProfile().get()).get());
  int code = 0;
  // Only a negative answer of the check throws. An object that does not offer the revolution
  // profile interface goes through without a check.
  if (profile && profile->CheckProfile(0, code) < 0) ZOVThrow(new ZOVPrtRevolInputError("PrtRevolInp5"));
}

HRESULT ZOVPrtRevol::SetProfile(const ZOVISpecObject_var& iElement) {
  // Conversion comes first, so that a feature still holding its sketch directly has a profile
  // whose elements can be replaced. The new content is checked only after it is stored: when
  // ValidateProfile throws, the profile keeps the new element. An empty element leaves the profile
  // without elements.
  MigrateSketchToProfile();
  ZOVIPrtProfile_var profile(Held(GetOwner(), ZOVKeySetPym::GetKeyRevolProfile()).get());
  if (profile) {
    profile->RemoveAllElements();
    if (iElement) profile->AddElement(iElement);
  }
  ValidateProfile();
  return S_OK;
}

// --- side and outer --------------------------------------------------------------------------

int ZOVPrtRevol::GetSide() { return IntegerOf(GetOwner(), NamedInteger(GetOwner(), strSide, false)); }
int ZOVPrtRevol::GetOuter() { return IntegerOf(GetOwner(), NamedInteger(GetOwner(), strOuter, false)); }

HRESULT ZOVPrtRevol::WriteSide(int iSide) {
  return SetIntegerOf(GetOwner(), NamedInteger(GetOwner(), strSide, true), iSide);
}

HRESULT ZOVPrtRevol::WriteOuter(int iOuter) {
  return SetIntegerOf(GetOwner(), NamedInteger(GetOwner(), strOuter, true), iOuter);
}

HRESULT ZOVPrtRevol::SetSide(int iSide) {
  // The value is written first so that whoever receives the notification reads the new side. The
  // notification is sent even when the write fails; only the return code tells. SetOuter works the
  // same way.
  HRESULT rc = WriteSide(iSide);
  ZOVPrtNotify<ZOVPrtModifySideNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtRevol::SetOuter(int iOuter) {
  HRESULT rc = WriteOuter(iOuter);
  ZOVPrtNotify<ZOVPrtModifyOuterNotification>(GetOwner());
  return rc;
}

// --- axis ------------------------------------------------------------------------------------

ZOVISpecObject_var ZOVPrtRevol::GetAxis() { return Held(GetOwner(), ZOVKeySetPym::GetKeyRevolAxis()); }

ZOVISpecObject_var ZOVPrtRevol::GetAxisElement() {
  // Empty has two causes here: no axis sub-feature, or one whose direction element is not set.
  // GetAxis tells them apart; GetAxisLine treats both alike and turns to the sketch's own axis.
  ZOVIPrtAxis1_var axis(GetAxis().get());
  ZOVISpecObject_var element;
  if (axis) axis->GetDirectionElement(element);
  return element;
}

void ZOVPrtRevol::EnsureAxis() {
  if (GetAxis()) return;
  ZOVISpecObject_var spec(GetOwner());
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtFactory_var factory(container.get());
  ZOVISpecObject_var axis = factory ? factory->CreateAxis1() : ZOVISpecObject_var();
  ZOVISpecAttrAccess_var access(GetOwner());
  // A failed creation leaves the feature as it was, which is why the callers ask for the axis
  // again and answer E_FAIL when it is still missing.
  if (!access || !axis) return;
  access->SetSpecObject(ZOVKeySetPym::GetKeyRevolAxis(), axis.get(), 0);
  ZOVIDescendants_var children(GetOwner());
  if (children) children->AddChild(axis);
}

HRESULT ZOVPrtRevol::SetAxisElement(const ZOVISpecObject_var& iElement) {
  EnsureAxis();
  ZOVIPrtAxis1_var axis(GetAxis().get());
  if (!axis) return E_FAIL;
  axis->SetDirectionElement(iElement);
  ZOVPrtNotify<ZOVPrtModifyAxisNotification>(GetOwner());
  return S_OK;
}

HRESULT ZOVPrtRevol::ReverseAxis() {
  // The turning sense is kept on the axis sub-feature, so one is made even when the revolution
  // turns about its sketch's own axis and no direction element is set.
  EnsureAxis();
  ZOVIPrtAxis1_var axis(GetAxis().get());
  if (!axis) return E_FAIL;
  axis->Reverse();
  ZOVPrtNotify<ZOVPrtModifyAxisNotification>(GetOwner());
  return S_OK;
}

int ZOVPrtRevol::GetAxisReversed() {
  ZOVIPrtAxis1_var axis(GetAxis().get());
  return axis ? axis->IsReversed() : 0;
}

// --- angles ----------------------------------------------------------------------------------

namespace {

// The angular limit of the key when the revolution keeps its angles in its limits (switch
// prt_revol_upto, both limits held), else empty: the angles are then the two parameters'.
bool HoldsLimitsOf(ZOVBaseUnknown* iOwner) {
  // Both limits are needed: with one limit held, or with the switch off, the two angles are read
  // from and written to the parameters.
  return ZOVPrtSwitch(ZOVSwitch_prt_revol_upto) && Held(iOwner, ZOVKeySetPym::GetKeyRevolEndLimit()) &&
         Held(iOwner, ZOVKeySetPym::GetKeyRevolStartLimit());
}

ZOVIPrtAngularLimit_var AngleLimit(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  return HoldsLimitsOf(iOwner) ? LimitUnder(iOwner, iKey) : ZOVIPrtAngularLimit_var();
}

ZOVIVogParm_var AngleParm(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iLimitKey, ZOVISpecAttrKey* iAngleKey) {
  // Getters and setters both come through here, so an angle is written to the place it is read
  // from. When HoldsLimitsOf changes its answer, as it can once UpgradeToLimits has stored both
  // limits, the same calls move from the parameters to the limits.
  ZOVIPrtAngularLimit_var limit = AngleLimit(iOwner, iLimitKey);
  ZOVIVogParm_var parm;
  if (limit) return limit->GetAngleParm(parm);
  return ZOVIVogParm_var(Held(iOwner, iAngleKey).get());
}

}  // namespace

bool ZOVPrtRevol::HoldsLimits() { return HoldsLimitsOf(GetOwner()); }

ZOVIVogParm_var ZOVPrtRevol::GetEndAngleParm() {
  return AngleParm(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit(), ZOVKeySetPym::GetKeyRevolEndAngle());
}
ZOVIVogParm_var ZOVPrtRevol::GetStartAngleParm() {
  return AngleParm(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit(), ZOVKeySetPym::GetKeyRevolStartAngle());
}
double ZOVPrtRevol::GetEndAngle() { return StoredOf(GetEndAngleParm()); }
double ZOVPrtRevol::GetStartAngle() { return StoredOf(GetStartAngleParm()); }
HRESULT ZOVPrtRevol::SetEndAngle(double iAngle) { return StoreIn(GetEndAngleParm(), iAngle); }
HRESULT ZOVPrtRevol::SetStartAngle(double iAngle) { return StoreIn(GetStartAngleParm(), iAngle); }

void ZOVPrtRevol::CheckAngles() {
  // The check goes on only when both limit types are 0; any other value on either side, including
  // the -1 of LimitTypeOf, ends it here.
  if (GetEndLimitType() != 0 || GetStartLimitType() != 0) return;
  const double start = GetStartAngle(), end = GetEndAngle();
  // The revolution runs from -start to end, so the swept turn is the sum, in degrees. Start 30 and
  // end -30 give 0 and PrtRevolInp1; 90 and 310 give 400, which is 40 over a turn, and
  // PrtRevolInp4.
  const double total = start + end;
  const double tolerance = ZOVToleranceServices(GetOwner()).GetToleranceForDegAngles(1);
  const char* key = nullptr;
  // Tested first because a NaN total fails every comparison below and would pass as a valid angle.
  if (!std::isfinite(total)) key = "PrtRevolInp4";
  else if (std::fabs(total) < tolerance) key = "PrtRevolInp1";
  else {
    // A whole turn is accepted within the tolerance only when positive: 360 gives d = 0 and
    // passes, -360 gives the same d but a negative total and is refused. A smaller negative total
    // such as -90 gives d = -270 and passes.
    const double d = std::fabs(total) - 360.0;
    if (d >= tolerance || (std::fabs(d) < tolerance && total < 0)) key = "PrtRevolInp4";
  }
  if (!key) return;
  // A feature of revolution level 3 or less is given a whole turn back; newer ones keep the user's
  // angles.
  if (ZOVMfAlgoConfigServices::GetLevel(GetOwner(), ModifRevol1) <= 3) {
    // The angles are reset before the throw, so the feature already holds 360 and 0 when the error
    // reaches the caller.
    SetEndAngle(360.0);
    SetStartAngle(0.0);
  }
  ZOVThrow(new ZOVPrtRevolInputError(key));
}

// --- thin solid ------------------------------------------------------------------------------

HRESULT ZOVPrtRevol::GetThickThin1Parm(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var(Held(GetOwner(), ZOVKeySetPym::GetKeyRevolThickThin1()).get());
  return oParm ? S_OK : E_FAIL;
}
HRESULT ZOVPrtRevol::GetThickThin2Parm(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var(Held(GetOwner(), ZOVKeySetPym::GetKeyRevolThickThin2()).get());
  return oParm ? S_OK : E_FAIL;
}
HRESULT ZOVPrtRevol::GetThickThin1(double& oThickness) {
  ZOVIVogParm_var parm;
  GetThickThin1Parm(parm);
  oThickness = StoredOf(parm);
  return S_OK;
}
HRESULT ZOVPrtRevol::GetThickThin2(double& oThickness) {
  ZOVIVogParm_var parm;
  GetThickThin2Parm(parm);
  oThickness = StoredOf(parm);
  return S_OK;
}
HRESULT ZOVPrtRevol::SetThickThin1(double iThickness) {
  ZOVIVogParm_var parm;
  GetThickThin1Parm(parm);
  return StoreIn(parm, iThickness);
}
HRESULT ZOVPrtRevol::SetThickThin2(double iThickness) {
  ZOVIVogParm_var parm;
  GetThickThin2Parm(parm);
  return StoreIn(parm, iThickness);
}
HRESULT ZOVPrtRevol::GetNeutralFiber(int& oValue) {
  oValue = IntegerOf(GetOwner(), ZOVKeySetPym::GetKeyRevolNeutralFiber());
  return S_OK;
}
HRESULT ZOVPrtRevol::SetNeutralFiber(int iValue) {
  return SetIntegerOf(GetOwner(), ZOVKeySetPym::GetKeyRevolNeutralFiber(), iValue);
}
HRESULT ZOVPrtRevol::GetMergeThin(int& oValue) {
  oValue = IntegerOf(GetOwner(), ZOVKeySetPym::GetKeyRevolMergeThin());
  return S_OK;
}
HRESULT ZOVPrtRevol::SetMergeThin(int iValue) {
  // The flag is stored before the profile is checked and stays stored when the check throws.
  // SetThin works the same way; SetNeutralFiber writes without a check.
  HRESULT rc = SetIntegerOf(GetOwner(), ZOVKeySetPym::GetKeyRevolMergeThin(), iValue);
  ValidateProfile();
  return rc;
}
HRESULT ZOVPrtRevol::GetThin(int& oValue) {
  oValue = IntegerOf(GetOwner(), ZOVKeySetPym::GetKeyRevolThin());
  return S_OK;
}
HRESULT ZOVPrtRevol::SetThin(int iValue) {
  HRESULT rc = SetIntegerOf(GetOwner(), ZOVKeySetPym::GetKeyRevolThin(), iValue);
  ValidateProfile();
  return rc;
}

// --- limits ----------------------------------------------------------------------------------

ZOVISpecObject_var ZOVPrtRevol::GetEndLimit() { return Held(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit()); }
ZOVISpecObject_var ZOVPrtRevol::GetStartLimit() { return Held(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit()); }

namespace {

// -1 without a limit held (the angles are the parameters'), 0 when both limit attributes exist
// empty, else the limit's type.
int LimitTypeOf(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iOwner);
  ZOVISpecAttrKey* endKey = ZOVKeySetPym::GetKeyRevolEndLimit();
  ZOVISpecAttrKey* startKey = ZOVKeySetPym::GetKeyRevolStartLimit();
  // Both attributes present but empty is tested before the switch, so such a feature answers 0
  // with the switch off too. UpgradeToLimits starts from this same state.
  if (access && access->HasAttribute(endKey) && access->HasAttribute(startKey) &&
      !access->TestAttributeValue(endKey) && !access->TestAttributeValue(startKey))
    return 0;
  if (!ZOVPrtSwitch(ZOVSwitch_prt_revol_upto)) return -1;
  // Each side is looked at alone here: with only the end limit held, the end side gives its type
  // and the start side -1, although the angles then still come from the parameters.
  ZOVIPrtAngularLimit_var limit = LimitUnder(iOwner, iKey);
  return limit ? limit->GetLimitType() : -1;
}

}  // namespace

int ZOVPrtRevol::GetEndLimitType() { return LimitTypeOf(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit()); }
int ZOVPrtRevol::GetStartLimitType() { return LimitTypeOf(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit()); }

ZOVISpecObject_var ZOVPrtRevol::GetEndLimitElement() {
  // Unlike the angles, a limit's element and offset are read without asking the switch or the
  // other limit.
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit());
  return limit ? limit->GetLimitInit() : ZOVISpecObject_var();
}
ZOVISpecObject_var ZOVPrtRevol::GetStartLimitElement() {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit());
  return limit ? limit->GetLimitInit() : ZOVISpecObject_var();
}
double ZOVPrtRevol::GetEndOffset() {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit());
  return limit ? limit->GetOffset() : 0.0;
}
double ZOVPrtRevol::GetStartOffset() {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit());
  return limit ? limit->GetOffset() : 0.0;
}

HRESULT ZOVPrtRevol::SetEndLimitType(int iType) {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit());
  // With no limit held the type has nowhere to go: the call answers E_FAIL, but the notification
  // is still sent. The start side and the two element setters below follow the same pattern.
  if (limit) limit->SetLimitType(iType);
  ZOVPrtNotify<ZOVPrtModifyTypeNotification>(GetOwner());
  return limit ? S_OK : E_FAIL;
}
HRESULT ZOVPrtRevol::SetStartLimitType(int iType) {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit());
  if (limit) limit->SetLimitType(iType);
  ZOVPrtNotify<ZOVPrtModifyTypeNotification>(GetOwner());
  return limit ? S_OK : E_FAIL;
}
HRESULT ZOVPrtRevol::SetEndLimitElement(const ZOVISpecObject_var& iElement) {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit());
  if (limit) limit->SetLimitInit(iElement);
  ZOVPrtNotify<ZOVPrtModifyEndInitNotification>(GetOwner());
  return limit ? S_OK : E_FAIL;
}
HRESULT ZOVPrtRevol::SetStartLimitElement(const ZOVISpecObject_var& iElement) {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit());
  if (limit) limit->SetLimitInit(iElement);
  ZOVPrtNotify<ZOVPrtModifyStartInitNotification>(GetOwner());
  return limit ? S_OK : E_FAIL;
}
HRESULT ZOVPrtRevol::SetEndOffset(double iOffset) {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolEndLimit());
  return limit ? limit->SetOffset(iOffset) : E_FAIL;
}
HRESULT ZOVPrtRevol::SetStartOffset(double iOffset) {
  ZOVIPrtAngularLimit_var limit = LimitUnder(GetOwner(), ZOVKeySetPym::GetKeyRevolStartLimit());
  return limit ? limit->SetOffset(iOffset) : E_FAIL;
}

// A feature whose two limit attributes exist empty keeps its angles in parameters: it gets two new
// limit sub-features holding those angles. Answers E_FAIL then (the upgrade was tried), else S_OK.
HRESULT ZOVPrtRevol::UpgradeToLimits() {
  ZOVISpecAttrAccess_var access(GetOwner());
  ZOVISpecAttrKey* endKey = ZOVKeySetPym::GetKeyRevolEndLimit();
  ZOVISpecAttrKey* startKey = ZOVKeySetPym::GetKeyRevolStartLimit();
  // Only a feature with both attributes present and both empty goes on; one limit already stored
  // is enough to leave it unchanged with S_OK.
  if (!access || !access->HasAttribute(endKey) || !access->HasAttribute(startKey) ||
      access->TestAttributeValue(endKey) || access->TestAttributeValue(startKey))
    return S_OK;
  // The angles are read before the limits are stored, because with the switch set and both limits
  // held GetStartAngle and GetEndAngle read the limits instead of the parameters. With start 10
  // and end 90 in the parameters, these two numbers are what the new limits receive below.
  const double start = GetStartAngle(), end = GetEndAngle();
  ZOVIMechanicalProperties_var properties(GetOwner());
  // An inactive feature, or one without mechanical properties, keeps its empty limits, and no
  // notification is sent.
  if (!properties || properties->IsInactive()) return E_FAIL;
  ZOVISpecObject_var spec(GetOwner());
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtFactory_var factory(container.get());
  if (factory) {
    ZOVISpecObject_var endLimit(factory->CreateRevolLimit(0.0, "").get());
    ZOVISpecObject_var startLimit(factory->CreateRevolLimit(0.0, "").get());
    ZOVIDescendants_var children(GetOwner());
    for (auto [key, limit] : {std::make_pair(startKey, startLimit), std::make_pair(endKey, endLimit)}) {
      if (!limit || access->TestAttributeValue(key)) continue;
      access->SetSpecObject(key, limit.get(), 0);
      if (children) children->AddChild(limit);
    }
    // By now the setters reach the new limits when HoldsLimitsOf is true; otherwise they write the
    // same values back to the parameters.
    SetStartAngle(start);
    SetEndAngle(end);
  }
  ZOVPrtNotify<ZOVPrtModifyUpgradeRevolNotification>(GetOwner());
  return E_FAIL;
}
