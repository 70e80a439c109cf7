#ifndef ZOVPrtTransformationRerouteServices_h
#define ZOVPrtTransformationRerouteServices_h
// Folds the surface-design transformations (translations, rotations, symmetries, axis to axis)
// that directly follow an import feature in its body into the import's positioning: each is copied
// into the geometrical set of the import's positioning axis system, expressed in that axis system,
// given its source's knowledge relations, updated, and the source removed; references to the last
// transformation's result are moved to the import feature.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtTransformationRerouteServices {
 public:
  // True when the feature is an import feature directly followed by a transformation.
  static bool CheckImportFeatureTransformations(ZOVISpecObject_var& iFeature);
  // True when transformations followed the import feature and every one of them was folded in; one
  // that cannot be stays where it is.
  static bool RerouteImportFeatureTransformations(ZOVISpecObject_var& iPart, ZOVISpecObject_var& iImport);

 private:
  static bool CheckImportFeature(ZOVISpecObject_var& iFeature);
  static bool GetTransfoFeatList(ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& oList);
  static bool RerouteBreps(ZOVISpecObject_var& iImport, ZOVISpecObject_var& iLastTransformation);
  static void RerouteVogRelation(ZOVISpecObject_var& iPart, ZOVISpecObject_var& iSource, ZOVISpecObject_var& iCopy);
  static bool RerouteTransfoFeat(ZOVISpecObject_var& iPart, ZOVISpecObject_var& iImport,
                                 ZOVISpecObject_var& iTransformation);
  static bool DeleteTransfoFeat(ZOVISpecObject_var& iUnused, ZOVISpecObject_var& iTransformation);
};

#endif
