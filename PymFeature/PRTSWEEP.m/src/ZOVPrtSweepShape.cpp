// The sweep builder's shape computation and its procedural report.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVDynTransformation.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIPrtSweep.h"
#include "ZOVIPrtSweepProfile.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVListPtrZOVMathVector.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVMsgCatalog.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtProfileRun.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSweep.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopBodyTools.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopLayDown.h"
#include "ZOVTopSweep.h"

namespace {

const WhichScope kSweepScope = 0;

// A support that stands for its plane: an infinite body of dimension 2 of one face on a plane.
bool IsOneInfinitePlane(ZOVBody* iSupport) {
  if (iSupport->GetHighestDimension() != 2 || !ZOVTopBodyTools::GetInfinite(iSupport)) return false;
  auto* face = iSupport->GetNbCells(2) == 1 ? dynamic_cast<ZOVFace*>(iSupport->GetCell(2, 1)) : nullptr;
  ZOVSurface* surface = face ? face->GetSurface() : nullptr;
  return surface && surface->IsATypeOf(ZOVPlaneType);
}

// A build whose section turns over itself tells so in the sweep's own words.
ZOVMfErrUpdate* TwistRule(ZOVError* iCaught, ZOVBaseUnknown*) {
  if (!dynamic_cast<ZOVTopOpInError*>(iCaught) || iCaught->GetId() != ZOVTopErrors::SweepTwisted.id) return nullptr;
  const ZOVUnicodeString message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtSweepInp8");
  return ZOVMfNewUpdateErrorFrom(iCaught, &message);
}

// A profile or center curve that cannot be used: "PrtSketchInp5" naming its element, or
// "PrtSketchInp1" when it has none.
[[noreturn]] void ThrowUnusableSketch(const ZOVISpecObject_var& iElement) {
  if (!iElement) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
  auto* error = new ZOVPrtSketchInputError("PrtSketchInp5");
  const ZOVUnicodeString name = iElement->GetName();
  error->SetNLSParameters(1, &name);
  ZOVThrow(error);
}

}  // namespace

// What one sweep computation reads, decides and makes (level: of the sweep's twist handling; a
// deferred result goes to the build manager, with no report of its own).
struct ZOVPrtSweepRun : ZOVPrtProfileRun {
  using ZOVPrtProfileRun::ZOVPrtProfileRun;

  ZOVIPrtProfile_var profile;
  ZOVBody_var path;
  ZOVIPrtSweep_var services;
  bool moveToPath = false;  // the profile placed at the start of each wire of the path, each swept
  ZOVMathVector pulling = ZOVMathVector(0, 0, 0);
  bool directionDefined = false;  // the pulling direction decides, the support is not read
  ZOVBody_var support;  // the reference surface, without pulling direction
  ZOVBody_var laidPath;  // the center curve laid onto a support that is not one infinite plane
  // The limits, [0] the start and [1] the end: mode 0 none, 2 up to the next face of the body in.
  struct Limit {
    int mode = 0;
    ZOVBaseUnknown_var body, feature;
  } limits[2];
  ZOVBody* limitingSoFar = nullptr;  // below twist level 4, the union of the pieces swept so far
  ZOVMathTransformation placement;   // the build manager's
};

// The feature's profile, center curve and limits handed to the sweep computation.
int ZOVPrtSweep::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVISpecObject_var spec(GetOwner());
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVGeoFactory_var factory(container ? dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()) : nullptr);
  ZOVISpecAttrAccess_var access(GetOwner());
  if (!ZOVISweep_var(GetOwner()) || !access) return 1;
  ZOVISpecObject_var profile = GetProfile(), centerCurve = GetCenterCurve();
  ZOVIPrtSimpleLimit_var start(GetHeldObject(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeySweepStartLimit()).get());
  ZOVIPrtSimpleLimit_var end(GetHeldObject(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeySweepEndLimit()).get());
  ComputeSweepShape(factory, profile, centerCurve, start, end, iType, iFlag, ioConfiguration);
  return 0;
}

