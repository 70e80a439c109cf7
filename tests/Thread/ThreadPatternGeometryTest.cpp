// What patterns and drawings read of threads and threaded holes: the symbolic representation of a
// pattern instance, the thread face, the view planes, the thread line's diameter, the
// transformations after the feature, the skins of a thread body and the thread volumes of pattern
// instances.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../Geometry/GeoTestTools.h"
#include "ThreadShaftFixture.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVIFunctionalBody.h"
#include "ZOVHoleFixture.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVILudFactory.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISketchFactory.h"
#include "ZOVIThread.h"
#include "ZOVIMfBRep.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

using namespace holefix;
using threadfix::BodiesIn;
using threadfix::PatternedHole;

namespace {

double Area(const ZOVBody* iBody) { return iBody ? ZOVDynMassProperties3D(iBody).GetWetArea() : -1.0; }
double Area(ZOVFace* iFace) { return iFace ? iFace->GetArea() : -1.0; }
ZOVIPrtThreadStandard_var Standard(const ZOVISpecObject_var& iFeature) { return ZOVIPrtThreadStandard_var(iFeature.get()); }
using threadfix::TableOf;


TEST(ThreadPatternGeometry, EachInstanceOfAPatternedTappedHoleGetsItsSymbolicThread) {
  PatternedHole p;
  const std::vector<ZOVMathTransformation> instances = p.Instances();
  ASSERT_EQ(5u, instances.size());  // the copies, not the hole's own place
  // The thread's cylinder Ø6 over 12, its 30 degree run-out to Ø5 and the ring at its end.
  const double ring = kPi * (9 - 6.25), cone = kPi * (3 + 2.5) * 1.0, cylinder = 2 * kPi * 3 * 12;
  const double runOut = std::sqrt(3.0) / 2.0;
  const int before = BodiesIn(p.part.Factory());
  for (const ZOVMathTransformation& t : instances) {
    const ZOVMathPoint at = t * ZOVMathPoint(5, 5, 20);
    SCOPED_TRACE(std::to_string(at.GetX()) + ", " + std::to_string(at.GetY()));
    ZOVBody_var body;
    ZOVFace_var face;
    ASSERT_EQ(S_OK, Standard(p.hole)->GetPatternSymbolicRep(t, body, face, NULL_var, 0));
    ASSERT_TRUE(body != NULL_var);
    EXPECT_NEAR(cylinder + cone + ring, Area(body.get()), 1e-6);
    EXPECT_NEAR(ring, Area(face.get()), 1e-6);
    const std::vector<double> box = padfix::Box(body.get());
    EXPECT_NEAR(at.GetX() - 3, box[0], 1e-6);
    EXPECT_NEAR(at.GetX() + 3, box[1], 1e-6);
    EXPECT_NEAR(at.GetY() - 3, box[2], 1e-6);
    EXPECT_NEAR(20 - 12 - runOut, box[4], 1e-6);
    EXPECT_NEAR(20, box[5], 1e-6);
    // Only the representation stays in the factory.
    EXPECT_EQ(before + 1, BodiesIn(p.part.Factory()));
    p.part.Factory()->Remove(body.get());
  }
  // No representation for an untapped hole, nothing left behind.
  PatternedHole plain(false);
  ZOVBody_var body;
  ZOVFace_var face;
  const int plainBefore = BodiesIn(plain.part.Factory());
  EXPECT_EQ(E_FAIL, Standard(plain.hole)->GetPatternSymbolicRep(plain.Instances()[1], body, face, NULL_var, 0));
  EXPECT_TRUE(body == NULL_var);
  EXPECT_EQ(plainBefore, BodiesIn(plain.part.Factory()));
}

// Threads on the post, and translations of the body after them.
struct ShaftPart : threadfix::ShaftBlock {
  // A translation of the body along x, made after the features so far.
  ZOVISpecObject_var Translate(double iLength) {
    ZOVILudFactory_var lud(static_cast<ZOVIContainer*>(part.Container()));
    ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
    return part.PartFactory()->CreateTranslate(NULL_var, ZOVBaseUnknown_var(lud->CreateReference(1, {}, {1, 0, 0}, {}).get()),
                                               parms->CreateLength("Length", iLength));
  }
};

TEST(ThreadPatternGeometry, TheThreadedFaceOfAHoleOrAThreadForPatterns) {
  PatternedHole p;
  ZOVListValZOVBaseUnknown_var faces;
  EXPECT_EQ(S_OK, Standard(p.hole)->GetBrepForPattern(NULL_var, faces));
  ASSERT_GE(faces.Size(), 1);
  ZOVListPtrZOVCell cells;
  ZOVIBRepAccess_var(faces[1].get())->GetCells(cells);
  ASSERT_GE(cells.Size(), 1);
  EXPECT_NEAR(2 * kPi * 2.5 * 15, Area(dynamic_cast<ZOVFace*>(cells[1])), 1e-6);
  for (ZOVCell* c : cells) c->Release();  // one reference each
  // A thread gives the first face of its own result.
  ShaftPart shaft;
  ZOVISpecObject_var thread = shaft.Thread(12);
  ZOVListValZOVBaseUnknown_var own;
  EXPECT_EQ(S_OK, Standard(thread)->GetBrepForPattern(NULL_var, own));
  ASSERT_EQ(1, own.Size());
  ZOVIBRepAccess_var access(own[1].get());
  ASSERT_TRUE(access != NULL_var);
  ZOVListPtrZOVCell ownCells;
  access->GetCells(ownCells);
  ASSERT_GE(ownCells.Size(), 1);
  ZOVBody* result = ZOVMfNaming::GetBody(thread.get());
  ASSERT_NE(nullptr, result);
  EXPECT_TRUE(result->ContainsCell(ownCells[1]));
  EXPECT_EQ(2, ownCells[1]->GetDimension());
  for (ZOVCell* c : ownCells) c->Release();
  // Without a result the thread still answers, with an empty face.
  ZOVISpecObject_var unbuilt = shaft.part.PartFactory()->CreateThread(shaft.support, shaft.limit);
  ZOVListValZOVBaseUnknown_var none;
  EXPECT_EQ(S_OK, Standard(unbuilt)->GetBrepForPattern(NULL_var, none));
  ASSERT_EQ(1, none.Size());
  EXPECT_TRUE(none[1] == NULL_var);
  // A thread stored at level 0 gives the first face of its support's own body: the post's side.
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(thread);
  ASSERT_NE(nullptr, config);
  config->ForceModification(ModifThreadCreateNode, 0);
  ZOVMfAlgoConfigServices::StoreConfiguration(thread, config);
  config->Release();
  ZOVListValZOVBaseUnknown_var old;
  EXPECT_EQ(S_OK, Standard(thread)->GetBrepForPattern(NULL_var, old));
  ASSERT_EQ(1, old.Size());
  ZOVFace* face = dynamic_cast<ZOVFace*>(old[1].get());
  ASSERT_TRUE(face);
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> supportBodies(shaft.support->GetImplementationValue("ZOVBody"));
  ASSERT_TRUE(supportBodies && supportBodies->Size() == 1);
  ZOVBody* supportBody = dynamic_cast<ZOVBody*>((*supportBodies)[1].get());
  ASSERT_NE(nullptr, supportBody);
  EXPECT_EQ(supportBody->GetCell(2, 1), face);
  EXPECT_NEAR(2 * kPi * 5 * 20, Area(face), 1e-6);
}

// An older hole (relimitation level 100 and below) gives the face swept from one element of its
// profile: the second (the wall after the bottom) for a length limit or an up-to limit with its own
// bottom, the first otherwise.
TEST(ThreadPatternGeometry, AnOlderHoleGivesTheFaceOfItsProfileElement) {
  const struct Case {
    const char* name;
    int level;
    int limitType;
    double area;  // of the face given
  } cases[] = {
      {"length limit", 100, 0, 2 * kPi * 2 * 5},
      {"length limit, oldest", 2, 0, 2 * kPi * 2 * 5},
      {"through, its wall alone in the profile", 100, 2, 2 * kPi * 2 * 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, c.level);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
    if (c.limitType != 0) H(hole)->SetLimit(c.limitType, NULL_var);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ASSERT_EQ("", UpdateKey(hole));
    SetRelimitLevel(hole, c.level);
    ZOVListValZOVBaseUnknown_var faces;
    ASSERT_EQ(S_OK, Standard(hole)->GetBrepForPattern(NULL_var, faces));
    ASSERT_EQ(1, faces.Size());
    ZOVListPtrZOVCell cells;
    ASSERT_TRUE(ZOVIBRepAccess_var(faces[1].get()) != NULL_var);
    ZOVIBRepAccess_var(faces[1].get())->GetCells(cells);
    ASSERT_EQ(1, cells.Size());
    EXPECT_NEAR(c.area, Area(dynamic_cast<ZOVFace*>(cells[1])), 1e-6);
    for (ZOVCell* cell : cells) cell->Release();
  }
}

TEST(ThreadPatternGeometry, TheThreadLineOfADrawing) {
  const struct Case {
    const char* name;
    const char* standard;
    double diameter;
  } cases[] = {{"a shaft thread without standard, at 90 %", "", 9.0},
               {"a shaft thread on the coarse metric standard, at its minor diameter", "Metric_Thick_Pitch", 8.376}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShaftPart p;
    double value = -1;
    EXPECT_EQ(S_OK, Standard(p.Thread(12, c.standard))->GetSymbolicThreadDiamForDrawing(value));
    EXPECT_NEAR(c.diameter, value, 1e-9);
  }
  PatternedHole p;
  double value = -1;
  EXPECT_EQ(S_OK, Standard(p.hole)->GetSymbolicThreadDiamForDrawing(value));
  EXPECT_NEAR(6.0, value, 1e-12);
}

TEST(ThreadPatternGeometry, AViewAlongOrAcrossTheAxis) {
  ZOVMathPlane top(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));    // normal z
  ZOVMathPlane front(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));  // holds z
  ZOVMathPlane slant(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 1));  // 45 degrees
  const struct Case {
    const char* name;
    std::vector<ZOVMathPlane*> planes;
    HRESULT result;
    int side, end;
  } cases[] = {{"no view", {}, S_OK, 7, 7},
               {"the top view looks along the axis", {&top}, S_OK, 0, 1},
               {"the front view holds the axis", {&front}, S_OK, 1, 0},
               {"a slanted view does neither", {&slant}, E_FAIL, 0, 0}};
  PatternedHole hole;
  ShaftPart shaft;
  ZOVISpecObject_var thread = shaft.Thread(12);
  for (const ZOVISpecObject_var& feature : {hole.hole, thread}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ZOVListPtrZOVMathPlane planes;
      for (ZOVMathPlane* plane : c.planes) planes.Append(plane);
      unsigned char side = 7, end = 7;
      EXPECT_EQ(c.result, Standard(feature)->CheckViewPlane(planes, ZOVMathTransformation(), side, end));
      EXPECT_EQ(c.side, side);
      EXPECT_EQ(c.end, end);
    }
  }
  // The axis turned onto x by the drawing's transformation: the top view now holds it.
  ZOVListPtrZOVMathPlane planes;
  planes.Append(&top);
  unsigned char side = 0, end = 0;
  const ZOVMathTransformation turn(ZOVMathLine(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0)), kPi / 2);
  EXPECT_EQ(S_OK, Standard(thread)->CheckViewPlane(planes, turn, side, end));
  EXPECT_EQ(1, side);
}

