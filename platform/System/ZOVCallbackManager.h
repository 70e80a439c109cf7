#ifndef ZOVCallbackManager_h
#define ZOVCallbackManager_h
// Callbacks: subscribers register member functions on a publisher's events; the publisher's
// callback manager calls them when it dispatches a notification or an event name.
//
//   class Watcher : public ZOVBaseUnknown, public ZOVEventSubscriber {
//     void OnChange(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback);
//     void Watch(ZOVBaseUnknown* iParm) { _h = AddCallback(this, iParm, "ValueChanged", &Watcher::OnChange); }
//     void Unwatch(ZOVBaseUnknown* iParm) { RemoveCallback(this, iParm, _h); }
//   };
//   ZOVGetCallbackManager(parm)->DispatchCallbacks("ValueChanged", parm);
//
// Every base object has at most one manager, made on first use by ZOVGetCallbackManager, kept
// with the object and destroyed with it. A callback handle is a positive integer unique in the
// process. A callback goes away when it is removed, when its subscriber is destroyed or when
// its manager is destroyed; removing one that is gone is harmless.
//
// Event matching: a callback subscribed to an event name is called by a dispatch of that name,
// and by a dispatch of a notification whose class is that class or derives from it (subscribe
// to "ZOVPrtModifyAfterNotification" to hear every after-modification notification). A null or
// empty event name hears every dispatch. A callback subscribed with a publisher is called only
// when the dispatch's sender is that publisher (same base object); a dispatch without a sender
// stands for the manager's owner.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>
#include "ZOVBaseUnknown.h"
#include "ZOVNotification.h"

typedef int ZOVCallback;              // callback handle; 0 is no callback
typedef void* ZOVSubscriberData;      // client data given back to the callback
typedef const char* ZOVCallbackEvent; // event name
// What a callback receives: the event name dispatched (the notification's class name for a
// notification), the sender, the notification (null for a plain event), the client data given
// at subscription and the callback's own handle.
typedef std::function<void(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback)>
    ZOVCallbackFunction;

class ZOVCallbackManager;

// Base of objects whose member functions are callbacks. It remembers the subscriptions and
// withdraws those still alive when it is destroyed. A copy subscribes nothing.
class ZOV_EXPORT ZOVEventSubscriber {
 public:
  ZOVEventSubscriber() = default;
  ZOVEventSubscriber(const ZOVEventSubscriber&) {}
  ZOVEventSubscriber& operator=(const ZOVEventSubscriber&) { return *this; }
  virtual ~ZOVEventSubscriber();

  // Subscribes iSubscriber's member function to iPublisher's event; returns the handle (0 for a
  // null subscriber, publisher or method).
  template <class S, class C>
  static ZOVCallback AddCallback(S* iSubscriber, ZOVBaseUnknown* iPublisher, ZOVCallbackEvent iEvent,
                                 void (C::*iMethod)(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*,
                                                    ZOVSubscriberData, ZOVCallback),
                                 ZOVSubscriberData iData = nullptr);
  // Same with any function object.
  static ZOVCallback AddCallback(ZOVEventSubscriber* iSubscriber, ZOVBaseUnknown* iPublisher,
                                 ZOVCallbackEvent iEvent, ZOVCallbackFunction iFunction,
                                 ZOVSubscriberData iData = nullptr);
  // Withdraws a callback by handle. The publisher is not used (it may be gone already, hence a
  // plain address); the handle is withdrawn only when it is iSubscriber's (any subscriber's when
  // iSubscriber is null).
  static void RemoveCallback(ZOVEventSubscriber* iSubscriber, const void* iPublisher, ZOVCallback iHandle);

  // Withdraws every callback of this subscriber.
  void RemoveAllCallbacks();
  // Handles of this subscriber's live callbacks, in subscription order.
  const std::vector<ZOVCallback>& GetCallbacks() const { return _callbacks; }

 private:
  friend class ZOVCallbackManager;
  std::vector<ZOVCallback> _callbacks;
};

class ZOV_EXPORT ZOVCallbackManager : public ZOVBaseUnknown {
 public:
  static ZOVMetaClass* MetaObject();
  ZOVMetaClass* GetMetaObject() const override;
  static ZOVBaseUnknown* CreateItself();

  ZOVCallbackManager() = default;
  ~ZOVCallbackManager() override;

