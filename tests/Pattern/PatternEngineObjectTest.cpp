// The pattern object's operations besides the build: the pattern's shape built on request, the
// sketches of a feature, instance labels, cells found by name and diameter, the anchor point's
// cache, the body of a list, surface lists and the generating tool's sketch copies.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <string>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVKeySetPym.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

using ObjectPart = pattfix::RoundPocketPlate;

ZOVIPrtPatternObj_var Object(const ZOVISpecObject_var& iPattern) { return ZOVIPrtPatternObj_var(iPattern.get()); }

// On request the pattern's build gives its body to the caller and stores nothing: the result stays
// the one of the last update. Instance by instance there is nothing to give.
TEST(PatternEngineObject, APatternShapeOnRequestLeavesTheResult) {
  ObjectPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  ASSERT_EQ(0, row->Update(NULL_var));
  ZOVBody* stored = BodyOut(row);
  ZOVIPrism_var(part.pocket.get())->SetEndLength(6);
  ASSERT_EQ(0, part.pocket->Update(NULL_var));
  ZOVBody_var shape = Object(row)->ComputePatternShape(0);
  ASSERT_TRUE(shape);
  EXPECT_NEAR(Volume(shape.get()), 60000 - 3 * 54 * kPi, 1e-5);
  EXPECT_EQ(BodyOut(row), stored);
  EXPECT_NEAR(Volume(BodyOut(row)), 60000 - 3 * 36 * kPi, 1e-5);

  gridfix::SetLevel(row, 1);
  EXPECT_FALSE(Object(row)->ComputePatternShape(0));
}

TEST(PatternEngineObject, SketchesOfAFeatureAndInstanceLabels) {
  ObjectPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  ZOVListValZOVISpecObject_var sketches;
  EXPECT_EQ(Object(row)->GetSketchesOfFeature(part.pocket, sketches), S_OK);
  ASSERT_EQ(sketches.Size(), 1);
  EXPECT_TRUE(sketches[1]->IsEqual(ZOVISpecObject_var(part.pocketSketch.get()).get()));
  EXPECT_EQ(Object(row)->ListSketchesOfFeature(ZOVISpecObject_var(part.pocketSketch.get()), sketches), E_FAIL);
  EXPECT_EQ(sketches.Size(), 1);

  const struct {
    const char* label;
    const char* converted;
  } labels[] = {{"Pad(1,2)", "-1-2"}, {"Inst(12,0)", "-12-0"}, {"Pad", "Pad"}, {"Pad(3", "Pad(3"}};
  for (const auto& l : labels) {
    ZOVUnicodeString label(l.label);
    EXPECT_EQ(Object(row)->ConvertInstanceLabel(label), S_OK);
    EXPECT_STREQ(label.ConvertToChar(), l.converted) << l.label;
  }
}

// The walls of the pockets' copies, decoded from the pattern's result: found by their instance's
// name, and by the wall's diameter.
TEST(PatternEngineObject, CellsAreFoundByNameAndDiameter) {
  ObjectPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  ASSERT_EQ(0, row->Update(NULL_var));
  ZOVListValZOVBaseUnknown_var elements = pattfix::DecodedFaces(row);
  ASSERT_EQ(elements.Size(), 6 + 2 * 3);
  const struct {
    const char* text;
    double diameter;
    int count;
  } cases[] = {{"Inst(2,0)", 0, 2}, {"Inst(2,0)", 6, 1}, {"Inst(", 6, 2}, {"Inst(", 0, 4}, {"Inst(2,0)", 8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.diameter));
    int count = -1;
    EXPECT_EQ(Object(row)->CountBRepByName(elements, c.text, count, c.diameter), S_OK);
    EXPECT_EQ(count, c.count);
    ZOVIBRepAccess_var found;
    EXPECT_EQ(Object(row)->FindBRepByName(elements, c.text, found, c.diameter), S_OK);
    EXPECT_EQ(found != NULL_var, c.count > 0);
    if (found) {
      EXPECT_NE(std::string(found->GetCellName().ConvertToChar()).find(c.text), std::string::npos);
    }
  }
}

