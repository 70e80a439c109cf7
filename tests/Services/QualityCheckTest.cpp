// The quality-check package: its declaration to the knowledge engine and its functions evaluated on
// real features, as the engine evaluates them (by name, with parameters as argument values).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVDictionary.h"
#include "ZOVFrmEditor.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIPrtDraft.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIShell.h"
#include "ZOVIVogFunction.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadFixture.h"

namespace {

// Name under which the engine files the functions; every lookup and evaluation below goes through
// it.
const char kPackage[] = "PrtQCPackage";

// Loads the library on first use and skips it once the package is known, so the tests can run in
// any order or alone. Returns null if the engine has no dictionary.
ZOVIVogTypeDictionary* Dictionary() {
  ZOVIVogTypeDictionary* d = ZOVGlobalFunctions::GetTypeDictionary();
  if (d && !d->HasPackage(kPackage)) d->LoadTypeLibrary("ZOVPrtQCDictionary");
  return d;
}

// Wraps a feature as a parameter of the feature type, since the engine takes parameters and not
// bare objects. A null feature still gives an argument, one that carries nothing.
ZOVBaseUnknown_var FeatureArg(const ZOVISpecObject_var& iFeature) {
  return ZOVBaseUnknown_var(ZOVVogGlobalFunctions::GetVolatileFactory()
                                ->CreateObjectParm(ZOVParmDictionary::FeatureType(), "Part", iFeature.get())
                                .get());
}

// Keeps the order of the braces, which matters because functions read their arguments by position.
// An empty brace gives a call without arguments.
ZOVListValZOVBaseUnknown_var Args(std::initializer_list<ZOVBaseUnknown_var> iArgs) {
  ZOVListValZOVBaseUnknown_var l;
  for (const ZOVBaseUnknown_var& a : iArgs) l.Append(a);
  return l;
}

// Expects the call itself to succeed, then hands back the result, which may still be without a
// value. Calls meant to fail go to the dictionary directly.
ZOVIVogParm_var Evaluate(const char* iName, const ZOVListValZOVBaseUnknown_var& iArgs) {
  ZOVIVogParm_var result;
  EXPECT_EQ(S_OK, Dictionary()->Evaluate(kPackage, iName, iArgs, result)) << iName;
  return result;
}

// Reads integers, reals and booleans alike as a double, true being 1. The -999 start value matches
// no expected result, so a value that was never written also fails the caller's comparison.
double Number(const ZOVIVogParm_var& iResult) {
  double v = -999;
  EXPECT_TRUE(iResult && iResult->HasValue());
  if (iResult) iResult->GetValue(v);
  return v;
}

// Unwraps parameter, value and object in turn and gives null as soon as one is missing, so "no
// object" can be tested without a crash.
ZOVBaseUnknown_var ObjectOf(const ZOVIVogParm_var& iResult) {
  ZOVIVogValue_var v = iResult ? iResult->GetValueObject() : ZOVIVogValue_var();
  return v ? v->GetObject() : ZOVBaseUnknown_var();
}

// A 20 mm cube in a part of its own, made afresh for each test or scope. The part is declared
// before the pad so that it is built first and destroyed last.
struct Block {
  padfix::PadPart part;
  ZOVISpecObject_var pad;
  Block() {
    pad = part.Pad(part.RectangleSketch(0, 0, 20, 20), 20);
    // EXPECT is used here because googletest's ASSERT macros return from the function and cannot
    // be used in a constructor.
    EXPECT_EQ(0, pad->Update(NULL_var));
  }
  // Names a piece of the cube by a point on or near it: dimension 0 for a vertex, 1 for an edge, 2
  // for a face.
  ZOVISpecObject_var Near(double x, double y, double z, int iDimension) {
    ZOVISpecObject_var r = ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(x, y, z), iDimension);
    EXPECT_TRUE(r != NULL_var);
    return r;
  }
};

}  // namespace

