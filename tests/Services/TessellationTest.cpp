// Tessellated copies: a feature of the part whose result is a polyhedral copy of what it is given,
// placed in the tree where the copied shape stands.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVIMechanicalTool.h"
#include "ZOVPadFixture.h"
#include "ZOVPolyhedralServices.h"
#include "ZOVPrtTreeServices.h"

namespace {

ZOVIContainer_var ContainerOf(padfix::PadPart& iPart) {
  return ZOVIContainer_var(static_cast<ZOVIContainer*>(iPart.Container()));
}

ZOVISpecObject_var MainBody(padfix::PadPart& iPart) {
  ZOVIPrtContainer_var c(static_cast<ZOVIContainer*>(iPart.Container()));
  return ZOVIPrtPart_var(c->GetPart().get())->GetMainTool();
}

// Every face a planar triangle: three edges, three vertices.
bool AllTriangles(const ZOVBody* iBody) {
  for (int i = 1; i <= iBody->GetNbCells(2); ++i) {
    ZOVListPtrZOVCell edges;
    iBody->GetCell(2, i)->GetBorderCells(edges);
    if (edges.Size() != 3) return false;
  }
  return true;
}

}  // namespace

TEST(Tessellation, APolyhedralCopyOfABodysResult) {
  const double kPi = 3.14159265358979323846;
  struct Case {
    const char* name;
    bool circle;
    double size, height;
    double volume, volumeTol;
    int triangles;  // 0: not checked
  };
  const Case cases[] = {
      {"10 mm cube", false, 10, 10, 1000, 1e-6, 12},
      // Chords inside the circle: a little less than the cylinder, within the mesh's sag.
      {"cylinder r 5 h 10", true, 5, 10, kPi * 25 * 10, 0.05 * kPi * 25 * 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISketch_var s = part.Sketch();
    if (c.circle) padfix::Circle(s, 0, 0, c.size);
    else padfix::Rectangle(s, 0, 0, c.size, c.size);
    ZOVISpecObject_var pad = part.Pad(s, c.height);
    ASSERT_EQ(0, pad->Update(NULL_var));
    EXPECT_EQ(0, IsAPolyhedralBody(padfix::BodyOut(pad)));

    ZOVIContainer_var container = ContainerOf(part);
    ZOVISpecObject_var body = MainBody(part);
    ZOVISpecObject_var mesh = CreateAndInsertTessellateFeature(container, body, 1, 0);
    ASSERT_TRUE(mesh != NULL_var);
    EXPECT_EQ("", padfix::CarriedError(mesh).key);
    ZOVBody* copy = padfix::BodyOut(mesh);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(1, IsAPolyhedralBody(copy));
    EXPECT_TRUE(padfix::IsValidSolid(copy));
    EXPECT_TRUE(AllTriangles(copy));
    if (c.triangles) {
      EXPECT_EQ(c.triangles, padfix::Faces(copy));
    }
    EXPECT_NEAR(c.volume, padfix::Volume(copy), c.volumeTol);
    EXPECT_LE(padfix::Volume(copy), c.volume + 1e-6);
    const std::vector<double> box = padfix::Box(copy), exact = padfix::Box(padfix::BodyOut(pad));
    ASSERT_EQ(exact.size(), box.size());
    for (size_t i = 0; i < box.size(); ++i) EXPECT_NEAR(exact[i], box[i], 1e-6) << i;
    // It ends the body: the body's result is the copy.
    ZOVIMechanicalTool_var tool(body.get());
    ASSERT_TRUE(tool != NULL_var);
    EXPECT_TRUE(tool->GetShapeFeature()->IsEqual(mesh.get()));
    // The source keeps its exact body.
    EXPECT_EQ(0, IsAPolyhedralBody(padfix::BodyOut(pad)));
    EXPECT_EQ(c.circle ? 3 : 6, padfix::Faces(padfix::BodyOut(pad)));
  }
}

TEST(Tessellation, ACopyOfAFeaturesInputGoesBeforeIt) {
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(2, 2, 4, 4, 10), 5);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  EXPECT_NEAR(1000 - 20, padfix::Volume(padfix::BodyOut(pocket)), 1e-6);

  ZOVIContainer_var container = ContainerOf(part);
  ZOVISpecObject_var mesh = CreateAndInsertTessellateFeature(container, pocket, 0, 0);
  ASSERT_TRUE(mesh != NULL_var);
  ZOVBody* copy = padfix::BodyOut(mesh);
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(1, IsAPolyhedralBody(copy));
  EXPECT_EQ(12, padfix::Faces(copy));
  EXPECT_NEAR(1000, padfix::Volume(copy), 1e-6);
  // Placed between the pad and the pocket.
  ZOVIDescendants_var body(MainBody(part).get());
  const int padAt = body->GetPosition(pad), meshAt = body->GetPosition(mesh), pocketAt = body->GetPosition(pocket);
  EXPECT_LT(padAt, meshAt);
  EXPECT_LT(meshAt, pocketAt);

  // A copy of the pocket's own result goes just after it.
  ZOVISpecObject_var own = CreateAndInsertTessellateFeature(container, pocket, 0, 1);
  ASSERT_TRUE(own != NULL_var);
  EXPECT_EQ(body->GetPosition(pocket) + 1, body->GetPosition(own));
  ZOVBody* ownCopy = padfix::BodyOut(own);
  ASSERT_NE(nullptr, ownCopy);
  EXPECT_EQ(1, IsAPolyhedralBody(ownCopy));
  EXPECT_TRUE(padfix::IsValidSolid(ownCopy));
  EXPECT_NEAR(1000 - 20, padfix::Volume(ownCopy), 1e-6);

  // A copy of a feature with a follower goes between the two.
  ZOVISpecObject_var follower = body->GetChildAt(body->GetPosition(pad) + 1);
  ZOVISpecObject_var padCopy = CreateAndInsertTessellateFeature(container, pad, 0, 1);
  ASSERT_TRUE(padCopy != NULL_var);
  EXPECT_EQ(body->GetPosition(pad) + 1, body->GetPosition(padCopy));
  EXPECT_EQ(body->GetPosition(padCopy) + 1, body->GetPosition(follower));
}

