#include <cmath>
// Face-face and tritangent fillets: volumes and faces of the rounded solids against closed forms.
#include "FaceFilletFixture.h"
#include "ZOVMfAlgoConfigServices.h"
#include <memory>
#include <vector>
#include "ZOVDynMassProperties3D.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPrtSwitches.h"
#include "ZOVTopLayDown.h"
#include "ZOVVebbDynAdvancedFillet.h"

using facefilletfix::kPi;

namespace {
class FaceFilletGeometry : public facefilletfix::FaceFilletPart {};
// Cross-section taken off by a round of radius r on a right-angled edge.
double A(double r) { return r * r * (1.0 - kPi / 4.0); }
}  // namespace

TEST_F(FaceFilletGeometry, TouchingFacesRoundTheirEdgeAsAnEdgeFillet) {
  for (double r : {2.0, 3.0}) {
    SCOPED_TRACE(r);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 5, 10), s.Face(cube, 5, 0, 5), r);
    ASSERT_TRUE(fillet != NULL_var);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(1000 - 10 * A(r), padfix::Volume(body), 1e-4);
    EXPECT_EQ(7, padfix::Faces(body));
    // The same edge rounded by an edge fillet at that radius.
    facefilletfix::Scene e;
    ZOVISpecObject_var other = e.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edges;
    edges.Append(ZOVMfCreateBRepNearPoint(other, ZOVMathPoint(5, 0, 10), 1));
    ZOVISpecObject_var edge = e._part.PartFactory()->CreateSolidFillet(&edges, 0, r, nullptr, ZOVISpecObject_var());
    ASSERT_EQ("", padfix::UpdateFailure(edge).key);
    EXPECT_NEAR(padfix::Volume(padfix::BodyOut(edge)), padfix::Volume(body), 1e-6);
  }
  EXPECT_NEAR(991.4159, 1000 - 10 * A(2), 1e-4);
  EXPECT_NEAR(980.6858, 1000 - 10 * A(3), 1e-4);
}

namespace {
// The area of the body's faces lying on the plane through iOn normal to iNormal, facing iNormal.
double AreaOnPlane(const ZOVBody* iBody, const ZOVMathPoint& iOn, const ZOVMathVector& iNormal) {
  double area = 0.0;
  for (int i = 1; iBody && i <= iBody->GetNbCells(2); ++i) {
    auto* face = static_cast<ZOVFace*>(iBody->GetCell(2, i));
    ZOVMathPoint p;
    ZOVSurParam at;
    if (FAILED(face->GetInnerPoint(p, &at))) continue;
    const ZOVMathDirection n = face->EvalNormal(at);
    const ZOVMathVector offset(p.GetX() - iOn.GetX(), p.GetY() - iOn.GetY(), p.GetZ() - iOn.GetZ());
    if (std::fabs(offset * iNormal) < 1e-6 && ZOVMathVector(n.GetX(), n.GetY(), n.GetZ()) * iNormal > 1 - 1e-9)
      area += face->GetArea();
  }
  return area;
}
}  // namespace

// A round held by a curve on one of two touching supports touches that support on the curve: the
// edge they share is filleted at the curve's distance from it (a right-angled edge), constant for a
// curve along the edge, varying for a slanted one; the curve on the second support holds it from
// there. Each support keeps its face up to the curve's line.
TEST_F(FaceFilletGeometry, AHoldCurveMakesTheRoundTouchItsSupportOnTheCurve) {
  const struct {
    const char* what;
    bool onFront;                 // the curve on the front face (the second support), else on the top
    double from[2], to[2];        // the line in its sketch (top: x, y at z = 10; front: x, z at y = 0)
    std::vector<std::vector<double>> spine;  // lines of the spine's sketch on the top (empty: the curve)
    double removed;               // the volume taken off
    double keptTop, keptFront;    // the areas left of the top and front faces
  } cases[] = {
      {"a line 2 from the edge", false, {0, 2}, {10, 2}, {}, 10 * A(2), 80, 80},
      {"a slanted line, 1 to 3 from the edge", false, {0, 1}, {10, 3}, {}, (1 - kPi / 4) * (27 - 1) / 0.6, 80, 80},
      {"a line on the second support, 3 from the edge", true, {0, 7}, {10, 7}, {}, 10 * A(3), 70, 70},
      {"a spine of two lines in one run", false, {0, 1}, {10, 1}, {{0, 1, 4, 1}, {4, 1, 10, 1}}, 10 * A(1), 90, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 5, 10), s.Face(cube, 5, 0, 5), 5.0);
    ZOVISketch_var curve = c.onFront ? s._part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1))
                                     : s._part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    padfix::Line(curve, c.from[0], c.from[1], c.to[0], c.to[1]);
    ZOVISketch_var spine = curve;
    if (!c.spine.empty()) {
      spine = s._part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
      for (const auto& l : c.spine) padfix::Line(spine, l[0], l[1], l[2], l[3]);
    }
    ZOVIFaceFillet_var(fillet.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
    ZOVIFaceFillet_var(fillet.get())->SetSpine(ZOVISpecObject_var(spine.get()));
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(7, padfix::Faces(body));
    EXPECT_NEAR(1000 - c.removed, padfix::Volume(body), 1e-3);
    EXPECT_NEAR(c.keptTop, AreaOnPlane(body, ZOVMathPoint(0, 0, 10), ZOVMathVector(0, 0, 1)), 1e-3);
    EXPECT_NEAR(c.keptFront, AreaOnPlane(body, ZOVMathPoint(0, 0, 0), ZOVMathVector(0, -1, 0)), 1e-3);
  }
}