// Compares the declared functions with the table position by position, so a function that is
// moved, renamed or given another type fails under its own name.
TEST(QualityCheckPackage, DeclaresItsFunctionsInOrderWithTheirTypesAndArguments) {
  ZOVIVogTypeDictionary* d = Dictionary();
  ASSERT_NE(nullptr, d);
  ZOVListValZOVIVogFunction_var functions;
  ASSERT_EQ(S_OK, d->ListFunctions(kPackage, functions));
  const struct {
    const char* name;
    int returns;
    std::vector<std::pair<const char*, int>> args;
  } expected[] = {
      {"GetProfileCountQCC", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}}},
      {"GetNumberOfOtherThicknessFaces", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}}},
      {"GetNumerOfObjectsToFillet", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}}},
      {"GetNumerOfChildrenFromSolid", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}}},
      {"GetSurfaceOrientation", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}}},
      {"GetThreadType", ZOVVogKindString, {{"Part", ZOVVogKindFeature}}},
      {"GetThreadDescription", ZOVVogKindString, {{"Part", ZOVVogKindFeature}}},
      {"GetAllChildren", ZOVVogKindList, {{"Part", ZOVVogKindFeature}}},
      {"GetParentQCC", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}, {"Part", ZOVVogKindBoolean}}},
      {"GetDraftControlByRef", ZOVVogKindBoolean, {{"Part", ZOVVogKindFeature}}},
      {"GetPullingDirElemType", ZOVVogKindBoolean, {{"Part", ZOVVogKindFeature}, {"Part", ZOVVogKindString}}},
      {"GetFaultySketchElements", ZOVVogKindBoolean, {{"Part", ZOVVogKindFeature}}},
      {"GetElementEligibleForConsideration", ZOVVogKindBoolean, {{"Part", ZOVVogKindFeature}}},
      {"GetObsoleteGeomElementStatus", ZOVVogKindBoolean, {{"Part", ZOVVogKindFeature}}},
      {"GetChamferMode", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}}},
      {"GetChamferAngle", ZOVVogKindReal, {{"Part", ZOVVogKindFeature}}},
      {"IsFeatureDeactivated", ZOVVogKindBoolean, {{"Part", ZOVVogKindFeature}}},
      {"GetThickSurfaceOffset", ZOVVogKindFeature, {{"Part", ZOVVogKindFeature}}},
      {"GetChildrenFromParentChildren", ZOVVogKindList, {{"Part", ZOVVogKindFeature}}},
      {"IsEqualObject", ZOVVogKindBoolean, {{"Part", ZOVVogKindFeature}, {"Part", ZOVVogKindFeature}}},
      {"GetLineOrientation", ZOVVogKindInteger, {{"Part", ZOVVogKindFeature}}},
      {"GetPointDistanceFromSurface", ZOVVogKindReal, {{"Part", ZOVVogKindFeature}, {"Part", ZOVVogKindFeature}}},
      {"IsMTVNormalToSurface", ZOVVogKindBoolean,
       {{"Part", ZOVVogKindFeature}, {"Part", ZOVVogKindFeature}, {"Tolerance", ZOVVogKindReal}}},
  };
  // Must stop the test on a mismatch: the loop below uses the list's size to index the table of 23
  // rows.
  ASSERT_EQ(23, functions.Size());
  for (int i = 1; i <= functions.Size(); ++i) {
    // The engine's list counts from 1, the table from 0.
    const auto& e = expected[i - 1];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(std::string(e.name), functions[i]->GetName().ConvertToChar());
    EXPECT_EQ(e.returns, functions[i]->GetReturnType()->GetTypeKind());
    // The same guard for the arguments, since the inner loop indexes the row's own vector by the
    // declared count.
    ASSERT_EQ((int)e.args.size(), functions[i]->GetArgumentCount());
    for (int a = 1; a <= functions[i]->GetArgumentCount(); ++a) {
      EXPECT_EQ(std::string(e.args[a - 1].first), functions[i]->GetArgument(a)->GetName().ConvertToChar());
      EXPECT_EQ(e.args[a - 1].second, functions[i]->GetArgument(a)->GetType()->GetTypeKind());
      EXPECT_EQ(1, functions[i]->GetArgument(a)->GetMode());
    }
  }
}