TEST(Tessellation, NothingToCopyOrBadArguments) {
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVIContainer_var container = ContainerOf(part);
  ZOVIDescendants_var body(MainBody(part).get());
  const int before = body->GetChildrenCount();

  // The first shape feature of a body receives nothing: made and updated, not inserted (not even
  // after the pad's sketch), its update error saying why; the pad keeps its result.
  ZOVISpecObject_var mesh = CreateAndInsertTessellateFeature(container, pad, 0, 0);
  ASSERT_TRUE(mesh != NULL_var);
  EXPECT_EQ("MfTessellateNoInput", padfix::CarriedError(mesh).key);
  EXPECT_EQ(nullptr, padfix::BodyOut(mesh));
  EXPECT_EQ(before, body->GetChildrenCount());
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
  EXPECT_EQ(0, pad->Update(NULL_var));
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(pad)), 1e-6);

  ZOVIContainer_var noContainer;
  ZOVISpecObject_var noFeature;
  EXPECT_FALSE(CreateAndInsertTessellateFeature(noContainer, pad, 0, 0));
  EXPECT_FALSE(CreateAndInsertTessellateFeature(container, noFeature, 1, 0));
  EXPECT_EQ(nullptr, ZOVCreatePolyhedralCopy(part.Factory(), padfix::BodyOut(pad), 0.0, 20.0));
  EXPECT_EQ(nullptr, ZOVCreatePolyhedralCopy(part.Factory(), padfix::BodyOut(pad), 0.1, NAN));
  EXPECT_EQ(nullptr, ZOVCreatePolyhedralCopy(part.Factory(), nullptr, 0.1, 20.0));
}
