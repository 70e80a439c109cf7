// The hole's setters: values out of range are refused, an unchanged value writes and tells
// nothing, and each change carries what follows from it (parameters in use, children, checks,
// technological results, the thread depth's access).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtHole.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVIVogRelation.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtModifyNotification.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVogTypes.h"

using namespace holefix;

namespace {

// The modification notifications a hole sends, by class name.
class Sent : public ZOVEventSubscriber {
 public:
  explicit Sent(const ZOVISpecObject_var& iHole) {
    AddCallback(this, iHole.get(), "ZOVPrtModifyNotification",
                [this](ZOVCallbackEvent iEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
                  _names.push_back(iEvent ? iEvent : "");
                });
  }
  int Count(const std::string& iName) const {
    int n = 0;
    for (const std::string& s : _names) n += s == iName;
    return n;
  }
  void Clear() { _names.clear(); }

 private:
  std::vector<std::string> _names;
};

int Integer(const ZOVISpecObject_var& iHole, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iHole.get());
  int v = -99;
  if (access->TestAttributeValue(iKey)) access->GetIntegerValue(iKey, v);
  return v;
}

bool IsChild(const ZOVISpecObject_var& iHole, const ZOVISpecObject_var& iObject) {
  return iObject && iObject->GetFather().get() == iHole.get();
}

TEST(HoleSetters, AThreadDepthIsSnappedToTheToleranceOnlyWhenItLiesAHairAboveOrBelowIt) {
  const struct {
    double given, stored;
  } cases[] = {{10.00000005, 10.0}, {10.0004, 10.0004}, {9.9996, 10.0}, {7.5, 7.5}, {10.0, 10.0}};
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    ASSERT_EQ(S_OK, H(hole)->SetThreadDepth(c.given));
    double depth = 0.0;
    H(hole)->GetThreadDepth(depth);
    EXPECT_NEAR(c.stored, depth, 1e-12);
  }
}

// Anchor, bottom and threading: a value out of range, and the stored value again, are no change.
TEST(HoleSetters, AnIntegerSetterWritesAndTellsOnlyAChange) {
  const struct {
    const char* name;
    HRESULT (ZOVINewHole::*set)(int);
    ZOVISpecAttrKey* key;
    int last;
    const char* notification;
  } cases[] = {
      {"anchor", &ZOVINewHole::SetAnchorType, ZOVKeySetPym::GetKeyHoleAnchorType(), 1,
       "ZOVPrtModifyAnchorTypeNotification"},
      {"bottom", &ZOVINewHole::SetBottomType, ZOVKeySetPym::GetKeyHoleBottomType(), 2,
       "ZOVPrtModifyBottomTypeNotification"},
      {"threading", &ZOVINewHole::SetThreadType, ZOVKeySetPym::GetKeyHoleThreadType(), 1,
       "ZOVPrtModifyThreadingNotification"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ZOVINewHole_var h = H(hole);
    ((*h).*c.set)(0);
    Sent sent(hole);
    EXPECT_TRUE(FAILED(((*h).*c.set)(c.last + 1)));
    EXPECT_EQ(0, Integer(hole, c.key));
    EXPECT_EQ(S_OK, ((*h).*c.set)(0));
    EXPECT_EQ(0, sent.Count(c.notification));
    EXPECT_EQ(S_OK, ((*h).*c.set)(c.last));
    EXPECT_EQ(c.last, Integer(hole, c.key));
    EXPECT_EQ(1, sent.Count(c.notification));
    // An unset value is no value: writing one is a change.
    ZOVISpecAttrAccess_var(hole.get())->UnsetAttributeValue(c.key);
    EXPECT_EQ(S_OK, ((*h).*c.set)(c.last));
    EXPECT_EQ(2, sent.Count(c.notification));
  }
}

// Only a V bottom reads its angle, only a threaded hole its thread depth: the others show them
// out of use (secondary state 3). Leaving a trimmed bottom raises an older hole's up-to flag.
TEST(HoleSetters, BottomAndThreadingMarkTheParametersTheyRead) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  SetRelimitLevel(hole, 2);
  ZOVIVogParm_var angle, depth;
  Limit(hole)->GetBottomAngleParm(angle);
  H(hole)->GetThreadDepth(depth);
  ASSERT_TRUE(angle && depth);
  const struct {
    int bottom, state;
    unsigned char upTo;
  } bottoms[] = {{1, 0, 0}, {0, 3, 0}, {2, 3, 0}, {1, 0, 1}, {2, 3, 0}, {0, 3, 1}};
  for (const auto& b : bottoms) {
    SCOPED_TRACE(b.bottom);
    ZOVIPrtHole_var(hole.get())->SetOldUpToFlag(0);
    H(hole)->SetBottomType(b.bottom);
    EXPECT_EQ(b.state, angle->GetSecondaryState());
    EXPECT_EQ(b.upTo, ZOVIPrtHole_var(hole.get())->GetOldUpToFlag());
  }
  ZOVIRedrawEvent_var redraw(hole.get());
  ASSERT_TRUE(redraw);
  const int redraws = redraw->GetNbRedraws();
  H(hole)->SetThreadType(1);
  EXPECT_EQ(0, depth->GetSecondaryState());
  H(hole)->SetThreadType(0);
  EXPECT_EQ(3, depth->GetSecondaryState());
  EXPECT_EQ(redraws + 2, redraw->GetNbRedraws());
}

