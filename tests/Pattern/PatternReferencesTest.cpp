// References on the instances of a pattern through the platform's naming: axes of the holes of a
// pattern, the faces beside an edge, and references that cannot be answered.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ZOVThrownKey.h"
#include "ZOVBRepDecode.h"
#include "ZOVHoleFixture.h"
#include "ZOVIBRepAxis.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPattern.h"
#include "ZOVIPatternAccess.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIREdge.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMfTopoServices.h"
#include "ZOVNamingPrintable.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

// A 60 x 60 x 10 block with a hole at (5, 5), patterned 3 x 2, 10 and 20 apart; with iBetween a boss
// made between the hole and the pattern, so that the pattern copies the hole from further back.
struct HolePatternPart : pattfix::WithPlanes<holefix::HolePart> {
  explicit HolePatternPart(bool iBetween) : pattfix::WithPlanes<holefix::HolePart>(60, 10) {
    hole = Hole(5, 5);
    EXPECT_EQ(0, hole->Update(NULL_var));
    if (iBetween) Pad(RectangleSketch(40, 40, 50, 50, 10), 3)->Update(NULL_var);
    pattern = Grid(hole, 3, 2, 10, 20);
    EXPECT_EQ(0, pattern->Update(NULL_var));
    access = ZOVIPatternAccess_var(pattern.get());
  }
  // The axis of the hole's cylindrical face.
  ZOVILinkableObject_var HoleAxis() {
    ZOVBody* body = ZOVMfNaming::GetBody(hole.get());
    for (int k = 1; body && k <= body->GetNbCells(2); ++k) {
      ZOVISpecObject_var face = ZOVMfCreateBRep(hole.get(), body->GetCell(2, k));
      ZOVILinkableObject_var axis;
      ZOVTry { axis = ZOVBRepDecodeAxis(face.get()); }
      ZOVCatch(ZOVError, error) { error->Flush(); }
      ZOVEndTry;
      if (axis) return axis;
    }
    return ZOVILinkableObject_var();
  }
  ZOVISpecObject_var hole, pattern;
  ZOVIPatternAccess_var access;
};

// Whether an object is an axis parallel to Z through (x, y).
bool AxisThrough(const ZOVILinkableObject_var& iAxis, double x, double y) {
  ZOVIBRepAxis_var axis(iAxis.get());
  ZOVMathLine line;
  if (!axis || FAILED(axis->GetLine(line))) return false;
  const ZOVMathDirection& d = line.GetDirection();
  return std::fabs(std::fabs(d.GetZ()) - 1) < 1e-9 && line.DistanceTo(ZOVMathPoint(x, y, 5)) < 1e-6;
}

ZOVCell* Selected(const ZOVBaseUnknown_var& iReference, const ZOVISpecObject_var& iFeature) {
  return pattfix::SelectedCell(iReference.get(), iFeature);
}

// Places of the hole's instances by number (scan order, the item's own first).
const double kPlaces[6][2] = {{5, 5}, {15, 5}, {25, 5}, {5, 25}, {15, 25}, {25, 25}};

}  // namespace

// The axis of the item's hole gives the axis of each instance's hole, the item's own for a number
// that names no instance; an axis of a copy gives the others, by both roads.
TEST(PatternReferences, TheAxisOfEachHoleOfAPattern) {
  for (bool between : {false, true}) {
    SCOPED_TRACE(between ? "copied from further back" : "taken as it enters");
    HolePatternPart part(between);
    ZOVILinkableObject_var axis = part.HoleAxis();
    ASSERT_TRUE(AxisThrough(axis, 5, 5));
    const std::string text = ZOVNamingPrintable::GetPrintable(axis.get()).str();
    EXPECT_EQ(0u, text.find("Axis:(Face:(")) << text;
    for (int n = 1; n <= 5; ++n)
      EXPECT_TRUE(AxisThrough(part.access->GetReferenceOnPattern(axis, n), kPlaces[n][0], kPlaces[n][1])) << n;
    EXPECT_TRUE(part.access->GetReferenceOnPattern(axis, 0)->IsEqual(axis.get()));

    ZOVILinkableObject_var ofCopy = part.access->GetReferenceOnPattern(axis, 4);
    ASSERT_TRUE(ofCopy);
    EXPECT_NE(std::string::npos, ZOVNamingPrintable::GetPrintable(ofCopy.get()).str().find(";1-1:(")) ;
    for (int n : {1, 2, 5})
      EXPECT_TRUE(AxisThrough(part.access->GetReferenceOnPattern(ofCopy, n), kPlaces[n][0], kPlaces[n][1])) << n;
    EXPECT_TRUE(part.access->GetReferenceOnPattern(ofCopy, 4)->IsEqual(ofCopy.get()));

    ZOVListValZOVBaseUnknown_var all;
    part.access->GetAllReferencesOnPattern(axis, all);
    ASSERT_EQ(6, all.Size());
    for (int n = 0; n <= 5; ++n)
      EXPECT_TRUE(AxisThrough(ZOVILinkableObject_var(all[n + 1].get()), kPlaces[n][0], kPlaces[n][1])) << n;
  }
}

