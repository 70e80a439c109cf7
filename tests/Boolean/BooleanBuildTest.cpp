// Booleans between bodies: results, polarity levels, parametric updates and the errors of their builds.
#include "BooleanFixture.h"
#include "ZOVICutAndPastable.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIUpdateError.h"
#include "ZOVPrtOperationServices.h"

using boolfix::BooleanPart;
using boolfix::Scene;

namespace {
// Absolute tolerance for volumes of about 100 to 2500 in these tests.
const double kTol = 1e-6;
}

// The two cubes of edge 10 span 0 to 10 and 5 to 15 on each axis, so they share a corner block of
// 125. Many volumes expected in this file come from that layout.
TEST_F(BooleanPart, EachBooleanOfTwoCubesCombinesThemIntoAValidSolid) {
  struct Case {
    const char* type;
    const char* toolPolarity;
    double volume;
    int faces;
  };
  // Union: 1000 + 1000 - 125 = 1875, with six faces left from each cube. Remove: 875, the six
  // faces of the first cube plus three in the notch. An assemble follows the tool's polarity and
  // gives one or the other.
  const Case cases[] = {{strAdd, PrtAdd, 1875, 12},     {strRemove, PrtAdd, 875, 9},
                        {PrtIntersect, PrtAdd, 125, 6}, {strAssemble, PrtAdd, 1875, 12},
                        {strAssemble, PrtRemove, 875, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " of a body " + c.toolPolarity);
    Scene s;
    s.TwoCubes(c.toolPolarity);
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ASSERT_TRUE(op != NULL_var);
    ASSERT_EQ("", Scene::Update(op));
    ZOVBody* body = padfix::BodyOut(op);
    EXPECT_NEAR(c.volume, padfix::Volume(body), kTol);
    EXPECT_EQ(c.faces, padfix::Faces(body));
    EXPECT_TRUE(padfix::IsValidSolid(body));
    // One domain means one connected piece of material; two cubes that do not touch would give
    // two.
    EXPECT_EQ(1, body->GetNbDomains());
    // The operands themselves are left as they were.
    EXPECT_NEAR(1000, Scene::VolumeOf(s._a), kTol);
    EXPECT_NEAR(1000, Scene::VolumeOf(s._b), kTol);
  }
}

TEST_F(BooleanPart, ResultLiesInTheBoxOfItsOperands) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  std::vector<double> box = padfix::Box(padfix::BodyOut(add));
  // Low and high value for each axis in turn: the union reaches from the low corner of the first
  // cube to the high corner of the second.
  const double expected[] = {0, 15, 0, 15, 0, 15};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(expected[i], box[i], 1e-5) << i;
}

TEST_F(BooleanPart, TheToolBodyIsHiddenAndTheOperationIsFoundFromIt) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  EXPECT_EQ(0, ZOVIMechanicalVisu_var(_bodyB.get())->GetShowState());
  EXPECT_EQ(1, ZOVIMechanicalVisu_var(MainBody().get())->GetShowState());
  EXPECT_TRUE(GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(_bodyB.get())) == add);
  ZOVIPrtBooleanOperation_var operation(add.get());
  EXPECT_TRUE(operation->GetTool() == _bodyB);
  EXPECT_EQ(0, operation->GetContext());
}

// Two searches: from a tool body to the active operations that use it, and from a feature up
// through such operations to the last one above it.
TEST_F(BooleanPart, TheOperationsOnABodyAndTheUltimateOperationAboveAFeature) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVIMechanicalTool_var toolB(_bodyB.get());
  ZOVListValZOVISpecObject_var operations;
  // The list already holds an entry, which shows that the service appends: the add is found at
  // position 2 and the first entry stays.
  operations.Append(_a);
  EXPECT_EQ(S_OK, GetBooleanOperationsOnSolidTool(toolB, operations));
  ASSERT_EQ(2, operations.Size());
  EXPECT_TRUE(operations[2] == add);
  ZOVListValZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, GetBooleanOperationsOnSolidTool(ZOVIMechanicalTool_var(MainBody().get()), none));
  ZOVIMechanicalProperties_var(add.get())->Deactivate();
  // A deactivated operation does not count as using the body, so the answer is the same as for a
  // body without one. It is activated again before the next search.
  EXPECT_EQ(E_FAIL, GetBooleanOperationsOnSolidTool(toolB, none));
  ZOVIMechanicalProperties_var(add.get())->Activate();

  ZOVISpecObject_var lastTool;
  // The second cube sits in the tool body, so the climb goes through the add and ends in the main
  // body. The first cube is already in the main body, which no operation uses, so it is returned
  // itself.
  EXPECT_TRUE(GetUltimateSolidToolForBoolean(_b, lastTool) == add);
  EXPECT_TRUE(lastTool == MainBody());
  EXPECT_TRUE(GetUltimateSolidToolForBoolean(_a, lastTool) == _a);
  EXPECT_TRUE(lastTool == MainBody());
}

