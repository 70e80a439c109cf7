/*
 * Builds the shape of a feature, combines it with the body coming in, and records results,
 * journals and errors. Build opens a transaction, and BuildInTransaction runs the sequence inside
 * it: possible refusals, then BuildShape, which leaves the geometry to ComputeShape, then
 * StoreResultOut, which does the combination. The build manager of the owner carries state between
 * these steps: StoreOwnShape marks the shape as built on it, and the result-out step runs only if
 * the manager reports a built shape. Other helpers let operators put their shapes and journals
 * either in the feature's report or in the manager.
 */
#include "ZOVPrtContourShape.h"

#include <climits>
#include <memory>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDimVisualization.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFunctionalHole.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIUpdateError.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMfTopoServices.h"
#include "ZOVPrtBuildHooks.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtSettingsReaders.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"

// Provider of the dimensions of a contour-based feature, handed to the display after a build.
class ZOVPrtContourShapeDimProvider : public ZOVDimLiteProvider {
 public:
  explicit ZOVPrtContourShapeDimProvider(ZOVIContainer* iContainer) : ZOVDimLiteProvider(iContainer) {}
};

namespace {

const WhichScope kBuildScope = 1;

[[noreturn]] void ThrowNoResult() { ZOVThrow(new ZOVPrtInternalError("PrtInt4")); }

// A null body throws PrtInt4 before anything is stored and a failed store throws PrtInt1, so a
// normal return means the result is recorded in scope 1.
void StoreResult(const ZOVISpecObject_var& iSpec, ZOVBody* iResult) {
  if (!iResult) ThrowNoResult();
  if (FAILED(ZOVPrtGeneralBuildServices::StoreProcReport(iSpec, iResult, MfResultReport, kBuildScope)))
    ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
}

// The body holding a feature: its mechanical father when it is a tool, else that father's father.
ZOVISpecObject_var BodyOf(ZOVBaseUnknown* iFeature) {
  // Null comes back when the feature, or a father that is no tool, is not mechanical, so callers
  // have to test the result.
  ZOVIMechanicalFeature_var mechanical(iFeature);
  ZOVISpecObject_var father = mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
  if (!father || ZOVIMechanicalTool_var(father.get())) return father;
  ZOVIMechanicalFeature_var fatherMechanical(father.get());
  return fatherMechanical ? fatherMechanical->GetMechanicalFather() : ZOVISpecObject_var();
}

// A deactivated feature passes its result-in through (errors of the validation dropped).
void PassInactiveResult(ZOVBaseUnknown* iOwner) {
  ZOVIMfProcReport_var deactivation(iOwner);
  if (!deactivation) return;
  try {
    // Both calls share one try block, so an error in the first skips the second.
    deactivation->ValidateInactiveResult(0);
    deactivation->ValidateInactiveResult(1);
  } catch (ZOVError* e) {
    e->Flush();
  }
}

// The build availability of the feature at the model's scale; a refusal becomes an update error.
void ManageScaleAvailability(ZOVBaseUnknown* iOwner, unsigned long long iAvailability) {
  try {
    // The value is narrowed to int for the call, so anything above INT_MAX is capped first; the
    // default 15 passes unchanged.
    ZOVExtremeScaleServices::ManageBuildAvailability(iOwner, iAvailability > INT_MAX ? INT_MAX : (int)iAvailability);
  } catch (ZOVError* e) {
    ZOVMfErrUpdate* update = ZOVMfNewUpdateErrorFrom(e);
    e->Flush();
    ZOVThrow(update);
  }
}

}  // namespace

ZOVPrtContourShape::ZOVPrtContourShape(ZOVBaseUnknown* iOwner) : _owner(iOwner) {}
ZOVPrtContourShape::ZOVPrtContourShape() = default;
ZOVPrtContourShape::ZOVPrtContourShape(const ZOVPrtContourShape& iOther)
    : ZOVPrtShapeBuilder(iOther), _owner(iOther._owner) {}
ZOVPrtContourShape::~ZOVPrtContourShape() { _owner = nullptr; }