// The side is refused out of 0..1; a new side rebuilds the technological results; the same side
// is written and told again, rebuilding nothing.
TEST(HoleSetters, ANewThreadSideRebuildsTheTechnologicalResults) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleSensThread();
  H(hole)->SetThreadSide(0);
  Sent sent(hole);
  const int requests = ZOVTechnologicalResultsRebuildRequests(hole.get());
  for (int refused : {7, -1, 2}) {
    EXPECT_TRUE(FAILED(H(hole)->SetThreadSide(refused)));
    EXPECT_EQ(0, Integer(hole, key));
  }
  EXPECT_EQ(0, sent.Count("ZOVPrtModifyThreadSideNotification"));
  EXPECT_EQ(S_OK, H(hole)->SetThreadSide(1));
  EXPECT_EQ(requests + 1, ZOVTechnologicalResultsRebuildRequests(hole.get()));
  EXPECT_EQ(S_OK, H(hole)->SetThreadSide(1));
  EXPECT_EQ(requests + 1, ZOVTechnologicalResultsRebuildRequests(hole.get()));
  EXPECT_EQ(2, sent.Count("ZOVPrtModifyThreadSideNotification"));
  EXPECT_EQ(1, H(hole)->GetThreadSide());
}

// A blind hole's depth check is on, any other limit's off.
TEST(HoleSetters, ALimitKeepsItsElementAndSwitchesTheDepthCheck) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 2, 4, 6);
  ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(8);
  ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDepth(2);
  ASSERT_EQ(S_OK, H(hole)->CreateTypeChecks());
  ZOVISpecObject_var type = Under(hole, ZOVKeySetPym::GetKeyHoleTypeObject());
  ZOVIDescendants_var children(type.get());
  ZOVListValZOVISpecObject_var all;
  children->GetDirectChildren("", all);
  std::vector<ZOVIVogRelation_var> checks;
  for (int i = 1; i <= all.Size(); ++i)
    if (ZOVIVogRelation_var r = ZOVIVogRelation_var(all[i].get())) checks.push_back(r);
  ASSERT_EQ(2u, checks.size());
  ZOVISpecObject_var bottom = part.Face(5, 5, 0);
  ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToSurface, bottom));
  EXPECT_EQ(ZOVVog::False, checks[1]->IsActivated());
  ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitLength, NULL_var));
  EXPECT_EQ(ZOVVog::True, checks[1]->IsActivated());
  // The blind hole drills its 6: the counterbore of radius 4 for 2, the drill of radius 2 below.
  EXPECT_EQ("", UpdateKey(hole));
  EXPECT_NEAR(1000 - 16 * kPi * 2 - 4 * kPi * 4, padfix::Volume(padfix::BodyOut(hole)), 1e-3);
}

