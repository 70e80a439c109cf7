// The pattern operator: one multi-tool boolean of the located copies with the solid, the replicated
// body without solid, and a journal whose instance cells carry their instance's record.
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "../Geometry/GeoTestTools.h"
#include "ZOVReportMergeInfo.h"
#include "ZOVTopPattern.h"

using namespace geotest;

namespace {

const double kPi = 3.14159265358979323846;

ZOVMathTransformation Shift(double x, double y, double z) { return ZOVMathTransformation(ZOVMathVector(x, y, z)); }

// Owns the transformations and records of one pattern run.
struct Instances {
  std::vector<std::unique_ptr<ZOVMathTransformation>> held;
  std::vector<std::unique_ptr<ZOVRoxJournalInfo>> records;
  ZOVListPtrZOVMathTransformation transformations;
  ZOVListPtrZOVRoxJournalInfo infos;
  void Add(const ZOVMathTransformation& t, int i, int j) {
    held.emplace_back(new ZOVMathTransformation(t));
    transformations.Append(held.back().get());
    records.emplace_back(new ZOVReportMergeInfo(i, j));
    infos.Append(records.back().get());
  }
};

struct PatternCase {
  const char* name;
  ZOVDynBooleanType type;
  // The item body, on the plate [0,40] x [0,20] x [0,5].
  double item[6];
  std::vector<ZOVMathTransformation> moves;
  double volume;
  int faces;
  int solids;
  double box[6];
  // Instances overlap: a face where they meet comes from both.
  bool overlapping = false;
};

std::vector<PatternCase> Cases() {
  const ZOVMathLine zAxis(ZOVMathPoint(20, 10, 0), ZOVMathVector(0, 0, 1));
  const ZOVMathTransformation mirrorX = ZOVMathTransformation::Mirror(ZOVMathPlane(ZOVMathPoint(20, 0, 0), ZOVMathVector(1, 0, 0)));
  return {
      // Three blind pockets 4 x 4 x 3 beside the item's place: 4000 - 3 * 48.
      {"BlindPocketsCut", ZOVBooleanRemoval, {2, 2, 2, 6, 6, 6}, {Shift(10, 0, 0), Shift(20, 0, 0), Shift(30, 0, 0)},
       4000 - 3 * 48.0, 6 + 3 * 5, 1, {0, 0, 0, 40, 20, 5}},
      // Two through slots across the plate split it into three solids.
      {"ThroughSlotsSplit", ZOVBooleanRemoval, {-1, 4, -1, 41, 6, 6}, {Shift(0, 5, 0), Shift(0, 10, 0)},
       4000 - 2 * 40 * 2 * 5.0, 3 * 6, 3, {0, 0, 0, 40, 20, 5}},
      // Bosses on top overlapping one another, [5,20] x [0,10] x [5,10] together: one solid.
      {"OverlappingBossesUnite", ZOVBooleanUnion, {0, 0, 5, 10, 10, 10}, {Shift(5, 0, 0), Shift(10, 0, 0)},
       4000 + 15 * 10 * 5.0, 17, 1, {0, 0, 0, 40, 20, 10}, true},
      // A half turn about the plate's centre, and a symmetry through x = 20.
      {"RotatedAndMirrored", ZOVBooleanRemoval, {2, 2, 2, 6, 6, 6}, {ZOVMathTransformation(zAxis, kPi), mirrorX},
       4000 - 2 * 48.0, 6 + 2 * 5, 1, {0, 0, 0, 40, 20, 5}},
      // Intersection with the copies only: what of them lies in the plate.
      {"IntersectionKeepsCopiesInside", ZOVBooleanIntersection, {0, 0, 3, 4, 4, 8}, {Shift(10, 0, 0), Shift(20, 0, 0)},
       2 * 4 * 4 * 2.0, 2 * 6, 2, {10, 0, 3, 24, 4, 5}},
  };
}

class PatternWithSolid : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternWithSolid, OneBooleanVolumeFacesBoxAndInstanceRecords) {
  const PatternCase& c = GetParam();
  Factory f;
  ZOVBody* plate = Box(f, 0, 0, 0, 40, 20, 5);
  ZOVBody* item = Box(f, c.item[0], c.item[1], c.item[2], c.item[3], c.item[4], c.item[5]);
  Instances in;
  for (size_t k = 0; k < c.moves.size(); ++k) in.Add(c.moves[k], (int)k + 1, 0);
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  std::unique_ptr<ZOVTopPattern> op(ZOVCreateTopPattern(f, &td, c.type, item, nullptr, plate, in.transformations, &in.infos));
  ASSERT_TRUE(op);
  const long before = ZOVDynBoolean::GetRunCount();
  op->Run();
  EXPECT_EQ(ZOVDynBoolean::GetRunCount() - before, 1) << "one boolean for every instance";
  ZOVBody* r = op->GetResult();
  ASSERT_TRUE(r);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
  EXPECT_NEAR(Volume(r), c.volume, 1e-6 * c.volume);
  EXPECT_EQ(NbFaces(r), c.faces);
  EXPECT_EQ(r->GetNbCells(3), c.solids);
  ZOVMathBox b = r->GetBoundingBox();
  const double* e = c.box;
  EXPECT_NEAR(b.GetLow().GetX(), e[0], 1e-4);
  EXPECT_NEAR(b.GetLow().GetY(), e[1], 1e-4);
  EXPECT_NEAR(b.GetLow().GetZ(), e[2], 1e-4);
  EXPECT_NEAR(b.GetHigh().GetX(), e[3], 1e-4);
  EXPECT_NEAR(b.GetHigh().GetY(), e[4], 1e-4);
  EXPECT_NEAR(b.GetHigh().GetZ(), e[5], 1e-4);

