// A chamfer on a pad rebuilt and edited: the bevelled edge follows the pad, values and modes change
// through the chamfer and its first ribbon, elements are added and removed.
#include <memory>
#include <string>

#include "ChamferFixture.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPad.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVKeySetPym.h"
#include "ZOVRecord.h"
#include "ZOVSoftwareConfiguration.h"

using chamferfix::Tan;

namespace {
class ChamferUpdate : public chamferfix::ChamferPart {
 protected:
  static ZOVIPrtChamferRibbon_var Ribbon(const ZOVISpecObject_var& iChamfer, int iPosition) {
    ZOVISpecAttrAccess_var access(iChamfer.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferChamferRibbonList();
    if (access->GetListSize(key) < iPosition) return ZOVIPrtChamferRibbon_var();
    return ZOVIPrtChamferRibbon_var(access->GetSpecObject(key, iPosition).get());
  }
  static int RibbonCount(const ZOVISpecObject_var& iChamfer) {
    return ZOVISpecAttrAccess_var(iChamfer.get())->GetListSize(ZOVKeySetPym::GetKeyChamferChamferRibbonList());
  }
};
}  // namespace

TEST_F(ChamferUpdate, TheEdgeFollowsThePadAndValuesRebuild) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  ASSERT_TRUE(chamfer != NULL_var);
  EXPECT_NEAR(980, Volume(chamfer), 1e-3);
  EXPECT_EQ(7, padfix::Faces(padfix::BodyOut(chamfer)));

  Edit(chamfer)->SetFirstValue(3);
  EXPECT_FALSE(chamfer->IsUpToDate(NULL_var));
  EXPECT_NEAR(970, Volume(chamfer), 1e-3);

  ZOVIPad_var(pad.get())->SetEndLength(8);
  EXPECT_NEAR(1570, Volume(chamfer), 1e-3);
  // Still the top front edge, now at z = 8.
  std::vector<double> box = padfix::Box(padfix::BodyOut(chamfer));
  EXPECT_NEAR(8, box[5], 1e-6);

  // Length and angle: the first length stays, the angle comes in as the second value.
  Edit(chamfer)->SetMode(chamferfix::kLengthAngle);
  Edit(chamfer)->SetSecondValue(30);
  EXPECT_EQ(chamferfix::kLengthAngle, Edit(chamfer)->GetMode());
  EXPECT_NEAR(30, Edit(chamfer)->GetSecondValue(), 1e-12);
  EXPECT_NEAR(1600 - 0.5 * 3 * 3 * Tan(30) * 20, Volume(chamfer), 1e-3);
}

TEST_F(ChamferUpdate, ValueSettersRefuseOutOfRange) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengthAngle, 2, 30);
  ZOVIChamfer_var edit = Edit(chamfer);
  struct Case {
    const char* name;
    bool first;
    double value, expected;
  };
  const Case cases[] = {
      {"a first value of 0", true, 0, 2},   {"a negative first value", true, -1, 2}, {"a first value of 1.5", true, 1.5, 1.5},
      {"90 degrees in mode 1", false, 90, 30}, {"0 degrees", false, 0, 30},          {"45 degrees", false, 45, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.first) edit->SetFirstValue(c.value);
    else edit->SetSecondValue(c.value);
    EXPECT_NEAR(c.expected, c.first ? edit->GetFirstValue() : edit->GetSecondValue(), 1e-12);
  }
  edit->SetMode(6);
  EXPECT_EQ(chamferfix::kLengthAngle, edit->GetMode());
}

