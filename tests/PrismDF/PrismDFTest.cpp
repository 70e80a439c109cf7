// Draft and fillet queries of a pad: faces and edges of a 10x20x5 pad found through its names.
#include <gtest/gtest.h>

#include "ZOVBRepDecode.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIPrtPrismDF.h"
#include "ZOVIREdge.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPadFixture.h"

namespace {

// Boxes of the cells the references designate in their feature.
std::vector<std::vector<double>> Boxes(const ZOVListValZOVISpecObject_var& iRefs) {
  std::vector<std::vector<double>> boxes;
  for (int i = 1; i <= iRefs.Size(); ++i) {
    ZOVListPtrZOVCell cells;
    ZOVIMfBRep_var(iRefs[i].get())->ListCells(ZOVISpecObject_var(), cells);
    for (ZOVCell* c : cells) {
      std::vector<double> v(6);
      ZOVMathBox b;
      c->GetBoundingBox(b);
      b.GetLimits(v[0], v[1], v[2], v[3], v[4], v[5]);
      boxes.push_back(v);
      c->Release();
    }
  }
  return boxes;
}

class PrismDF : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.Sketch();
    padfix::Rectangle(sketch, 0, 0, 10, 20);
    pad = part.Pad(sketch, 5);
    ASSERT_EQ(0, pad->Update(NULL_var));
    df = ZOVIPrtPrismDF_var(pad.get());
    ASSERT_TRUE(df);
    inputs.Append(ZOVISpecObject_var(sketch.get()));
  }
  padfix::PadPart part;
  ZOVISketch_var sketch;
  ZOVISpecObject_var pad;
  ZOVIPrtPrismDF_var df;
  ZOVListValZOVISpecObject_var inputs;
};

TEST_F(PrismDF, LateralFacesOnePerProfileEdgeInOrder) {
  ZOVListValZOVBaseUnknown_var accesses;
  accesses.Append(ZOVBaseUnknown_var(pad.get()));  // emptied first
  df->GetLateralFaceBReps(accesses);
  ASSERT_EQ(4, accesses.Size());
  ZOVListValZOVISpecObject_var faces;
  df->GetLateralFaces(faces);
  ASSERT_EQ(4, faces.Size());
  auto boxes = Boxes(faces);
  ASSERT_EQ(4u, boxes.size());
  double area = 0;
  for (auto& b : boxes) {
    EXPECT_NEAR(0, b[4], 1e-6);
    EXPECT_NEAR(5, b[5], 1e-6);
    area += ((b[1] - b[0]) + (b[3] - b[2])) * (b[5] - b[4]);
  }
  for (int i = 1; i <= faces.Size(); ++i) EXPECT_TRUE(ZOVIMfRsur_var(faces[i].get()));
  EXPECT_NEAR(300, area, 1e-6);  // the perimeter 60 swept by 5
  // In the sketch's edge order: the first edge runs along y = 0.
  EXPECT_NEAR(0, boxes[0][3], 1e-6);
  EXPECT_NEAR(10, boxes[0][1], 1e-6);
}

TEST_F(PrismDF, FacesExtrudedFromAppendWithoutRepeatingTheLast) {
  ZOVListValZOVISpecObject_var faces;
  df->GetFacesExtrudedFrom(inputs, 0, faces);
  ASSERT_EQ(4, faces.Size());
  df->GetFacesExtrudedFrom(inputs, 0, faces);  // appended: only the last entry is compared, so all four come again
  EXPECT_EQ(8, faces.Size());
  ZOVListValZOVISpecObject_var none;
  df->GetFacesExtrudedFrom(ZOVListValZOVISpecObject_var(), 0, none);
  EXPECT_EQ(0, none.Size());
}

