// What other libraries read of a pattern through ZOVIPattern: the transformations and elements that
// etiquettes name, the instance label of a face, the item and the generating tool.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

// The pocket removes 4 x 4 x 4 = 64 from the block's 12000 and has its floor at z = 10 - 4 = 6,
// the height at which faces are picked below. A 3 x 2 grid with steps of 10 stays inside the
// block: the furthest copy spans x 22 to 26 and y 12 to 16.
struct QueryPart : pattfix::WithPlanes<padfix::PadPart> {
  // A 60 x 20 x 10 block with a 4 x 4 pocket 4 deep at (2, 2).
  ZOVISpecObject_var BlockAndPocket() {
    Pad(RectangleSketch(0, 0, 60, 20), 10);
    return Pocket(RectangleSketch(2, 2, 6, 6, 10), 4);
  }
};

ZOVIPattern_var Query(const ZOVISpecObject_var& iPattern) { return ZOVIPattern_var(iPattern.get()); }

std::string Tag(const ZOVISpecObject_var& iFeature) { return std::to_string(ZOVMfGetDiezele(iFeature.get())); }
// One step of an etiquette: with tag 12, instance (2,0) is written "#12(2,0)". The indices count
// steps from the item's own place, so (0,0) is the item itself. A full etiquette chains such
// segments, outermost pattern first, and closes with "##" and the tag of the copied element.
std::string Segment(const ZOVISpecObject_var& iPattern, int i, int j) {
  return "#" + Tag(iPattern) + "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

// Where the transformation takes the point.
ZOVMathPoint Image(const ZOVMathTransformation* iT, const ZOVMathPoint& iP) { return *iT * iP; }

void ExpectAt(const ZOVMathPoint& iP, double x, double y, double z, const std::string& iWhat) {
  EXPECT_NEAR(iP.GetX(), x, 1e-9) << iWhat;
  EXPECT_NEAR(iP.GetY(), y, 1e-9) << iWhat;
  EXPECT_NEAR(iP.GetZ(), z, 1e-9) << iWhat;
}

// The transformations handed back belong to the caller. The list is emptied too, because it is
// used again for the next call, and the variant with items refuses a list that still holds
// entries.
void Delete(ZOVListPtrZOVMathTransformation& ioList) {
  for (ZOVMathTransformation* t : ioList) delete t;
  ioList.RemoveAll();
}

}  // namespace

TEST(PatternQuery, TagsNameTheFeaturesOfThePart) {
  QueryPart part;
  ZOVISpecObject_var pocket = part.BlockAndPocket();
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 1, 10, 10);
  const int tag = ZOVMfGetDiezele(pattern.get());
  // A null object gives 0, so the tag of a real feature has to lie above it.
  ASSERT_GT(tag, 0);
  EXPECT_EQ(tag, ZOVMfGetDiezele(pattern.get())) << "a tag is kept";
  EXPECT_NE(tag, ZOVMfGetDiezele(pocket.get()));
  // The search starts from the pocket and finds the pattern: the second argument only tells where
  // to look and need not be the feature sought.
  EXPECT_TRUE(ZOVMfFindSpecObject(tag, pocket.get())->IsEqual(pattern.get()));
  EXPECT_FALSE(ZOVMfFindSpecObject(tag + 1000, pocket.get()));
  EXPECT_EQ(0, ZOVMfGetDiezele(nullptr));
}