// The run makes its operators on the part's factory, the one iFactory is.
ZOVBody* ZOVPrtSweep::ComputeSweepShape(ZOVGeoFactory_var& /*iFactory*/, ZOVISpecObject_var& iProfile,
                                        ZOVISpecObject_var& iCenterCurve, ZOVIPrtSimpleLimit_var& iStartLimit,
                                        ZOVIPrtSimpleLimit_var& iEndLimit, ZOVDynBooleanType iType, int iFlag,
                                        ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVPrtSweepRun r(GetOwner(), iFlag);
  ZOVIPrtSimpleLimit_var* limits[2] = {&iStartLimit, &iEndLimit};
  r.run.Run([&] {
    r.run.Start();
    ReadInputs(r, iType);
    CheckProfileAndPath(r, iProfile, iCenterCurve);
    ReadLimits(r, limits);
    ChooseBothMode(r);
    if (iFlag == 0) CreateSweepReport(r);
    RunSweepOperator(r);
    StoreSweepResult(r);
    r.run.HandConfiguration(ioConfiguration);
  }, &TwistRule);
  return r.shape;
}

// The settings, then the thin thickness as the sweep's data extension checks it, then the thin values
// and the merge-ends flag.
void ZOVPrtSweep::ReadInputs(ZOVPrtSweepRun& r, ZOVDynBooleanType iType) {
  r.ReadSettings(*this, iType, ModifSweepTwist);
  ZOVIPrtSweep_var services(GetOwner());
  if (services && FAILED(services->CheckThinThickness())) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp7"));
  GetThickThin1(r.thickness1);
  GetThickThin2(r.thickness2);
  GetNeutralFiber(r.neutralFiber);
  GetThin(r.thin);
  GetMergeThin(r.mergeThin);
}

void ZOVPrtSweep::CheckProfileAndPath(ZOVPrtSweepRun& r, const ZOVISpecObject_var& iProfile,
                                      const ZOVISpecObject_var& iCenterCurve) {
  r.profile = ZOVIPrtProfile_var(iProfile.get());
  ZOVIPrtSweepProfile_var sweepProfile(iProfile.get());
  if (!r.profile || !sweepProfile) ZOVThrow(new ZOVPrtInternalError("PrtInt3"));
  // A single open contour is refused for the first solid of a body (over a body the operator says
  // whether it can close it); an open contour among several unless thin.
  ZOVIShape_var shape(GetOwner());
  const int firstSolid = shape && shape->CheckInputShape() == 0 ? 1 : 0;
  int code = 0;
  if (!sweepProfile->CheckProfile(firstSolid, code)) {
    if (code == 0x20006 || code == 0x30002) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp6"));
    if (code == 0x20002 || code == 0x20008) {
      if (!r.thin) ZOVThrow(new ZOVPrtSketchInputError(code == 0x20002 ? "PrtSketchInp10" : "PrtSketchInp8"));
    } else {
      ZOVISpecObject_var element;
      r.profile->GetElement(1, element);
      ThrowUnusableSketch(element);
    }
  }
  r.services = ZOVIPrtSweep_var(GetOwner());
  if (r.services) r.services->GetMoveProfileToPath(r.moveToPath);
  ZOVIPrtCenterCurve_var curve(iCenterCurve.get());
  if (!curve) ZOVThrow(new ZOVPrtInternalError("PrtInt3"));
  // A path of several wires is swept wire by wire when the profile is moved to the path.
  if (!curve->CheckCenterCurve(0, code)) {
    if (code == 0x20006 || code == 0x40002) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp6"));
    if (!r.moveToPath) {
      ZOVISpecObject_var element;
      curve->GetCenterCurve(element);
      ThrowUnusableSketch(element);
    }
  }
  // A profile kept where it is drawn must cross the path's plane.
  if (!r.moveToPath && r.services && r.services->IsProfilePlaneValid() == 0)
    ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp2"));
  curve->GetCenterCurveBody(r.path);
  if (!r.path) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
}

