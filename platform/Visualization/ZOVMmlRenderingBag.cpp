// Keeps a part's rendering effects and the properties of its faces in two maps, and hands out
// small objects that read and write one face's entries. A face leads to its feature, the feature
// to its part, and the part to its bag; the object made from these keeps the bag, the face's key
// and the feature. The two maps are independent: creating or removing an effect changes no face
// entry, and a face refers to its effect only by the identifier text in its type 11 values.
#define ZOV_FRAMEWORK_NAME "Visualization"
// The rendering bag kept with each part, and the face properties handed out on its behalf.
#include <map>
#include <memory>
#include <utility>

#include "ZOVIMmiRBag.h"
#include "ZOVIRmaPartEffects.h"
#include "ZOVISpecObject.h"
#include "ZOVMfModel.h"
#include "ZOVMmlDefaultVisProperties.h"

class ZOVMmlRenderingBag : public virtual ZOVIMmiRBag, public virtual ZOVIRmaPartEffects {
  ZOVDeclareClass;

 public:
  // --- ZOVIRmaPartEffects
  HRESULT CreateEffect(int iType, const ZOVUuid& iId) override {
    std::string key = iId.ToText().str();
    // A null or already used identifier is refused before anything is stored, so a material
    // pointer handed out earlier is not replaced by a second creation.
    if (iId.IsNull() || _effects.count(key)) return E_FAIL;
    _effects[key] = Effect{iType, std::make_unique<ZOVGraphicMaterial>()};
    return S_OK;
  }
  HRESULT GetMaterial(const ZOVUuid& iId, ZOVGraphicMaterial*& oMaterial) override {
    auto it = _effects.find(iId.ToText().str());
    // The pointer is borrowed and stays good while other effects come and go, because each
    // material is allocated apart from the map; it ends with RemoveEffect or with the bag.
    oMaterial = it == _effects.end() ? nullptr : it->second.material.get();
    return oMaterial ? S_OK : E_FAIL;
  }
  HRESULT RemoveEffect(const ZOVUuid& iId) override { return _effects.erase(iId.ToText().str()) ? S_OK : E_FAIL; }
  int GetEffectCount() override { return (int)_effects.size(); }
  int GetEffectType(const ZOVUuid& iId) override {
    auto it = _effects.find(iId.ToText().str());
    return it == _effects.end() ? -1 : it->second.type;
  }

  // --- ZOVIMmiRBag
  HRESULT GetFaceProperties(const ZOVUnicodeString& iFace, int iType, ZOVVisPropertiesValues& oValues) override {
    auto it = _faces.find({iFace.str(), iType});
    // oValues is left as it was when there is no entry, and the failure is what makes
    // ZOVMmlFaceProperties turn to the feature's colour.
    if (it == _faces.end()) return E_FAIL;
    oValues = it->second;
    return S_OK;
  }
  HRESULT SetFaceProperties(const ZOVUnicodeString& iFace, int iType, const ZOVVisPropertiesValues& iValues) override {
    ZOVVisPropertiesValues& v = _faces[{iFace.str(), iType}];
    v = iValues;
    // The stored type follows the key whatever the caller filled in: values with type -1 saved
    // under 11 read back as type 11.
    v.type = iType;
    return S_OK;
  }
  HRESULT ResetFaceProperties(const ZOVUnicodeString& iFace, int iType) override {
    return _faces.erase({iFace.str(), iType}) ? S_OK : E_FAIL;
  }
  HRESULT ListFacesOfEffect(const ZOVUnicodeString& iEffect, ZOVListValZOVUnicodeString& ioFaces) override {
    // Scans every entry, since the map is ordered by face and not by effect; matches are appended
    // to what the list already holds, and finding none is still S_OK.
    for (const auto& f : _faces)
      if (f.first.second == ZOVVPInheritance && f.second.effectId == iEffect) ioFaces.Append(f.first.first.c_str());
    return S_OK;
  }

 private:
  struct Effect {
    int type = 0;
    std::unique_ptr<ZOVGraphicMaterial> material;
  };
  std::map<std::string, Effect> _effects;
  // Keyed by face and property type, so a face with a colour and an effect has two entries, each
  // set and reset without touching the other.
  std::map<std::pair<std::string, int>, ZOVVisPropertiesValues> _faces;
};

