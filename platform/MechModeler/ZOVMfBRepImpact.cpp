/*
 * Finds, among the objects pointing at a feature, the B-rep features that select it, and appends
 * those not yet listed.
 */
#include "ZOVIMfBRep.h"
#include "ZOVISpecObject.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfProcReport.h"

HRESULT ZOVMfBRepServices::BRepAnalyseImpact(ZOVISpecAttrAccess* iFeature, ZOVListValZOVISpecObject_var& ioImpacted) {
  ZOVISpecObject_var feature(iFeature);
  if (!feature) return E_INVALIDARG;
  ZOVSpecObject* self = ZOVMfNaming::FeatureOf(feature.get());
  ZOVListValZOVISpecObject_var pointing;
  feature->ListPointingObjects(pointing);
  for (int i = 1; i <= pointing.Size(); ++i) {
    ZOVIMfBRepFeature_var brep(pointing[i].get());
    if (!brep) continue;
    ZOVISpecObject_var selected = brep->GetSelectingFeature();
    // Both sides go through FeatureOf, so the comparison is between owning features and not
    // between the handles received.
    if (selected && self && ZOVMfNaming::FeatureOf(selected.get()) == self && !ioImpacted.Locate(pointing[i]))
      ioImpacted.Append(pointing[i]);
  }
  return S_OK;
}
