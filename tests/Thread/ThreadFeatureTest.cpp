// The thread feature made by the part's factory: a cosmetic result, the values written back by its
// build, its thread volume, the part's last values for the next thread, and failed builds.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVIThread.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtThreadGeometry.h"

using namespace holefix;

namespace {

// Holds a 40 by 40 block with a finished 8.5 hole through it and the three faces a tap needs. The
// handles are declared after the part, so they are released before it is destroyed.
struct TapPart {
  explicit TapPart(double iHeight) : part(40, iHeight) {
    hole = part.Hole(20, 20, 0, 8.5, iHeight);
    // The hole must be built first, because the faces picked below belong to its result.
    EXPECT_EQ("", UpdateKey(hole));
    // The wall is met at x = 20 + 4.25, half way up; the limit is the top face and the bottom the
    // face at z = 0, both picked at a corner clear of the hole.
    support = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, iHeight / 2), 2);
    limit = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, iHeight), 2);
    bottom = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, 0), 2);
  }
  // Returns the thread set up but not built, so a caller can still change its depth or bottom
  // limit before the first update. Bottom type 2 also needs SetBottomLimit, which is left to the
  // caller.
  ZOVISpecObject_var Tap(double iDiameter, int iBottom) {
    ZOVISpecObject_var thread = part.PartFactory()->CreateThread(support, limit);
    ZOVIThread_var t(thread.get());
    EXPECT_TRUE(t != NULL_var);
    if (!t) return thread;
    t->SetDiameter(iDiameter);
    t->SetBottomType(iBottom);
    return thread;
  }
  HolePart part;
  ZOVISpecObject_var hole, support, limit, bottom;
};

// Reads one value through a getter of the thread. R lets getters with different return types
// through, and the double& parameter selects the right overload where a name also has a parameter
// version.
template <class R>
double Value(R (ZOVIThread::*iGet)(double&), const ZOVISpecObject_var& iThread) {
  // Starts at -1 so that a getter which writes nothing does not pass for a real value.
  double v = -1.0;
  (ZOVIThread_var(iThread.get()).get()->*iGet)(v);
  return v;
}

TEST(ThreadFeature, ATapKeepsTheSolidAndKnowsItsVolume) {
  const struct Case {
    const char* name;
    double height;
    int bottom;
    // The depth set before the build; outDepth is what the build leaves. They differ where the end
    // comes from a face or the support: 5 is set and 20 is read back.
    double depth;
    // Between radii 4.25 and 5 over 20 the volume is kPi * (25 - 18.0625) * 20 = 435.896. The
    // blind 12 adds a run-out narrowing from 5 to 4.25 over 0.75 * sqrt(3) = 1.299, which brings
    // 261.538 to 275.311.
    double outDepth, volume;
  } cases[] = {
      {"through, to the support's end", 20, 1, 5, 20, 435.896},
      {"through a block padded to 30", 30, 1, 5, 30, 653.844},
      {"blind 12 with its run-out", 20, 0, 12, 12, 275.311},
      {"up to the bottom face", 20, 2, 5, 20, 435.896},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TapPart p(c.height);
    // The block less its hole at radius 4.25, not 5: the thread must remove no material.
    const double solid = 1600 * c.height - c.height * kPi * 4.25 * 4.25;
    ZOVISpecObject_var thread = p.Tap(10, c.bottom);
    ZOVIThread_var t(thread.get());
    ASSERT_TRUE(t != NULL_var);
    t->SetDepth(c.depth);
    if (c.bottom == 2) t->SetBottomLimit(p.bottom);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
    ZOVBody* out = padfix::BodyOut(thread);
    ASSERT_TRUE(out);
    EXPECT_TRUE(padfix::IsValidSolid(out));
    EXPECT_NEAR(solid, padfix::Volume(out), 1e-3);
    // Six faces of the block and one hole wall; a thread cut into the solid would change the
    // count.
    EXPECT_EQ(7, padfix::Faces(out));
    // The thread has a result body of its own, even though its shape equals the hole's.
    EXPECT_NE(out, padfix::BodyOut(p.hole));
    int type = -1;
    t->GetThreadType(type);
    EXPECT_EQ(1, type);
    EXPECT_NEAR(c.outDepth, Value(&ZOVIThread::GetDepth, thread), 1e-9);
    EXPECT_NEAR(8.5, Value(&ZOVIThread::GetSupportDiameter, thread), 1e-9);
    EXPECT_NEAR(c.height, Value(&ZOVIThread::GetSupportDepth, thread), 1e-6);
    ZOVBody_var volume = t->CreateThreadBody();
    ASSERT_TRUE(volume != NULL_var);
    EXPECT_TRUE(padfix::IsValidSolid(volume.get()));
    EXPECT_NEAR(c.volume, padfix::Volume(volume.get()), 1e-3);
  }
}

