// The revolution builder's shape computation and its procedural report.
#include <cmath>
#include <memory>

#include "ZOVIGroove.h"
#include "ZOVIMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtRevol.h"
#include "ZOVIPrtRevolProfile.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMathAxis.h"
#include "ZOVMathPlane.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtProfileRun.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtPrismLimitData.h"
#include "ZOVPrtOperatorReuse.h"
#include "ZOVPrtPrismOpMngmentResult.h"
#include "ZOVPrtRevol.h"
#include "ZOVPrtRevolOpMngmentInput.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopData.h"
#include "ZOVTopRevol.h"

namespace {

const WhichScope kRevolScope = 0;

// The revolution profile check's code turned into the build's input error (nothing for a thin
// revolution whose open profile ends off the axis).
void ThrowProfileError(int iCode, int iThin, bool iHasSketch) {
  switch (iCode) {
    case 0x20003:
      if (!iThin) ZOVThrow(new ZOVPrtRevolInputError("PrtRevolInp3"));
      return;
    case 0x20007:
      ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp7"));
    case 0x20006:
    case 0x30002:
      ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp2"));
    case 0x20004:
    case 0x30004:
      ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp4"));
    case 0x20001:
      if (!iHasSketch) ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp3"));
      break;
    default:
      break;
  }
  ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp1"));
}

// The axis moved by a placement. A reflection turns the sense of rotation: the image axis is
// reversed so that the same angles sweep the mirror image.
ZOVMathAxis PlacedAxis(const ZOVMathAxis& iAxis, const ZOVMathTransformation& iPlacement) {
  const ZOVMathPoint origin = iPlacement * iAxis.GetOrigin();
  ZOVMathVector third = iPlacement * static_cast<const ZOVMathVector&>(iAxis.GetThirdDirection());
  if (iPlacement.GetDeterminant() < 0.0) third = -1.0 * third;
  ZOVMathPlane plane(origin, third);
  return ZOVMathAxis(origin, plane.GetFirstDirection(), plane.GetSecondDirection(), third);
}

// An angular limit up to an element handed to the revolution, its offset in degrees.
void GiveAngularLimit(ZOVTopRevol* iOperator, int iIndex, const ZOVPrtPrismLimitData& iData) {
  ZOVListPtrZOVCell cells;
  iOperator->SetAngularLimit(iIndex, ZOVPrtTopLimitOf(iData, static_cast<ZOVTopLimitMode>(iData.mode), cells));
}

}  // namespace

// What one revolution computation reads, decides and makes.
struct ZOVPrtRevolRun : ZOVPrtProfileRun {
  using ZOVPrtProfileRun::ZOVPrtProfileRun;

  ZOVIPrtProfile_var profile;
  HRESULT surface = E_FAIL;  // 0 when the profile is a surface (IsProfileASurface)
  bool closed = true;
  bool onAxis = true;  // an open profile's two ends lie on the axis
  // An open profile's ends (0 the first extremity, 1 the last): the axial limit type of an end off
  // the axis (0 none, 2 up to next, 4 through all), its merge flag, and whether it lies further along
  // the axis than the other end.
  int endTypes[2] = {0, 0};
  bool merge[2] = {false, false};
  bool firstEndAhead = true;
  // The limits kept in the limit sub-features (switch prt_revol_upto): 0 the start, 1 the end.
  bool upTo = false;
  ZOVPrtPrismLimitData limits[2];
  int limitTypes[2] = {0, 0};  // GetStartLimitType, GetEndLimitType
  // The limit types the operator is given: an open end's axial type off the axis, else the limit's
  // computed mode on the up-to road (0 for an angle); through all taken as up to next by an adding
  // feature on the up-to road.
  int operatorTypes[2] = {0, 0};
  int side = 0;
  ZOVMathLine axisLine;
  ZOVMathAxis axis;
  double firstAngle = 0.0, secondAngle = 360.0;
  // The build manager's placement: the axis and the profile moved by it.
  ZOVMathTransformation placement;
};

