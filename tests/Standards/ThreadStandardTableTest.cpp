// Thread standards: the shipped metric tables and a user table read from their standard files, and
// the lookup of sizes by designation and diameter.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ZOVThreadStandardTable.h"

namespace {

// The tolerance passed to the lookups for matching diameters. Values read back are compared far
// more tightly, to 1e-9.
const double kTol = 1e-3;

TEST(ThreadStandard, ShippedStandardsAreListed) {
  std::vector<ZOVUnicodeString> names;
  ZOVThreadStandardTable::ListStandards(names);
  // Only checks that these names are present, so further standards can be added without touching
  // the test.
  for (const char* n : {"Metric_Thick_Pitch", "Metric_Thin_Pitch", "User_Thread"})
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), ZOVUnicodeString(n))) << n;
}

TEST(ThreadStandard, SizesOfTheTables) {
  // The two User_Thread cases name the same size, once with a point and once with a comma, and
  // must give the same numbers.
  const struct Case {
    const char* standard;
    const char* designation;
    double nominal, pitch, minor;
  } cases[] = {
      {"Metric_Thick_Pitch", "M3x0.5", 3, 0.5, 2.459},  {"Metric_Thick_Pitch", "M6x1", 6, 1, 4.917},
      {"Metric_Thick_Pitch", "M10x1.5", 10, 1.5, 8.376}, {"Metric_Thick_Pitch", "M24x3", 24, 3, 20.752},
      {"Metric_Thin_Pitch", "M10x1.25", 10, 1.25, 8.647}, {"Metric_Thin_Pitch", "M24x2", 24, 2, 21.835},
      {"User_Thread", "M10.5", 10.5, 1.25, 9.147},       {"User_Thread", "M10,5", 10.5, 1.25, 9.147},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + c.designation);
    ZOVThreadStandardTable table;
    ASSERT_EQ(S_OK, table.Load(c.standard)) << table.GetDiagnostic();
    EXPECT_EQ("mm", table.GetUnit().str());
    // Passed to FindValue as input and output: it holds the size asked for and comes back in the
    // table's own spelling.
    ZOVUnicodeString designation = c.designation;
    double nominal = 0, minor = 0, pitch = 0;
    // The result is a row number and row 1 holds the headings, so a size that was found has a row
    // above 1.
    EXPECT_GT(table.FindValue(0, designation, nominal, minor, pitch, kTol), 1);
    EXPECT_NEAR(c.nominal, nominal, 1e-9);
    EXPECT_NEAR(c.pitch, pitch, 1e-9);
    EXPECT_NEAR(c.minor, minor, 1e-9);
    // The minor diameter is D - 1.082532 P to three decimals.
    EXPECT_NEAR(c.nominal - 1.082532 * c.pitch, minor, 5e-4);
    // A comma designation comes back as the table writes it.
    EXPECT_EQ(std::string(c.designation).find(',') == std::string::npos ? c.designation : "M10.5", designation.str());
  }
}

TEST(ThreadStandard, MetricTablesSpanM3ToM24) {
  for (const char* name : {"Metric_Thick_Pitch", "Metric_Thin_Pitch"}) {
    SCOPED_TRACE(name);
    ZOVThreadStandardTable table;
    ASSERT_EQ(S_OK, table.Load(name));
    // At least one size must exist before GetSize(1) is dereferenced, so this check has to stop
    // the test.
    ASSERT_GE(table.GetNbSizes(), 13);
    EXPECT_DOUBLE_EQ(3.0, table.GetSize(1)->nominal);
    // Sizes count from 1, without the heading row, so the last one is at GetNbSizes().
    EXPECT_DOUBLE_EQ(24.0, table.GetSize(table.GetNbSizes())->nominal);
    EXPECT_EQ(1, table.HasSpecificDescription());
    EXPECT_EQ(0, table.DisplaysDescription());
    EXPECT_EQ("Designation", table.GetHeading().str());
    for (int i = 1; i <= table.GetNbSizes(); ++i) EXPECT_LT(table.GetSize(i)->minor, table.GetSize(i)->nominal);
  }
  ZOVThreadStandardTable user;
  ASSERT_EQ(S_OK, user.Load("User_Thread"));
  EXPECT_EQ(1, user.DisplaysDescription());
}

TEST(ThreadStandard, LookupByRowAndDiameter) {
  ZOVThreadStandardTable table;
  ASSERT_EQ(S_OK, table.Load("Metric_Thick_Pitch"));
  ZOVUnicodeString designation;
  // With an empty designation the nominal diameter is the search key; the other values are filled
  // in from the row found.
  double nominal = 6.0, minor = 0, pitch = 0;
  // Without designation: the first size of that nominal diameter.
  EXPECT_EQ(5, table.FindValue(0, designation, nominal, minor, pitch, kTol));
  // The designation is filled in too. M6x1 is in row 5 because row 1 is the headings, M3 takes row
  // 2 and M4 row 3.
  EXPECT_EQ("M6x1", designation.str());
  EXPECT_NEAR(4.917, minor, 1e-9);
  EXPECT_EQ("M10x1.5", table.DescriptionOfDiameter(10.0, kTol).str());
  // The coarse table has no 10.5 size, and the tolerance of 0.001 is far too small to fall back on
  // 10.
  EXPECT_TRUE(table.DescriptionOfDiameter(10.5, kTol).IsNull());
  // A row asked for is read whatever the designation; row 1 (the headings) reads nothing.
  designation = "M6x1";
  EXPECT_EQ(3, table.FindValue(3, designation, nominal, minor, pitch, kTol));
  EXPECT_EQ("M4x0.7", designation.str());
  designation = "M6x1";
  // Values no thread can have, so any write by the following lookups would show.
  nominal = minor = pitch = -1;
  // The heading row is returned as asked, 1 and not 0, although no size is read from it.
  EXPECT_EQ(1, table.FindValue(1, designation, nominal, minor, pitch, kTol));
  EXPECT_EQ(-1.0, nominal);
  EXPECT_EQ("M6x1", designation.str());
  // An unknown size is not found and changes nothing.
  designation = "M7x9";
  EXPECT_EQ(0, table.FindValue(0, designation, nominal, minor, pitch, kTol));
  EXPECT_EQ(-1.0, pitch);
}

TEST(ThreadStandard, RefusedAndMissingStandards) {
  // An empty name, a path to another type's standard, a known name with a folder in front, and a
  // plain name that doesn't exist.
  for (const char* name : {"", "../SimpleHole/MetricTapped", "thread/Metric_Thick_Pitch", "NoSuchThread"}) {
    SCOPED_TRACE(name);
    ZOVThreadStandardTable table;
    EXPECT_EQ(E_FAIL, table.Load(name));
    EXPECT_FALSE(table.GetDiagnostic().empty());
    // A failed load leaves the table with no sizes.
    EXPECT_EQ(0, table.GetNbSizes());
  }
}

}  // namespace