// The tap's support is a face of the hole's result: it is found again when the hole is rebuilt,
// whether its depth is computed by the build (through all) or its block grows under it.
TEST(ThreadFeature, ATapFollowsItsHoleWhenTheHoleIsRebuilt) {
  const struct Case {
    const char* name;
    int limit;
    // The block's new height, or 0 to stop after the first build.
    double grownTo;
  } cases[] = {
      {"through all", ZOVPrtLimitUpThruNext, 0},
      {"up to last", ZOVPrtLimitUpToLast, 0},
      {"through all, the block padded to 30", ZOVPrtLimitUpThruNext, 30},
      {"blind 20, the block padded to 30", ZOVPrtLimitLength, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(40, 20);
    ZOVISpecObject_var hole = part.Hole(20, 20, 0, 8.5, 20);
    // The hole is created blind at 20, so the length case needs no further limit.
    if (c.limit != ZOVPrtLimitLength) {
      ASSERT_EQ(S_OK, H(hole)->SetLimit(c.limit, NULL_var));
    }
    ASSERT_EQ("", UpdateKey(hole));
    ZOVISpecObject_var thread = part.PartFactory()->CreateThread(
        ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, 10), 2),
        ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, 20), 2));
    ZOVIThread_var t(thread.get());
    ASSERT_TRUE(t != NULL_var);
    t->SetDiameter(10);
    t->SetBottomType(1);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
    // All cases start on a 20 high block, so they share the same first volume.
    EXPECT_NEAR(435.896, padfix::Volume(t->CreateThreadBody().get()), 1e-3);
    if (c.grownTo == 0) continue;
    ZOVIPad_var(part.block.get())->SetEndLength(c.grownTo);
    // Only the thread is updated; the checks below hold only if the new block height has reached
    // the hole and its wall as well.
    ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
    // The blind hole stays 20 deep in the taller block, while the other two follow it to 30. The
    // volumes expected are then 435.896 and 653.844.
    const double depth = c.limit == ZOVPrtLimitLength ? 20 : 30;
    EXPECT_NEAR(depth, Value(&ZOVIThread::GetDepth, thread), 1e-6);
    EXPECT_NEAR(kPi * (25 - 4.25 * 4.25) * depth, padfix::Volume(t->CreateThreadBody().get()), 1e-3);
    EXPECT_NEAR(1600 * 30 - kPi * 4.25 * 4.25 * depth, padfix::Volume(padfix::BodyOut(thread)), 1e-3);
  }
}

TEST(ThreadFeature, AShaftOnAStandardAndTheNextThreadStartsFromTheLast) {
  HolePart part(40, 20);
  ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 20));
  // A post of radius 5 standing on the block from z = 20 to 40; its side is the support and its
  // top the limit.
  padfix::Circle(disc, 20, 20, 5);
  ZOVISpecObject_var post = part.Pad(disc, 20);
  ASSERT_EQ("", UpdateKey(post));
  ZOVISpecObject_var support = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(25, 20, 30), 2);
  ZOVISpecObject_var limit = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(20, 20, 40), 2);
  const struct Case {
    const char* standard;
    // On a shaft the run-out widens from the internal radius 4.188 to 5 beyond depth 12, over
    // 0.812 * sqrt(3) = 1.406: 281.26 + 16.97 gives 298.228.
    double internal, volume;
    const char* description;
  } cases[] = {{"Metric_Thick_Pitch", 8.376, 298.228, "M10x1.5"}, {"", 8.376, 298.228, "M10x1.5"}};
  // The order of the rows matters: the second sets nothing and relies on what the first thread's
  // build left on the part.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    ZOVISpecObject_var thread = part.PartFactory()->CreateThread(support, limit);
    ZOVIThread_var t(thread.get());
    ASSERT_TRUE(t != NULL_var);
    // The part's last thread: depth 12, diameter 10, its standard and description.
    if (c.standard[0]) {
      t->SetDepth(12);
      // With the diameter at 0, the 10 checked after the update cannot come from a value set here.
      t->SetDiameter(0);
      t->SetStandard(c.standard);
    } else {
      EXPECT_NEAR(12.0, Value(&ZOVIThread::GetDepth, thread), 1e-9);
      EXPECT_NEAR(10.0, Value(&ZOVIThread::GetDiameter, thread), 1e-9);
    }
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
    int type = -1;
    t->GetThreadType(type);
    EXPECT_EQ(0, type);
    EXPECT_NEAR(10.0, Value(&ZOVIThread::GetDiameter, thread), 1e-9);
    EXPECT_NEAR(c.internal, Value(&ZOVIThread::GetInternalDiameter, thread), 1e-9);
    EXPECT_NEAR(1.5, Value(&ZOVIThread::GetPitch, thread), 1e-9);  // the standard's, then kept by the part
    ZOVUnicodeString description;
    t->GetDescription(description);
    EXPECT_EQ(c.description, description.str());
    EXPECT_NEAR(c.volume, padfix::Volume(t->CreateThreadBody().get()), 1e-3);
  }
}

