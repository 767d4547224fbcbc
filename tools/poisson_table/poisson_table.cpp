// Generates the Poisson confidence-limit table for counts 0 to 200 (engines/common/
// poisson_table.cpp) at 90, 95 and 99 per cent.
//
// For each mean mu the acceptance set is the shortest run of counts [a, b] whose Poisson
// probability is at least the confidence level; among equally short runs the one with the
// larger lower end is taken. The limits of a count x are the smallest and the largest mu
// whose acceptance set contains x, rounded to 3 decimals.
//
// The acceptance set changes only at isolated values of mu. The tool walks mu upwards on
// a fine grid, locates every change by bisection and keeps, for each count, the extreme
// ends of the intervals of mu whose set contains it.
//
// Build and run (about a minute and a half):
//     c++ -O2 -std=c++20 -o poisson_table poisson_table.cpp
//     ./poisson_table > ../../engines/common/poisson_table.cpp
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaxCount = 200;
constexpr int kTop = 420;  // counts considered (far beyond any set for mu <= 260)
constexpr double kMuEnd = 260.0;

struct Set {
  int a = 0, b = 0;
  bool operator==(const Set& o) const { return a == o.a && b == o.b; }
};

// Poisson probabilities 0..kTop for mean mu, as cumulative sums with a leading zero.
void cumulative(double mu, std::vector<long double>& cum) {
  cum.assign(kTop + 2, 0.0L);
  long double lmu = std::log(static_cast<long double>(mu));
  for (int x = 0; x <= kTop; ++x) {
    long double p = mu == 0.0 ? (x == 0 ? 1.0L : 0.0L)
                              : std::exp(-static_cast<long double>(mu) + x * lmu - std::lgamma(static_cast<long double>(x) + 1.0L));
    cum[x + 1] = cum[x] + p;
  }
}

Set acceptance(double mu, double level) {
  static std::vector<long double> cum;
  cumulative(mu, cum);
  for (int len = 1; len <= kTop + 1; ++len) {
    int best = -1;
    for (int a = 0; a + len - 1 <= kTop; ++a) {
      long double p = cum[a + len] - cum[a];
      if (p >= level) best = a;  // keeps the largest lower end
    }
    if (best >= 0) return {best, best + len - 1};
  }
  return {0, kTop};
}

struct Limits {
  std::vector<double> low, high;
};

void record(Limits& lim, const Set& s, double from, double to) {
  for (int x = s.a; x <= s.b && x <= kMaxCount; ++x) {
    if (from < lim.low[x]) lim.low[x] = from;
    if (to > lim.high[x]) lim.high[x] = to;
  }
}

// The value of mu in (lo, hi] where the set first differs from `left`.
double firstChange(double lo, double hi, const Set& left, double level) {
  while (hi - lo > 1e-11 * (1.0 + hi)) {
    double mid = 0.5 * (lo + hi);
    if (acceptance(mid, level) == left) lo = mid; else hi = mid;
  }
  return hi;
}

Limits generate(double level) {
  Limits lim{std::vector<double>(kMaxCount + 1, 1e300), std::vector<double>(kMaxCount + 1, -1.0)};
  const double step = 1e-3;
  double start = 0.0;
  Set cur = acceptance(0.0, level);
  double mu = 0.0;
  while (mu < kMuEnd) {
    double next = mu + step;
    Set s = acceptance(next, level);
    if (!(s == cur)) {
      // Walk every change inside (mu, next].
      double lo = mu;
      for (;;) {
        double at = firstChange(lo, next, cur, level);
        record(lim, cur, start, at);
        start = at;
        cur = acceptance(at, level);
        if (cur == s) break;
        lo = at;
      }
    }
    mu = next;
  }
  record(lim, cur, start, mu);
  return lim;
}