int ZOVPrtContourShape::IsFastRunActivableForTheFeatureImplicitBoolean(const ZOVUnicodeString&) { return 0; }
unsigned long long ZOVPrtContourShape::GetScaleAvailability() { return 15; }
// With 0, BuildShape opens no inner transaction, even when its iFlag is set.
int ZOVPrtContourShape::IsBuildShapeResultReused() { return 0; }
int ZOVPrtContourShape::DoesTheFeatureUseFactorizedImplicitBoolean() { return 0; }

// ---------------------------------------------------------------------------------------------
// The template build

int ZOVPrtContourShape::Build(ZOVDynBooleanType iType) {
  ZOVBaseUnknown* owner = _owner;
  // Without an owner no transaction is opened. The answer 0 is also that of a completed build; 1
  // comes from a deactivated feature.
  if (!owner) return 0;
  OpenTransaction(owner, nullptr, 1);
  int answer = 0;
  try {
    answer = BuildInTransaction(iType);
  } catch (...) {
    // Every failure closes the transaction the build opened.
    CloseTransaction(owner, nullptr, 1, 0);
    throw;
  }
  CloseTransaction(owner, nullptr, 1, 0);
  return answer;
}

// A removal needs a solid to remove from: without one its tool would become the body. (In a body of
// opposite polarity the removal unites, and may come first.)
void ZOVPrtContourShape::RequireBodyInForRemoval(ZOVDynBooleanType iType) {
  ZOVDynBooleanType internalType = iType;
  GetInternalBooleanType(iType, internalType);
  // Both types count. In a body of polarity PrtRemove a removal becomes a union internally and
  // returns here; elsewhere it stays a removal and needs a body-in.
  if (iType != ZOVBooleanRemoval || internalType != ZOVBooleanRemoval) return;
  ZOVIShapeInOutAccess_var inOut(_owner);
  if (inOut && inOut->GetBodyInOnCurrentContext()) return;
  auto* error = new ZOVPrtBooleanInputError("PrtBooleanInp25");
  const ZOVUnicodeString operation("Remove");
  error->SetNLSParameters(1, &operation);
  ZOVThrow(error);
}

int ZOVPrtContourShape::BuildInTransaction(ZOVDynBooleanType iType) {
  ZOVISpecObject_var spec(_owner);
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtManageFeatBuild_var manager(_owner);
  ZOVIUpdateError_var updateError(_owner);
  ZOVPrtConfigurationHolder configuration;
  try {
    // The old error is cleared before the deactivation test, so a deactivated feature loses it
    // too.
    if (updateError) updateError->UnsetUpdateError();
    if (manager) manager->StartBuild();
    if (ZOVPrtShapeImpl::IsFeatureDeactivated(_owner)) {
      PassInactiveResult(_owner);
      return 1;
    }
    // This check and the next can refuse the build, so they come before DeleteScope touches the
    // results in scope 1.
    ManageScaleAvailability(_owner, GetScaleAvailability());
    RequireBodyInForRemoval(iType);
    int store = 0;
    configuration.config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
    ZOVPrtGeneralBuildServices::DeleteScope(spec, kBuildScope, 0, nullptr);

    // With iFlag 0, BuildShape leaves the manager and the inner transaction out. It gets the
    // address of the configuration, so ComputeShape may replace it; the steps below therefore read
    // it again from the holder.
    BuildShape(iType, 0, &configuration.config);
    if (manager && manager->IsShapeBuilt()) StoreResultOut(iType, configuration.config);

    ZOVIDimVisualization_var dimensions(_owner);
    if (dimensions) {
      ZOVIDimProvider_var provider;
      provider.Attach(new ZOVPrtContourShapeDimProvider(container));
      dimensions->SetDimProvider(provider);
    }
    if (configuration.config && store)
      ZOVMfAlgoConfigServices::StoreConfiguration(spec, configuration.config, store);
    // The configuration has to be stored before the holder lets go of it, and the hooks run after
    // that.
    configuration.Reset();
    ZOVPrtBuildHooks::RunAfterBuild(ZOVISpecObject_var(_owner));
  } catch (ZOVError* e) {
    configuration.Reset();
    if (manager) manager->EndManagedBuild();
    manager = nullptr;
    updateError = nullptr;
    ZOVPrtBuildRun failure(_owner, 0);
    // The callback writes to the object chosen by UpdateErrorTarget, which for a hole may be its
    // father instead of this feature.
    failure.SetErrorTarget(UpdateErrorTarget(), true, [this](ZOVMfErrUpdate* iUpdate) { _UpdateError(iUpdate); });
    failure.ThrowError(e);
  }
  return 0;
}

