// Keeps a rectangular pattern's tied parameters in line: a changed number, step or length of a
// direction re-values the parameter its spacing mode makes follow ("Combo1", "Combo2": 0 the step
// follows the number and the length, 2 the number follows the step and the length, 3 one spacing
// per instance), the ties of Nb2 to Nb1 and of the stagger step to Step2 are renewed, and the site
// table takes the new counts.
#include "ZOVCallbackManager.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtPattSpacing.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtPatternRestoreServices.h"
#include "ZOVPrtStartUpNames.h"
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
    WatchSpacings(5, 1, &Self::OnInstanceSpacing1Changed);
    WatchSpacings(6, 2, &Self::OnInstanceSpacing2Changed);
    if (!ZOVPrtSwitch(ZOVSwitch_prt_pattern_stagger_half)) return;
    Watch(3, DirectionOf(2).step, &Self::OnStep2Changed);
    Watch(4, DirectionOf(1).step, &Self::OnStep1Changed);
    Watch(7, DirectionOf(1).length, &Self::OnLength1Changed);
    Watch(8, DirectionOf(2).length, &Self::OnLength2Changed);
  }

  void OnNb1Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnNumber(1); }
  void OnNb2Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnNumber(2); }
  void OnStep1Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnStep(1); }
  void OnStep2Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnStep(2); }
  void OnLength1Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnLength(1); }
  void OnLength2Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) { OnLength(2); }
  void OnInstanceSpacing1Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    OnInstanceSpacing(1);
  }
  void OnInstanceSpacing2Changed(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    OnInstanceSpacing(2);
  }

  // The number of direction d from its length and step: L / s + 1, truncated. E_FAIL without the
  // three parameters or the site's stored counts.
  HRESULT ValuateNumberFromLength(int d) {
    ZOVISpecObject_var number, step, length;
    int stored = 0;
    if (!Parms(d, number, step, length) || !length || !StoredCount(d, stored)) return E_FAIL;
    const double s = Stored(step), L = Stored(length);
    const int n = static_cast<int>(Stored(number));
    ZOVIParmAsStored_var target(number.get());
    if ((n > 1 || stored > 1) && s != 0.0 && target) target->ValuateStored(patternrestore::WholeSteps(L, s) + 1);
    return S_OK;
  }

  // The step of direction d after its number changed: the extent the previous count had (or the
  // length, with iUseLength) over the new number of gaps; the site takes the new counts. A single
  // instance had no extent: the step stays.
  HRESULT ValuateStepFromLength(int d, int iUseLength) {
    ZOVISpecObject_var number, step, length;
    int stored = 0;
    if (!Parms(d, number, step, length) || !StoredCount(d, stored)) return E_FAIL;
    const double s = Stored(step);
    const int n = static_cast<int>(Stored(number));
    UpdateSite();
    ZOVIParmAsStored_var target(step.get());
    const bool fromLength = iUseLength == 1 && ZOVIParmAsStored_var(length.get());
    if (n > 1 && target && (fromLength || stored > 1))
      target->ValuateStored((fromLength ? Stored(length) : (stored - 1) * s) / (n - 1));
    return S_OK;
  }

  void UpdateSite() { patternrestore::UpdateSite(GetImpl()); }

  ZOVCallback GetCallback(int iRecord) const { return iRecord >= 1 && iRecord <= 8 ? _records[iRecord - 1].handle : 0; }

 private:
  using Record = patternrestore::Record;

  template <class M>
  void Watch(int iRecord, ZOVISpecAttrKey* iKey, M iMethod) {
    patternrestore::Watch(this, GetImpl(), iKey, _records[iRecord - 1], iMethod);
  }

  int Mode(int d) { return patternrestore::Mode(GetImpl(), DirectionOf(d).mode); }

  // Every entry of a direction's spacing list, when it has two or more; the record keeps the last.
  template <class M>
  void WatchSpacings(int iRecord, int d, M iMethod) {
    Record& record = _records[iRecord - 1];
    ZOVIPrtPattSpacing_var spacings(GetImpl());
    int count = 0;
    if (record.handle != 0 || !spacings || FAILED(spacings->GetInstanceSpacingCount(count, d)) || count < 2) return;
    for (int k = 1; k <= count; ++k) {
      ZOVISpecObject_var parm;
      spacings->GetInstanceSpacingParm(parm, k, d);
      ZOVIParmEvents_var events(parm.get());
      if (!events) continue;
      record.source = parm->GetImpl();
      record.handle = AddCallback(this, record.source, events->GetValueChangedEventName(), iMethod);
    }
  }

  // The spacing list of direction d.
  static patternrestore::SpacingList List(const ZOVIPrtPattSpacing_var& iSpacings, int d) {
    patternrestore::SpacingList list;
    list.count = [=] {
      int n = 0;
      return SUCCEEDED(iSpacings->GetInstanceSpacingCount(n, d)) ? n : 0;
    };
    list.get = [=](int k) {
      double v = 0.0;
      iSpacings->GetInstanceSpacing(k, v, d);
      return v;
    };
    list.set = [=](int k, double v) { iSpacings->SetInstanceSpacing(k, v, d); };
    list.add = [=](int n) { iSpacings->AddInstanceSpacing(n, d); };
    list.remove = [=](int k) {
      ZOVISpecObject_var parm;
      iSpacings->GetInstanceSpacingParm(parm, k, d);
      patternrestore::ReleaseSpacingDimension(ZOVISpecObject_var(iSpacings.get()), parm);
      iSpacings->RemoveInstanceSpacing(k, d);
    };
    return list;
  }

  // The formula tying the target parameter to the reference (ratio 1: Nb2 follows Nb1; 0.5: the
  // stagger step follows half of Step2); its failures are reported by the valuation service.
  void Tie(ZOVISpecAttrKey* iReference, ZOVISpecAttrKey* iTarget, double iRatio) {
    patternrestore::Tie(GetImpl(), iReference, iTarget, iRatio);
  }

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
    ZOVIRectPatt_var pattern(GetImpl());
    ZOVIPrtPattSpacing_var spacings(GetImpl());
    const bool all = pattern && spacings && ZOVISpecObject_var(GetImpl());
    if (all && Mode(d) == 3) {
      ZOVISpecObject_var number, step, length;
      Parms(d, number, step, length);
      patternrestore::FitSpacings(List(spacings, d), static_cast<int>(Stored(number)),
                                  d == 1 ? pattern->GetStep1() : pattern->GetStep2(),
                                  d == 1 ? pattern->GetNu() : pattern->GetNv());
    }
    else if (all && Mode(d) == 0)
      ValuateStepFromLength(d, 0);
    int identical = 0;
    if (d == 1 && pattern && ZOVPrtSwitch(ZOVSwitch_prt_pattern_iden_inst) &&
        SUCCEEDED(pattern->GetIdenticalNbInst(identical)) && identical == 1)
      Tie(DirectionOf(1).number, DirectionOf(2).number, 1.0);
    UpdateSite();
  }

  void OnInstanceSpacing(int d) {
    ZOVIRectPatt_var pattern(GetImpl());
    ZOVIPrtPattSpacing_var spacings(GetImpl());
    ZOVISpecObject_var spec(GetImpl());
    if (pattern && spacings && spec && !spec->IsUpToDate(ZOVBaseUnknown_var()) && Mode(d) == 3)
      patternrestore::BalanceFirstSpacing(List(spacings, d), d == 1 ? pattern->GetNu() : pattern->GetNv());
  }

  void OnLength(int d) {
    const int mode = Mode(d);
    if (mode == 0) ValuateStepFromLength(d, 1);
    if (mode == 2) OnStep(d);
  }

  // The length parameter of direction d made from the plain length attribute of older patterns,
  // aggregated under the pattern; null when it cannot be made.
  ZOVISpecObject_var MakeLength(int d, ZOVISpecAttrKey* iOld) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecObject_var spec(GetImpl());
    ZOVIDescendants_var children(GetImpl());
    double old = 0.0;
    if (!access || !spec || !children || FAILED(access->GetDoubleValue(iOld, old, 0))) return ZOVISpecObject_var();
    ZOVIVogParmFactory_var factory(spec->GetFeatContainer().get());
    ZOVIVogParm_var parm = factory ? factory->CreateLength(d == 1 ? StrLength1 : StrLength2, 1.0) : ZOVIVogParm_var();
    if (!parm) return ZOVISpecObject_var();
    access->SetSpecObject(DirectionOf(d).length, ZOVISpecObject_var(parm.get()).get(), 0);
    ZOVIParmAsStored_var(parm.get())->ValuateStored(old);
    if (ZOVIParmManipulator_var manipulator = factory->CreateManipulator()) {
      manipulator->SetRange(0.0, ZOVVog::False, 0.0, ZOVVog::False);
      manipulator->SetStep(1.0);
      parm->SetManipulator(manipulator.get());
    }
    children->AddChild(ZOVISpecObject_var(parm.get()).get());
    return ZOVISpecObject_var(parm.get());
  }

  void OnStep(int d) {
    UpdateSite();
    ZOVISpecObject_var number, step, length;
    const bool parms = Parms(d, number, step, length);
    const int level = ZOVPrtPatternBase::LevelOf(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* old = access ? access->GetAttrKey(d == 1 ? StrDir1Length1 : StrDir2Length2) : nullptr;
    if (level >= 130 && parms && length && Mode(d) == 2) {
      ValuateNumberFromLength(d);
    } else if (level >= 112 && parms && old && Mode(d) == 2) {
      if (!length) MakeLength(d, old);
      ValuateNumberFromLength(d);
    }
    int half = 0;
    ZOVIRectPatt_var pattern(GetImpl());
    if (d == 2 && pattern && ZOVPrtSwitch(ZOVSwitch_prt_pattern_stagger_half) &&
        SUCCEEDED(pattern->GetStaggerHalf(half)) && half != 0)
      Tie(DirectionOf(2).step, ZOVKeySetPym::GetKeyRectPatternStaggerStep(), 0.5);
    UpdateSite();
  }

  Record _records[8];
};

ZOVImplementClass(ZOVPrtRectPatternParmRestore, DataExtension, ZOVIParmRestore, "RectPattern");
ZOVImplementBOA(ZOVIParmRestore, ZOVPrtRectPatternParmRestore);
