// The pattern engine on a grid the test gives: the grid checks that stop the build, moving
// positions, polarity and the journal records of the instances, by the pattern operator and
// instance by instance (a pattern stamped below NewPolarity1 level 2).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShape.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtPattern.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtZOVIPrtPatternAdapter.h"
#include "TstShapeOperations.h"
#include "ZOVSpecContainer.h"

namespace {

// The grid and rotations the next engine patterns answer.
struct EngineGrid {
  bool none = false;
  int nb1 = 1, nb2 = 1;
  std::vector<ZOVMathVector> vectors;  // i + j * nb1; missing ones null
  double angle = 0;                    // rotation of every position about the z axis, radians
};
EngineGrid gGrid;

class TstEngineGrid : public ZOVPrtPatternBase {
  ZOVDeclareClass;

 public:
  const char* DefaultsPrefix() override { return "TstEngineGrid"; }
  int Build() override {
    return ZOVPrtContextualBuild::Run(this, GetSpecObject(), {0, 1}, [this] { BuildShapeOnGrid(); },
                               [](ZOVError* e) { return e; });
  }
  ZOVMathGridOfVectors* GetTransfo() override {
    if (gGrid.none) return nullptr;
    auto* grid = new ZOVMathGridOfVectors(gGrid.nb1, gGrid.nb2);
    for (size_t k = 0; k < gGrid.vectors.size(); ++k)
      grid->SetVector((int)k % gGrid.nb1, (int)k / gGrid.nb1, gGrid.vectors[k]);
    return grid;
  }
  // What the site reads of its pattern.
  HRESULT GetNumberOfInstances(int& oFirst, int& oSecond) override {
    oFirst = gGrid.nb1;
    oSecond = gGrid.nb2;
    return S_OK;
  }
  int LinearNumber(int i, int j) override { return i + j * gGrid.nb1 + 1; }
  int GetRotation(ZOVMathTransformation& ioRotation, int, int) override {
    if (gGrid.angle == 0) return 0;
    ioRotation = ZOVMathTransformation(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)), gGrid.angle);
    return 1;
  }
};
ZOVImplementClass(TstEngineGrid, DataExtension, ZOVBaseUnknown, "TstEnginePattern");
ZOVImplementTIE(ZOVIShape, TstEngineGrid);
ZOVImplementTIE(ZOVIPrtPattern, TstEngineGrid);

struct EnginePart : padfix::PadPart {
  EnginePart() {
    gGrid = EngineGrid();
    ZOVSpecContainer::RegisterCatalogText("TstEnginePattern.feat",
                                          "uses Pym.feat\nstartup TstEnginePattern : RectPattern\n");
    Container()->OpenCatalog("TstEnginePattern.feat", "");
  }
  ZOVISpecObject_var Pattern(const ZOVISpecObject_var& iItem) {
    ZOVISpecObject_var p = Instanciate("TstEnginePattern");
    EXPECT_TRUE(p != NULL_var);
    if (!p) return p;
    ZOVIPrtProceduralView_var(p.get())->InsertInProceduralView(NULL_var);
    ZOVMfAlgoConfigServices::CreateConfigurationData(p);
    ZOVISpecAttrAccess_var(p.get())->SetSpecObject(ZOVSpecAttrKeyOf("Item"), iItem.get(), 0);
    return p;
  }
};

struct EngineCase {
  const char* name;
  EngineGrid grid;
  bool pad;           // the item: a boss on the block, else a corner pocket
  std::string key;    // the failure, or empty
  long id;
  double volume;      // of a success
  int solids = 1;
};

class PatternEngine : public ::testing::TestWithParam<EngineCase> {};

// Each case by both roads: the same solid, or the same refusal.
TEST_P(PatternEngine, GridChecksPolarityAndVolume) {
  const EngineCase& c = GetParam();
  for (int level : {ZOVSoftwareModificationDefaultLevel, 1}) {
    SCOPED_TRACE(level == 1 ? "instance by instance" : "pattern operator");
    EnginePart part;
    part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
    ZOVISpecObject_var item = c.pad ? part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5)
                                    : part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
    ZOVISpecObject_var pattern = part.Pattern(item);
    gridfix::SetLevel(pattern, level);
    EXPECT_EQ(ZOVIPrtPatternObj_var(pattern.get())->CheckPatternMode(), level == 1 ? 0 : 1);
    gGrid = c.grid;
    padfix::Failure r = padfix::UpdateFailure(pattern);
    if (level == 1 && std::string(c.name) == "WithinTolerance") {
      // Below level 5 only an exact zero is the item's place: the copy a billionth off cuts the same.
      EXPECT_EQ(r.key, "");
      ZOVBody* body = padfix::BodyOut(pattern);
      ASSERT_TRUE(body);
      EXPECT_NEAR(padfix::Volume(body), 3500, 1e-6);
      continue;
    }
    EXPECT_EQ(r.key, c.key);
    if (!c.key.empty()) {
      EXPECT_EQ(r.id, c.id);
      EXPECT_FALSE(padfix::BodyOut(pattern)) << "a refused grid builds nothing";
      continue;
    }
    ZOVBody* body = padfix::BodyOut(pattern);
    ASSERT_TRUE(body);
    EXPECT_NEAR(padfix::Volume(body), c.volume, 1e-6);
    EXPECT_EQ(body->GetNbCells(3), c.solids);
    EXPECT_TRUE(padfix::IsValidSolid(body));
  }
}

