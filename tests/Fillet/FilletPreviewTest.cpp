// The preview of an edge fillet: its operator and operator ribbons made without a build, owned by the
// caller, and rounding as the build would when run.
#include <memory>

#include "FilletFixture.h"
#include "ZOVIFillet.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVVebbDynAdvancedFillet.h"

using filletfix::A;

namespace {
class FilletPreview : public filletfix::FilletPart {
 protected:
  void TearDown() override { ZOVIVebbDynAdvancedFillet::SetInputRefusedForTests(0); }
  struct Preview {
    std::unique_ptr<ZOVTopData> data;  // the caller's with the operator, released after it
    std::unique_ptr<ZOVIVebbDynAdvancedFillet> op;
    std::unique_ptr<ZOVListPtrZOVDynEdgeFilletRibbon> ribbons;
  };
  static Preview Of(const ZOVISpecObject_var& iFillet) {
    ZOVIVebbDynAdvancedFillet* op = nullptr;
    ZOVListPtrZOVDynEdgeFilletRibbon* ribbons = nullptr;
    EXPECT_EQ(S_OK, ZOVIPrtEdgeFillet_var(iFillet.get())->GetPreviewRibbons(&op, &ribbons));
    Preview p;
    p.data.reset(op ? op->GetTopData() : nullptr);
    p.op.reset(op);
    p.ribbons.reset(ribbons);
    return p;
  }
};
}  // namespace

TEST_F(FilletPreview, TheOperatorAndItsRibbonsRoundAsTheBuildWould) {
  struct Case {
    const char* name;
    bool variable, chordal;
    double volume;
    int radii, continuity;
  };
  const double kLinear13 = 1000 - (1 - filletfix::kPi / 4) * 10 * (1 + 3 + 9) / 3;
  const Case cases[] = {
      {"a constant radius", false, false, 1000 - 10 * A(2), 1, 0},
      {"a chord of 2 sqrt 2: radius 2", false, true, 1000 - 10 * A(2), 1, 1},
      {"radius points 1 to 3", true, false, kLinear13, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = s.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var fillet;
    if (c.variable) {
      fillet = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
      ZOVListValZOVISpecObject_var ends = s.Select(cube, {{10, 0, 10}, {10, 10, 10}}, 0);
      ZOVISpecObject_var none;
      Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[1].get()), 1, none);
      Edit(fillet)->AddRadiusPoint(ZOVBaseUnknown_var(ends[2].get()), 3, none);
    } else {
      fillet = s.Fillet(edge, c.chordal ? 2 * std::sqrt(2.0) : 2.0);
      if (c.chordal) ZOVIPrtEdgeFillet_var(fillet.get())->SetChordalMode(InArg(1));
    }
    Preview p = Of(fillet);
    ASSERT_NE(nullptr, p.op);
    ASSERT_NE(nullptr, p.ribbons);
    ASSERT_EQ(1, p.ribbons->Size());
    ASSERT_EQ(1, p.op->GetRibbons().Size());
    EXPECT_EQ(static_cast<ZOVDynFilletRibbon*>((*p.ribbons)[1]), p.op->GetRibbons()[1]);
    EXPECT_EQ(c.radii, (*p.ribbons)[1]->GetRadii().Size());
    EXPECT_EQ(c.chordal ? 1 : 0, (*p.ribbons)[1]->GetFilletRadiusType());
    EXPECT_EQ(c.continuity, p.op->GetContinuityLevel());
    EXPECT_EQ(nullptr, p.op->GetResult());
    // Not built: the fillet still has no result of its own; the operator, run, rounds the cube.
    p.op->Run();
    ZOVBody* round = p.op->GetResult();
    ASSERT_NE(nullptr, round);
    EXPECT_NEAR(c.volume, padfix::Volume(round), 0.01);
    EXPECT_TRUE(padfix::IsValidSolid(round));
  }
}

TEST_F(FilletPreview, AnInputOfAnotherTopologyGivesNoOperator) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIVebbDynAdvancedFillet::SetInputRefusedForTests(1);
  Preview p = Of(fillet);
  EXPECT_EQ(nullptr, p.op);
  ASSERT_NE(nullptr, p.ribbons);
  EXPECT_EQ(0, p.ribbons->Size());
}

