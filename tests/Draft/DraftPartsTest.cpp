// The parts of a draft: the sub-features that hold its pulling directions, its sub-domain and what
// activating the draft does to it; and the drafts the surface-design library makes itself when its
// resource switch is set at loading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "DraftFixture.h"
#include "ZOVEnvironment.h"
#include "ZOVIDraft.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPad.h"
#include "ZOVIPrtDraft.h"
#include "ZOVIPrtDraftSubDomain.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIPrtMirrorMathDirection.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSrmEnvValueManager.h"

namespace {

using draftfix::DraftScene;
using draftfix::Frustum;
using draftfix::Widened;

const char* const kSwitch = "Yub_LudDRAFT_Nobrel";
const char* const kChild = "ZOV_DRAFT_SWITCH_CHILD";
const double kUp[3] = {0, 0, 1};

class DraftParts : public ::testing::Test, public DraftScene {
 protected:
  bool IsChild(const ZOVISpecObject_var& iDraft, const ZOVISpecObject_var& iChild) {
    return ZOVIDescendants_var(iDraft.get())->GetPosition(iChild.get()) > 0;
  }
  static bool IsDirectionHolder(const ZOVISpecObject_var& iElement) {
    return iElement && iElement->IsSubTypeOf(strDraftPullingDirectionVector);
  }
};

// The creations of the factory with the pulling-direction sub-features each makes.
struct Creation {
  const char* name;
  std::function<ZOVISpecObject_var(DraftScene&, ZOVListValZOVISpecObject_var*)> make;
  int directions;
  bool surfaceDesign;  // made by the surface-design library when the switch is set
};
std::vector<Creation> Creations() {
  ZOVISpecObject_var none;
  return {
      {"placed by context",
       [none](DraftScene& s, ZOVListValZOVISpecObject_var* f) {
         ZOVISpecObject_var d = s._part.PartFactory()->CreateDraftDefault();
         ZOVIPrtDraft_var part(d.get());
         part->SetElementList(f);
         part->SetPullingDirection(kUp, 1, 1);
         part->SetReferenceElement(s.Pick(5, 5, 0), 1, 1);
         return d;
       },
       2, true},
      {"with a draft mode",
       [none](DraftScene& s, ZOVListValZOVISpecObject_var* f) {
         return s._part.PartFactory()->CreateDraft(0, f, 0, nullptr, 0, none, kUp, s.Pick(5, 5, 0), 0, 5, 0, 0);
       },
       2, true},
      {"one angle",
       [none](DraftScene& s, ZOVListValZOVISpecObject_var* f) {
         return s._part.PartFactory()->CreateDraft(f, 0, none, 0, none, kUp, s.Pick(5, 5, 0), 0, 5, 0);
       },
       1, false},
  };
}

}  // namespace

TEST_F(DraftParts, EachCreatedDraftHoldsItsDirectionsInSubFeatures) {
  for (const Creation& c : Creations()) {
    SCOPED_TRACE(c.name);
    DraftScene scene;
    ZOVISpecObject_var draft = scene.OnSides(c.make);
    ASSERT_TRUE(draft != NULL_var);
    ZOVIPrtDraft_var part(draft.get());
    for (int side = 1; side <= 2; ++side) {
      ZOVISpecObject_var held = part->GetPullingDirectionElement(side);
      EXPECT_EQ(side <= c.directions, IsDirectionHolder(held)) << side;
      if (held) {
        EXPECT_GT(ZOVIDescendants_var(draft.get())->GetPosition(held.get()), 0);
      }
    }
    // The vector is the sub-feature's; no element gives the direction.
    double d[3] = {};
    ASSERT_EQ(S_OK, part->GetPullingDirection(1, d, 0));
    EXPECT_EQ(1, d[2]);
    EXPECT_TRUE(ZOVIDraft_var(draft.get())->GetDirectionElement(1) == NULL_var);
    ZOVMathVector stored;
    ASSERT_EQ(S_OK, ZOVIDraft_var(draft.get())->GetDirectionVector(1, stored));
    EXPECT_EQ(1, stored.GetZ());
    EXPECT_NEAR(Frustum(5), DraftScene::Volume(draft), 1e-3);
  }
}

