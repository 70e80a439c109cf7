// A face or edge reference's own body: a skin of the faces, or a wire body of the edges, it selects,
// kept with the reference while its decoding holds, made again when the selected feature is rebuilt,
// and released with the reference.
#include <gtest/gtest.h>

#include <memory>

#include "LifeCycleObject.h"
#include "ZOVDynCreateWireBody.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPad.h"
#include "ZOVPadBlockFixture.h"

namespace {

// The reference's ZOVBody objects.
std::vector<ZOVBody_var> BodiesOf(const ZOVISpecObject_var& iReference) {
  std::vector<ZOVBody_var> out;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(iReference->GetImplementationValue("ZOVBody"));
  for (int i = 1; list && i <= list->Size(); ++i)
    if (auto* body = dynamic_cast<ZOVBody*>((*list)[i].get())) out.push_back(body);
  return out;
}

int NbBodies(ZOVGeoFactory* iFactory) {
  ZOVListPtrZOVBody bodies;
  iFactory->GetBodies(bodies);
  return bodies.Size();
}

// The edge of the body whose middle is nearest the point.
ZOVEdge* NearestEdge(ZOVBody* iBody, const ZOVMathPoint& iPoint) {
  ZOVEdge* best = nullptr;
  double bestDistance = 0.0;
  for (int i = 1; iBody && i <= iBody->GetNbCells(1); ++i) {
    auto* e = static_cast<ZOVEdge*>(iBody->GetCell(1, i));
    ZOVCrvParam a, b;
    e->GetVerticesParams(a, b);
    const double d = e->EvalPoint(ZOVCrvParam(0.5 * (a.GetParam() + b.GetParam()))).DistanceTo(iPoint);
    if (!best || d < bestDistance) {
      best = e;
      bestDistance = d;
    }
  }
  return best;
}

// The size of a cell: a face's area, an edge's length.
double Measure(ZOVCell* iCell) {
  if (auto* f = dynamic_cast<ZOVFace*>(iCell)) return f->GetArea();
  if (auto* e = dynamic_cast<ZOVEdge*>(iCell)) return e->GetLength();
  return -1;
}

}  // namespace

// Face and edge references have a body of the cells they select (the cells themselves, nothing of
// other dimensions); a vertex or a broken face reference has none.
TEST(ReferenceBody, AReferenceHasABodyOfItsCellsAlone) {
  padfix::Block b(100, 60, 40);
  ZOVBody* result = padfix::BodyOut(b._pad);
  ASSERT_TRUE(result);
  const struct {
    const char* name;
    ZOVISpecObject_var reference;
    int dimension;  // of the body's cells; -1: no body
    ZOVCell* cell;
    double measure;
  } cases[] = {
      {"the top face", b.Face(50, 30, 40), 2, padfix::NearestFace(result, ZOVMathPoint(50, 30, 40)), 6000},
      {"a side face", b.Face(100, 30, 20), 2, padfix::NearestFace(result, ZOVMathPoint(100, 30, 20)), 2400},
      {"a top edge", ZOVMfCreateBRepNearPoint(b._pad.get(), ZOVMathPoint(50, 0, 40), 1), 1,
       NearestEdge(result, ZOVMathPoint(50, 0, 40)), 100},
      {"a vertical edge", ZOVMfCreateBRepNearPoint(b._pad.get(), ZOVMathPoint(100, 60, 20), 1), 1,
       NearestEdge(result, ZOVMathPoint(100, 60, 20)), 40},
      {"a vertex", ZOVMfCreateBRepNearPoint(b._pad.get(), ZOVMathPoint(0, 0, 0), 0), -1, nullptr, 0},
      {"a broken face", ZOVMfCreateBRep(b._pad.get(), ZOVUnicodeString("Face:(NoSuchFace)"), MfBRepKindRsur), -1,
       nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.reference != NULL_var);
    std::vector<ZOVBody_var> bodies = BodiesOf(c.reference);
    ASSERT_EQ(c.dimension < 0 ? 0u : 1u, bodies.size());
    if (c.dimension < 0) continue;
    ZOVBody* body = bodies[0].get();
    EXPECT_NE(result, body);
    EXPECT_EQ(result->GetFactory(), body->GetFactory());
    EXPECT_EQ(c.dimension, body->GetHighestDimension());
    for (int d = c.dimension + 1; d <= 3; ++d) EXPECT_EQ(0, body->GetNbCells(d));
    ASSERT_EQ(1, body->GetNbCells(c.dimension));
    ZOVCell* cell = body->GetCell(c.dimension, 1);
    ASSERT_TRUE(cell && c.cell);
    EXPECT_TRUE(cell->IsSameCell(c.cell));
    EXPECT_NEAR(c.measure, Measure(cell), 1e-6);
    EXPECT_NEAR(Measure(c.cell), Measure(cell), 1e-9);
    EXPECT_EQ(1, body->GetNbDomains()) << "one shell or one wire";
  }
}

