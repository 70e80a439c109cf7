// The split by skin: levels 4 and 5 of the split go through it with their settings and keep the
// side as the other levels do; its plane, skin-body and surface forms cut as the split operator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOVDynSplit.h"
#include "ZOVISplit.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSplitBySkin.h"
#include "ZOVTopData.h"
#include "ZOVTopLayDown.h"

namespace {

// The volume of a 100 x 60 x 40 block split at z 30 by a datum plane at the split level.
double SplitVolume(int iLevel, int iType) {
  const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifSplit1);
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, iLevel);
  padfix::Block b(100, 60, 40);
  ZOVISpecObject_var plane = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(b._part.Container()),
                                                             b._part.Factory(), ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var split = b._part.PartFactory()->CreateSplit(plane, iType, 1);
  const std::string key = padfix::UpdateFailure(split).key;
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, current);
  EXPECT_EQ("", key);
  ZOVBody* body = padfix::BodyOut(split);
  EXPECT_TRUE(body && padfix::IsValidSolid(body));
  EXPECT_TRUE(body && padfix::Faces(body) == 6);
  return body ? padfix::Volume(body) : -1;
}

}  // namespace

TEST(SplitBySkin, LevelsFourAndFiveGoThroughItWithTheirSettings) {
  struct Case {
    int level, type;
    double volume;
    std::vector<std::string> settings;
  };
  const Case cases[] = {
      // The datum plane is given as a plane: side, then extrapolation 2.
      {4, 0, 60000, {"side 0", "extrapolation 2"}},
      {4, 1, 180000, {"side 1", "extrapolation 2"}},
      {5, 0, 60000, {"side 0", "extrapolation 2"}},
      {5, 1, 180000, {"side 1", "extrapolation 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " type " << c.type);
    const std::vector<std::string> before = ZOVSplitBySkin::GetLastSettings();
    const double old = SplitVolume(ZOVSoftwareModificationDefaultLevel, c.type);
    EXPECT_NEAR(c.volume, old, 1e-6 * c.volume);
    EXPECT_EQ(before, ZOVSplitBySkin::GetLastSettings()) << "the newest level keeps the split operator";
    EXPECT_NEAR(old, SplitVolume(c.level, c.type), 1e-6 * c.volume);
    EXPECT_EQ(c.settings, ZOVSplitBySkin::GetLastSettings());
  }
}

TEST(SplitBySkin, PlaneSkinAndSurfaceCutAsTheSplitOperator) {
  padfix::Block b(100, 60, 40);
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody* block = padfix::BodyOut(b._pad);
  ASSERT_TRUE(block);
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1)),
                                         ZOVSurLimits(-500, 500, -500, 500));
  ZOVSurLimits limits;
  plane->GetLimits(limits);
  std::unique_ptr<ZOVTopSurfaceSkin> skinOp(ZOVCreateTopSkin(factory, nullptr, plane, limits));
  skinOp->Run();
  ZOVBody* skin = skinOp->GetResult();
  ASSERT_TRUE(skin);
  enum Kind { kPlane, kSkin, kSurface };
  struct Case {
    const char* name;
    Kind kind;
    int side, extrapolation;
    bool unhonoured;
  };
  const Case cases[] = {
      {"plane, side 0", kPlane, 0, 2, false},   {"plane, side 1", kPlane, 1, 2, false},
      {"skin body, side 0", kSkin, 0, 0, false}, {"skin body, side 1", kSkin, 1, 0, false},
      {"surface, side 0", kSurface, 0, 0, false}, {"surface, side 1", kSurface, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVDynSplit> old(ZOVCreateDynSplit(factory, nullptr, block, skin, c.side));
    old->Run();
    std::unique_ptr<ZOVSplitBySkin> split(c.kind == kPlane  ? ZOVCreateSplitBySkin(factory, nullptr, block, plane)
                                          : c.kind == kSkin ? ZOVCreateSplitBySkin(factory, nullptr, block, skin)
                                                            : ZOVCreateSplitBySkin(factory, nullptr, block,
                                                                                   static_cast<ZOVSurface*>(plane)));
    ASSERT_TRUE(split);
    split->SetSide(c.side);
    split->SetExtrapolation(c.extrapolation);
    split->Run();
    ZOVBody* body = split->GetResult();
    ASSERT_TRUE(body);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(6, padfix::Faces(body));
    EXPECT_NEAR(padfix::Volume(old->GetResult()), padfix::Volume(body), 1e-6);
    EXPECT_NEAR(c.side == 0 ? 60000 : 180000, padfix::Volume(body), 1e-2);
    EXPECT_EQ(c.unhonoured, split->HasUnhonouredOptions() == 1);
  }
  EXPECT_EQ(nullptr, ZOVCreateSplitBySkin(factory, nullptr, block, static_cast<ZOVBody*>(nullptr)));
  EXPECT_EQ(nullptr, ZOVCreateSplitBySkin(factory, nullptr, nullptr, plane));
}

