#ifndef ZOVIVisuForEdition_h
#define ZOVIVisuForEdition_h
// What the host's editing commands show while a feature is edited: its constraints and parameters,
// and the features that dimension it.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIVisuForEdition_OPS(X)                                                                   \
  X(HRESULT, GetAggregatedConstraintsAndParameters, (ZOVListValZOVBaseUnknown_var & ioObjects), (ioObjects)) \
  X(HRESULT, GetListOfDimensioningFeatures, (ZOVListValZOVBaseUnknown_var & ioFeatures), (ioFeatures))
#define ZOVIVisuForEdition_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVisuForEdition_OPS(X)
ZOVDeclareInterface(ZOVIVisuForEdition, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVisuForEdition_OPS, "")

// The host's default behaviour: the knowledge parameters the feature aggregates (its direct
// children and those of its sub-features, appended in tree order); no dimensioning feature.
class ZOV_EXPORT ZOVExtIVisuForEdition : public virtual ZOVIVisuForEdition {
  ZOVDeclareClass;

 public:
  ZOVExtIVisuForEdition();
  ~ZOVExtIVisuForEdition() override;
  HRESULT GetAggregatedConstraintsAndParameters(ZOVListValZOVBaseUnknown_var& ioObjects) override;
  HRESULT GetListOfDimensioningFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override;
};

#endif
