#ifndef ZOVPrtAdapterHoleManagement_h
#define ZOVPrtAdapterHoleManagement_h
// Base of the hole-management answers of holes: every operation works on the hole this object
// extends, through the hole's own interfaces; a missing interface skips the step that needs it.
#include "ZOVClassMacros.h"
#include "ZOVIPrtHoleManagement.h"

class ZOV_EXPORT ZOVPrtAdapterHoleManagement : public virtual ZOVIPrtHoleManagement {
  ZOVDeclareClass;

 public:
  ZOVPrtAdapterHoleManagement();
  ~ZOVPrtAdapterHoleManagement() override;

#define ZOV_HOLE_MANAGEMENT_OVERRIDE(ret, name, params, args) ret name params override;
  ZOVIPrtHoleManagement_OPS(ZOV_HOLE_MANAGEMENT_OVERRIDE)
#undef ZOV_HOLE_MANAGEMENT_OVERRIDE

 private:
  // A counterdrilled hole's profile: false when the depth left under the counterdrill and its cone
  // is negative (the countersink's diameter taken for the cone with iSink in mode 1).
  bool IsCDHoleProfileValidForOnePerticularCase(unsigned char iSink);
  // The levels of the start limit's bottom angle and length, the thread depth and description.
  void ManageUserAccessOfStandardColumns();
};

#endif