TEST(ThreadPatternGeometry, TransformationsAfterTheThreadMoveItsBodyUnlessKeptLocal) {
  ShaftPart p;
  ZOVISpecObject_var before = p.Translate(100);
  ZOVISpecObject_var thread = p.Thread(12);
  ZOVMathTransformation t;
  ZOVIMechanicalTool_var tool;
  EXPECT_EQ(E_FAIL, Standard(thread)->RetrieveFeatureTransformationAndTool(t, tool));
  EXPECT_TRUE(t.IsIdentity());  // a translation before the thread is not its concern
  ASSERT_TRUE(tool != NULL_var);
  EXPECT_TRUE(ZOVISpecObject_var(tool.get())->IsEqual(thread->GetFather().get()));
  p.Translate(30);
  EXPECT_EQ("", UpdateKey(thread));
  Standard(thread)->RetrieveFeatureTransformationAndTool(t, tool);
  EXPECT_NEAR(30, (t * ZOVMathPoint(0, 0, 0)).GetX(), 1e-9);
  // The thread volume follows the translation, unless kept where it was built.
  ZOVIPrtThread_var priv(thread.get());
  ASSERT_TRUE(priv != NULL_var);
  for (int keep : {0, 1}) {
    SCOPED_TRACE(keep);
    priv->SetKeepLocal(keep);
    ZOVBody_var volume;
    priv->CreateThreadBody(volume, 2);
    ASSERT_TRUE(volume != NULL_var);
    EXPECT_NEAR(100 + 20 - 5 + (keep ? 0 : 30), padfix::Box(volume.get())[0], 1e-6);
    priv->ReleaseTemporaryGeometry();
  }
}

