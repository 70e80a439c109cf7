// Operators the topology services use: edge fillet, sharpness and propagation, distance, extremum,
// curve intersection, skin and split shell.
#include "TopoTestTools.h"
#include "ZOVDirBodyExtremum.h"
#include "ZOVDistanceMin.h"
#include "ZOVElementarySurface.h"
#include "ZOVIntersection.h"
#include "ZOVIntersectionCrvSur.h"
#include "ZOVLiveFaceOperators.h"
#include "ZOVTopSkin.h"
#include "ZOVTopSplitShell.h"

using namespace topotest;

namespace {
// Half a degree in radians, pi / 360.
const double kHalfDegree = 0.0087266463;

// Looks up the faces of the edge in the body and classifies the angle between them. An edge
// without exactly two faces gives -2, which keeps that case apart from the -1 that
// ZOVTopEdgeSharpness itself answers.
int Sharpness(const ZOVBody* b, ZOVEdge* e) {
  ZOVListPtrZOVFace faces;
  ZOVTopEdgeFaces(b, e, faces);
  if (faces.Size() != 2) return -2;
  return ZOVTopEdgeSharpness(e, faces[1], faces[2], kHalfDegree);
}
}  // namespace

TEST(TopEdgeFillet, RoundsAnEdgeAndJournalsIt) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVListPtrZOVCell edges;
  edges.Append(EdgeNear(box, 10, 20, 2.5));
  ZOVRoxJournalList j;
  // The journal reaches the operator only through td, so the checks on j below depend on this
  // pairing.
  ZOVTopData td(nullptr, &j);
  std::unique_ptr<ZOVTopEdgeFillet> op(ZOVCreateTopEdgeFillet(f, &td, box, edges, 2.0));
  op->Run();
  ZOVBody* r = op->GetResult();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(NbFaces(r), 7);
  // Rounding a right-angled edge takes away a square of side 2 less a quarter disc of radius 2, an
  // area of 4 - pi, over the height 5: about 4.29 of the 1000.
  EXPECT_NEAR(Volume(r), 1000.0 - (4.0 - M_PI) * 5.0, 1e-6);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
  // The fillet face lies on a cylinder of radius 2, created from the filleted edge.
  ZOVFace* round = FaceNear(r, 10 - 2 + std::sqrt(2.0), 20 - 2 + std::sqrt(2.0), 2.5);
  // The lookup point is the middle of the round: the axis stands at (8, 18), and 2 at 45 degrees
  // adds sqrt(2) to each coordinate, giving (9.414, 19.414).
  ZOVCylinder* cyl = dynamic_cast<ZOVCylinder*>(round->GetSurface());
  ASSERT_NE(cyl, nullptr);
  EXPECT_TRUE(cyl->IsATypeOf(ZOVCylinderType));
  EXPECT_NEAR(cyl->GetRadius(), 2.0, 1e-9);
  bool created = false;
  // The creation entry for the round must name the filleted edge among its first objects. Lists
  // count from 1, so a position above 0 means the edge was found.
  for (ZOVRoxJournalItem* i : Items(j, ZOVRoxCreation))
    if (i->GetConstructedObject() == round) created = i->GetFirstObjs()->Locate(edges[1]) > 0;
  EXPECT_TRUE(created);
  // The sizes are added so that either kind of entry satisfies the check; the test does not fix
  // which one the operator writes for the old faces.
  EXPECT_EQ(Items(j, ZOVRoxDeletion).size() + Items(j, ZOVRoxModification).size() > 0, true);
}

TEST(TopEdgeFillet, RefusesBadInput) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVBody* other = Box(f, 50, 0, 0, 60, 10, 10);
  struct Case {
    ZOVCell* edge;
    double radius;
    const char* error;
  } cases[] = {
      {EdgeNear(box, 10, 20, 2.5), 0.0, "TopOpInNullInput"},
      {EdgeNear(other, 60, 10, 5), 1.0, "TopOpInNullInput"},      // not an edge of the body
      {EdgeNear(box, 10, 20, 2.5), 50.0, "TopOpIntModellerFailure"},  // far too big
  };
  // Each case gets its own operator, so a failed run cannot affect the next one. The input error
  // is expected from Run, not from the creation call.
  for (const Case& c : cases) {
    ZOVListPtrZOVCell edges;
    edges.Append(c.edge);
    std::unique_ptr<ZOVTopEdgeFillet> op(ZOVCreateTopEdgeFillet(f, nullptr, box, edges, c.radius));
    try {
      op->Run();
      ADD_FAILURE() << "no error for radius " << c.radius;
    } catch (ZOVOperatorError* e) {
      // Errors are thrown as pointers. The message id is read before Flush, after which the error
      // is not touched again.
      EXPECT_STREQ(e->GetMsgId(), c.error);
      e->Flush();
    }
    EXPECT_EQ(op->GetResult(), nullptr);
  }
}

