#ifndef ZOVPrtSimpleLimitExt_h
#define ZOVPrtSimpleLimitExt_h
// Extension of the limit sub-features ("SimpleLimit" and below): the limit type, the limiting
// element (the init) and the computation of the limiting geometry that the builds consume,
// answered through ZOVIPrtSimpleLimit, ZOVISweepLimit and ZOVISpecObject (display name).
//
// The computed fields live from ComputeLimitingElement to ResetLimitingElement; a failed
// computation leaves them reset. Nothing computed is stored with the feature.
#include "ZOVGeometry.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecObjectExt.h"
#include "ZOVTopology.h"

class ZOV_EXPORT ZOVPrtSimpleLimitExt : public ZOVSpecObjectExt {
  ZOVDeclareClass;

 public:
  ZOVPrtSimpleLimitExt();
  ~ZOVPrtSimpleLimitExt() override;

  // --- ZOVIPrtSimpleLimit
  virtual HRESULT SetLimitType(int iCode);
  virtual HRESULT SetLimitTypeByName(const ZOVUnicodeString& iName);
  virtual HRESULT SetLimitInit(const ZOVISpecObject_var& iElement);
  virtual int GetLimitType();
  virtual ZOVUnicodeString GetLimitTypeName();
  virtual ZOVISpecObject_var GetLimitInit();
  virtual HRESULT ComputeLimitingElement();
  virtual HRESULT ResetLimitingElement();
  virtual int GetLimitingMode(int& oMode);
  virtual int GetLimitingSupportType(int& oSupportType);
  virtual HRESULT GetLimitingGeometry(ZOVBaseUnknown_var& oGeometry);
  virtual HRESULT GetLimitingCells(ZOVListPtrZOVCell& ioCells);
  virtual HRESULT GetLimitingBody(ZOVBaseUnknown_var& oBody);
  virtual HRESULT GetLimitingFeature(ZOVBaseUnknown_var& oFeature);

  // --- ZOVISpecObject: the display name translated from the catalog "PymNLS" by the limit's name.
  ZOVUnicodeString GetDisplayName() override;

 protected:
  // The object held by an object attribute of the limit; null when the attribute is missing,
  // unset or of another kind.
  ZOVBaseUnknown_var HeldObject(ZOVISpecAttrKey* iKey);
  // The knowledge parameter held under the key, or null.
  ZOVIVogParm_var HeldParm(ZOVISpecAttrKey* iKey);
  // The limit's spec object (the extended feature).
  ZOVBaseUnknown* Limit() { return GetImpl(); }

 private:
  // The steps of ComputeLimitingElement by type code. A step that fails throws, and
  // ComputeLimitingElement then resets what it left (the limiting cells included).
  void ComputeSolidLimit(int iMode);
  void ComputePlaneLimit();
  void ComputeSurfaceLimit();
  void ComputeFaceOfSolidLimit(const ZOVISpecObject_var& iInit);
  void ComputeFunctionalFaceLimit(const ZOVISpecObject_var& iInit);
  void ComputeUntilLimit();

  ZOVUnicodeString _lastBaseDisplayName;
  ZOVUnicodeString _displayName;
  int _limitingMode = 0;
  int _limitingSupportType = 0;
  ZOVGeometry_var _limitingGeometry;
  ZOVListValZOVBaseUnknown_var* _limitingCells = nullptr;  // owned
  ZOVGeometry_var _limitingBody;
  ZOVBaseUnknown_var _limitingFeature;
};

#endif
