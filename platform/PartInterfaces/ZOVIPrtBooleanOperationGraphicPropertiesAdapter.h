#ifndef ZOVIPrtBooleanOperationGraphicPropertiesAdapter_h
#define ZOVIPrtBooleanOperationGraphicPropertiesAdapter_h
// Base of a feature type's colour mode (ZOVIPrtBooleanOperationGraphicProperties): no colour mode,
// neither available nor applicable (flags 0, mode 0; every operation answers S_OK). A type
// overrides what it offers.
#include "ZOVClassMacros.h"
#include "ZOVIPrtBooleanOperationGraphicProperties.h"

class ZOV_EXPORT ZOVIPrtBooleanOperationGraphicPropertiesAdapter
    : public virtual ZOVIPrtBooleanOperationGraphicProperties {
  ZOVDeclareClass;

 public:
  ZOVIPrtBooleanOperationGraphicPropertiesAdapter();
  ~ZOVIPrtBooleanOperationGraphicPropertiesAdapter() override;
  HRESULT SetColorMode(int& iMode) override;
  HRESULT GetColorMode(int& oMode) override;
  HRESULT IsColorModeAvailable(unsigned char& oFlag) override;
  HRESULT IsColorModeApplicable(unsigned char& oFlag) override;
};

#endif
