// Chamfers of the four dimension modes through the factory: volumes and faces of the bevelled solids.
#include <memory>

#include "ChamferFixture.h"
#include "ZOVDynAdvancedChamfer.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVThrownKey.h"

using chamferfix::kPi;
using chamferfix::P;
using chamferfix::Tan;

namespace {
class ChamferGeometry : public chamferfix::ChamferPart {
 protected:
  void TearDown() override {
    ZOVDynAdvancedChamfer::SetRunObserverForTests(nullptr);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
};

// The advanced chamfer's settings and its one ribbon's modes as the run starts.
struct Settings {
  int badShape = -1, continuity = -1, cornerCap = -1, callerBuild = -1;
  int ribbons = -1, segmentation = -9, relimitation = -9, maxOption = -9;
};
Settings sSeen;
void See(const ZOVDynAdvancedChamfer& iOperator) {
  sSeen = Settings();
  sSeen.badShape = iOperator.IsBadShapeTreatmentOn();
  sSeen.continuity = iOperator.GetContinuityLevel();
  sSeen.cornerCap = iOperator.IsCornerCap();
  sSeen.callerBuild = iOperator.IsCallerBuildMode();
  sSeen.ribbons = iOperator.GetRibbons().Size();
  if (sSeen.ribbons != 1) return;
  sSeen.segmentation = iOperator.GetRibbons()[1]->GetSegmentationMode();
  sSeen.relimitation = iOperator.GetRibbons()[1]->GetRelimitationMode();
  sSeen.maxOption = iOperator.GetRibbons()[1]->GetMaxOption();
}

// Each dynamic ribbon the advanced chamfer is given: its edges, its support faces and the first one's
// inner point, its type, values and propagation.
struct RibbonSeen {
  int edges = 0, faces = 0;
  ZOVMathPoint face;
  int type = -1;
  double first = 0, second = 0;
  int propagation = -1;
};
std::vector<RibbonSeen> sRibbons;
void SeeRibbons(const ZOVDynAdvancedChamfer& iOperator) {
  sRibbons.clear();
  for (ZOVDynChamferRibbon* r : iOperator.GetRibbons()) {
    RibbonSeen seen;
    seen.edges = r->GetEdges().Size();
    seen.faces = r->GetFaces().Size();
    if (seen.faces) r->GetFaces()[1]->GetInnerPoint(seen.face);
    seen.type = r->GetType();
    seen.first = r->GetFirstValue();
    seen.second = r->GetSecondValue();
    seen.propagation = r->GetPropagation();
    sRibbons.push_back(seen);
  }
}
}  // namespace

// The operator's settings follow the chamfer's configuration level and the switches; its ribbons'
// segmentation, relimitation and maximum option the chamfer's context, trim-support mode and
// extremities. A caller's build sets the operator's caller mode.
TEST_F(ChamferGeometry, TheOperatorRunsWithTheSettingsOfItsLevelSwitchesAndContext) {
  struct Case {
    const char* name;
    int level;
    bool cornerSwitch, noTrimSwitch;
    int capMode;  // -1: not written
    int context, trim, extremities;
    bool managed;
    Settings seen;
  };
  const int unset = ZOVDynMaxRelimitationUnset;
  const Case cases[] = {
      {"level 0", 0, true, false, -1, 0, 0, 0, false, {0, 0, 0, 0, 1, 0, 0, unset}},
      {"level 101", 101, true, false, -1, 0, 0, 0, false, {0, 1, 0, 0, 1, 0, 0, unset}},
      {"level 102", 102, true, false, -1, 0, 0, 0, false, {1, 1, 0, 0, 1, 0, 0, unset}},
      {"level 103 and the corner switch", 103, true, false, -1, 0, 0, 0, false, {1, 1, 1, 0, 1, 0, 0, unset}},
      {"level 103 without the switch", 103, false, false, -1, 0, 0, 0, false, {1, 1, 0, 0, 1, 0, 0, unset}},
      {"level 103, corner cap off", 103, true, false, 0, 0, 0, 0, false, {1, 1, 0, 0, 1, 0, 0, unset}},
      {"context 1, untrimmed, extremities 0", 1000, false, false, -1, 1, 1, 0, false, {1, 1, 0, 0, 1, 1, 0, 2}},
      {"context 1, extremities 1", 1000, false, false, -1, 1, 1, 1, false, {1, 1, 0, 0, 1, 1, 0, 1}},
      {"context 1, extremities 2", 1000, false, false, -1, 1, 0, 2, false, {1, 1, 0, 0, 1, 0, 0, 0}},
      {"context 1, extremities 3", 1000, false, false, -1, 1, 1, 3, false, {1, 1, 0, 0, 1, 1, 1, unset}},
      {"context 4, untrimmed", 1000, false, false, -1, 4, 1, 3, false, {1, 1, 0, 0, 1, 0, 0, unset}},
      {"context 4, untrimmed volumes allowed", 1000, false, true, -1, 4, 1, 3, false, {1, 1, 0, 0, 1, 1, 0, unset}},
      {"a caller's build", 1000, false, false, -1, 0, 0, 0, true, {1, 1, 0, 1, 1, 0, 0, unset}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    ZOVPrtSwitchOverride corner("prt_chamfer_corner_cap", c.cornerSwitch ? 1 : 0);
    ZOVPrtSwitchOverride noTrim("prt_Allowed_NoTrim_Volume", c.noTrimSwitch ? 1 : 0);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifChamfer, c.level);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer = s.Chamfer(s.Select(block, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
    ASSERT_TRUE(chamfer != NULL_var);
    ZOVIChamfer_var edit = s.Edit(chamfer);
    if (c.capMode >= 0) {
      bool cap = c.capMode == 1;
      ASSERT_EQ(S_OK, edit->SetCornerCapMode(cap));
    }
    if (c.context) {
      int context = c.context;
      edit->SetChamferContext(context);
      ASSERT_EQ(S_OK, edit->SetChamferSupport(block));
      ASSERT_EQ(S_OK, edit->SetTrimSupportMode(c.trim));
      ASSERT_EQ(S_OK, edit->SetExtremities(c.extremities));
    }
    ZOVDynAdvancedChamfer::SetRunObserverForTests(&See);
    sSeen = Settings();
    if (c.managed) {
      double handed = 0;
      EXPECT_EQ("", padfix::ManagedBuildKey(chamfer, handed));
      EXPECT_NEAR(980, handed, 1e-3);
    } else {
      EXPECT_NEAR(980, s.Volume(chamfer), 1e-3);
    }
    EXPECT_EQ(c.seen.badShape, sSeen.badShape);
    EXPECT_EQ(c.seen.continuity, sSeen.continuity);
    EXPECT_EQ(c.seen.cornerCap, sSeen.cornerCap);
    EXPECT_EQ(c.seen.callerBuild, sSeen.callerBuild);
    EXPECT_EQ(c.seen.ribbons, sSeen.ribbons);
    EXPECT_EQ(c.seen.segmentation, sSeen.segmentation);
    EXPECT_EQ(c.seen.relimitation, sSeen.relimitation);
    EXPECT_EQ(c.seen.maxOption, sSeen.maxOption);
  }
}

// A 20 mm edge of a 20 x 10 x 5 block: the chamfer takes off the triangle its legs d1, d2 close.
TEST_F(ChamferGeometry, ModesOnABlockEdge) {
  struct Case {
    const char* name;
    int mode;
    double first, second;
    int referenceFace;
    double volume;
    int storedMode = -1;  // written to the ribbon's mode attribute after creation
  };
  const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  const Case cases[] = {
      {"lengths 2 and 1", chamferfix::kLengths, 2, 1, 0, 1000 - 0.5 * 2 * 1 * 20},
      {"lengths 2 and 1 from the other face", chamferfix::kLengths, 2, 1, 1, 980},
      {"length 2 and 30 degrees", chamferfix::kLengthAngle, 2, 30, 0, 1000 - 40 * Tan(30)},
      {"length 2 and 30 degrees from the other face", chamferfix::kLengthAngle, 2, 30, 1, 1000 - 40 * Tan(30)},
      {"chordal length 2 and 30 degrees", chamferfix::kChordalAngle, 2, 30, 0, 1000 - 0.5 * 2 * c30 * 2 * s30 * 20},
      {"height 1.5 and 30 degrees is a length of 3", chamferfix::kHeightAngle, 1.5, 30, 0, 1000 - 30 * 3 * Tan(30)},
      {"a stored mode 7 reads as a length and an angle", chamferfix::kLengthAngle, 2, 30, 0, 1000 - 40 * Tan(30), 7},
  };
  EXPECT_NEAR(976.906, 1000 - 40 * Tan(30), 1e-3);
  EXPECT_NEAR(17.321, 0.5 * 2 * c30 * 2 * s30 * 20, 1e-3);
  EXPECT_NEAR(51.962, 30 * 3 * Tan(30), 1e-3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer = s.Chamfer(s.Select(block, {{10, 0, 5}}), c.mode, c.first, c.second, c.referenceFace);
    ASSERT_TRUE(chamfer != NULL_var);
    if (c.storedMode >= 0) {
      ZOVISpecAttrAccess_var access(chamfer.get());
      ZOVIPrtChamferRibbon_var(access->GetSpecObject(ZOVKeySetPym::GetKeyChamferRibbonList(), 1).get())->SetMode(c.storedMode);
    }
    EXPECT_NEAR(c.volume, s.Volume(chamfer), 1e-3);
    ZOVBody* body = padfix::BodyOut(chamfer);
    EXPECT_EQ(7, padfix::Faces(body));
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(20, box[1] - box[0], 1e-6);
    EXPECT_NEAR(5, box[5] - box[4], 1e-6);
  }
}

// Which face the first length is measured on: the legs swap with the reference face.
TEST_F(ChamferGeometry, TheFirstLengthLiesOnTheReferenceFace) {
  double legOnTop[2] = {0, 0};
  for (int reference : {0, 1}) {
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer = s.Chamfer(s.Select(block, {{10, 0, 5}}), chamferfix::kLengths, 3, 1, reference);
    ASSERT_NEAR(970, s.Volume(chamfer), 1e-3);
    // The top face (z = 5) keeps y from the leg it lost up to 10: its area tells the leg.
    ZOVListPtrZOVCell faces;
    padfix::BodyOut(chamfer)->GetAllCells(faces, 2);
    for (ZOVCell* f : faces) {
      ZOVMathBox b;
      f->GetBoundingBox(b);
      if (std::fabs(b.GetLow().GetZ() - 5) < 1e-6 && std::fabs(b.GetHigh().GetZ() - 5) < 1e-6)
        legOnTop[reference] = 10 - dynamic_cast<ZOVFace*>(f)->GetArea() / 20;
    }
  }
  EXPECT_NEAR(3 + 1, legOnTop[0] + legOnTop[1], 1e-6);
  EXPECT_GT(std::fabs(legOnTop[0] - legOnTop[1]), 1.0);
}

// Three edges at a corner of a 10 mm cube: a^3 - 3/2 d^2 a + 2/3 d^3.
TEST_F(ChamferGeometry, ThreeEdgesOfACubeCorner) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var chamfer = Chamfer(Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), chamferfix::kLengths, 1, 1);
  const double volume = 1000 - 1.5 * 1 * 10 + 2.0 / 3.0;
  EXPECT_NEAR(985.667, volume, 1e-3);
  EXPECT_NEAR(volume, Volume(chamfer), 1e-3);
  EXPECT_EQ(10, padfix::Faces(padfix::BodyOut(chamfer)));
}

// One arc edge of a line-arc pad: the chamfer follows its tangent chain onto the lines.
TEST_F(ChamferGeometry, TheTangentChainOfAnArcIsChamferedWhole) {
  // A half disc of radius 5 on a 5 mm segment: lines (0,0)-(5,0) and (5,10)-(0,10), arc round (5,5).
  ZOVISpecObject_var pad = chamferfix::LineArcPad(_part);
  const double before = (50 + 12.5 * kPi) * 3;
  ASSERT_NEAR(before, padfix::Volume(padfix::BodyOut(pad)), 1e-4);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 5, 3}}), chamferfix::kLengths, 1, 1);
  // Two 5 mm lines take 1/2 each; the arc's section turns round the axis at its centroid, 5 - 1/3.
  const double removed = 0.5 * (5 + 5) + 0.5 * kPi * (5 - 1.0 / 3.0);
  EXPECT_NEAR(12.330, removed, 1e-3);
  EXPECT_NEAR(before - removed, Volume(chamfer), 1e-3);
}

