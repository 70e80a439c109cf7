// A run of features moved into a new body and assembled back.
#include "BooleanFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISketch.h"
#include "ZOVPrtNewBodyServices.h"
#include "ZOVPrtZOVIPrtPatternAdapter.h"
#include "TstShapeOperations.h"
#include "ZOVSpecContainer.h"

using boolfix::BooleanPart;

namespace {
// A user pattern repeating the features under its "Repeated" list (a test subtype, so that the
// user pattern's own answers stay out of the way).
class TstRepeatingPattern : public ZOVPrtZOVIPrtPatternAdapter {
  ZOVDeclareClass;

 public:
  TstShapeOperations
  unsigned char GetIfPatternOfList() override { return 1; }
  // Appends to the caller's list without emptying it; a pattern lacking the "Repeated" attribute
  // leaves the list as it came.
  void GetItemList(ZOVListValZOVISpecObject_var& ioElements) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? access->GetAttrKey("Repeated") : nullptr;
    if (!key || !access->HasAttribute(key)) return;
    // Positions in the list run from 1 to its size inclusive, hence the <=.
    for (int i = 1; i <= access->GetListSize(key); ++i) ioElements.Append(access->GetSpecObject(key, i));
  }
};
}  // namespace
// The last argument is the type this extension attaches to. It must match the startup name in the
// catalog text registered by the pattern test below, or the pattern there would not get this
// GetItemList.
ZOVImplementClass(TstRepeatingPattern, CodeExtension, ZOVBaseUnknown, "TstUserPattern");
ZOVImplementTIE(ZOVIPrtPattern, TstRepeatingPattern);

// Two separate cubes of 1000 each are split over two bodies and joined again, so the total must
// stay 2000 while the pad's own result drops from 2000 to 1000.
TEST_F(BooleanPart, AssemblingTheLastPadOfABodyKeepsThePartsVolume) {
  _a = Cube(0);
  // The pad spans x from 20 to 30, clear of the first cube, so the volumes simply add up: 10 x 10
  // x 10 = 1000 more.
  ZOVISpecObject_var c = _part.Pad(_part.RectangleSketch(20, 0, 30, 10, 0), 10);
  ASSERT_EQ("", Update(c));
  // A feature's result includes what precedes it in its body, so the pad's volume counts the first
  // cube too.
  ASSERT_NEAR(2000, VolumeOf(c), 1e-6);
  ZOVListValZOVISpecObject_var run;
  run.Append(c);
  EXPECT_EQ(S_OK, CheckChainingList(run));
  EXPECT_EQ(1, CheckPartFeature(c.get()));
  EXPECT_EQ(0, CheckVolumeFeature(c.get()));
  ZOVISpecObject_var assemble;
  int code = 0;
  ZOVISpecObject_var part(_part.Container()->GetPart().get());
  ASSERT_EQ(1, CreateAssemble(run, part, assemble, code));
  EXPECT_EQ(0, code);
  ASSERT_TRUE(assemble != NULL_var);
  EXPECT_TRUE(assemble->IsSubTypeOf(strAssemble));
  EXPECT_TRUE(assemble->GetFather() == MainBody());
  // CreateAssemble hands back only the operation; the new body is reached through the moved pad,
  // so its father must be read after the call.
  ZOVISpecObject_var newBody = c->GetFather();
  EXPECT_TRUE(newBody != MainBody());
  EXPECT_TRUE(ZOVIPrtBooleanOperation_var(assemble.get())->GetTool() == newBody);
  ASSERT_EQ("", Update(assemble));
  EXPECT_NEAR(1000, VolumeOf(c), 1e-6);  // the pad alone in its new body
  EXPECT_NEAR(2000, VolumeOf(assemble), 1e-6);
  // The assemble takes over from the moved pad as the feature that carries the main body's shape.
  EXPECT_TRUE(ZOVIMechanicalTool_var(MainBody().get())->GetShapeFeature() == assemble);
}