// Each etiquette gives one transformation: the instances it names composed from the outermost pattern
// inwards, the identity for an instance that is not there or a text that names none.
TEST(PatternQuery, EtiquettesGiveTheirInstancesTransformations) {
  QueryPart part;
  ZOVISpecObject_var pocket = part.BlockAndPocket();
  // Instance (i,j) of the inner grid moves by (10i, 10j), and the outer grid adds 100 along X.
  // Neither pattern is updated in this test: the transformations are read from the definitions, so
  // it does not matter that the outer copies would fall off the block.
  ZOVISpecObject_var inner = part.Grid(pocket, 3, 2, 10, 10);
  ZOVISpecObject_var outer = part.Grid(inner, 2, 1, 100, 0);
  // The mirror plane is spanned by Y and Z at x = 30, so the origin goes to 2 x 30 - 0 = 60 along
  // X.
  ZOVISpecObject_var mirror = part.PartFactory()->CreateMirror(
      part.Plane(ZOVMathPoint(30, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)));
  ASSERT_TRUE(inner && outer && mirror);
  const std::string item = "##" + Tag(pocket);
  struct Case {
    std::string etiquette;
    double x, y;  // image of the origin
  };
  // In the third row, inner (2,1) gives (20,10) and outer (1,0) adds 100, hence (120,10). The
  // fourth leaves the inner pattern out, and only the outer step of 100 counts. Inner (9,9) lies
  // outside the 3 x 2 grid and leaves the origin where it is.
  const std::vector<Case> cases = {
      {Segment(inner, 2, 0) + item, 20, 0},
      {Segment(inner, 1, 1) + item, 10, 10},
      {Segment(outer, 1, 0) + Segment(inner, 2, 1) + item, 120, 10},
      {Segment(outer, 1, 0) + item, 100, 0},
      {Segment(inner, 9, 9) + item, 0, 0},
      {Segment(inner, 0, 0) + item, 0, 0},  // the item's own place is no instance
      {item, 0, 0},
      {"no etiquette", 0, 0},
      {Segment(mirror, 1, 0) + item, 60, 0},
  };
  ZOVListValZOVString etiquettes;
  for (const Case& c : cases) etiquettes.Append(ZOVString(c.etiquette));
  ZOVListPtrZOVMathTransformation transformations;
  // The inner pattern is asked about etiquettes that also name the outer pattern and the mirror:
  // segments are resolved by their tags, not limited to the pattern queried.
  ASSERT_EQ(S_OK, Query(inner)->GetListOfTransformationsFromString(etiquettes, transformations));
  // There must be one transformation for each etiquette, in the same order, since the loop pairs
  // them by position. The list counts from 1, the vector from 0.
  ASSERT_EQ(transformations.Size(), (int)cases.size());
  for (size_t k = 0; k < cases.size(); ++k)
    ExpectAt(Image(transformations[(int)k + 1], ZOVMathPoint(0, 0, 0)), cases[k].x, cases[k].y, 0,
             cases[k].etiquette);
  Delete(transformations);

  // With the elements the etiquettes close on, into an empty list only.
  ZOVListValZOVString two;
  // Both etiquettes close on the same pocket, and two items are still expected: the items run
  // parallel to the etiquettes and duplicates are kept.
  two.Append(ZOVString(cases[0].etiquette));
  two.Append(ZOVString(cases[2].etiquette));
  ZOVListValZOVBaseUnknown_var items;
  ASSERT_EQ(S_OK, Query(inner)->GetListOfTransformationsFromStringWithItem(two, transformations, items));
  ASSERT_EQ(2, items.Size());
  EXPECT_TRUE(pocket->IsEqual(items[1].get()));
  EXPECT_EQ(E_FAIL, Query(inner)->GetListOfTransformationsFromStringWithItem(two, transformations, items))
      << "the transformations list must arrive empty";
  Delete(transformations);
  ZOVListValZOVString open;
  // This etiquette stops after its segment, so there is no element to hand back with the
  // transformation.
  open.Append(ZOVString(Segment(inner, 2, 0)));
  EXPECT_EQ(E_FAIL, Query(inner)->GetListOfTransformationsFromStringWithItem(open, transformations, items));
  Delete(transformations);

  // An empty list is refused, whereas a text that names nothing, inside a list with entries, gave
  // the identity above.
  ZOVListValZOVString none;
  EXPECT_EQ(E_FAIL, Query(inner)->GetListOfTransformationsFromString(none, transformations));
  ZOVListValZOVString notPattern;
  // The pocket's tag exists but stands where a pattern is expected. That fails the whole call,
  // unlike an instance outside the grid, which only gives the identity.
  notPattern.Append(ZOVString("#" + Tag(pocket) + "(1,0)" + item));
  EXPECT_EQ(E_FAIL, Query(inner)->GetListOfTransformationsFromString(notPattern, transformations))
      << "a segment whose feature is no pattern";
  Delete(transformations);
}