// The thread body's profile edges, its skins and its end ring, from the revolution's journal.
TEST(ThreadPatternGeometry, TheSkinsOfAThreadBodyComeFromItsProfileEdges) {
  HolePart part(10);
  const struct Case {
    const char* name;
    double length, support;
    int flag;
    bool second;
    double skins, ring;  // areas
    int closed;
  } cases[] = {
      // Ø8 in a Ø10 support: a run-out cone of slant 2 to the support.
      {"short of the end", 20, 30, 0, true, 2 * kPi * 4 * 20 + kPi * 9 * 2, kPi * (25 - 16), 1},
      {"to the end", 20, 20, 0, false, 2 * kPi * 4 * 20, -1, 0},
      // Four corners, the run-out among them.
      {"the volume between the diameters", 20, 30, 2, true, 2 * kPi * 4 * 20 + kPi * 9 * 2, kPi * (25 - 16), 1},
      {"the volume between the diameters to the end", 20, 20, 2, false, 2 * kPi * 4 * 20, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVRoxJournalList journal;
    ZOVTopData data(nullptr, &journal);
    ZOVBody_var body;
    ZOVEdge_var first, second;
    ZOVMathPoint threadEnd, supportEnd;
    ASSERT_EQ(S_OK, ZOVPrtThreadServices::CreateProfileAndRevol(part.Factory(), ZOVMathVector(0, 0, 1), ZOVMathPoint(0, 0, 0),
                                                                ZOVMathDirection(1, 0, 0), c.length, 8, 10, c.support, c.flag,
                                                                &data, body, &threadEnd, &supportEnd, &first, &second));
    ASSERT_TRUE(first != NULL_var);
    EXPECT_NEAR(20, first->GetLength(), 1e-9);
    EXPECT_EQ(c.second, second != NULL_var);
    ZOVListPtrZOVCell faces;
    ZOVBody_var ring;
    int closed = -1;
    const HRESULT rc = ZOVPrtThreadServices::CreateExternalSkinTopBottomAndRevol(
        part.Factory(), ZOVMathPoint(0, 0, 0), ZOVMathDirection(0, 0, 1), 0, &journal, &data, first.get(), second.get(),
        threadEnd, supportEnd, faces, ring, closed);
    double skins = 0;
    for (ZOVCell* f : faces) skins += Area(dynamic_cast<ZOVFace*>(f));
    EXPECT_NEAR(c.skins, skins, 1e-6);
    EXPECT_EQ(c.ring > 0 ? S_OK : E_FAIL, rc);
    EXPECT_NEAR(c.ring, ring ? Area(ring.get()) : -1.0, 1e-6);
    EXPECT_EQ(c.closed, closed);
  }
}

TEST(ThreadPatternGeometry, APatternOfAThreadAddsTheVolumeOfEachInstance) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12);
  const double one = 185.646;  // D6 = 0.9 D over 12 with its run-out
  ZOVListValZOVISpecObject_var threads;
  threads.Append(thread);
  ZOVBody_var alone = ZOVPrtThreadGeometry::ComputeComponentBody(p.part.Factory(), threads);
  EXPECT_NEAR(one, padfix::Volume(alone.get()), 1e-3);
  ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(p.part.Container()))
                             ->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
  ZOVISpecObject_var xy;
  datum->GetPlaneElement(xy);
  ZOVISpecObject_var pattern = p.part.PartFactory()->CreateRectPatt(thread, xy, xy, true, true, 2, 2, 15, 15, 1, 1, 0);
  ASSERT_TRUE(pattern != NULL_var);
  ZOVListValZOVISpecObject_var patterns;
  patterns.Append(pattern);
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  // Without configuration the instances add nothing.
  EXPECT_NEAR(one, padfix::Volume(ZOVPrtThreadGeometry::ComputeComponentBody(p.part.Factory(), threads, patterns).get()),
              1e-3);
  ZOVBody_var all = ZOVPrtThreadGeometry::ComputeComponentBody(p.part.Factory(), threads, patterns, config);
  ASSERT_TRUE(all != NULL_var);
  EXPECT_TRUE(padfix::IsValidSolid(all.get()));
  EXPECT_NEAR(4 * one, padfix::Volume(all.get()), 4e-3);
  const std::vector<double> box = padfix::Box(all.get());
  EXPECT_NEAR(20 + 15 + 5, box[1], 1e-6);  // the second column at x = 35
  // A thread no pattern points at is not referenced; the patterned one is.
  unsigned char flag = 7;
  EXPECT_EQ(S_OK, IsObjectReferencedByMirrorOrPattern(thread, flag));
  EXPECT_EQ(1, flag);
  EXPECT_EQ(E_FAIL, IsObjectReferencedByMirrorOrPattern(p.post, flag));
  EXPECT_EQ(0, flag);
}