// The manager is used without a test, so this may be called only for an owner that has one, as
// BuildInTransaction checks.
void ZOVPrtContourShape::StoreResultOut(ZOVDynBooleanType iType, ZOVSoftwareConfiguration* iConfiguration) {
  ZOVIPrtManageFeatBuild_var manager(_owner);
  ZOVBody_var ownShape;
  {
    ZOVIShapeFeatureBody_var featureBody(_owner);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> shapes(featureBody ? featureBody->GetShape("ZOVBody") : nullptr);
    // These lists count from 1, so [1] is the first shape. If it is not a ZOVBody, ownShape stays
    // null and the combination is skipped, but the warning and EndManagedBuild still follow.
    if (shapes && shapes->Size()) ownShape = dynamic_cast<ZOVBody*>((*shapes)[1].get());
  }
  if (ownShape) CombineWithBodyIn(iType, ownShape, iConfiguration);
  if (manager->IsWarningDue()) {
    ZOVISpecObject_var spec(_owner);
    ZOVIPrtContainer_var prtContainer(spec->GetFeatContainer().get());
    ZOVIMfSynchroFailureReportMng_var warnings(prtContainer ? prtContainer->GetPart().get() : nullptr);
    if (warnings) warnings->AddWarning(spec, ZOVPrtOneLineMessage("PrtInt6"));
  }
  manager->EndManagedBuild();
}

// The result comes from one of three sources: a copy of the own shape when there is no body-in,
// the boolean the feature's operator already did, or a boolean run here. objects and keys are
// parallel lists, so an Append to one needs its partner in the other.
void ZOVPrtContourShape::CombineWithBodyIn(ZOVDynBooleanType iType, ZOVBody* iOwnShape,
                                           ZOVSoftwareConfiguration* iConfiguration) {
  ZOVISpecObject_var spec(_owner);
  ZOVIPrtManageFeatBuild_var manager(_owner);
  ZOVIMfProcReport_var report(_owner);
  ZOVIShapeInOutAccess_var inOut(_owner);
  ZOVBody_var bodyIn;
  if (inOut) bodyIn = dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get());
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(_owner));
  keys.Append(MfKeyNone);
  if (!bodyIn) {
    // First solid feature of its body: a copy of its own shape is its result.
    if (report) ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kBuildScope);
    // Copying keeps the result a separate body from the own shape.
    StoreResult(spec, ZOVMfTopoServices::CopyBody(iOwnShape, nullptr));
    return;
  }
  // inOut needs no test here, because a non-null bodyIn can only have come through it.
  ZOVISpecObject_var featureIn = inOut->GetFeatureInOnCurrentContext();
  if (featureIn) {
    objects.Append(ZOVBaseUnknown_var(featureIn.get()));
    keys.Append(MfKeyNone);
  }
  // The report is created before the boolean, whose ZOVTopData below takes its journal from the
  // report.
  ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kBuildScope);
  if (manager->IsOperatorBoolean()) {
    // The feature's operator combined its shape with body-in itself.
    ZOVBody_var result = manager->GetBooleanResult();
    ZOVRoxJournalList* journal = manager->GetBooleanJournal();
    // The journal passes to the report only if SetJournal succeeds; otherwise it still belongs to
    // this method and is deleted.
    if (journal && (!report || FAILED(report->SetJournal(journal)))) delete journal;
    StoreResult(spec, result);
    return;
  }
  ZOVDynBooleanType internalType = iType;
  // For example, a union in a body of polarity PrtRemove is run as a removal from bodyIn.
  GetInternalBooleanType(iType, internalType);
  ZOVIPrtContainer_var prtContainer(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometricContainer = prtContainer ? prtContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometricContainer.get());
  ZOVBody* result = nullptr;
  {
    // Leaving this block destroys the operator first and then topData, which it was given by
    // address. If no operator was created, result stays null and StoreResult throws PrtInt4.
    ZOVTopData topData(iConfiguration, report ? report->GetJournal() : nullptr);
    std::unique_ptr<ZOVDynBoolean> boolean(ZOVCreateDynBoolean(factory, &topData, internalType, bodyIn, iOwnShape));
    if (boolean) {
      boolean->Run();
      result = boolean->GetResult();
    }
  }
  StoreResult(spec, result);
}

