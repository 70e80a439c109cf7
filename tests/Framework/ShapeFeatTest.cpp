// Result-in / result-out access of shape features, and the instantiation, queries and defaults of
// the spec-object class of solid features.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "TstFramework.h"
#include "ZOVBRepDecode.h"
#include "ZOVBrpScope.h"
#include "ZOVClassMacros.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPrtPart.h"
#include "ZOVPrtDataModelServices.h"
#include "ZOVSpecObject.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"
#include "ZOVMfTopoServices.h"
#include "ZOVPrtShapeFeat.h"
#include "ZOVPrtSpec.h"

namespace {

// Shared by the whole process, because the tests never hold the extension object that does the
// counting. SetUp zeroes it before each test, and a test that has builds of its own to ignore
// zeroes it again.
int g_modelEvents = 0;
// Base object of the last modification, or null if the event carried no object. It serves only for
// an address comparison.
ZOVBaseUnknown* g_lastModified = nullptr;

// Model events of the part, counted.
class TstModelEvents : public virtual ZOVIModelEvents {
  ZOVDeclareClass;

 public:
  // Stores the base object instead of iObject, since two interface pointers on one object need not
  // be equal. The test compares it with outSpec->GetBaseObject() for the same reason.
  HRESULT DispatchModify(ZOVBaseUnknown* iObject) override {
    ++g_modelEvents;
    g_lastModified = iObject ? iObject->GetBaseObject() : nullptr;
    return S_OK;
  }
  HRESULT DispatchDelete(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchRemoveConstraint(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT Dispatch(ZOVModelNotification&) override { return S_OK; }
};
// Ties the counter to the type MechanicalPart by name, so the part of each TstPart answers
// ZOVIModelEvents with it and the tests have nothing to connect by hand.
ZOVImplementClass(TstModelEvents, CodeExtension, ZOVBaseUnknown, "MechanicalPart");
ZOVImplementBOA(ZOVIModelEvents, TstModelEvents);

// Reaches the C++ object behind the spec-object interface, to call methods that the interface
// lacks. The result is null when the feature has no such interface, and also when its
// implementation is of another class.
ZOVPrtShapeFeat* ShapeFeatOf(const ZOVISpecObject_var& iFeature) {
  ZOVISpecObject_var spec(iFeature.get());
  return spec ? dynamic_cast<ZOVPrtShapeFeat*>(spec->GetImpl()) : nullptr;
}

// An attribute must both be known to the feature and have a value; if either is missing the result
// is a null handle, so the tests can compare it directly. The feature itself must answer
// ZOVISpecAttrAccess, because the access handle is used unchecked.
ZOVISpecObject_var Held(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return access->GetSpecObject(iKey, 0);
}

class ShapeFeat : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log outlives each test, so it is replaced as a whole here; counts such as computations
    // then start from zero whatever ran before.
    Log() = TstLog();
    g_modelEvents = 0;
  }
  // A built 10 x 20 x 5 block (26 cells) and a second block not built yet.
  void SourceAndTarget(ZOVISpecObject_var& oSource, ZOVISpecObject_var& oTarget) {
    oSource = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
    // Pad2 has other sizes and another place, so a body found on it can be traced: its own values
    // would give a volume of 4 x 4 x 5 = 80 at x = 50, while Pad1 gives 10 x 20 x 5 = 1000 at x =
    // 0.
    oTarget = part.Block("TstPad", "Pad2", 50, 0, 4, 4, 5);
    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
    // the call in ASSERT_NO_FATAL_FAILURE, which stops them too.
    ASSERT_EQ(0, oSource->Update(NULL_var));
  }
  TstPart part;
};

// Starts from the container alone and not from Block(), so that whatever is found on the feature
// comes from its instantiation and not from the insertion or the values that Block() adds.
TEST_F(ShapeFeat, InstantiationMakesTheResultOutAndTheActivityParameter) {
  ZOVISpecObject_var f = part.Container()->InstanciateStartUp("TstPad", "");
  ASSERT_TRUE(f != NULL_var);
  ZOVISpecObject_var out = Held(f, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT());
  ASSERT_TRUE(out != NULL_var);
  EXPECT_EQ(ZOVUnicodeString(MfSolidGeom), out->GetType());
  ZOVISpecAttrAccess_var access(f.get());
  ZOVListValZOVISpecObject_var list;
  access->ListSpecObjects(ZOVKeySetMechMod::GetKeyMechanicalFeature_FtrList(), list);
  ASSERT_EQ(1, list.Size());
  EXPECT_TRUE(list[1] == out);
  // The start-up's feature list is reused, not declared twice.
  ZOVListValZOVUnicodeString names;
  access->ListAttrKeys(names);
  int lists = 0;
  for (const ZOVUnicodeString& n : names) lists += n == ZOVUnicodeString(MaFtrList) ? 1 : 0;
  EXPECT_EQ(1, lists);
  // Active, through its activity parameter.
  EXPECT_TRUE(Held(f, ZOVSpecAttrKeyOf(MaActivity)) != NULL_var);
  EXPECT_EQ(0, ZOVIMechanicalProperties_var(f.get())->IsInactive());
  // The feature is not built by its instantiation; its new result-out is updated (built once).
  EXPECT_EQ(0, Log().computations);
  // Build counts are read on the native object, so the handles are first turned back into it. The
  // result-out must show 1 and its feature 0, which tells the two updates apart.
  ZOVSpecObject* result = ZOVSpecObject::NativeOf(out);
  ASSERT_TRUE(result != nullptr);
  EXPECT_EQ(1, result->GetBuildCount());
  EXPECT_EQ(0, ZOVSpecObject::NativeOf(f)->GetBuildCount());
  // Inserted and built, it keeps that result-out.
  ZOVISpecObject_var inserted = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  // Taken before the update, so that the comparison after it shows the build filling the existing
  // object. A build that put a new result-out in its place would make the two handles differ.
  ZOVISpecObject_var before = Held(inserted, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT());
  ASSERT_EQ(0, inserted->Update(NULL_var));
  EXPECT_TRUE(before == Held(inserted, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT()));
}

// Follows one feature through three states: no result-out, a result-out made by the first
// SetBodyOUT, and the same result-out refilled by later calls. The part hears of a refill, but not
// of the creation.
TEST_F(ShapeFeat, SetBodyOutMakesTheResultOutOnceThenTellsThePart) {
  // A feature made without instantiation has no result-out yet.
  ZOVSpecObject* native = ZOVSpecObject::Create("TstPad", part.Container(), "Loose");
  ZOVISpecObject_var f(static_cast<ZOVISpecObject*>(native));
  // Gives back the reference that came with Create and leaves f to hold the feature for the rest
  // of the test.
  static_cast<ZOVISpecObject*>(native)->Release();
  part.Part()->GetMainTool();
  ZOVIShapeFeatureBody_var body(f.get());
  ASSERT_TRUE(body != NULL_var);
  EXPECT_STREQ("ZOVPrtShapeFeatureBodyExt", body->GetImpl()->IsA());
  ZOVIMmiMechanicalFeature_var none;
  EXPECT_EQ(S_OK, body->GetResultOUT(none));
  EXPECT_TRUE(none == NULL_var);

  ZOVIShapeFeatureBodyPro_var pro(f.get());
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  // The pad's build stored its body in its existing result-out: the part heard of it.
  EXPECT_EQ(1, g_modelEvents);
  // Drops the event of the pad's own build, so that the count of 0 checked further down speaks of
  // the first SetBodyOUT on f alone.
  g_modelEvents = 0;
  ZOVBaseUnknown_var box(TstPart::BodyOut(pad));
  ZOVListValZOVBaseUnknown_var bodies;
  bodies.Append(box);
  EXPECT_EQ(S_OK, pro->SetBodyOUT(&bodies));
  ZOVIMmiMechanicalFeature_var out;
  body->GetResultOUT(out);
  ASSERT_TRUE(out != NULL_var);
  ZOVISpecObject_var outSpec(out.get());
  EXPECT_TRUE(outSpec == Held(f, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT()));
  ZOVISpecAttrAccess_var access(f.get());
  ZOVListValZOVISpecObject_var list;
  access->ListSpecObjects(ZOVKeySetMechMod::GetKeyMechanicalFeature_FtrList(), list);
  // Positions in these lists start at 1, so a Locate result above 0 means present. Reducing it to
  // 0 or 1 keeps the check independent of where in the list the result-out stands.
  EXPECT_EQ(1, list.Locate(outSpec) > 0 ? 1 : 0);
  EXPECT_EQ(0, g_modelEvents);
  // GetBodyOUT hands its caller a list to delete, hence the unique_ptr. Later reads go through
  // reset, which frees the previous list; held never follows a change by itself and must be read
  // again after each SetBodyOUT.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held(body->GetBodyOUT(nullptr));
  ASSERT_EQ(1, held->Size());
  EXPECT_TRUE((*held)[1] == box);

  // The second call updates the same result-out and tells the part.
  ZOVListValZOVBaseUnknown_var empty;
  EXPECT_EQ(S_OK, pro->SetBodyOUT(&empty));
  ZOVIMmiMechanicalFeature_var again;
  body->GetResultOUT(again);
  EXPECT_TRUE(again == out);
  EXPECT_EQ(1, g_modelEvents);
  EXPECT_EQ(outSpec->GetBaseObject(), g_lastModified);
  held.reset(body->GetBodyOUT(nullptr));
  EXPECT_EQ(0, held->Size());  // an empty list clears the value
  // The argument may also be a bare object: one body is stored as a list of one, and null clears
  // the value just as the empty list does.
  EXPECT_EQ(S_OK, pro->SetBodyOUT(box));
  held.reset(body->GetBodyOUT(nullptr));
  EXPECT_EQ(1, held->Size());
  EXPECT_EQ(S_OK, pro->SetBodyOUT(nullptr));
  held.reset(body->GetBodyOUT(nullptr));
  EXPECT_EQ(0, held->Size());
}

// Pad1 is never updated and has no sketch, so the geometric answers are fallbacks: a normal of (1,
// 0, 0), an anchor at the origin and a plane facing Z. A change to one of these defaults has to be
// made here as well.
TEST_F(ShapeFeat, QueriesWithoutSketchAnswerTheirDefaults) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVPrtShapeFeat* feat = ShapeFeatOf(pad);
  ASSERT_TRUE(feat != nullptr);
  ZOVMathDirection n = feat->GetReferenceNormal();
  EXPECT_DOUBLE_EQ(1, n.GetX());
  EXPECT_DOUBLE_EQ(0, n.GetY());
  EXPECT_DOUBLE_EQ(0, n.GetZ());
  ZOVMathPoint a = feat->GetAnchorPoint();
  // A sum of squares is zero only when each term is, so one check covers the three coordinates.
  EXPECT_DOUBLE_EQ(0, a.GetX() * a.GetX() + a.GetY() * a.GetY() + a.GetZ() * a.GetZ());
  // Seeded with a known word, so that the check below can tell a name left alone from one that was
  // cleared.
  ZOVUnicodeString name("kept");
  ZOVMathPlane plane = feat->GetBoundingPlane(name);
  EXPECT_DOUBLE_EQ(1, plane.GetNormal().GetZ());
  EXPECT_EQ(ZOVUnicodeString("kept"), name);
  EXPECT_EQ(ZOVUnicodeString("None"), feat->GetPolarity());
  EXPECT_EQ(1, feat->CanBePatterned());
  EXPECT_EQ(1, feat->CanBeCopied());
  EXPECT_EQ(1, feat->CanBeDeleted(ZOVListValZOVISpecObject_var()));
  EXPECT_EQ(0, feat->IsAContextualFeature());
  EXPECT_EQ(0, feat->HasAnAxis());
  EXPECT_EQ(0, feat->Build());
  ZOVListValZOVBaseUnknown_var ancestry;
  // The list goes in with one entry, since only then does a size of 0 afterwards show that
  // GetAncestry empties what it is given.
  ancestry.Append(ZOVBaseUnknown_var(pad.get()));
  EXPECT_EQ(S_OK, feat->GetAncestry(ancestry));
  EXPECT_EQ(0, ancestry.Size());
}

