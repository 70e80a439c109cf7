// The sew surface and the align: a skin sewn onto a 100 x 60 x 40 block in place of its top face
// (the walls extended up to the skin, or cut down to it), or cutting the block when no face is
// given; the align's faces replaced one after the other; their failures, which keep the previous
// result; the feature data and the creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZOVDynTrimSew.h"
#include "ZOVIPad.h"
#include "ZOVGeoFactory.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtSewing.h"
#include "ZOVISewing.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVVogTypes.h"

namespace {

// Area under the arc of radius 60 centred at height iCentre over x in [0, 100] (centre x = 50),
// down to z = 0.
double UnderArc(double iCentre) {
  // Half the chord is a = 50, so the integral of sqrt(r² - (x - 50)²) over [0, 100] is a·sqrt(r² -
  // a²) + r²·asin(a / r), about 5204.7, and the centre's height adds 100 · iCentre. For iCentre 30
  // that gives 8204.7, for -30 it gives 2204.7. The formula holds while the arc's ends stay above
  // z = 0, that is for iCentre above about -33.17.
  const double r = 60, a = 50;
  return a * std::sqrt(r * r - a * a) + r * r * std::asin(a / r) + 100 * iCentre;
}

// A block and cylindrical sheets along y (r 60, centred at x = 50 and the height given), normal up.
struct Roofed : padfix::Block {
  Roofed() : padfix::Block(100, 60, 40) {}
  // Returns a sheet whose y range is [iFrom, iTo]. The default range overhangs the block's 0 to 60
  // by 10 on both sides, so the sheet closes over the whole top; a narrower range makes it stop
  // short.
  ZOVISpecObject_var Sheet(double iCentre, double iFrom = -10, double iTo = 70) {
    // The sketch's first axis is the part's z and its second is x, which makes its normal y.
    // Sketch coordinates are therefore (z, x), and the centre below is given height first.
    ZOVISketch_var s = _part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1), ZOVMathVector(1, 0, 0));
    const double centre[2] = {iCentre, 50};
    // The angles run from the z axis, so the arc is the upper part of the circle and reaches x =
    // 50 ± 60·sin 70°, about -6.4 to 106.4, past both ends of the block.
    padfix::Draw(s)->CreateCircle(centre, 60, -70, 70);
    EXPECT_EQ(0, ZOVISpecObject_var(s.get())->Update(NULL_var));
    // The second limit is measured against the extrusion direction, hence the sign change: iFrom =
    // -10 becomes 10 backwards, and iFrom = 10 becomes -10, which starts the sheet at y = 10.
    return ZOVLudDatumElements::CreateExtrudedSurface(static_cast<ZOVIContainer*>(_part.Container()), _part.Factory(),
                                                      padfix::BodyOut(ZOVISpecObject_var(s.get())), ZOVMathVector(0, 1, 0),
                                                      iTo, -iFrom);
  }
  // Creates the feature without updating it, so a caller can still change its settings before the
  // first update. Without iTopFace the face list stays empty, which selects the cutting behaviour
  // instead of the replacement of the top.
  ZOVISpecObject_var Sew(const ZOVISpecObject_var& iSheet, int iSide, bool iTopFace) {
    ZOVISpecObject_var face = iTopFace ? Face(50, 30, 40) : ZOVISpecObject_var();
    ZOVISpecObject_var sew = _part.PartFactory()->CreateSewSurface(iSheet, iSide);
    EXPECT_TRUE(sew != NULL_var);
    if (face) ZOVIPrtSewing_var(sew.get())->AddRemoveFace(face);
    return sew;
  }
};

}  // namespace

