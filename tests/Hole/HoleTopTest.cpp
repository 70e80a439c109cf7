// The hole's top limit from its creation: the top element a hole starts at, the body before the hole,
// or the sketch's support; a top element the axis does not meet fails the build and keeps the result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ZOVIMechanicalTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketchPositioning.h"
#include "ZOVHoleFixture.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVSoftwareConfiguration.h"

using namespace holefix;

namespace {

// A d 6 hole of depth 10 at (10, 10) on the top of a 20 mm cube, made by the factory's point form
// with a top element (none when null).
struct TopPart : HolePart {
  TopPart() : HolePart(20) {}

  ZOVISpecObject_var TopHole(const ZOVISpecObject_var& iTop, int iType = 0) {
    ZOVISpecObject_var hole =
        PartFactory()->CreateHole(ZOVMathPoint(10, 10, 20), Face(10, 10, 20), NULL_var, 0, iTop.get());
    if (!hole) return hole;
    H(hole)->SetType(iType);
    H(hole)->SetDiameter(6);
    holefix::Limit(hole)->SetLength(10);
    return hole;
  }
  // The plane of a sketch through the point, normal to z (to y when iVertical).
  ZOVISpecObject_var Plane(double z, bool iVertical = false) {
    ZOVISpecObject_var plane;
    ZOVISketch_var sketch = iVertical ? Sketch(ZOVMathPoint(0, 0, z), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1))
                                      : Sketch(ZOVMathPoint(0, 0, z));
    EXPECT_EQ(S_OK, sketch->GetPlaneElement(plane));
    return plane;
  }
};

int TopType(const ZOVISpecObject_var& iHole, ZOVISpecObject_var* oElement = nullptr) {
  int type = -1;
  ZOVISpecObject_var element;
  ZOVIPrtHole_var(iHole.get())->GetEndLimitElement(type, element);
  if (oElement) *oElement = element;
  return type;
}

struct LevelScope {
  explicit LevelScope(int iLevel) { ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, iLevel); }
  ~LevelScope() { ZOVSoftwareConfiguration::ResetCurrentLevels(); }
};

