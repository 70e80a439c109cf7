// Bodies, domains, cells and geometry of a factory; tags; lifetimes; tolerances.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "GeoTestTools.h"
#include "ZOVIRoxContainer.h"
#include "ZOVToleranceServices.h"

using namespace geotest;

TEST(Topology, WireEdgesRunInOrderWithTheirOrientation) {
  Factory f;
  // The second segment is given against the travel: the wire runs it backwards.
  ZOVListPtrZOVCurve curves;
  // The travel is (0, 0) to (10, 0) to (10, 10) and back to (0, 0), a closed triangle.
  curves.Append(f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0)));
  curves.Append(f->CreateLine(ZOVMathPoint(10, 10, 0), ZOVMathPoint(10, 0, 0)));
  curves.Append(f->CreateLine(ZOVMathPoint(10, 10, 0), ZOVMathPoint(0, 0, 0)));
  ZOVBody* body = RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
  ASSERT_EQ(body->GetNbDomains(), 1);
  ZOVWire_var wire(body->GetDomain(1));
  ASSERT_NE(wire.get(), nullptr);
  EXPECT_TRUE(wire->IsClosed());
  ASSERT_EQ(wire->GetNbEdges(), 3);
  // Consecutive edges meet: the end of one (by its orientation) is the start of the next.
  for (int i = 1; i <= 3; ++i) {
    short o1 = 0, o2 = 0;
    ZOVEdge* e1 = wire->GetEdge(i, &o1);
    // The index wraps: 1 is followed by 2, 2 by 3 and 3 by 1, so the joint that closes the wire is
    // checked as well.
    ZOVEdge* e2 = wire->GetEdge(i % 3 + 1, &o2);
    // A positive orientation runs from vertex 0 to vertex 1, any other from 1 to 0. Comparing
    // pointers asks for more than equal positions: the two edges must share one vertex.
    ZOVVertex* end1 = e1->GetVertex(o1 > 0 ? 1 : 0);
    ZOVVertex* start2 = e2->GetVertex(o2 > 0 ? 0 : 1);
    EXPECT_EQ(end1, start2) << i;
  }
  // Both signs must occur, since an edge keeps the direction of its line and the wire records the
  // reversal. Had the second line been turned round instead, the set would hold a single value.
  std::set<short> orientations;
  for (int i = 1; i <= 3; ++i) {
    short o = 0;
    wire->GetEdge(i, &o);
    orientations.insert(o);
  }
  EXPECT_EQ(orientations, (std::set<short>{-1, 1}));
  // Edges are numbered from 1 to 3; an index outside that range gives null.
  EXPECT_EQ(wire->GetEdge(4), nullptr);
  EXPECT_EQ(wire->GetEdge(0), nullptr);
}

TEST(Topology, EdgeAndVertexGeometry) {
  Factory f;
  ZOVListPtrZOVCurve curves;
  // The ends differ by (3, 4, 0), which gives the length 5, the midpoint (2.5, 4) and the unit
  // direction (0.6, 0.8) expected below.
  curves.Append(f->CreateLine(ZOVMathPoint(1, 2, 3), ZOVMathPoint(4, 6, 3)));
  ZOVBody* body = RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
  ZOVEdge* e = static_cast<ZOVEdge*>(body->GetCell(1, 1));
  EXPECT_NEAR(e->GetLength(), 5.0, 1e-12);
  ZOVCrvParam p0, p1;
  e->GetVerticesParams(p0, p1);
  ZOVCrvParam mid;
  // The parameter is set as a fraction of the way from p0 to p1, so the test need not know the
  // range the edge uses.
  mid.SetParam(0.5, p0, p1);
  ZOVMathPoint m = e->EvalPoint(mid);
  EXPECT_NEAR(m.GetX(), 2.5, 1e-12);
  EXPECT_NEAR(m.GetY(), 4.0, 1e-12);
  // The derivative has length 1 and not 5: the line's parameter advances by length along it.
  ZOVMathVector t = e->EvalFirstDeriv(mid);
  EXPECT_NEAR(t.GetX(), 0.6, 1e-12);
  EXPECT_NEAR(t.GetY(), 0.8, 1e-12);
  ZOVVertex *a = nullptr, *b = nullptr;
  e->GetVertices(a, b);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->GetMathPoint(), ZOVMathPoint(1, 2, 3));
  ZOVCrvParam pa;
  // The start vertex, asked for its place on the edge, must agree with the first of the edge's own
  // parameters.
  EXPECT_EQ(a->GetParamOnEdge(e, pa), S_OK);
  EXPECT_NEAR(pa.GetParam(), p0.GetParam(), 1e-12);
  ZOVLine* line = dynamic_cast<ZOVLine*>(e->GetCurve());
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->GetDirection().GetY(), 0.8, 1e-12);
  EXPECT_EQ(line->GetFactory(), f.f.get());
  EXPECT_TRUE(line->IsATypeOf(ZOVCurveType));
  EXPECT_FALSE(line->IsATypeOf(ZOVSurfaceType));
}

