// The semantic painters on features made by the part's factory: what every paint does alike (an
// empty list still updates, a source of another type changes nothing, names no branch knows are
// ignored, an update error stays on the target), the validity answers, and every name a painter
// offers reaching the value it names.
#include <gtest/gtest.h>

#include <cmath>

#include "../Fillet/FilletFixture.h"
#include "ZOVIChamfer.h"
#include "ZOVIFaceFillet.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVIPrtDraft.h"
#include "ZOVThrownKey.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVIShell.h"
#include "ZOVIThick.h"
#include "PainterFixture.h"

namespace {

using paintfix::Names;
using paintfix::Painter;

using filletfix::A;
using filletfix::FilletScene;

// Measures the result the feature holds now. A value set without an update does not show in it, so
// the tests below use it to tell whether a paint rebuilt the target or only wrote its values.
double Volume(const ZOVISpecObject_var& iFeature) { return padfix::Volume(padfix::BodyOut(iFeature)); }

// Two boxes of 10 with a round on one vertical edge each: the source's of 3, the target's of 1.
struct TwoRounds : FilletScene {
  // Both have been updated when the constructor returns, so a test can take a volume before it
  // paints.
  ZOVISpecObject_var source, target;
  // The defaults differ so that a painted radius can be told from a kept one: 3 on the target came
  // from the source, 1 is its own.
  TwoRounds(double iSource = 3, double iTarget = 1) {
    ZOVISpecObject_var a = Box(0, 0, 10, 10, 10);
    // The edge is picked by its midpoint: the vertical edge at the corner (0, 0) of a box 10 high
    // runs from z 0 to 10, hence (0, 0, 5).
    source = Fillet(Select(a, {{0, 0, 5}}), iSource);
    EXPECT_EQ(0, source->Update(NULL_var));
    // The second box starts at x 20, leaving a gap of 10 after the first, so neither round can
    // alter the other's solid.
    ZOVISpecObject_var b = Box(20, 0, 30, 10, 10);
    target = Fillet(Select(b, {{20, 0, 5}}), iTarget);
    EXPECT_EQ(0, target->Update(NULL_var));
  }
};

}  // namespace

// Two effects are told apart here: the radius shows whether a value was painted, the volume
// whether the target was updated. The radius must stay at the 2 set on the target, and the volume
// must move to match it.
TEST(PainterRoad, AnEmptyListPaintsNothingAndStillUpdatesTheTarget) {
  TwoRounds s;
  // A feature without a painter gives a null handle, so this stops the test before the handle is
  // used.
  ASSERT_TRUE(Painter(s.target) != NULL_var);
  const double before = Volume(s.target);
  s.Edit(s.target)->SetRadius(2);  // out of date: its result still has the round of 1
  EXPECT_NEAR(before, Volume(s.target), 1e-9);
  Painter(s.target)->Paint(s.source, ZOVListValZOVUnicodeString());
  EXPECT_NEAR(2, s.Edit(s.target)->GetRadiusValue(), 1e-12);
  // By geometry a round of radius r takes r * r * (1 - pi / 4) off the corner's section. Going
  // from 1 to 2 along an edge of 10 thus removes 10 * 3 * 0.2146, about 6.44 more.
  EXPECT_NEAR(before + 10 * (A(1) - A(2)), Volume(s.target), 1e-6);
}

// The target is put out of date first, because on an up-to-date target a skipped update and a
// needless one would give the same volume.
TEST(PainterRoad, ASourceOfAnotherTypeLeavesTheTargetUntouchedAndOutOfDate) {
  TwoRounds s;
  const double before = Volume(s.target);
  s.Edit(s.target)->SetRadius(2);
  // The pad stands at x 40 to 50, clear of both boxes. It is a feature of the same part but of a
  // type the fillet's painter does not accept as source.
  ZOVISpecObject_var pad = s._part.Pad(s._part.RectangleSketch(40, 0, 50, 10), 10);
  Painter(s.target)->Paint(pad, Names({"Radius"}));
  EXPECT_NEAR(2, s.Edit(s.target)->GetRadiusValue(), 1e-12);
  // Had the paint ended with an update, the pending radius of 2 would have lowered this volume by
  // about 6.44.
  EXPECT_NEAR(before, Volume(s.target), 1e-9);
}

