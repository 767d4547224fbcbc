// The F percentiles and the beta routines behind them, against R (qf, pbeta, dbeta,
// lbeta; tools/oracles/fdist_oracles.R wrote fdist_oracle.h) and against closed forms
// worked by hand.
#include "fdist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "fdist_oracle.h"
#include "report_writer.h"

namespace {

using namespace vd::intracls;

// A report to receive the messages of the routines, read back as records.
class Messages {
 public:
  Messages() {
    std::string reason;
    EXPECT_TRUE(out.open(folder_.file("messages.tmp").string(), &reason)) << reason;
  }
  std::vector<std::string> lines() {
    out.close();
    std::ifstream in(folder_.file("messages.tmp"), std::ios::binary);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      result.push_back(line);
    }
    return result;
  }
  vd::ReportWriter out;

 private:
  vdtest::TempFolder folder_;
};

const std::vector<std::string> kNoMessage = {};

TEST(FINV, ClosedFormsAndRefinedValues) {
  struct Case {
    int m, n;
    double p, f, tol;
  };
  const Case cases[] = {
      // tan(pi P / 2)^2, no refinement.
      {1, 1, 0.95, 161.4476, 1e-4},
      // (1 - P)^(2/N) closed form: 10 (1 - y) / (2 y) with y = 0.05^0.2.
      {2, 10, 0.95, 4.1028, 1e-4},
      // Refined from the starting approximations.
      {3, 10, 0.95, 3.7083, 1e-4},
      {3, 10, 0.05, 0.1138, 1e-4},
      {1, 10, 0.975, 6.9367, 1e-4},
      {10, 1, 0.05, 0.2014, 1e-4},
      {4, 20, 0.025, 0.1168, 1e-4},
      // qf in R; a half-whole q rounded to even would drop a term of the finite sum and
      // miss both.
      {7, 13, 0.05, 0.28166, 5e-6},
      {40, 5, 0.025, 0.34439, 5e-6},
      // Half degrees of freedom above 60 take the Stirling forms: near, not equal to,
      // qf's 0.6937.
      {200, 200, 0.005, 0.7014, 1e-4},
  };
  for (const Case& c : cases) {
    Messages log;
    EXPECT_NEAR(FINV(c.m, c.n, c.p, log.out), c.f, c.tol) << c.m << ", " << c.n << ", " << c.p;
    EXPECT_EQ(log.lines(), kNoMessage);
  }
  // Two degrees of freedom each: P / (1 - P) exactly, up to rounding.
  for (double p : {0.005, 0.05, 0.5, 0.9, 0.995}) {
    Messages log;
    EXPECT_NEAR(FINV(2, 2, p, log.out), p / (1 - p), 1e-12 * (1 + p / (1 - p))) << p;
  }
}

TEST(FINV, AgreesWithTheFDistribution) {
  Messages log;
  for (const fdist_oracle::Percentile& c : fdist_oracle::kQf) {
    EXPECT_NEAR(FINV(c.m, c.n, c.p, log.out), c.f, 1e-3 * c.f) << "F(" << c.m << ", " << c.n << ") at " << c.p;
  }
  EXPECT_EQ(log.lines(), kNoMessage);
}

TEST(FINV, OutOfRangeArguments) {
  struct Case {
    int m, n;
    double p, f;
    std::vector<std::string> lines;
  };
  const std::string prob = "   ERROR: PROBABILITY P IS OUT OF RANGE";
  const std::string dof = "   ERROR: A Degrees of Freedom PARAMETER IS NEGATIVE";
  const Case cases[] = {
      {5, 7, 0.0, 0.0, {}},  // silently 0
      {5, 7, 1.0, -1.0, {prob, ""}},
      {5, 7, 1.5, -1.0, {prob, ""}},
      {5, 7, -0.1, -1.0, {prob, ""}},
      {3, 0, 0.05, -1.0, {dof, ""}},
      {0, 3, 0.05, -1.0, {dof, ""}},
      {-4, 3, 0.95, -1.0, {dof, ""}},
      // The probability is looked at first.
      {0, 0, 1.0, -1.0, {prob, ""}},
  };
  for (const Case& c : cases) {
    Messages log;
    EXPECT_EQ(FINV(c.m, c.n, c.p, log.out), c.f) << c.m << ", " << c.n << ", " << c.p;
    EXPECT_EQ(log.lines(), c.lines) << c.m << ", " << c.n << ", " << c.p;
  }
}

