// What a pattern answers other parts of the host: colour migration onto its copies, the tool it
// aggregates, its operands, its result behaviour for naming, and its conversion to a datum.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVILudDatum.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfAgregatedTool.h"
#include "ZOVIMfOperandAccess.h"
#include "ZOVIMfResultBehaviour.h"
#include "ZOVIMmiFBDIColorMigration.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

// The pocketed bar, its copies 20 apart, and new bodies.
struct BarPart : pattfix::PocketBar {
  BarPart() : PocketBar(20) {}
  // A new body of the part, its polarity PrtAdd.
  ZOVISpecObject_var Body() {
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(Container()));
    return ZOVIPrtPart_var(container->GetPart().get())->CreateTool("MechanicalTool");
  }
};

// Forces the NewPolarity1 level in the pattern's own configuration. The changed configuration is
// stored back on the pattern before the reference to it is released. A failed ASSERT leaves only
// this helper, so the calling test would go on with the old level.
void SetPolarityLevel(const ZOVISpecObject_var& iPattern, int iLevel) {
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iPattern);
  ASSERT_NE(nullptr, config);
  config->ForceModification(NewPolarity1, iLevel);
  ZOVMfAlgoConfigServices::StoreConfiguration(iPattern, config);
  config->Release();
}

// Writes the generating-tool attribute directly, so a test can give a pattern a tool that the
// pattern did not make itself.
void SetTool(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iTool) {
  ZOVISpecAttrAccess_var(iPattern.get())->SetSpecObject(ZOVKeySetPym::GetKeyPatternGenerTool(), ZOVBaseUnknown_var(iTool.get()).get(), 0);
}

// Turns an interface list into base objects that can be compared by address. Each item's reference
// is released here, so the pointers own nothing and serve only while the part keeps the objects
// alive. A null list or a failed count gives an empty vector, while a null item keeps its place as
// nullptr.
std::vector<ZOVBaseUnknown*> Objects(ZOVIUnknownList* iList) {
  std::vector<ZOVBaseUnknown*> objects;
  unsigned int n = 0;
  if (!iList || FAILED(iList->Count(&n))) return objects;
  for (unsigned int i = 0; i < n; ++i) {
    ZOVBaseUnknown* o = nullptr;
    iList->Item(i, &o);
    objects.push_back(o ? o->GetBaseObject() : nullptr);
    if (o) o->Release();
  }
  return objects;
}

// One object can be reached through different interface pointers, so the tests compare base
// objects instead. A null handle gives nullptr.
ZOVBaseUnknown* Base(const ZOVISpecObject_var& iObject) { return iObject ? iObject->GetBaseObject() : nullptr; }

// Three pattern types times three cases make nine runs, each on its own part. Level 1 is below
// pattern mode, so there the answer depends on whether the item is the last feature: 0 when
// another pocket follows it, 1 when none does.
TEST(PatternColourMigration, CopiesTakeTheItemsColoursInPatternModeOrOfTheCurrentSolid) {
  const struct {
    int level;       // NewPolarity1: pattern mode from 2
    bool itemIsLast;  // the item makes the solid the pattern takes in
    int expected;
  } cases[] = {{1000, false, 1}, {1, false, 0}, {1, true, 1}};
  for (int type = 0; type < 3; ++type) {
    for (const auto& c : cases) {
      SCOPED_TRACE("type " + std::to_string(type) + " level " + std::to_string(c.level) + (c.itemIsLast ? " last" : ""));
      BarPart part;
      // This second pocket comes after the item and before the pattern, so the solid the pattern
      // takes in is no longer the one the item made.
      if (!c.itemIsLast) part.Pocket(part.RectangleSketch(50, 0, 60, 10, 10), 5);
      ZOVISpecObject_var pattern = type == 0 ? part.Rect() : type == 1 ? part.Circ() : part.User();
      ASSERT_TRUE(pattern);
      SetPolarityLevel(pattern, c.level);
      ZOVIMmiFBDIColorMigration_var migration(pattern.get());
      ASSERT_TRUE(migration != NULL_var);
      // Both outputs start at 7, which no case expects, so an output left unwritten fails the
      // test.
      unsigned char migrate = 7;
      int mode = 7;
      EXPECT_EQ(S_OK, migration->GetColorMigration(&migrate, &mode));
      EXPECT_EQ(c.expected, migrate);
      EXPECT_EQ(c.expected, mode);
    }
  }
}

