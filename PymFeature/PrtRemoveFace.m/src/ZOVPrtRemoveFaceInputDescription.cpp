// Input description of the remove face: as a shape on a support (a modifying feature, feature type
// 1) it modifies that support; otherwise the family's answer.
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIRemoveFace.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterInputDescription.h"

// Each list operation makes two choices: IsAShape picks the family's answer or this class's, then
// ModifiedSupport consults GetFeatureType. A shape of type 0 therefore ends in E_FAIL and does not
// fall back to the family.
class ZOVPrtRemoveFaceInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = 1;
    int keep = 0;
    ZOVILudFeatureType_var type(GetImpl());
    // Type 0 needs all the conditions; a missing interface or failed keep-mode call leaves 1. A
    // non-shape also stays at 1, which the base operations require before they compute a main
    // input.
    if (IsAShape() && type && SUCCEEDED(type->GetFeatureKeepMode(keep)) && keep == 1) oType = 0;
    return S_OK;
  }
  HRESULT ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override {
    if (!IsAShape()) return ZOVPrtAdapterInputDescription::ListModifiedFeatures(ioFeatures);
    ZOVISpecObject_var support = ModifiedSupport();
    if (!support) return E_FAIL;
    ioFeatures.Append(ZOVBaseUnknown_var(support.get()));
    return S_OK;
  }
  HRESULT FindMainInput(ZOVBaseUnknown_var& oInput) override {
    if (!IsAShape()) return ZOVPrtAdapterInputDescription::FindMainInput(oInput);
    // Emptied before the lookup, so on E_FAIL the caller holds null and not an earlier input.
    oInput = ZOVBaseUnknown_var();
    ZOVISpecObject_var support = ModifiedSupport();
    if (!support) return E_FAIL;
    oInput = ZOVBaseUnknown_var(support.get());
    return S_OK;
  }

 private:
  bool IsAShape() {
    ZOVIMf3DBehavior_var behavior(GetImpl());
    // An object without the behaviour interface counts as no shape.
    return behavior && behavior->IsAShape() >= 0;
  }
  // The support, for a feature of type 1; null otherwise.
  ZOVISpecObject_var ModifiedSupport() {
    int type = 0;
    GetFeatureType(type);
    ZOVIRemoveFace_var removeFace(GetImpl());
    ZOVISpecObject_var support;
    // The status of GetSupport is not read; callers test the returned support for null.
    if (type == 1 && removeFace) removeFace->GetSupport(support);
    return support;
  }
};

ZOVImplementClass(ZOVPrtRemoveFaceInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "RemoveFace");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtRemoveFaceInputDescription);
