// Naming of results and B-rep references that survive rebuilds: real prisms built through the
// procedural report and rebuilt by the update engine.
#include <algorithm>

#include "NamingFixture.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVProcReport.h"
#include "ZOVIShapeFeatureBody.h"

using namespace naming;

namespace {

const double kTol = 1e-6;

void ExpectBox(const ZOVMathBox& b, double x0, double x1, double y0, double y1, double z0, double z1) {
  double a, b1, c, d, e, f;
  b.GetLimits(a, b1, c, d, e, f);
  EXPECT_NEAR(x0, a, kTol);
  EXPECT_NEAR(x1, b1, kTol);
  EXPECT_NEAR(y0, c, kTol);
  EXPECT_NEAR(y1, d, kTol);
  EXPECT_NEAR(z0, e, kTol);
  EXPECT_NEAR(z1, f, kTol);
}

std::multiset<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

int Loops(const ZOVISpecObject_var& iFace, const ZOVISpecObject_var& iContext) {
  ZOVIMfRsur_var face(static_cast<ZOVBaseUnknown*>(iFace.get()));
  ZOVListPtrZOVFace faces;
  if (!face || FAILED(face->GetFaces(iContext, faces)) || faces.Size() != 1) return -1;
  int n = faces[1]->GetNbDomains();
  for (ZOVFace* f : faces) f->Release();
  return n;
}

std::string CellName(const ZOVISpecObject_var& iReference) {
  return ZOVIMfBRep_var(static_cast<ZOVBaseUnknown*>(iReference.get()))->GetCellName().str();
}

}  // namespace

// Both journal treatments: the operator's journal as it is, and as the library's prism leaves it
// (edge items switched off, caps without construction objects), where edges are named by their faces.
class PrismNaming : public NamingFixture, public ::testing::WithParamInterface<int> {
 protected:
  ZOVISpecObject_var Pad(double iLength = 5) {
    ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, iLength);
    SetInt(pad, "Clean", GetParam());
    EXPECT_EQ(0, pad->Update(NULL_var));
    return pad;
  }
};

INSTANTIATE_TEST_SUITE_P(Journals, PrismNaming, ::testing::Values(0, 1));

TEST_P(PrismNaming, TopFaceAndSideEdgeFollowTheLengthChange) {
  ZOVISpecObject_var pad = Pad(5);
  ZOVISpecObject_var top = Select(pad, 5, 10, 6, 2);
  ZOVISpecObject_var side = Select(pad, 10, 0, 2.5, 1);
  ZOVISpecObject_var corner = Select(pad, 10, 20, 5, 0);
  ASSERT_TRUE(top != NULL_var && side != NULL_var && corner != NULL_var);
  EXPECT_TRUE(ZOVIMfRsur_var(static_cast<ZOVBaseUnknown*>(top.get())) != NULL_var);
  EXPECT_TRUE(ZOVIMfRedge_var(static_cast<ZOVBaseUnknown*>(side.get())) != NULL_var);
  EXPECT_TRUE(ZOVIMfFvertex_var(static_cast<ZOVBaseUnknown*>(corner.get())) != NULL_var);
  std::vector<std::string> before[3];
  for (int d = 0; d < 3; ++d) before[d] = Names(pad, d);

  Set(pad, "Length", 8);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ASSERT_NEAR(8, Result(pad)->GetBoundingBox().GetHigh().GetZ(), kTol);

  std::vector<ZOVMathBox> faces = Decode(top, NULL_var);
  ASSERT_EQ(1u, faces.size());
  ExpectBox(faces[0], 0, 10, 0, 20, 8, 8);
  std::vector<ZOVMathBox> edges = Decode(side, NULL_var);
  ASSERT_EQ(1u, edges.size());
  ExpectBox(edges[0], 10, 10, 0, 0, 0, 8);
  std::vector<ZOVMathBox> vertices = Decode(corner, NULL_var);
  ASSERT_EQ(1u, vertices.size());
  ExpectBox(vertices[0], 10, 10, 20, 20, 8, 8);
  // The same topology gets the same names whatever the length.
  for (int d = 0; d < 3; ++d) EXPECT_EQ(AsSet(before[d]), AsSet(Names(pad, d))) << "dimension " << d;
}

