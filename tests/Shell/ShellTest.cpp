// The shell: a block hollowed inside, outside or both, openings and skins, its input errors, a
// failure that keeps the previous result, and faces followed when the block grows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZOVIPad.h"
#include "ZOVIPrtShell.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVIShell.h"
#include "ZOVIShellSkin.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVShellOperatorPlus.h"

namespace {

// Relative tolerance, scaled by the expected volume: for 3392 it allows about 0.034.
const double kTol = 1e-5;

// Adds to the padfix block a helper that creates the shell. With no arguments the block is a cube
// of side 20, volume 8000, which the expected volumes below start from.
struct Block : padfix::Block {
  using padfix::Block::Block;
  ZOVISpecObject_var MakeShell(std::vector<ZOVISpecObject_var> iFaces, double iInside, double iOutside) {
    // The list is local and is passed by address, so it has to live until CreateShell returns. An
    // empty vector gives a shell without opening. The tests call padfix::UpdateFailure before they
    // read the resulting body.
    ZOVListValZOVISpecObject_var faces = List(iFaces);
    ZOVISpecObject_var shell = _part.PartFactory()->CreateShell(&faces, iInside, iOutside);
    EXPECT_TRUE(shell != NULL_var);
    return shell;
  }
};

}  // namespace

TEST(Shell, HollowsTheBlockInsideOutsideOrBoth) {
  struct Case {
    const char* name;
    double inside, outside;
    double volume;
    int faces;
    std::vector<double> box;  // x0 x1 y0 y1 z0 z1
  };
  // With the top open, the cavity loses a wall on both sides in x and y but only at the bottom in
  // z. Inside 2 gives 16 x 16 x 18 = 4608, leaving 3392; outside 2 gives 24 x 24 x 22 = 12672
  // around the old 8000, leaving 4672. The 11 faces are five outer, five inner and the rim. The
  // box never rises above z = 20, since the open face is not offset.
  const Case cases[] = {
      {"inside 2", 2, 0, 8000 - 16.0 * 16 * 18, 11, {0, 20, 0, 20, 0, 20}},
      {"outside 2", 0, 2, 24.0 * 24 * 22 - 8000, 11, {-2, 22, -2, 22, -2, 20}},
      {"inside 1 and outside 1", 1, 1, 22.0 * 22 * 21 - 18.0 * 18 * 19, 11, {-1, 21, -1, 21, -1, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block b;
    ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, c.inside, c.outside);
    ASSERT_EQ("", padfix::UpdateFailure(shell).key);
    ZOVBody* body = padfix::BodyOut(shell);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), kTol * c.volume);
    EXPECT_EQ(c.faces, padfix::Faces(body));
    std::vector<double> box = padfix::Box(body);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.box[i], box[i], 1e-3) << i;
  }
}

TEST(Shell, BoxesAndCubesOpenOnOneFace) {
  struct Case {
    const char* name;
    double x, y, z;
    std::vector<double> opening, skin;  // face points; the skin's thickness follows
    double inside, outside, skinInside;
    double volume;
  };
  // A skin replaces the general thickness on its own face only. In the first case the cavity is
  // 100 - 2 - 5 = 93 by 60 - 4 = 56 by 40 - 2 = 38, or 197904, and 240000 - 197904 = 42096. For
  // the open cube, 1 inside removes 9 x 8 x 8 = 576 from 1000, and 1 outside gives 11 x 12 x 12 -
  // 1000 = 584.
  const Case cases[] = {
      {"box open at the top, 2 inside, 5 on x = 100", 100, 60, 40, {50, 30, 40}, {100, 30, 20}, 2, 0, 5, 42096},
      {"box open at the top, 3 inside, 5 on x = 100", 100, 60, 40, {50, 30, 40}, {100, 30, 20}, 3, 0, 5, 56184},
      {"box open at the top, 3 inside", 100, 60, 40, {50, 30, 40}, {}, 3, 0, 0, 240000 - 94.0 * 54 * 37},
      {"box open at the top, 2 outside", 100, 60, 40, {50, 30, 40}, {}, 0, 2, 0, 104.0 * 64 * 42 - 240000},
      {"cube open on x = 0, 1 inside", 10, 10, 10, {0, 5, 5}, {}, 1, 0, 0, 424},
      {"cube open on x = 0, 1 outside", 10, 10, 10, {0, 5, 5}, {}, 0, 1, 0, 584},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block b(c.x, c.y, c.z);
    ZOVISpecObject_var shell = b.MakeShell({b.Face(c.opening[0], c.opening[1], c.opening[2])}, c.inside, c.outside);
    // An empty skin point means that the case has no skin. The face count checked below is 11
    // either way, because a skin moves an inner face without adding one.
    if (!c.skin.empty()) ZOVIShell_var(shell.get())->AddShellSkin(b.Face(c.skin[0], c.skin[1], c.skin[2]), c.skinInside, 0);
    ASSERT_EQ("", padfix::UpdateFailure(shell).key);
    ZOVBody* body = padfix::BodyOut(shell);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-6 * c.volume);
    EXPECT_EQ(11, padfix::Faces(body));
  }
}

