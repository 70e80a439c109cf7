// The thread analysis of a part: which threads, taps and threaded holes it shows, their kinds and
// diameters, the edges drawn on the threaded surfaces and the labelled arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ThreadShaftFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVGeoFactory.h"
#include "ZOVHoleFixture.h"
#include "ZOVI3DGeoVisu.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadAnalysisInPart.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISketchFactory.h"
#include "ZOVIThread.h"
#include "ZOVMechModNames.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadAnalysisEntry.h"
#include "ZOVPrtThreadAnalysisServices.h"

using namespace holefix;
using threadfix::BodiesIn;

namespace {

// A 40 x 40 x 20 block with an M10 tap in a drilled hole at (10, 20), a threaded hole Ø6 (thread
// 7 x 1, 8 deep) at (30, 30), and a shaft thread on a Ø10 post of 20 on the top at (30, 10).
struct AnalysedPart {
  AnalysedPart() : part(40, 20) {
    drill = part.Hole(10, 20, 0, 8.5, 20);
    EXPECT_EQ("", UpdateKey(drill));
    tap = Thread(drill, ZOVMathPoint(14.25, 20, 10), ZOVMathPoint(5, 5, 20));
    ZOVIThread_var t(tap.get());
    t->SetBottomType(1);
    t->SetDiameter(0);
    t->SetStandard("Metric_Thick_Pitch");
    t->SetDescription("M10x1.5");
    EXPECT_EQ("", UpdateKey(tap));
    threadedHole = part.Hole(30, 30, 0, 6, 10);
    H(threadedHole)->SetThreadType(1);
    H(threadedHole)->SetThreadDiameter(7);
    H(threadedHole)->SetThreadDepth(8);
    H(threadedHole)->SetThreadPitch(1);
    EXPECT_EQ("", UpdateKey(threadedHole));
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 20));
    padfix::Circle(disc, 30, 10, 5);
    ZOVISpecObject_var post = part.Pad(disc, 20);
    EXPECT_EQ("", UpdateKey(post));
    shaft = Thread(post, ZOVMathPoint(35, 10, 30), ZOVMathPoint(30, 10, 40));
    ZOVIThread_var s(shaft.get());
    // Not on the standard the tap left to the part.
    s->SetStandard(ZOVUnicodeString());
    s->SetDepth(12);
    s->SetDiameter(10);
    s->SetPitch(1.25);
    s->SetBottomType(0);
    EXPECT_EQ("", UpdateKey(shaft));
  }

  // A thread on the faces of the feature's result nearest the points.
  ZOVISpecObject_var Thread(const ZOVISpecObject_var& iOn, const ZOVMathPoint& iSupport, const ZOVMathPoint& iLimit) {
    return part.PartFactory()->CreateThread(ZOVMfCreateBRepNearPoint(iOn, iSupport, 2),
                                            ZOVMfCreateBRepNearPoint(iOn, iLimit, 2));
  }

  // The entries of the part's analysis, owned here.
  std::vector<std::unique_ptr<ZOVPrtThreadAnalysisEntry>> Entries(HRESULT* oStatus = nullptr) {
    ZOVISpecObject_var root = part.Container()->GetPart();
    ZOVIPrtThreadAnalysisInPart_var analysis(root.get());
    EXPECT_TRUE(analysis != NULL_var);
    ZOVRawCollPV raw;
    const HRESULT status = analysis ? analysis->BuildThreadAnalysisEntries(root, &raw) : E_FAIL;
    if (oStatus) *oStatus = status;
    std::vector<std::unique_ptr<ZOVPrtThreadAnalysisEntry>> entries;
    for (void* e : raw) entries.emplace_back(static_cast<ZOVPrtThreadAnalysisEntry*>(e));
    return entries;
  }

  HolePart part;
  ZOVISpecObject_var drill, tap, threadedHole, shaft;
};

double Length(const ZOV3DBagRep& iBag) {
  double sum = 0.0;
  for (const ZOV3DBagRep::EdgeRep& e : iBag.GetEdges()) sum += e.length;
  return sum;
}

