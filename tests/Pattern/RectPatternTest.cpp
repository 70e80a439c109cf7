// Rectangular patterns of pockets and pads: volumes of grids partly off the part, deactivated
// copies, edits of the item, the grid's vectors and numbering, and the refused inputs.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVPrtNewBodyServices.h"
#include "ZOVIPattern.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPatternNumbering.h"
#include "ZOVRectPatternEdits.h"
#include "ZOVRiserScene.h"
#include "ZOVPrtSwitches.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

struct PatternPart : padfix::PadPart {
  std::vector<ZOVISketch_var> datums;
  // The plane element of a datum sketch on the frame (origin, h, v): its first axis is h.
  ZOVISpecObject_var Plane(const ZOVMathVector& iH, const ZOVMathVector& iV) {
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(Container()));
    ZOVISketch_var datum = factory->CreateSketch(ZOVMathPoint(0, 0, 0), iH, iV, 1);
    ZOVISpecObject_var element;
    if (!datum || FAILED(datum->GetPlaneElement(element))) return ZOVISpecObject_var();
    datums.push_back(datum);
    return element;
  }
  ZOVISpecObject_var PlaneXY() { return Plane(ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)); }
  ZOVISpecObject_var Block(double x, double y, double z) { return Pad(RectangleSketch(0, 0, x, y), z); }
  // A pocket of a circle on the top face z = iTop.
  ZOVISpecObject_var RoundPocket(double u, double v, double r, double iTop, double iDepth) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, iTop));
    padfix::Circle(s, u, v, r);
    return Pocket(s, iDepth);
  }
  // A pattern along the plane XY's two axes.
  ZOVISpecObject_var Grid(const ZOVISpecObject_var& iItem, int n1, int n2, double s1, double s2, int nu = 1,
                          int nv = 1, double iAngle = 0) {
    ZOVISpecObject_var xy = PlaneXY();
    return PartFactory()->CreateRectPatt(iItem, xy, n2 > 0 ? xy : ZOVISpecObject_var(), true, true, n1,
                                         n2 > 0 ? n2 : 1, s1, s2, nu, nv, iAngle);
  }
};

using rectfix::Rect;
using rectfix::SetCount;
using rectfix::SetSite;

// The area of a circle of radius 3 centred 2 before a straight border, on the near side.
const double kCut = 9 * kPi - 9 * std::acos(2.0 / 3.0) + 2 * std::sqrt(5.0);

TEST(RectPattern, CornerPocketRepeatedAlongX) {
  PatternPart part;
  part.Block(40, 10, 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 0, 10, 0);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 2500, 1e-6);
  // The copy at (1, 0) deactivated in the site.
  SetSite(pattern, 1, 0, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 3000, 1e-6);
  unsigned char off = 0;
  int i = 1, j = 0;
  Rect(pattern)->IsInstanceAtLocationDeactivated(i, j, off);
  EXPECT_EQ(off, 1);
}

// A 6 x 3 grid of round pockets whose fifth column straddles the plate's border and whose sixth
// lies wholly beyond it; fewer columns; a deeper pocket.
TEST(RectPattern, PocketsPartlyAndWhollyOffThePlate) {
  PatternPart part;
  part.Block(100, 60, 10);
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10, 3, 10, 4);
  ZOVISpecObject_var pattern = part.Grid(pocket, 6, 3, 22, 20);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double full = 60000 - 12 * (36 * kPi + kCut);
  EXPECT_NEAR(full, 58340.710, 1e-3);
  EXPECT_NEAR(Volume(BodyOut(pattern)), full, 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  const std::vector<double> box = padfix::Box(BodyOut(pattern));
  EXPECT_NEAR(box[1], 100, 1e-6) << "copies off the plate remove nothing and add nothing";

  SetCount(pattern, true, 4);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 432 * kPi, 1e-5);
  ZOVIPrism_var(pocket.get())->SetEndLength(6);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 648 * kPi, 1e-5);
  EXPECT_NEAR(60000 - 648 * kPi, 57964.248, 1e-3);
}

TEST(RectPattern, PadsAddTheirCopies) {
  PatternPart part;
  part.Block(40, 20, 5);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(2, 2, 6, 6, 5), 3);
  ZOVISpecObject_var pattern = part.Grid(boss, 4, 2, 10, 10);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 + 8 * 48, 1e-6);
  EXPECT_EQ(BodyOut(pattern)->GetNbCells(3), 1);
}

