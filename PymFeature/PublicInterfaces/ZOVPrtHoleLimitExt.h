#ifndef ZOVPrtHoleLimitExt_h
#define ZOVPrtHoleLimitExt_h
// Extension of a hole's depth limit ("HoleLimit"): the limit with length and offsets, a length
// flag kept in line with the type, a length snapped to the model's resolution, and the angle of
// the hole's bottom; answered through ZOVIHoleLimit (which is also a ZOVIPrtLimit), ZOVIPrismLimit,
// ZOVIPrtAngularLimit, ZOVIRevolLimit, ZOVISweepLimit and ZOVISpecObject.
#include "ZOVPrtLimitExt.h"

class ZOV_EXPORT ZOVPrtHoleLimitExt : public ZOVPrtLimitExt {
  ZOVDeclareClass;

 public:
  ZOVPrtHoleLimitExt();
  ~ZOVPrtHoleLimitExt() override;

  // Writes the length flag (1 for a length, 0 otherwise) when it holds a value, then as the limit.
  HRESULT SetLimitType(int iCode) override;
  // A length within 1e-7 (scaled to the model) above a multiple of the model's resolution, or
  // nearer to the next multiple above, is stored as that multiple.
  HRESULT SetLength(double iLength) override;

  // --- ZOVIHoleLimit (operations 21 to 23)
  virtual HRESULT GetBottomAngle(double& oAngle);
  virtual ZOVIVogParm_var GetBottomAngleParm(ZOVIVogParm_var& oParm);
  virtual HRESULT SetBottomAngle(double iAngle);

  // The length that SetLength stores for iLength, given the threshold and the resolution.
  static double SnapLength(double iLength, double iThreshold, double iResolution);
};

#endif
