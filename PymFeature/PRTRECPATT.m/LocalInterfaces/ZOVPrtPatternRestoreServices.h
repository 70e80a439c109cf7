#ifndef ZOVPrtPatternRestoreServices_h
#define ZOVPrtPatternRestoreServices_h
// What the parameter restores of the patterns share: stored values, spacing modes, the upkeep
// of the site table and of the lists of instance spacings.
#include <functional>

#include "ZOVCallbackManager.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtKnowledgeServices.h"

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

// The spacing mode the key's attribute holds; -1 when it holds none.
inline int Mode(ZOVBaseUnknown* iPattern, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iPattern);
  if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return -1;
  return GetAttributeInteger(access, iKey);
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
