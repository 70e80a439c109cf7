#ifndef ZOVEPrtAggregationServices_h
#define ZOVEPrtAggregationServices_h
// Aggregation of elements (sketches, wireframe) under the features that use them, and their
// release. No state: every call works on its arguments only. Created by class name.
#include "ZOVClassMacros.h"
#include "ZOVIPrtAggregationServices.h"

class ZOVEPrtAggregationServices : public virtual ZOVIPrtAggregationServices {
  ZOVDeclareClass;

 public:
  ZOVEPrtAggregationServices();
  ~ZOVEPrtAggregationServices() override;

  HRESULT IsInHybridBody(ZOVISpecObject_var& iFeature) override;
  HRESULT IsInGeometricalSet(ZOVISpecObject_var& iFeature) override;
  HRESULT HaveSameFather(ZOVISpecObject_var& iFeatureA, ZOVISpecObject_var& iFeatureB) override;
  HRESULT IsInNeitherSet(ZOVISpecObject_var& iFeature) override;
  HRESULT GetRelativePosition(ZOVISpecObject_var& iElement, ZOVISpecObject_var& iFeature, int& oOffset) override;
  HRESULT ChangeAggregation(ZOVISpecObject_var& iElement, ZOVISpecObject_var& iFeature, int iMinimalOffset) override;
  HRESULT IsAggregatedIn(ZOVISpecObject_var& iElement, ZOVISpecObject_var& iFeature) override;
  HRESULT ReleaseUnusedElements(ZOVISpecObject_var& iFeature) override;
  HRESULT RemoveUnusedElements(ZOVISpecObject_var& iFeature) override;

 private:
  // Releases (or, when iDeletionAllowed, deletes) the aggregated elements the feature no longer uses.
  HRESULT ProcessUnusedElements(ZOVISpecObject_var& iFeature, bool iDeletionAllowed);
};

#endif
