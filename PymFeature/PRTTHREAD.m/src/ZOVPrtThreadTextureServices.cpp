// The thread texture: picture, effect in the part's rendering bag, threaded faces showing it.
#include "ZOVPrtThreadTextureServices.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "ZOVEnvironment.h"
#include "ZOVGraphicMaterial.h"
#include "ZOVIMmiRBag.h"
#include "ZOVIModelEvents.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIRmaPartEffects.h"
#include "ZOVISpecObject.h"
#include "ZOVIPrtThread.h"
#include "ZOVIThread.h"
#include "ZOVMfModel.h"
#include "ZOVMmlDefaultVisProperties.h"
#include "ZOVPixelImage.h"
#include "ZOVPrtBuildHooks.h"
#include "ZOVPrtSettingsReaders.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadMappingOperator.h"
#include "ZOVPrtThreadTextureData.h"
#include "ZOVTexturePixelImage.h"

namespace {

const int kEffectType = 1;
// Compared with a size in bits, since the picture size is worked out from the bits per pixel.
const long long kPictureBudget = 80000000;

bool IsHole(const ZOVISpecObject_var& iFeature) { return ZOVINewHole_var(iFeature.get()) != NULL_var; }

// False for a feature that is not a hole, such as a thread. A hole whose thread type cannot be
// read counts as unthreaded.
bool IsUnthreadedHole(const ZOVISpecObject_var& iFeature) {
  ZOVINewHole_var hole(iFeature.get());
  int threaded = 0;
  return hole && (FAILED(hole->GetThreadType(threaded)) || threaded == 0);
}

ZOVBaseUnknown* PartOf(const ZOVISpecObject_var& iFeature) {
  ZOVSpecObject* part = iFeature ? ZOVMfModel::PartOf(iFeature.get()) : nullptr;
  return part ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)) : nullptr;
}

ZOVIRmaPartEffects_var PartEffects(ZOVBaseUnknown* iPart) {
  ZOVIMmiRBag_var bag;
  if (!iPart || FAILED(ZOVMmlDefaultVisProperties::GetOrCreateRenderingBag(iPart, bag))) return ZOVIRmaPartEffects_var();
  return ZOVIRmaPartEffects_var(bag.get());
}

// The feature's viewers are told it changed (a redraw).
void AnnounceChange(const ZOVISpecObject_var& iFeature) {
  ZOVIModelEvents_var events(iFeature.get());
  if (!events) return;
  // The modification is sent on the feature itself; ComputeThreadTapTextureEffect tells the part
  // separately about its material.
  ZOVModify modify(iFeature->GetImpl(), ZOVBaseUnknown::ClassId(), 1);
  events->Dispatch(modify);
}

// Head (length above the threaded zone) and cut (what it takes off the thread depth) of a hole.
void HoleHeadAndCut(const ZOVPrtHoleTextureData& iHole, double& oHead, double& oCut) {
  // Holes of the types not handled below keep 0 for both, so their whole depth is threaded
  // support.
  oHead = oCut = 0.0;
  if (iHole.type == 2) {
    // A counterbore shortens the covered length but takes nothing off the thread depth.
    oHead = iHole.counterboreDepth;
  } else if (iHole.type == 3) {
    if (iHole.sinkMode == 0 || iHole.sinkMode == 1) {
      oHead = iHole.sinkDepth;
    } else if (iHole.sinkMode == 2) {
      // This mode gives a diameter and an angle instead of a depth, so the height is worked out:
      // 20 down to 10 at 90 degrees is 5. If that fails, head and cut stay 0.
      ZOVPrtConeHeight(iHole.sinkDiameter, iHole.diameter, iHole.sinkAngle, oHead);
    }
    oCut = oHead;
  } else if (iHole.type == 4 && iHole.drilled) {
    // The mode decides which diameter the cone starts from, and also whether the head is taken off
    // the thread depth. In mode 1, with a sink diameter of 16, a hole of 10, 90 degrees and a
    // drill depth of 4, the head is 3 + 4 = 7 and the cut is 0.
    const double wide = iHole.drillMode == 1 ? iHole.drillSinkDiameter : iHole.drillDiameter;
    double cone = 0.0;
    if (!ZOVPrtConeHeight(wide, iHole.diameter, iHole.drillAngle, cone)) return;
    oHead = cone + iHole.drillDepth;
    if (iHole.drillMode != 1) oCut = oHead;
  }
}

// The base picture, found in the graphic path list; null when it cannot be found or read.
ZOVPixelImage* LoadBasePicture() {
  ZOVUnicodeString paths, file;
  if (!ZOVGetEnvValue("ZOVGraphicPath", paths) || paths.GetLengthInChar() == 0) return nullptr;
  if (FAILED(ZOVFindPath("texture_init.PNG", paths, file))) return nullptr;
  return ZOVPixelImage::CreateFromFile(file.ConvertToChar(), 1, 0);
}

