// The least-distance and non-negative least-squares solver: optimality conditions on
// random problems, a brute-force search over active sets, and small cases by hand.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "brute_force.h"
#include "solver.h"

namespace {

using vd::R4;
using namespace vd::ltshape;
using ltshape_test::bruteForceLdp;

// ---- Rotations and reflections.

TEST(Givens, RotationsByHand) {
  struct Case {
    float a, b, cos, sin, sig;
  } cases[] = {
      {3, 4, 0.6f, 0.8f, 5}, {4, 3, 0.8f, 0.6f, 5}, {-3, 4, -0.6f, 0.8f, 5},
      {-4, 0, -1, 0, 4},     {0, 0, 0, 1, 0},       {0, -2, 0, -1, 2},
  };
  for (const Case& c : cases) {
    R4 cs, sn, sig;
    G1(c.a, c.b, cs, sn, sig);
    EXPECT_NEAR(cs, c.cos, 1e-7) << c.a << "," << c.b;
    EXPECT_NEAR(sn, c.sin, 1e-7) << c.a << "," << c.b;
    EXPECT_NEAR(sig, c.sig, 1e-6) << c.a << "," << c.b;
    // Applying the rotation to (a, b) gives (sig, 0).
    R4 x = c.a, y = c.b;
    G2(cs.value(), sn.value(), x, y);
    EXPECT_NEAR(x, c.sig, 1e-6);
    EXPECT_NEAR(y, 0.0, 1e-6);
  }
  // SIG may be the storage of A.
  R4 a = 3, cs, sn;
  G1(a.value(), 4.0f, cs, sn, a);
  EXPECT_NEAR(a, 5.0, 1e-6);
}

TEST(Householder, ZeroesTheTailOfTheVector) {
  R4 u[4] = {3, 4, 0, 12};
  R4 c[4] = {3, 4, 0, 12};
  R4 d[4] = {1, 0, 0, 0};
  R4 up = 0;
  H12(1, 1, 2, 4, u, 1, up, c, 1, 4, 1);
  EXPECT_NEAR(u[0], -13.0, 1e-5);  // the pivot takes the norm with the opposite sign
  EXPECT_NEAR(up, 16.0, 1e-5);
  EXPECT_NEAR(c[0], -13.0, 1e-5);
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(c[k], 0.0, 1e-5);
  // Mode 2 applies the same reflection to another vector: e1 goes to the first column
  // of I + u u^T / (up u1), which has norm 1.
  H12(2, 1, 2, 4, u, 1, up, d, 1, 4, 1);
  EXPECT_NEAR(d[0], 1.0 + 16.0 * 16.0 / (16.0 * -13.0), 1e-6);
  double norm = 0;
  for (R4 v : d) norm += double(v) * v;
  EXPECT_NEAR(norm, 1.0, 1e-6);
}

// ---- Least distance: small cases by hand.

struct LdpResult {
  std::vector<float> x;
  float norm;
  std::int32_t mode;
  std::vector<double> lambda;  // multipliers of the rows
};

// G given row by row (m rows of n values).
LdpResult solveLdp(std::int32_t m, std::int32_t n, const std::vector<double>& rows, const std::vector<double>& h) {
  std::vector<R4> g(std::max(1, m * n)), hh(std::max(1, m)), x(std::max(1, n), R4(-7.0));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) g[j * m + i] = rows[i * n + j];
  for (int i = 0; i < m; ++i) hh[i] = h[i];
  std::vector<R4> w(ldpWorkLength(std::max(m, 1), std::max(n, 1)));
  std::vector<std::int32_t> index(std::max(1, m));
  R4 norm = -7.0;
  std::int32_t mode = 0;
  LDP(g.data(), m, m, n, hh.data(), x.data(), norm, w.data(), index.data(), mode);
  LdpResult r{{}, norm.value(), mode, {}};
  for (int j = 0; j < n; ++j) r.x.push_back(x[j].value());
  if (mode == 1 && m > 0) {
    // The dual solution y sits after E, F and ZZ; x = G^T y / (1 - h.y).
    const R4* y = w.data() + (n + 1) * (m + 2);
    double hy = 0;
    for (int i = 0; i < m; ++i) hy += double(hh[i]) * y[i];
    for (int i = 0; i < m; ++i) r.lambda.push_back(double(y[i]) / (1.0 - hy));
  }
  return r;
}

