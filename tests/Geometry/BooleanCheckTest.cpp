// A boolean's result checked before it is stored: near-coincident tools, whose one multi-tool run
// the modeller gets wrong, take the road that holds; a chain of cuts that no road makes valid stops
// with the modeller's diagnostic, never with a wrong solid.
#include <cmath>
#include <string>
#include <vector>

#include "GeoTestTools.h"

using namespace geotest;

namespace {

const double kPi = 3.14159265358979323846;

struct NearCase {
  const char* name;
  ZOVDynBooleanType type;
  int columns, rows;  // tools at (30 + i * step, 30 + j * step)
  double step;
  double z0;
  double volume;
};

}  // namespace

// Tools of radius 3, 4 high, a thousandth of a millimetre apart on a 100 x 60 x 10 plate, all in one
// boolean: one valid solid of the true volume (the union of the discs swept a few thousandths, 4
// high), the one-run result refused on the way; every cell of it explained by the journal.
TEST(BooleanCheck, NearCoincidentToolsGiveOneValidSolidOfTheTrueVolume) {
  // The union of discs of radius 3 on an a x b grid of spacing s: 9 pi + 6 ((a - 1) + (b - 1)) s,
  // within the square of s.
  auto discs = [](int a, int b, double s) { return 9 * kPi + 6 * ((a - 1) + (b - 1)) * s; };
  const NearCase cases[] = {
      {"six bosses in a row", ZOVBooleanUnion, 6, 1, 0.001, 10, 60000 + 4 * discs(6, 1, 0.001)},
      {"six pockets in a row", ZOVBooleanRemoval, 6, 1, 0.001, 6, 60000 - 4 * discs(6, 1, 0.001)},
      {"a 3 x 2 grid of pockets", ZOVBooleanRemoval, 3, 2, 0.001, 6, 60000 - 4 * discs(3, 2, 0.001)},
  };
  for (const NearCase& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    ZOVBody* plate = Box(f, 0, 0, 0, 100, 60, 10);
    ZOVListPtrZOVBody tools;
    for (int j = 0; j < c.rows; ++j)
      for (int i = 0; i < c.columns; ++i) tools.Append(Cylinder(f, 30 + i * c.step, 30 + j * c.step, c.z0, 4, 3));
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    const long refusals = ZOVDynBoolean::GetRefusalCount();
    ZOVBody* r = RunAndTake(ZOVCreateDynBoolean(f, &td, c.type, plate, tools));
    ASSERT_NE(r, nullptr);
    EXPECT_GT(ZOVDynBoolean::GetRefusalCount(), refusals) << "the one run's result is refused";
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
    EXPECT_EQ(r->GetNbCells(3), 1);
    EXPECT_NEAR(Volume(r), c.volume, 1e-4);
    double x0, x1, y0, y1, z0, z1;
    r->GetBoundingBox().GetLimits(x0, x1, y0, y1, z0, z1);
    EXPECT_NEAR(x1, 100, 1e-4);
    EXPECT_NEAR(z1, c.type == ZOVBooleanUnion ? 14 : 10, 1e-4);
    // Every cell of the result is an input's, or an image of one the journal gives.
    std::vector<ZOVBody*> inputs{plate};
    for (ZOVBody* t : tools) inputs.push_back(t);
    for (int dim = 1; dim <= 2; ++dim)
      for (int i = 1; i <= r->GetNbCells(dim); ++i) {
        ZOVCell* cell = r->GetCell(dim, i);
        bool explained = false;
        for (ZOVBody* in : inputs) explained = explained || in->ContainsCell(cell);
        for (ZOVRoxJournalItem* it : Items(journal))
          if (it->GetType() != ZOVRoxDeletion && it->GetLastObjs()->Locate(cell)) {
            explained = true;
            for (ZOVGeometry* g : *it->GetFirstObjs()) {
              bool fromInput = false;
              for (ZOVBody* in : inputs) fromInput = fromInput || in->ContainsCell(static_cast<ZOVCell*>(g));
              EXPECT_TRUE(fromInput);
            }
          }
        EXPECT_TRUE(explained) << "dimension " << dim << " cell " << i;
      }
  }
}

// Six pockets of radius 5, 4 deep, each 0.00017 further along y, cut one after the other: each cut
// gives one valid solid that holds the pockets' union, or fails with the modeller's diagnostic and no
// result (the body before it stays the body the next cut takes).
TEST(BooleanCheck, ACutEitherHoldsOrFailsWithTheModellersDiagnostic) {
  Factory f;
  ZOVBody_var body(Box(f, 0, 0, 0, 100, 60, 10));
  int failures = 0;
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    ZOVBody* tool = Cylinder(f, 30, 30 + k * 1.7e-4, 6, 4, 5);
    const double before = Volume(body);
    std::unique_ptr<ZOVDynBoolean> cut(ZOVCreateDynBoolean(f, nullptr, ZOVBooleanRemoval, body, tool));
    const std::string error = RunErrorName(cut.get());
    if (!error.empty()) {
      EXPECT_TRUE(error == "TopOpIntInvalidResult_ERR_9002" || error == "TopOpIntModellerFailure_ERR_9001") << error;
      EXPECT_EQ(cut->GetResult(), nullptr);
      ++failures;
      continue;
    }
    ZOVBody* r = cut->GetResult();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
    EXPECT_EQ(r->GetNbCells(3), 1);
    const double v = Volume(r);
    EXPECT_LE(v, before + 1e-6);
    // No more than the union of the pockets up to this one: 4 (25 pi + 10 k 0.00017).
    EXPECT_GE(v, 60000 - 4 * (25 * kPi + 10 * k * 1.7e-4) - 1e-4);
    body = r;
  }
  EXPECT_LT(failures, 6);
}
