// Notifications, callback managers and subscribers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVClassMacros.h"
#include "ZOVInterfaceEvents.h"
#include "ZOVNotification.h"

namespace zov_callbacks_test {

// Exercises the event system from both ends: publishers own a callback manager, subscribers
// register member functions or lambdas with it, and a dispatch by notification or by event name
// calls the matching ones in turn. The watcher writes each call it receives into a log held by the
// fixture, and the tests compare that log with the number of calls the dispatch returns. A small
// tree of notification classes shows how a subscription to a class also covers its descendants.
// Much of the rest concerns lifetime: callbacks must vanish with their subscriber, publisher or
// manager, even in the middle of a dispatch.
class TestModifyNotification : public ZOVNotification {
  ZOVDeclareClass;
  TestModifyNotification() : ZOVNotification(0) {}
};
// The third argument is the parent that GetBaseMetaObject later returns, so it has to agree with
// the C++ base class. Registered as abstract, such a class gives nullptr from CreateItself.
ZOVImplementAbstractClass(TestModifyNotification, Implementation, ZOVNotification, "ZOVNull");

class TestModifyAfterNotification : public TestModifyNotification {
  ZOVDeclareClass;
  // Number of living instances, which lets a test see that a notification was destroyed without
  // touching it afterwards.
  static int alive;
  TestModifyAfterNotification() { ++alive; }
  // Copies have to be counted as well, since their destructor decrements; otherwise the count
  // would drop below zero.
  TestModifyAfterNotification(const TestModifyAfterNotification& o) : TestModifyNotification(o) { ++alive; }
  TestModifyAfterNotification& operator=(const TestModifyAfterNotification&) = default;
  ~TestModifyAfterNotification() override { --alive; }
};
int TestModifyAfterNotification::alive = 0;
ZOVImplementAbstractClass(TestModifyAfterNotification, Implementation, TestModifyNotification, "ZOVNull");

// A sibling of TestModifyNotification, not a descendant, so its subscribers must stay silent when
// a modify notification is sent.
class TestOtherNotification : public ZOVNotification {
  ZOVDeclareClass;
};
ZOVImplementAbstractClass(TestOtherNotification, Implementation, ZOVNotification, "ZOVNull");

// A feature-like base object that answers ZOVInterfaceEvents natively.
class TestPublisher : public virtual ZOVBaseUnknown, public ZOVInterfaceEventsImpl {};

// An extension kept with a publisher, to send from.
class TestPublisherExt : public ZOVBaseUnknown {
  ZOVDeclareClass;
};
ZOVImplementClass(TestPublisherExt, DataExtension, ZOVBaseUnknown, "ZOVNull");

// One received call. The pointers are plain copies that hold no reference, so they may be followed
// only while the test keeps the objects alive.
struct Call {
  std::string who;
  std::string event;
  ZOVBaseUnknown* sender;
  ZOVNotification* notification;
  ZOVSubscriberData data;
  ZOVCallback handle;
};

// Works on the stack as well as on the heap. It writes through a borrowed log pointer, so the log
// must outlive the watcher.
class TestWatcher : public ZOVBaseUnknown, public ZOVEventSubscriber {
 public:
  explicit TestWatcher(std::vector<Call>* iLog, const char* iName = "w") : _log(iLog), _name(iName) {}
  void OnEvent(ZOVCallbackEvent iEvent, ZOVBaseUnknown* iSender, ZOVNotification* iNotification,
               ZOVSubscriberData iData, ZOVCallback iHandle) {
    // A std::string cannot be built from a null pointer, hence the replacement for a missing event
    // name.
    _log->push_back({_name, iEvent ? iEvent : "", iSender, iNotification, iData, iHandle});
  }
  // Subscribes from inside a subscriber: the static form taking the subscriber first.
  ZOVCallback Watch(ZOVBaseUnknown* iPublisher, const char* iEvent, void* iData = nullptr) {
    return AddCallback(this, iPublisher, iEvent, &TestWatcher::OnEvent, iData);
  }
  // Taking const void* lets a caller pass the address of a publisher that is already destroyed.
  // Converting such a pointer to ZOVBaseUnknown*, a virtual base of TestPublisher, would have to
  // read the dead object.
  void Unwatch(const void* iPublisher, ZOVCallback iHandle) { RemoveCallback(this, iPublisher, iHandle); }

