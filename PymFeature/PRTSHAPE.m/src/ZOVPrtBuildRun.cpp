// One run of a builder's shape computation: what it holds, its undo and its error policy.
#include "ZOVPrtBuildRun.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZOVDynTransformation.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVTopPrism.h"

namespace {

const char kAllTopoError[] = "TopOpInAllTopo_ERR_7505";

bool IsAllTopoError(ZOVError* iError) { return ZOVUnicodeString(iError->GetErrorName()) == kAllTopoError; }

// Every error a topological operator raises: input, internal, object kind and broken object.
bool IsOperatorError(ZOVError* iError) { return dynamic_cast<ZOVOperatorError*>(iError) != nullptr; }

// An operator's every-topology error as the library's "PrtInt8"; null for any other error.
ZOVPrtInternalError* AllTopoReplacement(ZOVError* iError, bool iInputErrorsOnly) {
  // BuildError accepts the every-topology name on any operator error, while ThrowFailure and
  // ContextualError narrow it to input errors.
  const bool operatorError = iInputErrorsOnly ? !!dynamic_cast<ZOVTopOpInError*>(iError) : IsOperatorError(iError);
  return operatorError && IsAllTopoError(iError) ? new ZOVPrtInternalError("PrtInt8") : nullptr;
}

// The update error of "PrtInt8" in place of an every-topology error; null for any other error.
ZOVMfErrUpdate* AllTopoUpdateError(ZOVError* iError, bool iInputErrorsOnly) {
  ZOVPrtInternalError* replaced = AllTopoReplacement(iError, iInputErrorsOnly);
  if (!replaced) return nullptr;
  ZOVMfErrUpdate* update = ZOVMfNewUpdateErrorFrom(replaced);
  // The internal error served only to make the update error, so the reference from its creation is
  // given back here.
  replaced->Release();
  return update;
}

// The B-rep specifications of the feature that no longer select anything.
void AddFeaturesAtFault(ZOVBaseUnknown* iOwner, ZOVMfErrUpdate* ioUpdate) {
  ZOVIShapeFeatureProperties_var properties(iOwner);
  if (!properties) return;
  ZOVListValZOVIMmiUseMfBRep_var breps;
  try {
    GiveMeYourBRepSpecificationsJubQel(properties.get(), breps);
    for (int i = 1; i <= breps.Size(); ++i) {
      ZOVIMfBRep_var brep(breps[i].get());
      if (brep && !brep->IsValid(NULL_var)) ioUpdate->AddSickFeature(brep.get());
    }
  } catch (ZOVError* e) {
    // A failure while listing the specifications must not displace the error being reported;
    // features already added stay on the update error.
    e->Flush();
  }
}

}  // namespace

ZOVMfErrUpdate* ZOVPrtNewUpdateErrorOfKey(const char* iKey) {
  auto* update = new ZOVMfErrUpdate(iKey, ZOVPrtErrorCatalog, ZOVPrtErrorIdOfKey(iKey));
  update->SetDiagnostic(ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, iKey));
  return update;
}

ZOVMfErrUpdate* ZOVPrtNewUpdateErrorOfDiagnostic(const ZOVUnicodeString& iDiagnostic) {
  auto* update = new ZOVMfErrUpdate();
  update->SetDiagnostic(iDiagnostic);
  return update;
}

HRESULT ZOVPrtSetUpdateError(ZOVBaseUnknown* iFeature, ZOVMfErrUpdate* iUpdate) {
  ZOVIUpdateError_var target(iFeature);
  return target ? target->SetUpdateError(iUpdate) : E_FAIL;
}

// Does not return. The result of setting the error is ignored, so the throw happens even when the
// feature cannot hold an update error.
void ZOVPrtThrowUpdateError(ZOVBaseUnknown* iFeature, ZOVMfErrUpdate* iUpdate) {
  ZOVPrtSetUpdateError(iFeature, iUpdate);
  ZOVThrow(iUpdate);
}

ZOVUnicodeString ZOVPrtOneLineMessage(const char* iKey) {
  ZOVUnicodeString message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, iKey);
  // The two-character line end goes first: replacing the bare newline before it would turn
  // "a\r\nb" into "a\r b". The last replacement is for a backslash followed by the letter n, not
  // for a newline.
  message.ReplaceSubString("\r\n", " ");
  message.ReplaceSubString("\n", " ");
  message.ReplaceSubString("\\n", " ");
  return message;
}