TEST(Ldp, CasesByHand) {
  // No constraint: the zero vector.
  LdpResult r = solveLdp(0, 2, {}, {});
  EXPECT_EQ(r.mode, 1);
  EXPECT_EQ(r.x, (std::vector<float>{0, 0}));
  EXPECT_EQ(r.norm, 0.0f);
  // No unknown: refused, outputs untouched.
  r = solveLdp(1, 0, {}, {1});
  EXPECT_EQ(r.mode, 2);
  EXPECT_EQ(r.norm, -7.0f);
  // Right-hand sides all <= 0: zero already satisfies the constraints.
  r = solveLdp(2, 2, {1, 0, 0, 1}, {-1, 0});
  EXPECT_EQ(r.mode, 1);
  EXPECT_EQ(r.x, (std::vector<float>{0, 0}));
  EXPECT_EQ(r.norm, 0.0f);
  // x1 >= 1.
  r = solveLdp(1, 1, {1}, {1});
  EXPECT_EQ(r.mode, 1);
  EXPECT_NEAR(r.x[0], 1.0, 1e-6);
  EXPECT_NEAR(r.norm, 1.0, 1e-6);
  // x1 >= 1 and -x1 >= 0 contradict each other.
  r = solveLdp(2, 1, {1, -1}, {1, 0});
  EXPECT_EQ(r.mode, 4);
  EXPECT_EQ(r.x[0], 0.0f);
  EXPECT_EQ(r.norm, 0.0f);
  // x1 + x2 >= 2: the nearest point is (1, 1), norm sqrt 2.
  r = solveLdp(1, 2, {1, 1}, {2});
  EXPECT_EQ(r.mode, 1);
  EXPECT_NEAR(r.x[0], 1.0, 1e-6);
  EXPECT_NEAR(r.x[1], 1.0, 1e-6);
  EXPECT_NEAR(r.norm, std::sqrt(2.0), 1e-6);
  // x1 >= 3, x2 >= -1, x2 - x1 >= -1: x1 >= 3 forces x2 >= 2; the nearest point is (3, 2).
  r = solveLdp(3, 2, {1, 0, 0, 1, -1, 1}, {3, -1, -1});
  EXPECT_EQ(r.mode, 1);
  EXPECT_NEAR(r.x[0], 3.0, 1e-5);
  EXPECT_NEAR(r.x[1], 2.0, 1e-5);
}

TEST(Ldp, RandomProblemsMeetTheOptimalityConditionsAndTheBruteForceOptimum) {
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> uni(-1.0, 1.0);
  std::uniform_int_distribution<int> pickN(1, 4), pickM(1, 8), coin(0, 2);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = pickN(rng), m = pickM(rng);
    std::vector<double> rows(m * n), h(m), x0(n);
    for (double& v : rows) v = uni(rng);
    for (double& v : x0) v = 2 * uni(rng);
    // A feasible system: h = G x0 - slack, about a third of the rows tight at x0.
    for (int i = 0; i < m; ++i) {
      double s = 0;
      for (int j = 0; j < n; ++j) s += rows[i * n + j] * x0[j];
      h[i] = s - (coin(rng) == 0 ? 0.0 : std::fabs(uni(rng)));
    }
    const LdpResult r = solveLdp(m, n, rows, h);
    ASSERT_EQ(r.mode, 1) << "trial " << trial;
    std::vector<double> best;
    ASSERT_TRUE(bruteForceLdp(m, n, rows, h, best));
    double scale = 1;
    for (double v : best) scale = std::max(scale, std::fabs(v));
    const double tol = 2e-4 * scale;
    double norm = 0;
    for (int j = 0; j < n; ++j) {
      EXPECT_NEAR(r.x[j], best[j], tol) << "trial " << trial << " component " << j;
      norm += double(r.x[j]) * r.x[j];
    }
    EXPECT_NEAR(r.norm, std::sqrt(norm), 1e-5 * scale);
    // KKT: x = G^T lambda, lambda >= 0, G x >= h, lambda_i (G_i x - h_i) = 0.
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int i = 0; i < m; ++i) s += rows[i * n + j] * r.lambda[i];
      EXPECT_NEAR(s, r.x[j], tol) << "trial " << trial;
    }
    for (int i = 0; i < m; ++i) {
      double s = 0;
      for (int j = 0; j < n; ++j) s += rows[i * n + j] * r.x[j];
      EXPECT_GE(r.lambda[i], -1e-6);
      EXPECT_GE(s - h[i], -tol);
      EXPECT_NEAR(r.lambda[i] * (s - h[i]), 0.0, tol * (1 + r.lambda[i]));
    }
  }
}

