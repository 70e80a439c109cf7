// The loft operator through section bodies: square rings (an outer and an inner loop each), its
// journal naming every lateral face from its section edges, and the sections it refuses.
#include <memory>
#include <vector>

#include "GeoTestTools.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopLoft.h"

using namespace geotest;

namespace {

// One section body holding the loops given (each a square of half-width h about the Z axis).
ZOVBody* Squares(ZOVGeoFactory* f, double z, const std::vector<double>& iHalfWidths) {
  ZOVListPtrZOVBody loops;
  for (double h : iHalfWidths) loops.Append(Rectangle(f, -h, -h, h, h, z));
  if (loops.Size() == 1) return loops[1];
  ZOVTopData td(nullptr, nullptr);
  return RunAndTake(ZOVCreateTopAssemble(f, &td, loops));
}

}  // namespace

TEST(TopLoft, RingsLoftTheirOuterAndInnerLoopsAndNameEveryFace) {
  Factory f;
  ZOVListPtrZOVBody sections;
  sections.Append(Squares(f, 0, {10, 4}));
  sections.Append(Squares(f, 10, {6, 2}));
  ZOVRoxJournalList j;
  ZOVTopData td(nullptr, &j);
  std::unique_ptr<ZOVTopLoft> op(ZOVCreateTopLoft(f, &td, sections));
  op->SetRuled(1);
  op->Run();
  ZOVBody* r = op->GetResult();
  ASSERT_NE(nullptr, r);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(r));
  // Two frustums of square sections: h/3 (A0 + A1 + sqrt(A0 A1)).
  const double outer = 10.0 / 3 * (400 + 144 + 240), inner = 10.0 / 3 * (64 + 16 + 32);
  EXPECT_NEAR(outer - inner, Volume(r), 1e-6);
  EXPECT_EQ(10, NbFaces(r));
  // Every lateral face is made from one section edge of each section, outer and inner alike; the
  // caps from their section's edges.
  int lateral = 0, caps = 0;
  for (ZOVRoxJournalItem* i : Items(j, ZOVRoxCreation)) {
    if (!dynamic_cast<ZOVFace*>(i->GetConstructedObject()) || !i->GetAssociatedInfo()) continue;
    const int info = i->GetAssociatedInfo()->GetNumber();
    if (info == ZOVRoxInfoLateral) ++lateral;
    if (info == ZOVRoxInfoStart || info == ZOVRoxInfoEnd) {
      ++caps;
      EXPECT_EQ(8, i->GetFirstObjs()->Size()) << "the cap's outer and inner edges";
    }
  }
  EXPECT_EQ(8, lateral);
  EXPECT_EQ(2, caps);
}

TEST(TopLoft, SectionsThatBoundNoSolidAreRefused) {
  Factory f;
  const struct {
    const char* name;
    std::vector<std::pair<double, std::vector<double>>> sections;
    const char* error;
  } cases[] = {
      {"unlike numbers of inner loops", {{0, {10, 4}}, {10, {6}}}, "TopOpInLoftSections_ERR_6141"},
      {"one section", {{0, {10}}}, "TopOpInLoftSections_ERR_6141"},
      {"in one plane", {{0, {10}}, {0, {6}}}, "TopOpInLoftNotSolid_ERR_6142"},
      {"turning back", {{0, {5}}, {10, {5}}, {5, {5}}}, "TopOpInLoftNotSolid_ERR_6142"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVBody sections;
    for (const auto& s : c.sections) sections.Append(Squares(f, s.first, s.second));
    ZOVTopData td(nullptr, nullptr);
    std::unique_ptr<ZOVTopLoft> op(ZOVCreateTopLoft(f, &td, sections));
    op->SetRuled(1);
    EXPECT_EQ(c.error, RunErrorName(op.get()));
    EXPECT_EQ(nullptr, op->GetResult());
  }
}
