// Transformation, copy, assembly, mass properties, exchange with files, and the journal lists.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "GeoTestTools.h"
#include "ZOVDynTransformation.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopFaceBody.h"
#include "ZOVGeoExport.h"

using namespace geotest;

namespace {
// Takes the operator through its whole life: the helper that runs it also deletes it, even when
// the run throws. Mode 0 reports the cells as modified, mode 1 as created.
ZOVBody* Move(ZOVGeoFactory* f, ZOVBody* b, const ZOVMathTransformation& t, int mode, ZOVRoxJournalList* j) {
  ZOVTopData td(nullptr, j);
  ZOVDynTransformation* op = ZOVCreateDynTransformation(f, &td, b);
  op->SetMode(mode);
  op->SetTransformation(t);
  return RunAndTake(op);
}

std::string TempPath(const char* name) {
  // The process number keeps test runs at the same time from sharing a file. Two calls with one
  // name give the same path, so each test uses its own name and removes the file itself.
  return std::string("/tmp/zovgeo-") + std::to_string(getpid()) + "-" + name;
}
}  // namespace

TEST(DynTransformation, MovesMirrorsAndReports) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  // xLow is the lowest x of the image. Half a turn about z sends 0..10 to -10..0; the mirror at x
  // = -1 sends x to -2 - x, so 10 becomes -12; the affinity doubles x from the plane x = 0, which
  // leaves the low end at 0.
  struct Case {
    ZOVMathTransformation t;
    double xLow;
  } cases[] = {
      {ZOVMathTransformation(ZOVMathVector(100, 0, 0)), 100.0},
      {ZOVMathTransformation(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)), M_PI), -10.0},
      {ZOVMathTransformation::Mirror(ZOVMathPlane(ZOVMathPoint(-1, 0, 0), ZOVMathVector(1, 0, 0))), -12.0},
      {ZOVMathTransformation::Affinity(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0)), 2.0), 0.0},
  };
  for (int mode = 0; mode <= 1; ++mode)
    for (const Case& c : cases) {
      ZOVRoxJournalList j;
      ZOVBody* r = Move(f, box, c.t, mode, &j);
      ASSERT_NE(r, nullptr);
      ZOVMathBox b;
      r->GetBoundingBox(b);
      EXPECT_NEAR(b.GetLow().GetX(), c.xLow, 1e-6);
      // The volume scales by the size of the determinant. The mirror's is -1, hence the absolute
      // value; the affinity's is 2, which gives 2000.
      EXPECT_NEAR(Volume(r), 1000.0 * std::fabs(c.t.GetDeterminant()), 1e-6);
      EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
      // One item per cell of the box: moved (23) or an instance made from it (21).
      int expected = box->GetNbCells(0) + box->GetNbCells(1) + box->GetNbCells(2) + box->GetNbCells(3);
      // The box has 8 vertices, 12 edges, 6 faces and 1 volume, so 27 items are expected in either
      // mode.
      EXPECT_EQ((int)Items(j, mode ? ZOVRoxCreation : ZOVRoxModification).size(), expected);
    }
}

TEST(DynTransformation, IdentitySharesTheCells) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 1, 1, 1);
  ZOVRoxJournalList j;
  ZOVBody* r = Move(f, box, ZOVMathTransformation(), 0, &j);
  // The identity still gives a new body, but its faces carry the tags of the box's own, in the
  // same order. Nothing was changed or made, so the journal stays empty.
  ASSERT_NE(r, box);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(r->GetCell(2, i)->GetPersistentTag(), box->GetCell(2, i)->GetPersistentTag());
  EXPECT_EQ(j.GetNbEntries(), 0);
  // The last row is zero, so the determinant is 0 and a solid would collapse into a plane. This
  // must be an error, not an empty result.
  double singular[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
  try {
    Move(f, box, ZOVMathTransformation(singular, ZOVMathVector()), 0, &j);
    // Reached only when nothing was thrown; it also ends the test there. Errors are thrown as
    // pointers, so the catch takes a pointer, reads it and then flushes it.
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(e->GetId(), 7016);
    e->Flush();
  }
}

