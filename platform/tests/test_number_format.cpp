// The general, fixed and number forms of result cells and the writer's real form.
// Expected texts are worked by hand from the decimal expansion of each double (checked
// with R's sprintf("%.40f") where a value lies near a rounding boundary).
#include "number_format.h"
#include "number_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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

// The exact form: the general form where 15 digits give the value back, else the fewest
// digits up to 17 that do (worked by hand: 0.1 + 0.2 is 0.3000000000000000444..., whose
// neighbours below and above are ...0166... and ...0721..., so 17 digits are needed).
TEST(NumberFormat, ExactFormGivesBackEveryDouble) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0000000000000002, "1.0000000000000002"},
      {0.9999999999999999, "0.9999999999999999"},
      {-2.0000000000000004, "-2.0000000000000004"},
      {123456789012345.67, "123456789012345.67"},
      {4333340000000000.5, "4.3333400000000005E+15"},
      {1.2345678901234566e-7, "1.2345678901234566E-07"},
      {1e15, "1E+15"},
      {0.0, "0"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vp::exactForm(c.value), QString::fromLatin1(c.text));
  }
  // Every double comes back: the neighbours of values at several scales.
  for (double v : {0.3, 1.0, 2.5, 12345.678, 6.02214076e23, 1e-300, 4.9e-5, 999999999999999.9}) {
    for (double n : {std::nextafter(v, 0.0), v, std::nextafter(v, 1e308)}) {
      SCOPED_TRACE(n);
      EXPECT_EQ(vp::parseRealNumber(vp::exactForm(n)), n);
      EXPECT_EQ(vp::parseRealNumber(vp::exactForm(-n)), -n);
    }
  }
  // Loaded values fall back on it where the column's decimals do not give them back.
  EXPECT_EQ(vp::loadedRealForm(0.1 + 0.2, 2), QStringLiteral("0.30000000000000004"));
  EXPECT_EQ(vp::loadedRealForm(1.0000000000000002, 3, 11), QStringLiteral("1.0000000000000002"));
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

// A result too small for its decimals never reads as 0: rounded at 7 significant digits,
// in the general form while that needs at most 6 decimals, else in the exponent form (not
// a row of 11 decimals in a column of 3).
TEST(NumberFormat, AResultTooSmallForItsDecimalsReadsAsItselfBriefly) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  };
  const Case cases[] = {{0.000004, 5, "4E-06"},
                        {-0.00005736134, 3, "-5.736134E-05"},
                        {0.0002137248, 3, "2.137248E-04"},
                        {0.00012345678, 3, "1.234568E-04"},
                        {0.000123, 3, "0.000123"},  // 6 decimals
                        {0.125, 0, "0.125"},
                        {-0.0004, 3, "-0.0004"},
                        {1.5, 0, "2"},               // a text with a digit stays
                        {0.0, 3, "0.000"},
                        {-0.0004, 4, "-0.0004"}};
  for (const Case& c : cases)
    EXPECT_EQ(vp::resultForm(c.v, vp::fixedForm(c.v, c.decimals)), QString::fromLatin1(c.text)) << c.v;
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

// The fixed form against the C library's exact decimal expansion of each double
// (printf("%.767e") writes every digit of any double exactly), rounded here at the
// coarser of the significant digits and the decimals, halves away from zero. The values
// come where a rounding is hardest: exact halves, runs of nines or zeros after the digit
// that decides, values whose full expansion has dozens of digits, and a spread of
// ordinary values over many magnitudes.
static std::string exactExpansionRounded(double v, int decimals, int significant) {
  std::vector<char> buf(900);
  std::snprintf(buf.data(), buf.size(), "%.767e", std::fabs(v));
  std::string digits;  // d0 d1 d2 ...: the value is d0.d1d2... x 10^exp
  const char* p = buf.data();
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exp = std::atoi(p + 1);
  const int keep = std::min(significant, exp + 1 + decimals);
  // The value rounded to a whole number of units of 10^-decimals, as a digit string.
  std::string units = "0";
  if (keep >= 0) {
    units = "0" + digits.substr(0, static_cast<size_t>(keep));
    if (digits[static_cast<size_t>(keep)] >= '5') {
      size_t i = units.size() - 1;
      for (; units[i] == '9'; --i) units[i] = '0';
      ++units[i];
    }
    units.append(static_cast<size_t>(exp + 1 - keep + decimals), '0');
  }
  units.erase(0, std::min(units.find_first_not_of('0'), units.size()));
  const bool zero = units.empty();
  if (units.size() <= static_cast<size_t>(decimals)) units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');
  std::string text = units.substr(0, units.size() - static_cast<size_t>(decimals));
  if (decimals > 0) text += '.' + units.substr(units.size() - static_cast<size_t>(decimals));
  return (v < 0 && !zero ? "-" : "") + text;
}

TEST(NumberFormat, FixedFormMatchesTheExactExpansionRoundedOnce) {
  std::vector<double> values = {0.5, 2.5, -2.5, 0.125, 0.0625, 1234567.5, 0.3125, 2.675, 5.55, 99.95, 0.95,
                                1.0 / 3.0, 2.0 / 3.0, 0.1, 0.7, 1e-7, 0.0009765625, 123456.78125, 0.0, 9999999.4};
  // Runs of nines or zeros right after the first 15 or so digits.
  for (double base : {0.1, 0.5, 1.0, 7.0, 1000.0, 1e5})
    for (double v = std::nextafter(base, 0.0), n = 0; n < 6; ++n, v = std::nextafter(v, 1e9)) values.push_back(v);
  for (int k = 1; k <= 80; ++k) values.push_back(std::ldexp(3.0, -k));  // exact, with k decimals
  std::uint64_t seed = 20261217;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double unit = static_cast<double>(seed >> 11) * 0x1p-53;
    values.push_back((unit - 0.3) * std::pow(10.0, static_cast<int>(seed % 13) - 6));
  }
  const std::pair<int, int> places[] = {{0, 7}, {2, 7}, {3, 15}, {6, 15}, {4, 11}, {12, 30}, {30, 30}};
  for (double v : values)
    for (const auto& [decimals, significant] : places) {
      // An integer part longer than the significant digits takes the exponent form,
      // which this reference does not write.
      if (std::fabs(v) >= std::pow(10.0, significant - 1)) continue;
      ASSERT_EQ(vp::fixedForm(v, decimals, significant).toStdString(),
                exactExpansionRounded(v, decimals, significant))
          << std::setprecision(17) << v << " with " << decimals << " decimals at " << significant;
    }
}
