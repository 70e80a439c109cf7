// The multi-prism operations through the feature interfaces, and the family members: the
// multi-prism services (direction and domains), the properties and the visible children.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVMultiPrismFixture.h"
#include "ZOVCallbackManager.h"
#include "ZOVIPrtMultiPrism.h"
#include "ZOVIPrtPart.h"
#include "ZOVPrtSwitches.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"

using namespace mprism;

namespace {

// Records the modification notifications a feature sends.
class NotificationLog : public ZOVEventSubscriber {
 public:
  // Subscribes on construction, so what the feature sent earlier is not in the log. The callback
  // captures `this`, so the log must stay at the same address while it is subscribed.
  explicit NotificationLog(ZOVBaseUnknown* iPublisher) {
    AddCallback(this, iPublisher, "ZOVPrtModifyNotification",
                [this](ZOVCallbackEvent iEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
                  // A std::string cannot be built from a null pointer, so a null event is kept as
                  // an empty name and still counts.
                  names.push_back(iEvent ? iEvent : "");
                });
  }
  std::vector<std::string> names;
};

// Googletest makes a new fixture object for each test, so the part starts empty and no feature
// passes from one test to another. The helpers query the feature at each call, so they show its
// current state.
class MultiPrismServices : public ::testing::Test {
 protected:
  ZOVISpecObject_var Axis(const ZOVISpecObject_var& iFeature) {
    ZOVISpecObject_var direction;
    ZOVIMultiPrism_var(iFeature.get())->GetDirectionFeature(direction);
    return direction;
  }
  static ZOVMathDirection Direction(const ZOVISpecObject_var& iFeature) {
    ZOVMathDirection d;
    ZOVIMultiPrism_var(iFeature.get())->GetDirection(d);
    return d;
  }
  // Compares by component, so a flipped sign fails even though the line is the same. Directions
  // come back with unit length, so expected values must be normalised too.
  static void ExpectDirection(const ZOVMathVector& iExpected, const ZOVMathVector& iActual) {
    EXPECT_NEAR(iExpected.GetX(), iActual.GetX(), 1e-12);
    EXPECT_NEAR(iExpected.GetY(), iActual.GetY(), 1e-12);
    EXPECT_NEAR(iExpected.GetZ(), iActual.GetZ(), 1e-12);
  }

  MultiPrismPart part;
};

// Domain ranks run from 1 to the count. A rank outside that range is no error: reading it gives a
// null object with S_OK, and removing it changes nothing.
TEST_F(MultiPrismServices, DomainOperationsWorkOnTheListAndTheChildren) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pocket = part.MultiPrism(strMultiPocket, a);
  ZOVIMultiPocket_var multi(pocket.get());
  ASSERT_TRUE(multi != NULL_var);
  ZOVISpecObject_var d1 = part.Domain(pocket, a, 5), d2 = part.Domain(pocket, a, 7);
  ASSERT_EQ(2, multi->GetNbDomains());

  ZOVISpecObject_var got;
  for (int outside : {0, 3, -1}) {
    // Preset to a real domain, so the null found afterwards shows that the call cleared the
    // output.
    got = d1;
    EXPECT_EQ(S_OK, multi->GetDomain(outside, got));
    EXPECT_TRUE(got == NULL_var) << outside;
    multi->RemoveDomain(outside);
    EXPECT_EQ(2, multi->GetNbDomains()) << outside;
  }
  multi->GetDomain(2, got);
  EXPECT_TRUE(got == d2);

  ZOVIDescendants_var children(pocket.get());
  // Checks that the domain is a child before the removal, so that position 0 afterwards means it
  // was taken out.
  ASSERT_NE(0, children->GetPosition(d1));
  EXPECT_EQ(S_OK, multi->RemoveDomain(1));
  EXPECT_EQ(1, multi->GetNbDomains());
  // Ranks close up after a removal: the former domain 2 now answers to rank 1.
  multi->GetDomain(1, got);
  EXPECT_TRUE(got == d2);
  EXPECT_EQ(0, children->GetPosition(d1));
  EXPECT_NE(0, children->GetPosition(d2));
}

