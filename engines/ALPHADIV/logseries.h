#pragma once
// The computations of the logarithmic series: the series parameter x from N/S, the
// exponential integral SEI and the abundance search of the theoretical Whittaker plot.
#include <cstdint>

namespace alphadiv {

// E1(y), the exponential integral, by the polynomial (0 < y <= 1) and rational (y > 1)
// approximations of Abramowitz and Stegun 5.1.53 and 5.1.56, in double with the 32-bit
// coefficients; 0 for y <= 0.
double SEI(float y);

// How the search for x ended.
enum class XEnd {
  Resolved,   // x is the first step past the root of S/N = -((1 - x)/x) ln(1 - x)
  BelowOne,   // N/S too large: the next step would reach 1; x is the last step below 1
  AboveZero,  // N/S too close to 1: the next step would reach 0; x is the last step above 0
  StepLimit,  // the step limit came first
};

struct SeriesX {
  double x = 0.0;
  XEnd end = XEnd::Resolved;
};

// Most steps the search of x takes from its start (every admissible N/S needs fewer
// than 5000).
inline constexpr int kMaxXSteps = 10000;

// x of the series for n individuals in s species (Eq. 12.12). The start comes from the
// tabulated pairs (x, N/S); from there x moves by 0.0001, 0.00001 above 0.95 and 0.000001
// above 0.985 (32-bit constants), up until S/N exceeds -((1 - x)/x) ln(1 - x), or, from a
// start already past the root, down while it still does. Either way x ends on the first
// step above the root.
SeriesX seriesX(double n, double s);

// The step the search of x takes at x (0.0001; 0.00001 above 0.95; 0.000001 above 0.985).
double xStepAt(double x);

// Whether alpha = N (1 - x)/x from the search's x is uncertain by more than 1 %: x lies
// within 100 steps of 1 (beyond 0.9999, N/S above about 1086), where the first step past
// the root may take 1 - x, and so alpha, far from their values.
bool tooCoarseForAlpha(double x);

// Fisher's alpha as the root of S = alpha ln(1 + N/alpha), solved in double precision (by
// bisection of ln alpha): for N/S beyond the steps of the search of x, whose x can then not be
// told from 1 (or from 0). The root exists for 0 < S < N; 0 otherwise.
double alphaRoot(double n, double s);

// The abundance search of the Whittaker plot: the abundance of the species of rank i is
// where alpha E1(n y) = i, y = ln(1 + alpha/N). From n = N/(i + 1) truncated, n moves by a
// step h of 0.1 (n < 300), 1 (< 500), 2 (< 1000), 5 (< 2000) or 10 towards the root until it
// has passed it (or |alpha E1(n y) - i| <= 0.001, or n cannot go below 0), and the value
// is then taken one step h back. All in 32-bit values, as the steps are taken one by one.
//
// The search runs until it meets its target however far the root lies from the start:
// it finds the same value as the steps taken one at a time, while it evaluates E1 only at
// a logarithmic number of them (the steps are monotone). A budget of steps for the whole
// plot keeps absurd inputs (N in the hundreds of millions, where a 32-bit n no longer
// moves by 10) finite; a rank that runs out of it, or whose n stops moving, is unresolved.
class PlotSearch {
 public:
  PlotSearch(double alpha, double n);

  struct Rank {
    float n = 0.0f;
    bool resolved = true;
  };
  Rank rank(std::int32_t i);

  // Steps left in the budget (for the tests).
  std::int64_t budget() const { return budget_; }
  void setBudget(std::int64_t steps) { budget_ = steps; }

 private:
  enum class Stop { None, Blocked, Stuck, Budget };
  struct WalkEnd {
    float p;
    bool crossed;
    Stop stop;
    double d;
  };

  double d(float n) const;
  bool beyond(double dv, bool up) const;
  Stop advance(float& p, std::int64_t steps, std::int64_t& taken, bool up, bool limited);
  WalkEnd walk(float start, bool up);

  double alpha_;
  double n_;
  double y_;
  std::int32_t rank_ = 0;
  std::int64_t budget_;
};

}  // namespace alphadiv
