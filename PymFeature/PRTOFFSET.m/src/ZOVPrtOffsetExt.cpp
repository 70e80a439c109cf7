// The thick surface's data of the part library: the smoothing attributes made when missing, and the
// sub-element skins listed in the feature and aggregated as its children.
#include <memory>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIOffset.h"
#include "ZOVIOffsetSubElemSkin.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtOffset.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSkinServices.h"
#include "ZOVPrtSmoothingServices.h"

// Keeps the offsets of single faces as a list attribute of skin objects, each holding one face
// with its own top and bottom offset. Code that reads the list reaches it through Access(), by
// 1-based index or through Skins(), which narrows the entries to those that answer the skin
// interface. Adding and removing are passed to shared helpers, which receive the feature, the list
// key and what is specific to this kind of skin. No skin is cached in the class, so each call
// reads the list again.
class ZOVPrtOffsetExt : public virtual ZOVIPrtOffset, public ZOVPrtAttrAccess<ZOVPrtOffsetExt> {
  ZOVDeclareClass;

 public:
  HRESULT InitSmoothingAttributes() override;
  void AddSubElemSkin(ZOVISpecObject_var& iFace, double iTop, double iBottom) override;
  void RemoveSubElemSkin(ZOVISpecObject_var iFace) override;
  // The list is allocated here and not kept, so it belongs to the caller. Skins without a face are
  // skipped, so a position can differ from the skin's index: with three skins and no face on the
  // second, the third one's face comes second.
  ZOVListValZOVISpecObject_var* GetSubElemSkinFaces() override {
    auto* faces = new ZOVListValZOVISpecObject_var;
    for (const ZOVIOffsetSubElemSkin_var& skin : Skins())
      if (ZOVISpecObject_var face = skin->GetInitFace()) faces->Append(face);
    return faces;
  }
  // Counts the raw list entries, even those Skins() would drop, so it matches the upper bound of
  // the index in GetOffsetFaceAndParms.
  int GetSubElemSkinCount() override {
    ZOVISpecAttrAccess_var access = Access();
    return access ? access->GetListSize(SkinKey()) : 0;
  }
  void GetOffsetFaceAndParms(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oTop,
                             ZOVISpecObject_var& oBottom) override;
  HRESULT SetSubElemSkinTangencyPropagation(int iValue) override {
    if (!Access()) return E_FAIL;
    for (const ZOVIOffsetSubElemSkin_var& skin : Skins()) skin->SetTangencyPropagation(iValue);
    return 0;
  }
  // 0 when some skin's propagation is 0, else the last skin's; the caller's value without skins.
  HRESULT GetSubElemSkinTangencyPropagation(int& oValue) override {
    if (!Access()) return E_FAIL;
    for (const ZOVIOffsetSubElemSkin_var& skin : Skins()) {
      // The skin's getter writes 0 before it reads, so a skin that cannot be read counts as 0 and
      // ends the loop. Values 1, 0, 1 stop at the second skin.
      skin->GetTangencyPropagation(oValue);
      if (oValue == 0) break;
    }
    return 0;
  }

  // The offset parameters of the last skin; both null without skins.
  void GetLastSubElemSkinParms(ZOVIVogParm_var& oTop, ZOVIVogParm_var& oBottom);

 private:
  static ZOVISpecAttrKey* SkinKey() { return ZOVKeySetPym::GetKeyThickSurfaceThickSurfaceSubElemSkin(); }
  // The order is relied on: GetLastSubElemSkinParms takes entry 0 as the top offset and entry 1 as
  // the bottom one.
  static std::vector<ZOVISpecAttrKey*> ParmKeys() {
    return {ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTopOffset(), ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinBotOffset()};
  }
  ZOVListValZOVISpecObject_var SkinObjects() {
    ZOVListValZOVISpecObject_var list;
    if (ZOVISpecAttrAccess_var access = Access())
      for (int i = 1; i <= access->GetListSize(SkinKey()); ++i) list.Append(access->GetSpecObject(SkinKey(), i));
    return list;
  }
  std::vector<ZOVIOffsetSubElemSkin_var> Skins() {
    std::vector<ZOVIOffsetSubElemSkin_var> skins;
    for (const ZOVISpecObject_var& s : SkinObjects())
      if (ZOVIOffsetSubElemSkin_var skin = ZOVIOffsetSubElemSkin_var(s.get())) skins.push_back(skin);
    return skins;
  }
};

