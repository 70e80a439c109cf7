// The symbolic thread of a threaded hole: a solid of revolution filling the thread's zone to the
// thread diameter, with a 30 degree run-out to the drill when the thread stops short of the bottom.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVIDftGenView.h"
#include "ZOVIPrtHole.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVHoleFixture.h"
#include "../Boolean/BooleanFixture.h"

using namespace holefix;

namespace {

// A frustum of height h between radii R and r.
double Frustum(double h, double R, double r) { return kPi * h / 3.0 * (R * R + R * r + r * r); }

TEST(HoleThreadSymbol, TheThreadZoneItsRunOutAndItsStart) {
  const double runOut = std::sqrt(3.0) / 2.0;  // a 6 mm thread in a 5 mm drill
  const struct {
    const char* name;
    int type, mode;
    double threadDepth;
    double volume, top;  // top: the symbol's highest z (the block's top at 20)
  } cases[] = {
      {"short of the bottom", 0, 0, 12, kPi * 9 * 12 + Frustum(runOut, 3, 2.5), 20},
      {"to the bottom", 0, 0, 15, kPi * 9 * 15, 20},
      {"always four points", 0, 4, 12, kPi * 9 * 12, 20},
      {"no run-out", 0, 1, 12, kPi * 9 * 12, 20},
      // The section filled on its plane before it turns: the same zone.
      {"planar face", 0, 2, 12, kPi * 9 * 12 + Frustum(runOut, 3, 2.5), 20},
      // Below a counterbore 4 deep: 11 of thread reach the bottom.
      {"counterbored", 2, 0, 11, kPi * 9 * 11, 16},
      // Below a 90 degree countersink 2 deep: from 1.5 down, where the cone meets the thread diameter.
      {"countersunk", 3, 0, 12, kPi * 9 * 10.5 + Frustum(runOut, 3, 2.5), 18.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10, c.type, 5, 15);
    H(hole)->SetThreadType(1);
    H(hole)->SetThreadDiameter(6);
    H(hole)->SetThreadDepth(c.threadDepth);
    if (c.type == 2) {
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(9);
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDepth(4);
    }
    if (c.type == 3) {
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkMode(0);
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkDepth(2);
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkAngle(90);
    }
    ZOVIPrtHole_var priv(hole.get());
    ZOVBody_var symbol;
    priv->ComputeThreadSymbolicBody(symbol, NULL_var, c.mode);
    ASSERT_TRUE(symbol != NULL_var);
    EXPECT_TRUE(padfix::IsValidSolid(symbol.get()));
    EXPECT_NEAR(c.volume, padfix::Volume(symbol.get()), 1e-6);
    const std::vector<double> box = padfix::Box(symbol.get());
    EXPECT_NEAR(c.top, box[5], 1e-6);
    EXPECT_NEAR(7, box[0], 1e-6);  // the thread's radius around x = 10
    priv->CleanSymbolicData();
  }
}

TEST(HoleThreadSymbol, NoSymbolWithoutAThreadWiderThanTheDrillOrWithAFlatCountersink) {
  const struct {
    const char* name;
    int threaded;
    double threadDiameter, sinkAngle;
  } cases[] = {{"not threaded", 0, 6, 90}, {"as wide as the drill", 1, 5, 90}, {"narrower", 1, 4, 90}, {"flat countersink", 1, 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10, 3, 5, 15);
    H(hole)->SetThreadType(c.threaded);
    H(hole)->SetThreadDiameter(c.threadDiameter);
    H(hole)->SetThreadDepth(12);
    ZOVICounterSunkHole_var(hole.get())->SetCounterSunkMode(0);
    ZOVICounterSunkHole_var(hole.get())->SetCounterSunkDepth(2);
    ZOVICounterSunkHole_var(hole.get())->SetCounterSunkAngle(c.sinkAngle);
    ZOVBody_var symbol;
    ZOVIPrtHole_var(hole.get())->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
    EXPECT_TRUE(symbol == NULL_var);
  }
}

}  // namespace

#include "ZOVMathTransformation.h"

