#include "ZOVPrtFEdgeRibbon.h"

#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFEdgeRibbon::CreateEdgeRibbon(const ZOVBaseUnknown_var& iContainer) {
  LoadStartUp(iContainer);
  return Instanciate(ZOVIContainer_var(iContainer.get()), strEdgeRibbon);
}

ZOVISpecObject_var ZOVPrtFEdgeRibbon::CreateCstEdgeRibbon(const ZOVBaseUnknown_var& iContainer) {
  PrepareCstEdgeRibbonStartUps(iContainer);
  return Instanciate(ZOVIContainer_var(iContainer.get()), strCstEdgeRibbon);
}

ZOVISpecObject_var ZOVPrtFEdgeRibbon::CreateVarEdgeRibbon(const ZOVBaseUnknown_var& iContainer) {
  PrepareVarEdgeRibbonStartUps(iContainer);
  return Instanciate(ZOVIContainer_var(iContainer.get()), strVarEdgeRibbon);
}

ZOVISpecObject_var ZOVPrtFEdgeRibbon::LoadStartUp(const ZOVBaseUnknown_var& iContainer) {
  return LookUpStartUp(ZOVIContainer_var(iContainer.get()), strEdgeRibbon);
}

void ZOVPrtFEdgeRibbon::PrepareCstEdgeRibbonStartUps(const ZOVBaseUnknown_var& iContainer) {
  PrepareStartUps(iContainer, strCstEdgeRibbon);
}

void ZOVPrtFEdgeRibbon::PrepareVarEdgeRibbonStartUps(const ZOVBaseUnknown_var& iContainer) {
  PrepareStartUps(iContainer, strVarEdgeRibbon);
}

// Start-ups are brought in by looking them up: a preparatory instance would stay in the container
// as a member nobody holds.
void ZOVPrtFEdgeRibbon::PrepareStartUps(const ZOVBaseUnknown_var& iContainer, const char* iSpecificType) {
  ZOVIContainer_var container(iContainer.get());
  if (!LookUpStartUp(container, strEdgeRibbon)) LoadStartUp(iContainer);
  LookUpStartUp(container, iSpecificType);
}
