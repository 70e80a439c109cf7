// The feature-object base (build hand-over, part-wide attributes, body and input tests, fast run,
// selection tests) and the builder base.
#include <gtest/gtest.h>

#include <memory>

#include "TstFramework.h"
#include "ZOVBRepDecode.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMbiBuildServices.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPathElement.h"
#include "ZOVPrtContourShape.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVTeskApplicativeFastRunServices.h"

namespace {

class FeatureObject : public ::testing::Test {
 protected:
  void SetUp() override {
    Log() = TstLog();
    BuilderCalls() = TstBuilderCalls();
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0);
  }
  void TearDown() override { ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0); }
  TstPart part;
};

TEST_F(FeatureObject, BuildGoesToTheBuilderByBooleanType) {
  // Boolean type 0: the named build with the type name, never the typed build.
  ZOVISpecObject_var named = part.Block("TstNamed", "Named", 0, 0, 1, 1, 1);
  ZOVIShape_var shape(named.get());
  ASSERT_TRUE(shape != NULL_var);
  EXPECT_EQ(0, shape->Build());
  EXPECT_EQ(1, BuilderCalls().named);
  EXPECT_EQ(0, BuilderCalls().typed);
  EXPECT_EQ("TstNamed", BuilderCalls().lastName);
  EXPECT_EQ(0, shape->BuildShape());
  EXPECT_EQ(1, BuilderCalls().shapes);

  // Without a builder nothing is built and both builds succeed.
  ZOVISpecObject_var bare = part.Block("TstBare", "Bare", 0, 0, 1, 1, 1);
  ZOVIShape_var bareShape(bare.get());
  EXPECT_EQ(0, bareShape->Build());
  EXPECT_EQ(0, bareShape->BuildShape());
  EXPECT_EQ(0, bare->Update(NULL_var));
  EXPECT_EQ(nullptr, TstPart::BodyOut(bare));
}

TEST_F(FeatureObject, PartWideAttributesLiveOnThePartsAttributeHolder) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVISpecObject_var other = part.Block("TstPocket", "Pocket1", 0, 0, 1, 1, 1);
  ZOVIShape_var shape(pad.get()), otherShape(other.get());

  // A missing attribute is created and the value is left as it was.
  int i = 42;
  EXPECT_EQ(S_OK, shape->GetIntegerAttribute("TstCount", i));
  EXPECT_EQ(42, i);
  ZOVISpecObject_var holder = part.Part()->GetAttributeHolder();
  ZOVISpecAttribute_var created = holder->GetAttribute("TstCount");
  ASSERT_TRUE(created != NULL_var);
  EXPECT_EQ(tk_integer, created->GetKind());
  EXPECT_FALSE(created->HasValue());

  // Written by one feature, read by another: the attribute is the part's.
  EXPECT_EQ(S_OK, shape->SetIntegerAttribute("TstCount", 7));
  EXPECT_EQ(S_OK, otherShape->GetIntegerAttribute("TstCount", i));
  EXPECT_EQ(7, i);
  double d = -1;
  EXPECT_EQ(S_OK, shape->GetDoubleAttribute("TstRatio", d));
  EXPECT_EQ(-1, d);
  EXPECT_EQ(S_OK, shape->SetDoubleAttribute("TstRatio", 2.5));
  EXPECT_EQ(S_OK, otherShape->GetDoubleAttribute("TstRatio", d));
  EXPECT_EQ(2.5, d);
  EXPECT_EQ(tk_double, holder->GetAttribute("TstRatio")->GetKind());

  // Objects: set, read, and an empty object clears the value.
  ZOVISpecObject_var o;
  EXPECT_EQ(S_OK, shape->GetObjectAttribute("TstRef", o));
  EXPECT_TRUE(o == NULL_var);
  EXPECT_EQ(S_OK, shape->SetObjectAttribute("TstRef", other));
  EXPECT_EQ(S_OK, shape->GetObjectAttribute("TstRef", o));
  EXPECT_TRUE(o == other);
  EXPECT_EQ(S_OK, shape->SetObjectAttribute("TstRef", NULL_var));
  EXPECT_FALSE(holder->GetAttribute("TstRef")->HasValue());
  ZOVISpecObject_var kept = pad;
  EXPECT_EQ(S_OK, shape->GetObjectAttribute("TstRef", kept));
  EXPECT_TRUE(kept == pad);
}

