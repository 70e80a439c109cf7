// Stable numbers of a user pattern's positions computed for the positions a caller lists: 3D
// elements are numbered from the first computation and an element gone is forgotten with its site
// entry; sketch vertices are numbered once remembered.
#include <gtest/gtest.h>

#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIUserPatt.h"
#include <memory>
#include "ZOVILudFactory.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtSite.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfProcReport.h"
#include "ZOVBody.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVThrownKey.h"

namespace {

struct PointsPart : padfix::PadPart {
  ZOVISpecObject_var Point(double x, double y, double z) {
    return ZOVILudFactory_var(static_cast<ZOVIContainer*>(Container()))->CreateReference(0, {x, y, z}, {}, {});
  }
  ZOVISpecObject_var RoundPocket() {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(s, 10, 10, 3);
    return Pocket(s, 4);
  }
};

std::vector<int> Remembered(const ZOVISpecObject_var& iPattern) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyUserPatternInstanceNumberList();
  std::vector<int> numbers;
  for (int k = 1, n = access->HasAttribute(key) ? access->GetListSize(key) : 0; k <= n; ++k)
    numbers.push_back(access->GetInteger(key, k));
  return numbers;
}

int SiteValueAt(const ZOVISpecObject_var& iPattern, int k) {
  ZOVIPrtPattern_var query(iPattern.get());
  int i = 0, j = 0;
  query->LinearToPlaneIdentification(k, i, j);
  ZOVIPrtSite_var site(query->GetSite().get());
  site->Load();
  const int value = site->GetValue(i, j);
  site->ReleaseCache(0);
  return value;
}

TEST(PatternListNumbers, AnElementGoneIsForgottenWithItsSiteEntry) {
  PointsPart part;
  part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISpecObject_var pocket = part.RoundPocket();
  ZOVISpecObject_var p1 = part.Point(30, 30, 10), p2 = part.Point(50, 30, 10), p3 = part.Point(70, 30, 10);
  ZOVListValZOVISpecObject_var points;
  for (const ZOVISpecObject_var& p : {p1, p2, p3}) points.Append(p);
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, points, ZOVISpecObject_var());
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ASSERT_EQ(Remembered(pattern), (std::vector<int>{1, 2, 3}));

  // The third position deactivated; the second's entry is the default.
  ZOVIPrtPattern_var query(pattern.get());
  int i3 = 0, j3 = 0;
  query->LinearToPlaneIdentification(3, i3, j3);
  ZOVIPrtSite_var site(query->GetSite().get());
  site->Load();
  site->Resize();
  site->SetValue(i3, j3, 0);
  site->ReleaseCache(1);
  ASSERT_EQ(SiteValueAt(pattern, 2), -1);
  ASSERT_EQ(SiteValueAt(pattern, 3), 0);

  ZOVIPrtPatternObj_var object(pattern.get());
  ZOVListValZOVBaseUnknown_var positions;
  positions.Append(ZOVBaseUnknown_var(p1.get()));
  positions.Append(ZOVBaseUnknown_var(p3.get()));
  EXPECT_EQ(object->ComputeInstanceNumbers(positions, pattern, nullptr, -1), E_FAIL) << "no collection";
  ZOVRawCollint given;
  ASSERT_EQ(object->ComputeInstanceNumbers(positions, pattern, &given, -1), S_OK);
  EXPECT_EQ(std::vector<int>(given.begin(), given.end()), (std::vector<int>{1, 3}));
  EXPECT_EQ(Remembered(pattern), (std::vector<int>{1, 3}));
  // The second entry left: the third's state takes its place.
  EXPECT_EQ(SiteValueAt(pattern, 2), 0);

  // A new element gets the next number, stepping over the one named.
  positions.Append(ZOVBaseUnknown_var(part.Point(90, 30, 10).get()));
  ZOVRawCollint again;
  ASSERT_EQ(object->ComputeInstanceNumbers(positions, pattern, &again, 4), S_OK);
  EXPECT_EQ(std::vector<int>(again.begin(), again.end()), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(Remembered(pattern), (std::vector<int>{1, 3, 5}));
}

