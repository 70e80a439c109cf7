// The mirror: the body before it, or the result of the one feature it lists, reflected through its
// plane and united with the body; its inputs refused with the library's errors, the previous result
// kept; its list in tree order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVBRepDecode.h"
#include "ZOVIMirror.h"
#include "ZOVIMmiFBDIColorMigration.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVMirrorIntent.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRiserScene.h"

namespace {

using padfix::BodyOut;
using padfix::PadPart;
using padfix::Volume;

// A part with the plane elements of datum sketches on frames, kept for the part's life.
struct MirrorPart : PadPart {
  std::vector<ZOVISketch_var> datums;
  ZOVISpecObject_var Plane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iH, const ZOVMathVector& iV) {
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(Container()));
    ZOVISketch_var datum = factory->CreateSketch(iOrigin, iH, iV, 1);
    ZOVISpecObject_var element;
    if (!datum || FAILED(datum->GetPlaneElement(element))) return ZOVISpecObject_var();
    datums.push_back(datum);
    return element;
  }
  // The plane x = iX.
  ZOVISpecObject_var PlaneX(double iX) { return Plane(ZOVMathPoint(iX, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)); }
  ZOVISpecObject_var Mirror(const ZOVISpecObject_var& iPlane, std::vector<ZOVISpecObject_var> iList = {}) {
    ZOVListValZOVISpecObject_var list;
    for (const ZOVISpecObject_var& f : iList) list.Append(f);
    return list.Size() ? PartFactory()->CreateMirror(iPlane, list) : PartFactory()->CreateMirror(iPlane);
  }
};

// Whether a failing update threw a pattern input error.
bool IsPatternError(const padfix::Failure& iFailure) { return iFailure.errorClass == "ZOVPrtPatternInputError"; }

struct BodyCase {
  const char* name;
  double box[4];  // the block [x0, x1] x [y0, y1] x [0, height]
  double height;
  // The plane: its origin and two directions in it.
  ZOVMathPoint origin;
  ZOVMathVector h, v;
  double volume;
  int solids;
  std::vector<double> bbox;  // x0, y0, z0, x1, y1, z1
};

class MirrorOfTheBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(MirrorOfTheBody, ReflectionUnitedWithTheBody) {
  const BodyCase& c = GetParam();
  MirrorPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(c.box[0], c.box[1], c.box[2], c.box[3]), c.height);
  ZOVISpecObject_var mirror = part.Mirror(part.Plane(c.origin, c.h, c.v));
  ASSERT_TRUE(mirror);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  ZOVBody* r = BodyOut(mirror);
  ASSERT_TRUE(r);
  EXPECT_TRUE(padfix::IsValidSolid(r) || c.solids > 1);
  EXPECT_NEAR(Volume(r), c.volume, 1e-6 * c.volume);
  EXPECT_EQ(r->GetNbCells(3), c.solids);
  const std::vector<double> limits = padfix::Box(r);  // x0, x1, y0, y1, z0, z1
  const double b[6] = {limits[0], limits[2], limits[4], limits[1], limits[3], limits[5]};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(b[i], c.bbox[i], 1e-4) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorOfTheBody,
    ::testing::Values(
        // A 10 cube about YZ: touching its image, one 20 x 10 x 10 block.
        BodyCase{"CubeAboutYZ", {0, 0, 10, 10}, 10, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2000, 1, {-10, 0, 0, 10, 10, 10}},
        // A block about x = 5 overlaps its image.
        BodyCase{"BlockOverlapping", {0, 0, 20, 10}, 5, {5, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1500, 1, {-10, 0, 0, 20, 10, 5}},
        // About x = 30, apart from its image: two solids.
        BodyCase{"BlockApart", {0, 0, 20, 10}, 5, {30, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2000, 2, {0, 0, 0, 60, 10, 5}},
        // About its bottom plane.
        BodyCase{"CubeAboutXY", {0, 0, 10, 10}, 10, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2000, 1, {0, 0, -10, 10, 10, 10}},
        // About the oblique plane x = y through the corner: the image is the cube itself.
        BodyCase{"CubeOntoItself", {0, 0, 10, 10}, 10, {0, 0, 0}, {1, 1, 0}, {0, 0, 1}, 1000, 1, {0, 0, 0, 10, 10, 10}}),
    [](const ::testing::TestParamInfo<BodyCase>& i) { return std::string(i.param.name); });

TEST(MirrorBuild, FollowsThePadAndThePlane) {
  MirrorPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(0));
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2000, 1e-6);
  ZOVIPrism_var(pad.get())->SetEndLength(5);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 1000, 1e-6);
  ZOVIMirror_var(mirror.get())->SetSymPlane(part.PlaneX(10));
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 1000, 1e-6);
  EXPECT_NEAR(padfix::Box(BodyOut(mirror))[1], 20, 1e-6);
}

