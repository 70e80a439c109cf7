// Fillets cut off by limiting bodies of one domain, on the side the orientation hands the fillet,
// and what the operator does with a domain it cannot take.
#include <algorithm>
#include <memory>
#include <string>

#include "FilletFixture.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVI2DProperties.h"
#include "ZOVIMbiDebugServices.h"
#include "ZOVIMfProcReport.h"
#include "ZOVRoxJournal.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVIFillet.h"
#include "ZOVISpecObject.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVVebbDynAdvancedFillet.h"
#include <cmath>
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVTopData.h"
#include "ZOVPrtSwitches.h"
#include "ZOVLudDatumElements.h"
#include "ZOVTopLayDown.h"
#include "ZOVDynCreateShellBody.h"

using filletfix::A;

namespace {

class FilletLimits : public filletfix::FilletPart {
 protected:
  // A pad in a part of its own: boxes x in [x0, x1] of each pair, y in [-5, 5], z in [-5, 15].
  ZOVISpecObject_var Boxes(filletfix::FilletScene& ioOther, const std::vector<std::pair<double, double>>& iSpans) {
    ZOVISketch_var sketch = ioOther._part.Sketch(ZOVMathPoint(0, 0, -5));
    for (const auto& span : iSpans) padfix::Rectangle(sketch, span.first, -5, span.second, 5);
    ZOVISpecObject_var pad = ioOther._part.Pad(sketch, 20);
    EXPECT_EQ("", padfix::UpdateFailure(pad).key);
    return pad;
  }
  // A round of 2 between the top and front faces of the cube.
  ZOVISpecObject_var FaceFillet(const ZOVISpecObject_var& iCube) {
    ZOVListValZOVISpecObject_var faces = Select(iCube, {{5, 5, 10}, {5, 0, 5}}, 2);
    return _part.PartFactory()->CreateSolidFillet(ZOVIMfBRepFeature_var(faces[1].get()),
                                                  ZOVIMfBRepFeature_var(faces[2].get()), 2.0, ZOVISpecObject_var());
  }
  // The volume of the fillet's result after an update that succeeds with a valid solid, else -1.
  static double UpdatedVolume(const ZOVISpecObject_var& iFillet) {
    if (!padfix::UpdateFailure(iFillet).key.empty()) return -1.0;
    ZOVBody* body = padfix::BodyOut(iFillet);
    return padfix::IsValidSolid(body) ? padfix::Volume(body) : -1.0;
  }
};

// A solid limits the round of the edge y = 0, z = 10: kept outside it (orientation 0, along its
// outward normals) or inside it (1).
TEST_F(FilletLimits, ASolidLimitsTheRoundOnTheSideOfItsOrientation) {
  const struct {
    const char* name;
    int orientation;
    double filleted;  // length of the edge still rounded
  } cases[] = {
      {"outside the solid", 0, 8.0},
      {"inside the solid", 1, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s, other;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    // Crossing the edge over x in [0, 2].
    ZOVISpecObject_var limit = Boxes(other, {{-1, 2}});
    ASSERT_EQ(1, ZOVBody_var(padfix::BodyOut(limit))->GetNbDomains());
    Edit(fillet)->AddLimitingElement(limit);
    Edit(fillet)->SetLimitingElementOrientation(1, c.orientation);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    const double volume = padfix::Volume(body);
    EXPECT_LT(1000 - 10 * A(2), volume);
    EXPECT_GT(1000.0, volume);
    EXPECT_NEAR(1000 - c.filleted * A(2), volume, 1e-3);
    EXPECT_NEAR(10.0, padfix::Box(body)[1] - padfix::Box(body)[0], 1e-6);
  }
}

// A limiting body of two domains is refused before the round is made: "PrtFilletInp26", the
// fillet's former result kept.
TEST_F(FilletLimits, ALimitingBodyOfTwoDomainsIsRefused) {
  filletfix::FilletScene s, other;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const double before = padfix::Volume(padfix::BodyOut(fillet));
  ZOVISpecObject_var limit = Boxes(other, {{-1, 2}, {5, 7}});
  ASSERT_EQ(2, ZOVBody_var(padfix::BodyOut(limit))->GetNbDomains());
  Edit(fillet)->AddLimitingElement(limit);
  EXPECT_EQ("PrtFilletInp26", padfix::UpdateFailure(fillet).key);
  ASSERT_TRUE(padfix::BodyOut(fillet));
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
}

// A fillet stored at an older level cuts at a limiting plane alike.
TEST_F(FilletLimits, APlaneLimitsAFilletOfAnOlderLevel) {
  // With prt_plane_fillet from level 130 the run's journal is looked over for plane limits of a
  // fillet on surfaces; a fillet on a solid is left as it is.
  const struct {
    int level, planeFillet;
  } cases[] = {{5, 0}, {6, 0}, {1000, 0}, {130, 1}, {135, 1}};
  for (const auto& c : cases) {
    const int level = c.level;
    SCOPED_TRACE(level);
    ZOVPrtSwitchOverride planeFillet("prt_plane_fillet", c.planeFillet);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, level);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(s._part.Container()));
    ZOVISketch_var datum =
        sketcher->CreateSketch(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
    ZOVISpecObject_var plane;
    ASSERT_TRUE(SUCCEEDED(datum->GetPlaneElement(plane)));
    Edit(fillet)->AddLimitingElement(plane);
    Edit(fillet)->SetLimitingElementOrientation(1, 0);
    const double volume = UpdatedVolume(fillet);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_EQ(level, ZOVMfAlgoConfigServices::GetLevel(fillet.get(), ModifFillet1));
    EXPECT_NEAR(1000 - 7 * A(2), volume, 1e-3);
  }
}

// A limiting body away from the edge limits nothing: the build fails with the operator's diagnostic
// and the fillet keeps its former result.
TEST_F(FilletLimits, ALimitingBodyThatMissesTheEdgeFailsTheBuild) {
  filletfix::FilletScene other;
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const double before = padfix::Volume(padfix::BodyOut(fillet));
  EXPECT_NEAR(1000 - 10 * A(2), before, 1e-4);
  Edit(fillet)->AddLimitingElement(Boxes(other, {{20, 25}}));
  padfix::Failure f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("TopOpInFilletNotMade", f.key);
  EXPECT_NE(std::string::npos, f.diagnostic.find("limiting body does not meet")) << f.diagnostic;
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
}

// An edge limits nothing: as a limiting element or as the parting element it fails the build with the
// operator's input error, the fillet's former result kept, instead of rounding the whole edge. One
// planar face of the same pad cuts the round at x = 2: its two orientations keep the two parts, the
// parting face the part of orientation 0 (the side of the face's own normal).
TEST_F(FilletLimits, AnEdgeFailsTheBuildAsLimitOrPartingWhereAFaceCutsTheRound) {
  const struct {
    const char* name;
    bool parting, edge;
    int orientation;
    const char* key;
  } cases[] = {
      {"a limiting edge", false, true, 0, "TopOpInFilletNotMade"},
      {"a parting edge", true, true, 0, "TopOpInFilletNotMade"},
      {"a limiting face", false, false, 0, ""},
      {"a limiting face, the other side", false, false, 1, ""},
      {"a parting face", true, false, 0, ""},
  };
  double rounded[5] = {0, 0, 0, 0, 0};  // length of the edge still rounded, per case
  for (int i = 0; i < 5; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s, other;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
    // The pad over x in [-1, 2]: its vertical edge x = 2, y = -5, or its face x = 2.
    ZOVISpecObject_var pad = Boxes(other, {{-1, 2}});
    ZOVListValZOVISpecObject_var element =
        c.edge ? other.Select(pad, {{2, -5, 5}}) : other.Select(pad, {{2, 0, 5}}, 2);
    ASSERT_EQ(1, element.Size());
    if (c.parting) {
      ASSERT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->SetParting(element[1]));
    } else {
      Edit(fillet)->AddLimitingElement(element[1]);
      Edit(fillet)->SetLimitingElementOrientation(1, c.orientation);
    }
    padfix::Failure f = padfix::UpdateFailure(fillet);
    EXPECT_EQ(c.key, f.key);
    if (*c.key) {
      EXPECT_NE(std::string::npos, f.diagnostic.find(c.parting ? "parts nothing" : "limits nothing")) << f.diagnostic;
      // An operator input error 6101 of a constant round: failure reason 3.
      EXPECT_EQ(3, s.FailureReason(fillet));
    }
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(10.0, padfix::Box(body)[1] - padfix::Box(body)[0], 1e-6);
    rounded[i] = (1000 - padfix::Volume(body)) / A(2);
    if (*c.key)
      EXPECT_NEAR(10.0, rounded[i], 1e-6);
    else
      EXPECT_NEAR(5.0, std::fabs(rounded[i] - 5.0) + 2.0, 1e-3) << rounded[i] << ": cut at x = 2";
  }
  EXPECT_NEAR(10.0, rounded[2] + rounded[3], 1e-3);
  EXPECT_NEAR(rounded[2], rounded[4], 1e-3);
}