TEST_F(MultiPrismServices, AddDomainMakesAFactoryDomainNamedAfterTheFeatureType) {
  struct Case {
    const char* type;
    const char* parm;
  } cases[] = {{strMultiPad, strLength}, {strMultiPocket, strDepth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
    ZOVISpecObject_var feature = part.MultiPrism(c.type, a);
    ZOVIMultiPrism_var multi(feature.get());
    // Anything but a wire edge reference is ignored.
    EXPECT_EQ(S_OK, multi->AddDomain(ZOVBaseUnknown_var(a.get())));
    EXPECT_EQ(S_OK, multi->AddDomain(NULL_var));
    EXPECT_EQ(0, multi->GetNbDomains());

    // A reference to one edge of the sketch, of the wire kind that AddDomain accepts; it becomes
    // the sole element of the new domain's profile.
    ZOVISpecObject_var wire = ZOVMfCreateBRep(a.get(), "Edge.1", MfBRepKindWireRedge);
    ASSERT_TRUE(wire != NULL_var);
    ASSERT_EQ(S_OK, multi->AddDomain(ZOVBaseUnknown_var(wire.get())));
    ASSERT_EQ(1, multi->GetNbDomains());
    ZOVISpecObject_var domain;
    multi->GetDomain(1, domain);
    EXPECT_NE(0, ZOVIDescendants_var(feature.get())->GetPosition(domain));
    ZOVIPrtExtrusionDomain_var access(domain.get());
    ZOVISpecObject_var profileObject, result;
    access->GetProfile(profileObject);
    // The result object exists as soon as the domain is added, as no update runs in this test.
    access->GetResult(result);
    EXPECT_TRUE(result != NULL_var);
    ZOVIPrtProfile_var profile(profileObject.get());
    ASSERT_TRUE(profile != NULL_var);
    ASSERT_EQ(1, profile->GetNbElements());
    ZOVISpecObject_var element;
    profile->GetElement(1, element);
    EXPECT_TRUE(element == wire);
    ZOVIVogParm_var length;
    MultiPrismPart::DomainLimit(domain, true)->GetLengthParm(length);
    ASSERT_TRUE(length != NULL_var);
    // Only looks for the type's word inside the parameter name, strLength for a pad and strDepth
    // for a pocket, so text around it does not matter.
    EXPECT_NE(std::string::npos, length->GetName().str().find(c.parm));
  }
}

// With the switch sketch_agreg_sol3, the sketch of a feature in a hybrid body goes under the feature
// when a domain takes one of its wires; a sketch left in the part's main body stays there.
TEST_F(MultiPrismServices, WithTheSwitchAHybridBodysSketchGoesUnderTheFeature) {
  ZOVIPrtPart_var prtPart(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(part.Container()))->GetPart().get());
  // Read before CreateTool, so it holds the body that was current before the hybrid one existed.
  ZOVISpecObject_var main = prtPart->GetCurrentTool();
  ZOVISpecObject_var hybrid = prtPart->CreateTool("HybridBody");
  ASSERT_TRUE(hybrid != NULL_var);
  struct Case {
    int on;
    bool inHybrid;
    // True for one combination only, switch on and hybrid body; either condition alone leaves the
    // sketch where it was.
    bool moved;
  } cases[] = {{0, true, false}, {1, true, true}, {1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.on << c.inHybrid);
    ZOVSetPrtSwitch(ZOVSwitch_sketch_agreg_sol3, c.on);
    // Must come before the sketch and the feature are created, because both go into the current
    // body; the father check below confirms it.
    ASSERT_EQ(S_OK, prtPart->SetCurrentTool(c.inHybrid ? hybrid : main));
    ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
    ZOVISpecObject_var sketch(a.get());
    ZOVISpecObject_var feature = part.MultiPrism(strMultiPad, a);
    // Taken before AddDomain, to have the original father to compare with once the sketch may have
    // moved.
    ZOVISpecObject_var body = sketch->GetFather();
    ASSERT_TRUE(body == feature->GetFather());
    ZOVISpecObject_var wire = ZOVMfCreateBRep(a.get(), "Edge.1", MfBRepKindWireRedge);
    ASSERT_EQ(S_OK, ZOVIMultiPrism_var(feature.get())->AddDomain(ZOVBaseUnknown_var(wire.get())));
    EXPECT_TRUE(sketch->GetFather() == (c.moved ? feature : body));
  }
  // The switch is not tied to this part, so it is put back to 0 for the tests that run after this
  // one.
  ZOVSetPrtSwitch(ZOVSwitch_sketch_agreg_sol3, 0);
}

