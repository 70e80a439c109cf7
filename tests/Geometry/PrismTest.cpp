// The prism operator on real geometry: lengths, limits, holes, thin solids, its own boolean, journal.
#include <cmath>
#include <set>

#include "GeoTestTools.h"
#include "ZOVTopology.h"

using namespace geotest;

namespace {

// Builds a profile of one planar face: Rectangle gives the closed wire and Faces fills it. The
// face lies in the plane at height z, so a sweep along z is normal to it and the volume is simply
// area times height.
ZOVBody* RectFace(ZOVGeoFactory* f, double x0, double y0, double x1, double y1, double z = 0.0) {
  return Faces(f, {Rectangle(f, x0, y0, x1, y1, z)});
}

ZOVMathBox BoxOf(const ZOVBody* b) {
  ZOVMathBox box;
  b->GetBoundingBox(box);
  return box;
}

// Information numbers of the creation items naming a result cell.
std::set<int> InfosOf(const ZOVRoxJournalList& j, const ZOVCell* cell) {
  // Numbers are kept once however many items carry them. An item without an associated info counts
  // as 0, so an empty set means that no creation item names the cell, not that the info is absent.
  std::set<int> s;
  for (ZOVRoxJournalItem* it : Items(j, ZOVRoxCreation))
    if (it->GetConstructedObject() == cell) s.insert(it->GetAssociatedInfo() ? it->GetAssociatedInfo()->GetNumber() : 0);
  return s;
}

}  // namespace

TEST(Prism, RectangleByFiveIsAThousandWithSixFaces) {
  Factory f;
  ZOVBody* profile = RectFace(f, 0, 0, 10, 20);
  ASSERT_NE(profile, nullptr);
  ZOVBody* prism = Prism(f, profile, 0.0, 5.0);
  ASSERT_NE(prism, nullptr);
  EXPECT_NEAR(Volume(prism), 1000.0, 1e-6);
  // For a swept rectangle: two caps and one side per profile edge, 2 + 4 = 6 faces. The edges are
  // 4 around each cap and 4 joining them, 12 in all, and the 4 corners are doubled to 8 vertices.
  EXPECT_EQ(NbFaces(prism), 6);
  EXPECT_EQ(prism->GetNbCells(1), 12);
  EXPECT_EQ(prism->GetNbCells(0), 8);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(prism));
  EXPECT_TRUE(ZOVVebbTopTools::IsARoxExactTopology(prism));
  ZOVMathBox box = BoxOf(prism);
  EXPECT_NEAR(box.GetLow().GetZ(), 0.0, 1e-6);
  EXPECT_NEAR(box.GetHigh().GetZ(), 5.0, 1e-6);
}

TEST(Prism, LengthLimitsTable) {
  // start (toward -direction), end, expected z range.
  struct Case {
    double start, end, zLow, zHigh;
  } cases[] = {{0, 5, 0, 5}, {2, 3, -2, 3}, {-1, 4, 1, 4}, {4, -1, -4, -1}};
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* prism = Prism(f, RectFace(f, 0, 0, 10, 20), c.start, c.end);
    ASSERT_NE(prism, nullptr) << c.start << " " << c.end;
    // The body runs from z = -start to z = end, so the height is start + end even when one of them
    // is negative. With start -1 and end 4 it lies between z = 1 and z = 4, has a height of 3 and
    // a volume of 600.
    EXPECT_NEAR(Volume(prism), 200.0 * (c.start + c.end), 1e-6);
    ZOVMathBox box = BoxOf(prism);
    EXPECT_NEAR(box.GetLow().GetZ(), c.zLow, 1e-6);
    EXPECT_NEAR(box.GetHigh().GetZ(), c.zHigh, 1e-6);
  }
}

