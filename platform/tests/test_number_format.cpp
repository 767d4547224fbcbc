// The general, fixed and number forms of result cells and the writer's real form.
// Expected texts are worked by hand from the decimal expansion of each double (checked
// with R's sprintf("%.40f") where a value lies near a rounding boundary).
#include "number_format.h"
#include "number_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct GeneralCase {
  double value;
  const char* text;
};

TEST(NumberFormat, GeneralFormIsShortestWithin15Digits) {
  const GeneralCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1234.5, "1234.5"},
      {123.456, "123.456"},
      {0.1 + 0.2, "0.3"},          // 0.30000000000000004 needs 17 digits
      {0.1 + 0.7, "0.8"},          // 0.7999999999999999
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {100.0, "100"},
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.0, "999999999999999"},
      // From 1E15 up: exponent form.
      {1e15, "1E+15"},
      {999999999999999.9, "1E+15"},  // rounds to 1E15 at 15 digits
      {1234567890123456.0, "1.23456789012346E+15"},
      {2.5e20, "2.5E+20"},
      {-3e100, "-3E+100"},
      // Below 1E-5: exponent form; 1E-5 itself is plain.
      {0.00001, "0.00001"},
      {0.000012, "0.000012"},
      {0.0000099, "9.9E-06"},
      {1.5e-7, "1.5E-07"},
      {-1e-300, "-1E-300"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {std::numeric_limits<double>::infinity(), "Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
      {std::nan(""), "NaN"},
  };
  for (const GeneralCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vp::generalForm(c.value), QString::fromLatin1(c.text));
  }
}

TEST(NumberFormat, GeneralFormReadsBackWhenPossible) {
  // Values that 15 digits can carry come back exactly through the reader's syntax.
  const double values[] = {0.1, 1e-7, 6.02214076e23, -273.15, 1.0 / 1024, 12345.678901234, 4.9e-5};
  for (double v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(vp::parseRealNumber(vp::generalForm(v)), v);
  }
}

struct FixedCase {
  double value;
  int decimals;
  const char* fixed;
  const char* number;
};

TEST(NumberFormat, FixedAndNumberForms) {
  const FixedCase cases[] = {
      // Rounded at the coarser of 7 significant digits and d decimals.
      {1234567.891, 3, "1234568.000", "1,234,568.000"},
      {1234567.891, 2, "1234568.00", "1,234,568.00"},
      {1234.56789, 6, "1234.568000", "1,234.568000"},
      {3.14159, 2, "3.14", "3.14"},
      {100.0, 6, "100.000000", "100.000000"},
      {1.0, 3, "1.000", "1.000"},
      {123.456, 0, "123", "123"},
      {0.000123456789, 3, "0.000", "0.000"},
      {0.000123456789, 8, "0.00012346", "0.00012346"},
      {0.000123456789, 12, "0.000123456800", "0.000123456800"},
      {1e-20, 3, "0.000", "0.000"},
      {0.0, 2, "0.00", "0.00"},
      {-0.0, 2, "0.00", "0.00"},
      {-0.0004, 3, "0.000", "0.000"},  // rounds to zero: no minus sign
      // Halves away from zero on the exact binary value.
      {2.5, 0, "3", "3"},
      {-2.5, 0, "-3", "-3"},
      {0.125, 2, "0.13", "0.13"},
      {0.0005, 3, "0.001", "0.001"},    // 0.000500000000000000010...
      {2.675, 2, "2.67", "2.67"},       // 2.67499999999999982...
      {5.55, 1, "5.5", "5.5"},          // 5.54999999999999982...
      {99.95, 1, "100.0", "100.0"},     // 99.9500000000000028...
      {0.95, 0, "1", "1"},
      {999.5, 0, "1000", "1,000"},
      {-1234.5, 1, "-1234.5", "-1,234.5"},
      {123456.0, 0, "123456", "123,456"},
      {9999999.4, 3, "9999999.000", "9,999,999.000"},
      // Integer part of more than 7 digits (after rounding): exponent form, 7 digits.
      {12345678.9, 2, "1.234568E+07", "1.234568E+07"},
      {9999999.5, 3, "1.000000E+07", "1.000000E+07"},
      {-1.5e20, 2, "-1.500000E+20", "-1.500000E+20"},
      {1e300, 0, "1.000000E+300", "1.000000E+300"},
      {std::nan(""), 2, "NaN", "NaN"},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
    EXPECT_EQ(vp::fixedForm(c.value, c.decimals), QString::fromLatin1(c.fixed));
    EXPECT_EQ(vp::numberForm(c.value, c.decimals), QString::fromLatin1(c.number));
    EXPECT_EQ(vp::writerRealForm(c.value, c.decimals), QString::fromLatin1(c.fixed));
  }
}

