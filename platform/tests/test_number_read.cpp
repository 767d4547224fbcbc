// Reading numbers from field and cell texts: syntax, range, lenient and strict flavours.
#include "number_read.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// One table serves three calls: the strict parse of a QString, the parse of raw bytes, and the
// lenient form, whose expected result follows from the same value.
struct WholeCase {
  const char* text;
  std::optional<qint64> value;  // nullopt: not a whole number
};

TEST(NumberRead, WholeNumberSyntax) {
  // Both ends of the 64-bit range are accepted, and one past the upper end is refused rather than
  // clamped. A fraction is refused even when it is zero, as in "3.0".
  const WholeCase cases[] = {
      {"5", 5},
      {"+5", 5},
      {"-5", -5},
      {" 5 ", 5},
      {"\t12\t", 12},
      {"007", 7},
      {"-0", 0},
      {"9223372036854775807", std::numeric_limits<qint64>::max()},
      {"-9223372036854775808", std::numeric_limits<qint64>::min()},
      {"9223372036854775808", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"3.5", std::nullopt},
      {"3.0", std::nullopt},
      {"5.", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"$10", std::nullopt},
      {"5,3", std::nullopt},
      {"1 000", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"5-", std::nullopt},
      {"abc", std::nullopt},
      {"NaN", std::nullopt},
      {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit is not a decimal digit here
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vp::parseWholeNumber(QString::fromUtf8(c.text)), c.value);
    // The lenient form gives 0 for whatever the parser refuses, overflow included, so
    // "9223372036854775808" gives 0 and not the largest value. A caller cannot tell that 0 from
    // one that was typed.
    EXPECT_EQ(vp::lenientWholeNumber(QString::fromUtf8(c.text)), c.value.value_or(0));
    // The bytes of a file line read the same.
    EXPECT_EQ(vp::parseWholeNumber(std::string_view(c.text)), c.value);
  }
}

struct RealCase {
  const char* text;
  std::optional<double> value;
};

TEST(NumberRead, RealNumberSyntax) {
  // Overflow and underflow differ: "1e400" has no value, while "1e-400" is accepted as 0.
  // Exponents too long for an integer type follow the same rule, and a zero mantissa stays 0
  // whatever its exponent.
  const RealCase cases[] = {
      {"5", 5.0},
      {"+5", 5.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+.25e1", 2.5},
      {"1e3", 1000.0},
      {"1E+03", 1000.0},
      {"2.5e-3", 0.0025},
      {" 3.25 ", 3.25},
      {"0.1", 0.1},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1e-400", 0.0},   // too small to tell from zero
      {"-1e-400", 0.0},
      {"0.000e999999", 0.0},
      {"1e400", std::nullopt},   // too large for a double
      {"-1e400", std::nullopt},
      {"1e99999999999999999999", std::nullopt},
      {"0.0000001e-99999999999999999999", 0.0},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {".", std::nullopt},
      {"-.", std::nullopt},
      {"5,3", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x10", std::nullopt},
      {"NaN", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"INF", std::nullopt},
      {"Infinity", std::nullopt},
      {"", std::nullopt},
      {"1 5", std::nullopt},
      {"1d3", std::nullopt},
      {"5\xc2\xb5", std::nullopt},  // a sign after the number
      {"\xd9\xa3", std::nullopt},
      // Longer than any field or file token: 0.(122 zeros)5 and 1(110 zeros).
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000005",
       5e-123},
      {"100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
       1e110},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> got = vp::parseRealNumber(QString::fromUtf8(c.text));
    // Stops the test on a mismatch, because the comparison below dereferences both optionals.
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.value);
      // The equality above cannot see the sign, since -0.0 == 0.0. The signbit check is what makes
      // "-1e-400" come back as plain zero.
      if (*got == 0) {
        EXPECT_FALSE(std::signbit(*got)) << "no negative zero";
      }
    }
    EXPECT_EQ(vp::lenientRealNumber(QString::fromUtf8(c.text)), c.value.value_or(0.0));
    // The bytes of a file line read the same.
    const std::optional<double> bytes = vp::parseRealNumber(std::string_view(c.text));
    ASSERT_EQ(bytes.has_value(), c.value.has_value());
    if (bytes) {
      EXPECT_EQ(*bytes, *c.value);
    }
  }
}

TEST(NumberRead, RealNumbersIgnoreTheLocale) {
  // A German or French locale must not turn "," into the decimal mark, nor stop "." from
  // being one.
  const char* saved = setlocale(LC_ALL, nullptr);
  // Copied because the string setlocale returns may be overwritten by the next setlocale call, and
  // the last line needs it to restore the locale.
  const std::string keep = saved ? saved : "C";
  // The French locale is tried only when the German one cannot be set. A failed call returns null
  // and leaves the locale as it was, so the assertion below can leave the test with nothing to
  // restore.
  const bool switched =
      setlocale(LC_ALL, "de_DE.UTF-8") != nullptr || setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
  ASSERT_TRUE(switched) << "neither de_DE.UTF-8 nor fr_FR.UTF-8 exists here, so the locale "
                           "cannot be tested (./test.sh generates de_DE.UTF-8)";
  // Shows that the switch took effect; otherwise the two parses below would pass without testing
  // anything. These checks are EXPECT, not ASSERT, so a failure still reaches the line that
  // restores the locale for later tests.
  EXPECT_EQ(std::string(localeconv()->decimal_point), ",") << "the locale has no decimal comma";
  EXPECT_EQ(vp::parseRealNumber(u"2.5"), 2.5);
  EXPECT_EQ(vp::parseRealNumber(u"2,5"), std::nullopt);
  setlocale(LC_ALL, keep.c_str());
}

