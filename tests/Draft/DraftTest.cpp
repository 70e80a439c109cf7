// Drafts made by the part's factory on a 10 mm cube: its four sides turned about the bottom face,
// the solid narrowing along the pulling direction; and the direction of a copied draft.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ZOVBRepDecode.h"
#include "ZOVColAdapters.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVIDraft.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVIPrtDraft.h"
#include "ZOVIPrtMirrorMathDirection.h"
#include "DraftFixture.h"
#include "ZOVTopData.h"
#include "ZOVTopDraft.h"
#include "ZOVThrownKey.h"
// The factory's own draft creation (a local class of the factory module).
#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFDraft.h"

namespace {

using draftfix::DraftScene;
using draftfix::Frustum;
using draftfix::kPi;

// Drafts the sides of a 10 mm cube and compares the resulting solid, its parameters, its children
// and its error keys with values worked out by hand. Control mostly runs from a creation in the
// factory, through setters on the draft, to Volume, which updates the draft before it measures, so
// a change made just before is seen. Volume gives -1 when the update fails; tests that expect a
// failure therefore ask for the failure key and measure the body directly. Tests that update
// several drafts build a new scene for each, while those that only read settings share the
// fixture's cube. The last test leaves the features aside and runs the draft operator on the
// cube's body.
class DraftPart : public ::testing::Test, public DraftScene {};

}  // namespace