TEST(PatternQuery, AnEtiquetteListsThePatternsItPassesThroughAndItsElement) {
  QueryPart part;
  ZOVISpecObject_var pocket = part.BlockAndPocket();
  ZOVISpecObject_var inner = part.Grid(pocket, 3, 2, 10, 10);
  ZOVISpecObject_var outer = part.Grid(inner, 2, 1, 100, 0);
  ZOVString etiquette(Segment(outer, 1, 0) + Segment(inner, 1, 1) + "##" + Tag(pocket));
  ZOVListValZOVISpecObject_var features;
  ZOVISpecObject_var item;
  ASSERT_EQ(S_OK, Query(outer)->GetListOfFeatureFromEtiquette(&etiquette, features, item));
  // The patterns come in the order of the text, outermost first, and the closing element is
  // returned apart from them.
  ASSERT_EQ(2, features.Size());
  EXPECT_TRUE(features[1]->IsEqual(outer.get()));
  EXPECT_TRUE(features[2]->IsEqual(inner.get()));
  EXPECT_TRUE(item->IsEqual(pocket.get()));

  // This call is stricter than the one for transformations: an element without any pattern before
  // it gave the identity there and is refused here. The etiquette needs at least one pattern
  // segment and a closing element, and each tag has to belong to a feature of the part.
  const std::vector<std::string> refused = {"", Segment(outer, 1, 0), "##" + Tag(pocket), "##999999",
                                            "#999999(1,0)##" + Tag(pocket)};
  for (const std::string& text : refused) {
    ZOVString e(text);
    ZOVListValZOVISpecObject_var found;
    ZOVISpecObject_var element;
    EXPECT_EQ(E_FAIL, Query(outer)->GetListOfFeatureFromEtiquette(&e, found, element)) << text;
  }
  EXPECT_EQ(E_FAIL, Query(outer)->GetListOfFeatureFromEtiquette(nullptr, features, item));
}

TEST(PatternQuery, AFaceOfACopyTellsItsInstance) {
  QueryPart part;
  ZOVISpecObject_var pocket = part.BlockAndPocket();
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 2, 10, 10);
  // The faces are picked on the pattern's result, so it has to be built first.
  ASSERT_EQ(0, pattern->Update(NULL_var));
  struct Case {
    double x, y;
    const char* label;  // "" when the face is of no copy
  };
  // The floor of instance (i,j) has its centre at (4 + 10i, 4 + 10j): (24,4) is two steps along
  // the first direction and none along the second, hence "2-0". The point (4,4) is the floor of
  // the item's own pocket, which is no copy and has no label.
  for (const Case& c : std::vector<Case>{{24, 4, "2-0"}, {14, 14, "1-1"}, {4, 14, "0-1"}, {4, 4, ""}}) {
    ZOVISpecObject_var bottom = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(c.x, c.y, 6), 2);
    ASSERT_TRUE(bottom);
    ZOVListPtrZOVCell cells;
    ASSERT_EQ(S_OK, ZOVBRepDecode(bottom.get(), pattern.get(), cells));
    // The cell is turned into a face access before the loop below releases the cells that the
    // decoding handed out.
    ZOVIBRepAccess_var face = ZOVBRepDecode(cells[1], pattern.get());
    for (ZOVCell* cell : cells) cell->Release();
    // The starting text shows that a refused face leaves the caller's label as it was.
    ZOVUnicodeString label("unchanged");
    const HRESULT rc = Query(pattern)->GetTransfoIndiceFromPatternFace(face, label);
    EXPECT_EQ(*c.label ? S_OK : E_FAIL, rc) << c.x << "," << c.y;
    EXPECT_EQ(std::string(*c.label ? c.label : "unchanged"), label.ConvertToChar()) << c.x << "," << c.y;
  }
  ZOVIBRepAccess_var none;
  ZOVUnicodeString label;
  EXPECT_EQ(E_FAIL, Query(pattern)->GetTransfoIndiceFromPatternFace(none, label));
}