TEST(SewSurface, TheSkinReplacesTheFacesItClosesOverOrCutsTheBlock) {
  struct Case {
    const char* name;
    double centre;
    bool topFace;
    // The volume is the area under the arc times the depth of 60, whatever the block's own height.
    // z1 is the crest of the arc, its centre plus 60: 90, 30 and 50 for the centres 30, -30 and
    // -10.
    double volume, z1;
  };
  // At x = 0 and x = 100 the arc is about 33.17 above its centre. Centre 30 thus stays above the
  // top at 40 (63.17 at its lowest), centre -30 stays below it (3.17 to 30), and centre -10 runs
  // from 23.17 up to 50 and crosses it.
  const Case cases[] = {
      {"a roof above the top: the walls grow up to it", 30, true, 60 * UnderArc(30), 90},
      {"a dip below the top: the block is cut down to it", -30, true, 60 * UnderArc(-30), 30},
      {"a roof crossing the top: grown in the middle, cut at the ends", -10, true, 60 * UnderArc(-10), 50},
      {"no face: the dip only cuts", -30, false, 60 * UnderArc(-30), 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Roofed b;
    ZOVISpecObject_var sew = b.Sew(b.Sheet(c.centre), 1, c.topFace);
    ASSERT_EQ("", padfix::UpdateFailure(sew).key);
    ZOVBody* body = padfix::BodyOut(sew);
    ASSERT_TRUE(body);
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-6 * c.volume);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    // A single volume with six faces shows that the skin took the place of the top as one face,
    // with no sliver or leftover piece of the old one.
    EXPECT_EQ(1, body->GetNbCells(3));
    EXPECT_EQ(6, padfix::Faces(body));
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(0, box[0], 1e-3);
    EXPECT_NEAR(100, box[1], 1e-3);
    EXPECT_NEAR(c.z1, box[5], 1e-3);
  }
}

