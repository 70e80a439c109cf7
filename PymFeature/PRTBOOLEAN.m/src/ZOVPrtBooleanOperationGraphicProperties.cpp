// Colour mode of the boolean operations between bodies: offered when the part's graphic behaviour
// is 2 and the operation was made at a level that knows it.
#include "ZOVClassMacros.h"
#include "ZOVIMmi3DShapeGPAndVisuBehaviors.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVIPrtBooleanOperationGraphicPropertiesAdapter.h"
#include "ZOVIPrtContainer.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVSoftwareConfiguration.h"

// Decides whether a boolean operation can carry a colour mode, then reads or writes that mode as
// an integer attribute on the operation itself. Both accessors call IsColorModeAvailable first and
// answer S_OK whether or not a value was moved, so a caller learns of a refusal only by asking for
// availability. Applicability is a separate question about the kinds of the operands, and neither
// accessor consults it.
class ZOVPrtBooleanOperationGraphicProperties : public ZOVIPrtBooleanOperationGraphicPropertiesAdapter {
  ZOVDeclareClass;

 public:
  HRESULT SetColorMode(int& iMode) override {
    unsigned char available = 0;
    IsColorModeAvailable(available);
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationColorMode();
    // The attribute is not created here: an operation without the key stays as it is.
    if (available && access && access->HasAttribute(key)) access->SetInteger(key, iMode);
    return S_OK;
  }

  HRESULT GetColorMode(int& oMode) override {
    // Zero is what the caller gets when the mode is unavailable, the attribute is absent or it
    // fails its value test.
    oMode = 0;
    unsigned char available = 0;
    IsColorModeAvailable(available);
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationColorMode();
    if (available && access && access->HasAttribute(key) && access->TestAttributeValue(key))
      access->GetIntegerValue(key, oMode);
    return S_OK;
  }

  HRESULT IsColorModeAvailable(unsigned char& oFlag) override {
    oFlag = 0;
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVIMmi3DShapeGPAndVisuBehaviors_var part(container ? container->GetPart().get() : nullptr);
    if (!part || part->GetGraphicBehaviorMode() != 2) return S_OK;
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec));
    if (!config) return S_OK;
    ZOVUnicodeString type = spec->GetType();
    auto level = [&](const char* iModification) { return config->GetModificationLevel(iModification); };
    // Each type has its own modification and threshold, read from the configuration found for this
    // operation: an add at level 309 gives 0, at 310 it gives 1. A type outside this chain keeps
    // the 0 set at the top.
    if (type == strAssemble) oFlag = level(ModifAssembleID) >= 210;
    else if (type == strAdd) oFlag = level(ModifAddID) >= 310;
    else if (type == strRemove) oFlag = level(ModifRemoveID) >= 310;
    else if (type == PrtIntersect) oFlag = level(ModifIntersectionID) >= 210;
    else if (type == PrtTrim) {
      ZOVIPrtBooleanOperation_var operation(GetImpl());
      // A trim with a second operand body is judged by the union trim level; one without it, or
      // without the operation interface, by the remove lump level.
      oFlag = operation && operation->GetSecondOperandBody() ? level(ModifUnionTrim) >= 20 : level(ModifRemoveLump1) >= 10;
    }
    return S_OK;
  }

  // 1 when the operation combines tools of different kinds (a solid body and a hybrid one).
  // A body combined with a body of the other kind, or a tool combined with a volume.
  HRESULT IsColorModeApplicable(unsigned char& oFlag) override {
    ZOVISpecObject_var spec(GetImpl());
    bool bothTools = false, sameType = false, toolAndVolume = false;
    IsBooleanOperationBetweenToolsOfSameType(spec, bothTools, sameType);
    IsBooleanOperationBetweenToolAndVolume(spec, toolAndVolume);
    oFlag = (bothTools && !sameType) || toolAndVolume ? 1 : 0;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtBooleanOperationGraphicProperties, BOAImplementation, ZOVIPrtBooleanOperationGraphicPropertiesAdapter,
                  "BooleanOperation");
ZOVImplementBOA(ZOVIPrtBooleanOperationGraphicProperties, ZOVPrtBooleanOperationGraphicProperties);
