// The trim between two bodies: faces removed and kept, operator reuse, preview and errors.
#include "BooleanFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVDynBooleanTrim.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtTrimFactory.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVITrim.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtSwitches.h"

using boolfix::BooleanPart;

namespace {
const double kTol = 1e-6;

// Fixture for the trims of the part's main body with _bodyB. The volumes expected below follow
// from the two cubes of TwoCubes: 1000 each with 125 in common, so the union has 1000 + 1000 - 125
// = 1875, and each cube has 875 outside the other.
class Trim : public BooleanPart {
 protected:
  ZOVIPrtTrimFactory_var TrimFactory() { return ZOVIPrtTrimFactory_var(static_cast<ZOVIContainer*>(_part.Container())); }
  // The face of the feature's result nearest the point.
  static ZOVISpecObject_var Face(const ZOVISpecObject_var& iFeature, double x, double y, double z) {
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(x, y, z), 2);
    // EXPECT and not ASSERT, because the fatal form returns without a value and so does not
    // compile in a function that returns one. A face not found is reported and still handed on as
    // null.
    EXPECT_TRUE(face != NULL_var);
    return face;
  }
  // A list left out goes to the factory as a null pointer, so MakeTrim() alone gives the plain
  // union of both bodies.
  ZOVISpecObject_var MakeTrim(ZOVListValZOVISpecObject_var* iRemove = nullptr, ZOVListValZOVISpecObject_var* iKeep = nullptr) {
    return TrimFactory()->CreateTrim(MainBody(), _bodyB, iRemove, iKeep, nullptr, nullptr, nullptr, nullptr);
  }
  // The record the trim's operator manager keeps from its last build, or null while there is none.
  // The tests compare its address before and after an update to tell whether the operator was
  // kept.
  static ZOVPrtOpMngmentResult* KeptRecord(const ZOVISpecObject_var& iTrim) {
    ZOVIPrtManageFeatBuild_var build(iTrim.get());
    ZOVPrtOperatorManager* manager = build ? build->GetOperatorManager() : nullptr;
    return manager ? manager->GetReferenceResult() : nullptr;
  }
};
}  // namespace

// Each listed face takes out the cell it bounds. x = 15 bounds the part of B outside A, which
// leaves 1875 - 875 = 1000, the cube A with its 6 faces. x = 0 then takes the part of A outside B,
// which leaves the common 125. Repeating a face changes nothing.
TEST_F(Trim, FacesToRemoveTakeOutTheCellsTheyBoundOnTheirMaterialSide) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> removeOnB, removeOnA;
    double volume;
    int faces;
  };
  const Case cases[] = {
      {"no face: the union", {}, {}, 1875, 12},
      {"B's face x = 15", {{15, 10, 10}}, {}, 1000, 6},
      {"and A's face x = 0", {{15, 10, 10}}, {{0, 5, 5}}, 125, 6},
      {"B's face listed again and again", std::vector<std::vector<double>>(40, {15, 10, 10}), {}, 1000, 6},
      {"and A's face twice", {{15, 10, 10}, {15, 10, 10}}, {{0, 5, 5}, {0, 5, 5}}, 125, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A scene of its own for each case, so that no trim or edited body of one case reaches the
    // next.
    boolfix::Scene s;
    s.TwoCubes();
    ZOVListValZOVISpecObject_var remove;
    for (const auto& p : c.removeOnB) remove.Append(Face(s._b, p[0], p[1], p[2]));
    for (const auto& p : c.removeOnA) remove.Append(Face(s._a, p[0], p[1], p[2]));
    ZOVIPrtTrimFactory_var f(static_cast<ZOVIContainer*>(s._part.Container()));
    // The first case passes an empty list, not a null one, and must still give the union.
    ZOVISpecObject_var trim = f->CreateTrim(s.MainBody(), s._bodyB, &remove, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(trim != NULL_var);
    ASSERT_EQ("", boolfix::Scene::Update(trim));
    ZOVBody* body = padfix::BodyOut(trim);
    EXPECT_NEAR(c.volume, padfix::Volume(body), kTol);
    EXPECT_EQ(c.faces, padfix::Faces(body));
    EXPECT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(1, body->GetNbDomains());
  }
}

TEST_F(Trim, AFaceToKeepBringsItsCellBack) {
  TwoCubes();
  ZOVListValZOVISpecObject_var remove, keep;
  // On its own this face would bring the volume down to 1000, as in the test above; the kept face
  // of the same cell wins, and 1875 comes back.
  remove.Append(Face(_b, 15, 10, 10));
  keep.Append(Face(_b, 10, 10, 15));  // B's top face z = 15 bounds the same cell
  ZOVISpecObject_var trim = MakeTrim(&remove, &keep);
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1875, VolumeOf(trim), kTol);
}

