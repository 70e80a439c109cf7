/*
 * Builds one pad, a 10 x 20 rectangle extruded by 5, checks for volume 1000 and six faces, and
 * turns a thrown error into a reported failure.
 */
#include <gtest/gtest.h>

#include "ZOVPadFixture.h"

TEST(PadSmoke, Rectangle) {
  padfix::PadPart part;
  ZOVISketch_var s = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecObject_var pad = part.Pad(s, 5);
  ASSERT_TRUE(pad != NULL_var);
  try {
    EXPECT_EQ(0, pad->Update(NULL_var));
  } catch (ZOVError* e) {
    ADD_FAILURE() << e->GetNLSMessageId() << " " << e->GetNLSMessage().str() << " " << e->GetFile() << ":" << e->GetLine();
    e->Flush();
  }
  ZOVBody* b = padfix::BodyOut(pad);
  EXPECT_NEAR(1000, padfix::Volume(b), 1e-6);
  EXPECT_EQ(6, padfix::Faces(b));
}