// The round between two faces is limited by a body alike.
TEST_F(FilletLimits, AFaceFaceRoundIsLimitedByABody) {
  filletfix::FilletScene other;
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(cube);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIFillet_var(fillet.get())->AddLimitingElement(Boxes(other, {{-1, 4}}));
  ZOVIFillet_var(fillet.get())->SetLimitingElementOrientation(1, 1);
  EXPECT_NEAR(1000 - 4 * A(2), UpdatedVolume(fillet), 1e-3);
}

// A point on an edge limits an edge fillet at the point, the round kept where the edge's curve runs
// from it (stored orientation 0, and 2, which turns nothing), or the other way (1).
TEST_F(FilletLimits, APointOnTheEdgeLimitsTheRoundWhereTheEdgeRunsFromIt) {
  for (int orientation : {0, 1, 2}) {
    SCOPED_TRACE(orientation);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{5, 0, 10}});
    ZOVISpecObject_var fillet = s.Fillet(edge, 2.0);
    ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(edge[1], 0.3);
    ZOVMathPoint at;
    ZOVEdge* carrier = nullptr;
    double parameter = 0.0;
    ASSERT_EQ(S_OK, ZOVIMfPointOnEdge_var(point.get())->GetPointOnEdge(at, carrier, parameter));
    const ZOVMathVector along = carrier->EvalFirstDeriv(ZOVCrvParam(parameter));
    ASSERT_NEAR(0.0, std::fabs(along.GetX()) - along.Norm(), 1e-9) << "the edge runs along x";
    const double ahead = along.GetX() > 0 ? 10 - at.GetX() : at.GetX();
    ASSERT_NEAR(7.0, ahead, 1e-6);
    s.Edit(fillet)->AddLimitingElement(point);
    s.Edit(fillet)->SetLimitingElementOrientation(1, orientation);
    EXPECT_NEAR(1000 - (orientation == 1 ? 10 - ahead : ahead) * A(2), UpdatedVolume(fillet), 1e-3);
  }
}

