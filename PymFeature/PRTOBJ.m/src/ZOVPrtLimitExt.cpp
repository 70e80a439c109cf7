/*
 * Adds a length and an offset from a surface to the simple limit, both held as parameters, and
 * serves the linear and angular interfaces from these same two values. Setters end in StoreLength
 * or StoreOffset, which write the value and then notify the limit. The length parameter is
 * expected to exist already, while the offset is created when it is first written or its parameter
 * is first asked for. A type change also decides whether the length can be edited.
 */
#include "ZOVPrtLimitExt.h"

#include "ZOVIPrismLimit.h"
#include "ZOVIPrtAngularLimit.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIRevolLimit.h"
#include "ZOVISweepLimit.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtModifyOffsetFromNotification.h"
#include "ZOVPrtModifyOffsetNotification.h"
#include "ZOVPrtStartUpNames.h"

ZOVImplementClass(ZOVPrtLimitExt, DataExtension, ZOVPrtSimpleLimitExt, "Limit");
ZOVImplementTIE(ZOVIPrismLimit, ZOVPrtLimitExt);
ZOVImplementTIE(ZOVIPrtAngularLimit, ZOVPrtLimitExt);
ZOVImplementTIE(ZOVIPrtLimit, ZOVPrtLimitExt);
ZOVImplementTIE(ZOVIRevolLimit, ZOVPrtLimitExt);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtLimitExt);
ZOVImplementTIE(ZOVISweepLimit, ZOVPrtLimitExt);

namespace {

// A missing parameter reads as 0, which callers cannot tell from a stored 0.
double StoredValueOf(const ZOVIVogParm_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : 0.0;
}

}  // namespace

ZOVPrtLimitExt::ZOVPrtLimitExt() = default;
ZOVPrtLimitExt::~ZOVPrtLimitExt() = default;

// ---------------------------------------------------------------------------------------------
// Type

void ZOVPrtLimitExt::SetLengthAccess(bool iIsLength) {
  ZOVIVogParm_var length = HeldParm(ZOVKeySetPym::GetKeyLimitLength());
  // Only the access level changes: a limit that is no longer driven by its length keeps the stored
  // value, read-only.
  if (length) length->SetAccessLevel(iIsLength ? ZOVVogAccessReadWrite : ZOVVogAccessReadOnly);
}

// The access is set before the simple limit refuses a code outside 0 to 6.
HRESULT ZOVPrtLimitExt::SetLimitType(int iCode) {
  SetLengthAccess(iCode == 0);
  return ZOVPrtSimpleLimitExt::SetLimitType(iCode);
}

HRESULT ZOVPrtLimitExt::SetLimitTypeByName(const ZOVUnicodeString& iName) {
  // Either of these two names leaves the length editable; any other name makes it read-only.
  SetLengthAccess(iName == strDimension || iName == strBlind);
  return ZOVPrtSimpleLimitExt::SetLimitTypeByName(iName);
}

// ---------------------------------------------------------------------------------------------
// Length

HRESULT ZOVPrtLimitExt::StoreLength(double iLength) {
  ZOVIParmAsStored_var stored(HeldParm(ZOVKeySetPym::GetKeyLimitLength()).get());
  if (!stored) return E_FAIL;
  HRESULT rc = stored->ValuateStored(iLength);
  // A refused value ends here, so the notification goes out only for a length that was really
  // stored.
  if (FAILED(rc)) return rc;
  ZOVPrtNotify<ZOVPrtModifyOffsetNotification>(Limit());
  return S_OK;
}

HRESULT ZOVPrtLimitExt::SetLength(double iLength) { return StoreLength(iLength); }

double ZOVPrtLimitExt::GetLength() { return StoredValueOf(HeldParm(ZOVKeySetPym::GetKeyLimitLength())); }

ZOVIVogParm_var ZOVPrtLimitExt::GetLengthParm(ZOVIVogParm_var& oParm) {
  oParm = HeldParm(ZOVKeySetPym::GetKeyLimitLength());
  return oParm;
}

