// The prism builder: construction and the prism operations on the pad's or pocket's attributes.
// The shape computation is in ZOVPrtPrismShape.cpp.
#include "ZOVPrtPrism.h"
#include "ZOVPrtOperatorReuse.h"

#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSketch.h"
#include "ZOVISketch.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVIVogType.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtModifyDirectionNotification.h"
#include "ZOVPrtModifyEndInitNotification.h"
#include "ZOVPrtModifyEndTypeNotification.h"
#include "ZOVPrtModifyOuterNotification.h"
#include "ZOVPrtModifySideNotification.h"
#include "ZOVPrtModifyStartInitNotification.h"
#include "ZOVPrtModifyStartTypeNotification.h"
#include "ZOVPrtModifySymNotification.h"
#include "ZOVPrtPrismOperatorManager.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSkmRestrictedServices.h"
#include "ZOVVogTypes.h"

namespace {

// The object held under the key, or empty (missing attribute, no value, no access).
ZOVISpecObject_var ObjectUnder(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  // The order matters: the value is tested once the attribute is known to exist, and the object is
  // read once a value is known to be there.
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return iAccess->GetSpecObject(iKey);
}

// The integer attribute of that name, added (kind integer) when the feature lacks it.
ZOVISpecAttrKey* FindOrAddInteger(ZOVBaseUnknown* iOwner, const char* iName) {
  ZOVISpecAttrAccess_var access(iOwner);
  if (!access) return nullptr;
  ZOVISpecAttrKey* key = access->GetAttrKey(iName);
  // A key by itself is not enough; the attribute must also exist on this feature.
  if (key && access->HasAttribute(key)) return key;
  ZOVISpecObject_var spec(iOwner);
  if (!spec || !spec->AddAttribute(iName, tk_integer, sp_NEUTRAL)) return nullptr;
  // The key is looked up again because the first lookup was made before the attribute was added.
  key = access->GetAttrKey(iName);
  return key && access->HasAttribute(key) ? key : nullptr;
}

// A missing access, key or attribute reads as 0, so callers cannot tell it from a stored 0.
int ReadInteger(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iOwner);
  int value = 0;
  if (access && iKey && access->HasAttribute(iKey)) access->GetIntegerValue(iKey, value);
  return value;
}

// Fails without an access or a key; otherwise the result is that of SetInteger. No notification is
// sent at this level, so the setters that need one send it themselves.
HRESULT WriteInteger(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey, int iValue) {
  ZOVISpecAttrAccess_var access(iOwner);
  if (!access || !iKey) return E_FAIL;
  return access->SetInteger(iKey, iValue);
}

}  // namespace

ZOVPrtPrism::ZOVPrtPrism(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) { RegisterOperatorManager(); }

void ZOVPrtPrism::RegisterOperatorManager() { ZOVPrtRegisterPrismOperatorManager(GetOwner(), _managerRegistered); }

ZOVPrtPrism::~ZOVPrtPrism() = default;

int ZOVPrtPrism::IsBuildShapeResultReused() { return 1; }

