/*
 * Creates two kinds of face feature, one that takes lists of faces to keep and to remove, and one
 * that limits a face by a support. Both instantiate the feature, hold an InsertionScope until they
 * return, fill in attributes by key and finish with ZOVPrtFRecipe::Stamp. Only the remove-face
 * creation also places its feature in a destination and records a context.
 */
#include "ZOVPrtFRemoveFace.h"

#include "ZOVIDescendants.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVIRemoveFace.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFRemoveFace::CreateRemoveFace(const ZOVIContainer_var& iContainer,
                                                       const ZOVListValZOVISpecObject_var* iKeep,
                                                       const ZOVListValZOVISpecObject_var* iRemove,
                                                       const ZOVISpecObject_var& iDestination, int iContext) {
  ZOVISpecObject_var feature = Instanciate(iContainer, strRemoveFaceFeature);
  if (!feature) return feature;
  InsertionScope insertion(feature);
  ZOVIRemoveFace_var removeFace(feature.get());
  // The requested context is recorded before the insertion, and may be replaced once the
  // destination is known to be a volume.
  if (removeFace) removeFace->SetContext(iContext);
  if (SUCCEEDED(ZOVPrtFRecipe::InsertInContext(feature, iDestination, iContext)) && iDestination) {
    ZOVIMf3DBehavior2_var behavior(iDestination.get());
    // A volume destination overrides the caller's choice: a request with context 0 that lands in a
    // volume ends up with context 4. A null destination or a failed insertion keeps the requested
    // value.
    if (behavior && SUCCEEDED(behavior->IsAVolume()) && removeFace) removeFace->SetContext(4);
  }
  ZOVIDescendants_var children(feature.get());
  ZOVISpecAttrAccess_var access(feature.get());
  ZOVISpecAttrKey* keepKey = ZOVKeySetPym::GetKeyRemoveFaceKeepFacesList();
  ZOVISpecAttrKey* removeKey = ZOVKeySetPym::GetKeyRemoveFaceRemoveFacesList();
  // From here on both interfaces and both keys are needed; if one is lacking, the feature is
  // returned without faces or stamp.
  if (!children || !access || !keepKey || !removeKey) return feature;
  // Either list may be null, which leaves its attribute untouched.
  if (iKeep)
    for (const ZOVISpecObject_var& f : *iKeep) SetAndAggregateBRep(access, children, f, keepKey);
  if (iRemove)
    for (const ZOVISpecObject_var& f : *iRemove) SetAndAggregateBRep(access, children, f, removeKey);
  ZOVPrtFRecipe::Stamp(feature);
  return feature;
}

// The feature is not placed in a destination here; the method writes its attributes and stamps it.
ZOVISpecObject_var ZOVPrtFLimitedFace::CreateLimitedFace(const ZOVIContainer_var& iContainer,
                                                         const ZOVISpecObject_var& iFace,
                                                         const ZOVISpecObject_var& iSupport, int iOrientation) {
  ZOVISpecObject_var feature = Instanciate(iContainer, strLimitedFaceFeature);
  if (!feature) return feature;
  InsertionScope insertion(feature);
  ZOVIDescendants_var children(feature.get());
  ZOVISpecAttrAccess_var access(feature.get());
  ZOVISpecAttrKey* faceKey = ZOVKeySetPym::GetKeyLimitedFaceFaceToLimit();
  ZOVISpecAttrKey* supportKey = ZOVKeySetPym::GetKeyLimitedFaceLimitingSupport();
  ZOVISpecAttrKey* orientationKey = ZOVKeySetPym::GetKeyLimitedFaceOrientation();
  if (!children || !access || !faceKey || !supportKey || !orientationKey) return feature;
  // The face is taken only if it is a BRep, and is then aggregated. The support is referenced
  // whatever its type and never becomes a child.
  if (ZOVIMfBRep_var(iFace.get())) {
    access->SetSpecObject(faceKey, iFace.get(), 0);
    children->AddChild(iFace);
  }
  if (iSupport) access->SetSpecObject(supportKey, iSupport.get(), 0);
  access->SetInteger(orientationKey, iOrientation);
  ZOVPrtFRecipe::Stamp(feature);
  return feature;
}

ZOVISpecObject_var ZOVPrtFRemoveFace::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strRemoveFaceFeature);
}