// A mirror listing a feature reflects that feature's result, not the body before the mirror.
TEST(MirrorBuild, OneListedFeatureGivesItsResult) {
  MirrorPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var riser = part.Pad(part.RectangleSketch(0, 0, 5, 10, 5), 5);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {block});
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 1250 + 1000, 1e-6);
  EXPECT_EQ(BodyOut(mirror)->GetNbCells(3), 2);
}

// With design intent a listed pocket through all is rebuilt reflected: under the riser it goes
// through the riser too, and follows the riser's height.
TEST(MirrorBuild, DesignIntentRebuildsTheListedPocketReflected) {
  MirrorPart part;
  padfix::RiserScene scene(part);
  ZOVISpecObject_var riser = scene.riser, pocket = scene.pocket;
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(0), {pocket});
  ZOVIMirror_var m(mirror.get());
  EXPECT_EQ(SetMirrorDesignIntent(mirror, 1), 0);
  EXPECT_EQ(m->GetIfDesignIntent(), 1);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  const double pi = 3.14159265358979323846;
  EXPECT_NEAR(Volume(BodyOut(mirror)), 4000 - 80 * pi, 1e-6);
  EXPECT_NEAR(4000 - 80 * pi, 3748.673, 1e-3);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
  ZOVIPrism_var(riser.get())->SetEndLength(20);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 6000 - 120 * pi, 1e-6);
  EXPECT_NEAR(6000 - 120 * pi, 5623.009, 1e-3);
}

// A list mirrored as result: a boss and the pocket in it reflected about x = 10 each by its own
// polarity onto the block (the pocket's image cut from the boss's image), on the body before the
// mirror. A list holding one feature (twice, or with its sketch) mirrors as that one feature does;
// a boolean that fails fails the build and keeps its result.
TEST(MirrorBuild, AListMirroredAsResultCombinesEachFeatureByItsPolarity) {
  ZOVPrtSwitchOverride asResult("prt_patternlist_asresult", 1);
  MirrorPart part;
  part.Pad(part.RectangleSketch(0, 0, 20, 10), 10);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(12, 2, 18, 8, 10), 5);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(14, 4, 16, 6, 15), 5);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(10), {pocket, boss});
  SetMirrorDesignIntent(mirror, 0);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  ZOVBody* result = BodyOut(mirror);
  EXPECT_NEAR(Volume(result), 2000 + 2 * (180 - 20), 1e-6);
  EXPECT_EQ(result->GetNbCells(3), 1);
  EXPECT_TRUE(padfix::IsValidSolid(result));
  const std::vector<double> box = padfix::Box(result);
  EXPECT_NEAR(box[0], 0, 1e-6) << "the reflections stand on the block";
  EXPECT_NEAR(box[5], 15, 1e-6);

  // One feature, listed twice: the mirror of one listed feature, stored.
  ZOVISpecObject_var once = part.Mirror(part.PlaneX(10), {boss});
  ZOVISpecObject_var twice = part.Mirror(part.PlaneX(10), {boss, boss});
  for (const ZOVISpecObject_var& m : {once, twice}) SetMirrorDesignIntent(m, 0);
  ASSERT_EQ(0, once->Update(NULL_var));
  ASSERT_EQ(0, twice->Update(NULL_var));
  ASSERT_TRUE(BodyOut(twice));
  EXPECT_NEAR(Volume(BodyOut(twice)), Volume(BodyOut(once)), 1e-6);

  // A boolean that fails: the build fails, the result stays.
  ZOVDynBoolean::SetTestFailures(1);
  ZOVIMirror_var(mirror.get())->SetSymPlane(part.PlaneX(9));
  const padfix::Failure failure = padfix::UpdateFailure(mirror);
  ZOVDynBoolean::SetTestFailures(0);
  EXPECT_FALSE(failure.key.empty());
  EXPECT_EQ(BodyOut(mirror), result);
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2320, 1e-6);
}

