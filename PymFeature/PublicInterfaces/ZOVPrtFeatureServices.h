#ifndef ZOVPrtFeatureServices_h
#define ZOVPrtFeatureServices_h
// Services the host's commands call on features of the part: conversion of a surface-design
// feature to datum features, whether a feature of the main body may be deleted with others, and
// the display of a feature's constraints and dimensions.
#include "ZOVISpecObject.h"

class ZOV_EXPORT ZOVPrtFeatureServices {
 public:
  // Tells the part's listeners that the feature's constraints are being removed. Answers S_OK.
  static HRESULT RemoveFeatConstraint(const ZOVBaseUnknown_var& iFeature);
  // Gives the feature's container, as dimension provider, to the feature's dimension display.
  // E_FAIL when the feature has no such display.
  static HRESULT UpdateFeatDim(const ZOVBaseUnknown_var& iFeature);
};

// Replaces a surface-design feature by its datum features, added in order to the geometrical set
// iTarget. E_FAIL, with nothing changed, when the feature gives no datum features or the target
// cannot take them; S_OK once the datums are in the set and the feature is removed.
ZOV_EXPORT HRESULT ConvertToDatum(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget);

// oCanBeDeleted 0 when deleting the feature together with iDeleted would leave the part's main
// body starting with a feature that removes material, else 1. Answers S_OK.
ZOV_EXPORT HRESULT CanHixFeatureBeDeleted(const ZOVListValZOVBaseUnknown_var& iDeleted,
                                          const ZOVISpecObject_var& iFeature, int& oCanBeDeleted);

#endif