TEST_F(DraftParts, AnElementGoesIntoTheSubFeatureAndTheReversalTurnsOnlyAVector) {
  ZOVISpecObject_var draft = Draft(5, kUp, Pick(5, 5, 0));
  ZOVIPrtDraft_var part(draft.get());
  ZOVIDraft_var surface(draft.get());
  ZOVISpecObject_var holder = part->GetPullingDirectionElement(1);
  ASSERT_TRUE(IsDirectionHolder(holder));
  ASSERT_NEAR(Frustum(5), Volume(draft), 1e-3);

  // A reversed vector turns round, and back.
  part->SetDirectionReversal(1);
  EXPECT_NEAR(Widened(5), Volume(draft), 1e-3);
  part->SetDirectionReversal(1);
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);

  // The bottom face's outward normal points down: the sub-feature carries the face.
  ZOVISpecObject_var bottom = Pick(5, 5, 0);
  part->SetPullingDirectionElement(bottom, 1);
  EXPECT_TRUE(part->GetPullingDirectionElement(1) == holder);
  EXPECT_TRUE(surface->GetDirectionElement(1) == bottom);
  EXPECT_TRUE(IsChild(draft, bottom));
  EXPECT_NEAR(Widened(5), Volume(draft), 1e-3);
  // Reversed once, read reversed: the element itself is not changed.
  part->SetDirectionReversal(1);
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);
  part->SetDirectionReversal(1);
  // A face carries its direction under any transformation.
  ZOVMathLine z(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  EXPECT_EQ(0, ZOVIPrtMirrorMathDirection_var(draft.get())->TransformDirection(ZOVMathTransformation::Rotation(z, 1)));

  // Another face replaces it; no element gives the vector back.
  ZOVISpecObject_var top = Pick(5, 5, 10);
  part->SetPullingDirectionElement(top, 1);
  EXPECT_FALSE(IsChild(draft, bottom));
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);
  part->SetPullingDirectionElement(ZOVISpecObject_var(), 1);
  EXPECT_TRUE(part->GetPullingDirectionElement(1) == holder);
  EXPECT_FALSE(IsChild(draft, top));
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);
}

TEST_F(DraftParts, ActivatingTheDraftPutsItsSubDomainElementOutOfDate) {
  ZOVISpecObject_var draft = Draft(5, kUp, Pick(5, 5, 0));
  ASSERT_NEAR(Frustum(5), Volume(draft), 1e-3);
  ZOVIMechanicalProperties_var activity(draft.get());
  ASSERT_TRUE(activity != NULL_var);
  // Without a sub-domain only the activity changes.
  EXPECT_EQ(S_OK, activity->Deactivate());
  EXPECT_EQ(1, activity->IsInactive());
  EXPECT_NEAR(1000, Volume(draft), 1e-3);
  EXPECT_EQ(S_OK, activity->Activate());
  EXPECT_EQ(0, activity->IsInactive());
  EXPECT_TRUE(_cube->IsUpToDate(NULL_var));
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);

  ZOVISpecObject_var sub = _part.PartFactory()->CreateDraftSubDomain();
  ZOVIPrtDraftSubDomain_var domain(sub.get());
  ASSERT_TRUE(domain != NULL_var);
  EXPECT_EQ(S_OK, domain->SetElement(_cube));
  ASSERT_EQ(S_OK, ZOVIPrtDraft_var(draft.get())->SetSubDomain(sub));
  EXPECT_TRUE(IsChild(draft, sub));
  activity->Deactivate();
  EXPECT_EQ(S_OK, activity->Activate());
  EXPECT_EQ(0, activity->IsInactive());
  EXPECT_FALSE(_cube->IsUpToDate(NULL_var));
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);
  EXPECT_TRUE(_cube->IsUpToDate(NULL_var));
}

