// The thread's painter: what a thread offers with and without standard, which supports a thread or
// a tap accepts, and each name reaching its value.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "PainterFixture.h"
#include "ZOVIPrtThread.h"
#include "ZOVIThread.h"

using namespace holefix;

namespace {

using paintfix::Names;
using paintfix::Painter;

// Holes of the given diameters, 15 deep in a 60 x 60 x 20 block, a tap on each.
struct Taps {
  HolePart part{60, 20};
  std::vector<ZOVISpecObject_var> holes, taps;
  explicit Taps(const std::vector<double>& iDiameters) {
    for (double d : iDiameters) Add(d);
  }
  void Add(double iDiameter) {
    const double x = 10 + 15 * holes.size(), d = iDiameter;
    ZOVISpecObject_var hole = part.Hole(x, 10, 0, d, 15);
    EXPECT_EQ("", UpdateKey(hole));
    ZOVISpecObject_var support = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(x + d / 2, 10, 12), 2);
    ZOVISpecObject_var limit = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(x, 30, 20), 2);
    ZOVISpecObject_var tap = part.PartFactory()->CreateThread(support, limit);
    ZOVIThread_var(tap.get())->SetDiameter(d + 1.5);
    EXPECT_EQ("", UpdateKey(tap));
    holes.push_back(hole);
    taps.push_back(tap);
  }
  ZOVIThread_var T(int i) { return ZOVIThread_var(taps[i].get()); }
};

// A thread of its support's diameter on a post of each radius, beside the block.
std::vector<ZOVISpecObject_var> ShaftThreads(HolePart& ioPart, const std::vector<double>& iRadii) {
  std::vector<ZOVISpecObject_var> threads;
  double x = 10;
  for (double r : iRadii) {
    ZOVISpecObject_var post = ioPart.Post(x, 80, r, 10);
    ZOVISpecObject_var support = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(x + r, 80, 5), 2);
    ZOVISpecObject_var limit = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(x, 80, 10), 2);
    ZOVISpecObject_var thread = ioPart.PartFactory()->CreateThread(support, limit);
    ZOVIThread_var(thread.get())->SetDiameter(2 * r);
    EXPECT_EQ("", UpdateKey(thread));
    threads.push_back(thread);
    x += 20;
  }
  return threads;
}

template <class R>
double Value(R (ZOVIThread::*iGet)(double&), const ZOVIThread_var& iThread) {
  double v = -1.0;
  (iThread.get()->*iGet)(v);
  return v;
}

}  // namespace

// A tap of 10 without standard accepts a support of 8.5, not one of 10; a tap with a standard
// measures candidates against its size's nominal diameter.
TEST(PainterThread, ATapAcceptsSupportsNarrowerThanItsDiameter) {
  Taps t({8.5, 10, 8.5});
  t.T(0)->SetDiameter(10);
  ASSERT_EQ("", UpdateKey(t.taps[0]));
  EXPECT_TRUE(Painter(t.taps[0])->IsValidSourceFeature());
  EXPECT_FALSE(Painter(t.taps[0])->IsValidTargetFeature(t.taps[1]));
  EXPECT_TRUE(Painter(t.taps[0])->IsValidTargetFeature(t.taps[2]));
  EXPECT_FALSE(Painter(t.taps[0])->IsValidTargetFeature(t.holes[2]));  // no thread
  EXPECT_EQ(6, Painter(t.taps[0])->GetPaintableAttributes().Size());

  t.T(0)->SetStandard("Metric_Thick_Pitch");
  t.T(0)->SetDescription("M10x1.5");
  ASSERT_EQ("", UpdateKey(t.taps[0]));
  ZOVListValZOVUnicodeString offered = Painter(t.taps[0])->GetPaintableAttributes();
  EXPECT_EQ(5, offered.Size());
  for (int i = 1; i <= offered.Size(); ++i) EXPECT_NE(ZOVUnicodeString("Diameter"), offered[i]);
  EXPECT_TRUE(Painter(t.taps[0])->IsValidTargetFeature(t.taps[2]));
  EXPECT_FALSE(Painter(t.taps[0])->IsValidTargetFeature(t.taps[1]));
}

