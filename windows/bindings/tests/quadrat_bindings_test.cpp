// The bindings of the Caughley, Poisson, quadrat size and negative binomial engines,
// called through the real engine libraries. Expected values by hand and from R
// (tools/oracles/quadrat_counts.R).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "CLOSEPOP_binding.h"
#include "KCLUMP_binding.h"
#include "PLOTSIZE_binding.h"
#include "RANDCNT_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CLOSEPOPBinding, ChaoEstimatesAtALongReportPathAndClassesHeldToTheArrays) {
  // Deer mice caught 1..8 times: S = 94; Chao f1^2 / (2 f2) + S = 126.82, limits
  // 108.75 and 167.02; modified 130.87 (110.68, 175.47) at 95 %.
  vb::CLOSEPOP call{};
  vbtest::fill(call.FREQ, {38, 22, 14, 9, 5, 3, 2, 1});
  call.N = 8;
  call.LCL = 2;
  // A report path longer than the 255 characters most engines hold goes whole.
  vdtest::TempFolder folder;
  const std::filesystem::path deep = folder.path() / std::string(150, 'a') / std::string(120, 'b');
  std::filesystem::create_directories(deep);
  const std::string path = (deep / "Verdalis.tmp").string();
  ASSERT_GT(path.size(), 255u);
  call.call(path, "Deer mice, Birch Hollow");
  EXPECT_NEAR(call.CHAON, 126.8181818, 1e-4);
  EXPECT_NEAR(call.XLL, 108.7488516, 1e-3);
  EXPECT_NEAR(call.XUL, 167.0248759, 1e-3);
  EXPECT_NEAR(call.CHAON2, 130.8656716, 1e-4);
  EXPECT_NEAR(call.XL4, 110.6815615, 1e-3);
  EXPECT_NEAR(call.XU4, 175.4718541, 1e-3);
  // Geometric: TOT2 = (SI - 1) S / (SI - S), Q = (SI - S) / (SI - 1), SI = 225.
  EXPECT_NEAR(call.TOT2, 160.7328244, 1e-3);
  EXPECT_NEAR(call.Q, 0.5848214286, 1e-6);
  EXPECT_NEAR(call.EGFREQ[0], 39.02678571, 1e-3);
  EXPECT_NEAR(call.EGFREQ[7], 0.9131155213, 1e-4);
  EXPECT_EQ(call.EGFREQ[8], 0.0f);
  EXPECT_EQ(call.FREQ[0], 38.0f);
  const std::string report = readFile(path);
  EXPECT_NE(report.find("  Deer mice, Birch Hollow"), std::string::npos);
  EXPECT_NE(report.find("Population Size =       126.82 (Moment Estimator)"), std::string::npos);

  // More classes than the arrays hold are held to them: class 100 is listed, 101 is not.
  vdtest::Report held;
  call.N = 101;
  call.call(held.path(), "x");
  EXPECT_NEAR(call.CHAON, 126.8181818, 1e-4);
  EXPECT_TRUE(held.contains("  " + vdtest::rj("100", 10) + std::string(8, ' ') + vdtest::rj("0.", 10)));
  EXPECT_FALSE(held.contains("  " + vdtest::rj("101", 10) + std::string(8, ' ')));
  EXPECT_THROW(call.call("", "x"), std::length_error);
}

TEST(RANDCNTBinding, ClassValuesAndFrequenciesComeBackAsTheEngineLeftThem) {
  // Quadrats holding 0..4 individuals: 12, 20, 11, 5, 2. Mean 1.3, variance 1.1530612,
  // I = 0.8869702, chi-square 43.46 on 49 d.f.; expected 50 dpois(x, 1.3), the class
  // after the last taking the rest.
  vdtest::Report report;
  vb::RANDCNT call{};
  for (int i = 0; i < 100; ++i) call.AX[i] = static_cast<float>(i);
  vbtest::fill(call.F, {12, 20, 11, 5, 2});
  call.F[7] = 9;  // beyond the classes used: the engine sets it to 0
  call.NCLASS = 5;
  call.call(report.path(), "Clover");
  EXPECT_EQ(call.N, 50);
  EXPECT_NEAR(call.XBAR, 1.3, 1e-6);
  EXPECT_NEAR(call.VAR, 1.153061224, 1e-6);
  EXPECT_NEAR(call.VNEW, 0.8869701727, 1e-6);
  EXPECT_NEAR(call.CHI3, 43.46153846, 1e-4);
  EXPECT_EQ(call.N66, 49);
  EXPECT_TRUE(vbtest::near(
      call.FP, {13.6265896517, 17.7145665472, 11.5144682557, 4.9896029108, 1.6216209460, 0.5331516886}, 1e-4));
  EXPECT_EQ(call.FP[6], 0.0f);
  // Expected frequencies below 5 and below 1: 3 and 1 of these six classes; none of the
  // four cells left once the last three are combined (13.63, 17.71, 11.51, 7.14).
  EXPECT_EQ(call.N5, 3);
  EXPECT_EQ(call.N1, 1);
  EXPECT_EQ(call.N5C, 0);
  EXPECT_EQ(call.N1C, 0);
  EXPECT_EQ(call.F[7], 0.0f);
  EXPECT_EQ(call.F[1], 20.0f);
  EXPECT_EQ(call.AX[99], 99.0f);
  EXPECT_TRUE(report.contains("** Clover"));
}

