// What a new hole holds once the factory has valued it: its two limits, its knowledge parameters in
// the two storage forms, its direction element; and the elements a hole on a curved face leaves
// behind for its position sketch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FactoryFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVILudDirection.h"
#include "ZOVILudPlaneOnSurface.h"
#include "ZOVILudPointOnSurface.h"
#include "ZOVIMfGeom.h"
#include "ZOVIPad.h"
#include "ZOVLudDatumElements.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVPrtHoleDefaults.h"
#include "ZOVISketch.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogTypes.h"

namespace {

using holefix::H;
using holefix::HolePart;


bool IsChild(const ZOVISpecObject_var& iHole, ZOVBaseUnknown* iObject) {
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(iHole.get())->GetDirectChildren("", children);
  for (int i = 1; i <= children.Size(); ++i)
    if (children[i]->GetBaseObject() == iObject->GetBaseObject()) return true;
  return false;
}

// The two limits are the factory's, the start one valued from the defaults and held as children.
TEST(HoleValuation, TheLimitsAreMadeValuedAndHeld) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  ZOVISpecObject_var start = factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleStartLimit());
  ZOVISpecObject_var end = factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleEndLimit());
  ASSERT_TRUE(start != NULL_var);
  ASSERT_TRUE(end != NULL_var);
  EXPECT_TRUE(ZOVIHoleLimit_var(start.get()) != NULL_var);
  EXPECT_TRUE(ZOVIPrtSimpleLimit_var(end.get()) != NULL_var);
  EXPECT_TRUE(IsChild(hole, start.get()));
  EXPECT_TRUE(IsChild(hole, end.get()));
  EXPECT_NEAR(10.0, ZOVIHoleLimit_var(start.get())->GetLength(), 1e-9);
  int context = -1;
  ZOVISpecAttrAccess_var(hole.get())->GetIntegerValue(ZOVKeySetPym::GetKeyHoleContext(), context);
  EXPECT_EQ(0, context);
  // The sketch is the hole's, under its key.
  ZOVISpecObject_var sketch = factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleSketch());
  ASSERT_TRUE(sketch != NULL_var);
  EXPECT_TRUE(IsChild(hole, sketch.get()));
  // Drilled as valued: a hole of diameter 10 and depth 10 from the cube's top.
  ASSERT_EQ("", holefix::UpdateKey(hole));
  EXPECT_NEAR(8000.0 - 250.0 * holefix::kPi, padfix::Volume(padfix::BodyOut(hole)), 1e-3);
}

