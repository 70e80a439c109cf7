// The configuration and topological data of a build that holds its own.
#include "ZOVPrtContextualBuild.h"

#include "ZOVIMfProcReport.h"
#include "ZOVMfAlgoConfigServices.h"

// Replaces whatever configuration was held. store is zeroed before the call, so an earlier value
// cannot linger if the service does not write it.
ZOVSoftwareConfiguration* ZOVPrtContextualBuildData::Read(const ZOVISpecObject_var& iFeature) {
  store = 0;
  Adopt(ZOVMfAlgoConfigServices::GetConfiguration(iFeature.get(), &store));
  return config;
}

int ZOVPrtContextualBuildData::AddModification(ZOVSoftwareModification iModification, bool iOnlyToStore) {
  // Without a configuration the level is 0.
  if (!config) return 0;
  // With iOnlyToStore set and store at 0 nothing is added, and the level returned is the one
  // already there.
  if (!iOnlyToStore || store) config->AddModification(iModification);
  return config->GetModificationLevel(iModification);
}

ZOVTopData* ZOVPrtNewReportTopData(const ZOVISpecObject_var& iFeature, ZOVSoftwareConfiguration* iConfiguration,
                                   bool iOnReport) {
  ZOVIMfProcReport_var report(iOnReport ? iFeature.get() : nullptr);
  return new ZOVTopData(iConfiguration, report ? report->GetJournal() : nullptr);
}

ZOVTopData* ZOVPrtContextualBuildData::OpenTopData(const ZOVISpecObject_var& iFeature, bool iOnReport) {
  // The returned pointer stays owned by topData and dies at the next OpenTopData.
  topData.reset(ZOVPrtNewReportTopData(iFeature, config, iOnReport));
  return topData.get();
}

void ZOVPrtContextualBuildData::StoreConfiguration(const ZOVISpecObject_var& iFeature) const {
  if (store && config) ZOVMfAlgoConfigServices::StoreConfiguration(iFeature.get(), config, store);
}
