// The hole's builder: initialisation of a new hole and its shape computation.
#include "ZOVPrtHole.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtFunctionalHole.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIUpdateError.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVISketchPositioning.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathAxis.h"
#include "ZOVMathPlane.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtProfileRun.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtPrismLimitData.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtHoleLiterals.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVTopRevol.h"
#include "ZOVTopology.h"
#include "ZOVTransfoManager.h"
#include "ZOVVogTypes.h"
#include "ZOVToleranceServices.h"

namespace {

// The first geometry of an element, or null.
ZOVGeometry_var FirstGeometry(ZOVBaseUnknown* iElement) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometries(ZOVPrtListElementGeometries(iElement, "ZOVGeometry"));
  return geometries && geometries->Size() > 0 ? ZOVGeometry_var((*geometries)[1].get()) : ZOVGeometry_var();
}

#define ZOV_HOLE_THROW(Cls, Key) ZOVThrow(new Cls(Key))

ZOVISpecObject_var ObjectUnder(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return iAccess->GetSpecObject(iKey);
}

// Relimitation mode of the revolution: 1 for a feature that needs the old shape, 2 at level 0, 4
// from level 1 on; the force_relim switches win, 4 over 2 over 1.
int RelimitationMode(bool iOldShape, int iLevel) {
  int mode = iOldShape ? 1 : (iLevel >= 1 ? 4 : 2);
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_4)) return 4;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_2)) return 2;
  if (ZOVPrtSwitch(ZOVSwitch_force_relim_1)) return 1;
  return mode;
}

// The revolution's limit kind for a depth-limit type: a length, up to next, up to last, up to an
// element (plane or surface), through all.
int OperatorKind(int iLimitType) {
  switch (iLimitType) {
    case ZOVPrtLimitUpToNext: return ZOVTopLimitUpToNext;
    case ZOVPrtLimitUpToLast: return ZOVTopLimitUpToLast;
    case ZOVPrtLimitUpToPlane:
    case ZOVPrtLimitUpToSurface: return ZOVTopLimitUpToElement;
    case ZOVPrtLimitUpThruNext: return ZOVTopLimitThroughAll;
    default: return ZOVTopLimitLength;
  }
}

// What the profile holds: below level 101 its elements, from 101 on the bodies of its result.
int ProfileContent(const ZOVISpecObject_var& iProfile, int iLevel) {
  if (!iProfile) return 0;
  if (iLevel < 101) {
    ZOVIPrtProfile_var profile(iProfile.get());
    return profile ? profile->GetNbElements() : 0;
  }
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iProfile.get(), "ZOVBody"));
  return bodies ? bodies->Size() : 0;
}

// The body the profile gives: below level 101 its profile's body, from 101 on the first body of its
// result.
ZOVBody_var ProfileBody(const ZOVISpecObject_var& iProfile, int iLevel) {
  ZOVBody_var body;
  if (iLevel < 101) {
    if (ZOVIPrtProfile_var profile{iProfile.get()}) profile->GetBody(1, body);
    return body;
  }
  return ZOVPrtProfileBase::FirstBodyOf(iProfile.get());
}

// The geometry a sketch support stands for as the top of a hole: the surface of a face feature,
// else its first geometry; a body only when it is one exact face. Null when there is none of these.
ZOVGeometry_var SupportGeometry(const ZOVISpecObject_var& iSupport) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(ZOVPrtListElementGeometries(iSupport.get(), "ZOVGeometry"));
  ZOVGeometry_var first = list && list->Size() > 0 ? ZOVGeometry_var((*list)[1].get()) : ZOVGeometry_var();
  if (!first) return first;
  if (ZOVIMfRsur_var(iSupport.get()) || ZOVIMfFsur_var(iSupport.get())) {
    auto* face = dynamic_cast<ZOVFace*>(first.get());
    return face ? ZOVGeometry_var(face->GetSurface()) : ZOVGeometry_var();
  }
  if (auto* body = dynamic_cast<ZOVBody*>(first.get()))
    return body->GetNbCells(2) == 1 && ZOVVebbTopTools::IsARoxExactTopology(body->GetCell(2, 1)) ? first : ZOVGeometry_var();
  return first;
}

