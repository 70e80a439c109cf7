// Operators on curves and faces used by fillets: the clean-curve operator, the face propagation and
// the lay-down of a curve on a support, by projection where it lies off it, and the border sorting.
#include <memory>

#include "TopoTestTools.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopCleanCurve.h"
#include "ZOVTopData.h"
#include "ZOVTopLayDown.h"
#include "ZOVTopSkinBorderSorting.h"

using namespace topotest;

namespace {
double TotalLength(const ZOVBody* iBody) {
  double length = 0.0;
  // Adds up all edges, so the total does not depend on how a wire is split into them.
  for (ZOVEdge* e : Edges(iBody)) length += e->GetLength();
  return length;
}
bool Listed(const ZOVTopOperator& iOp, const char* iWord) {
  // Matches a part of the text, so an entry may carry a value after its name.
  for (const ZOVUnicodeString& u : iOp.GetUnhonouredOptions())
    if (u.str().find(iWord) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(CleanCurve, TangentRunsBecomeOneEdgeAndSmallEdgesGo) {
  struct Case {
    const char* name;
    std::vector<Seg> segments;
    int merge;
    // Edges left after the run. The 2 micron segment, 0.002 mm, is under the 0.005 length
    // tolerance and goes, so three segments become one; a right-angled corner is kept even with
    // merging on.
    int edges;
    double length;
  };
  const Case cases[] = {
      {"two segments in line", {{0, 0, 5, 0}, {5, 0, 10, 0}}, 1, 1, 10},
      {"a corner", {{0, 0, 5, 0}, {5, 0, 5, 5}}, 1, 2, 10},
      {"a small edge in a line", {{0, 0, 5, 0}, {5, 0, 5.002, 0}, {5.002, 0, 10, 0}}, 1, 1, 10},
      {"a tangent run then a corner", {{0, 0, 3, 0}, {3, 0, 6, 0}, {6, 0, 6, 4}}, 1, 2, 10},
      {"without merging", {{0, 0, 5, 0}, {5, 0, 10, 0}}, 0, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    ZOVBody* wire = Wires(f, {c.segments});
    ZOVRoxJournalList journal;
    ZOVTopData td{nullptr, &journal};
    std::unique_ptr<ZOVTopCleanCurve> op(ZOVCreateTopCleanCrvOperator(f, &td, wire));
    ASSERT_NE(nullptr, op);
    op->SetMergeMode(c.merge);
    op->SetLengthTolerance(0.005);
    op->SetAngleTolerance(0.5);
    // RunErrorName runs the operator itself and gives an empty string when no error came, so there
    // is no separate call to Run.
    ASSERT_EQ("", RunErrorName(op.get()));
    ZOVBody* result = op->GetResult();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(c.edges, result->GetNbCells(1));
    EXPECT_EQ(1, result->GetNbDomains());
    // The bound is tighter than the small edge: dropping 0.002 mm without closing the gap would
    // give 9.998 and fail.
    EXPECT_NEAR(c.length, TotalLength(result), 1e-3);
    // Joined edges are journaled from the edges they replace; kept ones are not.
    EXPECT_EQ(c.edges < int(c.segments.size()), journal.GetNbEntries() > 0);
    EXPECT_FALSE(op->HasUnhonouredOptions());
  }
}

TEST(CleanCurve, CurvatureContinuityAndCorrectionAreListedNotHonoured) {
  Factory f;
  std::unique_ptr<ZOVTopCleanCurve> op(ZOVCreateTopCleanCrvOperator(f, nullptr, Wires(f, {{{0, 0, 5, 0}, {5, 0, 10, 0}}})));
  op->SetCorrectionMode(1);
  op->SetContinuity(2);
  op->SetCurvatureRatio(0.01);
  op->Run();
  // The merge mode is not set here, yet the two segments in line become one: merging is the
  // default, and the three unhonoured settings do not stop it.
  EXPECT_EQ(1, op->GetResult()->GetNbCells(1));
  EXPECT_EQ(3, op->GetUnhonouredOptions().Size());
  for (const char* word : {"CorrectionMode", "Continuity=2", "CurvatureRatio"}) EXPECT_TRUE(Listed(*op, word)) << word;
  // A null body is turned down at creation with a null operator, whereas a solid gets an operator
  // and is refused only when it runs.
  EXPECT_EQ(nullptr, ZOVCreateTopCleanCrvOperator(f, nullptr, nullptr));
  std::unique_ptr<ZOVTopCleanCurve> solid(ZOVCreateTopCleanCrvOperator(f, nullptr, Box(f, 0, 0, 0, 1, 1, 1)));
  EXPECT_EQ("TopOpInNullInput_ERR_7001", RunErrorName(solid.get()));
}

TEST(PropagationFace, TangentFacesAreReachedFromTheGivenOnes) {
  Factory f;
  ZOVBody* body = FilletedBox(f, 2.0);
  struct Case {
    const char* name;
    std::vector<double> at;
    // From the side, the walk crosses the tangent round to the side beyond it: 3 faces. The top
    // meets its neighbours at an angle, so it stays alone.
    int faces;
  };
  const Case cases[] = {{"the side next to the round", {10, 8, 2.5}, 3}, {"the top", {5, 10, 5}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVFace seeds;
    seeds.Append(FaceNear(body, c.at[0], c.at[1], c.at[2]));
    std::unique_ptr<ZOVPropagationFace> op(ZOVCreatePropagationFace(f, nullptr, body, seeds));
    op->Run();
    ZOVListPtrZOVFace reached;
    op->GetResult(reached);
    ASSERT_EQ(c.faces, reached.Size());
    // The given face comes first in the result, as the same cell and not a copy.
    EXPECT_EQ(seeds[1], reached[1]);
  }
  ZOVListPtrZOVFace foreign;
  foreign.Append(FaceNear(Box(f, 0, 0, 0, 1, 1, 1), 0.5, 0.5, 1));
  // A face of another body is accepted at creation; the error comes from the run.
  std::unique_ptr<ZOVPropagationFace> refused(ZOVCreatePropagationFace(f, nullptr, body, foreign));
  EXPECT_EQ("TopOpInNullInput_ERR_7001", RunErrorName(refused.get()));
}

TEST(LayDownOperator, ACurveOffTheSupportIsProjectedOntoIt) {
  Factory f;
  // The line y = 5 at z = 0, under a box whose bottom face is at z = 2.
  ZOVBody* line = Wires(f, {{{0, 5, 10, 5}}});
  ZOVBody* support = Box(f, -1, 0, 2, 11, 10, 12);
  struct Case {
    int projection;
    int diagnostic;
  };
  for (const Case& c : {Case{0, 301}, Case{1, 304}}) {
    SCOPED_TRACE(c.projection);
    ZOVRoxJournalList journal;
    ZOVTopData td{nullptr, &journal};
    ZOVLayDownOperator op(f, &td, line, support, c.projection);
    // 301 is also the value before the run, so the code tells something about the curve only after
    // Run.
    EXPECT_EQ(301, op.GetDiagnostic());
    op.Run();
    EXPECT_EQ(c.diagnostic, op.GetDiagnostic());
    if (!c.projection) {
      EXPECT_EQ(nullptr, op.GetResult());
      // With projection off there is no body to measure, and the checks below apply only to the
      // projected curve.
      continue;
    }
    ZOVBody* laid = op.GetResult();
    ASSERT_NE(nullptr, laid);
    ASSERT_EQ(1, laid->GetNbCells(1));
    // The line is parallel to the bottom face, so projecting it keeps its 10 mm.
    EXPECT_NEAR(10.0, TotalLength(laid), 1e-6);
    for (ZOVEdge* e : Edges(laid)) {
      ZOVVertex *a = nullptr, *b = nullptr;
      e->GetVertices(a, b);
      for (ZOVVertex* v : {a, b}) {
        // Each end moves from z = 0 to the face at z = 2 and keeps y = 5: the move is along the
        // face's normal.
        EXPECT_NEAR(2.0, v->GetMathPoint().GetZ(), 1e-6);
        EXPECT_NEAR(5.0, v->GetMathPoint().GetY(), 1e-6);
      }
    }
    EXPECT_GT(journal.GetNbEntries(), 0);
  }
  // A curve already on the support is laid as it is.
  ZOVLayDownOperator on(f, nullptr, Wires(f, {{{0, 5, 10, 5}}}), Box(f, -1, 0, 0, 11, 10, 10), 1);
  on.Run();
  // 302 and not 304, although projection is allowed: it is used only when the curve lies off the
  // support.
  EXPECT_EQ(302, on.GetDiagnostic());
}

// Border edges in chain order: an open chain from its end given first, a closed loop, and the sets
// that do not sort (an edge off the faces, a branching border).
TEST(SkinBorderSorting, EdgesComeInChainOrder) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  ZOVEdge* front = EdgeNear(box, 5, 0, 10);
  ZOVEdge* right = EdgeNear(box, 10, 5, 10);
  ZOVEdge* back = EdgeNear(box, 5, 10, 10);
  ZOVEdge* left = EdgeNear(box, 0, 5, 10);
  // Meets front and right at the vertex (10, 0, 10), which makes three edges at one point, and
  // does not bound the top face.
  ZOVEdge* upright = EdgeNear(box, 10, 0, 5);
  ZOVFace* top = FaceNear(box, 5, 5, 10);
  struct Case {
    const char* name;
    std::vector<ZOVEdge*> edges;
    // Whether the top is passed as the face the edges must bound. Without it the face list is
    // empty, so the branching case fails for its branching alone.
    bool onTop;
    std::vector<ZOVEdge*> sorted;  // empty: no sorted result
  };
  const Case cases[] = {
      {"an open chain", {back, front, right}, true, {back, right, front}},
      {"a closed loop", {back, left, front, right}, true, {back, left, front, right}},
      {"an edge off the faces", {front, upright}, true, {}},
      {"a branching border", {front, right, upright}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVCell edges;
    for (ZOVEdge* e : c.edges) edges.Append(e);
    ZOVListPtrZOVFace faces;
    if (c.onTop) faces.Append(top);
    std::unique_ptr<ZOVTopSkinBorderSorting> op(ZOVCreateSkinBorderSorting(f, nullptr, box, edges, faces, ZOVListPtrZOVFace()));
    ASSERT_NE(nullptr, op);
    // Edges that cannot be put in order are no error: Run returns, the flag is 0 and the list is
    // empty. Having no edges at all is an error, as checked at the end.
    op->Run();
    ZOVListPtrZOVCell sorted;
    op->GetSortedEdges(sorted);
    EXPECT_EQ(c.sorted.empty() ? 0 : 1, op->HasSortedEdges());
    // Stops the test on a wrong size before the loop below indexes the list.
    ASSERT_EQ(static_cast<int>(c.sorted.size()), sorted.Size());
    for (size_t i = 0; i < c.sorted.size(); ++i) {
      // Consecutive edges meet; the loop's direction is the modeller's, the chain's is fixed.
      if (c.edges.size() == 4) {
        ZOVListPtrZOVCell a, b;
        sorted[i + 1]->GetBorderCells(a);
        // The list counts from 1 and the index wraps: at i = 3, (3 + 1) % 4 + 1 = 1, so the last
        // edge is checked against the first and the loop must close.
        sorted[(i + 1) % sorted.Size() + 1]->GetBorderCells(b);
        bool meet = false;
        for (ZOVCell* v : a)
          for (ZOVCell* w : b) meet = meet || v->IsSameCell(w);
        EXPECT_TRUE(meet);
      } else {
        // An open chain has one expected order, starting from the end given first: back, right,
        // front, though front was given before right.
        EXPECT_EQ(c.sorted[i], sorted[static_cast<int>(i) + 1]);
      }
    }
  }
  std::unique_ptr<ZOVTopSkinBorderSorting> none(
      ZOVCreateSkinBorderSorting(f, nullptr, box, ZOVListPtrZOVCell(), ZOVListPtrZOVFace(), ZOVListPtrZOVFace()));
  EXPECT_EQ("TopOpInNullInput_ERR_7001", RunErrorName(none.get()));
  EXPECT_EQ(nullptr, ZOVCreateSkinBorderSorting(f, nullptr, nullptr, ZOVListPtrZOVCell(), ZOVListPtrZOVFace(), ZOVListPtrZOVFace()));
}
