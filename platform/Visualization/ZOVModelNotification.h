#ifndef ZOVModelNotification_h
#define ZOVModelNotification_h
// Notifications of the model that the viewers follow (sent through ZOVIModelEvents::Dispatch): an
// object created under a father (ZOVCreate), deleted from where it was (ZOVDelete), whose
// constraints are removed (ZOVMuiRemoveConstraint), modified as seen through an interface
// (ZOVModify), updated (ZOVModifyUpdate), or whose graphic material changed (ZOVModifyVisMaterial).
// Each holds its objects for as long as it lives.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVModelNotification {
 public:
  enum Kind { Create = 1, Delete = 2, RemoveConstraint = 3, Modify = 4, ModifyUpdate = 5, ModifyVisMaterial = 6 };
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

// The object changed as seen through the interface; iFlag 1 asks the viewers to redraw it.
class ZOV_EXPORT ZOVModify : public ZOVModelNotification {
 public:
  ZOVModify(ZOVBaseUnknown* iObject, const IID& iInterface, int iFlag);
  const IID& GetInterface() const { return _interface; }
  int GetFlag() const { return _flag; }

 protected:
  ZOVModify(Kind iKind, ZOVBaseUnknown* iObject, const IID& iInterface, int iFlag);

 private:
  IID _interface;
  int _flag;
};

// The object was updated (its result rebuilt) as seen through the interface.
class ZOV_EXPORT ZOVModifyUpdate : public ZOVModify {
 public:
  ZOVModifyUpdate(ZOVBaseUnknown* iObject, const IID& iInterface);
};

class ZOVGraphicMaterial;

// A graphic material of the object changed (not held: the object's rendering data owns it).
class ZOV_EXPORT ZOVModifyVisMaterial : public ZOVModelNotification {
 public:
  ZOVModifyVisMaterial(ZOVBaseUnknown* iObject, ZOVGraphicMaterial* iMaterial, int iFlag);
  ZOVGraphicMaterial* GetMaterial() const { return _material; }
  int GetFlag() const { return _flag; }

 private:
  ZOVGraphicMaterial* _material;
  int _flag;
};

#endif