// A hole whose radius is this many times the size of the body it drills (its box diagonal) is
// refused: the kernel's revolution cannot resolve the body at that scale and does not end.
constexpr double kLargestRadiusPerPartSize = 1e6;
}  // namespace

// What one hole computation reads and makes.
struct ZOVPrtHoleRun : ZOVPrtProfileRun {
  ZOVPrtHoleRun(ZOVBaseUnknown* iOwner, int iFlag) : ZOVPrtProfileRun(iOwner, iFlag) {
    booleanType = ZOVBooleanRemoval;
  }

  ZOVPrtHoleExt* hole = nullptr;
  ZOVMathPoint origin;
  ZOVMathVector direction;
  ZOVISpecObject_var profile;
  ZOVBody_var profileBody;
  bool sketchProfile = false;  // the profile body is the sketch's
  // The top limit: its operator mode and support flag, what it meets and the element it names.
  int topMode = 0;
  int topFlag = 0;
  ZOVGeometry_var topGeometry;
  ZOVBody_var topBody;
  ZOVISpecObject_var topElement;
  ZOVISpecObject_var topLimitingElement;
  int context = 0;
  ZOVISpecObject_var limitObject;
  ZOVPrtPrismLimitData limit;
  int bottomType = 0;
  bool computed = false;  // the up-to depth was computed: the revolution is relimited as a length
  double value = 0.0;
};

ZOVPrtHole::ZOVPrtHole(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) {}
ZOVPrtHole::~ZOVPrtHole() = default;

void ZOVPrtHole::InitSpecification(const ZOVUnicodeString&) {
  ZOVISpecObject_var spec(GetOwner());
  ZOVISpecAttrAccess_var access(GetOwner());
  ZOVIDescendants_var children(GetOwner());
  if (ObjectUnder(access, ZOVKeySetPym::GetKeyHoleStartLimit())) return;
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtFactory_var factory(container.get());
  ZOVIVogParmFactory_var parms(container.get());

  ZOVISpecObject_var depthLimit(factory->CreateHoleLimit().get());
  ZOVISpecObject_var topLimit(factory->CreateSweepLimit().get());
  const std::pair<ZOVISpecAttrKey*, ZOVISpecObject_var> limits[] = {{ZOVKeySetPym::GetKeyHoleStartLimit(), depthLimit},
                                                                    {ZOVKeySetPym::GetKeyHoleEndLimit(), topLimit}};
  for (const auto& l : limits) {
    access->SetSpecObject(l.first, l.second.get(), 0);
    children->AddChild(l.second);
  }
  const struct {
    const char* name;
    double value;
    ZOVISpecAttrKey* key;
    ZOVISpecAttrKey* literal;
  } lengths[] = {{strDiameter, 1.0, ZOVKeySetPym::GetKeyHoleDiameter(), ZOVKeySetPym::GetKeyHoleNewDiameter()},
                 {strThreadingDepth, 1.0, ZOVKeySetPym::GetKeyHoleThreadDepth(), ZOVKeySetPym::GetKeyHoleNewThreadDepth()},
                 {strDiameterThread, 0.0, ZOVKeySetPym::GetKeyHoleDiameterThread(), ZOVKeySetPym::GetKeyHoleNewDiameterThread()},
                 {strPas, 0.0, ZOVKeySetPym::GetKeyHolePas(), ZOVKeySetPym::GetKeyHoleNewPas()}};
  const bool literals = ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole) && access && parms;
  if (literals) ZOVPrtDeclareHoleLiterals();
  ZOVIVogParm_var diameter;
  for (const auto& l : lengths) {
    ZOVIVogParm_var parm;
    if (literals) {
      parm = ZOVVog_MakeParm(l.name, access.get(), l.literal);
    } else if (parms) {
      parm = parms->CreateLength(l.name, l.value);
      access->SetSpecObject(l.key, parm.get(), 0);
      children->AddChild(ZOVISpecObject_var(parm.get()));
    }
    if (&l == lengths) diameter = parm;
  }
  // The diameter is positive (a literal keeps the range it has).
  if (diameter) {
    ZOVIParmManipulator_var manipulator = diameter->GetManipulator();
    const bool made = !manipulator;
    if (made) {
      manipulator = parms->CreateParmManipulator();
      if (manipulator) diameter->SetManipulator(manipulator.get());
    }
    if (manipulator && (made || !literals)) manipulator->SetBounds(0.0, ZOVVogBoundInclusive, 0.0, ZOVVogBoundNone);
  }
  ZOVMfAlgoConfigServices::CreateConfigurationData(GetOwner());
}

