// The stiffener builder's shape computation.
#include "ZOVPrtStiff.h"

#include <cmath>
#include <memory>

#include "ZOVDynTransformation.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtStiffener.h"
#include "ZOVIPrtStiffenerProfile.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIStiffener.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtProfileRun.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtOperatorReuse.h"
#include "ZOVPrtPrismOpMngmentResult.h"
#include "ZOVPrtStiffenerOpMngmentInput.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace {

// Computes the stiffener's shape by extruding its profile with a prism operator. ComputeShape
// wraps the work in an outer run and passes the feature's profile to ComputeStiffenerShape, which
// reads the inputs, opens the report for a build, takes back an earlier result or runs the prism,
// then stores it. These steps share one ZOVPrtStiffRun, filled in that order: the record compares
// the directions and lengths read before it, and the prism uses the same values.
const WhichScope kStiffenerScope = 0;

// The stiffener profile check's code turned into the build's input error.
[[noreturn]] void ThrowProfileError(int iCode, bool iHasSketch) {
  // Each case leaves by throwing, so none needs a break. Codes without a case of their own reach
  // the end, where the error depends on whether the profile comes from a sketch.
  switch (iCode) {
    case 0x20003:
      ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp3"));
    case 0x20004:
      ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp4"));
    case 0x20006:
    case 0x30002:
      ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp6"));
    default:
      break;
  }
  if (!iHasSketch) ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp3"));
  ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
}

}  // namespace

// What one stiffener computation reads, decides and makes.
struct ZOVPrtStiffRun : ZOVPrtProfileRun {
  // Both interfaces are queried on the same feature and can be null; ComputeStiffenerShape tests
  // them before any step uses them.
  ZOVPrtStiffRun(ZOVBaseUnknown* iOwner, int iFlag)
      : ZOVPrtProfileRun(iOwner, iFlag), stiffener(iOwner), prtStiffener(iOwner) {}

  ZOVIStiffener_var stiffener;
  ZOVIPrtStiffener_var prtStiffener;
  ZOVIPrtProfile_var profile;
  ZOVGeoFactory* factory = nullptr;  // where the extrusion is made

  int mode = 0;
  double top = 0.0, thickness = 0.0;
  int sym = -1;
  int depthSide = 1;
  ZOVMathVector direction;
  double lengths[2] = {0.0, 0.0};  // start, end
};

ZOVPrtStiff::ZOVPrtStiff(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) {
  ZOVPrtRegisterPrismOperatorManager(GetOwner(), _managerRegistered);
}
ZOVPrtStiff::~ZOVPrtStiff() = default;

int ZOVPrtStiff::IsBuildShapeResultReused() { return 1; }

int ZOVPrtStiff::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  // Repeats the constructor's call with the same member, which carries the registration state from
  // one call to the next.
  ZOVPrtRegisterPrismOperatorManager(GetOwner(), _managerRegistered);
  ZOVIStiffener_var stiffener(GetOwner());
  ZOVIPrtStiffener_var prtStiffener(GetOwner());
  // This run holds nothing: it gives the part's factory and maps the extrusion's errors.
  ZOVPrtBuildRun run(GetOwner(), iFlag);
  run.Run([&] {
    // A feature without the stiffener interface gives a null profile, and the extrusion then
    // returns null instead of failing.
    ZOVIPrtProfile_var profile(stiffener ? stiffener->GetProfile().get() : nullptr);
    ComputeStiffenerShape(run.GetFactory(), profile, iType, iFlag, ioConfiguration);
    // Reached only if the extrusion did not throw, so a failed computation does not save its
    // thicknesses.
    if (prtStiffener) prtStiffener->SaveThicknesses();
  });
  return 0;
}

ZOVBody* ZOVPrtStiff::ComputeStiffenerShape(ZOVGeoFactory* iFactory, const ZOVIPrtProfile_var& iProfile,
                                            ZOVDynBooleanType iType, int iFlag,
                                            ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVPrtStiffRun r(GetOwner(), iFlag);
  // Without its interfaces, build manager or profile the feature gives no shape.
  if (!r.stiffener || !r.prtStiffener || !r.run.GetManager() || !iProfile) return nullptr;
  r.profile = iProfile;
  r.factory = iFactory;
  try {
    r.run.Start();
    ReadAndCheckInputs(r, iType);
    // Only a build (flag 0) opens a report; a preview goes on without one.
    if (iFlag == 0) CreateStiffenerReport(r);
    // A result taken back skips the prism altogether; both paths then go through the same storing
    // below.
    if (!ReuseEarlierRun(r)) RunExtrusion(r);
    r.StoreOperatorResult(*this, true, true);
    r.run.HandConfiguration(ioConfiguration);
    r.DropReference();
  } catch (ZOVError*) {
    // What the run has made is undone before the error goes on to the outer run.
    r.run.Undo();
    throw;
  }
  return r.shape;
}