// The environment value divides the budget, so a larger value gives a smaller picture: 4 leaves
// 20000000. Text that is not a number reads as 0 and keeps the full budget.
long long PictureBudget() {
  ZOVUnicodeString text;
  if (!ZOVGetEnvValue("PRT_PICTURE_THREAD_SIZE", text)) return kPictureBudget;
  long n = std::strtol(text.ConvertToChar(), nullptr, 10);
  // A negative divisor would give a negative budget: it keeps the budget like 0 does.
  return n > 0 ? kPictureBudget / n : kPictureBudget;
}

// The identifier the feature keeps (owned by the caller), or null.
std::unique_ptr<ZOVUuid> FeatureUuid(const ZOVIPrtThreadStandard_var& iStandard) {
  return std::unique_ptr<ZOVUuid>(iStandard ? iStandard->GetUuid() : nullptr);
}

}  // namespace

// Makes a white picture one base picture wide and one row of it high per pitch of covered support,
// then lays the base picture into the rows that carry thread. On success the caller owns oPicture;
// on failure it is not written.
HRESULT ComputeTexturePicture(const ZOVISpecObject_var& iFeature, ZOVTexturePixelImage*& oPicture) {
  ZOVIPrtThreadStandard_var standard(iFeature.get());
  if (!iFeature || !standard) return E_FAIL;
  double depth = 0.0, pitch = 0.0;
  standard->GetThreadDepth(depth);
  standard->GetThreadPitch(pitch);
  double covered = 0.0, difference = 0.0;
  bool shifted = false;
  ZOVPrtHoleTextureData hole;
  if (ZOVIPrtThread_var thread = ZOVIPrtThread_var(iFeature.get())) {
    // The support the thread covers and the support beyond its limit: more support than that
    // shortens the stripes, less shifts them down the picture.
    double available = 0.0;
    thread->GetSupportHeight(covered);
    thread->GetSupportLength(available);
    // With a height of 20, a length of 25 and a thread depth of 20, the difference is 5 and the
    // depth becomes 15. With a length of 17 it is -3, the depth stays and the stripes are shifted.
    difference = available - covered;
    if (difference < 0.0)
      shifted = true;
    else
      depth -= difference;
  } else if (ZOVPrtReadHoleTextureData(iFeature, hole)) {
    double head = 0.0, cut = 0.0;
    HoleHeadAndCut(hole, head, cut);
    // For a hole depth of 30 and a countersink of 5 the covered length is 25, and a thread depth
    // of 20 drops to 15.
    covered = hole.depth - head;
    depth -= cut;
  }
  // No positive, finite number of rows: no picture.
  if (!(pitch > 0.0) || !(covered > 0.0) || !std::isfinite(covered / pitch) || !std::isfinite(depth / pitch))
    return E_FAIL;
  // Rounded up, so a started pitch gets a full row: 25 over a pitch of 1.5 gives 17 rows, and a
  // shift of 3 gives 2.
  const long long rows = (long long)std::ceil(covered / pitch);
  const long long stripes = (long long)std::ceil(depth / pitch);
  const long long shiftRows = shifted ? (long long)std::ceil(std::fabs(difference) / pitch) : 0;

  ZOVPixelImage* base = LoadBasePicture();
  if (!base) return E_FAIL;
  int w = 0, h = 0;
  base->GetSize(w, h);
  const long long budget = PictureBudget();
  // For a base picture of 256 by 256 at 24 bits, one row is 1572864 bits. 50 rows make 78643200
  // and stay under the default budget; 51 make 80216064 and are zoomed.
  const long long size = (long long)base->GetBitsPerPixel() * w * h * rows;
  // Past the budget the picture is zoomed down; it is then made from zoomed copies so that the
  // full-size picture of a very fine pitch is never allocated.
  ZOVPixelImage* unit = base;
  if (size >= budget) {
    unit = base->CreateZoomedImage((float)((double)budget / (double)size), 2);
    if (!unit) {
      base->Release();
      return E_FAIL;
    }
    // Everything below places copies of unit, so width and height have to be those of the zoomed
    // picture from here on.
    unit->GetSize(w, h);
  }
  // Pixel heights are passed on as int, so the product is limited while it is still a long long.
  // From here on each exit has to release the base picture, and unit only when it is a separate
  // one.
  if ((long long)h * rows > (1LL << 30)) {
    if (unit != base) unit->Release();
    base->Release();
    return E_FAIL;
  }
  auto* picture = new ZOVPixelImage(w, (int)(h * rows), ZOVPixelImage::RGB);
  if (picture->GetFormat() != ZOVPixelImage::RGB) {
    picture->Release();
    if (unit != base) unit->Release();
    base->Release();
    return E_FAIL;
  }
  unsigned char* pixels = picture->GetPixelsToModify();
  // Three bytes for each pixel, all 255: rows that get no copy stay white.
  std::fill(pixels, pixels + (size_t)w * h * rows * 3, (unsigned char)255);
  const long long offset = h * shiftRows;
  // The second condition keeps each copy inside the picture. With a height of 64 and a shift of 2
  // rows, the first copy lands at 128. A negative number of stripes places none.
  for (long long i = 0; i <= stripes && i * h + offset < h * rows; ++i)
    picture->InsertPixelImage(*unit, 0, (int)(i * h + offset), 0);
  oPicture = new ZOVTexturePixelImage(picture);
  // The texture image has been made from the picture, so the reference held here is given up.
  picture->Release();
  if (unit != base) unit->Release();
  base->Release();
  return S_OK;
}