// An image beyond the modeller's extent, or a solid flattened below its tolerance, is refused and
// located on the body; a flat face may be flattened further, and a slab above the tolerance is made.
TEST(DynTransformation, RefusesImagesBeyondTheExtentOrFlatterThanTheTolerance) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  ZOVBody* face = Faces(f, {Rectangle(f, 0, 0, 10, 20)});
  const ZOVMathPlane xy(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  const ZOVMathPlane oblique(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 1, 1));
  const struct {
    const char* name;
    ZOVBody* body;
    ZOVMathTransformation t;
    long id;  // 0: made
  } cases[] = {
      {"moved beyond the extent", box, ZOVMathTransformation(ZOVMathVector(1e9, 0, 0)), 7042},
      {"scaled beyond the extent", box, ZOVMathTransformation::Scaling(ZOVMathPoint(0, 0, 0), 2e8), 7042},
      {"a face scaled beyond the extent", face, ZOVMathTransformation::Scaling(ZOVMathPoint(0, 0, 0), -1e9), 7042},
      {"scaled by 1e-12", box, ZOVMathTransformation::Scaling(ZOVMathPoint(0, 0, 0), 1e-12), 7041},
      {"flattened along z", box, ZOVMathTransformation::Affinity(xy, 1e-12), 7041},
      {"flattened across an oblique plane", box, ZOVMathTransformation::Affinity(oblique, 1e-10), 7041},
      {"a face flattened along its normal", face, ZOVMathTransformation::Affinity(xy, 1e-9), 0},
      {"a slab 5e-6 thick", box, ZOVMathTransformation::Affinity(xy, 1e-6), 0},
      {"scaled to 1e8", box, ZOVMathTransformation::Scaling(ZOVMathPoint(0, 0, 0), 1e7), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVTopData td(nullptr, nullptr);
    // The operator has to outlive the throw, since its result is read afterwards in both outcomes.
    std::unique_ptr<ZOVDynTransformation> op(ZOVCreateDynTransformation(f, &td, c.body));
    op->SetTransformation(c.t);
    long id = 0;
    int located = 0;
    try {
      op->Run();
    } catch (ZOVTopOpInError* e) {
      id = e->GetId();
      ZOVListPtrZOVBody bodies;
      (*e->GetDiagnosisList())[1]->GetLocation(bodies);
      // The first diagnosis must point at exactly one body, and at the very one given as input,
      // not a copy.
      located = bodies.Size() == 1 && bodies[1] == c.body;
      e->Flush();
    }
    // The id stays 0 when nothing is thrown, which matches the rows expected to succeed.
    EXPECT_EQ(c.id, id);
    if (c.id) {
      EXPECT_EQ(1, located);
      EXPECT_EQ(nullptr, op->GetResult());
    } else {
      ASSERT_NE(nullptr, op->GetResult());
      EXPECT_TRUE(ZOVVebbTopTools::IsValid(op->GetResult()));
      // The flat face has no volume to compare.
      if (c.body == box) {
        // The tolerance is relative because the volumes lie far apart: 1e-3 for the slab and 1e24
        // for the box scaled by 1e7. No single absolute tolerance would suit both.
        EXPECT_NEAR(1000.0 * std::fabs(c.t.GetDeterminant()), Volume(op->GetResult()), 1e-9 * 1000.0 * std::fabs(c.t.GetDeterminant()));
      }
    }
  }
}

TEST(TopCopy, SharedOrDuplicatedCells) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 1, 2, 3);
  for (int dup = 0; dup <= 1; ++dup) {
    ZOVRoxJournalList j;
    ZOVTopData td(nullptr, &j);
    ZOVTopCopy* op = ZOVCreateTopCopy(f, &td, box);
    op->SetDuplicationMode(dup);
    ZOVBody* copy = RunAndTake(op);
    // The body is new in both modes. What the mode changes is its cells: shared ones keep their
    // tags and nothing is reported as created, while duplicated ones get new tags and creation
    // items.
    EXPECT_NE(copy->GetPersistentTag(), box->GetPersistentTag());
    EXPECT_NEAR(Volume(copy), 6.0, 1e-9);
    bool sameTags = copy->GetCell(2, 1)->GetPersistentTag() == box->GetCell(2, 1)->GetPersistentTag();
    EXPECT_EQ(sameTags, dup == 0);
    EXPECT_EQ(Items(j, ZOVRoxCreation).empty(), dup == 0);
  }
}