TEST_F(FeatureObject, BodyFeatureAndInputShapeTests) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVIShape_var padShape(pad.get());
  // The body's feature without an input shape: the first feature of its body.
  EXPECT_EQ(1, padShape->IsBodyFeature());
  EXPECT_EQ(0, padShape->CheckInputShape());
  ZOVISpecObject_var pocket = part.Block("TstPocket", "Pocket1", 3, 8, 4, 4, 5);
  ZOVIShape_var pocketShape(pocket.get());
  EXPECT_EQ(1, pocketShape->IsBodyFeature());
  EXPECT_EQ(1, pocketShape->CheckInputShape());
  // The pad is no longer the body's feature.
  EXPECT_EQ(0, padShape->IsBodyFeature());
  EXPECT_EQ(1, padShape->CheckInputShape());
  EXPECT_DOUBLE_EQ(1e-3, padShape->GetLengthTolerance());
  // Two solids of bodies are compatible.
  EXPECT_EQ(1, pocketShape->IsInputCompatible(pad));
  EXPECT_EQ(0, pocketShape->IsInputCompatible(nullptr));
}

TEST_F(FeatureObject, FastRunOperations) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVIApplicativeFastRunBehavior_var fastRun(pad.get());
  ASSERT_TRUE(fastRun != NULL_var);
  ZOVPrtShapeImpl* object = TstFeatureObjectOf(pad);
  ASSERT_TRUE(object != nullptr);

  // Not active: BeginFastRun refuses and leaves the flag clear.
  int active = 1, inFastRun = 1;
  EXPECT_EQ(S_OK, fastRun->IsFastRunActive(active));
  EXPECT_EQ(0, active);
  EXPECT_EQ(E_FAIL, fastRun->BeginFastRun());
  fastRun->IsInFastRun(inFastRun);
  EXPECT_EQ(0, inFastRun);
  EXPECT_EQ(nullptr, object->GetBuilder()->GetBuildServices());

  // Active: the builder's build services exist between Begin and End.
  ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(1);
  EXPECT_EQ(S_OK, fastRun->TryToActivateFastRun());
  EXPECT_EQ(S_OK, fastRun->IsFastRunActive(active));
  EXPECT_EQ(1, active);
  EXPECT_EQ(S_OK, fastRun->BeginFastRun());
  fastRun->IsInFastRun(inFastRun);
  EXPECT_EQ(1, inFastRun);
  EXPECT_NE(nullptr, object->GetBuilder()->GetBuildServices());
  EXPECT_EQ(1, ZOVGetLiveMbiBuildServicesCount());
  EXPECT_EQ(S_OK, fastRun->EndFastRun());
  fastRun->IsInFastRun(inFastRun);
  EXPECT_EQ(0, inFastRun);
  EXPECT_EQ(0, ZOVGetLiveMbiBuildServicesCount());

  // Without builder the feature object holds its own build services.
  ZOVISpecObject_var bare = part.Block("TstBare", "Bare", 0, 0, 1, 1, 1);
  ZOVIApplicativeFastRunBehavior_var bareFastRun(bare.get());
  bareFastRun->TryToActivateFastRun();
  EXPECT_EQ(S_OK, bareFastRun->BeginFastRun());
  EXPECT_NE(nullptr, TstFeatureObjectOf(bare)->GetOwnBuildServices());
  EXPECT_EQ(S_OK, bareFastRun->EndFastRun());
  EXPECT_EQ(nullptr, TstFeatureObjectOf(bare)->GetOwnBuildServices());

  // The defaults of the remaining operations.
  int activable = -1;
  EXPECT_EQ(0, fastRun->IsImplicitBooleanFastRunActivable(activable));
  EXPECT_EQ(0, activable);
  activable = -1;
  EXPECT_EQ(0, bareFastRun->IsImplicitBooleanFastRunActivable(activable));
  EXPECT_EQ(0, activable);
  int starts = -1, contextMode = -1, operatorMode = -1;
  EXPECT_EQ(E_FAIL, fastRun->GetFastRunInitContext(starts, contextMode, operatorMode));
  EXPECT_EQ(-1, starts);
  EXPECT_EQ(-1, operatorMode);
  int compatible = 0;
  EXPECT_EQ(S_OK, fastRun->IsFastRunCompatible(compatible));
  EXPECT_EQ(1, compatible);
}

