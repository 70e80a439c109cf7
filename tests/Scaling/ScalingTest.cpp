// The scaling: a block scaled about a datum point or a vertex, stretched along the normal of a datum
// plane or of a planar face, a ratio changed afterwards; its input errors and a failure that keeps
// the previous result; its shape-feature properties.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZOVIScaling.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadBlockFixture.h"

namespace {

// Gives the part's container as the pointer type that the datum creators are called with in these
// tests. The static_cast makes no run-time check.
ZOVIContainer* ContainerOf(padfix::Block& b) { return static_cast<ZOVIContainer*>(b._part.Container()); }

// The null check is an EXPECT because the fatal ASSERT macros need a function returning void. A
// null result is therefore still handed to the caller.
ZOVISpecObject_var MakeScaling(padfix::Block& b, const ZOVISpecObject_var& iReference, double iRatio) {
  ZOVISpecObject_var scaling = b._part.PartFactory()->CreateScaling(iReference, iRatio);
  EXPECT_TRUE(scaling != NULL_var);
  return scaling;
}

}  // namespace

// About a point or a vertex all three directions scale, so the volume goes with the cube of the
// ratio: 6000 * 2^3 = 48000 and 6000 * 0.5^3 = 750. Along a normal one direction scales, so the
// volume goes with the ratio itself: 12000 and 3000.
TEST(Scaling, ScalesAboutAPointOrStretchesAlongAPlanesNormal) {
  enum Ref { kPoint, kVertex, kPlane, kFace };
  struct Case {
    const char* name;
    Ref ref;
    double ratio;
    double volume;
    // Ordered as x min, x max, y min, y max, z min, z max. The fixed point or plane keeps its
    // place: about the corner (10, 20, 30) x = 0 moves to 10 + (0 - 10) * 0.5 = 5, and from the
    // top face z = 0 moves to 30 - 30 * 0.5 = 15.
    std::vector<double> box;
  };
  // A block of 10 x 20 x 30 (volume 6000).
  const Case cases[] = {
      {"about the origin x 2", kPoint, 2, 48000, {0, 20, 0, 40, 0, 60}},
      {"about the far corner x 0.5", kVertex, 0.5, 750, {5, 10, 10, 20, 15, 30}},
      {"along the normal of z = 0 x 2", kPlane, 2, 12000, {0, 10, 0, 20, 0, 60}},
      {"along the normal of the top face x 0.5", kFace, 0.5, 3000, {0, 10, 0, 20, 15, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::Block b(10, 20, 30);
    ZOVISpecObject_var reference;
    switch (c.ref) {
      case kPoint: reference = ZOVLudDatumElements::CreatePoint(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0)); break;
      // The last argument picks the kind of cell: 0 for the vertex here, 1 for the edge in a test
      // below.
      case kVertex: reference = ZOVMfCreateBRepNearPoint(b._pad, ZOVMathPoint(10, 20, 30), 0); break;
      case kPlane:
        reference = ZOVLudDatumElements::CreatePlane(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0),
                                                     ZOVMathVector(0, 0, 1));
        break;
      case kFace: reference = b.Face(5, 10, 30); break;
    }
    // Stops before a missing reference could show up as a failure of the scaling.
    ASSERT_TRUE(reference != NULL_var);
    ZOVISpecObject_var scaling = MakeScaling(b, reference, c.ratio);
    // An empty key means that the update went through.
    ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
    ZOVBody* body = padfix::BodyOut(scaling);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-6 * c.volume);
    EXPECT_EQ(6, padfix::Faces(body));
    std::vector<double> box = padfix::Box(body);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.box[i], box[i], 1e-3) << i;
  }
}

