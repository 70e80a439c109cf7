/*
 * Keeps the three journals and the body of one solid combine run for a later run with identical
 * input. It owns the journals, so callers must hand over copies, and it holds a reference on the
 * body from construction to destruction.
 */
#include "ZOVPrtSolidCombineOpMngmentResult.h"

#include "ZOVRoxJournal.h"

ZOVPrtSolidCombineOpMngmentResult::ZOVPrtSolidCombineOpMngmentResult(ZOVRoxJournalList* iFirstJournal,
                                                                     ZOVRoxJournalList* iSecondJournal,
                                                                     ZOVRoxJournalList* iIntersectionJournal, ZOVBody* iBody)
    : FirstJournal(iFirstJournal), SecondJournal(iSecondJournal), IntersectionJournal(iIntersectionJournal), Body(iBody) {
  // The record holds its body: a result the part retires stays until the record goes.
  if (Body) Body->AddRef();
}

ZOVPrtSolidCombineOpMngmentResult::~ZOVPrtSolidCombineOpMngmentResult() {
  delete FirstJournal;
  delete SecondJournal;
  delete IntersectionJournal;
  FirstJournal = SecondJournal = IntersectionJournal = nullptr;
  // Keeps the body alive past the Release, so that RemoveBody still gets a valid object.
  ZOVBody_var held(Body);
  if (Body) Body->Release();
  RemoveBody(Body);
  Body = nullptr;
}

bool ZOVPrtSolidCombineOpMngmentResult::IsBodyInResult(const ZOVBody_var& iBody) {
  return Body && iBody && Body->IsEqual(iBody.get());
}