int ZOVPrtHole::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVISpecObject_var spec(GetOwner());
  if (!spec) return 0;
  ZOVPrtHoleRun r(GetOwner(), iFlag);
  r.run.Run([&] {
    r.run.Start();
    r.hole = dynamic_cast<ZOVPrtHoleExt*>(GetOwner());
    ZOVIPrtHole_var priv(GetOwner());
    if (!r.hole || !priv) ZOV_HOLE_THROW(ZOVPrtInternalError, "PrtInt5");
    priv->SetDepthCached(0);
    // The hole of a functional hole: that father carries the build's update errors (none when the
    // father is no functional hole), cleared first.
    r.hole->GetHoleContext(r.context);
    if (r.context == 5) {
      ZOVISpecObject_var father = spec->GetFather();
      ZOVIPrtFunctionalHole_var functional(father.get());
      if (ZOVIUpdateError_var target{functional.get()}) target->UnsetUpdateError();
      r.run.SetErrorHolder(functional.get());
    }
    if (r.flag == 0) priv->ResetProfileState();
    r.ReadSettings(*this, iType, ModifHoleRelimit);
    // The thread is checked before the revolution below level 8 and at levels 101 to 104, after it
    // otherwise; an older hole is checked even without its report.
    const bool checked = r.flag == 0 || (priv && priv->IsOldHole());
    const bool checkFirst = r.level < 8 || (r.level >= 101 && r.level <= 104);
    if (checked && checkFirst) CheckThreadParameters();
    r.manager->StartBuild();
    if (ZOVIUpdateError_var error{GetOwner()}) error->UnsetUpdateError();
    ReadInputs(r);
    CheckSizeAgainstBody(r);
    RunRevolution(r);
    int threadBottom = 0;
    r.hole->GetThreadBottomType(threadBottom);
    if (threadBottom == 1 || threadBottom == 2) ZOVIPrtHole_var(GetOwner())->CheckThreadBottom();
    if (checked && !checkFirst) CheckThreadParameters();
    StoreResult(r);
    r.run.HandConfiguration(ioConfiguration);
  });
  return 0;
}

