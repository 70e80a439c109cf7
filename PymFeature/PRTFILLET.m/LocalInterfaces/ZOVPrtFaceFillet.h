#ifndef ZOVPrtFaceFillet_h
#define ZOVPrtFaceFillet_h
// The face-face fillet's feature object: a round between two supports at a radius (or held by a curve
// along a spine), made by one run of the advanced fillet operator on the body entering the fillet.
#include "ZOVIVogParm.h"
#include "ZOVPrtFaceSupportFillet.h"

class ZOVPrtFaceFillet : public ZOVPrtFaceSupportFillet {
  ZOVDeclareClass;

 public:
  ZOVPrtFaceFillet();
  ~ZOVPrtFaceFillet() override;

  // --- ZOVIFaceFillet
  HRESULT GetSupports(ZOVISpecObject_var& oFirst, ZOVISpecObject_var& oSecond);
  void SetRadiusValue(double iRadius);
  void SetFace1Feature(const ZOVIMfBRepFeature_var& iFace);
  void SetFace1(const ZOVIMfBRep_var& iFace);
  void SetFace2Feature(const ZOVIMfBRepFeature_var& iFace);
  void SetFace2(const ZOVIMfBRep_var& iFace);
  double GetRadiusValue();
  ZOVIVogParm_var GetRadius();
  ZOVIMfBRepFeature_var GetFace1Feature();
  ZOVIMfBRep_var GetFace1();
  ZOVIMfBRepFeature_var GetFace2Feature();
  ZOVIMfBRep_var GetFace2();
  HRESULT SetHoldCurve(const ZOVISpecObject_var& iCurve);
  HRESULT GetHoldCurve(ZOVISpecObject_var& oCurve);
  HRESULT SetSpine(const ZOVISpecObject_var& iSpine);
  HRESULT GetSpine(ZOVISpecObject_var& oSpine);

  // --- ZOVIApplicativeFastRunBehavior: offered from level 10 of the face fillet's fast update.
  int IsFastRunActivable() override;
  HRESULT GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) override {
    return GetFilletFastRunInitContext(oActive, oContextMode, oOperatorMode);
  }

  // The rounded body; "PrtFilletInp49" for a conic ratio outside ]0, 1[, "PrtFilletInp56" for a near
  // point that is inactive or no point, "PrtInt3" for a spine that gives no wire, "PrtInt5" when the
  // operator cannot be made.
  ZOVBody* ComputeFaceFillet(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData, bool iForItself);
  // The curve laid down on the faces reached from iFaces through smooth edges (held by the factory),
  // or null when none of it lies on them.
  ZOVBody* LaidDown(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iCurve, ZOVBody* iInputBody,
                    const ZOVListPtrZOVCell& iFaces);

 protected:
  std::vector<ZOVIMfBRep_var> Supports() override { return {GetFace1(), GetFace2()}; }
  bool IsFunctionalFather(const ZOVISpecObject_var& iFather) override;
  // The kept edges answering edge references that still resolve.
  void AddFurtherSickFeatures(ZOVMfErrUpdate& ioUpdate) override;
  ZOVBody* ComputeBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData, bool iForItself) override {
    return ComputeFaceFillet(iFactory, iInputBody, iTopData, iForItself);
  }

 private:
  HRESULT SetCurve(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iCurve);
  HRESULT GetCurve(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oCurve);
};

#endif
