// The direct-manipulation transformation services: geometry types, the in-work body while a
// command inserts a feature, the feature of a picked face, the order of two features.
#include "../Boolean/BooleanFixture.h"
#include "ZOVDictionary.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIHixUERobotTransformationServices.h"
#include "ZOVMfBRepServices.h"
#include "ZOVRobotServicesFixture.h"

using namespace boolfix;

using robotfix::Services;

TEST_F(BooleanPart, TransformationServicesTellTheGeometryTypeAndTheFeatureOfAFace) {
  ZOVIHixUERobotTransformationServices_var s = Services();
  ASSERT_TRUE(s);
  TwoCubes();
  int type = -1;
  Current(MainBody());
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_TRUE(add);
  ASSERT_EQ(0, s->RetrieveGeometryType(ZOVBaseUnknown_var(add.get()), type));
  EXPECT_EQ(type, 2);
  // A pad has no second 3D behaviour.
  EXPECT_EQ(E_FAIL, s->RetrieveGeometryType(ZOVBaseUnknown_var(_a.get()), type));
  EXPECT_EQ(type, 0);
  EXPECT_EQ(E_FAIL, s->RetrieveGeometryType(ZOVBaseUnknown_var(), type));
  ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(_b.get(), ZOVMathPoint(10, 10, 15), 2);
  ASSERT_TRUE(face);
  ZOVISpecObject_var feature;
  ASSERT_EQ(0, s->RetrieveFeatureOfFace(ZOVBaseUnknown_var(face.get()), feature));
  EXPECT_TRUE(feature && feature->IsEqual(_b.get()));
  EXPECT_EQ(E_FAIL, s->RetrieveFeatureOfFace(ZOVBaseUnknown_var(), feature));
  // A selected face reference: the feature of its first face.
  feature = ZOVISpecObject_var();
  ASSERT_EQ(0, s->RetrieveFeatureOfSelection(ZOVBaseUnknown_var(face.get()), feature, 0));
  EXPECT_TRUE(feature && feature->IsEqual(_b.get()));
  // An element that lists no face gives no feature.
  feature = ZOVISpecObject_var(_b.get());
  ASSERT_EQ(0, s->RetrieveFeatureOfSelection(ZOVBaseUnknown_var(_a.get()), feature, 0));
  EXPECT_TRUE(feature && feature->IsEqual(_b.get()));
  EXPECT_EQ(E_FAIL, s->InitTransformationFeature(ZOVISpecObject_var(), 2));
}

// The new transformation goes to the part's current position, through the part's procedural view
// for solid work and through the surface-design one otherwise; the answer is E_FAIL either way.
TEST_F(BooleanPart, ATransformationIsInsertedAtTheCurrentPositionForEveryKindOfWork) {
  ZOVIHixUERobotTransformationServices_var s = Services();
  TwoCubes();
  ZOVIDescendants_var children(_bodyB.get());
  for (int type : {2, 1, 3}) {
    ZOVISpecObject_var cube = Cube(40);
    ZOVIPrtProceduralView_var view(cube.get());
    ASSERT_TRUE(view);
    ASSERT_EQ(S_OK, view->ExtractFromProceduralView());
    ASSERT_EQ(children->GetPosition(cube.get()), 0);
    Part()->SetCurrentFeature(_b.get());
    EXPECT_EQ(E_FAIL, s->InitTransformationFeature(cube, type)) << type;
    EXPECT_EQ(children->GetPosition(_b.get()) + 1, children->GetPosition(cube.get())) << type;
  }
}

TEST_F(BooleanPart, TheInWorkObjectChangesOnlyWhereTheCommandNeedsIt) {
  ZOVIHixUERobotTransformationServices_var s = Services();
  TwoCubes();
  Part()->SetCurrentFeature(_a.get());
  ZOVISpecObject_var previous;
  ASSERT_EQ(0, s->ChangeInWorkObject(Part(), _b, false, false, 2, previous));
  EXPECT_FALSE(previous);
  EXPECT_TRUE(Part()->GetCurrentFeature()->IsEqual(_a.get()));
  EXPECT_EQ(E_FAIL, s->ChangeInWorkObject(ZOVIPrtPart_var(), _b, true, true, 2, previous));
  // Solid work on a feature of another body: that feature becomes in work, the old one is to restore.
  ASSERT_EQ(0, s->ChangeInWorkObject(Part(), _b, true, false, 2, previous));
  ASSERT_TRUE(previous);
  EXPECT_TRUE(previous->IsEqual(_a.get()));
  EXPECT_TRUE(Part()->GetCurrentFeature()->IsEqual(_b.get()));
  // Surface work between two solid bodies: nothing to do, nothing to restore.
  Part()->SetCurrentFeature(_a.get());
  ASSERT_EQ(0, s->ChangeInWorkObject(Part(), _b, true, true, 1, previous));
  EXPECT_FALSE(previous);
  EXPECT_TRUE(Part()->GetCurrentFeature()->IsEqual(_a.get()));
  // For a feature of the other body, not operated into the current one: its body becomes in work.
  ASSERT_EQ(0, s->ChangeInWorkObjectForFeature(Part(), _b, 2, previous));
  ASSERT_TRUE(previous);
  EXPECT_TRUE(previous->IsEqual(_a.get()));
  EXPECT_TRUE(Part()->GetCurrentTool()->IsEqual(_bodyB.get()));
}

TEST_F(BooleanPart, AFeatureIsAfterAnotherInItsBodyOrThroughTheOperationJoiningThem) {
  ZOVIHixUERobotTransformationServices_var s = Services();
  TwoCubes();
  Current(_bodyB);
  ZOVISpecObject_var second = Cube(40);  // in Body.2, after _b
  bool after = true;
  ASSERT_EQ(0, s->IsFeatureAfter(_b, second, after));
  EXPECT_TRUE(after);
  ASSERT_EQ(0, s->IsFeatureAfter(second, _b, after));
  EXPECT_FALSE(after);
  // Two bodies no boolean joins.
  ASSERT_EQ(0, s->IsFeatureAfter(_a, _b, after));
  EXPECT_FALSE(after);
  // Body.2 added into PartBody after _a: _b comes after _a through the operation.
  Current(MainBody());
  ASSERT_TRUE(Make(strAdd, _bodyB));
  ASSERT_EQ(0, s->IsFeatureAfter(_a, _b, after));
  EXPECT_TRUE(after);
}
