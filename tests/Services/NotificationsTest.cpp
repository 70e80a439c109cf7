// Modification notifications: the class tree, the members every class exports, and dispatch to a
// feature's subscribers.
#include <gtest/gtest.h>

#include "ZOVSpecObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVDictionary.h"
#include "ZOVInterfaceEvents.h"
#include "ZOVPrtInitThreadNotification.h"
#include "ZOVPrtMirrorPushKeepSpecNotification.h"
#include "ZOVPrtModifyAfterNotification.h"
#include "ZOVPrtModifyAnchorTypeNotification.h"
#include "ZOVPrtModifyAxisNotification.h"
#include "ZOVPrtModifyBeforeNotification.h"
#include "ZOVPrtModifyBottomTypeNotification.h"
#include "ZOVPrtModifyCDModeNotification.h"
#include "ZOVPrtModifyCSModeNotification.h"
#include "ZOVPrtModifyCenterCurveNotification.h"
#include "ZOVPrtModifyDirectionNotification.h"
#include "ZOVPrtModifyEndInitNotification.h"
#include "ZOVPrtModifyEndTypeNotification.h"
#include "ZOVPrtModifyInitNotification.h"
#include "ZOVPrtModifyManipHoleOriginNotification.h"
#include "ZOVPrtModifyManipNotification.h"
#include "ZOVPrtModifyNotification.h"
#include "ZOVPrtModifyOffsetFromNotification.h"
#include "ZOVPrtModifyOffsetNotification.h"
#include "ZOVPrtModifyOriginNotification.h"
#include "ZOVPrtModifyOuterNotification.h"
#include "ZOVPrtModifyProfileNotification.h"
#include "ZOVPrtModifyRefSurfaceNotification.h"
#include "ZOVPrtModifyRevNotification.h"
#include "ZOVPrtModifySideNotification.h"
#include "ZOVPrtModifyStartInitNotification.h"
#include "ZOVPrtModifyStartTypeNotification.h"
#include "ZOVPrtModifyStructureNotification.h"
#include "ZOVPrtModifySymNotification.h"
#include "ZOVPrtModifyThreadLimitNotification.h"
#include "ZOVPrtModifyThreadPositionNotification.h"
#include "ZOVPrtModifyThreadSideNotification.h"
#include "ZOVPrtModifyThreadSupportNotification.h"
#include "ZOVPrtModifyThreadTypeNotification.h"
#include "ZOVPrtModifyThreadingNotification.h"
#include "ZOVPrtModifyTypeBeforeNotification.h"
#include "ZOVPrtModifyTypeNotification.h"
#include "ZOVPrtModifyUpgradeRevolNotification.h"
#include "ZOVPrtPreviewRemoveCBNotification.h"