void ZOVPrtStiff::ReadAndCheckInputs(ZOVPrtStiffRun& r, ZOVDynBooleanType iType) {
  r.ReadSettings(*this, iType, ModifStiffenerPattern);
  if (r.prtStiffener->CheckThickness() != S_OK) ZOVThrow(new ZOVPrtStiffenerInputError("PrtStiffInp1"));
  r.stiffener->GetStiffenerMode(r.mode);
  r.stiffener->GetThicknessTop(r.top);

  if (r.mode == 0) {
    // A zero return means the profile is refused, with the reason in the code. A profile without
    // this interface is not checked here.
    ZOVIPrtStiffenerProfile_var check(r.profile.get());
    int code = 0;
    if (check && !check->CheckProfile(0, code)) ThrowProfileError(code, !!r.stiffener->GetSketch());
  }

  // Direction and lengths: in mode 0 the thickness direction's sign, already in the extrusion
  // direction, is taken back, so that the web lies along the sketch's normal itself.
  const ZOVMathVector u = ZOVPrtUnitDirection(r.prtStiffener->GetExtrusionDirection());
  // A thickness direction of 0 gives 1.0 and of 1 gives -1.0. Multiplying the unit direction by it
  // again cancels the sign it already carries.
  const double sign = r.mode == 0 ? 1.0 - 2.0 * r.stiffener->GetThicknessDirection() : 1.0;
  r.direction = ZOVPrtUnitDirection(u * sign);
  r.sym = r.stiffener->GetSym();
  r.thickness = r.stiffener->GetThickness();
  if (r.mode == 0) {
    // Mode 1 leaves both lengths at zero: its extent comes from the up-to-next limit and its
    // thicknesses go to the thin solid.
    r.lengths[0] = r.sym != 0 ? r.thickness * 0.5 : sign * r.top;
    r.lengths[1] = r.sym != 0 ? r.thickness * 0.5 : sign * r.thickness;
  }

  if (r.ReadBodyIn()) {
    if (r.level <= 2) r.AskOperatorBoolean(ZOVSwitch_prt_no_both_mode_stiffener);
    if (!r.bodyIn && r.flag) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
  }

  const int depth = r.stiffener->GetDepthDirection();
  // An unset depth direction of 0 is written back to the feature as 1, and the test below likewise
  // puts zero on side 1.
  if (depth == 0) r.stiffener->SetDepthDirection(1);
  r.depthSide = depth >= 0 ? 1 : 0;
  // Lengths of a reversed interval (the web on the far side of the sketch): the same interval
  // along the opposite direction, the depth side taken with it.
  if (r.lengths[0] + r.lengths[1] < 0.0) {
    r.direction = r.direction * -1.0;
    r.lengths[0] = -r.lengths[0];
    r.lengths[1] = -r.lengths[1];
    r.depthSide = 1 - r.depthSide;
  }
  r.operatorBoolean = r.manager->IsOperatorBoolean();
}

void ZOVPrtStiff::CreateStiffenerReport(ZOVPrtStiffRun& r) {
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  ZOVPrtAppendProfileElements(r.profile.get(), MfKeyExtrudedFrom, objects, keys);
  // When the inputs are handed over here, no shape report is opened by this builder.
  if (r.HandReportInputs(objects, keys)) return;
  r.reportJournal = OpenShapeReport(r.run, objects, keys, kStiffenerScope);
}

bool ZOVPrtStiff::ReuseEarlierRun(ZOVPrtStiffRun& r) {
  auto* input = r.BeginRecord<ZOVPrtStiffenerOpMngmentInput>();
  // Without a record to fill there is nothing to compare, and the caller runs the prism.
  if (!input) return false;
  ZOVPrtStiffenerOpMngmentInput& in = *input;
  FillProfileOpMngmentInput(r.profile, &in.ProfilePart);
  in.Direction = std::array<double, 3>{r.direction.GetX(), r.direction.GetY(), r.direction.GetZ()};
  in.StartLength = r.lengths[0];
  in.EndLength = r.lengths[1];
  in.OldShape = (signed char)OldShapeNecessity();
  in.BothMode = (signed char)r.operatorBoolean;
  in.OperationCode = (int)r.booleanType;
  in.Thickness = r.thickness;
  in.ThicknessTop = r.top;
  in.Mode = (short)r.mode;
  in.Symmetry = (short)r.sym;
  // Without a body in the tag stays absent, which matches only another record without one.
  if (r.bodyIn) in.BodyInTag = (int)r.bodyIn->GetPersistentTag();
  in.DepthSide = (signed char)r.depthSide;
  return r.TakeBackRecord();
}

