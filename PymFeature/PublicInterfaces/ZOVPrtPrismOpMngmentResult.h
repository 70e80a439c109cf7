#ifndef ZOVPrtPrismOpMngmentResult_h
#define ZOVPrtPrismOpMngmentResult_h
// What one prism operator run produced (pad, pocket; the revolution and stiffener builds make the
// same record): the operator's journal and result body, the journal and body of the boolean the
// operator made itself (both null when it made none) and whether the result was invariant.
// The record owns both journals; the destructor deletes them and drops the geometry factory's
// references on both bodies (a body stored elsewhere stays).
#include "ZOVPrtOpMngmentResult.h"

class ZOVRoxJournalList;

class ZOV_EXPORT ZOVPrtPrismOpMngmentResult : public ZOVPrtOpMngmentResult {
 public:
  ZOVPrtPrismOpMngmentResult(ZOVRoxJournalList* iOperatorJournal, ZOVBody* iResultBody,
                             ZOVRoxJournalList* iBooleanJournal, ZOVBody* iBooleanBody, int iResultInvariant);
  ~ZOVPrtPrismOpMngmentResult() override;

  // True when the body is the result body, else when it is the boolean body.
  virtual bool IsBodyInResult(const ZOVBody_var& iBody);

  ZOVRoxJournalList* OperatorJournal = nullptr;  // owned
  ZOVBody* ResultBody = nullptr;
  ZOVRoxJournalList* BooleanJournal = nullptr;   // owned, may be null
  ZOVBody* BooleanBody = nullptr;                // may be null
  int ResultInvariant = 0;
};

#endif
