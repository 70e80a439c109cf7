// A hole that cannot be built fails with its own diagnostic, by key and identifier, and the part
// keeps its previous result; bad input at creation makes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "ZOVHoleFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVICatalogManager.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtFunctionalHole.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVIUpdateError.h"
#include "ZOVSpecContainer.h"

using namespace holefix;

// A functional hole: the father that carries the errors of the hole it holds.
class TstHoleOwnerExt : public ZOVBaseUnknown {
  ZOVDeclareClass;
};
ZOVImplementClass(TstHoleOwnerExt, DataExtension, ZOVBaseUnknown, "TstHoleOwner");
ZOVImplementTIE(ZOVIPrtFunctionalHole, TstHoleOwnerExt);

namespace {

// A threaded hole of diameter 6, thread 7 x 1 to 8 deep, 10 deep.
void Threaded(const ZOVISpecObject_var& iHole) {
  H(iHole)->SetThreadType(1);
  H(iHole)->SetThreadDiameter(7);
  H(iHole)->SetThreadDepth(8);
}

TEST(HoleErrors, EachFailureHasItsKeyAndTheResultStays) {
  const struct Case {
    const char* key;
    long id;
    std::function<void(HolePart&, const ZOVISpecObject_var&)> set;
  } cases[] = {
      // The direction along the top edge lies in the sketch plane (written around the setter's check).
      {"PrtPrismInp3", 0x20003,
       [](HolePart& p, const ZOVISpecObject_var& h) {
         ZOVISpecAttrAccess_var(h.get())->SetSpecObject(
             ZOVKeySetPym::GetKeyHoleDirection(), ZOVMfCreateBRepNearPoint(p.block, ZOVMathPoint(5, 0, 10), 1).get(), 0);
       }},
      // A direction element that is neither a line nor a plane (written around the setter's check).
      {"PrtPrismInp5", 0x20005,
       [](HolePart&, const ZOVISpecObject_var& h) {
         ZOVISpecObject_var limit;
         H(h)->GetLimit(limit);
         ZOVISpecAttrAccess_var(h.get())->SetSpecObject(ZOVKeySetPym::GetKeyHoleDirection(), limit.get(), 0);
       }},
      {"PrtHoleInp7", 0x20007,
       [](HolePart&, const ZOVISpecObject_var& h) {
         Threaded(h);
         H(h)->SetThreadDiameter(5);
       }},
      {"PrtHoleInp1", 0x20001,
       [](HolePart&, const ZOVISpecObject_var& h) {
         Threaded(h);
         H(h)->SetThreadDepth(12);
       }},
      {"PrtThreadInp19", 0x20019, [](HolePart&, const ZOVISpecObject_var& h) { H(h)->SetThreadBottomType(2); }},
      // A thread ending at a side face, parallel to the hole.
      {"PrtHoleInp23", 0x20023,
       [](HolePart& p, const ZOVISpecObject_var& h) {
         H(h)->SetThreadBottomType(2);
         H(h)->SetThreadBottomLimit(p.Face(10, 5, 5));
       }},
      // Up to a plane that is not given (written around the setter's check).
      {"PrtLimitInp1", 0x20001,
       [](HolePart&, const ZOVISpecObject_var& h) { Limit(h)->SetLimitType(ZOVPrtLimitUpToPlane); }},
      // A countersink of no angle has no cone.
      {"PrtHoleInp10", 0x20010,
       [](HolePart&, const ZOVISpecObject_var& h) {
         H(h)->SetType(3);
         ZOVICounterSunkHole_var(h.get())->SetCounterSunkAngle(0);
       }},
      // A V of no angle has no apex.
      {"PrtHoleInp10", 0x20010,
       [](HolePart&, const ZOVISpecObject_var& h) {
         H(h)->SetBottomType(1);
         Limit(h)->SetBottomAngle(0);
       }},
      // A countersink mode out of range.
      {"PrtHoleInp10", 0x20010,
       [](HolePart&, const ZOVISpecObject_var& h) {
         H(h)->SetType(3);
         ZOVISpecObject_var type;
         ZOVISpecAttrAccess_var access(h.get());
         type = access->GetSpecObject(ZOVKeySetPym::GetKeyHoleTypeObject());
         ZOVISpecAttrAccess_var(type.get())->SetInteger(ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode(), 7);
       }},
      // A drill of no diameter: the profile lies on the axis, the revolution refuses it.
      {"TopOpInOpenEnds", 7022, [](HolePart&, const ZOVISpecObject_var& h) { H(h)->SetDiameter(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    H(hole)->SetDiameter(6);
    ASSERT_EQ("", UpdateKey(hole));
    const double before = padfix::Volume(padfix::BodyOut(hole));
    c.set(part, hole);
    padfix::Failure f = padfix::UpdateFailure(hole);
    EXPECT_EQ(c.key, f.key) << f.diagnostic;
    EXPECT_EQ(c.id, f.id);
    EXPECT_FALSE(f.diagnostic.empty());
    EXPECT_EQ(c.key, padfix::CarriedError(hole).key);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(hole)), 1e-9);
  }
}

// A hole whose radius is a million times the size of the block it drills (its box diagonal, 17.3
// here) is refused before its revolution runs, which at that scale does not end; the block keeps
// its previous result. Below that, a hole wider than the block takes its top 5 mm away.
TEST(HoleErrors, AHoleFarLargerThanItsPartIsRefusedBeforeItIsBuilt) {
  const struct Case {
    double diameter;
    const char* key;
  } cases[] = {{1e6, ""}, {3e7, ""}, {4e7, "PrtHoleInp1"}, {1e9, "PrtHoleInp1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diameter);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 6, 5);
    ASSERT_EQ("", UpdateKey(hole));
    const double before = padfix::Volume(padfix::BodyOut(hole));
    H(hole)->SetDiameter(c.diameter);
    padfix::Failure f = padfix::UpdateFailure(hole);
    EXPECT_EQ(c.key, f.key) << f.diagnostic;
    if (f.key.empty()) {
      EXPECT_NEAR(500, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
      continue;
    }
    EXPECT_EQ(0x20001, f.id);
    EXPECT_EQ(c.key, padfix::CarriedError(hole).key);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(hole)), 1e-9);
  }
}

TEST(HoleErrors, BadInputAtCreationMakesNothing) {
  HolePart part(10);
  ZOVISpecObject_var post = part.Post(30, 30, 4, 6);
  ASSERT_EQ("", UpdateKey(post));
  ZOVIContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
  // A support that is no face: the post's rim.
  ZOVISpecObject_var rim = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(34, 30, 6), 1);
  const int members = container->GetMemberCount();
  padfix::Failure f = Thrown([&] { part.PartFactory()->CreateHole(ZOVMathPoint(34, 30, 6), rim, NULL_var, 0); });
  EXPECT_EQ("PrtInp1", f.key);
  EXPECT_EQ(0x20001, f.id);
  EXPECT_EQ(members, container->GetMemberCount());
  // A direction that is a vertex: the hole made so far is removed with its sketch.
  ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(10, 10, 10), 0);
  ASSERT_TRUE(vertex != NULL_var);
  ZOVISpecObject_var top = part.Face(5, 5, 10);
  const int withVertex = container->GetMemberCount();
  f = Thrown([&] { part.PartFactory()->CreateHole(ZOVMathPoint(5, 5, 10), top, vertex, 0); });
  EXPECT_EQ("PrtInt3", f.key);
  EXPECT_EQ(0x20003, f.id);
  EXPECT_EQ(withVertex, container->GetMemberCount());
}

