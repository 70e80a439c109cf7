#ifndef ZOVPrtLimitExt_h
#define ZOVPrtLimitExt_h
// Extension of the limits of pads, pockets, multi-pads, shafts, grooves and sweeps ("Limit"): the
// simple limit plus a length (or angle) parameter and an offset parameter, answered through
// ZOVIPrtLimit, ZOVIPrismLimit, ZOVIPrtAngularLimit, ZOVIRevolLimit, ZOVISweepLimit and
// ZOVISpecObject. The offset parameter (attribute strOffsetFromSurface) is made on first request.
#include "ZOVPrtSimpleLimitExt.h"

class ZOV_EXPORT ZOVPrtLimitExt : public ZOVPrtSimpleLimitExt {
  ZOVDeclareClass;

 public:
  ZOVPrtLimitExt();
  ~ZOVPrtLimitExt() override;

  // The length parameter's access mode follows the type: read-write for a length, read-only else.
  HRESULT SetLimitType(int iCode) override;
  HRESULT SetLimitTypeByName(const ZOVUnicodeString& iName) override;

  // --- ZOVIPrtLimit (operations 15 to 20)
  virtual HRESULT SetLength(double iLength);
  virtual HRESULT SetOffset(double iOffset);
  virtual double GetLength();
  virtual ZOVIVogParm_var GetLengthParm(ZOVIVogParm_var& oParm);
  virtual double GetOffset();
  virtual ZOVIVogParm_var GetOffsetParm(ZOVIVogParm_var& oParm);

  // --- ZOVIPrtAngularLimit (operations 21 to 26): the same attributes
  virtual HRESULT SetAngle(double iAngle);
  virtual HRESULT SetAngleOffset(double iOffset);
  virtual double GetAngle();
  virtual ZOVIVogParm_var GetAngleParm(ZOVIVogParm_var& oParm);
  virtual double GetAngleOffset();
  virtual ZOVIVogParm_var GetAngleOffsetParm(ZOVIVogParm_var& oParm);

  // Adds the offset attribute with a new parameter of value 0 (an angle, or a length).
  virtual void AddAngleOffsetAttribute();
  virtual void AddOffsetAttribute();

 protected:
  // Valuates the length parameter (stored value) and notifies; E_FAIL without one.
  HRESULT StoreLength(double iLength);
  // Access mode of the length parameter for a length limit or another type.
  void SetLengthAccess(bool iIsLength);

 private:
  void AddOffsetParameter(bool iAngle);
  ZOVIVogParm_var OffsetParm(bool iAngle);
  HRESULT StoreOffset(double iOffset, bool iAngle);
};

#endif
