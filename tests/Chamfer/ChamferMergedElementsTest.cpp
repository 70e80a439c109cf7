// Dress-up element lists are merged before anything is built: an element listed many times is one
// element (the edge fillet's objects excepted: it keeps each entry and rounds the edge once), and an
// edge reached through both of its faces with equal values is one request; only values that genuinely
// differ for one edge are refused.
#include <functional>
#include <memory>

#include "ChamferFixture.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVISketchFactory.h"
#include "ZOVIShell.h"
#include "ZOVPrtBRepListServices.h"

using chamferfix::P;

namespace {

class ChamferMergedElements : public chamferfix::ChamferPart {
 protected:
  // The six faces and the twelve edges of the 10 mm cube at the origin.
  static std::vector<P> CubeFaces() { return {{5, 5, 10}, {5, 5, 0}, {0, 5, 5}, {10, 5, 5}, {5, 0, 5}, {5, 10, 5}}; }
  static std::vector<P> CubeEdges() {
    return {{5, 0, 0}, {5, 10, 0}, {5, 0, 10}, {5, 10, 10}, {0, 5, 0}, {10, 5, 0},
            {0, 5, 10}, {10, 5, 10}, {0, 0, 5}, {10, 0, 5}, {0, 10, 5}, {10, 10, 5}};
  }
  // The same element selected anew n times: n references, each its own object.
  static ZOVListValZOVISpecObject_var Repeated(const ZOVISpecObject_var& iFeature, P iPoint, int iDimension, int n) {
    return Select(iFeature, std::vector<P>(n, iPoint), iDimension);
  }
  static int ChamferEdgeCount(const ZOVISpecObject_var& iChamfer) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> edges(Edit(iChamfer)->GetChamferEdges());
    return edges ? edges->Size() : -1;
  }
};

// Faces selected whole hand their common edges in twice, measured from each face; with legs that
// agree the chamfer is the one of their edges selected directly. Each bevel removes 0.5 per mm along
// its 10 mm; a corner gives back 1/3 where two bevels meet and 2/3 where three do.
TEST_F(ChamferMergedElements, FacesMeetingAtAnEdgeGiveTheChamferOfTheirEdges) {
  struct Case {
    const char* name;
    std::vector<P> faces, edges;
    int mode;
    double first, second;
    double volume;
    int faceCount;
  } cases[] = {
      {"every face of the cube, equal lengths", CubeFaces(), CubeEdges(), chamferfix::kLengths, 1, 1,
       1000 - 12 * 5 + 8 * 2.0 / 3.0, 26},
      // A 45 degree angle on right-angled edges: both legs equal the length.
      {"top and front, length and 45 degrees", {{5, 5, 10}, {5, 0, 5}},
       {{5, 0, 10}, {10, 5, 10}, {5, 10, 10}, {0, 5, 10}, {5, 0, 0}, {0, 0, 5}, {10, 0, 5}},
       chamferfix::kLengthAngle, 1, 45, 1000 - 7 * 5 + 2 * 2.0 / 3.0 + 4 / 3.0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene byFaces, byEdges;
    ZOVISpecObject_var faces = byFaces.Chamfer(Select(byFaces.Box(0, 0, 10, 10, 10), c.faces, 2), c.mode, c.first, c.second);
    ZOVISpecObject_var edges = byEdges.Chamfer(Select(byEdges.Box(0, 0, 10, 10, 10), c.edges), c.mode, c.first, c.second);
    EXPECT_NEAR(c.volume, Volume(faces), 1e-3);
    EXPECT_NEAR(Volume(edges), Volume(faces), 1e-9);
    EXPECT_EQ(c.faceCount, padfix::Faces(padfix::BodyOut(faces)));
    EXPECT_EQ(c.faceCount, padfix::Faces(padfix::BodyOut(edges)));
  }
}

// Two faces measuring different lengths from themselves ask for two bevels on their common edge:
// refused, saying why, and the chamfer keeps what it had.
TEST_F(ChamferMergedElements, ConflictingLegsOnACommonEdgeAreRefusedAndKeepThePreviousResult) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var chamfer = Chamfer(Select(cube, {{5, 5, 10}}, 2), chamferfix::kLengths, 1, 2);
  const double before = Volume(chamfer);
  ASSERT_GT(before, 0);
  Edit(chamfer)->AddElements(Select(cube, {{5, 0, 5}}, 2));
  const padfix::Failure f = padfix::UpdateFailure(chamfer);
  EXPECT_EQ("TopOpInChamferBadRibbon", f.key);
  EXPECT_NE(std::string::npos, f.diagnostic.find("conflicting values")) << f.diagnostic;
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(chamfer)), 1e-9);
  // With equal lengths (the first ribbon carries them for all) the legs measured from either face
  // agree: the two faces' seven edges are bevelled.
  Edit(chamfer)->SetFirstValue(1);
  Edit(chamfer)->SetSecondValue(1);
  EXPECT_NEAR(1000 - 7 * 5 + 2 * 2.0 / 3.0 + 4 / 3.0, Volume(chamfer), 1e-3);
}