TEST_F(ShapeFeat, ScopeAndBRepFeaturesOfABuiltFeature) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVPrtShapeFeat* feat = ShapeFeatOf(pad);
  EXPECT_EQ(nullptr, feat->GetScope());  // no named result yet
  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_NE(nullptr, feat->GetScope());
  EXPECT_TRUE(feat->GetBodyResult() == ZOVBaseUnknown_var(TstPart::BodyOut(pad)));

  std::unique_ptr<ZOVListValZOVISpecObject_var> breps(feat->GetBRepFeatures(nullptr));
  EXPECT_EQ(0, breps->Size());
  // The point is the middle of the top of the block: half of 10, half of 20, and the full height
  // 5. It lies well away from the edges and corners, so the nearest cell is not in doubt.
  ZOVCell* top = ZOVMfFindNearestCell(TstPart::BodyOut(pad), ZOVMathPoint(5, 10, 5), 2);
  ZOVISpecObject_var ref = ZOVMfCreateBRep(pad, top);
  ASSERT_TRUE(ref != NULL_var);
  breps.reset(feat->GetBRepFeatures(nullptr));
  ASSERT_EQ(1, breps->Size());
  EXPECT_TRUE((*breps)[1] == ref);
  breps.reset(feat->GetBRepFeatures("ZOVIMfRedge"));  // no edge reference
  EXPECT_EQ(0, breps->Size());
  ZOVListValZOVIMmiUseMfBRep_var uses;
  EXPECT_EQ(S_OK, feat->GetBRepFeatures(uses));
  // Whether the reference answers ZOVIMmiUseMfBRep is asked of the reference itself: one entry is
  // expected if it does, none if it does not.
  EXPECT_EQ(ZOVIMmiUseMfBRep_var(ref.get()) ? 1 : 0, uses.Size());
}

