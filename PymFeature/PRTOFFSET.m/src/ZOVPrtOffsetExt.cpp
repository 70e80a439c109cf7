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
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSmoothingServices.h"

class ZOVPrtOffsetExt : public virtual ZOVIPrtOffset {
  ZOVDeclareClass;

 public:
  HRESULT InitSmoothingAttributes() override;
  void AddSubElemSkin(ZOVISpecObject_var& iFace, double iTop, double iBottom) override;
  void RemoveSubElemSkin(ZOVISpecObject_var iFace) override;
  ZOVListValZOVISpecObject_var* GetSubElemSkinFaces() override {
    auto* faces = new ZOVListValZOVISpecObject_var;
    for (const ZOVIOffsetSubElemSkin_var& skin : Skins())
      if (ZOVISpecObject_var face = skin->GetInitFace()) faces->Append(face);
    return faces;
  }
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
      skin->GetTangencyPropagation(oValue);
      if (oValue == 0) break;
    }
    return 0;
  }

  // The offset parameters of the last skin; both null without skins.
  void GetLastSubElemSkinParms(ZOVIVogParm_var& oTop, ZOVIVogParm_var& oBottom);

 private:
  static ZOVISpecAttrKey* SkinKey() { return ZOVKeySetPym::GetKeyThickSurfaceThickSurfaceSubElemSkin(); }
  ZOVISpecAttrAccess_var Access() { return ZOVISpecAttrAccess_var(GetImpl()); }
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
  if (offset && SUCCEEDED(offset->GetMaxDeviationParm(existing)) && existing) return 0;
  return ZOVPrtInitSmoothingAttributes(ZOVISpecObject_var(GetImpl()), ZOVKeySetPym::GetKeyThickSurfaceSmoothing(),
                                       ZOVKeySetPym::GetKeyThickSurfaceMaxDeviation(),
                                       ZOVKeySetPym::GetKeyThickSurfaceConstantThickness());
}

void ZOVPrtOffsetExt::GetOffsetFaceAndParms(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oTop,
                                            ZOVISpecObject_var& oBottom) {
  if (iIndex == 0) {
    ZOVIOffset_var offset(GetImpl());
    if (!offset) return;
    oTop = ZOVISpecObject_var(offset->GetTopOffsetParm().get());
    oBottom = ZOVISpecObject_var(offset->GetBotOffsetParm().get());
    return;
  }
  ZOVISpecAttrAccess_var access = Access();
  if (!access || iIndex < 1 || iIndex > access->GetListSize(SkinKey())) return;
  ZOVISpecObject_var skinObject = access->GetSpecObject(SkinKey(), iIndex);
  if (ZOVIOffsetSubElemSkin_var skin = ZOVIOffsetSubElemSkin_var(skinObject.get())) oFace = skin->GetInitFace();
  ZOVISpecAttrAccess_var skinAccess(skinObject.get());
  oTop = GetHeldObject(skinAccess, ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTopOffset());
  oBottom = GetHeldObject(skinAccess, ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinBotOffset());
}

void ZOVPrtOffsetExt::GetLastSubElemSkinParms(ZOVIVogParm_var& oTop, ZOVIVogParm_var& oBottom) {
  const int count = GetSubElemSkinCount();
  if (count == 0) return;
  ZOVISpecObject_var face, top, bottom;
  GetOffsetFaceAndParms(count, face, top, bottom);
  oTop = ZOVIVogParm_var(top.get());
  oBottom = ZOVIVogParm_var(bottom.get());
}

void ZOVPrtOffsetExt::AddSubElemSkin(ZOVISpecObject_var& iFace, double iTop, double iBottom) {
  ZOVISpecObject_var spec(GetImpl());
  if (!iFace || !spec) return;
  int topNumber = 0, bottomNumber = 0;
  ZOVIVogParm_var lastTop, lastBottom;
  GetLastSubElemSkinParms(lastTop, lastBottom);
  if (lastTop) GetDigitFromParamName(lastTop->GetName(), topNumber);
  if (lastBottom) GetDigitFromParamName(lastBottom->GetName(), bottomNumber);
  ZOVIPrtFactory_var factory(spec->GetFeatContainer().get());
  ZOVISpecObject_var skinObject = factory ? factory->CreateOffsetSubElemSkin() : ZOVISpecObject_var();
  if (ZOVIOffsetSubElemSkin_var skin = ZOVIOffsetSubElemSkin_var(skinObject.get())) {
    skin->SetInitFace(iFace);
    skin->SetTopOffset(iTop);
    skin->SetBotOffset(iBottom);
  }
  if (!skinObject) return;
  if (ZOVISpecAttrAccess_var access = Access()) access->SetSpecObject(SkinKey(), skinObject.get(), 0);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(skinObject);
  GetLastSubElemSkinParms(lastTop, lastBottom);
  ZOVUnicodeString empty;
  if (lastTop) AppendNumToParam(lastTop, empty, topNumber);
  if (lastBottom) AppendNumToParam(lastBottom, empty, bottomNumber);
}

void ZOVPrtOffsetExt::RemoveSubElemSkin(ZOVISpecObject_var iFace) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !iFace) return;
  for (const ZOVISpecObject_var& s : SkinObjects()) {
    ZOVIOffsetSubElemSkin_var skin(s.get());
    if (!skin || skin->GetInitFace() != iFace) continue;
    skin->RemoveInitFace(iFace);
    RemoveAndUnaggregateSpec(access, ZOVIDescendants_var(GetImpl()), s, SkinKey());
    return;
  }
}
