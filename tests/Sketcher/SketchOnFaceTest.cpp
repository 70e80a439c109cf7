// A sketch supported by a face of a solid's result (a B-rep reference): put on the face's plane,
// and kept on it when the solid changes.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVIPad.h"
#include "ZOVPadFixture.h"

namespace {

// Supports sketches with faces of a 10 by 20 pad, then grows the pad from 5 to 8 and checks where
// they went. SetPlanarSupport takes the face and a mode: with 1 the sketch is put on the face's
// plane, with 0 it keeps its own axis and is carried along. After the growth only the sketch is
// updated, so that update has to bring the pad up to date first. The table cases share one pad,
// which is why each sets the length back to 5.
ZOVMathPlane PlaneOf(const ZOVISketch_var& iSketch) {
  ZOVMathPlane p;
  EXPECT_EQ(S_OK, iSketch->GetMathPlane(p));
  return p;
}

void Update(const ZOVISpecObject_var& iObject) {
  // An empty key means that the update succeeded. ASSERT_EQ leaves this helper only, so the
  // calling test goes on after a failure.
  padfix::Failure f = padfix::UpdateFailure(iObject);
  ASSERT_EQ("", f.key) << f.diagnostic;
}

class SketchOnFace : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
    Update(pad);
  }
  ZOVISpecObject_var Face(double x, double y, double z) {
    // The 2 asks for a face, as the dimension of the cell. The points in the tables fit the pad at
    // length 5.
    return ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(x, y, z), 2);
  }
  padfix::PadPart part;
  ZOVISpecObject_var pad;
};

TEST_F(SketchOnFace, TheFacePlacesTheSketchAndTheSketchFollowsIt) {
  const struct {
    const char* name;
    double point[3];
    ZOVMathVector normal;
    // The face's offset along its normal before and after the pad grows from 5 to 8.
    double before, after;
  } cases[] = {
      {"top", {5, 10, 5}, ZOVMathVector(0, 0, 1), 5, 8},
      {"bottom", {5, 10, 0}, ZOVMathVector(0, 0, -1), 0, 0},
      {"side", {10, 10, 2}, ZOVMathVector(1, 0, 0), 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIPad_var(pad.get())->SetEndLength(5);
    Update(pad);
    ZOVISpecObject_var face = Face(c.point[0], c.point[1], c.point[2]);
    ASSERT_TRUE(face != NULL_var);
    // The sketch starts on the plane x = 1, which holds none of the three faces, so the support
    // has to move it in every case.
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(1, 2, 3), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Rectangle(s, 0, 0, 1, 1);
    ASSERT_EQ(S_OK, s->SetPlanarSupport(face, 1, 1));
    ZOVMathPlane p = PlaneOf(s);
    // Both are unit vectors, so a product of 1 means the same direction; a plane facing into the
    // solid would give -1.
    EXPECT_NEAR(1, p.GetNormal() * c.normal, 1e-12);
    EXPECT_NEAR(c.before, (p.GetOrigin() - ZOVMathPoint(0, 0, 0)) * c.normal, 1e-9);

    ZOVIPad_var(pad.get())->SetEndLength(8);
    Update(ZOVISpecObject_var(s.get()));
    p = PlaneOf(s);
    EXPECT_NEAR(1, p.GetNormal() * c.normal, 1e-12);
    EXPECT_NEAR(c.after, (p.GetOrigin() - ZOVMathPoint(0, 0, 0)) * c.normal, 1e-9);
    // The sketch's own result lies on the moved face.
    ZOVBody* wire = nullptr;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVISpecObject_var(s.get())->GetImplementationValue("ZOVBody"));
    if (bodies && bodies->Size()) wire = dynamic_cast<ZOVBody*>((*bodies)[1].get());
    ASSERT_NE(nullptr, wire);
    std::vector<double> box = padfix::Box(wire);
    // The box lists low and high for x, then y, then z, so this picks the pair along the face's
    // normal.
    const int axis = c.normal.GetX() != 0 ? 0 : 2;
    // Low and high must both equal the face's coordinate, as the wire is flat. For the top that is
    // 8 * 1 = 8, read from box[4] and box[5].
    EXPECT_NEAR(c.after * (c.normal.GetX() + c.normal.GetZ()), box[2 * axis], 1e-9);
    EXPECT_NEAR(c.after * (c.normal.GetX() + c.normal.GetZ()), box[2 * axis + 1], 1e-9);
  }
}