TEST(TopAssemble, GathersBodiesKeepingTheirCells) {
  Factory f;
  ZOVBody* a = Box(f, 0, 0, 0, 1, 1, 1);
  // The boxes are 2 apart, so nothing can be merged: 2 domains and 6 + 6 = 12 faces.
  ZOVBody* b = Box(f, 3, 0, 0, 4, 1, 1);
  ZOVListPtrZOVBody l;
  l.Append(a);
  l.Append(b);
  ZOVBody* r = RunAndTake(ZOVCreateTopAssemble(f, nullptr, l));
  EXPECT_EQ(r->GetNbDomains(), 2);
  EXPECT_EQ(r->GetNbCells(2), 12);
  // A face of the second box is looked up from the result, which shows that the cells were taken
  // over under their own tags and not rebuilt.
  EXPECT_EQ(r->FindSameCell(b->GetCell(2, 3))->GetPersistentTag(), b->GetCell(2, 3)->GetPersistentTag());
  ZOVBody* merged = nullptr;
  // The function form of the same gathering, which hands back the body through an argument and
  // reports by return code.
  EXPECT_EQ(ZOVTopMergeBodies(f, l, merged, 1, nullptr), S_OK);
  EXPECT_NEAR(Volume(merged), 2.0, 1e-9);
}

