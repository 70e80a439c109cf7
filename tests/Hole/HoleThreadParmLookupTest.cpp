// The thread parameters of a hole found by their attributes' names, in both naming schemes, and the
// relation that a thread depth drives being switched off through its activation interface.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIZarnActivable.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"

using namespace holefix;

namespace {

TEST(HoleThreadParmLookup, TheDepthDiameterAndPitchAreFoundByNameInBothSchemes) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 5, 15);
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDiameter(6);
  H(hole)->SetThreadPitch(1);
  H(hole)->SetThreadDepth(12);
  const struct {
    const char* name;
    ZOVISpecAttrKey* key;
    HRESULT (ZOVINewHole::*get)(ZOVIVogParm_var&);
    double value;
  } rows[] = {{"depth", ZOVKeySetPym::GetKeyHoleThreadDepth(), &ZOVINewHole::GetThreadDepth, 12},
              {"diameter", ZOVKeySetPym::GetKeyHoleDiameterThread(), &ZOVINewHole::GetThreadDiameter, 6},
              {"pitch", ZOVKeySetPym::GetKeyHolePas(), &ZOVINewHole::GetThreadPitch, 1}};
  for (int literal = 0; literal < 2; ++literal) {
    ZOVPrtSwitchOverride scheme("prt_newlit_hole", literal);
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.name) + (literal ? " newer" : " older"));
      ZOVIVogParm_var parm;
      ZOVINewHole_var itf = H(hole);
      EXPECT_EQ(S_OK, (itf.get()->*r.get)(parm));
      ASSERT_TRUE(parm != NULL_var);
      EXPECT_EQ(Under(hole, r.key)->GetImpl(), parm->GetImpl());
      EXPECT_NEAR(r.value, ZOVIParmAsStored_var(parm.get())->ValueStored(), 1e-9);
    }
  }
}

TEST(HoleThreadParmLookup, ARelationAnswersItsActivationInterface) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 5, 15);
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDepth(12);
  ZOVIVogParm_var depth, diameter;
  H(hole)->GetThreadDepth(depth);
  H(hole)->GetThreadDiameter(diameter);
  ASSERT_TRUE(depth != NULL_var);
  ASSERT_TRUE(diameter != NULL_var);
  ZOVIVogRelationFactory_var relations(static_cast<ZOVIContainer*>(part.Container()));
  ZOVListValZOVIVogParm_var inputs;
  inputs.Append(diameter);
  ZOVIVogRelation_var relation = relations->CreateFormula("", "", "", depth.get(), inputs, "a1*2", nullptr, ZOVVog::True);
  ASSERT_TRUE(relation != NULL_var);
  ZOVIZarnActivable_var activable(relation.get());
  ASSERT_TRUE(activable != NULL_var);
  EXPECT_EQ(ZOVVog::True, relation->IsActivated());
  activable->Deactivate();
  EXPECT_EQ(ZOVVog::False, relation->IsActivated());
  activable->Activate();
  EXPECT_EQ(ZOVVog::True, relation->IsActivated());
}

}  // namespace