// Whether a reference selects that one cell of the feature's result.
bool Selects(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeature, ZOVCell* iCell) {
  ZOVListPtrZOVCell cells;
  int status = -1;
  if (FAILED(ZOVBRepDecode(iReference.get(), iFeature.get(), cells, &status))) return false;
  const bool one = cells.Size() == 1 && cells[1] == iCell;
  for (ZOVCell* c : cells) c->Release();
  return one;
}

// Cells of a copy are named from its grid position and the item's cell it copies, by the pattern
// operator, instance by instance and for copies rebuilt at their place alike: the top of copy
// (2, 0) is found again, alone, when the grid grows, when the copy before it is switched off and
// when the step changes.
TEST(RectPattern, AFaceOfACopyKeepsItsNameWhenTheGridChanges) {
  for (const char* road : {"pattern operator", "instance by instance", "rebuilt copies"}) {
    SCOPED_TRACE(road);
    PatternPart part;
    part.Block(60, 10, 5);
    ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(2, 2, 6, 6, 5), 3);
    ZOVISpecObject_var pattern = part.Grid(boss, 3, 0, 10, 0);
    if (road[0] == 'i') gridfix::SetLevel(pattern, 1);
    if (road[0] == 'r') ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(24, 4, 8), 2);
    ASSERT_TRUE(top);
    const ZOVUnicodeString name = ZOVIMfBRep_var(top.get())->GetCellName();
    EXPECT_NE(std::string(name.ConvertToChar()).find("Inst(2,0)"), std::string::npos) << name.ConvertToChar();

    struct Step {
      const char* what;
      std::function<void()> change;
      double x;  // centre of copy (2, 0)'s top afterwards (its top at z = 8, y = 4)
    };
    const std::vector<Step> steps = {
        {"grid grown to 5", [&] { SetCount(pattern, true, 5); }, 24},
        {"copy (1, 0) switched off", [&] { SetSite(pattern, 1, 0, 0); }, 24},
        {"step 12", [&] {
           ZOVISpecObject_var step;
           Rect(pattern)->GetStep1Parm(step);
           ZOVIParmAsStored_var(step.get())->ValuateStored(12);
         }, 28},
    };
    for (const Step& step : steps) {
      step.change();
      ASSERT_EQ(0, pattern->Update(NULL_var)) << step.what;
      EXPECT_TRUE(Selects(top, pattern, padfix::NearestFace(BodyOut(pattern), ZOVMathPoint(step.x, 4, 8)))) << step.what;
    }
  }
}

struct GridCase {
  const char* name;
  int nb1, nb2, nu, nv;
  double step1, step2, angle;
  bool sens1, sens2;
  std::vector<std::vector<double>> vectors;  // (i, j) scanned j outer, i inner
};

class RectPatternGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(RectPatternGrid, VectorsOfThePositions) {
  const GridCase& c = GetParam();
  PatternPart part;
  ZOVISpecObject_var xy = part.PlaneXY();
  ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(
      ZOVISpecObject_var(), xy, c.nb2 ? xy : ZOVISpecObject_var(), c.sens1, c.sens2, c.nb1, c.nb2 ? c.nb2 : 4,
      c.step1, c.step2, c.nu, c.nv, c.angle);
  ASSERT_TRUE(pattern);
  std::unique_ptr<ZOVMathGridOfVectors> grid(Rect(pattern)->GetTransfo());
  ASSERT_TRUE(grid);
  ASSERT_EQ((int)c.vectors.size(), grid->GetFirstSize() * grid->GetSecondSize());
  size_t k = 0;
  for (int j = 0; j < grid->GetSecondSize(); ++j)
    for (int i = 0; i < grid->GetFirstSize(); ++i, ++k) {
      const ZOVMathVector v = grid->GetVector(i, j);
      EXPECT_NEAR(v.GetX(), c.vectors[k][0], 1e-9) << i << "," << j;
      EXPECT_NEAR(v.GetY(), c.vectors[k][1], 1e-9) << i << "," << j;
      EXPECT_NEAR(v.GetZ(), 0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectPatternGrid,
    ::testing::Values(
        // The item's place second along the first direction.
        GridCase{"ReferenceInTheMiddle", 3, 2, 2, 1, 10, 5, 0, true, true,
                 {{-10, 0}, {0, 0}, {10, 0}, {-10, 5}, {0, 5}, {10, 5}}},
        // One direction only: the second count is ignored.
        GridCase{"FirstDirectionOnly", 3, 0, 1, 1, 7, 5, 0, true, true, {{0, 0}, {7, 0}, {14, 0}}},
        // Turned a quarter: the first direction becomes Y, the second -X.
        GridCase{"QuarterTurn", 2, 2, 1, 1, 10, 5, 90, true, true, {{0, 0}, {0, 10}, {-5, 0}, {-5, 10}}},
        // A false sense turns its direction around; a reference place 0 shifts every position.
        GridCase{"ReversedAndShifted", 2, 1, 0, 1, 10, 5, 0, false, true, {{-10, 0}, {-20, 0}}}),
    [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

// Below level 140 the reference is left out of the numbering and numbers map back arithmetically.
TEST(RectPattern, NumberingOfOlderPatterns) {
  struct Case {
    int level, nu;
    std::vector<int> numbers;                      // of (0, 0), (1, 0), (2, 0), (0, 1)
    std::vector<numberfix::Place> placesOfNumbers;  // of numbers 1, 2, 3
  } cases[] = {{130, 2, {1, 2, 2, 3}, {{0, 0}, {2, 0}, {0, 1}}},
               {130, 1, {0, 1, 2, 3}, {{1, 0}, {2, 0}, {0, 1}}},
               {140, 2, {1, 2, 3, 4}, {{0, 0}, {1, 0}, {2, 0}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", Nu " + std::to_string(c.nu));
    PatternPart part;
    ZOVISpecObject_var xy = part.PlaneXY();
    ZOVISpecObject_var pattern =
        part.PartFactory()->CreateRectPatt(ZOVISpecObject_var(), xy, xy, true, true, 3, 2, 10, 10, c.nu, 1, 0);
    gridfix::SetLevel(pattern, c.level);
    numberfix::ExpectNumbering(ZOVIPrtPattern_var(pattern.get()), {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, c.numbers,
                               c.placesOfNumbers);
  }
}

// Leaving simple geometry resets the instance editions of the site; deactivations stay.
TEST(RectPattern, LeavingSimpleGeometryResetsTheEditedInstances) {
  PatternPart part;
  part.Block(60, 40, 10);
  ZOVISpecObject_var pocket = part.RoundPocket(5, 5, 2, 10, 2);
  ZOVISpecObject_var grid = part.Grid(pocket, 4, 0, 10, 0);
  ZOVIPrtPattern_var pattern(grid.get());
  pattern->SetSimpleGeometry(1);
  SetSite(grid, 1, 0, 2);
  SetSite(grid, 2, 0, 0);
  SetSite(grid, 3, 0, 1);
  pattern->SetSimpleGeometry(1);
  ZOVIPrtSite_var site(pattern->GetSite().get());
  ASSERT_TRUE(site);
  auto value = [&](int i) {
    site->Load();
    const int v = site->GetValue(i, 0);
    site->ReleaseCache(0);
    return v;
  };
  EXPECT_EQ(value(1), 2) << "simple geometry kept: nothing reset";
  pattern->SetSimpleGeometry(0);
  EXPECT_EQ(pattern->GetIfSimpleGeometry(), 0);
  // The table's last entry is left as it stands.
  const int expected[4] = {-1, -1, 0, 1};
  for (int i = 1; i < 4; ++i) EXPECT_EQ(value(i), expected[i]) << i;
  ASSERT_EQ(0, grid->Update(NULL_var));
  EXPECT_NEAR(24000 - 3 * 8 * kPi, padfix::Volume(padfix::BodyOut(grid)), 1e-6);
}

TEST(RectPattern, StaggeredRowsLoseTheirLastPlace) {
  ZOVPrtSwitchOverride on("prt_pattern_stagger", 1);
  PatternPart part;
  ZOVISpecObject_var xy = part.PlaneXY();
  ZOVISpecObject_var pattern =
      part.PartFactory()->CreateRectPatt(ZOVISpecObject_var(), xy, xy, true, true, 3, 3, 10, 10, 1, 1, 0);
  Rect(pattern)->SetStaggerChoice(true);
  ZOVISpecObject_var stagger;
  Rect(pattern)->GetStaggerStepParm(stagger);
  ZOVIParmAsStored_var(stagger.get())->ValuateStored(5);
  std::unique_ptr<ZOVMathGridOfVectors> grid(Rect(pattern)->GetTransfo());
  ASSERT_TRUE(grid);
  const double expected[3][3][2] = {{{0, 0}, {0, 10}, {0, 20}}, {{10, 5}, {10, 15}, {0, 0}}, {{20, 0}, {20, 10}, {20, 20}}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(grid->GetVector(i, j).GetX(), expected[i][j][0], 1e-9) << i << "," << j;
      EXPECT_NEAR(grid->GetVector(i, j).GetY(), expected[i][j][1], 1e-9) << i << "," << j;
    }

  // A pattern of a list keeps the last place of its shifted rows, and lists its features as items.
  ZOVPrtSwitchOverride asResult("prt_patternlist_asresult", 1);
  part.Block(60, 40, 10);
  ZOVListValZOVISpecObject_var features;
  features.Append(part.RoundPocket(5, 5, 2, 10, 2));
  features.Append(part.RoundPocket(5, 15, 2, 10, 2));
  ASSERT_EQ(S_OK, pattfix::ListFeatures(pattern, features));
  grid.reset(Rect(pattern)->GetTransfo());
  ASSERT_TRUE(grid);
  EXPECT_NEAR(grid->GetVector(1, 2).GetX(), 10, 1e-9);
  EXPECT_NEAR(grid->GetVector(1, 2).GetY(), 25, 1e-9);
  ZOVListValZOVISpecObject_var items;
  ZOVIPrtPattern_var(pattern.get())->GetItemList(items);
  ASSERT_EQ(items.Size(), 2);
  EXPECT_TRUE(items[1]->IsEqual(features[1].get()));
  EXPECT_TRUE(items[2]->IsEqual(features[2].get()));
}

TEST(RectPattern, NumberingOfThePositions) {
  PatternPart part;
  ZOVISpecObject_var xy = part.PlaneXY();
  ZOVISpecObject_var pattern =
      part.PartFactory()->CreateRectPatt(ZOVISpecObject_var(), xy, xy, true, true, 3, 2, 10, 10, 2, 1, 0);
  ZOVIPrtPattern_var numbering(pattern.get());
  ASSERT_TRUE(numbering);
  // New patterns are numbered from 1 in scan order.
  int k = 0, i = -1, j = -1;
  numbering->PlaneToLinearIdentification(0, 0, k);
  EXPECT_EQ(k, 1);
  numbering->PlaneToLinearIdentification(2, 1, k);
  EXPECT_EQ(k, 6);
  numbering->LinearToPlaneIdentification(5, i, j);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 1);
  // Instance numbers count the moving positions only: (1, 0) is the item's place.
  EXPECT_EQ(numbering->GetScopeIdentification(2, i, j), 1);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 0);
  EXPECT_EQ(numbering->GetTransfoIdentification(1, 1, k), 1);
  EXPECT_EQ(k, 4);
  EXPECT_EQ(numbering->GetTransfoIdentification(1, 0, k), 0);
  EXPECT_EQ(numbering->GetScopeIdentification(6, i, j), 0);
  SetSite(pattern, 0, 1, 0);
  EXPECT_EQ(numbering->GetTransfoIdentification(1, 1, k), 1);
  EXPECT_EQ(k, 3) << "a deactivated position takes no number";

  // Other libraries read the instances the site keeps: moving positions, scan order.
  ZOVListPtrZOVMathTransformation transformations;
  ZOVRawCollint firsts, seconds;
  ASSERT_EQ(ZOVIPattern_var(pattern.get())->GetListOfTransformationsWithRef(transformations, firsts, seconds), S_OK);
  const std::vector<std::pair<int, int>> kept = {{0, 0}, {2, 0}, {1, 1}, {2, 1}};
  const std::vector<double> x = {-10, 10, 0, 10};
  ASSERT_EQ(transformations.Size(), (int)kept.size());
  for (int n = 1; n <= transformations.Size(); ++n) {
    EXPECT_EQ(std::make_pair(firsts[n], seconds[n]), kept[n - 1]) << n;
    ZOVMathVector t;
    EXPECT_TRUE(transformations[n]->IsTranslation(&t)) << n;
    EXPECT_NEAR(t.GetX(), x[n - 1], 1e-9) << n;
    EXPECT_NEAR(t.GetY(), kept[n - 1].second * 10.0, 1e-9) << n;
    delete transformations[n];
  }
  int n1 = 0, n2 = 0;
  ZOVIPattern_var(pattern.get())->GetNumberOfInstances(n1, n2);
  EXPECT_EQ(n1, 3);
  EXPECT_EQ(n2, 2);
}

// Three corner pockets along a block, built.
struct PocketRow : PatternPart {
  ZOVISpecObject_var pocket, pattern;
  PocketRow() {
    Block(40, 10, 10);
    pocket = Pocket(RectangleSketch(0, 0, 10, 10, 10), 5);
    pattern = Grid(pocket, 3, 0, 10, 0);
    EXPECT_EQ(0, pattern->Update(NULL_var));
  }
};

TEST(RectPatternErrors, RefusedInputsKeepThePreviousResult) {
  PocketRow part;
  ZOVISpecObject_var pattern = part.pattern;
  ZOVBody* before = BodyOut(pattern);

  // Equal directions: the first axis of one plane, the second axis of a plane turned onto it.
  ZOVISpecObject_var turned = part.Plane(ZOVMathVector(0, 1, 0), ZOVMathVector(1, 0, 0));
  Rect(pattern)->SetLine2(turned);
  padfix::Failure r = padfix::UpdateFailure(pattern);
  EXPECT_EQ(r.key, "PrtPattInp18");
  EXPECT_EQ(r.id, 0x20018);
  EXPECT_EQ(BodyOut(pattern), before);
  Rect(pattern)->SetLine2(ZOVISpecObject_var());

  // Every copy deactivated, then a single position: no real instance.
  SetSite(pattern, 1, 0, 0);
  SetSite(pattern, 2, 0, 0);
  r = padfix::UpdateFailure(pattern);
  EXPECT_EQ(r.key, "PrtInt6");
  EXPECT_EQ(r.id, 0x20006);
  EXPECT_EQ(r.errorClass, "ZOVPrtPatternInputError");
  SetCount(pattern, true, 1);
  EXPECT_EQ(padfix::UpdateFailure(pattern).key, "PrtInt6");
  EXPECT_EQ(BodyOut(pattern), before);
  EXPECT_NEAR(Volume(BodyOut(pattern)), 2500, 1e-6);

  // Without directions, without item.
  Rect(pattern)->SetLine1(ZOVISpecObject_var());
  r = padfix::UpdateFailure(pattern);
  EXPECT_EQ(r.key, "PrtInp1");
  EXPECT_EQ(r.id, 0x20001);
  ZOVISpecObject_var none = part.Grid(ZOVISpecObject_var(), 3, 0, 10, 0);
  EXPECT_EQ(padfix::UpdateFailure(none).key, "PrtInp1");

}

// A deactivated item, and an item moved into a body of its own, are refused; the result stays.
TEST(RectPatternErrors, AnItemDeactivatedOrInAnotherBody) {
  PocketRow part;
  ZOVISpecObject_var pocket = part.pocket, pattern = part.pattern;
  ZOVBody* before = BodyOut(pattern);
  ZOVIMechanicalProperties_var(pocket.get())->Deactivate();
  padfix::Failure r = padfix::UpdateFailure(pattern);
  EXPECT_EQ(r.key, "PrtPattInp5");
  EXPECT_EQ(r.id, 0x20005);
  EXPECT_EQ(r.errorClass, "ZOVPrtPatternInputError");
  EXPECT_EQ(BodyOut(pattern), before);
  ZOVIMechanicalProperties_var(pocket.get())->Activate();
  ASSERT_EQ(0, pattern->Update(NULL_var));

  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  ZOVISpecObject_var other = part.Grid(boss, 2, 0, 20, 0);
  ZOVListValZOVISpecObject_var run;
  run.Append(boss);
  ZOVISpecObject_var assemble;
  int code = 0;
  ASSERT_EQ(1, CreateAssemble(run, ZOVISpecObject_var(part.Container()->GetPart().get()), assemble, code));
  ASSERT_FALSE(boss->GetFather()->IsEqual(other->GetFather().get()));
  r = padfix::UpdateFailure(other);
  EXPECT_EQ(r.key, "PrtInp3");
  EXPECT_EQ(r.id, 0x20003);
}

// A pattern of a body replicates the body's result as the operation taking the body in combines
// it; that operation must come before the pattern.
TEST(RectPattern, ABodyIsReplicatedAsItsOperationTakesItIn) {
  PatternPart part;
  part.Block(40, 10, 10);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  ZOVListValZOVISpecObject_var run;
  run.Append(boss);
  ZOVISpecObject_var assemble;
  int code = 0;
  ZOVIPrtPart_var owner(part.Container()->GetPart().get());
  ASSERT_EQ(1, CreateAssemble(run, ZOVISpecObject_var(owner.get()), assemble, code));
  ZOVISpecObject_var body = boss->GetFather();
  ASSERT_TRUE(ZOVIMechanicalTool_var(body.get()));
  owner->SetCurrentFeature(assemble.get());
  ZOVISpecObject_var pattern = part.Grid(body, 3, 0, 10, 0);
  ASSERT_TRUE(pattern);
  ASSERT_TRUE(pattern->GetFather()->IsEqual(assemble->GetFather().get()));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 + 3 * 125, 1e-6);
  EXPECT_EQ(BodyOut(pattern)->GetNbCells(3), 1);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));

  ZOVIDescendants_var children(pattern->GetFather().get());
  ASSERT_TRUE(children);
  children->SetPosition(pattern.get(), children->GetPosition(assemble.get()));
  padfix::Failure r = padfix::UpdateFailure(pattern);
  EXPECT_EQ(r.key, "PrtInp4");
  EXPECT_EQ(r.id, 0x20004);
}

TEST(RectPatternErrors, AnItemWithoutShapeOfItsOwn) {
  PatternPart part;
  part.Block(40, 10, 10);
  ZOVISpecObject_var sketchy = part.Grid(ZOVISpecObject_var(part.RectangleSketch(0, 0, 1, 1).get()), 3, 0, 10, 0);
  padfix::Failure r = padfix::UpdateFailure(sketchy);
  // A naming error: nothing to name the copies from.
  EXPECT_EQ(r.key, "nlsReportConnexityError_ERR_1001");
  EXPECT_EQ(r.id, 0x1001);
  EXPECT_NE(r.diagnostic.find("no geometry"), std::string::npos) << r.diagnostic;
}

}  // namespace