namespace {

// A drawing shows a tapped hole's thread in the views whose plane holds the hole's axis.
TEST(HoleThreadSymbol, AViewPlaneHoldsTheAxisOfATappedHole) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 5, 15);
  ZOVIPrtHole_var priv(hole.get());
  ZOVMathPlane front(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));  // holds z
  ZOVMathPlane top(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));    // normal to z
  ZOVRawCollPV planes;
  planes.Append(&top);
  EXPECT_EQ(E_FAIL, priv->CheckViewPlanes(&planes, nullptr));  // not threaded
  H(hole)->SetThreadType(1);
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(nullptr, nullptr));
  EXPECT_EQ(E_FAIL, priv->CheckViewPlanes(&planes, nullptr));
  planes.Append(&front);
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(&planes, nullptr));
  // The axis turned to x by a quarter turn about y lies in the top view.
  ZOVRawCollPV topOnly;
  topOnly.Append(&top);
  const ZOVMathTransformation turn(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0)), kPi / 2);
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(&topOnly, &turn));
}

}  // namespace

namespace {

// A tapped hole of drill 5 and thread 6, 15 deep, in a 20 mm block at (10, 10).
ZOVISpecObject_var TappedHole(HolePart& ioPart) {
  ZOVISpecObject_var hole = ioPart.Hole(10, 10, 0, 5, 15);
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDiameter(6);
  H(hole)->SetThreadDepth(15);
  return hole;
}

TEST(HoleThreadSymbol, TheSymbolInsideTheSolidTheHoleLiesIn) {
  HolePart part(20);
  ZOVISpecObject_var hole = TappedHole(part);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVIPrtHole_var priv(hole.get());
  ZOVBody_var symbol, relimited;
  priv->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
  ASSERT_TRUE(symbol != NULL_var);
  priv->RelimitBySolid(symbol, relimited, nullptr);
  ASSERT_TRUE(relimited != NULL_var);
  // The thread's material: the ring between drill and thread along the thread.
  EXPECT_NEAR(kPi * (9 - 6.25) * 15, padfix::Volume(relimited.get()), 1e-6);
  EXPECT_TRUE(part.Factory()->Contains(relimited.get()));
  const unsigned int tag = relimited->GetPersistentTag();
  priv->CleanSymbolicData();
  EXPECT_EQ(nullptr, part.Factory()->FindObjectFromTag(tag));
  // Nothing to relimit gives nothing.
  priv->RelimitBySolid(ZOVBody_var(), relimited, nullptr);
  EXPECT_TRUE(relimited == NULL_var);
}

TEST(HoleThreadSymbol, TheSectionByTheSketchPlane) {
  HolePart part(20);
  ZOVISpecObject_var hole = TappedHole(part);
  ASSERT_EQ("", UpdateKey(hole));
  // A post of radius 3 rising to 30 beside the block crosses the sketch plane z = 20.
  ZOVISpecObject_var post = part.Post(40, 40, 3, 30);
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> shapes(ZOVIShapeFeatureBody_var(post.get())->GetShape(nullptr));
  ASSERT_EQ(1, shapes->Size());
  ZOVBody_var cylinder(dynamic_cast<ZOVBody*>((*shapes)[1].get()));
  ASSERT_TRUE(cylinder != NULL_var);
  ZOVIPrtHole_var priv(hole.get());
  ZOVBody_var section;
  priv->ComputeSketchPlaneSection(cylinder, section);
  ASSERT_TRUE(section != NULL_var);
  EXPECT_EQ(1, padfix::Faces(section.get()));
  EXPECT_NEAR(kPi * 9, ZOVDynMassProperties3D(section.get()).GetWetArea(), 1e-6);
  const std::vector<double> box = padfix::Box(section.get());
  EXPECT_NEAR(20, box[4], 1e-6);
  EXPECT_NEAR(20, box[5], 1e-6);
  EXPECT_NEAR(37, box[0], 1e-6);
  priv->CleanSymbolicData();
  EXPECT_FALSE(part.Factory()->Contains(section.get()));
}

}  // namespace

