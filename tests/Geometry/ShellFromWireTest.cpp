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
