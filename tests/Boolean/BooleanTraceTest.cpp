// The build trace of the boolean builds and the fast-run set-up of their operators.
#include <algorithm>
#include <string>
#include <vector>

#include "BooleanFixture.h"
#include "ZOVError.h"
#include "ZOVIMbiDebugServices.h"
#include "ZOVIPrtTrimFactory.h"
#include "ZOVMecModServices.h"
#include "ZOVTeskApplicativeFastRunServices.h"

using boolfix::BooleanPart;

namespace {
class BooleanTrace : public BooleanPart {
 protected:
  void SetUp() override { ZOVIMbiDebugServices::SetRecording(1); }
  void TearDown() override {
    ZOVIMbiDebugServices::SetRecording(0);
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0);
    BooleanPart::TearDown();
  }
  // Position of the line in the trace (-1 when missing).
  static int Line(const std::string& iLine) {
    std::vector<std::string> trace = ZOVIMbiDebugServices::GetTrace();
    auto it = std::find(trace.begin(), trace.end(), iLine);
    return it == trace.end() ? -1 : int(it - trace.begin());
  }
};
}  // namespace

TEST_F(BooleanTrace, EachBuildReportsItsStartItsOperatorAndItsEnd) {
  struct Case {
    const char* type;
    const char* op;
    double volume;
  } cases[] = {{strAdd, "ZOVCreateDynBoolean<Union>", 1875},
               {strRemove, "ZOVCreateDynBoolean<Removal>", 875},
               {PrtIntersect, "ZOVCreateDynBoolean<Intersection>", 125}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    boolfix::Scene s;
    s.TwoCubes();
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ZOVIMbiDebugServices::SetRecording(1);
    ASSERT_EQ("", Update(op));
    EXPECT_NEAR(c.volume, VolumeOf(op), 1e-6);
    std::string name = op->GetName().ConvertToChar();
    int start = Line("build start " + name), named = Line(std::string("operator ") + c.op),
        run = Line(std::string("run ") + c.op + " inputs 2 result yes"), end = Line("build end " + name + " 0");
    EXPECT_GE(start, 0);
    EXPECT_GT(named, start);
    EXPECT_GT(run, named);
    EXPECT_GT(end, run);
    EXPECT_EQ(-1, Line(std::string("fast run ") + c.op + " only input bodies"));
  }
}

TEST_F(BooleanTrace, AFailedBuildReportsItsErrorAndNothingIsTracedWhileRecordingIsOff) {
  _a = Cube(0);
  _bodyB = Body("Body.2");
  _b = Cube(20);  // disjoint from A
  Current(MainBody());
  ZOVISpecObject_var op = Make(PrtIntersect, _bodyB);
  ZOVIMbiDebugServices::SetRecording(1);
  EXPECT_EQ("PrtInp5", Update(op));
  std::string name = op->GetName().ConvertToChar();
  int error = Line("build error " + name + " PrtInp5");
  EXPECT_GE(error, 0);
  EXPECT_EQ(-1, Line("build end " + name + " -1"));  // an error leaving the build ends no build
  ZOVIMbiDebugServices::SetRecording(0);
  EXPECT_TRUE(ZOVCreateZOVIMbiDebugServices() == nullptr);
  EXPECT_EQ("PrtInp5", Update(op));
  EXPECT_TRUE(ZOVIMbiDebugServices::GetTrace().empty());
}

TEST_F(BooleanTrace, BooleansSetTheirOperatorsUpForAFastRunFromTheInputBodies) {
  TwoCubes();
  ZOVISpecObject_var op = Make(strAdd, _bodyB);
  ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(1);
  ZOVIMbiDebugServices::SetRecording(1);
  ASSERT_EQ("", Update(op));
  EXPECT_NEAR(1875, VolumeOf(op), 1e-6);  // the full result all the same
  EXPECT_GE(Line("fast run ZOVCreateDynBoolean<Union> only input bodies"), 0);
}