// A feature that changes the body in place (a fillet) listed with the boss it rounds: what it
// removes is reflected and removed from the boss's image.
TEST(MirrorBuild, AListMirroredAsResultReflectsWhatAFilletRemoves) {
  ZOVPrtSwitchOverride asResult("prt_patternlist_asresult", 1);
  MirrorPart part;
  part.Pad(part.RectangleSketch(0, 0, 20, 10), 10);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(12, 2, 18, 8, 10), 5);
  ASSERT_EQ(0, boss->Update(NULL_var));
  ZOVListValZOVISpecObject_var edges;
  edges.Append(ZOVMfCreateBRepNearPoint(boss.get(), ZOVMathPoint(18, 5, 15), 1));
  ZOVISpecObject_var round = part.PartFactory()->CreateSolidFillet(&edges, 0, 1.0, nullptr, ZOVISpecObject_var());
  ASSERT_TRUE(round);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(10), {boss, round});
  SetMirrorDesignIntent(mirror, 0);
  const padfix::Failure built = padfix::UpdateFailure(mirror);
  ASSERT_EQ(built.key, "") << built.diagnostic;
  const double sliver = 6 * (1 - 3.14159265358979323846 / 4);
  EXPECT_NEAR(Volume(BodyOut(round)), 2180 - sliver, 1e-4);
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2000 + 2 * (180 - sliver), 1e-4);
  EXPECT_EQ(BodyOut(mirror)->GetNbCells(3), 1);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
}

TEST(MirrorBuild, NothingBeforeItIsAPatternInputError) {
  MirrorPart part;
  ZOVISpecObject_var early = part.Mirror(part.PlaneX(0));
  padfix::Failure r = padfix::UpdateFailure(early);
  EXPECT_EQ(r.key, "PrtInp1");
  EXPECT_EQ(r.id, 0x20001);
  EXPECT_TRUE(IsPatternError(r)) << r.errorClass;
  EXPECT_EQ(padfix::CarriedError(early).key, "PrtInp1");
  EXPECT_FALSE(BodyOut(early));
}

TEST(MirrorBuild, RefusedInputsKeepThePreviousResult) {
  MirrorPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(5));
  ZOVISpecObject_var noPlane = part.Mirror(ZOVISpecObject_var());
  padfix::Failure r;

  ASSERT_EQ(0, mirror->Update(NULL_var));
  r = padfix::UpdateFailure(noPlane);
  EXPECT_EQ(r.key, "PrtInp1");
  EXPECT_FALSE(IsPatternError(r)) << r.errorClass;

  ZOVBody* before = BodyOut(mirror);
  EXPECT_NEAR(Volume(before), 1500, 1e-6);
  // A plane element that is a solid feature: no plane.
  ZOVIMirror_var(mirror.get())->SetSymPlane(pad);
  r = padfix::UpdateFailure(mirror);
  EXPECT_EQ(r.key, "PrtInt3");
  EXPECT_EQ(r.id, 0x20003);
  EXPECT_EQ(BodyOut(mirror), before);
  EXPECT_NEAR(Volume(BodyOut(mirror)), 1500, 1e-6);
  ZOVIMirror_var(mirror.get())->SetSymPlane(part.PlaneX(20));
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2000, 1e-6);
  EXPECT_EQ(padfix::CarriedError(mirror).key, "");
}

