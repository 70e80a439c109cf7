#ifndef ZOVPrtShapeFeatBody_h
#define ZOVPrtShapeFeatBody_h
// Result-in and result-out access of shape features: the result keys, the result-out, and the
// result-out bodies (the result-out feature is made on first use, from the start-up MfSolidGeom of
// "MechMod.feat").
#include "ZOVMfInOutBases.h"

class ZOV_EXPORT ZOVPrtShapeFeatBody : public ZOVMfShapeBodyImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeFeatBody();
  ~ZOVPrtShapeFeatBody() override;

  // The result-out as a mechanical feature (empty when none); 0.
  HRESULT GetResultOUT(ZOVIMmiMechanicalFeature_var& oResult) override;
  // The result-out (empty when none).
  ZOVISpecObject_var GetResultOUT() override;
  HRESULT SetBodyOUT(const ZOVBaseUnknown_var& iBody) override;
  // The result-out holds these bodies (null or empty: none); the result-out is made when missing,
  // otherwise the part is told of its modification. 0.
  HRESULT SetBodyOUT(ZOVListValZOVBaseUnknown_var* iBodies) override;
  ZOVISpecAttrKey* GetResultInKey() override;
  ZOVISpecAttrKey* GetResultOutKey() override;
};

#endif