 private:
  std::vector<Call>* _log;
  std::string _name;
};

// Goes through the events interface instead of the global function, and gives nullptr for an
// object that does not answer it. The manager pointer handed back is not counted.
ZOVCallbackManager* ManagerOf(ZOVBaseUnknown* iObject) {
  ZOVInterfaceEvents_var events = iObject;
  return events ? events->GetCallbackManager() : nullptr;
}

// Watchers local to a test body are destroyed before TearDown releases the publisher, while the
// log, a member, outlives both.
struct CallbackTest : ::testing::Test {
  void SetUp() override { publisher = new TestPublisher; }
  void TearDown() override { publisher->Release(); }
  TestPublisher* publisher = nullptr;
  std::vector<Call> log;
};

TEST_F(CallbackTest, ManagerIsMadeOnceAndKeptWithItsObject) {
  // Must come before any call that gets the manager: finding does not create one, getting does.
  EXPECT_EQ(ZOVFindCallbackManager(publisher), nullptr);
  ZOVCallbackManager* m = ManagerOf(publisher);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(ZOVGetCallbackManager(publisher), m);
  EXPECT_EQ(ZOVFindCallbackManager(publisher), m);
  EXPECT_EQ(ManagerOf(publisher), m);
  // An extension of the object reaches the same manager; the manager adds no reference.
  ZOVBaseUnknown* ext = publisher->GetExtension(TestPublisherExt::MetaObject());
  EXPECT_EQ(ZOVGetCallbackManager(ext), m);
  EXPECT_EQ(m->GetImpl(), publisher);
  EXPECT_EQ(publisher->GetRefCount(), 1u);
  EXPECT_EQ(ZOVGetCallbackManager(nullptr), nullptr);
}

TEST_F(CallbackTest, NotificationReachesSubscribersOfItsClassAndOfItsAncestors) {
  TestWatcher after(&log, "after"), modify(&log, "modify"), other(&log, "other"), all(&log, "all");
  int data = 5;
  ZOVCallback hAfter = after.Watch(publisher, "TestModifyAfterNotification", &data);
  ZOVCallback hModify = modify.Watch(publisher, "TestModifyNotification");
  other.Watch(publisher, "TestOtherNotification");
  all.Watch(publisher, nullptr);
  EXPECT_GT(hAfter, 0);
  EXPECT_NE(hAfter, hModify);

  TestModifyAfterNotification n;  // on the stack, as setters send them
  ZOVBaseUnknown* ext = publisher->GetExtension(TestPublisherExt::MetaObject());
  // Three of the four subscribers match: "after" by the exact class, "modify" by an ancestor and
  // "all" by its null event name. They run in the order they subscribed. The sender is an
  // extension, yet callbacks registered for the publisher itself accept it.
  EXPECT_EQ(ManagerOf(publisher)->DispatchCallbacks(&n, ext), 3);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].who, "after");
  EXPECT_EQ(log[0].event, "TestModifyAfterNotification");
  EXPECT_EQ(log[0].notification, &n);
  EXPECT_EQ(log[0].sender, ext);
  EXPECT_EQ(log[0].data, &data);
  EXPECT_EQ(log[0].handle, hAfter);
  EXPECT_EQ(log[1].who, "modify");
  EXPECT_EQ(log[2].who, "all");
  EXPECT_TRUE(log[1].notification->IsAKindOf("TestModifyNotification"));
  EXPECT_FALSE(log[1].notification->IsAKindOf("TestOtherNotification"));
  // The dispatch must leave no reference behind, because the notification lives on the stack.
  EXPECT_EQ(n.GetRefCount(), 1u);

  log.clear();
  // Matching goes up the class tree only: a plain modify notification does not reach the
  // subscriber of the derived class.
  TestModifyNotification base;
  EXPECT_EQ(ManagerOf(publisher)->DispatchCallbacks(&base, publisher), 2);  // "modify" and "all"
}

