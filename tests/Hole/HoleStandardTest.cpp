// Holes sized from their standard's sizes, and the inertia contribution of a tapped hole's thread.
#include <gtest/gtest.h>

#include "ZOVIAlias.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVIPrtHole.h"
#include "ZOVHoleFixture.h"
#include "ZOVStdServices.h"

using namespace holefix;

namespace {

// The drill of a tapped size with its 118 degree point.
double Drilled(double r, double depth) { return kPi * r * r * depth + kPi * r * r * r / (3 * std::tan(59 * kPi / 180)); }

TEST(HoleStandard, TappedSizesGiveTheirValuesAndTheHoleFollowsItsFace) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
  double diameter = 0, thread = 0, pitch = 0, threadDepth = 0, angle = 0;
  int bottom = -1, threaded = -1;
  H(hole)->GetDiameter(diameter);
  H(hole)->GetThreadDiameter(thread);
  H(hole)->GetThreadPitch(pitch);
  H(hole)->GetThreadDepth(threadDepth);
  H(hole)->GetBottomType(bottom);
  H(hole)->GetThreadType(threaded);
  Limit(hole)->GetBottomAngle(angle);
  EXPECT_DOUBLE_EQ(5, diameter);
  EXPECT_DOUBLE_EQ(15, Limit(hole)->GetLength());
  EXPECT_DOUBLE_EQ(118, angle);
  EXPECT_EQ(1, bottom);
  EXPECT_EQ(1, threaded);
  EXPECT_DOUBLE_EQ(6, thread);
  EXPECT_DOUBLE_EQ(1, pitch);
  EXPECT_DOUBLE_EQ(12, threadDepth);
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  EXPECT_NEAR(Drilled(2.5, 15), Removed(part, hole), 1e-5);

  // Half the thread's material: the ring from 5 to 6 along the 12 mm of thread.
  ZOVIInertiaFtrContribution_var inertia(hole.get());
  ASSERT_TRUE(inertia != NULL_var);
  double contribution = 0;
  ASSERT_EQ(S_OK, inertia->GetContribution(&contribution));
  EXPECT_NEAR(16.5 * kPi, contribution, 1e-6);

  // M10 re-values the hole, which stays on the top face as the block grows to 30.
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M10"));
  ZOVIPad_var(part.block.get())->SetEndLength(30);
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  EXPECT_NEAR(Drilled(4.25, 25), Removed(part, hole), 1e-5);
  EXPECT_NEAR(30, padfix::Box(padfix::BodyOut(hole))[5], 1e-9);
}

TEST(HoleStandard, AnUnknownOrRefusedStandardOrSizeChangesNothing) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  H(hole)->SetDiameter(4);
  const struct {
    const char* standard;
    const char* size;
  } cases[] = {{"MetricTapped", "M7"}, {"NoSuchStandard", "M6"}, {"../SimpleHole/MetricTapped", "M6"}, {"", "M6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    EXPECT_EQ(E_FAIL, ZOVPrtSetHoleStandard(hole, c.standard, c.size));
    double diameter = 0;
    H(hole)->GetDiameter(diameter);
    EXPECT_DOUBLE_EQ(4, diameter);
  }
  // No standard on the hole: nothing to valuate from.
  int type = -1;
  ZOVUnicodeString size("M6");
  EXPECT_EQ(E_FAIL, ValuateHoleParametersWithStandard(hole, type, size));
  // An untapped hole reports no thread material.
  double contribution = -1;
  EXPECT_EQ(E_FAIL, ZOVIInertiaFtrContribution_var(hole.get())->GetContribution(&contribution));
  EXPECT_EQ(-1, contribution);
}

