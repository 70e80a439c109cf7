// References on the instances of a pattern: the printable texts they are read and rewritten as, the
// faces and edges found on each instance by both roads (a pattern that takes the item as it enters it,
// and one that copies it from further back), and what becomes of them when the grid changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPatternAccess.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVNamingPrintable.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtNewBodyServices.h"

namespace {

using padfix::BodyOut;

// A plate 60 x 20 x 10 with a pocket 4 x 4, 4 deep at (2, 2), patterned 3 x 2, 10 apart; with
// iBetween a boss made between the pocket and the pattern, so that the pattern copies the pocket
// from further back.
struct ReferencePart : pattfix::WithPlanes<padfix::PadPart> {
  explicit ReferencePart(bool iBetween) {
    Pad(RectangleSketch(0, 0, 60, 20), 10);
    pocket = Pocket(RectangleSketch(2, 2, 6, 6, 10), 4);
    if (iBetween) boss = Pad(RectangleSketch(45, 5, 50, 10, 10), 3);
    pattern = Grid(pocket, 3, 2, 10, 10);
    EXPECT_EQ(0, pattern->Update(NULL_var));
    access = ZOVIPatternAccess_var(pattern.get());
  }
  ZOVBody* Result() { return BodyOut(pattern); }
  void Set(void (ZOVIRectPatt::*iParm)(ZOVISpecObject_var&), double iValue) {
    ZOVISpecObject_var parm;
    (ZOVIRectPatt_var(pattern.get()).get()->*iParm)(parm);
    ZOVIParmAsStored_var(parm.get())->ValuateStored(iValue);
    ASSERT_EQ(0, pattern->Update(NULL_var));
  }
  ZOVISpecObject_var pocket, boss, pattern;
  ZOVIPatternAccess_var access;
};

// The one cell a reference selects in the pattern's result, or null.
ZOVCell* Selected(const ZOVBaseUnknown_var& iReference, const ZOVISpecObject_var& iPattern) {
  return pattfix::SelectedCell(iReference.get(), iPattern);
}

// The edge of the body nearest a point.
ZOVCell* NearestEdge(ZOVBody* iBody, const ZOVMathPoint& iPoint) {
  return ZOVMfFindNearestCell(iBody, iPoint, 1);
}

ZOVCell* Nearest(ZOVBody* iBody, int iDimension, const ZOVMathPoint& iPoint) {
  return iDimension == 2 ? static_cast<ZOVCell*>(padfix::NearestFace(iBody, iPoint)) : NearestEdge(iBody, iPoint);
}

std::string Printable(const ZOVBaseUnknown_var& iReference) {
  return ZOVNamingPrintable::GetPrintable(iReference.get()).str();
}

ZOVBaseUnknown_var Of(const ZOVISpecObject_var& iReference) { return ZOVBaseUnknown_var(iReference.get()); }

// Places of the instances by number (scan order, the item's own first).
const std::vector<std::pair<double, double>> kPlaces = {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};

struct Cell {
  const char* what;
  int dimension;
  ZOVMathPoint at;  // on the item's own copy
};
const Cell kCells[] = {{"bottom", 2, ZOVMathPoint(4, 4, 6)},
                       {"wall", 2, ZOVMathPoint(2, 4, 8)},
                       {"bottom edge", 1, ZOVMathPoint(2, 4, 6)},
                       {"wall edge", 1, ZOVMathPoint(2, 2, 8)}};

}  // namespace

// Every cell of a pattern's result prints as a text that names it again; a copy's text holds the
// pattern's name and the instance's label around the item's name of the cell.
TEST(PatternAccessReferences, PrintableTextsNameTheirCellsAgain) {
  ReferencePart part(false);
  ZOVBody* result = part.Result();
  int checked = 0;
  for (int dimension = 0; dimension <= 2; ++dimension)
    for (int k = 1; k <= result->GetNbCells(dimension); ++k) {
      ZOVCell* cell = result->GetCell(dimension, k);
      ZOVISpecObject_var reference = ZOVMfCreateBRep(part.pattern.get(), cell);
      ASSERT_TRUE(reference);
      const std::string text = Printable(Of(reference));
      ZOVNamingEtiquette etiquette;
      ASSERT_TRUE(ZOVNamingEtiquette::Parse(text, etiquette)) << text;
      EXPECT_EQ(etiquette.Text(), text);
      EXPECT_EQ(etiquette.head, dimension == 2 ? "Face" : dimension == 1 ? "Edge" : "Vertex");
      ZOVISpecObject_var again = ZOVNamingPrintable::BuildReference(ZOVUnicodeString(text.c_str()), part.pattern.get());
      ASSERT_TRUE(again) << text;
      EXPECT_EQ(std::string(ZOVIMfBRep_var(again.get())->GetCellName().str()),
                std::string(ZOVIMfBRep_var(reference.get())->GetCellName().str()));
      EXPECT_EQ(cell, Selected(Of(again), part.pattern)) << text;
      ++checked;
    }
  EXPECT_GT(checked, 100);

  ZOVISpecObject_var copy = ZOVMfCreateBRepNearPoint(part.pattern.get(), ZOVMathPoint(24, 14, 6), 2);
  EXPECT_EQ(Printable(Of(copy)), "Face:(Brp:(RectPattern.1;2-1:(Brp:(Pocket.1;End:()))))");
  // Texts that name nothing: no reference.
  for (const char* bad : {"", "Face", "Face:(Brp:(Nothing.7;End:()))", "Face:(Brp:(Pocket.1;End:())", "Solid:(x)",
                          "Face:(Brp:(Pocket.1;End:()));x)"})
    EXPECT_FALSE(ZOVNamingPrintable::BuildReference(ZOVUnicodeString(bad), part.pattern.get())) << bad;
}

