// The solid combine builder: two prisms of a length beyond the part's extent, the second made
// intersecting the first by its own boolean.
#include "ZOVPrtSolidCombine.h"

#include <cmath>
#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSolidCombine.h"
#include "ZOVIPrtSolidCombineProfile.h"
#include "ZOVISolidCombine.h"
#include "ZOVMathPlane.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtProfileRun.h"
#include "ZOVPrtSolidCombineOpMngmentInput.h"
#include "ZOVPrtSolidCombineOpMngmentResult.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopData.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVTopPrism.h"

namespace {

const WhichScope kCombineScope = 0;

// The solid combine profile check's code of component k (0 the first) as its input error.
[[noreturn]] void ThrowProfileError(int iCode, int k) {
  // Each branch ends in a throw, so no case falls into the next, and the default keeps the
  // [[noreturn]] promise for a code that is not listed.
  switch (iCode) {
    case 0x20006:
    case 0x30002:
      ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp2"));
    case 0x20002:
      ZOVThrow(new ZOVPrtSolidCombineInputError("PrtSolCombInp2"));
    case 0x20007:
      ZOVThrow(new ZOVPrtSolidCombineInputError(k == 0 ? "PrtSolCombInp8" : "PrtSolCombInp9"));
    case 0x20001:
      ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
    default:
      ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp1"));
  }
}

}  // namespace

// What one computation reads and makes; index 0 the first component, 1 the second.
struct ZOVPrtSolidCombineRun : ZOVPrtProfileRun {
  using ZOVPrtProfileRun::ZOVPrtProfileRun;

  ZOVIPrtProfile_var profiles[2];
  // Unit vectors from ZOVPrtUnitDirection; the test for a null direction is made earlier, on the
  // vectors as read.
  ZOVMathVector directions[2];
  int surfaces[2] = {0, 0};  // a component whose profile is a surface or a face
  double length = 0.0;
  // The order is fixed: RunExtrusions and ReuseEarlierRun fill the slots alike, so that
  // StoreCombineResult need not know which of them ran.
  ZOVRoxJournalList* opJournals[3] = {nullptr, nullptr, nullptr};  // the prisms', the boolean's
};

ZOVPrtSolidCombine::ZOVPrtSolidCombine(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) {}
ZOVPrtSolidCombine::~ZOVPrtSolidCombine() = default;

// The inputs are checked before the report is opened, because the report needs the profiles and
// the surface flags that the check fills in. Both ways of getting the shape, reuse or extrusion,
// leave it in r.shape with its three journals, and the storing step is common to them. The return
// value is 1 in every case, also for an owner that is no solid combine, so it tells nothing about
// success.
int ZOVPrtSolidCombine::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  if (!ZOVISolidCombine_var(GetOwner())) return 1;
  ZOVPrtSolidCombineRun r(GetOwner(), iFlag);
  r.run.Run([&] {
    r.run.Start();
    r.ReadSettings(*this, iType, ModifSolidCombine1);
    ReadAndCheckInputs(r);
    if (iFlag == 0) CreateCombineReport(r);
    if (!ReuseEarlierRun(r)) {
      RunExtrusions(r);
      KeepRun(r);
    }
    StoreCombineResult(r);
    r.run.HandConfiguration(ioConfiguration);
    r.DropReference();
  }, [](ZOVError* iCaught, ZOVBaseUnknown*) -> ZOVError* {
    // The extrusions' empty common volume is told with the message of "PrtInt4".
    auto* input = dynamic_cast<ZOVTopOpInError*>(iCaught);
    return input && input->GetId() == ZOVTopErrors::EmptyResult.id ? ZOVPrtNewUpdateErrorOfKey("PrtInt4") : nullptr;
  });
  return 1;
}