TEST_F(DraftParts, ChildrenOfTheDraftAndOfItsSubDomain) {
  ZOVISpecObject_var draft = Draft(5, kUp, Pick(5, 5, 0));
  ZOVISpecObject_var sub = _part.PartFactory()->CreateDraftSubDomain();
  ZOVIPrtDraftSubDomain_var domain(sub.get());
  ASSERT_TRUE(domain != NULL_var);
  ZOVIPrtDraft_var(draft.get())->SetSubDomain(sub);
  ZOVISpecObject_var face = Pick(5, 0, 5), other = _part.Pad(_part.RectangleSketch(20, 0, 30, 10), 1);
  ZOVISpecObject_var apart = _part.Pad(_part.RectangleSketch(40, 0, 50, 10), 1);
  domain->AddElement(face);
  domain->AddElement(other);
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(domain->GetElements());
  ASSERT_EQ(2, elements->Size());
  EXPECT_TRUE(IsChild(sub, face));
  ZOVIVogParm_var angle = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(_part.Container()))->CreateAngle("A", 3);
  struct Row {
    const char* name;
    ZOVISpecObject_var owner, child;
    int code;
  };
  const Row rows[] = {{"the draft's sub-domain", draft, sub, 2},
                      {"the draft's pulling sub-feature", draft, ZOVIPrtDraft_var(draft.get())->GetPullingDirectionElement(1), 0},
                      {"a face of the sub-domain", sub, face, 1},
                      {"a feature of the sub-domain", sub, other, 2},
                      {"a parameter", sub, ZOVISpecObject_var(angle.get()), 0},
                      {"a feature apart", sub, apart, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int code = -1;
    EXPECT_EQ(S_OK, ZOVISpecVisibleChild_var(r.owner.get())->GetChildVisibility(0, ZOVBaseUnknown_var(r.child.get()), code));
    EXPECT_EQ(r.code, code);
  }
}

