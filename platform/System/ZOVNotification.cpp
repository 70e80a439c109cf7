/*
 * Gives notifications their meta-class, whose base is that of ZOVBaseUnknown, so IsAKindOf can
 * climb from a message class to its ancestors.
 */
#include "ZOVNotification.h"

ZOVMetaClass* ZOVNotification::MetaObject() {
  static ZOVMetaClass* m = fct_RetrieveMetaObject("ZOVNotification", ZOVKindImplementation,
                                                  ZOVBaseUnknown::MetaObject(), nullptr, "System",
                                                  sizeof(ZOVNotification));
  return m;
}

const IID& ZOVNotification::ClassId() { return MetaObject()->GetClassId(); }
const char* ZOVNotification::ClassName() { return MetaObject()->IsA(); }
ZOVMetaClass* ZOVNotification::GetMetaObject() const { return MetaObject(); }
// Goes through the virtual GetMetaObject, so a subclass that overrides it is described by its own
// meta-class.
const char* ZOVNotification::IsA() const { return GetMetaObject()->IsA(); }
int ZOVNotification::IsAKindOf(const char* iClassName) const { return GetMetaObject()->IsAKindOf(iClassName); }

ZOVNotification::ZOVNotification(int iAutoDelete) : _autoDelete(iAutoDelete ? 1 : 0) {}

// The base is default-constructed and _autoDelete keeps its initializer: copying a notification
// with auto-delete 1 gives one with 0.
ZOVNotification::ZOVNotification(const ZOVNotification&) : ZOVBaseUnknown() {}

// The message is the class: nothing to copy; the object keeps its own count and auto-delete.
ZOVNotification& ZOVNotification::operator=(const ZOVNotification&) { return *this; }

ZOVNotification::~ZOVNotification() = default;
