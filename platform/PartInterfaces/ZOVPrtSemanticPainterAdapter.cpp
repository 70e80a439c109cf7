/*
 * Gives painter adapters their default behaviour: every source and target feature is accepted.
 * Three helpers carry properties from source to target: one copies a parameter's list of values,
 * one switches off the relation driving a parameter, and one copies a single attribute by name.
 * They share no state and can be called in any order.
 */
#include "ZOVPrtSemanticPainterAdapter.h"

#include "ZOVIVogRelation.h"
#include "ZOVVogImpl.h"

ZOVImplementAbstractClass(ZOVPrtSemanticPainterAdapter, CodeExtension, ZOVBaseUnknown, nullptr);

ZOVPrtSemanticPainterAdapter::ZOVPrtSemanticPainterAdapter() = default;
ZOVPrtSemanticPainterAdapter::~ZOVPrtSemanticPainterAdapter() = default;

unsigned char ZOVPrtSemanticPainterAdapter::IsValidTargetFeature(const ZOVISpecObject_var&) { return 1; }
unsigned char ZOVPrtSemanticPainterAdapter::IsValidSourceFeature() { return 1; }

void ZOVPrtSemanticPainterAdapter::ManageTargetMultipleValues(const ZOVIVogParm_var& iSource,
                                                              const ZOVIVogParm_var& iTarget) {
  // Source and target being the same parameter leaves nothing to copy.
  if (!iSource || !iTarget || iSource.get() == iTarget.get()) return;
  ZOVIParmManipulator_var from = iSource->GetManipulator();
  ZOVRawColldouble values;
  if (from) from->GetValues(values);
  // A source without a value list leaves the target's manipulator untouched.
  if (values.Size() == 0) return;
  // A fresh manipulator keeps the target's range, step and default and takes the source's values.
  ZOVIParmManipulator_var to;
  to.Attach(ZOVVogNewManipulator());
  if (ZOVIParmManipulator_var old = iTarget->GetManipulator()) {
    double lo = 0, hi = 0;
    int loKind = 0, hiKind = 0;
    old->GetBounds(lo, loKind, hi, hiKind);
    to->SetBounds(lo, loKind, hi, hiKind);
    // A step that is not positive is not carried over; likewise the default below is set only when
    // the old manipulator has one.
    if (old->GetStep() > 0) to->SetStep(old->GetStep());
    double d = 0;
    if (SUCCEEDED(old->GetDefaultValue(d))) to->SetDefaultValue(d);
  }
  for (int i = 1; i <= values.Size(); ++i) to->AddValue(values[i]);
  // Installed last, so the target does not get a half-filled manipulator.
  iTarget->SetManipulator(to.get());
}

void ZOVPrtSemanticPainterAdapter::DeactivateParamRelation(const ZOVIVogParm_var& iTarget) {
  if (!iTarget) return;
  ZOVIVogRelation_var relation = iTarget->GetRelation();
  // The relation is deactivated, not removed, and one already inactive is left alone.
  if (relation && relation->IsActivated()) relation->Deactivate();
}

// Returns S_OK when the value was set, S_FALSE when there was nothing suitable to copy and E_FAIL
// when setting it failed.
HRESULT ZOVPrtSemanticPainterAdapter::PropagateGenericSpec(const ZOVISpecAttrAccess_var& iSource,
                                                          const ZOVUnicodeString& iName,
                                                          const ZOVISpecAttrAccess_var& iTarget) {
  if (!iSource || !iTarget || iName.IsNull()) return S_FALSE;
  const std::string name = iName.ConvertToChar();
  // Each object is asked for its own key, since the two may be of different types.
  ZOVISpecAttrKey* from = iSource->GetAttrKey(name.c_str());
  ZOVISpecAttrKey* to = iTarget->GetAttrKey(name.c_str());
  if (!from || !to || !iSource->HasAttribute(from) || !iTarget->HasAttribute(to)) return S_FALSE;
  const int kind = iSource->GetAttrKind(from);
  // The kinds must match because one switch both reads and writes the value. The source must have
  // a value; the target need not.
  if (kind != iTarget->GetAttrKind(to) || !iSource->TestAttributeValue(from)) return S_FALSE;
  HRESULT rc = S_FALSE;
  switch (kind) {
    case tk_integer: rc = iTarget->SetInteger(to, iSource->GetInteger(from)); break;
    case tk_double: rc = iTarget->SetDouble(to, iSource->GetDouble(from)); break;
    case tk_string: rc = iTarget->SetString(to, iSource->GetString(from)); break;
    case tk_boolean: rc = iTarget->SetBoolean(to, iSource->GetBoolean(from)); break;
    case tk_specobject:
    case tk_component: {
      // Only the value of a knowledge parameter crosses; the parameter objects stay each their own.
      ZOVIParmAsStored_var s(iSource->GetObject(from).get());
      ZOVIParmAsStored_var t(iTarget->GetObject(to).get());
      // When either object is not a stored parameter, or the source parameter has no value, rc
      // stays S_FALSE.
      if (s && t && ZOVIVogParm_var(s.get()) && ZOVIVogParm_var(s.get())->HasValue()) rc = t->ValuateStored(s->ValueStored());
      break;
    }
    default: break;
  }
  // S_FALSE is tested first because SUCCEEDED accepts it too and would turn it into S_OK.
  return rc == S_FALSE ? rc : (SUCCEEDED(rc) ? S_OK : E_FAIL);
}
