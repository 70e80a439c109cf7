#ifndef ZOVNotification_h
#define ZOVNotification_h
// Base of every notification sent through a callback manager. The class of a notification is its
// message: subscribers test it with IsAKindOf. Senders usually build one on the stack and
// dispatch it; one made with auto-delete 1 is released by the dispatch that sends it.
//
// A subclass declares itself like any class:
//   class ZOVFooNotification : public ZOVNotification { ZOVDeclareClass; ... };
//   ZOVImplementAbstractClass(ZOVFooNotification, Implementation, ZOVNotification, "ZOVNull");
#include "ZOVBaseUnknown.h"

class ZOV_EXPORT ZOVNotification : public ZOVBaseUnknown {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();
  ZOVMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  explicit ZOVNotification(int iAutoDelete = 0);
  // A copy is a new object of the same class: count 1, nothing attached, no auto-delete.
  ZOVNotification(const ZOVNotification& iOther);
  ZOVNotification& operator=(const ZOVNotification& iOther);
  ~ZOVNotification() override;

  // 1: the dispatch releases the sender's reference once the callbacks have run.
  int GetAutoDelete() const { return _autoDelete; }
  void SetAutoDelete(int iAutoDelete) { _autoDelete = iAutoDelete ? 1 : 0; }

 private:
  int _autoDelete = 0;
};

#endif