// Replaces the feature's texture from scratch: the old effect goes, a new one is created under a
// fresh identifier, its material gets the picture, and each threaded face is told to show it.
HRESULT ComputeThreadTapTextureEffect(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return E_FAIL;
  ZOVBaseUnknown* part = PartOf(iFeature);
  if (!part) return E_FAIL;
  ZOVIPrtThreadStandard_var standard(iFeature.get());
  if (!standard || IsUnthreadedHole(iFeature)) return E_FAIL;
  HRESULT status = E_FAIL;
  // The old effect has to go first, because the feature's identifier is the link to it and SetUuid
  // below replaces that identifier.
  if (FeatureUuid(standard)) status = ResetThreadTapTextureEffect(iFeature);

  ZOVListValZOVBaseUnknown_var faces;
  ZOVPrtThreadedFaces(iFeature, faces);
  int red = 0, green = 0, blue = 0;
  // The colour comes from the first threaded face alone and serves for the whole material. Without
  // a face or a readable colour it stays black.
  if (faces.Size() > 0) {
    ZOVIVisProperties_var first = ZOVMmlDefaultVisProperties::GetFaceProperties(ZOVIBRepAccess_var(faces[1].get()));
    ZOVVisPropertiesValues values;
    if (first && SUCCEEDED(first->GetPropertiesAtt(values, ZOVVPColor, 0, 0, 0))) values.GetColor(red, green, blue);
  }
  const float r = red / 255.0f, g = green / 255.0f, b = blue / 255.0f;

  ZOVIRmaPartEffects_var effects = PartEffects(part);
  if (!effects) return status;
  const ZOVUuid id = ZOVUuid::Generate();
  if (SUCCEEDED(effects->CreateEffect(kEffectType, id))) standard->SetUuid(&id);
  ZOVGraphicMaterial* material = nullptr;
  effects->GetMaterial(id, material);

  ZOVTexturePixelImage* picture = nullptr;
  if (FAILED(ComputeTexturePicture(iFeature, picture)) || !picture) {
    // The effect and the identifier are already stored at this point, so both are taken back.
    // Otherwise the feature would count as textured without having a picture.
    effects->RemoveEffect(id);
    standard->ResetUuid();
    return E_FAIL;
  }
  if (material) {
    auto* mapping = new ZOVPrtThreadMappingOperator();
    // The mapping is prepared from the feature before the material gets it; the reference held
    // here is dropped right after.
    mapping->Initialize(iFeature);
    material->SetMappingOperator(mapping);
    mapping->Release();
    material->SetTextureFunction(1);
    material->SetTexture(picture);
    // The material has taken the picture over, so the pointer is cleared and the delete below does
    // nothing. Without a material that delete frees it.
    picture = nullptr;
    material->SetColor(0, r, g, b);
    material->SetColor(1, r, g, b);
    material->SetColor(2, 1.0f, 1.0f, 1.0f);
    material->SetCoefficient(4, 1.0f);
    material->SetCoefficient(2, 1.0f);
    material->SetCoefficient(5, 0.0f);
  }
  delete picture;

  ZOVVisPropertiesValues effect;
  // The faces carry the identifier as text, the same form RemoveTextureEffect uses to find them
  // again in the bag.
  effect.SetEffectID(id.ToText());
  for (int i = 1; i <= faces.Size(); ++i) {
    ZOVIVisProperties_var properties =
        ZOVMmlDefaultVisProperties::GetFaceProperties(ZOVIBRepAccess_var(faces[i].get()));
    status = properties ? properties->SetPropertiesAtt(effect, ZOVVPInheritance, 0, 0, 0) : E_FAIL;
  }
  if (ZOVIModelEvents_var events = ZOVIModelEvents_var(part)) {
    ZOVModifyVisMaterial changed(part, material, 1);
    events->Dispatch(changed);
    status = S_OK;
  }
  AnnounceChange(iFeature);
  return status;
}

