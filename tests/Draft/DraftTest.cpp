// Drafts made by the part's factory on a 10 mm cube: its four sides turned about the bottom face,
// the solid narrowing along the pulling direction; and the direction of a copied draft.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ZOVBRepDecode.h"
#include "ZOVIDraft.h"
#include "ZOVIPrtDraft.h"
#include "ZOVIPrtMirrorMathDirection.h"
#include "ZOVPadFixture.h"

namespace {

const double kPi = 3.14159265358979323846;

// The frustum of a 10 mm square base whose sides lean by the angle over 10 mm.
double Frustum(double iDegrees) {
  const double t = 10 - 20 * std::tan(iDegrees * kPi / 180);
  return 10.0 / 3.0 * (100 + t * t + 10 * t);
}

// A part holding the cube.
class DraftScene {
 public:
  padfix::PadPart _part;
  ZOVISpecObject_var _cube;

  DraftScene() {
    _cube = _part.Pad(_part.RectangleSketch(0, 0, 10, 10), 10);
    EXPECT_EQ("", padfix::UpdateFailure(_cube).key);
  }
  ZOVISpecObject_var Pick(double x, double y, double z, int iDimension = 2) {
    return ZOVMfCreateBRepNearPoint(_cube, ZOVMathPoint(x, y, z), iDimension);
  }
  ZOVListValZOVISpecObject_var Sides() {
    ZOVListValZOVISpecObject_var sides;
    for (const ZOVMathPoint& p : {ZOVMathPoint(5, 0, 5), ZOVMathPoint(10, 5, 5), ZOVMathPoint(5, 10, 5), ZOVMathPoint(0, 5, 5)})
      sides.Append(ZOVMfCreateBRepNearPoint(_cube, p, 2));
    return sides;
  }
  ZOVISpecObject_var Draft(double iAngle, const double* iPulling, const ZOVISpecObject_var& iNeutral) {
    ZOVListValZOVISpecObject_var sides = Sides();
    return _part.PartFactory()->CreateDraft(&sides, 0, ZOVISpecObject_var(), 0, ZOVISpecObject_var(), iPulling, iNeutral,
                                            0, iAngle, 0);
  }
  static double Volume(const ZOVISpecObject_var& iDraft) {
    if (!padfix::UpdateFailure(iDraft).key.empty()) return -1;
    ZOVBody* body = padfix::BodyOut(iDraft);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    return padfix::Volume(body);
  }
};

class DraftPart : public ::testing::Test, public DraftScene {};

}  // namespace

TEST_F(DraftPart, SidesNarrowAlongThePullingDirection) {
  EXPECT_NEAR(835.228, Frustum(5), 1e-3);
  EXPECT_NEAR(688.801, Frustum(10), 1e-3);
  struct Case {
    const char* name;
    double angle;
    double pulling[3];
    double volume;
  };
  const Case cases[] = {
      {"5 degrees up", 5, {0, 0, 1}, Frustum(5)},
      {"10 degrees up", 10, {0, 0, 1}, Frustum(10)},
      {"5 degrees down widens", 5, {0, 0, -1}, 10.0 / 3.0 * (100 + std::pow(10 + 20 * std::tan(5 * kPi / 180), 2) +
                                                               10 * (10 + 20 * std::tan(5 * kPi / 180)))},
      {"a pulling direction of any length", 5, {0, 0, 3}, Frustum(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DraftScene scene;
    ZOVISpecObject_var draft = scene.Draft(c.angle, c.pulling, scene.Pick(5, 5, 0));
    ASSERT_TRUE(draft != NULL_var);
    EXPECT_NEAR(c.volume, Volume(draft), 1e-3);
    ZOVBody* body = padfix::BodyOut(draft);
    EXPECT_EQ(6, padfix::Faces(body));
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(10, box[5] - box[4], 1e-6);
  }
}

TEST_F(DraftPart, TheAngleChangesAndTheSidesFollowThePad) {
  const double up[3] = {0, 0, 1};
  ZOVISpecObject_var draft = Draft(5, up, Pick(5, 5, 0));
  ASSERT_NEAR(Frustum(5), Volume(draft), 1e-3);
  ZOVIPrtDraft_var(draft.get())->SetAngle(10, 1);
  EXPECT_NEAR(Frustum(10), Volume(draft), 1e-3);
  double angle = 0;
  ZOVIDraft_var(draft.get())->GetAngle(angle);
  EXPECT_NEAR(10, angle, 1e-12);
}

TEST_F(DraftPart, TheDirectionOfAFaceOrAnEdge) {
  ZOVISpecObject_var draft = Draft(5, nullptr, Pick(5, 5, 0));
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(Pick(5, 5, 10), 1);
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);
  ZOVMathDirection d;
  ZOVIDraft_var(draft.get())->GetPullingDirection(d);
  EXPECT_NEAR(1, d.GetZ(), 1e-9);

  // A vertical edge: the draft narrows along the edge's own direction.
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(Pick(0, 0, 5, 1), 1);
  ZOVIDraft_var(draft.get())->GetPullingDirection(d);
  EXPECT_NEAR(1, std::fabs(d.GetZ()), 1e-9);
  const double widened = 10.0 / 3.0 * (100 + std::pow(10 + 20 * std::tan(5 * kPi / 180), 2) +
                                       10 * (10 + 20 * std::tan(5 * kPi / 180)));
  EXPECT_NEAR(d.GetZ() > 0 ? Frustum(5) : widened, Volume(draft), 1e-3);
}

TEST_F(DraftPart, AZeroPullingDirectionIsRefused) {
  const double zero[3] = {0, 0, 0};
  ZOVISpecObject_var draft = Draft(5, zero, Pick(5, 5, 0));
  padfix::Failure f = padfix::UpdateFailure(draft);
  EXPECT_EQ("PrtDraftInp3", f.key);
  EXPECT_EQ(0x20003, f.id);
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(draft)), 1e-6);
  // Its second side was not made up either.
  double second[3] = {9, 9, 9};
  ASSERT_EQ(S_OK, ZOVIPrtDraft_var(draft.get())->GetPullingDirection(2, second, 0));
  EXPECT_EQ(0, second[0]);
}

TEST_F(DraftPart, ACopiedDraftTurnsItsDirection) {
  const double x[3] = {1, 0, 0};
  ZOVISpecObject_var draft = Draft(5, x, Pick(5, 5, 0));
  ZOVIPrtMirrorMathDirection_var copy(draft.get());
  ASSERT_TRUE(copy != NULL_var);
  EXPECT_EQ(0, copy->TransformDirection(ZOVMathTransformation()));
  ZOVMathLine z(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  EXPECT_EQ(1, copy->TransformDirection(ZOVMathTransformation::Rotation(z, kPi / 2)));
  ZOVMathDirection d;
  ZOVIDraft_var(draft.get())->GetPullingDirection(d);
  EXPECT_NEAR(1, d.GetY(), 1e-9);
  EXPECT_NEAR(0, d.GetX(), 1e-9);
  // A direction given by an element stays with it.
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(Pick(5, 5, 10), 1);
  EXPECT_EQ(0, copy->TransformDirection(ZOVMathTransformation::Rotation(z, kPi / 2)));
}