TEST(PLOTSIZEBinding, WiegertAndHendricksLeaveTheInputsAsGiven) {
  vdtest::Report report;
  // Standard deviations 2, 1.5, 3 (variances 4, 2.25, 9) and costs 1, 2, 0.5: relative
  // variances 1.778, 1, 4, relative costs 2, 4, 1, products 3.556, 4, 4: type 1.
  vb::PLOTSIZE wiegert{};
  wiegert.II = 1;
  wiegert.J7 = 2;
  wiegert.N = 3;
  vbtest::fill(wiegert.VAR, {2, 1.5, 3});
  vbtest::fill(wiegert.COST, {1, 2, 0.5});
  wiegert.call(report.path(), "Sedges");
  EXPECT_EQ(wiegert.J, 1);
  EXPECT_NEAR(wiegert.A, 3.555555556, 1e-5);
  EXPECT_NEAR(wiegert.SVAR[0], 1.777777778, 1e-6);
  EXPECT_NEAR(wiegert.SCOST[1], 4.0, 1e-6);
  EXPECT_EQ(wiegert.VAR[0], 2.0f);  // not squared in the window's copy

  // Areas 1, 2, 4, 8, 16 with standard deviations 4.2 ... 1.7, costs 10 and 2: R's
  // lm(log(sd^2) ~ log(area)) gives 2.8471927 and -0.6523572, cor -0.99947314; the
  // optimum (b / (1 - b)) C1 / C2 with b = 0.6523572 is 9.3825777.
  vb::PLOTSIZE hendricks{};
  hendricks.II = 2;
  hendricks.N = 5;
  vbtest::fill(hendricks.S, {1, 2, 4, 8, 16});
  vbtest::fill(hendricks.VAR, {4.2, 3.3, 2.6, 2.1, 1.7});
  hendricks.C1 = 10;
  hendricks.C2 = 2;
  hendricks.call(report.path(), "Seedlings");
  EXPECT_NEAR(hendricks.AY, 2.8471926827, 1e-5);
  EXPECT_NEAR(hendricks.B, -0.6523571719, 1e-5);
  EXPECT_NEAR(hendricks.R, -0.9994731424, 1e-5);
  EXPECT_NEAR(hendricks.A, 9.3825777385, 1e-4);
  EXPECT_EQ(hendricks.S[1], 2.0f);  // not replaced by its logarithm

  // A number of sizes beyond the arrays is held to them: 80 equal types give type 80.
  vb::PLOTSIZE many{};
  many.II = 1;
  many.J7 = 1;
  many.N = 81;
  many.VAR.fill(3);
  many.COST.fill(2);
  many.call(report.path(), "x");
  EXPECT_EQ(many.J, 80);
}

TEST(KCLUMPBinding, ListOfCountsGivesBackTheFrequenciesTheEngineCounted) {
  // Counts 3, 1, 0, 0, 4: mean 1.6, variance 3.3, Morisita (sum x^2 - sum x) n /
  // ((sum x)^2 - sum x) = 1.6071429.
  vdtest::Report report;
  vb::KCLUMP call{};
  call.IDATA = 1;
  call.LCL = 2;
  call.X.fill(vb::KCLUMP::kEndOfList);
  vbtest::fill(call.X, {3, 1, 0, 0, 4});
  call.F.fill(7);  // overwritten
  call.call(report.path(), "Snails");
  EXPECT_EQ(call.AN, 5.0f);
  EXPECT_NEAR(call.XBAR, 1.6, 1e-6);
  EXPECT_NEAR(call.VAR, 3.3, 1e-5);
  EXPECT_NEAR(call.MORIS, 1.607142857, 1e-5);
  EXPECT_TRUE(vbtest::equal(call.F, {2, 1, 0, 1, 1, 0}));
  EXPECT_EQ(call.X[4], 4.0f);

  // The same as a frequency table of 58 leaves: mean 1.7068966, variance 3.4038113,
  // Morisita 1.5782313, k by maximum likelihood (R's theta.ml 1.405831).
  vb::KCLUMP table{};
  table.IDATA = 2;
  table.LCL = 2;
  for (int i = 0; i < vb::KCLUMP::kMaxClasses; ++i) table.X[i] = static_cast<float>(i);
  vbtest::fill(table.F, {20, 13, 9, 6, 4, 3, 2, 1});
  table.call(report.path(), "Leaves");
  EXPECT_EQ(table.NOWORK, 0);
  EXPECT_EQ(table.AN, 58.0f);
  EXPECT_NEAR(table.XBAR, 1.706896552, 1e-6);
  EXPECT_NEAR(table.VAR, 3.403811252, 1e-5);
  EXPECT_NEAR(table.MORIS, 1.578231293, 1e-5);
  EXPECT_NEAR(table.K, 1.405831067, 1e-4);
  EXPECT_EQ(table.F[0], 20.0f);  // a table's frequencies stay as given
  EXPECT_EQ(table.ITYPE, 1);
}

}  // namespace
