// The hole's depth limit: up to the next or last face of the solid, up to a plane (its depth written
// back into the depth parameter), and a hole that follows its face when the block grows.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVBRepDecode.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVReportConnexityError.h"

using namespace holefix;

namespace {

double Depth(const ZOVISpecObject_var& iHole) { return Limit(iHole)->GetLength(); }

TEST(HoleLimit, UpToNextStopsAtTheFirstFaceUpToLastGoesOn) {
  // Two plates: z in [0, 10] and [-30, -20], one body.
  const struct {
    int type;
    double removed, depth;
  } cases[] = {{ZOVPrtLimitUpToNext, 90 * kPi, 10}, {ZOVPrtLimitUpToLast, 180 * kPi, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    HolePart part(10);
    ZOVISpecObject_var lower = part.Pad(part.RectangleSketch(0, 0, 10, 10, -30), 10);
    ASSERT_EQ("", UpdateKey(lower));
    ZOVISpecObject_var hole = part.Hole(5, 5);
    H(hole)->SetDiameter(6);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(c.type, NULL_var));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(c.removed, padfix::Volume(padfix::BodyOut(lower)) - padfix::Volume(padfix::BodyOut(hole)), 1e-5);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
    EXPECT_NEAR(c.depth, Depth(hole), 1e-6);
  }
}

TEST(HoleLimit, UpToAPlaneWritesItsDepthBack) {
  // A d 4 hole from the top of a 20 mm block to the plane z = 2, 18 below: flat, then a 120 degree V
  // whose apex reaches the plane.
  const double v = 2.0 * std::tan(30.0 * kPi / 180.0);
  const struct {
    int bottom;
    double depth, removed;
  } cases[] = {{0, 18, 72 * kPi}, {1, 18 - v, 4 * kPi * (18 - v) + 4 * kPi * v / 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bottom);
    HolePart part(10, 20);
    ZOVISpecObject_var plane;
    ASSERT_EQ(S_OK, part.Sketch(ZOVMathPoint(0, 0, 2))->GetPlaneElement(plane));
    ZOVISpecObject_var hole = part.Hole(5, 5);
    H(hole)->SetDiameter(4);
    H(hole)->SetBottomType(c.bottom);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, plane));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(c.depth, Depth(hole), 1e-6);
    EXPECT_NEAR(c.removed, Removed(part, hole), 1e-5);
  }
}

// The depth up to a plane stops where the bottom first meets it: a tilted plane takes the rim's rise
// tan(a) D/2 for a flat bottom, and for a V bottom whichever of the tilt and the cone reaches it first;
// the limit's offset goes past the plane.
TEST(HoleLimit, UpToATiltedPlaneStopsWhereTheBottomMeetsIt) {
  const double r = 2.0, t30 = std::tan(30.0 * kPi / 180.0), t40 = std::tan(40.0 * kPi / 180.0);
  const struct {
    const char* name;
    double tilt;  // degrees about x, through the axis at z = 2
    int bottom;
    double offset, depth;
  } cases[] = {
      {"flat, square", 0, 0, 0, 18},
      {"flat, square, offset 1.5", 0, 0, 1.5, 19.5},
      {"flat, tilted 30", 30, 0, 0, 18 - r * t30},
      {"V 120, tilted 20: the cone", 20, 1, 0, 18 - r * t30},
      {"V 120, tilted 40: the tilt", 40, 1, 0, 18 - r * t40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10, 20);
    const double a = c.tilt * kPi / 180.0;
    ZOVISpecObject_var plane;
    ASSERT_EQ(S_OK, part.Sketch(ZOVMathPoint(5, 5, 2), ZOVMathVector(1, 0, 0), ZOVMathVector(0, std::cos(a), std::sin(a)))
                        ->GetPlaneElement(plane));
    ZOVISpecObject_var hole = part.Hole(5, 5);
    H(hole)->SetDiameter(2 * r);
    H(hole)->SetBottomType(c.bottom);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, plane));
    Limit(hole)->SetOffset(c.offset);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(c.depth, Depth(hole), 1e-6);
  }
}

