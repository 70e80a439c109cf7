// The dynamic boolean: volumes, the journal of a subtraction, tags of unchanged cells, failures.
#include <set>

#include "GeoTestTools.h"

using namespace geotest;

namespace {

// Every face and edge of the result is an input cell unchanged (same tag), a new cell of a
// modification, or the cell made by a creation with construction objects from the inputs.
void ExpectEveryCellExplained(const ZOVRoxJournalList& j, ZOVBody* result, const std::vector<ZOVBody*>& inputs) {
  std::set<unsigned> inputTags;
  for (ZOVBody* in : inputs)
    for (int dim = 0; dim <= 2; ++dim)
      for (int i = 1; i <= in->GetNbCells(dim); ++i) inputTags.insert(in->GetCell(dim, i)->GetPersistentTag());
  for (int dim = 1; dim <= 2; ++dim)
    for (int i = 1; i <= result->GetNbCells(dim); ++i) {
      ZOVCell* c = result->GetCell(dim, i);
      bool explained = inputTags.count(c->GetPersistentTag()) > 0;
      for (ZOVRoxJournalItem* it : Items(j)) {
        if (it->GetType() == ZOVRoxDeletion) continue;
        if (!it->GetLastObjs()->Locate(c)) continue;
        ASSERT_GT(it->GetFirstObjs()->Size(), 0);
        for (ZOVGeometry* g : *it->GetFirstObjs()) {
          bool fromInput = false;
          for (ZOVBody* in : inputs) fromInput = fromInput || in->ContainsCell(static_cast<ZOVCell*>(g));
          EXPECT_TRUE(fromInput);
        }
        explained = true;
      }
      EXPECT_TRUE(explained) << "dimension " << dim << " cell " << i;
    }
}

ZOVBody* Boolean(ZOVGeoFactory* f, int type, ZOVBody* a, ZOVBody* b, ZOVRoxJournalList* j = nullptr) {
  ZOVTopData td(nullptr, j);
  return RunAndTake(ZOVCreateDynBoolean(f, &td, type, a, b));
}

}  // namespace

TEST(DynBoolean, VolumesOfTheThreeTypes) {
  // A block 10 x 20 x 5 and a tool 3 x 5 x 10 of which 3 x 5 x 3 lies inside the block.
  struct Case {
    int type;
    double volume;
    int faces;
  } cases[] = {{ZOVBooleanUnion, 1105.0, 11}, {ZOVBooleanIntersection, 45.0, 6}, {ZOVBooleanRemoval, 955.0, 11}};
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* block = Box(f, 0, 0, 0, 10, 20, 5);
    ZOVBody* tool = Box(f, 2, 2, 2, 5, 7, 12);
    ZOVBody* r = Boolean(f, c.type, block, tool);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(Volume(r), c.volume, 1e-6) << c.type;
    EXPECT_EQ(NbFaces(r), c.faces) << c.type;
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
  }
}

