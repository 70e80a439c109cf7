// Topology queries, specification propagation and B-rep list services on references of block
// features.
#include <memory>
#include <string>

#include "ServicesFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIOrientation.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtSpecPropagationServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTopologyServices.h"

using namespace topotest;

namespace {
ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

bool At(ZOVVertex* v, double x, double y, double z) {
  return v && v->GetMathPoint().DistanceTo(ZOVMathPoint(x, y, z)) < 1e-6;
}
}  // namespace

class TopologyServices : public ServicesFixture {};

TEST_F(TopologyServices, ExtremitiesAndCorners) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  ZOVISpecObject_var bottom = Select(block, 5, 0, 0, 1);  // (0,0,0)-(10,0,0)
  ZOVVertex *a = nullptr, *b = nullptr;
  GetExtremities(a, b, bottom, 0.0);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE((At(a, 0, 0, 0) && At(b, 10, 0, 0)) || (At(a, 10, 0, 0) && At(b, 0, 0, 0)));
  // Not a B-rep reference: outputs unchanged.
  ZOVVertex *c = nullptr, *d = nullptr;
  GetExtremities(c, d, Holder(nullptr), 0.0);
  EXPECT_TRUE(!c && !d);

  // Three edges at the corner (10, 20, 5), their far ends free.
  ZOVListValZOVISpecObject_var corner;
  corner.Append(Select(block, 10, 10, 5, 1));
  corner.Append(Select(block, 5, 20, 5, 1));
  corner.Append(Select(block, 10, 20, 2.5, 1));
  ZOVListPtrZOVVertex* vertices = nullptr;
  ZOVListValZOVISpecObject_var* groups = nullptr;
  ZOVRawCollint counts;
  GetConnectedEdges(&corner, vertices, groups, counts, 0, ZOVBody_var(), 1e-3);
  ASSERT_TRUE(vertices && groups);
  ASSERT_EQ(vertices->Size(), 1);
  EXPECT_TRUE(At((*vertices)[1], 10, 20, 5));
  ASSERT_EQ(counts.Size(), 1);
  EXPECT_EQ(counts[1], 3);
  EXPECT_EQ(groups->Size(), 3);
  delete vertices;
  delete groups;

  // Vertex form: at the corner all three; at a free end only one, which is no corner.
  ZOVListValZOVISpecObject_var* at = nullptr;
  ZOVBody* body = Result(block);
  ZOVVertex* cornerVertex = nullptr;
  for (int i = 1; i <= body->GetNbCells(0); ++i)
    if (At(static_cast<ZOVVertex*>(body->GetCell(0, i)), 10, 20, 5)) cornerVertex = static_cast<ZOVVertex*>(body->GetCell(0, i));
  GetConnectedEdges(cornerVertex, &corner, at, 1e-3);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->Size(), 3);
  delete at;
  ZOVVertex* freeEnd = nullptr;
  for (int i = 1; i <= body->GetNbCells(0); ++i)
    if (At(static_cast<ZOVVertex*>(body->GetCell(0, i)), 10, 0, 5)) freeEnd = static_cast<ZOVVertex*>(body->GetCell(0, i));
  at = reinterpret_cast<ZOVListValZOVISpecObject_var*>(0x1);
  GetConnectedEdges(freeEnd, &corner, at, 1e-3);
  EXPECT_EQ(at, nullptr);

  // A clean corner needs three selections; the box corner has no other sharp edge.
  ZOVBody_var bodyVar(body);
  ZOVListValZOVISpecObject_var two;
  two.Append(corner[1]);
  two.Append(corner[2]);
  EXPECT_EQ(VerifyVertex(cornerVertex, &two, bodyVar, Container(), block, 0.0), 0);
  EXPECT_EQ(VerifyVertex(cornerVertex, &corner, bodyVar, Container(), block, 0.0), 1);
  // Two of them and a far edge: the third edge at the corner is sharp and not selected.
  ZOVListValZOVISpecObject_var withFar = two;
  withFar.Append(Select(block, 0, 10, 0, 1));
  EXPECT_EQ(VerifyVertex(cornerVertex, &withFar, bodyVar, Container(), block, 0.0), 0);
}

