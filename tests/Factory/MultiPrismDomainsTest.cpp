// Extrusion domains of multi-pads and multi-pockets made through the factory: one domain per closed
// region of the sketch, each holding a wire-edge propagation over the region's boundary, kept while
// its region stays and rebuilt when the regions change.
#include <gtest/gtest.h>

#include <vector>

#include "FactoryFixture.h"
#include "ZOVI2DLine.h"
#include "ZOVIMfSuperBRep.h"
#include "ZOVIPrtMultiPrism.h"
#include "ZOVMultiPrismFixture.h"
#include "LifeCycleObject.h"

namespace {

using factoryfix::Factory;
using mprism::MultiPrismPart;
using padfix::BodyOut;
using padfix::Box;
using padfix::CarriedError;
using padfix::IsValidSolid;
using padfix::Volume;

typedef std::vector<ZOVISpecObject_var> Lines;

// The four lines of the rectangle [u0,u1] x [v0,v1].
Lines Rect(const ZOVISketch_var& iSketch, double u0, double v0, double u1, double v1) {
  // Each line ends where the next starts, so the four close into one region. Braces evaluate left
  // to right, which fixes the order in which the lines are created.
  return {padfix::Line(iSketch, u0, v0, u1, v0), padfix::Line(iSketch, u1, v0, u1, v1),
          padfix::Line(iSketch, u1, v1, u0, v1), padfix::Line(iSketch, u0, v1, u0, v0)};
}

// Shifts the existing lines in place instead of drawing new ones. Since every end gets the same
// offset, the rectangle stays closed.
void Move(const Lines& iLines, double du, double dv) {
  for (const ZOVISpecObject_var& l : iLines) {
    ZOVI2DLine_var line(l.get());
    double start[2], end[2];
    line->GetEndPoints(start, end);
    start[0] += du, start[1] += dv, end[0] += du, end[1] += dv;
    line->SetLineData(start, end);
  }
}

// A rectangle drawn after this is made of new line objects, even at the same coordinates, unlike
// one shifted by Move.
void Erase(const Lines& iLines) {
  for (const ZOVISpecObject_var& l : iLines) LifeCycleObject_var(l.get())->remove(0);
}

// The starting values match no expected result, so an output that UpdateDomains leaves unwritten
// fails the comparison instead of passing as 0.
struct Counters {
  int domains = -1, removed = -1, added = -1;
  HRESULT rc = E_FAIL;
};

// The regions are read from the sketch's current result: the sketch is built first.
Counters UpdateDomains(const ZOVISpecObject_var& iFeature, const ZOVISketch_var& iSketch) {
  // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that returns
  // a value.
  EXPECT_EQ(0, ZOVISpecObject_var(iSketch.get())->Update(NULL_var));
  Counters c;
  c.rc = ZOVIPrtMultiPrism_var(iFeature.get())->UpdateDomains(c.domains, c.removed, c.added);
  return c;
}

// The first count is the total after the update, the other two are the changes: from 2 domains, 1
// removed and 2 added give 3.
void ExpectDomains(const Counters& iCounters, int iDomains, int iRemoved, int iAdded) {
  EXPECT_EQ(S_OK, iCounters.rc);
  EXPECT_EQ(iDomains, iCounters.domains);
  EXPECT_EQ(iRemoved, iCounters.removed);
  EXPECT_EQ(iAdded, iCounters.added);
}

// Domains are numbered from 1, and the handle stays null if GetDomain sets nothing.
ZOVISpecObject_var DomainOf(const ZOVISpecObject_var& iFeature, int i) {
  ZOVISpecObject_var domain;
  ZOVIMultiPrism_var(iFeature.get())->GetDomain(i, domain);
  return domain;
}

// The wire the domain extrudes (the first element of its profile).
ZOVISpecObject_var WireOf(const ZOVISpecObject_var& iDomain) {
  // Goes from the domain to its profile and then to element 1. A missing or empty profile gives a
  // null handle, which the caller has to test.
  ZOVISpecObject_var profileObject, element;
  ZOVIPrtExtrusionDomain_var(iDomain.get())->GetProfile(profileObject);
  ZOVIPrtProfile_var profile(profileObject.get());
  if (profile && profile->GetNbElements() >= 1) profile->GetElement(1, element);
  return element;
}

void SetLength(const ZOVISpecObject_var& iDomain, double iLength) {
  // Only this one limit is set. The volumes expected in the tests are area times this length, so
  // the domain's other limit adds nothing to the depth.
  MultiPrismPart::DomainLimit(iDomain, true)->SetLength(iLength);
}

class MultiPrismDomains : public ::testing::Test {
 protected:
  // Reads the sketch member at the time of the call, so a test must draw its regions, or replace
  // the sketch, beforehand. The sketch is built first because the domains come from its result.
  ZOVISpecObject_var Create(const char* iType) {
    ZOVISpecObject_var profile(sketch.get());
    EXPECT_EQ(0, profile->Update(NULL_var));
    return std::string(iType) == strMultiPad ? Factory(part)->CreateMultiPad(profile) : Factory(part)->CreateMultiPocket(profile);
  }