// Lengths 10 and -10 put both ends at z = -10, a height of zero. The same condition is seen twice:
// listed as an input error before the run, then thrown by Run.
TEST(Prism, EmptyLengthIsRefusedWithoutResult) {
  Factory f;
  ZOVBody* profile = RectFace(f, 0, 0, 10, 20);
  ZOVMathDirection d(0, 0, 1);
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, profile, &d, 10.0, -10.0));
  ZOVListPtr<ZOVError>* errors = op->GetListOfInputErrors();
  ASSERT_NE(errors, nullptr);
  ASSERT_EQ(errors->Size(), 1);
  EXPECT_STREQ((*errors)[1]->GetErrorName(), "TopOpInPrismEmptyLength_ERR_7007");
  for (ZOVError* e : *errors) e->Flush();
  // The list belongs to the caller, who deletes it after flushing the errors it points to.
  delete errors;
  // Counted after the operator and its error list exist, so the comparison below covers what Run
  // itself leaves in the factory when it fails.
  int before = f->GetNbObjects();
  try {
    op->Run();
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(e->GetId(), 7007);
    EXPECT_STREQ(e->GetMsgCatalog(), "ZOVTopologicalOperators");
    EXPECT_NE(e->GetNLSMessage().str().find("no length"), std::string::npos);
    e->Flush();
  }
  EXPECT_EQ(op->GetResult(), nullptr);
  EXPECT_EQ(f->GetNbObjects(), before);
  // A refused run must leave the journal empty too, or it would name cells that no result holds.
  EXPECT_EQ(journal.GetNbEntries(), 0);
}

TEST(Prism, UpToPlaneAtTwelveIs2400AndOffsetsMoveIt) {
  struct Case {
    double offset, volume;
  } cases[] = {{0.0, 2400.0}, {1.0, 2600.0}, {-2.0, 2000.0}};
  for (const Case& c : cases) {
    Factory f;
    ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 12), ZOVMathVector(0, 0, 1));
    ZOVMathDirection d(0, 0, 1);
    ZOVTopData td;
    std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 0, 0, 10, 20), &d, 0.0, 0.0));
    // Both lengths are 0, so the height comes from this limit alone. Index 1 is the end in the
    // given direction, and the start stays on the profile plane. A positive offset moves the end
    // beyond the plane: 12 + 1 = 13 gives 2600, and 12 - 2 = 10 gives 2000.
    op->SetLimit(1, ZOVTopLimit{ZOVTopLimitUpToElement, c.offset, plane});
    op->Run();
    ASSERT_NE(op->GetResult(), nullptr);
    EXPECT_NEAR(Volume(op->GetResult()), c.volume, 1e-6) << c.offset;
    EXPECT_EQ(NbFaces(op->GetResult()), 6);
  }
}

TEST(Prism, UpToATiltedPlaneIsTrimmed) {
  Factory f;
  // Plane through (0,0,10) rising 0.5 per unit of x: the top goes from z=10 to z=15 over the profile.
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 10), ZOVMathVector(-0.5, 0, 1));
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  ZOVMathDirection d(0, 0, 1);
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 0, 0, 10, 20), &d, 0.0, 0.0));
  op->SetLimit(1, ZOVTopLimit{ZOVTopLimitUpToElement, 0.0, plane});
  op->Run();
  ZOVBody* prism = op->GetResult();
  ASSERT_NE(prism, nullptr);
  // The height varies linearly with x, so the volume is the area times the height at the middle of
  // the profile: at x = 5 it is 10 + 0.5 * 5 = 12.5, giving 2500.
  EXPECT_NEAR(Volume(prism), 200.0 * 12.5, 1e-3);
  EXPECT_EQ(NbFaces(prism), 6);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(prism));
  // The trimmed top face is the end cap.
  int ends = 0;
  // Asking the journal rather than the geometry checks that trimming keeps the cap's name: the
  // sloping face must still carry the end number, and no side may take it.
  for (int i = 1; i <= prism->GetNbCells(2); ++i)
    if (InfosOf(journal, prism->GetCell(2, i)).count(ZOVRoxInfoEnd)) ++ends;
  EXPECT_EQ(ends, 1);
}

