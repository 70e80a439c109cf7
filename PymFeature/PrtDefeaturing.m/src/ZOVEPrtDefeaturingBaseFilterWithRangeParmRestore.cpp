// Parameter restore of the ranged defeaturing filters (the chamfer filter's as well).
#include "ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore.h"

#include "ZOVIVogParm.h"

// Restores the parameters of a ranged filter and keeps the two bounds of each range in step
// afterwards. RestoreRange looks up both bounds by range name, subscribes to their value changes
// and keeps the pair in _records, then hands over to RestoreRangeAccess for aliases, ranges and
// access. Later changes arrive in OnValueChanged, which finds the sender in _records and updates
// the opposite bound. The destructor empties _records through RemoveRecord, so no subscription
// still points at this object once it is gone.
ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::~ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore() {
  while (!_records.empty()) RemoveRecord(_records.size() - 1);
}

// Null when the object lacks the range interface or another class implements it, so callers test
// the result first.
ZOVEPrtDefeaturingBaseFilterWithRange* ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::Filter() {
  ZOVIPrtDefeaturingFilterWithRange_var ranged(GetImpl());
  return ranged ? dynamic_cast<ZOVEPrtDefeaturingBaseFilterWithRange*>(ranged.get()) : nullptr;
}

bool ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::IsNewLevel() {
  ZOVEPrtDefeaturingBaseFilterWithRange* filter = Filter();
  return filter && filter->IsRightLevelForNewFilterParameters();
}

// iIndex must be below _records.size(). The callbacks go before the erase because record refers
// into the vector; a zero cookie means there is no subscription to remove.
void ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RemoveRecord(size_t iIndex) {
  Record& record = _records[iIndex];
  if (record._minimumCookie) RemoveCallback(this, record._minimum, record._minimumCookie);
  if (record._maximumCookie) RemoveCallback(this, record._maximum, record._maximumCookie);
  _records.erase(_records.begin() + static_cast<long>(iIndex));
}

void ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RestoreRange(const ZOVUnicodeString& iName) {
  ZOVEPrtDefeaturingBaseFilterWithRange* filter = Filter();
  ZOVIVogParm_var minimum, maximum;
  // An empty name or a failed lookup leaves before _records is touched, so earlier subscriptions
  // stay.
  if (iName.GetLengthInByte() == 0 || !filter || filter->GetMinimumValue(minimum, &iName) < 0 ||
      filter->GetMaximumValue(maximum, &iName) < 0)
    return;
  // Dropping the old record first keeps a repeated restore from subscribing twice under one name.
  // Counting down means an erase never shifts an index still to be visited.
  for (size_t i = _records.size(); i-- > 0;)
    if (_records[i]._range == iName) RemoveRecord(i);
  ZOVIParmEvents_var minimumEvents(minimum.get()), maximumEvents(maximum.get());
  if (minimumEvents && maximumEvents) {
    Record record;
    // The implementation pointer is stored because OnValueChanged identifies the sender by
    // comparing pointers.
    record._minimum = minimum->GetImpl();
    record._maximum = maximum->GetImpl();
    record._range = iName;
    using Self = ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore;
    record._minimumCookie =
        AddCallback(this, record._minimum, minimumEvents->GetValueChangedEventName(), &Self::OnValueChanged);
    record._maximumCookie =
        AddCallback(this, record._maximum, maximumEvents->GetValueChangedEventName(), &Self::OnValueChanged);
    _records.push_back(record);
  }
  // Runs even when a bound offers no events and nothing was recorded.
  RestoreRangeAccess(iName);
}

void ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RestoreRangeAccess(const ZOVUnicodeString& iName) {
  ZOVEPrtDefeaturingBaseFilterWithRange* filter = Filter();
  if (iName.GetLengthInByte() == 0 || !filter) return;
  using F = ZOVEPrtDefeaturingBaseFilterWithRange;
  filter->InitCkeAlias(&iName, F::Minimum);
  filter->InitCkeAlias(&iName, F::Maximum);
  filter->UpdateRange(&iName, F::Maximum);
  filter->UpdateRange(&iName, F::Minimum);
  filter->UpdateAccess(&iName, F::Minimum);
  filter->UpdateAccess(&iName, F::Maximum);
}

void ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::RestoreSingleParameter(const ZOVUnicodeString& iName) {
  ZOVEPrtDefeaturingBaseFilterWithRange* filter = Filter();
  ZOVIVogParm_var value;
  // A single value has no opposite bound, so it needs neither a subscription nor UpdateRange.
  if (iName.GetLengthInByte() == 0 || !filter || FAILED(filter->GetSingleParameterValue(value, &iName))) return;
  filter->InitCkeAlias(&iName, ZOVEPrtDefeaturingBaseFilterWithRange::Single);
  filter->UpdateAccess(&iName, ZOVEPrtDefeaturingBaseFilterWithRange::Single);
}

// A new minimum moves the maximum's accepted range, a new maximum the minimum's.
void ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore::OnValueChanged(ZOVCallbackEvent, ZOVBaseUnknown* iSender,
                                                                      ZOVNotification*, ZOVSubscriberData,
                                                                      ZOVCallback) {
  ZOVEPrtDefeaturingBaseFilterWithRange* filter = Filter();
  if (!filter) return;
  for (const Record& record : _records) {
    const ZOVBaseUnknown* sender = iSender ? iSender->GetImpl() : nullptr;
    // The sender may arrive as an interface or as the implementation, so both pointers are
    // compared. With ranges A and B recorded, a change to B's minimum updates only B's maximum.
    if (iSender == record._minimum || sender == record._minimum) filter->UpdateRange(&record._range, ZOVEPrtDefeaturingBaseFilterWithRange::Maximum);
    if (iSender == record._maximum || sender == record._maximum) filter->UpdateRange(&record._range, ZOVEPrtDefeaturingBaseFilterWithRange::Minimum);
  }
}

ZOVImplementClassExtending(ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore, BOAImplementation, ZOVIParmRestore,
                           "DefeaturingBaseFilterWithLengthRange", "DefeaturingBaseFilterWithAngleRange");
ZOVImplementBOA(ZOVIParmRestore, ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore);