// The faces of a sub-domain turn about the sub-domain's element: the cube's left and right sides
// about its top widen downwards while the front and back narrow upwards from the bottom.
TEST_F(DraftParts, TheSubDomainsFacesTurnAboutItsOwnElement) {
  // Sections of a cube h high: 10 - 2z tan A deep, 10 + 2(h - z) tan A wide; exact by Simpson's rule.
  auto mixed = [](double iDegrees, double iHeight) {
    const double a = 2 * std::tan(iDegrees * draftfix::kPi / 180);
    auto section = [&](double z) { return (10 - a * z) * (10 + a * (iHeight - z)); };
    return iHeight / 6 * (section(0) + 4 * section(iHeight / 2) + section(iHeight));
  };
  auto frustum = [](double iDegrees, double iHeight) {
    const double t = 10 - 2 * iHeight * std::tan(iDegrees * draftfix::kPi / 180);
    return iHeight / 3 * (100 + t * t + 10 * t);
  };
  struct Case {
    const char* name;
    int element;  // 0 none, 1 the top face, 2 the top's front edge
    double volume;  // -1: the update fails with "PrtInp10" and the last result stays
  };
  const Case cases[] = {{"about the top", 1, mixed(5, 10)},
                        {"without element: about the draft's bottom", 0, frustum(5, 10)},
                        {"about an edge", 2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DraftScene s;
    ZOVISpecObject_var draft = s.Draft(5, kUp, s.Pick(5, 5, 0));
    ASSERT_NEAR(Frustum(5), DraftScene::Volume(draft), 1e-3);
    ZOVISpecObject_var sub = s._part.PartFactory()->CreateDraftSubDomain();
    ZOVIPrtDraftSubDomain_var domain(sub.get());
    ASSERT_TRUE(domain != NULL_var);
    // The right side is one of the draft's faces, the left one only the sub-domain's.
    domain->AddElement(s.Pick(10, 5, 5));
    domain->AddElement(s.Pick(0, 5, 5));
    if (c.element) domain->SetElement(c.element == 1 ? s.Pick(5, 5, 10) : s.Pick(5, 0, 10, 1));
    ASSERT_EQ(S_OK, ZOVIPrtDraft_var(draft.get())->SetSubDomain(sub));
    if (c.volume < 0) {
      EXPECT_EQ("PrtInp10", padfix::UpdateFailure(draft).key);
      EXPECT_NEAR(Frustum(5), padfix::Volume(padfix::BodyOut(draft)), 1e-3);
      continue;
    }
    EXPECT_NEAR(c.volume, DraftScene::Volume(draft), 1e-3);
    EXPECT_EQ(6, padfix::Faces(padfix::BodyOut(draft)));
    // The cube grows to 12: the top, and the sides turning about it, follow.
    ZOVIPad_var(s._cube.get())->SetEndLength(12);
    EXPECT_NEAR(c.element ? mixed(5, 12) : frustum(5, 12), DraftScene::Volume(draft), 1e-3);
  }
}

TEST(DraftSurfaceDesign, TheResourceSwitchIsReadAsTheLibraryLoads) {
  if (std::getenv(kChild)) {
    // Run again with the switch set: the surface-design library made the drafts it is asked for.
    ASSERT_EQ(1, ZOVSrmEnvValueManager::IsSurfacicVariableSet(kSwitch, 0));
    for (const Creation& c : Creations()) {
      SCOPED_TRACE(c.name);
      DraftScene scene;
      ZOVISpecObject_var draft = scene.OnSides(c.make);
      ASSERT_TRUE(draft != NULL_var);
      EXPECT_EQ(c.surfaceDesign, draft->IsSubTypeOf("LudDraft"));
      EXPECT_EQ(!c.surfaceDesign, ZOVIPrtDraft_var(draft.get())->GetPullingDirectionElement(1) != NULL_var);
      EXPECT_TRUE(draft->GetFather() != NULL_var);
      EXPECT_NEAR(Frustum(5), DraftScene::Volume(draft), 1e-3);
    }
    // Its default draft: 5 degrees on both sides, placed, nothing to draft yet.
    DraftScene scene;
    ZOVISpecObject_var d = ZOVIPrtPrivateFactory_var(static_cast<ZOVIContainer*>(scene._part.Container()))->CreateDraft();
    ASSERT_TRUE(d != NULL_var);
    EXPECT_TRUE(d->IsSubTypeOf("LudDraft"));
    EXPECT_NEAR(5, ZOVIPrtDraft_var(d.get())->GetAngle(2), 1e-12);
    EXPECT_EQ(1, ZOVIPrtDraft_var(d.get())->GetDraftForm(2));
    EXPECT_EQ("PrtInp1", padfix::UpdateFailure(d).key);
    return;
  }
  // Set after loading: it changes nothing.
  ZOVSetEnvOverride(kSwitch, "1");
  {
    DraftScene scene;
    ZOVISpecObject_var draft = scene.OnSides(Creations()[0].make);
    EXPECT_FALSE(draft->IsSubTypeOf("LudDraft"));
    EXPECT_NEAR(Frustum(5), DraftScene::Volume(draft), 1e-3);
  }
  ZOVSetEnvOverride(kSwitch, "");
  EXPECT_EQ(0, ZOVSrmEnvValueManager::IsSurfacicVariableSet(kSwitch, 0));
  EXPECT_EQ(1, ZOVSrmEnvValueManager::IsSurfacicVariableSet(kSwitch, 1));
  ZOVClearEnvOverrides();
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  const std::string command = std::string("env ") + kSwitch + "=1 " + kChild + "=1 " + self +
                              " --gtest_filter=DraftSurfaceDesign.TheResourceSwitchIsReadAsTheLibraryLoads > /dev/null 2>&1";
  EXPECT_EQ(0, std::system(command.c_str()));
}