// A B-rep support nobody holds becomes the hole's; from level 4 one another feature holds stays
// that feature's, the hole only pointing at it.
TEST(HoleSetters, ABRepSupportIsTheHolesOwnUnlessAnotherFeatureHoldsIt) {
  const struct {
    const char* name;
    int level;
    bool held;   // by another feature before
    bool child;  // the hole's after
  } cases[] = {
      {"nobody's, level 4", 4, false, true},
      {"held, level 4", 4, true, false},
      {"held, level 3: the hole takes it", 3, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    SetRelimitLevel(hole, c.level);
    ZOVISpecObject_var support, plane;
    H(hole)->GetSupport(support, plane);
    ZOVISpecObject_var face = part.Face(5, 5, 10);
    ZOVISpecObject_var other = part.Hole(2, 2);
    if (c.held) ZOVIDescendants_var(other.get())->AddChild(face);
    ASSERT_EQ(S_OK, H(hole)->SetSupport(face, plane));
    EXPECT_EQ(c.child, IsChild(hole, face));
    EXPECT_EQ(c.held && !c.child, IsChild(other, face));
    // The support it replaced leaves the hole.
    EXPECT_FALSE(IsChild(hole, support));
  }
}

// The thread bottom: a type above 2 is refused; below 2 the bottom limit goes with its child; a
// bottom that gives the depth makes it read-only.
TEST(HoleSetters, TheThreadBottomTypeRulesItsLimitAndTheDepthsAccess) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVIVogParm_var depth;
  H(hole)->GetThreadDepth(depth);
  ASSERT_TRUE(depth);
  EXPECT_EQ(E_FAIL, H(hole)->SetThreadBottomType(3));
  const struct {
    int type, access;
    bool keepsLimit;
    int flag;  // of the thread depth's attribute: 1 the user's depth
  } cases[] = {{2, ZOVVogAccessReadOnly, true, 0}, {1, ZOVVogAccessReadOnly, false, 0}, {0, ZOVVogAccessReadWrite, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVISpecObject_var face = part.Face(5, 5, 0);
    ASSERT_EQ(S_OK, H(hole)->SetThreadBottomLimit(face));
    EXPECT_TRUE(IsChild(hole, face));
    EXPECT_EQ(S_OK, H(hole)->SetThreadBottomType(c.type));
    ZOVISpecObject_var limit;
    H(hole)->GetThreadBottomLimit(limit);
    EXPECT_EQ(c.keepsLimit, limit == face);
    EXPECT_EQ(c.keepsLimit, IsChild(hole, face));
    EXPECT_EQ(c.access, depth->GetAccessLevel());
    EXPECT_EQ(c.flag, ZOVISpecAttrAccess_var(hole.get())->GetAttributeFlag(ZOVKeySetPym::GetKeyHoleThreadDepth()));
  }
  // A new limit replaces the old one among the children; none takes it away.
  ZOVISpecObject_var first = part.Face(5, 5, 0), second = part.Face(0, 5, 5);
  H(hole)->SetThreadBottomLimit(first);
  H(hole)->SetThreadBottomLimit(second);
  EXPECT_FALSE(IsChild(hole, first));
  EXPECT_TRUE(IsChild(hole, second));
  H(hole)->SetThreadBottomLimit(NULL_var);
  EXPECT_FALSE(IsChild(hole, second));
  ZOVISpecObject_var none;
  H(hole)->GetThreadBottomLimit(none);
  EXPECT_TRUE(none == NULL_var);
  // An unset bottom type reads 0 with the answer 1.
  ZOVISpecAttrAccess_var(hole.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleThdBottomType());
  int type = -1;
  EXPECT_EQ(S_FALSE, H(hole)->GetThreadBottomType(type));
  EXPECT_EQ(0, type);
  H(hole)->SetThreadBottomType(2);
  EXPECT_EQ(S_OK, H(hole)->GetThreadBottomType(type));
  EXPECT_EQ(2, type);
}

}  // namespace
