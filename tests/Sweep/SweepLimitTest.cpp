// Ribs and slots bounded by the next face of the body before them, the sweep that turns over
// itself (in a build and in a preview), and what the sweep operator is given for the twist level.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ZOVCaseName.h"

#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtSweep.h"
#include "ZOVIRib.h"
#include "ZOVISlot.h"
#include "ZOVISweepLimit.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopSweep.h"

namespace {

using padfix::Volume;
constexpr double kPi = 3.14159265358979323846;

// A plate x in [0, 100], y in [0, 60], z in [0, 20], and a disc of radius 2 at x = iFrom swept
// along y = 30, z = 10 to x = iTo.
struct Plate {
  padfix::PadPart part;
  ZOVISpecObject_var plate;
  explicit Plate(bool iWithPlate = true) {
    if (!iWithPlate) return;
    ZOVISketch_var base = part.Sketch();
    padfix::Rectangle(base, 0, 0, 100, 60);
    plate = part.Pad(base, 20);
  }
  ZOVISweep_var Sweep(bool iRib, double iFrom, double iTo, double iY = 30) {
    ZOVISketch_var path = part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Line(path, iFrom, iY, iTo, iY);
    ZOVISketch_var section = part.Sketch(ZOVMathPoint(iFrom, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(section, iY, 10, 2);
    ZOVISpecObject_var s(section.get()), p(path.get());
    ZOVISpecObject_var f = iRib ? part.PartFactory()->CreateRib(s, p) : part.PartFactory()->CreateSlot(s, p);
    return iRib ? ZOVISweep_var(ZOVIRib_var(f.get()).get()) : ZOVISweep_var(ZOVISlot_var(f.get()).get());
  }
};

struct LimitCase {
  const char* name;
  bool rib;
  double from, to;
  const char *endType, *startType;
  double volume;
  double xMin, xMax;
};

const double kPlate = 120000.0;
const LimitCase kLimits[] = {
    {"a rib through the plate", true, -30, 130, "Dimension", "Dimension", kPlate + 4 * kPi * 60, -30, 130},
    {"a rib up to the next face", true, -30, 130, "UpToNext", "Dimension", kPlate + 4 * kPi * 30, -30, 100},
    {"a rib from the last face", true, -30, 130, "Dimension", "UpToNext", kPlate + 4 * kPi * 30, 0, 130},
    {"both limits keep the end limit", true, -30, 130, "UpToNext", "UpToNext", kPlate + 4 * kPi * 30, -30, 100},
    {"a rib ending inside the plate", true, -30, 50, "UpToNext", "Dimension", kPlate + 4 * kPi * 30, -30, 100},
    {"a slot from inside up to the next face", false, 50, 130, "UpToNext", "Dimension", kPlate - 4 * kPi * 50, 0, 100},
};

class SweepLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SweepLimits, CutTheSweepBackAtTheFacesOfTheBody) {
  const LimitCase& c = GetParam();
  Plate p;
  ASSERT_EQ("", padfix::UpdateFailure(p.plate).key);
  ZOVISweep_var sweep = p.Sweep(c.rib, c.from, c.to);
  ASSERT_TRUE(sweep);
  ASSERT_EQ(S_OK, sweep->SetLimitType(1, c.endType));
  ASSERT_EQ(S_OK, sweep->SetLimitType(2, c.startType));
  ZOVISpecObject_var feature(sweep.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(c.volume, Volume(body), 1e-5 * c.volume);
  std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(c.xMin, box[0], 1e-3);
  EXPECT_NEAR(c.xMax, box[1], 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepLimits, ::testing::ValuesIn(kLimits), casename::CaseName<LimitCase>);

struct LimitErrorCase {
  const char* name;
  bool withPlate;
  double y;  // of the path; beyond 60 it misses the plate
  int limit;
  const char* type;
  const char* key;
  long id;
  int code = -1;  // a type code given to the limit itself
};

const LimitErrorCase kLimitErrors[] = {
    {"a path that misses the plate", true, 80, 1, "UpToNext", "TopOpInLimitNotReached", 7009},
    {"a start limit without a body before it", false, 30, 2, "UpToNext", "PrtSweepInp11", 0x200011},
    {"an end limit without a body before it", false, 30, 1, "UpToNext", "PrtLimitInp3", 0x20003},
    {"a limit up to the last face", true, 30, 1, "", "PrtInt2", 0x20002, ZOVPrtLimitUpToLast},
};

class SweepLimitErrors : public ::testing::TestWithParam<LimitErrorCase> {};

TEST_P(SweepLimitErrors, FailAndKeepThePreviousResult) {
  const LimitErrorCase& c = GetParam();
  Plate p(c.withPlate);
  if (c.withPlate) { ASSERT_EQ("", padfix::UpdateFailure(p.plate).key); }
  ZOVISweep_var rib = p.Sweep(true, -30, 130, c.y);
  ZOVISpecObject_var feature(rib.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  const double before = Volume(padfix::BodyOut(feature));
  if (c.code >= 0) {
    // A type that the sweep's own setter does not offer, given to the limit sub-feature itself.
    ZOVISpecAttrAccess_var access(rib.get());
    ZOVISweepLimit_var limit(access->GetSpecObject(ZOVKeySetPym::GetKeySweepEndLimit()).get());
    ASSERT_TRUE(limit);
    ASSERT_EQ(S_OK, limit->SetLimitType(c.code));
    ASSERT_EQ(c.code, limit->GetLimitType());
  } else {
    ASSERT_EQ(S_OK, rib->SetLimitType(c.limit, c.type));
  }
  padfix::Failure failure = padfix::UpdateFailure(feature);
  EXPECT_EQ(c.key, failure.key);
  EXPECT_EQ(c.id, failure.id);
  EXPECT_NEAR(before, Volume(padfix::BodyOut(feature)), 1e-6 * before);
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepLimitErrors, ::testing::ValuesIn(kLimitErrors),
                         casename::CaseName<LimitErrorCase>);

// Both limits are resolved before their types are checked: the end limit's own error comes first.
TEST(SweepLimitOrder, TheEndLimitIsResolvedBeforeTheTypesAreChecked) {
  Plate p(true);
  ASSERT_EQ("", padfix::UpdateFailure(p.plate).key);
  ZOVISweep_var rib = p.Sweep(true, -30, 130, 30);
  ZOVISpecObject_var feature(rib.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVISpecAttrAccess_var access(rib.get());
  ZOVISweepLimit_var start(access->GetSpecObject(ZOVKeySetPym::GetKeySweepStartLimit()).get());
  ZOVISweepLimit_var end(access->GetSpecObject(ZOVKeySetPym::GetKeySweepEndLimit()).get());
  ASSERT_TRUE(start);
  ASSERT_TRUE(end);
  ASSERT_EQ(S_OK, start->SetLimitType(ZOVPrtLimitUpToLast));
  EXPECT_EQ("PrtInt2", padfix::UpdateFailure(feature).key);
  // Up to a plane without its plane.
  ASSERT_EQ(S_OK, end->SetLimitType(ZOVPrtLimitUpToPlane));
  const padfix::Failure failure = padfix::UpdateFailure(feature);
  EXPECT_EQ("PrtLimitInp1", failure.key);
  EXPECT_EQ(0x20001, failure.id);
}

// A disc drawn away, moved to two wires at z = 10: one along X from x = -30 into the plate, one along
// Y at x = -10 from y = 0, crossing the first sweep; both limited up to the next face.
class SweepPiecesLimits : public ::testing::Test {
 protected:
  void TearDown() override { ZOVSoftwareConfiguration::ResetCurrentLevels(); }
  static ZOVISpecObject_var Rib(Plate& p) {
    ZOVISketch_var path = p.part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Line(path, -30, 30, 50, 30);
    padfix::Line(path, -10, 0, -10, 60);
    ZOVISketch_var away = p.part.Sketch(ZOVMathPoint(200, 200, 200));
    padfix::Circle(away, 0, 0, 2);
    ZOVISpecObject_var f = p.part.PartFactory()->CreateRib(ZOVISpecObject_var(away.get()), ZOVISpecObject_var(path.get()));
    ZOVISweep_var rib(ZOVIRib_var(f.get()).get());
    rib->SetDirection(ZOVMathVector(0, 0, 1));
    ZOVIPrtSweep_var(f.get())->SetMoveProfileToPath(true);
    rib->SetLimitType(1, "UpToNext");
    return f;
  }
};

TEST_F(SweepPiecesLimits, BelowLevel4AWireIsLimitedByTheSweepsBeforeIt) {
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifSweepTwist, 3);
  Plate p;
  ASSERT_EQ("", padfix::UpdateFailure(p.plate).key);
  ZOVISpecObject_var rib = Rib(p);
  ASSERT_EQ("", padfix::UpdateFailure(rib).key);
  ZOVBody* body = padfix::BodyOut(rib);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_EQ(1, body->GetNbCells(3));
  // The first wire up to the plate, the second up to the first sweep's side: 120 pi less the
  // rounded end, 2 x 2 x (4 - z^2) integrated, 64 / 3.
  EXPECT_NEAR(kPlate + 4 * kPi * 30 + 4 * kPi * 30 - 64.0 / 3, Volume(body), 0.05);
  std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(-30, box[0], 1e-3);
  EXPECT_NEAR(0, box[2], 1e-3);
}

TEST_F(SweepPiecesLimits, FromLevel4EveryWireIsLimitedByTheBodyBeforeTheSweep) {
  Plate p;
  ASSERT_EQ("", padfix::UpdateFailure(p.plate).key);
  ZOVISpecObject_var rib = Rib(p);
  // The second wire never meets the plate.
  EXPECT_EQ("TopOpInLimitNotReached", padfix::UpdateFailure(rib).key);
}

// Two crossing wires at z = 10 swept by a disc of radius 2 moved to each: the later wire is swept on
// the union so far below level 4, the sweeps united afterwards from level 4; either way the result
// is their union (the crossing counted once), added to nothing or removed from the plate.
TEST_F(SweepPiecesLimits, CrossingWiresGiveTheUnionOfTheirSweepsAtEveryLevel) {
  struct Case {
    const char* name;
    bool rib;
    int level;  // 0: the current one
  };
  const Case cases[] = {{"a rib alone below level 4", true, 3},
                        {"a rib alone", true, 0},
                        {"a slot in the plate below level 4", false, 3},
                        {"a slot in the plate", false, 0}};
  const double pieces = 4 * kPi * 80 + 4 * kPi * 50 - 128.0 / 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifSweepTwist, c.level);
    Plate p(!c.rib);
    if (p.plate) ASSERT_EQ("", padfix::UpdateFailure(p.plate).key);
    ZOVISketch_var path = p.part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Line(path, 10, 30, 90, 30);
    padfix::Line(path, 50, 5, 50, 55);
    ZOVISketch_var away = p.part.Sketch(ZOVMathPoint(200, 200, 200));
    padfix::Circle(away, 0, 0, 2);
    ZOVISpecObject_var s(away.get()), w(path.get());
    ZOVISpecObject_var f = c.rib ? p.part.PartFactory()->CreateRib(s, w) : p.part.PartFactory()->CreateSlot(s, w);
    ZOVISweep_var sweep = c.rib ? ZOVISweep_var(ZOVIRib_var(f.get()).get()) : ZOVISweep_var(ZOVISlot_var(f.get()).get());
    sweep->SetDirection(ZOVMathVector(0, 0, 1));
    ZOVIPrtSweep_var(f.get())->SetMoveProfileToPath(true);
    ASSERT_EQ("", padfix::UpdateFailure(f).key);
    ZOVBody* body = padfix::BodyOut(f);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(1, body->GetNbCells(3));
    EXPECT_NEAR(c.rib ? pieces : kPlate - pieces, Volume(body), 0.05);
    std::vector<double> box = padfix::Box(body);
    if (c.rib) {
      EXPECT_NEAR(10, box[0], 1e-3);
      EXPECT_NEAR(5, box[2], 1e-3);
    }
  }
}

// A disc of radius 12 along a quarter turn of radius 10: the section turns over itself.
ZOVISweep_var TwistedRib(padfix::PadPart& iPart) {
  ZOVISketch_var path = iPart.Sketch();
  padfix::Line(path, 0, 0, 20, 0);
  double centre[2] = {20, 10};
  padfix::Draw(path)->CreateCircle(centre, 10, -90, 0);
  ZOVISketch_var section = iPart.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(section, 0, 0, 12);
  ZOVISpecObject_var f = iPart.PartFactory()->CreateRib(ZOVISpecObject_var(section.get()), ZOVISpecObject_var(path.get()));
  return ZOVISweep_var(ZOVIRib_var(f.get()).get());
}

TEST(SweepTwist, ABuildReportsTheTwistInTheSweepsWords) {
  padfix::PadPart part;
  ZOVISpecObject_var feature(TwistedRib(part).get());
  padfix::Failure failure = padfix::UpdateFailure(feature);
  EXPECT_EQ("TopOpInSweepTwisted", failure.key);
  EXPECT_EQ(7027, failure.id);
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtSweepInp8").str(), failure.diagnostic);
}

TEST(SweepTwist, APreviewShowsTheSweepWithoutTheTwistCheck) {
  padfix::PadPart part;
  ZOVISpecObject_var feature(TwistedRib(part).get());
  ZOVIPrtManageFeatBuild_var manager(feature.get());
  ASSERT_TRUE(manager);
  const unsigned long runs = ZOVTopSweep::GetRunCount();
  EXPECT_EQ(0, ZOVIPrtPreview_var(feature.get())->ComputePreview());
  EXPECT_EQ(runs + 2, ZOVTopSweep::GetRunCount());
  ZOVBody* shown = manager->GetResult(0);
  ASSERT_TRUE(shown);
  EXPECT_GT(Volume(shown), 0.0);
  bool unchecked = false;
  for (const ZOVUnicodeString& o : ZOVTopSweep::GetLastUnhonouredOptions()) unchecked |= o.str().find("UnsetCheckTopoTwist") == 0;
  EXPECT_FALSE(unchecked);  // the operator honours it
  EXPECT_EQ("", padfix::CarriedError(feature).key);
}

// What the operator is told by the twist level the sweep was made at, and by its twist reduction.
struct LevelCase {
  const char* name;
  int level;  // 0: the current one
  bool reduction, electrical;
  std::vector<std::string> given, notGiven;
};

const LevelCase kLevels[] = {
    {"the newest level", 0, false, false, {}, {"FirstLevelSwitch", "SecondLevelSwitch", "RelimitationMode", "Level6Setting"}},
    {"level 1", 1, false, false, {"FirstLevelSwitch", "SecondLevelSwitch"}, {"RelimitationMode", "Level6Setting"}},
    {"level 2", 2, false, false, {"FirstLevelSwitch", "SecondLevelSwitch", "RelimitationMode 4"}, {"Level6Setting"}},
    {"level 6", 6, false, false, {"FirstLevelSwitch", "SecondLevelSwitch", "RelimitationMode 5", "Level6Setting"}, {}},
    {"level 7", 7, false, false, {}, {"FirstLevelSwitch", "SecondLevelSwitch", "RelimitationMode"}},
    {"twist reduction", 0, true, false, {"TwistReduction, offset 0"}, {}},
    {"electrical twist at level 3", 3, true, true, {"SecondLevelSwitch", "RelimitationMode 5"}, {"TwistReduction", "FirstLevelSwitch"}},
};

class SweepTwistLevels : public ::testing::TestWithParam<LevelCase> {
 protected:
  void TearDown() override {
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ZOVResetPrtSwitches();
  }
};

TEST_P(SweepTwistLevels, GiveTheOperatorItsSwitches) {
  const LevelCase& c = GetParam();
  if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifSweepTwist, c.level);
  if (c.electrical) ZOVSetPrtSwitch(ZOVSwitch_prt_electrical_sweep_twist, 1);
  Plate p;
  ZOVISweep_var rib = p.Sweep(true, -30, 130);
  if (c.reduction) rib->SetTwistReduction(true);
  ZOVISpecObject_var feature(rib.get());
  ASSERT_EQ("", padfix::UpdateFailure(p.plate).key);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(kPlate + 4 * kPi * 60, Volume(padfix::BodyOut(feature)), 1e-2);
  auto given = [](const std::string& iOption) {
    for (const ZOVUnicodeString& o : ZOVTopSweep::GetLastUnhonouredOptions())
      if (o.str().compare(0, iOption.size(), iOption) == 0) return true;
    return false;
  };
  for (const std::string& o : c.given) EXPECT_TRUE(given(o)) << o;
  for (const std::string& o : c.notGiven) EXPECT_FALSE(given(o)) << o;
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepTwistLevels, ::testing::ValuesIn(kLevels), casename::CaseName<LevelCase>);

}  // namespace

// --- the ends of the path in the journal

#include "../../PymFeature/PRTSWEEP.m/LocalInterfaces/ZOVPrtSweep.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVRoxJournal.h"

namespace {

struct PathEndsCase {
  const char* name;
  int level;  // of the twist handling; 0: the current one
  int piece;
  int startNumber, endNumber;
  const char *startName, *endName;
  bool capForgets, mergedForgets;  // which earlier creations lose their construction objects
};

const PathEndsCase kPathEnds[] = {
    {"the whole path", 0, 0, 1, 2, "", "", false, true},
    {"a piece", 0, 3, 3, 3, "3-1", "3-2", false, true},
    {"the whole path below level 5", 4, 0, 1, 2, "", "", true, true},
};

class SweepPathEnds : public ::testing::TestWithParam<PathEndsCase> {
 protected:
  void TearDown() override { ZOVSoftwareConfiguration::ResetCurrentLevels(); }
};

TEST_P(SweepPathEnds, AreReportedCreatedAndDeleted) {
  const PathEndsCase& c = GetParam();
  if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifSweepTwist, c.level);
  Plate p(false);
  ZOVISweep_var rib = p.Sweep(true, 0, 50);
  ZOVISpecObject_var(rib->GetCenterCurve().get())->Update(NULL_var);
  ZOVBody_var path;
  ZOVIPrtCenterCurve_var(rib->GetCenterCurve().get())->GetCenterCurveBody(path);
  ASSERT_TRUE(path);
  ZOVCell* edge = path->GetCell(1, 1);
  ZOVRoxJournalList journal;
  ZOVListPtrZOVGeometry from, none;
  from.Append(edge);
  // Earlier creations: without information, a cap (1), a merged end of another piece ("2-1").
  auto creation = [&](ZOVRoxJournalInfo* iInfo) {
    ZOVListPtrZOVGeometry made;
    made.Append(edge);
    return journal.Report(ZOVRoxCreation, from, made, iInfo);
  };
  ZOVRoxJournalItem* plain = creation(nullptr);
  ZOVRoxJournalItem* cap = creation(new ZOVRoxJournalInfo(1));
  ZOVRoxJournalItem* merged = creation(new ZOVRoxJournalInfo(2, "2-1"));
  ZOVPrtSweep builder(rib.get());
  builder.ReportPathEnds(&journal, path, c.piece);

