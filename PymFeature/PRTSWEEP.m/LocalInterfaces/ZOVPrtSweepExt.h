/*
 * Serves the ZOVIPrtSweep calls on a sweep object. The calls work on the feature's attributes, or
 * through Sweep(), which is the same object seen as ZOVISweep. Private helpers hold the flag and
 * limit reading the public calls share.
 */
#ifndef ZOVPrtSweepExt_h
#define ZOVPrtSweepExt_h
// The sweep services of a rib or slot (ZOVIPrtSweep), an extension of "Sweep".
#include "ZOVClassMacros.h"
#include "ZOVIPrtSweep.h"
#include "ZOVISweep.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVToleranceServices.h"

class ZOVPrtSweepExt : public virtual ZOVIPrtSweep, public ZOVPrtAttrAccess<ZOVPrtSweepExt> {
  ZOVDeclareClass;

 public:
  // The tolerance services get their object here, before LengthTolerance can be called.
  ZOVPrtSweepExt() { _tolerances.SetObject(this); }
  ~ZOVPrtSweepExt() override = default;

  ZOVIPrtSweep_OPS(ZOV_DECLARE_OVERRIDE)

 private:
  ZOVISweep_var Sweep() { return ZOVISweep_var(GetImpl()); }
  double LengthTolerance() const { return _tolerances.GetToleranceForLengthes(2); }
  HRESULT GetFlag(ZOVISpecAttrKey* iKey, bool& oValue);
  HRESULT InvertFlag(ZOVISpecAttrKey* iKey);
  void HeldLimit(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& ioLimit);

  ZOVToleranceServices _tolerances;
};

#endif
