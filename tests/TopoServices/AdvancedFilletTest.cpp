// The advanced fillet operator: ribbons at their own radii in one run, settings it records but
// cannot honour, and its errors.
#include <algorithm>

#include "TopoTestTools.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVTopSkin.h"
#include "ZOVVebbDynAdvancedFillet.h"

using namespace topotest;

namespace {
const double kPi = 3.14159265358979323846;
// Section area a round of radius r takes off a square edge: the r by r square less its quarter
// disc. A(2) = 4 * 0.2146 = 0.858, so rounding a whole 10 mm edge at 2 mm removes about 8.58 mm3.
double A(double r) { return r * r * (1 - kPi / 4); }

// A 10 mm cube, an operator on it journaling into its own list, and ribbons of its edges.
struct Ribbons {
  // Members are initialised in the order they are declared: the operator takes the factory, the
  // address of td and the box, and td takes the address of the journal, so these have to stay
  // above op.
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  ZOVRoxJournalList journal;
  ZOVTopData td{nullptr, &journal};
  std::unique_ptr<ZOVIVebbDynAdvancedFillet> op{ZOVVebbCreateDynAdvancedFillet(f, &td, box)};
  // The operator and the ribbons are handed raw pointers. Holding each object by unique_ptr keeps
  // its address fixed when a later Add makes the vector grow.
  std::vector<std::unique_ptr<ZOVDynFilletRadius>> radii;
  std::vector<std::unique_ptr<ZOVDynEdgeFilletRibbon>> ribbons;
  // A ribbon of the edges nearest the points, given to the operator.
  ZOVDynEdgeFilletRibbon* Add(const std::vector<std::vector<double>>& iPoints, double iRadius) {
    ZOVListPtrZOVCell edges;
    // Just the first three values are read, so a caller may pass a point with its radius as a
    // fourth value.
    for (const auto& p : iPoints) edges.Append(EdgeNear(box, p[0], p[1], p[2]));
    radii.emplace_back(new ZOVDynFilletRadius(iRadius));
    ribbons.emplace_back(new ZOVDynEdgeFilletRibbon(edges, radii.back().get()));
    op->AppendRibbon(ribbons.back().get());
    // The ribbon stays owned by this struct; the caller may change its settings until Run but must
    // not delete it.
    return ribbons.back().get();
  }
};
}  // namespace

TEST(AdvancedFillet, RibbonsRoundAtTheirOwnRadiiInOneRun) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> edges;  // a point near each edge, and the ribbon's radius
    // Expected volume from the 1000 mm3 cube. Three rounds at a corner each run 8 mm outside a 2
    // mm corner cube, hence 24 * A(2); that cube keeps an eighth of a ball, 8 * pi / 6, and so
    // loses 8 * (1 - pi / 6) = 3.81. The total is about 975.59.
    double volume;
    // Six cube faces plus one per round, and one more for the ball patch where three rounds meet:
    // 6 + 3 + 1 = 10. An edge given twice at one radius is rounded once, so it still gives 7.
    int faces;
  };
  const Case cases[] = {
      {"one edge", {{10, 5, 10, 2}}, 1000 - 10 * A(2), 7},
      {"two ribbons, two radii", {{10, 5, 10, 2}, {0, 5, 0, 3}}, 1000 - 10 * A(2) - 10 * A(3), 8},
      {"three edges at a corner", {{10, 5, 10, 2}, {5, 10, 10, 2}, {10, 10, 5, 2}},
       1000 - 24 * A(2) - 8 * (1 - kPi / 6), 10},
      {"an edge in two ribbons at one radius", {{10, 5, 10, 2}, {10, 5, 10, 2}}, 1000 - 10 * A(2), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ribbons r;
    ASSERT_NE(r.op, nullptr);
    // One ribbon per entry, even for edges that share a corner, so the corner patch has to come
    // from ribbons working together in a single run.
    for (const auto& e : c.edges) r.Add({e}, e[3]);
    r.op->Run();
    ZOVBody* result = r.op->GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(c.volume, Volume(result), 1e-4);
    EXPECT_EQ(c.faces, NbFaces(result));
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(result));
    EXPECT_FALSE(r.op->HasUnhonouredOptions());
  }
}

