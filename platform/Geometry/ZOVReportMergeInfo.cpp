/*
 * Joins two information records into one that owns them, and names it after them. The constructors
 * that receive parts go through MergeInfo, which stores the parts and then rebuilds the name by
 * walking them recursively. The name is computed at that moment, so a number changed later in a
 * part does not show in it.
 */
#include "ZOVReportMergeInfo.h"

#include <string>

ZOVReportMergeInfo::ZOVReportMergeInfo(int iFirst, int iSecond) {
  MergeInfo(new ZOVRoxJournalInfo(iFirst), new ZOVRoxJournalInfo(iSecond));
}

ZOVReportMergeInfo::~ZOVReportMergeInfo() {
  delete _first;
  delete _second;
}

ZOVReportMergeInfo::ZOVReportMergeInfo(const ZOVReportMergeInfo& iOther) : ZOVRoxJournalInfo(iOther) {
  MergeInfo(iOther._first ? iOther._first->Clone() : nullptr, iOther._second ? iOther._second->Clone() : nullptr);
}

void ZOVReportMergeInfo::MergeInfo(ZOVRoxJournalInfo* iFirst, ZOVRoxJournalInfo* iSecond) {
  // The comparison lets a part already held in this place be passed again without being deleted.
  if (_first != iFirst) delete _first;
  if (_second != iSecond) delete _second;
  _first = iFirst;
  _second = iSecond;
  Rename();
}

namespace {
// "i,j" of a record of two numbers, the parts of a merged record joined by "/".
std::string PartsText(const ZOVRoxJournalInfo* iInfo) {
  if (!iInfo) return "";
  auto* merged = dynamic_cast<const ZOVReportMergeInfo*>(iInfo);
  if (!merged) return std::to_string(iInfo->GetNumber());
  const ZOVRoxJournalInfo* a = merged->GetFirstInfo();
  const ZOVRoxJournalInfo* b = merged->GetSecondInfo();
  const bool nested = dynamic_cast<const ZOVReportMergeInfo*>(a) || dynamic_cast<const ZOVReportMergeInfo*>(b);
  // One merged part is enough for the "/": parts "1,0" and "2,0" give "1,0/2,0".
  return PartsText(a) + (nested ? "/" : ",") + PartsText(b);
}
}  // namespace

void ZOVReportMergeInfo::Rename() { SetName(("Inst(" + PartsText(this) + ")").c_str()); }
