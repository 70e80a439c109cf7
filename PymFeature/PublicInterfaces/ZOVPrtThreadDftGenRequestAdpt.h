#ifndef ZOVPrtThreadDftGenRequestAdpt_h
#define ZOVPrtThreadDftGenRequestAdpt_h
// Drafting generation adapter of threads: a thread contributes nothing to a generated drawing
// through it, every request answers E_FAIL and does nothing.
#include "ZOVDftGenRequestAdpt.h"

class ZOV_EXPORT ZOVPrtThreadDftGenRequestAdpt : public ZOVDftGenRequestAdpt {
  ZOVDeclareClass;

 public:
  ZOVPrtThreadDftGenRequestAdpt();
  ZOVPrtThreadDftGenRequestAdpt(const ZOVPrtThreadDftGenRequestAdpt& iOther);
  ZOVPrtThreadDftGenRequestAdpt& operator=(const ZOVPrtThreadDftGenRequestAdpt& iOther);
  ~ZOVPrtThreadDftGenRequestAdpt() override;

  HRESULT GetSymbolicRep(ZOVBaseUnknown* iRequest, ZOVBaseUnknown_var& oRep) override;
  HRESULT ReleaseTmpGeomety() override;

  HRESULT GetGenRequest(ZOVBaseUnknown_var& oRequest);
  HRESULT GetResults(ZOVBaseUnknown_var& oResults);
  HRESULT GetLightResults(ZOVBaseUnknown_var& oResults);
  HRESULT GetTmpGeometry(ZOVBaseUnknown_var& oGeometry);
};

#endif