// With the neutral fibre the first thickness is split evenly and the second is ignored: 4 and 1
// give 2 and 2. Without it they pass as 4 and 1.
void ZOVPrtGiveThinSolid(ZOVTopExtrude* iOperator, double iThickness1, double iThickness2, int iNeutralFiber) {
  if (!iOperator) return;
  const bool fibre = iNeutralFiber == 1;
  iOperator->SetThinSolidMode(1, fibre ? 1 : 0, fibre ? iThickness1 / 2.0 : iThickness1,
                              fibre ? iThickness1 / 2.0 : iThickness2, nullptr);
}

void ZOVPrtAppendProfileElements(ZOVIPrtProfile* iProfile, const char* iKey, ZOVListValZOVBaseUnknown_var& ioObjects,
                                 ZOVListValZOVUnicodeString& ioKeys) {
  if (!iProfile) return;
  int n = iProfile->GetNbElements();
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var element;
    iProfile->GetElement(i, element);
    // A missing element is skipped in both lists, which keeps objects and keys aligned by
    // position.
    if (!element) continue;
    ioObjects.Append(ZOVBaseUnknown_var(element.get()));
    ioKeys.Append(iKey);
  }
}

// ---------------------------------------------------------------------------------------------

ZOVPrtBuildRun::ZOVPrtBuildRun(ZOVBaseUnknown* iOwner, int iPartial)
    : _owner(iOwner), _spec(iOwner), _partial(iPartial != 0), _manager(iOwner) {
  ZOVIContainer_var container = _spec ? _spec->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtContainer_var prtContainer(container.get());
  // Outside a part container the factory stays null, and RemoveBody then does nothing.
  if (!prtContainer) return;
  _geometricContainer = prtContainer->GetGeometricContainer();
  _factory = dynamic_cast<ZOVGeoFactory*>(_geometricContainer.get());
  _warnings = ZOVIMfSynchroFailureReportMng_var(prtContainer->GetPart().get());
}

// Journals still held are deleted, but bodies are not removed from the factory; that happens in
// Undo, so a run that succeeds leaves its bodies in place.
ZOVPrtBuildRun::~ZOVPrtBuildRun() {
  for (ZOVRoxJournalList* journal : _journals) delete journal;
}

// A full run only clears the feature's warning. A partial run clears its update error and tells
// the build manager that a build starts.
void ZOVPrtBuildRun::Start() {
  if (!_partial) {
    if (_warnings) _warnings->RemoveWarning(_spec);
    return;
  }
  ZOVIUpdateError_var updateError(_owner);
  if (updateError) updateError->UnsetUpdateError();
  if (_manager) _manager->StartBuild();
}

void ZOVPrtBuildRun::ShareConfiguration(ZOVSoftwareConfiguration* iConfiguration) {
  // The reference is taken before Adopt, which releases the configuration held so far. In the
  // other order, sharing the one already held could destroy it.
  if (iConfiguration) iConfiguration->AddRef();
  _configuration.Adopt(iConfiguration);
}

// The caller's previous configuration is released and the new one comes with a reference of its
// own, which the caller must release.
void ZOVPrtBuildRun::HandConfiguration(ZOVSoftwareConfiguration** ioConfiguration) const {
  if (!ioConfiguration) return;
  if (*ioConfiguration) (*ioConfiguration)->Release();
  *ioConfiguration = _configuration.config;
  if (_configuration.config) _configuration.config->AddRef();
}

// From here the run owns the journal and deletes it in Undo or in the destructor, unless
// HandJournal takes it out first.
ZOVRoxJournalList* ZOVPrtBuildRun::HoldJournal(ZOVRoxJournalList* iJournal) {
  if (iJournal) _journals.push_back(iJournal);
  return iJournal;
}

// Ownership passes to the caller: the run will no longer delete this journal.
ZOVRoxJournalList* ZOVPrtBuildRun::HandJournal(ZOVRoxJournalList* iJournal) {
  _journals.erase(std::remove(_journals.begin(), _journals.end(), iJournal), _journals.end());
  return iJournal;
}

void ZOVPrtBuildRun::HoldBody(ZOVBody* iBody) {
  if (iBody) _bodies.push_back(ZOVBody_var(iBody));
}

void ZOVPrtBuildRun::RemoveBody(ZOVBody* iBody) {
  if (iBody && _factory && _factory->Contains(iBody)) _factory->Remove(iBody);
}