// Loose cells of other bodies become domains of one body: faces sharing edges one shell, apart
// faces a shell each, connected edges a wire; the cells keep their tags.
TEST(TopCreateDomains, ShellsOfFacesAndWiresOfEdges) {
  Factory f;
  ZOVBody* a = Box(f, 0, 0, 0, 1, 1, 1);
  ZOVBody* b = Box(f, 3, 0, 0, 4, 2, 1);
  // The counts take the first cells of each box, and an area of -1 is not checked. The second row
  // needs faces 1 and 2 of the first box to share an edge: as opposite faces they would make two
  // shells, and three domains in all.
  const struct Case {
    const char* name;
    int facesOfA, facesOfB, edgesOfB, domains;
    double area;
  } cases[] = {
      {"one box's faces: one shell", 6, 0, 0, 1, 6.0},
      {"faces of two boxes: two shells", 2, 1, 0, 2, -1},
      {"faces and an apart edge", 1, 0, 1, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVCell cells;
    for (int i = 1; i <= c.facesOfA; ++i) cells.Append(a->GetCell(2, i));
    for (int i = 1; i <= c.facesOfB; ++i) cells.Append(b->GetCell(2, i));
    for (int i = 1; i <= c.edgesOfB; ++i) cells.Append(b->GetCell(1, i));
    std::unique_ptr<ZOVTopCreateDomains> op(ZOVCreateTopCreateDomains(f, nullptr, cells));
    ASSERT_TRUE(op);
    op->Run();
    ZOVBody* r = op->GetResult();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(c.domains, op->GetNbDomains());
    EXPECT_EQ(c.domains, r->GetNbDomains());
    EXPECT_EQ(c.facesOfA + c.facesOfB, r->GetNbCells(2));
    // This reads the first face of box a, so every row must take at least one face of it.
    EXPECT_EQ(r->FindSameCell(a->GetCell(2, 1))->GetPersistentTag(), a->GetCell(2, 1)->GetPersistentTag());
    if (c.area > 0) EXPECT_NEAR(c.area, ZOVDynMassProperties3D(r).GetWetArea(), 1e-9);
  }
  // Nothing to gather: vertices alone are refused.
  ZOVListPtrZOVCell vertices;
  // A vertex makes neither a shell nor a wire, so the operator is created but its run fails.
  // Without a factory it is not even created.
  vertices.Append(a->GetCell(0, 1));
  std::unique_ptr<ZOVTopCreateDomains> none(ZOVCreateTopCreateDomains(f, nullptr, vertices));
  EXPECT_EQ("TopOpInNullInput_ERR_7001", RunErrorName(none.get()));
  EXPECT_EQ(nullptr, ZOVCreateTopCreateDomains(nullptr, nullptr, vertices));
}

// Faces of a 1 x 2 x 3 box (areas 2, 3 and 6: faces of equal area are opposite, the others share an
// edge) copied into a new body: new cells on the same geometry, adjacent faces in one shell.
TEST(TopFaceBody, ASkinOfCopiedFaces) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 1, 2, 3);
  // Faces are chosen by area because their numbering is not known here. iSkip is a copy and goes
  // down only on a matching area, so 0 gives the first face of that area and 1 the opposite one.
  // An area the box does not have gives null.
  auto faceOfArea = [&](double iArea, int iSkip) -> ZOVCell* {
    for (int i = 1; i <= box->GetNbCells(2); ++i) {
      auto* face = static_cast<ZOVFace*>(box->GetCell(2, i));
      if (std::fabs(face->GetArea() - iArea) < 1e-9 && iSkip-- == 0) return face;
    }
    return nullptr;
  };
  // Edges are counted once per shell: two adjacent faces have 4 + 4 - 1 = 7, two opposite ones 8,
  // and the closed box 12. A face listed twice is copied once. All six faces add up to 2 x (2 + 3
  // + 6) = 22.
  const struct {
    const char* name;
    std::vector<std::pair<double, int>> faces;  // area, and which of the two faces of that area
    int domains, nbFaces, edges;
    double area;
  } cases[] = {
      {"one face", {{6, 0}}, 1, 1, 4, 6},
      {"two faces on an edge", {{2, 0}, {3, 0}}, 1, 2, 7, 5},
      {"two opposite faces", {{6, 0}, {6, 1}}, 2, 2, 8, 12},
      {"the same face twice", {{3, 1}, {3, 1}}, 1, 1, 4, 3},
      {"every face", {{2, 0}, {2, 1}, {3, 0}, {3, 1}, {6, 0}, {6, 1}}, 1, 6, 12, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVCell faces;
    for (const auto& a : c.faces) faces.Append(faceOfArea(a.first, a.second));
    faces.Append(box->GetCell(1, 1));  // not a face: ignored
    ZOVRoxJournalList j;
    ZOVTopData td(nullptr, &j);
    ZOVBody* r = RunAndTake(ZOVCreateTopFaceBody(f, &td, faces));
    ASSERT_NE(nullptr, r);
    EXPECT_NE(box, r);
    EXPECT_EQ(c.domains, r->GetNbDomains());
    // Even the six faces of a closed box stay a skin; no volume cell is made.
    EXPECT_EQ(0, r->GetNbCells(3));
    EXPECT_EQ(c.nbFaces, r->GetNbCells(2));
    EXPECT_EQ(c.edges, r->GetNbCells(1));
    double area = 0;
    for (int i = 1; i <= r->GetNbCells(2); ++i) {
      // A copied face must not be found in the box, and the edges are checked in the same way
      // below. Shared cells would tie the new body to the source.
      EXPECT_EQ(nullptr, box->FindSameCell(r->GetCell(2, i))) << "a copy, not the box's face";
      area += static_cast<ZOVFace*>(r->GetCell(2, i))->GetArea();
    }
    EXPECT_NEAR(c.area, area, 1e-9);
    for (int i = 1; i <= r->GetNbCells(1); ++i) EXPECT_EQ(nullptr, box->FindSameCell(r->GetCell(1, i)));
    // The operator is given a journal but writes nothing to it.
    EXPECT_TRUE(Items(j).empty());
  }
  // The source keeps its volume and its six faces after all the copies.
  EXPECT_NEAR(6.0, Volume(box), 1e-9);
  EXPECT_EQ(6, box->GetNbCells(2));
  // Without a face the run fails; without a factory there is no operator.
  ZOVListPtrZOVCell edges;
  edges.Append(box->GetCell(1, 1));
  // The edge that was ignored among faces is now the only input, so nothing is left to copy and
  // the run fails without a result.
  std::unique_ptr<ZOVTopFaceBody> none(ZOVCreateTopFaceBody(f, nullptr, edges));
  EXPECT_EQ("TopOpInNullInput_ERR_7001", RunErrorName(none.get()));
  EXPECT_EQ(nullptr, none->GetResult());
  EXPECT_EQ(nullptr, ZOVCreateTopFaceBody(nullptr, nullptr, edges));
}