// Builds the objects a new pad or pocket refers to, and then, in a second stage, stores them under
// their keys and makes them children of the feature. Without a factory nothing is created.
void ZOVPrtPrism::InitSpecification(const ZOVUnicodeString& iTypeName) {
  // The direction feature serves as the mark of an initialised feature: a second call returns here
  // and does not replace the limits, the profile or the axis.
  if (GetDirectionFeature()) return;
  ZOVBaseUnknown* owner = GetOwner();
  ZOVISpecObject_var spec(owner);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtFactory_var factory(container.get());
  if (!factory) return;
  // Every type name other than strPad gets strDepth, not just the pocket's.
  const char* parmName = iTypeName == strPad ? strLength : strDepth;

  // The two limits, their length parameters tied by the symmetry relation.
  ZOVISpecObject_var limits[2];
  ZOVIVogParm_var lengths[2];
  // Index 0 is the first limit, stored below as the end limit; index 1 is the second, stored as
  // the start limit. The arrays limits, lengths and aliases share this order.
  const char* aliases[2] = {strFirstLimit, strSecondLimit};
  for (int i = 0; i < 2; ++i) {
    ZOVIPrismLimit_var made = factory->CreatePrismLimit(0.0, parmName);
    limits[i] = ZOVISpecObject_var(made.get());
    ZOVIAlias_var alias(made.get());
    if (alias) alias->SetAlias(aliases[i]);
    ZOVIPrtLimit_var limit(made.get());
    if (limit) limit->GetLengthParm(lengths[i]);
  }
  ZOVISpecObject_var profile = factory->CreateProfile();
  // The profile has to exist before the axis, which takes it as direction element; the six zeros
  // are mere starting values.
  ZOVISpecObject_var axis = factory->CreateAxis1(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  ZOVIPrtAxis1_var axisItf(axis.get());
  if (axisItf) {
    axisItf->SetDirectionElement(profile);
    // A pocket starts with the axis turned, so from the same profile its direction is opposite to
    // a pad's.
    if (iTypeName == strPocket) axisItf->Reverse();
  }
  ZOVIAlias_var axisAlias(axis.get());
  if (axisAlias) axisAlias->SetAlias(strDirection);

  ZOVISpecObject_var relation, thickness[2];
  ZOVIVogRelationFactory_var relations(container.get());
  ZOVIVogParmFactory_var parms(container.get());
  if (relations && parms) {
    // Factor 1.0 and offset 0.0 tie the two lengths as equals: a length of 20 goes with 1.0 * 20 +
    // 0.0 = 20. IsSymmetric later reads the activation of this relation.
    ZOVIVogRelation_var made = relations->CreateFactorOffsetRelation(strSymRel, "comment", "family", lengths[0].get(),
                                                                    lengths[1].get(), 1.0, 0.0);
    relation = ZOVISpecObject_var(made.get());
    const char* names[2] = {strThickThin1, strThickThin2};
    for (int i = 0; i < 2; ++i) {
      // Both thicknesses start at 0.0. They are created only if the relation factory is present as
      // well as the parameter factory.
      ZOVIVogParm_var t = parms->CreateLength(names[i], 0.0);
      ZOVIAlias_var alias(t.get());
      if (alias) alias->SetAlias(names[i]);
      thickness[i] = ZOVISpecObject_var(t.get());
    }
  }

  ZOVISpecAttrAccess_var access(owner);
  ZOVIDescendants_var children(owner);
  // One table drives both loops below, so an object stored under a key is also added as a child. A
  // new held object needs an entry here; entries left empty, such as the relation without its
  // factory, are skipped.
  const std::pair<ZOVISpecAttrKey*, ZOVISpecObject_var> held[] = {
      {ZOVKeySetPym::GetKeyPrismDirection(), axis},       {ZOVKeySetPym::GetKeyPrismEndLimit(), limits[0]},
      {ZOVKeySetPym::GetKeyPrismStartLimit(), limits[1]}, {ZOVKeySetPym::GetKeyPrismSymRel(), relation},
      {ZOVKeySetPym::GetKeyPrismProfile(), profile},      {ZOVKeySetPym::GetKeyPrismThickThin1(), thickness[0]},
      {ZOVKeySetPym::GetKeyPrismThickThin2(), thickness[1]}};
  if (access)
    for (const auto& h : held)
      if (h.second) access->SetSpecObject(h.first, h.second.get(), 0);
  if (children)
    for (const auto& h : held)
      if (h.second) children->AddChild(h.second);
  ZOVMfAlgoConfigServices::CreateConfigurationData(owner);
}

// ---------------------------------------------------------------------------------------------
// Direction

ZOVISpecObject_var ZOVPrtPrism::GetDirectionFeature() {
  return ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyPrismDirection());
}