TEST_F(DraftPart, SidesNarrowAlongThePullingDirection) {
  // Frustum is checked against plain numbers before the cases rely on it. At 5 degrees the top
  // square is 10 - 20 tan 5 = 8.250 wide, and 10/3 * (100 + 68.066 + 82.502) = 835.228.
  EXPECT_NEAR(835.228, Frustum(5), 1e-3);
  EXPECT_NEAR(688.801, Frustum(10), 1e-3);
  struct Case {
    const char* name;
    double angle;
    double pulling[3];
    double volume;
  };
  // Pulled downwards, the top square grows to 11.750 and the volume to about 1185.18. The vector
  // of length 3 must give the same solid as the unit vector, since only its direction counts.
  const Case cases[] = {
      {"5 degrees up", 5, {0, 0, 1}, Frustum(5)},
      {"10 degrees up", 10, {0, 0, 1}, Frustum(10)},
      {"5 degrees down widens", 5, {0, 0, -1}, 10.0 / 3.0 * (100 + std::pow(10 + 20 * std::tan(5 * kPi / 180), 2) +
                                                               10 * (10 + 20 * std::tan(5 * kPi / 180)))},
      {"a pulling direction of any length", 5, {0, 0, 3}, Frustum(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A cube of its own for each case, so that none is built on a part which already holds the
    // draft of the case before.
    DraftScene scene;
    ZOVISpecObject_var draft = scene.Draft(c.angle, c.pulling, scene.Pick(5, 5, 0));
    ASSERT_TRUE(draft != NULL_var);
    EXPECT_NEAR(c.volume, Volume(draft), 1e-3);
    ZOVBody* body = padfix::BodyOut(draft);
    // The four sides are turned, not split or dropped, so the solid keeps the cube's six faces.
    EXPECT_EQ(6, padfix::Faces(body));
    std::vector<double> box = padfix::Box(body);
    // The last two entries are the z range: the height stays 10 while the sides lean.
    EXPECT_NEAR(10, box[5] - box[4], 1e-6);
  }
}

TEST_F(DraftPart, TheAngleChangesAndTheSidesFollowThePad) {
  const double up[3] = {0, 0, 1};
  ZOVISpecObject_var draft = Draft(5, up, Pick(5, 5, 0));
  ASSERT_NEAR(Frustum(5), Volume(draft), 1e-3);
  // The angle comes first, then the side it belongs to. The next Volume updates the draft, so the
  // new angle reaches the solid without a further call.
  ZOVIPrtDraft_var(draft.get())->SetAngle(10, 1);
  EXPECT_NEAR(Frustum(10), Volume(draft), 1e-3);
  double angle = 0;
  // Read through the other interface of the same draft, which must see the angle set through the
  // first.
  ZOVIDraft_var(draft.get())->GetAngle(angle);
  EXPECT_NEAR(10, angle, 1e-12);
}

TEST_F(DraftPart, TheDirectionOfAFaceOrAnEdge) {
  // No vector is given here; the direction comes from the element set on the next line, the top
  // face with its normal along +z.
  ZOVISpecObject_var draft = Draft(5, nullptr, Pick(5, 5, 0));
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(Pick(5, 5, 10), 1);
  EXPECT_NEAR(Frustum(5), Volume(draft), 1e-3);
  ZOVMathDirection d;
  ZOVIDraft_var(draft.get())->GetPullingDirection(d);
  EXPECT_NEAR(1, d.GetZ(), 1e-9);

  // A vertical edge: the draft narrows along the edge's own direction.
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(Pick(0, 0, 5, 1), 1);
  ZOVIDraft_var(draft.get())->GetPullingDirection(d);
  // Which way the edge runs is not fixed, so only the size of z is checked here and its sign picks
  // the expected volume below.
  EXPECT_NEAR(1, std::fabs(d.GetZ()), 1e-9);
  const double widened = 10.0 / 3.0 * (100 + std::pow(10 + 20 * std::tan(5 * kPi / 180), 2) +
                                       10 * (10 + 20 * std::tan(5 * kPi / 180)));
  // With the edge running up the solid narrows to 835.228; running down it widens to about
  // 1185.18.
  EXPECT_NEAR(d.GetZ() > 0 ? Frustum(5) : widened, Volume(draft), 1e-3);
}

TEST_F(DraftPart, AZeroPullingDirectionIsRefused) {
  const double zero[3] = {0, 0, 0};
  // The creation accepts the zero vector; the refusal comes with the update.
  ZOVISpecObject_var draft = Draft(5, zero, Pick(5, 5, 0));
  padfix::Failure f = padfix::UpdateFailure(draft);
  EXPECT_EQ("PrtDraftInp3", f.key);
  EXPECT_EQ(0x20003, f.id);
  // The refused draft still hands out the cube's 1000. The body is measured directly because the
  // scene's Volume would answer -1 after a failed update.
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(draft)), 1e-6);
  // A draft of one angle has no second side to make up.
  double second[3] = {9, 9, 9};
  EXPECT_EQ(E_FAIL, ZOVIPrtDraft_var(draft.get())->GetPullingDirection(2, second, 0));
  // Made with two sides, the second looks against the first: against nothing it looks along x.
  ZOVListValZOVISpecObject_var sides = Sides();
  // Called on the factory's own creation class, which here makes a draft with a second side to ask
  // for.
  ZOVISpecObject_var two = ZOVPrtFDraft().CreateDraft(ZOVIContainer_var(static_cast<ZOVIContainer*>(_part.Container())),
                                                      &sides, 0, nullptr, 0, ZOVISpecObject_var(), zero, Pick(5, 5, 0),
                                                      0, 5, 0, 0, 0, ZOVISpecObject_var());
  ASSERT_TRUE(two != NULL_var);
  ASSERT_EQ(S_OK, ZOVIPrtDraft_var(two.get())->GetPullingDirection(2, second, 0));
  // A zero vector has no opposite, so the second side falls back to the unit vector x.
  EXPECT_EQ(1, second[0]);
  EXPECT_EQ(0, second[1]);
  EXPECT_EQ(0, second[2]);
  // The usable second direction does not save the draft: the first one is still zero and the
  // update is refused with the same key.
  EXPECT_EQ("PrtDraftInp3", padfix::UpdateFailure(two).key);
}