// Under prt_userpatt_axisrepeat a 3D position with a body is remembered by a reference on the
// first cell of that body, a child of the pattern, and found again through it; without the
// switch, by itself.
TEST(PatternListNumbers, UnderAxisRepeatPositionsAreRememberedByTheirVertex) {
  for (int repeat : {0, 1}) {
    SCOPED_TRACE(repeat ? "axis repeat" : "plain");
    ZOVPrtSwitchOverride axisRepeat("prt_userpatt_axisrepeat", repeat);
    PointsPart part;
    part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
    ZOVISpecObject_var pocket = part.RoundPocket();
    ZOVListValZOVISpecObject_var points;
    points.Append(part.Point(30, 30, 10));
    points.Append(part.Point(50, 30, 10));
    ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, points, ZOVISpecObject_var());
    ASSERT_EQ(0, pattern->Update(NULL_var));
    ASSERT_EQ(Remembered(pattern), (std::vector<int>{1, 2}));

    // Two datum points (each a vertex body) take the place of the two points.
    ZOVGeoFactory* factory = ZOVPrtPatternServices::GetGeometryFactory(pattern);
    ZOVISpecObject_var d1 = ZOVLudDatumElements::CreatePoint(part.Container(), factory, ZOVMathPoint(30, 40, 10));
    ZOVISpecObject_var d2 = ZOVLudDatumElements::CreatePoint(part.Container(), factory, ZOVMathPoint(50, 40, 10));
    ASSERT_TRUE(d1 && d2);
    // Their vertices named, as the results of features are.
    for (const ZOVISpecObject_var& d : {d1, d2}) {
      ZOVBody* body = ZOVMfNaming::GetBody(d.get());
      ASSERT_TRUE(body);
      ASSERT_EQ(S_OK, ZOVPrtGeneralBuildServices::StoreProcReport(d.get(), body));
    }
    ZOVIPrtPatternObj_var object(pattern.get());
    ZOVListValZOVBaseUnknown_var positions;
    positions.Append(ZOVBaseUnknown_var(d1.get()));
    positions.Append(ZOVBaseUnknown_var(d2.get()));
    ZOVRawCollint given;
    ASSERT_EQ(object->ComputeInstanceNumbers(positions, pattern, &given, -1), S_OK);
    EXPECT_EQ(std::vector<int>(given.begin(), given.end()), (std::vector<int>{3, 4}));
    ASSERT_EQ(Remembered(pattern), (std::vector<int>{3, 4}));
    ZOVISpecAttrAccess_var access(pattern.get());
    ZOVIDescendants_var children(pattern.get());
    for (int k = 1; k <= 2; ++k) {
      ZOVISpecObject_var kept = access->GetSpecObject(ZOVKeySetPym::GetKeyUserPatternVertexList(), k);
      ASSERT_TRUE(kept);
      EXPECT_EQ(repeat != 0, ZOVIMfBRep_var(kept.get()) != nullptr) << k;
      EXPECT_EQ(repeat != 0, children->GetPosition(kept.get()) > 0) << k;
      EXPECT_EQ(repeat == 0, kept->IsEqual((k == 1 ? d1 : d2).get()) != 0) << k;
    }
    // The same positions again, the second first: their numbers stay with them.
    ZOVListValZOVBaseUnknown_var again;
    again.Append(ZOVBaseUnknown_var(d2.get()));
    again.Append(ZOVBaseUnknown_var(d1.get()));
    ZOVRawCollint numbers;
    ASSERT_EQ(object->ComputeInstanceNumbers(again, pattern, &numbers, -1), S_OK);
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), (std::vector<int>{4, 3}));
    EXPECT_EQ(Remembered(pattern), (std::vector<int>{3, 4}));
  }
}

// Points replaced by a B-rep vertex of the plate, a position the user pattern's positions refuse:
// the next build forgets the points it remembered, with their site entries.
TEST(PatternListNumbers, PositionsReplacedByAVertexAreForgotten) {
  PointsPart part;
  ZOVISpecObject_var plate = part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISpecObject_var pocket = part.RoundPocket();
  ZOVISpecObject_var p1 = part.Point(30, 30, 10), p2 = part.Point(50, 30, 10);
  ZOVListValZOVISpecObject_var points;
  points.Append(p1);
  points.Append(p2);
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, points, ZOVISpecObject_var());
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ASSERT_EQ(Remembered(pattern), (std::vector<int>{1, 2}));
  ZOVIUserPatt_var user(pattern.get());
  ZOVISpecObject_var corner = ZOVMfCreateBRepNearPoint(plate, ZOVMathPoint(100, 60, 10), 0);
  ASSERT_TRUE(corner);
  ZOVListValZOVISpecObject_var replaced;
  replaced.Append(p1);
  replaced.Append(p2);
  user->SelectPositioningElements(replaced);
  ZOVListValZOVISpecObject_var vertex;
  vertex.Append(corner);
  user->SelectPositioningElements(vertex);
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(user->GetPositioningElements());
  ASSERT_EQ(elements->Size(), 1);
  ASSERT_TRUE((*elements)[1]->IsEqual(corner.get()));
  pattern->Update(NULL_var);
  EXPECT_EQ(Remembered(pattern), std::vector<int>{});
  ZOVISpecAttrAccess_var access(pattern.get());
  EXPECT_EQ(access->GetListSize(ZOVKeySetPym::GetKeyUserPatternVertexList()), 0);
}

// A pattern on a sketch numbers nothing while it remembers no vertex (no collection needed then);
// lists out of step are an internal error.
TEST(PatternListNumbers, ASketchWithoutRememberedVerticesNumbersNothing) {
  PointsPart part;
  part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISpecObject_var pocket = part.RoundPocket();
  ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 10));
  sketch->OpenEdition(0);
  const double uv[2] = {30, 30};
  padfix::Draw(sketch)->CreatePoint(uv);
  sketch->CloseEdition(0, 0);
  ZOVListValZOVISpecObject_var positioning;
  positioning.Append(ZOVISpecObject_var(sketch.get()));
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, positioning, ZOVISpecObject_var());
  ZOVIPrtPatternObj_var object(pattern.get());
  ZOVListValZOVBaseUnknown_var positions;
  ZOVRawCollint given;
  ASSERT_TRUE(Remembered(pattern).empty());
  EXPECT_EQ(object->ComputeInstanceNumbers(positions, pattern, &given, -1), E_FAIL);
  EXPECT_EQ(object->ComputeInstanceNumbers(positions, pattern, nullptr, -1), E_FAIL);
  ZOVISpecAttrAccess_var(pattern.get())->SetInteger(ZOVKeySetPym::GetKeyUserPatternInstanceNumberList(), 1, 0);
  EXPECT_EQ(ThrownKey([&] { object->ComputeInstanceNumbers(positions, pattern, &given, -1); }), "PrtInt5");
}

}  // namespace