// The first failing test decides the error: null directions of either component come first, then
// for each component its direction in the plane, its missing profile and its profile check, and
// last the parallel directions. A first component with a bad profile therefore hides any plane
// error of the second.
void ZOVPrtSolidCombine::ReadAndCheckInputs(ZOVPrtSolidCombineRun& r) {
  r.ReadBodyIn();
  ZOVISolidCombine_var combine(GetOwner());
  ZOVISpecObject_var profiles[2], axes[2];
  combine->GetFirstComponentProfile(profiles[0]);
  combine->GetSecondComponentProfile(profiles[1]);
  combine->GetFirstComponentDirection(axes[0]);
  combine->GetSecondComponentDirection(axes[1]);
  ZOVMathVector vectors[2];
  for (int k = 0; k < 2; ++k) {
    r.profiles[k] = ZOVIPrtProfile_var(profiles[k].get());
    ZOVIPrtAxis1_var axis(axes[k].get());
    if (axis) axis->GetDirection(vectors[k]);
    r.directions[k] = ZOVPrtUnitDirection(vectors[k]);
  }
  // Only an exactly zero length counts as null: (1e-6, 0, 0) has a square norm of about 1e-12 and
  // passes.
  if (vectors[0].SquareNorm() == 0.0 || vectors[1].SquareNorm() == 0.0) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp4"));
  const char* inPlane[2] = {"PrtSolCombInp5", "PrtSolCombInp6"};
  ZOVIPrtSolidCombine_var facts(GetOwner());
  for (int k = 0; k < 2; ++k) {
    // Without the ZOVIPrtSolidCombine interface both components count as sketched and neither
    // plane test is made; the parallel test below then rests on the tolerance services alone.
    if (facts) r.surfaces[k] = k == 0 ? facts->IsFirstProfileASurface() : facts->IsSecondProfileASurface();
    const int flat = !facts ? 0 : k == 0 ? facts->IsFirstDirectionInProfilePlane() : facts->IsSecondDirectionInProfilePlane();
    if (flat) ZOVThrow(new ZOVPrtSolidCombineInputError(inPlane[k]));
    if (!r.profiles[k]) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
    // A surface component is checked for its extrusion along its direction, a sketched one as a
    // solid combine profile.
    if (r.surfaces[k]) {
      if (r.profiles[k]->CheckPrismDirection(ZOVMathDirection(r.directions[k])))
        ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp10"));
      continue;
    }
    ZOVIPrtSolidCombineProfile_var check(profiles[k].get());
    int code = 0;
    // A profile that does not offer this check is accepted as it is; the code is read only when
    // the check returns false.
    if (check && !check->CheckProfile(code)) ThrowProfileError(code, k);
  }
  // Equal directions, or opposite ones within the same angular tolerance, give no bounded common
  // volume.
  const ZOVToleranceServices angles(r.run.GetFactory());
  if ((facts && facts->AreComponentDirectionsEqual()) || angles.AreDirectionsParallel(r.directions[0], r.directions[1], 1))
    ZOVThrow(new ZOVPrtSolidCombineInputError("PrtSolCombInp1"));
  r.length = r.run.GetFactory() ? r.run.GetFactory()->GetLengthBeyondExtent() : 0.0;
}

// True means that r.shape and the three journals are filled and no extrusion is needed. After a
// false answer the filled input record, if there is one, is left for KeepRun to store with the new
// result.
bool ZOVPrtSolidCombine::ReuseEarlierRun(ZOVPrtSolidCombineRun& r) {
  // Only with an operator manager the build manager holds for the feature (none is registered here).
  auto* input = r.BeginRecord<ZOVPrtSolidCombineOpMngmentInput>();
  if (!input) return false;
  FillProfileOpMngmentInput(r.profiles[0], &input->FirstProfile);
  FillProfileOpMngmentInput(r.profiles[1], &input->SecondProfile);
  input->FirstDirection = r.directions[0];
  input->SecondDirection = r.directions[1];
  // Without an input body the tag keeps its initial value, which IsIdentical compares like any
  // other.
  if (r.bodyIn) input->BodyInTag = r.bodyIn->GetPersistentTag();
  auto* reference = dynamic_cast<ZOVPrtSolidCombineOpMngmentResult*>(r.opManager->GetReferenceResult());
  if (!reference || !r.opManager->IdenticalInput(input)) return false;
  delete input;
  // The reference stands for this run, so the new record is deleted, and the pointer is cleared
  // with it so that nothing reaches the deleted object.
  r.input = nullptr;
  r.run.HoldRecords(r.opManager, nullptr, reference);
  r.shape = reference->Body;
  ZOVRoxJournalList* kept[3] = {reference->FirstJournal, reference->SecondJournal, reference->IntersectionJournal};
  // The run takes copies because the reference record deletes its own journals when it is
  // destroyed.
  for (int k = 0; k < 3; ++k) r.opJournals[k] = r.run.HoldJournal(ZOVRoxJournalList::CopyOf(kept[k]));
  reference->RestoreTransactionInfos();
  return true;
}