// Mode 0: the sketch keeps its own axis, carried along by the face: its offset from the face, its
// side and its directions stay, and nothing of it changes while the face stays.
TEST_F(SketchOnFace, ASketchKeptOffItsSupportIsCarriedWithItsOwnAxis) {
  const struct {
    const char* name;
    double point[3];
    ZOVMathPoint origin;
    ZOVMathVector h, v;
    ZOVMathPoint moved;  // the origin once the pad grew from 5 to 8
  } cases[] = {
      {"under the top, facing down", {5, 10, 5}, ZOVMathPoint(0, 0, 1), ZOVMathVector(0.6, 0.8, 0), ZOVMathVector(0.8, -0.6, 0),
       ZOVMathPoint(0, 0, 4)},
      {"on the top", {5, 10, 5}, ZOVMathPoint(3, 4, 5), ZOVMathVector(0, 1, 0), ZOVMathVector(-1, 0, 0), ZOVMathPoint(3, 4, 8)},
      {"bottom", {5, 10, 0}, ZOVMathPoint(2, 2, -1), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathPoint(2, 2, -1)},
      {"side", {10, 10, 2}, ZOVMathPoint(12, 1, 1), ZOVMathVector(0, 0, 1), ZOVMathVector(0, 1, 0), ZOVMathPoint(12, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIPad_var(pad.get())->SetEndLength(5);
    Update(pad);
    ZOVISketch_var s = part.Sketch(c.origin, c.h, c.v);
    padfix::Rectangle(s, 0, 0, 1, 1);
    ASSERT_EQ(S_OK, s->SetPlanarSupport(Face(c.point[0], c.point[1], c.point[2]), 0, -1));
    ZOVMathPoint o0, o;
    ZOVMathDirection h0, v0, h, v;
    ASSERT_EQ(S_OK, s->GetAbsoluteAxis(o0, h0, v0));
    Update(ZOVISpecObject_var(s.get()));
    ASSERT_EQ(S_OK, s->GetAbsoluteAxis(o, h, v));
    // Compared with exactly 0: while the face stays, the axis must be left as it is, and even a
    // rounding difference from computing it again would fail.
    EXPECT_EQ(0, o.DistanceTo(o0));
    EXPECT_EQ(0, (h - h0).Norm());
    EXPECT_EQ(0, (v - v0).Norm());

    ZOVIPad_var(pad.get())->SetEndLength(8);
    Update(ZOVISpecObject_var(s.get()));
    ASSERT_EQ(S_OK, s->GetAbsoluteAxis(o, h, v));
    // The top rises by 3, so an origin at z = 1 goes to 4, still 4 below the face. The bottom and
    // the side do not move, nor do the sketches on them.
    EXPECT_NEAR(0, o.DistanceTo(c.moved), 1e-9);
    EXPECT_EQ(0, (h - h0).Norm());
    EXPECT_EQ(0, (v - v0).Norm());
    // The sketch's own result lies where its axis went.
    ZOVBody* wire = nullptr;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVISpecObject_var(s.get())->GetImplementationValue("ZOVBody"));
    if (bodies && bodies->Size()) wire = dynamic_cast<ZOVBody*>((*bodies)[1].get());
    ASSERT_NE(nullptr, wire);
    const ZOVMathVector n = ZOVMathVector(h) ^ ZOVMathVector(v);
    std::vector<double> box = padfix::Box(wire);
    for (int i = 0; i < 2; ++i) {
      // The low corner first, then the high one. The normals in the table all lie along an axis,
      // so two corners on the plane mean that the whole flat box is on it.
      const ZOVMathPoint corner(box[i], box[2 + i], box[4 + i]);
      EXPECT_NEAR(0, (corner - c.moved) * n, 1e-9);
    }
  }
}

TEST_F(SketchOnFace, ACurvedFaceCarriesNoSketchPlane) {
  ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 0));
  padfix::Circle(disc, 30, 30, 4);
  ZOVISpecObject_var post = part.Pad(disc, 6);
  Update(post);
  // The point is on the cylinder's wall, 4 from the centre (30, 30) and halfway up. The reference
  // itself can be made; it is the support that is refused.
  ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(34, 30, 3), 2);
  ASSERT_TRUE(wall != NULL_var);
  ZOVISketch_var s = part.Sketch();
  EXPECT_EQ(E_FAIL, s->SetPlanarSupport(wall, 1, 1));
}

}  // namespace