TEST(PatternAgregatedTool, TheToolUnderTheGeneratingToolAttributeAndItsFeaturesButSketches) {
  BarPart part;
  ZOVISpecObject_var pattern = part.Rect();
  ZOVIMfAgregatedTool_var aggregated(pattern.get());
  ASSERT_TRUE(aggregated != NULL_var);
  // Both pointers must start null, because the getters refuse an argument that already holds
  // something.
  ZOVISpecObject* tool = nullptr;
  ZOVListValZOVISpecObject_var* features = nullptr;
  // No tool.
  EXPECT_EQ(E_FAIL, aggregated->GetAgregatedTool(&tool));
  EXPECT_EQ(E_FAIL, aggregated->GetAgregatedToolFeatures(&features));
  EXPECT_EQ(nullptr, tool);
  EXPECT_EQ(nullptr, features);
  // A body holding a sketch, a pad and a pocket.
  ZOVISpecObject_var body = part.Body();
  ZOVISketch_var sketch = part.RectangleSketch(0, 20, 10, 30);
  ZOVISpecObject_var pad = part.Pad(sketch, 5);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(2, 22, 4, 24, 5), 2);
  ZOVListValZOVISpecObject_var moved;
  ZOVIDescendants_var(pad->GetFather().get())->GetDirectChildren(nullptr, moved);
  ZOVIDescendants_var into(body.get());
  // The order matters: the feature list below is expected to keep it, with the sketch left out, so
  // the pad is at 1 and the pocket at 2.
  for (const ZOVISpecObject_var& f : {ZOVISpecObject_var(sketch.get()), pad, pocket}) into->AddChild(f.get());
  SetTool(pattern, body);
  EXPECT_EQ(S_OK, aggregated->GetAgregatedTool(&tool));
  ASSERT_NE(nullptr, tool);
  EXPECT_EQ(Base(body), tool->GetBaseObject());
  // An argument already holding an object is refused and kept.
  ZOVISpecObject* held = tool;
  EXPECT_EQ(E_FAIL, aggregated->GetAgregatedTool(&held));
  EXPECT_EQ(tool, held);
  tool->Release();
  ASSERT_EQ(S_OK, aggregated->GetAgregatedToolFeatures(&features));
  // The caller owns the returned list and must delete it; the refused call below must leave it as
  // it is.
  std::unique_ptr<ZOVListValZOVISpecObject_var> owned(features);
  ASSERT_EQ(2, features->Size());
  EXPECT_EQ(Base(pad), Base((*features)[1]));
  EXPECT_EQ(Base(pocket), Base((*features)[2]));
  ZOVListValZOVISpecObject_var* again = features;
  EXPECT_EQ(E_FAIL, aggregated->GetAgregatedToolFeatures(&again));
  EXPECT_EQ(features, again);
  ZOVBaseUnknown* toolBody = nullptr;
  // Having a tool with features is not enough for this call, which fails even now.
  EXPECT_EQ(E_FAIL, aggregated->GetAgregatedToolBody(&toolBody));
}

TEST(PatternOperands, TheItemItsBodysResultOrTheGeneratingToolsResult) {
  BarPart part;
  ZOVISpecObject_var pattern = part.Rect();
  ZOVIMfOperandAccess_var operands(pattern.get());
  ASSERT_TRUE(operands != NULL_var);
  // Checks the return code and that a list is handed out even on failure, then releases it. The
  // returned pointers stay usable because the part holds the objects.
  auto listed = [&](HRESULT iExpected) {
    ZOVIUnknownList* list = nullptr;
    EXPECT_EQ(iExpected, operands->GetOperands(&list));
    EXPECT_NE(nullptr, list);
    std::vector<ZOVBaseUnknown*> objects = Objects(list);
    if (list) list->Release();
    return objects;
  };
  // A pattern of a pocket: the pocket.
  std::vector<ZOVBaseUnknown*> one = listed(S_OK);
  ASSERT_EQ(1u, one.size());
  EXPECT_EQ(Base(part.pocket), one[0]);
  // A pattern of a body: the result of the body's shape feature.
  ZOVISpecObject_var body = part.Body();
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 20, 10, 30), 5);
  ZOVIDescendants_var(body.get())->AddChild(pad.get());
  // The body needs a shape feature, here the pad, because the operand expected below is that
  // feature's result.
  ASSERT_TRUE(ZOVIMechanicalTool_var(body.get())->GetShapeFeature() != NULL_var);
  ZOVISpecObject_var padOut = ZOVIShapeInOutAccess_var(pad.get())->GetFeatureOutOnCurrentContext();
  ASSERT_TRUE(padOut != NULL_var);
  ZOVISpecAttrAccess_var access(pattern.get());
  ZOVISpecAttrKey* item = access->GetAttrKey("Item");
  access->SetSpecObject(item, ZOVBaseUnknown_var(body.get()).get(), 0);
  std::vector<ZOVBaseUnknown*> ofBody = listed(S_OK);
  ASSERT_EQ(1u, ofBody.size());
  EXPECT_EQ(Base(padOut), ofBody[0]);
  // One item and a generating tool: the tool's result.
  access->SetSpecObject(item, ZOVBaseUnknown_var(part.pocket.get()).get(), 0);
  SetTool(pattern, body);
  std::vector<ZOVBaseUnknown*> ofTool = listed(S_OK);
  ASSERT_EQ(1u, ofTool.size());
  EXPECT_EQ(Base(padOut), ofTool[0]);
  // No item: a failure, the list handed out empty.
  access->UnsetAttributeValue(item);
  EXPECT_TRUE(listed(E_FAIL).empty());
}