TEST(QualityCheckPackage, ASecondDeclarationRepeatsItAndAMissingEngineDeclaresNothing) {
  ZOVIVogTypeDictionary* d = Dictionary();
  ASSERT_NE(nullptr, d);
  ZOVBaseUnknown_var made;
  // The library object is created by its class name and asked for the type-library interface, so
  // that the declaration can be run by hand, outside the load in Dictionary().
  made.Attach(ZOVDictionary::CreateByName("ZOVPrtQCDictionary"));
  ZOVIAddTypeLibrary_var library(made.get());
  ASSERT_TRUE(library != NULL_var);
  library->Add(nullptr);  // again: the same 23, in the same order
  ZOVListValZOVIVogFunction_var functions;
  d->ListFunctions(kPackage, functions);
  // The package was already loaded, so a declaration that appended would show 46 functions here.
  ASSERT_EQ(23, functions.Size());
  EXPECT_EQ(std::string("GetProfileCountQCC"), functions[1]->GetName().ConvertToChar());
  EXPECT_EQ(std::string("IsMTVNormalToSurface"), functions[23]->GetName().ConvertToChar());

  // Without a type dictionary, or without a function factory, the declaration stops silently.
  ZOVGlobalFunctions::SetTypeDictionaryAvailable(0);
  EXPECT_NO_THROW(library->Add(nullptr));
  // The switch is global. It is put back before the next case so that the function factory is the
  // only thing missing there, and so that later tests find the engine complete.
  ZOVGlobalFunctions::SetTypeDictionaryAvailable(1);
  ZOVVogGlobalFunctions::SetFunctionFactoryAvailable(0);
  EXPECT_NO_THROW(library->Add(nullptr));
  ZOVVogGlobalFunctions::SetFunctionFactoryAvailable(1);
  // Emptied so that the count comes from this listing alone: neither of the two stopped
  // declarations may have removed or added a function.
  functions.RemoveAll();
  d->ListFunctions(kPackage, functions);
  EXPECT_EQ(23, functions.Size());
}