TEST_F(FaceFilletGeometry, WallsOfAGrooveApartFillItsBottom) {
  ZOVISpecObject_var block = GroovedBlock();
  EXPECT_NEAR(3700, padfix::Volume(padfix::BodyOut(block)), 1e-6);
  ZOVISpecObject_var fillet = FaceFillet(Face(block, 7.5, 10, 8.5), Face(block, 12.5, 10, 8.5), 4.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  // The bottom buried: the arc's region between the walls, less the groove's part below its bottom.
  const double expected = 3700 + 20 * (7 - 8 * (kPi / 2 - 1));
  EXPECT_NEAR(3748.6726, expected, 1e-4);
  EXPECT_NEAR(expected, padfix::Volume(body), 1e-3);

  // The same round held by a curve on the first wall along its tangency line (4 up the wall from the
  // walls' meeting line at x 10, z 6), whatever the radius; a curve across the wall holds no arc of
  // one radius.
  const double t = 4 / std::sqrt(2.0);
  const struct {
    const char* what;
    double from, to;  // the curve's distance up the wall at y 0 and y 20
    const char* key;
  } held[] = {{"along the wall", 0, 0, ""}, {"across the wall", -0.5, 0.5, "TopOpIntFilletFailure"}};
  for (const auto& c : held) {
    SCOPED_TRACE(c.what);
    facefilletfix::Scene g;
    ZOVISpecObject_var grooved = g.GroovedBlock();
    ZOVISpecObject_var round = g.FaceFillet(g.Face(grooved, 7.5, 10, 8.5), g.Face(grooved, 12.5, 10, 8.5), 1.0);
    // In the wall's plane: x along y, y down the wall's slope from the tangency line.
    ZOVISketch_var curve = g._part.Sketch(ZOVMathPoint(10 - t, 0, 6 + t), ZOVMathVector(0, 1, 0),
                                          ZOVMathVector(-1 / std::sqrt(2.0), 0, 1 / std::sqrt(2.0)));
    padfix::Line(curve, 0, c.from, 20, c.to);
    ZOVIFaceFillet_var(round.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
    ZOVIFaceFillet_var(round.get())->SetSpine(ZOVISpecObject_var(curve.get()));
    EXPECT_EQ(c.key, padfix::UpdateFailure(round).key);
    if (*c.key) continue;
    ZOVBody* rounded = padfix::BodyOut(round);
    ASSERT_TRUE(padfix::IsValidSolid(rounded));
    EXPECT_NEAR(expected, padfix::Volume(rounded), 1e-3);
  }
}

TEST_F(FaceFilletGeometry, TritangentRoundReplacesTheTopOfARib) {
  ZOVISpecObject_var base = Box(0, 0, 30, 20, 5);
  ZOVISpecObject_var rib = Box(12, 0, 18, 20, 10, 5);
  ZOVISpecObject_var fillet = Tritangent(Face(rib, 12, 10, 10), Face(rib, 18, 10, 10), Face(rib, 15, 10, 15));
  ASSERT_TRUE(fillet != NULL_var);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  const double halfCylinderTop = 20 * (18 - 9 * kPi / 2);
  EXPECT_NEAR(4122.7433, 4200 - halfCylinderTop, 1e-4);
  EXPECT_NEAR(4200 - halfCylinderTop, padfix::Volume(body), 1e-3);
  // Two edge fillets of nearly the rib's half width give nearly the same round.
  EXPECT_NEAR(4122.7948, 4200 - 2 * 20 * A(2.999), 1e-4);

  // A higher rib: the fillet follows its faces.
  ZOVIPad_var(rib.get())->SetEndLength(12);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(4362.7433, padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
}

// A rib whose top is a cylinder (an arc of radius 5 about x 15, z 6 over the rib's 6 wide top at z
// 10): the round of radius 3 between the sides touches the cylinder inside it at its crest (z 11),
// the circle touching it at its far side (off the face) left out.
TEST_F(FaceFilletGeometry, TritangentRoundReplacesTheCurvedTopOfARib) {
  Box(0, 0, 30, 20, 5);
  ZOVISketch_var profile = _part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  padfix::Polygon(profile, {{12, 10}, {12, 5}, {18, 5}, {18, 10}}, false);
  const double c[2] = {15, 6};
  const double crest = std::atan2(4.0, 3.0) * 180 / kPi;  // (18, 10) seen from the centre
  padfix::Draw(profile)->CreateCircle(c, 5, crest, 180 - crest);
  ZOVISpecObject_var rib = _part.Pad(profile, 20, 0, ZOVMathVector(0, 1, 0));
  ASSERT_EQ("", padfix::UpdateFailure(rib).key);
  const double segment = 25 * std::acos(0.8) - 12;  // the arc's part above z 10, per unit length
  ASSERT_NEAR(3000 + 20 * (30 + segment), padfix::Volume(padfix::BodyOut(rib)), 1e-3);
  ZOVISpecObject_var fillet = Tritangent(Face(rib, 12, 10, 7.5), Face(rib, 18, 10, 7.5), Face(rib, 15, 10, 11));
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  // The rib up to the round's centre at z 8, and the round's upper half.
  EXPECT_NEAR(3642.7433, 3000 + 20 * (18 + 9 * kPi / 2), 1e-4);
  EXPECT_NEAR(3000 + 20 * (18 + 9 * kPi / 2), padfix::Volume(body), 1e-3);
}

TEST_F(FaceFilletGeometry, ALimitingPlaneCutsTheRoundOfTouchingFacesOff) {
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 5, 10), s.Face(cube, 5, 0, 5), 2.0);
    ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(s._part.Container()));
    ZOVISketch_var datum = sketcher->CreateSketch(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
    ZOVISpecObject_var plane;
    ASSERT_TRUE(SUCCEEDED(datum->GetPlaneElement(plane)) && plane != NULL_var);
    ZOVIFillet_var edit(fillet.get());
    edit->AddLimitingElement(plane);
    edit->SetLimitingElementOrientation(1, orientation);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    // Kept on x above 3 (orientation 0), below it (1).
    EXPECT_NEAR(1000 - (orientation ? 3 : 7) * A(2), padfix::Volume(body), 1e-3);
  }
}