// Without an axis the answer is the X direction (1, 0, 0). This getter can also write: when
// reading the axis throws, it puts the profile's normal back into the axis.
ZOVMathDirection ZOVPrtPrism::GetDirection() {
  ZOVMathDirection direction(1.0, 0.0, 0.0);
  ZOVIPrtAxis1_var axis(GetDirectionFeature().get());
  if (!axis) return direction;
  try {
    ZOVMathVector v;
    axis->GetDirection(v);
    direction.SetCoord(v.GetX(), v.GetY(), v.GetZ());
  } catch (ZOVError* e) {
    // An axis that cannot be read takes the profile's normal again.
    e->Flush();
    // SetCoord is inside the try block too, so the default is set again before the profile is
    // asked. It stays the answer if there is no profile or no sketch plane.
    direction = ZOVMathDirection(1.0, 0.0, 0.0);
    ZOVIPrtProfile_var profile(GetProfile().get());
    ZOVPlane_var plane;
    if (profile && SUCCEEDED(profile->GetSketchPlane(plane)) && plane) {
      direction = plane->GetNormal();
      // Goes through the setter, so the axis is changed and the direction notification is sent
      // during what looks to the caller like a read.
      SetDirection(direction);
    }
  }
  return direction;
}

ZOVISpecObject_var ZOVPrtPrism::GetDirectionElement() {
  ZOVIPrtAxis1_var axis(GetDirectionFeature().get());
  ZOVISpecObject_var element;
  if (axis) axis->GetDirectionElement(element);
  return element;
}

int ZOVPrtPrism::IsReversed() {
  ZOVIPrtAxis1_var axis(GetDirectionFeature().get());
  return axis ? axis->IsReversed() : 0;
}

// The notification follows the change, so receivers find the new element on the axis. It does not
// depend on rc, which is handed to the caller. SetDirection and Reverse work the same way.
HRESULT ZOVPrtPrism::SetDirectionElement(const ZOVISpecObject_var& iElement) {
  ZOVIPrtAxis1_var axis(GetDirectionFeature().get());
  if (!axis) return E_FAIL;
  HRESULT rc = axis->SetDirectionElement(iElement);
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtPrism::SetDirection(const ZOVMathDirection& iDirection) {
  ZOVIPrtAxis1_var axis(GetDirectionFeature().get());
  if (!axis) return E_FAIL;
  HRESULT rc = axis->SetDirection(iDirection);
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtPrism::Reverse() {
  ZOVIPrtAxis1_var axis(GetDirectionFeature().get());
  if (!axis) return E_FAIL;
  HRESULT rc = axis->Reverse();
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(GetOwner());
  return rc;
}

// ---------------------------------------------------------------------------------------------
// Profile and sketch

ZOVISpecObject_var ZOVPrtPrism::GetProfile() {
  // A feature can still hold its sketch directly, without a profile; the sketch then stands in for
  // the profile. GetSketch reads the profile key itself and does not call back here, so the two
  // methods cannot recurse.
  ZOVISpecObject_var profile = ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyPrismProfile());
  return profile ? profile : GetSketch();
}

// The directly held sketch has priority; otherwise the profile is searched and its first sketch is
// returned. The result is empty if neither gives one.
ZOVISpecObject_var ZOVPrtPrism::GetSketch() {
  ZOVISpecAttrAccess_var access(GetOwner());
  ZOVISpecObject_var sketch = ObjectUnder(access, ZOVKeySetPym::GetKeyPrismSketch());
  if (sketch) return sketch;
  ZOVIPrtProfile_var profile(ObjectUnder(access, ZOVKeySetPym::GetKeyPrismProfile()).get());
  if (!profile) return ZOVISpecObject_var();
  int n = profile->GetNbElements();
  // Elements are numbered from 1 to n. With a line, sketch A and sketch B in that order, element 1
  // is passed over and A is returned.
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var element;
    profile->GetElement(i, element);
    if (element && ZOVISketch_var(element.get())) return element;
  }
  return ZOVISpecObject_var();
}

// Replaces the whole content of the profile by one element. An empty element just clears the
// profile and counts as success.
HRESULT ZOVPrtPrism::SetProfileElement(const ZOVISpecObject_var& iElement) {
  // Must come before the profile lookup: a feature that still holds its sketch directly gets its
  // profile here, and without that profile the method would end in E_FAIL.
  MigrateSketchToProfile();
  ZOVIPrtProfile_var profile(ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyPrismProfile()).get());
  if (!profile) return E_FAIL;
  profile->RemoveAllElements();
  if (!iElement) return S_OK;
  HRESULT rc = profile->AddElement(iElement);
  ZOVISketch_var sketch(iElement.get());
  // Only an element that is both a ZOVISketch and a ZOVIPrtSketch is asked for its support
  // orientation. The answer -1 turns the direction; another value or a failed query leaves it
  // alone. The value returned remains that of AddElement.
  if (sketch && ZOVIPrtSketch_var(iElement.get())) {
    int orientation = 0;
    if (SUCCEEDED(ZOVSkmRestrictedServices::GetSupportOrientation(sketch, orientation)) && orientation == -1)
      Reverse();
  }
  return rc;
}