namespace {

class HoleThreadSymbolInBodies : public boolfix::BooleanPart {
 protected:
  // A tapped hole of drill 1 and thread 2, 8 deep, on the top of cube B at (7.5, 7.5).
  ZOVISpecObject_var TappedHoleInB() {
    Current(_bodyB);
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(_b, ZOVMathPoint(7.5, 7.5, 15), 2);
    ZOVISpecObject_var hole = _part.PartFactory()->CreateHole(ZOVMathPoint(7.5, 7.5, 15), face, NULL_var, 0);
    H(hole)->SetDiameter(1);
    Limit(hole)->SetLength(8);
    H(hole)->SetThreadType(1);
    H(hole)->SetThreadDiameter(2);
    H(hole)->SetThreadDepth(8);
    return hole;
  }
};

// A hole in a second body that an operation intersects with the main body: the symbol is kept
// where the operation's result is, not where the hole's own body is.
TEST_F(HoleThreadSymbolInBodies, TheSymbolInsideTheResultOfTheOperations) {
  TwoCubes();
  ZOVISpecObject_var hole = TappedHoleInB();
  ASSERT_EQ("", Update(hole));
  ZOVIPrtHole_var priv(hole.get());
  ZOVBody_var symbol, relimited;
  priv->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
  ASSERT_TRUE(symbol != NULL_var);
  // Alone in its body, the whole thread's material.
  priv->RelimitBySolid(symbol, relimited, nullptr);
  ASSERT_TRUE(relimited != NULL_var);
  EXPECT_NEAR(kPi * 0.75 * 8, padfix::Volume(relimited.get()), 1e-6);
  // Intersected with the cube below, what is left of it: from z = 10 down to 7.
  Current(MainBody());
  ZOVISpecObject_var common = Make(PrtIntersect, _bodyB);
  ASSERT_EQ("", Update(common));
  priv->RelimitBySolid(symbol, relimited, nullptr);
  ASSERT_TRUE(relimited != NULL_var);
  EXPECT_NEAR(kPi * 0.75 * 3, padfix::Volume(relimited.get()), 1e-6);
  priv->CleanSymbolicData();
}

// A drawing view listing the elements it is generated from.
class TstGenView : public virtual ZOVIDftGenView {
 public:
  HRESULT GetGeneratingElements(ZOVListValZOVBaseUnknown_var& oElements) override {
    for (const ZOVBaseUnknown_var& e : elements) oElements.Append(e);
    return S_OK;
  }
  ZOVListValZOVBaseUnknown_var elements;
};

// The thread tool here is the body the hole's result ends in, which no operation consumes: a view,
// whatever it lists, leaves the solid that body's current result.
TEST_F(HoleThreadSymbolInBodies, AViewLeavesTheSolidOfABodyNoOperationConsumes) {
  TwoCubes();
  ZOVISpecObject_var hole = TappedHoleInB();
  ASSERT_EQ("", Update(hole));
  Current(MainBody());
  ZOVISpecObject_var common = Make(PrtIntersect, _bodyB);
  ASSERT_EQ("", Update(common));
  // A block over the thread's side, padded after the operation.
  ZOVISpecObject_var block = Cube(8, 4);
  ASSERT_EQ("", Update(block));
  ZOVIPrtHole_var priv(hole.get());
  ZOVBody_var symbol, plain, viewed;
  priv->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
  ASSERT_TRUE(symbol != NULL_var);
  // Without a view, inside what the main body became: more than the operation's result holds.
  priv->RelimitBySolid(symbol, plain, nullptr);
  ASSERT_TRUE(plain != NULL_var);
  const double afterBlock = padfix::Volume(plain.get());
  EXPECT_GT(afterBlock, kPi * 0.75 * 3 + 1e-3) << afterBlock;
  TstGenView* view = new TstGenView;
  view->elements.Append(ZOVBaseUnknown_var(_bodyB.get()));
  priv->RelimitBySolid(symbol, viewed, view);
  ASSERT_TRUE(viewed != NULL_var);
  EXPECT_NEAR(afterBlock, padfix::Volume(viewed.get()), 1e-6);
  // A view of something else changes nothing.
  view->elements.RemoveAll();
  view->elements.Append(ZOVBaseUnknown_var(_a.get()));
  priv->RelimitBySolid(symbol, viewed, view);
  ASSERT_TRUE(viewed != NULL_var);
  EXPECT_NEAR(afterBlock, padfix::Volume(viewed.get()), 1e-6);
  view->Release();
  priv->CleanSymbolicData();
}

}  // namespace

#include "ZOVILudFactory.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIVogParmFactory.h"

namespace {

// A quarter turn of the part's body about an axis through the origin, added after what is there.
ZOVISpecObject_var QuarterTurn(HolePart& iPart, const ZOVMathVector& iAxis) {
  ZOVILudFactory_var lud(static_cast<ZOVIContainer*>(iPart.Container()));
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(iPart.Container()));
  return iPart.PartFactory()->CreateRotate(
      NULL_var, ZOVBaseUnknown_var(lud->CreateReference(1, {}, {iAxis.GetX(), iAxis.GetY(), iAxis.GetZ()}, {}).get()),
      parms->CreateAngle("Angle", 90));
}