// The factory's first ribbon holds the five parameters; the mode says which carry the values.
TEST_F(ChamferUpdate, TheFirstRibbonCarriesTheParameters) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}, {10, 10, 5}}), chamferfix::kLengths, 2, 3);
  ASSERT_EQ(2, RibbonCount(chamfer));
  ZOVIPrtChamferRibbon_var first = Ribbon(chamfer, 1), second = Ribbon(chamfer, 2);
  auto stored = [](const ZOVIVogParm_var& p) { return ZOVIParmAsStored_var(p.get())->ValueStored(); };
  EXPECT_NEAR(2, stored(first->GetLength1Parm()), 1e-12);
  EXPECT_NEAR(3, stored(first->GetLength2Parm()), 1e-12);
  EXPECT_NEAR(45, stored(first->GetAngleParm()), 1e-12);
  ZOVIVogParm_var chordal, height;
  EXPECT_EQ(S_OK, first->GetChordalLengthParm(chordal));
  EXPECT_EQ(S_OK, first->GetHeightParm(height));
  EXPECT_NEAR(1, stored(chordal), 1e-12);
  EXPECT_NEAR(1, stored(height), 1e-12);
  EXPECT_EQ(3, first->GetLength1Parm()->GetSecondaryState());
  EXPECT_EQ(0, first->GetAngleParm()->GetSecondaryState());
  // The second ribbon reads the first one's parameters and writes none of its own.
  second->SetFirstValue(5);
  EXPECT_NEAR(2, second->GetFirstValue(), 1e-12);
  EXPECT_TRUE(ZOVSpecObject::NativeOf(second->GetLength1Parm().get()) ==
              ZOVSpecObject::NativeOf(first->GetLength1Parm().get()));
  EXPECT_NEAR(1000 - 2 * 0.5 * 2 * 3 * 20, Volume(chamfer), 1e-3);
}

TEST_F(ChamferUpdate, TheValueParametersHoldTheirRanges) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 3);
  ZOVIPrtChamferRibbon_var first = Ribbon(chamfer, 1);
  ZOVIVogParm_var chordal, height;
  first->GetChordalLengthParm(chordal);
  first->GetHeightParm(height);
  struct Row {
    const char* name;
    ZOVIVogParm_var parm;
    double upper;
    int upperKind;
  } rows[] = {{"Length1", first->GetLength1Parm(), 0.0, 0}, {"Length2", first->GetLength2Parm(), 0.0, 0},
              {"ChordalLength", chordal, 0.0, 0}, {"Height", height, 0.0, 0}, {"Angle", first->GetAngleParm(), 90.0, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(r.parm != NULL_var);
    ZOVIParmManipulator_var manipulator = r.parm->GetManipulator();
    ASSERT_TRUE(manipulator != NULL_var);
    double lower = -1, upper = -1;
    int lowerKind = -1, upperKind = -1;
    manipulator->GetBounds(lower, lowerKind, upper, upperKind);
    EXPECT_EQ(0.0, lower);
    EXPECT_EQ(2, lowerKind);
    EXPECT_EQ(r.upper, upper);
    EXPECT_EQ(r.upperKind, upperKind);
  }
  // An angle past 90 degrees is refused by its range.
  EXPECT_NE(ZOVVogCheckOK, first->GetAngleParm()->GetManipulator()->CheckValue(120.0));
  EXPECT_EQ(ZOVVogCheckOK, first->GetAngleParm()->GetManipulator()->CheckValue(30.0));
}

TEST_F(ChamferUpdate, ElementsAreAddedAndRemoved) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 1, 1);
  EXPECT_NEAR(990, Volume(chamfer), 1e-3);
  Edit(chamfer)->AddElements(Select(pad, {{10, 10, 5}, {0, 5, 5}}));
  EXPECT_EQ(3, RibbonCount(chamfer));
  // Three top edges meeting at two corners: 0.5 each per mm, less the two overlaps (1/3 each twice).
  const double three = 1000 - 0.5 * (20 + 20 + 10) + 2 * (1.0 / 3.0);
  EXPECT_NEAR(three, Volume(chamfer), 1e-3);

  Edit(chamfer)->RemoveObjects(Select(pad, {{10, 10, 5}, {0, 5, 5}}));
  EXPECT_EQ(1, RibbonCount(chamfer));
  EXPECT_NEAR(990, Volume(chamfer), 1e-3);
  // The first ribbon stays, empty: the chamfer then has nothing to bevel.
  Edit(chamfer)->RemoveObjects(Select(pad, {{10, 0, 5}}));
  EXPECT_EQ(1, RibbonCount(chamfer));
  EXPECT_EQ("PrtInp1", padfix::UpdateFailure(chamfer).key);
  // A new first element goes to that empty ribbon.
  Edit(chamfer)->AddElements(Select(pad, {{20, 5, 5}}));
  EXPECT_EQ(1, RibbonCount(chamfer));
  EXPECT_NEAR(1000 - 0.5 * 10, Volume(chamfer), 1e-3);
}