// Moves a sketch held directly by the feature into a new profile. Nothing happens when the sketch
// key holds no object, so callers need not test for it first.
void ZOVPrtPrism::MigrateSketchToProfile() {
  ZOVBaseUnknown* owner = GetOwner();
  ZOVISpecAttrAccess_var access(owner);
  ZOVISpecObject_var sketch = ObjectUnder(access, ZOVKeySetPym::GetKeyPrismSketch());
  if (!sketch) return;
  ZOVISpecObject_var spec(owner);
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIPrtPart_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVISpecObject_var place = part ? part->GetCurrentTool() : ZOVISpecObject_var();
  // The current tool is preferred and the main tool taken when there is none. If neither is found,
  // the sketch keeps its mechanical father.
  if (!place && part) place = part->GetMainTool();
  ZOVIMechanicalFeature_var mechanical(sketch.get());
  if (mechanical && place) mechanical->ChangeMechanicalFather(place);
  // Once this key is empty, GetSketch finds the sketch by searching the profile, and a further
  // migration returns at its first test.
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyPrismSketch());
  // A new profile receives the sketch.
  ZOVIPrtFactory_var factory(container.get());
  ZOVISpecObject_var profile = factory ? factory->CreateProfile() : ZOVISpecObject_var();
  if (!profile) return;
  access->SetSpecObject(ZOVKeySetPym::GetKeyPrismProfile(), profile, 0);
  ZOVIDescendants_var children(owner);
  if (children) children->AddChild(profile);
  ZOVIPrtProfile_var profileItf(profile.get());
  if (profileItf) profileItf->AddElement(sketch);
  ZOVIPrtAxis1_var axis(GetDirectionFeature().get());
  ZOVISpecObject_var directionElement = GetDirectionElement();
  // An axis that followed a profile must follow the new one. An axis directed by another kind of
  // element, or by none, keeps its direction.
  if (axis && directionElement && ZOVIPrtProfile_var(directionElement.get())) axis->SetDirectionElement(profile);
}

// ---------------------------------------------------------------------------------------------
// Limits

namespace {
// The handle is empty for an empty object and for one that is not a limit, so the callers' single
// test covers both cases.
ZOVIPrtLimit_var LimitOf(const ZOVISpecObject_var& iLimit) { return ZOVIPrtLimit_var(iLimit.get()); }
}  // namespace

// Returns the held object itself, but only if it answers the limit interface; another object under
// the key counts as no limit.
ZOVISpecObject_var ZOVPrtPrism::GetEndLimit() {
  ZOVISpecObject_var limit = ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyPrismEndLimit());
  return LimitOf(limit) ? limit : ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVPrtPrism::GetStartLimit() {
  ZOVISpecObject_var limit = ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyPrismStartLimit());
  return LimitOf(limit) ? limit : ZOVISpecObject_var();
}

int ZOVPrtPrism::GetEndType() {
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  // -1 stands for a missing limit because 0 is a valid limit type.
  return limit ? limit->GetLimitType() : -1;
}

int ZOVPrtPrism::GetStartType() {
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  return limit ? limit->GetLimitType() : -1;
}

double ZOVPrtPrism::GetEndLength() {
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  // A missing limit also gives 0.0, so a zero length does not prove that the limit exists; a type
  // of -1 shows that it does not.
  return limit ? limit->GetLength() : 0.0;
}

double ZOVPrtPrism::GetStartLength() {
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  return limit ? limit->GetLength() : 0.0;
}

double ZOVPrtPrism::GetEndOffset() {
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  return limit ? limit->GetOffset() : 0.0;
}