// Covers the two forms of a direction. Free components are changed directly, while a direction
// taken from an element keeps the element and records the reversal apart, which is what IsReversed
// reports.
TEST_F(MultiPrismServices, DirectionOperationsGoToTheAxisAndNotify) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a, ZOVMathVector(0, 0, 2));
  ZOVIMultiPad_var multi(pad.get());
  ExpectDirection(ZOVMathVector(0, 0, 1), Direction(pad));
  ZOVBaseUnknown_var element;
  multi->GetDirectionElement(element);
  EXPECT_TRUE(element == NULL_var);

  // Created after the pad, so the log counts only the four changes made below.
  NotificationLog log(pad.get());
  multi->Reverse();  // free components are negated
  ExpectDirection(ZOVMathVector(0, 0, -1), Direction(pad));
  // The sketch gives its normal, (0, 0, 1), in place of the reversed components, and the direction
  // starts out not reversed.
  multi->SetDirectionElement(ZOVISpecObject_var(a.get()));
  multi->GetDirectionElement(element);
  EXPECT_TRUE(element == ZOVBaseUnknown_var(a.get()));
  ExpectDirection(ZOVMathVector(0, 0, 1), Direction(pad));
  EXPECT_EQ(0, multi->IsReversed());
  multi->Reverse();
  EXPECT_EQ(1, multi->IsReversed());
  ExpectDirection(ZOVMathVector(0, 0, -1), Direction(pad));
  multi->SetDirection(ZOVMathDirection(1, 1, 0));
  ExpectDirection(ZOVMathVector(std::sqrt(0.5), std::sqrt(0.5), 0), Direction(pad));
  // One notification for each change: Reverse, SetDirectionElement, Reverse and SetDirection. The
  // reads in between send none.
  EXPECT_EQ(std::vector<std::string>(4, "ZOVPrtModifyDirectionNotification"), log.names);

  // Without a direction sub-feature: the null-pointer error, or nothing for SetDirection.
  ZOVISpecAttrAccess_var(pad.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyMultiPrismDirection());
  EXPECT_EQ(0, multi->IsReversed());
  EXPECT_EQ(S_OK, multi->SetDirection(ZOVMathDirection(0, 1, 0)));
  // One operation per pass, each in its own try block, because a throw would skip the calls after
  // it.
  for (int op = 0; op < 3; ++op) {
    bool thrown = false;
    try {
      ZOVMathDirection d;
      if (op == 0) multi->Reverse();
      if (op == 1) multi->GetDirection(d);
      if (op == 2) multi->SetDirectionElement(ZOVISpecObject_var(a.get()));
    } catch (ZOVError* e) {
      thrown = true;
      e->Flush();
    }
    EXPECT_TRUE(thrown) << op;
  }
  // Still four: neither the ignored SetDirection nor the three calls that threw sent a
  // notification.
  EXPECT_EQ(4u, log.names.size());
}