// The anchor point is kept until it is to compute again, as each build makes it.
TEST(PatternEngineObject, TheAnchorPointIsKeptUntilItIsToCompute) {
  ObjectPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  ASSERT_EQ(0, row->Update(NULL_var));
  ZOVIPrtPattern_var pattern(row.get());
  EXPECT_NEAR(pattern->GetAnchorPoint().GetX(), 10, 1e-6);
  padfix::Circle(part.pocketSketch, 40, 10, 3);  // the pocket now also at x = 40: its box widens
  ASSERT_EQ(0, part.pocket->Update(NULL_var));
  EXPECT_NEAR(pattern->GetAnchorPoint().GetX(), 10, 1e-6);
  unsigned char on = 1;
  EXPECT_EQ(Object(row)->SetAnchorPointToCompute(on), 1);
  EXPECT_NEAR(pattern->GetAnchorPoint().GetX(), 25, 1e-6);
  unsigned char off = 7;
  EXPECT_EQ(Object(row)->UpdateAnchorPointToCompute(off), 0);
}

// The item attribute: a feature stored under "Item"; a null item clears it and answers E_FAIL.
TEST(PatternEngineObject, TheItemAttributeTakesAFeatureANullClearsIt) {
  ObjectPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 2, 1, 20, 20);
  ZOVISpecObject_var held;
  ASSERT_EQ(S_OK, Object(row)->GetItemAttribute(held));
  EXPECT_TRUE(held->IsEqual(part.pocket.get()));
  EXPECT_EQ(E_FAIL, Object(row)->SetItemAttribute(ZOVISpecObject_var()));
  ZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, Object(row)->GetItemAttribute(none));
  EXPECT_FALSE(none);
  EXPECT_EQ(S_OK, Object(row)->SetItemAttribute(part.pocket));
  ZOVISpecObject_var again;
  ASSERT_EQ(S_OK, Object(row)->GetItemAttribute(again));
  EXPECT_TRUE(again->IsEqual(part.pocket.get()));
}

