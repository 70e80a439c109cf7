// The pattern operator run on a body: the copies removed from (or added to) the solid by the
// transformations, the grid's counts from the pattern's grid with the steps given, the spacing-list
// option of the type, the operator's journal handed to the report, and no operator without body.
#include <gtest/gtest.h>

#include <string>

#include "ZOVBody.h"
#include "ZOVGeoFactory.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVIMfProcReport.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathPlane.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfProcReport.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternEngine.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVRoxJournalList.h"
#include "ZOVTopPattern.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

// The pocket's own shape replicated 15, 30 (and 45 for the circular pattern's third instance) along
// X and removed from the bar: one move per instance of the pattern.
struct BarRun {
  pattfix::PocketBar part;
  ZOVISpecObject_var pattern;
  ZOVPrtPatternBase* engine = nullptr;
  ZOVGeoFactory_var factory;
  ZOVBody_var body, solid;
  ZOVListPtrZOVMathTransformation moves;
  explicit BarRun(bool iCircular) {
    EXPECT_EQ(0, part.pocket->Update(NULL_var));
    pattern = iCircular ? part.Circ() : part.Rect();
    engine = pattfix::Engine(pattern, iCircular ? "ZOVPrtCircPatt" : "ZOVPrtRectPatt");
    factory = ZOVPrtPatternServices::GetGeometryFactory(pattern);
    body = ZOVMfNaming::GetBody(part.pocket.get(), MfShapeReport);
    solid = BodyOut(part.bar);
    moves.Append(new ZOVMathTransformation(ZOVMathVector(15, 0, 0)));
    moves.Append(new ZOVMathTransformation(ZOVMathVector(30, 0, 0)));
    if (iCircular) moves.Append(new ZOVMathTransformation(ZOVMathVector(45, 0, 0)));
  }
  ~BarRun() {
    for (ZOVMathTransformation* t : moves) delete t;
  }
  void Mode(ZOVISpecAttrKey* iKey, int iMode) {
    ASSERT_EQ(S_OK, SetAttributeInteger(ZOVISpecAttrAccess_var(pattern.get()), iKey, iMode));
  }
};

TEST(PatternOperatorRun, TheCopiesAreCutFromTheSolidWithTheGridGiven) {
  struct Row {
    const char* name;
    bool circular;
    int combo;  // Combo1 (circular) or Combo2 (rectangular); -1 leaves it
    int counts[2];
    int spacingList;
  } rows[] = {{"rectangular 3 x 1", false, -1, {3, 0}, 0},
              {"rectangular, second direction in mode 3", false, 3, {3, 0}, 1},
              {"circular 1 x 4", true, -1, {0, 4}, 0},
              {"circular, angular mode 3", true, 3, {0, 4}, 0},
              {"circular, angular mode 4", true, 4, {0, 4}, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BarRun run(row.circular);
    ASSERT_TRUE(run.engine && run.factory && run.body && run.solid);
    if (row.combo != -1)
      run.Mode(row.circular ? ZOVKeySetPym::GetKeyCircPatternCombo1() : ZOVKeySetPym::GetKeyRectPatternCombo2(), row.combo);
    ZOVMathTransformation step(ZOVMathVector(15, 0, 0));
    ZOVBody_var body = run.body;
    ZOVListPtrZOVFace faces;
    ZOVBody_var result = run.engine->RunPatternOperator(nullptr, run.factory, &run.moves, nullptr, &step, nullptr, body,
                                                        run.solid, ZOVBooleanRemoval, faces, 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.get(), body.get()) << "the body receives the result";
    EXPECT_NEAR(Volume(result.get()), 6000 - run.moves.Size() * 500, 1e-6);
    const ZOVTopPatternDescription d = ZOVTopPattern::GetLastRunDescription();
    EXPECT_EQ(d.gridKind, row.circular ? 2 : 1);
    EXPECT_EQ(d.counts[0], row.counts[0]);
    EXPECT_EQ(d.counts[1], row.counts[1]);
    EXPECT_EQ(d.hasStep[0], 0);
    EXPECT_EQ(d.hasStep[1], 1);
    EXPECT_EQ(d.spacingList, row.spacingList);
    EXPECT_EQ(d.withoutSolid, 0);
    EXPECT_EQ(d.instances, run.moves.Size());
  }
}

// Without solid the copies are gathered with the body; the operator's journal goes into the report
// being built.
TEST(PatternOperatorRun, WithoutSolidTheCopiesAreGatheredAndJournalled) {
  BarRun run(false);
  ASSERT_TRUE(run.engine);
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  ASSERT_EQ(S_OK, ZOVPrtGeneralBuildServices::CreateProcReport(run.pattern.get(), objects, keys, 1));
  ZOVIMfProcReport_var report(run.pattern.get());
  ASSERT_TRUE(report && report->GetJournal());
  ZOVListPtrZOVRoxJournalItem before;
  report->GetJournal()->GetItems(before);
  ZOVBody_var body = run.body, none;
  ZOVListPtrZOVFace faces;
  ZOVBody_var result =
      run.engine->RunPatternOperator(nullptr, run.factory, &run.moves, nullptr, nullptr, nullptr, body, none, 0, faces, 1);
  ASSERT_TRUE(result);
  EXPECT_NEAR(Volume(result.get()), 3 * 500, 1e-6);
  EXPECT_EQ(ZOVTopPattern::GetLastRunDescription().withoutSolid, 1);
  EXPECT_EQ(ZOVTopPattern::GetLastRunDescription().gridKind, 0) << "no step given";
  ZOVListPtrZOVRoxJournalItem after;
  report->GetJournal()->GetItems(after);
  EXPECT_GT(after.Size(), before.Size());
  ZOVPrtGeneralBuildServices::DeleteProcReport(run.pattern.get());
}

// No body to replicate: the transformations are freed, the plane leaves the factory, "PrtInt5".
TEST(PatternOperatorRun, NoOperatorFreesItsInputs) {
  BarRun run(false);
  ASSERT_TRUE(run.engine && run.factory);
  ZOVPlane* plane = run.factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)));
  ASSERT_TRUE(plane);
  ASSERT_TRUE(run.factory->Contains(plane));
  ZOVBody_var body, solid = run.solid;
  ZOVListPtrZOVFace faces;
  std::string key;
  ZOVTry {
    run.engine->RunPatternOperator(nullptr, run.factory, &run.moves, nullptr, nullptr, plane, body, solid,
                                   ZOVBooleanRemoval, faces, 0);
  }
  ZOVCatch(ZOVError, error) {
    key = error->GetNLSMessageId();
    error->Flush();
  }
  ZOVEndTry;
  EXPECT_EQ(key, "PrtInt5");
  EXPECT_FALSE(run.factory->Contains(plane));
  ASSERT_EQ(run.moves.Size(), 2);
  EXPECT_EQ(run.moves[1], nullptr);
  EXPECT_EQ(run.moves[2], nullptr);
}

}  // namespace