TEST(SewSurface, FollowsTheBlockAndFailsWithItsKeysKeepingThePreviousResult) {
  Roofed b;
  ZOVISpecObject_var sew = b.Sew(b.Sheet(30), 1, true);
  ASSERT_EQ("", padfix::UpdateFailure(sew).key);
  const double roofed = 60 * UnderArc(30);
  // Lowering the pad from 40 to 20 leaves the expected volume unchanged, since the walls still end
  // at the skin. The update succeeds only if the stored face reference still finds the top at its
  // new height.
  ZOVIPad_var(b._pad.get())->SetEndLength(20);
  ASSERT_EQ("", padfix::UpdateFailure(sew).key);
  EXPECT_NEAR(roofed, padfix::Volume(padfix::BodyOut(sew)), 1e-6 * roofed) << "the top face is followed";

  struct Case {
    const char* name;
    int side;
    // The y range of the replacement sheet. With 10 to 50 it misses strips 10 wide at both ends of
    // the top face, which spans y 0 to 60.
    double from, to;
    bool noSurface;
    const char* key;
    long id;
  };
  const Case cases[] = {
      {"the material on the other side: nothing left", 0, -10, 70, false, "PrtSplitInp4", 0x20004},
      {"a sheet narrower than the top face leaves it open", 1, 10, 50, false, "PrtSplitInp5", 0x20005},
      {"no surface", 1, -10, 70, true, "PrtInt3", 0x20003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISewing_var edit(sew.get());
    // The same feature is edited in place rather than created anew, so a valid result already
    // exists when the update fails.
    ZOVISpecObject_var before = edit->GetSplitPlane();
    edit->SetSplitType(c.side);
    edit->SetSplitPlane(c.noSurface ? ZOVISpecObject_var() : b.Sheet(30, c.from, c.to));
    padfix::Failure f = padfix::UpdateFailure(sew);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    EXPECT_NEAR(roofed, padfix::Volume(padfix::BodyOut(sew)), 1e-6 * roofed) << "the previous result stays";
    // The valid side and sheet are put back and updated, so that the next case again starts from a
    // good result and its failure can't be confused with this one's.
    edit->SetSplitType(1);
    edit->SetSplitPlane(before);
    ASSERT_EQ("", padfix::UpdateFailure(sew).key);
  }
}

// The sheet centred at 30 is nowhere lower than about 63 over the block, so it never meets the top
// at 40. Since this is the feature's first update, there is no earlier result to fall back on and
// the output stays null.
TEST(SewSurface, WithoutFacesASkinThatDoesNotCutTheBlockFails) {
  Roofed b;
  ZOVISpecObject_var sew = b.Sew(b.Sheet(30), 1, false);
  EXPECT_EQ("TopOpInSewSkinDoesNotCut", padfix::UpdateFailure(sew).key) << "the operator's own error";
  EXPECT_EQ(nullptr, padfix::BodyOut(sew)) << "no result stored";
}

// The skin's free edges: -1 where the skin leaves a gap to the block, the distance (0) where an edge
// lies on it.
TEST(TrimSewOperator, GivesTheSkinsFreeEdgesAndTheGapsTheyLeave) {
  struct Case {
    const char* name;
    double centre, from, to;
    // The number of free edges expected, and how many of them carry the value -1.
    int edges, gaps;
  };
  // The dip's two arcs lie in the planes y = 0 and y = 60 of the block's faces and give 0. Its two
  // straight edges, at x of about -6.4 and 106.4, hang outside the block and give -1, hence 2 gaps
  // out of 4.
  const Case cases[] = {
      {"a roof above the block: every edge a gap", 30, -10, 70, 4, 4},
      {"a dip from y 0 to 60: its arcs lie on the front and back faces", -30, 0, 60, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Roofed b;
    ZOVISpecObject_var sheet = b.Sheet(c.centre, c.from, c.to);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(sheet->GetImplementationValue("ZOVBody"));
    // These lists count from 1, so [1] is the first body. The size is tested first because an
    // empty list has no such element.
    ZOVBody* skin = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
    ASSERT_TRUE(skin);
    std::unique_ptr<ZOVDynTrimSew> sew(ZOVCreateSewSkin(b._part.Factory(), nullptr, padfix::BodyOut(b._pad), skin));
    ASSERT_TRUE(sew);
    // Run may throw, as for a roof that doesn't cut the block. The error is consumed here because
    // the free edges are read afterwards in either case.
    try {
      sew->Run();
    } catch (ZOVTopOpInError* e) {
      e->Flush();
    }
    ZOVListPtrZOVCell edges;
    std::vector<double> values;
    sew->GetFreeEdges(edges, values);
    ASSERT_EQ(c.edges, edges.Size());
    // The two outputs are parallel: one value for each edge.
    ASSERT_EQ(values.size(), static_cast<size_t>(edges.Size()));
    EXPECT_EQ(c.gaps, std::count(values.begin(), values.end(), -1.0));
    for (double v : values) EXPECT_TRUE(v == -1.0 || std::abs(v) < 1e-6) << v;
  }
}

TEST(Align, AlignsEachFaceInTurnOnTheElement) {
  padfix::Block b(100, 60, 40);
  ZOVISketch_var top = b._part.RectangleSketch(40, 20, 60, 40, 40);
  ZOVISpecObject_var boss = b._part.Pad(top, 10);
  ASSERT_EQ(0, boss->Update(NULL_var));
  ZOVISpecObject_var plane = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(b._part.Container()), b._part.Factory(),
                                                              ZOVMathPoint(0, 0, 60), ZOVMathVector(0, 0, 1));
  // Both faces are picked on the boss's result, the last body before the align. (10, 10) lies
  // clear of the boss, whose outline is [40, 60] x [20, 40], so this is the box's top around it.
  ZOVISpecObject_var lower = ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(10, 10, 40), 2);
  ZOVISpecObject_var upper = ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(50, 30, 50), 2);
  ZOVISpecObject_var align = b._part.PartFactory()->CreateAlign(plane, 1);
  ASSERT_TRUE(align != NULL_var);
  ZOVIPrtAlign_var edit(align.get());
  ASSERT_TRUE(edit);
  edit->AddRemoveFace(lower);
  ASSERT_EQ("", padfix::UpdateFailure(align).key);
  ZOVBody* once = padfix::BodyOut(align);
  // The top rises from 40 to 60 around the boss, which still ends at 50 and leaves a pocket of 20
  // x 20 x 10 above it: 360000 - 4000 = 356000.
  EXPECT_NEAR(100.0 * 60 * 60 - 20 * 20 * 10, padfix::Volume(once), 1e-3) << "the box's top up to 60 around the boss";
  edit->AddRemoveFace(upper);
  ASSERT_EQ("", padfix::UpdateFailure(align).key);
  ZOVBody* twice = padfix::BodyOut(align);
  EXPECT_NEAR(100.0 * 60 * 60, padfix::Volume(twice), 1e-3);
  // With both faces at z 60 the pocket is gone. Six faces means that the two aligned tops have
  // become one.
  EXPECT_EQ(6, padfix::Faces(twice));
  EXPECT_TRUE(padfix::IsValidSolid(twice));
  ZOVListValZOVISpecObject_var faces;
  edit->GetRemoveFaces(faces);
  EXPECT_EQ(2, faces.Size());
}