ZOVImplementClass(ZOVPrtOffsetExt, DataExtension, ZOVIPrtOffset, "ThickSurface");
ZOVImplementBOA(ZOVIPrtOffset, ZOVPrtOffsetExt);

HRESULT ZOVPrtOffsetExt::InitSmoothingAttributes() {
  ZOVIOffset_var offset(GetImpl());
  ZOVIVogParm_var existing;
  // The maximum deviation parameter alone decides: once it exists, the other two attributes are
  // not looked at and nothing is created.
  if (offset && SUCCEEDED(offset->GetMaxDeviationParm(existing)) && existing) return 0;
  return ZOVPrtInitSmoothingAttributes(ZOVISpecObject_var(GetImpl()), ZOVKeySetPym::GetKeyThickSurfaceSmoothing(),
                                       ZOVKeySetPym::GetKeyThickSurfaceMaxDeviation(),
                                       ZOVKeySetPym::GetKeyThickSurfaceConstantThickness());
}

void ZOVPrtOffsetExt::GetOffsetFaceAndParms(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oTop,
                                            ZOVISpecObject_var& oBottom) {
  // Index 0 means the thick surface itself: its own two offset parameters are returned and oFace
  // stays as the caller passed it.
  if (iIndex == 0) {
    ZOVIOffset_var offset(GetImpl());
    if (!offset) return;
    oTop = ZOVISpecObject_var(offset->GetTopOffsetParm().get());
    oBottom = ZOVISpecObject_var(offset->GetBotOffsetParm().get());
    return;
  }
  ZOVISpecAttrAccess_var access = Access();
  // Skins count from 1. With two skins, index 3 returns here and leaves all three outputs
  // unchanged, so callers should pass them in empty.
  if (!access || iIndex < 1 || iIndex > access->GetListSize(SkinKey())) return;
  ZOVISpecObject_var skinObject = access->GetSpecObject(SkinKey(), iIndex);
  if (ZOVIOffsetSubElemSkin_var skin = ZOVIOffsetSubElemSkin_var(skinObject.get())) oFace = skin->GetInitFace();
  ZOVISpecAttrAccess_var skinAccess(skinObject.get());
  oTop = GetHeldObject(skinAccess, ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTopOffset());
  oBottom = GetHeldObject(skinAccess, ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinBotOffset());
}

void ZOVPrtOffsetExt::GetLastSubElemSkinParms(ZOVIVogParm_var& oTop, ZOVIVogParm_var& oBottom) {
  std::vector<ZOVIVogParm_var> last = ZOVPrtLastSkinParms(Access(), SkinKey(), ParmKeys());
  oTop = last[0];
  oBottom = last[1];
}

void ZOVPrtOffsetExt::AddSubElemSkin(ZOVISpecObject_var& iFace, double iTop, double iBottom) {
  if (!iFace) return;
  // The first callback creates the skin object and the second fills in its face and offsets. The
  // second captures the arguments by reference, so it is valid only during this call.
  ZOVPrtAddNumberedSkin(
      ZOVISpecObject_var(GetImpl()), SkinKey(), ParmKeys(),
      [](ZOVIPrtFactory* iFactory) { return iFactory->CreateOffsetSubElemSkin(); },
      [&](const ZOVISpecObject_var& iSkin) {
        if (ZOVIOffsetSubElemSkin_var skin = ZOVIOffsetSubElemSkin_var(iSkin.get())) {
          skin->SetInitFace(iFace);
          skin->SetTopOffset(iTop);
          skin->SetBotOffset(iBottom);
        }
      });
}

void ZOVPrtOffsetExt::RemoveSubElemSkin(ZOVISpecObject_var iFace) {
  ZOVPrtRemoveSkinOfFace<ZOVIOffsetSubElemSkin_var>(ZOVISpecObject_var(GetImpl()), SkinKey(), iFace);
}