// The pulling direction as its axis gives it, once checked: a direction element that gives no
// direction is refused, not swept along a default.
void ZOVPrtSweep::ReadPullingDirection(ZOVPrtSweepRun& r) {
  r.directionDefined = r.services && IsDirectionDefined();
  if (!r.directionDefined) return;
  r.services->CheckDirection();
  ZOVIPrtAxis1_var axis(GetHeldObject(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeySweepDirection()).get());
  if (!axis) return;
  axis->GetDirection(r.pulling);
}

// The start limit's want of a body in is the sweep's own error; a limit other than none or up to
// next is refused.
void ZOVPrtSweep::ReadLimits(ZOVPrtSweepRun& r, ZOVIPrtSimpleLimit_var* iLimits[2]) {
  for (int k = 0; k < 2; ++k) {
    ZOVIPrtSimpleLimit_var& limit = *iLimits[k];
    if (!limit) continue;
    try {
      limit->ComputeLimitingElement();
    } catch (ZOVError* e) {
      if (k == 1 || e->GetId() != 0x20003) throw;
      e->Flush();
      ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp11"));
    }
    ZOVPrtSweepRun::Limit& l = r.limits[k];
    limit->GetLimitingMode(l.mode);
    if (l.mode != ZOVPrtLimitingLength) {
      limit->GetLimitingBody(l.body);
      limit->GetLimitingFeature(l.feature);
    }
    limit->ResetLimitingElement();
  }
  for (const ZOVPrtSweepRun::Limit& l : r.limits)
    if (l.mode & ~ZOVPrtLimitingSolidNext) ZOVThrow(new ZOVPrtInternalError("PrtInt2"));
}

// One sweep along the whole path over a body: the operator combines it with the body itself.
void ZOVPrtSweep::ChooseBothMode(ZOVPrtSweepRun& r) {
  if (!r.ReadBodyIn()) return;
  if (!r.moveToPath) r.AskOperatorBoolean(ZOVSwitch_prt_no_both_mode_sweep);
  r.operatorBoolean = r.moveToPath ? 0 : r.manager->IsOperatorBoolean();
}

void ZOVPrtSweep::CreateSweepReport(ZOVPrtSweepRun& r) {
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  ZOVISpecObject_var first;
  if (r.profile) r.profile->GetElement(1, first);
  if (first) {
    objects.Append(ZOVBaseUnknown_var(first.get()));
    keys.Append(MfKeyExtrudedFrom);
  }
  ZOVISpecObject_var curve;
  if (ZOVIPrtCenterCurve_var centerCurve = ZOVIPrtCenterCurve_var(GetCenterCurve().get())) centerCurve->GetCenterCurve(curve);
  if (curve) {
    objects.Append(ZOVBaseUnknown_var(curve.get()));
    keys.Append(MfKeyExtrudedFrom);
  }
  const char* limitKeys[2] = {MfKeyBottom, MfKeyTop};
  for (int k = 0; k < 2; ++k)
    if (r.limits[k].mode == ZOVPrtLimitingSolidNext && r.limits[k].feature) {
      objects.Append(r.limits[k].feature);
      keys.Append(limitKeys[k]);
    }
  if (r.deferred) {
    r.manager->SetReportInputs(objects, keys);
    return;
  }
  r.reportJournal = OpenShapeReport(r.run, objects, keys, kSweepScope);
}

