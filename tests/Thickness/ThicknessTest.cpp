// The thickness: faces of a block offset by the default thickness or by their skin's offset, the
// block followed when it grows, its input errors, a failure that keeps the previous result, the
// operator's refusals, and the factory's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "ZOVBRepDecode.h"
#include "ZOVIPad.h"
#include "ZOVIPrtThick.h"
#include "ZOVIThick.h"
#include "ZOVIThickSkin.h"
#include "ZOVIVogParm.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVMfProcReport.h"
#include "ZOVPrtRecordServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVebbThickPlus.h"

namespace {

// A block of 100 x 60 x 40 unless given.
struct Block : padfix::Block {
  // The expected boxes put one corner at the origin, so the default faces lie at x = 0 and 100, y
  // = 0 and 60, z = 0 and 40; a point such as (50, 30, 40) names the top.
  Block(double x = 100, double y = 60, double z = 40) : padfix::Block(x, y, z) {}
  // Builds the thickness without updating it, so a caller runs an update before reading its body.
  // A null result is reported with EXPECT, because ASSERT cannot be used in a function that
  // returns a value; the null is still returned.
  ZOVISpecObject_var MakeThick(const std::vector<ZOVISpecObject_var>& iFaces, double iThickness) {
    ZOVListValZOVISpecObject_var faces = List(iFaces);
    ZOVISpecObject_var thick = _part.PartFactory()->CreateThick(&faces, iThickness);
    EXPECT_TRUE(thick != NULL_var);
    return thick;
  }
};

// The current level of a modification for the scope of a test.
struct LevelScope {
  // Reads the level in force before setting the new one and puts it back on destruction, so an
  // early return from a failed ASSERT cannot leave a test's level to the tests after it.
  ZOVSoftwareModification modification;
  int previous;
  LevelScope(ZOVSoftwareModification iModification, int iLevel)
      : modification(iModification), previous(ZOVSoftwareConfiguration::GetCurrentLevel(iModification)) {
    ZOVSoftwareConfiguration::SetCurrentLevel(iModification, iLevel);
  }
  ~LevelScope() { ZOVSoftwareConfiguration::SetCurrentLevel(modification, previous); }
};

// Reads the body the feature gives out and compares it with the expected solid. The ASSERT leaves
// this helper alone, so the calling test goes on after an invalid solid. The volume tolerance is
// relative: for 270000 it is 0.27.
void ExpectBody(const ZOVISpecObject_var& iThick, double iVolume, int iFaces, const std::vector<double>& iBox) {
  ZOVBody* body = padfix::BodyOut(iThick);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(iVolume, padfix::Volume(body), 1e-6 * iVolume);
  EXPECT_EQ(iFaces, padfix::Faces(body));
  std::vector<double> box = padfix::Box(body);
  // The box is ordered x min, x max, y min, y max, z min, z max, and iBox must hold all six
  // values. The streamed index tells which limit is off.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(iBox[i], box[i], 1e-3) << i;
}

}  // namespace