TEST(NumberFormat, WriterRealFormRoundsToSevenSignificantDigits) {
  // Reals of an input data file as "Save Input Data" writes them.
  struct Case {
    double v;
    int decimals;
    const char* text;
  };
  const Case cases[] = {{2.5, 3, "2.500"},           {1234.56789, 3, "1234.568"}, {0.123456789, 6, "0.123457"},
                        {9999999.4, 2, "9999999.00"}, {12345678, 3, "1.234568E+07"}, {-2.76, 1, "-2.8"}};
  for (const Case& c : cases) EXPECT_EQ(vp::writerRealForm(c.v, c.decimals), QString::fromLatin1(c.text)) << c.v;
}

// A loaded real shows the column's decimals where they give it back, else it is shown as
// read: nothing loaded is rounded away.
TEST(NumberFormat, LoadedRealsKeepTheirDecimalsUnlessThatChangesThem) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  };
  const Case cases[] = {{0.004, 2, "0.004"},     {-0.004, 2, "-0.004"}, {0.005, 2, "0.005"}, {0.0, 2, "0.00"},
                        {12.3456, 2, "12.3456"}, {3e-7, 5, "3E-07"},    {0.4, 0, "0.4"},     {7.25, 0, "7.25"},
                        {2.664, 2, "2.664"},     {2.5, 2, "2.50"},      {7, 0, "7"},         {12345678, 2, "12345678"}};
  for (const Case& c : cases) EXPECT_EQ(vp::loadedRealForm(c.v, c.decimals), QString::fromLatin1(c.text)) << c.v;
}

