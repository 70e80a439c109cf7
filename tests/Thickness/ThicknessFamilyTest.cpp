// What the thickness and its skins tell the host as members of the solid-feature family: solid,
// shape or volume by context, the input they modify, their B-rep specifications, the visibility of
// their children and the parameters the thickness publishes.
#include <gtest/gtest.h>

#include "ZOVIInputDescription.h"
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIPrtThick.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIThick.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVFamilyChecks.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

// A 20 mm block whose top is thickened by 5 and its side x=20 by 3 through a skin.
struct ThickBlock : padfix::Block {
  // The top is an ordinary face of the thickness with 5, whereas the side gets a skin with a
  // thickness of its own. The feature is created but not updated, so tests that need a build must
  // ask for it.
  ThickBlock() {
    top = Face(10, 10, 20);
    side = Face(20, 10, 10);
    ZOVListValZOVISpecObject_var faces = List({top});
    thick = _part.PartFactory()->CreateThick(&faces, 5);
    EXPECT_TRUE(thick != NULL_var);
    ZOVIThick_var(thick.get())->AddThickSkin(side, 3);
  }
  ZOVISpecAttrAccess_var Access() { return ZOVISpecAttrAccess_var(thick.get()); }
  // Writes the context attribute directly; the tests that use it read the adapters' answers
  // without a build.
  void SetContext(int iContext) { Access()->SetInteger(ZOVKeySetPym::GetKeyThicknessThickContext(), iContext); }
  ZOVISpecObject_var top, side, thick;
};

TEST(ThicknessFamily, AVolumeThicknessIsAShapeAndNotASolid) {
  const struct Case {
    int context;
    HRESULT volume, solid, shape;
  } cases[] = {{4, S_OK, E_FAIL, S_OK}, {0, E_FAIL, S_OK, E_FAIL}, {1, E_FAIL, S_OK, E_FAIL}};
  // A new block is made for each context, so no case depends on the one before. Contexts 0 and 1
  // answer alike as solids, while 4 is a volume and a shape.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    ThickBlock b;
    b.SetContext(c.context);
    famcheck::ExpectBehaviour(b.thick, c.solid, c.shape, c.volume);
  }
}

TEST(ThicknessFamily, AVolumeThicknessNotAssembledOrKeptApartModifiesNoInput) {
  // Type 0, no input modified, needs context 4 together with either no assembling or a result kept
  // apart. A solid keeps type 1 even when assemble is 0.
  const struct Case {
    const char* name;
    int context, assemble, keep, type;
  } cases[] = {
      {"solid not assembled", 0, 0, 0, 1},
      {"volume assembled", 4, 1, 0, 1},
      {"volume not assembled", 4, 0, 0, 0},
      {"volume kept apart", 4, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThickBlock b;
    b.SetContext(c.context);
    b.Access()->SetInteger(ZOVKeySetPym::GetKeyThicknessAssembleResult(), c.assemble);
    if (c.keep) {
      // The attribute is added to the feature before the keep mode is set through
      // ZOVILudFeatureType. Cases that are not kept apart go without the attribute.
      b.thick->AddAttribute("FeatureKeep", tk_integer, sp_NEUTRAL);
      ZOVILudFeatureType_var(b.thick.get())->AddFeatureKeepMode(1);
    }
    famcheck::ExpectInputType(b.thick, c.type);
  }
}

TEST(ThicknessFamily, BRepSpecificationsAreTheFacesThenTheSkinsFaces) {
  ThickBlock b;
  ZOVIShapeFeatureProperties_var properties(b.thick.get());
  // The cast reaches the adapter's own list of specification objects; the interface gives its list
  // through an argument, which is checked further down.
  auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, listing);
  ZOVListValZOVISpecObject_var specs = listing->GiveMeYourBRepSpecifications();
  // One face and one skin give two entries, counted from 1: the thickness's faces come first and
  // the skin's face after them.
  ASSERT_EQ(2, specs.Size());
  EXPECT_TRUE(specs[1] == b.top);
  EXPECT_TRUE(specs[2] == b.side);
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
  // The interface's list takes in just the references that answer to ZOVIMmiUseMfBRep, so the
  // expected count is worked out from the two faces instead of being fixed at 2.
  EXPECT_EQ((ZOVIMmiUseMfBRep_var(b.top.get()) ? 1 : 0) + (ZOVIMmiUseMfBRep_var(b.side.get()) ? 1 : 0), breps.Size());
}