TEST_F(ShapeFeat, ContextualScopeIsTheScopeOfItsResultOutElement) {
  ZOVISpecObject_var contextual = part.Container()->InstanciateStartUp("MechanicalContextualFeature", "");
  ASSERT_TRUE(contextual != NULL_var);
  ZOVIGeometricalElement_var element(contextual.get());
  ASSERT_TRUE(element != NULL_var);
  // Its result-out is a result object, no geometrical element: no scope.
  EXPECT_EQ(nullptr, element->GetScope());
  EXPECT_EQ(S_OK, element->SetScope(nullptr));
  // What it reads it with: the object an attribute holds, S_FALSE for a name it lacks.
  ZOVISpecAttrAccess_var access(contextual.get());
  ZOVISpecObject_var held;
  EXPECT_EQ(S_OK, ZOVPrtDataModelServices::GetSpecFromAttrAccess(access.get(), "ResultOUT", held));
  EXPECT_TRUE(held != NULL_var);
  // The handle still carries the object of the first call at this point, so the null check that
  // follows shows that a missing name also resets the output and leaves no stale object behind.
  EXPECT_EQ(S_FALSE, ZOVPrtDataModelServices::GetSpecFromAttrAccess(access.get(), "NoSuchAttribute", held));
  EXPECT_TRUE(held == NULL_var);
  EXPECT_EQ(E_FAIL, ZOVPrtDataModelServices::GetSpecFromAttrAccess(nullptr, "ResultOUT", held));
}