TEST_F(ChamferUpdate, AFaceChamfersItsSharpEdges) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 5, 5}}, 2), chamferfix::kLengths, 1, 1);
  // The top face's four edges: 0.5 per mm round 60 mm, less four corner overlaps of 1/3.
  EXPECT_NEAR(1000 - 0.5 * 60 + 4.0 / 3.0, Volume(chamfer), 1e-3);
  EXPECT_EQ(10, padfix::Faces(padfix::BodyOut(chamfer)));
}

TEST_F(ChamferUpdate, ADeactivatedChamferPassesThePadOn) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  EXPECT_NEAR(980, Volume(chamfer), 1e-3);
  ZOVIMechanicalProperties_var(chamfer.get())->Deactivate();
  EXPECT_NEAR(1000, Volume(chamfer), 1e-6);
}

TEST_F(ChamferUpdate, TheSymmetricRelationHoldsTheSecondLengthToTheFirst) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  ASSERT_NEAR(980, Volume(chamfer), 1e-3);
  bool symmetric = true;
  EXPECT_EQ(E_FAIL, Edit(chamfer)->IsSymmetric(symmetric));
  EXPECT_FALSE(symmetric);

  bool on = true;
  ASSERT_EQ(S_OK, Edit(chamfer)->SetSymmetric(on));
  EXPECT_EQ(S_OK, Edit(chamfer)->IsSymmetric(symmetric));
  EXPECT_TRUE(symmetric);
  EXPECT_NEAR(2, Edit(chamfer)->GetSecondValue(), 1e-12);
  EXPECT_NEAR(960, Volume(chamfer), 1e-3);
  Edit(chamfer)->SetFirstValue(3);
  EXPECT_NEAR(1000 - 0.5 * 9 * 20, Volume(chamfer), 1e-3);
  // Once more: no second relation, the same one stays active.
  ZOVISpecAttrAccess_var ribbon(Ribbon(chamfer, 1).get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferRibbonSymmetricExtent();
  ZOVISpecObject_var relation = ribbon->GetSpecObject(key);
  ASSERT_TRUE(relation != NULL_var);
  ASSERT_EQ(S_OK, Edit(chamfer)->SetSymmetric(on));
  EXPECT_TRUE(ribbon->GetSpecObject(key) == relation);

  // Off: the second length keeps its value and can be set again on its own.
  bool off = false;
  ASSERT_EQ(S_OK, Edit(chamfer)->SetSymmetric(off));
  EXPECT_EQ(S_OK, Edit(chamfer)->IsSymmetric(symmetric));
  EXPECT_FALSE(symmetric);
  EXPECT_NEAR(3, Edit(chamfer)->GetSecondValue(), 1e-12);
  Edit(chamfer)->SetSecondValue(1);
  EXPECT_NEAR(970, Volume(chamfer), 1e-3);
  Edit(chamfer)->SetFirstValue(2);
  EXPECT_NEAR(980, Volume(chamfer), 1e-3);
}

TEST_F(ChamferUpdate, AHoldCurveThatCarriesNoEdgeOfTheBodyHoldsNothing) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  ASSERT_NEAR(980, Volume(chamfer), 1e-3);
  ZOVISpecObject_var curve(_part.RectangleSketch(0, 0, 20, 3, 5).get());
  EXPECT_EQ(E_FAIL, Edit(chamfer)->SetHoldCurve(ZOVISpecObject_var()));
  ASSERT_EQ(S_OK, Edit(chamfer)->SetHoldCurve(curve));
  ZOVListValZOVISpecObject_var curves;
  ASSERT_EQ(S_OK, Edit(chamfer)->GetHoldCurves(curves));
  ASSERT_EQ(1, curves.Size());
  EXPECT_TRUE(curves[1] == curve);
  // The sketch's nearest side runs along the chamfered edge itself: a mode held by the curve has
  // nothing to reach, the update fails and the chamfer's last result stays.
  Edit(chamfer)->SetMode(4);
  EXPECT_FALSE(padfix::UpdateFailure(chamfer).key.empty());
  EXPECT_NEAR(980, padfix::Volume(padfix::BodyOut(chamfer)), 1e-3);
  Edit(chamfer)->SetMode(0);
  EXPECT_NEAR(980, Volume(chamfer), 1e-3);
  EXPECT_EQ(S_OK, Edit(chamfer)->RemoveHoldCurve(curve));
  Edit(chamfer)->GetHoldCurves(curves);
  EXPECT_EQ(0, curves.Size());
}

