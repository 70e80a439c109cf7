#ifndef ZOVTopJournalTools_h
#define ZOVTopJournalTools_h
// Rewrites of a journal's operands after an operator run: the first objects of its items are made
// cells of the run's input bodies where a cell of another body stands for one of them.
#include <vector>

#include "ZOVGeoExport.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVTopJournalTools {
 public:
  // The journal is the caller's; the body, when given, is the first input body.
  ZOVTopJournalTools(ZOVRoxJournalList* iJournal, ZOVBody* iBody = nullptr,
                     ZOVSoftwareConfiguration* iConfiguration = nullptr);
  ~ZOVTopJournalTools();
  ZOVTopJournalTools(const ZOVTopJournalTools&) = delete;
  ZOVTopJournalTools& operator=(const ZOVTopJournalTools&) = delete;

  void AddInputBody(ZOVBody* iBody);
  // Each first object of an active item that is a cell of no input body, on the sub-shape of a cell of
  // one, is replaced by that cell (the first input body searched first); other objects stay. Returns
  // how many were replaced.
  int ReplaceOperandes();

 private:
  ZOVRoxJournalList* _journal;
  std::vector<ZOVBody_var> _inputs;
};

#endif
