// The split's partition of chosen volumes, its automatic partitioning at concave edges, the side of
// faces to the splitting skin, and the split by closed surfaces: a closed skin cutting as the volume
// it bounds; the turned-body analysis that tells a turned volume's cut faces apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZOVAutoPartitioning.h"
#include "ZOVBodyAnalyzer.h"
#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtSplit.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVISplit.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVTopData.h"
#include "ZOVTopLumpFromShells.h"
#include "ZOVTopSkin.h"

namespace {

ZOVISpecObject_var Plane(padfix::PadPart& ioPart, const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal) {
  return ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(ioPart.Container()), ioPart.Factory(), iOrigin, iNormal);
}

ZOVISpecObject_var Partition(padfix::PadPart& ioPart, const ZOVISpecObject_var& iElement) {
  ZOVISpecObject_var split = ioPart.PartFactory()->CreateSplit(iElement, 0, 1);
  EXPECT_TRUE(split != NULL_var);
  ZOVISpecAttrAccess_var(split.get())->SetInteger(ZOVKeySetPym::GetKeySplitSplitWSType(), 6);
  return split;
}

void SetNamedInteger(const ZOVISpecObject_var& iFeature, const char* iName, int iValue) {
  if (!iFeature->GetAttribute(iName)) iFeature->AddAttribute(iName, tk_integer, 1);
  ZOVISpecAttrAccess_var access(iFeature.get());
  access->SetInteger(access->GetAttrKey(iName), iValue);
}

// The volumes of a body's solids (all boxes), smallest first; the body's volume must be their sum.
std::vector<double> SolidVolumes(ZOVBody* iBody) {
  std::vector<double> volumes;
  double sum = 0;
  for (int i = 1; i <= iBody->GetNbCells(3); ++i) {
    ZOVMathBox box;
    iBody->GetCell(3, i)->GetBoundingBox(box);
    double x0, x1, y0, y1, z0, z1;
    box.GetLimits(x0, x1, y0, y1, z0, z1);
    volumes.push_back((x1 - x0) * (y1 - y0) * (z1 - z0));
    sum += volumes.back();
  }
  EXPECT_NEAR(sum, padfix::Volume(iBody), 1e-3) << "the solids are boxes";
  std::sort(volumes.begin(), volumes.end());
  return volumes;
}

// A 100 x 60 x 40 block partitioned at z = 30 into two solids.
struct Halves : padfix::Block {
  ZOVISpecObject_var _first;
  Halves() : padfix::Block(100, 60, 40) {
    _first = Partition(_part, Plane(_part, ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1)));
    EXPECT_EQ(0, ZOVIPrtSplit_var(_first.get())->AddSplitVolume(Face(50, 30, 40)));
    EXPECT_EQ("", padfix::UpdateFailure(_first).key);
  }
  ZOVISpecObject_var FaceOf(const ZOVISpecObject_var& iFeature, double x, double y, double z) {
    return ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(x, y, z), 2);
  }
};

}  // namespace