// Asked again, the reference answers the same body and the factory gains none; once the pad is
// rebuilt the former body leaves the factory and the new one lies on the new top; the reference's
// removal takes its body out of the factory. The same for a face and an edge of the top.
TEST(ReferenceBody, TheBodyIsKeptUntilTheDecodingChangesAndGoesWithTheReference) {
  const struct {
    const char* name;
    ZOVMathPoint at;
    int dimension;
    double measure;  // of the top cell, before and after the pad grows
  } cases[] = {
      {"the top face", ZOVMathPoint(50, 30, 40), 2, 6000},
      {"a top edge", ZOVMathPoint(50, 0, 40), 1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::Block b(100, 60, 40);
    ZOVGeoFactory* factory = padfix::BodyOut(b._pad)->GetFactory();
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(b._pad.get(), c.at, c.dimension);
    ASSERT_TRUE(top != NULL_var);
    const int before = NbBodies(factory);
    std::vector<ZOVBody_var> first = BodiesOf(top);
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(before + 1, NbBodies(factory));
    for (int k = 0; k < 3; ++k) {
      std::vector<ZOVBody_var> again = BodiesOf(top);
      ASSERT_EQ(1u, again.size());
      EXPECT_EQ(first[0].get(), again[0].get());
    }
    EXPECT_EQ(before + 1, NbBodies(factory)) << "no stray bodies";
    EXPECT_NEAR(40, padfix::Box(first[0].get())[5], 1e-6);

    // The pad grows: its top is a new cell of a new result.
    ASSERT_EQ(S_OK, ZOVIPad_var(b._pad.get())->SetEndLength(55));
    ASSERT_EQ(0, b._pad->Update(NULL_var));
    std::vector<ZOVBody_var> rebuilt = BodiesOf(top);
    ASSERT_EQ(1u, rebuilt.size());
    EXPECT_NE(first[0].get(), rebuilt[0].get());
    EXPECT_EQ(0, factory->Contains(first[0].get())) << "the former body left the factory";
    EXPECT_EQ(1, factory->Contains(rebuilt[0].get()));
    std::vector<double> box = padfix::Box(rebuilt[0].get());
    EXPECT_NEAR(55, box[4], 1e-6);
    EXPECT_NEAR(55, box[5], 1e-6);
    ASSERT_EQ(1, rebuilt[0]->GetNbCells(c.dimension));
    EXPECT_NEAR(c.measure, Measure(rebuilt[0]->GetCell(c.dimension, 1)), 1e-6);
    const int held = NbBodies(factory);

    // The reference goes: so does its body.
    LifeCycleObject_var(static_cast<ZOVBaseUnknown*>(top.get()))->remove();
    top = NULL_var;
    EXPECT_EQ(0, factory->Contains(rebuilt[0].get()));
    EXPECT_EQ(held - 1, NbBodies(factory));
  }
}

// The wire body of edges: the edges themselves, those sharing a vertex in one wire and the others
// in wires of their own; faces given among them are left out; none without factory or edge.
TEST(ReferenceBody, AWireBodyOfEdgesGathersTheConnectedOnes) {
  padfix::Block b(100, 60, 40);
  ZOVBody* result = padfix::BodyOut(b._pad);
  ASSERT_TRUE(result);
  ZOVGeoFactory* factory = result->GetFactory();
  ZOVEdge* front = NearestEdge(result, ZOVMathPoint(50, 0, 40));
  ZOVEdge* right = NearestEdge(result, ZOVMathPoint(100, 30, 40));
  ZOVEdge* bottom = NearestEdge(result, ZOVMathPoint(50, 60, 0));
  ZOVFace* top = padfix::NearestFace(result, ZOVMathPoint(50, 30, 40));
  const struct {
    const char* name;
    std::vector<ZOVCell*> cells;
    int wires;
    double length;
  } cases[] = {
      {"one edge", {front}, 1, 100},
      {"two edges at a corner", {front, right}, 1, 160},
      {"two edges at a corner and one apart, with a face", {front, top, bottom, right}, 2, 260},
      {"the same edge twice", {front, front}, 1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVCell cells;
    for (ZOVCell* cell : c.cells) cells.Append(cell);
    ZOVBody_var wire;
    wire.Attach(ZOVDynCreateWireBody(factory, cells));
    ASSERT_TRUE(wire);
    EXPECT_EQ(factory, wire->GetFactory());
    EXPECT_EQ(1, wire->GetHighestDimension());
    EXPECT_EQ(0, wire->GetNbCells(2));
    EXPECT_EQ(c.wires, wire->GetNbDomains());
    double length = 0;
    for (int i = 1; i <= wire->GetNbCells(1); ++i) {
      ZOVCell* edge = wire->GetCell(1, i);
      bool given = false;
      for (ZOVCell* cell : c.cells) given = given || edge->IsSameCell(cell);
      EXPECT_TRUE(given) << "edge " << i << " is one of the edges given";
      length += Measure(edge);
    }
    EXPECT_NEAR(c.length, length, 1e-6);
    factory->Remove(wire.get(), 1);
  }
  ZOVListPtrZOVCell edges, faces;
  edges.Append(front);
  faces.Append(top);
  EXPECT_EQ(nullptr, ZOVDynCreateWireBody(nullptr, edges));
  EXPECT_EQ(nullptr, ZOVDynCreateWireBody(factory, faces));
  EXPECT_EQ(nullptr, ZOVDynCreateWireBody(factory, ZOVListPtrZOVCell()));
}