TEST(MirrorInterface, PlaneListAndDesignIntent) {
  MirrorPart part;
  ZOVISpecObject_var a = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var b = part.Pad(part.RectangleSketch(0, 0, 5, 10, 5), 5);
  ZOVISpecObject_var c = part.Pad(part.RectangleSketch(0, 0, 2, 2, 10), 1);
  ZOVISpecObject_var plane = part.PlaneX(0);
  // Given out of order and twice: listed once each, in the tree's order.
  ZOVISpecObject_var mirror = part.Mirror(plane, {c, a, c, b});
  ZOVIMirror_var m(mirror.get());
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetSymPlane(), plane);
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(m->GetListSpec());
  std::vector<ZOVISpecObject_var> features;
  for (const ZOVISpecObject_var& f : *list)
    if (!ZOVISketch_var(f.get())) features.push_back(f);
  ASSERT_EQ(features.size(), 3u);
  EXPECT_EQ(features[0], a);
  EXPECT_EQ(features[1], b);
  EXPECT_EQ(features[2], c);
  // A list of features is copied into a generating tool: design intent without the attribute.
  EXPECT_EQ(m->GetIfDesignIntent(), 1);
  EXPECT_EQ(SetMirrorDesignIntent(mirror, 0), 0);
  EXPECT_EQ(m->GetIfDesignIntent(), 0);
  EXPECT_EQ(SetMirrorDesignIntent(mirror, 1), 0);
  EXPECT_EQ(m->GetIfDesignIntent(), 1);
  EXPECT_EQ(SetMirrorDesignIntent(mirror, 2), -1);
  EXPECT_EQ(m->GetIfDesignIntent(), 1);
  EXPECT_EQ(m->AddToListSpec(ZOVISpecObject_var()), 1);
  list.reset(m->GetListSpec());
  EXPECT_EQ(list->Size(), 0);
  m->SetSymPlane(ZOVISpecObject_var());
  EXPECT_FALSE(m->GetSymPlane());
}

TEST(PatternServices, ManageListInputKeepsEachOnceInTreeOrder) {
  MirrorPart part;
  ZOVISpecObject_var a = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var b = part.Pad(part.RectangleSketch(0, 0, 5, 10, 5), 5);
  ZOVListValZOVISpecObject_var in, out;
  in.Append(b);
  in.Append(ZOVISpecObject_var());
  in.Append(a);
  in.Append(b);
  in.Append(a);
  ASSERT_EQ(ZOVPrtPatternServices::ManageListInput(in, out), E_FAIL) << "the callers take the output only";
  ASSERT_EQ(out.Size(), 2);
  EXPECT_EQ(out[1], a);
  EXPECT_EQ(out[2], b);
  // No user features and no face attributes: nothing to carry over.
  EXPECT_EQ(ZOVPrtPatternServices::ReportAttributeOnPatternFace(a, b), E_INVALIDARG);
}

}  // namespace