// A feature after the hole that turns it turns the axis the views are checked against.
TEST(HoleThreadSymbol, TheViewsHoldTheAxisWhereTheFeaturesAfterTheHoleTurnIt) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 5, 15);
  H(hole)->SetThreadType(1);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVIPrtHole_var priv(hole.get());
  ZOVMathPlane top(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));   // normal to z
  ZOVMathPlane side(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));  // normal to x
  ZOVRawCollPV topOnly, sideOnly;
  topOnly.Append(&top);
  sideOnly.Append(&side);
  ZOVMathTransformation t;
  ZOVIMechanicalTool_var tool;
  EXPECT_EQ(S_OK, priv->GetFeatureTransformationAndTool(t, tool));
  EXPECT_TRUE(t.IsIdentity());
  EXPECT_EQ(E_FAIL, priv->CheckViewPlanes(&topOnly, nullptr));
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(&sideOnly, nullptr));

  // A quarter turn of the body about y: the axis runs along x.
  ZOVISpecObject_var turn = QuarterTurn(part, ZOVMathVector(0, 1, 0));
  ASSERT_TRUE(turn != NULL_var);
  ASSERT_EQ("", UpdateKey(turn));
  EXPECT_EQ(S_OK, priv->CheckViewPlanes(&topOnly, nullptr));
  EXPECT_EQ(E_FAIL, priv->CheckViewPlanes(&sideOnly, nullptr));
  // With the body it lies in.
  EXPECT_EQ(S_OK, priv->GetFeatureTransformationAndTool(t, tool));
  EXPECT_FALSE(t.IsIdentity());
  EXPECT_TRUE(ZOVISpecObject_var(tool.get())->IsEqual(hole->GetFather().get()));
  EXPECT_NEAR(0, (t * ZOVMathVector(0, 0, 1) - ZOVMathVector(1, 0, 0)).Norm(), 1e-9);
  tool = NULL_var;

  EXPECT_EQ(E_FAIL, priv->GetPatternFaces(nullptr));
  ZOVListVal<ZOVFace_var> faces;
  EXPECT_EQ(S_OK, priv->GetPatternFaces(&faces));
  EXPECT_EQ(0, faces.Size());  // no pattern representation yet
}

}  // namespace

namespace {

class HoleThreadSymbolInRemovingBody : public HoleThreadSymbolInBodies {};

// A tapped hole in a removing body shows its thread only once a boolean puts that body to use.
TEST_F(HoleThreadSymbolInRemovingBody, TheSymbolWaitsForTheBooleanThatConsumesTheBody) {
  TwoCubes(PrtRemove);
  ZOVISpecObject_var hole = TappedHoleInB();
  ASSERT_EQ("", Update(hole));
  ZOVIPrtHole_var priv(hole.get());
  const int before = _part.Factory()->GetNbObjects();
  ZOVBody_var symbol;
  priv->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
  EXPECT_TRUE(symbol == NULL_var);
  EXPECT_EQ(before, _part.Factory()->GetNbObjects());
  Current(MainBody());
  ZOVISpecObject_var cut = Make(strRemove, _bodyB);
  ASSERT_EQ("", Update(cut));
  priv->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
  ASSERT_TRUE(symbol != NULL_var);
  EXPECT_NEAR(kPi * 8, padfix::Volume(symbol.get()), 1e-6);
  priv->CleanSymbolicData();
}

}  // namespace

namespace {

// A tapped hole drilled at 30 degrees to its sketch's normal: its thread starts above the sketch
// plane by tan(30) Dt/2, so that the symbol covers the thread's whole tilted rim.
TEST(HoleThreadSymbol, ATiltedHolesThreadStartsWhereItsRimMeetsTheSketchPlane) {
  HolePart part(40, 20);
  ZOVISpecObject_var hole = part.Hole(20, 20, 0, 5, 15);
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDiameter(6);
  H(hole)->SetThreadDepth(15);
  ZOVIPrtHole_var priv(hole.get());
  ZOVBody_var symbol;
  priv->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
  ASSERT_TRUE(symbol != NULL_var);
  EXPECT_NEAR(kPi * 9 * 15, padfix::Volume(symbol.get()), 1e-6);  // along the normal: no correction
  priv->CleanSymbolicData();
  const double a = 30 * kPi / 180.0;
  ZOVISpecObject_var plane;
  ASSERT_EQ(S_OK, part.Sketch(ZOVMathPoint(20, 20, 2), ZOVMathVector(1, 0, 0), ZOVMathVector(0, std::cos(a), std::sin(a)))
                      ->GetPlaneElement(plane));
  ASSERT_EQ(S_OK, H(hole)->SetDirection(plane));
  priv->ComputeThreadSymbolicBody(symbol, NULL_var, 0);
  ASSERT_TRUE(symbol != NULL_var);
  EXPECT_TRUE(padfix::IsValidSolid(symbol.get()));
  EXPECT_NEAR(kPi * 9 * (15 + std::tan(a) * 3), padfix::Volume(symbol.get()), 1e-6);
  priv->CleanSymbolicData();
}

}  // namespace