TEST_F(TopologyServices, FacesOrientationsAndRatios) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  ZOVISpecObject_var bottom = Select(block, 5, 0, 0, 1);
  ZOVISpecObject_var noFeature;
  for (int side = 0; side <= 2; ++side) {
    ZOVListPtrZOVCell faces = GetFaces(noFeature, bottom, side);
    EXPECT_EQ(faces.Size(), side ? 1 : 2) << "side " << side;
  }
  ZOVIMfIntersectionEdge_var none;
  ZOVEdge_var edge;
  ZOVListPtrZOVCell candidates;
  candidates.Append(FaceNear(Result(block), 5, 10, 5));
  EXPECT_EQ(GetFaces(block, none, edge, candidates, 1).Size(), 0);

  // Faces of selections: edges are skipped.
  ZOVListValZOVISpecObject_var specs;
  specs.Append(Select(block, 5, 10, 5, 2));
  specs.Append(bottom);
  ZOVListPtrZOVCell faces;
  GetFacesFromListOfSpecs(&specs, faces);
  ASSERT_EQ(faces.Size(), 1);
  ZOVListPtrZOVCell edges;
  GetEdgesFromListOfFaces(faces, edges);
  EXPECT_EQ(edges.Size(), 4);
  ZOVListPtrZOVCell all;
  Result(block)->GetAllCells(all, 2);
  edges.RemoveAll();
  GetEdgesFromListOfFaces(all, edges);
  EXPECT_EQ(edges.Size(), 24);  // each edge once per face

  // Ratios along the 10 long edge.
  struct Case {
    double ratio, length;
    int orientation;
    HRESULT status;
    double expected;
  } cases[] = {{1.5, 0.0, 1, S_OK, 1.0}, {-2, 0.0, 1, S_OK, 0.0}, {0.5, 3.0, 1, S_OK, 0.3},
               {0.5, 3.0, -1, S_OK, 0.7}, {0.4, 30.0, 1, E_INVALIDARG, 0.4}};
  for (const Case& c : cases) {
    double r = c.ratio;
    EXPECT_EQ(ComputeRatio(r, c.length, bottom, c.orientation), c.status);
    EXPECT_NEAR(r, c.expected, 1e-9) << c.length << " " << c.orientation;
  }
  EXPECT_EQ(GetFEdgeOrientation(bottom), 0);  // not a functional edge
  // A face selection answers the orientation its reference reports on the body; nothing selected: 0.
  ZOVISpecObject_var top = Select(block, 5, 10, 5, 2), under = Select(block, 5, 10, 0, 2);
  const int upward = GetFSurOrientation(top), downward = GetFSurOrientation(under);
  EXPECT_NE(0, upward);
  EXPECT_EQ(ZOVIOrientation_var(top.get())->GetOrientation(NULL_var), upward);
  EXPECT_EQ(ZOVIOrientation_var(under.get())->GetOrientation(NULL_var), downward);
  EXPECT_EQ(GetFSurOrientation(NULL_var), 0);
  EXPECT_EQ(IsClosedEdge(ZOVIMfBRepFeature_var(bottom), ZOVBody_var(Result(block)), NULL_var), 0);
}

// A face's orientation against a body: the one it has in the body that holds it; without body as
// in its own feature's result; a body without the face is refused.
TEST_F(TopologyServices, AFaceIsOrientedAgainstTheBodyHoldingIt) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  ZOVISpecObject_var other = Block("Other", 50, 0, 0, 60, 10, 10);
  ZOVISpecObject_var top = Select(block, 5, 10, 5, 2), under = Select(block, 5, 10, 0, 2);
  for (const ZOVISpecObject_var& face : {top, under}) {
    ZOVIOrientation_var oriented(face.get());
    ASSERT_TRUE(oriented != NULL_var);
    const int own = oriented->GetOrientation(NULL_var);
    EXPECT_NE(0, own);
    EXPECT_EQ(own, oriented->GetOrientationInBody(Result(block)));
    EXPECT_EQ(own, oriented->GetOrientationInBody(nullptr));
    std::string refused;
    try {
      oriented->GetOrientationInBody(Result(other));
    } catch (ZOVError* e) {
      refused = e->GetMsgId();
      e->Flush();
    }
    EXPECT_EQ("MfFaceNotInBody", refused);
  }
  // The top and the bottom face out of the block on opposite sides of their planes' normals, or
  // their planes' normals are opposite: either way the outer normals are opposite.
  ZOVPlane_var topPlane = ZOVPrtGetElementPlane(top.get()), underPlane = ZOVPrtGetElementPlane(under.get());
  ASSERT_TRUE(topPlane && underPlane);
  const double outerTop = ZOVIOrientation_var(top.get())->GetOrientationInBody(Result(block)) *
                          topPlane->GetMathPlane().GetNormal().GetZ();
  const double outerUnder = ZOVIOrientation_var(under.get())->GetOrientationInBody(Result(block)) *
                            underPlane->GetMathPlane().GetNormal().GetZ();
  EXPECT_NEAR(1.0, outerTop, 1e-12);
  EXPECT_NEAR(-1.0, outerUnder, 1e-12);
}