// Edges queries: how many edges and where they lie.
TEST_F(PrismDF, EdgesBetweenGeneratedFacesAndAtTheTop) {
  struct Case {
    const char* name;
    std::function<void(ZOVListValZOVISpecObject_var&)> query;
    double z0, z1;  // z extent of every edge
  };
  ZOVRawCollint sizes;
  sizes.Append(1);
  const Case cases[] = {
      {"lateral", [&](ZOVListValZOVISpecObject_var& o) { df->GetLateralEdges(pad, o); }, 0, 5},
      {"contours", [&](ZOVListValZOVISpecObject_var& o) { df->GetLateralEdgesOfContours(pad, inputs, sizes, o); }, 0, 5},
      {"top", [&](ZOVListValZOVISpecObject_var& o) { df->GetTopEdges(pad, o); }, 5, 5},
      {"top of inputs", [&](ZOVListValZOVISpecObject_var& o) { df->GetTopEdgesOfInputs(pad, inputs, o); }, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListValZOVISpecObject_var edges;
    c.query(edges);
    ASSERT_EQ(4, edges.Size());
    auto boxes = Boxes(edges);
    ASSERT_EQ(4u, boxes.size());
    for (int i = 1; i <= edges.Size(); ++i) EXPECT_TRUE(ZOVIMfRedge_var(edges[i].get()));
    for (auto& b : boxes) {
      EXPECT_NEAR(c.z0, b[4], 1e-6);
      EXPECT_NEAR(c.z1, b[5], 1e-6);
    }
  }
}

TEST_F(PrismDF, LimitEdgesOfADimensionLimitAreNone) {
  // A pad from its sketch plane has no start limiting element: nothing is appended.
  ZOVListValZOVISpecObject_var faces, edges;
  df->GetLateralFaces(faces);
  edges.Append(pad);
  df->GetLimitEdges(pad, faces, edges);
  EXPECT_EQ(1, edges.Size());
}

TEST(PrismDFEmpty, NoResultGivesEmptyAnswers) {
  padfix::PadPart part;
  ZOVISketch_var sketch = part.Sketch();
  padfix::Rectangle(sketch, 0, 0, 10, 20);
  ZOVISpecObject_var pad = part.Pad(sketch, 5);  // not updated: no result
  ZOVIPrtPrismDF_var df(pad.get());
  ASSERT_TRUE(df);
  ZOVListValZOVISpecObject_var out, inputs;
  inputs.Append(ZOVISpecObject_var(sketch.get()));
  ZOVRawCollint sizes;
  sizes.Append(1);
  df->GetLateralFaces(out);
  df->GetFacesExtrudedFrom(inputs, 0, out);
  df->GetLateralEdges(pad, out);
  df->GetLateralEdgesOfContours(pad, inputs, sizes, out);
  df->GetTopEdges(pad, out);
  df->GetTopEdgesOfInputs(pad, inputs, out);
  df->GetLimitEdges(pad, inputs, out);
  EXPECT_EQ(0, out.Size());
  ZOVListValZOVBaseUnknown_var accesses;
  df->GetLateralFaceBReps(accesses);
  EXPECT_EQ(0, accesses.Size());
}

TEST(PrismDFServices, GeneratedBRepsNeedANamedResult) {
  padfix::PadPart part;
  ZOVISketch_var sketch = part.Sketch();
  padfix::Rectangle(sketch, 0, 0, 10, 20);
  ZOVISpecObject_var pad = part.Pad(sketch, 5);
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(S_OK, ZOVMfGetElementCells(sketch.get(), cells));
  ASSERT_EQ(4, cells.Size());
  ZOVListValZOVBaseUnknown_var found;
  EXPECT_EQ(E_INVALIDARG, ZOVGetGeneratedBReps(pad.get(), sketch.get(), nullptr, found));
  std::string key;
  try {
    ZOVGetGeneratedBReps(pad.get(), sketch.get(), cells[1], found);
  } catch (ZOVError* e) {
    key = e->GetNLSMessageId();
    e->Flush();
  }
  EXPECT_EQ("MfBRepNoResult", key);
  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_EQ(S_OK, ZOVGetGeneratedBReps(pad.get(), sketch.get(), cells[1], found));
  EXPECT_EQ(1, found.Size());
  for (ZOVCell* c : cells) c->Release();
}

}  // namespace