double Distance(const ZOVMathPoint& a, double x, double y) { return std::hypot(a.GetX() - x, a.GetY() - y); }

TEST(ThreadAnalysis, ATapAShaftThreadAndAThreadedHoleGiveThreeEntries) {
  AnalysedPart p;
  HRESULT status = E_FAIL;
  const int bodies = BodiesIn(p.part.Factory());
  auto entries = p.Entries(&status);
  EXPECT_EQ(S_OK, status);
  // Nothing made on the way stays in the part's factory.
  EXPECT_EQ(bodies, BodiesIn(p.part.Factory()));
  ASSERT_EQ(3u, entries.size());  // the tap's drilled hole is not threaded
  const struct Expected {
    const char* name;
    int type;
    double diameter;
    const char* label;
    double x, y, z, labelRadius;  // axis, label's distance from it
    size_t edges;
    double drawn;  // length of the edges drawn
  } expected[] = {
      // Through the block: the nominal diameter's cylinder, its two circles and seam.
      {"tap", 1, 10, "(M10x1.5)x20mmx1.5mm", 10, 20, 20, 5, 3, 2 * kPi * 10 + 20},
      // The thread diameter's cylinder over the depth (circles of 3.5, seam 8), the run-out cone to
      // the drill (a circle of 3, slant 1) and the end ring (3.5 and 3): each skin draws its own edges.
      {"threaded hole", 1, 7, "7mmx8mmx1mm", 30, 30, 20, 3.5, 7, 3 * 2 * kPi * 3.5 + 2 * 2 * kPi * 3 + 8 + 1},
      // The same on the minor diameter 9 of a Ø10 shaft thread 12 deep; its skin keeps its faces as
      // they were made (not merged), so one of its edges comes in two pieces.
      {"shaft thread", 0, 10, "10mmx12mmx1.25mm", 30, 10, 40, 4.5, 8, 3 * 2 * kPi * 4.5 + 2 * 2 * kPi * 5 + 12 + 1},
  };
  for (size_t i = 0; i < 3; ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    const ZOVPrtThreadAnalysisEntry& entry = *entries[i];
    EXPECT_EQ(e.type, entry.type);
    EXPECT_NEAR(e.diameter, entry.diameter, 1e-9);
    EXPECT_EQ(0, entry.flag);
    ASSERT_TRUE(entry.text && entry.geometry);
    ASSERT_EQ(1u, entry.text->GetArrows().size());
    const ZOV3DCustomRep::Arrow arrow = entry.text->GetArrows()[0];
    EXPECT_EQ(e.label, arrow.text);
    EXPECT_NEAR(e.labelRadius, Distance(arrow.point, e.x, e.y), 1e-5);
    EXPECT_NEAR(e.z, arrow.point.GetZ(), 1e-5);
    // The arrow points out of the thread, back through its limit face.
    EXPECT_NEAR(1.0, arrow.direction.GetZ(), 1e-9);
    EXPECT_EQ(0xF4041400u, arrow.attributes.flags);
    EXPECT_EQ(0x000000FFu, arrow.attributes.colour);
    EXPECT_EQ(e.edges, entry.geometry->GetEdges().size());
    EXPECT_NEAR(e.drawn, Length(*entry.geometry), 1e-4);
  }
}

