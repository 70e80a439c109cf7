// The automatic draft made by the private factory: its specification, pulling direction and the
// part's defaults.
#include <gtest/gtest.h>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVIPrtAutoDraft.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVPadFixture.h"

namespace {

class AutoDraft : public ::testing::Test {
 protected:
  padfix::PadPart _part;
  ZOVISpecObject_var _cube;
  void SetUp() override {
    _cube = _part.Pad(_part.RectangleSketch(0, 0, 10, 10), 10);
    ASSERT_EQ("", padfix::UpdateFailure(_cube).key);
  }
  ZOVIPrtAutoDraft_var Make(double iAngle, const ZOVListValZOVISpecObject_var* iFaces = nullptr) {
    ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(_part.Container()));
    ZOVISpecObject_var draft = factory->CreateAutoDraft(iFaces, iAngle, 7, ZOVISpecObject_var(), ZOVISpecObject_var());
    return ZOVIPrtAutoDraft_var(draft.get());
  }
  ZOVISpecObject_var Pick(double x, double y, double z, int iDimension) {
    return ZOVMfCreateBRepNearPoint(_cube, ZOVMathPoint(x, y, z), iDimension);
  }
};

}  // namespace

TEST_F(AutoDraft, CreationGivesTheFacesTheAngleAndTheModes) {
  ZOVListValZOVISpecObject_var faces;
  faces.Append(Pick(5, 0, 5, 2));
  faces.Append(ZOVISpecObject_var());
  faces.Append(Pick(10, 5, 5, 2));
  ZOVIPrtAutoDraft_var draft = Make(3, &faces);
  ASSERT_TRUE(draft != NULL_var);
  ZOVListValZOVISpecObject_var held;
  EXPECT_EQ(S_OK, draft->GetFSurf(held));
  EXPECT_EQ(2, held.Size());
  double angle = 0;
  draft->GetMAng(angle);
  EXPECT_NEAR(3, angle, 1e-12);
  int mode = 0, orientation = 0;
  draft->GetMode(mode);
  draft->GetPOrnt(orientation);
  EXPECT_EQ(1, mode);
  EXPECT_EQ(1, orientation);
  const int same = 1;
  EXPECT_EQ(1, draft->SetMode(&same));
  EXPECT_EQ(S_OK, draft->RemoveFSurf(held[1]));
  held.RemoveAll();
  draft->GetFSurf(held);
  EXPECT_EQ(1, held.Size());
}