TEST(QualityCheckFunctions, CountTheInputsOfRealDressUps) {
  // A shell with one skin: one other-thickness face.
  {
    Block b;
    ZOVListValZOVISpecObject_var faces;
    // The top face goes into the creation list and the x = 20 side is added below as a skin with
    // its own thickness. The expected count of 1 shows that the top face is not counted.
    faces.Append(b.Near(10, 10, 20, 2));
    ZOVISpecObject_var shell = b.part.PartFactory()->CreateShell(&faces, 2, 0);
    ASSERT_TRUE(shell != NULL_var);
    ZOVIShell_var(shell.get())->AddShellSkin(b.Near(20, 10, 10, 2), 5, 0);
    ASSERT_EQ(0, shell->Update(NULL_var));
    EXPECT_EQ(1, Number(Evaluate("GetNumberOfOtherThicknessFaces", Args({FeatureArg(shell)}))));
    // The shell does have input faces, but they are not objects to fillet: the query answers 0 for
    // another kind of dress-up.
    EXPECT_EQ(0, Number(Evaluate("GetNumerOfObjectsToFillet", Args({FeatureArg(shell)}))));
  }
  // A fillet of three vertical edges: three objects.
  {
    Block b;
    ZOVListValZOVISpecObject_var edges;
    // Each point is the middle of a vertical edge of the cube, away from the corners, so the
    // nearest edge is unambiguous.
    edges.Append(b.Near(0, 0, 10, 1));
    edges.Append(b.Near(20, 0, 10, 1));
    edges.Append(b.Near(20, 20, 10, 1));
    ZOVISpecObject_var fillet = b.part.PartFactory()->CreateSolidFillet(&edges, 0, 2.0, nullptr, ZOVISpecObject_var());
    ASSERT_TRUE(fillet != NULL_var);
    ASSERT_EQ(0, fillet->Update(NULL_var));
    // Rounding a square corner with radius 2 removes 4 * (1 - pi/4), about 0.858, along a height
    // of 20. Three edges lose about 51.5, leaving about 7948.5, which proves that all three were
    // really filleted.
    EXPECT_NEAR(8000 - 3 * 20 * 4 * (1 - std::acos(-1.0) / 4), padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
    EXPECT_EQ(3, Number(Evaluate("GetNumerOfObjectsToFillet", Args({FeatureArg(fillet)}))));
    EXPECT_EQ(0, Number(Evaluate("GetNumberOfOtherThicknessFaces", Args({FeatureArg(fillet)}))));
  }
  // A chamfer of one edge, 2 mm at 30 degrees: its mode and angle.
  {
    Block b;
    ZOVListValZOVISpecObject_var edges;
    edges.Append(b.Near(0, 0, 10, 1));
    ZOVISpecObject_var chamfer = b.part.PartFactory()->CreateChamfer(&edges, 0, 1, 2, 30, 0, ZOVISpecObject_var(), 0);
    ASSERT_TRUE(chamfer != NULL_var);
    EXPECT_EQ(1, Number(Evaluate("GetChamferMode", Args({FeatureArg(chamfer)}))));
    // The angle comes back in degrees, as it was given at creation, not in radians.
    EXPECT_NEAR(30, Number(Evaluate("GetChamferAngle", Args({FeatureArg(chamfer)}))), 1e-9);
  }
}

// A point is of dimension 0: in a part holding only datums, an element of no dimension is obsolete
// beside it, and the point is not.
TEST(QualityCheckFunctions, APointIsAnElementOfDimensionZero) {
  padfix::PadPart part;
  ZOVIContainer* container = static_cast<ZOVIContainer*>(part.Container());
  ZOVISpecObject_var point = ZOVLudDatumElements::CreatePoint(container, part.Factory(), ZOVMathPoint(1, 2, 3));
  // The counterpart of the point: a datum without geometry, and so without a dimension.
  ZOVISpecObject_var empty = ZOVLudDatumElements::CreateEmptyDatum(container);
  ASSERT_TRUE(point != NULL_var);
  ASSERT_TRUE(empty != NULL_var);
  ZOVISpecObject_var set = ZOVIPrtPart_var(part.Container()->GetPart().get())->CreateTool("GeometricalSet");
  // Both datums go under the same set, so the two evaluations below differ only in the element
  // asked about.
  for (const ZOVISpecObject_var& datum : {point, empty})
    ASSERT_EQ(S_OK, ZOVIMechanicalFeature_var(datum.get())->ChangeMechanicalFather(set.get()));
  EXPECT_EQ(0, Number(Evaluate("GetObsoleteGeomElementStatus", Args({FeatureArg(point)}))));
  // 1 means obsolete. A check that treated dimension 0 like "no dimension" would give 1 for the
  // point as well.
  EXPECT_EQ(1, Number(Evaluate("GetObsoleteGeomElementStatus", Args({FeatureArg(empty)}))));
}

TEST(QualityCheckFunctions, AFeatureOfTheWrongKindOrABadCallGivesTheDefault) {
  Block b;
  const ZOVBaseUnknown_var pad = FeatureArg(b.pad);
  // A well-formed argument with no feature inside, as opposed to an argument that is left out.
  const ZOVBaseUnknown_var none = FeatureArg(NULL_var);
  struct Case {
    const char* name;
    ZOVListValZOVBaseUnknown_var args;
    // Default expected when the function cannot compute. It is 0 in most rows, but 1 for the
    // obsolete-element status called with the wrong number of arguments.
    double value;  // numbers and booleans (1 true)
  };
  const Case cases[] = {
      {"GetNumberOfOtherThicknessFaces", Args({pad}), 0},
      {"GetNumerOfObjectsToFillet", Args({pad}), 0},
      {"GetNumerOfObjectsToFillet", Args({none}), 0},
      {"GetNumerOfObjectsToFillet", Args({pad, pad}), 0},
      {"GetProfileCountQCC", Args({none}), 0},
      {"GetProfileCountQCC", Args({pad, pad}), 0},
      {"GetNumerOfChildrenFromSolid", Args({pad}), 0},
      {"GetDraftControlByRef", Args({pad}), 0},
      {"GetFaultySketchElements", Args({pad}), 0},
      {"GetElementEligibleForConsideration", Args({none}), 0},
      {"IsFeatureDeactivated", Args({pad}), 0},
      {"IsFeatureDeactivated", Args({}), 0},
      {"IsEqualObject", Args({pad}), 0},
      {"GetPointDistanceFromSurface", Args({pad, pad}), 0},
      {"IsMTVNormalToSurface", Args({pad, pad}), 0},
      // The obsolete-element status starts true: a bad call keeps it.
      {"GetObsoleteGeomElementStatus", Args({}), 1},
      {"GetObsoleteGeomElementStatus", Args({pad, pad}), 1},
      // The pad is a solid, of the highest dimension in the part.
      {"GetObsoleteGeomElementStatus", Args({pad}), 0},
  };
  for (const Case& c : cases) {
    // Several rows share a function name, so the argument count is added to tell them apart in a
    // failure message.
    SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.args.Size()));
    // Number() also requires the result to have a value: the default is written to the result, not
    // merely absent.
    EXPECT_EQ(c.value, Number(Evaluate(c.name, c.args)));
  }
  // A feature that is no chamfer, offset or line leaves the entry through the null-pointer error:
  // the engine answers E_FAIL without result.
  for (const char* name : {"GetChamferMode", "GetChamferAngle", "GetSurfaceOrientation", "GetThickSurfaceOffset",
                           "GetLineOrientation"}) {
    SCOPED_TRACE(name);
    ZOVIVogParm_var result;
    // Calls the dictionary directly because the Evaluate helper expects S_OK.
    EXPECT_EQ(E_FAIL, Dictionary()->Evaluate(kPackage, name, Args({pad}), result));
    EXPECT_FALSE(result);
  }
  // Texts empty, objects none.
  ZOVUnicodeString text("x");
  // The text held "x" before the call, so finding it empty shows that the function's empty string
  // was really copied out.
  EXPECT_EQ(S_OK, Evaluate("GetThreadType", Args({pad}))->GetValueAsString(text));
  EXPECT_EQ(std::string(), text.str());
  EXPECT_FALSE(ObjectOf(Evaluate("GetChildrenFromParentChildren", Args({pad}))));
  // Without parents the parent check leaves its result without value.
  ZOVBaseUnknown_var yes(ZOVVogGlobalFunctions::GetVolatileFactory()->CreateBoolean("Part", ZOVVog::True).get());
  // Having no value differs from the default 0 seen above: Number() would fail on it, so HasValue
  // is tested directly. The next line gets the same outcome by leaving out the second argument.
  EXPECT_FALSE(Evaluate("GetParentQCC", Args({FeatureArg(b.part.RectangleSketch(0, 0, 1, 1)), yes}))->HasValue());
  EXPECT_FALSE(Evaluate("GetParentQCC", Args({pad}))->HasValue());
  // An unknown function is refused by the engine.
  ZOVIVogParm_var result;
  // The code tells an unknown name, E_INVALIDARG, from a known function that broke off, E_FAIL.
  EXPECT_EQ(E_INVALIDARG, Dictionary()->Evaluate(kPackage, "GetNothing", Args({pad}), result));
  EXPECT_FALSE(result);
}