// At the current levels the tool's negative polarity has no effect: an add gives 1875 and a remove
// 875, although the tool body is made with PrtRemove.
TEST_F(BooleanPart, CurrentLevelsUniteForAnAddAndRemoveForARemoveWhateverThePolarities) {
  // Levels stamped by the factory are the current ones; the polarity rules hold only up to 201.
  for (const char* type : {strAdd, strRemove}) {
    Scene s;
    s.TwoCubes(PrtRemove);
    ZOVISpecObject_var op = s.Make(type, s._bodyB);
    ASSERT_EQ("", Scene::Update(op));
    EXPECT_NEAR(std::string(type) == strAdd ? 1875 : 875, Scene::VolumeOf(op), kTol) << type;
  }
}

TEST_F(BooleanPart, PolarityLevelsDecideBetweenUnionAndRemoval) {
  struct Case {
    const char* type;
    const char* modification;
    int level;
    const char* toolPolarity;
    double volume;
  };
  // The main body is positive, so a negative tool makes the polarities mixed. An add then removes
  // at 103, 150 and 201 but unites at 110; a remove unites at 150 but still removes at 110.
  const Case cases[] = {
      {strAdd, ModifAddID, 103, PrtRemove, 875},     // mixed polarities remove
      {strAdd, ModifAddID, 103, PrtAdd, 1875},
      {strAdd, ModifAddID, 110, PrtRemove, 1875},    // 110 unites whatever the polarities
      {strAdd, ModifAddID, 150, PrtRemove, 875},
      {strAdd, ModifAddID, 201, PrtRemove, 875},
      {strRemove, ModifRemoveID, 104, PrtAdd, 875},  // before 105 the body's polarity decides
      {strRemove, ModifRemoveID, 110, PrtRemove, 875},
      {strRemove, ModifRemoveID, 150, PrtRemove, 1875},  // mixed polarities unite
      {strRemove, ModifRemoveID, 150, PrtAdd, 875},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.level) + " of a body " + c.toolPolarity);
    // Set before the operation is made: the factory stamps the current level on it, and the build
    // goes by that stamp.
    ZOVSoftwareConfiguration::SetCurrentLevel(c.modification, c.level);
    Scene s;
    s.TwoCubes(c.toolPolarity);
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    // The remove's polarity check applies at these levels when its body's first feature is a remove:
    // here the first feature is the pad, so it does not.
    ASSERT_EQ("", Scene::Update(op));
    EXPECT_NEAR(c.volume, Scene::VolumeOf(op), kTol);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
}

// At level 104 the polarity of the body holding the remove decides. This body is negative, so
// removing a positive tool unites: 1000 + 1000 - 125 = 1875.
TEST_F(BooleanPart, ARemoveInANegativeBodyAtLevel104Unites) {
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifRemoveID, 104);
  // Each new body becomes the current one, so the order matters: the first cube goes into Body.3
  // and the second into Body.2.
  ZOVISpecObject_var negative = Body("Body.3", PrtRemove);
  Cube(0);
  _bodyB = Body("Body.2");
  Cube(5);
  Current(negative);
  ZOVIPrtBooleanFactory_var f = BooleanFactory();
  ZOVISpecObject_var remove = f->CreateRemove(negative, _bodyB, 0);
  ASSERT_EQ("", Update(remove));
  EXPECT_NEAR(1875, VolumeOf(remove), kTol);
}

TEST_F(BooleanPart, APolarityCheckAtLevel201RefusesTheFirstSolidOfTheMainBody) {
  // A part body whose first feature is a remove of a negative body: every later remove of a
  // negative tool is refused with its parameter.
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifRemoveID, 150);
  _bodyB = Body("Body.2", PrtRemove);
  Cube(5);
  // No cube is put into the main body, so the remove is its first solid, which is the case the
  // check refuses.
  Current(MainBody());
  ZOVISpecObject_var remove = Make(strRemove, _bodyB);
  ASSERT_TRUE(remove != NULL_var);
  ZOVMfErrUpdate* error = nullptr;
  // The update is called directly rather than through the fixture, because the test needs the
  // thrown object to read its message parameter.
  try {
    remove->Update(NULL_var);
  } catch (ZOVMfErrUpdate* e) {
    error = e;
  }
  ASSERT_TRUE(error != nullptr);
  EXPECT_STREQ("PrtBooleanInp25", error->GetNLSMessageId());
  EXPECT_EQ(0x200025, error->GetId());
  ASSERT_EQ(1u, error->GetNLSParameters().size());
  EXPECT_EQ(ZOVUnicodeString("Remove"), error->GetNLSParameters()[0]);
  // The identifier and the parameter are read before this call, and the pointer is not used after
  // it. The key is then read again from the feature, which carries its own error.
  error->Flush();
  EXPECT_EQ("PrtBooleanInp25", padfix::CarriedError(remove).key);
}

