// TRAPEQ: fits a zero-truncated Poisson distribution to the frequencies of capture when
// the mean number of captures is at most a quarter of the sampling times (Eq. 2.35), a
// zero-truncated binomial otherwise, and lists observed and expected frequencies for a
// chi-squared test of equal catchability.
#include "TRAPEQ.h"

#include <algorithm>
#include <cmath>

#include "engine_frame.h"

namespace {

constexpr int kMaxTimes = 50;

// i! as the exponential of the sum of logarithms; 0! = 1.
double fact(int i) {
  double s = 0.0;
  for (int j = 1; j <= i; ++j) s += std::log(static_cast<double>(j));
  return std::exp(s);
}

// The search constants are single-precision values used in double arithmetic.
constexpr double kPoissonTolerance = 1.0e-4f;
constexpr double kPoissonStep = 0.0005f;
constexpr double kBinomialTolerance = 1.0e-5f;
constexpr int kPoissonTrials = 5000;
constexpr int kBinomialTrials = 2000;

constexpr const char* kRule = "(2X,68(1H=))";
constexpr const char* kClassHead =
    "(/,2X,'* POISSON DISTRIBUTION:',/,5X,'Observed Mean = ',F10.4,'   (zero truncated)',/,5X,'Estimated Mean = ',F10.4,'   (Eq. 2.35)',/,/,3X,'CLASS    OBSERVED     EXPECTED ',/,3X,'         FREQUENCY     FREQUENCY',/,2X)";

}  // namespace

VERDALIS_ENGINE_ENTRY TRAPEQ(const char* FILEZ, const std::int32_t* S, const float* X, const float* F, float* DEN,
                             float* XXBAR, float* XM, float* EX, float* P6, float* Q6, const char* FMT,
                             std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const std::int32_t s = vd::boundedCount(*S, kMaxTimes);
    vd::ReportWriter& out = run.openReport(FILEZ, std::min(lenFILEZ, std::int32_t{255}));
    out.write(kRule);
    out.write("(2X,'ZERO TRUNCATED POISSON TEST OF EQUAL CATCHABILITY',/,2X,' (Program TRAPEQ,',' Version 7.1)',/,2X)");

    vd::R4 den = 0.0, sum = 0.0;
    for (int i = 0; i < s; ++i) {
      den += F[i];
      sum += static_cast<double>(F[i]) * X[i];
    }
    const double x = sum / den;
    *DEN = den.value();
    *XXBAR = static_cast<float>(x);
    out.write(kRule);
    out.write("(2X,'** ',A72,/,/,2X,'For a Total of ',F8.0,' individuals, the ',/,3X,'Mean No. of Captures per individual = ',F9.4,/,3X,'For a total of ',I6,' sampling times.',/,2X)",
              title, den, x, s);
    out.write(kRule);

    const double ratio = x / s;
    if (!(ratio > 0.25)) {
      // Zero-truncated Poisson: walk the mean down from x until m / (1 - e^-m) meets x.
      double m = x;
      double best = 1.0e7;
      bool grew = false;
      for (int trial = 0; trial < kPoissonTrials; ++trial) {
        const double d = std::abs(m / (1.0 - std::exp(-m)) - x);
        if (d < kPoissonTolerance) break;
        if (d > best) {
          grew = true;
          break;
        }
        best = d;
        m -= kPoissonStep;
        // Every animal caught once (a mean of 1): the root is m = 0, where the walk ends
        // rather than step past it.
        if (m <= 0.0) {
          m = 0.0;
          break;
        }
      }
      if (grew) m += kPoissonStep;  // back to the best trial
      const vd::R4 xm = m;
      *XM = xm.value();
      // At m = 0 the truncated distribution puts every animal in class 1 (the limit of
      // e^-m m^i / ((1 - e^-m) i!)).
      for (int i = 1; i <= s; ++i)
        EX[i - 1] = m == 0.0 ? (i == 1 ? den.value() : 0.0f)
                             : static_cast<float>(den * std::exp(-m) * std::pow(static_cast<double>(xm), i) /
                                                  ((1.0 - std::exp(-m)) * fact(i)));
      out.write(kClassHead, x, xm);
    } else {
      out.write(kRule);
      out.write("(3X,'Ratio (Mean/No.Samples) is > 0.25, so',/,3X,' recommends you fit a Binomial Distribution. ')");
      // Zero-truncated binomial: P = A (1 - Q^S), iterated from P = A.
      double p = ratio, previous = ratio;
      for (int trial = 0; trial < kBinomialTrials; ++trial) {
        const double q = 1.0 - p;
        const double total = den / (1.0 - std::pow(q, s));
        p = ratio * den / total;
        if (std::abs(p - previous) < kBinomialTolerance) break;
        previous = p;
      }
      const double q = 1.0 - p;
      *P6 = static_cast<float>(p);
      *Q6 = static_cast<float>(q);
      // The fit is truncated at 0 as the Poisson's is: each class's binomial term is divided
      // by 1 - Q^S, the chance of being caught at least once, so the expected frequencies
      // add up to the animals caught.
      const double factS = fact(s);
      const double caught = 1.0 - std::pow(q, s);
      for (int i = 1; i <= s; ++i) {
        const int k = s - i;
        EX[i - 1] = static_cast<float>(den * factS * std::pow(p, i) * std::pow(q, k) / (fact(i) * fact(k) * caught));
      }
      out.write("(/,1X,'* BINOMIAL DISTRIBUTION:',/,5X,'Estimated P = ',F8.5,/,5X,'Estimated Q = ',F8.5,/,/,3X,'CLASS    OBSERVED     EXPECTED ',/,3X,'         FREQUENCY     FREQUENCY',/,2X)",
                p, q);
    }
    for (int i = 1; i <= s; ++i) out.write("(3X,I5,F12.0,F12.2)", std::int32_t{i}, F[i - 1], EX[i - 1]);
    out.write(kRule);
    out.write("(/,5X,'Use a Chi-squared Goodness of Fit Test to test the',/,5X,'null hypothesis of equal catchability.',/,2X)");
  });
}
