#include "ZOVPrtContourShape.h"

#include <climits>
#include <memory>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDimVisualization.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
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
#include "ZOVMfProcReportErrors.h"
#include "ZOVMfTopoServices.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtSettingsReaders.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"

// Provider of the dimensions of a contour-based feature, handed to the display after a build.
class ZOVPrtContourShapeDimProvider : public ZOVDimLiteProvider {
 public:
  explicit ZOVPrtContourShapeDimProvider(ZOVIContainer* iContainer) : ZOVDimLiteProvider(iContainer) {}
};

namespace {

const WhichScope kBuildScope = 1;

// Releases a configuration at the end of a scope unless taken.
struct ConfigurationHolder {
  ZOVSoftwareConfiguration* config = nullptr;
  ~ConfigurationHolder() {
    if (config) config->Release();
  }
};

// A new update error carrying a caught error's message (and its key, catalog and identifier).
ZOVMfErrUpdate* NewUpdateErrorFrom(ZOVError* iCaught) {
  auto* update = new ZOVMfErrUpdate(iCaught->GetNLSMessageId(), iCaught->GetMsgCatalog(), iCaught->GetId());
  update->SetDiagnostic(iCaught->GetNLSMessage());
  return update;
}

// Classes of caught errors that the template build turns into a new update error.
bool IsConvertedError(ZOVError* iError) {
  return dynamic_cast<ZOVTopOpInError*>(iError) || dynamic_cast<ZOVTopOpIntError*>(iError) ||
         dynamic_cast<ZOVReportInternalError*>(iError) || dynamic_cast<ZOVPrtInternalError*>(iError) ||
         dynamic_cast<ZOVTopObInError*>(iError);
}

[[noreturn]] void ThrowNoResult() { ZOVThrow(new ZOVPrtInternalError("PrtInt4", 0x20004)); }

void StoreResult(const ZOVISpecObject_var& iSpec, ZOVBody* iResult) {
  if (!iResult) ThrowNoResult();
  if (FAILED(ZOVPrtGeneralBuildServices::StoreProcReport(iSpec, iResult, MfResultReport, kBuildScope)))
    ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
}

// The body holding a feature: its mechanical father when it is a tool, else that father's father.
ZOVISpecObject_var BodyOf(ZOVBaseUnknown* iFeature) {
  ZOVIMechanicalFeature_var mechanical(iFeature);
  ZOVISpecObject_var father = mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
  if (!father || ZOVIMechanicalTool_var(father.get())) return father;
  ZOVIMechanicalFeature_var fatherMechanical(father.get());
  return fatherMechanical ? fatherMechanical->GetMechanicalFather() : ZOVISpecObject_var();
}

// The build warning text: the catalog message without line breaks.
ZOVUnicodeString WarningMessage() {
  ZOVUnicodeString message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtInt6");
  message.ReplaceSubString("\r\n", " ");
  message.ReplaceSubString("\n", " ");
  message.ReplaceSubString("\\n", " ");
  return message;
}

}  // namespace

ZOVPrtContourShape::ZOVPrtContourShape(ZOVBaseUnknown* iOwner) : _owner(iOwner) {}
ZOVPrtContourShape::ZOVPrtContourShape() = default;
ZOVPrtContourShape::ZOVPrtContourShape(const ZOVPrtContourShape& iOther)
    : ZOVPrtShapeBuilder(iOther), _owner(iOther._owner) {}
ZOVPrtContourShape::~ZOVPrtContourShape() { _owner = nullptr; }

int ZOVPrtContourShape::IsFastRunActivableForTheFeatureImplicitBoolean(const ZOVUnicodeString&) { return 0; }
unsigned long long ZOVPrtContourShape::GetScaleAvailability() { return 15; }
int ZOVPrtContourShape::IsBuildShapeResultReused() { return 0; }
int ZOVPrtContourShape::DoesTheFeatureUseFactorizedImplicitBoolean() { return 0; }

