// Relations: the symmetry of two lengths, formulas of inputs, relation sets, failures.
#include "KnowledgeFixture.h"

#include "ZOVCallbackManager.h"
#include "ZOVVogServices.h"

namespace {

TEST_F(KnowledgeTest, SymmetryRelationKeepsTwoLengthsEqual) {
  ZOVIVogParm_var first = Length("Length", 20.0);
  ZOVIVogParm_var second = Length("Length", 0.0);
  // The output is first * 1 + 0, in the order input, output, factor, offset.
  ZOVIVogRelation_var sym = relations->CreateFactorOffsetRelation("SymRel", "comment", "family", first, second, 1.0, 0.0);
  ASSERT_NE(sym.get(), nullptr);
  // Made inactive: the second length keeps its own value until the symmetry is switched on.
  EXPECT_EQ(sym->IsActivated(), ZOVVog::False);
  EXPECT_DOUBLE_EQ(Stored(second), 0.0);
  // Being attached and being driven are separate states: GetRelation already answers the relation,
  // but IsDriven stays false until it is active.
  EXPECT_FALSE(second->IsDriven());
  EXPECT_TRUE(second->GetRelation() == sym);
  // The body is a generated formula in which a1 stands for the first input.
  EXPECT_EQ(sym->GetBody(), "a1*1+0");
  EXPECT_EQ(sym->GetComment(), "comment");
  EXPECT_EQ(sym->GetFamily(), "family");

  ASSERT_EQ(sym->Activate(), S_OK);
  EXPECT_EQ(sym->IsActivated(), ZOVVog::True);
  EXPECT_DOUBLE_EQ(Stored(second), 20.0);
  EXPECT_TRUE(second->IsDriven());
  ZOVIParmAsStored_var(first)->ValuateStored(35.5);
  EXPECT_DOUBLE_EQ(Stored(second), 35.5);
  // The driven length refuses other values while the relation holds.
  EXPECT_EQ(ZOVIParmAsStored_var(second)->ValuateStored(3.0), E_FAIL);
  // Unsetting counts as a change of value, so a driven parameter refuses it too.
  EXPECT_EQ(second->Unset(), E_FAIL);
  EXPECT_DOUBLE_EQ(Stored(second), 35.5);

  ASSERT_EQ(sym->Deactivate(), S_OK);
  EXPECT_EQ(ZOVIParmAsStored_var(second)->ValuateStored(3.0), S_OK);
  // While the relation is off, changes of the first length are not passed on. They are caught up
  // when it is activated again.
  ZOVIParmAsStored_var(first)->ValuateStored(40.0);
  EXPECT_DOUBLE_EQ(Stored(second), 3.0);
  ASSERT_EQ(sym->Activate(), S_OK);  // back on: equal again at once
  EXPECT_DOUBLE_EQ(Stored(second), 40.0);

  ZOVListValZOVIVogParm_var in, out;
  sym->GetInParameters(in);
  sym->GetOutParameters(out);
  ASSERT_EQ(in.Size(), 1);
  ASSERT_EQ(out.Size(), 1);
  EXPECT_TRUE(in[1] == first);
  EXPECT_TRUE(out[1] == second);
}

// A pair must be two different numeric parameters with finite coefficients. The same parameter on
// both sides would depend on itself. Each bad pair gives null, not an inactive relation.
TEST_F(KnowledgeTest, FactorOffsetRelationRefusesBadPairs) {
  ZOVIVogParm_var a = Length("A", 1.0);
  ZOVIVogParm_var s = parms->CreateString("S", "x");
  EXPECT_EQ(relations->CreateFactorOffsetRelation("R", "", "", a, a, 1.0, 0.0).get(), nullptr);
  EXPECT_EQ(relations->CreateFactorOffsetRelation("R", "", "", a, nullptr, 1.0, 0.0).get(), nullptr);
  EXPECT_EQ(relations->CreateFactorOffsetRelation("R", "", "", a, s, 1.0, 0.0).get(), nullptr);
  ZOVIVogParm_var b = Length("B", 1.0);
  EXPECT_EQ(relations->CreateFactorOffsetRelation("R", "", "", a, b, std::nan(""), 0.0).get(), nullptr);
}

TEST_F(KnowledgeTest, FormulaOfOneInputFollowsIt) {
  ZOVIVogParm_var step = parms->CreateAngle("AngularSpacing", 0.0);
  ZOVIParmAsStored_var(step)->ValuateStored(30.0);
  ZOVIVogParm_var stagger = parms->CreateAngle("StaggerStep", 0.0);
  // Name, comment and family may be empty. The last argument decides whether the formula is
  // activated at once; here it is not, so the output keeps its 0.
  ZOVIVogRelation_var f =
      relations->CreateFormula("", "", "", stagger, List(step), "a1*0.5", nullptr, ZOVVog::False);
  ASSERT_NE(f.get(), nullptr);
  // Valid means that the body can be evaluated, active that it drives its output. A formula can be
  // valid and still inactive.
  EXPECT_EQ(f->IsValid(), ZOVVog::True);
  EXPECT_EQ(f->IsActivated(), ZOVVog::False);
  EXPECT_DOUBLE_EQ(Stored(stagger), 0.0);
  // Given as the parameter's valuator with activation, it drives it.
  ZOVIParmValuator_var valuator = f;
  // True activates the formula as it is attached, and the output is computed at once: 30 * 0.5 =
  // 15 degrees.
  ASSERT_EQ(stagger->SetValuator(valuator, ZOVVog::True), S_OK);
  EXPECT_NEAR(Stored(stagger), 15.0, 1e-12);
  ZOVIParmAsStored_var(step)->ValuateStored(-40.0);
  EXPECT_NEAR(Stored(stagger), -20.0, 1e-12);
  EXPECT_EQ(f->GetBody(), "a1*0.5");
  // A parameter that the formula does not output cannot take it as valuator.
  EXPECT_EQ(step->SetValuator(valuator, ZOVVog::True), E_INVALIDARG);

  // Out of the relation set: the value stays, the parameter is no longer driven.
  ASSERT_EQ(ZOVVogServices::RemoveFromRelationSet(f), S_OK);
  EXPECT_EQ(ZOVVogServices::IsInRelationSet(f), 0);
  EXPECT_EQ(stagger->GetRelation().get(), nullptr);
  EXPECT_FALSE(stagger->IsDriven());
  EXPECT_NEAR(Stored(stagger), -20.0, 1e-12);
  ZOVIParmAsStored_var(step)->ValuateStored(10.0);
  EXPECT_NEAR(Stored(stagger), -20.0, 1e-12);
  EXPECT_EQ(ZOVIParmAsStored_var(stagger)->ValuateStored(1.0), S_OK);
  EXPECT_EQ(f->Activate(), E_FAIL);  // it drives nothing any more
  // A formula taken out of the set can be put back, even though it no longer has an output.
  EXPECT_EQ(ZOVVogServices::AddToCurrentRelationSet(f, nullptr), S_OK);
  EXPECT_EQ(ZOVVogServices::RemoveFromRelationSet(nullptr), E_INVALIDARG);
}

TEST_F(KnowledgeTest, FormulasOfSeveralInputsAndChains) {
  ZOVIVogParm_var a = Length("A", 10.0);
  ZOVIVogParm_var b = Length("B", 4.0);
  ZOVIVogParm_var c = Length("C", 0.0);
  ZOVIVogParm_var d = Length("D", 0.0);
  // Inputs can be called by name or by position, so A and a2 are the first and second entries of
  // the list. Lengths may carry units: (10 + 4) / 2 + 1 = 8 mm.
  ZOVIVogRelation_var fc = relations->CreateFormula("Mid", "", "", c, List(a, b), "(A + a2)/2 + 1mm", nullptr, ZOVVog::True);
  ASSERT_NE(fc.get(), nullptr);
  EXPECT_NEAR(Stored(c), 8.0, 1e-9);
  ZOVIVogRelation_var fd = relations->CreateFormula("Twice", "", "", d, List(c), "a1*2", nullptr, ZOVVog::True);
  ASSERT_NE(fd.get(), nullptr);
  EXPECT_NEAR(Stored(d), 16.0, 1e-9);
  // One write runs through both formulas: C becomes (20 + 4) / 2 + 1 = 13, then D becomes 26.
  ZOVIParmAsStored_var(a)->ValuateStored(20.0);  // A -> C -> D
  EXPECT_NEAR(Stored(c), 13.0, 1e-9);
  EXPECT_NEAR(Stored(d), 26.0, 1e-9);
  // A loop is refused: C may not follow D, nor A follow C.
  EXPECT_EQ(relations->CreateFormula("", "", "", c, List(d), "a1", nullptr, ZOVVog::False).get(), nullptr);
  // D follows C and C follows A, so this loop is found through two links and not just between
  // neighbours.
  EXPECT_EQ(relations->CreateFormula("", "", "", a, List(d), "a1", nullptr, ZOVVog::False).get(), nullptr);
  EXPECT_EQ(relations->CreateFormula("", "", "", a, List(a), "a1", nullptr, ZOVVog::False).get(), nullptr);
  // Replacing the input A by D would make C follow D, which already follows C. Substitution is
  // held to the same loop rule as creation.
  EXPECT_EQ(fc->SubstituteParameter(a, d), E_FAIL);
  // A new relation on D replaces the former one, which then drives nothing.
  ZOVIVogRelation_var other = relations->CreateFormula("", "", "", d, List(a), "a1+0", nullptr, ZOVVog::True);
  ASSERT_NE(other.get(), nullptr);
  EXPECT_TRUE(d->GetRelation() == other);
  ZOVListValZOVIVogParm_var outs;
  fd->GetOutParameters(outs);
  EXPECT_EQ(outs.Size(), 0);
  EXPECT_NEAR(Stored(d), 20.0, 1e-9);
  // Substitution of an input.
  ZOVIVogParm_var e = Length("E", 50.0);
  // The formula is evaluated again at once with E in place of A, and it stops listening to A: the
  // later change of A leaves D at 50.
  ASSERT_EQ(other->SubstituteParameter(a, e), S_OK);
  EXPECT_NEAR(Stored(d), 50.0, 1e-9);
  ZOVIParmAsStored_var(a)->ValuateStored(1.0);
  EXPECT_NEAR(Stored(d), 50.0, 1e-9);
}

// A faulty body still gives a relation, so that it can be kept and diagnosed. It is invalid and
// stays inactive although activation was asked for, and the output is untouched. "a2" fails
// because the list has one input, and "exec(a1)" because no such function is known to formulas.
TEST_F(KnowledgeTest, BadFormulaGivesAnInvalidRelationNotACrash) {
  ZOVIVogParm_var a = Length("A", 10.0);
  ZOVIVogParm_var b = Length("B", 2.0);
  for (const char* body : {"", "a1*", "a2", "a1 + furlong", "exec(a1)"}) {
    ZOVIVogRelation_var f = relations->CreateFormula("", "", "", b, List(a), body, nullptr, ZOVVog::True);
    ASSERT_NE(f.get(), nullptr) << body;
    EXPECT_EQ(f->IsValid(), ZOVVog::False) << body;
    EXPECT_EQ(f->IsActivated(), ZOVVog::False) << body;
    EXPECT_FALSE(f->GetDiagnostic().IsNull()) << body;
    EXPECT_EQ(f->Evaluate(), E_FAIL) << body;
    EXPECT_DOUBLE_EQ(Stored(b), 2.0) << body;
    EXPECT_FALSE(b->IsDriven());
  }
  // A null input is a different matter from a bad body: no relation is made at all.
  EXPECT_EQ(relations->CreateFormula("", "", "", b, List(nullptr), "1", nullptr, ZOVVog::False).get(), nullptr);
}

// The caller who changes an input gets S_OK even when a formula behind it fails. The failure is
// visible in the relation's validity, its diagnostic and the error manager's report, so code that
// relies on outputs must look there.
TEST_F(KnowledgeTest, FailedPropagationIsAKnowledgeErrorAndTheInputChangeStands) {
  ZOVIVogParm_var a = Length("A", 10.0);
  ZOVIVogParm_var b = Length("B", 0.0);
  ZOVIParmManipulator_var m = parms->CreateParmManipulator();
  // The range lets the first result, 10 * 2 = 20, through and stops the later 30 * 2 = 60.
  m->SetBounds(0, ZOVVogBoundInclusive, 50, ZOVVogBoundInclusive);
  b->SetManipulator(m);
  ZOVIVogRelation_var f = relations->CreateFormula("Double", "", "", b, List(a), "a1*2", nullptr, ZOVVog::True);
  ASSERT_EQ(f->IsActivated(), ZOVVog::True);
  EXPECT_DOUBLE_EQ(Stored(b), 20.0);
  EXPECT_EQ(ErrorCount(), 0);

  EXPECT_EQ(ZOVIParmAsStored_var(a)->ValuateStored(30.0), S_OK);
  EXPECT_DOUBLE_EQ(Stored(a), 30.0);
  EXPECT_DOUBLE_EQ(Stored(b), 20.0);  // 60 is out of B's range
  EXPECT_EQ(f->IsValid(), ZOVVog::False);
  ASSERT_EQ(ErrorCount(), 1);
  // Errors count from 1. The object at fault is the relation and not the parameter that was
  // written.
  ZOVZARNError* err = ZOVLifErrorManager::Instance()->GetError(1);
  EXPECT_STREQ(err->GetMsgId(), "FormulaEvaluation");
  EXPECT_TRUE(f->IsEqual(err->GetObjectAtFault()));
  EXPECT_NE(err->GetNLSMessage().str().find("Double"), std::string::npos);

  // Division by zero the same way; without an error manager nothing is reported.
  ZOVIVogParm_var c = Length("C", 0.0);
  // A is 30 at this point, so the division works and the formula can become active before A is set
  // to 0.
  ZOVIVogRelation_var g = relations->CreateFormula("Inverse", "", "", c, List(a), "1mm*1mm/a1", nullptr, ZOVVog::True);
  ASSERT_EQ(g->IsActivated(), ZOVVog::True);
  // The manager is switched off only for the failing change and back on before the count is read.
  // The count remains at the one error from before, while the formula still keeps its own
  // diagnostic.
  ZOVLifErrorManager::SetAvailable(0);
  EXPECT_EQ(ZOVIParmAsStored_var(a)->ValuateStored(0.0), S_OK);
  ZOVLifErrorManager::SetAvailable(1);
  EXPECT_EQ(g->IsValid(), ZOVVog::False);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_FALSE(g->GetDiagnostic().IsNull());
}

TEST_F(KnowledgeTest, RemovedRelationStopsDrivingAndLeavesTheModel) {
  ZOVIVogParm_var a = Length("A", 10.0);
  ZOVIVogParm_var b = Length("B", 0.0);
  ZOVIVogRelation_var f = relations->CreateFormula("F", "", "", b, List(a), "a1", nullptr, ZOVVog::True);
  EXPECT_EQ(container->IsMember(f), 1);
  // Removing takes the relation out of the container and unties its parameters. The handle keeps
  // the object alive, so it can still be asked for its inputs and answers with none.
  ASSERT_EQ(f->Remove(), S_OK);
  EXPECT_EQ(container->IsMember(f), 0);
  EXPECT_EQ(b->GetRelation().get(), nullptr);
  EXPECT_EQ(ZOVIParmAsStored_var(b)->ValuateStored(3.0), S_OK);
  ZOVListValZOVIVogParm_var in;
  f->GetInParameters(in);
  EXPECT_EQ(in.Size(), 0);
}

// Errors thrown inside a block wait until it ends. Ending with 0 drops them; ending with 1 hands
// them to the enclosing block, or to the report if there is none.
TEST_F(KnowledgeTest, ErrorManagerBlocks) {
  ZOVLifErrorManager* mgr = ZOVLifErrorManager::Instance();
  ZOVIVogParm_var p = Length("P", 1.0);
  // The test holds its own reference to both errors, which lets it throw e1 a second time after a
  // block has dropped it.
  ZOVZARNError* e1 = new ZOVZARNError("first", p, 2, " ", " ");
  ZOVZARNError* e2 = new ZOVZARNError("second", p, 1, " ", " ");
  mgr->BeginErrorBlock();
  mgr->ErrorThrow(e1);
  EXPECT_EQ(mgr->GetErrorCount(), 0);
  mgr->EndErrorBlock(0);  // dropped
  EXPECT_EQ(mgr->GetErrorCount(), 0);
  mgr->BeginErrorBlock();
  mgr->BeginErrorBlock();
  mgr->ErrorThrow(e2);
  mgr->EndErrorBlock(1);
  EXPECT_EQ(mgr->GetErrorCount(), 0);  // still inside the outer block
  mgr->EndErrorBlock(1);
  ASSERT_EQ(mgr->GetErrorCount(), 1);
  EXPECT_EQ(mgr->GetError(1)->GetNLSMessage(), "second");
  EXPECT_EQ(mgr->GetError(1)->GetSeverity(), 1);
  mgr->ErrorThrow(e1);  // outside a block: straight to the report
  EXPECT_EQ(mgr->GetErrorCount(), 2);
  // Two errors are in the report, so 3 is past the end and gives null.
  EXPECT_EQ(mgr->GetError(3), nullptr);
  mgr->ErrorThrow(nullptr);
  mgr->EndErrorBlock(1);  // unbalanced end: nothing happens
  e1->Release();
  e2->Release();
  mgr->ClearErrors();
  EXPECT_EQ(mgr->GetErrorCount(), 0);
}

}  // namespace