// A builder overriding nothing.
class NeutralBuilder : public ZOVPrtShapeBuilder {};

class ActivableBuilder : public ZOVPrtShapeBuilder {
 public:
  int byName = 0, second = 0;
  int calls = 0;
  int IsFastRunActivableForTheFeature(const ZOVUnicodeString&) override {
    ++calls;
    return byName;
  }
  int IsFastRunActivableForTheFeatureImplicitBoolean(const ZOVUnicodeString&) override {
    ++calls;
    return second;
  }
};

TEST(ShapeBuilder, NeutralDefaultsAndBuildServices) {
  NeutralBuilder b;
  EXPECT_EQ(0, b.Build(ZOVBooleanUnion));
  EXPECT_EQ(0, b.BuildByTypeName("Pad"));
  EXPECT_EQ(0, b.BuildShape(ZOVBooleanRemoval, 1, nullptr));
  b.InitSpecification("Pad");
  EXPECT_TRUE(b.GetTypeName().IsNull());
  EXPECT_EQ(S_OK, b.ReleaseBuildServices());  // none held
  EXPECT_EQ(S_OK, b.CreateBuildServices());
  ZOVIMbiBuildServices* first = b.GetBuildServices();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(S_OK, b.CreateBuildServices());
  EXPECT_EQ(first, b.GetBuildServices());
  EXPECT_EQ(1, ZOVGetLiveMbiBuildServicesCount());
  EXPECT_EQ(S_OK, b.ReleaseBuildServices());
  EXPECT_EQ(nullptr, b.GetBuildServices());
  EXPECT_EQ(0, ZOVGetLiveMbiBuildServicesCount());
  // The destructor releases services still held.
  {
    NeutralBuilder held;
    held.CreateBuildServices();
    EXPECT_EQ(1, ZOVGetLiveMbiBuildServicesCount());
  }
  EXPECT_EQ(0, ZOVGetLiveMbiBuildServicesCount());
}

TEST(ShapeBuilder, CombinedFastRunTestAsksTheSecondOnlyWhenTheFirstSaysNo) {
  struct Case {
    int byName, second, expected, calls;
  } cases[] = {{0, 0, 0, 2}, {1, 0, 1, 1}, {0, 1, 1, 2}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    ActivableBuilder b;
    b.byName = c.byName;
    b.second = c.second;
    int answer = -1;
    EXPECT_EQ(S_OK, b.IsImplicitBooleanFastRunActivable("Pad", answer));
    EXPECT_EQ(c.expected, answer);
    EXPECT_EQ(c.calls, b.calls);
  }
}

// --- selection tests ------------------------------------------------------------------------

class Selection : public FeatureObject {
 protected:
  void SetUp() override {
    FeatureObject::SetUp();
    pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
    pocket = part.Block("TstPocket", "Pocket1", 3, 8, 4, 4, 5);
    ASSERT_EQ(0, pocket->Update(NULL_var));
  }