// ---------------------------------------------------------------------------------------------
// The template build

int ZOVPrtContourShape::Build(ZOVDynBooleanType iType) {
  ZOVBaseUnknown* owner = _owner;
  if (!owner) return 0;
  OpenTransaction(owner, nullptr, 1);
  try {
    ZOVISpecObject_var spec(owner);
    ZOVIContainer_var container = spec->GetFeatContainer();
    ZOVIPrtContainer_var prtContainer(container.get());
    ZOVBaseUnknown_var geometricContainer = prtContainer ? prtContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
    ZOVIPrtManageFeatBuild_var manager(owner);
    ZOVIShapeFeatureBody_var featureBody(owner);
    ZOVIMfProcReport_var report(owner);
    ZOVIShapeInOutAccess_var inOut(owner);
    ZOVIUpdateError_var updateError(owner);
    ConfigurationHolder configuration;
    std::unique_ptr<ZOVTopData> topData;
    std::unique_ptr<ZOVDynBoolean> boolean;

    try {
      if (updateError) updateError->UnsetUpdateError();
      if (manager) manager->StartBuild();

      // A deactivated feature passes its result-in through and computes nothing.
      if (ZOVPrtShapeImpl::IsFeatureDeactivated(owner)) {
        ZOVIMfProcReport_var deactivation(owner);
        if (deactivation) {
          try {
            deactivation->ValidateInactiveResult(0);
            deactivation->ValidateInactiveResult(1);
          } catch (ZOVError* e) {
            e->Flush();
          }
        }
        CloseTransaction(owner, nullptr, 1, 0);
        return 1;
      }

      try {
        unsigned long long availability = GetScaleAvailability();
        ZOVExtremeScaleServices::ManageBuildAvailability(owner, availability > INT_MAX ? INT_MAX : (int)availability);
      } catch (ZOVError* e) {
        ZOVMfErrUpdate* update = NewUpdateErrorFrom(e);
        e->Flush();
        ZOVThrow(update);
      }

      // A removal needs a solid to remove from: without one its tool would become the body. (In a
      // body of opposite polarity the removal unites, and may come first.)
      {
        ZOVDynBooleanType internalType = iType;
        GetInternalBooleanType(iType, internalType);
        if (iType == ZOVBooleanRemoval && internalType == ZOVBooleanRemoval &&
            !(inOut && inOut->GetBodyInOnCurrentContext())) {
          auto* error = new ZOVPrtBooleanInputError(0x200025, "PrtBooleanInp25");
          const ZOVUnicodeString operation("Remove");
          error->SetNLSParameters(1, &operation);
          ZOVThrow(error);
        }
      }

      int store = 0;
      configuration.config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
      ZOVPrtGeneralBuildServices::DeleteScope(spec, kBuildScope, 0, nullptr);

      BuildShape(iType, 0, &configuration.config);

      if (manager && manager->IsShapeBuilt()) {
        ZOVBody_var ownShape;
        if (featureBody) {
          std::unique_ptr<ZOVListValZOVBaseUnknown_var> shapes(featureBody->GetShape("ZOVBody"));
          if (shapes && shapes->Size()) ownShape = dynamic_cast<ZOVBody*>((*shapes)[1].get());
        }
        featureBody = nullptr;
        if (ownShape) {
          ZOVBody_var bodyIn;
          if (inOut) bodyIn = dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get());
          ZOVListValZOVBaseUnknown_var objects;
          ZOVListValZOVUnicodeString keys;
          objects.Append(ZOVBaseUnknown_var(owner));
          keys.Append(MfKeyNone);
          if (!bodyIn) {
            // First solid feature of its body: a copy of its own shape is its result.
            if (report) ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kBuildScope);
            StoreResult(spec, ZOVMfTopoServices::CopyBody(ownShape, nullptr));
          } else if (!manager->IsOperatorBoolean()) {
            ZOVISpecObject_var featureIn = inOut->GetFeatureInOnCurrentContext();
            if (featureIn) {
              objects.Append(ZOVBaseUnknown_var(featureIn.get()));
              keys.Append(MfKeyNone);
            }
            ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kBuildScope);
            ZOVDynBooleanType internalType = iType;
            GetInternalBooleanType(iType, internalType);
            ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometricContainer.get());
            topData.reset(new ZOVTopData(configuration.config, report ? report->GetJournal() : nullptr));
            boolean.reset(ZOVCreateDynBoolean(factory, topData.get(), internalType, bodyIn, ownShape));
            ZOVBody* result = nullptr;
            if (boolean) {
              boolean->Run();
              result = boolean->GetResult();
              boolean.reset();
            }
            topData.reset();
            StoreResult(spec, result);
          } else {
            // The feature's operator combined its shape with body-in itself.
            ZOVISpecObject_var featureIn = inOut->GetFeatureInOnCurrentContext();
            inOut = nullptr;
            if (featureIn) {
              objects.Append(ZOVBaseUnknown_var(featureIn.get()));
              keys.Append(MfKeyNone);
            }
            ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, kBuildScope);
            ZOVBody_var result = manager->GetBooleanResult();
            ZOVRoxJournalList* journal = manager->GetBooleanJournal();
            if (journal && (!report || FAILED(report->SetJournal(journal)))) delete journal;
            StoreResult(spec, result);
            report = nullptr;
          }
        }
        if (manager->IsWarningDue()) {
          ZOVIMfSynchroFailureReportMng_var warnings(prtContainer ? prtContainer->GetPart().get() : nullptr);
          if (warnings) warnings->AddWarning(spec, WarningMessage());
        }
        manager->EndManagedBuild();
      }

      ZOVIDimVisualization_var dimensions(owner);
      if (dimensions) {
        ZOVIDimProvider_var provider;
        provider.Attach(new ZOVPrtContourShapeDimProvider(container));
        dimensions->SetDimProvider(provider);
      }

      if (configuration.config) {
        if (store) ZOVMfAlgoConfigServices::StoreConfiguration(spec, configuration.config, store);
        configuration.config->Release();
        configuration.config = nullptr;
      }

      if (ZOVPrtSwitch(ZOVSwitch_prt_thread_symbolic_view)) {
        ZOVINewHole_var hole(owner);
        int threaded = 0;
        if (hole && SUCCEEDED(hole->GetThreadType(threaded)) && threaded) {
          int option = 0;
          RetrieveThreadTapVisuOption(option);
          if (option) {
            ComputeThreadTapTextureEffect(spec);
          } else {
            int created = 0;
            IsVizualisationTextureAlreadyCreated(spec, created);
            if (created) ResetThreadTapTextureEffect(spec);
          }
        }
      }
    } catch (ZOVError* e) {
      boolean.reset();
      topData.reset();
      if (configuration.config) configuration.config->Release();
      configuration.config = nullptr;
      if (manager) manager->EndManagedBuild();
      manager = nullptr;
      featureBody = nullptr;
      report = nullptr;
      inOut = nullptr;
      updateError = nullptr;
      if (auto* update = dynamic_cast<ZOVMfErrUpdate*>(e)) {
        _UpdateError(update);
        ZOVThrow(update);
      }
      if (IsConvertedError(e)) {
        ZOVMfErrUpdate* update = NewUpdateErrorFrom(e);
        _UpdateError(update);
        e->Flush();
        ZOVThrow(update);
      }
      throw;
    }
  } catch (...) {
    // Every failure closes the transaction the build opened.
    CloseTransaction(owner, nullptr, 1, 0);
    throw;
  }
  CloseTransaction(owner, nullptr, 1, 0);
  return 0;
}