TEST_F(BooleanPart, NewBodyServicesMakeNothingOfNothingAndSaySo) {
  _a = Cube(0);
  ZOVListValZOVISpecObject_var empty, run;
  ZOVISpecObject_var assemble, operation;
  int code = 0;
  ZOVISpecObject_var part(_part.Container()->GetPart().get());
  EXPECT_EQ(0, CreateAssemble(empty, part, assemble, code));
  run.Append(_a);
  // A "part" without the part's interface (here the pad): no current object, nothing made.
  EXPECT_EQ(0, CreateAssemble(run, _a, assemble, code));
  EXPECT_TRUE(assemble == NULL_var);
  // The refused call must leave the pad in its body, not half moved.
  EXPECT_TRUE(_a->GetFather() == MainBody());
  EXPECT_EQ(0, CreateVolumeInNewBody(NULL_var, part, operation));
  // A volume answers 1 whatever was made: the operation tells.
  EXPECT_EQ(1, CreateVolumeInNewBody(_a, NULL_var, operation));
  EXPECT_TRUE(operation == NULL_var);
  EXPECT_EQ(E_FAIL, CheckChainingList(empty));
  ZOVISpecObject_var c = _part.Pad(_part.RectangleSketch(20, 0, 30, 10, 0), 10);
  ZOVISpecObject_var d = _part.Pad(_part.RectangleSketch(40, 0, 50, 10, 0), 10);
  // The pads were made in the order _a, c, d; a run of _a and d skips c, so it is not a chain.
  ZOVListValZOVISpecObject_var gap;
  gap.Append(_a);
  gap.Append(d);
  EXPECT_EQ(E_FAIL, CheckChainingList(gap));
}

// A sketch used by the run alone follows it into the new body. The checks are called first on the
// unchanged part, then the move is made and the sketch's new place verified.
TEST_F(BooleanPart, TheSketchesOnlyTheRunUsesMoveWithItToTheNewBody) {
  _a = Cube(0);
  ZOVISketch_var own = _part.RectangleSketch(20, 0, 30, 10, 0);
  ZOVISpecObject_var c = _part.Pad(own, 10);
  ZOVISpecObject_var ownSketch(own.get());
  ZOVISpecObject_var part(_part.Container()->GetPart().get());
  ASSERT_EQ("", Update(c));
  ZOVListValZOVISpecObject_var run, others;
  run.Append(c);
  others.Append(_a);
  EXPECT_EQ(S_OK, CheckSketchReferences(run, ownSketch));
  EXPECT_EQ(E_FAIL, CheckSketchReferences(others, ownSketch));  // c uses it, outside that run
  ZOVListValZOVISpecObject_var empty;
  EXPECT_EQ(E_FAIL, CheckSketchReferences(empty, ownSketch));

  ZOVListValZOVISpecObject_var accepted;
  ZOVISpecObject_var faulty;
  EXPECT_EQ(S_OK, CheckReferenceOfFeatures(run, accepted, faulty));
  // Asserted rather than expected, since the next line indexes the list.
  ASSERT_EQ(1, accepted.Size());
  EXPECT_TRUE(accepted[1] == c);
  EXPECT_TRUE(faulty == NULL_var);
  EXPECT_EQ(E_FAIL, CheckReferenceOfFeatures(empty, accepted, faulty));

  ZOVISpecObject_var assemble;
  int code = 0;
  ASSERT_EQ(1, CreateAssemble(run, part, assemble, code));
  ZOVISpecObject_var newBody = c->GetFather();
  ASSERT_TRUE(newBody != MainBody());
  // The sketch was never put in the run; it moves because the run's pad is its only user.
  EXPECT_TRUE(ZOVIMechanicalFeature_var(ownSketch.get())->GetMechanicalFather() == newBody);
  ZOVIDescendants_var children(newBody.get());
  ASSERT_TRUE(children != NULL_var);
  // The sketch comes first in the new body, ahead of the pad built on it.
  EXPECT_EQ(1, children->GetPosition(ownSketch));
  ASSERT_EQ("", Update(assemble));
  EXPECT_NEAR(1000, VolumeOf(c), 1e-6);
  EXPECT_NEAR(2000, VolumeOf(assemble), 1e-6);
}