TEST_P(PrismNaming, EveryCellOfABoxHasItsOwnStableName) {
  ZOVISpecObject_var pad = Pad();
  const int counts[3] = {8, 12, 6};
  for (int d = 0; d < 3; ++d) {
    std::vector<std::string> names = Names(pad, d);
    ASSERT_EQ((size_t)counts[d], names.size()) << "dimension " << d;
    EXPECT_EQ(names.size(), std::set<std::string>(names.begin(), names.end()).size()) << "dimension " << d;
    for (const std::string& n : names) EXPECT_EQ(std::string::npos, n.find("?T")) << n;  // nothing by tag
  }
}

TEST_P(PrismNaming, PocketThroughTheTopKeepsTheTopFace) {
  ZOVISpecObject_var pad = Pad();
  ZOVISpecObject_var pocket = Solid("Pocket", 3, 5, 7, 15, 2, 100, 3);
  SetInt(pocket, "Clean", GetParam());
  ASSERT_EQ(0, pocket->Update(NULL_var));
  ZOVISpecObject_var top = Select(pad, 5, 10, 6, 2);
  ZOVISpecObject_var holed = Select(pocket, 1, 1, 6, 2);  // the top face as the pocket left it
  ASSERT_TRUE(top != NULL_var && holed != NULL_var);
  EXPECT_EQ(2, Loops(holed, NULL_var));
  // The pocket's top face is the pad's top face with a modification mark.
  EXPECT_EQ(ZOVMfNaming::Identity(CellName(top)), ZOVMfNaming::Identity(CellName(holed)));
  EXPECT_NE(std::string::npos, CellName(holed).find("~m#"));

  Set(pad, "Length", 8);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  for (const ZOVISpecObject_var& ref : {top, holed}) {
    std::vector<ZOVMathBox> inPocket = Decode(ref, pocket);
    ASSERT_EQ(1u, inPocket.size());
    ExpectBox(inPocket[0], 0, 10, 0, 20, 8, 8);
    EXPECT_EQ(2, Loops(ref, pocket));
  }
  std::vector<ZOVMathBox> inPad = Decode(top, NULL_var);
  ASSERT_EQ(1u, inPad.size());
  ExpectBox(inPad[0], 0, 10, 0, 20, 8, 8);
  EXPECT_EQ(1, Loops(top, NULL_var));
}

TEST_P(PrismNaming, FaceSplitInTwoDecodesToBothPieces) {
  ZOVISpecObject_var pad = Pad();
  ZOVISpecObject_var top = Select(pad, 5, 10, 6, 2);
  ZOVISpecObject_var slot = Solid("Slot", -1, 8, 11, 12, 3, 100, 3);
  ASSERT_EQ(0, slot->Update(NULL_var));
  std::vector<ZOVMathBox> pieces = Decode(top, slot);
  ASSERT_EQ(2u, pieces.size());
  std::sort(pieces.begin(), pieces.end(),
            [](const ZOVMathBox& a, const ZOVMathBox& b) { return a.GetLow().GetY() < b.GetLow().GetY(); });
  ExpectBox(pieces[0], 0, 10, 0, 8, 5, 5);
  ExpectBox(pieces[1], 0, 10, 12, 20, 5, 5);
}