TEST(ThreadPatternGeometry, AThreadInstanceOfAPatternGetsItsSymbolicThread) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12);
  const double d6 = 9.0;
  // The thread's cylinder Ø9 over 12, the run-out cone to Ø10 (slant 1) and the ring between them.
  const double expected = kPi * d6 * 12 + kPi * (4.5 + 5) * 1.0 + kPi * (25 - 20.25);
  ZOVBody_var body;
  ZOVFace_var face;
  const ZOVMathTransformation shift = ZOVMathTransformation::Translation(ZOVMathVector(0, 15, 0));
  ASSERT_EQ(S_OK, Standard(thread)->GetPatternSymbolicRep(shift, body, face, NULL_var, 0));
  EXPECT_NEAR(expected, Area(body.get()), 1e-6);
  EXPECT_NEAR(kPi * (25 - 20.25), Area(face.get()), 1e-6);
  EXPECT_NEAR(35 - 5, padfix::Box(body.get())[2], 1e-6);
}

TEST(ThreadPatternGeometry, StandardTablesAreNeitherMadeNorLinkedHere) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVISpecObject_var table = TableOf(thread);
  ASSERT_TRUE(table != NULL_var);
  int flag = 5;
  Standard(thread)->LinkPathThreadStandard(table, flag);
  EXPECT_EQ(0, flag);
  Standard(thread)->CreateStandardDesignTable(table, 1, 1);
  ZOVISpecObject_var again;
  Standard(thread)->StoreThreadDesignTable("Metric_Thick_Pitch", again);
  EXPECT_TRUE(again == table);
}

}  // namespace