// ---------------------------------------------------------------------------------------------
// Offset

void ZOVPrtLimitExt::AddOffsetParameter(bool iAngle) {
  ZOVISpecAttribute_var attribute = AddAttribute(strOffsetFromSurface, tk_specobject, sp_IN);
  ZOVIVogParmFactory_var factory(GetFeatContainer().get());
  ZOVIVogParm_var parm;
  if (factory) parm = iAngle ? factory->CreateAngle(strOffsetFromSurface, 0.0) : factory->CreateLength(strOffsetFromSurface, 0.0);
  if (!parm) return;
  // The parameter is linked twice, as the value of the attribute and as a child of the limit; a
  // link whose interface is missing is skipped.
  if (attribute) SetSpecObject(GetAttrKey(strOffsetFromSurface), parm, 0);
  ZOVIDescendants_var children(Limit());
  ZOVISpecObject_var child(parm.get());
  if (children && child) children->AddChild(child);
}

void ZOVPrtLimitExt::AddOffsetAttribute() { AddOffsetParameter(false); }
void ZOVPrtLimitExt::AddAngleOffsetAttribute() { AddOffsetParameter(true); }

// iAngle matters only when the offset has to be created; an existing one is returned whatever its
// kind.
ZOVIVogParm_var ZOVPrtLimitExt::OffsetParm(bool iAngle) {
  ZOVISpecAttrKey* key = GetAttrKey(strOffsetFromSurface);
  if (!key || !HasAttribute(key)) {
    if (iAngle)
      AddAngleOffsetAttribute();
    else
      AddOffsetAttribute();
    // Looked up again because the first lookup may have come before the attribute existed.
    key = GetAttrKey(strOffsetFromSurface);
  }
  return HeldParm(key);
}

ZOVIVogParm_var ZOVPrtLimitExt::GetOffsetParm(ZOVIVogParm_var& oParm) {
  oParm = OffsetParm(false);
  return oParm;
}

double ZOVPrtLimitExt::GetOffset() {
  // Unlike GetOffsetParm, reading the value creates nothing: a limit without an offset reads 0 and
  // stays without one.
  ZOVISpecAttrKey* key = GetAttrKey(strOffsetFromSurface);
  return key && HasAttribute(key) ? StoredValueOf(HeldParm(key)) : 0.0;
}

HRESULT ZOVPrtLimitExt::SetOffset(double iOffset) { return StoreOffset(iOffset, false); }

// A revolution limit's missing offset is made as an angle.
HRESULT ZOVPrtLimitExt::StoreOffset(double iOffset, bool iAngle) {
  ZOVIParmAsStored_var stored(OffsetParm(iAngle).get());
  if (!stored) return E_FAIL;
  HRESULT rc = stored->ValuateStored(iOffset);
  if (FAILED(rc)) return rc;
  ZOVPrtNotify<ZOVPrtModifyOffsetFromNotification>(Limit());
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Angular forms

HRESULT ZOVPrtLimitExt::SetAngle(double iAngle) { return StoreLength(iAngle); }
// Angles share the storage of lengths, so what SetAngle stores is also what GetLength reads. The
// qualified calls keep to this class's version even if a derived class overrides the length
// methods.
double ZOVPrtLimitExt::GetAngle() { return ZOVPrtLimitExt::GetLength(); }
ZOVIVogParm_var ZOVPrtLimitExt::GetAngleParm(ZOVIVogParm_var& oParm) { return ZOVPrtLimitExt::GetLengthParm(oParm); }
HRESULT ZOVPrtLimitExt::SetAngleOffset(double iOffset) { return StoreOffset(iOffset, true); }
double ZOVPrtLimitExt::GetAngleOffset() { return ZOVPrtLimitExt::GetOffset(); }

ZOVIVogParm_var ZOVPrtLimitExt::GetAngleOffsetParm(ZOVIVogParm_var& oParm) {
  // If the offset is missing it is created as an angle here, where GetOffsetParm would create a
  // length.
  oParm = OffsetParm(true);
  return oParm;
}