TEST(ThreadAnalysis, HiddenOrInactiveFeaturesAreNotShown) {
  const struct Case {
    const char* name;
    std::function<void(AnalysedPart&)> change;
    size_t count;
  } cases[] = {
      {"all shown", [](AnalysedPart&) {}, 3},
      {"the tap hidden", [](AnalysedPart& p) { ZOVIGraphicProperties_var(p.tap.get())->SetShowState(0); }, 2},
      {"the threaded hole deactivated",
       [](AnalysedPart& p) { ZOVIMechanicalProperties_var(p.threadedHole.get())->Deactivate(); }, 2},
      {"the shaft thread hidden", [](AnalysedPart& p) { ZOVIGraphicProperties_var(p.shaft.get())->SetShowState(0); },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalysedPart p;
    c.change(p);
    EXPECT_EQ(c.count, p.Entries().size());
  }
  unsigned char valid = 7;
  EXPECT_EQ(E_FAIL, CheckObjectValidForAnalysis(ZOVISpecObject_var(), valid));
  EXPECT_EQ(7, valid);
}

TEST(ThreadAnalysis, LabelsCountsAndMissingInputs) {
  AnalysedPart p;
  ZOVIThread_var tap(p.tap.get());
  const struct Case {
    const char* description;
    const char* label;
  } cases[] = {
      {"M10x1.5", "(M10x1.5)x20mmx1.5mm"},  // digits on both sides of the x
      {"M10", "M10x20mmx1.5mm"},
      {"Mx10", "Mx10x20mmx1.5mm"},
      {"M10xL", "M10xLx20mmx1.5mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    tap->SetDescription(c.description);
    ZOVUnicodeString label;
    EXPECT_EQ(S_OK, DefineThreadAnalysisLabel(p.tap, ZOVBaseUnknown_var(), label));
    EXPECT_EQ(c.label, std::string(label.str()));
  }

  ZOVListValZOVISpecObject_var candidates, kept;
  for (const ZOVISpecObject_var& o : {p.drill, p.tap, p.threadedHole, p.shaft, p.part.block}) candidates.Append(o);
  int internal = 1, external = 1;  // only added to
  EXPECT_EQ(S_OK, AnalyzeHoleThreadServices(candidates, kept, internal, external));
  EXPECT_EQ(4, kept.Size());  // a hole counts whether threaded or not; the pad is neither
  EXPECT_EQ(4, internal);
  EXPECT_EQ(2, external);

  ZOVIPrtThreadAnalysisInPart_var analysis(p.part.Container()->GetPart().get());
  ZOVRawCollPV raw;
  EXPECT_EQ(E_FAIL, analysis->BuildThreadAnalysisEntries(ZOVISpecObject_var(), &raw));
  EXPECT_EQ(E_FAIL, analysis->BuildThreadAnalysisEntries(p.part.Container()->GetPart(), nullptr));
  ZOV3DBagRep* noBag = nullptr;
  ZOV3DCustomRep* noText = nullptr;
  EXPECT_EQ(E_FAIL, CreateHoleThreadGeometryRepAnalysis(p.tap, &noBag));
  EXPECT_EQ(E_FAIL, CreateHoleThreadTextRepAnalysis(p.tap, &noText));
  // An unthreaded hole draws nothing and answers 0.
  ZOV3DBagRep bag;
  ZOV3DBagRep* bagPtr = &bag;
  EXPECT_EQ(S_OK, CreateHoleThreadGeometryRepAnalysis(p.drill, &bagPtr));
  EXPECT_TRUE(bag.GetEdges().empty());
}

TEST(ThreadAnalysis, TheNewLookColoursTheBag) {
  AnalysedPart p;
  ZOVBody_var body = ZOVIThread_var(p.tap.get())->CreateThreadBody();
  ASSERT_TRUE(body != NULL_var);
  for (int on : {0, 1}) {
    ZOVPrtSwitchOverride look("prt_thanalysis_new_ui", on);
    for (int highlighted : {0, 1}) {
      SCOPED_TRACE(on * 10 + highlighted);
      ZOV3DBagRep bag;
      ZOV3DBagRep* ptr = &bag;
      EXPECT_EQ(S_OK, CreateGeometricRep(body, &ptr, highlighted));
      EXPECT_EQ(body->GetNbCells(1), (int)bag.GetEdges().size());
      const unsigned int colour = !on ? 0u : highlighted ? 0xFF00FFFFu : 0x00FFFFFFu;
      EXPECT_EQ(colour, bag.GetGraphicAttributeSet().colour);
      int show = -1, pick = -1;
      bag.GetShowMode(show, pick);
      EXPECT_EQ(on ? 0x1004 : 0, bag.GetInheritanceMode());
      EXPECT_EQ(on ? 0 : 1, show);
      EXPECT_EQ(1, pick);
      // Every edge drawn as an analysis edge, bits 0x30 of its flag word cleared.
      for (int i = 1; i <= bag.GetNbChildren(); ++i) {
        const ZOVRep* edge = bag.GetChild(i);
        edge->GetShowMode(show, pick);
        EXPECT_EQ(0x10, edge->GetInheritanceMode());
        EXPECT_EQ(3, edge->GetThickness());
        EXPECT_EQ(1, edge->GetLineType());
        EXPECT_EQ(1, show);
        EXPECT_EQ(0, pick);
        EXPECT_EQ(0u, edge->GetGraphicAttributeSet().flags & 0x30u);
      }
    }
  }
  ZOV3DBagRep* none = nullptr;
  EXPECT_EQ(E_FAIL, CreateGeometricRep(body, &none, 0));
  // Cells answer their visualization; only edges are drawn.
  ZOVI3DGeoVisu_var edgeVisu(body->GetCell(1, 1)), faceVisu(body->GetCell(2, 1));
  ASSERT_TRUE(edgeVisu != NULL_var);
  ASSERT_TRUE(faceVisu != NULL_var);
  std::unique_ptr<ZOVRep> edgeRep(edgeVisu->BuildRep()), faceRep(faceVisu->BuildRep());
  EXPECT_TRUE(edgeRep != nullptr);
  EXPECT_TRUE(faceRep == nullptr);
}

}  // namespace

namespace {

// A shaft thread in a body of its own: hidden with its body, unless the body is consumed by a
// boolean operation, above which the climb goes on.
TEST(ThreadAnalysis, AThreadInAHiddenBodyShowsOnlyThroughABoolean) {
  HolePart part(40, 20);
  ZOVIPrtPart_var prt(part.Container()->GetPart().get());
  ZOVISpecObject_var body = prt->CreateTool(MfTool);
  prt->SetCurrentTool(body);
  ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Circle(disc, 20, 20, 5);
  ZOVISpecObject_var post = part.Pad(disc, 20);
  ASSERT_EQ("", UpdateKey(post));
  ZOVISpecObject_var thread = part.PartFactory()->CreateThread(ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(25, 20, 30), 2),
                                                               ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(20, 20, 40), 2));
  ZOVIThread_var(thread.get())->SetDiameter(10);
  ZOVIThread_var(thread.get())->SetDepth(12);
  ASSERT_EQ("", UpdateKey(thread));
  unsigned char valid = 7;
  ASSERT_EQ(S_OK, CheckObjectValidForAnalysis(thread, valid));
  EXPECT_EQ(1, valid);
  ZOVIGraphicProperties_var(body.get())->SetShowState(0);
  ASSERT_EQ(S_OK, CheckObjectValidForAnalysis(thread, valid));
  EXPECT_EQ(0, valid);
  prt->SetCurrentTool(prt->GetMainTool());
  ZOVISpecObject_var add = ZOVIPrtBooleanFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                               ->CreateAdd(prt->GetMainTool(), body, 0);
  ASSERT_TRUE(add != NULL_var);
  ASSERT_EQ(S_OK, CheckObjectValidForAnalysis(thread, valid));
  EXPECT_EQ(1, valid);
  // The thread's own hidden state no longer counts either.
  ZOVIGraphicProperties_var(thread.get())->SetShowState(0);
  ASSERT_EQ(S_OK, CheckObjectValidForAnalysis(thread, valid));
  EXPECT_EQ(1, valid);
}

}  // namespace