// An edge reference gives the faces on its two sides; the edge is the one they have in common, and
// so the edge of an instance is the one common to the instance's copies of those faces.
TEST(PatternReferences, TheFacesBesideAnEdgeAndTheirInstances) {
  pattfix::PocketPlate part;
  const ZOVISpecObject_var& pocket = part.pocket;
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 1, 10, 10);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(pocket.get(), ZOVMathPoint(2, 4, 6), 1);
  ZOVIREdge_var sides(edge.get());
  ASSERT_TRUE(sides);
  ZOVILinkableObject_var one = sides->GetElementOnSide(1), two = sides->GetElementOnSide(2);
  ASSERT_TRUE(one && two);
  EXPECT_FALSE(sides->GetElementOnSide(0));
  EXPECT_FALSE(sides->GetElementOnSide(3));
  ZOVListPtrZOVCell faces, common;
  ZOVBRepDecode(one.get(), pocket.get(), faces);
  ZOVBRepDecode(two.get(), pocket.get(), faces);
  ASSERT_EQ(2, faces.Size());
  EXPECT_NE(faces[1], faces[2]);
  ZOVMfTopoServices::GetCommonNeighbors(faces, common);
  ASSERT_EQ(1, common.Size());
  EXPECT_EQ(Selected(ZOVBaseUnknown_var(edge.get()), pocket), common[1]);
  for (ZOVCell* c : faces) c->Release();
  for (ZOVCell* c : common) c->Release();

  ZOVIPatternAccess_var access(pattern.get());
  for (int n = 1; n <= 2; ++n) {
    ZOVILinkableObject_var onInstance = access->GetReferenceOnPattern(ZOVILinkableObject_var(edge.get()), n);
    ZOVCell* cell = Selected(ZOVBaseUnknown_var(onInstance.get()), pattern);
    ASSERT_TRUE(cell) << n;
    EXPECT_EQ(cell, ZOVMfFindNearestCell(ZOVMfNaming::GetBody(pattern.get()), ZOVMathPoint(2 + 10 * n, 4, 6), 1)) << n;
    EXPECT_TRUE(ZOVIREdge_var(onInstance.get())) << n;
  }
}

// What cannot be answered gives null, never an error: no reference, an object that is no B-rep, a
// text that names nothing, an axis of a face that has none.
TEST(PatternReferences, ReferencesWithoutAnswerGiveNothing) {
  for (bool between : {false, true}) {
    SCOPED_TRACE(between ? "copied from further back" : "taken as it enters");
    HolePatternPart part(between);
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(part.hole.get(), ZOVMathPoint(30, 30, 10), 2);
    const std::string tag = "#" + std::to_string(ZOVMfGetDiezele(part.hole.get()));
    ZOVISpecObject_var gone = ZOVMfCreateBRep(part.hole.get(), ZOVUnicodeString((tag + ":Nowhere()").c_str()), MfBRepKindRsur);
    const ZOVILinkableObject_var cases[] = {ZOVILinkableObject_var(), ZOVILinkableObject_var(part.hole.get()),
                                            ZOVILinkableObject_var(gone.get()),
                                            ZOVBRepAxisOn(ZOVILinkableObject_var(gone.get())),
                                            ZOVBRepAxisOn(ZOVILinkableObject_var(top.get()))};
    // For no instance, a reference naming the item answers itself.
    for (int k = 0; k < 5; ++k)
      for (int n = 0; n <= 5; ++n) {
        ZOVILinkableObject_var answer;
        EXPECT_NO_THROW(answer = part.access->GetReferenceOnPattern(cases[k], n));
        if (n > 0 || k < 2) EXPECT_FALSE(answer) << k << ", " << n;
      }
    ZOVIBRepAxis_var flat(ZOVBRepAxisOn(ZOVILinkableObject_var(top.get())).get());
    ZOVMathLine line;
    EXPECT_EQ(E_FAIL, flat->GetLine(line));
    EXPECT_EQ("MfBRepNoAxis", ThrownKey([&] { ZOVBRepDecodeAxis(top.get()); }));
  }
}

