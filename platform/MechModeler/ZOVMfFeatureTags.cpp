/*
 * Maps features to decimal tags and back, through the naming identifier held by a feature's
 * procedural report. Reading a tag goes straight to the report. Finding a feature starts from any
 * object: its container is found, the container gives the naming context, and the context scans
 * its members for the identifier.
 */
#include "ZOVMfFeatureTags.h"

#include "ZOVIContainer.h"
#include "ZOVILinkableObject.h"
#include "ZOVISpecObject.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMfProcReport.h"

namespace {
ZOVMfProcReportExt* ReportOf(ZOVBaseUnknown* iFeature) {
  ZOVIMfProcReport_var report(iFeature);
  return report ? dynamic_cast<ZOVMfProcReportExt*>(report.get()) : nullptr;
}

// The object is tried as a container itself first; failing that, it is read as a spec object and
// asked for its container.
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

ZOVISpecObject_var ZOVMfPrtContainer::FindTaggedObject(int iTag) {
  // ZOVMfGetDiezele answers 0 for an object without report, so 0 must never select a member.
  if (iTag < 1) return ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var members;
  ListMembersHere(nullptr, members);
  for (const ZOVISpecObject_var& member : members) {
    ZOVMfProcReportExt* report = member ? ReportOf(member.get()) : nullptr;
    // The first member that matches wins. The scan reads GetGivenNamingIdentifier, whereas
    // ZOVMfGetDiezele calls GetNamingIdentifier, which gives a tag on first use.
    if (report && report->GetGivenNamingIdentifier() == (unsigned int)iTag) return member;
  }
  return ZOVISpecObject_var();
}

ZOVISpecObject_var ZOVMfFindSpecObject(int iTag, ZOVINamingContext* iContext, int iScope) {
  if (!iContext || iScope != 0) return ZOVISpecObject_var();
  return iContext->FindTaggedObject(iTag);
}

ZOVINamingContext_var ZOVMfGetNamingContext(ZOVBaseUnknown* iObject) {
  ZOVIContainer_var container = ContainerOf(iObject);
  return container ? ZOVINamingContext_var(container.get()) : ZOVINamingContext_var();
}

ZOVIContainerOfDocument_var ZOVMfContainerOfDocument(ZOVBaseUnknown* iObject) {
  ZOVIContainer_var container = ContainerOf(iObject);
  return container ? ZOVIContainerOfDocument_var(container.get()) : ZOVIContainerOfDocument_var();
}

ZOVISpecObject_var ZOVMfFindSpecObject(int iTag, ZOVBaseUnknown* iObject) {
  // An object without naming context passes a null pointer here, which the three-argument search
  // turns into a null result.
  return ZOVMfFindSpecObject(iTag, ZOVMfGetNamingContext(iObject).get(), 0);
}