// At level 201 an add of a negative body as the first solid of the part's main body is refused; one
// that is not (after a solid of the main body, in another body, in a body itself under a boolean)
// removes the body.
TEST_F(BooleanPart, AnAddAtLevel201OfANegativeBodyAfterTheMainBodysFirstSolidRemovesIt) {
  enum Holder { kMain, kSecondBody, kBodyUnderAnAdd };
  const struct {
    const char* name;
    bool solidFirst;  // a cube before the add in the body holding it
    Holder holder;
    const char* key;
  } cases[] = {
      {"first solid of the main body", false, kMain, "PrtBooleanInp25"},
      {"after a solid of the main body", true, kMain, ""},
      {"in a second body", true, kSecondBody, ""},
      {"in a body under an add", true, kBodyUnderAnAdd, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifAddID, 201);
    ZOVISpecObject_var holder = s.MainBody();
    if (c.holder != kMain) {
      // In this row the main body gets a cube of its own, far from the others, so that the add of
      // Body.3 is not its first solid.
      if (c.holder == kBodyUnderAnAdd) s.Cube(40);
      holder = s.Body("Body.3");
    }
    if (c.solidFirst) s.Cube(0);
    if (c.holder == kBodyUnderAnAdd) {
      s.Current(s.MainBody());
      // Body.3 has to be under an add before the negative tool is brought into it, otherwise the
      // row would repeat the one with a plain second body.
      ASSERT_EQ("", Scene::Update(s.BooleanFactory()->CreateAdd(s.MainBody(), holder, 0)));
    }
    s._bodyB = s.Body("Body.2", PrtRemove);
    s.Cube(5);
    s.Current(holder);
    ZOVISpecObject_var add = s.BooleanFactory()->CreateAdd(holder, s._bodyB, 0);
    ASSERT_TRUE(add != NULL_var);
    EXPECT_EQ(c.key, Scene::Update(add));
    // A removal of the negative tool gives 1000 - 125 = 875, where a union would give 1875.
    if (!*c.key) EXPECT_NEAR(875, Scene::VolumeOf(add), kTol);
  }
}

TEST_F(BooleanPart, ErrorsOfTheBuildsByKeyAndIdentifier) {
  struct Case {
    const char* name;
    // Each row carries its own function, because the operands differ; the function fills the new
    // scene and returns the operation to update.
    std::function<ZOVISpecObject_var(Scene&)> make;
    const char* key;
    long id;
  };
  const Case cases[] = {
      {"no tool", [](Scene& s) { return s.Make(strAdd, NULL_var); }, "PrtInp13", 0x20013},
      {"remove without tool", [](Scene& s) { return s.Make(strRemove, NULL_var); }, "PrtInp13", 0x20013},
      {"disjoint intersect",
       [](Scene& s) {
         // Cubes from 0 to 10 and from 20 to 30 share nothing, so there is no common volume to
         // return.
         s._a = s.Cube(0);
         s._bodyB = s.Body("Body.2");
         s.Cube(20);
         s.Current(s.MainBody());
         return s.Make(PrtIntersect, s._bodyB);
       },
       "PrtInp5", 0x20001},
      {"remove leaving nothing",
       [](Scene& s) {
         s._a = s.Cube(0);
         s._bodyB = s.Body("Body.2");
         // This cube starts at -5 with edge 20 and reaches 15, so it swallows the first one whole
         // and the remove leaves no material.
         s.Cube(-5, 20);
         s.Current(s.MainBody());
         return s.Make(strRemove, s._bodyB);
       },
       "PrtInt4", 0x20004},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // The rows with "tool" in their name get their first cube here, the others make it in their
    // function. Renaming a row can therefore change its setup.
    if (std::string(c.name).find("tool") != std::string::npos) s._a = s.Cube(0);
    ZOVISpecObject_var op = c.make(s);
    ASSERT_TRUE(op != NULL_var);
    padfix::Failure f = padfix::UpdateFailure(op);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    EXPECT_FALSE(f.diagnostic.empty());
    // The error must be found in two places: thrown by the update, and kept on the feature
    // afterwards.
    EXPECT_EQ(c.key, padfix::CarriedError(op).key);
  }
}