// Up to a plane across the axis: exactly its distance from level 106 on; older holes measure to the
// plane moved by the length tolerance away from them.
TEST(HoleLimit, UpToAPlaneOlderHolesMeasureToThePlaneMovedByTheTolerance) {
  const struct {
    int level;
    double z;  // of the plane
    double depth;
  } cases[] = {{106, 4, 6}, {1000, 4, 6}, {105, 4, 6.001}, {6, 4, 6.001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, c.level);
    HolePart part(10);
    ZOVISpecObject_var plane;
    ASSERT_EQ(S_OK, part.Sketch(ZOVMathPoint(0, 0, c.z))->GetPlaneElement(plane));
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    H(hole)->SetDiameter(4);
    H(hole)->SetBottomType(0);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, plane));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(c.depth, Depth(hole), 1e-9);
    // The depth computed is kept in the cache; emptying it forgets it.
    ZOVIPrtHole_var priv(hole.get());
    priv->SetDepthCached(0);
    double depth = 0.0, cached = 0.0;
    ASSERT_EQ(S_OK, priv->ComputeUpToDepth(ZOVPrtLimitUpToPlane, 0, depth));
    EXPECT_NEAR(c.depth, depth, 1e-9);
    EXPECT_EQ(1, priv->IsDepthCached());
    EXPECT_EQ(S_OK, priv->GetCachedDepth(cached));
    EXPECT_NEAR(c.depth, cached, 1e-9);
    priv->SetDepthCached(0);
    EXPECT_EQ(E_FAIL, priv->GetCachedDepth(cached));
  }
}

// Up to a surface, a flat bottom stops where the drill's cylinder first meets the face, not where the
// axis does: a bar of radius 5 lying along x below the block, its axis at y = 8, z = -10, rises to
// z = -10 + sqrt(24) at the drill's rim (y = 7) and to z = -6 on the hole's axis. Holes from level
// 106 on measure the face itself; below, face by face, the face moved by the length tolerance away
// from the hole (a bar of radius 5 - 0.001).
TEST(HoleLimit, UpToACurvedFaceStopsWhereTheDrillFirstMeetsIt) {
  const double r = 2.0, kTol = 0.001;
  // A 120 degree V: the rim's depth less the cone (the tip where the rim meets the bar), raised to
  // where the axis meets the bar grown by the cone's slant reach s = D / (2 sin 120).
  const double cone = r * std::tan(30.0 * kPi / 180.0), s = 2 * r / (2 * std::sin(120.0 * kPi / 180.0));
  const double grown = s + 30 - std::sqrt((5 + s) * (5 + s) - 9) - cone;
  ASSERT_GT(grown, 30 - std::sqrt(24.0) - cone);
  const struct {
    const char* name;
    int level, bottom;
    double depth;
  } cases[] = {
      {"flat", 0, 0, 30 - std::sqrt(24.0)},
      {"flat, level 105", 105, 0, 30 - std::sqrt((5 - kTol) * (5 - kTol) - 1)},
      {"flat, level 106", 106, 0, 30 - std::sqrt(24.0)},
      {"V", 0, 1, grown},
      {"V, level 105", 105, 1, grown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, c.level);
    HolePart part(10, 20);
    ZOVISketch_var section = part.Sketch(ZOVMathPoint(-5, 8, -10), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(section, 0, 0, 5);
    ZOVISpecObject_var bar = part.Pad(section, 20);
    ASSERT_EQ("", UpdateKey(bar));
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(bar, ZOVMathPoint(5, 8, -5), 2);
    ASSERT_TRUE(face != NULL_var);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    H(hole)->SetDiameter(2 * r);
    H(hole)->SetBottomType(c.bottom);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToSurface, face));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(c.depth, Depth(hole), 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
  }
}

TEST(HoleLimit, TheHoleFollowsItsFaceWhenTheBlockGrows) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  H(hole)->SetDiameter(6);
  Limit(hole)->SetLength(4);
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_NEAR(36 * kPi, Removed(part, hole), 1e-6);
  ZOVIPad_var(part.block.get())->SetEndLength(15);
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  ZOVMathPoint origin;
  ZOVMathVector direction;
  H(hole)->GetOriginAndDirection(origin, direction);
  EXPECT_NEAR(15, origin.GetZ(), 1e-9);
  EXPECT_NEAR(-1, direction.GetZ(), 1e-12);
  // Still open at the top face: the block, the wall and the hole's bottom.
  ZOVBody* out = padfix::BodyOut(hole);
  EXPECT_NEAR(1500 - 36 * kPi, padfix::Volume(out), 1e-6);
  EXPECT_EQ(8, padfix::Faces(out));
  EXPECT_NEAR(15, padfix::Box(out)[5], 1e-9);
}

}  // namespace

namespace {

TEST(HoleLimit, AnUnchangedHoleIsNotBuiltAgain) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  H(hole)->SetType(2);
  H(hole)->SetLimit(ZOVPrtLimitUpToLast, NULL_var);
  ASSERT_EQ("", UpdateKey(hole));
  const int builds = padfix::BuildCount(hole);
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_EQ(builds, padfix::BuildCount(hole));
  EXPECT_EQ(1, hole->IsUpToDate(NULL_var));
}

}  // namespace

