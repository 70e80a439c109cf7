// Creation of multi-pads and multi-pockets.
#include "ZOVPrtFMultiPrism.h"

#include "ZOVIDescendants.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVIPrtMultiPrism.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtSketch.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSkmRestrictedServices.h"

ZOVISpecObject_var ZOVPrtFMultiPrism::CreateMultiPrism(const ZOVIContainer_var& iContainer,
                                                       const ZOVUnicodeString& iType,
                                                       const ZOVISpecObject_var& iElement) {
  if (!ZOVISketch_var(iElement.get()) && !ZOVIPrtMonoDimPlanarResult_var(iElement.get())) return NULL_var;
  ZOVISpecObject_var feature = Instanciate(iContainer, iType);
  if (!feature) return feature;

  InsertionScope insertion(feature);
  ZOVIPrtProceduralView_var(feature.get())->InsertInProceduralView(NULL_var);

  ZOVIPrtFactory_var factory(iContainer.get());
  ZOVIDescendants_var children(feature.get());
  ZOVISpecAttrAccess_var access(feature.get());

  const bool isPocket = iType == strMultiPocket;
  ZOVISpecObject_var axis = factory->CreateAxis1(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  ZOVIPrtAxis1_var axisItf(axis.get());
  if (iElement && axisItf) {
    axisItf->SetDirectionElement(iElement);
    if (isPocket) axisItf->Reverse();
  }
  axis->SetDisplayName(strDirection);

  access->SetSpecObject(ZOVKeySetPym::GetKeyMultiPrismDirection(), axis.get(), 0);
  children->AddChild(axis);
  access->SetSpecObject(ZOVKeySetPym::GetKeyMultiPrismProfile(), iElement.get(), 0);

  ZOVIPrtSketch_var sketch(iElement.get());
  if (sketch) {
    sketch->ShowSketch(0);
    int orientation = 0;
    if (SUCCEEDED(ZOVSkmRestrictedServices::GetSupportOrientation(ZOVISketch_var(iElement.get()), orientation)) &&
        orientation == -1 && axisItf)
      axisItf->Reverse();
  }

  int domains = 0, removed = 0, added = 0;
  ZOVIPrtMultiPrism_var(feature.get())->UpdateDomains(domains, removed, added);

  ZOVMfAlgoConfigServices::CreateConfigurationData(feature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(feature.get());
  return feature;
}

ZOVISpecObject_var ZOVPrtFMultiPrism::GetStartUp(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType) {
  return LookUpStartUp(iContainer, iType);
}