// The knowledge parameters in the two storage forms. Aggregated: objects under the older keys, the
// hole's children, the thread depth named "ThreadingDepth", and both descriptions. Literal: held in
// the "New" attributes (no child, nothing under the older keys), the thread depth named
// "ThreadDepth", no geometric description. The user access follows the thread standard and type.
TEST(HoleValuation, TheParametersFollowTheStorageFormAndTheThreadStandard) {
  const int RW = ZOVVogAccessReadWrite, RO = ZOVVogAccessReadOnly;
  struct Row {
    ZOVISpecAttrKey* older;
    ZOVISpecAttrKey* literal;  // null: the aggregated form only
    const char* aggregatedName;
    const char* literalName;
    int plainAccess, standardAccess;  // no table and type 0; a table and type 1
    double plainValue;                // < 0: a text
  };
  const Row rows[] = {
      {ZOVKeySetPym::GetKeyHoleDiameter(), ZOVKeySetPym::GetKeyHoleNewDiameter(), strDiameter, strDiameter, RW, RO, 10.0},
      {ZOVKeySetPym::GetKeyHoleThreadDepth(), ZOVKeySetPym::GetKeyHoleNewThreadDepth(), "ThreadingDepth", "ThreadDepth",
       RW, RW, 10.0},
      {ZOVKeySetPym::GetKeyHoleDiameterThread(), ZOVKeySetPym::GetKeyHoleNewDiameterThread(), strDiameterThread,
       strDiameterThread, RO, RO, 11.0},
      {ZOVKeySetPym::GetKeyHolePas(), ZOVKeySetPym::GetKeyHoleNewPas(), strPas, strPas, RO, RO, 1.0},
      {ZOVKeySetPym::GetKeyHoleThreadDescription(), ZOVKeySetPym::GetKeyHoleNewThreadDescription(),
       strThreadDescription, strThreadDescription, RO, RW, -1},
      {ZOVKeySetPym::GetKeyHoleGeometricDescription(), nullptr, strGeometricDescription, nullptr, RW, RW, -1},
  };
  for (int literal : {0, 1})
    for (bool standard : {false, true}) {
      SCOPED_TRACE(std::string(literal ? "literal" : "aggregated") + (standard ? ", thread table" : ""));
      ZOVPrtSwitchOverride form("prt_newlit_hole", literal);
      HolePart part(20);
      if (standard) {
        // The part's record: a threaded hole of a thread table, with its size.
        ZOVISpecObject_var first = part.Hole(5, 5);
        ZOVISpecAttrAccess_var record(ZOVPrtHoleDefaultsRecord(first).get());
        ASSERT_TRUE(record != NULL_var);
        record->SetInteger(record->GetAttrKey(strHole_ThreadType), 1);
        record->SetSpecObject(record->GetAttrKey(strHole_StandardTable), part.block.get(), 0);
        record->SetString(record->GetAttrKey(strHole_THDescription), "M6x1");
      }
      ZOVISpecObject_var hole = part.Hole(10, 10);
      ZOVISpecAttrAccess_var access(hole.get());
      for (const Row& row : rows) {
        SCOPED_TRACE(row.aggregatedName);
        ZOVIVogParm_var held = factoryfix::ParmUnder(hole, row.older);
        ZOVIVogParm_var parm;
        if (literal) {
          EXPECT_TRUE(held == NULL_var);
          if (!row.literal) continue;
          parm = ZOVVog_GetParm(access.get(), row.literal, 0);
          ASSERT_TRUE(parm != NULL_var);
          EXPECT_EQ(std::string(row.literalName), parm->GetName().ConvertToChar());
          EXPECT_FALSE(IsChild(hole, parm.get()));
        } else {
          parm = held;
          ASSERT_TRUE(parm != NULL_var);
          EXPECT_EQ(std::string(row.aggregatedName), parm->GetName().ConvertToChar());
          EXPECT_TRUE(IsChild(hole, parm.get()));
          if (row.literal) EXPECT_TRUE(ZOVVog_GetParm(access.get(), row.literal, 0) == NULL_var);
        }
        EXPECT_EQ(standard ? row.standardAccess : row.plainAccess, parm->GetAccessLevel());
        if (row.plainValue >= 0) {
          EXPECT_EQ(int(ZOVVogKindLength), parm->GetKnowledgeType()->GetTypeKind());
          if (!standard) EXPECT_NEAR(row.plainValue, ZOVIParmAsStored_var(parm.get())->ValueStored(), 1e-9);
        } else if (row.older == ZOVKeySetPym::GetKeyHoleThreadDescription()) {
          ZOVUnicodeString text("unread");
          ASSERT_EQ(S_OK, parm->GetValueAsString(text));
          EXPECT_EQ(standard ? "M6x1" : "", text.str());
        }
      }
      // The hole's readers find the same parameters.
      ZOVIVogParm_var diameter, threadDepth, description;
      H(hole)->GetDiameter(diameter);
      H(hole)->GetThreadDepth(threadDepth);
      ZOVIPrtThreadStandard_var(hole.get())->GetThreadDescription(description);
      ASSERT_TRUE(diameter != NULL_var && threadDepth != NULL_var && description != NULL_var);
      ZOVISpecAttrKey* d = literal ? ZOVKeySetPym::GetKeyHoleNewDiameter() : ZOVKeySetPym::GetKeyHoleDiameter();
      ZOVIVogParm_var expected = literal ? ZOVVog_GetParm(access.get(), d, 0) : factoryfix::ParmUnder(hole, d);
      EXPECT_EQ(expected->GetImpl(), diameter->GetImpl());
      EXPECT_EQ(literal ? std::string("ThreadDepth") : std::string("ThreadingDepth"),
                threadDepth->GetName().ConvertToChar());
      ZOVUnicodeString text;
      ZOVIPrtThreadStandard_var(hole.get())->GetThreadDescription(text);
      EXPECT_EQ(standard ? "M6x1" : "", text.str());
      ZOVIVogParm_var geometric;
      EXPECT_EQ(literal ? E_FAIL : S_OK, ZOVIPrtHoleManagement_var(hole.get())->GetGeometricDescription(geometric));
      ASSERT_TRUE(diameter->GetManipulator() != NULL_var);
      if (standard) continue;
      // The thread's size written through the hole is its description parameter's value.
      ZOVIPrtThreadStandard_var(hole.get())->SetThreadDescription(ZOVUnicodeString("M8x1.25"));
      ZOVUnicodeString written;
      ASSERT_EQ(S_OK, description->GetValueAsString(written));
      EXPECT_EQ("M8x1.25", written.str());
      // Drilled as valued, then as the diameter parameter says.
      ASSERT_EQ("", holefix::UpdateKey(hole));
      EXPECT_NEAR(8000.0 - 250.0 * holefix::kPi, padfix::Volume(padfix::BodyOut(hole)), 1e-3);
      ASSERT_EQ(S_OK, ZOVIParmAsStored_var(diameter.get())->ValuateStored(6.0));
      double read = 0;
      H(hole)->GetDiameter(read);
      EXPECT_DOUBLE_EQ(6.0, read);
      ASSERT_EQ("", holefix::UpdateKey(hole));
      EXPECT_NEAR(8000.0 - 90.0 * holefix::kPi, padfix::Volume(padfix::BodyOut(hole)), 1e-3);
    }
}

