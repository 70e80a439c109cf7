// Whether a boolean operation between bodies shows the graphic properties of what it combines: its
// colour mode decides where it applies (a body with one of the other kind, a tool with a volume).
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMmiVisPropertiesDelegation.h"
#include "ZOVIPrtBooleanOperationGraphicProperties.h"
#include "ZOVOmbDocumentServices.h"

class ZOVPrtOperationMmiVisPropertiesDelegation : public ZOVMmrVisPropertiesDelegationForGeometricalElement {
  ZOVDeclareClass;

 public:
  HRESULT BreaksGPContinuity(int& oMode) override {
    oMode = ZOVMmiGPContinuity_Keep;
    ZOVIPrtBooleanOperationGraphicProperties_var colour(GetImpl());
    if (!colour) return E_NOTIMPL;
    unsigned char applicable = 0;
    colour->IsColorModeApplicable(applicable);
    if (applicable == 1) {
      ZOVIMechanicalFeature_var mechanical(GetImpl());
      ZOVISpecObject_var part = mechanical ? mechanical->GetPart() : ZOVISpecObject_var();
      ZOVBaseUnknown_var component = ZOVOmbObjectNavigation::GetComponent(part.get());
      if (component && ZOVOmbIsQelINJubData(component.get())) {
        oMode = ZOVMmiGPContinuity_BreakOlder;
        return S_OK;
      }
    }
    unsigned char available = 0;
    colour->IsColorModeAvailable(available);
    if (!available) return ZOVMmrVisPropertiesDelegationForGeometricalElement::BreaksGPContinuity(oMode);
    if (applicable != 1) return E_NOTIMPL;
    int mode = -2;
    colour->GetColorMode(mode);
    oMode = mode == 1 ? ZOVMmiGPContinuity_Keep : ZOVMmiGPContinuity_Break;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtOperationMmiVisPropertiesDelegation, BOAImplementation,
                  ZOVMmrVisPropertiesDelegationForGeometricalElement, "BooleanOperation");
ZOVImplementBOA(ZOVIMmiVisPropertiesDelegation, ZOVPrtOperationMmiVisPropertiesDelegation);