// A remove in the body of a thin part may leave nothing: with only the tool it makes no result,
// and an operator giving no result stores an empty report. Elsewhere the tool is copied and no
// result is an error.
TEST_F(BooleanPart, ARemoveUnderAThinPartMayLeaveNothing) {
  struct Case {
    const char* name;
    bool thin;
    bool withShape;
    const char* key;
    double volume;  // -1: no result body
  };
  // Two conditions are crossed: whether the body is that of a thin part, and whether a shape
  // precedes the remove. With only the tool a part body gets a copy of its cube, 1000, and the
  // thin part gets no body.
  const Case cases[] = {
      {"only the tool, thin part", true, false, "", -1},
      {"only the tool, part body", false, false, "", 1000},
      {"no result, thin part", true, true, "", -1},
      {"no result, part body", false, true, "PrtInp5", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    ZOVISpecObject_var body = c.thin ? s.Part()->CreateTool("ThinPrtCFS") : s.MainBody();
    ASSERT_TRUE(body != NULL_var);
    s.Current(body);
    if (c.withShape) s.Cube(0);
    s._bodyB = s.Body("Body.2");
    s.Cube(5);
    s.Current(body);
    ZOVISpecObject_var remove = s.BooleanFactory()->CreateRemove(body, s._bodyB, 0);
    ASSERT_TRUE(remove != NULL_var);
    EXPECT_EQ(c.thin, ZOVIBooleanOperation_var(remove.get())->IsUnderThinPart());
    // Makes the operator return nothing although the cubes overlap and would leave 875. It is set
    // just before the update and cleared after it, so that the next row builds normally.
    if (c.withShape) ZOVDynBoolean::SetTestNoResults(1);
    padfix::Failure f = padfix::UpdateFailure(remove);
    // An empty key means the update went through. The thin part accepts the missing result; the
    // part body reports it as an error.
    EXPECT_EQ(c.key, f.key);
    if (*c.key) EXPECT_EQ(0x20005, f.id);
    if (c.volume > 0) EXPECT_NEAR(c.volume, Scene::VolumeOf(remove), kTol);
    else if (!*c.key) EXPECT_EQ(nullptr, padfix::BodyOut(remove));
    ZOVDynBoolean::SetTestNoResults(0);
  }
}

TEST_F(BooleanPart, AFailedBooleanKeepsItsPreviousResult) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  // Two failures are asked for because a failed run is tried once more: with one, the second run
  // would succeed and the update would report nothing.
  ZOVDynBoolean::SetTestFailures(2, ZOVTopErrors::NotClosedSkin);
  // The shorter pad gives the add something to rebuild. The result that stays, 1875, belongs to
  // the former length and can be told from the new one.
  ZOVIPad_var(_b.get())->SetEndLength(5);
  EXPECT_NE("", Update(add));
  EXPECT_NEAR(1875, VolumeOf(add), kTol);
  ZOVDynBoolean::SetTestFailures(0);
  ASSERT_EQ("", Update(add));
  // The tool is now 10 x 10 x 5 = 500 and still shares 125 with the first cube: 1000 + 500 - 125 =
  // 1375.
  EXPECT_NEAR(1375, VolumeOf(add), kTol);
}

// A failed remove deletes its report and its scope; the result it stored before stays.
TEST_F(BooleanPart, AFailedRemoveKeepsItsPreviousResult) {
  TwoCubes();
  ZOVISpecObject_var remove = Make(strRemove, _bodyB);
  ASSERT_EQ("", Update(remove));
  EXPECT_NEAR(875, VolumeOf(remove), kTol);
  ZOVDynBoolean::SetTestFailures(2, ZOVTopErrors::NotClosedSkin);
  // At length 2 the tool shares 5 x 5 x 2 = 50 with the first cube, so the later successful remove
  // gives 950, clearly apart from the 875 that must survive the failure.
  ZOVIPad_var(_b.get())->SetEndLength(2);
  EXPECT_NE("", Update(remove));
  EXPECT_NEAR(875, VolumeOf(remove), kTol);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(remove)));
  ZOVDynBoolean::SetTestFailures(0);
  ASSERT_EQ("", Update(remove));
  EXPECT_NEAR(950, VolumeOf(remove), kTol);
}

// The factory returns null for one body on both sides, and for two null operands, instead of
// making an operation that would fail at its build.
TEST_F(BooleanPart, IdenticalOperandsMakeNothing) {
  _a = Cube(0);
  ZOVIPrtBooleanFactory_var f = BooleanFactory();
  ZOVISpecObject_var body = MainBody();
  EXPECT_TRUE(f->CreateAdd(body, body, 0) == NULL_var);
  EXPECT_TRUE(f->CreateRemove(body, body, (unsigned char)1) == NULL_var);
  EXPECT_TRUE(f->CreateAdd(NULL_var, NULL_var, 0) == NULL_var);
}

// The factory refuses identical bodies, so the case is made by hand: the operation is created with
// another body, then its second operand is replaced by the shape that enters it.
TEST_F(BooleanPart, TheSameFeatureAsBothOperandsFails) {
  // Operations whose second operand is the shape before them.
  struct Case {
    const char* type;
    const char* key;
    long id;
  };
  const Case cases[] = {{strAdd, "PrtBooleanInp23", 0x200023},
                        {strRemove, "PrtBooleanInp23", 0x200023},
                        {strAssemble, "PrtInt5", 0x20005}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Scene s;
    s._a = s.Cube(0);
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB = s.Body("Body.2"));
    ASSERT_TRUE(op != NULL_var);
    ZOVISpecAttrAccess_var access(op.get());
    ZOVISpecObject_var resultOfA = ZOVIShapeInOutAccess_var(op.get())->GetFeatureInOnCurrentContext();
    ASSERT_TRUE(resultOfA != NULL_var);
    // The tool list is emptied before the second operand is written, so that the operation no
    // longer refers to Body.2 as its tool. An assemble reports its own key here, unlike the add
    // and the remove.
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyBooleanOperationToolList());
    access->SetSpecObject(ZOVKeySetPym::GetKeyBooleanOperationSecondOperand(), resultOfA, 0);
    padfix::Failure f = padfix::UpdateFailure(op);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
  }
}

