#ifndef ZOVPrtAdapterPatternable_h
#define ZOVPrtAdapterPatternable_h
// Base for other libraries' patternability adapters: a feature can be patterned when its
// shape-feature properties say so, and it replicates its own shape.
#include "ZOVClassMacros.h"
#include "ZOVIPrtPatternable.h"

class ZOV_EXPORT ZOVPrtAdapterPatternable : public virtual ZOVIPrtPatternable {
  ZOVDeclareClass;

 public:
  ZOVPrtAdapterPatternable();
  ~ZOVPrtAdapterPatternable() override;

  // oAnswer 1 when ZOVIShapeFeatureProperties::CanBePatterned is non-zero, else 0; E_FAIL (with
  // 0) when the object has no shape-feature properties.
  HRESULT CanBePatterned(ZOVBoolean& oAnswer) override;
  // The object's own spec object (no reference added; null when it is none); nothing is written
  // when oShape is null. 0.
  HRESULT GetShapeToPattern(ZOVISpecObject** oShape) override;
};

#endif
