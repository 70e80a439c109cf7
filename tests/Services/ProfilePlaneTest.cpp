// The plane of a profile, read from the p-curves its edges carry: a sketch's wire lies on the
// sketch's plane, a solid's edges on the surfaces of their faces.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVPadFixture.h"
#include "ZOVPrtMeasureServices.h"

using namespace padfix;

// The sketch is tilted and raised off the origin, so a default plane such as z = 0 could not pass.
TEST(ProfilePlane, ASketchGivesItsOwnPlaneThroughItsEdges) {
  PadPart part;
  const ZOVMathVector h(1, 0, 0), v(0, 0.6, 0.8);
  ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 5), h, v);
  Rectangle(sketch, 0, 0, 10, 4);
  ZOVISpecObject_var profile(sketch.get());
  ASSERT_EQ(0, profile->Update(NULL_var));
  ZOVPlane_var plane;
  GetGeomPlaneForProfile(profile, plane);
  ASSERT_TRUE(plane != NULL_var);
  const ZOVMathDirection n = plane->GetNormal();
  // The cross product h x v is (0, -0.8, 0.6). The expression is the dot product with it, up to
  // sign, and fabs accepts a normal pointing either way.
  EXPECT_NEAR(std::fabs(n.GetY() * 0.8 - n.GetZ() * 0.6), 1.0, 1e-9);
  EXPECT_NEAR(n.GetX(), 0.0, 1e-9);
  const ZOVMathPoint o = plane->GetOrigin();
  // The origin may be any point of the plane: its offset from (0, 0, 5) only has to be
  // perpendicular to the normal. The x term is dropped because the normal's x was just found to be
  // 0.
  EXPECT_NEAR((o.GetY() - 0) * n.GetY() + (o.GetZ() - 5) * n.GetZ(), 0.0, 1e-9);
}

TEST(ProfilePlane, AnEdgeOfASolidLiesOnItsTwoFaces) {
  PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVBody* body = BodyOut(pad);
  ASSERT_NE(nullptr, body);
  // Cells of dimension 1 are the edges, and both cell and p-curve indices start at 1.
  for (int i = 1; i <= body->GetNbCells(1); ++i) {
    ZOVEdge* edge = static_cast<ZOVEdge*>(body->GetCell(1, i));
    ZOVCurve* curve = edge->GetCurve();
    ASSERT_NE(nullptr, curve);
    // One p-curve for each of the two faces that meet at the edge; asking for a third gives null
    // instead of failing.
    ASSERT_EQ(2, curve->GetNbPCurves()) << i;
    EXPECT_EQ(nullptr, curve->GetPCurve(3));
    ZOVListPtrZOVCell faces;
    edge->GetBoundedCells(faces);
    ASSERT_EQ(2, faces.Size());
    for (int k = 1; k <= 2; ++k) {
      ZOVPCurve* onFace = curve->GetPCurve(k);
      ASSERT_NE(nullptr, onFace);
      ZOVSurface* surface = onFace->GetSurface();
      // The order of the p-curves need not follow the order of the faces, so either surface is
      // accepted.
      EXPECT_TRUE(surface == static_cast<ZOVFace*>(faces[1])->GetSurface() ||
                  surface == static_cast<ZOVFace*>(faces[2])->GetSurface())
          << i << " " << k;
      // The p-curve's point is the edge's point.
      ZOVCrvParam start;
      curve->GetStartParam(start);
      const ZOVMathPoint onEdge = curve->EvalPoint(start);
      // The same curve parameter is valid on the p-curve, which turns it into a surface parameter.
      // Edge and surface must then meet at one 3D point.
      const ZOVMathPoint onSurface = surface->EvalPoint(onFace->EvalParam(start));
      EXPECT_NEAR(onEdge.DistanceTo(onSurface), 0.0, 1e-7) << i << " " << k;
    }
  }
}
