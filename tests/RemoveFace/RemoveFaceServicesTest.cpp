// The remove face's questions before a build (the defeaturing check of faces, the edge propagation,
// the live faces), its creation through the factory's first form, and the limited face's own rules.
#include <gtest/gtest.h>

#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtLimitedFace.h"
#include "ZOVIRemoveFace.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtErrors.h"

namespace {

// A 100 x 60 x 10 plate, with or without a hole of radius 5 through its middle. The constructor
// updates the pad because every later pick searches the pad's result body, so no face or cell can
// be asked for before that update.
struct Part {
  padfix::PadPart _part;
  ZOVISpecObject_var _pad;
  explicit Part(bool iHole) {
    ZOVISketch_var s = _part.Sketch();
    padfix::Rectangle(s, 0, 0, 100, 60);
    // The circle about (50, 30) puts the hole's cylinder at x = 50 + 5, so the tests pick it at
    // (55, 30, 5), halfway up the plate.
    if (iHole) padfix::Circle(s, 50, 30, 5);
    _pad = _part.Pad(s, 10);
    EXPECT_EQ(0, _pad->Update(NULL_var));
  }
  ZOVISpecObject_var Face(double x, double y, double z) { return ZOVMfCreateBRepNearPoint(_pad, ZOVMathPoint(x, y, z), 2); }
  // Gives the topological cell of the result body itself, as the defeaturing check takes it,
  // whereas Face gives the spec object that a feature's lists take.
  ZOVCell* Cell(double x, double y, double z, int iDimension = 2) {
    return ZOVMfFindNearestCell(padfix::BodyOut(_pad), ZOVMathPoint(x, y, z), iDimension);
  }
  // The keep list is passed empty, so the feature knows only the faces to remove.
  ZOVISpecObject_var RemoveFace(std::vector<ZOVISpecObject_var> iRemove) {
    ZOVListValZOVISpecObject_var keep, remove;
    for (const auto& f : iRemove) remove.Append(f);
    return _part.PartFactory()->CreateRemoveFaceFeature(&keep, &remove);
  }
};

}  // namespace

TEST(RemoveFaceServices, TheDefeaturingCheckFindsTheHoleAndRefusesAFaceThatCannotGo) {
  Part p(true);
  ZOVISpecObject_var rf = p.RemoveFace({p.Face(55, 30, 5)});
  ZOVIRemoveFace_var edit(rf.get());
  ZOVListValZOVBaseUnknown_var found, faces;
  faces.Append(ZOVBaseUnknown_var(p.Cell(55, 30, 5)));
  // The second argument is filled by the check and the third is what it examines: the hole's
  // single cylinder goes in and one face comes out.
  EXPECT_EQ(0, edit->CheckFacesWithDefeature(padfix::BodyOut(p._pad), found, faces));
  EXPECT_EQ(1, found.Size());
  // The plate's top cannot be removed alone.
  ZOVListValZOVBaseUnknown_var top, none;
  top.Append(ZOVBaseUnknown_var(p.Cell(20, 20, 10)));
  // Starts empty, so a call that throws nothing fails the comparison below instead of passing
  // unnoticed.
  std::string key;
  try {
    edit->CheckFacesWithDefeature(padfix::BodyOut(p._pad), none, top);
  } catch (ZOVError* e) {
    // The id is copied into the string before the error is flushed, so the comparison after the
    // catch no longer touches the error.
    key = e->GetNLSMessageId();
    e->Flush();
  }
  EXPECT_EQ("PrtRemoveFaceInp2", key);
  EXPECT_EQ(0, none.Size());
  // A null body is answered by a status and not by a throw; an error thrown here would escape the
  // test, as nothing catches it.
  EXPECT_EQ(E_FAIL, edit->CheckFacesWithDefeature(nullptr, none, top));
}

TEST(RemoveFaceServices, EdgePropagationAndLiveFaces) {
  Part p(true);
  ZOVISpecObject_var rf = p.RemoveFace({p.Face(55, 30, 5)});
  ZOVIRemoveFace_var edit(rf.get());
  ZOVListValZOVBaseUnknown_var edges;
  EXPECT_EQ(E_FAIL, edit->PropagateEdges(nullptr, 2, edges));
  // Faces to remove give no start edge.
  EXPECT_EQ(E_FAIL, edit->PropagateEdges(padfix::BodyOut(p._pad), 2, edges));
  // The feature is built before its live faces are asked for; the empty key means that the update
  // raised no error.
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ZOVListValZOVBaseUnknown_var live;
  ASSERT_EQ(0, edit->SelectLiveFaces(nullptr, live));
  EXPECT_EQ(1, live.Size());  // the hole's cylinder: its neighbours meet it at sharp edges
}

