// PRECISN: significant digits for recording data.
#include "PRECISN.h"

#include <cmath>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

// The engine turns a pilot sample into two sets of advice on measuring precision, writing the
// report as it goes. One pass over the values gathers the extremes and the sums, from which the
// mean and standard error follow. The first method divides the range, while the second needs only
// the standard error and the sample size. Results go to the caller's pointers, and the count is
// bounded before AA is read.
constexpr std::int32_t kMaxValues = 5000;

}  // namespace

VERDALIS_ENGINE_ENTRY PRECISN(const char* FILEZ, float* AA, std::int32_t* N, double* SUM, double* ZSUM, float* XMIN,
                              float* XMAX, float* RANGE, float* XLRAN, float* XURAN, float* RELACC, float* PROBER,
                              float* XLRAN2, float* XURAN2, float* RANGE2, const char* FMT, std::int32_t lenFILEZ,
                              std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write("(2X,68(1H=))");
    out.write("(/,3X,'Significant Digits','        (Program PRECISN, Version 7.1)',/,2X)");

    const std::int32_t count = vd::boundedCount(*N, kMaxValues);
    const double n = count;
    // The search for the extremes starts from the first value, so measurements of any size
    // are found.
    R4 xmin = count > 0 ? static_cast<double>(AA[0]) : 1.0e8;
    // An empty sample keeps these starting values, so XMIN comes back as 1.0e8 and XMAX as -1.0e8,
    // the minimum above the maximum.
    R4 xmax = count > 0 ? static_cast<double>(AA[0]) : -1.0e8;
    double sum = 0.0, ssq = 0.0, se = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
      const double a = AA[i];
      if (a < xmin) xmin = a;
      if (a > xmax) xmax = a;
      sum += a;
      ssq += a * a;
    }
    // Two values are needed to divide by n - 1. With one value the total is already the mean, and
    // the standard error stays 0.
    if (n >= 1.1) {
      double s2 = (ssq - sum * sum / n) / (n - 1.0);
      // Rounding can leave the difference of two nearly equal sums slightly below zero, and its
      // square root would be NaN.
      if (s2 < 0.0) s2 = 0.0;
      se = std::sqrt(s2 / n);
      sum /= n;
    }
    *SUM = sum;
    *ZSUM = se;
    *XMIN = xmin.value();
    *XMAX = xmax.value();

    out.write("(3X,'**',A72,/)", title);
    out.write("(2X,75(1H=))");
    // With no values the eight results of the two methods are not assigned, and the report goes
    // straight to its closing rule.
    if (n > 0.1) {
      const R4 range = xmax - xmin;
      const R4 xlran = range / 30.0;
      const R4 xuran = range / 300.0;
      out.write(
          "(2X,'Sample Size =',F8.0,'   Mean = ',F15.6,'   S.E. =',F15.6,/,2X,'Minimum value =',F15.6,'   Maximum value "
          "= ',F15.6,/,2X)",
          n, sum, se, xmin, xmax);
      out.write(
          "(2X,'>> SOKAL AND ROHLF METHOD <<',/,2X,/,7X,'RANGE = ',F15.4,/,7X,'Minimal level of measurement = ',F12.5,/,"
          "7X,'Maximal level of measurement = ',F12.5,/,/,4X,'** RECOMMENDATION',': Measure to a level of precision "
          "somewhere between',/,12X,'   these two values.',/,2X)",
          range, xlran, xuran);
      out.write("(2X,75(1H=))");
      const R4 relacc = 1.0 / vd::csqrt(n - 2.0);
      const R4 prober = relacc * se;
      out.write("(/,2X,'>> BARFORD METHOD <<',/,2X)");
      out.write("(7X,'Relative Accuracy of S.E. = ',F16.6)", relacc);
      out.write("(7X,'Probable Error = ',F16.6)", prober);
      const R4 xlran2 = se - prober;
      const R4 xuran2 = se + prober;
      // This width is twice the probable error: for n = 5 and se = 0.0707107, prober is 0.0408248
      // and range2 0.0816497.
      const R4 range2 = xuran2 - xlran2;
      out.write(
          "(7X,'Lower probable range for S.E. = ',F14.6,/,7X,'Upper probable range for S.E. = ',F14.6,/,4X,/,4X,'** "
          "RECOMMENDATION: Precision of measurements should be ',/,7X,'          approximately ',F14.6,/,7X)",
          xlran2, xuran2, range2);
      *RANGE = range.value();
      *XLRAN = xlran.value();
      *XURAN = xuran.value();
      *RELACC = relacc.value();
      *PROBER = prober.value();
      *XLRAN2 = xlran2.value();
      *XURAN2 = xuran2.value();
      *RANGE2 = range2.value();
    }
    out.write("(2X,75(1H=))");
  });
}