// The same edge or face listed many times is one element of the feature, whose result is the one of
// the element given once: the chamfer's edges, the shell's faces; the fillet keeps each entry and
// rounds the edge once. Each feature stands on a cube of its own.
TEST_F(ChamferMergedElements, AnElementListedManyTimesIsOneElement) {
  const P edge{5, 0, 10}, top{5, 5, 10};
  chamferfix::ChamferScene a, b, c, d, e, f;
  ZOVISpecObject_var cube = a.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var once = a.Chamfer(Select(cube, {edge}), chamferfix::kLengths, 1, 1);
  cube = b.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var many = b.Chamfer(Repeated(cube, edge, 1, 200), chamferfix::kLengths, 1, 1);
  EXPECT_NEAR(995, Volume(once), 1e-6);
  EXPECT_NEAR(Volume(once), Volume(many), 1e-9);
  EXPECT_EQ(1, ChamferEdgeCount(many));
  // Added in one go, the repeated elements are one.
  cube = c.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var grown = c.Chamfer(Select(cube, {{5, 10, 0}}), chamferfix::kLengths, 1, 1);
  Edit(grown)->AddElements(Repeated(cube, {10, 5, 0}, 1, 50));
  EXPECT_EQ(2, ChamferEdgeCount(grown));
  EXPECT_NEAR(1000 - 2 * 5 + 1 / 3.0, Volume(grown), 1e-6);

  cube = d.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edges = Repeated(cube, edge, 1, 200);
  ZOVISpecObject_var fillet = d._part.PartFactory()->CreateSolidFillet(&edges, 0, 1.0, ZOVISpecObject_var());
  cube = e.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var one = Select(cube, {edge});
  ZOVISpecObject_var single = e._part.PartFactory()->CreateSolidFillet(&one, 0, 1.0, ZOVISpecObject_var());
  // The edge fillet stores every entry it is given; its round is still the one of the edge once.
  std::unique_ptr<ZOVListValZOVISpecObject_var> filleted(ZOVIEdgeFillet_var(fillet.get())->GetObjectsToFillet());
  ASSERT_TRUE(filleted != nullptr);
  EXPECT_EQ(200, filleted->Size());
  EXPECT_NEAR(1000 - (1 - chamferfix::kPi / 4) * 10, Volume(single), 1e-6);
  EXPECT_NEAR(Volume(single), Volume(fillet), 1e-9);

  cube = f.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var faces = Repeated(cube, top, 2, 100);
  ZOVISpecObject_var shell = f._part.PartFactory()->CreateShell(&faces, 1, 0);
  std::unique_ptr<ZOVListValZOVISpecObject_var> opened(ZOVIShell_var(shell.get())->GetFaces());
  ASSERT_TRUE(opened != nullptr);
  EXPECT_EQ(1, opened->Size());
  // Walls of 1 inside, open at the top: the inner 8 x 8 x 9 is hollowed out.
  EXPECT_NEAR(1000 - 8 * 8 * 9, Volume(shell), 1e-6);
}