// A preview computes the bevel and hands it to the build manager; nothing is stored.
TEST_F(ChamferUpdate, APreviewHandsTheResultOverAndStoresNothing) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  ASSERT_NEAR(980, Volume(chamfer), 1e-3);
  ZOVBody* stored = padfix::BodyOut(chamfer);
  struct Case {
    const char* name;
    double first;
    double handed;  // -1: nothing handed over, the error passes
  };
  const Case cases[] = {{"lengths 3 and 1", 3, 970}, {"too large", 30, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edit(chamfer)->SetFirstValue(c.first);
    ZOVIPrtManageFeatBuild_var manage(chamfer.get());
    manage->StartBuild();
    manage->SetDeferredResult(1);
    std::string key;
    int answer = -1;
    try {
      answer = ZOVIPrtPreview_var(chamfer.get())->ComputePreview();
    } catch (ZOVError* e) {
      key = e->GetNLSMessageId();
      e->Flush();
    }
    ZOVBody* handed = manage->GetResult(0);
    if (c.handed < 0) {
      EXPECT_FALSE(key.empty());
      EXPECT_TRUE(handed == nullptr);
    } else {
      EXPECT_EQ("", key);
      EXPECT_EQ(0, answer);
      ASSERT_TRUE(handed != nullptr);
      EXPECT_NEAR(c.handed, padfix::Volume(handed), 1e-3);
    }
    EXPECT_EQ(stored, padfix::BodyOut(chamfer));
    manage->EndManagedBuild();
    manage->SetDeferredResult(0);
  }
  Edit(chamfer)->SetFirstValue(2);
  EXPECT_NEAR(980, Volume(chamfer), 1e-3);
}

