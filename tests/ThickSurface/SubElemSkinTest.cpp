// Sub-element skins of a thick surface: faces of its element thickened by offsets of their own (from
// the thick-surface level 15 on), the operator's offsets by face on an L-shaped sheet, the skins'
// data, numbering, removal and tangency propagation, and the smoothing attributes made when missing;
// below level 4 the older operator, which takes no smoothing.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVIOffset.h"
#include "ZOVIOffsetSubElemSkin.h"
#include "ZOVIPrtOffset.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVThickSurfacePlus.h"
#include "ZOVThickenOp.h"
#include "ZOVTopData.h"

namespace {

// A 100 x 60 x 40 block and a thick surface on its top face, made at the thick-surface level given.
struct Slab : padfix::Block {
  ZOVISpecObject_var _top, _surface;
  // The level is changed only while the surface is created and put back straight after. Tests
  // update the surface later, under the previous level, so the level-dependent cases rely on the
  // surface keeping the level it was made at. Offsets are measured from the block's top at z = 40:
  // iTop 3 ends at z = 43, while a positive iBottom goes down into the block.
  Slab(double iTop, double iBottom, int iLevel = 1000) : padfix::Block(100, 60, 40) {
    _top = Face(50, 30, 40);
    const int previous = ZOVSoftwareConfiguration::GetCurrentLevel(ModifThickSurface1);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThickSurface1, iLevel);
    _surface = _part.PartFactory()->CreateSolidThickSurface(_top, 0, iTop, iBottom);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThickSurface1, previous);
    // A constructor cannot use the ASSERT macros, which return a value-less result, so a failed
    // creation is recorded here and the test goes on with a null surface.
    EXPECT_TRUE(_surface != NULL_var);
  }
  ZOVIPrtOffset_var Data() { return ZOVIPrtOffset_var(_surface.get()); }
  // The index counts from 1 in the order the skins were added, so the skin added last is found at
  // GetSubElemSkinCount().
  ZOVIOffsetSubElemSkin_var Skin(int iIndex) {
    return ZOVIOffsetSubElemSkin_var(
        ZOVISpecAttrAccess_var(_surface.get())->GetSpecObject(ZOVKeySetPym::GetKeyThickSurfaceThickSurfaceSubElemSkin(), iIndex).get());
  }
};

// A sheet 40 high extruded from sketch lines (x1, y1, x2, y2); its body is the skin.
struct Sheet {
  ZOVISpecObject_var surface;
  // The member skin is a raw pointer taken out of this list, so the list is held for as long as
  // the sheet and must not be reset while the skin is in use.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies;
  ZOVBody* skin = nullptr;
  // A sketch that does not update, a surface that is not made or an empty body list leaves skin
  // null instead of failing here. Callers therefore have to assert skin before they use it.
  Sheet(padfix::PadPart& iPart, std::initializer_list<std::array<double, 4>> iLines) {
    ZOVISketch_var s = iPart.Sketch();
    for (const std::array<double, 4>& l : iLines) padfix::Line(s, l[0], l[1], l[2], l[3]);
    if (ZOVISpecObject_var(s.get())->Update(NULL_var) != 0) return;
    surface = ZOVLudDatumElements::CreateExtrudedSurface(static_cast<ZOVIContainer*>(iPart.Container()), iPart.Factory(),
                                                         padfix::BodyOut(ZOVISpecObject_var(s.get())),
                                                         ZOVMathVector(0, 0, 1), 40, 0);
    if (surface) bodies.reset(surface->GetImplementationValue("ZOVBody"));
    // The list counts from 1, so its size is checked before entry 1 is read. An entry that is not
    // a ZOVBody gives null as well.
    if (bodies && bodies->Size()) skin = dynamic_cast<ZOVBody*>((*bodies)[1].get());
  }
};

}  // namespace

