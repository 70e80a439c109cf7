// Blend vertices at the corners of an edge fillet and their setbacks: where each setback's point sits
// along its edge, and the round, which the modeller blends itself whatever the setbacks.
#include <memory>

#include "FilletFixture.h"
#include "ZOVIMfBRepFactory.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtFilletCst.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVVebbDynAdvancedFillet.h"

using filletfix::A;
using filletfix::kPi;
using filletfix::P;

namespace {

class FilletCorner : public filletfix::FilletPart {
 protected:
  // The three top edges of a 10 mm cube meeting at (10, 10, 10), filleted at 2.
  ZOVISpecObject_var CornerFillet() {
    _cube = Box(0, 0, 10, 10, 10);
    return Fillet(Select(_cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), 2.0);
  }
  static ZOVListValZOVISpecObject_var Setbacks(const ZOVISpecObject_var& iVertex) {
    ZOVListValZOVISpecObject_var setbacks;
    ZOVIPrtBlendVertex_var(iVertex.get())->GetSetBacks(setbacks);
    return setbacks;
  }
  // The setback's point on its edge.
  static ZOVIMfPointOnEdge_var Point(const ZOVISpecObject_var& iSetback) {
    ZOVISpecObject_var cst = ZOVISpecAttrAccess_var(iSetback.get())->GetSpecObject(ZOVKeySetPym::GetKeySetBackFilletCst());
    ZOVISpecAttrAccess_var cstAccess(cst.get());
    return ZOVIMfPointOnEdge_var(cstAccess ? cstAccess->GetSpecObject(ZOVKeySetPym::GetKeyFilletCstCstOutputPoint()).get() : nullptr);
  }
  // Its ratio along the edge, -1 without point.
  static double Ratio(const ZOVISpecObject_var& iSetback) {
    ZOVIMfPointOnEdge_var point = Point(iSetback);
    return point ? point->GetRatio() : -1.0;
  }
  // Where it sits: its distance from the corner along the (straight) edge.
  static double FromCorner(const ZOVISpecObject_var& iSetback) {
    ZOVIMfPointOnEdge_var point = Point(iSetback);
    ZOVMathPoint at;
    ZOVEdge* edge = nullptr;
    double parameter = 0.0;
    if (!point || FAILED(point->GetPointOnEdge(at, edge, parameter))) return -1.0;
    return at.DistanceTo(ZOVMathPoint(10, 10, 10));
  }
  // The corner fillet with its blend vertex, each setback of the length.
  void CornerWithSetbacks(double iSetback, ZOVListValZOVISpecObject_var& oVertices, ZOVListValZOVISpecObject_var& oSetbacks) {
    ZOVISpecObject_var fillet = CornerFillet();
    ASSERT_EQ(S_OK, Edit(fillet)->AddBlendVerticesAtCorners(&iSetback));
    Edit(fillet)->GetBlendVertices(oVertices);
    ASSERT_EQ(1, oVertices.Size());
    oSetbacks = Setbacks(oVertices[1]);
    ASSERT_EQ(3, oSetbacks.Size());
  }
  // The corner fillet's second setback point loses its edge at level 10, with or without the
  // ribbon organisation recorded: the build fails with the key and keeps the round before.
  void SetbackLosesItsEdge(bool iFeatureKeep, const std::string& iKey) {
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, 10);
    ZOVListValZOVISpecObject_var vertices, setbacks;
    CornerWithSetbacks(3.0, vertices, setbacks);
    ZOVISpecObject_var fillet = vertices[1]->GetFather();
    ASSERT_TRUE(fillet != NULL_var);
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* keep = ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep();
    if (!iFeatureKeep && access->HasAttribute(keep)) access->SetInteger(keep, 0);
    ASSERT_EQ(iFeatureKeep ? 0 : 1, ZOVIPrtEdgeFillet_var(fillet.get())->IsFilletTypeUnset());
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    const double before = padfix::Volume(padfix::BodyOut(fillet));
    ZOVIMfBRep_var edge(Point(setbacks[2])->GetEdgeReference().get());
    ASSERT_TRUE(edge != NULL_var);
    ASSERT_EQ(S_OK, edge->SetSelection(edge->GetSelectingFeature().get(), ZOVUnicodeString("NoSuchEdge")));
    const std::string key = padfix::UpdateFailure(fillet).key;
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_EQ(iKey, key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(body != nullptr);
    EXPECT_NEAR(before, padfix::Volume(body), 1e-6);
  }
  ZOVISpecObject_var _cube;
};

// A relative setback starts where its edge's round ends at the corner (for three rounds of 2 on
// a cube's corner, 2 from the corner along each edge); without relative setbacks it sits at its value.
TEST_F(FilletCorner, RelativeSetbacksCountFromWhereTheRoundsEnd) {
  for (int relative : {0, 1}) {
    SCOPED_TRACE(relative);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ASSERT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->SetRelativeSetbackActivation(&relative));
    double setback = 0.5;
    ASSERT_EQ(S_OK, Edit(fillet)->AddBlendVerticesAtCorners(&setback));
    ZOVListValZOVISpecObject_var vertices;
    Edit(fillet)->GetBlendVertices(vertices);
    ASSERT_EQ(1, vertices.Size());
    ZOVListValZOVISpecObject_var setbacks = Setbacks(vertices[1]);
    ASSERT_EQ(3, setbacks.Size());
    for (int i = 1; i <= 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(0.5, ZOVIPrtSetBack_var(setbacks[i].get())->GetSetBackValue(), 1e-12);
      EXPECT_NEAR(relative ? 2.0 : 0.5, FromCorner(setbacks[i]), 1e-3);
    }
  }
}

