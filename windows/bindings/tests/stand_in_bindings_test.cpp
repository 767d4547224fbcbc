// The bindings of the stand-ins for the outside engines, called through their libraries.
//
// Expected values computed in R (see the stand-ins' own tests): diversity of the counts
// 45, 23, 12, 9, 5, 3, 2, 1; Clopper-Pearson and hypergeometric limits of 7 in 40 from
// 120; 0.92^(365/30); a life table from the ages 200, 150, 90, 50, 20 with deaths 40, 45,
// 30, 25, 20; the grouped statistics of frequencies 12, 20, 15, 8, 4, 2, 1 of the square
// roots of 0..6.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "AGETABLE_binding.h"
#include "EQUITAB_binding.h"
#include "FREQAVG_binding.h"
#include "PROPLIM_binding.h"
#include "RATESCAL_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(OutsideBindings, LibraryFiles) {
  EXPECT_STREQ(vb::EQUITAB::kLibraryFile, "EQUITAB.DLL");
  EXPECT_STREQ(vb::PROPLIM::kLibraryFile, "PROPLIM.DLL");
  EXPECT_STREQ(vb::RATESCAL::kLibraryFile, "RATESCAL.DLL");
  EXPECT_STREQ(vb::AGETABLE::kLibraryFile, "AGETABLE.DLL");
  EXPECT_STREQ(vb::FREQAVG::kLibraryFile, "FREQAVG.DLL");
}

TEST(EQUITABBinding, MeasuresComeBackAndTheSpeciesCountIsHeld) {
  vdtest::Report report;
  auto call = std::make_unique<vb::EQUITAB>();
  vbtest::fill(call->X, {45, 23, 12, 9, 5, 3, 2, 1});
  call->ICODE = 1;
  call->NSP = 8;
  call->call(report.path(), "Oak wood, May");
  EXPECT_EQ(call->XTOT, 100.0);
  // Simpson's index without replacement: 1 - sum n(n - 1) / (100 x 99) = 1 - 2718 / 9900. P9 below
  // is the reciprocal form with replacement, 1 / 0.2818.
  EXPECT_NEAR(call->P, 0.7254545455, 1e-6);
  EXPECT_NEAR(call->P9, 3.5486160397, 1e-5);
  EXPECT_NEAR(call->PA, 2.2329690166, 1e-6);
  // The Shannon index PA is in bits, so the equivalent number of species is 2^2.23297 = 4.701.
  EXPECT_NEAR(call->P9A, 4.7010043534, 1e-5);
  EXPECT_NEAR(call->HBR, 2.0622939830, 1e-6);
  // Evenness from the reciprocal index: P9 / S = 3.54862 / 8.
  EXPECT_NEAR(call->E1D, 0.4435770050, 1e-6);
  EXPECT_NEAR(call->EPRIME, 0.445, 1e-6);
  EXPECT_NEAR(call->EVAR, 0.3900328166, 1e-6);
  EXPECT_NEAR(call->EQ, 0.1496209866, 1e-6);
  EXPECT_TRUE(report.contains("  ** Oak wood, May"));

  call->NSP = 123456;  // held to the 5000 entries; the rest are 0, which the measures refuse
  call->call(report.path(), "Oak wood, May");
  EXPECT_EQ(call->NSP, 123456);
  // The added zero entries leave the total unchanged, while the refused measures come back as NaN
  // rather than keeping the first call's values.
  EXPECT_EQ(call->XTOT, 100.0);
  EXPECT_TRUE(std::isnan(call->P));
  EXPECT_TRUE(report.contains("     Number of species (S) =  5000"));
}

TEST(PROPLIMBinding, LimitsAndThePopulationSizeReturned) {
  vdtest::Report report;
  vb::PROPLIM call{};
  call.LCL = 2;
  call.X = 7;
  call.YN = 40;
  call.IPOP = 1;
  call.TN = 120;
  call.call(report.path(), "not printed");
  EXPECT_FLOAT_EQ(call.P, 0.175f);
  EXPECT_NEAR(call.XLL, 0.0733827294, 1e-7);
  EXPECT_NEAR(call.XUL, 0.3277901334, 1e-7);
  EXPECT_EQ(call.TN, 120.0f);
  // Limits for the finite population are whole numbers of individuals out of TN, here 11 and 36 of
  // 120, so they move in steps of 1/120.
  EXPECT_NEAR(call.XLL2, 11.0 / 120, 1e-7);
  EXPECT_NEAR(call.XUL2, 36.0 / 120, 1e-7);
  // The title is passed like any other, but this engine's report does not print it.
  EXPECT_FALSE(report.contains("not printed"));
  EXPECT_EQ(call.X, 7.0f);
  EXPECT_EQ(call.YN, 40.0f);
}