TEST(TopPropagation, SharpnessOfBoxAndTangentEdges) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  // The bottom edge of the side y = 0 joins two planes at a right angle, which is answered with 1
  // for sharp; 0 stands for tangent.
  EXPECT_EQ(Sharpness(box, EdgeNear(box, 5, 0, 0)), 1);
  ZOVBody* r = FilletedBox(f);
  // The edge between the front plane (y = 20) and the fillet's cylinder is tangent.
  ZOVEdge* tangent = EdgeNear(r, 8, 20, 2.5);
  EXPECT_EQ(Sharpness(r, tangent), 0);
  // The arc on top, between the cylinder and the top plane, is sharp.
  EXPECT_EQ(Sharpness(r, EdgeNear(r, 8 + std::sqrt(2.0), 18 + std::sqrt(2.0), 5)), 1);
  // Faces the edge does not bound: no answer.
  EXPECT_EQ(ZOVTopEdgeSharpness(tangent, static_cast<ZOVFace*>(FaceNear(r, 5, 10, 0)),
                                static_cast<ZOVFace*>(FaceNear(r, 5, 10, 5)), kHalfDegree),
            -1);
}

// Runs the same seed with type 0, which keeps to the seed, and type 1, which walks on through
// tangent edges, then checks a limiting edge and a seed from another body.
TEST(TopPropagation, TangentChainOfAFilletedBox) {
  Factory f;
  ZOVBody* r = FilletedBox(f);
  ZOVEdge* topFront = EdgeNear(r, 4, 20, 5);
  ZOVListPtrZOVCell seeds;
  seeds.Append(topFront);
  for (int type = 0; type <= 1; ++type) {
    ZOVRoxJournalList j;
    ZOVTopData td(nullptr, &j);
    std::unique_ptr<ZOVTopPropagationEdge> op(ZOVCreatePropagationEdge(f, &td, r, seeds, type));
    op->Run();
    ZOVListPtrZOVCell out;
    op->GetResult(out);
    if (type == 0) {
      ASSERT_EQ(out.Size(), 1);
      continue;
    }
    // Top edge of the front face, the fillet's top arc, the top edge of the side face; the walk
    // stops at the sharp corners.
    ASSERT_EQ(out.Size(), 3);
    // The seed comes first in the result; the other two are only looked up, so their order is left
    // open.
    EXPECT_EQ(out[1], topFront);
    // The fillet shortens this edge to y from 0 to 18, which puts its middle at y = 9. In the same
    // way the front edge ends at x = 8 and was found at x = 4.
    EXPECT_TRUE(out.Locate(EdgeNear(r, 10, 9, 5)));
    EXPECT_TRUE(out.Locate(EdgeNear(r, 8 + std::sqrt(2.0), 18 + std::sqrt(2.0), 5)));
    // Propagation only selects cells, so nothing is written to the journal although one was
    // supplied.
    EXPECT_EQ(j.GetNbEntries(), 0);
  }
  // A limiting edge stops the chain before it.
  ZOVListPtrZOVCell limits, out;
  limits.Append(EdgeNear(r, 8 + std::sqrt(2.0), 18 + std::sqrt(2.0), 5));
  ZOVTopPropagateEdges(r, seeds, 1, out, &limits);
  // The limit is the fillet's arc, the first step away from the seed, so neither the arc nor the
  // side edge behind it is reached.
  EXPECT_EQ(out.Size(), 1);
  // No seed of the body: an input error.
  ZOVBody* box = Box(f, 0, 0, 0, 1, 1, 1);
  ZOVListPtrZOVCell foreign;
  foreign.Append(box->GetCell(1, 1));
  std::unique_ptr<ZOVTopPropagationEdge> op(ZOVCreatePropagationEdge(f, nullptr, r, foreign, 1));
  // The pointer is caught and flushed inside the statement, then an int is thrown in its place for
  // the macro to match. A run that throws nothing, or an error of another type, fails the test.
  EXPECT_THROW(
      {
        try {
          op->Run();
        } catch (ZOVTopOpInError* e) {
          e->Flush();
          throw 1;
        }
      },
      int);
}