// Modes held by a curve: the edge of the body the hold curve carries bounds the chamfer on its side,
// the angle (mode 4) or the length on the other face (mode 5) giving the second leg.
TEST_F(ChamferUpdate, AHoldEdgeBoundsTheChamferOnItsSide) {
  struct Case {
    const char* name;
    chamferfix::P hold;  // a point of the edge that carries the hold curve
    int mode;     // 4: held and the angle, 5: held and the length
    double held;  // the hold edge's distance from the chamfered edge
    double second;
  };
  const double r = std::tan(30 * chamferfix::kPi / 180);
  const Case cases[] = {{"on the front face, at 30 degrees", {10, 0, 0}, 4, 5, 5 * r},
                        {"on the front face, and 2 on the top", {10, 0, 0}, 5, 5, 2},
                        {"on the top at the step, at 30 degrees", {10, 6, 5}, 4, 6, 6 * r},
                        {"on the top at the step, and 2 on the front", {10, 6, 5}, 5, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    // A 20 x 10 x 5 block with a step 3 high over its back 4 mm: the front strip of the top is 6 deep.
    ZOVISpecObject_var pad = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var step = s._part.Pad(s._part.RectangleSketch(0, 6, 20, 10, 5), 3);
    ASSERT_NEAR(1240, Volume(step), 1e-3);
    ZOVISpecObject_var chamfer = s.Chamfer(Select(step, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
    ASSERT_NEAR(1220, Volume(chamfer), 1e-3);
    ASSERT_EQ(S_OK, Edit(chamfer)->SetHoldCurve(Select(step, {c.hold})[1]));
    Edit(chamfer)->SetMode(c.mode);
    if (c.mode == 4) Edit(chamfer)->SetSecondValue(30);
    else Edit(chamfer)->SetFirstValue(2);
    // The face up to the hold edge is bevelled away whole.
    EXPECT_NEAR(1240 - 0.5 * c.held * c.second * 20, Volume(chamfer), 1e-3);
    EXPECT_EQ(padfix::Faces(padfix::BodyOut(step)), padfix::Faces(padfix::BodyOut(chamfer)));
    // The step grows to 4 high: the hold edge at its foot follows.
    if (c.hold.y == 6) {
      ZOVIPad_var(step.get())->SetEndLength(4);
      EXPECT_NEAR(1320 - 0.5 * c.held * c.second * 20, Volume(chamfer), 1e-3);
    }
    // Without its hold curve the mode has nothing to reach: the update fails, the result stays.
    const double held = padfix::Volume(padfix::BodyOut(chamfer));
    ZOVListValZOVISpecObject_var curves;
    Edit(chamfer)->GetHoldCurves(curves);
    Edit(chamfer)->RemoveHoldCurve(curves[1]);
    EXPECT_EQ("TopOpInChamferBadRibbon", padfix::UpdateFailure(chamfer).key);
    EXPECT_NEAR(held, padfix::Volume(padfix::BodyOut(chamfer)), 1e-9);
  }
}

// A hold curve drawn as a sketch on a face of the block: laid down on that face, its line bounds the
// chamfer there, and the sketch follows the face when the block grows.
TEST_F(ChamferUpdate, ASketchLineOnAFaceHoldsTheChamfer) {
  struct Case {
    const char* name;
    chamferfix::P face;       // a point of the face the sketch lies on
    double u0, v0, u1, v1;    // the line in the sketch (x along the edge, the other axis across)
    int mode;
    double value;             // the angle (mode 4) or the length on the other face (mode 5)
    double removed, grown;    // removed by the block 5 and 8 high; -1: the update fails
  };
  const double r = std::tan(30 * chamferfix::kPi / 180);
  const Case cases[] = {{"on the top 4 from the edge, at 30 degrees", {10, 5, 5}, 0, 4, 20, 4, 4, 30,
                         0.5 * 4 * 4 * r * 20, 0.5 * 4 * 4 * r * 20},
                        {"on the top, and 2 on the front", {10, 5, 5}, 0, 4, 20, 4, 5, 2, 80, 80},
                        {"on the front 2 high, and 2 on the top", {10, 0, 2}, 0, 2, 20, 2, 5, 2, 60, 120},
                        {"on the top's plane off the block", {10, 5, 5}, 0, 12, 20, 12, 5, 2, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var pad = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer = s.Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
    ASSERT_NEAR(980, Volume(chamfer), 1e-3);
    // On the face's plane: origin and X projected, the other axis the normal crossed with X.
    const ZOVMathVector normal = c.face.z == 5 ? ZOVMathVector(0, 0, 1) : ZOVMathVector(0, -1, 0);
    ZOVISketch_var sketch = s._part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), normal ^ ZOVMathVector(1, 0, 0));
    ASSERT_EQ(S_OK, sketch->SetPlanarSupport(Select(pad, {c.face}, 2)[1], 1, 1));
    padfix::Line(sketch, c.u0, c.v0, c.u1, c.v1);
    ASSERT_EQ(S_OK, Edit(chamfer)->SetHoldCurve(ZOVISpecObject_var(sketch.get())));
    Edit(chamfer)->SetMode(c.mode);
    if (c.mode == 4) Edit(chamfer)->SetSecondValue(c.value);
    else Edit(chamfer)->SetFirstValue(c.value);
    if (c.removed < 0) {
      EXPECT_EQ("TopOpInChamferBadRibbon", padfix::UpdateFailure(chamfer).key);
      EXPECT_NEAR(980, padfix::Volume(padfix::BodyOut(chamfer)), 1e-9);
      continue;
    }
    EXPECT_NEAR(1000 - c.removed, Volume(chamfer), 1e-3);
    EXPECT_EQ(7, padfix::Faces(padfix::BodyOut(chamfer)));
    ZOVIPad_var(pad.get())->SetEndLength(8);
    EXPECT_NEAR(1600 - c.grown, Volume(chamfer), 1e-3);
    // Another length along the same line; nothing laid down for the chamfer stays in the factory.
    if (c.mode == 5) {
      const int objects = s._part.Factory()->GetNbObjects();
      Edit(chamfer)->SetFirstValue(3);
      EXPECT_NEAR(1600 - c.grown * 3 / 2, Volume(chamfer), 1e-3);
      EXPECT_EQ(objects, s._part.Factory()->GetNbObjects());
    }
  }
}

// Two ribbons whose edges share the top face: the second is measured on the side that keeps the
// first value on the shared face (or off it) for both, whatever order the faces come in; single-axis
// editing, with the host's record, flips the sides instead, or sets the one ribbon given.
TEST_F(ChamferUpdate, RibbonsSharingAFaceKeepTheirSidesInStep) {
  ZOVRecord::DeleteMainForTests();
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  Edit(chamfer)->AddElements(Select(pad, {{20, 5, 5}}));
  ASSERT_EQ(2, RibbonCount(chamfer));
  // The top keeps [0, 20 - leg] x [leg, 10]: 144 with both legs of 2 on it, 171 with both of 1.
  auto top = [&] {
    EXPECT_EQ("", padfix::UpdateFailure(chamfer).key);
    return padfix::NearestFace(padfix::BodyOut(chamfer), ZOVMathPoint(5, 8, 5))->GetArea();
  };
  const double added = top();
  EXPECT_TRUE(std::fabs(added - 144) < 1e-6 || std::fabs(added - 171) < 1e-6) << added;
  Edit(chamfer)->SetReferenceFace(1);
  EXPECT_NEAR(315 - added, top(), 1e-6);
  Edit(chamfer)->SetReferenceFace(0);
  EXPECT_NEAR(added, top(), 1e-6);

  ASSERT_GE(ZOVSoftwareConfiguration::GetCurrentLevel(ModifChamfer), 120);
  struct Case {
    const char* name;
    int capture, replay, recorded;  // recorded: -1 none
    bool singleAxis;
  };
  const Case cases[] = {{"neither capturing nor replaying", 0, 0, -1, true},
                        {"capturing", 1, 0, -1, true},
                        {"replaying one that recorded it on", 0, 1, 1, true},
                        {"replaying one that recorded it off", 0, 1, 0, false},
                        {"replaying one that recorded nothing", 0, 1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVRecord::DeleteMainForTests();
    Edit(chamfer)->SetReferenceFace(0);
    const int first = Ribbon(chamfer, 1)->GetReferenceFace(), second = Ribbon(chamfer, 2)->GetReferenceFace();
    EXPECT_EQ(0, first);
    ZOVRecord* record = ZOVRecord::CreateMainForTests();
    record->SetCapture(c.capture);
    record->SetReplay(c.replay);
    if (c.recorded >= 0) record->SetSoftwareRecordLevel("CHAMFER_SINGLEAXIS", c.recorded);
    Edit(chamfer)->SetReferenceFace(0);
    EXPECT_EQ(c.singleAxis ? 1 : 0, Ribbon(chamfer, 1)->GetReferenceFace());
    EXPECT_EQ(c.singleAxis ? 1 - second : second, Ribbon(chamfer, 2)->GetReferenceFace());
    if (!c.singleAxis) continue;
    // The ribbon given alone takes the choice.
    Edit(chamfer)->SetReferenceFace(0, ZOVISpecObject_var(Ribbon(chamfer, 2).get()));
    EXPECT_EQ(1, Ribbon(chamfer, 1)->GetReferenceFace());
    EXPECT_EQ(0, Ribbon(chamfer, 2)->GetReferenceFace());
  }
  ZOVRecord::DeleteMainForTests();
}

// An edge added beside a chamfered edge, without single-axis grouping, takes its reference face from
// the ribbon of that edge, inverted where the face they share comes in the other order: the shared
// face keeps one leg along both chamfers (legs 2 and 1 on a 20 x 10 x 5 block, its top front edge
// chamfered first, and both reference faces).
TEST_F(ChamferUpdate, AnEdgeAddedBesideAChamferedEdgeKeepsTheSharedFacesLeg) {
  ZOVRecord::DeleteMainForTests();
  const struct {
    const char* name;
    chamferfix::P added;
    int axis;  // the shared face lies where this coordinate (0 x, 1 y, 2 z) is at
    double at;
    double legOf2, legOf1;  // the shared face's area with both legs on it 2, or both 1
  } cases[] = {
      {"the top right edge", {20, 5, 5}, 2, 5, 18 * 8, 19 * 9},
      {"the top left edge", {0, 5, 5}, 2, 5, 18 * 8, 19 * 9},
      {"the top back edge", {10, 10, 5}, 2, 5, 20 * 6, 20 * 8},
      {"the front right edge", {20, 0, 2.5}, 1, 0, 18 * 3, 19 * 4},
      {"the front left edge", {0, 0, 2.5}, 1, 0, 18 * 3, 19 * 4},
      {"the bottom front edge", {10, 0, 0}, 1, 0, 20 * 1, 20 * 3},
  };
  auto sharedArea = [](ZOVBody* iBody, int iAxis, double iAt) {
    double area = -1;
    for (int i = 1; iBody && i <= iBody->GetNbCells(2); ++i) {
      auto* face = static_cast<ZOVFace*>(iBody->GetCell(2, i));
      ZOVMathPoint p;
      if (SUCCEEDED(face->GetInnerPoint(p)) && std::fabs((iAxis == 0 ? p.GetX() : iAxis == 1 ? p.GetY() : p.GetZ()) - iAt) < 1e-6)
        area = face->GetArea();
    }
    return area;
  };
  for (int reference = 0; reference <= 1; ++reference)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (reference ? ", reference face 1" : ", reference face 0"));
      chamferfix::ChamferScene s;
      ZOVISpecObject_var pad = s.Box(0, 0, 20, 10, 5);
      ZOVISpecObject_var chamfer = s.Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1, reference);
      Edit(chamfer)->AddElements(Select(pad, {c.added}));
      ASSERT_EQ(2, RibbonCount(chamfer));
      ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
      const double area = sharedArea(padfix::BodyOut(chamfer), c.axis, c.at);
      EXPECT_TRUE(std::fabs(area - c.legOf2) < 1e-6 || std::fabs(area - c.legOf1) < 1e-6) << area;
    }
}