TEST_F(AutoDraft, ThePullingDirectionOfAFaceOrAnEdge) {
  ZOVIPrtAutoDraft_var draft = Make(5);
  ZOVMathDirection d;
  draft->GetPullingDirection(d);
  EXPECT_NEAR(1, d.GetX(), 1e-12);
  struct Case {
    const char* name;
    ZOVMathPoint at;
    int dimension, orientation;
    double x, y, z;  // expected, up to the edge's own sense
    bool signed_;
  };
  const Case cases[] = {
      {"the top face", ZOVMathPoint(5, 5, 10), 2, 1, 0, 0, 1, true},
      {"the top face, reversed", ZOVMathPoint(5, 5, 10), 2, -1, 0, 0, -1, true},
      {"the side face x = 10", ZOVMathPoint(10, 5, 5), 2, 1, 1, 0, 0, true},
      {"a vertical edge", ZOVMathPoint(0, 0, 5), 1, 1, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var element = Pick(c.at.GetX(), c.at.GetY(), c.at.GetZ(), c.dimension);
    EXPECT_EQ(S_OK, draft->SetMPull(element));
    EXPECT_EQ(S_OK, draft->SetPOrnt(&c.orientation));
    draft->GetPullingDirection(d);
    const double sense = c.signed_ ? 1.0 : (d.GetX() * c.x + d.GetY() * c.y + d.GetZ() * c.z < 0 ? -1.0 : 1.0);
    EXPECT_NEAR(c.x, sense * d.GetX(), 1e-9);
    EXPECT_NEAR(c.y, sense * d.GetY(), 1e-9);
    EXPECT_NEAR(c.z, sense * d.GetZ(), 1e-9);
  }
  // The face reference is a child; another element takes its place.
  ZOVISpecObject_var top = Pick(5, 5, 10, 2);
  draft->SetMPull(top);
  ZOVIDescendants_var children(draft.get());
  EXPECT_GT(children->GetPosition(top.get()), 0);
  draft->SetMPull(ZOVISpecObject_var());
  EXPECT_EQ(0, children->GetPosition(top.get()));
}

TEST_F(AutoDraft, PartDefaultsAreSharedByEveryAutomaticDraft) {
  ZOVIPrtAutoDraft_var first = Make(3);
  double angle = 0;
  int mode = 0;
  first->GetDefaultMainAngle(angle);
  first->GetDefaultMode(mode);
  EXPECT_NEAR(5, angle, 1e-12);
  EXPECT_EQ(1, mode);
  const int two = 2;
  first->SetMode(&two);
  EXPECT_EQ(S_OK, first->StoreAsDefaults());
  ZOVIPrtAutoDraft_var second = Make(8);
  second->GetDefaultMainAngle(angle);
  EXPECT_NEAR(3, angle, 1e-12);
  EXPECT_EQ(S_OK, second->ApplyDefaults());
  second->GetMAng(angle);
  second->GetMode(mode);
  EXPECT_NEAR(3, angle, 1e-12);
  EXPECT_EQ(2, mode);
}

TEST_F(AutoDraft, FamilyAnswersOfTheHost) {
  ZOVListValZOVISpecObject_var faces;
  faces.Append(Pick(5, 0, 5, 2));
  faces.Append(Pick(10, 5, 5, 2));
  ZOVIPrtAutoDraft_var draft = Make(3, &faces);
  ASSERT_TRUE(draft != NULL_var);
  ZOVIMf3DBehavior_var behavior(draft.get());
  ASSERT_TRUE(behavior != NULL_var);
  EXPECT_EQ(E_FAIL, behavior->IsAShape());
  EXPECT_EQ(E_FAIL, behavior->IsADatum());

  // It modifies a feature; its faces are its B-rep specifications; it is not patterned.
  int type = -1;
  EXPECT_EQ(S_OK, ZOVIInputDescription_var(draft.get())->GetFeatureType(type));
  EXPECT_EQ(ZOVInputDescription_Modification, type);
  ZOVIShapeFeatureProperties_var properties(draft.get());
  auto* impl = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, impl);
  ZOVListValZOVISpecObject_var specs = impl->GiveMeYourBRepSpecifications();
  ASSERT_EQ(2, specs.Size());
  EXPECT_TRUE(specs[1] == faces[1]);
  EXPECT_TRUE(specs[2] == faces[2]);
  EXPECT_EQ(0, properties->CanBePatterned());

  // Face references shown; the angle, the pulling and the parting elements hidden.
  ZOVISpecObject_var pulling = Pick(5, 5, 10, 2);
  ASSERT_EQ(S_OK, draft->SetMPull(pulling));
  ZOVISpecObject_var parting = _part.Pad(_part.RectangleSketch(20, 0, 30, 10), 1);
  ASSERT_EQ(S_OK, draft->SetPElem(parting.get(), 0));
  ZOVIVogParm_var angle;
  ASSERT_EQ(S_OK, draft->GetMAngParameter(angle));
  ZOVISpecVisibleChild_var visible(draft.get());
  ASSERT_TRUE(visible != NULL_var);
  struct Row {
    ZOVBaseUnknown_var child;
    int code;
  };
  const Row rows[] = {{ZOVBaseUnknown_var(faces[1].get()), 1}, {ZOVBaseUnknown_var(angle.get()), 0},
                      {ZOVBaseUnknown_var(parting.get()), 0}, {ZOVBaseUnknown_var(_cube.get()), 1}};
  for (const Row& r : rows) {
    int code = -1;
    EXPECT_EQ(S_OK, visible->GetChildVisibility(0, r.child, code));
    EXPECT_EQ(r.code, code);
  }
  // The pulling element is a face reference, and shown as one.
  int code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(pulling.get()), code));
  EXPECT_EQ(1, code);
  code = -1;
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
  EXPECT_EQ(-1, code);
}
