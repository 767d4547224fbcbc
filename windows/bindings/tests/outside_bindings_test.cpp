// The bindings of the stand-ins for the outside engines, called through their real
// libraries. Expected values are the stand-ins' own independent checks (by hand and in R).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "MARKEQ_binding.h"
#include "PRIMSEC_binding.h"
#include "QUOTIENT_binding.h"
#include "SPACETST_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(MARKEQBinding, TableByCaptureAndPreviousCapture) {
  // Four sessions of ten; 3 caught at 3 previously caught at 2, 4 caught at 4 from 3:
  // Z(3) = 15, SE 7.5, limits 0 and 30.
  vdtest::Report report;
  auto call = std::make_unique<vb::MARKEQ>();
  call->N = 4;
  for (int t = 2; t <= 4; ++t) call->caught[t - 1] = call->released[t - 1] = 10;
  call->table(3, 2) = 3;
  call->table(4, 3) = 4;
  EXPECT_EQ(call->table.data()[2 + 50 * 1], 3);  // first index, the time of capture, runs fastest
  call->call(report.path(), "Field voles");
  EXPECT_EQ(call->Z[2], 15.0f);
  EXPECT_EQ(call->SE[2], 7.5f);
  EXPECT_EQ(call->lower[2], 0.0f);
  EXPECT_EQ(call->upper[2], 30.0f);
  EXPECT_EQ(call->Z[3], 0.0f);
  EXPECT_TRUE(report.contains("  ** " + vdtest::padded("Field voles", 72)));

  // A session count beyond the arrays is held to them; the member keeps what was set.
  call->N = 99;
  call->call(report.path(), "Field voles");
  EXPECT_EQ(call->N, 99);
  EXPECT_TRUE(report.contains("  Number of capture sessions =  50"));
}

TEST(QUOTIENTBinding, RatioOfMeans) {
  // Eight pairs, infinite population, 95 %: R = 130/30.9, SE 0.1258684301.
  vdtest::Report report;
  vb::QUOTIENT call{};
  vbtest::fill(call.y, {14, 9, 22, 17, 6, 31, 12, 19});
  vbtest::fill(call.x, {3.2, 2.5, 5.1, 4.0, 1.9, 6.8, 3.0, 4.4});
  call.n = 8;
  call.lcl = 2;
  call.pop = 2;
  call.f = 0.6f;  // ignored for an infinite population
  call.call(report.path(), "Beech mast");
  EXPECT_NEAR(call.r, 130.0 / 30.9, 1e-12);
  EXPECT_NEAR(call.se, 0.1258684301, 1e-9);
  EXPECT_NEAR(call.lower, 3.9094409038, 1e-6);
  EXPECT_NEAR(call.upper, 4.5047985784, 1e-6);
  // Finite (code 1), a quarter sampled.
  call.pop = 1;
  call.f = 0.25f;
  call.call(report.path(), "Beech mast");
  EXPECT_NEAR(call.se, 0.1090052580, 1e-9);

  call.n = 100000;
  call.call(report.path(), "Beech mast");
  EXPECT_EQ(call.n, 100000);
  EXPECT_TRUE(report.contains("     Number of pairs (n) =   500"));
}

TEST(PRIMSECBinding, UnitsAreTheFirstIndex) {
  // Five plots of four quadrats each, infinite population, 95 %: mean 11.9, SE 1.17686,
  // s1^2 6.925, s2^2 13.8.
  vdtest::Report report;
  auto call = std::make_unique<vb::PRIMSEC>();
  vbtest::fillRows(call->X, {{12, 18, 9, 15}, {7, 13, 4, 10}, {15, 10, 19, 16}, {9, 14, 6, 11}, {13, 8, 17, 12}});
  EXPECT_EQ(call->X.data()[1], 7.0f);  // unit 2, subsample 1
  call->design = 1;
  call->n = 5;
  call->pop = 1;
  call->m = 4;
  call->M = 25;
  call->lcl = 2;
  call->elem = 1;
  call->method = 1;
  call->call(report.path(), "Pine seedlings");
  EXPECT_NEAR(call->mean, 11.9, 1e-12);
  EXPECT_NEAR(call->se, 1.176860230, 1e-8);
  EXPECT_NEAR(call->s1sq, 6.925, 1e-12);
  EXPECT_NEAR(call->s2sq, 13.8, 1e-12);
  EXPECT_EQ(call->itot, 20);
  EXPECT_NEAR(call->pp1, 20.115774240, 1e-4);
  EXPECT_EQ(call->ybarElem, 0.0);

  // Unequal size, method I, finite (code 2) with M0: the four woodlots.
  auto lots = std::make_unique<vb::PRIMSEC>();
  vbtest::fill(lots->mTaken, {4, 3, 5, 4});
  vbtest::fill(lots->mPossible, {20, 12, 30, 16});
  vbtest::fillRows(lots->X, {{5, 7, 6, 8}, {3, 4, 2}, {9, 11, 10, 8, 12}, {6, 5, 7, 6}});
  lots->design = 2;
  lots->n = 4;
  lots->pop = 2;
  lots->N = 10;
  lots->elem = 1;
  lots->M0 = 200;
  lots->method = 1;
  lots->lcl = 2;
  lots->call(report.path(), "Woodlots");
  EXPECT_NEAR(lots->ybarElem, 7.205128205, 1e-8);
  EXPECT_NEAR(lots->varMean, 1.304423858, 1e-8);
  EXPECT_EQ(lots->am3, 200.0f);
  EXPECT_EQ(lots->mean, 0.0);

  // Counts beyond the table are held to it.
  call->n = 500;
  call->m = 500;
  call->call(report.path(), "Pine seedlings");
  EXPECT_EQ(call->n, 500);
  EXPECT_EQ(call->itot, 6400);
}

TEST(SPACETSTBinding, ResultsComeBackAndTheSumsStayAsGiven) {
  // AREA 16, distances 1, 2, 1.5, 1.5: RA 1.5, RE 1, SR 0.26136, Z 1.913, R 1.5.
  vdtest::Report report;
  auto call = std::make_unique<vb::SPACETST>();
  call->area = 16;
  call->xn = 4;
  call->code = 1;
  vbtest::fill(call->d, {1, 2, 1.5, 1.5});
  call->call(report.path(), "Oak wood");
  EXPECT_EQ(call->ra, 1.5f);
  EXPECT_EQ(call->re, 1.0f);
  EXPECT_NEAR(call->sr, 0.26136, 1e-7);
  EXPECT_NEAR(call->z, 1.9130702, 3e-6);
  EXPECT_EQ(call->r, 1.5f);
  // The sums the engine computed stayed in its copies.
  EXPECT_EQ(call->sum, 0.0f);
  EXPECT_EQ(call->ss, 0.0f);
  EXPECT_TRUE(report.contains("  **" + vdtest::padded("Oak wood", 72)));

  // Sums given.
  call->code = 2;
  call->xn = 50;
  call->area = 1000;
  call->sum = 118;
  call->ss = 350;
  call->call(report.path(), "Oak wood");
  EXPECT_NEAR(call->ra, 2.36, 1e-6);
  EXPECT_NEAR(call->z, 0.7497464534, 1e-4 * 0.75);
}

}  // namespace