TEST(Shell, WithoutOpeningTheSolidHoldsAClosedCavity) {
  Block b;
  ZOVISpecObject_var shell = b.MakeShell({}, 2, 0);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  ZOVBody* body = padfix::BodyOut(shell);
  // All six walls stay, so the cavity is a cube of side 16 and 3904 remains. The 12 faces are six
  // outer and six inner, with no rim.
  EXPECT_NEAR(8000 - 16.0 * 16 * 16, padfix::Volume(body), 1e-2);
  EXPECT_EQ(12, padfix::Faces(body));
}

TEST(Shell, ASkinGivesItsFaceAThicknessOfItsOwn) {
  Block b;
  ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, 2, 0);
  ZOVIShell_var edit(shell.get());
  edit->AddShellSkin(b.Face(20, 10, 10), 5, 0);
  ASSERT_EQ(1, edit->GetShellSkinCount());
  // The caller owns the returned list, hence the unique_ptr. The list is kept for the removal
  // further down, which needs the very face object that the skin holds.
  std::unique_ptr<ZOVListValZOVISpecObject_var> skinFaces(edit->GetShellSkinFaces());
  ASSERT_EQ(1, skinFaces->Size());
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  ZOVBody* body = padfix::BodyOut(shell);
  // The cavity's length in x is 20 - 2 - 5 = 13, with the skin's 5 replacing the general 2 on that
  // side only.
  EXPECT_NEAR(8000 - 13.0 * 16 * 18, padfix::Volume(body), 1e-2);
  EXPECT_EQ(11, padfix::Faces(body));
  // A face picked again at the same point does not match the skin's own face object, so nothing is
  // removed. Removal works with the object listed by GetShellSkinFaces.
  edit->RemoveShellSkin(b.Face(20, 10, 10));
  EXPECT_EQ(1, edit->GetShellSkinCount()) << "a face no skin holds changes nothing";
  edit->RemoveShellSkin((*skinFaces)[1]);
  EXPECT_EQ(0, edit->GetShellSkinCount());
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  EXPECT_NEAR(8000 - 16.0 * 16 * 18, padfix::Volume(padfix::BodyOut(shell)), 1e-2);
}

TEST(Shell, BadThicknessesFailWithTheirKeysBeforeAnythingIsBuilt) {
  struct Case {
    const char* name;
    double inside, outside;
    const char* key;
    long id;
  };
  // The wall is the sum of the inside and outside thicknesses. A sum of 0 gives the first key, as
  // for 2 and -2, and a negative one gives the other, as for 2 - 3 = -1. A single negative
  // thickness is therefore not what selects the key.
  const Case cases[] = {
      {"2 and -2: no wall", 2, -2, "PrtShellInp2", 0x20002},
      {"0 and 0", 0, 0, "PrtShellInp2", 0x20002},
      {"2 and -3: negative wall", 2, -3, "PrtShellInp8", 0x20008},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block b;
    ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, c.inside, c.outside);
    padfix::Failure f = padfix::UpdateFailure(shell);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    // The failure must also stay on the shell as its carried error, not only come out of the
    // update call.
    EXPECT_EQ(c.key, padfix::CarriedError(shell).key);
  }
}

// The wall's sum is checked exactly: one within the length tolerance reaches the operator, which
// refuses it, and the previous result stays.
TEST(Shell, AWallWithinTheToleranceReachesTheOperator) {
  Block b;
  ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, 2, 0);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  const double before = padfix::Volume(padfix::BodyOut(shell));
  ZOVIShell_var(shell.get())->SetInsideThickness(1e-9);
  padfix::Failure f = padfix::UpdateFailure(shell);
  EXPECT_EQ("TopOpInThinThickness", f.key);
  // After the failed update the shell still gives the body of its last successful build.
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(shell)), 1e-6);
}

