// DAILYSUR: daily survival rates from radio-telemetry checks (Mayfield's estimate and the
// maximum-likelihood estimate for intervals of unequal length).
#include "DAILYSUR.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxRows = 200;
constexpr float kDeviate[3] = {1.645f, 1.960f, 2.576f};
constexpr int kNewtonSteps = 3;

// The rows of the input table.
struct Checks {
  const float* XL;
  const float* X;
  const float* Y;
  std::int32_t n;
};

// Three Newton steps on the log-likelihood sum of X XL ln s + Y ln(1 - s^XL), from s.
double newton(const Checks& c, double s) {
  double sm = s;
  for (int it = 0; it < kNewtonSteps; ++it) {
    double first = 0.0, second = 0.0;  // first derivative, negative second derivative
    for (std::int32_t i = 0; i < c.n; ++i) {
      const double xl = c.XL[i], x = c.X[i], y = c.Y[i];
      const double z = vd::cpow(s, xl);
      const R4 z2 = 1.0 - z;
      first += (xl / s) * (x - y * z / (1.0 - z));
      second += (xl / (s * s)) * (x + y * z * (xl - 1.0 + z) / (z2 * z2));
    }
    sm = s + first / second;
    s = sm;
  }
  return sm;
}

// 1 - (PT -+ z SPT)^2, the base of a limit's power, held to [0, 1].
double limitBase(double root) { return std::clamp(1.0 - root * root, 0.0, 1.0); }

}  // namespace

VERDALIS_ENGINE_ENTRY DAILYSUR(const char* FILEZ, float* XL, std::int32_t* N, float* X, float* Y, float* XD,
                               std::int32_t* LCL, double* S, double* SM, double* SP, double* PL, double* PU, double* Z,
                               double* ZLL, double* ZUL, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  *S = *SM = *SP = *PL = *PU = *Z = *ZLL = *ZUL = 0.0;
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    constexpr const char* kRule = "(2X,/,2X,68(1H=))";
    constexpr const char* kImpossible =
        "(3X,/,3X,'IMPOSSIBLE TO CALCULATE SURIVAL RATE !',/,4X,'Sample size too small.')";
    out.write(kRule);
    out.write("(3X,'ESTIMATION OF DAILY SURVIVAL RATES',/,3X,'Maximum Likelihood',' Estimator',/,4X,"
              "'  (Program DAILYSUR, Version 7.1)')");

    const Checks c{XL, X, Y, vd::boundedCount(*N, kMaxRows)};
    double exposure = 0.0;  // animal-days
    R4 deaths = 0.0;
    for (std::int32_t i = 0; i < c.n; ++i) {
      exposure += static_cast<double>(XL[i]) * (static_cast<double>(X[i]) + 0.5 * Y[i]);
      deaths += Y[i];
    }
    if (exposure <= 0.0) {
      out.write(kImpossible);
      return;
    }
    const double mayfield = 1.0 - deaths / exposure;
    if (mayfield <= 0.0) {
      out.write(kImpossible);
      return;
    }
    *S = mayfield;
    out.write(kRule);
    out.write("(2X,/,3X,'** ',A72,'**',/,/,3X,'Mayfield',1H','s Estimate of Daily Survival Rate =',F9.6,"
              "'  (Eq. 14.34)',/,2X)",
              title, mayfield);

    // Deaths only: the likelihood is largest at a daily survival rate of 0, on the edge of
    // its range, with no standard error there; Newton's steps would stop anywhere.
    R4 alive = 0.0;
    for (std::int32_t i = 0; i < c.n; ++i) alive += X[i];
    if (alive == 0.0) {
      out.write("(3X,'No interval ended with the animal found alive: the likelihood is',/,3X,'largest at a daily "
                "survival rate of 0, and the maximum likelihood',/,3X,'estimate, its standard error and limits are "
                "not computed.',/,2X)");
      out.write(kRule);
      return;
    }

    const double z = kDeviate[vd::levelIndex(*LCL)];
    const double xd = *XD;
    double sm = 1.0, sp = 0.0, pl = 1.0, pu = 1.0;
    if (deaths == 0.0) {
      // Every Newton step would divide 0 by 0: with no deaths the estimates are 1.
      out.write("(3X,'No deaths recorded: survival estimates set to 1.')");
    } else {
      sm = newton(c, mayfield);
      // Standard error.
      double atRisk = 0.0, atRiskDays = 0.0, information = 0.0;
      for (std::int32_t i = 0; i < c.n; ++i) {
        const double xl = XL[i];
        const double xn = static_cast<double>(X[i]) + Y[i];
        atRisk += xn;
        atRiskDays += xn * xl;
        information += xn * xl * xl * vd::cpow(sm, xl - 2.0) / (1.0 - vd::cpow(sm, xl));
      }
      sp = 1.0 / vd::csqrt(information);
      // Limits through the square root of the mortality over the mean interval.
      const R4 xlbar = atRiskDays / atRisk;
      const double p = vd::cpow(sm, xlbar);
      const double pt = vd::csqrt(1.0 - p);
      const R4 den = 2.0 * vd::csqrt(1.0 - p);
      const double spt = xlbar * vd::cpow(sm, xlbar - 1.0) * sp / den;
      pu = vd::cpow(limitBase(pt - z * spt), 1.0 / xlbar);
      pl = vd::cpow(limitBase(pt + z * spt), 1.0 / xlbar);
      if (pl < 0.0) pl = 0.0;
    }
    *SM = sm;
    *SP = sp;
    *PL = pl;
    *PU = pu;
    *Z = vd::cpow(sm, xd);
    *ZUL = vd::cpow(pu, xd);
    *ZLL = vd::cpow(pl, xd);

    const char* level = vd::kLevelLabel[vd::levelIndex(*LCL)];
    out.write("(3X,'Maximum Likelihood Estimate of Daily Survival Rate =',F9.6,'  (Eq. 14.37)',/,8X,"
              "'Standard Error (Eq. 11',' =',F9.6,/,8X,A4,' Confidence Limits on Daily Survival Rate:',/,12X,"
              "'Lower Limit =',F10.6,/,12X,'Upper Limit =',F10.6,/,2X,/,2X,75(1H=),/,2X)",
              *SM, *SP, level, *PL, *PU);
    out.write("(2X,/,6X,'* Finite Survival Rate per ',F5.0,' days =',F10.6,'   (Eq. 14.33)',/,13X,A4,"
              "' Confidence Limits:',F10.6,' to ',F10.6,/)",
              *XD, *Z, level, *ZLL, *ZUL);
    out.write(kRule);
  });
}
