// The build trace of the boolean builds and the fast-run set-up of their operators.
#include <algorithm>
#include <string>
#include <vector>

#include "BooleanFixture.h"
#include "ZOVIMbiDebugServices.h"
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
               {strIntersect, "ZOVCreateDynBoolean<Intersection>", 125}};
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
  ZOVISpecObject_var op = Make(strIntersect, _bodyB);
  ZOVIMbiDebugServices::SetRecording(1);
  EXPECT_EQ("PrtInp5", Update(op));
  std::string name = op->GetName().ConvertToChar();
  int error = Line("build error " + name + " PrtInp5");
  EXPECT_GE(error, 0);
  EXPECT_GT(Line("build end " + name + " -1"), error);  // the build ends, its error thrown on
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