// ---- Non-negative least squares.

TEST(Nnls, RandomProblemsMeetTheOptimalityConditions) {
  std::mt19937 rng(77);
  std::uniform_real_distribution<double> uni(-1.0, 1.0);
  std::uniform_int_distribution<int> pickM(2, 7), pickN(1, 6);
  for (int trial = 0; trial < 400; ++trial) {
    const int m = pickM(rng), n = pickN(rng);
    std::vector<double> a(m * n), b(m);
    for (double& v : a) v = uni(rng);
    for (double& v : b) v = 2 * uni(rng);
    std::vector<R4> A(a.begin(), a.end()), B(b.begin(), b.end()), X(n), W(n), ZZ(m);
    std::vector<std::int32_t> index(n);
    R4 rnorm;
    std::int32_t mode = 0;
    NNLS(A.data(), m, m, n, B.data(), X.data(), rnorm, W.data(), ZZ.data(), index.data(), mode);
    ASSERT_EQ(mode, 1) << "trial " << trial;
    std::vector<double> res(m);
    double rr = 0;
    for (int i = 0; i < m; ++i) {
      double s = b[i];
      for (int j = 0; j < n; ++j) s -= a[j * m + i] * X[j];
      res[i] = s;
      rr += s * s;
    }
    EXPECT_NEAR(rnorm, std::sqrt(rr), 1e-4) << "trial " << trial;
    for (int j = 0; j < n; ++j) {
      double w = 0;
      for (int i = 0; i < m; ++i) w += a[j * m + i] * res[i];
      EXPECT_GE(X[j], 0.0);
      if (X[j] > 0.0)
        EXPECT_NEAR(w, 0.0, 1e-4) << "trial " << trial;
      else
        EXPECT_LE(w, 1e-4) << "trial " << trial;
    }
  }
}

TEST(Nnls, CasesByHand) {
  {
    // Bad dimensions touch nothing.
    R4 a[1] = {1}, b[1] = {1}, x[1] = {-3}, w[1], zz[1];
    std::int32_t index[1] = {-1}, mode = 0;
    R4 rnorm = -1;
    NNLS(a, 1, 0, 1, b, x, rnorm, w, zz, index, mode);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(x[0], -3.0);
    EXPECT_EQ(rnorm, -1.0);
  }
  {
    // Equal dual values: the column that comes first in INDEX enters first.
    R4 a[6] = {1, 0, 0, 0, 1, 0}, b[3] = {1, 1, 0.5}, x[2], w[2], zz[3];
    std::int32_t index[2], mode = 0;
    R4 rnorm;
    NNLS(a, 3, 3, 2, b, x, rnorm, w, zz, index, mode);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[1], 2);
    EXPECT_NEAR(x[0], 1.0, 1e-6);
    EXPECT_NEAR(x[1], 1.0, 1e-6);
    EXPECT_NEAR(rnorm, 0.5, 1e-6);
  }
  {
    // Columns (1, 0) and (1, 1), b = (1, -1): the unconstrained optimum (2, -1) has a
    // negative coefficient. With x2 = 0 the best x1 is 1 (residual (0, -1)); the
    // gradient for x2 is (1, 1).(0, -1) = -1 < 0, so x2 stays 0 and the norm is 1.
    R4 a[4] = {1, 0, 1, 1}, b[2] = {1, -1}, x[2], w[2], zz[2];
    std::int32_t index[2], mode = 0;
    R4 rnorm;
    NNLS(a, 2, 2, 2, b, x, rnorm, w, zz, index, mode);
    EXPECT_EQ(mode, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-6);
    EXPECT_NEAR(x[1], 0.0, 1e-6);
    EXPECT_NEAR(rnorm, 1.0, 1e-6);
  }
}

}  // namespace
