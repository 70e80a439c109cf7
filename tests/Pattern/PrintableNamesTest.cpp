// Printable names of B-rep references read as naming references (a head and its arguments) and
// decoded again in a geometrical element.
#include <gtest/gtest.h>

#include <string>

#include "ZOVBRepDecode.h"
#include "ZOVHoleFixture.h"
#include "ZOVIBRepAxis.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVNamingPrintable.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

// Whether the elements decoded from a text in the feature select the cell (a name the pieces of a
// split cell share decodes to them all).
bool Decodes(const std::string& iText, const ZOVISpecObject_var& iFeature, ZOVCell* iCell) {
  ZOVNamingEtiquette name;
  ZOVListValZOVBaseUnknown_var elements;
  if (!ZOVNamingEtiquette::Parse(iText, name) || FAILED(ZOVBRepDecode(name, iFeature.get(), elements))) return false;
  bool found = false;
  for (ZOVBaseUnknown_var element : elements) {
    if (ZOVIBRepAxis_var axis = ZOVIBRepAxis_var(element.get())) element = ZOVBaseUnknown_var(axis->GetSupport().get());
    ZOVListPtrZOVCell cells;
    ZOVBRepDecode(element.get(), iFeature.get(), cells);
    for (ZOVCell* c : cells) {
      found = found || c == iCell;
      c->Release();
    }
  }
  return found;
}

}  // namespace

// Every cell of a pattern of a hole, and the axis of each cylinder, prints as a text whose naming
// reference decodes to that cell again.
TEST(PrintableNames, EveryCellAndAxisOfAPatternDecodesFromItsText) {
  pattfix::WithPlanes<holefix::HolePart> part(60, 10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVISpecObject_var pattern = part.Grid(hole, 3, 1, 10, 10);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVBody* body = ZOVMfNaming::GetBody(pattern.get());
  ASSERT_TRUE(body);
  int axes = 0;
  for (int dimension = 0; dimension <= 2; ++dimension)
    for (int k = 1; k <= body->GetNbCells(dimension); ++k) {
      ZOVCell* cell = body->GetCell(dimension, k);
      ZOVISpecObject_var reference = ZOVMfCreateBRep(pattern.get(), cell);
      ASSERT_TRUE(reference);
      const std::string text = ZOVNamingPrintable::GetPrintable(reference.get()).str();
      ZOVNamingEtiquette name;
      ASSERT_TRUE(ZOVNamingPrintable::GetEtiquette(reference.get(), name)) << text;
      ASSERT_TRUE(name.IsEtiquette());
      EXPECT_EQ(dimension == 2 ? "Face" : dimension == 1 ? "Edge" : "Vertex", name.GetHead().Text());
      EXPECT_FALSE(name.GetHead().IsEtiquette());
      ASSERT_EQ(1, name.GetNbArguments()) << text;
      EXPECT_EQ(text, name.head + ":(" + name.GetArgument(1)->Text() + ")");
      EXPECT_FALSE(name.GetArgument(2));
      EXPECT_TRUE(Decodes(text, pattern, cell)) << text;
      if (dimension != 2) continue;
      ZOVILinkableObject_var axis;
      ZOVTry { axis = ZOVBRepDecodeAxis(reference.get()); }
      ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
      ZOVEndTry;
      if (!axis) continue;
      ++axes;
      const std::string axisText = ZOVNamingPrintable::GetPrintable(axis.get()).str();
      EXPECT_EQ("Axis:(" + text + ")", axisText);
      EXPECT_TRUE(Decodes(axisText, pattern, cell)) << axisText;
      ZOVIBRepAxis_var built(ZOVNamingPrintable::BuildReference(axisText.c_str(), pattern.get()).get());
      ASSERT_TRUE(built);
      ZOVMathLine a, b;
      ASSERT_EQ(S_OK, ZOVIBRepAxis_var(axis.get())->GetLine(a));
      ASSERT_EQ(S_OK, built->GetLine(b));
      EXPECT_LT(b.DistanceTo(a.GetOrigin()), 1e-9);
    }
  EXPECT_TRUE(axes >= 3 && axes % 3 == 0) << axes;  // as many faces with an axis in each hole

  // Texts that name nothing decode to nothing.
  for (const char* bad : {"", "Axis", "Axis:()", "Axis:(Solid:(x))", "Face:(Brp:(Nothing.7;End:()))", "Curve:(x)"}) {
    ZOVNamingEtiquette name;
    ZOVListValZOVBaseUnknown_var elements;
    if (ZOVNamingEtiquette::Parse(bad, name)) {
      EXPECT_EQ(E_FAIL, ZOVBRepDecode(name, pattern.get(), elements)) << bad;
    }
    EXPECT_EQ(0, elements.Size()) << bad;
    EXPECT_FALSE(ZOVIBRepAxis_var(ZOVNamingPrintable::BuildReference(bad, pattern.get()).get()) &&
                 ZOVIBRepAxis_var(ZOVNamingPrintable::BuildReference(bad, pattern.get()).get())->GetSupport())
        << bad;
  }
}

// A feature's geometric elements are accesses to the cells of its result, faces first, each printing
// the name of its cell as a reference to that cell does.
TEST(PrintableNames, TheGeometricElementsOfAFeature) {
  pattfix::WithPlanes<holefix::HolePart> part(60, 10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ASSERT_EQ(0, hole->Update(NULL_var));
  ZOVIMfGeometryAccess_var geometry(hole.get());
  ASSERT_TRUE(geometry);
  ZOVBody* body = ZOVMfNaming::GetBody(hole.get());
  ZOVListValZOVBaseUnknown_var all;
  EXPECT_EQ(body->GetNbCells(2) + body->GetNbCells(1) + body->GetNbCells(0), geometry->GetBReps(0, all));
  int k = 1;
  // Modes 3, 2 and 1: the faces, the edges and the vertices.
  for (int mode = 3; mode >= 1; --mode) {
    ZOVListValZOVBaseUnknown_var some;
    ASSERT_EQ(body->GetNbCells(mode - 1), geometry->GetBReps(mode, some)) << mode;
    for (int c = 1; c <= some.Size(); ++c, ++k) {
      ZOVIBRepAccess_var access(all[k].get());
      ASSERT_TRUE(access);
      EXPECT_EQ(mode - 1, access->GetDimension());
      ZOVCell* cell = body->GetCell(mode - 1, c);
      EXPECT_EQ(ZOVNamingPrintable::GetPrintable(ZOVMfCreateBRep(hole.get(), cell).get()).str(),
                ZOVNamingPrintable::GetPrintable(access.get()).str());
    }
  }
}
