// An edge fillet's intersection edge featurized from a selected meeting edge, and the meeting edges
// of a boss sorted along their line.
#include <cmath>
#include <memory>

#include "FilletFixture.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVPrtErrors.h"

using filletfix::A;

namespace {

class FilletIntersection : public filletfix::FilletPart {
 protected:
  void SetUp() override {
    _base = Box(0, 0, 20, 20, 5);
    _boss = _part.Pad(_part.RectangleSketch(0, 0, 10, 20, 5), 10);
    ASSERT_EQ("", padfix::UpdateFailure(_boss).key);
  }
  // The held intersection edge, or empty.
  static ZOVISpecObject_var Held(const ZOVISpecObject_var& iFillet) {
    ZOVISpecAttrAccess_var access(iFillet.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection();
    return access->TestAttributeValue(key) ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
  }
  // The message key FeaturizeIntersectionEdge throws, "" when it throws none.
  static std::string Featurize(const ZOVISpecObject_var& iFillet, int iKind, const ZOVISpecObject_var& iSelection,
                               ZOVISpecObject_var& oEdge) {
    std::string key;
    ZOVTry {
      EXPECT_EQ(S_OK, ZOVIPrtEdgeFillet_var(iFillet.get())
                          ->FeaturizeIntersectionEdge(iKind, 0, 0, ZOVBaseUnknown_var(iSelection.get()), oEdge));
    }
    ZOVCatch(ZOVPrtInputError, e) {
      key = e->GetMsgId();
      EXPECT_EQ(0x20039, e->GetId());
      e->Flush();
    }
    ZOVEndTry;
    return key;
  }
  ZOVISpecObject_var _base, _boss;
};

// The meeting line of boss and base, picked as an edge of the boss, becomes an intersection edge of
// the two features: held by the fillet, aggregated under it, resolved on the line and rounded.
TEST_F(FilletIntersection, APickedMeetingEdgeBecomesTheFilletsIntersectionEdge) {
  ZOVListValZOVISpecObject_var outer = Select(_boss, {{20, 10, 5}});
  ZOVISpecObject_var fillet = Fillet(outer, 1.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const ZOVISpecObject_var meeting = Select(_boss, {{10, 10, 5}})[1];
  const struct {
    int kind, c1;
  } cases[] = {{8, 0}, {0, 1}};
  ZOVISpecObject_var former;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ZOVISpecObject_var made;
    ASSERT_EQ("", Featurize(fillet, c.kind, meeting, made));
    ZOVIMfIntersectionEdge_var edge(made.get());
    ASSERT_TRUE(edge != NULL_var);
    EXPECT_EQ(c.c1, GetIntersectionC1Mode(edge));
    EXPECT_TRUE(Held(fillet) == made);
    EXPECT_TRUE(made->GetFather() == fillet);
    if (former) {
      EXPECT_TRUE(former->GetFather() == NULL_var);  // the former one taken out
    }
    former = made;
    ZOVListValZOVISpecObject_var first, second;
    edge->GetFirstOperands(first);
    edge->GetSecondOperands(second);
    ASSERT_EQ(1, first.Size());
    ASSERT_EQ(1, second.Size());
    EXPECT_TRUE((first[1] == _base && second[1] == _boss) || (first[1] == _boss && second[1] == _base));
    ZOVListPtrZOVEdge edges;
    ZOVRawCollint orientations;
    ASSERT_EQ(S_OK, edge->GetIntersectionEdgesOriented(edges, orientations, _boss));
    // The meeting line, and the seams where the boss's sides continue the base's (left unrounded).
    int lines = 0;
    for (ZOVEdge* e : edges) {
      ZOVMathBox box;
      e->GetBoundingBox(box);
      double x0, x1, y0, y1, z0, z1;
      box.GetLimits(x0, x1, y0, y1, z0, z1);
      EXPECT_NEAR(5, z0, 1e-6);
      if (std::abs(x0 - 10) < 1e-6 && std::abs(x1 - 10) < 1e-6 && std::abs(y1 - y0 - 20) < 1e-6) ++lines;
    }
    EXPECT_EQ(1, lines);
    EXPECT_EQ(4, edges.Size());
    for (ZOVEdge* e : edges) e->Release();
  }
  ZOVListValZOVISpecObject_var objects;
  objects.Append(former);
  ZOVISpecObject_var rounded = Fillet(objects, 2.0, 2);
  ASSERT_EQ("", padfix::UpdateFailure(rounded).key);
  // After the first fillet, which rounds the base's outer top edge at 1.
  EXPECT_NEAR(4000 + 20 * A(2) - 20 * A(1), padfix::Volume(padfix::BodyOut(rounded)), 1e-3);
  // Following the one meeting line, its edges sorted along it: the same round.
  for (int propagation : {4, 7}) {
    SCOPED_TRACE(propagation);
    EXPECT_EQ(S_OK, Edit(rounded)->SetPropagation(propagation));
    ASSERT_EQ("", padfix::UpdateFailure(rounded).key);
    EXPECT_NEAR(4000 + 20 * A(2) - 20 * A(1), padfix::Volume(padfix::BodyOut(rounded)), 1e-3);
  }

  // Removal: out of the attribute and of the fillet's children; a second call finds none.
  EXPECT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->RemoveBrepIntersection());
  EXPECT_TRUE(Held(fillet) == NULL_var);
  EXPECT_TRUE(former->GetFather() == NULL_var);
  EXPECT_EQ(E_FAIL, ZOVIPrtEdgeFillet_var(fillet.get())->RemoveBrepIntersection());
}

// An edge whose two faces one feature made, or a face, gives no intersection edge: "PrtFilletInp39",
// the held one kept.
TEST_F(FilletIntersection, AnEdgeOfOneFeatureGivesNoIntersectionEdge) {
  ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVISpecObject_var held;
  ASSERT_EQ("", Featurize(fillet, 8, Select(_boss, {{10, 10, 5}})[1], held));
  const ZOVISpecObject_var refused[] = {Select(_boss, {{20, 10, 0}})[1], Select(_boss, {{10, 10, 15}})[1],
                                        Select(_boss, {{15, 10, 5}}, 2)[1]};
  for (const ZOVISpecObject_var& selection : refused) {
    ZOVISpecObject_var made;
    EXPECT_EQ("PrtFilletInp39", Featurize(fillet, 8, selection, made));
    EXPECT_TRUE(made == NULL_var);
    EXPECT_TRUE(Held(fillet) == held);
    EXPECT_TRUE(held->GetFather() == fillet);
  }
}

}  // namespace