void ZOVPrtSweep::RunSweepOperator(ZOVPrtSweepRun& r) {
  ZOVSoftwareConfiguration* config = r.run.GetConfiguration();
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(config, r.OpenOperatorJournal()));
  ZOVBody_var profileBody = r.ProfileBody(r.profile.get(), r.ProfileBodyMode());
  ReadPullingDirection(r);
  const bool faceProfile = profileBody && profileBody->GetNbDomains() > 0 && profileBody->GetDomain(1) &&
                           profileBody->GetDomain(1)->GetLowDimension() == 2;
  // The support's body (the faces a face reference selects are gathered in a body of their own).
  ZOVISpecObject_var support = r.services && !r.directionDefined ? GetSupport() : ZOVISpecObject_var();
  if (support) {
    ZOVTopData plain(config);
    r.support = GetBodyOfElement(support, r.run.GetFactory(), &plain);
    // A reference that selects a feature's cell but gives no surface.
    ZOVIMfBRep_var reference(support.get());
    if (!r.support && reference && reference->GetSelectingFeature()) ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp6"));
    if (r.support && ZOVIMfRsur_var(support.get())) r.run.HoldBody(r.support);
    if (r.support && !IsOneInfinitePlane(r.support)) LayPathOnSupport(r, topData.get());
  }

  // The build manager's placement (a pattern instance, a moved set): the profile and the path moved
  // once, the manager's placement then the identity; with the profile moved to the path, each wire
  // is moved in its turn and the placement stays.
  r.placement = r.manager->GetTransformation();
  ZOVBody_var movedProfile, movedPath;
  if (!r.placement.IsIdentity() && !r.moveToPath) {
    movedProfile = MoveBody(r, topData.get(), profileBody);
    movedPath = MoveBody(r, topData.get(), r.path);
    r.manager->SetTransformation(ZOVMathTransformation());
    r.placement = ZOVMathTransformation();
  }
  if (r.moveToPath)
    r.shape = SweepAlongEachWire(r, topData.get(), profileBody);
  else
    r.shape = SweepOnce(r, topData.get(), movedProfile ? movedProfile.get() : profileBody.get(),
                        movedPath ? movedPath.get() : r.path.get(), 0);
  for (ZOVBody* moved : {movedProfile.get(), movedPath.get()})
    if (moved) r.run.RemoveBody(moved);
  if (!r.moveToPath && r.reportJournal && r.opJournal) {
    r.reportJournal->InsertJournal(r.run.HandJournal(r.opJournal));
    r.opJournal = nullptr;
    ReportPathEnds(r.reportJournal, r.path, 0);
  }
  topData.reset();
  if (r.laidPath) r.run.RemoveBody(r.laidPath);
  if (profileBody && faceProfile) r.run.RemoveBody(profileBody);
  if (r.support && ZOVIMfRsur_var(support.get())) r.run.RemoveBody(r.support);
  if (!r.shape) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  r.run.HoldBody(r.shape);
}

// The limits up to next, against the union so far below twist level 4, else the limit's body.
void ZOVPrtSweep::GiveLimits(ZOVPrtSweepRun& r, ZOVTopSweep* iOperator) {
  for (int k = 0; k < 2; ++k) {
    if (r.limits[k].mode != ZOVPrtLimitingSolidNext) continue;
    ZOVTopLimit limit;
    limit.mode = ZOVTopLimitUpToNext;
    limit.body = r.limitingSoFar ? r.limitingSoFar : dynamic_cast<ZOVBody*>(r.limits[k].body.get());
    limit.supportType = ZOVPrtLimitingOnSolid;
    iOperator->SetLimit(k, limit);
  }
}

// The twist reduction (none with the electrical twist) and the switches of the twist level.
void ZOVPrtSweep::GiveTwistSettings(ZOVPrtSweepRun& r, ZOVTopSweep* iOperator) {
  bool reduction = false;
  GetTwistReduction(reduction);
  const bool electrical = reduction && ZOVPrtSwitch(ZOVSwitch_prt_electrical_sweep_twist) != 0;
  if (reduction && !electrical) {
    double offset = 0.0;
    GetTwistOffset(offset);
    iOperator->SetTwistReduction(1, offset);
  }
  if (!r.run.GetConfiguration() || r.level < 1 || r.level > 6) return;
  if (!electrical) iOperator->SetFirstLevelSwitch(1);
  iOperator->SetSecondLevelSwitch(1);
  if (r.level >= 2) iOperator->SetRelimitationMode(r.level == 2 ? 4 : 5, 1);
  if (r.level == 6) iOperator->SetLevel6Setting();
}

// A copy of the body moved by the build manager's placement, held by the run.
ZOVBody* ZOVPrtSweep::MoveBody(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody* iBody) {
  return r.run.MoveBody(iTopData, iBody, r.placement);
}

