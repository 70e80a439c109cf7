#ifndef ZOVVogMigrateServices_h
#define ZOVVogMigrateServices_h
// Services of the knowledge engine on what an object publishes.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVVogMigrateServices {
 public:
  // Every child the object publishes for the interface (all levels, ZOVIParmPublisher::
  // GetAllChildren), appended; E_FAIL, nothing appended, when the object publishes nothing.
  static HRESULT GetAllChildrenByIntfName(ZOVBaseUnknown* iObject, const char* iInterfaceName,
                                          ZOVListValZOVBaseUnknown_var& ioChildren);
};

#endif