TEST(HoleTop, TheHoleStartsAtItsTopElement) {
  // The depth counts from the sketch (z = 20): the top element only moves where the hole starts.
  const struct {
    const char* name;
    double plane;  // z of the top element; 0 for none
    int level;
    int holeType;
    int type;
    double removed;
  } cases[] = {
      {"no top element: the body before the hole", 0, 0, 0, 1, 90 * kPi},
      {"a plane inside the body", 15, 0, 0, ZOVPrtLimitUntil, 45 * kPi},
      {"a plane above the body", 25, 0, 0, ZOVPrtLimitUntil, 90 * kPi},
      // Counterbore d 12 over 4: 72 pi between z = 18 and 16, then the hole down to 10.
      {"a counterbored hole at an offset plane", 18, 0, 2, ZOVPrtLimitUntil, 72 * kPi + 54 * kPi},
      {"an older hole keeps to the body", 15, 119, 0, 1, 90 * kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<LevelScope> level(c.level ? new LevelScope(c.level) : nullptr);
    TopPart part;
    ZOVISpecObject_var plane = c.plane ? part.Plane(c.plane) : ZOVISpecObject_var();
    ZOVISpecObject_var hole = part.TopHole(plane, c.holeType);
    ASSERT_TRUE(hole != NULL_var);
    if (c.holeType == 2) {
      ZOVICounterBoredHole_var cb(hole.get());
      cb->SetCounterBoredDiameter(12);
      cb->SetCounterBoredDepth(4);
    }
    ZOVISpecObject_var element;
    EXPECT_EQ(c.type, TopType(hole, &element));
    EXPECT_EQ(c.type == ZOVPrtLimitUntil, element != NULL_var);
    ASSERT_EQ("", UpdateKey(hole));
    EXPECT_NEAR(c.removed, Removed(part, hole), 1e-4);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
  }
}

TEST(HoleTop, EveryFormWithATopElementStartsThere) {
  using Make = std::function<ZOVISpecObject_var(TopPart&, const ZOVISpecObject_var& iTop, const ZOVISpecObject_var& iPlane)>;
  const struct {
    const char* name;
    Make make;
    double removed;
  } cases[] = {
      {"references",
       [](TopPart& p, const ZOVISpecObject_var& t, const ZOVISpecObject_var& pl) {
         const ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(p.block, ZOVMathPoint(10, 0, 20), 1);
         return p.PartFactory()->CreateHole(ZOVMathPoint(10, 10, 20), edge, NULL_var, t, NULL_var, pl.get());
       },
       45 * kPi},
      {"point element, a quarter in the block",
       [](TopPart& p, const ZOVISpecObject_var& t, const ZOVISpecObject_var& pl) {
         const ZOVISpecObject_var corner = ZOVMfCreateBRepNearPoint(p.block, ZOVMathPoint(20, 20, 20), 0);
         return p.PartFactory()->CreateHole(corner, t, NULL_var, 1, pl.get());
       },
       45 * kPi / 4},
      {"support only",
       [](TopPart& p, const ZOVISpecObject_var& t, const ZOVISpecObject_var& pl) {
         return p.PartFactory()->CreateHole(t, NULL_var, pl.get());
       },
       45 * kPi},
      {"sketch",
       [](TopPart& p, const ZOVISpecObject_var&, const ZOVISpecObject_var& pl) {
         ZOVISketch_var sketch = p.Sketch(ZOVMathPoint(10, 10, 20));
         return p.PartFactory()->CreateHole(NULL_var, ZOVISpecObject_var(sketch.get()), NULL_var, pl.get());
       },
       45 * kPi},
      // The block's own top face: where the hole starts anyway.
      {"point, the top face as top element",
       [](TopPart& p, const ZOVISpecObject_var& t, const ZOVISpecObject_var&) {
         return p.PartFactory()->CreateHole(ZOVMathPoint(10, 10, 20), t, NULL_var, 1, t.get());
       },
       90 * kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TopPart part;
    ZOVISpecObject_var hole = c.make(part, part.Face(10, 10, 20), part.Plane(15));
    ASSERT_TRUE(hole != NULL_var);
    EXPECT_EQ(ZOVPrtLimitUntil, TopType(hole));
    H(hole)->SetDiameter(6);
    holefix::Limit(hole)->SetLength(10);
    ASSERT_EQ("", UpdateKey(hole));
    EXPECT_NEAR(c.removed, Removed(part, hole), 1e-4);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
  }
}

TEST(HoleTop, AHoleInARemovingBodyStartsAtItsSketchSupport) {
  TopPart part;
  ZOVIMechanicalTool_var body(part.block->GetFather().get());
  ASSERT_TRUE(body != NULL_var);
  ASSERT_EQ(S_OK, body->SetPolarity("PrtRemove"));
  ZOVISpecObject_var hole = part.TopHole(part.Plane(15));
  ASSERT_TRUE(hole != NULL_var);
  ZOVISpecObject_var element;
  EXPECT_EQ(ZOVPrtLimitUpToPlane, TopType(hole, &element));
  EXPECT_TRUE(element == NULL_var);
}

TEST(HoleTop, AHoleStartingAtAnElementMovedIntoARemovingBodyStartsAtItsSketchSupport) {
  TopPart part;
  ZOVISpecObject_var hole = part.TopHole(part.Plane(15));
  ASSERT_TRUE(hole != NULL_var);
  ASSERT_EQ(ZOVPrtLimitUntil, TopType(hole));
  ZOVIMechanicalTool_var body(hole->GetFather().get());
  ASSERT_TRUE(body != NULL_var);
  ZOVIPrtProceduralView_var view(hole.get());
  ASSERT_EQ(S_OK, view->ExtractFromProceduralView());
  ASSERT_EQ(S_OK, body->SetPolarity("PrtRemove"));
  EXPECT_EQ(S_OK, view->InsertInProceduralView(ZOVISpecObject_var(body.get())));
  EXPECT_EQ(ZOVPrtLimitUpToPlane, TopType(hole));
}

TEST(HoleTop, ATopElementTheAxisDoesNotMeetFailsAndKeepsTheResult) {
  TopPart part;
  ZOVISpecObject_var post = part.Post(40, 40, 4, 6);
  ASSERT_EQ("", UpdateKey(post));
  ZOVISpecObject_var hole = part.TopHole(part.Plane(15));
  ASSERT_TRUE(hole != NULL_var);
  ASSERT_EQ("", UpdateKey(hole));
  const double before = padfix::Volume(padfix::BodyOut(hole));
  EXPECT_NEAR(45 * kPi, padfix::Volume(padfix::BodyOut(post)) - before, 1e-4);

  const struct {
    const char* name;
    ZOVISpecObject_var element;
    std::string key;
  } cases[] = {
      {"a plane along the axis", part.Plane(0, true), "TopOpInBadLimit"},
      {"a face off the axis", ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(40, 40, 6), 2), "TopOpInLimitNotReached"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.element != NULL_var);
    ZOVBaseUnknown_var element(c.element.get());
    ZOVIPrtHole_var(hole.get())->SetEndLimit(ZOVPrtLimitUntil, element);
    std::string diagnostic;
    EXPECT_EQ(c.key, UpdateKey(hole, &diagnostic));
    EXPECT_NE("", diagnostic);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
  }
}

// A top element that no longer resolves gives way to the last positioning element of the hole's
// sketch; with none, the build fails and keeps its result.
TEST(HoleTop, ALostTopElementGivesWayToTheSketchsLastPositioningElement) {
  for (bool positioned : {true, false}) {
    SCOPED_TRACE(positioned ? "positioned" : "no positioning element");
    TopPart part;
    ZOVISpecObject_var post = part.Post(40, 40, 4, 6);
    ASSERT_EQ("", UpdateKey(post));
    ZOVISpecObject_var hole = part.TopHole(NULL_var);
    ASSERT_TRUE(hole != NULL_var);
    ASSERT_EQ("", UpdateKey(hole));
    const double before = padfix::Volume(padfix::BodyOut(hole));
    ZOVBaseUnknown_var face(ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(40, 40, 6), 2).get());
    ZOVIPrtHole_var(hole.get())->SetEndLimit(ZOVPrtLimitUntil, face);
    ZOVISpecObject_var element;
    ASSERT_EQ(ZOVPrtLimitUntil, TopType(hole, &element));
    ZOVIMfBRep_var brep(element.get());
    ASSERT_TRUE(brep != NULL_var);
    ASSERT_EQ(S_OK, brep->SetSelection(post.get(), ZOVUnicodeString("no such cell")));
    ASSERT_EQ(0, brep->IsValid(NULL_var));
    ZOVISpecObject_var sketch;
    ZOVIPrtHole_var(hole.get())->GetSketch(sketch);
    ZOVListValZOVISpecObject_var supports;
    if (positioned) supports.Append(part.Plane(15));
    ASSERT_EQ(S_OK, ZOVISketchPositioning_var(sketch.get())->SetPositioningSupports(supports));
    EXPECT_EQ(positioned ? "" : "PrtLimitInp5", UpdateKey(hole));
    // Positioned, the hole starts at z = 15 as with that plane for top element.
    const double removed = padfix::Volume(padfix::BodyOut(post)) - padfix::Volume(padfix::BodyOut(hole));
    if (positioned)
      EXPECT_NEAR(45 * kPi, removed, 1e-4);
    else
      EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
  }
}


