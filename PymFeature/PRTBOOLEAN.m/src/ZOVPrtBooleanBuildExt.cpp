/*
 * Runs the build shared by the boolean operations between bodies and answers the polarity and
 * position questions that their checks ask. Build gathers the operands into one record, passes it
 * to the subclass's Check and Combine, then stores the report and publishes the body. This work
 * sits in a lambda run by ZOVPrtContextualBuild::Run, with two more for errors and clean-up; the
 * data they share lives in Build itself so that it can be freed after a failure. Two retry members
 * carry a request for a second pass from the error lambda to the end of Build.
 */
#include "ZOVPrtBooleanBuildExt.h"

#include <cstring>
#include <memory>

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPolyhedralServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

ZOVImplementAbstractClass(ZOVPrtBooleanBuildExt, DataExtension, ZOVPrtOperationExt, nullptr);

namespace {

// Creating, storing and deleting the report must name the same scope, hence one constant for the
// three calls.
const WhichScope kScope = 1;

}  // namespace

ZOVPrtBooleanBuildExt::ZOVPrtBooleanBuildExt() = default;

ZOVISpecObject_var ZOVPrtBooleanBuildExt::GetFirstOperandPolarityFeature(const ZOVISpecObject_var& iSpec) {
  ZOVIShapeInOutAccess_var inOut(iSpec.get());
  // The shape before the operation is a result whose father is the feature that made it. Without
  // such a shape the answer is empty.
  ZOVISpecObject_var in = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  return in ? in->GetFather() : ZOVISpecObject_var();
}
ZOVPrtBooleanBuildExt::~ZOVPrtBooleanBuildExt() = default;

int ZOVPrtBooleanBuildExt::BothPolarities(const Operands& iOperands) {
  ZOVUnicodeString first = GetPolarityOfFirstOperand(GetFirstOperandPolarityFeature(iOperands.spec));
  // The second polarity is read from the tool itself, not from the second operand, which may be
  // only the result of that tool.
  ZOVUnicodeString second = GetPolarityOfSecondOperand(iOperands.tool);
  return GetPolarityOfBothOperands(first, second);
}

int ZOVPrtBooleanBuildExt::IsFirstSolidOfMainBody() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIMechanicalFeature_var mechanical(spec.get());
  if (!mechanical || !ZOVIPrtBooleanOperation_var(spec.get()) || !spec) return 0;
  ZOVIPrtPart_var part(mechanical->GetPart().get());
  ZOVISpecObject_var mainBody = part ? part->GetMainTool() : ZOVISpecObject_var();
  // The body: the first operand, else its father, else the operation's father, each when it is a
  // solid tool.
  ZOVISpecObject_var first = MasterOf(GetFirstOperand()), body;
  if (first && ZOVMecModServices::IsASolidTool(first)) {
    body = first;
  } else if (first) {
    ZOVISpecObject_var father = first->GetFather();
    if (father && ZOVMecModServices::IsASolidTool(father)) body = father;
  }
  if (!body) {
    ZOVISpecObject_var father = spec->GetFather();
    if (father && ZOVMecModServices::IsASolidTool(father)) body = father;
  }
  if (!body || !mainBody || body.get() != mainBody.get()) return 0;
  ZOVIDescendants_var descendants(mainBody.get());
  ZOVListValZOVISpecObject_var features;
  if (descendants) descendants->GetAllChildren("ZOVIShapeFeatureBody", features);
  // The first feature that is not inactive decides. With an inactive feature followed by this
  // operation the answer is 1; with an active feature before it, 0. A feature without mechanical
  // properties counts as active.
  for (int i = 1; i <= features.Size(); ++i) {
    ZOVIMechanicalProperties_var properties(features[i].get());
    if (properties && properties->IsInactive()) continue;
    return features[i]->GetBaseObject() == spec->GetBaseObject() ? 1 : 0;
  }
  return 0;
}

void ZOVPrtBooleanBuildExt::Check(const Operands& iOperands) {
  if (!iOperands.second) ZOVThrow(new ZOVPrtInputError("PrtInp13"));
  // An empty first master skips the comparison, so an operation with only a tool passes. When
  // ComparesMasters gives 0, Build has put the plain operands in these two fields.
  if (iOperands.firstMaster && iOperands.firstMaster.get() == iOperands.secondMaster.get())
    ZOVThrow(new ZOVPrtInternalError("PrtBooleanInp23"));
}

void ZOVPrtBooleanBuildExt::ThrowNoResult(const Operands&) { ZOVThrow(new ZOVPrtInternalError("PrtInp5")); }