TEST(AdvancedFillet, SettingsItCannotHonourAreListedAndTheRoundStays) {
  Ribbons r;
  ZOVIVebbDynAdvancedFillet* op = r.op.get();
  ZOVDynEdgeFilletRibbon* ribbon = r.Add({{10, 5, 10}}, 2);
  // Every setting goes in before Run, since the list of unhonoured options is read from the
  // operator after it.
  ribbon->SetPropagation(0);
  ribbon->SetConicParameter(0.3);
  ZOVListPtrZOVCell keep;
  keep.Append(EdgeNear(r.box, 0, 5, 10));
  ribbon->SetKeepEdges(keep);
  ribbon->SetFilletTool(1);
  op->SetZeroSetbackActivation(true);
  op->SetContinuityLevel(1, 0.0);
  op->SetFilletLongPropagation();
  op->Run();
  // Every setting reads back; the unhonoured ones are listed.
  EXPECT_EQ(0, ribbon->GetPropagation());
  // Exact comparison of doubles holds here because the value is stored and returned with no
  // arithmetic on it.
  EXPECT_EQ(0.3, ribbon->GetConicParameter());
  EXPECT_TRUE(op->GetZeroSetbackActivation());
  EXPECT_EQ(1, op->GetContinuityLevel());
  EXPECT_EQ(1, op->IsFilletLongPropagation());
  std::vector<std::string> listed;
  for (const ZOVUnicodeString& u : op->GetUnhonouredOptions()) listed.push_back(u.str());
  // The count guards against extra entries, which the word search below would let through.
  EXPECT_EQ(6u, listed.size());
  for (const char* word : {"Propagation=0", "KeepEdges", "ConicParameter", "ZeroSetback", "ContinuityLevel", "Spine"}) {
    bool found = false;
    // Matching a part of the text leaves the order of the entries and the rest of their wording
    // free.
    for (const std::string& l : listed) found |= l.find(word) != std::string::npos;
    EXPECT_TRUE(found) << word;
  }
  // The volume is that of a plain 2 mm round, about 991.42, so the conic parameter of 0.3 has not
  // shaped the section.
  EXPECT_NEAR(1000 - 10 * A(2), Volume(op->GetResult()), 1e-4);
}

// The ribbon's typed options: each reads back, and those the modeller has no counterpart for are
// listed while the round is made.
TEST(AdvancedFillet, TypedRibbonOptionsReadBackAndTheUnhonouredAreListed) {
  struct Case {
    const char* name;
    // Plain function pointers, which the lambdas in the table convert to only as long as they
    // capture nothing.
    void (*set)(ZOVDynEdgeFilletRibbon&);
    // Brings each option to an int so one column can hold the expected value. The two section
    // cases compare the conic parameter themselves and answer 1 on a match; the circular one
    // expects 0.0 although 0.4 was passed, as that section type drops the parameter.
    int (*read)(const ZOVDynEdgeFilletRibbon&);
    int value;
    const char* listed;  // "" for none
  };
  const Case cases[] = {
      {"segmentation trimming the supports", [](ZOVDynEdgeFilletRibbon& r) { r.SetSegmentationMode(ZOVDynTrimSupportSegmentation, 0); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetSegmentationMode(); }, 2, "SegmentationMode"},
      {"no segmentation", [](ZOVDynEdgeFilletRibbon& r) { r.SetSegmentationMode(ZOVDynNoSegmentation, 0); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetSegmentationMode(); }, 0, ""},
      {"relimitation 1", [](ZOVDynEdgeFilletRibbon& r) { r.SetRelimitationMode(ZOVDynRelimitation1, 0); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetRelimitationMode(); }, 1, "RelimitationMode"},
      {"maximum option 3", [](ZOVDynEdgeFilletRibbon& r) { r.SetMaxOption(ZOVDynMaxRelimitation3, 0); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetMaxOption(); }, 3, "MaxOption"},
      {"no maximum option", [](ZOVDynEdgeFilletRibbon& r) { r.SetMaxOption(ZOVDynMaxRelimitationNone, 0); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetMaxOption(); }, 0, ""},
      {"chordal radius", [](ZOVDynEdgeFilletRibbon& r) { r.SetFilletRadiusType(ZOVFilletChordLength); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetFilletRadiusType(); }, 1, ""},
      {"conic section", [](ZOVDynEdgeFilletRibbon& r) { r.SetFilletSectionType(ZOVFilletConicSection, 0.4); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetConicParameter() == 0.4 ? 1 : 0; }, 1, "ConicParameter"},
      {"circular section", [](ZOVDynEdgeFilletRibbon& r) { r.SetFilletSectionType(ZOVFilletCircularSection, 0.4); },
       [](const ZOVDynEdgeFilletRibbon& r) { return r.GetConicParameter() == 0.0 ? 1 : 0; }, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new operator and ribbon for each case, so an option set in one cannot show up in the list
    // of the next.
    Ribbons r;
    ZOVDynEdgeFilletRibbon* ribbon = r.Add({{10, 5, 10}}, 2);
    c.set(*ribbon);
    EXPECT_EQ(c.value, c.read(*ribbon));
    r.op->Run();
    ASSERT_NE(nullptr, r.op->GetResult());
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r.op->GetResult()));
    std::vector<std::string> listed;
    for (const ZOVUnicodeString& u : r.op->GetUnhonouredOptions()) listed.push_back(u.str());
    if (*c.listed) {
      // Exactly one entry: the option under test and nothing else. It has to be an ASSERT because
      // the next line reads listed[0].
      ASSERT_EQ(1u, listed.size());
      EXPECT_NE(std::string::npos, listed[0].find(c.listed));
    } else {
      EXPECT_TRUE(listed.empty());
    }
  }
}