  // Must stay declared before the sketch, whose initializer calls part.Sketch(): members are
  // initialized in declaration order.
  MultiPrismPart part;
  ZOVISketch_var sketch = part.Sketch();
};

TEST_F(MultiPrismDomains, EachRegionGetsADomainOverAWireOfItsBoundary) {
  Rect(sketch, 0, 0, 10, 10);
  // The areas differ, 100 and 200, so swapped domains would show: lengths 5 and 6 give 1700 in the
  // right order and 1600 in the wrong one.
  Rect(sketch, 20, 0, 30, 20);
  ZOVISpecObject_var pad = Create(strMultiPad);
  ASSERT_TRUE(pad != NULL_var);
  ASSERT_EQ(2, ZOVIMultiPrism_var(pad.get())->GetNbDomains());
  for (int i = 1; i <= 2; ++i) {
    ZOVISpecObject_var wire = WireOf(DomainOf(pad, i));
    ASSERT_TRUE(ZOVIMfWireRedge_var(wire.get()) != NULL_var) << i;
    ZOVIMfSuperBRep_var super(wire.get());
    ASSERT_TRUE(super != NULL_var);
    EXPECT_EQ(4, super->GetNbElements());
    EXPECT_EQ(MfSBWithAutomaticSecoursInits, super->GetFlags());
    EXPECT_TRUE(wire->IsSubTypeOf(strEdgeWirePropagation));
    // The unique_ptr frees only the list; each cell in it carries its own reference, released in
    // the loop below.
    std::unique_ptr<ZOVListPtrZOVCell> cells(ZOVIMfBRep_var(wire.get())->GetCells(NULL_var));
    EXPECT_EQ(4, cells->Size());
    for (ZOVCell* c : *cells) c->Release();
  }

  SetLength(DomainOf(pad, 1), 5);
  SetLength(DomainOf(pad, 2), 6);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(100 * 5 + 200 * 6, Volume(BodyOut(pad)), 1e-6);
  EXPECT_TRUE(IsValidSolid(BodyOut(pad)));

  // Nothing changed: the same two domains.
  ExpectDomains(UpdateDomains(pad, sketch), 2, 0, 0);
}

TEST_F(MultiPrismDomains, ADomainFollowsItsRegionWhenTheSketchIsEdited) {
  // A block of 60 by 40 by 10 gives the pocket material to cut.
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(-10, -10, 50, 30, -10), 10);
  ASSERT_EQ(0, block->Update(NULL_var));
  // Replaces the fixture's sketch, made before the block, by one made after it; Create then uses
  // the new one.
  sketch = part.Sketch();
  Rect(sketch, 0, 0, 10, 10);
  Lines second = Rect(sketch, 20, 0, 30, 10);
  ZOVISpecObject_var pocket = Create(strMultiPocket);
  ASSERT_EQ(2, ZOVIMultiPrism_var(pocket.get())->GetNbDomains());
  // Held so that the domain can be compared by identity after the edit, not just by its depth.
  ZOVISpecObject_var kept = DomainOf(pocket, 2);
  SetLength(DomainOf(pocket, 1), 2);
  SetLength(kept, 3);
  ASSERT_EQ(0, pocket->Update(NULL_var)) << CarriedError(pocket).diagnostic;
  const double full = 60 * 40 * 10;
  EXPECT_NEAR(full - 100 * 2 - 100 * 3, Volume(BodyOut(pocket)), 1e-6);

  // The second square moves half out of the block: its edges keep their names, so its domain and
  // depth stay.
  Move(second, 25, 5);
  ExpectDomains(UpdateDomains(pocket, sketch), 2, 0, 0);
  EXPECT_TRUE(DomainOf(pocket, 2) == kept);
  ASSERT_EQ(0, pocket->Update(NULL_var)) << CarriedError(pocket).diagnostic;
  // The moved square spans 45 to 55 and the block ends at 50, so 5 x 10 = 50 of its area still
  // cuts, at the unchanged depth of 3.
  EXPECT_NEAR(full - 100 * 2 - 50 * 3, Volume(BodyOut(pocket)), 1e-6);
  EXPECT_TRUE(IsValidSolid(BodyOut(pocket)));
}