TEST(QualityCheckFunctions, TreeAndIdentityQueries) {
  Block b;
  // Deactivated: a shape feature made inactive.
  ZOVIMechanicalProperties_var activity(b.pad.get());
  // Without this interface the calls below would go through a null handle.
  ASSERT_TRUE(activity != NULL_var);
  ASSERT_EQ(S_OK, activity->Deactivate());
  EXPECT_EQ(1, Number(Evaluate("IsFeatureDeactivated", Args({FeatureArg(b.pad)}))));
  ASSERT_EQ(S_OK, activity->Activate());
  // Activating the pad again turns the answer back to 0, so the state is read at each call.
  EXPECT_EQ(0, Number(Evaluate("IsFeatureDeactivated", Args({FeatureArg(b.pad)}))));

  // Equal objects: two copies of one original.
  ZOVISpecObject_var other = b.part.Pad(b.part.RectangleSketch(30, 0, 40, 10), 5);
  ZOVISpecObject_var third = b.part.Pad(b.part.RectangleSketch(50, 0, 60, 10), 5);
  // Even an object compared with itself gives 0 here: the query compares originals, not the
  // objects themselves.
  EXPECT_EQ(0, Number(Evaluate("IsEqualObject", Args({FeatureArg(other), FeatureArg(other)}))));  // no original
  // Gives both pads the first pad as their original. They differ in size and position, so only
  // this link can make them equal.
  ZOVSpecObject::NativeOf(other.get())->SetReference(b.pad);
  ZOVSpecObject::NativeOf(third.get())->SetReference(b.pad);
  EXPECT_EQ(1, Number(Evaluate("IsEqualObject", Args({FeatureArg(other), FeatureArg(third)}))));
  // A copy is not equal to its own original; the relation holds between copies.
  EXPECT_EQ(0, Number(Evaluate("IsEqualObject", Args({FeatureArg(other), FeatureArg(b.pad)}))));

  // All children of the body, depth first: a list of spec objects.
  ZOVIPrtPart_var part(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(b.part.Container()))->GetPart().get());
  ZOVISpecObject_var body = part->GetMainTool();
  ZOVIDescendants_var tree(body.get());
  ASSERT_TRUE(tree != NULL_var);
  ZOVListValZOVISpecObject_var all;
  // The tree's own answer, taken as the reference for the list that the function returns.
  tree->GetAllChildren(nullptr, all);
  ZOVIVogList_var list(ObjectOf(Evaluate("GetAllChildren", Args({FeatureArg(body)}))).get());
  ASSERT_TRUE(list != NULL_var);
  EXPECT_EQ(std::string("oListOfChildren"), list->GetName().ConvertToChar());
  // The list may hold more than the reference, so only a lower bound is set. The next line adds an
  // absolute minimum, without which two empty lists would pass.
  EXPECT_GE(list->Size(), all.Size());
  EXPECT_GE(list->Size(), 3);
  // Order is checked at the first item alone: the list has to begin with the body's first child.
  EXPECT_TRUE(ZOVISpecObject_var(list->GetItem(1).get())->IsEqual(tree->GetChildAt(1).get()));
  for (int i = 1; i <= all.Size(); ++i) {
    bool found = false;
    // Searches the whole list for each expected child and stops at the first match, so the order
    // of the remaining items is left open.
    for (int k = 1; k <= list->Size() && !found; ++k) found = list->GetItem(k)->IsEqual(all[i].get());
    EXPECT_TRUE(found) << all[i]->GetName().ConvertToChar();
  }
  // An object without children: no list.
  ZOVIVogParm_var leaf = ZOVVogGlobalFunctions::GetVolatileFactory()->CreateReal("leaf", 1.0);
  // A real-valued parameter stands in for a feature without descendants. The result then has no
  // list object at all, rather than an empty list.
  EXPECT_FALSE(ObjectOf(Evaluate("GetAllChildren", Args({FeatureArg(ZOVISpecObject_var(leaf.get()))}))));
}