TEST(Topology, SolidCellsDomainsNormalsAndShells) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  EXPECT_EQ(box->GetHighestDimension(), 3);
  ASSERT_EQ(box->GetNbDomains(), 1);
  // The way down from the body is domain, volume, shell, faces. A solid without cavities has one
  // domain at each of these levels.
  ZOVLump* lump = dynamic_cast<ZOVLump*>(box->GetDomain(1));
  ASSERT_NE(lump, nullptr);
  ZOVVolume* volume = lump->GetVolume();
  ASSERT_NE(volume, nullptr);
  ASSERT_EQ(volume->GetNbDomains(), 1);
  ZOVShell* shell = dynamic_cast<ZOVShell*>(volume->GetDomain(1));
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(shell->IsClosed());
  EXPECT_EQ(shell->GetNbFaces(), 6);
  ZOVListPtrZOVCell border;
  volume->GetBorderCells(border);
  EXPECT_EQ(border.Size(), 6);
  // Every face's oriented normal points out of the box.
  for (int i = 1; i <= 6; ++i) {
    ZOVFace* face = static_cast<ZOVFace*>(box->GetCell(2, i));
    ZOVSurLimits lim;
    face->GetLimits(lim);
    // The middle of the parameter limits lies inside the face, since the box's faces are
    // rectangles.
    ZOVSurParam uv = lim.GetLocalParam(0.5, 0.5);
    ZOVMathPoint p = face->EvalPoint(uv);
    ZOVMathDirection n = face->EvalNormal(uv);
    // A step of 0.1 along the normal must leave the box. Had the normal pointed inward, the point
    // would still be inside, as the box is 5 thick at its thinnest.
    ZOVMathPoint out = p + n * 0.1;
    ZOVMathBox inner(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 20, 5));
    EXPECT_FALSE(inner.IsContaining(out)) << i;
    short o = 0;
    EXPECT_EQ(ZOVTopTools::GetShell(box, face, o), shell);
    short so = 0;
    // The surface's normal may oppose the face's. The orientation returned here is the sign
    // between them, so the surface normal times that sign must equal the face normal.
    ZOVPlane* plane = dynamic_cast<ZOVPlane*>(face->GetSurface(&so));
    ASSERT_NE(plane, nullptr);
    ZOVMathDirection sn = plane->GetNormal();
    EXPECT_NEAR((sn * (double)so) * n, 1.0, 1e-9);
    ZOVMathPoint inside;
    EXPECT_EQ(face->GetInnerPoint(inside), S_OK);
  }
  // An edge bounds two faces; a vertex three edges.
  ZOVListPtrZOVCell around;
  box->GetCell(1, 1)->GetBoundedCells(around);
  EXPECT_EQ(around.Size(), 2);
  // The same list is used again, so it is emptied first to make the next size count the vertex's
  // edges alone.
  around.RemoveAll();
  box->GetCell(0, 1)->GetBoundedCells(around);
  EXPECT_EQ(around.Size(), 3);
}