TEST(TopPropagation, FacesThroughTangencyAndBoundaries) {
  Factory f;
  ZOVBody* r = FilletedBox(f);
  ZOVListPtrZOVCell front, faces;
  front.Append(FaceNear(r, 4, 20, 2.5));
  ZOVTopPropagateFaces(r, front, faces);
  EXPECT_EQ(faces.Size(), 3);  // front, fillet, side
  ZOVListPtrZOVCell boundary;
  ZOVTopBoundaryEdges(r, faces, boundary);
  // Each tangent edge is counted once for both of its faces, so the 12 lose 2 x 2 and leave 8.
  EXPECT_EQ(boundary.Size(), 8);  // 4 + 4 + 4 edges, the two tangent ones inside the set
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVListPtrZOVCell top, edges;
  top.Append(FaceNear(box, 5, 10, 5));
  ZOVTopBoundaryEdges(box, top, edges);
  EXPECT_EQ(edges.Size(), 4);
  ZOVListPtrZOVCell same;
  ZOVTopPropagateFaces(box, top, same);
  // All edges around the top of a plain box are sharp, so the propagation stays on the seed face.
  EXPECT_EQ(same.Size(), 1);
}

// The edge propagation of one start edge gives a body of the edges reached; the live-face selection
// gives the faces reached through smooth edges, those of a second body only when it holds them.
TEST(TopPropagation, OneEdgesPropagationBodyAndTheLiveFaces) {
  Factory f;
  ZOVBody* r = FilletedBox(f);
  ZOVEdge* topFront = EdgeNear(r, 4, 20, 5);
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    ZOVTopData td(nullptr, nullptr);
    std::unique_ptr<ZOVTopEdgePropagation> op(ZOVCreateTopEdgePropagation(f, &td, r, topFront));
    ASSERT_TRUE(op);
    op->SetOption(1, 1);
    // Option 2 carries the propagation type, with the same meaning as the type argument of the
    // test above: 0 gives one edge, 1 gives three.
    op->SetOption(2, type);
    op->Run();
    ZOVBody* reached = op->GetResult();
    ASSERT_TRUE(reached);
    ASSERT_EQ(type == 0 ? 1 : 3, reached->GetNbCells(1));
    // The result is a body of its own, so its edges are matched against those of r through
    // FindSameCell instead of comparing pointers.
    for (int i = 1; i <= reached->GetNbCells(1); ++i) EXPECT_TRUE(r->FindSameCell(reached->GetCell(1, i)));
  }
  // A null start edge is refused at creation with a null operator, so a caller has to test the
  // pointer before it calls Run.
  EXPECT_EQ(nullptr, ZOVCreateTopEdgePropagation(f, nullptr, r, nullptr));

  ZOVListPtrZOVCell front;
  front.Append(FaceNear(r, 4, 20, 2.5));
  const struct {
    const char* name;
    ZOVBody* second;
    int faces;
  } cases[] = {
      {"no second body", nullptr, 3},
      {"the body itself", r, 3},
      {"another body", Box(f, 0, 0, 0, 1, 1, 1), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVGMKorvaneSelectFaceOpe> select(
        ZOVCreateLiveSelectFaceOpe(nullptr, r, c.second, ZOVGMKorvaneSelectFaceTangentPropagation, front));
    ASSERT_TRUE(select);
    select->Run();
    ZOVListPtrZOVCell faces;
    select->GetFaceListResult(faces);
    EXPECT_EQ(c.faces, faces.Size());
  }
}

