#ifndef ZOVPrtFCenterCrv_h
#define ZOVPrtFCenterCrv_h
// Creation of the center curve sub-feature ("CenterCrv") of a rib or slot, holding its curve element.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtFCenterCrv {
 public:
  ZOVPrtFCenterCrv();
  virtual ~ZOVPrtFCenterCrv();
  // The center curve with the element under "Item" (not aggregated). A container that cannot
  // instantiate it throws the host's null-pointer error when the attribute is written.
  virtual ZOVISpecObject_var& CreateCenterCurve(ZOVISpecObject_var& oCurve, const ZOVBaseUnknown_var& iContainer,
                                                const ZOVISpecObject_var& iElement);
  // The "CenterCrv" start-up of "Pym.feat", or NULL_var.
  virtual ZOVISpecObject_var& LoadStartUp(ZOVISpecObject_var& oStartUp, const ZOVBaseUnknown_var& iContainer);
};

#endif
