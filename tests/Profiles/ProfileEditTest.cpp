// Editing a profile's element list and support: the list itself, the display of the sketches it
// takes, the redraw of the feature that owns it, aggregation and the specification-tree children.
#include "ProfileFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVISpecVisibleChild.h"

using namespace profiletest;

namespace {

// Puts a profile owned by a Pad through edits of its elements and support, and checks what each
// edit does around it. The effects are read on other objects: show state on the sketches, redraw
// count on the Pad, father and child links between the features. SetUp hangs the profile under the
// Pad before each test, since without that owner there is no feature whose redraws can be counted.
// The last test builds its own pad and profile in each pass, because there both must follow the
// insertion into a hybrid body.
class ProfileEdit : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    _pad = _cont->InstanciateStartUp("Pad", "");
    ASSERT_TRUE(_pad != NULL_var);
    _profile = NewProfile();
    ASSERT_EQ(S_OK, ZOVIDescendants_var(_pad.get())->AddChild(ZOVISpecObject_var(_profile.get())));
    ASSERT_TRUE(ZOVISpecObject_var(_profile.get())->GetFather() == _pad);
  }
  void TearDown() override {
    // The handles are dropped before the base class releases the part, so neither outlives the
    // container its object came from.
    _profile = nullptr;
    _pad = nullptr;
    ProfileFixture::TearDown();
  }
  int Redraws() { return ZOVIRedrawEvent_var(_pad.get())->GetNbRedraws(); }
  static int Shown(const ZOVISketch_var& s) { return ZOVIGraphicProperties_var(s.get())->GetShowState(); }
  static ZOVISpecObject_var Spec(const ZOVISketch_var& s) { return ZOVISpecObject_var(s.get()); }

  ZOVISpecObject_var _pad;
  ZOVIPrtProfile_var _profile;
};

TEST_F(ProfileEdit, AddAndRemoveKeepTheListDisplayAndOwnerInStep) {
  ZOVISketch_var a = SketchOfRectangles({{0, 0, 10, 10}});
  ZOVISketch_var b = SketchOfRectangles({{20, 0, 30, 10}});
  int redraws = Redraws();
  _profile->AddElement(Spec(a));
  _profile->AddElement(Spec(b));
  // One redraw for each added element. The count is compared with the value read just before the
  // edits, so redraws made earlier do not matter.
  EXPECT_EQ(redraws + 2, Redraws());
  ASSERT_EQ(2, _profile->GetNbElements());
  ZOVISpecObject_var second;
  _profile->GetElement(2, second);
  EXPECT_TRUE(second == b);
  EXPECT_EQ(0, Shown(a));
  EXPECT_EQ(0, Shown(b));

  // The handle starts out holding a, so the check below tells a handle that was emptied from one
  // left untouched. Positions start at 1, which makes 3 the first one past a list of two.
  ZOVISpecObject_var none = Spec(a);
  _profile->GetElement(3, none);
  EXPECT_TRUE(none == NULL_var);  // emptied, out of range

  _profile->RemoveElement(Spec(a));
  EXPECT_EQ(1, _profile->GetNbElements());
  EXPECT_EQ(1, Shown(a));
  EXPECT_EQ(0, Shown(b));
  // Two additions and one removal make three redraws.
  EXPECT_EQ(redraws + 3, Redraws());
}

TEST_F(ProfileEdit, RemovalsOutsideTheListChangeNothing) {
  ZOVISketch_var a = SketchOfRectangles({{0, 0, 10, 10}});
  _profile->AddElement(Spec(a));
  int redraws = Redraws();
  _profile->RemoveElement(NULL_var);
  EXPECT_EQ(redraws, Redraws());
  // With one element the only valid position is 1, so 0 and 2 are the nearest invalid ones on
  // either side. Neither may touch the list, redraw the Pad or show the sketch.
  _profile->RemoveElementAt(0);
  _profile->RemoveElementAt(2);
  EXPECT_EQ(1, _profile->GetNbElements());
  EXPECT_EQ(redraws, Redraws());
  EXPECT_EQ(0, Shown(a));
  _profile->RemoveElementAt(1);
  EXPECT_EQ(0, _profile->GetNbElements());
  EXPECT_EQ(1, Shown(a));
  EXPECT_EQ(redraws + 1, Redraws());
}

TEST_F(ProfileEdit, RemoveAllShowsEverySketchAgain) {
  ZOVISketch_var a = SketchOfRectangles({{0, 0, 10, 10}});
  ZOVISketch_var b = SketchOfRectangles({{20, 0, 30, 10}});
  _profile->AddElement(Spec(a));
  _profile->AddElement(Spec(b));
  _profile->RemoveAllElements();
  EXPECT_EQ(0, _profile->GetNbElements());
  EXPECT_EQ(1, Shown(a));
  EXPECT_EQ(1, Shown(b));
  // The contours come from the elements, so the two squares must not leave any behind.
  EXPECT_EQ(0, _profile->GetNbContours());
  _profile->RemoveAllElements();  // an empty list is fine
}