TEST(Prism, UpToAFaceOfABody) {
  Factory f;
  ZOVBody* block = Box(f, -5, -5, 8, 20, 30, 9);  // its bottom face lies at z = 8
  ZOVListPtrZOVCell faces;
  for (int i = 1; i <= block->GetNbCells(2); ++i) {
    ZOVFace* face = static_cast<ZOVFace*>(block->GetCell(2, i));
    ZOVMathBox b;
    face->GetBoundingBox(b);
    // The highest z of a face singles out the bottom one: the four sides and the top all reach z =
    // 9. Testing the lowest z would let the sides through, as they start at 8 as well.
    if (std::fabs(b.GetHigh().GetZ() - 8.0) < 1e-6) faces.Append(face);
  }
  ASSERT_EQ(faces.Size(), 1);
  ZOVMathDirection d(0, 0, 1);
  ZOVTopData td;
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 0, 0, 10, 20), &d, 0.0, 0.0));
  // Here the limit is given by faces and the body that holds them, with no plane. The block
  // overhangs the profile on every side, so the whole top lands on the chosen face: 200 * 8 =
  // 1600.
  op->SetLimit(1, ZOVTopLimit{ZOVTopLimitUpToElement, 0.0, nullptr, &faces, block, 2, 0});
  op->Run();
  EXPECT_NEAR(Volume(op->GetResult()), 1600.0, 1e-6);
}

TEST(Prism, NestedRectangleGivesAThroughHole) {
  Factory f;
  ZOVBody* outer = Rectangle(f, 0, 0, 10, 20);
  ZOVBody* inner = Rectangle(f, 2, 2, 8, 18);
  ZOVBody* profile = Faces(f, {outer, inner});
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(NbFaces(profile), 1);
  ZOVFace* face = static_cast<ZOVFace*>(profile->GetCell(2, 1));
  ASSERT_EQ(face->GetNbDomains(), 2);
  // The outer loop is expected as the first domain and the hole after it. The hole measures 6 x 16
  // = 96, which is what the area below subtracts.
  EXPECT_TRUE(static_cast<ZOVLoop*>(face->GetDomain(1))->IsOuter());
  EXPECT_FALSE(static_cast<ZOVLoop*>(face->GetDomain(2))->IsOuter());
  EXPECT_NEAR(face->GetArea(), 200.0 - 96.0, 1e-6);

  ZOVBody* prism = Prism(f, profile, 0.0, 5.0);
  ASSERT_NE(prism, nullptr);
  EXPECT_NEAR(Volume(prism), 104.0 * 5.0, 1e-6);
  // Two caps, four outer sides and four walls of the hole.
  EXPECT_EQ(NbFaces(prism), 10);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(prism));
  // Through: the caps are the only faces at z=0 and z=5, each with two loops.
  int caps = 0;
  for (int i = 1; i <= prism->GetNbCells(2); ++i) {
    ZOVCell* c = prism->GetCell(2, i);
    // A side face has a single loop, so counting faces with two loops counts the caps pierced by
    // the hole. A blind hole would leave one cap whole and give 1.
    if (c->GetNbDomains() == 2) ++caps;
  }
  EXPECT_EQ(caps, 2);
}

TEST(Prism, DisjointRectanglesGiveTwoFacesAndTwoSolids) {
  Factory f;
  ZOVBody* profile = Faces(f, {Rectangle(f, 0, 0, 10, 20), Rectangle(f, 20, 0, 25, 5)});
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(NbFaces(profile), 2);
  EXPECT_EQ(profile->GetNbDomains(), 2);
  ZOVBody* prism = Prism(f, profile, 0.0, 2.0);
  EXPECT_NEAR(Volume(prism), (200.0 + 25.0) * 2.0, 1e-6);
  // The two rectangles do not touch, so each is swept into a solid and a domain of its own;
  // nothing joins them.
  EXPECT_EQ(prism->GetNbDomains(), 2);
  EXPECT_EQ(prism->GetNbCells(3), 2);
}

