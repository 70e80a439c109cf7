// Faces from closed planar wires: nesting of loops, refusals (crossing, open, off-plane), journal.
#include "GeoTestTools.h"

using namespace geotest;

namespace {

// Runs the operator on wires and returns the error name it threw ("" when it did not), with the
// crossing flag it reported.
std::string Refusal(ZOVGeoFactory* f, const std::vector<ZOVBody*>& wires, ZOVSurface* support, int* oCrossing) {
  ZOVListPtrZOVBody l;
  for (ZOVBody* w : wires) l.Append(w);
  ZOVListPtrZOVSurface s;
  if (support) s.Append(support);
  ZOVRoxJournalList j;
  ZOVTopData td(nullptr, &j);
  std::unique_ptr<ZOVShellFromClosedWire> op(ZOVCreateShellFromClosedWire(f, &td, l, s));
  std::string name;
  try {
    op->Run();
  } catch (ZOVTopOpInError* e) {
    name = e->GetErrorName();
    e->Flush();
  }
  if (oCrossing) *oCrossing = op->CheckAutoCrossing();
  if (!name.empty()) {
    EXPECT_EQ(op->GetResult(), nullptr);
    EXPECT_EQ(j.GetNbEntries(), 0);
  }
  return name;
}

}  // namespace

TEST(ShellFromClosedWire, CrossingAndOpenWiresAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> outer;
    bool closed;
    std::vector<std::pair<double, double>> second;  // another wire, when not empty
    const char* error;
    int crossing;
  } cases[] = {
      {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true, {}, "TopOpInShellWireAutoCrossing_ERR_7003", 1},
      {"open", {{0, 0}, {10, 0}, {10, 10}}, false, {}, "TopOpInShellWireNotClosed_ERR_7004", 0},
      {"two loops crossing", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {{5, 5}, {15, 5}, {15, 8}, {5, 8}},
       "TopOpInShellWireAutoCrossing_ERR_7003", 1},
      {"loop touching the outer one", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {{0, 5}, {5, 2}, {5, 8}},
       "TopOpInShellWireAutoCrossing_ERR_7003", 1},
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {}, "", 0},
  };
  for (const Case& c : cases) {
    Factory f;
    std::vector<ZOVBody*> wires{Polygon(f, c.outer, c.closed)};
    if (!c.second.empty()) wires.push_back(Polygon(f, c.second));
    int crossing = -1;
    EXPECT_EQ(Refusal(f, wires, nullptr, &crossing), c.error) << c.what;
    EXPECT_EQ(crossing, c.crossing) << c.what;
  }
}

TEST(ShellFromClosedWire, WiresOffTheirSupportAreRefused) {
  Factory f;
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 1), ZOVMathVector(0, 0, 1));
  EXPECT_EQ(Refusal(f, {Rectangle(f, 0, 0, 10, 10)}, plane, nullptr), "TopOpInShellWireNotOnSupport_ERR_7018");
  ZOVPlane* onIt = f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  EXPECT_EQ(Refusal(f, {Rectangle(f, 0, 0, 10, 10)}, onIt, nullptr), "");
}

TEST(ShellFromClosedWire, SelfCrossingProfileRefusesThePrismToo) {
  Factory f;
  ZOVMathDirection d(0, 0, 1);
  std::unique_ptr<ZOVTopPrism> op(
      ZOVCreateTopPrism(f, nullptr, Polygon(f, {{0, 0}, {10, 10}, {10, 0}, {0, 10}}), &d, 0.0, 5.0));
  try {
    op->Run();
    FAIL() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(e->GetId(), 7003);
    EXPECT_NE(e->GetNLSMessage().str().find("crosses itself"), std::string::npos);
    e->Flush();
  }
  EXPECT_EQ(op->GetResult(), nullptr);
}

TEST(ShellFromClosedWire, LoopsNestByContainment) {
  // Outer, a hole in it, an island in the hole, and a separate square: two faces with one hole each
  // ... and the island's face.
  Factory f;
  ZOVBody* profile = Faces(f, {Rectangle(f, 0, 0, 20, 20), Rectangle(f, 2, 2, 18, 18), Rectangle(f, 5, 5, 15, 15),
                               Rectangle(f, 30, 0, 40, 10)});
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(NbFaces(profile), 3);
  double area = 0.0;
  int withHole = 0;
  for (int i = 1; i <= 3; ++i) {
    ZOVFace* face = static_cast<ZOVFace*>(profile->GetCell(2, i));
    area += face->GetArea();
    withHole += face->GetNbDomains() == 2;
  }
  EXPECT_NEAR(area, (400.0 - 256.0) + 100.0 + 100.0, 1e-6);
  EXPECT_EQ(withHole, 1);
}

