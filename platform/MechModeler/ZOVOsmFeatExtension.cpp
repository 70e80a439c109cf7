// Feature extensions answer ZOVIOsmExtension: the extended object is the extension's father.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVIOsmExtension.h"
#include "ZOVISpecObject.h"
#include "ZOVMechModNames.h"

class ZOVOsmFeatExtension : public virtual ZOVIOsmExtension {
  ZOVDeclareClass;

 public:
  // The father, not the extension, is asked for iIID, so the interface comes from the extended
  // object. The output is nulled first: an extension without a father gives E_FAIL and null, while
  // a null oObject is refused before the write.
  HRESULT QueryExtendedObject(const IID& iIID, void** oObject) override {
    if (!oObject) return E_INVALIDARG;
    *oObject = nullptr;
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var father = self ? self->GetFather() : ZOVISpecObject_var();
    return father ? father->QueryInterface(iIID, oObject) : E_FAIL;
  }
};

ZOVImplementClass(ZOVOsmFeatExtension, BOAImplementation, ZOVIOsmExtension, "FeatExt");
ZOVImplementBOA(ZOVIOsmExtension, ZOVOsmFeatExtension);