int ZOVPrtRevol::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVISpecObject_var spec(GetOwner());
  if (!spec) return 0;
  RegisterOperatorManager();
  ZOVPrtRevolRun r(GetOwner(), iFlag);
  try {
    r.run.Run([&] {
      r.run.Start();
      ReadInputs(r, iType);
      CheckProfileAndAxis(r);
      r.placement = r.run.TakePlacement();
      if (!r.placement.IsIdentity()) r.axis = PlacedAxis(r.axis, r.placement);
      ReadLimits(r);
      if (iFlag == 0) CreateRevolReport(r);
      if (!ReuseEarlierRun(r)) RunRevolOperator(r);
      StoreRevolResult(r);
      r.run.HandConfiguration(ioConfiguration);
      r.DropReference();
    });
  } catch (ZOVError* e) {
    ThrowPreviewError(r, e);
  }
  return 0;
}

// A preview's errors: a naming error becomes "PrtInt3"; on the limits' road the operator's errors
// become the revolution's keys (a profile crossing the axis or perpendicular to it clears the axis
// element so that another can be chosen) or "PrtInt4"/"PrtInt8". Anything else is thrown on.
void ZOVPrtRevol::ThrowPreviewError(const ZOVPrtRevolRun& r, ZOVError* iCaught) {
  if (r.flag != 1) throw;
  const char* key = nullptr;
  bool clearAxis = false;
  if (dynamic_cast<ZOVReportInternalError*>(iCaught)) {
    key = "PrtInt3";
  } else if (!r.upTo) {
    throw;
  } else if (dynamic_cast<ZOVTopOpIntError*>(iCaught)) {
    key = "PrtInt4";
  } else if (dynamic_cast<ZOVTopOpInError*>(iCaught)) {
    const ZOVUnicodeString id(iCaught->GetMsgId());
    clearAxis = id == "TopOpInAxisProfileIntersection" || id == "TopOpInProfilePerpendicularToAxis";
    key = id == "TopOpInAxisProfileIntersection" ? "PrtRevolInp7" : id == "TopOpInProfilePerpendicularToAxis" ? "PrtRevolInp9" : "PrtInt8";
  } else {
    throw;
  }
  if (clearAxis) SetAxisElement(ZOVISpecObject_var());
  // On the parameter road the naming error is not released.
  if (r.upTo) iCaught->Flush();
  if (key[3] == 'R') ZOVThrow(new ZOVPrtRevolInputError(key));
  ZOVThrow(new ZOVPrtInternalError(key));
}

void ZOVPrtRevol::ReadInputs(ZOVPrtRevolRun& r, ZOVDynBooleanType iType) {
  r.ReadSettings(*this, iType, ModifRevol1);
  // The thin values, then the wall as the revolution's data extension checks it.
  GetThickThin1(r.thickness1);
  GetThickThin2(r.thickness2);
  GetNeutralFiber(r.neutralFiber);
  GetThin(r.thin);
  GetMergeThin(r.mergeThin);
  ZOVIPrtRevol_var facts(GetOwner());
  if (facts && r.thin != 0 && FAILED(facts->CheckThinThickness())) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp7"));
  if (r.level > 3) CheckAngles();

  r.ReadBodyIn();
  r.AskOperatorBoolean(ZOVSwitch_prt_no_both_mode_revol);
  r.operatorBoolean = r.manager->IsOperatorBoolean();
}

