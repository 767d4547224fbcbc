#include "logseries.h"

#include <algorithm>
#include <cmath>

#include "real32.h"

namespace alphadiv {

namespace {

using vd::R4;

constexpr double f32(float v) { return static_cast<double>(v); }

// The starting pairs: x and N/S = x / ((1 - x)(-ln(1 - x))) to about four digits.
constexpr int kRows = 34;
constexpr float kTX[kRows] = {0.5f,   0.6f,   0.7f,   0.8f,    0.85f,   0.9f,   0.91f,    0.92f,    0.93f,
                              0.94f,  0.95f,  0.96f,  0.97f,   0.98f,   0.985f, 0.99f,    0.991f,   0.992f,
                              0.993f, 0.994f, 0.995f, 0.996f,  0.997f,  0.998f, 0.999f,   0.9992f,  0.9994f,
                              0.9996f, 0.9998f, 0.9999f, 0.99995f, 0.99999f, 0.999995f, 0.999999f};
constexpr float kT[kRows] = {1.443f, 1.637f, 1.938f, 2.483f, 2.987f, 3.909f, 4.198f, 4.551f, 4.995f,
                             5.567f, 6.34f,  7.458f, 9.214f, 12.53f, 15.63f, 21.47f, 23.38f, 25.68f,
                             28.58f, 32.38f, 37.48f, 45.11f, 57.21f, 80.33f, 144.6f, 175.1f, 224.5f,
                             319.4f, 586.9f, 1086.0f, 2020.0f, 8696.0f, 16390.0f, 71430.0f};

// S/N as a function of x.
double ratio(double x) { return -((1.0 - x) / x) * std::log(1.0 - x); }

double xStep(double x) {
  if (x > f32(0.985f)) return f32(0.000001f);
  if (x > f32(0.95f)) return f32(0.00001f);
  return f32(0.0001f);
}

// Plot steps and the tolerance on alpha E1(n y) - i.
constexpr float kTolerance = 0.001f;
float plotStep(float n) {
  if (n < 300.0f) return 0.1f;
  if (n < 500.0f) return 1.0f;
  if (n < 1000.0f) return 2.0f;
  if (n < 2000.0f) return 5.0f;
  return 10.0f;
}
// Whole numbers up to here are exact 32-bit reals, so whole steps can be taken at once.
constexpr float kExactWhole = 16777216.0f;  // 2^24
// Single steps one plot may take, over all its ranks.
constexpr std::int64_t kPlotStepBudget = std::int64_t{1} << 27;

}  // namespace

double SEI(float y) {
  const double v = y;
  if (v <= 0.0) return 0.0;
  if (v <= 1.0)
    return -f32(0.57721566f) - std::log(v) + f32(0.99999193f) * v - f32(0.24991055f) * v * v +
           f32(0.05519968f) * v * v * v - f32(0.00976004f) * v * v * v * v + f32(0.00107857f) * v * v * v * v * v;
  return (v * v + f32(2.334733f) * v + f32(0.250621f)) /
         ((v * v + f32(3.330657f) * v + f32(1.681534f)) * v * std::exp(v));
}

SeriesX seriesX(double n, double s) {
  // The start: the x of the last row whose N/S does not exceed N/S (the first row below 1.637,
  // the next to last above 71430).
  const double table = n / s;
  int k = 2;
  while (k <= kRows && !(table < f32(kT[k - 1]))) ++k;
  SeriesX r;
  r.x = f32(kTX[std::min(k, kRows) - 2]);

  const double target = s / n;
  if (!(target > ratio(r.x))) {
    // Up until x has just passed the root.
    for (int step = 0;; ++step) {
      if (step == kMaxXSteps) {
        r.end = XEnd::StepLimit;
        return r;
      }
      const double next = r.x + xStep(r.x);
      if (next >= 1.0) {
        r.end = XEnd::BelowOne;
        return r;
      }
      r.x = next;
      if (target > ratio(r.x)) return r;
    }
  }
  // The start is already past the root: down while the next step is past it too.
  for (int step = 0; step < kMaxXSteps; ++step) {
    const double next = r.x - xStep(r.x);
    if (!(next > 0.0)) {
      r.end = XEnd::AboveZero;
      return r;
    }
    if (!(target > ratio(next))) return r;
    r.x = next;
  }
  r.end = XEnd::StepLimit;
  return r;
}

double xStepAt(double x) { return xStep(x); }

bool tooCoarseForAlpha(double x) { return 1.0 - x < 100.0 * xStep(x); }

double alphaRoot(double n, double s) {
  if (!(s > 0.0) || !(n > s) || !std::isfinite(n)) return 0.0;
  // alpha ln(1 + N/alpha) rises with alpha from 0 to N; ln(1 + N/alpha) is taken as
  // ln N - ln alpha where N/alpha overflows.
  const auto species = [n](double alpha) {
    const double q = n / alpha;
    return alpha * (std::isfinite(q) ? std::log1p(q) : std::log(n) - std::log(alpha));
  };
  double lo = -745.0, hi = 710.0;  // ln alpha: from the smallest double to beyond the largest N
  for (int i = 0; i < 200 && hi - lo > 0.0; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) break;
    (species(std::exp(mid)) < s ? lo : hi) = mid;
  }
  return std::exp(0.5 * (lo + hi));
}

