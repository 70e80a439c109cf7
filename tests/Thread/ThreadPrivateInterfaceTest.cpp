// The thread's private services: its placement read from its support and limit, its parameters and
// attributes, the support zone and the external skin of its thread body.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ThreadShaftFixture.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVHoleFixture.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIThread.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVMechModNames.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfBRepServices.h"
#include "ZOVUuid.h"

using namespace holefix;
using threadfix::BodiesIn;

namespace {

// A Ø10 thread 12 deep down the post from its top, and a tap through the Ø8.5 hole at (10, 10) of the
// block from its top.
struct Threads {
  Threads() {
    shaft = block.part.PartFactory()->CreateThread(block.support, block.limit);
    ZOVIThread_var s(shaft.get());
    s->SetDiameter(10);
    s->SetDepth(12);
    s->SetPitch(1.5);
    EXPECT_EQ("", UpdateKey(shaft));
    drill = block.part.Hole(10, 10, 0, 8.5, 20);
    EXPECT_EQ("", UpdateKey(drill));
    tap = block.part.PartFactory()->CreateThread(ZOVMfCreateBRepNearPoint(drill, ZOVMathPoint(14.25, 10, 10), 2),
                                                 ZOVMfCreateBRepNearPoint(drill, ZOVMathPoint(5, 5, 20), 2));
    ZOVIThread_var t(tap.get());
    t->SetDiameter(10);
    t->SetBottomType(1);
    t->SetPitch(1.5);
    EXPECT_EQ("", UpdateKey(tap));
  }
  threadfix::ShaftBlock block;
  ZOVISpecObject_var shaft, drill, tap;
};

ZOVIPrtThread_var Priv(const ZOVISpecObject_var& iThread) { return ZOVIPrtThread_var(iThread.get()); }

TEST(ThreadPrivateInterface, TheReadingsFollowTheSupportAndLimit) {
  Threads t;
  const struct Case {
    const char* name;
    ZOVISpecObject_var thread;
    int type;
    ZOVMathPoint position;
    double radius, length;
  } cases[] = {
      {"shaft", t.shaft, 0, ZOVMathPoint(20, 20, 40), 5, 20},
      {"tap", t.tap, 1, ZOVMathPoint(10, 10, 20), 4.25, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIPrtThread_var priv = Priv(c.thread);
    ASSERT_TRUE(priv != NULL_var);
    int type = -1;
    EXPECT_EQ(c.type, priv->GetThreadType(type));
    EXPECT_EQ(c.type, type);
    ZOVMathPoint p;
    priv->GetPositionPoint(p);
    EXPECT_NEAR(0.0, p.DistanceTo(c.position), 1e-6);
    ZOVMathVector axis(1, 0, 0), direction, radial;
    priv->GetAxisDirection(axis);
    EXPECT_NEAR(1.0, std::fabs(axis.GetZ()), 1e-9);
    // From the limit on the top down into the support.
    priv->GetThreadDirection(direction);
    EXPECT_NEAR(-1.0, direction.GetZ() / direction.Norm(), 1e-9);
    priv->GetRadialDirection(radial);
    EXPECT_NEAR(1.0, radial.Norm(), 1e-12);
    EXPECT_NEAR(0.0, radial * axis, 1e-9);
    double radius = 0, height = 0, length = 0;
    priv->GetSupportRadiusAtPosition(radius);
    EXPECT_NEAR(c.radius, radius, 1e-9);
    priv->GetSupportHeight(height);
    EXPECT_NEAR(20.0, height, 1e-6);
    priv->GetSupportLength(length);
    EXPECT_NEAR(c.length, length, 1e-6);
    int on = -1;
    priv->CheckThreadOnSupport(on);
    EXPECT_EQ(1, on);
  }
}

// The planes across the axis at the thread's start and end are cut with the support: a thread
// turned away from its support meets it with neither; one running past the support's end still
// starts on it; a depth up to a bottom is not looked at.
TEST(ThreadPrivateInterface, AThreadOffItsSupportIsFound) {
  Threads t;
  const struct Case {
    const char* name;
    int reverse;
    double depth;
    int bottomType, on;
  } cases[] = {
      {"down the post", 0, 12, 0, 1},
      {"past the post's foot", 0, 30, 0, 1},
      {"turned away from the post", 1, 12, 0, 0},
      {"turned away, up to the support's end", 1, 12, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIThread_var thread(t.shaft.get());
    thread->SetDirection(c.reverse);
    thread->SetDepth(c.depth);
    thread->SetBottomType(c.bottomType);
    int on = -1;
    Priv(t.shaft)->CheckThreadOnSupport(on);
    EXPECT_EQ(c.on, on);
    // The support's extent along the thread is the post's height whichever way the thread runs.
    double height = 0;
    Priv(t.shaft)->GetSupportHeight(height);
    EXPECT_NEAR(20.0, height, 1e-6);
  }
}

TEST(ThreadPrivateInterface, ParametersAndAttributes) {
  Threads t;
  ZOVIPrtThread_var priv = Priv(t.shaft);
  double value = 0;
  priv->GetSupportDiameter(value);
  EXPECT_NEAR(10.0, value, 1e-9);
  priv->GetSupportDepth(value);
  EXPECT_NEAR(20.0, value, 1e-9);
  priv->SetSupportDepth(18);
  priv->GetSupportDepth(value);
  EXPECT_NEAR(18.0, value, 1e-9);
  ZOVIVogParm_var parm;
  priv->GetSupportDiameter(parm);
  EXPECT_TRUE(parm != NULL_var);
  priv->GetInternalDiameter(value);
  EXPECT_NEAR(9.0, value, 1e-9);

  // Standard types: only known names are taken; none zeroes the internal diameter.
  const struct Case {
    const char* type;
    const char* after;
  } cases[] = {
      {"Metric_Thick_Pitch", "Metric_Thick_Pitch"},
      {"NoSuchStandard", "Metric_Thick_Pitch"},
      {"Metric_Thin_Pitch", "Metric_Thin_Pitch"},
      {"No_Std", "No_Std"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(S_OK, priv->SetStandardType(c.type));
    ZOVUnicodeString type;
    priv->GetStandardType(type);
    EXPECT_EQ(c.after, std::string(type.str()));
  }
  priv->GetInternalDiameter(value);
  EXPECT_EQ(0.0, value);

  bool left = true;
  priv->GetRotationSide(left);
  EXPECT_FALSE(left);
  priv->SetRotationSide(true);
  priv->GetRotationSide(left);
  EXPECT_TRUE(left);
  int side = 0;
  ZOVIThread_var(t.shaft.get())->GetSide(side);
  EXPECT_EQ(1, side);

  int context = 7;
  priv->GetContext(context);
  EXPECT_EQ(7, context);  // none stored
  priv->SetContext(4);
  priv->GetContext(context);
  EXPECT_EQ(4, context);
  unsigned char explicitType = 1;
  priv->GetExplicitPolarity(explicitType);
  EXPECT_EQ(0, explicitType);

  EXPECT_EQ(E_FAIL, priv->SetVisuUuid(nullptr));
  std::unique_ptr<ZOVUuid> none(priv->GetVisuUuid());
  EXPECT_FALSE(none);
  ZOVUuid id = ZOVUuid::Generate();
  EXPECT_EQ(S_OK, priv->SetVisuUuid(&id));
  std::unique_ptr<ZOVUuid> back(priv->GetVisuUuid());
  ASSERT_TRUE(back);
  EXPECT_EQ(std::string(id.ToText().str()), std::string(back->ToText().str()));
  priv->RemoveVisuUuid();
  back.reset(priv->GetVisuUuid());
  EXPECT_FALSE(back);
}

TEST(ThreadPrivateInterface, TheSupportZoneIsTheSolidOverTheThreadDepth) {
  Threads t;
  ZOVGeoFactory* factory = t.block.part.Factory();
  ZOVBody_var zone;
  ASSERT_EQ(S_OK, Priv(t.shaft)->CreateSupportZoneBody(zone));
  ASSERT_TRUE(zone != NULL_var);
  EXPECT_NEAR(kPi * 25 * 12, ZOVDynMassProperties3D(zone.get()).GetVolume(), 1e-3);
  const ZOVMathBox box = zone->GetBoundingBox();
  EXPECT_NEAR(28.0, box.GetLow().GetZ(), 1e-6);
  EXPECT_NEAR(40.0, box.GetHigh().GetZ(), 1e-6);
  factory->Remove(zone.get());
  // A tap has none.
  EXPECT_EQ(E_FAIL, Priv(t.tap)->CreateSupportZoneBody(zone));
  EXPECT_TRUE(zone == NULL_var);
}

TEST(ThreadPrivateInterface, TheExternalSkinLeavesOnlyItselfInTheFactory) {
  Threads t;
  ZOVGeoFactory* factory = t.block.part.Factory();
  for (const ZOVISpecObject_var& thread : {t.shaft, t.tap}) {
    SCOPED_TRACE(thread == t.shaft ? "shaft" : "tap");
    ZOVIPrtThread_var priv = Priv(thread);
    const int before = BodiesIn(factory);
    ZOVBody_var body, relimited, skin;
    ZOVFace_var face;
    priv->CreateThreadBody(body, 0);
    ASSERT_TRUE(body != NULL_var);
    priv->RelimitByTool(body, relimited);
    ASSERT_TRUE(relimited != NULL_var);
    priv->CreateExternalSkin(relimited, skin, face, 0);
    ASSERT_TRUE(skin != NULL_var);
    ZOVListPtrZOVFace faces;
    EXPECT_EQ(S_OK, priv->GetSkinFaces(&faces));
    if (thread == t.shaft) {
      // The minor diameter's cylinder over 12, the run-out cone (slant 1) and the end ring to the support.
      EXPECT_EQ(3, skin->GetNbCells(2));
      EXPECT_NEAR(2 * kPi * 4.5 * 12 + kPi * 9.5 + kPi * (25 - 4.5 * 4.5), ZOVDynMassProperties3D(skin.get()).GetWetArea(),
                  1e-3);
      ASSERT_TRUE(face != NULL_var);
      EXPECT_NEAR(kPi * (25 - 4.5 * 4.5), face->GetArea(), 1e-6);
      EXPECT_EQ(1, faces.Size());
    } else {
      // Through the block: the nominal diameter's cylinder alone, no end ring.
      EXPECT_EQ(1, skin->GetNbCells(2));
      EXPECT_NEAR(2 * kPi * 5 * 20, ZOVDynMassProperties3D(skin.get()).GetWetArea(), 1e-3);
      EXPECT_TRUE(face == NULL_var);
      EXPECT_EQ(0, faces.Size());
    }
    EXPECT_EQ(E_FAIL, priv->GetSkinFaces(nullptr));
    // No view asked: no view edges, whatever the thread body's profile.
    ZOVListPtrZOVEdge firstEdges, secondEdges;
    EXPECT_EQ(S_OK, priv->GetFirstEdges(&firstEdges));
    EXPECT_EQ(S_OK, priv->GetSecondEdges(&secondEdges));
    EXPECT_EQ(0, firstEdges.Size());
    EXPECT_EQ(0, secondEdges.Size());
    EXPECT_EQ(E_FAIL, priv->GetFirstEdges(nullptr));
    // The thread body, its relimitation and the journal are gone.
    EXPECT_TRUE(priv->GetJournal() == nullptr);
    EXPECT_EQ(before + 1, BodiesIn(factory));
    factory->Remove(skin.get());
  }
}

TEST(ThreadPrivateInterface, AFrontViewShowsTheMinorDiameterLinesOnItsSide) {
  Threads t;
  ZOVIPrtThread_var priv = Priv(t.shaft);
  // The view holds the post's axis (20, 20, z) and looks from -y.
  ZOVMathPlane front(ZOVMathPoint(0, 20, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVRawCollPV planes;
  planes.Append(&front);
  ASSERT_EQ(S_OK, priv->CheckViewPlane(&planes, nullptr));
  ZOVBody_var body, relimited, skin;
  ZOVFace_var face;
  priv->CreateThreadBody(body, 0);
  priv->RelimitByTool(body, relimited);
  priv->CreateExternalSkin(relimited, skin, face, 0);
  ASSERT_TRUE(skin != NULL_var);
  ZOVListPtrZOVEdge first, second;
  ASSERT_EQ(S_OK, priv->GetFirstEdges(&first));
  ASSERT_EQ(S_OK, priv->GetSecondEdges(&second));
  // Minor diameter 9 (no standard): the lines x = 20 -+ 4.5 over the depth 12 from the top, on the
  // thread's cylinder of diameter 10 where it faces the viewer.
  ASSERT_EQ(2, first.Size());
  const double depthIn = std::sqrt(25.0 - 4.5 * 4.5);
  double xs[2];
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    const ZOVMathPoint p1 = first[i]->GetVertex(0)->GetPoint()->GetMathPoint();
    const ZOVMathPoint p2 = first[i]->GetVertex(1)->GetPoint()->GetMathPoint();
    EXPECT_NEAR(12.0, p1.DistanceTo(p2), 1e-3);
    EXPECT_NEAR(34.0, (p1.GetZ() + p2.GetZ()) / 2, 1e-3);
    EXPECT_NEAR(20.0 - depthIn, p1.GetY(), 1e-2);
    EXPECT_NEAR(p1.GetX(), p2.GetX(), 1e-6);
    xs[i - 1] = p1.GetX();
  }
  EXPECT_NEAR(9.0, std::fabs(xs[0] - xs[1]), 1e-3);
  EXPECT_NEAR(40.0, xs[0] + xs[1], 1e-3);
  // The end line is kept only for a six-faced relimited thread body.
  EXPECT_EQ(0, second.Size());
  // A view across the axis shows nothing: the edges of the last view stay.
  ZOVMathPlane top(ZOVMathPoint(0, 0, 40), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVRawCollPV across;
  across.Append(&top);
  EXPECT_EQ(E_FAIL, priv->CheckViewPlane(&across, nullptr));
  t.block.part.Factory()->Remove(skin.get());
}

TEST(ThreadPrivateInterface, DepthFromTheBottomAndTheBottomPlane) {
  Threads t;
  ZOVIPrtThread_var priv = Priv(t.shaft);
  ZOVIThread_var thread(t.shaft.get());
  double depth = 0;
  EXPECT_EQ(1, priv->ComputeDepthFromBottomLimit());  // depth given: unchanged
  thread->GetDepth(depth);
  EXPECT_NEAR(12.0, depth, 1e-9);
  EXPECT_EQ(1, priv->CheckBottomLimitPlane(nullptr));
  thread->SetBottomType(1);
  EXPECT_EQ(S_OK, priv->ComputeDepthFromBottomLimit());
  thread->GetDepth(depth);
  EXPECT_NEAR(20.0, depth, 1e-9);
  // Up to the block's top (parallel to the limit, 20 below it) or its side (not normal to the axis).
  thread->SetBottomType(2);
  thread->SetBottomLimit(ZOVMfCreateBRepNearPoint(t.block.post, ZOVMathPoint(35, 35, 20), 2));
  EXPECT_EQ(S_OK, priv->CheckBottomLimitPlane(nullptr));
  EXPECT_EQ(S_OK, priv->ComputeDepthFromBottomLimit());
  thread->GetDepth(depth);
  EXPECT_NEAR(20.0, depth, 1e-9);
  thread->SetBottomLimit(ZOVMfCreateBRepNearPoint(t.block.post, ZOVMathPoint(40, 20, 10), 2));
  EXPECT_EQ(E_FAIL, priv->CheckBottomLimitPlane(nullptr));
  // A plane feature is planar by its own geometry: across the axis 12 below the limit, or along it.
  ZOVBaseUnknown* container = static_cast<ZOVIContainer*>(t.block.part.Container());
  ZOVGeoFactory* factory = t.block.part.Factory();
  const struct {
    const char* name;
    ZOVMathVector normal;
    HRESULT check;
  } planes[] = {{"across the axis", ZOVMathVector(0, 0, 1), S_OK}, {"along the axis", ZOVMathVector(1, 0, 0), E_FAIL}};
  for (const auto& c : planes) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var datum = ZOVLudDatumElements::CreatePlane(container, factory, ZOVMathPoint(20, 20, 28), c.normal, 50.0);
    ASSERT_TRUE(datum != NULL_var);
    thread->SetBottomLimit(datum);
    EXPECT_EQ(c.check, priv->CheckBottomLimitPlane(nullptr));
    thread->SetDepth(5);
    EXPECT_EQ(S_OK, priv->ComputeDepthFromBottomLimit());
    thread->GetDepth(depth);
    if (c.check == S_OK) EXPECT_NEAR(12.0, depth, 1e-9);
  }
}

TEST(ThreadPrivateInterface, InARemovingBodyAShaftThreadIsATapAndATapAThread) {
  Threads t;
  ZOVIMechanicalTool_var body(t.block.post->GetFather().get());
  ASSERT_TRUE(body != NULL_var);
  ASSERT_EQ(S_OK, body->SetPolarity(PrtRemove));
  const struct Case {
    const char* name;
    ZOVISpecObject_var thread;
    int type;
  } cases[] = {{"shaft", t.shaft, 1}, {"tap", t.tap, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIPrtThread_var priv = Priv(c.thread);
    priv->ComputeThreadType();
    int type = -1;
    EXPECT_EQ(c.type, priv->GetThreadType(type));
    ZOVIThread_var thread(c.thread.get());
    thread->GetType(type);
    EXPECT_EQ(c.type, type);
  }
  // An explicit type stays whatever the body.
  ZOVIThread_var(t.shaft.get())->SetType(0);
  Priv(t.shaft)->ComputeThreadType();
  int type = -1;
  EXPECT_EQ(0, Priv(t.shaft)->GetThreadType(type));
}

TEST(ThreadPrivateInterface, NoViewPlaneIsAnswered) {
  Threads t;
  ZOVISpecObject_var fresh = t.block.part.PartFactory()->CreateThread(t.block.support, t.block.limit);
  ZOVRawCollPV none;
  for (const ZOVISpecObject_var& thread : {t.shaft, fresh}) {
    EXPECT_EQ(S_OK, Priv(thread)->CheckViewPlane(nullptr, nullptr));
    EXPECT_EQ(S_OK, Priv(thread)->CheckViewPlane(&none, nullptr));
  }
}

// The view planes are checked against the support's axis, built thread or not: a plane holding
// the post's axis answers, a plane across it does not, and a turn given with the list counts first.
TEST(ThreadPrivateInterface, AViewPlaneAnswersWhenItHoldsTheSupportsAxis) {
  Threads t;
  ZOVISpecObject_var fresh = t.block.part.PartFactory()->CreateThread(t.block.support, t.block.limit);
  ZOVMathPlane front(ZOVMathPoint(0, 20, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVMathPlane top(ZOVMathPoint(0, 0, 40), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVMathTransformation turn =
      ZOVMathTransformation::Rotation(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0)), M_PI / 2);
  const struct {
    const char* name;
    const ZOVMathPlane* plane;
    const ZOVMathTransformation* extra;
    HRESULT expected;
  } cases[] = {
      {"a front view", &front, nullptr, S_OK},
      {"a top view", &top, nullptr, E_FAIL},
      {"a top view of the turned thread", &top, &turn, S_OK},
      {"a front view of the turned thread", &front, &turn, E_FAIL},
  };
  for (const ZOVISpecObject_var& thread : {t.shaft, fresh})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      ZOVRawCollPV planes;
      planes.Append(const_cast<ZOVMathPlane*>(c.plane));
      EXPECT_EQ(c.expected, Priv(thread)->CheckViewPlane(&planes, c.extra));
    }
}

}  // namespace

namespace {
// The support's own bodies, and the area of their faces.
std::vector<ZOVBody_var> OwnBodies(const ZOVISpecObject_var& iSupport, double& oArea) {
  std::vector<ZOVBody_var> out;
  oArea = 0.0;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(iSupport->GetImplementationValue("ZOVBody"));
  for (int i = 1; list && i <= list->Size(); ++i)
    if (auto* body = dynamic_cast<ZOVBody*>((*list)[i].get())) {
      out.push_back(body);
      for (int k = 1; k <= body->GetNbCells(2); ++k) oArea += static_cast<ZOVFace*>(body->GetCell(2, k))->GetArea();
    }
  return out;
}
}  // namespace

// The tap reads its hole's side through the support reference's own body: its readings leave the
// factory as they found it, that body in it; once the hole is made shallower the reference's body is
// the new side and the support's extent follows it.
TEST(ThreadPrivateInterface, TheTapReadsItsHolesSideThroughTheSupportsOwnBody) {
  Threads t;
  ZOVISpecObject_var support;
  ZOVIThread_var(t.tap.get())->GetSupport(support);
  ASSERT_TRUE(support != NULL_var);
  ZOVGeoFactory* factory = padfix::BodyOut(t.drill)->GetFactory();
  ZOVIPrtThread_var priv = Priv(t.tap);
  double area = 0.0;
  std::vector<ZOVBody_var> own = OwnBodies(support, area);
  ASSERT_EQ(1u, own.size());
  EXPECT_NEAR(2 * M_PI * 4.25 * 20, area, 1e-6);
  const int before = BodiesIn(factory);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    priv->ComputeThreadType();
    int type = -1;
    EXPECT_EQ(1, priv->GetThreadType(type));
    priv->ComputeHeightAndMinAndMax();
    double height = 0.0;
    priv->GetSupportHeight(height);
    EXPECT_NEAR(20.0, height, 1e-6);
    int on = -1;
    priv->CheckThreadOnSupport(on);
    EXPECT_EQ(1, on);
    EXPECT_EQ(before, BodiesIn(factory)) << "no stray bodies";
    EXPECT_EQ(1, factory->Contains(own[0].get())) << "the reference keeps its body";
  }
  ZOVISpecObject_var limit;
  H(t.drill)->GetLimit(limit);
  ZOVIHoleLimit_var(limit.get())->SetLength(12);
  ASSERT_EQ("", UpdateKey(t.drill));
  std::vector<ZOVBody_var> rebuilt = OwnBodies(support, area);
  ASSERT_EQ(1u, rebuilt.size());
  EXPECT_NE(own[0].get(), rebuilt[0].get());
  EXPECT_EQ(0, factory->Contains(own[0].get())) << "the former body left the factory";
  EXPECT_NEAR(2 * M_PI * 4.25 * 12, area, 1e-6);
  priv->ComputeHeightAndMinAndMax();
  double height = 0.0;
  priv->GetSupportHeight(height);
  EXPECT_NEAR(12.0, height, 1e-6);
  priv->ComputeThreadType();
  int type = -1;
  EXPECT_EQ(1, priv->GetThreadType(type));
}

// A plane feature limits a thread by its own plane: the readings are those of the post's top face.
TEST(ThreadPrivateInterface, APlaneFeatureLimitsByItsPlane) {
  Threads t;
  ZOVBaseUnknown* container = static_cast<ZOVIContainer*>(t.block.part.Container());
  ZOVISpecObject_var datum = ZOVLudDatumElements::CreatePlane(container, t.block.part.Factory(), ZOVMathPoint(0, 0, 40),
                                                              ZOVMathVector(0, 0, 1), 100.0);
  ASSERT_TRUE(datum != NULL_var);
  ZOVISpecObject_var thread = t.block.part.PartFactory()->CreateThread(t.block.support, datum);
  ASSERT_TRUE(thread != NULL_var);
  ZOVIThread_var(thread.get())->SetDepth(12);
  ZOVIPrtThread_var priv = Priv(thread);
  ZOVMathPoint p;
  priv->GetPositionPoint(p);
  EXPECT_NEAR(0.0, p.DistanceTo(ZOVMathPoint(20, 20, 40)), 1e-6);
  priv->ComputeThreadType();
  int type = -1;
  EXPECT_EQ(0, priv->GetThreadType(type));
  priv->ComputeHeightAndMinAndMax();
  double height = 0.0;
  priv->GetSupportHeight(height);
  EXPECT_NEAR(20.0, height, 1e-6);
  int on = -1;
  priv->CheckThreadOnSupport(on);
  EXPECT_EQ(1, on);
}