TEST(Scaling, ANewRatioIsTakenAtTheNextUpdate) {
  padfix::Block b(10, 20, 30);
  ZOVISpecObject_var point = ZOVLudDatumElements::CreatePoint(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0));
  ZOVISpecObject_var scaling = MakeScaling(b, point, 2);
  ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
  EXPECT_NEAR(48000, padfix::Volume(padfix::BodyOut(scaling)), 1e-2);
  ZOVIScaling_var edit(scaling.get());
  edit->SetFactor(0.5);
  EXPECT_DOUBLE_EQ(0.5, edit->GetFactor());
  ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
  // The ratio applies to the block and not to the earlier result: 6000 * 0.125 = 750, where
  // scaling the 48000 again would give 6000.
  EXPECT_NEAR(750, padfix::Volume(padfix::BodyOut(scaling)), 1e-4);
  edit->SetFactor(std::numeric_limits<double>::quiet_NaN());
  // NaN equals nothing, itself included, so this comparison would also fail if the NaN had been
  // stored.
  EXPECT_DOUBLE_EQ(0.5, edit->GetFactor()) << "the parameter refuses a ratio that is no number";
}

// Each case first builds a good scaling by 2, since there must be a previous result to keep, and
// then spoils one input.
TEST(Scaling, InputErrorsFailWithTheirKeysAndKeepThePreviousResult) {
  struct Case {
    const char* name;
    // The value 2 means that the ratio is left as built.
    double ratio;
    bool noReference, edgeReference;
    const char* key;
  };
  const Case cases[] = {
      {"no reference", 2, true, false, "PrtInt3"},
      {"an edge is neither point nor plane", 2, false, true, "NullPointer"},
      {"ratio 0 is left to the operator", 0, false, false, "TopOpInSingularTransformation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::Block b(10, 20, 30);
    ZOVISpecObject_var point = ZOVLudDatumElements::CreatePoint(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0));
    ZOVISpecObject_var scaling = MakeScaling(b, point, 2);
    ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
    ZOVIScaling_var edit(scaling.get());
    if (c.noReference) edit->SetRefSupport(ZOVISpecObject_var());
    // (5, 0, 30) is the middle of a top edge of the block.
    if (c.edgeReference) edit->SetRefSupport(ZOVMfCreateBRepNearPoint(b._pad, ZOVMathPoint(5, 0, 30), 1));
    if (c.ratio != 2) edit->SetFactor(c.ratio);
    padfix::Failure f = padfix::UpdateFailure(scaling);
    // The ratio 0 is accepted by SetFactor and fails only at the update, with a key of the
    // topological operator.
    EXPECT_EQ(c.key, f.key);
    EXPECT_NEAR(48000, padfix::Volume(padfix::BodyOut(scaling)), 1e-2) << "the previous result stays";
  }
}

// A result beyond the modeller's extent or flatter than its tolerance fails with the scaling's own
// key, lists the body it could not scale, and keeps the previous result.
TEST(Scaling, AResultBeyondTheExtentOrFlatterThanTheToleranceFails) {
  // The block is 30 high, so along the normal a ratio of 1e-9 leaves 3e-8 and is refused as too
  // flat, while 1e-6 leaves 3e-5 and passes in the check after the loop.
  const struct {
    const char* name;
    bool plane;
    double ratio;
    const char* key;
  } cases[] = {
      {"x 1e9 about a point", false, 1e9, "PrtInp17"},
      {"x 1e-12 about a point", false, 1e-12, "PrtInp18"},
      {"x 1e-12 along a plane's normal", true, 1e-12, "PrtInp18"},
      {"x 1e-9 along a plane's normal", true, 1e-9, "PrtInp18"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::Block b(10, 20, 30);
    ZOVISpecObject_var reference =
        c.plane ? ZOVLudDatumElements::CreatePlane(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1))
                : ZOVLudDatumElements::CreatePoint(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0));
    ZOVISpecObject_var scaling = MakeScaling(b, reference, 2);
    ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
    // Measured after the good update and before the ratio is spoiled, as the value that the failed
    // update has to leave in place.
    const double before = padfix::Volume(padfix::BodyOut(scaling));
    ZOVIScaling_var(scaling.get())->SetFactor(c.ratio);
    padfix::Failure f = padfix::UpdateFailure(scaling);
    EXPECT_EQ(c.key, f.key);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(scaling)), 1e-6 * before) << "the previous result stays";
    ZOVISpecAttrAccess_var access(scaling.get());
    EXPECT_EQ(1, access->GetListSize(access->GetAttrKey("listErrorGeom1"))) << "the body-in";
  }
  // Just within both: a ratio of 1e-6 leaves a slab thicker than the modeller's tolerance.
  padfix::Block b(10, 20, 30);
  ZOVISpecObject_var plane =
      ZOVLudDatumElements::CreatePlane(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var scaling = MakeScaling(b, plane, 1e-6);
  ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
  // 6000 * 1e-6 = 0.006, so the tolerance has to be far smaller than in the other volume checks.
  EXPECT_NEAR(6000 * 1e-6, padfix::Volume(padfix::BodyOut(scaling)), 1e-9);
}