// An empty body takes a shell of its own made face by face from other bodies' faces; once the body
// is read the shell is one of its domains, its faces the body's cells, and nothing more is taken.
TEST(Topology, AnOpenShellTakesFacesUntilItsBodyIsRead) {
  const struct Case {
    const char* name;
    int faces;     // of the box, taken in order
    bool closed;
  } cases[] = {{"three faces", 3, false}, {"every face", 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
    // The new body is made from a cell of the box and the factory, and starts without domains.
    ZOVBody* body = ZOVVebbTopTools::CreateBodyWithTheSameTypeOf(box->GetCell(2, 1), f, 1);
    ASSERT_NE(body, nullptr);
    ZOVShell* shell = body->CreateShell();
    ASSERT_NE(shell, nullptr);
    ASSERT_EQ(S_OK, body->AddDomain(shell));
    EXPECT_EQ(E_FAIL, body->AddDomain(shell));  // once
    double area = 0.0;
    for (int i = 1; i <= c.faces; ++i) {
      ZOVFace* face = static_cast<ZOVFace*>(box->GetCell(2, i));
      // The faces still belong to the box at this point; the area is summed from them so that it
      // can be compared with that of the shell's own faces later.
      ASSERT_EQ(S_OK, shell->AddCell(face)) << i;
      area += face->GetArea();
    }
    EXPECT_EQ(E_FAIL, shell->AddCell(box->GetCell(2, 1)));  // already there
    EXPECT_EQ(E_FAIL, shell->AddCell(box->GetCell(1, 1)));  // no face
    EXPECT_EQ(E_FAIL, shell->AddCell(nullptr));
    // A face from a second factory is refused even though it is a good face that the shell does
    // not hold yet.
    Factory other;
    EXPECT_EQ(E_FAIL, shell->AddCell(Box(other, 0, 0, 0, 1, 1, 1)->GetCell(2, 1)));
    // Read: the shell is the body's one domain, its faces the body's.
    ASSERT_EQ(1, body->GetNbDomains());
    // Asking for the number of domains, just above, is the read that ends the building phase, so
    // all the AddCell calls meant to succeed must come before it.
    EXPECT_EQ(shell, body->GetDomain(1));
    ASSERT_EQ(c.faces, shell->GetNbFaces());
    ASSERT_EQ(c.faces, body->GetNbCells(2));
    double shellArea = 0.0;
    for (int i = 1; i <= c.faces; ++i) {
      // The shell's faces are cells of the new body and no longer the box's, which is why GetBody
      // must give body here.
      EXPECT_TRUE(body->ContainsCell(shell->GetFace(i)));
      EXPECT_EQ(body, shell->GetFace(i)->GetBody());
      shellArea += shell->GetFace(i)->GetArea();
    }
    EXPECT_NEAR(area, shellArea, 1e-9);
    // Three of a box's six faces leave free edges, so that shell stays open; with all six it
    // closes.
    EXPECT_EQ(c.closed ? 1 : 0, shell->IsClosed());
    if (c.closed) {
      double x0, x1, y0, y1, z0, z1;
      body->GetBoundingBox().GetLimits(x0, x1, y0, y1, z0, z1);
      EXPECT_NEAR(10.0, x1 - x0, 1e-6);
      EXPECT_NEAR(20.0, y1 - y0, 1e-6);
      EXPECT_NEAR(5.0, z1 - z0, 1e-6);
    }
    // A read body takes nothing more.
    EXPECT_EQ(E_FAIL, shell->AddCell(box->GetCell(2, 6)));
    // In the three-face case face 6 had not been taken, so the refusal above comes from the read
    // and not from a duplicate. A new shell is refused as well.
    EXPECT_EQ(nullptr, body->CreateShell());
  }
  // A shell never added stays out of its body.
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 1, 1, 1);
  ZOVBody* body = f->CreateBody();
  ZOVShell* loose = body->CreateShell();
  // Adding the face succeeds, yet without AddDomain the shell does not become part of the body: no
  // domains, a highest dimension of -1, and no faces counted by the shell itself.
  ASSERT_EQ(S_OK, loose->AddCell(box->GetCell(2, 1), -1));
  EXPECT_EQ(0, body->GetNbDomains());
  EXPECT_EQ(-1, body->GetHighestDimension());
  EXPECT_EQ(0, loose->GetNbFaces());
}

