// What a B-rep reference designates when asked for objects of a class: the cells it resolves to in
// its feature's result, for a cell class (a face reference's own body: ReferenceBodyTest.cpp).
#include <gtest/gtest.h>

#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVPadBlockFixture.h"

// Builds one 100 x 60 x 40 block and takes three references on it: a face, an edge and a name that
// matches no face. A table pairs them with class names and the expected list size and cell
// dimension. The loop asks each reference for its objects and checks any cell found against the
// pad's result body.
TEST(BRepDesignation, AReferenceAnswersTheCellsItResolvesToForACellClass) {
  padfix::Block b(100, 60, 40);
  ZOVBody* body = padfix::BodyOut(b._pad);
  ASSERT_TRUE(body);
  ZOVISpecObject_var top = b.Face(50, 30, 40);
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(b._pad.get(), ZOVMathPoint(50, 0, 40), 1);
  ZOVISpecObject_var broken = ZOVMfCreateBRep(b._pad.get(), ZOVUnicodeString("Face:(NoSuchFace)"), MfBRepKindRsur);
  ASSERT_TRUE(top != NULL_var && edge != NULL_var && broken != NULL_var);
  // Found by position rather than through the reference, so the loop has an independent cell to
  // compare by pointer.
  ZOVCell* topFace = padfix::NearestFace(body, ZOVMathPoint(50, 30, 40));
  const struct {
    const char* name;
    ZOVISpecObject_var reference;
    const char* className;
    int count, dimension;
  } cases[] = {
      {"a face reference's face", top, "ZOVFace", 1, 2},
      {"a face reference's cell", top, "ZOVCell", 1, 2},
      {"a face reference has no edge", top, "ZOVEdge", 0, 0},
      {"no cell class: nothing designated", top, "ZOVGeometry", 0, 0},
      {"a face reference has no volume", top, "ZOVVolume", 0, 0},
      {"an edge reference's edge", edge, "ZOVEdge", 1, 1},
      {"an edge reference has no face", edge, "ZOVFace", 0, 0},
      {"a broken reference designates nothing", broken, "ZOVFace", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> objects(c.reference->GetImplementationValue(c.className));
    // A list is required even in the rows that expect nothing: no match means size 0, not null.
    ASSERT_TRUE(objects);
    ASSERT_EQ(c.count, objects->Size());
    // Rows with count 0 have no first element to read, and their dimension is unused.
    if (!c.count) continue;
    // The list counts from 1.
    ZOVCell* cell = dynamic_cast<ZOVCell*>((*objects)[1].get());
    ASSERT_TRUE(cell);
    EXPECT_EQ(c.dimension, cell->GetDimension());
    EXPECT_TRUE(body->ContainsCell(cell));
    if (c.dimension == 2) EXPECT_EQ(topFace, cell);
  }
}