  // Every result face that is not the plate's (nor made from its faces alone) is created from an
  // item face with the record of one instance, and lies where that instance's copy lies.
  std::map<unsigned int, std::set<int>> instancesOfFace;
  for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxCreation)) {
    auto* rec = dynamic_cast<ZOVReportMergeInfo*>(it->GetAssociatedInfo());
    auto* face = dynamic_cast<ZOVFace*>(it->GetConstructedObject());
    if (!rec || !face) continue;
    const int k = rec->GetFirstInfo()->GetNumber();
    ASSERT_GE(k, 1);
    ASSERT_LE(k, (int)c.moves.size());
    EXPECT_EQ(rec->GetSecondInfo()->GetNumber(), 0);
    for (ZOVGeometry* g : *it->GetFirstObjs()) {
      auto* from = dynamic_cast<ZOVCell*>(g);
      ASSERT_TRUE(from);
      EXPECT_TRUE(item->ContainsCell(from) || plate->ContainsCell(from));
    }
    instancesOfFace[face->GetPersistentTag()].insert(k);
    ZOVMathPoint p;
    ASSERT_EQ(face->GetInnerPoint(p), S_OK);
    ZOVMathBox itemBox = item->GetBoundingBox();
    ZOVMathPoint lo = itemBox.GetLow(), hi = itemBox.GetHigh();
    // The point taken back by the instance's transformation lies on the item's box.
    ZOVMathTransformation back = c.moves[k - 1].Inverse();
    ZOVMathPoint q = back * p;
    EXPECT_TRUE(q.GetX() > lo.GetX() - 1e-6 && q.GetX() < hi.GetX() + 1e-6 && q.GetY() > lo.GetY() - 1e-6 &&
                q.GetY() < hi.GetY() + 1e-6 && q.GetZ() > lo.GetZ() - 1e-6 && q.GetZ() < hi.GetZ() + 1e-6)
        << "face of instance " << k;
  }
  EXPECT_FALSE(instancesOfFace.empty());
  int shared = 0;
  for (const auto& [tag, ks] : instancesOfFace) shared += ks.size() > 1;
  if (c.overlapping)
    EXPECT_EQ(shared, 3) << "the top, front and back faces where the copies overlap";
  else
    EXPECT_EQ(shared, 0) << "a face of two instances";
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternWithSolid, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PatternCase>& i) { return std::string(i.param.name); });

