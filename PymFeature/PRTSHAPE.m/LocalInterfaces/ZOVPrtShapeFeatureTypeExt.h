#ifndef ZOVPrtShapeFeatureTypeExt_h
#define ZOVPrtShapeFeatureTypeExt_h
// Feature-keep flags of shape features: the low two bits of the integer attribute "FeatureKeep".
#include "ZOVClassMacros.h"
#include "ZOVILudFeatureType.h"

class ZOVPrtShapeFeatureTypeExt : public virtual ZOVILudFeatureType {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeFeatureTypeExt();
  ~ZOVPrtShapeFeatureTypeExt() override;
  // The attribute's value masked with 3; 0 without attribute or value. Always 0.
  HRESULT GetFeatureKeepMode(int& oMode) override;
  // Or-s the mode into the attribute; E_FAIL for a mode above 2; 0 also without the attribute.
  HRESULT AddFeatureKeepMode(unsigned int iMode) override;
  HRESULT IsFeatureKeepModeAvailable() override;              // 0
  HRESULT GetDefaultFeatureKeepMode(int& oMode) override;      // E_FAIL
  HRESULT RemoveFeatureKeepMode(unsigned int iMode) override;  // 0
  HRESULT GetFeatureKeepModeLabel(ZOVUnicodeString& oLabel) override;  // E_NOTIMPL
};

#endif