void ZOVPrtHole::ReadInputs(ZOVPrtHoleRun& r) {
  ZOVPrtHoleExt* hole = r.hole;
  // A thread ending at a plane needs a plane normal to the hole.
  hole->GetOriginAndDirection(r.origin, r.direction);
  int threadBottom = 0;
  hole->GetThreadBottomType(threadBottom);
  ZOVIPrtHole_var priv(GetOwner());
  if (r.flag == 0 && threadBottom == 2) {
    ZOVISpecObject_var bottom;
    hole->GetThreadBottomLimit(bottom);
    if (!bottom) ZOV_HOLE_THROW(ZOVPrtHoleInputError, "PrtThreadInp19");
    if (priv->GetThreadBottomPlane(ZOVBaseUnknown_var()) == E_FAIL) ZOV_HOLE_THROW(ZOVPrtHoleInputError, "PrtHoleInp23");
  }
  // The direction must leave the sketch plane.
  if (r.flag == 0 && priv->IsDirectionValid(r.direction) != 1) ZOV_HOLE_THROW(ZOVPrtPrismInputError, "PrtPrismInp3");

  // The profile is remade unless it is current; a managed build also remakes one that holds nothing.
  r.profile = ObjectUnder(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeyHoleProfile());
  const bool remake = !r.profile || priv->GetProfileState() != 1 || (r.deferred && ProfileContent(r.profile, r.level) == 0);
  if (remake) hole->GetProfile(r.profile);
  // A profile that makes no wire gives no hole: the build fails rather than keep no result. An
  // older hole's profile sketch gives its own wire.
  r.sketchProfile = ZOVISketch_var(r.profile.get()) != NULL_var;
  if (!r.profile) ZOV_HOLE_THROW(ZOVPrtInternalError, "PrtInt4");
  r.profile->Update(NULL_var);
  r.profileBody = ProfileBody(r.profile, r.level);
  if (!r.profileBody) ZOV_HOLE_THROW(ZOVPrtInternalError, "PrtInt4");

  r.ReadBodyIn();
  r.AskOperatorBoolean(ZOVSwitch_prt_no_both_mode_hole);
  ReadTopLimit(r);

  // The depth limit: a plane or surface below a flat or V bottom is met as a length.
  hole->GetLimit(r.limitObject);
  hole->GetBottomType(r.bottomType);
  ZOVPrtReadPrismLimit(r.limitObject, r.limit);
  r.value = r.limit.extent;
  const int t = r.limit.limitType;
  // The depth the profile's computation found in this build is taken from the cache (and the cache
  // emptied), else computed.
  const bool oldUpTo = priv->GetOldUpToFlag() != 0;
  if ((t == ZOVPrtLimitUpToPlane || t == ZOVPrtLimitUpToSurface) && r.bottomType != 2 && (r.level > 2 || oldUpTo)) {
    double depth = 0.0;
    HRESULT rc = E_FAIL;
    if (priv->IsDepthCached()) {
      rc = priv->GetCachedDepth(depth);
      priv->SetDepthCached(0);
    } else {
      rc = priv->ComputeUpToDepth(t, r.bottomType, depth);
    }
    if (SUCCEEDED(rc)) {
      r.computed = true;
      r.value = depth;
    }
  }

  if (r.flag != 0 || !r.procReport) return;
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  // The faces swept from the wire are named by its edges' ranks, the wire feature's own when the
  // profile is a wire (its labelled cells find them again), the sketch's body's otherwise.
  if (r.sketchProfile)
    objects.Append(ZOVBaseUnknown_var(r.profileBody.get()));
  else
    objects.Append(ZOVBaseUnknown_var(r.profile.get()));
  keys.Append(MfKeyExtrudedFrom);
  const int k = OperatorKind(r.limit.limitType);
  if (k >= 1 && k <= 4 && r.limit.feature) {
    objects.Append(r.limit.feature);
    keys.Append(MfKeyNone);
  }
  const ZOVISpecObject_var top = r.topMode == 2 ? r.topElement : r.topMode == 1 ? r.topLimitingElement : ZOVISpecObject_var();
  if (top) {
    objects.Append(ZOVBaseUnknown_var(top.get()));
    keys.Append(MfKeyNone);
  }
  r.HandReportInputs(objects, keys);
  r.reportJournal = OpenShapeReport(r.run, objects, keys, 0);
}

