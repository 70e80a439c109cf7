// The expression language of formulas: what parses, what it computes, and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ZOVVogExpression.h"

namespace {

const double kPi = 3.14159265358979323846;

// a1 = 4, a2 = 3; "Length" names a1.
int Resolve(const std::string& iName) {
  if (iName == "a1" || iName == "Length" || iName == "PartBody\\Pad.1\\Length") return 0;
  if (iName == "a2") return 1;
  return -1;
}

struct EvalCase {
  const char* body;
  double value;
};

TEST(Formula, ExpressionsEvaluate) {
  const EvalCase cases[] = {
      {"a1*0.5", 2.0},
      {"-0.5*a1", -2.0},
      {"a1*1", 4.0},
      {"1+2*3", 7.0},
      {"(1+2)*3", 9.0},
      {"10-4-3", 3.0},
      {"12/3/2", 2.0},
      {"-2^2", -4.0},
      {"2^-1", 0.5},
      {"2^3^2", 512.0},
      {"(a1+a2)/2", 3.5},
      {"sqrt(a1*a1+a2*a2)", 5.0},
      {"abs(a2-a1)", 1.0},
      {"min(a1, a2, 3.5)", 3.0},
      {"max(a1,a2)", 4.0},
      {"floor(2.7)+ceil(2.2)", 5.0},
      {"2*PI", 2 * kPi},
      {"cos(PI)", -1.0},
      {"atan(1)*4", kPi},
      {"a1>a2", 1.0},
      {"a1<a2", 0.0},
      {"a1>=4", 1.0},
      {"a1<>4", 0.0},
      {"a1==2*2", 1.0},
      {"Length + 1", 5.0},
      {"`PartBody\\Pad.1\\Length` * 2", 8.0},
      {"5mm + 1", 1.005},
      {"90deg", kPi / 2},
      {"  a1 *\t2 ", 8.0},
      {".5 + 1.", 1.5},
  };
  for (const EvalCase& c : cases) {
    ZOVVogExpression e;
    std::string error;
    ASSERT_TRUE(e.Parse(c.body, Resolve, error)) << c.body << ": " << error;
    double v = 0.0;
    ASSERT_TRUE(e.Evaluate({4.0, 3.0}, v, error)) << c.body << ": " << error;
    EXPECT_NEAR(v, c.value, 1e-12) << c.body;
  }
}

TEST(Formula, BadBodiesAreRefusedWithAReason) {
  std::string deep(200, '(');
  deep += "1" + std::string(200, ')');
  std::string minus(300, '-');
  minus += "1";
  const std::string bodies[] = {"",      "   ",        "a1*",        "a3",       "foo(1)",      "system(\"ls\")",
                                "1 2",   "a1 ** 2",    "(a1",        "a1)",      "sqrt()",      "sqrt(1,2)",
                                "5furlong", "`unclosed", "a1 ; a2",   "a0",       deep,          minus,
                                std::string(5000, '1')};
  for (const std::string& b : bodies) {
    ZOVVogExpression e;
    std::string error;
    EXPECT_FALSE(e.Parse(b, Resolve, error)) << b.substr(0, 40);
    EXPECT_FALSE(error.empty()) << b.substr(0, 40);
    EXPECT_FALSE(e.IsParsed());
    double v = 0.0;
    EXPECT_FALSE(e.Evaluate({4.0, 3.0}, v, error));
  }
}

TEST(Formula, EvaluationErrorsAreReportedNotComputed) {
  const char* bodies[] = {"a1/0", "a1/(a2-3)", "sqrt(-a1)", "asin(a1)", "10^400", "(-8)^(1/3)"};
  for (const char* b : bodies) {
    ZOVVogExpression e;
    std::string error;
    ASSERT_TRUE(e.Parse(b, Resolve, error)) << b;
    double v = 99.0;
    EXPECT_FALSE(e.Evaluate({4.0, 3.0}, v, error)) << b;
    EXPECT_FALSE(error.empty()) << b;
    EXPECT_EQ(v, 99.0) << b;
  }
  // An input the evaluation is not given.
  ZOVVogExpression e;
  std::string error;
  ASSERT_TRUE(e.Parse("a2+1", Resolve, error));
  double v = 0.0;
  EXPECT_FALSE(e.Evaluate({4.0}, v, error));
}

TEST(Formula, UsedInputsAndRenumbering) {
  ZOVVogExpression e;
  std::string error;
  ASSERT_TRUE(e.Parse("a2*2 + a2 - 1", Resolve, error));
  EXPECT_EQ(e.UsedInputs(), std::vector<int>({1}));
  e.RemapInputs({0, 0});
  double v = 0.0;
  ASSERT_TRUE(e.Evaluate({5.0}, v, error));
  EXPECT_DOUBLE_EQ(v, 14.0);
}

}  // namespace