namespace {

// The thread volumes of a body: a tapped hole and its five copies, each the solid between Ø6 and
// Ø5 over 12 with its run-out cone; the hole's own place counted once.
TEST(ThreadPatternGeometry, TheComponentBodyOfABodyCountsEveryCopyOfATappedHole) {
  PatternedHole p;
  const double h = std::sqrt(3.0) / 2.0;
  const double one = kPi * (9 - 6.25) * 12 + kPi * h / 3.0 * (9 + 7.5 + 6.25) - kPi * 6.25 * h;
  ZOVIMechanicalTool_var body(p.hole->GetFather().get());
  ASSERT_TRUE(body != NULL_var);
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  ZOVBody_var all;
  ASSERT_EQ(S_OK, ComputeThreadTapComponentBody(p.part.Factory(), config, body.get(), all));
  ASSERT_TRUE(all != NULL_var);
  EXPECT_TRUE(padfix::IsValidSolid(all.get()));
  EXPECT_NEAR(6 * one, padfix::Volume(all.get()), 1e-3);
  const std::vector<double> box = padfix::Box(all.get());
  EXPECT_NEAR(2, box[0], 1e-6);
  EXPECT_NEAR(35 + 3, box[1], 1e-6);
  EXPECT_NEAR(20 + 3, box[3], 1e-6);
  EXPECT_EQ(E_FAIL, ComputeThreadTapComponentBody(p.part.Factory(), config, nullptr, all));
  // A hidden pattern adds no copy.
  ZOVIGraphicProperties_var(p.pattern.get())->SetShowState(0);
  int off = 0;
  EXPECT_EQ(S_OK, IsComponentInactive(p.pattern, off));
  EXPECT_EQ(1, off);
  ASSERT_EQ(S_OK, ComputeThreadTapComponentBody(p.part.Factory(), config, body.get(), all));
  EXPECT_NEAR(one, padfix::Volume(all.get()), 1e-3);
}

// Pattern instances are built in place and then placed: the thread is left with keep-local off,
// so its own body follows the transformations after it again.
TEST(ThreadPatternGeometry, AnInstanceVolumeLeavesTheThreadNotKeptLocal) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12);
  p.Translate(30);
  EXPECT_EQ("", UpdateKey(thread));
  ZOVBody_var instance;
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  const ZOVMathTransformation move = ZOVMathTransformation::Translation(ZOVMathVector(0, 15, 0));
  EXPECT_EQ(E_FAIL, ZOVPrtThreadGeometry::CreateElementBodyForPattern(p.part.Factory(), nullptr, thread, move, instance));
  EXPECT_EQ(E_FAIL, ZOVPrtThreadGeometry::CreateElementBodyForPattern(nullptr, config, thread, move, instance));
  ASSERT_EQ(S_OK, ZOVPrtThreadGeometry::CreateElementBodyForPattern(p.part.Factory(), config, thread, move, instance));
  const std::vector<double> box = padfix::Box(instance.get());
  EXPECT_NEAR(20 - 5 + 30, box[0], 1e-6);
  EXPECT_NEAR(35 - 5, box[2], 1e-6);
  ZOVBody_var own;
  ZOVIPrtThread_var(thread.get())->CreateThreadBody(own, 2);
  ASSERT_TRUE(own != NULL_var);
  EXPECT_NEAR(20 - 5 + 30, padfix::Box(own.get())[0], 1e-6);
  EXPECT_NEAR(20 - 5, padfix::Box(own.get())[2], 1e-6);
}

}  // namespace