TEST_F(DraftPart, TheSecondSideLooksAgainstTheFirstAsAUnitVector) {
  // The expected second side is the first vector negated and divided by its length: (3, 4, 0) has
  // length 5 and gives (-0.6, -0.8, 0). The zero vector cannot be divided and gives x.
  const struct {
    double d[3];
    double second[3];
  } cases[] = {{{0, 0, 1}, {0, 0, -1}}, {{0, 0, 2}, {0, 0, -1}}, {{3, 4, 0}, {-0.6, -0.8, 0}}, {{0, 0, 0}, {1, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d[0] << "," << c.d[1] << "," << c.d[2]);
    ZOVListValZOVISpecObject_var sides = Sides();
    // These drafts are read but not updated, so all the cases can stand on the fixture's cube.
    ZOVISpecObject_var two = ZOVPrtFDraft().CreateDraft(ZOVIContainer_var(static_cast<ZOVIContainer*>(_part.Container())),
                                                        &sides, 0, nullptr, 0, ZOVISpecObject_var(), c.d, Pick(5, 5, 0),
                                                        0, 5, 0, 0, 0, ZOVISpecObject_var());
    ASSERT_TRUE(two != NULL_var);
    // 9 is no component of any expected vector, so a value that was not written shows up.
    double second[3] = {9, 9, 9};
    ASSERT_EQ(S_OK, ZOVIPrtDraft_var(two.get())->GetPullingDirection(2, second, 0));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.second[i], second[i], 1e-12);
  }
}