void ZOVPrtHole::ReadTopLimit(ZOVPrtHoleRun& r) {
  ZOVIPrtHole_var priv(GetOwner());
  ZOVBaseUnknown_var data;
  priv->GetEndLimitData(r.topMode, r.topFlag, data);
  r.topGeometry = ZOVGeometry_var(dynamic_cast<ZOVGeometry*>(data.get()));
  int kind = 0;
  ZOVISpecObject_var element;
  priv->GetEndLimitElement(kind, element);
  if (element && kind == ZOVPrtLimitUntil) {
    r.topGeometry = FirstGeometry(element.get());
    // A B-rep element that no longer resolves gives way to the last positioning element of the sketch.
    ZOVIMfBRep_var brep(element.get());
    if (!r.topGeometry && brep && !brep->IsValid(NULL_var)) {
      ZOVISpecObject_var sketch;
      priv->GetSketch(sketch);
      ZOVListValZOVISpecObject_var positioning;
      if (ZOVISketchPositioning_var placed{sketch.get()}) placed->GetPositioningSupports(positioning);
      if (positioning.Size() > 0) {
        element = positioning[positioning.Size()];
        r.topGeometry = FirstGeometry(element.get());
      }
    }
    if (!r.topGeometry) ZOV_HOLE_THROW(ZOVPrtLimitInputError, "PrtLimitInp5");
  }
  // The sketch's support limits the top.
  if (r.level > 1 && kind == ZOVPrtLimitUpToPlane) {
    ZOVISpecObject_var sketch;
    priv->GetSketch(sketch);
    ZOVISketch_var sk(sketch.get());
    element = NULL_var;
    if (sk) sk->GetSupport(element);
    ZOVIMfBRep_var brep(element.get());
    if (brep && !brep->GetSelectingFeature() && !brep->IsValid(NULL_var)) ZOV_HOLE_THROW(ZOVPrtProfileInputError, "PrtProfileInp1");
    if (element)
      if (ZOVGeometry_var support = SupportGeometry(element)) r.topGeometry = support;
  }
  // What the top meets, by its mode: the body before the hole, or the limiting element.
  if (r.topMode == ZOVTopLimitUpToNext) {
    r.topGeometry = NULL_var;
    r.topLimitingElement = NULL_var;
    r.topBody = r.bodyIn;
    if (!element)
      if (ZOVIShapeInOutAccess_var io{GetOwner()}) element = io->GetFeatureInOnCurrentContext();
  } else if (r.topMode == ZOVTopLimitUpToElement) {
    r.topLimitingElement = element;
    if (kind == ZOVPrtLimitUntil) {
      r.topBody = r.bodyIn;
    } else if (ZOVIMfFsur_var(element.get())) {
      ZOVISpecObject_var feature = ZOVIMfBRep_var(element.get())->GetSelectingFeature();
      ZOVISpecObject_var master;
      if (ZOVISlaveGeometry_var slave{feature.get()})
        if (slave->IsSlave(master) && master) feature = master;
      ZOVIMmiMechanicalFeature_var result;
      if (ZOVIShapeFeatureBody_var shape{feature.get()}) shape->GetResultOUT(result);
      element = ZOVISpecObject_var(result.get());
      r.topBody = ZOVPrtProfileBase::FirstBodyOf(element.get());
    } else {
      element = NULL_var;
      r.topBody = NULL_var;
    }
  }
  r.topElement = element;
}

void ZOVPrtHole::CheckSizeAgainstBody(const ZOVPrtHoleRun& r) {
  if (!r.bodyIn || !r.profileBody) return;
  const double part = r.bodyIn->GetBoundingBox().GetDiagonal();
  if (!(part > 0.0)) return;
  ZOVMathVector axis = r.direction;
  const double norm = axis.Norm();
  if (!(norm > 0.0)) return;
  axis = axis / norm;
  double radius = 0.0;
  for (int i = 1; i <= r.profileBody->GetNbCells(0); ++i)
    if (auto* v = dynamic_cast<ZOVVertex*>(r.profileBody->GetCell(0, i))) {
      const ZOVMathVector d = v->GetMathPoint() - r.origin;
      radius = std::max(radius, (d - (d * axis) * axis).Norm());
    }
  if (radius > kLargestRadiusPerPartSize * part) ZOV_HOLE_THROW(ZOVPrtHoleInputError, "PrtHoleInp1");
}