// A thickness that is not a number never reaches the wall's check: the parameter keeps its value and
// the shell builds as before.
TEST(Shell, AThicknessThatIsNoNumberIsRefusedByItsParameter) {
  Block b;
  ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, 2, 0);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  const double before = padfix::Volume(padfix::BodyOut(shell));
  ZOVIShell_var edit(shell.get());
  edit->SetInsideThickness(std::nan(""));
  edit->SetOutsideThickness(std::nan(""));
  EXPECT_DOUBLE_EQ(2, edit->GetInsideThickness());
  EXPECT_DOUBLE_EQ(0, edit->GetOutsideThickness());
  // The refused values may leave the shell up to date, so it is marked for rebuilding by hand. The
  // volume below then comes from a new build and not from the earlier result.
  shell->SetUpToDate(0);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(shell)), 1e-6);
}

TEST(Shell, ASkinWithinTheToleranceOrNegativeFails) {
  Block b;
  const double tiny = 1e-9;
  ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, 2, 0);
  ZOVIShell_var edit(shell.get());
  // Unlike the shell's own wall, a skin of 1e-9 is already refused by the input check, with the
  // same key as a zero wall.
  edit->AddShellSkin(b.Face(20, 10, 10), tiny, 0);
  padfix::Failure f = padfix::UpdateFailure(shell);
  EXPECT_EQ("PrtShellInp2", f.key);
  EXPECT_EQ(0x20002, f.id);
  std::unique_ptr<ZOVListValZOVISpecObject_var> skinFaces(edit->GetShellSkinFaces());
  ASSERT_EQ(1, skinFaces->Size());
  // The tiny skin is removed first, so that the next failure can only come from the new one, whose
  // wall is 2 - 3 = -1.
  edit->RemoveShellSkin((*skinFaces)[1]);
  edit->AddShellSkin(b.Face(20, 10, 10), 2, -3);
  EXPECT_EQ("PrtShellInp8", padfix::UpdateFailure(shell).key);
}

TEST(Shell, AWallTooThickFailsAndKeepsThePreviousResult) {
  Block b;
  ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, 2, 0);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  const double before = padfix::Volume(padfix::BodyOut(shell));
  // Two walls of 15 do not fit in a width of 20. Only the presence of an error is checked, not its
  // key, because what matters here is that the old body is kept.
  ZOVIShell_var(shell.get())->SetInsideThickness(15);
  padfix::Failure f = padfix::UpdateFailure(shell);
  EXPECT_NE("", f.key);
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(shell)), 1e-6);
  // The failure is not permanent: with a valid thickness the same shell builds again, with a
  // cavity of 14 x 14 x 17 = 3332 and a volume of 4668.
  ZOVIShell_var(shell.get())->SetInsideThickness(3);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  EXPECT_NEAR(8000 - 14.0 * 14 * 17, padfix::Volume(padfix::BodyOut(shell)), 1e-2);
}

TEST(Shell, TheOpeningFollowsItsFaceWhenTheBlockGrows) {
  Block b;
  ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20)}, 2, 0);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  // The opening was picked at z = 20 and has to be found again at z = 30. The cavity becomes 16 x
  // 16 x 28; had the opening been lost, there would be a closed cavity with 12 faces instead of
  // 11.
  ZOVIPad_var(b._pad.get())->SetEndLength(30);
  ASSERT_EQ("", padfix::UpdateFailure(shell).key);
  ZOVBody* body = padfix::BodyOut(shell);
  EXPECT_NEAR(12000 - 16.0 * 16 * 28, padfix::Volume(body), 1e-2);
  EXPECT_NEAR(30, padfix::Box(body)[5], 1e-3);
  EXPECT_EQ(11, padfix::Faces(body));
}