// A face listed again, as the same reference or as another one selecting it, is aligned once.
TEST(Align, AFaceListedAgainIsAlignedOnce) {
  const struct {
    const char* name;
    int again;  // 0: the same reference again, 1: another reference to the face, 2: both, many times
  } cases[] = {{"the same reference", 0}, {"another reference", 1}, {"a hundred repeats", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::Block b(100, 60, 40);
    ZOVISpecObject_var plane = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(b._part.Container()),
                                                                b._part.Factory(), ZOVMathPoint(0, 0, 60), ZOVMathVector(0, 0, 1));
    ZOVISpecObject_var top = b.Face(10, 10, 40);
    ZOVISpecObject_var align = b._part.PartFactory()->CreateAlign(plane, 1);
    ZOVIPrtAlign_var edit(align.get());
    ASSERT_TRUE(edit);
    edit->AddRemoveFace(top);
    // For again 0 and 1 the loop runs once, with k = 0: the first adds the same reference, the
    // second a new one picked at another point of the same face. For again 2, odd k repeats the
    // reference and even k makes a new one, fifty of each.
    for (int k = 0; k < (c.again == 2 ? 100 : 1); ++k)
      edit->AddRemoveFace(c.again == 0 || k % 2 ? top : b.Face(90, 50, 40));
    padfix::Failure f = padfix::UpdateFailure(align);
    ASSERT_EQ("", f.key) << f.diagnostic;
    ZOVBody* body = padfix::BodyOut(align);
    EXPECT_NEAR(100.0 * 60 * 60, padfix::Volume(body), 1e-3);
    EXPECT_EQ(6, padfix::Faces(body));
    EXPECT_TRUE(padfix::IsValidSolid(body));
  }
}

TEST(SewingData, SwitchesDeviationAndFaceListsAnswerAsStored) {
  Roofed b;
  ZOVISpecObject_var sew = b.Sew(b.Sheet(30), 1, true);
  ZOVISewing_var sewing(sew.get());
  ZOVIPrtSewing_var data(sew.get());
  ASSERT_TRUE(sewing);
  ASSERT_TRUE(data);
  // Starts at a value that is none of the expected modes, so a getter that leaves its argument
  // alone is noticed.
  int mode = -1;
  sewing->GetSewingIntersectMode(mode);
  EXPECT_EQ(0, mode) << "created with intersect mode 0";
  sewing->GetSewingSimplifyMode(mode);
  EXPECT_EQ(1, mode) << "no value reads as 1";
  EXPECT_EQ(E_FAIL, sewing->SetSewingIntersectMode(5));
  sewing->SetSplitType(2);
  EXPECT_EQ(1, sewing->GetSplitType()) << "a side other than 0 and 1 is ignored";

  ZOVIVogParm_var deviation;
  ASSERT_EQ(S_OK, sewing->GetDeviation(deviation));
  EXPECT_NEAR(0.1, ZOVIParmAsStored_var(deviation.get())->ValueStored(), 1e-12);
  EXPECT_NEAR(0.001, deviation->GetManipulator()->GetStep(), 1e-12);
  sewing->GetDeviationMode(mode);
  EXPECT_EQ(2, mode);
  // Mode 3 uses the parameter's own value, so the parameter is shown and can be written; mode 1
  // hides it.
  sewing->SetDeviationMode(3);
  sewing->GetDeviationMode(mode);
  EXPECT_EQ(3, mode);
  EXPECT_EQ(0, deviation->IsHidden());
  EXPECT_EQ(ZOVVogAccessReadWrite, deviation->GetAccessLevel());
  sewing->SetDeviationMode(1);
  EXPECT_EQ(1, deviation->IsHidden());

  int context = 7;
  // Writes the attribute directly, past the interface's setter, to show that the getter turns a
  // stored -1 into context 0. The 7 above would remain if the getter wrote nothing.
  ZOVISpecAttrAccess_var(sew.get())->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingContext(), -1);
  data->GetSewingContext(context);
  EXPECT_EQ(0, context);
  EXPECT_EQ(S_OK, sewing->SetSupport(ZOVISpecObject_var())) << "no support to unset";

  // A datum plane is no B-rep reference: not listed.
  ZOVListValZOVISpecObject_var faces;
  data->AddRemoveFace(ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(b._part.Container()), b._part.Factory(),
                                                       ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)));
  data->GetRemoveFaces(faces);
  // The one entry is the top face listed by Sew.
  ASSERT_EQ(1, faces.Size());
  data->RemoveRemoveFace(faces[1]);
  // Emptied before the second reading, so that entries of the first can't be counted again.
  faces.RemoveAll();
  data->GetRemoveFaces(faces);
  EXPECT_EQ(0, faces.Size());
}

