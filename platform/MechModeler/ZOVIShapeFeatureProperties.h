#ifndef ZOVIShapeFeatureProperties_h
#define ZOVIShapeFeatureProperties_h
// Properties of a shape feature that commands and other libraries ask: contextual or free-form,
// polarity, favourite sketches, B-rep specifications, patternability.
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVSpecTypes.h"

#define ZOVIShapeFeatureProperties_OPS(X)                                                              \
  /* 1 when the feature modifies an existing shape. */                                                 \
  X(int, IsAContextualFeature, (), ())                                                                 \
  X(int, IsAFreeFormFeature, (), ())                                                                   \
  /* "PrtAdd", "PrtRemove" or "None". */                                                               \
  X(ZOVUnicodeString, GetPolarity, (), ())                                                             \
  /* Sketches the feature is built on (appended). */                                                   \
  X(HRESULT, GiveMeYourFavoriteSketches, (ZOVListValZOVIMmiMechanicalFeature_var & ioSketches), (ioSketches)) \
  /* B-rep selections the feature is built on (appended). */                                          \
  X(HRESULT, GiveMeYourBRepSpecifications, (ZOVListValZOVIMmiUseMfBRep_var & ioBReps), (ioBReps))    \
  X(int, CanBePatterned, (), ())
#define ZOVIShapeFeatureProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIShapeFeatureProperties_OPS(X)
ZOVDeclareInterface(ZOVIShapeFeatureProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIShapeFeatureProperties_OPS, "")

// The host's entry points on those two lists: the feature's answer through its properties
// (E_FAIL when no properties are given). The JubQel forms are the same calls under the names the
// transfer between product generations uses.
inline HRESULT GiveMeYourFavoriteSketches(ZOVIShapeFeatureProperties* iProperties,
                                          ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) {
  return iProperties ? iProperties->GiveMeYourFavoriteSketches(ioSketches) : E_FAIL;
}
inline HRESULT GiveMeYourBRepSpecifications(ZOVIShapeFeatureProperties* iProperties,
                                            ZOVListValZOVIMmiUseMfBRep_var& ioBReps) {
  return iProperties ? iProperties->GiveMeYourBRepSpecifications(ioBReps) : E_FAIL;
}
inline HRESULT GiveMeYourFavoriteSketchesJubQel(ZOVIShapeFeatureProperties* iProperties,
                                                ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) {
  return GiveMeYourFavoriteSketches(iProperties, ioSketches);
}
inline HRESULT GiveMeYourBRepSpecificationsJubQel(ZOVIShapeFeatureProperties* iProperties,
                                                  ZOVListValZOVIMmiUseMfBRep_var& ioBReps) {
  return GiveMeYourBRepSpecifications(iProperties, ioBReps);
}

#endif