TEST(PatternWithoutSolid, ItemAndCopiesGathered) {
  Factory f;
  ZOVBody* item = Box(f, 0, 0, 0, 2, 3, 4);
  Instances in;
  for (int k = 1; k <= 4; ++k) in.Add(Shift(5.0 * k, 0, 0), k, 0);
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  ZOVListPtrZOVFace faces;
  std::unique_ptr<ZOVTopPattern> op(ZOVCreateTopPattern(f, &td, item, nullptr, faces, in.transformations, &in.infos));
  ASSERT_TRUE(op);
  const long before = ZOVDynBoolean::GetRunCount();
  op->Run();
  EXPECT_EQ(ZOVDynBoolean::GetRunCount(), before);
  ZOVBody* r = op->GetResult();
  EXPECT_NEAR(Volume(r), 5 * 24.0, 1e-9);
  EXPECT_EQ(r->GetNbCells(3), 5);
  EXPECT_EQ(NbFaces(r), 30);
  EXPECT_NEAR(r->GetBoundingBox().GetHigh().GetX(), 22.0, 1e-6);
  EXPECT_FALSE(op->HasUnhonouredOptions());
  // The item's cells are kept; each copy's six faces come from the item's with their instance.
  std::map<int, int> facesOfInstance;
  for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxCreation))
    if (auto* rec = dynamic_cast<ZOVReportMergeInfo*>(it->GetAssociatedInfo()))
      if (dynamic_cast<ZOVFace*>(it->GetConstructedObject())) ++facesOfInstance[rec->GetFirstInfo()->GetNumber()];
  EXPECT_EQ(facesOfInstance, (std::map<int, int>{{1, 6}, {2, 6}, {3, 6}, {4, 6}}));
  for (int i = 1; i <= item->GetNbCells(2); ++i) EXPECT_TRUE(r->ContainsCell(item->GetCell(2, i)));
}

TEST(PatternWithoutSolid, FacesAloneAreNotReplicatedAndSaySo) {
  Factory f;
  ZOVBody* item = Box(f, 0, 0, 0, 1, 1, 1);
  Instances in;
  in.Add(Shift(3, 0, 0), 1, 0);
  ZOVListPtrZOVFace faces;
  faces.Append(dynamic_cast<ZOVFace*>(item->GetCell(2, 1)));
  std::unique_ptr<ZOVTopPattern> op(ZOVCreateTopPattern(f, nullptr, item, nullptr, faces, in.transformations, nullptr));
  op->Run();
  EXPECT_TRUE(op->HasUnhonouredOptions());
  EXPECT_NEAR(Volume(op->GetResult()), 2.0, 1e-9);
}

TEST(PatternGrid, DescriptionsLeaveTheListAsTheTruth) {
  Factory f;
  ZOVBody* plate = Box(f, 0, 0, 0, 40, 20, 5);
  ZOVBody* item = Box(f, 2, 2, 2, 6, 6, 6);
  Instances in;
  in.Add(Shift(10, 0, 0), 1, 0);
  in.Add(Shift(20, 0, 0), 2, 0);
  std::unique_ptr<ZOVTopPattern> op(
      ZOVCreateTopPattern(f, nullptr, ZOVBooleanRemoval, item, nullptr, plate, in.transformations, &in.infos));
  ZOVMathTransformation step = Shift(10, 0, 0);
  // A grid of 5 described: only the two listed instances are made.
  op->SetRectangularGrid(5, &step, 0, nullptr);
  op->SetSpacingList(1);
  op->Run();
  int n1 = 0, n2 = 0;
  op->GetGridCounts(n1, n2);
  EXPECT_EQ(op->GetGridKind(), 1);
  EXPECT_EQ(n1, 5);
  EXPECT_EQ(n2, 0);
  EXPECT_EQ(op->GetSpacingList(), 1);
  EXPECT_NEAR(Volume(op->GetResult()), 4000 - 2 * 48.0, 1e-6);
}