namespace {

// Takes the feature's effect away: the faces that show it (found in the bag: the threaded faces
// of now may differ from those that were given it), the effect, the feature's identifier.
HRESULT RemoveTextureEffect(const ZOVISpecObject_var& iFeature) {
  ZOVIRmaPartEffects_var effects = PartEffects(PartOf(iFeature));
  if (!effects) return E_FAIL;
  ZOVIPrtThreadStandard_var standard(iFeature.get());
  std::unique_ptr<ZOVUuid> id = FeatureUuid(standard);
  if (!id) return E_FAIL;
  ZOVIMmiRBag_var bag(effects.get());
  ZOVListValZOVUnicodeString shown;
  // Without a bag the list stays empty, so the loop below does not touch the null handle.
  if (bag) bag->ListFacesOfEffect(id->ToText(), shown);
  for (int i = 1; i <= shown.Size(); ++i) bag->ResetFaceProperties(shown[i], ZOVVPInheritance);
  effects->RemoveEffect(*id);
  // The identifier goes last, after the faces and the effect have been found through it. The local
  // copy in id is a separate object owned by this method.
  standard->ResetUuid();
  AnnounceChange(iFeature);
  return S_OK;
}

}  // namespace

HRESULT ResetThreadTapTextureEffect(const ZOVISpecObject_var& iFeature) {
  // A hole without a thread is refused here; ZOVPrtRefreshThreadTexture calls RemoveTextureEffect
  // directly for that case.
  if (!iFeature || IsUnthreadedHole(iFeature)) return E_FAIL;
  return RemoveTextureEffect(iFeature);
}

HRESULT IsVizualisationTextureAlreadyCreated(const ZOVISpecObject_var& iFeature, int& oCreated) {
  if (!iFeature) return E_FAIL;
  oCreated = 0;
  // A hole that lost its thread reports 0 even while it still keeps an identifier.
  if (IsUnthreadedHole(iFeature)) return S_OK;
  // The identifier is the only sign looked at; neither the effect nor the faces are checked.
  if (FeatureUuid(ZOVIPrtThreadStandard_var(iFeature.get()))) oCreated = 1;
  return S_OK;
}

HRESULT RetrieveHoleFace(const ZOVISpecObject_var& iFeature, ZOVListValZOVBaseUnknown_var& ioFaces) {
  // For holes only: a feature that also answers as a thread is turned away, since its faces come
  // from its support.
  if (!iFeature || !IsHole(iFeature) || ZOVIThread_var(iFeature.get())) return E_FAIL;
  return ZOVPrtThreadedFaces(iFeature, ioFaces);
}

// With the switch on, any object that is not a hole gives 1, so it is up to the caller to pass
// only threads and holes. A hole gives 1 only when its thread type can be read and is not 0.
int ZOVPrtThreadGraphicCond(ZOVBaseUnknown* iObject) {
  if (!ZOVPrtSwitch(ZOVSwitch_prt_thread_symbolic_view)) return 0;
  ZOVINewHole_var hole(iObject);
  if (!hole) return 1;
  int threaded = 0;
  return SUCCEEDED(hole->GetThreadType(threaded)) && threaded != 0 ? 1 : 0;
}

// Brings the texture in line with the feature after a build. With the option on it is made anew
// each time, as depth, pitch or faces may have changed; with the option off an existing one is
// taken away. Features without the thread standard interface are left alone.
void ZOVPrtRefreshThreadTexture(const ZOVISpecObject_var& iFeature) {
  if (!iFeature || !ZOVPrtSwitch(ZOVSwitch_prt_thread_symbolic_view)) return;
  if (!ZOVIPrtThreadStandard_var(iFeature.get())) return;
  // A hole no longer threaded keeps no effect it had.
  if (IsUnthreadedHole(iFeature)) {
    RemoveTextureEffect(iFeature);
    return;
  }
  int option = 0;
  RetrieveThreadTapVisuOption(option);
  if (option) {
    ComputeThreadTapTextureEffect(iFeature);
    return;
  }
  int created = 0;
  IsVizualisationTextureAlreadyCreated(iFeature, created);
  if (created) ResetThreadTapTextureEffect(iFeature);
}

// Every contour-based build refreshes the texture of the feature it built.
static const bool kRefreshAfterBuild = ZOVPrtBuildHooks::AddAfterBuild(&ZOVPrtRefreshThreadTexture);