TEST_F(FilletPreview, AConicFilletsRibbonsCarryItsRatio) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  int conic = 1;
  double ratio = 0.3;
  ZOVIPrtEdgeFillet_var(fillet.get())->SetConicMode(&conic);
  ZOVIPrtEdgeFillet_var(fillet.get())->SetConicRatio(&ratio);
  Preview p = Of(fillet);
  ASSERT_NE(nullptr, p.op);
  ASSERT_EQ(1, p.ribbons->Size());
  EXPECT_DOUBLE_EQ(0.3, (*p.ribbons)[1]->GetConicParameter());
  EXPECT_EQ(1, p.op->GetContinuityLevel());
}

// The preview's ribbons carry the settings the build gives them; a ribbon neither constant nor
// variable gives none, and the operator then gets none of the finishing settings.
TEST_F(FilletPreview, RibbonsAreSetAsTheBuildSetsThemAndOtherTypesGiveNone) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVIFillet_var(fillet.get())->SetTransitionalCornerMode(1);
  {
    Preview p = Of(fillet);
    ASSERT_NE(nullptr, p.op);
    ASSERT_EQ(1, p.ribbons->Size());
    ZOVDynEdgeFilletRibbon* r = (*p.ribbons)[1];
    EXPECT_EQ(int(ZOVDynC1SingleFaceFilling), r->GetReconfigFillFunction());
    EXPECT_EQ(0, r->GetFillMode());
    EXPECT_EQ(1, r->GetKeepEdgeSameConvexityMode());
  }
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecAttrAccess_var(fillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
  ZOVIPrtEdgeRibbon_var ribbon(ribbons[1].get());
  // A fillet of type 2: its first ribbon stores 2 and reads it as 0; the build makes no operator
  // ribbon of it, and neither does the preview.
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const double before = padfix::Volume(padfix::BodyOut(fillet));
  ASSERT_LT(before, 1000 - 1e-3);
  int type = 2;
  ZOVIPrtEdgeFillet_var(fillet.get())->SetFilletType(&type);
  int stored = 0;
  ZOVISpecAttrAccess_var(ribbon.get())->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), stored);
  ASSERT_EQ(2, stored);
  ASSERT_EQ(0, ribbon->GetFilletType());
  ASSERT_EQ(2, ZOVIEdgeFillet_var(fillet.get())->GetFilletType());
  ZOVIPrtEdgeFillet_var(fillet.get())->SetChordalMode(InArg(1));
  Preview p = Of(fillet);
  ASSERT_NE(nullptr, p.op);
  ASSERT_NE(nullptr, p.ribbons);
  EXPECT_EQ(0, p.ribbons->Size());
  EXPECT_EQ(0, p.op->GetRibbons().Size());
  EXPECT_EQ(0, p.op->GetContinuityLevel());
  EXPECT_EQ("PrtFilletInp2", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
}

// The finishing continuity setting: sharp-edge removal counts only with the cliff-edge mode set and
// no keep edge on the fillet; the operator's top data carries the fillet's stored configuration.
TEST_F(FilletPreview, SharpEdgeRemovalSetsContinuityOnlyWithCliffModeAndNoKeepEdge) {
  const struct {
    int sharp, cliff;
    bool keep;
    int expContinuity;
  } cases[] = {{1, 1, false, 1}, {1, 1, true, 0}, {1, 0, false, 0}, {0, 1, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sharp " << c.sharp << " cliff " << c.cliff << " keep " << c.keep);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{10, 5, 10}}), 2.0);
    int sharp = c.sharp;
    ZOVIPrtEdgeFillet_var(fillet.get())->SetSharpEdgeRemoval(&sharp);
    ZOVIEdgeFillet_var(fillet.get())->SetCliffEdgeMode(c.cliff);
    if (c.keep) ASSERT_EQ(S_OK, ZOVIEdgeFillet_var(fillet.get())->AddKeepEdges(s.Select(cube, {{0, 5, 10}})));
    Preview p = Of(fillet);
    ASSERT_NE(nullptr, p.op);
    ASSERT_EQ(1, p.ribbons->Size());
    EXPECT_EQ(c.expContinuity, p.op->GetContinuityLevel());
    ASSERT_NE(nullptr, p.op->GetSoftwareConfiguration());
    EXPECT_EQ(ZOVMfAlgoConfigServices::GetLevel(fillet.get(), ModifFillet1),
              p.op->GetSoftwareConfiguration()->GetModificationLevel(ModifFillet1));
  }
}
