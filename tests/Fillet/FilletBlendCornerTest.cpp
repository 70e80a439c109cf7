// Intersection edges of blend corners: an edge a round (or a chamfer) modified, or one bounding the
// face it made, picked in its result, is typed by that and keeps the edge picked as its initial edge;
// the edge fillet adds, keeps, refuses and tests such edges through that initial edge.
#include <cmath>
#include <memory>
#include <string>

#include "FilletFixture.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVTopData.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVThrownKey.h"

namespace {

using filletfix::P;

class FilletBlendCorner : public filletfix::FilletPart {
 protected:
  // A base 20 x 20 x 5, a boss [0,10] x [0,20] on it up to z = 15, and a round of 2 on the boss's top
  // outer edge (x = 10, z = 15).
  void SetUp() override {
    _base = Box(0, 0, 20, 20, 5);
    _boss = _part.Pad(_part.RectangleSketch(0, 0, 10, 20, 5), 10);
    ASSERT_EQ("", padfix::UpdateFailure(_boss).key);
    _round = Fillet(Select(_boss, {{10, 10, 15}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(_round).key);
  }
  // The intersection edge featurized from the round's edge nearest the point.
  ZOVIMfIntersectionEdge_var At(const P& iPoint) {
    ZOVISpecObject_var made =
        ZOVMfCreateBRepNearPoint(_round, ZOVMathPoint(iPoint.x, iPoint.y, iPoint.z), 1, MfFeaturizeIntersection);
    return ZOVIMfIntersectionEdge_var(made.get());
  }
  static int TypeOf(const ZOVIMfIntersectionEdge_var& iEdge) {
    int type = -1;
    EXPECT_EQ(S_OK, iEdge->GetIntersectionEdgeType(type));
    return type;
  }
  static ZOVISpecObject_var Initial(const ZOVIMfIntersectionEdge_var& iEdge) {
    ZOVISpecObject_var initial;
    GetIntersectionEdgeInit(iEdge, initial);
    return initial;
  }
  // The initial edge made to select nothing.
  static void BreakInitial(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVISpecObject_var& iSupport) {
    ZOVIMfBRep_var initial(Initial(iEdge).get());
    ASSERT_TRUE(initial != NULL_var);
    ASSERT_EQ(S_OK, initial->SetSelection(iSupport.get(), ZOVUnicodeString("#999:Nothing()")));
    ASSERT_EQ(0, initial->IsValid(ZOVISpecObject_var()));
  }
  // True when the list holds the body's edge through the point.
  static bool HoldsEdgeThrough(const ZOVListPtrZOVEdge& iEdges, ZOVBody* iBody, const P& iPoint) {
    double distance = -1;
    ZOVCell* nearest = ZOVMfFindNearestCell(iBody, ZOVMathPoint(iPoint.x, iPoint.y, iPoint.z), 1, &distance);
    bool held = false;
    for (ZOVEdge* e : iEdges) held = held || (nearest && e->IsSameCell(nearest));
    return held && distance < 1e-6;
  }
  static std::string Add(const ZOVISpecObject_var& iFillet, const ZOVISpecObject_var& iObject) {
    ZOVListValZOVISpecObject_var list;
    list.Append(iObject);
    return ThrownKey([&] { Edit(iFillet)->AddObjectsToFillet(list); });
  }
  static int ObjectCount(const ZOVISpecObject_var& iFillet) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(iFillet)->GetObjectsToFillet());
    return objects ? objects->Size() : -1;
  }
  static ZOVISpecObject_var Spec(const ZOVIMfIntersectionEdge_var& iEdge) { return ZOVISpecObject_var(iEdge.get()); }

