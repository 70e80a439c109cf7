/*
 * Runs a defeaturing operator on the input body of a feature to learn which industrial context it
 * detects, and returns only that context. The geometry factory comes from the feature's container,
 * the body from its shape access, and the journal and configuration from its report. If the
 * factory, the body or the options are missing, the operator is not run and the default context is
 * returned. A separate helper asks a feature for its geometry value and discards the answer.
 */
#include "ZOVPrtDefeaturingServices.h"

#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {
const ZOVDeclarativeContextIndustry NoContextDetected = 2;
const ZOVDeclarativeContextIndustry DetectionContext = 9;
const ZOVDeclarativeApplication DetectionApplication = 6;
const int Candidates[] = {9, 1, 13};
}  // namespace

ZOVDeclarativeContextIndustry ZOVPrtDefeaturingServices::GetAutoDetectIndustrialContext(
    const ZOVIPrtDefeaturing_var& iDefeaturing) {
  if (!iDefeaturing) return NoContextDetected;
  ZOVTopData topData;
  ZOVISpecObject_var spec(iDefeaturing.get());
  ZOVGeoFactory_var factory;
  if (spec)
    if (ZOVIPrtContainer_var container = ZOVIPrtContainer_var(spec->GetFeatContainer().get()))
      factory = ZOVGeoFactory_var(dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()));
  ZOVBody_var body;
  if (ZOVIShapeInOutAccess_var access = ZOVIShapeInOutAccess_var(iDefeaturing.get()))
    body = ZOVBody_var(dynamic_cast<ZOVBody*>(access->GetBodyInOnCurrentContext().get()));
  // Declared outside the block that owns the operator, because the operator keeps working with
  // this raw pointer until it is destroyed.
  std::unique_ptr<ZOVVebbDefeatureRunOptions> options(ZOVVebbCreateDefeatureRunOptions());
  // Stays null when the feature has no report or no spec. The detection then runs with a null
  // configuration.
  ZOVSoftwareConfiguration* configuration = nullptr;
  if (ZOVIMfProcReport_var report = ZOVIMfProcReport_var(iDefeaturing.get())) {
    ZOVRoxJournalList* journal = report->GetJournal();
    configuration = spec ? ZOVMfAlgoConfigServices::GetConfiguration(spec.get()) : nullptr;
    if (configuration) configuration->AddModification(ModifDefeaturing);
    topData.SetJournal(journal);
    topData.SetSoftwareConfiguration(configuration);
  }
  ZOVDeclarativeContextIndustry detected = NoContextDetected;
  ZOVVebbDRepBehavior* behavior = nullptr;
  // Holds references to the two pointers, so it sees the behavior that is assigned later. It also
  // releases them when Run throws. The operator lives in an inner scope and is gone before this
  // destructor runs.
  struct Release {
    ZOVVebbDRepBehavior*& behavior;
    ZOVSoftwareConfiguration*& configuration;
    ~Release() {
      if (behavior) behavior->Release();
      if (configuration) configuration->Release();
    }
  } release{behavior, configuration};
  if (factory && body && options) {
    std::unique_ptr<ZOVIVebbDefeatureOpe> op(ZOVVebbCreateDefeatureOpe(factory.get(), &topData, body.get(), options.get()));
    if (op) {
      behavior = ZOVVebbCreateDRepBehavior(
          ZOVDeclarativeContext::ZOVCreateDeclarativeContext(DetectionContext, configuration, factory.get()),
          DetectionApplication);
      op->SetDRepBehavior(behavior);
      // The detection switch, the candidates and the operator's own flag must all be set before
      // Run, which is what produces the context read afterwards.
      options->SetAutoDetectIndustrialContext(true);
      ZOVRawCollint candidates;
      for (int c : Candidates) candidates.Append(c);
      options->SetIndustrialContextCandidates(candidates);
      op->SetIndustrialContextDetection(1);
      op->Run();
      detected = op->GetIndustrialContext();
    }
  }
  return detected;
}

int MakeDelegation(ZOVISpecObject_var iFeature) {
  // The returned list is the caller's to free, and deleting a null one does nothing. Its content
  // is not read, so 1 comes back whatever the feature answered. iFeature must not be null.
  delete iFeature->GetImplementationValue(ZOVGeometry::ClassName());
  return 1;
}
