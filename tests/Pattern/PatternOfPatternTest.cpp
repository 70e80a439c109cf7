// Patterns of patterns: the outer pattern replicates the innermost item over every instance of the
// chain (the inner pattern's own place included), by the pattern operator or instance by instance;
// it follows the inner pattern's counts and names each cell from both positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ZOVElementarySurface.h"

#include "ZOVIMfBRep.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

using padfix::BodyOut;
using padfix::Faces;
using padfix::Volume;

const double kPi = 3.14159265358979323846;
const double kPocket = 36 * kPi;  // r 3, 4 deep

struct ChainPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var RoundPocket(double u, double v) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(s, u, v, 3);
    return Pocket(s, 4);
  }
};

void SetCount(const ZOVISpecObject_var& iPattern, bool iFirst, int iValue) {
  ZOVISpecObject_var parm;
  ZOVIRectPatt_var rect(iPattern.get());
  iFirst ? rect->GetNb1Parm(parm) : rect->GetNb2Parm(parm);
  ZOVIVogParm_var(parm.get())->Valuate(iValue);
}

void SetSite(const ZOVISpecObject_var& iPattern, int i, int j, int iValue) {
  ZOVIRectPatt_var rect(iPattern.get());
  ZOVIPrtSite_var site(rect->GetSite().get());
  int n1 = 0, n2 = 0;
  rect->GetNumberOfInstances(n1, n2);
  site->Load();
  site->Init(n1, n2);
  site->SetValue(i, j, iValue);
  site->ReleaseCache(1);
}

// A 3 x 1 row of pockets patterned 1 x 2 across it: six pockets, each of two faces on the plate;
// the row grown to 4 gives eight; a copy of the inner row switched off in its site leaves a hole in
// both rows.
TEST(PatternOfPattern, RectangularOfRectangularOfAPocket) {
  for (const char* road : {"pattern operator", "instance by instance"}) {
    SCOPED_TRACE(road);
    ChainPart part;
    part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
    ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
    ZOVISpecObject_var row = part.Grid(pocket, 3, 1, 20, 20);
    ZOVISpecObject_var rows = part.Grid(row, 1, 2, 20, 25);
    ASSERT_TRUE(rows);
    if (road[0] == 'i') gridfix::SetLevel(rows, 1);
    ASSERT_EQ(0, rows->Update(NULL_var));
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(rows)));
    EXPECT_NEAR(Volume(BodyOut(rows)), 60000 - 6 * kPocket, 1e-5);
    EXPECT_EQ(Faces(BodyOut(rows)), 6 + 2 * 6);
    // The copy of the third pocket in the second row: named from both positions.
    ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(rows.get(), ZOVMathPoint(53, 35, 8), 2);
    ASSERT_TRUE(wall);
    const std::string name = ZOVIMfBRep_var(wall.get())->GetCellName().ConvertToChar();
    EXPECT_NE(name.find("Inst(0,1/2,0)"), std::string::npos) << name;

    SetCount(row, true, 4);
    ASSERT_EQ(0, rows->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(rows)), 60000 - 8 * kPocket, 1e-5);
    EXPECT_EQ(Faces(BodyOut(rows)), 6 + 2 * 8);
    EXPECT_NEAR(Volume(BodyOut(row)), 60000 - 4 * kPocket, 1e-5);
    SetSite(row, 1, 0, 0);
    ASSERT_EQ(0, rows->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(rows)), 60000 - 6 * kPocket, 1e-5);
    EXPECT_EQ(Faces(BodyOut(rows)), 6 + 2 * 6);
  }
}

// Three levels: a 2 x 1 pair of pockets, patterned 1 x 2, patterned 1 x 3 again along Y: twelve
// pockets, one solid.
TEST(PatternOfPattern, ThreeLevelsReplicateEveryInstanceOfTheChain) {
  ChainPart part;
  part.Pad(part.RectangleSketch(0, 0, 100, 100), 10);
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var pair = part.Grid(pocket, 2, 1, 20, 20);
  ZOVISpecObject_var square = part.Grid(pair, 1, 2, 20, 15);
  ZOVISpecObject_var column = part.Grid(square, 1, 3, 20, 30);
  ASSERT_EQ(0, column->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(column)), 100000 - 12 * kPocket, 1e-5);
  EXPECT_EQ(Faces(BodyOut(column)), 6 + 2 * 12);
  EXPECT_EQ(BodyOut(column)->GetNbCells(3), 1);
}

// A circular pattern of a row: four turns of a quarter about z of two pockets at x = 20 and 30, on a
// plate about the axis.
TEST(PatternOfPattern, CircularOfARectangularRow) {
  ChainPart part;
  part.Pad(part.RectangleSketch(-50, -50, 50, 50), 10);
  ZOVISpecObject_var pocket = part.RoundPocket(20, 0);
  ZOVISpecObject_var row = part.Grid(pocket, 2, 1, 10, 10);
  ZOVISpecObject_var axis = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVISpecObject_var crown =
      part.PartFactory()->CreateCircPatt(row, axis, ZOVISpecObject_var(), true, 1, 4, 0, 90, 1, 1, 0, true, false);
  ASSERT_TRUE(crown);
  ASSERT_EQ(0, crown->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(crown)), 100000 - 8 * kPocket, 1e-5);
  EXPECT_EQ(Faces(BodyOut(crown)), 6 + 2 * 8);
  // The walls: at 20 and 30 from the axis on each half axis.
  std::vector<std::pair<double, double>> centres;
  ZOVBody* body = BodyOut(crown);
  for (int k = 1; k <= body->GetNbCells(2); ++k)
    if (auto* cylinder = dynamic_cast<ZOVCylinder*>(static_cast<ZOVFace*>(body->GetCell(2, k))->GetSurface())) {
      const ZOVMathPoint c = cylinder->GetAxis().GetOrigin();
      centres.emplace_back(std::round(c.GetX() * 1e6) / 1e6 + 0.0, std::round(c.GetY() * 1e6) / 1e6 + 0.0);
    }
  std::sort(centres.begin(), centres.end());
  const std::vector<std::pair<double, double>> expected = {{-30, 0}, {-20, 0}, {0, -30}, {0, -20},
                                                           {0, 20},  {0, 30},  {20, 0},  {30, 0}};
  EXPECT_EQ(centres, expected);
}

}  // namespace
