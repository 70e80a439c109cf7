// The multi-prism builder's shape computation: one prism per extrusion domain, all combined in one
// multi-tool union.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtMultiPrismProfile.h"
#include "ZOVIPrtMultiPrismSketch.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtMultiPrism.h"
#include "ZOVPrtPrismLimitData.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace {

const WhichScope kBuildScope = 1;
const int kSketchRegionsBeyondDomains = 0x50001;

// The catalog message of the key, on one line.
ZOVUnicodeString OneLineMessage(const char* iKey) {
  ZOVUnicodeString message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, iKey);
  message.ReplaceSubString("\r\n", " ");
  message.ReplaceSubString("\n", " ");
  message.ReplaceSubString("\\n", " ");
  return message;
}

[[noreturn]] void ThrowSketchError(int iCode) {
  if (iCode == 0x20006) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp6"));
  ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
}

// Profile check codes of the multi-prism family and their errors.
[[noreturn]] void ThrowProfileError(int iCode) {
  switch (iCode) {
    case 0x30001: ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp1"));
    case 0x30002: ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp2"));
    case 0x30003: ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp5"));
    case 0x30004: ZOVThrow(new ZOVPrtProfileInputError("PrtProfileInp6"));
    default: ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
  }
}

// Journal of a domain's prism made ready for naming: swept edges and edge subdivisions leave the
// naming to the faces, and the cells of the two caps are made from the whole profile body (not from
// the profile cell each one lies on).
void AdjustDomainJournal(ZOVRoxJournalList* iJournal, ZOVBody* iProfileBody) {
  ZOVListPtrZOVGeometry profileCells;
  if (iProfileBody) {
    bool hasShell = false;
    for (int d = 1; d <= iProfileBody->GetNbDomains(); ++d)
      if (dynamic_cast<ZOVShell*>(iProfileBody->GetDomain(d))) hasShell = true;
    if (hasShell)
      for (int dim = 2; dim >= 0; --dim) {
        ZOVListPtrZOVCell cells;
        iProfileBody->GetAllCells(cells, dim);
        for (ZOVCell* c : cells) profileCells.Append(c);
      }
  }
  ZOVListPtrZOVRoxJournalItem items;
  iJournal->GetItems(items);
  for (ZOVRoxJournalItem* item : items) {
    if (item->GetType() == ZOVRoxSubdivision) {
      bool onlyEdges = true;
      const ZOVListPtrZOVGeometry* lasts = item->GetLastObjs();
      for (ZOVGeometry* g : *lasts)
        if (!g || !g->IsATypeOf(ZOVEdgeType)) onlyEdges = false;
      if (onlyEdges) item->SetActiveMode(0);
    } else if (item->GetType() == ZOVRoxCreation) {
      ZOVGeometry* constructed = item->GetConstructedObject();
      ZOVRoxJournalInfo* info = item->GetAssociatedInfo();
      if (constructed && constructed->IsATypeOf(ZOVEdgeType)) {
        item->SetActiveMode(0);
      } else if (info && (info->GetNumber() == ZOVRoxInfoStart || info->GetNumber() == ZOVRoxInfoEnd) &&
                 profileCells.Size() && constructed) {
        iJournal->ReportCreation(profileCells, constructed, new ZOVRoxJournalInfo(info->GetNumber()));
        item->SetActiveMode(0);
      }
    }
  }
}

// Faces of a profile body keep no construction objects and no role of their own: they are named from
// the profile's elements alone.
void NeutraliseFaceCreations(ZOVRoxJournalList* iJournal) {
  if (!iJournal) return;
  ZOVListPtrZOVRoxJournalItem items;
  iJournal->GetItems(items);
  for (ZOVRoxJournalItem* item : items) {
    ZOVGeometry* constructed = item->GetConstructedObject();
    if (item->GetType() != ZOVRoxCreation || !constructed || !constructed->IsATypeOf(ZOVFaceType)) continue;
    if (ZOVRoxJournalInfo* info = item->GetAssociatedInfo()) info->SetNumber(ZOVRoxInfoNone);
    item->ForgetConstructionObjects();
  }
}

// 1 when the boxes of two of the bodies meet (within the tolerance).
bool AnyTwoMeet(const std::vector<ZOVBody_var>& iBodies, double iTolerance) {
  std::vector<ZOVMathBox> boxes;
  for (const ZOVBody_var& b : iBodies) boxes.push_back(b->GetBoundingBox());
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].IsIntersecting(boxes[j], iTolerance)) return true;
  return false;
}