TEST_F(CallbackTest, RemovedHandleIsNoLongerCalled) {
  TestWatcher w(&log);
  ZOVCallback h1 = w.Watch(publisher, "ValueChanged");
  // The same method on the same event counts as a second subscription with its own handle, so
  // removing one leaves the other in force.
  ZOVCallback h2 = w.Watch(publisher, "ValueChanged");
  ZOVCallbackManager* m = ZOVGetCallbackManager(publisher);
  EXPECT_EQ(m->DispatchCallbacks("ValueChanged", publisher), 2);
  w.Unwatch(publisher, h1);
  log.clear();
  EXPECT_EQ(m->DispatchCallbacks("ValueChanged", publisher), 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].handle, h2);
  // A dispatch by name alone hands subscribers a null notification, which their methods must be
  // ready for.
  EXPECT_EQ(log[0].notification, nullptr);
  EXPECT_EQ(m->RemoveCallback(h1), E_FAIL);
  w.Unwatch(publisher, h1);  // twice: harmless
  // Another subscriber cannot withdraw w's callback.
  TestWatcher stranger(&log);
  ZOVEventSubscriber::RemoveCallback(&stranger, publisher, h2);
  EXPECT_EQ(m->GetCallbackCount(), 1);
  EXPECT_EQ(m->RemoveCallback(h2), S_OK);
  EXPECT_TRUE(w.GetCallbacks().empty());
  EXPECT_EQ(m->DispatchCallbacks("ValueChanged", publisher), 0);
  EXPECT_EQ(m->DispatchCallbacks("", publisher), 0);
}

TEST_F(CallbackTest, CallbackSubscribedToAPublisherIgnoresOtherSenders) {
  ZOVCallbackManager* shared = new ZOVCallbackManager;  // a stand-alone manager serving two publishers
  TestPublisher* second = new TestPublisher;
  TestWatcher w(&log);
  shared->AddCallback(&w, publisher, "Changed", &TestWatcher::OnEvent);
  // A null publisher means any sender. So "second" reaches only this callback, while the publisher
  // reaches both; a null sender also passes the filter of the first callback and gives 2.
  shared->AddCallback(&w, nullptr, "Changed", &TestWatcher::OnEvent);
  EXPECT_EQ(shared->DispatchCallbacks("Changed", second), 1);
  EXPECT_EQ(shared->DispatchCallbacks("Changed", publisher), 2);
  EXPECT_EQ(shared->DispatchCallbacks("Changed", nullptr), 2);
  second->Release();
  shared->Release();
  EXPECT_TRUE(w.GetCallbacks().empty());  // the manager took its callbacks with it
}

