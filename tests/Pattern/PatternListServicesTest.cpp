// Services on the list of features a pattern copies: whether the list is of one kind (all volumes,
// or all shapes that are no volumes), as the surface-list test of a pattern reads it.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVGmoInsertProceduralView.h"
#include "ZOVIDescendants.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVMfProceduralServices.h"
#include "ZOVPrtNewBodyServices.h"
#include "ZOVTopPattern.h"

namespace {

using padfix::BodyOut;

struct ListPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var set;
  // A sheet standing on the line (x, 0)-(x + 10, 0), in a geometrical set.
  ZOVISpecObject_var Sheet(double x) {
    if (!set) {
      set = ZOVGmoInsertProceduralView::CreateLudTool(Container(), 0, ZOVUnicodeString(), 0);
      ZOVIPrtPart_var(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(Container()))->GetPart().get())
          ->SetCurrentTool(set.get());
    }
    ZOVISketch_var s = Sketch();
    padfix::Line(s, x, 0, x + 10, 0);
    ZOVISpecObject_var(s.get())->Update(NULL_var);
    ZOVISpecObject_var sheet = ZOVLudDatumElements::CreateExtrudedSurface(
        Container(), Factory(), BodyOut(ZOVISpecObject_var(s.get())), ZOVMathVector(0, 0, 1), 40, 0);
    ZOVIDescendants_var(set.get())->AddChild(sheet.get());
    return sheet;
  }
};

ZOVListValZOVISpecObject_var ListOf(std::initializer_list<ZOVISpecObject_var> iFeatures) {
  ZOVListValZOVISpecObject_var list;
  for (const ZOVISpecObject_var& f : iFeatures) list.Append(f);
  return list;
}

// Surfaces and volumes are told apart by ZOVIMf3DBehavior2, which patterns answer (context 4: a
// volume) and the platform's datum surfaces do not.
TEST(PatternListServices, AListIsOfOneKindWhenAllAreVolumesOrNone) {
  ListPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISpecObject_var sheet = part.Sheet(0);
  ASSERT_TRUE(pad && sheet);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  auto row = [&](int iContext) {
    ZOVISpecObject_var r = part.PartFactory()->CreateRectPatt(sheet, xy, xy, true, true, 3, 1, 40, 0, 1, 1, 0, 1);
    if (r) ZOVIPrtPattern_var(r.get())->ModifyContext(iContext);
    return r;
  };
  ZOVISpecObject_var surfaces1 = row(1), surfaces2 = row(1), surfaces3 = row(1), volume = row(4);
  ASSERT_TRUE(surfaces1 && surfaces2 && surfaces3 && volume);
  ASSERT_TRUE(SUCCEEDED(ZOVIMf3DBehavior_var(surfaces1.get())->IsAShape()));

  EXPECT_EQ(ZOVPrtPatternServices::IsNotAMixedYubList(ListOf({})), 0);
  EXPECT_EQ(ZOVPrtPatternServices::IsNotAMixedYubList(ListOf({surfaces1, surfaces2})), 1);
  EXPECT_EQ(ZOVPrtPatternServices::IsNotAMixedYubList(ListOf({surfaces1})), 1);
  EXPECT_EQ(ZOVPrtPatternServices::IsNotAMixedYubList(ListOf({surfaces1, volume})), 0);
  EXPECT_EQ(ZOVPrtPatternServices::IsNotAMixedYubList(ListOf({surfaces1, sheet})), 0);
  EXPECT_EQ(ZOVPrtPatternServices::IsNotAMixedYubList(ListOf({pad})), 0);

  // A pattern of surfaces listing features of one kind is a pattern of a surface list.
  ZOVIPrtPatternObj_var object(surfaces3.get());
  ASSERT_EQ(pattfix::ListFeatures(surfaces3, ListOf({surfaces1, surfaces2})), S_OK);
  EXPECT_EQ(object->IsPatternOfSurfacicList(), 1);
  ASSERT_EQ(pattfix::ListFeatures(surfaces3, ListOf({surfaces1, volume})), S_OK);
  EXPECT_EQ(object->IsPatternOfSurfacicList(), 0);
}

// A pattern of surfaces asks its operator for a result without solid, with a support plane through
// the sheet's anchor; a pattern of a volume unites its copies with it.
TEST(PatternListServices, SurfacesArePatternedWithoutSolid) {
  for (int context : {1, 4}) {
    SCOPED_TRACE(context);
    ListPart part;
    part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
    ZOVISpecObject_var sheet = part.Sheet(0);
    ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    ZOVISpecObject_var row =
        part.PartFactory()->CreateRectPatt(sheet, xy, xy, true, true, 3, 1, 20, 0, 1, 1, 0, context);
    ASSERT_TRUE(row);
    ASSERT_EQ(0, row->Update(NULL_var));
    const ZOVTopPatternDescription d = ZOVTopPattern::GetLastRunDescription();
    EXPECT_EQ(d.instances, 2);
    EXPECT_EQ(d.withoutSolid, context == 1 ? 1 : 0);
    EXPECT_EQ(d.hasPlane, 1);
    // Context 4 describes its grid: three along the first direction, 20 apart.
    EXPECT_EQ(d.gridKind, context == 4 ? 1 : 0);
    if (context == 4) EXPECT_EQ(d.counts[0], 3);
  }
}

// The item of a pattern must lie in the pattern's tool from NewPolarity1 level 101 on; below, an
// item in another body is patterned.
TEST(PatternListServices, AnItemInAnotherToolIsRefusedFromLevel101) {
  for (int level : {0, 100, 101}) {
    SCOPED_TRACE(level);
    pattfix::WithPlanes<padfix::PadPart> part;
    part.Pad(part.RectangleSketch(0, 0, 60, 10), 10);
    ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(0, 0, 5, 5, 10), 5);
    ZOVISpecObject_var other = part.Grid(boss, 2, 1, 20, 10);
    ASSERT_TRUE(other);
    if (level) gridfix::SetLevel(other, level);
    ZOVListValZOVISpecObject_var run;
    run.Append(boss);
    ZOVISpecObject_var assemble;
    int code = 0;
    ASSERT_EQ(1, CreateAssemble(run, ZOVISpecObject_var(part.Container()->GetPart().get()), assemble, code));
    EXPECT_EQ(ZOVMfProceduralServices::IsSameTools(boss.get(), other.get()), 0);
    const std::string key = padfix::UpdateFailure(other).key;
    if (level == 0 || level >= 101)
      EXPECT_EQ(key, "PrtInp3");
    else
      EXPECT_NE(key, "PrtInp3");
  }
}

}  // namespace