TEST(Topology, CellsAreQueriedLikeInterfacesAndShareTheirBodysCount) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 1, 1, 1);
  ZOVCell* cell = box->GetCell(2, 1);
  // Cells hold no count of their own; a reference to a cell is added to the body's count, so the
  // body's number is what is watched.
  ULONG before = box->GetRefCount();
  {
    ZOVFace_var face(cell);  // a query
    ASSERT_NE(face.get(), nullptr);
    EXPECT_EQ(box->GetRefCount(), before + 1);
    // A query for the wrong class leaves the handle null, and it must take no reference, or the
    // count after the block would be too high.
    ZOVEdge_var notAnEdge(cell);
    EXPECT_EQ(notAnEdge.get(), nullptr);
    ZOVBaseUnknown* asFace = nullptr;
    EXPECT_EQ(cell->QueryInterface("ZOVFace", (void**)&asFace), S_OK);
    // QueryInterface adds a reference for its caller, and the raw pointer will not give it back by
    // itself.
    asFace->Release();
  }
  EXPECT_EQ(box->GetRefCount(), before);
  EXPECT_STREQ(cell->IsA(), "ZOVFace");
  EXPECT_TRUE(cell->IsAKindOf("ZOVCell"));
}

TEST(Topology, HeldCellKeepsItsBodyAfterRemoval) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 2, 3, 4);
  // The handle must be taken before the removal, as it is what keeps the body alive once the
  // factory lets go of it.
  ZOVFace_var face(box->GetCell(2, 1));
  unsigned tag = face->GetPersistentTag();
  EXPECT_EQ(f->Remove(box), S_OK);
  EXPECT_FALSE(f->Contains(box));
  // Removing twice fails: the factory no longer holds the body, although the body still exists.
  EXPECT_EQ(f->Remove(box), E_FAIL);
  // The body lives while the face is held.
  EXPECT_EQ(face->GetBody(), box);
  EXPECT_EQ(face->GetPersistentTag(), tag);
  EXPECT_GT(face->GetArea(), 0.0);
}

TEST(Topology, ObjectsOutliveTheirFactory) {
  // Declared outside the block, the handle survives the factory, which is destroyed at the closing
  // brace. The body then reports a null factory but keeps its geometry and cells.
  ZOVBody_var body;
  {
    Factory f;
    body = Box(f, 0, 0, 0, 1, 1, 1);
  }
  EXPECT_EQ(body->GetFactory(), nullptr);
  EXPECT_NEAR(Volume(body), 1.0, 1e-12);
  EXPECT_EQ(body->GetNbCells(2), 6);
}

TEST(Topology, TagsAreUniqueAndFoundAgain) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 1, 1, 1);
  // The set starts with the body's own tag, so a cell sharing it would be caught too. The
  // insertion reports false in second for a tag already present.
  std::set<unsigned> tags{box->GetPersistentTag()};
  for (int dim = 0; dim <= 3; ++dim)
    for (int i = 1; i <= box->GetNbCells(dim); ++i) {
      ZOVCell* c = box->GetCell(dim, i);
      EXPECT_TRUE(tags.insert(c->GetPersistentTag()).second);
      // The lookup must give the same object, both from the body and from the factory.
      EXPECT_EQ(box->FindCellFromTag(c->GetPersistentTag()), c);
      EXPECT_EQ(f->FindObjectFromTag(c->GetPersistentTag()), c);
    }
  EXPECT_EQ(f->FindObjectFromTag(box->GetPersistentTag()), box);
  EXPECT_EQ(f->FindObjectFromTag(0), nullptr);
}