TEST_F(CallbackTest, DestroyedSubscriberIsForgotten) {
  ZOVCallbackManager* m = ZOVGetCallbackManager(publisher);
  {
    TestWatcher w(&log);
    w.Watch(publisher, "Changed");
    w.Watch(publisher, "Other");
    EXPECT_EQ(m->GetCallbackCount(), 2);
  }
  // The watcher's destructor withdrew both callbacks, taking the count from 2 to 0; without that
  // the next dispatch would call into a dead object.
  EXPECT_EQ(m->GetCallbackCount(), 0);
  EXPECT_EQ(m->DispatchCallbacks("Changed", publisher), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(CallbackTest, DestroyedPublisherTakesItsCallbacksAlong) {
  TestWatcher w(&log);
  TestPublisher* gone = new TestPublisher;
  ZOVCallback h = w.Watch(gone, "Changed");
  w.Watch(publisher, "Changed");
  gone->Release();
  ASSERT_EQ(w.GetCallbacks().size(), 1u);
  // Lookup by handle asks no particular manager, so it can be used after the owning one has gone.
  EXPECT_EQ(ZOVCallbackManager::FindByHandle(h), nullptr);
  // Withdrawing by the stale handle, given the dead publisher's address, touches nothing.
  w.Unwatch(gone, h);
  EXPECT_EQ(w.GetCallbacks().size(), 1u);

  // A publisher on the stack does the same when it goes out of scope.
  {
    TestPublisher local;
    w.Watch(&local, "Changed");
    TestModifyNotification n;
    // This form sends an event name and a notification together; the subscription is matched by
    // the name.
    EXPECT_EQ(ManagerOf(&local)->DispatchCallbacks("Changed", &local, &n), 1);
    EXPECT_EQ(w.GetCallbacks().size(), 2u);
  }
  EXPECT_EQ(w.GetCallbacks().size(), 1u);
}

// A subscriber that withdraws callbacks from inside a callback.
class TestUnsubscriber : public ZOVEventSubscriber {
 public:
  // Handles filled in by the test after subscribing: the callback that is running and one still
  // waiting its turn.
  ZOVCallback own = 0, victim = 0;
  int calls = 0;
  void OnEvent(ZOVCallbackEvent, ZOVBaseUnknown* iSender, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    ++calls;
    RemoveCallback(this, iSender, own);
    // A null subscriber removes the callback whoever owns it, whereas naming a stranger leaves it
    // in place.
    RemoveCallback(nullptr, iSender, victim);
  }
};

TEST_F(CallbackTest, CallbacksRemovedDuringADispatchAreNotCalled) {
  TestUnsubscriber u;
  TestWatcher w(&log);
  // Has to be subscribed before the watcher, so that the victim is still waiting when it is
  // removed. The dispatch then returns 1, as the victim is neither called nor counted.
  u.own = AddCallback(&u, publisher, "Changed", &TestUnsubscriber::OnEvent);
  u.victim = w.Watch(publisher, "Changed");
  ZOVCallbackManager* m = ZOVGetCallbackManager(publisher);
  EXPECT_EQ(m->DispatchCallbacks("Changed", publisher), 1);
  EXPECT_EQ(u.calls, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(m->GetCallbackCount(), 0);
}

TEST_F(CallbackTest, SubscriberDestroyedByACallbackIsSafe) {
  auto* w = new TestWatcher(&log, "doomed");
  TestWatcher survivor(&log, "survivor");
  ZOVCallbackManager* m = ZOVGetCallbackManager(publisher);
  ZOVEventSubscriber owner;
  // The lambda captures w by reference, so it releases the watcher created above and clears the
  // test's own pointer. It is registered first, so that w dies while its own callback is still
  // due.
  m->AddCallback(&owner, publisher, "Changed",
                 [&w](ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
                   w->Release();
                   w = nullptr;
                 });
  w->Watch(publisher, "Changed");
  survivor.Watch(publisher, "Changed");
  // The two calls counted are the lambda's and the survivor's; the doomed watcher's callback left
  // the manager together with it.
  EXPECT_EQ(m->DispatchCallbacks("Changed", publisher), 2);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].who, "survivor");
}

TEST(Notifications, AutoDeleteNotificationIsReleasedByItsDispatch) {
  TestPublisher* publisher = new TestPublisher;
  TestModifyAfterNotification::alive = 0;
  auto* n = new TestModifyAfterNotification;
  n->SetAutoDelete(1);
  // Nobody is subscribed, yet the notification is still released, so the pointer must not be used
  // after this call.
  ZOVGetCallbackManager(publisher)->DispatchCallbacks(n, publisher);
  EXPECT_EQ(TestModifyAfterNotification::alive, 0);
  publisher->Release();
}

TEST(Notifications, KindOfCopyAndMetaClass) {
  TestModifyAfterNotification n;
  n.SetAutoDelete(1);
  TestModifyAfterNotification copy(n);
  EXPECT_EQ(copy.GetRefCount(), 1u);
  EXPECT_EQ(copy.GetAutoDelete(), 0);  // a copy never deletes itself
  // Assignment copies between live objects and leaves the class unchanged, as the checks below
  // confirm.
  copy = n;
  EXPECT_STREQ(copy.IsA(), "TestModifyAfterNotification");
  EXPECT_TRUE(copy.IsAKindOf("TestModifyNotification"));
  EXPECT_TRUE(copy.IsAKindOf("ZOVNotification"));
  EXPECT_TRUE(copy.IsAKindOf("ZOVBaseUnknown"));
  EXPECT_FALSE(copy.IsAKindOf("TestOtherNotification"));
  ZOVMetaClass* meta = TestModifyAfterNotification::MetaObject();
  EXPECT_EQ(meta->GetBaseMetaObject(), TestModifyNotification::MetaObject());
  EXPECT_EQ(TestModifyNotification::MetaObject()->GetBaseMetaObject(), ZOVNotification::MetaObject());
  EXPECT_STREQ(ZOVNotification::ClassName(), "ZOVNotification");
  EXPECT_EQ(TestModifyAfterNotification::CreateItself(), nullptr);
  n.SetAutoDelete(0);
}

}  // namespace zov_callbacks_test
