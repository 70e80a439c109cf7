/*
 * Holds one operator outcome: result body, optional boolean body, their journals and the invariant
 * flag. The journals passed in become the record's own and are deleted with it, while the bodies
 * are held by reference count.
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
      ResultInvariant(iResultInvariant) {
  // The record holds its bodies: a result the part retires stays until the record goes.
  if (ResultBody) ResultBody->AddRef();
  if (BooleanBody) BooleanBody->AddRef();
}

ZOVPrtPrismOpMngmentResult::~ZOVPrtPrismOpMngmentResult() {
  delete OperatorJournal;
  OperatorJournal = nullptr;
  // These handles keep the bodies alive past the Release calls, so that RemoveBody below still
  // gets a live object.
  ZOVBody_var result(ResultBody), boolean(BooleanBody);
  if (ResultBody) ResultBody->Release();
  if (BooleanBody) BooleanBody->Release();
  RemoveBody(ResultBody);
  ResultBody = nullptr;
  delete BooleanJournal;
  BooleanJournal = nullptr;
  RemoveBody(BooleanBody);
  BooleanBody = nullptr;
}

// A null body is never in the result; the others are compared with IsEqual against both bodies,
// either of which may be null.
bool ZOVPrtPrismOpMngmentResult::IsBodyInResult(const ZOVBody_var& iBody) {
  if (!iBody) return false;
  if (ResultBody && ResultBody->IsEqual(iBody.get())) return true;
  return BooleanBody && BooleanBody->IsEqual(iBody.get());
}