class SpecPropagation : public ServicesFixture {};

TEST_F(SpecPropagation, SeedsAndTheEdgesPropagationAdded) {
  ZOVISpecObject_var round = Block("Round", 0, 0, 0, 10, 20, 5, 2.0);
  // A later feature of the body: its body-in is the rounded block.
  ZOVISpecObject_var next = Block("Next", 50, 0, 0, 60, 10, 10);
  ZOVListValZOVISpecObject_var selections;
  selections.Append(Select(round, 4, 20, 5, 1));
  ZOVListPtrZOVCell added;
  std::unique_ptr<ZOVListPtrZOVCell> seeds(PropagateSpecs(&selections, 0, Container(), &added, next, nullptr));
  ASSERT_TRUE(seeds);
  EXPECT_EQ(seeds->Size(), 1);
  EXPECT_EQ(added.Size(), 2);  // the fillet's arc and the side's top edge
  // Minimal mode: nothing added.
  ZOVListPtrZOVCell none;
  seeds.reset(PropagateSpecs(&selections, 1, Container(), &none, next, nullptr));
  EXPECT_EQ(seeds->Size(), 1);
  EXPECT_EQ(none.Size(), 0);
  // A face selection: its sharp boundary edges are the seeds.
  ZOVISpecObject_var box = Block("Box", 100, 0, 0, 110, 20, 5);
  ZOVISpecObject_var after = Block("After", 200, 0, 0, 210, 10, 10);
  ZOVListValZOVISpecObject_var top;
  top.Append(Select(box, 105, 10, 5, 2));
  seeds.reset(PropagateSpecs(&top, 0, Container(), nullptr, after, nullptr));
  EXPECT_EQ(seeds->Size(), 4);
  // No selection: an empty list, the added list untouched.
  ZOVListValZOVISpecObject_var empty;
  added.RemoveAll();
  added.Append(nullptr);
  seeds.reset(PropagateSpecs(&empty, 0, Container(), &added, next, nullptr));
  EXPECT_EQ(seeds->Size(), 0);
  EXPECT_EQ(added.Size(), 1);
}

TEST_F(SpecPropagation, DraftFormsAndGenericCopy) {
  ZOVISpecObject_var round = Block("Round", 0, 0, 0, 10, 20, 5, 2.0);
  ZOVIBRepAccess_var front = ZOVBRepDecode(FaceNear(Result(round), 4, 20, 2.5), round.get());
  ASSERT_TRUE(front != NULL_var);
  ZOVListPtrZOVIBRepAccess accesses;
  accesses.Append(front);
  for (int mode = 0; mode <= 1; ++mode) {
    std::unique_ptr<ZOVListPtrZOVCell> faces(GetOnlyPropagation(Container(), &accesses, mode, ZOVBody_var()));
    EXPECT_EQ(faces->Size(), mode ? 3 : 0);
    std::unique_ptr<ZOVListPtrZOVCell> draft(GetPropagation(Container(), Select(round, 4, 20, 2.5, 2), mode, ZOVBody_var()));
    EXPECT_EQ(draft->Size(), mode ? 3 : 1);
  }
  std::unique_ptr<ZOVListPtrZOVCell> around(GetRSurNeighbours(Container(), &accesses, round));
  EXPECT_EQ(around->Size(), 4);  // top, bottom, left and the fillet
  ZOVListPtrZOVIBRepAccess held;
  front->AddRef();
  held.Append(front);
  Reinitialize(held);
  EXPECT_EQ(held.Size(), 0);

  ZOVISpecObject_var source = Holder(round), target = Holder(nullptr);
  ZOVISpecAttrAccess_var s(static_cast<ZOVBaseUnknown*>(source.get())), t(static_cast<ZOVBaseUnknown*>(target.get()));
  s->SetString(K("Text"), "copied");
  s->SetDouble(K("Real"), 2.5);
  s->SetInteger(K("Count"), 7);
  for (const char* name : {"Text", "Real", "Count", "Object", "Missing"}) {
    ZOVUnicodeString n(name);
    EXPECT_EQ(PropagateGenericSpec(s, n, t), E_FAIL) << name;
  }
  EXPECT_EQ(t->GetString(K("Text")), ZOVUnicodeString("copied"));
  EXPECT_EQ(t->GetDouble(K("Real")), 2.5);
  EXPECT_EQ(t->GetInteger(K("Count")), 7);
  EXPECT_TRUE(t->GetSpecObject(K("Object")) == round);
  // An attribute declared but never set on the source: nothing copied, no error.
  ZOVISpecObject_var unset = Holder(nullptr);
  ZOVISpecAttrAccess_var u(static_cast<ZOVBaseUnknown*>(unset.get()));
  ZOVUnicodeString text("Text");
  EXPECT_EQ(PropagateGenericSpec(u, text, t), E_FAIL);
  EXPECT_EQ(t->GetString(K("Text")), ZOVUnicodeString("copied"));
}

