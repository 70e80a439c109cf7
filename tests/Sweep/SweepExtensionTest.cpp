// The sweep services of every rib and slot (ZOVIPrtSweep): limits, checks of the sweep build,
// remembered thicknesses, the sweep tolerance and the profile positioning flags.
#include <gtest/gtest.h>

#include "ZOVBRepDecode.h"
#include "ZOVBrpScope.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIPrtSweep.h"
#include "ZOVIRib.h"
#include "ZOVIShape.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISweep.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVThrownKey.h"

namespace {

// A disc of radius 2 in the plane x = 0 swept along the X axis (path drawn in the XY plane).
class SweepServices : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Make(ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1))); }
  void Make(const ZOVMathVector& iU, const ZOVMathVector& iV) {
    section = part.Sketch(ZOVMathPoint(0, 0, 0), iU, iV);
    padfix::Circle(section, 0, 0, 2);
    path = part.Sketch();
    padfix::Line(path, 0, 0, 20, 0);
    feature = part.PartFactory()->CreateRib(ZOVISpecObject_var(section.get()), ZOVISpecObject_var(path.get()));
    sweep = ZOVISweep_var(ZOVIRib_var(feature.get()).get());
    services = ZOVIPrtSweep_var(feature.get());
    ASSERT_TRUE(sweep);
    ASSERT_TRUE(services);
  }
  padfix::PadPart part;
  ZOVISketch_var section, path;
  ZOVISpecObject_var feature;
  ZOVISweep_var sweep;
  ZOVIPrtSweep_var services;
};

TEST_F(SweepServices, LimitsByNumber) {
  ZOVISpecObject_var end, start;
  services->GetEndLimit(end);
  services->GetStartLimit(start);
  ASSERT_TRUE(end);
  ASSERT_TRUE(start);
  EXPECT_NE(end, start);
  for (int which : {2, 1, 0, 7}) {
    SCOPED_TRACE(which);
    ZOVISweepLimit_var limit;
    services->GetLimit(which, limit);
    ASSERT_TRUE(limit);
    EXPECT_EQ(ZOVISpecObject_var(limit.get()), which == 2 ? start : end);
  }
}

TEST_F(SweepServices, ThinThicknessCheckAndRememberedThicknesses) {
  struct Case {
    int thin, neutral;
    double t1, t2;
    HRESULT status;
  } cases[] = {{0, 0, 0, 0, S_OK}, {1, 1, 1, -5, S_OK}, {1, 0, 0.3, -0.3, E_FAIL}, {1, 0, 1, -3, E_FAIL},
               {1, 0, 1, 0, S_OK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.thin << c.neutral << " " << c.t1 << " " << c.t2);
    sweep->SetThin(c.thin);
    sweep->SetNeutralFiber(c.neutral);
    sweep->SetThickThin1(c.t1);
    sweep->SetThickThin2(c.t2);
    EXPECT_EQ(c.status, services->CheckThinThickness());
  }
  // Nothing saved yet: restoring changes nothing; a pair summing to 0 is not remembered.
  sweep->SetThickThin1(4);
  sweep->SetThickThin2(-4);
  services->RestoreThinThicknesses();
  services->SaveThinThicknesses();
  double t1 = 0, t2 = 0, stored = -1;
  ZOVIShape_var(feature.get())->GetDoubleAttribute(ZOVUnicodeString(strSweep) + "_" + strThickThin1, stored);
  EXPECT_DOUBLE_EQ(-1.0, stored);
  sweep->SetThickThin1(1.5);
  sweep->SetThickThin2(0.5);
  services->SaveThinThicknesses();
  sweep->SetThickThin1(0);
  sweep->SetThickThin2(0);
  services->RestoreThinThicknesses();
  sweep->GetThickThin1(t1);
  sweep->GetThickThin2(t2);
  EXPECT_DOUBLE_EQ(1.5, t1);
  EXPECT_DOUBLE_EQ(0.5, t2);
}