TEST_F(ShapeFeat, MechanicalPropertiesPreconditionRefusesTheFirstFeatureOfThePartsBody) {
  ZOVISpecObject_var first = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVISpecObject_var second = part.Block("TstPocket", "Pocket1", 3, 8, 4, 4, 5);
  EXPECT_EQ(0, ZOVPrtShapePropertiesPreCond(first));
  EXPECT_EQ(1, ZOVPrtShapePropertiesPreCond(second));
  // Its fathers: the part's body first, the part last.
  ZOVListValZOVISpecObject_var fathers;
  ASSERT_EQ(S_OK, ZOVIMechanicalFeature_var(first.get())->ListMechanicalFathers(fathers));
  ASSERT_LE(2, fathers.Size());
  EXPECT_TRUE(fathers[1]->IsEqual(part.Part()->GetMainTool().get()));
  EXPECT_TRUE(fathers[fathers.Size()]->IsEqual(part.Part().get()));
  ZOVISpecObject_var body = part.Part()->CreateTool(MfTool);
  // Block() inserts into the current body, so the switch has to come before Pad2 is made.
  // Otherwise Pad2 would merely be a third feature of the main body, a case that Pocket1 already
  // covers.
  part.Part()->SetCurrentTool(body);
  ZOVISpecObject_var other = part.Block("TstPad", "Pad2", 0, 0, 1, 1, 1);
  // Pad2 is the first feature of its body and is still accepted. Being first is therefore not
  // enough for a refusal: the body must also be the part's main one.
  EXPECT_EQ(1, ZOVPrtShapePropertiesPreCond(other));
  EXPECT_EQ(0, ZOVPrtShapePropertiesPreCond(nullptr));
}

}  // namespace

