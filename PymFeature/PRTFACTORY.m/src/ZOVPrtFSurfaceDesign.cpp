/*
 * Gives access to a container's ZOVILudFactory interface and places an existing feature in the
 * procedural view, after setting its keep mode and loft type where the feature supports them.
 */
#include "ZOVPrtFSurfaceDesign.h"

#include "ZOVIContainer.h"
#include "ZOVILudFeatureType.h"
#include "ZOVILudLoft.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVISpecObject.h"

ZOVILudFactory_var ZOVPrtFSurfaceDesign::Factory(const ZOVIContainer_var& iContainer) {
  return ZOVILudFactory_var(iContainer.get());
}

ZOVISpecObject_var ZOVPrtFSurfaceDesign::Place(const ZOVISpecObject_var& iFeature, int iLoftType) {
  if (!iFeature) return iFeature;
  if (ZOVILudFeatureType_var type(iFeature.get()); type) type->AddFeatureKeepMode(2);
  // Zero leaves the loft type untouched.
  if (iLoftType)
    if (ZOVILudLoft_var loft(iFeature.get()); loft) loft->SetLoftType(iLoftType);
  if (ZOVIPrtProceduralView_var view(iFeature.get()); view) view->InsertInProceduralView(ZOVISpecObject_var());
  return iFeature;
}