namespace {

TEST(HoleLimit, ATopLeftOpenIsCutAtTheFaceOfTheBodyBefore) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  H(hole)->SetType(2);
  H(hole)->SetDiameter(6);
  ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(8);
  ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDepth(5);
  ZOVIPrtSimpleLimit_var top(ZOVISpecAttrAccess_var(hole.get())->GetSpecObject(ZOVKeySetPym::GetKeyHoleEndLimit()).get());
  ASSERT_TRUE(top != NULL_var);
  ASSERT_EQ(S_OK, top->SetLimitType(1));
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  EXPECT_NEAR(125 * kPi, Removed(part, hole), 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
}

}  // namespace

// The length of a depth limit that is no blind depth is reset; a blind hole keeps its length.
TEST(HoleLimit, ResettingTheLimitLengthTouchesOnlyALimitWithAType) {
  for (int type : {0, static_cast<int>(ZOVPrtLimitUpToLast)}) {
    SCOPED_TRACE(type);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(type, NULL_var));
    ZOVISpecObject_var limit;
    H(hole)->GetLimit(limit);
    ZOVISpecAttrAccess_var access(limit.get());
    ASSERT_TRUE(access != NULL_var);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleLimitLength();
    ASSERT_TRUE(access->TestAttributeValue(key));
    ZOVIPrtHole_var(hole.get())->ResetLimitLength();
    EXPECT_EQ(type == 0, access->TestAttributeValue(key) != 0);
  }
}

namespace {

// Up to a surface of several faces (the round face of a bar below the block, cut in two by a slot
// beside the block), each face meets the drill's cylinder and the nearest decides: a V bottom goes
// no shallower than its tip where the rim first meets the bar, z = -10 + sqrt(24), and as far as
// the bar grown by the cone's slant reach s = D / (2 sin 120) meets the axis. A flat bottom stops
// at the rim: from level 106 on on the faces themselves, at levels 102 to 105 on the faces moved
// by the length tolerance away from the hole (a bar of radius 4.999: two separate faces do not
// thicken as one skin).
TEST(HoleLimit, UpToSeveralFacesTheNearestFaceDecides) {
  const double r = 2.0, kTol = 0.001, cone = r * std::tan(30 * kPi / 180.0), s = 2 * r / (2 * std::sin(120 * kPi / 180.0));
  const double rim = 30 - std::sqrt(24.0) - cone, grown = s + 30 - std::sqrt((5 + s) * (5 + s) - 9) - cone;
  ASSERT_GT(grown, rim);
  const struct {
    const char* name;
    int level, bottom;
    double depth;
  } cases[] = {
      {"V", 0, 1, grown},
      {"flat, level 103", 103, 0, 30 - std::sqrt((5 - kTol) * (5 - kTol) - 1)},
      {"flat, level 106", 106, 0, 30 - std::sqrt(24.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10, 20);
    ZOVISketch_var section = part.Sketch(ZOVMathPoint(-5, 8, -10), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(section, 0, 0, 5);
    ZOVISpecObject_var bar = part.Pad(section, 20);
    ASSERT_EQ("", UpdateKey(bar));
    ZOVISpecObject_var slot = part.Pocket(part.RectangleSketch(12, 0, 14, 20, -10), 10, 10);
    ASSERT_EQ("", UpdateKey(slot));
    ZOVISpecObject_var faces = ZOVMfCreateBRepNearPoint(slot, ZOVMathPoint(5, 8, -5), 2);
    ASSERT_TRUE(faces != NULL_var);
    ZOVListPtrZOVCell cells;
    ZOVIMfBRep_var(faces.get())->ListCells(NULL_var, cells);
    for (ZOVCell* cell : cells) cell->Release();
    ASSERT_EQ(2, cells.Size());
    if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, c.level);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    H(hole)->SetDiameter(2 * r);
    H(hole)->SetBottomType(c.bottom);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToSurface, faces));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(c.depth, Depth(hole), 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
  }
}

}  // namespace