TEST(TrimSewOperator, RefusesMissingInputsAndFacesOfAnotherBody) {
  // The two blocks have the same size and position, so the foreign face coincides with one of the
  // first block's own. It can be told apart only by the body it belongs to, not by its geometry.
  padfix::Block a(10, 10, 10), b(10, 10, 10);
  ZOVGeoFactory* factory = a._part.Factory();
  ZOVBody* block = padfix::BodyOut(a._pad);
  ASSERT_TRUE(block);
  EXPECT_EQ(nullptr, ZOVCreateDynTrimSew(factory, nullptr, nullptr));
  EXPECT_EQ(nullptr, ZOVCreateSewSkin(factory, nullptr, block, nullptr));
  std::unique_ptr<ZOVDynTrimSew> sew(ZOVCreateDynTrimSew(factory, nullptr, block));
  ASSERT_TRUE(sew);
  ZOVListPtrZOVCell faces;
  faces.Append(padfix::NearestFace(padfix::BodyOut(b._pad), ZOVMathPoint(5, 5, 10)));
  sew->SetInputs(faces, block, nullptr, block, nullptr, 1);
  // Stays 0 if Run throws nothing, which then fails the comparison with the expected id.
  long id = 0;
  try {
    sew->Run();
  } catch (ZOVTopOpInError* e) {
    id = e->GetId();
    e->Flush();
  }
  EXPECT_EQ(ZOVTopErrors::NullInput.id, id);
  EXPECT_EQ(nullptr, sew->GetResult());
}

// An align whose second pass fails stores nothing of its first: the previous result stays.
TEST(Align, AFailedPassStoresNoPartialResult) {
  padfix::Block b(100, 60, 40);
  ZOVISketch_var top = b._part.RectangleSketch(40, 20, 60, 40, 40);
  ZOVISpecObject_var boss = b._part.Pad(top, 10);
  ASSERT_EQ(0, boss->Update(NULL_var));
  // A square plane at z 60 centred over the boss. With a half size of 12 it spans x 38 to 62 and y
  // 18 to 42: enough to cover the boss's 20 x 20 top, far too little for the box's 100 x 60.
  auto plane = [&](double iHalfSize) {
    return ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(b._part.Container()), b._part.Factory(),
                                            ZOVMathPoint(50, 30, 60), ZOVMathVector(0, 0, 1), iHalfSize);
  };
  ZOVISpecObject_var align = b._part.PartFactory()->CreateAlign(plane(12), 1);
  ZOVIPrtAlign_var edit(align.get());
  // The boss's top is listed first, so that the pass which succeeds comes before the one which
  // fails.
  edit->AddRemoveFace(ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(50, 30, 50), 2));
  ASSERT_EQ("", padfix::UpdateFailure(align).key);
  // The block's 240000 plus a boss now 20 high instead of 10: 400 · 20 = 8000, in all 248000.
  const double once = 100.0 * 60 * 40 + 20 * 20 * 20;
  EXPECT_NEAR(once, padfix::Volume(padfix::BodyOut(align)), 1e-3) << "the boss up to 60";
  // The box's top reaches beyond the plane: the second pass leaves it open.
  edit->AddRemoveFace(ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(10, 10, 40), 2));
  EXPECT_EQ("PrtSplitInp5", padfix::UpdateFailure(align).key);
  EXPECT_NEAR(once, padfix::Volume(padfix::BodyOut(align)), 1e-3) << "the previous result stays";
}