TEST_F(DraftPart, ACopiedDraftTurnsItsDirection) {
  const double x[3] = {1, 0, 0};
  ZOVISpecObject_var draft = Draft(5, x, Pick(5, 5, 0));
  ZOVIPrtMirrorMathDirection_var copy(draft.get());
  ASSERT_TRUE(copy != NULL_var);
  // The identity leaves the direction alone, and 0 reports that nothing was turned.
  EXPECT_EQ(0, copy->TransformDirection(ZOVMathTransformation()));
  ZOVMathLine z(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  // A quarter turn about z takes x to y: (1, 0, 0) becomes (0, 1, 0), and 1 reports the change.
  EXPECT_EQ(1, copy->TransformDirection(ZOVMathTransformation::Rotation(z, kPi / 2)));
  ZOVMathDirection d;
  ZOVIDraft_var(draft.get())->GetPullingDirection(d);
  EXPECT_NEAR(1, d.GetY(), 1e-9);
  EXPECT_NEAR(0, d.GetX(), 1e-9);
  // A direction given by an element stays with it.
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(Pick(5, 5, 10), 1);
  // The same rotation that answered 1 above answers 0 now.
  EXPECT_EQ(0, copy->TransformDirection(ZOVMathTransformation::Rotation(z, kPi / 2)));
}

TEST_F(DraftPart, SharingAndMergingCarryTheUpgradeValues) {
  const double up[3] = {0, 0, 1};
  ZOVISpecObject_var draft = Draft(5, up, Pick(5, 5, 0));
  ZOVIPrtDraft_var part(draft.get());
  part->SetUpgradeValues(3, -1);
  ZOVIColSharable_var sharable(draft.get());
  ZOVIColMergeable_var mergeable(draft.get());
  ASSERT_TRUE(sharable != NULL_var);
  ASSERT_TRUE(mergeable != NULL_var);
  // Both directions of the exchange need a table; a null one is a failure.
  EXPECT_EQ(E_FAIL, sharable->FillMergeContextTable(nullptr));
  EXPECT_EQ(E_FAIL, mergeable->Merge(nullptr));

  ZOVIColMergeContextTable_var table = ZOVCreateColMergeContextTable();
  // The call takes the address of a pointer, so raw lends it the table's. The values are read back
  // through table, so they have to be written into the table passed in, not into another one put
  // in its place.
  ZOVIColMergeContextTable* raw = table.get();
  ASSERT_EQ(S_OK, sharable->FillMergeContextTable(&raw));
  ZOVUnicodeString side1, side2;
  ASSERT_EQ(S_OK, table->GetStringValue("PullDirUpgradeAttrSide1", side1));
  ASSERT_EQ(S_OK, table->GetStringValue("PullDirUpgradeAttrSide2", side2));
  // The table carries text, so the numbers 3 and -1 are expected in their written form.
  EXPECT_EQ(ZOVUnicodeString("3"), side1);
  EXPECT_EQ(ZOVUnicodeString("-1"), side2);

  struct Case {
    const char* name;
    const char* side1;  // null: not in the table
    const char* side2;
    int expected1, expected2;
  };
  // A value that is missing or is no number becomes -1. The sides are read separately: an
  // unreadable \"x\" on the first does not keep the 7 from the second.
  const Case cases[] = {{"the shared values", "3", "-1", 3, -1},
                        {"none in the table", nullptr, nullptr, -1, -1},
                        {"one unreadable", "x", "7", -1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No case expects 0, so an expected -1 must have been written by Merge and cannot be left
    // over.
    part->SetUpgradeValues(0, 0);
    // A new table for each case; in a shared one the keys of an earlier case would still be found
    // where none are expected.
    ZOVIColMergeContextTable_var merged = ZOVCreateColMergeContextTable();
    if (c.side1) merged->SetStringValue("PullDirUpgradeAttrSide1", c.side1);
    if (c.side2) merged->SetStringValue("PullDirUpgradeAttrSide2", c.side2);
    ASSERT_EQ(S_OK, mergeable->Merge(merged.get()));
    int v1 = 0, v2 = 0;
    part->GetUpgradeValues(v1, v2);
    EXPECT_EQ(c.expected1, v1);
    EXPECT_EQ(c.expected2, v2);
  }
}

TEST_F(DraftPart, SpecificationsAndChildrenOfTheDraft) {
  const double up[3] = {0, 0, 1};
  ZOVISpecObject_var bottom = Pick(5, 5, 0);
  ZOVISpecObject_var draft = Draft(5, up, bottom);
  ASSERT_GT(Volume(draft), 0);
  ZOVIPrtDraft_var part(draft.get());
  ZOVISpecObject_var top = Pick(5, 5, 10);
  part->SetPullingDirectionElement(top, 1);

  // The four sides, then the pulling face and the neutral face.
  ZOVIShapeFeatureProperties_var properties(draft.get());
  auto* impl = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, impl);
  ZOVListValZOVISpecObject_var specs = impl->GiveMeYourBRepSpecifications();
  ZOVListValZOVISpecObject_var faces;
  ZOVIDraft_var(draft.get())->GetFaces(faces);
  // The sizes are asserted before the lists are indexed, and indices count from 1: the sides take
  // 1 to 4, the pulling face 5 and the neutral face 6.
  ASSERT_EQ(4, faces.Size());
  ASSERT_EQ(6, specs.Size());
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(specs[i] == faces[i]) << i;
  EXPECT_TRUE(specs[5] == top);
  EXPECT_TRUE(specs[6] == bottom);

  // Children: face references shown, the angle and an element of another kind hidden.
  ZOVISpecObject_var other = _part.Pad(_part.RectangleSketch(20, 0, 30, 10), 1);
  // A pad like the cube, but given to the draft as its third element: it is hidden below while the
  // cube is shown, so being a pad does not decide.
  part->SetThirdElement(other);
  ZOVIVogParm_var angle;
  ASSERT_EQ(S_OK, part->GetAngleParm(angle, 1));
  ZOVISpecVisibleChild_var visible(draft.get());
  ASSERT_TRUE(visible != NULL_var);
  struct Row {
    const char* name;
    ZOVBaseUnknown_var child;
    HRESULT rc;
    int code;
  };
  const Row rows[] = {{"a side", ZOVBaseUnknown_var(faces[1].get()), S_OK, 1},
                      {"the neutral face", ZOVBaseUnknown_var(bottom.get()), S_OK, 1},
                      {"the angle", ZOVBaseUnknown_var(angle.get()), S_OK, 0},
                      {"the third element", ZOVBaseUnknown_var(other.get()), S_OK, 0},
                      {"any other feature", ZOVBaseUnknown_var(_cube.get()), S_OK, 1},
                      {"nothing", ZOVBaseUnknown_var(), E_FAIL, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Starts at -1 so that the row with no child can show the code untouched beside its E_FAIL.
    int code = -1;
    EXPECT_EQ(r.rc, visible->GetChildVisibility(0, r.child, code));
    EXPECT_EQ(r.code, code);
  }
  ZOVIMbiUpdateDataCollector_var collector(draft.get());
  ASSERT_TRUE(collector != NULL_var);
  EXPECT_EQ(ZOVMbiUpdateDataCollector_Analyze_Basic, collector->GetAnalyzeMode());
}

TEST_F(DraftPart, ChildrenOfADraftParameter) {
  // The three types are instantiated by name below, so their catalogue is opened in the container
  // first.
  ASSERT_EQ(S_OK, _part.Container()->OpenCatalog(ZOVPrtDraftCatalog, ""));
  for (const char* type : {"DraftParam", "LudDraftParam", "DraftSubDomain"}) {
    SCOPED_TRACE(type);
    ZOVISpecObject_var param = _part.Instanciate(type);
    ASSERT_TRUE(param != NULL_var);
    ZOVISpecVisibleChild_var visible(param.get());
    ASSERT_TRUE(visible != NULL_var);
    ZOVIVogParm_var angle = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(_part.Container()))->CreateAngle("A", 3);
    int code = -1;
    // Neither this face nor the angle has been attached to the parameter feature: the answer
    // depends on the child passed in.
    EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(Pick(5, 0, 5).get()), code));
    EXPECT_EQ(1, code);
    EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(angle.get()), code));
    EXPECT_EQ(0, code);
    // Back to -1, because the 0 of the call before would hide whether a failing call writes the
    // code.
    code = -1;
    EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
    EXPECT_EQ(-1, code);
  }
}