// A mirror of the current solid lists the threaded elements of its body before it: the holes made
// before it, not one made after it; a mirror of one hole lists that hole.
TEST(PatternReferences, EtiquettesOfAMirrorOfTheCurrentSolid) {
  pattfix::WithPlanes<holefix::HolePart> part(60, 10);
  ZOVISpecObject_var first = part.Hole(5, 5), second = part.Hole(15, 5);
  ZOVISpecObject_var plane = part.Plane(ZOVMathPoint(70, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var whole = part.PartFactory()->CreateMirror(plane, ZOVListValZOVISpecObject_var());
  ASSERT_TRUE(whole);
  ASSERT_EQ(0, whole->Update(NULL_var));
  unsigned char ofCurrentSolid = 0;
  ZOVIPrtPattern_var(whole.get())->GetIfPatternOfCurrentSolid(ofCurrentSolid);
  ASSERT_TRUE(ofCurrentSolid);
  part.Hole(25, 5);
  auto tag = [](const ZOVISpecObject_var& f) { return std::to_string(ZOVMfGetDiezele(f.get())); };
  auto etiquettes = [](const ZOVISpecObject_var& iMirror) {
    ZOVListValZOVString list;
    EXPECT_EQ(S_OK, ZOVIPatternAccess_var(iMirror.get())->GetListOfEtiquet(list));
    std::set<std::string> out;
    for (const ZOVString& e : list) out.insert(e.str());
    return out;
  };
  const std::string m = "#" + tag(whole) + "(1,0)##";
  EXPECT_EQ(etiquettes(whole), (std::set<std::string>{m + tag(first), m + tag(second)}));

  ZOVListValZOVISpecObject_var one;
  one.Append(second);
  ZOVISpecObject_var ofOne = part.PartFactory()->CreateMirror(plane, one);
  ASSERT_TRUE(ofOne);
  EXPECT_EQ(etiquettes(ofOne), (std::set<std::string>{"#" + tag(ofOne) + "(1,0)##" + tag(second)}));
}

// A face of a copy tells its instance's label from its printable name, also when the pattern's name
// holds no "Pattern"; a face of the item tells none.
TEST(PatternReferences, AFaceOfACopyTellsItsInstanceWhateverThePatternsName) {
  HolePatternPart part(false);
  ZOVIPattern_var query(part.pattern.get());
  // The cylinder of instance n's hole; the top face of the block.
  auto labelOf = [&](const ZOVBaseUnknown_var& iFace, ZOVUnicodeString& oLabel) {
    ZOVListPtrZOVCell cells;
    EXPECT_EQ(S_OK, ZOVBRepDecode(iFace.get(), part.pattern.get(), cells));
    ZOVIBRepAccess_var access = ZOVBRepDecode(cells[1], part.pattern.get());
    for (ZOVCell* c : cells) c->Release();
    return query->GetTransfoIndiceFromPatternFace(access, oLabel);
  };
  ZOVILinkableObject_var axis = part.access->GetReferenceOnPattern(part.HoleAxis(), 5);
  ASSERT_TRUE(axis);
  const ZOVBaseUnknown_var cylinder(ZOVIBRepAxis_var(axis.get())->GetSupport().get());
  const ZOVBaseUnknown_var top(ZOVMfCreateBRepNearPoint(part.pattern.get(), ZOVMathPoint(40, 40, 10), 2).get());
  for (const char* name : {"RectPattern.7", "Grid of holes"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(S_OK, part.pattern->SetName(name));
    ZOVUnicodeString label("unchanged");
    EXPECT_EQ(S_OK, labelOf(cylinder, label));
    EXPECT_EQ("2-1", label.str());
    label = "unchanged";
    EXPECT_EQ(E_FAIL, labelOf(top, label));
    EXPECT_EQ("unchanged", label.str());
  }
}

// A pattern with design intent names its real copies as the operator's copies: a face of the item
// and a face of a copy give the same face on each instance.
TEST(PatternReferences, TheSameFaceOnEachInstanceWithDesignIntent) {
  pattfix::PocketPlate part;
  const ZOVISpecObject_var& pocket = part.pocket;
  ZOVISpecObject_var pattern = part.Grid(pocket, 3, 1, 10, 10);
  ASSERT_EQ(1, ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ASSERT_EQ(1, ZOVIPrtPattern_var(pattern.get())->GetIfDesignIntent());
  ZOVIPatternAccess_var access(pattern.get());
  ZOVBody* body = ZOVMfNaming::GetBody(pattern.get());
  for (const ZOVMathPoint& at : {ZOVMathPoint(4, 4, 6), ZOVMathPoint(2, 4, 8)}) {
    auto on = [&](int n) {
      return static_cast<ZOVCell*>(
          ZOVMfFindNearestCell(body, ZOVMathPoint(at.GetX() + 10 * n, at.GetY(), at.GetZ()), 2));
    };
    const ZOVILinkableObject_var ofItem(ZOVMfCreateBRepNearPoint(pocket.get(), at, 2).get());
    const ZOVILinkableObject_var ofCopy(
        ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(at.GetX() + 20, at.GetY(), at.GetZ()), 2).get());
    ASSERT_TRUE(ofItem && ofCopy);
    for (int n = 1; n <= 2; ++n) {
      EXPECT_EQ(on(n), Selected(ZOVBaseUnknown_var(access->GetReferenceOnPattern(ofItem, n).get()), pattern)) << n;
      EXPECT_EQ(on(n), Selected(ZOVBaseUnknown_var(access->GetReferenceOnPattern(ofCopy, n).get()), pattern)) << n;
    }
    EXPECT_EQ(on(0), Selected(ZOVBaseUnknown_var(access->GetReferenceOnPattern(ofCopy, 0).get()), pattern));
  }
}

// An error raised on the way stays inside: the axis of a copy's flat face asked on the other
// instances of a pattern that copies its item from further back decodes flat faces as axes, and
// gives null.
TEST(PatternReferences, AnErrorOnTheWayGivesNothing) {
  pattfix::PocketPlate part;
  part.Pad(part.RectangleSketch(45, 5, 50, 10, 10), 3);
  ZOVISpecObject_var pattern = part.Grid(part.pocket, 3, 1, 10, 10);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  int kind = 0;
  ZOVIPrtPatternObj_var(pattern.get())->GetPatternKind(kind);
  ASSERT_EQ(13, kind);
  ZOVISpecObject_var bottom = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(14, 4, 6), 2);
  ASSERT_TRUE(bottom);
  EXPECT_EQ("MfBRepNoAxis", ThrownKey([&] { ZOVBRepDecodeAxis(bottom.get()); }));
  const ZOVILinkableObject_var flat = ZOVBRepAxisOn(ZOVILinkableObject_var(bottom.get()));
  ZOVIPatternAccess_var access(pattern.get());
  // Its own instance (1, 0) gives it back; the item's and (2, 0)'s flat faces have no axis.
  for (int n = 0; n <= 2; ++n) {
    ZOVILinkableObject_var answer;
    EXPECT_NO_THROW(answer = access->GetReferenceOnPattern(flat, n)) << n;
    if (n == 1)
      EXPECT_TRUE(answer && answer->IsEqual(flat.get()));
    else
      EXPECT_FALSE(answer) << n;
  }
}