// A plane extended across the solid (extrapolation 2) cuts it whole even where its own limits stop
// short of the solid's boundary; used within its limits it leaves the solid uncut.
TEST(SplitBySkin, APlaneExtendedAcrossTheSolidCutsBeyondItsLimits) {
  padfix::Block b(100, 60, 40);
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody* block = padfix::BodyOut(b._pad);
  ASSERT_TRUE(block);
  // A 20 x 20 plane at z 30 inside the block's outline.
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(50, 30, 30), ZOVMathVector(0, 0, 1)),
                                         ZOVSurLimits(-10, 10, -10, 10));
  const struct {
    int side, extrapolation;
    double volume;  // -1: no cut
    bool unhonoured;
  } cases[] = {{0, 2, 60000, false}, {1, 2, 180000, false}, {0, 0, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " extrapolation " << c.extrapolation);
    std::unique_ptr<ZOVSplitBySkin> split(ZOVCreateSplitBySkin(factory, nullptr, block, plane));
    ASSERT_TRUE(split);
    split->SetSide(c.side);
    split->SetExtrapolation(c.extrapolation);
    ZOVBody* body = nullptr;
    ZOVTry {
      split->Run();
      body = split->GetResult();
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    EXPECT_EQ(c.unhonoured, split->HasUnhonouredOptions() == 1);
    if (c.volume < 0) {
      EXPECT_EQ(nullptr, body);
      continue;
    }
    ASSERT_TRUE(body);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(6, padfix::Faces(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-2);
  }
}

// A block 100 x 60 x 40 with a boss [40, 60] x [20, 40] x [40, 50], split by the plane of the boss's
// side face at x 60: through the split by skin (levels 4 and 5) the plane is extended across the
// whole body as at the newest level, though the face itself reaches the boss only.
TEST(SplitBySkin, APlanarFaceReachingOnlyABossCutsTheWholeBody) {
  const struct {
    int type;
    double volume;
  } cases[] = {{0, 96000}, {1, 148000}};
  for (int level : {4, 5, ZOVSoftwareModificationDefaultLevel}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "level " << level << " type " << c.type);
      padfix::Block b(100, 60, 40);
      ZOVISpecObject_var boss = b._part.Pad(b._part.RectangleSketch(40, 20, 60, 40, 40), 10);
      ASSERT_TRUE(boss != NULL_var);
      ASSERT_EQ(0, boss->Update(NULL_var));
      ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(60, 30, 45), 2);
      ASSERT_TRUE(face != NULL_var);
      const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifSplit1);
      ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, level);
      ZOVISpecObject_var split = b._part.PartFactory()->CreateSplit(face, c.type, 1);
      const std::string key = padfix::UpdateFailure(split).key;
      ZOVSoftwareConfiguration::SetCurrentLevel(ModifSplit1, current);
      EXPECT_EQ("", key);
      ZOVBody* body = padfix::BodyOut(split);
      ASSERT_TRUE(body);
      EXPECT_TRUE(padfix::IsValidSolid(body));
      EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-2);
    }
  }
}

// The one-cell disconnection with its extension setting: a skin of one planar face reaching only
// part of the block is taken across the whole block by its plane (extension 2) and divides it; as it
// is, it divides nothing. A skin of two faces, and a side, are used as they are and recorded.
TEST(SplitBySkin, TheDisconnectionExtendsAOneFacePlanarSkinAcrossTheSolid) {
  padfix::Block b(100, 60, 40);
  ZOVGeoFactory* factory = b._part.Factory();
  ZOVBody* block = padfix::BodyOut(b._pad);
  ASSERT_TRUE(block && block->GetNbCells(3) == 1);
  ZOVListPtrZOVCell volumes;
  volumes.Append(block->GetCell(3, 1));
  // A 20 x 20 skin at z 30 inside the block's outline.
  ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(50, 30, 30), ZOVMathVector(0, 0, 1)),
                                         ZOVSurLimits(-10, 10, -10, 10));
  ZOVTopData data(nullptr);
  std::unique_ptr<ZOVTopSurfaceSkin> skin(ZOVCreateTopSkin(factory, &data, plane, ZOVSurLimits(-10, 10, -10, 10)));
  skin->Run();
  ZOVBody* oneFace = skin->GetResult();
  ASSERT_TRUE(oneFace && oneFace->GetNbCells(2) == 1);
  const struct {
    const char* name;
    int extension, side;
    int pieces;  // 0: nothing divided
    bool unhonoured;
  } cases[] = {
      {"no settings", 0, 0, 0, false},
      {"extended across", 2, 0, 2, false},
      {"extended across, a side", 2, 1, 2, true},
      {"another extension", 1, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListPtrZOVBody skins;
    skins.Append(oneFace);
    std::unique_ptr<ZOVDynSplit> split(ZOVVebbCreateDisconnectOneCellOnly(factory, nullptr, block, volumes, skins));
    ASSERT_TRUE(split);
    split->SetDisconnectSettings(c.extension, c.side);
    ZOVBody* body = nullptr;
    ZOVTry {
      split->Run();
      body = split->GetResult();
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    EXPECT_EQ(c.unhonoured, split->HasUnhonouredOptions() == 1);
    if (c.pieces == 0) {
      EXPECT_EQ(nullptr, body);
      continue;
    }
    ASSERT_TRUE(body);
    EXPECT_EQ(c.pieces, split->GetPieceCount());
    EXPECT_EQ(c.pieces, body->GetNbCells(3));
    EXPECT_NEAR(240000, padfix::Volume(body), 1e-2);
    const std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(100, box[1] - box[0], 1e-6);
    EXPECT_NEAR(40, box[5] - box[4], 1e-6);
  }
}