  // Subscribes a function on this manager (see the event and publisher rules above); returns
  // the new handle, or 0 for a null subscriber or an empty function.
  ZOVCallback AddCallback(ZOVEventSubscriber* iSubscriber, ZOVBaseUnknown* iPublisher, ZOVCallbackEvent iEvent,
                          ZOVCallbackFunction iFunction, ZOVSubscriberData iData = nullptr);
  template <class S, class C>
  ZOVCallback AddCallback(S* iSubscriber, ZOVBaseUnknown* iPublisher, ZOVCallbackEvent iEvent,
                          void (C::*iMethod)(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData,
                                             ZOVCallback),
                          ZOVSubscriberData iData = nullptr);
  // S_OK, or E_FAIL when the handle is not a live callback of this manager.
  HRESULT RemoveCallback(ZOVCallback iHandle);
  // Withdraws the subscriber's callbacks on this manager; returns how many.
  int RemoveCallbacks(ZOVEventSubscriber* iSubscriber);

  // Calls the matching callbacks in subscription order; returns how many were called. A callback
  // may add or remove callbacks: one removed during the dispatch is not called, one added is not
  // called by this dispatch. A notification with auto-delete is released afterwards.
  int DispatchCallbacks(ZOVNotification* iNotification, ZOVBaseUnknown* iSender);
  int DispatchCallbacks(ZOVCallbackEvent iEvent, ZOVBaseUnknown* iSender, ZOVNotification* iNotification = nullptr);

  int GetCallbackCount() const { return (int)_records.size(); }

  // Manager of the callback of that handle, or null when the callback is gone.
  static ZOVCallbackManager* FindByHandle(ZOVCallback iHandle);

 private:
  struct Record {
    ZOVCallback handle;
    ZOVEventSubscriber* subscriber;
    const ZOVBaseUnknown* publisher;  // base object, compared only
    std::string event;
    ZOVCallbackFunction function;
    ZOVSubscriberData data;
  };
  friend class ZOVEventSubscriber;
  int Dispatch(const char* iEvent, ZOVNotification* iNotification, ZOVBaseUnknown* iSender, bool iByClass);
  // Takes the record out of this manager and of its subscriber.
  void Erase(size_t iIndex);
  std::vector<Record> _records;
};

// The base object's callback manager, made on first use (borrowed: it lives as long as the
// object). Null for a null object.
ZOV_EXPORT ZOVCallbackManager* ZOVGetCallbackManager(ZOVBaseUnknown* iPublisher);
// The manager if already made, else null.
ZOV_EXPORT ZOVCallbackManager* ZOVFindCallbackManager(ZOVBaseUnknown* iPublisher);

// Free forms, for callers that are not subscribers themselves.
template <class S, class C>
ZOVCallback AddCallback(S* iSubscriber, ZOVBaseUnknown* iPublisher, ZOVCallbackEvent iEvent,
                        void (C::*iMethod)(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData,
                                           ZOVCallback),
                        ZOVSubscriberData iData = nullptr) {
  return ZOVEventSubscriber::AddCallback(iSubscriber, iPublisher, iEvent, iMethod, iData);
}
inline void RemoveCallback(ZOVEventSubscriber* iSubscriber, const void* iPublisher, ZOVCallback iHandle) {
  ZOVEventSubscriber::RemoveCallback(iSubscriber, iPublisher, iHandle);
}

// --- templates ---
template <class S, class C>
ZOVCallback ZOVCallbackManager::AddCallback(S* iSubscriber, ZOVBaseUnknown* iPublisher, ZOVCallbackEvent iEvent,
                                            void (C::*iMethod)(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*,
                                                               ZOVSubscriberData, ZOVCallback),
                                            ZOVSubscriberData iData) {
  static_assert(std::is_base_of<C, S>::value, "the method must be one of the subscriber's");
  static_assert(std::is_base_of<ZOVEventSubscriber, S>::value, "the subscriber must derive from ZOVEventSubscriber");
  if (!iSubscriber || !iMethod) return 0;
  C* target = iSubscriber;
  return AddCallback(static_cast<ZOVEventSubscriber*>(iSubscriber), iPublisher, iEvent,
                     [target, iMethod](ZOVCallbackEvent e, ZOVBaseUnknown* s, ZOVNotification* n, ZOVSubscriberData d,
                                       ZOVCallback h) { (target->*iMethod)(e, s, n, d, h); },
                     iData);
}

template <class S, class C>
ZOVCallback ZOVEventSubscriber::AddCallback(S* iSubscriber, ZOVBaseUnknown* iPublisher, ZOVCallbackEvent iEvent,
                                            void (C::*iMethod)(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*,
                                                               ZOVSubscriberData, ZOVCallback),
                                            ZOVSubscriberData iData) {
  ZOVCallbackManager* m = ZOVGetCallbackManager(iPublisher);
  return m ? m->AddCallback(iSubscriber, iPublisher, iEvent, iMethod, iData) : 0;
}

#endif