TEST_P(PrismNaming, CellThatNoLongerExistsReportsBroken) {
  ZOVISpecObject_var pad = Pad();
  ZOVISpecObject_var side = Select(pad, 10, 0, 2.5, 1);
  ZOVISpecObject_var left = Select(pad, -1, 10, 2.5, 2);
  // A pocket through the corner removes the corner edge from the part; the pad still has it.
  ZOVISpecObject_var corner = Solid("Corner", 8, -2, 12, 2, -1, 100, 3);
  ASSERT_EQ(0, corner->Update(NULL_var));
  ZOVIMfBRep_var ref(static_cast<ZOVBaseUnknown*>(side.get()));
  int status = -1;
  EXPECT_TRUE(Decode(side, corner, &status).empty());
  EXPECT_EQ(MfBRepBroken, status);
  EXPECT_EQ(0, ref->IsValid(corner));
  bool thrown = false;
  ZOVTry { delete ref->GetCells(corner); }
  ZOVCatch(ZOVReportInternalError, e) {
    thrown = true;
    EXPECT_STREQ("MfBRepBroken", e->GetNLSMessageId());
    EXPECT_NE(std::string::npos, e->GetNLSMessage().str().find("broken")) << e->GetNLSMessage().str();
    e->Flush();
  }
  ZOVEndTry;
  EXPECT_TRUE(thrown);
  EXPECT_EQ(MfBRepValid, ref->GetStatus(NULL_var));
  // A profile that loses its fourth side loses the face swept from it.
  SetInt(pad, "Sides", 3);
  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_TRUE(Decode(left, NULL_var, &status).empty());
  EXPECT_EQ(MfBRepBroken, status);
}

TEST_F(NamingFixture, FailedRebuildLeavesThePreviousResultDecodable) {
  ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVISpecObject_var top = Select(pad, 5, 10, 6, 2);
  Set(pad, "Length", -1);  // an empty prism: the operator refuses it
  bool failed = false;
  ZOVTry { pad->Update(NULL_var); }
  ZOVCatch(ZOVError, e) {
    failed = true;
    e->Flush();
  }
  ZOVEndTry;
  ASSERT_TRUE(failed);
  std::vector<ZOVMathBox> faces = Decode(top, NULL_var);
  ASSERT_EQ(1u, faces.size());
  ExpectBox(faces[0], 0, 10, 0, 20, 5, 5);
  Set(pad, "Length", 8);
  ASSERT_EQ(0, pad->Update(NULL_var));
  faces = Decode(top, NULL_var);
  ASSERT_EQ(1u, faces.size());
  ExpectBox(faces[0], 0, 10, 0, 20, 8, 8);
}

TEST_F(NamingFixture, ResultInNamesItsCellsWithoutBeingListed) {
  ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, 5);
  ZOVISpecObject_var pocket = Solid("Pocket", 3, 5, 7, 15, 2, 100, 3);
  SetInt(pocket, "ListIn", 0);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  ZOVISpecObject_var top = Select(pad, 5, 10, 6, 2);
  ZOVISpecObject_var side = Select(pad, 10, 0, 2.5, 1);
  EXPECT_EQ(2, Loops(top, pocket));
  ASSERT_EQ(1u, Decode(side, pocket).size());
  // The lateral faces the pocket left alone carry the pad's names unchanged.
  std::vector<std::string> padFaces = Names(pad, 2), pocketFaces = Names(pocket, 2);
  int kept = 0;
  for (const std::string& n : padFaces) kept += std::count(pocketFaces.begin(), pocketFaces.end(), n);
  EXPECT_EQ(5, kept);  // all but the top face, which the pocket modified
}

TEST_F(NamingFixture, DeactivatedFeatureCarriesResultInWithItsNames) {
  ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, 5);
  ZOVISpecObject_var pocket = Solid("Pocket", 3, 5, 7, 15, 2, 100, 3);
  SetInt(pocket, "Active", 0);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  ZOVISpecObject_var top = Select(pad, 5, 10, 6, 2);
  EXPECT_TRUE(Result(pocket) == Result(pad));
  EXPECT_EQ(1, Loops(top, pocket));
  EXPECT_EQ(Names(pad, 2), Names(pocket, 2));
  SetInt(pocket, "Active", 1);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  EXPECT_EQ(2, Loops(top, pocket));
}