TEST(DynBoolean, SubtractionJournalRecordsModifiedCreatedAndDeletedFaces) {
  Factory f;
  ZOVBody* block = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVBody* tool = Box(f, 2, 2, 2, 5, 5, 10);
  ZOVRoxJournalList j;
  ZOVBody* r = Boolean(f, ZOVBooleanRemoval, block, tool, &j);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(Volume(r), 1000.0 - 27.0, 1e-6);
  EXPECT_EQ(NbFaces(r), 11);

  // The block's top face gets a hole: modified into one face.
  ZOVFace* top = nullptr;
  for (int i = 1; i <= block->GetNbCells(2); ++i) {
    ZOVMathBox b;
    block->GetCell(2, i)->GetBoundingBox(b);
    if (b.GetLow().GetZ() > 4.9) top = static_cast<ZOVFace*>(block->GetCell(2, i));
  }
  ASSERT_NE(top, nullptr);
  // (Its descendants also hold the section edges and vertices made on it.)
  ZOVListPtrZOVGeometry lasts, faces;
  j.FindLasts(top, lasts);
  for (ZOVGeometry* g : lasts)
    if (g->IsATypeOf(ZOVFaceType)) faces.Append(g);
  ASSERT_EQ(faces.Size(), 1);
  EXPECT_TRUE(r->ContainsCell(static_cast<ZOVCell*>(faces[1])));
  EXPECT_NEAR(static_cast<ZOVFace*>(faces[1])->GetArea(), 200.0 - 9.0, 1e-6);

  // The tool's top face is gone; its lateral faces are cut down and kept as the pocket's walls.
  int deletedFaces = 0, modifiedFaces = 0;
  for (ZOVRoxJournalItem* it : Items(j, ZOVRoxDeletion))
    if ((*it->GetFirstObjs())[1]->IsATypeOf(ZOVFaceType)) {
      ++deletedFaces;
      EXPECT_TRUE(tool->ContainsCell(static_cast<ZOVCell*>((*it->GetFirstObjs())[1])));
    }
  for (ZOVRoxJournalItem* it : Items(j)) {
    if (it->GetType() != ZOVRoxModification && it->GetType() != ZOVRoxSubdivision) continue;
    if ((*it->GetFirstObjs())[1]->IsATypeOf(ZOVFaceType)) ++modifiedFaces;
  }
  EXPECT_EQ(deletedFaces, 1);
  EXPECT_EQ(modifiedFaces, 5);  // the block's top and the tool's four sides

  // The edges around the hole are made by the intersection of faces of both bodies.
  int sections = 0;
  for (ZOVRoxJournalItem* it : Items(j, ZOVRoxCreation)) {
    ZOVGeometry* made = it->GetConstructedObject();
    if (!made->IsATypeOf(ZOVEdgeType)) continue;
    ++sections;
    EXPECT_EQ(it->GetAssociatedInfo()->GetNumber(), ZOVRoxInfoSection);
    bool fromBlock = false, fromTool = false;
    for (ZOVGeometry* g : *it->GetFirstObjs()) {
      fromBlock = fromBlock || block->ContainsCell(static_cast<ZOVCell*>(g));
      fromTool = fromTool || tool->ContainsCell(static_cast<ZOVCell*>(g));
    }
    EXPECT_TRUE(fromBlock && fromTool);
  }
  EXPECT_EQ(sections, 4);
  ExpectEveryCellExplained(j, r, {block, tool});
}

TEST(DynBoolean, UnchangedCellsKeepTheirTags) {
  Factory f;
  ZOVBody* block = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVBody* tool = Box(f, 2, 2, 2, 5, 5, 10);
  ZOVRoxJournalList j;
  ZOVBody* r = Boolean(f, ZOVBooleanRemoval, block, tool, &j);
  int kept = 0;
  for (int i = 1; i <= block->GetNbCells(2); ++i) {
    ZOVCell* c = block->GetCell(2, i);
    ZOVCell* same = r->FindSameCell(c);
    if (!same) continue;
    ++kept;
    EXPECT_NE(same, c);  // another body's cell object on the same sub-shape
    EXPECT_EQ(same->GetPersistentTag(), c->GetPersistentTag());
    EXPECT_EQ(r->FindCellFromTag(c->GetPersistentTag()), same);
    ZOVListPtrZOVGeometry lasts;
    j.FindLasts(c, lasts);
    EXPECT_EQ(lasts.Size(), 0);
  }
  EXPECT_EQ(kept, 5);  // the bottom and the four sides
}

TEST(DynBoolean, SeveralToolsInOneRun) {
  Factory f;
  ZOVBody* block = Box(f, 0, 0, 0, 30, 10, 5);
  ZOVListPtrZOVBody tools;
  for (int k = 0; k < 3; ++k) tools.Append(Box(f, 2 + 10 * k, 2, -1, 4 + 10 * k, 4, 6));
  ZOVTopData td;
  ZOVBody* r = RunAndTake(ZOVCreateDynBoolean(f, &td, ZOVBooleanRemoval, block, tools));
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(Volume(r), 1500.0 - 3 * 4.0 * 5.0, 1e-6);
}

TEST(DynBoolean, RemovingEverythingIsRefused) {
  Factory f;
  ZOVBody* block = Box(f, 0, 0, 0, 10, 10, 10);
  ZOVBody* tool = Box(f, -1, -1, -1, 11, 11, 11);
  ZOVRoxJournalList j;
  ZOVTopData td(nullptr, &j);
  std::unique_ptr<ZOVDynBoolean> op(ZOVCreateDynBoolean(f, &td, ZOVBooleanRemoval, block, tool));
  int before = f->GetNbObjects();
  try {
    op->Run();
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_STREQ(e->GetErrorName(), "TopOpInAllTopo_ERR_7505");
    e->Flush();
  }
  EXPECT_EQ(op->GetResult(), nullptr);
  EXPECT_EQ(f->GetNbObjects(), before);
  EXPECT_EQ(j.GetNbEntries(), 0);
}