// A face or an edge, of the item or of a copy, on every instance: the same cell of that instance; the
// item's own for a number that names no instance; the reference itself for its own instance.
TEST(PatternAccessReferences, TheSameCellOnEachInstanceByBothRoads) {
  for (bool between : {false, true}) {
    SCOPED_TRACE(between ? "copied from further back" : "taken as it enters");
    ReferencePart part(between);
    int kind = 0;
    ZOVIPrtPatternObj_var(part.pattern.get())->GetPatternKind(kind);
    EXPECT_EQ(between ? 13 : 15, kind);
    ZOVBody* result = part.Result();
    for (const Cell& cell : kCells) {
      SCOPED_TRACE(cell.what);
      auto on = [&](int n) {
        return Nearest(result, cell.dimension,
                       ZOVMathPoint(cell.at.GetX() + kPlaces[n].first, cell.at.GetY() + kPlaces[n].second,
                                    cell.at.GetZ()));
      };
      ZOVISpecObject_var ofItem = ZOVMfCreateBRepNearPoint(part.pocket.get(), cell.at, cell.dimension);
      ZOVISpecObject_var ofCopy = ZOVMfCreateBRepNearPoint(
          part.pattern.get(), ZOVMathPoint(cell.at.GetX() + 20, cell.at.GetY(), cell.at.GetZ()), cell.dimension);
      ASSERT_TRUE(ofItem && ofCopy);
      ASSERT_EQ(on(2), Selected(Of(ofCopy), part.pattern));
      for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(on(n), Selected(part.access->GetReferenceOnPattern(Of(ofItem), n), part.pattern)) << "item, " << n;
        EXPECT_EQ(on(n), Selected(part.access->GetReferenceOnPattern(Of(ofCopy), n), part.pattern)) << "copy, " << n;
      }
      EXPECT_TRUE(part.access->GetReferenceOnPattern(Of(ofCopy), 2)->IsEqual(ofCopy.get()));
      EXPECT_TRUE(part.access->GetReferenceOnPattern(Of(ofItem), 0)->IsEqual(ofItem.get()));
      for (int n : {0, 6, -1})
        EXPECT_EQ(on(0), Selected(part.access->GetReferenceOnPattern(Of(ofCopy), n), part.pattern)) << n;
    }
    // Cells of neither the pattern's copies nor the item: nothing, whatever the number; but a pattern
    // copying the item from further back finds the top face the item cut, for no instance, as the item's
    // body holds it.
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(part.pattern.get(), ZOVMathPoint(35, 18, 10), 2);
    ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(part.pattern.get(), ZOVMathPoint(60, 10, 5), 2);
    for (int n = 0; n <= 5; ++n) {
      if (between && n == 0)
        EXPECT_EQ(Selected(Of(top), part.pattern), Selected(part.access->GetReferenceOnPattern(Of(top), n), part.pattern));
      else
        EXPECT_FALSE(part.access->GetReferenceOnPattern(Of(top), n)) << n;
      EXPECT_FALSE(part.access->GetReferenceOnPattern(Of(side), n)) << n;
    }
  }
}