TEST(Prism, ClosedWireProfileIsMadeIntoFaces) {
  Factory f;
  // The wire goes in without passing through Faces, and must give the same 10 x 20 x 5 = 1000 as
  // the face profile.
  ZOVBody* prism = Prism(f, Rectangle(f, 0, 0, 10, 20), 0.0, 5.0);
  ASSERT_NE(prism, nullptr);
  EXPECT_NEAR(Volume(prism), 1000.0, 1e-6);
}

TEST(Prism, JournalCreatesEveryCellFromTheProfile) {
  Factory f;
  ZOVBody* profile = RectFace(f, 0, 0, 10, 20);
  ZOVRoxJournalList journal;
  ZOVBody* prism = Prism(f, profile, 0.0, 5.0, &journal);
  ASSERT_NE(prism, nullptr);
  ZOVCell* profileFace = profile->GetCell(2, 1);
  int start = 0, end = 0, lateral = 0;
  std::set<ZOVGeometry*> lateralSources;
  for (int dim = 0; dim <= 3; ++dim)
    for (int i = 1; i <= prism->GetNbCells(dim); ++i) {
      ZOVCell* c = prism->GetCell(dim, i);
      std::set<int> infos = InfosOf(journal, c);
      // One number per cell, at every dimension from vertices to the solid. Zero would mean a cell
      // without a name, two a cell named as both cap and side, for instance. Several items with
      // the same number would still pass.
      ASSERT_EQ(infos.size(), 1u) << "dimension " << dim << " cell " << i;
      int info = *infos.begin();
      for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxCreation)) {
        if (it->GetConstructedObject() != c) continue;
        ASSERT_GT(it->GetFirstObjs()->Size(), 0);
        for (ZOVGeometry* g : *it->GetFirstObjs()) EXPECT_TRUE(profile->ContainsCell(static_cast<ZOVCell*>(g)));
        if (dim == 2 && info == ZOVRoxInfoLateral) {
          // A side face comes from exactly one profile edge; this single parent is what tells the
          // sides apart.
          ASSERT_EQ(it->GetFirstObjs()->Size(), 1);
          EXPECT_TRUE((*it->GetFirstObjs())[1]->IsATypeOf(ZOVEdgeType));
          lateralSources.insert((*it->GetFirstObjs())[1]);
        }
        if (dim == 2 && info != ZOVRoxInfoLateral) {
          // For a cap the first parent is checked, and it must be the profile's face itself rather
          // than one of its edges.
          EXPECT_EQ((*it->GetFirstObjs())[1], profileFace);
        }
      }
      if (dim == 2) {
        start += info == ZOVRoxInfoStart;
        end += info == ZOVRoxInfoEnd;
        lateral += info == ZOVRoxInfoLateral;
      }
      if (dim == 3) {
        EXPECT_EQ(info, ZOVRoxInfoNone);
      }
    }
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(lateral, 4);
  // Sources are gathered in a set, so four sides made from the same edge would give 1 here
  // although the lateral count is still 4.
  EXPECT_EQ(lateralSources.size(), 4u);
  // Nothing of the profile is reused as it is.
  for (int i = 1; i <= prism->GetNbCells(2); ++i) EXPECT_FALSE(profile->ContainsCell(prism->GetCell(2, i)));
}

