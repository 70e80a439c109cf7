#include "ZOVMfFeatureTags.h"

#include "ZOVIContainer.h"
#include "ZOVISpecObject.h"
#include "ZOVMfProcReport.h"

namespace {
ZOVMfProcReportExt* ReportOf(ZOVBaseUnknown* iFeature) {
  ZOVIMfProcReport_var report(iFeature);
  return report ? dynamic_cast<ZOVMfProcReportExt*>(report.get()) : nullptr;
}

ZOVIContainer_var ContainerOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return ZOVIContainer_var();
  if (ZOVIContainer_var container = ZOVIContainer_var(iObject)) return container;
  ZOVISpecObject_var spec(iObject);
  return spec ? spec->GetFeatContainer() : ZOVIContainer_var();
}
}  // namespace

int ZOVMfGetDiezele(ZOVBaseUnknown* iFeature) {
  ZOVMfProcReportExt* report = iFeature ? ReportOf(iFeature) : nullptr;
  return report ? (int)report->GetNamingIdentifier() : 0;
}

ZOVISpecObject_var ZOVMfFindSpecObject(int iTag, ZOVBaseUnknown* iContext) {
  ZOVIContainer_var container = ContainerOf(iContext);
  if (!container || iTag < 1) return ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var members;
  container->ListMembersHere(nullptr, members);
  for (const ZOVISpecObject_var& member : members) {
    ZOVMfProcReportExt* report = member ? ReportOf(member.get()) : nullptr;
    if (report && report->GetGivenNamingIdentifier() == (unsigned int)iTag) return member;
  }
  return ZOVISpecObject_var();
}
