#ifndef ZOVPrtTriFillet_h
#define ZOVPrtTriFillet_h
// The tritangent fillet's feature object: the face it removes replaced by a round tangent to it and to
// two supports, made by one run of the face-replacing advanced fillet on the body entering the fillet.
#include "ZOVPrtFaceSupportFillet.h"

class ZOVPrtTriFillet : public ZOVPrtFaceSupportFillet {
  ZOVDeclareClass;

 public:
  ZOVPrtTriFillet();
  ~ZOVPrtTriFillet() override;

  // --- ZOVITritangentFillet
  HRESULT GetSupports(ZOVISpecObject_var& oFirst, ZOVISpecObject_var& oSecond, ZOVISpecObject_var& oThird);
  void SetFace1Feature(const ZOVIMfBRepFeature_var& iFace) { SetSupport(Key(0), iFace, Keys()); }
  void SetFace1(const ZOVIMfBRep_var& iFace) { SetSupport(Key(0), iFace, Keys()); }
  void SetFace2Feature(const ZOVIMfBRepFeature_var& iFace) { SetSupport(Key(1), iFace, Keys()); }
  void SetFace2(const ZOVIMfBRep_var& iFace) { SetSupport(Key(1), iFace, Keys()); }
  void SetRemoveFaceFeature(const ZOVIMfBRepFeature_var& iFace) { SetSupport(Key(2), iFace, Keys()); }
  void SetRemoveFace(const ZOVIMfBRep_var& iFace) { SetSupport(Key(2), iFace, Keys()); }
  ZOVIMfBRepFeature_var GetFace1Feature() { return GetSupportFeature(Key(0)); }
  ZOVIMfBRep_var GetFace1() { return GetSupport(Key(0)); }
  ZOVIMfBRepFeature_var GetFace2Feature() { return GetSupportFeature(Key(1)); }
  ZOVIMfBRep_var GetFace2() { return GetSupport(Key(1)); }
  ZOVIMfBRepFeature_var GetRemoveFaceFeature() { return GetSupportFeature(Key(2)); }
  ZOVIMfBRep_var GetRemoveFace() { return GetSupport(Key(2)); }

  // As the fillet base's; a point on an edge aggregated under the fillet leaves its children with
  // the limiting element it is.
  void RemoveLimitingElement(int iPosition);

  // The rounded body; "PrtInt5" when the operator cannot be made.
  ZOVBody* ComputeTritangentBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData, bool iForItself);

 protected:
  std::vector<ZOVIMfBRep_var> Supports() override { return {GetFace1(), GetFace2(), GetRemoveFace()}; }
  bool IsFunctionalFather(const ZOVISpecObject_var& iFather) override;
  // The limiting elements answering vertex references that still resolve.
  void AddFurtherSickFeatures(ZOVMfErrUpdate& ioUpdate) override;
  ZOVBody* ComputeBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData, bool iForItself) override {
    return ComputeTritangentBody(iFactory, iInputBody, iTopData, iForItself);
  }

 private:
  static ZOVISpecAttrKey* Key(int iIndex);
  static std::vector<ZOVISpecAttrKey*> Keys() { return {Key(0), Key(1), Key(2)}; }
};

#endif