TEST(Prism, WireProfileNamesCapsFromItsEdges) {
  Factory f;
  ZOVBody* wire = Rectangle(f, 0, 0, 10, 20);
  ZOVRoxJournalList journal;
  ZOVBody* prism = Prism(f, wire, 0.0, 5.0, &journal);
  ASSERT_NE(prism, nullptr);
  for (int i = 1; i <= prism->GetNbCells(2); ++i) {
    ZOVCell* c = prism->GetCell(2, i);
    for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxCreation))
      if (it->GetConstructedObject() == c) {
        int info = it->GetAssociatedInfo()->GetNumber();
        // With a wire there is no profile face to name a cap from, so a cap lists all four edges
        // as parents, while a side still lists the one it was swept from. The loop below checks
        // that the parents are cells of the caller's wire, not of a face made from it on the way.
        EXPECT_EQ(it->GetFirstObjs()->Size(), info == ZOVRoxInfoLateral ? 1 : 4);
        for (ZOVGeometry* g : *it->GetFirstObjs()) EXPECT_TRUE(wire->ContainsCell(static_cast<ZOVCell*>(g)));
      }
  }
}

TEST(Prism, CurrentSolidLimits) {
  // A block above the profile (z from 10 to 15) and a pad from z = 0.
  struct Case {
    int mode;
    double volume;
  } cases[] = {{2, 200.0 * 10}, {3, 200.0 * 15}};
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* block = Box(f, -5, -5, 10, 20, 30, 15);
    ZOVMathDirection d(0, 0, 1);
    ZOVTopData td;
    std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 0, 0, 10, 20), &d, 0.0, 0.0));
    op->SetOperandBody(block);
    // With the block from z = 10 to z = 15, mode 2 stops where the solid is first met, giving a
    // height of 10, and mode 3 goes on to its far side, giving 15. Both read the solid set by
    // SetOperandBody, not a body in the limit.
    op->SetLimit(1, ZOVTopLimit{ZOVTopLimitMode(c.mode), 0.0, nullptr, nullptr, nullptr, 2, 0});
    op->Run();
    ASSERT_NE(op->GetResult(), nullptr) << c.mode;
    EXPECT_NEAR(Volume(op->GetResult()), c.volume, 1e-6) << c.mode;
  }
}

TEST(Prism, UpToNextWithNothingAheadIsRefused) {
  Factory f;
  ZOVBody* block = Box(f, -5, -5, -10, 20, 30, -2);  // below the profile
  ZOVMathDirection d(0, 0, 1);
  ZOVTopData td;
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 0, 0, 10, 20), &d, 0.0, 0.0));
  op->SetOperandBody(block);
  // The sweep goes up from z = 0 and the block ends at z = -2, so it lies behind the profile. It
  // must not be reached by going backwards, and no body of a default length may come out.
  op->SetLimit(1, ZOVTopLimit{ZOVTopLimitUpToNext, 0.0, nullptr, nullptr, nullptr, 2, 0});
  try {
    op->Run();
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_STREQ(e->GetErrorName(), "TopOpInPrismLimitNotReached_ERR_7009");
    e->Flush();
  }
  EXPECT_EQ(op->GetResult(), nullptr);
}

TEST(Prism, CurrentSolidModeWithoutSolidIsAnInputError) {
  Factory f;
  ZOVMathDirection d(0, 0, 1);
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, nullptr, RectFace(f, 0, 0, 10, 20), &d, 0.0, 0.0));
  // The limit is accepted when set and refused at the run, since SetOperandBody may be called
  // after it; the missing solid is known for sure only then.
  op->SetLimit(1, ZOVTopLimit{ZOVTopLimitThroughAll, 0.0, nullptr, nullptr, nullptr, 2, 0});
  try {
    op->Run();
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(e->GetId(), 7010);
    e->Flush();
  }
}

