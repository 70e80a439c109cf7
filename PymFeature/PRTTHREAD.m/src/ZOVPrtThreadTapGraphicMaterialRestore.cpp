// Remakes the thread texture of a thread or threaded hole when its display is restored and the
// material it finds is out of date (no texture when the setting asks for one, or another picture).
#include <memory>

#include "ZOVEnvironment.h"
#include "ZOVGraphicMaterial.h"
#include "ZOVIMmiRBag.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIRmaComputeEffectGraphicMaterial.h"
#include "ZOVIRmaPartEffects.h"
#include "ZOVISpecObject.h"
#include "ZOVMfModel.h"
#include "ZOVMmlDefaultVisProperties.h"
#include "ZOVPrtSettingsReaders.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVTexturePixelImage.h"

// Checks on restore whether the feature's stored material still fits, and if not computes its
// thread texture or resets it, as the visualisation setting asks. The stored material is found
// through the part's rendering bag under the identifier of the feature's thread standard, and its
// texture is compared with a freshly computed picture. Batch mode 2 returns S_OK before any of
// this.
class ZOVPrtThreadTapGraphicMaterialRestore : public virtual ZOVIRmaComputeEffectGraphicMaterial {
  ZOVDeclareClass;

 public:
  HRESULT ComputeEffectGraphicMaterial() override {
    ZOVISpecObject_var feature(GetImpl());
    int option = 0;
    // A setting that cannot be read counts as 0, no texture.
    if (FAILED(RetrieveThreadTapVisuOption(option))) option = 0;
    if (ZOVSysGetBatchMode() == 2) return S_OK;
    // E_FAIL here means that nothing had to be redone.
    if (!NeedsRedo(feature, option)) return E_FAIL;
    return option == 1 ? ComputeThreadTapTextureEffect(feature) : ResetThreadTapTextureEffect(feature);
  }

 private:
  static bool NeedsRedo(const ZOVISpecObject_var& iFeature, int iOption) {
    // Any missing link on the way to the stored material, from the part to the material itself,
    // counts as out of date.
    ZOVSpecObject* part = iFeature ? ZOVMfModel::PartOf(iFeature.get()) : nullptr;
    ZOVIMmiRBag_var bag;
    if (!part || FAILED(ZOVMmlDefaultVisProperties::GetOrCreateRenderingBag(
                     static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)), bag)))
      return true;
    ZOVIRmaPartEffects_var effects(bag.get());
    if (!effects) return true;
    ZOVTexturePixelImage* raw = nullptr;
    ComputeTexturePicture(iFeature, raw);
    // Takes ownership at once, so the picture is deleted on every return below.
    std::unique_ptr<ZOVTexturePixelImage> picture(raw);
    ZOVIPrtThreadStandard_var standard(iFeature.get());
    std::unique_ptr<ZOVUuid> id(standard ? standard->GetUuid() : nullptr);
    ZOVGraphicMaterial* material = nullptr;
    if (!id || FAILED(effects->GetMaterial(*id, material)) || !material) return true;
    // A stored texture is current only if a new picture could be computed and equals it.
    if (material->GetTexture()) return !(picture && material->GetTexture()->IsEqual(*picture));
    // A material without texture is out of date only when the setting asks for one.
    return iOption == 1;
  }
};

ZOVImplementClassExtending(ZOVPrtThreadTapGraphicMaterialRestore, BOAImplementation,
                           ZOVIRmaComputeEffectGraphicMaterial, "Thread", "Hole");
ZOVImplementBOA(ZOVIRmaComputeEffectGraphicMaterial, ZOVPrtThreadTapGraphicMaterialRestore);
ZOVImplementConditional("ZOVPrtThreadTapGraphicMaterialRestore", ZOVIRmaComputeEffectGraphicMaterial,
                        ZOVPrtThreadGraphicCond);