// A new update error with the message, key, catalog and identifier of a caught error.
ZOVMfErrUpdate* UpdateErrorFrom(ZOVError* iCaught) {
  auto* update = new ZOVMfErrUpdate(iCaught->GetNLSMessageId(), iCaught->GetMsgCatalog(), iCaught->GetId());
  update->SetDiagnostic(iCaught->GetNLSMessage());
  return update;
}

// The update error of domains whose profile has no usable contour.
ZOVMfErrUpdate* MultiPrismDomainError() {
  auto* update = new ZOVMfErrUpdate("PrtMultiPrismInp1", ZOVPrtErrorCatalog, ZOVPrtErrorIdOfKey("PrtMultiPrismInp1"));
  update->SetDiagnostic(ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtMultiPrismInp1"));
  return update;
}

// What a computation made that a failure must undo.
struct MultiPrismRun {
  ZOVGeoFactory* factory = nullptr;
  ZOVIPrtManageFeatBuild_var manager;
  std::vector<ZOVBody_var> transientBodies;          // prisms and profile bodies held by the factory
  ZOVListValZOVISpecObject_var openReports;          // features whose report is being built

  void Forget(ZOVBody* iBody) {
    if (!iBody) return;
    if (factory && factory->Contains(iBody)) factory->Remove(iBody);
  }
  void CloseReport(const ZOVISpecObject_var& iFeature) { openReports.RemoveValue(iFeature); }
  // After a failure: nothing of this run stays in the factory, no report stays open.
  void Undo() {
    if (manager) manager->SetJournal(nullptr);
    for (ZOVBody_var& b : transientBodies) Forget(b);
    transientBodies.clear();
    for (int i = 1; i <= openReports.Size(); ++i) ZOVPrtGeneralBuildServices::DeleteProcReport(openReports[i]);
    openReports.RemoveAll();
  }
};

}  // namespace