TEST_F(SweepServices, ToleranceAndPositioningFlags) {
  // The factory stores -1 (no tolerance) and it is written over; without a value nothing is written.
  EXPECT_DOUBLE_EQ(-1.0, services->GetSweepTolerance());
  services->SetSweepTolerance(0.1);
  EXPECT_DOUBLE_EQ(0.1, services->GetSweepTolerance());
  ZOVISpecAttrAccess_var access(feature.get());
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeySweepSweepTolerance());
  EXPECT_DOUBLE_EQ(-1.0, services->GetSweepTolerance());
  services->SetSweepTolerance(0.2);
  EXPECT_DOUBLE_EQ(-1.0, services->GetSweepTolerance());

  bool move = false, anchor = false, normal = false;
  EXPECT_EQ(S_OK, services->GetMoveProfileToPath(move));
  EXPECT_EQ(S_OK, services->GetAnchorDirReversed(anchor));
  EXPECT_EQ(S_OK, services->GetProfileNormalReversed(normal));
  EXPECT_FALSE(move || anchor || normal);
  EXPECT_EQ(S_OK, services->SetMoveProfileToPath(true));
  EXPECT_EQ(S_OK, services->GetMoveProfileToPath(move));
  EXPECT_TRUE(move);
  EXPECT_EQ(S_OK, services->InvertAnchorDirection());
  services->GetAnchorDirReversed(anchor);
  EXPECT_TRUE(anchor);
  services->InvertAnchorDirection();
  services->GetAnchorDirReversed(anchor);
  EXPECT_FALSE(anchor);
  EXPECT_EQ(S_OK, services->InvertProfileNormal());
  services->GetProfileNormalReversed(normal);
  EXPECT_TRUE(normal);
}

TEST_F(SweepServices, PullingDirectionCheck) {
  // The factory's direction axis of (0, 0, 0) has no element.
  EXPECT_EQ("", ThrownKey([&] { services->CheckDirection(); }) == "PrtSweepInp1" ? "" : "unexpected");
  sweep->SetDirection(ZOVMathVector(0, 0, 1));
  EXPECT_EQ("", ThrownKey([&] { services->CheckDirection(); }));
  sweep->SetCenterCurve(ZOVISpecObject_var());
  EXPECT_EQ("PrtSweepInp1", ThrownKey([&] { services->CheckDirection(); }));
}

TEST_F(SweepServices, ProfilePlaneAgainstTheCenterCurve) {
  // Section across the path's plane and across the straight path.
  EXPECT_EQ(1, services->IsProfilePlaneValid());
  // A section lying in the path's plane.
  Make(ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  EXPECT_EQ(0, services->IsProfilePlaneValid());
  // A section in the plane y = 0: the straight path runs in it.
  Make(ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  EXPECT_EQ(1, services->IsProfilePlaneValid());
}

TEST_F(SweepServices, ThinParametersOfARecentSweepStayAsTheyAre) {
  ZOVIVogParm_var before, after;
  sweep->GetThickThin1Parm(before);
  ASSERT_TRUE(before);
  services->CreateThinParameters();
  sweep->GetThickThin1Parm(after);
  EXPECT_EQ(before, after);
}

TEST_F(SweepServices, ResultFeaturesAreTheFacesAndEdgesOfTheResult) {
  ZOVListValZOVISpecObject_var list;
  list.Append(ZOVISpecObject_var(section.get()));
  // Not built: no node, nothing appended, nothing cleared.
  EXPECT_EQ(E_FAIL, services->ListResultFeatures(list));
  EXPECT_EQ(1, list.Size());
  sweep->SetDirection(ZOVMathVector(0, 0, 1));
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(body);
  // The scope names every cell of the result: the faces and edges are featurized.
  ZOVBrpScope* scope = ZOVIGeometricalElement_var(feature.get())->GetScope();
  ASSERT_TRUE(scope);
  EXPECT_EQ(body->GetNbCells(0) + body->GetNbCells(1) + body->GetNbCells(2), scope->GetNbNodes(0));
  EXPECT_EQ(body->GetNbCells(2), scope->GetNbNodes(3));
  EXPECT_EQ(body->GetNbCells(1), scope->GetNbNodes(2));
  EXPECT_EQ(S_OK, services->ListResultFeatures(list));
  ASSERT_EQ(1 + body->GetNbCells(2) + body->GetNbCells(1), list.Size());
  int faces = 0;
  for (int i = 2; i <= list.Size(); ++i) {
    ZOVListPtrZOVCell cells;
    ASSERT_EQ(S_OK, ZOVBRepDecode(list[i].get(), feature.get(), cells)) << i;
    ASSERT_EQ(1, cells.Size());
    EXPECT_TRUE(body->ContainsCell(cells[1]));
    faces += cells[1]->GetDimension() == 2;
    for (ZOVCell* c : cells) c->Release();
  }
  EXPECT_EQ(body->GetNbCells(2), faces);
}

}  // namespace
