#ifndef ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore_h
#define ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore_h
// Parameter restore of the ranged defeaturing filters: names the values' parameters, sets their
// accepted ranges and access, and keeps a range's two accepted ranges following each other while
// the user edits them (a new minimum moves the maximum's range, and the other way round). One
// subscription pair a range; restoring a range again replaces its pair.
#include <string>
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVEPrtDefeaturingBaseFilterWithRange.h"
#include "ZOVIParmRestore.h"

class ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore : public virtual ZOVIParmRestore, public ZOVEventSubscriber {
  ZOVDeclareClass;

 public:
  ~ZOVEPrtDefeaturingBaseFilterWithRangeParmRestore() override;

  // The default range; the filters' restores add their further values.
  void RestoreParameters() override { RestoreRange(ZOVUnicodeString("Default")); }
  virtual void RestoreSingleParameter(const ZOVUnicodeString& iName);

  void RestoreRange(const ZOVUnicodeString& iName);
  void RestoreRangeAccess(const ZOVUnicodeString& iName);

 protected:
  // The filter this restore extends; null when it is no ranged filter.
  ZOVEPrtDefeaturingBaseFilterWithRange* Filter();
  // The defeaturing holding the filter is at the level of the filters' newer values.
  bool IsNewLevel();

 private:
  struct Record {
    ZOVBaseUnknown* _minimum = nullptr;
    ZOVBaseUnknown* _maximum = nullptr;
    ZOVUnicodeString _range;
    ZOVCallback _minimumCookie = 0, _maximumCookie = 0;
  };
  void RemoveRecord(size_t iIndex);
  void OnValueChanged(ZOVCallbackEvent, ZOVBaseUnknown* iSender, ZOVNotification*, ZOVSubscriberData, ZOVCallback);

  std::vector<Record> _records;
};

#endif