TEST_F(NamingFixture, EdgeReferenceListsTheFacesOnEachSide) {
  ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVIMfBRep_var edge(static_cast<ZOVBaseUnknown*>(Select(pad, 5, -1, 6, 1).get()));  // top edge at y = 0
  ASSERT_TRUE(edge != NULL_var);
  std::vector<ZOVCell*> sides[3];
  for (int option = 0; option < 3; ++option) {
    ZOVListPtrZOVCell* faces = edge->GetCellsByOption(option);
    for (ZOVCell* f : *faces) sides[option].push_back(f);
    delete faces;
  }
  EXPECT_EQ(2u, sides[0].size());
  ASSERT_EQ(1u, sides[1].size());
  ASSERT_EQ(1u, sides[2].size());
  EXPECT_FALSE(sides[1][0]->IsSameCell(sides[2][0]));
  for (int option = 0; option < 3; ++option)
    for (ZOVCell* f : sides[option]) f->Release();
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  ZOVIMfRedge_var redge(static_cast<ZOVBaseUnknown*>(edge.get()));
  ASSERT_EQ(S_OK, redge->GetEdges(NULL_var, edges, &orientations));
  ASSERT_EQ(1, edges.Size());
  EXPECT_NEAR(10, edges[1]->GetLength(), kTol);
  EXPECT_EQ(1, orientations.Size());
  edges[1]->Release();
}

TEST_F(NamingFixture, FeaturizeMakesReferencesThatCompareBySelection) {
  ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVCell* topFace = ZOVMfFindNearestCell(Result(pad), ZOVMathPoint(5, 10, 6), 2);
  ASSERT_TRUE(topFace != nullptr);
  ZOVIBRepAccess_var access = ZOVBRepDecode(topFace, pad);
  ASSERT_TRUE(access != NULL_var);
  EXPECT_EQ(2, access->GetDimension());
  ZOVIFeaturize_var featurize(static_cast<ZOVBaseUnknown*>(access.get()));
  ZOVISpecObject_var a = featurize->Featurize(NULL_var, MfFeaturizeNone);
  EXPECT_TRUE(featurize->GetBRepFeature() == a);
  ZOVISpecObject_var b = ZOVIFeaturize_var(static_cast<ZOVBaseUnknown*>(a.get()))->Featurize(NULL_var, MfDuplicateFeature);
  ZOVISpecObject_var same = ZOVIFeaturize_var(static_cast<ZOVBaseUnknown*>(a.get()))->Featurize(NULL_var, 0);
  ZOVISpecObject_var other = Select(pad, 5, 10, -1, 2);  // bottom face
  ASSERT_TRUE(b != NULL_var && other != NULL_var);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(same == a);
  ZOVIMfBRep_var ra(static_cast<ZOVBaseUnknown*>(a.get()));
  EXPECT_EQ(1, ra->IsSameAs(b));
  EXPECT_EQ(0, ra->IsSameAs(other));
  EXPECT_TRUE(ra->GetSelectingFeature() == pad);
  EXPECT_EQ(MfBRepKindRsur, ra->GetBRepKind());
  // Functional kinds on request.
  ZOVISpecObject_var fsur = featurize->Featurize(NULL_var, MfFunctionalBRep);
  EXPECT_TRUE(ZOVIMfFsur_var(static_cast<ZOVBaseUnknown*>(fsur.get())) != NULL_var);
  EXPECT_TRUE(ZOVIMfRsur_var(static_cast<ZOVBaseUnknown*>(fsur.get())) == NULL_var);
}

