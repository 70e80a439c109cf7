// The pattern engine's body services: the reference point of a body and the body a pattern copies.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVGridPatternFixture.h"
#include "ZOVICircPatt.h"
#include "ZOVIUserPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShape.h"
#include "ZOVMfProcReport.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPatternEngine.h"

namespace {

using pattfix::Engine;

void ExpectPoint(const ZOVMathPoint& iPoint, double x, double y, double z, const char* iCase) {
  EXPECT_NEAR(iPoint.GetX(), x, 1e-6) << iCase;
  EXPECT_NEAR(iPoint.GetY(), y, 1e-6) << iCase;
  EXPECT_NEAR(iPoint.GetZ(), z, 1e-6) << iCase;
}

// A bar 60 x 10 x 10 whose first 10 x 10 x 5 are pocketed from the top: the edge average and the
// centre of gravity part.
TEST(PatternNamesBodyCenter, TheLevelChoosesTheCentreOfGravityOrTheEdgeAverage) {
  pattfix::PocketBar part;
  ZOVISpecObject_var pattern = part.Rect();
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVBody_var solid(padfix::BodyOut(part.pocket));
  ASSERT_TRUE(solid);
  const double volume = padfix::Volume(solid.get());
  ASSERT_NEAR(volume, 6000 - 500, 1e-6);
  // Centre of gravity: the bar less the pocket's block at (5, 5, 7.5).
  const double cx = (6000 * 30 - 500 * 5) / volume, cz = (6000 * 5 - 500 * 7.5) / volume;

  gridfix::SetLevel(pattern, 108);
  ExpectPoint(ZOVPrtPatternBase::ComputeBodyCenter(solid, pattern), cx, 5, cz, "level 108");

  // Below 108: the mean over every edge's two ends (a vertex counts once per edge end).
  gridfix::SetLevel(pattern, 107);
  ZOVListPtrZOVCell edges;
  solid->GetAllCells(edges, 1);
  ZOVMathVector sum(0, 0, 0);
  for (ZOVCell* cell : edges)
    for (int side = 0; side < 2; ++side)
      sum = sum + (static_cast<ZOVEdge*>(cell)->GetVertex(side)->GetMathPoint() - ZOVMathPoint(0, 0, 0));
  const ZOVMathPoint mean = ZOVMathPoint(0, 0, 0) + sum / (2.0 * edges.Size());
  const ZOVMathPoint average = ZOVPrtPatternBase::ComputeBodyCenter(solid, pattern);
  ExpectPoint(average, mean.GetX(), mean.GetY(), mean.GetZ(), "level 107");
  EXPECT_GT(std::fabs(average.GetX() - cx), 1e-3);

  // A box's eight corners, three edges each: its centre, at either level.
  ZOVBody_var bar(ZOVMfNaming::GetBody(part.bar.get(), MfShapeReport));
  ASSERT_TRUE(bar);
  for (int level : {107, 108}) {
    gridfix::SetLevel(pattern, level);
    ExpectPoint(ZOVPrtPatternBase::ComputeBodyCenter(bar, pattern), 30, 5, 5, level == 107 ? "box 107" : "box 108");
  }
  ExpectPoint(ZOVPrtPatternBase::ComputeBodyCenter(ZOVBody_var(), pattern), 0, 0, 0, "no body");
}

// The item's own shape; a tool's body through its shape feature's result-out, one level down.
TEST(PatternNamesBodyOfItem, OwnShapeToolAndNothing) {
  pattfix::PocketBar part;
  ZOVISpecObject_var pattern = part.Rect();
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVPrtPatternBase* engine = Engine(pattern);
  ASSERT_TRUE(engine);
  ZOVIPrtPart_var owner(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(part.Container()))->GetPart().get());
  ZOVISpecObject_var tool = owner->GetMainTool();
  ASSERT_TRUE(tool);

  ZOVBody_var body;
  unsigned char fromTool = 7;
  engine->GetBodyOfItem(part.bar, body, 1, &fromTool, 1);
  ASSERT_TRUE(body);
  EXPECT_EQ(fromTool, 0);
  EXPECT_NEAR(padfix::Volume(body.get()), 6000, 1e-6);  // the pad's own shape, not the solid after it

  body = nullptr;
  engine->GetBodyOfItem(tool, body, 1, &fromTool, 1);
  ASSERT_TRUE(body);
  EXPECT_EQ(fromTool, 1);
  EXPECT_TRUE(padfix::IsValidSolid(body.get()));
  EXPECT_NEAR(padfix::Volume(body.get()), padfix::Volume(padfix::BodyOut(pattern)), 1e-6);

  // Nothing found: the body stays as given.
  ZOVBody_var kept(padfix::BodyOut(part.bar));
  body = kept;
  engine->GetBodyOfItem(tool, body, 1, &fromTool, 0);
  EXPECT_EQ(body.get(), kept.get());
  EXPECT_EQ(fromTool, 0);
  fromTool = 1;
  engine->GetBodyOfItem(ZOVISpecObject_var(), body, 1, &fromTool, 1);
  EXPECT_EQ(body.get(), kept.get());
  EXPECT_EQ(fromTool, 0);
  engine->GetBodyOfItem(ZOVISpecObject_var(), body, 1, nullptr, 1);
}

// The part's defaults of the circular and user patterns, under the names stored parts carry.
TEST(PatternNamesDefaults, CircularAndUserPatternsTakeTheirDefaults) {
  pattfix::PocketBar part;
  ZOVISpecObject_var circ = part.Circ(), user = part.User();
  ASSERT_TRUE(circ && user);
  ZOVIShape_var shape(circ.get());
  ASSERT_TRUE(shape);
  shape->SetIntegerAttribute("CircPatt_Nbr", 2);
  shape->SetIntegerAttribute("CircPatt_Nba", 6);
  shape->SetDoubleAttribute("CircPatt_Stepr", 7.5);
  shape->SetDoubleAttribute("CircPatt_Stepa", 0);  // no default: the angular step stays
  shape->SetIntegerAttribute("UserPatt_NbCopy", 4);
  ZOVPrtPatternServices::SetDefaultPatternValue(circ);
  ZOVPrtPatternServices::SetDefaultPatternValue(user);
  ZOVICircPatt_var c(circ.get());
  EXPECT_EQ(c->GetRadialNumber(), 2);
  EXPECT_EQ(c->GetAngularNumber(), 6);
  EXPECT_DOUBLE_EQ(c->GetRadialStep(), 7.5);
  EXPECT_DOUBLE_EQ(c->GetAngularStep(), 90);
  EXPECT_EQ(ZOVIUserPatt_var(user.get())->GetNbCopy(), 4);
}

// The circular pattern's shape key addresses the attribute its type inherits.
TEST(PatternNamesKeys, TheCircularPatternsShapeKeyHasItsAttribute) {
  pattfix::PocketBar part;
  ZOVISpecAttrAccess_var access(part.Circ().get());
  ASSERT_TRUE(access);
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCircPatternShape();
  ASSERT_TRUE(key);
  EXPECT_TRUE(access->HasAttribute(key));
  EXPECT_STREQ(key->GetNameAsChar(), "Shape");
}

}  // namespace