TEST(DynBoolean, BadTypeAndMissingBodies) {
  Factory f;
  ZOVBody* block = Box(f, 0, 0, 0, 10, 10, 10);
  EXPECT_EQ(ZOVCreateDynBoolean(f, nullptr, ZOVBooleanUnion, block, nullptr), nullptr);
  EXPECT_EQ(ZOVCreateDynBoolean(nullptr, nullptr, ZOVBooleanUnion, block, block), nullptr);
  std::unique_ptr<ZOVDynBoolean> op(ZOVCreateDynBoolean(f, nullptr, 7, block, block));
  try {
    op->Run();
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(e->GetId(), 7014);
    EXPECT_NE(e->GetNLSMessage().str().find("7"), std::string::npos);
    e->Flush();
  }
}

TEST(DynBoolean, UnionOfDisjointBodiesChangesNoCell) {
  Factory f;
  ZOVBody* a = Box(f, 0, 0, 0, 1, 1, 1);
  ZOVBody* b = Box(f, 5, 0, 0, 6, 1, 1);
  ZOVRoxJournalList j;
  ZOVBody* r = Boolean(f, ZOVBooleanUnion, a, b, &j);
  EXPECT_NEAR(Volume(r), 2.0, 1e-9);
  for (ZOVBody* in : {a, b})
    for (int i = 1; i <= in->GetNbCells(2); ++i) EXPECT_NE(r->FindSameCell(in->GetCell(2, i)), nullptr);
  EXPECT_EQ(Items(j, ZOVRoxModification).size() + Items(j, ZOVRoxSubdivision).size(), 0u);
}

TEST(DynBoolean, UnionOfSolidsApartKeepsThemAndTouchingOnesFuse) {
  // The first operand is two unit cubes apart (x in [0,1] and [3,4]); the tool spans x0..x1.
  struct Case {
    const char* what;
    double x0, x1;
    double volume;
    int solids;
    int faces;
    bool keepsEveryFace;
  } cases[] = {
      {"apart from both", 1.5, 2.5, 3.0, 3, 18, true},
      {"touching the first by a face", 1.0, 2.0, 3.0, 2, 16, false},
      {"bridging both", 0.5, 3.5, 4.0, 1, 22, false},
      {"apart by less than the tolerance", 1.0 + 1e-4, 2.0, 3.0 - 1e-4, 3, 18, false},
  };
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* a = Boolean(f, ZOVBooleanUnion, Box(f, 0, 0, 0, 1, 1, 1), Box(f, 3, 0, 0, 4, 1, 1));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->GetNbCells(3), 2);
    ZOVBody* tool = Box(f, c.x0, 0, 0, c.x1, 1, 1);
    ZOVRoxJournalList j;
    ZOVBody* r = Boolean(f, ZOVBooleanUnion, a, tool, &j);
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_NEAR(Volume(r), c.volume, 1e-7) << c.what;
    EXPECT_EQ(r->GetNbCells(3), c.solids) << c.what;
    EXPECT_EQ(NbFaces(r), c.faces) << c.what;
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r)) << c.what;
    if (c.keepsEveryFace) {
      for (ZOVBody* in : {a, tool})
        for (int i = 1; i <= in->GetNbCells(2); ++i) EXPECT_NE(r->FindSameCell(in->GetCell(2, i)), nullptr) << c.what;
      EXPECT_EQ(j.GetNbEntries(), 0) << c.what;
    } else {
      ExpectEveryCellExplained(j, r, {a, tool});
    }
  }
}

