// Keeps a circular pattern's tied parameters in line: a changed number, step or length of the
// angular (1) or radial (2) direction re-values the parameter its spacing mode makes follow
// ("Combo1", "Combo2": 0 the step follows the number and the length, 2 the number follows the step
// and the length), from level 130 on; in angular mode 4 the list of instance spacings keeps one per
// instance; the site table takes the new counts.
#include "ZOVCallbackManager.h"
#include "ZOVICircPatt.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtCircPattern.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternRestoreServices.h"

namespace {

using patternrestore::Stored;

using patternrestore::Direction;

const Direction& DirectionOf(int d) {
  static const Direction angular{ZOVKeySetPym::GetKeyCircPatternAngularNumber(), ZOVKeySetPym::GetKeyCircPatternAngularStep(),
                                 ZOVKeySetPym::GetKeyCircPatternAngularLength(), ZOVKeySetPym::GetKeyCircPatternCombo1()};
  static const Direction radial{ZOVKeySetPym::GetKeyCircPatternRadialNumber(), ZOVKeySetPym::GetKeyCircPatternRadialStep(),
                                ZOVKeySetPym::GetKeyCircPatternRadialLength(), ZOVKeySetPym::GetKeyCircPatternCombo2()};
  return d == 1 ? angular : radial;
}

}  // namespace

class ZOVPrtCircPatternParmRestore : public virtual ZOVIParmRestore, public ZOVEventSubscriber {
  ZOVDeclareClass;

 public:
  void RestoreParameters() override {
    using Self = ZOVPrtCircPatternParmRestore;
    if (!ZOVICircPatt_var(GetImpl())) return;
    Watch(1, DirectionOf(1).number, &Self::OnAngularNumberChanged);
    Watch(2, DirectionOf(2).number, &Self::OnRadialNumberChanged);
    Watch(3, DirectionOf(1).step, &Self::OnAngularStepChanged);
    Watch(4, DirectionOf(2).step, &Self::OnRadialStepChanged);
    Watch(5, DirectionOf(1).length, &Self::OnAngularLengthChanged);
    Watch(6, DirectionOf(2).length, &Self::OnRadialLengthChanged);
  }

  void OnAngularNumberChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnNumber(1); }
  void OnRadialNumberChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnNumber(2); }
  void OnAngularStepChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnStep(1); }
  void OnRadialStepChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnStep(2); }
  void OnAngularLengthChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnLength(1); }
  void OnRadialLengthChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnLength(2); }

 private:
  using Record = patternrestore::Record;

  template <class M>
  void Watch(int iRecord, ZOVISpecAttrKey* iKey, M iMethod) {
    patternrestore::Watch(this, GetImpl(), iKey, _records[iRecord - 1], iMethod);
  }

  // Direction d's spacing mode is iMode, at level 130 or above, with a length parameter.
  bool Tied(int d, int iMode) {
    ZOVISpecAttrAccess_var access(GetImpl());
    return ZOVICircPatt_var(GetImpl()) && access && patternrestore::Mode(GetImpl(), DirectionOf(d).mode) == iMode &&
           ZOVPrtPatternBase::LevelOf(GetImpl()) >= 130 && GetHeldObject(access, DirectionOf(d).length);
  }

  // Angular mode 4: one spacing per instance, the new ones at the angular step.
  bool FitAngularSpacings() {
    ZOVICircPatt_var pattern(GetImpl());
    ZOVIPrtCircPattern_var spacings(GetImpl());
    if (!pattern || !spacings || !ZOVISpecObject_var(GetImpl()) ||
        patternrestore::Mode(GetImpl(), DirectionOf(1).mode) != 4)
      return false;
    patternrestore::SpacingList list;
    list.count = [=] {
      int n = 0;
      return SUCCEEDED(spacings->GetInstanceSpacingCount(n)) ? n : 0;
    };
    list.get = [=](int k) {
      double v = 0.0;
      spacings->GetInstanceSpacing(k, v);
      return v;
    };
    list.set = [=](int k, double v) { spacings->SetInstanceSpacing(k, v); };
    list.add = [=](int n) { spacings->AddInstanceSpacing(n); };
    list.remove = [=](int k) {
      patternrestore::ReleaseSpacingDimension(ZOVISpecObject_var(spacings.get()), spacings->GetInstanceSpacingParm(k));
      spacings->RemoveInstanceSpacing(k);
    };
    ZOVISpecObject_var number = GetHeldObject(ZOVISpecAttrAccess_var(GetImpl()), DirectionOf(1).number);
    patternrestore::FitSpacings(list, static_cast<int>(Stored(number)), pattern->GetAngularStep(),
                                pattern->GetAngularPosition());
    return true;
  }

 public:
  // The number of direction d from its length and step: the whole steps the length holds, plus
  // one, written when it differs. E_FAIL without pattern, for another direction or a parameter missing.
  HRESULT ValuateNumberFromLength(const ZOVICircPatt_var& iPattern, int d) {
    ZOVISpecObject_var number, step, length;
    if (!Parameters(iPattern, d, number, step, length)) return E_FAIL;
    if (Stored(step) == 0.0) return S_OK;
    const int n = patternrestore::WholeSteps(Stored(length), Stored(step)) + 1;
    ZOVIParmAsStored_var target(number.get());
    if (target && static_cast<int>(Stored(number)) != n) target->ValuateStored(n);
    return S_OK;
  }
  // The step of direction d: its length over the number of gaps, when there is more than one instance.
  HRESULT ValuateStepFromLength(const ZOVICircPatt_var& iPattern, int d) {
    ZOVISpecObject_var number, step, length;
    if (!Parameters(iPattern, d, number, step, length)) return E_FAIL;
    const int n = static_cast<int>(Stored(number));
    ZOVIParmAsStored_var target(step.get());
    if (n > 1 && target) target->ValuateStored(Stored(length) / (n - 1));
    return S_OK;
  }

 private:
  bool Parameters(const ZOVICircPatt_var& iPattern, int d, ZOVISpecObject_var& oNumber, ZOVISpecObject_var& oStep,
                  ZOVISpecObject_var& oLength) {
    ZOVISpecAttrAccess_var access(iPattern.get());
    if (!access || (d != 1 && d != 2)) return false;
    oNumber = GetHeldObject(access, DirectionOf(d).number);
    oStep = GetHeldObject(access, DirectionOf(d).step);
    oLength = GetHeldObject(access, DirectionOf(d).length);
    return oNumber && oStep && oLength;
  }

  // Mode 0: the step follows the length and the number.
  void OnNumber(int d) {
    if (d == 1 && FitAngularSpacings()) {
      patternrestore::UpdateSite(GetImpl());
      return;
    }
    if (Tied(d, 0)) ValuateStepFromLength(ZOVICircPatt_var(GetImpl()), d);
    patternrestore::UpdateSite(GetImpl());
  }

  // Mode 2: the number follows the length and the step.
  void OnStep(int d) {
    if (Tied(d, 2)) ValuateNumberFromLength(ZOVICircPatt_var(GetImpl()), d);
    patternrestore::UpdateSite(GetImpl());
  }

  void OnLength(int d) {
    const int mode = patternrestore::Mode(GetImpl(), DirectionOf(d).mode);
    if (mode == 0) OnNumber(d);
    if (mode == 2) OnStep(d);
  }

  Record _records[6];
};

ZOVImplementClass(ZOVPrtCircPatternParmRestore, DataExtension, ZOVIParmRestore, "CircPattern");
ZOVImplementBOA(ZOVIParmRestore, ZOVPrtCircPatternParmRestore);
