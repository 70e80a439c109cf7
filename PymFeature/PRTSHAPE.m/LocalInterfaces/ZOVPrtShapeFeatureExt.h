#ifndef ZOVPrtShapeFeatureExt_h
#define ZOVPrtShapeFeatureExt_h
// The spec-object class of shape features under its own meta-class, registered for
// "MechanicalShapeFeature" with twelve generated adapters.
#include "ZOVPrtShapeFeat.h"

class ZOVPrtShapeFeatureExt : public ZOVPrtShapeFeat {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeFeatureExt();
  ~ZOVPrtShapeFeatureExt() override;

  // ZOVIMfActivityRestore: the activity parameter is an attribute of the feature, read at every
  // update; nothing to subscribe again. 0.
  HRESULT RestoreActivitySubscription();
};

#endif