// With design intent each copy of a pocket through all is rebuilt at its place: the copy under the
// riser goes through it, where a copy of the item's shape stops at the base's height.
TEST(RectPattern, DesignIntentRebuildsEachCopyAtItsPlace) {
  PatternPart part;
  padfix::RiserScene scene(part);
  ZOVISpecObject_var riser = scene.riser, pocket = scene.pocket;
  ASSERT_EQ(0, pocket->Update(NULL_var));
  ASSERT_NEAR(Volume(BodyOut(pocket)), 4000 - 20 * kPi, 1e-6);
  ZOVISpecObject_var pattern = part.Grid(pocket, 2, 0, 20, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 - 40 * kPi, 1e-6) << "the item's shape copied";

  ZOVListValZOVISpecObject_var before;
  ZOVIDescendants_var(pattern->GetFather().get())->GetDirectChildren(nullptr, before);
  const int children0 = before.Size();
  ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
  EXPECT_EQ(ZOVIPrtPattern_var(pattern.get())->GetIfDesignIntent(), 1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 - 80 * kPi, 1e-6);
  EXPECT_NEAR(4000 - 80 * kPi, 3748.673, 1e-3);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  // The wall of the copy rebuilt through the riser, found again once the riser grows.
  ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(12, 5, 10), 2);
  ASSERT_TRUE(wall);
  EXPECT_NE(std::string(ZOVIMfBRep_var(wall.get())->GetCellName().ConvertToChar()).find("Inst(1,0)"), std::string::npos);
  ZOVIPrism_var(riser.get())->SetEndLength(20);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 6000 - 120 * kPi, 1e-6);
  EXPECT_NEAR(6000 - 120 * kPi, 5623.009, 1e-3);
  ZOVListPtrZOVCell found;
  int status = -1;
  ASSERT_TRUE(SUCCEEDED(ZOVBRepDecode(wall.get(), pattern.get(), found, &status)));
  ASSERT_EQ(found.Size(), 1);
  ZOVMathBox box;
  found[1]->GetBoundingBox(box);
  EXPECT_NEAR(box.GetLow().GetX(), 8, 1e-3);
  EXPECT_NEAR(box.GetHigh().GetX(), 12, 1e-3);
  EXPECT_NEAR(box.GetHigh().GetZ(), 25, 1e-3) << "the wall through the grown riser";
  for (ZOVCell* c : found) c->Release();
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(pattern->GetFather().get())->GetDirectChildren(nullptr, children);
  EXPECT_EQ(children.Size(), children0) << "the rebuilt copies leave nothing in the tree";

  // A copy beyond the part has nothing to go through: the pattern says which item failed and why,
  // and keeps its result.
  SetCount(pattern, true, 3);
  const padfix::Failure failure = padfix::UpdateFailure(pattern);
  EXPECT_EQ(failure.key, "PrtPattInp13");
  EXPECT_NE(failure.diagnostic.find("Pocket"), std::string::npos) << failure.diagnostic;
  EXPECT_NEAR(Volume(BodyOut(pattern)), 6000 - 120 * kPi, 1e-6);
}

