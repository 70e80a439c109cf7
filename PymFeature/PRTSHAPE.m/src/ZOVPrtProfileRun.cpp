// The steps the profile-based families' shape computations share.
#include "ZOVPrtProfileRun.h"

#include <memory>

#include <cmath>

#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtThinServices.h"
#include "ZOVPrtContourShape.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtOperatorReuse.h"
#include "ZOVPrtPrismOpMngmentResult.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopPrism.h"

// A null vector gives the X axis. A square norm of exactly 1 returns the input untouched, without
// rounding. Otherwise (0, 3, 4) has n2 = 25, is scaled by 0.2 and gives (0, 0.6, 0.8).
ZOVMathVector ZOVPrtUnitDirection(const ZOVMathVector& iVector) {
  const double n2 = iVector.SquareNorm();
  if (n2 == 0.0) return ZOVMathVector(1, 0, 0);
  return n2 == 1.0 ? iVector : iVector * (1.0 / std::sqrt(n2));
}

ZOVPrtProfileRun::ZOVPrtProfileRun(ZOVBaseUnknown* iOwner, int iFlag) : run(iOwner, iFlag), flag(iFlag), procReport(iOwner) {}

ZOVPrtProfileRun::~ZOVPrtProfileRun() = default;

// Comes before the other steps: it sets manager, which several of them use without a test, and the
// configuration that the journals are made with.
void ZOVPrtProfileRun::ReadSettings(ZOVPrtContourShape& iBuilder, ZOVDynBooleanType iType,
                                    ZOVSoftwareModification iModification, ZOVSoftwareConfiguration* iShared) {
  manager = run.GetManager().get();
  if (!manager) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
  deferred = manager->IsDeferredResult();
  if (iShared)
    run.ShareConfiguration(iShared);
  else
    run.AdoptConfiguration(ZOVMfAlgoConfigServices::GetConfiguration(run.GetSpec()));
  ZOVSoftwareConfiguration* config = run.GetConfiguration();
  // The level is read after the modification is added, so it reflects this configuration. With no
  // configuration or no modification, level keeps its value.
  if (config && iModification) {
    config->AddModification(iModification);
    level = config->GetModificationLevel(iModification);
  }
  booleanType = iType;
  // booleanType starts as the requested type, and the builder may replace it; exchanged keeps the
  // builder's answer for the tests in AskOperatorBoolean.
  exchanged = iBuilder.GetInternalBooleanType(iType, booleanType);
}

// A null iFeatureCheck means that the feature gave no verdict. With thin set, a refused wall
// throws, so GiveThin is not reached with it.
void ZOVPrtProfileRun::CheckThin(const HRESULT* iFeatureCheck) {
  if (!thin) return;
  // Without the feature's verdict, the feature check's own rule: the wall (t1 about the neutral
  // fibre, else t1 + t2, either of which may be negative) is a number, positive and not null.
  const bool wall = iFeatureCheck ? SUCCEEDED(*iFeatureCheck)
                                  : std::isfinite(thickness1) && std::isfinite(thickness2) &&
                                        SUCCEEDED(ZOVPrtCheckThinThickness(thin, neutralFiber, thickness1, thickness2,
                                                                           0.0, false));
  if (!wall) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp7"));
}

void ZOVPrtProfileRun::GiveThin(ZOVTopExtrude* iOperator) const {
  if (thin) ZOVPrtGiveThinSolid(iOperator, thickness1, thickness2, neutralFiber);
}

// Returns true only when the result is deferred and the manager took the inputs; on false the
// caller still has the report to deal with.
bool ZOVPrtProfileRun::HandReportInputs(const ZOVListValZOVBaseUnknown_var& iObjects,
                                        const ZOVListValZOVUnicodeString& iKeys) {
  return deferred && manager && SUCCEEDED(manager->SetReportInputs(iObjects, iKeys));
}

// The return value tells whether there is a feature-in, not a body: it can be true with bodyIn
// null when the shape found is not a ZOVBody.
bool ZOVPrtProfileRun::ReadBodyIn() {
  ZOVIShapeInOutAccess_var inOut(run.GetOwner());
  featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  if (featureIn) bodyIn = dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get());
  return !!featureIn;
}

// Needs ReadSettings and ReadBodyIn first. Without a body-in, for a deferred result or with the
// switch on, no boolean is asked of the operator.
void ZOVPrtProfileRun::AskOperatorBoolean(ZOVPrtSwitchId iNoBothSwitch, bool iPlain) {
  if (!bodyIn || deferred || ZOVPrtSwitch(iNoBothSwitch)) return;
  // While results are made on first access, the update may make the boolean with other features'
  // ones. A build after a preview takes the operator's boolean, to reuse what the preview made.
  ZOVPrtOperatorManager* kept = manager->GetOperatorManager();
  // For example, a plain union with deferral on, flag 0 and no reference result leaves the boolean
  // to the update; the same union with thin set asks the operator for it.
  const bool raise = iPlain && ZOVDynBoolean::GetDeferral() && flag == 0 && !(kept && kept->GetReferenceResult()) &&
                     !thin && !exchanged && (booleanType == ZOVBooleanUnion || booleanType == ZOVBooleanRemoval);
  if (raise)
    bodyInUncounted = true;
  else
    manager->RequestOperatorBoolean(1);
}