void ZOVPrtHole::RunRevolution(ZOVPrtHoleRun& r) {
  ZOVSoftwareConfiguration* config = r.run.GetConfiguration();
  ZOVGeoFactory* factory = r.run.GetFactory();
  ZOVBody* profileBody = r.profileBody.get();
  r.opJournal = r.run.HoldJournal(new ZOVRoxJournalList(config));
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(config, r.flag ? nullptr : r.opJournal));
  // The build manager's placement (a copy rebuilt at a pattern instance): axis and profile moved;
  // a managed functional hole moves its depth limit's geometry instead.
  const ZOVMathTransformation placement = r.run.TakePlacement();
  ZOVGeometry_var movedLimit;
  if (!placement.IsIdentity()) {
    if (!r.deferred || r.context != 5) {
      r.origin = placement * r.origin;
      r.direction = placement * r.direction;
      profileBody = r.run.MoveBody(topData.get(), profileBody, placement);
    } else if (auto* geometry = dynamic_cast<ZOVGeometry*>(r.limit.geometry.get())) {
      std::unique_ptr<ZOVTransfoManager> move(ZOVCreateTransfoManager(factory, topData.get(), placement, 50));
      if (!move) ZOV_HOLE_THROW(ZOVPrtInternalError, "PrtInt4");
      move->Add(geometry);
      move->Run();
      movedLimit = ZOVGeometry_var(move->ReadImage(geometry));
      if (movedLimit) r.limit.geometry = ZOVBaseUnknown_var(movedLimit.get());
    }
  }
  double along = r.level < 109 ? 0.1 * ZOVExtremeScaleServices::GetScaleFactor(GetOwner()) : 0.0;
  ZOVMathPoint axisOrigin = r.origin + along * r.direction;
  // The axis system of the plane through the origin normal to the direction.
  const ZOVMathPlane across(axisOrigin, r.direction);
  ZOVMathAxis axis(axisOrigin, ZOVMathVector(across.GetFirstDirection()), ZOVMathVector(across.GetSecondDirection()),
                   r.direction);

  std::unique_ptr<ZOVTopRevol> op(ZOVCreateTopRevol(factory, topData.get(), profileBody, axis, 0.0, 360.0));
  if (!op) ZOV_HOLE_THROW(ZOVPrtInternalError, "PrtInt4");
  op->SetRelimitationMode(RelimitationMode(OldShapeNecessity(), r.level), 1);
  r.operatorBoolean = r.manager->IsOperatorBoolean();
  op->SetBooleanFlag(r.operatorBoolean);
  // The depth limit: a computed depth is met as a length; a limit on two cells or more by its cells.
  const int kind = OperatorKind(r.limit.limitType);
  ZOVTopLimit depthLimit;
  depthLimit.mode = static_cast<ZOVTopLimitMode>(r.computed ? ZOVTopLimitLength : kind);
  depthLimit.extent = r.value;
  ZOVListPtrZOVCell cells;
  if (!r.computed && kind != ZOVTopLimitLength) {
    if (r.limit.cells.Size() >= 2) {
      for (const ZOVCell_var& c : r.limit.cells) cells.Append(c.get());
      depthLimit.cells = &cells;
    } else {
      depthLimit.geometry = dynamic_cast<ZOVGeometry*>(r.limit.geometry.get());
    }
    depthLimit.body = r.limit.supportType != 0 ? dynamic_cast<ZOVBody*>(r.limit.body.get()) : nullptr;
    depthLimit.supportType = r.limit.supportType;
    depthLimit.hasOffset = r.limit.hasOffset;
  }
  op->SetLimit(0, depthLimit);
  // The top: its mode with no offset, what it meets and its support flag. A current-solid mode with
  // no solid to meet keeps the profile's own top.
  ZOVTopLimit top;
  top.mode = static_cast<ZOVTopLimitMode>(r.topMode);
  if (top.mode >= ZOVTopLimitUpToNext && !r.topBody) top.mode = ZOVTopLimitLength;
  top.geometry = r.topGeometry.get();
  top.body = r.topBody.get();
  top.supportType = r.topFlag;
  op->SetLimit(1, top);
  op->SetBooleanType(r.booleanType);
  if (r.bodyIn) op->SetOperandBody(r.bodyIn.get());
  r.RunOperator(op.get());
  if (movedLimit && factory->Contains(movedLimit.get())) factory->Remove(movedLimit.get());
  if (!r.shape) ZOV_HOLE_THROW(ZOVPrtInternalError, "PrtInt4");
  if (profileBody != r.profileBody.get()) r.run.RemoveBody(profileBody);
  ProcessJournalList(r.opJournal);

  // The depth reached goes back into the depth parameter.
  ZOVIHoleLimit_var limit(r.limitObject.get());
  ZOVIVogParm_var depth;
  if (limit) limit->GetLengthParm(depth);
  // Nothing is written when a set offset is driven by a relation on the depth.
  HRESULT driven = E_FAIL;
  ZOVIPrtLimit_var prtLimit(r.limitObject.get());
  ZOVIPrtHole_var priv(GetOwner());
  if (depth && prtLimit && priv && !r.computed && r.limit.hasOffset) {
    ZOVIVogParm_var offset;
    prtLimit->GetOffsetParm(offset);
    ZOVBaseUnknown_var input(depth.get());
    if (offset) driven = priv->IsOffsetDrivenByLength(offset, input);
  }
  if (SUCCEEDED(driven)) return;
  if (depth && r.computed && r.bottomType != 2) {
    ZOVIParmAsStored_var stored(depth.get());
    if (stored && stored->ValueStored() != r.value) stored->ValuateStored(r.value);
  } else if (depth && r.limit.mode != ZOVPrtLimitingLength) {
    UpdateDepthFromOperator(r.origin, r.direction, depth.get(), op.get());
  }
}