namespace {

TEST(ThreadPatternGeometry, TheProfileDiametersFollowTheThreadType) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
  ZOVISpecObject_var table = TableOf(thread);
  ASSERT_TRUE(table != NULL_var);
  const struct Case {
    const char* name;
    int type;
    double nominal, length, radius;
    bool withTable, withStandard;
    int usable;
    double d6, d7;  // -1: left as they were
  } cases[] = {
      {"a tap wider than its hole", 1, 10, 12, 4.25, false, false, 1, 10, 8.5},
      {"a tap no wider than its hole", 1, 8.5, 12, 4.25, false, false, 0, 8.5, 8.5},
      {"a shaft thread without table", 0, 10, 12, 5, false, false, 1, 9, 10},
      {"a shaft thread on its table", 0, 10, 12, 5, true, true, 1, 8.376, 10},
      // The table cannot be read without its standard: no diameters to use.
      {"a table without its standard", 0, 10, 12, 5, true, false, 0, -1, -1},
      {"no length", 0, 10, 0, 5, false, false, 0, 9, 10},
      {"another type", 2, 10, 12, 5, false, false, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double nominal = c.nominal, d6 = -1, d7 = -1;
    const int usable = ZOVPrtThreadServices::ComputeDiametersFromThreadType(
        c.type, nominal, c.length, c.withTable ? table : ZOVISpecObject_var(),
        c.withStandard ? Standard(thread).get() : nullptr, c.radius, d6, d7);
    EXPECT_EQ(c.usable, usable);
    EXPECT_NEAR(c.d6, d6, 1e-9);
    EXPECT_NEAR(c.d7, d7, 1e-9);
  }
}

}  // namespace

namespace {

// The thread body of a tap relimited by the block it lies in, and the section of a shaft thread's
// body by the plane through its axis.
TEST(ThreadPatternGeometry, ThreadBodiesRelimitedByTheirSolidAndCutThroughTheAxis) {
  ShaftPart p;
  ZOVIPrtThread_var shaft(p.Thread(12).get());
  ZOVBody_var body, section, inside;
  shaft->CreateThreadBody(body, 0);
  ASSERT_TRUE(body != NULL_var);
  // Ø9 over 12, then the 30 degree run-out to Ø10: both halves of the profile.
  const double h = std::sqrt(3.0) / 2.0;
  shaft->CreateSectionBody(body, section);
  ASSERT_TRUE(section != NULL_var);
  EXPECT_NEAR(2 * (4.5 * 12 + (4.5 + 5) / 2 * h), Area(section.get()), 1e-6);
  // The zone lies inside the post: all of it stays.
  shaft->RelimitByTool(body, inside);
  ASSERT_TRUE(inside != NULL_var);
  EXPECT_NEAR(padfix::Volume(body.get()), padfix::Volume(inside.get()), 1e-6);
  shaft->ReleaseTemporaryGeometry();

  // A Ø10 tap in the Ø8.5 through hole of a 40 x 40 x 20 block: only the ring outside the drill is
  // in the material.
  HolePart part(40, 20);
  ZOVISpecObject_var hole = part.Hole(20, 20, 0, 8.5, 20);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVISpecObject_var tap = part.PartFactory()->CreateThread(ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, 10), 2),
                                                            ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, 20), 2));
  ZOVIThread_var(tap.get())->SetDiameter(10);
  ZOVIThread_var(tap.get())->SetBottomType(1);
  ASSERT_EQ("", UpdateKey(tap));
  ZOVIPrtThread_var priv(tap.get());
  priv->CreateThreadBody(body, 0);
  ASSERT_TRUE(body != NULL_var);
  EXPECT_NEAR(kPi * 25 * 20, padfix::Volume(body.get()), 1e-3);
  priv->RelimitByTool(body, inside);
  ASSERT_TRUE(inside != NULL_var);
  EXPECT_NEAR(kPi * (25 - 4.25 * 4.25) * 20, padfix::Volume(inside.get()), 1e-3);
  priv->ReleaseTemporaryGeometry();
}

}  // namespace