// A pattern of a list copies each listed feature in turn: a boss and the pocket in it, three apart,
// give the solid of patterning each, with or without rebuilt copies.
TEST(RectPattern, AListOfFeaturesIsCopiedFeatureByFeature) {
  PatternPart part;
  part.Block(60, 10, 5);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(2, 2, 8, 8, 5), 3);
  ZOVISpecObject_var hole = part.RoundPocket(5, 5, 1, 8, 4);
  ZOVISpecObject_var pattern = part.Grid(boss, 3, 0, 20, 0);
  ZOVListValZOVISpecObject_var items;
  items.Append(hole);
  items.Append(boss);
  ZOVIPrtPatternObj_var object(pattern.get());
  ASSERT_TRUE(object);
  ASSERT_EQ(pattfix::ListFeatures(pattern, items), S_OK);
  ZOVListValZOVISpecObject_var listed;
  ASSERT_EQ(object->GetListSpec(listed), S_OK);
  ASSERT_EQ(listed.Size(), 2);
  EXPECT_EQ(listed[1], boss);
  EXPECT_EQ(Rect(pattern)->GetItem(), boss) << "the first in tree order is the item";
  const double expected = 3000 + 3 * (108 - 4 * kPi);
  for (int intent : {0, 1}) {
    ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(intent);
    ASSERT_EQ(0, pattern->Update(NULL_var)) << intent;
    EXPECT_NEAR(Volume(BodyOut(pattern)), expected, 1e-6) << intent;
    EXPECT_EQ(BodyOut(pattern)->GetNbCells(3), 1);
  }
}