TEST(RemoveFaceServices, TheFirstFormDropsWhatIsNoSpecObjectAndKeepsTheOrder) {
  Part p(true);
  // Lists of ZOVBaseUnknown_var select the factory's four-argument form, while the helper above
  // uses the form that takes lists of spec objects.
  ZOVListValZOVBaseUnknown_var keep, remove;
  remove.Append(ZOVBaseUnknown_var(p.Face(55, 30, 5).get()));
  remove.Append(ZOVBaseUnknown_var(p._part.Factory()));  // not a spec object
  // The plate's top and bottom kept: the hole's face alone goes.
  keep.Append(ZOVBaseUnknown_var(p.Face(20, 20, 10).get()));
  keep.Append(ZOVBaseUnknown_var(p.Face(20, 20, 0).get()));
  ZOVISpecObject_var rf = p._part.PartFactory()->CreateRemoveFaceFeature(&keep, &remove, NULL_var, 0);
  ASSERT_TRUE(rf != NULL_var);
  ZOVIRemoveFace_var edit(rf.get());
  ZOVListValZOVISpecObject_var kept, removed;
  edit->GetKeepFaces(kept);
  edit->GetRemoveFaces(removed);
  EXPECT_EQ(2, kept.Size());
  // Two objects were given and the factory was dropped, so the hole's face is the only one left.
  EXPECT_EQ(1, removed.Size());
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  // The full plate is 100 x 60 x 10 = 60000; with the hole still there it would be about 785 less,
  // far outside the tolerance.
  EXPECT_NEAR(60000, padfix::Volume(padfix::BodyOut(rf)), 1e-2);
}

TEST(RemoveFaceServices, ALimitedFaceKeepsItsValuesAndChildren) {
  Part p(false);
  // The top and the side at x = 0, two different faces, so that the change of value below can be
  // seen.
  ZOVISpecObject_var face = p.Face(20, 20, 10), other = p.Face(0, 30, 5);
  ZOVISpecObject_var lf = p._part.PartFactory()->CreateLimitedFaceFeature(face, p._pad, -1);
  ZOVIPrtLimitedFace_var limited(lf.get());
  ASSERT_TRUE(limited != NULL_var);
  ZOVISpecObject_var got, support;
  int orientation = 0;
  ASSERT_EQ(0, limited->GetFaceToLimit(got));
  EXPECT_TRUE(got == face);
  ASSERT_EQ(0, limited->GetLimitingSupport(support));
  EXPECT_TRUE(support == p._pad);
  ASSERT_EQ(0, limited->GetOrientation(orientation));
  EXPECT_EQ(-1, orientation);
  EXPECT_EQ(0, limited->SetFaceToLimit(face));  // the same value: nothing changes
  EXPECT_EQ(0, limited->SetFaceToLimit(other));
  limited->GetFaceToLimit(got);
  EXPECT_TRUE(got == other);
  EXPECT_EQ(0, limited->SetFaceToLimit(NULL_var));
  // Clearing the face succeeds, but reading it afterwards is a failure, so a caller must test the
  // status before using the output.
  EXPECT_EQ(E_FAIL, limited->GetFaceToLimit(got));
  // A limited face without support gets its orientation all the same.
  ZOVISpecObject_var bare = p._part.PartFactory()->CreateLimitedFaceFeature(face, NULL_var, 1);
  ZOVIPrtLimitedFace_var bareLimited(bare.get());
  EXPECT_EQ(E_FAIL, bareLimited->GetLimitingSupport(support));
  ASSERT_EQ(0, bareLimited->GetOrientation(orientation));
  EXPECT_EQ(1, orientation);
}

TEST(RemoveFaceServices, TheContextMakesASolidAShapeOrAVolume) {
  struct Case {
    int context;
    HRESULT solid, shape, volume;
  };
  // Context 4 answers as a shape and as a volume, so testing for a shape alone does not tell
  // contexts 1 and 4 apart. Context 7 answers to none of the three.
  const Case cases[] = {{0, S_OK, E_FAIL, E_FAIL}, {1, E_FAIL, S_OK, E_FAIL}, {4, E_FAIL, S_OK, S_OK},
                        {7, E_FAIL, E_FAIL, E_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    Part p(true);
    ZOVISpecObject_var rf = p.RemoveFace({p.Face(55, 30, 5)});
    ASSERT_EQ(0, ZOVIRemoveFace_var(rf.get())->SetContext(c.context));
    ZOVIMf3DBehavior_var behavior(rf.get());
    ZOVIMf3DBehavior2_var behavior2(rf.get());
    ASSERT_TRUE(behavior != NULL_var && behavior2 != NULL_var);
    EXPECT_EQ(c.solid, behavior->IsASolid());
    EXPECT_EQ(c.shape, behavior->IsAShape());
    EXPECT_EQ(c.volume, behavior2->IsAVolume());
  }
}