TEST(MassProperties, VolumeAreaAndCentre) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  std::unique_ptr<ZOVDynMassProperties3D> m(ZOVDynCreateMassProperties3D(nullptr, box));
  EXPECT_NEAR(m->GetVolume(), 1000.0, 1e-9);
  EXPECT_NEAR(m->GetWetArea(), 2 * (200.0 + 50.0 + 100.0), 1e-9);
  ZOVMathPoint g = m->GetCenterOfGravity();
  EXPECT_NEAR(g.GetX(), 5.0, 1e-9);
  EXPECT_NEAR(g.GetY(), 10.0, 1e-9);
  EXPECT_NEAR(g.GetZ(), 2.5, 1e-9);
  // Without a body no object is made, so a caller has to test the pointer.
  EXPECT_EQ(ZOVDynCreateMassProperties3D(nullptr, nullptr), nullptr);
  // A face body has an area and a centre but no volume.
  {
    ZOVBody* face = Faces(f, {Rectangle(f, 0, 0, 4, 2)});
    ZOVDynMassProperties3D fm(face);
    // Compared exactly: a skin encloses nothing, so the volume is a plain zero and not a small
    // remainder.
    EXPECT_EQ(fm.GetVolume(), 0.0);
    EXPECT_NEAR(fm.GetWetArea(), 8.0, 1e-9);
    EXPECT_NEAR(fm.GetCenterOfGravity().GetX(), 2.0, 1e-9);
  }
}

// Each property is computed when first asked for: the answers do not depend on what was asked
// before, and hold after the body is gone.
TEST(MassProperties, AnswersWhateverIsAskedFirst) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  // The moment of a box of unit density about its centre is m (b^2 + c^2) / 12, with the mass
  // equal to the volume: 1000 x (400 + 25) / 12, about 35416.67.
  const double inertiaXX = 1000.0 * (20.0 * 20.0 + 5.0 * 5.0) / 12.0;
  const double length = 2 * 4 * (10.0 + 20.0 + 5.0);  // each edge once per face it bounds
  // Each turn asks a different question first: 0 goes straight to the common checks, 1 takes the
  // length, 2 the inertia and 3 the centre. The object is built anew each time, or values computed
  // in an earlier turn would hide a dependence on the order.
  for (int first = 0; first < 4; ++first) {
    SCOPED_TRACE(first);
    ZOVDynMassProperties3D m(box);
    double matrix[9];
    if (first == 1) { EXPECT_NEAR(m.GetLength(), length, 1e-9); }
    if (first == 2) m.GetInertiaMatrix(matrix);
    if (first == 3) { EXPECT_NEAR(m.GetCenterOfGravity().GetY(), 10.0, 1e-9); }
    m.GetInertiaMatrix(matrix);
    EXPECT_NEAR(matrix[0], inertiaXX, 1e-6);
    // The box is aligned with the axes and symmetric, so the product of inertia vanishes.
    EXPECT_NEAR(matrix[1], 0.0, 1e-6);
    EXPECT_NEAR(m.GetVolume(), 1000.0, 1e-9);
    EXPECT_NEAR(m.GetCenterOfGravity().GetZ(), 2.5, 1e-9);
    EXPECT_NEAR(m.GetWetArea(), 700.0, 1e-9);
    EXPECT_NEAR(m.GetLength(), length, 1e-9);
  }
  std::unique_ptr<ZOVDynMassProperties3D> kept;
  {
    Factory other;
    // Nothing is asked of the object before its factory goes out of scope. The volume 1 x 2 x 3 =
    // 6 and the centre height 1.5 are computed later, so it must itself keep alive what it needs
    // of the body.
    kept.reset(new ZOVDynMassProperties3D(Box(other, 0, 0, 0, 1, 2, 3)));
  }
  EXPECT_NEAR(kept->GetVolume(), 6.0, 1e-9);
  EXPECT_NEAR(kept->GetCenterOfGravity().GetZ(), 1.5, 1e-9);
}