namespace {

// With a thread bottom by support depth or plane, the thread runs the height of the element's faces:
// the hole's own wall makes it the hole's depth, a plain cylinder of the thread's diameter.
TEST(HoleThreadSymbol, TheThreadLengthReadFromAnElementsFaces) {
  const double full = kPi * 9 * 15, shortOne = kPi * 9 * 10 + Frustum(std::sqrt(3.0) / 2.0, 3, 2.5);
  const struct {
    const char* name;
    int bottom, mode;
    bool element;
    double volume;
  } cases[] = {
      {"no element", 1, 0, false, shortOne},
      {"a dimension bottom", 0, 0, true, shortOne},
      {"support depth", 1, 0, true, full},
      {"the last face's extent", 1, 3, true, full},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10, 0, 5, 15);
    H(hole)->SetThreadType(1);
    H(hole)->SetThreadDiameter(6);
    H(hole)->SetThreadDepth(10);
    ASSERT_EQ("", UpdateKey(hole));
    H(hole)->SetThreadBottomType(c.bottom);
    ZOVISpecObject_var wall;
    if (c.element) wall = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(12.5, 10, 10), 2);
    ZOVIPrtHole_var priv(hole.get());
    ZOVBody_var symbol;
    priv->ComputeThreadSymbolicBody(symbol, ZOVBaseUnknown_var(wall.get()), c.mode);
    ASSERT_TRUE(symbol != NULL_var);
    EXPECT_NEAR(c.volume, padfix::Volume(symbol.get()), 1e-6);
    priv->CleanSymbolicData();
  }
}

}  // namespace

#include "ZOVWeakRef.h"

namespace {

// The placement cache holds the body the hole lies in without keeping it, or the hole, alive; an
// edit after it was filled is seen.
TEST(HoleThreadSymbol, ThePlacementCacheKeepsNeitherHoleNorBodyAliveAndSeesEdits) {
  ZOVWeakRef hole, body;
  {
    HolePart part(20);
    ZOVISpecObject_var h = part.Hole(10, 10, 0, 5, 15);
    H(h)->SetThreadType(1);
    ASSERT_EQ("", UpdateKey(h));
    ZOVIPrtHole_var priv(h.get());
    ZOVMathTransformation t;
    ZOVIMechanicalTool_var tool;
    ASSERT_EQ(S_OK, priv->GetFeatureTransformationAndTool(t, tool));
    ASSERT_TRUE(tool != NULL_var);
    EXPECT_TRUE(t.IsIdentity());
    hole.Set(h.get());
    body.Set(tool.get());
    EXPECT_TRUE(ZOVISpecObject_var(tool.get())->IsEqual(h->GetFather().get()));
    const ULONG bodyRefs = tool->GetRefCount();
    tool = NULL_var;
    // Read again from the cache: the same tool, no reference kept by the hole.
    ASSERT_EQ(S_OK, priv->GetFeatureTransformationAndTool(t, tool));
    EXPECT_TRUE(ZOVISpecObject_var(tool.get())->IsEqual(h->GetFather().get()));
    EXPECT_EQ(bodyRefs, tool->GetRefCount());
    tool = NULL_var;

    // A turn added after the hole and built: the cached placement is stale and is read anew.
    ZOVISpecObject_var turn = QuarterTurn(part, ZOVMathVector(0, 0, 1));
    ASSERT_TRUE(turn != NULL_var);
    ASSERT_EQ("", UpdateKey(turn));
    ASSERT_EQ(S_OK, priv->GetFeatureTransformationAndTool(t, tool));
    EXPECT_NEAR(0, (t * ZOVMathVector(1, 0, 0) - ZOVMathVector(0, 1, 0)).Norm(), 1e-9);
    // Cleared, it is read anew too.
    priv->ResetThreadTool();
    ZOVMathTransformation again;
    ASSERT_EQ(S_OK, priv->GetFeatureTransformationAndTool(again, tool));
    EXPECT_NEAR(0, (again * ZOVMathVector(1, 0, 0) - ZOVMathVector(0, 1, 0)).Norm(), 1e-9);
    tool = NULL_var;
    EXPECT_FALSE(hole.IsExpired());
    EXPECT_FALSE(body.IsExpired());
  }
  // The part closed: the hole and its body went with it.
  EXPECT_TRUE(hole.IsExpired());
  EXPECT_TRUE(body.IsExpired());
}

}  // namespace
