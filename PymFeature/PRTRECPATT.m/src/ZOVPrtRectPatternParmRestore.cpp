// Keeps a rectangular pattern's tied parameters in line: a changed number, step or length of a
// direction re-values the parameter its spacing mode makes follow ("Combo1", "Combo2": 0 the step
// follows the number and the length, 2 the number follows the step and the length), and the site
// table takes the new counts.
#include "ZOVCallbackManager.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternRestoreServices.h"
#include "ZOVPrtSwitches.h"

namespace {

using patternrestore::Stored;

using patternrestore::Direction;

const Direction& DirectionOf(int d) {
  static const Direction one{ZOVKeySetPym::GetKeyRectPatternNb1(), ZOVKeySetPym::GetKeyRectPatternStep1(),
                             ZOVKeySetPym::GetKeyRectPatternLength1(), ZOVKeySetPym::GetKeyRectPatternCombo1()};
  static const Direction two{ZOVKeySetPym::GetKeyRectPatternNb2(), ZOVKeySetPym::GetKeyRectPatternStep2(),
                             ZOVKeySetPym::GetKeyRectPatternLength2(), ZOVKeySetPym::GetKeyRectPatternCombo2()};
  return d == 1 ? one : two;
}

}  // namespace

class ZOVPrtRectPatternParmRestore : public virtual ZOVIParmRestore, public ZOVEventSubscriber {
  ZOVDeclareClass;

 public:
  void RestoreParameters() override {
    using Self = ZOVPrtRectPatternParmRestore;
    Watch(1, DirectionOf(1).number, &Self::OnNb1Changed);
    Watch(2, DirectionOf(2).number, &Self::OnNb2Changed);
    if (!ZOVPrtSwitch(ZOVSwitch_prt_pattern_stagger_half)) return;
    Watch(3, DirectionOf(2).step, &Self::OnStep2Changed);
    Watch(4, DirectionOf(1).step, &Self::OnStep1Changed);
    Watch(5, DirectionOf(1).length, &Self::OnLength1Changed);
    Watch(6, DirectionOf(2).length, &Self::OnLength2Changed);
  }

  void OnNb1Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnNumber(1); }
  void OnNb2Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnNumber(2); }
  void OnStep1Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnStep(1); }
  void OnStep2Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnStep(2); }
  void OnLength1Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnLength(1); }
  void OnLength2Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnLength(2); }

  // The number of direction d from its length and step: L / s + 1, truncated. E_FAIL without the
  // three parameters or the site's stored counts.
  HRESULT ValuateNumberFromLength(int d) {
    ZOVISpecObject_var number, step, length;
    int stored = 0;
    if (!Parms(d, number, step, length) || !length || !StoredCount(d, stored)) return E_FAIL;
    const double s = Stored(step), L = Stored(length);
    const int n = static_cast<int>(Stored(number));
    ZOVIParmAsStored_var target(number.get());
    if ((n > 1 || stored > 1) && s != 0.0 && target) target->ValuateStored(static_cast<int>(L / s + 1));
    return S_OK;
  }

  // The step of direction d after its number changed: the extent the previous count had (or the
  // length, with iUseLength) over the new number of gaps; the site takes the new counts.
  HRESULT ValuateStepFromLength(int d, int iUseLength) {
    ZOVISpecObject_var number, step, length;
    int stored = 0;
    if (!Parms(d, number, step, length) || !StoredCount(d, stored)) return E_FAIL;
    const double s = Stored(step);
    const int n = static_cast<int>(Stored(number));
    UpdateSite();
    ZOVIParmAsStored_var target(step.get());
    if (n > 1 && target) {
      double L = (stored - 1) * s;
      if (iUseLength == 1 && ZOVIParmAsStored_var(length.get())) L = Stored(length);
      target->ValuateStored(L / (n - 1));
    }
    return S_OK;
  }

  void UpdateSite() { patternrestore::UpdateSite(GetImpl()); }

  ZOVCallback GetCallback(int iRecord) const { return iRecord >= 1 && iRecord <= 6 ? _records[iRecord - 1].handle : 0; }

 private:
  using Record = patternrestore::Record;

  template <class M>
  void Watch(int iRecord, ZOVISpecAttrKey* iKey, M iMethod) {
    patternrestore::Watch(this, GetImpl(), iKey, _records[iRecord - 1], iMethod);
  }

  int Mode(int d) { return patternrestore::Mode(GetImpl(), DirectionOf(d).mode); }

  // The number and step of direction d (false when one is missing) and its length (may be null).
  bool Parms(int d, ZOVISpecObject_var& oNumber, ZOVISpecObject_var& oStep, ZOVISpecObject_var& oLength) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!ZOVIRectPatt_var(GetImpl()) || !access || (d != 1 && d != 2)) return false;
    oNumber = GetHeldObject(access, DirectionOf(d).number);
    oStep = GetHeldObject(access, DirectionOf(d).step);
    oLength = GetHeldObject(access, DirectionOf(d).length);
    return oNumber && oStep;
  }

  // The count of direction d the site's table holds, before it follows the pattern.
  bool StoredCount(int d, int& oCount) {
    ZOVIPrtPattern_var pattern(GetImpl());
    ZOVISpecAttrAccess_var site(pattern ? pattern->GetSite().get() : nullptr);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySitePosj();
    if (!site || !ZOVIPrtSite_var(site.get()) || !site->HasAttribute(key) || !site->TestAttributeValue(key) ||
        site->GetListSize(key) < d)
      return false;
    oCount = site->GetInteger(key, d);
    return true;
  }

  void OnNumber(int d) {
    if (Mode(d) == 0) ValuateStepFromLength(d, 0);
    UpdateSite();
  }

  void OnLength(int d) {
    const int mode = Mode(d);
    if (mode == 0) ValuateStepFromLength(d, 1);
    if (mode == 2) OnStep(d);
  }

  void OnStep(int d) {
    UpdateSite();
    ZOVISpecObject_var number, step, length;
    if (ZOVPrtPatternBase::LevelOf(GetImpl()) >= 130 && Parms(d, number, step, length) && length && Mode(d) == 2)
      ValuateNumberFromLength(d);
    UpdateSite();
  }

  Record _records[6];
};

ZOVImplementClass(ZOVPrtRectPatternParmRestore, BOAImplementation, ZOVIParmRestore, "RectPattern");
ZOVImplementBOA(ZOVIParmRestore, ZOVPrtRectPatternParmRestore);