int ZOVPrtMultiPrism::ComputeShape(ZOVDynBooleanType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVBaseUnknown* owner = GetOwner();
  if (!owner) return 0;
  const bool partial = iFlag != 0;

  ZOVISpecObject_var spec(owner);
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIMfSynchroFailureReportMng_var warnings(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVBaseUnknown_var geometricContainer = prtContainer ? prtContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometricContainer.get());
  ZOVIMfProcReport_var report(owner);
  ZOVIPrtManageFeatBuild_var manager(owner);
  ZOVIUpdateError_var updateError(owner);

  MultiPrismRun run;
  run.factory = factory;
  run.manager = manager;
  ZOVSoftwareConfiguration* ownConfiguration = nullptr;

  try {
    if (updateError) updateError->UnsetUpdateError();
    if (!partial && warnings) warnings->RemoveWarning(spec);
    if (manager) manager->StartBuild();
    if (!factory || !manager) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));

    ZOVSoftwareConfiguration* configuration = ioConfiguration ? *ioConfiguration : nullptr;
    if (!configuration) configuration = ownConfiguration = ZOVMfAlgoConfigServices::GetConfiguration(spec);

    // The common direction.
    ZOVISpecObject_var directionFeature;
    GetDirectionFeature(directionFeature);
    ZOVIPrtAxis1_var axis(directionFeature.get());
    if (!axis) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
    ZOVMathVector vector;
    axis->GetDirection(vector);
    if (vector.SquareNorm() == 0.0) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp4"));
    const ZOVMathDirection direction(vector);

    // The sketch against the number of domains.
    const int nbDomains = GetNbDomains();
    ZOVISpecObject_var profile;
    GetProfile(profile);
    int sketchCode = 0;
    ZOVIPrtMultiPrismSketch_var sketchCheck(profile.get());
    if (sketchCheck) {
      int code = 0;
      if (!sketchCheck->CheckSketch(partial ? 0 : nbDomains, code)) {
        if (code == 0x20001 || code == 0x20006) ThrowSketchError(code);
        sketchCode = code;
      }
    }

    if (!partial) ZOVPrtGeneralBuildServices::DeleteScope(spec, kBuildScope);

    const double resolution = ZOVToleranceServices(factory).GetToleranceForLengthes(2);
    std::unique_ptr<ZOVRoxJournalList> featureJournal(new ZOVRoxJournalList(configuration));
    ZOVListValZOVBaseUnknown_var reportObjects;
    ZOVListValZOVUnicodeString reportKeys;
    std::vector<ZOVBody_var> prisms;

    for (int i = 1; i <= nbDomains; ++i) {
      ZOVISpecObject_var domainObject;
      GetDomain(i, domainObject);
      if (ZOVIUpdateError_var domainError = ZOVIUpdateError_var(domainObject.get())) domainError->UnsetUpdateError();
      ZOVIPrtExtrusionDomain_var domain(domainObject.get());
      ZOVISpecObject_var result;
      if (domain) domain->GetResult(result);
      if (!result) continue;

      ZOVISpecObject_var domainProfileObject;
      domain->GetProfile(domainProfileObject);
      ZOVIPrtMultiPrismProfile_var profileCheck(domainProfileObject.get());
      ZOVIPrtProfile_var domainProfile(domainProfileObject.get());
      if (!profileCheck || !domainProfile) ThrowProfileError(0x30001);
      int code = 0;
      if (!profileCheck->CheckProfile(0, code)) ThrowProfileError(code);

      ZOVISpecObject_var endLimit, startLimit;
      domain->GetEndLimit(endLimit);
      domain->GetStartLimit(startLimit);
      ZOVPrtPrismLimitData end, start;
      ZOVPrtReadPrismLimit(endLimit, end);
      ZOVPrtReadPrismLimit(startLimit, start);

      ZOVListValZOVBaseUnknown_var domainObjects;
      ZOVListValZOVUnicodeString domainKeys;
      if (!partial) {
        domainObjects.Append(ZOVBaseUnknown_var(domainProfileObject.get()));
        domainKeys.Append(MfKeyExtrudedFrom);
        if (start.mode != 0 && start.feature) {
          domainObjects.Append(start.feature);
          domainKeys.Append(start.limitType == 3 ? MfKeyBottomGeometry : MfKeyBottom);
        }
        if (end.mode != 0 && end.feature) {
          domainObjects.Append(end.feature);
          domainKeys.Append(end.limitType == 3 ? MfKeyTopGeometry : MfKeyTop);
        }
        ZOVPrtGeneralBuildServices::DeleteScope(result, kBuildScope);
      }

      // Two lengths that cancel out extrude nothing.
      if (start.mode == 0 && end.mode == 0 && std::fabs(start.extent + end.extent) < resolution) continue;

      // The profile body, stored as the result of the domain's result element.
      if (!partial) {
        ZOVListValZOVBaseUnknown_var elements;
        ZOVListValZOVUnicodeString elementKeys;
        int nbElements = domainProfile->GetNbElements();
        for (int e = 1; e <= nbElements; ++e) {
          ZOVISpecObject_var element;
          domainProfile->GetElement(e, element);
          if (!element) continue;
          elements.Append(ZOVBaseUnknown_var(element.get()));
          elementKeys.Append(MfKeyExtrudedFrom);
        }
        if (SUCCEEDED(ZOVPrtGeneralBuildServices::CreateProcReport(result, elements, elementKeys, kBuildScope)))
          run.openReports.Append(result);
        ZOVIMfProcReport_var resultReport(result.get());
        manager->SetJournal(resultReport ? resultReport->GetJournal() : nullptr);
      }
      ZOVBody_var profileBody;
      domainProfile->GetBody(partial ? 7 : 5, profileBody);
      manager->SetJournal(nullptr);
      if (!profileBody) ThrowProfileError(0x30001);
      run.transientBodies.push_back(profileBody);
      if (!partial) {
        ZOVIMfProcReport_var resultReport(result.get());
        NeutraliseFaceCreations(resultReport ? resultReport->GetJournal() : nullptr);
        if (FAILED(ZOVPrtGeneralBuildServices::StoreProcReport(result, profileBody, MfResultReport, kBuildScope)))
          ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
        run.CloseReport(result);
      }

      // The domain's prism.
      std::unique_ptr<ZOVRoxJournalList> domainJournal(new ZOVRoxJournalList(configuration));
      {
        ZOVTopData data(configuration, domainJournal.get());
        std::unique_ptr<ZOVTopPrism> prism(
            ZOVCreateTopPrism(factory, &data, profileBody, &direction, start.extent, end.extent));
        if (!prism) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
        prism->SetRelimitationMode(3, 1);
        if (start.mode != 0) ZOVPrtGivePrismLimit(prism.get(), 0, start, start.mode == 4 ? 2 : start.mode);
        if (end.mode != 0) ZOVPrtGivePrismLimit(prism.get(), 1, end, end.mode == 4 ? 2 : end.mode);
        prism->Run();
        ZOVBody* body = prism->GetResult();
        if (!body) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
        prisms.push_back(ZOVBody_var(body));
        run.transientBodies.push_back(ZOVBody_var(body));
      }
      if (!partial) {
        AdjustDomainJournal(domainJournal.get(), profileBody);
        for (int k = 1; k <= domainObjects.Size(); ++k) {
          reportObjects.Append(domainObjects[k]);
          reportKeys.Append(domainKeys[k]);
        }
      }
      featureJournal->InsertJournal(domainJournal.release());
      run.Forget(profileBody);
    }

    // The feature's own shape: the prisms gathered in one body when no two of them meet, else their
    // union in one multi-tool boolean.
    ZOVBody_var shape;
    if (prisms.size() == 1) {
      shape = prisms[0];
    } else if (prisms.size() > 1) {
      ZOVTopData data(configuration, featureJournal.get());
      ZOVListPtrZOVBody bodies;
      for (ZOVBody_var& p : prisms) bodies.Append(p.get());
      std::unique_ptr<ZOVTopOperator> gather;
      if (AnyTwoMeet(prisms, resolution)) {
        ZOVListPtrZOVBody tools;
        for (size_t k = 1; k < prisms.size(); ++k) tools.Append(prisms[k].get());
        gather.reset(ZOVCreateDynBoolean(factory, &data, ZOVBooleanUnion, prisms[0], tools));
      } else {
        gather.reset(ZOVCreateTopAssemble(factory, &data, bodies));
      }
      if (!gather) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
      gather->Run();
      shape = gather->GetResult();
      if (!shape) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
      run.transientBodies.push_back(shape);
      for (ZOVBody_var& p : prisms) run.Forget(p);
    }

    if (!shape) {
      // No domain built: the body before the feature passes through.
      manager->SetShapeBuilt(0);
      if (!partial && report) report->ValidateInactiveResult(1);
    } else if (partial) {
      manager->SetResult(shape);
    } else {
      if (FAILED(ZOVPrtGeneralBuildServices::CreateProcReport(spec, reportObjects, reportKeys, kBuildScope)))
        ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
      run.openReports.Append(spec);
      if (ZOVRoxJournalList* journal = report ? report->GetJournal() : nullptr)
        journal->InsertJournal(featureJournal.release());
      if (FAILED(StoreOwnShape(shape))) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
      run.CloseReport(spec);
    }
    run.transientBodies.clear();

    if (!partial && sketchCode == kSketchRegionsBeyondDomains && warnings)
      warnings->AddWarning(spec, OneLineMessage("PrtMultiPrismInp1"));
  } catch (ZOVError* e) {
    run.Undo();
    if (ownConfiguration) ownConfiguration->Release();
    ownConfiguration = nullptr;

    ZOVError* replacement = nullptr;
    if (partial) {
      if (dynamic_cast<ZOVReportInternalError*>(e))
        replacement = new ZOVPrtInternalError("PrtInt3");
      else if (dynamic_cast<ZOVTopOpIntError*>(e))
        replacement = new ZOVPrtInternalError("PrtInt4");
    } else {
      bool library = dynamic_cast<ZOVPrtInputError*>(e) || dynamic_cast<ZOVPrtInternalError*>(e);
      if (library && (e->GetId() == 0x30005 || e->GetId() == 0x30006)) {
        ZOVMfErrUpdate* update = MultiPrismDomainError();
        if (!updateError || FAILED(updateError->SetUpdateError(update))) {
          update->Flush();
          update = MultiPrismDomainError();
          update->AddSickFeature(owner);
        }
        replacement = update;
      } else if (dynamic_cast<ZOVPrtInternalError*>(e) || dynamic_cast<ZOVTopOpInError*>(e) ||
                 dynamic_cast<ZOVTopOpIntError*>(e)) {
        replacement = UpdateErrorFrom(e);
      } else if (dynamic_cast<ZOVReportInternalError*>(e)) {
        replacement = new ZOVMfErrUpdate("PrtInt3", ZOVPrtErrorCatalog, 0x20003);
      }
    }
    if (!replacement) throw;
    e->Flush();
    ZOVThrow(replacement);
  }
  if (ownConfiguration) ownConfiguration->Release();
  return 0;
}