// A point on an edge limits an edge fillet by a point limit; a round between two faces, whose
// operator takes no point limit, fails with a diagnostic rather than ignore it, its result kept.
TEST_F(FilletLimits, APointLimitAFaceFaceRoundCannotTakeFailsItsBuild) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(cube);
  const double before = UpdatedVolume(fillet);
  EXPECT_NEAR(1000 - 10 * A(2), before, 1e-3);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{5, 0, 10}});
  ZOVIFillet_var(fillet.get())->AddLimitingElement(ZOVMfCreatePointOnEdge(edge[1], 0.3));
  EXPECT_NE("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
}

// The operator's own reading: point limits only as pairs; a limiting or parting domain that limits
// nothing (a wire, an open shell of several faces) fails the run with its input error and no result,
// rather than rounding past it.
TEST_F(FilletLimits, TheOperatorTakesPointPairsAndRefusesDomainsThatLimitNothing) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVBody* input = padfix::BodyOut(cube);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{5, 0, 10}});
  ZOVListPtrZOVCell cells;
  ZOVIMfBRep_var(edge[1].get())->ListCells(ZOVISpecObject_var(), cells);
  ASSERT_EQ(1, cells.Size());
  ZOVMathPoint at(3, 0, 10);
  ZOVMathDirection along(1, 0, 0);
  ZOVDynFilletRadius radius(2.0);
  ZOVDynEdgeFilletRibbon ribbon(cells, &radius);
  enum Domain { kNone, kLoop, kTwoFaces };
  const struct {
    const char* name;
    Domain domain;
    bool parting;
  } cases[] = {
      {"a face's loop as a limit", kLoop, false},
      {"a face's loop as parting body", kLoop, true},
      {"an open shell of two faces as a limit", kTwoFaces, false},
      {"no body limit", kNone, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVIVebbDynAdvancedFillet> op(ZOVVebbCreateDynAdvancedFillet(_part.Factory(), nullptr, input));
    ASSERT_TRUE(op != nullptr);
    ZOVListPtrZOVMathPoint points;
    ZOVListPtrZOVMathDirection directions;
    points.Append(&at);
    op->SetLimitingPoints(points, directions, nullptr);
    EXPECT_EQ(0, op->GetPointLimitCount());
    directions.Append(&along);
    ZOVRawCollint tags;
    tags.Append(7);
    op->SetLimitingPoints(points, directions, &tags);
    EXPECT_EQ(1, op->GetPointLimitCount());
    ASSERT_EQ(1, op->GetLimitingPointTags().Size());
    EXPECT_EQ(7, op->GetLimitingPointTags()[1]);
    op->AppendRibbon(&ribbon);
    ZOVBody_var shell;
    ZOVBody* body = input;
    ZOVDomain* domain = nullptr;
    if (c.domain == kLoop) domain = static_cast<ZOVFace*>(input->GetCell(2, 1))->GetDomain(1);
    if (c.domain == kTwoFaces) {  // the cube's bottom and back faces
      ZOVListPtrZOVCell faces;
      for (const ZOVISpecObject_var& f : Select(cube, {{5, 5, 0}, {5, 10, 5}}, 2)) {
        ZOVListPtrZOVCell selected;
        ZOVIMfBRep_var(f.get())->ListCells(ZOVISpecObject_var(), selected);
        for (ZOVCell* cell : selected) faces.Append(cell);
      }
      ASSERT_EQ(2, faces.Size());
      shell.Attach(ZOVDynCreateShellBody(_part.Factory(), faces));
      for (ZOVCell* cell : faces) cell->Release();
      ASSERT_TRUE(shell);
      body = shell.get();
      ASSERT_EQ(1, body->GetNbDomains());
      ASSERT_EQ(2, body->GetNbCells(2));
      domain = body->GetDomain(1);
    }
    if (domain && c.parting) op->SetPartingBody(body, domain, 2, 1);
    if (domain && !c.parting) op->AddLimitingBody(body, domain, 1);
    long refused = 0;
    std::string why;
    try {
      op->Run();
    } catch (ZOVTopOpInError* e) {
      refused = e->GetId();
      why = e->GetNLSMessage().ConvertToChar();
      e->Flush();
    }
    if (c.domain == kNone) {
      EXPECT_EQ(0, refused);
      ASSERT_TRUE(op->GetResult() != nullptr);
      // Cut at x = 3 only: the point limit, the fillet where the direction points.
      EXPECT_NEAR(1000 - 7 * A(2), padfix::Volume(op->GetResult()), 1e-3);
    } else {
      EXPECT_EQ(ZOVTopErrors::FilletNotMade.id, refused);
      EXPECT_NE(std::string::npos, why.find(c.parting ? "parts nothing" : "limits nothing")) << why;
      EXPECT_TRUE(op->GetResult() == nullptr);
    }
    if (shell) _part.Factory()->Remove(shell.get(), 1);
  }
  for (ZOVCell* c : cells) c->Release();
}

}  // namespace