void ZOVPrtRevol::CheckProfileAndAxis(ZOVPrtRevolRun& r) {
  ZOVISpecObject_var profile = GetProfile();
  r.profile = ZOVIPrtProfile_var(profile.get());
  ZOVIPrtRevolProfile_var revolProfile(r.profile.get());
  ZOVIPrtRevol_var facts(GetOwner());
  r.surface = facts ? facts->IsProfileASurface() : E_FAIL;
  if (revolProfile && FAILED(r.surface)) {
    // Open ends off the axis are refused only without an input feature: over a body they are
    // extended along the axis to its faces.
    ZOVIShape_var shape(GetOwner());
    const int flag = !shape || shape->CheckInputShape() == 0 ? 1 : 0;
    int code = 0;
    if (!revolProfile->CheckProfile(flag, code)) ThrowProfileError(code, r.thin, !!GetSketch());
  }
  if (revolProfile && FAILED(revolProfile->CheckOpenProfileForRevolution()))
    ZOVThrow(new ZOVPrtRevolInputError("PrtRevolInp5"));
  if (FAILED(r.surface)) {
    if (r.profile && r.profile->GetNbContours() == 1) {
      ZOVIPrtContour_var contour;
      r.profile->GetContour(1, contour);
      r.closed = !contour || contour->IsClosed();
    }
  } else if (!facts || FAILED(facts->CheckProfileDomains())) {
    // A surface profile of two or more domains.
    ZOVThrow(new ZOVPrtRevolInputError("PrtRevolInp8"));
  }

  // The axis: the revolution data extension's line, reversed with the axis. Without the extension
  // the line stays a default one. A line of no direction would give no axis system: it is refused
  // as an undefined axis.
  if (facts) {
    if (facts->IsAxisDefined() == 0) ZOVThrow(new ZOVPrtRevolInputError("PrtRevolInp2"));
    r.axisLine = facts->GetAxisLine();
  }
  if (r.axisLine.GetDirection().SquareNorm() == 0.0) ZOVThrow(new ZOVPrtRevolInputError("PrtRevolInp2"));

  // The axis system: its origin the profile's reference point projected on the axis line, its
  // third direction the line's.
  ZOVMathPoint reference = r.axisLine.GetOrigin();
  if (r.profile) {
    ZOVIPrtContour_var contour;
    if (!r.closed && SUCCEEDED(r.profile->GetContour(1, contour)) && contour) {
      ZOVMathPoint p1, p2;
      contour->GetExtremities(p1, p2);
      const double tol = ZOVToleranceServices(GetOwner()).GetToleranceForLengthes(2);
      const bool off[2] = {Distance(p1, r.axisLine) > tol, Distance(p2, r.axisLine) > tol};
      r.onAxis = !off[0] && !off[1];
      for (int k = 0; k < 2; ++k)
        if (off[k]) ChooseOpenEndLimit(r, r.endTypes[k], r.merge[k]);
      r.firstEndAhead = (p1 - p2) * r.axisLine.GetDirection() >= 0.0;
      reference = ZOVMathPoint((p1.GetX() + p2.GetX()) / 2, (p1.GetY() + p2.GetY()) / 2, (p1.GetZ() + p2.GetZ()) / 2);
    } else {
      double x = 0, y = 0, z = 0;
      if (SUCCEEDED(r.profile->GetBoxCenter(x, y, z))) reference = ZOVMathPoint(x, y, z);
    }
  }
  const ZOVMathVector third = r.axisLine.GetDirection();
  ZOVMathPoint origin = Projection(reference, r.axisLine);
  ZOVMathPlane plane(origin, third);
  r.axis = ZOVMathAxis(origin, plane.GetFirstDirection(), plane.GetSecondDirection(), third);

}

// The axial limit of an open end off the axis: a thin wall keeps its end unless merged; a groove of
// level 3 or more goes through all, merged; otherwise up to next.
void ZOVPrtRevol::ChooseOpenEndLimit(const ZOVPrtRevolRun& r, int& oType, bool& oMerge) {
  const bool groove = !!ZOVIGroove_var(GetOwner());
  oMerge = false;
  if (r.thin == 1) {
    oMerge = r.mergeThin == 1;
    oType = !oMerge ? 0 : (groove ? 4 : 2);
  } else if (r.level > 2 && groove) {
    oType = 4;
    oMerge = true;
  } else {
    oType = 2;
  }
}