TEST_F(BooleanPart, ToolChangesFollowInTheBooleanResult) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  ZOVIPad_var(_b.get())->SetEndLength(5);
  ASSERT_EQ("", Update(add));
  EXPECT_NEAR(1375, VolumeOf(add), kTol);
  // A feature added at the end of the tool body is followed too.
  Current(_bodyB);
  // Made while the tool body is current, so it becomes that body's last feature. From 30 to 40 it
  // touches nothing: 1375 + 1000 = 2375, in two separate domains.
  ZOVISpecObject_var extra = Cube(30);
  Current(MainBody());
  ASSERT_EQ("", Update(add));
  EXPECT_NEAR(2375, VolumeOf(add), kTol);
  EXPECT_EQ(2, padfix::BodyOut(add)->GetNbDomains());
}

// While inactive, the add gives the shape that enters it, the first cube of 1000, and not an empty
// result; activating it again brings back 1875.
TEST_F(BooleanPart, ADeactivatedBooleanPassesItsResultInThrough) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  ZOVIMechanicalProperties_var(add.get())->Deactivate();
  ASSERT_EQ("", Update(add));
  EXPECT_NEAR(1000, VolumeOf(add), kTol);
  ZOVIMechanicalProperties_var(add.get())->Activate();
  ASSERT_EQ("", Update(add));
  EXPECT_NEAR(1875, VolumeOf(add), kTol);
}

TEST_F(BooleanPart, ReplaceOperationTurnsTheAddIntoARemoveAndMovesThePointings) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  // A cube of edge 5 at 20, placed after the add. It touches neither operand and adds its 125 to
  // whatever comes before it, so it shows which operation it now builds on.
  ZOVISpecObject_var after = Cube(20, 5);
  ASSERT_EQ("", Update(after));
  EXPECT_NEAR(1875 + 125, VolumeOf(after), kTol);
  ZOVISpecObject_var remove = ReplaceOperation(add, "RemoveOperation");
  ASSERT_TRUE(remove != NULL_var);
  EXPECT_TRUE(remove->IsSubTypeOf(strRemove));
  EXPECT_TRUE(ZOVIPrtBooleanOperation_var(remove.get())->GetTool() == _bodyB);
  // Updating the later cube builds the new remove too, because the cube now points to it instead
  // of to the add.
  ASSERT_EQ("", Update(after));
  EXPECT_NEAR(875, VolumeOf(remove), kTol);
  EXPECT_NEAR(875 + 125, VolumeOf(after), kTol);
  // Null is the answer for a feature that is no boolean and for an unknown operation type; neither
  // call replaces anything.
  EXPECT_TRUE(ReplaceOperation(_a, "RemoveOperation") == NULL_var);
  EXPECT_TRUE(ReplaceOperation(remove, "NoSuchOperation") == NULL_var);
  // The old operation was deleted through the container, the tool kept.
  ZOVIContainer_var container = remove->GetFeatContainer();
  EXPECT_EQ(0, container->IsMember(add.get()));
  EXPECT_EQ(1, container->IsMember(_bodyB.get()));
}

// Deleting through the container: the boundary of a selection holds each of its objects once, less
// those aggregated under another one or held by another container; its removal takes them with what
// they aggregate.
TEST_F(BooleanPart, TheContainerDeletesTheBoundaryOfASelection) {
  TwoCubes();
  ZOVIContainer_var container = _a->GetFeatContainer();
  ZOVICutAndPastable_var deletion(container.get());
  ASSERT_TRUE(deletion != NULL_var);
  ZOVIDescendants_var children(_a.get());
  ASSERT_TRUE(children != NULL_var);
  ASSERT_GE(children->GetChildrenCount(), 1);
  // A child aggregated under the first cube. It is a member of the container in its own right, so
  // leaving it out of the boundary is a choice of the extraction.
  ZOVISpecObject_var aggregated = children->GetChildAt(1);
  ASSERT_EQ(1, container->IsMember(aggregated.get()));
  Scene other;
  // Made in a second scene, whose part has its own container.
  ZOVISpecObject_var foreign = other.Cube(0);

  ZOVListValZOVBaseUnknown_var objects, none;
  for (const ZOVISpecObject_var& o : {_a, aggregated, _a, foreign}) objects.Append(ZOVBaseUnknown_var(o.get()));
  // Four entries go in: the cube, its child, the cube again and the foreign one. One remains, and
  // the return value is the number left in the list.
  EXPECT_EQ(1, deletion->BoundaryExtract(objects, &none, nullptr));
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(ZOVISpecObject_var(objects[1].get()) == _a);
  // What another boundary holds already is left out.
  ZOVListValZOVBaseUnknown_var again = objects;
  // The second argument is the boundary already found. Its single entry is the one asked for, so
  // the count is 0 and the list is emptied.
  EXPECT_EQ(0, deletion->BoundaryExtract(again, &objects, nullptr));
  EXPECT_EQ(0, again.Size());

  // The return value counts the objects in the list, not the child deleted with its parent, and
  // the list is empty afterwards.
  EXPECT_EQ(1, deletion->Remove(objects, nullptr));
  EXPECT_EQ(0, objects.Size());
  EXPECT_EQ(0, container->IsMember(_a.get()));
  EXPECT_EQ(0, container->IsMember(aggregated.get()));
  EXPECT_EQ(1, container->IsMember(_b.get()));
  EXPECT_EQ(1, foreign->GetFeatContainer()->IsMember(foreign.get()));
}