// The edge found on an element is one of the edges the fillet's ribbons designate, in ribbon order: an
// edge by its tangent chain (the first ribbon's, although a face follows), a face by the edges
// bounding it.
TEST_F(FilletLimits, TheEdgeFoundOnAnElementIsAnEdgeOfTheFirstRibbon) {
  auto resultOf = [](const ZOVISpecObject_var& iFeature) {
    return ZOVBaseUnknown_var(ZOVISpecAttrAccess_var(iFeature.get())
                                  ->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT())
                                  .get());
  };
  struct Case {
    const char* name;
    bool faceOnly;  // the cube's top face, else the rounded cube's edge y = 0, z = 10 then its top face
  };
  const Case cases[] = {{"an edge before a face", false}, {"a face", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var base = cube;
    if (!c.faceOnly) {
      base = s.Fillet(s.Select(cube, {{10, 5, 10}}), 2.0);
      ASSERT_EQ("", padfix::UpdateFailure(base).key);
    }
    ZOVListValZOVISpecObject_var objects;
    if (!c.faceOnly) objects.Append(s.Select(base, {{5, 0, 10}})[1]);
    objects.Append(s.Select(base, {{4, 5, 10}}, 2)[1]);
    ZOVISpecObject_var fillet = s.Fillet(objects, 0.5);
    if (c.faceOnly) ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVTopData topData;
    ZOVEdge* found = nullptr;
    EXPECT_EQ(0, ZOVIPrtEdgeFillet_var(fillet.get())->FindEdgeOnElement(resultOf(base), found, &topData));
    ASSERT_NE(nullptr, found);
    ZOVVertex *start = nullptr, *end = nullptr;
    found->GetVertices(start, end);
    ASSERT_TRUE(start && end);
    const ZOVMathPoint a = start->GetMathPoint(), b = end->GetMathPoint();
    EXPECT_NEAR(10.0, a.GetZ(), 1e-9);
    EXPECT_NEAR(10.0, b.GetZ(), 1e-9);
    if (!c.faceOnly) {
      EXPECT_NEAR(0.0, a.GetY(), 1e-9);
      EXPECT_NEAR(0.0, b.GetY(), 1e-9);
      EXPECT_NEAR(8.0, found->GetLength(), 1e-9);
    }
    found->Release();
  }
}

