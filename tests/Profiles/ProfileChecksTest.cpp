// Validity checks of profiles and sketches by family, from real sketches.
#include "ProfileFixture.h"
#include "ZOVIPrtMultiPrismProfile.h"
#include "ZOVIPrtMultiPrismSketch.h"
#include "ZOVIPrtPrismProfile.h"
#include "ZOVIPrtPrismSketch.h"
#include "ZOVIPrtRevolProfile.h"
#include "ZOVIPrtRevolSketch.h"
#include "ZOVIPrtSolidCombineProfile.h"
#include "ZOVIPrtSolidCombineSketch.h"
#include "ZOVIPrtStiffenerProfile.h"
#include "ZOVIPrtStiffenerSketch.h"
#include "ZOVIPrtSweepProfile.h"
#include "ZOVIPrtSweepSketch.h"

using namespace profiletest;

namespace {

// The values index the string table in Name, and Sketch has a case for each, so a new drawing
// needs an entry in both.
enum Drawing { kRectangle, kOpenPolyline, kRectangleAndOpenLine, kTwoRectangles, kRectangleAndPoint, kNothing };

const char* Name(Drawing d) {
  // The strings follow the order of Drawing: kTwoRectangles is 3 and picks "two rectangles". There
  // is no range check, so a missing string would mean reading past the array.
  static const char* names[] = {"rectangle", "open polyline", "rectangle and open line", "two rectangles",
                                "rectangle and point", "nothing"};
  return names[d];
}

class ProfileChecks : public ProfileFixture {
 protected:
  // Each call builds a new sketch, so no test case sees geometry or state from another one.
  ZOVISketch_var Sketch(Drawing d) {
    ZOVISketch_var s = NewSketch();
    double p[2] = {50, 50};
    switch (d) {
      case kRectangle:
        Rectangle(s, 0, 0, 10, 20);
        break;
      case kOpenPolyline:
        Line(s, 0, 0, 10, 0);
        // This line starts where the first ends, at (10, 0), and nothing returns to (0, 0), so the
        // two lines chain into one open contour.
        Line(s, 10, 0, 10, 10);
        break;
      case kRectangleAndOpenLine:
        Rectangle(s, 0, 0, 10, 20);
        // The line runs from x = 30 to 40, clear of the rectangle that ends at x = 10, and so
        // forms a second, open contour instead of touching the first.
        Line(s, 30, 0, 40, 0);
        break;
      case kTwoRectangles:
        Rectangle(s, 0, 0, 10, 20);
        // The second rectangle lies wholly inside the first, which makes this the nested case and
        // not two separate regions side by side.
        Rectangle(s, 2, 2, 5, 5);
        break;
      case kRectangleAndPoint:
        Rectangle(s, 0, 0, 10, 20);
        Draw(s)->CreatePoint(p);
        break;
      case kNothing:
        break;
    }
    // The update follows the switch so that it covers whatever was drawn; the empty sketch is
    // updated as well.
    Update(s);
    return s;
  }