TEST_F(FilletCorner, ACornerOfThreeEdgesGetsABlendVertexWithASetbackPerEdge) {
  ZOVISpecObject_var fillet = CornerFillet();
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  double setback = 3.0;
  ASSERT_EQ(S_OK, Edit(fillet)->AddBlendVerticesAtCorners(&setback));
  ASSERT_EQ(1, Edit(fillet)->GetBlendVertexCount());
  ZOVListValZOVISpecObject_var vertices;
  Edit(fillet)->GetBlendVertices(vertices);
  ZOVIPrtBlendVertex_var vertex(vertices[1].get());
  ASSERT_TRUE(vertex != NULL_var);
  ZOVMathPoint corner;
  vertex->GetVertexPosition(corner);
  EXPECT_NEAR(0.0, corner.DistanceTo(ZOVMathPoint(10, 10, 10)), 1e-9);
  ZOVListValZOVISpecObject_var setbacks = Setbacks(vertices[1]);
  ASSERT_EQ(3, setbacks.Size());
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    ZOVIPrtSetBack_var s(setbacks[i].get());
    EXPECT_NEAR(3.0, s->GetSetBackValue(), 1e-12);
    // The ratio counts from the edge's first vertex: 0.3 when it starts at the corner, else 0.7.
    int orientation = 0;
    EXPECT_EQ(S_OK, s->GetOrientation(&orientation));
    const double expected = orientation == 1 ? 0.3 : 0.7;
    EXPECT_NEAR(expected, Ratio(setbacks[i]), 1e-9);
    EXPECT_NEAR(3.0, FromCorner(setbacks[i]), 1e-6);
  }
  // Every setback's value is set by the user, until one is driven by an element: it is left out.
  ZOVListValZOVISpecObject_var parms;
  ASSERT_EQ(S_OK, vertex->GetSetBackValueParameters(parms));
  EXPECT_EQ(3, parms.Size());
  ZOVISpecObject_var cst = ZOVISpecAttrAccess_var(setbacks[2].get())->GetSpecObject(ZOVKeySetPym::GetKeySetBackFilletCst());
  ASSERT_EQ(S_OK, ZOVIPrtFilletCst_var(cst.get())->SetInputElement(setbacks[1]));
  parms.RemoveAll();
  vertex->GetSetBackValueParameters(parms);
  EXPECT_EQ(2, parms.Size());
  ASSERT_EQ(S_OK, ZOVIPrtFilletCst_var(cst.get())->SetInputElement(ZOVISpecObject_var()));
  // The modeller blends the corner itself: the round is the one without setbacks.
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* body = padfix::BodyOut(fillet);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(1000 - 24 * A(2) - 8 * (1 - kPi / 6), padfix::Volume(body), 1e-3);
  EXPECT_NEAR(975.5870, padfix::Volume(body), 1e-3);

  // Removing the blend vertex takes it off the list and the children, its setbacks first.
  EXPECT_EQ(S_OK, Edit(fillet)->RemoveBlendVertex(vertices[1]));
  EXPECT_EQ(0, Edit(fillet)->GetBlendVertexCount());
  EXPECT_EQ(0, Setbacks(vertices[1]).Size());
  EXPECT_EQ(S_OK, Edit(fillet)->RemoveBlendVertex(vertices[1]));  // none left: nothing to remove
}