// Edits the remove list of one trim step by step, 1875, 1000, 125 and back to 1875, and checks
// that the same operator record serves all the way while the operands stay the same.
TEST_F(Trim, TheFaceListsAreEditedAndTheOperatorIsRunAgain) {
  TwoCubes();
  ZOVISpecObject_var trim = MakeTrim();
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1875, VolumeOf(trim), kTol);
  ZOVPrtOpMngmentResult* record = KeptRecord(trim);
  ASSERT_TRUE(record != nullptr);

  ZOVITrim_var edit(trim.get());
  ZOVISpecObject_var faceB = Face(_b, 15, 10, 10), faceA = Face(_a, 0, 5, 5);
  edit->AddRemoveFace(faceB);
  // A face put in the list also becomes a descendant of the trim. GetPosition counts from 1 and
  // gives 0 for an object that is not there, which is what the check after RemoveRemoveFace relies
  // on.
  EXPECT_TRUE(ZOVIDescendants_var(trim.get())->GetPosition(faceB) > 0);
  // The counter is static and has counted the earlier builds too, so only the difference across
  // the update means anything.
  long runs = ZOVDynBooleanTrim::GetRunCount();
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1000, VolumeOf(trim), kTol);
  EXPECT_EQ(1, ZOVDynBooleanTrim::GetRunCount() - runs);
  EXPECT_EQ(record, KeptRecord(trim));  // the same operator, run again

  edit->AddRemoveFace(faceA);
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(125, VolumeOf(trim), kTol);
  edit->RemoveRemoveFace(faceA);
  edit->RemoveRemoveFace(faceB);
  EXPECT_EQ(0, ZOVIDescendants_var(trim.get())->GetPosition(faceB));
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1875, VolumeOf(trim), kTol);
  EXPECT_EQ(record, KeptRecord(trim));
  // Without the face lists: the union whatever they hold.
  edit->AddRemoveFace(faceB);
  // faceB is in the remove list at this point, so a build that used the lists would give 1000.
  EXPECT_EQ(0, edit->BuildWithoutFaceLists());
  EXPECT_NEAR(1875, VolumeOf(trim), kTol);
}

// The remove face was picked on the short B and must still be found on the longer one.
TEST_F(Trim, AChangedToolBodyGetsANewOperatorAndTheRightResult) {
  TwoCubes();
  ZOVListValZOVISpecObject_var remove;
  remove.Append(Face(_b, 15, 10, 10));
  ZOVISpecObject_var trim = MakeTrim(&remove);
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1000, VolumeOf(trim), kTol);
  ZOVIPad_var(_b.get())->SetEndLength(20);  // B = [5,15]^2 x [5,25]
  ASSERT_EQ("", Update(trim));
  // The same 1000 as before the change, because all of B outside A goes whatever its length. It is
  // the union in the next step, 1000 + 2000 - 125 = 2875, that shows the new length was taken.
  EXPECT_NEAR(1000, VolumeOf(trim), kTol);
  // The lists count from 1, so this is the one face appended above.
  ZOVITrim_var(trim.get())->RemoveRemoveFace(remove[1]);
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1000 + 2000 - 125, VolumeOf(trim), kTol);
}