// A direction edge that belongs to a feature is held through a duplicate, a child of the hole; an
// element that is no line is refused with "PrtInt3".
TEST(HoleValuation, ADirectionEdgeIsHeldThroughItsDuplicate) {
  HolePart part(20);
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(0, 0, 10), 1);
  ASSERT_TRUE(edge != NULL_var);
  ZOVIDescendants_var(part.block.get())->AddChild(edge);
  ASSERT_TRUE(edge->GetFather() != NULL_var);
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(10, 10, 20), part.Face(10, 10, 20), edge, 0);
  ASSERT_TRUE(hole != NULL_var);
  ZOVISpecObject_var held = factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleDirection());
  ASSERT_TRUE(held != NULL_var);
  EXPECT_NE(edge->GetBaseObject(), held->GetBaseObject());
  EXPECT_TRUE(IsChild(hole, held.get()));
  ASSERT_EQ("", holefix::UpdateKey(hole));
  EXPECT_NEAR(8000.0 - 250.0 * holefix::kPi, padfix::Volume(padfix::BodyOut(hole)), 1e-3);

  std::string refused;
  try {
    part.PartFactory()->CreateHole(ZOVMathPoint(10, 10, 20), part.Face(10, 10, 20), part.Face(10, 10, 20), 0);
  } catch (ZOVError* e) {
    refused = e->GetMsgId();
    e->Flush();
  }
  EXPECT_EQ("PrtInt3", refused);
}