TEST(Prism, PocketThroughAllWithTheOperatorsBoolean) {
  Factory f;
  ZOVBody* block = Box(f, 0, 0, 0, 20, 30, 10);
  ZOVMathDirection d(0, 0, -1);
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  // The profile sits on the block's top, at z = 10, and is swept downwards through it. The part
  // inside the block is 5 x 10 x 10 = 500.
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 5, 5, 10, 15, 10), &d, 0.0, 0.0));
  op->SetOperandBody(block);
  op->SetBooleanFlag(1);
  op->SetBooleanType(ZOVBooleanRemoval);
  op->SetLimit(1, ZOVTopLimit{ZOVTopLimitThroughAll, 0.0, nullptr, nullptr, nullptr, 2, 0});
  op->Run();
  ZOVBody* result = op->GetBooleanResult();
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(Volume(result), 6000.0 - 500.0, 1e-6);
  // The block's 6 faces remain, top and bottom each with a hole, and the pocket adds 4 walls.
  EXPECT_EQ(NbFaces(result), 10);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(result));
  EXPECT_FALSE(op->IsResultInvariant());
  // The prism alone stays the operator's result, longer than the block.
  EXPECT_GT(Volume(op->GetResult()), 500.0);
  // The first call hands the journal over to the caller, hence the unique_ptr; a second call then
  // returns null. Keep the pointer if it is needed more than once.
  std::unique_ptr<ZOVRoxJournalList> bj(op->GetBooleanJournal());
  ASSERT_NE(bj, nullptr);
  EXPECT_EQ(op->GetBooleanJournal(), nullptr);
  EXPECT_FALSE(Items(*bj, ZOVRoxSubdivision).empty() && Items(*bj, ZOVRoxModification).empty());
}

TEST(Prism, OuterPocketKeepsWhatIsInside) {
  Factory f;
  ZOVBody* block = Box(f, 0, 0, 0, 20, 30, 10);
  ZOVMathDirection d(0, 0, -1);
  ZOVTopData td;
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 5, 5, 10, 15, 10), &d, 0.0, 4.0));
  op->SetOperandBody(block);
  op->SetBooleanFlag(1);
  op->SetBooleanType(ZOVBooleanRemoval);
  // Turns the removal round: what lies within the prism stays and the rest of the block goes. The
  // sweep is 4 deep from z = 10, so 5 x 10 x 4 = 200 is left, where an ordinary pocket would leave
  // 5800.
  op->SetOuter(-1);
  op->Run();
  EXPECT_NEAR(Volume(op->GetBooleanResult()), 5.0 * 10.0 * 4.0, 1e-6);
}

TEST(Prism, ThinSolids) {
  struct Case {
    bool closed;
    // t1 is the thickness on the right of the wire's direction and t2 on its left. For the
    // rectangle, t1 = 1 gives 264 - 200 = 64 of section, so 320, and t2 = 1 gives 200 - 144 = 56,
    // so 280. For the L with halves of 0.5, the corner gains 0.25 outside and loses 0.25 inside,
    // so the section stays 30. All on the right, the outer corner adds a full 1 x 1, hence 31.
    double t1, t2, volume;
  } cases[] = {
      {true, 1.0, 0.0, (12.0 * 22.0 - 200.0) * 5.0},   // outside a counter-clockwise rectangle
      {true, 0.0, 1.0, (200.0 - 8.0 * 18.0) * 5.0},    // inside
      {true, 0.5, 0.5, (11.0 * 21.0 - 9.0 * 19.0) * 5.0},
      {false, 0.5, 0.5, 30.0 * 1.0 * 5.0},              // an L of 10 + 20, mitred
      {false, 1.0, 0.0, (30.0 + 1.0) * 5.0},          // one-sided: the outer corner adds its square
  };
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* wire = c.closed ? Rectangle(f, 0, 0, 10, 20) : Polygon(f, {{0, 0}, {10, 0}, {10, 20}}, false);
    ZOVMathDirection d(0, 0, 1);
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, wire, &d, 0.0, 5.0));
    op->SetThinSolidMode(1, 0, c.t1, c.t2);
    op->Run();
    ZOVBody* r = op->GetResult();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(Volume(r), c.volume, 1e-6) << c.closed << " " << c.t1 << " " << c.t2;
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
    // Every face is named from the wire.
    for (int i = 1; i <= r->GetNbCells(2); ++i) EXPECT_FALSE(InfosOf(journal, r->GetCell(2, i)).empty());
  }
}