void ZOVPrtStiff::RunExtrusion(ZOVPrtStiffRun& r) {
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(r.run.GetConfiguration(), r.OpenOperatorJournal()));
  ZOVBody_var profileBody = r.ProfileBody(r.profile.get(), r.mode == 0 ? 2 * r.flag : 0);
  if (!profileBody) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
  // Must come before the direction is built below, since placing the profile also turns the run's
  // direction.
  ZOVBody_var placed = PlaceProfile(r, topData.get(), profileBody);

  const ZOVMathDirection direction(r.direction);
  std::unique_ptr<ZOVTopPrism> op(
      ZOVCreateTopPrism(r.factory, topData.get(), placed, &direction, r.lengths[0], r.lengths[1]));
  if (!op) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  if (OldShapeNecessity()) op->SetOldShapeRequested(1);
  if (r.bodyIn) op->SetOperandBody(r.bodyIn);
  // Only mode 0 closes an open profile against the body, so only it needs the open-wire mode and a
  // side.
  if (r.mode == 0) {
    op->SetOpenWireMode();
    op->SetSide(r.depthSide);
  }
  op->SetBooleanFlag(r.operatorBoolean);
  op->SetBooleanType(r.booleanType);
  ZOVTopLimit start, end;
  start.extent = r.lengths[0];
  start.body = r.bodyIn;
  // Mode 1 stops at the body it meets, whereas mode 0 stops at the end length; the body in is
  // given to both limits.
  end.mode = r.mode == 1 ? ZOVTopLimitUpToNext : ZOVTopLimitLength;
  end.extent = r.lengths[1];
  end.body = r.bodyIn;
  op->SetLimit(0, start);
  op->SetLimit(1, end);
  // Level 2 sets its relimitation in both modes, lower levels only in mode 1, and higher levels
  // leave the operator's default.
  if (r.level == 2)
    op->SetRelimitationMode(5, 1);
  else if (r.level < 2 && r.mode == 1)
    op->SetRelimitationMode(4, 1);
  if (r.mode == 1) ZOVPrtGiveThinSolid(op.get(), r.thickness, r.top, r.sym == 1 ? 1 : 0);
  r.RunOperator(op.get());
  // The operator was created on the topology data, so it is destroyed first.
  op.reset();
  topData.reset();
  // PlaceProfile returns the profile itself when there is no placement; only a moved copy is
  // temporary and removed.
  if (placed != profileBody) r.run.RemoveBody(placed);
  if (!r.shape) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  r.run.HoldBody(r.shape);
  // The record is kept only after the shape is known to exist, so a failed run leaves no result to
  // take back.
  r.KeepRecord();
}

// The build manager's placement: the direction turned by it, the profile moved by it (a rotation in
// two steps of half its angle, anything else in one step), the placement then the identity. Without
// a placement, the profile itself.
ZOVBody* ZOVPrtStiff::PlaceProfile(ZOVPrtStiffRun& r, ZOVTopData* iTopData, ZOVBody* iProfile) {
  const ZOVMathTransformation placement = r.manager->GetTransformation();
  if (placement.IsIdentity()) return iProfile;
  r.direction = ZOVPrtUnitDirection(placement * r.direction);
  ZOVMathLine axis;
  double angle = 0.0;
  ZOVBody* moved = nullptr;
  if (placement.IsRotation(axis, angle)) {
    // A turn of 180 degrees is made as two moves of 90 about the same axis. The body in between
    // serves only the second move and is removed after it.
    const ZOVMathTransformation half = ZOVMathTransformation::Rotation(axis, angle * 0.5);
    ZOVBody* between = r.run.MoveBody(iTopData, iProfile, half);
    moved = r.run.MoveBody(iTopData, between, half);
    r.run.RemoveBody(between);
  } else {
    moved = r.run.MoveBody(iTopData, iProfile, placement);
  }
  // Resetting the placement to the identity keeps it from being applied again by the next
  // computation.
  r.manager->SetTransformation(ZOVMathTransformation());
  return moved;
}