TEST(DynBoolean, AUnionOfApartSolidsListsTheBodysCellsFirst) {
  // Two unit cubes apart, then unions with a cube apart from both: while one union is alive, a second
  // union of the same body indexes its cells on its own; once removed, the next one follows on.
  Factory f;
  ZOVBody* a = Boolean(f, ZOVBooleanUnion, Box(f, 0, 0, 0, 1, 1, 1), Box(f, 3, 0, 0, 4, 1, 1));
  ASSERT_NE(a, nullptr);
  const int before[4] = {16, 24, 12, 2};
  for (int d = 0; d < 4; ++d) ASSERT_EQ(a->GetNbCells(d), before[d]);
  auto expectFollows = [&](ZOVBody* r, const char* what) {
    ASSERT_NE(r, nullptr) << what;
    EXPECT_NEAR(Volume(r), 3.0, 1e-9) << what;
    EXPECT_EQ(r->GetNbDomains(), 3) << what;
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r)) << what;
    for (int d = 0; d < 4; ++d) {
      ASSERT_EQ(r->GetNbCells(d), before[d] * 3 / 2) << what << " dimension " << d;
      std::set<unsigned int> tags;
      for (int p = 1; p <= r->GetNbCells(d); ++p) {
        ZOVCell* c = r->GetCell(d, p);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetDimension(), d);
        EXPECT_EQ(c->GetBody(), r);
        EXPECT_EQ(r->FindCellFromTag(c->GetPersistentTag()), c);
        tags.insert(c->GetPersistentTag());
        if (p <= before[d]) {
          EXPECT_EQ(c->GetPersistentTag(), a->GetCell(d, p)->GetPersistentTag()) << what << " dimension " << d;
        } else {
          EXPECT_FALSE(a->ContainsCell(c)) << what << " dimension " << d;
        }
      }
      EXPECT_EQ((int)tags.size(), r->GetNbCells(d)) << what;
    }
  };
  ZOVBody* r1 = Boolean(f, ZOVBooleanUnion, a, Box(f, 6, 0, 0, 7, 1, 1));
  expectFollows(r1, "first union");
  ZOVBody* r2 = Boolean(f, ZOVBooleanUnion, a, Box(f, 0, 3, 0, 1, 4, 1));
  expectFollows(r2, "second union while the first is alive");
  expectFollows(r1, "first union after the second");
  ASSERT_EQ(f->Remove(r2), S_OK);
  ASSERT_EQ(f->Remove(r1), S_OK);
  expectFollows(Boolean(f, ZOVBooleanUnion, a, Box(f, 0, -3, 0, 1, -2, 1)), "union after both were removed");
  for (int d = 0; d < 4; ++d) EXPECT_EQ(a->GetNbCells(d), before[d]);
}

// A cut that misses the body (itself a boolean's result) names none of its cells, with or without a
// journal; one that reaches it is not invariant, and its journal names the cells it changes.
TEST(DynBoolean, OnlyTheCellsACutReachesAreJournaled) {
  struct Case {
    double x0;
    bool journal;
    double volume;
    bool reaches;
  };
  const double notched = 8.0 - 0.125;
  for (const Case& c : {Case{5.0, false, notched, false}, Case{5.0, true, notched, false},
                        Case{1.5, false, notched - 0.25, true}, Case{1.5, true, notched - 0.25, true}}) {
    SCOPED_TRACE(std::to_string(c.x0) + (c.journal ? " with journal" : " without journal"));
    Factory f;
    ZOVBody* body = Boolean(f, ZOVBooleanRemoval, Box(f, 0, 0, 0, 2, 2, 2), Box(f, -1, -1, 1.5, 0.5, 0.5, 3));
    ZOVBody* tool = Box(f, c.x0, 0.5, 1.0, c.x0 + 1, 1.0, 3);
    ZOVRoxJournalList j;
    ZOVTopData td(nullptr, c.journal ? &j : nullptr);
    std::unique_ptr<ZOVDynBoolean> op(ZOVCreateDynBoolean(f, &td, ZOVBooleanRemoval, body, tool));
    op->Run();
    EXPECT_NEAR(Volume(op->GetResult()), c.volume, 1e-9);
    if (c.reaches) {
      EXPECT_EQ(op->IsResultInvariant(), 0);
    }
    if (!c.journal) continue;
    int bodyCellsNamed = 0;
    for (ZOVRoxJournalItem* it : Items(j))
      for (ZOVGeometry* g : *it->GetFirstObjs()) bodyCellsNamed += body->ContainsCell(static_cast<ZOVCell*>(g));
    if (c.reaches)
      EXPECT_GT(bodyCellsNamed, 0);
    else
      EXPECT_EQ(bodyCellsNamed, 0);
    ExpectEveryCellExplained(j, op->GetResult(), {body, tool});
  }
}

