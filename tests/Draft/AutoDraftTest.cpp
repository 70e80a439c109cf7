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

// Builds a 10 mm cube in a fresh part for a test and checks an automatic draft that the private
// factory makes there. SetUp must update the cube first, because Pick finds faces, edges and
// vertices by points on its body; when that update fails the test body does not run. Make returns
// the draft through its own interface, and the tests then set values on it and read them back. The
// drafts are not updated here, so no drafted solid is compared: what counts is the stored
// specification, the computed direction and the answers given to the host.
class AutoDraft : public ::testing::Test {
 protected:
  // Declared before _cube, so it is destroyed after it: the handle to the cube is dropped while
  // the part still exists.
  padfix::PadPart _part;
  ZOVISpecObject_var _cube;
  void SetUp() override {
    _cube = _part.Pad(_part.RectangleSketch(0, 0, 10, 10), 10);
    ASSERT_EQ("", padfix::UpdateFailure(_cube).key);
  }
  // Without iFaces the draft is created with no face list, which is enough for the tests of
  // direction and defaults. A caller that relies on the result checks it against NULL_var first.
  ZOVIPrtAutoDraft_var Make(double iAngle, const ZOVListValZOVISpecObject_var* iFaces = nullptr) {
    ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(_part.Container()));
    ZOVISpecObject_var draft = factory->CreateAutoDraft(iFaces, iAngle, 7, ZOVISpecObject_var(), ZOVISpecObject_var());
    return ZOVIPrtAutoDraft_var(draft.get());
  }
  // A point on an edge also lies on its neighbouring faces, so iDimension decides what is found: 2
  // a face, 1 an edge, 0 a vertex. (5, 0, 10) with 1 gives the top's front edge.
  ZOVISpecObject_var Pick(double x, double y, double z, int iDimension) {
    return ZOVMfCreateBRepNearPoint(_cube, ZOVMathPoint(x, y, z), iDimension);
  }
};

}  // namespace

TEST_F(AutoDraft, CreationGivesTheFacesTheAngleAndTheModes) {
  ZOVListValZOVISpecObject_var faces;
  faces.Append(Pick(5, 0, 5, 2));
  // An empty entry between two real faces: the draft must hold 2 of the 3 entries, so it is
  // dropped and leaves no gap.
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
  // Both start at 0, so the 1 expected of each has to come from its getter.
  int mode = 0, orientation = 0;
  draft->GetMode(mode);
  draft->GetPOrnt(orientation);
  EXPECT_EQ(1, mode);
  EXPECT_EQ(1, orientation);
  const int same = 1;
  // Setting the mode the draft already has is answered by 1 instead of S_OK.
  EXPECT_EQ(1, draft->SetMode(&same));
  EXPECT_EQ(S_OK, draft->RemoveFSurf(held[1]));
  // Emptied first, so the count of 1 below is the draft's present list whether the getter replaces
  // the content or appends to it.
  held.RemoveAll();
  draft->GetFSurf(held);
  EXPECT_EQ(1, held.Size());
}

TEST_F(AutoDraft, ThePullingDirectionOfAFaceOrAnEdge) {
  ZOVIPrtAutoDraft_var draft = Make(5);
  ZOVMathDirection d;
  // With no pulling element set yet, the direction read is x.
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
    // Set again in each round because one draft serves all the cases: the reversed case leaves -1
    // behind, which would turn the side face's normal to -x.
    EXPECT_EQ(S_OK, draft->SetPOrnt(&c.orientation));
    draft->GetPullingDirection(d);
    // An edge may run either way, so its result is turned to the expected side first: (0, 0, -1)
    // against (0, 0, 1) has the product -1, and sense * z is 1 again. A face keeps sense 1, so a
    // wrong sign still fails.
    const double sense = c.signed_ ? 1.0 : (d.GetX() * c.x + d.GetY() * c.y + d.GetZ() * c.z < 0 ? -1.0 : 1.0);
    EXPECT_NEAR(c.x, sense * d.GetX(), 1e-9);
    EXPECT_NEAR(c.y, sense * d.GetY(), 1e-9);
    EXPECT_NEAR(c.z, sense * d.GetZ(), 1e-9);
  }
  // The face reference is a child; another element takes its place.
  ZOVISpecObject_var top = Pick(5, 5, 10, 2);
  draft->SetMPull(top);
  ZOVIDescendants_var children(draft.get());
  // Positions count from 1; 0 means that the element is not a child.
  EXPECT_GT(children->GetPosition(top.get()), 0);
  draft->SetMPull(ZOVISpecObject_var());
  EXPECT_EQ(0, children->GetPosition(top.get()));
}