TEST_F(MultiPrismServices, PropertiesGivePolarityAndTheSketch) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  ZOVISpecObject_var pocket = part.MultiPrism(strMultiPocket, a);
  ZOVIShapeFeatureProperties_var padProps(pad.get()), pocketProps(pocket.get());
  ASSERT_TRUE(padProps != NULL_var && pocketProps != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(PrtAdd), padProps->GetPolarity());
  EXPECT_EQ(ZOVUnicodeString(PrtRemove), pocketProps->GetPolarity());
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  EXPECT_EQ(S_OK, padProps->GiveMeYourFavoriteSketches(sketches));
  // These lists count from 1, so the single sketch is at index 1.
  ASSERT_EQ(1, sketches.Size());
  EXPECT_TRUE(ZOVISpecObject_var(sketches[1].get()) == ZOVISpecObject_var(a.get()));
  EXPECT_EQ(0, padProps->IsAContextualFeature());
}

// Inputs and parameters answer 0, a domain answers 2, and the other children tried answer 1. The
// sketch used as profile gets 0, whereas an unrelated sketch gets 1, so the answer depends on the
// role in this feature and not on the type.
TEST_F(MultiPrismServices, VisibleChildrenHideInputsAndShowDomains) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISketch_var other = part.RectangleSketch(0, 0, 5, 5);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a);
  ZOVISpecObject_var domain = part.Domain(pad, a, 5);
  ZOVISpecVisibleChild_var visible(pad.get());
  ASSERT_TRUE(visible != NULL_var);
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
  ZOVIVogParm_var parm = parms->CreateLength("L", 1.0);
  struct Case {
    const char* what;
    ZOVBaseUnknown_var child;
    int code;
  } cases[] = {
      {"B-rep reference", ZOVBaseUnknown_var(ZOVMfCreateBRep(a.get(), "Edge.1", MfBRepKindWireRedge).get()), 1},
      {"parameter", ZOVBaseUnknown_var(parm.get()), 0},
      {"profile and direction element", ZOVBaseUnknown_var(a.get()), 0},
      {"domain", ZOVBaseUnknown_var(domain.get()), 2},
      {"direction axis", ZOVBaseUnknown_var(Axis(pad).get()), 1},
      {"any other feature", ZOVBaseUnknown_var(other.get()), 1},
  };
  for (const Case& c : cases) {
    // -1 is none of the expected codes, so a call that wrote nothing would fail the comparison.
    int code = -1;
    EXPECT_EQ(S_OK, visible->GetChildVisibility(0, c.child, code)) << c.what;
    EXPECT_EQ(c.code, code) << c.what;
  }
  int code = -1;
  // A null child is refused and the caller's code is left untouched.
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, NULL_var, code));
  EXPECT_EQ(-1, code);
}

TEST_F(MultiPrismServices, DirectionRelatesToTheSketchNormal) {
  ZOVISketch_var a = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, a, ZOVMathVector(0, 0, -3));
  ZOVIPrtMultiPrism_var services(pad.get());
  ASSERT_TRUE(services != NULL_var);
  // The direction was given as components, so it does not count as coming from the profile even
  // though it is parallel to the normal.
  EXPECT_EQ(0, services->IsDirectionFromProfile());
  double normal[3] = {0, 0, 0};
  EXPECT_EQ(S_OK, services->GetSketchNormal(normal));
  ExpectDirection(ZOVMathVector(0, 0, 1), ZOVMathVector(normal[0], normal[1], normal[2]));

  // The opposite test, against the current direction (0, 0, -1).
  struct Case {
    ZOVMathVector direction;
    // `answer` is 1 when the sides can be compared. Against (0, 0, -1), (1, 0, 0) is perpendicular
    // and (0, 1, 0.001) nearly so, hence 0; (0, 0, 1) gives a dot product of -1, opposite; (1, 0,
    // -1) gives +1, same side.
    int answer, opposite;
  } cases[] = {{{1, 0, 0}, 0, 0}, {{0, 1, 0.001}, 0, 0}, {{0, 0, 1}, 1, 1}, {{1, 0, -1}, 1, 0}};
  for (const Case& c : cases) {
    double d[3] = {c.direction.GetX(), c.direction.GetY(), c.direction.GetZ()};
    // Expected to be overwritten even when the answer is 0, where it becomes 0.
    int opposite = -1;
    EXPECT_EQ(c.answer, services->IsOppositeDirection(d, opposite));
    EXPECT_EQ(c.opposite, opposite);
  }

  // Normal to the sketch, keeping the side: the former direction pointed against the normal.
  double io[3] = {9, 9, 9};
  // Returns the array it was given, filled with the sketch normal and not with the feature's
  // resulting direction, which stays (0, 0, -1) through the reversed state.
  EXPECT_EQ(io, services->SetDirectionNormalToSketch(io));
  ExpectDirection(ZOVMathVector(0, 0, 1), ZOVMathVector(io[0], io[1], io[2]));
  EXPECT_EQ(1, services->IsDirectionFromProfile());
  ExpectDirection(ZOVMathVector(0, 0, -1), Direction(pad));
  EXPECT_EQ(1, ZOVIMultiPad_var(pad.get())->IsReversed());

  // A direction lying in the sketch plane: the sketch normal is the reference.
  ZOVIMultiPad_var(pad.get())->SetDirection(ZOVMathDirection(1, 0, 0));
  // Perpendicular to the current (1, 0, 0), so that direction cannot decide; against the normal
  // (0, 0, 1) the dot product is -2, hence opposite.
  double down[3] = {0, 0, -2};
  int opposite = 0;
  EXPECT_EQ(1, services->IsOppositeDirection(down, opposite));
  EXPECT_EQ(1, opposite);
  // Along the normal already: not reversed.
  ZOVIMultiPad_var(pad.get())->SetDirection(ZOVMathDirection(0, 0, 4));
  services->SetDirectionNormalToSketch(io);
  ExpectDirection(ZOVMathVector(0, 0, 1), Direction(pad));
}

