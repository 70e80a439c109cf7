#ifndef ZOVCurveToCanonic_h
#define ZOVCurveToCanonic_h
// The canonical form of a curve between limits. Only true circles are known: a curve whose geometry is a
// circle gives a circle (a new curve of the factory, held by it: remove it when done); any other curve
// gives no result, the modeller having no recognition of curves that merely follow a circle, line or
// other canonical form (such a request is recorded in GetUnhonouredOptions). The two integers are
// accepted for compatibility.
// Run throws ZOVTopOpInError NullInput without curve.
#include "ZOVGeoOperator.h"

class ZOV_EXPORT ZOVCurveToCanonic : public ZOVGeoOperator {
 public:
  ZOVCurveToCanonic(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVCurve* iCurve,
                    const ZOVCrvLimits& iLimits);
  ~ZOVCurveToCanonic() override;
  // The canonical curve (null when none) and its limits, those of the input on the result.
  ZOVCurve* GetResult(ZOVCrvLimits& oLimits) const;
  ZOVCurve* GetCanonicCurve() const { return _canonic; }

 protected:
  void RunOperator() override;

 private:
  ZOVCurve_var _curve;
  ZOVCrvLimits _limits;
  ZOVCurve* _canonic = nullptr;
};

// Null without factory or curve.
ZOV_EXPORT ZOVCurveToCanonic* ZOVCreateCurveToCanonic(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                      ZOVCurve* iCurve, const ZOVCrvLimits& iLimits, int iMode1 = 0,
                                                      int iMode2 = 1);

#endif