namespace {

// A representation that cannot be made leaves the thread out of pattern mode: its body follows the
// transformations after it again.
TEST(ThreadPatternGeometry, AFailedRepresentationLeavesNoPatternMode) {
  ShaftPart p;
  ZOVISpecObject_var thread = p.part.PartFactory()->CreateThread(p.support, p.limit);
  ZOVBody_var body;
  ZOVFace_var face;
  EXPECT_EQ(E_FAIL, Standard(thread)->GetPatternSymbolicRep(ZOVMathTransformation(), body, face, NULL_var, 0));
  ZOVIThread_var(thread.get())->SetDepth(12);
  ZOVIThread_var(thread.get())->SetDiameter(0);
  p.Translate(30);
  EXPECT_EQ("", UpdateKey(thread));
  ZOVIPrtThread_var(thread.get())->CreateThreadBody(body, 2);
  ASSERT_TRUE(body != NULL_var);
  EXPECT_NEAR(20 - 5 + 30, padfix::Box(body.get())[0], 1e-6);
}

}  // namespace

namespace {

// The volumes under a part: a pattern of volumes is one, in whatever body it lies.
TEST(ThreadPatternGeometry, TheVolumesUnderAFeatureAreFoundInItsBodies) {
  PatternedHole p;
  ZOVISpecObject_var root = p.part.Container()->GetPart();
  ZOVListValZOVISpecObject_var volumes;
  EXPECT_EQ(S_OK, GetAllVolumes(root, volumes));
  EXPECT_EQ(0, volumes.Size());
  ASSERT_EQ(S_OK, ZOVIPrtPattern_var(p.pattern.get())->ModifyContext(4));
  EXPECT_EQ(S_OK, GetAllVolumes(root, volumes));
  ASSERT_EQ(1, volumes.Size());
  EXPECT_TRUE(volumes[1].get() == p.pattern.get());
  // Appended to; the body itself is searched alike; a feature without children adds nothing.
  EXPECT_EQ(S_OK, GetAllVolumes(ZOVIPrtPart_var(root.get())->GetMainTool(), volumes));
  EXPECT_EQ(2, volumes.Size());
  EXPECT_EQ(S_OK, GetAllVolumes(p.hole, volumes));
  EXPECT_EQ(S_OK, GetAllVolumes(ZOVISpecObject_var(), volumes));
  EXPECT_EQ(2, volumes.Size());
}

// Hiding stops at a functional body, which shows or hides each feature itself; a body hidden
// hides what it holds.
TEST(ThreadPatternGeometry, HidingStopsAtAFunctionalBody) {
  const struct Case {
    const char* type;
    int inactive;
  } cases[] = {{"MechanicalTool", 1}, {"FunctionalBody", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    HolePart part(10);
    ZOVISpecObject_var tool = ZOVIPrtPart_var(part.Container()->GetPart().get())->CreateTool(c.type);
    ASSERT_TRUE(tool != NULL_var);
    EXPECT_EQ(c.inactive == 0, ZOVIFunctionalBody_var(tool.get()) != NULL_var);
    ZOVIGraphicProperties_var graphic(tool.get());
    ASSERT_TRUE(graphic != NULL_var);
    graphic->SetShowState(0);
    int inactive = -1;
    EXPECT_EQ(S_OK, IsComponentInactive(tool, inactive));
    EXPECT_EQ(c.inactive, inactive);
  }
}

// Two overlapping boxes: a union for every operation but 2, a removal for 2.
TEST(ThreadPatternGeometry, TheBooleanOfTwoBodies) {
  HolePart part(10);
  ZOVGeoFactory* f = part.Factory();
  ZOVBody_var a(geotest::Box(f, 0, 0, 0, 10, 10, 10)), b(geotest::Box(f, 5, 0, 0, 15, 10, 10));
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  const struct Case {
    int operation;
    double volume;
  } cases[] = {{1, 1500}, {0, 1500}, {2, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    int operation = c.operation;
    ZOVBody_var result;
    ASSERT_EQ(S_OK, CreateBooleanOperation(f, config, operation, a, b, result));
    ASSERT_TRUE(result != NULL_var);
    EXPECT_NEAR(c.volume, padfix::Volume(result.get()), 1e-6);
  }
  int operation = 1;
  ZOVBody_var none;
  EXPECT_EQ(E_FAIL, CreateBooleanOperation(f, nullptr, operation, a, b, none));
  EXPECT_EQ(E_FAIL, CreateBooleanOperation(nullptr, config, operation, a, b, none));
  EXPECT_TRUE(none == NULL_var);
}

// A pattern's instances by their labels: one transformation and one item each, the item the hole.
TEST(ThreadPatternGeometry, ThePatternInstancesByTheirLabels) {
  PatternedHole p;
  ZOVListPtrZOVMathTransformation transformations;
  ZOVListValZOVBaseUnknown_var items, faces;
  ASSERT_EQ(S_OK, RetrieveTransfoAndItem(p.pattern, transformations, items, faces));
  EXPECT_GE(transformations.Size(), 5);
  ASSERT_EQ(transformations.Size(), items.Size());
  std::set<std::pair<long, long>> places;
  for (int i = 1; i <= items.Size(); ++i) {
    EXPECT_TRUE(ZOVISpecObject_var(items[i].get())->IsEqual(p.hole.get())) << i;
    const ZOVMathPoint at = *transformations[i] * ZOVMathPoint(5, 5, 20);
    places.insert({std::lround(at.GetX()), std::lround(at.GetY())});
  }
  EXPECT_EQ((size_t)transformations.Size(), places.size());  // each instance once
  for (ZOVMathTransformation* t : transformations) delete t;
  EXPECT_EQ(0, faces.Size());  // no design intent: no instance faces
  // Not a pattern.
  ZOVListPtrZOVMathTransformation none;
  EXPECT_EQ(E_FAIL, RetrieveTransfoAndItem(p.hole, none, items, faces));
  ZOVListValZOVString labels;
  EXPECT_EQ(E_FAIL, RetrieveBrepFaceForPattern(p.pattern, labels, faces));

  // With design intent, a face is looked up per label, each label's instance made the current one
  // (for a hole threaded down its depth).
  ASSERT_EQ(S_OK, H(p.hole)->SetBottomType(1));
  ASSERT_EQ("", UpdateKey(p.hole));
  ZOVIPrtPattern_var(p.pattern.get())->SetDesignIntent(1);
  ASSERT_EQ("", UpdateKey(p.pattern));
  for (const char* label : {"Rect(2,1)##x", "Rect(3,2)##x"}) labels.Append(ZOVString(label));
  ZOVListValZOVBaseUnknown_var found;
  EXPECT_EQ(E_FAIL, RetrieveBrepFaceForPattern(p.pattern, labels, found));
  EXPECT_EQ(2, found.Size());
  auto* base = dynamic_cast<ZOVPrtPatternBase*>(p.pattern->GetBaseObject()->FindExtension("ZOVPrtRectPatt"));
  ASSERT_TRUE(base != nullptr);
  EXPECT_STREQ("-3-2", base->GetCurrentInstance().ConvertToChar());
  // A label naming no instance changes nothing.
  ZOVIPrtPatternObj_var object(p.pattern.get());
  EXPECT_EQ(E_FAIL, object->SetCurrentInstance(ZOVUnicodeString("Rect")));
  EXPECT_EQ(S_OK, object->SetCurrentInstance(ZOVUnicodeString("Rect(1,2)")));
  EXPECT_STREQ("-1-2", base->GetCurrentInstance().ConvertToChar());
  EXPECT_EQ(E_FAIL, object->SetCurrentInstance(ZOVUnicodeString("Rect(1,2")));
  EXPECT_STREQ("-1-2", base->GetCurrentInstance().ConvertToChar());
}

}  // namespace