// Without edges a blend vertex makes no setback and only computes the default offsets again: no
// vertex, length or factory is asked for, and the setbacks it has stay where they are.
TEST_F(FilletCorner, SetbacksForNoEdgesOnlyComputeTheDefaultsAgain) {
  ZOVListValZOVISpecObject_var vertices, setbacks;
  CornerWithSetbacks(3.0, vertices, setbacks);
  ZOVIPrtBlendVertex_var vertex(vertices[1].get());
  ZOVBaseUnknown_var fillet(vertices[1]->GetFather().get());
  ZOVListValZOVISpecObject_var none;
  EXPECT_EQ(S_OK, vertex->CreateSetBacks(nullptr, none, nullptr, &fillet));
  EXPECT_EQ(3, vertex->GetSetBackCount());
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(3.0, FromCorner(setbacks[i]), 1e-6) << i;
  // With edges, a missing vertex or length is refused before any setback is made.
  ZOVListValZOVISpecObject_var edges = Select(_cube, {{10, 5, 10}});
  ZOVVertex* corner = nullptr;
  vertex->GetVertex(corner);
  ASSERT_TRUE(corner != nullptr);
  EXPECT_EQ(E_FAIL, vertex->CreateSetBacks(&corner, edges, nullptr, &fillet));
  EXPECT_EQ(E_FAIL, vertex->CreateSetBacks(nullptr, edges, InArg(1.0), &fillet));
  EXPECT_EQ(3, vertex->GetSetBackCount());
}

// A blend vertex given for removal stands for the listed one at exactly its point.
TEST_F(FilletCorner, ABlendVertexIsRemovedByTheOneAtItsPoint) {
  ZOVISpecObject_var fillet = CornerFillet();
  filletfix::FilletScene s;  // the same corner in another part
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var other = s.Fillet(s.Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ASSERT_EQ("", padfix::UpdateFailure(other).key);
  double setback = 3.0;
  ASSERT_EQ(S_OK, Edit(fillet)->AddBlendVerticesAtCorners(&setback));
  ASSERT_EQ(S_OK, Edit(other)->AddBlendVerticesAtCorners(&setback));
  ZOVListValZOVISpecObject_var mine, theirs;
  Edit(fillet)->GetBlendVertices(mine);
  Edit(other)->GetBlendVertices(theirs);
  ASSERT_EQ(1, mine.Size());
  ASSERT_EQ(1, theirs.Size());
  // Not a blend vertex: it stands at the origin, where no blend vertex is; nothing is removed.
  EXPECT_EQ(S_OK, Edit(fillet)->RemoveBlendVertex(fillet));
  EXPECT_EQ(1, Edit(fillet)->GetBlendVertexCount());
  EXPECT_EQ(S_OK, Edit(fillet)->RemoveBlendVertex(theirs[1]));
  EXPECT_EQ(0, Edit(fillet)->GetBlendVertexCount());
  EXPECT_EQ(1, Edit(other)->GetBlendVertexCount());
  EXPECT_EQ(3, Setbacks(theirs[1]).Size());
}

TEST_F(FilletCorner, ASetbackSitsAtItsLengthPlusOffsetFromTheCornerWithinItsEdge) {
  ZOVListValZOVISpecObject_var vertices, setbacks;
  ASSERT_NO_FATAL_FAILURE(CornerWithSetbacks(3.0, vertices, setbacks));
  struct Case {
    const char* name;
    double value, offset;
    HRESULT rc;
    double fromCorner, passedBack;
  };
  const Case cases[] = {
      {"offset 2 on 3", 3.0, 2.0, S_OK, 5.0, 5.0},
      {"zero: at the corner", 0.0, 0.0, S_OK, 0.0, 0.0},
      {"longer than the edge: at its far end", 12.0, 0.0, E_INVALIDARG, 10.0, 12.0},
  };
  for (int i = 1; i <= 3; ++i) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(i) + " " + c.name);
      ZOVIPrtSetBack_var s(setbacks[i].get());
      ZOVISpecAttribute_var offset = setbacks[i]->GetAttribute("OffsetValue");
      if (!offset) offset = setbacks[i]->AddAttribute("OffsetValue", tk_double, sp_NEUTRAL);
      offset->SetDouble(c.offset);
      double value = c.value;
      EXPECT_EQ(c.rc, s->SetSetBackValue(&value, 1, 0));
      EXPECT_NEAR(c.passedBack, value, 1e-12);
      EXPECT_NEAR(c.value, s->GetSetBackValue(), 1e-12);  // the parameter holds the value without offset
      EXPECT_NEAR(c.fromCorner, FromCorner(setbacks[i]), 1e-6);
    }
  }
  // The default setbacks clear the offsets and place every value again.
  ZOVBaseUnknown_var fillet(vertices[1]->GetFather().get());
  ASSERT_EQ(S_OK, ZOVIPrtBlendVertex_var(vertices[1].get())->ComputeDefaultSetBacks(&fillet));
  for (int i = 1; i <= 3; ++i) {
    double value = 4.0;
    ZOVIPrtSetBack_var(setbacks[i].get())->SetSetBackValue(&value, 1, 0);
    EXPECT_NEAR(4.0, FromCorner(setbacks[i]), 1e-6);
  }
}