// Copies of a pocket a thousandth of a degree apart about an axis 10 mm away, whose one boolean the
// modeller gets wrong: one valid solid holding the copies' union, and each face a copy makes still
// named by that copy's record.
TEST(PatternNearCoincident, CopiesAThousandthOfADegreeApartGiveOneValidSolidNamedByInstance) {
  Factory f;
  ZOVBody* plate = Box(f, 0, 0, 0, 100, 60, 10);
  ZOVBody* item = Cylinder(f, 30, 30, 6, 4, 3);
  const ZOVMathLine axis(ZOVMathPoint(20, 30, 0), ZOVMathVector(0, 0, 1));
  Instances in;
  for (int k = 1; k <= 5; ++k) in.Add(ZOVMathTransformation(axis, k * 0.001 * kPi / 180), k, 0);
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  std::unique_ptr<ZOVTopPattern> op(
      ZOVCreateTopPattern(f, &td, ZOVBooleanRemoval, item, nullptr, plate, in.transformations, &in.infos));
  ASSERT_TRUE(op);
  const long refusals = ZOVDynBoolean::GetRefusalCount();
  op->Run();
  ZOVBody* r = op->GetResult();
  ASSERT_TRUE(r);
  EXPECT_GT(ZOVDynBoolean::GetRefusalCount(), refusals) << "the one boolean's result is refused";
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
  EXPECT_EQ(r->GetNbCells(3), 1);
  // The copies' discs (radius 3, from 1 to 5 thousandths of a degree at 10 mm from the axis), 4 deep:
  // their union, or, within the modeller's tolerance (the copies lie within it of each other), one disc.
  const double sweep = 10 * 0.004 * kPi / 180;
  const double v = Volume(r);
  EXPECT_GE(v, 60000 - 4 * (9 * kPi + 6 * sweep) - 1e-4);
  EXPECT_LE(v, 60000 - 4 * 9 * kPi + 1e-4);
  std::set<int> instances;
  for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxCreation)) {
    auto* rec = dynamic_cast<ZOVReportMergeInfo*>(it->GetAssociatedInfo());
    if (!rec || !dynamic_cast<ZOVFace*>(it->GetConstructedObject())) continue;
    const int k = rec->GetFirstInfo()->GetNumber();
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 5);
    instances.insert(k);
    for (ZOVGeometry* g : *it->GetFirstObjs()) {
      auto* from = dynamic_cast<ZOVCell*>(g);
      ASSERT_TRUE(from);
      EXPECT_TRUE(item->ContainsCell(from) || plate->ContainsCell(from));
    }
  }
  EXPECT_FALSE(instances.empty());
}

TEST(PatternErrors, RefusedInputs) {
  Factory f;
  ZOVBody* plate = Box(f, 0, 0, 0, 40, 20, 5);
  ZOVBody* item = Box(f, 2, 2, 2, 6, 6, 6);
  Instances none, two, oneRecordShort;
  two.Add(Shift(10, 0, 0), 1, 0);
  two.Add(Shift(20, 0, 0), 2, 0);
  oneRecordShort.Add(Shift(10, 0, 0), 1, 0);
  oneRecordShort.held.emplace_back(new ZOVMathTransformation(Shift(20, 0, 0)));
  oneRecordShort.transformations.Append(oneRecordShort.held.back().get());
  struct Row {
    const char* what;
    Instances* in;
    ZOVDynBooleanType type;
    const char* error;
  } rows[] = {
      {"no instance", &none, ZOVBooleanRemoval, "TopOpInPatternNoInstance_ERR_7023"},
      {"records out of step", &oneRecordShort, ZOVBooleanRemoval, "TopOpInPatternInfoCount_ERR_7024"},
      {"no boolean type", &two, ZOVBooleanNone, "TopOpInBooleanType_ERR_7014"},
  };
  for (const Row& row : rows) {
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVTopPattern> op(
        ZOVCreateTopPattern(f, &td, row.type, item, nullptr, plate, row.in->transformations, &row.in->infos));
    ASSERT_TRUE(op) << row.what;
    EXPECT_EQ(RunErrorName(op.get()), row.error) << row.what;
    EXPECT_FALSE(op->GetResult()) << row.what;
    EXPECT_EQ(journal.GetNbEntries(), 0) << row.what;
  }
  EXPECT_FALSE(ZOVCreateTopPattern(f, nullptr, ZOVBooleanRemoval, item, nullptr, nullptr, two.transformations, nullptr));
  EXPECT_FALSE(ZOVCreateTopPattern(f, nullptr, ZOVBooleanRemoval, nullptr, nullptr, plate, two.transformations, nullptr));
}