int ZOVPrtBooleanBuildExt::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIUpdateError_var updateError(spec.get());
  ZOVPrtContextualBuildData configuration;
  // Filled by Combine or CopyOperandBody and owned by this build until release deletes it.
  ZOVTopData* topData = nullptr;
  ZOVRoxJournalList* twinJournal = nullptr;
  auto body = [&]() {
    Operands o;
    o.spec = spec;
    o.factory = GeometryFactory();
    configuration.Read(spec);
    o.level = configuration.AddModification(Modification());
    int inFastRun = 0;
    // When the query fails the flag keeps its default 0 and the operators run in full.
    if (SUCCEEDED(IsInFastRun(inFastRun))) o.fastRun = inFastRun ? 1 : 0;
    o.context = GetContext();
    o.firstBody = GetFirstOperandBody();
    o.secondBody = GetSecondOperandBody();
    o.first = GetFirstOperand();
    o.second = GetSecondOperand();
    o.tool = GetTool();

    // Retry of a polyhedral operand mixed with an exact one: the exact one by its twin.
    if (_retryWithTwin) {
      // Cleared as soon as it is read, so that later builds of the feature start again from the
      // real operand bodies.
      _retryWithTwin = 0;
      bool firstPoly = IsAPolyhedralBody(o.firstBody) != 0, secondPoly = IsAPolyhedralBody(o.secondBody) != 0;
      // A twin is needed only when exactly one body is polyhedral: with a polyhedral first body,
      // the second is replaced. Only the body changes; the operand features stay, so the report
      // still names them. Without a twin the exact body is kept.
      if (firstPoly != secondPoly) {
        ZOVBody_var twin;
        CreateOrRetrieveTwinComponent(firstPoly ? o.second.get() : o.first.get(), twin, twinJournal);
        if (twin) (firstPoly ? o.secondBody : o.firstBody) = twin;
      }
    }

    o.firstMaster = ComparesMasters() ? MasterOf(o.first) : o.first;
    o.secondMaster = ComparesMasters() ? MasterOf(o.second) : o.second;
    Check(o);

    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    ZOVBody* result = nullptr;
    if (o.firstBody && o.secondBody) {
      objects.Append(ZOVBaseUnknown_var(o.first.get()));
      objects.Append(ZOVBaseUnknown_var(o.second.get()));
      keys.Append(MfKeyNone);
      keys.Append(MfKeyNone);
      // The report has to exist before the combination, because the operator runners write to its
      // journal. Objects and keys go in pairs, one key for each operand.
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kScope, 1);
      result = Combine(o, topData);
      DeleteTopoBody(spec, updateError ? updateError->GetUpdateError() : nullptr, nullptr);
      if (!result) ThrowNoResult(o);
      // Once inserted, the twin's journal belongs to the operator's journal; clearing the pointer
      // keeps release from deleting it. If it was not inserted, release still deletes it.
      if (topData && topData->GetJournal() && twinJournal) {
        topData->GetJournal()->InsertJournal(twinJournal);
        twinJournal = nullptr;
      }
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, kScope, topData);
    } else if (o.firstBody || (o.secondBody && !DropsSingleTool(o))) {
      const ZOVISpecObject_var& feature = o.firstBody ? o.first : o.second;
      objects.Append(ZOVBaseUnknown_var(feature.get()));
      keys.Append(MfKeyNone);
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kScope, 0);
      result = CopyOperandBody(o.factory, o.firstBody ? o.firstBody : o.secondBody, topData);
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, kScope, topData);
    } else {
      // With no body to build from, the result stays null and an empty body-out is set below.
      ZOVPrtGeneralBuildServices::DeleteScope(spec, kScope, 1);
    }
    ZOVIShapeFeatureBodyPro_var bodyPro(spec.get());
    if (bodyPro) bodyPro->SetBodyOUT(ZOVBaseUnknown_var(result));
    if (o.level != 0 && o.level != 1 && o.level != 99 && o.level != 100 && IsSecondOpDisplayIncorrect(spec) >= 0)
      UpgradeBooleanSecondOpDisplay(spec);
    // Reached only when no step above has thrown, so a failed build does not store its
    // configuration.
    configuration.StoreConfiguration(spec);
  };
  // Handed to Run and also called after it. The pointers are set to null after deletion, so a
  // second call does nothing to them.
  auto release = [&]() {
    configuration.Reset();
    delete topData;
    topData = nullptr;
    delete twinJournal;
    twinJournal = nullptr;
  };
  auto onError = [&](ZOVError* e) -> ZOVError* {
    ZOVError* reported = ErrorToReport(e);
    // The retry is asked for only if the subclass kept the caught error and this is the first
    // pass. Null then tells Run that there is nothing to report; on the second pass the same error
    // is returned and reported.
    if (reported == e && !std::strcmp(e->GetMsgId(), PrtMixPolyExactInputs) && _retryAllowed) {
      _retryWithTwin = 1;
      e->Flush();
      return nullptr;
    }
    return reported;
  };
  ZOVPrtContextualBuild::Frame frame;
  frame.printHistory = true;
  frame.endAfterError = false;
  frame.closeOnError = ClosesTransactionOnError() != 0;
  frame.deleteScope = DeletesScopeOnError() != 0;
  frame.release = release;
  int code = ZOVPrtContextualBuild::Run(this, spec, {1}, body, onError, frame);
  release();

  // The second pass starts after Run and release are finished, with fresh local data.
  // _retryAllowed is 0 during it, which limits the retry to one, and returns to 1 on both exits so
  // that the next build may retry again.
  if (_retryWithTwin && _retryAllowed) {
    _retryAllowed = 0;
    try {
      code = Build();
    } catch (...) {
      _retryAllowed = 1;
      throw;
    }
    _retryAllowed = 1;
  }
  return code;
}
