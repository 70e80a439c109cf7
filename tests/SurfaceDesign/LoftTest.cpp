// Lofts between unlike sections (a circle against a square, sections with inner loops), and lofts
// that bound no solid (sections in one plane, a loft turning back on itself): refused, and the
// part keeps its previous result.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ZOVILudLoft.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::PadPart;
using padfix::Volume;
constexpr double kPi = 3.14159265358979323846;

// A loft of the part through the sections, ruled or not; its update failure's key.
struct Lofts : PadPart {
  ZOVISketch_var At(double iZ) { return Sketch(ZOVMathPoint(0, 0, iZ)); }
  ZOVISketch_var Disc(double iZ, double iRadius, double iHole = 0) {
    ZOVISketch_var s = At(iZ);
    padfix::Circle(s, 0, 0, iRadius);
    if (iHole > 0) padfix::Circle(s, 0, 0, iHole);
    return s;
  }
  ZOVISpecObject_var Loft(const std::vector<ZOVISketch_var>& iSections, bool iRuled) {
    ZOVISpecObject_var loft = PartFactory()->CreateLoft();
    ZOVListValZOVISpecObject_var sections;
    for (const ZOVISketch_var& s : iSections) sections.Append(ZOVISpecObject_var(s.get()));
    ZOVILudLoft_var l(loft.get());
    l->SetSections(sections);
    l->SetRuled(iRuled ? 1 : 0);
    return loft;
  }
};

double Frustum(double iR0, double iR1, double iH) { return kPi * iH / 3 * (iR0 * iR0 + iR0 * iR1 + iR1 * iR1); }

}  // namespace

TEST(SurfaceDesignLoft, UnlikeSectionsAndInnerLoopsMakeOneSolid) {
  const struct {
    const char* name;
    std::function<std::vector<ZOVISketch_var>(Lofts&)> sections;
    bool ruled;
    double low, high;  // the volume, within these bounds
    int faces;
  } cases[] = {
      {"circle to square",
       [](Lofts& p) { return std::vector<ZOVISketch_var>{p.Disc(0, 5), p.RectangleSketch(-5, -5, 5, 5, 10)}; }, false,
       kPi * 25 * 10, 1000, 0},
      {"circle to square, ruled",
       [](Lofts& p) { return std::vector<ZOVISketch_var>{p.Disc(0, 5), p.RectangleSketch(-5, -5, 5, 5, 10)}; }, true,
       kPi * 25 * 10, 1000, 0},
      {"triangle to square",
       [](Lofts& p) {
         ZOVISketch_var triangle = p.At(0);
         padfix::Polygon(triangle, {{-5, -5}, {5, -5}, {0, 5}});
         return std::vector<ZOVISketch_var>{triangle, p.RectangleSketch(-5, -5, 5, 5, 10)};
       },
       true, 500, 1000, 0},
      {"annulus", [](Lofts& p) { return std::vector<ZOVISketch_var>{p.Disc(0, 10, 5), p.Disc(10, 10, 5)}; }, false,
       kPi * 75 * 10, kPi * 75 * 10, 4},
      {"annulus narrowing, ruled",
       [](Lofts& p) { return std::vector<ZOVISketch_var>{p.Disc(0, 10, 5), p.Disc(10, 8, 3)}; }, true,
       Frustum(10, 8, 10) - Frustum(5, 3, 10), Frustum(10, 8, 10) - Frustum(5, 3, 10), 4},
      {"square with a square hole to a disc with a round one",
       [](Lofts& p) {
         ZOVISketch_var base = p.RectangleSketch(-10, -10, 10, 10);
         padfix::Rectangle(base, -3, -3, 3, 3);
         return std::vector<ZOVISketch_var>{base, p.Disc(10, 10, 3)};
       },
       true, kPi * 100 * 10 - 36 * 10, 4000 - kPi * 9 * 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lofts p;
    ZOVISpecObject_var loft = p.Loft(c.sections(p), c.ruled);
    ASSERT_EQ("", padfix::UpdateFailure(loft).key);
    ZOVBody* body = padfix::BodyOut(loft);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    const double v = Volume(body);
    EXPECT_GE(v, c.low - 1e-3);
    EXPECT_LE(v, c.high + 1e-3);
    if (c.faces) {
      EXPECT_EQ(c.faces, padfix::Faces(body));
    }
  }
}

// Sections in one plane, or a loft through heights 0, 10 and 5: no solid; sections of unlike
// numbers of loops: refused as bad sections. The block before (when there is one) keeps its volume,
// and a pad after the failed loft does not build on it (a flat loft as the first shape once left a
// solid of no volume that the pad's boolean leaked on).
TEST(SurfaceDesignLoft, ALoftThatBoundsNoSolidFailsAndKeepsThePreviousResult) {
  const struct {
    const char* name;
    std::function<std::vector<ZOVISketch_var>(Lofts&)> sections;
    bool ruled;
    const char* key;
    bool first = false;  // no block before the loft
  } cases[] = {
      {"two sections in one plane",
       [](Lofts& p) { return std::vector<ZOVISketch_var>{p.RectangleSketch(-5, -5, 5, 5, 10), p.RectangleSketch(-8, -8, 8, 8, 10)}; },
       false, "TopOpInLoftNotSolid"},
      {"two sections in one plane, the first shape",
       [](Lofts& p) { return std::vector<ZOVISketch_var>{p.RectangleSketch(-5, -5, 5, 5, 10), p.RectangleSketch(-8, -8, 8, 8, 10)}; },
       false, "TopOpInLoftNotSolid", true},
      {"heights 0, 10, 5, ruled",
       [](Lofts& p) {
         return std::vector<ZOVISketch_var>{p.RectangleSketch(-5, -5, 5, 5, 10), p.RectangleSketch(-5, -5, 5, 5, 20),
                                            p.RectangleSketch(-5, -5, 5, 5, 15)};
       },
       true, "TopOpInLoftNotSolid"},
      {"heights 0, 10, 5, smooth",
       [](Lofts& p) {
         return std::vector<ZOVISketch_var>{p.RectangleSketch(-5, -5, 5, 5, 10), p.RectangleSketch(-5, -5, 5, 5, 20),
                                            p.RectangleSketch(-5, -5, 5, 5, 15)};
       },
       false, "TopOpInLoftNotSolid"},
      {"an annulus against a disc", [](Lofts& p) { return std::vector<ZOVISketch_var>{p.Disc(10, 10, 5), p.Disc(20, 10)}; },
       false, "TopOpInLoftSections"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lofts p;
    ZOVISpecObject_var block;
    if (!c.first) {
      block = p.Pad(p.RectangleSketch(-20, -20, 20, 20), 10);
      ASSERT_EQ(0, block->Update(NULL_var));
    }
    ZOVISpecObject_var loft = p.Loft(c.sections(p), c.ruled);
    padfix::Failure f = padfix::UpdateFailure(loft);
    EXPECT_EQ(c.key, f.key);
    if (block) {
      EXPECT_NEAR(16000, Volume(padfix::BodyOut(block)), 1e-6);
    }
    ZOVISpecObject_var after = p.Pad(p.RectangleSketch(-2, -2, 2, 2, 10), 3);
    EXPECT_NE("", padfix::UpdateFailure(after).key) << "nothing builds on the failed loft";
  }
}
