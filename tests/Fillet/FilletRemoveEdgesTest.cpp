// Removing edges from an edge fillet: the ribbon that held an edge loses it (and goes when it held
// nothing else, the first ribbon excepted), a variable ribbon's radius points on the edge go along,
// and an edge no ribbon holds changes nothing.
#include <memory>

#include "FilletFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfIntersectionEdgeServices.h"

using filletfix::A;

namespace {

class FilletRemoveEdges : public filletfix::FilletPart {
 protected:
  static ZOVListValZOVISpecObject_var RibbonsOf(const ZOVISpecObject_var& iFillet) {
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    return ribbons;
  }
  static int EdgeCount(const ZOVISpecObject_var& iFillet) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(iFillet)->GetObjectsToFillet());
    return objects ? objects->Size() : 0;
  }
  static int PointCount(const ZOVISpecObject_var& iFillet) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(iFillet)->GetRadiusPoints());
    return points ? points->Size() : 0;
  }
  static bool IsChild(const ZOVISpecObject_var& iFillet, const ZOVISpecObject_var& iRibbon) {
    ZOVIDescendants_var children(iFillet.get());
    return children && children->GetPosition(iRibbon.get()) > 0;
  }
  double Volume(const ZOVISpecObject_var& iFillet) {
    EXPECT_EQ("", padfix::UpdateFailure(iFillet).key);
    ZOVBody* body = padfix::BodyOut(iFillet);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    return body ? padfix::Volume(body) : 0.0;
  }
};

// A constant fillet of three separate edges of a cube: the removed edges' ribbons leave the list and
// the fillet's children, an absent edge changes nothing, and the solid loses the rounds removed.
TEST_F(FilletRemoveEdges, ConstantModeDropsTheRibbonsOfRemovedEdges) {
  const padfix::P front{10, 5, 10}, back{0, 5, 10}, bottom{0, 5, 0}, absent{5, 0, 10};
  const struct {
    const char* name;
    std::vector<padfix::P> removed;
    int edgesLeft;
  } cases[] = {{"nothing", {}, 3},
               {"an edge no ribbon holds", {absent}, 3},
               {"the last edge", {bottom}, 2},
               {"the first edge", {front}, 2},
               {"two edges and an absent one", {front, absent, back}, 1},
               {"every edge", {front, back, bottom}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {front, back, bottom}), 2.0);
    ASSERT_TRUE(fillet != NULL_var);
    ASSERT_EQ(0, Edit(fillet)->GetFilletType());
    ASSERT_NEAR(1000 - 30 * A(2), Volume(fillet), 1e-3);
    ZOVListValZOVISpecObject_var before = RibbonsOf(fillet);
    ASSERT_EQ(4, before.Size());  // the fillet's own first ribbon, then one a chain
    EXPECT_EQ(S_OK, Edit(fillet)->RemoveEdges(s.Select(cube, c.removed)));
    EXPECT_EQ(c.edgesLeft, EdgeCount(fillet));
    ZOVListValZOVISpecObject_var after = RibbonsOf(fillet);
    EXPECT_EQ(1 + c.edgesLeft, after.Size());
    ASSERT_GE(after.Size(), 1);
    EXPECT_TRUE(after[1]->IsEqual(before[1].get()));
    for (int r = 2; r <= before.Size(); ++r) {
      bool listed = false;
      for (int k = 1; k <= after.Size(); ++k) listed = listed || after[k]->IsEqual(before[r].get());
      EXPECT_EQ(listed, IsChild(fillet, before[r])) << "ribbon " << r;
    }
    EXPECT_NEAR(2.0, Edit(fillet)->GetRadiusValue(), 1e-12);
    if (c.edgesLeft) EXPECT_NEAR(1000 - 10 * c.edgesLeft * A(2), Volume(fillet), 1e-3);
  }
}