// Sewing context 1: the skin is sewn onto its support's body, not onto the body before the feature.
TEST(SewSurface, OnASupportTheSkinIsSewnOntoTheSupportsBody) {
  Roofed b;
  // The wall at y = 0. Thickened by 5 it moves to y = -5, which the default sheet, starting at y =
  // -10, still covers.
  ZOVListValZOVISpecObject_var side = padfix::Block::List({b.Face(50, 0, 20)});
  ZOVISpecObject_var thick = b._part.PartFactory()->CreateThick(&side, 5);
  ASSERT_EQ("", padfix::UpdateFailure(thick).key);
  ZOVISpecObject_var sew = b.Sew(b.Sheet(30), 1, true);
  ASSERT_EQ("", padfix::UpdateFailure(sew).key);
  // With a depth of 65 instead of 60 the volume is about 533300 against 492300. This is context 0,
  // where the body before the feature, here the thickened one, receives the skin.
  EXPECT_LT(60 * UnderArc(30) + 1, padfix::Volume(padfix::BodyOut(sew))) << "on the thickened block";
  ASSERT_EQ(S_OK, ZOVIPrtSewing_var(sew.get())->SetSewingContext(1));
  // The missing support gives the same key as a missing surface. The update succeeds once the pad
  // is set as support.
  EXPECT_EQ("PrtInt3", padfix::UpdateFailure(sew).key) << "no support";
  ASSERT_EQ(S_OK, ZOVISewing_var(sew.get())->SetSupport(b._pad));
  ASSERT_EQ("", padfix::UpdateFailure(sew).key);
  ZOVBody* body = padfix::BodyOut(sew);
  EXPECT_NEAR(60 * UnderArc(30), padfix::Volume(body), 1e-6 * 60 * UnderArc(30));
  EXPECT_NEAR(0, padfix::Box(body)[2], 1e-3) << "the pad's block, without the thickness";
}

// Without faces, intersect mode 1 sews with the plain topological sewing and never makes the
// sew-skin operator; any other mode makes it, with the deviation its mode gives (mode 3 the user's,
// 2 a hundred times the factory length, another none; nothing set without a deviation parameter).
TEST(SewSurface, WithoutFacesEachIntersectAndDeviationModeSewsItsWay) {
  struct Case {
    const char* name;
    int intersect, deviationMode;
    bool parameter;
    // Whether the sew-skin operator is made, and whether a deviation is handed to it. Mode 5 hands
    // over 0, which differs from handing over nothing, as happens without a parameter.
    bool sewSkin, deviationSet;
    double deviation;  // -1: 100 times the factory length
  };
  const Case cases[] = {
      {"intersect 1: plain sewing", 1, 3, true, false, false, 0},
      {"intersect 0, deviation 3: the user's", 0, 3, true, true, true, 0.05},
      {"intersect 0, deviation 2: the factory's length", 0, 2, true, true, true, -1},
      {"intersect 0, deviation 5: none", 0, 5, true, true, true, 0.0},
      {"intersect 0, no parameter: nothing set", 0, 3, false, true, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Roofed b;
    // The dip is used because, with no face listed, the skin has to cut the block. All the modes
    // must then reach the same volume.
    ZOVISpecObject_var sew = b.Sew(b.Sheet(-30), 1, false);
    ZOVISewing_var sewing(sew.get());
    ZOVIPrtSewing_var data(sew.get());
    sewing->SetSewingIntersectMode(c.intersect);
    sewing->SetDeviationMode(c.deviationMode);
    ZOVIVogParm_var deviation;
    ASSERT_EQ(S_OK, sewing->GetDeviation(deviation));
    // 0.05 differs from the default of 0.1, so the user's value can be recognised in the run's
    // record.
    ZOVIParmAsStored_var(deviation.get())->ValuateStored(0.05);
    if (!c.parameter) sewing->SetDeviation(ZOVIVogParm_var());
    // The counter is static and also counts the operators made by other tests, so it is compared
    // with its value just before the update.
    const long before = ZOVDynTrimSew::GetSewSkinCount();
    ASSERT_EQ("", padfix::UpdateFailure(sew).key);
    const double volume = 60 * UnderArc(-30);
    EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(sew)), 1e-6 * volume);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(sew)));
    ASSERT_EQ(c.sewSkin ? before + 1 : before, ZOVDynTrimSew::GetSewSkinCount());
    // With plain sewing the last recorded run belongs to an earlier operator and says nothing
    // about this case.
    if (!c.sewSkin) continue;
    ZOVDynTrimSew::SewSkinRun run = ZOVDynTrimSew::GetLastSewSkinRun();
    EXPECT_EQ(c.deviationSet, run.deviationSet);
    ZOVIPrtContainer_var container(sew->GetFeatContainer().get());
    auto* factory = dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get());
    // The expected length comes from the factory of the feature's own container, so the check
    // doesn't depend on a fixed tolerance.
    const double expected = c.deviation < 0 ? 100.0 * factory->GetToleranceForLengthes(0) : c.deviation;
    if (c.deviationSet) EXPECT_NEAR(expected, run.deviation, 1e-12);
    EXPECT_EQ(0, run.journaling);
    EXPECT_EQ(-1, run.orientation) << "split type 1";
  }
}