// A body's cell index, dropped once the factory's indexes pass their budget, is made again when
// asked for: the same cells at the same positions, found again by tag and by shape (a face's edges),
// for bodies of a chain of cuts and for one extending another by a solid apart.
TEST(Topology, ADroppedCellIndexGivesTheSameCellsAtTheSamePositions) {
  // The budget is set through static calls and so outlasts this test's factory. The destructor
  // puts the defaults back even when an ASSERT leaves the test early.
  struct Budget {
    Budget() { ZOVGeoFactory::SetCellIndexBudget(0, 1); }
    ~Budget() { ZOVGeoFactory::SetCellIndexBudget(); }
  } budget;
  Factory f;
  auto combine = [&](ZOVDynBooleanType iType, ZOVBody* iBody, ZOVBody* iTool) {
    ZOVTopData td(nullptr, nullptr);
    return RunAndTake(ZOVCreateDynBoolean(f, &td, iType, iBody, iTool));
  };
  std::vector<ZOVBody*> chain{Box(f, 0, 0, 0, 100, 20, 10)};
  // Each tool spans x from 5 + 15k to 10 + 15k, y from 5 to 15 and z from 5 to 20. It sticks out
  // of the top, so it cuts a pocket 5 deep, and neighbouring pockets stay 10 apart.
  for (int k = 0; k < 6; ++k) chain.push_back(combine(ZOVBooleanRemoval, chain.back(), Box(f, 5 + 15 * k, 5, 5, 10 + 15 * k, 15, 20)));
  chain.push_back(combine(ZOVBooleanUnion, chain.back(), Box(f, 200, 0, 0, 210, 10, 10)));  // apart
  for (ZOVBody* b : chain) ASSERT_NE(b, nullptr);
  auto cellsOf = [](ZOVBody* b) {
    size_t n = 0;
    for (int d = 0; d <= 3; ++d) n += (size_t)b->GetNbCells(d);
    return n;
  };
  // Read body after body: each new index drops the one read before.
  std::vector<std::vector<ZOVCell*>> cells(chain.size());
  std::vector<std::vector<unsigned>> tags(chain.size());
  for (size_t b = 0; b < chain.size(); ++b)
    for (int d = 0; d <= 3; ++d)
      for (int i = 1; i <= chain[b]->GetNbCells(d); ++i) {
        cells[b].push_back(chain[b]->GetCell(d, i));
        tags[b].push_back(cells[b].back()->GetPersistentTag());
      }
  // Reading one count is enough to index the whole body: the factory's number must equal the cells
  // of all four dimensions of this body, with nothing left from the others.
  chain[3]->GetNbCells(2);
  EXPECT_EQ(f->GetNbIndexedCells(), cellsOf(chain[3]));
  chain[1]->GetNbCells(2);
  EXPECT_EQ(f->GetNbIndexedCells(), cellsOf(chain[1]));

  // The bodies are visited from last to first, against the order of recording, so their indexes
  // have to be made again. The test b-- > 0 compares before it decrements, so the unsigned counter
  // stops at 0 without wrapping.
  for (size_t b = chain.size(); b-- > 0;) {
    ZOVBody* body = chain[b];
    // A pocket adds four walls and a floor, so body 3 has 6 + 5 * 3 = 21 faces. The count stops
    // growing at six pockets, and body 7 adds the 6 faces of the separate box, which makes 42.
    EXPECT_EQ(6 + 5 * (int)std::min<size_t>(b, 6) + (b == 7 ? 6 : 0), body->GetNbCells(2)) << "body " << b;
    // This counter follows the order in which the cells were recorded, dimension by dimension and
    // then by position, so the two loops must stay alike.
    size_t at = 0;
    for (int d = 0; d <= 3; ++d)
      for (int i = 1; i <= body->GetNbCells(d); ++i, ++at) {
        ZOVCell* cell = body->GetCell(d, i);
        // The pointers must be equal: the index is made again, but the cells it lists are the same
        // objects.
        ASSERT_EQ(cells[b][at], cell) << "body " << b << " dimension " << d << " position " << i;
        EXPECT_EQ(tags[b][at], cell->GetPersistentTag());
        EXPECT_EQ(cell, body->FindCellFromTag(tags[b][at])) << "body " << b << " dimension " << d << " position " << i;
        if (d != 2) continue;
        ZOVListPtrZOVCell edges;
        cell->GetBorderCells(edges);
        EXPECT_FALSE(edges.Size() == 0);
        for (ZOVCell* e : edges) EXPECT_EQ(e, body->FindCellFromTag(e->GetPersistentTag()));
      }
  }
  // The bar's 20000, less six pockets of 5 * 10 * 5 = 250 each, plus the 1000 of the separate box,
  // makes 19500.
  EXPECT_NEAR(Volume(chain[7]), 100 * 20 * 10 - 6 * 5 * 10 * 5 + 1000, 1e-6);
}