TEST(AdvancedFillet, RefusedInputsAndContours) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> edges;
    // A ribbon of radius 0 ends in the same error as no ribbon at all. The same edge given twice
    // is refused only when the radii differ, here 2 and 3; at equal radii it is rounded.
    const char* error;
    long id;
  };
  const Case cases[] = {
      {"no ribbon", {}, "TopOpInFilletNoRibbon", 6103},
      {"a radius of 0", {{10, 5, 10, 0}}, "TopOpInFilletNoRibbon", 6103},
      {"an edge at two radii", {{10, 5, 10, 2}, {10, 5, 10, 3}}, "TopOpInFilletEdgeTwoRadii", 6102},
      {"a radius larger than the faces", {{10, 5, 10, 11}}, "TopOpInFilletNotMade", 6101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ribbons r;
    for (const auto& e : c.edges) r.Add({e}, e[3]);
    try {
      r.op->Run();
      // Reached only if Run returns normally; without it a case that raises no error would skip
      // the checks in the handler and go unnoticed.
      ADD_FAILURE() << "no error";
    } catch (ZOVTopOpInError* e) {
      EXPECT_STREQ(c.error, e->GetMsgId());
      EXPECT_EQ(c.id, e->GetId());
      // Only the round that could not be made is asked for a location, which must hold one cell.
      // The diagnosis list counts from 1.
      if (c.id == 6101) {
        ZOVListPtrZOVCell where;
        (*e->GetDiagnosisList())[1]->GetLocation(where);
        EXPECT_EQ(1, where.Size());
      }
      // Flush is the last use of the error, so its name, number and diagnosis are all read before
      // it.
      e->Flush();
    }
    // A refused run leaves neither a result nor a journal entry behind.
    EXPECT_EQ(nullptr, r.op->GetResult());
    EXPECT_EQ(0, r.journal.GetNbEntries());
  }
}

TEST(AdvancedFillet, CornerSetbacksAreRecordedAndTheModellerBlendsTheCorner) {
  Ribbons r;
  for (const std::vector<double>& e : std::vector<std::vector<double>>{{10, 5, 10}, {5, 10, 10}, {10, 10, 5}})
    r.Add({e}, 2);
  // Built without a vertex: the corner is described only by the setbacks added to it, one per
  // ribbon edge.
  ZOVDynFilletBlendVertex corner(nullptr);
  for (ZOVDynEdgeFilletRibbon* ribbon : {r.ribbons[0].get(), r.ribbons[1].get(), r.ribbons[2].get()})
    corner.AddSetback(ribbon->GetSupport()[1], 3.0);
  ZOVListPtrZOVDynFilletBlendVertex corners;
  corners.Append(&corner);
  // The list holds a pointer to the local corner, which therefore has to outlive Run and the reads
  // after it.
  r.op->SetBlendVertices(corners);
  ASSERT_EQ(1, r.op->GetBlendVertices().Size());
  EXPECT_EQ(3u, r.op->GetBlendVertices()[1]->GetSetbacks().size());
  r.op->Run();
  ASSERT_EQ(1, r.op->GetUnhonouredOptions().Size());
  EXPECT_NE(std::string::npos, std::string(r.op->GetUnhonouredOptions()[1].str()).find("BlendVertices=1"));
  ZOVBody* result = r.op->GetResult();
  ASSERT_NE(result, nullptr);
  // The same volume and face count as three 2 mm rounds with no setbacks, so the 3 mm requests
  // left the shape alone and appear only in the list.
  EXPECT_NEAR(1000 - 24 * A(2) - 8 * (1 - kPi / 6), Volume(result), 1e-4);
  EXPECT_EQ(10, NbFaces(result));
}