TEST(PainterRoad, UnknownNamesAreIgnoredAndAnUpdateErrorStaysOnTheTarget) {
  {
    // The inner block gives this case a scene of its own, apart from the one declared after it.
    TwoRounds s;
    const double before = Volume(s.target);
    // None of the three selects anything on an edge fillet: "radius" differs from the known name
    // by its case, and "SmoothingMode" is a name the shell's painter offers.
    Painter(s.target)->Paint(s.source, Names({"Width", "radius", "SmoothingMode"}));
    EXPECT_NEAR(1, s.Edit(s.target)->GetRadiusValue(), 1e-12);
    EXPECT_NEAR(before, Volume(s.target), 1e-9);
  }
  // A radius the target's box cannot take: the paint returns, the target holds its update error.
  FilletScene s;
  ZOVISpecObject_var big = s.Box(0, 0, 40, 40, 40);
  // A box of 40 has room for a round of 15, so the source builds. The failure below can then come
  // from the target alone.
  ZOVISpecObject_var source = s.Fillet(s.Select(big, {{0, 0, 20}}), 15);
  ASSERT_EQ(0, source->Update(NULL_var));
  // A box of 5 takes the round of 1, so the target starts without error, but 15 is three times its
  // side.
  ZOVISpecObject_var small = s.Box(50, 0, 55, 5, 5);
  ZOVISpecObject_var target = s.Fillet(s.Select(small, {{50, 0, 2.5}}), 1);
  ASSERT_EQ(0, target->Update(NULL_var));
  Painter(target)->Paint(source, Names({"Radius"}));
  // The painted value is kept although the update failed: nothing puts the former radius of 1
  // back.
  EXPECT_NEAR(15, s.Edit(target)->GetRadiusValue(), 1e-12);
  // An empty key would mean that the update went through.
  EXPECT_NE("", padfix::UpdateFailure(target).key);
}

// The two names are different words for the same value on an edge fillet, so the second paint
// writes the 3 again and the result is that of a single one.
TEST(PainterRoad, ANameGivenTwiceIsPaintedTwice) {
  TwoRounds s;
  Painter(s.target)->Paint(s.source, Names({"Radius", "ChordalLength"}));
  EXPECT_NEAR(3, s.Edit(s.target)->GetRadiusValue(), 1e-12);
  // The radius is read a second way, through its parameter, to check that the stored value agrees
  // with the one the fillet answers.
  ZOVIVogParm_var parm(s.Edit(s.target)->GetRadiusParameter().get());
  ASSERT_TRUE(parm != NULL_var);
  EXPECT_NEAR(3, ZOVIParmAsStored_var(parm.get())->ValueStored(), 1e-12);
}

