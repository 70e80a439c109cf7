// The multi-prism builder's shape computation: one prism per extrusion domain, all combined in one
// multi-tool union.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVGeoFactory.h"
#include "ZOVIGenericNamed.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtMultiPrismProfile.h"
#include "ZOVIPrtMultiPrismSketch.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtProfileRun.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtMultiPrism.h"
#include "ZOVPrtPrismLimitData.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVPrtPropagationManager.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace {

const WhichScope kBuildScope = 1;
const int kSketchRegionsBeyondDomains = 0x50001;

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
    if (ZOVRoxJournalInfo* info = item->GetAssociatedInfo())
      info->SetNumber(ZOVRoxInfoNone);
    else
      item->SetAssociatedInfo(new ZOVRoxJournalInfo(ZOVRoxInfoNone));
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

// The family's reading of a caught error: profile codes 3 and 4 of a domain are invalid domains,
// the update error set on the feature (else carrying the feature as faulty).
ZOVMfErrUpdate* DomainErrorOf(ZOVError* iCaught, ZOVBaseUnknown* iOwner) {
  bool library = dynamic_cast<ZOVPrtInputError*>(iCaught) || dynamic_cast<ZOVPrtInternalError*>(iCaught);
  if (!library || (iCaught->GetId() != 0x30005 && iCaught->GetId() != 0x30006)) return nullptr;
  ZOVMfErrUpdate* update = ZOVPrtNewUpdateErrorOfKey("PrtMultiPrismInp1");
  if (FAILED(ZOVPrtSetUpdateError(iOwner, update))) {
    update->Flush();
    update = ZOVPrtNewUpdateErrorOfKey("PrtMultiPrismInp1");
    update->AddSickFeature(iOwner);
  }
  return update;
}

}  // namespace

// What one multi-prism computation reads and makes, step after step.
struct ZOVPrtMultiPrismRun : ZOVPrtProfileRun {
  ZOVPrtMultiPrismRun(ZOVBaseUnknown* iOwner, int iFlag) : ZOVPrtProfileRun(iOwner, iFlag), partial(iFlag != 0) {}

  bool partial = false;
  ZOVMathDirection direction;
  int sketchCode = 0;
  double resolution = 0.0;
  ZOVRoxJournalList* featureJournal = nullptr;  // the run's until inserted into the report journal
  ZOVListValZOVBaseUnknown_var reportObjects;
  ZOVListValZOVUnicodeString reportKeys;
  ZOVListValZOVBaseUnknown_var domainResults;  // they name the profile cells the prisms are made from
  std::vector<ZOVBody_var> prisms;
};

// One domain as its computation reads it.
struct ZOVPrtMultiPrismDomain {
  ZOVIPrtExtrusionDomain_var domain;
  ZOVISpecObject_var result;  // the domain's result element
  ZOVISpecObject_var profileObject;
  ZOVIPrtProfile_var profile;
  ZOVPrtPrismLimitData start, end;
  ZOVListValZOVBaseUnknown_var objects;  // what the feature's report names from this domain
  ZOVListValZOVUnicodeString keys;
};

int ZOVPrtMultiPrism::ComputeShape(ZOVDynBooleanType iType, int iFlag, ZOVSoftwareConfiguration** ioConfiguration) {
  ZOVBaseUnknown* owner = GetOwner();
  if (!owner) return 0;
  ZOVPrtMultiPrismRun r(owner, iFlag);
  // The domains' regions are chains of the one sketch body: its graph is loaded once for them all.
  ZOVPrtPropagationManager::SharedGraphs graphs;
  r.run.Run(
      [&] {
        r.run.Start();
        if (!r.run.GetFactory()) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
        r.ReadSettings(*this, iType, nullptr, ioConfiguration ? *ioConfiguration : nullptr);
        // The current solid of the limits that need one.
        ZOVIShapeInOutAccess_var inOut(owner);
        if (inOut) r.bodyIn = dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get());
        ReadDirectionAndSketch(r);
        // The previous naming goes once the inputs are known good (a bad input keeps it).
        if (!r.partial) ZOVPrtGeneralBuildServices::DeleteScope(r.run.GetSpec(), kBuildScope);
        r.resolution = ZOVToleranceServices(r.run.GetFactory()).GetToleranceForLengthes(2);
        r.featureJournal = r.run.HoldJournal(new ZOVRoxJournalList(r.run.GetConfiguration()));
        for (int i = 1; i <= GetNbDomains(); ++i) BuildDomain(r, i);
        StoreMultiPrismShape(r, GatherPrisms(r));
        if (!r.partial && r.sketchCode == kSketchRegionsBeyondDomains && r.run.GetWarnings())
          r.run.GetWarnings()->AddWarning(r.run.GetSpec(), ZOVPrtOneLineMessage("PrtMultiPrismInp1"));
      },
      DomainErrorOf);
  return 0;
}