TEST_F(BooleanPart, TheTwinRetryRunsOnceMoreAndReportsASecondFailure) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  // The counter is a running total over all operators, so the test compares the difference.
  long before = ZOVDynBoolean::GetRunCount();
  // With one failure the first run fails and the second succeeds: two runs, no error and the usual
  // union of 1875.
  ZOVDynBoolean::SetTestFailures(1);
  ASSERT_EQ("", Update(add));
  EXPECT_EQ(2, ZOVDynBoolean::GetRunCount() - before);
  EXPECT_NEAR(1875, VolumeOf(add), kTol);

  ZOVIPad_var(_b.get())->SetEndLength(5);
  // With two failures the retry fails as well, and its error reaches the caller. The pad length
  // was changed first so that the add is built again.
  ZOVDynBoolean::SetTestFailures(2);
  padfix::Failure f = padfix::UpdateFailure(add);
  EXPECT_EQ("TopObInMixPolyExactInputs", f.key);
}

TEST_F(BooleanPart, PropertiesAnswerThePolarityAndTheVolumeContext) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  EXPECT_EQ(ZOVUnicodeString(PrtAdd), ZOVIShapeFeatureProperties_var(add.get())->GetPolarity());
  Scene s;
  s.TwoCubes();
  ZOVISpecObject_var remove = s.Make(strRemove, s._bodyB);
  EXPECT_EQ(ZOVUnicodeString(PrtRemove), ZOVIShapeFeatureProperties_var(remove.get())->GetPolarity());
  EXPECT_EQ(E_FAIL, ZOVIMf3DBehavior2_var(add.get())->IsAVolume());
  // The context alone decides: the same add answers E_FAIL at 0 and S_OK at 4, with no update in
  // between.
  ZOVISpecAttrAccess_var(add.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), 4);
  EXPECT_EQ(S_OK, ZOVIMf3DBehavior2_var(add.get())->IsAVolume());
}

// The first operand's polarity comes first in the name of the answer. An empty text or PrtNone on
// the first side gives PolarityNone whatever the second is.
TEST(BooleanServices, PolarityOfBothOperands) {
  EXPECT_EQ(PolarityAddAdd, GetPolarityOfBothOperands(PrtAdd, PrtAdd));
  EXPECT_EQ(PolarityRemoveAdd, GetPolarityOfBothOperands(PrtRemove, PrtAdd));
  EXPECT_EQ(PolarityAddRemove, GetPolarityOfBothOperands(PrtAdd, PrtRemove));
  EXPECT_EQ(PolarityRemoveRemove, GetPolarityOfBothOperands(PrtRemove, PrtRemove));
  EXPECT_EQ(PolarityNone, GetPolarityOfBothOperands("", PrtAdd));
  EXPECT_EQ(PolarityNone, GetPolarityOfBothOperands(PrtNone, PrtRemove));
}

TEST_F(BooleanPart, AnOperationInABodyIsASolidAVolumeOperationAShape) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVIMf3DBehavior_var behavior(add.get());
  ASSERT_TRUE(behavior != NULL_var);
  struct Case {
    int context;
    HRESULT volume, solid, shape;
  };
  // Context 0 makes the add a solid and nothing else; context 4 makes it a volume and a shape but
  // no solid. It is not a datum in either.
  const Case cases[] = {{0, E_FAIL, S_OK, E_FAIL}, {4, S_OK, E_FAIL, S_OK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    ZOVISpecAttrAccess_var(add.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), c.context);
    EXPECT_EQ(c.volume, behavior->IsAVolume());
    EXPECT_EQ(c.solid, behavior->IsASolid());
    EXPECT_EQ(c.shape, behavior->IsAShape());
    EXPECT_EQ(E_FAIL, behavior->IsADatum());
  }
}

TEST_F(BooleanPart, TheUpdateDataCollectorOfABooleanAnalysesBasically) {
  TwoCubes();
  for (const char* type : {strAdd, strRemove, PrtIntersect, strAssemble}) {
    // A new scene for each type, so that each operation gets a tool body that no other operation
    // uses yet.
    Scene s;
    s.TwoCubes();
    ZOVIMbiUpdateDataCollector_var collector(s.Make(type, s._bodyB).get());
    ASSERT_TRUE(collector != NULL_var) << type;
    EXPECT_EQ(ZOVMbiUpdateDataCollector_Analyze_Basic, collector->GetAnalyzeMode()) << type;
  }
}