TEST(Exchange, StepWrittenAndReadBackHasTheSameVolume) {
  Factory f;
  // The tool starts at z = 2 and sticks out of the top at z = 5, so it cuts an open pocket of 3 x
  // 3 x 3 = 27 and leaves 973. Four walls and a floor join the 6 box faces: 11.
  ZOVBody* pocketed = RunAndTake(ZOVCreateDynBoolean(f, nullptr, ZOVBooleanRemoval, Box(f, 0, 0, 0, 10, 20, 5),
                                                     Box(f, 2, 2, 2, 5, 5, 10)));
  std::string path = TempPath("part.step");
  ZOVUnicodeString why;
  // The text explains a failure and is printed only if the check fails.
  ASSERT_EQ(ZOVExportBodyToSTEP(pocketed, path.c_str(), &why), S_OK) << why.str();
  ZOVBody* back = ZOVImportBodyFromSTEP(f, path.c_str(), &why);
  ASSERT_NE(back, nullptr) << why.str();
  EXPECT_NEAR(Volume(back), 973.0, 1e-6);
  EXPECT_EQ(NbFaces(back), 11);
  std::remove(path.c_str());
}

TEST(Exchange, StlIsWrittenAndFailuresAreReported) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 20, 5);
  std::string path = TempPath("part.stl");
  ASSERT_EQ(ZOVExportBodyToSTL(box, path.c_str()), S_OK);
  // Opened at its end, so the read position is the file size. The least allowed is 80 + 4 + 12 x
  // 50 = 684 bytes, with two triangles for each of the six faces; a finer mesh is accepted.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Binary STL: 80-byte header, a count, 50 bytes per triangle; a box has at least 12.
  EXPECT_GE((long)in.tellg(), 84 + 12 * 50);
  std::remove(path.c_str());
  // The body itself gets no mesh.
  EXPECT_TRUE(ZOVVebbTopTools::IsARoxExactTopology(box));
  ZOVUnicodeString why;
  // A folder that does not exist makes the writing fail. The failure comes back as a code with a
  // reason, not as an exception; the reading below answers with null.
  EXPECT_EQ(ZOVExportBodyToSTEP(box, "/nonexistent-dir/x.step", &why), E_FAIL);
  EXPECT_FALSE(why.IsNull());
  EXPECT_EQ(ZOVExportBodyToSTL(nullptr, path.c_str(), 0.0, 0, &why), E_FAIL);
  EXPECT_EQ(ZOVImportBodyFromSTEP(f, "/nonexistent-dir/x.step", &why), nullptr);
}