// A failed build: its start comes first, the error it caught (before any conversion) is traced and
// prints its history, and no end follows. The add closes its transaction at once with the failure
// flag; the others close it after their error handling without the flag.
TEST_F(BooleanTrace, AFailedBuildTracesTheCaughtErrorAndClosesItsTransactionOnce) {
  struct Case {
    const char* type;
    double toolOrigin, toolSize;
    const char* caught;    // the error the build caught
    const char* reported;  // the update error the host receives
    int failureFlag;       // of the transaction's close
  } cases[] = {
      {strAdd, 5, 10, "TopOpInNotClosedSkin", "TopOpInNotClosedSkin", 1},
      {PrtIntersect, 5, 10, "TopOpInNotClosedSkin", "TopOpInNotClosedSkin", 0},
      {strRemove, -5, 20, "TopOpInEmptyResult", "PrtInt4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    boolfix::Scene s;
    s._a = s.Cube(0);
    s._bodyB = s.Body("Body.2");
    s.Cube(c.toolOrigin, c.toolSize);
    s.Current(s.MainBody());
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ASSERT_TRUE(op != NULL_var);
    if (std::string(c.type) != strRemove) ZOVDynBoolean::SetTestFailures(1, ZOVTopErrors::NotClosedSkin);
    ZOVIMbiDebugServices::SetRecording(1);
    ZOVClearErrorTrace();
    EXPECT_EQ(c.reported, Update(op));
    ZOVDynBoolean::SetTestFailures(0);
    const std::string name = op->GetName().ConvertToChar();
    std::vector<std::string> trace = ZOVIMbiDebugServices::GetTrace();
    int start = Line("build start " + name), error = Line("build error " + name + " " + c.caught);
    EXPECT_GE(start, 0);
    EXPECT_GT(error, start);
    // (A result made on first access may run the build once more: nothing ends after the error.)
    for (size_t i = error > 0 ? size_t(error) : 0; i < trace.size(); ++i)
      EXPECT_NE(0u, trace[i].rfind("build end " + name, 0)) << trace[i];
    EXPECT_EQ(0, ZOVGetTransactionDepth(op.get()));
    EXPECT_EQ(c.failureFlag, ZOVGetLastCloseFailureFlag(op.get()));
    std::vector<std::string> printed = ZOVErrorTrace();
    auto history = std::find_if(printed.begin(), printed.end(), [&](const std::string& t) {
      return t.find(std::string("/") + c.caught) != std::string::npos && t.find("thrown at ") != std::string::npos;
    });
    EXPECT_NE(printed.end(), history);
  }
}

// A build that succeeds after the retry with twin bodies reports its caught error, prints its
// history once, and ends once with 0 after the re-run.
TEST_F(BooleanTrace, ARetriedAddEndsOnceItsReRunSucceeds) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVDynBoolean::SetTestFailures(1);
  ZOVIMbiDebugServices::SetRecording(1);
  ZOVClearErrorTrace();
  ASSERT_EQ("", Update(add));
  const std::string name = add->GetName().ConvertToChar();
  std::vector<std::string> trace = ZOVIMbiDebugServices::GetTrace();
  EXPECT_EQ(2, std::count(trace.begin(), trace.end(), "build start " + name));
  EXPECT_EQ(1, std::count(trace.begin(), trace.end(), "build error " + name + " TopObInMixPolyExactInputs"));
  EXPECT_EQ(2, std::count(trace.begin(), trace.end(), "build end " + name + " 0"));
  EXPECT_EQ(1u, ZOVErrorTrace().size());
  EXPECT_EQ(0, ZOVGetLastCloseFailureFlag(add.get()));
  EXPECT_EQ(0, ZOVGetTransactionDepth(add.get()));
}

// A failed trim prints its caught error's history and closes its transaction once, without the
// failure flag; it reports nothing to the build-debug services.
TEST_F(BooleanTrace, AFailedTrimPrintsItsHistoryOutsideTheBuildTrace) {
  ZOVISpecObject_var bodyC = Body("Body.3");
  ZOVISpecObject_var bodyD = Body("Body.4");
  ZOVIPrtTrimFactory_var f(static_cast<ZOVIContainer*>(_part.Container()));
  ZOVISpecObject_var trim = f->CreateTrim(bodyC, bodyD, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(trim != NULL_var);
  ZOVIMbiDebugServices::SetRecording(1);
  ZOVClearErrorTrace();
  EXPECT_EQ("PrtInp8", Update(trim));
  const std::string name = trim->GetName().ConvertToChar();
  for (const std::string& line : ZOVIMbiDebugServices::GetTrace()) EXPECT_EQ(std::string::npos, line.find(name)) << line;
  std::vector<std::string> printed = ZOVErrorTrace();
  auto history = std::find_if(printed.begin(), printed.end(), [](const std::string& t) {
    return t.find("ZOVPrtErrorMsg/PrtInp8 (0x20001)") != std::string::npos &&
           t.find("ZOVPrtTrimExt.cpp:") != std::string::npos;
  });
  EXPECT_NE(printed.end(), history);
  EXPECT_EQ(0, ZOVGetTransactionDepth(trim.get()));
  EXPECT_EQ(0, ZOVGetLastCloseFailureFlag(trim.get()));
}