namespace {

// A row of three pockets and a row of those rows, mirrored as result about x = 60: what the chain
// removes is reflected and removed, the reflections beyond the plate remove nothing.
TEST(MirrorBuild, AListedPatternMirroredAsResultReflectsWhatItsChainRemoves) {
  const double pocket = 36 * 3.14159265358979323846;
  for (int levels : {1, 2}) {
    SCOPED_TRACE(levels);
    ZOVPrtSwitchOverride asResult("prt_mirror_as_result", 1);
    MirrorPart part;
    part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(s, 10, 10, 3);
    ZOVISpecObject_var item = part.Pocket(s, 4);
    ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(item, xy, xy, true, true, 3, 1, 20, 0, 1, 1, 0);
    if (levels == 2) pattern = part.PartFactory()->CreateRectPatt(pattern, xy, xy, true, true, 1, 2, 0, 25, 1, 1, 0);
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(60), {pattern});
    SetMirrorDesignIntent(mirror, 0);
    ASSERT_EQ(0, mirror->Update(NULL_var));
    // Pockets at x = 10, 30, 50; images at 110 (off the plate), 90 and 70.
    EXPECT_NEAR(Volume(BodyOut(mirror)), 60000 - levels * 5 * pocket, 1e-5);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
    EXPECT_NEAR(padfix::Box(BodyOut(mirror))[1], 100, 1e-6);
  }
}

}  // namespace

// The mirror answers the pattern engine as one instance moved by its plane's symmetry, and its
// extensions: no polarity nor patterning through its properties, its plane hidden in the tree, its
// colours migrating unless it is a design-intent mirror of a list.
TEST(MirrorExtensions, OneInstanceThroughThePlaneAndItsOwnAnswers) {
  MirrorPart part;
  ZOVISpecObject_var a = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var plane = part.PlaneX(30);
  ZOVISpecObject_var whole = part.Mirror(plane);
  ZOVISpecObject_var listed = part.Mirror(part.PlaneX(-30), {a});
  ZOVIPrtPattern_var pattern(whole.get());
  ASSERT_TRUE(pattern);
  int n = 0, m = 0;
  EXPECT_EQ(S_OK, pattern->GetNumberOfInstances(n, m));
  EXPECT_EQ(1, n * m);
  std::unique_ptr<ZOVMathGridOfVectors> grid(pattern->GetTransfo());
  ASSERT_TRUE(grid);
  EXPECT_EQ(1, grid->GetFirstSize() * grid->GetSecondSize());
  EXPECT_NEAR(60, grid->GetVector(0, 0).GetX(), 1e-9) << "a point at x = 0 goes to x = 60";
  ZOVMathTransformation symmetry;
  EXPECT_EQ(1, pattern->GetGeneralTransformation(symmetry));
  EXPECT_FALSE(pattern->GetSite());
  EXPECT_EQ(0, pattern->GetIfPatternOfList());
  EXPECT_EQ(1, ZOVIPrtPattern_var(listed.get())->GetIfPatternOfList()) << "its generating tool";

  ZOVIShapeFeatureProperties_var properties(whole.get());
  ASSERT_TRUE(properties);
  EXPECT_EQ(ZOVUnicodeString("None"), properties->GetPolarity());
  EXPECT_EQ(0, properties->CanBePatterned());
  EXPECT_EQ(-1, ZOVIShapeFeaturePropertiesPro_var(whole.get())->HasAnAxis());
  int code = 7;
  ASSERT_EQ(S_OK, ZOVISpecVisibleChild_var(whole.get())->GetChildVisibility(0, ZOVBaseUnknown_var(plane.get()), code));
  EXPECT_EQ(0, code) << "the plane is hidden";

  struct Case {
    ZOVISpecObject_var mirror;
    int migrate;
  } cases[] = {{whole, 1}, {listed, 0}};
  for (const Case& c : cases) {
    unsigned char migrate = 9;
    int mode = 9;
    ASSERT_EQ(S_OK, ZOVIMmiFBDIColorMigration_var(c.mirror.get())->GetColorMigration(&migrate, &mode));
    EXPECT_EQ(c.migrate, migrate);
    EXPECT_EQ(c.migrate ? ZOVMmrNodeTypeToBeDeclared : ZOVMmrNodeTypeNone, mode);
  }
  static_assert(ZOVMmrNodeTypeToBeDeclared == 1, "the node type a migration names is the host's 1");
}