int ZOVPrtContourShape::BuildShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVIPrtManageFeatBuild_var manager;
  if (iFlag) manager = ZOVIPrtManageFeatBuild_var(_owner);
  int result = 0;
  ZOVError* held = nullptr;
  try {
    if (iFlag && manager) manager->BeginBuildShape();
    // The inner transaction needs both a feature that reuses its result and iFlag set; in the
    // other cases ComputeShape runs directly.
    if (!IsBuildShapeResultReused() || !iFlag) {
      result = ComputeShape(iType, iFlag, ioConfiguration);
    } else {
      OpenTransaction(_owner, nullptr, 1);
      try {
        result = ComputeShape(iType, iFlag, ioConfiguration);
      } catch (...) {
        CloseTransaction(_owner, nullptr, 1, 1, 0);
        throw;
      }
      CloseTransaction(_owner, nullptr, 1, 1, 0);
    }
    if (iFlag && manager) manager->EndBuildShape();
  } catch (ZOVError* e) {
    if (iFlag && manager) manager->EndBuildShape();
    manager = nullptr;
    // The error is kept and thrown outside the handler, once EndBuildShape has been called and the
    // manager handle dropped.
    held = e;
  }
  if (held) ZOVThrow(held);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Hooks and helpers

int ZOVPrtContourShape::GetInternalBooleanType(ZOVDynBooleanType iType, ZOVDynBooleanType& oType) {
  oType = iType;
  ZOVISpecObject_var body = BodyOf(_owner);
  if (!body) return 0;
  // The body's own polarity is the starting point; for a tool it is replaced below if a source
  // feature is found.
  ZOVIShapeFeatureProperties_var properties(body.get());
  ZOVIMechanicalTool_var tool(body.get());
  if (tool) {
    ZOVIShapeInOutAccess_var toolFeature(tool->GetShapeFeature().get());
    ZOVISpecObject_var featureIn = toolFeature ? toolFeature->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if (featureIn) {
      ZOVISpecObject_var toolFather = body->GetFather();
      int level = 0;
      if (toolFather) {
        ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(toolFather));
        if (config) {
          level = config->GetModificationLevel(NewPolarity1);
        }
      }
      // The source is the feature whose body decides the polarity. Under a pattern at level 7, a
      // slave featureIn gives its master and any other featureIn gives itself. At level 6 a slave
      // still gives its master, but otherwise source stays null and the tool keeps its own
      // polarity.
      ZOVISpecObject_var master;
      ZOVISlaveGeometry_var slave(featureIn.get());
      bool isSlave = slave && slave->IsSlave(master) && master;
      ZOVISpecObject_var source;
      if (ZOVIPrtPattern_var(toolFather.get()) && level >= 7)
        source = isSlave ? master : featureIn;
      else if (isSlave)
        source = master;
      if (source && ZOVIMechanicalFeature_var(source.get())) {
        ZOVISpecObject_var sourceBody = BodyOf(source.get());
        properties = ZOVIShapeFeatureProperties_var(sourceBody.get());
      }
    }
  }
  if (properties && properties->GetPolarity() == ZOVUnicodeString(PrtRemove)) {
    if (iType == ZOVBooleanUnion)
      oType = ZOVBooleanRemoval;
    else if (iType == ZOVBooleanRemoval)
      oType = ZOVBooleanUnion;
    return 1;
  }
  return 0;
}