// Names select by the text comparison: "Radius" only as written, "ChordalLength" in any case of
// its letters.
TEST(PainterEdgeFillet, RadiusMatchesAsWrittenAndChordalLengthInAnyCase) {
  // The radius column is what the target ends with: 3 when the name matched, its own 1 when it did
  // not. "ChordalLengths" shows that a longer name beginning with a known one is no match.
  const struct {
    const char* name;
    double radius;
  } cases[] = {{"Radius", 3}, {"radius", 1}, {"RADIUS", 1}, {"ChordalLength", 3}, {"chordallength", 3},
               {"CHORDALLENGTH", 3}, {"ChordalLengths", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh pair, as a target already painted to 3 would hide a name that fails
    // to match.
    TwoRounds s;
    const double before = Volume(s.target);
    Painter(s.target)->Paint(s.source, Names({c.name}));
    EXPECT_NEAR(c.radius, s.Edit(s.target)->GetRadiusValue(), 1e-12);
    // For a matched name the volume drops by 10 * (9 - 1) * 0.2146, about 17.17; for the others
    // the difference is zero.
    EXPECT_NEAR(before - 10 * (A(c.radius) - A(1)), Volume(s.target), 1e-6) << "the target rebuilt";
  }
}

// A variable fillet is neither source nor target; a chordal one paints only onto a chordal one.
TEST(PainterEdgeFillet, TheRadiusKindDecidesSourcesAndTargets) {
  TwoRounds s;
  ZOVISpecObject_var c = s.Box(40, 0, 50, 10, 10);
  ZOVListValZOVISpecObject_var edge = s.Select(c, {{40, 0, 5}});
  ZOVISpecObject_var variable = s._part.PartFactory()->CreateSolidFillet(&edge, 0, 1, ZOVISpecObject_var());
  ASSERT_TRUE(variable != NULL_var);
  // Makes sure the fillet is of the variable kind, so that the refusals below are due to the kind
  // and not to a failed creation.
  ASSERT_EQ(1, s.Edit(variable)->GetFilletType());
  EXPECT_FALSE(Painter(variable)->IsValidSourceFeature());
  EXPECT_TRUE(Painter(s.source)->IsValidSourceFeature());
  EXPECT_FALSE(Painter(s.source)->IsValidTargetFeature(variable));
  EXPECT_TRUE(Painter(s.source)->IsValidTargetFeature(s.target));

  // The chordal mode is set on one fillet at a time: with the source alone in it the pair is
  // refused, and once the target has it too the same pair is accepted.
  ZOVIPrtEdgeFillet_var(s.source.get())->SetChordalMode(InArg(1));
  EXPECT_FALSE(Painter(s.source)->IsValidTargetFeature(s.target));
  ZOVIPrtEdgeFillet_var(s.target.get())->SetChordalMode(InArg(1));
  EXPECT_TRUE(Painter(s.source)->IsValidTargetFeature(s.target));
  // What a fillet offers follows its own radius kind.
  ZOVListValZOVUnicodeString offered = Painter(s.source)->GetPaintableAttributes();
  // The list holds this one name, so "Radius" is no longer offered once the fillet is chordal.
  ASSERT_EQ(1, offered.Size());
  EXPECT_EQ(ZOVUnicodeString("ChordalLength"), offered[1]);
  // A candidate that is no fillet counts as a constant one of radius: a chordal source refuses it.
  EXPECT_FALSE(Painter(s.source)->IsValidTargetFeature(c));
}

TEST(PainterShell, EveryOfferedNameReachesItsValue) {
  padfix::Block a(20, 20, 20);
  ZOVListValZOVISpecObject_var top = padfix::Block::List({a.Face(10, 10, 20)});
  // The two shells are created with different thicknesses, 3 and 1 against 2 and 0, and the
  // source's options are then set away from the target's. Each value must differ before its paint
  // for the check after it to prove anything.
  ZOVISpecObject_var source = a._part.PartFactory()->CreateShell(&top, 3, 1);
  ZOVISpecObject_var target = a._part.PartFactory()->CreateShell(&top, 2, 0);
  ZOVIShell_var s(source.get()), t(target.get());
  ASSERT_TRUE(s != NULL_var && t != NULL_var);
  s->SetSmoothingMode(1);
  s->SetLocalRegularization(1);
  s->SetMaxDeviation(0.2);
  s->SetConstantThicknessMode(1);
  s->SetTangencyPropagation(1);
  // The readers start from -1, so a getter that wrote nothing would give -1 for both shells and
  // fail the check that they differ.
  auto smoothing = [](const ZOVIShell_var& x) { int m = -1; x->GetSmoothingMode(m); return m; };
  auto regularization = [](const ZOVIShell_var& x) { int m = -1; x->GetLocalRegularization(m); return m; };
  auto deviation = [](const ZOVIShell_var& x) { double d = -1; x->GetMaxDeviation(d); return d; };
  auto constant = [](const ZOVIShell_var& x) { int m = -1; x->GetConstantThicknessMode(m); return m; };
  auto propagation = [](const ZOVIShell_var& x) { int m = -1; x->GetTangencyPropagation(m); return m; };
  const struct {
    const char* name;
    std::function<double(const ZOVIShell_var&)> value;
  } names[] = {
      {"DefaultOutsideThickness", [](const ZOVIShell_var& x) { return x->GetOutsideThickness(); }},
      {"DefaultInsideThickness", [](const ZOVIShell_var& x) { return x->GetInsideThickness(); }},
      {"SmoothingMode", smoothing},
      {"Regularization", regularization},
      {"MaxDeviation", deviation},
      {"ConstantThickness", constant},
      {"PropagateFacesToRemove", propagation},
  };
  ZOVListValZOVUnicodeString offered = Painter(target)->GetPaintableAttributes();
  // Ends the test on another count, since the loop uses the offered position to index the table of
  // seven.
  ASSERT_EQ(7, offered.Size());
  // The offered list counts from 1 and the table from 0. The order matters too: the third pass
  // paints the smoothing mode and needs the target still in another mode than the source, so mode
  // 1 is forced on it only from the fourth pass on.
  for (int i = 1; i <= offered.Size(); ++i) {
    SCOPED_TRACE(offered[i].str());
    EXPECT_EQ(ZOVUnicodeString(names[i - 1].name), offered[i]);
    // The options that follow the smoothing mode are painted onto a target in mode 1.
    if (i > 3) t->SetSmoothingMode(1);
    EXPECT_NE(names[i - 1].value(s), names[i - 1].value(t));
    ZOVListValZOVUnicodeString one;
    one.Append(offered[i]);
    Painter(target)->Paint(source, one);
    // An exact comparison will do, because the value is carried over and not computed.
    EXPECT_EQ(names[i - 1].value(s), names[i - 1].value(t));
  }
}

// The smoothing mode is painted first, wherever it stands; the options then follow the target's
// mode: nothing in mode 0, the maximum deviation only in mode 1.
TEST(PainterShell, TheSmoothingModeComesFirstAndDecidesTheOptions) {
  padfix::Block a(20, 20, 20);
  ZOVListValZOVISpecObject_var top = padfix::Block::List({a.Face(10, 10, 20)});
  ZOVIShell_var s(a._part.PartFactory()->CreateShell(&top, 3, 0).get());
  ZOVIShell_var t(a._part.PartFactory()->CreateShell(&top, 2, 0).get());
  s->SetSmoothingMode(1);
  s->SetMaxDeviation(0.3);
  ZOVISpecObject_var target(t.get()), source(s.get());
  // With the target in mode 0 the deviation is dropped, which the comparison with 0.3 below
  // confirms.
  Painter(target)->Paint(source, Names({"MaxDeviation"}));  // target in mode 0
  double d = 0;
  t->GetMaxDeviation(d);
  EXPECT_NE(0.3, d);
  // The deviation stands first on purpose. Painted in list order it would meet a target still in
  // mode 0 and be dropped again; it arrives because the mode is painted before it.
  Painter(target)->Paint(source, Names({"MaxDeviation", "SmoothingMode"}));
  t->GetMaxDeviation(d);
  EXPECT_NEAR(0.3, d, 1e-12);
  // The thickness painter's literal is another: the shell painter ignores it.
  s->SetSmoothingMode(2);
  // The source is now in mode 2 while the target has 1 from the paint before, so a mode that did
  // get across would show as 2.
  Painter(target)->Paint(source, Names({"Smoothing"}));
  int mode = -1;
  t->GetSmoothingMode(mode);
  EXPECT_EQ(1, mode);
}

TEST(PainterThickness, EveryOfferedNameReachesItsValue) {
  padfix::Block a(20, 20, 20);
  ZOVListValZOVISpecObject_var top = padfix::Block::List({a.Face(10, 10, 20)});
  ZOVISpecObject_var source = a._part.PartFactory()->CreateThick(&top, 3);
  ZOVISpecObject_var target = a._part.PartFactory()->CreateThick(&top, 1);
  ZOVIThick_var s(source.get()), t(target.get());
  ASSERT_TRUE(s != NULL_var && t != NULL_var);
  s->SetSmoothingMode(1);
  int one = 1;
  s->SetLocalRegularization(one);
  s->SetMaxDeviation(0.2);
  // One reader for each offered name, in the order offered: thickness, smoothing mode,
  // regularization, maximum deviation. The names themselves are not compared, so a change of that
  // order must be made here as well.
  const std::function<double(const ZOVIThick_var&)> values[] = {
      [](const ZOVIThick_var& x) { return x->GetThickness(); },
      [](const ZOVIThick_var& x) { int m = -1; x->GetSmoothingMode(m); return (double)m; },
      [](const ZOVIThick_var& x) { int m = -1; x->GetLocalRegularization(m); return (double)m; },
      [](const ZOVIThick_var& x) { double d = -1; x->GetMaxDeviation(d); return d; },
  };
  ZOVListValZOVUnicodeString offered = Painter(target)->GetPaintableAttributes();
  ASSERT_EQ(4, offered.Size());
  for (int i = 1; i <= offered.Size(); ++i) {
    SCOPED_TRACE(offered[i].str());
    // The smoothing mode is the second name here, not the third as for the shell, so the target is
    // put in mode 1 from the third pass on.
    if (i > 2) t->SetSmoothingMode(1);
    EXPECT_NE(values[i - 1](s), values[i - 1](t));
    ZOVListValZOVUnicodeString name;
    name.Append(offered[i]);
    Painter(target)->Paint(source, name);
    EXPECT_EQ(values[i - 1](s), values[i - 1](t));
  }
}

TEST(PainterChamfer, ModeAndPropagationReachTheTarget) {
  FilletScene s;
  ZOVISpecObject_var a = s.Box(0, 0, 10, 10, 10);
  // Two vertical edges at opposite corners of the box, so the chamfers do not meet.
  ZOVListValZOVISpecObject_var e1 = s.Select(a, {{0, 0, 5}}), e2 = s.Select(a, {{10, 10, 5}});
  ZOVISpecObject_var source = s._part.PartFactory()->CreateChamfer(&e1, 0, 1, 2, 30, 0, ZOVISpecObject_var(), 0);
  ZOVISpecObject_var target = s._part.PartFactory()->CreateChamfer(&e2, 0, 0, 1, 1, 0, ZOVISpecObject_var(), 0);
  ZOVIChamfer_var cs(source.get()), ct(target.get());
  ASSERT_TRUE(cs != NULL_var && ct != NULL_var);
  ASSERT_EQ(1, cs->GetMode());
  EXPECT_TRUE(Painter(source)->IsValidTargetFeature(target));  // neither has corner vertices
  Painter(target)->Paint(source, Names({"Mode"}));
  EXPECT_EQ(1, ct->GetMode());
  // The paint named only the mode, yet both values must follow.
  EXPECT_NEAR(cs->GetFirstValue(), ct->GetFirstValue(), 1e-12);
  EXPECT_NEAR(cs->GetSecondValue(), ct->GetSecondValue(), 1e-12);
  cs->SetPropagation(1);
  Painter(target)->Paint(source, Names({"Propagation"}));
  EXPECT_EQ(1, ct->GetPropagation());
}

TEST(PainterDraft, AngleAndFormReachTheTargetAndFormOneIsExcluded) {
  FilletScene s;
  ZOVISpecObject_var a = s.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var f1 = s.Select(a, {{5, 0, 5}}, 2), f2 = s.Select(a, {{10, 5, 5}}, 2);
  // Lists count from 1: this is the first face found at the middle of the box's bottom, and both
  // drafts share it.
  ZOVISpecObject_var neutral = s.Select(a, {{5, 5, 0}}, 2)[1];
  const double pulling[3] = {0, 0, 1};
  ZOVISpecObject_var source = s._part.PartFactory()->CreateDraft(&f1, 0, ZOVISpecObject_var(), 0, ZOVISpecObject_var(), pulling, neutral, 0, 5, 0);
  ZOVISpecObject_var target = s._part.PartFactory()->CreateDraft(&f2, 0, ZOVISpecObject_var(), 0, ZOVISpecObject_var(), pulling, neutral, 0, 10, 0);
  ZOVIPrtDraft_var ds(source.get()), dt(target.get());
  ASSERT_TRUE(ds != NULL_var && dt != NULL_var);
  EXPECT_TRUE(Painter(source)->IsValidSourceFeature());
  EXPECT_TRUE(Painter(source)->IsValidTargetFeature(target));
  ZOVListValZOVUnicodeString offered = Painter(source)->GetPaintableAttributes();
  ASSERT_EQ(2, offered.Size());
  EXPECT_EQ(ZOVUnicodeString(strDraftAngle), offered[1]);
  EXPECT_EQ(ZOVUnicodeString(strDraftForm), offered[2]);
  Painter(target)->Paint(source, offered);
  // The target was created with 10, so 5 can only have come from the source.
  EXPECT_NEAR(5, dt->GetAngle(1), 1e-12);
  // The host's own name of the angle paints it as well.
  ds->SetAngle(7, 1);
  Painter(target)->Paint(source, Names({"Angle"}));
  EXPECT_NEAR(7, dt->GetAngle(1), 1e-12);
  // Puts the angle back to 5, which the check after the refused paint at the end of this test
  // relies on.
  ds->SetAngle(5, 1);
  Painter(target)->Paint(source, offered);
  EXPECT_NEAR(5, dt->GetAngle(1), 1e-12);
  ds->SetDraftForm(2, 1);
  Painter(target)->Paint(source, Names({"DraftForm"}));
  EXPECT_EQ(2, dt->GetDraftForm(1));
  ds->SetDraftForm(1, 1);
  EXPECT_FALSE(Painter(source)->IsValidSourceFeature());
  // The draft of form 1 is now the candidate target, so the form excludes it from receiving as
  // well as from giving.
  EXPECT_FALSE(Painter(target)->IsValidTargetFeature(source));
  // A two-sided draft may not receive, nor a draft in context give.
  ds->SetDraftForm(0, 1);
  // The form was put back to 0 first, so the two refusals that follow come from the draft mode
  // alone.
  ds->SetDraftMode(1);
  EXPECT_FALSE(Painter(target)->IsValidTargetFeature(source));
  EXPECT_FALSE(Painter(source)->IsValidSourceFeature());
  // An angle asked of a feature that is no draft raises the null-pointer error and paints nothing;
  // a form asked of it is skipped.
  EXPECT_EQ("NullPointer", ThrownKey([&] { Painter(target)->Paint(a, Names({"Angle"})); }));
  EXPECT_NEAR(5, dt->GetAngle(1), 1e-12);
  EXPECT_EQ("", ThrownKey([&] { Painter(target)->Paint(a, Names({"DraftForm"})); }));
  // The 2 is still the form painted earlier; the source draft has since gone back to 0.
  EXPECT_EQ(2, dt->GetDraftForm(1));
}

TEST(PainterRegistry, EachPainterNamesItsInterfaceAndAnswersForAPickedElement) {
  FilletScene s;
  ZOVISpecObject_var a = s.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var e1 = s.Select(a, {{0, 0, 5}}), f1 = s.Select(a, {{5, 5, 10}}, 2);
  ZOVISpecObject_var neutral = s.Select(a, {{5, 5, 0}}, 2)[1];
  const double pulling[3] = {0, 0, 1};
  // The last column is the code expected for a picked face. Some painters answer S_OK and others
  // E_FAIL, yet all five leave name and value as they were, so S_OK alone does not tell a caller
  // that a parameter was found.
  const struct {
    const char* type;
    ZOVISpecObject_var feature;
    const char* name;
    HRESULT element;
  } painters[] = {
      {"EdgeFillet", s.Fillet(e1, 1), "ZOVIEdgeFillet", E_FAIL},
      {"Chamfer", s._part.PartFactory()->CreateChamfer(&e1, 0, 0, 1, 1, 0, ZOVISpecObject_var(), 0), "ZOVIChamfer", S_OK},
      {"Draft", s._part.PartFactory()->CreateDraft(&f1, 0, ZOVISpecObject_var(), 0, ZOVISpecObject_var(), pulling, neutral, 0, 5, 0), "ZOVIPrtDraft", E_FAIL},
      {"Shell", s._part.PartFactory()->CreateShell(&f1, 1, 0), "ZOVIShell", S_OK},
      {"Thickness", s._part.PartFactory()->CreateThick(&f1, 1), "ZOVIThick", S_OK},
  };
  for (const auto& p : painters) {
    SCOPED_TRACE(p.type);
    ZOVISemanticPainter_var painter = Painter(p.feature);
    ASSERT_TRUE(painter != NULL_var);
    ZOVUnicodeString name, value("untouched");
    EXPECT_EQ(S_OK, painter->GetInterfaceName(name));
    EXPECT_EQ(ZOVUnicodeString(p.name), name);
    // The call before filled in the interface's name, so the marker is set again to see whether
    // the next call writes to it.
    name = "untouched";
    EXPECT_EQ(p.element, painter->GetElementParameter(ZOVBaseUnknown_var(f1[1].get()), name, value));
    EXPECT_EQ(ZOVUnicodeString("untouched"), name);
    EXPECT_EQ(ZOVUnicodeString("untouched"), value);
  }
  EXPECT_TRUE(Painter(a) == NULL_var);  // a pad has no painter
}

// A face-face fillet held by a curve is no source; a target with nothing to paint keeps its hold;
// one painted lets it go.
TEST(PainterFaceFillet, HoldsDecideSourcesAndGoOnlyWhenSomethingIsPainted) {
  FilletScene s;
  ZOVISpecObject_var box = s.Box(0, 0, 40, 40, 20);
  auto face = [&](double x, double y, double z) { return s.Select(box, {{x, y, z}}, 2)[1]; };
  ZOVISpecObject_var source = s._part.PartFactory()->CreateFaceFillet(0);
  ZOVISpecObject_var target = s._part.PartFactory()->CreateFaceFillet(0);
  ZOVIFaceFillet_var fs(source.get()), ft(target.get());
  ASSERT_TRUE(fs != NULL_var && ft != NULL_var);
  fs->SetRadiusValue(3);
  ft->SetRadiusValue(2);
  EXPECT_TRUE(Painter(source)->IsValidSourceFeature());
  // The hold is a face of the box, not a curve. That is enough here, because the test looks only
  // at whether a hold is set.
  ZOVISpecObject_var curve = face(20, 0, 10);
  ft->SetHoldCurve(curve);
  EXPECT_FALSE(Painter(target)->IsValidSourceFeature());
  // No branch knows "Width" on this fillet, so neither the hold nor the radius of 2 may change.
  Painter(target)->Paint(source, Names({"Width"}));
  ZOVISpecObject_var held;
  ft->GetHoldCurve(held);
  EXPECT_TRUE(held != NULL_var);
  EXPECT_NEAR(2, ft->GetRadiusValue(), 1e-12);
  Painter(target)->Paint(source, Names({"Radius"}));
  // The handle still has the hold read earlier, so it becomes null only if the getter overwrites
  // it when there is none.
  ft->GetHoldCurve(held);
  EXPECT_TRUE(held == NULL_var);
  EXPECT_NEAR(3, ft->GetRadiusValue(), 1e-12);
  ZOVUnicodeString name;
  Painter(target)->GetInterfaceName(name);
  EXPECT_EQ(ZOVUnicodeString("ZOVIFaceFillet"), name);
  EXPECT_EQ(2, Painter(target)->GetPaintableAttributes().Size());
}
