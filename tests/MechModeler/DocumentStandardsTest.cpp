// The standards of a part's document, reached from a feature through its linkable object: the
// manager of the part's own container.
#include <gtest/gtest.h>

#include "ZOVILinkableObject.h"
#include "ZOVIStandardValue.h"
#include "ZOVPadFixture.h"

TEST(DocumentStandards, AFeatureReachesTheManagerOfItsPartsDocument) {
  padfix::PadPart part, other;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 5);
  ZOVISpecObject_var elsewhere = other.Pad(other.RectangleSketch(0, 0, 10, 10), 5);
  ZOVIStandardManager_var manager = ZOVMfGetStandardManager(pad.get());
  ASSERT_TRUE(manager != NULL_var);
  // A standard loaded through the feature's document is the document's.
  ASSERT_EQ(S_OK, manager->LoadStandard("MetricTapped.xml", "SimpleHole"));
  ZOVListValZOVUnicodeString byContainer, byOtherPart;
  ZOVIStandardManager_var(static_cast<ZOVIContainer*>(part.Container()))->ListStandards(byContainer);
  EXPECT_GE(byContainer.Locate("MetricTapped"), 1);
  ZOVMfGetStandardManager(elsewhere.get())->ListStandards(byOtherPart);
  EXPECT_EQ(0, byOtherPart.Locate("MetricTapped"));
  // Its values are read through the same object.
  ZOVIStandardValue_var values(manager.get());
  ASSERT_TRUE(values != NULL_var);
  EXPECT_GT(values->GetNbValues("SimpleHole:MetricTapped.Values"), 0);
  // No object, no document.
  EXPECT_TRUE(ZOVMfGetStandardManager(nullptr) == NULL_var);
}