TEST(JournalList, InsertTassDuplicateAndQueries) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 1, 1, 1);
  ZOVCell* a = box->GetCell(2, 1);
  ZOVCell* b = box->GetCell(2, 2);
  ZOVCell* c = box->GetCell(2, 3);
  // The cells are counted through their body, so this number is the base for the checks of what
  // the journals hold and give back.
  ULONG refs = box->GetRefCount();
  {
    ZOVRoxJournalList top;
    ZOVListPtrZOVGeometry la, lb, lc;
    la.Append(a);
    lb.Append(b);
    lc.Append(c);
    top.ReportModification(a, lb);
    // Giving the parent to the constructor already inserts the new list, so it must not be
    // inserted again or deleted here.
    ZOVRoxJournalList* child = new ZOVRoxJournalList(nullptr, &top);  // owned by top
    child->ReportCreation(lb, c, new ZOVRoxJournalInfo(2));
    child->ReportDeletion(a);
    // Every object named by an item holds one reference: the modification has a and b, the
    // creation b and c, the deletion a, so 5 in all.
    EXPECT_EQ(box->GetRefCount(), refs + 5);
    // The inserted list counts as one entry whatever it contains: the modification and the child
    // make 2.
    EXPECT_EQ(top.GetNbEntries(), 2);
    // Next without an argument gives the first entry, with an entry the one after it, and null at
    // the end.
    EXPECT_EQ(top.Next(top.Next()), child);
    EXPECT_EQ(top.Next(child), nullptr);
    // Queries walk the inserted list; inactive items are skipped.
    ZOVListPtrZOVGeometry firsts;
    // The creation of c is in the child, so the search has to go down into it. It goes back one
    // step only: b is the origin given, although the parent list says that b came from a.
    top.FindFirsts(c, firsts);
    ASSERT_EQ(firsts.Size(), 1);
    EXPECT_EQ(firsts[1], b);
    // Copied before the flattening, so the copy still has the nested form with 2 entries.
    std::unique_ptr<ZOVRoxJournalList> copy(top.Duplicate()->CastToReportList());
    // Flattening puts the child's two items in the place of the child: 1 + 2 = 3 entries, all of
    // them items. The child pointer is not used after this.
    top.Tass();
    EXPECT_EQ(top.GetNbEntries(), 3);
    for (ZOVRoxJournal* e = top.Next(); e; e = top.Next(e)) EXPECT_NE(e->CastToReportItem(), nullptr);
    // The second entry is the creation, because the child's items keep their order after the
    // modification.
    ZOVRoxJournalItem* creation = top.Next(top.Next())->CastToReportItem();
    EXPECT_EQ(creation->GetAssociatedInfo()->GetNumber(), 2);
    creation->SetActiveMode(0);
    // Emptied first, so that the size below comes from this query alone. The only item that leads
    // to c is now inactive, so nothing is found.
    firsts.RemoveAll();
    top.FindFirsts(c, firsts);
    EXPECT_EQ(firsts.Size(), 0);
    creation->ForgetConstructionObjects();
    EXPECT_EQ(creation->GetFirstObjs()->Size(), 0);
    // The copy kept its own items.
    firsts.RemoveAll();
    // Switching off the item and clearing its origins in the first list must not reach the copy,
    // which still finds b.
    copy->FindFirsts(c, firsts);
    EXPECT_EQ(firsts.Size(), 1);
    // Transfer moves everything.
    ZOVRoxJournalList target;
    copy->Transfer(&target);
    EXPECT_EQ(copy->GetNbEntries(), 0);
    // Two entries and not three, since the copy was never flattened.
    EXPECT_EQ(target.GetNbEntries(), 2);
    // A list never takes itself or an ancestor.
    top.InsertJournal(&top);
    EXPECT_EQ(top.GetNbEntries(), 3);
  }
  // All the lists have gone out of scope, so each reference they held on the cells must have been
  // given back.
  EXPECT_EQ(box->GetRefCount(), refs);
}

TEST(Errors, OperatorErrorsCarryIdNameCatalogAndDiagnoses) {
  // One error code supplies all the texts. The message id and the error name are separate strings
  // with different wording, so neither can be derived from the other.
  ZOVTopOpInError* e = ZOVNewTopOpInError(ZOVTopErrors::WireSelfCrossing);
  EXPECT_EQ(e->GetId(), 7003);
  EXPECT_STREQ(e->GetNLSMessageId(), "TopOpInWireSelfCrossing");
  EXPECT_STREQ(e->GetMsgCatalog(), "ZOVTopologicalOperators");
  EXPECT_STREQ(e->GetErrorName(), "TopOpInShellWireAutoCrossing_ERR_7003");
  ASSERT_EQ(e->GetDiagnosisList()->Size(), 1);
  EXPECT_STREQ((*e->GetDiagnosisList())[1]->GetName(), "TopOpInShellWireAutoCrossing_ERR_7003");
  EXPECT_TRUE(e->IsAKindOf("ZOVOperatorError"));
  try {
    // The same object is thrown, not a copy, and the throw records the source line in it. It is
    // flushed only after these checks.
    ZOVThrow(e);
  } catch (ZOVError* caught) {
    EXPECT_EQ(caught, e);
    EXPECT_NE(caught->GetLine(), 0);
    caught->Flush();
  }
  // The modeller's own alert is passed as a detail and must appear in the message. This error is
  // never thrown, so it is flushed directly.
  ZOVTopOpIntError* i = ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "BOPAlgo_AlertTooFewArguments");
  EXPECT_NE(i->GetNLSMessage().str().find("BOPAlgo_AlertTooFewArguments"), std::string::npos);
  i->Flush();
}