// The skin goes on the surface's own face, so its offsets take the place of the feature's top 3
// and bottom 0 rather than adding to them. What shows outside the block is the top offset alone,
// which is why the volume is 6000 times the new height.
TEST(SubElemSkin, TheFaceThickensByTheSkinsOffsetsFromLevel15) {
  struct Case {
    const char* name;
    double skinTop, skinBottom;
    int level;
    double volume, topZ;
  };
  // For the second case, the slab runs from z = 35 to 42. Its lowest 5 are already block, so the
  // union is 100 x 60 x 42 = 252000. At level 14 the skin's 6 has no effect and the feature's own
  // 3 gives 40 + 3 = 43.
  const Case cases[] = {
      {"the skin's top 6 in place of 3", 6, 0, 1000, 100.0 * 60 * 46, 46},
      {"the skin's top 2 and bottom 5: the slab's lower part lies in the block", 2, 5, 15, 100.0 * 60 * 42, 42},
      {"level 14: the skin is not read", 6, 0, 14, 100.0 * 60 * 43, 43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(3, 0, c.level);
    ZOVISpecObject_var face = s.Face(50, 30, 40);
    s.Data()->AddSubElemSkin(face, c.skinTop, c.skinBottom);
    // An empty key means that the update went through. It is asserted because the body measured
    // below would otherwise not be the one the case describes.
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    ZOVBody* body = padfix::BodyOut(s._surface);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-6 * c.volume);
    // Entry 5 of the box is its highest z. Together with the volume it tells a slab grown upwards
    // from one of equal thickness that lies in the block.
    EXPECT_NEAR(c.topZ, padfix::Box(body)[5], 1e-3);
  }
}