namespace {

double MeanX(const ZOV3DBagRep& iBag) {
  double x = 0.0;
  for (const ZOV3DBagRep::EdgeRep& e : iBag.GetEdges()) x += e.centre.GetX();
  return iBag.GetEdges().empty() ? -1.0 : x / iBag.GetEdges().size();
}

// Pattern copies and functional-hole instances: the drawing and the label moved to the instance,
// nothing left in the factory.
TEST(ThreadAnalysis, InstancesAreDrawnAndLabelledWhereTheyLie) {
  AnalysedPart p;
  ZOVGeoFactory* factory = p.part.Factory();
  const ZOVMathTransformation shift = ZOVMathTransformation::Translation(ZOVMathVector(10, 0, 0));
  const int bodies = BodiesIn(factory);

  ZOV3DBagRep here, there;
  ZOV3DBagRep *herePtr = &here, *therePtr = &there;
  ASSERT_EQ(S_OK, CreateHoleThreadGeometryRepAnalysis(p.tap, &herePtr));
  ASSERT_EQ(S_OK, CreatePatternGeometryRepAnalysis(p.tap, ZOVBaseUnknown_var(), &shift, &therePtr));
  ASSERT_FALSE(there.GetEdges().empty());
  EXPECT_NEAR(MeanX(here) + 10, MeanX(there), 1e-6);
  EXPECT_NEAR(Length(here), Length(there), 1e-6);
  EXPECT_EQ(bodies, BodiesIn(factory));

  // The label of the copy, its depth the height of the face it is given (the tap's support, 20).
  ZOVListValZOVBaseUnknown_var faces;
  ZOVCell* drilled = ZOVMfFindNearestCell(padfix::BodyOut(p.drill), ZOVMathPoint(14.25, 20, 10), 2);
  ASSERT_TRUE(drilled != nullptr);
  faces.Append(ZOVBaseUnknown_var(ZOVBRepDecode(drilled, p.drill.get()).get()));
  ZOV3DCustomRep copy;
  ZOV3DCustomRep* copyPtr = &copy;
  ASSERT_EQ(S_OK, CreatePatternTextRepAnalysis(p.tap, faces[1], &shift, &copyPtr));
  ASSERT_EQ(1u, copy.GetArrows().size());
  EXPECT_EQ("(M10x1.5)x20x1.5mm", copy.GetArrows()[0].text);
  EXPECT_NEAR(5.0, Distance(copy.GetArrows()[0].point, 20, 20), 1e-5);
  EXPECT_EQ(E_FAIL, CreatePatternTextRepAnalysis(p.tap, faces[1], nullptr, &copyPtr));
  EXPECT_EQ(E_FAIL, CreatePatternGeometryRepAnalysis(p.tap, faces[1], nullptr, &therePtr));

  // A functional-hole instance draws the skin it is given, moved; without skin nothing.
  ZOVIPrtThread_var priv(p.tap.get());
  ZOVBody_var body, relimited, skin;
  ZOVFace_var face;
  priv->CreateThreadBody(body, 0);
  priv->RelimitByTool(body, relimited);
  priv->CreateExternalSkin(relimited, skin, face, 1);
  ASSERT_TRUE(skin != NULL_var);
  const int withSkin = BodiesIn(factory);
  unsigned char computed = 0;
  ZOV3DBagRep instance, none;
  ZOV3DBagRep *instancePtr = &instance, *nonePtr = &none;
  EXPECT_EQ(S_OK, CreateFMPGeometryRepAnalysis(p.threadedHole, &shift, skin, ZOVBody_var(), computed, &instancePtr));
  EXPECT_NEAR(MeanX(here) + 10, MeanX(instance), 1e-6);
  EXPECT_EQ(S_OK, CreateFMPGeometryRepAnalysis(p.threadedHole, &shift, ZOVBody_var(), ZOVBody_var(), computed, &nonePtr));
  EXPECT_TRUE(none.GetEdges().empty());
  EXPECT_EQ(withSkin, BodiesIn(factory));
  EXPECT_EQ(E_FAIL, CreateFMPGeometryRepAnalysis(p.tap, &shift, skin, ZOVBody_var(), computed, &instancePtr));
  factory->Remove(skin.get());

  ZOV3DCustomRep hole;
  ZOV3DCustomRep* holePtr = &hole;
  ASSERT_EQ(S_OK, CreateFMPTextRepAnalysis(p.threadedHole, &shift, &holePtr));
  ASSERT_EQ(1u, hole.GetArrows().size());
  EXPECT_EQ("7mmx8mmx1mm", hole.GetArrows()[0].text);
  EXPECT_NEAR(3.5, Distance(hole.GetArrows()[0].point, 40, 30), 1e-5);
  EXPECT_EQ(E_FAIL, CreateFMPTextRepAnalysis(p.threadedHole, nullptr, &holePtr));
}

}  // namespace

