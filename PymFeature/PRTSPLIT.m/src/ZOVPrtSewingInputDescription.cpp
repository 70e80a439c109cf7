// Input description of the sew surface: it modifies its input unless it is a shape kept apart; on
// a support (context 1) the input it modifies is that support.
#include "ZOVISewing.h"
#include "ZOVPrtSuSplitAdapters.h"

class ZOVPrtSewingInputDescription : public ZOVPrtSkinFamilyInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override {
    if (!OnSupport()) return ZOVPrtAdapterInputDescription::ListModifiedFeatures(ioFeatures);
    ZOVISpecObject_var support = ModifiedSupport();
    if (!support) return E_FAIL;
    ioFeatures.Append(ZOVBaseUnknown_var(support.get()));
    return S_OK;
  }
  HRESULT FindMainInput(ZOVBaseUnknown_var& oInput) override {
    if (!OnSupport()) return ZOVPrtAdapterInputDescription::FindMainInput(oInput);
    int type = 0;
    GetFeatureType(type);
    if (type != 1) return E_FAIL;
    oInput = ZOVBaseUnknown_var();
    if (ZOVISpecObject_var support = ModifiedSupport()) oInput = ZOVBaseUnknown_var(support.get());
    return S_OK;
  }

 private:
  bool OnSupport() {
    int context = 0;
    return ZOVPrtSewingContext(GetImpl(), context) && context == 1;
  }
  // The support, for a feature of type 1; null otherwise.
  ZOVISpecObject_var ModifiedSupport() {
    int type = 0;
    GetFeatureType(type);
    ZOVISewing_var sewing(GetImpl());
    ZOVISpecObject_var support;
    if (type == 1 && sewing) sewing->GetSupport(support);
    return support;
  }
};

ZOVImplementClass(ZOVPrtSewingInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "SewSurface");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtSewingInputDescription);