namespace {

// Where a class hangs in the tree. After and Before mark classes derived from the base of that
// name, and Direct those derived straight from ZOVPrtModifyNotification. Root marks the three
// bases themselves, which the family checks skip.
enum Family { Root, After, Before, Direct };

// One row of the class table. Function pointers and std::function hide the concrete type, so a
// single loop can build, copy and question classes that share just their base.
struct NotificationClass {
  const char* name;
  const char* base;
  Family family;
  ZOVMetaClass* (*meta)();
  ZOVBaseUnknown* (*create)();
  // Returns a fresh object through the base pointer, so what the tests read from it comes from the
  // dynamic class and not from the static type.
  std::function<std::unique_ptr<ZOVNotification>()> make;
  // The argument must be an object of the row's own class. The macro casts it to a reference, and
  // a failed cast throws std::bad_cast instead of giving null.
  std::function<std::unique_ptr<ZOVNotification>(const ZOVNotification&)> copy;
};

// Builds a row from the class name, its direct base and its family. The names become strings
// through #, so they must be spelled exactly as IsA reports them. A class used here needs its
// header included, a default constructor, a copy constructor and the static members MetaObject and
// CreateItself.
#define ZOV_NOTIF(Cls, Base, Fam)                                                                    \
  NotificationClass {                                                                                \
    #Cls, #Base, Fam, &Cls::MetaObject, &Cls::CreateItself, [] { return std::make_unique<Cls>(); },  \
        [](const ZOVNotification& n) { return std::make_unique<Cls>(dynamic_cast<const Cls&>(n)); } \
  }

// The table that drives the tests of the class tree; it is built once, on the first call. A new
// notification needs a row here, with its direct base and not a more distant one, because the base
// name is compared with the meta-class. The rows are 3 roots, 4 direct, 1 before and 31 after.
const std::vector<NotificationClass>& AllClasses() {
  static const std::vector<NotificationClass> all = {
      ZOV_NOTIF(ZOVPrtModifyNotification, ZOVNotification, Root),
      ZOV_NOTIF(ZOVPrtModifyAfterNotification, ZOVPrtModifyNotification, Root),
      ZOV_NOTIF(ZOVPrtModifyBeforeNotification, ZOVPrtModifyNotification, Root),
      ZOV_NOTIF(ZOVPrtModifyCDModeNotification, ZOVPrtModifyNotification, Direct),
      ZOV_NOTIF(ZOVPrtModifyCSModeNotification, ZOVPrtModifyNotification, Direct),
      ZOV_NOTIF(ZOVPrtModifyUpgradeRevolNotification, ZOVPrtModifyNotification, Direct),
      ZOV_NOTIF(ZOVPrtMirrorPushKeepSpecNotification, ZOVPrtModifyNotification, Direct),
      ZOV_NOTIF(ZOVPrtModifyTypeBeforeNotification, ZOVPrtModifyBeforeNotification, Before),
      ZOV_NOTIF(ZOVPrtModifyAnchorTypeNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyAxisNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyBottomTypeNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyCenterCurveNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyDirectionNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyEndInitNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyEndTypeNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyInitNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyManipHoleOriginNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyManipNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyOffsetFromNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyOffsetNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyOriginNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyOuterNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyProfileNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyRefSurfaceNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyRevNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifySideNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyStartInitNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyStartTypeNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyStructureNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifySymNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyThreadLimitNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyThreadPositionNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyThreadSideNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyThreadSupportNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyThreadTypeNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyThreadingNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtModifyTypeNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtInitThreadNotification, ZOVPrtModifyAfterNotification, After),
      ZOV_NOTIF(ZOVPrtPreviewRemoveCBNotification, ZOVPrtModifyAfterNotification, After),
  };
  return all;
}

TEST(Notifications, ThirtyNineClassesWithTheirOwnMetaClass) {
  // The loops below check just what the table lists, so a row lost by accident would go unnoticed
  // without this count. It has to change together with the table.
  ASSERT_EQ(39u, AllClasses().size());
  for (const NotificationClass& c : AllClasses()) {
    SCOPED_TRACE(c.name);
    ZOVMetaClass* meta = c.meta();
    // Fatal, because the lines that follow dereference the pointer; the same goes for the base
    // meta-class further down.
    ASSERT_NE(nullptr, meta);
    EXPECT_STREQ(c.name, meta->IsA());
    EXPECT_EQ(ZOVKindImplementation, meta->GetTypeOfClass());
    ASSERT_NE(nullptr, meta->GetBaseMetaObject());
    // Checks one step up the tree. Since the bases have rows too, the steps join into a chain: a
    // side change leads to the after base, that one to ZOVPrtModifyNotification, and that one to
    // ZOVNotification.
    EXPECT_STREQ(c.base, meta->GetBaseMetaObject()->IsA());
    EXPECT_STREQ("ZOVNull", meta->GetFirstLateType());
    EXPECT_STREQ("PymFeature", meta->GetFWname());
    // The expected size is that of the base class for each row, so these classes are meant to
    // carry no data of their own. A member added to one of them would go against this check.
    EXPECT_EQ(sizeof(ZOVNotification), meta->GetSizeOfClass());
    EXPECT_EQ(meta, fct_LookupMetaObject(c.name));  // one meta-class per class, shared
    // Asks a second time to show that repeated calls give the same object, which is what allows
    // meta-classes to be compared by pointer.
    EXPECT_EQ(meta, c.meta());
    EXPECT_EQ(nullptr, c.create());                 // not created by name
  }
}

// Subscribers are chosen by class name along this tree, so a class under the wrong base would be
// heard by the wrong listeners. The test asks the objects themselves, where the previous one asked
// the meta-classes.
TEST(Notifications, KindOfTreeSeparatesAfterBeforeAndDirectChanges) {
  for (const NotificationClass& c : AllClasses()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVNotification> n = c.make();
    EXPECT_STREQ(c.name, n->IsA());
    EXPECT_TRUE(n->IsAKindOf(c.name));
    EXPECT_TRUE(n->IsAKindOf("ZOVNotification"));
    EXPECT_TRUE(n->IsAKindOf("ZOVPrtModifyNotification"));
    // The bases would fail the comparisons below: ZOVPrtModifyAfterNotification is a kind of
    // itself, but its family is Root and not After.
    if (c.family == Root) continue;
    // Both directions are tested: members of the family must answer yes and the others no. A
    // direct class must answer no here and on the next line. Comparing with 0 turns the answer
    // into a bool, to match the left side.
    EXPECT_EQ(c.family == After, n->IsAKindOf("ZOVPrtModifyAfterNotification") != 0);
    EXPECT_EQ(c.family == Before, n->IsAKindOf("ZOVPrtModifyBeforeNotification") != 0);
    // The single class of the Before family is ZOVPrtModifyTypeBeforeNotification itself, so that
    // family is exempt and the rest must answer no.
    EXPECT_FALSE(n->IsAKindOf("ZOVPrtModifyTypeBeforeNotification") && c.family != Before);
  }
  // The two type notifications have similar names but sit on separate branches. Neither may pass
  // for the other, or a listener waiting for the change to be done would be called ahead of it.
  ZOVPrtModifyTypeBeforeNotification before;
  EXPECT_TRUE(before.IsAKindOf("ZOVPrtModifyBeforeNotification"));
  EXPECT_FALSE(before.IsAKindOf("ZOVPrtModifyAfterNotification"));
  ZOVPrtModifyTypeNotification after;
  EXPECT_FALSE(after.IsAKindOf("ZOVPrtModifyTypeBeforeNotification"));
  EXPECT_FALSE(after.IsAKindOf("ZOVPrtModifyBeforeNotification"));
}

// The table part goes through the copy constructors. Assignment and the static class queries are
// tried on one class below, since the table has no entry for them.
TEST(Notifications, CopiesKeepTheClassAndAssignmentReturnsTheObject) {
  for (const NotificationClass& c : AllClasses()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVNotification> original = c.make();
    std::unique_ptr<ZOVNotification> copy = c.copy(*original);
    EXPECT_STREQ(c.name, copy->IsA());
    // Pointer equality is enough here, because each class has one shared meta-class.
    EXPECT_EQ(original->GetMetaObject(), copy->GetMetaObject());
    EXPECT_EQ(1u, copy->GetRefCount());  // a new object, not a second reference
  }
  ZOVPrtModifySideNotification a, b;
  // Comparing addresses shows that the assignment returns a itself and not a temporary copy.
  EXPECT_EQ(&a, &(a = b));
  EXPECT_STREQ("ZOVPrtModifySideNotification", a.IsA());
  EXPECT_STREQ("ZOVPrtModifySideNotification", ZOVPrtModifySideNotification::ClassName());
  // The identifier must be the same whether it is read from the class or through its meta-class,
  // and it must differ between two classes that share a base.
  EXPECT_TRUE(ZOVPrtModifySideNotification::ClassId() == ZOVPrtModifySideNotification::MetaObject()->GetClassId());
  EXPECT_FALSE(ZOVPrtModifySideNotification::ClassId() == ZOVPrtModifySymNotification::ClassId());
}

// One question per row covers the whole family, because each class of the table is a kind of
// ZOVPrtModifyNotification.
TEST(Notifications, HaveNoDictionaryRow) {
  for (const ZOVDictionaryRow& row : ZOVDictionary::Rows()) {
    // Fatal, since the next line calls through this pointer.
    ASSERT_NE(nullptr, row.implementation);
    EXPECT_FALSE(row.implementation->IsAKindOf("ZOVPrtModifyNotification")) << row.implementation->IsA();
  }
}

// A feature that answers the callback interface natively, as features of the host do.
class TstEventFeature : public virtual ZOVInterfaceEventsImpl {};

// Records what a callback hears.
class Listener : public ZOVEventSubscriber {
 public:
  // The signature is the one AddCallback takes; the subscriber data and the callback identifier
  // are not used. A call without a notification is recorded as an empty name, so it still counts
  // as heard.
  void OnNotification(ZOVCallbackEvent iEvent, ZOVBaseUnknown* iSender, ZOVNotification* iNotification,
                      ZOVSubscriberData, ZOVCallback) {
    heard.push_back(iNotification ? iNotification->IsA() : "");
    senders.push_back(iSender);
  }
  // Filled together with senders, so the same index in both belongs to one call, in order of
  // arrival.
  std::vector<std::string> heard;
  // Plain pointers that hold no reference, so that recording does not disturb the reference count
  // checked later. They may be used only while the feature is alive.
  std::vector<ZOVBaseUnknown*> senders;
};

// Two listeners subscribe to the same feature, one for the after branch and one for the common
// base. Notifications from three branches then show which of them each one reaches.
TEST(NotificationDispatch, SubscribersOfAFamilyHearItsMembersWithTheFeatureAsSender) {
  ZOVBaseUnknown_var feature;
  // Attach takes over the reference that new gives, so the feature is held once. The count of 1
  // expected at the end relies on this.
  feature.Attach(new TstEventFeature);
  Listener afterOnly, everything;
  ZOVCallbackManager* manager = ZOVGetCallbackManager(feature);
  ASSERT_NE(nullptr, manager);
  manager->AddCallback(&afterOnly, feature.get(), "ZOVPrtModifyAfterNotification", &Listener::OnNotification);
  manager->AddCallback(&everything, feature.get(), "ZOVPrtModifyNotification", &Listener::OnNotification);

  // The result is the number of subscribers reached. A direction change is an after change and so
  // also a modification: both hear it, giving 2. The type-before change and the direct CD mode
  // change reach just the common listener, giving 1 each.
  EXPECT_EQ(2, ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(feature));
  EXPECT_EQ(1, ZOVPrtNotify<ZOVPrtModifyTypeBeforeNotification>(feature));
  // This time the caller builds the notification and passes it in, whereas the template form above
  // needs just its class.
  ZOVPrtModifyCDModeNotification cd;
  EXPECT_EQ(1, ZOVPrtDispatchModifyNotification(feature, cd));

  EXPECT_EQ(std::vector<std::string>{"ZOVPrtModifyDirectionNotification"}, afterOnly.heard);
  // The extra parentheses keep the macro from splitting the braced list at its commas. The order
  // matters as well: notifications must arrive in the order they were sent.
  EXPECT_EQ((std::vector<std::string>{"ZOVPrtModifyDirectionNotification", "ZOVPrtModifyTypeBeforeNotification",
                                      "ZOVPrtModifyCDModeNotification"}),
            everything.heard);
  // One object can be reached through different interface pointers, so the senders are compared by
  // their base object and not by address.
  for (ZOVBaseUnknown* s : everything.senders) EXPECT_EQ(feature->GetBaseObject(), s->GetBaseObject());
  EXPECT_EQ(1u, feature->GetRefCount());  // the dispatch kept no reference
}

// The test above used a small class made for it; this one uses a real specification object. The
// manager is fetched through the feature's own callback interface, and the dispatch must reach a
// listener registered there.
TEST(NotificationDispatch, SpecObjectsOfTheModelerCarryTheirOwnCallbackManager) {
  ZOVSpecObject* raw = ZOVSpecObject::Create("MechanicalFeature");
  ZOVISpecObject_var feature;
  feature.Attach(raw);
  Listener listener;
  ZOVInterfaceEvents_var events(feature.get());
  // Fatal, because a feature that does not answer the interface leaves a null pointer, which the
  // next line would call through.
  ASSERT_NE(nullptr, events.get());
  ZOVCallbackManager* manager = events->GetCallbackManager();
  ASSERT_NE(nullptr, manager);
  manager->AddCallback(&listener, feature.get(), "ZOVPrtModifyNotification", &Listener::OnNotification);
  // The listener asked for the common base and the profile change is two levels below it, so the
  // subscription covers indirect descendants too.
  EXPECT_EQ(1, ZOVPrtNotify<ZOVPrtModifyProfileNotification>(feature));
  EXPECT_EQ(std::vector<std::string>{"ZOVPrtModifyProfileNotification"}, listener.heard);
}

// Four ways of having nobody to tell: no callback interface, no manager, no feature at all, and an
// interface without subscribers. The dispatch answers 0 in each, so callers may notify without
// checking first.
TEST(NotificationDispatch, FeatureWithoutCallbackInterfaceOrManagerGetsNothingQuietly) {
  ZOVBaseUnknown_var plain;
  plain.Attach(new ZOVBaseUnknown);
  EXPECT_EQ(0, ZOVPrtNotify<ZOVPrtModifyProfileNotification>(plain));
  // Must come after the dispatch, as it shows that notifying a plain object did not create a
  // manager as a side effect.
  EXPECT_EQ(nullptr, ZOVFindCallbackManager(plain));  // none was made for it
  EXPECT_EQ(0, ZOVPrtNotify<ZOVPrtModifyProfileNotification>(nullptr));
  // A feature that answers the interface but nobody listens to.
  ZOVBaseUnknown_var lonely;
  lonely.Attach(new TstEventFeature);
  // The interface is there, unlike for the plain object, so this 0 comes from the lack of
  // subscribers.
  EXPECT_EQ(0, ZOVPrtNotify<ZOVPrtModifyRevNotification>(lonely));
}

}  // namespace