// Single-axis editing, with the host's record, puts an edge that continues a chamfered edge by
// tangency into that edge's ribbon; an edge at an angle to it, or a face, gets a ribbon of its own.
// Without the record every further element gets its own.
TEST_F(ChamferUpdate, SingleAxisGroupsTangentEdgesIntoOneRibbon) {
  struct Case {
    const char* name;
    bool record;
    chamferfix::P added;
    int dimension;
    int ribbons;
  };
  const Case cases[] = {{"the arc's top edge, single-axis", true, {10, 5, 3}, 1, 1},
                        {"the arc's top edge, without record", false, {10, 5, 3}, 1, 2},
                        {"the left top edge, single-axis", true, {0, 5, 3}, 1, 2},
                        {"the bottom face, single-axis", true, {2, 5, 0}, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVRecord::DeleteMainForTests();
    if (c.record) ZOVRecord::CreateMainForTests();
    chamferfix::ChamferScene s;
    ZOVISpecObject_var pad = chamferfix::LineArcPad(s._part);
    ZOVISpecObject_var chamfer = s.Chamfer(Select(pad, {{2.5, 0, 3}}), chamferfix::kLengths, 1, 1);
    Edit(chamfer)->AddElements(Select(pad, {c.added}, c.dimension));
    EXPECT_EQ(c.ribbons, RibbonCount(chamfer));
    std::unique_ptr<ZOVListValZOVISpecObject_var> edges(Edit(chamfer)->GetChamferEdges());
    EXPECT_EQ(2, edges->Size());
    EXPECT_EQ("", padfix::UpdateFailure(chamfer).key);
  }
  ZOVRecord::DeleteMainForTests();
}
