// A boolean operation between bodies federates its tool's graphic properties, unless its colour
// mode gives it colours of its own.
#include "ZOVIMmiVisPropertiesDelegation.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtBooleanOperationGraphicProperties.h"

class ZOVPrtOperationMmiVisPropertiesFederator : public ZOVMmrVisPropertiesFederatorAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetFederatingFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override {
    ZOVISpecObject_var self(GetImpl());
    ioFeatures.Append(ZOVBaseUnknown_var(self.get()));
    return S_OK;
  }
  // The tool, unless the colour mode is available and other than 1 (then 1 and nothing).
  HRESULT GetFederatedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override {
    ioFeatures.RemoveAll();
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    ZOVIPrtBooleanOperationGraphicProperties_var colour(GetImpl());
    if (!operation || !colour) return S_OK;
    ZOVISpecObject_var tool = operation->GetTool();
    unsigned char available = 0;
    colour->IsColorModeAvailable(available);
    int mode = -2;
    if (available == 1) colour->GetColorMode(mode);
    if (available == 1 && mode != 1) return 1;
    if (tool) ioFeatures.Append(ZOVBaseUnknown_var(tool.get()));
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtOperationMmiVisPropertiesFederator, BOAImplementation, ZOVMmrVisPropertiesFederatorAdapter,
                  "BooleanOperation");
ZOVImplementBOA(ZOVIMmiVisPropertiesFederator, ZOVPrtOperationMmiVisPropertiesFederator);