// An open wire without the thin mode: closed against the current solid in its plane with the
// open-wire mode, on the side it is given; refused otherwise.
TEST(Prism, OpenWireClosedAgainstTheSolid) {
  Factory f;
  ZOVMathDirection d(0, 0, 1);
  // A box x 0..10, y 0..20, z -5..5; the U from (10, 5) round (15, 5), (15, 15) back to (10, 15).
  std::unique_ptr<ZOVTopPrism> box(ZOVCreateTopPrism(f, nullptr, RectFace(f, 0, 0, 10, 20), &d, 5.0, 5.0));
  box->Run();
  // Swept 5 each way from z = 0, the solid crosses the plane of the U, so it has a section there
  // for the open wire to close against. Both ends of the U lie on its side x = 10.
  ZOVBody* solid = box->GetResult();
  const std::vector<std::pair<double, double>> u = {{10, 5}, {15, 5}, {15, 15}, {10, 15}};
  const struct {
    const char* name;
    bool mode, withSolid;
    // Side 1 is the profile normal crossed with the wire's tangent. On the first segment that is z
    // cross x = +y, pointing into the U, where y goes from 5 to 15.
    int side;
    long error;  // 0: the 5 x 10 pocket of the U, 2 high
  } cases[] = {
      {"inside the U (N x tangent)", true, true, 1, 0},
      {"outside the U: nothing bounds it", true, true, 0, 7029},
      {"without the open-wire mode", false, true, 1, 7011},
      {"without a solid", true, false, 1, 7010},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, nullptr, Polygon(f, u, false), &d, 0.0, 2.0));
    if (c.mode) op->SetOpenWireMode();
    if (c.withSolid) op->SetOperandBody(solid);
    op->SetSide(c.side);
    try {
      op->Run();
      // Reached when Run does not throw, so a row that expects an error fails here, and a row that
      // expects none fails in the catch on the identifier. Either way, each row is checked.
      EXPECT_EQ(0, c.error);
      ASSERT_TRUE(op->GetResult());
      EXPECT_NEAR(Volume(op->GetResult()), 100.0, 1e-6);
      // Three sides come from the U, the fourth closes it along the solid at x = 10, and two caps
      // complete the 5 x 10 x 2 pocket.
      EXPECT_EQ(6, NbFaces(op->GetResult()));
    } catch (ZOVTopOpInError* e) {
      EXPECT_EQ(c.error, e->GetId());
      e->Flush();
    }
  }
}

TEST(Prism, DirectionInTheProfilePlaneIsRefused) {
  Factory f;
  // The profile lies in z = 0 and this direction runs along x, so the sweep would stay in the
  // plane and enclose nothing, although its length of 5 is not empty.
  ZOVMathDirection d(1, 0, 0);
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, nullptr, RectFace(f, 0, 0, 10, 20), &d, 0.0, 5.0));
  try {
    op->Run();
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(e->GetId(), 7008);
    e->Flush();
  }
}

TEST(Prism, OptionsItCannotHonourAreListed) {
  Factory f;
  ZOVMathDirection d(0, 0, 1);
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, nullptr, RectFace(f, 0, 0, 10, 20), &d, 0.0, 5.0));
  op->SetRelimitationMode(5, 1);
  op->SetFreezeMode(0);
  // Options that cannot be honoured do not stop the run: the volume is that of the plain prism,
  // and the two settings are reported afterwards, one entry each, in the order they were made.
  op->Run();
  EXPECT_NEAR(Volume(op->GetResult()), 1000.0, 1e-6);
  const ZOVListVal<ZOVUnicodeString>& l = op->GetUnhonouredOptions();
  ASSERT_EQ(l.Size(), 2);
  EXPECT_NE(l[1].str().find("RelimitationMode 5"), std::string::npos);
}

