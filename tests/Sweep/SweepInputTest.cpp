// What a rib or slot checks of its inputs before it sweeps (the section's and the path's statuses, a
// support that gives no surface), the sweep combined with the body by its own operator, and the
// setters that refuse a value they drop.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVCaseName.h"

#include "ZOVIMfBRep.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtSweep.h"
#include "ZOVIRib.h"
#include "ZOVISlot.h"
#include "ZOVISweepLimit.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSweepFixture.h"

namespace {

using padfix::Volume;
using sweepfix::kPathLength;
using sweepfix::kPi;
using sweepfix::Path;
using sweepfix::Rib;
using sweepfix::Section;

// --- the section's statuses

struct SectionCase {
  const char* name;
  void (*draw)(const ZOVISketch_var&);
  bool withSection;
  int thin;
  const char* key;  // empty: swept
  long id;
  double volume;    // when swept
  bool named;       // the diagnostic names the section's sketch
};

void Nothing(const ZOVISketch_var&) {}
void Segment(const ZOVISketch_var& s) { padfix::Line(s, -2, 0, 2, 0); }
void DiscAndSegment(const ZOVISketch_var& s) {
  padfix::Circle(s, 0, 0, 2);
  padfix::Line(s, 5, 0, 6, 0);
}

const SectionCase kSections[] = {
    {"an empty section names its sketch", &Nothing, true, 0, "PrtSketchInp5", 0x20005, 0, true},
    {"an empty thin section names its sketch", &Nothing, true, 1, "PrtSketchInp5", 0x20005, 0, true},
    {"no section at all", &Nothing, false, 0, "PrtSketchInp1", 0x20001, 0, false},
    {"an open section", &Segment, true, 0, "PrtSketchInp10", 0x20010, 0, false},
    // A segment of 4 thickened by 1 across the path's plane: its centroid runs the path's length.
    {"an open thin section is swept", &Segment, true, 1, "", 0, 4 * kPathLength, false},
    {"an open contour beside a closed one", &DiscAndSegment, true, 0, "PrtSketchInp8", 0x20008, 0, false},
};

class SweepSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SweepSections, AreCheckedByTheirStatus) {
  const SectionCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  c.draw(section);
  ZOVISweep_var rib = Rib(part, c.withSection ? ZOVISpecObject_var(section.get()) : ZOVISpecObject_var(),
                            ZOVISpecObject_var(Path(part).get()));
  ASSERT_TRUE(rib);
  rib->SetThin(c.thin);
  ZOVISpecObject_var feature(rib.get());
  padfix::Failure failure = padfix::UpdateFailure(feature);
  EXPECT_EQ(c.key, failure.key);
  EXPECT_EQ(c.id, failure.id);
  const std::string sketchName = ZOVISpecObject_var(section.get())->GetName().ConvertToChar();
  ASSERT_FALSE(sketchName.empty());
  EXPECT_EQ(c.named, failure.diagnostic.find(sketchName) != std::string::npos) << failure.diagnostic;
  if (*c.key) return;
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(c.volume, Volume(body), 1e-4 * c.volume);
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepSections, ::testing::ValuesIn(kSections), casename::CaseName<SectionCase>);

// --- a support that gives no surface

TEST(SweepSupport, AReferenceThatGivesNoSurfaceIsRefusedAndTheGrooveKept) {
  padfix::Block block(100, 60, 20);
  ZOVISketch_var path = block._part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Line(path, 10, 30, 90, 30);
  ZOVISweep_var sweep = sweepfix::TopSlot(block._part, path);
  ASSERT_TRUE(sweep);
  ZOVISpecObject_var slot(sweep.get());
  sweep->SetSupport(block.Face(50, 30, 20));
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  const double groove = 120000 - 640 * kPi;
  EXPECT_NEAR(groove, Volume(padfix::BodyOut(slot)), 1e-2);
  // An edge of the plate's top selects a cell of the pad, but no surface.
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(block._pad, ZOVMathPoint(50, 0, 20), 1);
  ASSERT_TRUE(edge);
  sweep->SetSupport(edge);
  padfix::Failure failure = padfix::UpdateFailure(slot);
  EXPECT_EQ("PrtSweepInp6", failure.key);
  EXPECT_EQ(0x20006, failure.id);
  EXPECT_EQ("PrtSweepInp6", padfix::CarriedError(slot).key);
  EXPECT_NEAR(groove, Volume(padfix::BodyOut(slot)), 1e-2);
  // A support that is no reference at all is not a surface either, and is passed over.
  sweep->SetSupport(ZOVISpecObject_var(path.get()));
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  EXPECT_NEAR(groove, Volume(padfix::BodyOut(slot)), 1e-2);
}

