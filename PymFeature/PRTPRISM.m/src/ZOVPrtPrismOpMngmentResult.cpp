/*
 * Holds the journals and bodies of one prism operation and owns them: the destructor deletes both
 * journals and passes both bodies to RemoveBody. IsBodyInResult looks a body up among the two held
 * ones.
 */
#include "ZOVPrtPrismOpMngmentResult.h"

#include "ZOVRoxJournal.h"

ZOVPrtPrismOpMngmentResult::ZOVPrtPrismOpMngmentResult(ZOVRoxJournalList* iOperatorJournal, ZOVBody* iResultBody,
                                                       ZOVRoxJournalList* iBooleanJournal, ZOVBody* iBooleanBody,
                                                       int iResultInvariant)
    : OperatorJournal(iOperatorJournal),
      ResultBody(iResultBody),
      BooleanJournal(iBooleanJournal),
      BooleanBody(iBooleanBody),
      ResultInvariant(iResultInvariant) {}

ZOVPrtPrismOpMngmentResult::~ZOVPrtPrismOpMngmentResult() {
  delete OperatorJournal;
  OperatorJournal = nullptr;
  RemoveBody(ResultBody);
  ResultBody = nullptr;
  delete BooleanJournal;
  BooleanJournal = nullptr;
  RemoveBody(BooleanBody);
  BooleanBody = nullptr;
}

// A null body is never in the result, and a missing held body matches nothing.
bool ZOVPrtPrismOpMngmentResult::IsBodyInResult(const ZOVBody_var& iBody) {
  if (!iBody) return false;
  if (ResultBody && ResultBody->IsEqual(iBody.get())) return true;
  return BooleanBody && BooleanBody->IsEqual(iBody.get());
}