TEST(Prism, ObliqueDirection) {
  Factory f;
  ZOVMathDirection d(1, 0, 1);
  ZOVBody* prism = Prism(f, RectFace(f, 0, 0, 10, 20), 0.0, 5.0, nullptr, d);
  // Length 5 along a direction at 45 degrees: height 5 / sqrt(2).
  EXPECT_NEAR(Volume(prism), 200.0 * 5.0 / std::sqrt(2.0), 1e-6);
}

TEST(Prism, UpToACurvedFaceIsTrimmedAndNamedFromIt) {
  Factory f;
  // A cylinder of radius 10 along x, its axis at z = 10, from x = 0 to x = 20.
  ZOVCircle* circle = f->CreateCircle(ZOVMathAxis(ZOVMathPoint(0, 0, 10), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)), 10.0);
  ZOVListPtrZOVCurve curves;
  curves.Append(circle);
  ZOVBody* disc = Faces(f, {RunAndTake(ZOVCreateTopWire(f, nullptr, curves))});
  ZOVBody* cylinder = Prism(f, disc, 0.0, 20.0, nullptr, ZOVMathDirection(1, 0, 0));
  ASSERT_NE(cylinder, nullptr);
  ZOVListPtrZOVCell curved;
  for (int i = 1; i <= cylinder->GetNbCells(2); ++i) {
    ZOVFace* face = static_cast<ZOVFace*>(cylinder->GetCell(2, i));
    // The two discs closing the cylinder lie on planes, so the wall is the one face left to serve
    // as the limit.
    if (!dynamic_cast<ZOVPlane*>(face->GetSurface())) curved.Append(face);
  }
  ASSERT_EQ(curved.Size(), 1);
  // A 2 x 2 profile at z = -5 rises until it meets the cylinder from below.
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  ZOVMathDirection d(0, 0, 1);
  std::unique_ptr<ZOVTopPrism> op(ZOVCreateTopPrism(f, &td, RectFace(f, 5, -1, 7, 1, -5), &d, 0.0, 0.0));
  op->SetLimit(1, ZOVTopLimit{ZOVTopLimitUpToElement, 0.0, nullptr, &curved, cylinder, 2, 0});
  op->Run();
  ZOVBody* prism = op->GetResult();
  ASSERT_NE(prism, nullptr);
  // Under the axis the wall is at z = 10 - sqrt(100 - y^2), so above z = -5 the height is 15 -
  // sqrt(100 - y^2). Integrated for y from -1 to 1 this gives 30 - (sqrt(99) + 100 asin(0.1)),
  // about 10.033, and times the width of 2 in x about 20.067. A flat top at the lowest point would
  // give 20, well outside the tolerance.
  double expected = 2.0 * (30.0 - (std::sqrt(99.0) + 100.0 * std::asin(0.1)));
  EXPECT_NEAR(Volume(prism), expected, 1e-4);
  EXPECT_EQ(NbFaces(prism), 6);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(prism));
  // The top is the end cap, made on the cylinder's face.
  int onCylinder = 0;
  for (int i = 1; i <= prism->GetNbCells(2); ++i) {
    ZOVCell* c = prism->GetCell(2, i);
    ASSERT_FALSE(InfosOf(journal, c).empty()) << i;
    for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxCreation))
      if (it->GetConstructedObject() == c && it->GetFirstObjs()->Locate(curved[1])) {
        // Counts creation items that have the cylinder's wall among their parents. Just one is
        // allowed, and it must be the end cap; a side face naming the wall would raise the count.
        ++onCylinder;
        EXPECT_EQ(it->GetAssociatedInfo()->GetNumber(), ZOVRoxInfoEnd);
      }
  }
  EXPECT_EQ(onCylinder, 1);
}
