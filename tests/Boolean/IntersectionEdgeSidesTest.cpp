// The sides of an edge of a boolean's result: which operand makes each face beside it, asked of the
// boolean's operands at the edge and of the faces' contributions.
#include <cmath>

#include "BooleanFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIFeaturize.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMmrApplicativeOperands.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVPrtTopologyServices.h"

using boolfix::BooleanPart;

namespace {

// The edge of the body between the two points; null when there is none.
ZOVEdge* EdgeBetween(ZOVBody* iBody, const ZOVMathPoint& a, const ZOVMathPoint& b) {
  for (int i = 1; iBody && i <= iBody->GetNbCells(1); ++i) {
    ZOVCell* e = iBody->GetCell(1, i);
    ZOVListPtrZOVCell ends;
    e->GetBorderCells(ends);
    if (ends.Size() != 2) continue;
    const ZOVMathPoint p = static_cast<ZOVVertex*>(ends[1])->GetMathPoint();
    const ZOVMathPoint q = static_cast<ZOVVertex*>(ends[2])->GetMathPoint();
    if ((p.DistanceTo(a) < 1e-6 && q.DistanceTo(b) < 1e-6) || (p.DistanceTo(b) < 1e-6 && q.DistanceTo(a) < 1e-6))
      return static_cast<ZOVEdge*>(e);
  }
  return nullptr;
}

// 'x' for a face in a plane x = const, 'y', 'z' likewise; '?' otherwise.
char PlaneOf(ZOVCell* iFace) {
  ZOVMathBox box;
  iFace->GetBoundingBox(box);
  double lo[3], hi[3];
  box.GetLimits(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
  for (int k = 0; k < 3; ++k)
    if (std::fabs(hi[k] - lo[k]) < 1e-6) return "xyz"[k];
  return '?';
}

struct AddScene : boolfix::Scene {
  // A + B with B = A + (5,5,5), then a small pad after the boolean in PartBody.
  void Build() {
    TwoCubes();
    _add = Make(strAdd, _bodyB);
    ASSERT_TRUE(_add != NULL_var);
    ASSERT_EQ("", Update(_add));
    ASSERT_EQ(S_OK, Part()->SetCurrentFeature(_add.get()));
    _after = Cube(1, 1);
    ASSERT_EQ("", Update(_after));
    _result = padfix::BodyOut(_add);
    ASSERT_NE(nullptr, _result);
    ZOVIMmrApplicativeOperands_var operands(_add.get());
    ZOVListValZOVISpecObject_var first, second;
    ASSERT_TRUE(operands != NULL_var);
    ASSERT_EQ(S_OK, operands->GetOperandsByRole(first, second));
    ASSERT_TRUE(first.Size() == 1 && second.Size() == 1);
    _first = first[1];
    _second = second[1];
  }
  ZOVIBRepAccess_var Access(ZOVCell* iCell) { return ZOVBRepDecode(iCell, _add.get()); }

  ZOVISpecObject_var _add, _after, _first, _second;
  ZOVBody* _result = nullptr;
};

}  // namespace

TEST_F(BooleanPart, TheOperandsAtAnEdgeAreThoseMakingTheFacesBesideIt) {
  AddScene s;
  s.Build();
  ZOVIMmrApplicativeOperands_var operands(s._add.get());
  ASSERT_TRUE(operands != NULL_var);
  // x = 5 between z = 10 of A and the side x = 5 of B; the bottom front edge of A; a top edge of B.
  struct Case {
    const char* what;
    ZOVMathPoint a, b;
    int firstCount, secondCount;
  };
  const Case cases[] = {
      {"between A and B", ZOVMathPoint(5, 5, 10), ZOVMathPoint(5, 10, 10), 1, 1},
      {"on A only", ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0), 1, 0},
      {"on B only", ZOVMathPoint(5, 15, 15), ZOVMathPoint(15, 15, 15), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVEdge* edge = EdgeBetween(s._result, c.a, c.b);
    ASSERT_NE(nullptr, edge);
    ZOVIBRepAccess_var access = s.Access(edge);
    ASSERT_TRUE(access != NULL_var);
    for (int mode : {MfIE_Current, MfIE_Own}) {
      ZOVListValZOVISpecObject_var first, second;
      EXPECT_EQ(S_OK, operands->GetEdgeOperandsByRole(access, MfFeaturizeIntersection, mode, first, second));
      ASSERT_EQ(c.firstCount, first.Size());
      ASSERT_EQ(c.secondCount, second.Size());
      if (c.firstCount) {
        EXPECT_TRUE(first[1] == s._first);
      }
      if (c.secondCount) {
        EXPECT_TRUE(second[1] == s._second);
      }
    }
    // Without an intersection mode every operand by role is listed.
    ZOVListValZOVISpecObject_var first, second;
    EXPECT_EQ(S_OK, operands->GetEdgeOperandsByRole(access, 0, MfIE_Current, first, second));
    EXPECT_EQ(1, first.Size());
    EXPECT_EQ(1, second.Size());
  }
  ZOVListValZOVISpecObject_var first, second;
  EXPECT_EQ(E_INVALIDARG, operands->GetEdgeOperandsByRole(ZOVIBRepAccess_var(), MfFeaturizeIntersection,
                                                          MfIE_Current, first, second));
}

TEST_F(BooleanPart, AFaceReportsTheContributionsOfTheBodyItComesFrom) {
  AddScene s;
  s.Build();
  // The bottom of A and the top of B, in the boolean's result.
  ZOVFace* bottomA = padfix::NearestFace(s._result, ZOVMathPoint(5, 5, 0));
  ZOVFace* topB = padfix::NearestFace(s._result, ZOVMathPoint(10, 10, 15));
  ASSERT_TRUE(bottomA && topB);
  ZOVIBRepAccess_var a = s.Access(bottomA), b = s.Access(topB);
  ASSERT_TRUE(a != NULL_var && b != NULL_var);
  // A's face comes from A's pad and the first operand, B's from the second operand only.
  ZOVListValZOVUnicodeString names;
  EXPECT_GT(a->GetContributions(s._a, names), 0);
  const int fromPad = names.Size();
  EXPECT_EQ(0, a->GetContributions(s._a, names)) << "each name once";
  names.RemoveAll();
  EXPECT_GE(a->GetContributions(s._first, names), fromPad);
  const int before = names.Size();
  EXPECT_EQ(0, a->GetContributions(s._second, names));
  EXPECT_EQ(0, a->GetContributions(s._bodyB, names));
  EXPECT_EQ(before, names.Size());
  names.RemoveAll();
  EXPECT_GT(b->GetContributions(s._second, names), 0);
  names.RemoveAll();
  EXPECT_EQ(0, b->GetContributions(s._a, names));
  EXPECT_EQ(0, b->GetContributions(s._first, names));
  EXPECT_EQ(0, b->GetContributions(ZOVISpecObject_var(), names));
  EXPECT_EQ(0, names.Size());
}

TEST_F(BooleanPart, TheFacesOfOneSideOfAnIntersectionEdgeAreThoseOfTheOtherOperand) {
  AddScene s;
  s.Build();
  ZOVIShapeInOutAccess_var io(s._after.get());
  ASSERT_TRUE(io != NULL_var);
  ASSERT_TRUE(io->GetFeatureInOnCurrentContext() != NULL_var);
  ZOVListValZOVISpecObject_var one, other;
  one.Append(s._add);
  other.Append(s._second);
  ZOVISpecObject_var made = CreateIntersectionEdge(one, other);
  ZOVIMfIntersectionEdge_var inter(made.get());
  ASSERT_TRUE(inter != NULL_var);
  ZOVEdge* cell = EdgeBetween(s._result, ZOVMathPoint(5, 5, 10), ZOVMathPoint(5, 10, 10));
  ASSERT_NE(nullptr, cell);
  ZOVEdge_var edge(cell);
  ZOVListPtrZOVCell beside;
  cell->GetBoundedCells(beside);
  ASSERT_EQ(2, beside.Size());
  // Side 1 keeps the second operands' faces (B's side x = 5), side 2 the first's (A's top z = 10).
  struct Case {
    int side;
    int count;
    char plane;
  };
  for (const Case& c : {Case{1, 1, 'x'}, Case{2, 1, 'z'}, Case{3, 0, '?'}, Case{0, 0, '?'}}) {
    SCOPED_TRACE(c.side);
    ZOVListPtrZOVCell faces = GetFaces(s._after, inter, edge, beside, c.side);
    ASSERT_EQ(c.count, faces.Size());
    if (c.count) {
      EXPECT_EQ(c.plane, PlaneOf(faces[1]));
    }
  }
  // An intersection edge with two first operands, or none at all: no face.
  ZOVListValZOVISpecObject_var two;
  two.Append(s._add);
  two.Append(s._add);
  ZOVIMfIntersectionEdge_var twice(CreateIntersectionEdge(two, other).get());
  EXPECT_EQ(0, GetFaces(s._after, twice, edge, beside, 1).Size());
  ZOVIMfIntersectionEdge_var none;
  EXPECT_EQ(0, GetFaces(s._after, none, edge, beside, 1).Size());
}