// The setter refuses an up-to-plane limit without a plane, or with an element that is no plane,
// and the limit stays as it was.
TEST(HoleErrors, AnUpToPlaneLimitWithoutAPlaneIsRefused) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(10, 10, 10), 0);
  for (const ZOVISpecObject_var& element : {ZOVISpecObject_var(), vertex}) {
    padfix::Failure f = Thrown([&] { H(hole)->SetLimit(ZOVPrtLimitUpToPlane, element); });
    EXPECT_EQ("PrtLimitInp1", f.key);
    EXPECT_EQ(0x20001, f.id);
    EXPECT_EQ(ZOVPrtLimitLength, Limit(hole)->GetLimitType());
  }
}

TEST(HoleErrors, ADirectionThatIsNoLineOrPlaneIsRefused) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(10, 10, 10), 0);
  padfix::Failure f = Thrown([&] { H(hole)->SetDirection(vertex); });
  EXPECT_EQ("PrtInt3", f.key);
  ZOVISpecObject_var direction;
  H(hole)->GetDirection(direction);
  EXPECT_TRUE(direction == NULL_var);
}

// The hole of a functional hole (context 5) reports its failure on that father, which it clears
// first; a hole of another context, or under a father that is no functional hole, leaves the father
// alone. (The update keeps the error it receives with the hole whatever the hole's context.)
TEST(HoleErrors, TheHoleOfAFunctionalHoleFailsOnItsFather) {
  const struct Case {
    const char* name;
    int context;
    bool underOwner;
    bool onOwner;
  } cases[] = {
      {"the hole of a functional hole", 5, true, true},
      {"a hole in context 5 elsewhere", 5, false, false},
      {"a plain hole under a functional hole", 0, true, false},
  };
  ZOVSpecContainer::RegisterCatalogText("TstHoleOwner.feat", "startup TstHoleOwner : MechanicalFormFeature\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10);
    ZOVIContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
    ASSERT_EQ(S_OK, ZOVICatalogManager_var(container.get())->OpenCatalog("TstHoleOwner.feat", ""));
    ZOVISpecObject_var owner = ZOVITeskFeatureFactory_var(container.get())->InstanciateStartUp("TstHoleOwner", "");
    ASSERT_TRUE(ZOVIPrtFunctionalHole_var(owner.get()) != NULL_var);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    H(hole)->SetDiameter(6);
    ASSERT_EQ("", UpdateKey(hole));
    ASSERT_EQ(S_OK, H(hole)->SetHoleContext(c.context));
    if (c.underOwner) {
      ASSERT_EQ(S_OK, ZOVIDescendants_var(owner.get())->AddChild(hole));
    }
    // An error of an earlier build is cleared before this one.
    ZOVMfErrUpdate* earlier = ZOVPrtNewUpdateErrorOfKey("PrtInt1");
    ZOVPrtSetUpdateError(owner.get(), earlier);
    earlier->Flush();
    H(hole)->SetThreadBottomType(2);
    EXPECT_EQ("PrtThreadInp19", UpdateKey(hole));
    EXPECT_EQ(c.onOwner ? "PrtThreadInp19" : "PrtInt1", padfix::CarriedError(owner).key);
  }
}

}  // namespace