TEST(DraftForms, EveryCreationFormGivesADraftOfItsKind) {
  const double up[3] = {0, 0, 1};
  ZOVISpecObject_var none;
  using Make = std::function<ZOVISpecObject_var(DraftScene&, ZOVListValZOVISpecObject_var*)>;
  struct Form {
    const char* name;
    Make make;
    int angles;     // angle parameters made
    double volume;  // -1: not built (no neutral element)
  };
  // The lambdas hold up and none by reference. That works because they are called within this
  // test; a table that outlived it would need copies.
  const Form forms[] = {
      {"with a draft mode",
       [&](DraftScene& s, ZOVListValZOVISpecObject_var* f) {
         return s._part.PartFactory()->CreateDraft(0, f, 0, nullptr, 0, none, up, s.Pick(5, 5, 0), 0, 5, 0, 0);
       },
       2, Frustum(5)},
      {"one angle, placed",
       [&](DraftScene& s, ZOVListValZOVISpecObject_var* f) {
         return s._part.PartFactory()->CreateDraft(f, 0, none, 0, none, up, s.Pick(5, 5, 0), 0, 5, 0);
       },
       1, Frustum(5)},
      {"one angle, no neutral",
       [&](DraftScene& s, ZOVListValZOVISpecObject_var* f) {
         // Without a neutral element the draft is still created, placed and given its bounded
         // angle; the lack is reported by the update alone.
         return s._part.PartFactory()->CreateDraft(f, 0, none, 0, none, up, nullptr, 0, 5.0);
       },
       1, -1},
      {"in the solid's context",
       [&](DraftScene& s, ZOVListValZOVISpecObject_var* f) {
         // Drafted at 10 degrees instead of 5, so its volume, 688.801, differs from that of the
         // other forms.
         return s._part.PartFactory()->CreateVolumeDraft(f, 0, none, 0, none, up, s.Pick(5, 5, 0), 0, 10, 0, 0, none);
       },
       1, Frustum(10)},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    DraftScene scene;
    ZOVISpecObject_var draft = scene.OnSides(f.make);
    ASSERT_TRUE(draft != NULL_var);
    ZOVIPrtDraft_var part(draft.get());
    ZOVIVogParm_var first, second;
    EXPECT_EQ(S_OK, part->GetAngleParm(first, 1));
    // Asking a draft of one angle for its second is a failure, not an empty success.
    EXPECT_EQ(f.angles == 2 ? S_OK : E_FAIL, part->GetAngleParm(second, 2));
    ASSERT_TRUE(first != NULL_var);
    // The angles are the draft's own parameters, named for their side.
    EXPECT_EQ(ZOVUnicodeString("DraftAngle"), first->GetName());
    if (f.angles == 2) {
      ASSERT_TRUE(second != NULL_var);
      EXPECT_EQ(ZOVUnicodeString("DraftAngle2"), second->GetName());
    }
    // Every form bounds its angle to -90 to 90 degrees.
    ZOVIParmManipulator_var m = first->GetManipulator();
    ASSERT_TRUE(m != NULL_var);
    double lower = 0, upper = 0;
    int lowerKind = 0, upperKind = 0;
    // The kinds of the two bounds are fetched because the call demands them; the limits alone are
    // compared.
    m->GetBounds(lower, lowerKind, upper, upperKind);
    EXPECT_NEAR(-90, lower, 1e-12);
    EXPECT_NEAR(90, upper, 1e-12);
    EXPECT_TRUE(draft->GetFather() != NULL_var);
    if (f.volume < 0)
      EXPECT_EQ("PrtInp10", padfix::UpdateFailure(draft).key);
    else
      EXPECT_NEAR(f.volume, DraftScene::Volume(draft), 1e-3);
  }
}

