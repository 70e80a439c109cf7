// The prism builder's shape computation, its procedural report and the journal clean-up.
#include <cmath>
#include <memory>

#include "ZOVDynBoolean.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPrism.h"
#include "ZOVIPrtPrismProfile.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtProfileRun.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtPrism.h"
#include "ZOVPrtPrismLimitData.h"
#include "ZOVPrtPrismOpMngmentInput.h"
#include "ZOVPrtOperatorReuse.h"
#include "ZOVPrtPrismOpMngmentResult.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace {

const WhichScope kPrismScope = 1;

#define ZOV_PRISM_THROW(Cls, Key) ZOVThrow(new Cls(Key))

// The profile check's code turned into the prism build's input error (nothing for a thin solid
// whose profile is only open).
void ThrowProfileError(int iCode, int iThin, const ZOVIPrtProfile_var& iProfile) {
  // The codes of the first two groups are accepted for a thin solid; all other codes, 0 included,
  // end in an error, so call this only after a failed check.
  switch (iCode) {
    case 0x20002:
      if (!iThin) ZOV_PRISM_THROW(ZOVPrtSketchInputError, "PrtSketchInp10");
      return;
    case 0x20004:
    case 0x30004:
      if (!iThin) ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp4");
      return;
    case 0x20006:
    case 0x30002:
      ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp2");
    default:
      break;
  }
  // The first element tells a sketch from another kind of profile. Code 0x20001 without a sketch
  // gives PrtProfileInp3, an inactive sketch gives PrtSketchInp11, and what is left gives
  // PrtProfileInp1.
  ZOVISpecObject_var first;
  if (iProfile && iProfile->GetNbElements() > 0) iProfile->GetElement(1, first);
  bool sketch = first && ZOVISketch_var(first.get());
  if (iCode == 0x20001 && !sketch) ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp3");
  ZOVIMechanicalProperties_var properties(sketch ? first.get() : nullptr);
  if (properties && properties->IsInactive()) ZOV_PRISM_THROW(ZOVPrtSketchInputError, "PrtSketchInp11");
  ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp1");
}

// Relimitation mode of the operator: 1 for a feature that needs the old shape, else from the
// level of ModifPrismRelimit; the force_relim switches win, the highest first.
int RelimitationMode(bool iOldShape, int iLevel) {
  // Mode 2 stays for level 0 and for levels above 6. Level 4 gives 5, but 1 if the old shape is
  // needed, and a force_relim switch overrides both.
  int mode = 2;
  if (iOldShape) {
    mode = 1;
  } else if (iLevel == 1) {
    mode = 3;
  } else if (iLevel == 2) {
    mode = 4;
  } else if (iLevel >= 3 && iLevel <= 6) {
    mode = 5;
  }
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_4)) return 4;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_3)) return 3;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_2)) return 2;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_1)) return 1;
  return mode;
}

// Normalised copy; a null vector stays null.
ZOVMathVector Unit(const ZOVMathVector& iVector) {
  double sq = iVector.SquareNorm();
  // The exact test for 0 avoids a division by zero, and callers rely on the null vector coming
  // back null. For (3,0,4) the square is 25 and the result (0.6,0,0.8).
  if (sq == 0.0 || sq == 1.0) return iVector;
  return iVector / std::sqrt(sq);
}

}  // namespace

// What one prism computation reads, decides and makes, step after step.
struct ZOVPrtPrismRun : ZOVPrtProfileRun {
  ZOVPrtPrismRun(ZOVBaseUnknown* iOwner, int iFlag)
      : ZOVPrtProfileRun(iOwner, iFlag), inOut(iOwner), prtPrism(iOwner), prism(iOwner), access(iOwner) {
    // An inherited field can't stand in the initialiser list, so its starting value is set here.
    thickness2 = 2.0;
  }

  ZOVIShapeInOutAccess_var inOut;
  ZOVIPrtPrism_var prtPrism;
  ZOVIPrism_var prism;
  ZOVISpecAttrAccess_var access;

  // Inputs.
  ZOVISpecObject_var axisObject;
  ZOVIPrtProfile_var profile;
  int surface = 0;
  // Stays true unless a single contour is found to be open.
  bool closed = true;
  ZOVMathDirection direction;
  ZOVPrtPrismLimitData endLimit, startLimit;
  // Only one of sideFlag and outer reaches the operator: sideFlag when open is 1, outer otherwise.
  int open = 0, sideFlag = 1, outer = 1;