// A limiting face must be planar: a cylinder whose surface crosses the round is refused on either
// side ("PrtCloseInp1") and the fillet keeps its previous round.
TEST_F(FaceFilletGeometry, ACurvedLimitingFaceIsRefused) {
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    facefilletfix::Scene s, other;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 5, 10), s.Face(cube, 5, 0, 5), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    const double before = padfix::Volume(padfix::BodyOut(fillet));
    EXPECT_NEAR(1000 - 10 * A(2), before, 1e-3);
    // A cylinder of radius 25 about the line x = 30, y = 0, away from the cube: its surface crosses
    // the round near x = 5.
    ZOVISketch_var circle = other._part.Sketch(ZOVMathPoint(0, 0, 20));
    padfix::Circle(circle, 30, 0, 25);
    ZOVISpecObject_var cylinder = other._part.Pad(circle, 5);
    ASSERT_EQ("", padfix::UpdateFailure(cylinder).key);
    ZOVIFillet_var edit(fillet.get());
    edit->AddLimitingElement(ZOVISpecObject_var(other.Face(cylinder, 5, 0, 22).get()));
    edit->SetLimitingElementOrientation(1, orientation);
    EXPECT_EQ("PrtCloseInp1", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(before, padfix::Volume(body), 1e-6);
  }
}