TEST(DistanceMin, NearestPointOfACurveWithinLimits) {
  Factory f;
  ZOVLine* line = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0));
  // The last two points project outside the segment, so its ends are the nearest points. From (-4,
  // 3, 0) to the origin the distance is sqrt(16 + 9) = 5, where an unlimited line would give 3;
  // from x = 12 it is 2 to the end at x = 10.
  struct Case {
    ZOVMathPoint from;
    double distance, x;
  } cases[] = {{ZOVMathPoint(5, 3, 0), 3.0, 5.0}, {ZOVMathPoint(-4, 3, 0), 5.0, 0.0}, {ZOVMathPoint(12, 0, 0), 2.0, 10.0}};
  for (const Case& c : cases) {
    ZOVPoint* p = f->CreateCartesianPoint(c.from);
    std::unique_ptr<ZOVDistanceMinPtCrv> op(ZOVCreateDistanceMin(f, nullptr, p, line));
    op->Run();
    EXPECT_NEAR(op->GetDistance(), c.distance, 1e-9);
    ASSERT_NE(op->GetPoint(), nullptr);
    EXPECT_NEAR(op->GetPoint()->GetMathPoint().GetX(), c.x, 1e-9);
    ZOVCrvParam t;
    ZOVCurve* onCurve = nullptr;
    EXPECT_EQ(op->GetPointOnCurve(t, onCurve), 1);
    EXPECT_EQ(onCurve, line);
    // The result point is an object in the factory, apart from the input point, so each is removed
    // separately before the next case.
    EXPECT_EQ(f->Remove(op->GetPoint()), S_OK);
    f->Remove(p);
  }
  EXPECT_EQ(ZOVCreateDistanceMin(f, nullptr, nullptr, line), nullptr);
}

TEST(TopTools, TheExactParameterBoxOfAFaceIsItsBoundsOnItsSurface) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVSurLimits exact;
  // A null face is answered with a failure code, not an exception.
  EXPECT_EQ(E_FAIL, ZOVTopTools::Get2DExactBoundingBox(nullptr, exact));
  double areas = 0.0;
  for (int i = 1; i <= box->GetNbCells(2); ++i) {
    ZOVFace* face = dynamic_cast<ZOVFace*>(box->GetCell(2, i));
    ASSERT_NE(nullptr, face);
    ASSERT_EQ(S_OK, ZOVTopTools::Get2DExactBoundingBox(face, exact));
    double u0, u1, v0, v1;
    exact.GetExtremities(u0, u1, v0, v1);
    // A plane's parameters are lengths: the box of a rectangle is its area.
    areas += (u1 - u0) * (v1 - v0);
  }
  // The six rectangles sum to 700. A box looser than its face would raise the sum, so one total
  // checks them all.
  EXPECT_NEAR(2 * (10 * 20 + 10 * 5 + 20 * 5), areas, 1e-6);
}

TEST(DirBodyExtremum, ExtentAlongADirection) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  // The direction is deliberately not of unit length. The far corner (10, 20) has the dot product
  // 30 with it, and the expected maximum of 30 / sqrt(2), about 21.21, shows that the value is a
  // length along the normalised direction.
  ZOVMathVector diag(1, 1, 0);
  double v[2];
  // Mode 0 gives the minimum and mode 1 the maximum, as the two values checked after the loop
  // show.
  for (int m = 0; m <= 1; ++m) {
    std::unique_ptr<ZOVDirBodyExtremumCoord> op(
        ZOVCreateDirBodyExtremumCoord(f, nullptr, box, diag, ZOVMathPoint(0, 0, 0), m));
    op->Run();
    v[m] = op->GetValue();
    ASSERT_NE(op->GetResult(), nullptr);
    EXPECT_EQ(f->Remove(op->GetResult()), S_OK);
  }
  EXPECT_NEAR(v[0], 0.0, 1e-6);
  EXPECT_NEAR(v[1], 30.0 / std::sqrt(2.0), 1e-6);
  // Reached at a corner the result is a point; reached along whole edges (the vertical edge at the
  // origin for the diagonal in the xy plane), those edges.
  const struct {
    ZOVMathVector direction;
    int mode, edges;
  } reached[] = {{ZOVMathVector(1, 1, 1), ZOVMin, 0}, {diag, ZOVMin, 1}, {ZOVMathVector(0, 0, 1), ZOVMin, 4},
                 {ZOVMathVector(0, 0, 1), ZOVMax, 4}, {ZOVMathVector(1, 0, 0), ZOVMax, 4}};
  // Along (1, 1, 1) only the origin corner is lowest, so there is no edge; along z or x a whole
  // face is reached and its four edges come back.
  for (const auto& c : reached) {
    std::unique_ptr<ZOVDirBodyExtremumCoord> op(
        ZOVCreateDirBodyExtremum(f, nullptr, box, c.direction, ZOVMathPoint(0, 0, 0), c.mode));
    op->Run();
    ASSERT_NE(op->GetResult(), nullptr);
    EXPECT_EQ(c.edges, op->GetResult()->GetNbCells(1));
    // Without edges the result must hold exactly one vertex; with edges the vertex count must be
    // anything but one.
    EXPECT_EQ(c.edges ? 0 : 1, op->GetResult()->GetNbCells(0) == 1 ? 1 : 0);
    EXPECT_EQ(f->Remove(op->GetResult()), S_OK);
  }
  std::unique_ptr<ZOVDirBodyExtremumCoord> bad(
      ZOVCreateDirBodyExtremumCoord(f, nullptr, box, ZOVMathVector(0, 0, 0), ZOVMathPoint(), ZOVMin));
  // A zero direction passes creation and is only rejected by Run, so the operator exists and the
  // call to Run is what has to be guarded.
  try {
    bad->Run();
    ADD_FAILURE();
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(e->GetId(), 7006);
    e->Flush();
  }
}