// Rebuilt copies: each instance replicates its own body (here pockets of different depths, already
// in place), still in one boolean; their cells come from their own bodies with their records. A
// body list out of step with the instances is refused.
TEST(PatternOfRebuiltCopies, EachInstanceReplicatesItsOwnBody) {
  Factory f;
  ZOVBody* plate = Box(f, 0, 0, 0, 40, 20, 5);
  ZOVBody* item = Box(f, 2, 2, 3, 6, 6, 6);
  ZOVBody* deeper = Box(f, 12, 2, 1, 16, 6, 6);
  ZOVBody* through = Box(f, 22, 2, -1, 26, 6, 6);
  Instances in;
  in.Add(ZOVMathTransformation(), 1, 0);
  in.Add(ZOVMathTransformation(), 2, 0);
  ZOVListPtrZOVBody bodies;
  bodies.Append(deeper);
  bodies.Append(through);
  ZOVRoxJournalList journal;
  ZOVTopData td(nullptr, &journal);
  std::unique_ptr<ZOVTopPattern> op(
      ZOVCreateTopPattern(f, &td, ZOVBooleanRemoval, item, nullptr, plate, in.transformations, &in.infos));
  ASSERT_TRUE(op);
  op->SetInstanceBodies(bodies);
  const long before = ZOVDynBoolean::GetRunCount();
  op->Run();
  EXPECT_EQ(ZOVDynBoolean::GetRunCount() - before, 1);
  ZOVBody* r = op->GetResult();
  ASSERT_TRUE(r);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
  EXPECT_NEAR(Volume(r), 4000 - 16 * 4 - 16 * 5, 1e-6);
  std::set<int> instances;
  for (ZOVRoxJournalItem* it : Items(journal, ZOVRoxCreation)) {
    auto* rec = dynamic_cast<ZOVReportMergeInfo*>(it->GetAssociatedInfo());
    if (!rec || !dynamic_cast<ZOVFace*>(it->GetConstructedObject())) continue;
    const int k = rec->GetFirstInfo()->GetNumber();
    instances.insert(k);
    for (ZOVGeometry* g : *it->GetFirstObjs()) {
      auto* from = dynamic_cast<ZOVCell*>(g);
      ASSERT_TRUE(from);
      EXPECT_TRUE((k == 1 ? deeper : through)->ContainsCell(from) || plate->ContainsCell(from)) << k;
      EXPECT_FALSE(item->ContainsCell(from)) << k;
    }
  }
  EXPECT_EQ(instances, (std::set<int>{1, 2}));

  bodies.RemovePosition(2);
  ZOVRoxJournalList journal2;
  ZOVTopData td2(nullptr, &journal2);
  std::unique_ptr<ZOVTopPattern> short1(
      ZOVCreateTopPattern(f, &td2, ZOVBooleanRemoval, item, nullptr, plate, in.transformations, &in.infos));
  short1->SetInstanceBodies(bodies);
  EXPECT_EQ(RunErrorName(short1.get()), "TopOpInPatternInfoCount_ERR_7024");
}

TEST(ReportMergeInfo, NumbersNamesAndNesting) {
  ZOVReportMergeInfo plain(2, 0);
  EXPECT_EQ(std::string(plain.GetName().ConvertToChar()), "Inst(2,0)");
  ZOVReportMergeInfo nested;
  nested.MergeInfo(new ZOVReportMergeInfo(1, 0), new ZOVReportMergeInfo(2, 1));
  EXPECT_EQ(std::string(nested.GetName().ConvertToChar()), "Inst(1,0/2,1)");
  std::unique_ptr<ZOVRoxJournalInfo> copy(nested.Clone());
  auto* c = dynamic_cast<ZOVReportMergeInfo*>(copy.get());
  ASSERT_TRUE(c);
  EXPECT_NE(c->GetFirstInfo(), nested.GetFirstInfo());
  EXPECT_EQ(std::string(c->GetName().ConvertToChar()), "Inst(1,0/2,1)");
  EXPECT_EQ(dynamic_cast<ZOVReportMergeInfo*>(c->GetSecondInfo())->GetFirstInfo()->GetNumber(), 2);
}

}  // namespace