// The geometrical element of a shape feature answers the host's operations on its result.
TEST_F(ShapeFeat, TheGeometricalElementDescribesTheResultItHolds) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVIGeometricalElement_var element(pad.get());
  ASSERT_TRUE(element != NULL_var);
  ZOVListValZOVMathPoint points;
  ZOVListValZOVMathDirection directions;
  // Nothing built: no geometry, no scope with nodes.
  EXPECT_EQ(-1, element->GetGeometricalType());
  EXPECT_EQ(0, element->GetCharacteristicPoints(points));
  EXPECT_TRUE(element->GetGeometryResult() == NULL_var);
  // Without a built body there is nothing to name, which is a failure of the operation; the value
  // 5 in the next call is refused as an argument instead, hence the two different codes.
  EXPECT_EQ(E_FAIL, element->CreateScopeAndNodes(MfResultReport));
  EXPECT_EQ(E_INVALIDARG, element->CreateScope(5));

  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_EQ(3, element->GetGeometricalType());
  EXPECT_TRUE(element->GetGeometryResult() == Held(pad, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT()));

  // The corners of the block, each once.
  ASSERT_EQ(8, element->GetCharacteristicPoints(points));
  ASSERT_EQ(8, points.Size());
  // Coordinates are rounded to integers so that a set can compare them exactly; the corners lie on
  // whole numbers. Eight points went in, so a set equal to the eight expected corners also proves
  // that none is repeated.
  std::set<std::tuple<int, int, int>> corners;
  for (int i = 1; i <= points.Size(); ++i)
    corners.insert({(int)std::lround(points[i].GetX()), (int)std::lround(points[i].GetY()),
                    (int)std::lround(points[i].GetZ())});
  std::set<std::tuple<int, int, int>> expected;
  for (int x : {0, 10})
    for (int y : {0, 20})
      for (int z : {0, 5}) expected.insert({x, y, z});
  EXPECT_EQ(expected, corners);
  // Its edges and face normals run along the three axes: three directions.
  ASSERT_EQ(3, element->GetCharacteristicDirections(directions));
  for (int i = 1; i <= directions.Size(); ++i) {
    const ZOVMathDirection& d = directions[i];
    // For a unit vector the absolute coordinates add up to 1 only along an axis; a diagonal
    // between two axes would give about 1.414. The check thus leaves the order and the sign of the
    // directions open.
    EXPECT_NEAR(1.0, std::fabs(d.GetX()) + std::fabs(d.GetY()) + std::fabs(d.GetZ()), 1e-9);
  }
  // The user's view of the same element answers the same geometry.
  ZOVIMmiUseGeometricalElement_var use(pad.get());
  ASSERT_TRUE(use != NULL_var);
  ZOVListValZOVMathPoint usePoints;
  EXPECT_EQ(8, use->GetGeomCharacteristicPoints(usePoints));
  EXPECT_TRUE(use->GetBodyResult() == element->GetBodyResult());

  // Its scope lists a node for every cell of the block; deleting the scope keeps the names of the
  // body still held.
  EXPECT_EQ(S_OK, element->CreateScopeAndNodes(MfResultReport));
  ASSERT_NE(nullptr, element->GetScope());
  // The 26 nodes are the 8 corners, 12 edges and 6 faces of the block.
  EXPECT_EQ(26u, element->GetScope()->GetListOfGNNodes().size());
  EXPECT_EQ(S_OK, element->DeleteScope());
  EXPECT_EQ(26u, element->GetScope()->GetListOfGNNodes().size());
}

