// MRMULTI: Schumacher's estimate (Eq. 2.13, regression of the proportion marked on the
// number marked at large, through the origin) and Schnabel's estimate, in the modified
// form with Poisson limits (Eq. 2.10) or, when some sample is large relative to the
// population, in the binomial form (Eq. 2.9) with normal or Poisson limits.
#include "MRMULTI.h"

#include <algorithm>
#include <limits>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr int kMaxSamples = 50;
constexpr const char* kKLCL[3] = {"90%", "95%", "99%"};

// Codes other than 2 and 3 give the 90 % t and Poisson values, so they print "90%".
int level(std::int32_t code) { return vd::levelIndex(code); }

// Population limit from a limit of its reciprocal: a reciprocal limit at or below zero
// leaves the population unbounded above.
R4 populationLimit(R4 reciprocal) {
  if (reciprocal <= 0.0) return std::numeric_limits<float>::infinity();
  return 1.0 / reciprocal;
}

}  // namespace

VERDALIS_ENGINE_ENTRY MRMULTI(const char* FILEZ, float* AC, float* AR, float* AU, std::int32_t* N,
                              std::int32_t* LCL, float* XXR, float* XN, float* XLU, float* XLL, float* ZN,
                              float* ZNLOW, float* ZNHI, float* ZN2, float* XLU2, float* XLL2, float* ZNLOW2,
                              float* ZNHI2, float* AMM, float* PMARK, const char* IDENT, std::int32_t lenFILEZ,
                              std::int32_t lenIDENT) {
  for (float* p : {XXR, XN, XLU, XLL, ZN, ZNLOW, ZNHI, ZN2, XLU2, XLL2, ZNLOW2, ZNHI2}) *p = 0.0f;
  std::fill(AMM, AMM + kMaxSamples, 0.0f);
  std::fill(PMARK, PMARK + kMaxSamples, 0.0f);

  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(IDENT, lenIDENT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    const std::int32_t n = vd::boundedCount(*N, kMaxSamples);
    const std::int32_t lcl = *LCL;
    const char* label = kKLCL[level(lcl)];

    out.write("(2X,68(1H=))");
    out.write("(2X,'SCHNABEL POPULATION ESTIMATE',/,5X,'(Program MRMULTI,',' Version 7.1)')");

    // Sums over the samples, in double; sample 1 meets no marked animals.
    R4 am = 0.0;
    double xxr = 0.0, xxcm = 0.0, xcm = 0.0, xmr = 0.0;
    for (int t = 0; t < n; ++t) {
      if (t > 0) {
        am += AU[t - 1];
        PMARK[t] = R4(AR[t] / static_cast<double>(AC[t])).value();
      }
      AMM[t] = am.value();
      xxr += AR[t];
      xxcm += am * AC[t];
      xcm += am * am * AC[t];
      xmr += am * AR[t];
    }

    out.write("(2X,68(1H=))");
    out.write("(2X,'RAW DATA INPUT :',/,2X,'** ',A72,/,5X,'TIME',3X,1HC,5X,1HR,5X,'NO. NEW MARKED',/)", title);
    for (std::int32_t t = 1; t <= n; ++t) out.write("(5X,I4,F5.0,F6.0,F8.0)", t, AC[t - 1], AR[t - 1], AU[t - 1]);
    out.write("(/,5X,'NUMBER OF SAMPLES =',I4)", n);
    out.write("(2X,68(1H=))");

    // Schumacher: slope of R/C on M through the origin, weighted by C; its reciprocal
    // is the population size. The residual sum of squares is formed from the residuals of
    // the fitted line, sum C (R/C - slope M)^2, in double: never below 0, where
    // sum R^2/C - (sum M R)^2 / sum M^2 C in 32 bits cancelled.
    const double slope = xmr / xcm;
    double residual = 0.0;
    for (int t = 0; t < n; ++t) {
      const double fitted = slope * AMM[t] * AC[t];
      residual += (AR[t] - fitted) * (AR[t] - fitted) / AC[t];
    }
    R4 xn = slope;
    R4 xs = residual / (n - 2);
    if (xs < 0.0) xs = 0.0;
    R4 xse = vd::csqrt(xs) / vd::csqrt(xcm);
    R4 tee = vd::TEA2(n - 2, lcl);
    R4 xll = xn - tee * xse;
    R4 xlu = xn + tee * xse;
    xn = 1.0 / xn;
    xll = populationLimit(xll);
    xlu = 1.0 / xlu;
    out.write(
        "(5X,'SCHUMACHER',1H','S ESTIMATE (Eq. 2.13)',/,6X,'Population Size = ',F15.1,/,6X,A3,' Confidence Limits',"
        "' = ',F15.1,' to ',F15.1,/,9X,' (Eq. 2.15 and 2.16)',/,9X,' [Assumes linear regression of Proportion "
        "Marked ','in catch (Y)',/,8X,'  vs. No. Previously Marked (X)]')",
        xn, label, xlu, xll);
    out.write("(2X,68(1H=))");

    // Schnabel: the binomial form when some catch or marked-at-large count exceeds a
    // tenth of the population.
    R4 zn = xxcm / xxr;
    bool binomial = false;
    for (int t = 0; t < n && !binomial; ++t) {
      binomial = AC[t] / static_cast<double>(zn) > 0.1f || AMM[t] / static_cast<double>(zn) > 0.1f;
    }

    R4 znlow = 0.0, znhi = 0.0, zn2 = 0.0, xlu2 = 0.0, xll2 = 0.0, znlow2 = 0.0, znhi2 = 0.0;
    if (!binomial) {
      zn = xxcm / (xxr + 1.0);
      const std::int32_t m = vd::toInt(xxr);
      float xlow = 0.0f, xhigh = 0.0f;
      vd::POISSO3(m, xlow, xhigh, lcl);
      znlow = xxcm / (xhigh + 1.0);
      znhi = xxcm / (xlow + 1.0);
      out.write("(2X,68(1H=))");
      out.write(
          "(5X,'MODIFIED SCHNABEL ESTIMATE (Eq. 2.10)',/,6X,'Population Size = ',F15.1,/,6X,A3,' Confidence Limits',"
          "' = ',F15.1,' to ',F15.1,/,9X,'(from Table 2.1)',/,9X,'(Poisson approximation)')",
          zn, label, znlow, znhi);
      out.write("(2X,68(1H=))");
    } else {
      zn2 = xxcm / xxr;
      if (xxr >= 50.0) {
        xs = xxr / (xxcm * xxcm);
        xse = vd::csqrt(xs);
        const R4 xn2 = 1.0 / zn2;
        tee = vd::TEA2(n - 1, lcl);
        xll2 = xn2 - tee * xse;
        xlu2 = xn2 + tee * xse;
        xll2 = populationLimit(xll2);
        xlu2 = 1.0 / xlu2;
        out.write(
            "(5X,'ORIGINAL SCHNABEL BINOMIAL ESTIMATE (Eq. 2.9)',/,6X,'Population Size = ',F15.1,/,6X,A3,"
            "' Confidence Limits',' = ',F15.1,' to ',F15.1,/,9X,'(Eq. 2.12 and 2.16)',/,9X,'(Normal approx. to "
            "Binomial)')",
            zn2, label, xlu2, xll2);
        out.write("(2X,68(1H=))");
      } else {
        const std::int32_t m = vd::toInt(xxr);
        float xlow = 0.0f, xhigh = 0.0f;
        vd::POISSO3(m, xlow, xhigh, lcl);
        znlow2 = xxcm / xhigh;
        znhi2 = xxcm / xlow;
        out.write(
            "(5X,'ORIGINAL SCHNABEL BINOMIAL ESTIMATE (Eq. 2.9)',/,6X,'Population Size = ',F15.1,/,6X,A3,"
            "' Confidence Limits',' = ',F15.1,' to ',F15.1,/,9X,'(from Table 2.1)',/,9X,'(Poisson approx. to "
            "Binomial)')",
            zn2, label, znlow2, znhi2);
      }
    }
    run.closeReport();

    *XXR = R4(xxr).value();
    *XN = xn.value();
    *XLU = xlu.value();
    *XLL = xll.value();
    *ZN = zn.value();
    *ZNLOW = znlow.value();
    *ZNHI = znhi.value();
    *ZN2 = zn2.value();
    *XLU2 = xlu2.value();
    *XLL2 = xll2.value();
    *ZNLOW2 = znlow2.value();
    *ZNHI2 = znhi2.value();
  });
}