const ZOVMathVector kZero(0, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternEngine,
    ::testing::Values(
        EngineCase{"NoGrid", {true, 1, 1, {}, 0}, false, "PrtInt5", 0x20005, 0},
        EngineCase{"NoRows", {false, 3, 0, {}, 0}, false, "PrtPattInp12", 0x20012, 0},
        EngineCase{"SinglePosition", {false, 1, 1, {ZOVMathVector(10, 0, 0)}, 0}, false, "PrtPattInp6", 0x20006, 0},
        // Three along X, the first the item's place: pockets cut.
        EngineCase{"PocketsCut", {false, 3, 1, {kZero, ZOVMathVector(10, 0, 0), ZOVMathVector(20, 0, 0)}, 0}, false, "", 0,
                   2500},
        // Pads add, a copy off the block stands on its own.
        EngineCase{"PadsAdd", {false, 2, 1, {kZero, ZOVMathVector(50, 0, 0)}, 0}, true, "", 0, 4000 + 2 * 125, 2},
        // A translation within the length tolerance is no copy: nothing left to build (from level 5).
        EngineCase{"WithinTolerance", {false, 2, 1, {kZero, ZOVMathVector(1e-9, 0, 0)}, 0}, false, "PrtInt6", 0x20006, 0},
        // A turn moves a position: every position turned half about z (the item's place lands off the
        // block and cuts nothing), the second then moved onto [20, 30].
        EngineCase{"TurnMoves", {false, 2, 1, {kZero, ZOVMathVector(30, 10, 0)}, 3.14159265358979323846}, false, "",
                   0, 3000},
        // Pockets two apart overlap one another: one cut of their union.
        EngineCase{"OverlappingPockets", {false, 3, 1, {kZero, ZOVMathVector(2, 0, 0), ZOVMathVector(4, 0, 0)}, 0}, false,
                   "", 0, 4000 - 14 * 10 * 5},
        // Copies off the block: (1, 0) and (0, 1) stand apart from the item, but (1, 1) overlaps
        // (1, 0); each cluster is one solid, counted once.
        EngineCase{"CopiesMeetingBeyondTheirNeighbours",
                   {false, 2, 2, {kZero, ZOVMathVector(50, 0, 0), ZOVMathVector(50, 20, 0), ZOVMathVector(52, 0, 0)}, 0},
                   true, "", 0, 4000 + 125 + 125 + (125 + 50), 3}),
    [](const ::testing::TestParamInfo<EngineCase>& i) { return std::string(i.param.name); });

// The kind follows design intent, the road and what the item is; design intent takes 0 and 1
// only; the item can be taken back.
TEST(PatternEngineKind, DesignIntentRoadAndItem) {
  EnginePart part;
  part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var item = part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  gGrid = EngineGrid{false, 2, 1, {ZOVMathVector(0, 0, 0), ZOVMathVector(10, 0, 0)}, 0};
  auto kind = [](const ZOVISpecObject_var& iPattern) {
    int code = 0;
    EXPECT_EQ(ZOVIPrtPatternObj_var(iPattern.get())->GetPatternKind(code), S_OK);
    return code;
  };
  // Of the current solid: the item is the feature entering the pattern.
  ZOVISpecObject_var current = part.Pattern(item);
  ASSERT_EQ(0, current->Update(NULL_var));
  EXPECT_EQ(kind(current), 15);
  gridfix::SetLevel(current, 1);
  EXPECT_EQ(kind(current), 12);

  part.Pad(part.RectangleSketch(30, 0, 35, 5, 10), 5);
  ZOVISpecObject_var other = part.Pattern(item);
  ASSERT_EQ(0, other->Update(NULL_var));
  EXPECT_EQ(kind(other), 13);
  gridfix::SetLevel(other, 1);
  EXPECT_EQ(kind(other), 10);
  ZOVIPrtPattern_var pattern(other.get());
  EXPECT_EQ(pattern->SetDesignIntent(1), 1);
  EXPECT_EQ(kind(other), 20);
  EXPECT_EQ(pattern->SetDesignIntent(2), -1);
  EXPECT_EQ(pattern->GetIfDesignIntent(), 1) << "nothing written";

  ZOVIPrtPatternObj_var object(other.get());
  EXPECT_EQ(object->RemoveItem(current), S_OK);
  EXPECT_EQ(pattern->GetItem(), item) << "another feature is not the item";
  EXPECT_EQ(object->RemoveItemAndListSpec(item), S_OK);
  EXPECT_FALSE(pattern->GetItem());
  EXPECT_EQ(object->RemoveItem(ZOVISpecObject_var()), E_FAIL);
}