// A counted body-in with 0 domains is not given to the operator.
void ZOVPrtProfileRun::GiveBodyIn(ZOVTopExtrude* iOperator) const {
  // Counting body-in's domains would make a result the update may make later.
  if (bodyIn && (bodyInUncounted || bodyIn->GetNbDomains() >= 1)) iOperator->SetOperandBody(bodyIn);
}

// Call after ReadSettings, as the journal takes the run's configuration. The run holds it until
// StoreOperatorResult takes it out.
ZOVRoxJournalList* ZOVPrtProfileRun::OpenOperatorJournal() {
  opJournal = run.HoldJournal(new ZOVRoxJournalList(run.GetConfiguration()));
  return opJournal;
}

ZOVBody_var ZOVPrtProfileRun::ProfileBody(ZOVIPrtProfile* iProfile, int iMode) {
  ZOVBody_var body;
  // The manager carries the operator journal just for the GetBody call and is reset to null
  // afterwards, so later work does not write into it. Without a profile the body returned is
  // empty.
  manager->SetJournal(opJournal);
  if (iProfile) iProfile->GetBody(iMode, body);
  manager->SetJournal(nullptr);
  return body;
}

void ZOVPrtProfileRun::RunOperator(ZOVTopExtrude* iOperator) {
  iOperator->Run();
  shape = iOperator->GetResult();
  // The boolean results are read only if the operator was asked for them; otherwise both members
  // stay as they were.
  if (operatorBoolean) {
    booleanBody = iOperator->GetBooleanResult();
    booleanJournal = run.HoldJournal(iOperator->GetBooleanJournal());
  }
  invariant = iOperator->IsResultInvariant();
}

// Takes ownership of the operator's error list. The list counts from 1: with three errors, 1 and 2
// are flushed and 3 is thrown. An empty or null list lets the build go on.
void ZOVPrtProfileRun::CheckOperatorInputs(ZOVTopExtrude* iOperator) {
  ZOVListPtr<ZOVError>* errors = iOperator ? iOperator->GetListOfInputErrors() : nullptr;
  if (!errors) return;
  std::unique_ptr<ZOVListPtr<ZOVError>> list(errors);
  ZOVError* last = list->Size() ? (*list)[list->Size()] : nullptr;
  for (int i = 1; i < list->Size(); ++i) (*list)[i]->Flush();
  if (last) ZOVThrow(last);
}

// opManager is set even when the answer is false, so DropReference can still work for a deferred
// result.
bool ZOVPrtProfileRun::OpensRecord() {
  opManager = manager->GetOperatorManager();
  return !deferred && opManager;
}

// OpensRecord must have run, since it finds the opManager that the input is held with.
void ZOVPrtProfileRun::HoldInput(ZOVPrtOpMngmentInput* iInput) {
  input = iInput;
  run.HoldRecords(opManager, input, nullptr);
}

// True means that the earlier result now fills the members and the operator need not run. On false
// the input stays, so that KeepRecord can store the new result with it.
bool ZOVPrtProfileRun::TakeBackRecord() {
  if (!input) return false;
  auto* reference = dynamic_cast<ZOVPrtPrismOpMngmentResult*>(opManager->GetReferenceResult());
  if (!reference || !opManager->IdenticalInput(input)) return false;
  // The matching reference makes this input redundant. Clearing the pointer also turns a later
  // KeepRecord into a no-op.
  delete input;
  input = nullptr;
  ZOVPrtOperatorOutcome taken;
  ZOVPrtTakeBackResult(run, opManager, reference, operatorBoolean, taken);
  shape = taken.body;
  opJournal = taken.journal;
  booleanBody = taken.booleanBody;
  booleanJournal = taken.booleanJournal;
  invariant = taken.invariant;
  return true;
}

// To be called once the operator's results are in the members. ZOVPrtKeepResult clears input, so a
// second call stores nothing.
void ZOVPrtProfileRun::KeepRecord() {
  if (!opManager || !input) return;
  ZOVPrtKeepResult(run, opManager, input, {shape, opJournal, booleanBody, booleanJournal, invariant});
}

// Forgets the reference for flag 0 only; with another flag the stored result stays.
void ZOVPrtProfileRun::DropReference() {
  if (opManager && flag == 0) opManager->SetReference(nullptr, nullptr);
}

// The operator journal leaves the run on both paths: merged into the report journal if there is
// one, deleted otherwise. opJournal is then cleared because the pointer is no longer ours to use.
void ZOVPrtProfileRun::StoreOperatorResult(ZOVPrtContourShape& iBuilder, bool iClean, bool iForgetCaps) {
  if (reportJournal)
    reportJournal->InsertJournal(run.HandJournal(opJournal));
  else
    delete run.HandJournal(opJournal);
  opJournal = nullptr;
  if (iClean && reportJournal) ZOVPrtContourShape::CleanBuildJournal(reportJournal, iForgetCaps);
  // The third argument is true only for a result that is not deferred, built with flag 0 and with
  // a procedure report.
  iBuilder.HandOperatorResult(run, manager, !deferred && flag == 0 && procReport, shape, reportJournal,
                              operatorBoolean, booleanBody, booleanJournal, invariant);
  booleanJournal = nullptr;
}
