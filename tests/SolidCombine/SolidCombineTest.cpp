// Solid combines made by the part's feature factory: the common volume of two extruded profiles,
// their input errors with the result kept, and the recipe step.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVCaseName.h"

#include "../Recipes/RecipeHost.h"
#include "ZOVBRepDecode.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPrtPrismOperatorManager.h"
#include "ZOVPrtSolidCombineOpMngmentInput.h"
#include "ZOVTopPrism.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSolidCombine.h"
#include "ZOVISolidCombine.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::Volume;

// Two discs of radius 10 at (2500, 2500, 2500): one in a plane normal to Z, one normal to X.
struct Crossing {
  padfix::PadPart part;
  ZOVISketch_var first, second;
  ZOVISolidCombine_var combine;
  Crossing() {
    const ZOVMathPoint c(2500, 2500, 2500);
    first = part.Sketch(c, ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    padfix::Circle(first, 0, 0, 10);
    second = part.Sketch(c, ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(second, 0, 0, 10);
    ZOVISpecObject_var f =
        part.PartFactory()->CreateSolidCombine(ZOVISpecObject_var(first.get()), ZOVISpecObject_var(second.get()));
    combine = ZOVISolidCombine_var(f.get());
  }
  ZOVISpecObject_var Feature() const { return ZOVISpecObject_var(combine.get()); }
  ZOVIPrtAxis1_var Axis(int k) const {
    ZOVISpecObject_var d;
    k == 0 ? combine->GetFirstComponentDirection(d) : combine->GetSecondComponentDirection(d);
    return ZOVIPrtAxis1_var(d.get());
  }
};

TEST(SolidCombine, TheCommonVolumeOfTwoCrossingCylinders) {
  Crossing c;
  ASSERT_TRUE(c.combine);
  ASSERT_EQ("", padfix::UpdateFailure(c.Feature()).key);
  ZOVBody* body = padfix::BodyOut(c.Feature());
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(16.0 * 1000 / 3, Volume(body), 1e-3);
  std::vector<double> box = padfix::Box(body);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(2490, box[2 * i], 1e-3);
    EXPECT_NEAR(2510, box[2 * i + 1], 1e-3);
  }
  // The second direction reversed: the extrusion goes both ways, the same solid.
  ASSERT_EQ(S_OK, c.Axis(1)->SetDirection(ZOVMathVector(-2, 0, 0)));
  ASSERT_EQ("", padfix::UpdateFailure(c.Feature()).key);
  body = padfix::BodyOut(c.Feature());
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(16.0 * 1000 / 3, Volume(body), 1e-3);
}

struct CombineErrorCase {
  const char* name;
  void (*spoil)(Crossing&);
  const char* key;
  long id;
};

const CombineErrorCase kErrors[] = {
    {"a null direction", [](Crossing& c) { c.Axis(0)->SetDirection(ZOVMathVector(0, 0, 0)); }, "PrtPrismInp4", 0x20004},
    {"the first direction in its plane", [](Crossing& c) { c.Axis(0)->SetDirection(ZOVMathVector(1, 1, 0)); },
     "PrtSolCombInp5", 0x20005},
    {"the second direction in its plane", [](Crossing& c) { c.Axis(1)->SetDirection(ZOVMathVector(0, 1, 1)); },
     "PrtSolCombInp6", 0x20006},
    {"equal directions",
     [](Crossing& c) {
       c.Axis(0)->SetDirection(ZOVMathVector(1, 0, 1));
       c.Axis(1)->SetDirection(ZOVMathVector(2, 0, 2));
     },
     "PrtSolCombInp1", 0x20001},
    {"opposite directions",
     [](Crossing& c) {
       c.Axis(0)->SetDirection(ZOVMathVector(1, 0, 1));
       c.Axis(1)->SetDirection(ZOVMathVector(-1, 0, -1));
     },
     "PrtSolCombInp1", 0x20001},
    // 0.05 degree off opposite: within the angular tolerance that equal directions are held to.
    {"nearly opposite directions",
     [](Crossing& c) {
       c.Axis(0)->SetDirection(ZOVMathVector(1, 0, 1));
       c.Axis(1)->SetDirection(ZOVMathVector(-1, 0, -1.0 - 0.0017));
     },
     "PrtSolCombInp1", 0x20001},
    {"two elements in the first profile",
     [](Crossing& c) {
       ZOVISpecObject_var p;
       c.combine->GetFirstComponentProfile(p);
       ZOVIPrtProfile_var(p.get())->AddElement(ZOVISpecObject_var(c.second.get()));
     },
     "PrtSolCombInp8", 0x20008},
    {"two elements in the second profile",
     [](Crossing& c) {
       ZOVISpecObject_var p;
       c.combine->GetSecondComponentProfile(p);
       ZOVIPrtProfile_var(p.get())->AddElement(ZOVISpecObject_var(c.first.get()));
     },
     "PrtSolCombInp9", 0x20009},
    {"an empty first profile",
     [](Crossing& c) {
       c.Axis(0)->SetDirection(ZOVMathVector(0, 0, 1));
       c.combine->SetFirstComponentProfile(ZOVISpecObject_var());
     },
     "PrtSketchInp1", 0x20001},
    {"an open first profile",
     [](Crossing& c) {
       ZOVISketch_var open = c.part.Sketch(ZOVMathPoint(2500, 2500, 2500), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
       padfix::Line(open, -10, 0, 10, 5);
       c.combine->SetFirstComponentProfile(ZOVISpecObject_var(open.get()));
     },
     "PrtSolCombInp2", 0x20002},
    {"an empty first profile giving the direction", [](Crossing& c) { c.combine->SetFirstComponentProfile(ZOVISpecObject_var()); },
     "PrtPrismInp4", 0x20004},
};

class SolidCombineErrors : public ::testing::TestWithParam<CombineErrorCase> {};

TEST_P(SolidCombineErrors, FailAndKeepThePreviousResult) {
  Crossing c;
  ASSERT_EQ("", padfix::UpdateFailure(c.Feature()).key);
  GetParam().spoil(c);
  padfix::Failure f = padfix::UpdateFailure(c.Feature());
  EXPECT_EQ(GetParam().key, f.key);
  EXPECT_EQ(GetParam().id, f.id);
  EXPECT_NEAR(16.0 * 1000 / 3, Volume(padfix::BodyOut(c.Feature())), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(SolidCombine, SolidCombineErrors, ::testing::ValuesIn(kErrors),
                         casename::CaseName<CombineErrorCase>);

// A disc of radius 10 padded 5 along Z under the crossing point; the combine's first component is
// one of its faces, extruded along a direction of its own, the second the disc normal to X. A
// direction the face meets tangentially, or faces from both sides, is refused before anything is
// extruded.
TEST(SolidCombine, ASurfaceComponentIsCheckedForItsExtrusionAlongItsDirection) {
  const struct {
    const char* name;
    double face[3];  // a point of the face
    ZOVMathVector direction;
    const char* key;
  } cases[] = {
      {"the top disc along its plane", {2500, 2500, 2405}, ZOVMathVector(0, 1, 0), "PrtPrismInp10"},
      {"the curved side along its axis", {2510, 2500, 2402}, ZOVMathVector(0, 0, 1), "PrtPrismInp10"},
      {"the curved side across it: faced from both sides", {2510, 2500, 2402}, ZOVMathVector(0, 1, 0), "PrtPrismInp10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(2500, 2500, 2400), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    padfix::Circle(disc, 0, 0, 10);
    ZOVISpecObject_var base = part.Pad(disc, 5);
    ASSERT_EQ(0, base->Update(NULL_var));
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(c.face[0], c.face[1], c.face[2]), 2);
    ASSERT_TRUE(face != NULL_var);
    ZOVISketch_var second =
        part.Sketch(ZOVMathPoint(2500, 2500, 2500), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(second, 0, 0, 10);
    ZOVISpecObject_var f = part.PartFactory()->CreateSolidCombine(face, ZOVISpecObject_var(second.get()));
    ZOVISolidCombine_var combine(f.get());
    ASSERT_TRUE(combine);
    EXPECT_EQ(1, ZOVIPrtSolidCombine_var(f.get())->IsFirstProfileASurface());
    ZOVISpecObject_var axis;
    combine->GetFirstComponentDirection(axis);
    ASSERT_EQ(S_OK, ZOVIPrtAxis1_var(axis.get())->SetDirection(c.direction));
    padfix::Failure failure = padfix::UpdateFailure(f);
    EXPECT_EQ(c.key, failure.key);
    EXPECT_EQ(0x20010, failure.id);
  }
}

// A disc of radius 10 at (2500, 2500, 2400) padded 5 along Z: the common volume of its top face
// extruded along Z and a disc of radius 10 normal to X at (2500, 2500, 2500) is that of two
// crossing cylinders, added to the pad it stands clear of. The same combine with a sketched disc in
// place of the face gives the same solid; the pad's own faces are not taken over.
TEST(SolidCombine, AFaceComponentIsExtrudedAsItsSketchWouldBe) {
  const double pad = 500 * M_PI, common = 16.0 * 1000 / 3;
  const struct {
    const char* name;
    bool face;
  } cases[] = {{"the pad's top face", true}, {"a sketched disc on the top", false}};
  int faces[2] = {-1, -1};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(cases[k].name);
    padfix::PadPart part;
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(2500, 2500, 2400), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    padfix::Circle(disc, 0, 0, 10);
    ZOVISpecObject_var base = part.Pad(disc, 5);
    ASSERT_EQ(0, base->Update(NULL_var));
    const int padFaces = padfix::Faces(padfix::BodyOut(base));
    ZOVISpecObject_var first;
    if (cases[k].face) {
      first = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(2500, 2500, 2405), 2);
    } else {
      ZOVISketch_var top = part.Sketch(ZOVMathPoint(2500, 2500, 2405), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
      padfix::Circle(top, 0, 0, 10);
      first = ZOVISpecObject_var(top.get());
    }
    ASSERT_TRUE(first != NULL_var);
    ZOVISketch_var second = part.Sketch(ZOVMathPoint(2500, 2500, 2500), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(second, 0, 0, 10);
    ZOVISpecObject_var f = part.PartFactory()->CreateSolidCombine(first, ZOVISpecObject_var(second.get()));
    ASSERT_TRUE(f != NULL_var);
    EXPECT_EQ(cases[k].face ? 1 : 0, ZOVIPrtSolidCombine_var(f.get())->IsFirstProfileASurface());
    ZOVISpecObject_var axis;
    ZOVISolidCombine_var(f.get())->GetFirstComponentDirection(axis);
    ASSERT_EQ(S_OK, ZOVIPrtAxis1_var(axis.get())->SetDirection(ZOVMathVector(0, 0, 1)));
    ASSERT_EQ("", padfix::UpdateFailure(f).key);
    ZOVBody* body = padfix::BodyOut(f);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(2, body->GetNbCells(3));
    EXPECT_NEAR(pad + common, Volume(body), 1e-3);
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(2400, box[4], 1e-3);
    EXPECT_NEAR(2510, box[5], 1e-3);
    faces[k] = padfix::Faces(body);
    EXPECT_LT(padFaces, faces[k]);
    // The pad keeps its solid.
    EXPECT_NEAR(pad, Volume(padfix::BodyOut(base)), 1e-3);
    EXPECT_EQ(padFaces, padfix::Faces(padfix::BodyOut(base)));
  }
  EXPECT_EQ(faces[1], faces[0]);
}

// A face reference in a profile gives its own body (a skin of that face): on the owner's input, and
// on a feature of the part's main body under a later one. Reading the profile again makes no body;
// the body stays with the reference.
TEST(SolidCombine, AFaceInAProfileGivesTheFacesOwnBody) {
  for (bool later : {false, true}) {
    SCOPED_TRACE(later ? "a pad on top of the face's pad" : "the face on the input");
    padfix::PadPart part;
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(2500, 2500, 2400), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    padfix::Circle(disc, 0, 0, 10);
    ZOVISpecObject_var base = part.Pad(disc, 5);
    ASSERT_EQ(0, base->Update(NULL_var));
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(2500, 2500, 2405), 2);
    ASSERT_TRUE(face != NULL_var);
    if (later) {
      ZOVISketch_var block = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
      padfix::Rectangle(block, 0, 0, 10, 10);
      ZOVISpecObject_var other = part.Pad(block, 10);
      ASSERT_EQ(0, other->Update(NULL_var));
    }
    ZOVISketch_var second = part.Sketch(ZOVMathPoint(2500, 2500, 2500), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(second, 0, 0, 10);
    ZOVISpecObject_var f = part.PartFactory()->CreateSolidCombine(face, ZOVISpecObject_var(second.get()));
    ASSERT_TRUE(f != NULL_var);
    ZOVISpecObject_var p;
    ZOVISolidCombine_var(f.get())->GetFirstComponentProfile(p);
    ZOVIPrtProfile_var profile(p.get());
    ASSERT_TRUE(profile != NULL_var);
    EXPECT_EQ(0, profile->IsMultiBody());
    ZOVBody_var body;
    profile->GetBody(0, body);
    ASSERT_TRUE(body != NULL_var);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> own(face->GetImplementationValue("ZOVBody"));
    ASSERT_TRUE(own && own->Size() == 1);
    EXPECT_EQ(static_cast<ZOVBaseUnknown*>(body.get()), (*own)[1].get()) << "the reference's own body";
    ASSERT_EQ(1, body->GetNbCells(2));
    EXPECT_EQ(0, body->GetNbCells(3));
    auto* skinFace = static_cast<ZOVFace*>(body->GetCell(2, 1));
    EXPECT_NEAR(100 * M_PI, skinFace->GetArea(), 1e-6);
    ZOVBody* padBody = padfix::BodyOut(base);
    EXPECT_TRUE(padBody->FindSameCell(skinFace) != nullptr) << "the pad's face itself";
    std::vector<double> box = padfix::Box(body);
    const double expected[6] = {2490, 2510, 2490, 2510, 2405, 2405};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(expected[i], box[i], 1e-3);
    ZOVMathBox profileBox;
    profile->GetBoundingBox(profileBox);
    EXPECT_NEAR(2405, profileBox.GetHigh().GetZ(), 1e-3);
    // Reading the profile again makes no body; the reference keeps its own.
    ZOVGeoFactory* factory = padBody->GetFactory();
    ZOVListPtrZOVBody before, after;
    factory->GetBodies(before);
    for (int k = 0; k < 3; ++k) {
      profile->GetBoundingBox(profileBox);
      EXPECT_EQ(0, profile->IsMultiBody());
    }
    factory->GetBodies(after);
    EXPECT_EQ(before.Size(), after.Size());
    EXPECT_EQ(1, factory->Contains(body));
    body = NULL_var;
    ZOVListPtrZOVBody released;
    factory->GetBodies(released);
    EXPECT_EQ(before.Size(), released.Size());
  }
}

// With an operator manager held for the feature, a preview's extrusions are taken back by the next
// build with the same inputs; the build keeps no reference, so the build after it extrudes again.
TEST(SolidCombine, ABuildAfterAPreviewTakesBackItsResult) {
  Crossing c;
  ZOVIPrtManageFeatBuild_var manager(c.Feature().get());
  ASSERT_TRUE(manager != NULL_var);
  manager->SetOperatorManager(new ZOVPrtPrismOperatorManager(c.Feature()));
  ASSERT_EQ(0, ZOVIPrtPreview_var(c.Feature().get())->ComputePreview());
  const unsigned long previewed = ZOVTopPrism::GetRunCount();
  ASSERT_EQ("", padfix::UpdateFailure(c.Feature()).key);
  EXPECT_EQ(previewed, ZOVTopPrism::GetRunCount()) << "no extrusion run";
  EXPECT_NEAR(16.0 * 1000 / 3, Volume(padfix::BodyOut(c.Feature())), 1e-3);
  c.Axis(1)->SetDirection(ZOVMathVector(-1, 0, 0));
  ASSERT_EQ("", padfix::UpdateFailure(c.Feature()).key);
  EXPECT_EQ(previewed + 2, ZOVTopPrism::GetRunCount()) << "both extrusions run again";
  EXPECT_NEAR(16.0 * 1000 / 3, Volume(padfix::BodyOut(c.Feature())), 1e-3);
}

// The input record of a solid combine: directions within 1e-10 and the input body's tag.
TEST(SolidCombineReuseRecord, DirectionsWithin1e10AndTheInputBody) {
  auto Fill = [](ZOVPrtSolidCombineOpMngmentInput& r) {
    r.FirstDirection = ZOVMathVector(0, 0, 1);
    r.SecondDirection = ZOVMathVector(1, 0, 0);
  };
  const struct {
    const char* name;
    void (*change)(ZOVPrtSolidCombineOpMngmentInput&);
    int identical;
  } cases[] = {
      {"nothing", [](ZOVPrtSolidCombineOpMngmentInput&) {}, 1},
      {"a direction off by 1e-12", [](ZOVPrtSolidCombineOpMngmentInput& r) { r.SecondDirection = ZOVMathVector(1, 1e-12, 0); }, 1},
      {"a direction off by 1e-9", [](ZOVPrtSolidCombineOpMngmentInput& r) { r.FirstDirection = ZOVMathVector(0, 1e-9, 1); }, 0},
      {"a direction absent", [](ZOVPrtSolidCombineOpMngmentInput& r) { r.FirstDirection.reset(); }, 0},
      {"an input body on one side", [](ZOVPrtSolidCombineOpMngmentInput& r) { r.BodyInTag = 3; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtSolidCombineOpMngmentInput a, b;
    Fill(a);
    Fill(b);
    c.change(b);
    EXPECT_EQ(c.identical, a.IsIdentical(&b));
    EXPECT_EQ(c.identical, b.IsIdentical(&a));
  }
  ZOVPrtSolidCombineOpMngmentInput a;
  EXPECT_EQ(0, a.IsIdentical(nullptr));
}

// Over a block elsewhere in the body, the common volume is added to it.
TEST(SolidCombine, OverABodyTheCommonVolumeIsAdded) {
  padfix::PadPart part;
  ZOVISketch_var base = part.Sketch();
  padfix::Rectangle(base, 0, 0, 10, 10);
  ZOVISpecObject_var block = part.Pad(base, 10);
  ASSERT_EQ(0, block->Update(NULL_var));
  ZOVISketch_var first = part.Sketch(ZOVMathPoint(2500, 2500, 2500), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  padfix::Circle(first, 0, 0, 10);
  ZOVISketch_var second = part.Sketch(ZOVMathPoint(2500, 2500, 2500), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(second, 0, 0, 10);
  ZOVISpecObject_var f = part.PartFactory()->CreateSolidCombine(ZOVISpecObject_var(first.get()), ZOVISpecObject_var(second.get()));
  ASSERT_EQ("", padfix::UpdateFailure(f).key);
  ZOVBody* body = padfix::BodyOut(f);
  EXPECT_EQ(2, body->GetNbCells(3));
  EXPECT_NEAR(1000 + 16.0 * 1000 / 3, Volume(body), 1e-3);
}

// Two cylinders that do not meet: the operator's empty result is reported with the message of
// "PrtInt4" in a build; the previous result stays.
TEST(SolidCombine, CylindersThatDoNotMeetReportAnEmptyResult) {
  padfix::PadPart part;
  ZOVISketch_var first = part.Sketch(ZOVMathPoint(2500, 2500, 2500), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  padfix::Circle(first, 0, 0, 10);
  ZOVISketch_var second = part.Sketch(ZOVMathPoint(2500, 2600, 2500), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(second, 0, 0, 10);
  ZOVISpecObject_var f = part.PartFactory()->CreateSolidCombine(ZOVISpecObject_var(first.get()), ZOVISpecObject_var(second.get()));
  padfix::Failure failure = padfix::UpdateFailure(f);
  EXPECT_EQ("PrtInt4", failure.key);
  EXPECT_EQ(0x20004, failure.id);
}

const std::string kDiscs = R"({ "sketch": "A", "plane": { "origin": [2500, 2500, 2500], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
      "geometry": [ { "circle": { "center": [0, 0], "radius": 10 } } ] },
    { "sketch": "B", "plane": { "origin": [2500, 2500, 2500], "normal": [1, 0, 0], "xdir": [0, 1, 0] },
      "geometry": [ { "circle": { "center": [0, 0], "radius": 10 } } ] })";

TEST(SolidCombineRecipe, StepsAndTheirErrors) {
  const struct {
    const char* name;
    std::string step;
    const char* key;  // "" for a solid of the volume
    double volume;
  } cases[] = {
      {"along the normals", R"({ "solid_combine": "C", "profile": "A", "profile2": "B" })", "", 16000.0 / 3},
      {"given directions", R"({ "solid_combine": "C", "profile": "A", "profile2": "B", "direction": [0, 0, -1], "direction2": [1, 0, 0] })",
       "", 16000.0 / 3},
      {"equal directions",
       R"({ "solid_combine": "C", "profile": "A", "profile2": "B", "direction": [1, 0, 1], "direction2": [1, 0, 1] })",
       "PrtSolCombInp1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recipehost::Scratch scratch;
    recipehost::ExpectLastFeature(recipehost::RunRecipe(scratch, R"({ "steps": [ )" + kDiscs + ", " + c.step + " ] }"),
                                  c.key, c.volume);
  }
  const struct {
    const char* step;
    const char* expected;
  } malformed[] = {
      {R"({ "solid_combine": "C", "profile": "A" })", "missing \"profile2\""},
      {R"({ "solid_combine": "C", "profile": "A", "profile2": "Nowhere" })", "unknown sketch \"Nowhere\""},
      {R"({ "solid_combine": "C", "profile": "A", "profile2": "B", "direction": [0, 0, 0] })", "\"direction\""},
  };
  for (const auto& m : malformed) {
    SCOPED_TRACE(m.step);
    recipehost::Scratch scratch;
    auto r = recipehost::RunRecipe(scratch, R"({ "steps": [ )" + kDiscs + ", " + m.step + " ] }");
    recipehost::ExpectMalformed(scratch, r, m.expected);
  }
}

}  // namespace

// The private extension's facts, read from the sub-features at each call.
TEST(SolidCombineFacts, DirectionsProfilesAndElementsAsTheSubFeaturesHoldThem) {
  Crossing c;
  ZOVIPrtSolidCombine_var facts(c.combine.get());
  ASSERT_TRUE(facts != NULL_var);
  // Created with each direction its profile's normal.
  EXPECT_EQ(1, facts->IsFirstDirectionNormalToProfile());
  EXPECT_EQ(0, facts->IsFirstDirectionInProfilePlane()) << "a normal is never in the plane";
  EXPECT_EQ(0, facts->IsFirstProfileASurface());
  EXPECT_EQ(0, facts->IsSecondProfileASurface());
  EXPECT_TRUE(facts->GetFirstProfileElement().get() == ZOVISpecObject_var(c.first.get()).get());
  EXPECT_EQ(1, facts->IsComponentElement(ZOVISpecObject_var(c.first.get()), 1));
  EXPECT_EQ(0, facts->IsComponentElement(ZOVISpecObject_var(c.first.get()), 2));
  EXPECT_EQ(0, facts->IsComponentElement(ZOVISpecObject_var(c.first.get()), 3));

  // A direction of its own: in the sketch's plane or across it.
  c.Axis(0)->SetDirection(ZOVMathVector(1, 1, 0));
  EXPECT_EQ(0, facts->IsFirstDirectionNormalToProfile());
  EXPECT_EQ(1, facts->IsFirstDirectionInProfilePlane());
  c.Axis(0)->SetDirection(ZOVMathVector(1, 1, 1));
  EXPECT_EQ(0, facts->IsFirstDirectionInProfilePlane());
  facts->SetFirstDirectionNormalToProfile();
  EXPECT_EQ(1, facts->IsFirstDirectionNormalToProfile());

  c.Axis(0)->SetDirection(ZOVMathVector(1, 0, 1));
  c.Axis(1)->SetDirection(ZOVMathVector(2, 0, 2));
  EXPECT_TRUE(facts->AreComponentDirectionsEqual());
  c.Axis(1)->SetDirection(ZOVMathVector(0, 0, 1));
  EXPECT_FALSE(facts->AreComponentDirectionsEqual());
}