// Each row pairs an element with a context number: the same element may be accepted in one context
// and refused in another, as the pad is with 0 and 4.
TEST_F(BooleanPart, TheElementsANewBodyMayTakeByKindPlaceAndContext) {
  TwoCubes();
  ZOVISpecObject_var hybrid = Part()->CreateTool("HybridBody");
  ZOVISpecObject_var ordered = Part()->CreateTool("OrderedGeometricalSet");
  ZOVISpecObject_var unordered = Part()->CreateTool("GeometricalSet");
  // Moves the element under the given father and returns it, so that a table row can create and
  // place its element in one expression.
  auto in = [](const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iTool) {
    ZOVIMechanicalFeature_var(iElement.get())->ChangeMechanicalFather(iTool.get());
    return iElement;
  };
  auto sketchIn = [&](const ZOVISpecObject_var& iTool) {
    return in(ZOVISpecObject_var(_part.RectangleSketch(0, 0, 1, 1, 30).get()), iTool);
  };
  // A volume: a boolean whose stored context is that of a volume operation.
  auto volumeIn = [&](const ZOVISpecObject_var& iTool) {
    ZOVISpecObject_var op = BooleanFactory()->CreateAdd(Part()->CreateTool(MfTool), Part()->CreateTool(MfTool), 0);
    // Context 4 is also what GetContext returns for the operation made by CreateVolumeInNewBody in
    // a later test. Storing it directly spares building real volumes as operands.
    ZOVISpecAttrAccess_var(op.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), 4);
    return in(op, iTool);
  };
  // A point: a datum holding a vertex.
  auto pointIn = [&](const ZOVISpecObject_var& iTool) {
    return in(ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(_part.Container()), _part.Factory(),
                                               ZOVMathPoint(1, 2, 3)),
              iTool);
  };
  // The initialiser creates all the elements before the loop starts, so they coexist in one part
  // while each is checked.
  struct Case {
    const char* what;
    ZOVISpecObject_var element;
    int context;
    unsigned char expected;
  } cases[] = {
      {"pad", _a, 0, 1},
      {"pad, volume context", _a, 4, 0},
      {"user feature", _part.Instanciate("UdfFeatureUser"), 0, 1},
      {"loft", _part.Instanciate("LudLoft"), 0, 1},
      {"translation", _part.Instanciate("LudTranslate"), 0, 1},
      {"volume result", _part.Instanciate("MfVolumeResult"), 0, 1},
      {"surface result in a hybrid body", in(_part.Instanciate("MfSurfaceResult"), hybrid), 1, 1},
      {"surface result in a solid body", in(_part.Instanciate("MfSurfaceResult"), MainBody()), 1, 0},
      {"point in a hybrid body", pointIn(hybrid), 1, 1},
      {"point in a hybrid body, context 0", pointIn(hybrid), 0, 0},
      {"point in a solid body", pointIn(MainBody()), 1, 0},
      {"sketch in a hybrid body", sketchIn(hybrid), 1, 1},
      {"sketch in a hybrid body, context 0", sketchIn(hybrid), 0, 0},
      {"sketch in a solid body", sketchIn(MainBody()), 1, 0},
      {"plain datum", _part.Instanciate(MfGeom3D), 0, 0},
      {"volume in an ordered set", volumeIn(ordered), 4, 1},
      {"volume in an unordered set", volumeIn(unordered), 4, 0},
      {"volume under the part", volumeIn(ZOVISpecObject_var(Part().get())), 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A null element is answered 0, so without this guard a failed instantiation would pass
    // unnoticed in the rows that expect 0.
    ASSERT_TRUE(c.element != NULL_var);
    EXPECT_EQ(c.expected, CheckElement(ZOVBaseUnknown_var(c.element.get()), c.context));
  }
  EXPECT_EQ(0, CheckElement(ZOVBaseUnknown_var(), 0));
}

// The pattern repeats c only. While it is outside the run, the check stops at c; once it joins the
// run, nothing is refused.
TEST_F(BooleanPart, AFeatureRepeatedByAPatternOutsideTheRunStopsTheRun) {
  _a = Cube(0);
  ZOVISpecObject_var c = _part.Pad(_part.RectangleSketch(20, 0, 30, 10, 0), 10);
  ZOVISpecObject_var d = _part.Pad(_part.RectangleSketch(40, 0, 50, 10, 0), 10);
  // The text must be registered before OpenCatalog asks for it by the same name, and the catalog
  // opened before the type can be instantiated.
  ZOVSpecContainer::RegisterCatalogText("TstUserPattern.feat", "uses Pym.feat\nstartup TstUserPattern : UserPattern\n");
  if (auto* container = dynamic_cast<ZOVSpecContainer*>(static_cast<ZOVIContainer*>(_part.Container())))
    container->OpenCatalog("TstUserPattern.feat", "");
  ZOVISpecObject_var pattern = _part.Instanciate("TstUserPattern");
  ASSERT_TRUE(pattern != NULL_var);
  // The attribute is added on the instance under the name that GetItemList looks up; without it
  // the pattern would report no repeated feature.
  pattern->AddAttribute("Repeated", tk_list, tk_specobject, sp_IN);
  ZOVISpecAttrAccess_var(pattern.get())->SetSpecObject(ZOVSpecAttrKeyOf("Repeated"), c, 0);
  ZOVListValZOVISpecObject_var run, accepted;
  run.Append(_a);
  run.Append(c);
  run.Append(d);
  ZOVISpecObject_var faulty;
  EXPECT_EQ(E_FAIL, CheckChildrenOfFeatures(run, accepted, faulty));
  EXPECT_TRUE(faulty == c);
  // The check goes in run order and stops at the first refusal: _a is accepted, c is faulty, and d
  // is not listed although nothing repeats it.
  ASSERT_EQ(1, accepted.Size());
  EXPECT_TRUE(accepted[1] == _a);
  // With the pattern in the run every feature is accepted, in order.
  run.Append(pattern);
  EXPECT_EQ(S_OK, CheckChildrenOfFeatures(run, accepted, faulty));
  EXPECT_TRUE(faulty == NULL_var);
  // The list still held _a from the failed call; a size of 4 rather than 5 shows that the check
  // starts it afresh.
  ASSERT_EQ(4, accepted.Size());
  EXPECT_TRUE(accepted[2] == c && accepted[3] == d);
}

