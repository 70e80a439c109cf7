// A feature is built once while nothing it depends on changes: a pattern's own writes into its
// site are no change of its input, an edit of the site or a move of the pattern among the body's
// features is; its result is measured once.
#include <gtest/gtest.h>

#include "ZOVDynVolumeByFaces.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtLimit.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVRectPatternEdits.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

struct PlatePart : pattfix::WithPlanes<padfix::PadPart> {
  PlatePart() {
    plate = Pad(RectangleSketch(0, 0, 60, 20), 10);
    pocket = Pocket(RectangleSketch(2, 2, 6, 6, 10), 4);
  }
  ZOVISpecObject_var plate, pocket;
};

int Builds(const ZOVISpecObject_var& iFeature) { return padfix::BuildCount(iFeature); }

void SetDepth(const ZOVISpecObject_var& iPrism, double iDepth) {
  ZOVISpecObject_var end = ZOVISpecAttrAccess_var(iPrism.get())->GetSpecObject(ZOVKeySetPym::GetKeyPrismEndLimit());
  ZOVIVogParm_var length;
  ZOVIPrtLimit_var(end.get())->GetLengthParm(length);
  ZOVIParmAsStored_var(length.get())->ValuateStored(iDepth);
}

TEST(BuildOnce, APatternIsUpToDateAfterItsFirstUpdate) {
  PlatePart part;
  ZOVISpecObject_var pattern = part.Grid(part.pocket, 3, 2, 10, 10);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_EQ(Builds(pattern), 1);
  EXPECT_EQ(pattern->IsUpToDate(NULL_var), 1);
  const double six = 60 * 20 * 10 - 6 * 64.0;
  EXPECT_NEAR(Volume(BodyOut(pattern)), six, 1e-6);
  // A second update, and one of the whole part, build nothing.
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ASSERT_EQ(0, ZOVISpecObject_var(part.Container()->GetPart().get())->Update(NULL_var));
  EXPECT_EQ(Builds(pattern), 1);

  // A copy deactivated in the site: built again, once.
  rectfix::SetSite(pattern, 1, 0, 0);
  EXPECT_EQ(pattern->IsUpToDate(NULL_var), 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_EQ(Builds(pattern), 2);
  EXPECT_NEAR(Volume(BodyOut(pattern)), six + 64.0, 1e-6);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_EQ(Builds(pattern), 2);

  // The item changed: built again, once.
  SetDepth(part.pocket, 6);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_EQ(Builds(pattern), 3);
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60 * 20 * 10 - 5 * 96.0, 1e-6);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_EQ(Builds(pattern), 3);
}

// A result holding placed copies of faces is measured whole, no face integrated alone first.
TEST(BuildOnce, APatternsResultIsMeasuredWholeAtOnce) {
  PlatePart part;
  ZOVISpecObject_var pattern = part.Grid(part.pocket, 3, 2, 10, 10);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVDynVolumeByFaces volumes;
  EXPECT_EQ(volumes.GetVolume(BodyOut(pattern)), Volume(BodyOut(pattern)));
  EXPECT_EQ(volumes.GetNbIntegratedFaces(), 0);
  EXPECT_NEAR(volumes.GetVolume(BodyOut(pattern)), 60 * 20 * 10 - 6 * 64.0, 1e-6);
}

TEST(BuildOnce, AFeatureMovedAmongTheBodysFeaturesIsBuiltAgain) {
  PlatePart part;
  ZOVISpecObject_var second = part.Pocket(part.RectangleSketch(20, 2, 24, 6, 10), 4);
  ASSERT_EQ(0, second->Update(NULL_var));
  const int built = Builds(part.pocket);
  ZOVIDescendants_var children(part.pocket->GetFather().get());
  ASSERT_TRUE(children);
  // Moved to where it stands: nothing to build.
  children->SetPosition(part.pocket.get(), children->GetPosition(part.pocket.get()));
  EXPECT_EQ(part.pocket->IsUpToDate(NULL_var), 1);
  children->SetPosition(part.pocket.get(), children->GetPosition(second.get()));
  EXPECT_EQ(part.pocket->IsUpToDate(NULL_var), 0);
  ASSERT_EQ(0, part.pocket->Update(NULL_var));
  EXPECT_EQ(Builds(part.pocket), built + 1);
}

}  // namespace