ZOVImplementClass(ZOVMmlRenderingBag, DataExtension, ZOVBaseUnknown, "MechanicalPart");
ZOVImplementBOA(ZOVIMmiRBag, ZOVMmlRenderingBag);
ZOVImplementBOA(ZOVIRmaPartEffects, ZOVMmlRenderingBag);

namespace {

// The properties of one face, read and written in its part's bag; colour falls back on the
// feature's own properties.
class ZOVMmlFaceProperties : public virtual ZOVIVisProperties {
 public:
  ZOVMmlFaceProperties(const ZOVIMmiRBag_var& iBag, const ZOVUnicodeString& iKey, const ZOVISpecObject_var& iFeature)
      : _bag(iBag), _key(iKey), _feature(iFeature) {}
  HRESULT GetPropertiesAtt(ZOVVisPropertiesValues& oValues, int iType, int iArgument, int iFlag1, int iFlag2) override {
    if (SUCCEEDED(_bag->GetFaceProperties(_key, iType, oValues))) return S_OK;
    // Only colour has a fallback; a face without an effect entry fails for type 11. The feature is
    // asked with argument 1, the whole feature, in place of the caller's iArgument.
    if (iType != ZOVVPColor) return E_FAIL;
    ZOVIVisProperties_var own(_feature.get());
    return own ? own->GetPropertiesAtt(oValues, iType, 1, iFlag1, iFlag2) : E_FAIL;
  }
  HRESULT SetPropertiesAtt(const ZOVVisPropertiesValues& iValues, int iType, int, int, int) override {
    return _bag->SetFaceProperties(_key, iType, iValues);
  }
  // Drops the face's own entry, so a later colour read gives the feature's colour again; E_FAIL
  // when the face had none of that type.
  HRESULT ResetPropertiesAtt(int iType, int, int, int) override { return _bag->ResetFaceProperties(_key, iType); }
  ZOVIVisPropertiesAbstract* GetPropertyOwner(int, int, unsigned int) override {
    // The caller receives one reference and must release it.
    AddRef();
    return this;
  }
  int GetPropertyType() override { return ZOVVPInheritance; }
  HRESULT SetPropertyType(int) override { return E_FAIL; }

 private:
  ZOVIMmiRBag_var _bag;
  ZOVUnicodeString _key;
  ZOVISpecObject_var _feature;
};

}  // namespace

HRESULT ZOVMmlDefaultVisProperties::GetOrCreateRenderingBag(ZOVBaseUnknown* iPart, ZOVIMmiRBag_var& oBag) {
  // Cleared first, so that a failure leaves the caller a null bag and not an earlier one.
  oBag = ZOVIMmiRBag_var();
  ZOVSpecObject* part = iPart ? ZOVMfModel::PartOf(iPart) : nullptr;
  if (!part) return E_FAIL;
  oBag = ZOVIMmiRBag_var(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)));
  return oBag ? S_OK : E_FAIL;
}

ZOVUnicodeString ZOVMmlDefaultVisProperties::FaceKey(const ZOVIBRepAccess_var& iFace) {
  ZOVISpecObject_var feature = iFace ? iFace->GetFeature() : ZOVISpecObject_var();
  // Without a feature the key is empty; otherwise feature "A" and cell "B" give "A|B". Entries are
  // found by these names alone, so reading needs the same names as writing.
  if (!feature) return ZOVUnicodeString();
  return ZOVUnicodeString(feature->GetName().str() + "|" + iFace->GetCellName().str());
}

ZOVIVisProperties_var ZOVMmlDefaultVisProperties::GetFaceProperties(const ZOVIBRepAccess_var& iFace) {
  ZOVISpecObject_var feature = iFace ? iFace->GetFeature() : ZOVISpecObject_var();
  ZOVIMmiRBag_var bag;
  if (!feature || FAILED(GetOrCreateRenderingBag(feature.get(), bag))) return ZOVIVisProperties_var();
  ZOVIVisProperties_var properties;
  properties.Attach(new ZOVMmlFaceProperties(bag, FaceKey(iFace), feature));
  return properties;
}