TEST_F(FilletCorner, ASetbackLongerThanItsEdgeIsCutToTheEdge) {
  ZOVListValZOVISpecObject_var vertices, setbacks;
  ASSERT_NO_FATAL_FAILURE(CornerWithSetbacks(12.0, vertices, setbacks));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(10.0, ZOVIPrtSetBack_var(setbacks[i].get())->GetSetBackValue(), 1e-9);
    EXPECT_NEAR(10.0, FromCorner(setbacks[i]), 1e-6);
  }
}

// A setback answers its fillet constraint with its value; without the constraint it can neither be
// moved nor leave its blend vertex, which then counts no value of it or after it as set by the user.
TEST_F(FilletCorner, ASetbackGivesItsConstraintAndCanLetGoOfItOnce) {
  ZOVListValZOVISpecObject_var vertices, setbacks;
  ASSERT_NO_FATAL_FAILURE(CornerWithSetbacks(3.0, vertices, setbacks));
  ZOVIPrtBlendVertex_var vertex(vertices[1].get());
  ZOVIPrtSetBack_var first(setbacks[1].get());
  ZOVISpecObject_var constraint, value;
  ASSERT_EQ(S_OK, first->GetFilletCstAndValue(constraint, value));
  ZOVIPrtFilletCst_var cst(constraint.get());
  ASSERT_TRUE(cst != NULL_var);
  ASSERT_TRUE(ZOVIParmAsStored_var(value.get()) != NULL_var);
  EXPECT_NEAR(3.0, ZOVIParmAsStored_var(value.get())->ValueStored(), 1e-12);
  int code = -1;
  EXPECT_EQ(S_OK, ZOVISpecVisibleChild_var(setbacks[1].get())->GetChildVisibility(0, ZOVBaseUnknown_var(value.get()), code));
  EXPECT_EQ(0, code);

  EXPECT_EQ(S_OK, first->RemoveFilletCst());
  ZOVISpecObject_var element, edge, point, radius;
  EXPECT_EQ(E_FAIL, cst->GetInputs(element, edge, point, radius));  // its point went first
  EXPECT_TRUE(point == NULL_var);
  ZOVISpecObject_var none, kept;
  EXPECT_EQ(E_FAIL, first->GetFilletCstAndValue(none, kept));
  EXPECT_TRUE(none == NULL_var);
  EXPECT_TRUE(ZOVSpecObject::NativeOf(kept.get()) == ZOVSpecObject::NativeOf(value.get()));
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(setbacks[1].get())->GetDirectChildren(nullptr, children);
  for (int i = 1; i <= children.Size(); ++i)
    EXPECT_FALSE(ZOVSpecObject::NativeOf(children[i].get()) == ZOVSpecObject::NativeOf(constraint.get()));
  EXPECT_EQ(E_FAIL, first->RemoveFilletCst());

  // The value is still stored, with no point to place.
  double length = 4.0;
  EXPECT_EQ(S_OK, first->SetSetBackValue(&length, 1, 0));
  EXPECT_NEAR(4.0, first->GetSetBackValue(), 1e-12);
  ZOVBaseUnknown_var other(Select(_cube, {{0, 5, 0}})[1].get());
  EXPECT_EQ(E_FAIL, first->SetInputEdge(other));
  ZOVListValZOVISpecObject_var parms;
  EXPECT_EQ(S_OK, vertex->GetSetBackValueParameters(parms));
  EXPECT_EQ(0, parms.Size());
  ZOVBaseUnknown_var held(setbacks[1].get());
  EXPECT_EQ(E_FAIL, vertex->RemoveSetBack(&held));
  EXPECT_EQ(3, vertex->GetSetBackCount());
  ZOVBaseUnknown_var second(setbacks[2].get());
  EXPECT_EQ(S_OK, vertex->RemoveSetBack(&second));
  EXPECT_EQ(2, vertex->GetSetBackCount());
}