// Setting the objects to fillet replaces the ribbons' objects: the former edges go, the rounds follow.
TEST_F(FilletRemoveEdges, SettingTheObjectsReplacesTheFormerOnes) {
  const padfix::P front{10, 5, 10}, back{0, 5, 10}, bottom{0, 5, 0};
  const struct {
    const char* name;
    std::vector<padfix::P> set;
  } cases[] = {{"one of the former edges", {back}}, {"a new edge", {bottom}}, {"two edges", {front, bottom}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {front, back}), 2.0);
    ASSERT_TRUE(fillet != NULL_var);
    ASSERT_NEAR(1000 - 20 * A(2), Volume(fillet), 1e-3);
    ZOVIEdgeFillet_var edit(Edit(fillet));
    EXPECT_EQ(S_OK, edit->SetObjectsToFillet(s.Select(cube, c.set)));
    EXPECT_EQ(static_cast<int>(c.set.size()), EdgeCount(fillet));
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(edit->GetObjectsToFillet());
    ASSERT_TRUE(objects != nullptr);
    ZOVListValZOVISpecObject_var wanted = s.Select(cube, c.set);
    for (const ZOVISpecObject_var& w : wanted) {
      bool held = false;
      for (const ZOVISpecObject_var& o : *objects) held = held || ZOVIMfBRepFeature_var(o.get())->IsSameAs(w.get());
      EXPECT_TRUE(held);
    }
    EXPECT_NEAR(2.0, edit->GetRadiusValue(), 1e-12);
    EXPECT_NEAR(1000 - 10 * static_cast<double>(c.set.size()) * A(2), Volume(fillet), 1e-3);
  }
}

// Objects the fillet refuses (a kept edge) leave it with its former objects and rounds.
TEST_F(FilletRemoveEdges, RefusedObjectsLeaveTheFormerOnes) {
  const padfix::P front{10, 5, 10}, back{0, 5, 10}, bottom{0, 5, 0};
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {front, back}), 2.0);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIEdgeFillet_var edit(Edit(fillet));
  ASSERT_EQ(S_OK, edit->SetKeepEdges(s.Select(cube, {bottom})));
  std::string key;
  try {
    edit->SetObjectsToFillet(s.Select(cube, {bottom}));
  } catch (ZOVError* e) {
    key = e->GetNLSMessageId();
    e->Flush();
  }
  EXPECT_EQ("PrtFilletInp17", key);
  EXPECT_EQ(2, EdgeCount(fillet));
  EXPECT_NEAR(1000 - 20 * A(2), Volume(fillet), 1e-3);
}

// A variable fillet: the radius points on the removed edge go with it; the ribbon left empty is
// detached while the fillet has more than one.
TEST_F(FilletRemoveEdges, VariableModeTakesTheRadiusPointsOfTheEdgeAlong) {
  const padfix::P linear{10, 5, 10}, other{0, 5, 0}, absent{5, 0, 10};
  const struct {
    const char* name;
    bool second;  // a second edge in a ribbon of its own
    padfix::P removed;
    int ribbonsLost, pointsLeft, edgesLeft;
  } cases[] = {{"the linear edge beside another", true, linear, 1, 0, 1},
               {"the other edge", true, other, 1, 2, 1},
               {"an edge no ribbon holds", true, absent, 0, 2, 2},
               {"the only edge", false, linear, 1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 3.0);
    ASSERT_TRUE(fillet != NULL_var);
    if (c.second) Edit(fillet)->AddObjectsToFillet(s.Select(cube, {other}));
    ASSERT_EQ(1, Edit(fillet)->GetFilletType());
    ASSERT_EQ(2, PointCount(fillet));
    const int ribbons = RibbonsOf(fillet).Size();
    ASSERT_EQ(c.second ? 2 : 1, EdgeCount(fillet));
    EXPECT_EQ(S_OK, Edit(fillet)->RemoveEdges(s.Select(cube, {c.removed})));
    EXPECT_EQ(ribbons - c.ribbonsLost, RibbonsOf(fillet).Size());
    EXPECT_EQ(c.pointsLeft, PointCount(fillet));
    EXPECT_EQ(c.edgesLeft, EdgeCount(fillet));
    if (c.pointsLeft == 2 && c.edgesLeft == 1) {
      // The linear round alone is left.
      EXPECT_NEAR(1000 - filletfix::LinearRemoved(10, 1, 3), Volume(fillet), 0.05);
    }
  }
}