TEST_F(ProfileEdit, AddingASketchBringsItUpToDate) {
  // SketchOfRectangles would update the sketch itself; it is drawn by hand here so that it is
  // still out of date when the profile takes it.
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 20);
  EXPECT_EQ(0, Spec(s)->IsUpToDate(NULL_var));
  _profile->AddElement(Spec(s));
  EXPECT_EQ(1, Spec(s)->IsUpToDate(NULL_var));
  ZOVBody_var face;
  _profile->GetBody(1, face);
  // The rectangle is 10 by 20, so a face of area 200 shows that the body was built from the
  // updated sketch.
  EXPECT_NEAR(200.0, Area(face), 1e-6);
}

TEST_F(ProfileEdit, SupportIsAggregatedUnderTheProfileWhileItIsTheSupport) {
  ZOVIDescendants_var children(_profile.get());
  ZOVISpecObject_var first = _cont->InstanciateStartUp("Direction", "");
  ZOVISpecObject_var second = _cont->InstanciateStartUp("Direction", "");
  _profile->SetSupport(first);
  ZOVISpecObject_var support;
  _profile->GetSupport(support);
  EXPECT_TRUE(support == first);
  // GetPosition gives 0 for an object that is not a child, so any other value means that the
  // support is aggregated.
  EXPECT_NE(0, children->GetPosition(first));
  _profile->SetSupport(second);
  // Replacing the support must also release the old one; otherwise both directions would stay
  // under the profile.
  EXPECT_EQ(0, children->GetPosition(first));
  EXPECT_NE(0, children->GetPosition(second));
  // An empty support only ends the aggregation: the attribute keeps its value.
  _profile->SetSupport(NULL_var);
  EXPECT_EQ(0, children->GetPosition(second));
  _profile->GetSupport(support);
  EXPECT_TRUE(support == second);
}

TEST_F(ProfileEdit, SketchElementsAreHiddenChildrenOfTheProfile) {
  ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 10}});
  _profile->AddElement(Spec(s));
  ZOVISpecVisibleChild_var visible(_profile.get());
  ASSERT_TRUE(visible != NULL_var);
  // Preset to a value that is neither expected answer, so the check fails if the call returns S_OK
  // without writing the code.
  int code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(s.get()), code));
  EXPECT_EQ(0, code);
  // A direction that is not an element of the profile gets 1, so the 0 above is due to the sketch
  // being an element.
  ZOVISpecObject_var other = _cont->InstanciateStartUp("Direction", "");
  code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(other.get()), code));
  EXPECT_EQ(1, code);
}

// With the switch sketch_agreg_sol3, a sketch of a hybrid body goes under the feature whose profile
// takes it, and back into the body when the profile lets it go.
TEST_F(ProfileEdit, SketchOfAHybridBodyGoesUnderTheFeatureOnlyWithTheSwitch) {
  ZOVIPrtPart_var part(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
  ZOVISpecObject_var hybrid = part->CreateTool("HybridBody");
  ASSERT_TRUE(hybrid != NULL_var);
  // The hybrid body is made current first, so that the insertions below land in it; the father
  // check on the sketch confirms this.
  ASSERT_EQ(S_OK, part->SetCurrentTool(hybrid));
  auto insert = [](const ZOVISpecObject_var& f) {
    ZOVIMmiInsertionOperation_var op;
    ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
    op->Start();
    op->SetFeature(f);
    EXPECT_EQ(S_OK, ZOVIPrtProceduralView_var(static_cast<ZOVBaseUnknown*>(f.get()))->InsertInProceduralView(NULL_var));
    op->End();
  };
  // Each pass makes a new sketch, pad and profile, so nothing carries over from the pass with the
  // switch off. The switch is still on after the loop, and the fixture's TearDown resets it.
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    ZOVSetPrtSwitch(ZOVSwitch_sketch_agreg_sol3, on);
    ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 10}});
    insert(Spec(s));
    ASSERT_TRUE(Spec(s)->GetFather() == hybrid);
    ZOVISpecObject_var pad = _cont->InstanciateStartUp("Pad", "");
    insert(pad);
    ZOVIPrtProfile_var profile = NewProfile();
    // The profile needs its father before it takes the sketch, because that father is where the
    // sketch is expected to go.
    ZOVIDescendants_var(pad.get())->AddChild(ZOVISpecObject_var(profile.get()));
    profile->AddElement(Spec(s));
    EXPECT_TRUE(Spec(s)->GetFather() == (on ? pad : hybrid));
    profile->RemoveElement(Spec(s));
    // With the switch on this checks the way back from the pad; with it off, that the sketch has
    // stayed in the body throughout.
    EXPECT_TRUE(Spec(s)->GetFather() == hybrid);
  }
}

}  // namespace