TEST_F(NamingFixture, DecodingRefusesWhatIsNotANamedCellOfTheFeature) {
  ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, 5);
  ZOVISpecObject_var unbuilt = Solid("Unbuilt", 0, 0, 1, 1, 0, 1);
  ZOVISpecObject_var unnamed = Solid("Unnamed", 0, 0, 1, 1, 0, 1);
  ASSERT_EQ(0, pad->Update(NULL_var));
  // A result set without a report: its cells have no names.
  ZOVIShapeFeatureBodyPro_var(static_cast<ZOVBaseUnknown*>(unnamed.get()))
      ->SetBodyOUT(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(Result(pad))));
  ZOVBody* foreign = nullptr;
  {
    ZOVListPtrZOVCurve curves;
    curves.Append(_factory->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(1, 0, 0)));
    std::unique_ptr<ZOVTopWire> op(ZOVCreateTopWire(_factory, nullptr, curves));
    op->Run();
    foreign = op->GetResult();
  }
  struct Case {
    ZOVCell* cell;
    ZOVBaseUnknown* feature;
    const char* key;
  } cases[] = {
      {foreign->GetCell(1, 1), pad, "MfCellNotInResult"},
      {Result(pad)->GetCell(2, 1), nullptr, "MfBRepNoFeature"},
      {nullptr, pad, "MfBRepNoFeature"},
      {Result(pad)->GetCell(2, 1), unbuilt, "MfBRepNoResult"},
      {Result(pad)->GetCell(2, 1), unnamed, "MfBRepNotNamed"},
  };
  for (const Case& c : cases) {
    const char* caught = nullptr;
    ZOVTry { ZOVBRepDecode(c.cell, c.feature); }
    ZOVCatch(ZOVReportInternalError, e) {
      caught = e->GetNLSMessageId();
      EXPECT_STREQ(c.key, caught);
      e->Flush();
    }
    ZOVEndTry;
    EXPECT_TRUE(caught != nullptr) << c.key;
  }
  EXPECT_TRUE(ZOVMfCreateBRep(pad, foreign->GetCell(1, 1)) == NULL_var);
  // The container form finds the feature holding the body.
  ZOVIBRepAccess_var access = ZOVBRepDecode(_cont, Result(pad)->GetCell(2, 1), Result(pad));
  ASSERT_TRUE(access != NULL_var);
  EXPECT_TRUE(access->GetFeature() == pad);
}

TEST_F(NamingFixture, BuildServicesRefuseBadInputAndKeepTheResult) {
  ZOVISpecObject_var pad = Solid("Pad", 0, 0, 10, 20, 0, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVBody* before = Result(pad);
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(before)));
  EXPECT_EQ(E_INVALIDARG, ZOVPrtGeneralBuildServices::CreateProcReport(pad, objects, keys));
  ZOVIMfProcReport_var report(static_cast<ZOVBaseUnknown*>(pad.get()));
  EXPECT_EQ(0, report->HasProcReport());
  EXPECT_TRUE(report->GetProcReport() == nullptr);
  EXPECT_EQ(E_INVALIDARG, ZOVPrtGeneralBuildServices::StoreProcReport(pad, nullptr));
  EXPECT_EQ(E_INVALIDARG, ZOVPrtGeneralBuildServices::StoreProcReport(nullptr, before));
  EXPECT_EQ(E_INVALIDARG, ZOVPrtGeneralBuildServices::DeleteScope(nullptr));
  EXPECT_TRUE(Result(pad) == before);
  EXPECT_EQ(6u, Names(pad, 2).size());
  // A report kept while the build goes on, then dropped.
  keys.Append(MfKeyNone);
  ASSERT_EQ(S_OK, ZOVPrtGeneralBuildServices::CreateProcReport(pad, objects, keys));
  EXPECT_EQ(1, report->HasProcReport());
  EXPECT_TRUE(report->GetJournal() != nullptr);
  // The topological report declares the operator kind until the next report is created.
  ZOVProcReport* procReport = report->GetProcReport();
  ASSERT_TRUE(procReport != nullptr);
  ZOVTopReport* top = procReport->GetTopReport();
  ASSERT_TRUE(top != nullptr);
  EXPECT_EQ(0, top->HasOperatorType());
  top->SetOperatorType(-1, 2);
  EXPECT_EQ(0, top->HasOperatorType());
  top->SetOperatorType(23, 5);
  EXPECT_EQ(1, top->HasOperatorType());
  EXPECT_EQ(23, top->GetOperatorFamily());
  EXPECT_EQ(5, top->GetOperatorVariant());
  ZOVListValZOVBaseUnknown_var inputs;
  ZOVListValZOVUnicodeString inputKeys;
  ASSERT_EQ(S_OK, report->GetReportInputs(inputs, inputKeys));
  EXPECT_EQ(1, inputs.Size());
  EXPECT_EQ(ZOVUnicodeString(MfKeyNone), inputKeys[1]);
  EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::DeleteScopeAndProcReport(pad, -1));
  EXPECT_EQ(0, report->HasProcReport());
  EXPECT_TRUE(report->GetJournal() == nullptr);
  EXPECT_TRUE(report->GetProcReport() == nullptr);
  EXPECT_EQ(1, top->HasOperatorType());  // kept until the next report
  ASSERT_EQ(S_OK, ZOVPrtGeneralBuildServices::CreateProcReport(pad, objects, keys));
  EXPECT_EQ(0, report->GetProcReport()->GetTopReport()->HasOperatorType());
  EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::DeleteScopeAndProcReport(pad, -1));
  EXPECT_EQ(6u, Names(pad, 2).size());  // the held result keeps its names
}

