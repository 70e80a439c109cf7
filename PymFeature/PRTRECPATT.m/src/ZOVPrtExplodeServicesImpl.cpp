// The pattern explode services a host command creates by name: the interface over the library's
// explode services.
#include "ZOVClassMacros.h"
#include "ZOVIPrtExplodeServices.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtExplodeServices.h"

// Stateless bridge: each method asks the untyped handle it is given for ZOVISpecObject and
// forwards to the static service of the same name. A null handle, or an object that does not
// answer that interface, gives E_FAIL before the service is reached, so the output arguments then
// keep the caller's values.
class ZOVPrtExplodeServicesImpl : public virtual ZOVIPrtExplodeServices {
  ZOVDeclareClass;

 public:
  HRESULT GetInsertionContext(const ZOVBaseUnknown_var& iFeature, ZOVISpecObject_var& oCurrent,
                              ZOVISpecObject_var& oOwner) override {
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::GetInsertionContext(feature, oCurrent, oOwner) : E_FAIL;
  }
  HRESULT MoveOutGeneratedFeatures(const ZOVBaseUnknown_var& iFeature, ZOVISpecObject_var& ioInsertion) override {
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::MoveOutGeneratedFeatures(feature, ioInsertion) : E_FAIL;
  }
  HRESULT ExplodePattern(const ZOVBaseUnknown_var& iFeature, ZOVISpecObject_var& ioInsertion) override {
    ZOVISpecObject_var feature(iFeature.get());
    // The service needs a list to put the copies in, but this interface has no argument for it.
    // The list is dropped on return, and the caller gets the insertion object and the HRESULT.
    ZOVListValZOVISpecObject_var copies;
    return feature ? ZOVPrtExplodeServices::ExplodePattern(feature, ioInsertion, copies) : E_FAIL;
  }
  HRESULT ReplaceWhenLastShape(const ZOVBaseUnknown_var& iFeature, const ZOVISpecObject_var& iReplacement) override {
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::ReplaceWhenLastShape(feature, iReplacement) : E_FAIL;
  }
  HRESULT SetCurrentObject(const ZOVBaseUnknown_var& iFeature, const ZOVBaseUnknown_var& iObject,
                           const ZOVBaseUnknown_var& iOther) override {
    // Only the feature is converted and tested. iObject and iOther go on as they came, so a null
    // one is left for the service to judge.
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::SetCurrentObject(feature, iObject, iOther) : E_FAIL;
  }
  HRESULT RemoveFeature(const ZOVBaseUnknown_var& iFeature, int iFlag) override {
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::RemoveFeature(feature, iFlag) : E_FAIL;
  }
  // On E_FAIL from the conversion ioFlag still holds what the caller put in it, so the HRESULT has
  // to be tested before the flag is read. HasUncopiableItem and HasInvalidItems follow the same
  // rule.
  HRESULT IsPatternOfShapes(const ZOVBaseUnknown_var& iFeature, int& ioFlag) override {
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::IsPatternOfShapes(feature, ioFlag) : E_FAIL;
  }
  HRESULT HasUncopiableItem(const ZOVBaseUnknown_var& iFeature, int& ioFlag) override {
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::HasUncopiableItem(feature, ioFlag) : E_FAIL;
  }
  HRESULT HasInvalidItems(const ZOVBaseUnknown_var& iFeature, int& ioFlag) override {
    ZOVISpecObject_var feature(iFeature.get());
    return feature ? ZOVPrtExplodeServices::HasInvalidItems(feature, ioFlag) : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtExplodeServicesImpl, Implementation, ZOVIPrtExplodeServices, "ZOVnull");
ZOVImplementBOA(ZOVIPrtExplodeServices, ZOVPrtExplodeServicesImpl);
// Creation by name relies on the class keeping this name: renaming it changes the name a host
// command must ask for.
ZOVImplementCreationByName(ZOVPrtExplodeServicesImpl);