TEST(PainterThread, EveryOfferedNameReachesItsValue) {
  Taps t({8.5});
  ZOVIThread_var s = t.T(0);
  s->SetDiameter(10);
  s->SetPitch(1.25);
  s->SetSide(1);
  s->SetBottomType(0);
  s->SetDepth(9);
  ASSERT_EQ("", UpdateKey(t.taps[0]));
  t.Add(8.5);
  ZOVIThread_var target = t.T(1);
  ZOVListValZOVUnicodeString offered = Painter(t.taps[0])->GetPaintableAttributes();
  ASSERT_EQ(6, offered.Size());
  for (int i = 1; i <= offered.Size(); ++i) {
    ZOVListValZOVUnicodeString one;
    one.Append(offered[i]);
    Painter(t.taps[1])->Paint(t.taps[0], one);
  }
  EXPECT_NEAR(10, Value(&ZOVIThread::GetDiameter, target), 1e-9);
  EXPECT_NEAR(1.25, Value(&ZOVIThread::GetPitch, target), 1e-9);
  EXPECT_NEAR(9, Value(&ZOVIThread::GetDepth, target), 1e-9);
  int side = -1, bottom = -1;
  target->GetSide(side);
  target->GetBottomType(bottom);
  EXPECT_EQ(1, side);
  EXPECT_EQ(0, bottom);
  EXPECT_EQ("", UpdateKey(t.taps[1]));
}

// A thread on a shaft accepts a shaft of its own support diameter only.
TEST(PainterThread, AThreadOnAShaftAcceptsItsOwnSupportDiameter) {
  HolePart part(60, 10);
  std::vector<ZOVISpecObject_var> threads = ShaftThreads(part, {5, 5, 5.5});
  EXPECT_TRUE(Painter(threads[0])->IsValidTargetFeature(threads[1]));
  EXPECT_FALSE(Painter(threads[0])->IsValidTargetFeature(threads[2]));
}

// "StandardType" carries the standard and the size's description; the target's build then takes the
// size's values.
TEST(PainterThread, TheStandardTypeCarriesTheStandardAndTheDescription) {
  Taps t({8.5});
  t.T(0)->SetStandard("Metric_Thick_Pitch");
  t.T(0)->SetDescription("M10x1.5");
  ASSERT_EQ("", UpdateKey(t.taps[0]));
  t.Add(8.5);
  Painter(t.taps[1])->Paint(t.taps[0], Names({"StandardType"}));
  ZOVUnicodeString standard, description;
  t.T(1)->GetStandard(standard);
  t.T(1)->GetDescription(description);
  EXPECT_EQ("Metric_Thick_Pitch", standard.str());
  EXPECT_EQ("M10x1.5", description.str());
  EXPECT_EQ("", UpdateKey(t.taps[1]));
  EXPECT_NEAR(1.5, Value(&ZOVIThread::GetPitch, t.T(1)), 1e-9);
  EXPECT_NEAR(10, Value(&ZOVIThread::GetDiameter, t.T(1)), 1e-9);
}

// Support diameters are compared exactly: 10 and 10.0005 are two.
TEST(PainterThread, AThreadOnAShaftComparesSupportDiametersExactly) {
  HolePart part(60, 10);
  std::vector<ZOVISpecObject_var> threads = ShaftThreads(part, {5.0, 5.00025});
  EXPECT_FALSE(Painter(threads[0])->IsValidTargetFeature(threads[1]));
  EXPECT_TRUE(Painter(threads[0])->IsValidTargetFeature(threads[0]));
}

// "StandardType" sets the target's standard type and hands it the source's standard table; a
// depth up to the end of the support gives the target its own support's height.
TEST(PainterThread, TheStandardTableAndTheSupportHeightArePainted) {
  Taps t({8.5});
  t.T(0)->SetStandard("Metric_Thick_Pitch");
  t.T(0)->SetDescription("M10x1.5");
  t.T(0)->SetBottomType(1);
  ASSERT_EQ("", UpdateKey(t.taps[0]));
  ZOVISpecObject_var table;
  ZOVIPrtThread_var(t.taps[0].get())->GetStandardTable(table);
  ASSERT_TRUE(table != NULL_var);
  t.Add(8.5);
  Painter(t.taps[1])->Paint(t.taps[0], Names({"StandardType", "Thread_Thdepth"}));
  ZOVISpecObject_var painted;
  ZOVIPrtThread_var(t.taps[1].get())->GetStandardTable(painted);
  EXPECT_TRUE(painted.get() == table.get());
  ZOVUnicodeString type;
  ZOVIPrtThread_var(t.taps[1].get())->GetStandardType(type);
  EXPECT_EQ("Metric_Thick_Pitch", std::string(type.str()));
  double height = 0;
  ZOVIPrtThread_var(t.taps[1].get())->GetSupportHeight(height);
  EXPECT_NEAR(15.0, height, 1e-6);
  EXPECT_NEAR(height, Value(&ZOVIThread::GetDepth, t.T(1)), 1e-6);
}