// Reading the placement also resets the manager to identity, so a second call finds nothing left
// to apply.
ZOVMathTransformation ZOVPrtBuildRun::TakePlacement() {
  if (!_manager) return ZOVMathTransformation();
  const ZOVMathTransformation placement = _manager->GetTransformation();
  if (!placement.IsIdentity()) _manager->SetTransformation(ZOVMathTransformation());
  return placement;
}

ZOVBody* ZOVPrtBuildRun::MoveBody(ZOVTopData* iTopData, ZOVBody* iBody, const ZOVMathTransformation& iMove) {
  // A null body creates no operator and so ends in the same PrtInt4 error as a failed creation.
  std::unique_ptr<ZOVDynTransformation> move(iBody ? ZOVCreateDynTransformation(_factory, iTopData, iBody) : nullptr);
  if (!move) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  move->SetMode(0);
  move->SetTransformation(iMove);
  move->Run();
  ZOVBody* moved = move->GetResult();
  if (!moved) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  // Held so that Undo removes the moved body if a later step fails. The body passed in is not
  // registered here.
  HoldBody(moved);
  return moved;
}

void ZOVPrtBuildRun::HoldRecords(ZOVPrtOperatorManager* iManager, ZOVPrtOpMngmentInput* iInput,
                                 ZOVPrtOpMngmentResult* iResult) {
  _operatorManager = iManager;
  _input = iInput;
  _result = iResult;
  _recordsHeld = true;
}

// Gives the records to the operator manager once: the flag is cleared, so a second call passes
// nothing on.
void ZOVPrtBuildRun::HandRecords() {
  if (_operatorManager && _recordsHeld) _operatorManager->SetReference(_input, _result);
  _input = nullptr;
  _result = nullptr;
  _recordsHeld = false;
}

void ZOVPrtBuildRun::OpenReport(const ZOVISpecObject_var& iFeature) { _openReports.Append(iFeature); }
void ZOVPrtBuildRun::CloseReport(const ZOVISpecObject_var& iFeature) { _openReports.RemoveValue(iFeature); }

void ZOVPrtBuildRun::Undo() {
  // No reference of the operator manager survives a failed run.
  if (_operatorManager) {
    // Records still held are handed over first, then both references are cleared. With no operator
    // manager the input record is deleted here instead.
    HandRecords();
    _operatorManager->SetReference(nullptr, nullptr);
  } else {
    delete _input;
  }
  _input = nullptr;
  _result = nullptr;
  _recordsHeld = false;
  if (_manager) {
    // The manager lets go of its journals before the held ones are deleted, so it is not left
    // pointing at freed memory.
    _manager->SetJournal(nullptr);
    _manager->SetBooleanJournal(nullptr);
  }
  for (ZOVRoxJournalList* journal : _journals) delete journal;
  _journals.clear();
  for (ZOVBody_var& body : _bodies) RemoveBody(body);
  _bodies.clear();
  _configuration.Reset();
  // What remains in this list are reports opened without a matching CloseReport.
  for (int i = 1; i <= _openReports.Size(); ++i) ZOVPrtGeneralBuildServices::DeleteProcReport(_openReports[i]);
  _openReports.RemoveAll();
}

// Returns null for an error of no known family, which ThrowFailure then passes on unchanged.
// Features at fault are added for the application's own and report errors, but not for operator
// errors.
ZOVMfErrUpdate* ZOVPrtBuildRun::BuildError(ZOVError* iCaught) {
  ZOVMfErrUpdate* update = nullptr;
  if (dynamic_cast<ZOVPrtInputError*>(iCaught) || dynamic_cast<ZOVPrtInternalError*>(iCaught)) {
    update = ZOVMfNewUpdateErrorFrom(iCaught);
    AddFeaturesAtFault(_owner, update);
  } else if (dynamic_cast<ZOVReportInternalError*>(iCaught)) {
    ZOVUnicodeString message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtInt3");
    update = ZOVMfNewUpdateErrorFrom(iCaught, &message);
    AddFeaturesAtFault(_owner, update);
  } else if (IsOperatorError(iCaught)) {
    update = AllTopoUpdateError(iCaught, false);
    if (!update) update = ZOVMfNewUpdateErrorFrom(iCaught);
    // The error is put on the owner before the topological body is built. This branch returns by
    // itself, so the shared SetOnOwner below does not run a second time.
    SetOnOwner(update);
    BuildTopoBody(_spec.get(), iCaught);
    return update;
  }
  if (update) SetOnOwner(update);
  return update;
}