  ASSERT_TRUE(plain->GetAssociatedInfo());
  EXPECT_EQ(0, plain->GetAssociatedInfo()->GetNumber());
  EXPECT_EQ(1, plain->GetFirstObjs()->Size());
  EXPECT_EQ(c.capForgets ? 0 : 1, cap->GetFirstObjs()->Size());
  EXPECT_EQ(c.mergedForgets ? 0 : 1, merged->GetFirstObjs()->Size());
  // Then, for each end: its vertex created, then deleted; and an empty list last.
  std::vector<ZOVRoxJournal*> entries;
  for (ZOVRoxJournal* e = journal.Next(); e; e = journal.Next(e)) entries.push_back(e);
  ASSERT_EQ(8u, entries.size());
  const double xs[2] = {0, 50};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    ZOVRoxJournalItem* made = entries[3 + 2 * k]->CastToReportItem();
    ZOVRoxJournalItem* gone = entries[4 + 2 * k]->CastToReportItem();
    ASSERT_TRUE(made && gone);
    EXPECT_EQ(ZOVRoxCreation, made->GetType());
    EXPECT_EQ(0, made->GetFirstObjs()->Size());
    ASSERT_EQ(1, made->GetLastObjs()->Size());
    auto* vertex = dynamic_cast<ZOVVertex*>((*made->GetLastObjs())[1]);
    ASSERT_TRUE(vertex);
    EXPECT_NEAR(xs[k], vertex->GetMathPoint().GetX(), 1e-9);
    ASSERT_TRUE(made->GetAssociatedInfo());
    EXPECT_EQ(k ? c.endNumber : c.startNumber, made->GetAssociatedInfo()->GetNumber());
    EXPECT_EQ(k ? c.endName : c.startName, made->GetAssociatedInfo()->GetName().str());
    EXPECT_EQ(ZOVRoxDeletion, gone->GetType());
    EXPECT_EQ(vertex, (*gone->GetFirstObjs())[1]);
  }
  ZOVRoxJournalList* last = entries[7]->CastToReportList();
  ASSERT_TRUE(last);
  EXPECT_EQ(0, last->GetNbEntries());
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepPathEnds, ::testing::ValuesIn(kPathEnds), casename::CaseName<PathEndsCase>);

}  // namespace