// A radius point removed through the fillet leaves the first ribbon holding it; the round keeps the
// other point's radius all along.
TEST_F(FilletRemoveEdges, ARadiusPointLeavesTheFirstRibbonHoldingIt) {
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = s.LinearFillet(cube, 1.0, 3.0);
  ASSERT_TRUE(fillet != NULL_var);
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(Edit(fillet)->GetRadiusPoints());
  ASSERT_EQ(2, points->Size());
  Edit(fillet)->RemoveRadiusPoint((*points)[1]);
  EXPECT_EQ(1, PointCount(fillet));
  Edit(fillet)->RemoveRadiusPoint((*points)[1]);
  EXPECT_EQ(1, PointCount(fillet)) << "a point no ribbon holds";
}

// An intersection edge is found by the edges it resolves to: the same edge, or another one over the
// same operands, removes it from its ribbon.
TEST_F(FilletRemoveEdges, AnIntersectionEdgeIsRemovedByItsResult) {
  for (bool sameObject : {true, false}) {
    SCOPED_TRACE(sameObject);
    filletfix::FilletScene s;
    ZOVISpecObject_var base = s.Box(0, 0, 20, 20, 5);
    ZOVISpecObject_var boss = s._part.Pad(s._part.RectangleSketch(0, 0, 10, 20, 5), 10);
    ASSERT_EQ("", padfix::UpdateFailure(boss).key);
    ZOVListValZOVISpecObject_var first, second;
    first.Append(base);
    second.Append(boss);
    ZOVListValZOVISpecObject_var objects;
    objects.Append(CreateIntersectionEdge(first, second));
    ASSERT_TRUE(objects[1] != NULL_var);
    ZOVISpecObject_var fillet = s.Fillet(objects, 2.0, 2);
    ASSERT_TRUE(fillet != NULL_var);
    ASSERT_NEAR(4000 + 20 * A(2), Volume(fillet), 1e-3);
    ASSERT_EQ(1, EdgeCount(fillet));
    ZOVListValZOVISpecObject_var removed;
    removed.Append(sameObject ? objects[1] : CreateIntersectionEdge(first, second));
    // Brought to the same resolution mode as the fillet's own.
    int mode = 0;
    ASSERT_EQ(S_OK, GetIntersectionResolveMode(ZOVIMfIntersectionEdge_var(objects[1].get()), mode));
    if (!sameObject) SetIntersectionResolveMode(ZOVIMfIntersectionEdge_var(removed[1].get()), mode);
    EXPECT_EQ(S_OK, Edit(fillet)->RemoveEdges(removed));
    EXPECT_EQ(0, EdgeCount(fillet));
    // An edge made over operands alone resolves by its edges whatever resolve mode it stores: another
    // stored mode is still the same edge.
    if (!sameObject) {
      ZOVListValZOVISpecObject_var again;
      again.Append(CreateIntersectionEdge(first, second));
      SetIntersectionResolveMode(ZOVIMfIntersectionEdge_var(again[1].get()), mode == 2 ? 10 : 2);
      ASSERT_EQ(S_OK, Edit(fillet)->AddObjectsToFillet(objects));
      ASSERT_EQ(1, EdgeCount(fillet));
      EXPECT_EQ(S_OK, Edit(fillet)->RemoveEdges(again));
      EXPECT_EQ(0, EdgeCount(fillet));
    }
  }
}

}  // namespace