namespace {

TEST_F(KnowledgeTest, LongChainsAndDiamondsPropagateOnceEach) {
  // A chain of 2000 formulas: no recursion per link.
  std::vector<ZOVIVogParm_var> chain{Length("P0", 1.0)};
  std::vector<ZOVIVogRelation_var> links;
  for (int i = 1; i <= 2000; ++i) {
    chain.push_back(Length("P", 0.0));
    // Each link adds 1 mm to the one before, so the end reads 1 + 2000 = 2001, and 2010 once the
    // head is set to 10.
    links.push_back(relations->CreateFormula("", "", "", chain.back(), List(chain[i - 1]), "a1+1mm", nullptr,
                                             ZOVVog::True));
    ASSERT_NE(links.back().get(), nullptr);
  }
  EXPECT_NEAR(Stored(chain.back()), 2001.0, 1e-6);
  ZOVIParmAsStored_var(chain.front())->ValuateStored(10.0);
  EXPECT_NEAR(Stored(chain.back()), 2010.0, 1e-6);

  // Forty layers of two parameters, each reading both of the layer above: evaluated layer by
  // layer, not once per path (2^40 of them).
  std::vector<ZOVIVogParm_var> layer{Length("L", 1.0), Length("R", 1.0)};
  // layer is overwritten on the way down, so the top pair is kept separately to be changed at the
  // end.
  ZOVIVogParm_var top0 = layer[0], top1 = layer[1];
  for (int k = 0; k < 40; ++k) {
    std::vector<ZOVIVogParm_var> below{Length("L", 0.0), Length("R", 0.0)};
    // No handle to these formulas is kept. They stay in force all the same, as the final values
    // show.
    for (int j = 0; j < 2; ++j)
      ASSERT_NE(relations->CreateFormula("", "", "", below[j], List(layer[0], layer[1]), "(a1+a2)/2", nullptr,
                                         ZOVVog::True).get(),
                nullptr);
    layer = below;
  }
  // The top pair is now 3 and 1. The first layer below averages them to 2, and each further layer
  // averages 2 and 2, so the bottom reads 2 as well.
  ZOVIParmAsStored_var(top0)->ValuateStored(3.0);
  EXPECT_NEAR(Stored(layer[0]), 2.0, 1e-9);
  EXPECT_NEAR(Stored(layer[1]), 2.0, 1e-9);
}

// Reads a parameter downstream of the sender from inside the event, then writes an unrelated one.
// This shows both when events are sent and whether a handler may change values.
class ChainWatcher : public ZOVEventSubscriber {
 public:
  void OnB(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    seenC = ZOVIParmAsStored_var(c)->ValueStored();  // downstream is done before the event
    ZOVIParmAsStored_var(x)->ValuateStored(seenC);   // a change of the subscriber's own
  }
  ZOVIVogParm_var c, x;
  double seenC = 0.0;
};

// An event is sent after the whole pass has finished. A = 5 gives B = 10 and C = 20, and the
// handler for B must already see 20; an event sent straight after B would find the old 4. Its
// write to X starts a pass of its own, which takes Y to 20 + 1 = 21.
TEST_F(KnowledgeTest, EventsFollowThePassAndSubscribersChangesGetTheirOwn) {
  ZOVIVogParm_var a = Length("A", 1.0), b = Length("B", 0.0), c = Length("C", 0.0);
  ZOVIVogParm_var x = Length("X", 0.0), y = Length("Y", 0.0);
  ASSERT_NE(relations->CreateFormula("", "", "", b, List(a), "a1*2", nullptr, ZOVVog::True).get(), nullptr);
  ASSERT_NE(relations->CreateFormula("", "", "", c, List(b), "a1*2", nullptr, ZOVVog::True).get(), nullptr);
  ASSERT_NE(relations->CreateFormula("", "", "", y, List(x), "a1+1mm", nullptr, ZOVVog::True).get(), nullptr);
  ChainWatcher w;
  w.c = c;
  w.x = x;
  ZOVIParmEvents_var ev = b;
  AddCallback(&w, ev->GetImpl(), ev->GetValueChangedEventName(), &ChainWatcher::OnB);
  ZOVIParmAsStored_var(a)->ValuateStored(5.0);
  EXPECT_DOUBLE_EQ(w.seenC, 20.0);
  EXPECT_DOUBLE_EQ(Stored(x), 20.0);
  EXPECT_DOUBLE_EQ(Stored(y), 21.0);  // the subscriber's change propagated too
  // The watcher lets go of its parameters before the test ends and the container is closed.
  w.c = nullptr;
  w.x = nullptr;
}

}  // namespace