TEST(AdvancedFillet, ACornerTheModellerCannotBlendIsLocatedThere) {
  // Two rounds of one face whose radii add up past its width: the corners at y = 10 fail.
  Ribbons r;
  // Both edges bound the face x = 0, which is 10 mm wide, while the radii need 6 + 5 = 11 mm.
  r.Add({{0, 0, 5}}, 6);
  r.Add({{0, 10, 5}}, 5);
  try {
    r.op->Run();
    ADD_FAILURE() << "no error";
  } catch (ZOVTopOpInError* e) {
    EXPECT_EQ(6131, e->GetId());
    EXPECT_STREQ("TopOpInVertexBlendSurfaceCreation", e->GetMsgId());
    ASSERT_EQ(1, e->GetDiagnosisList()->Size());
    const ZOVRoxDiagnosis* d = (*e->GetDiagnosisList())[1];
    EXPECT_STREQ("TopOpInVertexBlendSurfaceCreation_ERR_6131", d->GetName());
    ZOVListPtrZOVBody bodies;
    ZOVListPtrZOVCell vertices;
    // The type of the list passed picks what is returned: bodies marking the places, then the
    // cells of the input at those places.
    d->GetLocation(bodies);
    d->GetLocation(vertices);
    ASSERT_EQ(2, bodies.Size());
    ASSERT_EQ(2, vertices.Size());
    std::vector<double> zs;
    for (int i = 1; i <= 2; ++i) {
      // Each body is a lone point, with its single cell in dimension 0.
      ASSERT_EQ(1, bodies[i]->GetNbCells(0));
      ZOVVertex* point = dynamic_cast<ZOVVertex*>(bodies[i]->GetCell(0, 1));
      auto* vertex = dynamic_cast<ZOVVertex*>(vertices[i]);
      ASSERT_NE(nullptr, point);
      ASSERT_NE(nullptr, vertex);
      // The vertex must be the input box's own cell, so that a caller can find the failing corner
      // in the body it supplied.
      EXPECT_TRUE(r.box->ContainsCell(vertex));
      EXPECT_LT(point->GetMathPoint().DistanceTo(vertex->GetMathPoint()), 1e-7);
      EXPECT_NEAR(0.0, point->GetMathPoint().GetX(), 1e-7);
      EXPECT_NEAR(10.0, point->GetMathPoint().GetY(), 1e-7);
      zs.push_back(point->GetMathPoint().GetZ());
    }
    // The two corners may be reported in either order; sorting their heights lets them be compared
    // with 0 and 10.
    std::sort(zs.begin(), zs.end());
    EXPECT_NEAR(0.0, zs[0], 1e-7);
    EXPECT_NEAR(10.0, zs[1], 1e-7);
    e->Flush();
  }
  EXPECT_EQ(nullptr, r.op->GetResult());
}

// A surface is filleted as a surface: an open box (its top face left out) rounds an upright edge and
// stays an open shell.
TEST(AdvancedFillet, AnEdgeOfASurfaceIsRoundedAndTheSurfaceStaysOpen) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  ZOVListPtrZOVCell walls;
  for (int i = 1; i <= box->GetNbCells(2); ++i) {
    ZOVCell* face = box->GetCell(2, i);
    // Leaves out the top by comparing cell pointers; the five remaining walls give 5 * 100 = 500
    // mm2.
    if (face != FaceNear(box, 5, 5, 10)) walls.Append(face);
  }
  ZOVBody* open = RunAndTake(ZOVCreateTopSkin(f, nullptr, walls));
  ASSERT_NE(open, nullptr);
  ASSERT_EQ(5, NbFaces(open));
  const double before = ZOVDynMassProperties3D(open).GetWetArea();
  EXPECT_NEAR(500.0, before, 1e-6);
  struct Case {
    const char* name;
    std::vector<std::vector<double>> edges;
    // The two areas differ by the faces met at the ends. The upright edge ends at the bottom face
    // and at the open top, so A(2) is lost once: 500 - 40 + 31.42 - 0.86 = 490.56. The bottom edge
    // ends at two walls and loses it twice: 489.70.
    double area;
    int faces;
  };
  // Each round of radius r along 10 mm takes two 10 x r strips and adds a quarter cylinder; at the
  // faces at its ends each lose r * r (1 - pi / 4).
  const Case cases[] = {
      {"an upright edge", {{10, 10, 5}}, 500 - 40 + 10 * kPi - A(2), 6},
      {"a bottom edge", {{5, 0, 0}}, 500 - 40 + 10 * kPi - 2 * A(2), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    // Both cases start from the same open body and expect areas counted from its 500 mm2, so a run
    // must leave its input unrounded.
    std::unique_ptr<ZOVIVebbDynAdvancedFillet> op(ZOVVebbCreateDynAdvancedFillet(f, &td, open));
    ASSERT_NE(op, nullptr);
    ZOVListPtrZOVCell edges;
    for (const auto& p : c.edges) edges.Append(EdgeNear(open, p[0], p[1], p[2]));
    ZOVDynFilletRadius radius(2.0);
    ZOVDynEdgeFilletRibbon ribbon(edges, &radius);
    op->AppendRibbon(&ribbon);
    op->Run();
    ZOVBody* result = op->GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(c.faces, NbFaces(result));
    // No cell of dimension 3: the result has not been closed into a solid.
    EXPECT_EQ(0, result->GetNbCells(3));
    EXPECT_NEAR(c.area, ZOVDynMassProperties3D(result).GetWetArea(), 1e-3);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(result));
  }
}
