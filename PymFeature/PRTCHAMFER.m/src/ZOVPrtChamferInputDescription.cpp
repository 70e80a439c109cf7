// Input description of the chamfer: a chamfer of a solid modifies its feature-in; one of a support
// feature modifies its support, unless it keeps the support untrimmed or makes a surface.
#include "ZOVIChamfer.h"
#include "ZOVILudFeatureType.h"
#include "ZOVILudInverseLocal.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterInputDescription.h"

class ZOVPrtChamferInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = ZOVInputDescription_Modification;
    ZOVIChamfer_var chamfer(GetImpl());
    if (!IsAShape() || !chamfer) return S_OK;
    int trim = 0;
    chamfer->GetTrimSupportMode(trim);
    int surfaceType = 0;
    if (ZOVILudFeatureType_var type = ZOVILudFeatureType_var(GetImpl())) type->GetFeatureKeepMode(surfaceType);
    if (trim == 1 || surfaceType == 1) oType = 0;
    return S_OK;
  }
  HRESULT ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override {
    if (!IsAShape()) return ZOVPrtAdapterInputDescription::ListModifiedFeatures(ioFeatures);
    ZOVBaseUnknown_var input;
    if (FAILED(SupportInput(input))) return E_FAIL;
    ioFeatures.Append(input);
    return S_OK;
  }
  HRESULT FindMainInput(ZOVBaseUnknown_var& oInput) override {
    if (!IsAShape()) return ZOVPrtAdapterInputDescription::FindMainInput(oInput);
    oInput = nullptr;
    return SupportInput(oInput);
  }

 private:
  bool IsAShape() {
    ZOVIMf3DBehavior_var behavior(GetImpl());
    return behavior && behavior->IsAShape() == S_OK;
  }
  // The support the chamfer modifies, through a local inversion to the master of a slave geometry.
  HRESULT SupportInput(ZOVBaseUnknown_var& oInput) {
    int type = 0;
    GetFeatureType(type);
    ZOVIChamfer_var chamfer(GetImpl());
    if (type != ZOVInputDescription_Modification || !chamfer) return E_FAIL;
    ZOVISpecObject_var support;
    chamfer->GetChamferSupport(support);
    if (!support) return E_FAIL;
    if (ZOVILudInverseLocal_var inverse = ZOVILudInverseLocal_var(support.get())) support = inverse->GetInvertedElement();
    ZOVISlaveGeometry_var slave(support.get());
    ZOVISpecObject_var master;
    if (slave && slave->IsSlave(master) && master) support = master;
    oInput = support;
    return oInput ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtChamferInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "Chamfer");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtChamferInputDescription);