TEST(NumberRead, NarrowingTo32BitsClampsAndSays) {
  struct Case {
    qint64 in;
    // An input out of range gives the nearer 32-bit limit, with inRange false to tell it from a
    // value that really is the limit: 2147483647 and 2147483648 both give 2147483647, but only the
    // first is in range.
    qint32 out;
    bool inRange;
  };
  const Case cases[] = {
      {0, 0, true},
      {2147483647, 2147483647, true},
      {-2147483648LL, std::numeric_limits<qint32>::min(), true},
      {2147483648LL, 2147483647, false},
      {-2147483649LL, std::numeric_limits<qint32>::min(), false},
      {4294967301LL, 2147483647, false},  // would wrap to 5
      {std::numeric_limits<qint64>::min(), std::numeric_limits<qint32>::min(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const vp::Int32Value v = vp::narrowToInt32(c.in);
    EXPECT_EQ(v.value, c.out);
    EXPECT_EQ(v.inRange, c.inRange);
  }
}

TEST(NumberRead, RoundingTo32Bits) {
  struct Case {
    double in;
    qint32 out;
    bool inRange;
  };
  // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. The range is judged after
  // rounding: 2147483647.4 rounds to the limit and fits, while 2147483647.5 rounds to 2147483648
  // and is clamped. NaN has no nearer limit, so it gives 0 and is out of range.
  const Case cases[] = {
      {2.5, 3, true},
      {-2.5, -3, true},
      {2.4999, 2, true},
      {1000.0, 1000, true},
      {2147483647.4, 2147483647, true},
      {2147483647.5, 2147483647, false},
      {-2147483648.4, std::numeric_limits<qint32>::min(), true},
      {1e300, 2147483647, false},
      {-1e300, std::numeric_limits<qint32>::min(), false},
      {std::numeric_limits<double>::infinity(), 2147483647, false},
      {std::nan(""), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const vp::Int32Value v = vp::roundToInt32(c.in);
    EXPECT_EQ(v.value, c.out);
    EXPECT_EQ(v.inRange, c.inRange);
  }
}

TEST(NumberRead, StrictConversionsNameTheText) {
  struct Case {
    const char* text;
    bool intOk;
    // Compared only when intOk is true; in the refused rows the 0 is a filler. The same holds for
    // realValue and realOk.
    qint32 intValue;
    bool realOk;
    double realValue;
  };
  const Case cases[] = {
      {"12", true, 12, true, 12.0},
      {" -3 ", true, -3, true, -3.0},
      {"3.5", false, 0, true, 3.5},
      {"", false, 0, false, 0.0},
      {"abc", false, 0, false, 0.0},
      {"2147483648", false, 0, true, 2147483648.0},  // beyond 32 bits: not an integer value
      {"1e400", false, 0, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    const auto i = vp::strictInt32(text);
    EXPECT_EQ(i.ok, c.intOk);
    if (c.intOk) {
      EXPECT_EQ(i.value, c.intValue);
    } else {
      // A refusal has three wordings: an empty text, a whole number beyond 32 bits, and anything
      // else. The second applies to "2147483648", which is well formed, so calling it not a whole
      // number would mislead the user.
      EXPECT_EQ(i.error, text.isEmpty() ? QStringLiteral("A value is empty; it needs a whole number.")
                         : text == "2147483648"
                             ? QStringLiteral("2147483648 is more than the largest whole number the program takes "
                                              "(2147483647).")
                             : QStringLiteral("'%1' is not a whole number.").arg(text));
    }
    const auto r = vp::strictReal(text);
    EXPECT_EQ(r.ok, c.realOk);
    if (c.realOk) {
      EXPECT_EQ(r.value, c.realValue);
    } else {
      // Reals have no separate wording for range, so "1e400" is reported as not a number, just
      // like "abc".
      EXPECT_EQ(r.error, text.isEmpty() ? QStringLiteral("A value is empty; it needs a number.")
                                        : QStringLiteral("'%1' is not a number.").arg(text));
    }
  }
  // The 64-bit flavour takes what the 32-bit one refuses for its range only.
  EXPECT_EQ(vp::strictInt64(u"2147483648").value, 2147483648LL);
  // The wider type moves the limit but does not remove it: a text beyond 64 bits is still refused.
  EXPECT_FALSE(vp::strictInt64(u"99999999999999999999").ok);
}

}  // namespace