// Two overloads are tested. The one without a feature answers by the generating tool: 1 without
// one, 0 with one. The other answers by the pattern's context and the feature's father.
TEST(PatternResultBehaviour, TheGeneratingToolAndTheFathersOfFeaturesByContext) {
  BarPart part;
  ZOVISpecObject_var pattern = part.Rect();
  ZOVIMfResultBehaviour_var behaviour(pattern.get());
  ASSERT_TRUE(behaviour != NULL_var);
  int flag = 7;
  EXPECT_EQ(S_OK, behaviour->GetBehaviourType(flag));
  EXPECT_EQ(1, flag);
  ZOVISpecObject_var internal = part.Body();
  // The pad placed in this named body is the one context 0 case that expects 0; the pocket in the
  // part's own body expects 1.
  internal->SetName("InternalPattern");
  ZOVISpecObject_var inside = part.Pad(part.RectangleSketch(0, 20, 10, 30), 5);
  ZOVIDescendants_var(internal.get())->AddChild(inside.get());
  ZOVISpecObject_var loose = part.Instanciate("Pad");
  // The cases share one pattern and a context stays until it is changed, so the case that never
  // sets it must come first. A flag of 7 means the call left the output alone, which happens on
  // failure but also in context 3, where the call succeeds.
  const struct {
    const char* name;
    int context;  // -1: never set
    ZOVISpecObject_var feature;
    bool shapeIsFather;
    HRESULT rc;
    int flag;
  } cases[] = {
      {"context 0, in the part's body", -1, part.pocket, false, S_OK, 1},
      {"context 0, in an internal pattern", 0, inside, false, S_OK, 0},
      {"context 0, no father", 0, loose, false, E_FAIL, 7},
      {"context 1", 1, part.pocket, false, S_OK, 0},
      {"context 4, no father", 4, loose, false, S_OK, 0},
      {"context 2", 2, part.pocket, false, S_OK, 1},
      {"context 2, its shape the father", 2, part.pocket, true, S_OK, 0},
      {"context 3", 3, part.pocket, false, S_OK, 7},
      {"no feature", 0, ZOVISpecObject_var(), false, E_FAIL, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.context >= 0) {
      ASSERT_EQ(S_OK, ZOVIPrtPattern_var(pattern.get())->ModifyContext(c.context));
    }
    ZOVISpecAttrAccess_var access(pattern.get());
    ZOVISpecAttrKey* shape = access->GetAttrKey("Shape");
    // The attribute is set or cleared in every round, as a shape left by an earlier case would
    // change the context 2 answer.
    if (c.shapeIsFather)
      access->SetSpecObject(shape, ZOVBaseUnknown_var(part.pocket->GetFather().get()).get(), 0);
    else
      access->UnsetAttributeValue(shape);
    int out = 7;
    EXPECT_EQ(c.rc, behaviour->GetBehaviourType(ZOVBaseUnknown_var(c.feature.get()), out));
    EXPECT_EQ(c.flag, out);
  }
  // With a generating tool.
  SetTool(pattern, internal);
  EXPECT_EQ(S_OK, behaviour->GetBehaviourType(flag));
  EXPECT_EQ(0, flag);
}