// The exported pattern base's shared services on an engine pattern: one site made once, the context
// attribute, a list ordered by the features' places with its sketches left out, the whole-body test.
TEST(PatternEngineShared, SiteContextOrderAndBody) {
  EnginePart part;
  ZOVISpecObject_var base = part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISketch_var sketch = part.RectangleSketch(0, 0, 5, 5, 10);
  ZOVISpecObject_var first = part.Pad(sketch, 5);
  ZOVISpecObject_var second = part.Pad(part.RectangleSketch(10, 0, 15, 5, 10), 5);
  gGrid = EngineGrid{false, 2, 1, {ZOVMathVector(0, 0, 0), ZOVMathVector(10, 0, 0)}, 0};
  ZOVISpecObject_var pattern = part.Pattern(second);
  ZOVISpecObject_var site = ZOVPrtPattern::SiteOf(pattern);
  ASSERT_TRUE(site);
  EXPECT_TRUE(site->IsEqual(ZOVPrtPattern::SiteOf(pattern).get())) << "made once";
  int context = 7;
  ASSERT_EQ(S_OK, ZOVPrtPattern::ModifyContextOf(pattern, 4));
  EXPECT_EQ(S_OK, ZOVPrtPattern::ContextOf(pattern, context));
  EXPECT_EQ(4, context);
  ZOVPrtPattern::ModifyContextOf(pattern, 0);

  ZOVListValZOVISpecObject_var input, sorted;
  for (const ZOVISpecObject_var& f : {second, ZOVISpecObject_var(sketch.get()), first}) input.Append(f);
  ASSERT_EQ(S_OK, ZOVPrtPattern::QuickSortOfSpecOf(pattern, input, sorted));
  ASSERT_EQ(2, sorted.Size());
  EXPECT_TRUE(sorted[1]->IsEqual(first.get()));
  EXPECT_TRUE(sorted[2]->IsEqual(second.get()));

  EXPECT_EQ(1, ZOVPrtPattern::PatternOfBodyOf(pattern, second)) << "the feature entering the pattern";
  EXPECT_EQ(0, ZOVPrtPattern::PatternOfBodyOf(pattern, base));
  EXPECT_EQ(0, ZOVPrtPattern::PatternOfBodyOf(pattern, ZOVISpecObject_var()));
}

}  // namespace

// A class of another library answering only what it supports gets the adapter's defaults for the
// rest, and its arguments are left as they were.
class TstPartialPattern : public ZOVPrtZOVIPrtPatternAdapter {
  ZOVDeclareClass;

 public:
  TstShapeOperations
};
ZOVImplementClass(TstPartialPattern, BOAImplementation, ZOVPrtZOVIPrtPatternAdapter, "TstPartialPattern");

TEST(PatternAdapter, DefaultsAnswerNothingAndLeaveTheArguments) {
  TstPartialPattern partial;
  ZOVIPrtPattern* pattern = &partial;
  EXPECT_EQ(pattern->GetTransfo(), nullptr);
  EXPECT_FALSE(pattern->GetItem());
  EXPECT_FALSE(pattern->GetSite());
  const ZOVMathPoint anchor = pattern->GetAnchorPoint();
  EXPECT_EQ(anchor.GetX() * anchor.GetX() + anchor.GetY() * anchor.GetY() + anchor.GetZ() * anchor.GetZ(), 0.0);
  int i = 7, j = 8, k = 9, flag = 5;
  ZOVMathTransformation t;
  EXPECT_EQ(pattern->GetRotation(t, 0, 0), 0);
  EXPECT_EQ(pattern->GetScopeIdentification(1, i, j), 0);
  EXPECT_EQ(pattern->GetTransfoIdentification(1, 0, k), 0);
  pattern->PlaneToLinearIdentification(1, 0, k);
  pattern->LinearToPlaneIdentification(1, i, j);
  EXPECT_EQ(pattern->GetContext(), 0);
  EXPECT_EQ(pattern->GetIfDesignIntent(), 0);
  EXPECT_EQ(pattern->GetIfPatternOfList(), 0);
  EXPECT_EQ(pattern->GetIfPatternOfBody(), 0);
  EXPECT_EQ(pattern->GetIfSimpleGeometry(), 0);
  unsigned char yes = 3;
  EXPECT_EQ(pattern->GetContext(flag), E_NOTIMPL);
  EXPECT_EQ(pattern->GetNumberOfInstances(i, j), E_NOTIMPL);
  EXPECT_EQ(pattern->UpdateCoherence(ZOVListValZOVISpecObject_var(), flag), E_NOTIMPL);
  EXPECT_EQ(pattern->GetIfPatternOfCurrentSolid(yes), E_NOTIMPL);
  EXPECT_EQ(pattern->IsInstanceAtLocationDeactivated(i, j, yes), E_NOTIMPL);
  EXPECT_EQ(pattern->ModifyContext(1), E_NOTIMPL);
  EXPECT_EQ(pattern->UpdateDesignIntentAttribute(), E_NOTIMPL);
  EXPECT_EQ(partial.GetCurrentSolidFlag(yes), E_NOTIMPL);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(j, 8);
  EXPECT_EQ(k, 9);
  EXPECT_EQ(flag, 5);
  EXPECT_EQ(yes, 3);
}