namespace {

// A hole whose bottom follows a plane gets the depth reached written back, unless its offset is set
// and driven by a relation reading the depth: writing would drive the offset in turn.
TEST(HoleLimit, ADepthDrivingTheOffsetIsNotWrittenBack) {
  for (bool drivenByDepth : {false, true}) {
    SCOPED_TRACE(drivenByDepth);
    HolePart part(10, 20);
    ZOVISpecObject_var plane;
    ASSERT_EQ(S_OK, part.Sketch(ZOVMathPoint(0, 0, 2))->GetPlaneElement(plane));
    ZOVISpecObject_var hole = part.Hole(5, 5);
    H(hole)->SetDiameter(4);
    H(hole)->SetBottomType(2);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, plane));
    ASSERT_EQ(S_OK, Limit(hole)->SetLength(10));
    ZOVIPrtLimit_var limit(Limit(hole).get());
    ASSERT_TRUE(limit != NULL_var);
    ASSERT_EQ(S_OK, limit->SetOffset(1));
    ZOVIVogParm_var offset, length;
    limit->GetOffsetParm(offset);
    Limit(hole)->GetLengthParm(length);
    ASSERT_TRUE(offset != NULL_var && length != NULL_var);
    ZOVIVogParm_var other = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(part.Container()))->CreateLength("Other", 10);
    ZOVIVogRelationFactory_var relations(static_cast<ZOVIContainer*>(part.Container()));
    ZOVListValZOVIVogParm_var inputs;
    inputs.Append(drivenByDepth ? length : other);
    ASSERT_TRUE(relations->CreateFormula("", "", "", offset.get(), inputs, "a1 - 9mm", nullptr, ZOVVog::True) != NULL_var);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    if (drivenByDepth)
      EXPECT_NEAR(10, Depth(hole), 1e-9);
    else
      EXPECT_GT(std::fabs(Depth(hole) - 10), 0.5);
  }
}


// A limit's element is read through what it decodes to: an edge reference that a later boss cut
// into two pieces touching nowhere raises the connexity error naming the reference, and the hole
// up to it fails with that diagnostic, the boss's result untouched; the edge in one piece decodes to
// its edge (no surface to stop at), a face reference to its face (the hole stops there).
TEST(HoleLimit, AnElementDecodingIntoDisconnectedEdgesIsAConnexityError) {
  const struct {
    const char* name;
    ZOVMathPoint at;
    int dimension;
    int edges;  // the edges it decodes to, -1 for the connexity error
    const char* key;
    double removed;
  } cases[] = {
      {"an edge in two pieces", {10, 2, 10}, 1, -1, "nlsReportConnexityError_ERR_1002", 0},
      {"an edge in one piece", {12, 5, 12}, 1, 1, "TopOpInBadLimit", 0},
      {"the bottom face", {2, 2, 0}, 2, 0, "", 10 * kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10);
    ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(8, 4, 12, 6), 12);
    ASSERT_EQ("", UpdateKey(boss));
    const double before = padfix::Volume(padfix::BodyOut(boss));
    ZOVISpecObject_var element = ZOVMfCreateBRepNearPoint(boss, c.at, c.dimension);
    ASSERT_TRUE(element != NULL_var);
    for (const char* kind : {"ZOVEdge", "ZOVGeometry"}) {
      SCOPED_TRACE(kind);
      int edges = -2;
      ZOVReportConnexityError* connexity = nullptr;
      try {
        std::unique_ptr<ZOVListValZOVBaseUnknown_var> found(ZOVPrtListElementGeometries(element.get(), kind));
        edges = 0;
        for (int i = 1; i <= found->Size(); ++i) edges += dynamic_cast<ZOVEdge*>((*found)[i].get()) ? 1 : 0;
        if (std::string(kind) == "ZOVGeometry")  // cells of the reference's own dimension only
          for (int i = 1; i <= found->Size(); ++i)
            EXPECT_EQ(c.dimension, dynamic_cast<ZOVCell*>((*found)[i].get())->GetDimension());
      } catch (ZOVError* e) {
        connexity = dynamic_cast<ZOVReportConnexityError*>(e);
        if (connexity) {
          EXPECT_STREQ(nlsReportConnexityError_ERR_1002, connexity->GetNLSMessageId());
          ASSERT_EQ(1, connexity->GetList().Size());
          EXPECT_TRUE(ZOVISpecObject_var(connexity->GetList()[1].get()) == element);
          edges = -1;
        }
        e->Flush();
      }
      EXPECT_EQ(c.edges, edges);
    }
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(2, 2, 10), part.Face(2, 2, 10), NULL_var, 0);
    H(hole)->SetDiameter(2);
    ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToSurface, element));
    std::string diagnostic;
    EXPECT_EQ(c.key, UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(boss)), 1e-6);
    if (*c.key) continue;
    EXPECT_NEAR(c.removed, before - padfix::Volume(padfix::BodyOut(hole)), 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
  }
}

}  // namespace
