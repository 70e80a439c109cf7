#ifndef ZOVModelNotification_h
#define ZOVModelNotification_h
// Notifications of the model that the viewers follow (sent through ZOVIModelEvents::Dispatch): an
// object created under a father (ZOVCreate), deleted from where it was (ZOVDelete), or whose
// constraints are removed (ZOVMuiRemoveConstraint). Each holds its objects for as long as it lives.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVModelNotification {
 public:
  enum Kind { Create = 1, Delete = 2, RemoveConstraint = 3 };
  virtual ~ZOVModelNotification();
  Kind GetKind() const { return _kind; }
  ZOVBaseUnknown* GetObject() const { return _object.get(); }

 protected:
  ZOVModelNotification(Kind iKind, ZOVBaseUnknown* iObject);

 private:
  Kind _kind;
  ZOVBaseUnknown_var _object;
};

class ZOV_EXPORT ZOVCreate : public ZOVModelNotification {
 public:
  ZOVCreate(ZOVBaseUnknown* iObject, ZOVBaseUnknown* iFather);
  ZOVBaseUnknown* GetFather() const { return _father.get(); }

 private:
  ZOVBaseUnknown_var _father;
};

class ZOV_EXPORT ZOVDelete : public ZOVModelNotification {
 public:
  explicit ZOVDelete(ZOVBaseUnknown* iObject);
};

class ZOV_EXPORT ZOVMuiRemoveConstraint : public ZOVModelNotification {
 public:
  explicit ZOVMuiRemoveConstraint(ZOVBaseUnknown* iObject);
};

#endif