void ZOVPrtContourShape::ProcessJournalList(ZOVRoxJournalList* iJournal) {
  // An empty journal is left as it is, so it gains no child list either.
  if (!iJournal || iJournal->GetNbEntries() == 0) return;
  CleanBuildJournal(iJournal, true);
}

// Switches off the entries that concern edges only, so that the ones left active describe other
// geometry. iForgetCapConstructions also strips the construction objects from creations marked
// start or end.
void ZOVPrtContourShape::CleanBuildJournal(ZOVRoxJournalList* iJournal, bool iForgetCapConstructions) {
  iJournal->Tass();
  for (ZOVRoxJournal* entry = iJournal->Next(nullptr); entry; entry = iJournal->Next(entry)) {
    ZOVRoxJournalItem* item = entry->CastToReportItem();
    if (!item) continue;
    int type = item->GetType();
    if (type == ZOVRoxModification || type == ZOVRoxSubdivision) {
      const ZOVListPtrZOVGeometry* lasts = item->GetLastObjs();
      // Stays true until something other than an edge turns up. Two edges switch the item off,
      // while an edge and a face, or a null entry, keep it active. An absent or empty list counts
      // as edges only and switches it off.
      bool onlyEdges = true;
      for (int i = 1; lasts && i <= lasts->Size() && onlyEdges; ++i)
        onlyEdges = (*lasts)[i] && (*lasts)[i]->IsATypeOf(ZOVEdgeType);
      if (onlyEdges) item->SetActiveMode(0);
    } else if (type == ZOVRoxCreation) {
      ZOVGeometry* constructed = item->GetConstructedObject();
      if (constructed && constructed->IsATypeOf(ZOVEdgeType)) {
        item->SetActiveMode(0);
      } else if (iForgetCapConstructions) {
        // The item itself stays active here; only its construction objects are dropped.
        ZOVRoxJournalInfo* info = item->GetAssociatedInfo();
        if (info && (info->GetNumber() == ZOVRoxInfoStart || info->GetNumber() == ZOVRoxInfoEnd))
          item->ForgetConstructionObjects();
      }
    }
  }
  // A fresh journal list for what comes next; its parent keeps it.
  new ZOVRoxJournalList(iJournal->GetConfiguration(), iJournal);
}

bool ZOVPrtContourShape::OldShapeNecessity() {
  // -1 means not yet worked out. Once set, the answer is kept, and a later change of the attribute
  // is not seen.
  if (_oldShapeCache != -1) return _oldShapeCache == 1;
  int release = -1;
  ZOVIShape_var shape(_owner);
  if (shape) shape->GetIntegerAttribute(strCreationRelease, release);
  // The cast makes a release that stayed at -1 a huge unsigned number, which gives 0; releases 0,
  // 1 and 2 give 1.
  _oldShapeCache = (static_cast<unsigned int>(release) <= 2u) ? 1 : 0;
  return _oldShapeCache == 1;
}

ZOVISpecObject_var ZOVPrtContourShape::UpdateErrorTarget() {
  ZOVISpecObject_var spec(_owner);
  ZOVINewHole_var hole(_owner);
  // The hole of a functional hole (its context 5) reports its errors on that father.
  int context = 0;
  // A feature that is no hole, or a hole whose context cannot be read, is its own target.
  if (!hole || FAILED(hole->GetHoleContext(context)) || context != 5) return spec;
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  // In context 5 a father of another kind gives a null target, and _UpdateError then records
  // nothing.
  return ZOVIPrtFunctionalHole_var(father.get()) ? father : ZOVISpecObject_var();
}

void ZOVPrtContourShape::_UpdateError(ZOVMfErrUpdate* iError) {
  ZOVIUpdateError_var target(UpdateErrorTarget().get());
  if (target) target->SetUpdateError(iError);
}

HRESULT ZOVPrtContourShape::StoreOwnShape(ZOVBody* iShape, ZOVTopData* iTopData) {
  if (!iShape) return E_INVALIDARG;
  ZOVISpecObject_var spec(_owner);
  if (!spec) return E_FAIL;
  HRESULT rc = ZOVPrtGeneralBuildServices::StoreProcReport(spec, iShape, MfShapeReport, kBuildScope, iTopData);
  if (FAILED(rc)) return rc;
  ZOVIPrtManageFeatBuild_var manager(_owner);
  // The flag is set only once the shape is stored, so a failed store does not leave the shape
  // marked as built.
  if (manager) manager->SetShapeBuilt(1);
  return S_OK;
}