// A volume operation goes where its context places it; where no set takes it, it still enters
// the tree (after its first operand), never left outside it.
TEST_F(BooleanPart, AVolumeOperationIsAlwaysPlacedInTheTree) {
  _a = Cube(0);
  ZOVISpecObject_var part(_part.Container()->GetPart().get());
  ZOVISpecObject_var operation;
  ASSERT_EQ(1, CreateVolumeInNewBody(_a, part, operation));
  // The return value of 1 does not prove that an operation was made, so the handle is tested
  // before use.
  ASSERT_TRUE(operation != NULL_var);
  EXPECT_EQ(4, ZOVIPrtBooleanOperation_var(operation.get())->GetContext());
  EXPECT_TRUE(operation->GetFather() != NULL_var);
  ZOVISpecObject_var first = Part()->CreateTool("HybridBody"), second = Part()->CreateTool("HybridBody");
  ZOVISpecObject_var add = BooleanFactory()->CreateVolumeAdd(first, second, 1);
  ASSERT_TRUE(add != NULL_var);
  // With two hybrid bodies as operands, the first one is itself the father of the operation.
  EXPECT_TRUE(add->GetFather() == first);
}

// A feature of the run may take a shape that a boolean of the run brings in with its tool, whatever
// kind of body the tool is; without that boolean the shape beside it stops the run.
TEST_F(BooleanPart, AShapeBroughtInByABooleanToolOfTheRunIsNoOutsideReference) {
  _a = Cube(0);
  // Both kinds are tried in the same part, so the second pass runs beside the bodies left by the
  // first.
  for (const char* kind : {MfTool, "HybridBody"}) {
    SCOPED_TRACE(kind);
    ZOVISpecObject_var tool = Part()->CreateTool(kind);
    ASSERT_TRUE(tool != NULL_var);
    // The tool is made current so that both cubes are created in it; the main body is restored
    // before the assemble is made.
    Current(tool);
    ZOVISpecObject_var used = Cube(20), user = Cube(40);
    Current(MainBody());
    // An explicit link makes user depend on used, whatever the two cubes' sketches refer to.
    user->AddAttribute("Uses", tk_specobject, tk_specobject, sp_IN);
    ZOVISpecAttrAccess_var(user.get())->SetSpecObject(ZOVSpecAttrKeyOf("Uses"), used, 0);
    ZOVISpecObject_var assemble = Make(strAssemble, tool);
    ASSERT_TRUE(assemble != NULL_var);
    ZOVListValZOVISpecObject_var run, accepted;
    run.Append(assemble);
    run.Append(user);
    ZOVISpecObject_var faulty;
    // The shape used is not listed in the run; it counts as inside because the assemble's tool
    // holds it.
    EXPECT_EQ(S_OK, CheckReferenceOfFeatures(run, accepted, faulty));
    EXPECT_EQ(2, accepted.Size());
    EXPECT_TRUE(faulty == NULL_var);
    ZOVListValZOVISpecObject_var alone, none;
    alone.Append(user);
    EXPECT_EQ(E_FAIL, CheckReferenceOfFeatures(alone, none, faulty));
    // The feature reported is the one holding the outside reference, not the shape it refers to.
    EXPECT_TRUE(faulty == user);
  }
}
