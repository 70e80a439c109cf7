// Lofts and transformations made through the part's factory: the surface-design factory makes
// them, the part's factory types them and inserts them in the body; each moves, mirrors, scales or
// stretches the body before it, follows its parameters, and keeps the body's references decodable.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVILudFactory.h"
#include "ZOVILudFeatureType.h"
#include "ZOVILudLoft.h"
#include "ZOVMfModel.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::Box;
using padfix::PadPart;
using padfix::Volume;

// Compares six limits in the order x min, x max, y min, y max, z min, z max, so a 10 x 20 x 5 pad
// moved 7 along X reads 7, 17, 0, 20, 0, 5.
void ExpectBox(const std::vector<double>& iExpected, const ZOVBody* iBody) {
  const std::vector<double> b = Box(iBody);
  // The size is asserted before the loop indexes the limits. A failed assertion leaves this helper
  // only, and the calling test goes on.
  ASSERT_EQ(6u, b.size());
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(iExpected[i], b[i], 1e-6) << "limit " << i;
}

// A 10 x 20 x 5 pad of the part, and what the surface-design factory needs.
struct Moves : PadPart {
  // Members are initialised in this order after the PadPart base, so the part exists when the pad
  // is drawn. The constructor body then updates the pad, giving every test a built body of volume
  // 1000.
  ZOVISpecObject_var pad = Pad(RectangleSketch(0, 0, 10, 20), 5);
  ZOVILudFactory_var lud{static_cast<ZOVIContainer*>(Container())};
  ZOVIVogParmFactory_var parms{static_cast<ZOVIContainer*>(Container())};
  Moves() { EXPECT_EQ(0, pad->Update(NULL_var)); }
  // The kind decides which arguments count: 0 is a point at the origin given, 1 an axis or
  // direction along the first vector, 2 a plane with the first vector as normal, 3 an axis system
  // whose first two axes are the two vectors.
  ZOVISpecObject_var Ref(int iKind, ZOVMathPoint iOrigin, ZOVMathVector iFirst = {}, ZOVMathVector iSecond = {}) {
    return lud->CreateReference(iKind, iOrigin, iFirst, iSecond);
  }
};

// Reads through the same interface that ValuateStored writes through, so a 3 written there is
// compared with 3 here, with no unit conversion in the test.
double StoredValueOf(const ZOVIVogParm_var& iParm) { return ZOVIParmAsStored_var(iParm.get())->ValueStored(); }

}  // namespace

