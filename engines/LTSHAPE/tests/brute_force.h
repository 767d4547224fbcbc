#pragma once
// Reference solution of a least-distance problem by exhaustive search, in double
// precision, for the tests of the solver and the fit.
#include <cmath>
#include <utility>
#include <vector>

namespace ltshape_test {

// The point of least norm by brute force: for every set of linearly independent rows,
// the least-norm point of their equality set; the feasible one of least norm wins.
inline bool bruteForceLdp(int m, int n, const std::vector<double>& rows, const std::vector<double>& h, std::vector<double>& best) {
  double bestNorm = INFINITY;
  for (unsigned mask = 0; mask < (1u << m); ++mask) {
    std::vector<int> act;
    for (int i = 0; i < m; ++i)
      if (mask >> i & 1) act.push_back(i);
    const int k = static_cast<int>(act.size());
    if (k > n) continue;
    // Solve (A A^T) mu = h_act by Gaussian elimination with pivoting.
    std::vector<double> a(k * (k + 1));
    for (int r = 0; r < k; ++r) {
      for (int c = 0; c < k; ++c) {
        double s = 0;
        for (int j = 0; j < n; ++j) s += rows[act[r] * n + j] * rows[act[c] * n + j];
        a[r * (k + 1) + c] = s;
      }
      a[r * (k + 1) + k] = h[act[r]];
    }
    bool singular = false;
    for (int c = 0; c < k && !singular; ++c) {
      int p = c;
      for (int r = c + 1; r < k; ++r)
        if (std::fabs(a[r * (k + 1) + c]) > std::fabs(a[p * (k + 1) + c])) p = r;
      if (std::fabs(a[p * (k + 1) + c]) < 1e-10) singular = true;
      for (int j = 0; j <= k && !singular; ++j) std::swap(a[c * (k + 1) + j], a[p * (k + 1) + j]);
      for (int r = 0; r < k && !singular; ++r) {
        if (r == c) continue;
        const double f = a[r * (k + 1) + c] / a[c * (k + 1) + c];
        for (int j = c; j <= k; ++j) a[r * (k + 1) + j] -= f * a[c * (k + 1) + j];
      }
    }
    if (singular) continue;
    std::vector<double> x(n, 0.0);
    for (int r = 0; r < k; ++r) {
      const double mu = a[r * (k + 1) + k] / a[r * (k + 1) + r];
      for (int j = 0; j < n; ++j) x[j] += mu * rows[act[r] * n + j];
    }
    bool feasible = true;
    for (int i = 0; i < m && feasible; ++i) {
      double s = 0;
      for (int j = 0; j < n; ++j) s += rows[i * n + j] * x[j];
      feasible = s >= h[i] - 1e-9;
    }
    double norm = 0;
    for (double v : x) norm += v * v;
    if (feasible && norm < bestNorm) {
      bestNorm = norm;
      best = x;
    }
  }
  return std::isfinite(bestNorm);
}

}  // namespace ltshape_test