namespace {

// The build manager's placement moves the sweep for one build, the profile kept where drawn or moved
// to each wire.
TEST(SweepPlacement, TheBuildManagersPlacementMovesTheSweepOnce) {
  for (bool moved : {false, true}) {
    SCOPED_TRACE(moved);
    Plate p(false);
    ZOVISweep_var rib = p.Sweep(true, 0, 50);
    ZOVISpecObject_var feature(rib.get());
    if (moved) {
      rib->SetDirection(ZOVMathVector(0, 0, 1));
      ZOVIPrtSweep_var(feature.get())->SetMoveProfileToPath(true);
    }
    ZOVIPrtManageFeatBuild_var manager(feature.get());
    ASSERT_TRUE(manager);
    manager->SetTransformation(ZOVMathTransformation::Translation(ZOVMathVector(0, 0, 30)));
    ASSERT_EQ("", padfix::UpdateFailure(feature).key);
    ZOVBody* body = padfix::BodyOut(feature);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(4 * kPi * 50, Volume(body), 1e-3);
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(0, box[0], 1e-3);
    EXPECT_NEAR(50, box[1], 1e-3);
    // Moved to the path, the disc's centre (30, 10) in its sketch goes 10 along the anchor Z.
    EXPECT_NEAR(moved ? 48 : 38, box[4], 1e-3);
    EXPECT_NEAR(moved ? 52 : 42, box[5], 1e-3);
    EXPECT_EQ(!moved, manager->GetTransformation().IsIdentity() != 0);
  }
}

}  // namespace
