#ifndef ZOVTopData_h
#define ZOVTopData_h
// What an operator runs with: a software configuration (one reference held) and an optional journal
// that the operator fills (not owned). Created with new and deleted by its creator.
class ZOVSoftwareConfiguration;
class ZOVRoxJournalList;
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVTopData {
 public:
  explicit ZOVTopData(ZOVSoftwareConfiguration* iConfiguration = nullptr, ZOVRoxJournalList* iJournal = nullptr);
  ~ZOVTopData();
  ZOVTopData(const ZOVTopData&) = delete;
  ZOVTopData& operator=(const ZOVTopData&) = delete;

  ZOVSoftwareConfiguration* GetSoftwareConfiguration() const { return _config; }
  void SetSoftwareConfiguration(ZOVSoftwareConfiguration* iConfiguration);
  ZOVRoxJournalList* GetJournal() const { return _journal; }
  void SetJournal(ZOVRoxJournalList* iJournal) { _journal = iJournal; }

 private:
  ZOVSoftwareConfiguration* _config = nullptr;
  ZOVRoxJournalList* _journal = nullptr;
};

#endif