void ZOVPrtMultiPrism::ReadDirectionAndSketch(ZOVPrtMultiPrismRun& r) {
  ZOVISpecObject_var directionFeature;
  GetDirectionFeature(directionFeature);
  ZOVIPrtAxis1_var axis(directionFeature.get());
  if (!axis) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
  ZOVMathVector vector;
  axis->GetDirection(vector);
  if (vector.SquareNorm() == 0.0) ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp4"));
  r.direction = ZOVMathDirection(vector);

  // The sketch against the number of domains.
  ZOVISpecObject_var profile;
  GetProfile(profile);
  ZOVIPrtMultiPrismSketch_var sketchCheck(profile.get());
  int code = 0;
  if (sketchCheck && !sketchCheck->CheckSketch(r.partial ? 0 : GetNbDomains(), code)) {
    if (code == 0x20001 || code == 0x20006) ThrowSketchError(code);
    r.sketchCode = code;
  }
}

void ZOVPrtMultiPrism::BuildDomain(ZOVPrtMultiPrismRun& r, int iIndex) {
  ZOVPrtMultiPrismDomain d;
  ZOVBody_var profileBody;
  {
    // The domain's profile is checked, then made: its wires are decoded once for both.
    ZOVPrtProfileBase::ElementWireScope wires;
    if (!ReadDomain(r, iIndex, d)) return;
    // Two lengths that cancel out extrude nothing.
    if (d.start.mode == ZOVPrtLimitingLength && d.end.mode == ZOVPrtLimitingLength &&
        std::fabs(d.start.extent + d.end.extent) < r.resolution)
      return;
    profileBody = StoreDomainProfile(r, d);
  }
  std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(r.run.GetConfiguration()));
  RunDomainPrism(r, d, profileBody, journal.get());
  if (!r.partial) {
    AdjustDomainJournal(journal.get(), profileBody);
    for (int k = 1; k <= d.objects.Size(); ++k) {
      r.reportObjects.Append(d.objects[k]);
      r.reportKeys.Append(d.keys[k]);
    }
    r.domainResults.Append(ZOVBaseUnknown_var(d.result.get()));
  }
  r.featureJournal->InsertJournal(journal.release());
  // The profile body's naming now lies with the domain's report.
  if (!r.partial)
    if (ZOVIGenericNamed_var naming = ZOVIGenericNamed_var(profileBody.get())) naming->SetGenericNamingMode(1);
  r.run.RemoveBody(profileBody);
}

bool ZOVPrtMultiPrism::ReadDomain(ZOVPrtMultiPrismRun& r, int iIndex, ZOVPrtMultiPrismDomain& d) {
  ZOVISpecObject_var domainObject;
  GetDomain(iIndex, domainObject);
  if (ZOVIUpdateError_var domainError = ZOVIUpdateError_var(domainObject.get())) domainError->UnsetUpdateError();
  d.domain = ZOVIPrtExtrusionDomain_var(domainObject.get());
  if (d.domain) d.domain->GetResult(d.result);
  if (!d.result) return false;

  d.domain->GetProfile(d.profileObject);
  ZOVIPrtMultiPrismProfile_var profileCheck(d.profileObject.get());
  d.profile = ZOVIPrtProfile_var(d.profileObject.get());
  if (!profileCheck || !d.profile) ThrowProfileError(0x30001);
  int code = 0;
  if (!profileCheck->CheckProfile(0, code)) ThrowProfileError(code);

  ZOVISpecObject_var endLimit, startLimit;
  d.domain->GetEndLimit(endLimit);
  d.domain->GetStartLimit(startLimit);
  ZOVPrtReadPrismLimit(endLimit, d.end);
  ZOVPrtReadPrismLimit(startLimit, d.start);
  if (!r.partial) {
    d.objects.Append(ZOVBaseUnknown_var(d.profileObject.get()));
    d.keys.Append(MfKeyExtrudedFrom);
    ZOVPrtAppendLimitFeatures(d.start, d.end, d.objects, d.keys);
    ZOVPrtGeneralBuildServices::DeleteScope(d.result, kBuildScope);
  }
  return true;
}