  // Decisions.
  ZOVTopLimitMode endMode = ZOVTopLimitLength, startMode = ZOVTopLimitLength;
  int relimitation = 0;
};

// The steps share their results through r and depend on this order: the limits step needs to know
// whether the profile is closed, the operator modes need the limits and the level, and the input
// record needs the modes. The return value is 0 even without a spec object, so it says nothing
// about success.
int ZOVPrtPrism::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVISpecObject_var spec(GetOwner());
  if (!spec) return 0;
  RegisterOperatorManager();
  ZOVPrtPrismRun r(GetOwner(), iFlag);
  r.run.Run([&] {
    r.run.Start();
    ReadThinAndBuildSettings(r, iType);
    ReadDirectionAndProfile(r);
    ReadLimitsAndBodyIn(r);
    // With another iFlag no report is opened here, and the names of the stored result are not
    // deleted.
    if (iFlag == 0) CreatePrismReport(r);
    ChooseOperatorModes(r);
    // The operator runs only if no earlier result could be taken back; the storing step follows in
    // both cases.
    if (!ReuseEarlierRun(r)) RunPrismOperator(r);
    StorePrismResult(r);
    r.run.HandConfiguration(ioConfiguration);
    r.DropReference();
  });
  return 0;
}

void ZOVPrtPrism::ReadThinAndBuildSettings(ZOVPrtPrismRun& r, ZOVDynBooleanType iType) {
  if (r.prism) {
    r.prism->GetThickness1(r.thickness1);
    r.prism->GetThickness2(r.thickness2);
    r.prism->GetNeutralFiber(r.neutralFiber);
    r.prism->GetThin(r.thin);
    r.prism->GetMergeThin(r.mergeThin);
  }
  // Without the ZOVIPrtPrism interface the thickness check counts as passed.
  const HRESULT thinCheck = r.prtPrism ? r.prtPrism->CheckThinThickness() : S_OK;
  r.CheckThin(&thinCheck);
  r.ReadSettings(*this, iType, ModifPrismRelimit);
}

void ZOVPrtPrism::ReadDirectionAndProfile(ZOVPrtPrismRun& r) {
  if (!r.access) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt5");
  ZOVISpecAttrKey* directionKey = ZOVKeySetPym::GetKeyPrismDirection();
  if (r.access->HasAttribute(directionKey) && r.access->TestAttributeValue(directionKey))
    r.axisObject = r.access->GetSpecObject(directionKey);
  if (!r.axisObject) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt5");

  // The profile, checked unless it is a surface; one open contour makes an open profile.
  ZOVISpecObject_var profile = r.prism ? r.prism->GetProfile() : ZOVISpecObject_var();
  r.profile = ZOVIPrtProfile_var(profile.get());
  ZOVIPrtPrismProfile_var prismProfile(profile.get());
  r.surface = r.prtPrism ? r.prtPrism->IsProfileASurface() : 0;
  if (r.prism && !r.surface && prismProfile) {
    ZOVIShape_var shape(GetOwner());
    // A closed profile is required only if the shape interface exists and CheckInputShape answers
    // 0.
    int closedRequired = shape && shape->CheckInputShape() == 0 ? 1 : 0;
    int code = 0;
    if (!prismProfile->CheckProfile(closedRequired, code)) ThrowProfileError(code, r.thin, r.profile);
  }
  // With no contour or with several, closed keeps its initial true; a single contour that comes
  // back null counts as open.
  if (r.prism && !r.surface && r.profile && r.profile->GetNbContours() == 1) {
    ZOVIPrtContour_var contour;
    r.profile->GetContour(1, contour);
    r.closed = contour && contour->IsClosed();
  }

  // The X direction remains in use when the axis object does not answer ZOVIPrtAxis1.
  ZOVMathVector raw(1.0, 0.0, 0.0);
  ZOVIPrtAxis1_var axis(r.axisObject.get());
  if (axis) axis->GetDirection(raw);
  if (!r.surface) {
    // The null vector must be refused before the assignment below, since it has no direction to
    // normalise.
    if (raw.SquareNorm() == 0.0) ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp4");
    r.direction = raw;
    int reversed = 0;
    if (r.prtPrism && !r.prtPrism->CheckDirection(r.direction, reversed))
      ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp3");
  } else {
    // A surface profile skips CheckDirection, so the null test is the only one made on its
    // direction. It works after Unit because Unit returns a null vector unchanged.
    ZOVMathVector unit = Unit(raw);
    if (unit.SquareNorm() == 0.0) ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp8");
    r.direction = unit;
  }
}

