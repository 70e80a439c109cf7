// The tritangent fillet: a face replaced by a round tangent to it and to two supports.
#include "ZOVPrtTriFillet.h"

#include <memory>

#include "ZOVDynAdvancedFillet.h"
#include "ZOVIFillet.h"
#include "ZOVIPrtFunctionalFaceFillet.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIShape.h"
#include "ZOVITritangentFillet.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVSoftwareConfiguration.h"

ZOVImplementClass(ZOVPrtTriFillet, DataExtension, ZOVBaseUnknown, "TritangentFillet");
ZOVImplementTIE(ZOVITritangentFillet, ZOVPrtTriFillet);
ZOVImplementTIE(ZOVIFillet, ZOVPrtTriFillet);
ZOVImplementTIE(ZOVIShape, ZOVPrtTriFillet);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtTriFillet);

ZOVPrtTriFillet::ZOVPrtTriFillet() = default;
ZOVPrtTriFillet::~ZOVPrtTriFillet() = default;

ZOVISpecAttrKey* ZOVPrtTriFillet::Key(int iIndex) {
  switch (iIndex) {
    case 0: return ZOVKeySetPym::GetKeyTritangentFilletFace1();
    case 1: return ZOVKeySetPym::GetKeyTritangentFilletFace2();
    default: return ZOVKeySetPym::GetKeyTritangentFilletRemoveFace();
  }
}

HRESULT ZOVPrtTriFillet::GetSupports(ZOVISpecObject_var& oFirst, ZOVISpecObject_var& oSecond,
                                     ZOVISpecObject_var& oThird) {
  oFirst = ZOVISpecObject_var(GetFace1().get());
  oSecond = ZOVISpecObject_var(GetFace2().get());
  oThird = ZOVISpecObject_var(GetRemoveFace().get());
  return S_OK;
}

bool ZOVPrtTriFillet::IsFunctionalFather(const ZOVISpecObject_var& iFather) {
  return ZOVIPrtFunctionalTritangentFillet_var(iFather.get()) != NULL_var;
}

ZOVBody* ZOVPrtTriFillet::ComputeTritangentBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData,
                                                bool iForItself) {
  ZOVISpecObject_var spec = GetSpecObject();
  int store = 0;
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
  if (config && store) {
    config->AddModification(ModifFillet1);
    config->AddModification(ModifTriFillet1);
    config->AddModification(ModifLocalModifier);
  }
  const int level = config ? config->GetModificationLevel(ModifFillet1) : 0;
  const int triLevel = config ? config->GetModificationLevel(ModifTriFillet1) : 0;
  std::unique_ptr<ZOVDynRemoveFaceFilletRibbon> ribbon;
  std::unique_ptr<ZOVDynAdvancedFillet> op;
  auto release = [&]() {
    op.reset();
    ribbon.reset();
    if (config) config->Release();
    config = nullptr;
  };
  ZOVBody* result = nullptr;
  try {
    ZOVListPtrZOVCell first = FacesOf(GetFace1(), iInputBody), second = FacesOf(GetFace2(), iInputBody),
                      removed = FacesOf(GetRemoveFace(), iInputBody);
    if (first.Size() && second.Size() && removed.Size()) {
      ribbon.reset(new ZOVDynRemoveFaceFilletRibbon(first, second, removed));
      if (iForItself) ribbon->SetSegmentationMode(GetTrimSupportMode() == 1 ? 2 : 0);
      switch (ZOVPrtFilletAttributes::Integer(Access().get(), ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode(), 1)) {
        case 4: ribbon->SetRelimitationMode(1); break;
        default: break;
      }
    }
    op.reset(ZOVCreateDynAdvancedFillet(iFactory, iTopData, iInputBody));
    if (!op) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    if (triLevel >= 1) op->SetContinuityLevel(1, 0.0);
    if (level >= 20) op->SetFilletLongPropagation();
    if (ribbon) op->Append(ribbon.get());
    if (!iForItself) op->SetPreviewOption(1);
    std::vector<std::pair<ZOVMathPoint, ZOVMathDirection>> planes;
    LimitingPlanes(planes);
    for (const auto& p : planes) op->AddPointLimit(p.first, p.second);
    op->Run();
    result = op->GetResult();
    if (iForItself && op->HasDraftedFaces()) AddDraftWarning();
    if (store && iForItself && config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, config, store);
    release();
  } catch (ZOVError*) {
    release();
    throw;
  }
  return result;
}
