// What the shell and its skins tell the host as members of the solid-feature family: solid, shape
// or volume by context, the input they modify, their B-rep specifications and the visibility of
// their children.
#include <gtest/gtest.h>

#include "ZOVIInputDescription.h"
#include "ZOVILudFeatureType.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShell.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVKeySetPym.h"
#include "ZOVFamilyChecks.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

namespace {

// A 20 mm block shelled 2 inside, open on top and at x=0, with a skin of 3 on x=20.
struct ShelledBlock : padfix::Block {
  ShelledBlock() {
    top = Face(10, 10, 20);
    front = Face(0, 10, 10);
    side = Face(20, 10, 10);
    ZOVListValZOVISpecObject_var faces = List({top, front});
    shell = _part.PartFactory()->CreateShell(&faces, 2, 0);
    EXPECT_TRUE(shell != NULL_var);
    ZOVIShell_var(shell.get())->AddShellSkin(side, 3, 0);
  }
  void SetContext(int iContext) { ZOVISpecAttrAccess_var(shell.get())->SetInteger(ZOVKeySetPym::GetKeyShellShellContext(), iContext); }
  // A shell declares no keep flags: the flag is added as the host would.
  void KeepApart() {
    shell->AddAttribute("FeatureKeep", tk_integer, sp_NEUTRAL);
    ZOVILudFeatureType_var(shell.get())->AddFeatureKeepMode(1);
  }
  ZOVISpecObject_var top, front, side, shell;
};

TEST(ShellFamily, AVolumeShellIsAShapeAndNotASolid) {
  const struct Case {
    int context;
    HRESULT volume, solid, shape;
  } cases[] = {{4, S_OK, E_FAIL, S_OK}, {0, E_FAIL, S_OK, E_FAIL}, {1, E_FAIL, S_OK, E_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    ShelledBlock b;
    b.SetContext(c.context);
    famcheck::ExpectBehaviour(b.shell, c.solid, c.shape, c.volume);
    EXPECT_EQ(E_FAIL, ZOVIMf3DBehavior_var(b.shell.get())->IsADatum());
  }
}

TEST(ShellFamily, AVolumeShellKeptApartModifiesNoInput) {
  const struct Case {
    const char* name;
    int context, keep, type;
  } cases[] = {{"solid kept apart", 0, 1, 1}, {"volume", 4, 0, 1}, {"volume kept apart", 4, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShelledBlock b;
    b.SetContext(c.context);
    if (c.keep) b.KeepApart();
    famcheck::ExpectInputType(b.shell, c.type);
  }
}

TEST(ShellFamily, BRepSpecificationsAreTheOpeningsThenTheSkinsFaces) {
  ShelledBlock b;
  // A non-offset face is no specification.
  ZOVIShell_var(b.shell.get())->AddFace(ZOVISpecObject_var());
  ZOVIShapeFeatureProperties_var properties(b.shell.get());
  auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, listing);
  ZOVListValZOVISpecObject_var specs = listing->GiveMeYourBRepSpecifications();
  ASSERT_EQ(3, specs.Size());
  EXPECT_TRUE(specs[1] == b.top);
  EXPECT_TRUE(specs[2] == b.front);
  EXPECT_TRUE(specs[3] == b.side);
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
  int expected = 0;
  for (const ZOVISpecObject_var& s : specs) expected += ZOVIMmiUseMfBRep_var(s.get()) ? 1 : 0;
  EXPECT_EQ(expected, breps.Size());
}

TEST(ShellFamily, FacesAreShownParametersHiddenAndSkinsUnderCode2) {
  ShelledBlock b;
  ZOVIShell_var shell(b.shell.get());
  ZOVISpecObject_var face, inside, outside;
  shell->GetOffsetFaceAndParms(1, face, inside, outside);
  ASSERT_TRUE(face == b.side);
  ZOVISpecObject_var skin = ZOVISpecAttrAccess_var(b.shell.get())->GetSpecObject(ZOVKeySetPym::GetKeyShellShellSkin(), 1);
  ASSERT_TRUE(skin != NULL_var);
  ZOVISpecObject_var shellInside = ZOVISpecAttrAccess_var(b.shell.get())->GetSpecObject(ZOVKeySetPym::GetKeyShellIntOffset());
  const struct Case {
    const char* name;
    ZOVISpecObject_var owner, child;
    int code;
  } cases[] = {
      {"shell: opening", b.shell, b.top, 1},
      {"shell: inside thickness", b.shell, shellInside, 0},
      {"shell: skin", b.shell, skin, 2},
      {"shell: the pad", b.shell, b._pad, 1},
      {"skin: its face", skin, b.side, 1},
      {"skin: its inside thickness", skin, inside, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    famcheck::ExpectChildCode(c.owner, ZOVBaseUnknown_var(c.child.get()), c.code);
  }
}

// The shell starts its fast run from its input bodies with smartified operators, offered from its
// level 110.
TEST(ShellFamily, FastRunStartsFromTheInputBodiesFromLevel110) {
  ShelledBlock b;
  famcheck::ExpectFastRunStart(b.shell, true);
  famcheck::ExpectFastRunFromLevel(b.shell, ModifShellId, 110);
}

// The shell's and its skin's adapters register under the host's meta-classes.
TEST(ShellFamily, AdaptersDeriveFromTheHostMetaClasses) {
  ShelledBlock b;
  ZOVISpecObject_var skin = ZOVISpecAttrAccess_var(b.shell.get())->GetSpecObject(ZOVKeySetPym::GetKeyShellShellSkin(), 1);
  EXPECT_EQ("ZOVMf3DBehaviorImpl", famcheck::BaseMetaClassOf(ZOVIMf3DBehavior_var(b.shell.get()).get()));
  EXPECT_EQ("ZOVIMf3DBehavior2", famcheck::BaseMetaClassOf(ZOVIMf3DBehavior2_var(b.shell.get()).get()));
  EXPECT_EQ("ZOVIniInputDescriptionAdaptor", famcheck::BaseMetaClassOf(ZOVIInputDescription_var(b.shell.get()).get()));
  EXPECT_EQ("ZOVIShapeFeatureProperties", famcheck::BaseMetaClassOf(ZOVIShapeFeatureProperties_var(b.shell.get()).get()));
  EXPECT_EQ("ZOVISpecVisibleChild", famcheck::BaseMetaClassOf(ZOVISpecVisibleChild_var(b.shell.get()).get()));
  EXPECT_EQ("ZOVISpecVisibleChild", famcheck::BaseMetaClassOf(ZOVISpecVisibleChild_var(skin.get()).get()));
}

}  // namespace