// The trim is never updated here, so a body in its result could only have come from the preview.
TEST_F(Trim, PreviewComputesWithoutStoringAndIsHeld) {
  TwoCubes();
  ZOVISpecObject_var trim = MakeTrim();
  ZOVIPrtTrimPreviewManagement_var preview(trim.get());
  ASSERT_TRUE(preview != NULL_var);
  EXPECT_EQ(0, preview->ComputePreview());
  EXPECT_TRUE(preview->GetPreviewBody() == nullptr);  // prt_uniontrim off
  EXPECT_TRUE(padfix::BodyOut(trim) == nullptr);
  // Any body serves to check that the preview hands back the very one it was given; A's result is
  // at hand.
  ZOVBody_var body(padfix::BodyOut(_a));
  preview->SetPreviewBody(body);
  EXPECT_TRUE(preview->GetPreviewBody() == body.get());
}

TEST_F(Trim, ThePreviewBodyOutlivesTheOperatorThatMadeIt) {
  // With this switch on ComputePreview leaves a body to fetch; the test above gets null with it
  // off.
  ZOVPrtSwitchOverride unionTrim("prt_uniontrim", 1);
  TwoCubes();
  ZOVISpecObject_var trim = MakeTrim();
  ASSERT_EQ("", Update(trim));
  ZOVIPrtTrimPreviewManagement_var preview(trim.get());
  // Added after the update and not built in: the stored result is still the union of 1875, so the
  // 1000 read below can only come from the preview.
  ZOVITrim_var(trim.get())->AddRemoveFace(Face(_b, 15, 10, 10));
  EXPECT_EQ(0, preview->ComputePreview());
  // A plain pointer that holds no reference of its own. Reading the volume through it again after
  // the update relies on the preview still holding the body.
  ZOVBody* shown = preview->GetPreviewBody();
  ASSERT_TRUE(shown != nullptr);
  EXPECT_NEAR(1000, padfix::Volume(shown), kTol);
  // A changed tool body makes a new operator: the one that made the preview goes.
  ZOVIPad_var(_b.get())->SetEndLength(20);
  ASSERT_EQ("", Update(trim));
  EXPECT_TRUE(preview->GetPreviewBody() == shown);
  EXPECT_NEAR(1000, padfix::Volume(shown), kTol);
}

TEST_F(Trim, ErrorsAndEdgeCasesOfTheFactory) {
  // A body trimmed with itself: created without tool, and its build fails for lack of a second body
  // only when there is no body at all.
  _a = Cube(0);
  ZOVISpecObject_var self = TrimFactory()->CreateTrim(MainBody(), MainBody(), nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr);
  ASSERT_TRUE(self != NULL_var);
  EXPECT_TRUE(ZOVIPrtBooleanOperation_var(self.get())->GetTool() == NULL_var);
  ASSERT_EQ("", Update(self));
  EXPECT_NEAR(1000, VolumeOf(self), kTol);

  // Two bodies without features: the factory still creates the trim, and the failure comes only
  // when it is updated.
  boolfix::Scene empty;
  ZOVISpecObject_var bodyC = empty.Body("Body.3");
  ZOVISpecObject_var bodyD = empty.Body("Body.4");
  ZOVIPrtTrimFactory_var f(static_cast<ZOVIContainer*>(empty._part.Container()));
  ZOVISpecObject_var none = f->CreateTrim(bodyC, bodyD, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(none != NULL_var);
  padfix::Failure failure = padfix::UpdateFailure(none);
  EXPECT_EQ("PrtInp8", failure.key);
  EXPECT_EQ(0x20001, failure.id);
}

TEST_F(Trim, ABrokenAdjacentFaceFailsNamingIt) {
  TwoCubes();
  ZOVISpecObject_var trim = MakeTrim();
  // The name matches no cell of B. The face object itself is created all the same, so the failure
  // shows when the trim is built and not here.
  ZOVISpecObject_var broken = ZOVMfCreateBRep(_b, "NoSuchCell", MfBRepKindRsur);
  ASSERT_TRUE(broken != NULL_var);
  ZOVITrim_var(trim.get())->AddRemoveByAdjacentFaces(Face(_b, 15, 10, 10), broken);
  ZOVMfErrUpdate* error = nullptr;
  try {
    // Called directly and not through the fixture's Update, which gives back only the key: the
    // test also needs the error object to ask which feature is sick.
    trim->Update(NULL_var);
  } catch (ZOVMfErrUpdate* e) {
    // What is thrown is a pointer, so the error object is still there after the handler ends and
    // can be examined below.
    error = e;
  }
  ASSERT_TRUE(error != nullptr);
  EXPECT_STREQ("PrtInt3", error->GetNLSMessageId());
  ASSERT_EQ(1, error->GetSickFeatureCount());
  EXPECT_TRUE(error->GetSickFeature(1) == broken);
  error->Flush();
}

TEST_F(Trim, APairRemovesOnlyTheCellBothFacesBound) {
  TwoCubes();
  ZOVISpecObject_var trim = MakeTrim();
  // B's faces x = 15 and y = 15 both bound B's own cell: it goes.
  ZOVITrim_var(trim.get())->AddRemoveByAdjacentFaces(Face(_b, 15, 10, 10), Face(_b, 10, 15, 10));
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1000, VolumeOf(trim), kTol);
}