// A setback that lost its value parameter still places its point, and says it could not store the
// value; its children then have no answer.
TEST_F(FilletCorner, ASetbackWithoutValueParameterStillPlacesItsPoint) {
  ZOVListValZOVISpecObject_var vertices, setbacks;
  ASSERT_NO_FATAL_FAILURE(CornerWithSetbacks(3.0, vertices, setbacks));
  ZOVIPrtSetBack_var setback(setbacks[2].get());
  ZOVISpecObject_var constraint, value;
  ASSERT_EQ(S_OK, setback->GetFilletCstAndValue(constraint, value));
  ZOVISpecAttrAccess_var(setbacks[2].get())->UnsetAttributeValue(ZOVKeySetPym::GetKeySetBackSetBackValue());
  const struct {
    double length;
    HRESULT rc;
    double fromCorner;
  } cases[] = {{4.0, E_FAIL, 4.0}, {12.0, E_INVALIDARG, 10.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    double length = c.length;
    EXPECT_EQ(c.rc, setback->SetSetBackValue(&length, 1, 0));
    EXPECT_NEAR(c.fromCorner, FromCorner(setbacks[2]), 1e-6);
  }
  EXPECT_EQ(0.0, setback->GetSetBackValue());
  ZOVISpecObject_var held, none;
  EXPECT_EQ(E_FAIL, setback->GetFilletCstAndValue(held, none));
  EXPECT_TRUE(ZOVSpecObject::NativeOf(held.get()) == ZOVSpecObject::NativeOf(constraint.get()));
  int code = -1;
  EXPECT_EQ(E_FAIL, ZOVISpecVisibleChild_var(setbacks[2].get())->GetChildVisibility(0, ZOVBaseUnknown_var(constraint.get()), code));
  EXPECT_EQ(-1, code);
}

// A setback moved to another edge sits at its value along it from the same end; the corner's point is
// where the edges of all its setbacks meet, and no longer exists once one edge is elsewhere, though
// the vertex two of them share is still the corner's vertex.
TEST_F(FilletCorner, ASetbackMovedToAFarEdgeLeavesTheCornerWithoutPoint) {
  ZOVListValZOVISpecObject_var vertices, setbacks;
  ASSERT_NO_FATAL_FAILURE(CornerWithSetbacks(3.0, vertices, setbacks));
  ZOVIPrtBlendVertex_var vertex(vertices[1].get());
  ZOVIPrtSetBack_var third(setbacks[3].get());
  int orientation = 0;
  third->GetOrientation(&orientation);
  ZOVBaseUnknown_var far(Select(_cube, {{0, 5, 0}})[1].get());
  ASSERT_EQ(S_OK, third->SetInputEdge(far));
  EXPECT_NEAR(orientation == 1 ? 0.3 : 0.7, Ratio(setbacks[3]), 1e-9);
  ZOVMathPoint at;
  ZOVEdge* edge = nullptr;
  double parameter = 0.0;
  ASSERT_EQ(S_OK, Point(setbacks[3])->GetPointOnEdge(at, edge, parameter));
  EXPECT_NEAR(0.0, at.GetX(), 1e-9);
  EXPECT_NEAR(0.0, at.GetZ(), 1e-9);

  const ZOVMathPoint untouched(-1, -2, -3);
  ZOVMathPoint corner = untouched;
  EXPECT_EQ(S_OK, vertex->GetVertexPosition(corner));
  EXPECT_EQ(0.0, corner.DistanceTo(untouched));
  ZOVVertex* shared = nullptr;
  EXPECT_EQ(S_OK, vertex->GetVertex(shared));
  ASSERT_TRUE(shared != nullptr);
  EXPECT_NEAR(0.0, shared->GetMathPoint().DistanceTo(ZOVMathPoint(10, 10, 10)), 1e-9);

  // Without a point it stands at the origin: what is no blend vertex does not remove it, itself does.
  ZOVISpecObject_var fillet(vertices[1]->GetFather().get());
  EXPECT_EQ(S_OK, Edit(fillet)->RemoveBlendVertex(fillet));
  EXPECT_EQ(1, Edit(fillet)->GetBlendVertexCount());
  EXPECT_EQ(S_OK, Edit(fillet)->RemoveBlendVertex(vertices[1]));
  EXPECT_EQ(0, Edit(fillet)->GetBlendVertexCount());
}

TEST_F(FilletCorner, NoCornerWithoutThreeEdges) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  double setback = 3.0;
  // Two edges meeting, and two apart.
  for (const std::vector<filletfix::P>& edges :
       {std::vector<filletfix::P>{{10, 5, 10}, {5, 10, 10}}, std::vector<filletfix::P>{{10, 5, 10}, {0, 5, 0}}}) {
    ZOVISpecObject_var fillet = Fillet(Select(cube, edges), 1.0);
    EXPECT_EQ(E_FAIL, Edit(fillet)->AddBlendVerticesAtCorners(&setback));
    EXPECT_EQ(0, Edit(fillet)->GetBlendVertexCount());
  }
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 0}}), 1.0);
  EXPECT_EQ(E_FAIL, Edit(fillet)->AddBlendVerticesAtCorners(nullptr));
}

}  // namespace