TEST(ThreadFeature, AFailedBuildReportsItsKeyAndKeepsTheResult) {
  TapPart p(20);
  ZOVISpecObject_var thread = p.Tap(10, 1);
  ASSERT_EQ("", UpdateKey(thread));
  const double before = padfix::Volume(padfix::BodyOut(thread));
  ZOVIThread_var t(thread.get());
  const struct Case {
    const char* name;
    // Each undo must restore exactly what its change touched, since all cases share one thread.
    std::function<void()> change, undo;
    // The key UpdateKey returns for the failed build; a successful one returns an empty string.
    const char* key;
  } cases[] = {
      {"a tap no wider than its hole", [&] { t->SetDiameter(8.5); }, [&] { t->SetDiameter(10); }, "PrtThreadInp2"},
      {"no limit", [&] { t->SetLimit(NULL_var); }, [&] { t->SetLimit(p.limit); }, "PrtThreadInp8"},
      {"no support", [&] { t->SetSupport(NULL_var); }, [&] { t->SetSupport(p.support); }, "PrtThreadInp9"},
      {"up to a face without face", [&] { t->SetBottomType(2); }, [&] { t->SetBottomType(1); }, "PrtThreadInp19"},
      {"a support that is a plane", [&] { t->SetSupport(p.bottom); }, [&] { t->SetSupport(p.support); }, "PrtThreadInp1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(c.key, UpdateKey(thread));
    // The last good body must survive the failure.
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(thread)), 1e-6);
    c.undo();
    // The thread must build again here, or the next case would fail for the wrong reason.
    EXPECT_EQ("", UpdateKey(thread));
  }
  // An unknown bottom type is already refused by the setter, without a build.
  EXPECT_EQ(E_FAIL, t->SetBottomType(3));
}

}  // namespace

namespace {

TEST(ThreadFeature, TheComponentBodyUnitesTheThreadVolumes) {
  HolePart part(40, 20);
  ZOVListValZOVISpecObject_var threads;
  ZOVISpecObject_var last = part.block;
  // The centres are 20 apart and the threads reach radius 5, so the volumes span x 5 to 15 and 25
  // to 35 and never touch.
  for (double x : {10.0, 30.0}) {
    ZOVISpecObject_var hole = part.Hole(x, 20, 0, 8.5, 20);
    ASSERT_EQ("", UpdateKey(hole));
    ZOVISpecObject_var thread = part.PartFactory()->CreateThread(
        ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(x + 4.25, 20, 10), 2),
        ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(20, 5, 20), 2));
    ZOVIThread_var t(thread.get());
    ASSERT_TRUE(t != NULL_var);
    t->SetDiameter(10);
    t->SetBottomType(1);
    ASSERT_EQ("", UpdateKey(thread));
    threads.Append(thread);
    last = thread;
  }
  // The last thread's body carries both holes, each 20 deep, hence the factor 40.
  EXPECT_NEAR(32000 - 40 * kPi * 4.25 * 4.25, padfix::Volume(padfix::BodyOut(last)), 1e-3);
  ZOVBody_var both = ZOVPrtThreadGeometry::ComputeComponentBody(part.Factory(), threads);
  ASSERT_TRUE(both != NULL_var);
  EXPECT_TRUE(padfix::IsValidSolid(both.get()));
  // Disjoint volumes stay two separate solid cells in the one body.
  EXPECT_EQ(2, both->GetNbCells(3));
  EXPECT_NEAR(2 * 435.896, padfix::Volume(both.get()), 2e-3);
  ZOVListValZOVISpecObject_var one;
  one.Append(threads[1]);
  EXPECT_NEAR(435.896, padfix::Volume(ZOVPrtThreadGeometry::ComputeComponentBody(part.Factory(), one).get()), 1e-3);
  // An empty list gives no body rather than an empty one.
  EXPECT_TRUE(ZOVPrtThreadGeometry::ComputeComponentBody(part.Factory(), ZOVListValZOVISpecObject_var()) == NULL_var);
}

}  // namespace
