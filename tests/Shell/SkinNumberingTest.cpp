// Skins of the three offsetting features (shell, thickness, thick surface): each skin's length
// parameters are numbered on from the skin listed last, the skin is a child of its feature while it
// is listed, and a skin removed by its face leaves the others and their names as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIPrtOffset.h"
#include "ZOVIShell.h"
#include "ZOVIThick.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

// Runs one scenario over three features, driven by a table: how to build the feature on a block,
// how to add and remove a skin by its face, the list attribute that holds the skins, and the
// length parameters a skin carries. Numbers reads that list back and turns each parameter's name
// into a number, so the test compares whole tables of numbers after the skins change. The steps
// depend on each other: the numbers expected late in the test follow from the skins removed
// earlier in it.
struct Family {
  const char* name;
  std::function<ZOVISpecObject_var(padfix::Block&)> make;
  std::function<void(const ZOVISpecObject_var&, ZOVISpecObject_var)> add, remove;
  ZOVISpecAttrKey* listKey;
  std::vector<ZOVISpecAttrKey*> parmKeys;
};

// The number each parameter of the listed skins ends with, skin by skin; -1 where one is missing.
std::vector<std::vector<int>> Numbers(const ZOVISpecObject_var& iFeature, const Family& iFamily) {
  std::vector<std::vector<int>> numbers;
  ZOVISpecAttrAccess_var access(iFeature.get());
  // Attribute lists count from 1, so the size itself is a valid position.
  for (int i = 1; i <= access->GetListSize(iFamily.listKey); ++i) {
    ZOVISpecAttrAccess_var skin(access->GetSpecObject(iFamily.listKey, i).get());
    std::vector<int> row;
    for (ZOVISpecAttrKey* key : iFamily.parmKeys) {
      ZOVIVogParm_var parm(GetHeldObject(skin, key).get());
      int number = -1;
      if (parm) GetDigitFromParamName(parm->GetName(), number);
      // The row gets an entry even for an absent parameter, which keeps its columns in line with
      // parmKeys.
      row.push_back(number);
    }
    numbers.push_back(row);
  }
  return numbers;
}

}  // namespace

TEST(SkinNumbering, EachFamilyNumbersItsSkinsOnFromTheLastOne) {
  const Family families[] = {
      {"shell",
       [](padfix::Block& b) {
         ZOVListValZOVISpecObject_var faces = padfix::Block::List({b.Face(50, 30, 40)});
         return b._part.PartFactory()->CreateShell(&faces, 2, 0);
       },
       [](const ZOVISpecObject_var& f, ZOVISpecObject_var face) { ZOVIShell_var(f.get())->AddShellSkin(face, 5, 1); },
       [](const ZOVISpecObject_var& f, ZOVISpecObject_var face) { ZOVIShell_var(f.get())->RemoveShellSkin(face); },
       ZOVKeySetPym::GetKeyShellShellSkin(),
       {ZOVKeySetPym::GetKeyShellSkinIntOffset(), ZOVKeySetPym::GetKeyShellSkinExtOffset()}},
      {"thickness",
       [](padfix::Block& b) {
         ZOVListValZOVISpecObject_var faces = padfix::Block::List({b.Face(50, 30, 40)});
         return b._part.PartFactory()->CreateThick(&faces, 5);
       },
       [](const ZOVISpecObject_var& f, ZOVISpecObject_var face) { ZOVIThick_var(f.get())->AddThickSkin(face, 3); },
       [](const ZOVISpecObject_var& f, ZOVISpecObject_var face) { ZOVIThick_var(f.get())->RemoveThickSkin(face); },
       ZOVKeySetPym::GetKeyThicknessThickSkin(),
       {ZOVKeySetPym::GetKeyThickSkinOffset()}},
      {"thick surface",
       [](padfix::Block& b) { return b._part.PartFactory()->CreateSolidThickSurface(b.Face(50, 30, 40), 0, 3, 0); },
       [](const ZOVISpecObject_var& f, ZOVISpecObject_var face) { ZOVIPrtOffset_var(f.get())->AddSubElemSkin(face, 4, 1); },
       [](const ZOVISpecObject_var& f, ZOVISpecObject_var face) { ZOVIPrtOffset_var(f.get())->RemoveSubElemSkin(face); },
       ZOVKeySetPym::GetKeyThickSurfaceThickSurfaceSubElemSkin(),
       {ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTopOffset(), ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinBotOffset()}},
  };
  using Rows = std::vector<std::vector<int>>;
  for (const Family& family : families) {
    SCOPED_TRACE(family.name);
    const size_t n = family.parmKeys.size();
    // The parameters of one skin share its number: row(3) is {3, 3} for the shell and the thick
    // surface, and {3} for the thickness with its single offset.
    auto row = [n](int iNumber) { return std::vector<int>(n, iNumber); };
    padfix::Block b(100, 60, 40);
    ZOVISpecObject_var feature = family.make(b);
    ASSERT_TRUE(feature != NULL_var);
    // Points in the middle of the four side faces; the feature was made from the top one at (50,
    // 30, 40), so none of these is in use yet.
    ZOVISpecObject_var first = b.Face(100, 30, 20), second = b.Face(0, 30, 20), third = b.Face(50, 0, 20),
                       fourth = b.Face(50, 60, 20);
    for (const ZOVISpecObject_var& face : {first, second, third}) family.add(feature, face);
    EXPECT_EQ((Rows{row(1), row(2), row(3)}), Numbers(feature, family));

    ZOVISpecAttrAccess_var access(feature.get());
    ZOVIDescendants_var children(feature.get());
    // Fetched before the removal, because the list no longer leads to it afterwards and the second
    // child check needs the object.
    ZOVISpecObject_var secondSkin = access->GetSpecObject(family.listKey, 2);
    EXPECT_GT(children->GetPosition(secondSkin.get()), 0) << "a listed skin is a child";
    family.remove(feature, second);
    EXPECT_EQ((Rows{row(1), row(3)}), Numbers(feature, family)) << "the others keep their names";
    EXPECT_EQ(0, children->GetPosition(secondSkin.get())) << "a removed skin is no child";
    // The bottom face was given no skin, so this request has to leave both entries in the list.
    family.remove(feature, b.Face(50, 30, 0));
    EXPECT_EQ(2, access->GetListSize(family.listKey)) << "no skin holds that face";

    // The list now ends with skin 3, so the next is 4. Counting the two entries would give 3, a
    // name already taken, and filling the gap would give 2.
    family.add(feature, fourth);
    EXPECT_EQ((Rows{row(1), row(3), row(4)}), Numbers(feature, family)) << "numbered on from the last skin";
    family.remove(feature, fourth);
    // With 4 gone the list ends with 3 again, so 4 is given out a second time, here to the face
    // that first carried 2: the number depends on the end of the list, not on the face or on the
    // highest number used so far.
    family.add(feature, second);
    EXPECT_EQ((Rows{row(1), row(3), row(4)}), Numbers(feature, family));
  }
}