void ZOVPrtBuildRun::SetOnOwner(ZOVMfErrUpdate* iUpdate) {
  // _held tells a null holder from one that was not set: after SetErrorHolder(nullptr) the error
  // is stored on no object, rather than on the owner.
  ZOVBaseUnknown* holder = _held ? _holder.get() : _owner;
  if (iUpdate && holder) ZOVPrtSetUpdateError(holder, iUpdate);
}

void ZOVPrtBuildRun::SetErrorHolder(ZOVBaseUnknown* iHolder) {
  _holder = iHolder;
  _held = true;
}

// Switches ThrowFailure to the contextual policy. With iReport false the error is thrown on
// without being stored on the target.
void ZOVPrtBuildRun::SetErrorTarget(const ZOVISpecObject_var& iTarget, bool iReport, const ErrorSetter& iSetter) {
  _contextual = true;
  _target = iTarget;
  _report = iReport;
  _setter = iSetter;
}

// Must be called from inside a catch block, because the bare throw below rethrows the current
// exception.
void ZOVPrtBuildRun::ThrowFailure(ZOVError* iCaught, const ErrorRule& iRule) {
  // This call always leaves by a throw, so the rest serves only runs without an error target.
  if (_contextual) ThrowContextualFailure(iCaught, iRule);
  ZOVError* replaced = nullptr;
  // The rule and the storing on the owner apply to full runs. A partial run just translates some
  // errors, for example a ZOVTopOpIntError into PrtInt4.
  if (!_partial) {
    replaced = iRule ? iRule(iCaught, _owner) : nullptr;
    if (replaced)
      SetOnOwner(dynamic_cast<ZOVMfErrUpdate*>(replaced));
    else
      replaced = BuildError(iCaught);
  } else if (dynamic_cast<ZOVReportInternalError*>(iCaught)) {
    replaced = new ZOVPrtInternalError("PrtInt3");
  } else if (dynamic_cast<ZOVTopOpIntError*>(iCaught)) {
    replaced = new ZOVPrtInternalError("PrtInt4");
  } else {
    replaced = AllTopoReplacement(iCaught, true);
  }
  if (!replaced) throw;
  iCaught->Flush();
  ZOVThrow(replaced);
}

void ZOVPrtBuildRun::ThrowContextualFailure(ZOVError* iCaught, const ErrorRule& iRule) {
  ZOVError* error = iRule ? iRule(iCaught, _owner) : nullptr;
  // Flushed only when the rule supplied another error; the caught one is still needed if it is to
  // be rethrown.
  if (error && error != iCaught) iCaught->Flush();
  if (!error) error = iCaught;
  if (!_report) {
    if (error == iCaught) throw;
    ZOVThrow(error);
  }
  ZOVThrow(ContextualError(error));
}

ZOVMfErrUpdate* ZOVPrtBuildRun::ContextualError(ZOVError* iError) {
  ZOVIUpdateError_var target(_target.get());
  ZOVMfErrUpdate* carried = target ? target->GetUpdateError() : nullptr;
  // An update error already on the target takes precedence over an input or operator error caught
  // later. It gets an extra reference because it is about to be thrown while the target still
  // holds it.
  if (carried && carried != iError && (dynamic_cast<ZOVPrtInputError*>(iError) || IsOperatorError(iError))) {
    carried->AddRef();
    iError->Flush();
    return carried;
  }
  ZOVMfErrUpdate* update = AllTopoUpdateError(iError, true);
  if (update)
    iError->Flush();
  else
    update = ZOVPrtUpdateErrorOf(iError);
  // Nothing is stored when the target already carries this same error; otherwise a setter, if
  // given, replaces the direct call.
  if (target && target->GetUpdateError() != update) {
    if (_setter)
      _setter(update);
    else
      target->SetUpdateError(update);
  }
  return update;
}

ZOVListValZOVISpecObject_var ZOVPrtElementsOfProfile(const ZOVISpecObject_var& iProfile, int iMax) {
  ZOVListValZOVISpecObject_var elements;
  ZOVIPrtProfile_var profile(iProfile.get());
  if (!profile) return elements;
  // A positive iMax caps the positions read: 2 on a profile of five reads the first two. Zero or a
  // negative value reads them all. Null elements count towards the cap, so fewer may come back.
  const int n = iMax > 0 ? std::min(iMax, profile->GetNbElements()) : profile->GetNbElements();
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var e;
    profile->GetElement(i, e);
    if (e) elements.Append(e);
  }
  return elements;
}