TEST(NameGrammar, DesignationIgnoresModificationMarksOnly) {
  struct Case {
    const char* reference;
    const char* name;
    bool designates;
  } cases[] = {
      {"#1:End()", "#1:End()", true},
      {"#1:End()", "#1:End()~m#4", true},                   // modified later
      {"#1:End()~m#4", "#1:End()", true},                   // taken after a modification that is gone
      {"#1:End()", "#1:Start()", false},
      {"E[#1:End(),#1:Lateral(x)]", "E[#1:End(),#1:Lateral(y)]", false},
      {"#1:End()&[a]", "#1:End()&[b]", false},              // told apart by their neighbours
      {"#1:End()&[a]", "#1:End()", true},                   // the other one is gone
      {"#2:Lateral(None:#1:End()~m#3)", "#2:Lateral(None:#1:End()~m#3)~m#5", true},
      {"#2:Lateral(a~m#3)", "#2:Lateral(a)", false},        // marks inside arguments count
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.designates, ZOVMfNaming::Designates(c.reference, c.name)) << c.reference << " / " << c.name;
  EXPECT_EQ("#1:End()&[a]", ZOVMfNaming::Identity("#1:End()&[a]~m#4~m#5"));
}

// Solids apart from the body before them join it without a general fuse; their result keeps the
// names of that body's cells as they are (shared with its table) and names only the cells it adds.
// Whatever the journal treatment and whether result-in is listed, the names are those a naming of
// every cell gives, and references into the kept cells still decode.
class ApartNaming : public NamingFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  ZOVISpecObject_var Add(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0, double iLength,
                         int iBoolean = 1) {
    ZOVISpecObject_var f = Solid(iName, iX0, iY0, iX1, iY1, iZ0, iLength, iBoolean);
    SetInt(f, "Clean", std::get<0>(GetParam()));
    SetInt(f, "ListIn", std::get<1>(GetParam()));
    _features.push_back(f);
    return f;
  }
  std::vector<std::vector<std::string>> AllNames() const {
    std::vector<std::vector<std::string>> all;
    for (const ZOVISpecObject_var& f : _features)
      for (int d = 0; d < 3; ++d) all.push_back(Names(f, d));  // solids are named by their tag
    return all;
  }
  static size_t SharedLevels(const ZOVISpecObject_var& iFeature) {
    const ZOVMfNameTable* t = ZOVMfProcReportExt::Of(iFeature.get())->GetCurrentTable(MfResultReport);
    return t ? t->shared.size() : 0;
  }
  // The reference has one cell in the context, in that box.
  static void ExpectOneCellIn(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iContext, double iX0,
                              double iX1, double iY0, double iY1, double iZ0, double iZ1) {
    std::vector<ZOVMathBox> cells = Decode(iReference, iContext);
    ASSERT_EQ(1u, cells.size());
    ExpectBox(cells[0], iX0, iX1, iY0, iY1, iZ0, iZ1);
  }
  void TearDown() override {
    ZOVMfNaming::SetFullNaming(false);
    _features.clear();
    NamingFixture::TearDown();
  }
  std::vector<ZOVISpecObject_var> _features;
};

INSTANTIATE_TEST_SUITE_P(JournalsAndInputs, ApartNaming, ::testing::Combine(::testing::Values(0, 1), ::testing::Values(1, 0)));