  // The path of a cell of a feature's result: part, body, feature, decoded cell.
  std::unique_ptr<ZOVPathElement> PathTo(const ZOVISpecObject_var& iFeature, const ZOVMathPoint& iNear, int iDim,
                                         bool iWithBody = true) {
    ZOVCell* cell = ZOVMfFindNearestCell(TstPart::BodyOut(iFeature), iNear, iDim);
    EXPECT_TRUE(cell != nullptr);
    ZOVIBRepAccess_var access = ZOVBRepDecode(cell, iFeature);
    EXPECT_TRUE(access != NULL_var);
    auto path = std::make_unique<ZOVPathElement>(part.Part().get());
    if (iWithBody) path->AddChildElement(iFeature->GetFather().get());
    path->AddChildElement(iFeature.get());
    path->AddChildElement(access.get());
    return path;
  }

  ZOVISpecObject_var pad, pocket;
};

TEST_F(Selection, ElementsOfTheInputShapeAreAcceptedOthersRefused) {
  ZOVIShape_var pocketShape(pocket.get());
  // The pad's top face and one of its outer edges lie in the pocket's input shape.
  auto face = PathTo(pad, ZOVMathPoint(1, 1, 5), 2);
  EXPECT_EQ(S_OK, pocketShape->IsElementInInputShape(face.get()));
  EXPECT_EQ(S_OK, pocketShape->IsPathInFeatureBody(face.get()));
  EXPECT_EQ(1, pocketShape->IsValidInputPath(face.get()));
  auto edge = PathTo(pad, ZOVMathPoint(5, 0, 5), 1);
  EXPECT_EQ(S_OK, pocketShape->IsElementInInputShape(edge.get()));
  auto vertex = PathTo(pad, ZOVMathPoint(0, 0, 0), 0);
  EXPECT_EQ(S_OK, pocketShape->IsElementInInputShape(vertex.get()));
  // An inner face of the pocket is no element of its input shape.
  auto inner = PathTo(pocket, ZOVMathPoint(3, 10, 2.5), 2);
  EXPECT_EQ(E_FAIL, pocketShape->IsElementInInputShape(inner.get()));
  // The first feature of its body has no previous shape: anything goes.
  ZOVIShape_var padShape(pad.get());
  EXPECT_EQ(S_OK, padShape->IsElementInInputShape(inner.get()));
  // An empty path holds no element.
  ZOVPathElement empty;
  EXPECT_EQ(E_FAIL, pocketShape->IsElementInInputShape(&empty));
  EXPECT_EQ(E_FAIL, pocketShape->IsPathInFeatureBody(&empty));
}

TEST_F(Selection, PathsOutsideTheFeaturesBodyAreRefused) {
  ZOVISpecObject_var otherBody = part.Part()->CreateTool("MechanicalTool");
  part.Part()->SetCurrentTool(otherBody);
  ZOVISpecObject_var elsewhere = part.Block("TstPad", "Elsewhere", 0, 0, 2, 2, 2);
  ASSERT_EQ(0, elsewhere->Update(NULL_var));
  ZOVIShape_var pocketShape(pocket.get());
  auto path = PathTo(elsewhere, ZOVMathPoint(1, 1, 2), 2);
  EXPECT_EQ(E_FAIL, pocketShape->IsPathInFeatureBody(path.get()));
  EXPECT_EQ(0, pocketShape->IsValidInputPath(path.get()));
  // For the feature of that other body (a basic tool as its father), the path is in its body.
  EXPECT_EQ(S_OK, ZOVIShape_var(elsewhere.get())->IsPathInFeatureBody(path.get()));
}

TEST_F(Selection, ElementsOfTheFeatureItselfComeFromNoOtherFeature) {
  ZOVIShape_var pocketShape(pocket.get());
  auto own = PathTo(pocket, ZOVMathPoint(3, 10, 2.5), 2);
  EXPECT_EQ(E_FAIL, pocketShape->IsElementFromOtherFeature(own.get()));
  auto padFace = PathTo(pad, ZOVMathPoint(1, 1, 5), 2);
  EXPECT_EQ(S_OK, pocketShape->IsElementFromOtherFeature(padFace.get()));
}

}  // namespace
