/*
 * Lets a build reuse the operator result of an earlier one. A prism operator manager is registered
 * on the feature; after a build, ZOVPrtKeepResult stores the outcome as a record, and a later
 * build with the same input gets it back through ZOVPrtTakeBackResult.
 */
#include "ZOVPrtOperatorReuse.h"

#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtPrismOpMngmentResult.h"
#include "ZOVPrtPrismOperatorManager.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"

void ZOVPrtRegisterPrismOperatorManager(ZOVBaseUnknown* iOwner, bool& ioRegistered) {
  if (ioRegistered || !iOwner || !ZOVPrtSwitch(ZOVSwitch_optim_update)) return;
  // A feature object under construction is not yet tied to its feature: it registers on first use.
  ZOVIPrtManageFeatBuild_var manager(iOwner);
  if (!manager) return;
  // Set even when a manager exists, so later calls stop at the first test. An existing manager is
  // not replaced, which keeps its reference result.
  ioRegistered = true;
  if (manager->GetOperatorManager()) return;
  manager->SetOperatorManager(new ZOVPrtPrismOperatorManager(ZOVISpecObject_var(iOwner)));
}

void ZOVPrtTakeBackResult(ZOVPrtBuildRun& ioRun, ZOVPrtOperatorManager* iManager, ZOVPrtPrismOpMngmentResult* iReference,
                          bool iBoolean, ZOVPrtOperatorOutcome& oOutcome) {
  // No input is passed: the caller deletes its own before taking a result back.
  ioRun.HoldRecords(iManager, nullptr, iReference);
  oOutcome.body = iReference->ResultBody;
  // The run gets a copy because the record deletes its own journal; an empty journal stands in
  // when the copy is null.
  oOutcome.journal = ioRun.HoldJournal(ZOVRoxJournalList::CopyOf(iReference->OperatorJournal));
  if (!oOutcome.journal) oOutcome.journal = ioRun.HoldJournal(new ZOVRoxJournalList(ioRun.GetConfiguration()));
  if (ZOVSoftwareConfiguration* used = oOutcome.journal->GetConfiguration()) ioRun.ShareConfiguration(used);
  if (iBoolean) {
    oOutcome.booleanBody = iReference->BooleanBody;
    oOutcome.booleanJournal = ioRun.HoldJournal(ZOVRoxJournalList::CopyOf(iReference->BooleanJournal));
  }
  oOutcome.invariant = iReference->ResultInvariant;
  iReference->RestoreTransactionInfos();
}

void ZOVPrtKeepResult(ZOVPrtBuildRun& ioRun, ZOVPrtOperatorManager* iManager, ZOVPrtOpMngmentInput*& ioInput,
                      const ZOVPrtOperatorOutcome& iOutcome) {
  // The journals are copied here too, since the record will own and delete what it is given.
  auto* result = new ZOVPrtPrismOpMngmentResult(ZOVRoxJournalList::CopyOf(iOutcome.journal), iOutcome.body,
                                                ZOVRoxJournalList::CopyOf(iOutcome.booleanJournal),
                                                iOutcome.booleanBody, iOutcome.invariant);
  result->StoreTransactionInfos();
  ioRun.HoldRecords(iManager, ioInput, result);
  ioRun.HandRecords();
  // The record now goes with the input, so the caller's pointer is cleared and a second keep finds
  // nothing to store.
  ioInput = nullptr;
}
