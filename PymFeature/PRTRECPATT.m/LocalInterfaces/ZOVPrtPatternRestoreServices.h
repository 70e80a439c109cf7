#ifndef ZOVPrtPatternRestoreServices_h
#define ZOVPrtPatternRestoreServices_h
// What the patterns and their parameter restores share: stored values, spacing modes, the
// parameters tied by a ratio formula, the upkeep of the site table and of the lists of instance
// spacings.
#include <functional>

#include "ZOVCallbackManager.h"
#include "ZOVIDimProvider.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogServices.h"

namespace patternrestore {

// The keys of a direction's tied parameters and of its spacing mode.
struct Direction {
  ZOVISpecAttrKey* number;
  ZOVISpecAttrKey* step;
  ZOVISpecAttrKey* length;
  ZOVISpecAttrKey* mode;
};

// The stored value of a parameter; 0 without one.
inline double Stored(const ZOVISpecObject_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : 0.0;
}

// The whole number of steps in a length, truncated toward zero; a quotient that misses a whole
// number only by the rounding of stored values (degrees and millimetres kept in radians and
// metres) counts as that number.
inline int WholeSteps(double iLength, double iStep) {
  const double q = iLength / iStep;
  return static_cast<int>(q + (q < 0 ? -1e-9 : 1e-9));
}

// The spacing mode the key's attribute holds; -1 when it holds none.
inline int Mode(ZOVBaseUnknown* iPattern, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iPattern);
  if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return -1;
  return GetAttributeInteger(access, iKey);
}

// The formula making the target parameter follow the reference (ratio 1: "a1*1"; 0.5: "a1*0.5",
// "-0.5*a1" of a negative reference); its failures are reported by the valuation service.
inline HRESULT Tie(ZOVBaseUnknown* iPattern, ZOVISpecAttrKey* iReference, ZOVISpecAttrKey* iTarget, double iRatio) {
  ZOVISpecAttrAccess_var access(iPattern);
  ZOVIVogParm_var reference(GetHeldObject(access, iReference).get());
  ZOVIVogParm_var target(GetHeldObject(access, iTarget).get());
  ZOVISpecObject_var pattern(iPattern);
  double ratio = iRatio;
  return ComputeAndValuateParm(reference, target, ratio, pattern, 1);
}

// A tie chosen under a switch and recorded in the integer of iKey: 1 ties the target to the
// reference, 0 takes the formula away (its relation left in state 3), other values E_FAIL (the
// choice recorded all the same).
// E_FAIL while the switch is off or without attribute access.
inline HRESULT SetTie(ZOVBaseUnknown* iPattern, ZOVPrtSwitchId iSwitch, ZOVISpecAttrKey* iKey,
                      ZOVISpecAttrKey* iReference, ZOVISpecAttrKey* iTarget, double iRatio, int iOn) {
  if (!ZOVPrtSwitch(iSwitch)) return E_FAIL;
  ZOVISpecAttrAccess_var access(iPattern);
  if (!access) return E_FAIL;
  access->SetInteger(iKey, iOn);
  // The target is marked in use (state 3) whatever the choice.
  ZOVIVogParm_var target(GetHeldObject(access, iTarget).get());
  if (target) target->SetSecondaryState(3);
  if (iOn == 1) return Tie(iPattern, iReference, iTarget, iRatio);
  if (iOn != 0) return E_FAIL;
  if (ZOVIVogRelation_var relation = target ? target->GetRelation() : ZOVIVogRelation_var()) {
    relation->SetState(3);
    ZOVVogServices::RemoveFromRelationSet(relation.get());
  }
  return S_OK;
}

// The recorded choice, 0 once the formula no longer drives the target; E_FAIL while the switch
// is off, oOn unchanged without attribute access or recorded choice.
inline HRESULT GetTie(ZOVBaseUnknown* iPattern, ZOVPrtSwitchId iSwitch, ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iTarget,
                      int& oOn) {
  if (!ZOVPrtSwitch(iSwitch)) return E_FAIL;
  ZOVISpecAttrAccess_var access(iPattern);
  if (!access) return S_OK;
  if (access->TestAttributeValue(iKey)) oOn = access->GetInteger(iKey);
  ZOVIVogParm_var target(GetHeldObject(access, iTarget).get());
  if (oOn == 1 && target && !target->GetRelation()) oOn = 0;
  return S_OK;
}

// The site's table resized to the pattern's present counts, written back when it changed.
inline void UpdateSite(ZOVBaseUnknown* iPattern) {
  ZOVIPrtPattern_var pattern(iPattern);
  ZOVIPrtSite_var site(pattern ? pattern->GetSite().get() : nullptr);
  if (!site) return;
  site->Load();
  site->Resize();
  site->ReleaseCache(1);
}

// One watched parameter: its publisher (borrowed, the parameter lives with the pattern) and the
// callback subscribed to its value changes (0 while none is).
struct Record {
  ZOVBaseUnknown* source = nullptr;
  ZOVCallback handle = 0;
};

// Subscribes iMethod of the restore to the value changes of the parameter the pattern's key holds,
// unless the record already watches that parameter; a record of a parameter since replaced leaves
// it for the new one. (The restore's callbacks go with it when it is destroyed.)
template <class S, class M>
void Watch(S* iRestore, ZOVBaseUnknown* iPattern, ZOVISpecAttrKey* iKey, Record& ioRecord, M iMethod) {
  ZOVIVogParm_var parm(GetHeldObject(ZOVISpecAttrAccess_var(iPattern), iKey).get());
  ZOVIParmEvents_var events(parm.get());
  if (ioRecord.handle != 0) {
    if (!events || ioRecord.source == parm->GetImpl()) return;
    ZOVEventSubscriber::RemoveCallback(iRestore, ioRecord.source, ioRecord.handle);
    ioRecord = Record();
  }
  if (!events) return;
  ioRecord.source = parm->GetImpl();
  ioRecord.handle = ZOVEventSubscriber::AddCallback(iRestore, ioRecord.source, events->GetValueChangedEventName(), iMethod);
}

// A list of instance spacings as a restore keeps it (entries numbered from 1).
struct SpacingList {
  std::function<int()> count;
  std::function<double(int)> get;
  std::function<void(int, double)> set;
  std::function<void(int)> add;     // entries up to n
  std::function<void(int)> remove;  // entry k
};

// Entry 1: minus the spacings from the second to the item's place, so that the item stays in place.
inline void BalanceFirstSpacing(const SpacingList& iList, int iPlace) {
  double sum = 0.0;
  for (int k = 2; k <= iPlace; ++k) sum += iList.get(k);
  iList.set(1, -sum);
}

// One spacing per instance after the number became n: the last ones removed, the new ones at the
// step, and the first balanced when the list was empty.
// A spacing parameter about to go, handed to the part's dimension provider (when there is one).
inline void ReleaseSpacingDimension(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iParm) {
  if (!iPattern || !iParm) return;
  if (ZOVIDimProvider_var provider = ZOVIDimProvider_var(iPattern->GetFeatContainer().get()))
    provider->RemoveDimension(iPattern, iParm);
}

inline void FitSpacings(const SpacingList& iList, int n, double iStep, int iPlace) {
  const int count = iList.count();
  for (int k = count; k > n; --k) iList.remove(k);
  if (count < n) {
    iList.add(n);
    for (int k = count + 1 > 2 ? count + 1 : 2; k <= n; ++k) iList.set(k, iStep);
  }
  if (count == 0) BalanceFirstSpacing(iList, iPlace);
}

}  // namespace patternrestore

#endif
