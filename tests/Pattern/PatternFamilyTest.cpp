// What a pattern shows to the knowledge engine and in the specification tree, and its version.
#include <gtest/gtest.h>

#include "ZOVIParmPublisher.h"
#include "ZOVIPrtPattSpacing.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVIRectPatt.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

// Asks a rectangular pattern three things about itself: which children it publishes, which
// visibility code it gives a child, and what its version interface answers. The fixture builds in
// a fixed order, since the pocket cuts the pad and the pattern repeats the pocket, three times at
// a spacing of 10, taking its direction from the plane. Both tests make a fixture of their own, so
// a tool or a spacing added in one does not reach the other. Visibility goes through Code and
// membership through Lists.
struct FamilyPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var pocket, pattern, xy;
  FamilyPart() {
    Pad(RectangleSketch(0, 0, 60, 10), 10);
    pocket = Pocket(RectangleSketch(0, 0, 10, 10, 10), 5);
    xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    pattern = PartFactory()->CreateRectPatt(pocket, xy, ZOVISpecObject_var(), true, true, 3, 1, 10, 10, 1, 1, 0);
  }
  int Code(const ZOVISpecObject_var& iOf, const ZOVBaseUnknown_var& iChild) {
    int code = -1;
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function answering
    // an int cannot do. The test therefore goes on after a refused call.
    EXPECT_EQ(S_OK, ZOVISpecVisibleChild_var(iOf.get())->GetChildVisibility(0, iChild, code));
    return code;
  }
};

// Compares with IsEqual and not by address, because the list and the object searched for are held
// through different interfaces. Null entries are passed over.
bool Lists(const ZOVListValZOVBaseUnknown_var& iList, const ZOVISpecObject_var& iObject) {
  for (const ZOVBaseUnknown_var& o : iList)
    if (o && o->IsEqual(iObject.get())) return true;
  return false;
}

}  // namespace

TEST(PatternFamily, TheGeneratingToolAndTheShapeAreNotPublished) {
  FamilyPart part;
  ZOVISpecAttrAccess_var access(part.pattern.get());
  // A tool and a shape held by the pattern, each with parameters of its own.
  ZOVISpecObject_var tool = part.Pocket(part.RectangleSketch(40, 0, 50, 10, 10), 1);
  ZOVISpecObject_var shape = part.Pocket(part.RectangleSketch(50, 0, 60, 10, 10), 1);
  ASSERT_EQ(S_OK, access->SetSpecObject(ZOVKeySetPym::GetKeyPatternGenerTool(), tool.get(), 0));
  ASSERT_EQ(S_OK, access->SetSpecObject(ZOVKeySetPym::GetKeyPatternShape(), shape.get(), 0));
  ZOVIParmPublisher_var publisher(part.pattern.get());
  ASSERT_TRUE(publisher);
  for (bool all : {false, true}) {
    ZOVListValZOVBaseUnknown_var children;
    all ? publisher->GetAllChildren(nullptr, children) : publisher->GetDirectChildren(nullptr, children);
    EXPECT_FALSE(Lists(children, tool)) << all;
    EXPECT_FALSE(Lists(children, shape)) << all;
    // The count parameter has to be in both lists: an empty answer would satisfy the two checks
    // above.
    EXPECT_TRUE(Lists(children, GetHeldObject(access, ZOVKeySetPym::GetKeyRectPatternNb1()))) << all;
  }
  // The tool's own children do not come in through the pattern either.
  ZOVListValZOVBaseUnknown_var ofTool, all;
  ZOVIParmPublisher_var(tool.get())->GetAllChildren(nullptr, ofTool);
  publisher->GetAllChildren(nullptr, all);
  for (const ZOVBaseUnknown_var& o : ofTool)
    if (o) {
      EXPECT_FALSE(Lists(all, ZOVISpecObject_var(o.get())));
    }
}

TEST(PatternFamily, VisibleChildrenAndVersion) {
  FamilyPart part;
  ZOVISpecAttrAccess_var access(part.pattern.get());
  EXPECT_EQ(0, part.Code(part.pattern, ZOVBaseUnknown_var(GetHeldObject(access, ZOVKeySetPym::GetKeyRectPatternNb1()).get())));
  EXPECT_EQ(0, part.Code(part.pattern, ZOVBaseUnknown_var(part.xy.get()))) << "the first direction";
  ZOVIPrtPattSpacing_var(part.pattern.get())->AddInstanceSpacing(2, 1);
  ZOVISpecObject_var parm;
  ZOVIPrtPattSpacing_var(part.pattern.get())->GetInstanceSpacingParm(parm, 1, 1);
  // The pattern's child is the spacing, which is reached here as the father of its parameter.
  ZOVISpecObject_var spacing = parm->GetFather();
  EXPECT_EQ(2, part.Code(part.pattern, ZOVBaseUnknown_var(spacing.get())));
  EXPECT_EQ(0, part.Code(spacing, ZOVBaseUnknown_var(parm.get()))) << "a spacing's parameter";
  EXPECT_EQ(1, part.Code(part.pattern, ZOVBaseUnknown_var(part.pocket.get()))) << "the item, in a body";
  int code = 7;
  // Called directly and not through Code, which expects S_OK: a null child is refused.
  EXPECT_EQ(E_FAIL, ZOVISpecVisibleChild_var(part.pattern.get())->GetChildVisibility(0, ZOVBaseUnknown_var(), code));

  ZOVIPrtVersionManagement_var version(part.pattern.get());
  ASSERT_TRUE(version);
  short level = -1, latest = 0;
  EXPECT_EQ(S_OK, version->GetVersion(level));
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(part.pattern.get());
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetModificationLevel(NewPolarity1), level);
  // The configuration was handed over with a reference, given back once its level has been read.
  config->Release();
  EXPECT_EQ(E_FAIL, version->IsLatestVersion(latest));
  EXPECT_EQ(S_OK, version->UpgradeVersion());
}