namespace {

void ReadSideAndOuter(ZOVPrtPrismRun& r) {
  // Side of an open profile, outer value of a closed one.
  if (!r.prism) return;
  if (!r.closed) {
    r.open = 1;
    // A side of 0 is stored in the prism as 1 and treated as 1 here too; only a negative side
    // gives flag 0.
    int side = r.prism->GetSide();
    if (side == 0) r.prism->SetSide(1);
    r.sideFlag = side >= 0 ? 1 : 0;
  } else if (r.prism->GetOuter() != 0 && r.bodyIn && r.booleanType == ZOVBooleanRemoval) {
    r.outer = -1;
  }
}

// A shape whose boolean with body-in the update may make as the operator would: a closed profile
// extruded by two lengths into a plain solid, united with or removed from body-in.
bool IsPlainExtrusion(const ZOVPrtPrismRun& r) {
  // Reads r.outer, so ReadSideAndOuter must have run before.
  return r.closed && !r.surface && r.outer == 1 && r.endLimit.mode == ZOVPrtLimitingLength &&
         r.startLimit.mode == ZOVPrtLimitingLength;
}

}  // namespace

void ZOVPrtPrism::ReadLimitsAndBodyIn(ZOVPrtPrismRun& r) {
  // Gives a null object when the attribute is absent or its value test fails, so the limit reader
  // must be ready for null.
  auto limitUnder = [&](ZOVISpecAttrKey* iKey) {
    return r.access->HasAttribute(iKey) && r.access->TestAttributeValue(iKey) ? r.access->GetSpecObject(iKey)
                                                                               : ZOVISpecObject_var();
  };
  ZOVPrtReadPrismLimit(limitUnder(ZOVKeySetPym::GetKeyPrismEndLimit()), r.endLimit);
  ZOVPrtReadPrismLimit(limitUnder(ZOVKeySetPym::GetKeyPrismStartLimit()), r.startLimit);
  // The lengths are checked together, and only when both limits are lengths; one limit of another
  // type skips the check.
  if (r.endLimit.mode == ZOVPrtLimitingLength && r.startLimit.mode == ZOVPrtLimitingLength && r.prtPrism &&
      !r.prtPrism->CheckLengths())
    ZOV_PRISM_THROW(ZOVPrtPrismInputError, "PrtPrismInp1");

  // The body entering the feature; an open profile needs one (or the thin mode).
  if ((!r.closed || !r.deferred) && !r.ReadBodyIn() && !r.closed && !r.thin)
    ZOV_PRISM_THROW(ZOVPrtSketchInputError, "PrtSketchInp10");
  // Must follow ReadBodyIn, because the outer value depends on r.bodyIn. The condition above skips
  // that reading for a closed profile in a deferred build.
  ReadSideAndOuter(r);
  r.AskOperatorBoolean(ZOVSwitch_prt_no_both_mode_prism, IsPlainExtrusion(r));
}

void ZOVPrtPrism::CreatePrismReport(ZOVPrtPrismRun& r) {
  // A deferred build leaves the names of the stored result to its caller.
  if (!r.deferred) ZOVPrtGeneralBuildServices::DeleteScope(r.run.GetSpec());
  // Surface profiles lose the extruded-from key from level 4 on: at level 3 a surface still gets
  // MfKeyExtrudedFrom, at level 4 MfKeyNone.
  const char* profileKey = r.surface && r.level >= 4 ? MfKeyNone : MfKeyExtrudedFrom;
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  ZOVPrtAppendProfileElements(r.profile.get(), profileKey, objects, keys);
  ZOVPrtAppendLimitFeatures(r.startLimit, r.endLimit, objects, keys);
  // A deferred build hands its inputs to the caller that names the result.
  r.HandReportInputs(objects, keys);
  r.reportJournal = OpenShapeReport(r.run, objects, keys, kPrismScope);
}

void ZOVPrtPrism::ChooseOperatorModes(ZOVPrtPrismRun& r) {
  r.operatorBoolean = r.manager->IsOperatorBoolean();
  // Both limit modes depend on the boolean type as well as on the limit, so that type must be
  // settled before this step.
  r.endMode = ZOVPrtOperatorLimitMode(r.endLimit.mode, r.booleanType);
  r.startMode = ZOVPrtOperatorLimitMode(r.startLimit.mode, r.booleanType);
  r.relimitation = RelimitationMode(OldShapeNecessity(), r.level);
}