class BRepListServices : public ServicesFixture {};

TEST_F(BRepListServices, ListsInStepWithChildren) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  ZOVISpecObject_var owner = Holder(nullptr);
  ZOVISpecAttrAccess_var a(static_cast<ZOVBaseUnknown*>(owner.get()));
  ZOVIDescendants_var children(static_cast<ZOVBaseUnknown*>(owner.get()));
  ZOVISpecObject_var face = Select(block, 5, 10, 5, 2);
  SetAndAggregateBRep(a, children, Holder(nullptr), K("List"));  // not a B-rep reference
  EXPECT_EQ(a->GetListSize(K("List")), 0);
  SetAndAggregateBRep(a, children, face, K("List"));
  EXPECT_EQ(a->GetListSize(K("List")), 1);
  if (children) {
    EXPECT_NE(children->GetPosition(face), 0);
  }
  ZOVListValZOVISpecObject_var read;
  GetSpecListFromAttribute(a, read, K("List"));
  ASSERT_EQ(read.Size(), 1);
  ZOVListValZOVBaseUnknown_var cells;
  GetCellsFromBRepList(read, cells);
  EXPECT_EQ(cells.Size(), 1);
  RemoveAndUnaggregateSpec(a, children, face, K("List"));
  EXPECT_EQ(a->GetListSize(K("List")), 0);
  if (children) {
    EXPECT_EQ(children->GetPosition(face), 0);
  }
  // Not a child: removed from the attribute only.
  SetAndAggregateBRep(a, ZOVIDescendants_var(), face, K("List"));
  RemoveAndUnaggregateSpec(a, children, face, K("List"));
  EXPECT_EQ(a->GetListSize(K("List")), 0);
}

TEST_F(BRepListServices, NeighboursBarriersAndInnerLoops) {
  ZOVBody* box = Box(_factory, 0, 0, 0, 10, 20, 5);
  ZOVBody_var boxVar(box);
  ZOVListValZOVBaseUnknown_var cells, barrier;
  cells.Append(ZOVBaseUnknown_var(FaceNear(box, 5, 10, 5)));
  PropagateCellsByNeighbours(boxVar, barrier, cells);
  EXPECT_EQ(cells.Size(), 1);  // no barrier: no flood
  barrier.Append(ZOVBaseUnknown_var(FaceNear(box, 5, 10, 0)));
  PropagateCellsByNeighbours(boxVar, barrier, cells);
  EXPECT_EQ(cells.Size(), 5);
  // A starting cell in the barrier goes, the others still spread.
  ZOVListValZOVBaseUnknown_var start;
  start.Append(ZOVBaseUnknown_var(FaceNear(box, 5, 10, 0)));
  start.Append(ZOVBaseUnknown_var(FaceNear(box, 5, 10, 5)));
  PropagateCellsByNeighbours(boxVar, barrier, start);
  EXPECT_EQ(start.Size(), 5);

  // One loop: E_FAIL, untouched.
  ZOVListValZOVBaseUnknown_var one;
  one.Append(ZOVBaseUnknown_var(FaceNear(box, 5, 10, 5)));
  EXPECT_EQ(GetFacesOfInnerLoops(boxVar, one), E_FAIL);
  EXPECT_EQ(one.Size(), 1);
  // A blind pocket in the top face: its walls and floor.
  ZOVBody* pocket = Box(_factory, 3, 5, 2, 7, 15, 5);
  ZOVBody* holed = RunAndTake(ZOVCreateDynBoolean(_factory, nullptr, ZOVBooleanRemoval, box, pocket));
  ZOVListValZOVBaseUnknown_var top;
  top.Append(ZOVBaseUnknown_var(FaceNear(holed, 1, 1, 5)));
  ASSERT_EQ(static_cast<ZOVCell*>(top[1].get())->GetNbDomains(), 2);
  ZOVListValZOVBaseUnknown_var noBody = top;
  EXPECT_EQ(GetFacesOfInnerLoops(ZOVBody_var(), noBody), S_OK);
  EXPECT_EQ(noBody.Size(), 4);  // the walls
  EXPECT_EQ(GetFacesOfInnerLoops(ZOVBody_var(holed), top), S_OK);
  EXPECT_EQ(top.Size(), 5);  // and the floor
}
