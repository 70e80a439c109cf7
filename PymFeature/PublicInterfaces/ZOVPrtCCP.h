#ifndef ZOVPrtCCP_h
#define ZOVPrtCCP_h
// Base for other libraries' cut, copy and paste adapters: every operation is the feature's own
// ZOVIPrtImplement answer. An object without ZOVIPrtImplement raises the null-object error
// (ZOVErrNullPointer).
#include "ZOVClassMacros.h"
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVISpecObject.h"

class ZOVPathElement;

class ZOV_EXPORT ZOVPrtCCP : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVPrtCCP();
  ~ZOVPrtCCP() override;

  virtual ZOVListValZOVISpecObject_var GiveMeYourFavoriteSpecifications();
  virtual int IsElementValidForPaste(ZOVPathElement* iPath);
  virtual ZOVMathPoint GetAnchorPoint();
  virtual ZOVMathDirection GetReferenceNormal();
  virtual int CanBeDeleted(ZOVListValZOVISpecObject_var iDeleted);
  virtual int CanBeCopied();
};

#endif
