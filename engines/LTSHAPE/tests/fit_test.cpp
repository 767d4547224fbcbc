// The shape-restricted fit: histograms whose optimum is known by hand, and random small
// histograms against an exhaustive search over the active constraints of every
// candidate inflection class.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "brute_force.h"
#include "limit_search.h"

namespace {

using vd::R4;
using namespace vd::ltshape;

struct FitResult {
  float dest;
  std::vector<float> prob;
  float tl, tu;
};

// Fits the class counts with BOUND = NOC and TRANSL = 0.5, so that the scaled
// frequencies equal the counts.
FitResult fit(const std::vector<double>& counts, std::int32_t nflat, double tail, double llim, double ulim,
              float destBefore = -5.0f) {
  const std::int32_t noc = static_cast<std::int32_t>(counts.size());
  R4 sfq[kMaxClasses], prob[kMaxClasses];
  double n = 0;
  for (int i = 0; i < noc; ++i) {
    sfq[i] = counts[i];
    prob[i] = -5.0;
    n += counts[i];
  }
  const std::int32_t M = noc + nflat + 2, NEDGE = nflat - 1, NY = noc + 3;
  const std::int32_t LDPVAL = (M + 2) * (noc + 1) + 2 * M;
  FitWork w{};
  R4 dest = destBefore, tl = 50.0, tu = 90.0;
  const R4 bound = noc, alln = n, rnoc = noc, transl = 0.5, TAIL = tail, LLIM = llim, ULIM = ulim;
  ESTIM(noc, bound, sfq, dest, LLIM, ULIM, tl, tu, alln, prob, M, nflat, NEDGE, NY, TAIL, rnoc, transl, LDPVAL,
        w.LDPDEX, w.G, w.H, w.Z, w.WLDP);
  FitResult r{dest.value(), {}, tl.value(), tu.value()};
  for (int i = 0; i < noc; ++i) r.prob.push_back(prob[i].value());
  return r;
}

TEST(Estim, HistogramsSolvedByHand) {
  struct Case {
    const char* what;
    std::vector<double> counts;
    std::int32_t nflat;
    double tail, ulim;
    std::vector<double> fitted;
  } cases[] = {
      // Already of the required shape (a straight line): nothing moves.
      {"straight line", {5, 4, 3, 2, 1}, 1, 0.1, 100, {5, 4, 3, 2, 1}},
      // Tail at 100 %: all heights equal, at the mean.
      {"full tail", {4, 1, 3, 2, 5}, 1, 1.0, 100, {3, 3, 3, 3, 3}},
      // No sighting: all zero.
      {"empty", {0, 0, 0, 0, 0}, 1, 0.1, 100, {0, 0, 0, 0, 0}},
      // The first class may not exceed 0.5: the flat curve at 0.5.
      {"upper bound", {1, 1, 1, 1, 1}, 1, 0.1, 0.5, {0.5, 0.5, 0.5, 0.5, 0.5}},
      // A bump in class 2: pooling 1 and 2 is the monotone optimum and has the shape
      // (concave to class 2, convex from class 3).
      {"bump", {1, 3, 1, 1, 1}, 1, 0.1, 100, {2, 2, 1, 1, 1}},
      // A shoulder of three classes: they pool to their mean.
      {"shoulder", {6, 4, 2, 1, 1}, 3, 0.1, 100, {4, 4, 4, 1, 1}},
  };
  for (const Case& c : cases) {
    const FitResult r = fit(c.counts, c.nflat, c.tail, 0.0, c.ulim);
    double sum = 0;
    for (double v : c.fitted) sum += v;
    EXPECT_NEAR(r.dest, c.fitted[0], 1e-5) << c.what;
    for (std::size_t i = 0; i < c.fitted.size(); ++i)
      EXPECT_NEAR(r.prob[i], sum > 0 ? c.fitted[i] / sum : 1.0 / c.fitted.size(), 1e-6) << c.what << " class " << i;
    EXPECT_FLOAT_EQ(r.tl, 0.7f) << c.what;
    EXPECT_FLOAT_EQ(r.tu, 1.0f) << c.what;
  }
}

TEST(Estim, NoSolvableCandidateKeepsThePreviousResult) {
  // The first class pinned to 2 with a tail above 100 %: no curve qualifies.
  const FitResult r = fit({3, 2, 1, 1, 1}, 1, 1.5, 2.0, 2.0, -5.0f);
  EXPECT_EQ(r.dest, -5.0f);
  for (float p : r.prob) EXPECT_EQ(p, -5.0f);
}

// The rows of the shape restrictions for inflection class K, each "row . x >= rhs",
// written from their meaning: concave up to K - 1, convex from K, non-increasing at
// both ends, tail, bounds of the first class, flat shoulder.
void shapeRows(int noc, int K, int nflat, double tail, double llim, double ulim, std::vector<std::vector<double>>& rows,
               std::vector<double>& rhs) {
  rows.clear();
  rhs.clear();
  auto add = [&](std::vector<std::pair<int, double>> terms, double r) {
    std::vector<double> row(noc, 0.0);
    for (auto [j, v] : terms) row[j - 1] += v;
    rows.push_back(row);
    rhs.push_back(r);
  };
  for (int i = 2; i <= K - 1; ++i) add({{i, 2}, {i - 1, -1}, {i + 1, -1}}, 0);
  for (int i = std::max(K, 2); i <= noc - 1; ++i) add({{i - 1, 1}, {i, -2}, {i + 1, 1}}, 0);
  add({{1, 1}, {2, -1}}, 0);
  add({{noc - 1, 1}, {noc, -1}}, 0);
  add({{noc, 1}, {1, -tail}}, 0);
  add({{1, 1}}, llim);
  add({{1, -1}}, -ulim);
  for (int p = 1; p <= nflat - 1; ++p) add({{p + 1, 1}, {p, -1}}, 0);
}

TEST(Estim, RandomHistogramsMatchTheExhaustiveSearch) {
  std::mt19937 rng(4242);
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int noc = 5 + trial % 2;
    const int nflat = 1 + trial % 3;
    const double tail = (trial % 4) * 0.1;
    // Mostly falling counts with noise.
    std::vector<double> counts(noc);
    double n = 0;
    for (int i = 0; i < noc; ++i) {
      std::poisson_distribution<int> pois(12.0 * (noc - i) / noc + 1.0);
      counts[i] = pois(rng);
      n += counts[i];
    }
    const double ulim = (trial % 5 == 0) ? 0.8 * counts[0] + 0.5 : 1000.0;
    // The candidate classes: where the cumulative count first reaches 70 % and 100 %.
    // Histograms that meet 70 % exactly at a class boundary are left out.
    int lo = noc, hi = noc;
    double cum = 0;
    bool exact = false;
    for (int i = 1; i <= noc; ++i) {
      cum += counts[i - 1];
      if (10 * cum == 7 * n) exact = true;
      if (cum >= 0.7 * n && lo == noc && i < lo) lo = i;
      if (cum >= n && hi == noc && i < hi) hi = i;
    }
    if (exact) continue;
    // Best candidate by exhaustive search; the lowest class wins a tie.
    double bestNorm = INFINITY, secondNorm = INFINITY;
    std::vector<double> best, bestZ;
    for (int K = lo; K <= hi; ++K) {
      std::vector<std::vector<double>> rows;
      std::vector<double> rhs;
      shapeRows(noc, K, nflat, tail, 0.0, ulim, rows, rhs);
      const int m = static_cast<int>(rows.size());
      std::vector<double> flat(m * noc), h(m);
      for (int i = 0; i < m; ++i) {
        double gs = 0;
        for (int j = 0; j < noc; ++j) {
          flat[i * noc + j] = rows[i][j];
          gs += rows[i][j] * counts[j];
        }
        h[i] = rhs[i] - gs;
      }
      std::vector<double> z;
      ASSERT_TRUE(ltshape_test::bruteForceLdp(m, noc, flat, h, z));
      double norm = 0;
      for (double v : z) norm += v * v;
      norm = std::sqrt(norm);
      std::vector<double> x(noc);
      for (int j = 0; j < noc; ++j) x[j] = z[j] + counts[j];
      if (norm < bestNorm - 1e-12) {
        if (best.empty() || std::fabs(x[0] - best[0]) > 1e-9) secondNorm = bestNorm;
        bestNorm = norm;
        best = x;
      } else if (std::fabs(x[0] - best[0]) > 1e-9) {
        secondNorm = std::min(secondNorm, norm);
      }
    }
    // Candidates whose norms differ by less than single precision resolves are left out.
    if (secondNorm - bestNorm < 1e-4 * (1 + bestNorm)) continue;
    const FitResult r = fit(counts, nflat, tail, 0.0, ulim);
    double sum = 0;
    for (double v : best) sum += v;
    EXPECT_NEAR(r.dest, best[0], 2e-4 * (1 + best[0])) << "trial " << trial;
    for (int j = 0; j < noc; ++j) EXPECT_NEAR(r.prob[j], best[j] / sum, 2e-5) << "trial " << trial << " class " << j;
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

}  // namespace
