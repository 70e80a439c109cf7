// User patterns: pockets repeated at a sketch's points (one partly off the plate), a point at the
// item's own place, edits of the positions, a copy switched off, the instance count and the
// refused inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "ZOVIPattern.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtSite.h"
#include "ZOVIUserPatt.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

struct UserPart : padfix::PadPart {
  // A sketch of points on the plane z = iZ.
  ZOVISpecObject_var Points(const std::vector<std::pair<double, double>>& iPoints, double iZ) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, iZ));
    s->OpenEdition(0);
    for (const auto& p : iPoints) {
      const double uv[2] = {p.first, p.second};
      padfix::Draw(s)->CreatePoint(uv);
    }
    s->CloseEdition(0, 0);
    return ZOVISpecObject_var(s.get());
  }
  ZOVISpecObject_var Plate() { return Pad(RectangleSketch(0, 0, 100, 60), 10); }
  ZOVISpecObject_var RoundPocket(double u, double v) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(s, u, v, 3);
    return Pocket(s, 4);
  }
  ZOVISpecObject_var User(const ZOVISpecObject_var& iItem, const ZOVISpecObject_var& iPoints) {
    ZOVListValZOVISpecObject_var positions;
    if (iPoints) positions.Append(iPoints);
    return PartFactory()->CreateUserPatt(iItem, 1, positions, ZOVISpecObject_var());
  }
};

ZOVIUserPatt_var User(const ZOVISpecObject_var& iPattern) { return ZOVIUserPatt_var(iPattern.get()); }

// The area of a circle of radius 3 centred 1 beyond a straight border, on the near side.
const double kCut = 9 * std::acos(1.0 / 3.0) - std::sqrt(8.0);

TEST(UserPattern, PocketsAtTheSketchsPoints) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  // Points drawn on the plate's bottom: their offset along the sketch's normal is no move.
  ZOVISpecObject_var points = part.Points({{30, 30}, {50, 10}, {90, 50}, {101, 30}}, 0);
  ZOVISpecObject_var pattern = part.User(pocket, points);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double expected = 60000 - 4 * (36 * kPi + kCut);
  EXPECT_NEAR(expected, 59514.610, 1e-3);
  EXPECT_NEAR(Volume(BodyOut(pattern)), expected, 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  EXPECT_EQ(User(pattern)->GetNbCopy(), 5);
  int n1 = 0, n2 = 0;
  ZOVIPattern_var(pattern.get())->GetNumberOfInstances(n1, n2);
  EXPECT_EQ(std::make_pair(n1, n2), std::make_pair(5, 1));

  std::unique_ptr<ZOVMathGridOfVectors> grid(User(pattern)->GetTransfo());
  ASSERT_EQ(grid->GetFirstSize(), 5);
  const ZOVMathVector v = grid->GetVector(1, 0);
  EXPECT_NEAR(v.GetX(), 20, 1e-9);
  EXPECT_NEAR(v.GetY(), 20, 1e-9);
  EXPECT_NEAR(v.GetZ(), 0, 1e-9);

  // A deeper pocket: every copy follows.
  ZOVIPrism_var(pocket.get())->SetEndLength(6);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 6 * (36 * kPi + kCut), 1e-5);
}

TEST(UserPattern, APointAtTheItemsPlaceIsTheItemAndPositionsCanChange) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var pattern = part.User(pocket, part.Points({{10, 10}, {30, 30}}, 10));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 2 * 36 * kPi, 1e-5);
  EXPECT_EQ(User(pattern)->GetNbCopy(), 3);

  ZOVListValZOVISpecObject_var other;
  other.Append(part.Points({{30, 30}, {50, 30}, {70, 30}}, 10));
  User(pattern)->SetPositioningElements(other);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 4 * 36 * kPi, 1e-5);
  EXPECT_EQ(User(pattern)->GetNbCopy(), 4);

  // The second position switched off in the site.
  ZOVIPrtSite_var site(User(pattern)->GetSite().get());
  ASSERT_TRUE(site);
  site->Load();
  site->Init(4, 1);
  EXPECT_EQ(site->SetValue(2, 0, 0), S_OK);
  site->ReleaseCache(1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 3 * 36 * kPi, 1e-5);
  unsigned char off = 0;
  int i = 2, j = 1;
  User(pattern)->IsInstanceAtLocationDeactivated(i, j, off);
  EXPECT_EQ(off, 1);
  EXPECT_EQ(j, 0);
}

// Refused inputs give the pattern's error by key and keep the result before.
TEST(UserPattern, RefusedInputs) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var pattern = part.User(pocket, part.Points({{30, 30}}, 10));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVBody* before = BodyOut(pattern);

  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    bool none;
    const char* key;
  } cases[] = {
      {"no positioning element", {}, true, "PrtInp1"},
      {"only the item's own place", {{10, 10}}, false, "PrtInt6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListValZOVISpecObject_var elements;
    if (!c.none) elements.Append(part.Points(c.points, 10));
    User(pattern)->SetPositioningElements(elements);
    EXPECT_EQ(padfix::UpdateFailure(pattern).key, c.key);
    EXPECT_EQ(BodyOut(pattern), before);
  }
}

}  // namespace