// A new pattern takes the part's defaults that are not 0; the others keep their creation values.
TEST(PatternDefaults, ThePartsDefaultsThatAreSetValuateTheNewPattern) {
  PatternPart part;
  ZOVISpecObject_var pocket = part.RoundPocket(5, 5, 2, 10, 2);
  part.Block(60, 40, 10);
  ZOVISpecObject_var grid = part.Grid(pocket, 2, 2, 10, 10);
  ZOVIShape_var shape(grid.get());
  ASSERT_TRUE(shape);
  shape->SetIntegerAttribute("RectPatt_Nb1", 0);
  shape->SetIntegerAttribute("RectPatt_Nb2", 3);
  shape->SetDoubleAttribute("RectPatt_Step1", 12.5);
  ZOVPrtPatternServices::SetDefaultPatternValue(grid);
  ZOVIRectPatt_var rect(grid.get());
  EXPECT_EQ(2, rect->GetNb1()) << "no default";
  EXPECT_EQ(3, rect->GetNb2());
  EXPECT_DOUBLE_EQ(12.5, rect->GetStep1());
  EXPECT_DOUBLE_EQ(10, rect->GetStep2());
  // A pad is none of the pattern types: nothing changes.
  ZOVPrtPatternServices::SetDefaultPatternValue(pocket);
  EXPECT_EQ(2, rect->GetNb1());
}

