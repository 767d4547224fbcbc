// The community engines run under the quiet domain rule; an engine that reports bad
// arguments with a notice still does so after them, in the same program.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "AFFINITY.h"
#include "HETRESAM.h"
#include "MRTWO.h"
#include "engine_harness.h"

namespace {

// Samples (0, 0) and (3, 1): Horn's denominator takes the logarithm of a zero total.
void runAffinityWithEmptySample() {
  vdtest::Report report;
  std::vector<double> x(16000, 0.0), y(16000, 0.0);
  x[400] = 3;
  x[401] = 1;
  std::vector<float> m(6 * 1600, 0.0f);
  std::int32_t itype = 7, idata = 1;
  float a = 0, b = 0, c4 = 0, d4 = 0, xlim = 2, slim = 2, sj = 0, ss = 0, sm = 0, bub = 0;
  const std::string title = "Empty plot";
  AFFINITY(report.filez(), &itype, &a, &b, &c4, &d4, &xlim, &slim, &idata, x.data(), &sj, &ss, &sm, &bub, y.data(),
           &m[0], &m[1600], &m[3200], &m[4800], &m[6400], &m[8000], title.data(), vdtest::Report::kPathLength,
           static_cast<std::int32_t>(title.size()));
  EXPECT_TRUE(report.contains("NaN"));
}

void runHetresamOfOneIndividual() {
  vdtest::Report report;
  std::array<float, 20000> x{};
  x[0] = 1;
  std::int32_t n = 1, lcl = 2, ix = 3;
  std::array<float, 5> bm{}, bl{}, bu{};
  const std::string title = "One";
  HETRESAM(report.filez(), x.data(), &n, &lcl, &ix, bm.data(), bl.data(), bu.data(), title.data(),
           vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
}

// Recaptures above the catch: the normal approximation takes a root of a negative value.
void runMrtwoWithNegativeRoot() {
  vdtest::Report report;
  float xm = 100, c = 50, r = 60, xn2 = 0, xll = 0, xul = 0;
  std::int32_t k = 1, lcl = 2;
  const std::string title = "Pond";
  MRTWO(report.filez(), &xm, &c, &r, &k, &lcl, &xn2, &xll, &xul, title.data(), vdtest::Report::kPathLength,
        static_cast<std::int32_t>(title.size()));
}

TEST(QuietRule, CommunityRunsSayNothingAndTheNextEngineStillGivesItsNotice) {
  vdtest::NoticeRecorder notices;
  runAffinityWithEmptySample();
  runHetresamOfOneIndividual();
  EXPECT_TRUE(notices.notices().empty());
  runMrtwoWithNegativeRoot();
  ASSERT_EQ(notices.notices().size(), 1u);
  EXPECT_NE(notices.notices()[0].text.find("SQRT"), std::string::npos);
  notices.clear();
  runAffinityWithEmptySample();
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
