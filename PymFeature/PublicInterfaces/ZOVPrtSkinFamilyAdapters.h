#ifndef ZOVPrtSkinFamilyAdapters_h
#define ZOVPrtSkinFamilyAdapters_h
// Bases of the adapters of the features that offset faces, some of them through skins of their
// own (shell, thickness, thick surface), and of others that read a context or a main input: such
// a feature works on a volume in context 4, and is then a shape, not a solid; its B-rep
// specifications are its faces, then its skins' faces; its skins show under code 2. A family
// member derives from the base with its keys and declares its own class.
#include "ZOVClassMacros.h"
#include "ZOVIInputDescription.h"
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterInputDescription.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtShape3DBehaviorExt.h"

using ZOVPrtKeyOf = ZOVISpecAttrKey* (*)(ZOVISpecAttrAccess*);

// The context of the feature: false without attribute access; an unset context reads 0.
inline bool ZOVPrtReadContext(ZOVBaseUnknown* iImpl, ZOVPrtKeyOf iKey, int& oContext) {
  oContext = 0;
  ZOVISpecAttrAccess_var access(iImpl);
  if (!access) return false;
  int value = 0;
  if (SUCCEEDED(access->GetIntegerValue(iKey(nullptr), value))) oContext = value;
  return true;
}

// The context held under the key, as a context reader.
template <ZOVPrtKeyOf Key>
bool ZOVPrtContextUnder(ZOVBaseUnknown* iImpl, int& oContext) {
  return ZOVPrtReadContext(iImpl, Key, oContext);
}

using ZOVPrtContextReader = bool (*)(ZOVBaseUnknown*, int&);

// Whether the feature works on a volume (context 4).
inline bool ZOVPrtWorksOnVolume(ZOVBaseUnknown* iImpl, ZOVPrtContextReader iRead) {
  int context = 0;
  return iRead(iImpl, context) && context == 4;
}

// A volume in context 4; E_FAIL otherwise and when the context cannot be read.
template <ZOVPrtContextReader Read>
class ZOVPrtVolumeContextBehavior2 : public virtual ZOVIMf3DBehavior2 {
 public:
  HRESULT IsAVolume() override { return ZOVPrtWorksOnVolume(GetImpl(), Read) ? S_OK : E_FAIL; }
};

// A shape and not a solid in context 4; a solid and not a shape otherwise and when the context
// cannot be read.
template <ZOVPrtContextReader Read>
class ZOVPrtVolumeContextBehavior : public ZOVPrtShape3DBehaviorExt {
 public:
  HRESULT IsASolid() override { return ZOVPrtWorksOnVolume(GetImpl(), Read) ? E_FAIL : S_OK; }
  HRESULT IsAShape() override { return ZOVPrtWorksOnVolume(GetImpl(), Read) ? S_OK : E_FAIL; }
};

template <ZOVPrtKeyOf Key>
using ZOVPrtContextBehavior2 = ZOVPrtVolumeContextBehavior2<ZOVPrtContextUnder<Key>>;
template <ZOVPrtKeyOf Key>
using ZOVPrtContextBehavior = ZOVPrtVolumeContextBehavior<ZOVPrtContextUnder<Key>>;

// Input type 1 (modifies its input) unless the feature is a shape whose keep mode is 1, or the
// member's own test says it stands alone; then 0, and the base names no modified feature and no
// main input.
class ZOVPrtSkinFamilyInputDescription : public ZOVPrtAdapterInputDescription {
 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = 1;
    ZOVIMf3DBehavior_var behavior(GetImpl());
    if (!behavior || behavior->IsAShape() < 0) return S_OK;
    int keep = 0;
    ZOVILudFeatureType_var type(GetImpl());
    if ((type && SUCCEEDED(type->GetFeatureKeepMode(keep)) && keep == 1) || StandsAlone()) oType = 0;
    return S_OK;
  }

 protected:
  virtual bool StandsAlone() { return false; }
};

// Input type 1 when the feature has a main input, unless it is a shape kept apart (keep mode 1);
// 0 otherwise.
class ZOVPrtMainInputDescription : public ZOVPrtAdapterInputDescription {
 public:
  HRESULT GetFeatureType(int& oType) override {
    oType = 1;
    ZOVBaseUnknown_var main;
    ComputeMainInput(main);
    ZOVIMf3DBehavior_var behavior(GetImpl());
    ZOVILudFeatureType_var type(GetImpl());
    int keep = 0;
    const bool keptApart = behavior && behavior->IsAShape() >= 0 && type && SUCCEEDED(type->GetFeatureKeepMode(keep)) &&
                           keep == 1;
    if (!main || keptApart) oType = 0;
    return S_OK;
  }
};

// B-rep specifications: the objects under the faces key, then the face of every skin under the
// skins key (Skin: the skin's interface, answering GetInitFace), in attribute order.
template <ZOVPrtKeyOf Faces, ZOVPrtKeyOf Skins, class Skin>
class ZOVPrtSkinFamilyProp : public ZOVPrtAdapterShapeFeatureProperties {
 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var specs;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return specs;
    for (const ZOVISpecObject_var& face : ListUnder(access, Faces(nullptr)))
      if (face) specs.Append(face);
    for (const ZOVISpecObject_var& skinObject : ListUnder(access, Skins(nullptr))) {
      Skin skin(skinObject.get());
      ZOVISpecObject_var face = skin ? skin->GetInitFace() : ZOVISpecObject_var();
      if (face) specs.Append(face);
    }
    return specs;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    for (const ZOVISpecObject_var& spec : GiveMeYourBRepSpecifications())
      if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(spec.get())) ioBReps.Append(brep);
    return S_OK;
  }

 private:
  static ZOVListValZOVISpecObject_var ListUnder(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
    ZOVListValZOVISpecObject_var list;
    if (!iKey || !iAccess->HasAttribute(iKey)) return list;
    const int count = iAccess->GetListSize(iKey);
    for (int i = 1; i <= count; ++i) list.Append(iAccess->GetSpecObject(iKey, i));
    return list;
  }
};

// Children of a skin: its face shown (1), its parameters hidden (0), the rest as any feature's.
class ZOVPrtSkinOwnSVChild : public ZOVPrtAdapterSpecVisibleChild {
 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

// Children of the feature: its face references shown (1), its parameters hidden (0), its skins
// under code 2, the rest as any feature's; E_FAIL without attribute access.
template <ZOVPrtKeyOf Skins>
class ZOVPrtSkinFamilySVChild : public ZOVPrtAdapterSpecVisibleChild {
 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    if (ClassifyKeyedChildAsCode2(Skins(nullptr), access, iChild, oCode) == S_OK) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

#endif
