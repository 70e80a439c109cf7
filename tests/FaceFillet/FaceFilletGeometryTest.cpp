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