// Sets the two ways of taking a result side by side: CopyBodyResultOf gives the target a new body
// with the same geometry, while CopyGeometryResultOf makes it hold the source's body itself. The
// pointer comparisons tell them apart, since volume and box would be the same in both cases.
TEST_F(ShapeFeat, AnElementTakesACopyOrTheVeryBodyOfAnotherElementsResult) {
  ZOVISpecObject_var source, target;
  ASSERT_NO_FATAL_FAILURE(SourceAndTarget(source, target));
  ZOVIGeometricalElement_var element(target.get());
  ASSERT_TRUE(element != NULL_var);
  EXPECT_EQ(E_INVALIDARG, element->CopyBodyResultOf(nullptr));
  EXPECT_EQ(E_INVALIDARG, element->CopyBodyResultOf(target.get()));  // no result of its own yet

  ZOVBody* original = TstPart::BodyOut(source);
  ASSERT_EQ(S_OK, element->CopyBodyResultOf(source.get()));
  ZOVBody* copy = TstPart::BodyOut(target);
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(original, copy);
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(target), 1e-6);
  // An equal volume says nothing about the place, so the boxes are compared corner by corner. The
  // copy must lie where the source does, from x = 0, and not at the target's own x = 50.
  ZOVMathBox a = original->GetBoundingBox(), b = copy->GetBoundingBox();
  EXPECT_NEAR(0.0, a.GetLow().DistanceTo(b.GetLow()), 1e-7);
  EXPECT_NEAR(0.0, a.GetHigh().DistanceTo(b.GetHigh()), 1e-7);
  // The copy is named by its new holder: its scope has a node for every cell.
  ASSERT_NE(nullptr, element->GetScope());
  EXPECT_EQ(26u, element->GetScope()->GetListOfGNNodes().size());
  // The source keeps its own body.
  EXPECT_EQ(original, TstPart::BodyOut(source));

  ASSERT_EQ(S_OK, element->CopyGeometryResultOf(source.get()));
  EXPECT_EQ(original, TstPart::BodyOut(target));
}

TEST_F(ShapeFeat, TheScopeAccessNamesABodyItIsGivenAsTheResult) {
  ZOVISpecObject_var source, target;
  ASSERT_NO_FATAL_FAILURE(SourceAndTarget(source, target));
  ZOVIMfScopeAccess_var access(target.get());
  ASSERT_TRUE(access != NULL_var);
  // The cast gives the null a type, so that it is plain which CreateScopeAndNodes is meant.
  EXPECT_EQ(E_INVALIDARG, access->CreateScopeAndNodes(static_cast<ZOVBaseUnknown*>(nullptr)));
  // A copy is handed over, not the source's own body, so that the pointer check below can tell the
  // given body from the one taken later through CreateScopeAndNodesFromGeom.
  ZOVBody* copy = ZOVMfTopoServices::CopyBody(TstPart::BodyOut(source));
  ASSERT_NE(nullptr, copy);
  ASSERT_EQ(S_OK, access->CreateScopeAndNodes(copy));
  EXPECT_EQ(copy, TstPart::BodyOut(target));
  ASSERT_NE(nullptr, access->GetScope());
  EXPECT_EQ(26u, access->GetScope()->GetListOfGNNodes().size());
  // From another element's geometry: its very body.
  ASSERT_EQ(S_OK, access->CreateScopeAndNodesFromGeom(source.get()));
  EXPECT_EQ(TstPart::BodyOut(source), TstPart::BodyOut(target));
  EXPECT_EQ(S_OK, access->DeleteScope());
  EXPECT_EQ(26u, access->GetScope()->GetListOfGNNodes().size());  // the held body keeps its names
}