double ZOVPrtPrism::GetStartOffset() {
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  return limit ? limit->GetOffset() : 0.0;
}

ZOVISpecObject_var ZOVPrtPrism::GetEndElement() {
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  return limit ? limit->GetLimitInit() : ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVPrtPrism::GetStartElement() {
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  return limit ? limit->GetLimitInit() : ZOVISpecObject_var();
}

// Changes the limiting element and not the limit type. Start and end send different notification
// classes, so receivers can tell which side changed.
HRESULT ZOVPrtPrism::SetEndElement(const ZOVISpecObject_var& iElement) {
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  if (!limit) return E_FAIL;
  HRESULT rc = limit->SetLimitInit(iElement);
  ZOVPrtNotify<ZOVPrtModifyEndInitNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtPrism::SetStartElement(const ZOVISpecObject_var& iElement) {
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  if (!limit) return E_FAIL;
  HRESULT rc = limit->SetLimitInit(iElement);
  ZOVPrtNotify<ZOVPrtModifyStartInitNotification>(GetOwner());
  return rc;
}

// The offset goes to the limit alone: symmetry ties the lengths, not the offsets, and this setter
// sends no notification itself.
HRESULT ZOVPrtPrism::SetEndOffset(double iOffset) {
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  return limit ? limit->SetOffset(iOffset) : E_FAIL;
}

HRESULT ZOVPrtPrism::SetStartOffset(double iOffset) {
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  return limit ? limit->SetOffset(iOffset) : E_FAIL;
}

HRESULT ZOVPrtPrism::SetEndLength(double iLength) {
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  if (!limit) return E_FAIL;
  HRESULT rc = limit->SetLength(iLength);
  // While symmetry is active both limits are written here: SetEndLength(20) puts 20 on the end and
  // 20 on the start. The caller gets the result for the end limit.
  if (IsSymmetric()) {
    ZOVIPrtLimit_var other = LimitOf(GetStartLimit());
    if (other) other->SetLength(iLength);
  }
  return rc;
}

HRESULT ZOVPrtPrism::SetStartLength(double iLength) {
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  if (!limit) return E_FAIL;
  HRESULT rc = limit->SetLength(iLength);
  // Mirrors SetEndLength, so with active symmetry either length can be the one edited and the
  // other follows.
  if (IsSymmetric()) {
    ZOVIPrtLimit_var other = LimitOf(GetEndLimit());
    if (other) other->SetLength(iLength);
  }
  return rc;
}

HRESULT ZOVPrtPrism::SetEndType(int iType) {
  // Symmetry is kept for type 0 alone. Setting type 2 on a symmetric prism first deactivates the
  // relation and notifies it, then sets the type and sends the end type notification. Type 0 goes
  // straight to the limit.
  if (iType != 0 && IsSymmetric()) {
    SetSymmetryActive(0);
    ZOVPrtNotify<ZOVPrtModifySymNotification>(GetOwner());
  }
  ZOVIPrtLimit_var limit = LimitOf(GetEndLimit());
  if (!limit) return E_FAIL;
  HRESULT rc = limit->SetLimitType(iType);
  ZOVPrtNotify<ZOVPrtModifyEndTypeNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtPrism::SetStartType(int iType) {
  // Either side's change to a non-zero type ends the symmetry, so the start limit needs the same
  // step, again before its type is changed.
  if (iType != 0 && IsSymmetric()) {
    SetSymmetryActive(0);
    ZOVPrtNotify<ZOVPrtModifySymNotification>(GetOwner());
  }
  ZOVIPrtLimit_var limit = LimitOf(GetStartLimit());
  if (!limit) return E_FAIL;
  HRESULT rc = limit->SetLimitType(iType);
  ZOVPrtNotify<ZOVPrtModifyStartTypeNotification>(GetOwner());
  return rc;
}

// ---------------------------------------------------------------------------------------------
// Symmetry

namespace {
ZOVIVogRelation_var SymmetryRelationOf(ZOVBaseUnknown* iOwner) {
  return ZOVIVogRelation_var(ObjectUnder(ZOVISpecAttrAccess_var(iOwner), ZOVKeySetPym::GetKeyPrismSymRel()).get());
}
}  // namespace

// Symmetry has no flag of its own: it is the activation state of the relation. A feature without
// the relation is not symmetric.
int ZOVPrtPrism::IsSymmetric() {
  ZOVIVogRelation_var relation = SymmetryRelationOf(GetOwner());
  return relation && relation->IsActivated() ? 1 : 0;
}

HRESULT ZOVPrtPrism::SetSymmetric(int iSymmetric) {
  if (iSymmetric == 0) {
    // The relation is deactivated before the start length is cleared, because an active relation
    // ties that length to the end's. With 20 on both sides, the end keeps 20 and the start becomes
    // 0.
    SetSymmetryActive(0);
    ZOVPrtNotify<ZOVPrtModifySymNotification>(GetOwner());
    ZOVIPrtLimit_var start = LimitOf(GetStartLimit());
    if (start) start->SetLength(0.0);
    return S_OK;
  }
  // The relation works on lengths, so the start limit must be of the length type before it is
  // activated. The limit is written directly, not through SetStartType, so no start type
  // notification goes out.
  if (GetStartType() != ZOVPrtLimitLength) {
    ZOVIPrtLimit_var start = LimitOf(GetStartLimit());
    if (start) start->SetLimitType(ZOVPrtLimitLength);
  }
  // Can throw; the notification and S_OK are then not reached.
  SetSymmetryActive(1);
  ZOVPrtNotify<ZOVPrtModifySymNotification>(GetOwner());
  return S_OK;
}

// Without a relation both requests do nothing. Deactivation is unconditional, whereas activation
// is checked before and after and throws ZOVPrtPrismInputError on refusal.
void ZOVPrtPrism::SetSymmetryActive(int iActive) {
  ZOVIVogRelation_var relation = SymmetryRelationOf(GetOwner());
  if (!relation) return;
  if (!iActive) {
    relation->Deactivate();
    return;
  }
  // Tested first, so that a length the start parameter cannot take is refused while the relation
  // is still inactive.
  if (!CheckSymmetryValue()) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp12"));
  relation->Activate();
  // The state is read back because the call to Activate alone does not show here whether the
  // relation accepted.
  if (!relation->IsActivated()) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp12"));
}

// Tells whether the end length would be acceptable as start length. If there is no limit,
// parameter or magnitude to test against, the answer is 1, so a missing bound does not block
// symmetry.
int ZOVPrtPrism::CheckSymmetryValue() {
  ZOVIPrtLimit_var start = LimitOf(GetStartLimit());
  if (!start) return 1;
  ZOVIVogParm_var parm;
  start->GetLengthParm(parm);
  if (!parm) return 1;
  ZOVIVogMagnitude_var magnitude(parm->GetKnowledgeType().get());
  if (!magnitude) return 1;
  // The length is held in stored form, while CheckValue is given the magnitude's own value form,
  // hence the conversion.
  double value = magnitude->StoredToValue(GetEndLength());
  // One result alone refuses the length, ZOVVogCheckAboveInclusive; all others are accepted.
  return magnitude->CheckValue(value) == ZOVVogCheckAboveInclusive ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// Side and outer

int ZOVPrtPrism::GetSide() { return ReadInteger(GetOwner(), FindOrAddInteger(GetOwner(), strSide)); }

HRESULT ZOVPrtPrism::SetSide(int iSide) {
  HRESULT rc = WriteInteger(GetOwner(), FindOrAddInteger(GetOwner(), strSide), iSide);
  // The notification depends on success here, unlike in the direction and limit setters.
  if (SUCCEEDED(rc)) ZOVPrtNotify<ZOVPrtModifySideNotification>(GetOwner());
  return rc;
}

// Differs from GetSide in that a missing attribute is not added: the answer is 0 and the feature
// stays as it was.
int ZOVPrtPrism::GetOuter() {
  ZOVISpecAttrAccess_var access(GetOwner());
  if (!access) return 0;
  ZOVISpecAttrKey* key = access->GetAttrKey(strOuter);
  return key && access->HasAttribute(key) ? ReadInteger(GetOwner(), key) : 0;
}

HRESULT ZOVPrtPrism::SetOuter(int iOuter) {
  // The attribute is added by the first write, so features on which this was not set need not
  // carry it.
  HRESULT rc = WriteInteger(GetOwner(), FindOrAddInteger(GetOwner(), strOuter), iOuter);
  if (SUCCEEDED(rc)) ZOVPrtNotify<ZOVPrtModifyOuterNotification>(GetOwner());
  return rc;
}

// ---------------------------------------------------------------------------------------------
// Thin solid

HRESULT ZOVPrtPrism::GetThickness1Parm(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var(ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyPrismThickThin1()).get());
  return oParm ? S_OK : E_FAIL;
}

HRESULT ZOVPrtPrism::GetThickness2Parm(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var(ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyPrismThickThin2()).get());
  return oParm ? S_OK : E_FAIL;
}

namespace {
HRESULT StoredValue(const ZOVIVogParm_var& iParm, double& oValue) {
  // Set before the test, so a caller that ignores E_FAIL still reads 0.0 and not an undefined
  // number.
  oValue = 0.0;
  ZOVIParmAsStored_var stored(iParm.get());
  if (!stored) return E_FAIL;
  oValue = stored->ValueStored();
  return S_OK;
}
// The value is taken in stored form, the same form StoredValue returns, so a thickness read can be
// written back unconverted.
HRESULT StoreValue(const ZOVIVogParm_var& iParm, double iValue) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValuateStored(iValue) : E_FAIL;
}
}  // namespace

HRESULT ZOVPrtPrism::GetThickness1(double& oThickness) {
  ZOVIVogParm_var parm;
  // This result can be ignored: a missing parameter leaves parm empty, and StoredValue turns that
  // into E_FAIL with 0.0. The other thickness accessors rely on the same chain.
  GetThickness1Parm(parm);
  return StoredValue(parm, oThickness);
}

HRESULT ZOVPrtPrism::GetThickness2(double& oThickness) {
  ZOVIVogParm_var parm;
  GetThickness2Parm(parm);
  return StoredValue(parm, oThickness);
}

HRESULT ZOVPrtPrism::SetThickness1(double iThickness) {
  ZOVIVogParm_var parm;
  GetThickness1Parm(parm);
  return StoreValue(parm, iThickness);
}

HRESULT ZOVPrtPrism::SetThickness2(double iThickness) {
  ZOVIVogParm_var parm;
  GetThickness2Parm(parm);
  return StoreValue(parm, iThickness);
}

// Succeeds in every case; a feature without the attribute answers 0. GetMergeThin and GetThin
// follow the same rule.
HRESULT ZOVPrtPrism::GetNeutralFiber(int& oNeutralFiber) {
  oNeutralFiber = ReadInteger(GetOwner(), ZOVKeySetPym::GetKeyPrismNeutralFiber());
  return S_OK;
}

// The integer is written as given, since the restriction to 0 or 1 belongs to the feature object's
// interface. No notification is sent, and the attribute is not added as it is for side and outer.
HRESULT ZOVPrtPrism::SetNeutralFiber(int iNeutralFiber) {
  return WriteInteger(GetOwner(), ZOVKeySetPym::GetKeyPrismNeutralFiber(), iNeutralFiber);
}

HRESULT ZOVPrtPrism::GetMergeThin(int& oMergeThin) {
  oMergeThin = ReadInteger(GetOwner(), ZOVKeySetPym::GetKeyPrismMergeThin());
  return S_OK;
}

HRESULT ZOVPrtPrism::SetMergeThin(int iMergeThin) {
  return WriteInteger(GetOwner(), ZOVKeySetPym::GetKeyPrismMergeThin(), iMergeThin);
}

HRESULT ZOVPrtPrism::GetThin(int& oThin) {
  oThin = ReadInteger(GetOwner(), ZOVKeySetPym::GetKeyPrismThin());
  return S_OK;
}

// Changes the thin option alone: the two thicknesses keep their values, whichever way it is
// switched.
HRESULT ZOVPrtPrism::SetThin(int iThin) { return WriteInteger(GetOwner(), ZOVKeySetPym::GetKeyPrismThin(), iThin); }
