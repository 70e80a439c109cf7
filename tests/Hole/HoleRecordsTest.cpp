// What a rebuilt hole leaves in the part's geometry factory: the results it replaced go, the
// current ones stay, and a failed rebuild keeps the result before it.
#include <gtest/gtest.h>

#include "ZOVGeoFactory.h"
#include "ZOVHoleFixture.h"
#include "ZOVIHoleLimit.h"

using namespace holefix;

namespace {

int Bodies(ZOVGeoFactory* iFactory) {
  ZOVListPtrZOVBody bodies;
  iFactory->GetBodies(bodies);
  return bodies.Size();
}

TEST(HoleRecords, ARebuiltHoleReleasesWhatItReplaced) {
  HolePart part(20);
  ZOVISpecObject_var first = part.Hole(5, 5, 0, 4, 5);
  ZOVISpecObject_var second = part.Hole(15, 15, 0, 4, 5);
  // Only the second hole is asked to update, yet its result must carry both holes, as the volume
  // below subtracts two.
  ASSERT_EQ("", UpdateKey(second));
  ZOVGeoFactory* factory = part.Factory();
  // Counted after the first build, so both holes' results are already in the baseline and a single
  // leftover object in any round breaks the equality.
  const int bodies = Bodies(factory), objects = factory->GetNbObjects();
  // Each hole has diameter 4 and depth 5, so it removes pi * 2² * 5, about 62.83; the 20 mm cube
  // keeps about 7874.34.
  const double volume = 8000 - 2 * kPi * 4 * 5;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // The tag is kept rather than the pointer, because the rebuild is expected to remove this body
    // from the factory.
    const unsigned int before = padfix::BodyOut(second)->GetPersistentTag();
    first->SetUpToDate(0);
    second->SetUpToDate(0);
    ASSERT_EQ("", UpdateKey(second));
    ZOVBody* after = padfix::BodyOut(second);
    EXPECT_EQ(nullptr, factory->FindObjectFromTag(before));
    EXPECT_TRUE(factory->Contains(after));
    EXPECT_TRUE(factory->Contains(padfix::BodyOut(first)));
    EXPECT_NEAR(volume, padfix::Volume(after), 1e-6);
    EXPECT_EQ(bodies, Bodies(factory));
    EXPECT_EQ(objects, factory->GetNbObjects());
  }
}

TEST(HoleRecords, AFailedRebuildKeepsTheResultBefore) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 4, 5);
  ASSERT_EQ("", UpdateKey(hole));
  const unsigned int before = padfix::BodyOut(hole)->GetPersistentTag();
  H(hole)->SetDiameter(0);
  EXPECT_NE("", UpdateKey(hole));
  ZOVBody* kept = padfix::BodyOut(hole);
  ASSERT_NE(nullptr, kept);
  // An equal tag shows this is the same body, not a new one of equal shape.
  EXPECT_EQ(before, kept->GetPersistentTag());
  EXPECT_TRUE(part.Factory()->Contains(kept));
  EXPECT_NEAR(8000 - kPi * 4 * 5, padfix::Volume(kept), 1e-6);
  // Mended, it rebuilds and the kept result goes.
  H(hole)->SetDiameter(6);
  ASSERT_EQ("", UpdateKey(hole));
  // Diameter 6 gives radius squared 9, leaving about 7858.63.
  EXPECT_NEAR(8000 - kPi * 9 * 5, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
  EXPECT_EQ(nullptr, part.Factory()->FindObjectFromTag(before));
}

}  // namespace