// The center curve laid onto a support that is not one infinite plane, its edges off the support
// projected onto it (within the sweep's tolerance when it has one); a curve of which some edge
// cannot be laid is refused like one of which none can (the platform's 303: a swept path with
// pieces left out); without a laid result the curve is swept as it is.
void ZOVPrtSweep::LayPathOnSupport(ZOVPrtSweepRun& r, ZOVTopData* iTopData) {
  std::unique_ptr<ZOVTopLayDown> op(new ZOVLayDownOperator(r.run.GetFactory(), iTopData, r.path, r.support, 1));
  const double tolerance = r.services ? r.services->GetSweepTolerance() : -1.0;
  if (tolerance != -1.0) op->SetTolerance(tolerance);
  op->Run();
  if (op->GetDiagnostic() == 301 || op->GetDiagnostic() == 303) ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp9"));
  if (!op->GetResult()) return;
  r.laidPath = op->GetResult();
  r.run.HoldBody(r.laidPath);
  r.path = r.laidPath;
}

namespace {

// A wire profile swept as a solid, or as a thin wall whose ends are merged, is an open wire to the
// operator.
bool GivesOpenWire(const ZOVPrtSweepRun& r, ZOVBody* iProfile) {
  const bool wire = iProfile && iProfile->GetNbDomains() > 0 && iProfile->GetDomain(1) &&
                    iProfile->GetDomain(1)->GetLowDimension() == 1;
  return wire && (r.thin == 0 || (r.thin == 1 && r.mergeThin == 1));
}

// The operator's own check of its inputs: the first error it lists is thrown.
void CheckSweepInputs(ZOVTopSweep* iOperator) {
  std::unique_ptr<ZOVListPtr<ZOVError>> errors(iOperator->GetListOfInputErrors());
  if (!errors || errors->Size() == 0) return;
  ZOVError* first = (*errors)[1];
  for (int i = 2; i <= errors->Size(); ++i) (*errors)[i]->Flush();
  ZOVThrow(first);
}

}  // namespace

// One run of the operator along the path (iPiece 0) or along the wire iPiece of the path. The
// operand is the body in (below twist level 5 with the profile moved to the path, from the second
// wire on: the union so far).
ZOVBody* ZOVPrtSweep::SweepOnce(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody* iProfile, ZOVBody* iPath, int iPiece) {
  std::unique_ptr<ZOVTopSweep> op(ZOVCreateTopSweep(r.run.GetFactory(), iTopData, iProfile, iPath));
  if (!op) return nullptr;
  if (OldShapeNecessity()) op->SetOldShapeRequested(1);
  op->SetPullingDirection(r.pulling);
  op->SetReferenceSurface(r.support);
  if (r.bodyIn && (r.level >= 5 || !r.moveToPath || iPiece > 1)) op->SetOperandBody(r.bodyIn);
  if (GivesOpenWire(r, iProfile)) op->SetOpenWireMode();
  GiveTwistSettings(r, op.get());
  r.GiveThin(op.get());
  CheckSweepInputs(op.get());
  op->SetBooleanFlag(r.operatorBoolean);
  op->SetBooleanType(r.booleanType);
  GiveLimits(r, op.get());
  try {
    op->Run();
  } catch (ZOVError* e) {
    if (!r.flag || !dynamic_cast<ZOVTopOpInError*>(e) || e->GetId() != ZOVTopErrors::SweepTwisted.id) throw;
    // A preview shows the sweep made without the twist check, and reports the twist all the same.
    op.reset(ZOVCreateTopSweep(r.run.GetFactory(), iTopData, iProfile, iPath));
    op->UnsetCheckTopoTwist(1);
    if (GivesOpenWire(r, iProfile)) op->SetOpenWireMode();
    if (OldShapeNecessity()) op->SetOldShapeRequested(1);
    op->SetPullingDirection(r.pulling);
    op->SetReferenceSurface(r.support);
    op->SetBooleanFlag(r.manager->IsOperatorBoolean());
    op->SetBooleanType(r.booleanType);
    GiveLimits(r, op.get());
    if (r.run.GetConfiguration() && r.level >= 2) op->SetRelimitationMode(r.level == 2 ? 4 : 5, 1);
    r.GiveThin(op.get());
    try {
      op->Run();
    } catch (ZOVError* again) {
      again->Flush();
      e->Flush();
      ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp8"));
    }
    if (op->GetResult()) r.manager->SetResult(op->GetResult());
    e->Flush();
    ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp8"));
  }
  if (r.operatorBoolean) {
    r.booleanBody = op->GetBooleanResult();
    r.run.HoldBody(r.booleanBody);
    r.booleanJournal = r.run.HoldJournal(op->GetBooleanJournal());
  }
  r.invariant = op->IsResultInvariant();
  return op->GetResult();
}