TEST(IntersectionCrvCrv, PointsOverlapsAndLimits) {
  Factory f;
  ZOVLine* a = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0));
  struct Case {
    ZOVMathPoint p0, p1;
    int points, curves;
  } cases[] = {
      {ZOVMathPoint(5, -5, 0), ZOVMathPoint(5, 5, 0), 1, 0},    // crossing
      {ZOVMathPoint(15, -5, 0), ZOVMathPoint(15, 5, 0), 0, 0},  // beyond the limits
      {ZOVMathPoint(4, 0, 0), ZOVMathPoint(20, 0, 0), 0, 1},    // overlap
      {ZOVMathPoint(0, 1, 0), ZOVMathPoint(10, 1, 0), 0, 0},    // parallel
  };
  for (const Case& c : cases) {
    ZOVLine* b = f->CreateLine(c.p0, c.p1);
    std::unique_ptr<ZOVIntersectionCrvCrv> op(ZOVCreateIntersection(f, nullptr, a, b));
    op->Run();
    EXPECT_EQ(op->GetNumberOfPoints(), c.points);
    EXPECT_EQ(op->GetNumberOfCurves(), c.curves);
    if (c.points) {
      ZOVMathPoint p;
      ZOVCrvParam t1, t2;
      ASSERT_EQ(op->GetPoint(1, p, t1, t2), S_OK);
      EXPECT_NEAR(p.GetX(), 5.0, 1e-9);
      // Parameters on a line are lengths from its start: the crossing at (5, 0, 0) lies 5 along
      // the first line, and also 5 along the second, which starts at y = -5.
      EXPECT_NEAR(t1.GetParam(), 5.0, 1e-9);
      EXPECT_NEAR(t2.GetParam(), 5.0, 1e-9);
    }
  }
  // Widening the limits of a curve changes what is found.
  ZOVLine* far = f->CreateLine(ZOVMathPoint(15, -5, 0), ZOVMathPoint(15, 5, 0));
  // This changes the curve itself, so it has to follow the table, whose second case relies on the
  // line ending at x = 10. With the wider limits the same crossing at x = 15 is found.
  a->SetLimits(ZOVCrvLimits(-100, 100));
  std::unique_ptr<ZOVIntersectionCrvCrv> op(ZOVCreateIntersection(f, nullptr, a, far));
  op->Run();
  EXPECT_EQ(op->GetNumberOfPoints(), 1);
}

// A curve crossing a plane within its own limits, or within limits the operator is given (either
// order), which may reach past the curve's own.
TEST(IntersectionCrvSur, PointsWithinTheCurvesLimitsOrThoseGiven) {
  Factory f;
  ZOVLine* line = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0));
  const struct {
    const char* name;
    double x;  // the plane x = ...
    bool limited;
    double from, to;
    int points;
  } cases[] = {
      {"within the curve", 5, false, 0, 0, 1},
      {"past the curve's end", 15, false, 0, 0, 0},
      {"past its end, within the limits given", 15, true, 20, 0, 1},
      {"within the curve, outside the limits given", 5, true, 6, 10, 0},
      {"within the limits given", 7, true, 10, 6, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(c.x, 0, 0), ZOVMathVector(1, 0, 0));
    std::unique_ptr<ZOVIntersectionCrvSur> op(ZOVCreateIntersection(f, nullptr, line, plane, 1));
    ASSERT_TRUE(op != nullptr);
    // Limits given here replace the curve's own instead of narrowing them: 20 to 0 finds the plane
    // at x = 15 beyond the line's end, while 6 to 10 loses the one at x = 5. They are set before
    // Run.
    if (c.limited) op->SetLimits(ZOVCrvLimits(c.from, c.to), 1);
    op->Run();
    ASSERT_EQ(c.points, op->GetNumberOfPoints());
    if (!c.points) continue;
    ZOVCrvParam t;
    ZOVSurParam uv;
    ASSERT_EQ(S_OK, op->GetParams(1, t, uv));
    // The line starts at the origin and runs along x, so the parameter of the crossing equals its
    // x coordinate.
    EXPECT_NEAR(c.x, t.GetParam(), 1e-9);
    EXPECT_NEAR(0.0, op->GetPoint(1)->GetMathPoint().DistanceTo(ZOVMathPoint(c.x, 0, 0)), 1e-9);
  }
}