void ZOVPrtRevol::ReadLimits(ZOVPrtRevolRun& r) {
  r.upTo = HoldsLimits();
  // An adding feature goes up to next where through all was chosen.
  for (int k = 0; r.upTo && k < 2; ++k)
    if (r.endTypes[k] == 4 && r.booleanType == ZOVBooleanUnion) r.endTypes[k] = 2;
  if (r.upTo) {
    ZOVPrtReadPrismLimit(GetEndLimit(), r.limits[1]);
    ZOVPrtReadPrismLimit(GetStartLimit(), r.limits[0]);
  }
  r.limitTypes[0] = GetStartLimitType();
  r.limitTypes[1] = GetEndLimitType();
  for (int k = 0; k < 2; ++k) {
    int& t = r.operatorTypes[k];
    t = r.upTo && r.limits[k].read ? (int)r.limits[k].mode : 0;
    if (!r.closed && !r.onAxis) t = r.endTypes[k];
    if (r.upTo && t == 4 && r.booleanType == ZOVBooleanUnion) t = 2;
  }
  const bool angles = r.limitTypes[0] == 0 && r.limitTypes[1] == 0;
  // The start angle turns backward from the profile on both roads; a limit up to an element leaves
  // its angle to the operator.
  r.firstAngle = angles || (r.upTo && r.limits[0].mode == ZOVPrtLimitingLength) ? -GetStartAngle() : 0.0;
  r.secondAngle = angles || (r.upTo && r.limits[1].mode == ZOVPrtLimitingLength) ? GetEndAngle() : 0.0;
  if (angles && r.firstAngle > r.secondAngle) r.secondAngle += 360.0;
  if (!r.closed && !r.onAxis) r.side = GetSide();
  // A closed profile removing with the outer flag keeps what lies inside the revolution.
  if (r.closed && GetOuter() != 0 && r.bodyIn && r.booleanType == ZOVBooleanRemoval) r.side = -1;
  // An open profile kept on one side cannot turn up to an element.
  if (r.upTo && r.side != 0 && (r.limitTypes[0] != 0 || r.limitTypes[1] != 0))
    ZOVThrow(new ZOVPrtRevolInputError("PrtRevolInp10"));
}

void ZOVPrtRevol::CreateRevolReport(ZOVPrtRevolRun& r) {
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  ZOVPrtAppendProfileElements(r.profile.get(), MfKeyExtrudedFrom, objects, keys);
  for (int k = 0; r.upTo && k < 2; ++k) {
    const ZOVPrtPrismLimitData& l = r.limits[k];
    if (l.mode == ZOVPrtLimitingLength || !l.feature) continue;
    objects.Append(l.feature);
    keys.Append(l.limitType == ZOVPrtLimitUpToPlane ? MfKeyNone : (k == 0 ? MfKeyStart : MfKeyEnd));
  }
  // An open end up to next is named after the input feature it stops on.
  for (int k = 0; !r.upTo && r.featureIn && k < 2; ++k) {
    if (r.endTypes[k] != 2) continue;
    objects.Append(r.featureIn);
    keys.Append(MfKeyNone);
  }
  r.reportJournal = OpenShapeReport(r.run, objects, keys, kRevolScope);
}

void ZOVPrtRevol::RunRevolOperator(ZOVPrtRevolRun& r) {
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(r.run.GetConfiguration(), r.OpenOperatorJournal()));
  // A surface profile is revolved as it is.
  ZOVBody_var profileBody = r.ProfileBody(r.profile.get(), SUCCEEDED(r.surface) ? 0 : r.ProfileBodyMode());
  const bool faceProfile = profileBody && profileBody->GetNbDomains() > 0 && profileBody->GetDomain(1) &&
                           profileBody->GetDomain(1)->GetLowDimension() == 2;
  ZOVBody* placed = profileBody && !r.placement.IsIdentity()
                        ? r.run.MoveBody(topData.get(), profileBody, r.placement)
                        : profileBody.get();

  std::unique_ptr<ZOVTopRevol> op(
      ZOVCreateTopRevol(r.run.GetFactory(), topData.get(), placed, r.axis, r.firstAngle, r.secondAngle));
  if (op) {
    if (OldShapeNecessity()) op->SetOldShapeRequested(1);
    // A wire profile swept as a solid, or as a merged thin wall, is an open wire to the operator.
    const bool wireProfile = profileBody && profileBody->GetNbDomains() > 0 && profileBody->GetDomain(1) &&
                             profileBody->GetDomain(1)->GetLowDimension() == 1;
    if (wireProfile && (r.thin == 0 || (r.thin == 1 && r.mergeThin == 1))) op->SetOpenWireMode();
    if (r.side != 0) op->SetSide(r.side);
    r.GiveThin(op.get());
    if (r.level >= 2) op->SetRelimitationMode(5, 1);
    GiveOpenEndLimits(r, op.get());
    op->SetBooleanFlag(r.operatorBoolean);
    op->SetBooleanType(r.booleanType);
    if (r.operatorBoolean && r.bodyIn && r.bodyIn->GetNbDomains() > 0) op->SetOperandBody(r.bodyIn);
    if (r.closed && r.side == -1) op->SetOuter(-1);
    for (int k = 0; r.upTo && k < 2; ++k)
      if (r.limits[k].mode != ZOVPrtLimitingLength) GiveAngularLimit(op.get(), k, r.limits[k]);
    // The operator's own check before its run, by level: from 6 always, at 5 for a solid revolution,
    // below for a surface profile.
    if (r.level >= 6 || (r.level == 5 && !r.thin) || (r.level <= 4 && SUCCEEDED(r.surface)))
      ZOVPrtProfileRun::CheckOperatorInputs(op.get());
    r.RunOperator(op.get());
    op.reset();
  }
  topData.reset();
  if (profileBody && faceProfile && FAILED(r.surface)) r.run.RemoveBody(profileBody);
  if (placed != profileBody.get()) r.run.RemoveBody(placed);
  if (!r.shape) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  r.run.HoldBody(r.shape);
  r.KeepRecord();
}

