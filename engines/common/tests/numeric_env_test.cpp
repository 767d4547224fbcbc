// The numeric environment: 32-bit stored values computed in double, truncation to
// integers defined for every input, checked elementary functions.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "checked_math.h"
#include "engine_harness.h"
#include "notice.h"
#include "real32.h"

namespace {

// R4 keeps a 32-bit value but takes part in expressions as a double, so rounding happens at each
// store and not inside an expression.
TEST(R4, ComputesInDoubleAndRoundsOnStore) {
  vd::R4 a = 0.1;
  EXPECT_EQ(static_cast<double>(a), static_cast<double>(0.1f));
  // 2^24 + 1 is not a float: the sum is formed in double and rounded when stored.
  vd::R4 big = 16777216.0;
  EXPECT_EQ(static_cast<double>(big) + 1.0, 16777217.0);
  // 16777217 lies halfway between two floats and rounds to the even one, so the stored value does
  // not move.
  big += 1.0;
  EXPECT_EQ(static_cast<double>(big), 16777216.0);
  // An intermediate beyond the float range does not overflow.
  vd::R4 h = 1e30;
  // h * h is about 1e60, far above the largest float of about 3.4e38, yet it fits a double and the
  // division brings it back.
  vd::R4 back = h * h / h;
  EXPECT_FLOAT_EQ(back.value(), 1e30f);
  // 1/3 * 3 in double then rounded is 1; in float arithmetic too, but (0.1 + 0.2) differs.
  vd::R4 p = 0.1, q = 0.2;
  vd::R4 s = p + q;
  EXPECT_EQ(s.value(), static_cast<float>(static_cast<double>(0.1f) + static_cast<double>(0.2f)));
  // Each compound assignment stores again: 1.5, 1.25, then 0.25, all exact in 32 bits, so the test
  // can ask for equality.
  vd::R4 m = 3.0;
  m *= 0.5;
  m -= 0.25;
  m /= 5.0;
  EXPECT_EQ(m.value(), 0.25f);
}

// A plain cast of NaN or of a value outside the integer range is undefined in C++, so toInt has to
// settle these cases itself. 2147483646.9 is still in range and is truncated, not saturated.
TEST(ToInt, TruncatesAndSaturates) {
  struct Case {
    double x;
    std::int32_t i;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {1e300, kMax},
      {-1e300, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {2147483646.9, 2147483646},
      {-2147483648.5, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(vd::toInt(c.x), c.i) << c.x;
}

// The steps run in a fixed order: truncate, add the offset, then clamp to lo..hi. For -3.0 with
// offset 1 that gives -3, -2, then 1; NaN counts as 0 and so becomes 1. The sum must not be formed
// in 32 bits, because a saturated 2147483647 plus 1 would overflow.
TEST(ToIndex, TruncatesAddsAndStaysWithinTheRange) {
  struct Case {
    double x;
    std::int32_t offset, lo, hi, i;
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {3.7, 1, 1, 10, 4},                                      // INT(3.7) + 1
      {0.0, 1, 1, 10, 1},
      {9.999, 1, 1, 10, 10},
      {10.0, 1, 1, 10, 10},                                    // one past the last: the last
      {-0.5, 1, 1, 10, 1},                                     // INT(-0.5) = 0
      {-3.0, 1, 1, 10, 1},                                     // -2 before the clamp
      {std::numeric_limits<double>::quiet_NaN(), 1, 1, 10, 1},
      {kInf, 1, 1, 10, 10},                                    // 2147483647 + 1 without wrapping
      {-kInf, 1, 1, 10, 1},
      {2147483646.5, 1, 1, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
      {1e300, 0, 1, 199, 199},
      {39.99, 0, 1, 199, 39},
  };
  for (const Case& c : cases) EXPECT_EQ(vd::toIndex(c.x, c.offset, c.lo, c.hi), c.i) << c.x;
}

TEST(CheckedMath, IeeeValuesAndOneNoticePerFunction) {
  vdtest::NoticeRecorder notices;
  // The record of which functions have already given notice outlives a single call, so it is reset
  // first to make the counts below independent of earlier tests.
  vd::resetDomainNotices();
  EXPECT_EQ(vd::csqrt(9.0), 3.0);
  EXPECT_DOUBLE_EQ(vd::clog10(1000.0), 3.0);
  EXPECT_DOUBLE_EQ(vd::casin(1.0), M_PI / 2);
  EXPECT_EQ(vd::cacos(1.0), 0.0);
  // A negative base is within the domain when the power is whole; 1/3 further down is not, and
  // gives NaN.
  EXPECT_EQ(vd::cpow(-8.0, 2.0), 64.0);
  EXPECT_TRUE(notices.notices().empty());

  EXPECT_TRUE(std::isnan(vd::csqrt(-1.0)));
  EXPECT_TRUE(std::isnan(vd::csqrt(-2.0)));
  EXPECT_EQ(vd::clog(0.0), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(vd::clog(-1.0)));
  EXPECT_EQ(vd::clog10(0.0), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(vd::casin(1.5)));
  EXPECT_TRUE(std::isnan(vd::cacos(-1.5)));
  EXPECT_TRUE(std::isnan(vd::cpow(-8.0, 1.0 / 3.0)));
  // Eight bad calls give six notices, since the second bad SQRT and the second bad LOG stay
  // silent.
  ASSERT_EQ(notices.notices().size(), 6u);  // SQRT, LOG, LOG10, ASIN, ACOS, POWER once each
  for (const auto& n : notices.notices()) EXPECT_EQ(n.kind, VERDALIS_NOTICE_INFORMATION);

  vd::resetDomainNotices();
  // Resetting lets the functions give notice again, while clear only empties the recorder's list;
  // the count of 1 needs both.
  notices.clear();
  vd::csqrt(-1.0);
  EXPECT_EQ(notices.notices().size(), 1u);
}

// Under this rule the function is applied to the size of the argument: -4 gives sqrt(4) = 2 and
// -100 gives log10(100) = 2. The logarithm of zero becomes the most negative finite float instead
// of minus infinity.
TEST(CheckedMath, MagnitudeRuleTakesTheAbsoluteValueAfterOneNotice) {
  vdtest::NoticeRecorder notices;
  const double kMostNegativeFloat = -3.4028234663852886e38;
  struct Case {
    const char* what;
    double (*f)(double);
    double x;
    double expected;
  };
  const Case cases[] = {
      {"root of -4", vd::csqrt, -4.0, 2.0},
      {"ln 0", vd::clog, 0.0, kMostNegativeFloat},
      {"ln -e", vd::clog, -M_E, 1.0},
      {"log10 -100", vd::clog10, -100.0, 2.0},
      {"log10 0", vd::clog10, 0.0, kMostNegativeFloat},
  };
  for (const Case& c : cases) {
    vd::resetDomainNotices();
    // Must follow the reset, because resetDomainNotices also puts the policy back to Notify.
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    notices.clear();
    EXPECT_DOUBLE_EQ(c.f(c.x), c.expected) << c.what;
    ASSERT_EQ(notices.notices().size(), 1u) << c.what;
    EXPECT_NE(notices.notices()[0].text.find("absolute value"), std::string::npos) << c.what;
    // A second bad argument in the same run says nothing more.
    EXPECT_DOUBLE_EQ(c.f(c.x), c.expected) << c.what;
    EXPECT_EQ(notices.notices().size(), 1u) << c.what;
    // NaN stays NaN, silently.
    notices.clear();
    EXPECT_TRUE(std::isnan(c.f(std::numeric_limits<double>::quiet_NaN()))) << c.what;
    EXPECT_TRUE(notices.notices().empty()) << c.what;
  }
  // A power of zero gives 1 for any base, even NaN, as the standard pow does.
  EXPECT_EQ(vd::cpow(0.0, 0.0), 1.0);
  EXPECT_EQ(vd::cpow(std::numeric_limits<double>::quiet_NaN(), 0.0), 1.0);
  EXPECT_DOUBLE_EQ(vd::cpow(2.0, 0.5), std::sqrt(2.0));

  // The next run starts on the default rule again.
  vd::resetDomainNotices();
  EXPECT_EQ(vd::domainPolicy(), vd::DomainPolicy::Notify);
  EXPECT_TRUE(std::isnan(vd::csqrt(-4.0)));
}

// Results match the default rule, NaN and minus infinity included; only the notices are left out.
TEST(CheckedMath, QuietRuleGivesIeeeValuesWithoutNotice) {
  vdtest::NoticeRecorder notices;
  vd::resetDomainNotices();
  vd::setDomainPolicy(vd::DomainPolicy::Quiet);
  EXPECT_TRUE(std::isnan(vd::csqrt(-4.0)));
  EXPECT_EQ(vd::clog(0.0), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(vd::clog10(-1.0)));
  EXPECT_TRUE(std::isnan(vd::casin(2.0)));
  EXPECT_TRUE(std::isnan(vd::cpow(-8.0, 0.5)));
  EXPECT_TRUE(notices.notices().empty());
  // The policy is shared state, so the default is restored for whatever test runs next in this
  // process.
  vd::resetDomainNotices();
}

}  // namespace

namespace {

// Recorders nest like a stack: the inner one takes the notices while it lives, and its destructor
// hands them back to the outer one. The outer count of 1 shows that "inner" was not delivered to
// both.
TEST(NoticeRecorder, NestedRecordersRestoreTheOuterOne) {
  vdtest::NoticeRecorder outer;
  {
    vdtest::NoticeRecorder inner;
    vd::notice(vd::NoticeKind::Error, "Caption", "inner");
    EXPECT_EQ(inner.notices().size(), 1u);
  }
  vd::notice(vd::NoticeKind::Information, "Caption", "outer");
  ASSERT_EQ(outer.notices().size(), 1u);
  EXPECT_EQ(outer.notices()[0].text, "outer");
}

}  // namespace