TEST(BINV, DivergentSeriesIsReportedAndGivesMinusOne) {
  // From a start far out in the tail the first correction overshoots past 1.
  Messages log;
  EXPECT_EQ(BINV(2.0, 30.0, 0.9, 0.5, log.out), -1.0);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"   ERROR in SUBROUTINE BINV - SERIES DIVERGES", ""}));
}

TEST(BINV, InvertsTheIncompleteBetaRatio) {
  // qbeta in R.
  struct Case {
    double a, b, start, p, x;
  };
  const Case cases[] = {
      {5.0, 1.5, 0.9, 0.95, 0.96698044311601483},
      {2.5, 6.0, 0.08, 0.025, 0.060027907726262077},
  };
  for (const Case& c : cases) {
    Messages log;
    EXPECT_NEAR(BINV(c.a, c.b, c.start, c.p, log.out), c.x, 1e-6 * c.x) << c.a << ", " << c.b;
    EXPECT_EQ(log.lines(), kNoMessage);
  }
}

TEST(BetaRoutines, AgreeWithR) {
  for (const fdist_oracle::Beta& c : fdist_oracle::kBeta) {
    EXPECT_NEAR(DBETAI(c.x, c.a, c.b), c.pbeta, 1e-7) << "pbeta(" << c.x << ", " << c.a << ", " << c.b << ")";
    EXPECT_NEAR(BETA(c.x, c.a, c.b), c.dbeta, std::max(1e-10 * c.dbeta, 1e-300))
        << "dbeta(" << c.x << ", " << c.a << ", " << c.b << ")";
  }
  for (const fdist_oracle::LogBeta& c : fdist_oracle::kLbeta) {
    EXPECT_NEAR(DLBETA(c.a, c.b), c.lbeta, 1e-10 * std::fabs(c.lbeta)) << "lbeta(" << c.a << ", " << c.b << ")";
  }
}

TEST(BetaRoutines, ResultStaysWithinZeroAndOne) {
  for (double x : {0.0, 1e-300, 0.3, 0.999999, 1.0}) {
    for (double a : {0.5, 3.0, 45.5}) {
      const double v = DBETAI(x, a, 2.5);
      EXPECT_GE(v, 0.0) << x << ", " << a;
      EXPECT_LE(v, 1.0) << x << ", " << a;
    }
  }
  EXPECT_EQ(DBETAI(0.0, 3.0, 4.0), 0.0);
  EXPECT_EQ(DBETAI(1.0, 3.0, 4.0), 1.0);
}

TEST(Approximations, NormalAndStudentDeviates) {
  // qnorm and qt in R; the approximations hold to about 4.5e-4 (normal) and a few
  // thousandths (t).
  EXPECT_NEAR(ZINV(0.975), 1.959963984540054, 4.5e-4);
  EXPECT_NEAR(ZINV(0.025), -1.959963984540054, 4.5e-4);
  EXPECT_NEAR(ZINV(0.5), 0.0, 1e-6);
  EXPECT_EQ(ZINV(0.3), -ZINV(0.7));
  EXPECT_NEAR(TINIT(10, 0.975), 2.228138851986274, 3e-3);
  EXPECT_NEAR(TINIT(30, 0.05), -1.697260886593958, 3e-3);
  // Carter's start for F(5, 12) at 0.95 (qf: 3.105875).
  EXPECT_NEAR(FINIT(5, 12, 0.95), 3.105875, 0.05);
}

}  // namespace