TEST(PatternDatum, ABuiltPatternGivesADatumHoldingACopyOfItsSolid) {
  BarPart part;
  ZOVISpecObject_var pattern = part.Rect();
  ZOVILudDatum_var datum(pattern.get());
  ASSERT_TRUE(datum != NULL_var);
  // Not built yet: no result, no datum.
  ZOVListValZOVISpecObject_var* datums = reinterpret_cast<ZOVListValZOVISpecObject_var*>(1);
  EXPECT_EQ(E_FAIL, datum->ConvertToDatums(datums, 1));
  EXPECT_EQ(nullptr, datums);
  ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
  const double volume = padfix::Volume(padfix::BodyOut(pattern));
  // Three pockets of 500 each are cut from 6000, which leaves 4500.
  EXPECT_NEAR(6000 - 3 * 500, volume, 1e-6);
  ASSERT_EQ(S_OK, datum->ConvertToDatums(datums, 1));
  std::unique_ptr<ZOVListValZOVISpecObject_var> owned(datums);
  ASSERT_EQ(1, datums->Size());
  ZOVISpecAttrAccess_var skin((*datums)[1].get());
  ASSERT_TRUE(skin != NULL_var);
  auto* copy = dynamic_cast<ZOVBody*>(skin->GetObject(skin->GetAttrKey("Skin"), 1).get());
  ASSERT_NE(nullptr, copy);
  // The datum must hold a body of its own: a different object, yet with the same volume and number
  // of faces.
  EXPECT_NE(padfix::BodyOut(pattern), copy);
  EXPECT_NEAR(volume, padfix::Volume(copy), 1e-6);
  EXPECT_EQ(padfix::Faces(padfix::BodyOut(pattern)), padfix::Faces(copy));
}

TEST(MirrorIntegration, AMirrorAnswersWhatItsGeneratingToolGivesAndNotWhatOnlyPatternsDo) {
  BarPart part;
  ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
  // The sketch axes run along Y and Z from x = 30, so its plane is square to the X axis there.
  part.datums.push_back(factory->CreateSketch(ZOVMathPoint(30, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1));
  ZOVISpecObject_var plane;
  ASSERT_EQ(S_OK, part.datums.back()->GetPlaneElement(plane));
  ZOVListValZOVISpecObject_var list;
  // The pocket is passed in a list, even though it is alone, because a mirror of a list makes its
  // own generating tool.
  list.Append(part.pocket);
  ZOVISpecObject_var mirror = part.PartFactory()->CreateMirror(plane, list);
  ASSERT_TRUE(mirror != NULL_var);
  // Its colours migrate by its own rule: not onto a design-intent mirror of a list.
  ZOVIMmiFBDIColorMigration_var colours(mirror.get());
  ASSERT_TRUE(colours != NULL_var);
  unsigned char migrate = 9;
  int mode = 9;
  EXPECT_EQ(S_OK, colours->GetColorMigration(&migrate, &mode));
  EXPECT_EQ(0, migrate);
  EXPECT_EQ(0, mode);
  EXPECT_TRUE(ZOVILudDatum_var(mirror.get()) == NULL_var);
  ZOVIMfAgregatedTool_var aggregated(mirror.get());
  ZOVIMfResultBehaviour_var behaviour(mirror.get());
  ZOVIMfOperandAccess_var operands(mirror.get());
  ASSERT_TRUE(aggregated != NULL_var && behaviour != NULL_var && operands != NULL_var);
  // A mirror of a list makes its generating tool: that tool is its aggregated tool.
  ZOVISpecObject* tool = nullptr;
  ASSERT_EQ(S_OK, aggregated->GetAgregatedTool(&tool));
  // Unlike the rectangular pattern above, which had no tool until SetTool gave it one, the mirror
  // has this attribute filled from its creation.
  ZOVISpecObject_var made = ZOVISpecAttrAccess_var(mirror.get())->GetSpecObject(ZOVKeySetPym::GetKeyPatternGenerTool());
  EXPECT_EQ(Base(made), tool->GetBaseObject());
  tool->Release();
  // The pointer is cleared after the release because the getter is called with it again below and
  // refuses one that is not null.
  tool = nullptr;
  // The mirror answers as a pattern: its result is its generating tool's, which is its operand.
  int flag = 7;
  EXPECT_EQ(S_OK, behaviour->GetBehaviourType(flag));
  EXPECT_EQ(0, flag);
  flag = 7;
  EXPECT_EQ(S_OK, behaviour->GetBehaviourType(ZOVBaseUnknown_var(part.pocket.get()), flag));
  EXPECT_EQ(1, flag);
  ZOVIUnknownList* none = nullptr;
  // Only the return code is checked, and the list may be null here, so it is released
  // conditionally.
  EXPECT_EQ(S_OK, operands->GetOperands(&none));
  if (none) none->Release();
  // A body under the mirror's generating-tool attribute is its aggregated tool.
  ZOVISpecObject_var body = part.Body();
  // This replaces the tool the mirror made, and the getter must follow the attribute to the new
  // body.
  SetTool(mirror, body);
  ASSERT_EQ(S_OK, aggregated->GetAgregatedTool(&tool));
  EXPECT_EQ(Base(body), tool->GetBaseObject());
  tool->Release();
}

}  // namespace