TEST(Scaling, FactoryLaysOutTheReferenceAndTheRatio) {
  padfix::Block b(10, 20, 30);
  ZOVISpecObject_var face = b.Face(5, 10, 30);
  ZOVISpecObject_var scaling = MakeScaling(b, face, 3);
  ZOVIScaling_var edit(scaling.get());
  EXPECT_TRUE(edit->GetRefSupport() == face);
  EXPECT_DOUBLE_EQ(3, edit->GetFactor());
  ZOVIDescendants_var children(scaling.get());
  // A position above 0 shows that the face is among the descendants of the scaling.
  EXPECT_GT(children->GetPosition(face.get()), 0) << "a B-rep reference is a child";
  // Reads the ratio as the parameter object behind the attribute, not through GetFactor, to check
  // the object itself: it must exist, have a manipulator and be a child of the scaling too.
  ZOVIVogParm_var factor(ZOVISpecAttrAccess_var(scaling.get())->GetSpecObject(ZOVKeySetPym::GetKeyScalingFactor()).get());
  ASSERT_TRUE(factor != NULL_var);
  EXPECT_TRUE(factor->GetManipulator() != NULL_var);
  EXPECT_GT(children->GetPosition(ZOVISpecObject_var(factor.get()).get()), 0);
  ZOVISpecObject_var second = b._part.PartFactory()->CreateScaling2(face, 3);
  ASSERT_TRUE(second != NULL_var);
  EXPECT_DOUBLE_EQ(3, ZOVIScaling_var(second.get())->GetFactor());
}