// --- a pulling direction whose element gives no direction

TEST(SweepDirection, AFaceThatGivesNoDirectionIsRefusedAndTheGrooveKept) {
  padfix::Block block(100, 60, 20);
  ZOVISketch_var disc = block._part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Circle(disc, 150, 30, 5);
  ZOVISpecObject_var boss = block._part.Pad(disc, 10);
  ASSERT_EQ("", padfix::UpdateFailure(boss).key);
  ZOVISketch_var path = block._part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Line(path, 10, 30, 90, 30);
  ZOVISweep_var sweep = sweepfix::TopSlot(block._part, path);
  ASSERT_TRUE(sweep);
  ZOVISpecObject_var slot(sweep.get());
  sweep->SetDirection(ZOVMathVector(0, 0, 1));
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  const double kept = Volume(padfix::BodyOut(slot));
  EXPECT_NEAR(120000 + 250 * kPi - 640 * kPi, kept, 1e-2);
  // The boss's side is a face of the part, but no plane: it gives no direction.
  ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(155, 30, 25), 2);
  ASSERT_TRUE(side);
  ZOVIPrtAxis1_var axis(ZOVISpecAttrAccess_var(slot.get())->GetSpecObject(ZOVKeySetPym::GetKeySweepDirection()).get());
  ASSERT_TRUE(axis);
  axis->SetDirectionElement(side);
  padfix::Failure failure = padfix::UpdateFailure(slot);
  EXPECT_EQ("PrtSweepInp5", failure.key);
  EXPECT_NEAR(kept, Volume(padfix::BodyOut(slot)), 1e-2);
}

// --- the sweep combined with the body by its operator

struct BothModeCase {
  const char* name;
  bool rib;
  bool noBothMode;   // the switch that keeps the framework's boolean
  bool moveToPath;   // each wire swept on its own: the framework combines
  int operatorBoolean;
  double volume;
  int faces;  // the plate's 6 (the sides x = 0 and 100 pierced), the rib's 2 lateral pieces and 2 ends,
              // or the slot's bore
};

const double kPlate = 120000.0;
const BothModeCase kBothModes[] = {
    {"a rib across the plate", true, false, false, 1, kPlate + 4 * kPi * 60, 10},
    {"a rib with the framework's boolean", true, true, false, 0, kPlate + 4 * kPi * 60, 10},
    {"a slot through the plate", false, false, false, 1, kPlate - 4 * kPi * 100, 7},
    {"a slot with the framework's boolean", false, true, false, 0, kPlate - 4 * kPi * 100, 7},
    {"a rib moved to its path", true, false, true, 0, kPlate + 4 * kPi * 60, 10},
};

class SweepBothMode : public ::testing::TestWithParam<BothModeCase> {
 protected:
  void TearDown() override { ZOVResetPrtSwitches(); }
};

// A plate [0, 100] x [0, 60] x [0, 20] and a disc of radius 2 about y = 30, z = 10, from x = -30 to 130.
ZOVISketch_var PathAcrossAPlate(padfix::PadPart& iPart) {
  ZOVISketch_var base = iPart.Sketch();
  padfix::Rectangle(base, 0, 0, 100, 60);
  ZOVISpecObject_var plate = iPart.Pad(base, 20);
  if (!padfix::UpdateFailure(plate).key.empty()) return ZOVISketch_var();
  ZOVISketch_var path = iPart.Sketch(ZOVMathPoint(0, 0, 10));
  padfix::Line(path, -30, 30, 130, 30);
  return path;
}