// Successive results of pockets measured by kept face shares: the same volume as the whole-body
// computation, and each result integrates only the faces its cut made.
TEST(VolumeByFaces, SuccessiveCutsCostTheirNewFacesAndGiveTheSameVolume) {
  Factory f;
  ZOVDynVolumeByFaces volumes;
  ZOVBody* body = Box(f, 0, 0, 0, 100, 20, 10);
  EXPECT_NEAR(volumes.GetVolume(body), Volume(body), 1e-9);
  EXPECT_EQ(volumes.GetNbIntegratedFaces(), 6);
  for (int k = 0; k < 4; ++k) {
    ZOVBody* pocket = Box(f, 5 + 20 * k, 5, 5, 15 + 20 * k, 15, 11);
    body = Boolean(f, ZOVBooleanRemoval, body, pocket);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(volumes.GetVolume(body), Volume(body), 1e-9) << "pocket " << k;
    // The top face is cut again; the pocket's five faces are new; the other five sides are kept.
    EXPECT_LT(volumes.GetNbIntegratedFaces(), NbFaces(body)) << "pocket " << k;
  }
  EXPECT_NEAR(volumes.GetVolume(body), 20000.0 - 4 * 500.0, 1e-6);
  // A body measured twice integrates nothing the second time.
  volumes.GetVolume(body);
  EXPECT_EQ(volumes.GetNbIntegratedFaces(), 0);
}

// Round pockets, one after another, in the top of a plate: the top face, with more holes each time,
// is measured by its loops, only the new one integrated; the volume is the whole-body computation's.
TEST(VolumeByFaces, AFaceWithManyHolesCostsItsNewLoopsAndGivesTheSameVolume) {
  Factory f;
  ZOVDynVolumeByFaces volumes;
  ZOVBody* body = Box(f, 0, 0, 0, 100, 20, 10);
  volumes.GetVolume(body);
  const int pockets = 8;
  for (int k = 0; k < pockets; ++k) {
    ZOVMathAxis axis(ZOVMathPoint(6 + 12 * k, 10, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    ZOVListPtrZOVCurve circle;
    circle.Append(f->CreateCircle(axis, 2.0 + 0.1 * k));
    ZOVBody* disc = Faces(f, {RunAndTake(ZOVCreateTopWire(f, nullptr, circle))});
    body = Boolean(f, ZOVBooleanRemoval, body, Prism(f, disc, 0.0, 5.0, nullptr, ZOVMathDirection(0, 0, -1)));
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(volumes.GetVolume(body), Volume(body), 1e-9 * Volume(body)) << "pocket " << k;
    // From the third loop on the top face costs its new hole (and the loops whose edges the cut
    // ordered anew), the pocket its side and bottom: far fewer than the top's loops and the faces.
    if (k >= 2) EXPECT_LE(volumes.GetNbIntegratedFaces(), 4) << "pocket " << k;
  }
  double holes = 0.0;
  for (int k = 0; k < pockets; ++k) holes += 3.14159265358979323846 * (2.0 + 0.1 * k) * (2.0 + 0.1 * k) * 5.0;
  EXPECT_NEAR(volumes.GetVolume(body), 20000.0 - holes, 1e-6);
  // A second body with the same faces integrates nothing.
  volumes.GetVolume(body);
  EXPECT_EQ(volumes.GetNbIntegratedFaces(), 0);
  // Measured afresh, the top face is integrated loop by loop (its outer loop and the holes), every
  // other face whole, to the same volume.
  ZOVDynVolumeByFaces fresh;
  EXPECT_NEAR(fresh.GetVolume(body), Volume(body), 1e-9 * Volume(body));
  EXPECT_EQ(fresh.GetNbIntegratedFaces(), NbFaces(body) - 1 + 1 + pockets);
}

TEST(VolumeByFaces, NoBodyAndNoSolidMeasureZero) {
  Factory f;
  ZOVDynVolumeByFaces volumes;
  EXPECT_EQ(volumes.GetVolume(nullptr), 0.0);
  EXPECT_EQ(volumes.GetVolume(Faces(f, {Rectangle(f, 0, 0, 4, 2)})), 0.0);
  ZOVBody* box = Box(f, 0, 0, 0, 1, 2, 3);
  EXPECT_NEAR(volumes.GetVolume(box), 6.0, 1e-12);
}