// An add becomes a trim of the same two bodies and gives the same 1875. With a first operand that
// has no feature the add is created, but turning it into a trim throws.
TEST_F(Trim, ReplaceOperationMakesATrimOnlyWithAFirstOperandBody) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  ZOVISpecObject_var trim = ReplaceOperation(add, "TrimOperation");
  ASSERT_TRUE(trim != NULL_var);
  EXPECT_TRUE(trim->IsSubTypeOf(PrtTrim));
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1875, VolumeOf(trim), kTol);

  boolfix::Scene s;
  ZOVISpecObject_var emptyBody = s.Body("Body.3");
  s._bodyB = s.Body("Body.2");
  s.Cube(5);
  s.Current(emptyBody);
  ZOVIPrtBooleanFactory_var f = s.BooleanFactory();
  ZOVISpecObject_var lone = f->CreateAdd(emptyBody, s._bodyB, 0);
  ASSERT_TRUE(lone != NULL_var);
  // Empty key and zero id stand for "nothing thrown", so both checks at the end fail if
  // ReplaceOperation returns normally.
  std::string key;
  long id = 0;
  try {
    ReplaceOperation(lone, "TrimOperation");
  } catch (ZOVMfErrUpdate* e) {
    key = e->GetNLSMessageId();
    id = e->GetId();
    e->Flush();
  }
  EXPECT_EQ("PrtInp10", key);
  EXPECT_EQ(0x20001, id);
}

TEST_F(Trim, PurgingTakesOutTheFacesOnNeitherOperand) {
  TwoCubes();
  ZOVISpecObject_var bodyC = Body("Body.3");
  ZOVISpecObject_var c = Cube(30);
  // The cube must have its result before a face can be looked up on it.
  ASSERT_EQ("", Update(c));
  Current(MainBody());
  ZOVListValZOVISpecObject_var remove, keep;
  ZOVISpecObject_var onB = Face(_b, 15, 10, 10), elsewhere = Face(c, 40, 35, 35);
  remove.Append(onB);
  remove.Append(elsewhere);
  // A's own face belongs to an operand, so it must stay in its list, and kept comes back empty.
  keep.Append(Face(_a, 0, 5, 5));
  ZOVISpecObject_var trim = MakeTrim(&remove, &keep);
  ZOVIPrtTrim_var services(trim.get());
  ASSERT_TRUE(services != NULL_var);
  ZOVListValZOVISpecObject_var removed, kept;
  removed.Append(_a);  // appended to, not cleared
  // E_FAIL here goes with a face having been taken out, not with a call that did nothing: the
  // second call at the end finds no stray face left and returns S_OK.
  EXPECT_EQ(E_FAIL, services->PurgeFaceLists(removed, kept));
  // _a, put in beforehand, and the purged face after it.
  ASSERT_EQ(2, removed.Size());
  EXPECT_TRUE(removed[2] == elsewhere);
  EXPECT_EQ(0, kept.Size());
  ZOVListValZOVISpecObject_var left;
  ZOVIPrtBooleanOperation_var(trim.get())->GetTrimFaces(PrtRemoveFaces, left);
  ASSERT_EQ(1, left.Size());
  EXPECT_TRUE(left[1] == onB);
  EXPECT_EQ(S_OK, services->PurgeFaceLists(removed, kept));
}