// The item and its sketch go into the list with a new generating tool, and out again.
TEST(PatternDefaults, GeneratingToolSetAndUnsetOnTheFly) {
  PatternPart part;
  part.Block(60, 40, 10);
  ZOVISpecObject_var pocket = part.RoundPocket(5, 5, 2, 10, 2);
  ZOVISpecObject_var grid = part.Grid(pocket, 2, 1, 10, 0);
  EXPECT_EQ(E_FAIL, ZOVPrtPatternServices::SetOrUnSetGenerToolOnTheFly(ZOVISpecObject_var(), 1));
  ZOVIPrtPatternObj_var object(grid.get());
  ZOVISpecObject_var tool;
  ZOVPrtPatternServices::SetOrUnSetGenerToolOnTheFly(grid, 1);
  ZOVListValZOVISpecObject_var listed;
  object->GetListSpec(listed);
  ASSERT_GE(listed.Size(), 1);
  EXPECT_TRUE(listed[1]->IsEqual(pocket.get()));
  object->GetGenerTool(tool);
  EXPECT_TRUE(tool) << "the tool made again";
  ZOVPrtPatternServices::SetOrUnSetGenerToolOnTheFly(grid, 0);
  listed.RemoveAll();
  object->GetListSpec(listed);
  for (const ZOVISpecObject_var& f : listed) EXPECT_FALSE(f && f->IsEqual(pocket.get()));
  object->GetGenerTool(tool);
  EXPECT_FALSE(tool);
}