void ZOVPrtHole::StoreResult(ZOVPrtHoleRun& r) {
  r.StoreOperatorResult(*this, false, false);
  r.run.KeepBodies();
  if (r.flag == 0) r.hole->StoreHoleDefaults();
}

void ZOVPrtHole::CheckThreadParameters() {
  ZOVPrtHoleExt* hole = dynamic_cast<ZOVPrtHoleExt*>(GetOwner());
  int threaded = 0;
  if (!hole || FAILED(hole->GetThreadType(threaded)) || !threaded) return;
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetOwner()))) {
    level = config->GetModificationLevel(ModifHoleRelimit);
    config->Release();
  }
  const double tol = ZOVToleranceServices(GetOwner()).GetToleranceForLengthes(2);
  double diameter = 0.0, threadDiameter = 0.0, threadDepth = 0.0;
  hole->GetDiameter(diameter);
  hole->GetThreadDiameter(threadDiameter);
  hole->GetThreadDepth(threadDepth);
  ZOVISpecObject_var limitObject;
  hole->GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  const double limitDepth = limit ? limit->GetLength() : 0.0;
  const int limitType = limit ? limit->GetLimitType() : 0;
  ZOVIVogParm_var threadDiameterParm;
  hole->GetThreadDiameter(threadDiameterParm);
  if (threadDiameterParm) {
    const double gap = threadDiameter - diameter;
    if (level < 5) {
      if (gap < 0.0) ZOV_HOLE_THROW(ZOVPrtHoleInputError, "PrtHoleInp7");
    } else {
      int type = 0, anchor = 0;
      hole->GetType(type);
      hole->GetAnchorType(anchor);
      double depth = limitDepth;
      const bool counts = anchor == 0 || (anchor == 1 && limitType == 0);
      ZOVPrtHoleAdapterExt* adapter = hole->GetAdapter();
      double counter = 0.0;
      int cdMode = 0;
      if (adapter && type == 2) adapter->GetCBDepth(counter);
      if (adapter && type == 4 && SUCCEEDED(adapter->GetCDMode(cdMode)) && cdMode == 1)
        adapter->GetCDDepth(counter);
      if (counts) depth -= counter;
      depth -= threadDepth;
      if (gap < tol) ZOV_HOLE_THROW(ZOVPrtHoleInputError, "PrtHoleInp7");
      if ((type == 2 || type == 4) && depth < 0.0 && -depth > tol) ZOV_HOLE_THROW(ZOVPrtHoleInputError, "PrtHoleInp1");
    }
  }
  const double rest = limitDepth - threadDepth;
  ZOVIPrtHole_var priv(GetOwner());
  const bool old = priv ? priv->IsOldHole() != 0 : level < 3;
  if (!old && rest < 0.0 && -rest >= tol) ZOV_HOLE_THROW(ZOVPrtHoleInputError, "PrtHoleInp1");
}

void ZOVPrtHole::UpdateDepthFromOperator(const ZOVMathPoint& iOrigin, const ZOVMathVector& iDirection,
                                         ZOVIVogParm* iDepth, ZOVTopRevol* iOperator) {
  if (!iOperator || !iDepth) return;
  double depth = 0.0;
  try {
    depth = iOperator->GetExtent(iOrigin, iDirection);
  } catch (ZOVError* e) {
    e->Flush();
    depth = 0.0;
  }
  const double tol = ZOVToleranceServices(GetOwner()).GetToleranceForLengthes(2);
  if (std::fabs(depth) <= tol) return;
  const double snapped = tol * std::floor(depth / tol + 0.5);
  if (depth - snapped < 1e-7 * ZOVExtremeScaleServices::GetScaleFactor(GetOwner())) depth = snapped;
  ZOVIParmAsStored_var stored(iDepth);
  if (stored && stored->ValueStored() != depth) stored->ValuateStored(depth);
}