TEST(Topology, FactoryGeometry) {
  Factory f;
  // The normal is given with length 2 and must come back with length 1.
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(1, 2, 3), ZOVMathVector(0, 0, 2));
  ZOVMathPlane mp = plane->GetMathPlane();
  EXPECT_NEAR(mp.GetNormal().GetZ(), 1.0, 1e-12);
  EXPECT_NEAR(mp.GetOrigin().GetZ(), 3.0, 1e-12);
  ZOVCircle* circle = f->CreateCircle(ZOVMathAxis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)), 2.0);
  EXPECT_NEAR(circle->GetLength(), 4.0 * M_PI, 1e-9);
  EXPECT_TRUE(circle->IsClosed());
  EXPECT_NEAR(circle->GetRadius(), 2.0, 1e-12);
  // The point is off the circle, at distance 5 from the centre against a radius of 2; its angle, a
  // quarter turn, still gives the parameter.
  ZOVCrvParam q = circle->GetParam(ZOVMathPoint(0, 5, 0));
  EXPECT_NEAR(q.GetParam(), M_PI / 2.0, 1e-9);
  // Two equal points define no direction, so no line is made.
  EXPECT_EQ(f->CreateLine(ZOVMathPoint(1, 1, 1), ZOVMathPoint(1, 1, 1)), nullptr);
  // The two gaps, 0.01 and 0.0001, lie on either side of the default length tolerance of 1e-3.
  EXPECT_TRUE(f->ArePointsDistinct(ZOVMathPoint(0, 0, 0), ZOVMathPoint(0, 0, 0.01)));
  EXPECT_FALSE(f->ArePointsDistinct(ZOVMathPoint(0, 0, 0), ZOVMathPoint(0, 0, 0.0001)));
  int n = f->GetNbObjects();
  EXPECT_EQ(f->Remove(plane), S_OK);
  EXPECT_EQ(f->GetNbObjects(), n - 1);
  // The factory is also the container objects are removed from, with their dependencies.
  ZOVIRoxContainer_var container(static_cast<ZOVBaseUnknown*>(static_cast<ZOVGeoFactory*>(f)));
  ASSERT_TRUE(container);
  ZOVLine* line = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(1, 0, 0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(container->Remove(line, ZOVRoxRemoveWithDependencies), S_OK);
  // Creating the line brought the count back to n, so removing it gives n - 1 again; the circle
  // then takes it to n - 2.
  EXPECT_EQ(f->GetNbObjects(), n - 1);
  EXPECT_EQ(container->Remove(circle, ZOVRoxRemoveAlone), S_OK);
  EXPECT_EQ(f->GetNbObjects(), n - 2);
}