// The list takes one feature a call, appended in the caller's order, under the key of the pattern's
// type; the item stays. A user pattern, a null feature and a pattern without access take none.
TEST(PatternEngineObject, TheListTakesOneFeatureACallOnARectangularOrCircularPattern) {
  ObjectPart part;
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(70, 40, 80, 50, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVListValZOVISpecObject_var positions;
  positions.Append(ZOVISpecObject_var(part.Sketch(ZOVMathPoint(0, 0, 10)).get()));
  struct Case {
    const char* type;
    ZOVISpecObject_var pattern;
    ZOVISpecAttrKey* key;  // null: no list to append to
  } cases[] = {
      {"rectangular", part.Grid(part.pocket, 2, 1, 20, 20), ZOVKeySetPym::GetKeyRectPatternListSpec()},
      {"circular", part.PartFactory()->CreateCircPatt(part.pocket, xy, ZOVISpecObject_var(), true, 1, 4, 0, 90, 1, 1, 0, true),
       ZOVKeySetPym::GetKeyCircPatternListSpec()},
      {"user", part.PartFactory()->CreateUserPatt(part.pocket, 1, positions, ZOVISpecObject_var()), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(c.pattern);
    ZOVIPrtPatternObj_var object(c.pattern.get());
    ZOVISpecAttrAccess_var access(c.pattern.get());
    ASSERT_TRUE(object && access);
    EXPECT_EQ(E_FAIL, object->SetListSpec(ZOVBaseUnknown_var()));
    if (!c.key) {
      EXPECT_EQ(E_FAIL, object->SetListSpec(ZOVBaseUnknown_var(boss.get())));
      EXPECT_EQ(0, access->GetListSize(ZOVKeySetPym::GetKeyUserPatternListSpecItem()));
      continue;
    }
    ASSERT_EQ(S_OK, object->SetListSpec(ZOVBaseUnknown_var(boss.get())));
    ASSERT_EQ(S_OK, object->SetListSpec(ZOVBaseUnknown_var(part.pocket.get())));
    ASSERT_EQ(2, access->GetListSize(c.key));
    EXPECT_TRUE(access->GetSpecObject(c.key, 1)->IsEqual(boss.get())) << "the caller's order, not the tree's";
    EXPECT_TRUE(access->GetSpecObject(c.key, 2)->IsEqual(part.pocket.get()));
    ZOVISpecObject_var item;
    ASSERT_EQ(S_OK, object->GetItemAttribute(item));
    EXPECT_TRUE(item->IsEqual(part.pocket.get())) << "the item is left as it was";
  }
}

// The bodies of a list gathered, one domain each; a list of sheets in context 1 is a surface list,
// the same list in context 0 is not.
TEST(PatternEngineObject, TheBodyOfAListAndSurfaceLists) {
  ObjectPart part;
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(70, 40, 80, 50, 10), 5);
  ZOVISpecObject_var row = part.Grid(part.pocket, 2, 1, 20, 20);
  ZOVBody_var listBody;
  EXPECT_EQ(Object(row)->GetShapeOfPatternList(listBody), E_FAIL);
  ZOVListValZOVISpecObject_var list;
  list.Append(part.pocket);
  list.Append(boss);
  ASSERT_EQ(pattfix::ListFeatures(row, list), S_OK);
  ASSERT_EQ(0, boss->Update(NULL_var));
  EXPECT_EQ(Object(row)->GetShapeOfPatternList(listBody), S_OK);
  ASSERT_TRUE(listBody);
  EXPECT_EQ(listBody->GetNbDomains(), 2);
  EXPECT_EQ(Object(row)->IsPatternOfSurfacicList(), 0) << "solids in context 0";
  ZOVIPrtPattern_var(row.get())->ModifyContext(1);
  EXPECT_EQ(Object(row)->IsPatternOfSurfacicList(), 0) << "solids are no surfaces";
  EXPECT_EQ(ZOVIPrtPattern_var(row.get())->GetIfPatternOfList(), 0) << "nor, without a tool, a pattern of a list";
}

// The generating tool written and read back; the copy of a sketch in it removed by its source.
TEST(PatternEngineObject, TheGeneratingToolsSketchCopyIsRemovedByItsSource) {
  ObjectPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 2, 1, 20, 20);
  unsigned char user = 9;
  EXPECT_EQ(Object(row)->IsItemAUserFeature(user), S_OK);
  EXPECT_EQ(user, 0);
  ZOVISpecObject_var tool = ZOVIPrtPart_var(
      ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(part.Container()))->GetPart().get())->CreateTool("MechanicalTool");
  ASSERT_TRUE(tool);
  ASSERT_EQ(Object(row)->SetGenerTool(tool), S_OK);
  ZOVISpecObject_var read;
  Object(row)->GetGenerTool(read);
  ASSERT_TRUE(read && read->IsEqual(tool.get()));
  ZOVISpecObject_var copy = ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(
      ZOVISpecObject_var(part.pocketSketch.get()).get(), "", static_cast<ZOVIContainer*>(part.Container()));
  ASSERT_TRUE(copy);
  ZOVIDescendants_var(tool.get())->AddChild(copy.get());
  EXPECT_EQ(Object(row)->RemoveSketchCopy(part.pocket), E_FAIL);
  EXPECT_EQ(Object(row)->RemoveSketchCopy(ZOVISpecObject_var(part.pocketSketch.get())), S_OK);
  EXPECT_EQ(ZOVIDescendants_var(tool.get())->GetChildrenCount(), 0);
  EXPECT_EQ(Object(row)->RemoveSketchCopy(ZOVISpecObject_var(part.pocketSketch.get())), E_FAIL);
  ASSERT_EQ(Object(row)->SetGenerTool(ZOVISpecObject_var()), S_OK);
  Object(row)->GetGenerTool(read);
  EXPECT_FALSE(read);
}

}  // namespace

namespace {

// A body that no boolean operation takes in has no place to be replicated: "PrtInp2", and the
// pattern keeps no result.
TEST(PatternEngineErrors, ABodyThatNoOperationTakesIn) {
  ObjectPart part;
  ZOVIPrtPart_var owner(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(part.Container()))->GetPart().get());
  ZOVISpecObject_var main = owner->GetMainTool();
  ZOVISpecObject_var body = owner->CreateTool("MechanicalTool");
  ASSERT_TRUE(body && main);
  owner->SetCurrentTool(body.get());
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  ASSERT_TRUE(boss && boss->GetFather()->IsEqual(body.get()));
  ASSERT_EQ(0, boss->Update(NULL_var));
  owner->SetCurrentTool(main.get());
  owner->SetCurrentFeature(part.pocket.get());
  ZOVISpecObject_var row = part.Grid(body, 3, 1, 10, 10);
  ASSERT_TRUE(row && row->GetFather()->IsEqual(main.get()));
  const padfix::Failure failure = padfix::UpdateFailure(row);
  EXPECT_EQ(failure.key, "PrtInp2");
  EXPECT_EQ(failure.id, 0x20002);
  EXPECT_FALSE(BodyOut(row));
}

}  // namespace
