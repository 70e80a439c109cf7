#ifndef ZOVPrtModifyNotification_h
#define ZOVPrtModifyNotification_h
// Modification notifications: a feature's setter tells the feature's subscribers what kind of
// change it made. The class is the whole message (no notification carries data); subscribers test
// it with IsAKindOf, e.g. IsAKindOf("ZOVPrtModifyAfterNotification").
//
//   ZOVPrtModifyDirectionNotification n;
//   ZOVPrtDispatchModifyNotification(feature, n);
//   // or: ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(feature);
//
// Every class has the meta-class of its own name (kind 1, base meta-class that of its base class,
// late type "ZOVNull", framework "PymFeature", size of ZOVNotification), made on first use and kept
// in the class's meta_object, and no
// dictionary row: notifications are not created by name (CreateItself answers null).
#include "ZOVNotification.h"

#define ZOVPrtDeclareNotification(Cls, Base)                    \
  class ZOV_EXPORT Cls : public Base {                          \
   public:                                                      \
    Cls();                                                      \
    Cls(const Cls& iOther);                                     \
    Cls& operator=(const Cls& iOther);                          \
    ~Cls() override;                                            \
    static const IID& ClassId();                                \
    static const char* ClassName();                             \
    static ZOVMetaClass* MetaObject();                          \
    ZOVMetaClass* GetMetaObject() const override;               \
    const char* IsA() const override;                           \
    int IsAKindOf(const char* iClassName) const override;       \
    static ZOVBaseUnknown* CreateItself();                      \
                                                                \
   private:                                                     \
    static ZOVMetaClass* meta_object;                           \
  }

#define ZOVPrtImplementNotification(Cls, Base)                                                         \
  Cls::Cls() : Base() {}                                                                               \
  Cls::Cls(const Cls& iOther) : Base(iOther) {}                                                        \
  Cls& Cls::operator=(const Cls& iOther) {                                                             \
    Base::operator=(iOther);                                                                           \
    return *this;                                                                                      \
  }                                                                                                    \
  Cls::~Cls() = default;                                                                               \
  ZOVMetaClass* Cls::meta_object = nullptr;                                                            \
  ZOVMetaClass* Cls::MetaObject() {                                                                    \
    if (!meta_object)                                                                                  \
      meta_object = fct_RetrieveMetaObject(#Cls, ZOVKindImplementation, Base::MetaObject(), "ZOVNull", \
                                           "PymFeature", sizeof(ZOVNotification));                     \
    return meta_object;                                                                                \
  }                                                                                                    \
  const IID& Cls::ClassId() { return MetaObject()->GetClassId(); }                                    \
  const char* Cls::ClassName() { return MetaObject()->IsA(); }                                         \
  ZOVMetaClass* Cls::GetMetaObject() const { return MetaObject(); }                                    \
  const char* Cls::IsA() const { return MetaObject()->IsA(); }                                         \
  int Cls::IsAKindOf(const char* iClassName) const { return MetaObject()->IsAKindOf(iClassName); }     \
  ZOVBaseUnknown* Cls::CreateItself() { return nullptr; }

// Root of the family.
ZOVPrtDeclareNotification(ZOVPrtModifyNotification, ZOVNotification);

// Sends the notification to the feature's subscribers: through the feature's ZOVInterfaceEvents
// and its callback manager, with the feature as sender. A null feature, a feature that does not
// answer ZOVInterfaceEvents or has no callback manager gets nothing, quietly. Returns the number
// of callbacks called.
ZOV_EXPORT int ZOVPrtDispatchModifyNotification(ZOVBaseUnknown* iFeature, ZOVNotification& iNotification);

// The same with a local notification of that class.
template <class N>
int ZOVPrtNotify(ZOVBaseUnknown* iFeature) {
  N notification;
  return ZOVPrtDispatchModifyNotification(iFeature, notification);
}

#endif