TEST(HoleStandard, ACounterboredSizeValuatesItsType) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  H(hole)->SetType(2);
  ZOVListVal<ZOVUnicodeString>* files = ZOVStdServices::GetStandardFiles("CounterBoredHole");
  ASSERT_NE(nullptr, files);
  ASSERT_GT(files->Size(), 0);
  delete files;
  ZOVIStandardManager_var manager = ZOVStdServices::GetStandardManager();
  ZOVIStandardObject_var standard;
  ASSERT_EQ(S_OK, manager->GetStandard("CounterBoredHole:SocketHeadCapScrew", standard));
  ZOVIStandardValue_var values(manager.get());
  ZOVUnicodeString name;
  ASSERT_EQ(S_OK, values->GetTextValue("CounterBoredHole:SocketHeadCapScrew.Values.Name", 1, name));
  double cbDiameter = 0;
  values->GetRealValue("CounterBoredHole:SocketHeadCapScrew.Values.CounterBoredDiameter", 1, cbDiameter);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "SocketHeadCapScrew", name));
  double valued = 0;
  ZOVICounterBoredHole_var(hole.get())->GetCounterBoredDiameter(valued);
  EXPECT_DOUBLE_EQ(cbDiameter, valued);
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
}

}  // namespace

#include "ZOVPrtHoleInertiaServices.h"

namespace {

TEST(HoleStandard, TheThreadMaterialOfCopiesNeedsAThreadWiderThanTheDrill) {
  const struct {
    double threadDiameter, holeDiameter, threadDepth;
    HRESULT rc;
    double value;  // of a volume of 100
  } cases[] = {{6, 5, 12, S_OK, 100 * 11.0 / 36.0}, {10, 8.5, 20, S_OK, 100 * (100 - 72.25) / 100},
               {0, 5, 12, E_FAIL, -1},            {6, 5, 0, E_FAIL, -1},
               {5, 5, 12, E_FAIL, -1},            {4, 5, 12, E_FAIL, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.threadDiameter);
    double value = -1;
    EXPECT_EQ(c.rc, ZOVPrtThreadMaterialOfVolume(100, c.threadDiameter, c.holeDiameter, c.threadDepth, value));
    EXPECT_NEAR(c.value, value, 1e-12);
  }
}

}  // namespace

#include <sstream>

#include "ZOVITTRSOnDemandDisplay.h"
#include "ZOVIVogParm.h"

namespace {

// The text's lines.
std::vector<std::string> Lines(const ZOVUnicodeString& iText) {
  std::vector<std::string> lines;
  std::istringstream in(iText.str());
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(HoleStandard, TheDisplayTextListsTheHolesDimensionsAndThread) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  H(hole)->SetDiameter(6);
  Limit(hole)->SetLength(10);
  H(hole)->SetBottomType(1);
  Limit(hole)->SetBottomAngle(118);
  ZOVIVogParm_var diameter;
  H(hole)->GetDiameter(diameter);
  ASSERT_EQ(S_OK, ZOVIParmTolerance_var(diameter.get())->SetTolerances(0.1, 0.0));
  ZOVITTRSOnDemandDisplay_var display(hole.get());
  ASSERT_TRUE(display != NULL_var);
  ZOVUnicodeString text("before\n");
  ASSERT_EQ(S_OK, display->GetDisplayText(text));
  const std::vector<std::string> simple = {"before", "Name=" + std::string(ZOVIAlias_var(hole.get())->GetAlias().str()),
                                           "Type=Simple", "Origin=(10,10,20)", "Direction=(0,0,-1)",
                                           "Diameter upper tolerance=0.1mm", "Diameter = 6mm", "Depth = 10mm",
                                           "Bottom angle = 118deg"};
  EXPECT_EQ(simple, Lines(text));

  // A tapped size: its size and thread.
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
  text = ZOVUnicodeString();
  display->GetDisplayText(text);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(14u, lines.size()) << text.str();
  EXPECT_EQ("Standard size=M6", lines[2]);
  EXPECT_EQ("Diameter = 5mm", lines[6]);
  EXPECT_EQ("Depth = 15mm", lines[7]);
  EXPECT_EQ("Thread=M6x1", lines[9]);
  EXPECT_EQ("Thread diameter = 6mm", lines[10]);
  EXPECT_EQ("Thread depth = 12mm", lines[11]);
  EXPECT_EQ("Pitch = 1mm", lines[12]);
  EXPECT_EQ("Thread side=Right-threaded", lines[13]);
}

}  // namespace

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// A simple-hole standard of one's own, in a scratch standard directory forgotten at the end.
class HoleStandardFile : public ::testing::Test {
 protected:
  std::filesystem::path root;
  void SetUp() override {
    char tmpl[] = "/tmp/zovholestdXXXXXX";
    root = mkdtemp(tmpl);
    std::filesystem::create_directories(root / "SimpleHole");
    std::ofstream(root / "SimpleHole" / "Ragged.xml")
        << "<Standard><Values><Column name=\"Name\" type=\"text\"/><Column name=\"MainDiameter\" type=\"real\"/>"
           "<Column name=\"MainDepth\" type=\"real\"/><Column name=\"ThreadDiameter\" type=\"real\"/>"
           "<Column name=\"ThreadDepth\" type=\"real\"/>"
           "<Row Name=\"Short\" MainDepth=\"7\"/>"
           "<Row Name=\"Blank\" MainDiameter=\"\" MainDepth=\"8\"/>"
           "<Row Name=\"Word\" MainDiameter=\"wide\" MainDepth=\"9\"/>"
           "<Row Name=\"Comma\" MainDiameter=\"5,5\" MainDepth=\"6\"/>"
           "</Values></Standard>";
    ZOVStdServices::SetStandardDirectory(root.c_str());
  }
  void TearDown() override {
    ZOVStdServices::SetStandardDirectory(nullptr);
    std::filesystem::remove_all(root);
  }
};