TEST_P(ApartNaming, KeptCellsKeepTheirNamesAsNamingEveryCellGivesThem) {
  ZOVISpecObject_var a = Add("A", 0, 0, 10, 20, 0, 5);
  ZOVISpecObject_var b = Add("B", 30, 0, 40, 20, 0, 5);    // apart
  ZOVISpecObject_var c = Add("C", 60, 0, 70, 20, 0, 5);    // apart
  ZOVISpecObject_var d = Add("D", 35, 5, 65, 15, 2, 5);    // bridging B and C: a general fuse
  ZOVISpecObject_var e = Add("E", 3, 5, 7, 15, 2, 100, 3); // a pocket through A
  ZOVISpecObject_var g = Add("G", 90, 0, 100, 20, 0, 5);   // apart from the fused body
  ZOVISpecObject_var h = Add("H", 120, 0, 130, 20, 0, 5);  // apart
  ASSERT_EQ(0, h->Update(NULL_var));
  ASSERT_EQ(4, Result(h)->GetNbCells(3));  // A, B + C + D, G, H
  for (const ZOVISpecObject_var& f : {b, c, g, h}) EXPECT_GT(SharedLevels(f), 0u) << f->GetName().str();
  for (const ZOVISpecObject_var& f : {d, e}) EXPECT_EQ(SharedLevels(f), 0u) << f->GetName().str();
  const std::vector<std::vector<std::string>> kept = AllNames();
  for (size_t k = 2; k < kept.size(); k += 3)
    EXPECT_EQ(kept[k].size(), std::set<std::string>(kept[k].begin(), kept[k].end()).size()) << "feature " << k / 3;
  ZOVISpecObject_var sideOfB = Select(h, 32, 0, 1, 2);   // y = 0, untouched by D
  ZOVISpecObject_var sideOfA = Select(h, 0, 10, 1, 2);   // x = 0, untouched by the pocket
  ZOVISpecObject_var edgeOfG = Select(h, 90, 0, 2.5, 1);
  ASSERT_TRUE(sideOfB != NULL_var && sideOfA != NULL_var && edgeOfG != NULL_var);

  // Every cell named again: the same names, no shared level.
  ZOVMfNaming::SetFullNaming(true);
  Set(a, "Length", 6);
  ASSERT_EQ(0, h->Update(NULL_var));
  Set(a, "Length", 5);
  ASSERT_EQ(0, h->Update(NULL_var));
  for (const ZOVISpecObject_var& f : _features) EXPECT_EQ(SharedLevels(f), 0u) << f->GetName().str();
  const std::vector<std::vector<std::string>> full = AllNames();
  ASSERT_EQ(kept.size(), full.size());
  for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k], full[k]) << "feature " << k / 3 << " dimension " << k % 3;

  // Back to shared names; the references follow a change of the solids they lie on.
  ZOVMfNaming::SetFullNaming(false);
  Set(b, "Length", 6);
  Set(g, "Length", 4);
  ASSERT_EQ(0, h->Update(NULL_var));
  EXPECT_GT(SharedLevels(h), 0u);
  ExpectOneCellIn(sideOfB, h, 30, 40, 0, 0, 0, 6);
  ExpectOneCellIn(sideOfA, h, 0, 0, 0, 20, 0, 5);
  ExpectOneCellIn(edgeOfG, h, 90, 90, 0, 0, 0, 4);
}