PlotSearch::PlotSearch(double alpha, double n)
    : alpha_(alpha), n_(n), y_(std::log(1.0 + alpha / n)), budget_(kPlotStepBudget) {}

double PlotSearch::d(float n) const {
  const R4 e = alpha_ * SEI(R4(static_cast<double>(n) * y_));
  return R4(static_cast<double>(e) - rank_);
}

// Whether the walk goes on from a point with this d: up while alpha E1 is above i + 0.001,
// down while it is below i - 0.001.
bool PlotSearch::beyond(double dv, bool up) const { return up ? dv > f32(kTolerance) : dv < -f32(kTolerance); }

// Takes up to `steps` steps from p, each of the step size at the point it starts from.
// Runs of whole steps between whole numbers are taken at once, which gives exactly the
// values the single steps give.
PlotSearch::Stop PlotSearch::advance(float& p, std::int64_t steps, std::int64_t& taken, bool up, bool limited) {
  taken = 0;
  while (taken < steps) {
    if (limited && budget_ <= 0) return Stop::Budget;
    const float h = plotStep(p);
    if (!up && !(static_cast<double>(p) - h > 0.0)) return Stop::Blocked;
    if (limited) --budget_;
    if (h >= 1.0f && p == std::trunc(p) && p >= 0.0f && p <= kExactWhole) {
      // Steps of h while the step stays h: up to the top of its range, down to its bottom.
      const double top = h == 1.0f ? 500.0 : h == 2.0f ? 1000.0 : h == 5.0f ? 2000.0 : f32(kExactWhole);
      const double bottom = h == 1.0f ? 300.0 : h == 2.0f ? 500.0 : h == 5.0f ? 1000.0 : 2000.0;
      const double room = up ? std::ceil((top - p) / h) : std::floor((p - bottom) / h) + 1.0;
      const std::int64_t run = std::max<std::int64_t>(1, std::min<std::int64_t>(steps - taken, static_cast<std::int64_t>(room)));
      const double moved = up ? static_cast<double>(p) + static_cast<double>(run) * h
                              : static_cast<double>(p) - static_cast<double>(run) * h;
      if (moved <= f32(kExactWhole)) {
        p = static_cast<float>(moved);
        taken += run;
        continue;
      }
    }
    const R4 next = up ? static_cast<double>(p) + h : static_cast<double>(p) - h;
    if (next.value() == p) return Stop::Stuck;
    p = next.value();
    ++taken;
  }
  return Stop::None;
}

// Walks from `start` (where the walk must go on) to the first point where it stops going
// on, doubling the stride between evaluations and then halving the last stride.
PlotSearch::WalkEnd PlotSearch::walk(float start, bool up) {
  float lo = start;
  std::int64_t stride = 1;
  for (;;) {
    float q = lo;
    std::int64_t taken = 0;
    const Stop stop = advance(q, stride, taken, up, true);
    if (taken == 0) return {lo, false, stop, 0.0};
    const double dq = d(q);
    if (beyond(dq, up)) {
      lo = q;
      if (stop != Stop::None) return {q, false, stop, dq};
      stride = std::min<std::int64_t>(stride * 2, std::int64_t{1} << 40);
      continue;
    }
    // The first point where the walk stops going on lies in (lo, q], `taken` steps on.
    float hi = q;
    double dhi = dq;
    std::int64_t span = taken;
    while (span > 1) {
      const std::int64_t half = span / 2;
      float m = lo;
      std::int64_t t = 0;
      advance(m, half, t, up, false);
      const double dm = d(m);
      if (beyond(dm, up)) {
        lo = m;
        span -= half;
      } else {
        hi = m;
        dhi = dm;
        span = half;
      }
    }
    return {hi, true, Stop::None, dhi};
  }
}

PlotSearch::Rank PlotSearch::rank(std::int32_t i) {
  rank_ = i;
  const float n0 = R4(std::trunc(n_ / (static_cast<double>(i) + 1.0))).value();
  const float h0 = plotStep(n0);
  const double d0 = d(n0);
  const bool up = beyond(d0, true);
  // Within the tolerance at the start (or no number at all), or no room below it.
  if (!up && !beyond(d0, false)) return {R4(static_cast<double>(n0) - h0).value(), true};
  if (!up && !(static_cast<double>(n0) - h0 > 0.0)) return {R4(static_cast<double>(n0) - h0).value(), true};

  const WalkEnd w = walk(n0, up);
  const double p = w.p;
  const float h = plotStep(w.p);
  if (!w.crossed) return {R4(p - h).value(), w.stop == Stop::Blocked};
  if (up) {
    // Within the tolerance, or past the root: one step back down, then the step back.
    if (!beyond(w.d, false)) return {R4(p - h).value(), true};
    if (p - h > 0.0) {
      const R4 m = p - h;
      return {R4(static_cast<double>(m) - h).value(), true};
    }
    return {R4(p - h).value(), true};
  }
  if (!beyond(w.d, true)) return {R4(p - h).value(), true};
  const R4 m = p + h;
  return {R4(static_cast<double>(m) - h).value(), true};
}

}  // namespace alphadiv