TEST(SurfaceDesign, EachTransformationMovesTheBodyBeforeIt) {
  const struct {
    const char* name;
    // Each case is a function rather than a ready feature, because the feature has to be made in
    // the part that the loop creates for it.
    std::function<ZOVISpecObject_var(Moves&)> make;
    // Volume and box are checked together since neither is enough alone: a quarter turn keeps the
    // volume at 1000, and only the box shows that (x, y) went to (-y, x), giving x from -20 to 0
    // and y from 0 to 10.
    double volume;
    std::vector<double> box;
  } cases[] = {
      {"translate (1,0,0) by 7",
       [](Moves& m) {
         // NULL_var as first argument leaves the feature to work on the body before it, here the
         // pad. The direction is a unit vector, so the length of 7 alone sets the move.
         return m.PartFactory()->CreateTranslate(NULL_var, ZOVBaseUnknown_var(m.Ref(1, {}, {1, 0, 0}).get()),
                                                 m.parms->CreateLength("Length", 7));
       },
       1000, {7, 17, 0, 20, 0, 5}},
      {"rotate 90 degrees about Z",
       [](Moves& m) { return m.PartFactory()->CreateRotate(NULL_var, m.Ref(1, {}, {0, 0, 1}), m.parms->CreateAngle("Angle", 90)); },
       1000, {-20, 0, 0, 10, 0, 5}},
      {"symmetry about the YZ plane",
       [](Moves& m) { return m.PartFactory()->CreateSymmetry(NULL_var, m.Ref(2, {}, {1, 0, 0})); },
       1000, {-10, 0, 0, 20, 0, 5}},
      {"symmetry about a point",
       [](Moves& m) { return m.PartFactory()->CreateSymmetry(NULL_var, m.Ref(0, {0, 0, 0})); },
       1000, {-10, 0, -20, 0, -5, 0}},
      {"affinity (2, 1, 0.5)",
       [](Moves& m) {
         // The point is the fixed centre and the two directions are the first two axes, each ratio
         // acting along its own axis. The sides become 10 * 2, 20 * 1 and 5 * 0.5, and as 2 * 1 *
         // 0.5 = 1 the volume stays 1000.
         return m.PartFactory()->CreateAffinity(NULL_var, m.Ref(0, {}), m.Ref(1, {}, {1, 0, 0}), m.Ref(1, {}, {0, 1, 0}),
                                                m.parms->CreateReal("R1", 2), m.parms->CreateReal("R2", 1),
                                                m.parms->CreateReal("R3", 0.5));
       },
       1000, {0, 20, 0, 20, 0, 2.5}},
      {"scaling 2 about the origin",
       [](Moves& m) { return m.PartFactory()->CreateScalingTransformation(NULL_var, m.Ref(0, {}), m.parms->CreateReal("Ratio", 2)); },
       8000, {0, 20, 0, 40, 0, 10}},
      {"axis to axis: the frame turned a quarter about Z and moved to (100, 0, 0)",
       [](Moves& m) {
         // The old X axis goes to Y and the old Y axis to -X, with the origin at x = 100. A point
         // (x, y, z) lands on (100 - y, x, z), so y from 0 to 20 becomes x from 100 down to 80.
         return m.PartFactory()->CreateAxisToAxis(NULL_var, m.Ref(3, {}, {1, 0, 0}, {0, 1, 0}),
                                                  m.Ref(3, {100, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
       },
       1000, {80, 100, 0, 10, 0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new part for each case keeps the transformations from piling up on one another.
    Moves m;
    ZOVISpecObject_var t = c.make(m);
    ASSERT_TRUE(t != NULL_var);
    // Typed for the surface-design library and placed after the pad, in the body.
    int mode = 0;
    // The mode starts at 0, so a call that wrote nothing would fail the test of bit 2 below.
    ZOVILudFeatureType_var(t.get())->GetFeatureKeepMode(mode);
    EXPECT_EQ(2, mode & 2);
    // NativeOf compares the objects themselves, whichever interface handle each was reached
    // through.
    EXPECT_EQ(ZOVSpecObject::NativeOf(t.get()), ZOVMfModel::NextShapeFeature(ZOVSpecObject::NativeOf(m.pad.get())));
    // An empty key means that the update succeeded. It has to run before the result body is read.
    ASSERT_EQ("", padfix::UpdateFailure(t).key);
    EXPECT_NEAR(c.volume, Volume(padfix::BodyOut(t)), 1e-6);
    ExpectBox(c.box, padfix::BodyOut(t));
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(t)));
  }
}

// A changed length or angle moves the result at the next update; the pad's top face stays
// decodable in the result, where the translation put it.
TEST(SurfaceDesign, AParameterChangeMovesTheResultAndReferencesFollow) {
  Moves m;
  // The last argument is the dimension of the cell wanted, 2 for a face. The reference is taken on
  // the pad before the translation exists, so decoding it later in the result shows that it was
  // followed through.
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(m.pad, ZOVMathPoint(5, 10, 5), 2);
  ASSERT_TRUE(top != NULL_var);
  ZOVIVogParm_var length = m.parms->CreateLength("Length", 7);
  ZOVISpecObject_var t =
      m.PartFactory()->CreateTranslate(NULL_var, ZOVBaseUnknown_var(m.Ref(1, {}, {0, 0, 1}).get()), length);
  ASSERT_EQ("", padfix::UpdateFailure(t).key);
  ExpectBox({0, 10, 0, 20, 7, 12}, padfix::BodyOut(t));
  // This changes the parameter only; the body moves at the update that follows, from z 7 to 12
  // down to z 3 to 8.
  ZOVIParmAsStored_var(length.get())->ValuateStored(3);
  ASSERT_EQ("", padfix::UpdateFailure(t).key);
  ExpectBox({0, 10, 0, 20, 3, 8}, padfix::BodyOut(t));
  EXPECT_NEAR(3, StoredValueOf(length), 1e-12);
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(S_OK, ZOVBRepDecode(top.get(), t.get(), cells));
  // Exactly one cell means that the face was neither lost nor split. The list counts from 1, hence
  // cells[1] below.
  ASSERT_EQ(1, cells.Size());
  ZOVMathPoint p;
  ASSERT_EQ(S_OK, dynamic_cast<ZOVFace*>(cells[1])->GetInnerPoint(p));
  EXPECT_NEAR(8, p.GetZ(), 1e-9);  // the top, moved up by 3
  // The decoded cells are released by the caller once they have been read.
  for (ZOVCell* c : cells) c->Release();

  ZOVIVogParm_var angle = m.parms->CreateAngle("Angle", 90);
  // The rotation comes after the translation in the body, so it turns the moved pad and z stays
  // from 3 to 8.
  ZOVISpecObject_var r = m.PartFactory()->CreateRotate(NULL_var, m.Ref(1, {}, {0, 0, 1}), angle);
  ASSERT_EQ("", padfix::UpdateFailure(r).key);
  ExpectBox({-20, 0, 0, 10, 3, 8}, padfix::BodyOut(r));
  // The angle is applied afresh to the body before the rotation, not added to the earlier 90. At
  // 180 degrees (x, y) goes to (-x, -y); a total of 270 would have given x from 0 to 20 instead.
  ZOVIParmAsStored_var(angle.get())->ValuateStored(180);
  ASSERT_EQ("", padfix::UpdateFailure(r).key);
  ExpectBox({-10, 0, -20, 0, 3, 8}, padfix::BodyOut(r));
}

TEST(SurfaceDesign, BadReferencesAndValuesFailTheFeatureAndKeepTheBody) {
  // One part serves all the cases, which works only because each failed feature is removed at the
  // end of its turn.
  Moves m;
  const struct {
    const char* name;
    std::function<ZOVISpecObject_var(Moves&)> make;
    // Keys starting with Lud report a missing or unsuitable reference or value, such as a frame
    // whose axes (1, 0, 0) and (2, 0, 0) are parallel. Those starting with TopOp report inputs
    // that are well formed but give a body the modeller refuses.
    const char* key;
  } cases[] = {
      {"no direction", [](Moves& mm) { return mm.PartFactory()->CreateTranslate(NULL_var, NULL_var, mm.parms->CreateLength("L", 1)); },
       "LudBadReference"},
      {"a point for an axis", [](Moves& mm) { return mm.PartFactory()->CreateRotate(NULL_var, mm.Ref(0, {}), mm.parms->CreateAngle("A", 9)); },
       "LudBadReference"},
      {"no angle", [](Moves& mm) { return mm.PartFactory()->CreateRotate(NULL_var, mm.Ref(1, {}, {0, 0, 1}), NULL_var); },
       "LudBadValue"},
      {"a zero ratio", [](Moves& mm) { return mm.PartFactory()->CreateScalingTransformation(NULL_var, mm.Ref(0, {}), mm.parms->CreateReal("R", 0)); },
       "LudBadValue"},
      {"parallel axes", [](Moves& mm) { return mm.PartFactory()->CreateAxisToAxis(NULL_var, mm.Ref(3, {}, {1, 0, 0}, {2, 0, 0}), mm.Ref(3, {}, {1, 0, 0}, {0, 1, 0})); },
       "LudBadReference"},
      {"an affinity flattening the body",
       [](Moves& mm) {
         // The third ratio is not zero, but it would leave the pad 5 * 1e-12 thick, so the refusal
         // comes as a flattened body and not as a bad value.
         return mm.PartFactory()->CreateAffinity(NULL_var, mm.Ref(0, {}), mm.Ref(1, {}, {1, 0, 0}), mm.Ref(1, {}, {0, 1, 0}),
                                                 mm.parms->CreateReal("R1", 1), mm.parms->CreateReal("R2", 1),
                                                 mm.parms->CreateReal("R3", 1e-12));
       },
       "TopOpInFlattenedBody"},
      {"a scaling beyond the extent",
       [](Moves& mm) { return mm.PartFactory()->CreateScalingTransformation(NULL_var, mm.Ref(0, {}), mm.parms->CreateReal("R", 1e9)); },
       "TopOpInBeyondExtent"},
      {"a translation beyond the extent",
       [](Moves& mm) {
         return mm.PartFactory()->CreateTranslate(NULL_var, ZOVBaseUnknown_var(mm.Ref(1, {}, {1, 0, 0}).get()),
                                                  mm.parms->CreateLength("L", 1e9));
       },
       "TopOpInBeyondExtent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var t = c.make(m);
    // Creation accepts the bad input; the error appears only at the update.
    ASSERT_TRUE(t != NULL_var);
    EXPECT_EQ(c.key, padfix::UpdateFailure(t).key);
    EXPECT_NEAR(1000, Volume(padfix::BodyOut(m.pad)), 1e-6);
    // Without the removal, the next case would be placed after a feature in error instead of after
    // the pad.
    LifeCycleObject_var(t.get())->remove();
  }
}

TEST(SurfaceDesign, ALoftAddsOrRemovesTheFrustumThroughItsSections) {
  // Volume of a frustum, h / 3 * (A1 + A2 + sqrt(A1 * A2)), with height 10 and end areas 10 * 10
  // and 20 * 20: 10 / 3 * (100 + 400 + 200) = 2333.333.
  const double frustum = 10.0 / 3 * (100 + 400 + std::sqrt(100.0 * 400));
  EXPECT_NEAR(2333.333, frustum, 1e-3);
  for (int remove = 0; remove <= 1; ++remove) {
    SCOPED_TRACE(remove ? "remove" : "add");
    PadPart p;
    ZOVISpecObject_var block;
    if (remove) {
      // The block is 40 x 40 x 10 = 16000. It is as high as the frustum and wider on every side,
      // so the whole frustum is cut out of it and 13666.667 remains.
      block = p.Pad(p.RectangleSketch(-20, -20, 20, 20), 10);
      ASSERT_EQ(0, block->Update(NULL_var));
    }
    // The last argument of the second sketch is its height, so the sections lie at z = 0 and z =
    // 10.
    ZOVISketch_var a = p.RectangleSketch(-5, -5, 5, 5), b = p.RectangleSketch(-10, -10, 10, 10, 10);
    ZOVISpecObject_var loft = remove ? p.PartFactory()->CreateRemoveLoft() : p.PartFactory()->CreateLoft();
    ZOVILudLoft_var l(loft.get());
    ASSERT_TRUE(l != NULL_var);
    // The two creations share one interface and differ by this type: 2 adds material, 3 removes
    // it.
    EXPECT_EQ(remove ? 3 : 2, l->GetLoftType());
    ZOVListValZOVISpecObject_var sections;
    sections.Append(ZOVISpecObject_var(a.get()));
    sections.Append(ZOVISpecObject_var(b.get()));
    l->SetSections(sections);
    l->SetRuled(1);
    ASSERT_EQ("", padfix::UpdateFailure(loft).key);
    EXPECT_NEAR(remove ? 16000 - frustum : frustum, Volume(padfix::BodyOut(loft)), 1e-3);
    if (!remove) {
      // Two end sections and four flat sides, one for each pair of matching edges.
      EXPECT_EQ(6, padfix::Faces(padfix::BodyOut(loft)));
    }
  }
}

// Sections of different numbers of loops, an open section, or a single one: the modeller's input
// error, and the part keeps its previous result.
TEST(SurfaceDesign, ALoftOfBadSectionsFailsWithTheModellersInputError) {
  PadPart p;
  ZOVISpecObject_var block = p.Pad(p.RectangleSketch(-20, -20, 20, 20), 10);
  ASSERT_EQ(0, block->Update(NULL_var));
  // All the sections are drawn once and used again by the cases. This one lies on the block's top
  // and is sound in itself, so each failure comes from what it is paired with, or from its being
  // alone.
  ZOVISketch_var square = p.RectangleSketch(-5, -5, 5, 5, 10);
  ZOVISketch_var framed = p.RectangleSketch(-5, -5, 5, 5, 20);
  // A second rectangle inside the first gives this section two loops against the single loop of
  // the square.
  padfix::Rectangle(framed, -2, -2, 2, 2);
  ZOVISketch_var open = p.Sketch(ZOVMathPoint(0, 0, 30));
  // The last argument leaves the polygon open: three points joined by two lines.
  padfix::Polygon(open, {{-5, -5}, {5, -5}, {5, 5}}, false);
  const struct {
    const char* name;
    std::vector<ZOVISketch_var> sections;
  } cases[] = {{"loop counts differ", {square, framed}}, {"an open section", {square, open}}, {"one section", {square}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var loft = p.PartFactory()->CreateLoft();
    ZOVListValZOVISpecObject_var sections;
    for (const ZOVISketch_var& s : c.sections) sections.Append(ZOVISpecObject_var(s.get()));
    ZOVILudLoft_var(loft.get())->SetSections(sections);
    EXPECT_EQ("TopOpInLoftSections", padfix::UpdateFailure(loft).key);
    // The block's own result is still 40 * 40 * 10 after the failed loft.
    EXPECT_NEAR(16000, Volume(padfix::BodyOut(block)), 1e-6);
    LifeCycleObject_var(loft.get())->remove();
  }
}

TEST(SurfaceDesign, TheOtherOperationsAnswerAsTheSurfaceDesignFactoriesDo) {
  PadPart p;
  // The blank features are answered with a null handle, while the four parts below are really
  // made.
  EXPECT_TRUE(p.PartFactory()->CreateBlankFeature() == NULL_var);
  EXPECT_TRUE(p.PartFactory()->CreateBlankFeature2() == NULL_var);
  const struct {
    const char* type;
    ZOVISpecObject_var made;
  } parts[] = {{"LudDraftSubDomain", p.PartFactory()->CreateDraftSubDomain()},
               {"LudDraftParam", p.PartFactory()->CreateDraftParam()},
               {"LudDraftResultingCurve", p.PartFactory()->CreateDraftResultingCurve()},
               {"LudSharedElement", p.PartFactory()->CreateSharedElement()}};
  for (const auto& x : parts) {
    SCOPED_TRACE(x.type);
    ASSERT_TRUE(x.made != NULL_var);
    // Only creation and type are checked here; none of these objects is updated.
    EXPECT_EQ(x.type, x.made->GetType().str());
  }
}

// An edge of the body answers as a direction: from its start to its end.
TEST(SurfaceDesign, AnEdgeReferenceIsADirection) {
  Moves m;
  // The point is the middle of the vertical edge at the pad's corner, and 1 asks for an edge.
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(m.pad, ZOVMathPoint(0, 0, 2.5), 1);
  ZOVILudDirection_var direction(edge.get());
  ASSERT_TRUE(direction != NULL_var);
  EXPECT_EQ(1, direction->GetReferenceKind());
  ZOVMathVector d;
  ASSERT_EQ(S_OK, direction->GetDirection(d));
  // The vector keeps the edge's length of 5 and is not a unit vector.
  EXPECT_NEAR(5, d.Norm(), 1e-9);
  // The edge may run up or down in the body, so only the size of its Z component is tested.
  EXPECT_NEAR(5, std::fabs(d.GetZ()), 1e-9);
  ZOVISpecObject_var t = m.PartFactory()->CreateTranslate(NULL_var, ZOVBaseUnknown_var(edge.get()), m.parms->CreateLength("L", 4));
  ASSERT_EQ("", padfix::UpdateFailure(t).key);
  const std::vector<double> b = Box(padfix::BodyOut(t));
  // The bottom, first at z = 0, ends at 4 or -4 depending on the edge's sense. A move by the raw
  // vector would give 4 * 5 = 20, so this also shows that the translation uses the direction
  // alone.
  EXPECT_NEAR(4, std::fabs(b[4]), 1e-6);
}

// A container without the surface-design factories: lofts and transformations give nothing and
// insert nothing; the draft parts and the shared element raise the null-pointer error.
TEST(SurfaceDesign, WithoutTheSurfaceDesignFactoriesNothingIsMade) {
  Moves m;
  // The reference and the length come from the factories withheld below, so they have to be made
  // first.
  ZOVISpecObject_var direction = m.Ref(1, {}, {1, 0, 0});
  ZOVIVogParm_var length = m.parms->CreateLength("Length", 7);
  // The switch is a free function and not part of this fixture, so it has to be turned back before
  // the test ends. Only EXPECT checks stand in between, as a failed ASSERT would return with the
  // factories still withheld.
  ZOVLudWithholdFactories(1);
  EXPECT_TRUE(m.PartFactory()->CreateLoft() == NULL_var);
  EXPECT_TRUE(m.PartFactory()->CreateRemoveLoft() == NULL_var);
  EXPECT_TRUE(m.PartFactory()->CreateTranslate(NULL_var, ZOVBaseUnknown_var(direction.get()), length) == NULL_var);
  EXPECT_TRUE(m.PartFactory()->CreateSymmetry(NULL_var, direction) == NULL_var);
  // Nothing follows the pad, so the refused creations left no half-made feature in the body.
  EXPECT_TRUE(ZOVMfModel::NextShapeFeature(ZOVSpecObject::NativeOf(m.pad.get())) == nullptr);
  // Errors are thrown as pointers and caught as such. A call that returns normally gives false,
  // and an exception of another type would pass through and fail the test.
  auto throwsNullPointer = [](const std::function<void()>& iCall) {
    try {
      iCall();
    } catch (ZOVError* e) {
      e->Flush();
      return true;
    }
    return false;
  };
  EXPECT_TRUE(throwsNullPointer([&] { m.PartFactory()->CreateDraftSubDomain(); }));
  EXPECT_TRUE(throwsNullPointer([&] { m.PartFactory()->CreateDraftParam(); }));
  EXPECT_TRUE(throwsNullPointer([&] { m.PartFactory()->CreateDraftResultingCurve(); }));
  EXPECT_TRUE(throwsNullPointer([&] { m.PartFactory()->CreateSharedElement(); }));
  ZOVLudWithholdFactories(0);
  // The same call that raised the error now succeeds, which shows that the factories are back.
  EXPECT_TRUE(m.PartFactory()->CreateSharedElement() != NULL_var);
}