// On a curved face with no point element, the plane under the sketch is placed by a point on the
// face made from a point at the hole's origin, a direction of three length parameters and a length
// of 0.
TEST(HoleValuation, ACurvedFaceLeavesThePointThatPlacesThePlane) {
  HolePart part(10);
  ZOVISpecObject_var post = part.Post(30, 30, 4, 6);
  ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(34, 30, 3), 2);
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(34, 30, 3), wall, NULL_var, 0);
  ASSERT_TRUE(hole != NULL_var);
  ZOVISpecObject_var support, referencePlane;
  H(hole)->GetSupport(support, referencePlane);
  EXPECT_TRUE(support != NULL_var && support->IsEqual(wall.get()));
  ZOVILudPlaneOnSurface_var plane(referencePlane.get());
  ASSERT_TRUE(plane != NULL_var);
  ZOVILudPointOnSurface_var placing(plane->GetElement().get());
  ASSERT_TRUE(placing != NULL_var);
  EXPECT_TRUE(placing->GetSupport()->IsEqual(wall.get()));
  ZOVILudDirection_var start(placing->GetPointElement().get());
  ASSERT_TRUE(start != NULL_var);
  EXPECT_EQ(0, start->GetReferenceKind());
  ZOVMathPoint origin;
  start->GetOrigin(origin);
  EXPECT_NEAR(0, origin.DistanceTo(ZOVMathPoint(34, 30, 3)), 1e-6);
  ZOVILudDirection_var along(placing->GetDirection().get());
  ASSERT_TRUE(along != NULL_var);
  ZOVMathVector direction;
  ASSERT_EQ(S_OK, along->GetDirection(direction));
  EXPECT_NEAR(1.0, direction.Norm(), 1e-9);
  EXPECT_NEAR(0.0, direction.GetX(), 1e-9);  // in the plane touching the post at x = 34
  ZOVIVogParm_var length(placing->GetLength().get());
  ASSERT_TRUE(length != NULL_var);
  EXPECT_EQ(std::string("Length"), length->GetName().ConvertToChar());
  EXPECT_NEAR(0.0, ZOVIParmAsStored_var(length.get())->ValueStored(), 1e-12);
  ZOVISpecObject_var sketchSupport;
  ZOVISketch_var(factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get())->GetSupport(sketchSupport);
  EXPECT_TRUE(sketchSupport != NULL_var && sketchSupport->IsEqual(referencePlane.get()));
  H(hole)->SetDiameter(2);
  ASSERT_EQ("", holefix::UpdateKey(hole));
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
  EXPECT_LT(padfix::Volume(padfix::BodyOut(hole)), padfix::Volume(padfix::BodyOut(post)) - 1.0);
}

// The volume a flat-bottomed drill of radius r and depth h, entering a vertical cylinder of radius
// R where it touches it, takes away: over the drill's disc, from the wall to the bottom plane.
double DrilledFromCylinder(double r, double h, double R) {
  const int n = 2000;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double t = -r + (i + 0.5) * (2 * r / n);
    sum += 2 * std::sqrt(r * r - t * t) * (std::sqrt(R * R - t * t) - (R - h)) * (2 * r / n);
  }
  return sum;
}

// On a curved face the sketch is carried by the touching plane; the hole drills along the face's
// inner normal from its point. Moved round the post, the hole's sketch and plane are re-seated at
// the new point once: the sketch's origin is the point itself and the hole drills there.
TEST(HoleValuation, AHoleOnACylinderDrillsAlongItsNormalAndMovesRoundIt) {
  HolePart part(10);
  ZOVISpecObject_var post = part.Post(30, 30, 4, 6);
  const double full = padfix::Volume(padfix::BodyOut(post));
  ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(34, 30, 3), 2);
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(34, 30, 3), wall, NULL_var, 0);
  ASSERT_TRUE(hole != NULL_var);
  H(hole)->SetDiameter(2);
  ZOVISpecObject_var limit;
  H(hole)->GetLimit(limit);
  ZOVIHoleLimit_var(limit.get())->SetLength(3);
  const double removed = DrilledFromCylinder(1, 3, 4);
  ZOVISketch_var sketch(factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get());
  ASSERT_TRUE(sketch != NULL_var);
  const struct {
    const char* name;
    ZOVMathPoint at;
    ZOVMathVector outer;
  } cases[] = {{"made", {34, 30, 3}, {1, 0, 0}}, {"moved", {30, 34, 2}, {0, 1, 0}}, {"moved again", {30, 26, 4}, {0, -1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) != "made") ASSERT_EQ(S_OK, H(hole)->SetOrigin(c.at));
    ASSERT_EQ("", holefix::UpdateKey(hole));
    ZOVMathPoint o;
    ZOVMathDirection h, v;
    sketch->GetAbsoluteAxis(o, h, v);
    EXPECT_NEAR(0, o.DistanceTo(c.at), 1e-6);
    EXPECT_NEAR(0, ((ZOVMathVector(h) ^ ZOVMathVector(v)) - c.outer).Norm(), 1e-6);
    ZOVMathPoint origin;
    ZOVMathVector direction;
    ASSERT_EQ(S_OK, H(hole)->GetOriginAndDirection(origin, direction));
    EXPECT_NEAR(0, origin.DistanceTo(c.at), 1e-6);
    direction.Normalize();
    EXPECT_NEAR(0, (direction + c.outer).Norm(), 1e-6);
    ZOVBody* body = padfix::BodyOut(hole);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(full - removed, padfix::Volume(body), 1e-3 * removed);
  }
}

