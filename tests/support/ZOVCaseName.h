// A table case's name as a test name: its letters and digits, the rest made '_'.
//   INSTANTIATE_TEST_SUITE_P(Family, Suite, ::testing::ValuesIn(kCases), casename::CaseName<Case>);
#ifndef ZOVCaseName_h
#define ZOVCaseName_h

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace casename {

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& iInfo) {
  std::string n = iInfo.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

}  // namespace casename

#endif