ZOVBody_var ZOVPrtMultiPrism::StoreDomainProfile(ZOVPrtMultiPrismRun& r, ZOVPrtMultiPrismDomain& d) {
  // The profile body, stored as the result of the domain's result element.
  ZOVIMfProcReport_var resultReport(d.result.get());
  if (!r.partial) {
    ZOVListValZOVBaseUnknown_var elements;
    ZOVListValZOVUnicodeString elementKeys;
    ZOVPrtAppendProfileElements(d.profile.get(), MfKeyExtrudedFrom, elements, elementKeys);
    if (SUCCEEDED(ZOVPrtGeneralBuildServices::CreateProcReport(d.result, elements, elementKeys, kBuildScope)))
      r.run.OpenReport(d.result);
    r.manager->SetJournal(resultReport ? resultReport->GetJournal() : nullptr);
  }
  ZOVBody_var profileBody;
  d.profile->GetBody(r.partial ? 7 : 5, profileBody);
  r.manager->SetJournal(nullptr);
  if (!profileBody) ThrowProfileError(0x30001);
  r.run.HoldBody(profileBody);
  if (!r.partial) {
    NeutraliseFaceCreations(resultReport ? resultReport->GetJournal() : nullptr);
    if (FAILED(ZOVPrtGeneralBuildServices::StoreProcReport(d.result, profileBody, MfResultReport, kBuildScope)))
      ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    r.run.CloseReport(d.result);
  }
  return profileBody;
}

void ZOVPrtMultiPrism::RunDomainPrism(ZOVPrtMultiPrismRun& r, const ZOVPrtMultiPrismDomain& d, ZOVBody* iProfileBody,
                                      ZOVRoxJournalList* iJournal) {
  ZOVTopData data(r.run.GetConfiguration(), iJournal);
  std::unique_ptr<ZOVTopPrism> prism(
      ZOVCreateTopPrism(r.run.GetFactory(), &data, iProfileBody, &r.direction, d.start.extent, d.end.extent));
  if (!prism) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  prism->SetRelimitationMode(3, 1);
  // Up to next, up to last and through all stop against the body entering the feature.
  if (r.bodyIn && r.bodyIn->GetNbDomains() >= 1) prism->SetOperandBody(r.bodyIn);
  if (d.start.mode != ZOVPrtLimitingLength)
    ZOVPrtGivePrismLimit(prism.get(), 0, d.start, ZOVPrtOperatorLimitMode(d.start.mode, r.booleanType));
  if (d.end.mode != ZOVPrtLimitingLength)
    ZOVPrtGivePrismLimit(prism.get(), 1, d.end, ZOVPrtOperatorLimitMode(d.end.mode, r.booleanType));
  prism->Run();
  ZOVBody* body = prism->GetResult();
  if (!body) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  r.prisms.push_back(ZOVBody_var(body));
  r.run.HoldBody(body);
}

ZOVBody_var ZOVPrtMultiPrism::GatherPrisms(ZOVPrtMultiPrismRun& r) {
  // The prisms gathered in one body when no two of them meet, else their union in one multi-tool
  // boolean.
  if (r.prisms.size() <= 1) return r.prisms.empty() ? ZOVBody_var() : r.prisms[0];
  ZOVTopData data(r.run.GetConfiguration(), r.featureJournal);
  ZOVListPtrZOVBody bodies;
  for (ZOVBody_var& p : r.prisms) bodies.Append(p.get());
  std::unique_ptr<ZOVTopOperator> gather;
  ZOVGeoFactory* factory = r.run.GetFactory();
  if (AnyTwoMeet(r.prisms, r.resolution)) {
    ZOVListPtrZOVBody tools;
    for (size_t k = 1; k < r.prisms.size(); ++k) tools.Append(r.prisms[k].get());
    gather.reset(ZOVCreateDynBoolean(factory, &data, ZOVBooleanUnion, r.prisms[0], tools));
  } else {
    gather.reset(ZOVCreateTopAssemble(factory, &data, bodies));
  }
  if (!gather) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  gather->Run();
  ZOVBody_var shape = gather->GetResult();
  if (!shape) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  r.run.HoldBody(shape);
  for (ZOVBody_var& p : r.prisms) r.run.RemoveBody(p);
  return shape;
}

void ZOVPrtMultiPrism::StoreMultiPrismShape(ZOVPrtMultiPrismRun& r, const ZOVBody_var& iShape) {
  ZOVIMfProcReport_var report(GetOwner());
  const ZOVISpecObject_var& spec = r.run.GetSpec();
  if (!iShape) {
    // No domain built: the body before the feature passes through.
    r.manager->SetShapeBuilt(0);
    if (!r.partial && report) report->ValidateInactiveResult(1);
  } else if (r.partial) {
    r.manager->SetResult(iShape);
  } else {
    // The domains' result elements come after every domain's own objects.
    for (int k = 1; k <= r.domainResults.Size(); ++k) {
      r.reportObjects.Append(r.domainResults[k]);
      r.reportKeys.Append(MfKeyNone);
    }
    if (FAILED(ZOVPrtGeneralBuildServices::CreateProcReport(spec, r.reportObjects, r.reportKeys, kBuildScope)))
      ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    r.run.OpenReport(spec);
    if (ZOVRoxJournalList* journal = report ? report->GetJournal() : nullptr)
      journal->InsertJournal(r.run.HandJournal(r.featureJournal));
    if (FAILED(StoreOwnShape(iShape))) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    r.run.CloseReport(spec);
  }
  r.run.KeepBodies();
}