// The parent and children queries; the parent check compares positions along the current editor's
// active path.
TEST(QualityCheckFunctions, TheParentCheckPassesWhenEveryParentComesBeforeTheFeature) {
  Block b;
  ZOVISketch_var sketch2 = b.part.RectangleSketch(5, 5, 10, 10, 20);
  ZOVISpecObject_var pad2 = b.part.Pad(sketch2, 5);
  ASSERT_EQ(0, pad2->Update(NULL_var));
  ZOVBaseUnknown_var yes(ZOVVogGlobalFunctions::GetVolatileFactory()->CreateBoolean("Part", ZOVVog::True).get());
  ZOVBaseUnknown_var no(ZOVVogGlobalFunctions::GetVolatileFactory()->CreateBoolean("Part", ZOVVog::False).get());
  // Runs the parent check with its boolean argument false; 1 means that it passed and 0 that it
  // failed.
  auto check = [&](const ZOVISpecObject_var& iFeature) {
    return Number(Evaluate("GetParentQCC", Args({FeatureArg(iFeature), no})));
  };
  // The second pad is the first one's only child.
  EXPECT_EQ(1, Number(Evaluate("GetNumerOfChildrenFromSolid", Args({FeatureArg(b.pad)}))));
  ZOVIVogList_var children(ObjectOf(Evaluate("GetChildrenFromParentChildren", Args({FeatureArg(b.pad)}))).get());
  ASSERT_TRUE(children != NULL_var);
  ASSERT_EQ(1, children->Size());
  EXPECT_TRUE(children->GetItem(1)->IsEqual(pad2.get()));
  // No editor: no path to compare along.
  ASSERT_EQ(nullptr, ZOVFrmEditor::GetCurrentEditor());
  EXPECT_EQ(0, check(pad2));

  auto* editor = new ZOVFrmEditor;
  ZOVIPrtPart_var part(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(b.part.Container()))->GetPart().get());
  // The part is the active object, so the paths of the features below it can be compared from a
  // common root.
  editor->SetUIActiveObject(ZOVPathElement(part.get()));
  ZOVFrmEditor::SetCurrentEditor(editor);
  // Released only after it has been made current. The raw pointer is used again further down, so
  // it relies on the editor staying current until the end of the test.
  editor->Release();
  // The first pad and the second sketch come before the second pad in the body.
  EXPECT_EQ(1, check(pad2));
  EXPECT_EQ(1, check(b.pad));
  // A parent moved after its feature fails the check.
  ZOVIDescendants_var tree(part->GetMainTool().get());
  ASSERT_TRUE(tree != NULL_var);
  ZOVISpecObject_var sketch(ZOVISpecObject_var(sketch2.get()));
  // Positions count from 1, so the number of children is the last place. The second sketch now
  // comes after the pad built on it.
  ASSERT_EQ(S_OK, tree->SetPosition(sketch, tree->GetChildrenCount()));
  EXPECT_EQ(0, check(pad2));
  // An active object the feature does not lie under: no paths.
  editor->SetUIActiveObject(ZOVPathElement(pad2.get()));
  // The first pad passed under the part; only the active object has changed, and it now gives 0.
  EXPECT_EQ(0, check(b.pad));
  // Leaves no current editor behind, since the setting is global and the check above for a missing
  // editor depends on it.
  ZOVFrmEditor::SetCurrentEditor(nullptr);
}

