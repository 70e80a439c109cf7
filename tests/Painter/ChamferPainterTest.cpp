// The chamfer's painter with corner vertices: both chamfers with corners paint only the setbacks,
// position by position from the source's first corner; one with corners refuses one without.
#include <gtest/gtest.h>

#include "../Chamfer/ChamferFixture.h"
#include "PainterFixture.h"
#include "ZOVIChamfer.h"
#include "ZOVIPrtChamfer.h"

namespace {

using paintfix::Names;
using paintfix::Painter;

class ChamferPainter : public chamferfix::ChamferPart {
 protected:
  // Three boxes of 10 side by side at x 0, 20 and 40, then a chamfer of the three edges at each
  // box's corner (x + 10, 10, 10), with corner vertices of the setback when it is above 0.
  std::vector<ZOVISpecObject_var> CornerChamfers(const std::vector<double>& iSetbacks) {
    std::vector<ZOVISpecObject_var> boxes, chamfers;
    for (size_t i = 0; i < iSetbacks.size(); ++i) boxes.push_back(Box(20.0 * i, 0, 20.0 * i + 10, 10, 10));
    for (size_t i = 0; i < iSetbacks.size(); ++i) {
      const double x1 = 20.0 * i + 10;
      chamfers.push_back(
          Chamfer(Select(boxes[i], {{x1, 5, 10}, {x1 - 5, 10, 10}, {x1, 10, 5}}), chamferfix::kLengths, 1, 1));
      EXPECT_GT(Volume(chamfers.back()), 0);
    }
    for (size_t i = 0; i < iSetbacks.size(); ++i) {
      double setback = iSetbacks[i];
      if (setback > 0) {
        EXPECT_EQ(S_OK, ZOVIPrtChamfer_var(chamfers[i].get())->CreateCornerVertices(&setback));
      }
    }
    return chamfers;
  }
  static std::vector<double> Setbacks(const ZOVISpecObject_var& iChamfer) {
    ZOVIPrtChamfer_var c(iChamfer.get());
    ZOVListValZOVISpecObject_var vertices, setbacks;
    c->GetCornerVertices(vertices);
    int count = 0;
    std::vector<double> values;
    if (vertices.Size() == 0 || FAILED(c->GetCornerVertexSetbacks(vertices[1], setbacks, count))) return values;
    for (int i = 1; i <= setbacks.Size(); ++i) {
      double v = -1;
      c->GetSetbackValue(setbacks[i], v);
      values.push_back(v);
    }
    return values;
  }
};

}  // namespace

TEST_F(ChamferPainter, BothWithCornersPaintOnlyTheSetbacks) {
  std::vector<ZOVISpecObject_var> c = CornerChamfers({3, 1, 0});
  ZOVISpecObject_var source = c[0], target = c[1], plain = c[2];
  ASSERT_EQ((std::vector<double>{3, 3, 3}), Setbacks(source));
  ASSERT_EQ((std::vector<double>{1, 1, 1}), Setbacks(target));
  EXPECT_TRUE(Painter(source)->IsValidTargetFeature(target));
  EXPECT_FALSE(Painter(source)->IsValidTargetFeature(plain));
  EXPECT_FALSE(Painter(plain)->IsValidTargetFeature(source));
  // The mode would change the lengths; with corners on both, only the setbacks go across.
  ZOVIChamfer_var(source.get())->SetFirstValue(2);
  Painter(target)->Paint(source, Names({"Mode"}));
  EXPECT_EQ((std::vector<double>{3, 3, 3}), Setbacks(target));
  EXPECT_NEAR(1, ZOVIChamfer_var(target.get())->GetFirstValue(), 1e-12);
  // Without names nothing is painted at all.
  ZOVIPrtChamfer_var(source.get())->SetSetbackValue([&] {
    ZOVListValZOVISpecObject_var v, s;
    int n = 0;
    ZOVIPrtChamfer_var(source.get())->GetCornerVertices(v);
    ZOVIPrtChamfer_var(source.get())->GetCornerVertexSetbacks(v[1], s, n);
    return s[1];
  }(), 2);
  Painter(target)->Paint(source, ZOVListValZOVUnicodeString());
  EXPECT_EQ((std::vector<double>{3, 3, 3}), Setbacks(target));
}