// One scaling serves all cases and gets a new reference in each, without an update in between, so
// the listing has to follow the current reference.
TEST(Scaling, PropertiesListTheReferenceOnlyWhenItIsABRep) {
  padfix::Block b(10, 20, 30);
  ZOVISpecObject_var face = b.Face(5, 10, 30);
  ZOVISpecObject_var point = ZOVLudDatumElements::CreatePoint(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0));
  ZOVISpecObject_var scaling = MakeScaling(b, face, 2);
  const struct Case {
    const char* name;
    ZOVISpecObject_var reference;
    int listed;
  } cases[] = {
      {"a face reference", face, 1},
      {"a datum point", point, 0},
      {"no reference", ZOVISpecObject_var(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIScaling_var(scaling.get())->SetRefSupport(c.reference);
    ZOVIShapeFeatureProperties_var properties(scaling.get());
    // The overload without arguments, which returns the listed objects themselves, is called
    // through the adapter class, so the interface pointer is cast down to it.
    auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
    ASSERT_NE(nullptr, listing);
    ZOVListValZOVISpecObject_var specs = listing->GiveMeYourBRepSpecifications();
    ASSERT_EQ(c.listed, specs.Size());
    if (c.listed) {
      // These lists count from 1. The guard is needed because the other cases leave the list
      // empty.
      EXPECT_TRUE(specs[1] == face);
    }
    ZOVListValZOVIMmiUseMfBRep_var breps;
    EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
    // The expected count is taken from the reference itself: 1 if it offers the B-rep interface, 0
    // if it does not or is null.
    EXPECT_EQ(ZOVIMmiUseMfBRep_var(c.reference.get()) ? 1 : 0, breps.Size());
    EXPECT_EQ(1, properties->IsAContextualFeature());
    EXPECT_EQ(0, properties->IsAFreeFormFeature());
    EXPECT_TRUE(properties->GetPolarity() == ZOVUnicodeString(PrtNone));
  }
}

TEST(Scaling, AnOperatorFailureListsTheBodyItCouldNotScaleAndOnlyTheLastFailure) {
  padfix::Block b(10, 20, 30);
  ZOVISpecObject_var point = ZOVLudDatumElements::CreatePoint(ContainerOf(b), b._part.Factory(), ZOVMathPoint(0, 0, 0));
  ZOVISpecObject_var scaling = MakeScaling(b, point, 2);
  ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
  ZOVISpecAttrAccess_var access(scaling.get());
  // Tells a list that was never created, -1, from one that exists and is empty, 0. The checks
  // below depend on that difference.
  auto listed = [&](const char* iName) {
    ZOVISpecAttrKey* key = access->GetAttrKey(iName);
    return key ? access->GetListSize(key) : -1;
  };
  EXPECT_EQ(-1, listed("listErrorGeom1")) << "made on the first failure only";
  ZOVIScaling_var edit(scaling.get());
  // The second attempt would show 2 entries if a failure added to the list of the one before
  // instead of replacing it.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    // The edges would be 1e-4, 2e-4 and 3e-4 long. This ratio is refused by the operator, with its
    // own key, whereas 1e-12 gets the key of the scaling.
    edit->SetFactor(1e-5);  // the body would collapse to a point
    padfix::Failure f = padfix::UpdateFailure(scaling);
    EXPECT_EQ("TopOpInSingularTransformation", f.key);
    EXPECT_EQ(1, listed("listErrorGeom1")) << "the body-in, once";
    EXPECT_EQ(0, listed("listErrorGeom2"));
    ZOVBody* located = dynamic_cast<ZOVBody*>(access->GetObject(access->GetAttrKey("listErrorGeom1"), 1).get());
    ASSERT_NE(nullptr, located);
    // 6000 is the unscaled block, so the list holds the input of the scaling and not its previous
    // result of 48000.
    EXPECT_NEAR(6000, padfix::Volume(located), 1e-6);
    EXPECT_NEAR(48000, padfix::Volume(padfix::BodyOut(scaling)), 1e-2) << "the previous result stays";
  }
  edit->SetFactor(0.5);
  ASSERT_EQ("", padfix::UpdateFailure(scaling).key);
  // The lists stay in place after the first failure and are emptied, hence 0 and not -1.
  EXPECT_EQ(0, listed("listErrorGeom1")) << "a successful build leaves no error geometry";
  EXPECT_EQ(0, listed("listErrorGeom2"));
}

TEST(Scaling, WithoutARatioParameterTheRatioReadsZeroAndCannotBeSet) {
  padfix::Block b(10, 20, 30);
  // Instantiated directly instead of through CreateScaling, which is what sets the reference and
  // the ratio, so this feature has neither.
  ZOVISpecObject_var bare = b._part.Instanciate("Scaling");
  ZOVIScaling_var edit(bare.get());
  ASSERT_TRUE(edit != NULL_var);
  EXPECT_DOUBLE_EQ(0, edit->GetFactor());
  EXPECT_TRUE(edit->GetRefSupport() == NULL_var);
  // Remains false if SetFactor returns normally, so a silent success fails the test as well.
  bool refused = false;
  try {
    edit->SetFactor(2);
  } catch (ZOVErrNullPointer* e) {
    refused = true;
    e->Flush();
  }
  EXPECT_TRUE(refused) << "no parameter to valuate";
}