TEST(ShellFromClosedWire, FacesAreCreatedFromTheWireEdgesWhichTheyKeep) {
  Factory f;
  ZOVBody* outer = Rectangle(f, 0, 0, 10, 20);
  ZOVBody* inner = Rectangle(f, 2, 2, 8, 18);
  ZOVRoxJournalList j;
  ZOVBody* profile = Faces(f, {outer, inner}, &j);
  std::vector<ZOVRoxJournalItem*> items = Items(j);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->GetType(), ZOVRoxCreation);
  EXPECT_EQ(items[0]->GetConstructedObject(), profile->GetCell(2, 1));
  EXPECT_EQ(items[0]->GetAssociatedInfo()->GetNumber(), ZOVRoxInfoFace);
  EXPECT_EQ(items[0]->GetFirstObjs()->Size(), 8);
  // The edges are the wires' own: same tags.
  for (int i = 1; i <= outer->GetNbCells(1); ++i) {
    ZOVCell* e = outer->GetCell(1, i);
    ASSERT_NE(profile->FindSameCell(e), nullptr);
    EXPECT_EQ(profile->FindSameCell(e)->GetPersistentTag(), e->GetPersistentTag());
  }
}

// Faces on loops of every kind: the faces the operator gives pass the full topology and geometry
// check, with the area of their outline.
TEST(PerfProfileFaces, FacesOfEveryLoopPassTheFullCheck) {
  const double kPi = 3.14159265358979323846;
  struct Case {
    const char* what;
    std::vector<std::vector<std::pair<double, double>>> polygons;
    double circle;  // radius of a circle about (50, 50), 0 for none
    int faces;
    double area;
  } cases[] = {
      {"square", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, 0, 1, 100},
      {"triangle", {{{0, 0}, {10, 0}, {0, 10}}}, 0, 1, 50},
      {"L outline", {{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}}, 0, 1, 64},
      {"circle", {}, 3, 1, kPi * 9},
      {"two squares apart", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}}, 0, 2, 200},
      {"square with a hole", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}}, 0, 1, 64},
      {"square and a circle", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, 2, 2, 100 + kPi * 4},
  };
  for (const Case& c : cases) {
    Factory f;
    std::vector<ZOVBody*> wires;
    for (const auto& p : c.polygons) wires.push_back(Polygon(f, p));
    if (c.circle > 0) {
      ZOVListPtrZOVCurve curves;
      curves.Append(f->CreateCircle(ZOVMathAxis(ZOVMathPoint(50, 50, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)),
                                    c.circle));
      wires.push_back(RunAndTake(ZOVCreateTopWire(f, nullptr, curves)));
    }
    ZOVBody* profile = Faces(f, wires);
    ASSERT_NE(profile, nullptr) << c.what;
    EXPECT_EQ(NbFaces(profile), c.faces) << c.what;
    EXPECT_EQ(ZOVVebbTopTools::IsValid(profile), 1) << c.what;
    double area = 0.0;
    for (int i = 1; i <= NbFaces(profile); ++i) area += static_cast<ZOVFace*>(profile->GetCell(2, i))->GetArea();
    EXPECT_NEAR(area, c.area, 1e-6 * c.area) << c.what;
  }
}

// A loop that passes twice through one vertex is not a simple loop: the outcome is the analyzer's,
// a refusal or a valid face, never an unchecked one.
TEST(PerfProfileFaces, ALoopThroughOneVertexTwiceIsCheckedWhole) {
  Factory f;
  ZOVBody* wire = Polygon(f, {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}});
  ASSERT_NE(wire, nullptr);
  ZOVListPtrZOVBody l;
  l.Append(wire);
  ZOVTopData td(nullptr, nullptr);
  std::unique_ptr<ZOVShellFromClosedWire> op(ZOVCreateShellFromClosedWire(f, &td, l, ZOVListPtrZOVSurface()));
  if (RunErrorName(op.get()).empty()) {
    ASSERT_NE(op->GetResult(), nullptr);
    EXPECT_EQ(ZOVVebbTopTools::IsValid(op->GetResult()), 1);
  } else {
    EXPECT_EQ(op->GetResult(), nullptr);
  }
}

// A loop whose ends lie on the support but one of whose curves leaves it (a half circle standing
// up from the support's plane) gives no face.
TEST(PerfProfileFaces, ALoopLeavingItsSupportBetweenItsVerticesIsRefused) {
  Factory f;
  ZOVListPtrZOVCurve curves;
  curves.Append(f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0)));
  curves.Append(f->CreateLine(ZOVMathPoint(10, 0, 0), ZOVMathPoint(10, 10, 0)));
  curves.Append(f->CreateCircle(ZOVMathAxis(ZOVMathPoint(5, 10, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1)), 5.0,
                                0.0, 3.14159265358979323846));
  curves.Append(f->CreateLine(ZOVMathPoint(0, 10, 0), ZOVMathPoint(0, 0, 0)));
  ZOVBody* wire = RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
  ASSERT_NE(wire, nullptr);
  ZOVListPtrZOVBody wires;
  wires.Append(wire);
  ZOVListPtrZOVSurface supports;
  supports.Append(f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1)));
  ZOVTopData td(nullptr, nullptr);
  std::unique_ptr<ZOVShellFromClosedWire> op(ZOVCreateShellFromClosedWire(f, &td, wires, supports));
  EXPECT_NE(RunErrorName(op.get()), "");
  EXPECT_EQ(op->GetResult(), nullptr);
}