// In a removing body the hole's top is its sketch's support: a support above the block gives the
// solid from there down, whatever the body before the hole meets.
TEST(HoleTop, AHoleInARemovingBodyIsRelimitedAtItsSketchSupport) {
  const struct {
    const char* name;
    double z;      // of the support plane; 20 the block's top face
    double added;  // to the block by the hole's solid (the body removes)
  } cases[] = {
      {"the block's top face", 20, 0},
      {"a plane 5 above the block", 25, 45 * kPi},
      {"a plane inside the block", 15, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TopPart part;
    ZOVIMechanicalTool_var body(part.block->GetFather().get());
    ASSERT_EQ(S_OK, body->SetPolarity("PrtRemove"));
    ZOVISpecObject_var support = c.z == 20 ? part.Face(10, 10, 20) : part.Plane(c.z);
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(10, 10, c.z), support, NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    H(hole)->SetDiameter(6);
    holefix::Limit(hole)->SetLength(10);
    EXPECT_EQ(ZOVPrtLimitUpToPlane, TopType(hole));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(c.added, -Removed(part, hole), 1e-4);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
  }
}

// A deferred build hands its report's inputs: the profile swept, then what the top meets, the body
// before the hole or the top element. It draws the profile for the hole's current values.
TEST(HoleTop, ADeferredBuildNamesWhatItsTopMeets) {
  for (bool element : {false, true}) {
    SCOPED_TRACE(element ? "a top element" : "the body before the hole");
    TopPart part;
    ZOVISpecObject_var plane = element ? part.Plane(15) : ZOVISpecObject_var();
    ZOVISpecObject_var hole = part.TopHole(plane);
    ASSERT_TRUE(hole != NULL_var);
    H(hole)->SetDiameter(4);
    ASSERT_EQ("", UpdateKey(hole));
    const double stored = padfix::Volume(padfix::BodyOut(hole));
    ZOVIPrtManageFeatBuild_var manager(hole.get());
    ASSERT_TRUE(manager != NULL_var);
    manager->SetDeferredResult(1);
    H(hole)->SetDiameter(6);
    ASSERT_EQ("", UpdateKey(hole));
    ZOVListValZOVBaseUnknown_var inputs;
    ZOVListValZOVUnicodeString keys;
    ASSERT_EQ(S_OK, manager->GetReportInputs(inputs, keys));
    ASSERT_EQ(2, inputs.Size());
    ASSERT_EQ(2, keys.Size());
    EXPECT_EQ(ZOVUnicodeString(MfKeyExtrudedFrom), keys[1]);
    EXPECT_EQ(ZOVUnicodeString(MfKeyNone), keys[2]);
    ZOVBaseUnknown_var expected(element ? plane.get()
                                        : ZOVIShapeInOutAccess_var(hole.get())->GetFeatureInOnCurrentContext().get());
    ASSERT_TRUE(expected != NULL_var);
    EXPECT_TRUE(inputs[2]->IsEqual(expected.get()));
    // The hole's own solid: from z = 20 (15 with the element) down to 10.
    EXPECT_NEAR((element ? 45 : 90) * kPi, padfix::Volume(manager->GetResult(1)), 1e-4);
    EXPECT_NEAR(stored, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
    manager->SetDeferredResult(0);
  }
}

// A placement given by the build manager moves the hole (axis and profile); in a managed build of
// the hole of a functional hole it moves the depth limit's geometry instead.
TEST(HoleTop, APlacementMovesTheHoleOrTheDepthLimitOfAFunctionalHole) {
  const struct {
    const char* name;
    int context;
    double drilled;  // the hole's own solid
  } cases[] = {
      // Moved to x = 13 and 3 down: from the top face (up to next) to the plane z = 5.
      {"a hole", 0, 15 * 9 * kPi},
      // The profile stays; the plane moves to z = 2.
      {"the hole of a functional hole", 5, 18 * 9 * kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TopPart part;
    ZOVISpecObject_var hole = part.TopHole(NULL_var);
    ASSERT_TRUE(hole != NULL_var);
    H(hole)->SetBottomType(2);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, part.Plane(5)));
    ASSERT_EQ("", UpdateKey(hole));
    ASSERT_EQ(S_OK, H(hole)->SetHoleContext(c.context));
    ZOVIPrtManageFeatBuild_var manager(hole.get());
    manager->SetDeferredResult(1);
    manager->SetTransformation(ZOVMathTransformation::Translation(ZOVMathVector(3, 0, -3)));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    ZOVBody* result = manager->GetResult(1);
    ASSERT_NE(nullptr, result);
    EXPECT_NEAR(c.drilled, padfix::Volume(result), 1e-4);
    ZOVMathBox box = result->GetBoundingBox();
    EXPECT_NEAR(c.context == 5 ? 10 : 13, box.GetCenter().GetX(), 1e-3);
    EXPECT_TRUE(manager->GetTransformation().IsIdentity());
    manager->SetDeferredResult(0);
  }
}

}  // namespace