// The union of bodies in one boolean, the bodies removed from the factory when asked.
ZOVBody* ZOVPrtSweep::UniteBodies(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody* iFirst, ZOVListPtrZOVBody& iOthers,
                                  bool iRemove) {
  std::unique_ptr<ZOVDynBoolean> fuse(ZOVCreateDynBoolean(r.run.GetFactory(), iTopData, ZOVBooleanUnion, iFirst, iOthers));
  if (!fuse) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  fuse->Run();
  ZOVBody* united = fuse->GetResult();
  fuse.reset();
  if (!iRemove) return united;
  r.run.RemoveBody(iFirst);
  for (ZOVBody* b : iOthers) r.run.RemoveBody(b);
  return united;
}

// The profile placed at the start of each wire of the path (the anchor, or the support's normal
// there, across the wire's start tangent), swept along that wire; from level 4 each sweep united with
// the ones before it.
// From twist level 5 each placing has a journal of its own. Below level 4 each wire after the first
// is swept in both mode on the union of the sweeps before it, which also limits it.
ZOVBody* ZOVPrtSweep::SweepAlongEachWire(ZOVPrtSweepRun& r, ZOVTopData* iTopData, ZOVBody_var& iProfile) {
  ZOVListPtrZOVBody pieces;
  ZOVListValZOVMathPoint points;
  ZOVRawCollPV exploded;
  const HRESULT rc = r.services->ExplodeWireBody(r.path, pieces, points, exploded, 0);
  // The start tangents, freed by this computation.
  ZOVListPtrZOVMathVector tangents;
  std::vector<std::unique_ptr<ZOVMathVector>> ownTangents;
  for (void* t : exploded) {
    std::unique_ptr<double[]> coord(static_cast<double*>(t));
    ownTangents.emplace_back(new ZOVMathVector(coord.get()));
    tangents.Append(ownTangents.back().get());
  }
  for (ZOVBody* piece : pieces) r.run.HoldBody(piece);
  if (FAILED(rc) || pieces.Size() < 1 || points.Size() != pieces.Size() || tangents.Size() != pieces.Size())
    ZOVThrow(new ZOVPrtInputError("PrtInp1"));

  const bool supported = bool(GetSupport());
  const bool onUnion = r.level < 4;
  ZOVSoftwareConfiguration* config = r.run.GetConfiguration();
  ZOVBody_var soFar;  // below level 4, the union of the sweeps so far
  ZOVBody* result = nullptr;  // from level 4, the sweeps so far united one by one
  const ZOVToleranceServices angles(r.run.GetFactory());
  for (int i = 1; i <= pieces.Size(); ++i) {
    if (onUnion && i > 1) r.limitingSoFar = soFar;
    const ZOVMathVector tangent = *tangents[i];
    ZOVMathVector anchor(1, 0, 0);
    GetDirection(anchor);
    if (supported) {
      anchor = ZOVMathVector(1, 0, 0);
      r.services->ComputeSupportNormal(points[i], anchor);
    }
    // A direction within the angular tolerance of the wire's start gives the section no frame.
    if (tangent.IsParallel(anchor) || angles.AreDirectionsParallel(tangent, anchor, 1))
      ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp10"));
    // Each wire's run has its journal, taken into the computation's once the wire is done.
    ZOVRoxJournalList* runJournal = r.run.HoldJournal(new ZOVRoxJournalList(config));
    ZOVTopData runData(config, runJournal);
    ZOVBody_var placed;
    std::unique_ptr<ZOVTopData> own;
    ZOVRoxJournalList* placing = nullptr;
    if (r.level >= 5) {
      if (r.reportJournal) placing = r.run.HoldJournal(new ZOVRoxJournalList(config));
      own.reset(new ZOVTopData(config, placing));
    }
    r.services->PositionProfileOnPath(points[i], tangent, iProfile, placed, r.placement, own ? own.get() : &runData);
    if (placing) r.reportJournal->InsertJournal(r.run.HandJournal(placing));
    if (!placed) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    if (placed != iProfile) r.run.HoldBody(placed);
    ZOVBody_var wire = pieces[i];
    if (!r.placement.IsIdentity()) {
      wire = MoveBody(r, &runData, pieces[i]);
      r.run.RemoveBody(pieces[i]);
    }
    // Below level 4 a wire after the first is swept in both mode on the union so far.
    const bool onSoFar = onUnion && i > 1;
    const int ownBoolean = r.operatorBoolean;
    const ZOVDynBooleanType ownType = r.booleanType;
    ZOVBody_var ownBodyIn = r.bodyIn;
    if (onSoFar) {
      r.operatorBoolean = 1;
      r.booleanType = ZOVBooleanUnion;
      r.bodyIn = soFar;
    }
    ZOVBody* piece = nullptr;
    ZOVBody* united = nullptr;
    ZOVRoxJournalList* unionJournal = nullptr;
    try {
      piece = SweepOnce(r, &runData, placed, wire, i);
      if (onSoFar) {
        united = r.booleanBody;
        unionJournal = r.booleanJournal;
        r.booleanBody = nullptr;
        r.booleanJournal = nullptr;
      }
    } catch (...) {
      r.operatorBoolean = ownBoolean;
      r.booleanType = ownType;
      r.bodyIn = ownBodyIn;
      throw;
    }
    r.operatorBoolean = ownBoolean;
    r.booleanType = ownType;
    r.bodyIn = ownBodyIn;
    if (!piece || (onSoFar && !united)) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    r.run.HoldBody(piece);
    if (onSoFar) {
      r.run.RemoveBody(piece);
      r.run.RemoveBody(soFar);
      soFar = united;
    } else if (onUnion) {
      soFar = piece;
    }
    if (placed != iProfile) r.run.RemoveBody(placed);
    // The ends of each wire, in the run's journal (from level 4) or in the report's.
    if (r.level >= 4) {
      ReportPathEnds(runJournal, wire, i);
      // From level 4 each wire's sweep is united with the result so far in the run's journal.
      if (i == 1) {
        result = piece;
      } else {
        ZOVListPtrZOVBody other;
        other.Append(piece);
        result = UniteBodies(r, &runData, result, other, true);
        r.run.HoldBody(result);
      }
    }
    r.opJournal->InsertJournal(r.run.HandJournal(runJournal));
    if (unionJournal) r.opJournal->InsertJournal(r.run.HandJournal(unionJournal));
    if (r.level < 4) ReportPathEnds(r.reportJournal, wire, 0);
    r.run.RemoveBody(wire);
  }
  r.limitingSoFar = nullptr;
  return onUnion ? soFar.get() : result;
}

// Stored with the report, or handed to the build manager (a managed build: with the run's journal).
void ZOVPrtSweep::StoreSweepResult(ZOVPrtSweepRun& r) {
  ZOVRoxJournalList* journal = r.reportJournal;
  if (r.deferred && !journal && r.opJournal) {
    journal = r.run.HandJournal(r.opJournal);
    r.opJournal = nullptr;
  }
  StoreShapeAndJournals(r.run, r.manager, !r.deferred && r.flag == 0 && r.procReport, r.shape, journal,
                        {&r.opJournal});
  if (r.operatorBoolean) {
    r.manager->SetBooleanResult(r.booleanBody);
    r.manager->SetBooleanJournal(r.run.HandJournal(r.booleanJournal));
    r.booleanJournal = nullptr;
  }
  r.manager->SetInvariance(r.moveToPath ? 0 : r.invariant);
}
