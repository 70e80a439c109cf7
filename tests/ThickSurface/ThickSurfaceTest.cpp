// The thick surface: a face of a thickened block made a slab united with the block, following its
// face when the thickness changes and turned over by its side; its input errors, a failure that keeps
// the previous result, the operator's refusals and the factory's layout.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVIOffset.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIThick.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVThickSurfacePlus.h"

namespace {

// A 100 x 60 x 40 block, its top face thickened by iThickness, then a thick surface on the top face
// of that result.
struct Slab : padfix::Block {
  ZOVISpecObject_var _thick, _surface;
  // The order matters: the thickness must be built before its new top can be picked by a point.
  // With iThickness -5 the block is thinned and the top lies at z = 35, with 5 at z = 45. The
  // surface itself is created but not updated, so each test decides when it is first built.
  Slab(double iThickness, double iTop, double iBottom, int iSense = 0) : padfix::Block(100, 60, 40) {
    ZOVListValZOVISpecObject_var faces = List({Face(50, 30, 40)});
    _thick = _part.PartFactory()->CreateThick(&faces, iThickness);
    EXPECT_EQ("", padfix::UpdateFailure(_thick).key);
    // The reference is taken on the thickness's result, not on the block, so the surface depends
    // on _thick and follows it when the thickness changes.
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(_thick, ZOVMathPoint(50, 30, 40 + iThickness), 2);
    EXPECT_TRUE(top != NULL_var);
    _surface = _part.PartFactory()->CreateSolidThickSurface(top, iSense, iTop, iBottom);
    EXPECT_TRUE(_surface != NULL_var);
  }
};

// Its ASSERT leaves this helper only: after an invalid body the calling test carries on. The box
// holds the lowest and highest x in entries 0 and 1 and the highest z in entry 5, so a slab that
// spreads sideways is noticed too.
void ExpectBody(const ZOVISpecObject_var& iFeature, double iVolume, double iTopZ) {
  ZOVBody* body = padfix::BodyOut(iFeature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(iVolume, padfix::Volume(body), 1e-6 * iVolume);
  std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(0, box[0], 1e-3);
  EXPECT_NEAR(100, box[1], 1e-3);
  EXPECT_NEAR(iTopZ, box[5], 1e-3);
}

}  // namespace

TEST(ThickSurface, ThickensItsFaceBetweenItsOffsetsOnTheSideAsked) {
  struct Case {
    const char* name;
    double thickness, top, bottom;
    int sense;
    double volume, topZ;
    // Six faces mean that the slab's sides have merged with the block's. Left apart, a slab
    // standing on the block would show four more.
    int faces;
  };
  // With thickness -5 the face is at z = 35, so top 3 gives 38 and 6000 * 38 = 228000. Bottom 2
  // reaches down to 33, inside the block, and adds nothing. With thickness 5 and side 1, the slab
  // runs from 45 down to 42, so the volume stays 6000 * 45 = 270000.
  const Case cases[] = {
      {"top 3 over the thinned block", -5, 3, 0, 0, 228000, 38, 6},
      {"top 3 and bottom 2: the slab's lower part lies in the block", -5, 3, 2, 0, 228000, 38, 6},
      {"turned over: the slab lies in the block", 5, 3, 0, 1, 270000, 45, 6},
      {"side 2 acts as 0", -5, 3, 0, 2, 228000, 38, 6},
      {"top 0 and bottom 1", -5, 0, 1, 0, 210000, 35, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(c.thickness, c.top, c.bottom, c.sense);
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    ExpectBody(s._surface, c.volume, c.topZ);
    EXPECT_EQ(c.faces, padfix::Faces(padfix::BodyOut(s._surface)));
  }
}

TEST(ThickSurface, FollowsItsFaceWhenTheThicknessChangesAndTurnsOver) {
  // Starts with the face at z = 35 and the slab up to 38.
  Slab s(-5, 3, 0);
  ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
  ExpectBody(s._surface, 228000, 38);
  // Only the thickness is edited and only the surface is updated, yet the new top is taken in: the
  // face moves from 35 to 45 and the slab ends at 48, giving 6000 * 48 = 288000.
  ZOVIThick_var(s._thick.get())->SetThickness(5);
  ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
  ExpectBody(s._surface, 288000, 48);
  ZOVIOffset_var edit(s._surface.get());
  // Turning over sends the same 3 down into the block, so the outer height falls back to the
  // face's 45 and the volume to 270000.
  edit->InvertIsensOffset();
  EXPECT_EQ(1, edit->GetIsensOffset());
  ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
  ExpectBody(s._surface, 270000, 45);
}

TEST(ThickSurface, InputErrorsFailWithTheirKeysAndKeepThePreviousResult) {
  struct Case {
    const char* name;
    double top, bottom;
    int smoothing, constant;
    double deviation;
    // When true the surface is emptied after the other settings, so the offsets are valid and the
    // missing input alone causes the failure.
    bool noSurface;
    const char* key;
    long id;
  };
  // The thickness is top plus bottom: 2 + (-2) = 0 and 1e-9 + 0 are both refused under one key.
  // For the deviation, 5 is not below the single offset of 5 and the thickness is not constant, so
  // the build is refused.
  const Case cases[] = {
      {"top 2 and bottom -2: no thickness", 2, -2, 0, 0, 0.1, false, "PrtShellInp2", 0x20002},
      {"a thickness within the tolerance", 1e-9, 0, 0, 0, 0.1, false, "PrtShellInp2", 0x20002},
      {"deviation as large as the only offset", 5, 0, 1, 0, 5, false, "PrtOffsetInp4", 0x20004},
      {"no surface", 3, 0, 0, 0, 0.1, true, "PrtCloseInp1", 0x20001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(-5, 3, 0);
    // A good build comes first, so that there is a previous result for the failing update to keep.
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    ZOVIOffset_var edit(s._surface.get());
    edit->SetTopOffset(c.top);
    edit->SetBotOffset(c.bottom);
    // The setters take the values without complaint. Whether they fit together is judged at the
    // update, so the order of these edits does not matter.
    EXPECT_EQ(0, edit->SetSmoothingMode(c.smoothing));
    EXPECT_EQ(0, edit->SetConstantThicknessMode(c.constant));
    EXPECT_EQ(0, edit->SetMaxDeviation(c.deviation));
    if (c.noSurface) edit->SetSurface(ZOVISpecObject_var());
    padfix::Failure f = padfix::UpdateFailure(s._surface);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    // The body is still the one from the first build, 35 + 3 = 38 high, whatever the offsets now
    // say.
    ExpectBody(s._surface, 228000, 38);
  }
}

TEST(ThickSurface, SmoothingBelowTheOffsetsOrWithConstantThicknessBuilds) {
  for (int constant : {0, 1}) {
    SCOPED_TRACE(constant);
    Slab s(-5, 5, 0);
    ZOVIOffset_var edit(s._surface.get());
    EXPECT_EQ(0, edit->SetSmoothingMode(1));
    EXPECT_EQ(0, edit->SetConstantThicknessMode(constant));
    // With constant thickness a deviation equal to the offset of 5 is accepted; without it the
    // deviation must stay below, hence 4.9. The same 5 without constant thickness is refused in
    // the test above.
    EXPECT_EQ(0, edit->SetMaxDeviation(constant ? 5 : 4.9));
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    // Smoothing leaves a flat face as it is, so both cases give the plain slab: 35 + 5 = 40 and
    // 6000 * 40 = 240000.
    ExpectBody(s._surface, 240000, 40);
  }
}

TEST(ThickSurface, SettingsRefuseWhatTheyCannotWrite) {
  Slab s(-5, 3, 0);
  ZOVIOffset_var edit(s._surface.get());
  EXPECT_EQ(E_FAIL, edit->SetSmoothingMode(3));
  EXPECT_EQ(E_FAIL, edit->SetSmoothingMode(-1));
  EXPECT_EQ(E_FAIL, edit->SetConstantThicknessMode(2));
  EXPECT_EQ(E_FAIL, edit->SetTangencyContinuityMode(2));
  // The mode starts at -1, a value the getter should not give, so reading 0 shows both that it was
  // written and that the refused values above left no trace.
  int mode = -1;
  EXPECT_EQ(0, edit->GetSmoothingMode(mode));
  EXPECT_EQ(0, mode);
  int value = 1;
  EXPECT_EQ(0, edit->SetLocalRegularization(value));
  // Setting it to true twice fails the second time, so callers cannot treat E_FAIL as proof that
  // the setting is off.
  EXPECT_EQ(E_FAIL, edit->SetLocalRegularization(value)) << "already true";
  value = 0;
  EXPECT_EQ(0, edit->SetLocalRegularization(value));
  int regularization = 0;
  // Once it has been set back to 0 the getter fails instead of returning 0, so callers must check
  // the result before they use the value.
  EXPECT_EQ(E_FAIL, edit->GetLocalRegularization(regularization));
  // The attribute is written directly to get the value 2. InvertIsensOffset swaps 0 and 1 and
  // leaves anything else unchanged.
  ZOVISpecAttrAccess_var(s._surface.get())->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceIsensOffset(), 2);
  edit->InvertIsensOffset();
  EXPECT_EQ(2, edit->GetIsensOffset()) << "only 0 and 1 turn over";
}

TEST(ThickSurface, FactoryLaysOutTheSurfaceOffsetsAndContext) {
  // The surface is not updated in this test: what is checked was written by the factory, before
  // any build.
  Slab s(-5, 3, 1);
  ZOVIOffset_var edit(s._surface.get());
  EXPECT_DOUBLE_EQ(3, edit->GetTopOffset());
  EXPECT_DOUBLE_EQ(1, edit->GetBotOffset());
  EXPECT_EQ(0, edit->GetIsensOffset());
  EXPECT_TRUE(edit->GetTopOffsetParm() != NULL_var && edit->GetBotOffsetParm() != NULL_var);
  double deviation = 0;
  EXPECT_EQ(0, edit->GetMaxDeviation(deviation));
  EXPECT_DOUBLE_EQ(0.1, deviation);
  ZOVIDescendants_var children(s._surface.get());
  // A position above 0 means that the object is a child of the surface.
  EXPECT_GT(children->GetPosition(edit->GetSurface().get()), 0) << "a face reference is a child";
  EXPECT_EQ(0, ZOVISpecAttrAccess_var(s._surface.get())->GetInteger(ZOVKeySetPym::GetKeyThickSurfaceOffsetContext()));
  // The basic form writes no smoothing data.
  ZOVISpecObject_var basic = s._part.PartFactory()->CreateThickSurface(edit->GetSurface(), 1, 2, 0);
  ASSERT_TRUE(basic != NULL_var);
  ZOVIOffset_var basicEdit(basic.get());
  // The side 1 given to the factory is stored as it is, and the missing deviation makes the getter
  // fail instead of returning a default.
  EXPECT_EQ(1, basicEdit->GetIsensOffset());
  EXPECT_EQ(E_FAIL, basicEdit->GetMaxDeviation(deviation));
}

TEST(ThickSurfaceOperator, RecordsWhatItDoesNotHonourAndRefusesASolid) {
  padfix::Block b(10, 10, 10);
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody* block = padfix::BodyOut(b._pad);
  ASSERT_TRUE(block);
  // A missing skin body gives no operator at all, whereas the solid below is accepted here and
  // refused only by Run.
  EXPECT_EQ(nullptr, ZOVCreateThickSurfacePlus(factory, nullptr, nullptr, -1, 1));
  std::unique_ptr<ZOVThickSurfacePlus> thick(ZOVCreateThickSurfacePlus(factory, nullptr, block, -1, 1));
  ASSERT_TRUE(thick);
  thick->SetOffsetMixte(1);
  thick->SetG1HealingMode(0);
  thick->SetConstantThickness(1);
  // Three settings are given but two are recorded, so the list holds what the operator cannot
  // honour and not simply what was set.
  EXPECT_EQ(2, thick->GetUnhonouredOptions().Size());
  bool refused = false;
  // The refusal arrives as a thrown error, not as a return value. The flag tells a caught error
  // from a Run that simply returned.
  try {
    thick->Run();
  } catch (ZOVTopOpInError* e) {
    refused = true;
    e->Flush();
  }
  EXPECT_TRUE(refused) << "a solid is no skin";
  // A refused run leaves the result null, so callers have to test it before use.
  EXPECT_EQ(nullptr, thick->GetResult());
}

// A build whose caller collects the result: the build manager receives the thick solid alone (no
// boolean with the block), the report's journal and the report's inputs, placed where the manager
// says; the feature's stored result stays the previous one.
TEST(ThickSurface, ACollectingBuildHandsTheSlabAloneToTheBuildManagerWhereItIsPlaced) {
  const struct {
    const char* name;
    double lift;  // the placement's translation along z
  } cases[] = {{"in place", 0}, {"lifted by 10", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(-5, 3, 0);
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    ExpectBody(s._surface, 228000, 38);
    ZOVIPrtManageFeatBuild_var manager(s._surface.get());
    ASSERT_TRUE(manager);
    // From here on, updates hand their result to the manager. The earlier build stored the united
    // body of height 38 that the check further down expects to find unchanged.
    manager->SetDeferredResult(1);
    // The placement has to be given before the update that uses it, since it is applied while the
    // result is handed over.
    if (c.lift != 0) manager->SetTransformation(ZOVMathTransformation::Translation(ZOVMathVector(0, 0, c.lift)));
    // Top 4 differs from the stored 3, so the handed slab cannot be mistaken for the stored
    // result. It is 6000 * 4 = 24000, from z = 35 to 39, or from 45 to 49 when lifted by 10.
    ZOVIOffset_var(s._surface.get())->SetTopOffset(4);
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    ZOVBody* handed = manager->GetResult(1);
    ASSERT_TRUE(padfix::IsValidSolid(handed));
    EXPECT_NEAR(100 * 60 * 4, padfix::Volume(handed), 1e-3);
    const std::vector<double> box = padfix::Box(handed);
    EXPECT_NEAR(35 + c.lift, box[4], 1e-3);
    EXPECT_NEAR(39 + c.lift, box[5], 1e-3);
    // The manager holds the identity again after the build, so a caller who wants the same
    // placement next time must set it anew.
    EXPECT_TRUE(manager->GetTransformation().IsIdentity()) << "the placement is used once";
    EXPECT_TRUE(manager->GetJournal() != nullptr);
    manager->SetJournal(nullptr);
    ZOVListValZOVBaseUnknown_var inputs;
    ZOVListValZOVUnicodeString keys;
    EXPECT_EQ(S_OK, manager->GetReportInputs(inputs, keys));
    // The single report input comes with a key list running beside it, both counted from 1.
    ASSERT_EQ(1, inputs.Size());
    EXPECT_EQ(ZOVUnicodeString(MfKeyNone), keys[1]);
    // The feature still stores the body made with top 3, although its offset now reads 4.
    ExpectBody(s._surface, 228000, 38);
    // Building for itself again, it stores the slab united with the block.
    manager->SetDeferredResult(0);
    ZOVIOffset_var(s._surface.get())->SetTopOffset(5);
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    // The stored body ends at 35 + 5 = 40 in both cases: the lift of 10 was used up by the
    // collecting build and does not move this one.
    ExpectBody(s._surface, 240000, 40);
  }
}