// A point's ratio counts along its own edge: another edge gives its sense against that one, so that
// the ratio taken from the other edge's matching end finds the same place.
TEST_F(FilletCorner, APointOnAnEdgeGivesItsSenseOnAnotherEdgeByTheWayThatEdgeRuns) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVIMfPointOnEdge_var point(ZOVMfCreatePointOnEdge(Select(cube, {{10, 5, 10}})[1], 0.25).get());
  ASSERT_TRUE(point != NULL_var);
  ZOVMathPoint at;
  ZOVEdge* own = nullptr;
  double parameter = 0.0;
  ASSERT_EQ(S_OK, point->GetPointOnEdge(at, own, parameter));
  ASSERT_NE(nullptr, own);
  ZOVCrvParam first, last;
  own->GetVerticesParams(first, last);
  const ZOVMathPoint start = own->EvalPoint(first), end = own->EvalPoint(last);
  ZOVGeoFactory* factory = own->GetFactory();
  ASSERT_NE(nullptr, factory);
  // A lone segment's edge, from one point to the other.
  auto segment = [&](const ZOVMathPoint& iFrom, const ZOVMathPoint& iTo) -> ZOVEdge* {
    ZOVTopData td;
    ZOVListPtrZOVCurve curves;
    curves.Append(factory->CreateLine(iFrom, iTo));
    std::unique_ptr<ZOVTopWire> op(ZOVCreateTopWire(factory, &td, curves));
    op->Run();
    ZOVBody* wire = op->GetResult();
    ZOVListPtrZOVCell edges;
    if (wire) wire->GetAllCells(edges, 1);
    return edges.Size() == 1 ? dynamic_cast<ZOVEdge*>(edges[1]) : nullptr;
  };
  struct Case {
    const char* name;
    ZOVEdge* edge;
    short sense;
  };
  const Case cases[] = {{"its own edge", own, 1},
                        {"no edge", nullptr, 1},
                        {"an edge running the same way", segment(start, end), 1},
                        {"an edge running against it", segment(end, start), -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    short sense = 0;
    EXPECT_EQ(S_OK, point->GetOrientationOnEdge(c.edge, sense));
    EXPECT_EQ(c.sense, sense);
    if (!c.edge) continue;
    const double ratio = sense == 1 ? point->GetRatio() : 1.0 - point->GetRatio();
    EXPECT_LT(c.edge->EvalPoint(ZOVMfParamAtLengthRatio(c.edge, ratio)).DistanceTo(at), 1e-6);
  }
}

TEST_F(FilletCorner, AFilletConstraintHoldsItsPointOnAnEdgeReference) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var constraint = _part.PartFactory()->CreateFilletCst();
  ZOVIPrtFilletCst_var cst(constraint.get());
  ASSERT_TRUE(cst != NULL_var);
  ZOVISpecObject_var element, edge, point, radius;
  // Its points are made by the container's B-rep factory.
  ZOVIMfBRepFactory_var breps(constraint->GetFeatContainer().get());
  ASSERT_TRUE(breps != NULL_var);
  ZOVISpecObject_var half = breps->CreatePointOnEdge(Select(cube, {{10, 5, 10}})[1], 0.5, ZOVISpecObject_var());
  ASSERT_TRUE(ZOVIMfPointOnEdge_var(half.get()) != NULL_var);
  EXPECT_NEAR(0.5, ZOVIMfPointOnEdge_var(half.get())->GetRatio(), 1e-12);
  EXPECT_TRUE(breps->CreatePointOnEdge(ZOVISpecObject_var(), 0.5, ZOVISpecObject_var()) == NULL_var);
  // Made by the factory: only its radius.
  EXPECT_EQ(E_FAIL, cst->GetInputs(element, edge, point, radius));
  EXPECT_TRUE(radius != NULL_var);
  EXPECT_TRUE(edge == NULL_var && point == NULL_var);

  struct Case {
    const char* name;
    filletfix::P at;
    int dimension;
    HRESULT rc;
  };
  const Case cases[] = {{"a face is no edge", {5, 5, 10}, 2, E_FAIL}, {"an edge", {10, 5, 10}, 1, S_OK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVBaseUnknown_var given(Select(cube, {c.at}, c.dimension)[1].get());
    double ratio = 0.25;
    EXPECT_EQ(c.rc, cst->Initialize(nullptr, given, &ratio));
    EXPECT_EQ(c.rc, cst->GetInputs(element, edge, point, radius));
  }
  ASSERT_TRUE(ZOVIMfPointOnEdge_var(point.get()) != NULL_var);
  EXPECT_NEAR(0.25, ZOVIMfPointOnEdge_var(point.get())->GetRatio(), 1e-12);

  // A new edge: the old point goes, a new one starts at its first vertex.
  ZOVBaseUnknown_var other(Select(cube, {{0, 5, 10}})[1].get());
  EXPECT_EQ(S_OK, cst->SetInputEdge(other));
  ZOVISpecObject_var newPoint;
  EXPECT_EQ(S_OK, cst->GetInputs(element, edge, newPoint, radius));
  EXPECT_TRUE(ZOVSpecObject::NativeOf(edge.get()) == ZOVSpecObject::NativeOf(ZOVISpecObject_var(other.get()).get()));
  EXPECT_NEAR(0.0, ZOVIMfPointOnEdge_var(newPoint.get())->GetRatio(), 1e-12);
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(constraint.get())->GetDirectChildren(nullptr, children);
  int points = 0;
  for (int i = 1; i <= children.Size(); ++i) points += ZOVIMfPointOnEdge_var(children[i].get()) != NULL_var;
  EXPECT_EQ(1, points);

  // The knowledge engine sees every child but the radius.
  ZOVIParmPublisher_var publisher(constraint.get());
  ASSERT_TRUE(publisher != NULL_var);
  ZOVListValZOVBaseUnknown_var direct, all;
  publisher->GetDirectChildren("ZOVIVogParm", direct);
  publisher->GetAllChildren("ZOVIVogParm", all);
  auto holdsRadius = [&](const ZOVListValZOVBaseUnknown_var& iList) {
    for (int i = 1; i <= iList.Size(); ++i)
      if (iList[i] && iList[i]->GetBaseObject() == radius->GetBaseObject()) return true;
    return false;
  };
  EXPECT_TRUE(holdsRadius(direct));
  EXPECT_FALSE(holdsRadius(all));

  // A null edge: point and edge gone, E_FAIL.
  ZOVBaseUnknown_var none;
  EXPECT_EQ(E_FAIL, cst->SetInputEdge(none));
  EXPECT_EQ(E_FAIL, cst->GetInputs(element, edge, point, radius));
  EXPECT_TRUE(edge == NULL_var && point == NULL_var);
  EXPECT_EQ(S_OK, cst->RemoveOutputPoint());
}