  ZOVISpecObject_var _base, _boss, _round;
};

// Each edge is typed by what the round made of it (none for the plain meeting line of boss and base,
// which has no initial edge); a blend corner keeps the edge picked as its initial edge, and every one
// resolves to that edge in the round's result.
TEST_F(FilletBlendCorner, CornerEdgesAreTypedByTheRoundAndKeepTheEdgePicked) {
  const struct {
    const char* what;
    P at;
    int type;
  } cases[] = {
      {"tangent line of the round on the top", {8, 10, 15}, 1},
      {"tangent line of the round on the side", {10, 10, 13}, 1},
      {"end arc of the round", {8 + std::sqrt(2.0), 0, 13 + std::sqrt(2.0)}, 1},
      {"top edge the round shortened", {4, 0, 15}, 2},
      {"meeting line of boss and base", {10, 10, 5}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVIMfIntersectionEdge_var edge = At(c.at);
    ASSERT_TRUE(edge != NULL_var);
    EXPECT_EQ(c.type, TypeOf(edge));
    // In the round's result, given or not (the feature it was picked in).
    for (const ZOVISpecObject_var& feature : {_round, ZOVISpecObject_var()}) {
      ZOVListPtrZOVEdge own;
      ZOVRawCollint orientations;
      ASSERT_EQ(S_OK, edge->GetIntersectionEdgesOriented(own, orientations, feature));
      EXPECT_TRUE(HoldsEdgeThrough(own, padfix::BodyOut(_round), c.at));
      // A blend corner is the one edge picked.
      if (c.type) EXPECT_EQ(1, own.Size());
      for (ZOVEdge* e : own) e->Release();
    }
    EXPECT_TRUE(ZOVSpecObject::NativeOf(ZOVIMfBRepFeature_var(edge.get())->GetSelectingFeature().get()) ==
                ZOVSpecObject::NativeOf(_round.get()));
    ZOVISpecObject_var initial;
    const HRESULT rc = GetIntersectionEdgeInit(edge, initial);
    if (c.type == 0) {
      EXPECT_EQ(E_FAIL, rc);
      EXPECT_TRUE(initial == NULL_var);
      continue;
    }
    ASSERT_EQ(S_OK, rc);
    ZOVIMfRedge_var reference(initial.get());
    ASSERT_TRUE(reference != NULL_var);
    EXPECT_EQ(1, reference->IsSameAs(Select(_round, {c.at})[1].get()));
    ZOVListPtrZOVEdge edges;
    ASSERT_EQ(S_OK, reference->GetEdges(ZOVISpecObject_var(), edges, nullptr));
    EXPECT_EQ(1, edges.Size());
    EXPECT_TRUE(HoldsEdgeThrough(edges, padfix::BodyOut(_round), c.at));
    for (ZOVEdge* e : edges) e->Release();
  }
}

// Intersection edges are B-rep features: the same edge featurized twice is the same, another is not.
TEST_F(FilletBlendCorner, IntersectionEdgesCompareAsBRepFeatures) {
  const struct {
    P first, second;
    int same;
  } cases[] = {
      {{4, 0, 15}, {4, 0, 15}, 1}, {{4, 0, 15}, {4, 20, 15}, 0}, {{8, 10, 15}, {10, 10, 13}, 0},
      {{10, 10, 5}, {10, 12, 5}, 1}, {{10, 10, 5}, {8, 10, 15}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first.x + c.first.y + c.first.z);
    ZOVIMfBRepFeature_var a(At(c.first).get());
    ZOVIMfIntersectionEdge_var b = At(c.second);
    ASSERT_TRUE(a != NULL_var);
    EXPECT_EQ(c.same, a->IsSameAs(b.get()));
    // An edge reference of the same edge is not the intersection edge.
    EXPECT_EQ(0, a->IsSameAs(Select(_round, {c.first})[1].get()));
  }
}

// Under blend corners an intersection edge is validated through its initial edge: a broken one is a
// bad edge; without the switch nothing of the intersection edge is tested.
TEST_F(FilletBlendCorner, AnAddedCornerEdgeIsValidatedThroughItsInitialEdge) {
  const struct {
    int blendCorner;
    bool broken;
    std::string key;
  } cases[] = {{1, true, "PrtFilletInp1"}, {0, true, ""}, {1, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blendCorner * 10 + c.broken);
    ZOVPrtSwitchOverride on("prt_blend_corner", c.blendCorner);
    ZOVISpecObject_var second = Fillet(Select(_round, {{0, 10, 15}}), 1.0);
    ZOVIMfIntersectionEdge_var corner = At({4, 0, 15});
    if (c.broken) BreakInitial(corner, _boss);
    EXPECT_EQ(c.key, Add(second, Spec(corner)));
    EXPECT_EQ(c.key.empty() ? 2 : 1, ObjectCount(second));
  }
}

// A plain intersection edge already filleted is refused under blend corners; a blend corner is not,
// nor anything without the switch.
TEST_F(FilletBlendCorner, ARepeatedIntersectionEdgeIsRefusedUnlessABlendCorner) {
  const struct {
    P at;
    int blendCorner;
    std::string key;
  } cases[] = {
      {{10, 10, 5}, 1, "PrtFilletInp12"}, {{10, 10, 5}, 0, ""}, {{4, 0, 15}, 1, ""}, {{4, 0, 15}, 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.z * 10 + c.blendCorner);
    ZOVPrtSwitchOverride on("prt_blend_corner", c.blendCorner);
    ZOVListValZOVISpecObject_var held;
    held.Append(Spec(At(c.at)));
    ZOVISpecObject_var second = Fillet(held, 1.0);
    ASSERT_EQ(1, ObjectCount(second));
    EXPECT_EQ(c.key, Add(second, Spec(At(c.at))));
    EXPECT_EQ(c.key.empty() ? 2 : 1, ObjectCount(second));
  }
}

// Filleted along its chain (propagation 0), a blend corner stands for its initial edge: that edge kept
// refuses the corner ("PrtFilletInp17"), and the corner filleted refuses keeping that edge
// ("PrtFilletInp12"); with minimal propagation the corner is itself and neither is refused.
TEST_F(FilletBlendCorner, AKeptInitialEdgeAndAFilletedCornerExcludeEachOther) {
  const struct {
    int propagation;
    std::string key;
  } cases[] = {{0, "PrtFilletInp17"}, {1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.propagation);
    ZOVListValZOVISpecObject_var keep = Select(_round, {{4, 0, 15}});
    ZOVListValZOVISpecObject_var edges = Select(_round, {{0, 10, 15}});
    ZOVISpecObject_var second = Fillet(edges, 1.0, c.propagation, &keep);
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(Edit(second)->GetKeepEdges());
    ASSERT_EQ(1, kept ? kept->Size() : 0);
    EXPECT_EQ(c.key, Add(second, Spec(At({4, 0, 15}))));
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.propagation);
    ZOVListValZOVISpecObject_var held;
    held.Append(Spec(At({4, 0, 15})));
    ZOVISpecObject_var second = Fillet(held, 1.0, c.propagation);
    ZOVListValZOVISpecObject_var keep = Select(_round, {{4, 0, 15}});
    const std::string key = ThrownKey([&] { Edit(second)->AddKeepEdges(keep); });
    EXPECT_EQ(c.key.empty() ? "" : "PrtFilletInp12", key);
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(Edit(second)->GetKeepEdges());
    EXPECT_EQ(c.key.empty() ? 1 : 0, kept ? kept->Size() : 0);
  }
}


// Kept edges are compared as B-rep features, or as B-rep references under f_border_edge: an
// intersection edge to keep is then no B-rep reference and the comparison throws the null-pointer
// error; nothing is kept.
TEST_F(FilletBlendCorner, KeepingAnIntersectionEdgeComparesItByTheSwitchsInterface) {
  const struct {
    int borderEdge;
    bool thrown;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.borderEdge);
    ZOVPrtSwitchOverride on("f_border_edge", c.borderEdge);
    ZOVISpecObject_var second = Fillet(Select(_round, {{0, 10, 15}}), 1.0);
    ZOVListValZOVISpecObject_var keep;
    keep.Append(Spec(At({4, 0, 15})));
    bool thrown = false;
    try {
      Edit(second)->AddKeepEdges(keep);
    } catch (ZOVErrNullPointer* e) {
      thrown = true;
      e->Flush();
    }
    EXPECT_EQ(c.thrown, thrown);
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(Edit(second)->GetKeepEdges());
    EXPECT_EQ(c.thrown ? 0 : 1, kept ? kept->Size() : 0);
  }
}