// What the limit edges are found with: a face reference's accesses, their edges, edges matching
// edges of another face, their validity and the same-reference test.
TEST_F(PrismDF, FaceReferencesGiveTheirEdgesAndTheSharedOneMatches) {
  ZOVBody* body = padfix::BodyOut(pad);
  ASSERT_TRUE(body != nullptr);
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(pad.get(), ZOVMathPoint(5, 10, 5), 2);
  ZOVISpecObject_var front = ZOVMfCreateBRepNearPoint(pad.get(), ZOVMathPoint(5, 0, 2), 2);
  ASSERT_TRUE(top != NULL_var && front != NULL_var);
  auto edgesOf = [](const ZOVISpecObject_var& iFace) {
    ZOVListValZOVBaseUnknown_var accesses, edges;
    EXPECT_EQ(S_OK, ZOVIMfBRep_var(iFace.get())->GetBRepAccesses(ZOVISpecObject_var(), accesses));
    EXPECT_EQ(1, accesses.Size());
    for (int i = 1; i <= accesses.Size(); ++i) ZOVIBRepAccess_var(accesses[i].get())->GetEdgeAccesses(edges);
    return edges;
  };
  ZOVListValZOVBaseUnknown_var a = edgesOf(top), b = edgesOf(front);
  ASSERT_EQ(4, a.Size());
  ASSERT_EQ(4, b.Size());
  int matches = 0;
  for (int i = 1; i <= a.Size(); ++i) {
    ZOVIREdge_var edge(a[i].get());
    ASSERT_TRUE(edge != NULL_var);
    EXPECT_EQ(1, edge->IsEdgeValid());
    for (int k = 1; k <= b.Size(); ++k)
      if (ZOVIBRepAccess_var(a[i].get())->MatchesEdge(b[k].get())) {
        ++matches;
        // The shared edge, as the front face's: the same edge to a reference made from it.
        ZOVIFeaturize_var featurize(b[k].get());
        ZOVIMfBRep_var reference(featurize->Featurize(ZOVBaseUnknown_var(pad.get())).get());
        ASSERT_TRUE(reference != NULL_var);
        EXPECT_EQ(1, reference->IsSameBRep(a[i].get()));
        EXPECT_EQ(1, ZOVIREdge_var(reference.get())->IsEdgeValid());
      }
  }
  EXPECT_EQ(1, matches);
  // A face is no edge: it matches none; its boundary is its four edges; it is its own elementary access.
  ZOVListValZOVBaseUnknown_var faces;
  ASSERT_EQ(S_OK, ZOVIMfBRep_var(top.get())->GetBRepAccesses(ZOVISpecObject_var(), faces));
  ZOVIBRepAccess_var face(faces[1].get());
  EXPECT_EQ(0, face->MatchesEdge(a[1].get()));
  ZOVListPtrZOVCell boundary;
  EXPECT_EQ(4, face->GetBoundaryCells(0, boundary));
  for (ZOVCell* c : boundary) c->Release();
  ZOVListPtrZOVIBRepAccess elementary;
  ASSERT_EQ(S_OK, face->GetElementaryAccesses(elementary));
  ASSERT_EQ(1, elementary.Size());
  EXPECT_EQ(face.get(), elementary[1]);
  elementary[1]->Release();
  // The common edge of the two faces, asked of the body.
  ZOVListPtrZOVCell topCells, frontCells, common;
  face->GetCells(topCells);
  ZOVIMfGeometryAccess_var geometry(pad.get());
  ASSERT_TRUE(geometry != NULL_var);
  ASSERT_EQ(S_OK, geometry->GetAccessCells(front.get(), frontCells));
  ASSERT_EQ(1, body->GetCommonCells(topCells[1], frontCells[1], common));
  EXPECT_EQ(1, common[1]->GetDimension());
  for (ZOVListPtrZOVCell* l : {&topCells, &frontCells, &common})
    for (ZOVCell* c : *l) c->Release();
}

// An edge's validity by mode and context: designated in a result, and lying between two faces there.
// The profile's edges are wire edges: designated, between no faces; in a feature whose result does
// not hold the name, not designated at all.
TEST_F(PrismDF, AnEdgesValidityAsksWhereAndWhat) {
  const int designated = ZOVREdgeDesignated, sharp = ZOVREdgeDesignated | ZOVREdgeBetweenFaces;
  ZOVISpecObject_var sketchSpec(sketch.get());
  ZOVISpecObject_var padEdge = ZOVMfCreateBRepNearPoint(pad.get(), ZOVMathPoint(10, 10, 5), 1);
  ZOVISpecObject_var profileEdge = ZOVMfCreateBRepNearPoint(sketchSpec.get(), ZOVMathPoint(10, 10, 0), 1);
  ASSERT_TRUE(padEdge != NULL_var && profileEdge != NULL_var);
  struct Case {
    const char* what;
    ZOVISpecObject_var edge, context;
    int mode, valid;
  };
  const Case cases[] = {{"a pad edge, in its own result", padEdge, ZOVISpecObject_var(), sharp, 1},
                        {"a pad edge, designated", padEdge, ZOVISpecObject_var(), designated, 1},
                        {"a pad edge, in the profile", padEdge, sketchSpec, designated, 0},
                        {"a profile edge, designated", profileEdge, ZOVISpecObject_var(), designated, 1},
                        {"a profile edge, between faces", profileEdge, ZOVISpecObject_var(), sharp, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVIREdge_var reference(c.edge.get());
    ASSERT_TRUE(reference != NULL_var);
    EXPECT_EQ(c.valid, reference->IsEdgeValidInContext(c.context, c.mode));
    // The decoded access answers alike.
    ZOVListPtrZOVCell cells;
    ASSERT_EQ(S_OK, ZOVIMfBRep_var(c.edge.get())->ListCells(ZOVISpecObject_var(), cells));
    ASSERT_EQ(1, cells.Size());
    ZOVIREdge_var access(ZOVBRepDecode(cells[1], ZOVIMfBRep_var(c.edge.get())->GetSelectingFeature().get()).get());
    cells[1]->Release();
    ASSERT_TRUE(access != NULL_var);
    EXPECT_EQ(c.valid, access->IsEdgeValidInContext(c.context, c.mode));
  }
  EXPECT_EQ(1, ZOVIREdge_var(padEdge.get())->IsEdgeValid());
  EXPECT_EQ(0, ZOVIREdge_var(profileEdge.get())->IsEdgeValid());
}