TEST_F(BooleanPart, AToolWithoutShapeFeatureGivesNoPolarityFromTheOlderLevels) {
  struct Case {
    const char* type;
    const char* modification;
    int level;
    bool emptyTool;
    const char* polarity;
  };
  // The rows mark the levels where a tool without a shape gives PrtNone: an add at 111 but not at
  // 110 or 300, a remove at 104 but not at 103 or 110, an assemble at 103 but not at 102. A filled
  // tool keeps the usual polarity.
  const Case cases[] = {
      {strAdd, ModifAddID, 110, true, PrtAdd},          {strAdd, ModifAddID, 111, true, PrtNone},
      {strAdd, ModifAddID, 111, false, PrtAdd},         {strAdd, ModifAddID, 300, true, PrtAdd},
      {strRemove, ModifRemoveID, 103, true, PrtRemove}, {strRemove, ModifRemoveID, 104, true, PrtNone},
      {strRemove, ModifRemoveID, 110, true, PrtRemove}, {strAssemble, ModifAssembleID, 102, true, PrtAdd},
      {strAssemble, ModifAssembleID, 103, true, PrtNone}, {strAssemble, ModifAssembleID, 103, false, PrtAdd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.level) + (c.emptyTool ? ", empty tool" : ""));
    ZOVSoftwareConfiguration::SetCurrentLevel(c.modification, c.level);
    Scene s;
    s.TwoCubes();
    ZOVISpecObject_var tool = s._bodyB;
    if (c.emptyTool) {
      // An empty body becomes the tool; the main body is then made current again so that the
      // operation is created there. No update follows, since the polarity is answered without a
      // build.
      tool = s.Body("Body.3");
      s.Current(s.MainBody());
    }
    ZOVISpecObject_var op = s.Make(c.type, tool);
    ASSERT_TRUE(op != NULL_var);
    EXPECT_EQ(ZOVUnicodeString(c.polarity), ZOVIShapeFeatureProperties_var(op.get())->GetPolarity());
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
}

TEST_F(BooleanPart, TreeServicesOfOperationsAndTheirBodies) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  EXPECT_TRUE(IsAggregatedBy(_a, MainBody()));
  // The relation reaches through several levels: the cube is in the main body, and the main body
  // is under the part.
  EXPECT_TRUE(IsAggregatedBy(_a, ZOVISpecObject_var(Part().get())));
  EXPECT_FALSE(IsAggregatedBy(_a, _bodyB));
  EXPECT_FALSE(IsAnHybridBodyUnderPart(_bodyB));
  EXPECT_TRUE(CheckReference(_bodyB, _bodyB));
  EXPECT_FALSE(CheckReference(MainBody(), _bodyB));

  // The operands: the body before the add and the tool.
  ZOVListValZOVBaseUnknown_var inputs;
  EXPECT_EQ(S_OK, GetListOfInputFeatures(add, inputs));
  ZOVIPrtBooleanOperation_var operation(add.get());
  ASSERT_EQ(2, inputs.Size());
  EXPECT_TRUE(inputs[1].get() == operation->GetFirstOperand().get());
  EXPECT_TRUE(inputs[2].get() == operation->GetSecondOperand().get());
  ZOVListValZOVBaseUnknown_var none;
  // A feature that is no boolean has no operands to list and gives E_FAIL.
  EXPECT_EQ(E_FAIL, GetListOfInputFeatures(_a, none));

  // B is consumed by the add in PartBody, which nothing consumes: B's mechanical father is PartBody.
  ZOVIMechanicalFeature_var father;
  // The search goes from the tool to the operation that uses it and on to the body holding that
  // operation. For the main body there is no such operation, so the answer below is null.
  ZOVIBasicTool_var fatherTool = GetMechanicalFatherTool(ZOVIMechanicalTool_var(_bodyB.get()), father);
  ASSERT_TRUE(fatherTool != NULL_var);
  EXPECT_TRUE(fatherTool->IsEqual(MainBody().get()));
  EXPECT_TRUE(GetMechanicalFatherTool(ZOVIMechanicalTool_var(MainBody().get()), father) == NULL_var);

  ASSERT_EQ("", Update(add));
  ZOVBody_var body;
  EXPECT_EQ(S_OK, RetrieveBodyFromSpec(add, body));
  EXPECT_NEAR(1875, padfix::Volume(body), kTol);
  EXPECT_EQ(E_FAIL, RetrieveBodyFromSpec(ZOVISpecObject_var(), body));
}