TEST(Errors, ObjectAndModellerInputErrorsAndAnInterruptedRun) {
  ZOVTopObjInternalError* o = ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken, "TopoDS_FrozenShape");
  // It shares the operator error base with the other internal error but is not of that kind, so a
  // handler for one does not catch the other.
  EXPECT_TRUE(o->IsAKindOf("ZOVOperatorError"));
  EXPECT_FALSE(o->IsAKindOf("ZOVTopOpIntError"));
  EXPECT_STREQ(o->GetErrorName(), "TopObjIntObjectBroken_ERR_9101");
  EXPECT_NE(o->GetNLSMessage().str().find("TopoDS_FrozenShape"), std::string::npos);
  o->Flush();

  // An interrupt asked before or during a run ends it with the modeller's error 110 and no result.
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  for (bool duringRun : {false, true}) {
    SCOPED_TRACE(duringRun ? "during the run" : "before the run");
    ZOVTopData td(nullptr, nullptr);
    std::unique_ptr<ZOVDynTransformation> op(ZOVCreateDynTransformation(f, &td, box));
    op->SetTransformation(ZOVMathTransformation(ZOVMathVector(5, 0, 0)));
    if (!duringRun) ZOVSetOperatorInterrupt(true);
    ZOVError* caught = nullptr;
    try {
      // In this case the first run completes and gives a result. The interrupt is then set and the
      // same operator run again, so the checks below also show that the earlier result is dropped.
      if (duringRun) {
        op->Run();
        EXPECT_NE(op->GetResult(), nullptr);
        ZOVSetOperatorInterrupt(true);
      }
      op->Run();
    } catch (ZOVError* e) {
      caught = e;
    }
    // The interrupt is set for all operators and not for this one alone. It is cleared before the
    // checks, since a failed one leaves the test and would stop every later operator.
    ZOVSetOperatorInterrupt(false);
    ASSERT_NE(caught, nullptr);
    ASSERT_TRUE(caught->IsAKindOf("ZOVRoxInputError"));
    // An interrupt is not an operator error, so code that handles only those will not see it.
    EXPECT_FALSE(caught->IsAKindOf("ZOVOperatorError"));
    EXPECT_EQ(caught->GetId(), 110);
    EXPECT_STREQ(caught->GetErrorName(), "MathInteruptedOperator_ERR_110");
    EXPECT_STREQ(caught->GetMsgCatalog(), "ZOVGeometricModeler");
    EXPECT_FALSE(caught->GetNLSMessage().str().empty());
    EXPECT_EQ(op->GetResult(), nullptr);
    caught->Flush();
  }
  // Cleared, the operator runs again.
  ZOVTopData td(nullptr, nullptr);
  // A new operator with the same input shows that the interrupt leaves nothing behind: the run
  // returns 0 and the moved box keeps its volume of 1000.
  std::unique_ptr<ZOVDynTransformation> op(ZOVCreateDynTransformation(f, &td, box));
  op->SetTransformation(ZOVMathTransformation(ZOVMathVector(5, 0, 0)));
  EXPECT_EQ(op->Run(), 0);
  EXPECT_NEAR(Volume(op->GetResult()), 1000.0, 1e-6);
}