TEST(ThicknessFamily, FacesAreShownParametersHiddenAndSkinsUnderCode2) {
  ThickBlock b;
  // The skin made by ThickBlock is the first in the list, which counts from 1.
  ZOVISpecObject_var skin = b.Access()->GetSpecObject(ZOVKeySetPym::GetKeyThicknessThickSkin(), 1);
  ZOVIVogParm_var thickness;
  ASSERT_EQ(0, ZOVIPrtThick_var(b.thick.get())->GetThicknessParm(thickness));
  ASSERT_TRUE(skin != NULL_var);
  const struct Case {
    const char* name;
    // The owner is asked about its child, and it varies: the side face is a child of the skin, so
    // the last case asks the skin and not the thickness.
    ZOVISpecObject_var owner;
    ZOVBaseUnknown_var child;
    int code;
  } cases[] = {
      {"thickness: face", b.thick, ZOVBaseUnknown_var(b.top.get()), 1},
      {"thickness: its thickness", b.thick, ZOVBaseUnknown_var(thickness.get()), 0},
      {"thickness: skin", b.thick, ZOVBaseUnknown_var(skin.get()), 2},
      {"skin: its face", skin, ZOVBaseUnknown_var(b.side.get()), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    famcheck::ExpectChildCode(c.owner, c.child, c.code);
  }
}

// Base objects are compared because the list and the parameter hold different interfaces, whose
// pointers may differ for one and the same object. Null entries are skipped.
bool Publishes(const ZOVListValZOVBaseUnknown_var& iList, const ZOVIVogParm_var& iParm) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i] && iList[i]->GetBaseObject() == iParm->GetBaseObject()) return true;
  return false;
}

TEST(ThicknessFamily, FromLevel110TheThicknessParameterIsNotPublished) {
  // The two levels lie on either side of the change: at 109 the parameter is still published, at
  // 110 it is not.
  for (int level : {109, 110}) {
    SCOPED_TRACE(level);
    const int previous = ZOVSoftwareConfiguration::GetCurrentLevel(ModifThicknessID);
    // The level covers both the creation and the update, and is put back before the publisher is
    // asked, so the answers rest on the level the feature was made at.
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThicknessID, level);
    ThickBlock b;
    b.thick->Update(NULL_var);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThicknessID, previous);
    ZOVIVogParm_var thickness;
    ASSERT_EQ(0, ZOVIPrtThick_var(b.thick.get())->GetThicknessParm(thickness));
    ZOVIParmPublisher_var publisher(b.thick.get());
    ASSERT_TRUE(publisher != NULL_var);
    // Direct children and all descendants are listed separately, since hiding the parameter from
    // the first list alone would still publish it through the second.
    ZOVListValZOVBaseUnknown_var direct, all;
    publisher->GetDirectChildren("ZOVIVogParm", direct);
    publisher->GetAllChildren("ZOVIVogParm", all);
    EXPECT_EQ(level < 110, Publishes(direct, thickness));
    EXPECT_EQ(level < 110, Publishes(all, thickness));
    // Below level 110 the direct list must hold something. At 110 an empty list is allowed, so
    // nothing is asked of its size.
    EXPECT_FALSE(direct.Size() == 0 && level < 110);
  }
}

// The thickness's and its skin's adapters register under the host's meta-classes.
TEST(ThicknessFamily, AdaptersDeriveFromTheHostMetaClasses) {
  ThickBlock b;
  // The skin is a feature of its own with its own adapter for child visibility, so it is fetched
  // and checked next to the thickness in the last line.
  ZOVISpecObject_var skin = b.Access()->GetSpecObject(ZOVKeySetPym::GetKeyThicknessThickSkin(), 1);
  ASSERT_TRUE(skin != NULL_var);
  EXPECT_EQ("ZOVMf3DBehaviorImpl", famcheck::BaseMetaClassOf(ZOVIMf3DBehavior_var(b.thick.get()).get()));
  EXPECT_EQ("ZOVIMf3DBehavior2", famcheck::BaseMetaClassOf(ZOVIMf3DBehavior2_var(b.thick.get()).get()));
  EXPECT_EQ("ZOVIniInputDescriptionAdaptor", famcheck::BaseMetaClassOf(ZOVIInputDescription_var(b.thick.get()).get()));
  EXPECT_EQ("ZOVIShapeFeatureProperties", famcheck::BaseMetaClassOf(ZOVIShapeFeatureProperties_var(b.thick.get()).get()));
  EXPECT_EQ("ZOVISpecVisibleChild", famcheck::BaseMetaClassOf(ZOVISpecVisibleChild_var(b.thick.get()).get()));
  EXPECT_EQ("ZOVISpecVisibleChild", famcheck::BaseMetaClassOf(ZOVISpecVisibleChild_var(skin.get()).get()));
}

}  // namespace