TEST(Shell, FactoryLaysOutThicknessesAndSmoothingData) {
  Block b;
  ZOVISpecObject_var shell = b.MakeShell({b.Face(10, 10, 20), b.Face(0, 10, 10)}, 2, 0.5);
  ZOVIShell_var edit(shell.get());
  EXPECT_EQ(2, edit->GetFaceCount());
  EXPECT_DOUBLE_EQ(2, edit->GetInsideThickness());
  EXPECT_DOUBLE_EQ(0.5, edit->GetOutsideThickness());
  int mode = -1;
  EXPECT_EQ(0, edit->GetSmoothingMode(mode));
  EXPECT_EQ(0, mode);
  double deviation = 0;
  EXPECT_EQ(0, edit->GetMaxDeviation(deviation));
  EXPECT_DOUBLE_EQ(0.1, deviation);
  // Values outside the accepted range, such as 2 and -1, are refused with E_FAIL, while 1 is
  // taken.
  EXPECT_EQ(E_FAIL, edit->SetConstantThicknessMode(2));
  EXPECT_EQ(E_FAIL, edit->SetConstantThicknessMode(-1));
  EXPECT_EQ(0, edit->SetConstantThicknessMode(1));
  int propagation = 0;
  EXPECT_EQ(E_FAIL, edit->GetOtherFacesTangencyPropagation(propagation)) << "no value";
  int regularization = -1;
  EXPECT_EQ(E_FAIL, edit->GetLocalRegularization(regularization));
  // The flag reads as a value only while it is true. Setting it twice fails the second time, and
  // setting 0 brings back the state of a new shell, where reading it returns E_FAIL and not 0.
  // Callers must treat that failure as "off".
  EXPECT_EQ(0, edit->SetLocalRegularization(1));
  EXPECT_EQ(E_FAIL, edit->SetLocalRegularization(1)) << "already true";
  EXPECT_EQ(0, edit->GetLocalRegularization(regularization));
  EXPECT_EQ(1, regularization);
  EXPECT_EQ(0, edit->SetLocalRegularization(0));
  EXPECT_EQ(E_FAIL, edit->GetLocalRegularization(regularization));
  ZOVISpecObject_var face, inside, outside;
  // Index 0 gives a face and both thickness parameters although this shell has no skin.
  edit->GetOffsetFaceAndParms(0, face, inside, outside);
  EXPECT_TRUE(face != NULL_var && inside != NULL_var && outside != NULL_var);
  ZOVISpecObject_var skin = b._part.PartFactory()->CreateShellSkin();
  ASSERT_TRUE(skin != NULL_var);
  ZOVIShellSkin_var skinItf(skin.get());
  ASSERT_TRUE(skinItf != NULL_var);
  EXPECT_DOUBLE_EQ(0.0, skinItf->GetInsideThickness());
  EXPECT_DOUBLE_EQ(0.0, skinItf->GetOutsideThickness());
}

TEST(ShellOperator, RecordsTheOptionsItDoesNotHonour) {
  Block b;
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody* block = padfix::BodyOut(b._pad);
  ASSERT_TRUE(block);
  // The operator takes signed distances: inwards is negative, so -1 and 0 stand for a wall of 1
  // inside.
  std::unique_ptr<ZOVShellOperatorPlus> shell(ZOVCreateShellOperatorPlus(factory, nullptr, block, -1, 0));
  ASSERT_TRUE(shell);
  EXPECT_FALSE(shell->HasUnhonouredOptions());
  shell->SetOffsetMixte(1);
  shell->SetSimplificationLevel(1);
  ZOVListPtrZOVFace none;
  // Before any run there are no faces to report. The two options set above are counted, and asking
  // for the faces adds nothing to that count.
  shell->GetFacesToIgnore(none, 0);
  EXPECT_EQ(0, none.Size());
  EXPECT_EQ(2, shell->GetUnhonouredOptions().Size());
  // Without a body the creation function returns null, so callers have to test the pointer.
  EXPECT_EQ(nullptr, ZOVCreateShellOperatorPlus(factory, nullptr, nullptr, -1, 0));
}