namespace {

// One limit in the operator manager's record.
void RecordLimit(const ZOVPrtPrismLimitData& iLimit, int iMode, std::optional<int>& oMode,
                 std::optional<double>& oValue, ZOVRawCollint& oTags, std::optional<int>& oBodyTag,
                 std::optional<int>& oSupport, std::optional<signed char>& oOffsetSet) {
  oMode = iMode;
  oValue = iLimit.extent;
  iLimit.GetTags(oTags);
  // A zero tag leaves the field unset, which matches only another record without a limiting body.
  if (unsigned int tag = iLimit.GetBodyTag()) oBodyTag = (int)tag;
  // For a length limit the support and offset are recorded as fixed values, so settings left on it
  // cannot make two records differ: hasOffset true is still recorded as 0.
  bool length = iLimit.mode == ZOVPrtLimitingLength;
  oSupport = length ? ZOVPrtLimitingOnGeometry : iLimit.supportType;
  oOffsetSet = (signed char)(!length && iLimit.hasOffset ? 1 : 0);
}

// The operator manager's record of the run's inputs.
void FillInputRecord(const ZOVPrtPrismRun& r, ZOVPrtPrismOpMngmentInput* input) {
  // Whatever changes the operator's result belongs in this record and in IsIdentical. An input
  // left out of either could let an earlier result be taken back for a different prism.
  FillProfileOpMngmentInput(r.profile, &input->ProfilePart);
  input->Direction = std::array<double, 3>{r.direction.GetX(), r.direction.GetY(), r.direction.GetZ()};
  input->StartValue = r.startLimit.extent;
  input->EndValue = r.endLimit.extent;
  input->ThinThickness1 = r.thickness1;
  input->ThinThickness2 = r.thickness2;
  input->NeutralFiber = (short)r.neutralFiber;
  input->ThinSolid = (short)r.thin;
  input->MergeThin = (short)r.mergeThin;
  input->RelimitationMode = (short)r.relimitation;
  input->OperatorBoolean = (signed char)r.operatorBoolean;
  RecordLimit(r.endLimit, r.endMode, input->EndLimitingMode, input->EndLimitValue, input->EndLimitTags,
              input->EndLimitingBodyTag, input->EndSupportType, input->EndOffsetSet);
  RecordLimit(r.startLimit, r.startMode, input->StartLimitingMode, input->StartLimitValue, input->StartLimitTags,
              input->StartLimitingBodyTag, input->StartSupportType, input->StartOffsetSet);
  input->BooleanType = (int)r.booleanType;
  input->BooleanInverted = (signed char)r.exchanged;
  // Left unset without a body-in, so a run with one never matches a run without.
  if (r.bodyIn) input->BodyInTag = (int)r.bodyIn->GetPersistentTag();
  input->SideFlag = (signed char)r.sideFlag;
  input->OuterMode = (short)r.outer;
}

}  // namespace

// False means that the operator has to run, either because no record was begun or because no
// earlier one could be taken back. In that case the record filled here is kept by RunPrismOperator
// once it has a shape.
bool ZOVPrtPrism::ReuseEarlierRun(ZOVPrtPrismRun& r) {
  auto* input = r.BeginRecord<ZOVPrtPrismOpMngmentInput>();
  if (!input) return false;
  FillInputRecord(r, input);
  return r.TakeBackRecord();
}

ZOVBody_var ZOVPrtPrism::PrismProfileBody(ZOVPrtPrismRun& r, int& oDimension) {
  ZOVBody_var profileBody;
  if (r.profile && r.prtPrism) {
    profileBody = r.ProfileBody(r.profile.get(), r.surface ? 0 : r.ProfileBodyMode());
    // A surface profile must be a single domain; other profiles may have several.
    if (r.surface && profileBody && profileBody->GetNbDomains() > 1)
      ZOV_PRISM_THROW(ZOVPrtProfileInputError, "PrtProfileInp7");
  }
  // -1 stands for a missing or empty body. Otherwise the first domain alone gives the dimension,
  // and the open wire setting and the later removal of the body depend on it.
  oDimension = -1;
  if (profileBody && profileBody->GetNbDomains() > 0 && profileBody->GetDomain(1))
    oDimension = profileBody->GetDomain(1)->GetLowDimension();
  return profileBody;
}