// Moved on a planar face, the sketch is re-seated at the new point with the axes it was made with,
// its point at the origin; the hole drills there.
TEST(HoleValuation, AHoleMovedOnAPlanarFaceKeepsItsSketchsAxes) {
  const struct {
    const char* name;
    ZOVMathPoint at, moved;
    ZOVMathVector outer;
  } cases[] = {{"top", {10, 10, 20}, {4, 15, 20}, {0, 0, 1}}, {"side", {20, 10, 10}, {20, 5, 14}, {1, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(c.at, part.Face(c.at.GetX(), c.at.GetY(), c.at.GetZ()), NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    H(hole)->SetDiameter(4);
    ZOVISketch_var sketch(factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get());
    ASSERT_TRUE(sketch != NULL_var);
    ZOVMathPoint o0, o;
    ZOVMathDirection h0, v0, h, v;
    sketch->GetAbsoluteAxis(o0, h0, v0);
    ASSERT_EQ(S_OK, H(hole)->SetOrigin(c.moved));
    ASSERT_EQ("", holefix::UpdateKey(hole));
    sketch->GetAbsoluteAxis(o, h, v);
    EXPECT_NEAR(0, o.DistanceTo(c.moved), 1e-9);
    EXPECT_NEAR(0, (ZOVMathVector(h) - ZOVMathVector(h0)).Norm(), 1e-12);
    EXPECT_NEAR(0, (ZOVMathVector(v) - ZOVMathVector(v0)).Norm(), 1e-12);
    ZOVMathPoint origin;
    ZOVMathVector direction;
    ASSERT_EQ(S_OK, H(hole)->GetOriginAndDirection(origin, direction));
    EXPECT_NEAR(0, origin.DistanceTo(c.moved), 1e-9);
    direction.Normalize();
    EXPECT_NEAR(0, (direction + c.outer).Norm(), 1e-9);
    EXPECT_NEAR(8000.0 - 40.0 * holefix::kPi, padfix::Volume(padfix::BodyOut(hole)), 1e-3);
  }
}

// On a planar face the sketch's normal is the plane's normal turned to the face's outer side in
// the body: up on the top face, down on the bottom face, sideways on a side face.
TEST(HoleValuation, APlanarFacesSketchFacesOutOfTheBody) {
  const struct {
    const char* name;
    ZOVMathPoint at;
    ZOVMathVector normal;
  } cases[] = {{"top", {10, 10, 20}, {0, 0, 1}}, {"bottom", {10, 10, 0}, {0, 0, -1}}, {"side", {20, 10, 10}, {1, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var face = part.Face(c.at.GetX(), c.at.GetY(), c.at.GetZ());
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(c.at, face, NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    ZOVISketch_var sketch(factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get());
    ASSERT_TRUE(sketch != NULL_var);
    ZOVMathPoint o;
    ZOVMathDirection h, v;
    sketch->GetAbsoluteAxis(o, h, v);
    EXPECT_NEAR(0, ((ZOVMathVector(h) ^ ZOVMathVector(v)) - c.normal).Norm(), 1e-9);
    EXPECT_NEAR(0, o.DistanceTo(c.at), 1e-9);
    ASSERT_EQ("", holefix::UpdateKey(hole));
    EXPECT_NEAR(8000.0 - 250.0 * holefix::kPi, padfix::Volume(padfix::BodyOut(hole)), 1e-3);
  }
}

// Every element with geometry answers its geometry: a face reference and a datum plane their plane.
// Each support carries a hole in a block of its own: on the top face and on a datum plane lying on the
// top and facing out, the hole drills 10 deep into the block; on a datum plane facing into the block,
// the hole drills against the sketch's normal, out of the top, and its limit reaches back through the block.
TEST(HoleValuation, AFaceOrADatumPlaneGivesItsPlaneAndCarriesAHole) {
  enum Support { kFace, kDatumOut, kDatumIn };
  const struct {
    const char* name;
    Support support;
    double removed;  // the volume the hole takes from the block
  } cases[] = {
      {"face", kFace, 250.0 * holefix::kPi},
      {"datum plane facing out", kDatumOut, 250.0 * holefix::kPi},
      {"datum plane facing in", kDatumIn, 500.0 * holefix::kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var support =
        c.support == kFace
            ? part.Face(10, 10, 20)
            : ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(part.Container()), part.Factory(),
                                               ZOVMathPoint(10, 10, 20),
                                               ZOVMathVector(0, 0, c.support == kDatumOut ? 1 : -1), 50);
    ASSERT_TRUE(support != NULL_var);
    ZOVIMfGeom_var geom(support.get());
    ASSERT_TRUE(geom != NULL_var);
    ZOVBaseUnknown_var geometry = geom->GetBodyResult();
    auto* plane = dynamic_cast<ZOVPlane*>(geometry.get());
    ASSERT_NE(nullptr, plane);
    EXPECT_NEAR(0, plane->GetMathPlane().DistanceTo(ZOVMathPoint(3, 4, 20)), 1e-9);
    EXPECT_NEAR(1, std::fabs(plane->GetMathPlane().GetNormal().GetZ()), 1e-12);
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(10, 10, 20), support, NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    ASSERT_EQ("", holefix::UpdateKey(hole));
    ZOVBody* body = padfix::BodyOut(hole);
    EXPECT_NEAR(8000.0 - c.removed, padfix::Volume(body), 1e-3);
    EXPECT_TRUE(padfix::IsValidSolid(body));
  }
}

// The sketch is carried by its face: when the block grows, a hole on the top follows the top, one on
// a side stays, and both sketches keep the axis they were made with.
TEST(HoleValuation, AHoleOnAMovedFaceFollowsItWithTheAxisItWasMadeWith) {
  const struct {
    const char* name;
    ZOVMathPoint at, moved;
  } cases[] = {{"top", {10, 10, 20}, {10, 10, 30}}, {"side", {20, 10, 10}, {20, 10, 10}}, {"bottom", {10, 5, 0}, {10, 5, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(c.at, part.Face(c.at.GetX(), c.at.GetY(), c.at.GetZ()), NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    ZOVISketch_var sketch(factoryfix::Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get());
    ASSERT_TRUE(sketch != NULL_var);
    ZOVMathPoint o0, o;
    ZOVMathDirection h0, v0, h, v;
    sketch->GetAbsoluteAxis(o0, h0, v0);
    ASSERT_EQ("", holefix::UpdateKey(hole));

    ZOVIPad_var(part.block.get())->SetEndLength(30);
    ASSERT_EQ("", holefix::UpdateKey(hole));
    sketch->GetAbsoluteAxis(o, h, v);
    EXPECT_NEAR(0, o.DistanceTo(c.moved), 1e-9);
    EXPECT_EQ(h0.GetX(), h.GetX());
    EXPECT_EQ(h0.GetY(), h.GetY());
    EXPECT_EQ(h0.GetZ(), h.GetZ());
    EXPECT_EQ(v0.GetX(), v.GetX());
    EXPECT_EQ(v0.GetY(), v.GetY());
    EXPECT_EQ(v0.GetZ(), v.GetZ());
    // Drilled 10 deep from where the face now is.
    EXPECT_NEAR(12000.0 - 250.0 * holefix::kPi, padfix::Volume(padfix::BodyOut(hole)), 1e-3);
  }
}

}  // namespace