namespace {

// A Ø5 hole tapped Ø6 over 12 at (5, 5) of a 60 x 60 x 20 block, repeated 3 x 2 at 15: the hole and
// each threaded copy get an entry, the copies drawn and labelled where they lie.
TEST(ThreadAnalysis, EveryThreadedCopyOfAPatternGetsItsEntry) {
  threadfix::PatternedHole fixture;
  HolePart& part = fixture.part;
  const ZOVISpecObject_var hole = fixture.hole, pattern = fixture.pattern;
  ZOVListValZOVISpecObject_var patterns, features;
  patterns.Append(pattern);
  ZOVListPtrZOVMathTransformation transformations;
  ZOVListValZOVBaseUnknown_var faces;
  int internal = 0, external = 0;
  EXPECT_EQ(S_OK, AnalyzePatternServices(patterns, features, transformations, faces, internal, external));
  const int copies = transformations.Size();
  EXPECT_EQ(5, copies);
  EXPECT_EQ(copies, internal);
  EXPECT_EQ(0, external);
  EXPECT_EQ(copies, features.Size());
  EXPECT_EQ(copies, faces.Size());
  // A pattern listed twice hands each copy out once; an item counted on its own stays counted (a
  // pattern of one item).
  patterns.Append(pattern);
  ZOVListValZOVISpecObject_var counted;
  counted.Append(hole);
  ZOVListPtrZOVMathTransformation again;
  EXPECT_EQ(S_OK, AnalyzePatternServices(patterns, features, again, faces, internal, external, &counted));
  EXPECT_EQ(copies, again.Size());
  EXPECT_EQ(1, counted.Size());
  EXPECT_EQ(2 * copies, internal);
  for (ZOVMathTransformation* t : transformations) delete t;
  for (ZOVMathTransformation* t : again) delete t;

  const int bodies = BodiesIn(part.Factory());
  ZOVISpecObject_var root = part.Container()->GetPart();
  ZOVRawCollPV raw;
  ASSERT_EQ(S_OK, ZOVIPrtThreadAnalysisInPart_var(root.get())->BuildThreadAnalysisEntries(root, &raw));
  std::vector<std::unique_ptr<ZOVPrtThreadAnalysisEntry>> entries;
  for (void* e : raw) entries.emplace_back(static_cast<ZOVPrtThreadAnalysisEntry*>(e));
  ASSERT_EQ(size_t(1 + copies), entries.size());
  EXPECT_EQ(bodies, BodiesIn(part.Factory()));
  std::vector<std::pair<double, double>> axes;
  for (const auto& entry : entries) {
    EXPECT_EQ(1, entry->type);
    EXPECT_NEAR(6.0, entry->diameter, 1e-9);
    ASSERT_EQ(1u, entry->text->GetArrows().size());
    EXPECT_EQ("6mmx12mmx1mm", entry->text->GetArrows()[0].text);
    EXPECT_FALSE(entry->geometry->GetEdges().empty());
    EXPECT_NEAR(Length(*entries[0]->geometry), Length(*entry->geometry), 1e-6);
    // The drawn circles are centred on the copy's axis.
    const ZOVMathPoint c = entry->geometry->GetEdges()[0].centre;
    axes.emplace_back(c.GetX(), c.GetY());
    EXPECT_NEAR(3.0, Distance(entry->text->GetArrows()[0].point, c.GetX(), c.GetY()), 1e-5);
  }
  std::sort(axes.begin(), axes.end());
  const std::vector<std::pair<double, double>> expected = {{5, 5}, {5, 20}, {20, 5}, {20, 20}, {35, 5}, {35, 20}};
  ASSERT_EQ(expected.size(), axes.size());
  for (size_t i = 0; i < axes.size(); ++i) {
    EXPECT_NEAR(expected[i].first, axes[i].first, 1e-6);
    EXPECT_NEAR(expected[i].second, axes[i].second, 1e-6);
  }
}

}  // namespace