// The instances other libraries read and the real-instance check, on a place a billionth off the
// item's: the instance list takes it for a copy below level 4 only (exact zero), from level 4 within
// the tolerance; the check always within the tolerance, so only that place left is no instance.
TEST(PatternEngineInstances, ANearPlaceIsACopyForTheListBelowLevel4AndNeverForTheCheck) {
  struct Level {
    int level;
    std::vector<int> firsts;  // listed positions of the grid (0, 1e-9, 10) along x
  };
  for (const Level& c : {Level{1, {1, 2}}, Level{3, {1, 2}}, Level{4, {2}}, Level{5, {2}},
                         Level{ZOVSoftwareModificationDefaultLevel, {2}}}) {
    SCOPED_TRACE(c.level);
    EnginePart part;
    part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
    ZOVISpecObject_var pattern = part.Pattern(part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5));
    gridfix::SetLevel(pattern, c.level);
    gGrid = EngineGrid{false, 3, 1, {kZero, ZOVMathVector(1e-9, 0, 0), ZOVMathVector(10, 0, 0)}, 0};
    auto* base = dynamic_cast<ZOVPrtPatternBase*>(ZOVIPrtPattern_var(pattern.get())->GetImpl());
    ASSERT_TRUE(base);
    ZOVListPtrZOVMathTransformation transformations;
    ZOVRawCollint firsts, seconds;
    ASSERT_EQ(base->GetListOfTransformationsWithRef(transformations, firsts, seconds), S_OK);
    ASSERT_EQ(transformations.Size(), (int)c.firsts.size());
    for (int n = 1; n <= transformations.Size(); ++n) {
      EXPECT_EQ(firsts[n], c.firsts[n - 1]);
      EXPECT_EQ(seconds[n], 0);
      ZOVMathVector t;
      EXPECT_TRUE(transformations[n]->IsTranslation(&t));
      EXPECT_NEAR(t.GetX(), c.firsts[n - 1] == 2 ? 10.0 : 1e-9, 1e-12);
      delete transformations[n];
    }
    EXPECT_EQ(base->CheckInstances(), nullptr) << "the copy at 10 is real";
    gGrid.nb1 = 2;
    gGrid.vectors.pop_back();
    ZOVMfErrUpdate* none = base->CheckInstances();
    ASSERT_TRUE(none) << "a billionth off is the item's place for the check";
    EXPECT_EQ(ZOVIUpdateError_var(pattern.get())->GetUpdateError(), none);
    none->Flush();
  }
}

// A turned position is a copy for the list by the rotation the pattern answers, at any level.
TEST(PatternEngineInstances, ATurnedPlaceIsListedWithItsRotation) {
  EnginePart part;
  part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var pattern = part.Pattern(part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5));
  gridfix::SetLevel(pattern, 1);
  gGrid = EngineGrid{false, 2, 1, {kZero, kZero}, 0.5};
  auto* base = dynamic_cast<ZOVPrtPatternBase*>(ZOVIPrtPattern_var(pattern.get())->GetImpl());
  ASSERT_TRUE(base);
  ZOVListPtrZOVMathTransformation transformations;
  ZOVRawCollint firsts, seconds;
  ASSERT_EQ(base->GetListOfTransformationsWithRef(transformations, firsts, seconds), S_OK);
  ASSERT_EQ(transformations.Size(), 2) << "every position turns";
  for (int n = 1; n <= 2; ++n) {
    double angle = 0;
    EXPECT_TRUE(transformations[n]->IsRotation(angle));
    EXPECT_NEAR(std::fabs(angle), 0.5, 1e-12);
    delete transformations[n];
  }
}
