// Input description of the automatic fillet: a solid one modifies its feature-in; a shape one
// modifies its support surface.
#include "ZOVIMf3DBehavior.h"
#include "ZOVIPrtAutoFillet.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterInputDescription.h"

// Splits the automatic fillet's input answers by the kind of result it builds: when the 3D
// behaviour reports a shape, the modified feature and the main input are both the support surface,
// otherwise the adapter answers. The type from GetFeatureType gates the shape path, since the
// support is read from the fillet only when that type is a modification.
class ZOVPrtAutoFilletInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override { return ModificationUnlessKeptSurface(oType); }
  HRESULT ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override {
    if (!IsShape()) return ZOVPrtAdapterInputDescription::ListModifiedFeatures(ioFeatures);
    ZOVISpecObject_var support = SupportSurface();
    if (!support) return E_FAIL;
    ioFeatures.Append(ZOVBaseUnknown_var(support.get()));
    return S_OK;
  }
  HRESULT FindMainInput(ZOVBaseUnknown_var& oInput) override {
    if (!IsShape()) return ZOVPrtAdapterInputDescription::FindMainInput(oInput);
    int type = 0;
    GetFeatureType(type);
    // Another type than modification leaves oInput as the caller passed it; past this test oInput
    // is emptied first, so a missing support answers E_FAIL with a null input.
    if (type != ZOVInputDescription_Modification) return E_FAIL;
    ZOVISpecObject_var support = SupportSurface();
    oInput = NULL_var;
    if (!support) return E_FAIL;
    oInput = ZOVBaseUnknown_var(support.get());
    return S_OK;
  }

 private:
  bool IsShape() {
    ZOVIMf3DBehavior_var behavior(GetImpl());
    return behavior && SUCCEEDED(behavior->IsAShape());
  }
  // The support surface of a modifying fillet, else null.
  ZOVISpecObject_var SupportSurface() {
    int type = 0;
    GetFeatureType(type);
    ZOVISpecObject_var support;
    ZOVIPrtAutoFillet_var fillet(GetImpl());
    if (type == ZOVInputDescription_Modification && fillet) fillet->GetSupportSurface(support);
    return support;
  }
};

ZOVImplementClass(ZOVPrtAutoFilletInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "AutoFillet");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtAutoFilletInputDescription);
