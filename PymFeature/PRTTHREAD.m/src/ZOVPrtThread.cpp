// The thread's build: its faces and values checked against its support, the support values written
// back, result-in copied into result-out, the texture rule and the part's hole data.
#include "ZOVPrtThread.h"

#include <cmath>
#include <memory>

#include "ZOVIMfBRep.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIUpdateError.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVIMfProcReport.h"
#include "ZOVProcReport.h"
#include "ZOVIPrtPart.h"
#include "ZOVElementarySurface.h"
#include "ZOVGeometry.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtThreadExt.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVMfBRepServices.h"
#include "ZOVSmartBodyDuplicator.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"

namespace {

// The first face a face reference selects in the feature-in's result; null when none.
// A reference that no longer decodes selects none.
void FacesOf(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn, ZOVListPtrZOVFace& oFaces,
             std::vector<ZOVCell_var>& ioHeld) {
  // A failing reference is flushed here instead of stopping the build, so callers must treat an
  // empty list as the failure and raise their own error.
  ZOVTry { GetFacesOfReference(iReference, iFeatureIn, oFaces, ioHeld); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
}

// The face comes back as a raw pointer, so ioHeld has to live as long as the caller uses it. The
// list counts from 1, hence faces[1] for the first face.
ZOVFace* ResolveFace(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn,
                     std::vector<ZOVCell_var>& ioHeld) {
  ZOVListPtrZOVFace faces;
  FacesOf(iReference, iFeatureIn, faces, ioHeld);
  return faces.Size() > 0 ? faces[1] : nullptr;
}

// Null when the feature has no container or the container gives no geometric factory. Build uses
// this as its test that the thread can be built at all, and MakeResult creates the new body with
// it.
ZOVGeoFactory* FactoryOf(const ZOVISpecObject_var& iSpec) {
  ZOVIPrtContainer_var container(iSpec ? iSpec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

}  // namespace

// Returns 0 without touching anything when there is no owner, no feature or no factory. A null
// iMode counts as 0, and any value other than 1 takes the full build. The null test on _owner is
// made here for the methods below, which use it unchecked.
int ZOVPrtThread::Build(int* iMode) {
  ZOVISpecObject_var spec = _owner ? _owner->GetSpecObject() : ZOVISpecObject_var();
  if (!spec || !FactoryOf(spec)) return 0;
  const int mode = iMode ? *iMode : 0;
  if (mode == 1) return Preview();
  return ZOVPrtContextualBuild::Run(_owner, spec, {1}, [&] {
    if (ZOVIPrtManageFeatBuild_var manager{spec.get()}) manager->StartBuild();
    Run(0);
  }, [](ZOVError* e) { return e; });
}

// Runs the same checks as a build but with mode 1, so Run makes no result, stores no configuration
// and keeps no placement. It opens its own transaction, which has to be closed on both the normal
// and the throwing path.
int ZOVPrtThread::Preview() {
  ZOVISpecObject_var spec = _owner->GetSpecObject();
  OpenTransaction(_owner, nullptr, 1);
  try {
    if (ZOVIPrtManageFeatBuild_var manager{spec.get()}) manager->StartBuild();
    if (ZOVIUpdateError_var updateError{spec.get()}) updateError->UnsetUpdateError();
    if (ZOVPrtShapeImpl::IsFeatureDeactivated(_owner)) {
      // A deactivated thread only tells its report so.
      if (ZOVIMfProcReport_var report{spec.get()}) {
        ZOVTry { report->ValidateInactiveResult(1); }
        ZOVCatch(ZOVError, e) { e->Flush(); }
        ZOVEndTry;
      }
    } else {
      // A preview's error goes to its caller; it sets no update error.
      Run(1);
    }
  } catch (...) {
    // Closed before rethrowing, otherwise an input error raised by Run would leave the transaction
    // open for the caller.
    CloseTransaction(_owner, nullptr, 1, 0);
    throw;
  }
  CloseTransaction(_owner, nullptr, 1, 0);
  return 1;
}

bool ZOVPrtThread::SupportInThreadBody(const ZOVISpecObject_var& iSupport) {
  // Only a face of a result gives the feature it comes from.
  ZOVIMfBRepFeature_var reference(ZOVIMfRsur_var(iSupport.get()) ? iSupport.get() : nullptr);
  // The body is the father of the feature the face comes from. A support that gives no such
  // feature yields a null body, and the answer is false.
  ZOVISpecObject_var source = reference ? reference->GetSelectingFeature() : ZOVISpecObject_var();
  ZOVISpecObject_var body = source ? source->GetFather() : ZOVISpecObject_var();
  if (!body) return false;
  ZOVISpecObject_var self = _owner->GetSpecObject();
  // Climbs from the thread's father and stops at the part. The part is compared before the break,
  // so a feature sitting directly under it still matches. For a thread in body B, a face from a
  // feature of B matches at the first step, while one from a sibling body C matches neither B nor
  // the part and gives false.
  for (ZOVISpecObject_var f = self->GetFather(); f; f = f->GetFather()) {
    if (f.get() == body.get()) return true;
    if (ZOVIPrtPart_var(f.get())) break;
  }
  return false;
}

bool ZOVPrtThread::SupportIsRevolved(const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iFeatureIn,
                                     int iLevel) {
  std::vector<ZOVCell_var> held;
  ZOVListPtrZOVFace faces;
  FacesOf(iSupport, iFeatureIn, faces, held);
  // A null face or a null surface fails both casts, so it counts as not revolved.
  auto revolved = [](ZOVFace* iFace) {
    ZOVSurface* surface = iFace ? iFace->GetSurface() : nullptr;
    return dynamic_cast<ZOVCylinder*>(surface) || dynamic_cast<ZOVCone*>(surface);
  };
  if (faces.Size() == 0 || !revolved(faces[1])) return false;
  // Below level 103 the first face alone decides: a support selecting a cylinder and then a plane
  // passes at level 102 and is refused at 103. A preview runs with level 0 and so takes the looser
  // test.
  if (iLevel < 103) return true;
  // Every face the support selects is a cylinder or a cone.
  for (ZOVFace* face : faces)
    if (!revolved(face)) return false;
  return true;
}

// Tests the thread itself and then each father up to the root. Run uses the answer to drop two
// checks, the PrtThreadInp12 error and the depth warning.
bool ZOVPrtThread::InUserFeature() {
  for (ZOVISpecObject_var o = _owner->GetSpecObject(); o; o = o->GetFather())
    if (ZOVMmiUdfServices::IsAUserFeature(o.get())) return true;
  return false;
}

// Order matters throughout: inputs are checked first, then the support is measured, the standard
// size applied and the depth computed, and only then are diameter and depth read back and
// compared. An error thrown on the way leaves the later steps undone, so _last keeps the placement
// of an earlier successful build.
void ZOVPrtThread::Run(int iMode) {
  ZOVPrtThreadExt& t = *_owner;
  ZOVISpecObject_var spec = t.GetSpecObject();
  t._warning = ZOVUnicodeString();
  // The level of the thread's own result node, read in a build only.
  ZOVPrtContextualBuildData run;
  int level = 0;
  if (iMode == 0) {
    run.Read(spec);
    // Stays 0 in a preview, which also switches off the body test on the support further down.
    level = run.AddModification(ModifThreadCreateNode, true);
  }
  // A thread without any configuration (the copies the pattern and mirror engines make carry none)
  // still makes its own result, as a thread of today does.
  const bool ownResult = iMode == 0 && (level != 0 || !run.config);
  // The former result is dropped before any input is checked, so a build that throws below does
  // not keep it.
  if (ownResult) ZOVPrtGeneralBuildServices::DeleteScopeAndProcReport(spec, 1);
  ZOVIPrtThread_var priv(spec.get());
  if (!ZOVIThread_var(spec.get()) || !priv) return;

  ZOVISpecObject_var support, limit, bottom;
  t.GetLimit(limit);
  if (!limit) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp8"));
  t.GetSupport(support);
  if (!support) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp9"));
  // Levels 0, 1 and 100 skip this test, so threads at those levels keep accepting a support from
  // another body.
  if (level >= 2 && level != 100 && !SupportInThreadBody(support))
    ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp7"));
  int bottomType = 0;
  t.GetBottomType(bottomType);
  if (bottomType == 2) {
    t.GetBottomLimit(bottom);
    if (!bottom) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp19"));
    if (priv->CheckBottomLimitPlane(nullptr) == E_FAIL) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp18"));
  }
  // Support and limit are both resolved on the feature-in, the shape as it stands before this
  // thread, and not on the thread's own result.
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  if (!SupportIsRevolved(support, featureIn, level)) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp1"));

  priv->ComputePositionPoint();
  std::vector<ZOVCell_var> held;
  ZOVFace* limitFace = ResolveFace(limit, featureIn, held);
  if (!limitFace || !dynamic_cast<ZOVPlane*>(limitFace->GetSurface())) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  // The type must be computed before GetThreadType reads it back below.
  priv->ComputeThreadType();
  priv->ComputeHeightAndMinAndMax();

  const bool inUserFeature = InUserFeature();
  int onSupport = -1;
  // onSupport starts at -1 and only an explicit 0 is refused, so a check that leaves it unset does
  // not stop the build.
  priv->CheckThreadOnSupport(onSupport);
  if (onSupport == 0 && !inUserFeature) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp12"));

  const double tol = t.GetLengthTolerance();
  int kind = -1;
  priv->GetThreadType(kind);
  double radius = 0.0;
  priv->GetSupportRadiusAtPosition(radius);
  const double supportDiameter = 2.0 * radius;
  // May rewrite the thread's diameter, so GetDiameter has to come after it for the comparisons
  // below to see the final value.
  ApplyStandardSize(kind, supportDiameter);
  double diameter = 0.0;
  t.GetDiameter(diameter);
  double supportLength = 0.0;
  priv->GetSupportLength(supportLength);
  priv->SetSupportDepth(supportLength);
  priv->SetSupportDiameter(supportDiameter);
  // Bottom types 1 and 2 derive the depth from a limit, so this has to run before GetDepth; any
  // other type keeps the depth already stored.
  if (bottomType == 1 || bottomType == 2) priv->ComputeDepthFromBottomLimit();
  // Kind 0 must match its support within the tolerance: with a tolerance of 0.001, a support of 10
  // accepts 10.0005 and refuses 10.5.
  if (kind == 0 && std::fabs(supportDiameter - diameter) > tol) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp3"));
  // Kind 1 must exceed its support by at least the tolerance: a support of 8.5 accepts 10 and
  // refuses 8.5.
  if (kind == 1 && diameter - supportDiameter < tol) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp2"));
  double depth = 0.0;
  t.GetDepth(depth);
  // Excess depth is a warning and never stops the build: a depth of 20 on a support 15 long is
  // reported, while 15 on 15 is not.
  const bool tooDeep = depth - supportLength > tol && !inUserFeature;
  ReportDepthWarning(tooDeep);

  // The configuration is stored back only by a build that reached its own result.
  if (ownResult && inOut) {
    MakeResult(support, run);
    run.StoreConfiguration(spec);
  }
  // Comes after MakeResult, so a result that throws leaves _last and _built as they were.
  if (iMode == 0) KeepPlacement(kind, supportDiameter, tooDeep);
  ZOVPrtRefreshThreadTexture(spec);
  UpdatePartThreadData();
}

// Settles diameter, pitch, description and internal diameter together and writes them back to the
// thread. With kind 0, a stored diameter of 0 and a support of 12, the diameter starts as 12, and
// without a standard table that is the value stored.
void ZOVPrtThread::ApplyStandardSize(int iKind, double iSupportDiameter) {
  ZOVPrtThreadExt& t = *_owner;
  ZOVISpecObject_var spec = t.GetSpecObject();
  double diameter = 0.0, pitch = 0.0;
  t.GetDiameter(diameter);
  t.GetPitch(pitch);
  // A shaft's thread without diameter takes the shaft's.
  if (diameter == 0.0 && iKind == 0) diameter = iSupportDiameter;
  // A named standard: the part's design table of it, whose sizes give the values.
  ZOVUnicodeString standardName, designation;
  t.GetStandard(standardName);
  ZOVIPrtThreadStandard_var tables(spec.get());
  ZOVISpecObject_var table = ZOVPrtUseThreadStandard(tables.get(), ZOVPrtTableOfStandardType(standardName));
  ZOVThreadStandardTable sizes;
  // False both when no table is found and when its sizes can't be read. The typed diameter and
  // pitch are then kept, minor stays 0 and the description is cleared.
  const bool standard = table && ZOVPrtReadThreadTable(table, sizes);
  double minor = 0.0;
  if (standard) {
    t.GetDescription(designation);
    // Designation, diameter, pitch and minor are passed to be adjusted, and the description is
    // rewritten only when a size was resolved.
    if (ZOVPrtThreadGeometry::ResolveSize(sizes, designation, diameter, pitch, minor, t.GetLengthTolerance()))
      t.SetDescription(designation);
  } else {
    t.SetDescription(ZOVUnicodeString());
  }
  t.SetDiameter(diameter);
  t.SetPitch(pitch);
  t.SetLength(ZOVKeySetPym::GetKeyThreadInternalDiameter(),
              ZOVPrtThreadGeometry::InternalDiameter(iKind, diameter, iSupportDiameter, minor));
  if (ZOVIPrtThread_var priv{spec.get()}) priv->UpdateParametersAccess();
}

void ZOVPrtThread::KeepPlacement(int iKind, double iSupportDiameter, bool iTooDeep) {
  ZOVPrtThreadExt& t = *_owner;
  ZOVISpecObject_var spec = t.GetSpecObject();
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVISpecObject_var support, limit;
  t.GetSupport(support);
  t.GetLimit(limit);
  int reverse = 0;
  t.GetDirection(reverse);
  std::vector<ZOVCell_var> held;
  ZOVPrtThreadResult r;
  // Without a placement nothing is stored: _last and _built keep their former values, while
  // _warning stays empty because Run cleared it at its start.
  if (!ZOVPrtThreadGeometry::Place(ResolveFace(support, featureIn, held), ResolveFace(limit, featureIn, held), reverse,
                                   t.GetLengthTolerance(), r))
    return;
  r.supportKind = iKind;
  r.supportDiameter = iSupportDiameter;
  t.GetDiameter(r.diameter);
  t.GetDepth(r.depth);
  t.GetPitch(r.pitch);
  t.GetInternalDiameter(r.internalDiameter);
  t.GetDescription(r.description);
  if (iTooDeep) r.warning = "PrtThreadInp4";
  // The record is filled completely before it replaces _last, so the three members change together
  // at the very end.
  t._last = r;
  t._built = true;
  t._warning = r.warning.c_str();
}

void ZOVPrtThread::ReportDepthWarning(bool iTooDeep) {
  ZOVISpecObject_var spec = _owner->GetSpecObject();
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVIMfSynchroFailureReportMng_var warnings(container ? container->GetPart().get() : nullptr);
  if (!warnings) return;
  // One entry per thread: the last build's.
  warnings->RemoveWarning(spec);
  if (iTooDeep) warnings->AddWarning(spec, ZOVPrtOneLineMessage("PrtThreadInp4"));
}

// Gives the thread a body of its own that copies the body before it; no thread geometry is cut
// here. The caller must have checked that the feature offers in/out access, as it is used without
// a test.
void ZOVPrtThread::MakeResult(const ZOVISpecObject_var& iSupport, ZOVPrtContextualBuildData& ioRun) {
  ZOVISpecObject_var spec = _owner->GetSpecObject();
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut->GetFeatureInOnCurrentContext();
  ZOVBody_var bodyIn(dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()));
  if (!featureIn || !bodyIn) return;
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  // Objects and keys are parallel lists, so each object appended needs its key at the same rank.
  objects.Append(ZOVBaseUnknown_var(featureIn.get()));
  keys.Append(MfKeyNone);
  ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
  // A support that is no B-rep reference gives no result of the thread's own.
  ZOVIMfBRep_var support(iSupport.get());
  if (!support) return;
  // The support's cells that lie in the body before the thread are followed into it.
  std::unique_ptr<ZOVListPtrZOVCell> cells(support->GetCells(ZOVISpecObject_var()));
  if (cells)
    for (ZOVCell* c : *cells) {
      if (bodyIn->ContainsCell(c) == 1) bodyIn->FindSameCell(c);
      c->Release();  // the body holds the cells
    }
  ZOVTopData* topData = ioRun.OpenTopData(spec);
  ZOVGeoFactory* factory = FactoryOf(spec);
  ZOVBody_var result(factory ? factory->CreateBody(1, "Unknown") : nullptr);
  if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  // The new body takes every domain of the body before it with the same cells, so references made
  // before the thread still select their faces after it.
  if (ZOVSmartBodyDuplicator* duplicator = ZOVCreateSmartBodyDuplicator(result.get(), bodyIn.get(), topData)) {
    duplicator->SetFullDuplication(1);
    const HRESULT rc = duplicator->Run();
    // Deleted before the result code is tested, so the throw does not leak it.
    delete duplicator;
    // An empty result would lose the solid.
    if (FAILED(rc)) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  }
  // The journal is declared as a thread's rebuilt shape.
  ZOVIMfProcReport_var report(spec.get());
  if (report)
    if (ZOVProcReport* procReport = report->GetProcReport())
      if (ZOVTopReport* topReport = procReport->GetTopReport()) topReport->SetOperatorType(23, 5);
  ZOVMfBRepServices::Completed(spec, 0);
  ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1);
}

// Copies the final values into the thread's strThread attributes. It has to run last, since the
// diameter, pitch and depth are still being settled earlier in Run.
void ZOVPrtThread::UpdatePartThreadData() {
  ZOVPrtThreadExt& t = *_owner;
  ZOVIPrtThread_var priv(t.GetSpecObject().get());
  if (!priv) return;
  double depth = 0.0, diameter = 0.0, pitch = 0.0;
  int side = 0;
  t.GetDepth(depth);
  t.GetDiameter(diameter);
  t.GetPitch(pitch);
  t.GetSide(side);
  ZOVISpecObject_var table;
  priv->GetStandardTable(table);
  ZOVUnicodeString description;
  if (ZOVIPrtThreadStandard_var standard{t.GetSpecObject().get()}) standard->GetThreadDescription(description);
  t.SetDoubleAttribute(strThread_Thdepth, depth);
  t.SetDoubleAttribute(strThread_Thdiameter, diameter);
  t.SetDoubleAttribute(strThread_Thpas, pitch);
  t.SetIntegerAttribute(strThread_Thsens, side);
  t.SetObjectAttribute(strThread_Standardtable, table);
  // Without a table the table attribute is set to null, but the description attribute is left as
  // it was.
  if (table) t.SetStringAttribute(strThread_THDescription, description);
}
