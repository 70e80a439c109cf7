// Tritangent rounds on a solid and on a surface body: the round's section in a plane, the material it
// takes away there, and the round the advanced fillet makes in place of the removed face.
#include <cmath>
#include <memory>

#include "TopoTestTools.h"
#include "ZOVDynAdvancedFillet.h"
#include "ZOVPlane.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVTopRibbonHomotopy.h"
#include "ZOVTopSkin.h"
#include "ZOVTopology.h"

using namespace topotest;

namespace {
const double kPi = 3.14159265358979323846;

// A rib 6 wide (x 12..18), 20 long (y), 15 high: as a solid, or as the skin of its faces but the bottom.
ZOVBody* Rib(ZOVGeoFactory* f, bool iSkin) {
  ZOVBody* rib = Box(f, 12, 0, 0, 18, 20, 15);
  if (!iSkin) return rib;
  ZOVListPtrZOVCell faces;
  for (int i = 1; i <= rib->GetNbCells(2); ++i)
    if (rib->GetCell(2, i) != FaceNear(rib, 15, 10, 0)) faces.Append(rib->GetCell(2, i));
  return RunAndTake(ZOVCreateTopSkin(f, nullptr, faces));
}

double Area(const ZOVBody* b) { return ZOVDynMassProperties3D(b).GetWetArea(); }

void ExpectBox(const ZOVBody* b, const ZOVMathPoint& iLow, const ZOVMathPoint& iHigh) {
  ZOVMathBox box;
  b->GetBoundingBox(box);
  EXPECT_NEAR(iLow.GetX(), box.GetLow().GetX(), 1e-6);
  EXPECT_NEAR(iLow.GetY(), box.GetLow().GetY(), 1e-6);
  EXPECT_NEAR(iLow.GetZ(), box.GetLow().GetZ(), 1e-6);
  EXPECT_NEAR(iHigh.GetX(), box.GetHigh().GetX(), 1e-6);
  EXPECT_NEAR(iHigh.GetY(), box.GetHigh().GetY(), 1e-6);
  EXPECT_NEAR(iHigh.GetZ(), box.GetHigh().GetZ(), 1e-6);
}
}  // namespace

// The round of radius 3 sits behind the side faces and the top: on the solid by its material, on the
// skin by the faces' orientation. Its section is one face, the half disc over the chord at z = 12;
// the material taken away is the top's two corners (solid), or on the skin the band reaching 3 past
// each face less the half disc (one face).
TEST(TritangentRound, TheSectionIsTheHalfDiscOverTheChordOnASolidAndOnASkin) {
  Factory f;
  const struct {
    const char* name;
    bool skin, removed;
    int faces;
    double area;
    double low[3], high[3];
  } cases[] = {
      {"solid, round", false, false, 1, 4.5 * kPi, {12, 10, 12}, {18, 10, 15}},
      {"skin, round", true, false, 1, 4.5 * kPi, {12, 10, 12}, {18, 10, 15}},
      {"solid, material", false, true, 2, 18 - 4.5 * kPi, {12, 10, 12}, {18, 10, 15}},
      {"skin, material", true, true, 1, 72 - 4.5 * kPi, {9, 10, 12}, {21, 10, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVBody* rib = Rib(f, c.skin);
    ZOVTritangentFilletTool tool(nullptr);
    ZOVTopData td(nullptr, nullptr);
    ZOVTopRibbonHomotopy section(f, &td, rib, FaceNear(rib, 12, 10, 7), FaceNear(rib, 18, 10, 7),
                                 FaceNear(rib, 15, 10, 15), nullptr, ZOVMathPoint(15, 10, 15), &tool);
    section.SetRemovedMaterial(c.removed);
    section.Run();
    ZOVBody* result = section.GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(3.0, section.GetRadius(), 1e-7);
    EXPECT_EQ(c.faces, NbFaces(result));
    if (!c.removed) EXPECT_EQ(1, result->GetNbDomains());
    EXPECT_NEAR(c.area, Area(result), 1e-6);
    ExpectBox(result, ZOVMathPoint(c.low[0], c.low[1], c.low[2]), ZOVMathPoint(c.high[0], c.high[1], c.high[2]));
  }
}

// The advanced fillet replaces the top of the rib by a half cylinder of radius 3 (area 60 pi) tangent
// to the sides at z = 12: the solid loses the top's corners, the skin's sides and ends are trimmed
// and the round is sewn between them (one face); the round is made from the top face.
TEST(TritangentRound, TheAdvancedFilletRoundsTheTopOfASolidRibAndOfARibSkin) {
  Factory f;
  const double corners = 18 - 4.5 * kPi;  // per length
  const struct {
    const char* name;
    bool skin;
    int faces, rounds;  // the solid's round is split at the top's tangency line
    double area;
  } cases[] = {
      {"solid", false, 7, 2, 2 * 20 * 12 + 2 * (72 + 4.5 * kPi) + 6 * 20 + 60 * kPi},
      {"skin", true, 5, 1, 2 * 20 * 12 + 2 * (72 + 4.5 * kPi) + 60 * kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVBody* rib = Rib(f, c.skin);
    ZOVCell* top = FaceNear(rib, 15, 10, 15);
    ZOVListPtrZOVCell first, second, removed;
    first.Append(FaceNear(rib, 12, 10, 7));
    second.Append(FaceNear(rib, 18, 10, 7));
    removed.Append(top);
    ZOVDynRemoveFaceFilletRibbon ribbon(first, second, removed);
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVDynAdvancedFillet> op(ZOVCreateDynAdvancedFillet(f, &td, rib));
    ASSERT_NE(op, nullptr);
    op->Append(&ribbon);
    op->Run();
    ZOVBody* result = op->GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(result));
    EXPECT_EQ(c.faces, NbFaces(result));
    EXPECT_NEAR(c.area, Area(result), 1e-5);
    if (!c.skin) EXPECT_NEAR(6 * 15 * 20 - 20 * corners, Volume(result), 1e-5);
    ExpectBox(result, ZOVMathPoint(12, 0, 0), ZOVMathPoint(18, 20, 15));
    // The faces that are not planar: the round.
    ZOVListPtrZOVCell rounds;
    for (int i = 1; i <= result->GetNbCells(2); ++i) {
      auto* face = static_cast<ZOVFace*>(result->GetCell(2, i));
      if (!dynamic_cast<ZOVPlane*>(face->GetSurface())) rounds.Append(face);
    }
    ASSERT_EQ(c.rounds, rounds.Size());
    double roundArea = 0.0;
    for (ZOVCell* r : rounds) {
      ZOVListPtrZOVCell one;
      one.Append(r);
      roundArea += Area(RunAndTake(ZOVCreateTopSkin(f, nullptr, one)));
    }
    EXPECT_NEAR(60 * kPi, roundArea, 1e-5);
    if (!c.skin) continue;
    // The skin's round is made from the top face.
    bool fromTop = false;
    for (ZOVRoxJournalItem* item : Items(journal, 21)) {
      if (!rounds.Locate(dynamic_cast<ZOVCell*>(item->GetConstructedObject()))) continue;
      for (ZOVGeometry* o : *item->GetFirstObjs()) fromTop = fromTop || o == top;
    }
    EXPECT_TRUE(fromTop);
  }
}