  // Code of a check (0 when it passes; the result must agree with the code).
  template <class F>
  static int Code(F&& iCheck) {
    // The start value -1 exposes a check that never writes its code: -1 equals none of the
    // expected codes, and together with a passing result it also fails the comparison below.
    int code = -1;
    int ok = iCheck(code);
    // Agreement is tested both ways: a result of 1 with code 0x20003 fails, and so does a result
    // of 0 with code 0. The code is still returned, so the caller's comparison runs too.
    EXPECT_EQ(ok != 0, code == 0) << "result " << ok << " with code " << std::hex << code;
    return code;
  }
};

// A digit ending a field name is the option passed to the check. The multi and stiffener columns
// use option 0, and solid takes no option. Rows are filled by position, so the fields must keep
// the order of the table's columns.
struct ProfileCase {
  Drawing drawing;
  int base, prism0, prism1, multi, revol1, solid, stiffener, sweep0, sweep1;
};

TEST_F(ProfileChecks, EveryFamilyCheckOfAProfileGivesItsCode) {
  // The open polyline shows what the option does: the prism check passes with 0 and gives 0x20002
  // with 1. The stiffener goes the other way round from the closed-contour families, accepting the
  // open polyline and refusing the rectangle with 0x20003.
  const ProfileCase cases[] = {
      //                      base     prism0   prism1   multi    revol1   solid    stiff    sweep0   sweep1
      {kRectangle,            0,       0,       0,       0,       0,       0,       0x20003, 0,       0},
      {kOpenPolyline,         0,       0,       0x20002, 0x30004, 0,       0x20002, 0,       0,       0x20002},
      {kRectangleAndOpenLine, 0x20001, 0x30004, 0x30004, 0x30004, 0x20004, 0x20007, 0x20004, 0x20008, 0x20008},
      {kTwoRectangles,        0,       0,       0,       0,       0,       0x20007, 0x20004, 0,       0},
      {kRectangleAndPoint,    0x20006, 0x30002, 0x30002, 0x30002, 0x30002, 0x30002, 0x20006, 0x20006, 0x20006},
      {kNothing,              0x20001, 0x20001, 0x20001, 0x30003, 0x20001, 0x20001, 0x20001, 0x20001, 0x20001},
  };
  for (const ProfileCase& c : cases) {
    SCOPED_TRACE(Name(c.drawing));
    ZOVIPrtProfile_var p = ProfileOf(Sketch(c.drawing));
    EXPECT_EQ(c.base, Code([&](int& k) { return p->CheckProfile(0, k); }));
    // The family handles are all taken from the same profile object, so differing codes in a row
    // come from the family's rule and not from differing geometry.
    ZOVIPrtPrismProfile_var prism(p.get());
    EXPECT_EQ(c.prism0, Code([&](int& k) { return prism->CheckProfile(0, k); }));
    EXPECT_EQ(c.prism1, Code([&](int& k) { return prism->CheckProfile(1, k); }));
    EXPECT_EQ(c.multi, Code([&](int& k) { return ZOVIPrtMultiPrismProfile_var(p.get())->CheckProfile(0, k); }));
    EXPECT_EQ(c.revol1, Code([&](int& k) { return ZOVIPrtRevolProfile_var(p.get())->CheckProfile(1, k); }));
    EXPECT_EQ(c.solid, Code([&](int& k) { return ZOVIPrtSolidCombineProfile_var(p.get())->CheckProfile(k); }));
    EXPECT_EQ(c.stiffener, Code([&](int& k) { return ZOVIPrtStiffenerProfile_var(p.get())->CheckProfile(0, k); }));
    ZOVIPrtSweepProfile_var sweep(p.get());
    EXPECT_EQ(c.sweep0, Code([&](int& k) { return sweep->CheckProfile(0, k); }));
    EXPECT_EQ(c.sweep1, Code([&](int& k) { return sweep->CheckProfile(1, k); }));
  }
}

TEST_F(ProfileChecks, ElementsOnDistinctPlaneObjectsFailThePrismCheckEvenWhenCoplanar) {
  ZOVISketch_var a = SketchOfRectangles({{0, 0, 10, 10}});
  ZOVISketch_var b = SketchOfRectangles({{20, 0, 30, 10}});
  ZOVIPrtProfile_var p = ProfileOf(std::vector<ZOVISpecObject_var>{ZOVISpecObject_var(a.get()), ZOVISpecObject_var(b.get())});
  // The base check passes, and a lone rectangle passes both prism families in the table above, so
  // the 0x30001 codes below come from combining the two sketches.
  EXPECT_EQ(0, Code([&](int& k) { return p->CheckProfile(0, k); }));
  EXPECT_EQ(0x30001, Code([&](int& k) { return ZOVIPrtPrismProfile_var(p.get())->CheckProfile(0, k); }));
  EXPECT_EQ(0x30001, Code([&](int& k) { return ZOVIPrtMultiPrismProfile_var(p.get())->CheckProfile(0, k); }));
}

// The revol column is asked with option 1 although its name has no digit; stiffener uses 0 and
// solid takes none. The multi-prism check has no column because its argument is a limit on
// regions, which the later tests cover.
struct SketchCase {
  Drawing drawing;
  int base, prism0, prism1, revol, solid, stiffener, sweep1;
};

TEST_F(ProfileChecks, EveryFamilyCheckOfASketchGivesItsCode) {
  const SketchCase cases[] = {
      //                      base     prism0   prism1   revol    solid    stiff    sweep1
      {kRectangle,            0,       0,       0,       0,       0,       0x20003, 0},
      {kOpenPolyline,         0,       0,       0x20002, 0,       0x20002, 0,       0x20002},
      {kRectangleAndOpenLine, 0x20001, 0x20004, 0x20004, 0x20004, 0x20007, 0x20004, 0x20008},
      {kTwoRectangles,        0,       0,       0,       0,       0x20007, 0x20004, 0},
      {kRectangleAndPoint,    0x20006, 0x20006, 0x20006, 0x20006, 0x20006, 0x20006, 0x20006},
      {kNothing,              0x20001, 0x20001, 0x20001, 0x20001, 0x20001, 0x20001, 0x20001},
  };
  for (const SketchCase& c : cases) {
    SCOPED_TRACE(Name(c.drawing));
    ZOVISketch_var s = Sketch(c.drawing);
    EXPECT_EQ(c.base, Code([&](int& k) { return ZOVIPrtSketch_var(s.get())->CheckSketch(0, k); }));
    EXPECT_EQ(c.prism0, Code([&](int& k) { return ZOVIPrtPrismSketch_var(s.get())->CheckSketch(0, k); }));
    EXPECT_EQ(c.prism1, Code([&](int& k) { return ZOVIPrtPrismSketch_var(s.get())->CheckSketch(1, k); }));
    EXPECT_EQ(c.revol, Code([&](int& k) { return ZOVIPrtRevolSketch_var(s.get())->CheckSketch(1, k); }));
    EXPECT_EQ(c.solid, Code([&](int& k) { return ZOVIPrtSolidCombineSketch_var(s.get())->CheckSketch(k); }));
    EXPECT_EQ(c.stiffener, Code([&](int& k) { return ZOVIPrtStiffenerSketch_var(s.get())->CheckSketch(0, k); }));
    EXPECT_EQ(c.sweep1, Code([&](int& k) { return ZOVIPrtSweepSketch_var(s.get())->CheckSketch(1, k); }));
    // The sketch used directly as a profile answers the same checks.
    EXPECT_EQ(c.prism1, Code([&](int& k) { return ZOVIPrtPrismProfile_var(s.get())->CheckProfile(1, k); }));
    EXPECT_EQ(c.stiffener, Code([&](int& k) { return ZOVIPrtStiffenerProfile_var(s.get())->CheckProfile(0, k); }));
  }
}

TEST_F(ProfileChecks, MultiPrismSketchCountsRegionsOnTheRegularisedBody) {
  struct Case {
    const char* what;
    // The function only adds geometry to the sketch it is given; the loop creates the sketch
    // beforehand and updates it afterwards.
    std::function<void(const ZOVISketch_var&)> draw;
    int regions;  // the smallest limit that passes
  };
  // Nested rectangles need a limit of 2, because the inner outline counts as a region of its own.
  // This differs from the profile's face body, where such an outline becomes a hole in a single
  // face.
  const Case cases[] = {
      {"rectangle", [](const ZOVISketch_var& s) { Rectangle(s, 0, 0, 10, 20); }, 1},
      {"two disjoint rectangles", [](const ZOVISketch_var& s) { Rectangle(s, 0, 0, 10, 10); Rectangle(s, 20, 0, 30, 10); }, 2},
      {"nested rectangles", [](const ZOVISketch_var& s) { Rectangle(s, 0, 0, 30, 30); Rectangle(s, 10, 10, 20, 20); }, 2},
      // A wall across the rectangle meets two sides inside them: the sides are split, two regions.
      {"rectangle split in two", [](const ZOVISketch_var& s) { Rectangle(s, 0, 0, 10, 20); Line(s, 5, 0, 5, 20); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVISketch_var s = NewSketch();
    c.draw(s);
    Update(s);
    ZOVIPrtMultiPrismSketch_var multi(s.get());
    // The count is taken after the drawing and update, so those objects are already in it, and the
    // comparison at the end covers what all the checks in between leave behind.
    int before = _factory->GetNbObjects();
    EXPECT_EQ(0, Code([&](int& k) { return multi->CheckSketch(0, k); }));  // no count
    EXPECT_EQ(0, Code([&](int& k) { return multi->CheckSketch(c.regions, k); }));
    // A drawing with one region is skipped because its limit would drop to 0, which turns counting
    // off and passes. With two regions the limit becomes 1 and the check gives 0x50001.
    if (c.regions > 1) {
      EXPECT_EQ(0x50001, Code([&](int& k) { return multi->CheckSketch(c.regions - 1, k); }));
    }
    EXPECT_EQ(before, _factory->GetNbObjects());  // the regularised body is removed again
  }
}

TEST_F(ProfileChecks, MultiPrismSketchRefusesCrossingWiresPointsAndEmptySketches) {
  ZOVISketch_var bowTie = NewSketch();
  // The sides (0, 0)-(10, 10) and (10, 0)-(0, 10) cross at (5, 5).
  Polygon(bowTie, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  Update(bowTie);
  // Limit 0 leaves the region count out of play, so the code comes from the crossing itself.
  EXPECT_EQ(0x20001, Code([&](int& k) { return ZOVIPrtMultiPrismSketch_var(bowTie.get())->CheckSketch(0, k); }));
  // The same rectangle without the point passes with limit 1, so the isolated point alone causes
  // this refusal.
  EXPECT_EQ(0x20006, Code([&](int& k) { return ZOVIPrtMultiPrismSketch_var(Sketch(kRectangleAndPoint).get())->CheckSketch(1, k); }));
  EXPECT_EQ(0x20001, Code([&](int& k) { return ZOVIPrtMultiPrismSketch_var(Sketch(kNothing).get())->CheckSketch(1, k); }));
}

}  // namespace