// A setback whose point has lost its edge fails the build, the round before kept (below level 11,
// where the fillet's own edges are not checked first). With the ribbon organisation recorded, the
// ribbons of the setbacks are looked for first and the edge that no longer resolves is reported; with
// none recorded, the blend vertex finds the point without support ("PrtFilletInp41").
TEST_F(FilletCorner, ASetbackWhosePointLostItsEdgeFailsTheBuild) {
  ASSERT_NO_FATAL_FAILURE(SetbackLosesItsEdge(true, "MfBRepBroken"));
}

TEST_F(FilletCorner, ASetbackWhosePointLostItsEdgeFailsTheBlendVertex) {
  ASSERT_NO_FATAL_FAILURE(SetbackLosesItsEdge(false, "PrtFilletInp41"));
}

// Blend vertices with a setback on an edge go with it, each once and in list order; an edge no
// setback stands on, a face or nothing removes none.
TEST_F(FilletCorner, BlendVerticesWithASetbackOnAnEdgeAreRemovedWithIt) {
  const struct {
    const char* name;
    P at;
    int dimension, left;
  } cases[] = {
      {"the edge both corners share", {10, 5, 10}, 1, 0},
      {"an edge of one corner", {5, 10, 10}, 1, 1},
      {"an edge without setback", {0, 5, 10}, 1, 2},
      {"a face", {5, 5, 10}, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    // Corners at (10, 10, 10) and (10, 0, 10), both on the edge x = 10 of the top.
    ZOVISpecObject_var fillet =
        s.Fillet(s.Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}, {5, 0, 10}, {10, 0, 5}}), 2.0);
    double setback = 3.0;
    ASSERT_EQ(S_OK, s.Edit(fillet)->AddBlendVerticesAtCorners(&setback));
    ASSERT_EQ(2, s.Edit(fillet)->GetBlendVertexCount());
    ZOVListValZOVISpecObject_var before;
    s.Edit(fillet)->GetBlendVertices(before);
    ZOVISpecObject_var edge = s.Select(cube, {c.at}, c.dimension)[1];
    EXPECT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->RemoveBlendVerticesOnEdge(ZOVBaseUnknown_var(edge.get())));
    EXPECT_EQ(c.left, s.Edit(fillet)->GetBlendVertexCount());
    if (c.left == 1) {
      // The one left is the corner the edge does not reach.
      ZOVListValZOVISpecObject_var after;
      s.Edit(fillet)->GetBlendVertices(after);
      ZOVMathPoint corner;
      ZOVIPrtBlendVertex_var(after[1].get())->GetVertexPosition(corner);
      EXPECT_NEAR(0.0, corner.DistanceTo(ZOVMathPoint(10, 0, 10)), 1e-9);
    }
  }
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), 2.0);
  double setback = 3.0;
  ASSERT_EQ(S_OK, s.Edit(fillet)->AddBlendVerticesAtCorners(&setback));
  EXPECT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->RemoveBlendVerticesOnEdge(ZOVBaseUnknown_var()));
  EXPECT_EQ(1, s.Edit(fillet)->GetBlendVertexCount());
}