int ZOVPrtContourShape::BuildShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVIPrtManageFeatBuild_var manager;
  if (iFlag) manager = ZOVIPrtManageFeatBuild_var(_owner);
  int result = 0;
  ZOVError* held = nullptr;
  try {
    if (iFlag && manager) manager->BeginBuildShape();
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
  ZOVIShapeFeatureProperties_var properties(body.get());
  ZOVIMechanicalTool_var tool(body.get());
  if (tool) {
    ZOVIShapeInOutAccess_var toolFeature(tool->GetShapeFeature().get());
    ZOVISpecObject_var featureIn = toolFeature ? toolFeature->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if (featureIn) {
      ZOVISpecObject_var toolFather = body->GetFather();
      int level = 0;
      if (toolFather) {
        ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(toolFather);
        if (config) {
          level = config->GetModificationLevel(NewPolarity1);
          config->Release();
        }
      }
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
  if (!iJournal || iJournal->GetNbEntries() == 0) return;
  iJournal->Tass();
  for (ZOVRoxJournal* entry = iJournal->Next(nullptr); entry; entry = iJournal->Next(entry)) {
    ZOVRoxJournalItem* item = entry->CastToReportItem();
    if (!item) continue;
    int type = item->GetType();
    if (type == ZOVRoxModification || type == ZOVRoxSubdivision) {
      bool onlyEdges = true;
      const ZOVListPtrZOVGeometry* lasts = item->GetLastObjs();
      for (int i = 1; i <= lasts->Size(); ++i)
        if (!(*lasts)[i] || !(*lasts)[i]->IsATypeOf(ZOVEdgeType)) onlyEdges = false;
      if (onlyEdges) item->SetActiveMode(0);
    } else if (type == ZOVRoxCreation) {
      ZOVGeometry* constructed = item->GetConstructedObject();
      ZOVRoxJournalInfo* info = item->GetAssociatedInfo();
      if (constructed && constructed->IsATypeOf(ZOVEdgeType))
        item->SetActiveMode(0);
      else if (info && (info->GetNumber() == ZOVRoxInfoStart || info->GetNumber() == ZOVRoxInfoEnd))
        item->ForgetConstructionObjects();
    }
  }
  // A fresh journal list for what comes next; its parent keeps it.
  new ZOVRoxJournalList(iJournal->GetConfiguration(), iJournal);
}

bool ZOVPrtContourShape::OldShapeNecessity() {
  if (_oldShapeCache != -1) return _oldShapeCache == 1;
  int release = -1;
  ZOVIShape_var shape(_owner);
  if (shape) shape->GetIntegerAttribute(strCreationRelease, release);
  _oldShapeCache = (static_cast<unsigned int>(release) <= 2u) ? 1 : 0;
  return _oldShapeCache == 1;
}

void ZOVPrtContourShape::_UpdateError(ZOVMfErrUpdate* iError) {
  ZOVIUpdateError_var target(_owner);
  ZOVINewHole_var hole(_owner);
  int holeType = 0;
  if (hole && SUCCEEDED(hole->GetType(holeType)) && holeType == 5) {
    ZOVISpecObject_var spec(_owner);
    ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
    ZOVIPrtFunctionalHole_var functional(father.get());
    target = functional ? ZOVIUpdateError_var(functional.get()) : ZOVIUpdateError_var();
  }
  if (target) target->SetUpdateError(iError);
}

HRESULT ZOVPrtContourShape::StoreOwnShape(ZOVBody* iShape, ZOVTopData* iTopData) {
  if (!iShape) return E_INVALIDARG;
  ZOVISpecObject_var spec(_owner);
  if (!spec) return E_FAIL;
  HRESULT rc = ZOVPrtGeneralBuildServices::StoreProcReport(spec, iShape, MfShapeReport, kBuildScope, iTopData);
  if (FAILED(rc)) return rc;
  ZOVIPrtManageFeatBuild_var manager(_owner);
  if (manager) manager->SetShapeBuilt(1);
  return S_OK;
}