// A round thinner than the wall cannot be offset: the shell fails before the modeller runs; with the
// automatic non-offset mode on, the failed build records that face among the inside non-offset faces
// for the next update (which hands them to the operator as faces to remove, not honoured here).
TEST(Shell, ARoundThinnerThanTheWallIsRecordedAsNonOffsetOnRequest) {
  for (int automatic : {0, 1}) {
    SCOPED_TRACE(automatic ? "automatic non-offset mode" : "mode 0");
    Block b;
    // The peg has radius 1 and stands on the block from z = 20 to 25. Offsetting its side inwards
    // by 2 would need a radius of 1 - 2 = -1.
    ZOVISketch_var top = b._part.Sketch(ZOVMathPoint(0, 0, 20));
    padfix::Circle(top, 10, 10, 1);
    ZOVISpecObject_var peg = b._part.Pad(top, 5);
    ASSERT_EQ(0, peg->Update(NULL_var));
    ZOVISpecObject_var bottom = ZOVMfCreateBRepNearPoint(peg, ZOVMathPoint(10, 10, 0), 2);
    ZOVISpecObject_var shell = b.MakeShell({bottom}, 2, 0);
    ZOVIPrtShell_var ext(shell.get());
    ASSERT_TRUE(ext);
    int mode = -1;
    EXPECT_EQ(0, ext->GetAutomaticNonOffsetMode(mode)) << "off on a new shell";
    ext->SetAutomaticNonOffsetMode(automatic);
    padfix::Failure f = padfix::UpdateFailure(shell);
    EXPECT_NE("", f.key);
    ZOVIShell_var data(shell.get());
    // The feature codes the inside as 1 and the outside as 0. The operator's GetFacesToIgnore uses
    // the opposite codes, 0 for inside and 1 for outside, so the numbers must not be carried from
    // one to the other.
    int inside = 1, outside = 0;
    // The count equals the mode: no face is recorded with 0, exactly one with 1. The update fails
    // in both cases.
    EXPECT_EQ(automatic, data->GetNonOffsetFaceCount(inside));
    EXPECT_EQ(0, data->GetNonOffsetFaceCount(outside));
    if (automatic) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> faces(data->GetNonOffsetFaces(inside));
      ZOVBody* before = padfix::BodyOut(peg);
      ZOVListPtrZOVCell cells;
      // The recorded object is resolved in the peg's body, the shell's input, and must give one
      // cell. The point (11, 10, 22) lies on the peg's side, since 11 = 10 + 1 and 22 is between
      // 20 and 25.
      ZOVPrtCellsInBody((*faces)[1], peg, before, cells);
      ASSERT_EQ(1, cells.Size());
      EXPECT_EQ(padfix::NearestFace(before, ZOVMathPoint(11, 10, 22)), cells[1]) << "the peg's side";
    }
    // A peg thicker than the wall is hollowed.
    ZOVIShell_var(shell.get())->SetInsideThickness(0.5);
    EXPECT_EQ("", padfix::UpdateFailure(shell).key);
  }
}

TEST(ShellOperator, ListsTheRoundsItCannotOffsetBySide) {
  Block b;
  ZOVISketch_var top = b._part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Circle(top, 10, 10, 1);
  ZOVISpecObject_var peg = b._part.Pad(top, 5);
  ASSERT_EQ(0, peg->Update(NULL_var));
  ZOVBody* body = padfix::BodyOut(peg);
  // The first pair offsets inwards by 2 and the second outwards by 2.
  for (const auto& values : {std::pair<double, double>{-2, 0}, std::pair<double, double>{0, 2}}) {
    std::unique_ptr<ZOVShellOperatorPlus> shell(ZOVCreateShellOperatorPlus(b._part.Factory(), nullptr, body, values.first, values.second));
    long id = 0;
    try {
      // Run reports failure by throwing a pointer. The id is copied before the error is flushed
      // and stays 0 when nothing is thrown.
      shell->Run();
    } catch (ZOVTopOpInError* e) {
      id = e->GetId();
      e->Flush();
    }
    ZOVListPtrZOVFace inside, outside;
    // The lists can still be read after a failed run; that is how the face that stopped it is
    // identified.
    shell->GetFacesToIgnore(inside, 0);
    shell->GetFacesToIgnore(outside, 1);
    if (values.first < 0) {
      EXPECT_EQ(ZOVTopErrors::ShellFaceNotOffsetable.id, id);
      ASSERT_EQ(1, inside.Size());
      EXPECT_EQ(padfix::NearestFace(body, ZOVMathPoint(11, 10, 22)), inside[1]);
      EXPECT_EQ(0, outside.Size());
    } else {
      // Outwards the peg's radius goes from 1 to 3, so no face has to be ignored on either side.
      EXPECT_EQ(0, id) << "outwards the peg only grows";
      EXPECT_EQ(0, inside.Size() + outside.Size());
    }
  }
}

// With nothing before it the shell builds nothing and fails nothing; its thicknesses are still checked.
TEST(Shell, NothingBeforeItLeavesAnEmptyResultWithoutError) {
  // This part has no pad, so the shell has no input body, and its list of openings is empty as
  // well.
  padfix::PadPart part;
  ZOVListValZOVISpecObject_var none;
  ZOVISpecObject_var shell = part.PartFactory()->CreateShell(&none, 2, 0);
  ASSERT_TRUE(shell != NULL_var);
  EXPECT_EQ("", padfix::UpdateFailure(shell).key);
  EXPECT_TRUE(padfix::BodyOut(shell) == nullptr);
  // The wall is now 0 + 0. The error shows that the thickness check does not depend on having a
  // body to hollow.
  ZOVIShell_var(shell.get())->SetInsideThickness(0);
  EXPECT_EQ("PrtShellInp2", padfix::UpdateFailure(shell).key);
}