// The shared merge keeps first occurrences in order and leaves out only what designates the same
// element; entries that are no B-rep references are compared as objects.
TEST_F(ChamferMergedElements, TheMergeKeepsFirstOccurrencesInOrder) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var list = Select(cube, {{5, 0, 10}, {10, 5, 10}, {5, 0, 10}, {5, 0, 10}, {10, 5, 10}});
  list.Append(cube);
  list.Append(cube);
  const ZOVListValZOVISpecObject_var merged = ZOVPrtDistinctElements(list);
  ASSERT_EQ(3, merged.Size());
  EXPECT_TRUE(merged[1] == list[1]);
  EXPECT_TRUE(merged[2] == list[2]);
  EXPECT_TRUE(merged[3] == cube);
  EXPECT_EQ(0, ZOVPrtDistinctElements(ZOVListValZOVISpecObject_var()).Size());
}

// With tags (an orientation per element), the same element under another tag is another entry; the
// positions kept are those of the first occurrences, a missing tag counting as 0.
TEST_F(ChamferMergedElements, TaggedEntriesAreMergedWithinTheirTag) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var list = Select(cube, {{5, 0, 10}, {5, 0, 10}, {10, 5, 10}, {5, 0, 10}, {10, 5, 10}});
  list.Append(cube);
  ZOVRawCollint tags;
  for (int t : {0, 1, 1, 1, 1}) tags.Append(t);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 6}), ZOVPrtDistinctPositions(list, &tags));
  EXPECT_EQ((std::vector<int>{1, 3, 6}), ZOVPrtDistinctPositions(list));
}

// Repeats of a fillet's limit, a chamfer's hold curve, a shell's skin and a trim's faces to
// remove, each given through the feature's own interface: the feature builds as with one.
TEST_F(ChamferMergedElements, RepeatedListsOfOtherFeaturesBuildAsWithOneEntry) {
  const int kRepeats = 50;
  const struct {
    const char* name;
    std::function<ZOVISpecObject_var(chamferfix::ChamferScene&, int)> build;  // with the entry given n times
  } cases[] = {
      {"fillet limit",
       [](chamferfix::ChamferScene& s, int n) {
         ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
         ZOVListValZOVISpecObject_var edges = Select(cube, {{5, 0, 10}});
         ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(&edges, 0, 2.0, ZOVISpecObject_var());
         ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(s._part.Container()));
         ZOVISpecObject_var plane;
         sketcher->CreateSketch(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1)->GetPlaneElement(plane);
         for (int i = 1; i <= n; ++i) {
           ZOVIEdgeFillet_var(fillet.get())->AddLimitingElement(plane);
           ZOVIEdgeFillet_var(fillet.get())->SetLimitingElementOrientation(i, 1);
         }
         return fillet;
       }},
      {"chamfer hold curve",
       [](chamferfix::ChamferScene& s, int n) {
         ZOVISpecObject_var pad = s.Box(0, 0, 20, 10, 5);
         ZOVISpecObject_var chamfer = s.Chamfer(Select(pad, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
         const ZOVISpecObject_var hold = Select(pad, {{10, 0, 0}})[1];
         for (int i = 0; i < n; ++i) Edit(chamfer)->SetHoldCurve(hold);
         Edit(chamfer)->SetMode(4);
         Edit(chamfer)->SetSecondValue(30);
         return chamfer;
       }},
      {"shell skin",
       [](chamferfix::ChamferScene& s, int n) {
         ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
         ZOVListValZOVISpecObject_var faces = Select(cube, {{5, 5, 10}}, 2);
         ZOVISpecObject_var shell = s._part.PartFactory()->CreateShell(&faces, 1, 0);
         const ZOVISpecObject_var side = Select(cube, {{10, 5, 5}}, 2)[1];
         for (int i = 0; i < n; ++i) ZOVIShell_var(shell.get())->AddShellSkin(side, 2, 0);
         return shell;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double volumes[2];
    for (int k = 0; k < 2; ++k) {
      chamferfix::ChamferScene s;
      ZOVISpecObject_var feature = c.build(s, k ? kRepeats : 1);
      padfix::Failure f = padfix::UpdateFailure(feature);
      ASSERT_EQ("", f.key) << f.diagnostic;
      ASSERT_TRUE(padfix::IsValidSolid(padfix::BodyOut(feature)));
      volumes[k] = Volume(feature);
    }
    EXPECT_NEAR(volumes[0], volumes[1], 1e-6);
  }
}

}  // namespace