TEST(TopSkinAndSplitShell, SidesOfAShellCutByAPlane) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVListPtrZOVCell faces;
  box->GetAllCells(faces, 2);
  ZOVBody* skin = RunAndTake(ZOVCreateTopSkin(f, nullptr, faces));
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GetNbDomains(), 1);
  // The skin's first face keeps the persistent tag of the box's first face, so a face can be
  // followed from one body to the other.
  EXPECT_EQ(skin->GetCell(2, 1)->GetPersistentTag(), box->GetCell(2, 1)->GetPersistentTag());
  EXPECT_NEAR(ZOVDynMassProperties3D(skin).GetWetArea(), 2 * (200 + 50 + 100), 1e-6);
  // Two faces that do not touch: two shells.
  ZOVListPtrZOVCell apart;
  apart.Append(FaceNear(box, 5, 10, 0));
  apart.Append(FaceNear(box, 5, 10, 5));
  // The bottom and the top share no edge, so they cannot be joined into one shell.
  EXPECT_EQ(RunAndTake(ZOVCreateTopSkin(f, nullptr, apart))->GetNbDomains(), 2);

  // The plane x = 4, normal +x: side 1 is x > 4.
  ZOVListPtrZOVCurve curves;
  // The square reaches from y = -10 to 30 and z = -10 to 10, past the box on every side, so it
  // cuts right through the skin.
  curves.Append(f->CreateLine(ZOVMathPoint(4, -10, -10), ZOVMathPoint(4, 30, -10)));
  curves.Append(f->CreateLine(ZOVMathPoint(4, 30, -10), ZOVMathPoint(4, 30, 10)));
  curves.Append(f->CreateLine(ZOVMathPoint(4, 30, 10), ZOVMathPoint(4, -10, 10)));
  curves.Append(f->CreateLine(ZOVMathPoint(4, -10, 10), ZOVMathPoint(4, -10, -10)));
  ZOVBody* square = RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
  ZOVBody* plane = Faces(f, {square});
  ASSERT_NE(plane, nullptr);
  ZOVMathDirection n = static_cast<ZOVFace*>(plane->GetCell(2, 1))->EvalNormal(ZOVSurParam(0, 0));
  // The part beyond x = 4 is 6 wide: 2 x (120 + 30) plus the end face of 100 gives 400; the other
  // part gives 300. Together they make the skin's 700, as a split shell gets no face over the cut.
  double expected[2] = {2 * (6 * 20 + 6 * 5) + 100, 2 * (4 * 20 + 4 * 5) + 100};
  // Sides are numbered by the plane's normal, so the expected areas are swapped when the face came
  // out pointing to -x.
  if (n.GetX() < 0) std::swap(expected[0], expected[1]);
  for (int side = 1; side <= 2; ++side) {
    ZOVRoxJournalList j;
    ZOVTopData td(nullptr, &j);
    std::unique_ptr<ZOVTopSplitShell> op(ZOVCreateTopSplitShell(f, &td, skin, plane, side, 1));
    op->Run();
    ZOVBody* r = op->GetResult();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(ZOVDynMassProperties3D(r).GetWetArea(), expected[side - 1], 1e-6);
    EXPECT_EQ(r->GetNbDomains(), 1);
    EXPECT_TRUE(op->HasUnhonouredOptions());
    // Either kind of entry will do: faces crossed by the plane may be journalled as modified or as
    // subdivided.
    EXPECT_GT(Items(j, ZOVRoxModification).size() + Items(j, ZOVRoxSubdivision).size(), 0u);
  }
  // Only sides 1 and 2 exist. Side 3 still yields an operator, and the error appears in Run.
  std::unique_ptr<ZOVTopSplitShell> bad(ZOVCreateTopSplitShell(f, nullptr, skin, plane, 3));
  try {
    bad->Run();
    ADD_FAILURE();
  } catch (ZOVTopOpInError* e) {
    e->Flush();
  }
}