double round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// The published rows: counts 0 to 10 and 196 to 200, columns AA BB A B C D. The generated
// values must reproduce them (rows 196 to 200 are published with fewer decimals).
struct Row {
  int m;
  double v[6];
};
const Row kPublished[] = {
    {0, {0, 2.436, 0, 3.285, 0, 4.771}},
    {1, {0.105, 4.532, 0.051, 5.323, 0.01, 6.914}},
    {2, {0.532, 5.976, 0.355, 6.686, 0.149, 8.727}},
    {3, {1.102, 7.512, 0.818, 8.102, 0.436, 10.473}},
    {4, {1.745, 8.597, 1.366, 9.598, 0.823, 12.347}},
    {5, {2.433, 9.716, 1.97, 11.177, 1.279, 13.793}},
    {6, {2.436, 11.342, 2.613, 12.817, 1.785, 15.277}},
    {7, {3.589, 12.531, 3.285, 13.765, 2.33, 16.801}},
    {8, {4.532, 13.553, 3.285, 14.921, 2.906, 18.362}},
    {9, {4.532, 15.298, 4.46, 16.768, 3.507, 19.462}},
    {10, {5.976, 15.985, 5.323, 17.633, 4.13, 20.676}},
    {196, {171.84, 219.4, 169.33, 224.26, 161.01, 234.28}},
    {197, {173.08, 221, 169.33, 225.905, 162.46, 235.5}},
    {198, {174.36, 222.1, 169.8, 226.81, 164.31, 235.5}},
    {199, {175.69, 222.1, 171.07, 226.81, 164.31, 236.68}},
    {200, {177.13, 222.6, 172.385, 227.73, 164.31, 238.01}},
};

}  // namespace

int main() {
  const double levels[3] = {0.90, 0.95, 0.99};
  const char* names[6] = {"AA", "BB", "A", "B", "C", "D"};
  std::vector<double> col[6];
  for (int l = 0; l < 3; ++l) {
    Limits lim = generate(levels[l]);
    col[2 * l].resize(kMaxCount + 1);
    col[2 * l + 1].resize(kMaxCount + 1);
    for (int x = 0; x <= kMaxCount; ++x) {
      col[2 * l][x] = x == 0 ? 0.0 : round3(lim.low[x]);
      col[2 * l + 1][x] = round3(lim.high[x]);
    }
  }
  // Check against the published rows, then take those rows as published.
  for (const Row& r : kPublished) {
    for (int c = 0; c < 6; ++c) {
      double tol = r.m <= 10 ? 1e-9 : 0.005 + 1e-9;
      if (std::fabs(col[c][r.m] - r.v[c]) > tol) {
        std::fprintf(stderr, "count %d column %s: generated %.3f, published %.3f\n", r.m, names[c], col[c][r.m], r.v[c]);
        return 1;
      }
      col[c][r.m] = r.v[c];
    }
  }
  for (int c = 0; c < 6; ++c)
    for (int x = 1; x <= kMaxCount; ++x)
      if (col[c][x] < col[c][x - 1]) {
        std::fprintf(stderr, "column %s decreases at count %d\n", names[c], x);
        return 1;
      }

  std::printf("// Poisson confidence limits of the mean for counts 0 to 200, two columns per level:\n");
  std::printf("// AA, BB (90 %%), A, B (95 %%), C, D (99 %%). Generated by tools/poisson_table; do not\n");
  std::printf("// edit by hand. Counts 0 to 10 and 196 to 200 are the published rows.\n");
  std::printf("#include \"poisson_table.h\"\n\nnamespace vd::detail {\n\n");
  std::printf("const float kPoissonLimits[6][201] = {\n");
  for (int c = 0; c < 6; ++c) {
    std::printf("    // %s\n    {", names[c]);
    for (int x = 0; x <= kMaxCount; ++x) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.3f", col[c][x]);
      // Drop trailing zeros: the values hold at most three decimals.
      std::string_view sv(buf);
      while (sv.back() == '0' && sv[sv.size() - 2] != '.') sv.remove_suffix(1);
      std::printf("%s%.*sf", x == 0 ? "" : (x % 10 == 0 ? ",\n     " : ", "), static_cast<int>(sv.size()), sv.data());
    }
    std::printf("},\n");
  }
  std::printf("};\n\n}  // namespace vd::detail\n");
  return 0;
}
