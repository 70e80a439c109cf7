// Magnitudes, units and the texts of values.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVExtremeScaleServices.h"
#include "ZOVParmDictionary.h"
#include "ZOVVogText.h"

namespace {

const double kPi = 3.14159265358979323846;

// A text to parse and the value expected in SI units, metres or radians.
struct ParseCase {
  const char* magnitude;
  const char* text;
  double si;
};

// Case, outer blanks, a leading plus and a missing integer part are all accepted. A bare number
// counts as SI, so "3" is 3 m and not 3 mm, while "2in" gives 2 * 0.0254 = 0.0508.
TEST(Magnitude, TextsWithUnitsParseToSIValues) {
  const ParseCase cases[] = {
      {"Length", "6.6mm", 0.0066},      {"Length", "2in", 0.0508},       {"Length", " 20 mm ", 0.020},
      {"Length", "1e-3m", 0.001},       {"Length", "-5cm", -0.05},       {"Length", "+.5 ft", 0.1524},
      {"Length", "3", 3.0},             {"LENGTH", "7 MILLIMETER", 0.007}, {"Angle", "118deg", 118 * kPi / 180},
      {"Angle", "1.5rad", 1.5},         {"Angle", "45\xC2\xB0", kPi / 4}, {"angle", "200grad", kPi},
  };
  for (const ParseCase& c : cases) {
    ZOVIVogMagnitude* m = ZOVParmDictionary::FindMagnitude(c.magnitude);
    ASSERT_NE(m, nullptr) << c.magnitude;
    // No case expects -1, so a parse that succeeds without writing its result shows up.
    double v = -1.0;
    EXPECT_EQ(m->ParseValue(c.text, v), S_OK) << c.text;
    EXPECT_NEAR(v, c.si, 1e-12) << c.text;
  }
}

// The whole text must be one finite decimal number and a unit of this magnitude. "5deg" fails for
// a length although deg is a known unit, "1e999m" overflows a double, and "nan", "inf" and "0x10"
// are refused although strtod would take them.
TEST(Magnitude, BadTextsAreRefusedAndLeaveTheValue) {
  const char* lengths[] = {"6.6 furlong", "", "mm", "1,5mm", "nan", "inf", "-inf", "0x10", "1e999m",
                           "6.6mmm",      "5deg", "5 m m", "--5mm", "5e", "1.2.3mm"};
  ZOVIVogMagnitude* length = ZOVParmDictionary::LengthType();
  for (const char* t : lengths) {
    double v = 42.0;
    EXPECT_EQ(length->ParseValue(t, v), E_INVALIDARG) << t;
    EXPECT_EQ(v, 42.0) << t;
  }
  double v = 1.0;
  EXPECT_EQ(ZOVParmDictionary::AngleType()->ParseValue("3mm", v), E_INVALIDARG);
  EXPECT_EQ(ZOVParmDictionary::FindMagnitude("Mass"), nullptr);
  EXPECT_EQ(ZOVParmDictionary::FindMagnitude(nullptr), nullptr);
}

TEST(Magnitude, StoredValuesAreMillimetresAndDegrees) {
  ZOVIVogMagnitude* length = ZOVParmDictionary::LengthType();
  ZOVIVogMagnitude* angle = ZOVParmDictionary::AngleType();
  EXPECT_DOUBLE_EQ(length->StoredToValue(20.0), 0.020);
  EXPECT_DOUBLE_EQ(length->ValueToStored(0.0254), 25.4);
  EXPECT_NEAR(angle->StoredToValue(180.0), kPi, 1e-15);
  EXPECT_NEAR(angle->ValueToStored(kPi / 2), 90.0, 1e-12);
  EXPECT_EQ(length->GetStorageUnit()->GetSymbol(), "mm");
  EXPECT_EQ(angle->GetSIUnit()->GetUnitName(), "RADIAN");
  // Shown in the storage unit unless told otherwise.
  EXPECT_EQ(length->ShowValue(0.0066, nullptr), "6.6mm");
  EXPECT_EQ(angle->ShowValue(118 * kPi / 180, nullptr), "118deg");
  EXPECT_EQ(length->ShowValue(0.0254, length->FindUnit("in")), "1in");
  // Units count from 1, so 0 and the count plus one both fall outside and give null.
  EXPECT_EQ(length->GetUnit(0).get(), nullptr);
  EXPECT_EQ(length->GetUnit(length->GetUnitCount() + 1).get(), nullptr);
}

// CheckValue takes SI values, so 2.0e6 here means 2000 km. NaN has its own answer because it
// compares false with both bounds and would pass a plain range test.
TEST(Magnitude, ValueChecksOfTheMagnitude) {
  ZOVIVogMagnitude* length = ZOVParmDictionary::LengthType();
  EXPECT_EQ(length->CheckValue(12.0), ZOVVogCheckOK);
  EXPECT_EQ(length->CheckValue(-12.0), ZOVVogCheckOK);
  EXPECT_EQ(length->CheckValue(2.0e6), ZOVVogCheckAboveInclusive);
  EXPECT_EQ(length->CheckValue(std::nan("")), ZOVVogCheckBadValue);
}

TEST(Magnitude, DictionaryTypesAndEnumerations) {
  // The cast brings both sides to the same base pointer type before they are compared; the lookup
  // ignores case.
  EXPECT_EQ(ZOVParmDictionary::FindType("length"), static_cast<ZOVIVogType*>(ZOVParmDictionary::LengthType()));
  EXPECT_EQ(ZOVParmDictionary::FindType("Boolean"), ZOVParmDictionary::BooleanType());
  EXPECT_EQ(ZOVParmDictionary::TypeOfKind(ZOVVogKindInteger), ZOVParmDictionary::IntegerType());
  // FindUnit searches across magnitudes and reports the owner of the unit through the second
  // argument, which may be omitted.
  ZOVIVogMagnitude* m = nullptr;
  ZOVIVogUnit* u = ZOVParmDictionary::FindUnit("deg", &m);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(m, ZOVParmDictionary::AngleType());
  EXPECT_EQ(ZOVParmDictionary::FindUnit("parsec"), nullptr);

  ZOVListValZOVUnicodeString values;
  values.Append("Dimension");
  values.Append("UpToNext");
  // A name is bound to its list of values: the same pair again returns the same type, a different
  // list returns null. Another test that declares an enumeration therefore needs a name of its
  // own.
  ZOVIEnumere* e = ZOVParmDictionary::CreateEnumereType("MagnitudeTestLimit", values);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(ZOVParmDictionary::CreateEnumereType("MagnitudeTestLimit", values), e);  // same declaration
  // Positions count from 1; a position past the end has an empty name, not an error.
  EXPECT_EQ(e->LocateValue("UpToNext"), 2);
  EXPECT_EQ(e->GetValueName(3), "");
  ZOVListValZOVUnicodeString other(values);
  other.Append("UpToLast");
  EXPECT_EQ(ZOVParmDictionary::CreateEnumereType("MagnitudeTestLimit", other), nullptr);  // other values
  EXPECT_EQ(ZOVParmDictionary::CreateEnumereType("Length", values), nullptr);              // taken name
  ZOVListValZOVUnicodeString twice;
  twice.Append("A");
  twice.Append("A");
  EXPECT_EQ(ZOVParmDictionary::CreateEnumereType("MagnitudeTestTwice", twice), nullptr);
  EXPECT_EQ(ZOVParmDictionary::CreateEnumereType("MagnitudeTestEmpty", ZOVListValZOVUnicodeString()), nullptr);
}

TEST(Magnitude, NumbersReadAndPrintWithoutLocale) {
  EXPECT_EQ(ZOVVogFormatNumber(20.0), "20");
  EXPECT_EQ(ZOVVogFormatNumber(6.6000000000000005), "6.6");
  EXPECT_EQ(ZOVVogFormatNumber(-0.0), "0");
  EXPECT_EQ(ZOVVogFormatNumber(1e-7), "1e-07");
  size_t p = 0;
  double v = 0.0;
  // Reading starts at p and moves it past the number: "12.5e1" is six characters, and the x is
  // left for the caller. p must go back to 0 before the next text is read.
  EXPECT_TRUE(ZOVVogReadNumber("12.5e1x", p, v));
  EXPECT_EQ(p, 6u);
  EXPECT_DOUBLE_EQ(v, 125.0);
  p = 0;
  // With the last argument false a sign is not accepted as part of the number.
  EXPECT_FALSE(ZOVVogReadNumber("-3", p, v, false));
}

}  // namespace
