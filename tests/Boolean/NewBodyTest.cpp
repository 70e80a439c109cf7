// A run of features moved into a new body and assembled back.
#include "BooleanFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISketch.h"
#include "ZOVPrtNewBodyServices.h"

using boolfix::BooleanPart;

TEST_F(BooleanPart, AssemblingTheLastPadOfABodyKeepsThePartsVolume) {
  _a = Cube(0);
  ZOVISpecObject_var c = _part.Pad(_part.RectangleSketch(20, 0, 30, 10, 0), 10);
  ASSERT_EQ("", Update(c));
  ASSERT_NEAR(2000, VolumeOf(c), 1e-6);
  ZOVListValZOVISpecObject_var run;
  run.Append(c);
  EXPECT_EQ(S_OK, CheckChainingList(run));
  EXPECT_EQ(1, CheckPartFeature(c.get()));
  EXPECT_EQ(0, CheckVolumeFeature(c.get()));
  ZOVISpecObject_var assemble;
  int code = 0;
  ZOVISpecObject_var part(_part.Container()->GetPart().get());
  ASSERT_EQ(1, CreateAssemble(run, part, assemble, code));
  EXPECT_EQ(0, code);
  ASSERT_TRUE(assemble != NULL_var);
  EXPECT_TRUE(assemble->IsSubTypeOf(strAssemble));
  EXPECT_TRUE(assemble->GetFather() == MainBody());
  ZOVISpecObject_var newBody = c->GetFather();
  EXPECT_TRUE(newBody != MainBody());
  EXPECT_TRUE(ZOVIPrtBooleanOperation_var(assemble.get())->GetTool() == newBody);
  ASSERT_EQ("", Update(assemble));
  EXPECT_NEAR(1000, VolumeOf(c), 1e-6);  // the pad alone in its new body
  EXPECT_NEAR(2000, VolumeOf(assemble), 1e-6);
  EXPECT_TRUE(ZOVIMechanicalTool_var(MainBody().get())->GetShapeFeature() == assemble);
}

TEST_F(BooleanPart, NewBodyServicesMakeNothingOfNothingAndSaySo) {
  _a = Cube(0);
  ZOVListValZOVISpecObject_var empty, run;
  ZOVISpecObject_var assemble, operation;
  int code = 0;
  ZOVISpecObject_var part(_part.Container()->GetPart().get());
  EXPECT_EQ(0, CreateAssemble(empty, part, assemble, code));
  run.Append(_a);
  // A "part" without the part's interface (here the pad): no current object, nothing made.
  EXPECT_EQ(0, CreateAssemble(run, _a, assemble, code));
  EXPECT_TRUE(assemble == NULL_var);
  EXPECT_TRUE(_a->GetFather() == MainBody());
  EXPECT_EQ(0, CreateVolumeInNewBody(NULL_var, part, operation));
  EXPECT_EQ(0, CreateVolumeInNewBody(_a, NULL_var, operation));
  EXPECT_TRUE(operation == NULL_var);
  EXPECT_EQ(E_FAIL, CheckChainingList(empty));
  ZOVISpecObject_var c = _part.Pad(_part.RectangleSketch(20, 0, 30, 10, 0), 10);
  ZOVISpecObject_var d = _part.Pad(_part.RectangleSketch(40, 0, 50, 10, 0), 10);
  ZOVListValZOVISpecObject_var gap;
  gap.Append(_a);
  gap.Append(d);
  EXPECT_EQ(E_FAIL, CheckChainingList(gap));
}

TEST_F(BooleanPart, TheSketchesOnlyTheRunUsesMoveWithItToTheNewBody) {
  _a = Cube(0);
  ZOVISketch_var own = _part.RectangleSketch(20, 0, 30, 10, 0);
  ZOVISpecObject_var c = _part.Pad(own, 10);
  ZOVISpecObject_var ownSketch(own.get());
  ZOVISpecObject_var part(_part.Container()->GetPart().get());
  ASSERT_EQ("", Update(c));
  ZOVListValZOVISpecObject_var run, others;
  run.Append(c);
  others.Append(_a);
  EXPECT_EQ(S_OK, CheckSketchReferences(run, ownSketch));
  EXPECT_EQ(E_FAIL, CheckSketchReferences(others, ownSketch));  // c uses it, outside that run
  ZOVListValZOVISpecObject_var empty;
  EXPECT_EQ(E_FAIL, CheckSketchReferences(empty, ownSketch));

  ZOVListValZOVISpecObject_var accepted;
  ZOVISpecObject_var faulty;
  EXPECT_EQ(S_OK, CheckReferenceOfFeatures(run, accepted, faulty));
  ASSERT_EQ(1, accepted.Size());
  EXPECT_TRUE(accepted[1] == c);
  EXPECT_TRUE(faulty == NULL_var);
  EXPECT_EQ(E_FAIL, CheckReferenceOfFeatures(empty, accepted, faulty));

  ZOVISpecObject_var assemble;
  int code = 0;
  ASSERT_EQ(1, CreateAssemble(run, part, assemble, code));
  ZOVISpecObject_var newBody = c->GetFather();
  ASSERT_TRUE(newBody != MainBody());
  EXPECT_TRUE(ZOVIMechanicalFeature_var(ownSketch.get())->GetMechanicalFather() == newBody);
  ZOVIDescendants_var children(newBody.get());
  ASSERT_TRUE(children != NULL_var);
  EXPECT_EQ(1, children->GetPosition(ownSketch));
  ASSERT_EQ("", Update(assemble));
  EXPECT_NEAR(1000, VolumeOf(c), 1e-6);
  EXPECT_NEAR(2000, VolumeOf(assemble), 1e-6);
}