TEST_F(MultiPrismServices, UpdateDomainsRemovesDomainsWithoutRegionAndSaysWhatItCannotMake) {
  // An open polyline bounds no region: the domains (holding no region wire) go.
  ZOVISketch_var open = part.Sketch();
  padfix::Polygon(open, {{0, 0}, {10, 0}, {10, 10}}, false);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, open);
  // Both domains have closed profiles of their own, but these are not wires of the feature's
  // sketch, so they match no region.
  ZOVISpecObject_var d1 = part.Domain(pad, part.RectangleSketch(0, 0, 1, 1), 5);
  part.Domain(pad, part.RectangleSketch(2, 0, 3, 1), 5);
  ZOVIPrtMultiPrism_var services(pad.get());
  int domains = -1, removed = -1, added = -1;
  // S_OK with no domain left: the sketch has no region, so none lacks a domain. The counters are
  // preset to -1 to show that they are written.
  EXPECT_EQ(S_OK, services->UpdateDomains(domains, removed, added));
  EXPECT_EQ(0, domains);
  EXPECT_EQ(2, removed);
  EXPECT_EQ(0, added);
  EXPECT_EQ(0, ZOVIMultiPad_var(pad.get())->GetNbDomains());
  EXPECT_EQ(0, ZOVIDescendants_var(pad.get())->GetPosition(d1));

  // Two closed regions need two new region wires, which a container without propagation factory
  // cannot make: the domain without region wire still goes, and the answer says that regions lack one.
  ZOVISketch_var two = part.Sketch();
  Rectangle(two, 0, 0, 10, 20);
  Rectangle(two, 20, 0, 30, 10);
  ASSERT_EQ(0, ZOVISpecObject_var(two.get())->Update(NULL_var));
  ZOVISpecObject_var other = part.MultiPrism(strMultiPad, two);
  part.Domain(other, two, 5);
  ZOVIPrtMultiPrism_var otherServices(other.get());
  // The three counters are filled in even on failure, and the removal is kept: one domain is gone
  // and none replaces it.
  EXPECT_EQ(E_FAIL, otherServices->UpdateDomains(domains, removed, added));
  EXPECT_EQ(0, domains);
  EXPECT_EQ(1, removed);
  EXPECT_EQ(0, added);
  EXPECT_EQ(0, ZOVIMultiPad_var(other.get())->GetNbDomains());
}

}  // namespace