// Does nothing without an operator manager or an input record. The record gets copies of the
// journals, since its destructor deletes them while the run still holds the originals for
// StoreCombineResult.
void ZOVPrtSolidCombine::KeepRun(ZOVPrtSolidCombineRun& r) {
  if (!r.opManager || !r.input) return;
  auto* result = new ZOVPrtSolidCombineOpMngmentResult(ZOVRoxJournalList::CopyOf(r.opJournals[0]),
                                                       ZOVRoxJournalList::CopyOf(r.opJournals[1]),
                                                       ZOVRoxJournalList::CopyOf(r.opJournals[2]), r.shape);
  result->StoreTransactionInfos();
  r.run.HoldRecords(r.opManager, r.input, result);
  r.run.HandRecords();
  r.input = nullptr;
}

// Fills two parallel lists, the profile elements and the key for each. Elements of a sketched
// component are marked as extruded from, those of a surface component get no key.
void ZOVPrtSolidCombine::CreateCombineReport(ZOVPrtSolidCombineRun& r) {
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  for (int k = 0; k < 2; ++k)
    ZOVPrtAppendProfileElements(r.profiles[k].get(), r.surfaces[k] ? MfKeyNone : MfKeyExtrudedFrom, objects, keys);
  r.reportJournal = OpenShapeReport(r.run, objects, keys, kCombineScope);
}

// The order of the two passes matters: the second operator intersects its own prism with the first
// one, which must already exist. Each pass writes to its own journal, and the boolean adds a
// third.
void ZOVPrtSolidCombine::RunExtrusions(ZOVPrtSolidCombineRun& r) {
  ZOVSoftwareConfiguration* config = r.run.GetConfiguration();
  ZOVBody* prisms[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    r.opJournals[k] = r.run.HoldJournal(new ZOVRoxJournalList(config));
    std::unique_ptr<ZOVTopData> topData(new ZOVTopData(config, r.opJournals[k]));
    ZOVBody_var profileBody;
    // The manager has the journal only while the profile gives its body, so that what GetBody
    // records goes to this component's journal and later work does not.
    r.manager->SetJournal(r.opJournals[k]);
    r.profiles[k]->GetBody(r.surfaces[k] ? 0 : (r.flag ? 3 : 1), profileBody);
    r.manager->SetJournal(nullptr);
    if (!profileBody) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
    const ZOVMathDirection direction(r.directions[k]);
    // The same length is given for both sides: with a length of 1000 the prism runs from -1000 to
    // +1000 about the profile. Reversing a component's direction therefore does not change the
    // volume.
    std::unique_ptr<ZOVTopPrism> op(
        ZOVCreateTopPrism(r.run.GetFactory(), topData.get(), profileBody, &direction, r.length, r.length));
    if (!op) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    // The first extrusion is given the input body, without boolean.
    if (k == 0 && r.bodyIn) op->SetOperandBody(r.bodyIn);
    if (k == 0 && r.level >= 2) op->SetFreezeMode(0);
    // The common volume comes from this operator's boolean, so GetResult still gives the second
    // prism alone and GetBooleanResult the intersection.
    if (k == 1) {
      op->SetBooleanFlag(1);
      op->SetBooleanType(ZOVBooleanIntersection);
      op->SetOperandBody(prisms[0]);
    }
    op->Run();
    prisms[k] = op->GetResult();
    if (!prisms[k]) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    r.run.HoldBody(prisms[k]);
    if (k == 1) {
      r.shape = op->GetBooleanResult();
      r.opJournals[2] = r.run.HoldJournal(op->GetBooleanJournal());
    }
    // A surface component's body is the surface's own.
    if (!r.surfaces[k] && profileBody->GetNbDomains() > 0 && profileBody->GetDomain(1)->GetLowDimension() == 2)
      r.run.RemoveBody(profileBody);
  }
  // Reached when the boolean gives no body without throwing. An empty common volume that the
  // operator throws as EmptyResult leaves this method earlier and is turned into its message in
  // ComputeShape.
  if (!r.shape) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  r.run.HoldBody(r.shape);
}

void ZOVPrtSolidCombine::StoreCombineResult(ZOVPrtSolidCombineRun& r) {
  StoreShapeAndJournals(r.run, r.manager, r.flag == 0 && r.procReport, r.shape, r.reportJournal,
                        {&r.opJournals[0], &r.opJournals[1], &r.opJournals[2]});
}