// The operator on an L-shaped sheet 40 high: wall A on y = 0 from x = 0 to 100 (normal -y), wall B
// on x = 100 from y = 0 to 60 (normal +x); wall B gets offsets of its own.
TEST(SubElemSkin, TheOperatorGivesAFaceItsOwnOffsets) {
  struct Case {
    const char* name;
    // Offsets are signed distances along a wall's normal: first and second go to wall A, firstB
    // and secondB to wall B. Positive values lie outside the L and negative ones inside it, so -2
    // to 0 is a wall 2 thick on the inner side.
    double first, second, firstB, secondB;
    // First case: A gives 100 * 3 = 300, B gives 60 * 5 = 300, and the outer corner adds 3 * 5 =
    // 15, so 615 in all and a volume of 40 * 615 = 24600. In the last case B reaches only 1
    // inwards, so the overlap taken off is 2 * 1, and A reaches 0 outwards, so no corner is added.
    double area;  // of the sheet's thickened section
  };
  // Outside the corner the walls' offsets meet by intersection; inside they overlap.
  const Case cases[] = {
      {"B outwards by 5, A by 3", 0, 3, 0, 5, 100 * 3 + 60 * 5 + 3 * 5},
      {"inwards: B by 5, A by 2", -2, 0, -5, 0, 100 * 2 + 60 * 5 - 2 * 5},
      {"across: B from -1 to 4, A from -2 to 0", -2, 0, -1, 4, 100 * 2 + 60 * 5 - 2 * 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    Sheet sheet(part, {{0, 0, 100, 0}, {100, 0, 100, 60}});
    ZOVBody* skin = sheet.skin;
    ASSERT_TRUE(skin);
    // The point is the middle of wall B at half the sheet's height, well away from the edge shared
    // with wall A, so the nearest face is not in doubt.
    ZOVFace* wallB = padfix::NearestFace(skin, ZOVMathPoint(100, 30, 20));
    ASSERT_TRUE(wallB);
    // Declared before the operator that receives its address, so it is destroyed after it.
    ZOVTopData data(nullptr);
    // The two offsets given here hold for the whole skin until Append names a face with offsets of
    // its own.
    std::unique_ptr<ZOVThickSurfacePlus> thick(ZOVCreateThickSurfacePlus(part.Factory(), &data, skin, c.first, c.second));
    // Wall B's offsets have to be in place before Run, which computes the result read below.
    thick->Append(wallB, c.firstB, c.secondB);
    thick->Run();
    ASSERT_TRUE(padfix::IsValidSolid(thick->GetResult()));
    EXPECT_NEAR(40 * c.area, padfix::Volume(thick->GetResult()), 1e-6 * 40 * c.area);
    EXPECT_EQ(0, thick->GetUnhonouredOptions().Size());
  }
}

TEST(SubElemSkin, SkinsAreNumberedFoundAndRemovedByTheirFace) {
  Slab s(3, 0);
  ZOVIPrtOffset_var data = s.Data();
  ASSERT_TRUE(data != NULL_var);
  EXPECT_EQ(0, data->GetSubElemSkinCount());
  // Here top and other are two separate references to one face. The checks below compare the
  // reference objects, so they can tell the two skins apart although both sit on the same face.
  ZOVISpecObject_var top = s.Face(50, 30, 40), other = s.Face(50, 30, 40), side = s.Face(100, 30, 20);
  ZOVISpecObject_var none;
  // Adding a skin without a face is ignored and leaves the count at 0, so the next skin added
  // still gets number 1.
  data->AddSubElemSkin(none, 1, 1);
  EXPECT_EQ(0, data->GetSubElemSkinCount()) << "no face, no skin";
  data->AddSubElemSkin(top, 2, 1);
  data->AddSubElemSkin(other, 5, 0);
  ASSERT_EQ(2, data->GetSubElemSkinCount());
  // The face list is handed over to the caller, so a unique_ptr takes it. Its entries follow the
  // order in which the skins were added.
  std::unique_ptr<ZOVListValZOVISpecObject_var> faces(data->GetSubElemSkinFaces());
  ASSERT_EQ(2, faces->Size());
  EXPECT_TRUE((*faces)[1] == top && (*faces)[2] == other);

  ZOVISpecObject_var face, topParm, bottomParm;
  // Index 0 stands for the feature itself: the face comes back null and the parameters are the
  // feature's own. The skins start at index 1.
  data->GetOffsetFaceAndParms(0, face, topParm, bottomParm);
  EXPECT_TRUE(face == NULL_var) << "index 0 is the feature's own offsets";
  EXPECT_TRUE(topParm.get() == ZOVISpecObject_var(ZOVIOffset_var(s._surface.get())->GetTopOffsetParm().get()).get());
  data->GetOffsetFaceAndParms(1, face, topParm, bottomParm);
  EXPECT_TRUE(face == top);
  // Both parameters are kept in handles of their own before the next call, because that call
  // writes into the same topParm and bottomParm.
  ZOVIVogParm_var top1(topParm.get()), bottom1(bottomParm.get());
  ASSERT_TRUE(top1 != NULL_var && bottom1 != NULL_var);
  data->GetOffsetFaceAndParms(2, face, topParm, bottomParm);
  ZOVIVogParm_var top2(topParm.get());
  ASSERT_TRUE(top2 != NULL_var);
  EXPECT_NE(top1->GetName(), top2->GetName()) << "each skin's offsets get names of their own";
  // Fresh handles are used, so that null after the call cannot be confused with values left by the
  // calls above. Index 3 is one past the last skin and gives nothing.
  ZOVISpecObject_var untouched, t3, b3;
  data->GetOffsetFaceAndParms(3, untouched, t3, b3);
  EXPECT_TRUE(untouched == NULL_var && t3 == NULL_var && b3 == NULL_var);

  // This handle is kept across the removal below, so that the skin can still be asked about its
  // face once it has left the feature.
  ZOVIOffsetSubElemSkin_var first = s.Skin(1);
  ASSERT_TRUE(first != NULL_var);
  EXPECT_DOUBLE_EQ(2, first->GetTopOffset());
  EXPECT_DOUBLE_EQ(1, first->GetBotOffset());
  // GetPosition gives a position above 0 for a child and 0 for an object that is not one. The same
  // handle shows the skin leaving after the removal.
  ZOVIDescendants_var children(s._surface.get());
  EXPECT_GT(children->GetPosition(ZOVISpecObject_var(first.get()).get()), 0) << "a skin is a child of its feature";

  data->RemoveSubElemSkin(side);
  EXPECT_EQ(2, data->GetSubElemSkinCount()) << "no skin holds the side face";
  // Removal goes by the reference given: the skin holding top goes, while the one holding other
  // stays although it is on the same face.
  data->RemoveSubElemSkin(top);
  ASSERT_EQ(1, data->GetSubElemSkinCount());
  EXPECT_EQ(0, children->GetPosition(ZOVISpecObject_var(first.get()).get()));
  EXPECT_TRUE(first->GetInitFace() == NULL_var) << "the removed skin gave up its face";
  ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
  // The remaining skin's 5 replaces the feature's 3, so the height is 40 + 5 and the volume 6000 *
  // 45 = 270000.
  EXPECT_NEAR(100.0 * 60 * 45, padfix::Volume(padfix::BodyOut(s._surface)), 1e-2) << "the other skin's top 5";
}

TEST(SubElemSkin, TheTangencyPropagationIsZeroWhenAnySkinsIs) {
  struct Case {
    const char* name;
    std::vector<int> values;
    // The value starts at 7, which no skin is given, so a result of 7 shows that the call left it
    // alone. With 1, 0, 1 a single 0 in the middle decides, so neither the first nor the last skin
    // alone can give the answer.
    int expected;
  };
  const Case cases[] = {
      {"1, 0, 1", {1, 0, 1}, 0},
      {"1, 1", {1, 1}, 1},
      {"no skin keeps the caller's value", {}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(3, 0);
    ZOVIPrtOffset_var data = s.Data();
    ZOVISpecObject_var top = s.Face(50, 30, 40);
    for (int v : c.values) {
      data->AddSubElemSkin(top, 4, 0);
      // The count after adding is the number of the newest skin, so the value goes to the skin
      // just made.
      ZOVIOffsetSubElemSkin_var skin = s.Skin(data->GetSubElemSkinCount());
      ASSERT_TRUE(skin != NULL_var);
      EXPECT_EQ(0, skin->SetTangencyPropagation(v));
    }
    int value = 7;
    EXPECT_EQ(0, data->GetSubElemSkinTangencyPropagation(value));
    EXPECT_EQ(c.expected, value);
  }
  Slab s(3, 0);
  ZOVIPrtOffset_var data = s.Data();
  ZOVISpecObject_var top = s.Face(50, 30, 40);
  data->AddSubElemSkin(top, 4, 0);
  data->AddSubElemSkin(top, 4, 0);
  // The setter on the feature reaches its skins at once. Since one skin at 0 would make the answer
  // 0, reading 1 back proves that both were set.
  EXPECT_EQ(0, data->SetSubElemSkinTangencyPropagation(1));
  int value = 0;
  EXPECT_EQ(0, data->GetSubElemSkinTangencyPropagation(value));
  EXPECT_EQ(1, value);
  ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
  // Two skins name the same reference with the same offsets. The build goes through and thickens
  // the face once: 40 + 4 = 44, not 48.
  EXPECT_NEAR(100.0 * 60 * 44, padfix::Volume(padfix::BodyOut(s._surface)), 1e-2);
}

TEST(SubElemSkin, SmoothingAttributesAreMadeOnceWhenMissing) {
  Slab s(3, 0);
  // The surface made by Slab comes from CreateSolidThickSurface, which writes the smoothing data
  // at once. This second one uses CreateThickSurface, which leaves it out, so there is something
  // for InitSmoothingAttributes to add.
  ZOVISpecObject_var basic = s._part.PartFactory()->CreateThickSurface(s._top, 0, 2, 0);
  ASSERT_TRUE(basic != NULL_var);
  ZOVIOffset_var offset(basic.get());
  double deviation = 0;
  EXPECT_EQ(E_FAIL, offset->GetMaxDeviation(deviation)) << "the basic form has no smoothing data";
  ZOVIPrtOffset_var data(basic.get());
  ASSERT_TRUE(data != NULL_var);
  EXPECT_EQ(0, data->InitSmoothingAttributes());
  EXPECT_EQ(0, offset->GetMaxDeviation(deviation));
  // The value made when missing is 0.1, and the deviation read before the call had failed, so it
  // can only come from InitSmoothingAttributes.
  EXPECT_DOUBLE_EQ(0.1, deviation);
  ZOVIVogParm_var parm;
  ASSERT_EQ(0, offset->GetMaxDeviationParm(parm));
  EXPECT_GT(ZOVIDescendants_var(basic.get())->GetPosition(ZOVISpecObject_var(parm.get()).get()), 0);
  EXPECT_TRUE(basic->GetAttribute(strSmoothing) && basic->GetAttribute(strConstantThickness));
  EXPECT_EQ(0, data->InitSmoothingAttributes());
  ZOVIVogParm_var again;
  ASSERT_EQ(0, offset->GetMaxDeviationParm(again));
  // The parameter object itself is compared, not its value: a second call that replaced it by an
  // equal one would fail here.
  EXPECT_TRUE(again.get() == parm.get()) << "a second call changes nothing";

  // A skin straight from the factory belongs to no feature yet. It starts with both offsets at 0
  // and without a face.
  ZOVISpecObject_var skinObject = s._part.PartFactory()->CreateOffsetSubElemSkin();
  ZOVIOffsetSubElemSkin_var skin(skinObject.get());
  ASSERT_TRUE(skin != NULL_var);
  EXPECT_DOUBLE_EQ(0, skin->GetTopOffset());
  EXPECT_DOUBLE_EQ(0, skin->GetBotOffset());
  EXPECT_TRUE(skin->GetInitFace() == NULL_var);
}

// The same settings are given at three levels: smoothing on, thickness not constant and a
// deviation of 5 equal to the only offset. Level 4 refuses them at the update, while levels 0 and
// 3 build the plain slab, which shows that the smoothing is not looked at there.
TEST(SubElemSkin, BelowLevel4TheOlderOperatorBuildsAndTakesNoSmoothing) {
  const struct Case {
    const char* name;
    int level;
    const char* key;
  } cases[] = {
      {"level 0", 0, ""},
      {"level 3", 3, ""},
      {"level 4: the deviation as large as the only offset is refused", 4, "PrtOffsetInp4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(5, 0, c.level);
    ZOVIOffset_var edit(s._surface.get());
    // The setters accept the values at each level; the refusal, where there is one, comes from the
    // update.
    EXPECT_EQ(0, edit->SetSmoothingMode(1));
    EXPECT_EQ(0, edit->SetMaxDeviation(5));
    EXPECT_EQ(0, edit->SetConstantThicknessMode(0));
    EXPECT_EQ(c.key, padfix::UpdateFailure(s._surface).key);
    // This surface was never built before, so a refused case leaves no body to measure.
    if (*c.key) continue;
    ZOVBody* body = padfix::BodyOut(s._surface);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(100.0 * 60 * 45, padfix::Volume(body), 1e-2);
    EXPECT_NEAR(45, padfix::Box(body)[5], 1e-3);
  }
}

TEST(SubElemSkin, TheOlderOperatorThickensAlikeAndRecordsItsBorderSettings) {
  padfix::PadPart part;
  Sheet sheet(part, {{0, 0, 100, 0}});
  ZOVBody* skin = sheet.skin;
  ASSERT_TRUE(skin);
  // Without a skin to thicken, the creation gives null instead of an operator that would fail
  // later.
  EXPECT_EQ(nullptr, ZOVCreateThickenOp(part.Factory(), nullptr, -1, 2, nullptr));
  for (short sharp : {0, 1}) {
    SCOPED_TRACE(sharp);
    ZOVTopData data(nullptr);
    std::unique_ptr<ZOVThickenOp> older(ZOVCreateThickenOp(part.Factory(), skin, -1, 2, &data));
    ASSERT_TRUE(older);
    older->SetSharpBorderMode(sharp);
    // Sharp borders are recorded as not honoured when asked for, so the list holds 1 entry for
    // mode 1 and none for mode 0. SetNoSimplify then adds one more, giving 2 and 1.
    EXPECT_EQ(sharp, older->GetUnhonouredOptions().Size());
    older->SetNoSimplify();
    EXPECT_EQ(sharp + 1, older->GetUnhonouredOptions().Size());
    older->Run();
    ASSERT_TRUE(padfix::IsValidSolid(older->GetResult()));
    // Offsets from -1 to 2 make a wall 3 thick, 100 long and 40 high: 12000 in both modes, since
    // the sharp border setting is recorded but does not change the shape.
    EXPECT_NEAR(100.0 * 3 * 40, padfix::Volume(older->GetResult()), 1e-2);
  }
}

// A skin whose face no longer resolves in the surface fails the build with the face reference's
// own error; the result built before stays.
TEST(SubElemSkin, ASkinWhoseFaceDoesNotResolveFailsTheBuildWithTheReferencesError) {
  struct Case {
    const char* name;
    int level;
    const char* key;  // empty: the build succeeds
  };
  const Case cases[] = {
      {"from level 15 the skin's face is read", 15, "MfBRepBroken"},
      {"level 14: the skin is not read", 14, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(3, 0, c.level);
    // A first build gives the result that must survive: 6000 * 43 = 258000.
    ASSERT_EQ("", padfix::UpdateFailure(s._surface).key);
    const double before = padfix::Volume(padfix::BodyOut(s._surface));
    ZOVISpecObject_var broken = ZOVMfCreateBRep(s._pad.get(), ZOVUnicodeString("Face:(NoSuchFace)"), MfBRepKindRsur);
    ASSERT_TRUE(broken != NULL_var);
    // The name matches no face of the block, yet the reference object itself is made and the skin
    // is accepted. The mismatch comes to light when the build reads the face.
    ZOVISpecObject_var face(broken);
    s.Data()->AddSubElemSkin(face, 6, 0);
    ASSERT_EQ(1, s.Data()->GetSubElemSkinCount());
    EXPECT_EQ(c.key, padfix::UpdateFailure(s._surface).key);
    ZOVBody* body = padfix::BodyOut(s._surface);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    // Both cases expect the earlier volume, for different reasons: at level 15 the failed build
    // leaves its old result, at level 14 the build succeeds with the feature's own 3 and the
    // skin's 6 plays no part.
    EXPECT_NEAR(before, padfix::Volume(body), 1e-6 * before);
  }
}