// The operator refusing a round (11 on a 10 mm high boss, below level 11 of ModifFillet1) of an edge
// and of a blend corner whose initial edge selects nothing: under blend corners that edge is the bad
// edge ("PrtFilletInp1", the initial edge sick); without the switch there is none and the operator's
// refusal is reported.
TEST_F(FilletBlendCorner, ABrokenInitialEdgeIsTheBadEdgeOfARefusedRound) {
  const int level = ZOVSoftwareConfiguration::GetCurrentLevel(ModifFillet1);
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, 10);
  const struct {
    int blendCorner;
    std::string key;
  } cases[] = {{1, "PrtFilletInp1"}, {0, "TopOpInFilletNotMade"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blendCorner);
    ZOVPrtSwitchOverride on("prt_blend_corner", c.blendCorner);
    ZOVIMfIntersectionEdge_var corner = At({4, 0, 15});
    BreakInitial(corner, _boss);
    ZOVListValZOVISpecObject_var held = Select(_round, {{0, 10, 15}});
    held.Append(Spec(corner));
    ZOVISpecObject_var second = Fillet(held, 11.0);
    std::string key;
    ZOVSpecObject* sick = nullptr;
    try {
      second->Update(NULL_var);
    } catch (ZOVMfErrUpdate* e) {
      key = e->GetNLSMessageId();
      if (e->GetSickFeatureCount() == 1) sick = ZOVSpecObject::NativeOf(e->GetSickFeature(1).get());
      e->Flush();
    }
    EXPECT_EQ(c.key, key);
    if (!c.blendCorner) continue;
    EXPECT_TRUE(sick && sick == ZOVSpecObject::NativeOf(Initial(corner).get()));
  }
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, level);
}