TEST(Partition, OnlyTheVolumesListedAreDivided) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> faces;  // points on faces of the volumes to divide
    std::vector<double> volumes;
  };
  const Case cases[] = {
      {"the upper volume, by its top face", {{50, 30, 40}}, {30000, 30000, 180000}},
      {"the lower volume, by its bottom face", {{50, 30, 0}}, {60000, 90000, 90000}},
      {"both, the upper one twice", {{50, 30, 40}, {0, 30, 35}, {50, 30, 0}}, {30000, 30000, 90000, 90000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Halves h;
    ZOVISpecObject_var second = Partition(h._part, Plane(h._part, ZOVMathPoint(50, 0, 0), ZOVMathVector(1, 0, 0)));
    ZOVIPrtSplit_var data(second.get());
    for (const std::vector<double>& p : c.faces) EXPECT_EQ(0, data->AddSplitVolume(h.FaceOf(h._first, p[0], p[1], p[2])));
    ASSERT_EQ("", padfix::UpdateFailure(second).key);
    ZOVBody* body = padfix::BodyOut(second);
    ASSERT_TRUE(body);
    std::vector<double> volumes = SolidVolumes(body);
    ASSERT_EQ(c.volumes.size(), volumes.size());
    for (size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(c.volumes[i], volumes[i], 1e-6 * c.volumes[i]) << i;
  }
}

TEST(Partition, NothingDividedOrNoVolumeFoundFailsAndKeepsThePreviousResult) {
  struct Case {
    const char* name;
    double planeX;
    bool noVolume, volumeOfAnotherBody, automaticOther;
    const char* key;
  };
  const Case cases[] = {
      {"a plane beside the block divides nothing", 150, false, false, false, "PrtInt3"},
      {"no volume listed", 50, true, false, false, "PrtInt4"},
      {"only a listed face that bounds no volume of the body", 50, true, true, false, "PrtInt4"},
      {"an automatic mode other than 0 and 1", 50, false, false, true, "PrtInt3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Halves h;
    ZOVISpecObject_var second = Partition(h._part, Plane(h._part, ZOVMathPoint(50, 0, 0), ZOVMathVector(1, 0, 0)));
    ZOVIPrtSplit_var data(second.get());
    data->AddSplitVolume(h.FaceOf(h._first, 50, 30, 40));
    ASSERT_EQ("", padfix::UpdateFailure(second).key);
    ASSERT_EQ(3, padfix::BodyOut(second)->GetNbCells(3));
    ZOVISplit_var(second.get())->SetSplitPlane(Plane(h._part, ZOVMathPoint(c.planeX, 0, 0), ZOVMathVector(1, 0, 0)));
    if (c.noVolume) data->RemoveAllSplitVolumes();
    if (c.volumeOfAnotherBody) {
      padfix::Block other(10, 10, 10);
      data->AddSplitVolume(other.Face(5, 5, 10));
    }
    if (c.automaticOther) SetNamedInteger(second, "AutoPartitioningMode", 2);
    EXPECT_EQ(c.key, padfix::UpdateFailure(second).key);
    EXPECT_EQ(3, padfix::BodyOut(second)->GetNbCells(3)) << "the previous result stays";
  }
}

// The face between the two halves bounds both: only the volume of the shell found holding it is
// divided.
TEST(Partition, AFaceSharedByTwoVolumesDividesOneOfThem) {
  Halves h;
  ZOVISpecObject_var second = Partition(h._part, Plane(h._part, ZOVMathPoint(50, 0, 0), ZOVMathVector(1, 0, 0)));
  ZOVIPrtSplit_var(second.get())->AddSplitVolume(h.FaceOf(h._first, 25, 30, 30));
  ASSERT_EQ("", padfix::UpdateFailure(second).key);
  ZOVBody* body = padfix::BodyOut(second);
  ASSERT_TRUE(body);
  std::vector<double> volumes = SolidVolumes(body);
  ASSERT_EQ(3u, volumes.size()) << "one volume divided, the other kept whole";
  const bool upper = std::abs(volumes[2] - 180000) < 1e-3;
  const std::vector<double> expected = upper ? std::vector<double>{30000, 30000, 180000} : std::vector<double>{60000, 90000, 90000};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(expected[i], volumes[i], 1e-3) << i;
  EXPECT_NEAR(240000, padfix::Volume(body), 1e-3);
}

// The partition level a feature is stamped with at its creation, for one scope.
struct PartitionLevel {
  int _saved;
  explicit PartitionLevel(int iLevel) : _saved(ZOVSoftwareConfiguration::GetCurrentLevel(ModifPartitioning)) {
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifPartitioning, iLevel);
  }
  ~PartitionLevel() { ZOVSoftwareConfiguration::SetCurrentLevel(ModifPartitioning, _saved); }
};

// Two blocks apart in one body, each its own volume: a 100 x 60 x 40 block and a 50 x 60 x 40 one
// from x = 200; the plane y = 30 halves both.
struct ApartBlocks : padfix::Block {
  ZOVISpecObject_var _second;
  ApartBlocks() : padfix::Block(100, 60, 40) {
    ZOVISketch_var s = _part.Sketch();
    padfix::Rectangle(s, 200, 0, 250, 60);
    _second = _part.Pad(s, 40);
    EXPECT_EQ(0, _second->Update(NULL_var));
    EXPECT_EQ(2, padfix::BodyOut(_second)->GetNbCells(3));
  }
  // A partition of the body by a plane normal to y at the blocks' middle.
  ZOVISpecObject_var Halving(int iLevel) {
    PartitionLevel level(iLevel);
    return Partition(_part, Plane(_part, ZOVMathPoint(0, 30, 0), ZOVMathVector(0, 1, 0)));
  }
};

// A volume reference, resolved by its faces (level 4) or by its own volume (level 5): the volume it
// selects, and only it, is divided.
TEST(Partition, AVolumeReferenceDividesTheVolumeItSelects) {
  struct Case {
    const char* name;
    int level;
    double x;  // inside the volume selected
    std::vector<double> volumes;
  };
  const Case cases[] = {
      {"level 4, the first block, by its faces", 4, 50, {120000, 120000, 120000}},
      {"level 4, the second block, by its faces", 4, 225, {60000, 60000, 240000}},
      {"level 5, the first block itself", 5, 50, {120000, 120000, 120000}},
      {"level 5, the second block itself", 5, 225, {60000, 60000, 240000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApartBlocks b;
    ZOVISpecObject_var volume = ZOVMfCreateBRepNearPoint(b._second, ZOVMathPoint(c.x, 30, 20), 3);
    ASSERT_TRUE(ZOVIMfVolume_var(volume.get()) != NULL_var);
    EXPECT_EQ(3, ZOVIMfBRep_var(volume.get())->GetDimension());
    ZOVListPtrZOVCell selected;
    ASSERT_EQ(S_OK, ZOVIMfVolume_var(volume.get())->GetVolumes(ZOVISpecObject_var(), selected));
    ASSERT_EQ(1, selected.Size());
    ZOVMathBox box;
    selected[1]->GetBoundingBox(box);
    EXPECT_TRUE(box.IsContaining(ZOVMathPoint(c.x, 30, 20)));
    for (ZOVCell* v : selected) v->Release();
    ZOVISpecObject_var split = b.Halving(c.level);
    EXPECT_EQ(0, ZOVIPrtSplit_var(split.get())->AddSplitVolume(volume));
    ASSERT_EQ("", padfix::UpdateFailure(split).key);
    std::vector<double> volumes = SolidVolumes(padfix::BodyOut(split));
    ASSERT_EQ(c.volumes.size(), volumes.size());
    for (size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(c.volumes[i], volumes[i], 1e-6 * c.volumes[i]) << i;
  }
}

// A volume of another body: its faces border no shell of the body (level 4), its volume is none of
// the body's (level 5); the previous result stays.
TEST(Partition, AVolumeReferenceOfAnotherBodyFailsAtEitherLevel) {
  for (int level : {4, 5}) {
    SCOPED_TRACE(level);
    ApartBlocks b;
    ZOVISpecObject_var split = b.Halving(level);
    ZOVIPrtSplit_var data(split.get());
    data->AddSplitVolume(ZOVMfCreateBRepNearPoint(b._second, ZOVMathPoint(50, 30, 20), 3));
    ASSERT_EQ("", padfix::UpdateFailure(split).key);
    ASSERT_EQ(3, padfix::BodyOut(split)->GetNbCells(3));
    data->RemoveAllSplitVolumes();
    padfix::Block other(10, 10, 10);
    data->AddSplitVolume(ZOVMfCreateBRepNearPoint(other._pad, ZOVMathPoint(5, 5, 5), 3));
    EXPECT_EQ("PrtInt4", padfix::UpdateFailure(split).key);
    EXPECT_EQ(3, padfix::BodyOut(split)->GetNbCells(3)) << "the previous result stays";
  }
}

// An L-shaped block 60 deep (z from -60 to 0): a base of y 0 to 100 and x 0 to 20, and a tower of y 0
// to 40 on it up to x = 50.
TEST(Partition, AutomaticModeDividesTheListedVolumesAtTheirConcaveEdges) {
  padfix::PadPart part;
  ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(1, 0, 0));
  padfix::Polygon(s, {{0, 0}, {100, 0}, {100, 20}, {40, 20}, {40, 50}, {0, 50}});
  ZOVISpecObject_var pad = part.Pad(s, 60);
  ASSERT_TRUE(pad != NULL_var);
  ASSERT_EQ(0, pad->Update(NULL_var));
  const double total = padfix::Volume(padfix::BodyOut(pad));
  ASSERT_NEAR(60.0 * (100 * 20 + 40 * 30), total, 1e-3);
  ZOVISpecObject_var split = Partition(part, ZOVISpecObject_var());
  SetNamedInteger(split, "AutoPartitioningMode", 1);
  EXPECT_EQ("PrtInt4", padfix::UpdateFailure(split).key) << "no volume listed";
  ZOVIPrtSplit_var(split.get())->AddSplitVolume(ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(20, 70, -30), 2));
  ASSERT_EQ("", padfix::UpdateFailure(split).key);
  ZOVBody* body = padfix::BodyOut(split);
  ASSERT_TRUE(body);
  std::vector<double> volumes = SolidVolumes(body);
  ASSERT_EQ(3u, volumes.size()) << "both planes of the concave edge cut";
  EXPECT_NEAR(60.0 * 40 * 20, volumes[0], 1e-3) << "under the tower";
  EXPECT_NEAR(60.0 * 40 * 30, volumes[1], 1e-3) << "the tower";
  EXPECT_NEAR(60.0 * 60 * 20, volumes[2], 1e-3) << "the rest of the base";
  EXPECT_NEAR(total, padfix::Volume(body), 1e-3);
}

TEST(Partition, AutomaticPartitioningOfAConvexVolumeDividesNothing) {
  padfix::Block b(10, 10, 10);
  ZOVBody* block = padfix::BodyOut(b._pad);
  ZOVListPtrZOVCell volumes;
  volumes.Append(block->GetCell(3, 1));
  EXPECT_EQ(nullptr, ZOVVebbCreatelsoAutoPartitioningOpe(b._part.Factory(), nullptr, block, ZOVListPtrZOVCell()));
  std::unique_ptr<ZOVAutoPartitioning> op(ZOVVebbCreatelsoAutoPartitioningOpe(b._part.Factory(), nullptr, block, volumes));
  ASSERT_TRUE(op);
  bool refused = false;
  try {
    op->Run();
  } catch (ZOVTopOpInError* e) {
    refused = e->GetId() == ZOVTopErrors::EmptyResult.id;
    e->Flush();
  }
  EXPECT_TRUE(refused);
}

// A cube of 20 on [40, 60] x [20, 40] x [30, 50], its six faces taken as a closed skin, then a
// 100 x 60 x 40 block padded in the same body: the body is the block and the cube's top half.
struct ClosedSkin {
  padfix::PadPart _part;
  ZOVISpecObject_var _element, _block;
  ZOVBody* _skin = nullptr;
  ClosedSkin() {
    ZOVISketch_var s = _part.Sketch(ZOVMathPoint(0, 0, 30));
    padfix::Rectangle(s, 40, 20, 60, 40);
    ZOVISpecObject_var cube = _part.Pad(s, 20);
    EXPECT_EQ(0, cube->Update(NULL_var));
    ZOVListPtrZOVCell faces;
    padfix::BodyOut(cube)->GetAllCells(faces, 2);
    EXPECT_EQ(6, faces.Size());
    ZOVTopData data(nullptr);
    std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(_part.Factory(), &data, faces));
    EXPECT_TRUE(skin);
    skin->Run();
    _skin = skin->GetResult();
    _element = ZOVLudDatumElements::CreateDatum(static_cast<ZOVIContainer*>(_part.Container()), _skin);
    ZOVISketch_var b = _part.Sketch();
    padfix::Rectangle(b, 0, 0, 100, 60);
    _block = _part.Pad(b, 40);
    EXPECT_EQ(0, _block->Update(NULL_var));
    EXPECT_NEAR(244000, padfix::Volume(padfix::BodyOut(_block)), 1e-3);
  }
};

TEST(SplitByClosedSurface, AClosedSkinCutsAsTheVolumeItBounds) {
  struct Case {
    const char* name;
    int side;
    double volume;
  };
  const Case cases[] = {
      {"split type 0: inside the cube, whose normals point out of it", 0, 8000},
      {"split type 1: outside the cube", 1, 240000 - 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClosedSkin k;
    ASSERT_TRUE(k._element != NULL_var);
    ZOVISpecObject_var split = k._part.PartFactory()->CreateSplit(k._element, c.side, 1);
    ASSERT_TRUE(split != NULL_var);
    split->AddAttribute("SplitWithClosedSurfaces", tk_integer, 1);
    ASSERT_EQ("", padfix::UpdateFailure(split).key);
    ZOVBody* body = padfix::BodyOut(split);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-6 * c.volume);
  }
}

TEST(SplitByClosedSurface, ASkinIsSortedIntoItsOpenShellsThenEachClosedOne) {
  ClosedSkin k;
  ASSERT_TRUE(k._skin);
  ZOVListPtrZOVBody bodies;
  ZOVTopSeparateClosedShells(k._part.Factory(), k._skin, bodies);
  ASSERT_EQ(2, bodies.Size());
  EXPECT_EQ(0, bodies[1]->GetNbCells(2)) << "no open shell: the first body is empty";
  EXPECT_EQ(6, bodies[2]->GetNbCells(2));
  ZOVTopData data(nullptr);
  std::unique_ptr<ZOVTopLumpFromShells> lump(ZOVCreateTopLumpFromShells(k._part.Factory(), &data, bodies[2]));
  ASSERT_TRUE(lump);
  lump->Run();
  EXPECT_NEAR(8000, padfix::Volume(lump->GetResult()), 1e-6);
  EXPECT_EQ(1, lump->GetOrientation()) << "a cube's faces point out of it";
  std::unique_ptr<ZOVTopLumpFromShells> none(ZOVCreateTopLumpFromShells(k._part.Factory(), &data, bodies[1]));
  bool refused = false;
  try {
    none->Run();
  } catch (ZOVTopOpInError* e) {
    refused = true;
    e->Flush();
  }
  EXPECT_TRUE(refused) << "an empty body bounds no volume";
}

// "ForceCreation" with one volume listed: each face the partition cuts in two is reported as two
// creations, each numbered with its side of the skin (1 below the plane's normal, 2 beyond).
TEST(Partition, WithForceCreationTheCutFacesAreToldApartBySide) {
  padfix::Block b(100, 60, 40);
  ZOVISpecObject_var split = Partition(b._part, Plane(b._part, ZOVMathPoint(0, 0, 30), ZOVMathVector(0, 0, 1)));
  SetNamedInteger(split, "ForceCreation", 1);
  ZOVIPrtSplit_var(split.get())->AddSplitVolume(b.Face(50, 30, 40));
  ASSERT_EQ("", padfix::UpdateFailure(split).key);
  ZOVIMfProcReport_var report(split.get());
  ASSERT_TRUE(report != NULL_var);
  ZOVRoxJournalList* journal = report->GetJournal();
  ASSERT_TRUE(journal);
  journal->Tass();
  int below = 0, above = 0, activeCuts = 0;
  for (ZOVRoxJournal* j = journal->Next(); j; j = journal->Next(j)) {
    ZOVRoxJournalItem* item = j->CastToReportItem();
    if (!item) continue;
    if (item->GetType() == 24 && item->GetActiveMode() && item->GetFirstObjs()->Size() == 1 &&
        dynamic_cast<ZOVFace*>((*item->GetFirstObjs())[1]))
      ++activeCuts;
    if (item->GetType() != 21 || !item->GetAssociatedInfo() || item->GetLastObjs()->Size() != 1) continue;
    ZOVFace* face = dynamic_cast<ZOVFace*>((*item->GetLastObjs())[1]);
    if (!face) continue;
    ZOVMathPoint p;
    ASSERT_EQ(S_OK, face->GetInnerPoint(p));
    const int side = item->GetAssociatedInfo()->GetNumber();
    EXPECT_EQ(p.GetZ() < 30 ? 1 : 2, side) << p.GetZ();
    (side == 1 ? below : above)++;
  }
  EXPECT_EQ(4, below) << "the four walls below the plane";
  EXPECT_EQ(4, above);
  EXPECT_EQ(0, activeCuts) << "the faces' cut items are set aside";
}

// A turned volume has its cut faces told apart by side only when the cut meets its faces farthest
// from the axis: a cylinder cut across is; a stepped shaft cut across its thin step is not (its cut
// items stay as they are).
TEST(Partition, WithForceCreationATurnedVolumeIsToldApartOnlyWhereItsWidestFacesAreCut) {
  struct Case {
    const char* name;
    bool stepped;
    double z;
    bool toldApart;
  };
  const Case cases[] = {
      {"a cylinder cut across", false, 20, true},
      {"a stepped shaft cut across its wide step", true, 10, true},
      {"a stepped shaft cut across its thin step", true, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISketch_var base = part.Sketch();
    padfix::Circle(base, 0, 0, 10);
    ZOVISpecObject_var pad = part.Pad(base, c.stepped ? 20 : 40);
    ASSERT_EQ(0, pad->Update(NULL_var));
    ZOVISpecObject_var last = pad;
    if (c.stepped) {
      ZOVISketch_var top = part.Sketch(ZOVMathPoint(0, 0, 20));
      padfix::Circle(top, 0, 0, 5);
      last = part.Pad(top, 20);
      ASSERT_EQ(0, last->Update(NULL_var));
    }
    ZOVISpecObject_var split = Partition(part, Plane(part, ZOVMathPoint(0, 0, c.z), ZOVMathVector(0, 0, 1)));
    SetNamedInteger(split, "ForceCreation", 1);
    ZOVIPrtSplit_var(split.get())->AddSplitVolume(ZOVMfCreateBRepNearPoint(last, ZOVMathPoint(0, 0, 40), 2));
    ASSERT_EQ("", padfix::UpdateFailure(split).key);
    ASSERT_EQ(2, padfix::BodyOut(split)->GetNbCells(3));
    ZOVRoxJournalList* journal = ZOVIMfProcReport_var(split.get())->GetJournal();
    ASSERT_TRUE(journal);
    journal->Tass();
    int sided = 0, activeFaceCuts = 0;
    for (ZOVRoxJournal* j = journal->Next(); j; j = journal->Next(j)) {
      ZOVRoxJournalItem* item = j->CastToReportItem();
      if (!item) continue;
      if (item->GetType() == 24 && item->GetActiveMode() && item->GetFirstObjs()->Size() == 1 &&
          dynamic_cast<ZOVFace*>((*item->GetFirstObjs())[1]))
        ++activeFaceCuts;
      if (item->GetType() == 21 && item->GetAssociatedInfo() && item->GetLastObjs()->Size() == 1) ++sided;
    }
    EXPECT_EQ(c.toldApart ? 2 : 0, sided) << "the cut cylindrical face's two pieces";
    EXPECT_EQ(c.toldApart ? 0 : 1, activeFaceCuts);
  }
}

// The turned-body analysis: a stepped shaft's two cylinders turn about one axis, the wider one
// farthest from it; its planes lie across the axis, so it is turned as a whole; a block is not.
TEST(TurnedBody, FacesOfRevolutionGroupByAxisWithTheirGreatestDistance) {
  padfix::PadPart part;
  ZOVISketch_var base = part.Sketch();
  padfix::Circle(base, 0, 0, 10);
  ASSERT_EQ(0, part.Pad(base, 20)->Update(NULL_var));
  ZOVISketch_var top = part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Circle(top, 0, 0, 5);
  ZOVISpecObject_var shaft = part.Pad(top, 20);
  ASSERT_EQ(0, shaft->Update(NULL_var));
  ZOVBody* body = padfix::BodyOut(shaft);
  for (bool whole : {false, true}) {
    SCOPED_TRACE(whole);
    std::unique_ptr<ZOVBodyAnalyzer> analyzer(ZOVVebbCreateBodyAnalyzer(part.Factory(), nullptr, body->GetCell(3, 1)));
    ASSERT_TRUE(analyzer);
    std::vector<ZOVListPtrZOVFace> groups;
    std::vector<ZOVMathLine> axes;
    std::vector<double> values;
    ASSERT_EQ(1, analyzer->IsTurned(ZOVIsTurnedOptions(whole, 1), groups, axes, values));
    ASSERT_EQ(1u, groups.size());
    EXPECT_EQ(2, groups[0].Size()) << "the two cylinders";
    EXPECT_NEAR(10, values[0], 1e-9);
    EXPECT_NEAR(0, axes[0].DistanceTo(ZOVMathPoint(0, 0, 77)), 1e-9);
    for (ZOVFace* f : groups[0]) {
      ZOVMathPoint p;
      ZOVMathVector v;
      double r = 0;
      std::unique_ptr<ZOVFaceAnalyzer> face(ZOVCreateFaceAnalyzer(nullptr, f));
      ASSERT_EQ(S_OK, face->GetRevolution(p, v, r));
      EXPECT_TRUE(std::abs(r - 10) < 1e-9 || std::abs(r - 5) < 1e-9) << r;
      EXPECT_NEAR(1, std::abs(v.GetZ()), 1e-12);
    }
  }
  padfix::Block block(10, 10, 10);
  ZOVBody* box = padfix::BodyOut(block._pad);
  std::unique_ptr<ZOVBodyAnalyzer> analyzer(ZOVVebbCreateBodyAnalyzer(block._part.Factory(), nullptr, box));
  std::vector<ZOVListPtrZOVFace> groups;
  std::vector<ZOVMathLine> axes;
  std::vector<double> values;
  EXPECT_EQ(0, analyzer->IsTurned(ZOVIsTurnedOptions(false, 1), groups, axes, values));
  EXPECT_TRUE(groups.empty() && axes.empty() && values.empty());
  ZOVMathPoint p;
  ZOVMathVector v;
  double r = -1;
  std::unique_ptr<ZOVFaceAnalyzer> plane(ZOVCreateFaceAnalyzer(nullptr, dynamic_cast<ZOVFace*>(box->GetCell(2, 1))));
  EXPECT_EQ(E_FAIL, plane->GetRevolution(p, v, r));
  EXPECT_EQ(-1, r);
  EXPECT_EQ(nullptr, ZOVVebbCreateBodyAnalyzer(nullptr, nullptr, box));
}

// A planar face element with a listed volume: below partition level 20 the skin of its plane divides
// the volume across at the plane, though the face reaches only the boss; from level 20 the face's
// own body cuts as far as it reaches.
TEST(Partition, APlanarFaceDividesAlongItsWholePlaneBelowLevelTwenty) {
  for (int level : {10, 20}) {
    SCOPED_TRACE(level);
    PartitionLevel stamp(level);
    padfix::Block b(100, 60, 40);
    ZOVISketch_var s = b._part.Sketch();
    padfix::Rectangle(s, 0, 0, 20, 20);
    ZOVISpecObject_var boss = b._part.Pad(s, 60);
    ASSERT_EQ(0, boss->Update(NULL_var));
    ZOVISpecObject_var split = Partition(b._part, ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(20, 10, 50), 2));
    ZOVIPrtSplit_var(split.get())->AddSplitVolume(ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(50, 30, 40), 2));
    const std::string key = padfix::UpdateFailure(split).key;
    ZOVBody* body = padfix::BodyOut(split);
    const int solids = key.empty() && body ? body->GetNbCells(3) : 0;
    if (level >= 20) {
      EXPECT_NE(2, solids) << "the face does not cross the block";
      continue;
    }
    ASSERT_EQ("", key);
    ASSERT_EQ(2, solids);
    EXPECT_NEAR(248000, padfix::Volume(body), 1e-2);
    // The pieces meet at x = 20: the boss's side (x 0..20, up to z 60) and the block's rest.
    std::vector<std::vector<double>> boxes;
    for (int i = 1; i <= 2; ++i) {
      ZOVMathBox box;
      body->GetCell(3, i)->GetBoundingBox(box);
      double x0, x1, y0, y1, z0, z1;
      box.GetLimits(x0, x1, y0, y1, z0, z1);
      boxes.push_back({x0, x1, z1});
    }
    std::sort(boxes.begin(), boxes.end());
    EXPECT_NEAR(0, boxes[0][0], 1e-3);
    EXPECT_NEAR(20, boxes[0][1], 1e-3);
    EXPECT_NEAR(60, boxes[0][2], 1e-3);
    EXPECT_NEAR(20, boxes[1][0], 1e-3);
    EXPECT_NEAR(100, boxes[1][1], 1e-3);
    EXPECT_NEAR(40, boxes[1][2], 1e-3);
  }
}