// The operator with hold edges: a straight hold edge of the planar support face, parallel to the edge,
// bounds the bevel; any other is refused rather than approximated.
TEST_F(ChamferGeometry, TheOperatorBevelsUpToAParallelHoldEdgeOnly) {
  ZOVISpecObject_var block = Box(0, 0, 20, 10, 5);
  ZOVBody* body = padfix::BodyOut(block);
  auto edge = [&](double x, double y, double z) {
    return dynamic_cast<ZOVEdge*>(ZOVMfFindNearestCell(body, ZOVMathPoint(x, y, z), 1));
  };
  auto face = [&](double x, double y, double z) {
    return dynamic_cast<ZOVFace*>(ZOVMfFindNearestCell(body, ZOVMathPoint(x, y, z), 2));
  };
  ZOVListPtrZOVEdge frontTop, backTop, leftTop, frontBottom;
  frontTop.Append(edge(10, 0, 5));
  backTop.Append(edge(10, 10, 5));
  leftTop.Append(edge(0, 5, 5));
  frontBottom.Append(edge(10, 0, 0));
  ZOVListPtrZOVFace top, front;
  top.Append(face(10, 5, 5));
  front.Append(face(10, 0, 2.5));
  struct Case {
    const char* name;
    const ZOVListPtrZOVFace* support;
    const ZOVListPtrZOVEdge* hold;
    int type;
    double value;
    bool withPlain;  // a plain ribbon in the same run
    double volume;   // < 0: refused with the key
    const char* key;
  };
  const double r = std::tan(30 * chamferfix::kPi / 180);
  const Case cases[] = {
      {"the top's far edge and 2 on the front", &top, &backTop, ZOVDynChamferHoldAngle, 2, false, 1000 - 0.5 * 10 * 2 * 20, ""},
      {"the front's bottom edge at 30 degrees", &front, &frontBottom, ZOVDynChamferHoldLength, 30, false,
       1000 - 0.5 * 5 * 5 * r * 20, ""},
      {"a hold edge off the support face", &front, &backTop, ZOVDynChamferHoldAngle, 2, false, -1, "TopOpInChamferBadRibbon"},
      {"a hold edge across the edge", &top, &leftTop, ZOVDynChamferHoldAngle, 2, false, -1, "TopOpIntModellerFailure"},
      {"a held and a plain ribbon", &top, &backTop, ZOVDynChamferHoldAngle, 2, true, -1, "TopOpInChamferBadRibbon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVTopData data;
    std::unique_ptr<ZOVDynAdvancedChamfer> op(ZOVCreateDynAdvancedChamfer(_part.Factory(), &data, body));
    ASSERT_TRUE(op != nullptr);
    ZOVDynChamferRibbon held(frontTop, *c.support, c.type, *c.hold, c.value, ZOVPropagationTangent);
    ZOVDynChamferRibbon plain(frontBottom, front, ZOVDynChamferTwoLengths, 1, 1, ZOVPropagationTangent);
    op->Append(&held);
    if (c.withPlain) op->Append(&plain);
    if (c.volume < 0) {
      EXPECT_EQ(c.key, ThrownKey([&] { op->Run(); }));
      continue;
    }
    op->Run();
    ZOVBody* result = op->GetResult();
    ASSERT_TRUE(padfix::IsValidSolid(result));
    EXPECT_NEAR(c.volume, padfix::Volume(result), 1e-6);
    EXPECT_EQ(6, padfix::Faces(result));
    EXPECT_EQ(0, op->GetUnhonouredOptions().Size());
  }
}

// The dynamic ribbons a chamfer ribbon gives the operator, on a 20 x 10 x 5 block: one per edge object,
// all with the support faces of the first; one per sharp edge of a selected face measured on it, the
// face their reference; one per limit of a face measured on its neighbours, each on the face beside;
// the mode's type and values; the propagation.
TEST_F(ChamferGeometry, AChamferRibbonGivesOneDynamicRibbonPerEdgeOrLimit) {
  struct Case {
    const char* name;
    std::vector<P> elements;
    int dimension;        // of the selection: 1 edges, 2 a face
    int mode, reference, propagation;
    double first, second;
    int ribbons;          // expected dynamic ribbons
    int type;
    double a, b;          // their values
    int along;            // their propagation
    int onTop;            // 1: every support face is the top, 0: none is, -1: the first edge object's, the same for all
  };
  const Case cases[] = {
      {"three edge objects", {{10, 0, 5}, {20, 5, 5}, {10, 10, 5}}, 1, chamferfix::kLengths, 0, 0, 1, 1, 3,
       ZOVDynChamferTwoLengths, 1, 1, ZOVPropagationTangent, -1},
      {"a face measured on itself", {{10, 5, 5}}, 2, chamferfix::kLengths, 0, 0, 1, 1, 4, ZOVDynChamferTwoLengths, 1, 1,
       ZOVPropagationTangent, 1},
      {"a face measured on its neighbours", {{10, 5, 5}}, 2, chamferfix::kLengths, 1, 0, 1, 1, 4,
       ZOVDynChamferTwoLengths, 1, 1, ZOVPropagationTangent, 0},
      {"height 2 at 30 degrees", {{10, 0, 5}}, 1, chamferfix::kHeightAngle, 0, 0, 2, 30, 1, ZOVDynChamferLengthAngle, 4,
       30, ZOVPropagationTangent, -1},
      {"angle only, no hold edge", {{10, 0, 5}}, 1, 4, 0, 0, 1, 30, 1, ZOVDynChamferHoldLength, 30, 30,
       ZOVPropagationTangent, -1},
      {"propagation 1", {{10, 0, 5}}, 1, chamferfix::kLengths, 0, 1, 1, 1, 1, ZOVDynChamferTwoLengths, 1, 1,
       ZOVPropagationMinimal, -1},
      {"propagation 2", {{10, 0, 5}}, 1, chamferfix::kLengths, 0, 2, 1, 1, 1, ZOVDynChamferTwoLengths, 1, 1,
       ZOVPropagationTangent, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVListValZOVISpecObject_var elements = s.Select(block, c.elements, c.dimension);
    ZOVListValZOVISpecObject_var first;
    first.Append(elements[1]);
    ZOVISpecObject_var chamfer = s.Chamfer(first, c.mode, c.first, c.second, c.reference);
    ASSERT_TRUE(chamfer != NULL_var);
    // Every element in the first ribbon, with the ribbon's own propagation.
    ZOVISpecAttrAccess_var access(chamfer.get());
    ZOVIPrtChamferRibbon_var ribbon(access->GetSpecObject(ZOVKeySetPym::GetKeyChamferRibbonList(), 1).get());
    ZOVListValZOVISpecObject_var more;
    for (int i = 2; i <= elements.Size(); ++i) more.Append(elements[i]);
    ribbon->AddObjects(more);
    ribbon->SetPropagation(c.propagation);
    ZOVDynAdvancedChamfer::SetRunObserverForTests(&SeeRibbons);
    sRibbons.clear();
    padfix::UpdateFailure(chamfer);
    ASSERT_EQ(c.ribbons, (int)sRibbons.size());
    for (const RibbonSeen& r : sRibbons) {
      EXPECT_EQ(1, r.edges);
      EXPECT_EQ(1, r.faces);
      EXPECT_EQ(c.type, r.type);
      EXPECT_NEAR(c.a, r.first, 1e-9);
      EXPECT_NEAR(c.b, r.second, 1e-9);
      EXPECT_EQ(c.along, r.propagation);
      if (c.onTop >= 0) EXPECT_EQ(c.onTop == 1, std::abs(r.face.GetZ() - 5) < 1e-9);
      else EXPECT_NEAR(0, r.face.DistanceTo(sRibbons[0].face), 1e-9);
    }
  }
}

// The operator measures an edge from its ribbon's face when that face bounds it, else from the face
// along it that the ribbon's face runs into smoothly. On a pad of a line, two sides and the arc
// joining them tangentially, the arc runs into both sides: given the arc, a vertical edge between the
// front line and a side is measured from that side as if the side were given, not from the front.
TEST_F(ChamferGeometry, ASupportNotAlongTheEdgeIsContinuedThroughItsSmoothFaces) {
  struct Run {
    double volume = -1, frontArea = -1;
  };
  auto run = [&](const P& iEdge, const P& iSupport) {
    chamferfix::ChamferScene s;
    ZOVISketch_var sketch = s._part.Sketch();
    padfix::Line(sketch, 0, 0, 10, 0);
    padfix::Line(sketch, 10, 0, 10, 5);
    double centre[2] = {5, 5};
    padfix::Draw(sketch)->CreateCircle(centre, 5, 0, 180);
    padfix::Line(sketch, 0, 5, 0, 0);
    ZOVISpecObject_var pad = s._part.Pad(sketch, 3);
    EXPECT_EQ("", padfix::UpdateFailure(pad).key);
    ZOVBody* body = padfix::BodyOut(pad);
    ZOVListPtrZOVEdge edges;
    edges.Append(dynamic_cast<ZOVEdge*>(ZOVMfFindNearestCell(body, ZOVMathPoint(iEdge.x, iEdge.y, iEdge.z), 1)));
    ZOVListPtrZOVFace support;
    support.Append(dynamic_cast<ZOVFace*>(ZOVMfFindNearestCell(body, ZOVMathPoint(iSupport.x, iSupport.y, iSupport.z), 2)));
    ZOVTopData data;
    std::unique_ptr<ZOVDynAdvancedChamfer> op(ZOVCreateDynAdvancedChamfer(s._part.Factory(), &data, body));
    ZOVDynChamferRibbon ribbon(edges, support, ZOVDynChamferTwoLengths, 2, 1, ZOVPropagationTangent);
    op->Append(&ribbon);
    op->Run();
    ZOVBody* result = op->GetResult();
    EXPECT_TRUE(padfix::IsValidSolid(result));
    Run r;
    r.volume = padfix::Volume(result);
    r.frontArea = padfix::NearestFace(result, ZOVMathPoint(5, 0, 1.5))->GetArea();
    return r;
  };
  struct Case {
    const char* name;
    P edge, side;
  };
  const P front{5, 0, 1.5}, arc{5, 10, 1.5};
  const Case cases[] = {{"right edge", {10, 0, 1.5}, {10, 2.5, 1.5}}, {"left edge", {0, 0, 1.5}, {0, 2.5, 1.5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run onSide = run(c.edge, c.side), onFront = run(c.edge, front), continued = run(c.edge, arc);
    ASSERT_GT(onSide.volume, 0);
    // Legs 2 on the side and 1 on the front, against 2 on the front.
    EXPECT_NEAR(27, onSide.frontArea, 1e-6);
    EXPECT_NEAR(24, onFront.frontArea, 1e-6);
    EXPECT_NEAR(onSide.volume, continued.volume, 1e-6);
    EXPECT_NEAR(onSide.frontArea, continued.frontArea, 1e-6);
  }
}

// A selected face measured on itself bevels its own sharp edges; measured on its neighbours, the sharp
// limits of the faces it continues smoothly into. On the line-arc pad the front face runs smoothly
// round the arc into the back face: from the neighbours the back's vertical edge is bevelled too.
TEST_F(ChamferGeometry, AFaceMeasuredOnItsNeighboursBevelsTheLimitsOfItsSmoothFaces) {
  const P front{2.5, 0, 1.5};
  const std::vector<P> ownEdges = {{2.5, 0, 3}, {2.5, 0, 0}, {0, 0, 1.5}};
  std::vector<P> limitEdges = ownEdges;
  limitEdges.push_back({0, 10, 1.5});
  struct Case {
    const char* name;
    int reference;
    const std::vector<P>* edges;
  } cases[] = {{"measured on the face", 0, &ownEdges}, {"measured on its neighbours", 1, &limitEdges}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene byFace, byEdges;
    ZOVISpecObject_var face = byFace.Chamfer(Select(chamferfix::LineArcPad(byFace._part), {front}, 2),
                                             chamferfix::kLengths, 0.5, 0.5, c.reference);
    ZOVISpecObject_var edges =
        byEdges.Chamfer(Select(chamferfix::LineArcPad(byEdges._part), *c.edges), chamferfix::kLengths, 0.5, 0.5);
    const double volume = Volume(face);
    ASSERT_GT(volume, 0);
    EXPECT_NEAR(Volume(edges), volume, 1e-6);
    EXPECT_EQ(padfix::Faces(padfix::BodyOut(edges)), padfix::Faces(padfix::BodyOut(face)));
  }
}

// The top face of a cube with legs 2 and 1: the first leg lies on the top when the top is the
// reference, on the side faces when they are.
TEST_F(ChamferGeometry, TheFirstLegOfASelectedFaceLiesOnTheReferenceSide) {
  for (int reference : {0, 1}) {
    SCOPED_TRACE(reference);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var chamfer = s.Chamfer(Select(cube, {{5, 5, 10}}, 2), chamferfix::kLengths, 2, 1, reference);
    ASSERT_GT(Volume(chamfer), 0);
    const double side = reference == 0 ? 6 : 8;
    EXPECT_NEAR(side * side, padfix::NearestFace(padfix::BodyOut(chamfer), ZOVMathPoint(5, 5, 10))->GetArea(), 1e-6);
    EXPECT_EQ(10, padfix::Faces(padfix::BodyOut(chamfer)));
  }
}