// An edge fillet on a surface (a shape that is not a volume) limited by an infinite datum plane: a
// point limit where the edge crosses it (prt_plane_fillet from level 130), else a disc of the plane
// around the crossing, split by the body filleted; both keep the round on the side of the plane's
// normal. The datum is a plane from level 9 on (its face read through its geometry access); below,
// its body limits the round as it is.
TEST_F(FilletLimits, AnInfinitePlaneLimitsAFilletOnASurfaceByAPointOrADisc) {
  const struct {
    const char* name;
    int planeFillet, level, orientation;
    double filleted;  // length of the edge still rounded
  } cases[] = {
      {"a point limit", 1, 130, 0, 7.0},
      {"a point limit, the other side", 1, 130, 1, 3.0},
      {"a disc below level 130", 1, 129, 0, 7.0},
      {"a disc without the switch", 0, 1000, 0, 7.0},
      {"a disc, the other side", 0, 1000, 1, 3.0},
      {"a disc from level 9", 0, 9, 0, 7.0},
      {"below level 9 no plane", 0, 8, 0, 7.0},
      {"below level 9 no plane, the other side", 0, 8, 1, 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtSwitchOverride planeFillet("prt_plane_fillet", c.planeFillet);
    ZOVPrtSwitchOverride noTrim("prt_Allowed_NoTrim_Volume", 1);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ZOVIFillet_var(fillet.get())->SetFilletWorkShop(3);
    ZOVIFillet_var(fillet.get())->SetTrimSupportMode(1);
    // The plane x = 3, over its whole extent.
    ZOVGeoFactory* factory = s._part.Factory();
    const double far = 2.0e100;
    ZOVSurLimits whole(-far, far, -far, far);
    ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)), whole);
    std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(factory, nullptr, plane, whole));
    skin->Run();
    ASSERT_NE(skin->GetResult(), nullptr);
    ASSERT_EQ(1, skin->GetResult()->GetNbCells(2));
    ASSERT_TRUE(static_cast<ZOVFace*>(skin->GetResult()->GetCell(2, 1))->IsInfinite());
    ZOVISpecObject_var limit = ZOVLudDatumElements::CreateDatum(static_cast<ZOVIContainer*>(s._part.Container()), skin->GetResult());
    Edit(fillet)->AddLimitingElement(limit);
    Edit(fillet)->SetLimitingElementOrientation(1, c.orientation);
    const double volume = UpdatedVolume(fillet);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_NEAR(1000 - c.filleted * A(2), volume, 1e-3);
    // A disc relates the plane's face to the faces made of it (journal item 21); below level 9 the
    // datum is no plane: the shape utilities take its body as it is.
    int related = 0;
    ZOVIMfProcReport_var report(fillet.get());
    ZOVRoxJournalList* journal = report ? report->GetJournal() : nullptr;
    ZOVListPtrZOVRoxJournalItem items;
    if (journal) journal->GetItems(items);
    ZOVCell* planeFace = skin->GetResult()->GetCell(2, 1);
    for (ZOVRoxJournalItem* item : items) {
      const ZOVListPtrZOVGeometry* firsts = item->GetFirstObjs();
      for (int k = 1; item->GetType() == 21 && k <= firsts->Size(); ++k)
        if (auto* cell = dynamic_cast<ZOVCell*>((*firsts)[k])) related += cell->IsSameCell(planeFace) ? 1 : 0;
    }
    const bool disc = c.level >= 9 && !(c.planeFillet && c.level >= 130);
    EXPECT_EQ(disc ? 1 : 0, related);
  }
}

