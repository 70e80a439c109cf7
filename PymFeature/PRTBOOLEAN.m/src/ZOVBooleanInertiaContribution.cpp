// What a boolean between bodies adds to its part's inertia: the contribution of the body it
// brings in (0 when that body reports none).
#include "ZOVIDescendants.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtPatternServices.h"

class ZOVBooleanInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIPrtBooleanOperation_var boolean(GetImpl());
    ZOVIMechanicalProperties_var properties(GetImpl());
    if (!oValue || !boolean || (properties && properties->IsInactive())) return E_FAIL;
    // The body brought in (the second operand is that body's result).
    ZOVISpecObject_var operand = boolean->GetTool();
    if (!ZOVIDescendants_var(operand.get())) return E_FAIL;
    ZOVIMechanicalTool_var tool(operand.get());
    *oValue = ZOVPrtPatternServices::GetInertiaContribution(tool.get());
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVBooleanInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "Assemble",
                           "Add", "Intersect");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVBooleanInertiaContribution);