TEST_F(MultiPrismDomains, ReplacingARegionByTwoRemovesItsDomainAndAddsTwo) {
  Rect(sketch, 0, 0, 10, 10);
  Lines second = Rect(sketch, 20, 0, 30, 10);
  ZOVISpecObject_var pad = Create(strMultiPad);
  ZOVISpecObject_var first = DomainOf(pad, 1);
  SetLength(first, 7);

  Erase(second);
  // Two strips of 4 x 10 with a gap of 2 between them, so they form separate regions. They lie
  // inside the erased square, yet its domain is not reused for either.
  Rect(sketch, 20, 0, 24, 10);
  Lines right = Rect(sketch, 26, 0, 30, 10);
  ExpectDomains(UpdateDomains(pad, sketch), 3, 1, 2);
  EXPECT_TRUE(DomainOf(pad, 1) == first);
  SetLength(DomainOf(pad, 2), 1);
  SetLength(DomainOf(pad, 3), 2);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  // Both strips have area 40, so this sum cannot tell which domain has which. The last volume
  // does: with the right strip gone, 40 x 1 is left, so domain 2 was the left strip.
  EXPECT_NEAR(100 * 7 + 40 * 1 + 40 * 2, Volume(BodyOut(pad)), 1e-6);
  std::vector<double> box = Box(BodyOut(pad));
  EXPECT_NEAR(30.0, box[1], 1e-6);

  // A region that goes takes its domain with it.
  Erase(right);
  ExpectDomains(UpdateDomains(pad, sketch), 2, 1, 0);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(100 * 7 + 40 * 1, Volume(BodyOut(pad)), 1e-6);
}

}  // namespace

// Many regions of one sketch: every domain removes its own region by its own depth, in one build and
// again after one domain changes (the regions' chains are resolved on one shared graph per build).
TEST_F(MultiPrismDomains, EveryRegionOfALargeSketchIsPocketedByItsDomain) {
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(-10, -10, 130, 130, -10), 10);
  ASSERT_EQ(0, block->Update(NULL_var));
  sketch = part.Sketch();
  const int side = 6;
  // Squares of 10 at a pitch of 20, filled row by row: k = 7 gives column 1, row 1, from (20,20)
  // to (30,30). The last one ends at 110, inside the block's 130.
  for (int k = 0; k < side * side; ++k) Rect(sketch, 20 * (k % side), 20 * (k / side), 20 * (k % side) + 10, 20 * (k / side) + 10);
  ZOVISpecObject_var pocket = Create(strMultiPocket);
  ASSERT_TRUE(pocket != NULL_var);
  const int n = ZOVIMultiPrism_var(pocket.get())->GetNbDomains();
  ASSERT_EQ(side * side, n);
  double removed = 0;
  for (int i = 1; i <= n; ++i) {
    // Depths cycle through 2, 3 and 1, so neighbouring domains differ. All stay below the block's
    // thickness of 10, so every pocket keeps a floor.
    SetLength(DomainOf(pocket, i), 1 + i % 3);
    removed += 100 * (1 + i % 3);
  }
  ASSERT_EQ(0, pocket->Update(NULL_var)) << CarriedError(pocket).diagnostic;
  const double full = 140 * 140 * 10;
  EXPECT_NEAR(full - removed, Volume(BodyOut(pocket)), 1e-6);
  // Six faces for the block, plus four walls and a floor for each pocket: 6 + 5 x 36 = 186.
  EXPECT_EQ(6 + 5 * n, padfix::Faces(BodyOut(pocket)));
  EXPECT_TRUE(IsValidSolid(BodyOut(pocket)));

  // Domain 7 goes from depth 2 to 9, which removes 700 more. Being still under 10 it does not
  // break through, so the face count must not change.
  SetLength(DomainOf(pocket, 7), 9);
  removed += 100 * (9 - (1 + 7 % 3));
  ASSERT_EQ(0, pocket->Update(NULL_var)) << CarriedError(pocket).diagnostic;
  EXPECT_NEAR(full - removed, Volume(BodyOut(pocket)), 1e-6);
  EXPECT_EQ(6 + 5 * n, padfix::Faces(BodyOut(pocket)));
  // Changing depths leaves the sketch's regions alone, so no domain is removed or added.
  ExpectDomains(UpdateDomains(pocket, sketch), n, 0, 0);
}