// From level 2 a limiting solid enters the fillet's report beside the body it rounds; a point on an
// edge never does, and at level 1 neither does the solid.
TEST_F(FilletLimits, ALimitingSolidEntersTheReportFromLevel2) {
  const struct {
    const char* name;
    int level;
    bool point;
    int inputs;  // objects of the report
  } cases[] = {
      {"solid, level 2", 2, false, 2},
      {"solid, current level", 1000, false, 2},
      {"solid, level 1", 1, false, 1},
      {"point on an edge", 1000, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    filletfix::FilletScene s, other;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{5, 0, 10}});
    ZOVISpecObject_var fillet = s.Fillet(edge, 2.0);
    ZOVISpecObject_var limit = c.point ? ZOVMfCreatePointOnEdge(edge[1], 0.3) : Boxes(other, {{-1, 2}});
    Edit(fillet)->AddLimitingElement(limit);
    ZOVIMbiDebugServices::SetRecording(1);
    const double volume = UpdatedVolume(fillet);
    const std::vector<std::string> trace = ZOVIMbiDebugServices::GetTrace();
    ZOVIMbiDebugServices::SetRecording(0);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_LT(1000 - 10 * A(2), volume);
    EXPECT_GT(1000.0, volume);
    const std::string line =
        "context " + std::string(fillet->GetName().ConvertToChar()) + " inputs " + std::to_string(c.inputs);
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), line)) << line;
  }
}

// A limiting face must be planar: the cone of a turned part, crossing the round of the edge y = 0,
// z = 10, is refused on either side ("PrtCloseInp1") and the fillet keeps its previous round.
TEST_F(FilletLimits, ACurvedLimitingFaceIsRefused) {
  for (int orientation : {0, 1}) {
    SCOPED_TRACE(orientation);
    filletfix::FilletScene s, other;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    const double before = padfix::Volume(padfix::BodyOut(fillet));
    EXPECT_NEAR(1000 - 10 * A(2), before, 1e-3);
    // Turned about x = 30, y = 0 (along z): radius 25 + (z - 9) / 2, crossing the round near x = 5.
    ZOVISketch_var profile =
        other._part.Sketch(ZOVMathPoint(30, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    ZOVISpecObject_var axis = padfix::Line(profile, 0, 0, 0, 1);
    ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
    ASSERT_EQ(S_OK, profile->SetAxis(axis));
    padfix::Polygon(profile, {{0, -20}, {10.5, -20}, {35.5, 30}, {0, 30}});
    ZOVISpecObject_var cone = other._part.PartFactory()->CreateShaft(ZOVISpecObject_var(profile.get()));
    ASSERT_EQ("", padfix::UpdateFailure(cone).key);
    // The cone's face at z = 22 (radius 31.5).
    ZOVListValZOVISpecObject_var face = other.Select(cone, {{30 - 31.5, 0, 22}}, 2);
    ASSERT_EQ(1, face.Size());
    Edit(fillet)->AddLimitingElement(face[1]);
    Edit(fillet)->SetLimitingElementOrientation(1, orientation);
    EXPECT_EQ("PrtCloseInp1", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(before, padfix::Volume(body), 1e-6);
  }
}