TEST(Tolerances, DefaultsFactoryValuesAndDirectionTests) {
  ZOVToleranceServices none;
  EXPECT_DOUBLE_EQ(none.GetToleranceForLengthes(2), 1e-3);
  EXPECT_DOUBLE_EQ(none.GetToleranceForAdimensionalValues(), 1e-5);
  EXPECT_DOUBLE_EQ(none.GetToleranceForDegAngles(1), 0.5);
  Factory f;
  f->SetToleranceForLengthes(2, 0.01);
  ZOVBody* box = Box(f, 0, 0, 0, 1, 1, 1);
  // Built from a cell, the services use the values of the factory that cell belongs to. The change
  // was made to tolerance 2, so tolerance 1 keeps its default.
  ZOVToleranceServices onCell(box->GetCell(2, 1));
  EXPECT_DOUBLE_EQ(onCell.GetToleranceForLengthes(2), 0.01);
  EXPECT_DOUBLE_EQ(onCell.GetToleranceForLengthes(1), 1e-3);
  // Lengths do not matter, just the angle against the 0.5 degree tolerance. Opposite vectors are
  // parallel but not equal, and a zero vector has no direction, so it passes none of the three
  // tests.
  struct Case {
    ZOVMathVector a, b;
    int equal, parallel, orthogonal;
  } cases[] = {
      {{1, 0, 0}, {2, 0, 0}, 1, 1, 0},
      {{1, 0, 0}, {-1, 0, 0}, 0, 1, 0},
      {{1, 0, 0}, {0, 3, 0}, 0, 0, 1},
      {{1, 0, 0}, {1, 0.005, 0}, 1, 1, 0},   // 0.29 degree
      {{1, 0, 0}, {1, 0.02, 0}, 0, 0, 0},    // 1.1 degrees
      {{0, 0, 0}, {1, 0, 0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(none.AreDirectionsEqual(c.a, c.b), c.equal);
    EXPECT_EQ(none.AreDirectionsParallel(c.a, c.b), c.parallel);
    EXPECT_EQ(none.AreDirectionsOrthogonal(c.a, c.b), c.orthogonal);
  }
}

// The tolerance object: a part's own (of a factory) is ready and reads without a report; one made of
// no factory holds the defaults and is reported once per read. Both bound lengths by the model's
// extent, and read as a number they are the resolution.
TEST(Tolerances, AToleranceObjectWithoutFactoryIsReportedBeforeItIsRead) {
  Factory f;
  f->SetToleranceForLengthes(2, 0.01);
  const struct {
    const char* name;
    ZOVBaseUnknown* object;
    int ready;
    double resolution;
  } cases[] = {
      {"of a factory", static_cast<ZOVGeoFactory*>(f), 1, 0.01},
      {"of nothing", nullptr, 0, 1e-3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared between the cases and must be emptied here, or the size checked below
    // would include earlier reports.
    ZOVClearSoftAssertLog();
    ZOVToleranceServices services(c.object);
    const ZOVTolerance& tolerance = services.GetTolerance();
    EXPECT_EQ(c.ready, tolerance.IsReady());
    // The call returns 1 and adds one entry to the log for a tolerance that is not ready, and
    // returns 0 and adds none for one that is; 1 - ready gives both numbers.
    EXPECT_EQ(1 - c.ready, ZOVToleranceError(tolerance, "TopologyTest"));
    EXPECT_EQ(static_cast<size_t>(1 - c.ready), ZOVSoftAssertLog().size());
    EXPECT_DOUBLE_EQ(ZOVGetModelExtent(), tolerance.GetLengthBound());
    EXPECT_DOUBLE_EQ(c.resolution, tolerance.GetResolution());
    const double number = services.GetTolerance();
    EXPECT_DOUBLE_EQ(c.resolution, number);
  }
  // The report from the second case is cleared so that it does not stay in the log after this
  // test.
  ZOVClearSoftAssertLog();
}
