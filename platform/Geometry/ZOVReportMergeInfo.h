#ifndef ZOVReportMergeInfo_h
#define ZOVReportMergeInfo_h
// The record of one instance of a replication, joined from two parts: two numbered records (the
// instance's two numbers), or the record of an outer instance and that of the inner instance it is
// composed with (one level per replication of a replication). Its name, which the naming of the
// cells an instance makes uses, is "Inst(" the parts ")": "Inst(2,0)", nested "Inst(1,0/2,0)".
#include "ZOVRoxJournal.h"

class ZOV_EXPORT ZOVReportMergeInfo : public ZOVRoxJournalInfo {
 public:
  ZOVReportMergeInfo() = default;
  // A record of the two numbers.
  ZOVReportMergeInfo(int iFirst, int iSecond);
  ~ZOVReportMergeInfo() override;
  ZOVReportMergeInfo(const ZOVReportMergeInfo& iOther);
  ZOVReportMergeInfo& operator=(const ZOVReportMergeInfo&) = delete;

  // Takes both parts (either may be null); the parts held before are deleted.
  void MergeInfo(ZOVRoxJournalInfo* iFirst, ZOVRoxJournalInfo* iSecond);
  ZOVRoxJournalInfo* GetFirstInfo() const { return _first; }
  ZOVRoxJournalInfo* GetSecondInfo() const { return _second; }
  ZOVRoxJournalInfo* Clone() const override { return new ZOVReportMergeInfo(*this); }

 private:
  void Rename();
  ZOVRoxJournalInfo* _first = nullptr;
  ZOVRoxJournalInfo* _second = nullptr;
};

#endif