TEST_P(SweepBothMode, GivesTheSameSolidAsTheFrameworksBoolean) {
  const BothModeCase& c = GetParam();
  ZOVSetPrtSwitch(ZOVSwitch_prt_no_both_mode_sweep, c.noBothMode ? 1 : 0);
  padfix::PadPart part;
  ZOVISketch_var path = PathAcrossAPlate(part);
  ASSERT_TRUE(path);
  ZOVISketch_var section = c.moveToPath ? part.Sketch(ZOVMathPoint(200, 200, 200))
                                        : part.Sketch(ZOVMathPoint(-30, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(section, c.moveToPath ? 0 : 30, c.moveToPath ? 0 : 10, 2);
  ZOVISpecObject_var s(section.get()), p(path.get());
  ZOVISpecObject_var feature = c.rib ? part.PartFactory()->CreateRib(s, p) : part.PartFactory()->CreateSlot(s, p);
  if (c.moveToPath) {
    ZOVISweep_var(ZOVIRib_var(feature.get()).get())->SetDirection(ZOVMathVector(0, 0, 1));
    ZOVIPrtSweep_var(feature.get())->SetMoveProfileToPath(true);
  }
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_EQ(c.operatorBoolean, ZOVIPrtManageFeatBuild_var(feature.get())->IsOperatorBoolean());
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_EQ(1, body->GetNbCells(3));
  EXPECT_NEAR(c.volume, Volume(body), 1e-5 * c.volume);
  EXPECT_EQ(c.faces, padfix::Faces(body));
  const std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(c.rib ? -30 : 0, box[0], 1e-3);
  EXPECT_NEAR(c.rib ? 130 : 100, box[1], 1e-3);
  // The result is named: the sweep's end and the plate's top are found again after a rebuild.
  std::vector<ZOVISpecObject_var> faces = {ZOVMfCreateBRepNearPoint(feature, ZOVMathPoint(50, 40, 20), 2)};
  if (c.rib) faces.push_back(ZOVMfCreateBRepNearPoint(feature, ZOVMathPoint(130, 30, 10), 2));
  // A rebuild runs the same road again.
  feature->SetUpToDate(0);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(c.volume, Volume(padfix::BodyOut(feature)), 1e-5 * c.volume);
  for (const ZOVISpecObject_var& face : faces) {
    ZOVIMfBRep_var reference(face.get());
    ASSERT_TRUE(reference);
    EXPECT_EQ(1, reference->IsValid(NULL_var));
  }
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepBothMode, ::testing::ValuesIn(kBothModes), casename::CaseName<BothModeCase>);

// Over a body an open section passes the section's check: the operator, which cannot close it
// against the body, refuses it unless thin.
TEST(SweepSections, AnOpenSectionOverABodyIsLeftToTheOperator) {
  for (int thin : {0, 1}) {
    SCOPED_TRACE(thin);
    padfix::PadPart part;
    ZOVISketch_var path = PathAcrossAPlate(part);
    ASSERT_TRUE(path);
    ZOVISketch_var section = part.Sketch(ZOVMathPoint(-30, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Line(section, 25, 25, 35, 25);
    padfix::Line(section, 35, 25, 35, 15);
    ZOVISweep_var rib = Rib(part, ZOVISpecObject_var(section.get()), ZOVISpecObject_var(path.get()));
    ASSERT_TRUE(rib);
    rib->SetThin(thin);
    ZOVISpecObject_var feature(rib.get());
    EXPECT_EQ(thin ? "" : "TopOpInOpenProfile", padfix::UpdateFailure(feature).key);
    if (!thin) continue;
    ZOVBody* body = padfix::BodyOut(feature);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_GT(Volume(body), kPlate);
  }
}

// A managed build hands the sweep itself to the build manager, with its journal and the report's
// inputs (the section and the path, extruded from), and stores nothing.
TEST(SweepManagedBuild, HandsTheSweepToTheManager) {
  padfix::PadPart part;
  ZOVISketch_var path = PathAcrossAPlate(part);
  ASSERT_TRUE(path);
  ZOVISketch_var section = part.Sketch(ZOVMathPoint(-30, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(section, 30, 10, 2);
  ZOVISweep_var rib = Rib(part, ZOVISpecObject_var(section.get()), ZOVISpecObject_var(path.get()));
  ZOVISpecObject_var feature(rib.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  const double built = kPlate + 4 * kPi * 60;
  ASSERT_NEAR(built, Volume(padfix::BodyOut(feature)), 1e-5 * built);
  ZOVIPrtManageFeatBuild_var manager(feature.get());
  ASSERT_TRUE(manager);
  manager->SetDeferredResult(1);
  rib->SetThin(1);
  rib->SetThickThin1(1);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_EQ(0, manager->IsOperatorBoolean());
  ZOVBody* handed = manager->GetResult(1);
  ASSERT_TRUE(padfix::IsValidSolid(handed));
  EXPECT_NEAR(5 * kPi * 160, Volume(handed), 1e-4 * 5 * kPi * 160);
  // The journal is the caller's to read and delete.
  ZOVRoxJournalList* journal = manager->GetJournal();
  EXPECT_TRUE(journal != nullptr);
  manager->SetJournal(nullptr);
  delete journal;
  ZOVListValZOVBaseUnknown_var inputs;
  ZOVListValZOVUnicodeString keys;
  EXPECT_EQ(S_OK, manager->GetReportInputs(inputs, keys));
  ASSERT_EQ(2, inputs.Size());
  EXPECT_TRUE(inputs[1]->IsEqual(ZOVBaseUnknown_var(section.get()).get()));
  EXPECT_TRUE(inputs[2]->IsEqual(ZOVBaseUnknown_var(path.get()).get()));
  EXPECT_EQ(ZOVUnicodeString(MfKeyExtrudedFrom), keys[1]);
  EXPECT_EQ(ZOVUnicodeString(MfKeyExtrudedFrom), keys[2]);
  // The stored result is still the full rib; the next build stores a thinner wall.
  EXPECT_NEAR(built, Volume(padfix::BodyOut(feature)), 1e-5 * built);
  manager->SetDeferredResult(0);
  rib->SetThickThin1(0.5);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(kPlate + 2.25 * kPi * 60, Volume(padfix::BodyOut(feature)), 1e-5 * built);
}

// --- setters that drop what the sweep does not offer

TEST(SweepSetters, DropAValueSilentlyAndChangeNothing) {
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  padfix::Circle(section, 0, 0, 2);
  ZOVISweep_var rib = Rib(part, ZOVISpecObject_var(section.get()), ZOVISpecObject_var(Path(part).get()));
  ASSERT_TRUE(rib);
  ASSERT_EQ(S_OK, rib->SetLimitType(1, strUpToNext));
  EXPECT_EQ(ZOVUnicodeString(strUpToNext), rib->GetLimitType(1));
  struct Refused {
    int limit;
    const char* type;
  };
  for (const Refused& r : {Refused{1, "UpToLast"}, Refused{1, "UpToPlane"}, Refused{1, "Sideways"}, Refused{0, strUpToNext},
                           Refused{3, strUpToNext}, Refused{1, strDimension}}) {
    SCOPED_TRACE(std::to_string(r.limit) + " " + r.type);
    EXPECT_EQ(S_OK, rib->SetLimitType(r.limit, r.type)) << "dropped without a return code";
    EXPECT_EQ(ZOVUnicodeString(strUpToNext), rib->GetLimitType(1));
    EXPECT_EQ(ZOVUnicodeString(strDimension), rib->GetLimitType(2));
  }
  // No limit (stored under the limit's name of it, strDimension), and back.
  ASSERT_EQ(S_OK, rib->SetLimitType(1, strNone));
  EXPECT_EQ(ZOVUnicodeString(strDimension), rib->GetLimitType(1));
  ASSERT_EQ(S_OK, rib->SetLimitType(2, strUpToNext));
  EXPECT_EQ(ZOVUnicodeString(strUpToNext), rib->GetLimitType(2));
  ASSERT_EQ(S_OK, rib->SetLimitType(2, strNone));
  EXPECT_EQ(ZOVUnicodeString(strDimension), rib->GetLimitType(2));

  // The flags take 0 and 1.
  ASSERT_EQ(S_OK, rib->SetThin(1));
  ASSERT_EQ(S_OK, rib->SetNeutralFiber(1));
  ASSERT_EQ(S_OK, rib->SetMergeThin(1));
  for (int bad : {2, -1}) {
    EXPECT_EQ(S_OK, rib->SetThin(bad));
    EXPECT_EQ(S_OK, rib->SetNeutralFiber(bad));
    EXPECT_EQ(S_OK, rib->SetMergeThin(bad));
  }
  int thin = 0, fiber = 0, merge = 0;
  rib->GetThin(thin);
  rib->GetNeutralFiber(fiber);
  rib->GetMergeThin(merge);
  EXPECT_EQ(1, thin);
  EXPECT_EQ(1, fiber);
  EXPECT_EQ(1, merge);
}

}  // namespace