// Pockets one after another in a large plate: from the body of some hundred cells on, each result
// names only the cells its cut made or changed and shares the others' names with the result before
// it, the ones it no longer has hidden. Whatever the journal treatment and whether result-in is
// listed, the names are those a naming of every cell gives, and references still decode.
TEST_P(ApartNaming, ACutOfALargeBodyNamesOnlyWhatItChangedAsNamingEveryCellGives) {
  ZOVISpecObject_var plate = Add("Plate", 0, 0, 300, 20, 0, 10);
  const int pockets = 24;
  ZOVISpecObject_var last;
  for (int k = 0; k < pockets; ++k) {
    const std::string name = "P" + std::to_string(k);
    last = Add(name.c_str(), 3 + 12 * k, 5, 8 + 12 * k, 15, 5, 100, 3);
  }
  ASSERT_EQ(0, last->Update(NULL_var));
  ASSERT_EQ(6 + 5 * pockets, Result(last)->GetNbCells(2));
  EXPECT_GT(SharedLevels(last), 0u);
  EXPECT_EQ(SharedLevels(_features[1]), 0u);  // a small body is named whole
  const std::vector<std::vector<std::string>> kept = AllNames();
  ZOVISpecObject_var firstPocketFloor = Select(last, 5, 10, 5, 2);
  ZOVISpecObject_var plateSide = Select(last, 150, 0, 2.5, 2);
  ASSERT_TRUE(firstPocketFloor != NULL_var && plateSide != NULL_var);

  ZOVMfNaming::SetFullNaming(true);
  Set(plate, "Length", 12);
  ASSERT_EQ(0, last->Update(NULL_var));
  Set(plate, "Length", 10);
  ASSERT_EQ(0, last->Update(NULL_var));
  EXPECT_EQ(SharedLevels(last), 0u);
  const std::vector<std::vector<std::string>> full = AllNames();
  ASSERT_EQ(kept.size(), full.size());
  for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k], full[k]) << "feature " << k / 3 << " dimension " << k % 3;

  // Back to shared names; the references follow the plate when it grows.
  ZOVMfNaming::SetFullNaming(false);
  Set(plate, "Length", 14);
  ASSERT_EQ(0, last->Update(NULL_var));
  EXPECT_GT(SharedLevels(last), 0u);
  ExpectOneCellIn(firstPocketFloor, last, 3, 8, 5, 15, 5, 5);
  ExpectOneCellIn(plateSide, last, 0, 300, 0, 0, 0, 14);
  EXPECT_EQ(AllNames(), kept);
}

// The same pockets with every body's cell index dropped but for the last three used (each made again
// when asked for): the same names, volumes and faces, and references still decode.
TEST_P(ApartNaming, DroppedCellIndexesGiveTheNamesKeptOnesGive) {
  struct Budget {
    ~Budget() { ZOVGeoFactory::SetCellIndexBudget(); }
  } restore;
  ZOVISpecObject_var plate = Add("Plate", 0, 0, 300, 20, 0, 10);
  ZOVISpecObject_var last;
  for (int k = 0; k < 24; ++k) last = Add(("P" + std::to_string(k)).c_str(), 3 + 12 * k, 5, 8 + 12 * k, 15, 5, 100, 3);
  ASSERT_EQ(0, last->Update(NULL_var));
  const std::vector<std::vector<std::string>> kept = AllNames();
  const double volume = ZOVDynMassProperties3D(Result(last)).GetVolume();
  ZOVISpecObject_var firstPocketFloor = Select(last, 5, 10, 5, 2);
  ZOVISpecObject_var lastPocketWall = Select(last, 3 + 12 * 23, 10, 7, 2);
  ASSERT_TRUE(firstPocketFloor != NULL_var && lastPocketWall != NULL_var);

  ZOVGeoFactory::SetCellIndexBudget(0, 3);
  Set(plate, "Length", 12);
  ASSERT_EQ(0, last->Update(NULL_var));
  Set(plate, "Length", 10);
  ASSERT_EQ(0, last->Update(NULL_var));
  EXPECT_EQ(AllNames(), kept);
  EXPECT_NEAR(volume, ZOVDynMassProperties3D(Result(last)).GetVolume(), 1e-9 * volume);
  EXPECT_EQ(6 + 5 * 24, Result(last)->GetNbCells(2));
  ExpectOneCellIn(firstPocketFloor, last, 3, 8, 5, 15, 5, 5);
  ExpectOneCellIn(lastPocketWall, last, 3 + 12 * 23, 3 + 12 * 23, 5, 15, 5, 10);
  Set(plate, "Length", 14);
  ASSERT_EQ(0, last->Update(NULL_var));
  ExpectOneCellIn(firstPocketFloor, last, 3, 8, 5, 15, 5, 5);
  ExpectOneCellIn(lastPocketWall, last, 3 + 12 * 23, 3 + 12 * 23, 5, 15, 5, 14);
}