TEST(PatternQuery, ItemCountsAndGeneratingTool) {
  QueryPart part;
  ZOVISpecObject_var pocket = part.BlockAndPocket();
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 2, 10, 10);
  EXPECT_TRUE(pocket->IsEqual(Query(pattern)->GetPatternMotif().get()));
  int n1 = 0, n2 = 0;
  // The counts include the item's own place: 3 and 2 stand for six pockets, of which five are
  // copies.
  EXPECT_EQ(S_OK, Query(pattern)->GetNumberOfInstances(n1, n2));
  EXPECT_EQ(3, n1);
  EXPECT_EQ(2, n2);
  ZOVListValZOVISpecObject_var elements;
  EXPECT_EQ(S_OK, Query(pattern)->ListPatternedElements(elements));
  ASSERT_EQ(1, elements.Size());
  EXPECT_TRUE(elements[1]->IsEqual(pocket.get()));

  // Without generating tool nothing is removed, and without list none is made. A tool made for the
  // list holds a copy of the pocket and of its sketch; removed, it leaves the pattern.
  ZOVISpecAttrAccess_var access(pattern.get());
  ZOVISpecAttrKey* toolKey = ZOVKeySetPym::GetKeyPatternGenerTool();
  EXPECT_EQ(S_OK, Query(pattern)->RemoveGenerToolAttr());
  EXPECT_EQ(E_FAIL, Query(pattern)->RecreateGenerToolAttr());
  EXPECT_FALSE(access->TestAttributeValue(toolKey));
  ZOVListValZOVISpecObject_var items;
  items.Append(pocket);
  // The pattern needs its list of features first; the same call to recreate the tool failed just
  // above without one.
  ASSERT_EQ(S_OK, pattfix::ListFeatures(pattern, items));
  EXPECT_EQ(S_OK, Query(pattern)->RecreateGenerToolAttr());
  ASSERT_TRUE(access->TestAttributeValue(toolKey));
  ZOVISpecObject_var tool = access->GetSpecObject(toolKey, 0);
  ZOVIDescendants_var copies(tool.get());
  // The sketch comes first and the pocket built on it second. The copied pocket still leads back
  // to the original through its reference.
  ASSERT_EQ(2, copies->GetChildrenCount());
  EXPECT_TRUE(pocket->IsEqual(copies->GetChildAt(2)->GetReference().get()));
  EXPECT_TRUE(ZOVISketch_var(copies->GetChildAt(1).get()));
  // A position above 0 means that the tool is a child of the pattern, and 0 that it is not. The
  // local variable keeps the tool at hand, so the same question can be asked after its removal.
  EXPECT_EQ(1, ZOVIDescendants_var(pattern.get())->GetPosition(tool.get()) > 0);
  EXPECT_EQ(S_OK, Query(pattern)->RemoveGenerToolAttr());
  EXPECT_FALSE(access->TestAttributeValue(toolKey));
  EXPECT_EQ(0, ZOVIDescendants_var(pattern.get())->GetPosition(tool.get()));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  // With the tool gone the pattern still cuts all six pockets: 12000 - 6 x 64 = 11616.
  EXPECT_NEAR(12000 - 6 * 64, padfix::Volume(padfix::BodyOut(pattern)), 1e-6);
}
