#ifndef ZOVPrtPatternParmPublisherAdapter_h
#define ZOVPrtPatternParmPublisherAdapter_h
// What a pattern shows to the knowledge engine: the mechanical feature's children without its
// generating tool and, for the three pattern types, without the feature held as "Shape", nor what
// either of them publishes.
#include "ZOVMfOtherParmPublisherExt.h"

class ZOV_EXPORT ZOVPrtPatternParmPublisherAdapter : public ZOVMfOtherParmPublisherExt {
 public:
  HRESULT GetDirectChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override;
  HRESULT GetAllChildren(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList) override;

 protected:
  // Takes out of the list the object held under the named attribute and what it publishes.
  void RemoveAttributeAndItsChildrenFromList(const char* iAttributeName, const char* iInterfaceName,
                                             ZOVListValZOVBaseUnknown_var& ioList);

 private:
  void Withdraw(const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList);
};

#endif