// A size whose cells are missing or not numbers writes none of them: the hole keeps its values
// (never a diameter of 0), and what the row does give is written.
TEST_F(HoleStandardFile, CellsMissingOrUnreadableWriteNothing) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 4, 5);
  const struct {
    const char* size;
    double diameter, depth;
  } cases[] = {{"Short", 4, 7}, {"Blank", 4, 8}, {"Word", 4, 9}, {"Comma", 5.5, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    H(hole)->SetDiameter(4);
    ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "Ragged", c.size));
    double diameter = 0;
    int threaded = -1;
    H(hole)->GetDiameter(diameter);
    H(hole)->GetThreadType(threaded);
    EXPECT_DOUBLE_EQ(c.diameter, diameter);
    EXPECT_DOUBLE_EQ(c.depth, Limit(hole)->GetLength());
    EXPECT_EQ(0, threaded);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    EXPECT_NEAR(kPi * c.diameter * c.diameter / 4 * c.depth, Removed(part, hole), 1e-6);
  }
  // A size past the last one is no size.
  EXPECT_EQ(E_FAIL, ZOVPrtSetHoleStandard(hole, "Ragged", "Fifth"));
}

// A standard without pitches gives no thread: a tapped hole given one of its sizes is untapped, its
// thread's values kept for when it is tapped again.
TEST_F(HoleStandardFile, AStandardWithoutPitchesUntapsTheHole) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 4, 5);
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDiameter(5);
  H(hole)->SetThreadDepth(4);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "Ragged", "Comma"));
  int threaded = -1;
  double threadDiameter = 0, threadDepth = 0;
  H(hole)->GetThreadType(threaded);
  H(hole)->GetThreadDiameter(threadDiameter);
  H(hole)->GetThreadDepth(threadDepth);
  EXPECT_EQ(0, threaded);
  EXPECT_DOUBLE_EQ(5, threadDiameter);
  EXPECT_DOUBLE_EQ(4, threadDepth);
  // Valuated again from its size, as a change of the size does.
  int type = 0;
  ZOVUnicodeString size("Short");
  ASSERT_EQ(S_OK, ValuateHoleParametersWithStandard(hole, type, size));
  EXPECT_DOUBLE_EQ(7, Limit(hole)->GetLength());
  ZOVUnicodeString unknown("Fifth");
  EXPECT_EQ(E_FAIL, ValuateHoleParametersWithStandard(hole, type, unknown));
}

}  // namespace

namespace {

// A standard without thread data gives the drill only: the thread of a hole tapped by hand stays
// the user's to edit.
TEST_F(HoleStandardFile, AStandardWithoutThreadDataLeavesTheThreadToTheUser) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 4, 5);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "Ragged", "Comma"));
  H(hole)->SetThreadType(1);
  ZOVIPrtHole_var(hole.get())->UpdateParameterAccess();
  ExpectAccess(hole, ZOVVogAccessReadOnly, ZOVVogAccessReadWrite);
}

}  // namespace