TEST_F(DraftPart, TheDraftModeDecidesTheForm) {
  ZOVIPrtFactory_var factory = _part.PartFactory();
  ZOVListValZOVISpecObject_var sides = Sides();
  const double up[3] = {0, 0, 1};
  struct Case {
    int mode, form, formSwitch, expected;
  };
  // Form 0 becomes 3 when the switch is 1 and stays 0 when it is 0. A form of 2 is kept in mode 0,
  // but mode 1 gives 0 whatever form was passed.
  const Case cases[] = {{0, 0, 1, 3}, {0, 0, 0, 0}, {0, 2, 1, 2}, {1, 2, 1, 0}};
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: mode 1, form 2, switch 1 reads as
    // 121.
    SCOPED_TRACE(c.mode * 100 + c.form * 10 + c.formSwitch);
    ZOVISpecObject_var draft = factory->CreateDraft(c.mode, &sides, 0, nullptr, 0, ZOVISpecObject_var(), up,
                                                    Pick(5, 5, 0), c.form, 5, 0, c.formSwitch);
    ASSERT_TRUE(draft != NULL_var);
    EXPECT_EQ(c.expected, ZOVIPrtDraft_var(draft.get())->GetDraftForm(1));
  }
}

TEST_F(DraftPart, DefaultDraftsAndWhereTheyGo) {
  ZOVIPrtFactory_var factory = _part.PartFactory();
  ZOVIPrtPrivateFactory_var privateFactory(static_cast<ZOVIContainer*>(_part.Container()));
  // Placed in the part, or (private default) left out of it; all at 5 degrees on both sides.
  struct Case {
    const char* name;
    ZOVISpecObject_var draft;
    bool placed;
  };
  // Both drafts are made before the loop starts, so they exist side by side in the part's
  // container while each is checked.
  const Case cases[] = {{"the default", factory->CreateDraftDefault(), true},
                        {"the private default", privateFactory->CreateDraftDefault(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.draft != NULL_var);
    // A draft left out of the part has no father, which is how placing is told here.
    EXPECT_EQ(c.placed, c.draft->GetFather() != NULL_var);
    ZOVIPrtDraft_var part(c.draft.get());
    EXPECT_NEAR(5, part->GetAngle(1), 1e-12);
    EXPECT_NEAR(5, part->GetAngle(2), 1e-12);
    ZOVListValZOVISpecObject_var faces;
    part->GetElementList(faces);
    EXPECT_EQ(0, faces.Size());
    // Nothing to draft: the update says so and leaves the part as it was.
    if (c.placed) {
      // PrtInp1 answers an empty face list; faces without a neutral element answer PrtInp10
      // instead.
      EXPECT_EQ("PrtInp1", padfix::UpdateFailure(c.draft).key);
    }
  }
  // The draft with two angles of the private factory: both forms 1, a tenth of the scale as length,
  // no manipulator.
  ZOVISpecObject_var twoAngles = privateFactory->CreateDraft();
  ASSERT_TRUE(twoAngles != NULL_var);
  ZOVIPrtDraft_var part(twoAngles.get());
  EXPECT_EQ(1, part->GetDraftForm(1));
  EXPECT_EQ(1, part->GetDraftForm(2));
  EXPECT_NEAR(5, part->GetAngle(2), 1e-12);
  ZOVIVogParm_var angle, length;
  ASSERT_EQ(S_OK, part->GetAngleParm(angle, 1));
  // Without a manipulator there are no bounds to ask for, unlike the angles of the public
  // factory's forms, which are held between -90 and 90.
  EXPECT_TRUE(angle->GetManipulator() == NULL_var);
  ASSERT_EQ(S_OK, part->GetLengthParm(length));
  EXPECT_NEAR(0.1, ZOVIParmAsStored_var(length.get())->ValueStored(), 1e-12);
  EXPECT_TRUE(length->GetManipulator() == NULL_var);
  ZOVISpecAttrAccess_var access(twoAngles.get());
  int third = 0, fourth = 0;
  // These two options are read straight from the feature's attributes by key. Both variables start
  // at 0, so 3 and 1 must come from there.
  access->GetIntegerValue(ZOVKeySetPym::GetKeyDraftThirdOption(), third);
  access->GetIntegerValue(ZOVKeySetPym::GetKeyDraftFourthOption(), fourth);
  EXPECT_EQ(3, third);
  EXPECT_EQ(1, fourth);
}

// The draft operator turns each face about the plane it was given with: the front and back about
// the bottom, the left and right about the top (sections 10 - 2z tan A deep, 10 + 2(10 - z) tan A
// wide); a face given twice is refused.
TEST_F(DraftPart, TheOperatorTurnsFacesAboutTheirOwnPlanes) {
  ZOVBody* body = padfix::BodyOut(_cube);
  auto faces = [&](std::initializer_list<ZOVMathPoint> iPoints) {
    ZOVListPtrZOVFace list;
    // The operator works on the cells of the body itself, not on references to them. A point whose
    // nearest cell were no face would put a null into the list.
    for (const ZOVMathPoint& p : iPoints) list.Append(dynamic_cast<ZOVFace*>(ZOVMfFindNearestCell(body, p, 2)));
    return list;
  };
  const ZOVListPtrZOVFace frontBack = faces({{5, 0, 5}, {5, 10, 5}}), sides = faces({{0, 5, 5}, {10, 5, 5}});
  // The width lost for each millimetre of height, both sides together: 2 tan 5 = 0.17498.
  const double a = 2 * std::tan(5 * kPi / 180);
  auto section = [&](double z) { return (10 - a * z) * (10 + a * (10 - z)); };
  // The section is quadratic in z, so Simpson's rule is exact: 10/6 * (117.498 + 4 * 99.235 +
  // 82.502) = 994.897.
  const double mixed = 10.0 / 6 * (section(0) + 4 * section(5) + section(10));
  for (bool twice : {false, true}) {
    SCOPED_TRACE(twice ? "a face twice" : "two planes");
    // Declared before the operator that receives its address, so it is destroyed after it.
    ZOVTopData data;
    std::unique_ptr<ZOVTopDraft> op(ZOVCreateTopDraft(_part.Factory(), &data, body));
    ASSERT_TRUE(op != nullptr);
    op->SetFaces(frontBack);
    op->SetNeutralPlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)));
    // These faces bring their own plane, z = 10, while those of SetFaces use the neutral plane z =
    // 0. In the second round the front and back would have to turn about both.
    op->AddFaces(twice ? frontBack : sides, ZOVMathPlane(ZOVMathPoint(0, 0, 10), ZOVMathVector(0, 0, 1)));
    op->SetPullingDirection(ZOVMathVector(0, 0, 1));
    op->SetAngle(5);
    if (twice) {
      // The calls that set the operator up accept the repeated faces; the key is thrown by Run,
      // which is why Run alone is wrapped.
      EXPECT_EQ("TopOpInDraftBadInput", ThrownKey([&] { op->Run(); }));
      continue;
    }
    op->Run();
    ASSERT_TRUE(padfix::IsValidSolid(op->GetResult()));
    EXPECT_NEAR(mixed, padfix::Volume(op->GetResult()), 1e-3);
    EXPECT_EQ(6, padfix::Faces(op->GetResult()));
  }
}