void ZOVPrtPrism::RunPrismOperator(ZOVPrtPrismRun& r) {
  // Declared before the operator that uses it, so that if an error is thrown the operator is
  // destroyed first.
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(r.run.GetConfiguration(), r.OpenOperatorJournal()));
  int dimension = -1;
  ZOVBody_var profileBody = PrismProfileBody(r, dimension);

  // The build manager's pending placement (a copy rebuilt at a pattern instance): the profile moved
  // by it, the direction turned when it rotates; the manager's placement then reset.
  ZOVBody_var placed;
  const ZOVMathTransformation placement = r.run.TakePlacement();
  if (!placement.IsIdentity()) {
    if (profileBody) placed = r.run.MoveBody(topData.get(), profileBody, placement);
    // A pure translation moves the profile but leaves the direction as it is. The turn must come
    // before the operator is created, which receives the address of r.direction.
    if (placement.IsRotation()) r.direction = placement * r.direction;
  }

  // The operator. Its limits, lengths included, are given once by ConfigurePrismOperator.
  ZOVGeoFactory* factory = r.run.GetFactory();
  std::unique_ptr<ZOVTopPrism> op(
      ZOVCreateTopPrism(factory, topData.get(), placed ? placed.get() : profileBody.get(), &r.direction, 0.0, 0.0));
  // If no operator was created, nothing runs here and the test of r.shape below decides the
  // outcome.
  if (op) {
    ConfigurePrismOperator(r, *op, dimension);
    r.RunOperator(op.get());
    op.reset();
  }
  // The operator, then its data, are released before the bodies they worked on are removed.
  topData.reset();
  // Only a profile body of dimension 2 that is not a surface profile is removed; wires and surface
  // profiles stay. The placed copy is removed whatever its dimension.
  if (profileBody && dimension == 2 && !r.surface) r.run.RemoveBody(profileBody);
  if (placed) r.run.RemoveBody(placed);
  if (!r.shape) ZOV_PRISM_THROW(ZOVPrtInternalError, "PrtInt4");
  // Reached only with a shape, so a run that failed does not keep its record for reuse.
  r.KeepRecord();
}

void ZOVPrtPrism::ConfigurePrismOperator(ZOVPrtPrismRun& r, ZOVTopPrism& op, int iProfileDimension) {
  op.SetRelimitationMode(r.relimitation, 1);
  // Reverse polarity is set directly only when there is no body-in; with one, GiveBodyIn takes
  // this branch's place.
  if (r.bodyIn)
    r.GiveBodyIn(&op);
  else if (r.exchanged)
    op.SetReversePolarity(1);
  // A wire profile is left out of open wire mode only for a thin solid that is not merged: thin 1
  // with mergeThin 0 skips the call, thin 1 with mergeThin 1 makes it.
  if (iProfileDimension == 1 && (!r.thin || r.mergeThin == 1)) op.SetOpenWireMode();
  if (r.open)
    op.SetSide(r.sideFlag);
  else
    op.SetOuter(r.outer);
  op.SetBooleanFlag(r.operatorBoolean);
  op.SetBooleanType(r.booleanType);
  // Index 0 is the start limit and 1 the end limit; each goes with the mode chosen for its own
  // side.
  ZOVPrtGivePrismLimit(&op, 0, r.startLimit, r.startMode);
  ZOVPrtGivePrismLimit(&op, 1, r.endLimit, r.endMode);
  if (r.thin) {
    r.GiveThin(&op);
  } else {
    ZOVPrtProfileRun::CheckOperatorInputs(&op);
  }
}

void ZOVPrtPrism::StorePrismResult(ZOVPrtPrismRun& r) {
  // The operator's journal goes into the report's, then the whole is cleaned for naming.
  r.StoreOperatorResult(*this, true, !r.surface);
}

// ---------------------------------------------------------------------------------------------

void ZOVPrtPrism::CleanJournal(ZOVBaseUnknown*, ZOVRoxJournalList* iJournal, int iSurfaceProfile) {
  // A null journal is accepted and ignored. The flag is negated because CleanBuildJournal takes
  // the opposite sense, as StoreOperatorResult does above.
  if (iJournal) CleanBuildJournal(iJournal, !iSurfaceProfile);
}