// At the current level the objects to fillet are checked before the operator: under blend corners an
// intersection edge through its initial edge ("PrtFilletInp44" when that no longer resolves), without
// the switch not at all. Past the check the operator has the round: without the switch it makes it;
// under it the corner stands for the shortened edge, whose chain runs into the first round's end arc,
// and the operator cannot.
TEST(FilletBlendCornerCheck, TheObjectsCheckTestsACornerEdgeThroughItsInitialEdge) {
  const struct {
    int blendCorner;
    bool broken;
    std::string key;
  } cases[] = {{1, true, "PrtFilletInp44"}, {0, true, ""}, {1, false, "TopOpIntFilletFailure"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blendCorner * 10 + c.broken);
    ZOVPrtSwitchOverride on("prt_blend_corner", c.blendCorner);
    // A scene of its own (as the fixture's): a round made here would be the next one's input.
    filletfix::FilletScene t;
    t.Box(0, 0, 20, 20, 5);
    ZOVISpecObject_var boss = t._part.Pad(t._part.RectangleSketch(0, 0, 10, 20, 5), 10);
    ASSERT_EQ("", padfix::UpdateFailure(boss).key);
    ZOVISpecObject_var round = t.Fillet(t.Select(boss, {{10, 10, 15}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(round).key);
    ZOVIMfIntersectionEdge_var corner(
        ZOVMfCreateBRepNearPoint(round, ZOVMathPoint(4, 0, 15), 1, MfFeaturizeIntersection).get());
    ASSERT_TRUE(corner != NULL_var);
    ZOVISpecObject_var initial;
    ASSERT_EQ(S_OK, GetIntersectionEdgeInit(corner, initial));
    if (c.broken) {
      ZOVIMfBRep_var reference(initial.get());
      ASSERT_EQ(S_OK, reference->SetSelection(boss.get(), ZOVUnicodeString("#999:Nothing()")));
    }
    ZOVListValZOVISpecObject_var held = t.Select(round, {{0, 10, 15}});
    held.Append(ZOVISpecObject_var(corner.get()));
    ZOVISpecObject_var second = t.Fillet(held, 1.0);
    EXPECT_EQ(c.key, padfix::UpdateFailure(second).key);
    if (c.key.empty()) EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(second)));
  }
}

}  // namespace
namespace {

// A round on the top edge a 2 mm chamfer of a 10 mm cube shortened, given as the chamfer's corner edge,
// rounds that edge as its edge reference does, with or without blend corners, along its chain or not.
TEST(FilletOnChamferCorner, ARoundOfTheCornerEdgeRoundsTheEdgeItSelects) {
  const struct {
    int blendCorner, propagation;
  } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blendCorner * 10 + c.propagation);
    ZOVPrtSwitchOverride on("prt_blend_corner", c.blendCorner);
    double volumes[2] = {0, 0};
    int faces[2] = {0, 0};
    for (int corner : {0, 1}) {
      filletfix::FilletScene t;
      ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
      ZOVListValZOVISpecObject_var edge = t.Select(cube, {{10, 5, 10}});
      ZOVISpecObject_var chamfer =
          t._part.PartFactory()->CreateChamfer(&edge, 0, 0, 2.0, 2.0, 0, ZOVISpecObject_var(), 0);
      ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
      ZOVListValZOVISpecObject_var held = t.Select(chamfer, {{4, 0, 10}});
      if (corner) {
        ZOVISpecObject_var made = ZOVMfCreateBRepNearPoint(chamfer, ZOVMathPoint(4, 0, 10), 1, MfFeaturizeIntersection);
        ZOVIMfIntersectionEdge_var intersection(made.get());
        ASSERT_TRUE(intersection != NULL_var);
        int type = 0;
        intersection->GetIntersectionEdgeType(type);
        EXPECT_EQ(2, type);
        held = ZOVListValZOVISpecObject_var();
        held.Append(made);
      }
      ZOVISpecObject_var round = t.Fillet(held, 1.0, c.propagation);
      ASSERT_EQ("", padfix::UpdateFailure(round).key);
      ZOVBody* body = padfix::BodyOut(round);
      ASSERT_TRUE(padfix::IsValidSolid(body));
      volumes[corner] = padfix::Volume(body);
      faces[corner] = padfix::Faces(body);
      // The shortened edge (8 long) is rounded, no more than the cube's whole edge.
      const double removed = padfix::Volume(padfix::BodyOut(chamfer)) - volumes[corner];
      EXPECT_GT(removed, 8 * filletfix::A(1.0));
      EXPECT_LT(removed, 10 * filletfix::A(1.0));
    }
    EXPECT_NEAR(volumes[0], volumes[1], 1e-6);
    EXPECT_EQ(faces[0], faces[1]);
  }
}