TEST(NumberFormat, FixedFormAtOtherPrecisionsRoundsAtTheCoarserPlace) {
  // (value, decimals, significant digits) -> text: one rounding, at the coarser of the
  // last significant digit and the last decimal; beyond that many integer digits the
  // exponent form with that many digits.
  struct Case {
    double v;
    int decimals;
    int significant;
    const char* text;
  };
  const Case cases[] = {
      {12.0, 4, 11, "12.0000"},
      {1234567.891, 4, 11, "1234567.8910"},      // 7 digits would give 1234568.0000
      {123456789.123456, 4, 11, "123456789.1200"},  // the 11th digit comes first...
      {123456789.125, 4, 11, "123456789.1300"},    // ... halves away from zero there
      {0.000123456789, 4, 11, "0.0001"},
      {-3.14159, 4, 11, "-3.1416"},
      {-0.00004, 4, 11, "0.0000"},                 // rounds to zero: no minus sign
      {123456789012.0, 4, 11, "1.2345678901E+11"},  // 12 integer digits
      {12345678.9, 2, 7, "1.234568E+07"},          // 7 digits: the fixed form itself
      {2.5, 0, 1, "3"},
      {std::numeric_limits<double>::infinity(), 4, 11, "Inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v << " with " << c.decimals << " at " << c.significant);
    EXPECT_EQ(vp::fixedForm(c.v, c.decimals, c.significant), QString::fromLatin1(c.text));
  }
  EXPECT_EQ(vp::fixedForm(1234.56789, 3, 7), vp::fixedForm(1234.56789, 3));
  // Loaded values: a value that would show as zero keeps its general form, as at 7 digits.
  EXPECT_EQ(vp::loadedRealForm(12.0, 4, 11), QStringLiteral("12.0000"));
  EXPECT_EQ(vp::loadedRealForm(0.00004, 4, 11), QStringLiteral("0.00004"));
  EXPECT_EQ(vp::loadedRealForm(1234567.891, 4, 11), QStringLiteral("1234567.8910"));
}

TEST(NumberFormat, NumberFormAtOtherPrecisionsGroupsThousands) {
  // (value, decimals, significant digits) -> text, worked by hand: grouped as the number
  // form, rounded as the fixed form at that many digits.
  struct Case {
    double v;
    int decimals;
    int significant;
    const char* text;
  };
  const Case cases[] = {
      {1234567.891, 3, 15, "1,234,567.891"},        // 7 digits would give 1,234,568.000
      {12345678.9, 3, 15, "12,345,678.900"},        // no exponent below 15 integer digits
      {0.68686385, 3, 15, "0.687"},
      {-0.5861275, 3, 15, "-0.586"},
      {-0.0004, 3, 15, "0.000"},                    // rounds to zero: no minus sign
      {999.9996, 3, 15, "1,000.000"},
      {1234567890123456.0, 3, 15, "1.23456789012346E+15"},  // 16 integer digits
      {123456789.123456, 3, 11, "123,456,789.120"},  // the 11th digit comes first
      {std::numeric_limits<double>::quiet_NaN(), 3, 15, "NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v << " with " << c.decimals << " at " << c.significant);
    EXPECT_EQ(vp::numberForm(c.v, c.decimals, c.significant), QString::fromLatin1(c.text));
  }
  EXPECT_EQ(vp::numberForm(1234.56789, 3, 7), vp::numberForm(1234.56789, 3));
}

TEST(NumberFormat, AbsurdDecimalsAreBounded) {
  EXPECT_EQ(vp::fixedForm(1.5, -3), QStringLiteral("2"));
  EXPECT_EQ(vp::fixedForm(1.5, 1000000).size(), 2 + 30);
}

TEST(NumberFormat, PatternFormGroupsAndDropsOptionalDecimals) {
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "#,##0.##", "0"},          {0.3, "#,##0.##", "0.3"},          {0.25, "#,##0.##", "0.25"},
      {0.125, "#,##0.##", "0.13"},     {0.004, "#,##0.##", "0"},          {-0.004, "#,##0.##", "0"},
      {1234.5, "#,##0.##", "1,234.5"}, {1250.0, "#,##0.##", "1,250"},     {1234567.0, "#,##0.##", "1,234,567"},
      {3.0, "0.00", "3.00"},           {2.5, "0.0#", "2.5"},              {2.0, "0.0#", "2.0"},
      {1234.0, "0", "1234"},           {0.6000000000000001, "#,##0.###", "0.6"},
      {12345678.0, "#,##0.##", "1.234568E+07"},  // beyond 7 integer digits, as the number form
      {std::nan(""), "#,##0.##", "NaN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vp::patternForm(c.v, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.v << " " << c.pattern;
}

TEST(NumberFormat, WideExponentFormHas15DigitsAndAFourDigitExponentIn23Columns) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {100.0, " 1.00000000000000E+0002"},
      {250.0, " 2.50000000000000E+0002"},
      {7.0, " 7.00000000000000E+0000"},
      {0.0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"},
      {-0.00125, "-1.25000000000000E-0003"},
      {1.0 / 3.0, " 3.33333333333333E-0001"},
      {2.0 / 3.0, " 6.66666666666667E-0001"},
      {0.1 + 0.2, " 3.00000000000000E-0001"},           // 0.30000000000000004
      {999999999999999.9, " 1.00000000000000E+0015"},    // carries into a new first digit
      {1234567890123465.0, " 1.23456789012347E+0015"},   // an exact half goes away from zero
      {-1234567890123465.0, "-1.23456789012347E+0015"},
      {1.5e-300, " 1.50000000000000E-0300"},
      {1.7976931348623157e308, " 1.79769313486232E+0308"},
      {std::numeric_limits<double>::infinity(), "                    Inf"},
      {-std::numeric_limits<double>::infinity(), "                   -Inf"},
      {std::nan(""), "                    NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = vp::wideExponentForm(c.v);
    EXPECT_EQ(text, QString::fromLatin1(c.text));
    EXPECT_EQ(text.size(), 23);
  }
  // What the form writes reads back as the value when 15 digits carry it.
  for (double v : {100.0, 3.0, 1234.5, 0.001, 123456789.25, 1e-20})
    EXPECT_EQ(vp::parseRealNumber(vp::wideExponentForm(v)), v) << v;
}

}  // namespace