// References made on instances follow the grid: a changed step moves them with their copies; a copy
// that is no longer there (a smaller count, a deactivated position) breaks its reference, and asking
// for it gives nothing, while the reference still leads to the instances that remain.
TEST(PatternAccessReferences, ReferencesFollowTheGridOrFail) {
  for (bool between : {false, true}) {
    SCOPED_TRACE(between ? "copied from further back" : "taken as it enters");
    ReferencePart part(between);
    ZOVISpecObject_var bottom = ZOVMfCreateBRepNearPoint(part.pocket.get(), ZOVMathPoint(4, 4, 6), 2);
    ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(part.pocket.get(), ZOVMathPoint(2, 4, 6), 1);
    ZOVBaseUnknown_var last = part.access->GetReferenceOnPattern(Of(bottom), 5);   // (2, 1)
    ZOVBaseUnknown_var middle = part.access->GetReferenceOnPattern(Of(bottom), 4);  // (1, 1)
    ZOVBaseUnknown_var lastEdge = part.access->GetReferenceOnPattern(Of(edge), 5);
    ASSERT_TRUE(last && middle && lastEdge);

    // Step 10 -> 12 along the first direction: the copies move, the references with them.
    part.Set(&ZOVIRectPatt::GetStep1Parm, 12);
    EXPECT_EQ(padfix::NearestFace(part.Result(), ZOVMathPoint(28, 14, 6)), Selected(last, part.pattern));
    EXPECT_EQ(NearestEdge(part.Result(), ZOVMathPoint(26, 14, 6)), Selected(lastEdge, part.pattern));
    EXPECT_EQ(padfix::NearestFace(part.Result(), ZOVMathPoint(16, 14, 6)),
              Selected(part.access->GetReferenceOnPattern(Of(bottom), 4), part.pattern));

    // Two along the first direction: (2, 1) is gone.
    part.Set(&ZOVIRectPatt::GetNb1Parm, 2);
    EXPECT_FALSE(Selected(last, part.pattern));
    EXPECT_FALSE(Selected(lastEdge, part.pattern));
    EXPECT_TRUE(part.access->GetReferenceOnPattern(Of(bottom), 4)->IsEqual(bottom.get())) << "numbers 0 to 3";
    // The broken reference still names the pattern's instances: (1, 1) is number 3 now.
    EXPECT_EQ(padfix::NearestFace(part.Result(), ZOVMathPoint(16, 14, 6)),
              Selected(part.access->GetReferenceOnPattern(last, 3), part.pattern));
    EXPECT_EQ(middle.get(), part.access->GetReferenceOnPattern(middle, 3).get()) << "its own instance";

    // (1, 1) deactivated: its reference breaks, and no number reaches it.
    ZOVIPrtSite_var site(ZOVIPrtPattern_var(part.pattern.get())->GetSite().get());
    site->Load();
    site->Init(2, 2);
    site->SetValue(1, 1, 0);
    site->ReleaseCache(1);
    ASSERT_EQ(0, part.pattern->Update(NULL_var));
    EXPECT_FALSE(Selected(middle, part.pattern));
    for (int n = 1; n <= 2; ++n) {
      ZOVBaseUnknown_var r = part.access->GetReferenceOnPattern(Of(bottom), n);
      ASSERT_TRUE(r) << n;
      EXPECT_NE(std::string::npos, Printable(r).find(n == 1 ? ";1-0:(" : ";0-1:(")) << n;
    }
    EXPECT_TRUE(part.access->GetReferenceOnPattern(Of(bottom), 3)->IsEqual(bottom.get())) << "no instance 3";
  }
}

// A reference whose cell can no longer be read gives nothing, without an error reaching the caller.
TEST(PatternAccessReferences, AReferenceThatCannotBeReadGivesNothing) {
  ReferencePart part(false);
  const std::string tag = "#" + std::to_string(ZOVMfGetDiezele(part.pocket.get()));
  ZOVISpecObject_var lost = ZOVMfCreateBRep(
      part.pocket.get(), ZOVUnicodeString(("E[" + tag + ":Gone()," + tag + ":Lateral()]").c_str()), MfBRepKindRedge);
  ASSERT_TRUE(lost);
  ZOVBaseUnknown_var answer;
  EXPECT_NO_THROW(answer = part.access->GetReferenceOnPattern(Of(lost), 1));
  EXPECT_FALSE(answer);
  ZOVISpecObject_var renamed = ZOVMfCreateBRep(part.pocket.get(), ZOVUnicodeString((tag + ":Nowhere()").c_str()), MfBRepKindRsur);
  EXPECT_FALSE(part.access->GetReferenceOnPattern(Of(renamed), 1));
}

// A pattern of a body: a face of a feature of the body names the item; its copies are found on each
// instance, the body's own for a number that names no instance.
TEST(PatternAccessReferences, AFaceOfAFeatureOfAPatternedBody) {
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5);
  ZOVListValZOVISpecObject_var run;
  run.Append(boss);
  ZOVISpecObject_var assemble;
  int code = 0;
  ZOVIPrtPart_var owner(part.Container()->GetPart().get());
  ASSERT_EQ(1, CreateAssemble(run, ZOVISpecObject_var(owner.get()), assemble, code));
  ZOVISpecObject_var body = boss->GetFather();
  owner->SetCurrentFeature(assemble.get());
  ZOVISpecObject_var pattern = part.Grid(body, 3, 1, 10, 0);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVIPatternAccess_var access(pattern.get());
  ZOVBody* result = BodyOut(pattern);
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(boss.get(), ZOVMathPoint(2.5, 2.5, 15), 2);
  ASSERT_TRUE(top);
  for (int n = 1; n <= 2; ++n)
    EXPECT_EQ(padfix::NearestFace(result, ZOVMathPoint(2.5 + 10 * n, 2.5, 15)),
              Selected(access->GetReferenceOnPattern(Of(top), n), pattern))
        << n;
  EXPECT_TRUE(access->GetReferenceOnPattern(Of(top), 0)->IsEqual(top.get()));
  ZOVISpecObject_var copy = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(22.5, 2.5, 15), 2);
  ASSERT_TRUE(copy);
  EXPECT_EQ(padfix::NearestFace(result, ZOVMathPoint(12.5, 2.5, 15)),
            Selected(access->GetReferenceOnPattern(Of(copy), 1), pattern));
  EXPECT_EQ(padfix::NearestFace(result, ZOVMathPoint(2.5, 2.5, 15)),
            Selected(access->GetReferenceOnPattern(Of(copy), 0), pattern));
}