// Under blend corners the edges a round fillets start from the initial edge of a corner ribbon: the
// element's edge found is the chamfer's shortened top edge (8 long, y = 0, z = 10); without the switch
// a corner edge is neither an edge nor a face reference and the ribbon fillets nothing.
TEST(FilletOnChamferCorner, TheFilletedEdgesOfACornerRibbonStartFromItsInitialEdge) {
  for (int blendCorner : {1, 0}) {
    SCOPED_TRACE(blendCorner);
    ZOVPrtSwitchOverride on("prt_blend_corner", blendCorner);
    filletfix::FilletScene t;
    ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var edge = t.Select(cube, {{10, 5, 10}});
    ZOVISpecObject_var chamfer = t._part.PartFactory()->CreateChamfer(&edge, 0, 0, 2.0, 2.0, 0, ZOVISpecObject_var(), 0);
    ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
    ZOVListValZOVISpecObject_var held;
    held.Append(ZOVMfCreateBRepNearPoint(chamfer, ZOVMathPoint(4, 0, 10), 1, MfFeaturizeIntersection));
    ZOVISpecObject_var round = t.Fillet(held, 1.0);
    ZOVBaseUnknown_var result(ZOVISpecAttrAccess_var(chamfer.get())
                                  ->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT())
                                  .get());
    ZOVTopData topData;
    ZOVEdge* found = nullptr;
    EXPECT_EQ(0, ZOVIPrtEdgeFillet_var(round.get())->FindEdgeOnElement(result, found, &topData));
    if (!blendCorner) {
      EXPECT_EQ(nullptr, found);
      continue;
    }
    ASSERT_NE(nullptr, found);
    ZOVVertex *start = nullptr, *end = nullptr;
    found->GetVertices(start, end);
    ASSERT_TRUE(start && end);
    for (const ZOVMathPoint& p : {start->GetMathPoint(), end->GetMathPoint()}) {
      EXPECT_NEAR(0.0, p.GetY(), 1e-9);
      EXPECT_NEAR(10.0, p.GetZ(), 1e-9);
    }
    EXPECT_NEAR(8.0, found->GetLength(), 1e-9);
    found->Release();
  }
}

}  // namespace
