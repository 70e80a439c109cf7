// The thread's build: its faces and values checked against its support, the support values written
// back, result-in copied into result-out, the texture rule and the part's hole data.
#include "ZOVPrtThread.h"

#include <memory>

#include "ZOVIMfProcReport.h"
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
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"

namespace {

// The first face a face reference selects in the feature-in's result; null when none.
ZOVFace* ResolveFace(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn,
                     std::vector<ZOVCell_var>& ioHeld) {
  ZOVListPtrZOVFace faces;
  GetFacesOfReference(iReference, iFeatureIn, faces, ioHeld);
  return faces.Size() > 0 ? faces[1] : nullptr;
}

ZOVGeoFactory* FactoryOf(const ZOVISpecObject_var& iSpec) {
  ZOVIPrtContainer_var container(iSpec ? iSpec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

}  // namespace

int ZOVPrtThread::Build(int* iMode) {
  ZOVISpecObject_var spec = _owner ? _owner->GetSpecObject() : ZOVISpecObject_var();
  if (!spec || !FactoryOf(spec)) return 0;
  const int mode = iMode ? *iMode : 0;
  if (ZOVIPrtThread_var priv{spec.get()}) {
    priv->CreateMissingParameters();
    priv->ResetTool();
  }
  // A preview's error goes to its caller; it sets no update error.
  if (mode == 1) {
    Run(1);
    return 1;
  }
  return ZOVPrtContextualBuild::Run(_owner, spec, {1}, [&] { Run(0); }, [](ZOVError* e) { return e; });
}

void ZOVPrtThread::Run(int iMode) {
  ZOVPrtThreadExt& t = *_owner;
  t._warning = ZOVUnicodeString();
  Inputs inputs;
  ReadInputs(inputs);
  ZOVPrtThreadResult r;
  ZOVPrtThreadGeometry::Compute(inputs.in, t.GetLengthTolerance(), r);
  WriteSupportValues(inputs, r);
  ReportDepthWarning(r);
  if (iMode == 0) {
    MakeResult(inputs);
    t._last = r;
    t._built = true;
    t._warning = r.warning.c_str();
  }
  ZOVPrtRefreshThreadTexture(t.GetSpecObject());
  UpdatePartThreadData();
}

void ZOVPrtThread::ReportDepthWarning(const ZOVPrtThreadResult& iResult) {
  ZOVISpecObject_var spec = _owner->GetSpecObject();
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVIMfSynchroFailureReportMng_var warnings(container ? container->GetPart().get() : nullptr);
  if (!warnings) return;
  // One entry per thread: the last build's.
  warnings->RemoveWarning(spec);
  if (!iResult.warning.empty()) warnings->AddWarning(spec, ZOVPrtOneLineMessage(iResult.warning.c_str()));
}

void ZOVPrtThread::ReadInputs(Inputs& oInputs) {
  ZOVPrtThreadExt& t = *_owner;
  ZOVISpecObject_var spec = t.GetSpecObject();
  ZOVISpecObject_var support, limit, bottom;
  t.GetSupport(support);
  t.GetLimit(limit);
  t.GetBottomLimit(bottom);
  if (!limit) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp8"));
  if (!support) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp9"));
  ZOVIShapeInOutAccess_var inOut(spec.get());
  oInputs.bodyIn = inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr;
  oInputs.featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  if (!oInputs.bodyIn || !oInputs.featureIn) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  ZOVPrtThreadInput& in = oInputs.in;
  in.body = oInputs.bodyIn.get();
  in.support = ResolveFace(support, oInputs.featureIn, oInputs.held);
  // A support that selects no face of the body before the thread belongs to another body.
  if (!in.support) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp7"));
  in.limit = ResolveFace(limit, oInputs.featureIn, oInputs.held);
  if (!in.limit) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  t.GetBottomType(in.bottomType);
  if (in.bottomType == 2 && bottom) {
    in.bottomLimit = ResolveFace(bottom, oInputs.featureIn, oInputs.held);
    if (!in.bottomLimit) ZOVThrow(new ZOVPrtThreadInputError("PrtThreadInp18"));
  }
  t.GetDiameter(in.diameter);
  t.GetDepth(in.depth);
  t.GetPitch(in.pitch);
  t.GetDirection(in.reverse);
  // A named standard: the part's design table of it, whose sizes give the values.
  ZOVUnicodeString standardName;
  t.GetStandard(standardName);
  ZOVIPrtThreadStandard_var tables(spec.get());
  ZOVISpecObject_var table = ZOVPrtUseThreadStandard(tables.get(), ZOVPrtTableOfStandardType(standardName));
  if (table && ZOVPrtReadThreadTable(table, oInputs.standard)) in.standard = &oInputs.standard;
  if (in.standard) t.GetDescription(in.designation);
}

void ZOVPrtThread::WriteSupportValues(const Inputs& iInputs, const ZOVPrtThreadResult& r) {
  ZOVPrtThreadExt& t = *_owner;
  t.SetDepth(r.depth);
  t.SetDiameter(r.diameter);
  t.SetPitch(r.pitch);
  t.SetLength(ZOVKeySetPym::GetKeyThreadSupportDiameter(), r.supportDiameter);
  t.SetLength(ZOVKeySetPym::GetKeyThreadSupportDepth(), r.maximalDepth);
  t.SetLength(ZOVKeySetPym::GetKeyThreadInternalDiameter(), r.internalDiameter);
  t.SetThreadType(r.supportKind);
  ZOVIPrtThread_var priv(t.GetSpecObject().get());
  if (priv) {
    priv->ComputePositionPoint();
    priv->ComputeThreadType();
    priv->ComputeHeightAndMinAndMax();
  }
  if (iInputs.in.standard && !r.description.IsNull()) t.SetDescription(r.description);
  if (!iInputs.in.standard) t.SetDescription(ZOVUnicodeString());
  if (priv) priv->UpdateParametersAccess();
}

void ZOVPrtThread::MakeResult(const Inputs& iInputs) {
  ZOVISpecObject_var spec = _owner->GetSpecObject();
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(iInputs.featureIn.get()));
  keys.Append(MfKeyNone);
  ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 1);
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  run.AddModification(ModifThreadCreateNode, true);
  ZOVTopData* topData = run.OpenTopData(spec);
  std::unique_ptr<ZOVTopCopy> copy(ZOVCreateTopCopy(FactoryOf(spec), topData, iInputs.bodyIn.get()));
  if (!copy) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
  // The copy shares the cells of the body before it, so references made before the thread still
  // select their faces after it.
  copy->Run();
  ZOVBody_var result(copy->GetResult());
  run.StoreConfiguration(spec);
  if (!result) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
  ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, topData);
}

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
  if (table) t.SetStringAttribute(strThread_THDescription, description);
}
