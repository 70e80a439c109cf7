// Ribs and slots made by the part's feature factory, swept along their center curve and checked as
// geometry; their input errors, the result kept after a failure, and the feature objects' filters.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ZOVCaseName.h"

#include "ZOVIPrtPreview.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIRib.h"
#include "ZOVISlot.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecObject.h"
#include "ZOVSweepFixture.h"
#include "ZOVThrownKey.h"
#include "ZOVTopSweep.h"

namespace {

using padfix::Volume;
using sweepfix::kPathLength;
using sweepfix::kPi;
using sweepfix::Path;
using sweepfix::Section;

ZOVISweep_var Rib(padfix::PadPart& iPart, const ZOVISketch_var& iSection, const ZOVISketch_var& iPath) {
  return sweepfix::Rib(iPart, ZOVISpecObject_var(iSection.get()), ZOVISpecObject_var(iPath.get()));
}

struct RibCase {
  const char* name;
  int thin;
  double t1, t2;
  int neutralFiber;
  double radius2Outer, radius2Inner;  // the section: a ring between these squared radii
  int faces;
};

const RibCase kRibs[] = {
    {"full", 0, 1, 0, 0, 4, 0, 5},
    {"thin outward", 1, 1, 0, 0, 9, 4, 8},
    {"thin inward", 1, 0, 1, 0, 4, 1, 8},
    {"thin about the fibre", 1, 2, 0, 1, 9, 1, 8},
    // A negative thickness moves its side across the wire: the wall is t1 + t2 wide.
    {"thin outward beyond a negative inner side", 1, 3, -1, 0, 25, 9, 8},
    {"thin inward beyond a negative outer side", 1, -0.5, 1, 0, 2.25, 1, 8},
};

class RibGeometry : public ::testing::TestWithParam<RibCase> {};

TEST_P(RibGeometry, SweepsTheSectionAlongThePath) {
  const RibCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  padfix::Circle(section, 0, 0, 2);
  ZOVISweep_var rib = Rib(part, section, Path(part));
  ASSERT_TRUE(rib);
  rib->SetThin(c.thin);
  rib->SetThickThin1(c.t1);
  rib->SetThickThin2(c.t2);
  rib->SetNeutralFiber(c.neutralFiber);
  ZOVISpecObject_var feature(rib.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  const double volume = kPi * (c.radius2Outer - c.radius2Inner) * kPathLength;
  EXPECT_NEAR(volume, Volume(body), 1e-4 * volume);
  EXPECT_EQ(c.faces, padfix::Faces(body));
  std::vector<double> box = padfix::Box(body);
  const double r = std::sqrt(c.radius2Outer);
  EXPECT_NEAR(-r, box[4], 1e-3);
  EXPECT_NEAR(30 + r, box[1], 1e-3);
  EXPECT_NEAR(30, box[3], 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sweep, RibGeometry, ::testing::ValuesIn(kRibs),
                         casename::CaseName<RibCase>);

// Open lines that cross or meet, thickened 1 on each side and swept 30 along X: one valid solid whose
// volume counts the bands' shared square once.
TEST(Sweep, ThinLinesThatCrossOrMeetSweepAsOneRegion) {
  const struct {
    const char* name;
    void (*draw)(const ZOVISketch_var&);
    double area;
    int faces;
    double z0, z1;
  } cases[] = {
      // 2 x 20 twice less their 2 x 2 square; 2 x 20 and 2 x 10 less their 2 x 1 overlap.
      {"crossing lines",
       [](const ZOVISketch_var& s) {
         padfix::Line(s, -10, 0, 10, 0);
         padfix::Line(s, 0, -10, 0, 10);
       },
       80 - 4, 14, -10, 10},
      {"a T junction",
       [](const ZOVISketch_var& s) {
         padfix::Line(s, -10, 0, 10, 0);
         padfix::Line(s, 0, 0, 0, 10);
       },
       60 - 2, 10, -1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISketch_var section = Section(part);
    c.draw(section);
    ZOVISketch_var path = part.Sketch();
    padfix::Line(path, 0, 0, 30, 0);
    ZOVISweep_var rib = Rib(part, section, path);
    ASSERT_TRUE(rib);
    rib->SetThin(1);
    rib->SetThickThin1(1);
    rib->SetThickThin2(1);
    ZOVISpecObject_var feature(rib.get());
    ASSERT_EQ("", padfix::UpdateFailure(feature).key);
    ZOVBody* body = padfix::BodyOut(feature);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(1, body->GetNbCells(3));
    const double volume = c.area * 30;
    EXPECT_NEAR(volume, Volume(body), 1e-4 * volume);
    EXPECT_EQ(c.faces, padfix::Faces(body));
    const std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(0, box[0], 1e-3);
    EXPECT_NEAR(30, box[1], 1e-3);
    EXPECT_NEAR(-10, box[2], 1e-3);
    EXPECT_NEAR(10, box[3], 1e-3);
    EXPECT_NEAR(c.z0, box[4], 1e-3);
    EXPECT_NEAR(c.z1, box[5], 1e-3);
  }
}

TEST(Sweep, APullingDirectionAlongThePathsNormalKeepsTheSection) {
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  padfix::Circle(section, 0, 0, 2);
  ZOVISweep_var rib = Rib(part, section, Path(part));
  EXPECT_FALSE(rib->IsDirectionDefined());
  ZOVMathVector d;
  ASSERT_EQ(S_OK, rib->GetDirection(d));
  EXPECT_NEAR(1.0, d.GetX(), 1e-12);
  ASSERT_EQ(S_OK, rib->SetDirection(ZOVMathVector(0, 0, 2)));
  EXPECT_TRUE(rib->IsDirectionDefined());
  rib->GetDirection(d);
  EXPECT_NEAR(1.0, d.GetZ(), 1e-12);
  ZOVISpecObject_var feature(rib.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(4 * kPi * kPathLength, Volume(padfix::BodyOut(feature)), 1e-3);
}

// No direction held: "PrtSweepInp1" and not defined; a held object that is no axis: the vector kept.
TEST(Sweep, ADirectionAttributeWithoutAxis) {
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  padfix::Circle(section, 0, 0, 2);
  ZOVISweep_var rib = Rib(part, section, Path(part));
  ZOVISpecAttrAccess_var access(rib.get());
  ASSERT_TRUE(access);
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySweepDirection();
  access->SetSpecObject(key, section.get(), 0);
  ZOVMathVector d(0, 3, 0);
  rib->GetDirection(d);
  EXPECT_EQ(3.0, d.GetY());
  EXPECT_FALSE(rib->IsDirectionDefined());
  access->UnsetAttributeValue(key);
  EXPECT_FALSE(rib->IsDirectionDefined());
  EXPECT_EQ("PrtSweepInp1", ThrownKey([&] { rib->GetDirection(d); }));
}

TEST(Sweep, SlotAlongThePlatesTop) {
  padfix::PadPart part;
  ZOVISketch_var base = part.Sketch();
  padfix::Rectangle(base, 0, 0, 100, 60);
  ZOVISpecObject_var plate = part.Pad(base, 20);
  ASSERT_EQ("", padfix::UpdateFailure(plate).key);
  ZOVISketch_var path = part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Line(path, 10, 30, 90, 30);
  ZOVISketch_var section = part.Sketch(ZOVMathPoint(10, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(section, 30, 20, 4);
  ZOVISpecObject_var slot =
      part.PartFactory()->CreateSlot(ZOVISpecObject_var(section.get()), ZOVISpecObject_var(path.get()));
  ASSERT_TRUE(ZOVISlot_var(slot.get()));
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  ZOVBody* body = padfix::BodyOut(slot);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(120000 - 640 * kPi, Volume(body), 1e-2);
  EXPECT_EQ(9, padfix::Faces(body));
}

TEST(Sweep, ASlotAlongABentPathKeepsItsSectionUnderItsSupport) {
  padfix::Block block(100, 60, 20);
  ZOVISketch_var path = block._part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Line(path, 10, 30, 30, 30);
  double c[2] = {30, 40};
  padfix::Draw(path)->CreateCircle(c, 10, -90, 0);
  padfix::Line(path, 40, 40, 40, 50);
  ZOVISweep_var sweep = sweepfix::TopSlot(block._part, path);
  ASSERT_TRUE(sweep);
  ZOVISpecObject_var slot(sweep.get());
  // The bodies a rebuild leaves in the factory without support.
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  int objects = block._part.Factory()->GetNbObjects();
  slot->SetUpToDate(0);
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  const int grown = block._part.Factory()->GetNbObjects() - objects;
  // The top face is the reference surface, the path laid onto it: the same groove, and no more
  // left behind by a rebuild.
  sweep->SetSupport(block.Face(50, 30, 20));
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  objects = block._part.Factory()->GetNbObjects();
  slot->SetUpToDate(0);
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  EXPECT_EQ(objects + grown, block._part.Factory()->GetNbObjects());
  ZOVBody* body = padfix::BodyOut(slot);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(120000 - 8 * kPi * (30 + 5 * kPi), Volume(body), 1e-2);
  // The side x = 100, across the path, cannot hold it: refused, the groove kept.
  sweep->SetSupport(block.Face(100, 30, 10));
  padfix::Failure failure = padfix::UpdateFailure(slot);
  EXPECT_EQ("PrtSweepInp9", failure.key);
  EXPECT_EQ(0x20009, failure.id);
  EXPECT_NEAR(120000 - 8 * kPi * (30 + 5 * kPi), Volume(padfix::BodyOut(slot)), 1e-2);
}

struct SweepErrorCase {
  const char* name;
  void (*draw)(const ZOVISketch_var&);
  bool path;
  int thin;
  double t1, t2;
  const char* key;
  long id;
  bool inPathPlane = false;  // the section drawn in the plane of the path
};

void Disc(const ZOVISketch_var& s) { padfix::Circle(s, 0, 0, 2); }

const SweepErrorCase kErrors[] = {
    {"open section", [](const ZOVISketch_var& s) { padfix::Line(s, -2, 0, 2, 0); }, true, 0, 1, 0, "PrtSketchInp10", 0x20010},
    {"an open contour among closed ones",
     [](const ZOVISketch_var& s) {
       padfix::Circle(s, 0, 0, 2);
       padfix::Line(s, 5, 0, 6, 0);
     },
     true, 0, 1, 0, "PrtSketchInp8", 0x20008},
    {"no center curve", &Disc, false, 0, 1, 0, "PrtSketchInp1", 0x20001},
    {"thin of no thickness", &Disc, true, 1, 0, 0, "PrtPrismInp7", 0x20007},
    {"thin thinner than the length tolerance", &Disc, true, 1, 1e-4, 0, "PrtPrismInp7", 0x20007},
    {"thin of a negative wall", &Disc, true, 1, 1, -2, "PrtPrismInp7", 0x20007},
    {"a section wider than the path's turn", [](const ZOVISketch_var& s) { padfix::Circle(s, 0, 0, 12); }, true, 0, 1,
     0, "TopOpInSweepTwisted", 7027},
    {"a section in the path's plane", &Disc, true, 0, 1, 0, "PrtSweepInp2", 0x20002, true},
};

class SweepErrors : public ::testing::TestWithParam<SweepErrorCase> {};

TEST_P(SweepErrors, FailAndKeepThePreviousResult) {
  const SweepErrorCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var section = c.inPathPlane ? part.Sketch(ZOVMathPoint(0, 0, 0)) : Section(part);
  c.draw(section);
  ZOVISketch_var path = Path(part);
  ZOVISpecObject_var f = part.PartFactory()->CreateRib(ZOVISpecObject_var(section.get()),
                                                       c.path ? ZOVISpecObject_var(path.get()) : ZOVISpecObject_var());
  ZOVISweep_var rib(ZOVIRib_var(f.get()).get());
  ASSERT_TRUE(rib);
  rib->SetThin(c.thin);
  rib->SetThickThin1(c.t1);
  rib->SetThickThin2(c.t2);
  padfix::Failure failure = padfix::UpdateFailure(f);
  EXPECT_EQ(c.key, failure.key);
  EXPECT_EQ(c.id, failure.id);
  EXPECT_EQ(c.key, padfix::CarriedError(f).key);
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepErrors, ::testing::ValuesIn(kErrors),
                         casename::CaseName<SweepErrorCase>);

TEST(Sweep, AFailedUpdateKeepsThePreviousResult) {
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  Disc(section);
  ZOVISweep_var rib = Rib(part, section, Path(part));
  ZOVISpecObject_var feature(rib.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  rib->SetThin(1);
  rib->SetThickThin1(0);
  EXPECT_EQ("PrtPrismInp7", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(4 * kPi * kPathLength, Volume(padfix::BodyOut(feature)), 1e-3);
  // A thickness that is no number is refused by its parameter or fails the build: never a wall.
  if (SUCCEEDED(rib->SetThickThin1(std::nan("")))) { EXPECT_EQ("PrtPrismInp7", padfix::UpdateFailure(feature).key); }
  EXPECT_NEAR(4 * kPi * kPathLength, Volume(padfix::BodyOut(feature)), 1e-3);
  // A preview runs the sweep without storing anything.
  const unsigned long runs = ZOVTopSweep::GetRunCount();
  rib->SetThickThin1(1);
  EXPECT_EQ(0, ZOVIPrtPreview_var(feature.get())->ComputePreview());
  EXPECT_EQ(runs + 1, ZOVTopSweep::GetRunCount());
  EXPECT_NEAR(4 * kPi * kPathLength, Volume(padfix::BodyOut(feature)), 1e-3);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(5 * kPi * kPathLength, Volume(padfix::BodyOut(feature)), 1e-3);
}

TEST(Sweep, CreationLaysOutTheSubFeatures) {
  padfix::PadPart part;
  ZOVISpecObject_var f = part.PartFactory()->CreateSlot();
  ZOVISweep_var slot(ZOVISlot_var(f.get()).get());
  ASSERT_TRUE(slot);
  EXPECT_FALSE(ZOVIRib_var(f.get()));
  ZOVIPrtProfile_var profile(slot->GetProfile().get());
  ASSERT_TRUE(profile);
  EXPECT_EQ(0, profile->GetNbElements());
  EXPECT_TRUE(slot->GetCenterCurve());
  double t1 = -1, t2 = -1;
  slot->GetThickThin1(t1);
  slot->GetThickThin2(t2);
  EXPECT_DOUBLE_EQ(1.0, t1);
  EXPECT_DOUBLE_EQ(0.0, t2);
  bool reduction = true;
  slot->GetTwistReduction(reduction);
  EXPECT_FALSE(reduction);
  // The flags take 0 and 1 only.
  int thin = -1;
  slot->SetThin(2);
  slot->GetThin(thin);
  EXPECT_EQ(0, thin);
  slot->SetThin(-1);
  slot->GetThin(thin);
  EXPECT_EQ(0, thin);
  slot->SetThin(1);
  slot->GetThin(thin);
  EXPECT_EQ(1, thin);
  // Twist reduction makes its offset parameter once.
  ZOVIVogParm_var offset;
  EXPECT_EQ(E_FAIL, slot->GetTwistOffsetParm(offset));
  slot->SetTwistReduction(true);
  ASSERT_EQ(S_OK, slot->GetTwistOffsetParm(offset));
  ZOVIVogParm_var again;
  slot->SetTwistReduction(true);
  slot->GetTwistOffsetParm(again);
  EXPECT_EQ(ZOVSpecObject::NativeOf(ZOVISpecObject_var(offset.get()).get()),
            ZOVSpecObject::NativeOf(ZOVISpecObject_var(again.get()).get()));
}

TEST(Sweep, AnOlderSweepKeepsItsProfileWhenItHasNoProfileSubFeature) {
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  Disc(section);
  ZOVISweep_var rib = Rib(part, section, Path(part));
  ZOVISpecAttrAccess_var access(rib.get());
  ZOVISpecObject_var held(section.get());
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeySweepExtendedProfile());
  access->SetSpecObject(ZOVKeySetPym::GetKeySweepProfile(), held.get(), 0);
  ZOVISketch_var other = Section(part);
  EXPECT_EQ(E_FAIL, rib->SetProfile(ZOVISpecObject_var(other.get())));
  EXPECT_EQ(ZOVSpecObject::NativeOf(held.get()), ZOVSpecObject::NativeOf(rib->GetProfile().get()));
}

}  // namespace

namespace {

// The thin check is the data extension's: a wall whose thicknesses sum to more than the tolerance
// passes, whatever the sign of each.
TEST(Sweep, AThinWallIsCheckedByTheSumOfItsThicknesses) {
  padfix::PadPart part;
  ZOVISketch_var section = Section(part);
  Disc(section);
  ZOVISweep_var rib = Rib(part, section, Path(part));
  ZOVISpecObject_var feature(rib.get());
  rib->SetThin(1);
  rib->SetThickThin1(3);
  rib->SetThickThin2(-1);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(feature)));
  // The ring between radii 3 and 5 (the inner side moved 1 outward), not the one between 2 and 5.
  const double volume = kPi * (25 - 9) * kPathLength;
  EXPECT_NEAR(volume, Volume(padfix::BodyOut(feature)), 1e-4 * volume);
}

// A thin open line with merged ends is given to the operator as an open wire, which it does not
// merge with a solid: the option is listed as not honoured, and the band is swept as it is.
TEST(Sweep, MergedEndsOfAThinOpenLineAreListedAsNotHonoured) {
  for (int merge : {0, 1}) {
    SCOPED_TRACE(merge);
    padfix::PadPart part;
    ZOVISketch_var section = Section(part);
    padfix::Line(section, -10, 0, 10, 0);
    ZOVISketch_var path = part.Sketch();
    padfix::Line(path, 0, 0, 30, 0);
    ZOVISweep_var rib = Rib(part, section, path);
    ASSERT_TRUE(rib);
    rib->SetThin(1);
    rib->SetThickThin1(1);
    rib->SetThickThin2(1);
    rib->SetMergeThin(merge);
    ZOVISpecObject_var feature(rib.get());
    ASSERT_EQ("", padfix::UpdateFailure(feature).key);
    EXPECT_NEAR(2 * 20 * 30, Volume(padfix::BodyOut(feature)), 1e-3);
    bool listed = false;
    for (const ZOVUnicodeString& o : ZOVTopSweep::GetLastUnhonouredOptions()) listed |= o.str().find("OpenWireMode") == 0;
    EXPECT_EQ(merge == 1, listed);
  }
}

// An open line thickened with a negative thickness on one side: the band lies wholly on the other
// side, t1 + t2 wide and starting |t| away from the line; swapping the thicknesses mirrors it.
TEST(Sweep, ANegativeThicknessMovesItsSideOfAnOpenLineAcrossIt) {
  const struct {
    const char* name;
    double t1, t2;
    double width;
  } cases[] = {
      {"right side only", 3, 0, 3},
      {"right side beyond a negative left", 3, -1, 2},
      {"left side beyond a negative right", -1, 3, 2},
      {"both sides", 1, 1, 2},
  };
  std::vector<double> zRanges[4];
  for (size_t k = 0; k < 4; ++k) {
    const auto& c = cases[k];
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISketch_var section = Section(part);
    padfix::Line(section, -10, 0, 10, 0);
    ZOVISketch_var path = part.Sketch();
    padfix::Line(path, 0, 0, 30, 0);
    ZOVISweep_var rib = Rib(part, section, path);
    ASSERT_TRUE(rib);
    rib->SetThin(1);
    rib->SetThickThin1(c.t1);
    rib->SetThickThin2(c.t2);
    ZOVISpecObject_var feature(rib.get());
    ASSERT_EQ("", padfix::UpdateFailure(feature).key);
    ZOVBody* body = padfix::BodyOut(feature);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    const double volume = c.width * 20 * 30;
    EXPECT_NEAR(volume, Volume(body), 1e-4 * volume);
    const std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(c.width, box[5] - box[4], 1e-3);
    zRanges[k] = {box[4], box[5]};
  }
  // (3, -1) keeps the far side of (3, 0) and leaves the band's first unit out; (-1, 3) is its mirror.
  const double farRight = std::fabs(zRanges[0][0]) > std::fabs(zRanges[0][1]) ? zRanges[0][0] : zRanges[0][1];
  EXPECT_NEAR(std::fabs(farRight), 3, 1e-3);
  EXPECT_NEAR(std::min(std::fabs(zRanges[1][0]), std::fabs(zRanges[1][1])), 1, 1e-3);
  EXPECT_GT((zRanges[0][0] + zRanges[0][1]) * (zRanges[1][0] + zRanges[1][1]), 0.0);
  EXPECT_NEAR(zRanges[1][0], -zRanges[2][1], 1e-3);
  EXPECT_NEAR(zRanges[1][1], -zRanges[2][0], 1e-3);
  EXPECT_NEAR(-1, zRanges[3][0], 1e-3);
  EXPECT_NEAR(1, zRanges[3][1], 1e-3);
}

}  // namespace