namespace {
// The operator's corners as the last run was given them: the vertex, each setback's direction leaving
// it and its length, and the corner's options.
struct SeenCorner {
  ZOVMathPoint vertex;
  std::vector<std::pair<ZOVMathVector, double>> setbacks;
  int specMode = -1;
  bool cap = true, check = true;
};
std::vector<SeenCorner> gCorners;
void ObserveCorners(const ZOVIVebbDynAdvancedFillet& iOperator) {
  gCorners.clear();
  for (ZOVDynFilletBlendVertex* v : iOperator.GetBlendVertices()) {
    SeenCorner c;
    ZOVVertex* vertex = dynamic_cast<ZOVVertex*>(v->GetVertex());
    if (vertex) c.vertex = vertex->GetMathPoint();
    for (const auto& s : v->GetSetbacks()) {
      ZOVEdge* edge = dynamic_cast<ZOVEdge*>(s.first);
      ZOVMathVector leaving(0, 0, 0);
      if (edge && vertex)
        for (int side = 0; side < 2; ++side)
          if (edge->GetVertex(side) != vertex) leaving = edge->GetVertex(side)->GetMathPoint() - c.vertex;
      c.setbacks.push_back({leaving, s.second});
    }
    c.specMode = v->GetSpecMode();
    c.cap = v->GetCapOption();
    c.check = v->GetSetbackCheck();
    gCorners.push_back(c);
  }
}
}  // namespace

// The operator's corner: one setback per edge of the blend vertex, turned about the corner from the
// first setback on, each as long as its value. A setback whose stored orientation is wrong keeps it at
// the levels that re-place setbacks by their stored orientation (22 and below, 100 to 102): its point
// goes to the edge's far side. Above them the orientation comes from the edge at the vertex.
TEST_F(FilletCorner, TheOperatorsCornerTakesTheSetbacksTurnedAboutItsVertexOrientedByLevel) {
  const struct {
    int level;
    bool storedOrientation;
  } levels[] = {{22, true}, {23, false}, {100, true}, {102, true}, {103, false}, {0, false}};
  const std::vector<P> forward = {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}};
  const std::vector<P> backward = {{10, 10, 5}, {5, 10, 10}, {10, 5, 10}};
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&ObserveCorners);
  for (const auto& l : levels) {
    for (const std::vector<P>* order : {&forward, &backward}) {
      SCOPED_TRACE(l.level);
      SCOPED_TRACE(order == &forward ? "forward" : "backward");
      ZOVSoftwareConfiguration::ResetCurrentLevels();
      if (l.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, l.level);
      filletfix::FilletScene s;
      ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
      ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, *order), 2.0);
      ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
      double value = 3.0;
      ASSERT_EQ(S_OK, Edit(fillet)->AddBlendVerticesAtCorners(&value));
      ZOVListValZOVISpecObject_var vertices;
      Edit(fillet)->GetBlendVertices(vertices);
      ASSERT_EQ(1, vertices.Size());
      ZOVListValZOVISpecObject_var setbacks = Setbacks(vertices[1]);
      ASSERT_EQ(3, setbacks.Size());
      // The second setback's orientation stored the wrong way round.
      ZOVISpecAttrAccess_var access(setbacks[2].get());
      int right = 0;
      ZOVIPrtSetBack_var(setbacks[2].get())->GetOrientation(&right);
      access->SetInteger(ZOVKeySetPym::GetKeySetBackSetBackOrientation(), -right);
      gCorners.clear();
      ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
      EXPECT_NEAR(3.0, FromCorner(setbacks[1]), 1e-6);
      EXPECT_NEAR(l.storedOrientation ? 7.0 : 3.0, FromCorner(setbacks[2]), 1e-6);
      EXPECT_NEAR(3.0, FromCorner(setbacks[3]), 1e-6);
      ASSERT_EQ(1u, gCorners.size());
      const SeenCorner& c = gCorners[0];
      EXPECT_EQ(0, c.specMode);
      EXPECT_FALSE(c.cap);
      EXPECT_FALSE(c.check);
      ASSERT_EQ(3u, c.setbacks.size());
      // The corner is the cube's.
      EXPECT_NEAR(0.0, c.vertex.DistanceTo(ZOVMathPoint(10, 10, 10)), 1e-6);
      for (const auto& b : c.setbacks) EXPECT_NEAR(3.0, b.second, 1e-6);
      // The first setback's edge first, then counterclockwise about the mean of the leaving directions.
      const P first = (*order)[0];
      ZOVMathVector towardsFirst = ZOVMathPoint(first.x, first.y, first.z) - ZOVMathPoint(10, 10, 10);
      towardsFirst.Normalize();
      ZOVMathVector firstSeen = c.setbacks[0].first;
      firstSeen.Normalize();
      EXPECT_NEAR(1.0, towardsFirst * firstSeen, 1e-9);
      ZOVMathVector axis = c.setbacks[0].first + c.setbacks[1].first + c.setbacks[2].first;
      EXPECT_GT((c.setbacks[0].first ^ c.setbacks[1].first) * axis, 0.0);
      EXPECT_GT((c.setbacks[1].first ^ c.setbacks[2].first) * axis, 0.0);
    }
  }
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr);
  ZOVSoftwareConfiguration::ResetCurrentLevels();
}