// Each case moves planar faces of a new block, so the result keeps six faces, and its volume and
// box follow from the moved planes.
TEST(Thickness, OffsetsItsFacesAndTheSkinsFaces) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> faces;  // face points offset by the thickness
    double thickness;
    // Holds four numbers or none: x, y, z and the offset. When it is empty no skin is added.
    std::vector<double> skin;  // a skin's face point, then its offset
    double volume;
    std::vector<double> box;
  };
  // A positive offset moves a face out of the solid and a negative one into it. In the fourth case
  // the top goes to z = 45 and the skin's -10 brings x = 0 to x = 10, which leaves 90 x 60 x 45 =
  // 243000.
  const Case cases[] = {
      {"top +5", {{50, 30, 40}}, 5, {}, 270000, {0, 100, 0, 60, 0, 45}},
      {"top -5", {{50, 30, 40}}, -5, {}, 210000, {0, 100, 0, 60, 0, 35}},
      {"top and x = 100 by 5", {{50, 30, 40}, {100, 30, 20}}, 5, {}, 105.0 * 60 * 45, {0, 105, 0, 60, 0, 45}},
      {"top +5, a skin of -10 on x = 0", {{50, 30, 40}}, 5, {0, 30, 20, -10}, 90.0 * 60 * 45, {10, 100, 0, 60, 0, 45}},
      {"top 0: nothing moves", {{50, 30, 40}}, 0, {}, 240000, {0, 100, 0, 60, 0, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block b;
    std::vector<ZOVISpecObject_var> faces;
    for (const auto& p : c.faces) faces.push_back(b.Face(p[0], p[1], p[2]));
    ZOVISpecObject_var thick = b.MakeThick(faces, c.thickness);
    // The skin's own offset applies to its face, while the faces given at creation keep the
    // thickness.
    if (!c.skin.empty()) ZOVIThick_var(thick.get())->AddThickSkin(b.Face(c.skin[0], c.skin[1], c.skin[2]), c.skin[3]);
    ASSERT_EQ("", padfix::UpdateFailure(thick).key);
    ExpectBody(thick, c.volume, 6, c.box);
  }
}

// Changes first the pad below the thickness and then the thickness itself, with an update after
// each change, to show that the picked top face is resolved again on the current block.
TEST(Thickness, TheFaceIsFollowedWhenTheBlockGrowsAndTheThicknessChanges) {
  Block b;
  ZOVISpecObject_var thick = b.MakeThick({b.Face(50, 30, 40)}, 5);
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  // The build declared its operator to the topological report of its procedural report.
  ZOVTopReport* top = ZOVMfProcReportExt::Of(thick.get())->GetLastProcReport()->GetTopReport();
  // These values describe the build of the first update, so they are read before the edits below
  // trigger others.
  EXPECT_EQ(1, top->HasOperatorType());
  EXPECT_EQ(23, top->GetOperatorFamily());
  EXPECT_EQ(7, top->GetOperatorVariant());
  // The pad's top rises from 40 to 50 and the offset of 5 is applied there, which gives 55.
  ZOVIPad_var(b._pad.get())->SetEndLength(50);
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  ExpectBody(thick, 100.0 * 60 * 55, 6, {0, 100, 0, 60, 0, 55});
  // The offset is measured from the pad's top at 50, not from the earlier result at 55: 50 - 10 =
  // 40.
  ZOVIThick_var(thick.get())->SetThickness(-10);
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  ExpectBody(thick, 100.0 * 60 * 40, 6, {0, 100, 0, 60, 0, 40});
}

// References are taken on faces of the thickness's own result, the thickness is changed, and the
// references are decoded against the new result. Each must still lead to exactly one face.
TEST(Thickness, ItsOwnFacesAreFoundAgainWhenItsThicknessChanges) {
  struct Case {
    double before, after;
  };
  // The pairs cover a change of sign in both directions and a change of size with the sign kept,
  // for an outward and an inward offset.
  const Case cases[] = {{-5, 5}, {5, 6}, {5, -6}, {-5, -6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
    Block b;
    ZOVISpecObject_var thick = b.MakeThick({b.Face(50, 30, 40)}, c.before);
    ASSERT_EQ("", padfix::UpdateFailure(thick).key);
    // The reference is made at the top's height before the change, for example z = 35 for -5 or 45
    // for 5. The last argument asks for a cell of dimension 2, a face.
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(thick, ZOVMathPoint(50, 30, 40 + c.before), 2);
    // A height of 20 lies below the lowest top used here, 40 - 6 = 34, so the point is on the side
    // face before and after the change.
    ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(thick, ZOVMathPoint(100, 30, 20), 2);
    ZOVIThick_var(thick.get())->SetThickness(c.after);
    ASSERT_EQ("", padfix::UpdateFailure(thick).key);
    // The top face now lies at its new height, the side face spans it.
    for (const auto& ref : {std::make_pair(top, 40 + c.after), std::make_pair(side, 40 + c.after)}) {
      ZOVListPtrZOVCell cells;
      // Decoding comes after the update, so the cell belongs to the new body. The list is indexed
      // from 1.
      ASSERT_EQ(S_OK, ZOVBRepDecode(ref.first.get(), nullptr, cells));
      ASSERT_EQ(1, cells.Size());
      ZOVFace* face = dynamic_cast<ZOVFace*>(cells[1]);
      ASSERT_TRUE(face);
      ZOVMathBox box;
      face->GetBoundingBox(box);
      double x0, x1, y0, y1, z0, z1;
      box.GetLimits(x0, x1, y0, y1, z0, z1);
      // The upper z limit is enough for both faces: the flat top lies at that height and the side
      // ends there. For -5 to 5 both must give 45, where a stale face would give 35.
      EXPECT_NEAR(ref.second, z1, 1e-3);
      // The decoded cells are the caller's to release, and the face is not used after its box has
      // been read.
      for (ZOVCell* cell : cells) cell->Release();
    }
  }
}

// Creates a thickness at a given level, edits it, sets the record state and updates it, then
// compares the failure returned by the update with the one carried by the feature.
TEST(Thickness, InputErrorsFailWithTheirKeys) {
  struct Case {
    const char* name;
    int level;                          // stored level of the thickness
    int record;                         // record mode on, with level 3 granted (1) or refused (2)
    bool withFace;
    int smoothing;
    double thickness, deviation;
    std::vector<double> skin;  // a skin's face point and offset
    const char* key;
    long id;
  };
  // The deviation is compared with one offset. In the third case 0.5 exceeds the skin's 0.2
  // although the thickness is 5; in the last, 0.5 is below the skin's 5 and passes although the
  // thickness is 0.3.
  const Case cases[] = {
      {"no face before level 110", 109, 0, false, 0, 5, 0.1, {}, "PrtCloseInp1", 0x20001},
      {"no face, record level refused", 110, 2, false, 0, 5, 0.1, {}, "PrtCloseInp1", 0x20001},
      {"deviation above the last skin's offset", 110, 0, true, 1, 5, 0.5, {100, 30, 20, 0.2}, "PrtThicknessInp4", 0x20004},
      {"deviation above the thickness", 110, 0, true, 1, -0.3, 0.5, {}, "PrtThicknessInp4", 0x20004},
      // Only the current offset, the last skin's, bounds the deviation.
      {"deviation above the thickness, not the last skin's", 110, 0, true, 1, 0.3, 0.5, {100, 30, 20, 5}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record services keep static state, so each case starts from a reset and resets again
    // after its update.
    ZOVPrtRecordServices::Reset();
    Block b;
    ZOVISpecObject_var thick;
    {
      // The level is in force just while the feature is created and is restored before the update,
      // so the update has to work from the level stored in the feature.
      LevelScope level(ModifThicknessID, c.level);
      // Both branches name the vector type because a conditional expression cannot deduce a type
      // from bare braces.
      thick = b.MakeThick(c.withFace ? std::vector<ZOVISpecObject_var>{b.Face(50, 30, 40)} : std::vector<ZOVISpecObject_var>{},
                          c.thickness);
    }
    ZOVIThick_var edit(thick.get());
    if (!c.skin.empty()) edit->AddThickSkin(b.Face(c.skin[0], c.skin[1], c.skin[2]), c.skin[3]);
    edit->SetSmoothingMode(c.smoothing);
    edit->SetMaxDeviation(c.deviation);
    // Recording starts after creation, so it bears on the update alone. A record value of 2 grants
    // level 2 instead of 3, and the case then fails as one stored at level 109 does.
    if (c.record) {
      ZOVPrtRecordServices::SetRecordMode(1);
      ZOVPrtRecordServices::SetGrantedLevel("PartThickness_WofVersion", c.record == 1 ? 3 : 2);
    }
    // The failure is copied out while the record state still holds; the reset follows before any
    // check.
    padfix::Failure f = padfix::UpdateFailure(thick);
    ZOVPrtRecordServices::Reset();
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    // The feature itself must carry the same key as the update returned.
    EXPECT_EQ(c.key, padfix::CarriedError(thick).key);
  }
}

// With no face of its own the thickness of 5 has nothing to move, so the skin on x = 100 alone
// changes the block: 110 x 60 x 40 = 264000.
TEST(Thickness, WithoutFacesFromLevel110OnlyTheSkinsMove) {
  for (int record : {0, 1}) {
    SCOPED_TRACE(record ? "record level granted" : "not recording");
    ZOVPrtRecordServices::Reset();
    Block b;
    ZOVISpecObject_var thick;
    {
      // As above, the level applies to the creation and is back to its former value by the time of
      // the update.
      LevelScope level(ModifThicknessID, 110);
      thick = b.MakeThick({}, 5);
    }
    ZOVIThick_var(thick.get())->AddThickSkin(b.Face(100, 30, 20), 10);
    // Record mode is turned on without an explicit granted level, and the update is still expected
    // to record level 3.
    if (record) ZOVPrtRecordServices::SetRecordMode(1);
    ASSERT_EQ("", padfix::UpdateFailure(thick).key);
    if (record) {
      // Read before the reset below, while the state left by the update is still there.
      EXPECT_EQ(3, ZOVPrtRecordServices::GetRecordLevel("PartThickness_WofVersion"));
    }
    ZOVPrtRecordServices::Reset();
    ExpectBody(thick, 110.0 * 60 * 40, 6, {0, 110, 0, 60, 0, 40});
  }
}

// The block is 40 high, so -40 brings the top down to the bottom face and leaves no volume, while
// -50 and -1e6 carry it past the bottom.
TEST(Thickness, AnOffsetThroughTheSolidFailsAndKeepsThePreviousResult) {
  for (double offset : {-40.0, -50.0, -1e6}) {
    SCOPED_TRACE(offset);
    Block b;
    ZOVISpecObject_var thick = b.MakeThick({b.Face(50, 30, 40)}, 5);
    // This update must succeed first: it makes the result that the failed update has to leave in
    // place.
    ASSERT_EQ("", padfix::UpdateFailure(thick).key);
    ZOVIThick_var(thick.get())->SetThickness(offset);
    // Any failure key will do here. The point is that the body read next is still the one of the
    // +5 build, 45 high.
    EXPECT_NE("", padfix::UpdateFailure(thick).key);
    ExpectBody(thick, 270000, 6, {0, 100, 0, 60, 0, 45});
  }
}

// Both faces are given to the thickness, and the top is then also put in the non-offset list,
// which takes precedence until the face is removed from it.
TEST(Thickness, NonOffsetFacesStayWhereTheyAre) {
  Block b;
  ZOVISpecObject_var top = b.Face(50, 30, 40);
  ZOVISpecObject_var thick = b.MakeThick({top, b.Face(100, 30, 20)}, 5);
  ZOVIThick_var edit(thick.get());
  EXPECT_EQ(0, edit->GetNonOffsetFaceCount());
  // Through the failure path of the operator the non-offset list grows; here the list is given.
  ZOVISpecAttrAccess_var(thick.get())->SetSpecObject(ZOVKeySetPym::GetKeyThicknessNonOffset(), top.get(), 0);
  ASSERT_EQ(1, edit->GetNonOffsetFaceCount());
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  // The top stays at 40 although it is among the offset faces; x = 100 still moves to 105.
  ExpectBody(thick, 105.0 * 60 * 40, 6, {0, 105, 0, 60, 0, 40});
  // Taking the face off the non-offset list leaves it among the offset faces, so the next update
  // lifts it to 45.
  edit->RemoveNonOffsetFace(top);
  EXPECT_EQ(0, edit->GetNonOffsetFaceCount());
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  ExpectBody(thick, 105.0 * 60 * 45, 6, {0, 105, 0, 60, 0, 45});
}

// Skins are addressed in two ways here: by the face they hold, for offsets and removal, and by a
// position counted from 1, for the face and its parameter.
TEST(Thickness, SkinsAreAddedFoundAndRemovedByTheirFace) {
  Block b;
  ZOVISpecObject_var thick = b.MakeThick({b.Face(50, 30, 40)}, 5);
  ZOVIThick_var edit(thick.get());
  ZOVISpecObject_var side = b.Face(100, 30, 20), other = b.Face(50, 0, 20);
  edit->AddThickSkin(side, 10);
  // This way of adding must give a skin that is counted, listed and built like the other.
  edit->AddThickSkinWithoutAggregation(other, 3);
  EXPECT_EQ(2, edit->GetThickSkinCount());
  EXPECT_DOUBLE_EQ(10, edit->GetOffset(side));
  // A face without a skin reads as 0, so a result of 0 alone does not tell a missing skin from one
  // with no offset.
  EXPECT_DOUBLE_EQ(0, edit->GetOffset(b.Face(0, 30, 20))) << "no skin holds that face";
  edit->SetOffset(side, 7);
  EXPECT_DOUBLE_EQ(7, edit->GetOffset(side));
  // The list is allocated for the caller, which has to delete it.
  std::unique_ptr<ZOVListValZOVISpecObject_var> skinFaces(edit->GetThickSkinFaces());
  EXPECT_EQ(2, skinFaces->Size());
  ZOVISpecObject_var face;
  ZOVIVogParm_var parm;
  // Positions follow the order of adding, so the first is the skin on the side face.
  edit->GetOffsetFaceAndKnowledgeParm(1, face, parm);
  EXPECT_TRUE(face == side);
  ASSERT_TRUE(parm != NULL_var);
  ZOVIVogParm_var second;
  edit->GetOffsetFaceAndKnowledgeParm(2, face, second);
  ASSERT_TRUE(second != NULL_var);
  EXPECT_NE(parm->GetName(), second->GetName()) << "each skin's offset gets a name of its own";
  ZOVISpecObject_var none;
  ZOVIVogParm_var untouched;
  // Position 3 is past the two skins: both output handles stay null.
  edit->GetOffsetFaceAndKnowledgeParm(3, none, untouched);
  EXPECT_TRUE(none == NULL_var && untouched == NULL_var);
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  // The side moves from 100 to 107 with the changed offset, y = 0 moves out to -3, which makes the
  // depth 63, and the top goes to 45.
  ExpectBody(thick, 107.0 * 63 * 45, 6, {0, 107, -3, 60, 0, 45});
  // No skin holds this face, so the removal changes nothing and the count stays at 2.
  edit->RemoveThickSkin(b.Face(0, 30, 20));
  EXPECT_EQ(2, edit->GetThickSkinCount());
  edit->RemoveThickSkin(side);
  edit->RemoveThickSkin(other);
  EXPECT_EQ(0, edit->GetThickSkinCount());
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  // Without skins both side faces go back to the block's planes, and the thickness of 5 on the top
  // remains.
  ExpectBody(thick, 270000, 6, {0, 100, 0, 60, 0, 45});
}

// Goes through the settings in order, and several checks depend on the calls before them, such as
// the regularization value being written, refused a second time and then removed.
TEST(Thickness, SettingsReadTheirDefaultsAndRefuseWhatTheyCannotWrite) {
  Block b;
  ZOVISpecObject_var thick = b.MakeThick({b.Face(50, 30, 40)}, 2);
  ZOVIThick_var edit(thick.get());
  EXPECT_EQ(1, edit->GetTangencyPropagation()) << "no value reads as on";
  edit->SetTangencyPropagation(0);
  EXPECT_EQ(1, edit->GetTangencyPropagation()) << "written only over a value";
  // The 7 is a marker: a failed read must leave the caller's variable as it was.
  int assemble = 7;
  EXPECT_EQ(E_FAIL, edit->GetAssembleResult(assemble));
  EXPECT_EQ(7, assemble);
  EXPECT_EQ(E_FAIL, edit->SetAssembleResult(0));
  int regularization = 0;
  EXPECT_EQ(E_FAIL, edit->GetLocalRegularization(regularization));
  int value = 0;
  // Writing 0 removes the stored value rather than storing a 0, so it fails when there is none.
  EXPECT_EQ(E_FAIL, edit->SetLocalRegularization(value)) << "no value to remove";
  value = 1;
  EXPECT_EQ(0, edit->SetLocalRegularization(value));
  EXPECT_EQ(E_FAIL, edit->SetLocalRegularization(value)) << "already true";
  EXPECT_EQ(0, edit->GetLocalRegularization(regularization));
  EXPECT_EQ(1, regularization);
  value = 0;
  EXPECT_EQ(0, edit->SetLocalRegularization(value));
  // After the removal there is no value again, and reading fails as it did at the start.
  EXPECT_EQ(E_FAIL, edit->GetLocalRegularization(regularization));
  int mode = -1;
  // A mode of 5 returns 0 like a valid one, yet reads back as 0, so the return value does not show
  // that the mode was taken. A mode of 2 reads back as 2.
  EXPECT_EQ(0, edit->SetSmoothingMode(5));
  EXPECT_EQ(0, edit->GetSmoothingMode(mode));
  EXPECT_EQ(0, mode);
  EXPECT_EQ(0, edit->SetSmoothingMode(2));
  EXPECT_EQ(0, edit->GetSmoothingMode(mode));
  EXPECT_EQ(2, mode);
  ASSERT_EQ("", padfix::UpdateFailure(thick).key) << "smoothing without deviation is recorded, not honoured";
  // The plain offset is built: 40 + 2 gives a height of 42 and a volume of 252000.
  EXPECT_NEAR(100.0 * 60 * 42, padfix::Volume(padfix::BodyOut(thick)), 1e-2);
}

// Checks what the factory sets up before any update: the faces, the default settings, the
// parameters and which objects become children of the thickness.
TEST(Thickness, FactoryLaysOutTheThicknessAndItsSmoothingData) {
  Block b;
  ZOVISpecObject_var top = b.Face(50, 30, 40);
  // The null handle stands between two real faces, so the count of 2 below also shows that the
  // faces after it are still taken.
  ZOVListValZOVISpecObject_var faces = padfix::Block::List({top, ZOVISpecObject_var(), b.Face(0, 30, 20)});
  ZOVISpecObject_var thick = b._part.PartFactory()->CreateThick(&faces, 2);
  ASSERT_TRUE(thick != NULL_var);
  ZOVIThick_var edit(thick.get());
  EXPECT_EQ(2, edit->GetFaceCount()) << "an empty element is no face";
  EXPECT_DOUBLE_EQ(2, edit->GetThickness());
  int mode = -1;
  EXPECT_EQ(0, edit->GetSmoothingMode(mode));
  EXPECT_EQ(0, mode);
  double deviation = 0;
  EXPECT_EQ(0, edit->GetMaxDeviation(deviation));
  EXPECT_DOUBLE_EQ(0.1, deviation);
  ZOVIVogParm_var deviationParm;
  EXPECT_EQ(0, edit->GetMaxDeviationParm(deviationParm));
  ASSERT_TRUE(deviationParm != NULL_var);
  EXPECT_TRUE(deviationParm->GetManipulator() != NULL_var);
  ZOVIDescendants_var children(thick.get());
  // A position above 0 means the object is a descendant of the thickness; the face and the
  // thickness parameter must both be.
  EXPECT_GT(children->GetPosition(top.get()), 0);
  ZOVIPrtThick_var ext(thick.get());
  ASSERT_TRUE(ext != NULL_var);
  ZOVIVogParm_var parm;
  EXPECT_EQ(0, ext->GetThicknessParm(parm));
  ASSERT_TRUE(parm != NULL_var);
  EXPECT_GT(children->GetPosition(ZOVISpecObject_var(parm.get()).get()), 0);
  EXPECT_EQ(0, ext->InitSmoothingAttributes()) << "the smoothing data is there already";
  // Starts at 5 so that the 0 checked below must have been written by the call.
  int automatic = 5;
  EXPECT_EQ(0, ext->GetAutomaticNonOffsetMode(automatic));
  EXPECT_EQ(0, automatic);
  // A skin made on its own starts with no offset and no face; both are given later.
  ZOVISpecObject_var skin = b._part.PartFactory()->CreateThickSkin();
  ASSERT_TRUE(skin != NULL_var);
  ZOVIThickSkin_var skinItf(skin.get());
  ASSERT_TRUE(skinItf != NULL_var);
  EXPECT_DOUBLE_EQ(0.0, skinItf->GetOffset());
  EXPECT_TRUE(skinItf->GetInitFace() == NULL_var);
  // A volume thickness that cannot be placed (its destination is no body) leaves nothing.
  ZOVIContainer_var container(ZOVISpecObject_var(thick)->GetFeatContainer());
  ZOVListValZOVISpecObject_var before, after;
  // The container already holds the thickness made above, so the member counts before and after
  // are compared instead of expecting none.
  container->ListMembersHere(strThickness, before);
  EXPECT_TRUE(b._part.PartFactory()->CreateVolumeThick(&faces, 2, top) == NULL_var);
  container->ListMembersHere(strThickness, after);
  EXPECT_EQ(before.Size(), after.Size());
}

// Drives the operator directly, without a feature: first the record of options it does not honour,
// then a run that must be refused.
TEST(ThicknessOperator, RecordsWhatItDoesNotHonourAndRefusesForeignFaces) {
  Block b;
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody* block = padfix::BodyOut(b._pad);
  ASSERT_TRUE(block);
  std::unique_ptr<ZOVIVebbThickPlus> thick(ZOVVebbCreateThickPlus(factory, nullptr, block));
  ASSERT_TRUE(thick);
  EXPECT_FALSE(thick->HasUnhonouredOptions());
  // Turning propagation off is not recorded as unhonoured, whereas turning it on is. With the
  // mixed offset and the no-assemble mode that makes the three counted below.
  thick->SetTangencyPropagationOff();
  EXPECT_FALSE(thick->HasUnhonouredOptions());
  thick->SetOffsetMixte(1, 0);
  thick->SetTangencyPropagationOn();
  thick->SetNoAssembleMode(1);
  EXPECT_EQ(3, thick->GetUnhonouredOptions().Size());
  // Without a body to work on no operator is made, and the caller gets a null pointer.
  EXPECT_EQ(nullptr, ZOVVebbCreateThickPlus(factory, nullptr, nullptr));
  // A face of another body is refused.
  Block other(10, 10, 10);
  ZOVBody* small = padfix::BodyOut(other._pad);
  ZOVListPtrZOVCell cells;
  // Dimension 2 lists the faces of the small block, which do not belong to the body the operator
  // was made with.
  small->GetAllCells(cells, 2);
  ASSERT_GT(cells.Size(), 0);
  ZOVListPtrZOVFace faces;
  faces.Append(dynamic_cast<ZOVFace*>(cells[1]));
  // Appending the foreign face stands outside the try block, so the refusal is expected from the
  // run.
  thick->AppendOffsetFaces(faces, 1);
  bool refused = false;
  try {
    thick->Run();
  } catch (ZOVTopOpInError* e) {
    refused = true;
    e->Flush();
  }
  EXPECT_TRUE(refused);
  // A refused run must leave no partial body to pick up.
  EXPECT_EQ(nullptr, thick->GetResult());
}