// A build adds the fillet's modifications to a configuration stored before they existed, and
// stores it with the fillet.
TEST_F(FaceFilletGeometry, ABuildStoresItsModificationsInAnOlderConfiguration) {
  facefilletfix::Scene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 5, 10), s.Face(cube, 5, 0, 5), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVSoftwareConfiguration* older = ZOVMfAlgoConfigServices::GetConfiguration(fillet.get());
  ASSERT_NE(nullptr, older);
  older->RemoveModification(ModifFaceFillet1);
  ZOVMfAlgoConfigServices::StoreConfiguration(fillet.get(), older);
  older->Release();
  ASSERT_EQ(0, ZOVMfAlgoConfigServices::GetLevel(fillet.get(), ModifFaceFillet1));
  ZOVIPad_var(cube.get())->SetEndLength(12);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(ZOVSoftwareConfiguration::GetCurrentLevel(ModifFaceFillet1),
            ZOVMfAlgoConfigServices::GetLevel(fillet.get(), ModifFaceFillet1));
  EXPECT_NEAR(1200 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// A tritangent fillet on a surface (a shape that is not a volume) at an infinite limiting plane: with
// prt_plane_tritangent the limit is the section of the round in that plane (the half disc over the
// chord, one face), which keeps the round on one side of y = 10; without the switch the plane goes to
// the general road, which limits it there as well. Both round half the rib.
TEST_F(FaceFilletGeometry, AnInfinitePlaneLimitsATritangentFilletOnASurfaceByTheSectionOfItsRound) {
  ZOVPrtSwitchOverride noTrim("prt_Allowed_NoTrim_Volume", 1);
  ZOVISpecObject_var base = Box(0, 0, 30, 20, 5);
  ZOVISpecObject_var rib = Box(12, 0, 18, 20, 10, 5);
  ZOVISpecObject_var fillet = Tritangent(Face(rib, 12, 10, 10), Face(rib, 18, 10, 10), Face(rib, 15, 10, 15));
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIFillet_var(fillet.get())->SetFilletWorkShop(3);
  ZOVIFillet_var(fillet.get())->SetTrimSupportMode(1);
  ZOVGeoFactory* factory = _part.Factory();
  const double far = 2.0e100;
  ZOVSurLimits whole(-far, far, -far, far);
  ZOVPlane* plane =
      factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 10, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1)), whole);
  std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(factory, nullptr, plane, whole));
  skin->Run();
  ASSERT_NE(skin->GetResult(), nullptr);
  ZOVIFillet_var(fillet.get())
      ->AddLimitingElement(ZOVLudDatumElements::CreateDatum(static_cast<ZOVIContainer*>(_part.Container()), skin->GetResult()));
  const double halfRounded = 4200 - 10 * (18 - 9 * kPi / 2);
  {
    ZOVPrtSwitchOverride road("prt_plane_tritangent", 0);
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  }
  EXPECT_NEAR(halfRounded, padfix::Volume(padfix::BodyOut(fillet)), 1e-5);
  {
    ZOVPrtSwitchOverride road("prt_plane_tritangent", 1);
    ZOVIFillet_var(fillet.get())->SetFilletWorkShop(3);  // edited: rebuilt
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_NEAR(halfRounded, padfix::Volume(padfix::BodyOut(fillet)), 1e-5);
  }
}

// A solid crossing the rib over y in [-1, 8] limits the tritangent round: made outside it
// (orientation 0) or inside it (1), the rib's top kept beyond.
TEST_F(FaceFilletGeometry, ALimitingSolidCutsTheTritangentRoundOff) {
  const double perLength = 18 - 9 * kPi / 2;  // the rib's top section less the half disc
  const struct {
    int orientation;
    double rounded;  // length of the rib rounded
  } cases[] = {{0, 12.0}, {1, 8.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    facefilletfix::Scene s, other;
    s.Box(0, 0, 30, 20, 5);
    ZOVISpecObject_var rib = s.Box(12, 0, 18, 20, 10, 5);
    ZOVISpecObject_var fillet =
        s.Tritangent(s.Face(rib, 12, 10, 10), s.Face(rib, 18, 10, 10), s.Face(rib, 15, 10, 15));
    ZOVISpecObject_var limit = other.Box(0, -1, 30, 8, 30, -5);
    ASSERT_EQ("", padfix::UpdateFailure(limit).key);
    ZOVIFillet_var edit(fillet.get());
    edit->AddLimitingElement(limit);
    edit->SetLimitingElementOrientation(1, c.orientation);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(4200 - c.rounded * perLength, padfix::Volume(body), 1e-3);
    // The rib's top stays where the round is not made.
    EXPECT_NEAR(15.0, padfix::Box(body)[5], 1e-6);
  }
}