TEST(RATESCALBinding, TheRateReadForEachCode) {
  vdtest::Report report;
  vb::RATESCAL call{};
  call.ICODE = 1;
  call.R = 0.92;
  call.TOLD = 30;
  call.TNEW = 365;
  call.call(report.path(), "Adult hares");
  // Code 1 rescales a finite rate to the new interval: 0.92^(365/30) = 0.36259.
  EXPECT_NEAR(call.SNEW, 0.362592290687, 1e-10);
  EXPECT_EQ(call.SFROMI, 0.0);
  call.ICODE = 2;
  call.R = -0.35;
  call.call(report.path(), "Adult hares");
  // The struct still held 0.36259 from the first call, so this shows that the result code 2 does
  // not use is cleared.
  EXPECT_EQ(call.SNEW, 0.0);
  // Code 2 reads R as an instantaneous rate: e^-0.35 = 0.70469. TOLD and TNEW play no part in this
  // value.
  EXPECT_NEAR(call.SFROMI, 0.704688089719, 1e-10);
}

TEST(AGETABLEBinding, TheTableComesBackInTheMembers) {
  vdtest::Report report;
  vb::AGETABLE call{};
  call.METHOD = 4;
  call.N = 5;
  vbtest::fill(call.A, {200, 150, 90, 50, 20});
  vbtest::fill(call.D, {40, 45, 30, 25, 20});
  call.call(report.path(), "Chamois, 1988");
  // L returns the numbers observed in A, followed by a closing row of 0.
  EXPECT_TRUE(vbtest::equal(call.L, {200, 150, 90, 50, 20, 0}));
  // LX is the running product of PX, not L / L[0]: 0.8 x 0.7 = 0.56, whereas 90 / 200 would give
  // 0.45. QX is each group's D / A, as in 45 / 150 = 0.3.
  EXPECT_TRUE(vbtest::near(call.LX, {1, .8, .56, .37333333, .18666667, 0}, 1e-6));
  EXPECT_TRUE(vbtest::near(call.QX, {.2, .3, .33333333, .5, 1, 0}, 1e-6));
  EXPECT_TRUE(vbtest::near(call.PX, {1 - .2, 1 - .3, 1 - .33333333, 1 - .5, 1 - 1, 0}, 1e-6));
  EXPECT_TRUE(vbtest::equal(call.D, {40, 45, 30, 25, 20, 0}));
  EXPECT_EQ(call.A[0], 200.0f);

  // More groups than the arrays hold: 199, so that row 200 is the last written.
  vb::AGETABLE full{};
  full.METHOD = 1;
  full.N = 5000;
  full.D.fill(1.0f);
  full.call(report.path(), "Long lived");
  EXPECT_EQ(full.N, 5000);
  // Here L is built up from the deaths: one in each of the 199 groups makes 199 alive at the
  // start.
  EXPECT_EQ(full.L[0], 199.0f);
  EXPECT_EQ(full.L[199], 0.0f);
  // The fill had put 1 here, so the 0 shows that the closing row was written over it.
  EXPECT_EQ(full.D[199], 0.0f);
}

TEST(FREQAVGBinding, AnalysedClassesComeBackWithTheStatistics) {
  vdtest::Report report;
  auto call = std::make_unique<vb::FREQAVG>();
  call->ITRANS = 2;  // square root
  call->IDATA = 2;
  call->K = 7;
  call->LCL = 2;
  vbtest::fill(call->CLS, {0, 1, 2, 3, 4, 5, 6});
  vbtest::fill(call->FRQ, {12, 20, 15, 8, 4, 2, 1});
  call->call(report.path(), "Seedlings per quadrat");
  EXPECT_NEAR(call->YBAR, 1.1288908967, 1e-4);
  EXPECT_NEAR(call->FMEDN, 1.1717514421, 1e-4);
  // Critical value of the normality test with estimated mean and variance: 0.895 / (sqrt n - 0.01
  // + 0.85 / sqrt n), with n = 62.
  EXPECT_NEAR(call->XCRIT, 0.1122685295, 1e-6);
  EXPECT_NEAR(call->S, 0.6651455072, 1e-4);
  EXPECT_NEAR(call->CLS[2], std::sqrt(2.0), 1e-6);  // the value analysed
  EXPECT_EQ(call->FRQ[2], 15.0f);
  // Class limits lie midway between transformed values, (sqrt 0 + sqrt 1) / 2 = 0.5. The expected
  // frequency below is 62 times the normal area under that limit, about 62 x 0.1722.
  EXPECT_NEAR(call->UPPER[0], 0.5, 1e-6);
  EXPECT_NEAR(call->EXPECT[0], 10.676613, 1e-3);
  EXPECT_EQ(call->UPPER[7], 0.0f);

  // Counts beyond the arrays are held to them.
  call->K = 1000;
  // CLS now holds the square roots from the first call, so they are transformed again; the
  // frequencies are untouched and still add up to 62, since the extra classes are empty.
  call->N = -3;
  call->call(report.path(), "Seedlings per quadrat");
  EXPECT_EQ(call->K, 1000);
  EXPECT_TRUE(report.contains("Sample size =       62."));
}

}  // namespace