// The direction comes from the element's own body: a face's normal out of the material at the face's
// inner point, an edge's tangent in the middle of its range, unit vectors; an element with neither
// leaves the vector as it was.
TEST_F(AutoDraft, ThePullingDirectionOfPlanarAndCylindricalFacesAndOfLineAndCircleEdges) {
  // A disc of radius 4 about the origin, padded to 6, is a cylinder about the z axis. It stands in
  // another part than the draft, so the direction has to be found from the element alone.
  padfix::PadPart round;
  ZOVISketch_var disc = round.Sketch();
  padfix::Circle(disc, 0, 0, 4);
  ZOVISpecObject_var cylinder = round.Pad(disc, 6);
  ASSERT_EQ("", padfix::UpdateFailure(cylinder).key);
  ZOVIPrtAutoDraft_var draft = Make(5);
  // Fixed compares with a known vector, Radial and Tangent with the radius at the point where the
  // direction is taken, and None expects a failure.
  enum Expect { Fixed, Radial, Tangent, None };
  const struct {
    const char* name;
    ZOVISpecObject_var element;
    Expect expect;
    ZOVMathVector direction;  // Fixed: the vector; a line edge: up to its sense
    bool signed_;
  } cases[] = {
      {"the top face", Pick(5, 5, 10, 2), Fixed, ZOVMathVector(0, 0, 1), true},
      {"the bottom face", Pick(5, 5, 0, 2), Fixed, ZOVMathVector(0, 0, -1), true},
      {"the side face y = 0", Pick(5, 0, 5, 2), Fixed, ZOVMathVector(0, -1, 0), true},
      {"the cylindrical face", ZOVMfCreateBRepNearPoint(cylinder, ZOVMathPoint(0, -4, 3), 2), Radial,
       ZOVMathVector(), true},
      {"a vertical line edge", Pick(10, 10, 5, 1), Fixed, ZOVMathVector(0, 0, 1), false},
      {"a horizontal line edge", Pick(5, 0, 10, 1), Fixed, ZOVMathVector(1, 0, 0), false},
      {"the top circle edge", ZOVMfCreateBRepNearPoint(cylinder, ZOVMathPoint(0, 4, 6), 1), Tangent, ZOVMathVector(),
       false},
      {"a vertex", Pick(0, 0, 0, 0), None, ZOVMathVector(), false},
      {"no element", ZOVISpecObject_var(), None, ZOVMathVector(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var element = c.element;
    // Recognisable start values: after a failure they must still be there, compared with tolerance
    // 0.
    ZOVMathVector v(7, 8, 9);
    const HRESULT rc = draft->ComputePullingDirection(element, v);
    if (c.expect == None) {
      EXPECT_EQ(E_FAIL, rc);
      EXPECT_NEAR(7, v.GetX(), 0);
      EXPECT_NEAR(9, v.GetZ(), 0);
      continue;
    }
    ASSERT_EQ(S_OK, rc);
    EXPECT_NEAR(1, v.Norm(), 1e-12);
    if (c.expect == Fixed) {
      // Both are unit vectors, so a product of 1 means the same direction. Only the unsigned line
      // edges may come out at -1 and be turned round.
      const double sense = c.signed_ || v * c.direction >= 0 ? 1.0 : -1.0;
      EXPECT_NEAR(1, sense * (v * c.direction), 1e-9);
      continue;
    }
    // The cylinder's own cell gives the point the direction belongs to.
    ZOVListPtrZOVCell cells;
    ASSERT_TRUE(SUCCEEDED(ZOVBRepDecode(element.get(), nullptr, cells)));
    ASSERT_EQ(1, cells.Size());
    ZOVCell* cell = nullptr;
    for (ZOVCell* each : cells) cell = each;
    ZOVMathPoint at;
    if (auto* face = dynamic_cast<ZOVFace*>(cell)) {
      ASSERT_TRUE(SUCCEEDED(face->GetInnerPoint(at)));
    } else {
      auto* edge = dynamic_cast<ZOVEdge*>(cell);
      ASSERT_TRUE(edge);
      ZOVCrvParam a, b;
      edge->GetVerticesParams(a, b);
      // Normal and tangent change along a round cell, so the point must be the one the direction
      // was taken at: here the middle of the edge's parameter range.
      at = edge->EvalPoint(ZOVCrvParam(0.5 * (a.GetParam() + b.GetParam())));
    }
    // The cells are released after their last use; from here on only the copied point is needed.
    for (ZOVCell* each : cells) each->Release();
    // The axis is z through the origin, so dropping the height leaves the radius vector, 4 long.
    // At (0, -4, 3) it is (0, -4, 0), and the outward normal (0, -1, 0) gives 4 / 4 = 1.
    const ZOVMathVector radius(at.GetX(), at.GetY(), 0);
    EXPECT_NEAR(4, radius.Norm(), 1e-6);
    EXPECT_NEAR(0, v.GetZ(), 1e-9);
    if (c.expect == Radial)
      EXPECT_NEAR(1, v * radius / 4, 1e-9) << "out of the cylinder";
    else
      EXPECT_NEAR(0, v * radius / 4, 1e-9) << "along the circle";
  }
}

TEST_F(AutoDraft, PartDefaultsAreSharedByEveryAutomaticDraft) {
  ZOVIPrtAutoDraft_var first = Make(3);
  double angle = 0;
  int mode = 0;
  first->GetDefaultMainAngle(angle);
  first->GetDefaultMode(mode);
  // A new part starts with 5 degrees and mode 1; the draft's own angle of 3 does not count until
  // it is stored.
  EXPECT_NEAR(5, angle, 1e-12);
  EXPECT_EQ(1, mode);
  const int two = 2;
  first->SetMode(&two);
  EXPECT_EQ(S_OK, first->StoreAsDefaults());
  ZOVIPrtAutoDraft_var second = Make(8);
  second->GetDefaultMainAngle(angle);
  EXPECT_NEAR(3, angle, 1e-12);
  // The second draft was made with 8 degrees and takes the stored 3 degrees and mode 2 only now,
  // when asked to.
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
  // The list of B-rep specifications is asked of the adapter class behind the interface, hence the
  // cast and the check for null.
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
  // The parting pad and the cube are both pads, yet one is hidden and the other shown: the part an
  // element plays in the draft decides, not its type.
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
  // No child at all is a failure, and the code passed in stays as it was.
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
  EXPECT_EQ(-1, code);
}
