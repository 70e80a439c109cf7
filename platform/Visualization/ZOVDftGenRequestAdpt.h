#ifndef ZOVDftGenRequestAdpt_h
#define ZOVDftGenRequestAdpt_h
// Adapter base of the drafting generation's requests to a feature: what a feature contributes to
// a generated drawing (its symbolic representation and the temporary geometry made for it). The
// base contributes nothing and answers E_NOTIMPL.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVVar.h"

class ZOV_EXPORT ZOVDftGenRequestAdpt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVDftGenRequestAdpt();
  ZOVDftGenRequestAdpt(const ZOVDftGenRequestAdpt& iOther);
  ZOVDftGenRequestAdpt& operator=(const ZOVDftGenRequestAdpt& iOther);
  ~ZOVDftGenRequestAdpt() override;

  // The symbolic representation of the feature for the request; NULL_var when none.
  virtual HRESULT GetSymbolicRep(ZOVBaseUnknown* iRequest, ZOVBaseUnknown_var& oRep);
  // Releases the temporary geometry made for the request.
  virtual HRESULT ReleaseTmpGeomety();
};

#endif
