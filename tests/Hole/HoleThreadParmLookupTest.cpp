// The thread parameters of a hole found by their attributes' names, in both naming schemes, and the
// relation that a thread depth drives being switched off through its activation interface.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIShape.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogTypes.h"
#include "ZOVIZarnActivable.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"

using namespace holefix;

namespace {

// The hole is built once, before the switch is touched, and read under both of its values, so the
// getters must find the same parameters under the same keys in either scheme. The values 12, 6 and
// 1 differ, so a getter that returned a neighbour's parameter would fail on its value too.
TEST(HoleThreadParmLookup, TheDepthDiameterAndPitchAreFoundByNameInBothSchemes) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 5, 15);
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDiameter(6);
  H(hole)->SetThreadPitch(1);
  H(hole)->SetThreadDepth(12);
  // The member pointer's type picks the overload that hands back the parameter object; the thread
  // diameter and pitch also have one that hands back a double.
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
      // Compares the implementation objects, so a copy carrying the right value would not pass.
      EXPECT_EQ(Under(hole, r.key)->GetImpl(), parm->GetImpl());
      EXPECT_NEAR(r.value, ZOVIParmAsStored_var(parm.get())->ValueStored(), 1e-9);
    }
  }
}

// The build's initialisation of a bare hole makes its diameter, thread depth, thread diameter and
// pitch in the form of the switch: objects under the older keys, children of the hole, or literals
// of the "New" attributes; the diameter is kept positive either way. The hole's readers find them
// (a literal once valued).
TEST(HoleThreadParmLookup, TheInitialisationMakesTheFourParametersInTheSwitchsForm) {
  const struct {
    const char* name;
    ZOVISpecAttrKey* older;
    ZOVISpecAttrKey* literal;
    HRESULT (ZOVINewHole::*get)(ZOVIVogParm_var&);
  } rows[] = {{strDiameter, ZOVKeySetPym::GetKeyHoleDiameter(), ZOVKeySetPym::GetKeyHoleNewDiameter(), nullptr},
              {"ThreadingDepth", ZOVKeySetPym::GetKeyHoleThreadDepth(), ZOVKeySetPym::GetKeyHoleNewThreadDepth(),
               &ZOVINewHole::GetThreadDepth},
              {strDiameterThread, ZOVKeySetPym::GetKeyHoleDiameterThread(), ZOVKeySetPym::GetKeyHoleNewDiameterThread(),
               &ZOVINewHole::GetThreadDiameter},
              {strPas, ZOVKeySetPym::GetKeyHolePas(), ZOVKeySetPym::GetKeyHoleNewPas(), &ZOVINewHole::GetThreadPitch}};
  for (int literal : {0, 1}) {
    SCOPED_TRACE(literal ? "literal" : "aggregated");
    // Set before the part and hole exist, because the form is settled when the parameters are
    // made; that is also why a new hole is built in each pass.
    ZOVPrtSwitchOverride form("prt_newlit_hole", literal);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Instanciate("Hole");
    ZOVIShape_var(hole.get())->TransmitTypeName();
    ZOVISpecAttrAccess_var access(hole.get());
    ZOVListValZOVISpecObject_var children;
    // Listed before a getter runs or a value is set, so the list shows what the initialisation
    // made and nothing a later call might add.
    ZOVIDescendants_var(hole.get())->GetDirectChildren("", children);
    for (const auto& r : rows) {
      SCOPED_TRACE(r.name);
      ZOVISpecObject_var held;
      // Stays null when the older key is empty: the aggregated pass then stops at the null check
      // on parm, while the literal pass requires it to be null.
      if (access->TestAttributeValue(r.older)) held = access->GetSpecObject(r.older);
      ZOVIVogParm_var parm = literal ? ZOVVog_GetParm(access.get(), r.literal, 0) : ZOVIVogParm_var(held.get());
      ASSERT_TRUE(parm != NULL_var);
      if (literal) {
        EXPECT_TRUE(held == NULL_var);
      }
      EXPECT_EQ(std::string(r.name), parm->GetName().ConvertToChar());
      EXPECT_EQ(int(ZOVVogKindLength), parm->GetKnowledgeType()->GetTypeKind());
      bool child = false;
      // The list counts from 1. Base objects are compared because the list and parm hold different
      // interfaces of what may be one object.
      for (int i = 1; i <= children.Size(); ++i) child = child || children[i]->GetBaseObject() == parm->GetBaseObject();
      EXPECT_EQ(!literal, child);
      // A literal is read once valued.
      ASSERT_EQ(S_OK, ZOVIParmAsStored_var(parm.get())->ValuateStored(2.0));
      ZOVIVogParm_var read;
      if (r.get) {
        (H(hole).get()->*r.get)(read);
      } else {
        H(hole)->GetDiameter(read);
      }
      ASSERT_TRUE(read != NULL_var);
      EXPECT_EQ(parm->GetImpl(), read->GetImpl());
    }
    ZOVIVogParm_var diameter;
    // Found in the literal pass as well, since the loop above has already given the diameter a
    // value.
    H(hole)->GetDiameter(diameter);
    ZOVIParmManipulator_var range = diameter->GetManipulator();
    ASSERT_TRUE(range != NULL_var);
    // The same size with either sign, so the sign alone decides.
    EXPECT_EQ(ZOVVogCheckOK, diameter->CheckValue(0.005));
    EXPECT_NE(ZOVVogCheckOK, diameter->CheckValue(-0.005));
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
  // The one input, the thread diameter, is a1, so the formula drives the depth as twice the
  // diameter.
  ZOVIVogRelation_var relation = relations->CreateFormula("", "", "", depth.get(), inputs, "a1*2", nullptr, ZOVVog::True);
  ASSERT_TRUE(relation != NULL_var);
  ZOVIZarnActivable_var activable(relation.get());
  ASSERT_TRUE(activable != NULL_var);
  // Read before anything is switched, so that the False below is the work of Deactivate. The state
  // is changed through one interface and read through the other, which shows that both act on the
  // same relation.
  EXPECT_EQ(ZOVVog::True, relation->IsActivated());
  activable->Deactivate();
  EXPECT_EQ(ZOVVog::False, relation->IsActivated());
  activable->Activate();
  EXPECT_EQ(ZOVVog::True, relation->IsActivated());
}

}  // namespace