// In these services S_OK means yes and E_FAIL means no, so E_FAIL is an ordinary answer; a null
// operation gives it too.
TEST_F(BooleanPart, KindsOfOperationAndTheDisplayOfTheirTool) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  bool flag = true;
  IsBooleanOperationBetweenTwoVolumes(add, flag);
  EXPECT_FALSE(flag);  // context 0
  IsBooleanOperationBetweenToolAndVolume(add, flag);
  EXPECT_FALSE(flag);  // the tool body is no volume
  EXPECT_EQ(E_FAIL, IsBooleanOperationMixed(add));  // two solid bodies
  ZOVIMechanicalVisu_var visu(_bodyB.get());
  ASSERT_TRUE(visu != NULL_var);
  EXPECT_EQ(0, visu->GetShowState());  // the factory hides the tool
  EXPECT_EQ(E_FAIL, IsSecondOpDisplayIncorrect(add));
  // Shows the tool again by hand, which is the wrong display for a solid tool: the check now
  // answers S_OK, and the upgrade has something to put right.
  visu->SetShowState(1);
  EXPECT_EQ(S_OK, IsSecondOpDisplayIncorrect(add));
  ZOVIRedrawEvent_var redraw(add.get());
  // Read before the upgrade, so that the difference is exactly the one redraw it asks for.
  int redraws = redraw ? redraw->GetNbRedraws() : 0;
  EXPECT_EQ(S_OK, UpgradeBooleanSecondOpDisplay(add));
  EXPECT_EQ(0, visu->GetShowState());
  EXPECT_EQ(E_FAIL, IsSecondOpDisplayIncorrect(add));
  if (redraw) {
    EXPECT_EQ(redraws + 1, redraw->GetNbRedraws());
  }
  EXPECT_EQ(E_FAIL, IsBooleanOperationMixed(ZOVISpecObject_var()));
  EXPECT_EQ(E_FAIL, IsSecondOpDisplayIncorrect(ZOVISpecObject_var()));
}

// The build sets the tool's display right only where it is wrong: a hidden hybrid tool of a
// hybrid body, out of its operation, is shown again with its operation refreshed; a shown
// non-hybrid tool of a body is hidden; every other display is left alone, and all at level 100.
TEST_F(BooleanPart, TheBuildMendsTheDisplayOfItsToolOnlyWhereItIsWrong) {
  struct Case {
    const char* name;
    const char* fatherType;
    const char* toolType;
    int level;
    int toolShownBefore;
    int toolShownAfter;
    // When set, the operation is expected to receive one notification more during the update.
    bool operationRefreshed;
    bool toolUnderPart;
  };
  // Only the first row turns a hidden tool into a shown one. Moving the same tool back under its
  // operation, in the second row, is enough to leave it hidden.
  const Case cases[] = {
      {"hybrid bodies, hidden tool under the part", "HybridBody", "HybridBody", 0, 0, 1, true, true},
      {"hybrid bodies, hidden tool under its operation", "HybridBody", "HybridBody", 0, 0, 0, false, false},
      {"hybrid bodies, shown tool", "HybridBody", "HybridBody", 0, 1, 1, false, false},
      {"hybrid body, shown solid tool", "HybridBody", MfTool, 0, 1, 0, false, false},
      {"solid body, hidden hybrid tool", MfTool, "HybridBody", 0, 0, 0, false, false},
      {"solid bodies, shown tool", MfTool, MfTool, 0, 1, 0, false, false},
      {"solid bodies at level 100", MfTool, MfTool, 100, 1, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 0 in the level column keeps the current level; 100 is set before the add is made, because
    // the operation is stamped at creation.
    if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifAddID, c.level);
    Scene s;
    ZOVISpecObject_var father = s.Part()->CreateTool(c.fatherType);
    s.Current(father);
    s.Cube(0);
    ZOVISpecObject_var tool = s.Part()->CreateTool(c.toolType);
    s.Current(tool);
    s.Cube(5);
    s.Current(father);
    ZOVISpecObject_var add = s.BooleanFactory()->CreateAdd(father, tool, 0);
    ASSERT_TRUE(add != NULL_var);
    // Must come after CreateAdd: the factory hides the tool and would undo an earlier setting.
    ZOVIMechanicalVisu_var(tool.get())->SetShowState(c.toolShownBefore);
    // A hybrid tool is kept under its operation; older parts hold it under the part.
    if (c.toolUnderPart) ZOVIMechanicalFeature_var(tool.get())->ChangeMechanicalFather(ZOVISpecObject_var(s.Part().get()).get());
    ZOVIMMNotifier_var notifier(add.get());
    ASSERT_TRUE(notifier != NULL_var);
    // Taken after the whole setup, so that notifications sent by it do not count and only those of
    // the update are compared.
    const int notifications = notifier->GetNbNotifications();
    ASSERT_EQ("", Scene::Update(add));
    // The display has no influence on the shape: the union is 1875 in each row, whether the tool
    // ends shown or hidden.
    EXPECT_NEAR(1875, Scene::VolumeOf(add), kTol);
    EXPECT_EQ(c.toolShownAfter, ZOVIMechanicalVisu_var(tool.get())->GetShowState());
    EXPECT_EQ(c.operationRefreshed ? notifications + 1 : notifications, notifier->GetNbNotifications());
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
}