// Built instance by instance (NewPolarity1 below 2), a copy whose site state is 1 is left out
// unless the pattern is simple geometry, which keeps only the states -1 and 2; one pattern operator
// builds every state but 0 and 5.
TEST(RectPatternSiteStates, StateOneByInstanceUnlessSimpleGeometry) {
  const struct {
    const char* name;
    bool byInstance, simple;
    int state, pockets;
  } cases[] = {{"by instance, state 1", true, false, 1, 2},
               {"by instance, state 2", true, false, 2, 3},
               {"simple geometry, state 2", true, true, 2, 3},
               {"simple geometry, state 1", true, true, 1, 2},
               {"one operator, state 1", false, false, 1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PatternPart part;
    part.Block(60, 40, 10);
    ZOVISpecObject_var pocket = part.RoundPocket(5, 5, 2, 10, 2);
    ZOVISpecObject_var grid = part.Grid(pocket, 3, 0, 10, 0);
    if (c.byInstance) gridfix::SetLevel(grid, 1);
    ZOVIPrtPattern_var(grid.get())->SetSimpleGeometry(c.simple ? 1 : 0);
    SetSite(grid, 2, 0, c.state);
    ASSERT_EQ(0, grid->Update(NULL_var));
    EXPECT_NEAR(24000 - c.pockets * 8 * kPi, padfix::Volume(padfix::BodyOut(grid)), 1e-6);
  }
}

namespace {

// A pattern of a pattern whose design-intent attribute holds no value (it is not valued again)
// reads its intent from the names of its result: real copies would name their cells after it
// ("<pattern>_"); a result whose names hold that mark says 0, one without says 1.
TEST(RectPatternDesignIntent, WithoutValueTheNamesOfTheResultTell) {
  pattfix::WithPlanes<padfix::PadPart> part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 10));
  padfix::Circle(s, 10, 10, 3);
  ZOVISpecObject_var pocket = part.Pocket(s, 4);
  ZOVISpecObject_var inner = part.Grid(pocket, 3, 1, 20, 10);
  ASSERT_EQ(0, inner->Update(NULL_var));
  ZOVISpecObject_var outer = part.Grid(inner, 1, 2, 10, 20);
  ASSERT_EQ(0, outer->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(outer)), 60000 - 6 * 36 * kPi, 1e-6);
  ZOVIPrtPattern_var query(outer.get());
  ZOVISpecAttrAccess_var access(outer.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRectPatternDesignIntent();
  ASSERT_EQ(0, query->GetIfDesignIntent()) << "the stored value";
  ASSERT_EQ(S_OK, access->UnsetAttributeValue(key));
  EXPECT_EQ(0, query->UpdateDesignIntentAttribute());
  EXPECT_FALSE(access->TestAttributeValue(key)) << "an attribute that exists is not valued again";
  EXPECT_EQ(1, query->GetIfDesignIntent()) << "no name holds the pattern's mark";
  // The pad renamed so that the names of the faces it made hold "Base_", the pattern named "Base".
  ASSERT_EQ(S_OK, pad->SetName("Base_Pad"));
  ASSERT_EQ(S_OK, outer->SetName("Base"));
  EXPECT_EQ(0, query->GetIfDesignIntent());
  EXPECT_FALSE(access->TestAttributeValue(key));
  // A pattern without the attribute (an older one) gets it, valued: the item is a pattern, 0.
  ASSERT_EQ(S_OK, outer->RemoveAttribute("DesignIntent"));
  EXPECT_EQ(0, query->GetIfDesignIntent());
  ASSERT_TRUE(access->TestAttributeValue(key));
  EXPECT_EQ(0, access->GetInteger(key));
}

}  // namespace