// The profile, visibility, draft and geometric queries on real features and datum elements.
TEST(QualityCheckFunctions, ProfilesVisibilityDraftsAndGeometricChecks) {
  Block b;
  ZOVIContainer* container = static_cast<ZOVIContainer*>(b.part.Container());
  // Shortens evaluating and reading a number to one call; the names are function names of the same
  // package.
  auto value = [](const char* iName, std::initializer_list<ZOVBaseUnknown_var> iArgs) {
    return Number(Evaluate(iName, Args(iArgs)));
  };
  // The pad's sketch parent has one contour.
  EXPECT_EQ(1, value("GetProfileCountQCC", {FeatureArg(b.pad)}));

  // Eligible: shown solids and sketches; hidden ones and other elements are not.
  ZOVISpecObject_var spare(b.part.RectangleSketch(40, 0, 50, 10).get());
  ZOVISpecObject_var plane =
      ZOVLudDatumElements::CreatePlane(container, b.part.Factory(), ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  ASSERT_TRUE(plane != NULL_var);
  EXPECT_EQ(1, value("GetElementEligibleForConsideration", {FeatureArg(b.pad)}));
  EXPECT_EQ(1, value("GetElementEligibleForConsideration", {FeatureArg(spare)}));
  // The plane is visible but neither a solid nor a sketch, so visibility alone is not enough.
  EXPECT_EQ(0, value("GetElementEligibleForConsideration", {FeatureArg(plane)}));
  ZOVIGraphicProperties_var(b.pad.get())->SetShowState(0);
  // The same pad gave 1 before its show state was set to 0, so hiding is the one cause of the
  // change.
  EXPECT_EQ(0, value("GetElementEligibleForConsideration", {FeatureArg(b.pad)}));

  // A point 30 above the plane, lines along and across its normal.
  ZOVISpecObject_var point = ZOVLudDatumElements::CreatePoint(container, b.part.Factory(), ZOVMathPoint(3, 4, 30));
  ASSERT_TRUE(point != NULL_var);
  // The plane is z = 0, so the distance is the point's z of 30; its x and y of 3 and 4 play no
  // part.
  EXPECT_NEAR(30.0, value("GetPointDistanceFromSurface", {FeatureArg(point), FeatureArg(plane)}), 1e-9);
  // The arguments are not interchangeable: with the plane first, the function gives its default 0.
  EXPECT_EQ(0, value("GetPointDistanceFromSurface", {FeatureArg(plane), FeatureArg(point)}));
  // A vertex of the block is no point feature: not computed.
  EXPECT_EQ(0, value("GetPointDistanceFromSurface", {FeatureArg(b.Near(20, 20, 20, 0)), FeatureArg(plane)}));
  ZOVBaseUnknown_var tolerance(ZOVVogGlobalFunctions::GetVolatileFactory()->CreateReal("Tolerance", 1.0).get());
  struct {
    ZOVMathVector direction;
    // Expected answer, 1 for normal. The slope 0.01 is an angle of about 0.57 degrees and passes;
    // 0.1 is about 5.7 degrees and fails against the tolerance of 1.
    double normal;
  } lines[] = {{ZOVMathVector(0, 0, 1), 1},
               {ZOVMathVector(0, 0, -1), 1},  // anti-parallel to the normal
               {ZOVMathVector(0.01, 0, 1), 1},  // within the tolerance of 1 degree
               {ZOVMathVector(0.1, 0, 1), 0},
               {ZOVMathVector(1, 0, 0), 0}};
  ZOVISpecObject_var firstLine;
  for (const auto& l : lines) {
    SCOPED_TRACE(l.direction.GetX());
    ZOVISpecObject_var line =
        ZOVLudDatumElements::CreateLine(container, b.part.Factory(), ZOVMathPoint(1, 1, 1), l.direction);
    ASSERT_TRUE(line != NULL_var);
    // The first line, along z, is kept for the call without tolerance and for the draft below.
    if (!firstLine) firstLine = line;
    EXPECT_EQ(l.normal, value("IsMTVNormalToSurface", {FeatureArg(line), FeatureArg(plane), tolerance}));
    // The orientation is 1 for all five lines, including the reversed and the tilted ones, so it
    // does not depend on these directions.
    EXPECT_EQ(1, value("GetLineOrientation", {FeatureArg(line)}));
  }
  // This very line passed with a tolerance, so the 0 comes from the missing third argument.
  EXPECT_EQ(0, value("IsMTVNormalToSurface", {FeatureArg(firstLine), FeatureArg(plane)}));  // no tolerance

  // A draft's pulling direction: by a line, by a plane, or by no element.
  ZOVISpecObject_var draft = ZOVIPrtPrivateFactory_var(container)->CreateDraft();
  ASSERT_TRUE(draft != NULL_var);
  auto kind = [](const char* iText) {
    return ZOVBaseUnknown_var(ZOVVogGlobalFunctions::GetVolatileFactory()->CreateString("Part", iText).get());
  };
  EXPECT_EQ(0, value("GetDraftControlByRef", {FeatureArg(draft)}));
  // With no pulling element set, the kind query answers false rather than breaking off.
  EXPECT_EQ(0, value("GetPullingDirElemType", {FeatureArg(draft), kind("LudLine")}));
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(firstLine, 1);
  // The change from 0 to 1 comes from the element just set, as the draft is otherwise untouched.
  EXPECT_EQ(1, value("GetDraftControlByRef", {FeatureArg(draft)}));
  EXPECT_EQ(1, value("GetPullingDirElemType", {FeatureArg(draft), kind("LudLine")}));
  EXPECT_EQ(0, value("GetPullingDirElemType", {FeatureArg(draft), kind("LudPlane")}));
  EXPECT_EQ(0, value("GetPullingDirElemType", {FeatureArg(draft), kind("ludline")}));  // case-sensitive
  // Setting the plane replaces the line: the two checks below swap their answers, so the query
  // reads the current element.
  ZOVIPrtDraft_var(draft.get())->SetPullingDirectionElement(plane, 1);
  EXPECT_EQ(1, value("GetPullingDirElemType", {FeatureArg(draft), kind("LudPlane")}));
  EXPECT_EQ(0, value("GetPullingDirElemType", {FeatureArg(draft), kind("LudLine")}));
}