// The open ends' axial limits, against the input body; the operator's limit 0 is the end further
// along the axis.
void ZOVPrtRevol::GiveOpenEndLimits(const ZOVPrtRevolRun& r, ZOVTopRevol* iOperator) {
  if (!r.bodyIn) return;
  for (int k = 0; k < 2; ++k) {
    if (r.endTypes[k] == 0) continue;
    ZOVTopLimit limit;
    limit.mode = static_cast<ZOVTopLimitMode>(r.endTypes[k]);
    limit.body = r.bodyIn;
    iOperator->SetLimit(r.firstEndAhead == (k == 0) ? 0 : 1, limit);
  }
  if ((r.endTypes[0] == 2 || r.endTypes[1] == 2) && r.bodyIn->GetNbDomains() > 0) iOperator->SetOperandBody(r.bodyIn);
}

bool ZOVPrtRevol::ReuseEarlierRun(ZOVPrtRevolRun& r) {
  auto* input = r.BeginRecord<ZOVPrtRevolOpMngmentInput>();
  if (!input) return false;
  ZOVPrtRevolOpMngmentInput& in = *input;
  FillProfileOpMngmentInput(r.profile, &in.ProfilePart);
  in.Axis = r.axis;
  in.FirstAngle = r.firstAngle;
  in.SecondAngle = r.secondAngle;
  in.ThinThickness1 = r.thickness1;
  in.ThinThickness2 = r.thickness2;
  in.NeutralFiber = (short)r.neutralFiber;
  in.Thin = (short)r.thin;
  in.MergeThin = (short)r.mergeThin;
  in.OldShape = (signed char)OldShapeNecessity();
  in.BothMode = (signed char)r.operatorBoolean;
  in.EndLimitType = r.operatorTypes[1];
  in.StartLimitType = r.operatorTypes[0];
  in.OperationCode = (int)r.booleanType;
  in.Side = (short)r.side;
  if (r.bodyIn) in.BodyInTag = (int)r.bodyIn->GetPersistentTag();
  for (int k = 0; k < 2; ++k) {
    const ZOVPrtPrismLimitData& limit = r.limits[k];
    in.ReservedValues[k] = 0.0;
    // The cells and the body on the up-to road only; the geometry's tag, the option and the offset
    // always (an angular limit: option 2, offset 0).
    if (r.upTo) {
      for (const ZOVCell_var& cell : limit.cells)
        if (cell) in.LimitTags[k].Append((int)cell->GetPersistentTag());
      if (const unsigned int body = limit.GetBodyTag()) in.LimitBodyTags[k] = body;
    }
    if (auto* g = dynamic_cast<ZOVGeometry*>(limit.geometry.get())) in.LimitGeometryTags[k] = g->GetPersistentTag();
    in.Options[k] = r.upTo && limit.read ? limit.supportType : 2;
    in.Offsets[k] = r.upTo && limit.mode != ZOVPrtLimitingLength ? limit.extent : 0.0;
  }
  return r.TakeBackRecord();
}

void ZOVPrtRevol::StoreRevolResult(ZOVPrtRevolRun& r) {
  StoreShapeAndJournals(r.run, r.manager, r.flag == 0 && r.procReport, r.shape, r.reportJournal, {&r.opJournal});
  if (r.operatorBoolean) {
    r.manager->SetBooleanResult(r.booleanBody);
    r.manager->SetBooleanJournal(r.run.HandJournal(r.booleanJournal));
    r.booleanJournal = nullptr;
  }
  r.manager->SetInvariance(r.invariant);
}