// The attribute looked for is owned by the feature _b inside the tool body, not by the body
// itself, and it is already listed before the trim has been updated.
TEST_F(Trim, TheBodyInOfATrimHoldsTheToolFeaturesResult) {
  TwoCubes();
  ZOVISpecObject_var trim = MakeTrim();
  ASSERT_TRUE(trim != NULL_var);
  ZOVIShapeFeatureBody_var body(trim.get());
  ASSERT_TRUE(body != NULL_var);
  ZOVListValZOVISpecAttribute_var attributes;
  EXPECT_EQ(S_OK, body->GetBodyINAttributes(attributes));
  ZOVISpecAttribute_var toolResult = ZOVIShapeInOutAccess_var(_b.get())->GetAttributeOutOnCurrentContext();
  ASSERT_TRUE(toolResult != NULL_var);
  ASSERT_GE(attributes.Size(), 1);
  // Lists count from 1, so the index equal to the size is the last entry.
  ZOVISpecAttribute_var last = attributes[attributes.Size()];
  EXPECT_TRUE(last->GetOwner() == _b);
  EXPECT_EQ(toolResult->GetName(), last->GetName());
  ASSERT_EQ("", Update(trim));
  EXPECT_NEAR(1875, VolumeOf(trim), 1e-6);
}

// The preview checks the operands as the build does: a volume trim without its tool fails
// "PrtInp13" in both (the preview throws its update error), before the bodies are looked at.
TEST_F(Trim, APreviewRefusesTheOperandsTheBuildRefuses) {
  _a = Cube(0);
  ZOVISpecObject_var trim = TrimFactory()->CreateTrim(MainBody(), NULL_var, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr);
  ASSERT_TRUE(trim != NULL_var);
  // Written straight into the attribute. A trim without a tool can build, as that of a body with
  // itself does above; with this context the missing tool is refused.
  ZOVISpecAttrAccess_var(trim.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), 4);
  EXPECT_EQ("PrtInp13", Update(trim));
  ZOVIPrtTrimPreviewManagement_var preview(trim.get());
  ZOVMfErrUpdate* error = nullptr;
  try {
    preview->ComputePreview();
  } catch (ZOVMfErrUpdate* e) {
    error = e;
  }
  ASSERT_TRUE(error != nullptr);
  EXPECT_STREQ("PrtInp13", error->GetNLSMessageId());
  error->Flush();
  // The refused preview leaves no body behind.
  EXPECT_TRUE(preview->GetPreviewBody() == nullptr);
}

// A hybrid tool becomes a child of the trim only when the first operand's body is hybrid as well.
TEST_F(Trim, AHybridToolIsTakenByATrimOfAHybridBody) {
  // In both passes the tool starts under the part and becomes the trim's tool; only its father
  // differs. It stays the part when the first operand is the main body, and becomes the trim when
  // that is hybrid too.
  for (bool hybridFirst : {false, true}) {
    SCOPED_TRACE(hybridFirst);
    boolfix::Scene s;
    ZOVISpecObject_var first = hybridFirst ? s.Part()->CreateTool("HybridBody") : s.MainBody();
    ZOVISpecObject_var tool = s.Part()->CreateTool("HybridBody");
    ZOVISpecObject_var part(s.Part().get());
    ASSERT_TRUE(tool->GetFather() == part);
    ZOVIPrtTrimFactory_var f(static_cast<ZOVIContainer*>(s._part.Container()));
    ZOVISpecObject_var trim = f->CreateTrim(first, tool, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(trim != NULL_var);
    EXPECT_TRUE(ZOVIPrtBooleanOperation_var(trim.get())->GetTool() == tool);
    EXPECT_TRUE(tool->GetFather() == (hybridFirst ? trim : part));
    EXPECT_TRUE(trim->GetFather() != NULL_var);
  }
}