// Null means there is no report journal to write to. StoreShapeAndJournals accepts that and
// deletes the working journals instead of merging them.
ZOVRoxJournalList* ZOVPrtContourShape::OpenShapeReport(ZOVPrtBuildRun& ioRun, const ZOVListValZOVBaseUnknown_var& iObjects,
                                                       const ZOVListValZOVUnicodeString& iKeys, int iScope) {
  ZOVIMfProcReport_var report(_owner);
  if (!report || FAILED(ZOVPrtGeneralBuildServices::CreateProcReport(ioRun.GetSpec(), iObjects, iKeys, iScope)))
    return nullptr;
  ZOVRoxJournalList* journal = report->GetJournal();
  // The run is told of the report only when there is a journal; StoreShapeAndJournals closes it
  // again after storing.
  if (journal) ioRun.OpenReport(ioRun.GetSpec());
  return journal;
}

// Merges the working journals into the report's, then stores the shape on the feature or, with
// iStore 0, leaves shape and journal with the manager, which must then not be null.
void ZOVPrtContourShape::StoreShapeAndJournals(ZOVPrtBuildRun& ioRun, ZOVIPrtManageFeatBuild* iManager, int iStore,
                                               ZOVBody* iShape, ZOVRoxJournalList* iReportJournal,
                                               std::initializer_list<ZOVRoxJournalList**> ioJournals) {
  for (ZOVRoxJournalList** journal : ioJournals) {
    if (!*journal) continue;
    // HandJournal takes each journal out of the run before it is inserted or deleted, and the
    // caller's pointer is then cleared so that it cannot be used again.
    if (iReportJournal)
      iReportJournal->InsertJournal(ioRun.HandJournal(*journal));
    else
      delete ioRun.HandJournal(*journal);
    *journal = nullptr;
  }
  // Cleaning waits until the journals are merged, so that their entries are covered too.
  if (iReportJournal) CleanBuildJournal(iReportJournal, true);
  if (iStore) {
    if (FAILED(StoreOwnShape(iShape))) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    ioRun.CloseReport(ioRun.GetSpec());
  } else {
    iManager->SetResult(iShape);
    iManager->SetJournal(iReportJournal);
  }
  // Reached only if nothing above threw, so a failed store does not keep the run's bodies.
  ioRun.KeepBodies();
}

// Publishes what an operator produced. With iBoolean set, the manager also receives the combined
// body and its journal, which CombineWithBodyIn picks up instead of running a boolean itself.
void ZOVPrtContourShape::HandOperatorResult(ZOVPrtBuildRun& ioRun, ZOVIPrtManageFeatBuild* iManager, int iStore,
                                            ZOVBody* iShape, ZOVRoxJournalList* iJournal, int iBoolean,
                                            ZOVBody* iBooleanBody, ZOVRoxJournalList* iBooleanJournal,
                                            int iInvariant) {
  if (iStore) {
    ZOVBody_var shape(iShape);
    if (!iBoolean) {
      // The shape goes through the manager and is read back, because GetResult may return a
      // different body; if it returns null, iShape is stored.
      iManager->SetJournal(iJournal);
      iManager->SetResult(iShape);
      if (ZOVBody* readBack = iManager->GetResult(1)) shape = readBack;
    }
    // The manager's journal is cleared before the store, so it does not keep pointing at iJournal.
    iManager->SetJournal(nullptr);
    if (FAILED(StoreOwnShape(shape.get()))) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
  } else {
    iManager->SetResult(iShape);
    iManager->SetJournal(iJournal);
  }
  if (iBoolean) {
    iManager->SetBooleanResult(iBooleanBody);
    // The journal leaves the run here, as CombineWithBodyIn later passes it to the report or
    // deletes it.
    iManager->SetBooleanJournal(ioRun.HandJournal(iBooleanJournal));
  }
  iManager->SetInvariance(iInvariant);
}
